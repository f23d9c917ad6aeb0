#include "deliveries/Entregas.h"
#include "deliveries/ui/ImprimeEntrega.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace entregas;

namespace {

class ImprimeEntregaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        cx = banco.conectar();
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'ARROZ 5KG', "
                 "'UN')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE) VALUES ('01', "
                 "'00000123', "
                 "'55', '000001')",
                 "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, PRECOUNIT, CODCLIENTE, "
                 "CODGRADE) "
                 "VALUES ('01', '00000123', '55', '000001', 10, '000001', '0000')",
                 "UPDATE PARAMENTREGA SET QTDVIASTIPO_R = 1",
             })
            cx->executar(QString::fromUtf8(s));
        idC = FProximoIdEntregaC(*cx);
        cx->executar(
            QStringLiteral("INSERT INTO ENTREGAC (CODEMPRESA, IDENTREGAC, DOCUMENTO, TIPO) VALUES ('01', "
                           ":I, '00000123', '55')"),
            {{QStringLiteral("I"), idC}});
        cx->executar(
            QStringLiteral("INSERT INTO ENTREGAI (CODEMPRESA, IDENTREGAI, IDENTREGAC, CODPROD, "
                           "TIPOENTREGA, QUANTIDADE, DATAPENTREGA) VALUES ('01', :I, :C, '000001', 'R', "
                           "1, '2025-03-10')"),
            {{QStringLiteral("I"), FProximoIdEntregaI(*cx)}, {QStringLiteral("C"), idC}});
        // The printer is a file here.
        cx->executar(
            QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, "
                           "TAMANHOFORM) VALUES (:S, 'DISTENTR', '*DEFAULT*', :P, 'pfEpson9pinos', 66)"),
            {{QStringLiteral("S"), shell::globais().CodSistema},
             {QStringLiteral("P"), pasta.filePath(QStringLiteral("impressora.txt"))}});
    }
    QString marca()
    {
        return cx
            ->consultar(QStringLiteral("SELECT DISTRIBUICAOIMPRESSA FROM ENTREGAC WHERE IDENTREGAC = :I"),
                        {{QStringLiteral("I"), idC}})
            .primeira()
            .texto(u"DISTRIBUICAOIMPRESSA");
    }
    bool imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        PedidoTicketsEntrega p;
        p.Documento = QStringLiteral("00000123");
        p.Tipo = QStringLiteral("55");
        p.CodEmpresa = QStringLiteral("01");
        return FImprimeEntrega(*cx, p);
    }

    QTemporaryDir pasta;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::int64_t idC = 0;
};

// Cancel and the preview leave the plan unmarked; the printer marks it printed.
TEST_F(ImprimeEntregaTest, SoAImpressoraMarcaComoDistribuida)
{
    shell::MensageiroGravador mensagens;
    impressao::TelaImp(); // installs the real preview first
    impressao::conexaoImpressao() = [this] { return cx.get(); };
    auto anterior =
        impressao::defineApresentadorPreview([](impressao::TPrintFast &, const impressao::DadosPreview &) {});
    EXPECT_FALSE(imprime(&impressao::TTelaImp::BtCancelar));
    EXPECT_EQ(marca(), QString());
    EXPECT_TRUE(imprime(&impressao::TTelaImp::BtVisualizar));
    EXPECT_EQ(marca(), QString());
    EXPECT_TRUE(imprime(&impressao::TTelaImp::BtImprimir));
    EXPECT_EQ(marca(), QStringLiteral("S")) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    QFile saida(pasta.filePath(QStringLiteral("impressora.txt")));
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saida.readAll().contains("R 000001 ARROZ 5KG"));
    impressao::defineApresentadorPreview(anterior);
    impressao::conexaoImpressao() = nullptr;
}

} // namespace
