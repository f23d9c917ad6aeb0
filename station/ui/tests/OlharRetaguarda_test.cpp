// Not a check: the station's back-office forms opened from the main window at 1366x768 on a small
// station (fuel group 01, contract clients, the day's centralised cash, a bank account, a supplier and
// carriers), for a person to use in a real window.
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
             // The centralised cash of the day: its typed amounts, two postable accounts assigned to
             // the pump sales and the shift closing, a sale and its reversal.
             "INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010001', 'VENDAS PISTA')",
             "INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010002', 'FECHAMENTO TURNO')",
             "INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('10100', 'RECEITAS')",
             "INSERT INTO CXCENTRALIZADO (CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX) VALUES ('01', 1, 1, "
             "'1010001')",
             "INSERT INTO CXCENTRALIZADO (CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX) VALUES ('01', 1, 5, "
             "'1010002')",
             "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('1', "
             "'01', '1010001', CURRENT_DATE, 'C', 1500)",
             "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('2', "
             "'01', '1010001', CURRENT_DATE, 'D', 120)",
             "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('3', "
             "'01', '1010002', CURRENT_DATE, 'C', 830.5)",
             "INSERT INTO MVCXCENTRALIZADO (CODEMPRESA, DATAMOV, VLRDINHABERT, VLRCHEQABERT) VALUES ('01', "
             "CURRENT_DATE, 300, 50)",
             // The change cheques' bank, agency and account; the analyses' supplier and carriers.
             "INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO DO BRASIL')",
             "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00012', 'CENTRO')",
             "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA) VALUES ('01', '0001', '00012', "
             "'12345')",
             "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA SUL')",
             "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0003', 'TRANSPORTES RAPIDO')",
             "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0004', 'ALFA CARGAS')",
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
