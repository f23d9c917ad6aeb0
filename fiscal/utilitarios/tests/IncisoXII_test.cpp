#include "fiscal/utilitarios/IncisoXII.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fiscal;

namespace {

#define S QStringLiteral

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

// A taxed product at a rate (the rule's base case).
ProdutoIncisoXII tributado(const char *cod, const char *aliquota, const char *preco)
{
    return {QLatin1String(cod),
            S("PRODUTO ") + QLatin1String(cod),
            S("UN"),
            S("P"),
            S("N"),
            S("S"),
            d("18"),
            d("100"),
            d(aliquota),
            d(preco)};
}

const FilialIncisoXII kFilial{S("12.345.678/0001-90"), S("123.456.789"), S("  POSTO ESTRELA LTDA  ")};

TEST(IncisoXII, SituacaoPelaOrdemDasRegras)
{
    struct Caso
    {
        const char *tipoProd, *subsTrib, *aliqReg, *baseReg;
        char situacao;
        const char *porque;
    } casos[] = {
        {"P", "N", "18", "100", 'T', "taxed"},
        {"S", "N", "18", "100", 'S', "a service"},
        {"S", "S", "18", "100", 'F', "substitution tax over the service"},
        {"P", "S", "0", "0", 'N', "neither rate nor base wins over substitution tax"},
        {"P", "S", "0", "40", 'I', "a base without rate wins over everything"},
        {"P", "N", "0", "0", 'N', "taxed becomes N"},
        {"P", "N", "7", "0", 'T', "a rate without base stays taxed"},
    };
    for (const Caso &c : casos) {
        ProdutoIncisoXII p = tributado("1", "18", "1");
        p.tipoProd = QLatin1String(c.tipoProd);
        p.subsTrib = QLatin1String(c.subsTrib);
        p.aliqIcmsReg00 = d(c.aliqReg);
        p.baseIcmsReg00 = d(c.baseReg);
        EXPECT_EQ(FSituacaoIncisoXII(p), QLatin1Char(c.situacao)) << c.porque;
    }
}

TEST(IncisoXII, CamposDeAliquotaEPreco)
{
    struct Caso
    {
        const char *aliquota, *preco, *campos; // positions 87-103: situation, rate, price
    } casos[] = {
        {"7", "1", "T0700000000000100"},     {"0.5", "1", "T0050000000000100"},
        {"18", "1", "T1800000000000100"},    {"18", "12.349", "T1800000000001234"},
        {"18", "0.29", "T1800000000000029"}, // the decimal type: 29 cents, not 28
        {"18", "0", "T1800000000000000"},    {"12.25", "1.999", "T1225000000000199"},
    };
    for (const Caso &c : casos) {
        const QString l = FLinhaP2(kFilial.cgc, tributado("10", c.aliquota, c.preco));
        EXPECT_EQ(l.mid(86, 17), QLatin1String(c.campos)) << c.aliquota << " " << c.preco;
        EXPECT_EQ(l.size(), kLarguraLinhaIncisoXII);
    }
    ProdutoIncisoXII st = tributado("11", "18", "3");
    st.subsTrib = S("S");
    st.aliqIcmsReg00 = d("0");
    st.baseIcmsReg00 = d("0");
    EXPECT_EQ(FLinhaP2(kFilial.cgc, st).mid(86, 5), S("N0000")) << "a rate only for T";
}

TEST(IncisoXII, CnpjSoDigitosNasDuasLinhas)
{
    struct Caso
    {
        const char *cgc, *cnpj;
    } casos[] = {{"12.345.678/0001-90", "12345678000190"},
                 {"  1.234.567/0001-9 ", "00123456700019"},
                 {"", "00000000000000"},
                 {"9912.345.678/0001-90", "12345678000190"}};
    for (const Caso &c : casos) {
        const FilialIncisoXII f{QLatin1String(c.cgc), {}, {}};
        EXPECT_EQ(FLinhaP1(f, {}).mid(2, 14), QLatin1String(c.cnpj)) << c.cgc;
        EXPECT_EQ(FLinhaP2(f.cgc, tributado("1", "1", "1")).mid(2, 14), QLatin1String(c.cnpj)) << c.cgc;
    }
}

TEST(IncisoXII, CabecalhoPosicoes)
{
    const QString l = FLinhaP1(kFilial, S(" 4455 "));
    ASSERT_EQ(l.size(), kLarguraLinhaIncisoXII);
    EXPECT_EQ(l.mid(16, 14), S("123456789     ")) << "state registration without dots";
    EXPECT_EQ(l.mid(30, 14), S("4455          "));
    EXPECT_EQ(l.mid(44, 50), S("POSTO ESTRELA LTDA").leftJustified(50));
    EXPECT_EQ(l.mid(94), QString(32, QLatin1Char(' ')));
}

// CORVANE_REGRAVA_DOURADOS=1 writes the golden file from the builder, for a reviewed diff.
void comparaDourado(const QByteArray &obtido, const QString &nome)
{
    const QString caminho = S(CORVANE_DADOS_UTILITARIOS "/") + nome;
    if (qEnvironmentVariableIntValue("CORVANE_REGRAVA_DOURADOS") == 1) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obtido);
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    EXPECT_EQ(obtido, f.readAll()) << nome.toStdString();
}

TEST(IncisoXII, ArquivoConfereComODourado)
{
    std::vector<ProdutoIncisoXII> produtos{tributado("000001", "7", "12.349"),
                                           tributado("000002", "0.5", "0.29")};
    ProdutoIncisoXII inativo = tributado("000003", "18", "5");
    inativo.ativo = S("N");
    produtos.push_back(inativo);
    ProdutoIncisoXII st = tributado("000004", "18", "4.5");
    st.subsTrib = S("S");
    st.aliqIcmsReg00 = d("0");
    st.baseIcmsReg00 = d("0");
    st.descricao = S("ÓLEO LUBRIFICANTE 1L COM UMA DESCRIÇÃO QUE PASSA DOS CINQUENTA CARACTERES");
    st.unidadeSaida = S("LITROS");
    produtos.push_back(st);
    ProdutoIncisoXII servico = tributado("000005", "18", "30");
    servico.tipoProd = S("S");
    servico.ativo = {};
    produtos.push_back(servico);
    int passos = 0;
    const QByteArray arquivo = FConteudoIncisoXII(kFilial, S("4455"), produtos, [&passos] { ++passos; });
    EXPECT_EQ(passos, 5) << "the inactive product counts on the gauge";
    comparaDourado(arquivo, S("incisoxii.txt"));
    const QList<QByteArray> linhas = arquivo.split('\n');
    ASSERT_EQ(linhas.size(), 6) << "P1, four products and the empty rest after the last CR LF";
    EXPECT_TRUE(linhas.last().isEmpty());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(linhas[i].size(), kLarguraLinhaIncisoXII + 1) << i;
        EXPECT_TRUE(linhas[i].endsWith('\r')) << i;
    }
    EXPECT_FALSE(arquivo.contains("PRODUTO 000003")) << "the inactive product is not written";
    EXPECT_TRUE(linhas[3].contains("\xD3LEO")) << "Windows-1252 bytes";
}

TEST(IncisoXII, CaminhoDoArquivo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    struct Caso
    {
        const char *nome, *arquivo; // empty: refused
        const char *texto;
    } casos[] = {
        {"TABELA", "TABELA.TXT", ""},
        {" tabela ", "TABELA.TXT", ""},
        {"A_1-B", "A_1-B.TXT", ""},
        {"", "", "Passar Nome do Arquivo Texto e Obrigatório"},
        {"../X", "", "Nome do Arquivo inválido"},
        {"..", "", "Nome do Arquivo inválido"},
        {"A/B", "", "Nome do Arquivo inválido"},
        {"A\\B", "", "Nome do Arquivo inválido"},
        {"C:X", "", "Nome do Arquivo inválido"},
        {"NOVEMBRO9", "", "Nome do Arquivo inválido"},
        {"TAB.TXT", "", "Nome do Arquivo inválido"},
    };
    for (const Caso &c : casos) {
        QString caminho;
        const shell::Recusa r = FCaminhoIncisoXII(pasta.path(), QString::fromUtf8(c.nome), caminho);
        if (*c.arquivo) {
            EXPECT_TRUE(r.aceita()) << c.nome << ": " << r.texto.toStdString();
            EXPECT_EQ(caminho, QDir(pasta.path()).filePath(QLatin1String(c.arquivo))) << c.nome;
        } else {
            EXPECT_TRUE(r.texto.startsWith(QString::fromUtf8(c.texto)))
                << c.nome << ": " << r.texto.toStdString();
            EXPECT_TRUE(caminho.isEmpty()) << c.nome;
        }
    }
    QString caminho;
    EXPECT_TRUE(FCaminhoIncisoXII(pasta.path() + S("/nao-existe"), S("TABELA"), caminho).recusada());
}

TEST(IncisoXII, GravaEFalhaComONomeDoArquivo)
{
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath(S("TABELA.TXT"));
    PGravaArquivoIncisoXII(caminho, "P1\r\n");
    PGravaArquivoIncisoXII(caminho, "P2\r\n"); // overwritten, never appended
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("P2\r\n"));
    try {
        PGravaArquivoIncisoXII(QDir(pasta.path()).filePath(S("nada/TABELA.TXT")), "x");
        ADD_FAILURE() << "a folder that is not there";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().contains(S("TABELA.TXT")));
    }
    EXPECT_TRUE(FConfereFilialIncisoXII(S("  ")).recusada());
    EXPECT_TRUE(FConfereFilialIncisoXII(S("01")).aceita());
}

} // namespace
