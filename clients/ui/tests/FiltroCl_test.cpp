#include "clients/ui/CampoCodificado.h"
#include "clients/ui/FiltroCl.h"
#include "clients/ui/SeleStatus.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class FiltroClTest : public teste::FormTeste<TFFiltroCl>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executar(QStringLiteral("DELETE FROM VARCOREL WHERE NOMEFORM = 'FFILTROCL'"));
        for (const char *sql : {
                 "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('007', 'OURO')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCLASCLI) VALUES ('00000001', 'ANA', '007')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'SILVANA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'SILVB')",
                 "INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO) "
                 "VALUES (0, 'CLIENTE', 'CODCLIENTE', 'FFILTROCL', 'Código', 'S', 8)",
                 "INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO) "
                 "VALUES (1, 'CLIENTE', 'NOME', 'FFILTROCL', 'Nome', 'S', 30)",
             })
            conexao->executar(QString::fromUtf8(sql));
        abre(new TFFiltroCl(conexao.get()));
        form->PAbreSelecao(1);
    }
};

TEST_F(FiltroClTest, ConsultaPeloTecladoEVoltaAosCriterios)
{
    EXPECT_EQ(form->windowTitle(), S("Seleção de Clientes"));
    EXPECT_LE(form->sizeHint().width(), 1366);
    EXPECT_LE(form->sizeHint().height(), 700);

    form->Ordem->button(1)->click();
    form->NomeInicial->setFocus();
    chave("SILVA");
    EXPECT_TRUE(form->NomeFinal->hasFocus());
    chave("ANA");
    form->BtOkClick();
    ASSERT_TRUE(form->GridVendas->isVisible());
    ASSERT_EQ(form->GridVendas->rowCount(), 2);
    EXPECT_EQ(form->GridVendas->item(0, 1)->text(), S("ANA"));
    EXPECT_EQ(form->GridVendas->item(1, 1)->text(), S("SILVANA"));
    EXPECT_FALSE(form->BtOk->isEnabled());

    tecla(Qt::Key_Escape); // back to the criteria, cleared
    EXPECT_FALSE(form->GridVendas->isVisible());
    EXPECT_TRUE(form->BtOk->isEnabled());
    EXPECT_TRUE(form->NomeInicial->text().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FiltroClTest, CodigoNaoCadastradoERecusadoComEnter)
{
    form->CodClasCli->Codigo->setFocus();
    chave("9");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Código de status não cadastrado."));
    EXPECT_TRUE(form->CodClasCli->Codigo->hasFocus());
    EXPECT_TRUE(form->CodClasCli->Codigo->text().isEmpty());

    form->CodClasCli->Codigo->setFocus();
    chave("7");
    EXPECT_EQ(form->CodClasCli->Codigo->text(), S("007"));
    form->BtOkClick();
    ASSERT_EQ(form->GridVendas->rowCount(), 1);
    EXPECT_EQ(form->GridVendas->item(0, 0)->text(), S("00000001"));
}

TEST_F(FiltroClTest, AniversarioInvalidoEEscFechaSemCriterios)
{
    form->MesIni->setFocus();
    chave("3002");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Data inválida."));
    form->BtLimparClick();
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

// The "Responsável" criterion and the "Contrato" choice where the installation keeps contracts;
// hidden and out of the query elsewhere.
TEST_F(FiltroClTest, ResponsavelEContratoPelaInstalacao)
{
    for (const char *sql : {"INSERT INTO RESPONSAVELCLIENTE (CODRESPONSAVEL, NOME) VALUES ('0001', 'PEDRO')",
                            "UPDATE CLIENTE SET CODRESPONSAVEL = '0001', TIPOCONTRATO = 1 WHERE CODCLIENTE = "
                            "'00000001'",
                            "UPDATE CLIENTE SET TIPOCONTRATO = 0 WHERE CODCLIENTE = '00000002'"})
        conexao->executar(QString::fromUtf8(sql));
    EXPECT_FALSE(form->CodResponsavel->isVisibleTo(form));
    EXPECT_FALSE(form->criterios().contratoResponsavel);

    delete form.data();
    shell::globais().VariantesInstalacao = QStringList{S("SelecaoContratoResponsavel")};
    abre(new TFFiltroCl(conexao.get()));
    form->PAbreSelecao(1);
    EXPECT_TRUE(form->CodResponsavel->isVisibleTo(form));
    EXPECT_EQ(form->RgContrato->checkedId(), 2); // "Ambos"
    form->CodResponsavel->Codigo->setFocus();
    chave("9");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Código do responsável não cadastrado."));
    EXPECT_TRUE(form->CodResponsavel->Codigo->text().isEmpty());

    const struct
    {
        const char *responsavel;
        int contrato; // "Com", "Sem", "Ambos"
        const char *clientes;
    } casos[] = {{"1", 2, "00000001"},
                 {"", 0, "00000001"},
                 {"", 1, "00000002|00000003"},
                 {"", 2, "00000001|00000002|00000003"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.clientes);
        form->BtLimparClick();
        form->CodResponsavel->defineCodigo(QLatin1String(c.responsavel));
        form->RgContrato->button(c.contrato)->setChecked(true);
        form->BtOkClick();
        EXPECT_EQ(form->grade().codigos.join(u'|'), QLatin1String(c.clientes));
    }
}

// Esc during a run asks "Deseja cancelar o processamento?": Yes stops it where it is, No lets
// it go on to the end.
TEST_F(FiltroClTest, EscDuranteAExecucaoPerguntaSeCancela)
{
    for (const bool cancela : {true, false}) {
        SCOPED_TRACE(cancela);
        form->BtLimparClick();
        mensagens.limpa();
        mensagens.resposta = cancela;
        QCoreApplication::postEvent(QApplication::focusWidget() ? QApplication::focusWidget() : form.data(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        form->BtOkClick();
        EXPECT_EQ(mensagens.textos().join(u'|'), S("Deseja cancelar o processamento?"));
        EXPECT_EQ(form->grade().codigos.size(), cancela ? 0 : 3);
        EXPECT_TRUE(form->isVisible());
    }
    // "Li&mpar" and "&Sair" clicked during a run wait for its end: nothing is cleared or closed.
    for (QPushButton *b : {form->BtLimpar, form->BtVoltar}) {
        SCOPED_TRACE(b->text().toStdString());
        form->BtLimparClick();
        QMetaObject::invokeMethod(b, &QPushButton::click, Qt::QueuedConnection);
        form->BtOkClick();
        EXPECT_EQ(form->grade().codigos.size(), 3);
        EXPECT_TRUE(form->GridVendas->isVisible());
        EXPECT_TRUE(form->isVisible());
    }
}

// With no run going Esc never asks whether to cancel: the grid shown gives the criteria back, the
// criteria typed are cleared, untouched ones close the form.
TEST_F(FiltroClTest, EscSemExecucaoNaoPergunta)
{
    mensagens.resposta = true;
    form->BtOkClick();
    ASSERT_TRUE(form->GridVendas->isVisible());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->GridVendas->isVisible());
    EXPECT_TRUE(form->isVisible());

    form->rgInativos->button(2)->click();
    form->NomeInicial->setText(S("SILVA"));
    form->NomeInicial->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form->NomeInicial->text().isEmpty());
    EXPECT_EQ(form->rgInativos->checkedId(), 0);
    EXPECT_TRUE(form->isVisible());

    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_FALSE(mensagens.textos().contains(S("Deseja cancelar o processamento?")))
        << mensagens.textos().join(u'|').toStdString();
}

// A full or partial list clears the criteria once its run ends, printed or not: the criteria stayed
// after the print prompt, and the next Esc took them for the clerk's.
TEST_F(FiltroClTest, ListaLimpaOsCriteriosAoFim)
{
    form->PAbreSelecao(2);
    for (const int lista : {TFFiltroCl::IndiceTotal, TFFiltroCl::IndiceParcial}) {
        SCOPED_TRACE(lista);
        form->rgRelatorio->button(lista)->click();
        form->rgInativos->button(2)->click();
        form->NomeInicial->setText(S("A"));
        QTimer::singleShot(0, [] { impressao::TelaImp()->BtCancelar->click(); });
        form->BtOkClick();
        EXPECT_EQ(form->rgInativos->checkedId(), 0);
        EXPECT_TRUE(form->NomeInicial->text().isEmpty());
        EXPECT_TRUE(form->isVisible());
    }
}

} // namespace

namespace {

class SeletoresTest : public teste::FormTeste<TFFiltroCl>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql : {"INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('002', 'PRATA')",
                                "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('005', 'OURO')",
                                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'COMBUSTIVEIS')",
                                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('005', 'LUBRIFICANTES')",
                                "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('009', 'BEBIDAS')"})
            conexao->executar(QString::fromUtf8(sql));
    }
};

TEST_F(SeletoresTest, StatusEGruposMarcados)
{
    TFSeleStatus s(*conexao, QStringLiteral("'002'"));
    ASSERT_EQ(s.ListStatus->count(), 2);
    EXPECT_EQ(s.ListStatus->item(0)->checkState(), Qt::Checked);
    s.ListStatus->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(s.resultado(), S("'002','005'"));

    TFDlgListaGruProd g(*conexao, QStringLiteral("001/005"));
    g.GridGrupos->setCurrentCell(0, 1);
    QTest::keyClick(g.GridGrupos, Qt::Key_Space); // 001 out
    g.alterna(2);                                 // 009 in
    EXPECT_EQ(g.resultado(), S("005/009"));
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->reject();
    });
    EXPECT_EQ(TFDlgListaGruProd::PSelecionaGruposProduto(*conexao, QStringLiteral("001/005")), S("001/005"));
}

} // namespace
