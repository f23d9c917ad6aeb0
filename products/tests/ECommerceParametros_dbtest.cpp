#include "products/ECommerceParametros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

class ECommerceParametrosTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

QStringList servicos(const TParamECommerce &p)
{
    QStringList r;
    for (const auto &[codigo, descricao] : p.ServicosEntrega.servicos())
        r << QStringLiteral("%1=%2").arg(codigo).arg(descricao);
    return r;
}

} // namespace

// An empty PARAECOM: the defaults, and the companion tables are still read.
TEST_F(ECommerceParametrosTest, SemLinhaOsPadroesEAsTabelasCompanheiras)
{
    cx->executarDireto(QStringLiteral("DELETE FROM PARAECOM"));
    cx->executarDireto(QStringLiteral("INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0001', 'VISA')"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO PARAECOM_CONVENIO (OPERADORA, FORMAPGTO, CONVENIO) VALUES (4, 2, "
                       "'0001')"));
    cx->executarDireto(QStringLiteral("INSERT INTO PARAECOM_TIPOOPERACAO (FORMAPGTO, CODOPERDENTROESTADO, "
                                      "CODOPERFORAESTADO) VALUES (9, '101', '201')"));
    cx->executarDireto(QStringLiteral("INSERT INTO PARAECOM_TIPOOPERACAO (FORMAPGTO, CODOPERDENTROESTADO, "
                                      "CODOPERFORAESTADO) VALUES (3, '102', '202')"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO PARAECOM_SERVICOENTREGA (CODIGO, DESCRICAO) VALUES (3, 'PAC')"));
    TParamECommerce p = TDadosParamECommerce(*cx).FCarregaParametros();
    EXPECT_FALSE(p.ProdPaiFilho);
    EXPECT_FALSE(p.UtilizaECom);
    EXPECT_EQ(p.FilialSincronizacao, QStringLiteral("00"));
    EXPECT_TRUE(p.GruposNaoSincronizar.isEmpty());
    EXPECT_NE(std::find(p.Convenios.itens().begin(), p.Convenios.itens().end(),
                        std::pair{QStringLiteral("4;2"), QStringLiteral("0001")}),
              p.Convenios.itens().end());
    EXPECT_EQ(p.Convenios.ProximaOperadora, 5);
    EXPECT_EQ(p.Convenios.ProximaFormaPgto, 3);
    ASSERT_EQ(p.Formas.FQuantidade(), 2);
    EXPECT_EQ(p.Formas.FForma(0).FormaPgto, 3);
    EXPECT_EQ(p.Formas.FLocaliza(9)->CodOperForaEstado, QStringLiteral("201"));
    EXPECT_EQ(servicos(p), (QStringList{"0=", "1=Sedex", "2=e-Sedex", "3=PAC"}));

    // An agreement must be a registered card agreement.
    EXPECT_THROW(
        cx->executarDireto(QStringLiteral("INSERT INTO PARAECOM_CONVENIO (OPERADORA, FORMAPGTO, CONVENIO) "
                                          "VALUES (1, 1, '9999')")),
        db::ErroChaveEstrangeira);
}

TEST_F(ECommerceParametrosTest, LinhaPreenchida)
{
    cx->executarDireto(QStringLiteral("DELETE FROM PARAECOM"));
    cx->executarDireto(QStringLiteral(
        "INSERT INTO PARAECOM (PRODPAIFILHO, UTILIZAECOM, FILIALSINCRONIZACAO, CODOPERDENTROESTADO, "
        "CODOPERFORAESTADO, CAMINHORAVEPEDIDO, GRUPOPRODNSINCRONIZAR) VALUES ('S', 'S', '02', '001', '002', "
        "'/relatorios/pedido.rav', '\"01\",\"02\"')"));
    TParamECommerce p;
    TDadosParamECommerce(*cx).PCarregaParametros(p);
    EXPECT_TRUE(p.ProdPaiFilho);
    EXPECT_TRUE(p.UtilizaECom);
    EXPECT_EQ(p.FilialSincronizacao, QStringLiteral("02"));
    EXPECT_EQ(p.CodOperForaEstado, QStringLiteral("002"));
    EXPECT_EQ(p.CaminhoRavePedido, QStringLiteral("/relatorios/pedido.rav"));
    EXPECT_EQ(p.GruposNaoSincronizar, (QStringList{"01", "02"}));
    // A new row's defaults.
    cx->executarDireto(QStringLiteral("DELETE FROM PARAECOM"));
    cx->executarDireto(QStringLiteral("INSERT INTO PARAECOM (CODOPERDENTROESTADO) VALUES ('001')"));
    TDadosParamECommerce(*cx).PCarregaParametros(p);
    EXPECT_FALSE(p.ProdPaiFilho);
    EXPECT_EQ(p.FilialSincronizacao, QStringLiteral("00"));
}

TEST_F(ECommerceParametrosTest, ServicoFixoNaTabelaParaALeitura)
{
    for (int codigo : {2, 0, -4}) {
        cx->executarDireto(QStringLiteral("DELETE FROM PARAECOM_SERVICOENTREGA"));
        cx->executar(
            QStringLiteral("INSERT INTO PARAECOM_SERVICOENTREGA (CODIGO, DESCRICAO) VALUES (:PC, 'X')"),
            {{QStringLiteral("PC"), std::int64_t(codigo)}});
        try {
            TDadosParamECommerce(*cx).FCarregaParametros();
            ADD_FAILURE() << codigo;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(),
                      S("O serviço de entrega de código %1 é fixo e não pode ser alterado.").arg(codigo));
        }
    }
}
