#include "printing/ConfiguracaoImpressao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Computador.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

struct Ambiente : ::testing::Test
{
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c = banco.conectar();
    QTemporaryDir dir;
    shell::MensageiroGravador mensagens;
    shell::Sessao sessao;
    EstadoImpressao estado;

    void SetUp() override
    {
        sessao.CodSistema = QStringLiteral("PST");
        sessao.CodEmpresaAtual = QStringLiteral("02");
    }

    void relatorP(const QString &opcao, const QString &local, int tamanho, int cab, int rod,
                  const QString &windows = QStringLiteral("F"), const QString &porta = QString(),
                  const QString &impressora = QString(), const QString &compressao = QString(),
                  const QString &negrito = QStringLiteral("F"))
    {
        c->executar(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, "
                                   "TAMANHOFORM, LINHASCABECALHO, LINHASRODAPE, ESTILOWINDOWS, "
                                   "PORTA, IMPRESSORA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P) "
                                   "VALUES ('PST', :O, :L, :T, :C, :R, :W, :P, :I, :CO, :N, 'F', 'F')"),
                    {{QStringLiteral("O"), opcao},
                     {QStringLiteral("L"), local},
                     {QStringLiteral("T"), tamanho},
                     {QStringLiteral("C"), cab},
                     {QStringLiteral("R"), rod},
                     {QStringLiteral("W"), windows},
                     {QStringLiteral("P"), porta.isEmpty() ? dir.filePath(QStringLiteral("lp")) : porta},
                     {QStringLiteral("I"), impressora},
                     {QStringLiteral("CO"), compressao},
                     {QStringLiteral("N"), negrito}});
        c->confirmarTransacao();
    }
    void rlPadrao(const QString &opcao, int tamanho)
    {
        c->executar(QStringLiteral("INSERT INTO RLPADRAO (SISTEMA, OPCAOMENU, TAMANHOFORM, "
                                   "LINHASCABECALHO, LINHASRODAPE, PORTA, NEGRITO) VALUES ('PST', "
                                   ":O, :T, 0, 0, :P, 'V')"),
                    {{QStringLiteral("O"), opcao},
                     {QStringLiteral("T"), tamanho},
                     {QStringLiteral("P"), dir.filePath(QStringLiteral("lp"))}});
        c->confirmarTransacao();
    }
    void porFilial(bool s)
    {
        if (c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PARACAD")).primeira().inteiro(u"N") == 0)
            c->executar(QStringLiteral("INSERT INTO PARACAD (ANOBASE) VALUES (50)"));
        c->executar(QStringLiteral("UPDATE PARACAD SET CONFIGIMPRESSORAPORFILIAL = :S"),
                    {{QStringLiteral("S"), s ? QStringLiteral("S") : QStringLiteral("N")}});
        c->confirmarTransacao();
    }
};

} // namespace

TEST_F(Ambiente, NiveisDaConfiguracao)
{
    struct Caso
    {
        const char *descricao;
        bool local, padrao;
        int linhasEsperadas;
        const char *configLocal;
    };
    const Caso casos[] = {{"local vence o padrão", true, true, 40, "*"},
                          {"só o padrão", false, true, 50, "*DEFAULT*"},
                          {"nenhum: RLPADRAO", false, false, 30, "*DEFAULT*"}};
    for (const Caso &k : casos) {
        c->executar(QStringLiteral("DELETE FROM RELATORP"));
        c->executar(QStringLiteral("DELETE FROM RLPADRAO"));
        c->confirmarTransacao();
        if (k.local)
            relatorP(QStringLiteral("RELCIDAD"), shell::FNomeComputador(), 40, 0, 0);
        if (k.padrao)
            relatorP(QStringLiteral("RELCIDAD"), ConfigPadrao, 50, 0, 0);
        rlPadrao(QStringLiteral("AAAA"), 30); // the first row serves a key without its own
        TPrintFast pf;
        ASSERT_TRUE(PConfiguraImpressora(pf, QStringLiteral("RELCIDADES"), *c, sessao, estado))
            << k.descricao;
        EXPECT_EQ(pf.QtLines, k.linhasEsperadas) << k.descricao;
        EXPECT_EQ(pf.OpcaoMenu, QStringLiteral("RELCIDAD")) << k.descricao;
        EXPECT_EQ(pf.ConfigLocal, QString::fromUtf8(k.configLocal) == QLatin1String("*")
                                      ? shell::FNomeComputador()
                                      : QString::fromUtf8(k.configLocal))
            << k.descricao;
        pf.PFinaliza();
    }
}

TEST_F(Ambiente, MargensLimiteEControles)
{
    struct Caso
    {
        int tamanho, cab, rod;
        const char *windows;
        int qtLinhas;
    };
    const Caso casos[] = {{66, 3, 3, "F", 60}, {72, 0, 0, "F", 64}, {72, 0, 0, "V", 72}, {72, 0, 0, "S", 72}};
    for (const Caso &k : casos) {
        c->executar(QStringLiteral("DELETE FROM RELATORP"));
        c->confirmarTransacao();
        relatorP(QStringLiteral("REL"), ConfigPadrao, k.tamanho, k.cab, k.rod, QString::fromUtf8(k.windows),
                 QString(), QStringLiteral("pfRima"), QStringLiteral("pCompr20"), QStringLiteral("V"));
        TPrintFast pf;
        ASSERT_TRUE(PConfiguraImpressora(pf, QStringLiteral("REL"), *c, sessao, estado));
        EXPECT_EQ(pf.QtLines, k.qtLinhas);
        EXPECT_EQ(pf.LinesHeader, k.cab);
        EXPECT_EQ(estado.LinhasRodapeImpressao, k.rod);
        EXPECT_EQ(pf.PrinterName, pfRima);
        EXPECT_EQ(pf.Windows.PrintForWindows, *k.windows != 'F');
        pf.PFinaliza();
    }
    // The reset strings, then 20 cpi and bold of the Rima model, reach the port.
    QFile f(dir.filePath(QStringLiteral("lp")));
    c->executar(QStringLiteral("DELETE FROM RELATORP"));
    c->confirmarTransacao();
    relatorP(QStringLiteral("REL"), ConfigPadrao, 66, 3, 3, QStringLiteral("F"), QString(),
             QStringLiteral("pfRima"), QStringLiteral("pCompr20"), QStringLiteral("V"));
    TPrintFast pf;
    ASSERT_TRUE(PConfiguraImpressora(pf, QStringLiteral("REL"), *c, sessao, estado));
    pf.PFinaliza();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toHex(' '), QByteArray("12 1b 5b 00 1b 5b 01 1b 46 1b 57 00 1b 32 1b 5b 05 1b 45"));
}

TEST_F(Ambiente, ConfiguracaoPorFilial)
{
    porFilial(true);
    EXPECT_EQ(FConfigLocalImpressora(*c, sessao, QStringLiteral("PEDIDO51")), QStringLiteral("02PEDIDO51"));
    ValoresConfigImp v;
    v.linhas = 33;
    v.porta = dir.filePath(QStringLiteral("lp"));
    PGravaDados(*c, sessao, QStringLiteral("PEDIDO51"), v, false);
    TPrintFast pf;
    ASSERT_TRUE(PConfiguraImpressora(pf, QStringLiteral("PEDIDO51"), *c, sessao, estado));
    EXPECT_EQ(pf.QtLines, 33);
    EXPECT_EQ(pf.OpcaoMenu, QStringLiteral("02PEDIDO51"));
    pf.PFinaliza();
    porFilial(false);
    EXPECT_EQ(FConfigLocalImpressora(*c, sessao, QStringLiteral("PEDIDO51")), QStringLiteral("PEDIDO51"));
}

TEST_F(Ambiente, ChaveLongaGravaEAchaOsMesmos8Caracteres)
{
    ValoresConfigImp v;
    v.linhas = 44;
    v.porta = dir.filePath(QStringLiteral("lp"));
    PGravaDados(*c, sessao, QStringLiteral("ReceitaTotal"), v, true);
    const auto r = c->consultar(QStringLiteral("SELECT OPCAOMENU, CONFIGLOCAL FROM RELATORP"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"OPCAOMENU"), QStringLiteral("ReceitaT"));
    TPrintFast pf;
    ASSERT_TRUE(PConfiguraImpressora(pf, QStringLiteral("ReceitaTotal"), *c, sessao, estado));
    EXPECT_EQ(pf.QtLines, 44);
    pf.PFinaliza();
}

TEST_F(Ambiente, GravarPadraoApagaALinhaLocal)
{
    ValoresConfigImp v;
    v.linhas = 20;
    PGravaDados(*c, sessao, QStringLiteral("REL"), v, true);
    CargaConfigImp carga = PCarregaDados(*c, sessao, QStringLiteral("REL"));
    EXPECT_TRUE(carga.linhaLocal);
    v.linhas = 25;
    PGravaDados(*c, sessao, QStringLiteral("REL"), v, false);
    carga = PCarregaDados(*c, sessao, QStringLiteral("REL"));
    EXPECT_TRUE(carga.achou);
    EXPECT_FALSE(carga.linhaLocal);
    EXPECT_EQ(carga.valores.linhas, 25);
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM RELATORP")).primeira().inteiro(u"N"), 1);
}

TEST_F(Ambiente, ProximaImpressaoUsaOVetorUmaVez)
{
    relatorP(QStringLiteral("REL"), ConfigPadrao, 66, 0, 0);
    ValoresConfigImp v;
    v.linhas = 30;
    v.cabecalho = 2;
    v.porta = dir.filePath(QStringLiteral("vetor"));
    v.impressora = QStringLiteral("pfPadraoIBM");
    v.negrito = true;
    v.impWindows = true;
    PGravaVetor(estado, v, true);
    auto &e = estado.VetorImpressao;
    EXPECT_EQ(e[0], QStringLiteral("30"));
    EXPECT_EQ(e[10], QStringLiteral("True"));
    TPrintFast pf;
    ASSERT_TRUE(PConfiguraImpressora(pf, QStringLiteral("REL"), *c, sessao, estado));
    EXPECT_EQ(pf.QtLines, 28);
    EXPECT_EQ(pf.PrinterName, pfPadraoIBM);
    EXPECT_TRUE(pf.Windows.PrintForWindows);
    pf.PFinaliza();
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(e[i].isEmpty()) << i;
    // A later report without settings is back to its own defaults.
    rlPadrao(QStringLiteral("AAAA"), 30);
    TPrintFast outro;
    ASSERT_TRUE(PConfiguraImpressora(outro, QStringLiteral("SEMCONF"), *c, sessao, estado));
    EXPECT_FALSE(outro.Windows.PrintForWindows);
    outro.PFinaliza();

    // Settings left pending in one state are not another's: that report keeps its stored row.
    PGravaVetor(estado, v, true);
    EstadoImpressao deOutro;
    TPrintFast terceiro;
    ASSERT_TRUE(PConfiguraImpressora(terceiro, QStringLiteral("REL"), *c, sessao, deOutro));
    EXPECT_EQ(terceiro.QtLines, 64);
    EXPECT_FALSE(terceiro.Windows.PrintForWindows);
    terceiro.PFinaliza();
    EXPECT_EQ(e[0], QStringLiteral("30")); // still pending where it was left
    PLimpaVetor(estado);
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(e[i].isEmpty()) << i;
}

// The prompt's answer in the state handed over is what the engine gets: the pages, the page file
// and whether that file is printed instead.
TEST_F(Ambiente, EscolhasDoEstadoChegamAoMotor)
{
    relatorP(QStringLiteral("REL"), ConfigPadrao, 66, 0, 0);
    const QString arquivo = dir.filePath(QStringLiteral("paginas.txt"));
    struct Caso
    {
        const char *paginas;
        bool todas, comArquivo, reimprime;
    };
    const Caso casos[] = {{"", true, false, false},
                          {"2-5;9", false, false, false},
                          {"", true, true, false},
                          {"", true, true, true}}; // the file the case before saved
    for (const Caso &k : casos) {
        EstadoImpressao e;
        e.PaginasImpressao = QString::fromUtf8(k.paginas);
        e.TodasPaginasImpressao = k.todas;
        e.ArquivoImpressao = k.comArquivo ? arquivo : QString();
        e.ReimprimeArquivoImpressao = k.reimprime;
        TPrintFast pf;
        ASSERT_TRUE(PConfiguraImpressora(pf, QStringLiteral("REL"), *c, sessao, e)) << k.paginas;
        EXPECT_EQ(pf.Paginas().isEmpty(), *k.paginas == 0) << k.paginas;
        EXPECT_EQ(pf.TodasPaginas(), k.todas) << k.paginas;
        EXPECT_EQ(pf.ArquivoPaginas(), e.ArquivoImpressao) << k.paginas;
        EXPECT_EQ(pf.Reimpressao(), k.reimprime) << k.paginas;
        pf.PFinaliza();
    }
    EXPECT_TRUE(QFile::exists(arquivo)); // the named page file was written
    EXPECT_TRUE(mensagens.mensagens().empty());
}

TEST_F(Ambiente, RestauraPadraoNaoDesmarca)
{
    rlPadrao(QStringLiteral("REL"), 61);
    ValoresConfigImp v;
    v.expandido = true;
    v.impWindows = true;
    BtPadrao(*c, sessao, QStringLiteral("rel"), v);
    EXPECT_EQ(v.linhas, 61);
    EXPECT_TRUE(v.negrito);
    EXPECT_TRUE(v.expandido);
    EXPECT_TRUE(v.impWindows);
}

TEST_F(Ambiente, PulaLinhas)
{
    TPrintFast pf;
    pf.PageHeader = false;
    pf.PrinterPort = dir.filePath(QStringLiteral("pula"));
    ASSERT_TRUE(pf.FIniciaImpressao());
    PPulaLinhas(pf, 0);
    PPulaLinhas(pf, -2);
    PPulaLinhas(pf, 2);
    pf.PFinaliza();
    QFile f(pf.PrinterPort);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\r\n\r\n"));
}
