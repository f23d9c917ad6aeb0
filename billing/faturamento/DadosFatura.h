#pragma once

#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The values the invoicing's computations read: the order's operation, the parameters, the client
// and the items with their products, as plain values a loader fills from the database.
namespace faturamento {

// The CDOPERC flags of the order's operation ("S" read as true).
struct OperacaoFatura
{
    QString tpOperacao{}; // "1".."4", "A".."D"
    QString nfeAjuste{};
    QString observacao{};
    bool devCmp = false;
    bool ipiNaoDestaca = false; // IPINFNAODESTACA
    bool stNaoDestaca = false;  // STNFNAODESTACA
    bool freteIncideIcms = false;
    bool icmsBaseReduzida = false;
    bool ipiSempreBaseIcm = false;
    bool icms = false;
    bool subsTribManual = false;
    bool ipiBaseSt = false;
};

// PARATLM, PARANF, PARAFAT, PARACAD and the branch's PARANFE as the computations read them.
struct ParametrosFatura
{
    Decimal percMaxDescNF{};
    bool icmsFreteMaiorAliquota = false, icmsFreteEstado = false;
    bool somarFreteCifTotalNF = false;
    bool calcBaseIcmsImportacao = false; // PARANF.CALCBASEICMSIMPORTACAO 1
    int codigoBaseIcmsImportacao = 0;    // PARANF.CALCBASEICMSIMPORTACAO as stored (1, -2, ...)
    bool informaImpostosDevolucao = false;
    bool subsTribSaida = false;       // PARACAD
    std::array<QString, 4> regioes{}; // PARAFAT.REGIAO00..03
    int decimaisValorNF = 2;
    int decimaisPrecosProduto = 5; // 0 already read as 5
    Decimal percPis{}, percCofins{}, percCsll{}, vlrMinPisCofins{}, aliqIrrf{}, vlrMinimoIrrf{};
    QString codRegTribut{}; // "1" Simples Nacional
    bool permCredito = false;
    Decimal aliqCredito{};
    bool mensProd = true;          // PARAFAT.MENSPROD other than "N"
    QString calcTributPisCofins{}; // "S", "I" or other
    bool impPedDadosAdic = false;
    bool varianteSubsTribPelaAliquotaItem = false;
    bool varianteDadosAdicionaisComObservacao = false;
    bool varianteTextoSubsTribAnexoXV = false;
    QString mensagemNFST{};
};

struct ClienteFatura
{
    QString codCliente{}, tipoCliente{}, estado{}, estadoEnt{}, pessoaFJ{}, codSegmento{};
    QString retemPisCofins{}, optanteSimples{}, codFornec{};
    bool segmentoRetemPisCofins = false; // CADSEGM.RETEMPISCOFINS "S" of a code of at most 3 characters
};

// The product's ICMS substitution parameters: region 0 first, then R1..R4.
struct StRegiao
{
    bool substTrib = false;
    Decimal percBase{}, percIcms{};
};
struct ProdutoSt
{
    bool substribSaida = false;
    std::array<StRegiao, 5> regioes{}; // 0: SUBSTRIBSAIDA, 1..4: R1..R4
    QString codSegmentoSubTribSaida{};
};

// PRODUTODETALHE's PIS/COFINS columns.
struct DetalhePisCofins
{
    Decimal aliqPis{}, aliqCofins{};
    QString pisCst{}, pisSt{}, cofinsCst{}, cofinsSt{};
};

struct ItemFatura
{
    QString codProd{}, codGrade{};
    Decimal quantidade{}, precoUnit{}, descontoVlr{};
    Decimal aliqIpi{}, aliqIcm{}, baseIcm{}, aliqIss{};
    Decimal totalRateado{}, vlrIcmsSt{}, vlrBaseIcmsSt{};
    QString mensagemTrib{}, codCsosn{};
    // Of the product: none when it is not registered.
    std::optional<ProdutoSt> st{};
    std::optional<Decimal> precoMaxVenda{}; // PRODUTODETALHE.PRECOMAXVENDA when the row exists
    std::optional<DetalhePisCofins> pisCofins{};
    QString tipoProd{};      // "S" service
    QString pisConfRetido{}; // the fiscal class's PISCONFRETIDO; empty when none
};

enum class TipoFreteNota
{
    Pago = 0,
    APagar = 1,
    Autonomo = 2,
};

// A value written in its shortest decimal form with the decimal comma ("12", "7,5").
QString FTextoCurto(const Decimal &valor);

} // namespace faturamento
