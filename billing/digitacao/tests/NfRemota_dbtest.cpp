#include "billing/digitacao/NfRemota.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QFile>

namespace {

class NfRemota : public teste::BancoEntrada
{
public:
    void escreve(const QString &texto, QFile::Permissions modo = QFile::ReadOwner | QFile::WriteOwner)
    {
        QFile f(pasta.filePath(S("caminho.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
        f.close();
        f.setPermissions(modo);
    }
};

TEST_F(NfRemota, OffWithoutTheSectionOrAPath)
{
    EXPECT_FALSE(faturamento::FLeConfigNfRemota(pasta.path()));
    for (const char *texto : {"[OUTRA]\nCAMINHO=x\n", "[DATABASENF]\nCAMINHO=  \nUSUARIO=SYSDBA\n"}) {
        escreve(S(texto));
        EXPECT_FALSE(faturamento::FLeConfigNfRemota(pasta.path())) << texto;
        EXPECT_EQ(faturamento::PChecaConexoesEspeciais(pasta.path()).conexao, nullptr);
    }
}

// The password is kept scrambled, and only in a file its owner alone may read.
TEST_F(NfRemota, PasswordScrambledInAPrivateFile)
{
    qunsetenv("CORVANE_CHAVE_INI");
    escreve(S("[DATABASENF]\nCAMINHO= srv:/dados/nf.fdb \nUSUARIO=SYSDBA\nSENHA=49976UB8E7CUBCFE\n"));
    const std::optional<faturamento::ConfigNfRemota> c = faturamento::FLeConfigNfRemota(pasta.path());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->caminho, S("srv:/dados/nf.fdb"));
    EXPECT_EQ(c->usuario, S("SYSDBA"));
    EXPECT_EQ(c->senha, S("SYSDBA12"));
    escreve(S("[DATABASENF]\nCAMINHO=srv:/dados/nf.fdb\nSENHA=49976UB8E7CUBCFE\n"),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_THROW(faturamento::FLeConfigNfRemota(pasta.path()), shell::ErroNegocio);
}

// The complete variant is an explicit setting of the section, off unless "S".
TEST_F(NfRemota, CompleteVariantOnlyWhenSet)
{
    const std::pair<const char *, bool> casos[] = {
        {"", false}, {"VarianteNFRemotaCompleta=N\n", false}, {"VarianteNFRemotaCompleta= s \n", true}};
    for (const auto &[linha, completa] : casos) {
        SCOPED_TRACE(linha);
        escreve(S("[DATABASENF]\nCAMINHO=srv:/dados/nf.fdb\n") + S(linha));
        const std::optional<faturamento::ConfigNfRemota> c = faturamento::FLeConfigNfRemota(pasta.path());
        ASSERT_TRUE(c);
        EXPECT_EQ(c->completa, completa);
    }
}

// Under the complete variant the entry reads its orders in the remote database; otherwise only the
// invoices go there.
TEST_F(NfRemota, CompleteVariantKeepsTheOrdersThere)
{
    teste::BancoTeste outro;
    std::shared_ptr<db::Conexao> remota = outro.conectar();
    teste::ChavePedidoNF k;
    k.codPedido = S("00000077");
    teste::inserePedidoNF(*remota, k);
    for (const bool completa : {false, true}) {
        SCOPED_TRACE(completa);
        auto e = entrada();
        e->defineNfRemota(remota, completa);
        EXPECT_EQ(&e->conexao(), completa ? remota.get() : cx.get());
        EXPECT_EQ(&e->conexaoNf(), remota.get());
        EXPECT_EQ(&e->conexaoPrincipal(), cx.get());
        EXPECT_EQ(e->FAbrePedidoC(S("00000077")), completa);
    }
}

// A configured database is a second connection of the entry; the main one stays as it was.
TEST_F(NfRemota, ConnectsTheSecondDatabase)
{
    if (!banco->parametros().senha.isEmpty())
        GTEST_SKIP() << "a server's password would have to be written scrambled";
    escreve(S("[DATABASENF]\nCAMINHO=") + banco->parametros().banco + S("\nUSUARIO=") +
            banco->parametros().usuario + S("\n"));
    std::unique_ptr<db::Conexao> remota = faturamento::PChecaConexoesEspeciais(pasta.path()).conexao;
    ASSERT_NE(remota, nullptr);
    EXPECT_TRUE(remota->conectado());
    auto e = entrada();
    EXPECT_EQ(&e->conexaoNf(), cx.get());
    db::Conexao *r = remota.get();
    e->defineNfRemota(std::move(remota));
    EXPECT_TRUE(e->nfRemotaConectada());
    EXPECT_EQ(&e->conexaoNf(), r);
    EXPECT_EQ(&e->conexao(), cx.get());
}

} // namespace
