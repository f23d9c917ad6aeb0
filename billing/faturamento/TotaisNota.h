#pragma once

#include "billing/faturamento/DadosFatura.h"
#include "billing/faturamento/SubsTribNota.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/Recusa.h"

// The money values of the invoice an order becomes: the recomputation that runs whenever one of
// them changes, the freight's ICMS, the ICMS dispensed by a reduced base, the ICMS of an import,
// the retained INSS and the checks the invoicing runs before writing.
namespace faturamento {

inline const QString kMsgDescontoPercNegativo =
    QStringLiteral("O percentual de desconto informado é negativo.");
inline const QString kMsgDescontoVlrNegativo = QStringLiteral("O valor de desconto informado é negativo.");
inline const QString kMsgDescontoMaiorQueNota =
    QStringLiteral("O valor de desconto informado é maior que o total da nota.");
inline const QString kMsgDescontoAcimaMaximo = QStringLiteral(
    "O percentual de desconto informado é superior ao percentual máximo de desconto permitido.");
inline const QString kMsgInssAcimaCem = QStringLiteral("O percentual de INSS não pode ser maior que 100%!");
inline const QString kMsgErroRateio = QStringLiteral("Erro ao recalcular o rateio");
inline const QString kMsgFreteIncideIcms = QStringLiteral(
    "O parâmetro \"frete incide sobre o ICMS\" foi selecionado no tipo de operação, não será utilizado "
    "para essa nota.");
inline const QString kMsgStDevolucao = QStringLiteral(
    "A legislação obriga ao contribuinte para as notas de devolução informar os  \rvalores de "
    "substituição tributária produto a produto. Para que o sistema    \rpermita ao usuário informar os "
    "campos de substituição tributária, o usuário \rdeverá habilitar no cadastro de tipo de operações, "
    "na aba complementos o    \rparâmetro \"Informar Subst. Tributária Manualmente\" e no cadastro de "
    "clientes\rna aba complementares o tipo de cliente deverá ser diferente de \"0 - Consumidor\".");
// The names the non-negative check gives the fields.
inline const QString kNomeFrete = QStringLiteral("frete");
inline const QString kNomeOutrasDespesas = QStringLiteral("outras despesas");
inline const QString kNomeSeguro = QStringLiteral("seguro");
inline const QString kNomeIcmsSubsTrib = QStringLiteral("ICMS substituição tributária");
inline const QString kNomeConvenio = QStringLiteral("convênio");
inline const QString kNomeDinheiro = QStringLiteral("dinheiro");
inline const QString kNomeCheque = QStringLiteral("cheque");
inline const QString kPrefixoLinhaFrete = QStringLiteral("Vlr. Frete-> ");

// The form's money fields and the tax state the recomputation keeps.
struct TotaisNota
{
    Decimal DescontoPerc{}, DescontoVlr{}, Frete{}, Seguro{}, OutrasDespesas{};
    TipoFreteNota TipoFrete = TipoFreteNota::Pago;
    Decimal ValorIcmsFreteAutonomo{}; // the share of OutrasDespesas that came from the freight line
    Decimal VlrNota{}, ValorIpi{}, ValorIcm{}, BaseIcm{}, IcmsSubsTrib{}, BaseCalcSubsTrib{};
    Decimal ValorIcmsDispensado{}; // also edVlrIcmsRed
    Decimal PercInss{}, ValorInssRetido{};
    Decimal ValorNotaFiscal{};
    StNota st{};
    bool autonomoHabilitado = false; // lbAutonomoPorConta and TipoFreteAutonomo
    bool edicaoStHabilitada = false;
    QString linhaFrete{};          // the freight line of the additional data, empty but for "Autônomo"
    QString linhaIcmsDispensado{}; // "ICMS dispensado: R$ ..." when it applies
};

// The freight's ICMS rate and base percentage, from the rule that answers first.
struct AliquotaFrete
{
    Decimal aliquota{}, base{};
    bool operator==(const AliquotaFrete &) const = default;
};
struct FreteDevolucao // the returned purchase invoice's NFENTRC freight columns
{
    Decimal aliqIcmFreteNf{}, baseIcmFreteNf{}, freteNf{};
};
struct EntradaAliquotaFrete
{
    std::optional<FreteDevolucao> devolucao{}; // found only for a purchase return naming its invoice
    bool maiorAliquota = false, freteEstado = false;
    Decimal maiorAliquotaItens{};
    std::optional<Decimal> aliquotaEstadoCliente{}; // ESTADOS.ALIQICM of the client's state
    QString ufFilial{}, estadoEntCliente{}, pessoaFJ{};
    std::optional<AliquotaFrete> itemAtual{}; // AliqIcm and BaseIcm of the item the items stand on
};
AliquotaFrete FAliquotaIcmsFrete(const EntradaAliquotaFrete &e);

Decimal FIcmsDispensadoItem(const Decimal &descontoVlrItem, const Decimal &precoUnit, const Decimal &aliqIpi,
                            const Decimal &quantidade, const Decimal &percBaseIcms, const Decimal &aliqIcms,
                            const Decimal &descontoPerc, bool pessoaFisica, bool ipiSempreBaseIcm);

// Percentage of the base, not rounded.
Decimal FCalculaInssRetido(const Decimal &percentual, const Decimal &base);

// The freight line of an autonomous carrier and the ICMS it puts in the other expenses.
struct FreteAutonomo
{
    QString linha{};
    Decimal icms{};
};
FreteAutonomo FLinhaFreteAutonomo(const Decimal &frete, const Decimal &aliquota);

// The freight the invoice itself carries: none for an autonomous carrier, whose freight is only the
// line of the additional data and its ICMS in the other expenses.
Decimal FValorFreteNF(const TotaisNota &t);

// What the recomputation reads beside the fields.
// An import (operation "A" whose CFOP starts with "3"): what its invoices add to the value as they are
// written.
struct ImportacaoTotais
{
    bool ativa = false;
    // The freight, insurance and other expenses shared out by the items' value (CalcBaseICMSImportacao
    // not 1 and no installation variant): the invoice is the goods at their price plus those and the IPI.
    bool rateiaDespesas = false;
    Decimal ipiImport{}, impostoImport{}; // "IPI Import (%):", "Imposto Import.:"
    Decimal totalPedido{};                // the order's goods as the expenses' shares divide them
    Decimal impostoII{};                  // the duty the NF-e declares (vII), 0 when no NF-e or declaration
};

// An import's freight, insurance and other expenses, shared out among its invoices by their goods'
// value (PARANF.CalcBaseICMSImportacao not 1, no installation variant), and the duty typed on the form
// ("Imposto Import.:"), shared out the same way whatever the mode: the IPI base of each invoice counts
// its own goods' duty, so the invoices' IPI adds up to the form's.
struct DespesasImportacao
{
    Decimal frete{}, seguro{}, outrasDespesas{};
    Decimal impostoImport{}; // outside the invoice's value (EncForaNF), only in its IPI base
};
// The share of invoice k: each expense x the invoice's goods / the order's value (TotalPedidoNF), rounded;
// the last invoice takes what the order's share (the same over all its goods) leaves after the others',
// so that the invoices add up to what the form shows however the order is split. `anteriores` holds the
// earlier invoices' shares and goods; for the form the whole order is one last invoice. The last
// invoice's duty is what the earlier ones left of the typed duty.
struct RateioImportacao
{
    DespesasImportacao doForm{}, anteriores{};
    Decimal itensNota{}, itensAnteriores{}, totalPedido{};
    bool ultima = true;
};
DespesasImportacao FDespesasDaNotaImportacao(const RateioImportacao &r, int decimais);
// The value of an import invoice whose expenses are shared out: its IPI, its shares (not the typed
// duty's), its goods at their price and the duty its NF-e declares; the form's value is the same over
// the whole order.
Decimal FValorNotaImportacao(const Decimal &ipi, const DespesasImportacao &despesas, const Decimal &itens,
                             const Decimal &impostoII);

struct ContextoTotais
{
    const OperacaoFatura &operacao;
    const ParametrosFatura &parametros;
    const ClienteFatura &cliente;
    const std::vector<ItemFatura> &itens;
    QString cfopCabec{}, cfopCabec2{};                 // "####/####"
    Decimal descontoPercPedido{}, descontoVlrPedido{}; // the order header's
    bool criandoFatura = false, retemInss = false, emiteNFe = false, imprimir = true;
    std::optional<Decimal> aliquotaEstadoCliente{}, aliquotaEstadoFilial{};
    EntradaAliquotaFrete aliquotaFrete{};
    ImportacaoTotais importacao{};
};

// The invoice value of the order's goods, the one the form shows and the receivables, the cash and
// each invoice written (its TOTALNF, the NF-e's vNF) take: the counter's total (shell::FTotalPedido:
// the goods net of their discounts, with the freight its type adds, the insurance and the other
// expenses) plus the items' IPI unless `a.incluiIPI` is off, summed item by item as an invoice sums
// it. The ST comes on top (PCalculaSubsTrib).
Decimal FTotalPedidoNota(const std::vector<ItemFatura> &itens, const shell::TotalPedidoArgs &a, int decimais);

bool FNotaComplemento(const OperacaoFatura &o, bool emiteNFe);
bool FIpiNaoDestacado(const OperacaoFatura &o);
bool FSTNaoDestacada(const OperacaoFatura &o);
bool FDevolucaoComImpostos(const OperacaoFatura &o, const ParametrosFatura &p);
bool FNotaImportacao(const QString &cfopCabec, const QString &cfopCabec2);

enum class OrigemCalculo
{
    Outro,
    TipoFrete,
    Frete,
};
struct ResultadoTotais
{
    shell::Recusa recusa{};         // a step refused: nothing after it was computed
    bool interrompido = false;      // refused, or stopped silently by a discount above the maximum
    bool descontoAlterado = false;  // the discounts differ from the order header's by more than 0.01
    bool freteRecalculado = false;  // the additional data are to be rebuilt for the freight
    bool recompoeDadosAdic = false; // INSS retained: the additional data composed again
};
ResultadoTotais PCalculaTotaisNF(TotaisNota &t, const ContextoTotais &c, OrigemCalculo origem);

// The import's ICMS and IPI; nothing unless an import invoice with PARANF.CalcBaseICMSImportacao 1.
void PCalculaBaseIcmsImportacao(TotaisNota &t, const ContextoTotais &c);

// Checks the invoicing runs before writing.
shell::Recusa FValidaDescontoMaximo(const std::vector<ItemFatura> &itens, const Decimal &percMaxDescNF);
shell::Recusa FValidaPercINSS(bool retemInss, const Decimal &percInss);
// Format("O campo %s não pode ser menor que zero.") on the field, cleared.
shell::Recusa FValidaValorNaoNegativo(const Decimal &valor, bool habilitado, const QString &campo,
                                      const QString &nomeCampo);

} // namespace faturamento
