#include "clients/AcessoCliente.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class AcessoClienteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')",
                 "INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00003', 'CENTRO')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ATIVO, CLIBLOQUEADO, LIMITECREDITO, "
                 "DT_VALCAD, "
                 "CODCIDADE, ENDERECO, BAIRRO, CEP, ESTADO, ENDERECOENT, BAIRROENT, CEPENT, ESTADOENT, "
                 "CODCIDADEENT, CODROTA) VALUES ('00000010', 'MARIA', '12345678909', 'S', 'N', 1500.50, "
                 "'2027-01-31', '00001', 'RUA A', 'BELA', '01001000', 'SP', 'RUA B', 'LUZ', '01002000', "
                 "'RJ', "
                 "'00009', '00003')",
                 "INSERT INTO CLIENTE (CODCLIENTE) VALUES ('00000011')",
             })
            cx->executar(QString::fromUtf8(sql));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(AcessoClienteTest, LeClientePorCodigo)
{
    const auto c = leCliente(*cx, QStringLiteral("00000010"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->codigo, QStringLiteral("00000010"));
    EXPECT_EQ(c->nome, QStringLiteral("MARIA"));
    EXPECT_EQ(c->documento, QStringLiteral("12345678909"));
    EXPECT_EQ(c->ativo, QStringLiteral("S"));
    EXPECT_EQ(c->bloqueado, QStringLiteral("N"));
    EXPECT_EQ(c->limiteCredito, D("1500.50"));
    EXPECT_EQ(c->validadeCadastro, QDate(2027, 1, 31));

    // A client with nothing but its code is still found, its columns empty.
    const auto vazio = leCliente(*cx, QStringLiteral("00000011"));
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->nome, QString());
    EXPECT_FALSE(vazio->validadeCadastro.isValid());

    for (const char *codigo : {"00000012", "", "  ", "10"}) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(leCliente(*cx, QString::fromUtf8(codigo)));
    }
}

TEST_F(AcessoClienteTest, RegistroCidadeEEndereco)
{
    const db::Resultado r = registroCliente(*cx, QStringLiteral("00000010"));
    ASSERT_FALSE(r.vazio());
    EXPECT_EQ(r.primeira().texto(u"BAIRROENT"), QStringLiteral("LUZ"));
    EXPECT_TRUE(registroCliente(*cx, QStringLiteral("00000099")).vazio());

    EXPECT_EQ(cidadeCliente(*cx, QStringLiteral("00000010")), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(cidadeCliente(*cx, QStringLiteral("00000011")), QString());

    // The delivery columns or the main ones, under the same names, with the route's name.
    const struct
    {
        bool entrega;
        const char *endereco, *bairro, *cep, *estado, *cidade;
    } casos[] = {
        {true, "RUA B", "LUZ", "01002000", "RJ", "00009"},
        {false, "RUA A", "BELA", "01001000", "SP", "00001"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrega);
        const db::Resultado e = enderecoCliente(*cx, QStringLiteral("00000010"), c.entrega);
        ASSERT_EQ(e.quantidade(), 1);
        const db::Linha &l = e.primeira();
        EXPECT_EQ(l.texto(u"ENDERECO"), QString::fromUtf8(c.endereco));
        EXPECT_EQ(l.texto(u"BAIRRO"), QString::fromUtf8(c.bairro));
        EXPECT_EQ(l.texto(u"CEP"), QString::fromUtf8(c.cep));
        EXPECT_EQ(l.texto(u"ESTADO"), QString::fromUtf8(c.estado));
        EXPECT_EQ(l.texto(u"CODCIDADE"), QString::fromUtf8(c.cidade));
        EXPECT_EQ(l.texto(u"NOME"), QStringLiteral("MARIA"));
        EXPECT_EQ(l.texto(u"NOMEROTA"), QStringLiteral("CENTRO"));
    }
    EXPECT_TRUE(enderecoCliente(*cx, QStringLiteral("00000099"), true).vazio());
}

// The link to the supplier is written in the caller's transaction: a rollback undoes it.
TEST_F(AcessoClienteTest, LigaFornecedorNaTransacaoDoChamador)
{
    const auto fornecedor = [&] {
        return cx->consultar(QStringLiteral("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000010'"))
            .primeira()
            .texto(u"CODFORNEC");
    };
    cx->iniciarTransacao();
    ligaFornecedorAoCliente(*cx, QStringLiteral("00000010"), QStringLiteral("000005"));
    EXPECT_EQ(fornecedor(), QStringLiteral("000005"));
    cx->desfazerTransacao();
    EXPECT_EQ(fornecedor(), QString());

    ligaFornecedorAoCliente(*cx, QStringLiteral("00000010"), QStringLiteral("000006"));
    EXPECT_EQ(fornecedor(), QStringLiteral("000006"));
    // An unknown client changes nothing.
    ligaFornecedorAoCliente(*cx, QStringLiteral("00000099"), QStringLiteral("000007"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CLIENTE WHERE CODFORNEC = '000007'"))
                  .primeira()
                  .inteiro(u"N"),
              0);
}

} // namespace
