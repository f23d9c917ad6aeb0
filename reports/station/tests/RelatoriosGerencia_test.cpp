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
        EXPECT_EQ(p.texto().toStdString(), esperado.toStdString());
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

namespace {

// clang-format off
const char *const kContratosPorCodigo =
    "CLIENTE...........: 00000010  AUTO POSTO BETA\n"
    "DATA CONTRATO.....: 05/03/2012\n"
    "EXIGE AUTORIZAÇÃO.: SIM\n"
    "EXIGE PLACA.......: NAO\n"
    "FORMA DE PAGAMENTO: DIA FIXO QUINZENAL ( DIA DE VENCIMENTO: 10 / CARÊNCIA: 2 )\n"
    "\n"
    "VEÍCULOS:\n"
    "PLACA      VEICULO\n"
    "------------------------------------------------------\n"
    "ABC1234    CAMINHAO VOLVO\n"
    "XYZ9A88    VAN\n"
    "------------------------------------------------------\n"
    "\n"
    "PRECOS PROMOCIONAIS:\n"
    "PRODUTO                                  PRECO PROMOC.\n"
    "------------------------------------------------------\n"
    "000001 GASOLINA COMUM ADITIVADA PREMI            5,199\n"
    "------------------------------------------------------\n"
    "\n"
    "CLIENTE...........: 00000011  ALFA TRANSPORTES\n"
    "DATA CONTRATO.....: 06/03/2012\n"
    "EXIGE AUTORIZAÇÃO.: NAO\n"
    "EXIGE PLACA.......: SIM\n"
    "FORMA DE PAGAMENTO: PAGTO. A PRAZO ( 030 30 DIAS )\n"
    "\n"
    "CLIENTE...........: 00000012  ZETA CARGAS\n"
    "DATA CONTRATO.....: 07/03/2012\n"
    "EXIGE AUTORIZAÇÃO.: NAO\n"
    "EXIGE PLACA.......: NAO\n"
    "FORMA DE PAGAMENTO: PAGTO. A PRAZO ( FORMA DE PAGTO. NAO CADASTRADA )\n"
    "\n"
    "CLIENTE...........: 00000013  GAMA LOGISTICA\n"
    "DATA CONTRATO.....: 08/03/2012\n"
    "EXIGE AUTORIZAÇÃO.: NAO\n"
    "EXIGE PLACA.......: NAO\n"
    "\n";
// clang-format on

class ContratosTest : public GerenciaTest
{
protected:
    void SetUp() override
    {
        GerenciaTest::SetUp();
        // Four contracts in March (fortnightly; a registered term; a term not registered; a weekday
        // out of 1..7) and one of 2013; plates and prices only for the first client.
        executa({
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000010', 'AUTO POSTO BETA')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000011', 'ALFA TRANSPORTES')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000012', 'ZETA CARGAS')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000013', 'GAMA LOGISTICA')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000014', 'FORA DO PERIODO')",
            "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA COMUM "
            "ADITIVADA PREMIUM', '001', 0)",
            "INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT, EXIGEAUT, PLACAOBRIGATORIA, TIPOPAGTO, "
            "PAGTOQUINZENAL, DIAVENC, CARENCIA) VALUES ('00000010', '2012-03-05', 'S', 'N', 0, 'S', 10, 2)",
            "INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT, EXIGEAUT, PLACAOBRIGATORIA, TIPOPAGTO, CODPRAZO) "
            "VALUES ('00000011', '2012-03-06', 'N', 'S', 1, '030')",
            "INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT, TIPOPAGTO, CODPRAZO) VALUES ('00000012', "
            "'2012-03-07', 1, '099')",
            "INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT, TIPOPAGTO, DIASEMANAL) VALUES ('00000013', "
            "'2012-03-08', 2, 9)",
            "INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT, TIPOPAGTO) VALUES ('00000014', '2013-01-01', 0)",
            "INSERT INTO CLIENTEPLACA (CODCLIENTE, PLACA, VEICULO) VALUES ('00000010', 'XYZ9A88', 'VAN')",
            "INSERT INTO CLIENTEPLACA (CODCLIENTE, PLACA, VEICULO) VALUES ('00000010', 'ABC1234', 'CAMINHAO "
            "VOLVO')",
            "INSERT INTO CLIENTEPROM (CODCLIENTE, CODPROD, CODGRADE, PRECOPROM) VALUES ('00000010', "
            "'000001', "
            "'0000', 5.199)",
        });
    }
    FiltrosContratos filtros(const char *cliente = "")
    {
        FiltrosContratos f;
        f.dataIni = D("01/03/2012");
        f.dataFim = D("31/03/2012");
        f.textoIni = S("01/03/2012");
        f.textoFim = S("31/03/2012");
        f.codCliente = S(cliente);
        return f;
    }
};

} // namespace

TEST(LinhaPagamentoContrato, PorTipo)
{
    const struct
    {
        int tipo;
        bool quinzenal;
        std::optional<QString> prazo;
        int dia;
        const char *linha;
    } casos[] = {
        {0, true, {}, 0, "FORMA DE PAGAMENTO: DIA FIXO QUINZENAL ( DIA DE VENCIMENTO: 10 / CARÊNCIA: 2 )"},
        {0, false, {}, 0, "FORMA DE PAGAMENTO: DIA FIXO NO MES ( DIA DE VENCIMENTO: 10 / CARÊNCIA: 2 )"},
        {1, false, S("30 DIAS"), 0, "FORMA DE PAGAMENTO: PAGTO. A PRAZO ( 030 30 DIAS )"},
        {1, false, std::nullopt, 0, "FORMA DE PAGAMENTO: PAGTO. A PRAZO ( FORMA DE PAGTO. NAO CADASTRADA )"},
        {2, false, {}, 1, "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( DOMINGO )"},
        {2, false, {}, 2, "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( SEGUNDA - FEIRA )"},
        {2, false, {}, 3, "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( TERCA - FEIRA )"},
        {2, false, {}, 4, "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( QUARTA - FEIRA )"},
        {2, false, {}, 5, "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( QUINTA - FEIRA )"},
        {2, false, {}, 6, "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( SEXTA - FEIRA )"},
        {2, false, {}, 7, "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( SABADO )"},
        {2, false, {}, 0, ""},
        {2, false, {}, 8, ""},
        {3, false, {}, 1, ""},
        {-1, false, {}, 1, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(FLinhaPagamentoContrato(c.tipo, c.quinzenal, S("10"), S("2"), S("030"), c.prazo, c.dia),
                  S(c.linha));
    }
}

TEST_F(ContratosTest, PaginaPorCodigoENome)
{
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeContratos(*cx, filtros(), p, {}), Desfecho::Impresso);
    EXPECT_EQ(p.texto().toStdString(), std::string(kContratosPorCodigo));
    EXPECT_EQ(p.cabecalho(),
              (QStringList{S("CONTRATO DE ABASTECIMENTO"), S("PERIODO..: 01/03/2012 A 31/03/2012"),
                           S("TODOS OS CLIENTE COM CONTRATO"), S("POSTO CENTRAL"), S("SISTEMA DO POSTO")}));
    EXPECT_EQ(p.quebras(), 1);
    for (const QString &l : p.linhas())
        EXPECT_LE(l.size(), 80) << l.toStdString();

    FiltrosContratos porNome = filtros();
    porNome.porNome = true;
    PaginaGravada n(sessao);
    ASSERT_EQ(PImprimeContratos(*cx, porNome, n, {}), Desfecho::Impresso);
    QStringList clientes;
    for (const QString &l : n.linhas())
        if (l.startsWith(S("CLIENTE...")))
            clientes << l.mid(20, 8);
    EXPECT_EQ(clientes, (QStringList{S("00000011"), S("00000010"), S("00000013"), S("00000012")}));
}

TEST_F(ContratosTest, UmClientePorPagina)
{
    // Every client, the last included, ends with one break; none is added at the end.
    FiltrosContratos f = filtros();
    f.umPorPagina = true;
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeContratos(*cx, f, p, {}), Desfecho::Impresso);
    EXPECT_EQ(p.quebras(), 4);
    EXPECT_EQ(p.linhas().count(S("\f")), 4);
    EXPECT_EQ(p.linhas().last(), S("\f"));
    QString semQuebras = p.texto();
    semQuebras.remove(S("\f\n"));
    EXPECT_EQ(semQuebras.toStdString(), std::string(kContratosPorCodigo));
    EXPECT_TRUE(p.finalizada());
}

TEST_F(ContratosTest, ClienteVazioEInterrompido)
{
    // One client: the third title line empty, only that contract.
    PaginaGravada um(sessao);
    ASSERT_EQ(PImprimeContratos(*cx, filtros("00000011"), um, {}), Desfecho::Impresso);
    EXPECT_EQ(um.cabecalho().at(2), QString());
    EXPECT_EQ(um.linhas().first(), S("CLIENTE...........: 00000011  ALFA TRANSPORTES"));
    EXPECT_EQ(um.linhas().count(), 6);

    // Nothing in the period: no job.
    FiltrosContratos vazio = filtros();
    vazio.dataIni = vazio.dataFim = D("01/01/2020");
    PaginaGravada nada(sessao);
    EXPECT_EQ(PImprimeContratos(*cx, vazio, nada, {}), Desfecho::SemDados);
    EXPECT_FALSE(nada.iniciada());

    // Stopped after the first contract: no closing break, the job not finished.
    int passos = 0;
    PaginaGravada parada(sessao);
    const Andamento andamento{[&] { return passos > 1; }, [&] { ++passos; }};
    EXPECT_EQ(PImprimeContratos(*cx, filtros(), parada, andamento), Desfecho::Interrompido);
    EXPECT_EQ(parada.quebras(), 0);
    EXPECT_FALSE(parada.finalizada());
    EXPECT_TRUE(parada.texto().startsWith(S("CLIENTE...........: 00000010")));
    EXPECT_FALSE(parada.texto().contains(S("00000011")));
}

namespace {

// clang-format off
const char *const kEstoqueAnalitico =
    "DATA        PRODUTO                                GRADE                           ESTOQUE\n"
    "GRUPO..: 001 COMBUSTIVEIS\n"
    "==========================================================================================\n"
    "15/03/2012  000001 GASOLINA COMUM                  0000 GRADE PADRÃO                12,000\n"
    "            000002 DIESEL S10                      0000 GRADE PADRÃO                 4,500\n"
    "                                                             -----------------------------\n"
    "                                                             TOTAL DO DIA..:        16,500\n"
    "\n"
    "16/03/2012  000001 GASOLINA COMUM                  0000 GRADE PADRÃO                10,000\n"
    "                                                             -----------------------------\n"
    "                                                             TOTAL DO DIA..:        10,000\n"
    "                                                             =============================\n"
    "                                                             TOTAL DO GRUPO:        26,500\n"
    "\n"
    "GRUPO..: 007 LUBRIFICANTES\n"
    "==========================================================================================\n"
    "15/03/2012  000050 OLEO MOTOR 20W50                0001 1 LITRO                      6,000\n"
    "            000050 OLEO MOTOR 20W50                0002                              2,000\n"
    "                                                             -----------------------------\n"
    "                                                             TOTAL DO DIA..:         8,000\n"
    "                                                             =============================\n"
    "                                                             TOTAL DO GRUPO:         8,000\n"
    "\n"
    "                                                             =============================\n"
    "                                                             TOTAL GERAL...:        34,500\n";

const char *const kEstoqueSintetico =
    "DATA        GRUPO                                                                  ESTOQUE\n"
    "15/03/2012  001 COMBUSTIVEIS                                                    16,500\n"
    "            007 LUBRIFICANTES                                                    8,000\n"
    "\n"
    "16/03/2012  001 COMBUSTIVEIS                                                    10,000\n"
    "\n"
    "                                                             =============================\n"
    "                                                             TOTAL GERAL...:        34,500\n";
// clang-format on

class EstoqueGrupoTest : public GerenciaTest
{
protected:
    void SetUp() override
    {
        GerenciaTest::SetUp();
        executa({
            "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
            "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA COMUM', "
            "'001', 0)",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000002', 'DIESEL S10', "
            "'001', 0)",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000050', 'OLEO MOTOR 20W50', "
            "'007', 1)",
            // Its group has no GRUPROD row: left out.
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000070', 'SEM GRUPO', '099', "
            "0)",
            "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', '1 LITRO')",
        });
        // Gasoline on 15/03: "01" +10, "51" -3, "50" +5 -> 12 after the last; on 16/03 "51" -2 -> 10.
        movimento("000001", "0000", "2012-03-15", "01", "NF1", "10");
        movimento("000001", "0000", "2012-03-15", "51", "CP1", "3");
        movimento("000001", "0000", "2012-03-15", "50", "AJ1", "5");
        movimento("000001", "0000", "2012-03-16", "51", "CP2", "2");
        movimento("000002", "0000", "2012-03-15", "01", "NF1", "4.5");
        // Two grades of the oil; grade 0002 is not in GRADE.
        movimento("000050", "0001", "2012-03-15", "01", "NF1", "6");
        movimento("000050", "0002", "2012-03-15", "01", "NF1", "2");
        movimento("000070", "0000", "2012-03-15", "01", "NF1", "99");
        movimento("000001", "0000", "2012-03-15", "01", "NF9", "99", "02"); // another branch
        movimento("000001", "0000", "2012-04-01", "01", "NF8", "99");       // after the period
    }
    void movimento(const char *prod, const char *grade, const char *dia, const char *tipo, const char *doc,
                   const char *qtde, const char *empresa = "01")
    {
        cx->executar(
            S("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
              "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES (:E, :P, :G, :D, 'F', '00000001', "
              ":T, :N, :Q)"),
            {{S("E"), S(empresa)},
             {S("P"), S(prod)},
             {S("G"), S(grade)},
             {S("D"), QDate::fromString(S(dia), Qt::ISODate)},
             {S("T"), S(tipo)},
             {S("N"), S(doc)},
             {S("Q"), Decimal::doTexto(S(qtde))}});
    }
    FiltrosEstoqueGrupo filtros(bool sintetico, const char *grupo = "", const char *nome = "")
    {
        FiltrosEstoqueGrupo f;
        f.empresa = S("01");
        f.dataIni = D("01/03/2012");
        f.dataFim = D("31/03/2012");
        f.textoIni = S("01/03/2012");
        f.textoFim = S("31/03/2012");
        f.codGrupo = S(grupo);
        f.descricaoGrupo = S(nome);
        f.sintetico = sintetico;
        return f;
    }
};

} // namespace

TEST_F(EstoqueGrupoTest, AnaliticoESintetico)
{
    const struct
    {
        bool sintetico;
        const char *titulo, *pagina;
    } casos[] = {
        {false, "RELATORIO DE ESTOQUE POR GRUPO - ANALITICO", kEstoqueAnalitico},
        {true, "RELATORIO DE ESTOQUE POR GRUPO - SINTETICO", kEstoqueSintetico},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.titulo);
        PaginaGravada p(sessao);
        ASSERT_EQ(PImprimeEstoqueGrupo(*cx, filtros(c.sintetico), p, {}), Desfecho::Impresso);
        EXPECT_EQ(p.texto().toStdString(), std::string(c.pagina));
        EXPECT_EQ(p.cabecalho(),
                  (QStringList{S(c.titulo), S("PERIODO..: 01/03/2012 A 31/03/2012"), S("TODOS OS GRUPOS"),
                               S("POSTO CENTRAL"), S("SISTEMA DO POSTO")}));
        for (const QString &l : p.linhas())
            EXPECT_LE(l.size(), 90) << l.toStdString();
    }
}

TEST_F(EstoqueGrupoTest, GrupoVazioEInterrompido)
{
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeEstoqueGrupo(*cx, filtros(true, "007", "LUBRIFICANTES"), p, {}), Desfecho::Impresso);
    EXPECT_EQ(p.cabecalho().at(2), S("GRUPO: 007-LUBRIFICANTES"));
    EXPECT_FALSE(p.texto().contains(S("COMBUSTIVEIS")));
    EXPECT_TRUE(p.texto().contains(S("TOTAL GERAL...:         8,000")));

    PaginaGravada vazia(sessao);
    EXPECT_EQ(PImprimeEstoqueGrupo(*cx, filtros(false, "099"), vazia, {}), Desfecho::SemDados);
    EXPECT_FALSE(vazia.iniciada());

    // Stopped while gathering: nothing started.
    PaginaGravada parada(sessao);
    int passos = 0;
    EXPECT_EQ(
        PImprimeEstoqueGrupo(*cx, filtros(false), parada, {[&] { return passos > 2; }, [&] { ++passos; }}),
        Desfecho::Interrompido);
    EXPECT_FALSE(parada.iniciada());
}

namespace {

// clang-format off
const char *const kVendaPreco =
    "PRODUTO                               QUANTIDADE   PRECO UNITARIO    VALOR TOTAL\n"
    "================================================================================\n"
    "000001 - GASOLINA COMUM                  10,000            5,199           51,99\n"
    "000001 - GASOLINA COMUM                  10,000            5,199           51,99\n"
    "000001 - GASOLINA COMUM                  20,000            5,299          105,98\n"
    "000002 - DIESEL S10 ADITIVADO         1.000,500            4,899        4.901,45\n"
    "================================================================================\n"
    "                                       1.040,500                        5.111,41\n"
    "================================================================================\n";
// clang-format on

class VendaPrecoTest : public GerenciaTest
{
protected:
    void SetUp() override
    {
        GerenciaTest::SetUp();
        executa({
            "INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('001', 'S')",
            "INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('002', 'N')",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA COMUM', "
            "'001', 0)",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000002', 'DIESEL S10 "
            "ADITIVADO', '001', 0)",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000050', 'OLEO', '007', 0)",
        });
        // Two sales of gasoline at one price (two orders), one at another in shift 02, diesel, oil
        // (outside the fuel group), an order of an operation off the sales map, one of branch 02 and
        // one after the period.
        item("01", "00000001", "2012-03-15", "01", "001", "000001", "10", "5.199", "51.99");
        item("01", "00000002", "2012-03-15", "01", "001", "000001", "10", "5.199", "51.99");
        item("01", "00000003", "2012-03-16", "02", "001", "000001", "20", "5.299", "105.98");
        item("01", "00000004", "2012-03-16", "02", "001", "000002", "1000.5", "4.899", "4901.45");
        item("01", "00000005", "2012-03-15", "01", "001", "000050", "1", "30", "30");
        item("01", "00000006", "2012-03-15", "01", "002", "000001", "5", "5.199", "26");
        item("02", "00000001", "2012-03-15", "01", "001", "000001", "7", "5.199", "36.39");
        item("01", "00000007", "2012-04-01", "01", "001", "000001", "7", "5.199", "36.39");
    }
    void item(const char *empresa, const char *pedido, const char *dia, const char *turno, const char *oper,
              const char *prod, const char *qtde, const char *unit, const char *total)
    {
        cx->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, TURNO, CODCLIENTE, "
              "CODOPER) VALUES (:E, '51', :C, :D, :T, '99999999', :O)"),
            {{S("E"), S(empresa)},
             {S("C"), S(pedido)},
             {S("D"), QDate::fromString(S(dia), Qt::ISODate)},
             {S("T"), S(turno)},
             {S("O"), S(oper)}});
        cx->executar(
            S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
              "QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALITEM) VALUES (:E, '51', :C, '99999999', :P, "
              "'0000', :Q, :U, 0, :V)"),
            {{S("E"), S(empresa)},
             {S("C"), S(pedido)},
             {S("P"), S(prod)},
             {S("Q"), Decimal::doTexto(S(qtde))},
             {S("U"), Decimal::doTexto(S(unit))},
             {S("V"), Decimal::doTexto(S(total))}});
    }
    FiltrosVendaPreco filtros(const char *turno = "")
    {
        return {S("01"), D("01/03/2012"), D("31/03/2012"), S(turno), S("001")};
    }
};

} // namespace

TEST_F(VendaPrecoTest, LinhasPorFiltro)
{
    const struct
    {
        const char *turno;
        int linhas;
        const char *quantidade, *valor;
    } casos[] = {
        {"", 4, "1040.5", "5111.41"},
        {"01", 2, "20", "103.98"},
        {"02", 2, "1020.5", "5007.43"},
        {"09", 0, "0", "0"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.turno);
        const std::vector<LinhaVendaPreco> linhas = FConsultaVendaPreco(*cx, filtros(c.turno));
        EXPECT_EQ(int(linhas.size()), c.linhas);
        const TotaisVendaPreco t = FTotaisVendaPreco(linhas);
        EXPECT_EQ(t.quantidade, Decimal::doTexto(S(c.quantidade)));
        EXPECT_EQ(t.valor, Decimal::doTexto(S(c.valor)));
        for (const LinhaVendaPreco &l : linhas)
            EXPECT_TRUE(l.descricao.startsWith(S("00000"))) << l.descricao.toStdString();
    }
}

TEST_F(VendaPrecoTest, ImpressoDasLinhasGuardadas)
{
    const std::vector<LinhaVendaPreco> linhas = FConsultaVendaPreco(*cx, filtros());
    ASSERT_EQ(linhas.size(), 4u);
    // The grid's cells, thousands separated; the printout shows the same figures from the kept rows.
    EXPECT_EQ(FCelulasVendaPreco(linhas[3]), (QStringList{S("1.000,500"), S("4,899"), S("4.901,45")}));
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeVendaPreco(linhas, FTotaisVendaPreco(linhas),
                                 {S("01 - POSTO CENTRAL"), S("01/03/2012"), S("31/03/2012"), QString()}, p),
              Desfecho::Impresso);
    EXPECT_EQ(p.texto().toStdString(), std::string(kVendaPreco));
    EXPECT_EQ(p.cabecalho(),
              (QStringList{S("EMPRESA: 01 - POSTO CENTRAL"), S("PERIODO: 01/03/2012 A 31/03/2012"), QString(),
                           S("POSTO CENTRAL"), S("SISTEMA DO POSTO")}));
    for (const QString &l : p.linhas())
        EXPECT_LE(l.size(), 80) << l.toStdString();

    PaginaGravada turno(sessao);
    PImprimeVendaPreco(linhas, FTotaisVendaPreco(linhas), {S("01"), S("a"), S("b"), S("01 - MANHA")}, turno);
    EXPECT_EQ(turno.cabecalho().at(2), S("TURNO: 01 - MANHA"));
}
