// Gauge tables on the database: the save replaces a table in one transaction, lookups compare
// values, and the printout lays the heights out in four blocks.
#include "BasePosto.h"
#include "ListaImpressa.h"
#include "printing/ListaCadastroTexto.h"
#include "station/MedicaoFisica.h"
#include "station/TabelaMedicao.h"
#include "tests/support/Golden.h"

using testeposto::BasePosto;

namespace {

std::vector<posto::AlturaTabela> alturas(int n, int passo = 100)
{
    std::vector<posto::AlturaTabela> r;
    for (int i = 1; i <= n; ++i)
        r.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), Decimal(i * passo) + D("0.125")});
    return r;
}

class TabelaMedicaoTest : public BasePosto
{
protected:
    const posto::DimensoesTabela dim{Decimal(15000), D("2.5"), D("6.12")};

    QString grava(const std::vector<posto::AlturaTabela> &a, const posto::DimensoesTabela &d)
    {
        try {
            posto::PGravaTabelaMedicao(*cx, d, a);
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    QStringList guardadas()
    {
        QStringList r;
        for (const db::Linha &l :
             cx->consultar(QStringLiteral("SELECT CAPACIDADE, DIAMETRO, COMPRIMENTO, ALTURA, LITRAGEM FROM "
                                          "TABELAMEDICAO ORDER BY 1, 2, 3, 4")))
            r << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(l.decimal(u"CAPACIDADE").texto(), l.decimal(u"DIAMETRO").texto(3),
                          l.decimal(u"COMPRIMENTO").texto(3), l.texto(u"ALTURA"),
                          l.decimal(u"LITRAGEM").texto(3));
        return r;
    }
};

} // namespace

TEST_F(TabelaMedicaoTest, GravaSubstituiATabelaInteira)
{
    ASSERT_EQ(grava(alturas(3), dim), QString());
    EXPECT_EQ(guardadas(), (QStringList{"15000 2.500 6.120 001 100.125", "15000 2.500 6.120 002 200.125",
                                        "15000 2.500 6.120 003 300.125"}));
    EXPECT_TRUE(posto::FExisteTabelaMedicao(*cx, {D("15000.0000"), D("2.500"), D("6.1200")}));
    EXPECT_FALSE(posto::FExisteTabelaMedicao(*cx, {Decimal(15000), D("2.5"), D("6.121")}));

    // Another table of the same capacity stays apart; the change rewrites only its own rows.
    const posto::DimensoesTabela outra{Decimal(15000), D("3"), D("6.12")};
    ASSERT_EQ(grava(alturas(1), outra), QString());
    ASSERT_EQ(grava(alturas(2, 10), dim), QString());
    EXPECT_EQ(guardadas(), (QStringList{"15000 2.500 6.120 001 10.125", "15000 2.500 6.120 002 20.125",
                                        "15000 3.000 6.120 001 100.125"}));
    const auto lista = posto::FListaTabelasMedicao(*cx);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_TRUE(lista[0] == dim);
    EXPECT_TRUE(lista[1] == outra);

    posto::PExcluiTabelaMedicao(*cx, dim);
    EXPECT_EQ(guardadas(), QStringList{"15000 3.000 6.120 001 100.125"});
    EXPECT_FALSE(cx->emTransacao());
}

TEST_F(TabelaMedicaoTest, GravacaoRecusadaOuQueFalhaGuardaATabelaAntiga)
{
    ASSERT_EQ(grava(alturas(3), dim), QString());
    const QStringList antes = guardadas();
    auto foraDeOrdem = alturas(3);
    foraDeOrdem[2].altura = QStringLiteral("005");
    auto volumeZero = alturas(3);
    volumeZero[1].litragem = Decimal();
    const struct
    {
        std::vector<posto::AlturaTabela> a;
        posto::DimensoesTabela d;
        const char *mensagem;
    } casos[] = {
        {{}, dim, "Nenhuma litragem foi digitada!"},
        {alturas(1000, 1), dim, "A tabela de medição física não pode ter mais de 999 alturas!"},
        {foraDeOrdem, dim, "As alturas da tabela têm que ser seguidas, a partir de 001!"},
        {volumeZero, dim, "O volume tem que ser maior que zero!"},
        {alturas(1), {Decimal(15000), D("0"), D("6.12")}, "O diâmetro do tanque tem que ser maior que 0 !"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(grava(c.a, c.d), S(c.mensagem));
        EXPECT_EQ(guardadas(), antes) << c.mensagem;
    }
    // A row the database refuses half-way: the deletion goes back with it.
    sql("CREATE EXCEPTION E_TESTE_TABELA 'recusada'");
    sql("CREATE TRIGGER T_TESTE_TABELA FOR TABELAMEDICAO BEFORE INSERT AS BEGIN "
        "IF (NEW.ALTURA = '002') THEN EXCEPTION E_TESTE_TABELA; END");
    EXPECT_NE(grava(alturas(4, 7), dim), QString());
    EXPECT_EQ(guardadas(), antes);
    EXPECT_FALSE(cx->emTransacao());
}

// A tank registered with 2,5 m finds the table keyed as 2,5, compared by value.
TEST_F(TabelaMedicaoTest, MedicaoAchaATabelaDoTanque)
{
    auto t = tanque("01", "01/02", "45");
    t[QStringLiteral("DIAMETRO")] = D("2.5");
    t[QStringLiteral("COMPRIMENTO")] = D("6.12");
    ASSERT_EQ(gravaTanque(t), QString());
    auto a = alturas(90);
    a[84].litragem = D("8512.345");
    ASSERT_EQ(grava(a, dim), QString());
    const auto tq = posto::FLeTanqueMedicao(*cx, QStringLiteral("01"), QStringLiteral("01/02"));
    ASSERT_TRUE(tq.has_value());
    QString altura = QStringLiteral("85");
    EXPECT_EQ(posto::FLitrosDaAltura(*cx, *tq, altura), D("8512.345"));
    EXPECT_EQ(altura, QStringLiteral("085"));
}

TEST(ImpressaoTabelaMedicao, QuatroBlocos)
{
    const struct
    {
        int n;
        int linhasDados;
        const char *arquivo;
    } casos[] = {
        {9, 10, "tabela_medicao_9.txt"}, {10, 3, "tabela_medicao_10.txt"}, {40, 11, "tabela_medicao_40.txt"}};
    for (const auto &c : casos) {
        shell::PedidoLista p;
        p.esquerda2 = QStringLiteral("POSTO CENTRAL");
        p.esquerda3 = QStringLiteral("CorvanePosto");
        posto::PMontaImpressaoTabela(p, QStringLiteral("15000"), QStringLiteral("2,5"),
                                     QStringLiteral("6,12"), alturas(c.n));
        // Three field lines, rule, two title lines, the data, rule.
        EXPECT_EQ(int(p.linhas.size()), 3 + 1 + 2 + c.linhasDados + 1) << c.n;
        comparaComDados(QString::fromLatin1(c.arquivo),
                        testeposto::FListaImpressa(p, QDateTime(QDate(2026, 12, 28), QTime(9, 30))));
    }
}
