#include "pdv/ui/PDVEnc.h"

#include "pdv/ui/GridRen.h"
#include "pdv/ui/PainelProposta.h"
#include "pdv/ui/RentabilidadeTela.h"
#include "pdv/ui/tests/support/FormEncerramento.h"
#include "pdv/ui/tests/support/FormsPdvInstalados.h"
#include "security/HashSenha.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// A 200.00 sale on the closing form; F5 enabled by the test (nothing of the program enables it).
class PropostaFormTest : public teste::FormEncerramento
{
protected:
    void SetUp() override
    {
        FormEncerramento::SetUp();
        dados.chave.codEmpresa = S("01");
        dados.totalGeral = D("200");
        dados.totalVenda = D("200");
        dados.codCliente = S("00000000");
        cx->executar(S("UPDATE PARACAD SET SENHAPROPOSTAHASH = :H"),
                     {{S("H"), seguranca::FGeraHashSenha(S("segredo"))}});
    }
    // The proposal tab opened by F5 over the order's cost (0: none known).
    void abreProposta(const char *custo = "0")
    {
        abre();
        ASSERT_TRUE(ativado());
        form->estado().parametros.exibirLucroPdv = 1;
        form->estado().CustoTotalPedido = D(custo);
        form->btProposta->setEnabled(true);
        tecla(Qt::Key_F5);
        ASSERT_EQ(aba(), form->TabProposta);
        ASSERT_EQ(foco(), S("VlrProposta"));
    }
    PainelProposta &p() { return *form->PainelProp; }
};

TEST_F(PropostaFormTest, DescontoEAcrescimoPeloTeclado)
{
    struct Caso
    {
        const char *proposta, *legenda, *totalVenda;
    };
    const Caso casos[] = {{"180,00", "Desconto(%)", "180,00"}, {"220,00", "Acréscimo(%)", "220,00"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.proposta);
        abreProposta();
        EXPECT_EQ(p().VlrPedido->text(), S("200,00"));
        digita(c.proposta);
        EXPECT_EQ(p().VlrDiferencaP->text(), S("20,00"));
        EXPECT_EQ(p().PercDescontoP->text(), S("10,00"));
        EXPECT_EQ(p().LDesconto->text(), S(c.legenda));
        EXPECT_TRUE(p().SenhaProposta->isHidden());
        p().brPropotaOk->click();
        semMensagens();
        EXPECT_EQ(aba(), form->TabEncerra);
        EXPECT_EQ(form->TotalVenda->text(), S(c.totalVenda));
        EXPECT_EQ(form->TotalRestante->text(), S(c.totalVenda));
        EXPECT_EQ(foco(), S("Entrada"));
        form.reset();
    }
}

TEST_F(PropostaFormTest, ValorZeroRecusado)
{
    abreProposta();
    digita("0");
    EXPECT_EQ(mensagens.textos(), QStringList{kMsgPropostaZero});
    mensagens.limpa();
    EXPECT_EQ(foco(), S("VlrProposta"));
    EXPECT_EQ(aba(), form->TabProposta);
}

// 12 % of profit against a minimum of 15: the warning, the password asked, then accepted with it.
TEST_F(PropostaFormTest, LucroAbaixoDoMinimoPedeASenha)
{
    parametro("PARAFAT", "LUCROMINIMOPROPOSTA", "15");
    abreProposta("160.00");
    digita("179,20");
    EXPECT_EQ(mensagens.textos(), QStringList{kMsgLucroPropostaMinimo});
    mensagens.limpa();
    EXPECT_FALSE(p().SenhaProposta->isHidden());
    EXPECT_EQ(foco(), S("SenhaProposta"));
    EXPECT_EQ(p().LucroP->text(), S("12,00"));
    p().brPropotaOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{kMsgSenhaPropostaVazia});
    mensagens.limpa();
    EXPECT_EQ(aba(), form->TabProposta);
    teclas("errada");
    p().brPropotaOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Senha inválida!")});
    mensagens.limpa();
    EXPECT_TRUE(p().SenhaProposta->text().isEmpty());
    p().SenhaProposta->setFocus();
    digita("segredo");
    EXPECT_EQ(foco(), S("brPropotaOk"));
    p().brPropotaOk->click();
    semMensagens();
    EXPECT_EQ(aba(), form->TabEncerra);
    EXPECT_EQ(form->TotalVenda->text(), S("179,20"));
    EXPECT_EQ(form->Lucro->text(), S("12,00"));
}

// Esc on the tab refuses the proposal: the closing keeps the order's value.
TEST_F(PropostaFormTest, EscCancelaAProposta)
{
    abreProposta();
    digita("150,00");
    tecla(Qt::Key_Escape);
    semMensagens();
    EXPECT_EQ(aba(), form->TabEncerra);
    EXPECT_EQ(form->TotalVenda->text(), S("200,00"));
    EXPECT_TRUE(p().VlrProposta->text().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

// btRentEncPdv over a stand-in module: a manager sees the grid, twice the same; anyone else
// refused by the release dialog gets the warning.
class RentabilidadeFormTest : public PropostaFormTest
{
protected:
    void SetUp() override
    {
        PropostaFormTest::SetUp();
        parametro("PARARENTABILIDADE", "ATIVARENTABILIDADE", "S");
        CalculoRentabilidade &c = calculoRentabilidade();
        c.custos = [](db::Conexao &) { return CustosRentabilidade{{}, {}, {}, D("15")}; };
        c.pedidoGravado = [](db::Conexao &, const QString &, const CustosRentabilidade &, const Decimal &) {
            return std::optional<ResultadoRentabilidade>();
        };
        c.encerramento = [this](db::Conexao &, const EstadoEncerramento &, const VendaRentabilidade &v,
                                const CustosRentabilidade &) {
            ++calculos;
            linhasVenda = int(v.linhas.size());
            ResultadoRentabilidade r;
            LinhaRentabilidade frete;
            frete.frete = true;
            frete.figuras.ValorLiquido = frete.figuras.CustoUnitario = D("15.00");
            frete.figuras.Quantidade = D("1");
            r.linhas.push_back(frete);
            r.totais.TotalValorLiquido = D("15.00");
            r.totais.RentabilidadeOperacionalPedido = D("14.99");
            r.RentabilidadeOperacionalVenda = D("14.99");
            return r;
        };
        ItemPedido item;
        item.codProd = S("000010");
        item.quantidade = D("1");
        item.precoUnit = D("200");
        dados.pedido.itens = {item, ItemPedido{}};
        dados.pedido.cabecalho.frete = D("15.00");
    }
    // The form with the profitability on and 200,00 paid in cash (nothing is computed before a payment).
    void abrePago()
    {
        ParametrosFormEncerramento par;
        par.ativaRentabilidade = true;
        FormEncerramento::abre({}, par);
        ASSERT_TRUE(ativado());
        digita("200,00");
    }
    void TearDown() override
    {
        calculoRentabilidade() = {};
        PropostaFormTest::TearDown();
    }
    int calculos = 0;
    int linhasVenda = -1;
};

TEST_F(RentabilidadeFormTest, GerenteVeAGradeDuasVezesIgual)
{
    doUsuario("GERENTE", "S");
    abrePago();
    ASSERT_TRUE(form->btRentEncPdv->isVisible());
    QStringList vistos;
    for (int k = 0; k < 2; ++k) {
        teste::quandoModal([&](QWidget *w) {
            auto *g = dynamic_cast<TFGridRen *>(w);
            ASSERT_NE(g, nullptr);
            vistos << w->windowTitle() + S("|") + g->Grid->item(0, 0)->text() + S("|") +
                          g->Grid->item(0, 1)->text() + S("|") + g->Grid->item(0, 2)->text() + S("|") +
                          g->Grid->item(0, 3)->text() + S("|") + g->edTotVenda->text();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        form->btRentEncPdv->click();
    }
    semMensagens();
    EXPECT_EQ(calculos, 2);
    // The grid's empty trailing line is no line of the sale.
    EXPECT_EQ(linhasVenda, 1);
    const QString esperado = S("Rentabilidade da Venda|Frete|15,00|15,00|0,00|15,00");
    EXPECT_EQ(vistos, (QStringList{esperado, esperado}));
}

TEST_F(RentabilidadeFormTest, NaoGerenteSemLiberacaoAvisado)
{
    abrePago();
    int pedidos = 0;
    form->btRentEncPdvClick([&] {
        ++pedidos;
        return false;
    });
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(calculos, 0);
    EXPECT_EQ(mensagens.textos(), QStringList{kMsgRentabilidadeNaoGerente});
    mensagens.limpa();
}

// Not checks: the proposal tab (F5, the order's cost 150,00 known) and the closing's profitability
// grid over the program's own computation, in a real window for a person to use them with the
// keyboard and look at them. Run only with CORVANE_OLHAR_TELA=1; each waits until the form is closed.
TEST_F(PropostaFormTest, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    parametro("PARAFAT", "LUCROMINIMOPROPOSTA", "15");
    abre({}, {}, QSize());
    ASSERT_TRUE(ativado());
    form->estado().parametros.exibirLucroPdv = 1;
    form->estado().CustoTotalPedido = D("150");
    form->btProposta->setEnabled(true);
    shell::MensageiroJanela caixas;
    shell::Mensageiro *mensageiro = shell::defineMensageiro(&caixas);
    form->hide();
    form->exec();
    shell::defineMensageiro(mensageiro);
}

TEST_F(RentabilidadeFormTest, OlharNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    const teste::FormsPdvInstalados formsPdv;
    doUsuario("GERENTE", "S");
    ParametrosFormEncerramento par;
    par.ativaRentabilidade = true;
    FormEncerramento::abre({}, par, QSize());
    ASSERT_TRUE(ativado());
    shell::MensageiroJanela caixas;
    shell::Mensageiro *mensageiro = shell::defineMensageiro(&caixas);
    form->hide();
    form->exec();
    shell::defineMensageiro(mensageiro);
}

} // namespace
