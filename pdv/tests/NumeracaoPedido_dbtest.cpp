#include "pdv/NumeracaoPedido.h"

#include "shell/db/Erros.h"
#include "shell/db/Medidas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <vector>

using namespace pdv;

namespace {

class NumeracaoPedidoTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    void pedido(int numero, const char *filial = "01")
    {
        cx->executar(
            QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES (:F, '55', :P)"),
            {{QStringLiteral("F"), QString::fromLatin1(filial)},
             {QStringLiteral("P"), QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))}});
    }
    std::int64_t npdv(const char *filial = "01")
    {
        const db::Resultado r =
            cx->consultar(QStringLiteral("SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = :F"),
                          {{QStringLiteral("F"), QString::fromLatin1(filial)}});
        return r.vazio() ? -1 : r.primeira().inteiro(u"NUMEROPDV");
    }
    // Whether `quantas` numberings of other connections wait on the NPDV row, within 20 s.
    bool esperaNaLinha(int quantas)
    {
        const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < prazo) {
            db::Conexao sonda;
            sonda.conectar(banco.parametros());
            if (sonda
                    .consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MON$STATEMENTS WHERE MON$STATE = 1 "
                                              "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
                                              "MON$SQL_TEXT CONTAINING 'NUMEROPDV = NUMEROPDV'"))
                    .primeira()
                    .inteiro(u"N") >= quantas)
                return true;
        }
        return false;
    }
    std::int64_t numera(const FontesNumeracao &f, const PedidoANumerar &p = {})
    {
        db::Transacao t(*cx);
        const std::int64_t n = PedidoCBeforeInsert(*cx, QStringLiteral("01"), f, p);
        t.confirmar();
        return n;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

FontesNumeracao automatica()
{
    FontesNumeracao f;
    f.numerarAuto = true;
    return f;
}

} // namespace

TEST_F(NumeracaoPedidoTest, LinhaNPDVPulaOsNumerosUsados)
{
    cx->executarDireto(QStringLiteral("INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 41)"));
    pedido(42);
    pedido(43);
    pedido(45, "02"); // another branch's numbers are not skipped
    EXPECT_EQ(numera(automatica()), 44);
    EXPECT_EQ(npdv(), 44);
    EXPECT_EQ(numera(automatica()), 45);
}

TEST_F(NumeracaoPedidoTest, FilialSemLinhaGanhaALinhaComONumeroDado)
{
    pedido(1);
    EXPECT_EQ(numera(automatica()), 2);
    EXPECT_EQ(npdv(), 2);
}

TEST_F(NumeracaoPedidoTest, GeradorPulaOsUsadosEFicaNoNumeroDado)
{
    cx->executarDireto(QStringLiteral("ALTER SEQUENCE G_CODPEDIDO_PDV RESTART WITH 99"));
    pedido(100);
    pedido(101);
    FontesNumeracao f = automatica();
    f.usaGerador = true;
    EXPECT_EQ(numera(f), 102);
    EXPECT_EQ(cx->gerador(QStringLiteral("G_CODPEDIDO_PDV"), 0), 102);
    EXPECT_EQ(numera(f), 103);
    EXPECT_EQ(npdv(), -1); // the counter row is not touched
}

TEST_F(NumeracaoPedidoTest, NumeroDigitadoOuDoOrcamento)
{
    cx->executarDireto(QStringLiteral("INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 41)"));
    pedido(77);
    struct Caso
    {
        const char *nome;
        bool numerarAuto, igualOrcamento, deOrcamento, troca;
        std::int64_t esperado;
    };
    const Caso casos[] = {
        {"digitado, mesmo se usado", false, false, false, false, 77},
        {"digitado com o orçamento", false, true, true, false, 77},
        {"número do orçamento sem orçamento: automática", false, true, false, false, 42},
        {"troca do orçamento", false, false, false, true, 500},
    };
    for (const Caso &c : casos) {
        FontesNumeracao f;
        f.numerarAuto = c.numerarAuto;
        f.numeroIgualOrcamento = c.igualOrcamento;
        PedidoANumerar p;
        p.deOrcamento = c.deOrcamento;
        p.trocaOrcamento = c.troca;
        p.orcVendaTroca = QStringLiteral("00000500");
        p.numeroDigitado = QStringLiteral("0000000077");
        EXPECT_EQ(numera(f, p), c.esperado) << c.nome;
    }
}

TEST_F(NumeracaoPedidoTest, NumeraSoDentroDaTransacaoDoChamador)
{
    EXPECT_THROW(PedidoCBeforeInsert(*cx, QStringLiteral("01"), automatica(), {}), db::ErroUso);
}

TEST_F(NumeracaoPedidoTest, AtivacaoCriaALinhaNumaTransacaoPropria)
{
    pedido(7);
    pedido(12);
    pedido(90, "02");
    PGaranteNPDV(*cx, QStringLiteral("01"));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(npdv(), 12);
    PGaranteNPDV(*cx, QStringLiteral("03"));
    EXPECT_EQ(npdv("03"), 0);
    // An existing row is left as it is.
    cx->executarDireto(QStringLiteral("UPDATE NPDV SET NUMEROPDV = 30 WHERE CODEMPRESA = '01'"));
    PGaranteNPDV(*cx, QStringLiteral("01"));
    EXPECT_EQ(npdv(), 30);
    // Inside someone's transaction it neither joins nor commits it.
    cx->iniciarTransacao();
    EXPECT_THROW(PGaranteNPDV(*cx, QStringLiteral("04")), db::ErroUso);
    EXPECT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_EQ(npdv("04"), -1);
}

// A counter the layer cannot read aborts the numbering with the table named; what the engine
// refuses (here, a missing table) propagates as it is.
TEST_F(NumeracaoPedidoTest, FalhaQueNaoEDoBancoAbortaAInclusao)
{
    cx->executarDireto(QStringLiteral("DROP TABLE NPDV"));
    cx->executarDireto(QStringLiteral(
        "CREATE TABLE NPDV (CODEMPRESA VARCHAR(2) NOT NULL PRIMARY KEY, NUMEROPDV VARCHAR(10))"));
    cx->executarDireto(QStringLiteral("INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 'X1')"));
    try {
        numera(automatica());
        ADD_FAILURE() << "numbered with an unreadable counter";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Ocorreu o seguinte erro ao icluir o PDV na tabela MaxNPDV:\r"
                               "Valor do banco não pode ser lido como inteiro\rFature novamente o pedido."));
    }
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT NUMEROPDV FROM NPDV")).primeira().texto(u"NUMEROPDV"),
              S("X1"));

    cx->executarDireto(QStringLiteral("DROP TABLE NPDV"));
    EXPECT_THROW(numera(automatica()), db::ErroObjetoInexistente);
}

// A second connection holding the row: the conflict reads the row again and skips again, and
// gives up with its message after the retries.
TEST_F(NumeracaoPedidoTest, ConflitoNaLinhaReleEDesiste)
{
    cx->executarDireto(QStringLiteral("INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 10)"));
    db::Conexao outra;
    outra.conectar(banco.parametros());
    outra.iniciarTransacao();
    outra.executar(QStringLiteral("UPDATE NPDV SET NUMEROPDV = 11 WHERE CODEMPRESA = '01'"));
    db::Conexao::Parametros semEspera = banco.parametros();
    semEspera.esperaBloqueioSegundos = 1;
    db::Conexao apressada;
    apressada.conectar(semEspera);
    apressada.iniciarTransacao();
    try {
        PedidoCBeforeInsert(apressada, QStringLiteral("01"), automatica(), {}, 1);
        ADD_FAILURE() << "numerou sobre a linha presa";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Atenção: Existe outro usuário atualizando a tabela MaxNPDV em outra rotina\r"
                               "Fature novamente o pedido."));
    }
    apressada.desfazerTransacao();
    // Once the holder commits, the next numbering reads its number and goes past it.
    outra.confirmarTransacao();
    pedido(12);
    apressada.iniciarTransacao();
    EXPECT_EQ(PedidoCBeforeInsert(apressada, QStringLiteral("01"), automatica(), {}), 13);
    apressada.confirmarTransacao();
}

// The numbering waiting on another workstation's row: when that one commits its number and an
// order past it, the retry skips that order's number too instead of reusing it, and takes the row
// in the server, in as many round trips as a numbering that never waited.
TEST_F(NumeracaoPedidoTest, RetentativaPulaOsNumerosUsadosOutraVez)
{
    cx->executarDireto(QStringLiteral("INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 10)"));
    std::uint64_t idasSemEspera = 0;
    {
        db::Conexao c;
        c.conectar(banco.parametros());
        db::Transacao t(c);
        const std::uint64_t antes = db::idasEVoltas(c);
        PedidoCBeforeInsert(c, QStringLiteral("01"), automatica(), {});
        idasSemEspera = db::idasEVoltas(c) - antes;
    }
    db::Conexao outra;
    outra.conectar(banco.parametros());
    outra.iniciarTransacao();
    outra.executar(QStringLiteral("UPDATE NPDV SET NUMEROPDV = 11 WHERE CODEMPRESA = '01'"));
    outra.executar(
        QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', "
                       "'00000012')"));
    std::int64_t numero = 0;
    std::uint64_t idas = 0;
    std::thread espera([&] {
        db::Conexao c;
        c.conectar(banco.parametros());
        db::Transacao t(c);
        const std::uint64_t antes = db::idasEVoltas(c);
        numero = PedidoCBeforeInsert(c, QStringLiteral("01"), automatica(), {});
        idas = db::idasEVoltas(c) - antes;
        t.confirmar();
    });
    // Commit only once the other numbering waits on the row.
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        db::Conexao sonda;
        sonda.conectar(banco.parametros());
        if (!sonda
                 .consultar(QStringLiteral("SELECT 1 AS X FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                           "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
                                           "MON$SQL_TEXT CONTAINING 'NUMEROPDV = NUMEROPDV'"))
                 .vazio())
            break;
        ASSERT_LT(std::chrono::steady_clock::now(), prazo) << "a numeração não chegou a esperar";
    }
    outra.confirmarTransacao();
    espera.join();
    EXPECT_EQ(numero, 13);
    EXPECT_EQ(npdv(), 13);
    EXPECT_EQ(idas, idasSemEspera);
}

// Several workstations waiting on the row while one holds it, each holding it a while in turn as a
// sale does: every one gets a number of its own, one after the other, and none is lost. (Which of
// them comes first depends on the machine's scheduling as well; the rule is shown below.)
TEST_F(NumeracaoPedidoTest, EsperasNaoPerdemNumeros)
{
    cx->executarDireto(QStringLiteral("INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 10)"));
    db::Conexao dono;
    dono.conectar(banco.parametros());
    dono.iniciarTransacao();
    ASSERT_EQ(PedidoCBeforeInsert(dono, QStringLiteral("01"), automatica(), {}), 11);
    constexpr int kEsperas = 4;
    std::int64_t numeros[kEsperas] = {};
    std::vector<std::thread> esperas;
    for (int i = 0; i < kEsperas; ++i) {
        esperas.emplace_back([&, i] {
            db::Conexao c;
            c.conectar(banco.parametros());
            db::Transacao t(c);
            numeros[i] = PedidoCBeforeInsert(c, QStringLiteral("01"), automatica(), {});
            // The rest of the sale, with the row held.
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            t.confirmar();
        });
        ASSERT_TRUE(esperaNaLinha(i + 1)) << "a espera " << i << " não chegou à linha";
    }
    dono.confirmarTransacao();
    for (std::thread &t : esperas)
        t.join();
    EXPECT_EQ(std::set<std::int64_t>(std::begin(numeros), std::end(numeros)),
              (std::set<std::int64_t>{12, 13, 14, 15}));
    EXPECT_EQ(npdv(), 11 + kEsperas);
}

// When the holder commits, only the waiter next in the order of arrival takes the row again at once;
// one with another ahead of it (here a place taken by a numbering that never came to the row) steps
// back and asks again, and then takes the row that nobody took.
TEST_F(NumeracaoPedidoTest, EsperaForaDaVezDaAVezAQuemChegouAntes)
{
    cx->executarDireto(QStringLiteral("INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES ('01', 10)"));
    std::uint64_t idasDaProxima = 0;
    for (const bool outraAntes : {false, true}) {
        SCOPED_TRACE(outraAntes ? "outra chegou antes" : "é a próxima");
        db::Conexao dono;
        dono.conectar(banco.parametros());
        dono.iniciarTransacao();
        const std::int64_t doDono = PedidoCBeforeInsert(dono, QStringLiteral("01"), automatica(), {});
        if (outraAntes)
            cx->consultar(QStringLiteral("SELECT GEN_ID(G_NPDV_CHEGADA, 1) AS N FROM RDB$DATABASE"));
        std::int64_t numero = 0;
        std::uint64_t idas = 0;
        std::thread espera([&] {
            db::Conexao c;
            c.conectar(banco.parametros());
            db::Transacao t(c);
            c.consultar(QStringLiteral("SELECT 1 AS X FROM RDB$DATABASE")); // the transaction started
            const std::uint64_t antes = db::idasEVoltas(c);
            numero = PedidoCBeforeInsert(c, QStringLiteral("01"), automatica(), {});
            idas = db::idasEVoltas(c) - antes;
            t.confirmar();
        });
        ASSERT_TRUE(esperaNaLinha(1));
        dono.confirmarTransacao();
        espera.join();
        EXPECT_EQ(numero, doDono + 1);
        // The next one's wait ends inside its one run of the block; the other runs it again.
        if (outraAntes)
            EXPECT_GT(idas, idasDaProxima);
        else
            idasDaProxima = idas;
    }
}

// What each child process of the test below does; skipped when run on its own.
TEST(NumeracaoPedidoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("DoisProcessosNuncaDividemUmNumero");
    auto c = teste::conexaoDoFilho();
    const FontesNumeracao f = automatica();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        db::Transacao t(*c);
        const std::int64_t n = PedidoCBeforeInsert(*c, QStringLiteral("01"), f, {});
        c->executar(
            QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, MAQUINA) VALUES ('01', "
                           "'55', :P, :M)"),
            {{QStringLiteral("P"), QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'))},
             {QStringLiteral("M"), QString::number(teste::numeroDoFilho())}});
        t.confirmar();
        // The clerk keys the next sale: a workstation never saves again in the same instant,
        // which would hold the row from one commit to its next lock and starve the other.
        QThread::usleep(1000 + QRandomGenerator::global()->bounded(2000));
    }
}

TEST(NumeracaoPedidoConcorrente, DoisProcessosNuncaDividemUmNumero)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    PGaranteNPDV(*c, QStringLiteral("01"));
    constexpr int kProcessos = 2, kGravacoes = 200;
    teste::rodaFilhos(QStringLiteral("NumeracaoPedidoConcorrente.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kGravacoes);
    std::set<std::int64_t> numeros;
    for (const db::Linha &l :
         c->consultar(QStringLiteral("SELECT CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = '01'")))
        numeros.insert(l.texto(u"CODPEDIDO").toLongLong());
    // Every save of both processes kept a number of its own, and none was skipped.
    ASSERT_EQ(numeros.size(), std::size_t(kProcessos * kGravacoes));
    EXPECT_EQ(*numeros.begin(), 1);
    EXPECT_EQ(*numeros.rbegin(), kProcessos * kGravacoes);
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = '01'"))
                  .primeira()
                  .inteiro(u"NUMEROPDV"),
              kProcessos * kGravacoes);
}
