#include "pdv/ConsultaPedido.h"

#include "pdv/tests/support/BasePedidosPdv.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;
using C = ComandoPedido;

namespace {

// Orders of every kind the lookup tells apart.
class ConsultaPedidoTest : public teste::BasePedidosPdv
{
protected:
    void SetUp() override
    {
        BasePedidosPdv::SetUp();
        pedido("00000123", "N", {}, {}, "2026-03-01", "00000007");
        pedido("00000124", "S", {}, {}, "2026-03-05", "00000007");
        pedido("00000125", "X", {}, {}, "2026-03-05", "00000007");
        pedido("00000126", "N", "00000123", {}, "2026-03-05", "00000007"); // an exchange's internal order
        pedido("00000127", "N", {}, "001234", "2026-03-06", {});           // imported into a coupon
        pedido("00000128", "N", {}, {}, "2026-02-01", {}, "02");           // another branch
        item("00000123", "000001", "2", "100");
    }
};

} // namespace

TEST_F(ConsultaPedidoTest, NumeroDoCampoEDaChave)
{
    struct Caso
    {
        const char *digitado, *campo, *chave;
    };
    const Caso casos[] = {
        {"123", "0000000123", "00000123"},
        {" 123 ", "0000000123", "00000123"},
        {"0000000123", "0000000123", "00000123"},
        {"123456789012", "3456789012", "56789012"},
    };
    for (const Caso &c : casos) {
        const NumeroPedido n = FNumeroPedido(QString::fromLatin1(c.digitado));
        EXPECT_EQ(n.campo, QString::fromLatin1(c.campo)) << c.digitado;
        EXPECT_EQ(n.chave, QString::fromLatin1(c.chave)) << c.digitado;
    }
}

TEST_F(ConsultaPedidoTest, NumeroDigitadoEmCadaOpcao)
{
    const QString troca =
        S("Atenção este pedido que você digitou é apenas de controle\rinterno do Sistema para a "
          "troca de mercadorias.");
    const QString faturado = S("Pedido já faturado. Não é permitido alteração ou cancelamento do mesmo.");
    struct Caso
    {
        const char *opcao, *numero;
        QString texto; // empty: accepted
        bool limpa;
    };
    const Caso casos[] = {
        {"I", "", S("Número do PDV não pode ficar em branco."), false},
        {"I", "123", S("Número de Pdv já cadastrado."), false},
        {"I", "999", {}, false},
        {"I", "128", {}, false}, // another branch's number is free here
        {"A", "999", S("Número do PDV não cadastrado."), true},
        {"C", "999", S("Número do PDV não cadastrado."), true},
        {"A", "123", {}, false},
        {"A", "124", faturado, true},
        {"E", "124", faturado, true},
        {"L", "124", {}, false}, // a billed order is printed
        {"C", "124", {}, false},
        {"A", "125", S("PDV cancelado."), true},
        {"E", "125", S("PDV cancelado."), true},
        {"L", "125", S("PDV cancelado."), true},
        {"C", "125", S("PDV cancelado."), true},
        {"A", "126", troca, true},
        {"E", "126", troca, true},
        {"L", "126", troca, true},
        {"C", "126", troca, true},
        {"A", "127",
         S("Pedido não pode ser alterado, pois o mesmo foi importado para o ECF gerando o cupom 001234."),
         false},
        {"E", "127",
         S("Pedido não pode ser cancelado, pois o mesmo foi importado para o ECF gerando o cupom 001234."),
         false},
        {"C", "127", {}, false},
    };
    for (const Caso &c : casos) {
        const VerificacaoNumeroPedido v =
            CodPedidoExit2(*cx, S("01"), QString::fromLatin1(c.opcao), QString::fromLatin1(c.numero));
        const std::string nome = std::string(c.opcao) + " " + c.numero;
        EXPECT_EQ(v.texto, c.texto) << nome;
        EXPECT_EQ(v.limpaCampo, c.limpa) << nome;
        if (!c.texto.isEmpty()) {
            EXPECT_EQ(v.campo, S("CodPedido")) << nome;
        }
    }
    const VerificacaoNumeroPedido v = CodPedidoExit2(*cx, S("01"), S("C"), S("123"));
    EXPECT_TRUE(v.encontrado);
    EXPECT_EQ(v.numero.campo, S("0000000123"));
    EXPECT_EQ(v.faturado, S("N"));
}

TEST_F(ConsultaPedidoTest, CaixaAbertoDoUsuario)
{
    // Without the cash opening in use nothing is asked.
    EXPECT_TRUE(FVerificaCaixaPdv(*cx, sessao, ComandoPedido::Incluir).aceita());
    parametro("PARAFAT", "USAABERTURACAIXA", "S");
    const QString semCaixa = S("Caixa não aberto para esse usuário.");
    const QString doisCaixas =
        S("Existe mais de um caixa aberto nesta data para esse operador. \rApenas um caixa "
          "deve estar aberto para o operador.");
    caixa("MARIA", "2026-03-10", "08:00:00");      // someone else's
    caixa("JOAO", "2026-03-09", "08:00:00");       // yesterday's
    caixa("JOAO", "2026-03-10", "07:00:00", true); // closed
    for (C comando : {C::Incluir, C::Alterar, C::Cancelar}) {
        const shell::Recusa r = FVerificaCaixaPdv(*cx, sessao, comando);
        EXPECT_EQ(r.texto, semCaixa);
        EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao);
    }
    EXPECT_TRUE(FVerificaCaixaPdv(*cx, sessao, C::Consultar).aceita());
    caixa("JOAO", "2026-03-10", "08:00:00");
    for (C comando : {C::Incluir, C::Alterar, C::Cancelar})
        EXPECT_TRUE(FVerificaCaixaPdv(*cx, sessao, comando).aceita());
    caixa("JOAO", "2026-03-10", "09:00:00");
    for (C comando : {C::Incluir, C::Alterar, C::Cancelar}) {
        const shell::Recusa r = FVerificaCaixaPdv(*cx, sessao, comando);
        EXPECT_EQ(r.texto, doisCaixas);
        EXPECT_EQ(r.tipo, shell::TipoMensagem::Aviso);
    }
    // A user name is a value, never part of the statement.
    sessao.UsuarioAtual = S("J\"OR\"\"=\"");
    EXPECT_EQ(FVerificaCaixaPdv(*cx, sessao, C::Incluir).texto, semCaixa);
}

TEST_F(ConsultaPedidoTest, CheckoutFechadoRecusaSoAInclusao)
{
    exec("INSERT INTO FECHAMENTOCHECKOUT (CODEMPRESA, DATAFECHAMENTO) VALUES ('01', '2026-03-10')");
    EXPECT_TRUE(FVerificaCaixaPdv(*cx, sessao, C::Incluir).aceita()); // the setting is off
    parametro("PARAPDV", "FINANCEIROSEMCAIXACHECKOUT", "S");
    EXPECT_EQ(
        FVerificaCaixaPdv(*cx, sessao, C::Incluir).texto,
        S("Já existe um caixa fechado para esta data.\rVocê não poderá incluir outro PDV sem estornar este "
          "caixa."));
    EXPECT_TRUE(FVerificaCaixaPdv(*cx, sessao, C::Alterar).aceita());
    EXPECT_TRUE(FVerificaCaixaPdv(*cx, sessao, C::Cancelar).aceita());
    sessao.DataMovAtual = S("11/03/2026");
    EXPECT_TRUE(FVerificaCaixaPdv(*cx, sessao, C::Incluir).aceita());
}

TEST_F(ConsultaPedidoTest, PesquisaDeixaDeFora)
{
    auto numeros = [&](const FiltroPedidos &f) {
        QStringList n;
        for (const LinhaPesquisaPedido &l : FPesquisaPedidos(*cx, S("01"), f))
            n << l.codPedido;
        return n.join(u',');
    };
    // Cancelled orders and the exchanges' internal ones never; the other branch's neither.
    EXPECT_EQ(numeros({}), S("00000123,00000124,00000127"));
    FiltroPedidos f;
    f.somenteNaoFaturados = true;
    EXPECT_EQ(numeros(f), S("00000123,00000127"));
    f = {};
    f.inicio = QDate(2026, 3, 2);
    f.fim = QDate(2026, 3, 5);
    EXPECT_EQ(numeros(f), S("00000124"));
    f = {};
    f.cliente = S("7");
    EXPECT_EQ(numeros(f), S("00000123,00000124"));
    const std::vector<LinhaPesquisaPedido> l = FPesquisaPedidos(*cx, S("01"), {});
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].cliente, S("ANA"));
    EXPECT_EQ(l[0].vendedor, S("BETO"));
    EXPECT_EQ(l[0].totalVenda, D("180"));
}

TEST(TotalPedidoTela, DescontoEFrete)
{
    struct Caso
    {
        std::vector<const char *> linhas;
        const char *desconto, *frete, *taxa;
        bool semFrete;
        const char *total;
    };
    const Caso casos[] = {
        {{"100", "100"}, "10", "0", "0", false, "180"},
        {{"100", "100"}, "10", "15", "0", false, "195"},
        {{"100", "100"}, "10", "15", "0", true, "180"},
        {{"100"}, "0", "10", "5", false, "110.5"},
        {{"33.33"}, "3", "0", "0", false, "32.33"}, // the discount rounded to cents: 1.00
        {{}, "10", "0", "0", false, "0"},
    };
    for (const Caso &c : casos) {
        std::vector<Decimal> linhas;
        for (const char *l : c.linhas)
            linhas.push_back(D(l));
        EXPECT_EQ(FTotalPedidoTela(linhas, D(c.desconto), D(c.frete), D(c.taxa), c.semFrete), D(c.total))
            << c.total;
    }
}
