#pragma once

#include "pdv/encerramento/EstadoEncerramento.h"
#include "pdv/encerramento/ServicoEncerramento.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The closing's payment through a finance company: the tab's model (company, plan, coefficient,
// monthly value, retention), the financing taken over from a quote, the net value of the closing
// record and the writer the closing transaction runs (FINANCIAMENTO, its cash entries and the
// finance company's receivables).
namespace pdv {

// The plan's coefficients: the first instalment 15 days early to 150 days late, in steps of 5.
inline constexpr int kCoeficientes = 34;
// The three radio groups of the tab: -15..+40, +45..+100, +105..+150.
inline constexpr int kCoeficientesGrupoX = 12;
inline constexpr int kCoeficientesGrupoY = 12;
inline constexpr int kCoeficientesGrupoZ = 10;
// The item the tab starts on: on time.
inline constexpr int kCoeficienteEmDia = 3;
inline constexpr int kPaginasCoeficientes = 3;

int FDiasCoeficiente(int indice);                    // -15 + 5 × indice
QString FColunaCoeficiente(int indice);              // "COEFICIENTEMENOS15", "COEFICIENTE00", ...
QString FItemCoeficiente(int indice);                // "(-15 Dias):", "( 00 Dias):", "(+45 Dias):"
int FIndiceCoeficiente(const QString &coluna);       // -1 for an unknown column
QString FCodFormaPgto(int formaPgto);                // "01" carnê, "02" cheque, "03" card
QString FDescFormaPgto(int formaPgto);               // "Carnet", "Cheque_Pre_Datado", "Cartao"
int FFormaPgtoDaDescricao(const QString &descricao); // the reverse; carnê for anything else
int FPaginaCoeficiente(int indice);                  // the group (page) of an item: 0, 1 or 2
int FPrimeiroCoeficiente(int pagina);                // the first item of a page's group

struct FinanceiraCadastrada
{
    QString codigo, descricao, codCliente, contaCxFinanc, codPrazo, codEmpresaCxa, codEmpresaRec;
    bool geraCxa = false, geraRec = false;
    int diasCompensacao = 0;
};
std::optional<FinanceiraCadastrada> FLocalizaFinanceira(db::Conexao &conexao, const QString &codigo);
// The look-up's rows, by description.
std::vector<FinanceiraCadastrada> FFinanceiras(db::Conexao &conexao);

struct PlanoFinanciamento
{
    QString codFinanceira, codFormaPgto, codPlano;
    int numParc = 0;
    bool entrada = false;
    Decimal tac, tacLoja, taxaRetencao, retencaoLimite, taxaAM, taxaCobrada;
    std::array<Decimal, kCoeficientes> coeficientes{};
};
std::optional<PlanoFinanciamento> FLocalizaPlano(db::Conexao &conexao, const QString &codFinanceira,
                                                 const QString &codFormaPgto, const QString &codPlano);
// A plan without payments cannot be financed: its monthly value and present value mean nothing.
shell::Recusa FValidaPlano(const PlanoFinanciamento &plano);

// PV(r, n, P): n payments P at the end of each period at `taxa` percent a month, rounded to cents;
// P × n at rate 0, 0 for no payments.
Decimal FValorPresente(const Decimal &taxa, int n, const Decimal &parcela);

// PCalculaRetencao: by the plan's rate, or (RetencaoLimiteAlemMaximo) by the coefficient within the
// plan's limit.
Decimal FRetencaoTaxaPlano(const PlanoFinanciamento &plano, const Decimal &vlrFinanciar);
Decimal FRetencaoCoeficiente(const PlanoFinanciamento &plano, const Decimal &coeficiente,
                             const Decimal &vlrFinanciar, const Decimal &tac, const Decimal &tacLoja);

// What PCalculaVlrFinanc shows.
struct CalculoFinanciamento
{
    Decimal totalFinanc, retencao, mensalidade, totalParc;
    int entradaF = 0, numParc = 0;
    int numPrestacoes = 0; // the plan's NUMPARC, the down payment included
};
// `retencaoDigitada`: the retention the clerk typed, which stands for the plan's (and, under
// RetencaoLimiteAlemMaximo, gives the monthly value).
CalculoFinanciamento FCalculaFinanciamento(const PlanoFinanciamento &plano, const Decimal &coeficiente,
                                           const Decimal &vlrFinanciar, const Decimal &tac,
                                           const Decimal &tacLoja, const Decimal &seguro,
                                           bool retencaoLimiteAlemMaximo,
                                           const std::optional<Decimal> &retencaoDigitada = std::nullopt);

// The tab as typed and shown.
struct AbaFinanciamento
{
    QString codFinanc, codPlano;
    int formaPgto = 0;
    Decimal vlrFinanciar, tac, tacLoja, seguro, retencao;
    bool comSeguro = false;
    int coeficiente = kCoeficienteEmDia; // -1: no item selected
    CalculoFinanciamento calculo;
    std::optional<FinanceiraCadastrada> financeira;
    std::optional<PlanoFinanciamento> plano;
    bool retencaoLimiteAlemMaximo = false; // PARAPDV.RetencaoLimiteAlemMaximo
    bool alteraTaxaRetencao = false;       // PARAPDV.AlteraTaxaRetencao: the clerk may type `retencao`
    // The typed retention stands until an input of its computation (plan, coefficient, values) changes.
    bool retencaoDigitada = false;
};

// Whether the tab's retention may be typed (PARAPDV.AlteraTaxaRetencao "S").
bool FAlteraTaxaRetencao(db::Conexao &conexao);

// PLimpaFinanciamento; the settings stay.
void PLimpaFinanciamento(AbaFinanciamento &t);
// BtFinanciamentoClick: refused when the sale is paid; otherwise the tab cleared and filled with the
// accepted financing or the open amount.
shell::Recusa BtFinanciamentoClick(db::Conexao &conexao, EstadoEncerramento &e, AbaFinanciamento &t);
// CodFinancExit2; `noOk`: reached by OK, where an empty code is refused.
shell::Recusa CodFinancExit2(db::Conexao &conexao, AbaFinanciamento &t, bool noOk);
// AdicionaCoeficientes: the plan of the company, form and plan code; `esc`: the last key was Esc
// (a missing plan is then no refusal).
shell::Recusa AdicionaCoeficientes(db::Conexao &conexao, AbaFinanciamento &t, bool esc = false);
// FCoeficienteEscolhido: 0 without a plan or a selection.
Decimal FCoeficienteEscolhido(const AbaFinanciamento &t);
// PCalculaVlrFinanc (with PCalculaRetencao): the figures of the tab and the state's NumPrestacoes and
// MensalidadeCalculada.
void PCalculaVlrFinanc(AbaFinanciamento &t, EstadoEncerramento &e);
// An input of the computation changed (a coefficient clicked, a value typed): the retention is the
// plan's again (PCalculaRetencao) and the figures are computed anew.
void PRecalculaFinanciamento(AbaFinanciamento &t, EstadoEncerramento &e);
// The retention typed: a negative one is refused and the plan's comes back, as it does without
// AlteraTaxaRetencao; otherwise it stands and the figures follow it.
shell::Recusa RetencaoExit(AbaFinanciamento &t, EstadoEncerramento &e);
// PSelecionaPrimeiroCoeficiente: the first item of the page's group chosen, as a click would.
void PSelecionaPrimeiroCoeficiente(AbaFinanciamento &t, EstadoEncerramento &e, int pagina);
// PVerificaCoeficiente: the group of the page shown takes its first item when none of its items is
// chosen; true when it did (the clerk is then shown the new figures before moving on).
bool PVerificaCoeficiente(AbaFinanciamento &t, EstadoEncerramento &e, int pagina);
shell::Recusa VlrSeguroExit(AbaFinanciamento &t);
shell::Recusa FValidaValorFinanciar(AbaFinanciamento &t, const Decimal &totalRestante);
// BtOkFinancClick: the checks, then the financing accepted into the state.
shell::Recusa BtOkFinancClick(db::Conexao &conexao, const shell::Sessao &sessao, EstadoEncerramento &e,
                              AbaFinanciamento &t);
// BtCancelFinancClick: an accepted financing stays accepted.
void BtCancelFinancClick(AbaFinanciamento &t);

// FCarregaFinanciamentoOrcamento: the quote's financing (TipoVenda "99") taken over, its plan's
// payments and the quote's monthly value and retention with it. Not loaded without a row; refused
// when the row's company or plan is gone or the plan has no payments.
struct CargaFinanciamento : shell::Recusa
{
    bool carregado = false;
};
CargaFinanciamento FCarregaFinanciamentoOrcamento(db::Conexao &conexao, const shell::Sessao &sessao,
                                                  EstadoEncerramento &e, const QString &codEmpresa,
                                                  const QString &codOrc, const Decimal &totalOrcamento);

// FValorFinanciamentoLiquido on the plan's rates; `spread`: PARAFAT.CONTACXASPREAD is set.
Decimal FValorFinanciamentoLiquido(const DadosFinanciamento &f, const PlanoFinanciamento &plano,
                                   int numPrestacoes, const Decimal &mensalidadeCalculada, bool spread,
                                   bool soEntrada);
// The same reading the plan and the setting; 0 without an accepted financing.
Decimal FValorFinanciamentoLiquido(db::Conexao &conexao, const EstadoEncerramento &e, bool soEntrada);

// FAbreFinanciamento: the FINANCIAMENTO row of a sale ("55") or a quote ("99"), none when absent.
db::Resultado FAbreFinanciamento(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoVenda,
                                 const QString &codVenda);

inline const QString kPerguntaSubstituiFinanciamento = QStringLiteral(
    "Atenção!\rJá existe um financiamento para este documento.\rDeseja substituir o existente?");
inline const QString kFinanciamentoNaoGerado =
    QStringLiteral("O sistema não irá gerar os dados do financiamento!");

// PGravaFinanciamento inside the closing's transaction. A financing already written for the order
// is replaced only on the clerk's Yes to kPerguntaSubstituiFinanciamento (asked through the closing's
// answers); declining throws: the closing stops rather than go on without its financing.
void PGravaFinanciamento(const ContextoPassoEncerramento &k);
void registraFinanciamento(ServicoEncerramento &servico);

} // namespace pdv
