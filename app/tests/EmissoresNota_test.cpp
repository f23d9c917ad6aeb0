// The program's NF-e issuer: the register check and the XML build are the real ones, and the sending
// runs on the program's ports.

#include "app/EmissoresNota.h"
#include "billing/faturamento/EmissoresEletronicos.h"
#include "nfe/envio/EnvioNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(EmissoresNota, VerificacaoEXmlDaNFeSaoOsReais)
{
    app::instalaEmissoresNota();
    faturamento::IEmissorNFe *nfe = faturamento::EmissoresNota::programa().nfe;
    ASSERT_NE(nfe, nullptr);
    EXPECT_TRUE(nfe::PortasProgramaNFe::programa().fonte);
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const QString motivos =
        nfe->PVerificaCadastrosNFe(*cx, QStringLiteral("77"), QStringLiteral("99999999"), {}, {});
    EXPECT_TRUE(motivos.startsWith(QStringLiteral(" - Cliente 99999999 não cadastrado.\r\n")))
        << motivos.toStdString();
    EXPECT_TRUE(motivos.endsWith(QStringLiteral(" - Filial 77 não cadastrada."))) << motivos.toStdString();

    QTemporaryDir pasta;
    try {
        nfe->PMontaXMLNFe(*cx, QStringLiteral("77"), QStringLiteral("00000001"), QStringLiteral("1"),
                          QStringLiteral("1"), pasta.path(), false);
        ADD_FAILURE() << "an invoice that does not exist was built";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Nota fiscal 00000001 série 1 não encontrada."));
    }
}
