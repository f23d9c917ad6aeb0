// The counter order screen opened by the menu's counter sale item, in the main window at 1366x768,
// over a branch with an open shift and cash, orders to consult and search and reservations to take
// over: whole inside the free area, idle and consulting; and, with CORVANE_OLHAR_TELA=1 only, left open
// for a person to use until the main window is closed.
#include "pdv/encerramento/ServicoEncerramento.h"
#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/tests/support/FormsPdvInstalados.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/JanelaPrincipalTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The branch, the clerk ADMIN as seller 0001 with the shift and the cash open, twelve orders.
void preparaFilial(teste::BancoTeste &banco)
{
    {
        auto c = banco.conectar();
        for (
            const char *sql : {
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'POSTO CENTRAL') "
                "MATCHING (CODEMPRESA)",
                "INSERT INTO CADUSUA (USUARIO, CODVENDEDOR) VALUES ('ADMIN', '0001')",
                "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA MARIA DOS SANTOS')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TRANSPORTES ALFA LTDA')",
                "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, UNIDADEENT, "
                "MULTDIVIDE, FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000001', 'OLEO LUBRIFICANTE "
                "15W40 1 LITRO', '7891234567890', 'S', 'UN', 'UN', 'M', 1, 39.9, 0, 'P')",
                "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, UNIDADEENT, "
                "MULTDIVIDE, FATORCONVERSAO, PRECO, GRADE, TIPOPROD) VALUES ('000002', 'ADITIVO RADIADOR', "
                "'AD-500', 'S', 'UN', 'UN', 'M', 1, 12.5, 0, 'P')",
                // In stock, sold under the sale operation, for sales to be keyed and closed.
                "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES ('000001', "
                "'01', '0000', 100, 25)",
                "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES ('000002', "
                "'01', '0000', 100, 8)",
                "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('002', 'VENDA', '2', "
                "'S')",
                "UPDATE PARAFAT SET TPOPPAD = '002'",
                "UPDATE PARAFAT SET USAABERTURACAIXA = 'S', INFCLIENTE = 'S', FATURARPDVNOF11 = 'S'",
                "UPDATE PARATLM SET INFOBSTELAPRIN = 'S'",
                // Two reservations of the client to take over with "&Reserva".
                "UPDATE PARAFAT SET USARESERVA = 'S'",
                "INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE, CODVENDEDOR, DATARESERVA) VALUES "
                "('00000031', '01', '00000007', '0001', '2026-03-02')",
                "INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO, BAIXADO) VALUES "
                "('00000031', '000001', '0000', 2, 35, 'N')",
                "INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO, BAIXADO) VALUES "
                "('00000031', '000002', '0000', 1, 12.5, 'N')",
                "INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE, CODVENDEDOR, DATARESERVA) VALUES "
                "('00000032', '01', '00000007', '0001', '2026-03-05')",
                "INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO, BAIXADO) VALUES "
                "('00000032', '000002', '0000', 4, 11, 'N')",
            })
            c->executar(QString::fromUtf8(sql));
        c->executar(
            S("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
              "CODVENDEDOR, STATUS, CONTROLE) VALUES ('01', :PINICIO, '00:00', :PFIM, '23:59:59', '01', "
              "'0001', 'N', 9)"),
            {{S("PINICIO"), QDate::currentDate().addDays(-1)}, {S("PFIM"), QDate::currentDate().addDays(1)}});
        // The clerk's cash opened for the working date.
        c->executar(S("INSERT INTO ABERTURACAIXA (USUARIO, CODEMPRESA, DT_ABERTURA, HR_ABERTURA) VALUES "
                      "('ADMIN', '01', :PHOJE, '07:00')"),
                    {{S("PHOJE"), QDate::currentDate()}});
        for (int i = 1; i <= 12; ++i) {
            const QString n = QString::number(i).rightJustified(8, u'0');
            c->executar(
                S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, USUARIO, DATAPEDIDO, "
                  "CODCLIENTE, CODVENDEDOR, DESCONTOPERC, DESCONTOVLR, OBSERVACAO1) VALUES ('01', '55', :P, "
                  ":F, 'ADMIN', :D, '00000007', '0001', 0, 0, 'ENTREGAR NO BALCAO')"),
                {{S("P"), n}, {S("F"), i % 3 ? S("N") : S("S")}, {S("D"), QDate::currentDate()}});
            c->executar(
                S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                  "QUANTIDADE, PRECOUNIT, UNIDADESAIDA, TIPOPRECO) VALUES ('01', '55', :P, '00000007', "
                  "'000001', '0000', 3, 39.9, 'UN', '1')"),
                {{S("P"), n}});
            c->executar(
                S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                  "QUANTIDADE, PRECOUNIT, UNIDADESAIDA, TIPOPRECO) VALUES ('01', '55', :P, '00000007', "
                  "'000002', '0000', 1.5, 1250, 'LT', '1')"),
                {{S("P"), n}});
        }
    }
}

// The main window at 1366x768 with the screen opened from its menu item (the pdv forms installed first).
class TelaNaJanelaPrincipal
{
public:
    // `comCaixas`: the program's message boxes (a person answers them), else the caller's messenger.
    TelaNaJanelaPrincipal(teste::BancoTeste &banco, bool comCaixas) : janela(banco, {}, comCaixas)
    {
        janela.janela->executaItem(QStringLiteral("NFiscal"));
        tela = qobject_cast<pdv::TFPDVNFisc *>(janela.janela->formAberto(S("FPDVNFisc")));
    }

    teste::JanelaPrincipalTeste janela;
    pdv::TFPDVNFisc *tela = nullptr;
};

TEST(TelaPdvNaJanelaPrincipal, InteiraNaAreaLivreOciosaEConsultando)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    preparaFilial(banco);
    shell::MensageiroGravador mensagens;
    const teste::FormsPdvInstalados formsPdv;
    TelaNaJanelaPrincipal t(banco, false);
    ASSERT_TRUE(t.janela.exposta);
    ASSERT_NE(t.tela, nullptr) << mensagens.textos().join(u'|').toStdString();
    QWidget *area = t.janela.janela->area()->viewport();
    EXPECT_TRUE(area->rect().contains(t.tela->parentWidget()->geometry()));
    EXPECT_TRUE(teste::problemasDeArea(t.tela, area, true).isEmpty())
        << teste::problemasDeArea(t.tela, area, true).join(u'\n').toStdString();
    EXPECT_TRUE(t.tela->windowTitle().startsWith(S("Ponto de Venda - ( TURNO: 01 - MANHA")));
    QApplication::setActiveWindow(t.janela.janela.get());
    t.tela->executa(pdv::ComandoPedido::Consultar);
    t.tela->CodPedido->setFocus();
    t.tela->CodPedido->setText(S("1"));
    QTest::keyClick(t.tela->CodPedido, Qt::Key_Return);
    ASSERT_TRUE(t.tela->modelo().pedidoCarregado()) << mensagens.textos().join(u'|').toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(teste::problemasDeArea(t.tela, area, true).isEmpty())
        << teste::problemasDeArea(t.tela, area, true).join(u'\n').toStdString();
}

// ADMIN never gets a seller: the PDV item refuses the sale and, answered Yes, opens the PDV's settings
// where the default operation is set.
TEST(TelaPdvNaJanelaPrincipal, AdminSemVendedorChegaAsConfiguracoes)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    shell::MensageiroGravador mensagens(true);
    const teste::FormsPdvInstalados formsPdv;
    teste::JanelaPrincipalTeste janela(banco, {}, false);
    ASSERT_TRUE(janela.exposta);
    QString aberto;
    teste::quandoModal([&](QWidget *w) {
        aberto = w->objectName();
        w->close();
    });
    janela.janela->executaItem(QStringLiteral("NFiscal"));
    EXPECT_EQ(mensagens.textos(), (QStringList{S("Usuário não autorizado a realizar vendas!"),
                                               shell::TMenuPrin::kPerguntaConfiguracaoPdv}));
    EXPECT_EQ(aberto, S("FCoPDVNF"));
    EXPECT_EQ(janela.janela->formAberto(S("FPDVNFisc")), nullptr);
}

TEST(OlharPDVNFisc, TelaDoPdvNaJanelaPrincipal)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    teste::BancoTeste banco;
    preparaFilial(banco);
    {
        auto c = banco.conectar();
        c->executar(S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('009', 'TROCA', "
                      "'1', 'S')"));
        c->executar(S("UPDATE PARAFAT SET USARTROCA = 'S', TPOPTROCA = '009'"));
    }
    const teste::FormsPdvInstalados formsPdv;
    TelaNaJanelaPrincipal t(banco, true);
    EXPECT_NE(t.tela, nullptr);
    EXPECT_TRUE(t.janela.esperaFechar());
}

// "&Refaturar" on the consultation of a coupon's billed order (order 3), the billing cancellation
// answering that it may be undone: the closing opens on the order.
TEST(OlharPDVNFisc, RefaturarNaJanelaPrincipal)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    teste::BancoTeste banco;
    preparaFilial(banco);
    {
        auto c = banco.conectar();
        c->executar(S("UPDATE CADUSUA SET ALFA = '84627', PODEMEXERDATA = 'S' WHERE USUARIO = 'ADMIN'"));
        c->executar(S("UPDATE PARAPDV SET REFATURAR = '1'"));
        c->executar(S("UPDATE PEDIDOC SET NUMCUPOM = '004512' WHERE CODPEDIDO = '00000003'"));
    }
    struct PodeCancelar : pdv::ICancelamentoFaturamento
    {
        shell::Recusa FVerificaCancelamento(const db::EscopoTransacao &, const pdv::ChavePedido &) override
        {
            return {};
        }
        void FCancelaFaturamento(const db::EscopoTransacao &, const pdv::ChavePedido &) override {}
    } cancelamento;
    pdv::cancelamentoInstalado() = &cancelamento;
    const teste::FormsPdvInstalados formsPdv;
    TelaNaJanelaPrincipal t(banco, true);
    EXPECT_NE(t.tela, nullptr);
    EXPECT_TRUE(t.janela.esperaFechar());
    pdv::cancelamentoInstalado() = nullptr;
}

} // namespace
