#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

class NiveisAcessoTest : public ::testing::Test
{
protected:
    void SetUp() override { PCarregaNiveisAcesso(); }
    void TearDown() override { PEsvaziaNiveisAcesso(); }
};

} // namespace

TEST_F(NiveisAcessoTest, ProcuraPeloNomeEmMaiusculas)
{
    EXPECT_TRUE(TabNiveisAcesso().empty());
    EXPECT_EQ(FNivelAcessoNome(QStringLiteral("FCDPROD")), QStringLiteral("0"));

    PAdicionaNivelAcesso(QStringLiteral("FCDPROD"), QStringLiteral("2"));
    PAdicionaNivelAcesso(QStringLiteral("fCdClie"), QStringLiteral("1"));
    PAdicionaNivelAcesso(QStringLiteral("FCDPROD"), QStringLiteral("3")); // a later row of the same form
    PAdicionaNivelAcesso(QStringLiteral("FRELVENDAS"), QStringLiteral("31"));
    const QString longo = QStringLiteral("F") + QString(60, QLatin1Char('X'));
    PAdicionaNivelAcesso(longo, QStringLiteral("1"));

    struct Caso
    {
        QString nome, nivel;
    };
    const Caso casos[] = {
        {QStringLiteral("fcdprod"), QStringLiteral("2")}, // first row wins
        {QStringLiteral("FCDPROD"), QStringLiteral("2")},
        {QStringLiteral("FCDCLIE"), QStringLiteral("1")},    // stored upper-cased
        {QStringLiteral("FRelVendas"), QStringLiteral("3")}, // level cut to one character
        {longo.toLower(), QStringLiteral("1")},              // name cut to 50 characters
        {QStringLiteral("FCDFORN"), QStringLiteral("0")},
        {QString(), QStringLiteral("0")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FNivelAcessoNome(c.nome), c.nivel) << c.nome.toStdString();
    ASSERT_EQ(TabNiveisAcesso().size(), 5u);
    EXPECT_EQ(TabNiveisAcesso()[1].FORM, QStringLiteral("FCDCLIE"));
    EXPECT_EQ(TabNiveisAcesso()[4].FORM.size(), 50);
}

TEST_F(NiveisAcessoTest, EsvaziarERecarregar)
{
    PAdicionaNivelAcesso(QStringLiteral("FCDPROD"), QStringLiteral("3"));
    PEsvaziaNiveisAcesso();
    EXPECT_EQ(FNivelAcessoNome(QStringLiteral("FCDPROD")), QStringLiteral("0"));
    PAdicionaNivelAcesso(QStringLiteral("FCDPROD"), QStringLiteral("1"));
    EXPECT_EQ(FNivelAcessoNome(QStringLiteral("FCDPROD")), QStringLiteral("1"));
    PCarregaNiveisAcesso();
    EXPECT_TRUE(TabNiveisAcesso().empty());
}

TEST_F(NiveisAcessoTest, UsuariosComTodosOsDireitos)
{
    PAdicionaNivelAcesso(QStringLiteral("FCDPROD"), QStringLiteral("1"));
    PAdicionaNivelAcesso(QStringLiteral("FCDCLIE"), QStringLiteral("0"));
    struct Caso
    {
        QString usuario, form, nivel;
    };
    const Caso casos[] = {
        {QStringLiteral("MESTRE"), QStringLiteral("FCDPROD"), QStringLiteral("3")},
        {QStringLiteral("MESTRE"), QStringLiteral("FCDCLIE"), QStringLiteral("3")},
        {QStringLiteral("ADMIN"), QStringLiteral("FSEMLINHA"), QStringLiteral("3")},
        {QStringLiteral("JOSE"), QStringLiteral("FCDPROD"), QStringLiteral("1")},
        {QStringLiteral("JOSE"), QStringLiteral("FSEMLINHA"), QStringLiteral("0")},
        {QString(), QStringLiteral("FCDPROD"), QStringLiteral("1")}, // before the login
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(FNivelAcessoForm(c.usuario, c.form), c.nivel)
            << c.usuario.toStdString() << " " << c.form.toStdString();
    }
    PEsvaziaNiveisAcesso();
    EXPECT_EQ(FNivelAcessoForm(QStringLiteral("MESTRE"), QStringLiteral("FCDPROD")),
              QStringLiteral("3")); // also with no row at all
}
