// The sales charts' arithmetic without a database: intervals, the interval field, series and pages.
#include "station/GraficosVenda.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace posto;

namespace {

const QDate k10(2012, 3, 10);
const QDate k11(2012, 3, 11);

ItemGrafico item(const char *chave, const char *prod, const QDate &data, const char *hora,
                 const char *qtd = "10")
{
    ItemGrafico i;
    i.codChave = QString::fromLatin1(chave);
    i.chave = i.codChave + QStringLiteral(" - NOME ") + i.codChave;
    i.codProd = QString::fromLatin1(prod);
    i.produto = i.codProd + QStringLiteral(" - GASOLINA");
    i.data = data;
    i.horaMov = QString::fromLatin1(hora);
    i.quantidade = D(qtd);
    return i;
}

// A line as "key|fuel|date|start|quantity|count|last".
QString resumo(const LinhaGrafico &l)
{
    return QStringList{l.chave.left(4), l.produto.left(6),    l.data.toString(QStringLiteral("dd")),
                       l.inicio,        l.quantidade.texto(), QString::number(l.vendas),
                       l.ultimaHora}
        .join(QLatin1Char('|'));
}

struct CasoIntervalo
{
    const char *nome;
    std::vector<ItemGrafico> itens;
    int intervalo;
    QStringList esperado;
};

} // namespace

TEST(GraficosVenda, AgregaEmIntervalos)
{
    const CasoIntervalo casos[] = {
        {"08:35 fica no intervalo de 08:10; 08:41 passa de 08:40",
         {item("0001", "000045", k10, "08:10:00", "10"), item("0001", "000045", k10, "08:35:00", "5.5"),
          item("0001", "000045", k10, "08:41:00", "2")},
         1800,
         {"0001|000045|10|08:10:00|15.5|2|08:35:00", "0001|000045|10|08:41:00|2|1|08:41:00"}},
        {"o primeiro intervalo começa no primeiro item, não à meia-noite",
         {item("0001", "000045", k10, "00:05:00"), item("0001", "000045", k10, "00:20:00"),
          item("0001", "000045", k10, "00:50:00")},
         1800,
         {"0001|000045|10|00:05:00|20|2|00:20:00", "0001|000045|10|00:50:00|10|1|00:50:00"}},
        {"um item de outra data começa outra linha, mesmo dentro do intervalo",
         {item("0001", "000045", k10, "23:40:00"), item("0001", "000045", k11, "00:05:00"),
          item("0001", "000045", k11, "23:50:00")},
         1800,
         {"0001|000045|10|23:40:00|10|1|23:40:00", "0001|000045|11|00:05:00|10|1|00:05:00",
          "0001|000045|11|23:50:00|10|1|23:50:00"}},
        {"outra chave e outro combustível começam outra linha",
         {item("0001", "000045", k10, "08:00:00"), item("0001", "000046", k10, "08:01:00"),
          item("0002", "000046", k10, "08:02:00")},
         3600,
         {"0001|000045|10|08:00:00|10|1|08:00:00", "0001|000046|10|08:01:00|10|1|08:01:00",
          "0002|000046|10|08:02:00|10|1|08:02:00"}},
        {"o limite do intervalo ainda pertence a ele",
         {item("0001", "000045", k10, "08:00:00"), item("0001", "000045", k10, "08:30:00"),
          item("0001", "000045", k10, "08:30:01")},
         1800,
         {"0001|000045|10|08:00:00|20|2|08:30:00", "0001|000045|10|08:30:01|10|1|08:30:01"}},
        {"intervalo zero junta só a mesma hora",
         {item("0001", "000045", k10, "08:00:00"), item("0001", "000045", k10, "08:00:00"),
          item("0001", "000045", k10, "08:00:01")},
         0,
         {"0001|000045|10|08:00:00|20|2|08:00:00", "0001|000045|10|08:00:01|10|1|08:00:01"}},
        {"hora ilegível conta como meia-noite",
         {item("0001", "000045", k10, "")},
         600,
         {"0001|000045|10|00:00:00|10|1|"}},
        {"sem itens, sem linhas", {}, 600, {}},
    };
    for (const CasoIntervalo &c : casos) {
        QStringList obtido;
        for (const LinhaGrafico &l : FAgregaIntervalos(c.itens, c.intervalo))
            obtido << resumo(l);
        EXPECT_EQ(obtido, c.esperado) << c.nome;
    }
}

TEST(GraficosVenda, ConfereIntervalo)
{
    struct Caso
    {
        const char *digitado, *emBranco, *texto, *mensagem;
        int segundos;
    } casos[] = {
        {"  :  ", "00:10", "00:10", "O intervalo não pode ficar em branco!", 600},
        {"", "01:00", "01:00", "O intervalo não pode ficar em branco!", 3600},
        {"00:30", "00:10", "00:30", "", 1800},
        {"1 :5 ", "00:10", "01:05", "", 3900},
        {"25:00", "00:10", "", "Intervalo iválido!", 0},
        {"00:75", "00:10", "", "Intervalo iválido!", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        const IntervaloConferido r =
            FConfereIntervalo(QString::fromLatin1(c.digitado), QString::fromLatin1(c.emBranco));
        EXPECT_EQ(r.hora, QString::fromLatin1(c.texto));
        // An impossible time goes; a blank one is shown as the default it becomes.
        teste::confereRecusa(
            r, {c.mensagem, shell::TipoMensagem::Informacao, "Informação", "Intervalo", !*c.texto});
        if (r.aceita()) {
            EXPECT_EQ(r.segundos, c.segundos);
        }
    }
}

TEST(GraficosVenda, DescricoesDosTresGraficos)
{
    EXPECT_EQ(FDescricaoGrafico(TipoGrafico::Frentista).intervaloBranco, S("00:10"));
    EXPECT_EQ(FDescricaoGrafico(TipoGrafico::Turno).intervaloBranco, S("00:10"));
    EXPECT_EQ(FDescricaoGrafico(TipoGrafico::HorarioPico).intervaloBranco, S("01:00"));
    EXPECT_EQ(FDescricaoGrafico(TipoGrafico::HorarioPico).titulosResultado.first(), S("Código"));
    EXPECT_EQ(FDescricaoGrafico(TipoGrafico::Turno).rotuloChaves, S("Turnos:"));
    EXPECT_EQ(FDescricaoGrafico(TipoGrafico::Turno).tamanhoChave, 2);
    EXPECT_EQ(FTituloGrafico(S("01/01/1950"), S("31/12/2999")),
              S("Horário de Pico - Período de 01/01/1950 a 31/12/2999"));
}

TEST(GraficosVenda, SeriesPorChaveComecamEmZero)
{
    const auto linhas = FAgregaIntervalos(
        {item("0001", "000045", k10, "08:10:00", "10"), item("0001", "000045", k10, "08:35:00", "5"),
         item("0001", "000045", k10, "08:41:00", "2"), item("0002", "000045", k11, "09:00:00", "7")},
        1800);
    const auto series = FSeriesGrafico(linhas, TipoGrafico::Frentista, false, EixoXGrafico::Horario, k11);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].titulo, S("NOME 0001"));
    ASSERT_EQ(series[0].pontos.size(), 3u);
    EXPECT_EQ(series[0].pontos[0].x, QDateTime(k10, QTime(0, 0)));
    EXPECT_EQ(series[0].pontos[0].y, 0);
    // Each point sits at its interval's last sale.
    EXPECT_EQ(series[0].pontos[1].x, QDateTime(k10, QTime(8, 35)));
    EXPECT_EQ(series[0].pontos[1].y, 15);
    EXPECT_EQ(series[0].pontos[2].x, QDateTime(k10, QTime(8, 41)));
    EXPECT_EQ(series[1].pontos[0].x, QDateTime(k11, QTime(0, 0)));

    const auto vendas = FSeriesGrafico(linhas, TipoGrafico::Frentista, true, EixoXGrafico::Horario, k11);
    EXPECT_EQ(vendas[0].pontos[1].y, 2);

    // The peak hour: one series per fuel, titled by the fuel; by date from the earliest date.
    const auto porData = FSeriesGrafico(linhas, TipoGrafico::HorarioPico, false, EixoXGrafico::Data, k11);
    ASSERT_EQ(porData.size(), 1u);
    EXPECT_EQ(porData[0].titulo, S("000045 - GASOLINA"));
    // One point a day: the day's intervals summed, after the start at zero.
    ASSERT_EQ(porData[0].pontos.size(), 3u);
    EXPECT_EQ(porData[0].pontos[0].x, QDateTime(k10, QTime(0, 0)));
    EXPECT_EQ(porData[0].pontos[0].y, 0);
    EXPECT_EQ(porData[0].pontos[1].x, QDateTime(k10, QTime(0, 0)));
    EXPECT_EQ(porData[0].pontos[1].y, 17);
    EXPECT_EQ(porData[0].pontos[2].x, QDateTime(k11, QTime(0, 0)));
    EXPECT_EQ(porData[0].pontos[2].y, 7);

    // A key's fuels in time order, not one fuel after the other.
    const auto misturado = FSeriesGrafico(
        FAgregaIntervalos({item("0001", "000045", k10, "10:00:00"), item("0001", "000046", k10, "08:00:00")},
                          600),
        TipoGrafico::Frentista, false, EixoXGrafico::Horario, k10);
    ASSERT_EQ(misturado[0].pontos.size(), 3u);
    EXPECT_EQ(misturado[0].pontos[1].x, QDateTime(k10, QTime(8, 0)));
    EXPECT_EQ(misturado[0].pontos[2].x, QDateTime(k10, QTime(10, 0)));
    // Never after the period's end.
    const auto limitado =
        FSeriesGrafico(linhas, TipoGrafico::HorarioPico, false, EixoXGrafico::Data, QDate(2012, 3, 1));
    EXPECT_EQ(limitado[0].pontos[0].x, QDateTime(QDate(2012, 3, 1), QTime(0, 0)));
}

TEST(GraficosVenda, Paginas)
{
    SerieGrafico s;
    for (int i = 0; i < 7; ++i)
        s.pontos.push_back({QDateTime(k10, QTime(8, i)), double(i)});
    SerieGrafico outra;
    outra.pontos.push_back({QDateTime(k10, QTime(8, 3)), 1}); // an X shared with the first series
    const std::vector<SerieGrafico> series{s, outra};
    struct Caso
    {
        int porPagina, pagina;
        bool escala;
        int total, min, max;
    } casos[] = {
        {3, 1, true, 3, 0, 2}, {3, 2, true, 3, 3, 5},
        {3, 3, true, 3, 6, 6}, {3, 3, false, 3, 6, 8}, // the last page keeps the width of the others
        {3, 9, true, 3, 6, 6},                         // past the end: the last page
        {0, 1, true, 7, 0, 0}, {50, 1, false, 1, 0, 6},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(FTotalPaginasGrafico(series, c.porPagina), c.total) << c.porPagina;
        const PaginaGrafico p = FPaginaGrafico(series, c.porPagina, c.pagina, c.escala);
        EXPECT_EQ(p.min, QDateTime(k10, QTime(8, c.min))) << c.porPagina << " " << c.pagina;
        EXPECT_EQ(p.max, QDateTime(k10, QTime(8, c.max))) << c.porPagina << " " << c.pagina;
    }
    EXPECT_EQ(FTotalPaginasGrafico({}, 10), 1);
}
