#include "suppliers/AcessoFornecedor.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace fornecedores;
using namespace Qt::Literals::StringLiterals;

namespace {

class AcessoFornecedorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO, CGCCPF, CODCLIENTE) VALUES ('000005', "
                 "'DISTRIBUIDORA SUL', 'S', '11222333000181', '00000010')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000002', 'ATACADO NORTE', 'N')",
                 "INSERT INTO FORNECE (CODFORNEC) VALUES ('000009')",
             })
            cx->executar(QString::fromUtf8(sql));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(AcessoFornecedorTest, LeFornecedorPorCodigo)
{
    const auto f = leFornecedor(*cx, QStringLiteral("000005"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->codigo, QStringLiteral("000005"));
    EXPECT_EQ(f->nome, QStringLiteral("DISTRIBUIDORA SUL"));
    EXPECT_EQ(f->ativo, QStringLiteral("S"));
    EXPECT_EQ(f->documento, QStringLiteral("11222333000181"));
    EXPECT_EQ(f->codCliente, QStringLiteral("00000010"));
    EXPECT_EQ(leFornecedor(*cx, QStringLiteral("000002"))->ativo, QStringLiteral("N"));
    // Found with nothing but its code.
    ASSERT_TRUE(leFornecedor(*cx, QStringLiteral("000009")));
    EXPECT_EQ(leFornecedor(*cx, QStringLiteral("000009"))->nome, QString());

    for (const char *codigo : {"000001", "", " ", "5", "1'OR'"}) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(leFornecedor(*cx, QString::fromUtf8(codigo)));
    }
}

TEST_F(AcessoFornecedorTest, ListaPorNome)
{
    QStringList lidos;
    for (const ItemFornecedor &i : fornecedoresPorNome(*cx))
        lidos << i.codigo + u'=' + i.nome;
    // Firebird puts a null name first in ascending order.
    EXPECT_EQ(lidos, QStringList({u"000009="_s, u"000002=ATACADO NORTE"_s, u"000005=DISTRIBUIDORA SUL"_s}));
}

} // namespace
