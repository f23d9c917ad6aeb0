#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/ConfigImp.h"
#include "printing/ui/Preview.h"
#include "printing/ui/RelatorioWindows.h"
#include "printing/ui/TelaImp.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

// A report of 121 data lines under a 3-line header: 130 lines on pages of 60.
DadosPreview relatorio130(TPrintFast &pf)
{
    DadosPreview capturado;
    auto anterior = defineApresentadorPreview([&](TPrintFast &, const DadosPreview &d) { capturado = d; });
    pf.Windows.PrintForWindows = true;
    pf.HeaderData.PrintDateTime = false;
    pf.HeaderData.Title1 = QStringLiteral("Relação de Cidades");
    pf.QtLines = 60;
    EXPECT_TRUE(pf.FIniciaImpressao());
    for (int i = 1; i <= 121; ++i)
        pf.PEscreve(QStringLiteral("cidade %1").arg(i), 0, true);
    pf.PNovaPagina();
    pf.PFinaliza();
    defineApresentadorPreview(anterior);
    return capturado;
}

TRPFQReport relatorioDe(const DadosPreview &d)
{
    TRPFQReport r;
    r.Texto = d.texto.join(QLatin1Char('\n'));
    r.LinhasPorPagina = d.qtLinhas;
    r.Colunas = d.colunas;
    return r;
}

} // namespace

TEST(PreviewImpressao, CentoETrintaLinhasDaoTresPaginas)
{
    teste::aplicacao();
    TPrintFast pf;
    const DadosPreview d = relatorio130(pf);
    EXPECT_EQ(d.texto.size(), 180); // every preview page padded to 60 lines
    const QStringList paginas = relatorioDe(d).paginas();
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_EQ(paginas[0].split(QLatin1Char('\n')).size(), 60);
    EXPECT_EQ(paginas[1].split(QLatin1Char('\n')).size(), 60);
    EXPECT_EQ(paginas[2].split(QLatin1Char('\n')).size(), 10);
    EXPECT_TRUE(paginas[2].endsWith(QStringLiteral("cidade 121")));
}

TEST(PreviewImpressao, FonteQueCabeNaPagina)
{
    teste::aplicacao();
    QTemporaryDir dir;
    struct Caso
    {
        int colunas, linhas, armazenada;
    };
    int anterior = 0;
    for (const Caso c : {Caso{80, 60, 0}, Caso{160, 60, 0}, Caso{80, 60, 9}}) {
        QPdfWriter pdf(dir.filePath(QStringLiteral("m.pdf")));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 0, 0), QPageLayout::Millimeter));
        TRPFQReport r;
        r.Colunas = c.colunas;
        r.LinhasPorPagina = c.linhas;
        r.TamanhoFonte = c.armazenada;
        const int t = r.PAjustaFonte(pdf);
        if (c.armazenada) {
            EXPECT_EQ(t, c.armazenada);
        } else {
            EXPECT_GE(t, 1);
            EXPECT_LE(t, 20);
            QFont f(QStringLiteral("Courier New"));
            f.setStyleHint(QFont::Monospace);
            f.setPointSize(t);
            const QFontMetricsF m(f, &pdf);
            const QRectF util = pdf.pageLayout().paintRectPixels(300);
            EXPECT_LE(m.horizontalAdvance(QLatin1Char('_')) * c.colunas, util.width());
            EXPECT_LE(m.height() * c.linhas, util.height());
            if (anterior) {
                EXPECT_LT(t, anterior); // 160 columns need a smaller font
            }
            anterior = t;
        }
    }
}

TEST(PreviewImpressao, ImpressaoWindowsEmPdfMostraOTexto)
{
    teste::aplicacao();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) não instalado";
    QTemporaryDir dir;
    instalaPreview();
    arquivoPdfImpressao() = dir.filePath(QStringLiteral("relatorio.pdf"));
    TPrintFast pf;
    pf.Windows.PrintForWindows = true;
    pf.HeaderData.Title1 = QStringLiteral("Relação de Cidades");
    ASSERT_TRUE(pf.FIniciaImpressao());
    for (int i = 1; i <= 70; ++i)
        pf.PEscreve(QStringLiteral("São Paulo %1").arg(i), 0, true);
    pf.PNovaPagina();
    pf.PFinaliza();
    arquivoPdfImpressao().clear();
    defineApresentadorPreview({});
    QProcess p;
    p.start(pdftotext,
            {QStringLiteral("-layout"), dir.filePath(QStringLiteral("relatorio.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("Relação de Cidades"))) << texto.left(500).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Página: 0002")));
    EXPECT_TRUE(texto.contains(QStringLiteral("São Paulo 70")));
    EXPECT_EQ(texto.count(QLatin1Char('\f')), 2); // two pages
}

TEST(PreviewImpressao, FecharEmModoWindowsGravaZoomEFonte)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    conexaoImpressao() = [&] { return c.get(); };
    TPrintFast pf;
    pf.Sistema = QStringLiteral("PST");
    pf.OpcaoMenu = QStringLiteral("RELCID");
    pf.ConfigLocal = ConfigPadrao;
    DadosPreview d;
    d.texto = QStringList{QStringLiteral("linha 1"), QStringLiteral("linha 2")};
    TPFPreview janela(pf, d);
    janela.CheckBox1->setChecked(true);
    EXPECT_EQ(janela.QtPaginas(), 1);
    janela.defineZoom(150);
    janela.accept();
    const auto r = c->consultar(QStringLiteral("SELECT ZOOM, TAMFONTEWIN FROM RELATORP WHERE "
                                               "OPCAOMENU = 'RELCID'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().inteiro(u"ZOOM"), 150);
    EXPECT_GT(r.primeira().inteiro(u"TAMFONTEWIN"), 0);
    conexaoImpressao() = nullptr;
}

TEST(PreviewImpressao, SalvarEProcurar)
{
    teste::aplicacao();
    shell::MensageiroGravador mensagens;
    QTemporaryDir dir;
    TPrintFast pf;
    DadosPreview d;
    d.texto = QStringList{QStringLiteral("Ação"), QStringLiteral("fim")};
    TPFPreview janela(pf, d);
    EXPECT_TRUE(janela.procura(QStringLiteral("fim")));
    EXPECT_FALSE(janela.procura(QStringLiteral("nada")));
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Texto não encontrado!")});
    ASSERT_TRUE(janela.salvaTexto(dir.filePath(QStringLiteral("p.txt"))));
    QFile f(dir.filePath(QStringLiteral("p.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("A\xE7\xE3o\nfim"));
}

TEST(TelaImpressao, RespostasDosBotoes)
{
    teste::aplicacao();
    shell::MensageiroGravador mensagens;
    teste::BancoTeste banco;
    auto c = banco.conectar();
    conexaoImpressao() = [&] { return c.get(); };
    TTelaImp tela;
    EXPECT_EQ(estadoImpressao().OpcaoImpressao, QStringLiteral("C"));
    struct Caso
    {
        QPushButton *TTelaImp::*botao;
        const char *opcao;
    };
    for (const Caso k : {Caso{&TTelaImp::BtVisualizar, "V"}, Caso{&TTelaImp::BtImprimir, "I"},
                         Caso{&TTelaImp::BtCancelar, "C"}}) {
        tela.Relatorio = QStringLiteral("RELCIDADES");
        tela.show();
        const qsizetype ditas = mensagens.textos().size();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        // Answered once the prompt told what it lacks, as the clerk does.
        QTRY_COMPARE(mensagens.textos().size(), ditas + 1);
        EXPECT_TRUE(tela.Aberta);
        EXPECT_EQ(tela.Relatorio, QStringLiteral("RELCIDAD"));
        (tela.*k.botao)->click();
        EXPECT_EQ(estadoImpressao().OpcaoImpressao, QString::fromUtf8(k.opcao));
        EXPECT_FALSE(tela.Aberta);
        EXPECT_TRUE(tela.Relatorio.isEmpty());
    }
    EXPECT_EQ(mensagens.textos().count(QStringLiteral(
                  "Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo.")),
              3);
    // Closed by the close box: cancelled.
    tela.show();
    tela.close();
    EXPECT_EQ(estadoImpressao().OpcaoImpressao, QStringLiteral("C"));

    // Pages and files.
    tela.show();
    tela.edPaginas->setText(QStringLiteral("2-5;9"));
    tela.BtVisualizarClick();
    EXPECT_EQ(estadoImpressao().PaginasImpressao, QStringLiteral("2-5;9"));
    EXPECT_FALSE(estadoImpressao().TodasPaginasImpressao);
    tela.show();
    tela.pgPaginas->setChecked(true);
    tela.BtImprimirClick();
    EXPECT_TRUE(estadoImpressao().PaginasImpressao.isEmpty());
    EXPECT_TRUE(estadoImpressao().TodasPaginasImpressao);
    tela.show();
    tela.cbSalvarArq->setChecked(true);
    tela.edSalvarArq->setText(QStringLiteral(" /tmp/salvo.txt "));
    tela.cbImprimirArq->setChecked(true); // excludes the other option
    EXPECT_FALSE(tela.cbSalvarArq->isChecked());
    EXPECT_TRUE(tela.edSalvarArq->text().isEmpty());
    tela.edImprimirArq->setText(QStringLiteral("/tmp/velho.txt"));
    tela.BtImprimirClick();
    EXPECT_EQ(estadoImpressao().ArquivoImpressao, QStringLiteral("/tmp/velho.txt"));
    EXPECT_TRUE(estadoImpressao().ReimprimeArquivoImpressao);
    conexaoImpressao() = nullptr;
}

// Enter on the focused button presses it, as Space does (it used to move the focus on instead, so a
// clerk on the keyboard could answer the prompt only by its letters).
TEST(TelaImpressao, EnterNoBotaoFocadoOPressiona)
{
    teste::aplicacao();
    shell::MensageiroGravador mensagens;
    teste::BancoTeste banco;
    auto c = banco.conectar();
    conexaoImpressao() = [&] { return c.get(); };
    TTelaImp tela;
    struct Caso
    {
        QPushButton *TTelaImp::*botao;
        Qt::Key tecla;
        const char *opcao;
    };
    for (const Caso k :
         {Caso{&TTelaImp::BtVisualizar, Qt::Key_Return, "V"}, Caso{&TTelaImp::BtImprimir, Qt::Key_Enter, "I"},
          Caso{&TTelaImp::BtCancelar, Qt::Key_Return, "C"}}) {
        SCOPED_TRACE(k.opcao);
        tela.Relatorio = QStringLiteral("RELCIDADES");
        const qsizetype ditas = mensagens.textos().size();
        tela.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        QTRY_COMPARE(mensagens.textos().size(), ditas + 1);
        (tela.*k.botao)->setFocus();
        QTest::keyClick(tela.*k.botao, k.tecla);
        EXPECT_EQ(estadoImpressao().OpcaoImpressao, QString::fromUtf8(k.opcao));
        EXPECT_FALSE(tela.Aberta);
    }
    conexaoImpressao() = nullptr;
}

// "Relatório não configurado" names the prompt's CONFIGURAR button: it is told over the prompt,
// once it is the active window and drawn, never over the window behind it; a prompt closed before
// that tells nothing.
TEST(TelaImpressao, AvisoDeNaoConfiguradoSobreOProprioPrompt)
{
    teste::aplicacao();
    struct Onde : shell::Mensageiro
    {
        Onde() { anterior = shell::defineMensageiro(this); }
        ~Onde() override { shell::defineMensageiro(anterior); }
        void mostrar(shell::TipoMensagem, const QString &, const QString &texto) override
        {
            textos << texto;
            ativas << QApplication::activeWindow();
            botaoVisivel << (botao && botao->isVisible() && botao->isEnabled());
            pintadas << (pinturas ? pinturas->n : 0);
        }
        bool confirmar(const QString &, const QString &) override { return false; }
        QStringList textos;
        QList<QWidget *> ativas;
        QList<bool> botaoVisivel;
        QList<int> pintadas;
        struct Pinturas : QObject
        {
            bool eventFilter(QObject *, QEvent *e) override
            {
                n += e->type() == QEvent::Paint;
                return false;
            }
            int n = 0;
        } *pinturas = nullptr;
        QPushButton *botao = nullptr;
        shell::Mensageiro *anterior = nullptr;
    } onde;
    teste::BancoTeste banco;
    auto c = banco.conectar();
    conexaoImpressao() = [&] { return c.get(); };
    QWidget atras;
    atras.show();
    atras.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&atras));
    TTelaImp tela;
    onde.botao = tela.BtConfigurar;
    decltype(onde)::Pinturas pinturas;
    onde.pinturas = &pinturas;
    tela.installEventFilter(&pinturas);
    QTimer::singleShot(0, &tela, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tela));
        QTRY_VERIFY(!onde.textos.isEmpty());
        tela.BtCancelar->click();
    });
    tela.exec();
    ASSERT_EQ(onde.textos, QStringList{QStringLiteral(
                               "Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo.")});
    EXPECT_EQ(onde.ativas.front(), &tela);
    EXPECT_TRUE(onde.botaoVisivel.front());
    // Drawn before the box covers it: an unpainted prompt shows black around the box.
    EXPECT_GT(onde.pintadas.front(), 0);

    // Closed at once, before it became active: nothing is told afterwards.
    onde.textos.clear();
    tela.show();
    tela.BtCancelar->click();
    atras.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&atras));
    QCoreApplication::processEvents();
    EXPECT_TRUE(onde.textos.isEmpty());
}

TEST(TelaImpressao, ValidacaoDePaginasEArquivos)
{
    teste::aplicacao();
    shell::MensageiroGravador mensagens(true);
    QTemporaryDir dir;
    TTelaImp tela;
    tela.edPaginas->setText(QStringLiteral("3-1"));
    tela.edPaginasExit();
    EXPECT_TRUE(tela.edPaginas->text().isEmpty());
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Intervalo de páginas inválido!"));

    const QString doc = dir.filePath(QStringLiteral("rel.doc"));
    EXPECT_TRUE(tela.FValidaArquivo(doc, QStringLiteral("S")));
    EXPECT_EQ(tela.edSalvarArq->text(), dir.filePath(QStringLiteral("rel.txt")));
    EXPECT_FALSE(tela.FValidaArquivo(QStringLiteral("/nao/existe/x.txt"), QStringLiteral("S")));
    EXPECT_FALSE(tela.FValidaArquivo(dir.filePath(QStringLiteral("falta.txt")), QStringLiteral("I")));
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Este arquivo não existe no diretório atual!"));
    EXPECT_TRUE(tela.FValidaArquivo(dir.filePath(QStringLiteral("novo.txt")), QStringLiteral("S")));
}

TEST(ConfigImpressao, GravaLocalPadraoOuProximaImpressao)
{
    teste::aplicacao();
    shell::MensageiroGravador mensagens;
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::globais().CodSistema = QStringLiteral("PST");
    estadoImpressao() = EstadoImpressao();
    {
        TConfigImp f(*c, QStringLiteral("RELCIDADES"));
        EXPECT_TRUE(f.CheckLocal->isEnabled());
        f.Linhas->setValue(66);
        f.MostraPorta->setEditText(QStringLiteral("LPT2"));
        f.MostraImpressoras->setCurrentIndex(9); // Rima
        f.RGCompressao->button(3)->setChecked(true);
        f.CheckNegrito->setChecked(true);
        f.CheckPadrao->setChecked(true);
        f.BtOKClick();
    }
    const auto r = c->consultar(QStringLiteral("SELECT * FROM RELATORP"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"OPCAOMENU"), QStringLiteral("RELCIDAD"));
    EXPECT_EQ(r.primeira().texto(u"CONFIGLOCAL"), ConfigPadrao);
    EXPECT_EQ(r.primeira().texto(u"PORTA"), QStringLiteral("LPT2"));
    EXPECT_EQ(r.primeira().texto(u"IMPRESSORA"), QStringLiteral("pfRima"));
    EXPECT_EQ(r.primeira().texto(u"COMPRESSAO"), QStringLiteral("pCompr20"));
    EXPECT_EQ(r.primeira().texto(u"NEGRITO"), QStringLiteral("V"));
    {
        // Loaded back; a typed port and neither box ticked: next printout only.
        TConfigImp f(*c, QStringLiteral("RELCIDAD"));
        EXPECT_EQ(f.Linhas->value(), 66);
        EXPECT_EQ(f.MostraImpressoras->currentIndex(), 9);
        f.MostraPorta->setEditText(QStringLiteral("matricial"));
        f.BtOKClick();
    }
    EXPECT_EQ(estadoImpressao().VetorImpressao[0], QStringLiteral("66"));
    EXPECT_EQ(estadoImpressao().VetorImpressao[3], QStringLiteral("matricial"));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM RELATORP")).primeira().inteiro(u"N"), 1);
    estadoImpressao() = EstadoImpressao();
}

// The port list offers this machine's printers: the default one under its usual caption, the
// print queues and the parallel ports present; never ports it does not have.
TEST(ConfigImpressao, PortasSaoAsImpressorasDestaMaquina)
{
    teste::aplicacao();
    shell::MensageiroGravador mensagens;
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::globais().CodSistema = QStringLiteral("PST");
    estadoImpressao() = EstadoImpressao();
    defineFilasConhecidas({QStringLiteral("escritorio"), QStringLiteral("balcao")}, QStringLiteral("balcao"));
    QStringList esperado{QStringLiteral("Impressora Padrão do Windows"), QStringLiteral("escritorio"),
                         QStringLiteral("balcao")};
    for (int i = 1; i <= 9; ++i)
        if (QFileInfo::exists(QStringLiteral("/dev/lp%1").arg(i - 1)))
            esperado << QStringLiteral("LPT%1").arg(i);
    struct Caso
    {
        int indice;        // -1: typed
        const char *texto; // typed text
        const char *porta; // stored PORTA
    };
    for (const Caso k : {Caso{2, "", "balcao"}, Caso{0, "", ""}, Caso{-1, "COM1", "COM1"}}) {
        {
            TConfigImp f(*c, QStringLiteral("CadEstados"));
            QStringList itens;
            for (int i = 0; i < f.MostraPorta->count(); ++i)
                itens << f.MostraPorta->itemText(i);
            EXPECT_EQ(itens, esperado);
            if (k.indice >= 0)
                f.MostraPorta->setCurrentIndex(k.indice);
            else
                f.MostraPorta->setEditText(QString::fromUtf8(k.texto));
            f.CheckPadrao->setChecked(true);
            f.BtOKClick();
        }
        const auto r = c->consultar(QStringLiteral("SELECT PORTA FROM RELATORP"));
        ASSERT_EQ(r.quantidade(), 1);
        EXPECT_EQ(r.primeira().texto(u"PORTA").trimmed(), QString::fromUtf8(k.porta));
        // Opened again, the stored port is shown.
        TConfigImp f(*c, QStringLiteral("CadEstados"));
        EXPECT_EQ(f.valores().porta, QString::fromUtf8(k.porta));
    }
    EXPECT_TRUE(mensagens.textos().isEmpty());
    limpaFilasConhecidas();
}
