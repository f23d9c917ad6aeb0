#include "pdv/PermissoesPedido.h"
#include "pdv/RefaturaPedido.h"
#include "pdv/encerramento/ServicoEncerramento.h"
#include "pdv/tests/support/PortasFalsas.h"
#include "pdv/ui/PDVNFisc.h"

#include "pdv/ui/DlgPesqPDVNFisc.h"
#include "pdv/ui/PedeVenPdv.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelaFilha.h"

#include "pdv/ui/tests/support/TelaPedido.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace pdv;
using E = EstadoPedido;

namespace {

// Branch "01", working date 10/03/2026, user JOSE at the level each case gives; order 00000123 of
// two items, not billed, and 00000124 billed.
class PDVNFiscTest : public teste::TelaPedido
{
protected:
    void SetUp() override
    {
        TelaPedido::SetUp();
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')");
        exec("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'BETO')");
        // F12 of an alteration checks the seller's shift.
        exec("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
             "CODVENDEDOR, STATUS, CONTROLE) VALUES ('01', '2026-03-10', '00:00', '2026-03-10', '23:59', "
             "'01', "
             "'0001', 'N', 1)");
        pedido("00000123", "N");
        pedido("00000124", "S");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA) VALUES ('000001', 'CANETA AZUL', 'REF1')");
        exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE, "
             "PRECOUNIT, UNIDADESAIDA) VALUES ('01', '55', '00000123', '00000007', '000001', '0000', 2, 100, "
             "'UN')");
    }

    void pedido(const char *numero, const char *faturado)
    {
        cx->executar(
            S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, DATAPEDIDO, CODCLIENTE, "
              "CODVENDEDOR, DESCONTOPERC, DESCONTOVLR) VALUES ('01', '55', :P, :FAT, '2026-03-01', "
              "'00000007', '0001', 0, 0)"),
            {{S("P"), QString::fromLatin1(numero)}, {S("FAT"), QString::fromLatin1(faturado)}});
    }
    // The search filter answered with March 2026 (Ok), or left.
    static void filtraMarco(bool ok = true)
    {
        teste::quandoModal([ok](QWidget *w) {
            auto *d = qobject_cast<TFDlgPesqPDVNFisc *>(w);
            if (!d) {
                w->close();
                return;
            }
            if (!ok) {
                d->BtCancelarClick();
                return;
            }
            d->DataIni->setText(S("01/03/2026"));
            d->DataFim->setText(S("10/03/2026"));
            d->BtOkClick();
        });
    }
    // An order with items as the loading of orders gives it.
    static PedidoBalcao pedidoComItens()
    {
        PedidoBalcao p;
        p.cabecalho.codPedido = S("00000123");
        p.cabecalho.codCliente = S("00000007");
        p.cabecalho.nomeCliente = S("ANA");
        p.cabecalho.codVendedor = S("0001");
        p.cabecalho.faturado = S("S");
        p.cabecalho.usuario = S("JOSE");
        p.percDescontoVenda = D("10");
        ItemPedido caneta;
        caneta.codProd = S("000001");
        caneta.descricao = S("CANETA AZUL");
        caneta.unidade = S("UN");
        caneta.quantidade = D("2");
        caneta.precoUnit = D("100");
        caneta.referencia = S("REF1");
        caneta.tipoPreco = S("1");
        ItemPedido avulso;
        avulso.codProd = S("P00001");
        avulso.descricao = S("SERVICO AVULSO");
        avulso.textoGrade = S("0102 | AZUL P");
        avulso.quantidade = D("1");
        avulso.naoCadastrado = true;
        p.itens = {caneta, avulso};
        return p;
    }
};

// The keys on each option: what the model allows is what the screen does.
struct CasoTecla
{
    const char *nivel;
    std::vector<int> teclas; // before the last
    int tecla;
    E estado;
    const char *painel0;
};

TEST_F(PDVNFiscTest, TeclasPorOpcaoENivel)
{
    const CasoTecla casos[] = {
        {"3", {}, Qt::Key_F2, E::Inclusao, "Inclusão"},
        {"3", {}, Qt::Key_F3, E::Alteracao, "Alteração"},
        {"3", {}, Qt::Key_F4, E::Cancelamento, "Cancelamento"},
        {"3", {}, Qt::Key_F5, E::Consulta, "Consulta"},
        {"3", {}, Qt::Key_F6, E::Listagem, "Listagem"},
        {"3", {}, Qt::Key_F10, E::Ocioso, ""},
        {"3", {}, Qt::Key_F11, E::Ocioso, ""},
        {"3", {}, Qt::Key_F12, E::Ocioso, ""},
        {"3", {Qt::Key_F2}, Qt::Key_F5, E::Inclusao, "Inclusão"},
        {"3", {Qt::Key_F2}, Qt::Key_F3, E::Inclusao, "Inclusão"},
        {"3", {Qt::Key_F2}, Qt::Key_Escape, E::Ocioso, ""},
        {"3", {Qt::Key_F5}, Qt::Key_Escape, E::Ocioso, ""},
        {"3", {Qt::Key_F5}, Qt::Key_F3, E::Consulta, "Consulta"}, // no order shown yet
        {"3", {Qt::Key_F3}, Qt::Key_Escape, E::Ocioso, ""},
        {"3", {Qt::Key_F4}, Qt::Key_Escape, E::Ocioso, ""},
        {"3", {Qt::Key_F6}, Qt::Key_Escape, E::Ocioso, ""},
        {"2", {}, Qt::Key_F2, E::Inclusao, "Inclusão"},
        {"2", {}, Qt::Key_F3, E::Alteracao, "Alteração"},
        {"2", {}, Qt::Key_F4, E::Ocioso, ""},
        {"1", {}, Qt::Key_F2, E::Ocioso, ""},
        {"1", {}, Qt::Key_F3, E::Ocioso, ""},
        {"1", {}, Qt::Key_F6, E::Ocioso, ""},
        {"1", {}, Qt::Key_F5, E::Consulta, "Consulta"},
    };
    for (const CasoTecla &c : casos) {
        SCOPED_TRACE(testing::Message() << "nível " << c.nivel << " tecla " << std::hex << c.tecla << " após "
                                        << c.teclas.size());
        nivel(c.nivel);
        abre();
        for (int k : c.teclas)
            tecla(k);
        tecla(c.tecla);
        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(form->modelo().estado(), c.estado);
        EXPECT_EQ(form->textoStatus(0), QString::fromUtf8(c.painel0));
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    }
}

TEST_F(PDVNFiscTest, NivelDoisNuncaTemCancelamento)
{
    for (const char *n : {"1", "2", "3"}) {
        SCOPED_TRACE(n);
        nivel(n);
        abre();
        EXPECT_EQ(form->BtExc->isEnabled(), n[0] == '3');
        EXPECT_EQ(form->BtInc->isEnabled(), n[0] != '1');
        EXPECT_TRUE(form->BtCons->isEnabled());
        EXPECT_TRUE(form->BtPesq->isEnabled());
        tecla(Qt::Key_F5);
        digitaNumero("123");
        ASSERT_TRUE(form->modelo().pedidoCarregado());
        EXPECT_EQ(form->BtExc->isEnabled(), n[0] == '3');
        EXPECT_EQ(form->BtAlt->isEnabled(), n[0] != '1');
    }
}

TEST_F(PDVNFiscTest, EscOciosoFechaATela)
{
    abre();
    tecla(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull() || !form->isVisible(); }, 2000));
}

TEST_F(PDVNFiscTest, EscNumaInclusaoComItensPerguntaAntesDeAbortar)
{
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        abre();
        tecla(Qt::Key_F2);
        form->GridPDV->setItem(0, 1, new QTableWidgetItem(S("000001")));
        mensagens.resposta = sim;
        tecla(Qt::Key_Escape);
        ASSERT_EQ(mensagens.mensagens().size(), 1u);
        EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Confirmação"));
        EXPECT_EQ(mensagens.mensagens()[0].texto, S("Você tem certeza que deseja abortar este PDV?"));
        EXPECT_EQ(form->modelo().estado(), sim ? E::Ocioso : E::Inclusao);
        mensagens.limpa();
    }
}

TEST_F(PDVNFiscTest, EscNumaAlteracaoComItensPerguntaSeGrava)
{
    abre();
    tecla(Qt::Key_F3);
    digitaNumero("123");
    ASSERT_EQ(form->modelo().estado(), E::Alteracao);
    ASSERT_TRUE(form->modelo().pedidoCarregado());
    EXPECT_FALSE(form->CodPedido->isEnabled());
    EXPECT_FALSE(form->CodCliente2->isEnabled()); // PARATLM.PERMITEALTERARCLIENTEPDV not "S"
    EXPECT_TRUE(form->CodVendedor->isEnabled());
    mensagens.resposta = false;
    tecla(Qt::Key_Escape);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Você deseja gravar as alterações realizadas?")});
    EXPECT_EQ(form->modelo().estado(), E::Ocioso);
}

TEST_F(PDVNFiscTest, F10SoQuandoGravacaoRapidaHabilitadaEVisivel)
{
    // The control keeps F10 unless the quick save takes it.
    int recebidas = 0;
    struct Contador : QObject
    {
        int *n;
        explicit Contador(int *c) : n(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F10)
                ++*n;
            return false;
        }
    };
    struct Caso
    {
        const char *faturarNoF11;
        bool inclusao;
        bool consumida;
    };
    for (const Caso c : {Caso{"N", true, false}, Caso{"S", false, false}, Caso{"S", true, true}}) {
        SCOPED_TRACE(testing::Message() << c.faturarNoF11 << c.inclusao);
        cx->executar(S("UPDATE PARAFAT SET FATURARPDVNOF11 = :F"),
                     {{S("F"), QString::fromLatin1(c.faturarNoF11)}});
        abre();
        if (c.inclusao)
            tecla(Qt::Key_F2);
        QWidget *alvo = c.inclusao ? static_cast<QWidget *>(form->CodVendedor) : form->BtCons;
        alvo->setFocus();
        Contador contador(&recebidas);
        alvo->installEventFilter(&contador);
        recebidas = 0;
        mensagens.limpa();
        tecla(Qt::Key_F10);
        alvo->removeEventFilter(&contador);
        EXPECT_EQ(recebidas, c.consumida ? 0 : 1);
        // The quick save reached the save, which refuses an order without items and keeps it.
        EXPECT_EQ(mensagens.textos(),
                  c.consumida ? QStringList{S("Não há produtos digitados. Impossível a gravação.")}
                              : QStringList{});
        EXPECT_EQ(form->modelo().estado(), c.inclusao ? E::Inclusao : E::Ocioso);
    }
}

TEST_F(PDVNFiscTest, F12NaConsultaFechaComoAlteracaoEVoltaAConsulta)
{
    operacaoPadrao();
    QString opcaoNoFechamento;
    teste::EncerramentoFalso fechamento;
    fechamento.resultado.vendaEncerrada = true;
    fechamento.aoEncerrar = [&](const DadosEncerramento &) { opcaoNoFechamento = form->modelo().opcao(); };
    servicosPdv().encerramento = &fechamento;
    abre();
    tecla(Qt::Key_F5);
    digitaNumero("123");
    ASSERT_EQ(form->modelo().estado(), E::Consulta);
    ASSERT_NE(form->GridPDV->item(0, 2), nullptr);
    EXPECT_EQ(form->GridPDV->item(0, 2)->text(), S("CANETA AZUL"));
    EXPECT_EQ(form->TotalGeral->text(), S("200,00"));
    EXPECT_TRUE(form->BtFaturar->isEnabled());
    tecla(Qt::Key_F12);
    EXPECT_EQ(opcaoNoFechamento, S("A"));
    EXPECT_EQ(form->modelo().estado(), E::Consulta);
    EXPECT_TRUE(form->modelo().pedidoCarregado());
    EXPECT_EQ(form->CodPedido->text(), S("0000000123"));
}

TEST_F(PDVNFiscTest, PedidoFaturadoNaConsultaSemAlteracaoNemFechamento)
{
    abre();
    tecla(Qt::Key_F5);
    digitaNumero("124");
    ASSERT_TRUE(form->modelo().pedidoCarregado());
    EXPECT_FALSE(form->BtAlt->isEnabled());
    EXPECT_FALSE(form->BtExc->isEnabled());
    EXPECT_FALSE(form->BtFaturar->isEnabled());
    tecla(Qt::Key_F3);
    EXPECT_EQ(form->modelo().estado(), E::Consulta);
}

TEST_F(PDVNFiscTest, CtrlMComoEnterNoNumero)
{
    abre();
    tecla(Qt::Key_F5);
    form->CodPedido->setFocus();
    form->CodPedido->setText(S("999"));
    tecla(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Número do PDV não cadastrado.")});
    EXPECT_FALSE(form->modelo().pedidoCarregado());
    EXPECT_TRUE(form->CodPedido->text().isEmpty());
}

TEST_F(PDVNFiscTest, MostraDadosDoPedido)
{
    abre();
    form->PMostraDados(pedidoComItens());
    EXPECT_EQ(form->CodPedido->text(), S("0000000123"));
    EXPECT_EQ(form->MostraCliente2->text(), S("ANA"));
    EXPECT_EQ(form->lbFaturado->text(), S("Faturado por Jose"));
    ASSERT_EQ(form->GridPDV->rowCount(), 2);
    auto texto = [&](int r, int c) { return form->GridPDV->item(r, c)->text(); };
    EXPECT_EQ(texto(0, 4), S("0000 | GRADE PADRÃO"));
    EXPECT_EQ(texto(0, 5), S("2,000"));
    EXPECT_EQ(texto(0, 6), S("100,00"));
    EXPECT_EQ(texto(0, 7), S("200,00"));
    EXPECT_EQ(texto(0, 20), S("1"));
    EXPECT_EQ(texto(1, 4), S("0102 | AZUL P"));
    EXPECT_EQ(texto(1, 21), S("S"));
    EXPECT_EQ(form->TotalGeral->text(), S("180,00"));
    EXPECT_EQ(form->MostraVendedor->text(), S("BETO"));
    PedidoBalcao cancelado = pedidoComItens();
    cancelado.cabecalho.faturado = S("X");
    form->PMostraDados(cancelado);
    EXPECT_EQ(form->lbFaturado->text(), S("Cancelado"));
    cancelado.cabecalho.faturado = S("N");
    form->PMostraDados(cancelado);
    EXPECT_EQ(form->lbFaturado->text(), S("Não Faturado"));
}

// The amount in words the printouts read: hidden, "ZERO REAIS" at creation, following its value.
TEST_F(PDVNFiscTest, ValorPorExtensoNoRotuloOculto)
{
    abre();
    EXPECT_TRUE(form->LabelExtenso->isHidden());
    EXPECT_EQ(form->LabelExtenso->text(), S("ZERO REAIS"));
    form->VlrExtenso.setValor(D("1234.56"));
    EXPECT_EQ(form->LabelExtenso->text(),
              S("UM MIL E DUZENTOS E TRINTA E QUATRO REAIS , CINQUENTA E SEIS CENTAVOS"));
}

TEST_F(PDVNFiscTest, CaixaFechadoRecusaAsOpcoesQueGravam)
{
    exec("UPDATE PARAFAT SET USAABERTURACAIXA = 'S'");
    abre();
    for (int k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) {
        tecla(k);
        EXPECT_EQ(form->modelo().estado(), E::Ocioso);
    }
    EXPECT_EQ(mensagens.textos(), QStringList(3, S("Caixa não aberto para esse usuário.")));
    tecla(Qt::Key_F5);
    EXPECT_EQ(form->modelo().estado(), E::Consulta);
}

TEST_F(PDVNFiscTest, HomeAbreConfiguracaoSoParaQuemTemTodosOsDireitos)
{
    exec("INSERT INTO CADUSUA (USUARIO) VALUES ('ADMIN')");
    for (const char *usuario : {"JOSE", "ADMIN"}) {
        SCOPED_TRACE(usuario);
        shell::globais().UsuarioAtual = QString::fromLatin1(usuario);
        abre();
        const bool admin = usuario[0] == 'A';
        EXPECT_EQ(form->BtConfig->isEnabled(), admin);
        QString titulo;
        if (admin)
            teste::quandoModal([&](QWidget *d) {
                titulo = d->windowTitle();
                static_cast<QDialog *>(d)->reject();
            });
        tecla(Qt::Key_Home);
        if (admin) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !titulo.isEmpty(); }, 3000));
        }
        EXPECT_EQ(titulo, admin ? S("Configurações do PDV") : QString());
    }
}

// Alt+G is the drawer's while its button is shown, in the idle bar and while an order is keyed (the
// quick save keeps F10); without the drawer it is the quick save's. Alt+H opens the settings.
class AtalhosAltTest : public PDVNFiscTest
{
protected:
    void atalhosAlt(bool gaveta)
    {
        exec("INSERT INTO CADUSUA (USUARIO) VALUES ('ADMIN')");
        shell::globais().UsuarioAtual = S("ADMIN");
        exec("UPDATE PARAFAT SET FATURARPDVNOF11 = 'S'");
        if (gaveta)
            cx->executarDireto(S("ALTER TABLE PARAFAT ADD GAVETABEMATECH VARCHAR(1)"));
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QString porta = pasta.filePath(S("gaveta"));
        cx->executar(
            S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, TAMANHOFORM) "
              "VALUES (:S, 'TabPDV', '*DEFAULT*', :P, 'pfEpson9pinos', 66)"),
            {{S("S"), shell::globais().CodSistema}, {S("P"), porta}});
        // The drawer's device, emptied after each look.
        const auto gavetaAberta = [&porta] {
            QFile f(porta);
            const bool aberta =
                f.open(QIODevice::ReadOnly) && f.readAll() == QByteArray::fromHex("1B401B76D2");
            f.close();
            QFile vazio(porta);
            (void)vazio.open(QIODevice::WriteOnly | QIODevice::Truncate);
            return aberta;
        };
        gavetaAberta();
        const QStringList semItens{S("Não há produtos digitados. Impossível a gravação.")};
        // The main window resolves an Alt letter of its child form with FBotaoDoMnemonico; a window of
        // its own through Qt's shortcuts, which click a moment later.
        const auto alt = [this](Qt::Key k, QAbstractButton *esperado) {
            EXPECT_EQ(shell::FBotaoDoMnemonico(form, QKeyEvent(QEvent::KeyPress, k, Qt::AltModifier)),
                      esperado);
            QSignalSpy clique(esperado ? esperado : form->BtGaveta, &QAbstractButton::clicked);
            tecla(k, Qt::AltModifier);
            if (esperado) {
                EXPECT_TRUE(clique.count() > 0 || clique.wait(3000));
            }
        };
        abre();
        EXPECT_EQ(form->BtGaveta->isVisible(), gaveta);
        QString titulo;
        teste::quandoModal([&](QWidget *d) {
            titulo = d->windowTitle();
            static_cast<QDialog *>(d)->reject();
        });
        alt(Qt::Key_H, form->BtConfig);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !titulo.isEmpty(); }, 3000));
        EXPECT_EQ(titulo, S("Configurações do PDV"));
        // Offscreen the window stays inactive after the dialog; a desktop gives it back.
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
        mensagens.limpa();
        form->BtCons->setFocus();
        alt(Qt::Key_G, gaveta ? form->BtGaveta : nullptr);
        EXPECT_EQ(gavetaAberta(), gaveta);
        tecla(Qt::Key_F2);
        ASSERT_EQ(form->modelo().estado(), E::Inclusao);
        mensagens.limpa();
        alt(Qt::Key_G, gaveta ? form->BtGaveta : form->BtSoGrava);
        EXPECT_EQ(gavetaAberta(), gaveta);
        EXPECT_EQ(mensagens.textos(), gaveta ? QStringList{} : semItens);
        mensagens.limpa();
        tecla(Qt::Key_F10);
        EXPECT_EQ(mensagens.textos(), semItens);
        EXPECT_EQ(form->modelo().estado(), E::Inclusao);
    }
};

TEST_F(AtalhosAltTest, ComGaveta)
{
    atalhosAlt(true);
}

TEST_F(AtalhosAltTest, SemGaveta)
{
    atalhosAlt(false);
}

TEST_F(PDVNFiscTest, SomatoriaBloqueadaSoParaQuemNaoAcessa)
{
    exec("UPDATE PARAFAT SET BLOQUEIASOMATORIO = 'S'");
    abre();
    EXPECT_FALSE(form->BtSomaDia->isEnabled());
    exec("UPDATE CADUSUA SET ACESSASOMATORIA = 'S' WHERE USUARIO = 'JOSE'");
    abre();
    EXPECT_TRUE(form->BtSomaDia->isEnabled());
    exec("UPDATE PARAFAT SET BLOQUEIASOMATORIO = 'N'");
    exec("UPDATE CADUSUA SET ACESSASOMATORIA = 'N' WHERE USUARIO = 'JOSE'");
    abre();
    EXPECT_TRUE(form->BtSomaDia->isEnabled());
}

TEST_F(PDVNFiscTest, AtivacaoCriaANumeracaoDaFilial)
{
    abre();
    const db::Resultado r = cx->consultar(S("SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = '01'"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"NUMEROPDV"), S("124"));
}

TEST_F(PDVNFiscTest, PesquisaListaEEnterConsulta)
{
    abre();
    filtraMarco();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->DBGrid1->isVisible());
    EXPECT_EQ(form->DBGrid1->rowCount(), 2);
    EXPECT_FALSE(form->GridPDV->isVisible());
    EXPECT_TRUE(form->BtVoltar->isVisible());
    EXPECT_EQ(form->textoStatus(1), S("Pressione <ENTER> ou Clique 2 vezes para consultar esta venda"));
    const QString listado = form->DBGrid1->item(form->DBGrid1->currentRow(), 2)->text();
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->modelo().estado(), E::Consulta);
    EXPECT_TRUE(form->modelo().pedidoCarregado());
    EXPECT_EQ(form->CodPedido->text(), S("0000000123"));
    EXPECT_EQ(listado, form->CodPedido->text());
    EXPECT_TRUE(form->GridPDV->isVisible());
    // Esc from the list goes back to idle, not closing the screen.
    tecla(Qt::Key_Escape);
    ASSERT_EQ(form->modelo().estado(), E::Ocioso);
    filtraMarco();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->DBGrid1->isVisible());
    tecla(Qt::Key_Escape);
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->modelo().estado(), E::Ocioso);
    EXPECT_FALSE(form->DBGrid1->isVisible());
}

} // namespace

namespace {

TEST_F(PDVNFiscTest, PesquisaDeixadaOuVaziaVoltaAoOcioso)
{
    abre();
    filtraMarco(false);
    tecla(Qt::Key_F8);
    EXPECT_EQ(form->modelo().estado(), E::Ocioso);
    EXPECT_TRUE(form->GridPDV->isVisible());
    exec("DELETE FROM PEDIDOC");
    filtraMarco();
    tecla(Qt::Key_F8);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem PDVs cadastrados.")});
    EXPECT_EQ(form->modelo().estado(), E::Ocioso);
    EXPECT_FALSE(form->DBGrid1->isVisible());
}

} // namespace

namespace {

TEST_F(PDVNFiscTest, ListaRecusadaQuandoODavSoSaiNaImpressoraFiscal)
{
    exec("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAPEDIDO) VALUES ('01', 'S')");
    abre();
    tecla(Qt::Key_F6);
    EXPECT_EQ(form->modelo().estado(), E::Listagem); // the fiscal printer alone is not enough
    tecla(Qt::Key_Escape);
    exec("UPDATE PARATLM SET IMPRIMEDAVIMPFISCAL = 'S'");
    abre();
    tecla(Qt::Key_F6);
    EXPECT_EQ(form->modelo().estado(), E::Ocioso);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O sistema está configurado para imprimir o DAV somente em impressora fiscal")});
}

TEST_F(PDVNFiscTest, ContaDoTrocoQueNaoEDeSaidaAvisadaAoAbrir)
{
    operacaoPadrao();
    const QString aviso =
        S("ATENÇÃO! \r A Conta Caixa para lançamento de troco não está configurada "
          "corretamente.\rCaso tenha troco no encerramento do pedido, o movimento de saída não "
          "será feito.");
    exec("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1122333', 'Caixa', 'C')");
    exec("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('4455666', 'Troco', 'D')");
    struct Caso
    {
        const char *gera, *conta;
        bool avisa;
    };
    for (const Caso c : {Caso{"N", "", false}, Caso{"S", "", true}, Caso{"S", "1122333", true},
                         Caso{"S", "4455666", false}}) {
        SCOPED_TRACE(testing::Message() << c.gera << " " << c.conta);
        cx->executar(S("UPDATE PARAFAT SET GERALANTROCO = :G, CONTACXTROCO = :C"),
                     {{S("G"), QString::fromLatin1(c.gera)}, {S("C"), QString::fromLatin1(c.conta)}});
        mensagens.limpa();
        delete form.data();
        form = new TFPDVNFisc(*cx);
        form->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(), c.avisa ? QStringList{aviso} : QStringList{});
    }
}

// The profitability button belongs to the consultation, read as each one starts.
TEST_F(PDVNFiscTest, RentabilidadeSoNaConsultaComOParametroLigado)
{
    struct Caso
    {
        const char *ativa, *opcao;
        std::function<void()> entra;
        bool mostra;
    };
    const auto consulta = [&] {
        tecla(Qt::Key_F5);
        digitaNumero("123");
    };
    const auto alteracao = [&] {
        tecla(Qt::Key_F3);
        digitaNumero("123");
    };
    const auto inclusao = [&] { tecla(Qt::Key_F2); };
    const auto ocioso = [] {};
    for (const Caso &c :
         {Caso{"S", "C", consulta, true}, Caso{"S", "C sem pedido", [&] { tecla(Qt::Key_F5); }, true},
          Caso{"N", "C", consulta, false}, Caso{"", "C", consulta, false}, Caso{"S", "A", alteracao, false},
          Caso{"S", "I", inclusao, false}, Caso{"S", "ocioso", ocioso, false}}) {
        SCOPED_TRACE(testing::Message() << c.ativa << " " << c.opcao);
        abre();
        // Changed after the opening: the consultation reads it again.
        cx->executar(S("UPDATE PARARENTABILIDADE SET ATIVARENTABILIDADE = :A"),
                     {{S("A"), QString::fromLatin1(c.ativa)}});
        c.entra();
        EXPECT_EQ(form->btRent->isVisible(), c.mostra);
        EXPECT_EQ(form->btRent->isEnabled(), c.mostra);
        EXPECT_EQ(form->btRent->text(), S("&Rentabilidade"));
        if (c.mostra) {
            form->btRent->click(); // no profitability module installed: nothing opens
            form->executa(ComandoPedido::Voltar);
            EXPECT_EQ(form->modelo().estado(), E::Ocioso);
            EXPECT_FALSE(form->btRent->isVisible());
            EXPECT_FALSE(form->btRent->isEnabled());
        }
    }
}

// PDV parameters of the branch that cannot be read: the box, and the screen opens all the same.
TEST_F(PDVNFiscTest, ParametrosDoPdvIlegiveisAvisadosEATelaAbre)
{
    operacaoPadrao();
    exec("UPDATE OR INSERT INTO PARAMPDV (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)");
    cx->executarDireto(S("ALTER TABLE PARAMPDV DROP TIPOCODBARRA"));
    cx->executarDireto(S("ALTER TABLE PARAMPDV ADD TIPOCODBARRA COMPUTED BY (CAST(1 / 0 AS VARCHAR(1)))"));
    const QString prefixo = S("Não conformidade ao localizar parametros do PDV:\r");
    mensagens.limpa();
    form = new TFPDVNFisc(*cx);
    form->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(mensagens.mensagens().size(), 1u) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Erro);
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(prefixo));
    EXPECT_GT(mensagens.mensagens()[0].texto.size(), prefixo.size());
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_TRUE(form->BtInc->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->modelo().estado(), E::Inclusao);
}

} // namespace

namespace {

// A consulted order the fiscal-printer front end made a coupon of keeps its consultation.
TEST_F(PDVNFiscTest, PedidoDoEcfNaoEAlteradoNemCanceladoDaConsulta)
{
    exec("UPDATE PEDIDOC SET NUMCUPOM = '001234' WHERE CODPEDIDO = '00000123'");
    abre();
    tecla(Qt::Key_F5);
    digitaNumero("123");
    ASSERT_TRUE(form->modelo().pedidoCarregado());
    tecla(Qt::Key_F3);
    tecla(Qt::Key_F4);
    EXPECT_EQ(form->modelo().estado(), E::Consulta);
    EXPECT_EQ(
        mensagens.textos(),
        (QStringList{S("Pedido não pode ser alterado, pois o mesmo foi importado para o ECF gerando o cupom "
                       "001234."),
                     S("Pedido não pode ser cancelado, pois o mesmo foi importado para o ECF gerando o cupom "
                       "001234.")}));
}

} // namespace

namespace {

TEST_F(PDVNFiscTest, F11EF12SoParaOsUsuariosListados)
{
    struct Caso
    {
        const char *f11, *f12;
        bool gravar, faturar;
    };
    for (const Caso c : {Caso{"", "", true, true}, Caso{"/ANA/", "/ANA/", false, false},
                         Caso{"/ANA/JOSE/", "/ANA/", true, false}, Caso{"/ANA/", "/JOSE/", false, true}}) {
        SCOPED_TRACE(testing::Message() << c.f11 << " " << c.f12);
        cx->executar(S("UPDATE PARATLM SET USUARIOSF11 = :A, USUARIOSF12 = :B"),
                     {{S("A"), QString::fromLatin1(c.f11)}, {S("B"), QString::fromLatin1(c.f12)}});
        abre();
        tecla(Qt::Key_F2);
        EXPECT_EQ(form->BtGravar->isEnabled(), c.gravar);
        EXPECT_EQ(form->BtFaturar->isEnabled(), c.faturar);
        mensagens.limpa();
        tecla(Qt::Key_F11);
        // A pressed F11 reaches the save, which refuses an order without items.
        EXPECT_EQ(mensagens.textos(),
                  c.gravar ? QStringList{S("Não há produtos digitados. Impossível a gravação.")}
                           : QStringList{});
        EXPECT_EQ(form->modelo().estado(), E::Inclusao);
    }
}

} // namespace

namespace {

// The reservation picker of the counter order, answering with the code each case gives.
struct SeletorReserva : IDialogosPdv
{
    QString codigo;
    int aberto = 0;
    std::optional<FiltroPedidos> filtroPesquisa() override { return std::nullopt; }
    std::optional<QString> pedeVendedor() override { return std::nullopt; }
    std::optional<QString> escolheReserva() override
    {
        ++aberto;
        return codigo.isEmpty() ? std::nullopt : std::optional<QString>(codigo);
    }
    bool validaComponentesKit(const QString &, const std::vector<ComponenteKitPedido> &,
                              const Decimal &) override
    {
        return true;
    }
    std::optional<DadosDescontoFrete> descontoFrete(const DadosDescontoFrete &) override
    {
        return std::nullopt;
    }
    std::optional<EscolhaImpressao> escolheImpressao(const QDate &, const QDate &) override
    {
        return std::nullopt;
    }
};

// Reservation 00000009 of ANA by seller 0002, two pens and a product no longer registered;
// 00000010 has no client.
class AtivacaoTelaTest : public PDVNFiscTest
{
protected:
    void SetUp() override
    {
        PDVNFiscTest::SetUp();
        exec("UPDATE VENDEND SET ATIVO = 'S'");
        exec("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0002', 'CIDA', 'S')");
        exec("UPDATE PARAFAT SET USARESERVA = 'S'");
        // The reserved items go through the checks of a typed one: the pen is a product on sale.
        exec("UPDATE PRODUTO SET ATIVO = 'S', UNIDADESAIDA = 'UN' WHERE CODPROD = '000001'");
        exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE, CODVENDEDOR) VALUES ('00000009', "
             "'01', '00000007', '0002')");
        exec("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO) VALUES ('00000009', "
             "'000001', '0000', 2, 15)");
        exec("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO) VALUES ('00000009', "
             "'000099', '0000', 1, 5)");
        exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODVENDEDOR) VALUES ('00000010', '01', '0002')");
        servicosPdv().dialogos = &seletor;
    }
    QString celula(int r, int c) const
    {
        const QTableWidgetItem *i = form->GridPDV->item(r, c);
        return i ? i->text() : QString();
    }
    void entraCliente(const char *codigo)
    {
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(form);
        form->CodCliente2->setFocus();
        form->CodCliente2->setText(QString::fromLatin1(codigo));
        mensagens.limpa();
        QTest::keyClick(form->CodCliente2, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void importa(const char *codigo)
    {
        seletor.codigo = QString::fromLatin1(codigo);
        form->BtImpRes->click();
        QCoreApplication::processEvents();
    }

    SeletorReserva seletor;
};

TEST_F(AtivacaoTelaTest, ReservaImportadaNumaInclusao)
{
    abre();
    EXPECT_TRUE(form->BtImpRes->isVisible());
    EXPECT_FALSE(form->BtImpRes->isEnabled());
    tecla(Qt::Key_F2);
    ASSERT_TRUE(form->BtImpRes->isEnabled());
    form->CodVendedor->setText(S("0001"));
    // A product keyed before shows its stock; the import's lines show none.
    form->GridPDV->setFocus();
    form->GridPDV->setCurrentCell(0, ColCodigo);
    QTest::keyClicks(QApplication::focusWidget(), S("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->LbEstoqProd->isVisible());
    mensagens.limpa();
    importa("00000009");
    EXPECT_FALSE(form->LbEstoqProd->isVisible());
    EXPECT_FALSE(form->Label15->isVisible());
    EXPECT_EQ(
        mensagens.textos(),
        (QStringList{S("Divergência de Valores!\rO vendedor da reserva é diferente do vendedor que você já "
                       "informou!\rO sistema irá considerá o vendedor da reserva."),
                     S("Divergencia de dados\rConsta um produto na reserva e este não está no cadastro de "
                       "produtos.")}))
        << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(form->modelo().estado(), E::Inclusao);
    EXPECT_EQ(form->codReservaImportada(), S("00000009"));
    EXPECT_EQ(form->CodCliente2->text(), S("00000007"));
    EXPECT_EQ(form->MostraCliente2->text(), S("ANA"));
    EXPECT_EQ(form->CodVendedor->text(), S("0002"));
    EXPECT_EQ(form->MostraVendedor->text(), S("CIDA"));
    ASSERT_EQ(form->GridPDV->rowCount(), 2); // the pen and an empty line to go on
    EXPECT_EQ(celula(0, 2), S("CANETA AZUL"));
    EXPECT_EQ(celula(0, 7), S("30,00"));
    EXPECT_EQ(celula(1, 1), QString());
    EXPECT_EQ(form->TotalGeral->text(), S("30,00"));
    EXPECT_EQ(form->textoStatus(0), S("Inclusão"));
    EXPECT_EQ(form->textoStatus(1), kStatusItensPdv);
    EXPECT_TRUE(form->retorno().codReservaEscolhida.isEmpty());
}

TEST_F(AtivacaoTelaTest, SegundaReservaSoComConfirmacao)
{
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        abre();
        tecla(Qt::Key_F2);
        importa("00000009");
        exec("UPDATE RESERVASC SET CODCLIENTE = '00000007' WHERE CODRESERVA = '00000010'");
        exec("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO) VALUES ('00000010', "
             "'000001', '0000', 1, 15)");
        mensagens.limpa();
        mensagens.resposta = sim;
        importa("00000010");
        ASSERT_FALSE(mensagens.mensagens().empty());
        EXPECT_EQ(mensagens.mensagens()[0].texto, kMsgNovaReserva);
        EXPECT_EQ(form->codReservaImportada(), sim ? S("00000010") : S("00000009"));
        EXPECT_EQ(form->TotalGeral->text(), sim ? S("15,00") : S("30,00"));
        exec("DELETE FROM RESERVASI WHERE CODRESERVA = '00000010'");
        exec("UPDATE RESERVASC SET CODCLIENTE = NULL WHERE CODRESERVA = '00000010'");
    }
}

TEST_F(AtivacaoTelaTest, ReservaSemClienteOuSemSeletorNadaImporta)
{
    abre();
    tecla(Qt::Key_F2);
    importa("00000010");
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{S("Importação Não Permitida\rA Reserva que você deseja importar não é de um cliente "
                      "cadastrado!\rVocê terá que colocar uma código de cliente na Reserva\rantes de fazer a "
                      "importação")});
    EXPECT_TRUE(form->CodCliente2->text().isEmpty());
    EXPECT_TRUE(form->codReservaImportada().isEmpty());
    // Left picker, and no picker at all: the inclusion goes on untouched.
    mensagens.limpa();
    importa("");
    servicosPdv().dialogos = nullptr;
    form->BtImpRes->click();
    EXPECT_EQ(seletor.aberto, 2);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(form->modelo().estado(), E::Inclusao);
    EXPECT_TRUE(form->codReservaImportada().isEmpty());
}

// "&Reserva" reads its setting when pressed: without it, or with it off, the picker never opens.
TEST_F(AtivacaoTelaTest, ReservaRecusadaPeloParametro)
{
    const struct
    {
        const char *sql, *mensagem;
    } casos[] = {
        {"UPDATE PARAFAT SET USARESERVA = 'N'",
         "O Parâmetro USAR RESERVA está configurado para não usar esta opção. E necessário configurá-la."},
        {"ALTER TABLE PARAFAT DROP USARESERVA", "O Parâmetro para configurar o uso desta importação não foi "
                                                "criado,\rclique no botao Configurar, para "
                                                "atualizá-lo."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        abre();
        tecla(Qt::Key_F2);
        exec(c.sql);
        mensagens.limpa();
        importa("00000009");
        EXPECT_EQ(mensagens.textos(), QStringList{S(c.mensagem)});
        EXPECT_EQ(seletor.aberto, 0);
        EXPECT_TRUE(form->codReservaImportada().isEmpty());
    }
}

// The client's Enter lists the reservations with items not yet taken.
TEST_F(AtivacaoTelaTest, ClienteComReservasAvisaNaEntrada)
{
    exec("UPDATE PARAFAT SET INFCLIENTE = 'S'");
    abre();
    tecla(Qt::Key_F2);
    entraCliente("7");
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_EQ(mensagens.mensagens().back().texto, S("O Cliente \"00000007 - ANA\" possui a(s) seguinte(s) "
                                                    "reserva(s)\rcadastrada(s):\r 00000009;   \r"));
    // Taken, it is no longer named.
    exec("UPDATE RESERVASI SET BAIXADO = 'S' WHERE CODRESERVA = '00000009'");
    abre();
    tecla(Qt::Key_F2);
    entraCliente("7");
    for (const QString &t : mensagens.textos())
        EXPECT_FALSE(t.contains(S("reserva(s)"))) << t.toStdString();
}

// The reservation imported into a new order goes with its F10 save: the reservation names the order
// and its items are taken, so no other order can import it again.
TEST_F(AtivacaoTelaTest, ReservaImportadaTomadaPelaGravacao)
{
    exec("UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('001', 'VENDA', '2', "
         "'S') MATCHING (CODOPER)");
    parametro("PARAFAT", "TPOPPAD", "001");
    parametro("PARAFAT", "NUMERARPDVAUTO", "S");
    // The reservation's seller keys the order.
    exec("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
         "CODVENDEDOR, STATUS, CONTROLE) VALUES ('01', '2026-03-10', '00:00', '2026-03-10', '23:59', '01', "
         "'0002', 'N', 2)");
    exec("DELETE FROM RESERVASI WHERE CODPROD = '000099'");
    abre();
    tecla(Qt::Key_F2);
    importa("00000009");
    ASSERT_EQ(form->codReservaImportada(), S("00000009"));
    mensagens.limpa();
    form->BtSoGrava->setVisible(true); // as PARAFAT.FATURARPDVNOF11 "S" shows it
    EXPECT_TRUE(form->executa(ComandoPedido::SoGravar));
    semMensagens();
    const QStringList pedido = linhas("SELECT CODPEDIDO FROM PEDIDOC WHERE CODPEDIDO NOT IN ('00000123', "
                                      "'00000124')");
    ASSERT_EQ(pedido.size(), 1);
    EXPECT_EQ(linhas("SELECT CODPEDIDO FROM RESERVASC WHERE CODRESERVA = '00000009'"), pedido);
    EXPECT_EQ(linhas("SELECT BAIXADO FROM RESERVASI WHERE CODRESERVA = '00000009'"), QStringList{S("S")});
}

TEST_F(AtivacaoTelaTest, ReservaEscondidaSemOParametro)
{
    exec("UPDATE PARAFAT SET USARESERVA = 'N'");
    abre();
    EXPECT_FALSE(form->BtImpRes->isVisible());
}

// What the closing form leaves for the next activation.
TEST_F(AtivacaoTelaTest, RetornoDoFechamentoNaAtivacao)
{
    exec("UPDATE PARAPDV SET USAVENDEDORCADUSUARIO = 'S'");
    exec("UPDATE CADUSUA SET CODVENDEDOR = '0002' WHERE USUARIO = 'JOSE'");
    abre();
    EXPECT_EQ(form->retorno().codVendedorFixo, S("0002"));
    // The closing cleared itself: a new order with the user's seller, locked.
    form->retorno().iniciarInclusao = true;
    form->retorno().vendaEncerrada = true;
    form->FormActivate();
    EXPECT_EQ(form->modelo().estado(), E::Inclusao);
    EXPECT_FALSE(form->retorno().iniciarInclusao);
    EXPECT_FALSE(form->retorno().vendaEncerrada);
    EXPECT_EQ(form->CodVendedor->text(), S("0002"));
    EXPECT_EQ(form->MostraVendedor->text(), S("CIDA"));
    EXPECT_FALSE(form->CodVendedor->isEnabled());
    // A closing completed during the inclusion: the next order starts clean with the seller again.
    form->CodCliente2->setText(S("00000007"));
    form->retorno().vendaEncerrada = true;
    form->FormActivate();
    EXPECT_EQ(form->modelo().estado(), E::Inclusao);
    EXPECT_TRUE(form->CodCliente2->text().isEmpty());
    EXPECT_EQ(form->CodVendedor->text(), S("0002"));
    // Outside an inclusion a completed closing starts nothing and a consulted order keeps its seller.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    digitaNumero("123");
    form->retorno().vendaEncerrada = true;
    form->FormActivate();
    EXPECT_EQ(form->modelo().estado(), E::Consulta);
    EXPECT_EQ(form->CodVendedor->text(), S("0001"));
}

TEST_F(AtivacaoTelaTest, AvisosDaCriacaoUmaVezSo)
{
    operacaoPadrao();
    exec("UPDATE PARAFAT SET GERALANTROCO = 'S', CONTACXTROCO = ''");
    abre();
    mensagens.limpa();
    delete form.data();
    form = new TFPDVNFisc(*cx);
    form->show();
    QCoreApplication::processEvents();
    form->FormActivate();
    form->FormActivate();
    EXPECT_EQ(mensagens.textos(), QStringList{kMsgContaTroco});
}

// The seller prompt: once as the screen opens, its seller fixed for the orders; with badges at
// every new order, which is dropped when no seller is confirmed.
TEST_F(AtivacaoTelaTest, VendedorPedidoAoAbrirEACadaInclusaoComCracha)
{
    exec("UPDATE PARAFAT SET PEDEVENDINICIOPDV = 'S'");
    exec("UPDATE VENDEND SET COMISSAO = 2.5 WHERE CODVENDEDOR = '0002'");
    int prompts = 0;
    teste::quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TFPedeVenPdv *>(w);
        ASSERT_NE(d, nullptr);
        ++prompts;
        d->CodVendedor->setText(S("2"));
        d->BtOkClick();
    });
    abre();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(form->retorno().codVendedorFixo, S("0002"));
    form->FormActivate();
    EXPECT_EQ(prompts, 1);
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->CodVendedor->text(), S("0002"));
    EXPECT_FALSE(form->CodVendedor->isEnabled());
    EXPECT_EQ(form->Comissao->text(), S("2,50")) << "the fixed seller brings his commission";
    tecla(Qt::Key_Escape);

    exec("UPDATE PARAFAT SET PEDEVENDINICIOPDV = 'N', INFCODBARRASVEND = 'S'");
    exec("UPDATE VENDEND SET CODBARRASVEND = '789' WHERE CODVENDEDOR = '0001'");
    for (bool cracha : {true, false}) {
        SCOPED_TRACE(cracha);
        abre();
        teste::quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<TFPedeVenPdv *>(w);
            ASSERT_NE(d, nullptr);
            if (!cracha) {
                d->BtSairClick();
                return;
            }
            d->CodVendedor->setText(S("789"));
            d->CodVendedorExit();
        });
        tecla(Qt::Key_F2);
        EXPECT_EQ(form->modelo().estado(), cracha ? E::Inclusao : E::Ocioso);
        EXPECT_EQ(form->CodVendedor->text(), cracha ? S("0001") : QString());
    }
}

// The billing cancellation as the closing's port sees it: its answer, and the keys it was asked.
struct CancelamentoRespondido : ICancelamentoFaturamento
{
    QString recusa;
    QStringList perguntas;
    shell::Recusa FVerificaCancelamento(const db::EscopoTransacao &, const ChavePedido &p) override
    {
        perguntas << p.codPedido;
        return shell::Recusa::de(recusa);
    }
    void FCancelaFaturamento(const db::EscopoTransacao &, const ChavePedido &) override { ADD_FAILURE(); }
};

// "&Refaturar" is shown on the consultation of a coupon's order to a user with every right who may
// change dates; pressed, the billing cancellation answers first, and only then does the closing take
// the order, as an alteration that undoes the earlier billing.
TEST_F(AtivacaoTelaTest, RefaturarPedidoDoCupom)
{
    operacaoPadrao();
    exec("INSERT INTO CADUSUA (USUARIO, ALFA, PODEMEXERDATA) VALUES ('LIA', '84627', 'S')");
    exec("INSERT INTO CADUSUA (USUARIO, ALFA, PODEMEXERDATA) VALUES ('RUI', '84627', 'N')");
    parametro("PARAPDV", "REFATURAR", "1");
    exec("UPDATE PEDIDOC SET NUMCUPOM = '001234' WHERE CODPEDIDO = '00000124'");
    exec("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
         "PRECOUNIT, UNIDADESAIDA) VALUES ('01', '55', '00000124', '00000007', '000001', '0000', 2, 100, "
         "'UN')");
    const struct
    {
        const char *usuario, *pedido;
        bool mostra;
    } vistos[] = {
        {"LIA", "124", true},
        {"JOSE", "124", false}, // not every right
        {"RUI", "124", false},  // may not change dates
        {"LIA", "123", false},  // no coupon
    };
    for (const auto &v : vistos) {
        SCOPED_TRACE(std::string(v.usuario) + " " + v.pedido);
        shell::globais().UsuarioAtual = QString::fromLatin1(v.usuario);
        abre();
        EXPECT_FALSE(form->BtRefaturar->isVisible()) << "idle";
        tecla(Qt::Key_F5);
        digitaNumero(v.pedido);
        ASSERT_EQ(form->modelo().estado(), E::Consulta);
        EXPECT_EQ(form->BtRefaturar->isVisible(), v.mostra);
        EXPECT_EQ(form->BtRefaturar->isEnabled(), v.mostra);
    }

    shell::globais().UsuarioAtual = S("LIA");
    teste::EncerramentoFalso fechamento;
    QString opcaoNoFechamento, statusNoFechamento;
    fechamento.aoEncerrar = [&](const DadosEncerramento &) {
        opcaoNoFechamento = form->modelo().opcao();
        statusNoFechamento = form->textoStatus(0);
    };
    servicosPdv().encerramento = &fechamento;
    CancelamentoRespondido cancelamento;
    const struct Guarda
    {
        ~Guarda() { cancelamentoInstalado() = nullptr; }
    } guarda;
    const struct
    {
        const char *nome;
        bool instalado;
        const char *recusa, *mensagem;
        bool encerra;
    } casos[] = {
        {"no cancellation installed", false, "", "", false},
        {"the billing may not be undone", true, "Pedido com nota emitida.", "Pedido com nota emitida.",
         false},
        {"billed again", true, "", "", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        cancelamentoInstalado() = c.instalado ? &cancelamento : nullptr;
        cancelamento.recusa = QString::fromUtf8(c.recusa);
        cancelamento.perguntas.clear();
        fechamento.recebidos.clear();
        abre();
        tecla(Qt::Key_F5);
        digitaNumero("124");
        ASSERT_TRUE(form->BtRefaturar->isVisible());
        mensagens.limpa();
        form->BtRefaturar->click();
        QCoreApplication::processEvents();
        const QString esperada = c.instalado ? QString::fromUtf8(c.mensagem) : kMsgCancelamentoNaoInstalado;
        EXPECT_EQ(mensagens.textos().join(u'|'), esperada);
        EXPECT_EQ(cancelamento.perguntas, c.instalado ? QStringList{S("00000124")} : QStringList{});
        ASSERT_EQ(fechamento.recebidos.size(), c.encerra ? 1u : 0u);
        EXPECT_EQ(form->modelo().estado(), E::Consulta) << "the closing left, or never reached";
        if (!c.encerra)
            continue;
        const DadosEncerramento &d = fechamento.recebidos.front();
        EXPECT_TRUE(d.refatura);
        EXPECT_EQ(d.gravacao.opcao, S("A"));
        EXPECT_EQ(opcaoNoFechamento, S("A"));
        EXPECT_EQ(statusNoFechamento, S("FATURANDO"));
        EXPECT_EQ(form->textoStatus(0), S("Consulta")) << "the closing left";
        EXPECT_EQ(d.chave.codPedido, S("00000124"));
        EXPECT_EQ(d.totalVenda, D("200"));
        EXPECT_EQ(d.codCliente, S("00000007"));
        EXPECT_TRUE(form->BtRefaturar->isVisible()) << "back on the consultation";
    }
}

} // namespace

namespace {

// PARAFAT.ALTERAPDVIMP: an imported reservation leaves only the closing; an older base without the
// column keeps the header open.
TEST_F(AtivacaoTelaTest, ReservaImportadaTravaCabecalhoComAlteraPdvImp)
{
    struct Caso
    {
        const char *valor; // nullptr: the column is dropped
        bool trava;
    };
    for (const Caso c : {Caso{"N", false}, Caso{"S", true}, Caso{nullptr, false}}) {
        SCOPED_TRACE(c.valor ? c.valor : "sem coluna");
        if (c.valor)
            cx->executar(S("UPDATE PARAFAT SET ALTERAPDVIMP = :V"), {{S("V"), QString::fromLatin1(c.valor)}});
        else
            exec("ALTER TABLE PARAFAT DROP ALTERAPDVIMP");
        abre();
        tecla(Qt::Key_F2);
        ASSERT_TRUE(form->CodVendedor->isEnabled());
        importa("00000009");
        ASSERT_EQ(form->codReservaImportada(), S("00000009"));
        EXPECT_EQ(form->CodVendedor->isEnabled(), !c.trava);
        EXPECT_EQ(form->CodPrazo->isEnabled(), !c.trava);
        EXPECT_EQ(form->CodCliente2->isEnabled(), !c.trava);
        EXPECT_EQ(form->GridPDV->isEnabled(), !c.trava);
        EXPECT_TRUE(form->BtFaturar->isEnabled());
        EXPECT_TRUE(form->BtGravar->isEnabled());
        if (c.trava) {
            EXPECT_EQ(QApplication::focusWidget(), form->BtFaturar);
        }
    }
}

// F3 of an order from a quote (CODORC) with ALTERAPDVIMP "S": the header stays closed, the final
// buttons work.
TEST_F(PDVNFiscTest, AlteracaoDePedidoDeOrcamentoComAlteraPdvImp)
{
    struct Caso
    {
        const char *alteraPdvImp, *codOrc;
        bool trava;
    };
    for (const Caso c : {Caso{"S", "00000077", true}, Caso{"S", "", false}, Caso{"N", "00000077", false}}) {
        SCOPED_TRACE(testing::Message() << c.alteraPdvImp << " " << c.codOrc);
        cx->executar(S("UPDATE PARAFAT SET ALTERAPDVIMP = :V"),
                     {{S("V"), QString::fromLatin1(c.alteraPdvImp)}});
        cx->executar(S("UPDATE PEDIDOC SET CODORC = NULLIF(:O, '') WHERE CODPEDIDO = '00000123'"),
                     {{S("O"), QString::fromLatin1(c.codOrc)}});
        abre();
        tecla(Qt::Key_F3);
        digitaNumero("123");
        ASSERT_TRUE(form->modelo().pedidoCarregado());
        EXPECT_FALSE(form->CodPedido->isEnabled());
        EXPECT_EQ(form->CodVendedor->isEnabled(), !c.trava);
        EXPECT_EQ(form->CodPrazo->isEnabled(), !c.trava);
        EXPECT_EQ(form->GridPDV->isEnabled(), !c.trava);
        EXPECT_TRUE(form->BtFaturar->isEnabled());
        EXPECT_TRUE(form->BtGravar->isEnabled());
        EXPECT_TRUE(form->BtSoGrava->isEnabled());
        EXPECT_TRUE(form->BtCancelar->isEnabled());
    }
}

// F3 asks the number first: F10, F11 and F12 wait for the order it loads; the way back does not.
TEST_F(PDVNFiscTest, AlteracaoSemPedidoSemBotoesFinais)
{
    operacaoPadrao();
    int encerrou = 0;
    teste::EncerramentoFalso fechamento;
    fechamento.aoEncerrar = [&](const DadosEncerramento &) { ++encerrou; };
    servicosPdv().encerramento = &fechamento;
    struct Caso
    {
        const char *numero; // nullptr: nothing typed yet
        bool finais;
    };
    for (const Caso c : {Caso{nullptr, false}, Caso{"999", false}, Caso{"123", true}}) {
        SCOPED_TRACE(c.numero ? c.numero : "nada digitado");
        abre();
        tecla(Qt::Key_F3);
        if (c.numero)
            digitaNumero(c.numero);
        ASSERT_EQ(form->modelo().estado(), E::Alteracao);
        EXPECT_EQ(form->BtSoGrava->isEnabled(), c.finais);
        EXPECT_EQ(form->BtGravar->isEnabled(), c.finais);
        EXPECT_EQ(form->BtFaturar->isEnabled(), c.finais);
        EXPECT_TRUE(form->BtCancelar->isEnabled());
        encerrou = 0;
        form->CodPedido->clearFocus();
        tecla(Qt::Key_F12);
        EXPECT_EQ(encerrou, c.finais ? 1 : 0) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(form->modelo().estado(), E::Alteracao);
    }
}

} // namespace

// An order from a quote: Delete refuses the quote's gift lines after the confirmation and keeps
// the line.
TEST_F(PDVNFiscTest, ExclusaoDeBrindeDoOrcamentoRecusada)
{
    exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC) VALUES ('01', '00000077')");
    exec("INSERT INTO ORCITEMPROMOCAO (CODEMPRESA, CODORC, CODPROD, CODPROMOCAO, QUANTIDADE) "
         "VALUES ('01', '00000077', '000001', 1, 2)");
    exec("UPDATE PEDIDOC SET CODORC = '00000077', CODEMPRESAORC = '01' WHERE CODPEDIDO = '00000123'");
    abre();
    tecla(Qt::Key_F3);
    digitaNumero("123");
    ASSERT_TRUE(form->modelo().pedidoCarregado());
    ASSERT_TRUE(form->GridPDV->isEnabled());
    form->GridPDV->setFocus();
    form->GridPDV->setCurrentCell(0, ColCodigo);
    mensagens.limpa();
    mensagens.resposta = true;
    QTest::keyClick(form->GridPDV, Qt::Key_Delete);
    EXPECT_EQ(mensagens.textos(), (QStringList{S("Confirma exclusão do item?"),
                                               S("Itens brinde não podem ser retirados do pedido.")}));
    ASSERT_NE(form->GridPDV->item(0, ColCodigo), nullptr);
    EXPECT_EQ(form->GridPDV->item(0, ColCodigo)->text(), S("000001"));
}

namespace {

// Option "E": the number of an order asks its confirmation; No asks another number and keeps the
// order; Yes deletes it and leaves the screen in consultation with nothing shown. From a consulted
// order the button asks the same.
TEST_F(PDVNFiscTest, CancelamentoPedeConfirmacaoEApagaOPedido)
{
    abre();
    tecla(Qt::Key_F4);
    ASSERT_EQ(form->modelo().estado(), E::Cancelamento);
    mensagens.resposta = false;
    digitaNumero("123");
    EXPECT_EQ(mensagens.textos(),
              QStringList({S("Deseja cancelar o PDV inteiro, bem como todos os itens?")}));
    EXPECT_EQ(form->modelo().estado(), E::Cancelamento);
    EXPECT_FALSE(form->modelo().pedidoCarregado());
    EXPECT_TRUE(form->CodPedido->isEnabled());
    // The box gone, the number takes the next keys (they used to reach the focused Sair button).
    EXPECT_EQ(QApplication::focusWidget(), form->CodPedido);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM PEDIDOC WHERE CODPEDIDO = '00000123'"))
                  .primeira()
                  .inteiro(u"N"),
              1);

    mensagens.limpa();
    mensagens.resposta = true;
    tecla(Qt::Key_F5);
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    digitaNumero("123");
    ASSERT_TRUE(form->modelo().pedidoCarregado());
    tecla(Qt::Key_F4);
    EXPECT_EQ(mensagens.textos(),
              QStringList({S("Deseja cancelar o PDV inteiro, bem como todos os itens?")}));
    EXPECT_EQ(form->modelo().estado(), E::Consulta);
    EXPECT_FALSE(form->modelo().pedidoCarregado());
    EXPECT_TRUE(form->CodCliente2->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->CodPedido);
    for (const char *t : {"PEDIDOC WHERE CODPEDIDO = '00000123'", "PEDIDOI"})
        EXPECT_EQ(
            cx->consultar(S("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(t))).primeira().inteiro(u"N"),
            0)
            << t;
}

} // namespace

// With ALTNUMCOP the copies of a printout are asked on the panel "Nº de Cópias", "1" offered and the
// rest of the screen waiting: letters ask again, Esc is the one copy, and the answer stays in the field
// for the next printout.
TEST_F(PDVNFiscTest, PainelDeCopiasPerguntaAsCopiasDoPedido)
{
    exec("UPDATE PARAFAT SET ALTNUMCOP = 'S', NUMCOPPAD = 3");
    struct Caso
    {
        const char *nome;
        std::vector<std::function<void()>> respostas;
        const char *copias;
    };
    const auto digitaEOk = [this](const char *texto) {
        return [this, texto] {
            QTest::keyClicks(form->NumCopias, QString::fromLatin1(texto));
            form->BtNumCopias->click();
        };
    };
    const auto digitaEEnter = [this](const char *texto) {
        return [this, texto] {
            QTest::keyClicks(form->NumCopias, QString::fromLatin1(texto));
            tecla(Qt::Key_Return);
        };
    };
    const Caso casos[] = {
        {"letras perguntam de novo", {digitaEOk("2x"), digitaEEnter("2")}, "2"},
        {"Esc: uma cópia", {[this] { tecla(Qt::Key_Escape); }}, "1"},
        {"vazio: uma cópia", {digitaEOk("")}, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        abre();
        EXPECT_EQ(form->NumCopias->text(), S("3"));
        tecla(Qt::Key_F5);
        digitaNumero("123");
        ASSERT_TRUE(form->modelo().pedidoCarregado());
        mensagens.limpa();
        std::size_t respondidas = 0;
        QStringList vistos;
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (!form->PanelCopias->isVisible() || respondidas >= c.respostas.size())
                return;
            vistos << form->NumCopias->text() + (form->NumCopias->hasFocus() ? S(" foco") : S("")) +
                          (form->BtInc->isEnabled() || form->GridPDV->isEnabled() ? S(" tela livre") : S(""));
            // Select-all: what is typed replaces the "1" offered.
            QTest::keyClick(form->NumCopias, Qt::Key_Delete);
            c.respostas[respondidas++]();
        });
        vigia.start();
        tecla(Qt::Key_F6);
        vigia.stop();
        EXPECT_EQ(respondidas, c.respostas.size());
        EXPECT_EQ(vistos, QStringList(c.respostas.size(), S("1 foco")));
        EXPECT_TRUE(form->PanelCopias->isHidden());
        EXPECT_EQ(form->NumCopias->text(), QString::fromUtf8(c.copias));
        // No order layout on this database: the listing says where it is kept.
        EXPECT_EQ(
            mensagens.textos(),
            QStringList{S("O pedido não foi impresso: não há tabulação do pedido cadastrada.\rCadastre-a "
                          "em Utilitários -> Tabulação -> Tabulação de PDV.")});
    }
}

// The copies panel's Ok hides the panel and prints the order on screen: here the fiscal front end's
// file of the order, the one printout that needs no layout.
TEST_F(PDVNFiscTest, OkDasCopiasImprimeOPedidoDaTela)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    cx->executar(
        S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, GERAARQECF, CAMINHOTXTECF) VALUES ('01', 'S', :C) "
          "MATCHING (CODEMPRESA)"),
        {{S("C"), pasta.path()}});
    abre();
    form->PMostraDados(pedidoComItens());
    form->PanelCopias->show();
    form->NumCopias->setText(S("2"));
    const QString arquivo = pasta.filePath(S("01_00000123.txt"));
    EXPECT_FALSE(QFile::exists(arquivo));
    QTest::mouseClick(form->BtNumCopias, Qt::LeftButton);
    EXPECT_TRUE(form->PanelCopias->isHidden());
    EXPECT_TRUE(QFile::exists(arquivo));
}
