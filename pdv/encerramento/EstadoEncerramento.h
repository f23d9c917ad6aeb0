#pragma once

#include "pdv/ListasPdv.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// What one sale closing holds while the cashier takes the payment: the amounts of the closing tab,
// the totals and marks per payment kind, the cheques, agreements and instalments taken and the
// financing accepted. A plain value: the form shows it, the payment tabs add to it, the closing
// transaction writes it, and a copy taken before OK puts it back when the transaction fails.
namespace pdv {

// A list that grows as entries are taken, up to the number of entries one closing can hold.
template <typename T, int Limite> class ListaEncerramento
{
public:
    static constexpr int limite = Limite;

    // False, and nothing taken, when the list is full.
    bool adiciona(T item)
    {
        if (cheia())
            return false;
        m_itens.push_back(std::move(item));
        return true;
    }
    bool cheia() const { return tamanho() >= Limite; }
    bool vazia() const { return m_itens.empty(); }
    int tamanho() const { return static_cast<int>(m_itens.size()); }
    T &operator[](int i) { return m_itens.at(static_cast<std::size_t>(i)); }
    const T &operator[](int i) const { return m_itens.at(static_cast<std::size_t>(i)); }
    auto begin() { return m_itens.begin(); }
    auto end() { return m_itens.end(); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }
    void limpa() { m_itens.clear(); }
    bool operator==(const ListaEncerramento &) const = default;

private:
    std::vector<T> m_itens;
};

// One cheque taken (TChequeEncerramento). Texts longer than their width are cut when taken.
struct ChequeEncerramento
{
    QString Dt_Emissao{}; // "dd/mm/yyyy"; kChequeSubstituido: replaced by a later one
    QString Dt_Entrada{}; // deposit date "dd/mm/yyyy"
    QString CodCliente{};
    QString CGCCPF{}; // digits only
    QString Sacado{};
    QString CodBanco{};
    QString CodAgen{};
    QString NomeBanco{};
    QString Conta{};
    QString NumCheque{};
    Decimal VlrCheque{};
    // It takes the place of a stored PRETERC row, deleted when the closing writes its cheques.
    bool ExcluiGravado = false;

    // A replaced cheque stays in its place but is written nowhere and counts in no total.
    bool substituido() const;
    // Due at once: deposit date equal to the emission date.
    bool aVista() const;
    // Every text cut to its width, the document without "-", "/" and ".".
    ChequeEncerramento cortado() const;
    bool operator==(const ChequeEncerramento &) const = default;
};
inline const QString kChequeSubstituido = QStringLiteral("99/99/9999");

// One agreement entry (DadosConvenio).
struct DadosConvenio
{
    QString Codigo{}; // 4 characters
    QString Matricula{};
    QString Conveniado{};
    Decimal Valor{};
    QString ContaCxa{}; // CARTCON.ContaCxa when taken
    bool operator==(const DadosConvenio &) const = default;
};

// One instalment of the receivables (Registro); the two unnamed members are always 0 and empty
// at the counter and are left out.
struct ParcelaEncerramento
{
    QString Vencimento{}; // "dd/mm/yyyy"; empty or "  /  /    ": none
    Decimal Valor{};
    Decimal TaxaJuros{}; // percent
    bool ComEntrada = false;

    bool vazia() const;
    bool operator==(const ParcelaEncerramento &) const = default;
};

// The financing accepted (DadosFinanc).
struct DadosFinanciamento
{
    bool GeraCxa = false;
    bool GeraRec = false;
    bool Entrada = false;
    QString CodEmpresaCxa{}; // 2
    QString CodEmpresaRec{}; // 2
    QString CodFinanceira{}; // 2
    QString CodPlano{};      // 4
    int DiasCompensacao = 0;
    int NumParc = 0;   // payments after the down payment
    int FormaPgto = 0; // 0 carnê, 1 cheque, 2 card
    Decimal VlrFinanciar{};
    Decimal Tac{};
    Decimal TacLoja{};
    Decimal Seguro{};
    Decimal Retencao{};
    Decimal Mensalidade{};
    QString Coeficiente{}; // the PLANOSFINANC column chosen ("COEFICIENTEMAIS30")
    bool operator==(const DadosFinanciamento &) const = default;
};

inline constexpr int kMaxCheques = 100;
inline constexpr int kMaxConvenios = 100;
inline constexpr int kMaxParcelas = 100;
// Only the first entries are the closing's own instalments.
inline constexpr int kParcelasEncerramento = 24;

// The settings the closing's rules read; the form fills them from the parameter rows.
struct ParametrosEncerramento
{
    QString geraCredChq{};               // PARAFAT.GeraCredChq: "N" keeps change above the cash as change
    QString trocoTrocaGeraCredito{};     // PARATLM.TrocoTrocaGeraCredito: "S" credit, "N" change, else as is
    int exibirLucroPdv = 0;              // PARAFAT.EXIBIRLUCROPDV: 0 none, 1 number, 2 coded, 3 money
    CodificacaoLucro codificacaoLucro{}; // PARAFAT.CODIFICACAOLUCRO: the letters of 0-9, "," and "-"
    bool naoInsereFrete = false;         // PARAFAT.NAOINSEREFRETE
    bool usaPrioridadeEntrega = false;   // PARAPDV.UsaPrioridadeEntrega
    bool operator==(const ParametrosEncerramento &) const = default;
};

// What the order screen hands over and cleaning puts back.
struct PedidoEncerramento
{
    Decimal desconto{};          // the order screen's discount value
    Decimal totalGeral{};        // the order screen's total
    Decimal frete{};             // the order screen's freight
    Decimal valorTroca{};        // value of the goods exchange the sale carries
    bool temTroca = false;       // the sale carries a goods exchange
    bool deOrcamento = false;    // the order came from an imported quote
    QString codFormaOrcamento{}; // that quote's payment form (ORCCABE.CODFORMA)
    bool alteracao = false;      // a stored order being altered
    bool comPedidoTroca = false; // the altered order's PEDIDOC.CodPedidoTroca is filled
    bool operator==(const PedidoEncerramento &) const = default;
};

enum class LegendaTroco
{
    Troco,
    Credito
};
// "Troco" or "Crédito".
QString FTextoLegendaTroco(LegendaTroco legenda);

struct EstadoEncerramento
{
    // The closing tab.
    Decimal TotalGeral;    // order total before the closing's discount
    Decimal Desconto;      // the order's discount plus the exchange value
    Decimal Acrescimo;     // surcharge
    Decimal TotalVenda;    // amount to pay
    Decimal ValorPago;     // everything paid so far
    Decimal Troco;         // change, or the client's credit
    Decimal TotalRestante; // still missing, never below 0
    LegendaTroco LabelTroco = LegendaTroco::Troco;

    // Totals per payment kind.
    Decimal TotalDinheiro;
    Decimal TotalChVista;
    Decimal TotalChPreDatado;
    Decimal TotalConvenio;
    Decimal TotalReceber;
    Decimal TotalDeposito;

    // Marks.
    bool ChequeInformado = false;
    bool ConvenioInformado = false;
    bool DepositoInformado = false;
    bool FinanciamentoInformado = false;
    bool CreditoInformado = false;
    bool ReceberInformado = false;
    bool PagamentoAVista = false;
    bool PedidoGravado = false;
    bool EncerramentoIniciado = false;
    bool EncerramentoEmCurso = false;
    bool Refaturamento = false;
    bool RentabilidadeAtiva = false;
    bool CreditoOferecido = false;
    // The client's credit: what it may cover (fixed when accepted) and what it took off the sale.
    Decimal ValorVendaCredito;
    Decimal CreditoUtilizado;

    // What was taken.
    ListaEncerramento<ChequeEncerramento, kMaxCheques> ArrayCh;
    ListaEncerramento<DadosConvenio, kMaxConvenios> ArrayConvenio;
    ListaEncerramento<ParcelaEncerramento, kMaxParcelas> ArrayParcelas;
    DadosFinanciamento DadosFinanc;
    int NumPrestacoes = 0;        // NUMPARC of the plan when the monthly value was computed
    Decimal MensalidadeCalculada; // the monthly value computed for the plan

    Decimal VlrAcrescimoPrazo; // surcharge of the quote's payment term
    Decimal CustoTotalPedido;  // cost of the order's items
    Decimal DescontoProposta;  // discount of an accepted price proposal
    QString CodClienteOriginal;
    QString PrazoAVista = QStringLiteral("000");

    PedidoEncerramento pedido;
    ParametrosEncerramento parametros;

    // A copy of the whole state, to put back when a closing fails.
    EstadoEncerramento retrato() const { return *this; }
    // Puts the copy back; a commit already made (PedidoGravado) is kept.
    void restaura(const EstadoEncerramento &retrato);

    bool operator==(const EstadoEncerramento &) const = default;
};

// PValorTroco: the amount to pay, the change and its caption, what is still missing.
void PValorTroco(EstadoEncerramento &e);

// A money field of the closing (Entrada, Acrescimo): the typed-number rule at two decimals, rounded;
// blank, no number or a sign is 0.
Decimal FValorEntrada(const QString &texto);

// EntradaExit: sets PagamentoAVista when the amount covers the sale; refuses an amount when the
// sale is already paid ("Valor pago já esta igual ou maior que o valor da venda!", focus on
// BtOkEncerra, the entry to be set to 0).
struct SaidaEntrada : shell::Recusa
{
    bool zeraEntrada = false;
};
SaidaEntrada EntradaExit(EstadoEncerramento &e, const Decimal &entrada);

// Enter and the keypad's "+" add the amount to the cash; "-" takes it back when no more than the
// cash typed. The field is cleared afterwards in every case.
enum class TeclaEntrada
{
    Enter,
    Mais,
    Menos
};
void PEntradaTecla(EstadoEncerramento &e, TeclaEntrada tecla, const Decimal &entrada);

// PLimpaEncerrameto (F2 and Esc): payments, marks and lists emptied, the order's discount and
// exchange put back. The form empties its own fields; the order screen applies what is answered.
struct LimpezaEncerramento
{
    bool trocaDescartada = false;           // the order screen's exchange mark is to be cleared
    std::optional<Decimal> percentualTroca; // the order screen's exchange percentage, when kept
};
// `acrescimoHabilitado`: the surcharge field can be typed in (a quote's term may lock it).
LimpezaEncerramento PLimpaEncerrameto(EstadoEncerramento &e, bool acrescimoHabilitado = true);

// PLimpaDados: the cleaning after a closing committed; the order screen then drops its quote
// (when the order came from one) and starts a new order.
struct FimEncerramento
{
    LimpezaEncerramento limpeza;
    bool limpaOrcamento = false;
};
FimEncerramento PLimpaDados(EstadoEncerramento &e, bool acrescimoHabilitado = true);

// FTotalParcelas: the values of the closing's own instalments.
Decimal FTotalParcelas(const EstadoEncerramento &e);

// CustoTotalPedido: the cost of the order's lines (COMPPROD.PRECOCUSTO of the branch times the
// quantity); a product without a cost row adds nothing.
struct ItemCusto
{
    QString codProd;
    Decimal quantidade;
};
Decimal FCustoTotalPedido(db::Conexao &conexao, const QString &codEmpresa,
                          const std::vector<ItemCusto> &itens);

// FTextoLucro: the profit text of a value against the order's cost, by the settings.
QString FTextoLucro(const EstadoEncerramento &e, bool mantemFrete, bool simples, const Decimal &valor);

} // namespace pdv
