// The cities' register opened from the client form's city, with every area's forms installed as the
// program installs them: it opens on a new city, and the city saved there fills the client's field.
#include "app/Areas.h"
#include "app/Forms.h"
#include "clients/ui/CadClie.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CidadeDoClienteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        teste::aplicacao();
        app::registraAreas();
        app::instalaForms();
    }
    void SetUp() override
    {
        shell::globais() = shell::Globais();
        shell::globais().UsuarioAtual = S("ADMIN");
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("15/03/2011");
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(S("Janelas.ini"));
        conexao = banco.conectar();
        ambiente.pastaAtual = pasta.path();
        ambiente.pastaExecutavel = pasta.path();
        janela = std::make_unique<shell::TMenuPrin>(ambiente);
        janela->dados().CnCorvane().conectar(banco.parametros());
        janela->resize(1366, 740);
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    }
    void TearDown() override { janela.reset(); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> conexao;
    QTemporaryDir pasta;
    shell::AmbienteInicio ambiente;
    shell::MensageiroGravador mensagens;
    std::unique_ptr<shell::TMenuPrin> janela;
};

TEST_F(CidadeDoClienteTest, CidadeIncluidaVoltaAoCliente)
{
    janela->executaItem(S("Cad00018"));
    auto *cliente = qobject_cast<clientes::TFCadClie *>(janela->formAberto(S("FCadClie")));
    ASSERT_NE(cliente, nullptr);
    cliente->maquina().clica(shell::Botao::Incluir);
    ASSERT_EQ(cliente->Modo(), shell::ModoTela::Inclusao);
    QLineEdit *codigo = cliente->edit(S("CodCidade"));
    ASSERT_NE(codigo, nullptr);

    auto *botao = cliente->findChild<QAbstractButton *>(S("BtCadCodCidade"));
    ASSERT_NE(botao, nullptr);
    botao->click();
    QCoreApplication::processEvents();
    auto *cidades = qobject_cast<shell::TFrmCadastroBasico *>(janela->formAberto(S("CadCid")));
    ASSERT_NE(cidades, nullptr);
    // Ready for the new city, with no second F2.
    EXPECT_EQ(cidades->Modo(), shell::ModoTela::Inclusao);

    shell::defineValorBanco(cidades->editor(S("CIDADE")), S("BELO HORIZONTE"));
    shell::defineValorBanco(cidades->editor(S("ESTADO")), S("MG"));
    cidades->maquina().clica(shell::Botao::Ok);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList());
    const QString gravada =
        conexao->consultar(S("SELECT CODCIDADE FROM CIDADES WHERE CIDADE = 'BELO HORIZONTE'"))
            .primeira()
            .texto(u"CODCIDADE");
    ASSERT_FALSE(gravada.isEmpty());
    EXPECT_EQ(codigo->text().trimmed(), gravada.trimmed());

    // A second city saved there later is no longer the client's.
    codigo->clear();
    shell::defineValorBanco(cidades->editor(S("CIDADE")), S("CONTAGEM"));
    shell::defineValorBanco(cidades->editor(S("ESTADO")), S("MG"));
    cidades->maquina().clica(shell::Botao::Ok);
    QCoreApplication::processEvents();
    EXPECT_TRUE(codigo->text().trimmed().isEmpty());
}

} // namespace
