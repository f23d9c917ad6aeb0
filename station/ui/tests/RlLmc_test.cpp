// The fuel book form from the keyboard: the field checks on Enter, Esc, the user's level, printing
// to the preview with the sheet number typed, the stop when the form closes mid-way, and its menu
// item.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "shell/ui/Editores.h"
#include "station/ui/Registros.h"
#include "station/ui/RlLmc.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace posto;

namespace {

// Gasoline 000045 with tank 01/02 of branch 01 "POSTO CENTRAL" measured on 14 and 15/03/2012,
// the movement date; the shop product 000099 is outside the fuel group.
class RlLmcFormTest : public teste::FormTeste<TFRlLMC>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
        shell::globais().DataMovAtual = S("15/03/2012");
        shell::globais().GrupoCombustivelEcf = S("001");
        for (const char *sql :
             {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000045', 'GASOLINA', "
              "'001', 0)",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000099', 'OLEO', '007', 0)",
              "INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD) VALUES ('01', '01/02', '000045')",
              "INSERT INTO MEDFISICA (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO, HRMEDICAO, LTMEDICAO) "
              "VALUES "
              "('01', '01/02', '2012-03-14', '01', '22:00', 100)",
              "INSERT INTO MEDFISICA (CODEMPRESA, CODTANQUE, DTMEDICAO, CODTURNO, HRMEDICAO, LTMEDICAO) "
              "VALUES "
              "('01', '01/02', '2012-03-15', '01', '22:00', 90)"})
            conexao->executar(QString::fromUtf8(sql));
        // The book's printer is a file here.
        conexao->executar(
            S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, TAMANHOFORM) "
              "VALUES (:S, 'FRlLmc', '*DEFAULT*', :P, 'pfEpson9pinos', 66)"),
            {{S("S"), shell::globais().CodSistema}, {S("P"), pasta.filePath(S("impressora.txt"))}});
        impressao::TelaImp(); // the real preview is installed first, then replaced
        impressao::conexaoImpressao() = [this] { return conexao.get(); };
        anterior = impressao::defineApresentadorPreview(
            [this](impressao::TPrintFast &, const impressao::DadosPreview &d) {
                previas.push_back(d.texto);
            });
    }
    void TearDown() override
    {
        impressao::defineApresentadorPreview(anterior);
        impressao::conexaoImpressao() = nullptr;
        teste::FormTeste<TFRlLMC>::TearDown();
    }
    TFRlLMC *tela() { return form.data(); }
    void abreTela() { abre(new TFRlLMC(*conexao)); }
    // Types into the focused field (its text replaced) and leaves it with Enter.
    void campo(const char *texto)
    {
        if (auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            e->clear();
        else if (auto *s = qobject_cast<QSpinBox *>(QApplication::focusWidget()))
            s->clear();
        chave(texto);
    }
    // F6 with the destination prompt answered by `botao`.
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        // The prompt of an earlier print handed the activation back.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        tecla(Qt::Key_F6);
    }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
};

TEST_F(RlLmcFormTest, CamposConferidosComEnter)
{
    abreTela();
    tela()->FolhaInicial->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_EQ(QApplication::focusWidget(), tela()->DataIni);
    chave(""); // a blank date is the movement date
    EXPECT_EQ(tela()->DataIni->text(), S("15/03/2012"));
    ASSERT_EQ(QApplication::focusWidget(), tela()->RbAteData);
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), tela()->CodProd);

    const struct
    {
        const char *digitado, *mensagem;
    } recusas[] = {{"99", "O relatório é só para produtos do grupo de combustíveis !"},
                   {"777", "Produto não cadastrado !"}};
    for (const auto &r : recusas) {
        SCOPED_TRACE(r.digitado);
        mensagens.limpa();
        campo(r.digitado);
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(r.mensagem)});
        EXPECT_EQ(mensagens.mensagens().front().tipo, shell::TipoMensagem::Informacao);
        EXPECT_EQ(mensagens.mensagens().front().titulo, S("Informação"));
        EXPECT_EQ(QApplication::focusWidget(), tela()->CodProd);
        EXPECT_TRUE(tela()->MostraProduto->text().isEmpty());
        EXPECT_TRUE(tela()->CodProd->text().isEmpty());
    }
    campo("45");
    EXPECT_EQ(tela()->CodProd->text(), S("000045"));
    EXPECT_EQ(tela()->MostraProduto->text(), S("GASOLINA"));
    ASSERT_EQ(QApplication::focusWidget(), tela()->FolhaInicial);

    mensagens.limpa();
    campo("0");
    EXPECT_EQ(mensagens.textos(), QStringList{S("O folha inicial não pode ser menor ou igual a zero.")});
    EXPECT_EQ(mensagens.mensagens().front().tipo, shell::TipoMensagem::Aviso);
    EXPECT_EQ(mensagens.mensagens().front().titulo, S("Aviso"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->FolhaInicial);
    campo("1200");
    EXPECT_EQ(tela()->FolhaInicial->text(), S("1.200"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->CbDescontos);

    // Up goes back; Esc first clears what was typed, then closes.
    tecla(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), tela()->FolhaInicial);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela()->CodProd->text().isEmpty());
    EXPECT_EQ(tela()->FolhaInicial->value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), tela()->DataIni);
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(RlLmcFormTest, ImprimeNaPreviaEDepoisLimpa)
{
    abreTela();
    chave("");
    tela()->CodProd->setText(S("45"));
    tela()->FolhaInicial->setValue(5);
    tela()->CbDescontos->setChecked(true);
    tela()->Obs[0]->setFocus();
    QTest::keyClicks(tela()->Obs[0], S("conferido"));
    EXPECT_EQ(tela()->Obs[0]->text(), S("CONFERIDO"));

    // Cancelled: nothing printed, the fields cleared.
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_TRUE(previas.empty());
    EXPECT_TRUE(tela()->CodProd->text().isEmpty());

    tela()->CodProd->setText(S("45"));
    tela()->FolhaInicial->setValue(5);
    tela()->CbDescontos->setChecked(true);
    tela()->Obs[0]->setText(S("CONFERIDO"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString()
                                  << impressao::estadoImpressao().OpcaoImpressao.toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("Fl.Nr.: 005")));
    EXPECT_TRUE(texto.contains(S("GASOLINA")));
    EXPECT_TRUE(texto.contains(S("TOTAL DE DESCONTOS NO DIA")));
    EXPECT_TRUE(texto.contains(S("| |CONFERIDO ")));
    EXPECT_TRUE(texto.contains(S("| | PERDAS/SOBRAS....:     -10,000")));
    EXPECT_TRUE(tela()->CodProd->text().isEmpty());
    EXPECT_TRUE(tela()->Obs[0]->text().isEmpty());
    EXPECT_FALSE(tela()->CbDescontos->isChecked());
    EXPECT_TRUE(tela()->BtImprimir->isEnabled());
    EXPECT_TRUE(tela()->LbStatus->text().isEmpty());
}

TEST_F(RlLmcFormTest, SemCombustivelNadaAImprimir)
{
    conexao->executar(S("UPDATE PRODUTO SET CODGRUPO = '007'"));
    abreTela();
    chave("");
    tela()->FolhaInicial->setValue(1);
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_TRUE(previas.empty());
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há registro de dados para este relatório !")});
    EXPECT_EQ(tela()->FolhaInicial->value(), 0);
}

// A tank without a measurement on the day is warned of once the book is written, before the preview.
TEST_F(RlLmcFormTest, TanqueSemMedicaoAvisadoDepoisDoLivro)
{
    conexao->executar(
        S("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD) VALUES ('01', '01/03', '000045')"));
    abreTela();
    chave("");
    tela()->FolhaInicial->setValue(1);
    mensagens.limpa();
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Atenção!\rNão foi encontrado a medição física do tanque 01/03 desta data.")});
    EXPECT_EQ(mensagens.mensagens().front().tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(previas.size(), 1u);
}

// A window closed while the book is being written stops it: no pages go out, nothing is said, the
// window goes once the production has returned.
TEST_F(RlLmcFormTest, FecharParaAProducao)
{
    // The second tank has no measurement on the day: the warning it would give is not shown.
    conexao->executar(
        S("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD) VALUES ('01', '01/03', '000045')"));
    abreTela();
    chave("");
    tela()->FolhaInicial->setValue(1);
    // Closed as soon as the status says the book is being written.
    QTimer fechaAoProduzir;
    bool fechou = false;
    QObject::connect(&fechaAoProduzir, &QTimer::timeout, [&] {
        if (form && tela()->LbStatus->text().startsWith(S(" Processando"))) {
            fechaAoProduzir.stop();
            tela()->close();
            EXPECT_TRUE(tela()->parar());
            fechou = true;
        }
    });
    fechaAoProduzir.start(0);
    mensagens.limpa();
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_TRUE(fechou);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(previas.empty());
    QTest::qWait(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(RlLmcFormTest, SemAcessoNaoImprime)
{
    shell::globais().UsuarioAtual = S("JOAO");
    shell::PAdicionaNivelAcesso(S("FRlLmc"), S("0"));
    abreTela();
    EXPECT_FALSE(tela()->BtImprimir->isEnabled());
    EXPECT_FALSE(tela()->BtLimpar->isEnabled());
    EXPECT_TRUE(tela()->BtSair->isEnabled());
    tela()->FolhaInicial->setValue(1);
    tecla(Qt::Key_F6);
    EXPECT_TRUE(previas.empty());
    EXPECT_EQ(tela()->FolhaInicial->value(), 1);
}

TEST_F(RlLmcFormTest, ItemDoMenuAbreOForm)
{
    instalaFormsPosto();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"Rel00003", "&Livro Movimentação ( LMC )", "FRlLmc", "posto::TFRlLMC", {}},
    });
}

} // namespace
