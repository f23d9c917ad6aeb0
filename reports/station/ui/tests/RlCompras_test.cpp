// The purchases form from its menu item: its pairs and their messages, the checks of Imprimir in
// their order, the options a run keeps, and the run through the engine to its preview.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "reports/common/ui/tests/PreviasRelatorio.h"
#include "reports/station/ui/RlCompras.h"
#include "reports/station/ui/RlGerencia.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class RlComprasTest : public teste::FormTeste<shell::TFrmChildBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
        shell::globais().CodEmpresaAtual = S("02");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO CENTRAL "
                 "LTDA') "
                 "MATCHING (CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('02', 'POSTO NORTE LTDA') "
                 "MATCHING (CODEMPRESA)",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'LUBRIFICANTES')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, UNIDADEENT) VALUES ('000050', 'OLEO', "
                 "'007', "
                 "'LT')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000002', 'BETA LUBRIFICANTES')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'ALFA DISTRIBUIDORA')",
                 "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_ENTRADA) VALUES ('01', '000002', "
                 "'1002', "
                 "'2012-03-10')",
                 "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, "
                 "PRECONF, "
                 "DESCVLR, ALIQICM) VALUES ('01', '000002', '1002', '000050', '0000', 3, 20, 0, 18)",
             })
            conexao->executar(S(sql));
        if (conexao->executar(S("UPDATE PARAFAT SET DECIMAISQTDEENT = 2, DECIMAISVLRENT = 3")) == 0)
            conexao->executar(S("INSERT INTO PARAFAT (DECIMAISQTDEENT, DECIMAISVLRENT) VALUES (2, 3)"));
        teste::gravaImpressoraDoForm(*conexao, S("FRlComprasPer"), pasta.filePath(S("impressora.txt")));
        anterior = teste::capturaPrevias([this] { return conexao.get(); }, previas);
    }
    void TearDown() override
    {
        teste::restauraPrevias(anterior);
        teste::FormTeste<shell::TFrmChildBasico>::TearDown();
    }
    // F6, then the destination prompt's button.
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        form->activateWindow();
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        tecla(Qt::Key_F6);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    QString ultimaPrevia() const
    {
        return previas.empty() ? QString() : previas.back().join(QLatin1Char('\n'));
    }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
};

} // namespace

TEST_F(RlComprasTest, ItemDoMenuAbreOForm)
{
    instalaFormsRelatoriosGerencia();
    teste::JanelaDoMenu menu(banco, pasta.path());
    teste::confereFormDoMenu(
        menu.janela,
        {"Rel00018", "FRlComprasPer", "relatorios::TFRlComprasPer", "Compras por Período", 1300, 600},
        [this] { return mensagens.textos().join(QLatin1Char('|')).toStdString(); });
}

TEST_F(RlComprasTest, ParesConferidosEVariantesNaPrevia)
{
    auto *f = new TFRlComprasPer(*conexao);
    abre(f);
    EXPECT_EQ(QApplication::focusWidget(), f->empresa->codigo);
    EXPECT_TRUE(f->CKTotMvGeral->isChecked());
    EXPECT_TRUE(f->RbAnalitico->isChecked());
    // The masks of the parameters row, built when the form is made.
    EXPECT_EQ(f->mascaras().quantidade, S("###,##0.00"));
    EXPECT_EQ(f->mascaras().valor, S("##,##0.000"));

    // Each pair's own message; the field is emptied and keeps the focus.
    const struct
    {
        TFRlComprasPer::ParCodigo *par;
        const char *digitado, *mensagem, *aceito;
    } casos[] = {
        {f->empresa, "9", "Empresa não cadastrada!", nullptr},       {f->empresa, "01", nullptr, "01"},
        {f->grupo, "5", "Grupo não cadastrado!", nullptr},           {f->grupo, "7", nullptr, "007"},
        {f->fornecedor, "7", "Fornecedor não cadastrado!", nullptr}, {f->fornecedor, "2", nullptr, "000002"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.limpa();
        c.par->codigo->clear();
        c.par->codigo->setFocus();
        chave(c.digitado);
        if (c.mensagem) {
            EXPECT_EQ(mensagens.textos(), QStringList{S(c.mensagem)});
            EXPECT_TRUE(c.par->codigo->text().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), c.par->codigo);
        } else {
            EXPECT_TRUE(mensagens.textos().isEmpty())
                << mensagens.textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(c.par->codigo->text(), S(c.aceito));
            EXPECT_FALSE(c.par->mostra->currentText().isEmpty());
        }
    }
    // The supplier list is in name order; Enter on a blank code drops it, a row picked fills the code
    // and moves on.
    f->fornecedor->codigo->clear();
    f->fornecedor->codigo->setFocus();
    tecla(Qt::Key_Return);
    QTRY_VERIFY(f->fornecedor->mostra->view()->isVisible());
    EXPECT_EQ(f->fornecedor->mostra->itemText(0), S("ALFA DISTRIBUIDORA"));
    f->fornecedor->mostra->hidePopup();
    f->fornecedor->mostra->activated(0);
    EXPECT_EQ(f->fornecedor->codigo->text(), S("000001"));
    EXPECT_EQ(QApplication::focusWidget(), f->CkAgrupGrade);
    // Esc with something typed clears it all, the ledger option included only as it was.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(f->fornecedor->codigo->text().isEmpty());
    EXPECT_TRUE(f->empresa->codigo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->empresa->codigo);

    // A supplier typed without Enter is filled and looked up by Imprimir; one not registered stops
    // the run before the prompt.
    mensagens.limpa();
    f->fornecedor->codigo->setText(S("8"));
    tecla(Qt::Key_F6);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Fornecedor não cadastrado!")});
    EXPECT_EQ(QApplication::focusWidget(), f->fornecedor->codigo);
    EXPECT_TRUE(previas.empty());

    // All blank but the supplier: the lowest branch, the widest period.
    mensagens.limpa();
    f->fornecedor->codigo->setText(S("2"));
    f->CkAgrupGrade->setChecked(true);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    QString texto = ultimaPrevia();
    EXPECT_TRUE(texto.contains(S("COMPRAS POR PERIODO ( 01/01/1950 A 31/12/2999 ) - ANALITICO")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(S("FORNECEDOR: 000002-BETA LUBRIFICANTES")));
    EXPECT_TRUE(texto.contains(S("TODOS OS GRUPOS")));
    EXPECT_TRUE(texto.contains(S("10/03/2012   1002          000050 OLEO")));
    EXPECT_TRUE(texto.contains(S("      3,00      20,000")));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    // Cleared after the run: grades unticked, the ledger option and the variant as they were.
    EXPECT_TRUE(f->fornecedor->codigo->text().isEmpty());
    EXPECT_FALSE(f->CkAgrupGrade->isChecked());
    EXPECT_TRUE(f->CKTotMvGeral->isChecked());
    EXPECT_TRUE(f->BtImprimir->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->empresa->codigo);

    // Synthetic with the ledger option: the item has no stock entry, so nothing is printed and the
    // form says so; unticked, the option stays unticked after the run.
    f->RbSintetico->setChecked(true);
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(previas.size(), 1u);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há registro de dados para este relatório!")});
    f->CKTotMvGeral->setChecked(false);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 2u);
    EXPECT_TRUE(ultimaPrevia().contains(S("COMPRAS POR PERIODO ( 01/01/1950 A 31/12/2999 ) - SINTETICO")));
    EXPECT_FALSE(f->CKTotMvGeral->isChecked());
    EXPECT_TRUE(f->RbSintetico->isChecked());

    // A group typed without Enter is used as it stands ("7" is no code): no rows.
    mensagens.limpa();
    f->grupo->codigo->setText(S("7"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(previas.size(), 2u);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há registro de dados para este relatório!")});
    // Cancelled at the prompt: nothing runs and the filters stay.
    f->empresa->codigo->setText(S("02"));
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_EQ(previas.size(), 2u);
    EXPECT_EQ(f->empresa->codigo->text(), S("02"));

    EXPECT_EQ(f->DataIni->text(), S("01/01/1950"));
    // Esc clears what the checks wrote; with nothing typed it closes the form.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(f->DataIni->vazio());
    EXPECT_TRUE(f->empresa->codigo->text().isEmpty());
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}
