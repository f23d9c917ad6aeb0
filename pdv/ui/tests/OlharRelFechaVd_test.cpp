// With CORVANE_OLHAR_TELA=1 only: the main window at 1366x768 over the sales closing report's day,
// serial control on, left open for a person to open the counter order screen, press "S&omatória" and
// use the report until the main window is closed.
#include "dbupdate/AtualizadorBanco.h"
#include "pdv/tests/support/DiaFechamentoVendas.h"
#include "pdv/ui/InstalaPdv.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/MensageiroJanela.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class OlharRelFechaVd : public teste::DiaFechamentoVendas
{
};

TEST_F(OlharRelFechaVd, PelaSomatoriaDoPdv)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    for (const char *sql : {
             "INSERT INTO CADUSUA (USUARIO, CODVENDEDOR) VALUES ('ADMIN', '0001')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA MARIA DOS SANTOS')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000000', 'CONSUMIDOR')",
             "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('002', 'VENDA', '2', 'S')",
             "UPDATE PARAFAT SET TPOPPAD = '002', USAABERTURACAIXA = 'S', CONTROLESERIE = 'S'",
         })
        exec(sql);
    exec(S("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
           "CODVENDEDOR, STATUS, CONTROLE) VALUES ('01', :PINICIO, '00:00', :PFIM, '23:59:59', '01', "
           "'0001', 'N', 9)"),
         {{S("PINICIO"), QDate::currentDate().addDays(-1)}, {S("PFIM"), QDate::currentDate().addDays(1)}});
    exec(S("INSERT INTO ABERTURACAIXA (USUARIO, CODEMPRESA, DT_ABERTURA, HR_ABERTURA) VALUES ('ADMIN', "
           "'01', :PHOJE, '07:00')"),
         {{S("PHOJE"), QDate::currentDate()}});
    cx.reset();
    pdv::instalaFormsPdv();
    QTemporaryDir pasta;
    shell::TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(S("Janelas.ini"));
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
        shell::globais().DataMovAtual = QDate::currentDate().toString(S("dd/MM/yyyy"));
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
        shell::globais().DataMovAtual = QDate::currentDate().toString(S("dd/MM/yyyy"));
        janela.executaItem(QStringLiteral("NFiscal"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.isVisible(); }, 30 * 60 * 1000));
    }
    shell::TMenuPrin::telaLogin() = {};
    shell::defineMensageiro(anterior);
}

} // namespace
