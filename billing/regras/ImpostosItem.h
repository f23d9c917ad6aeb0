#pragma once

#include "shell/texto/Decimal.h"

#include <QString>

#include <array>

// The taxes an item of the order entry is read with (CarregaImpostos): IPI, ISS, the ICMS set the
// client's region and profile choose among the product's six, and the CSOSN. Pure: the caller reads
// the product, the client, the operation and the settings once per order.
namespace faturamento {

// One of the product's ICMS sets: rate, base percentage, CST and tax message code.
struct ConjuntoIcms
{
    Decimal aliquota, base;
    QString cst, mensagem;
    bool operator==(const ConjuntoIcms &) const = default;
};

struct ProdutoImpostos
{
    QString codProd;
    std::array<ConjuntoIcms, 4> regioes; // sets 00 to 03
    ConjuntoIcms diversos, diversos2;
    Decimal aliqIpi, valorIpi;   // ALIQIPI; VALORIPI per unit
    QString tipoDiversos;        // the client kinds of the DIVERSOS set
    QString segmentoIcmDiversos; // the client segment of the DIVERSOS2 set
};

struct ClienteImpostos
{
    QString estado, estadoEnt;
    QString pessoaFJ; // "F" a natural person
    QString inscEst, tipoCliente, codSegmento;
};

// The header operation as the taxes read it (CDOPERC).
struct OperacaoImpostos
{
    QString tpOperacao; // "1" service ... "D"
    QString icms;       // "N": no ICMS
    bool ipi = false, devCmp = false;
};

struct ParametrosImpostos
{
    std::array<QString, 4> regioes; // PARAFAT.REGIAO00..03
    bool icmsPorRegiao = true;      // PARACAD.ICMSPORREGIAO "S"
    Decimal icmsPadrao;             // PARACAD.ICMSPADRAO, of non-registered product lines
    bool tribUnicaRegiao00 = false; // PARAFAT.TRIBUNICAREGIAO00 "S"
};

struct ImpostosItem
{
    Decimal aliqIpi, valorIpi, aliqIcm, baseIcm, aliqIss;
    QString ct, codCsosn, mensagem;
    bool operator==(const ImpostosItem &) const = default;
};

// FAchaRegiaoIcms: 0..3, the first of the regions whose list holds the state (`uf2` when `uf` is
// blank); 0 when none does.
int FAchaRegiaoIcms(const std::array<QString, 4> &regioes, const QString &uf, const QString &uf2);

// FAliquotaISSItem from what it reads: 0 for an ISS-exempt operation, or when ISS is shown only when
// withheld and the client does not withhold it; else the product's rate, the default rate, and on an
// NFS-e branch the rate of the product's service-list entry, the first above 0.
struct IssItem
{
    bool isencaoIss = false;           // CDOPERC.ISENCAOISS "S"
    bool destacaSomenteRetido = false; // PARANF.DESTACAISSSOMENTERETIDO "S"
    bool clienteRetemIss = false;      // CLIENTE.RETEMISS "S"
    Decimal aliqProduto, issPadrao, aliqListaServico;
    bool nfse = false;
};
Decimal FAliquotaISSItem(const IssItem &iss);

// CarregaImpostos(Quantidade, PrecoUnit): `precoUnit` only derives the IPI rate from a per-unit IPI
// value (as the price field does); `aliqIss` is FAliquotaISSItem's and `csosn` the product's.
ImpostosItem CarregaImpostos(const ProdutoImpostos &produto, const ClienteImpostos &cliente,
                             const OperacaoImpostos &operacao, const ParametrosImpostos &parametros,
                             const Decimal &quantidade, const Decimal &precoUnit, const Decimal &aliqIss,
                             const QString &csosn);

} // namespace faturamento
