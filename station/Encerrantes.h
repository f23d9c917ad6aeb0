#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "station/ParametrosSql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <functional>
#include <map>
#include <vector>

// The shift closing by pump totalisers, without widgets: the start of a closing and its checks,
// the nozzle rows, the products and results, the attendants' money, the editing rights, the
// latest-closing rule and the one save and one deletion (each one transaction). The form
// posto::TFEncerrantes only binds these.
namespace posto {

// The station parameters the closing reads (PARAPOSTO, and PARAMECF/CDOPERC of the branch).
struct ParametrosEncerrante
{
    bool encFinalMenor = false;        // ENCFINALMENOR "S": a final under the coupons' final is kept
    bool usuaAdminEnc = false;         // USUAADMINENC "S": other users edit only the released items
    QString listaEncerrante;           // "&" + item + "#" released to other users
    bool lerVendasEnc = false;         // LERVENDASENC "S": the counter orders of the shift count
    bool permiteDifEnc = false;        // PERMITEDIFENC filled: a till that differs may be saved
    bool geraPedDifEnc = false;        // GERAPEDDIFENC "S": litres over the coupons become an order
    bool suprimentos = false;          // SUPENCERRANTE "S" or "I"
    bool sangrias = false;             // SANENCERRANTE "S"
    std::map<QString, QString> contas; // CTACXENC* and CTACXSER* by column, trimmed
    bool atualEst = false;             // the fiscal-printer operation already moves stock
    QString cdOperEcf;
    QString grupoCombustivel;
    // The time a new closing and its difference order are stamped with.
    std::function<QTime()> relogio = [] { return QTime::currentTime(); };
};
ParametrosEncerrante FCarregaParametrosEncerrante(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &grupoCombustivel);

// The warning about blank cash accounts; empty when the eighteen it checks are filled.
QString FMensagemContasEncerrante(const ParametrosEncerrante &p);
inline const QString kMsgSemContasEncerrante =
    QStringLiteral("Atenção!\rNenhuma conta caixa do encerramento foi informada: o sistema não irá gerar "
                   "conta caixa para os encerrantes e serviços.\rInforme-as em Cadastros -> Parâmetros -> "
                   "Vorev, página Encerrantes, \"Contas Caixas para\".");

// One nozzle of the closing; the hidden cells of the grid are named fields.
struct LinhaBico
{
    QString codBico;
    QString produto; // product description + " - " + tank description
    QString codProd;
    QString codGrade;
    QString unidadeSaida;
    Decimal inicial, final, afericao, saida;
    Decimal precoPista;     // BOMBAS.PRECOPISTA
    Decimal precoBomba;     // the coupons' unit price (litre-weighted)
    Decimal precoCusto;     // 0
    Decimal finalCarregado; // the final as loaded
    Decimal totalItem;      // coupons' value, each item cut to cents
    Decimal vlrDesc;        // coupons' discount
    Decimal precoVenda;     // BOMBAS.PRECOVENDA
    Decimal litrosCupom;    // coupons' litres
    Decimal finalFixo;      // the final the coupons imply
    Decimal virada;         // rollover applied, 0 when none
    Decimal viraBomba;      // BOMBAS.VIRABOMBA: the reading the totaliser rolls over at, 0 none
    Decimal totalBomba;     // coupons' pump value
    Decimal saidaEcf;       // coupons' value (FECHAMI.SAIDAECF)
    Decimal somada;         // calibration already in the final
    // The litres dispensed beyond the coupons, calibration left out: what the difference order
    // takes, as the stock exit does.
    Decimal diferenca() const { return saida - litrosCupom; }
};

// Saída = Final + Virada - Inicial - Aferição.
void PRecalculaSaida(LinhaBico &b);
// Empty when the nozzle's final, its litres and their value at the pump price fit where they are
// written (the closing's rows and the difference order's line); else the shared rule's refusal.
QString FRecusaLeituraForaDoCampo(const LinhaBico &b);

// Puts `leitura` (the initial plus what went through the totaliser) into the final: past
// VIRABOMBA the totaliser rolled over.
void PPoeLeituraBico(LinhaBico &b, const Decimal &leitura);

// Columns of the nozzle grid that can be typed.
inline constexpr int kColunaFinal = 3;
inline constexpr int kColunaAfericao = 4;

// Enter in a reading cell: `texto` is what was typed. Refused in the "Informação" box at the nozzle
// grid ("GridBombas"); the row is then back to a consistent state (the coupons' final, or
// calibration 0; a negative calibration leaves it as it was). A final under the initial on a
// nozzle with VIRABOMBA may be a rollover the coupons did not show: asked first (`perguntaVirada`,
// the question as the text, the row untouched), then taken as a rollover when confirmed and as a
// plain lower final when denied.
enum class RespostaVirada
{
    Pergunta,
    Confirmada,
    Negada
};
struct LeituraBico : shell::Recusa
{
    bool perguntaVirada = false;
};
LeituraBico FFormataGridBombas(LinhaBico &b, int coluna, const QString &texto, const ParametrosEncerrante &p,
                               RespostaVirada virada = RespostaVirada::Pergunta);

// One product and grade of the closing.
struct LinhaProduto
{
    QString codProd, codGrade, descricao;
    Decimal quantidade, vlrUnit, vlrDesc;
    Decimal totalItem;  // by the coupons or orders
    Decimal totalBomba; // by the pumps
    QString flag;       // "*" fuel, else the product type
    Decimal precoCusto;
};

// The money of one attendant. The fields in the order of `camposFrentista()`.
enum class CampoFrentista
{
    Dinheiro,
    Convenio,
    Cheque,
    PreDatado,
    Prazo,
    Tickets,
    Cartao,
    CartaFrete,
    CTF,
    ChequeTroco,
    Credito,
    ConsumoProprio,
    Desconto,
    Sangria,
    Suprimento,
    Vales,
    DespDinheiro,
    DespChequeTroco,
    TrocaCheque,
    TrocaPreDatado,
    TrocaCartaFrete,
    TrocaCartao,
    TrocaDinheiro,
    TrocaChequeTroco,
    RecCheque,
    RecPreDatado,
    RecCartaFrete,
    RecCartao,
    RecDinheiro,
    RecDinheiroTroco,
    RecChequeTroco,
    Quantidade
};
inline constexpr int kCamposFrentista = int(CampoFrentista::Quantidade);

struct Frentista
{
    QString codVendedor;
    QString nome;
    QString controle;
    std::array<Decimal, kCamposFrentista> valores{};
    Decimal &operator[](CampoFrentista c) { return valores[std::size_t(c)]; }
    const Decimal &operator[](CampoFrentista c) const { return valores[std::size_t(c)]; }
    // "Valor Total:": the payment fields plus vouchers and expenses; the one rule FECHAMF.TOTAL
    // follows.
    Decimal total() const;
};

// The FECHAMC/FECHAMF column of a field.
QString FColunaFrentista(CampoFrentista c);

// The payment fields (the eleven items the station parameters can release) and their item.
struct ItemPagamento
{
    CampoFrentista campo;
    int item; // "&" + item + "#" in LISTAENCERRANTE
};
const std::array<ItemPagamento, 11> &itensPagamento();

// What the user may change: the final and calibration cells, the eleven payment fields and own
// consumption. `administrador` comes from the security service.
struct DireitosEncerrante
{
    bool finalBomba = false;
    bool afericao = false;
    std::map<CampoFrentista, bool> campos; // every editable field
    bool podeEditar(CampoFrentista c) const;
};
DireitosEncerrante FDireitosEncerrante(const ParametrosEncerrante &p, bool administrador,
                                       bool dadosLigados = true);

// The closing totals ("Total do Caixa").
struct TotaisEncerrante
{
    std::array<Decimal, kCamposFrentista> soma{}; // each field over the attendants
    Decimal caixa, movimento, movimentoAux, diferenca, diferencaEcfBomba;
    const Decimal &operator[](CampoFrentista c) const { return soma[std::size_t(c)]; }
};

// The service totals of a stored closing, carried over unchanged by an alteration.
inline constexpr std::array<const char *, 12> kColunasServico = {
    "CHEQUESERV", "CHEQUEPRESERV", "DINHEIROSERV",     "CARTAOSERV",     "CONVENIOSERV", "TICKETSSERV",
    "PRAZOSERV",  "TOTCAIXASERV",  "TOTMOVIMENTOSERV", "CARTAFRETESERV", "CTFSERV",      "CHEQUETROCOSERV"};

// One closing as the form shows it.
struct Encerramento
{
    QString codEmpresa;
    QString codTurno;
    QString descricaoTurno;
    QDate dtAbertura;
    QDate dtEncerra;
    QString hrEncerra; // "hh:mm:ss"
    QString numOrd;    // empty until first saved
    QString tipoPedido, codPedido;
    QStringList controles;
    std::vector<LinhaBico> bicos;
    std::vector<LinhaProduto> produtos;
    std::vector<Frentista> frentistas;
    TotaisEncerrante totais;
    bool gravado() const { return !numOrd.isEmpty(); }
};

// A start or a load, refused in the "Informação" box (the closing is then empty).
struct InicioEncerrante : shell::Recusa
{
    Encerramento encerramento;
};

// Starts a new closing of the branch's shift opened on `dtAbertura`, closed on `dtEncerra`.
InicioEncerrante FIniciaEncerramento(db::Conexao &conexao, const QString &codEmpresa, const QString &codTurno,
                                     const QDate &dtAbertura, const QDate &dtEncerra,
                                     const ParametrosEncerrante &p);

// The stored closing of the branch, shift and date, with its control list rebuilt.
InicioEncerrante FCarregaEncerramento(db::Conexao &conexao, const QString &codEmpresa,
                                      const QString &codTurno, const QDate &dtEncerra,
                                      const ParametrosEncerrante &p);

// The branch's closings with DTENCERRA in the period, latest first: (date, time, shift).
struct ResumoEncerramento
{
    QDate dtAbertura, dtEncerra;
    QString hrEncerra, codTurno, descricao;
};
std::vector<ResumoEncerramento> FPesquisaEncerramentos(db::Conexao &conexao, const QString &codEmpresa,
                                                       const QDate &inicio, const QDate &fim);

// The closing may be altered or deleted only while no later one of its branch exists: the
// message when refused, else empty.
QString FConfereUltimoEncerramento(db::Conexao &conexao, const Encerramento &e);
extern const char *const kMsgEncerrantePosterior;

// The product grid from the nozzles (and, with LERVENDASENC, the shift's counter orders), then
// the results.
void PMontaGridProdutos(db::Conexao &conexao, Encerramento &e, const ParametrosEncerrante &p);
// The totals over the attendants and the results against the product grid.
void PCalculaResultados(Encerramento &e);

// The attendants' money of the shift openings (seller, name, control), in that order.
struct AberturaFrentista
{
    QString codVendedor, nome, controle;
};
std::vector<Frentista> FMostraFrentistas(db::Conexao &conexao, const QString &codEmpresa,
                                         const std::vector<AberturaFrentista> &aberturas,
                                         const ParametrosEncerrante &p);

// A typed amount of an attendant: refused (false) when the rights do not allow the field or
// there is no such attendant; the totals follow.
bool FAlteraFrentista(Encerramento &e, int indice, CampoFrentista campo, const Decimal &valor,
                      const DireitosEncerrante &d);

// "O caixa do fechamento não confere com o total do movimento!" when the till differs and the
// parameters do not allow it; empty otherwise.
QString FConfereCaixa(const Encerramento &e, const ParametrosEncerrante &p);

// True when some nozzle's typed final is over its coupons' final.
bool FExisteDifEnc(const Encerramento &e);

// Saves the closing in one transaction (inclusion when it has no number yet, else alteration):
// FECHAMC, the openings closed, the difference order, the cash book, FECHAMI/P/F, the stock exits
// and the nozzle readings. Any failure rolls everything back and throws ErroNegocio
// "Erro na Gravação!!!\rMotivo: " + the reason; `e` then keeps what was typed. On success `e`
// holds the number, time and order code stored.
void PGravaEncerrante(db::Conexao &conexao, shell::Sessao sessao, Encerramento &e,
                      const ParametrosEncerrante &p);

// Deletes the closing and everything its save wrote, reopening the openings and putting the
// readings back, in one transaction; ErroNegocio "Erro na Exclusão!!!\rMotivo: " + the reason.
void PExcluiEncerrante(db::Conexao &conexao, shell::Sessao sessao, const Encerramento &e,
                       const ParametrosEncerrante &p);

// A shift's own coupons, the condition on ENCERRA: of the branch (:PE), its control one of
// `controles` and not carried over, or its earlier control one of `anteriores` (markers such as
// ":C0"), not cancelled. Each alternative reaches ENCERRA by a control index.
QString FCuponsTurno(const QStringList &controles, const QStringList &anteriores);

// The fuel items of a shift's coupons (`FCuponsTurno`) with their VENDPDV items and PRODUTO. The
// outer joins keep the coupons first, never a read of every item or product recorded; the last
// test keeps only coupons with an item of a registered product.
QString FItensCuponsTurno(const QStringList &controles, const QStringList &anteriores);

// A marker per value, each bound in `p` as prefix + index; "''" when there is none.
QStringList FMarcadores(const QStringList &valores, const QString &prefixo, ParametrosSql &p);

// The nozzle sums of a shift's coupons (every price together), by CODBICO, with :PE and, when
// `porGrupo`, :PG already in `p`; the controls' parameters are added to it.
QString FSqlVendasPorBico(const QStringList &controles, bool porGrupo, ParametrosSql &p);

} // namespace posto
