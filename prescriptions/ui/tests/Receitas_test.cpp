#include "prescriptions/ui/Receitas.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace receitas;

namespace {

const QString kLente = S("000100 - LENTE CR39 -- 0000 | GRADE PADRÃO");

// The screen of a fixture order (two lenses, client, seller, doctor), driven from the keyboard.
class FormReceitasTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000010', 'MARIA DA SILVA', 'S')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')",
                 "INSERT INTO MEDICO (CODIGO, CRM, NOME, ENDERECO, CEP, BAIRRO, CODCIDADE, CODESTADO) VALUES "
                 "('00000001', '123', 'DR JOSE', 'RUA A', '01001000', 'CENTRO', '00001', 'SP')",
                 "INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS) VALUES ('01', 'LENTES', 1)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODFAMILIA) VALUES ('000100', 'LENTE "
                 "CR39', 0, '01')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES "
                 "('01', '55', "
                 "'00000123', '00000010', 'S')",
             })
            cx->executar(QString::fromUtf8(sql));
        p.codVendedor = QStringLiteral("0001");
        p.codCliente = QStringLiteral("00000010");
        p.codPedido = QStringLiteral("00000123");
        p.codEmpresa = QStringLiteral("01");
        p.modo = QStringLiteral("A");
        p.movimento = QDate(2026, 3, 10);
        p.itens = {
            {QStringLiteral("000100"), QStringLiteral("LENTE CR39"), S("0000 | GRADE PADRÃO"), D("1")}};
    }
    void TearDown() override { delete form; }
    void abre()
    {
        form = new TFormReceitas(*cx, receitas, p);
        form->prepara();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(alvo, Qt::Key(k), m);
        QCoreApplication::processEvents();
    }
    void digita(const char *texto)
    {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(texto));
        tecla(Qt::Key_Return);
    }
    // The header's expected delivery date, typed from its first place.
    void previsao(const char *texto)
    {
        edit("DataPrevistaEntrega")->setFocus();
        tecla(Qt::Key_Home);
        QTest::keyClicks(edit("DataPrevistaEntrega"), QString::fromLatin1(texto));
    }
    QLineEdit *edit(const char *nome) { return qobject_cast<QLineEdit *>(form->campo(QLatin1String(nome))); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    ParametrosDigitacao p;
    TColReceitas receitas;
    TFormReceitas *form = nullptr;
    shell::MensageiroGravador mensagens{true};
};

TEST_F(FormReceitasTest, PedidoFaturadoIncluiPeloTecladoEGravaNoOk)
{
    abre();
    EXPECT_TRUE(form->botao("BtInc")->isVisible());
    EXPECT_FALSE(form->botao("BtAlt")->isVisible());
    form->botao("BtInc")->click();
    QCoreApplication::processEvents();
    previsao("20032026");
    tecla(Qt::Key_F2);
    ASSERT_TRUE(edit("DataReceita")->hasFocus());
    digita("05032026"); // Enter moves on
    EXPECT_TRUE(edit("DataProgLaboratorio")->hasFocus());
    digita("15032026");
    edit("CodMedico")->setText(QStringLiteral("1"));
    qobject_cast<QComboBox *>(form->campo(QStringLiteral("LOD_Produto")))->setCurrentText(kLente);
    edit("LOD_Esferico")->setText(QStringLiteral("-1,25"));
    mensagens.limpa();
    tecla(Qt::Key_O, Qt::AltModifier); // Gravar
    ASSERT_EQ(mensagens.textos(), QStringList{S("Receita incluída com sucesso.")});
    EXPECT_EQ(form->grade()->rowCount(), 1);
    EXPECT_EQ(edit("LOD_Esferico")->text(), QStringLiteral("-1,25")); // shown back from the list

    mensagens.limpa();
    form->botao("BtExc")->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Pedido já faturado. Não é possível excluir receitas.")});

    mensagens.limpa();
    form->botao("btOk")->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Receita gravada com sucesso.")});
    EXPECT_TRUE(form->confirmado());
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CODIGO FROM CAB_RECEITAOFTALMOLOGICA")).quantidade(), 1);
}

TEST_F(FormReceitasTest, GravarRecusaEFocaOCampoEEscCancelaAEdicao)
{
    abre();
    form->botao("BtInc")->click();
    previsao("20032026");
    tecla(Qt::Key_F2);
    digita("05032026");
    digita("15032026");
    edit("CodMedico")->setText(QStringLiteral("1"));
    qobject_cast<QComboBox *>(form->campo(QStringLiteral("LOD_Produto")))->setCurrentText(kLente);
    mensagens.limpa();
    tecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Informe os graus para o produto referente ao olho direito - longe.")});
    EXPECT_EQ(form->paginas()->currentIndex(), 1);
    EXPECT_TRUE(form->campo(QStringLiteral("LOD_Produto"))->hasFocus());
    tecla(Qt::Key_Escape); // the prescription's Cancelar
    EXPECT_TRUE(form->botao("BtIncOft")->isEnabled());
    EXPECT_FALSE(form->botao("btGravarOft")->isEnabled());
    EXPECT_TRUE(receitas.vazia());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FormReceitasTest, ComReceitasAbreEmAlteracaoENivelUmSoConsulta)
{
    auto r = std::make_shared<TReceita>();
    r->Codigo = QStringLiteral("-1");
    r->CodCliente = QStringLiteral("00000010");
    r->Itens.LOD.produto = kLente;
    r->Itens.LOD.codProd = QStringLiteral("000100");
    r->Itens.LOD.codGrade = kGradePadrao;
    r->Itens.LOD.eixo = D("90");
    receitas.PAdiciona(r);
    p.nivelAcesso = QStringLiteral("1");
    abre();
    EXPECT_FALSE(form->botao("BtInc")->isVisible());
    EXPECT_TRUE(form->botao("BtAlt")->isVisible());
    EXPECT_FALSE(form->botao("BtAlt")->isEnabled());
    EXPECT_FALSE(form->botao("BtExc")->isEnabled());
    EXPECT_TRUE(form->botao("BtSair")->isEnabled());
    EXPECT_EQ(edit("LOD_Eixo")->text(), QStringLiteral("90"));
    EXPECT_EQ(edit("LOD_Esferico")->text(), QString()); // blank 99999 shows empty
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
