#include "products/ChecagemProduto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using namespace produtos;

Decimal valor(ProdutoModelo &m, const char *coluna)
{
    return db::paraDecimal(m.valores[QLatin1String(coluna)]);
}

TEST(AbaTributaria, IpiAliquotaOuValor)
{
    const struct
    {
        const char *aliq, *vlr;
        bool aliquotaDigitada;
        const char *aliqFica, *vlrFica;
    } casos[] = {
        {"10", "2.50", true, "10", "0"},
        {"10", "2.50", false, "0", "2.50"},
        {"0", "2.50", true, "0", "2.50"},
        {"10", "0", false, "10", "0"},
    };
    for (const auto &c : casos) {
        ProdutoModelo m;
        m.valores[QStringLiteral("ALIQIPI")] = D(c.aliq);
        m.valores[QStringLiteral("VALORIPI")] = D(c.vlr);
        PAplicaIpi(m, c.aliquotaDigitada);
        EXPECT_EQ(valor(m, "ALIQIPI"), D(c.aliqFica)) << c.aliq << " " << c.vlr;
        EXPECT_EQ(valor(m, "VALORIPI"), D(c.vlrFica)) << c.aliq << " " << c.vlr;
    }
}

TEST(ProdutoRelacionado, PreparadoDoServico)
{
    ProdutoModelo s;
    s.CodProd = QStringLiteral("000010");
    s.Descricao = QStringLiteral("TROCA DE OLEO");
    s.TipoProd = QStringLiteral("S");
    s.Opcao = QStringLiteral("A");
    s.valores[QStringLiteral("CODGRUPO")] = QStringLiteral("002");
    s.valores[QStringLiteral("ALIQISS")] = D("5");
    s.detalhe[QStringLiteral("CODIGOATIVIDADE")] = QStringLiteral("4520001");
    s.detalhe[QStringLiteral("CODIGOLISTASERVICO")] = QStringLiteral("14.01");
    s.Grade[1] = true;
    s.Grades.GradesSelecionadas = QStringList{"0001"};
    const ProdutoModelo r = PPreparaProdutoRelacionado(s);
    EXPECT_EQ(r.Opcao, QStringLiteral("I"));
    EXPECT_TRUE(r.CodProd.isEmpty());
    EXPECT_EQ(r.TipoProd, QStringLiteral("T"));
    EXPECT_EQ(db::paraTexto(r.valores.at(QStringLiteral("CODGRUPO"))), QStringLiteral("001"));
    EXPECT_TRUE(db::paraDecimal(r.valores.at(QStringLiteral("ALIQISS"))).zero());
    EXPECT_TRUE(db::paraTexto(r.detalhe.at(QStringLiteral("CODIGOATIVIDADE"))).isEmpty());
    EXPECT_TRUE(db::paraTexto(r.detalhe.at(QStringLiteral("CODIGOLISTASERVICO"))).isEmpty());
    EXPECT_EQ(r.tipoGrade(), 0);
    EXPECT_FALSE(r.Grades.temGrades());
    EXPECT_EQ(r.Descricao, s.Descricao);
}

} // namespace
