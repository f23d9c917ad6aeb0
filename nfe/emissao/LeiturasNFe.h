#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// The NF-e's readings of the tables no area offers a face for (the branch's NF-e data, the client's
// NF-e complement, the invoice's recipient, transport and electronic complements, the NF-e parameters,
// the receivables of an invoice): every value bound, texts trimmed.
namespace nfe {

struct FilialNFe
{
    QString cnpj, razaoSocial, fantasia, endereco, numero, bairro, codCidade, estado, cep, telefone;
    QString inscEst, inscMunicipal, cnae;
};
std::optional<FilialNFe> FFilialNFe(db::Conexao &conexao, const QString &codEmpresa);

// COMPCLIE's NF-e street, number and complement; blank when the client has no row.
struct ComplementoCliente
{
    QString enderecoNFe, numeroNFe, complementoNFe;
};
ComplementoCliente FComplementoCliente(db::Conexao &conexao, const QString &codCliente);

// The invoice's recipient (COMPLNF), as the invoicing copied it; without a copy (nothing was changed
// for the invoice), its client's register.
struct DestinatarioNota
{
    QString codPedido, nome, cgcCpf, pessoa, endereco, numero, complemento, bairro, codCidade, estado, cep;
    QString codPais, fone, inscEst, email;
};
std::optional<DestinatarioNota> FDestinatarioDaNota(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QString &numNf, const QString &serie);

// PARANFE of the branch; the defaults when it has no row.
struct ParametrosNFe
{
    QString tipoAmbiente = QStringLiteral("2");
    QString regimeTributario = QStringLiteral("3");
    bool imprimeDav = false, pedidoNosDadosAdic = false, permiteCredito = false;
    Decimal aliqCredito;
    QString versaoProc;
    bool somaFreteCifTotal = false;     // PARANF.SOMARFRETECIFTOTALNF "S": a "Pago" freight is in the value
    bool icmsNoValorImportacao = false; // PARANF.CALCBASEICMSIMPORTACAO 1: an import's ICMS is in its value
};
ParametrosNFe FParametrosNFe(db::Conexao &conexao, const QString &codEmpresa);

// The electronic complement of an invoice (COMPLNFE) and its import additions (COMPLNFEI).
struct ComplementoNFe
{
    QString numNfOrigCompl, nroDocImp, ufLocEmbarque, nomeLocEmbarque;
    QDate dtRegDi, dtDesembaraco;
};
std::optional<ComplementoNFe> FComplementoNFe(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &numNf, const QString &serie);
struct AdicaoNFe
{
    QString codProd, codFabric;
    Decimal vBC, vDespAdu, vII, vIOF, vBCPisCofins;
};
std::vector<AdicaoNFe> FAdicoesNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                                   const QString &serie);
// The access key of an invoice; empty when it has none.
QString FChaveAcessoNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                         const QString &serie);
// Writes the key of the invoice into its COMPLNFE row (made when missing), in the caller's transaction.
void PGravaChaveAcesso(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                       const QString &serie, const QString &chave);

struct TransporteNota
{
    QString codTransp, especie, marca, numeracao, lacre, placa, ufPlaca;
    Decimal qtdVolumes, pesoBruto, pesoLiq;
};
std::optional<TransporteNota> FTransporteNota(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &numNf, const QString &serie);

// The receivables of an invoice (DOCUREC "NF" of its number), by due date.
struct DuplicataNota
{
    QString numero;
    QDate vencimento;
    Decimal valor;
};
std::vector<DuplicataNota> FDuplicatasNota(db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &codCliente, const QString &numNf);

// The product's NCM (CLASFISC of its fiscal class), the grade's bar code, the order's free
// description of a product (with the serials the invoicing wrote there), the order's imported number, a
// country's name.
QString FNcmDaClasse(db::Conexao &conexao, const QString &codClasFis);
QString FCodBarraGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade);
struct DescricaoLivre
{
    QString descricao, linhas;
};
std::optional<DescricaoLivre> FDescricaoLivre(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &tipoPedido, const QString &codPedido,
                                              const QString &codProd);
QString FPedidoImportado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                         const QString &codPedido);
QString FNomePais(db::Conexao &conexao, const QString &codPais);

} // namespace nfe
