#pragma once

#include "dbupdate/AtualizadorBanco.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/MensageiroJanela.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/BancoTeste.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace teste {

// Who the login of a test's main window puts in the session.
struct LoginJanela
{
    QString usuario = QStringLiteral("ADMIN");
    QString empresa = QStringLiteral("01");
    QString dataMov = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    QString nomeFilial;
};

// The main window at 1366x740 on a test's database, started and logged in as the program does, its
// window state in a scratch folder; the areas' forms are installed by the caller first. With
// `comCaixas` messages go to real boxes (a person answers them), else to the caller's messenger.
class JanelaPrincipalTeste
{
public:
    JanelaPrincipalTeste(const BancoTeste &banco, LoginJanela login = {}, bool comCaixas = true)
    {
        shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Janelas.ini"));
        if (comCaixas)
            anterior = shell::defineMensageiro(&caixas);
        ambiente.pastaAtual = pasta.path();
        ambiente.pastaExecutavel = pasta.path();
        ambiente.bancoPadrao = banco.parametros().banco;
        ambiente.atualizaBanco = [](db::Conexao &c) {
            dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
            return a.executar().linhasFalhas();
        };
        qputenv("CORVANE_USUARIO_BANCO", banco.parametros().usuario.toUtf8());
        qputenv("CORVANE_SENHA_BANCO", banco.parametros().senha.toUtf8());
        shell::TMenuPrin::telaLogin() = [login](shell::TMenuPrin &) {
            shell::globais().UsuarioAtual = login.usuario;
            shell::globais().CodEmpresaAtual = login.empresa;
            shell::globais().DataMovAtual = login.dataMov;
            if (!login.nomeFilial.isEmpty())
                shell::globais().NomeFilialAtual = login.nomeFilial;
            return true;
        };
        janela = std::make_unique<shell::TMenuPrin>(ambiente);
        janela->FormCreate();
        janela->resize(1366, 740);
        janela->show();
        exposta = QTest::qWaitForWindowExposed(janela.get());
        janela->FormActivate();
        // The start reads the working date again; the test's day stands.
        shell::globais().DataMovAtual = login.dataMov;
    }
    ~JanelaPrincipalTeste()
    {
        janela.reset();
        shell::TMenuPrin::telaLogin() = {};
        if (anterior)
            shell::defineMensageiro(anterior);
    }
    JanelaPrincipalTeste(const JanelaPrincipalTeste &) = delete;
    JanelaPrincipalTeste &operator=(const JanelaPrincipalTeste &) = delete;

    // Waits (half an hour at most) for a person to close the main window.
    bool esperaFechar()
    {
        return QTest::qWaitFor([&] { return !janela->isVisible(); }, 30 * 60 * 1000);
    }

    shell::MensageiroJanela caixas;
    shell::Mensageiro *anterior = nullptr;
    QTemporaryDir pasta;
    shell::AmbienteInicio ambiente;
    std::unique_ptr<shell::TMenuPrin> janela;
    bool exposta = false;
};

} // namespace teste
