#include "app/FacesPdv.h"
#include "pdv/GravaPedido.h"
#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/GravaPdv.h"

#include "pdv/tests/support/CaixasConcorrentes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>

namespace {

constexpr int kProcessos = 3, kPedidos = 10;

void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    teste::preparaProdutos(c);
    teste::preparaPrazoAVista(c);
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
          "'2', 'S', 'N')"));
    teste::parametro(c, "PARAFAT", "NUMERARPDVAUTO", "S");
    teste::parametro(c, "PARAFAT", "UTILIZACONTROLEENTREGA", "S");
    teste::parametro(c, "PARAPDV", "CONTROLEENTREGAPDV", "S");
    pdv::PGaranteNPDV(c, S("01"));
}

// An order of 1 x 000010 and 2 x 000011 for ANA with one prescription for the first lens, expected on
// the child's day.
pdv::PedidoBalcao pedido(int filho)
{
    pdv::PedidoBalcao p;
    pdv::CabecalhoPedido &h = p.cabecalho;
    h.codCliente = S("00000007");
    h.nomeCliente = S("ANA");
    h.codOper = S("001");
    h.codVendedor = S("0001");
    h.codPrazo = S("000");
    h.dataPedido = QDate(2026, 3, 10);
    h.observacoes = {S("MAQUINA %1").arg(filho), {}, {}};
    for (auto [cod, qtd] : {std::pair{"000010", "1"}, {"000011", "2"}}) {
        pdv::ItemPedido i;
        i.codProd = S(cod);
        i.codGrade = S("0000");
        i.descricao = S(cod);
        i.unidade = S("UN");
        i.quantidade = D(qtd);
        i.precoUnit = D("10");
        i.tipoPreco = S("1");
        p.itens.push_back(i);
    }
    p.totalGeral = D("30");
    return p;
}

receitas::ReceitaPtr receita(int filho, int n)
{
    auto r = std::make_shared<receitas::TReceita>();
    r->Codigo = S("-1");
    r->CodEmpresa = S("01");
    r->TipoPedido = S("55");
    r->CodCliente = S("00000007");
    r->DataReceita = QDate(2026, 3, 9);
    r->NumReceita = filho * 1000 + n + 1;
    r->Itens.LOD.codProd = S("000010");
    r->Itens.LOD.codGrade = S("0000");
    return r;
}

} // namespace

// Each child saves its orders with the delivery plan and the prescriptions the counter keeps, as the
// order screen leaves them for the save.
TEST(EntregasReceitasConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("PlanoEReceitasDeCadaPedido");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    app::instalaFacesPdv();
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        app::ReceitasPdv &r = app::receitasPdv();
        r.lista = {};
        r.lista.PAdiciona(receita(filho, n));
        r.lista.DataPrevistaEntrega = QDate(2026, 3, 20 + filho);
        try {
            const QString numero = teste::gravaPdv(*c, sessao, pedido(filho), {});
            std::cout << "filho " << filho << ": " << numero.toStdString() << "\n";
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Three stations save orders with their plans and prescriptions at once: each order ends with one
// plan of its own products and one prescription of its own, every code drawn once.
TEST(EntregasReceitasConcorrente, PlanoEReceitasDeCadaPedido)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("EntregasReceitasConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kPedidos);

    const db::Resultado pedidos =
        c->consultar(S("SELECT CODPEDIDO, OBSERVACAO1, DATAPREVISTAENTREGA FROM PEDIDOC ORDER BY CODPEDIDO"));
    ASSERT_EQ(pedidos.quantidade(), kProcessos * kPedidos);
    for (const db::Linha &p : pedidos) {
        const QString numero = p.texto(u"CODPEDIDO");
        SCOPED_TRACE(numero.toStdString());
        const int filho = p.texto(u"OBSERVACAO1").section(u' ', 1).toInt();
        EXPECT_EQ(p.data(u"DATAPREVISTAENTREGA"), QDate(2026, 3, 20 + filho));
        const db::Resultado plano = c->consultar(
            S("SELECT I.CODPROD, CAST(SUM(I.QUANTIDADE) AS INTEGER) AS Q, COUNT(DISTINCT C.IDENTREGAC) AS N "
              "FROM ENTREGAC C "
              "JOIN ENTREGAI I ON I.IDENTREGAC = C.IDENTREGAC WHERE C.CODEMPRESA = '01' AND C.TIPO = '55' "
              "AND C.DOCUMENTO = :P GROUP BY I.CODPROD ORDER BY I.CODPROD"),
            {{S("P"), numero}});
        QStringList itens;
        for (const db::Linha &l : plano)
            itens << S("%1=%2/%3").arg(l.texto(u"CODPROD")).arg(l.inteiro(u"Q")).arg(l.inteiro(u"N"));
        EXPECT_EQ(itens, QStringList({S("000010=1/1"), S("000011=2/1")}));
        const db::Resultado receitas = c->consultar(
            S("SELECT CAB.NUMRECEITA, COUNT(L.CODIGO) AS LENTES FROM CAB_RECEITAOFTALMOLOGICA CAB LEFT JOIN "
              "RECEITAOFTALMOLOGICA L ON L.CODEMPRESA = CAB.CODEMPRESA AND L.CODCABRECEITAOFT = CAB.CODIGO "
              "WHERE CAB.CODEMPRESA = '01' AND CAB.TIPOPEDIDO = '55' AND CAB.CODPEDIDO = :P GROUP BY "
              "CAB.NUMRECEITA"),
            {{S("P"), numero}});
        ASSERT_EQ(receitas.quantidade(), 1);
        EXPECT_EQ(receitas.primeira().inteiro(u"NUMRECEITA") / 1000, filho);
        EXPECT_EQ(receitas.primeira().inteiro(u"LENTES"), 1);
    }
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM ENTREGAC")).primeira().inteiro(u"N"),
              kProcessos * kPedidos);
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM CAB_RECEITAOFTALMOLOGICA")).primeira().inteiro(u"N"),
              kProcessos * kPedidos);
}
