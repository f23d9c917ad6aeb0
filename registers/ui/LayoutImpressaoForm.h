#pragma once

#include "registers/LayoutImpressao.h"
#include "shell/ui/FrmBasico.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <vector>

namespace cadastros {

// The print-position layout editor: the rows of the chosen layout in print order, one grid row
// each. Setting rows are shown fixed; saving stores the printed rows first.
class TFTabLayout : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    enum Coluna
    {
        ColNome,
        ColImpresso,
        ColFixo,
        ColLinha,
        ColColuna,
        ColTamanho,
        ColDecimais,
        ColTabela,
        ColCampo,
        ColTabelaChave,
        ColCampoChave,
        ColRotulo,
        ColTipo,
        ColDadoProduto,
        ColUltimaPagina,
        NumColunas
    };

    TFTabLayout(db::Conexao &conexao, const std::vector<DescricaoLayout> &layouts, const QString &nome,
                const QString &titulo, QWidget *parent = nullptr);

    // Reads the chosen layout (for the branch and series typed, when it has them).
    void carrega();
    void BtIncluirClick();
    void BtExcluirClick();
    // Moves the current row one place up (-1) or down (+1).
    void move(int sentido);
    // True when saved; the grid then shows the stored order.
    bool BtGravarClick();

    // The grid's rows as layout rows, Posicao from their place in the grid.
    std::vector<LinhaLayout> linhas() const;
    const DescricaoLayout &layoutAtual() const;

    QComboBox *Layouts = nullptr;
    QComboBox *Filial = nullptr;
    QLineEdit *Serie = nullptr;
    QTableWidget *Grade = nullptr;
    QPushButton *BtIncluir = nullptr, *BtExcluir = nullptr, *BtAcima = nullptr, *BtAbaixo = nullptr,
                *BtGravar = nullptr, *BtFechar = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void mostra(const std::vector<LinhaLayout> &linhas);
    void poeLinha(int r, const LinhaLayout &l);
    void ajustaFilialSerie();

    db::Conexao &m_conexao;
    const std::vector<DescricaoLayout> &m_layouts;
};

// "Tabulação de &Nf": TABULANF, TABULANFEMP, TABULANFD, TABULASERVICO, TABULAPD, TABULADP.
class TFTabNF : public TFTabLayout
{
    Q_OBJECT
public:
    explicit TFTabNF(db::Conexao &conexao, QWidget *parent = nullptr);
};

// "Tabulação de PD&V": TABPDV, TABPDV2.
class TFTabPdv : public TFTabLayout
{
    Q_OBJECT
public:
    explicit TFTabPdv(db::Conexao &conexao, QWidget *parent = nullptr);
};

} // namespace cadastros
