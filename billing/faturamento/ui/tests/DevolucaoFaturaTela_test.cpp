#include "billing/faturamento/ui/DevolucaoFaturaTela.h"

#include "security/ui/SenhaAlcada.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

// Sale 00000050 (200.00) with an open title of 100.00, and return order 00000100 of it; purchase
// invoice 000555 of supplier F00001 with 80.00 open.
class DevolucaoFaturaTela : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;

    void SetUp() override
    {
        teste::preparaDialogoModal();
        c = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TOTALPEDIDO) VALUES "
                 "('01', "
                 "'51', '00000050', '00000001', 200)",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
                 "VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO) VALUES ('01', '00000001', 'DP', '00000050-A', "
                 "'5100000050', 100, 0, 0, 0, '1')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMORD, DESCBOLETA) VALUES ('01', "
                 "'F00001', "
                 "'000555', '000000000555', 0)",
                 "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, VALORDOCTO, "
                 "VALORDESC, "
                 "VALORPAGO, JUROSMULTA, SITUACAO) VALUES ('01', 'NF', '000555-A', 'F00001', '000000000555', "
                 "80, 0, "
                 "0, 0, '1')",
             })
            c->executar(QString::fromUtf8(sql));
    }

    EntradaDevolucao venda(const char *valor) const
    {
        EntradaDevolucao e;
        e.codEmpresa = S("01");
        e.codPedido = S("00000100");
        e.codCliente = S("00000001");
        e.tipoPedidoDevol = S("51");
        e.codPedidoDevol = S("00000050");
        e.devVenda = true;
        e.valorNotaFiscal = D(valor);
        e.dtEmissao = QDate(2026, 3, 10);
        return e;
    }
    EntradaDevolucao compra() const
    {
        EntradaDevolucao e = venda("100");
        e.devVenda = false;
        e.devCmp = e.abateFinanceiroDevolucaoNF = true;
        e.codPedidoDevol = S("000555");
        e.codFornec = S("F00001");
        return e;
    }
    static void alcada(bool autoriza)
    {
        teste::quandoModal([autoriza](QWidget *w) {
            auto *a = qobject_cast<seguranca::TFSenhaAlcada *>(w);
            ASSERT_TRUE(a);
            a->Autorizado = autoriza;
            autoriza ? a->accept() : a->reject();
        });
    }
};

// The credit beyond the returned order is asked first and No stops; Yes goes on to the abatement's
// question, whose answer is passed on.
TEST_F(DevolucaoFaturaTela, CreditoAlemDoPedidoEAbatimento)
{
    {
        shell::MensageiroGravador nao(false);
        EXPECT_FALSE(FPerguntaDevolucao(*c, venda("250")));
        ASSERT_EQ(nao.textos().size(), 1);
        EXPECT_TRUE(nao.textos()[0].startsWith(S("O sistema irá gerar um crédito no valor de R$ 250,00")));
    }
    shell::MensageiroGravador sim(true);
    const auto r = FPerguntaDevolucao(*c, venda("250"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->abater, std::optional<bool>(true));
    EXPECT_FALSE(r->gerarCredito);
    ASSERT_EQ(sim.textos().size(), 2);
    EXPECT_TRUE(sim.textos()[1].startsWith(S("O sistema irá abater o valor da devolução")));
}

// A purchase return with less open than its value warns and asks the supervisor; refused, the invoicing
// stops with "Botão cancelar selecionado.".
TEST_F(DevolucaoFaturaTela, CompraSemSaldoPedeSupervisor)
{
    shell::MensageiroGravador mensagens(true);
    alcada(true);
    const auto r = FPerguntaDevolucao(*c, compra());
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->alcadaAutorizada);
    EXPECT_EQ(mensagens.textos(), QStringList{kMsgPagarDevolucaoInsuficiente});
    mensagens.limpa();
    alcada(false);
    EXPECT_FALSE(FPerguntaDevolucao(*c, compra()));
    EXPECT_EQ(mensagens.textos(),
              (QStringList{kMsgPagarDevolucaoInsuficiente, S("Botão cancelar selecionado.")}));
}

// Not a check: the questions in real boxes for a person to look at (CORVANE_OLHAR_TELA=1 with a display).
TEST_F(DevolucaoFaturaTela, PerguntasParaOlhar)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela caixas;
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    FPerguntaDevolucao(*c, venda("250"));
    FPerguntaDevolucao(*c, compra());
    shell::defineMensageiro(antes);
}

} // namespace
