// The management reports on small fixtures: each layout as a golden page and the filter cases that
// decide which rows a report reads.
#include "reports/station/RelatoriosGerencia.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QDate D(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

class GerenciaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.NomeFilialAtual = S("POSTO CENTRAL");
        sessao.TituloSistema = S("SISTEMA DO POSTO");
    }
    void executa(std::initializer_list<const char *> sqls)
    {
        for (const char *sql : sqls)
            cx->executar(S(sql));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

// clang-format off
const char *const kAbertura =
    "DATA...: 02/01/2027\n"
    "HORA...: 09:05:07\n"
    "--------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "\n"
    "\n";

const char *const kCartasCabecalho =
    "------------------------------------------------------------------------------------------------------------------\n"
    "CLIENTE                             NUM. C. FRETE    VLR C. FRETE   VLR UTILIZADO  TRANSPORTADORA                 \n"
    "==================================================================================================================\n";

const char *const kCartasTodas =
    "Movimento do dia: 15/03/2012\n"
    "JOAO DA SILVA TRANSPORTES RODOVIARI 1002                   250,00          250,00  TRANSPORTADORA BOA VIAGEM DO S\n"
    "TRANSPORTES ALFA                    1001                   100,00           60,00  RAPIDO NORTE\n"
    "                                                         SUB-TOTAL R$:     310,00\n"
    "Movimento do dia: 16/03/2012\n"
    "TRANSPORTES ALFA                    1003                    80,00           80,00  \n"
    "                                                         SUB-TOTAL R$:      80,00\n"
    "                                                      TOTAL GERAL R$:      390,00\n";

const char *const kCartasAlfa =
    "Movimento do dia: 15/03/2012\n"
    "TRANSPORTES ALFA                    1001                   100,00           60,00  RAPIDO NORTE\n"
    "                                                         SUB-TOTAL R$:      60,00\n"
    "Movimento do dia: 16/03/2012\n"
    "TRANSPORTES ALFA                    1003                    80,00           80,00  \n"
    "                                                         SUB-TOTAL R$:      80,00\n"
    "                                                      TOTAL GERAL R$:      140,00\n";

const char *const kCartasTrocas =
    "\n"
    "A(s) carta(s) frete abaixo relacionada(s) são referente a troca de pagamento(s)\n"
    "JOAO DA SILVA TRANSPORTES RODOVIARI T77                     40,00                RAPIDO NORTE\n"
    "TRANSPORTES ALFA                    T78                     15,50                \n"
    "                                        SUB-TOTAL R$:       55,50\n";
// clang-format on

class CartaFreteTest : public GerenciaTest
{
protected:
    void SetUp() override
    {
        GerenciaTest::SetUp();
        // Letters of branch 01 on two days; branch 02's and one after the period never appear. A
        // client name over 35 characters and a carrier over 30.
        executa({
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES ALFA')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'JOAO DA SILVA TRANSPORTES "
            "RODOVIARIOS DO BRASIL')",
            "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCUMENTO, CODCLIENTE, DTMOVIMENTO, VLRCARTAFRETE, "
            "VLRUTILIZADO, TRANSPORTADORA) VALUES ('01', '1001', '00000001', '2012-03-15', 100, 60, 'RAPIDO "
            "NORTE')",
            "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCUMENTO, CODCLIENTE, DTMOVIMENTO, VLRCARTAFRETE, "
            "VLRUTILIZADO, TRANSPORTADORA) VALUES ('01', '1002', '00000002', '2012-03-15', 250, 250, "
            "'TRANSPORTADORA BOA VIAGEM DO SUL LTDA')",
            "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCUMENTO, CODCLIENTE, DTMOVIMENTO, VLRCARTAFRETE, "
            "VLRUTILIZADO, TRANSPORTADORA) VALUES ('01', '1003', '00000001', '2012-03-16', 80, 80, '')",
            "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCUMENTO, CODCLIENTE, DTMOVIMENTO, VLRCARTAFRETE, "
            "VLRUTILIZADO) VALUES ('02', '2001', '00000001', '2012-03-15', 999, 999)",
            "INSERT INTO MVCARTAFRETE (CODEMPRESA, NUMDOCUMENTO, CODCLIENTE, DTMOVIMENTO, VLRCARTAFRETE, "
            "VLRUTILIZADO) VALUES ('01', '1004', '00000001', '2012-04-20', 999, 999)",
            // Exchanges: two of branch 01 (one of each client), one without a letter number and one
            // of branch 02.
            "INSERT INTO MVLANCTROCPGTO (CODEMPRESA, CONTROLE, NUMORD, CODCLIENTE, DTMOVIMENTO, "
            "NUMDOCCARTAFRETE, VALORCARTAFRETE, TRANSPORTADORA) VALUES ('01', 'C1', '1', '00000002', "
            "'2012-03-15', 'T77', 40, 'RAPIDO NORTE')",
            "INSERT INTO MVLANCTROCPGTO (CODEMPRESA, CONTROLE, NUMORD, CODCLIENTE, DTMOVIMENTO, "
            "NUMDOCCARTAFRETE, VALORCARTAFRETE) VALUES ('01', 'C2', '1', '00000001', '2012-03-16', 'T78', "
            "15.5)",
            "INSERT INTO MVLANCTROCPGTO (CODEMPRESA, CONTROLE, NUMORD, CODCLIENTE, DTMOVIMENTO, "
            "NUMDOCCARTAFRETE, VALORCARTAFRETE) VALUES ('01', 'C3', '1', '00000001', '2012-03-16', '', 99)",
            "INSERT INTO MVLANCTROCPGTO (CODEMPRESA, CONTROLE, NUMORD, CODCLIENTE, DTMOVIMENTO, "
            "NUMDOCCARTAFRETE, VALORCARTAFRETE) VALUES ('02', 'C4', '1', '00000001', '2012-03-16', 'T99', "
            "99)",
        });
    }
    FiltrosCartaFrete filtros(const char *cliente, const char *ini = "01/03/2012",
                              const char *fim = "31/03/2012")
    {
        FiltrosCartaFrete f;
        f.empresa = S("01");
        f.codCliente = S(cliente);
        f.dataIni = D(ini);
        f.dataFim = D(fim);
        f.textoIni = S(ini);
        f.textoFim = S(fim);
        f.agora = QDateTime(QDate(2027, 1, 2), QTime(9, 5, 7));
        return f;
    }
};

} // namespace

TEST_F(CartaFreteTest, PaginasPorFiltro)
{
    // The totals sum the used value (1001: 100,00 of which 60,00 used); the exchanges of every
    // client of the branch follow apart, with or without a client filter, outside the grand total.
    const struct
    {
        const char *cliente, *ini, *fim, *corpo;
        bool trocas;
    } casos[] = {
        {"", "01/03/2012", "31/03/2012", kCartasTodas, true},
        {"00000001", "01/03/2012", "31/03/2012", kCartasAlfa, true},
        // Nothing in the period: the heading and a zero total, no exchange section.
        {"", "01/01/2013", "31/01/2013",
         "                                                      TOTAL GERAL R$:        0,00\n", false},
        // The typed code is bound: a quote in it finds nothing and breaks nothing.
        {"1' OR '", "01/03/2012", "31/03/2012",
         "                                                      TOTAL GERAL R$:        0,00\n", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cliente);
        PaginaGravada p(sessao);
        ASSERT_EQ(PImprimeCartaFrete(*cx, filtros(c.cliente, c.ini, c.fim), p), Desfecho::Impresso);
        const QString esperado = S(kAbertura) + S("PERIODO DE: ") + S(c.ini) + S(" A ") + S(c.fim) + S("\n") +
                                 S(kCartasCabecalho) + S(c.corpo) + (c.trocas ? S(kCartasTrocas) : QString());
        EXPECT_EQ(p.texto(), esperado);
        EXPECT_EQ(p.cabecalho(), (QStringList{S("RELATORIO DE CARTA FRETE"), QString(), QString(),
                                              S("POSTO CENTRAL"), S("SISTEMA DO POSTO")}));
        EXPECT_TRUE(p.finalizada());
    }
}

TEST_F(CartaFreteTest, ImpressoraQueNaoAbre)
{
    PaginaGravada p(sessao, false);
    EXPECT_EQ(PImprimeCartaFrete(*cx, filtros(""), p), Desfecho::SemImpressora);
    EXPECT_TRUE(p.linhas().isEmpty());
    EXPECT_FALSE(p.finalizada());
}
