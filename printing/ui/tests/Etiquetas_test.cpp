#include "printing/ImpressaoEtiquetas.h"
#include "printing/ui/DesenhoEtiquetas.h"
#include "printing/ui/ImprimirEtiqueta.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

// What an independent reader finds on the image.
QStringList leCodigos(const QImage &img, const QTemporaryDir &dir)
{
    const QString arquivo = dir.filePath(QStringLiteral("pagina.png"));
    img.save(arquivo);
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), arquivo});
    p.waitForFinished(30000);
    return QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(EtiquetasDesenho, CodigosDeBarrasLidosPorOutroLeitor)
{
    teste::aplicacao();
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) não instalado";
    QTemporaryDir dir;
    LayoutEtiqueta l;
    l.linha = 8;
    l.coluna = 2;
    l.largura = Decimal::doTexto(u"8");
    l.altura = Decimal::doTexto(u"3");
    l.margemLateral = Decimal::doTexto(u"0.5");
    l.margemSuperior = Decimal::doTexto(u"0.5");
    l.fonte = 8;
    l.tamanhoTexto = 20;
    l.usaCodBarra = true;
    l.campoUsaCodBarra = 1;
    l.larguraCodBarra = Decimal::doTexto(u"0.03");
    l.alturaCodBarra = Decimal::doTexto(u"1");
    struct Caso
    {
        int modelo;
        const char *dado, *lido;
    };
    for (const Caso c :
         {Caso{0, "789123456789", "EAN-13:7891234567895"}, Caso{1, "PST-000123", "CODE-128:PST-000123"}}) {
        l.modelo = c.modelo;
        std::vector<ItemEtiqueta> itens{{true, {QStringLiteral("Gasolina"), QString::fromLatin1(c.dado)}, 1}};
        // Three positions skipped: the label is in the second row, second column.
        const auto ops = planejaEtiquetas(l, {}, itens, 3);
        EXPECT_EQ(quantidadePaginasEtiquetas(ops), 1);
        const QStringList lidos = leCodigos(paginaEtiquetas(ops, 0, 300), dir);
        EXPECT_EQ(lidos, QStringList{QString::fromLatin1(c.lido)}) << c.dado;
    }
    EXPECT_TRUE(imagemCodigoBarras(QStringLiteral("abc"), 0, 30).isNull()); // not digits: no EAN
}

TEST(EtiquetasDesenho, PdfDasEtiquetas)
{
    teste::aplicacao();
    QTemporaryDir dir;
    LayoutEtiqueta l;
    l.linha = 2;
    l.coluna = 2;
    l.largura = Decimal::doTexto(u"8");
    l.altura = Decimal::doTexto(u"3");
    l.fonte = 8;
    l.tamanhoTexto = 20;
    std::vector<ItemEtiqueta> itens{{true, {QStringLiteral("Etanol")}, 5}};
    const auto ops = planejaEtiquetas(l, {}, itens, 0);
    EXPECT_EQ(quantidadePaginasEtiquetas(ops), 2);
    const QString pdf = dir.filePath(QStringLiteral("e.pdf"));
    ASSERT_TRUE(salvaEtiquetasPdf(ops, pdf));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) não instalado";
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(texto.count(QStringLiteral("Etanol")), 5);
}

TEST(EtiquetasDesenho, LayoutDoBancoNaVisualizacao)
{
    teste::aplicacao();
    shell::MensageiroGravador mensagens;
    teste::BancoTeste banco;
    auto c = banco.conectar();
    LayoutEtiqueta l;
    l.codEtiq = novoCodigoEtiqueta(*c);
    l.nome = QStringLiteral("GONDOLA");
    l.comando =
        PMontaComando({QStringLiteral("PRODUTO.CODPROD"), QStringLiteral("PRODUTO.DESCRICAO")}, false);
    l.linha = 2;
    l.coluna = 1;
    l.largura = Decimal::doTexto(u"8");
    l.altura = Decimal::doTexto(u"3");
    l.fonte = 8;
    l.tamanhoTexto = 10;
    ASSERT_TRUE(gravaEtiqueta(*c, l, QStringLiteral("01")).aceita());
    c->executar(QStringLiteral("INSERT INTO CONFIGETIQUETACAMPOS (CODETIQ, CAMPO, ROTULO, TAMANHOFONTE) "
                               "VALUES (:C, 'PRODUTO.DESCRICAO', 'D:', 12)"),
                {{QStringLiteral("C"), l.codEtiq}});
    c->confirmarTransacao();
    std::vector<ItemEtiqueta> itens{{true, {QStringLiteral("000001"), QStringLiteral("Gasolina comum")}, 3}};
    shell::Recusa recusa;
    const auto ops = preparaEtiquetas(*c, l.codEtiq, itens, 0, recusa);
    EXPECT_TRUE(recusa.aceita());
    std::vector<OperacaoEtiqueta> textos;
    for (const auto &o : ops)
        if (o.tipo == OperacaoEtiqueta::Texto)
            textos.push_back(o);
    ASSERT_EQ(textos.size(), 6u);
    EXPECT_EQ(textos[1].texto, QStringLiteral("D:Gasolina c"));
    EXPECT_EQ(textos[1].tamanhoFonte, 12);
    TFImprimirEtiqueta janela(ops);
    EXPECT_EQ(janela.quantidadePaginas(), 2);
    janela.irParaPagina(5);
    EXPECT_EQ(janela.pagina(), 1);
    std::vector<ItemEtiqueta> nada;
    EXPECT_TRUE(preparaEtiquetas(*c, QStringLiteral("999"), nada, 0, recusa).empty());
    EXPECT_EQ(recusa.texto, QStringLiteral("Etiqueta não cadastrada!"));
    // A layout that is not tabulated is refused as the planning refuses it.
    l.coluna = 0;
    ASSERT_TRUE(gravaEtiqueta(*c, l, QStringLiteral("01")).recusada());
    c->executar(QStringLiteral("UPDATE CONFIGETIQUETA SET COLUNA = 0 WHERE CODETIQ = :C"),
                {{QStringLiteral("C"), l.codEtiq}});
    c->confirmarTransacao();
    EXPECT_TRUE(preparaEtiquetas(*c, l.codEtiq, itens, 0, recusa).empty());
    EXPECT_EQ(recusa.texto,
              QStringLiteral("Não é possível imprimir sua etiqueta caso ela não esteja tabulada!"));
}
