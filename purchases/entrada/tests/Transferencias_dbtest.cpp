#include "purchases/entrada/Transferencias.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

// Outgoing invoices of branches 01 and 02; operation 551 is a transfer, 552 is not. Branch 01 counts
// what the others sent it.
class Transferencias : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        exec(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TRANSFENTREFILIAIS) VALUES ('551', 'TRANSF', 1)"));
        exec(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TRANSFENTREFILIAIS) VALUES ('552', 'VENDA', 0)"));
    }
    void exec(const QString &sql, db::ListaParametros p = {}) { cx->executar(sql, std::move(p)); }
    struct Nota
    {
        const char *empresa, *numero, *serie = "1", *oper = "551", *tipo = "51";
        const char *cancelado = nullptr, *recebida = nullptr, *xml = "<NFe/>";
    };
    void nota(const Nota &n)
    {
        const auto v = [](const char *t) { return t ? db::Valor(S(t)) : db::Valor(); };
        exec(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, TIPOPEDIDO, CANCELADO) "
               "VALUES (:E, :N, :S, :O, :T, :C)"),
             {{S("E"), S(n.empresa)},
              {S("N"), S(n.numero)},
              {S("S"), S(n.serie)},
              {S("O"), S(n.oper)},
              {S("T"), S(n.tipo)},
              {S("C"), v(n.cancelado)}});
        if (n.recebida)
            exec(S("UPDATE NFSAIDC SET NFTRANSF = :R WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                 {{S("R"), S(n.recebida)},
                  {S("E"), S(n.empresa)},
                  {S("N"), S(n.numero)},
                  {S("S"), S(n.serie)}});
        exec(S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, XMLNAOASSINADO) "
               "VALUES (:E, :N, :N, :S, :X)"),
             {{S("E"), S(n.empresa)}, {S("N"), S(n.numero)}, {S("S"), S(n.serie)}, {S("X"), v(n.xml)}});
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(Transferencias, SoAsNotasAReceberDeOutraFilialContam)
{
    EXPECT_EQ(compras::FContaNotasTransferencia(*cx, S("01")), 0);
    nota({"02", "00000001"});                                        // waiting: counts
    nota({.empresa = "02", .numero = "00000002", .cancelado = " "}); // blank is not cancelled: counts
    nota({.empresa = "02", .numero = "00000002", .serie = "2"}); // the same number, another series: counts
    nota({.empresa = "01", .numero = "00000003"});               // this branch's own
    nota({.empresa = "02", .numero = "00000004", .cancelado = "S"});
    nota({.empresa = "02", .numero = "00000005", .recebida = "S"});
    nota({.empresa = "02", .numero = "00000006", .xml = nullptr});
    nota({.empresa = "02", .numero = "00000007", .xml = ""});
    nota({.empresa = "02", .numero = "00000008", .oper = "552"});
    nota({.empresa = "02", .numero = "00000009", .tipo = "01"});
    EXPECT_EQ(compras::FContaNotasTransferencia(*cx, S("01")), 3);
    // Received and then released by the deletion of its entry, it waits again; a padded branch code.
    exec(S("UPDATE NFSAIDC SET NFTRANSF = 'N' WHERE NUMNF = '00000005'"));
    EXPECT_EQ(compras::FContaNotasTransferencia(*cx, S("1")), 4);
    // Branch 02 sees only what branch 01 sent.
    EXPECT_EQ(compras::FContaNotasTransferencia(*cx, S("02")), 1);
}

// The claim of a transfer invoice: inside a transaction only; once (a second claim is told it is received)
// and no longer counted; released with the entry's deletion it counts again; another series is another
// invoice.
TEST_F(Transferencias, RecebidaUmaVezELiberadaComAExclusao)
{
    nota({"02", "00000001"});
    nota({.empresa = "02", .numero = "00000001", .serie = "2"});
    const QString chave = compras::FChaveNotaTransferencia(S("02"), S("00000001"), S("1"));
    EXPECT_EQ(chave, S("02000000011"));
    EXPECT_THROW(compras::FMarcaNotaRecebida(*cx, chave), std::exception);

    db::Transacao t(*cx);
    EXPECT_TRUE(compras::FMarcaNotaRecebida(*cx, chave));
    EXPECT_FALSE(compras::FMarcaNotaRecebida(*cx, chave));
    t.confirmar();
    EXPECT_EQ(compras::FContaNotasTransferencia(*cx, S("01")), 1);

    db::Transacao exclusao(*cx);
    compras::PDesmarcaNotaTransferencia(*cx, chave);
    exclusao.confirmar();
    EXPECT_EQ(compras::FContaNotasTransferencia(*cx, S("01")), 2);
}
