#include "pdv/ui/PDVNFisc.h"

#include "pdv/NumeracaoPedido.h"

#include "pdv/ui/tests/support/FormEncerramento.h"
#include "pdv/ui/tests/support/TelaPedido.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The order's report configured on this database, and the prompt reading it there: an unconfigured
// one makes the prompt tell so once it is drawn, which under a loaded machine can come before the
// test's answer.
void configuraRelatorioPedido(db::Conexao &c)
{
    const shell::Sessao s = shell::sessaoAtual();
    c.executar(S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, IMPRESSORA, TAMANHOFORM) VALUES "
                 "(:S, :O, :L, 'pfEpson9pinos', 66)"),
               {{S("S"), s.CodSistema},
                {S("O"), impressao::FConfigLocalImpressora(c, s, impressao::FChaveRelatorio(S("TabPDV")))},
                {S("L"), impressao::ConfigPadrao}});
    impressao::conexaoImpressao() = [&c] { return &c; };
}

// An inclusion of 2 x 000007 CANETA (3,00) saved from the screen; TABPDV prints the order's number
// and each product's description, the previews are collected.
class ImpressaoPDVNFiscTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        cx->executar(S(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
            "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000007', 'CANETA', 'S', 'UN', 'UN', 'M', 1, 3, "
            "0, 'P')"));
        cx->executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', "
              "'0000', 50)"));
        parametro("PARAFAT", "TPOPPAD", "001");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        PGaranteNPDV(*cx, S("01"));
        cx->executar(S("DELETE FROM TABPDV"));
        cx->executar(
            S("INSERT INTO TABPDV (POSICAO, NOME, TIPO, TABELA, CAMPO, LINHA, COLUNA, TAMANHO, "
              "DADOPRODUTO, SELECIONADO_IMPRESSO) VALUES (1, 'Pedido', 'A', 'PedidoC', 'CodPedido', 0, "
              "0, 0, 'N', 'S')"));
        cx->executar(
            S("INSERT INTO TABPDV (POSICAO, NOME, TIPO, TABELA, CAMPO, LINHA, COLUNA, TAMANHO, "
              "DADOPRODUTO, SELECIONADO_IMPRESSO) VALUES (2, 'Produto', 'A', 'Produto', 'Descricao', 1, "
              "0, 0, 'S', 'S')"));
        cx->executar(S("INSERT INTO TABPDV (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO, FIXO) VALUES (3, "
                       "'Qtd. De Itens', 10, 'N', 'S')"));
        configuraRelatorioPedido(*cx);
        impressao::TelaImp(); // the prompt installs the program's preview when it is made
        anterior = impressao::defineApresentadorPreview(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) {
                jobs << d.texto.join(S("|"));
            });
    }
    void TearDown() override
    {
        impressao::defineApresentadorPreview(anterior);
        impressao::conexaoImpressao() = nullptr;
        TelaPedido::TearDown();
    }
    // Saves with the button's command; the destination prompt, when it opens, answers `resposta`.
    void grava(ComandoPedido comando, const char *resposta)
    {
        abreInclusao();
        digita(S("7"));
        digita(S("2"));
        semMensagens();
        teste::quandoModal([this, resposta](QWidget *w) {
            auto *tela = qobject_cast<impressao::TTelaImp *>(w);
            EXPECT_TRUE(tela) << w->metaObject()->className();
            if (!tela) {
                w->close();
                return;
            }
            relatorios << tela->Relatorio;
            (QLatin1String(resposta) == QLatin1String("V") ? tela->BtVisualizar : tela->BtCancelar)->click();
        });
        EXPECT_TRUE(form->executa(comando));
    }

    QStringList jobs, relatorios;
    impressao::ApresentadorPreview anterior;
};

} // namespace

// F11 prints the saved order after its commit, and the order's print count rises.
TEST_F(ImpressaoPDVNFiscTest, F11ImprimeOPedidoGravado)
{
    grava(ComandoPedido::Gravar, "V");
    EXPECT_EQ(relatorios, QStringList{S("TabPDV")});
    EXPECT_EQ(jobs, QStringList{S("00000001|CANETA")});
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO, QTDEIMPRESSAO FROM PEDIDOC")),
              QStringList{S("00000001|1")});
    semMensagens();
}

// F10 prints only with ImprimeAposF10Pdv "S".
TEST_F(ImpressaoPDVNFiscTest, F10SemImprimeAposF10SoGrava)
{
    grava(ComandoPedido::SoGravar, "V");
    EXPECT_TRUE(relatorios.isEmpty());
    EXPECT_TRUE(jobs.isEmpty());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO, QTDEIMPRESSAO FROM PEDIDOC")),
              QStringList{S("00000001|0")});
    semMensagens();
}

// With ImprimeAposF10Pdv "S" F10 asks; a cancelled prompt prints nothing and counts nothing.
TEST_F(ImpressaoPDVNFiscTest, F10ComImprimeAposF10Pergunta)
{
    parametro("PARATLM", "IMPRIMEAPOSF10PDV", "S");
    grava(ComandoPedido::SoGravar, "C");
    EXPECT_EQ(relatorios, QStringList{S("TabPDV")});
    EXPECT_TRUE(jobs.isEmpty());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO, QTDEIMPRESSAO FROM PEDIDOC")),
              QStringList{S("00000001|0")});
    semMensagens();
}

// The listing prints the order whose number is typed, then asks for the next.
TEST_F(ImpressaoPDVNFiscTest, ListagemImprimeONumeroDigitado)
{
    grava(ComandoPedido::Gravar, "C");
    relatorios.clear();
    form->executa(ComandoPedido::Voltar);
    ASSERT_TRUE(form->executa(ComandoPedido::Listar));
    ASSERT_EQ(form->modelo().estado(), EstadoPedido::Listagem);
    // Offscreen the window stays inactive after the save's prompt; a desktop gives it back.
    QApplication::setActiveWindow(form);
    teste::quandoModal([this](QWidget *w) {
        auto *tela = qobject_cast<impressao::TTelaImp *>(w);
        EXPECT_TRUE(tela);
        if (!tela) {
            w->close();
            return;
        }
        relatorios << tela->Relatorio;
        tela->BtVisualizar->click();
    });
    digitaNumero("1");
    EXPECT_EQ(relatorios, QStringList{S("TabPDV")});
    EXPECT_EQ(jobs, QStringList{S("00000001|CANETA")});
    EXPECT_EQ(form->modelo().estado(), EstadoPedido::Listagem);
    EXPECT_TRUE(form->CodPedido->text().trimmed().isEmpty());
    semMensagens();
}

namespace {

// A 10.00 sale closed in cash on the closing form, with the order's layout configured.
class ImpressaoEncerramentoTest : public teste::FormEncerramentoVenda
{
protected:
    void SetUp() override
    {
        FormEncerramentoVenda::SetUp();
        exec("DELETE FROM TABPDV");
        exec("INSERT INTO TABPDV (POSICAO, NOME, TIPO, TABELA, CAMPO, LINHA, COLUNA, TAMANHO, DADOPRODUTO, "
             "SELECIONADO_IMPRESSO) VALUES (1, 'Pedido', 'A', 'PedidoC', 'CodPedido', 0, 0, 0, 'N', 'S')");
        exec("INSERT INTO TABPDV (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO, FIXO) VALUES (2, "
             "'Qtd. De Itens', 10, 'N', 'S')");
        configuraRelatorioPedido(*cx);
        impressao::TelaImp();
        anterior = impressao::defineApresentadorPreview(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) {
                jobs << d.texto.join(S("|"));
            });
        abreVenda("10", itemPedido("000010", "1"));
    }
    void TearDown() override
    {
        impressao::defineApresentadorPreview(anterior);
        impressao::conexaoImpressao() = nullptr;
        FormEncerramentoVenda::TearDown();
    }
    QStringList jobs, relatorios;
    impressao::ApresentadorPreview anterior;
};

} // namespace

// The closing prints the sale once it is committed, unless the DAV is the fiscal printer's.
TEST_F(ImpressaoEncerramentoTest, EncerramentoImprimeAVenda)
{
    ASSERT_TRUE(ativado());
    teste::quandoModal([this](QWidget *w) {
        auto *tela = qobject_cast<impressao::TTelaImp *>(w);
        EXPECT_TRUE(tela) << w->metaObject()->className();
        if (!tela) {
            w->close();
            return;
        }
        relatorios << tela->Relatorio;
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM ENCEFAT"), QStringList{S("1")}) << "printed after the commit";
        tela->BtVisualizar->click();
    });
    digita("10");
    tecla(Qt::Key_F12);
    QCoreApplication::processEvents();
    semMensagens();
    EXPECT_EQ(relatorios, QStringList{S("TabPDV")});
    EXPECT_EQ(jobs, QStringList{S("00000001")});
}
