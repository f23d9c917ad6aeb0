#include "pdv/ExportaBalanca.h"

#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Identifier "2", 5 reference digits, codes of 6, prices of 6: a usual set-up of a branch.
ParamBalanca param(int digsPrBalanca = 6, int tamCodEnvio = 6)
{
    ParamBalanca p;
    p.idenBalanca = QStringLiteral("2");
    p.digsRef = 5;
    p.tamCodEnvio = tamCodEnvio;
    p.digsPrBalanca = digsPrBalanca;
    return p;
}

const RotulosLivres kRotulos = {S("Cor"), S(" validade "), S("Marca"), S("")};

produtos::ProdutoBalanca produto(const char *referencia, const char *descricao, const char *unidade,
                                 const char *preco, const char *livre2 = "30 dias")
{
    produtos::ProdutoBalanca p;
    p.referencia = S(referencia);
    p.descricao = S(descricao);
    p.unidadeSaida = S(unidade);
    p.preco = D(preco);
    p.camposLivres = {S("AZUL"), S(livre2), S("X"), S("")};
    return p;
}

TEST(ExportaBalanca, LinhasDosTresArquivos)
{
    struct Caso
    {
        produtos::ProdutoBalanca p;
        const char *cadTxt, *setorTxt, *txItens;
    };
    const Caso casos[] = {
        // Sold by the unit: "U" and "1"; 12.50 is 0001250 and, in 6 digits, 001250.
        {produto("212345", "QUEIJO MINAS UN", "UNID", "12.50"), "001234UQUEIJO MINAS UN       0001250030",
         "MERCEARIA   0123450001001",
         "0104101234500125003"
         "0QUEIJO MINAS UN                    "},
        // Any other unit is sold by weight: "P" and "0"; a description longer than the field is cut.
        {produto("254321", "PRESUNTO COZIDO FATIADO ESPECIAL DA CASA FINO", "KG", "39.9"),
         "005432PPRESUNTO COZIDO FATIAD0003990030", "MERCEARIA   0543210001001",
         "01040054321003990030PRESUNTO COZIDO FATIADO ESPECIAL DA"},
        // "UNID" only as written: "UN" is weight too.
        {produto("200007", "OVO", "UN", "0.5"), "000000POVO                   0000050030",
         "MERCEARIA   0000070001001", "01040000007000050030OVO                                "},
        // A reference shorter than the slice: what there is, zeros on the left.
        {produto("27", "PAO", "KG", "1"), "000007PPAO                   0000100030",
         "MERCEARIA   0000070001001", "01040000007000100030PAO                                "},
        // Accents stay characters of their own, one per position.
        {produto("211111", "PÃO DE AÇÚCAR", "KG", "8.75"), "001111PPÃO DE AÇÚCAR         0000875030",
         "MERCEARIA   0111110001001", "01040011111000875030PÃO DE AÇÚCAR                      "},
    };
    const ParamBalanca p = param();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.p.referencia.toStdString());
        EXPECT_EQ(FLinhaCadTxt(p, kRotulos, c.p), S(c.cadTxt));
        EXPECT_EQ(FLinhaSetorTxt(p, c.p), S(c.setorTxt));
        EXPECT_EQ(FLinhaTxItens(p, kRotulos, c.p), S(c.txItens));
        EXPECT_EQ(FLinhaCadTxt(p, kRotulos, c.p).size(), 6 + 1 + 22 + 7 + 3);
        EXPECT_EQ(FLinhaSetorTxt(p, c.p).size(), 12 + 6 + 4 + 3);
        EXPECT_EQ(FLinhaTxItens(p, kRotulos, c.p).size(), 2 + 2 + 1 + 6 + 6 + 3 + 35);
    }
}

TEST(ExportaBalanca, PrecosDosArquivos)
{
    struct Caso
    {
        const char *preco;
        int digsPrBalanca;
        const char *cadTxt, *txItens;
    };
    const Caso casos[] = {
        {"12.50", 6, "0001250", "001250"},
        {"12.50", 5, "0001250", "01250"},
        {"0", 6, "0000000", "000000"},
        // More than two decimals: rounded to the cent, never read as more cents.
        {"12.999", 6, "0001300", "001300"},
        {"12.994", 6, "0001299", "001299"},
        // A price wider than the item file's field keeps every digit, as its mask does.
        {"12345.67", 4, "1234567", "1234567"},
        // The product file keeps its rightmost 7.
        {"123456.78", 6, "2345678", "12345678"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.preco);
        const ParamBalanca p = param(c.digsPrBalanca);
        const produtos::ProdutoBalanca prod = produto("212345", "X", "KG", c.preco);
        EXPECT_EQ(FLinhaCadTxt(p, kRotulos, prod).mid(29, 7), S(c.cadTxt));
        EXPECT_EQ(FLinhaTxItens(p, kRotulos, prod).mid(11, qMax(c.digsPrBalanca, int(qstrlen(c.txItens)))),
                  S(c.txItens));
    }
}

TEST(ExportaBalanca, ValidadeDoCampoLivreRotulado)
{
    struct Caso
    {
        RotulosLivres rotulos;
        std::array<const char *, 4> livres;
        int dias;
    };
    const Caso casos[] = {
        {kRotulos, {"", "30 xxx", "", ""}, 30},
        // The number alone has no blank after it: no days.
        {kRotulos, {"", "30", "", ""}, 0},
        {kRotulos, {"", "", "", ""}, 0},
        {kRotulos, {"", "abc def", "", ""}, 0},
        {kRotulos, {"", " 30 dias", "", ""}, 0},
        {kRotulos, {"", "7  dias", "", ""}, 7},
        // No label "VALIDADE": nothing is read, whatever the fields hold.
        {{S("Cor"), S("Validades"), S("Marca"), S("")}, {"10 a", "20 b", "30 c", "40 d"}, 0},
        // Several labelled fields: the last one counts; one that holds no number spoils it.
        {{S("VALIDADE"), S(""), S(""), S("Validade")}, {"10 a", "20 b", "30 c", "40 d"}, 40},
        {{S("VALIDADE"), S(""), S(""), S("Validade")}, {"10 a", "", "", "40"}, 0},
        {{S("VALIDADE"), S(""), S(""), S("Validade")}, {"x a", "", "", "40 d"}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.livres[1]);
        produtos::ProdutoBalanca p = produto("212345", "X", "KG", "1");
        for (std::size_t i = 0; i < 4; ++i)
            p.camposLivres[i] = S(c.livres[i]);
        EXPECT_EQ(FValidadeProduto(c.rotulos, p), c.dias);
    }
    // In the files: three digits, zeros in front.
    const ParamBalanca prm = param();
    EXPECT_EQ(FLinhaCadTxt(prm, kRotulos, produto("212345", "X", "KG", "1", "30 xxx")).right(3), S("030"));
    EXPECT_EQ(FLinhaCadTxt(prm, kRotulos, produto("212345", "X", "KG", "1", "30")).right(3), S("000"));
    EXPECT_EQ(FLinhaTxItens(prm, kRotulos, produto("212345", "X", "KG", "1", "30 xxx")).mid(17, 3), S("030"));
    EXPECT_EQ(FLinhaTxItens(prm, kRotulos, produto("212345", "X", "KG", "1", "30")).mid(17, 3), S("000"));
}

TEST(ExportaBalanca, CodigosPelasLargurasDaFilial)
{
    struct Caso
    {
        const char *iden, *referencia;
        int digsRef, tamCodEnvio;
        const char *cadTxt, *envio;
    };
    const Caso casos[] = {
        {"2", "212345", 5, 6, "001234", "012345"},
        {"2", "212345", 5, 4, "001234", "2345"},
        {"2", "212345", 5, 7, "001234", "0012345"},
        {"2", "2123", 5, 6, "000123", "000123"},
        {"2", "2", 5, 6, "000000", "000000"},
        {"2", "21234567", 4, 6, "000123", "001234"},
        // Longer identifiers are skipped whole in the sector and item files.
        {"20", "2012345", 5, 6, "000123", "012345"},
        // No width for the code: the six digits as they are.
        {"2", "212345", 5, 0, "001234", "012345"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.referencia);
        ParamBalanca p;
        p.idenBalanca = S(c.iden);
        p.digsRef = c.digsRef;
        p.tamCodEnvio = c.tamCodEnvio;
        EXPECT_EQ(FCodigoCadTxt(p, S(c.referencia)), S(c.cadTxt));
        EXPECT_EQ(FCodigoEnvio(p, S(c.referencia)), S(c.envio));
    }
}

TEST(ExportaBalanca, DescricoesCortadasOuCompletadas)
{
    const ParamBalanca p = param();
    const QString curta = S("SAL");
    const QString exata22 = S("ABCDEFGHIJKLMNOPQRSTUV");
    const QString longa = S("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEF");
    auto desc = [&](const QString &d) {
        produtos::ProdutoBalanca prod = produto("212345", "", "KG", "1");
        prod.descricao = d;
        return std::pair{FLinhaCadTxt(p, kRotulos, prod).mid(7, 22),
                         FLinhaTxItens(p, kRotulos, prod).mid(20)};
    };
    EXPECT_EQ(desc(curta).first, S("SAL                   "));
    EXPECT_EQ(desc(curta).second, S("SAL                                "));
    EXPECT_EQ(desc(exata22).first, exata22);
    EXPECT_EQ(desc(longa).first, longa.left(22));
    EXPECT_EQ(desc(longa).second, longa.left(35));
    EXPECT_EQ(desc(QString()).first, QString(22, u' '));
}

TEST(ExportaBalanca, ArquivoEmLinhasCrLfNoCodigoDasBalancas)
{
    DadosBalanca d;
    d.param = param();
    d.rotulos = kRotulos;
    d.produtos = {produto("212345", "PÃO", "UNID", "12.50"), produto("254321", "SAL", "KG", "2")};
    std::vector<int> passos;
    const QByteArray setor =
        FConteudoArquivo(ArquivoBalanca::SetorTxt, d, [&passos](int feitos) { passos.push_back(feitos); });
    EXPECT_EQ(setor, QByteArray("MERCEARIA   0123450001001\r\nMERCEARIA   0543210001001\r\n"));
    EXPECT_EQ(passos, (std::vector<int>{1, 2}));
    const QByteArray cad = FConteudoArquivo(ArquivoBalanca::CadTxt, d);
    EXPECT_EQ(cad, QByteArray("001234UP\xC3O                   0001250030\r\n"
                              "005432PSAL                   0000200030\r\n"));
    EXPECT_EQ(FConteudoArquivo(ArquivoBalanca::TxItens, d).count("\r\n"), 2);
    EXPECT_TRUE(FConteudoArquivo(ArquivoBalanca::TxItens, DadosBalanca{}).isEmpty());
    EXPECT_EQ(FNomePadrao(ArquivoBalanca::CadTxt), S("CADTXT.TXT"));
    EXPECT_EQ(FNomePadrao(ArquivoBalanca::SetorTxt), S("SETORTXT.TXT"));
    EXPECT_EQ(FNomePadrao(ArquivoBalanca::TxItens), S("TXITENS.TXT"));
}

TEST(ExportaBalanca, GravaSobreArquivoQueExiste)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("SETORTXT.TXT"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(500, 'x'));
    }
    DadosBalanca d;
    d.param = param();
    d.produtos = {produto("212345", "SAL", "KG", "2")};
    EXPECT_EQ(FGravaArquivoBalanca(caminho, ArquivoBalanca::SetorTxt, d), QString());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("MERCEARIA   0123450001001\r\n"));
}

TEST(ExportaBalanca, FalhaDeGravacaoDitaEmPortugues)
{
    DadosBalanca d;
    d.param = param();
    d.produtos = {produto("212345", "SAL", "KG", "2")};
    QTemporaryDir pasta;
    const QString semPasta = pasta.filePath(QStringLiteral("nao/existe/CADTXT.TXT"));
    const QString erro = FGravaArquivoBalanca(semPasta, ArquivoBalanca::CadTxt, d);
    EXPECT_TRUE(erro.startsWith(S("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(semPasta) +
                                S(".\rMotivo: ")))
        << erro.toStdString();
    EXPECT_FALSE(QFile::exists(semPasta));
    // A folder where the file should be: nothing passes for written.
    const QString pastaNoLugar = pasta.filePath(QStringLiteral("TXITENS.TXT"));
    ASSERT_TRUE(QDir().mkpath(pastaNoLugar));
    EXPECT_TRUE(FGravaArquivoBalanca(pastaNoLugar, ArquivoBalanca::TxItens, d)
                    .startsWith(S("Não foi possível gravar o arquivo ")));
    EXPECT_TRUE(QFileInfo(pastaNoLugar).isDir());
}

TEST(ExportaBalanca, SemIdentificadorNaoHaExportacao)
{
    EXPECT_EQ(FRecusaBalanca(ParamBalanca{}).texto,
              S("O dígito identificador da balança não está configurado para esta filial."));
    EXPECT_TRUE(FRecusaBalanca(param()).aceita());
}

TEST(ExportaBalanca, PastaInicialDoDialogo)
{
    QTemporaryDir pasta;
    const QString casa = QStringLiteral("/casa");
    EXPECT_EQ(FPastaExportacao(QString(), S("C:\\Filizola"), casa), casa);
    EXPECT_EQ(FPastaExportacao(S("  "), S("C:\\"), casa), casa);
    EXPECT_EQ(FPastaExportacao(pasta.path(), S("C:\\Filizola"), casa), pasta.path());
    EXPECT_EQ(FPastaExportacao(QString(), pasta.path(), casa), pasta.path());
    EXPECT_EQ(FPastaExportacao(pasta.filePath(QStringLiteral("outra")), pasta.path(), casa), casa);
}

} // namespace
