// Several workstations writing the stock ledger and the accounting balances at once: the results
// must be those of the same writes one after the other.
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

using namespace shell;
using teste::BancoTeste;
using Relogio = std::chrono::steady_clock;

namespace {

using teste::conexaoDoFilho;
using teste::rodaFilhos;

// 000001 has its COMPPROD row; 000002 has none until its first write.
void preparaProdutos(db::Conexao &c)
{
    for (const char *p : {"000001", "000002"})
        c.executar(QStringLiteral(
                       "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES (:P, 'Item', 'UN')"),
                   {{QStringLiteral("P"), QString::fromLatin1(p)}});
    c.executarDireto(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                    "VALUES ('000001', '01', '0000', 0)"));
}

MovimentoEstoque movimento(const QString &prod, const QString &tipo, const QString &doc, const char *quant,
                           const QString &data = QStringLiteral("10/03/2025"))
{
    MovimentoEstoque m;
    m.codEmpresa = QStringLiteral("01");
    m.codProd = prod;
    m.codGrade = QStringLiteral("0000");
    m.dtMovimento = data;
    m.tipoAgente = QStringLiteral("F");
    m.codigoAgente = QStringLiteral("00000001");
    m.tipoMov = tipo;
    m.documento = doc;
    m.quantidade = D(quant);
    m.precoCusto = D("2");
    m.turno = QStringLiteral("1");
    m.operacao = QStringLiteral("I");
    return m;
}

// Short pauses and never giving up: the load tests count results, not the waiting.
struct EsperaCurta : EsperaDeadlock
{
    std::atomic<int> falhas{0};
    void dorme(int) override
    {
        ++falhas;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool continuaTentando(int) override { return true; }
};

// `escritor` of `total` writers: each write its own document and transaction, on both products,
// entries and exits, every fiftieth one dated earlier (the later rows are reprocessed).
bool gravaLote(db::Conexao &c, int escritor, int gravacoes, EsperaDeadlock &espera)
{
    for (int i = 0; i < gravacoes; ++i) {
        const QString prod = (i % 2) ? QStringLiteral("000002") : QStringLiteral("000001");
        const QString tipo = (i % 3 == 2) ? QStringLiteral("55") : QStringLiteral("01");
        const QString data = (i % 50 == 0) ? QStringLiteral("01/03/2025") : QStringLiteral("10/03/2025");
        c.iniciarTransacao();
        if (!FGrava_MvGeral(c,
                            movimento(prod, tipo, QStringLiteral("E%1-%2").arg(escritor).arg(i), "3", data),
                            &espera)) {
            c.desfazerTransacao();
            return false;
        }
        c.confirmarTransacao();
    }
    return true;
}

// The ledger of a product as serial writes leave it: every row there, the stock of COMPPROD the sum
// of the rows, each (date, sequence) once, and each row's ESTOQANT the stock after the one before.
void confereRazao(db::Conexao &c, const QString &prod, int linhasEsperadas)
{
    SCOPED_TRACE(prod.toStdString());
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT DT_MOVIMENTO, SEQUENCIA, TIPOMOV, QUANTIDADE, ESTOQANT FROM MVGERAL "
                       "WHERE CODEMPRESA = '01' AND CODPROD = :P AND CODGRADE = '0000' "
                       "ORDER BY DT_MOVIMENTO, SEQUENCIA"),
        {{QStringLiteral("P"), prod}});
    EXPECT_EQ(r.quantidade(), linhasEsperadas);
    Decimal estoque;
    int quebras = 0;
    int repetidas = 0;
    QDate dataAnterior;
    std::int64_t seqAnterior = -1;
    for (const db::Linha &l : r) {
        if (l.decimal(u"ESTOQANT") != estoque)
            ++quebras;
        if (l.data(u"DT_MOVIMENTO") == dataAnterior && l.inteiro(u"SEQUENCIA") == seqAnterior)
            ++repetidas;
        dataAnterior = l.data(u"DT_MOVIMENTO");
        seqAnterior = l.inteiro(u"SEQUENCIA");
        const Decimal q = l.decimal(u"QUANTIDADE");
        estoque = l.texto(u"TIPOMOV").toInt() > 50 ? estoque - q : estoque + q;
    }
    EXPECT_EQ(quebras, 0) << "ESTOQANT fora da sequência";
    EXPECT_EQ(repetidas, 0) << "SEQUENCIA repetida";
    const db::Resultado cp = c.consultar(
        QStringLiteral(
            "SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = '01' AND CODGRADE = '0000'"),
        {{QStringLiteral("P"), prod}});
    ASSERT_FALSE(cp.vazio());
    EXPECT_EQ(cp.primeira().decimal(u"ESTOQUE"), estoque);
}

// One debit entry on account 1.1.01.001 (reduced 10); its trigger moves the monthly balances.
void lancaCtb(db::Conexao &c, int numero, const QDate &data, const Decimal &valor)
{
    c.executar(QStringLiteral("INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, DT_LANC, CONTAREDU, "
                              "CONTAANAL, NATUREZA, VALORLANC) VALUES ('01', :N, 1, :D, 10, '1.1.01.001', "
                              "'D', :V)"),
               {{QStringLiteral("N"), std::int64_t(numero)},
                {QStringLiteral("D"), data},
                {QStringLiteral("V"), valor}});
}

void criaContaCtb(db::Conexao &c)
{
    c.executarDireto(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, NATSALDO, ANALSINT) VALUES "
                                    "(10, '1.1.01.001', 'D', 'A')"));
}

} // namespace

// What each child process of the test below does; skipped when run on its own.
TEST(EstoqueConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto cx = conexaoDoFilho();
    db::Conexao &c = *cx;
    globais().DataMovAtual = QStringLiteral("10/03/2025");
    MensageiroGravador msg;
    EsperaCurta espera;
    EXPECT_TRUE(gravaLote(c, teste::numeroDoFilho(), teste::gravacoesDoFilho(), espera))
        << msg.textos().join(QLatin1Char('|')).toStdString();
}

TEST(EstoqueConcorrente, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    constexpr int kProcessos = 4;
    constexpr int kGravacoes = 500;
    rodaFilhos(QStringLiteral("EstoqueConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
               kGravacoes);
    confereRazao(*cx, QStringLiteral("000001"), kProcessos * kGravacoes / 2);
    confereRazao(*cx, QStringLiteral("000002"), kProcessos * kGravacoes / 2);
}

TEST(EstoqueConcorrente, DuasConexoes)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    globais().DataMovAtual = QStringLiteral("10/03/2025");
    MensageiroGravador msg;
    constexpr int kGravacoes = 200;
    auto a = banco.conectar();
    auto b = banco.conectar();
    EsperaCurta espA, espB;
    bool okA = false;
    bool okB = false;
    std::thread ta([&] { okA = gravaLote(*a, 0, kGravacoes, espA); });
    std::thread tb([&] { okB = gravaLote(*b, 1, kGravacoes, espB); });
    ta.join();
    tb.join();
    EXPECT_TRUE(okA && okB) << msg.textos().join(QLatin1Char('|')).toStdString();
    confereRazao(*cx, QStringLiteral("000001"), kGravacoes);
    confereRazao(*cx, QStringLiteral("000002"), kGravacoes);
}

namespace {

// The pauses are counted instead of slept; the question is answered as told and its moment
// noted on that clock (pauses plus the real time of the tries).
struct EsperaContada : EsperaDeadlock
{
    explicit EsperaContada(bool continua) : resposta(continua) {}
    const bool resposta;
    Relogio::time_point inicio = Relogio::now();
    Relogio::time_point ultimaFalha = inicio;
    std::int64_t pausasMs = 0;
    std::int64_t tentativaMaisLongaMs = 0;
    std::vector<std::int64_t> perguntasMs; // when each question came
    void dorme(int ms) override
    {
        const Relogio::time_point agora = Relogio::now();
        tentativaMaisLongaMs = std::max<std::int64_t>(
            tentativaMaisLongaMs,
            std::chrono::duration_cast<std::chrono::milliseconds>(agora - ultimaFalha).count());
        ultimaFalha = agora;
        pausasMs += ms;
        // A yield, so the other side's tries get their turn as they would during a real pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ultimaFalha = Relogio::now();
    }
    bool continuaTentando(int) override
    {
        perguntasMs.push_back(
            pausasMs +
            std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count());
        return resposta;
    }
};

} // namespace

// Two sales take the same two products in opposite order. Neither waits out the lock timeout on
// a try: the questions come after 32 short tries and pauses, the side answered No gives up and
// rolls back, and the other side then writes.
TEST(EstoqueConcorrente, CruzamentoEmDoisProdutos)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    cx->executarDireto(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                      "VALUES ('000002', '01', '0000', 0)"));
    globais().DataMovAtual = QStringLiteral("10/03/2025");
    MensageiroGravador msg;
    auto a = banco.conectar();
    auto b = banco.conectar();
    a->iniciarTransacao();
    b->iniciarTransacao();
    ASSERT_TRUE(FGrava_MvGeral(
        *a, movimento(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("A"), "5")));
    ASSERT_TRUE(FGrava_MvGeral(
        *b, movimento(QStringLiteral("000002"), QStringLiteral("01"), QStringLiteral("B"), "7")));
    EsperaContada espA(true), espB(false);
    bool okA = false;
    bool okB = true;
    std::thread ta([&] {
        okA = FGrava_MvGeral(
            *a, movimento(QStringLiteral("000002"), QStringLiteral("01"), QStringLiteral("A"), "1"), &espA);
        a->confirmarTransacao();
    });
    std::thread tb([&] {
        okB = FGrava_MvGeral(
            *b, movimento(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("B"), "1"), &espB);
        b->desfazerTransacao();
    });
    ta.join();
    tb.join();
    EXPECT_TRUE(okA);
    EXPECT_FALSE(okB);
    ASSERT_EQ(espB.perguntasMs.size(), 1u);
    // 32 pauses of 100 to 599 ms (350 on average) and 32 short tries.
    EXPECT_GE(espB.perguntasMs[0], 32 * 100);
    EXPECT_LE(espB.perguntasMs[0], 32 * 600 + 32 * 300);
    // Well under the lock timeout (3 s in the tests), even on a loaded machine.
    EXPECT_LT(espB.tentativaMaisLongaMs, 1000) << "uma tentativa esperou o tempo de bloqueio";
    std::cout << "primeira pergunta após " << espB.perguntasMs[0] << " ms (pausas " << espB.pausasMs
              << " ms, tentativa mais longa " << espB.tentativaMaisLongaMs << " ms)\n";
    ASSERT_EQ(msg.textos().size(), 1);
    EXPECT_TRUE(msg.textos()[0].contains(QStringLiteral("deadlock"))) << msg.textos()[0].toStdString();
    confereRazao(*cx, QStringLiteral("000001"), 1);
    confereRazao(*cx, QStringLiteral("000002"), 1);
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT SUM(QUANTIDADE) AS Q FROM MVGERAL WHERE CODPROD = '000002'"))
            .primeira()
            .decimal(u"Q"),
        D("1"));
}

// A row held for 300 ms costs a few short tries and pauses, and no question.
TEST(EstoqueConcorrente, ConflitoCurtoTerminaSemPergunta)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    globais().DataMovAtual = QStringLiteral("10/03/2025");
    MensageiroGravador msg;
    auto outra = banco.conectar();
    outra->iniciarTransacao();
    ASSERT_TRUE(FGrava_MvGeral(
        *outra, movimento(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("O"), "4")));
    const Relogio::time_point inicio = Relogio::now();
    struct EsperaReal : EsperaDeadlock
    {
        std::mutex m;
        std::condition_variable mudou;
        int falhas = 0;
        int perguntas = 0;
        void dorme(int ms) override
        {
            {
                const std::lock_guard trava(m);
                ++falhas;
            }
            mudou.notify_all();
            EsperaDeadlock::dorme(ms);
        }
        bool continuaTentando(int) override
        {
            ++perguntas;
            return true;
        }
    } esp;
    cx->iniciarTransacao();
    bool ok = false;
    std::thread t([&] {
        ok = FGrava_MvGeral(
            *cx, movimento(QStringLiteral("000001"), QStringLiteral("55"), QStringLiteral("V"), "1"), &esp);
    });
    {
        std::unique_lock trava(esp.m);
        EXPECT_TRUE(
            esp.mudou.wait_until(trava, inicio + std::chrono::seconds(5), [&] { return esp.falhas > 0; }));
    }
    std::this_thread::sleep_until(inicio + std::chrono::milliseconds(300));
    outra->confirmarTransacao();
    t.join();
    const auto duracao =
        std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
    EXPECT_TRUE(ok) << msg.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(esp.perguntas, 0);
    EXPECT_GE(esp.falhas, 1);
    EXPECT_LT(duracao, 300 + 600 + 600) << "tentativas: " << esp.falhas;
    cx->confirmarTransacao();
    confereRazao(*cx, QStringLiteral("000001"), 2);
}

// Two workstations post to the same account at once: the second waits for the first and both
// end, with the monthly balances of the two entries. Each case: the month each side posts to and
// how the first one ends.
TEST(SaldosContabeisConcorrentes, DuasEstacoesNaMesmaConta)
{
    struct Caso
    {
        const char *dataA;
        const char *dataB;
        bool confirmaA;
        std::map<QString, const char *> saldos; // month -> balance
    };
    const Caso casos[] = {
        {"10/03/2012", "20/03/2012", true, {{"201203", "130"}}},
        // B's earlier month is created and March moves with it; A's March comes first.
        {"10/03/2012", "05/02/2012", true, {{"201202", "30"}, {"201203", "130"}}},
        // A creates a later month than B's: B's entry must reach it too.
        {"05/02/2012", "10/03/2012", true, {{"201202", "100"}, {"201203", "130"}}},
        {"10/03/2012", "20/03/2012", false, {{"201203", "30"}}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.dataA) + " " + k.dataB + (k.confirmaA ? " confirma" : " desfaz"));
        BancoTeste banco;
        auto cx = banco.conectar();
        criaContaCtb(*cx);
        const auto lanca = [](db::Conexao &c, int numero, const char *data, const char *valor) {
            lancaCtb(c, numero, QDate::fromString(QString::fromLatin1(data), QStringLiteral("dd/MM/yyyy")),
                     D(valor));
        };
        auto a = banco.conectar();
        auto b = banco.conectar();
        a->iniciarTransacao();
        b->iniciarTransacao();
        lanca(*a, 1, k.dataA, "100");
        const std::int64_t anexoB =
            b->consultar(QStringLiteral("SELECT CURRENT_CONNECTION AS A FROM RDB$DATABASE"))
                .primeira()
                .inteiro(u"A");
        std::atomic<bool> terminouB{false};
        std::string erroB;
        std::thread tb([&] {
            try {
                lanca(*b, 2, k.dataB, "30");
                b->confirmarTransacao();
            } catch (const db::ErroBanco &e) {
                erroB = e.mensagem().toStdString();
                b->desfazerTransacao();
            }
            terminouB = true;
        });
        // A ends only once B is waiting for it.
        const Relogio::time_point limite = Relogio::now() + std::chrono::seconds(5);
        bool esperando = false;
        while (!esperando && !terminouB && Relogio::now() < limite)
            esperando = cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MON$STATEMENTS WHERE "
                                                     "MON$ATTACHMENT_ID = :A AND MON$STATE = 1"),
                                      {{QStringLiteral("A"), anexoB}})
                            .primeira()
                            .inteiro(u"N") > 0;
        EXPECT_TRUE(esperando);
        if (k.confirmaA)
            a->confirmarTransacao();
        else
            a->desfazerTransacao();
        tb.join();
        EXPECT_EQ(erroB, std::string());
        for (const auto &[mes, saldo] : k.saldos) {
            const db::Resultado r = cx->consultar(
                QStringLiteral("SELECT SALDO FROM SALDOSCB WHERE CODEMPRESA = '01' AND ANOMES = :M AND "
                               "CONTAANAL = '1.1.01.001'"),
                {{QStringLiteral("M"), mes}});
            EXPECT_EQ(r.vazio() ? D("-1") : r.primeira().decimal(u"SALDO"), D(saldo)) << mes.toStdString();
        }
    }
}

// What each child of the test below does: its entries, each in a transaction of its own, spread
// over three months; a refusal (a holder kept past the lock timeout) is tried again, as a caller
// would.
TEST(SaldosContabeisConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    int recusas = 0;
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i)
        for (int tentativa = 0;; ++tentativa) {
            try {
                c->iniciarTransacao();
                lancaCtb(*c, filho * 100000 + i, QDate(2012, 1 + i % 3, 10), Decimal(1 + i % 7));
                c->confirmarTransacao();
                break;
            } catch (const db::ErroDeadlock &) {
                c->desfazerTransacao();
                ++recusas;
                ASSERT_LT(tentativa, 20) << "lançamento " << i << " recusado sempre";
            }
        }
    std::cout << "recusas: " << recusas << '\n';
}

// Workstations posting to one account at once through the server: each month's balance ends as
// the sum of every entry up to that month, none lost.
TEST(SaldosContabeisConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    BancoTeste banco;
    auto cx = banco.conectar();
    criaContaCtb(*cx);
    rodaFilhos(QStringLiteral("SaldosContabeisConcorrentes.ProcessoFilho"), banco.parametros().banco, 4, 150);
    const db::Resultado lancados =
        cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM LANCCTB WHERE CONTAANAL = '1.1.01.001'"));
    EXPECT_EQ(lancados.primeira().inteiro(u"N"), 4 * 150);
    for (const char *mes : {"201201", "201202", "201203"}) {
        SCOPED_TRACE(mes);
        const QDate fim = QDate::fromString(QString::fromLatin1(mes), QStringLiteral("yyyyMM")).addMonths(1);
        const Decimal esperado =
            cx->consultar(QStringLiteral("SELECT COALESCE(SUM(VALORLANC), 0) AS S FROM LANCCTB WHERE "
                                         "CONTAANAL = '1.1.01.001' AND DT_LANC < :F"),
                          {{QStringLiteral("F"), fim}})
                .primeira()
                .decimal(u"S");
        const db::Resultado r = cx->consultar(
            QStringLiteral("SELECT SALDO FROM SALDOSCB WHERE CODEMPRESA = '01' AND ANOMES = :M AND "
                           "CONTAANAL = '1.1.01.001'"),
            {{QStringLiteral("M"), QString::fromLatin1(mes)}});
        ASSERT_FALSE(r.vazio());
        EXPECT_EQ(r.primeira().decimal(u"SALDO"), esperado);
    }
}
