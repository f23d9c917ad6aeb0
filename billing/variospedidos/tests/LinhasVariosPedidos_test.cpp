// The item lines of an invoice of several orders: the price arithmetic, the merging of the orders'
// items, the free "P" code and the wrapping of serial and exchange texts to the printed form.
#include "billing/variospedidos/LinhasVariosPedidos.h"
#include "tests/support/Valores.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace faturamento;

TEST(LinhasVariosPedidos, PercentualDeAjusteDoPedido)
{
    struct Caso
    {
        const char *total, *descPerc, *descVlr, *troca, *acrescimo, *esperado;
    } casos[] = {
        {"100", "0", "0", "0", "0", "0"},
        {"100", "10", "0", "0", "0", "-10"},
        // 10 of value over 100 and the exchange discount with it: 10% + 15%.
        {"100", "10", "10", "5", "0", "-25"},
        // An exchange discount alone gives none.
        {"100", "0", "0", "5", "0", "0"},
        // 10 of surcharge over the 100 the items are worth.
        {"110", "0", "0", "0", "10", "10"},
        {"110", "0", "11", "0", "10", "-1"},
        // An order worth only its surcharge: no base to spread it over.
        {"10", "5", "0", "0", "10", "0"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FPercentualAjuste({D(c.total), D(c.descPerc), D(c.descVlr), D(c.troca), D(c.acrescimo)}),
                  D(c.esperado))
            << c.total << " " << c.descPerc << " " << c.descVlr << " " << c.troca << " " << c.acrescimo;
}

TEST(LinhasVariosPedidos, PrecoEValorDoItemPeloArredondamentoDoPosto)
{
    EXPECT_EQ(FPrecoUnit(D("10"), D("1"), D("10")), D("8.1"));
    EXPECT_EQ(FPrecoUnit(D("10"), D("0"), D("0")), D("10"));
    struct Caso
    {
        const char *q, *u, *ajuste;
        int modo;
        const char *valor;
    } casos[] = {
        {"1", "10.239", "0", 2, "10.23"}, {"1", "10.239", "0", 0, "10.24"}, {"1", "10.239", "0", 1, "10.24"},
        {"3", "3.333", "0", 0, "10"},     {"2", "5", "-10", 0, "9"},        {"2", "5", "10", 2, "11"},
        {"1", "0.015", "0", 0, "0.02"},   {"1", "0.015", "0", 2, "0.01"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FValorItemLinha(D(c.q), D(c.u), D(c.ajuste), c.modo), D(c.valor))
            << c.q << " x " << c.u << " modo " << c.modo;
}

LinhaItens item(const char *cod, const char *grade, const char *q, const char *v, const char *series = "",
                const char *permutas = "")
{
    LinhaItens l;
    l.codProd = S(cod);
    l.codGrade = S(grade);
    l.quantidade = D(q);
    l.valor = D(v);
    l.series = S(series);
    l.permutas = S(permutas);
    return l;
}

TEST(LinhasVariosPedidos, MesmoProdutoEGradeDeTresPedidosFazemUmaLinha)
{
    std::vector<LinhaItens> linhas;
    PJuntaItem(linhas, item("000010", "0000", "1", "10", "A1"));
    PJuntaItem(linhas, item("000010", "0000", "2", "21", "", "TROCA X"));
    PJuntaItem(linhas, item("000010", "0001", "1", "10"));
    PJuntaItem(linhas, item("000010", "0000", "3", "29", "B1 / B2"));
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].quantidade, D("6"));
    EXPECT_EQ(linhas[0].valor, D("60"));
    EXPECT_EQ(linhas[0].precoMedio(), D("10"));
    // The serials and exchanges of every merged order reach the invoice.
    EXPECT_EQ(linhas[0].series, S("A1 / B1 / B2"));
    EXPECT_EQ(linhas[0].permutas, S("TROCA X"));
    EXPECT_EQ(FAchaGrid(linhas, S("000010"), S("0001")), 1);
    EXPECT_EQ(FAchaGrid(linhas, S("000011"), S("0000")), -1);
    EXPECT_EQ(item("1", "0000", "0", "5").precoMedio(), D("0"));
}

TEST(LinhasVariosPedidos, CodigoLivrePNaoRepeteLinhaNemItemDoPedido)
{
    std::vector<LinhaItens> linhas{item("P00001", "0000", "1", "1"), item("P00002", "0001", "1", "1")};
    // P00001 is a line; P00002 only with another grade, but it is the order's; P00003 the order's.
    EXPECT_EQ(FCodigoLivreP(linhas, {S("P00002"), S("P00003")}), S("P00004"));
    EXPECT_EQ(FCodigoLivreP({}, {}), S("P00001"));
}

int linhasDe(const QString &t)
{
    return int(t.count(QLatin1Char('\n'))) + 1;
}

TEST(LinhasVariosPedidos, SeriesQuebradasEm140ColunasCom14Brancos)
{
    EXPECT_EQ(FQuebraSeries(QString()).linhas, 0);
    const TextoQuebrado curta = FQuebraSeries(S("A1 / A2"));
    EXPECT_EQ(curta.texto, S("A1 / A2"));
    EXPECT_EQ(curta.linhas, 1);
    // Longer than a line and without commas: moved whole after a break and 14 blanks.
    const QString longa(150, QLatin1Char('9'));
    const TextoQuebrado l = FQuebraSeries(longa);
    EXPECT_EQ(l.texto, S("\n") + QString(14, QLatin1Char(' ')) + longa);
    EXPECT_EQ(l.linhas, 2);
    // Pieces cut after each comma, continued lines starting with 14 blanks, none over 140.
    QStringList pecas;
    for (int i = 0; i < 30; ++i)
        pecas << S("SERIE%1").arg(i, 4, 10, QLatin1Char('0'));
    const TextoQuebrado v = FQuebraSeries(pecas.join(QLatin1Char(',')));
    EXPECT_EQ(v.linhas, linhasDe(v.texto));
    EXPECT_GE(v.linhas, 2);
    const QStringList partes = v.texto.split(QLatin1Char('\n'));
    for (int i = 0; i < partes.size(); ++i) {
        EXPECT_LE(partes[i].size(), 140) << i;
        if (i > 0) {
            EXPECT_TRUE(partes[i].startsWith(QString(14, QLatin1Char(' ')) + S("SERIE")))
                << partes[i].toStdString();
        }
    }
    EXPECT_EQ(QString(v.texto).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
              pecas.join(QLatin1Char(',')));
}

TEST(LinhasVariosPedidos, PermutasQuebradasNosBrancosEPalavraLongaCortada)
{
    EXPECT_EQ(FQuebraPermutas(QString()).linhas, 0);
    QStringList palavras;
    for (int i = 0; i < 60; ++i)
        palavras << S("ab%1").arg(i % 10);
    const QString texto = palavras.join(QLatin1Char(' ')).left(300);
    const TextoQuebrado t = FQuebraPermutas(texto);
    const QStringList partes = t.texto.split(QLatin1Char('\n'));
    EXPECT_EQ(t.linhas, partes.size());
    EXPECT_GE(t.linhas, 2);
    for (int i = 0; i < partes.size(); ++i) {
        EXPECT_LE(partes[i].size(), 140) << i;
        if (i > 0) {
            EXPECT_TRUE(partes[i].startsWith(QString(15, QLatin1Char(' ')) + S("ab")))
                << partes[i].toStdString();
        }
    }
    // A word longer than a whole line does not stop the wrapping: it is cut.
    const QString palavra(400, QLatin1Char('X'));
    const TextoQuebrado p = FQuebraPermutas(S("CELULAR ") + palavra);
    EXPECT_EQ(QString(p.texto).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')), S("CELULAR") + palavra);
    for (const QString &linha : p.texto.split(QLatin1Char('\n')))
        EXPECT_LE(linha.size(), 140);
}

TEST(LinhasVariosPedidos, ListaDeAliquotasDeIssComparaEntradasInteiras)
{
    QString lista;
    for (const char *a : {"5", "5", "2", "5", "0.5", "2"})
        lista = FJuntaAliquotaIss(lista, D(a));
    EXPECT_EQ(lista, S("5/2/0,5/"));
    // "5" is not "15": a whole entry is compared.
    EXPECT_EQ(FJuntaAliquotaIss(S("15/"), D("5")), S("15/5/"));
    EXPECT_EQ(FJuntaAliquotaIss(S("1/2/3/4/6/"), D("7")).size(), 10);
}

TEST(LinhasVariosPedidos, TotaisDaLinhaEscrita)
{
    LinhaItens l = item("000010", "0000", "3", "10.239");
    l.aliqIpi = D("10");
    l.aliqIcm = D("18");
    l.baseIcm = D("50");
    TotaisVariosPedidos t;
    PSomaLinha(t, l, 2, 2);
    EXPECT_EQ(t.totalNf, D("11.253"));
    EXPECT_EQ(t.totalIpi, D("1.02"));
    EXPECT_EQ(t.totalIcm, D("0.92"));
    EXPECT_EQ(t.baseIcm, D("5.12"));
    EXPECT_EQ(t.totalIss, D("0"));
    EXPECT_TRUE(t.aliquotasIss.isEmpty());
    LinhaItens s = item("S00001", "0000", "1", "100");
    s.aliqIss = D("5");
    PSomaLinha(t, s, 2, 0);
    PSomaLinha(t, s, 2, 0);
    EXPECT_EQ(t.totalIss, D("10"));
    EXPECT_EQ(t.baseIss, D("200"));
    EXPECT_EQ(t.aliquotasIss, S("5/"));
}

} // namespace
