#include "pdv/CancelaPedido.h"
#include "pdv/GravaPedido.h"
#include "pdv/ImportaReserva.h"
#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/GravaPdv.h"

#include "pdv/tests/support/CaixasConcorrentes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

using namespace pdv;

namespace {

constexpr auto &kProdutos = teste::kProdutosBalcao;
constexpr int kProcessos = 4, kReservas = 24, kPassos = 48;
using teste::parametro;

QString codigoReserva(int r)
{
    return S("%1").arg(r + 1, 8, 10, QChar(u'0'));
}
// A quote's product of its own, so that nothing but the reservation's code is shared between the
// quotes given back at the same time.
QString produtoDoOrcamento(int filho)
{
    return S("%1").arg(filho + 20, 6, 10, QChar(u'0'));
}
QString codigoOrcamento(int filho)
{
    return S("%1").arg(filho + 77, 8, 10, QChar(u'0'));
}
// Each reservation holds two of the three products, in quantities of its own.
Decimal quantidadeReservada(int r, int p)
{
    return p == r % 3 ? Decimal() : Decimal((r * 5 + p * 3) % 4 + 1);
}

// Reservations 00000001.. of client 00000007 on the three products, and quotes 00000077.. asking for a
// reservation of its own per counter, reserved once; stock taken on saving.
void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
          "'2', 'S', 'S')"));
    teste::preparaProdutos(c);
    parametro(c, "PARATLM", "BAIXAESTGRVPDV", "S");
    parametro(c, "PARAFAT", "NUMERARPDVAUTO", "S");
    PGaranteNPDV(c, S("01"));
    for (int r = 0; r < kReservas; ++r) {
        c.executar(
            S("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE, CODVENDEDOR) VALUES (:R, '01', "
              "'00000007', '0001')"),
            {{S("R"), codigoReserva(r)}});
        for (int p = 0; p < 3; ++p)
            if (!quantidadeReservada(r, p).zero())
                c.executar(
                    S("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO, BAIXADO) "
                      "VALUES (:R, :P, '0000', :Q, 10, 'N')"),
                    {{S("R"), codigoReserva(r)},
                     {S("P"), QString::fromLatin1(kProdutos[p])},
                     {S("Q"), quantidadeReservada(r, p)}});
    }
    // Each counter its own quote, so that the reservations given back are written at the same time.
    for (int f = 0; f < kProcessos; ++f) {
        c.executar(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, "
                     "FATORCONVERSAO, "
                     "GRADE, ATIVO, TIPOPROD) VALUES (:P, :P, 'UN', 'UN', 'M', 1, 0, 'S', 'P')"),
                   {{S("P"), produtoDoOrcamento(f)}});
        c.executar(S("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DATAORCAMENTO, "
                     "GERARESERVA) VALUES ('01', :O, '00000007', '0001', '2026-03-01', 'S')"),
                   {{S("O"), codigoOrcamento(f)}});
        c.executar(
            S("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, QUANTIDADE, PRECOUNIT) "
              "VALUES ('01', :O, :P, '0000', 1, 2, 10)"),
            {{S("O"), codigoOrcamento(f)}, {S("P"), produtoDoOrcamento(f)}});
        c.executar(
            S("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODORC, CODCLIENTE) VALUES (:R, '01', :O, "
              "'00000007')"),
            {{S("O"), codigoOrcamento(f)}, {S("R"), S("Q%1").arg(f)}});
        c.executar(S("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, BAIXADO) VALUES (:R, "
                     ":P, '0000', 2, 'N')"),
                   {{S("R"), S("Q%1").arg(f)}, {S("P"), produtoDoOrcamento(f)}});
    }
}

PedidoBalcao pedido(int filho, const QString &observacao)
{
    PedidoBalcao p;
    p.cabecalho.codCliente = S("00000007");
    p.cabecalho.codOper = S("001");
    p.cabecalho.codVendedor = S("0001");
    p.cabecalho.dataPedido = QDate(2026, 3, 10);
    p.cabecalho.observacoes = {observacao, S("MAQUINA %1").arg(filho), {}};
    return p;
}
ItemPedido item(const char *prod, const Decimal &qtd)
{
    ItemPedido i;
    i.codProd = QString::fromLatin1(prod);
    i.codGrade = S("0000");
    i.unidade = S("UN");
    i.quantidade = qtd;
    i.precoUnit = D("10");
    i.tipoPreco = S("1");
    return i;
}

// The reservation's order, with its items.
PedidoBalcao pedidoDaReserva(int filho, int r)
{
    PedidoBalcao p = pedido(filho, codigoReserva(r));
    p.reserva.reservaImportada = true;
    p.reserva.codReservaImportada = codigoReserva(r);
    for (int k = 0; k < 3; ++k)
        if (!quantidadeReservada(r, k).zero())
            p.itens.push_back(item(kProdutos[k], quantidadeReservada(r, k)));
    return p;
}

PedidoBalcao pedidoDoOrcamento(int filho)
{
    PedidoBalcao p = pedido(filho, S("ORCAMENTO"));
    p.orcamento.pedidoDeOrcamento = true;
    p.orcamento.codOrc = codigoOrcamento(filho);
    p.orcamento.codEmpresaOrc = S("01");
    p.itens.push_back(item(produtoDoOrcamento(filho).toLatin1().constData(), D("2")));
    return p;
}

} // namespace

// A child of the test below: tries the reservations in an order of its own, each import saved as an
// order and every third one cancelled again, its quote's order saved and cancelled between them. A
// reservation another counter took first is the only refusal allowed.
TEST(ReservaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("ReservasDeVariosCaixasNosMesmosProdutos");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    int tomadas = 0, perdidas = 0;
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        const int r = (n * 7 + filho * 5) % kReservas;
        try {
            const QString numero = teste::gravaPdv(*c, sessao, pedidoDaReserva(filho, r), {});
            ++tomadas;
            if (n % 3 == 0)
                PExclui(*c, sessao, FCarregaPedidoBalcao(*c, S("01"), numero));
        } catch (const shell::ErroNegocio &e) {
            if (e.texto().endsWith(kMsgReservaJaImportada))
                ++perdidas;
            else
                ADD_FAILURE() << e.texto().toStdString();
        }
        if (n % 4 == filho % 4) {
            try {
                const QString numero = teste::gravaPdv(*c, sessao, pedidoDoOrcamento(filho), {});
                PExclui(*c, sessao, FCarregaPedidoBalcao(*c, S("01"), numero));
            } catch (const shell::ErroNegocio &e) {
                ADD_FAILURE() << e.texto().toStdString();
            }
        }
        QThread::usleep(200 + QRandomGenerator::global()->bounded(800));
    }
    std::cout << "filho " << filho << ": " << tomadas << " tomadas, " << perdidas << " já tomadas\n";
}

// Four counters import the same reservations and give them back, and save and cancel the orders of
// their quotes: no reservation feeds two orders, each quote holds one reservation again (given back
// at the same time as the others', under codes no other has), and each product's blocked stock is
// exactly what the reservations not taken hold.
TEST(ReservaConcorrente, ReservasDeVariosCaixasNosMesmosProdutos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("ReservaConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos, kPassos);

    // Every order kept names its reservation, which names it back; none names one twice.
    std::map<QString, QString> reservaDoPedido;
    for (const db::Linha &l : c->consultar(S("SELECT CODPEDIDO, OBSERVACAO1 FROM PEDIDOC")))
        if (l.texto(u"OBSERVACAO1").trimmed() != u"ORCAMENTO")
            reservaDoPedido[l.texto(u"CODPEDIDO")] = l.texto(u"OBSERVACAO1").trimmed();
    std::set<QString> tomadas;
    for (const auto &[pedido, reserva] : reservaDoPedido)
        EXPECT_TRUE(tomadas.insert(reserva).second) << reserva.toStdString() << " em dois pedidos";
    int vinculadas = 0;
    for (const db::Linha &l : c->consultar(
             S("SELECT CODRESERVA, COALESCE(CODPEDIDO, '') AS P FROM RESERVASC WHERE CODORC IS NULL"))) {
        const QString r = l.texto(u"CODRESERVA"), p = l.texto(u"P").trimmed();
        if (p.isEmpty()) {
            EXPECT_FALSE(tomadas.count(r)) << r.toStdString();
            continue;
        }
        ++vinculadas;
        EXPECT_EQ(reservaDoPedido[p], r);
    }
    EXPECT_EQ(vinculadas, int(reservaDoPedido.size()));
    EXPECT_GT(vinculadas, 0);
    EXPECT_EQ(
        c->consultar(S("SELECT COUNT(*) AS N FROM RESERVASI I JOIN RESERVASC C ON C.CODRESERVA = "
                       "I.CODRESERVA WHERE (I.BAIXADO = 'S') <> (COALESCE(TRIM(C.CODPEDIDO), '') <> '')"))
            .primeira()
            .inteiro(u"N"),
        0);

    // The quotes' orders were all cancelled: each has its one reservation back, under a new code.
    for (int f = 0; f < kProcessos; ++f) {
        const db::Resultado orc = c->consultar(S("SELECT CODRESERVA FROM RESERVASC WHERE CODORC = :O"),
                                               {{S("O"), codigoOrcamento(f)}});
        ASSERT_EQ(orc.quantidade(), 1) << codigoOrcamento(f).toStdString();
        EXPECT_NE(orc.primeira().texto(u"CODRESERVA"), S("Q%1").arg(f));
        EXPECT_EQ(
            c->consultar(S("SELECT QUANTBLOQUEADA AS Q FROM COMPPROD WHERE CODEMPRESA = '01' AND CODPROD = "
                           ":P AND CODGRADE = '0000'"),
                         {{S("P"), produtoDoOrcamento(f)}})
                .primeira()
                .decimal(u"Q"),
            D("2"));
    }

    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(kProdutos[p]);
        Decimal esperado;
        for (int r = 0; r < kReservas; ++r)
            if (!tomadas.count(codigoReserva(r)))
                esperado += quantidadeReservada(r, p);
        EXPECT_EQ(
            c->consultar(S("SELECT COALESCE(QUANTBLOQUEADA, 0) AS Q FROM COMPPROD WHERE CODEMPRESA = '01' "
                           "AND CODPROD = :P AND CODGRADE = '0000'"),
                         {{S("P"), QString::fromLatin1(kProdutos[p])}})
                .primeira()
                .decimal(u"Q"),
            esperado);
    }
}
