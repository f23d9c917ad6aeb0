// The selection's label mode driven as a clerk: the grid filled by the selection, clients typed
// in, and a designed layout planned for its preview.
#include "clients/ui/EtiquetasSelecao.h"
#include "clients/ui/FiltroCl.h"
#include "printing/Etiquetas.h"
#include "printing/ui/DesenhoEtiquetas.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class EtiquetasFormTest : public teste::FormTeste<TFFiltroCl>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO) VALUES ('00000001', 'ANA', 'RUA A')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO) VALUES ('00000002', 'BIA', 'RUA B')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, ATIVO) VALUES ('00000007', 'ZECA', 'RUA "
                 "Z', 'N')",
             })
            conexao->executar(QString::fromUtf8(sql));
        conexao->executar(
            QStringLiteral(
                "INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, TABELA, LINHA, COLUNA, LARGURA, "
                "ALTURA, FONTE, TAMANHOTEXTO) VALUES ('001', 'MALA DIRETA', :C, 'C', 4, 2, 9, 3, 8, 30)"),
            {{S("C"),
              impressao::PMontaComandoCliFor({S("CLIENTE.NOME"), S("CLIENTE.ENDERECO")}, S("CLIENTE"))}});
        abre(new TFFiltroCl(conexao.get()));
        form->PAbreSelecao(3);
        e = form->Etiquetas;
    }
    TEtiquetasSelecao *e = nullptr;
};

TEST_F(EtiquetasFormTest, GradeDaSelecaoEClientesDigitados)
{
    EXPECT_TRUE(e->caixaRelatorio->isVisible());
    EXPECT_FALSE(e->CodEtiq->isEnabled());
    form->BtOkClick();
    EXPECT_EQ(form->PageControl1->currentWidget(), e->Pagina);
    ASSERT_EQ(e->GridEtiq->rowCount(), 2);
    EXPECT_EQ(e->GridEtiq->item(1, 2)->text(), S("BIA"));
    EXPECT_EQ(e->LbQtde->text(), S("Registros Para Impressão: 2"));
    EXPECT_FALSE(form->BtOk->isEnabled());

    // A code typed into the last row: unknown refused and emptied, known filled with quantity 1.
    shell::MensageiroGravador mensagens;
    e->GridEtiq->item(1, 1)->setText(S("99"));
    e->GridEtiq->setCurrentCell(1, 1);
    e->GridEtiq->setFocus();
    tecla(Qt::Key_Return);
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(mensagens.textos().last(), S("Cliente não cadastrado."));
    EXPECT_EQ(e->GridEtiq->item(1, 1)->text(), S(""));
    e->GridEtiq->item(1, 1)->setText(S("7"));
    e->GridEtiq->setCurrentCell(1, 1);
    tecla(Qt::Key_Return);
    EXPECT_EQ(e->GridEtiq->item(1, 1)->text(), S("00000007"));
    EXPECT_EQ(e->GridEtiq->item(1, 2)->text(), S("ZECA"));
    EXPECT_EQ(e->GridEtiq->item(1, 3)->text(), S("1"));
    EXPECT_EQ(e->GridEtiq->rowCount(), 3); // a new empty row to type the next one
    EXPECT_EQ(e->GridEtiq->currentRow(), 2);

    // Space unmarks; marked rows with their quantities are what prints.
    e->GridEtiq->setCurrentCell(0, 2);
    tecla(Qt::Key_Space);
    EXPECT_FALSE(e->MarcaTodos->isChecked());
    e->GridEtiq->item(1, 3)->setText(S("2"));
    const auto l = e->linhas();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_FALSE(l[0].marcada);
    EXPECT_TRUE(l[1].marcada);
    EXPECT_EQ(l[1].quantidade, 2);
}

// "." asks before removing a row; the rows below move up and one row always stays.
TEST_F(EtiquetasFormTest, PontoExcluiLinhaAposPergunta)
{
    form->BtOkClick();
    ASSERT_EQ(e->GridEtiq->rowCount(), 2);
    shell::MensageiroGravador mensagens;
    auto codigos = [&] {
        QStringList c;
        for (int i = 0; i < e->GridEtiq->rowCount(); ++i)
            c << e->GridEtiq->item(i, 1)->text();
        return c;
    };
    struct Caso
    {
        int linha, coluna;
        bool resposta, pergunta;
        QStringList depois;
        const char *quantidade;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {0, 2, false, true, {S("00000001"), S("00000002")}, "Registros Para Impressão: 2"},
             {0, 3, true, true, {S("00000002")}, "Registros Para Impressão: 1"},
             {0, 1, true, true, {S("")}, "Registros Para Impressão: 0"},
             {0, 1, true, false, {S("")}, "Registros Para Impressão: 0"}, // an empty row: nothing asked
         }) {
        mensagens.limpa();
        mensagens.resposta = c.resposta;
        e->GridEtiq->setFocus();
        e->GridEtiq->setCurrentCell(c.linha, c.coluna);
        QTest::keyClick(e->GridEtiq, Qt::Key_Period, Qt::NoModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(),
                  c.pergunta ? QStringList{S("Confirma exclusão do item?")} : QStringList{});
        EXPECT_EQ(codigos(), c.depois);
        EXPECT_EQ(e->LbQtde->text(), S(c.quantidade));
        EXPECT_EQ(QApplication::focusWidget(), e->GridEtiq); // no cell editor opened
    }
    // The row left is still typed into with Enter.
    e->GridEtiq->item(0, 1)->setText(S("2"));
    e->GridEtiq->setCurrentCell(0, 1);
    tecla(Qt::Key_Return);
    EXPECT_EQ(e->GridEtiq->item(0, 2)->text(), S("BIA"));
}

TEST_F(EtiquetasFormTest, PersonalizadaPedeEtiquetaDoClienteEPlaneja)
{
    shell::MensageiroGravador mensagens;
    e->rgRelatorio->button(1)->click();
    EXPECT_TRUE(e->CodEtiq->isEnabled());
    e->CodEtiq->setText(S("5"));
    form->BtOkClick();
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_EQ(mensagens.textos().last(), S("Etiqueta não cadastrada."));
    EXPECT_EQ(e->GridEtiq->rowCount(), 0);

    e->CodEtiq->setText(S("1"));
    form->BtOkClick();
    EXPECT_EQ(e->CodEtiq->text(), S("001"));
    ASSERT_EQ(e->GridEtiq->rowCount(), 2);
    std::vector<impressao::OperacaoEtiqueta> ops;
    e->mostraEtiquetas = [&](std::vector<impressao::OperacaoEtiqueta> o) { ops = std::move(o); };
    e->BtImprimirClick();
    QStringList textos;
    for (const auto &o : ops)
        if (o.tipo == impressao::OperacaoEtiqueta::Texto)
            textos << o.texto;
    EXPECT_EQ(textos, (QStringList{S("ANA"), S("RUA A"), S("BIA"), S("RUA B")}));
    // Printing ends the job: the criteria page back, the grid emptied.
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_EQ(e->GridEtiq->rowCount(), 0);
    EXPECT_TRUE(form->BtOk->isEnabled());
}

// The client code printed as a Code 128 bar code on a designed layout reads back with another
// reader.
TEST_F(EtiquetasFormTest, CodigoDeBarrasDoClienteLidoPorOutroLeitor)
{
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    conexao->executar(
        QStringLiteral(
            "INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, COMANDO, TABELA, LINHA, COLUNA, LARGURA, ALTURA, "
            "MARGEMLATERAL, MARGEMSUPERIOR, FONTE, TAMANHOTEXTO, USACODBARRA, MODELO, CAMPOUSACODBARRA, "
            "LARGURACODBARRA, ALTURACODBARRA) VALUES ('002', 'COM BARRAS', :C, 'C', 8, 2, 8, 3, 0.5, "
            "0.5, 8, 20, 'S', 1, 1, 0.03, 1)"),
        {{S("C"),
          impressao::PMontaComandoCliFor({S("CLIENTE.NOME"), S("CLIENTE.CODCLIENTE")}, S("CLIENTE"))}});
    EtiquetasPersonalizadas et;
    QString mensagem;
    ASSERT_TRUE(
        FMontaEtiquetasPersonalizadas(*conexao, S("002"), {{true, S("00000002"), S("BIA"), 1}}, et, mensagem))
        << mensagem.toStdString();
    const auto ops = impressao::planejaEtiquetas(et.layout, et.campos, et.itens, 0);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("pagina.png"));
    ASSERT_TRUE(impressao::paginaEtiquetas(ops, 0, 300).save(arquivo));
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), arquivo});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), S("CODE-128:00000002"));
}

} // namespace
