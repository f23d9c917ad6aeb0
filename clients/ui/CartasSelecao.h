#pragma once

#include "clients/CartasSelecao.h"

#include <QObject>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QPlainTextEdit;

namespace db {
class Conexao;
}

// The client selection's letter mode: the pages "Dados para Cartas" and "Docs. Selecionados" of
// the selection form and the letters drawn on Letter paper.
namespace clientes {

// Every letter on pages of its own: Courier New 10 pt inside 10 mm margins, the footer at the
// foot of each of its pages. Returns the pages drawn.
int PDesenhaCartas(QPagedPaintDevice &dispositivo, const std::vector<Carta> &cartas);

class TCartasSelecao : public QObject
{
    Q_OBJECT
public:
    TCartasSelecao(QWidget *form, QTabWidget *paginas, std::function<db::Conexao *()> conexao);

    QWidget *PaginaCartas = nullptr, *PaginaDocs = nullptr;
    QLineEdit *CodCarta = nullptr, *DataIni = nullptr, *DataFim = nullptr, *DataIniEmi = nullptr,
              *DataFimEmi = nullptr, *TotalGeral = nullptr;
    QComboBox *MostraCarta = nullptr;
    QButtonGroup *TpCarta = nullptr, *RgOrdemDoc = nullptr;
    QCheckBox *CkTodasFiliais = nullptr, *MarcaTodos = nullptr, *ChkEnviarPorEmail = nullptr;
    QLabel *LbQtde = nullptr;
    QTableWidget *GridDocs = nullptr;
    QPushButton *BtImprimir = nullptr, *BtCancelar = nullptr, *btConfiguraEmail = nullptr;
    std::vector<LinhaCarta> linhas;
    QString CorpoEmail; // kept for the later jobs of this selection

    bool cobranca() const;
    // The template code and the four dates; false at the first refusal (shown and focused).
    bool FValidaDadosCarta(bool okComFoco);
    // Fills the grid from the selection's query; false when it found nothing.
    bool PSelecionaCartas(const ConsultaSelecao &consulta);
    void PMarcaDocumento(int linha);
    void marcaTodos(bool marcar);
    void ordena(int coluna);
    // Prints or previews ("V") the letters of the marked rows; e-mails them when asked.
    void BtImprimirClick();
    void BtCancelarClick();
    void TpCartaClick();
    void limpa();
    // The e-mail body viewer; tests replace it.
    std::function<QString(const QString &inicial)> editaCorpoEmail;
    // Where the letters go ("V" preview, "I" printer); tests replace it.
    std::function<void(const std::vector<Carta> &, bool visualizar)> imprimeCartas;
    std::function<void()> aoCancelar;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostraLinhas();
    void mostraTotais();
    QWidget *m_form;
    std::function<db::Conexao *()> m_conexao;
    bool m_corpoEditado = false;
};

} // namespace clientes
