#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The station's management reports: freight letters, supply contracts and the others of the
// management menu. Each is a filters struct and a routine that runs its bound statements and
// writes its pages.
namespace relatorios {

// The A style's opening of the page: "DATA...: ", "HORA...: ", a rule of the page's width, two
// empty lines and the period as typed.
void PAberturaEstiloA(Pagina &pagina, int largura, const QDateTime &agora, const QString &textoIni,
                      const QString &textoFim);

// "Relatório de Carta Frete": one branch's freight letters per day (the used value summed), then
// apart the letters taken in payment-form exchanges (every client of the branch).
struct FiltrosCartaFrete
{
    QString empresa;    // the login branch
    QString codCliente; // empty: every client; else as typed
    QDate dataIni, dataFim;
    QString textoIni, textoFim;
    QDateTime agora; // the opening block's date and time
};
// Always prints (an empty period gives the opening, the headings and a zero total); SemImpressora
// when the job does not open.
Desfecho PImprimeCartaFrete(db::Conexao &conexao, const FiltrosCartaFrete &f, Pagina &pagina);

// "Listagem de Contratos de Abastecimentos": the contracts dated in the period, per client its
// payment pattern, vehicles and promotional prices, optionally a page per client.
struct FiltrosContratos
{
    QDate dataIni, dataFim;
    QString textoIni, textoFim;
    QString codCliente; // empty: every client with a contract
    bool porNome = false;
    bool umPorPagina = false;
};
// The contract's payment line; empty when its type or weekday prints none. `prazo` is the term's
// description, nullopt when the term is not registered.
QString FLinhaPagamentoContrato(int tipo, bool quinzenal, const QString &diaVenc, const QString &carencia,
                                const QString &codPrazo, const std::optional<QString> &prazo, int diaSemana);
Desfecho PImprimeContratos(db::Conexao &conexao, const FiltrosContratos &f, Pagina &pagina,
                           const Andamento &andamento);

// "Relatório de Estoque por Grupo": the login branch's stock after each day's last movement of
// every product and grade that moved, per group, analytic or synthetic.
struct FiltrosEstoqueGrupo
{
    QString empresa;
    QDate dataIni, dataFim;
    QString textoIni, textoFim;
    QString codGrupo, descricaoGrupo; // empty code: every group
    bool sintetico = false;
};
// One line of the gathering: a product and grade's stock at the end of one day, or the markers
// that place the day's and the group's totals.
struct LinhaEstoqueGrupo
{
    QString codGrupo, descricao;
    QDate dia; // 31/12/2999 in a group marker
    Decimal estoque;
    QString codProd, codGrade, descProduto, descGrade;
    int ordem = 0; // 0 product, 1 day marker, 2 group marker
};
// The ledger rows (in group, day, product, grade and SEQUENCIA order) gathered; an exit (TIPOMOV
// above "50" as text) leaves ESTOQANT - QUANTIDADE, an entry ESTOQANT + QUANTIDADE, the day's last
// movement standing. nullopt when stopped.
std::optional<std::vector<LinhaEstoqueGrupo>> FReuneEstoqueGrupo(const db::Resultado &movimentos,
                                                                 const Andamento &andamento);
// `lido` is called once the ledger has been read (the form's "Filtrando Dados! Aguarde..." ends there).
Desfecho PImprimeEstoqueGrupo(db::Conexao &conexao, const FiltrosEstoqueGrupo &f, Pagina &pagina,
                              const Andamento &andamento, const std::function<void()> &lido = {});

// "Consulta de Vendas por preço praticado": one branch's order items of the fuel group, an item a
// line, under operations of the sales map, in product order.
struct FiltrosVendaPreco
{
    QString empresa;
    QDate dataIni, dataFim;
    QString codTurno;         // empty: every shift
    QString grupoCombustivel; // the session's GrupoCombustivelEcf
};
struct LinhaVendaPreco
{
    QString descricao; // code " - " description
    Decimal quantidade, preco, valor;
};
std::vector<LinhaVendaPreco> FConsultaVendaPreco(db::Conexao &conexao, const FiltrosVendaPreco &f);
struct TotaisVendaPreco
{
    Decimal quantidade, valor;
};
TotaisVendaPreco FTotaisVendaPreco(const std::vector<LinhaVendaPreco> &linhas);
// The grid's three figures as shown.
QStringList FCelulasVendaPreco(const LinhaVendaPreco &l);
// The printout from the rows the consult kept (not from the grid's texts): the branch, the period
// and the shift as the form shows them (an empty shift prints no shift line).
struct TitulosVendaPreco
{
    QString empresa, textoIni, textoFim, turno;
};
Desfecho PImprimeVendaPreco(const std::vector<LinhaVendaPreco> &linhas, const TotaisVendaPreco &totais,
                            const TitulosVendaPreco &t, Pagina &pagina);

} // namespace relatorios
