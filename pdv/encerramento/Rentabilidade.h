#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// What a sale really earns, line by line and for the whole order: acquisition and operational
// cost, commission, direct selling costs, the financial cost of the way it is paid, document fees
// and the other configured costs. The arithmetic is plain functions over rows read first; the
// class reads those rows and runs one line at a time, as the order screen and the closing call it.
namespace pdv {

// The figures of a line (the first fifteen, overwritten on every line) and of the order (the
// rest, added to by every line; the caller zeroes them before the first line).
struct FigurasRentabilidade
{
    Decimal CustoUnitario;     // unit acquisition cost (freight line: the freight)
    Decimal ValorLiquido;      // the line after the order's discount is spread
    Decimal Quantidade;        // freight line: 1
    Decimal CustoOperUnitario; // operational cost per unit
    Decimal CustoAquisicao;    // (CustoUnitario + CustoOperUnitario) x Quantidade
    Decimal ValorComissao;
    Decimal CustosDiretosVenda; // ValorLiquido x CustosVenda / 100
    Decimal DescontoFinanceiro; // the line's share of the payment's financial cost
    Decimal EmissaoDocumento;   // the line's share of the document fees
    Decimal OutrosCustos;       // CustosFinanceiros x ValorLiquido / 100
    Decimal CustoFinal;         // CustoAquisicao + ValorComissao + ... + OutrosCustos
    Decimal MargemBruta;        // ValorLiquido - CustoAquisicao
    Decimal MargemOperacional;  // ValorLiquido - CustoFinal
    Decimal RentabilidadeBruta; // percent of ValorLiquido; kept when ValorLiquido is not positive
    Decimal RentabilidadeOperacional;

    Decimal TotalCustoAquisicao;
    Decimal TotalValorLiquido;
    Decimal TotalCustosDiretosVenda;
    Decimal TotalDescontoFinanceiro;
    Decimal TotalEmissaoDocumento;
    Decimal TotalOutrosCustos;
    Decimal TotalCustoFinal;
    Decimal TotalMargemBruta;
    Decimal TotalMargemOperacional;
    Decimal RentabilidadeBrutaPedido; // percent of the order base
    Decimal RentabilidadeOperacionalPedido;

    bool operator==(const FigurasRentabilidade &) const = default;
};

enum class TipoLinhaRentabilidade
{
    Produto,
    Frete
};

// PARARENTABILIDADE's cost percents and the planned profitability.
struct CustosRentabilidade
{
    Decimal custoOperacional;  // CUSTOOPERACIONAL: products whose own CustoOperc is not positive
    Decimal custosVenda;       // CUSTOSVENDA
    Decimal custosFinanceiros; // CUSTOSFINANCEIROS ("Outros Financ.")
    Decimal percRentDesejado;  // PERCRENTDESEJADO
};
// No row: all 0.
CustosRentabilidade FLeCustosRentabilidade(db::Conexao &conexao);

// ---- The financial cost of the payment: the rules ----

// A monthly rate as a fraction (0.03) as the daily rate (1 + M)^(1/30) - 1.
Decimal FTaxaDiaria(const Decimal &taxaMensal);
// What an amount arriving `dias` days after the reference date costs: v - v / (1 + b)^dias
// (negative days, money ahead of the date, give a negative cost).
Decimal FCustoDesconto(const Decimal &valor, const Decimal &taxaDiaria, qint64 dias);

// One part priced (FCustoFinanceiroParcelas): tipo 'C' an agreement's receivable (the fee of Taxa
// percent included), 'F' a financing (the discount of its instalments, without the fee).
struct CustoParcela
{
    Decimal custo;
    Decimal taxa; // TaxaUltimaParcela
};
CustoParcela FCustoFinanceiroParcelas(QChar tipo, const Decimal &valor, const Decimal &taxa, qint64 dias,
                                      const Decimal &taxaDiaria, const Decimal &valorParcela = Decimal(),
                                      int numParcelas = 0, const QString &entrada = QString(),
                                      const QString &tipoIntegracao = QString());

// The CONDPAG row as the cost reads it.
struct CondicaoRentabilidade
{
    int tipoVenda = 0;
    int tipoIntegracao = 0;
    Decimal txEmissaoBoleto;
    std::array<int, 7> prazo{};
    std::array<Decimal, 7> percent{};
};
// FLeCondPag; none when the term is not registered.
std::optional<CondicaoRentabilidade> FLeCondPag(db::Conexao &conexao, const QString &codPrazo);

// The instalment schedule of a term: seven values and due dates and the count.
struct ParcelasRentabilidade
{
    std::array<Decimal, 7> valores{};
    std::array<QDate, 7> datas{};
    int quantidade = 0;
};
// PMontaParcelas: the count is the last Prazo k (7 down to 2) not 0, else 1; each value Total x
// Percent k / 100 (equal shares when 0) rounded to cents, the last one taking the rest; due the
// base date + Prazo k. A term not registered: one instalment of the whole amount on the base date.
ParcelasRentabilidade PMontaParcelas(const std::optional<CondicaoRentabilidade> &condicao, const QDate &base,
                                     const Decimal &total);
// The boleto fee of a term's receivables: TXEMISSAOBOLETO x count for a term of integration 3 and
// sale type 1, else 0.
Decimal FTaxaBoletos(const std::optional<CondicaoRentabilidade> &condicao, int quantidade);

// FDataBaseReceber: the order's date; its delivery date under GerarRecDataEntrega "S" when filled;
// the movement date under GerarRecDataFatura "S".
QDate FDataBaseReceber(const QDate &dataPedido, const QDate &dataEntrega, const QDate &dataMovimento,
                       bool gerarRecDataEntrega, bool gerarRecDataFatura);

// ---- Rows the cost reads ----

// The order's ENCEFAT row.
struct EncerramentoRentabilidade
{
    Decimal vlrCheque, vlrReceber, vlrConvenio, vlrFinanc, vlrChPreDatado, vlrDinheiro, vlrDesconto, vlrTroco;
    // Cheques, receivables, agreements, financing, post-dated cheques and the cash less the change.
    Decimal total() const;
};

// A finance company's plan for one payment form (FINANCEIRA with PLANOSFINANC).
struct PlanoRentabilidade
{
    int diasCompensacao = 0;
    Decimal taxaRetencao; // percent
    int numParc = 0;
    QString codPrazo;
    QString entrada; // "S": a down payment
};

// The financing of the sale: the stored FINANCIAMENTO row or the closing's DadosFinanc, with its
// plan and the plan's term.
struct FinanciamentoRentabilidade
{
    bool carne = false; // DescFormaPgto "Carnet" (the closing's choice 0)
    Decimal valorFinanciado;
    Decimal valorMensalidade;
    std::optional<PlanoRentabilidade> plano;
    std::optional<CondicaoRentabilidade> condicao;
};

// An agreement (CARTCON).
struct ConvenioRentabilidade
{
    Decimal percDesc;
    Decimal taxaMensal; // TAXAMENSALANTECIP, a fraction
    QString codPrazo;
};

// One receivable of an agreement: a stored DOCUREC title of the order's agreement, or an
// instalment the closing's agreement entry expands into.
struct TituloConvenio
{
    QString convenio;
    QDate emissao, vencimento;
    Decimal valor;
};

struct ChequeRentabilidade
{
    Decimal valor;
    QDate entrada;
};

struct ParcelaRentabilidade
{
    Decimal valor;
    QDate vencimento;
};

// What FCustoFinanceiroPedido reads of a stored order.
struct PagamentoPedidoRentabilidade
{
    QDate dataPedido;
    QDate dataBaseReceber;                            // FDataBaseReceber
    Decimal txJurosCh;                                // PARAPDV.TxJurosCh, a fraction
    std::vector<ChequeRentabilidade> cheques;         // PRETERC of the order
    std::optional<EncerramentoRentabilidade> encefat; // none: no closing record
    std::optional<FinanciamentoRentabilidade> financiamento;
    std::vector<TituloConvenio> titulosConvenio;        // each joined by its own agreement
    std::map<QString, ConvenioRentabilidade> convenios; // CARTCON by code
    QString codPrazo;
    std::optional<CondicaoRentabilidade> condicao;    // the term of codPrazo
    std::vector<ParcelaRentabilidade> parcelasPedido; // PARCPEDC, 24 pairs in order
};

// What FCustoFinanceiroValores reads of the order being closed.
struct PagamentoVendaRentabilidade
{
    QDate dataBase;
    Decimal txJurosCh;
    std::vector<ChequeEncerramento> cheques;                 // ArrayCh from its first entry
    std::optional<FinanciamentoRentabilidade> financiamento; // DadosFinanc with a financed value
    std::vector<DadosConvenio> convenios;                    // ArrayConvenio
    std::map<QString, ConvenioRentabilidade> dadosConvenios; // CARTCON by code
    std::vector<TituloConvenio> titulosConvenio;             // the entries' instalments
    std::vector<ParcelaEncerramento> parcelas;               // ArrayParcelas
    Decimal totalReceber;
    QString codPrazo;
    std::optional<CondicaoRentabilidade> condicao;
};

struct CustoFinanceiro
{
    Decimal custo;            // CustoFinanceiroAcumulado
    Decimal emissaoDocumento; // the sale's document fees
    Decimal taxaUltimaParcela;
    // Met on the way (the values variant's credit part).
    Decimal totalCheques, totalConvenios, valorFinanciado;
};
CustoFinanceiro FCustoFinanceiroPedido(const PagamentoPedidoRentabilidade &pagamento);
CustoFinanceiro FCustoFinanceiroValores(const PagamentoVendaRentabilidade &pagamento);

// ---- A line ----

// The PEDIDOC row of a stored order.
struct CabecalhoRentabilidade
{
    QString codEmpresa, tipoPedido, codPedido;
    QDate dataPedido, dataEntrega;
    QString codPrazo, codVendedor;
    Decimal comissao, frete, totalPedido, vlrAcrescimo;
};
// One PEDIDOI row with the product's description.
struct ItemRentabilidade
{
    QString codProd, codGrade, descricao;
    Decimal precoUnit, descontoVlr, quantidade;
};
// The stored order "55" of the branch; none when there is none.
std::optional<CabecalhoRentabilidade>
FLeCabecalhoRentabilidade(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido);
std::vector<ItemRentabilidade> FLeItensRentabilidade(db::Conexao &conexao, const CabecalhoRentabilidade &cab);

// The line commission: 0 unless IncluiComissaoRentabilidade; TIPOCOMISSAO "2" the order's, "3" the
// seller's, "1" the product's, else the order's, else the seller's; each percent x value / 100.
Decimal FComissaoLinha(bool incluiComissao, int tipoComissao, const Decimal &percPedido,
                       const Decimal &percVendedor, const Decimal &percProduto, const Decimal &valorLiquido);

// The rows the unit cost is chosen from.
struct CustosProduto
{
    Decimal precoCusto, precoMedio;        // COMPPROD
    std::optional<Decimal> custoMovimento; // the last ledger movement's PrecoCusto up to the date
    std::optional<Decimal> medioMovimento; // and its PrecoMedio
    Decimal custoGerencial;                // CUSTOGERENCIAL, the latest not after the date
};
// By TipoCusto: 2 the movement's cost (else COMPPROD's), 3 its average (else COMPPROD's), 4
// COMPPROD's average, 5 the management cost, any other COMPPROD's cost.
Decimal FEscolheCustoUnitario(int tipoCusto, const CustosProduto &custos);

// The profitability data module.
class TdmRentabilidade
{
public:
    TdmRentabilidade(db::Conexao &conexao, shell::Sessao sessao);

    // A line of a stored order (Tipo Frete: the header's freight); every figure rounded to cents.
    void PCalculaRentabilidadePedido(TipoLinhaRentabilidade tipo, const CustosRentabilidade &custos,
                                     const ItemRentabilidade &item, const CabecalhoRentabilidade &cabecalho,
                                     FigurasRentabilidade &f, const Decimal &valorTroca);
    // A line of the order being closed, from the closing's payment in memory; nothing rounded.
    // `desconto` is the closing's discount less the exchange; `totalVenda` what the customer pays
    // (the freight line: the total before the discount).
    void PCalculaRentabilidadeItem(TipoLinhaRentabilidade tipo, const QString &codVendedor,
                                   const CustosRentabilidade &custos, const EstadoEncerramento &estado,
                                   const Decimal &percComissaoPedido, FigurasRentabilidade &f,
                                   const QDate &dataBase, const QString &codProd, const QString &codPrazo,
                                   const Decimal &quantidade, const Decimal &precoUnitario,
                                   const Decimal &desconto, const Decimal &totalVenda, const Decimal &frete);

    // The unit acquisition cost by PARARENTABILIDADE.TipoCusto (read on every call).
    Decimal FCustoUnitario(const QString &codEmpresa, const QString &codProd, const QString &codGrade,
                           const QDate &data);
    // SUM((PrecoUnit - DescontoVlr) x Quantidade) of the order's items.
    Decimal FTotalItensPedido(const CabecalhoRentabilidade &cabecalho);
    // PARAPDV.IncluiComissaoRentabilidade = "S".
    bool FIncluiComissao();

    // The rows the financial cost reads.
    PagamentoPedidoRentabilidade FPagamentoPedido(const CabecalhoRentabilidade &cabecalho);
    PagamentoVendaRentabilidade FPagamentoVenda(const EstadoEncerramento &estado, const QDate &dataBase,
                                                const QString &codPrazo);

    // Of the last line computed.
    const Decimal &TaxaUltimaParcela() const { return m_taxaUltimaParcela; }
    const Decimal &CustoFinanceiroAcumulado() const { return m_custoFinanceiroAcumulado; }

private:
    Decimal FComissao(const Decimal &percPedido, const QString &codVendedor, const QString &codProd,
                      const Decimal &valorLiquido);

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    Decimal m_taxaUltimaParcela;
    Decimal m_custoFinanceiroAcumulado;
};

// ---- The whole order, as the order screen and the closing run it ----

struct LinhaRentabilidade
{
    bool frete = false;
    QString codProd, descricao;   // freight: empty
    FigurasRentabilidade figuras; // the line's figures (the totals as they stood after it)
};
struct ResultadoRentabilidade
{
    std::vector<LinhaRentabilidade> linhas;
    FigurasRentabilidade totais; // after the last line
    // RentabilidadeOperacionalVenda: the order's operational percent.
    Decimal RentabilidadeOperacionalVenda;
};

// "btRent": every item of the stored order, then the freight when not 0.
ResultadoRentabilidade FRentabilidadePedidoGravado(db::Conexao &conexao, const shell::Sessao &sessao,
                                                   const CabecalhoRentabilidade &cabecalho,
                                                   const CustosRentabilidade &custos,
                                                   const Decimal &valorTroca);

// The order being closed as the closing sees it.
struct VendaRentabilidade
{
    QString codVendedor, codPrazo;
    Decimal comissao; // the order's commission percent
    Decimal frete;
    QDate dataPedido;
    QDate dataReceber; // FDataReceber
    struct Linha
    {
        QString codProd, descricao;
        Decimal quantidade, precoUnitario;
    };
    std::vector<Linha> linhas; // the item grid's rows with a code
};
// "btRentEncPdv": every line of the order being closed, then the freight when above 0.
ResultadoRentabilidade FRentabilidadeEncerramento(db::Conexao &conexao, const shell::Sessao &sessao,
                                                  const EstadoEncerramento &estado,
                                                  const VendaRentabilidade &venda,
                                                  const CustosRentabilidade &custos);
// The closing's gate: the sale's operational profitability percent.
Decimal RentabilidadeOperacionalVenda(db::Conexao &conexao, const shell::Sessao &sessao,
                                      const EstadoEncerramento &estado, const VendaRentabilidade &venda,
                                      const CustosRentabilidade &custos);

// The order on the closing's screen as the gate reads it: the header's seller, term, commission
// and freight, the lines with a code; the receivables' base date is the closing's (invalid: the
// movement date).
VendaRentabilidade FVendaRentabilidade(const PedidoAEncerrar &pedido, const shell::Sessao &sessao);
// The closing's profitability gate (RespostasEncerramento::rentabilidade) over the state and the
// order being closed; both must outlive the closing.
std::function<Decimal(const Decimal &operacional, const Decimal &venda, const Decimal &financeiro)>
FRentabilidadeDoEncerramento(db::Conexao &conexao, const shell::Sessao &sessao,
                             const EstadoEncerramento &estado, const PedidoAEncerrar &pedido);

} // namespace pdv
