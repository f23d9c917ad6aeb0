#include "printing/PrintFast.h"

#include "shell/nucleo/Mensagens.h"
#include "tests/support/Golden.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

const QDateTime Relogio(QDate(2026, 3, 7), QTime(14, 35, 12));

// An engine writing raw to a file in its own folder, with the header clock fixed.
struct Motor
{
    QTemporaryDir dir;
    TPrintFast pf;
    QString saida = dir.filePath(QStringLiteral("impressora.prn"));

    Motor()
    {
        pf.PrinterPort = saida;
        pf.relogio = [] { return Relogio; };
        pf.HeaderData.Title1 = QStringLiteral("Relação de Cidades");
        pf.HeaderData.Left2 = QStringLiteral("Filial Centro");
        pf.HeaderData.Left3 = QStringLiteral("Corvane Posto");
        pf.HeaderData.ColHeader1 = QStringLiteral("Codigo,000;Cidade,028;Estado,069");
        pf.PageWidth = 77;
    }
    QByteArray bytes() const { return leArquivo(saida); }
};

QStringList textos(const std::vector<shell::Aviso> &avisos)
{
    QStringList r;
    for (const shell::Aviso &a : avisos)
        r << a.texto;
    return r;
}

const TPrinterName TodosModelos[] = {pfPadraoIBM,     pfDeskjet500,   pfDeskjet600,
                                     pfRima,          pfEpson9pinos,  pfEmiliaPS,
                                     pfEpsonStylusC2, pfCanonBJC4000, pfEpson24pinos};

} // namespace

TEST(PrintFast, RelatorioPequenoDeCadaModelo)
{
    shell::MensageiroGravador mensagens;
    for (TPrinterName modelo : TodosModelos) {
        Motor m;
        m.pf.PrinterName = modelo;
        m.pf.QtLines = 9;
        ASSERT_TRUE(m.pf.FIniciaImpressao()) << nomeModelo(modelo).toStdString();
        // What the set-up sends at the start: the six "off" strings, then the chosen ones.
        for (const QByteArray *c : {&Compr175Desliga, &Compr20Desliga, &Elite12Desliga, &NegritoDesliga,
                                    &ExpandidoDesliga, &OitoLinhasDesliga})
            m.pf.PEnviaCodigo(*c);
        m.pf.PEnviaCodigo(Compr175Liga);
        m.pf.PEnviaCodigo(OitoLinhasLiga);
        m.pf.PEscreve(QStringLiteral("0001"), 0, false);
        m.pf.PEscreve(NegritoLiga, QStringLiteral("São Paulo áçÃ°º"), 28, false);
        m.pf.PEscreve(NegritoDesliga, QStringLiteral("SP"), 71, true);
        m.pf.PEscreve(ExpandidoLiga, QStringLiteral("Total"), 0, false);
        m.pf.PEscreve(ExpandidoDesliga, TPrintFast::FFormataNumero(QStringLiteral("###,##0.00"), 1234.5), 20,
                      true);
        m.pf.PEscreve(Compr20Liga + Elite12Liga, QStringLiteral("fim"), 0, true);
        m.pf.PEscreve(QStringLiteral("pagina 2"), 0, true);
        m.pf.PNovaPagina();
        m.pf.PFinaliza();
        comparaComDados(QStringLiteral("modelo_%1.prn").arg(nomeModelo(modelo)), m.bytes());
    }
    EXPECT_TRUE(mensagens.mensagens().empty());
}

TEST(PrintFast, CodigosDosModelos)
{
    EXPECT_EQ(codigosDoModelo(pfEmiliaPS).NegritoLiga, QByteArray("\x1bg"));
    EXPECT_EQ(codigosDoModelo(pfDeskjet500).Compr20Liga, QByteArray("\x1b(s16.67H"));
    EXPECT_EQ(codigosDoModelo(pfDeskjet600).Compr20Liga, QByteArray("\x1b(s20H"));
    EXPECT_EQ(codigosDoModelo(pfRima).Elite12Desliga, QByteArray("\x1b[\x01", 3));
    EXPECT_EQ(codigosDoModelo(pfCanonBJC4000).Compr20Liga, QByteArray("\x1bM\x0f"));
    for (TPrinterName m : TodosModelos) {
        EXPECT_EQ(codigosDoModelo(m).SaltoPagina, QByteArray("\x0c"));
        EXPECT_EQ(codigosDoModelo(m).TamanhoPagina, QByteArray("\x1b\x43"));
        EXPECT_EQ(modeloDoNome(nomeModelo(m)), m);
    }
    EXPECT_FALSE(modeloDoNome(QStringLiteral("pfOutra")).has_value());
}

TEST(PrintFast, TraducaoDosCaracteres)
{
    EXPECT_EQ(TPrintFast::FConverteCaracteres(QStringLiteral("áçÃ°º")), QByteArray("\xA0\x87\xC7\xF8\xA7"));
    EXPECT_EQ(TPrintFast::FConverteCaracteres(QStringLiteral("ÁãÂÉÍÓÕÚÜÇÑñª")),
              QByteArray("\xB5\xC6\xB6\x90\xD6\xE0\xE5\xE9\x9A\x80\xA5\xA4\xA6"));
    // Not in the table: the Windows code passes unchanged.
    EXPECT_EQ(TPrintFast::FConverteCaracteres(QStringLiteral("ab€§")), QByteArray("ab\x80\xA7"));
}

TEST(PrintFast, CabecalhoEColunas)
{
    Motor m;
    m.pf.Preview = true; // the text the preview gets, without any window installed
    ASSERT_TRUE(m.pf.FIniciaImpressao());
    m.pf.PEscreve(QStringLiteral("ab"), 5, false);
    m.pf.PEscreve(QStringLiteral("cd"), 3, false); // lower column: follows directly
    EXPECT_EQ(m.pf.PCol(), 2);
    m.pf.PEscreve(QStringLiteral("e"), 9, true);
    m.pf.PEscreve(QString(), 0, true);
    const QStringList &t = m.pf.textoPreview();
    ASSERT_GE(t.size(), 8);
    EXPECT_EQ(t[0], QStringLiteral("07/03/2026 14:35:12") + QString(10, QLatin1Char(' ')) +
                        QStringLiteral("Relação de Cidades") + QString(18, QLatin1Char(' ')) +
                        QStringLiteral("Página:") + QStringLiteral(" 0001"));
    EXPECT_EQ(t[0].indexOf(QStringLiteral("Página:")), 77 - 12);
    EXPECT_EQ(t[0].indexOf(QStringLiteral("0001")), 77 - 4);
    // The empty right text still places its column at the page width.
    EXPECT_EQ(t[1], QStringLiteral("Filial Centro").leftJustified(77));
    EXPECT_EQ(t[2], QStringLiteral("Corvane Posto").leftJustified(77));
    EXPECT_EQ(t[3], QString());
    EXPECT_EQ(t[4], QStringLiteral("Codigo") + QString(22, QLatin1Char(' ')) + QStringLiteral("Cidade") +
                        QString(35, QLatin1Char(' ')) + QStringLiteral("Estado"));
    EXPECT_EQ(t[5], QString(77, QLatin1Char('-')));
    // "cd" at column 3 makes the current column 5, so "e" gets four blanks.
    EXPECT_EQ(t[6], QStringLiteral("     abcd    e"));
    EXPECT_EQ(t[7], QString());
    m.pf.PFinaliza();
}

// The last line left open when the job ends still reaches the preview (the device got it as written).
TEST(PrintFast, LinhaAbertaNoFimVaiParaAVisualizacao)
{
    Motor m;
    m.pf.Preview = true;
    m.pf.PageHeader = false;
    ASSERT_TRUE(m.pf.FIniciaImpressao());
    m.pf.PEscreve(QStringLiteral("linha"), 0, true);
    m.pf.PEscreve(QStringLiteral("sem fim"), 2, false);
    m.pf.PFinaliza();
    EXPECT_EQ(m.pf.textoPreview(), (QStringList{QStringLiteral("linha"), QStringLiteral("  sem fim")}));
}

TEST(PrintFast, CabecalhoMinimoENumeroGrande)
{
    Motor m;
    m.pf.Preview = true;
    m.pf.HeaderData = THeaderData();
    m.pf.HeaderData.FirstPage = 12345;
    m.pf.HeaderData.PrintDateTime = false;
    m.pf.PageWidth = 40;
    ASSERT_TRUE(m.pf.FIniciaImpressao());
    m.pf.PEscreve(QStringLiteral("x"), 0, true);
    const QStringList &t = m.pf.textoPreview();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0], QString(28, QLatin1Char(' ')) + QStringLiteral("Página:") + QStringLiteral(" 12345"));
    EXPECT_EQ(t[1], QString(40, QLatin1Char(' '))); // line 2 always printed
    EXPECT_EQ(t[2], QString(40, QLatin1Char('-')));
    EXPECT_EQ(t[3], QStringLiteral("x"));
    m.pf.PFinaliza();
}

TEST(PrintFast, LinhasPorPagina)
{
    struct Caso
    {
        int qtLinhas, linhas, paginasEsperadas, ultimaPaginaLinhas;
    };
    // A 6-line header leaves 54 lines of a 60-line page; 0 lines becomes 60.
    const Caso casos[] = {{60, 54, 2, 0}, {60, 55, 2, 1}, {0, 130, 3, 22}, {10, 8, 3, 0}};
    for (const Caso &c : casos) {
        Motor m;
        m.pf.QtLines = c.qtLinhas;
        m.pf.Preview = true;
        ASSERT_TRUE(m.pf.FIniciaImpressao());
        for (int i = 1; i <= c.linhas; ++i)
            m.pf.PEscreve(QStringLiteral("linha %1").arg(i), 0, true);
        const int porPagina = m.pf.QtLines; // the preview pads every page
        const int ultimas = m.pf.LineNumber - 7;
        EXPECT_EQ(ultimas, c.ultimaPaginaLinhas) << c.linhas;
        m.pf.PNovaPagina();
        EXPECT_EQ(m.pf.PageNumber - 1, c.paginasEsperadas) << c.linhas;
        EXPECT_EQ(m.pf.textoPreview().size() % porPagina, 0) << c.linhas;
        m.pf.PFinaliza();
        EXPECT_EQ(m.bytes().count('\x0c'), 0); // preview: nothing reaches the port
    }
}

TEST(PrintFast, SelecaoDePaginas)
{
    const std::pair<const char *, const char *> casos[] = {
        {"1-3;5", "1;2;3;5;"}, {"7", "7;"},       {"2;5-", "2;"}, {" 4;9 ", "4;9;"},
        {";3", "3;"},          {"3-1", ""},       {"1;;2", ""},   {"1--2", ""},
        {"abc", ""},           {";", ""},         {"-", ""},      {"", ""},
        {"1-2-3", ""},         {"2-4", "2;3;4;"},
    };
    for (const auto &[texto, esperado] : casos) {
        TPrintFast pf;
        pf.PAtribuiPaginas(QString::fromUtf8(texto));
        EXPECT_EQ(pf.Paginas(), QString::fromUtf8(esperado)) << texto;
    }
    TPrintFast pf;
    pf.PAtribuiPaginas(QStringLiteral("1-3;5"));
    EXPECT_TRUE(pf.FImprimePagina(4)); // every page while TodasPaginas holds
    pf.PAtribuiTodasPaginas(false);
    EXPECT_TRUE(pf.FImprimePagina(3));
    EXPECT_FALSE(pf.FImprimePagina(4));
    EXPECT_TRUE(pf.FImprimePagina(5));
}

TEST(PrintFast, PaginasEscolhidasEReimpressao)
{
    shell::MensageiroGravador mensagens;
    QTemporaryDir dir;
    const QString paginas = dir.filePath(QStringLiteral("relatorio.txt"));
    QByteArray completo;
    {
        Motor m;
        m.pf.QtLines = 8; // header of 6 lines + 2 data lines
        m.pf.PAtribuiArquivoPaginas(paginas);
        m.pf.PAtribuiPaginas(QStringLiteral("1;3"));
        m.pf.PAtribuiTodasPaginas(false);
        ASSERT_TRUE(m.pf.FIniciaImpressao());
        for (int i = 1; i <= 6; ++i)
            m.pf.PEscreve(QStringLiteral("dado %1 ç").arg(i), 2, true);
        m.pf.PNovaPagina();
        m.pf.PFinaliza();
        EXPECT_EQ(m.pf.PageNumber, 5); // pages left out still count
        comparaComDados(QStringLiteral("selecao_1_3.prn"), m.bytes());
        comparaComDados(QStringLiteral("selecao_1_3_paginas.txt"), leArquivo(paginas));
        completo = m.bytes();
    }
    ASSERT_TRUE(QFile::exists(paginas)); // a named page file stays

    // Reprint of page 3 only from the saved file: the recorded text, translated again.
    Motor r;
    r.pf.PAtribuiArquivoPaginas(paginas);
    r.pf.PAtribuiReimpressao(true);
    r.pf.PAtribuiPaginas(QStringLiteral("3"));
    r.pf.PAtribuiTodasPaginas(false);
    ASSERT_TRUE(r.pf.FIniciaImpressao());
    r.pf.PReimprimeArquivo();
    EXPECT_FALSE(r.pf.Reimpressao());
    comparaComDados(QStringLiteral("reimpressao_3.prn"), r.bytes());
    // A reprinted page is its recorded lines without the last line end, then the form feed.
    EXPECT_TRUE(completo.endsWith(r.bytes().chopped(1) + "\r\n\x0c"));
    EXPECT_TRUE(mensagens.mensagens().empty());
    EXPECT_TRUE(r.pf.avisos().empty());
}

TEST(PrintFast, ReimpressaoDeArquivoInexistente)
{
    shell::MensageiroGravador mensagens;
    Motor r;
    r.pf.PAtribuiArquivoPaginas(r.dir.filePath(QStringLiteral("nao.txt")));
    r.pf.PAtribuiReimpressao(true);
    ASSERT_TRUE(r.pf.FIniciaImpressao());
    r.pf.PReimprimeArquivo();
    ASSERT_EQ(r.pf.avisos().size(), 1u);
    EXPECT_TRUE(r.pf.avisos()[0].texto.contains(QStringLiteral("Não conseguiu abrir")));
    EXPECT_EQ(r.pf.avisos()[0].tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(r.pf.avisos()[0].titulo, QStringLiteral("Informação"));
    EXPECT_TRUE(mensagens.mensagens().empty()); // the engine shows no box
    EXPECT_TRUE(r.bytes().isEmpty());
    EXPECT_FALSE(r.pf.emJob());
}

TEST(PrintFast, SaidaQueNaoAbreFalha)
{
    shell::MensageiroGravador mensagens;
    TPrintFast pf;
    pf.PrinterPort = QStringLiteral("/nao/existe/lp0");
    EXPECT_FALSE(pf.FIniciaImpressao());
    ASSERT_EQ(textos(pf.avisos()), QStringList{QStringLiteral("Impressora sendo utilizada ou não pronta.")});
    pf.PEscreve(QStringLiteral("nada"), 0, true); // harmless after the failure
    pf.PFinaliza();
    EXPECT_EQ(pf.avisos().size(), 1u);
    // Handed over once: taken, none is left to show again.
    EXPECT_EQ(pf.tomaAvisos().size(), 1u);
    EXPECT_TRUE(pf.avisos().empty());
    EXPECT_TRUE(mensagens.mensagens().empty());
}

TEST(PrintFast, ArquivoParaImprimirDepoisGravadoSemImpressora)
{
    shell::MensageiroGravador mensagens;
    defineFilasConhecidas({}, QString()); // a workstation without print queues
    QTemporaryDir dir;
    const QString salvo = dir.filePath(QStringLiteral("relatorio.txt"));
    TPrintFast pf;
    pf.PageHeader = false;
    pf.PAtribuiArquivoPaginas(salvo);
    ASSERT_TRUE(pf.FIniciaImpressao());
    EXPECT_EQ(textos(pf.avisos()), QStringList{QStringLiteral("Impressora sendo utilizada ou não pronta.")});
    pf.PEscreve(QStringLiteral("Goiânia"), 0, true);
    pf.PFinaliza();
    EXPECT_EQ(pf.avisos().size(), 1u); // nothing more at the end
    EXPECT_TRUE(mensagens.mensagens().empty());
    const QByteArray paginas = leArquivo(salvo);
    EXPECT_TRUE(paginas.startsWith("[Pag1,Lin0]=Goi\xE2nia\r\n")) << paginas.constData();
    EXPECT_FALSE(QFile::exists(pf.arquivoSpool()));

    // Reprinting a saved file needs the printer.
    TPrintFast reimpressao;
    reimpressao.PAtribuiArquivoPaginas(salvo);
    reimpressao.PAtribuiReimpressao(true);
    EXPECT_FALSE(reimpressao.FIniciaImpressao());
    limpaFilasConhecidas();
}

TEST(PrintFast, PaginaTemporariaEApagada)
{
    Motor m;
    ASSERT_TRUE(m.pf.FIniciaImpressao());
    const QString spool = m.pf.arquivoSpool();
    EXPECT_TRUE(spool.startsWith(pastaTemporaria()));
    EXPECT_TRUE(QFile::exists(spool + QStringLiteral(".txt")));
    m.pf.PEscreve(QStringLiteral("x"), 0, true);
    m.pf.PFinaliza();
    EXPECT_FALSE(QFile::exists(spool));
    EXPECT_FALSE(QFile::exists(spool + QStringLiteral(".txt")));
    EXPECT_EQ(QFileInfo(pastaTemporaria()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
}

TEST(PrintFast, FilaDeImpressaoPorLp)
{
    shell::MensageiroGravador mensagens;
    QStringList chamada;
    QByteArray enviado;
    defineExecutor([&](const QString &programa, const QStringList &args) {
        chamada = QStringList{programa} + args;
        enviado = leArquivo(args.last());
        return true;
    });
    struct Caso
    {
        const char *porta;
        const char *fila;   // empty: refused
        const char *padrao; // the default queue of the print system
        bool semFilas = false;
    };
    const Caso casos[] = {{"matricial", "matricial", "laser"},
                          {"", "laser", "laser"},
                          {"", "matricial", ""}, // no default set: the first queue
                          {"", "", "", true},
                          {"outra", "", "laser"},
                          {"matricial; rm -rf /", "", "laser"},
                          {"-d x", "", "laser"}};
    for (const Caso &c : casos) {
        chamada.clear();
        mensagens.limpa();
        defineFilasConhecidas(c.semFilas ? QStringList()
                                         : QStringList{QStringLiteral("matricial"), QStringLiteral("laser")},
                              QString::fromUtf8(c.padrao));
        TPrintFast pf;
        pf.PageHeader = false;
        pf.PrinterPort = QString::fromUtf8(c.porta);
        const bool iniciou = pf.FIniciaImpressao();
        EXPECT_EQ(iniciou, *c.fila != 0) << c.porta;
        pf.PEscreve(QStringLiteral("ação"), 0, true);
        pf.PFinaliza();
        if (*c.fila) {
            EXPECT_EQ(chamada.mid(0, 6),
                      (QStringList{QStringLiteral("lp"), QStringLiteral("-d"), QString::fromUtf8(c.fila),
                                   QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("--")}));
            EXPECT_EQ(enviado, QByteArray("a\x87\xC6o\r\n"));
        } else {
            EXPECT_TRUE(chamada.isEmpty());
            EXPECT_EQ(textos(pf.avisos()),
                      QStringList{QStringLiteral("Impressora sendo utilizada ou não pronta.")})
                << c.porta;
        }
        EXPECT_TRUE(mensagens.mensagens().empty()) << c.porta;
    }
    defineExecutor({});
    limpaFilasConhecidas();
}

// What the engine has to tell comes back with the box kind and title it is shown in; the engine
// itself shows nothing.
TEST(PrintFast, AvisosComTipoETitulo)
{
    shell::MensageiroGravador mensagens;
    QTemporaryDir dir;
    const QString porta = dir.filePath(QStringLiteral("termica.prn"));
    struct Caso
    {
        const char *descricao;
        std::function<void(TPrintFast &)> prepara;
        shell::TipoMensagem tipo;
        const char *titulo;
        const char *inicioTexto;
    };
    const Caso casos[] = {
        {"saída que não abre", [](TPrintFast &pf) { pf.PrinterPort = QStringLiteral("/nao/existe/lp0"); },
         shell::TipoMensagem::Aviso, "Atenção", "Impressora sendo utilizada"},
        {"arquivo de páginas que não se cria",
         [&](TPrintFast &pf) {
             pf.PrinterPort = dir.filePath(QStringLiteral("lp"));
             pf.PAtribuiArquivoPaginas(dir.path()); // a folder, not a file
         },
         shell::TipoMensagem::Informacao, "Informação", "Atenção !!! Não conseguiu criar"},
        {"impressora térmica",
         [&](TPrintFast &pf) {
             pf.PrinterPort = porta;
             pf.PrinterTermic = true;
         },
         shell::TipoMensagem::Informacao, "Information", "Printed Termic"},
    };
    for (const Caso &c : casos) {
        TPrintFast pf;
        pf.PageHeader = false;
        c.prepara(pf);
        pf.FIniciaImpressao();
        pf.PEscreve(QStringLiteral("x"), 0, true);
        pf.PFinaliza();
        ASSERT_EQ(pf.avisos().size(), 1u) << c.descricao;
        EXPECT_EQ(pf.avisos()[0].tipo, c.tipo) << c.descricao;
        EXPECT_EQ(pf.avisos()[0].titulo, QString::fromUtf8(c.titulo)) << c.descricao;
        EXPECT_TRUE(pf.avisos()[0].texto.startsWith(QString::fromUtf8(c.inicioTexto)))
            << c.descricao << ": " << pf.avisos()[0].texto.toStdString();
    }
    EXPECT_TRUE(leArquivo(porta).startsWith("x\r\n"));
    EXPECT_TRUE(mensagens.mensagens().empty());
}

TEST(PrintFast, PortasDosDispositivos)
{
    EXPECT_EQ(resolvePorta(QStringLiteral("LPT1")).caminho, QStringLiteral("/dev/lp0"));
    EXPECT_EQ(resolvePorta(QStringLiteral("lpt3")).caminho, QStringLiteral("/dev/lp2"));
    EXPECT_EQ(resolvePorta(QStringLiteral("COM2")).caminho, QStringLiteral("/dev/ttyS1"));
    EXPECT_EQ(resolvePorta(QStringLiteral("/dev/usb/lp0")).tipo, Destino::Dispositivo);
}

TEST(PrintFast, FormataNumeroERepete)
{
    EXPECT_EQ(TPrintFast::FFormataNumero(QStringLiteral("###,##0.00"), 1234.5), QStringLiteral("  1.234,50"));
    EXPECT_EQ(TPrintFast::FFormataNumero(QStringLiteral("#0.00"), 123456.0), QStringLiteral("123456,00"));
    EXPECT_EQ(TPrintFast::FRepeteCaracter(QLatin1Char('='), 3), QStringLiteral("==="));
    EXPECT_EQ(TPrintFast::FRepeteCaracter(QLatin1Char('='), 0), QString());
}

TEST(PrintFast, EventoDeNovaPaginaSemCabecalho)
{
    Motor m;
    m.pf.PageHeader = false;
    std::vector<int> paginas;
    m.pf.OnBeforeNewPage = [&](TPrintFast &pf, int &pagina) {
        paginas.push_back(pagina);
        pf.PEscreve(QStringLiteral("topo"), 0, true);
    };
    ASSERT_TRUE(m.pf.FIniciaImpressao());
    m.pf.PEscreve(QStringLiteral("a"), 0, true);
    m.pf.PNovaPagina();
    m.pf.PEscreve(QStringLiteral("b"), 0, true);
    m.pf.PFinaliza();
    EXPECT_EQ(paginas, (std::vector<int>{1, 2}));
    EXPECT_EQ(m.bytes(), QByteArray("topo\r\na\r\n\x0ctopo\r\nb\r\n"));
}
