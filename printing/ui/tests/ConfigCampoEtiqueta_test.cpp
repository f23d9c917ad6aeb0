#include "printing/LayoutEtiquetas.h"
#include "printing/ui/ConfigCampoEtiqueta.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace impressao;

TEST(ConfigCampoEtiquetaUi, PadroesGravacaoECodificacao)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::MensageiroGravador mensagens;

    // A field without a row opens with font 10 and left alignment and is inserted on OK.
    {
        TFConfigCampoEtiqueta d(*c, QStringLiteral("001"), QStringLiteral("PRODUTO.PRECO"), true);
        EXPECT_EQ(d.seTamanhoFonte->value(), 10);
        EXPECT_EQ(d.cbAlinhamento->currentText(), QStringLiteral("À Esquerda"));
        d.cbAlinhamento->setCurrentIndex(2);
        d.ckNegrito->setChecked(true);
        const QString cod = QStringLiteral("ABCDEFGHIJ/X");
        for (int i = 0; i < 12; ++i)
            d.CL[i]->setText(cod.mid(i, 1));
        d.btOkCodificacaoClick();
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Codificação confirmada.")});
        d.BtOkClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    auto lido = carregaConfigCampo(*c, QStringLiteral("001"), QStringLiteral("PRODUTO.PRECO"));
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->Alinhamento, QStringLiteral("C"));
    EXPECT_TRUE(lido->Negrito);
    EXPECT_EQ(lido->Codificacao, QStringLiteral("ABCDEFGHIJ/X"));

    // Reopened: the stored settings come back; a repeated character is refused, nothing saved.
    {
        TFConfigCampoEtiqueta d(*c, QStringLiteral("001"), QStringLiteral("PRODUTO.PRECO"), true);
        EXPECT_EQ(d.cbAlinhamento->currentText(), QStringLiteral("Centralizado"));
        EXPECT_EQ(d.CL[10]->text(), QStringLiteral("/"));
        d.CL[11]->setText(QStringLiteral("A"));
        d.ckNegrito->setChecked(false);
        mensagens.limpa();
        d.BtOkClick();
        EXPECT_EQ(mensagens.textos(),
                  QStringList{QStringLiteral("Valor Inválido.\rValor repetido para a codificação.")});
        EXPECT_NE(d.result(), QDialog::Accepted);

        // A blank edit: the warning box titled "Atenção", and that edit takes the focus.
        d.CL[11]->setText(QStringLiteral("X"));
        d.CL[5]->clear();
        mensagens.limpa();
        d.btOkCodificacaoClick();
        ASSERT_EQ(mensagens.mensagens().size(), 1u);
        EXPECT_EQ(mensagens.mensagens()[0].texto,
                  QStringLiteral("Valor Inválido.\rValor da codificação em branco."));
        EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Aviso);
        EXPECT_EQ(mensagens.mensagens()[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(d.focusWidget(), d.CL[5]);
    }
    EXPECT_TRUE(carregaConfigCampo(*c, QStringLiteral("001"), QStringLiteral("PRODUTO.PRECO"))->Negrito);

    // Without the codification group nothing is checked or stored for it.
    {
        TFConfigCampoEtiqueta d(*c, QStringLiteral("002"), QStringLiteral("CLIENTE.CEP"), false);
        d.CL[0]->setText(QStringLiteral("X"));
        d.edMascara->setText(QStringLiteral("##.###-###"));
        d.BtOkClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    lido = carregaConfigCampo(*c, QStringLiteral("002"), QStringLiteral("CLIENTE.CEP"));
    EXPECT_TRUE(lido->Codificacao.isEmpty());
    EXPECT_EQ(lido->Mascara, QStringLiteral("##.###-###"));

    // A name longer than the column: the error is shown and the dialog stays open.
    {
        TFConfigCampoEtiqueta d(*c, QStringLiteral("002"), QStringLiteral("CLIENTE.NOME_MUITO_COMPRIDO"),
                                false);
        mensagens.limpa();
        d.BtOkClick();
        ASSERT_EQ(mensagens.textos().size(), 1);
        EXPECT_TRUE(mensagens.textos().front().startsWith(
            QStringLiteral("Ocorreu um erro durante a gravação das configurações do campo:\r")));
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
}

TEST(PesquisaEtiquetaUi, PesquisaConfirmaELimpa)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const char *sql :
         {"INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA) VALUES ('001', 'GONDOLA', 'P')",
          "INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA) VALUES ('002', 'GRANDE', 'P')",
          "INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA) VALUES ('003', 'GARRAFA', 'V')"})
        c->executar(QString::fromLatin1(sql));
    c->confirmarTransacao();

    TFPesquisaEtiquetaProduto p(*c, QStringLiteral("P"));
    p.confirmar(); // nothing listed: no choice
    EXPECT_NE(p.result(), QDialog::Accepted);
    p.edNome->setText(QStringLiteral("GR"));
    p.pesquisar();
    ASSERT_EQ(p.grade->rowCount(), 1);
    EXPECT_EQ(p.codigoEscolhido(), QStringLiteral("002"));
    p.limpar();
    EXPECT_EQ(p.grade->rowCount(), 0);
    p.pesquisar();
    EXPECT_EQ(p.grade->rowCount(), 2);
    EXPECT_EQ(p.grade->item(0, 1)->text(), QStringLiteral("GONDOLA"));
    p.grade->selectRow(1);
    p.confirmar();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.codigoEscolhido(), QStringLiteral("002"));
}
