#pragma once

#include "clients/EtiquetasClientes.h"

#include <QObject>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace db {
class Conexao;
}

// The client selection's label mode (3): the report choice with the layout code on "Dados
// Cliente" and the label grid on "Visualização".
namespace clientes {

class TEtiquetasSelecao : public QObject
{
    Q_OBJECT
public:
    TEtiquetasSelecao(QWidget *form, QTabWidget *paginas, std::function<db::Conexao *()> conexao);

    QGroupBox *caixaRelatorio = nullptr; // placed by the form on "Dados Cliente"
    QButtonGroup *rgRelatorio = nullptr; // 0 "Tabulado", 1 "Personalizado"
    QLineEdit *CodEtiq = nullptr;
    QComboBox *MostraEtiq = nullptr;
    QWidget *Pagina = nullptr;
    QTableWidget *GridEtiq = nullptr;
    QCheckBox *MarcaTodos = nullptr;
    QLabel *LbQtde = nullptr;
    QPushButton *BtImprimir = nullptr, *BtCancelar = nullptr;

    bool personalizado() const;
    // An empty code passes; a registered client layout is padded to 3 and shown in the list.
    bool FValidaCodEtiq();
    // Fills the grid from the selection's query; false when it found nothing.
    bool PSelecionaEtiquetas(const ConsultaSelecao &consulta);
    // The grid as rows (quantity cells read back).
    std::vector<LinhaEtiquetaCliente> linhas() const;
    void PMarcaLinha(int linha);
    // Enter in the grid: a typed code looked up and the row filled, then a new empty row.
    void enterNaGrade();
    // "." in the grid: a row with a code removed after the question (at least one row stays).
    void PExcluiLinha(int linha);
    void BtImprimirClick();
    void limpa();
    std::function<void()> aoTerminar;
    // The designed labels' preview; tests replace it.
    std::function<void(std::vector<impressao::OperacaoEtiqueta>)> mostraEtiquetas;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostraQuantidade();
    void insereLinhaVazia();
    void carregaLista();
    QWidget *m_form;
    std::function<db::Conexao *()> m_conexao;
};

} // namespace clientes
