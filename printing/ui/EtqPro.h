#pragma once

#include "printing/ImpressaoEtiquetas.h"

#include <QDialog>

#include <utility>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QPushButton;
class QLabel;
class QWidget;

namespace db {
class Conexao;
}

namespace impressao {

// "Emissão de Etiquetas de Produtos": gathers products and label counts in a grid and prints
// them as matrix labels (kind 0) or through a user-defined layout (kind 8).
class TFEtqPro : public QDialog
{
    Q_OBJECT
public:
    explicit TFEtqPro(db::Conexao &conexao, QWidget *parent = nullptr);

    enum Coluna
    {
        ColMarca = 0,
        ColProduto = 1,
        ColDescricao = 2,
        ColUnidade = 3,
        ColQuantidade = 4
    };

    int tipo() const;
    void BtProcessaFiltroClick();
    void BtNovoRelatorioClick();
    void BtImprimirClick();
    void BtConfigurarClick();
    // Checks a typed code (column 1) or count (last column) of a matrix row; on the last row a
    // valid count marks it and adds a new row.
    void PValidaCelula(int linha, int coluna);
    void alternaMarca(int linha);
    void PInsereLinha();
    // Asks first; keeps at least one empty row.
    void PExcluiLinha(int linha);
    // The marked rows: code and count (matrix), or the layout's values (user-defined).
    std::vector<std::pair<QString, int>> produtosMarcados() const;
    std::vector<ItemEtiqueta> itensMarcados() const;

    QButtonGroup *TipoImpressora = nullptr, *RdOrdem = nullptr;
    QLineEdit *ProdutoInic = nullptr, *ProdutoFim = nullptr, *CodEtiq = nullptr;
    QSpinBox *NumeroEtiquetas = nullptr, *NumSaltarEtq = nullptr;
    QTableWidget *GridProd = nullptr;
    QPushButton *BtProcessa = nullptr, *BtImprimir = nullptr, *BtNovo = nullptr, *BtSair = nullptr,
                *BtConfigurar = nullptr;
    QWidget *PnConfig = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void tituloGrade();
    void trancaTipo(bool sim);
    void PPreencheGradeFiltro();
    bool PPreencheGradePersonalizada();
    int colunaQuantidade() const;
    db::Conexao &m_conexao;
};

} // namespace impressao
