#include "pdv/ui/DlgPesqPDVNFisc.h"
#include "pdv/ui/ListaPedidosPdv.h"

#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace pdv;

namespace {

// Branch "01", working date 10/03/2026; two clients and three counter orders of March.
class DlgPesqPDVNFiscTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000008', 'BRUNO')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'BETO')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, DATAPEDIDO, CODCLIENTE, "
                 "CODVENDEDOR, PEDIDOCLIENTE) VALUES ('01', '55', '00000123', 'N', '2026-03-01', '00000007', "
                 "'0001', '00000044')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, DATAPEDIDO, CODCLIENTE, "
                 "CODVENDEDOR) VALUES ('01', '55', '00000124', 'S', '2026-03-05', '00000008', '0001')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, DATAPEDIDO, CODCLIENTE, "
                 "CODVENDEDOR) VALUES ('01', '55', '00000125', 'N', '2026-03-10', '00000007', '0001')",
             })
            cx->executar(QString::fromUtf8(sql));
        sessao.CodEmpresaAtual = S("01");
        sessao.DataMovAtual = S("10/03/2026");
        sessao.AnoBase = 50;
    }
    void abre()
    {
        dlg = std::make_unique<TFDlgPesqPDVNFisc>(*cx, sessao);
        dlg->show();
        QCoreApplication::processEvents();
        mensagens.limpa();
    }
    // Enter on the control, as the clerk leaves it.
    void enter(QWidget *controle)
    {
        controle->setFocus();
        QTest::keyClick(controle, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QWidget *foco() const { return QApplication::focusWidget(); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    shell::MensageiroGravador mensagens{true};
    std::unique_ptr<TFDlgPesqPDVNFisc> dlg;
};

TEST_F(DlgPesqPDVNFiscTest, AbreNoDiaDoMovimento)
{
    abre();
    EXPECT_EQ(dlg->windowTitle(), S("Informar filtros"));
    EXPECT_EQ(dlg->DataIni->text(), S("10/03/2026"));
    EXPECT_EQ(dlg->DataFim->text(), S("10/03/2026"));
    EXPECT_FALSE(dlg->ckSomenteNaoFaturados->isChecked());
    EXPECT_FALSE(dlg->MostraCliente->isEnabled());
    EXPECT_EQ(dlg->CodCliente->maxLength(), 8);
    EXPECT_EQ(foco(), dlg->DataIni);
}

// The second sale number only where PARAFAT asks for it; hidden, the search gets it empty.
TEST_F(DlgPesqPDVNFiscTest, SegundoNumeroPeloParametro)
{
    for (const char *valor : {"N", "S"}) {
        cx->executar(S("UPDATE PARAFAT SET PEDIRSEGNUMPDV = :V"), {{S("V"), QString::fromLatin1(valor)}});
        abre();
        const bool pede = QLatin1String(valor) == QLatin1String("S");
        EXPECT_EQ(dlg->PedidoCliente->isVisible(), pede) << valor;
        EXPECT_EQ(dlg->LblSegNum->isVisible(), pede) << valor;
        dlg->PedidoCliente->setText(S("44"));
        enter(dlg->PedidoCliente);
        dlg->BtOk->click();
        EXPECT_EQ(dlg->result(), QDialog::Accepted) << valor;
        EXPECT_EQ(dlg->filtro().pedidoCliente, pede ? S("00000044") : QString()) << valor;
    }
}

// Each date leaves its field only when it passes; the refusal names the field it clears and focuses.
TEST_F(DlgPesqPDVNFiscTest, DatasAoSairComEnter)
{
    struct Caso
    {
        const char *nome;
        const char *ini, *fim;
        bool saiDoFim; // Enter on DataFim (else on DataIni)
        const char *mensagem;
        const char *iniDepois, *fimDepois;
        const char *focado;
    };
    const Caso casos[] = {
        {"start without its year", "05/03", "10/03/2026", false, "", "05/03/2026", "10/03/2026", "DataFim"},
        {"impossible start", "31/02/2026", "10/03/2026", false, "Data Inválida!", "", "10/03/2026",
         "DataIni"},
        {"start after the end", "11/03/2026", "10/03/2026", false,
         "Data Inicial não pode ser maior que Data Final!", "", "10/03/2026", "DataIni"},
        {"end before the start clears the start", "10/03/2026", "05/03", true,
         "Data Final não pode ser menor que Dada Inicial!", "", "05/03/2026", "DataIni"},
        {"end without a start", "", "10/03/2026", true, "Preencha a Data Inicial!", "", "10/03/2026",
         "DataIni"},
        {"impossible end", "01/03/2026", "32/03/2026", true, "Data Inválida!", "01/03/2026", "", "DataFim"},
        {"end without its year", "01/03/2026", "09/03", true, "", "01/03/2026", "09/03/2026",
         "ckSomenteNaoFaturados"},
    };
    for (const Caso &c : casos) {
        abre();
        dlg->DataIni->setText(S(c.ini));
        dlg->DataFim->setText(S(c.fim));
        enter(c.saiDoFim ? static_cast<QWidget *>(dlg->DataFim) : dlg->DataIni);
        EXPECT_EQ(mensagens.textos().join(u'|'), S(c.mensagem)) << c.nome;
        EXPECT_EQ(dlg->DataIni->text().remove(u'/').trimmed().isEmpty() ? QString() : dlg->DataIni->text(),
                  S(c.iniDepois))
            << c.nome;
        EXPECT_EQ(dlg->DataFim->text().remove(u'/').trimmed().isEmpty() ? QString() : dlg->DataFim->text(),
                  S(c.fimDepois))
            << c.nome;
        ASSERT_NE(foco(), nullptr) << c.nome;
        EXPECT_EQ(foco()->objectName(), QString::fromLatin1(c.focado)) << c.nome;
    }
}

// Typed key by key into the mask, the day and month alone take the current year.
TEST_F(DlgPesqPDVNFiscTest, DataDigitadaSemAno)
{
    abre();
    dlg->DataIni->clear();
    dlg->DataIni->setFocus();
    QTest::keyClicks(dlg->DataIni, S("0503"));
    enter(dlg->DataIni);
    EXPECT_EQ(dlg->DataIni->text(), S("05/03/2026"));
    EXPECT_EQ(foco(), dlg->DataFim);
}

// Ok runs the checks in order and stays open on the first refusal; both dates empty is the end
// date's refusal, the start being focused.
TEST_F(DlgPesqPDVNFiscTest, OkParaNaPrimeiraRecusa)
{
    abre();
    dlg->DataIni->clear();
    dlg->DataFim->clear();
    dlg->BtOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Preencha a Data Inicial!")});
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(foco(), dlg->DataIni);

    mensagens.limpa();
    dlg->DataIni->setText(S("01/03/2026"));
    dlg->DataFim->setText(S("10/03/2026"));
    dlg->CodCliente->setText(S("99"));
    dlg->BtOk->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Cliente não cadastrado!")});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->CodCliente->text(), QString());
    EXPECT_EQ(foco(), dlg->CodCliente);
}

// A client code is padded and named; one not registered clears both client fields.
TEST_F(DlgPesqPDVNFiscTest, ClienteAoSairComEnter)
{
    abre();
    dlg->CodCliente->setText(S("7"));
    enter(dlg->CodCliente);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(dlg->CodCliente->text(), S("00000007"));
    EXPECT_EQ(dlg->MostraCliente->text(), S("ANA"));

    dlg->CodCliente->setText(S("99"));
    enter(dlg->CodCliente);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Cliente não cadastrado!")});
    EXPECT_EQ(dlg->CodCliente->text(), QString());
    EXPECT_EQ(dlg->MostraCliente->text(), QString());
    EXPECT_EQ(foco(), dlg->CodCliente);
}

// Enter on an empty client opens the client search and takes the client chosen there; Ok with the
// client empty never opens it.
TEST_F(DlgPesqPDVNFiscTest, PesquisaDoClienteSoComEnter)
{
    abre();
    bool abriu = false;
    teste::quandoModal([&abriu](QWidget *w) {
        auto *p = qobject_cast<cadastros::TFPesqCliente *>(w);
        if (!p)
            return;
        abriu = true;
        p->EPesquisa->setText(S("BRU"));
        p->PPesquisa();
        p->Grid->setFocus();
        QTest::keyClick(p->Grid, Qt::Key_Return);
    });
    enter(dlg->CodCliente);
    ASSERT_TRUE(QTest::qWaitFor([&] { return abriu && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(dlg->CodCliente->text(), S("00000008"));
    EXPECT_EQ(dlg->MostraCliente->text(), S("BRUNO"));

    abre();
    abriu = false;
    teste::quandoModal(
        [&abriu](QWidget *w) {
            abriu = true;
            w->close();
        },
        20);
    dlg->BtOk->click();
    QTest::qWait(300); // the time the search would have taken to open
    EXPECT_FALSE(abriu);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->filtro().cliente, QString());
}

// Shown modally: Ok answers the filter of the fields, Esc (and Cancelar) nothing.
TEST_F(DlgPesqPDVNFiscTest, EscolheAnswersTheFilter)
{
    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFDlgPesqPDVNFisc *>(w);
        ASSERT_NE(d, nullptr);
        d->DataIni->setText(S("01/03"));
        d->ckSomenteNaoFaturados->setChecked(true);
        d->CodCliente->setText(S("7"));
        d->BtOk->click();
    });
    const std::optional<FiltroPedidos> f = TFDlgPesqPDVNFisc::FEscolhe(*cx, sessao);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->inicio, QDate(2026, 3, 1));
    EXPECT_EQ(f->fim, QDate(2026, 3, 10));
    EXPECT_EQ(f->cliente, S("00000007"));
    EXPECT_TRUE(f->somenteNaoFaturados);

    for (bool peloBotao : {false, true}) {
        teste::quandoModal([peloBotao](QWidget *w) {
            auto *d = qobject_cast<TFDlgPesqPDVNFisc *>(w);
            ASSERT_NE(d, nullptr);
            if (peloBotao)
                d->BtCancelar->click();
            else
                QTest::keyClick(d->DataIni, Qt::Key_Escape);
        });
        EXPECT_FALSE(TFDlgPesqPDVNFisc::FEscolhe(*cx, sessao).has_value()) << peloBotao;
    }
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// The search up to its list: cancelled nothing is said; nothing found says so; otherwise the rows.
TEST_F(DlgPesqPDVNFiscTest, PesquisaDaTela)
{
    const auto responde = [](const char *ini, const char *fim, const char *cliente) {
        teste::quandoModal([ini, fim, cliente](QWidget *w) {
            auto *d = qobject_cast<TFDlgPesqPDVNFisc *>(w);
            ASSERT_NE(d, nullptr);
            if (!ini) {
                d->BtCancelar->click();
                return;
            }
            d->DataIni->setText(S(ini));
            d->DataFim->setText(S(fim));
            d->CodCliente->setText(S(cliente));
            d->BtOk->click();
        });
    };
    responde(nullptr, nullptr, nullptr);
    EXPECT_FALSE(FPesquisaPedidosTela(*cx, sessao).has_value());
    EXPECT_EQ(mensagens.textos(), QStringList());

    responde("01/02/2026", "28/02/2026", "");
    EXPECT_FALSE(FPesquisaPedidosTela(*cx, sessao).has_value());
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem PDVs cadastrados.")});
    mensagens.limpa();

    responde("01/03/2026", "10/03/2026", "7");
    const auto linhas = FPesquisaPedidosTela(*cx, sessao);
    ASSERT_TRUE(linhas.has_value());
    ASSERT_EQ(linhas->size(), 2u);
    EXPECT_EQ((*linhas)[0].codPedido, S("00000123"));
    EXPECT_EQ((*linhas)[0].codCliente, S("00000007"));
    EXPECT_EQ((*linhas)[0].codVendedor, S("0001"));
    EXPECT_EQ((*linhas)[1].codPedido, S("00000125"));
    EXPECT_EQ(mensagens.textos(), QStringList());
}

std::vector<LinhaPesquisaPedido> duasLinhas()
{
    LinhaPesquisaPedido a;
    a.codEmpresa = S("01");
    a.tipoPedido = S("55");
    a.codPedido = S("00000123");
    a.codCliente = S("00000007");
    a.cliente = S("ANA");
    a.codVendedor = S("0001");
    a.vendedor = S("BETO");
    a.dataPedido = QDate(2026, 3, 1);
    a.totalVenda = D("1234.5");
    LinhaPesquisaPedido b = a;
    b.codPedido = S("00000125");
    b.totalVenda = D("10");
    return {a, b};
}

TEST(ListaPedidosPdv, MostraEEscolheComEnterOuCliqueDuplo)
{
    teste::aplicacao();
    ListaPedidosPdv lista;
    lista.preenche(duasLinhas());
    lista.show();
    QTableWidget *g = lista.DBGrid1;
    ASSERT_EQ(g->rowCount(), 2);
    QStringList titulos;
    for (int i = 0; i < g->columnCount(); ++i)
        titulos << g->horizontalHeaderItem(i)->text();
    EXPECT_EQ(titulos.join(u'|'), S("Filial|Tipo|Nº do Pedido|Cliente|Data|Entrega|Cód. Vend.|Vendedor|"
                                    "Desconto|Total|Observação"));
    // The number as the screen's "Nº do Pedido" shows it.
    EXPECT_EQ(g->item(0, 2)->text(), S("0000000123"));
    EXPECT_EQ(g->item(0, 4)->text(), S("01/03/2026"));
    EXPECT_EQ(g->item(0, 9)->text(), S("1.234,50"));

    QSignalSpy escolhas(&lista, &ListaPedidosPdv::escolhido);
    QSignalSpy voltas(&lista, &ListaPedidosPdv::volta);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_EQ(escolhas.count(), 1);
    EXPECT_EQ(escolhas.at(0).at(0).value<LinhaPesquisaPedido>().codPedido, S("00000125"));

    const QRect celula = g->visualItemRect(g->item(0, 2));
    // A double click is seen after the press of its first click.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celula.center());
    ASSERT_EQ(escolhas.count(), 2);
    EXPECT_EQ(escolhas.at(1).at(0).value<LinhaPesquisaPedido>().codPedido, S("00000123"));

    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_EQ(voltas.count(), 1);
    EXPECT_EQ(escolhas.count(), 2);
}

} // namespace
