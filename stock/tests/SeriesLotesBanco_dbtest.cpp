// The database rules of the serial and lot tables: a serial's newest movement is its current one,
// and the lot write-offs take from and give back to the lot receipts.
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <thread>

using teste::BancoTeste;

namespace {

std::unique_ptr<db::Conexao> conexaoCurta(const BancoTeste &banco)
{
    db::Conexao::Parametros p = banco.parametros();
    p.esperaBloqueioSegundos = 1;
    auto cx = std::make_unique<db::Conexao>();
    cx->conectar(p);
    return cx;
}

// Runs one write in its own transaction, again while another connection holds the rows; false
// when the database refused it for any other reason (its exception name in `recusa`).
bool gravaComRetentativa(db::Conexao &c, const std::function<void()> &grava, QString *recusa = nullptr)
{
    for (;;) {
        try {
            c.iniciarTransacao();
            grava();
            c.confirmarTransacao();
            return true;
        } catch (const db::ErroDeadlock &) {
            c.desfazerTransacao();
        } catch (const db::ErroChaveDuplicada &) {
            c.desfazerTransacao(); // the other numbered the same movement first
        } catch (const db::ErroBanco &e) {
            c.desfazerTransacao();
            if (recusa)
                *recusa = e.nomeExcecao();
            return false;
        }
    }
}

void movimentoSerie(db::Conexao &c, const char *serie, const char *tipoMov, const char *documento,
                    const char *empresa = "01", const char *produto = "000001")
{
    c.executar(QStringLiteral(
                   "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                   "DT_MOVIMENTO) VALUES (:S, :P, :E, :T, :D, '0000000000', '2026-12-01')"),
               {{QStringLiteral("S"), QLatin1String(serie)},
                {QStringLiteral("P"), QLatin1String(produto)},
                {QStringLiteral("E"), QLatin1String(empresa)},
                {QStringLiteral("T"), QLatin1String(tipoMov)},
                {QStringLiteral("D"), QLatin1String(documento)}});
}

// "documento:ULTIMOMOV:MOVATUAL" of each row of the serial, in movement order.
QStringList historico(db::Conexao &c, const char *serie, const char *empresa = "01",
                      const char *produto = "000001")
{
    QStringList l;
    for (const db::Linha &r :
         c.consultar(QStringLiteral("SELECT DOCUMENTO, ULTIMOMOV, MOVATUAL FROM CONTSER WHERE NUMSERIE = :S "
                                    "AND CODEMPRESA = :E AND CODPROD = :P ORDER BY ULTIMOMOV"),
                     {{QStringLiteral("S"), QLatin1String(serie)},
                      {QStringLiteral("E"), QLatin1String(empresa)},
                      {QStringLiteral("P"), QLatin1String(produto)}}))
        l << QStringLiteral("%1:%2:%3")
                 .arg(r.texto(u"DOCUMENTO"))
                 .arg(r.inteiro(u"ULTIMOMOV"))
                 .arg(r.texto(u"MOVATUAL"));
    return l;
}

void excluiMovimento(db::Conexao &c, const char *serie, const char *documento)
{
    c.executar(
        QStringLiteral("DELETE FROM CONTSER WHERE NUMSERIE = :S AND DOCUMENTO = :D AND CODEMPRESA = '01'"),
        {{QStringLiteral("S"), QLatin1String(serie)}, {QStringLiteral("D"), QLatin1String(documento)}});
}

TEST(SeriesBanco, NovoMovimentoEAtualEOsAnterioresNao)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    movimentoSerie(*cx, "S1", "05", "E1");
    EXPECT_EQ(historico(*cx, "S1"), (QStringList{"E1:1:S"}));
    movimentoSerie(*cx, "S1", "54", "X1");
    movimentoSerie(*cx, "S1", "06", "D1");
    EXPECT_EQ(historico(*cx, "S1"), (QStringList{"E1:1:N", "X1:2:N", "D1:3:S"}));
    // Another serial, branch or product keeps a history of its own.
    movimentoSerie(*cx, "S2", "05", "E1");
    movimentoSerie(*cx, "S1", "05", "E9", "02");
    movimentoSerie(*cx, "S1", "05", "E8", "01", "000002");
    EXPECT_EQ(historico(*cx, "S1"), (QStringList{"E1:1:N", "X1:2:N", "D1:3:S"}));
    EXPECT_EQ(historico(*cx, "S2"), (QStringList{"E1:1:S"}));
    EXPECT_EQ(historico(*cx, "S1", "02"), (QStringList{"E9:1:S"}));
    EXPECT_EQ(historico(*cx, "S1", "01", "000002"), (QStringList{"E8:1:S"}));
    // A writer that gives the number or an older movement ("N") keeps what it gave.
    cx->executar(
        QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                       "CODIGOAGENTE, ULTIMOMOV, MOVATUAL) VALUES ('S2', '000001', '01', '01', 'V0', "
                       "'0000000000', 0, 'N')"));
    movimentoSerie(*cx, "S2", "54", "X7");
    EXPECT_EQ(historico(*cx, "S2"), (QStringList{"V0:0:N", "E1:1:N", "X7:2:S"}));
}

TEST(SeriesBanco, ExcluirOAtualDevolveOPapelAoUltimoQueResta)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *d : {"E1", "X1", "D1"})
        movimentoSerie(*cx, "S1", "05", d);
    excluiMovimento(*cx, "S1", "X1"); // an older row: the current one stays
    EXPECT_EQ(historico(*cx, "S1"), (QStringList{"E1:1:N", "D1:3:S"}));
    excluiMovimento(*cx, "S1", "D1");
    EXPECT_EQ(historico(*cx, "S1"), (QStringList{"E1:1:S"}));
    // The next movement is numbered after the latest remaining one.
    movimentoSerie(*cx, "S1", "54", "X2");
    EXPECT_EQ(historico(*cx, "S1"), (QStringList{"E1:1:N", "X2:2:S"}));
    excluiMovimento(*cx, "S1", "X2");
    excluiMovimento(*cx, "S1", "E1");
    EXPECT_TRUE(historico(*cx, "S1").isEmpty());
}

// Two workstations moving the same serial at once: the second waits for the first and is refused,
// never leaving two current movements or two movements with one number.
TEST(SeriesBanco, DuasConexoesNaoDeixamDoisMovimentosAtuais)
{
    BancoTeste banco;
    auto a = conexaoCurta(banco);
    auto b = conexaoCurta(banco);
    for (const char *existente : {"", "E0"}) {
        SCOPED_TRACE(existente);
        const char *serie = *existente ? "S2" : "S1";
        if (*existente)
            movimentoSerie(*a, serie, "05", existente);
        a->iniciarTransacao();
        movimentoSerie(*a, serie, "54", "XA");
        b->iniciarTransacao();
        EXPECT_THROW(movimentoSerie(*b, serie, "54", "XB"), db::ErroBanco);
        b->desfazerTransacao();
        a->confirmarTransacao();
        const QStringList h = historico(*b, serie);
        EXPECT_EQ(h.filter(QStringLiteral(":S")).size(), 1) << h.join(u' ').toStdString();
        EXPECT_TRUE(h.last().startsWith(QStringLiteral("XA:")));
        // Once the first is in, the second goes after it.
        movimentoSerie(*b, serie, "06", "XB");
        EXPECT_TRUE(historico(*b, serie).last().endsWith(QStringLiteral(":S")));
    }
}

TEST(SeriesBanco, DuasConexoesAoMesmoTempoNumeramCadaMovimentoUmaVez)
{
    BancoTeste banco;
    auto a = banco.conectar();
    auto b = banco.conectar();
    constexpr int kMovimentos = 40;
    auto escritor = [&](db::Conexao &c, char lado, bool &ok) {
        ok = true;
        for (int i = 0; i < kMovimentos && ok; ++i) {
            const QByteArray doc = QByteArray(1, lado) + QByteArray::number(i);
            ok = gravaComRetentativa(c,
                                     [&] { movimentoSerie(c, "S1", i % 2 ? "54" : "06", doc.constData()); });
        }
    };
    bool okA = false, okB = false;
    std::thread ta([&] { escritor(*a, 'A', okA); });
    std::thread tb([&] { escritor(*b, 'B', okB); });
    ta.join();
    tb.join();
    EXPECT_TRUE(okA && okB);
    const QStringList h = historico(*a, "S1");
    ASSERT_EQ(h.size(), 2 * kMovimentos);
    for (int i = 0; i < h.size(); ++i)
        EXPECT_EQ(h[i].section(u':', 1, 1).toInt(), i + 1) << h[i].toStdString();
    EXPECT_EQ(h.filter(QStringLiteral(":S")).size(), 1);
    EXPECT_TRUE(h.last().endsWith(QStringLiteral(":S")));
}

// --- Lots ---------------------------------------------------------------------------------------

void recebeLote(db::Conexao &c, const char *documento, const char *quantidade, const char *entrada,
                const char *baixada = "0", const char *lote = "L1")
{
    c.executar(
        QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                       "DT_ENTRADA, QUANTIDADE, QTDEBAIXADA) VALUES ('01', '01', '000009', :D, '000001', :L, "
                       ":E, :Q, :B)"),
        {{QStringLiteral("D"), QLatin1String(documento)},
         {QStringLiteral("L"), QLatin1String(lote)},
         {QStringLiteral("E"), QDate::fromString(QLatin1String(entrada), Qt::ISODate)},
         {QStringLiteral("Q"), D(quantidade)},
         {QStringLiteral("B"), D(baixada)}});
}

void baixaLote(db::Conexao &c, const QString &documento, const char *quantidade, const char *lote = "L1")
{
    c.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                              "CODCLIENTE, DT_MOVIMENTO, QUANTIDADE) VALUES ('01', '54', :D, '000001', :L, "
                              "'00000000', '2026-12-01', :Q)"),
               {{QStringLiteral("D"), documento},
                {QStringLiteral("L"), QLatin1String(lote)},
                {QStringLiteral("Q"), D(quantidade)}});
}

// QTDEBAIXADA of each receipt of the lot, oldest first.
QStringList baixadas(db::Conexao &c, const char *lote = "L1")
{
    QStringList l;
    for (const db::Linha &r : c.consultar(QStringLiteral("SELECT QTDEBAIXADA FROM LOTES WHERE CODLOTE = :L "
                                                         "ORDER BY DT_ENTRADA"),
                                          {{QStringLiteral("L"), QLatin1String(lote)}}))
        l << r.decimal(u"QTDEBAIXADA").texto(0);
    return l;
}

class LotesBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        recebeLote(*cx, "NF1", "5", "2026-11-01", "2"); // balance 3
        recebeLote(*cx, "NF2", "4", "2026-11-10");      // balance 4
    }
    BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(LotesBanco, BaixaEspalhadaPelosRecebimentosEDevolvidaAoExcluir)
{
    baixaLote(*cx, QStringLiteral("S1"), "5");
    EXPECT_EQ(baixadas(*cx), (QStringList{"5", "2"}));
    baixaLote(*cx, QStringLiteral("S2"), "2");
    EXPECT_EQ(baixadas(*cx), (QStringList{"5", "4"}));
    cx->executar(QStringLiteral("DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'S2'"));
    EXPECT_EQ(baixadas(*cx), (QStringList{"5", "2"}));
    cx->executar(QStringLiteral("DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'S1'"));
    EXPECT_EQ(baixadas(*cx), (QStringList{"2", "0"}));
}

TEST_F(LotesBanco, QuantidadeAlemDosSaldosRecusada)
{
    try {
        baixaLote(*cx, QStringLiteral("S1"), "8");
        FAIL() << "8 acima dos saldos 3 e 4 foi aceito";
    } catch (const db::ErroBanco &e) {
        EXPECT_EQ(e.nomeExcecao(), QStringLiteral("ELOTE_SEM_SALDO"));
        EXPECT_TRUE(e.mensagem().contains(
            QStringLiteral("Quantidade maior que o saldo do lote L1 do produto 000001")))
            << e.mensagem().toStdString();
    }
    EXPECT_EQ(baixadas(*cx), (QStringList{"2", "0"}));
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM LOTEMOVBAIXA")).vazio());
    baixaLote(*cx, QStringLiteral("S1"), "7"); // exactly the balance
    EXPECT_EQ(baixadas(*cx), (QStringList{"5", "4"}));
}

TEST_F(LotesBanco, LoteSemRecebimentoNaoTiraNada)
{
    // A lot the user was only warned about: nothing to take from, nothing refused.
    baixaLote(*cx, QStringLiteral("S1"), "3", "L9");
    EXPECT_EQ(baixadas(*cx), (QStringList{"2", "0"}));
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM LOTEMOVBAIXA")).primeira().inteiro(u"N"), 1);
}

TEST_F(LotesBanco, AlterarQuantidadeOuLoteRefazABaixa)
{
    recebeLote(*cx, "NF3", "10", "2026-11-20", "0", "L2");
    baixaLote(*cx, QStringLiteral("S1"), "2");
    cx->executar(QStringLiteral("UPDATE LOTEMOVBAIXA SET QUANTIDADE = 4 WHERE DOCUMENTO = 'S1'"));
    EXPECT_EQ(baixadas(*cx), (QStringList{"5", "1"}));
    cx->executar(QStringLiteral("UPDATE LOTEMOVBAIXA SET CODLOTE = 'L2' WHERE DOCUMENTO = 'S1'"));
    EXPECT_EQ(baixadas(*cx), (QStringList{"2", "0"}));
    EXPECT_EQ(baixadas(*cx, "L2"), (QStringList{"4"}));
    EXPECT_THROW(
        cx->executar(QStringLiteral("UPDATE LOTEMOVBAIXA SET QUANTIDADE = 11 WHERE DOCUMENTO = 'S1'")),
        db::ErroBanco);
    EXPECT_EQ(baixadas(*cx, "L2"), (QStringList{"4"}));
}

TEST_F(LotesBanco, DuasConexoesNaoTiramOMesmoSaldo)
{
    auto a = conexaoCurta(banco);
    auto b = conexaoCurta(banco);
    a->iniciarTransacao();
    baixaLote(*a, QStringLiteral("SA"), "6");
    b->iniciarTransacao();
    EXPECT_THROW(baixaLote(*b, QStringLiteral("SB"), "6"), db::ErroDeadlock);
    b->desfazerTransacao();
    a->confirmarTransacao();
    // What is left is refused as beyond the balance, not taken twice.
    EXPECT_THROW(baixaLote(*b, QStringLiteral("SB"), "6"), db::ErroBanco);
    baixaLote(*b, QStringLiteral("SB"), "1");
    EXPECT_EQ(baixadas(*cx), (QStringList{"5", "4"}));
}

TEST_F(LotesBanco, DuasConexoesAoMesmoTempoNuncaPassamDoSaldo)
{
    auto a = banco.conectar();
    auto b = banco.conectar();
    int tiradas[2] = {0, 0};
    bool semOutraRecusa = true;
    auto escritor = [&](db::Conexao &c, int lado) {
        for (int i = 0; i < 6; ++i) {
            QString recusa;
            if (gravaComRetentativa(
                    c, [&] { baixaLote(c, QStringLiteral("S%1-%2").arg(lado).arg(i), "1"); }, &recusa))
                ++tiradas[lado];
            else if (recusa != QLatin1String("ELOTE_SEM_SALDO"))
                semOutraRecusa = false;
        }
    };
    std::thread ta([&] { escritor(*a, 0); });
    std::thread tb([&] { escritor(*b, 1); });
    ta.join();
    tb.join();
    EXPECT_TRUE(semOutraRecusa);
    // Twelve tries on a balance of seven: seven taken, the rest refused, every one recorded.
    EXPECT_EQ(tiradas[0] + tiradas[1], 7);
    EXPECT_EQ(baixadas(*cx), (QStringList{"5", "4"}));
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM LOTEMOVBAIXA")).primeira().inteiro(u"N"), 7);
}

// The balance both receipts hold, taken one unit at a time by several processes.
constexpr int kSaldoLote = 7;

TEST(LotesConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto cx = teste::conexaoDoFilho();
    const int numero = teste::numeroDoFilho();
    const int gravacoes = teste::gravacoesDoFilho();
    for (int i = 0; i < gravacoes; ++i) {
        QString recusa;
        if (!gravaComRetentativa(
                *cx, [&] { baixaLote(*cx, QStringLiteral("P%1-%2").arg(numero).arg(i), "1"); }, &recusa)) {
            ASSERT_EQ(recusa, QStringLiteral("ELOTE_SEM_SALDO"));
        }
    }
}

TEST(LotesConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    BancoTeste banco;
    auto cx = banco.conectar();
    recebeLote(*cx, "NF1", "5", "2026-11-01", "2");
    recebeLote(*cx, "NF2", "4", "2026-11-10");
    teste::rodaFilhos(QStringLiteral("LotesConcorrentes.ProcessoFilho"), banco.parametros().banco, 4, 5);
    // Twenty tries on a balance of seven: seven taken, never more, and every one recorded.
    EXPECT_EQ(baixadas(*cx), (QStringList{"5", "4"}));
    EXPECT_EQ(
        cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM LOTEMOVBAIXA")).primeira().inteiro(u"N"),
        kSaldoLote);
}

} // namespace
