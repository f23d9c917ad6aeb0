#include "clients/ListaCreditos.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class ListaCreditosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.NomeFilialAtual = QStringLiteral("POSTO CENTRO");
        sessao.TituloSistema = QStringLiteral("CORVANE POSTO");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'CENTRO') MATCHING "
                 "(CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'BAIRRO') MATCHING "
                 "(CODEMPRESA)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'JOSE')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'MARIA')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'GASOLINA')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000020', 'OLEO')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPEDIDOTROCA) VALUES "
                 "('01', "
                 "'55', '00000100', '00000001', '00000101')",
                 "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                 "QUANTIDADE, "
                 "PRECOUNIT, TOTALRATEADO) VALUES ('01', '55', '00000100', '00000001', '000010', '0000', "
                 "2.5, 40, "
                 "100)",
                 "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                 "QUANTIDADE, "
                 "PRECOUNIT, TOTALRATEADO) VALUES ('01', '55', '00000101', '00000001', '000020', '0000', 1, "
                 "30, 30)",
             })
            cx->executar(QString::fromUtf8(sql));
        linha("01", "99", "ANT", "00000001", "C", "0", "00000000", "2026-11-01", "50", "0");
        linha("01", "55", "00000100", "00000001", "C", "0", "00000000", "2026-12-10", "100", "30");
        linha("01", "55", "00000100", "00000001", "M", "55", "00000200", "2026-12-12", "30", "0");
        linha("02", "99", "X", "00000002", "C", "0", "00000000", "2026-12-11", "20", "20");
    }

    void linha(const char *e, const char *t, const char *d, const char *c, const char *r, const char *tb,
               const char *db, const char *data, const char *v, const char *a)
    {
        cx->executar(
            QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                           "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, "
                           "VALORAPROVEITADO) VALUES (:E, :T, :D, :C, :R, :TB, :DB, :DT, :V, :A)"),
            {{QStringLiteral("E"), QString::fromUtf8(e)},
             {QStringLiteral("T"), QString::fromUtf8(t)},
             {QStringLiteral("D"), QString::fromUtf8(d)},
             {QStringLiteral("C"), QString::fromUtf8(c)},
             {QStringLiteral("R"), QString::fromUtf8(r)},
             {QStringLiteral("TB"), QString::fromUtf8(tb)},
             {QStringLiteral("DB"), QString::fromUtf8(db)},
             {QStringLiteral("DT"), QDate::fromString(QString::fromUtf8(data), Qt::ISODate)},
             {QStringLiteral("V"), D(v)},
             {QStringLiteral("A"), D(a)}});
    }

    // The pages as the preview receives them, or empty when nothing was listed.
    QStringList pagina(CriteriosListaCreditos c)
    {
        EXPECT_EQ(FValidaCriteriosLista(*cx, c), QString());
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.relogio = [] { return QDateTime(QDate(2026, 12, 28), QTime(8, 0)); };
        if (!FTemDadosListaCreditos(*cx, c))
            return {};
        PPreparaListaCreditos(pf, sessao, c);
        if (pf.FIniciaImpressao())
            PEscreveListaCreditos(*cx, pf, c);
        QStringList t = pf.textoPreview();
        pf.PFinaliza();
        while (!t.isEmpty() && t.last().trimmed().isEmpty())
            t.removeLast();
        return t;
    }

    static CriteriosListaCreditos periodo()
    {
        CriteriosListaCreditos c;
        c.dataIni = QStringLiteral("01/12/2026");
        c.dataFim = QStringLiteral("31/12/2026");
        return c;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

TEST_F(ListaCreditosTest, DetalhadaComSaldoAnterior)
{
    const QStringList t = pagina(periodo());
    ASSERT_GE(t.size(), 8);
    EXPECT_TRUE(t[0].contains(S("LISTA DE CRÉDITOS")));
    EXPECT_TRUE(t[1].contains(S("SITUAÇÃO DE CRÉDITO: Ambos")));
    EXPECT_TRUE(t[2].contains(QStringLiteral("POSTO CENTRO")));
    EXPECT_TRUE(t[3].contains(QStringLiteral("CORVANE POSTO")));
    const QStringList corpo = t.mid(t.indexOf(QRegularExpression(QStringLiteral("^-+$"))) + 1);
    const QStringList esperado = {
        QStringLiteral("CLIENTE..: 00000001  JOSE"),
        QStringLiteral("01  55    00000100        C   0   00000000        10/12/2026      100,00        0,00 "
                       "     150,00"),
        QStringLiteral("01  55    00000100        M   55  00000200        12/12/2026        0,00       30,00 "
                       "     120,00"),
        QString(),
        QStringLiteral("CLIENTE..: 00000002  MARIA"),
        QStringLiteral("02  99    X               C   0   00000000        11/12/2026       20,00        0,00 "
                       "      20,00"),
    };
    EXPECT_EQ(corpo, esperado);
}

TEST_F(ListaCreditosTest, SinteticaEItens)
{
    CriteriosListaCreditos c = periodo();
    c.sintetico = true;
    const QStringList t = pagina(c);
    const QStringList corpo = t.mid(t.indexOf(QRegularExpression(QStringLiteral("^-+$"))) + 1);
    const QStringList esperado = {
        QStringLiteral("00000001  JOSE                                 100,00        30,00       120,00"),
        QStringLiteral("00000002  MARIA                                 20,00         0,00        20,00"),
        QStringLiteral("                                           ------------------------------------"),
        QStringLiteral("          TOTAIS -->                           120,00        30,00       140,00"),
    };
    EXPECT_EQ(corpo, esperado);
    EXPECT_TRUE(t[0].contains(S("LISTA DE CRÉDITOS - SINTÉTICO")));

    // Only credits with something left, with the items of their order and of its exchange.
    c = periodo();
    c.situacao = CriteriosListaCreditos::NaoLiquidados;
    c.itens = true;
    c.codCliente = QStringLiteral("1");
    const QStringList itens = pagina(c);
    const QString tudo = itens.join(u'\n');
    EXPECT_FALSE(tudo.contains(QStringLiteral("00000200"))); // no write-off row
    EXPECT_TRUE(tudo.contains(QStringLiteral("000010 - GASOLINA")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("(*)000020 - OLEO")));
    // Units 2.5 and 1 rounded half to even: 2 + 1; the total is |30 - 100|.
    EXPECT_TRUE(tudo.contains(QRegularExpression(QStringLiteral("TOTAL +3,00 +70,00"))));
    EXPECT_FALSE(tudo.contains(QStringLiteral("MARIA")));

    // Nothing in the period.
    c = periodo();
    c.dataIni = QStringLiteral("01/01/2020");
    c.dataFim = QStringLiteral("31/01/2020");
    EXPECT_TRUE(pagina(c).isEmpty());
}

TEST_F(ListaCreditosTest, Criterios)
{
    struct Caso
    {
        const char *e1, *e2, *cliente, *mensagem;
    } casos[] = {
        {"9", "", "", "Empresa não Cadastrada !"},
        {"2", "1", "", "A 2ª empresa ou filial não pode ser inferior a primeira !"},
        {"", "", "77", "Cliente não cadastrado !"},
        {"1", "", "", ""},
    };
    for (const Caso &k : casos) {
        CriteriosListaCreditos c;
        c.empresa1 = QString::fromUtf8(k.e1);
        c.empresa2 = QString::fromUtf8(k.e2);
        c.codCliente = QString::fromUtf8(k.cliente);
        EXPECT_EQ(FValidaCriteriosLista(*cx, c), S(k.mensagem)) << k.e1 << "/" << k.e2;
    }
    CriteriosListaCreditos c;
    ASSERT_EQ(FValidaCriteriosLista(*cx, c), QString());
    EXPECT_EQ(c.dataIni, QStringLiteral("01/01/1950"));
    EXPECT_EQ(c.dataFim, QStringLiteral("01/01/2999"));
    EXPECT_EQ(c.empresa2 >= QStringLiteral("02"), true);
}

} // namespace
