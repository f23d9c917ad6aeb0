#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(Integracao, ValoresDosCampos)
{
    EXPECT_EQ(FValorMvInteg(Decimal::doTexto(u"2.5")), QStringLiteral("0000000000025000"));
    EXPECT_EQ(FValorMvInteg(0.0), QStringLiteral("0000000000000000"));
    EXPECT_EQ(FValorMvInteg(Decimal::doTexto(u"-2.5")), QStringLiteral("0000000000-25000"));
    EXPECT_EQ(FValorMvInteg(true), QStringLiteral("True"));
    EXPECT_EQ(FValorMvInteg(false), QStringLiteral("False"));
    EXPECT_EQ(FValorMvInteg(QDate(2012, 3, 5)), QStringLiteral("05/03/2012"));
    EXPECT_EQ(FValorMvInteg(std::int64_t(42)), QStringLiteral("42"));
    EXPECT_EQ(FValorMvInteg(QString(300, QLatin1Char('x'))).size(), 250);
    EXPECT_EQ(FValorMvInteg(db::Nulo), QString());
}

TEST(Integracao, ChaveValida)
{
    EXPECT_FALSE(FChaveMvIntegValida(QStringLiteral("01;55;;00000022")));
    EXPECT_TRUE(FChaveMvIntegValida(QStringLiteral("01;55;00000456;")));
    EXPECT_TRUE(FChaveMvIntegValida(QStringLiteral("sem separador")));
    EXPECT_FALSE(FChaveMvIntegValida(QStringLiteral(" ;x")));
}

TEST(Integracao, EmpacotamentoEmPedacos)
{
    // Six values of 98 characters (100 with the quotes): 600 characters with the separators.
    std::vector<CampoIntegracao> campos;
    for (int i = 0; i < 6; ++i)
        campos.push_back({QString(98, QChar('a' + i))});
    campos.insert(campos.begin() + 1, CampoIntegracao{QStringLiteral("memo"), true});
    const CamposMvInteg c = FEmpacotaMvInteg(campos);
    const QString v0 = QLatin1Char('"') + QString(98, QLatin1Char('a')) + QLatin1Char('"');
    const QString v1 = QLatin1Char('"') + QString(98, QLatin1Char('b')) + QLatin1Char('"');
    EXPECT_EQ(c.campos[0], v0 + QLatin1Char('#') + v1);
    EXPECT_TRUE(c.campos[1].startsWith(QStringLiteral("#\"c")));
    EXPECT_TRUE(c.campos[2].startsWith(QStringLiteral("\"e")));
    EXPECT_TRUE(c.campos[3].isEmpty());
    EXPECT_TRUE(c.campo6.isEmpty());
    EXPECT_FALSE((c.campos.join(QString())).contains(QStringLiteral("memo")));

    // Beyond CAMPO5 nothing is lost: the rest goes whole to CAMPO6.
    std::vector<CampoIntegracao> muitos(30, CampoIntegracao{QString(98, QLatin1Char('z'))});
    const CamposMvInteg m = FEmpacotaMvInteg(muitos);
    int total = 0;
    for (const QString &s : m.campos)
        total += int(s.count(QLatin1Char('"')));
    total += int(m.campo6.count(QLatin1Char('"')));
    EXPECT_EQ(total, 60);
    EXPECT_FALSE(m.campo6.isEmpty());
}

TEST(Integracao, GravaLinhaNaTransacaoDoChamador)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->iniciarTransacao();
    PGravaMvInteg(*cx, QStringLiteral("PedidoC"), QStringLiteral("01;55;00000001;00000002"),
                  QStringLiteral("i"), {{QStringLiteral("01")}, {Decimal::doTexto(u"10")}},
                  QStringLiteral("QPedido"));
    const db::Linha l =
        cx->consultar(QStringLiteral("SELECT ACAO, TABELA, ALIAS, CAMPO1, CAMPO2, CAMPO6 FROM MVINTEG"))
            .primeira();
    EXPECT_EQ(l.texto(u"ACAO"), QStringLiteral("I"));
    EXPECT_EQ(l.texto(u"TABELA"), QStringLiteral("PEDIDOC"));
    EXPECT_EQ(l.texto(u"ALIAS"), QStringLiteral("DBCORVANE"));
    EXPECT_EQ(l.texto(u"CAMPO1"), QStringLiteral("\"01\"#\"0000000000100000\""));
    EXPECT_TRUE(l.nulo(u"CAMPO6"));
    EXPECT_THROW(PGravaMvInteg(*cx, QStringLiteral("X"), QStringLiteral("01;;2"), QStringLiteral("A"),
                               {{QStringLiteral("1")}}, QStringLiteral("Q")),
                 ErroNegocio);
    try {
        PGravaMvInteg(*cx, QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("A"), {},
                      QStringLiteral("QVazia"));
        FAIL();
    } catch (const ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  QStringLiteral("O componente QVazia está vazio!\rNão será gerada a integração para este "
                                 "movimento.\rEntre em contado com o suporte."));
    }
    cx->desfazerTransacao();
}
