#include "billing/digitacao/KitsEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/ui/DigEmNf.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/TeclaNoForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

using faturamento::TFDigEmNf;
using shell::ModoTela;

namespace {

// Order 00000012 with one taxed item of 000010 (1 × 100.00), a cash period around the working date;
// "&Faturar" (F6) and "I&mprimir" are pressed on the form, invoicing standing in as a counter.
class FaturarNaTela : public teste::BancoEntrada
{
public:
    void SetUp() override
    {
        delete form.data();
        teste::aplicacao();
        BancoEntrada::SetUp();
        sessao.UFFilialAtual = S("MG");
        doCliente("00000007", "CGCCPF", S("52998224725"));
        static_cast<shell::Sessao &>(shell::globais()) = sessao;
        TFDigEmNf::pastaAtual() = pasta.path();
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FDigEmNf"), S("3"));
        exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
        produto("000010", "VACINA", "100");
        pedido("00000012");
        teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("100"), D("0"));
        exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102'");
        aberturas = 0;
        TFDigEmNf::abreFaturamento() = [this](TFDigEmNf &) { ++aberturas; };
        mensagens.limpa();
    }
    void TearDown() override
    {
        delete form.data();
        TFDigEmNf::abreFaturamento() = nullptr;
        mensagens.limpa();
        shell::PEsvaziaNiveisAcesso();
        static_cast<shell::Sessao &>(shell::globais()) = anterior;
    }

    void abre()
    {
        form = new TFDigEmNf(*cx);
        form->show();
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        tecla(Qt::Key_F5);
        form->CodPedido->setText(S("12"));
        tecla(Qt::Key_Return);
        ASSERT_TRUE(form->entrada()->PedidoSelecionado);
        semMensagens();
    }
    void nosItens()
    {
        tecla(Qt::Key_PageDown);
        semMensagens();
        ASSERT_TRUE(form->entrada()->ModoItens);
    }
    void semMensagens()
    {
        for (const auto &m : mensagens.mensagens())
            ADD_FAILURE() << m.texto.toStdString();
        mensagens.limpa();
    }
    QStringList textos()
    {
        QStringList t;
        for (const auto &m : mensagens.mensagens())
            t << m.texto;
        mensagens.limpa();
        return t;
    }
    void tecla(int k) { teste::teclaNoForm(form, k); }

    void lotes()
    {
        parametro("PARAFAT", "CONTROLELOTE", "S");
        parametro("PARAFAT", "BAIXARLOTENAVENDA", "S");
        daOperacao("001", "ATUALEST", S("S"));
        exec("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000010'");
    }
    void loteDigitado(const char *quantidade)
    {
        exec(S("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) VALUES "
               "('01', '51', '00000012', '000010', 'L1', :Q)"),
             {{S("Q"), D(quantidade)}});
    }
    // The order also sells kit 000500 (two of 000501 each), whose component has one in stock.
    void kitSemEstoque()
    {
        daOperacao("001", "ATUALEST", S("S"));
        parametro("PARATLM", "ACAONFSEMESTOQUE", "B");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000500', 'KIT')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000501', 'CHAVE')");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000501', 2)");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000501', '0000', "
             "1)");
        teste::insereItemNF(*cx, chave("00000012"), S("000500"), D("1"), D("30"), D("0"));
        exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102'");
        faturamento::GravacaoKit g;
        g.codEmpresa = S("01");
        g.tipoPedido = S("51");
        g.codPedido = S("00000012");
        g.codKit = S("000500");
        g.quantidade = D("1");
        g.preco = faturamento::PrecoKit{S("01"), S("N"), 1};
        faturamento::PGravaComponentesKit(*cx, nullptr, g);
    }

    shell::MensageiroGravador mensagens;
    shell::Sessao anterior = static_cast<shell::Sessao &>(shell::globais());
    QPointer<TFDigEmNf> form;
    int aberturas = 0;
};

// F6 on the order shown refuses with the check's message and invoicing stays closed; from the header
// or from the items half.
TEST_F(FaturarNaTela, CadaRecusaPeloBotao)
{
    struct Caso
    {
        const char *nome;
        std::function<void(FaturarNaTela &)> banco;
        bool nosItens;
        const char *mensagem;
    };
    const std::vector<Caso> casos = {
        {"returned counter order not invoiced",
         [](FaturarNaTela &t) {
             t.exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES "
                    "('01', '55', '00000077', '00000007', 'N')");
             t.exec("UPDATE PEDIDOC SET CODPEDIDODEVOLUCAO = '00000077' WHERE TIPOPEDIDO = '51'");
         },
         false, "O pedido 00000077 não pode ser devolvido, pois o mesmo não está faturado."},
        {"outside the cash period",
         [](FaturarNaTela &t) { t.exec("UPDATE PERICXA SET DATAFIM = '2026-03-09'"); }, false,
         "O tipo de operação utilizado gera caixa e a data do movimento\restá fora do período de lançamento "
         "de caixa.\rNota não poderá ser faturada.\rVerifique o período de lançamentos no módulo Ostavan:\r"
         "(Movimento->Período de Lançamentos).\rPeríodo de lançamentos da filial: 01/03/2026 a 09/03/2026. "
         "Data do movimento: 10/03/2026."},
        {"a serial item not reserved",
         [](FaturarNaTela &t) {
             t.parametro("PARAFAT", "CONTROLESERIE", "S");
             t.daOperacao("001", "ATUALEST", S("S"));
             t.exec("UPDATE PRODUTO SET CONTROLESERIE = 'S'");
         },
         true, "Faltam 1 reserva(s) de seriais, para o produto 000010 - VACINA!"},
        {"a kit's component short of stock", [](FaturarNaTela &t) { t.kitSemEstoque(); }, false,
         "O estoque do componente 000501 - CHAVE do KIT não é suficiente para compor todo o KIT. O KIT não "
         "poderá ser informado."},
        {"tax code missing", [](FaturarNaTela &t) { t.exec("UPDATE PEDIDOI SET CODTRIBUT = NULL"); }, false,
         "O(s) produto(s) 000010, está(ão) sem a informação do código tributário, altere para finalizar a "
         "venda."},
        {"no items", [](FaturarNaTela &t) { t.exec("DELETE FROM PEDIDOI"); }, false,
         "Neste pedido não há nenhum item!"},
        {"consignment with lots and no product looked at",
         [](FaturarNaTela &t) {
             t.lotes();
             t.daOperacao("001", "SAIDCONSIG", S("S"));
             t.loteDigitado("1");
         },
         false,
         "Como se trata de uma Consignação e o sistema esta configurado para usar lotes, \ré necessário "
         "pesquisar os produtos para fazer a validação dos lotes!"},
        {"a lot-controlled item without its lots", [](FaturarNaTela &t) { t.lotes(); }, true,
         "O lote do produto 000010 não foi digitado!"},
        {"lots short of the item's quantity",
         [](FaturarNaTela &t) {
             t.lotes();
             t.loteDigitado("0.5");
         },
         false,
         "A quantidade total do lote do produto 000010 não confere com a quantidade do item do pedido!"},
        {"user may not invoice",
         [](FaturarNaTela &t) { t.parametro("PARATLM", "USUARIOSFATURANF", "/ANA/JOA/"); }, true,
         "Este usuário não tem autorização para faturar NF's."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        c.banco(*this);
        abre();
        if (c.nosItens)
            nosItens();
        tecla(Qt::Key_F6);
        EXPECT_EQ(textos(), QStringList{S(c.mensagem)});
        EXPECT_EQ(aberturas, 0);
        EXPECT_TRUE(form->BtFaturar->isEnabled());
    }
}

// A consignment under lots is checked once its products were looked at in the items half: with its
// lots keyed it is handed over; an invoicing of consignment without them is refused.
TEST_F(FaturarNaTela, ConsignacaoComLotesDepoisDeVerOsProdutos)
{
    struct Caso
    {
        const char *coluna;
        bool loteDigitado;
        const char *mensagem; // none: handed over
    };
    const Caso casos[] = {
        {"SAIDCONSIG", true, nullptr},
        {"FATURAMENTOCONSIGNACAO", true, nullptr},
        {"FATURAMENTOCONSIGNACAO", false,
         "Esta nota fiscal faz parte de uma consignação e foi cancelada, \rcomo o produto \"000010\" tem "
         "lote "
         "é necessario informá-los novamente!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + (c.loteDigitado ? " with its lot" : " without lots"));
        SetUp();
        lotes();
        daOperacao("001", c.coluna, S("S"));
        if (c.loteDigitado)
            loteDigitado("1");
        abre();
        nosItens();
        EXPECT_EQ(form->CodProd->text(), S("000010"));
        tecla(Qt::Key_F6);
        if (c.mensagem) {
            EXPECT_EQ(textos(), QStringList{S(c.mensagem)});
            EXPECT_EQ(aberturas, 0);
        } else {
            semMensagens();
            EXPECT_EQ(aberturas, 1);
        }
    }
}

// F6 while an item is being changed: the change is dropped first, nothing of it saved, whether the
// order then goes to invoicing or a check of the order refuses it.
TEST_F(FaturarNaTela, ItemEmEdicaoECanceladoAntes)
{
    for (const bool foraDoCaixa : {false, true}) {
        SCOPED_TRACE(foraDoCaixa ? "refused by the cash period" : "handed over");
        SetUp();
        if (foraDoCaixa)
            exec("UPDATE PERICXA SET DATAFIM = '2026-03-09'");
        abre();
        nosItens();
        tecla(Qt::Key_F3);
        ASSERT_EQ(form->entrada()->opcaoItem, ModoTela::Alteracao);
        form->Quantidade->setText(S("5"));
        tecla(Qt::Key_F6);
        EXPECT_EQ(textos().size(), foraDoCaixa ? 1 : 0);
        EXPECT_EQ(form->entrada()->opcaoItem, ModoTela::Nenhum);
        EXPECT_FALSE(form->Quantidade->isEnabled());
        EXPECT_NE(form->Quantidade->text(), S("5"));
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT QUANTIDADE FROM PEDIDOI")), QStringList{S("1.0000")});
        EXPECT_EQ(aberturas, foraDoCaixa ? 0 : 1);
    }
}

// F6 from the list of the items (F8): the list gives way to the item shown, then the order goes.
TEST_F(FaturarNaTela, ListaDosItensVoltaAoItemMostrado)
{
    abre();
    nosItens();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->Status1->text().startsWith(S("Pesquisa")));
    tecla(Qt::Key_F6);
    semMensagens();
    EXPECT_EQ(form->Status1->text(), S("Consulta"));
    EXPECT_EQ(form->CodProd->text(), S("000010"));
    EXPECT_EQ(aberturas, 1);
}

// "I&mprimir" checks the order's lots first, whether the order was shown or its number typed: a
// consignment whose lots are gone prints nothing; with its lots it prints.
TEST_F(FaturarNaTela, ImprimirConfereOsLotesDaConsignacao)
{
    const QString semLotes =
        S("Esta nota fiscal faz parte de uma consignação e foi cancelada, \rcomo o produto "
          "\"000010\" tem lote é necessario informá-los novamente!");
    for (const bool peloNumero : {false, true})
        for (const bool comLote : {false, true}) {
            SCOPED_TRACE(std::string(peloNumero ? "number typed" : "order shown") +
                         (comLote ? ", with its lot" : ", without lots"));
            SetUp();
            lotes();
            daOperacao("001", "FATURAMENTOCONSIGNACAO", S("S"));
            if (comLote)
                loteDigitado("1");
            if (peloNumero) {
                form = new TFDigEmNf(*cx);
                form->show();
                QApplication::setActiveWindow(form);
                form->BtImp->click();
                ASSERT_TRUE(form->CodPedido->hasFocus());
                form->CodPedido->setText(S("12"));
                tecla(Qt::Key_Return);
            } else {
                abre();
                form->BtImp->click();
            }
            EXPECT_EQ(textos(), comLote ? QStringList{} : QStringList{semLotes});
            EXPECT_EQ(aberturas, comLote ? 1 : 0);
        }
}

} // namespace
