#pragma once

#include "billing/faturamento/DadosFatura.h"
#include "billing/faturamento/RetencoesNota.h"
#include "billing/faturamento/SubsTribNota.h"

#include <functional>

// The observation and additional-data texts of an invoice: the items' tax messages, the legal
// lines of its taxes, their composition and the cut to the printed form's room.
namespace faturamento {

// A memo: one text per line.
using Memo = QStringList;

// Adds the text (which may hold line breaks) unless the memo's whole text already holds it.
void FAdicionaSeAusente(Memo &memo, const QString &texto);
// PRemoveLinhasRepetidas: a line that occurs again further down goes; the last occurrence stays.
void PRemoveLinhasRepetidas(Memo &memo);

// The sizes the invoice layout's parameter rows give ("Tamanho Obs", "Qtd. Colunas Adic.", "Qtd.
// Linhas Adic."), the defaults applied.
struct LayoutTextos
{
    int tamanhoObs = 60, colunaObs = 10, colunasAdic = 100, linhasAdic = 8;
};
LayoutTextos FLayoutTextos(std::optional<int> tamanhoObs, std::optional<int> colunaObs,
                           std::optional<int> colunasAdic, std::optional<int> linhasAdic);

// PFormataMemoObservacao: the observation as printed (pieces joined by CR LF, each after the first
// indented by the column) and its number of pieces; the memo keeps the printed text.
struct ObservacaoImpressa
{
    QString texto{};
    int linhas = 0;
};
ObservacaoImpressa PFormataMemoObservacao(Memo &observacao, const LayoutTextos &layout);
// PFormataMemoDadosAdic: the additional-data lines 1..N of the form (empty when an NF-e, whose
// data go into its XML, and the memo untouched); the memo keeps the non-blank lines once.
QStringList PFormataMemoDadosAdic(Memo &dadosAdic, const LayoutTextos &layout, bool emiteNFe);

// GridMensagemTrib: the items' tax messages, one row per code.
struct MensagemTrib
{
    QString codigo{}, produtos{}, texto{};
};
class GradeMensagemTrib
{
public:
    // An empty code does nothing; `texto` is TABMENS.Descricao, none when the code is not there.
    void PCarregaGridMensagemTrib(const QString &codProd, const QString &codMensagem,
                                  const std::function<std::optional<QString>(const QString &)> &texto);
    void PLimpaGridMensagemTrib() { m_linhas.clear(); }
    const std::vector<MensagemTrib> &linhas() const { return m_linhas; }

private:
    std::vector<MensagemTrib> m_linhas{};
};
// PCarregaMensagemTrib: every message with products and text (however many codes there are), then
// with PARAFAT.UsarIcmLucroProduto the ICMS-on-profit lines.
void PCarregaMensagemTrib(Memo &dadosAdic, const GradeMensagemTrib &grade, bool mensProd,
                          bool usarIcmLucroProduto, const QStringList &linhasIcmLucro);

void PTextoValoresSubsTrib(Memo &dadosAdic, const OperacaoFatura &op, const StNota &st,
                           bool &textoStJaIncluido);
Decimal FTotalIpiPedido(const std::vector<ItemFatura> &itens);
void PTextoIpiNaoDestacado(Memo &dadosAdic, bool emiteNFe, const OperacaoFatura &op, const Decimal &totalIpi,
                           bool &textoIpiJaIncluido);
void PTextoSimplesNacional(Memo &dadosAdic, bool emiteNFe, const OperacaoFatura &op,
                           const ParametrosFatura &p, const std::vector<ItemFatura> &itens,
                           const Decimal &descontoPerc, const Decimal &descontoVlr);
QString FTextoPisCofinsNota(bool usaLinhasAdicionais, const ParametrosFatura &p,
                            const std::vector<ItemFatura> &itens);
// PItensRetemPisCofins: the products whose fiscal class retains PIS/COFINS, replacing an older line.
void PItensRetemPisCofins(Memo &dadosAdic, const std::vector<ItemFatura> &itens);

// ICMS paid through the fiscal coupon the order was imported from.
struct ItemCupom
{
    Decimal aliqIcms{}, totalItem{}, vlrAcrescimo{}, vlrDesconto{};
};
struct CupomImportado
{
    QString pdv{}, cupom{}; // "00" + the first 2 characters, characters 3 to 8
};
std::optional<CupomImportado> FCupomDoPedido(const QString &tipoPedidoImportado,
                                             const QString &codPedidoImportado);
void PTextoIcmsCupom(Memo &dadosAdic, const CupomImportado &cupom, const std::vector<ItemCupom> &itens);

// PMontaResumoICM: groups by base, rate and the product's SubstribSaida with their TotalRateado.
struct GrupoResumoIcm
{
    Decimal baseIcm{}, aliqIcm{}, total{};
    bool substribSaida = false;
};
void PMontaResumoICM(Memo &dadosAdic, const std::vector<GrupoResumoIcm> &grupos);

// The observation lines of ST paid in advance (nothing when debit − credit rounds to 0 or less).
QStringList FLinhasSubsTribAntecipada(const Decimal &base, const Decimal &debito, const Decimal &credito,
                                      const ParametrosFatura &p);

// ST paid in advance, from the branch's cost (PSubsTribPeloCusto) or the last purchase entry
// (PSubsTribPelaUltimaEntrada), over the order's items whose product has SubsTrib "S".
struct StAntecipada
{
    Decimal base{}, debito{}, credito{};
    bool operator==(const StAntecipada &) const = default;
};
struct ItemStCusto
{
    Decimal quantidade{}, precoCusto{}, aliqIpi{}, lucroSubstrib{};
    std::optional<Decimal> aliqEstadoFornecedor{}; // of the product's main supplier's state
};
StAntecipada PSubsTribPeloCusto(const std::vector<ItemStCusto> &itens, const Decimal &aliqEstadoFilial);
struct ItemStEntrada // the last entry's PrecoNF and rates, else the product's
{
    Decimal quantidade{}, precoNf{}, aliqIpi{}, aliqIcm{}, lucroSubstrib{};
};
StAntecipada PSubsTribPelaUltimaEntrada(const std::vector<ItemStEntrada> &itens,
                                        const Decimal &aliqEstadoFilial);

// FTextoSubsTribEntradas over the open purchase lines of each item, oldest first.
struct LinhaEntradaSt
{
    QString numeroNf{}, codFornec{};
    bool fornecedorDoEstado = false; // of the branch's own state: skipped
    Decimal saldo{};                 // Quantidade − QtdeEntregue
    Decimal precoNf{}, aliqIpi{}, totalItem{}, totalNota{}, freteNf{}, encargos{}, descVlrNf{}, descPerc{},
        dvv{}, baseIcm{}, aliqIcm{};
};
struct ItemEntradasSt
{
    Decimal quantidade{};
    std::vector<LinhaEntradaSt> linhas{};
};
struct TextoStEntradas
{
    QString texto{}; // empty unless some ST is due
    QString notas{}; // the purchase invoices used, shown with PARATLM.CalcSubstEntradaNaSaida "V"
};
TextoStEntradas FTextoSubsTribEntradas(const std::vector<ItemEntradasSt> &itens, bool listaNotas);

// ValorIcmExit's texts of an NF-e adjustment: a credit transfer (NfeAjuste "1") or the credit of a
// fixed asset ("3" on an "A" operation) replace the additional data. `totalPeloIcms`: the invoice
// total becomes the ICMS value.
struct CreditoIcms
{
    bool aplicado = false, totalPeloIcms = false;
};
CreditoIcms PTextoCreditoIcms(Memo &dadosAdic, bool emiteNFe, const OperacaoFatura &op,
                              const Decimal &valorIcm);

// Everything the composition of both texts reads.
struct EntradaComposicao
{
    const OperacaoFatura &operacao;
    const ParametrosFatura &parametros;
    const std::vector<ItemFatura> &itens;
    const GradeMensagemTrib &grade;
    QString textoBaseObservacao{}, textoBaseDadosAdic{}; // the branch's, else PARAFAT's
    QString codPedido{};
    bool emiteNFe = false, usaLinhasAdicionais = false, usarIcmLucroProduto = false;
    QStringList linhasIcmLucro{};
    TipoFreteNota tipoFrete = TipoFreteNota::Pago;
    QString linhaFrete{}, linhaIcmsDispensado{}; // from the recomputation of the totals
    Decimal descontoPerc{}, descontoVlr{};
    StNota st{};
    Retencoes retencoes{};
    bool retemInss = false;
    Decimal percInss{}, valorInssRetido{};
    QStringList subsTribAntecipada{}; // FLinhasSubsTribAntecipada, when the observation is enabled
    std::optional<CupomImportado> cupom{};
    std::vector<ItemCupom> itensCupom{};
    QString textoProdImportado{}; // with PARAFAT.ClasFiscDadosAdc "S"
};
struct TextosNota
{
    Memo Observacao{}, DadosAdic{};
    bool TextoStJaIncluido = false, TextoIpiJaIncluido = false;
};
// PMontaDadosAdicionais. The freight line comes from the totals, so composing never runs the
// recomputation back.
void PMontaDadosAdicionais(TextosNota &t, const EntradaComposicao &e, bool reiniciaDadosAdic,
                           const LayoutTextos &layout);
// The composition on a change of freight.
void PMontaDadosAdicionaisFrete(TextosNota &t, const EntradaComposicao &e, const LayoutTextos &layout);

} // namespace faturamento
