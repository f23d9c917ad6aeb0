// The stock mirror of a grade written several times in one transaction is written once, when the
// transaction commits: the row must end as writing it after every write leaves it.
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace shell;
using teste::BancoTeste;

namespace {

MovimentoEstoque movimento(const QString &empresa, const QString &prod, const char *tipo, const QString &doc,
                           const char *quant, const char *data = "10/03/2025", const char *operacao = "I")
{
    MovimentoEstoque m;
    m.codEmpresa = empresa;
    m.codProd = prod;
    m.codGrade = QStringLiteral("0000");
    m.dtMovimento = QString::fromLatin1(data);
    m.tipoAgente = QStringLiteral("F");
    m.codigoAgente = QStringLiteral("00000001");
    m.tipoMov = QString::fromLatin1(tipo);
    m.documento = doc;
    m.quantidade = D(quant);
    m.precoCusto = D("2.5");
    m.turno = QStringLiteral("1");
    m.operacao = QString::fromLatin1(operacao);
    return m;
}

// 000001 in branches 01 and 02 (the mirror's text has no branch, so equal writes give equal rows)
// and 000002 in branch 01.
void preparaProdutos(db::Conexao &c)
{
    c.executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'Óleo 1L', 'UN')"));
    c.executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000002', 'Filtro', 'UN')"));
    for (const char *chave : {"'000001', '01'", "'000001', '02'", "'000002', '01'"})
        c.executarDireto(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                        "VALUES (%1, '0000', 0)")
                             .arg(QLatin1String(chave)));
}

// Every column of the grade's COMPPROD row but the branch, as text.
QStringList linhaCompProd(db::Conexao &c, const QString &empresa, const QString &prod)
{
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT * FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = :E AND CODGRADE = '0000'"),
        {{QStringLiteral("P"), prod}, {QStringLiteral("E"), empresa}});
    QStringList valores;
    if (r.vazio())
        return valores;
    const db::Linha &l = r.primeira();
    for (int i = 0; i < l.quantidade(); ++i) {
        const QString &coluna = l.colunas().nomes().at(i);
        if (coluna != QLatin1String("CODEMPRESA"))
            valores << coluna + QLatin1Char('=') +
                           (db::ehNulo(l.valor(i)) ? QStringLiteral("<nulo>") : db::paraTexto(l.valor(i)));
    }
    return valores;
}

Decimal estoqueDe(db::Conexao &c, const QString &empresa, const QString &prod)
{
    return c
        .consultar(QStringLiteral("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = :E AND "
                                  "CODGRADE = '0000'"),
                   {{QStringLiteral("P"), prod}, {QStringLiteral("E"), empresa}})
        .primeira()
        .decimal(u"ESTOQUE");
}

// The digest of the grade's stock and description as they are, with the date given.
QString espelhoEsperado(db::Conexao &c, const QString &empresa, const QString &prod, const QString &data)
{
    const db::Linha l =
        c.consultar(QStringLiteral("SELECT C.ESTOQUE, P.DESCRICAO FROM COMPPROD C JOIN PRODUTO P "
                                   "ON P.CODPROD = C.CODPROD WHERE C.CODPROD = :P AND "
                                   "C.CODEMPRESA = :E AND C.CODGRADE = '0000'"),
                    {{QStringLiteral("P"), prod}, {QStringLiteral("E"), empresa}})
            .primeira();
    return FMD5Espelho(textoEspelhoEstoque(prod, l.texto(u"DESCRICAO"), l.decimal(u"ESTOQUE"), data));
}

QString espelhoGravado(db::Conexao &c, const QString &empresa, const QString &prod)
{
    const db::Linha l =
        c.consultar(QStringLiteral("SELECT ESPELHOESTOQUE FROM COMPPROD WHERE CODPROD = :P AND "
                                   "CODEMPRESA = :E AND CODGRADE = '0000'"),
                    {{QStringLiteral("P"), prod}, {QStringLiteral("E"), empresa}})
            .primeira();
    return l.nulo(u"ESPELHOESTOQUE") ? QStringLiteral("<nulo>") : l.texto(u"ESPELHOESTOQUE");
}

class EspelhoAoConfirmarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>();
        cx = banco->conectar();
        preparaProdutos(*cx);
        sessao.DataMovAtual = QStringLiteral("10/03/2025");
    }

    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::Conexao> cx;
    Sessao sessao;
    MensageiroGravador msg;
};

} // namespace

// The same writes in one transaction: branch 01 as the writer leaves them, branch 02 with its
// mirror refreshed after every write, as a write that writes its own mirror leaves it. The
// movement date changes along the way (the digest carries the last write's) and once more before
// the commit; an alteration and an earlier-dated entry come between plain inclusions.
TEST_F(EspelhoAoConfirmarTest, VariasGravacoesDeixamALinhaDeGravarACadaVez)
{
    const struct
    {
        const char *dataMov, *tipo, *doc, *quant, *data, *operacao;
    } passos[] = {
        {"10/03/2025", "01", "NF1", "10", "10/03/2025", "I"},
        {"10/03/2025", "55", "PED1", "2.5", "10/03/2025", "I"},
        {"10/03/2025", "55", "PED2", "1.125", "10/03/2025", "I"},
        {"11/03/2025", "01", "NF0", "3", "01/03/2025", "I"},
        {"11/03/2025", "55", "PED1", "4", "10/03/2025", "A"},
        {"11/03/2025", "55", "PED3", "0.0001", "11/03/2025", "I"},
        {"12/03/2025", "01", "NF2", "7", "12/03/2025", "I"},
        {"12/03/2025", "55", "PED3", "0.5", "11/03/2025", "I"},
    };
    cx->iniciarTransacao();
    for (const auto &p : passos) {
        SCOPED_TRACE(p.doc);
        sessao.DataMovAtual = QString::fromLatin1(p.dataMov);
        for (const char *empresa : {"01", "02"}) {
            ASSERT_NO_THROW(
                FGrava_MvGeral(*cx, sessao,
                               movimento(QString::fromLatin1(empresa), QStringLiteral("000001"), p.tipo,
                                         QString::fromLatin1(p.doc), p.quant, p.data, p.operacao)))
                << msg.textos().join(QLatin1Char('|')).toStdString();
        }
        PAtualizaEspelhoEstoque(*cx, sessao, QStringLiteral("000001"), QStringLiteral("0000"),
                                QStringLiteral("02"));
    }
    sessao.DataMovAtual = QStringLiteral("13/03/2025");
    cx->confirmarTransacao();

    const QStringList linha = linhaCompProd(*cx, QStringLiteral("01"), QStringLiteral("000001"));
    EXPECT_EQ(linha, linhaCompProd(*cx, QStringLiteral("02"), QStringLiteral("000001")));
    EXPECT_EQ(
        espelhoGravado(*cx, QStringLiteral("01"), QStringLiteral("000001")),
        espelhoEsperado(*cx, QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("12/03/2025")));
    // 10 + 3 + 7 in, 4 + 1.125 + 0.5001 out.
    EXPECT_EQ(estoqueDe(*cx, QStringLiteral("01"), QStringLiteral("000001")), D("14.3749"));
}

// A rolled-back transaction leaves the rows as they were, and nothing of it is written by the
// next transaction's commit; the next transaction's own writes of the grade get their mirror.
TEST_F(EspelhoAoConfirmarTest, RollbackNaoDeixaEspelho)
{
    const QStringList antes = linhaCompProd(*cx, QStringLiteral("01"), QStringLiteral("000001"));
    cx->iniciarTransacao();
    for (const char *doc : {"NF1", "NF2", "NF3"})
        ASSERT_NO_THROW(FGrava_MvGeral(
            *cx, sessao,
            movimento(QStringLiteral("01"), QStringLiteral("000001"), "01", QString::fromLatin1(doc), "4")));
    cx->desfazerTransacao();
    EXPECT_EQ(linhaCompProd(*cx, QStringLiteral("01"), QStringLiteral("000001")), antes);

    cx->iniciarTransacao();
    ASSERT_NO_THROW(FGrava_MvGeral(
        *cx, sessao,
        movimento(QStringLiteral("01"), QStringLiteral("000002"), "01", QStringLiteral("NF9"), "1")));
    cx->confirmarTransacao();
    EXPECT_EQ(linhaCompProd(*cx, QStringLiteral("01"), QStringLiteral("000001")), antes);

    // The connection last saw a stock the rollback undid.
    cx->iniciarTransacao();
    for (const char *doc : {"NF4", "NF5"})
        ASSERT_NO_THROW(FGrava_MvGeral(
            *cx, sessao,
            movimento(QStringLiteral("01"), QStringLiteral("000001"), "01", QString::fromLatin1(doc), "2")));
    cx->confirmarTransacao();
    EXPECT_EQ(
        espelhoGravado(*cx, QStringLiteral("01"), QStringLiteral("000001")),
        espelhoEsperado(*cx, QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("10/03/2025")));
    EXPECT_EQ(estoqueDe(*cx, QStringLiteral("01"), QStringLiteral("000001")), D("4"));
}

// A grade whose stock or description changed after the transaction's last write of it (here by
// hand, inside the transaction) gets the digest of what it has at the commit, never one that
// does not match its row.
TEST_F(EspelhoAoConfirmarTest, EstoqueOuDescricaoMudadosDepoisDaUltimaGravacao)
{
    const struct
    {
        const char *caso, *sql;
    } casos[] = {
        {"estoque",
         "UPDATE COMPPROD SET ESTOQUE = ESTOQUE + 1 WHERE CODPROD = '000001' AND CODEMPRESA = '01'"},
        {"descrição", "UPDATE PRODUTO SET DESCRICAO = DESCRICAO || ' novo' WHERE CODPROD = '000001'"},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        cx->iniciarTransacao();
        for (int i = 0; i < 3; ++i)
            ASSERT_NO_THROW(FGrava_MvGeral(*cx, sessao,
                                           movimento(QStringLiteral("01"), QStringLiteral("000001"), "01",
                                                     QStringLiteral("D%1").arg(n++), "1")));
        cx->executar(QString::fromLatin1(c.sql));
        cx->confirmarTransacao();
        EXPECT_EQ(espelhoGravado(*cx, QStringLiteral("01"), QStringLiteral("000001")),
                  espelhoEsperado(*cx, QStringLiteral("01"), QStringLiteral("000001"),
                                  QStringLiteral("10/03/2025")));
    }
}

namespace {

// `transacoes` units of work of `porTransacao` writes alternating between the two products, each
// write its own document, on 10/03/2025; false after the first refusal (the unit rolled back).
bool gravaTransacoes(db::Conexao &c, int escritor, int transacoes, int porTransacao, EsperaDeadlock &espera)
{
    Sessao sessao;
    sessao.DataMovAtual = QStringLiteral("10/03/2025");
    for (int t = 0; t < transacoes; ++t) {
        try {
            PExecutaUnidade(
                c,
                [&] {
                    for (int i = 0; i < porTransacao; ++i) {
                        const QString prod = (i % 2) ? QStringLiteral("000002") : QStringLiteral("000001");
                        FGrava_MvGeral(c, sessao,
                                       movimento(QStringLiteral("01"), prod, (i % 3 == 2) ? "55" : "01",
                                                 QStringLiteral("E%1-%2-%3").arg(escritor).arg(t).arg(i),
                                                 "1.5"));
                    }
                },
                &espera);
        } catch (const ErroNegocio &e) {
            ADD_FAILURE() << e.texto().toStdString();
            return false;
        }
    }
    return true;
}

// Short pauses and never giving up: the test counts results, not the waiting.
struct EsperaCurta : EsperaDeadlock
{
    void dorme(int ms) override { EsperaDeadlock::dorme(ms); }
    bool continuaTentando(int) override { return true; }
};

// Each product's stock the sum of its rows and its mirror that of its stock.
void confereProdutos(db::Conexao &c, int linhasPorProduto)
{
    for (const QString &prod : {QStringLiteral("000001"), QStringLiteral("000002")}) {
        SCOPED_TRACE(prod.toStdString());
        const db::Linha l =
            c.consultar(
                 QStringLiteral("SELECT COUNT(*) AS N, SUM(IIF(TIPOMOV = '55', -QUANTIDADE, QUANTIDADE)) "
                                "AS S FROM MVGERAL WHERE CODPROD = :P AND CODEMPRESA = '01'"),
                 {{QStringLiteral("P"), prod}})
                .primeira();
        EXPECT_EQ(l.inteiro(u"N"), linhasPorProduto);
        EXPECT_EQ(estoqueDe(c, QStringLiteral("01"), prod), l.decimal(u"S"));
        EXPECT_EQ(espelhoGravado(c, QStringLiteral("01"), prod),
                  espelhoEsperado(c, QStringLiteral("01"), prod, QStringLiteral("10/03/2025")));
    }
}

constexpr int kPorTransacao = 6;

} // namespace

// Two workstations writing the same products in transactions of several writes each: whichever
// commits last, each grade's stock is the sum of its rows and its mirror that of the stock.
TEST_F(EspelhoAoConfirmarTest, DuasConexoesNoMesmoProduto)
{
    constexpr int kTransacoes = 40;
    auto a = banco->conectar();
    auto b = banco->conectar();
    EsperaCurta espA, espB;
    std::atomic<bool> okA{false}, okB{false};
    std::thread ta([&] { okA = gravaTransacoes(*a, 0, kTransacoes, kPorTransacao, espA); });
    std::thread tb([&] { okB = gravaTransacoes(*b, 1, kTransacoes, kPorTransacao, espB); });
    ta.join();
    tb.join();
    ASSERT_TRUE(okA && okB) << msg.textos().join(QLatin1Char('|')).toStdString();
    confereProdutos(*cx, kTransacoes * kPorTransacao);
}

// What each child process of the test below does; skipped when run on its own.
TEST(EspelhoAoConfirmar, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto cx = teste::conexaoDoFilho();
    MensageiroGravador msg;
    EsperaCurta espera;
    EXPECT_TRUE(
        gravaTransacoes(*cx, teste::numeroDoFilho(), teste::gravacoesDoFilho(), kPorTransacao, espera))
        << msg.textos().join(QLatin1Char('|')).toStdString();
}

TEST(EspelhoAoConfirmar, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    constexpr int kProcessos = 4;
    constexpr int kTransacoes = 60;
    teste::rodaFilhos(QStringLiteral("EspelhoAoConfirmar.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kTransacoes);
    confereProdutos(*cx, kProcessos * kTransacoes * kPorTransacao / 2);
}
