#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "security/SenhaLiberacao.h"
#include "tests/support/LinhasTexto.h"

using faturamento::DigitacaoPedido;
using faturamento::SaidaCampo;
using shell::ModoTela;

namespace {

// Order 00000040 without a sale type: coffee 000010 (prices 10 / 12) at 5, a shirt 000011 of grade
// 0101 priced 30 at 5 and a free line P00001 at 7; sale types 0001 ("Preço 2") and 0002 ("Nenhum").
class PrecosTipoVenda : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2) VALUES ('000010', 'CAFE', 10, 12)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2, GRADE) VALUES ('000011', 'CAMISA', 20, "
             "25, 1)");
        exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000011', '0101', 30)");
        exec("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('0001', 'ATACADO', 2)");
        exec("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO) VALUES ('0002', 'BALCAO', 4)");
        pedido("00000040");
        teste::insereItemNF(*cx, chave("00000040"), S("000010"), D("2"), D("5"));
        teste::insereItemNF(*cx, chave("00000040"), S("000011"), D("1"), D("5"), {}, S("0101"));
        teste::insereItemNF(*cx, chave("00000040"), S("P00001"), D("1"), D("7"));
    }
    // The stored order in Alteração with the sale type typed.
    std::unique_ptr<DigitacaoPedido> alteracao(const char *tipoVenda)
    {
        auto e = entrada();
        e->PEscolheOpcaoCab(ModoTela::Alteracao);
        e->cab.pedido.texto = S("40");
        EXPECT_TRUE(CodPedidoExit2(*e, SaidaCampo::Enter).aceita());
        e->cab.tipoVenda.texto = QString::fromLatin1(tipoVenda);
        return e;
    }
    QStringList precos()
    {
        return teste::linhasTexto(*cx, S("SELECT CODPROD, PRECOUNIT FROM PEDIDOI ORDER BY CODPROD"));
    }
};

TEST_F(PrecosTipoVenda, OkDoCabecalhoComNovoTipoReprecificaOsItens)
{
    auto e = alteracao("1");
    // Leaving the field only checks it.
    ASSERT_TRUE(TipoVendaExit2(*e, SaidaCampo::Enter).aceita());
    EXPECT_EQ(precos(), (QStringList{S("000010|5.0000"), S("000011|5.0000"), S("P00001|7.0000")}));
    const auto g = BtOkCabClick(*e, {});
    ASSERT_TRUE(g.aceita()) << g.texto.toStdString();
    EXPECT_EQ(precos(), (QStringList{S("000010|12.0000"), S("000011|30.0000"), S("P00001|7.0000")}));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODTVENDA, TOTALPEDIDO FROM PEDIDOC")),
              QStringList{S("0001|61.0000")});

    // The same sale type again: the prices typed since stay.
    exec("UPDATE PEDIDOI SET PRECOUNIT = 9 WHERE CODPROD = '000010'");
    auto mesmo = alteracao("0001");
    ASSERT_TRUE(BtOkCabClick(*mesmo, {}).aceita());
    EXPECT_EQ(precos(), (QStringList{S("000010|9.0000"), S("000011|30.0000"), S("P00001|7.0000")}));

    // "Nenhum" takes the product's first price again.
    auto nenhum = alteracao("2");
    ASSERT_TRUE(BtOkCabClick(*nenhum, {}).aceita());
    EXPECT_EQ(precos(), (QStringList{S("000010|10.0000"), S("000011|30.0000"), S("P00001|7.0000")}));
}

// The header's term must be one of the sale type's; a sale type without terms restricts none.
TEST_F(PrecosTipoVenda, PrazoDoCabecalhoEntreOsDoTipoDeVenda)
{
    auto e = alteracao("1");
    EXPECT_TRUE(TipoVendaExit2(*e, SaidaCampo::Enter).aceita());
    exec("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('0001', '000')");
    e->cab.tipoVenda.texto = S("1");
    EXPECT_EQ(TipoVendaExit2(*e, SaidaCampo::Enter).texto,
              S("O tipo de venda não possui o prazo informado no cabeçalho da nota."));
    exec("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('0001', '001')");
    e->cab.tipoVenda.texto = S("1");
    EXPECT_TRUE(TipoVendaExit2(*e, SaidaCampo::Enter).aceita());
}

// One item that cannot be priced leaves every item and the header as they were, and says why.
TEST_F(PrecosTipoVenda, FalhaNumItemDesfazTudoEAvisa)
{
    teste::insereItemNF(*cx, chave("00000040"), S("000099"), D("1"), D("3"));
    auto e = alteracao("1");
    const auto g = BtOkCabClick(*e, {});
    EXPECT_EQ(g.texto,
              S("Ocorreu um erro durante a gravação do cabeçalho:\rO produto 000099 do pedido não está "
                "cadastrado: os preços não foram atualizados pelo tipo de venda."));
    EXPECT_EQ(precos(),
              (QStringList{S("000010|5.0000"), S("000011|5.0000"), S("000099|3.0000"), S("P00001|7.0000")}));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COALESCE(CODTVENDA, '-') FROM PEDIDOC")),
              QStringList{S("-")});
}

// The release password of the entry is the installation's, checked by the security service; with
// none configured nothing releases.
TEST_F(PrecosTipoVenda, SenhaDeLiberacaoPeloServicoDeSeguranca)
{
    const struct
    {
        const char *nome, *configurada, *digitada;
        bool liberada;
    } casos[] = {
        {"sem senha configurada, texto vazio", "", "", false},
        {"sem senha configurada, um texto qualquer", "", "123", false},
        {"errada", "LIB9", "LIB8", false},
        {"certa", "LIB9", "LIB9", true},
    };
    for (const auto &c : casos) {
        seguranca::PDefineSenhaLiberacao(*cx, S(c.configurada));
        EXPECT_EQ(faturamento::FSenhaAutorizEntrada(*cx, S(c.digitada)), c.liberada) << c.nome;
    }
}

} // namespace
