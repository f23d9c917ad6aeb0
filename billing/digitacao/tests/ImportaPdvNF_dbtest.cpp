#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/ImportaPdvNF.h"
#include "billing/digitacao/ImportacaoEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/regras/EstoqueEntrada.h"
#include "security/SenhaLiberacao.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Respondendo.h"

#include <functional>

using faturamento::ResultadoImportacao;

namespace {

// Counter order 00000500 of branch 02 for client 00000007: 000010 (2 at 10.00), the kit 000020 at 50.00 with
// its components as sold and 000011 at 5.00, which its exchange order 00000501 took back entirely; the entry
// starts order 00000090 of operation 001.
class ImportaPdvNF : public teste::BancoEntrada
{
public:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        sessao.UFFilialAtual = S("MG");
        doCliente("00000007", "CGCCPF", S("52998224725"));
        for (const char *p : {"('000010', 'CANETA', 'UN', 10)", "('000011', 'LAPIS', 'CX', 5)",
                              "('000020', 'KIT', 'KT', 50)", "('000099', 'TINTA', 'UN', 1)"})
            exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ") +
                 QString::fromLatin1(p));
        exec("UPDATE PRODUTO SET CODTRIBUT00 = '000', CODTRIBUT03 = '000', BASEICMSREG03 = 100, "
             "ALIQICMSREG03 = 18");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, CODVENDEDOR, "
             "CODPRAZO, "
             "DESCONTOVLR, DESCONTOPERC, VLRACRESCIMO, FRETE, OBSERVACAO1, CODPEDIDOTROCA, STATUSPEDIDO) "
             "VALUES ('02', "
             "'55', '00000500', '00000007', '001', '0001', '001', 0, 0, 0, 0, 'ENTREGAR', '00000501', '01')");
        exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('02', '55', "
             "'00000501', "
             "'00000007')");
        linha("00000500", "000010", "2", "10");
        linha("00000500", "000020", "1", "50");
        linha("00000500", "000011", "1", "5");
        linha("00000501", "000011", "1", "5");
        exec("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
             "PRECOUNIT) "
             "VALUES ('02', '55', '00000500', '000020', '000099', 4, 12.5)");
        exec("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, DESCLIVRE) VALUES "
             "('02', '55', "
             "'00000500', '000020', 'KIT PRESENTE', 'KIT PRESENTE')");
    }
    void linha(const char *pedido, const char *prod, const char *qtd, const char *preco,
               const char *grade = "0000")
    {
        exec(S("UPDATE OR INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
               "CODGRADE, "
               "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('02', '55', :P, '00000007', :PR, :G, :Q, :U, 0) "
               "MATCHING "
               "(CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE)"),
             {{S("P"), QString::fromLatin1(pedido)},
              {S("PR"), QString::fromLatin1(prod)},
              {S("G"), QString::fromLatin1(grade)},
              {S("Q"), D(qtd)},
              {S("U"), D(preco)}});
    }
    std::unique_ptr<faturamento::DigitacaoPedido> abre()
    {
        auto e = entradaParaImportar();
        e->defineImportacaoPDV(S("02"), S("00000500"), S("55"));
        return e;
    }
    QStringList escrito()
    {
        return teste::linhasTexto(
            *cx, S("SELECT (SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '51') || '|' || "
                   "(SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '51') || '|' || (SELECT "
                   "STATUSPEDIDO FROM PEDIDOC WHERE CODPEDIDO = '00000500') FROM RDB$DATABASE"));
    }
};

TEST_F(ImportaPdvNF, CounterOrderBecomesTheOrder)
{
    auto e = abre();
    const ResultadoImportacao r = faturamento::FImportaPDV(*e, {});
    ASSERT_TRUE(r.importado) << r.texto.toStdString();
    EXPECT_TRUE(e->CodPedidoImpPDV().isEmpty());
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT CODPEDIDO, CODCLIENTE, CODPEDIDOIMPORTADO, CODEMPRESAIMPORTADO, "
                         "TIPOPEDIDOIMPORTADO, OBSERVACAO1, CODVENDEDOR FROM PEDIDOC WHERE TIPOPEDIDO "
                         "= '51'")),
              QStringList{S("00000090|00000007|00000500|02|55|ENTREGAR|0001")});
    // 000011 went back in the exchange order.
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT CODPROD, QUANTIDADE, PRECOUNIT, CFOP FROM PEDIDOI WHERE TIPOPEDIDO = "
                         "'51' ORDER BY CODPROD")),
              (QStringList{S("000010|2.0000|10.0000|5102"), S("000020|1.0000|50.0000|5102")}));
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, PRECOVENDA FROM BAIXANF")),
        QStringList{S("00000090|000020|000099|4.0000|12.5000")});
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPEDIDO, CODPROD, LINHA1 FROM PRDNCAD WHERE TIPOPEDIDO = '51'")),
        QStringList{S("00000090|000020|KIT PRESENTE")});
    EXPECT_EQ(escrito(), QStringList{S("1|2|02")});
}

TEST_F(ImportaPdvNF, RefusalsWriteNothing)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ImportaPdvNF &)> banco;
        const char *mensagem;
    };
    const std::vector<Caso> casos = {
        {"a client credit paid part of it",
         [](ImportaPdvNF &t) {
             t.daOperacao("001", "GERAREC", S("S"));
             t.exec(
                 "INSERT INTO CREDITOS (CODEMPRESA, CODCLIENTE, TIPODOCUMENTO, DOCUMENTO, "
                 "TIPODOCUMENTOBAIXA, "
                 "DOCUMENTOBAIXA, TIPOREGISTRO) VALUES ('02', '00000007', 'CR', '1', '55', '00000500', 'B')");
         },
         "PDV não será importado, porque o pedido utilizou crédito do cliente."},
        {"paid by card",
         [](ImportaPdvNF &t) {
             t.daOperacao("001", "GERAREC", S("S"));
             t.exec("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRCARTAO) VALUES "
                    "('02', "
                    "'55', '00000500', '00000007', 10)");
         },
         "O pedido informado possui formas de pagamento que não são suportadas pela rotina de "
         "Digitação/Emissão de "
         "NF, por este motivo a sua importação não será permitida."},
        {"receivables and cash under operations that make receivables",
         [](ImportaPdvNF &t) {
             t.daOperacao("001", "GERAREC", S("S"));
             t.exec("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRRECEBER, "
                    "VLRDINHEIRO) "
                    "VALUES ('02', '55', '00000500', '00000007', 10, 5)");
         },
         "O PDV não será importado, porque existe pagamento com receber e outra forma de pagamento."},
        {"no CFOP for the CST",
         [](ImportaPdvNF &t) { t.exec("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5405')"); },
         "Ocorreu um erro durante a importação do PDV:\rO(s) CFOP(s) da nota não esta(ão) cadastrado(s) para "
         "o\rCódigo Tributário do produto 000010.\rEssa importação será cancelada."},
        {"an order of the number exists",
         [](ImportaPdvNF &t) {
             t.exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '51', "
                    "'00000090', '00000008')");
         },
         "Pedido já existe no banco de dados."},
        {"internal exchange control",
         [](ImportaPdvNF &t) {
             t.exec("UPDATE PEDIDOC SET CODPEDIDOVENDA = '00000400' WHERE CODPEDIDO = '00000500'");
         },
         "O PDV Informado é apenas de controle interno do sistema para a troca de mercadorias."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        c.banco(*this);
        const QStringList antes = escrito();
        auto e = abre();
        const ResultadoImportacao r = faturamento::FImportaPDV(*e, {});
        EXPECT_FALSE(r.importado);
        EXPECT_EQ(r.texto, S(c.mensagem));
        EXPECT_EQ(escrito(), antes);
        EXPECT_TRUE(e->CodPedidoImpPDV().isEmpty());
    }
}

TEST_F(ImportaPdvNF, ReceivablesOnlyAreBroughtIn)
{
    daOperacao("001", "GERAREC", S("S"));
    exec(
        "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, VLRRECEBER) VALUES ('02', '55', "
        "'00000500', '00000007', 10)");
    auto e = abre();
    EXPECT_TRUE(faturamento::FImportaPDV(*e, {}).importado);
}

TEST_F(ImportaPdvNF, AnErrorInsideRollsEverythingBack)
{
    auto e = abre();
    faturamento::PassosImportacao p;
    p.falhaTeste = [] { throw shell::ErroNegocio(S("falha")); };
    const ResultadoImportacao r = faturamento::FImportaPDV(*e, {}, p);
    EXPECT_EQ(r.texto, S("Ocorreu um erro durante a importação do PDV:\rfalha"));
    EXPECT_TRUE(r.cancelaCabecalho);
    EXPECT_EQ(escrito(), QStringList{S("0|0|01")});
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM BAIXANF")).isEmpty());
}

TEST_F(ImportaPdvNF, SurchargeAsked)
{
    exec("UPDATE PEDIDOC SET VLRACRESCIMO = 3 WHERE CODPEDIDO = '00000500'");
    const QString pergunta = S("O PDV informado possui acréscimo. Este acréscimo NÃO será importado.\rDeseja "
                               "importar o PDV mesmo assim?");
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        QStringList perguntas;
        auto e = abre();
        const QStringList antes = escrito();
        shell::Respostas respostas;
        const ResultadoImportacao r = teste::respondendo(
            respostas,
            [&](const QString &q) {
                // The question stops the import before anything is written, the counter order still
                // pending for the run with the answer.
                EXPECT_EQ(escrito(), antes);
                EXPECT_EQ(e->CodPedidoImpPDV(), S("00000500"));
                perguntas << q;
                return sim;
            },
            [&] { return faturamento::FImportaPDV(*e, respostas); });
        EXPECT_EQ(r.importado, sim);
        EXPECT_EQ(perguntas, QStringList{pergunta});
        // Asked once: the next activation has nothing pending.
        shell::Respostas jaRespondidas;
        jaRespondidas.responde(pergunta, true);
        EXPECT_FALSE(faturamento::FImportaPDV(*e, jaRespondidas).importado);
    }
}

// Coupon 004567 of PDV 0012: 10.00 of discount and 15.00 of surcharge on two lines of 000010.
class ImportaEcfNF : public ImportaPdvNF
{
public:
    void SetUp() override
    {
        ImportaPdvNF::SetUp();
        exec(
            "INSERT INTO ENCERRA (PDV, CUPOM, CODCLIENTE, CODVENDEDOR, CODPRAZO, VLRDESCONTO, VLRACRESCIMO, "
            "CANCELADO, CODEMPRESA) VALUES ('0012', '004567', '00000007', '0001', '001', 10, 15, 'N', '01')");
        for (const char *l : {"(1, 2, 10, 1, 20)", "(2, 1, 10, 2, 10)"})
            exec(S("INSERT INTO VENDPDV (PDV, CUPOM, CODEMPRESA, CODPROD, CODGRADE, ALIQICMS, ITEM, "
                   "QUANTIDADE, "
                   "VLRUNIT, VLRDESC, TOTALITEM, CANCELADO) VALUES ('0012', '004567', '01', '000010', "
                   "'0000', 18, ") +
                 QString::fromLatin1(l).mid(1).chopped(1) + S(", 'N')"));
    }
    std::unique_ptr<faturamento::DigitacaoPedido> abreCupom()
    {
        auto e = abre();
        e->defineImportacaoPDV({}, {}, {});
        e->defineCaixaCupomImportado(S("0012|004567"));
        return e;
    }
};

TEST_F(ImportaEcfNF, CouponBecomesTheOrder)
{
    auto e = abreCupom();
    const ResultadoImportacao r = faturamento::FImportaECF(*e);
    ASSERT_TRUE(r.importado) << r.texto.toStdString();
    EXPECT_TRUE(e->CaixaCupomImportado().isEmpty());
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPEDIDOIMPORTADO, TIPOPEDIDOIMPORTADO, CODEMPRESAIMPORTADO, "
                                  "OUTRASDESPESAS, DESCONTOVLR, DESCONTOPERC, CODPRAZO FROM PEDIDOC WHERE "
                                  "TIPOPEDIDO = '51'")),
        QStringList{S("12004567|56|01|5.0000|0.0000|0.0000|001")});
    // Three units of 000010 worth 30.00 with 3.00 of discount: 1.00 each.
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CODPROD, QUANTIDADE, PRECOUNIT, DESCONTOVLR FROM PEDIDOI WHERE "
                                  "TIPOPEDIDO = '51'")),
        QStringList{S("000010|3.0000|10.0000|1.0000")});
}

TEST_F(ImportaEcfNF, AnExistingOrderStopsWithItsMessage)
{
    exec(
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '51', '00000090', "
        "'00000008')");
    auto e = abreCupom();
    const ResultadoImportacao r = faturamento::FImportaECF(*e);
    EXPECT_FALSE(r.importado);
    EXPECT_EQ(r.texto, S("Pedido já existe no banco de dados."));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '51'")),
              QStringList{S("0")});
}

// Rule "S": the products found short stop the import, nothing written and the counter order still
// pending, until it runs with the prompt's answer: one password releases the list, and what it releases
// stays with the entry (a later import of the same quantities asks nothing); a wrong text or the prompt
// cancelled writes nothing.
TEST_F(ImportaPdvNF, ShortQuantitiesReleasedOnceForTheEntry)
{
    const struct
    {
        const char *nome;
        bool liberadas;
        const char *senha; // null: the prompt cancelled
        bool importado;
    } casos[] = {
        {"password given", false, "LIB1", true},
        {"wrong password", false, "ERRADA", false},
        {"prompt cancelled", false, nullptr, false},
        {"released earlier in the entry", true, nullptr, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        daOperacao("001", "ATUALEST", S("S"));
        parametro("PARATLM", "ACAONFSEMESTOQUE", "S");
        seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000010', '0000', "
             "1)");
        auto e = abre();
        if (c.liberadas) {
            e->ProdutosAutoriz().PLogaQuantProd(S("000010"), D("2"), S("0000"));
            e->ProdutosAutoriz().PLogaQuantProd(S("000020"), D("1"), S("0000"));
        }
        faturamento::PassosImportacao passos;
        ResultadoImportacao r = faturamento::FImportaPDV(*e, {}, passos);
        if (!c.liberadas) {
            EXPECT_FALSE(r.importado);
            ASSERT_TRUE(r.pedeLiberacao);
            EXPECT_EQ(r.pedeLiberacao->codProd, S("000010"));
            EXPECT_EQ(escrito(), QStringList{S("0|0|01")});
            EXPECT_EQ(e->CodPedidoImpPDV(), S("00000500"));
            passos.liberacoes.push_back(
                {*r.pedeLiberacao, c.senha ? std::optional(QString::fromLatin1(c.senha)) : std::nullopt});
            r = faturamento::FImportaPDV(*e, {}, passos);
        }
        EXPECT_FALSE(r.pedeLiberacao);
        EXPECT_EQ(r.importado, c.importado) << r.texto.toStdString();
        EXPECT_EQ(escrito(), QStringList{c.importado ? S("1|2|02") : S("0|0|01")});
        QStringList liberadas, semEstoque;
        for (const faturamento::QuantidadeProduto &q : e->ProdutosAutoriz().linhas())
            liberadas << q.codProd + S("|") + q.quantidade.texto(0);
        for (const faturamento::QuantidadeProduto &q : e->ProdutosSemEst().linhas())
            semEstoque << q.codProd + S("|") + q.quantidade.texto(0);
        EXPECT_EQ(liberadas, c.importado ? (QStringList{S("000010|2"), S("000020|1")}) : QStringList{});
        EXPECT_EQ(semEstoque, (QStringList{S("000010|2"), S("000020|1")}));
    }
}

// With the CFOPs of the items taken from the products (two CFOPs per header field), the CST and CFOP
// are confirmed before the write: what the clerk changed is what the import writes, for every line of
// the product; without the setting nothing is asked.
TEST_F(ImportaPdvNF, CfopsConfirmedBeforeTheWrite)
{
    for (const bool importaCfop : {true, false}) {
        SCOPED_TRACE(importaCfop);
        SetUp();
        parametro("PARANF", "IMPORTACFOPORCPDV", importaCfop ? "S" : "N");
        daOperacao("001", "NOP", S("5102/6102"));
        auto e = abre();
        std::vector<faturamento::ItemCfop> mostradas;
        faturamento::PassosImportacao passos;
        passos.confirmaCfops = true;
        ResultadoImportacao r = faturamento::FImportaPDV(*e, {}, passos);
        if (r.pedeCfops) {
            // Nothing written, the counter order still pending for the run with the rows.
            EXPECT_EQ(escrito(), QStringList{S("0|0|01")});
            EXPECT_EQ(e->CodPedidoImpPDV(), S("00000500"));
            mostradas = *r.pedeCfops;
            std::vector<faturamento::ItemCfop> linhas = mostradas;
            for (faturamento::ItemCfop &l : linhas)
                if (l.codProd == u"000020") {
                    l.cst = S("040");
                    l.cfop = S("6102");
                }
            passos.cfopsConfirmados = linhas;
            r = faturamento::FImportaPDV(*e, {}, passos);
        }
        ASSERT_TRUE(r.importado) << r.texto.toStdString();
        QStringList vistas;
        for (const faturamento::ItemCfop &l : mostradas)
            vistas << l.codProd + S("|") + l.descricao + S("|") + l.cst + S("|") + l.cfop;
        EXPECT_EQ(vistas, importaCfop ? (QStringList{S("000010|CANETA|000|5102"), S("000020|KIT|000|5102")})
                                      : QStringList{});
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, CODTRIBUT, CFOP FROM PEDIDOI WHERE TIPOPEDIDO = "
                                            "'51' ORDER BY CODPROD")),
                  importaCfop ? (QStringList{S("000010|000|5102"), S("000020|040|6102")})
                              : (QStringList{S("000010|000|5102"), S("000020|000|5102")}));
    }
}

// The instalments of a counter order that closed a service order are the service order's: typed
// instalments there leave the payment term out; without the link its own (none here) keep the term.
TEST_F(ImportaPdvNF, ServiceOrderInstalmentsClearThePaymentTerm)
{
    for (const bool ordemServico : {true, false}) {
        SCOPED_TRACE(ordemServico);
        SetUp();
        exec("INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01) VALUES ('02', 'OS', "
             "'00000015', 70)");
        if (ordemServico) {
            exec("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, TIPOPEDIDO, CODCLIENTE, CODEMPRESA) VALUES "
                 "(15, "
                 "'55', '00000007', '02')");
            exec("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (15, '00000500')");
        }
        auto e = abre();
        const ResultadoImportacao r = faturamento::FImportaPDV(*e, {});
        ASSERT_TRUE(r.importado) << r.texto.toStdString();
        EXPECT_EQ(
            teste::linhasTexto(*cx, S("SELECT COALESCE(CODPRAZO, '') FROM PEDIDOC WHERE TIPOPEDIDO = '51'")),
            QStringList{ordemServico ? QString() : S("001")});
    }
}

TEST_F(ImportaPdvNF, StockCheckOfAnImportedItem)
{
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000010', '0000', 5)");
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000099', '0000', 20)");
    exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000020', '000099', 4)");
    exec(
        "UPDATE PRODUTO SET CODPRODBAIXA = '000099', FATORCONVBAIXA = 12, MULTDIVBAIXA = 'M' WHERE CODPROD = "
        "'000011'");
    auto verifica = [&](const char *acao, const char *prod, const char *qtd,
                        faturamento::ProdutosSemEstoque &s) {
        faturamento::FVerificaEst(*cx, S("01"), S(acao), S("2"), {}, {S("02"), S("00000500")}, S(prod),
                                  S("0000"), D(qtd), s);
    };
    faturamento::ProdutosSemEstoque ignora;
    verifica("I", "000010", "99", ignora);
    verifica("I", "000011", "99", ignora);
    EXPECT_TRUE(ignora.linhas.empty());
    faturamento::ProdutosSemEstoque s;
    verifica("A", "000010", "4", s); // enough
    verifica("A", "000011", "2", s); // 24 of 000099 against 20
    verifica("A", "000010", "6", s); // short
    verifica("A", "000010", "7", s); // the same product again: its later quantity
    verifica("A", "000012", "1", s); // no stock row
    verifica("A", "000020", "1", s); // a kit by its components as sold: 4 of 000099 pass
    ASSERT_EQ(s.linhas.size(), 3u);
    EXPECT_EQ(s.linhas[0].codProd + S("|") + s.linhas[0].quantidade.texto(0), S("000099|24"));
    EXPECT_EQ(s.linhas[1].codProd + S("|") + s.linhas[1].quantidade.texto(0), S("000010|7"));
    EXPECT_EQ(s.linhas[2].codProd, S("000012"));
    EXPECT_EQ(s.lista(), S("000099, 000010, 000012"));
}

} // namespace
