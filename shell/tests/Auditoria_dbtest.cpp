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

// A batch of audit rows of any size, the widest texts the columns take among them: every row
// written as joined, none lost or doubled where one block ends and the next begins.
TEST(Auditoria, LoteDeQualquerTamanhoGravaTodasAsLinhas)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    Sessao sessao;
    sessao.UsuarioAtual = QStringLiteral("ANA");
    sessao.CodSistema = QStringLiteral("PST");
    for (const int n : {1, 2, 23, 24, 25, 49}) {
        SCOPED_TRACE(n);
        cx->executar(QStringLiteral("DELETE FROM MOVLOG"));
        LoteMovLog lote;
        for (int i = 0; i < n; ++i)
            lote.junta(sessao, QStringLiteral("PedidoI"),
                       QStringLiteral("%1").arg(i, 100, 10, QLatin1Char('0')), QStringLiteral("I"),
                       QString(250, QChar(u'é')));
        db::Transacao t(*cx);
        lote.envia(*cx);
        t.confirmar();
        EXPECT_TRUE(lote.vazio());
        const db::Linha l = cx->consultar(QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT CHAVE) AS C, "
                                                         "MIN(CHAVE) AS MENOR, MAX(CHAVE) AS MAIOR, "
                                                         "MIN(OBSERVACAO) AS OBS FROM MOVLOG WHERE NOMETAB = "
                                                         "'PEDIDOI' AND ACAO = 'Inclusão'"))
                                .primeira();
        EXPECT_EQ(l.inteiro(u"N"), n);
        EXPECT_EQ(l.inteiro(u"C"), n);
        EXPECT_EQ(l.texto(u"MENOR"), QStringLiteral("%1").arg(0, 100, 10, QLatin1Char('0')));
        EXPECT_EQ(l.texto(u"MAIOR"), QStringLiteral("%1").arg(n - 1, 100, 10, QLatin1Char('0')));
        EXPECT_EQ(l.texto(u"OBS"), QString(250, QChar(u'é')));
    }
}
