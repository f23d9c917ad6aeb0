#include "security/tests/support/LeitorBiometricoFalso.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

void usuario(db::Conexao &c, const QString &nome, const TDigitais &d,
             const QString &gerente = QStringLiteral("N"))
{
    auto bytes = [](const QByteArray &b) { return b.isNull() ? db::Nulo : db::Valor(b); };
    c.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, GERENTE, DIGITAL1, DIGITAL2, DIGITAL3) "
                              "VALUES (:PU, :PG, :PD1, :PD2, :PD3)"),
               {{QStringLiteral("PU"), nome},
                {QStringLiteral("PG"), gerente},
                {QStringLiteral("PD1"), bytes(d.Digital1)},
                {QStringLiteral("PD2"), bytes(d.Digital2)},
                {QStringLiteral("PD3"), bytes(d.Digital3)}});
}

QStringList nomes(const TColecaoUsuarioBiometrico &c)
{
    QStringList r;
    for (const auto &u : c)
        r << u.Usuario;
    return r;
}

} // namespace

TEST(CarregaUsuariosBiometricos, SoQuemTemAsTresDigitais)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    // Engine templates are binary: zero bytes and high bytes must survive the round trip.
    const QByteArray binario("\x00\xff\x10O'", 5);
    usuario(*c, "ZECA", {binario, "Z2", "Z3"}, "S");
    usuario(*c, "ANA", {"A1", "A2", "A3"});
    usuario(*c, "BETO", {"B1", {}, "B3"});
    usuario(*c, "CAIO", {"C1", QByteArray(""), "C3"}, "S");
    usuario(*c, "O'DEA", {"D1", "D2", "D3"});

    const auto todos = FCarregaUsuariosBiometricos(*c);
    EXPECT_EQ(nomes(todos), QStringList({"ANA", "O'DEA", "ZECA"}));
    EXPECT_EQ(todos.back().Digitais.Digital1, binario);

    // The user being enrolled is left out, whatever his name holds.
    EXPECT_EQ(nomes(FCarregaUsuariosBiometricos(*c, "O'DEA")), QStringList({"ANA", "ZECA"}));
    EXPECT_EQ(nomes(FCarregaUsuariosBiometricos(*c, {}, true)), QStringList({"ZECA"}));

    // A switched-off user is nobody's candidate, not even as a manager; the enrolment still sees
    // his finger as taken.
    c->executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'N' WHERE USUARIO = 'ZECA'"));
    c->executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = NULL WHERE USUARIO = 'ANA'"));
    EXPECT_EQ(nomes(FCarregaUsuariosBiometricos(*c)), QStringList({"ANA", "O'DEA"}));
    EXPECT_EQ(nomes(FCarregaUsuariosBiometricos(*c, {}, true)), QStringList());
    EXPECT_EQ(nomes(FCarregaUsuariosBiometricos(*c, "ANA", false, false)), QStringList({"O'DEA", "ZECA"}));
}

TEST(IniciaLeitorBiometrico, CriaSoParaOModeloConfigurado)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const FabricaLeitorBiometrico original = fabricaLeitorBiometrico();
    int criados = 0;
    fabricaLeitorBiometrico() = [&](const QString &modelo) -> std::unique_ptr<TSenhaBiometrica> {
        ++criados;
        if (modelo != "0")
            return nullptr;
        return std::make_unique<TLeitorFalso>();
    };
    c->executarDireto(QStringLiteral("DELETE FROM PARACAD"));
    c->executarDireto(QStringLiteral("INSERT INTO PARACAD (MODELOLEITORDIGITAL) VALUES ('  ')"));
    EXPECT_EQ(FModeloLeitorDigital(*c), "");
    EXPECT_FALSE(FIniciaLeitorBiometrico(*c));
    EXPECT_EQ(criados, 0);

    c->executarDireto(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = '7'"));
    EXPECT_FALSE(FIniciaLeitorBiometrico(*c));
    EXPECT_EQ(LeitorBiometrico(), nullptr);

    c->executarDireto(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = ' 0 '"));
    ASSERT_TRUE(FIniciaLeitorBiometrico(*c));
    TSenhaBiometrica *leitor = LeitorBiometrico();
    ASSERT_NE(leitor, nullptr);
    EXPECT_TRUE(leitor->FAtivo());
    EXPECT_FALSE(leitor->OnCapturaConcluida);
    // A second start keeps the one reader.
    ASSERT_TRUE(FIniciaLeitorBiometrico(*c));
    EXPECT_EQ(LeitorBiometrico(), leitor);

    defineLeitorBiometrico(nullptr);
    fabricaLeitorBiometrico() = original;
}
