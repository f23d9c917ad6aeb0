#include "dbupdate/Passos.h"
#include "deliveries/PlanoEntrega.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace entregas;

namespace {

CabecalhoPlano cabecalho(const QString &documento)
{
    CabecalhoPlano c;
    c.CodEmpresa = QStringLiteral("01");
    c.Documento = documento;
    c.Tipo = QStringLiteral("55");
    c.CodCliente = QStringLiteral("00000007");
    return c;
}

// A plan of `n` rows of one product, so whose plan survived shows in the rows.
std::vector<LinhaPlano> plano(const QString &codProd, int n)
{
    std::vector<LinhaPlano> p;
    for (int i = 0; i < n; ++i)
        p.push_back({codProd, {}, QStringLiteral("R"), Decimal(i + 1), QDate(2025, 3, 10), {}, {}, {}});
    return p;
}

int conta(db::Conexao &c, const QString &sql)
{
    return static_cast<int>(c.consultar(sql).primeira().inteiro(u"N"));
}

// Items per product of one document: each plan must be there whole, and only one of them.
QStringList itensDoDocumento(db::Conexao &c, const QString &documento)
{
    QStringList r;
    for (const auto &l :
         c.consultar(QStringLiteral(
                         "SELECT I.CODPROD, COUNT(*) AS N FROM ENTREGAI I JOIN ENTREGAC C ON C.CODEMPRESA = "
                         "I.CODEMPRESA AND C.IDENTREGAC = I.IDENTREGAC WHERE C.DOCUMENTO = :D GROUP BY "
                         "I.CODPROD ORDER BY I.CODPROD"),
                     {{QStringLiteral("D"), documento}}))
        r << l.texto(u"CODPROD") + QLatin1Char('x') + QString::number(l.inteiro(u"N"));
    return r;
}

// Two workstations saving the first plan of one document: the second waits for the first; when the
// first commits it re-saves over that header, when the first rolls back it writes its own.
TEST(CabecalhoPlano, DuasEstacoesNoPrimeiroPlano)
{
    for (const bool primeiraConfirma : {true, false}) {
        SCOPED_TRACE(primeiraConfirma ? "primeira confirma" : "primeira desfaz");
        teste::BancoTeste banco;
        auto cx = banco.conectar();
        auto outra = banco.conectar();
        cx->iniciarTransacao();
        PGravaPlanoEntrega(*cx, cabecalho(QStringLiteral("123")), plano(QStringLiteral("000001"), 2), {});
        QString erro;
        std::thread t([&] {
            try {
                outra->iniciarTransacao();
                PGravaPlanoEntrega(*outra, cabecalho(QStringLiteral("123")),
                                   plano(QStringLiteral("000002"), 3), {});
                outra->confirmarTransacao();
            } catch (const std::exception &e) {
                erro = QString::fromUtf8(e.what());
            }
        });
        EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("INSERT INTO ENTREGAC")));
        if (primeiraConfirma)
            cx->confirmarTransacao();
        else
            cx->desfazerTransacao();
        t.join();
        EXPECT_EQ(erro, QString());
        EXPECT_EQ(conta(*cx, QStringLiteral("SELECT COUNT(*) AS N FROM ENTREGAC")), 1);
        EXPECT_EQ(itensDoDocumento(*cx, QStringLiteral("00000123")), QStringList{QStringLiteral("000002x3")});
        EXPECT_EQ(conta(*cx, QStringLiteral("SELECT COUNT(*) AS N FROM ENTREGAI")), 3);
    }
}

// A database with two headers for one document: the items of both end under the first one, the other
// header goes, and the key then refuses a second header.
TEST(CabecalhoPlano, PassoJuntaCabecalhosDuplicados)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral("DROP INDEX ENTREGAC_DOCUMENTO_UNICO"));
    cx->executar(QStringLiteral(
        "INSERT INTO ENTREGAC (CODEMPRESA, IDENTREGAC, DOCUMENTO, TIPO) SELECT '01', 10, '00000123', '55' "
        "FROM RDB$DATABASE UNION ALL SELECT '01', 11, '00000123', '55' FROM RDB$DATABASE UNION ALL SELECT "
        "'02', 12, '00000123', '55' FROM RDB$DATABASE UNION ALL SELECT '01', 13, '00000123', '65' FROM "
        "RDB$DATABASE"));
    cx->executar(QStringLiteral(
        "INSERT INTO ENTREGAI (CODEMPRESA, IDENTREGAI, IDENTREGAC, CODPROD) SELECT '01', 1, 10, '000001' "
        "FROM "
        "RDB$DATABASE UNION ALL SELECT '01', 2, 11, '000002' FROM RDB$DATABASE UNION ALL SELECT '02', 3, 12, "
        "'000003' FROM RDB$DATABASE UNION ALL SELECT '01', 4, 13, '000004' FROM RDB$DATABASE"));
    const auto passos = dbupdate::passosEntregas();
    const auto passo = [&](const char *nome) {
        const auto p = std::find_if(passos.begin(), passos.end(),
                                    [&](const dbupdate::Passo &x) { return x.nome == QLatin1String(nome); });
        EXPECT_NE(p, passos.end()) << nome;
        return *p;
    };
    passo("Entregas_CabecalhoDuplicado").dados(*cx);
    dbupdate::Esquema e(*cx);
    passo("Entregas_CabecalhoUnico").esquema(e);

    QStringList itens;
    for (const auto &l :
         cx->consultar(QStringLiteral("SELECT IDENTREGAI, IDENTREGAC FROM ENTREGAI ORDER BY IDENTREGAI")))
        itens << QStringLiteral("%1>%2").arg(l.inteiro(u"IDENTREGAI")).arg(l.inteiro(u"IDENTREGAC"));
    EXPECT_EQ(itens, (QStringList{"1>10", "2>10", "3>12", "4>13"}));
    EXPECT_EQ(conta(*cx, QStringLiteral("SELECT COUNT(*) AS N FROM ENTREGAC")), 3);
    EXPECT_TRUE(e.existeIndice(QStringLiteral("ENTREGAC_DOCUMENTO_UNICO")));
    EXPECT_THROW(cx->executar(QStringLiteral("INSERT INTO ENTREGAC (CODEMPRESA, IDENTREGAC, DOCUMENTO, TIPO) "
                                             "VALUES ('01', 14, '00000123', '55')")),
                 db::ErroChaveDuplicada);
}

// Every child saves its own plan of the same documents, each in its own transaction.
TEST(CabecalhoPlanoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    const QString produto = QStringLiteral("%1").arg(filho + 1, 6, 10, QLatin1Char('0'));
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        try {
            db::Transacao t(*c);
            PGravaPlanoEntrega(*c, cabecalho(QString::number(i + 1)), plano(produto, filho + 2), {});
            t.confirmar();
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(CabecalhoPlanoConcorrente, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const int processos = 4, documentos = 5;
    teste::rodaFilhos(QStringLiteral("CabecalhoPlanoConcorrente.ProcessoFilho"), banco.parametros().banco,
                      processos, documentos);
    EXPECT_EQ(conta(*c, QStringLiteral("SELECT COUNT(*) AS N FROM ENTREGAC")), documentos);
    for (int i = 1; i <= documentos; ++i) {
        const QString documento = QString::number(i).rightJustified(8, QLatin1Char('0'));
        const QStringList itens = itensDoDocumento(*c, documento);
        ASSERT_EQ(itens.size(), 1) << documento.toStdString();
        // The last saver's plan, whole: child n writes n + 2 rows of product n + 1.
        const int filho = itens.front().left(6).toInt() - 1;
        EXPECT_EQ(itens.front(),
                  QStringLiteral("%1x%2").arg(filho + 1, 6, 10, QLatin1Char('0')).arg(filho + 2));
    }
}

} // namespace
