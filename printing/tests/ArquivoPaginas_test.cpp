#include "printing/ArquivoPaginas.h"

#include "tests/support/Golden.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using impressao::TFilePage;

namespace {

QString grava(const QTemporaryDir &dir, const std::vector<std::tuple<int, int, QString>> &linhas)
{
    const QString nome = dir.filePath(QStringLiteral("paginas.txt"));
    TFilePage f;
    f.PAtribuiNomeArquivo(nome);
    EXPECT_TRUE(f.FAbreGravacao());
    for (const auto &[p, l, t] : linhas)
        f.PGravaLinha(p, l, t);
    f.PFecha();
    return nome;
}

} // namespace

TEST(ArquivoPaginas, RegistrosDeDuasPaginas)
{
    QTemporaryDir dir;
    const QString nome = grava(dir, {{1, 1, QStringLiteral("um")},
                                     {1, 2, QStringLiteral("dois ção")},
                                     {2, 1, QStringLiteral("três")},
                                     {2, 2, QString()}});
    comparaComDados(QStringLiteral("paginas_duas.txt"), leArquivo(nome));
}

TEST(ArquivoPaginas, VazioTemSoOFimDaPaginaZero)
{
    QTemporaryDir dir;
    const QString nome = grava(dir, {});
    EXPECT_EQ(leArquivo(nome), QByteArray("[Pag0 FIM]\r\n"));
    TFilePage f;
    f.PAtribuiNomeArquivo(nome);
    ASSERT_TRUE(f.FAbreLeitura());
    EXPECT_EQ(f.FQtPaginas(), 0);
}

TEST(ArquivoPaginas, PaginasEscolhidasUmETres)
{
    QTemporaryDir dir;
    const QString nome = grava(dir, {{1, 1, QStringLiteral("p1 l1")},
                                     {1, 2, QStringLiteral("p1 l2")},
                                     {3, 1, QStringLiteral("p3 l1")},
                                     {3, 2, QStringLiteral("p3 l2")}});
    EXPECT_EQ(leArquivo(nome), QByteArray("[Pag1 INICIO]\r\n[Pag1,Lin1]=p1 l1\r\n[Pag1,Lin2]=p1 "
                                          "l2\r\n[Pag1 FIM]\r\n[Pag3 INICIO]\r\n[Pag3,Lin1]=p3 "
                                          "l1\r\n[Pag3,Lin2]=p3 l2\r\n[Pag3 FIM]\r\n"));
    TFilePage f;
    f.PAtribuiNomeArquivo(nome);
    ASSERT_TRUE(f.FAbreLeitura());
    EXPECT_EQ(f.FQtPaginas(), 3);
    QString t;
    EXPECT_TRUE(f.FLePagina(1, t));
    EXPECT_EQ(t, QStringLiteral("p1 l1\r\np1 l2\r\n"));
    EXPECT_FALSE(f.FLePagina(2, t));
    EXPECT_TRUE(f.FLePagina(3, t));
    EXPECT_EQ(t, QStringLiteral("p3 l1\r\np3 l2\r\n"));
    // Going back rewinds.
    EXPECT_TRUE(f.FLePagina(1, t));
    EXPECT_EQ(t, QStringLiteral("p1 l1\r\np1 l2\r\n"));
    EXPECT_FALSE(f.FLePagina(5, t));
    EXPECT_EQ(f.posicaoPagina(), 0);
    EXPECT_EQ(f.posicaoLinha(), 0);
}

TEST(ArquivoPaginas, LinhaFaltandoNaPagina)
{
    QTemporaryDir dir;
    const QString nome = grava(dir, {{1, 1, QStringLiteral("a")},
                                     {1, 2, QStringLiteral("b")},
                                     {1, 4, QStringLiteral("d")},
                                     {2, 1, QStringLiteral("e")}});
    TFilePage f;
    f.PAtribuiNomeArquivo(nome);
    ASSERT_TRUE(f.FAbreLeitura());
    QString t;
    EXPECT_TRUE(f.FLePagina(1, t));
    EXPECT_EQ(t, QStringLiteral("a\r\nb\r\nd\r\n"));
    EXPECT_TRUE(f.FLePagina(2, t));
    EXPECT_EQ(t, QStringLiteral("e\r\n"));
}

TEST(ArquivoPaginas, NumerosDosRegistros)
{
    struct Caso
    {
        const char *registro;
        bool temPagina;
        int pagina;
        bool temLinha;
        int linha;
    };
    const Caso casos[] = {
        {"[Pag12 INICIO]", true, 12, false, 0}, {"[Pag3,Lin45]=texto", true, 3, true, 45},
        {"[Pag7 FIM]", true, 7, false, 0},      {"", false, 0, false, 0},
        {"[Pagx FIM]", false, 0, false, 0},     {"[Pag2,Linz]=", true, 2, false, 0},
    };
    for (const Caso &c : casos) {
        int p = -1, l = -1;
        EXPECT_EQ(TFilePage::FNumeroPagina(QString::fromUtf8(c.registro), p), c.temPagina) << c.registro;
        EXPECT_EQ(TFilePage::FNumeroLinha(QString::fromUtf8(c.registro), l), c.temLinha) << c.registro;
        EXPECT_EQ(p, c.temPagina ? c.pagina : -1) << c.registro;
        EXPECT_EQ(l, c.temLinha ? c.linha : -1) << c.registro;
    }
}

TEST(ArquivoPaginas, ArquivoQueNaoAbreDesativa)
{
    TFilePage f;
    f.PAtribuiNomeArquivo(QStringLiteral("/nao/existe/paginas.txt"));
    EXPECT_FALSE(f.FAbreGravacao());
    EXPECT_TRUE(f.desativado());
    f.PGravaLinha(1, 1, QStringLiteral("x")); // no-op
    f.PFecha();
    EXPECT_FALSE(f.FAbreLeitura());
    QString t;
    EXPECT_FALSE(f.FLePagina(1, t));
    EXPECT_EQ(f.FQtPaginas(), 0);
}

TEST(ArquivoPaginas, ContagemSemNumeroNoFim)
{
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("x.txt"));
    {
        QFile q(nome);
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
        q.write("[Pag1 INICIO]\r\nlixo\r\n\r\n\r\n");
    }
    TFilePage f;
    f.PAtribuiNomeArquivo(nome);
    ASSERT_TRUE(f.FAbreLeitura());
    EXPECT_EQ(f.FQtPaginas(), 3);
}
