#include "deliveries/ui/ConfDataEntrega.h"
#include "deliveries/ui/ConfEntregaRota.h"
#include "deliveries/ui/ObservacaoCompra.h"
#include "deliveries/ui/SelecionaFilial.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MensageiroJanela.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace entregas;

namespace {

class DialogosEntregaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, FRACIONADO) VALUES ('000001', 'ARROZ 5KG', 'N')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, FRACIONADO) VALUES ('000002', 'AREIA', 'S')",
                 "INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00012', 'ROTA NORTE')",
                 "UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP')",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CAMPINAS', 'SP')",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('07', 'LOJA CENTRO')",
             })
            cx->executar(QString::fromUtf8(s));
    }
    // Runs the steps once the dialog is shown (it is modal).
    static void quandoAberto(std::function<void()> passos) { QTimer::singleShot(0, std::move(passos)); }
    // The focused control of the open dialog (offscreen the window may not be active).
    static QWidget *foco()
    {
        QWidget *janela = QApplication::activeModalWidget();
        QWidget *f = janela ? janela->focusWidget() : nullptr;
        return f ? f : janela;
    }
    static void tecla(int k)
    {
        QTest::keyClick(foco(), Qt::Key(k));
        // What a cell's Enter leaves for the next loop turn.
        QCoreApplication::processEvents();
    }
    // Key by key: the first key of a cell opens its editor, which takes the rest.
    static void digita(const char *t)
    {
        for (const QChar c : S(t))
            QTest::keyClicks(foco(), QString(c));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// 10 units: 4 typed on the first line, Enter through the observation offers the 6 left on a new line
// dated as the type's default; OK returns both lines.
TEST_F(DialogosEntregaTest, RedistribuiOferecendoORestante)
{
    shell::MensageiroGravador mensagens;
    TFConfDataEntrega d(*cx);
    d.hoje = QDate(2025, 3, 10);
    quandoAberto([&] {
        EXPECT_EQ(d.SgDatas->item(0, 0)->text(), S("11/03/2025")); // "E": tomorrow
        tecla(Qt::Key_Return);                                     // the date as offered
        digita("4");
        tecla(Qt::Key_Return);
        digita("portao");
        tecla(Qt::Key_Return);
        EXPECT_EQ(d.SgDatas->rowCount(), 2);
        EXPECT_EQ(d.SgDatas->item(1, 1)->text(), S("6"));
        EXPECT_EQ(d.SgDatas->currentRow(), 1);
        EXPECT_EQ(d.SgDatas->currentColumn(), 0);
        d.BtOk->click();
    });
    const auto linhas = d.FRedistribui(S("00000123"), S("JOAO"), S("000001"), S("ARROZ 5KG"), D("10"),
                                       QDate(), S("E"), S("02"), S("AGUARDANDO"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    ASSERT_TRUE(linhas);
    ASSERT_EQ(linhas->size(), 2u);
    EXPECT_EQ((*linhas)[0].Quantidade, D("4"));
    EXPECT_EQ((*linhas)[0].Observacao, S("PORTAO"));
    EXPECT_EQ((*linhas)[1].Quantidade, D("6"));
    EXPECT_EQ((*linhas)[1].Data, QDate(2025, 3, 11));
    EXPECT_EQ((*linhas)[1].FilialRetirada, S("02"));
    EXPECT_EQ(d.lblstatusdesc->text(), S("AGUARDANDO"));
}

// What a line refuses, with its icon, keeping the cursor on its cell; a fraction of a whole-unit
// product stays as typed for the clerk to correct; Cancel returns nothing.
TEST_F(DialogosEntregaTest, RedistribuicaoRecusas)
{
    using shell::TipoMensagem;
    const struct
    {
        const char *produto, *data, *quantidade, *mensagem;
        int coluna;
        TipoMensagem tipo;
        const char *celula; // the quantity cell after the refusal, when it matters
    } casos[] = {
        {"000001", "", "2,5", "Produto não permite fracionamento", 1, TipoMensagem::Informacao, "2,5"},
        {"000001", "", "0", "Quantidade inválida! ", 1, TipoMensagem::Aviso, nullptr},
        {"000001", "", "11", "Quantidade maior que a permitida!", 1, TipoMensagem::Aviso, nullptr},
        {"000001", "01/03/2025", "", "A data da entrega deve igual ou maior que 10/03/2025.", 0,
         TipoMensagem::Informacao, nullptr},
        {"000001", "31/02/2025", "", "Data inválida!", 0, TipoMensagem::Aviso, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        shell::MensageiroGravador mensagens;
        TFConfDataEntrega d(*cx);
        d.hoje = QDate(2025, 3, 10);
        int coluna = -1;
        quandoAberto([&] {
            // The cursor where the first refusal left it.
            const auto enter = [&] {
                tecla(Qt::Key_Return);
                if (coluna < 0 && !mensagens.textos().isEmpty())
                    coluna = d.SgDatas->currentColumn();
            };
            if (*c.data) {
                tecla(Qt::Key_F2);
                if (auto *e = qobject_cast<QLineEdit *>(foco())) {
                    e->selectAll();
                    e->insert(S(c.data).remove(u'/'));
                }
            }
            enter();
            if (*c.quantidade) {
                digita(c.quantidade);
                enter();
                enter(); // the observation: the line closes
            }
            d.BtCancelar->click();
        });
        EXPECT_FALSE(d.FRedistribui(S("1"), S("C"), S(c.produto), S("P"), D("10"), QDate(), S("R"), {}, {}));
        ASSERT_FALSE(mensagens.textos().isEmpty());
        EXPECT_EQ(mensagens.textos().first(), S(c.mensagem));
        EXPECT_EQ(mensagens.mensagens().front().tipo, c.tipo);
        EXPECT_EQ(coluna, c.coluna);
        if (c.celula) {
            ASSERT_TRUE(d.SgDatas->item(0, 1));
            EXPECT_EQ(d.SgDatas->item(0, 1)->text(), S(c.celula));
        }
    }
}

// Route 12 is stored 00012; a route not registered is cleared; OK gives the six values back in order.
TEST_F(DialogosEntregaTest, EnderecoERota)
{
    shell::MensageiroGravador mensagens;
    TFConfEntregaRota d(*cx);
    QStringList dados{S("RUA A, 1"), S("CENTRO"), S("SP"), S("13000000"), S(""), S("1")};
    quandoAberto([&] {
        d.CodRota->setFocus();
        digita("99");
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos().value(0), S("Rota não cadastrada!"));
        EXPECT_TRUE(d.CodRota->text().isEmpty());
        EXPECT_EQ(d.focusWidget(), d.CodRota);
        digita("12");
        tecla(Qt::Key_Return);
        EXPECT_EQ(d.CodRota->text(), S("00012"));
        EXPECT_EQ(d.MostraRota->currentText(), S("ROTA NORTE"));
        d.BtOk->click();
    });
    ASSERT_TRUE(d.FEditaEndereco(dados));
    EXPECT_EQ(dados,
              (QStringList{S("RUA A, 1"), S("CENTRO"), S("SP"), S("13000000"), S("00012"), S("00001")}));

    // OK checks the address first, then the state.
    mensagens.limpa();
    QStringList vazio{S(""), S(""), S("XX"), S(""), S(""), S("")};
    quandoAberto([&] {
        d.BtOk->click();
        d.Endereco->setText(S("RUA B"));
        d.BtOk->click();
        d.BtCancela->click();
    });
    EXPECT_FALSE(d.FEditaEndereco(vazio));
    EXPECT_EQ(mensagens.textos(),
              (QStringList{S("Endereço não pode ficar em branco!"), S("Estado não cadastrado!")}));
}

// The branch: a code not registered is refused and cleared; an empty code on OK is no choice.
TEST_F(DialogosEntregaTest, SelecionaFilial)
{
    shell::MensageiroGravador mensagens;
    TFSelecionaFilial d(*cx);
    QString cod;
    quandoAberto([&] {
        digita("9");
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos().value(0), S("Código de empresa não Cadastrado !"));
        EXPECT_TRUE(d.CodEmpresa->text().isEmpty());
        digita("7");
        d.BtOk->click();
    });
    EXPECT_EQ(d.PSelecionaFilial(cod), S("07"));
    EXPECT_EQ(cod, S("07"));
    quandoAberto([&] { d.BtOk->click(); });
    EXPECT_EQ(d.PSelecionaFilial(cod), QString());
}

// The purchase observation is required; Enter inside it is a new line.
TEST_F(DialogosEntregaTest, ObservacaoDeCompraObrigatoria)
{
    shell::MensageiroGravador mensagens;
    TFObservacaoCompra d;
    quandoAberto([&] {
        d.BtOk->click();
        EXPECT_EQ(mensagens.textos().value(0), S("O preenchimento da observação de compra é obrigátorio. "));
        EXPECT_EQ(d.focusWidget(), d.MemObs);
        digita("10 SACOS");
        tecla(Qt::Key_Return);
        digita("ENTREGA NA OBRA");
        d.BtOk->click();
    });
    EXPECT_TRUE(d.FEditaObservacao());
    EXPECT_EQ(d.MemObs->toPlainText(), S("10 SACOS\nENTREGA NA OBRA"));
}

// The dialogs one after another in a real window, to look at them (their caller comes later).
TEST_F(DialogosEntregaTest, JanelasParaOlhar)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    shell::MensageiroJanela caixas; // the messages in real boxes, as in the program
    shell::Mensageiro *antes = shell::defineMensageiro(&caixas);
    TFConfDataEntrega datas(*cx);
    datas.FRedistribui(S("00000123"), S("000001 JOAO DA SILVA"), S("000001"), S("ARROZ 5KG"), D("10"),
                       QDate(), S("E"), {}, S("AGUARDANDO LIBERAÇÃO"));
    TFConfEntregaRota rota(*cx);
    QStringList dados{S("RUA DAS FLORES, 100"), S("CENTRO"), S("SP"), S("13000000"), S("00012"), S("00001")};
    rota.FEditaEndereco(dados);
    TFSelecionaFilial filial(*cx);
    QString cod;
    filial.PSelecionaFilial(cod);
    TFObservacaoCompra obs;
    obs.FEditaObservacao();
    shell::defineMensageiro(antes);
}

} // namespace
