#include "clients/Cliente.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

// The copy of a client to a second database of the same schema.
class ExportacaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        local = banco.conectar();
        remota = secundario.conectar();
        local->executar(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO, DT_CADASTRO, OBSERVACAO) "
                           "VALUES ('00000001', 'JOSE', 150.25, '2026-12-01', 'BOM PAGADOR')"));
    }

    QString remoto(const char *coluna)
    {
        const db::Resultado r = remota->consultar(
            QStringLiteral("SELECT CAST(%1 AS VARCHAR(100)) AS V FROM CLIENTE WHERE CODCLIENTE = '00000001'")
                .arg(QLatin1String(coluna)));
        return r.vazio() ? QStringLiteral("<nenhum>") : r.primeira().texto(u"V");
    }

    teste::BancoTeste banco, secundario;
    std::unique_ptr<db::Conexao> local, remota;
    shell::MensageiroGravador mensagens;
};

TEST_F(ExportacaoTest, IncluiESobrescreveNoSecundario)
{
    EXPECT_EQ(btExportarClick(*local, secundario.parametros(), QStringLiteral("00000001")).texto,
              QStringLiteral("Dados exportados com sucesso."));
    EXPECT_EQ(remoto("NOME"), QStringLiteral("JOSE"));
    EXPECT_EQ(remoto("LIMITECREDITO"), QStringLiteral("150.2500"));
    EXPECT_EQ(remoto("OBSERVACAO"), QStringLiteral("BOM PAGADOR"));
    EXPECT_TRUE(mensagens.textos().isEmpty());

    // A row already there gets every column.
    remota->executar(
        QStringLiteral("UPDATE CLIENTE SET NOME = 'OUTRO', CGCCPF = '123' WHERE CODCLIENTE = '00000001'"));
    local->executar(QStringLiteral("UPDATE CLIENTE SET NOME = 'JOSE SILVA' WHERE CODCLIENTE = '00000001'"));
    btExportarClick(*local, secundario.parametros(), QStringLiteral("00000001"));
    EXPECT_EQ(remoto("NOME"), QStringLiteral("JOSE SILVA"));
    EXPECT_EQ(remoto("CGCCPF"), QString()); // the local NULL too
}

TEST_F(ExportacaoTest, ColunaQueSoOSecundarioTemDeixaTudoComoEstava)
{
    remota->executarDireto(QStringLiteral("ALTER TABLE CLIENTE ADD SOREMOTA VARCHAR(1)"));
    remota->desconectar();
    remota = secundario.conectar();
    try {
        btExportarClick(*local, secundario.parametros(), QStringLiteral("00000001"));
        FAIL() << "exportou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Ocorreu um erro durante a exportação do cliente:\r")))
            << e.texto().toStdString();
    }
    EXPECT_EQ(remoto("NOME"), QStringLiteral("<nenhum>"));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

} // namespace
