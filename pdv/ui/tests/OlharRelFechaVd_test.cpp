// With CORVANE_OLHAR_TELA=1 only: the main window at 1366x768 over the sales closing report's day,
// serial control on, left open for a person to open the counter order screen, press "S&omatória" and
// use the report until the main window is closed.
#include "pdv/tests/support/DiaFechamentoVendas.h"
#include "pdv/ui/tests/support/FormsPdvInstalados.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/JanelaPrincipalTeste.h"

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
    const teste::FormsPdvInstalados formsPdv;
    teste::LoginJanela login;
    login.nomeFilial = S("CENTRO");
    teste::JanelaPrincipalTeste t(banco, login);
    ASSERT_TRUE(t.exposta);
    t.janela->executaItem(QStringLiteral("NFiscal"));
    EXPECT_TRUE(t.esperaFechar());
}

} // namespace
