#include "deliveries/ChecagensEntrega.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace entregas;

namespace {

TEST(ChecagensEntrega, RotaEFilialCompletadasComZeros)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00012', 'CENTRO')"));
    cx->executar(QStringLiteral("DELETE FROM FILIAIS WHERE CODEMPRESA = '07'"));
    cx->executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('07', 'LOJA 7')"));
    const struct
    {
        bool rota;
        const char *digitado, *final, *mensagem;
    } casos[] = {
        {true, "12", "00012", ""},
        {true, "13", "", "Rota não cadastrada!"},
        {true, "123456", "", "Rota não cadastrada!"},
        {true, "  ", "", ""},
        {false, "7", "07", ""},
        {false, "8", "", "Código de empresa não Cadastrado !"},
        {false, "", "", ""},
    };
    for (const auto &c : casos) {
        QString codigo = QString::fromLatin1(c.digitado);
        const QString msg = c.rota ? FValidaRota(*cx, codigo) : FValidaFilial(*cx, codigo);
        EXPECT_EQ(msg, QString::fromUtf8(c.mensagem)) << c.digitado;
        EXPECT_EQ(codigo, QString::fromLatin1(c.final)) << c.digitado;
    }
}

} // namespace
