// With CORVANE_OLHAR_TELA=1 only: the order screen in the main window at 1366x768 over a branch with
// an open shift and cash, products with and without grades, the unregistered client and two stored
// requests, left open for a person to open the request window from it and use it until the main
// window is closed.
#include "dbupdate/AtualizadorBanco.h"
#include "pdv/ui/InstalaPdv.h"
#include "pdv/ui/PDVNFisc.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/MensageiroJanela.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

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
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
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
        EXPECT_NE(janela.formAberto(S("FPDVNFisc")), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.isVisible(); }, 30 * 60 * 1000));
    }
    shell::TMenuPrin::telaLogin() = {};
    shell::defineMensageiro(anterior);
}

} // namespace
