#pragma once

// The program's main window on a test's database, every area's forms installed as the program
// installs them, at 1366x740 (the screen less the window manager's title bar), no login: the
// session is set by hand. A test's fixture derives from it and may fill the database first.
#include "app/Areas.h"
#include "app/Forms.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace teste {

class JanelaDoMenuTeste : public ::testing::Test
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
        shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().DataMovAtual = dataMovimento();
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Janelas.ini"));
        conexao = banco.conectar();
        antesDaJanela();
        ambiente.pastaAtual = pasta.path();
        ambiente.pastaExecutavel = pasta.path();
        janela = std::make_unique<shell::TMenuPrin>(ambiente);
        janela->dados().CnCorvane().conectar(banco.parametros());
        janela->resize(1366, 740);
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    }
    void TearDown() override { janela.reset(); }

    virtual QString dataMovimento() const { return QStringLiteral("15/03/2011"); }
    // The test's rows, written before the window opens.
    virtual void antesDaJanela() {}

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> conexao;
    QTemporaryDir pasta;
    shell::AmbienteInicio ambiente;
    std::unique_ptr<shell::TMenuPrin> janela;
};

} // namespace teste
