#include "pdv/GravaPedido.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Medidas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <thread>

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Products 000010 and 000011 with no stock, the kit 000030 of 000031, 000032 and 000033, the
// service 000040; operation 001 updates stock, 002 does not.
class GravaPedidoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011", "000030", "000031", "000032", "000033"})
            produto(p);
        produto("000040", "S");
        exec("UPDATE PRODUTO SET PRECO = 12 WHERE CODPROD = '000010'");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'VENDA', "
             "'2', 'S', 'S')");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('002', 'SEM', "
             "'2', 'S', 'N')");
        parametro("PARATLM", "BAIXAESTGRVPDV", "S");
        parametro("PARAFAT", "ACEITARPRODUTOSREPETIDOS", "S");
        parametro("PARACAD", "USARLOG", "S");
        parametro("PARAINT", "IMPPDVNAOFISCAL", "S");
        sessao.UsarIntegracao = true;
    }

    PedidoBalcao novo(const char *numero = "500", const char *cliente = "00000007")
    {
        PedidoBalcao p = GravacaoPedidosPdv::novo(numero, cliente);
        p.cabecalho.observacoes = {S("OBS"), {}, {}};
        return p;
    }

    Decimal estoque(const char *cod, const char *filial = "01")
    {
        return cx
            ->consultar(
                S("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = :F AND CODGRADE = "
                  "'0000'"),
                {{S("P"), QString::fromLatin1(cod)}, {S("F"), QString::fromLatin1(filial)}})
            .primeira()
            .decimal(u"ESTOQUE");
    }
};

TEST_F(GravaPedidoTest, ProdutoRepetidoGravaUmaLinhaEUmaBaixaNaInclusaoEUmaPorLinhaNaAlteracao)
{
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "2"), itemPedido("000010", "3")};
    EXPECT_EQ(grava(p), S("00000500"));
    EXPECT_EQ(
        linhas("SELECT CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, QTDEUNIDPADRAO, PRECOUNIT, PRECOTABELA, "
               "TIPOPRECO, UNIDADESAIDA FROM PEDIDOI"),
        QStringList({S("00000007|000010|0000|5.0000|5.0000|10.0000|12.0000|1|UN")}));
    EXPECT_EQ(linhas("SELECT CODEMPRESA, CODPROD, TIPOAGENTE, CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE, "
                     "PRECOVENDA FROM MVGERAL"),
              QStringList({S("01|000010|C|00000007|55|00000500|5.0000|10.0000")}));
    EXPECT_EQ(estoque("000010"), D("-5"));
    EXPECT_EQ(linhas("SELECT TABELA, CHAVE, ACAO FROM MVINTEG ORDER BY TABELA"),
              QStringList({S("MVGERAL|01;000010;0000;10/03/2026;00000007;C;55;00000500|I"),
                           S("PEDIDOI|01;55;00000500;00000007;000010;0000|I")}));
    EXPECT_EQ(linhas("SELECT NOMETAB, CHAVE, ACAO FROM MOVLOG ORDER BY NOMETAB"),
              QStringList({S("MVGERAL|01000010000010/03/202600000007C5500000500|Inclusão"),
                           S("PEDIDOC|01550000050000000007|Inclusão"),
                           S("PEDIDOI|015500000500000000070000100000|Inclusão")}));

    // Saved again as loaded: the stock taken is given back, then each line takes its own.
    PedidoBalcao carregado = FCarregaPedidoBalcao(*cx, S("01"), S("500"));
    ASSERT_EQ(carregado.estBaixado.size(), 1u);
    carregado.itens = p.itens;
    GravacaoPedido a;
    a.opcao = S("A");
    EXPECT_EQ(grava(carregado, a), S("00000500"));
    EXPECT_EQ(linhas("SELECT QUANTIDADE FROM PEDIDOI"), QStringList({S("5.0000")}));
    EXPECT_EQ(linhas("SELECT QUANTIDADE FROM MVGERAL"), QStringList({S("5.0000")}));
    EXPECT_EQ(estoque("000010"), D("-5"));
}

// Without the integration a new order's audit rows wait for the save's end, its ledger rows
// joined: the same rows as written one by one, and one round trip for all of them, however many
// items the order has.
TEST_F(GravaPedidoTest, AuditoriaDaInclusaoNumaIdaComOsMovimentosJuntos)
{
    sessao.UsarIntegracao = false;
    const char *const codigos[] = {"000010", "000011", "000030", "000031", "000032", "000033"};
    const auto idas = [&](int numero, bool auditoria, int itens) {
        parametro("PARACAD", "USARLOG", auditoria ? "S" : "N");
        PedidoBalcao p = novo(QByteArray::number(numero).constData());
        for (int i = 0; i < itens; ++i)
            p.itens.push_back(itemPedido(codigos[i], "2"));
        const std::uint64_t antes = db::idasEVoltas(*cx);
        EXPECT_EQ(grava(p), QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')));
        return std::int64_t(db::idasEVoltas(*cx) - antes);
    };
    // The first saves of each size prepare their statements.
    idas(400, true, 6);
    idas(401, false, 6);
    idas(402, true, 2);
    idas(403, false, 2);
    QStringList esperadas;
    for (const char *cod : codigos) {
        const QString codigo = QString::fromLatin1(cod);
        esperadas << S("MVGERAL|01") + codigo + S("000010/03/202600000007C5500000400|Inclusão");
        esperadas << S("PEDIDOI|01550000040000000007") + codigo + S("0000|Inclusão");
    }
    esperadas << S("PEDIDOC|01550000040000000007|Inclusão");
    esperadas.sort();
    EXPECT_EQ(
        linhas("SELECT NOMETAB, CHAVE, ACAO FROM MOVLOG WHERE CHAVE CONTAINING '00000400' ORDER BY 1, 2"),
        esperadas);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM MVGERAL WHERE DOCUMENTO = '00000400'"), QStringList({S("6")}));
    EXPECT_EQ(estoque("000033"), D("-4")); // orders 400 and 401
    for (int itens : {2, 6}) {
        SCOPED_TRACE(itens);
        const std::int64_t com = idas(410 + itens, true, itens), sem = idas(420 + itens, false, itens);
        EXPECT_EQ(com - sem, 1);
    }
}

// The order's and items' totals, with or without the integration reading each item back as it is
// written (without it the items' own totalisation waits for the order's at the end of the save, and
// a new order's rows and header go in fewer statements): after an inclusion, after an alteration,
// and for an item written after the save in the same transaction (the wait ends with the save).
// Every column of the order and its items comes out the same both ways.
TEST_F(GravaPedidoTest, TotaisDoPedidoEDosItensAoFimDaGravacao)
{
    std::map<bool, QStringList> gravados;
    for (const bool integracao : {false, true}) {
        SCOPED_TRACE(integracao);
        exec("DELETE FROM MVINTEG");
        exec("DELETE FROM MVGERAL");
        exec("DELETE FROM PEDIDOI");
        exec("DELETE FROM PEDIDOC");
        sessao.UsarIntegracao = integracao;
        PedidoBalcao p = novo();
        p.itens = {itemPedido("000010", "2"), itemPedido("000011", "3", "5")};
        ASSERT_EQ(grava(p), S("00000500"));
        const char *totais =
            "SELECT P.TOTALPEDIDO, I.CODPROD, I.TOTALITEM, I.TOTALRATEADO FROM PEDIDOC P JOIN PEDIDOI I ON "
            "I.CODEMPRESA = P.CODEMPRESA AND I.TIPOPEDIDO = P.TIPOPEDIDO AND I.CODPEDIDO = P.CODPEDIDO "
            "ORDER BY I.CODPROD";
        EXPECT_EQ(linhas(totais),
                  QStringList({S("35.0000|000010|20.0000|20.0000"), S("35.0000|000011|15.0000|15.0000")}));
        // The clock's time apart.
        exec("UPDATE PEDIDOC SET HORA = NULL, HORAENTREGA = NULL");
        gravados[integracao] = linhas("SELECT * FROM PEDIDOI ORDER BY CODPROD") +
                               linhas("SELECT * FROM PEDIDOC") +
                               linhas("SELECT * FROM MVGERAL ORDER BY CODPROD");

        PedidoBalcao carregado = FCarregaPedidoBalcao(*cx, S("01"), S("500"));
        carregado.itens = {itemPedido("000010", "1"), itemPedido("000011", "4", "5")};
        GravacaoPedido a;
        a.opcao = S("A");
        ASSERT_EQ(grava(carregado, a), S("00000500"));
        EXPECT_EQ(linhas(totais),
                  QStringList({S("30.0000|000010|10.0000|10.0000"), S("30.0000|000011|20.0000|20.0000")}));

        exec("DELETE FROM MVGERAL");
        exec("DELETE FROM PEDIDOI");
        exec("DELETE FROM PEDIDOC");
        {
            db::TransacaoDona t(*cx, S("teste"));
            ASSERT_EQ(PGravaPedido(t.escopo(), sessao, p, {}), S("00000500"));
            exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                 "QUANTIDADE, PRECOUNIT, DESCONTOVLR) VALUES ('01', '55', '00000500', '00000007', '000040', "
                 "'0000', 1, 7, 0)");
            t.confirmar();
        }
        EXPECT_EQ(linhas(totais),
                  QStringList({S("42.0000|000010|20.0000|20.0000"), S("42.0000|000011|15.0000|15.0000"),
                               S("42.0000|000040|7.0000|7.0000")}));
    }
    EXPECT_EQ(gravados[false], gravados[true]);
}

// A new order of more items than one statement writes at once: every row there, the total and the
// stock of each.
TEST_F(GravaPedidoTest, PedidoDeMuitosItens)
{
    sessao.UsarIntegracao = false;
    PedidoBalcao p = novo();
    for (int k = 0; k < 45; ++k) {
        const QByteArray cod = QByteArray::number(101 + k).rightJustified(6, '0');
        produto(cod.constData());
        p.itens.push_back(itemPedido(cod.constData(), "1"));
    }
    ASSERT_EQ(grava(p), S("00000500"));
    EXPECT_EQ(linhas("SELECT COUNT(*), SUM(QUANTIDADE), SUM(TOTALITEM) FROM PEDIDOI"),
              QStringList{S("45|45.0000|450.0000")});
    EXPECT_EQ(linhas("SELECT TOTALPEDIDO FROM PEDIDOC"), QStringList{S("450.0000")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM COMPPROD WHERE CODPROD > '000100' AND ESTOQUE = -1"),
              QStringList{S("45")});
}

// With PRECOESPECIALCOMGRADE each item's commission is its price level's: against the product's
// PRECO and PRECO4, or its special price when it has one; without the setting it is 0.
TEST_F(GravaPedidoTest, ComissaoDoItemPeloNivelDoPreco)
{
    exec("UPDATE PRODUTO SET PRECO = 12, PRECO4 = 8 WHERE CODPROD = '000010'");
    exec("UPDATE PRODUTO SET PRECO = 20, PRECO4 = 10 WHERE CODPROD IN ('000011', '000031')");
    exec("INSERT INTO PRECOSESPECIAIS (CODPROD, CODGRADE, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, PRECO, "
         "MENORPRECO) VALUES ('000011', '0000', 'ZZZZZZZZ', '2026-03-01', '2026-03-31', 10, 6)");
    exec("DELETE FROM PARAMPDV");
    exec("INSERT INTO PARAMPDV (CODEMPRESA, COMISSAO1, COMISSAO2, COMISSAO3) VALUES ('01', 1.5, 2.5, 3.75)");
    const QStringList esperado{S("000010|2.5000"), S("000011|3.7500"), S("000031|1.5000")};
    struct Caso
    {
        const char *ativa;
        QStringList comissoes;
    } casos[] = {
        {"N", {S("000010|0.0000"), S("000011|0.0000"), S("000031|0.0000")}},
        {"S", esperado},
    };
    const auto comissoes = [this](const QString &numero) {
        return teste::linhasTexto(
            *cx, S("SELECT CODPROD, COMISSAOPERC FROM PEDIDOI WHERE CODPEDIDO = '%1' ORDER BY CODPROD")
                     .arg(numero));
    };
    QString numero;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ativa);
        exec(S("UPDATE PARAMPDV SET PRECOESPECIALCOMGRADE = :A"), {{S("A"), QString::fromLatin1(c.ativa)}});
        PedidoBalcao p = novo(c.ativa[0] == 'S' ? "502" : "501");
        // 11 of 12..8: level 2; 10 of the special 10..6: level 3; 10 of 20..10: level 1.
        p.itens = {itemPedido("000010", "1", "11"), itemPedido("000011", "1", "10"),
                   itemPedido("000031", "1", "10")};
        numero = grava(p);
        EXPECT_EQ(comissoes(numero), c.comissoes);
    }
    // The altered order's items are written again with theirs.
    PedidoBalcao carregado = FCarregaPedidoBalcao(*cx, S("01"), numero);
    GravacaoPedido a;
    a.opcao = S("A");
    grava(carregado, a);
    EXPECT_EQ(comissoes(numero), esperado);
}

// One product and grade on lines of different prices cannot be one row: the save is refused and
// writes nothing, instead of saving every unit at the first line's price.
TEST_F(GravaPedidoTest, ProdutoRepetidoComPrecosDiferentesNaoGrava)
{
    struct Caso
    {
        const char *nome, *numero;
        std::vector<ItemPedido> itens;
        QString recusa; // empty: saved
    };
    ItemPedido outraGrade = itemPedido("000010", "1", "35.5");
    outraGrade.codGrade = S("0001");
    const Caso casos[] = {
        {"preços diferentes",
         "510",
         {itemPedido("000010", "2", "20"), itemPedido("000011", "1"), itemPedido("000010", "1", "35.5")},
         S("Não conformidade durante a inclusão do pedido:\rO produto 000010 está em mais de uma linha com "
           "preços diferentes (R$ 20,00 e R$ 35,50).\rInforme o mesmo preço nas linhas do produto.")},
        {"mesmo preço", "511", {itemPedido("000010", "2", "20"), itemPedido("000010", "1", "20")}, {}},
        {"outra grade", "512", {itemPedido("000010", "2", "20"), outraGrade}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM PEDIDOI");
        exec("DELETE FROM PEDIDOC");
        PedidoBalcao p = novo(c.numero);
        p.itens = c.itens;
        QString recusa;
        try {
            grava(p);
        } catch (const shell::ErroNegocio &e) {
            recusa = e.texto();
        }
        EXPECT_EQ(recusa, c.recusa);
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{c.recusa.isEmpty() ? S("1") : S("0")});
    }
}

// A line that reached the save without the grid's Enter meets the same rules before any write: the
// engine's overflow in the order's totals and an escape sequence in a generic line's description
// were saved or failed in the engine's words.
TEST_F(GravaPedidoTest, NumerosETextosForaDaRegraRecusadosAntesDeGravar)
{
    ItemPedido generico = itemPedido("P00001", "1", "20");
    generico.descricao = S("CONSERTO") + QChar(27) + S("[2J");
    const struct
    {
        const char *nome;
        ItemPedido item;
        const char *recusa;
    } casos[] = {
        {"quantidade", itemPedido("000010", "100000000000", "0"),
         "Quantidade maior que o campo permite (99.999.999.999,9999)!"},
        {"preço", itemPedido("000010", "1", "1000000000000000"),
         "Preço maior que o campo permite (99.999.999.999,9999)!"},
        {"total", itemPedido("000010", "10000000", "10000"),
         "Total do item maior que o campo permite (9.999.999.999,9999)!"},
        {"descrição", generico, "Descrição não pode conter caracteres de controle!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        PedidoBalcao p = novo();
        p.itens = {itemPedido("000011", "1"), c.item};
        QString recusa;
        try {
            grava(p);
        } catch (const shell::ErroNegocio &e) {
            recusa = e.texto();
        }
        EXPECT_EQ(recusa, S("Não conformidade durante a inclusão do pedido:\r") + S(c.recusa));
        for (const char *t : {"PEDIDOC", "PEDIDOI", "PRDNCAD", "MVGERAL"})
            EXPECT_EQ(
                linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)).toUtf8().constData()),
                QStringList{S("0")})
                << t;
    }
}

TEST_F(GravaPedidoTest, ClienteNumeroEncerramentoEDescricaoDoProdutoNaoCadastrado)
{
    // No client anywhere.
    PedidoBalcao p = novo("501", "");
    ItemPedido generico = itemPedido("P00001", "1", "20");
    generico.descricao = QString(50, u'A') + QString(50, u'B') + QString(20, u'C');
    p.itens = {itemPedido("000010", "1"), generico};
    grava(p);
    EXPECT_EQ(linhas("SELECT CODCLIENTE FROM PEDIDOC WHERE CODPEDIDO = '00000501'"),
              QStringList({S("00000000")}));
    EXPECT_EQ(linhas("SELECT DISTINCT CODCLIENTE FROM PEDIDOI WHERE CODPEDIDO = '00000501'"),
              QStringList({S("00000000")}));
    EXPECT_EQ(linhas("SELECT LINHA1, LINHA2, LINHA3, PRECOCUSTO FROM PRDNCAD"),
              QStringList({QString(50, u'A') + S("|") + QString(50, u'B') + S("|") + QString(20, u'C') +
                           S("|20.0000")}));
    EXPECT_EQ(linhas("SELECT CODPROD FROM MVGERAL"), QStringList({S("000010")})); // a generic code moves none

    // The branch numbers its orders: 1234 is stored with 8 digits.
    parametro("PARAFAT", "NUMERARPDVAUTO", "S");
    exec("INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 1233)");
    struct Caso
    {
        BotaoGravacao botao;
        const char *numero, *tipo;
    };
    const Caso casos[] = {{BotaoGravacao::SoGrava, "00001234", "0"},
                          {BotaoGravacao::Gravar, "00001235", "1"},
                          {BotaoGravacao::Faturar, "00001236", "2"},
                          {BotaoGravacao::Troca, "00001237", "2"}};
    for (const Caso &c : casos) {
        PedidoBalcao n = novo("");
        n.itens = {itemPedido("000011", "1")};
        GravacaoPedido g;
        g.botao = c.botao;
        EXPECT_EQ(grava(n, g), QString::fromLatin1(c.numero));
        EXPECT_EQ(
            linhas(QString(S("SELECT TIPOENCERRAMENTO, FATURADO, TIPOFRETE FROM PEDIDOC WHERE CODPEDIDO = "
                             "'%1'"))
                       .arg(QString::fromLatin1(c.numero))
                       .toUtf8()
                       .constData()),
            QStringList({QString::fromLatin1(c.tipo) + S("|N|2")}));
    }
}

TEST_F(GravaPedidoTest, LinhasDoEstoque)
{
    // A kit of three components (2, 0 and 1 a kit) sold 4 times, at 10.00 less 5 % and 5 %.
    PedidoBalcao p = novo();
    ItemPedido kit = itemPedido("000030", "4");
    kit.ehKit = true;
    p.itens = {kit, itemPedido("000040", "1")};
    p.kits = {{S("000030"),
               {{S("000031"), S("LAPIS"), D("2"), D("3")},
                {S("000032"), S("BORRACHA"), D("0"), D("1")},
                {S("000033"), S("REGUA"), D("1"), D("4")}}}};
    p.descontoTipoVenda = D("5");
    p.percDescontoVenda = D("5");
    grava(p);
    EXPECT_EQ(linhas("SELECT CODPROD, QUANTIDADE, PRECOVENDA FROM MVGERAL ORDER BY CODPROD"),
              QStringList({S("000031|8.0000|9.0000"), S("000033|4.0000|9.0000")}));
    EXPECT_EQ(linhas("SELECT CODKIT, CODPROD, QUANTIDADE FROM PEDIDOIKIT ORDER BY CODPROD"),
              QStringList({S("000030|000031|8.0000"), S("000030|000032|0.0000"), S("000030|000033|4.0000")}));
    EXPECT_EQ(estoque("000030"), D("0")); // the kit itself never moves
    EXPECT_EQ(estoque("000040"), D("0")); // nor a service

    // A kit the order does not hold stops the save.
    PedidoBalcao semKit = novo("502");
    semKit.itens = {kit};
    try {
        grava(semKit);
        FAIL() << "gravou um kit sem componentes";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Não conformidade durante a inclusão do pedido:\rKit 000030 não encontrado na "
                    "coleção de kits do PDV.\rÉ possível que este kit seja componente de outro kit."));
    }
}

// A new sale takes the order number's row before its grades: one waiting on another counter's
// number holds none of them, so another station writing the same grades goes on meanwhile (it
// would wait out its limit behind the sale).
TEST_F(GravaPedidoTest, VendaEsperandoONumeroNaoPrendeAsGrades)
{
    parametro("PARAFAT", "NUMERARPDVAUTO", "S");
    PGaranteNPDV(*cx, S("01"));
    db::Conexao outroCaixa;
    outroCaixa.conectar(banco.parametros());
    outroCaixa.iniciarTransacao();
    outroCaixa.executar(S("UPDATE NPDV SET NUMEROPDV = 40 WHERE CODEMPRESA = '01'"));

    PedidoBalcao p = novo("");
    p.itens = {itemPedido("000010", "2"), itemPedido("000011", "1")};
    QString numero, falha;
    std::thread venda([&] {
        try {
            const auto c = banco.conectarComoPrograma();
            numero = teste::gravaPdv(*c, sessao, p, {});
        } catch (const shell::ErroNegocio &e) {
            falha = e.texto();
        } catch (const std::exception &e) {
            falha = QString::fromUtf8(e.what());
        }
    });
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        db::Conexao sonda;
        sonda.conectar(banco.parametros());
        if (!sonda
                 .consultar(
                     S("SELECT 1 AS X FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$ATTACHMENT_ID <> "
                       "CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING 'NUMEROPDV = NUMEROPDV'"))
                 .vazio())
            break;
        if (std::chrono::steady_clock::now() > prazo) {
            outroCaixa.desfazerTransacao();
            venda.join();
            FAIL() << "a venda não chegou a esperar o número: " << falha.toStdString();
        }
    }
    db::Conexao::Parametros breve = banco.parametros();
    breve.esperaBloqueioSegundos = 2;
    db::Conexao estacao;
    estacao.conectar(breve);
    estacao.iniciarTransacao();
    EXPECT_NO_THROW(estacao.executar(
        S("UPDATE COMPPROD SET ESTOQUE = ESTOQUE WHERE CODPROD IN ('000010', '000011') AND CODEMPRESA = "
          "'01' AND CODGRADE = '0000'")));
    estacao.confirmarTransacao();
    outroCaixa.confirmarTransacao();
    venda.join();
    EXPECT_EQ(falha, QString());
    EXPECT_EQ(numero, S("00000041"));
    EXPECT_EQ(estoque("000010"), D("-2"));
    EXPECT_EQ(estoque("000011"), D("-1"));
}

TEST_F(GravaPedidoTest, FilialDoMovimentoGeral)
{
    exec("INSERT INTO FILIAIS (CODEMPRESA, CODEMPRESAMVGERAL) VALUES ('03', '01')");
    sessao.CodEmpresaAtual = S("03");
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "2")};
    grava(p);
    EXPECT_EQ(linhas("SELECT CODEMPRESA FROM PEDIDOC"), QStringList({S("03")}));
    EXPECT_EQ(linhas("SELECT CODEMPRESA, QUANTIDADE FROM MVGERAL"), QStringList({S("01|2.0000")}));
    EXPECT_EQ(estoque("000010"), D("-2"));

    // And removed under it on alteration.
    PedidoBalcao carregado = FCarregaPedidoBalcao(*cx, S("03"), S("500"));
    carregado.itens = {itemPedido("000010", "1")};
    carregado.estBaixado = {{S("000010"), S("0000"), D("2")}};
    GravacaoPedido a;
    a.opcao = S("A");
    grava(carregado, a);
    EXPECT_EQ(linhas("SELECT CODEMPRESA, QUANTIDADE FROM MVGERAL"), QStringList({S("01|1.0000")}));
    EXPECT_EQ(estoque("000010"), D("-1"));
}

TEST_F(GravaPedidoTest, SemBaixaNaGravacaoNemOperacaoQueAtualizaNaoMoveEstoque)
{
    struct Caso
    {
        const char *baixa, *oper, *faturarF11;
        BotaoGravacao botao;
        int linhas;
        bool recusado; // stock on saving under an operation that moves none: nothing written
    };
    const Caso casos[] = {
        {"N", "001", "N", BotaoGravacao::SoGrava, 0, false},
        {"N", "001", "S", BotaoGravacao::Gravar, 1, false}, // F11 bills at once: stock goes
        {"S", "002", "N", BotaoGravacao::SoGrava, 0, true},
    };
    int numero = 600;
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.baixa << c.oper);
        parametro("PARATLM", "BAIXAESTGRVPDV", c.baixa);
        parametro("PARAFAT", "FATURARPDVNOF11", c.faturarF11);
        PedidoBalcao p = novo(QByteArray::number(numero++).constData());
        p.cabecalho.codOper = QString::fromLatin1(c.oper);
        p.cabecalho.codPrazo = S("000"); // F11 bills on a term
        p.itens = {itemPedido("000010", "2")};
        GravacaoPedido g;
        g.botao = c.botao;
        QString n, recusa;
        try {
            n = grava(p, g);
        } catch (const shell::ErroNegocio &e) {
            recusa = e.texto();
        }
        EXPECT_EQ(recusa.startsWith(S("O Tipo de Operação utilizado no PDV não atualiza estoque")),
                  c.recusado)
            << recusa.toStdString();
        EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM MVGERAL WHERE DOCUMENTO = :D"), {{S("D"), n}})
                      .primeira()
                      .inteiro(u"N"),
                  c.linhas);
    }
    EXPECT_EQ(linhas("SELECT CODPEDIDO, FATURADO, DATAFATURA FROM PEDIDOC ORDER BY CODPEDIDO"),
              QStringList({S("00000600|N|"), S("00000601|S|10/03/2026")}));

    // An alteration without stock on saving removes none either.
    parametro("PARATLM", "BAIXAESTGRVPDV", "N");
    PedidoBalcao carregado = FCarregaPedidoBalcao(*cx, S("01"), S("601"));
    EXPECT_EQ(carregado.cabecalho.faturado, S("S"));
    PedidoBalcao p = FCarregaPedidoBalcao(*cx, S("01"), S("600"));
    p.estBaixado = {{S("000010"), S("0000"), D("2")}};
    GravacaoPedido a;
    a.opcao = S("A");
    grava(p, a);
    EXPECT_EQ(estoque("000010"), D("-2"));
}

TEST_F(GravaPedidoTest, AlteracaoRecusaOutroClienteEPedidoFaturado)
{
    cliente("00000009", "BIA");
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "2")};
    grava(p);
    GravacaoPedido a;
    a.opcao = S("A");
    PedidoBalcao outro = FCarregaPedidoBalcao(*cx, S("01"), S("500"));
    outro.cabecalho.codCliente = S("00000009");
    try {
        grava(outro, a);
        FAIL();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Não conformidade durante a alteração do pedido:\rAtenção: você está tentando "
                    "alterar o cliente do pedido de 00000007 para 00000009.\rIsto não será possível."));
    }
    exec("UPDATE PEDIDOC SET FATURADO = 'S'");
    try {
        grava(FCarregaPedidoBalcao(*cx, S("01"), S("500")), a);
        FAIL();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Não conformidade durante a alteração do pedido:\rAtenção: O pedido 00000500 já "
                    "foi faturado.\rNão será possível prosseguir com o encerramento do PDV."));
    }
    EXPECT_EQ(linhas("SELECT CODCLIENTE, QUANTIDADE FROM PEDIDOI"), QStringList({S("00000007|2.0000")}));
    EXPECT_EQ(estoque("000010"), D("-2"));
}

// A failing write anywhere undoes the whole save: the ledger's own failure used to be warned
// about and the order committed without its stock rows. Without the integration a new sale's
// ledger rows are written at the commit's end: their failure there undoes it all the same.
TEST_F(GravaPedidoTest, FalhaEmQualquerEscritaNaoDeixaNada)
{
    exec("CREATE EXCEPTION E_TESTE 'recusado pelo teste'");
    exec("CREATE TRIGGER T_TESTE_MVGERAL FOR MVGERAL BEFORE INSERT AS BEGIN IF (NEW.CODPROD = '000011') THEN "
         "EXCEPTION E_TESTE; END");
    exec("CREATE TRIGGER T_TESTE_MVINTEG FOR MVINTEG BEFORE INSERT AS BEGIN IF (NEW.CHAVE LIKE '%000033%') "
         "THEN EXCEPTION E_TESTE; END");
    struct Caso
    {
        const char *segundo, *motivo;
        bool integracao;
    };
    const Caso casos[] = {
        {"000011", "Não gravou o ítem \"000011\" no arquivo MvGeral", true},
        {"000033", "recusado pelo teste", true},
        {"000011", "Não gravou o ítem \"000011\" no arquivo MvGeral", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.integracao ? "integração" : "sem integração");
        sessao.UsarIntegracao = c.integracao;
        PedidoBalcao p = novo();
        p.itens = {itemPedido("000010", "2"), itemPedido(c.segundo, "1")};
        try {
            grava(p);
            FAIL() << c.segundo;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(e.texto().startsWith(S("Não conformidade durante a inclusão do pedido:\r")))
                << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(QString::fromUtf8(c.motivo))) << e.texto().toStdString();
        }
        EXPECT_FALSE(cx->emTransacao());
        for (const char *t : {"PEDIDOC", "PEDIDOI", "MVGERAL", "MVINTEG", "MOVLOG", "PRDNCAD"})
            EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM %1").arg(QString::fromLatin1(t)))
                          .primeira()
                          .inteiro(u"N"),
                      0)
                << t << " " << c.segundo;
        EXPECT_EQ(estoque("000010"), D("0"));
    }
}

// The stock the order's earlier save took: reversed, then no longer counted as taken. The order
// in memory used to keep its old quantities after a save, counted again by the next check.
TEST_F(GravaPedidoTest, BaixasRevertidasDeixamDeContarComoTomadas)
{
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "5")};
    grava(p);
    PedidoBalcao carregado = FCarregaPedidoBalcao(*cx, S("01"), S("500"));
    ASSERT_EQ(carregado.estBaixado.size(), 1u);

    // Reversed inside a transaction: the ledger gives the 5 back and nothing is left to count.
    {
        PedidoBalcao revertido = carregado;
        db::TransacaoDona t(*cx, S("teste"));
        PExcluiBaixas(t.escopo(), sessao, revertido, S("00000500"), S("00000007"));
        EXPECT_TRUE(revertido.estBaixado.empty());
        EXPECT_EQ(estoque("000010"), D("0"));
        EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MVGERAL"), 0);
    } // rolled back
    EXPECT_EQ(estoque("000010"), D("-5"));

    // Altered to 2 and saved: the order in memory now holds the 2 the ledger took, and saving it
    // again unchanged leaves one set of rows.
    carregado.itens = {itemPedido("000010", "2")};
    GravacaoPedido a;
    a.opcao = S("A");
    teste::gravaPdv(*cx, sessao, carregado, a);
    ASSERT_EQ(carregado.estBaixado.size(), 1u);
    EXPECT_EQ(carregado.estBaixado[0].quantidade, D("2"));
    teste::gravaPdv(*cx, sessao, carregado, a);
    EXPECT_EQ(linhas("SELECT QUANTIDADE FROM MVGERAL"), QStringList({S("2.0000")}));
    EXPECT_EQ(estoque("000010"), D("-2"));
}

// A reversal the ledger refuses stops the save: the order keeps its rows and its stock instead of
// going on with the next row and writing the new quantities over stock never given back.
TEST_F(GravaPedidoTest, ReversaoRecusadaInterrompeAGravacao)
{
    PedidoBalcao p = novo();
    p.itens = {itemPedido("000010", "5"), itemPedido("000011", "1")};
    grava(p);
    exec("CREATE EXCEPTION E_TESTE 'recusado pelo teste'");
    exec(
        "CREATE TRIGGER T_TESTE_REVERSAO FOR MVGERAL BEFORE DELETE AS BEGIN IF (OLD.CODPROD = '000010') THEN "
        "EXCEPTION E_TESTE; END");
    PedidoBalcao carregado = FCarregaPedidoBalcao(*cx, S("01"), S("500"));
    ASSERT_EQ(carregado.estBaixado.size(), 2u);
    carregado.itens = {itemPedido("000010", "1"), itemPedido("000011", "1")};
    GravacaoPedido a;
    a.opcao = S("A");
    try {
        teste::gravaPdv(*cx, sessao, carregado, a);
        FAIL() << "a reversão recusada passou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Não conformidade durante a alteração do pedido:\r")))
            << e.texto().toStdString();
    }
    EXPECT_EQ(carregado.estBaixado.size(), 2u); // still what the ledger holds
    EXPECT_EQ(linhas("SELECT CODPROD, QUANTIDADE FROM MVGERAL ORDER BY CODPROD"),
              QStringList({S("000010|5.0000"), S("000011|1.0000")}));
    EXPECT_EQ(linhas("SELECT CODPROD, QUANTIDADE FROM PEDIDOI ORDER BY CODPROD"),
              QStringList({S("000010|5.0000"), S("000011|1.0000")}));
    EXPECT_EQ(estoque("000010"), D("-5"));
    EXPECT_EQ(estoque("000011"), D("-1"));
}

} // namespace

namespace {

// F11 billing at once checks the ledger after the order's lines: a repeated product and a kit pass,
// a row the ledger stored short stops the save.
TEST_F(GravaPedidoTest, ConferenciaDoEstoqueAoFaturarNoF11)
{
    parametro("PARAFAT", "FATURARPDVNOF11", "S");
    parametro("PARAFAT", "CHECAGRVESTPDV", "S");
    GravacaoPedido f11;
    f11.botao = BotaoGravacao::Gravar;
    PedidoBalcao p = novo();
    p.cabecalho.codPrazo = S("000"); // F11 bills on a term
    ItemPedido kit = itemPedido("000030", "1");
    kit.ehKit = true;
    p.itens = {itemPedido("000010", "2"), itemPedido("000010", "3"), kit};
    p.kits = {{S("000030"), {{S("000031"), S("LAPIS"), D("2"), D("3")}}}};
    EXPECT_EQ(grava(p, f11), S("00000500"));
    EXPECT_EQ(estoque("000010"), D("-5"));

    // The mismatch is logged where the program's folder says.
    QTemporaryDir pasta;
    sessao.DiretorioExecutavel = pasta.path();
    {
        QFile ini(pasta.filePath(S("Corvane.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Estoque]\r\nDiretorioLogErro=log\r\n");
    }
    exec("CREATE TRIGGER T_TESTE_CURTO FOR MVGERAL BEFORE INSERT AS BEGIN IF (NEW.CODPROD = '000011') THEN "
         "NEW.QUANTIDADE = NEW.QUANTIDADE - 1; END");
    PedidoBalcao curto = novo("501");
    curto.cabecalho.codPrazo = S("000");
    curto.itens = {itemPedido("000011", "2")};
    try {
        grava(curto, f11);
        FAIL() << "faturou com o estoque gravado a menos";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(
            e.texto().startsWith(S("Não conformidade durante a inclusão do pedido:\rA quantidade gravada "
                                   "no movimento de estoque do produto 000011")))
            << e.texto().toStdString();
    }
    EXPECT_EQ(linhas("SELECT CODPEDIDO FROM PEDIDOC"), QStringList({S("00000500")}));
    EXPECT_EQ(estoque("000011"), D("0"));
    EXPECT_EQ(QDir(pasta.filePath(S("log"))).entryList(QDir::Files).size(), 1);
}

} // namespace
