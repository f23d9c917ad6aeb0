// Not a check: the orders of a period printed by the order layout, and one order whose copies are
// asked, through the print prompt into the preview, for a person to look at at 1366x768. Runs only
// with CORVANE_OLHAR_TELA=1; each window waits until closed.
#include "billing/digitacao/ui/DialogosEntrada.h"
#include "billing/impressao/ui/ImpressaoFaturamento.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/Preview.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

TEST(OlharImpressaoFaturamento, PedidosNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    impressao::instalaPreview();
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c = banco.conectar();
    c->executar(
        S("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'POSTO BOA VIAGEM LTDA', "
          "'12345678000195')"));
    for (const char *p : {"00000077", "00000078"}) {
        c->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, DESCONTOVLR) "
              "VALUES ('01', '51', :P, '00000001', '2026-12-30', 5)"),
            {{S("P"), QString::fromUtf8(p)}});
        for (int i = 1; i <= 12; ++i)
            c->executar(
                S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                  "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '51', :P, '00000001', :C, '0000', 2, "
                  "12.5, 0)"),
                {{S("P"), QString::fromUtf8(p)},
                 {S("C"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))}});
    }
    for (int i = 1; i <= 12; ++i)
        c->executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES (:C, :D, 'N')"),
                    {{S("C"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))},
                     {S("D"), QStringLiteral("PRODUTO DE TESTE NUMERO %1 COM DESCRICAO LONGA").arg(i)}});
    const struct
    {
        const char *nome;
        int linha, coluna, tamanho, decimais;
        const char *tipo, *tabela, *campo, *dp, *fixo, *ultima, *rotulo;
    } layout[] = {
        {"CAMPOLIVRE1", 0, 2, 0, 0, "M", "", "", "N", "N", "N", "PEDIDO DE VENDA"},
        {"Pedido", 0, 30, 0, 0, "A", "PEDIDOC", "CODPEDIDO", "N", "N", "N", "No."},
        {"Data Emissao", 0, 50, 0, 0, "M", "", "", "N", "N", "N", ""},
        {"NAO FATURADO", 0, 62, 0, 0, "M", "", "", "N", "N", "N", ""},
        {"Cliente", 1, 2, 40, 0, "A", "CLIENTE", "NOME", "N", "N", "N", "Cliente:"},
        {"Codigo", 2, 2, 0, 0, "A", "PEDIDOI", "CODPROD", "S", "N", "N", ""},
        {"DESCRICAO AVULSA", 0, 10, 30, 0, "M", "", "", "S", "N", "N", ""},
        {"Qtde", 0, 42, 8, 2, "A", "PEDIDOI", "QUANTIDADE", "S", "N", "N", ""},
        {"Valor Unitario", 0, 52, 10, 2, "M", "", "", "S", "N", "N", ""},
        {"Total Item", 0, 64, 12, 2, "M", "", "", "S", "N", "N", ""},
        {"Avanço Produtos", 0, 0, 0, 0, "M", "", "", "N", "N", "N", ""},
        {"Desconto do Pedido", 1, 40, 12, 2, "M", "", "", "N", "N", "S", "Desconto:"},
        {"Total Pedido", 0, 64, 12, 2, "M", "", "", "N", "N", "S", ""},
        {"Extenso 1", 1, 2, 60, 0, "M", "", "", "N", "N", "S", ""},
        {"Extenso 2", 1, 2, 60, 0, "M", "", "", "N", "N", "S", ""},
        {"Qtd. De Itens", 0, 0, 8, 0, "M", "", "", "N", "S", "N", ""},
        {"Linhas Entre Pedidos", 0, 0, 2, 0, "M", "", "", "N", "S", "N", ""},
        {"Pular Pagina", 0, 0, 0, 0, "M", "", "", "N", "S", "N", ""},
        {"Numero de Copias", 0, 0, 1, 0, "M", "", "", "N", "S", "N", ""},
    };
    c->executar(S("DELETE FROM TABULAPD"));
    int pos = 0;
    for (const auto &l : layout)
        c->executar(
            S("INSERT INTO TABULAPD (POSICAO, NOME, LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO, TABELA, CAMPO, "
              "DADOPRODUTO, SELECIONADO_IMPRESSO, FIXO, DADOULTIMAPAGINA, ROTULO) VALUES (:POS, :N, :L, :C, "
              ":T, "
              ":D, :TIPO, :TAB, :CAMPO, :DP, 'S', :F, :U, :R)"),
            {{S("POS"), ++pos},
             {S("N"), QString::fromUtf8(l.nome)},
             {S("L"), l.linha},
             {S("C"), l.coluna},
             {S("T"), l.tamanho},
             {S("D"), l.decimais},
             {S("TIPO"), QString::fromUtf8(l.tipo)},
             {S("TAB"), QString::fromUtf8(l.tabela)},
             {S("CAMPO"), QString::fromUtf8(l.campo)},
             {S("DP"), QString::fromUtf8(l.dp)},
             {S("F"), QString::fromUtf8(l.fixo)},
             {S("U"), QString::fromUtf8(l.ultima)},
             {S("R"), QString::fromUtf8(l.rotulo)}});
    impressao::conexaoImpressao() = [&] { return c.get(); };
    faturamento::ImpressaoPedidosPeriodo periodo;
    periodo.pedidos = {{S("00000077"), S("0001"), S("00000001"), QDate(2026, 12, 30)},
                       {S("00000078"), S("0001"), S("00000001"), QDate(2026, 12, 30)}};
    periodo.umPorPagina = true;
    faturamento::PImprimeVariosPedidos(*c, S("01"), QDate(2026, 12, 31), periodo);
    faturamento::PedidoParaListar um;
    um.codEmpresa = S("01");
    um.codPedido = S("00000077");
    um.dataMovimento = QDate(2026, 12, 31);
    um.copias = 0;
    faturamento::FImprimePedidoFatura(*c, um);
}

} // namespace
