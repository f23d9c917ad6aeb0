#include "nfe/envio/AdaptadoresNFe.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

namespace {

// The builder's refusal reaches the sending as its message, the text the invoicing is told.
TEST(MontaXmlPrograma, RecusaDoConstrutorComoErroNegocio)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    nfe::MontaXmlPrograma m(*cx, QStringLiteral(NFE_ESQUEMAS_TESTE "/nfe-PL_006s/nfe_v2.00.xsd"));
    try {
        m.monta({QStringLiteral("01"), QStringLiteral("00009999"), QStringLiteral("1")}, {}, true);
        ADD_FAILURE() << "a nota inexistente foi montada";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_FALSE(e.texto().isEmpty());
    }
}

} // namespace
