// Not a check: the station's back-office forms opened from the main window at 1366x768 on a small
// station (fuel group 01, contract clients, a pending fill), for a person to use in a real window.
// Runs only with CORVANE_OLHAR_TELA=1 (CORVANE_OLHAR_ITEM names the menu item, "Cad00035" unless
// set) and waits until the main window is closed.
#include "shell/nucleo/Globais.h"
#include "shell/ui/MenuPrin.h"
#include "station/ui/Registros.h"
#include "station/ui/RelRecebe.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/JanelaPrincipalTeste.h"
#include "tests/support/Valores.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(OlharRetaguarda, FormDoMenuNaJanelaPrincipal)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *sql : {
             "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'POSTO CENTRAL') "
             "MATCHING "
             "(CODEMPRESA)",
             "INSERT INTO PARAPESQ (CHAVE1) VALUES ('Código Produto')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000001', 'OLEO DIESEL S10', "
             "'01', "
             "'S')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000002', 'GASOLINA COMUM', "
             "'01', "
             "'S')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES ALFA LTDA')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETA FRETES E LOGISTICA')",
             "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('001', 'TRANSPORTADORAS')",
             "INSERT INTO CLIENTEAUT (CODCLIENTE) VALUES ('00000001')",
             "INSERT INTO CLIENTEAUT (CODCLIENTE) VALUES ('00000002')",
             "INSERT INTO CLIENTEPROM (CODCLIENTE, CODPROD, CODGRADE, PRECOPROM) VALUES ('00000001', "
             "'000001', "
             "'0000', 2.5)",
         })
        // The session's day is the workstation's, whatever the server's clock says.
        cx->executar(QString::fromUtf8(sql).replace(
            S("CURRENT_DATE"), u'\'' + QDate::currentDate().toString(S("yyyy-MM-dd")) + u'\''));
    posto::instalaFormsPosto();
    teste::LoginJanela login;
    login.nomeFilial = S("POSTO CENTRAL");
    teste::JanelaPrincipalTeste janela(banco, login);
    ASSERT_TRUE(janela.exposta);
    shell::globais().GrupoCombustivelEcf = S("01");
    const QString item = qEnvironmentVariable("CORVANE_OLHAR_ITEM", S("Cad00035"));
    if (item == QLatin1String("RelRecebe"))
        QTimer::singleShot(0, [&] { posto::TFRelRecebe::FEscolheModelo(janela.janela.get()); });
    else
        janela.janela->executaItem(item);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.janela->isVisible(); }, 30 * 60 * 1000));
}
