#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/cadastro/Agenda.h"
#include "shell/cadastro/Cadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/ui/Agenda.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

class RelatoriosTextoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        anterior = conexaoImpressao();
        conexaoImpressao() = [this] { return cx.get(); };
        instalaRelatoriosShell();
        // The next printout goes to a file: 60 lines, no margins, plain text model.
        saida = pasta.filePath(QStringLiteral("saida.prn"));
        auto &v = estadoImpressao().VetorImpressao;
        v = {QStringLiteral("60"),
             QStringLiteral("0"),
             QStringLiteral("0"),
             saida,
             QString(),
             QStringLiteral("False"),
             QStringLiteral("False"),
             QStringLiteral("False"),
             QString(),
             QStringLiteral("False"),
             QStringLiteral("False")};
    }
    void TearDown() override
    {
        conexaoImpressao() = anterior;
        shell::impressoraListaCadastro() = {};
        shell::impressoraAgenda() = {};
    }
    // Answers the prompt as soon as it is shown.
    static void responde(QPushButton *TTelaImp::*botao)
    {
        QTimer::singleShot(0, [botao] { (TelaImp()->*botao)->click(); });
    }
    QString conteudo() const
    {
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::function<db::Conexao *()> anterior;
    QTemporaryDir pasta;
    QString saida;
};

TEST_F(RelatoriosTextoTest, ListaDeCadastroImpressaComCabecalhoELinhas)
{
    shell::PedidoLista p;
    p.titulo1 = QStringLiteral("CADASTRO DE TESTE");
    p.esquerda2 = QStringLiteral("Matriz");
    p.esquerda3 = QStringLiteral("Sistema de Posto v15.08re");
    p.opcaoMenu = QStringLiteral("FCADTESTE");
    p.colunas1 = QStringLiteral("Estado,000;Aliquota,010");
    p.linhas.push_back({{{0, QStringLiteral("GO")}, {10, QStringLiteral("17,00")}}});
    p.linhas.push_back({});
    p.linhas.push_back({{{0, QStringLiteral("TO")}, {10, QStringLiteral("18,00")}}});
    responde(&TTelaImp::BtImprimir);
    ASSERT_TRUE(shell::impressoraListaCadastro()(p));
    const QString texto = conteudo();
    EXPECT_TRUE(texto.contains(QStringLiteral("CADASTRO DE TESTE")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Matriz")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Estado    Aliquota")));
    EXPECT_TRUE(texto.contains(QStringLiteral("GO        17,00\r\n\r\nTO        18,00")));
}

TEST_F(RelatoriosTextoTest, PromptCanceladoNaoImprime)
{
    shell::PedidoLista p;
    p.opcaoMenu = QStringLiteral("FCADTESTE");
    p.linhas.push_back({{{0, QStringLiteral("GO")}}});
    responde(&TTelaImp::BtCancelar);
    EXPECT_FALSE(shell::impressoraListaCadastro()(p));
    EXPECT_FALSE(QFile::exists(saida));
}

TEST_F(RelatoriosTextoTest, AgendaSemCabecalhoAutomatico)
{
    std::vector<shell::LinhaImpressaoAgenda> linhas;
    linhas.push_back({0, QStringLiteral("AGENDA"), true, QStringLiteral("ExpandidoLiga"), false});
    linhas.push_back({0, QStringLiteral("USUARIO.: ANA"), true, QString(), false});
    linhas.push_back({8, QStringLiteral("Reunião"), true, QString(), false});
    responde(&TTelaImp::BtImprimir);
    ASSERT_TRUE(shell::impressoraAgenda()(linhas, QStringLiteral("FCalendAgenda")));
    const QString texto = conteudo();
    EXPECT_TRUE(texto.contains(QStringLiteral("USUARIO.: ANA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Página:")));
}

// A report given its caller's connection prints with none installed; without one either, a cancelled
// prompt still just cancels and any other answer is refused.
TEST_F(RelatoriosTextoTest, ConexaoDoChamadorOuAInstalada)
{
    conexaoImpressao() = nullptr;
    const auto prepara = [](TPrintFast &pf) { pf.PageHeader = false; };
    const auto corpo = [](TPrintFast &pf) { pf.PEscreve(QStringLiteral("LINHA DO CHAMADOR"), 0, true); };
    responde(&TTelaImp::BtImprimir);
    ASSERT_TRUE(FExecutaRelatorioTexto(*cx, QStringLiteral("FCADTESTE"), prepara, corpo));
    EXPECT_TRUE(conteudo().contains(QStringLiteral("LINHA DO CHAMADOR")));

    responde(&TTelaImp::BtCancelar);
    EXPECT_FALSE(FExecutaRelatorioTexto(QStringLiteral("FCADTESTE"), prepara, corpo));
    responde(&TTelaImp::BtImprimir);
    try {
        FExecutaRelatorioTexto(QStringLiteral("FCADTESTE"), prepara, corpo);
        ADD_FAILURE() << "printed without a connection";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Conexão com o banco de dados não está aberta."));
    }
}

} // namespace
