#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace impressao {

struct EstadoImpressao;

// The program's print state: the prompt answers into it and the settings form leaves the next
// printout's settings there; the forms hand it to the printing logic, which keeps none of its own.
EstadoImpressao &estadoImpressao();

// "Você Deseja?": where a printout goes (preview, printer, nothing), which pages, and whether
// the pages are saved to a file or a saved file is printed instead. The answer is left in
// estadoImpressao(). One instance for the whole run (TelaImp()).
class TTelaImp : public QDialog
{
    Q_OBJECT
public:
    explicit TTelaImp(QWidget *parent = nullptr);

    QString Relatorio;
    bool Aberta = false;

    void FormShow();
    // Computes the report key; a report without settings is told to the user once the prompt is
    // on screen (PAvisaNaoConfigurado).
    void FormActivate();
    void PAvisaNaoConfigurado();
    void BtVisualizarClick();
    void BtImprimirClick();
    void BtCancelarClick();
    void BtConfigurarClick();
    void BtArqPagClick();
    void PPropriedadesImp();
    bool FValidaArquivo(const QString &nome, const QString &tipo);
    void edPaginasExit();
    void EnabledArq(QCheckBox *qual);
    void btMostrarArq1Click();
    void btMostrarArq2Click();
    // Leaving a file edit: checked, trimmed; empty after Enter opens the browse dialog, empty
    // otherwise drops the option.
    void edArqExit(QCheckBox *qual);
    int UltimaTeclaImp = 0;
    // The file dialogs (save or open), replaceable in tests; an empty answer is a cancel.
    using EscolheArquivo = std::function<QString(QWidget *pai, bool salvar)>;
    static EscolheArquivo &escolheArquivo();

    QPushButton *BtImprimir, *BtConfigurar, *BtVisualizar, *BtArqPag, *BtCancelar;
    QCheckBox *cbSalvarArq, *cbImprimirArq;
    QLineEdit *edSalvarArq, *edImprimirArq, *edPaginas;
    QPushButton *btMostrarArq1 = nullptr, *btMostrarArq2 = nullptr;
    QRadioButton *pgTodas, *pgPaginas;
    QWidget *grupoArquivo;

protected:
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void PFecha();
    // The picture's width keeps the whole title in sight ("Boleta Bancária - Você Deseja?").
    void larguraDoTitulo();
    QLabel *m_figura = nullptr;
    bool m_alterandoArquivo = false;
    bool m_avisoPendente = false;
    bool m_pintada = false;
};

// The one prompt; created on first use (the program creates it right after the main window).
TTelaImp *TelaImp();
void PCriaTelaImp();

} // namespace impressao
