// With CORVANE_OLHAR_TELA=1 only: the order screen in the main window at 1366x768 over a branch with
// an open shift and cash, products with and without grades, the unregistered client and two stored
// requests, left open for a person to open the request window from it and use it until the main
// window is closed.
#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/tests/support/FormsPdvInstalados.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/JanelaPrincipalTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

void preparaFilial(teste::BancoTeste &banco)
{
    auto c = banco.conectar();
    for (
        const char *sql : {
            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'POSTO CENTRAL') MATCHING "
            "(CODEMPRESA)",
            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'POSTO BAIRRO') MATCHING "
            "(CODEMPRESA)",
            "INSERT INTO CADUSUA (USUARIO, CODVENDEDOR) VALUES ('ADMIN', '0001')",
            "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA MARIA DOS SANTOS')",
            "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'PEDRO ALVES')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000000', 'CONSUMIDOR')",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE, PREFIXCELULAR, CELULAR, EMAIL) VALUES ('00000007', "
            "'TRANSPORTES ALFA LTDA', '3222-1000', '11', '99999-0000', 'compras@alfa.com.br')",
            "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
            "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000001', 'OLEO LUBRIFICANTE 15W40 1 LITRO', "
            "'S', "
            "'UN', 'UN', 'M', 1, 39.9, 0, 'P')",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
            "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000020', 'CAMISETA POSTO', 'S', 'PC', 'PC', "
            "'M', "
            "1, 45, 1, 'P')",
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, UNIDADEENT, MULTDIVIDE, "
            "FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('P00001', 'PRODUTO GENERICO', 'S', 'UN', 'UN', "
            "'M', 1, 0, 0, 'P')",
            "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'AZUL M')",
            "INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'VERDE G')",
            "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0001')",
            "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000020', '0002')",
            "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('002', 'VENDA', '2', 'S')",
            "UPDATE PARAFAT SET TPOPPAD = '002', USAABERTURACAIXA = 'S', CONTROLEGRADE = 'S'",
        })
        c->executar(QString::fromUtf8(sql));
    c->executar(
        S("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
          "CODVENDEDOR, STATUS, CONTROLE) VALUES ('01', :PINICIO, '00:00', :PFIM, '23:59:59', '01', "
          "'0001', 'N', 9)"),
        {{S("PINICIO"), QDate::currentDate().addDays(-1)}, {S("PFIM"), QDate::currentDate().addDays(1)}});
    c->executar(
        S("INSERT INTO ABERTURACAIXA (USUARIO, CODEMPRESA, DT_ABERTURA, HR_ABERTURA) VALUES ('ADMIN', "
          "'01', :PHOJE, '07:00')"),
        {{S("PHOJE"), QDate::currentDate()}});
}

TEST(OlharSolicitacoes, PelaTelaDoPdvNaJanelaPrincipal)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    teste::BancoTeste banco;
    preparaFilial(banco);
    const teste::FormsPdvInstalados formsPdv;
    teste::LoginJanela login;
    login.nomeFilial = S("POSTO CENTRAL");
    teste::JanelaPrincipalTeste t(banco, login);
    ASSERT_TRUE(t.exposta);
    t.janela->executaItem(QStringLiteral("NFiscal"));
    EXPECT_NE(t.janela->formAberto(S("FPDVNFisc")), nullptr);
    EXPECT_TRUE(t.esperaFechar());
}

} // namespace
