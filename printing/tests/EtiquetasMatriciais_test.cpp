#include "printing/EtiquetasMatriciais.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Decimal.h"
#include "tests/support/Golden.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

ItemTabEtq fixo(const char *nome, int tamanho)
{
    ItemTabEtq i;
    i.nome = QString::fromLatin1(nome);
    i.tamanho = tamanho;
    i.fixo = true;
    return i;
}

ItemTabEtq campo(const char *nome, const char *c, int linha, int coluna, int tamanho, int decimais = 0,
                 const char *tabela = "")
{
    ItemTabEtq i;
    i.nome = QString::fromLatin1(nome);
    i.campo = QString::fromLatin1(c);
    i.tabela = QString::fromLatin1(tabela);
    i.linha = linha;
    i.coluna = coluna;
    i.tamanho = tamanho;
    i.decimais = decimais;
    i.selecionado = true;
    return i;
}

std::vector<ItemTabEtq> layout3x30(bool precoCodificado)
{
    ItemTabEtq livre = campo("CAMPOLIVRE1", "", 0, 24, 0);
    livre.rotulo = QStringLiteral("R$");
    return {fixo("Qtde Etiquetas", 3),
            fixo("Tamanho Etiqueta", 30),
            fixo("Altura Etiqueta", 3),
            fixo("PrVendaCriptografado", precoCodificado ? 1 : 0),
            campo("Codigo", "CODPROD", 0, 2, 6),
            campo("Descricao", "DESCRICAO", 1, 2, 20),
            campo("Livre", "", 0, 0, 0),
            livre,
            campo("Preco", "PRECO", 1, 4, 12, 2, "PRODUTO")};
}

RegistroEtiqueta produto(const char *cod, const char *desc, double preco)
{
    return {{QStringLiteral("CODPROD"), QString::fromLatin1(cod)},
            {QStringLiteral("DESCRICAO"), QString::fromUtf8(desc)},
            {QStringLiteral("PRECO"), preco}};
}

QByteArray imprime(const std::vector<ItemTabEtq> &l, const std::vector<RegistroEtiqueta> &r)
{
    QTemporaryDir dir;
    TPrintFast pf;
    pf.PageHeader = false;
    pf.PageWidth = larguraMatricial(l);
    pf.PrinterPort = dir.filePath(QStringLiteral("etq.prn"));
    EXPECT_TRUE(pf.FIniciaImpressao());
    PImprimeMatricial(pf, l, r);
    return leArquivo(pf.PrinterPort);
}

} // namespace

TEST(EtiquetasMatriciais, FileirasPeloMotor)
{
    EXPECT_EQ(larguraMatricial(layout3x30(false)), 91);
    // Two skipped labels, then five products: a row of one and a row of three.
    std::vector<RegistroEtiqueta> r{{}, {}};
    for (int i = 1; i <= 4; ++i)
        r.push_back(produto(QByteArray::number(i).rightJustified(6, '0').constData(),
                            "Óleo lubrificante 20W50 de motor", 1234.5 * i));
    comparaComDados(QStringLiteral("etiquetas_matricial.prn"), imprime(layout3x30(false), r));
    comparaComDados(QStringLiteral("etiquetas_matricial_codificada.prn"),
                    imprime(layout3x30(true), {produto("000009", "Aditivo", 12.5)}));
}

// A price read as an exact value prints as the number it is, like one read as a double.
TEST(EtiquetasMatriciais, PrecoExatoImpressoComoNumero)
{
    const std::vector<ItemTabEtq> l{fixo("Qtde Etiquetas", 1), fixo("Tamanho Etiqueta", 20),
                                    fixo("Altura Etiqueta", 1), campo("Preco", "PRECO", 0, 0, 12, 2)};
    RegistroEtiqueta exato{{QStringLiteral("PRECO"), QVariant::fromValue(Decimal::doTexto(u"1234.5"))}};
    RegistroEtiqueta real{{QStringLiteral("PRECO"), 1234.5}};
    const QByteArray a = imprime(l, {exato}), b = imprime(l, {real});
    EXPECT_TRUE(a.contains("    1.234,50")) << a.toStdString();
    EXPECT_EQ(a, b);
}

TEST(EtiquetasMatriciais, ValoresETextos)
{
    EXPECT_EQ(FFormataValor(14, 2, 1234567.5), QStringLiteral("  1.234.567,50"));
    EXPECT_EQ(FFormataValor(8, 2, 3.456), QStringLiteral("    3,46"));
    EXPECT_EQ(FFormataValor(5, 0, 42), QStringLiteral("   42"));
    EXPECT_EQ(FAjustaTexto(QStringLiteral("Gasolina aditivada"), 8, false), QStringLiteral("Gasolina"));
    EXPECT_EQ(FAjustaTexto(QStringLiteral("curta"), 8, false), QStringLiteral("curta"));
    EXPECT_EQ(FAjustaTexto(QStringLiteral("123456"), -2, false), QStringLiteral("56"));
    EXPECT_EQ(FAjustaTexto(QStringLiteral(" Diesel"), 0, true).size(), 50);
    EXPECT_EQ(FCodificaPreco(QStringLiteral("  1.234,50")), QStringLiteral("  E.RNA,MP"));
    std::vector<ItemTabEtq> ruim{fixo("Qtde Etiquetas", 100), fixo("Altura Etiqueta", 3)};
    TPrintFast pf;
    EXPECT_THROW(PImprimeMatricial(pf, ruim, {}), shell::ErroNegocio);
}

// A looked-up item prints the value kept under its own key, an empty one included; a record built
// with only "TABELA.CAMPO" still prints it.
TEST(EtiquetasMatriciais, CampoDeOutraTabelaPelaPropriaChave)
{
    ItemTabEtq cidade = campo("Cidade", "CIDADE", 1, 0, 10, 0, "CIDADES");
    cidade.tabelaChave = QStringLiteral("CLIENTE");
    cidade.campoChave = QStringLiteral("CODCIDADE");
    ItemTabEtq entrega = cidade;
    entrega.campoChave = QStringLiteral("CODCIDADEENT");
    entrega.coluna = 11;
    entrega.linha = 0;
    const std::vector<ItemTabEtq> l{fixo("Qtde Etiquetas", 1), fixo("Tamanho Etiqueta", 30),
                                    fixo("Altura Etiqueta", 2), cidade, entrega};
    EXPECT_EQ(FChaveValorTabEtq(entrega), QStringLiteral("CIDADES.CIDADE@CLIENTE.CODCIDADEENT"));
    const struct
    {
        RegistroEtiqueta registro;
        const char *linha;
    } casos[] = {
        {{{QStringLiteral("CIDADES.CIDADE"), QStringLiteral("NITEROI")},
          {FChaveValorTabEtq(cidade), QStringLiteral("CAMPINAS")},
          {FChaveValorTabEtq(entrega), QStringLiteral("NITEROI")}},
         "CAMPINAS   NITEROI"},
        {{{QStringLiteral("CIDADES.CIDADE"), QStringLiteral("CAMPINAS")},
          {FChaveValorTabEtq(cidade), QStringLiteral("CAMPINAS")},
          {FChaveValorTabEtq(entrega), QVariant()}},
         "CAMPINAS"},
        {{{QStringLiteral("CIDADES.CIDADE"), QStringLiteral("SANTOS")}}, "SANTOS     SANTOS"},
    };
    for (const auto &c : casos) {
        const QString texto = QString::fromLatin1(imprime(l, {c.registro}));
        EXPECT_EQ(texto.split(u'\n').value(1).trimmed(), QString::fromLatin1(c.linha)) << texto.toStdString();
    }
}
