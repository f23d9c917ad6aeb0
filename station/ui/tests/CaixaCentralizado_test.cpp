// "Caixa Centralizado" and its configuration driven as a clerk uses them: the statement of the day
// shown, a check mark and the closing saved through Ok (another branch's accounts kept), the save as
// text asking before it overwrites.
#include "station/ui/CaixaCentralizado.h"
#include "tests/support/FormTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace posto;

namespace {

QByteArray leArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CaixaCentralizadoFormTest : public teste::FormTeste<TFCaixaCentr>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("15/03/2026");
        for (const char *sql : {
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010001', 'VENDAS PISTA')",
                 "INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010002', 'FECHAMENTO TURNO')",
                 "INSERT INTO CXCENTRALIZADO (CODEMPRESA, CODFUNC, CODCONTEUDO, CONTACX) VALUES ('02', 1, 1, "
                 "'1010002')",
                 "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV) VALUES ('1', "
                 "'01', "
                 "'1010001', '2026-03-15', 'C', 500)",
                 "INSERT INTO MVCXCENTRALIZADO (CODEMPRESA, DATAMOV, VLRDINHABERT) VALUES ('01', "
                 "'2026-03-15', 100)",
             })
            conexao->executar(QString::fromUtf8(sql));
    }
    shell::MensageiroGravador mensagens{true};
};

TEST_F(CaixaCentralizadoFormTest, ConfiguraGravaEMostraODia)
{
    abre(new TFCaixaCentr);
    EXPECT_TRUE(form->MemoCxCentralizado->toPlainText().startsWith(
        S("CAIXA CENTRALIZADO                   DATA: 15/03/2026")));
    EXPECT_TRUE(form->MemoCxCentralizado->toPlainText().contains(
        S("Vendas a Vista na Pista...........:          0,00")));

    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFConfigCxaCentr *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->CbFuncoes->currentText(), S("RECEBIMENTOS"));
        EXPECT_EQ(d->CbConteudo->currentText(), S("Vendas a Vista na Pista"));
        ASSERT_EQ(d->ListaContaCx->count(), 2);
        EXPECT_EQ(d->ListaContaCx->item(0)->text(), S("10.10.001 - VENDAS PISTA"));
        d->ListaContaCx->item(0)->setCheckState(Qt::Checked);
        d->Valores[4]->setText(S("1.000,00"));
        d->Valores[5]->setText(S("200"));
        d->BtOk->click();
    });
    form->BtConfig->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(form->MemoCxCentralizado->toPlainText().contains(
        S("Vendas a Vista na Pista...........:        500,00")));
    EXPECT_EQ(
        teste::linhasTexto(*conexao, S("SELECT CODEMPRESA, CONTACX FROM CXCENTRALIZADO ORDER BY CODEMPRESA")),
        (QStringList{S("01|1010001"), S("02|1010002")}));
    EXPECT_EQ(teste::linhasTexto(*conexao,
                                 S("SELECT VLRDINHABERT, VLRCHEQABERT FROM MVCXCENTRALIZADO WHERE DATAMOV = "
                                   "'2026-03-16'")),
              QStringList{S("1000.0000|200.0000")});

    // Cancelar keeps nothing of what was ticked or typed.
    teste::quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFConfigCxaCentr *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ListaContaCx->item(0)->checkState(), Qt::Checked);
        d->ListaContaCx->item(0)->setCheckState(Qt::Unchecked);
        d->Valores[4]->setText(S("5"));
        d->BtCancelar->click();
    });
    form->BtConfig->click();
    EXPECT_EQ(teste::linhasTexto(*conexao, S("SELECT COUNT(*) FROM CXCENTRALIZADO WHERE CODEMPRESA = '01'")),
              QStringList{S("1")});
}

// A day with no typed amounts has no statement: the empty box says so and where the day is filled.
TEST_F(CaixaCentralizadoFormTest, DiaSemMovimentoDizOndeInformar)
{
    shell::globais().DataMovAtual = S("16/03/2026");
    abre(new TFCaixaCentr);
    EXPECT_TRUE(form->MemoCxCentralizado->toPlainText().isEmpty());
    EXPECT_EQ(form->MemoCxCentralizado->placeholderText(),
              S("Não há movimento do caixa centralizado em 16/03/2026. Informe-o em Configurar."));
    shell::globais().DataMovAtual = S("15/03/2026");
    form->BtAtualiza->click();
    EXPECT_TRUE(form->MemoCxCentralizado->placeholderText().isEmpty());
}

TEST_F(CaixaCentralizadoFormTest, SalvarPerguntaAntesDeSubstituir)
{
    abre(new TFCaixaCentr);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(S("caixa.txt"));
    form->escolheArquivo = [&](QWidget *) { return pasta.filePath(S("caixa")); };
    form->BtSalvar->click();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(mensagens.textos().isEmpty());
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("antigo");
    }
    mensagens.resposta = false;
    form->BtSalvar->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Arquivo já existe!\rDeseja substituí-lo?")});
    EXPECT_EQ(leArquivo(arquivo), QByteArray("antigo"));
    mensagens.resposta = true;
    form->BtSalvar->click();
    EXPECT_TRUE(leArquivo(arquivo).startsWith("CAIXA CENTRALIZADO"));
}

} // namespace
