#include "products/VerificacoesProduto.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using namespace produtos;

// The tables the product checks read and other areas fill: volumes, service classes and the
// branch's NFS-e city layout.
TEST(VerificacoesProdutoTabelas, VolumesTiposDeServicoEPrefeitura)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    cx->executar(QStringLiteral("INSERT INTO VOLUMES (CODVOLUME, VALOR) VALUES ('005', 'CAIXA')"));
    cx->executar(QStringLiteral(
        "INSERT INTO CLASTIPOSERVICO (CODTIPOSERVICO, DESCRICAO) VALUES ('000001', 'MANUTENCAO')"));
    const struct
    {
        bool volume;
        const char *digitado, *mensagem, *fica;
    } casos[] = {
        {true, "5", "", "005"},
        {true, "6", "Volume não cadastrado.", ""},
        {true, "", "", ""},
        {true, "5'", "Volume não cadastrado.", ""},
        {false, "000001", "", "000001"},
        {false, "000002", "Código da classificação do tipo de serviço não encontrado.", ""},
        {false, "", "", ""},
    };
    for (const auto &c : casos) {
        QString v = S(c.digitado);
        const shell::Recusa r = c.volume ? FValidaVolume(*cx, v) : FValidaTipoServico(*cx, v);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.digitado;
        EXPECT_EQ(v, S(c.fica)) << c.digitado;
    }

    EXPECT_EQ(FCarregaParametrosProduto(*cx, sessao).prefeitura, 0);
    cx->executar(
        QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, PREFEITURA) VALUES ('01', '1', 3)"));
    cx->executar(
        QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, PREFEITURA) VALUES ('02', '1', 1)"));
    EXPECT_EQ(FCarregaParametrosProduto(*cx, sessao).prefeitura, 3);
}

} // namespace
