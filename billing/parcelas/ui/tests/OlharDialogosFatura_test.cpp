// With CORVANE_OLHAR_TELA=1 only: each of the invoicing's small dialogs over the main window at
// 1366x768, filled as a clerk would find it, left open until it is closed.
#include "billing/parcelas/ui/BAbast.h"
#include "billing/parcelas/ui/ConfObserv.h"
#include "billing/parcelas/ui/DadosClienteAv.h"
#include "billing/parcelas/ui/MVAbast.h"
#include "billing/parcelas/ui/ParcelasRec.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/JanelaPrincipalTeste.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace faturamento;

class OlharDialogosFatura : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
            GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
        teste::aplicacao();
        cx = banco.conectar();
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'POSTO CENTRAL') "
                 "MATCHING (CODEMPRESA)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000099', 'CONSUMIDOR')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('001', 'VENDA', '2', "
                 "'S')",
                 "UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('03550', 'SAO PAULO', "
                 "'SP') "
                 "MATCHING (CODCIDADE)",
                 "UPDATE PARAFAT SET OBSERVACAONF = 'MERCADORIA CONFERIDA NO ATO DA ENTREGA', DADOSADICNF = "
                 "'DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL'",
                 // The branch's nozzles dispense its fills; 00020 is branch 02's, its fill not listed
                 // when the branch's are picked.
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, DESCRICAO, ATIVO) VALUES ('01', '00012', "
                 "'GASOLINA COMUM 1', 'S')",
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, DESCRICAO, ATIVO) VALUES ('01', '7', "
                 "'DIESEL S10 2', 'S')",
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, DESCRICAO, ATIVO) VALUES ('01', '00003', "
                 "'ETANOL 1', 'S')",
                 "INSERT INTO BOMBAS (CODEMPRESA, CODBICO, DESCRICAO, ATIVO) VALUES ('02', '00020', "
                 "'GASOLINA COMUM 1', 'S')",
                 "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-10', "
                 "'07:55:00', '00020', 33, 'N')",
                 "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-10', "
                 "'08:30:00', "
                 "'00012', 40, 'N')",
                 "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-10', "
                 "'09:05:10', "
                 "'7', 12.5, 'N')",
                 "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-10', "
                 "'10:41:00', "
                 "'00003', 1250.75, 'N')",
                 "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO, NUMNF, SERIE) VALUES "
                 "('2026-03-10', '11:00:00', '00012', 18, 'F', '00000122', 'D')",
             })
            cx->executar(QString::fromUtf8(sql));
        teste::LoginJanela login;
        login.nomeFilial = S("POSTO CENTRAL");
        janela = std::make_unique<teste::JanelaPrincipalTeste>(banco, login);
        ASSERT_TRUE(janela->exposta);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<teste::JanelaPrincipalTeste> janela;
};

TEST_F(OlharDialogosFatura, VencimentoDeParcelas)
{
    ParcelasDaFatura dados;
    dados.parcelas[0] = {S("10/04/2026"), D("100")};
    dados.parcelas[1] = {S("10/05/2026"), D("100")};
    TFParcelasRec *d = TFParcelasRec::doForm(janela->janela.get(), *cx, dados);
    d->defineCliente(S("00000099"), S("CONSUMIDOR"));
    BaseAlvoParcelas base;
    base.totalNota = D("330.00");
    base.deducoes = D("30.00");
    d->PRecalculaTotal(base);
    d->abre();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }, 30 * 60 * 1000));
}

TEST_F(OlharDialogosFatura, DadosDoCliente)
{
    DestinatarioNota destinatario;
    destinatario.nome = S("MARIA SOUZA");
    destinatario.estado = S("SP");
    destinatario.codCidade = S("03550");
    PLancaDadosClienteAv(janela->janela.get(), *cx, S("001"), S("00000099"), destinatario, true);
}

TEST_F(OlharDialogosFatura, ConfigurarObservacoes)
{
    TFConfObserv::instancia(*cx).executa();
}

TEST_F(OlharDialogosFatura, SelecionaAbastecimentos)
{
    TFrmMVAbast picker(janela->janela.get(), *cx);
    picker.FSelecionaAbastecimentos();
}

TEST_F(OlharDialogosFatura, BaixarAbastecimentos)
{
    cx->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000123', 'D')"));
    TFBAbast d(janela->janela.get());
    d.FExecuta(*cx, S("01"));
}

} // namespace
