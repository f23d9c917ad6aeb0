#include "pdv/GravacaoPdv.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "security/SenhaLiberacao.h"
#include "shell/db/Medidas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Products 000010 and 000011; operation 001 moves stock, makes receivables and books cash, 002 moves
// no stock; terms 000 (cash), 030 (one instalment in 30 days) and 003 (three monthly); branch 01
// with its cash balance started, the working date 10/03/2026 inside its cash period; F11 bills.
class GravacaoPdvTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011"})
            produto(p);
        exec("UPDATE PRODUTO SET MULTIPLO = 2");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
             "('001', 'VENDA', '2', 'S', 'S', 'S', '2')");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
             "('002', 'SEM ESTOQUE', '2', 'S', 'N', 'S', '2')");
        exec("UPDATE CONDPAG SET NUMPARCELAS = 0, PRAZO1 = 0 WHERE CODPRAZO = '000'");
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', 0, "
             "30)");
        exec(
            "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '3 VEZES', 3, 0)");
        exec("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)");
        exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
        exec("DELETE FROM PARAREC");
        exec("INSERT INTO PARAREC (OPENTDOCREC) VALUES ('050')");
        parametro("PARATLM", "BAIXAESTGRVPDV", "S");
        parametro("PARAFAT", "FATURARPDVNOF11", "S");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        parametro("PARAFAT", "TPDOCPDVN", "PD");
        parametro("PARAFAT", "CTACXAVDVISTA", "1001");
        parametro("PARACAD", "LIQUIDARDOCAVISTAREC", "2");
        parametro("PARACAD", "USARLOG", "N");
        PGaranteNPDV(*cx, S("01"));
    }

    // An order of 2 × 10.00 and 4 × 10.00 (total 60.00).
    PedidoAGravar pedido(const char *prazo = "000", const char *cliente = "00000007",
                         BotaoGravacao botao = BotaoGravacao::Gravar)
    {
        PedidoAGravar g;
        CabecalhoPedido &h = g.pedido.cabecalho;
        h.codCliente = QString::fromLatin1(cliente);
        h.nomeCliente = S("ANA");
        h.codOper = S("001");
        h.codVendedor = S("0001");
        h.codPrazo = QString::fromLatin1(prazo);
        h.dataPedido = QDate(2026, 3, 10);
        h.observacoes = {S("OBS"), {}, {}};
        g.pedido.itens = {itemPedido("000010", "2"), itemPedido("000011", "4")};
        g.pedido.totalGeral = D("60");
        g.gravacao.botao = botao;
        g.turno = {S("000123"), S("02")};
        return g;
    }

    ResultadoGravacao grava(PedidoAGravar &g) { return BtGravarClick(*cx, sessao, g); }

    // Rows of every table a save writes.
    QStringList gravado()
    {
        QStringList r;
        for (const char *t : {"PEDIDOC", "PEDIDOI", "MVGERAL", "ENCEFAT", "DOCUREC", "MOVIREC", "MOVIMEN"})
            r << QString::fromLatin1(t) + u'=' +
                     linhas((std::string("SELECT COUNT(*) FROM ") + t).c_str()).value(0);
        return r;
    }
    QStringList nadaGravado()
    {
        return {S("PEDIDOC=0"), S("PEDIDOI=0"), S("MVGERAL=0"), S("ENCEFAT=0"),
                S("DOCUREC=0"), S("MOVIREC=0"), S("MOVIMEN=0")};
    }
};

// The quick billing by term and LiquidarDocAVistaRec: cash, receivables, or both.
TEST_F(GravacaoPdvTest, FaturamentoRapidoPorPrazoELiquidacaoAVista)
{
    struct Caso
    {
        const char *prazo, *liquidar;
        const char *dinheiro, *receber;
        int titulos, caixa;
    } casos[] = {
        {"000", "2", "60.0000", "0.0000", 0, 1},
        {"000", "S", "0.0000", "60.0000", 1, 1},
        {"030", "2", "0.0000", "60.0000", 1, 0},
        {"003", "S", "0.0000", "60.0000", 3, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.prazo << " " << c.liquidar);
        for (const char *t : {"MOVIMEN", "MOVIREC", "DOCUREC", "ENCEFAT", "MVGERAL", "PEDIDOI", "PEDIDOC"})
            cx->executar(S("DELETE FROM %1").arg(QString::fromLatin1(t)));
        parametro("PARACAD", "LIQUIDARDOCAVISTAREC", c.liquidar);
        PedidoAGravar g = pedido(c.prazo);
        const ResultadoGravacao r = grava(g);
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        EXPECT_EQ(linhas("SELECT FATURADO, DATAFATURA, TIPOENCERRAMENTO, CONTROLE, TURNO FROM PEDIDOC"),
                  QStringList{S("S|10/03/2026|1|000123|02")});
        EXPECT_EQ(linhas("SELECT CODPEDIDO, CODCLIENTE, CODPRAZO, VLRDINHEIRO, VLRRECEBER, VLRDESCONTO, "
                         "VLRACRESCIMO, OBSERVACAO, CONTROLE, TURNO FROM ENCEFAT"),
                  QStringList{S("%1|00000007|%2|%3|%4|0.0000|0.0000|Liquidação automática|000123|02")
                                  .arg(r.numero, QString::fromLatin1(c.prazo),
                                       QString::fromLatin1(c.dinheiro), QString::fromLatin1(c.receber))});
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM DOCUREC").value(0).toInt(), c.titulos);
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM MOVIMEN").value(0).toInt(), c.caixa);
        if (c.titulos) {
            EXPECT_EQ(linhas("SELECT SUM(VALORDOCTO), MIN(NUMDOCORIG) FROM DOCUREC"),
                      QStringList{S("60.0000|55") + r.numero});
        }
        if (c.caixa) {
            EXPECT_EQ(linhas("SELECT DC, VALORMOV FROM MOVIMEN"), QStringList{S("C|60.0000")});
        }
    }
}

// The quick billing's receivables are issued on the order date, on the delivery date with
// GERARRECDATAENTREGA (when there is one), on the working date with GERARRECDATAFATURA.
TEST_F(GravacaoPdvTest, FaturamentoRapidoEmiteTitulosNaDataDeReceber)
{
    struct Caso
    {
        const char *entrega, *fatura;
        QDate dataEntrega;
        const char *emissao;
    } casos[] = {
        {"N", "N", QDate(2026, 3, 12), "05/03/2026"},
        {"S", "N", QDate(2026, 3, 12), "12/03/2026"},
        {"S", "N", QDate(), "05/03/2026"},
        {"N", "S", QDate(2026, 3, 12), "10/03/2026"},
        {"S", "S", QDate(2026, 3, 12), "10/03/2026"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.entrega << c.fatura << " " << c.emissao);
        for (const char *t : {"MOVIMEN", "MOVIREC", "DOCUREC", "ENCEFAT", "MVGERAL", "PEDIDOI", "PEDIDOC"})
            cx->executar(S("DELETE FROM %1").arg(QString::fromLatin1(t)));
        parametro("PARATLM", "GERARRECDATAENTREGA", c.entrega);
        parametro("PARATLM", "GERARRECDATAFATURA", c.fatura);
        PedidoAGravar g = pedido("030");
        g.pedido.cabecalho.dataPedido = QDate(2026, 3, 5);
        g.pedido.cabecalho.dataEntrega = c.dataEntrega;
        const ResultadoGravacao r = grava(g);
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        EXPECT_EQ(linhas("SELECT DT_EMISSAO FROM DOCUREC"), QStringList{QString::fromLatin1(c.emissao)});
    }
}

// F10 saves without billing: no closing record, no receivables, no cash; the professional field
// shown writes the order's complement row, which the order's consultation reads back.
TEST_F(GravacaoPdvTest, F10GravaSemFaturar)
{
    PedidoAGravar g = pedido("030", "00000007", BotaoGravacao::SoGrava);
    g.gravacao.gravaComplemento = true;
    g.pedido.cabecalho.codProfissional = S("4");
    const ResultadoGravacao r = grava(g);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(gravado(), (QStringList{S("PEDIDOC=1"), S("PEDIDOI=2"), S("MVGERAL=2"), S("ENCEFAT=0"),
                                      S("DOCUREC=0"), S("MOVIREC=0"), S("MOVIMEN=0")}));
    EXPECT_EQ(linhas("SELECT FATURADO, TIPOENCERRAMENTO, CONTROLE, TURNO FROM PEDIDOC"),
              QStringList{S("N|0|000123|02")});
    EXPECT_EQ(linhas("SELECT CODPEDIDO, CODCLIENTE, CODPROF FROM COMPPEDIDOC"),
              QStringList{r.numero + S("|00000007|00004")});
    EXPECT_EQ(FCarregaPedidoBalcao(*cx, S("01"), r.numero).cabecalho.codProfissional, S("00004"));
    // The order in memory holds the stock its rows took.
    EXPECT_EQ(g.pedido.estBaixado.size(), 2u);
}

// A new order only saved (F10, and F11 when it does not bill) is written under a provisional key and
// takes its number from the NPDV row in its last statements, after every row of the order: the row
// is held from there to the commit only. No row keeps the provisional key, and the numbers follow
// each other. A failure after the number was taken rolls everything back and leaves no gap.
TEST_F(GravacaoPdvTest, GravacaoNumeradaNoFim)
{
    exec("CREATE EXCEPTION E_TESTE_NPDV 'numero recusado pelo teste'");
    exec("CREATE TRIGGER TESTE_FALHA_NPDV FOR NPDV AFTER UPDATE AS BEGIN IF (RDB$GET_CONTEXT('USER_SESSION', "
         "'FALHA_NPDV') = '1') THEN EXCEPTION E_TESTE_NPDV; END");
    const auto do_pedido = [&](const char *sql, const QString &numero) {
        return teste::linhasTexto(*cx, QString::fromUtf8(sql).arg(numero));
    };
    const auto chavesProvisorias = [&] {
        return linhas("SELECT (SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO STARTING WITH 'P') + (SELECT "
                      "COUNT(*) FROM PEDIDOI WHERE CODPEDIDO STARTING WITH 'P') + (SELECT COUNT(*) FROM "
                      "MVGERAL WHERE DOCUMENTO STARTING WITH 'P') + (SELECT COUNT(*) FROM COMPPEDIDOC WHERE "
                      "CODPEDIDO STARTING WITH 'P') FROM RDB$DATABASE");
    };
    struct Caso
    {
        const char *nome;
        BotaoGravacao botao;
        const char *faturarNoF11;
        const char *numero;
    };
    const Caso casos[] = {
        {"F10", BotaoGravacao::SoGrava, "S", "00000001"},
        {"F11 sem faturar", BotaoGravacao::Gravar, "N", "00000002"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        parametro("PARAFAT", "FATURARPDVNOF11", c.faturarNoF11);
        const QStringList antes = gravado();
        // Refused at the number: nothing stays, the number is not used up.
        exec("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FALHA_NPDV', '1') FROM RDB$DATABASE");
        PedidoAGravar recusada = pedido("000", "00000007", c.botao);
        recusada.gravacao.gravaComplemento = true;
        const ResultadoGravacao falha = grava(recusada);
        EXPECT_FALSE(falha.aceita());
        EXPECT_TRUE(falha.texto.contains(S("numero recusado pelo teste"))) << falha.texto.toStdString();
        exec("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FALHA_NPDV', NULL) FROM RDB$DATABASE");
        EXPECT_EQ(gravado(), antes);
        EXPECT_EQ(chavesProvisorias(), QStringList{S("0")});

        std::vector<db::PassoGravado> passos;
        db::gravaPassos(*cx, &passos);
        PedidoAGravar g = pedido("000", "00000007", c.botao);
        g.gravacao.gravaComplemento = true;
        g.pedido.cabecalho.codProfissional = S("4");
        const ResultadoGravacao r = grava(g);
        db::gravaPassos(*cx, nullptr);
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        EXPECT_EQ(r.numero, S(c.numero));
        EXPECT_EQ(linhas("SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = '01'"),
                  QStringList{QString::number(r.numero.toInt())});
        EXPECT_EQ(chavesProvisorias(), QStringList{S("0")});
        EXPECT_EQ(
            do_pedido("SELECT FATURADO, CONTROLE, TURNO, (SELECT COUNT(*) FROM PEDIDOI I WHERE "
                      "I.CODPEDIDO = P.CODPEDIDO), (SELECT COUNT(*) FROM COMPPEDIDOC C WHERE C.CODPEDIDO "
                      "= P.CODPEDIDO), (SELECT COUNT(*) FROM MVGERAL M WHERE M.DOCUMENTO = "
                      "P.CODPEDIDO) FROM PEDIDOC P WHERE P.CODPEDIDO = '%1'",
                      r.numero),
            QStringList{S("N|000123|02|2|1|2")});
        // The NPDV row is first written after the order's rows, in the statement that renumbers them.
        std::ptrdiff_t itens = -1, npdv = -1;
        for (std::size_t k = 0; k < passos.size(); ++k) {
            const QByteArray &sql = passos[k].sql;
            if (sql.contains("INSERT INTO PEDIDOI"))
                itens = std::ptrdiff_t(k);
            if (npdv < 0 && sql.contains("UPDATE NPDV"))
                npdv = std::ptrdiff_t(k);
        }
        ASSERT_GE(itens, 0);
        ASSERT_GE(npdv, itens);
        EXPECT_TRUE(passos[std::size_t(npdv)].sql.contains("UPDATE PEDIDOI SET CODPEDIDO"));
    }
}

// The walk-in client on a term sale is asked about its receivables: the save stops at the question
// with nothing written, and runs again with the answer; No writes nothing.
TEST_F(GravacaoPdvTest, ClienteBalcaoRespondeNaoNaoGravaNada)
{
    for (const bool resposta : {false, true}) {
        SCOPED_TRACE(resposta);
        PedidoAGravar g = pedido("030", "");
        const ResultadoGravacao q = grava(g);
        EXPECT_TRUE(q.perguntaSimNao);
        EXPECT_EQ(q.texto, S("Você confirma o faturamento e a geração do contas a receber \rpara o cliente "
                             "'00000000'?"));
        EXPECT_EQ(gravado(), nadaGravado());
        g.respostas.responde(q.texto, resposta);
        const ResultadoGravacao r = grava(g);
        EXPECT_FALSE(r.perguntaSimNao);
        if (resposta) {
            EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
            EXPECT_EQ(linhas("SELECT COUNT(*) FROM DOCUREC"), QStringList{S("1")});
            continue;
        }
        EXPECT_EQ(r.texto, S("Não conformidade durante a inclusão do pedido:\rErro ao tentar realizar o "
                             "faturamento automático:\rVocê optou por não gerar Contas a Receber.\rO pedido "
                             "'00000001' não foi faturado."));
        EXPECT_EQ(gravado(), nadaGravado());
    }
}

// The payment term of F11 may not be empty: it would bill the total on credit with nothing to
// collect it. F10 saves without one.
TEST_F(GravacaoPdvTest, F11SemPrazoRecusadoF10Grava)
{
    PedidoAGravar g = pedido("");
    const ResultadoGravacao r = grava(g);
    EXPECT_EQ(r.texto, S("O pedido não tem condição de pagamento.\rInforme a condição de pagamento para o "
                         "faturamento rápido."));
    EXPECT_EQ(r.campo, S("CodPrazo"));
    EXPECT_EQ(gravado(), nadaGravado());

    PedidoAGravar f10 = pedido("", "00000007", BotaoGravacao::SoGrava);
    EXPECT_TRUE(grava(f10).aceita());
}

// Everything the quick billing writes is one transaction with the order: a refusal of its last
// step (the cash entry outside the cash period) leaves no row in any table.
TEST_F(GravacaoPdvTest, FalhaNoCaixaDesfazPedidoEncerramentoETitulos)
{
    parametro("PARACAD", "LIQUIDARDOCAVISTAREC", "S");
    exec("DELETE FROM PERICXA");
    PedidoAGravar g = pedido("000");
    const ResultadoGravacao r = grava(g);
    EXPECT_TRUE(
        r.texto.startsWith(S("Não conformidade durante a inclusão do pedido:\rErro ao tentar realizar o "
                             "faturamento automático:\rEsta operação gera caixa")))
        << r.texto.toStdString();
    EXPECT_EQ(gravado(), nadaGravado());
    EXPECT_EQ(linhas("SELECT ESTOQUE FROM COMPPROD ORDER BY CODPROD"),
              (QStringList{S("0.0000"), S("0.0000")}));
}

// The minimum instalment is shown as it is, without the save's prefix.
TEST_F(GravacaoPdvTest, ParcelaMinimaMensagemPronta)
{
    exec("INSERT INTO PARAMPDV (CODEMPRESA, VALORMINIMOPARCELA) VALUES ('01', 25)");
    PedidoAGravar g = pedido("003");
    const ResultadoGravacao r = grava(g);
    EXPECT_EQ(r.texto,
              S("O sistema está configurado para não aceitar parcelas com valor inferior a 25,00.\r"
                "Parcela encontrada com valor inferior:\r- Vencimento : 09/04/2026;\r- Valor : 20,00;"));
    EXPECT_EQ(gravado(), nadaGravado());
    exec("UPDATE PARAMPDV SET VALORMINIMOPARCELA = 20");
    PedidoAGravar outro = pedido("003");
    EXPECT_TRUE(grava(outro).aceita());
}

// A paid total 0.10 from the order's passes, 0.11 does not.
TEST(ConfereTotaisGravados, DiferencaDeDezCentavosPassa)
{
    struct Caso
    {
        const char *pago, *esperado;
        bool repetidos;
        const char *mensagem;
    } casos[] = {
        {"100.00", "100.10", false, ""},
        {"100.10", "100.00", false, ""},
        {"100.00", "100.11", false, "Total do pedido (100,11) não confere com o total pago (100,00)!"},
        {"100.11", "100.00", true,
         "Total do pedido (100,00) não confere com o total pago (100,11)!\rVerifique se existe produtos "
         "repetidos "
         "com preços diferentes."},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FConfereTotaisGravados({D(c.pago), D(c.esperado)}, c.repetidos),
                  QString::fromUtf8(c.mensagem))
            << c.pago << " " << c.esperado;
}

// With ChecaTotaisFinalPDV the closing record is read back before the commit: a screen total 0.11
// away from what the stored lines add up to rolls the whole save back; 0.10 passes.
TEST_F(GravacaoPdvTest, ChecagemDaGravacaoDesfazQuandoTotalNaoConfere)
{
    parametro("PARACAD", "CHECATOTAISFINALPDV", "S");
    PedidoAGravar g = pedido("000");
    g.pedido.totalGeral = D("60.11");
    ResultadoGravacao r = grava(g);
    EXPECT_EQ(r.texto,
              S("Não conformidade durante a inclusão do pedido:\rTotal do pedido (60,00) não confere com o "
                "total pago (60,11)!"));
    EXPECT_EQ(gravado(), nadaGravado());
    PedidoAGravar outro = pedido("000");
    outro.pedido.totalGeral = D("60.10");
    r = grava(outro);
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
}

// The save checks before anything is written.
TEST_F(GravacaoPdvTest, ChecagensDeCreditoEstoqueEItens)
{
    seguranca::PDefineSenhaLiberacao(*cx, S("LIBERA"));
    exec("UPDATE CLIENTE SET LIMITECREDITO = 50 WHERE CODCLIENTE = '00000007'");
    const QString limite =
        S("O valor deste documento ultrapassou o limite de crédito do cliente \"00000007 - "
          "ANA\".\rSeu limite total é de R$ 50,00.\rSeu limite disponível é de R$ 50,00.\r");
    struct Caso
    {
        const char *nome;
        const char *checaLimite, *prazo, *senha;
        BotaoGravacao botao;
        const char *oper;
        int limiteCliente;
        QString texto;
        AcaoGravacao acao;
    } casos[] = {
        {"à vista não checa crédito",
         "S",
         "000",
         "",
         BotaoGravacao::Gravar,
         "001",
         50,
         {},
         AcaoGravacao::Nenhuma},
        {"limite estourado", "S", "030", "", BotaoGravacao::Gravar, "001", 50,
         limite + S("Informe a senha de liberação ou utilize a forma de pagamento à vista."),
         AcaoGravacao::MostraLiberacao},
        {"senha de liberação",
         "S",
         "030",
         "LIBERA",
         BotaoGravacao::Gravar,
         "001",
         50,
         {},
         AcaoGravacao::Nenhuma},
        {"senha errada", "S", "030", "OUTRA", BotaoGravacao::Gravar, "001", 50,
         limite + S("Informe a senha de liberação ou utilize a forma de pagamento à vista."),
         AcaoGravacao::MostraLiberacao},
        {"limite que recusa", "P", "030", "LIBERA", BotaoGravacao::Gravar, "001", 50,
         limite + S("O sistema não irá gerar este documento."), AcaoGravacao::CancelaPedido},
        {"limite zero não bloqueia",
         "S",
         "030",
         "",
         BotaoGravacao::Gravar,
         "001",
         0,
         {},
         AcaoGravacao::Nenhuma},
        {"sem checagem de limite",
         "N",
         "030",
         "",
         BotaoGravacao::Gravar,
         "001",
         50,
         {},
         AcaoGravacao::Nenhuma},
        {"F10 com operação sem estoque", "N", "000", "", BotaoGravacao::SoGrava, "002", 50,
         S("O Tipo de Operação utilizado no PDV não atualiza estoque,\rportanto não será possível baixar "
           "estoque ao "
           "gravar o PDV.\rVerifique o parâmetro \"Baixa estoque ao gravar PDV\"."),
         AcaoGravacao::Nenhuma},
        {"F11 faturando com operação sem estoque",
         "N",
         "000",
         "",
         BotaoGravacao::Gravar,
         "002",
         50,
         {},
         AcaoGravacao::Nenhuma},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        parametro("PARAFAT", "CHECALIMITECLIENTE", c.checaLimite);
        exec(S("UPDATE CLIENTE SET LIMITECREDITO = :L WHERE CODCLIENTE = '00000007'"),
             {{S("L"), std::int64_t(c.limiteCliente)}});
        PedidoAGravar g = pedido(c.prazo, "00000007", c.botao);
        g.pedido.cabecalho.codOper = QString::fromLatin1(c.oper);
        g.senhaLiberacao = QString::fromLatin1(c.senha);
        const ResultadoGravacao r =
            FChecaGravacaoPdv(*cx, sessao, FCarregaParametrosGravacao(*cx, sessao), g);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.acao, c.acao);
        EXPECT_EQ(r.limiteExcedido, c.acao == AcaoGravacao::MostraLiberacao);
    }

    // No items; a quantity that is not a multiple of the product's.
    parametro("PARAFAT", "CHECALIMITECLIENTE", "N");
    PedidoAGravar vazio = pedido();
    vazio.pedido.itens.clear();
    EXPECT_EQ(grava(vazio).texto, S("Não há produtos digitados. Impossível a gravação."));
    parametro("PARAPDV", "VALIDARMULTIPLOS", "S");
    PedidoAGravar multiplo = pedido();
    multiplo.pedido.itens.push_back(itemPedido("000011", "3"));
    const ResultadoGravacao m = grava(multiplo);
    EXPECT_EQ(m.texto, S("Quantidade não é múltiplo do produto 000011."));
    EXPECT_EQ(m.linha, 2);
    EXPECT_EQ(gravado(), nadaGravado());
}

// F11 bills, so it refuses an order whose product lacks its prescription record; F10 only saves. A
// base without the setting's column does not control them.
TEST_F(GravacaoPdvTest, F11ExigeReceituario)
{
    exec("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000011', 'S')");
    parametro("PARAFAT", "CONTROLERECEITUARIO", "S");
    const auto checa = [&](BotaoGravacao botao, std::vector<ReceituarioItem> receituarios = {}) {
        PedidoAGravar g = pedido("000", "00000007", botao);
        g.pedido.receituarios = std::move(receituarios);
        return FChecaGravacaoPdv(*cx, sessao, FCarregaParametrosGravacao(*cx, sessao), g);
    };
    const ResultadoGravacao r = checa(BotaoGravacao::Gravar);
    EXPECT_EQ(r.texto,
              S("Existem produtos que requerem receituário e o mesmo não foi informado.\rO pedido não "
                "poderá ser faturado."));
    EXPECT_EQ(r.acao, AcaoGravacao::FocaGrade);
    EXPECT_FALSE(checa(BotaoGravacao::Gravar, {{S("000011"), S("0000"), S("R-1")}}).recusada());
    EXPECT_FALSE(checa(BotaoGravacao::SoGrava).recusada());
    PedidoAGravar g = pedido();
    EXPECT_TRUE(grava(g).recusada());
    EXPECT_EQ(gravado(), nadaGravado());

    exec("ALTER TABLE PARAFAT DROP CONTROLERECEITUARIO");
    EXPECT_FALSE(checa(BotaoGravacao::Gravar).recusada());
}

// A transaction left open on the connection by other code is reported and left to its owner: the
// save neither writes inside it nor commits it.
TEST_F(GravacaoPdvTest, TransacaoAbertaNaoEConfirmadaPelaGravacao)
{
    cx->iniciarTransacao();
    exec("UPDATE CLIENTE SET NOME = 'OUTRA' WHERE CODCLIENTE = '00000007'");
    PedidoAGravar g = pedido("000");
    const ResultadoGravacao r = grava(g);
    EXPECT_EQ(r.texto, S("Atenção: Foi detectada uma falha no controle de transação no início da gravação."));
    ASSERT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_EQ(linhas("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = '00000007'"), QStringList{S("ANA")});
    EXPECT_EQ(gravado(), nadaGravado());
}

// The overdue client on a term sale, by ClienteAtrasoPdv; a cash sale is never checked.
TEST_F(GravacaoPdvTest, ClienteEmAtraso)
{
    exec("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO, DT_VENCIMENTO, "
         "VALORDOCTO, "
         "SITUACAO) VALUES ('01', '00000007', 'PD', 'X1', '2026-01-01', '2026-02-01', 10, '1')");
    struct Caso
    {
        const char *atraso, *prazo;
        QString texto, aviso;
    } casos[] = {
        {"1", "030", {}, S("Atenção: cliente possui documentos e/ou cheques em atraso.")},
        {"2",
         "030",
         S("Este cliente não poderá comprar a prazo, pois possui documentos e/ou cheques em atraso."),
         {}},
        {"3",
         "030",
         S("O Cliente '00000007' está em débito. Informe a Senha de Liberação do gerente\rou utilize a forma "
           "de "
           "pagamento À Vista."),
         {}},
        {"2", "000", {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.atraso << " " << c.prazo);
        parametro("PARAFAT", "CLIENTEATRASOPDV", c.atraso);
        PedidoAGravar g = pedido(c.prazo);
        const ResultadoGravacao r =
            FChecaGravacaoPdv(*cx, sessao, FCarregaParametrosGravacao(*cx, sessao), g);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.avisos.empty() ? QString() : r.avisos.front().texto, c.aviso);
    }
    // AvisaLimCredF10: the client's credit data come before the save, which goes on.
    parametro("PARAFAT", "CLIENTEATRASOPDV", "0");
    parametro("PARAPDV", "AVISALIMCREDF10", "S");
    PedidoAGravar g = pedido("030");
    const ResultadoGravacao r = FChecaGravacaoPdv(*cx, sessao, FCarregaParametrosGravacao(*cx, sessao), g);
    EXPECT_TRUE(r.aceita());
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_TRUE(r.avisos.front().texto.contains(S("Total em Atraso....:  10,00")))
        << r.avisos.front().texto.toStdString();
}

// PGravaDadosPosto names only its two tables; PIntegraReceber queues the receivables of the
// document.
TEST_F(GravacaoPdvTest, IntegracaoDosTitulosEDadosDoPosto)
{
    sessao.UsarIntegracao = true;
    parametro("PARAINT", "IMPRECEBER", "S");
    PedidoAGravar g = pedido("030");
    const ResultadoGravacao r = grava(g);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    const QStringList filas =
        linhas("SELECT TABELA, ACAO FROM MVINTEG WHERE TABELA IN ('DOCUREC', 'MOVIREC') "
               "ORDER BY TABELA");
    EXPECT_EQ(filas, (QStringList{S("DOCUREC|I"), S("MOVIREC|I")}));

    db::TransacaoDona t(*cx, S("teste"));
    EXPECT_THROW(PGravaDadosPosto(t.escopo(), S("CLIENTE"), S("01"), r.numero, S("55"), {}), db::ErroUso);
}

} // namespace

// The change panel's Ok saves the order with the integration rows of its closing, in the same
// transaction; a save without the panel writes none.
TEST_F(GravacaoPdvTest, PainelDeTrocoGravaAsLinhasDeIntegracao)
{
    parametro("PARAINT", "IMPPDVNAOFISCAL", "S");
    sessao.UsarIntegracao = true;
    for (const PassoAntesDeGravar passo : {PassoAntesDeGravar::Grava, PassoAntesDeGravar::GravaPeloTroco}) {
        SCOPED_TRACE(int(passo));
        exec("DELETE FROM MVINTEG");
        PedidoAGravar g = pedido("000", "00000007", BotaoGravacao::SoGrava);
        g.antesDeGravar = [passo](PedidoBalcao &) { return passo; };
        const ResultadoGravacao r = grava(g);
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        // The items' rows come from the order's writer either way.
        EXPECT_EQ(linhas("SELECT CHAVE, ACAO FROM MVINTEG WHERE TABELA = 'PEDIDOC'"),
                  passo == PassoAntesDeGravar::GravaPeloTroco
                      ? QStringList{S("01;55;") + r.numero + S(";00000007|I")}
                      : QStringList{});
    }
}

// The exchange the order carries is written with the sale by F10 and F11 (F12 leaves it to the
// closing): the exchange order billed with the sale and its entries, the integration rows of both
// orders, and the sale loaded again carries it.
TEST_F(GravacaoPdvTest, TrocaGravadaComAVenda)
{
    exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('009', 'TROCA', '1', "
         "'S', 'S')");
    parametro("PARAFAT", "TPOPTROCA", "009");
    parametro("PARAINT", "IMPPDVNAOFISCAL", "S");
    sessao.UsarIntegracao = true;
    struct Caso
    {
        BotaoGravacao botao;
        const char *faturado, *entradas;
    };
    for (const Caso &c : {Caso{BotaoGravacao::Gravar, "S", "000011|1.0000"},
                          Caso{BotaoGravacao::SoGrava, "N", ""}, Caso{BotaoGravacao::Faturar, "", ""}}) {
        SCOPED_TRACE(int(c.botao));
        for (const char *t : {"MVINTEG", "MVGERAL", "PEDIDOI", "PEDIDOC"})
            exec((std::string("DELETE FROM ") + t).c_str());
        PedidoAGravar g = pedido("000", "00000007", c.botao);
        g.pedido.dadosTroca.vendaComTroca = true;
        g.pedido.dadosTroca.matriz.cabecalho = {S("00000042"), S("00000007"), S("0001"), S("01/03/2026"),
                                                D("10")};
        ASSERT_TRUE(
            g.pedido.dadosTroca.matriz.FIncluiItem({S("000011"), S("0000"), D("1"), D("10"), {}}).aceita());
        const ResultadoGravacao r = grava(g);
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        const QStringList troca = linhas(
            "SELECT CODPEDIDO, FATURADO, CODPEDIDOVENDA, CODPEDIDOORIGINAL, TOTALPEDIDO FROM PEDIDOC WHERE "
            "CODOPER = '009'");
        const QStringList entradas = linhas("SELECT CODPROD, QUANTIDADE FROM MVGERAL WHERE TIPOMOV = '09'");
        EXPECT_EQ(entradas.join(u' '), QString::fromLatin1(c.entradas));
        if (c.botao == BotaoGravacao::Faturar) {
            EXPECT_EQ(troca, QStringList{});
            continue;
        }
        ASSERT_EQ(troca.size(), 1);
        const QString numero = troca.value(0).section(u'|', 0, 0);
        EXPECT_EQ(troca.value(0),
                  numero + u'|' + QString::fromLatin1(c.faturado) + u'|' + r.numero + S("|00000042|10.0000"));
        EXPECT_EQ(
            linhas(("SELECT TABELA, CHAVE, ACAO FROM MVINTEG WHERE TABELA IN ('PEDIDOC', 'PEDIDOI') AND "
                    "CHAVE LIKE '01;55;" +
                    numero.toStdString() + "%' ORDER BY TABELA")
                       .c_str())
                .join(u' '),
            S("PEDIDOC|01;55;") + numero + S(";00000007|I PEDIDOI|01;55;") + numero +
                S(";00000007;000011;0000|I"));
        EXPECT_EQ(linhas(("SELECT ACAO FROM MVINTEG WHERE TABELA = 'PEDIDOC' AND CHAVE = '01;55;" +
                          r.numero.toStdString() + ";00000007'")
                             .c_str()),
                  QStringList{S("A")});

        const PedidoBalcao carregado = FCarregaPedidoBalcao(*cx, S("01"), r.numero);
        EXPECT_TRUE(carregado.dadosTroca.vendaComTroca);
        EXPECT_EQ(carregado.dadosTroca.matriz.NumItensTroca(), 1);
        EXPECT_EQ(carregado.dadosTroca.totalTroca, D("10"));
        EXPECT_EQ(carregado.dadosTroca.matriz.cabecalho.codPedidoOriginal, S("00000042"));
    }
}
