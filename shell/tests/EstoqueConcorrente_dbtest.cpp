// Several workstations writing the stock ledger and the accounting balances at once: the results
// must be those of the same writes one after the other.
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/EsperaContada.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// 000001 and 000003 have their COMPPROD rows; 000002 has none until its first write.
void preparaProdutos(db::Conexao &c)
{
    for (const char *p : {"000001", "000002", "000003"})
        c.executar(QStringLiteral(
                       "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES (:P, 'Item', 'UN')"),
                   {{QStringLiteral("P"), QString::fromLatin1(p)}});
    for (const char *p : {"000001", "000003"})
        c.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                  "VALUES (:P, '01', '0000', 0)"),
                   {{QStringLiteral("P"), QString::fromLatin1(p)}});
}

// The movement date every write of these tests carries.
const Sessao &sessao()
{
    static const Sessao s = [] {
        Sessao d;
        d.DataMovAtual = QStringLiteral("10/03/2025");
        return d;
    }();
    return s;
}

const QStringList kProdutos = {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")};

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

struct EsperaCurta : teste::EsperaContada
{
    int maisNovasTentativas = 0; // the most runs one write took beyond its first
};

// A write reported done: the unit of work ran and its commit returned.
bool gravaUm(db::Conexao &c, const MovimentoEstoque &m, EsperaDeadlock &espera)
{
    bool gravou = false;
    int execucoes = 0;
    PExecutaUnidade(
        c,
        [&] {
            ++execucoes;
            FGrava_MvGeral(c, sessao(), m);
            gravou = true;
        },
        &espera);
    if (auto *curta = dynamic_cast<EsperaCurta *>(&espera))
        curta->maisNovasTentativas = std::max(curta->maisNovasTentativas, execucoes - 1);
    return gravou;
}

// `escritor`'s writes: each its own document and unit of work, over the three products, entries
// and exits, every fiftieth one dated 1 to 9 days earlier (all the later rows are reprocessed).
// Counts the writes reported done; stops at the first refusal.
int gravaLote(db::Conexao &c, int escritor, int gravacoes, EsperaDeadlock &espera)
{
    for (int i = 0; i < gravacoes; ++i) {
        const QString prod = kProdutos[(i + escritor) % 3];
        const QString tipo = (i % 3 == 2) ? QStringLiteral("55") : QStringLiteral("01");
        const QString data =
            (i % 50 == 0)
                ? QDate(2025, 3, 10).addDays(-(1 + (i / 50) % 9)).toString(QStringLiteral("dd/MM/yyyy"))
                : QStringLiteral("10/03/2025");
        try {
            if (!gravaUm(c, movimento(prod, tipo, QStringLiteral("E%1-%2").arg(escritor).arg(i), "3", data),
                         espera))
                return i;
        } catch (const ErroNegocio &) {
            return i;
        }
    }
    return gravacoes;
}

// How many of the writes of `escritores` writers fall on product number `produto`.
int linhasDoProduto(int escritores, int gravacoes, int produto)
{
    int n = 0;
    for (int e = 0; e < escritores; ++e)
        for (int i = 0; i < gravacoes; ++i)
            n += (i + e) % 3 == produto;
    return n;
}

// Every write a writer reported is in the ledger: its documents "E<writer>-<n>", each once.
void confereReportados(db::Conexao &c, int escritores, int gravacoes)
{
    for (int e = 0; e < escritores; ++e) {
        const db::Linha l =
            c.consultar(
                 QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT DOCUMENTO) AS D FROM MVGERAL WHERE "
                                "DOCUMENTO STARTING WITH :P"),
                 {{QStringLiteral("P"), QStringLiteral("E%1-").arg(e)}})
                .primeira();
        EXPECT_EQ(l.inteiro(u"N"), gravacoes) << "escritor " << e;
        EXPECT_EQ(l.inteiro(u"D"), gravacoes) << "escritor " << e;
    }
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

// What each child process of the test below does; skipped when run on its own. Every write is
// reported done and no question is asked.
TEST(EstoqueConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto cx = conexaoDoFilho();
    db::Conexao &c = *cx;
    MensageiroGravador msg;
    EsperaCurta espera;
    EXPECT_EQ(gravaLote(c, teste::numeroDoFilho(), teste::gravacoesDoFilho(), espera),
              teste::gravacoesDoFilho())
        << msg.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(espera.perguntas, 0);
    EXPECT_TRUE(msg.textos().isEmpty()) << msg.textos().join(QLatin1Char('|')).toStdString();
    std::cout << "filho " << teste::numeroDoFilho() << ": " << espera.falhas
              << " novas tentativas, no máximo " << espera.maisNovasTentativas << " numa gravação\n";
}

// Eight workstations on three products (one hot row each), with backdated writes that reprocess
// the whole ledger of their product, three rounds: every reported movement is there afterwards and
// the ledger is the one serial writes would leave. 2,000 writes each keep the suite short (a
// backdated write's cost grows with the ledger); the benchmark runs 5,000, and
// CORVANE_TESTE_GRAVACOES_RAZAO sets another count.
TEST(EstoqueConcorrente, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    constexpr int kProcessos = 8;
    const int gravacoes = qEnvironmentVariableIntValue("CORVANE_TESTE_GRAVACOES_RAZAO") > 0
                              ? qEnvironmentVariableIntValue("CORVANE_TESTE_GRAVACOES_RAZAO")
                              : 2000;
    for (int rodada = 0; rodada < 3; ++rodada) {
        SCOPED_TRACE("rodada " + std::to_string(rodada));
        BancoTeste banco;
        auto cx = banco.conectar();
        preparaProdutos(*cx);
        rodaFilhos(QStringLiteral("EstoqueConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos,
                   gravacoes);
        confereReportados(*cx, kProcessos, gravacoes);
        for (int p = 0; p < 3; ++p)
            confereRazao(*cx, kProdutos[p], linhasDoProduto(kProcessos, gravacoes, p));
    }
}

TEST(EstoqueConcorrente, DuasConexoes)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    MensageiroGravador msg;
    constexpr int kGravacoes = 150;
    auto a = banco.conectar();
    auto b = banco.conectar();
    EsperaCurta espA, espB;
    int feitasA = 0;
    int feitasB = 0;
    std::thread ta([&] { feitasA = gravaLote(*a, 0, kGravacoes, espA); });
    std::thread tb([&] { feitasB = gravaLote(*b, 1, kGravacoes, espB); });
    ta.join();
    tb.join();
    EXPECT_EQ(feitasA, kGravacoes) << msg.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(feitasB, kGravacoes) << msg.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(espA.perguntas + espB.perguntas, 0);
    confereReportados(*cx, 2, kGravacoes);
    for (int p = 0; p < 3; ++p)
        confereRazao(*cx, kProdutos[p], linhasDoProduto(2, kGravacoes, p));
}

// Two sales take the same two products in opposite order, each as one unit of work, both holding
// their first product before asking for the second: the engine breaks the crossing at once, the
// losing sale runs again once the other has committed, and nobody waits out the lock timeout or is
// asked. Locked first in one order (as the document writers do), they never cross at all.
TEST(EstoqueConcorrente, CruzamentoEmDoisProdutos)
{
    for (const bool emOrdem : {false, true}) {
        SCOPED_TRACE(emOrdem ? "travadas em ordem" : "na ordem dos itens");
        BancoTeste banco;
        auto cx = banco.conectar();
        preparaProdutos(*cx);
        MensageiroGravador msg;
        auto a = banco.conectarComoPrograma();
        auto b = banco.conectarComoPrograma();
        std::atomic<int> primeiros{0};
        const auto venda = [&](db::Conexao &c, const QString &doc, const QString &p1, const QString &p2) {
            return [&c, &primeiros, doc, p1, p2, emOrdem, esperou = false]() mutable {
                const MovimentoEstoque m1 = movimento(p1, QStringLiteral("55"), doc, "1");
                const MovimentoEstoque m2 = movimento(p2, QStringLiteral("55"), doc, "2");
                if (emOrdem)
                    PTravaGradesEmOrdem(c, {m1, m2});
                FGrava_MvGeral(c, sessao(), m1);
                if (!esperou && !emOrdem) {
                    esperou = true;
                    ++primeiros;
                    const auto limite = Relogio::now() + std::chrono::seconds(5);
                    while (primeiros < 2 && Relogio::now() < limite)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                FGrava_MvGeral(c, sessao(), m2);
            };
        };
        EsperaCurta espA, espB;
        const Relogio::time_point inicio = Relogio::now();
        std::thread ta([&] {
            PExecutaUnidade(
                *a, venda(*a, QStringLiteral("A"), QStringLiteral("000001"), QStringLiteral("000003")),
                &espA);
        });
        std::thread tb([&] {
            PExecutaUnidade(
                *b, venda(*b, QStringLiteral("B"), QStringLiteral("000003"), QStringLiteral("000001")),
                &espB);
        });
        ta.join();
        tb.join();
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
        EXPECT_LT(ms, 2500) << "uma venda esperou o tempo de bloqueio";
        EXPECT_EQ(espA.perguntas + espB.perguntas, 0);
        // A deadlock costs the loser one run; the winner's commit may cost it one more conflict.
        EXPECT_LE(espA.falhas + espB.falhas, emOrdem ? 1 : 3);
        EXPECT_GE(espA.falhas + espB.falhas, emOrdem ? 0 : 1);
        EXPECT_TRUE(msg.textos().isEmpty()) << msg.textos().join(QLatin1Char('|')).toStdString();
        std::cout << (emOrdem ? "em ordem: " : "cruzadas: ") << ms << " ms, " << espA.falhas + espB.falhas
                  << " novas tentativas\n";
        confereRazao(*cx, QStringLiteral("000001"), 2);
        confereRazao(*cx, QStringLiteral("000003"), 2);
    }
}

// A row held for 300 ms is waited for, its commit costs one run more, and no question.
TEST(EstoqueConcorrente, ConflitoCurtoTerminaSemPergunta)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    MensageiroGravador msg;
    auto outra = banco.conectar();
    outra->iniciarTransacao();
    ASSERT_NO_THROW(
        FGrava_MvGeral(*outra, sessao(),
                       movimento(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("O"), "4")));
    const Relogio::time_point inicio = Relogio::now();
    EsperaCurta esp;
    bool ok = false;
    std::thread t([&] {
        ok = gravaUm(*cx, movimento(QStringLiteral("000001"), QStringLiteral("55"), QStringLiteral("V"), "1"),
                     esp);
    });
    EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("PGRAVA_MVGERAL")));
    std::this_thread::sleep_until(inicio + std::chrono::milliseconds(300));
    outra->confirmarTransacao();
    t.join();
    const auto duracao =
        std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
    EXPECT_TRUE(ok) << msg.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(esp.perguntas, 0);
    EXPECT_EQ(esp.falhas, 1);
    EXPECT_LT(duracao, 300 + 700) << "tentativas: " << esp.falhas;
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
