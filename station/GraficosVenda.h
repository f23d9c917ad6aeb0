#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "station/ParametrosSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The fuel sales charts without widgets: the coupon items of a period read, added up per key
// (attendant, fuel or shift), fuel and time interval, the series the chart draws, its pages and
// the printed result. The three forms differ only by their description.
namespace posto {

// Only fuels are charted, whatever the fiscal-printer side calls its fuel group.
inline constexpr const char *kGrupoCombustivelGraficos = "001";
inline constexpr int kLarguraGraficos = 159;

enum class TipoGrafico
{
    Frentista,   // one line per attendant
    HorarioPico, // one line per fuel
    Turno        // one line per shift
};

enum class EixoXGrafico
{
    Horario,
    Data
};

// What differs between the three chart forms.
struct DescricaoGrafico
{
    TipoGrafico tipo = TipoGrafico::Frentista;
    QString nomeForm;        // objectName: the access level and the print settings
    QString legenda;         // window caption
    QString rotuloChaves;    // "Frentistas:" / "Turnos:"; empty: no key list
    QString todasChaves;     // "Todos frentistas" / "Todos turnos"
    int tamanhoChave = 0;    // characters of a list entry that make the code
    QString intervaloBranco; // what a blank interval becomes
    QStringList opcoesY;     // quantity first, then the number of items
    bool temEixoX = false;   // "Totalizar por Horário" / "Totalizar por Data"
    QStringList titulosResultado;
    bool legendaEsquerda = false;
    int pontosPorPagina = 50;
    int pontosMinimo = 1;
    bool escalaUltimaPagina = true;
    bool gruposNaImpressao = true; // "VENDEDOR...: " groups; else column titles in the header
};
const DescricaoGrafico &FDescricaoGrafico(TipoGrafico tipo);

struct FiltroGrafico
{
    QString codEmpresa;
    QDate dataIni, dataFim;
    QStringList chaves;   // attendant or shift codes; empty: all
    QStringList produtos; // fuel codes; empty: all fuels
};

// One coupon item as read, in the order the aggregation needs.
struct ItemGrafico
{
    QString codChave, chave;  // the key's code and its text ("0001 - ANA")
    QString codProd, produto; // "000045 - GASOLINA"
    QDate data;
    QString horaMov; // "hh:mm:ss" as the front end wrote it
    Decimal quantidade;
};

// The valid coupon items of the branch in the period (cancelled coupons and items left out), fuels
// only, ordered by key, fuel, date and time. Every value is bound.
std::vector<ItemGrafico> FItensGrafico(db::Conexao &conexao, TipoGrafico tipo, const FiltroGrafico &filtro);
// Its statement, the parameters added to `p`.
QString FSqlItensGrafico(TipoGrafico tipo, const FiltroGrafico &filtro, ParametrosSql &p);

// One line of the result table.
struct LinhaGrafico
{
    QString chave, produto; // columns 0 and 1
    QDate data;             // date of the line's items
    QString inicio;         // interval start "hh:mm:ss"
    Decimal quantidade;
    int vendas = 0;
    QString ultimaHora; // time of the last item added
};

// A new line for each key, fuel and date; within them an interval starts at its first item's time
// and holds the items up to that time plus `intervalo` (seconds).
std::vector<LinhaGrafico> FAgregaIntervalos(const std::vector<ItemGrafico> &itens, int intervalo);

// The interval field's check, refused in the "Informação" box at the field ("Intervalo"): blank
// becomes `emBranco` (refused with its message), an impossible time is cleared (refused), a good one
// is rewritten "hh:mm". `hora` is what the field shows.
struct IntervaloConferido : shell::Recusa
{
    QString hora;
    int segundos = 0;
};
IntervaloConferido FConfereIntervalo(const QString &digitado, const QString &emBranco);

// A code typed in the fuel list (row `linha` of `codigos`, the list's codes): looked up among the
// active products by the search keys; unknown, repeated and non-fuel codes refused in the "Atenção"
// warning box.
struct CombustivelDigitado : shell::Recusa
{
    QString codigo, descricao;
};
CombustivelDigitado FCombustivelDigitado(db::Conexao &conexao, const QString &digitado,
                                         const QStringList &codigos, int linha);

QString FTituloGrafico(const QString &dataIni, const QString &dataFim);

struct PontoGrafico
{
    QDateTime x;
    double y = 0;
};
struct SerieGrafico
{
    QString titulo;
    std::vector<PontoGrafico> pontos;
};
// One series per key (per fuel for the peak hour), starting at zero: by time, the lines' dates and
// last sale times (from 00:00 of the first line's date); by date, the lines' dates (from the
// earliest one, never after `dataFim`, one point a day). The points of a series are in X order.
std::vector<SerieGrafico> FSeriesGrafico(const std::vector<LinhaGrafico> &linhas, TipoGrafico tipo,
                                         bool porVendas, EixoXGrafico eixo, const QDate &dataFim);

// The chart's pages: every distinct X of the series in order, `porPagina` of them a page.
struct PaginaGrafico
{
    QDateTime min, max;
};
int FTotalPaginasGrafico(const std::vector<SerieGrafico> &series, int porPagina);
// Page 1..total; without rescaling the last page keeps the width of the first.
PaginaGrafico FPaginaGrafico(const std::vector<SerieGrafico> &series, int porPagina, int pagina,
                             bool escalaUltima);

// The printed result: header of the chart's title, then the lines grouped as the chart's kind asks.
void PPreparaImpressaoGrafico(impressao::TPrintFast &pf, TipoGrafico tipo, const QString &titulo,
                              const QString &nomeFilial, const QString &tituloSistema);
void PEscreveResultadoGrafico(impressao::TPrintFast &pf, TipoGrafico tipo, EixoXGrafico eixo,
                              const std::vector<LinhaGrafico> &linhas);

} // namespace posto
