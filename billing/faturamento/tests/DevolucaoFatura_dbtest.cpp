// The settlement of an invoiced return: a sales return abated from the returned sale's open titles,
// given as a credit or paid back in cash, the credit that would exceed the returned order confirmed
// first; a purchase return abated from the returned purchase's payables in proportion, or released
// by a supervisor; and two workstations settling returns of one sale at once through the server.
#include "billing/faturamento/DevolucaoFatura.h"

#include "billing/faturamento/DiarioFatura.h"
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

// Sale 00000050 of client 00000001 (200.00) with titles A and B of 100.00; return order 00000100.
void prepara(db::Conexao &cx)
{
    executa(
        cx,
        {"INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, DEVVENDA) VALUES ('002', "
         "'DEVOLUCAO', '2', 'S', 'S')",
         "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, TOTALPEDIDO) VALUES "
         "('01', '51', '00000050', '00000001', '001', 200)",
         "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, TIPOPEDIDODEVOLUCAO, "
         "CODPEDIDODEVOLUCAO) VALUES ('01', '51', '00000100', '00000001', '002', '51', '00000050')",
         "DELETE FROM PARAFAT", "INSERT INTO PARAFAT (GERALANTROCO, CONTACXTROCO) VALUES ('N', '1010001')",
         "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA', 'D')"});
}

void titulo(db::Conexao &cx, const char *letra, const char *valor, const char *situacao = "1",
            const char *pago = "0")
{
    cx.executar(
        S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
          "VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO) VALUES ('01', '00000001', 'DP', :D, '5100000050', :V, "
          "0, :P, 0, :S)"),
        {{S("D"), S("00000050-") + QString::fromUtf8(letra)},
         {S("V"), D(valor)},
         {S("P"), D(pago)},
         {S("S"), QString::fromUtf8(situacao)}});
}

EntradaDevolucao venda(db::Conexao &cx, const char *valor = "150")
{
    EntradaDevolucao e;
    e.codEmpresa = S("01");
    e.codPedido = S("00000100");
    e.codCliente = S("00000001");
    e.codOper = S("002");
    e.tipoPedidoDevol = S("51");
    e.codPedidoDevol = S("00000050");
    e.devVenda = true;
    e.valorNotaFiscal = D(valor);
    e.dtEmissao = QDate(2026, 3, 10);
    e.parametros = FCarregaParametrosDevolucao(cx);
    return e;
}

ResultadoDevolucaoFatura receber(db::Conexao &cx, const EntradaDevolucao &e, const RespostasDevolucao &r)
{
    ResultadoDevolucaoFatura res;
    shell::PExecutaUnidade(cx, [&] { res = PGerarReceberDevol(cx, sessao(), e, r); });
    return res;
}

QStringList titulos(db::Conexao &cx)
{
    return linhasTexto(cx,
                       S("SELECT CODDOCTO, CAST(VALORDEVOL AS NUMERIC(15,2)), SITUACAO FROM DOCUREC ORDER BY "
                         "CODDOCTO"));
}

QStringList creditos(db::Conexao &cx)
{
    return linhasTexto(cx,
                       S("SELECT TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, CAST(VALORMOVIMENTO AS "
                         "NUMERIC(15,2)) FROM CREDITOS ORDER BY DOCUMENTO"));
}

// The returned purchase, below.
void preparaCompra(db::Conexao &cx, std::initializer_list<std::pair<const char *, const char *>> titulos);
EntradaDevolucao compra(db::Conexao &cx);

} // namespace

// 150 against 100 and 100: the first returned ("6"), 50 of the second ("3"), two "09" movements of
// one operation number; the journal puts the titles back as they were.
TEST(DevolucaoFatura, AbateOsTitulosEmOrdemComUmNumOrd)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    titulo(*cx, "A", "100");
    titulo(*cx, "B", "100");
    const EntradaDevolucao e = venda(*cx);
    const PerguntasDevolucao q = FPerguntasDevolucao(*cx, e);
    EXPECT_EQ(q.abatimento,
              S("O sistema irá abater o valor da devolução no seguinte documento\rDocumento: "
                "00000050-A\rValor R$.: 100,00\r\rValor da devolução R$: 150,00\r\rConfirma a dedução "
                "no documento mencionado?"));
    EXPECT_TRUE(q.creditoAlternativo.isEmpty());
    const ResultadoDevolucaoFatura r = receber(*cx, e, {.abater = true});
    EXPECT_TRUE(r.gerada);
    EXPECT_EQ(r.abatido, D("150"));
    EXPECT_TRUE(r.avisos.empty());
    EXPECT_EQ(titulos(*cx), (QStringList{S("00000050-A|100.00|6"), S("00000050-B|50.00|3")}));
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT CODDOCTO, TIPOMOV, NUMORD, CAST(VALORMOV AS NUMERIC(15,2)), DT_MOVIMENTO, "
                           "DT_VENCIMENTO, USUARIO, CODOPER, ESTORNADO FROM MOVIREC ORDER BY CODDOCTO")),
        (QStringList{S("00000050-A|09|") + r.numOrd + S("|100.00|10/03/2026|10/03/2026|JOSE|002|N"),
                     S("00000050-B|09|") + r.numOrd + S("|50.00|10/03/2026|10/03/2026|JOSE|002|N")}));
    EXPECT_TRUE(creditos(*cx).isEmpty());

    shell::PExecutaUnidade(*cx, [&] { PRestauraDiario(*cx, {S("01"), S("51"), S("00000100")}); });
    EXPECT_EQ(titulos(*cx), (QStringList{S("00000050-A|0.00|1"), S("00000050-B|0.00|1")}));
}

// With the integration on, each abated title goes out as changed and each movement as new, keyed by
// their key columns.
TEST(DevolucaoFatura, IntegracaoDosTitulosEMovimentos)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    titulo(*cx, "A", "100");
    preparaCompra(*cx, {{"000555-A", "100"}});
    shell::Sessao s = sessao();
    s.UsarIntegracao = true;
    ResultadoDevolucaoFatura venda1, compra1;
    shell::PExecutaUnidade(*cx, [&] {
        venda1 = PGerarReceberDevol(*cx, s, venda(*cx, "40"), {.abater = true});
        compra1 = PGerarDescontoPagarDevol(*cx, s, compra(*cx), {});
    });
    EXPECT_EQ(linhasTexto(*cx, S("SELECT TABELA, ACAO, CHAVE FROM MVINTEG ORDER BY TABELA")),
              (QStringList{S("DOCUPAG|A|01;NF;000555-A;F00001;"), S("DOCUREC|A|01;00000001;DP;00000050-A;"),
                           S("MOVIPAG|I|01;NF;000555-A;F00001;") + compra1.numOrd + S(";9;"),
                           S("MOVIREC|I|01;DP;00000050-A;00000001;09;") + venda1.numOrd + S(";")}));
}

// What becomes the client's credit, what is paid back in cash and what is left alone.
TEST(DevolucaoFatura, CreditoTrocoOuNada)
{
    struct Caso
    {
        const char *nome;
        std::vector<std::array<const char *, 3>> titulos; // letter, value, situation
        const char *valor;
        RespostasDevolucao respostas;
        const char *parametros; // extra settings
        QStringList titulosDepois, creditos, caixa;
    };
    const QString credito150 = S("51|00000100|00000001|C|150.00");
    const std::vector<Caso> casos = {
        {"todos pagos",
         {{"A", "100", "2"}, {"B", "100", "2"}},
         "150",
         {},
         "",
         {S("00000050-A|0.00|2"), S("00000050-B|0.00|2")},
         {credito150},
         {}},
        {"não abate",
         {{"A", "100", "1"}},
         "150",
         {.abater = false},
         "",
         {S("00000050-A|0.00|1")},
         {credito150},
         {}},
        {"mais que o aberto",
         {{"A", "100", "1"}},
         "250",
         {.abater = true},
         "",
         {S("00000050-A|100.00|6")},
         {credito150},
         {}},
        {"sempre crédito",
         {{"A", "100", "1"}},
         "150",
         {},
         "UPDATE PARATLM SET DEVOLSEMPRECREDITO = 'S'",
         {S("00000050-A|0.00|1")},
         {credito150},
         {}},
        {"sem receber, crédito", {}, "150", {.gerarCredito = true}, "", {}, {credito150}, {}},
        // No cash refund set up: the value stays the client's, never nowhere.
        {"sem receber, sem troco", {}, "150", {.gerarCredito = false}, "", {}, {credito150}, {}},
        {"sem receber, troco",
         {},
         "150",
         {.gerarCredito = false},
         "UPDATE PARAFAT SET GERALANTROCO = 'S'",
         {},
         {},
         {S("01|1010001|D|150.00|Ref. Dev. PDV nº 00000050 de 10/03/2026|5100000100|S|N|01")}},
        {"valor zero", {{"A", "100", "1"}}, "0", {}, "", {S("00000050-A|0.00|1")}, {}, {}},
        {"pronta entrega",
         {{"A", "100", "1"}},
         "150",
         {},
         "UPDATE PARATLM SET CODOPERPRONTAENTREDEV = '002'",
         {S("00000050-A|0.00|1")},
         {},
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        prepara(*cx);
        executa(*cx, {"DELETE FROM PARATLM", "INSERT INTO PARATLM (DEVOLSEMPRECREDITO) VALUES ('N')",
                      "INSERT INTO SALDOST (CODEMPRESA, DATASALDO) VALUES ('01', '2026-03-01')"});
        if (*c.parametros)
            cx->executar(QString::fromUtf8(c.parametros));
        for (const auto &t : c.titulos)
            titulo(*cx, t[0], t[1], t[2]);
        const ResultadoDevolucaoFatura r = receber(*cx, venda(*cx, c.valor), c.respostas);
        EXPECT_EQ(titulos(*cx), c.titulosDepois);
        EXPECT_EQ(creditos(*cx), c.creditos);
        EXPECT_EQ(
            linhasTexto(*cx, S("SELECT CODEMPRESA, CONTACX, DC, CAST(VALORMOV AS NUMERIC(15,2)), HISTORICO, "
                               "NUMDOCORIG, LANCAVULSO, SIMULADO, CODEMPRESADESPESA FROM MOVIMEN")),
            c.caixa);
        if (!c.creditos.isEmpty()) {
            ASSERT_EQ(r.avisos.size(), 1u);
            EXPECT_EQ(r.avisos[0].texto, S("O sistema gerou um crédito no valor de R$ ") +
                                             c.creditos[0].section(QLatin1Char('|'), 4).replace(u'.', u',') +
                                             S(" para o cliente \"00000001\"."));
        }
    }
}

// A returned coupon sale ("56") is looked up under any client: one of another client settles nothing,
// unless every return becomes a credit; one not found settles nothing either.
TEST(DevolucaoFatura, VendaCupomDeOutroCliente)
{
    struct Caso
    {
        const char *cliente; // of the coupon sale; empty: not stored
        bool sempreCredito;
        QStringList creditos;
    };
    const Caso casos[] = {
        {"00000009", false, {}},
        {"00000009", true, {S("51|00000100|00000001|C|150.00")}},
        {"", false, {}},
        {"00000001", false, {S("51|00000100|00000001|C|150.00")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cliente);
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        prepara(*cx);
        executa(*cx, {"DELETE FROM PARATLM", "INSERT INTO PARATLM (DEVOLSEMPRECREDITO) VALUES ('N')"});
        if (c.sempreCredito)
            executa(*cx, {"UPDATE PARATLM SET DEVOLSEMPRECREDITO = 'S'"});
        if (*c.cliente)
            cx->executar(
                S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '56', "
                  "'00000050', :C)"),
                {{S("C"), QString::fromUtf8(c.cliente)}});
        EntradaDevolucao e = venda(*cx);
        e.tipoPedidoDevol = S("56");
        // The coupon sale left no receivables: Yes to the credit instead.
        receber(*cx, e, {.gerarCredito = true});
        EXPECT_EQ(creditos(*cx), c.creditos);
    }
}

// The questions read before the transaction, and an answer missing where the titles now need one.
TEST(DevolucaoFatura, PerguntasERespostaQueFalta)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    const EntradaDevolucao e = venda(*cx, "1500");
    EXPECT_EQ(
        FPerguntasDevolucao(*cx, e).creditoAlternativo,
        S("Atenção!\rO Pedido \"00000050\" é a vista ou não gerou contas a receber.\rPor este motivo, o "
          "sistema não poderá gerar a devolução desse pedido no contas a receber.\rComo alternativa, deseja "
          "gerar um crédito no valor de R$ 1.500,00 para o cliente desse pedido?"));
    // Another workstation wrote the sale's titles after the question: the invoicing stops.
    titulo(*cx, "A", "100");
    try {
        receber(*cx, e, {.gerarCredito = true});
        ADD_FAILURE() << "accepted";
    } catch (const shell::ErroNegocio &erro) {
        EXPECT_EQ(erro.texto(), kMsgDevolucaoMudou);
    }
    EXPECT_TRUE(creditos(*cx).isEmpty());
}

// A cash refund on a branch whose cash balance was never started fails the invoicing, told after the
// return's prefix.
TEST(DevolucaoFatura, TrocoSemSaldoDeCaixaFalha)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(*cx, {"UPDATE PARAFAT SET GERALANTROCO = 'S'"});
    try {
        receber(*cx, venda(*cx), {.gerarCredito = false});
        ADD_FAILURE() << "accepted";
    } catch (const shell::ErroNegocio &erro) {
        EXPECT_TRUE(erro.texto().startsWith(kMsgFalhaReceberDevolucao +
                                            S("Saldo desta empresa não foi inicializado!")))
            << qPrintable(erro.texto());
    }
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM MOVIMEN")), QStringList{S("0")});
}

// The credit that with the earlier returns' would exceed the returned order asks first; the
// returned order's value is its invoice's when it has one.
TEST(DevolucaoFatura, CreditoQueUltrapassaOPedidoPerguntaAntes)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    executa(
        *cx,
        {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, TIPOPEDIDODEVOLUCAO, "
         "CODPEDIDODEVOLUCAO) VALUES ('01', '51', '00000090', '00000001', '002', '51', '00000050')",
         "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
         "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO) VALUES ('01', '51', '00000090', '00000001', "
         "'C', '0', '00000000', 100)"});
    EXPECT_EQ(FCreditosDevolucoesAnteriores(*cx, S("01"), S("51"), S("00000050"), S("00000001")), D("100"));
    const EntradaDevolucao e = venda(*cx, "150");
    const shell::Recusa r = FConfirmaCreditoDevolucao(*cx, e, false);
    EXPECT_EQ(r.texto,
              S("O sistema irá gerar um crédito no valor de R$ 150,00, que ultrapassa o valor do pedido a "
                "ser devolvido.\rDeseja continuar?"));
    EXPECT_TRUE(FConfirmaCreditoDevolucao(*cx, e, true).aceita());
    EXPECT_TRUE(FConfirmaCreditoDevolucao(*cx, venda(*cx, "100"), false).aceita());
    executa(
        *cx,
        {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, TOTALNF, CANCELADO) VALUES "
         "('01', '00000007', 'U', '51', '00000050', 300, 'N')"});
    EXPECT_EQ(FValorPedidoDevolvido(*cx, S("01"), S("51"), S("00000050"), S("00000001")), D("300"));
    EXPECT_TRUE(FConfirmaCreditoDevolucao(*cx, e, false).aceita());
    EntradaDevolucao compra = e;
    compra.devVenda = false;
    EXPECT_TRUE(FConfirmaCreditoDevolucao(*cx, compra, false).aceita());
}

TEST(DevolucaoFatura, DistribuicaoProporcionalComSobraNosPrimeiros)
{
    struct Caso
    {
        std::vector<const char *> abertos;
        const char *valor;
        std::vector<const char *> esperado;
    };
    const Caso casos[] = {
        {{"60", "40"}, "100", {"60", "40"}},
        {{"60", "40"}, "50", {"30", "20"}},
        {{"10", "10", "10"}, "10", {"3.34", "3.33", "3.33"}},
        {{"33.33", "33.33", "33.34"}, "50", {"16.67", "16.67", "16.66"}},
        {{"0", "50"}, "20", {"0", "20"}},
    };
    for (const Caso &c : casos) {
        std::vector<Decimal> abertos;
        for (const char *a : c.abertos)
            abertos.push_back(D(a));
        std::vector<Decimal> esperado;
        for (const char *a : c.esperado)
            esperado.push_back(D(a));
        EXPECT_EQ(FDistribuiAbatimento(abertos, D(c.valor), 2), esperado) << c.valor;
    }
}

namespace {

// Purchase invoice 000555 of supplier F00001 (the client's), its payables under NUMORD 000000000555.
void preparaCompra(db::Conexao &cx, std::initializer_list<std::pair<const char *, const char *>> titulos)
{
    executa(
        cx,
        {"INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMORD, DESCBOLETA) VALUES ('01', 'F00001', "
         "'000555', '000000000555', 0)"});
    for (const auto &[docto, valor] : titulos)
        cx.executar(S("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, VALORDOCTO, "
                      "VALORDESC, "
                      "VALORPAGO, JUROSMULTA, SITUACAO, DT_VENCIMENTO) VALUES ('01', 'NF', :D, 'F00001', "
                      "'000000000555', :V, 0, 0, 0, '1', '2026-04-10')"),
                    {{S("D"), QString::fromUtf8(docto)}, {S("V"), D(valor)}});
}

EntradaDevolucao compra(db::Conexao &cx)
{
    EntradaDevolucao e = venda(cx, "100");
    e.devVenda = false;
    e.devCmp = e.abateFinanceiroDevolucaoNF = true;
    e.tipoPedidoDevol.clear();
    e.codPedidoDevol = S("000555");
    e.codFornec = S("F00001");
    return e;
}

ResultadoDevolucaoFatura pagar(db::Conexao &cx, const EntradaDevolucao &e, const RespostasDevolucao &r)
{
    ResultadoDevolucaoFatura res;
    shell::PExecutaUnidade(cx, [&] { res = PGerarDescontoPagarDevol(cx, sessao(), e, r); });
    return res;
}

QStringList pagaveis(db::Conexao &cx)
{
    return linhasTexto(cx,
                       S("SELECT CODDOCTO, CAST(VALORDESC AS NUMERIC(15,2)), SITUACAO FROM DOCUPAG ORDER BY "
                         "CODDOCTO"));
}

} // namespace

// 100 against 60 and 40: each abated whole ("2"), one "9" movement per title with its own number.
TEST(DevolucaoFatura, CompraAbateAsContasAPagar)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    preparaCompra(*cx, {{"000555-A", "60"}, {"000555-B", "40"}});
    const EntradaDevolucao e = compra(*cx);
    EXPECT_TRUE(FPerguntasDevolucao(*cx, e).nenhuma());
    const ResultadoDevolucaoFatura r = pagar(*cx, e, {});
    EXPECT_EQ(r.abatido, D("100"));
    EXPECT_EQ(pagaveis(*cx), (QStringList{S("000555-A|60.00|2"), S("000555-B|40.00|2")}));
    EXPECT_EQ(
        linhasTexto(*cx,
                    S("SELECT CODDOCTO, TIPOMOV, CAST(VALORMOV AS NUMERIC(15,2)), NUMDOCPGTO, DT_MOVIMENTO, "
                      "DT_VENCIMENTO, CODFORMAPGTO, SIST_MANU, ESTORNADO, CHAR_LENGTH(DATAHORA) FROM "
                      "MOVIPAG ORDER BY CODDOCTO")),
        (QStringList{S("000555-A|9|60.00|5100000100|10/03/2026|10/04/2026|01|S|N|10"),
                     S("000555-B|9|40.00|5100000100|10/03/2026|10/04/2026|01|S|N|10")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(DISTINCT NUMORD) FROM MOVIPAG")), QStringList{S("2")});
}

// Less open than the return: the supervisor is asked before the transaction; refused, nothing is
// written and the invoicing stops with the dialog's own words; released, nothing is abated.
TEST(DevolucaoFatura, CompraSemSaldoPedeAlcada)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    preparaCompra(*cx, {{"000555-A", "80"}});
    const EntradaDevolucao e = compra(*cx);
    EXPECT_EQ(FPerguntasDevolucao(*cx, e).alcada, kMsgPagarDevolucaoInsuficiente);
    try {
        pagar(*cx, e, {.alcadaAutorizada = false});
        ADD_FAILURE() << "accepted";
    } catch (const shell::ErroNegocio &erro) {
        EXPECT_EQ(erro.texto(), S("Botão cancelar selecionado."));
    }
    EXPECT_EQ(pagaveis(*cx), QStringList{S("000555-A|0.00|1")});
    EXPECT_EQ(pagar(*cx, e, {.alcadaAutorizada = true}).abatido, D("0"));
    EXPECT_EQ(pagaveis(*cx), QStringList{S("000555-A|0.00|1")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM MOVIPAG")), QStringList{S("0")});
}

// Two workstations invoice returns of one sale at once: each locks the titles it abates, so the
// sale's open 200.00 is abated once and what is left of each return becomes its client's credit.
TEST(DevolucaoFaturaConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("DevolucaoFaturaConcorrente.DuasEstacoesPeloServidor");
    auto cx = teste::conexaoDoFilho();
    const int n = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        EntradaDevolucao e = venda(*cx, "30");
        e.codPedido = QStringLiteral("%1").arg(n * 1000 + i + 1, 8, 10, QLatin1Char('0'));
        shell::PExecutaUnidade(*cx, [&] { PGerarReceberDevol(*cx, sessao(), e, {.abater = true}); });
    }
}

TEST(DevolucaoFaturaConcorrente, DuasEstacoesPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    titulo(*cx, "A", "100");
    titulo(*cx, "B", "100");
    constexpr int kProcessos = 2, kDevolucoes = 5;
    teste::rodaFilhos(S("DevolucaoFaturaConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                      kDevolucoes);
    EXPECT_EQ(titulos(*cx), (QStringList{S("00000050-A|100.00|6"), S("00000050-B|100.00|6")}));
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT CAST(SUM(VALORMOV) AS NUMERIC(15,2)) FROM MOVIREC WHERE TIPOMOV = '09'")),
        QStringList{S("200.00")});
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT COUNT(*), CAST(SUM(VALORMOVIMENTO) AS NUMERIC(15,2)) FROM CREDITOS")),
        (QStringList{S("4|100.00")}));
}
