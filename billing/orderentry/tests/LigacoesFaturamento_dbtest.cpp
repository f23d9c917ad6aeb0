// What the counter order reads of invoicing: its invoices, direct or through the entry order that
// imported it, and the quantities they took from stock; cancelled invoices and operations that move no
// stock count nothing.
#include "billing/orderentry/LigacoesFaturamento.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

void exec(db::Conexao &c, const char *sql)
{
    c.executar(QString::fromUtf8(sql));
}

TEST(LigacoesFaturamento, InvoicesOfTheCounterOrderAndTheirStock)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const char *sql : {
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
             "'2', 'S', "
             "'S')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('002', "
             "'REMESSA', '2', "
             "'S', 'N')",
             // Entry order 90 imported the counter order 55/00000007; order 91 did not.
             "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODEMPRESAIMPORTADO, "
             "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000090', '00000001', '01', "
             "'55', "
             "'00000007')",
             "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '51', "
             "'00000091', "
             "'00000001')",
             "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODOPER, CANCELADO) "
             "VALUES "
             "('01', '00000010', 'U', '51', '00000090', '001', 'N')",
             "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODOPER, CANCELADO) "
             "VALUES "
             "('01', '00000011', 'U', '51', '00000090', '002', 'N')",
             "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODOPER, CANCELADO) "
             "VALUES "
             "('01', '00000012', 'U', '51', '00000090', '001', 'S')",
             "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODOPER, CANCELADO) "
             "VALUES "
             "('01', '00000013', 'U', '51', '00000091', '001', 'N')",
             "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODOPER, CANCELADO) "
             "VALUES "
             "('01', '00000014', 'D', '55', '00000007', '001', NULL)",
         })
        exec(*c, sql);
    for (const char *nf : {"00000010", "00000011", "00000012", "00000013"})
        c->executar(
            S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE) VALUES ('01', "
              ":N, 'U', '000010', '0000', 2)"),
            {{S("N"), S(nf)}});
    exec(*c, "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE) VALUES ('01', "
             "'00000014', 'D', '000010', '0000', 3)");

    faturamento::LigacoesFaturamento l(*c);
    pdv::ChavePedido p;
    p.codEmpresa = S("01");
    p.codPedido = S("00000007");
    QStringList notas;
    for (const pdv::NotaDoPedido &n : l.notasDoPedido(p))
        notas << n.codEmpresa + S("/") + n.serie + S("/") + n.numero;
    EXPECT_EQ(notas, (QStringList{S("01/U/00000010"), S("01/U/00000011"), S("01/D/00000014")}));
    // 10 (2) and 14 (3); 11 moves no stock, 12 is cancelled, 13 is another order's.
    EXPECT_EQ(l.estoqueBaixadoPorNota(p, S("000010"), S("0000")), D("5"));
    EXPECT_EQ(l.estoqueBaixadoPorNota(p, S("000011"), S("0000")), D("0"));
    p.codPedido = S("00000008");
    EXPECT_TRUE(l.notasDoPedido(p).empty());
}

} // namespace
