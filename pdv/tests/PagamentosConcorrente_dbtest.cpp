#include "pdv/encerramento/ChequesEncerramento.h"
#include "pdv/encerramento/ConvenioEncerramento.h"
#include "pdv/encerramento/DepositoEncerramento.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "pdv/tests/support/VendaDigitada.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The counter row busy past its retries refuses with "Fature novamente o pedido.": the cashier presses
// F12 again, so the child does too; nothing of the refused attempt is written.
template <typename Servico, typename Pagamento, typename Pedido>
ResultadoFechamento fechaComoOCaixa(Servico &servico, const Pagamento &pg, Pedido &p)
{
    ResultadoFechamento r;
    for (int vez = 0; vez < 5; ++vez) {
        r = servico.encerra(pg, p, {});
        if (r.gravado || !r.texto.contains(QStringLiteral("Fature novamente o pedido.")))
            break;
    }
    return r;
}

constexpr int kProcessos = 4, kVendas = 40;

// Each sale is 2 to 4 units of 10.00, so that the totals of the counters differ.
Decimal quantidade(int filho, int venda)
{
    return Decimal((filho + venda) % 3 + 2);
}
Decimal totalDaVenda(int filho, int venda)
{
    return quantidade(filho, venda) * Decimal(10);
}
Decimal totalDeTodas()
{
    Decimal t;
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kVendas; ++n)
            t += totalDaVenda(f, n);
    return t;
}

// Operation 001 makes receivables and always cash (INTCXA "2"); agreement 0001 of client 00000009
// is paid at once into account 1003; the cheques' cash goes to 1002.
void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    c.executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000009', 'CONVENIO A')"));
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
          "('001', 'VENDA', '2', 'S', 'N', 'S', '2')"));
    c.executar(S("UPDATE OR INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('000', 'A "
                 "VISTA', 1, 0) MATCHING (CODPRAZO)"));
    c.executar(S("INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, CODPRAZO, CONTACXA, DIASCOMPENSACAO) VALUES "
                 "('0001', 'CONVENIO A', '00000009', '000', '1003', 0)"));
    teste::preparaCaixa(c);
    teste::preparaProdutos(c);
    c.executar(S("UPDATE PRODUTO SET PRECO = 10 WHERE CODPROD = '000010'"));
    for (const auto &[tabela, coluna, valor] : {std::tuple{"PARAFAT", "NUMERARPDVAUTO", "S"},
                                                {"PARAFAT", "GERARCXAPRE", "S"},
                                                {"PARAFAT", "CTACXAVDPRE", "1002"},
                                                {"PARAFAT", "TPDOCPDVCART", "CV"},
                                                {"PARACAD", "CHECATOTAISFINALPDV", "S"},
                                                {"PARACAD", "USARLOG", "N"}})
        teste::parametro(c, tabela, coluna, valor);
    PGaranteNPDV(c, S("01"));
}

// The order of one sale of the child, keyed through the grid rules.
PedidoAEncerrar pedidoDaVenda(teste::DigitacaoVenda &digitacao, int filho, int venda)
{
    PedidoAEncerrar p;
    CabecalhoPedido &h = p.pedido.cabecalho;
    h.codCliente = S("00000007");
    h.nomeCliente = S("ANA");
    h.codOper = S("001");
    h.codVendedor = S("0001");
    h.dataPedido = QDate(2026, 3, 10);
    h.observacoes = {S("CAIXA %1").arg(filho), {}, {}};
    digitacao.digita(p.pedido, {{S("000010"), quantidade(filho, venda)}});
    return p;
}

ChequeEncerramento chequeDaVenda(int filho, int venda, int i, const Decimal &valor, const QString &entrada)
{
    ChequeEncerramento ch;
    ch.Dt_Emissao = S("10/03/2026");
    ch.Dt_Entrada = entrada;
    ch.CodCliente = S("00000007");
    ch.CGCCPF = S("12345678901");
    ch.Sacado = S("ANA");
    ch.CodBanco = S("0341");
    ch.CodAgen = S("00123");
    ch.NomeBanco = S("BANCO A");
    ch.Conta = S("C%1").arg(filho);
    ch.NumCheque = QString::number(venda * 2 + i);
    ch.VlrCheque = valor;
    return ch;
}

Decimal soma(db::Conexao &c, const char *sql)
{
    return c.consultar(QString::fromUtf8(sql)).primeira().decimal(u"V");
}
int conta(db::Conexao &c, const char *sql)
{
    return c.consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N");
}

} // namespace

// A child of the test below: each sale paid by one cheque due today (10.00) and one pre-dated
// cheque for the rest. Every closing must commit.
TEST(PagamentosConcorrente, ProcessoFilhoCheques)
{
    TESTE_SO_COMO_FILHO_DE("QuatroCaixasFechamComCheques");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    teste::DigitacaoVenda digitacao(*c, S("01"));
    ServicoEncerramento servico(*c, teste::sessaoDoFilho());
    registraCheques(servico);
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAEncerrar p;
        try {
            p = pedidoDaVenda(digitacao, filho, n);
        } catch (const shell::ErroNegocio &e) {
            ADD_FAILURE() << e.texto().toStdString();
            continue;
        }
        const Decimal total = totalDaVenda(filho, n);
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.valorPago = total;
        pg.totalChVista = Decimal(10);
        pg.totalChPreDatado = total - Decimal(10);
        pg.chequeInformado = true;
        pg.codCliente = pg.codClienteCheque = S("00000007");
        pg.cheques = {chequeDaVenda(filho, n, 0, pg.totalChVista, S("10/03/2026")),
                      chequeDaVenda(filho, n, 1, pg.totalChPreDatado, S("10/04/2026"))};
        const ResultadoFechamento r = fechaComoOCaixa(servico, pg, p);
        if (!r.gravado)
            ADD_FAILURE() << r.texto.toStdString();
    }
}

// Four counters close sales paid by cheques at once through the server: two PRETERC rows per sale,
// each sale's cheques matching its closing record, one cash entry per sale of both cheques under
// its own operation number, and the cheques' cash account holding exactly what was sold.
TEST(PagamentosConcorrente, QuatroCaixasFechamComCheques)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("PagamentosConcorrente.ProcessoFilhoCheques"), banco.parametros().banco, kProcessos,
                      kVendas);

    const int vendas = kProcessos * kVendas;
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM ENCEFAT"), vendas);
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM PRETERC WHERE LANCADO = 'N'"), 2 * vendas);
    EXPECT_EQ(conta(*c, "SELECT COUNT(DISTINCT NUMDOCORIG) AS N FROM PRETERC"), vendas);
    EXPECT_EQ(conta(*c,
                    "SELECT COUNT(*) AS N FROM ENCEFAT E WHERE E.VLRCHEQUE = 10 AND E.VLRCHEQUE + "
                    "E.VLRCHPREDATADO = (SELECT SUM(P.VLRCHEQUE) FROM PRETERC P WHERE P.NUMDOCORIG = '55' "
                    "|| E.CODPEDIDO)"),
              vendas);
    const db::Linha m =
        c->consultar(
             S("SELECT COUNT(*) AS N, COUNT(DISTINCT NUMORD) AS O FROM MOVIMEN WHERE CONTACX = '1002'"))
            .primeira();
    EXPECT_EQ(m.inteiro(u"N"), vendas);
    EXPECT_EQ(m.inteiro(u"O"), vendas);
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM MOVIMEN M JOIN ENCEFAT E ON M.NUMDOCORIG = '55' || "
                        "E.CODPEDIDO WHERE M.DC = 'C' AND M.VALORMOV = E.VLRCHEQUE + E.VLRCHPREDATADO AND "
                        "M.HISTORICO STARTING WITH 'Ref. ao(s) 2 Cheque(s) do PDV '"),
              vendas);
    const Decimal total = totalDeTodas();
    EXPECT_EQ(soma(*c, "SELECT SUM(VLRCHEQUE) AS V FROM PRETERC"), total);
    EXPECT_EQ(soma(*c, "SELECT SUM(IIF(DC = 'C', VALORMOV, -VALORMOV)) AS V FROM MOVIMEN WHERE CODEMPRESA = "
                       "'01' AND CONTACX = '1002'"),
              total);
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM MOVIMEN WHERE CONTACX <> '1002'"), 0);
}

// A child of the test below: each sale paid whole by a deposit into account 2002 of bank 0341, under
// a document of its own.
TEST(PagamentosConcorrente, ProcessoFilhoDepositos)
{
    TESTE_SO_COMO_FILHO_DE("QuatroCaixasFechamComDepositos");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    teste::DigitacaoVenda digitacao(*c, S("01"));
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAEncerrar p;
        try {
            p = pedidoDaVenda(digitacao, filho, n);
        } catch (const shell::ErroNegocio &e) {
            ADD_FAILURE() << e.texto().toStdString();
            continue;
        }
        DadosDeposito d;
        d.codBanco = S("0341");
        d.codAgen = S("00123");
        d.conta = S("2002");
        d.codEmpresaConta = S("01");
        d.numDoc = S("%1-%2").arg(filho).arg(n);
        ServicoEncerramento servico(*c, teste::sessaoDoFilho());
        servico.registraPasso(PassoEncerramento::Deposito, FPassoDeposito(d));
        const Decimal total = totalDaVenda(filho, n);
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.valorPago = pg.totalDeposito = total;
        pg.depositoInformado = true;
        pg.codCliente = S("00000007");
        const ResultadoFechamento r = fechaComoOCaixa(servico, pg, p);
        if (!r.gravado)
            ADD_FAILURE() << r.texto.toStdString();
    }
}

// Four counters close sales by deposit at once through the server, each numbered at its end: the
// numbers run from 1 without a gap, and each sale has one bank movement of its own amount whose
// origin and history name its own number.
TEST(PagamentosConcorrente, QuatroCaixasFechamComDepositos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    c->executar(S("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0341', 'BANCO A')"));
    c->executar(S("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0341', '00123', 'CENTRO')"));
    c->executar(S("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) VALUES ('0341', "
                  "'00123', '2002', '01', 22)"));
    c->executar(S("INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('010', 'DEPOSITO PDV', 'C')"));
    teste::parametro(*c, "PARAFAT", "TIPOLANDEPOSITOPDV", "010");
    c->executar(S("UPDATE CDOPERC SET GERAREC = 'N' WHERE CODOPER = '001'"));
    teste::rodaFilhos(S("PagamentosConcorrente.ProcessoFilhoDepositos"), banco.parametros().banco, kProcessos,
                      kVendas);

    const int vendas = kProcessos * kVendas;
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM ENCEFAT"), vendas);
    const db::Linha n = c->consultar(S("SELECT COUNT(DISTINCT CODPEDIDO) AS N, MIN(CODPEDIDO) AS A, "
                                       "MAX(CODPEDIDO) AS B FROM PEDIDOC"))
                            .primeira();
    EXPECT_EQ(n.inteiro(u"N"), vendas);
    EXPECT_EQ(n.texto(u"A"), S("00000001"));
    EXPECT_EQ(n.texto(u"B"), QString::number(vendas).rightJustified(8, u'0'));
    EXPECT_EQ(conta(*c,
                    "SELECT COUNT(*) AS N FROM PEDIDOC P JOIN MOVIBAN B ON B.NUMDOCORIG = '55' || "
                    "P.CODPEDIDO AND B.HISTORICO CONTAINING '(PDV ' || P.CODPEDIDO || ')' AND B.VALORMOV = "
                    "P.TOTALPEDIDO"),
              vendas);
    EXPECT_EQ(conta(*c, "SELECT COUNT(DISTINCT NUMORD) AS N FROM MOVIBAN"), vendas);
    EXPECT_EQ(soma(*c, "SELECT SUM(VALORMOV) AS V FROM MOVIBAN WHERE DC = 'C'"), totalDeTodas());
}

// A child of the test below: each sale paid whole by agreement 0001 under a registration of its own.
TEST(PagamentosConcorrente, ProcessoFilhoConvenios)
{
    TESTE_SO_COMO_FILHO_DE("QuatroCaixasFechamComConvenios");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    teste::DigitacaoVenda digitacao(*c, S("01"));
    ServicoEncerramento servico(*c, teste::sessaoDoFilho());
    registraConvenios(servico);
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAEncerrar p;
        try {
            p = pedidoDaVenda(digitacao, filho, n);
        } catch (const shell::ErroNegocio &e) {
            ADD_FAILURE() << e.texto().toStdString();
            continue;
        }
        const Decimal total = totalDaVenda(filho, n);
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.valorPago = pg.totalConvenio = total;
        pg.convenioInformado = true;
        pg.codCliente = S("00000007");
        pg.convenios = {{S("0001"), S("%1-%2").arg(filho).arg(n), S("MARIA"), total, S("1003")}};
        const ResultadoFechamento r = fechaComoOCaixa(servico, pg, p);
        if (!r.gravado)
            ADD_FAILURE() << r.texto.toStdString();
    }
}

// Four counters close sales by agreement at once through the server: one CONVENCEFAT row and one
// receivable of the agreement's client per sale, each with its own document and movement number,
// and one cash entry per sale; the receivables and the agreement's cash account hold exactly what
// was sold. Each sale takes its number at its end: the numbers run from 1 without a gap, and the
// agreement, its title, the title's audit and the cash entry all name the sale's own number.
TEST(PagamentosConcorrente, QuatroCaixasFechamComConvenios)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::parametro(*c, "PARACAD", "USARLOG", "S");
    teste::rodaFilhos(S("PagamentosConcorrente.ProcessoFilhoConvenios"), banco.parametros().banco, kProcessos,
                      kVendas);

    const int vendas = kProcessos * kVendas;
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM ENCEFAT"), vendas);
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM CONVENCEFAT"), vendas);
    const db::Linha d =
        c->consultar(S("SELECT COUNT(*) AS N, COUNT(DISTINCT CODDOCTO) AS D FROM DOCUREC WHERE CODCLIENTE = "
                       "'00000009' AND TIPOVINCULO = 'A' AND CODVINCULO = '0001'"))
            .primeira();
    EXPECT_EQ(d.inteiro(u"N"), vendas);
    EXPECT_EQ(d.inteiro(u"D"), vendas);
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM CONVENCEFAT V JOIN DOCUREC D ON D.CODDOCTO STARTING WITH "
                        "V.CODPEDIDO || '01' AND D.VALORDOCTO = V.VALOR"),
              vendas);
    const db::Linha m =
        c->consultar(
             S("SELECT COUNT(*) AS N, COUNT(DISTINCT NUMORD) AS O FROM MOVIMEN WHERE CONTACX = '1003'"))
            .primeira();
    EXPECT_EQ(m.inteiro(u"N"), vendas);
    EXPECT_EQ(m.inteiro(u"O"), vendas);
    const Decimal total = totalDeTodas();
    const db::Linha n = c->consultar(S("SELECT COUNT(DISTINCT CODPEDIDO) AS N, MIN(CODPEDIDO) AS A, "
                                       "MAX(CODPEDIDO) AS B FROM PEDIDOC"))
                            .primeira();
    EXPECT_EQ(n.inteiro(u"N"), vendas);
    EXPECT_EQ(n.texto(u"A"), S("00000001"));
    EXPECT_EQ(n.texto(u"B"), QString::number(vendas).rightJustified(8, u'0'));
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM CONVENCEFAT V JOIN ENCEFAT E ON E.CODPEDIDO = V.CODPEDIDO "
                        "JOIN MOVIMEN M ON M.NUMDOCORIG = '55' || V.CODPEDIDO AND M.HISTORICO STARTING WITH "
                        "'Ref. ao convênio do PDV ' || V.CODPEDIDO"),
              vendas);
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM DOCUREC D JOIN MOVLOG L ON L.NOMETAB = 'DOCUREC' AND "
                        "L.CHAVE = D.CODEMPRESA || D.CODCLIENTE || D.TIPODOCTO || D.CODDOCTO"),
              vendas);
    EXPECT_EQ(conta(*c, "SELECT COUNT(*) AS N FROM MOVLOG WHERE CHAVE SIMILAR TO '%P[0-9A-Z]{7}%'"), 0);
    EXPECT_EQ(soma(*c, "SELECT SUM(VALOR) AS V FROM CONVENCEFAT"), total);
    EXPECT_EQ(soma(*c, "SELECT SUM(VALORDOCTO) AS V FROM DOCUREC"), total);
    EXPECT_EQ(soma(*c, "SELECT SUM(IIF(DC = 'C', VALORMOV, -VALORMOV)) AS V FROM MOVIMEN WHERE CODEMPRESA = "
                       "'01' AND CONTACX = '1003'"),
              total);
}
