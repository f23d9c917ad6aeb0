#include "pdv/CaixaPdv.h"

#include "pdv/tests/support/BasePedidosPdv.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pdv;

namespace {

// Branch 01 with its balance started and a cash period around the working date 10/03/2026; the cash
// and change accounts; operation 002 books cash always, 003 asks, 001 never.
class CaixaPdvTest : public teste::BasePedidosPdv
{
protected:
    void SetUp() override
    {
        BasePedidosPdv::SetUp();
        exec("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)");
        exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
        parametro("PARAFAT", "CTACXAVDVISTA", "1001");
        parametro("PARAFAT", "CONTACXTROCO", "1002");
        for (const char *o : {"001|1", "002|2", "003|3"}) {
            const QStringList p = QString::fromLatin1(o).split(u'|');
            exec(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, INTCXA) VALUES (:O, 'VENDA', "
                   "'2', "
                   "'S', :I)"),
                 {{S("O"), p[0]}, {S("I"), p[1]}});
        }
    }

    LancamentoCaixaPdv lancamento(const char *tipo, const char *valor, const char *oper = "002")
    {
        LancamentoCaixaPdv l;
        l.tipo = QString::fromLatin1(tipo);
        l.valor = D(valor);
        l.codPedido = S("00000500");
        l.dataPedido = QDate(2026, 3, 10);
        l.nomeCliente = S("ANA");
        l.codOper = QString::fromLatin1(oper);
        return l;
    }

    // PGeraCxa in a transaction that is committed when it ends well. A first run without answers
    // tells whether it asks (it stops before writing, rolled back); the run again has `resposta`.
    ResultadoCaixaPdv gera(const LancamentoCaixaPdv &l, bool resposta = true, bool *perguntou = nullptr)
    {
        shell::Respostas respostas;
        try {
            db::TransacaoDona t(*cx, S("teste"));
            const ResultadoCaixaPdv r = PGeraCxa(t.escopo(), sessao, l, respostas);
            t.confirmar();
            return r;
        } catch (const shell::ErroPergunta &e) {
            EXPECT_EQ(e.texto(), S("Deseja gerar caixa para o valor pago em dinheiro?"));
            EXPECT_EQ(movimen(), QStringList{});
            if (perguntou)
                *perguntou = true;
            respostas.responde(e.texto(), resposta);
        }
        respostas.recomeca();
        db::TransacaoDona t(*cx, S("teste"));
        const ResultadoCaixaPdv r = PGeraCxa(t.escopo(), sessao, l, respostas);
        t.confirmar();
        return r;
    }
    QStringList movimen()
    {
        return teste::linhasTexto(
            *cx, S("SELECT CODEMPRESA, CONTACX, DC, DT_MOVIMENTO, HISTORICO, NUMORD, VALORMOV, "
                   "NUMDOCORIG, LANCAVULSO, SIMULADO, USUARIO FROM MOVIMEN ORDER BY NUMORD"));
    }
    std::optional<QString> recusa(const LancamentoCaixaPdv &l)
    {
        try {
            gera(l);
        } catch (const shell::ErroNegocio &e) {
            return e.texto();
        }
        return std::nullopt;
    }
};

TEST_F(CaixaPdvTest, DinheiroETrocoNasContasDosParametros)
{
    const ResultadoCaixaPdv r = gera(lancamento("C", "45.00"));
    EXPECT_EQ(r.numOrd.size(), 12);
    EXPECT_TRUE(r.aviso.isEmpty());
    gera(lancamento("D", "5.00"));
    const QString pedaco = S("0000000500 de 10/03/26 ANA"); // the field's 10 digits
    EXPECT_EQ(movimen(),
              QStringList({S("01|1001|C|10/03/2026|") + (S("Ref.PDV: ") + pedaco).leftJustified(50) + S("|") +
                               r.numOrd + S("|45.0000|5500000500|S|N|JOAO"),
                           S("01|1002|D|10/03/2026|") + (S("Ref. Troco PDV: ") + pedaco).leftJustified(50) +
                               S("|") + S("%1").arg(r.numOrd.toLongLong() + 1, 12, 10, QLatin1Char('0')) +
                               S("|5.0000|5500000500|N|N|JOAO")}));
}

TEST_F(CaixaPdvTest, QuandoNadaSeEscreve)
{
    struct Caso
    {
        const char *nome, *tipo, *oper;
        bool semCaixaCheckOut, resposta, pergunta;
        const char *aviso;
    };
    const Caso casos[] = {
        {"financeiro sem caixa no check-out", "C", "002", true, true, false, ""},
        {"IntCxa 3 respondido Não", "C", "003", false, false, true, ""},
        {"troco com IntCxa 3 nem pergunta", "D", "003", false, true, false, ""},
        {"IntCxa 1", "C", "001", false, true, false, ""},
        {"operação ausente", "C", "009", false, true, false, "Tipo de operação não cadastrado."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        parametro("PARAPDV", "FINANCEIROSEMCAIXACHECKOUT", c.semCaixaCheckOut ? "S" : "N");
        // With no account at all: a write would be refused.
        parametro("PARAFAT", "CTACXAVDVISTA", c.semCaixaCheckOut ? "" : "1001");
        bool perguntou = false;
        const ResultadoCaixaPdv r = gera(lancamento(c.tipo, "10", c.oper), c.resposta, &perguntou);
        EXPECT_EQ(perguntou, c.pergunta);
        EXPECT_TRUE(r.numOrd.isEmpty());
        EXPECT_EQ(r.aviso, S(c.aviso));
        EXPECT_TRUE(movimen().isEmpty());
    }
    parametro("PARAPDV", "FINANCEIROSEMCAIXACHECKOUT", "N");
    bool perguntou = false;
    gera(lancamento("C", "10", "003"), true, &perguntou);
    EXPECT_TRUE(perguntou);
    EXPECT_EQ(movimen().size(), 1);
}

TEST_F(CaixaPdvTest, AReceberNomeLongoEIntegracao)
{
    exec("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG) VALUES ('01', "
         "'00000007', "
         "'01', '1', '5500000500')");
    parametro("PARAINT", "IMPPDVNAOFISCAL", "S");
    sessao.UsarIntegracao = true;
    LancamentoCaixaPdv l = lancamento("C", "45");
    l.nomeCliente = QString(60, u'N');
    const ResultadoCaixaPdv r = gera(l);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT HISTORICO, LANCAVULSO FROM MOVIMEN")),
              QStringList({(S("Ref.PDV: 0000000500 de 10/03/26 ") + QString(60, u'N')).left(50) + S("|N")}));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT TABELA, CHAVE, ACAO FROM MVINTEG")),
              QStringList({S("MOVIMEN|") + r.numOrd + S("|I")}));
}

// Every refusal leaves nothing: the caller's transaction rolls back. A branch whose balance was
// never started used to be warned about and the sale went on without its cash entry.
TEST_F(CaixaPdvTest, RecusasDesfazemTudo)
{
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        const char *texto;
    };
    const char *periodo =
        "Esta operação gera caixa, mas a data do pedido está \rfora do período de lançamentos "
        "definido no sistema de caixa!\rCaso necessário mude a data em Caixa -> movimento -> "
        "período de lançamentos.";
    const std::vector<Caso> casos = {
        {"sem conta", [&] { parametro("PARAFAT", "CTACXAVDVISTA", ""); },
         "Você optou por gerar caixa e nenhuma conta caixa foi informada nos parâmetros."},
        {"fora do período",
         [&] {
             exec("UPDATE PERICXA SET DATAINI = '2026-05-01', DATAFIM = '2026-05-31'");
             sessao.DataMovAtual = S("01/06/2026");
         },
         periodo},
        {"sem período", [&] { exec("DELETE FROM PERICXA"); }, periodo},
        {"filial sem saldo iniciado", [&] { exec("DELETE FROM SALDOST"); },
         "Saldo desta empresa não foi inicializado"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM SALDOST");
        exec("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)");
        exec("UPDATE OR INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', "
             "'2026-03-31') MATCHING (CODEMPRESA)");
        parametro("PARAFAT", "CTACXAVDVISTA", "1001");
        sessao.DataMovAtual = S("10/03/2026");
        c.prepara();
        const std::optional<QString> r = recusa(lancamento("C", "10"));
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->startsWith(QString::fromUtf8(c.texto))) << r->toStdString();
        EXPECT_FALSE(cx->emTransacao());
        EXPECT_TRUE(movimen().isEmpty());
    }
}

TEST_F(CaixaPdvTest, PeriodoDoCaixaSoParaQuemGeraCaixa)
{
    const struct
    {
        const char *intCxa;
        QDate data;
        bool dentro;
    } casos[] = {
        {"2", QDate(2026, 3, 1), true},   {"3", QDate(2026, 3, 31), true}, {"2", QDate(2026, 4, 1), false},
        {"3", QDate(2026, 2, 28), false}, {"1", QDate(2026, 6, 1), true},  {"", QDate(2026, 6, 1), true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FDataNoPeriodoCaixa(*cx, S("01"), QString::fromLatin1(c.intCxa), c.data), c.dentro)
            << c.intCxa << " " << c.data.toString(Qt::ISODate).toStdString();
    exec("DELETE FROM PERICXA");
    EXPECT_FALSE(FDataNoPeriodoCaixa(*cx, S("01"), S("2"), QDate(2026, 3, 10)));
}

} // namespace
