#include "pdv/GravaPedido.h"
#include "pdv/NumeracaoPedido.h"
#include "pdv/OrcamentoPdv.h"
#include "pdv/tests/support/GravaPdv.h"

#include "pdv/tests/support/CaixasConcorrentes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

using namespace pdv;

namespace {

constexpr int kProcessos = 3, kOrcamentos = 40;

QString codOrc(int n)
{
    return QStringLiteral("%1").arg(n + 1, 8, 10, QLatin1Char('0'));
}

void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    teste::preparaProdutos(c);
    teste::preparaPrazoAVista(c);
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
          "'2', 'S', 'N')"));
    teste::parametro(c, "PARAFAT", "NUMERARPDVAUTO", "S");
    teste::parametro(c, "PARACAD", "CODIGOFEED1", "PDV01");
    for (int n = 0; n < kOrcamentos; ++n) {
        c.executar(S("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DATAORCAMENTO, "
                     "TOTALORCAMENTO) VALUES ('01', :O, '00000007', '0001', '2026-03-09', 10)"),
                   {{S("O"), codOrc(n)}});
        c.executar(
            S("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, QUANTIDADE, PRECOUNIT) "
              "VALUES ('01', :O, '000010', '0000', 1, 1, 10)"),
            {{S("O"), codOrc(n)}});
    }
    PGaranteNPDV(c, S("01"));
}

PedidoBalcao pedidoDoOrcamento(int n, int filho)
{
    PedidoBalcao p;
    CabecalhoPedido &h = p.cabecalho;
    h.codCliente = S("00000007");
    h.nomeCliente = S("ANA");
    h.codOper = S("001");
    h.codVendedor = S("0001");
    h.codPrazo = S("000");
    h.dataPedido = QDate(2026, 3, 10);
    h.observacoes = {S("MAQUINA %1").arg(filho), {}, {}};
    ItemPedido i;
    i.codProd = S("000010");
    i.codGrade = S("0000");
    i.unidade = S("UN");
    i.quantidade = D("1");
    i.precoUnit = D("10");
    i.tipoPreco = S("1");
    p.itens = {i};
    p.totalGeral = D("10");
    p.orcamento.pedidoDeOrcamento = true;
    p.orcamento.codOrc = codOrc(n);
    p.orcamento.codEmpresaOrc = S("01");
    return p;
}

} // namespace

// Each child saves an order of every quote, in the same order as the others, so that two stations
// take the same quote at once. A refusal must be the quote's own message.
TEST(OrcamentoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("UmOrcamentoUmPedido");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    int recusados = 0;
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        try {
            teste::gravaPdv(*c, sessao, pedidoDoOrcamento(n, filho), {});
        } catch (const shell::ErroNegocio &e) {
            ++recusados;
            EXPECT_TRUE(e.texto().endsWith(kMsgOrcamentoJaImportado)) << e.texto().toStdString();
        }
    }
    std::cout << "filho " << filho << ": " << recusados << " recusados\n";
}

// Three stations take the same forty quotes: every quote ends in exactly one order, marked.
TEST(OrcamentoConcorrente, UmOrcamentoUmPedido)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("OrcamentoConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kOrcamentos);

    const db::Resultado r =
        c->consultar(S("SELECT O.CODORC, COUNT(P.CODPEDIDO) AS N, MAX(O.CODIGOFEED) AS F FROM "
                       "ORCCABE O LEFT JOIN PEDIDOC P ON P.CODEMPRESAORC = O.CODEMPRESA AND "
                       "P.CODORC = O.CODORC GROUP BY O.CODORC"));
    ASSERT_EQ(r.quantidade(), kOrcamentos);
    for (const db::Linha &l : r) {
        SCOPED_TRACE(l.texto(u"CODORC").toStdString());
        EXPECT_EQ(l.inteiro(u"N"), 1);
        EXPECT_EQ(l.texto(u"F"), S("PDV01"));
    }
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC")).primeira().inteiro(u"N"), kOrcamentos);
}
