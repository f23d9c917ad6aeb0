// Two workstations bringing the same serials in through two entries at once, through the Firebird server.
#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/LotesItem.h"
#include "purchases/entrada/MensagensSeries.h"

#include "purchases/entrada/tests/BancoGravacao.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr int kRodadas = 10;

QString produto(int i)
{
    return QStringLiteral("%1").arg(110 + i, 6, 10, QLatin1Char('0'));
}

// Serial products 000110..000119 and lot product 000200.
void prepara(db::Conexao &c)
{
    teste::preparaBancoGravacao(c);
    c.executar(S("UPDATE PARAFAT SET CONTROLESERIE = 'S', CONTROLELOTE = 'S'"));
    for (int i = 0; i < kRodadas; ++i) {
        c.executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE, CONTROLESERIE) VALUES (:P, "
              "'CELULAR', 'UN', 0, 'S')"),
            {{S("P"), produto(i)}});
        c.executar(
            S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES (:P, '01', "
              "'0000', 0, 0)"),
            {{S("P"), produto(i)}});
    }
    c.executar(S("UPDATE PRODUTO SET CONTROLELOTE = 'S', GRADE = 0 WHERE CODPROD = '000200'"));
    c.executar(
        S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES ('000200', '01', "
          "'0000', 0, 0)"));
}

compras::SerieEntrada serie(int i)
{
    compras::SerieEntrada s;
    s.numSerie = QStringLiteral("S%1").arg(i);
    s.codProd = produto(i);
    return s;
}

} // namespace

// Each child saves its own entry (invoice 800 + its number); round by round both type the same serial of
// the same product, then the same lot code.
TEST(SeriesConcorrentes, FilhoMesmasSeries)
{
    TESTE_SO_COMO_FILHO_DE("MesmasSeriesEmDuasEntradas");
    auto cx = teste::conexaoDoFilho();
    teste::CustoFalso custo;
    compras::LotesEntradaBanco lotes;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    portas.series = &lotes;
    const int filho = teste::numeroDoFilho();
    const QByteArray numero = QByteArray::number(800 + filho);
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, numero.constData());
    e->parametros().controleSerie = true;
    e->parametros().controleLote = true;
    compras::RespostasGravacao r;
    r.alteracaoLiberada = true;
    ASSERT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *e, r, portas).aceita());
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    int gravadas = 0, recusadas = 0;
    for (int i = 0; i < kRodadas; ++i) {
        teste::digitaItem(*e, qPrintable(produto(i)), "1", "5,00");
        e->modoItem = shell::ModoTela::Inclusao;
        e->seriesItem = {serie(i)};
        const shell::Recusa s = compras::BtOkItensClick(*cx, *e, conf, r, portas);
        if (s.aceita()) {
            ++gravadas;
        } else {
            EXPECT_NE(s.texto.indexOf(QString::fromUtf8(compras::kMsgSerieEmEstoque)), -1)
                << s.texto.toStdString();
            ++recusadas;
        }
    }
    // The same lot code in two entries is two lots, each its entry's.
    teste::digitaItem(*e, "200", "3", "2,00");
    e->modoItem = shell::ModoTela::Inclusao;
    e->campo(S("btLote")).habilitado = true;
    e->ListaLotes = {{S("01"),
                      S("01"),
                      QString::fromLatin1(numero),
                      S("000200"),
                      S("L1"),
                      D("3"),
                      QDate(2026, 3, 1),
                      QDate(2027, 3, 1),
                      QString::fromLatin1(numero),
                      S("000012"),
                      {}}};
    const shell::Recusa l = compras::BtOkItensClick(*cx, *e, conf, r, portas);
    EXPECT_TRUE(l.aceita()) << l.texto.toStdString();
    std::cout << "filho " << filho << ": " << gravadas << " séries gravadas, " << recusadas << " recusadas\n";
}

// Two workstations bring serials S0..S9 in at once, each in its own entry: every serial is in stock once (one
// current row of movement "01"), the other entry refused it with the entry's text, never the engine's; both
// entries keep their own lot L1.
TEST(SeriesConcorrentes, MesmasSeriesEmDuasEntradas)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    prepara(*cx);
    teste::rodaFilhos(S("SeriesConcorrentes.FilhoMesmasSeries"), banco.parametros().banco, 2, 1);
    for (const auto &l :
         cx->consultar(S("SELECT NUMSERIE, COUNT(*) AS N, SUM(CASE WHEN MOVATUAL = 'S' THEN 1 ELSE 0 "
                         "END) AS ATUAIS FROM CONTSER GROUP BY NUMSERIE")))
        EXPECT_EQ(l.inteiro(u"N"), 1) << l.texto(u"NUMSERIE").toStdString();
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM CONTSER")).primeira().inteiro(u"N"), kRodadas);
    // An item refused left nothing behind: one item row per serial saved.
    EXPECT_EQ(
        cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI WHERE CODPROD BETWEEN '000110' AND '000119'"))
            .primeira()
            .inteiro(u"N"),
        kRodadas);
    EXPECT_EQ(
        cx->consultar(S("SELECT COUNT(*) AS N FROM LOTES WHERE CODLOTE = 'L1'")).primeira().inteiro(u"N"), 2);
}
