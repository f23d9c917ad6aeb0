// The cheques and cash rows of an invoicing: the cheque number against those stored, the PRETERC rows,
// the cash part of the receivables and the money received as MOVIMEN rows, a branch without its
// initial cash balance, the portfolio and bank, and two workstations invoicing at once through the server.
#include "billing/faturamento/PagamentosFatura.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/SessaoFatura.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::linhasTexto;

namespace {

shell::Sessao sessao()
{
    return teste::sessaoFatura();
}

void executa(db::Conexao &cx, std::initializer_list<const char *> sqls)
{
    for (const char *sql : sqls)
        cx.executar(QString::fromUtf8(sql));
}

// Branches 01 and 03 have their cash balance, 02 none; term 000 is cash without GerarCxaTotal, 030 one
// instalment.
void prepara(db::Conexao &cx)
{
    executa(cx,
            {"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)",
             "INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('03', '2026-01-01', 0)",
             "DELETE FROM CONDPAG",
             "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, GERARCXATOTAL) VALUES ('000', "
             "'A VISTA', 0, 0, 'N')",
             "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, GERARCXATOTAL) VALUES ('030', "
             "'30 DIAS', 0, 30, 'N')",
             "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, GERARCXATOTAL) VALUES ('031', "
             "'30 DIAS CAIXA', 0, 30, 'S')",
             "INSERT INTO CARTEIR (CODCART, DESCRICAO) VALUES ('001', 'SIMPLES')",
             "INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0237', 'BANCO')"});
}

ChequesFatura cheques(const char *primeiro, int quantos = 2)
{
    ChequesFatura c;
    c.abaVisivel = true;
    c.sacado = S("MARIA");
    c.codBanco = S("0237");
    c.codAgen = S("1234");
    c.conta = S("55555");
    for (int i = 0; i < quantos; ++i) {
        c.cheques[std::size_t(i)].numero = QString::number(QString::fromLatin1(primeiro).toInt() + i);
        c.cheques[std::size_t(i)].valor = D("100.00");
        c.cheques[std::size_t(i)].data = QStringLiteral("%1/04/2026").arg(10 + i);
    }
    return c;
}

EntradaChequesFatura entradaCheques(const QString &pedido, const ChequesFatura &c)
{
    return {S("01"), S("00000001"), pedido, S("10/03/2026"), c};
}

// An invoice of 300.00 on term 000, 10.00 of PIS/COFINS/CSLL withheld, account 1101001.
EntradaCaixaFatura entradaCaixa()
{
    EntradaCaixaFatura e;
    e.codEmpresa = S("01");
    e.codPedido = S("00000100");
    e.dtEmissao = S("10/03/2026");
    e.numNotaFiscal = S("000123");
    e.imprimir = true;
    e.intCxa = S("2");
    e.geraRec = true;
    e.codPrazo = S("000");
    e.valorNotaFiscal = D("300.00");
    e.retencoes = D("10.00");
    e.iss = D("15.00");
    e.parametros.ctaCxaVdVista = S("1101001");
    e.parametros.liquidarDocAVistaRec = S("S");
    return e;
}

QStringList caixa(db::Conexao &cx)
{
    return linhasTexto(cx, S("SELECT CODEMPRESA, CONTACX, CAST(VALORMOV AS NUMERIC(15,2)), DC, LANCAVULSO, "
                             "NUMDOCORIG, HISTORICO FROM MOVIMEN ORDER BY NUMORD"));
}

} // namespace

TEST(PagamentosFatura, ChequesGravadosEConferidosContraOsJaGuardados)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    ChequesFatura c = cheques("1001");
    c.cheques[1].data = S("  /  /    "); // a cheque without date keeps a null date
    shell::PExecutaUnidade(*cx,
                           [&] { PGravaChequesPreDatados(*cx, sessao(), entradaCheques(S("00000100"), c)); });
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, DT_EMISSAO, "
                           "DT_ENTRADA, CAST(VLRCHEQUE AS NUMERIC(15,2)), SACADO, NUMDOCORIG, HISTORICO FROM "
                           "PRETERC ORDER BY NUMCHEQUE")),
        (QStringList{
            S("01|0237|1234|55555|1001|00000001|10/03/2026|10/04/2026|100.00|MARIA|5100000100|Cheque "
              "Ref. Pedido 00000100 do dia 10/03/2026"),
            S("01|0237|1234|55555|1002|00000001|10/03/2026||100.00|MARIA|5100000100|Cheque Ref. "
              "Pedido 00000100 do dia 10/03/2026")}));

    // Another sale types the same account's cheques.
    ChequesFatura outra = cheques("1002", 1);
    ResultadoCampoPagamento r = FVerificaNumeroCheque(*cx, S("01"), outra, 1);
    EXPECT_EQ(r.recusa.texto, S("Este cheque já foi informado para outra venda."));
    EXPECT_TRUE(r.recusa.limpaCampo);
    EXPECT_TRUE(r.texto.isEmpty());
    EXPECT_TRUE(FVerificaNumeroCheque(*cx, S("02"), outra, 1).ok()) << "another branch's cheques";
    outra.cheques[4] = {S("15/04/2026"), D("10.00"), S("7777")};
    r = FVerificaNumeroCheque(*cx, S("01"), outra, 5);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.avancaFoco) << "the fifth cheque moves on to the comments";
    outra.cheques[1] = {S("15/04/2026"), D("10.00"), S("1002")};
    EXPECT_EQ(FVerificaNumeroCheque(*cx, S("01"), outra, 2).recusa.texto, S("Cheque já informado."));
    outra.cheques[1].numero.clear();
    EXPECT_EQ(FVerificaNumeroCheque(*cx, S("01"), outra, 2).recusa.texto,
              S("Cheque não pode ficar em branco."));

    // Stored meanwhile by another workstation: the invoicing refuses with the field's text.
    try {
        shell::PExecutaUnidade(
            *cx, [&] { PGravaChequesPreDatados(*cx, sessao(), entradaCheques(S("00000200"), c)); });
        ADD_FAILURE() << "the cheque was stored twice";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Este cheque já foi informado para outra venda."));
    }
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PRETERC")), QStringList{S("2")});
}

TEST(PagamentosFatura, CarteiraEBancoCadastrados)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    EXPECT_TRUE(CarteiraExit2(*cx, S("001-SIMPLES"), true).aceita());
    EXPECT_EQ(CarteiraExit2(*cx, S("002"), true).texto,
              S("Carteira não existente no cadastro. Favor infomar uma carteira correta."));
    EXPECT_TRUE(CarteiraExit2(*cx, S("002"), false).aceita());
    EXPECT_TRUE(CarteiraExit2(*cx, S(""), true).aceita());
    EXPECT_TRUE(BancoExit2(*cx, S("0237-BANCO"), true).aceita());
    EXPECT_EQ(BancoExit2(*cx, S("0001"), true).texto,
              S("Banco não existente no cadastro. Favor informar um banco correto."));
    EXPECT_TRUE(BancoExit2(*cx, S("    "), true).aceita());
}

TEST(PagamentosFatura, CaixaDaFatura)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    const auto roda = [&](const EntradaCaixaFatura &e) {
        executa(*cx, {"DELETE FROM MOVIMEN"});
        int n = 0;
        shell::PExecutaUnidade(*cx, [&] { n = PGeraCaixaFatura(*cx, sessao(), e).gravados; });
        return n;
    };
    // Term 000 without GerarCxaTotal: the whole invoice, net of the withholdings.
    EntradaCaixaFatura e = entradaCaixa();
    EXPECT_EQ(roda(e), 1);
    EXPECT_EQ(caixa(*cx),
              QStringList{S("01|1101001|290.00|C|N|5100000100|Ref. Nota 000123 do dia 10/03/2026")});
    // The client withholds ISS on a printed invoice; PARACAD.LiquidarDocAVistaRec "2" makes it a loose entry.
    e.clienteRetemIss = true;
    e.parametros.liquidarDocAVistaRec = S("2");
    roda(e);
    EXPECT_EQ(caixa(*cx),
              QStringList{S("01|1101001|275.00|C|S|5100000100|Ref. Nota 000123 do dia 10/03/2026")});
    // The order without invoice; the receivables' cash in branch 03; money received besides (in the
    // invoicing's branch); the typed account.
    e = entradaCaixa();
    e.imprimir = false;
    e.parametros.codEmpCxaNF = S("03");
    e.dinheiroHabilitado = true;
    e.vlrDinheiro = D("50.00");
    e.parametros.pedirContaCxa = true;
    e.contaCxa = S("1101002");
    EXPECT_EQ(roda(e), 2);
    EXPECT_EQ(
        caixa(*cx),
        (QStringList{S("03|1101002|290.00|C|N|5100000100|Ref. Pedido 00000100 do dia 10/03/2026"),
                     S("01|1101002|50.00|C|S|5100000100|Caixa Ref. Pedido 00000100 do dia 10/03/2026")}));
    const QStringList numOrd = linhasTexto(*cx, S("SELECT NUMORD FROM MOVIMEN ORDER BY NUMORD"));
    ASSERT_EQ(numOrd.size(), 2);
    EXPECT_EQ(numOrd[0].size(), 12);
    EXPECT_NE(numOrd[0], numOrd[1]);

    // A term of 30 days: only the titles stored liquidated go to the cash.
    e = entradaCaixa();
    e.codPrazo = S("030");
    EXPECT_EQ(roda(e), 0);
    executa(
        *cx,
        {"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, VALORDESC, SITUACAO, "
         "NUMDOCORIG) VALUES ('01', '00000001', 'DP', '00000001-A', 120, 20, '2', '5100000100')",
         "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, VALORDESC, SITUACAO, "
         "NUMDOCORIG) VALUES ('01', '00000001', 'DP', '00000001-B', 180, 0, '1', '5100000100')"});
    EXPECT_EQ(FValorReceberLiquidado(*cx, S("01"), S("5100000100")), D("100.00"));
    EXPECT_EQ(roda(e), 1);
    EXPECT_EQ(caixa(*cx),
              QStringList{S("01|1101001|100.00|C|N|5100000100|Ref. Nota 000123 do dia 10/03/2026")});
    // GerarCxaTotal "S": the whole invoice again.
    e.codPrazo = S("031");
    roda(e);
    EXPECT_EQ(caixa(*cx),
              QStringList{S("01|1101001|290.00|C|N|5100000100|Ref. Nota 000123 do dia 10/03/2026")});
    // No receivables from the operation: a loose entry.
    e.geraRec = false;
    roda(e);
    EXPECT_TRUE(caixa(*cx).value(0).contains(S("|C|S|")));

    // No cash at all.
    e = entradaCaixa();
    e.intCxa = S("1");
    EXPECT_EQ(roda(e), 0);
    e.intCxa = S("3");
    e.gerarLivroCaixaHabilitado = true;
    EXPECT_EQ(roda(e), 0) << "\"Gerar Livro Caixa?\" not ticked";
    e.gerarLivroCaixaMarcado = true;
    EXPECT_EQ(roda(e), 1);
}

// The invoicing fails whole when the cash row cannot be written for want of an account.
TEST(PagamentosFatura, CaixaQueNaoPodeSerGravadoDesfazAFatura)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    const struct
    {
        const char *empresa, *conta, *texto;
    } casos[] = {
        {"01", "",
         "Você optou por gerar caixa e nenhuma conta caixa foi informada.\rVá em "
         "\"Cadastros\\Parâmetros\\Locais\", "
         "na aba gerais, \rno campo \"Para vendas a vista, se gerar caixa, usar a conta\",\re configure a "
         "conta "
         "caixa corretamente."},
    };
    for (const auto &c : casos) {
        EntradaCaixaFatura e = entradaCaixa();
        e.parametros.codEmpCxaNF = S(c.empresa);
        e.parametros.ctaCxaVdVista = S(c.conta);
        try {
            shell::PExecutaUnidade(*cx, [&] {
                PGravaChequesPreDatados(*cx, sessao(), entradaCheques(S("00000100"), cheques("2001")));
                PGeraCaixaFatura(*cx, sessao(), e);
            });
            ADD_FAILURE() << c.empresa;
        } catch (const shell::ErroNegocio &x) {
            EXPECT_EQ(x.texto(), S(c.texto));
        }
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM MOVIMEN")), QStringList{S("0")});
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PRETERC")), QStringList{S("0")})
            << "rolled back whole";
    }
}

// A branch whose cash balance was never started keeps no cash row: the warning once, the other
// rows (the money received, in the invoicing's branch) and the invoicing's cheques written.
TEST(PagamentosFatura, CaixaSemSaldoIniciadoAvisaESegue)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    EntradaCaixaFatura e = entradaCaixa();
    e.parametros.codEmpCxaNF = S("02");
    e.dinheiroHabilitado = true;
    e.vlrDinheiro = D("50.00");
    ResultadoCaixaFatura r;
    shell::PExecutaUnidade(*cx, [&] {
        PGravaChequesPreDatados(*cx, sessao(), entradaCheques(S("00000100"), cheques("2001")));
        r = PGeraCaixaFatura(*cx, sessao(), e);
    });
    EXPECT_EQ(r.gravados, 1);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto,
              S("Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!"));
    EXPECT_EQ(caixa(*cx),
              QStringList{S("01|1101001|50.00|C|S|5100000100|Caixa Ref. Nota 000123 do dia 10/03/2026")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PRETERC")), QStringList{S("2")});
    // Neither branch started: both rows left out, one warning.
    executa(*cx, {"DELETE FROM MOVIMEN", "DELETE FROM PRETERC", "DELETE FROM SALDOST"});
    shell::PExecutaUnidade(*cx, [&] { r = PGeraCaixaFatura(*cx, sessao(), e); });
    EXPECT_EQ(r.gravados, 0);
    EXPECT_EQ(r.avisos.size(), 1u);
    EXPECT_TRUE(caixa(*cx).isEmpty());
}

// Two workstations invoice at once: each invoicing's cheques and cash row with an operation number of
// its own; the one cheque both typed is stored once, and the other invoicing is refused whole.
TEST(PagamentosFaturaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("PagamentosFaturaConcorrente.DuasEstacoesPeloServidor");
    auto cx = teste::conexaoDoFilho();
    const int n = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        const QString pedido = QStringLiteral("%1").arg(n * 1000 + i, 8, 10, QLatin1Char('0'));
        ChequesFatura c = cheques(QString::number(10000 + n * 1000 + i).toLatin1().constData(), 1);
        if (i == 0)
            c.cheques[1] = {S("10/04/2026"), D("50.00"), S("999")};
        EntradaCaixaFatura e = entradaCaixa();
        e.codPedido = pedido;
        try {
            shell::PExecutaUnidade(*cx, [&] {
                PGravaChequesPreDatados(*cx, sessao(), entradaCheques(pedido, c));
                PGeraCaixaFatura(*cx, sessao(), e);
            });
        } catch (const shell::ErroNegocio &x) {
            EXPECT_EQ(i, 0);
            EXPECT_EQ(x.texto(), S("Este cheque já foi informado para outra venda."));
        }
    }
}

TEST(PagamentosFaturaConcorrente, DuasEstacoesPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    constexpr int kProcessos = 2, kPedidos = 12;
    teste::rodaFilhos(S("PagamentosFaturaConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kPedidos);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PRETERC WHERE NUMCHEQUE = '999'")),
              QStringList{S("1")});
    const db::Linha l =
        cx->consultar(
              S("SELECT COUNT(*) AS N, COUNT(DISTINCT NUMORD) AS D, COUNT(DISTINCT NUMDOCORIG) AS P FROM "
                "MOVIMEN"))
            .primeira();
    const int invoicings = kProcessos * kPedidos - 1;
    EXPECT_EQ(l.inteiro(u"N"), invoicings);
    EXPECT_EQ(l.inteiro(u"D"), invoicings) << "one operation number per cash row";
    EXPECT_EQ(l.inteiro(u"P"), invoicings);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM PRETERC")),
              QStringList{QString::number(invoicings + 1)});
    // Every cheque stored belongs to an invoicing whose cash row is there.
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT COUNT(*) FROM PRETERC P WHERE NOT EXISTS (SELECT 1 FROM MOVIMEN M WHERE "
                           "M.NUMDOCORIG = P.NUMDOCORIG)")),
        QStringList{S("0")});
}
