#pragma once

#include "printing/EmissaoEtiquetasProduto.h"
#include "printing/ImpressaoEtiquetas.h"

#include <QDialog>

#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QTimer;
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

// "Emissão de Etiquetas de Produtos": gathers products and label counts in a grid (filter, typed
// codes, a purchase invoice or a stock movement) and prints them as matrix labels (kind 0), on
// sheets by our own layouts (kinds 1 to 7 and 9) or through a user-defined layout (kind 8).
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
        ColQuantidade = 4,
        ColGrade = 5,   // with grade control: code, " - " and description
        ColCodGrade = 6 // hidden: the grade code alone
    };
    // The design file that shows kind 9.
    static QString arquivoPersonalizado();

    int tipo() const;
    void BtProcessaFiltroClick();
    void BtNovoRelatorioClick();
    void BtImprimirClick();
    void BtConfigurarClick();
    // Reloads the list of product layouts.
    void PAbreEtiquetas();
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
    // The marked rows with product, grade and count (sheet kinds).
    std::vector<ItemImportado> itensFolha() const;
    // The labels of a sheet kind for the marked rows.
    std::vector<OperacaoEtiqueta> etiquetasFolha();
    bool controleGrade() const { return m_grade; }
    bool imprimindo() const { return m_imprimindo; }

    void TipoImpressoraClick(int id);
    // The blinking warning: shown 1500 ms, hidden 500 ms.
    void Timer1Timer();
    // Import panels: "NF" and "Movimento", their filters, their lists and the import of a row.
    void BtNfClick();
    void BtMovimentoClick();
    void BtProcessaNotaClick();
    void PImportaNotaFiscal(int linha);
    void BtProcessaMovimentoClick();
    void PImportaMovimento(int linha);
    void BtCancelaImportacaoClick();
    // The movement type letter left with Enter; false (after the message) when not E, S or C.
    bool TipoMovExit();
    // A product of the range left with Enter: by code it must exist, its description shown.
    bool FValidaProdutoFaixa(QLineEdit *e);
    void MostraMovimentoChange(int indice);

    QButtonGroup *TipoImpressora = nullptr, *RdOrdem = nullptr;
    QLineEdit *ProdutoInic = nullptr, *ProdutoFim = nullptr, *CodEtiq = nullptr;
    QSpinBox *NumeroEtiquetas = nullptr, *NumSaltarEtq = nullptr;
    QTableWidget *GridProd = nullptr;
    QPushButton *BtProcessa = nullptr, *BtImprimir = nullptr, *BtNovo = nullptr, *BtSair = nullptr,
                *BtConfigurar = nullptr;
    QWidget *PnConfig = nullptr;
    QComboBox *MostraEtiq = nullptr; // the product layouts by name
    QLabel *LbAviso = nullptr;
    QLabel *MostraProdutoInic = nullptr, *MostraProdutoFim = nullptr;
    QTimer *Timer1 = nullptr;
    QButtonGroup *RGCodRefer = nullptr;
    QWidget *PnCodRefer = nullptr;
    QLineEdit *Grupo = nullptr, *SubGrupo = nullptr, *Fabricante = nullptr, *Fornecedor = nullptr,
              *Local = nullptr;
    QGroupBox *GBImporta = nullptr, *GBNotaFisc = nullptr, *GBMovimen = nullptr;
    QPushButton *BtNf = nullptr, *BtMovimento = nullptr;
    QLineEdit *CodFornec = nullptr, *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox *QuantidadeNf = nullptr;
    QTableWidget *GridFornecedor = nullptr;
    QLineEdit *DataIniMov = nullptr, *DataFimMov = nullptr, *TipoMov = nullptr, *Documento = nullptr;
    QComboBox *MostraMovimento = nullptr;
    QTableWidget *GridEntSai = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void adicionaImportados(const std::vector<ItemImportado> &itens, bool doFiltro = false);
    void mostraImportacao(QGroupBox *painel);
    bool validaFiltro(QLineEdit *e);
    void avisoEsc();
    void tituloGrade();
    void trancaTipo(bool sim);
    void PPreencheGradeFiltro();
    bool PPreencheGradePersonalizada();
    int colunaQuantidade() const;
    db::Conexao &m_conexao;
    bool m_grade = false;
    bool m_imprimindo = false;
    std::vector<NotaEntrada> m_notas;
    std::vector<DocumentoMovimento> m_documentos;
};

} // namespace impressao
