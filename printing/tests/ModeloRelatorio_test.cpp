#include "printing/ModeloRelatorio.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

void grava(const QString &arquivo, const QByteArray &texto)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

QGuiApplication &app()
{
    static int argc = 1;
    static char nome[] = "modelo_relatorio";
    static char *argv[] = {nome, nullptr};
    static QGuiApplication a(argc, argv);
    return a;
}

QString textoPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// A stored name reaches only files inside the report folder.
TEST(ModeloRelatorio, CaminhoFicaNaPasta)
{
    QTemporaryDir raiz;
    const QString pasta = raiz.path() + S("/relatorios");
    grava(pasta + S("/PdvLaser.rav"), "{}");
    grava(raiz.path() + S("/fora.rav"), "{}");
    QFile::link(raiz.path() + S("/fora.rav"), pasta + S("/atalho.rav"));
    struct Caso
    {
        const char *nome;
        const char *esperado; // relative to the folder; nullptr: refused
    } casos[] = {
        {"PdvLaser.rav", "PdvLaser.rav"},
        {"  laser\\PdvLaser.rav ", "laser/PdvLaser.rav"},
        {"laser/../PdvLaser.rav", "PdvLaser.rav"},
        {"../fora.rav", nullptr},
        {"laser/../../fora.rav", nullptr},
        {"/etc/passwd", nullptr},
        {"C:\\Kvz\\PdvLaser.rav", nullptr},
        {"atalho.rav", nullptr}, // a link leading out of the folder
        {"", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.esperado) {
            EXPECT_EQ(FCaminhoModelo(pasta, S(c.nome)), pasta + S("/") + S(c.esperado));
        } else {
            try {
                FCaminhoModelo(pasta, S(c.nome));
                ADD_FAILURE() << "aceitou";
            } catch (const shell::ErroNegocio &e) {
                EXPECT_TRUE(e.texto().startsWith(S("O modelo de relatório"))) << e.texto().toStdString();
            }
        }
    }
    // An absolute name inside the folder is its file.
    EXPECT_EQ(FCaminhoModelo(pasta, pasta + S("/PdvLaser.rav")), pasta + S("/PdvLaser.rav"));
    EXPECT_EQ(FNomeVizinho(S("laser\\PdvLaser.rav"), S("PdvLaser2.rav")), S("laser/PdvLaser2.rav"));
    EXPECT_EQ(FNomeVizinho(S("PdvLaser.rav"), S("PdvLaser2.rav")), S("PdvLaser2.rav"));
}

TEST(ModeloRelatorio, ModeloInvalidoRecusado)
{
    struct Caso
    {
        const char *texto, *motivo;
    } casos[] = {
        {"{ nada", "unterminated"},
        {"[1]", "não é um objeto"},
        {R"({"elementos":[{"tipo":"script","x":1,"y":1}]})", "desconhecido \"script\""},
        {R"({"elementos":[{"tipo":"texto","y":1}]})", "não tem x"},
        {R"({"elementos":[{"tipo":"banda","x":0,"y":1,"altura":5}]})", "banda sem visão"},
        {R"({"elementos":[{"tipo":"banda","visao":"V","x":0,"y":1}]})", "banda sem altura"},
        {R"({"elementos":[{"tipo":"banda","visao":"V","x":0,"y":1,"altura":5,"elementos":[{"tipo":"banda","visao":"V","x":0,"y":0,"altura":1}]}]})",
         "banda dentro de banda"},
        {R"({"elementos":[{"tipo":"imagem","x":0,"y":1,"largura":20,"imagem":"{:Logo}"}]})",
         "imagem sem largura ou altura"},
        {R"({"pagina":{"largura":10}})", "tamanho de página"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        try {
            FLeModelo(S("m.rav"), c.texto);
            ADD_FAILURE() << "aceitou";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(e.texto().startsWith(S("O modelo de relatório m.rav é inválido: ")))
                << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(S(c.motivo), Qt::CaseInsensitive)) << e.texto().toStdString();
        }
    }
}

// A file of the folder wins over the shipped template; the shipped one serves a bare name only.
TEST(ModeloRelatorio, ModeloPadraoQuandoFaltaNaPasta)
{
    QTemporaryDir raiz;
    const std::map<QString, QByteArray> padroes{{S("PdvLaser.rav"), R"({"elementos":[]})"}};
    EXPECT_EQ(FCarregaModelo(raiz.path(), S("pdvlaser.rav"), padroes).nome, S("PdvLaser.rav"));
    EXPECT_THROW(FCarregaModelo(raiz.path(), S("sub/PdvLaser.rav"), padroes), shell::ErroNegocio);
    EXPECT_THROW(FCarregaModelo(raiz.path(), S("Outro.rav"), padroes), shell::ErroNegocio);
    grava(raiz.path() + S("/PdvLaser.rav"), R"({"pagina":{"altura":148},"elementos":[]})");
    EXPECT_EQ(FCarregaModelo(raiz.path(), S("PdvLaser.rav"), padroes).altura, 148);
}

// Bands run over pages; fixed texts go on the pages they name; names the data lacks are reported.
TEST(ModeloRelatorio, PdfComBandaEmVariasPaginas)
{
    app();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "sem pdftotext";
    DadosRelatorio dados;
    VisaoRelatorio &itens = dados.visao(S("Itens"));
    itens.colunas = {S("COD"), S("DESCR")};
    for (int i = 1; i <= 25; ++i) {
        LinhaRelatorio &l = itens.novaLinha();
        defineValor(l, S("cod"), QString::number(i).rightJustified(3, QLatin1Char('0')));
        defineValor(l, S("Descr"), S("ITEM %1").arg(i));
    }
    dados.visao(S("Cab")).colunas = {S("CLIENTE")};
    defineValor(dados.visao(S("Cab")).novaLinha(), S("CLIENTE"), S("ANA"));
    dados.defineParametro(S("pForo"), S("3. FORO"));
    const ModeloRelatorio m = FLeModelo(S("teste.rav"), R"({
      "pagina": {"largura": 210, "altura": 100, "margem": 5},
      "elementos": [
        {"tipo": "texto", "x": 0, "y": 0, "texto": "Cliente: {Cab.Cliente} {Cab.Falta} {:Nada}"},
        {"tipo": "linha", "x": 0, "y": 6, "x2": 200},
        {"tipo": "banda", "visao": "Itens", "x": 0, "y": 10, "altura": 7, "ate": 80, "elementos": [
          {"tipo": "texto", "x": 0, "y": 0, "texto": "{COD} {DESCR}"}]},
        {"tipo": "texto", "x": 0, "y": 84, "paginas": "ultima", "texto": "Fim {:PFORO}"}
      ]})");
    QTemporaryDir dir;
    const QString pdf = dir.path() + S("/r.pdf");
    const ResultadoRelatorio r = FGeraPdfRelatorio(pdf, m, dados);
    EXPECT_EQ(r.paginas, 3); // 10 rows a page
    EXPECT_EQ(r.avisos, QStringList({S("coluna Cab.Falta"), S("parâmetro Nada")}));
    const QStringList paginas = textoPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 3);
    EXPECT_EQ(paginas[0].count(S("Cliente: ANA")), 1);
    EXPECT_TRUE(paginas[0].contains(S("001 ITEM 1")));
    EXPECT_TRUE(paginas[0].contains(S("010 ITEM 10")));
    EXPECT_FALSE(paginas[0].contains(S("011 ITEM 11")));
    EXPECT_TRUE(paginas[1].contains(S("020 ITEM 20")));
    EXPECT_TRUE(paginas[2].contains(S("025 ITEM 25")));
    EXPECT_FALSE(paginas[1].contains(S("Fim")));
    EXPECT_TRUE(paginas[2].contains(S("Fim 3. FORO")));
}

// A picture that cannot be read is told once and leaves the rest of the page printed.
TEST(ModeloRelatorio, ImagemIlegivelAvisada)
{
    app();
    DadosRelatorio dados;
    dados.defineParametro(S("Logo"), S("bm9uZQ=="));
    const ModeloRelatorio m = FLeModelo(S("m.rav"), R"({"elementos": [
        {"tipo": "imagem", "x": 0, "y": 0, "largura": 20, "altura": 20, "imagem": "{:Logo}"},
        {"tipo": "texto", "x": 0, "y": 30, "texto": "depois"}]})");
    QTemporaryDir dir;
    const ResultadoRelatorio r = FGeraPdfRelatorio(dir.path() + S("/r.pdf"), m, dados);
    EXPECT_EQ(r.paginas, 1);
    EXPECT_EQ(r.avisos, QStringList{S("imagem {:Logo} inválida")});
}

// Each section starts on a new page; an empty band still gives its section one page.
TEST(ModeloRelatorio, SecoesEmPaginasProprias)
{
    app();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "sem pdftotext";
    DadosRelatorio dados;
    VisaoRelatorio &v = dados.visao(S("Parcelas"));
    v.colunas = {S("N")};
    for (int i = 1; i <= 3; ++i)
        defineValor(v.novaLinha(), S("N"), S("Parcela %1").arg(i));
    const ModeloRelatorio m = FLeModelo(S("s.rav"), R"({"pagina": {"altura": 100, "margem": 5}, "secoes": [
        {"elementos": [{"tipo": "texto", "x": 0, "y": 0, "texto": "Cabeçalho"}]},
        {"elementos": [{"tipo": "banda", "visao": "Parcelas", "x": 0, "y": 0, "altura": 40, "elementos": [
          {"tipo": "texto", "x": 0, "y": 0, "texto": "{N}"}]}]}]})");
    QTemporaryDir dir;
    const ResultadoRelatorio r = FGeraPdfRelatorio(dir.path() + S("/s.pdf"), m, dados);
    EXPECT_EQ(r.paginas, 3); // the header, then two receipts a page
    const QStringList paginas =
        textoPdf(dir.path() + S("/s.pdf")).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 3);
    EXPECT_TRUE(paginas[0].contains(S("Cabeçalho")));
    EXPECT_FALSE(paginas[0].contains(S("Parcela")));
    EXPECT_TRUE(paginas[1].contains(S("Parcela 2")));
    EXPECT_TRUE(paginas[2].contains(S("Parcela 3")));
    EXPECT_THROW(FLeModelo(S("s.rav"), R"({"secoes": [{"elementos": [{"tipo": "x", "x": 0, "y": 0}]}]})"),
                 shell::ErroNegocio);
}
