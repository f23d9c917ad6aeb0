#include "printing/Etiquetas.h"
#include "printing/ui/EtqPro.h"

#include "shell/Globais.h"
#include "shell/Mensagens.h"
#include "shell/db/Conexao.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace impressao;

namespace {
void insere(db::Conexao &c)
{
    for (const char *s :
         {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('000001', 'GASOLINA', "
          "'LT', 5.49)",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO) VALUES ('000002', 'ETANOL', "
          "'LT', 1234.5)"})
        c.executar(QString::fromLatin1(s));
    c.confirmarTransacao();
}
void escreve(QTableWidget *g, int l, int c, const QString &t)
{
    g->setItem(l, c, new QTableWidgetItem(t));
}
} // namespace

TEST(EtqProUi, FiltroDigitacaoEMarcas)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    insere(*c);
    shell::MensageiroGravador mensagens;

    TFEtqPro f(*c);
    EXPECT_FALSE(f.TipoImpressora->button(1)->isEnabled()); // inkjet designs not available
    f.NumeroEtiquetas->setValue(0);
    f.BtProcessaFiltroClick();
    EXPECT_EQ(f.NumeroEtiquetas->value(), 1);
    ASSERT_EQ(f.GridProd->rowCount(), 2);
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColDescricao)->text(), QStringLiteral("ETANOL"));
    EXPECT_TRUE(f.BtImprimir->isEnabled());
    EXPECT_FALSE(f.TipoImpressora->button(0)->isEnabled());
    f.alternaMarca(0);
    EXPECT_EQ(f.produtosMarcados(), (std::vector<std::pair<QString, int>>{{QStringLiteral("000001"), 1}}));

    // Typed rows: an unknown code clears the row; a count of zero puts the default back.
    f.BtNovoRelatorioClick();
    EXPECT_FALSE(f.BtImprimir->isEnabled());
    f.GridProd->setRowCount(1);
    escreve(f.GridProd, 0, TFEtqPro::ColProduto, QStringLiteral("99"));
    f.PValidaCelula(0, TFEtqPro::ColProduto);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Código não cadastrado!")});
    EXPECT_TRUE(f.GridProd->item(0, TFEtqPro::ColProduto)->text().isEmpty());
    escreve(f.GridProd, 0, TFEtqPro::ColProduto, QStringLiteral("2"));
    f.PValidaCelula(0, TFEtqPro::ColProduto);
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColProduto)->text(), QStringLiteral("000002"));
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColUnidade)->text(), QStringLiteral("LT"));
    mensagens.limpa();
    escreve(f.GridProd, 0, TFEtqPro::ColQuantidade, QStringLiteral("0"));
    f.PValidaCelula(0, TFEtqPro::ColQuantidade);
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Quantidade deve ser maior que zero!")});
    EXPECT_EQ(f.GridProd->item(0, TFEtqPro::ColQuantidade)->text(), QStringLiteral("1"));
    escreve(f.GridProd, 0, TFEtqPro::ColQuantidade, QStringLiteral("4"));
    f.PValidaCelula(0, TFEtqPro::ColQuantidade);
    EXPECT_EQ(f.GridProd->rowCount(), 2);
    EXPECT_EQ(f.produtosMarcados(), (std::vector<std::pair<QString, int>>{{QStringLiteral("000002"), 4}}));

    // Deleting asks first and keeps one empty row.
    mensagens.resposta = true;
    f.PExcluiLinha(1);
    f.PExcluiLinha(0);
    EXPECT_EQ(f.GridProd->rowCount(), 1);
    EXPECT_TRUE(f.produtosMarcados().empty());
    mensagens.resposta = false;

    // Nothing in the range.
    f.BtNovoRelatorioClick();
    f.ProdutoInic->setText(QStringLiteral("X"));
    mensagens.limpa();
    f.BtProcessaFiltroClick();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Nenhum registro foi selecionado!")});
    EXPECT_TRUE(f.ProdutoInic->text().isEmpty());
}

TEST(EtqProUi, LayoutPersonalizado)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    insere(*c);
    shell::MensageiroGravador mensagens;
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    LayoutEtiqueta l;
    l.codEtiq = QStringLiteral("005");
    l.nome = QStringLiteral("PRECO");
    l.linha = 16;
    l.coluna = 5;
    l.mascara = QStringLiteral("###,##0.00");
    l.comando = PMontaComando({QStringLiteral("PRODUTO.CODPROD"), QStringLiteral("PRODUTO.PRECO")}, false);
    ASSERT_TRUE(gravaEtiqueta(*c, l));

    TFEtqPro f(*c);
    f.TipoImpressora->button(8)->click();
    f.BtProcessaFiltroClick();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Selecione uma etiqueta personalizada.")});
    mensagens.limpa();
    f.CodEtiq->setText(QStringLiteral("9"));
    f.BtProcessaFiltroClick();
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Etiqueta não cadastrada!")});
    f.CodEtiq->setText(QStringLiteral("5"));
    f.RdOrdem->button(1)->setChecked(true);
    f.ProdutoInic->setText(QStringLiteral("2"));
    f.NumeroEtiquetas->setValue(3);
    f.BtProcessaFiltroClick();
    ASSERT_EQ(f.GridProd->rowCount(), 1);
    EXPECT_EQ(f.GridProd->columnCount(), 4);
    const auto itens = f.itensMarcados();
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_TRUE(itens[0].marcado);
    EXPECT_EQ(itens[0].valores, (QStringList{QStringLiteral("000002"), QStringLiteral("1.234,50")}));
    EXPECT_EQ(itens[0].quantidade, 3);
}
