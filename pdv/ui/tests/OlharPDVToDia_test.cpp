// With CORVANE_OLHAR_TELA=1 only: "Lista Totais do PDV" in the main window at 1366x768 over the day
// of the day-totals fixture, left open for a person to use it until the main window is closed.
#include "dbupdate/AtualizadorBanco.h"
#include "pdv/relatorios/OpcoesTotaisDia.h"
#include "pdv/tests/support/DiaTotais.h"
#include "pdv/ui/InstalaPdv.h"
#include "pdv/ui/PDVToDia.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MensageiroJanela.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class OlharPDVToDia : public teste::DiaTotais
{
};

TEST_F(OlharPDVToDia, NaJanelaPrincipal)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    exec("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN')");
    exec("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, NUMPARC) VALUES ('0001', '01', "
         "'0001', 3)");
    exec("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAPEDIDO) VALUES ('01', 'S')");
    cx->desconectar();
    pdv::instalaFormsPdv();
    QTemporaryDir pasta;
    shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(S("Janelas.ini"));
    pdv::caminhoOpcoesTotaisDia() = pasta.filePath(S("Filtros.ini"));
    shell::MensageiroJanela caixas;
    shell::Mensageiro *anterior = shell::defineMensageiro(&caixas);
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    ambiente.bancoPadrao = banco.parametros().banco;
    ambiente.atualizaBanco = [](db::Conexao &c) {
        dbupdate::AtualizadorBanco a(c, dbupdate::passosDoSistema());
        return a.executar().linhasFalhas();
    };
    qputenv("CORVANE_USUARIO_BANCO", banco.parametros().usuario.toUtf8());
    qputenv("CORVANE_SENHA_BANCO", banco.parametros().senha.toUtf8());
    shell::TMenuPrin::telaLogin() = [](shell::TMenuPrin &) {
        shell::globais().UsuarioAtual = S("ADMIN");
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("10/03/2026");
        shell::globais().NomeFilialAtual = S("CENTRO");
        return true;
    };
    {
        shell::TMenuPrin janela(ambiente);
        janela.FormCreate();
        janela.resize(1366, 740);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        janela.FormActivate();
        shell::janelaUnica<pdv::TFPDVToDia>([] { return new pdv::TFPDVToDia; })->mostra();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.isVisible(); }, 30 * 60 * 1000));
    }
    shell::TMenuPrin::telaLogin() = {};
    shell::defineMensageiro(anterior);
}

} // namespace
