#pragma once

// The counter's day totals ("Lista Totais do PDV"): every closed counter order of a period with its
// payments, the period's totals and, on request, the sections below. One printout is one
// ContextoTotaisDia (the filters, the parameters read once, the order types, the totals the main
// listing leaves for the later sections, the run flag) and one RelatorioTotaisDia, which writes it
// through a started TPrintFast; the form only collects the filters, asks the destination and shows
// the progress.
//
// The sections are free functions over (connection, session, context, engine), each in its header,
// called by RelatorioTotaisDia::PImprimeTotais in this order after the main listing's totals:
//   PImprimeVendasECF          VendasEcfTotaisDia.h      with vendasEcf
//   PImprimeConvenios          ResumosTotaisDia.h        always
//   PImprimePrazos             ResumosTotaisDia.h        always
//   PImprimeLiquidacoes        LiquidacoesTotaisDia.h    with liquidados
//   PImprimeCheques            ResumosTotaisDia.h        with cheques
//   PImprimeFechamentoCaixa    FechamentoCaixaTotaisDia.h with caixaDia
//   PImprimeAutorizacoesDesconto ResumosTotaisDia.h      with autorizaDesc
//   PImprimeTotaisUsuario      ResumosTotaisDia.h        with impTotalPorUsuario
// The order-number sequence check runs inside the main listing (SequenciaTotaisDia.h).
//
// A section's statement is built from TrechoSql pieces: the date basis (FCondicaoBaseDatas), the
// order types (FListaTiposPedido), the seller and user (PFiltraVendedorUsuario), the settlements'
// branch and optional conditions (FCondicaoEmpresaLiquidacao, FCondicoesLiquidacao); every value
// is a bound parameter, run with pdv::rodaSql. A loop over rows calls PVerificaInterrupcao before
// each row: when Esc cleared the run flag it prints the interruption line, ends the job and throws
// InterrupcaoTotaisDia, which RelatorioTotaisDia catches. Money is Decimal. A page's column header is
// given to the engine as "text,column" items joined by ";" (a header at column 0 ends in ",0").

#include "pdv/SqlPdv.h"
#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace pdv {

inline const QString kRelatorioTotaisDia = QStringLiteral("FPDVToDia");
inline const QString kMsgRelatorioInterrompido =
    QStringLiteral("********* RELATÓRIO INTERROMPIDO PELO USUÁRIO *********");

// The form's filters and options, as the clerk left them (dates already completed: blank start
// "01/01/1950", blank end "01/01/2999").
struct FiltrosTotaisDia
{
    QString dataIni, dataFim; // "dd/MM/yyyy"
    QString codVendedor;      // 4 digits; empty: every seller
    QString usuario;          // as typed; empty (trimmed): every user
    bool salvarFiltros = false;
    bool autorizaDesc = false;
    bool autorizaPedido = false; // kept with the options only
    bool liquidados = false;
    bool cheques = false;
    bool checaAusentes = false;
    bool caixaDia = false;
    bool impDevVenda = false;
    bool filtraDtFatur = false;
    bool impTotalPorUsuario = false;
    bool impCreditos = false;
    bool desconsideraLiqCartao = false;
    bool vendasEcf = false;
    bool impBancos = false;
    bool impPdvExcluidos = false; // rdPDVExcluidos "Sim" (shown only with PARAMECF.IMPORTAPEDIDO "S")
    QStringList formasPgto;       // the checked payment forms' two-letter codes ("VC" the grouped ones)

    QDate ini() const { return QDate::fromString(dataIni, QStringLiteral("dd/MM/yyyy")); }
    QDate fim() const { return QDate::fromString(dataFim, QStringLiteral("dd/MM/yyyy")); }
};

// The parameters read once when the form opens.
struct ParametrosTotaisDia
{
    bool naoInsereFrete = false;      // PARAFAT.NAOINSEREFRETE "S"
    bool numerarPdvAuto = false;      // PARAFAT.NUMERARPDVAUTO "S"
    bool usarGenPdv = false;          // PARACAD.USARGENPDV "S"
    QString codOperProntaEntrega;     // PARATLM.CODOPERPRONTAENTRE, trimmed
    bool usaFiliaisLiqCheque = false; // PARAREC.USAFILIAISLIQCHEQUE "S"
    bool importaPedidoEcf = false;    // PARAMECF.IMPORTAPEDIDO "S"
    bool temPlanosFinanc = false;     // PLANOSFINANC has a row (ImpCreditos shown)
};
ParametrosTotaisDia FCarregaParametrosTotaisDia(db::Conexao &conexao);

// The totals of the main listing, reset at its start; the later sections read them.
struct TotaisListagem
{
    Decimal total, cheque, preDatado, convenio, dinheiro, receber, troco, acrescimo;
    Decimal coluna105, coluna116; // credit used / generated, or financed / financing receivable
    Decimal descontoTroca, depositos, liquidacoesDia, frete;
    Decimal devolucoes;    // of counter orders and, with vendasEcf, of coupons (0 without impDevVenda)
    Decimal prontaEntrega; // 0 without PARATLM.CODOPERPRONTAENTRE
    int pedidos = 0;
};

// The order-number range of the sequence check: the last number before the period and the next
// one after it, -1 when unknown.
struct FaixaPedidos
{
    qint64 anterior = -1;
    qint64 proximo = -1;
};

// What the form offers a printout while it runs (each may be left unset: headless).
struct AcompanhamentoTotaisDia
{
    // A progress bar shown with its label ("Pdv´s", "Liquidações:", "ECF''s") and maximum.
    std::function<void(const QString &rotulo, int maximo)> iniciaProgresso;
    std::function<void(int posicao)> avancaProgresso;
    // Lets the event loop run (so that Esc can clear the run flag).
    std::function<void()> processaEventos;
};

// The shared state of one printout.
struct ContextoTotaisDia
{
    FiltrosTotaisDia filtros;
    ParametrosTotaisDia parametros;
    // "55", or "55" and "56" with vendasEcf.
    QStringList tiposPedido;
    // The payment forms the settlement sections and the cash closing restrict to: the checked
    // ones with liquidados, none otherwise.
    QStringList selecaoFormas;
    TotaisListagem totais;
    FaixaPedidos faixa;
    // 1 while printing; Esc clears it to stop.
    bool executando = false;
    AcompanhamentoTotaisDia acompanhamento;

    // The credit columns (ImpCreditos checked or hidden) instead of the financing ones.
    bool colunasCredito() const { return filtros.impCreditos || !parametros.temPlanosFinanc; }
};

// Whether CADUSUA has the user exactly as typed.
bool FUsuarioCadastrado(db::Conexao &conexao, const QString &usuario);

// The context's derived lists from its filters: order types and the payment-form selection.
void PPreparaContexto(ContextoTotaisDia &contexto);

// A piece of a statement with its bound parameters.
struct TrechoSql
{
    QString sql;
    ParametrosSql parametros;

    TrechoSql &operator+=(const TrechoSql &outro);
    TrechoSql &operator+=(const QString &texto);
};

// "<coluna> IN (:<prefixo>0, :<prefixo>1, ...)" with each value bound; an empty list gives a
// condition no row meets.
TrechoSql FListaTiposPedido(const QString &coluna, const QStringList &valores,
                            const QString &prefixo = QStringLiteral("PTIPO"));

// The order-based date basis: by closing date " WHERE (ENCEFAT.DT_MOVIMENTO BETWEEN :PARDATAINI AND
// :PARDATAFIM)", or with filtraDtFatur by invoicing date (PEDIDOC.DATAFATURA not null and in the
// period, and unless `comAgrupados` the orders merged into another left out), with the order type
// among `tipos` and the current branch, both on the basis' table. It starts with " WHERE ".
TrechoSql FCondicaoBaseDatas(const ContextoTotaisDia &contexto, const shell::Sessao &sessao,
                             const QStringList &tipos, bool comAgrupados = false);
// The basis' table: "ENCEFAT" by closing date, "PEDIDOC" by invoicing date.
QString FTabelaBase(const ContextoTotaisDia &contexto);
// " FROM ENCEFAT INNER JOIN PEDIDOC ... INNER JOIN CDOPERC ..." or, by invoicing date, from PEDIDOC
// joined to ENCEFAT and CDOPERC: the joins the order-based sections share.
QString FDeOndeBase(const ContextoTotaisDia &contexto);

// The seller and user conditions: "  And (PEDIDOC.CODVENDEDOR = :PCODVENDEDOR)" and
// "  And (PedidoC.Usuario = :PUsuario)" when typed (the seller is the order's).
void PFiltraVendedorUsuario(const ContextoTotaisDia &contexto, TrechoSql &sql);

// The settlements' branch: MV.CodEmpresa, or with PARAREC.USAFILIAISLIQCHEQUE "S" the branch where
// the settlement was taken when filled. Ends with " And ".
TrechoSql FCondicaoEmpresaLiquidacao(const ContextoTotaisDia &contexto, const shell::Sessao &sessao);
// The settlements' optional conditions: the selected payment forms (bound list), the typed user
// (bound), and with desconsideraLiqCartao the card administrators' clients left out.
TrechoSql FCondicoesLiquidacao(const ContextoTotaisDia &contexto);

// Thrown when a printout is stopped, after the interruption line and the job's end.
struct InterrupcaoTotaisDia
{
};
// Lets events run; when the run flag is off, writes the interruption line, ends the page and the
// job and throws InterrupcaoTotaisDia.
void PVerificaInterrupcao(ContextoTotaisDia &contexto, impressao::TPrintFast &pf);

// Writes `valor` with `mascara` right-aligned to the mask's length at `coluna`.
void PEscreveValor(impressao::TPrintFast &pf, const QString &mascara, const Decimal &valor, int coluna,
                   bool fimLinha);
// `valor` with `mascara`, right-aligned to the mask's length.
QString FValorMascara(const QString &mascara, const Decimal &valor);

// The returns (type "51" orders whose operation is a sale return of `tipoDevolvido`), by order date:
// CODPEDIDO, NOME, TOTALPEDIDO.
db::Resultado FAbreDevolucoes(db::Conexao &conexao, const shell::Sessao &sessao,
                              const ContextoTotaisDia &contexto, const QString &tipoDevolvido);

// The report: the range, the main query, the header and the listing with its sections.
class RelatorioTotaisDia
{
public:
    RelatorioTotaisDia(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto);

    // The order-number range of the sequence check, into contexto.faixa.
    void PCalculaFaixa();
    // The closed counter orders of the period with what each row prints.
    db::Resultado FConsultaPrincipal();
    // The page header, width and column header, before the job starts.
    void PPreparaCabecalho(impressao::TPrintFast &pf);
    // The listing and its sections on a started job, which it ends; false when interrupted.
    bool PImprimeTotais(impressao::TPrintFast &pf, const db::Resultado &linhas);

private:
    void PImprimeLinhas(impressao::TPrintFast &pf, const db::Resultado &linhas);
    void PImprimeResumoTotais(impressao::TPrintFast &pf);
    void PImprimeSecoes(impressao::TPrintFast &pf);
    Decimal FTotalProntaEntrega();

    db::Conexao &m_conexao;
    const shell::Sessao &m_sessao;
    ContextoTotaisDia &m_contexto;
};

} // namespace pdv
