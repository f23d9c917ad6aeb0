// Not a check: the order screen's F11 in a real window with the copies question, the destination
// prompt and, with both laser reports set, the print choice "Impressão do PDV", for a person to drive
// from the keyboard and look at. Runs only with CORVANE_OLHAR_TELA=1; ends when the screen is closed.
#include "pdv/NumeracaoPedido.h"
#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/tests/support/TelaPedido.h"
#include "tests/support/Valores.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class OlharImpressaoPedido : public teste::TelaPedido
{
};

TEST_F(OlharImpressaoPedido, F11NaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    cx->executar(
        S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
          "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000007', 'CANETA AZUL', 'S', 'UN', 'UN', 'M', "
          "1, 3, 0, 'P')"));
    cx->executar(
        S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', '0000', "
          "50)"));
    parametro("PARAFAT", "TPOPPAD", "001");
    parametro("PARAFAT", "NUMERARPDVAUTO", "S");
    parametro("PARAFAT", "ALTNUMCOP", "S");
    pdv::PGaranteNPDV(*cx, S("01"));
    const char *linhas[] = {"(1, 'CAMPOLIVRE1', '', '', '', 0, 0, 0, 'N', 'S', 'N', 'PEDIDO')",
                            "(2, 'Pedido', 'A', 'PedidoC', 'CodPedido', 0, 8, 0, 'N', 'S', 'N', '')",
                            "(3, 'Numero da Via', '', '', '', 0, 20, 0, 'N', 'S', 'N', 'Via')",
                            "(4, 'Produto', 'A', 'Produto', 'Descricao', 1, 0, 20, 'S', 'S', 'N', '')",
                            "(5, 'Total Item', '', '', '', 0, 22, 10, 'S', 'S', 'N', '')",
                            "(6, 'Total Pedido', '', '', '', 1, 22, 10, 'N', 'S', 'N', 'Total')",
                            "(7, 'Qtd. De Itens', '', '', '', 0, 0, 10, 'N', 'N', 'S', '')",
                            "(8, 'Tamanho da Linha', '', '', '', 0, 0, 40, 'N', 'N', 'S', '')"};
    cx->executar(S("DELETE FROM TABPDV"));
    for (const char *l : linhas)
        cx->executar(S("INSERT INTO TABPDV (POSICAO, NOME, TIPO, TABELA, CAMPO, LINHA, COLUNA, TAMANHO, "
                       "DADOPRODUTO, SELECIONADO_IMPRESSO, FIXO, ROTULO) VALUES ") +
                     QString::fromLatin1(l));
    cx->executar(S("UPDATE TABPDV SET DECIMAIS = 2 WHERE NOME IN ('Total Item', 'Total Pedido')"));
    abreInclusao();
    form->showMaximized();
    digita(S("7"));
    digita(S("2"));
    // The copies question, asked again after letters, then the destination prompt.
    form->executa(pdv::ComandoPedido::Gravar);
    // Both laser reports: the print choice instead of the question.
    parametro("PARATLM", "CAMINHOIMPLASER", "/relatorios/orcamento.rav");
    parametro("PARATLM", "CAMINHOIMPLASER2", "/relatorios/contrato.rav");
    tecla(Qt::Key_F2);
    form->GridPDV->setFocus();
    form->GridPDV->setCurrentCell(0, pdv::ColCodigo);
    digita(S("7"));
    digita(S("1"));
    form->executa(pdv::ComandoPedido::Gravar);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form || !form->isVisible(); }, 600000));
}

} // namespace
