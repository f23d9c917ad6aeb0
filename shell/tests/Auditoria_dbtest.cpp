#include "shell/financeiro/Auditoria.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(Auditoria, TextosDasAcoes)
{
    const std::pair<const char *, const char *> casos[] = {
        {"I", "Inclusão"},
        {"E", "Exclusão"},
        {"A", "Alteração"},
        {"D", "Desativou"},
        {"L", "Liquidação"},
        {"P", "Protesto"},
        {"R", "Prorrogação"},
        {"F", "Transferência"},
        {"S", "Estorno"},
        {"C", "Liberacao"},
        {"X", ""},
        {"", ""},
    };
    for (const auto &[letra, texto] : casos)
        EXPECT_EQ(FTextoAcaoLog(QString::fromUtf8(letra)), QString::fromUtf8(texto)) << letra;
}

TEST(Auditoria, GravaNaTransacaoDoChamadorEObedeceUsarLog)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    Sessao sessao;
    sessao.UsuarioAtual = QStringLiteral("ANA");
    sessao.CodSistema = QStringLiteral("PST");
    cx->executarDireto(QStringLiteral("DELETE FROM PARACAD"));
    cx->executarDireto(QStringLiteral("INSERT INTO PARACAD (USARLOG) VALUES ('N')"));
    cx->iniciarTransacao();
    EXPECT_FALSE(PGravaMovLogDbx(*cx, sessao, QStringLiteral("DocuRec"), QStringLiteral("k"),
                                 QStringLiteral("I"), {}));
    PGravaMovLog(*cx, sessao, QStringLiteral("DocuRec"), QStringLiteral("0101AV123-A"), QStringLiteral("X"));
    cx->executarDireto(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    EXPECT_TRUE(PGravaMovLogDbx(*cx, sessao, QStringLiteral("Cliente"), QStringLiteral("00000001"),
                                QStringLiteral("D"), QStringLiteral("obs")));
    const db::Resultado r = cx->consultar(QStringLiteral(
        "SELECT NOMETAB, CHAVE, ACAO, USUARIO, HORA, SISTEMA, OBSERVACAO FROM MOVLOG ORDER BY NOMETAB"));
    ASSERT_EQ(r.quantidade(), 2);
    EXPECT_EQ(r[0].texto(u"NOMETAB"), QStringLiteral("CLIENTE"));
    EXPECT_EQ(r[0].texto(u"ACAO"), QStringLiteral("Desativou"));
    EXPECT_EQ(r[0].texto(u"OBSERVACAO"), QStringLiteral("obs"));
    EXPECT_EQ(r[1].texto(u"NOMETAB"), QStringLiteral("DOCUREC"));
    EXPECT_EQ(r[1].texto(u"ACAO"), QString());
    EXPECT_EQ(r[1].texto(u"USUARIO"), QStringLiteral("ANA"));
    EXPECT_EQ(r[1].texto(u"SISTEMA"), QStringLiteral("PST"));
    EXPECT_EQ(r[1].texto(u"HORA").size(), 8);
    // The caller's rollback takes the rows with it.
    cx->desfazerTransacao();
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG")).primeira().inteiro(u"N"), 0);
}
