#include "purchases/entrada/DevolucaoEntrada.h"
#include "purchases/entrada/ExclusaoEntrada.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/ui/AuxiliosItens.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/GravacaoTela.h"
#include "purchases/entrada/ui/PaginaItens.h"
#include "purchases/entrada/ui/tests/TelaEntradaTeste.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TeclaNoForm.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using compras::TFEntProd;

namespace {

// The entry form with its save installed, on a database with supplier 000012 (RJ) and operation 901.
class TelaGravacao : public TelaEntradaTeste
{
protected:
    void SetUp() override
    {
        TelaEntradaTeste::SetUp();
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, ABERTOINIFISC, ABERTOFIMFISC) VALUES ('01', "
             "'SP', '2026-03-01', '2026-03-31') MATCHING (CODEMPRESA)");
        exec("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, GERALIVROS, ATUALEST, GERAPAGAR, "
             "NOP) "
             "VALUES ('901', '9', 'S', 'COMPRA', '1', 'S', 'N', '2102/    ')");
        exec("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, PESSOA_FJ, INSCEST, ESTADO, ATIVO) VALUES "
             "('000012', 'DISTRIBUIDORA SUL', '11222333000181', 'J', 'ISENTO', 'RJ', 'S')");
        exec("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('2102', 'COMPRA') MATCHING (CFOP)");
        exec("INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('01', 'NOTA FISCAL')");
        for (const char *p : {"000001", "000002"}) {
            cx->executar(
                S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, ATIVO, CODTRIBUT00, "
                  "GRADE) VALUES (:P, 'PARAFUSO', 'UN', 'UN', 'S', '000', 0)"),
                {{S("P"), S(p)}});
            cx->executar(
                S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, '01', '0000', "
                  "0)"),
                {{S("P"), S(p)}});
        }
        guardada = TFEntProd::gravaCabecalho();
        guardadaItem = compras::PaginaItens::gravaItem();
        compras::instalaGravacaoEntrada();
        portas = compras::portasGravacao();
        compras::portasGravacao().custo = &custo;
        consignacao = compras::FNovaConsignacaoEntrada(std::make_unique<SemCreditos>());
        compras::portasGravacao().consignacao = consignacao.get();
        compras::portasGravacao().vinculos = &vinculos;
    }
    void TearDown() override
    {
        delete form.data();
        TFEntProd::gravaCabecalho() = guardada;
        compras::PaginaItens::gravaItem() = guardadaItem;
        compras::portasGravacao() = portas;
        TelaEntradaTeste::TearDown();
    }
    void exec(const char *sql) { cx->executar(S(sql)); }
    void digita(const char *campo, const char *texto)
    {
        QLineEdit *e = c<QLineEdit>(campo);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, S(texto));
        teste::teclaNoForm(form, Qt::Key_Return);
    }
    // Inclusão of invoice 555 keyed field by field and confirmed with "&Ok".
    void incluiNota()
    {
        teste::teclaNoForm(form, Qt::Key_F2);
        digita("CodOper", "901");
        digita("NumeroNf", "555");
        digita("CodFornec", "12");
        digita("ModeloNF", "1");
        digita("Dt_Emissao", "10/03/2026");
        digita("TotalNf", "100,00");
        mensagens.limpa();
        c<QPushButton>("BtOk")->click();
    }
    db::Resultado cabecalho()
    {
        return cx->consultar(S("SELECT TOTALNF, NUMORD, FINALIZADO FROM NFENTRC WHERE NUMERONF = '555'"));
    }
    std::function<shell::Recusa(TFEntProd &)> guardada, guardadaItem;
    compras::PortasGravacao portas;
    // The cost formula as its area will give it: the unit price.
    class : public compras::ICustoEntrada
    {
        Decimal FPrecoCusto(db::Conexao &, const compras::EntradaProdutos &e, const db::Linha &) override
        {
            return shell::FValorDigitado(e.texto(S("PrecoNf")));
        }
        void PAtualizaCustoMvGeral(db::Conexao &, const shell::Sessao &, const compras::EntradaProdutos &,
                                   const compras::ChaveEntrada &) override
        {
        }
    } custo;
    // The consignment port as the program installs it; no return here posts a credit.
    struct SemCreditos : compras::CreditosDevolucao
    {
        void PGravaCreditoDevolucao(db::Conexao &, const shell::Sessao &,
                                    const compras::CreditoDevolucao &) override
        {
        }
        void PExcluiCreditoDevolucao(db::Conexao &, const shell::Sessao &,
                                     const compras::CreditoDevolucao &) override
        {
        }
    };
    std::unique_ptr<compras::IConsignacaoEntrada> consignacao;
    // No entry here came from an NF-e file or a transfer invoice.
    struct SemVinculos : compras::IVinculosEntrada
    {
        void PExcluiNfeImportada(db::Conexao &, const compras::ChaveEntrada &) override {}
        void PLiberaNotaTransferencia(db::Conexao &, const QString &) override {}
    } vinculos;
    // An item keyed field by field and confirmed with the items' "&Ok".
    void incluiItem(const char *codProd, const char *quantidade)
    {
        digita("CodProd", codProd);
        digita("Quantidade", quantidade);
        for (const auto &[campo, v] : {std::pair{"PrecoNf", "10"},
                                       {"AliqIcm", "18"},
                                       {"BaseIcm", "100"},
                                       {"CFOP", "2102"},
                                       {"TipoFisc", "1"}})
            c<QLineEdit>(campo)->setText(S(v));
        mensagens.limpa();
        c<QPushButton>("BtOkItens")->click();
    }
};

} // namespace

TEST_F(TelaGravacao, OkGravaOCabecalhoEVaiAosItens)
{
    abre();
    incluiNota();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    const auto r = cabecalho();
    ASSERT_FALSE(r.vazio());
    EXPECT_EQ(r.primeira().decimal(u"TOTALNF"), D("100"));
    EXPECT_EQ(r.primeira().texto(u"NUMORD").size(), 12);
    EXPECT_EQ(form->PageEntProd->currentIndex(), 1);
    EXPECT_FALSE(c("NumeroNf")->isEnabled());
    EXPECT_FALSE(c("BtOk")->isEnabled());
    EXPECT_EQ(focado(), S("CodProd"));
}

// An alteration under PARAFAT.SolicitaSenhaAlteraNf "S" whose release is cancelled writes nothing; without
// the setting it is saved.
TEST_F(TelaGravacao, AlteracaoSemLiberacaoNaoGrava)
{
    abre();
    incluiNota();
    ASSERT_FALSE(cabecalho().vazio());
    delete form.data();
    abre();
    for (const bool pede : {true, false}) {
        SCOPED_TRACE(pede);
        exec(pede ? "UPDATE PARAFAT SET SOLICITASENHAALTERANF = 'S'"
                  : "UPDATE PARAFAT SET SOLICITASENHAALTERANF = 'N'");
        c<QPushButton>("BtAlt")->click();
        digita("NumeroNf", "555");
        digita("CodFornec", "12");
        c<QLineEdit>("TotalNf")->setText(S("80,00"));
        mensagens.limpa();
        bool pediu = false;
        if (pede)
            teste::quandoModal([&](QWidget *w) {
                pediu = true;
                static_cast<QDialog *>(w)->reject();
            });
        c<QPushButton>("BtOk")->click();
        EXPECT_EQ(pediu, pede);
        EXPECT_EQ(cabecalho().primeira().decimal(u"TOTALNF"), pede ? D("100") : D("80"));
        if (pede)
            teste::teclaNoForm(form, Qt::Key_Escape);
    }
}

// The items' "&Ok" saves through the installed write: the item row and its ledger row, the item consulted
// again; the header page refused while an item is keyed; Próximo wraps past the last product.
TEST_F(TelaGravacao, ItemGravadoPeloOkDosItensENavegacao)
{
    abre();
    incluiNota();
    ASSERT_EQ(form->PageEntProd->currentIndex(), 1);
    form->PageEntProd->setCurrentIndex(0);
    EXPECT_EQ(form->PageEntProd->currentIndex(), 1);
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(mensagens.textos().last(), S("Existem movimentações não finalizadas na aba \"Itens\", favor "
                                           "finalizá-las antes de acessar a aba \"Cabeçalho\"."));

    incluiItem("1", "2");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    EXPECT_EQ(cx->consultar(S("SELECT QUANTIDADE FROM NFENTRI WHERE CODPROD = '000001'"))
                  .primeira()
                  .decimal(u"QUANTIDADE"),
              D("2"));
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM MVGERAL WHERE DOCUMENTO = '555'"))
                  .primeira()
                  .inteiro(u"N"),
              1);
    EXPECT_EQ(form->entrada().modoItem, shell::ModoTela::Consulta);

    c<QPushButton>("BtIncItens")->click();
    incluiItem("2", "3");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
    EXPECT_EQ(c<QLineEdit>("CodProd")->text(), S("000002"));
    c<QPushButton>("BtProximoItens")->click();
    EXPECT_EQ(c<QLineEdit>("CodProd")->text(), S("000001")) << "wrapped";
    c<QPushButton>("BtProximoItens")->click();
    EXPECT_EQ(c<QLineEdit>("CodProd")->text(), S("000002"));
    c<QPushButton>("BtAnteriorItens")->click();
    EXPECT_EQ(c<QLineEdit>("CodProd")->text(), S("000001"));
}

TEST_F(TelaGravacao, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    abre();
    incluiNota();
    incluiItem("1", "2");
    while (form && form->isVisible())
        QTest::qWait(100);
}

// "&Próximo" and "A&nterior" of the header step through the branch's entries by entry date and wrap.
TEST_F(TelaGravacao, NavegacaoEntreNotasDaFilial)
{
    for (const char *sql : {"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, "
                            "DT_EMISSAO, TOTALNF) VALUES "
                            "('01', '000012', '700', '901', '2026-03-10', '2026-03-09', 10)",
                            "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, "
                            "DT_EMISSAO, TOTALNF) VALUES "
                            "('01', '000012', '701', '901', '2026-03-12', '2026-03-11', 20)",
                            "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, "
                            "DT_EMISSAO, TOTALNF) VALUES "
                            "('02', '000012', '702', '901', '2026-03-11', '2026-03-11', 30)"})
        exec(sql);
    abre();
    teste::teclaNoForm(form, Qt::Key_F5);
    digita("NumeroNf", "700");
    digita("CodFornec", "12");
    ASSERT_EQ(c<QLineEdit>("TotalNf")->text(), S("10,00"));
    mensagens.limpa();
    QStringList vistos;
    for (const char *b : {"BtProximo", "BtProximo", "BtAnterior"}) {
        c<QPushButton>(b)->click();
        vistos << c<QLineEdit>("NumeroNf")->text();
    }
    EXPECT_EQ(vistos, (QStringList{S("701"), S("700"), S("701")})) << "another branch's entry never shown";
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
}

// Item Exclusão from the consulted item (F4 on the items page) asks, then deletes the item through the items'
// "&Ok", never the header's (which took the saved entry for a new one: "Cabeçalho já cadastrado."); No keeps
// it; the last item gone, the page goes on to a new item of the same entry.
TEST_F(TelaGravacao, ItemExcluidoPeloF4)
{
    abre();
    incluiNota();
    incluiItem("1", "2");
    ASSERT_EQ(form->entrada().modoItem, shell::ModoTela::Consulta);
    const auto itens = [&] {
        return cx
            ->consultar(S("SELECT (SELECT COUNT(*) FROM NFENTRI WHERE NUMERONF = '555') AS I, "
                          "(SELECT COUNT(*) FROM MVGERAL WHERE DOCUMENTO = '555') AS M FROM RDB$DATABASE"))
            .primeira();
    };
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        mensagens.resposta = sim;
        mensagens.limpa();
        teste::teclaNoForm(form, Qt::Key_F4);
        EXPECT_EQ(mensagens.textos(), QStringList{compras::kPerguntaExclusaoItem});
        EXPECT_EQ(form->PageEntProd->currentIndex(), 1);
        EXPECT_EQ(c<QLineEdit>("NumeroNf")->text(), S("555"));
        EXPECT_EQ(itens().inteiro(u"I"), sim ? 0 : 1);
        EXPECT_EQ(itens().inteiro(u"M"), sim ? 0 : 1);
        EXPECT_EQ(form->BarraStatus->text(), sim ? S("Inclusão de Itens") : S("Consulta de Itens"));
    }
    EXPECT_FALSE(cabecalho().vazio());
    EXPECT_EQ(focado(), S("CodProd"));
}

// Back on the header from the items consulted: the saved header is read only, with Alteração and Exclusão by
// the level (3 both, 2 only Alteração); Alteração opens the header for typing, Exclusão deletes the entry.
TEST_F(TelaGravacao, CabecalhoDepoisDosItens)
{
    for (const char *n : {"2", "3"}) {
        SCOPED_TRACE(n);
        const bool exclui = S(n) == S("3");
        nivel(n);
        abre();
        incluiNota();
        incluiItem("1", "2");
        ASSERT_EQ(form->entrada().modoItem, shell::ModoTela::Consulta);
        form->PageEntProd->setCurrentIndex(0);
        ASSERT_EQ(form->PageEntProd->currentIndex(), 0);
        EXPECT_FALSE(c("BtOk")->isEnabled());
        EXPECT_FALSE(c("TotalNf")->isEnabled());
        EXPECT_TRUE(c("BtAlt")->isEnabled());
        EXPECT_EQ(c("BtExc")->isEnabled(), exclui);
        mensagens.limpa();
        if (exclui) {
            teste::teclaNoForm(form, Qt::Key_F4);
            EXPECT_TRUE(cabecalho().vazio()) << mensagens.textos().join(S(" | ")).toStdString();
            EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI")).primeira().inteiro(u"N"), 0);
        } else {
            teste::teclaNoForm(form, Qt::Key_F3);
            EXPECT_EQ(form->BarraStatus->text(), S("Alteração"));
            EXPECT_TRUE(c("TotalNf")->isEnabled());
            EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(S(" | ")).toStdString();
        }
        delete form.data();
        for (const char *t : {"NFENTRI", "MVGERAL", "MOVLOG", "NFENTRC"})
            cx->executar(S("DELETE FROM %1").arg(S(t)));
    }
}

// Esc on the items page: with the items looked at it finalises the entry ("&Finaliza NF"); with an item being
// keyed it only cancels, finalising nothing.
TEST_F(TelaGravacao, EscNosItensFinalizaANota)
{
    const auto guardadaFinaliza = compras::PaginaItens::finalizaEntrada();
    int finalizacoes = 0;
    compras::PaginaItens::finalizaEntrada() = [&](TFEntProd &) {
        ++finalizacoes;
        return shell::Recusa{};
    };
    abre();
    incluiNota();
    ASSERT_EQ(form->entrada().modoItem, shell::ModoTela::Inclusao);
    teste::teclaNoForm(form, Qt::Key_Escape);
    EXPECT_EQ(finalizacoes, 0);
    EXPECT_FALSE(cabecalho().vazio());
    delete form.data();
    exec("DELETE FROM NFENTRC");

    abre();
    incluiNota();
    incluiItem("1", "2");
    ASSERT_EQ(form->entrada().modoItem, shell::ModoTela::Consulta);
    ASSERT_EQ(form->PageEntProd->currentIndex(), 1);
    teste::teclaNoForm(form, Qt::Key_Escape);
    EXPECT_EQ(finalizacoes, 1);
    compras::PaginaItens::finalizaEntrada() = guardadaFinaliza;
}

// An entry consulted, its items page: the first item looked at as after a save ("Consulta de Itens", the
// item options by the level); Esc there, with nothing to finalise, goes back to idle.
TEST_F(TelaGravacao, ItensDaNotaConsultada)
{
    abre();
    incluiNota();
    incluiItem("1", "2");
    delete form.data();
    abre();
    teste::teclaNoForm(form, Qt::Key_F5);
    digita("NumeroNf", "555");
    digita("CodFornec", "12");
    ASSERT_EQ(form->BarraStatus->text(), S("Consulta"));
    form->PageEntProd->setCurrentIndex(1);
    EXPECT_EQ(form->BarraStatus->text(), S("Consulta de Itens"));
    EXPECT_EQ(form->entrada().modoItem, shell::ModoTela::Consulta);
    EXPECT_EQ(c<QLineEdit>("CodProd")->text(), S("000001"));
    EXPECT_FALSE(c("Quantidade")->isEnabled());
    for (const char *b : {"BtIncItens", "BtAltItens", "BtExcItens", "BtExibirItens"})
        EXPECT_TRUE(c(b)->isEnabled()) << b;
    EXPECT_FALSE(c("BtFinalizaNf")->isEnabled());
    teste::teclaNoForm(form, Qt::Key_Escape);
    EXPECT_EQ(form->BarraStatus->text(), QString());
    EXPECT_EQ(form->PageEntProd->currentIndex(), 0);
}

// "Dados da última entrada - F9" speaks of the product on screen: once the item is saved, of that entry; on
// another item, of that item's product, not of the one typed last.
TEST_F(TelaGravacao, UltimaEntradaDoProdutoNaTela)
{
    abre();
    incluiNota();
    incluiItem("1", "2");
    c<QPushButton>("BtIncItens")->click();
    incluiItem("2", "3");
    const auto painel = [&](const char *campo) {
        return form->itens().painelUltimaEntrada()->findChild<QLineEdit *>(S(campo))->text();
    };
    struct Caso
    {
        const char *botao, *produto, *quantidade;
    } casos[] = {{"BtProximoItens", "000001", "2,00"}, {"BtProximoItens", "000002", "3,00"}};
    for (const Caso &k : casos) {
        c<QPushButton>(k.botao)->click();
        ASSERT_EQ(c<QLineEdit>("CodProd")->text(), S(k.produto));
        teste::teclaNoForm(form, Qt::Key_F9);
        EXPECT_TRUE(form->itens().painelUltimaEntrada()->isVisible());
        EXPECT_EQ(painel("DataUltEnt"), S("15/03/2026")) << k.produto;
        EXPECT_EQ(painel("FornecUltEnt"), S("000012")) << k.produto;
        EXPECT_EQ(painel("QuantUltEnt"), S(k.quantidade)) << k.produto;
        EXPECT_EQ(painel("PrecoUltEnt"), S("10,00")) << k.produto;
        teste::teclaNoForm(form, Qt::Key_Return);
        EXPECT_FALSE(form->itens().painelUltimaEntrada()->isVisible()) << "Enter closes it";
    }
}
