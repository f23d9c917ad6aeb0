#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

const QSet<QString> kPassosChave{QStringLiteral("Estoque_ContSerNaoNulos"),
                                 QStringLiteral("Estoque_ContSerNaoNulos"),
                                 QStringLiteral("Estoque_ContSerChave")};

QString falhaDe(const dbupdate::RelatorioAtualizacao &r, const QString &passo)
{
    for (const auto &f : r.falhas)
        if (f.passo == passo)
            return f.erro;
    return {};
}

// A database whose serial movements were written before CONTSER had its key: key columns left
// empty by older writers must be filled, or the update refused with the rows kept as they were.
TEST(ChaveContSer, PreencheOuRecusaSemPerderMovimentos)
{
    teste::BancoTeste banco(teste::BancoTeste::Conteudo::Vazio);
    auto cx = banco.conectar();
    std::vector<dbupdate::Passo> anteriores;
    for (const dbupdate::Passo &p : dbupdate::passosDoSistema())
        if (!kPassosChave.contains(p.nome))
            anteriores.push_back(p);
    ASSERT_TRUE(dbupdate::AtualizadorBanco(*cx, anteriores).executar().falhas.empty());

    const auto sql = [&](const char *s) { cx->executar(QString::fromUtf8(s)); };
    // S1 entered by an old writer (no document, no agent), then left with an exit.
    sql("INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV) VALUES ('01', '000001', 'S1', '01')");
    sql("INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
        "VALUES ('01', '000001', 'S1', '54', 'X1', '0000000000')");
    sql("INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE) VALUES ('01', '000001', 'S2')");
    // S3: the same movement once without agent and once with the internal one.
    sql("INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV, DOCUMENTO) "
        "VALUES ('01', '000001', 'S3', '05', 'D3')");
    sql("INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
        "VALUES ('01', '000001', 'S3', '05', 'D3', '0000000000')");

    struct Caso
    {
        const char *antes; // what the clerk mended before running the update again
        const char *recusa;
        int semDocumento; // rows still without a document after the refusal
    };
    const Caso casos[] = {
        {nullptr,
         "Há 1 movimento(s) de número de série sem tipo de movimento (o primeiro: filial 01, produto 000001, "
         "série S2).",
         2},
        {"UPDATE CONTSER SET TIPOMOV = '05', DOCUMENTO = 'D2' WHERE NUMSERIE = 'S2'",
         "O número de série S3 do produto 000001 na filial 01 tem mais de um movimento 05 do documento D3.",
         1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.recusa);
        if (c.antes)
            sql(c.antes);
        const auto r = dbupdate::AtualizadorBanco(*cx, dbupdate::passosDoSistema()).executar();
        EXPECT_TRUE(
            falhaDe(r, QStringLiteral("Estoque_ContSerNaoNulos")).startsWith(QString::fromUtf8(c.recusa)))
            << falhaDe(r, QStringLiteral("Estoque_ContSerNaoNulos")).toStdString();
        EXPECT_FALSE(falhaDe(r, QStringLiteral("Estoque_ContSerChave")).isEmpty())
            << "no key over the refused rows";
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CONTSER WHERE DOCUMENTO IS NULL"))
                      .primeira()
                      .inteiro(u"N"),
                  c.semDocumento)
            << "a refused update fills nothing";
    }

    sql("DELETE FROM CONTSER WHERE NUMSERIE = 'S3' AND CODIGOAGENTE IS NULL");
    const auto r = dbupdate::AtualizadorBanco(*cx, dbupdate::passosDoSistema()).executar();
    ASSERT_TRUE(r.falhas.empty()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    const db::Resultado linhas =
        cx->consultar(QStringLiteral("SELECT NUMSERIE, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL, ULTIMOMOV "
                                     "FROM CONTSER ORDER BY NUMSERIE, "
                                     "ULTIMOMOV"));
    QStringList vistos;
    for (const db::Linha &l : linhas)
        vistos << QStringList{l.texto(u"NUMSERIE"),  l.texto(u"TIPOMOV"),
                              l.texto(u"DOCUMENTO"), l.texto(u"CODIGOAGENTE"),
                              l.texto(u"MOVATUAL"),  QString::number(l.inteiro(u"ULTIMOMOV"))}
                      .join(QLatin1Char('|'));
    EXPECT_EQ(vistos, (QStringList{"S1|01||0000000000|N|1", "S1|54|X1|0000000000|S|2",
                                   "S2|05|D2|0000000000|S|1", "S3|05|D3|0000000000|S|2"}))
        << "every movement kept with its history; empty keys filled";

    // The key now holds: the same movement twice, or one without its type, is refused.
    EXPECT_THROW(sql("INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
                     "VALUES ('01', '000001', 'S1', '54', 'X1', '0000000000')"),
                 db::ErroBanco);
    EXPECT_THROW(sql("INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, DOCUMENTO, CODIGOAGENTE) "
                     "VALUES ('01', '000001', 'S9', 'X9', '0000000000')"),
                 db::ErroBanco);
}

} // namespace
