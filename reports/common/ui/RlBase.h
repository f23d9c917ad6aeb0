#pragma once

#include "reports/common/Relatorio.h"
#include "shell/ui/FrmBasico.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace shell {
class EditorData;
}

// The base form of the filter-form text reports: filter rows (code and look-up list pairs, the
// period), Limpar [F2], Imprimir [F6], Sair and the progress line. Enter checks the field and moves
// on, Esc clears what was typed or closes, Up goes back unless a list is open. Imprimir runs the
// form's checks, asks for the destination, runs the report with the buttons off and clears.
namespace relatorios {

class TFRlBase : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    // `nome`: the menu's form name (access level and printer settings are kept under it).
    TFRlBase(db::Conexao &conexao, const QString &nome, const QString &titulo, QWidget *parent = nullptr);
    ~TFRlBase() override;

    struct ParCodigo
    {
        Par par = Par::Empresa;
        QLineEdit *codigo = nullptr;
        QComboBox *mostra = nullptr;
        std::vector<ItemLista> lista;
        int zeros = 0;    // 0: the form does not zero-fill
        bool fim = false; // an empty end branch takes the last branch when printing
        QString mensagem; // not found, where the form words it otherwise than the pair
    };
    // A client or product code and its description, looked up by the form's variant.
    struct CampoCodigo
    {
        bool produto = false;
        VarianteCodigo variante = VarianteCodigo::D;
        QLineEdit *codigo = nullptr;
        QLineEdit *mostra = nullptr; // read-only, out of the tab order
    };

    shell::EditorData *DataIni = nullptr, *DataFim = nullptr;
    QPushButton *BtLimpar = nullptr, *BtImprimir = nullptr, *BtSair = nullptr;
    QLabel *Processo = nullptr;

    bool FDigitouDados() const;
    // Empties the codes, dates and check boxes; a form with other options resets them too.
    virtual void PLimpaCampos();
    virtual void PProcesso();
    void BtImprimirClick();
    // The checks Enter and Imprimir run; true when acceptable.
    bool CodExit2(ParCodigo &par);
    // A blank code means every one; with `pesquisa` (Enter on the field) it opens the client or
    // product search first. A typed code is zero-filled and looked up; not found: the variant's
    // message, the fields emptied, the focus back on the code.
    bool CodigoExit2(CampoCodigo &campo, bool pesquisa = false);
    virtual bool DataIniExit2();
    virtual bool DataFimExit2();

    bool executando() const { return m_executando; }
    // Raised by closing the window; the run stops at its next row.
    bool InterrompeRelatorio = false;
    // What the last run ended with (the tests read it).
    Desfecho ultimoDesfecho() const { return m_desfecho; }

    // Where the runs write: the engine by default; a test records the pages.
    using FabricaPagina = std::function<std::unique_ptr<Pagina>(TFRlBase &form, const QString &opcao)>;
    static FabricaPagina &fabricaPagina();

protected:
    // Adds a filter row: a label, then the widgets given, left to right.
    void adicionaLinha(const QString &rotulo, std::initializer_list<QWidget *> campos);
    // A pair of code edit and look-up list, placed by the caller (adicionaLinha).
    ParCodigo &criaPar(Par par, const QString &nomeCodigo, const QString &nomeMostra, int zeros,
                       bool fim = false);
    // A client code (8 digits) or a product code (6 digits, the D variant's messages) with its
    // description, placed by the caller (adicionaLinha).
    CampoCodigo &criaCodigoCliente(VarianteCodigo variante,
                                   const QString &nomeCodigo = QStringLiteral("CodCliente"),
                                   const QString &nomeMostra = QStringLiteral("MostraCliente"));
    CampoCodigo &criaCodigoProduto(const QString &nomeCodigo = QStringLiteral("CodProduto"),
                                   const QString &nomeMostra = QStringLiteral("MostraProduto"));
    // The A style, called first by the forms of that style: captions without keys, no progress line,
    // Esc closes at once, dates checked whenever they are left (and the end against the start), blank
    // dates 01/01/1900 and 31/12/2050 when printing, the filters kept after a run.
    void defineEstiloA();
    // Of the frame's style but with captions without keys, and F2 and F6 doing nothing.
    void defineSemTeclasF();
    // Of the frame's style but with Esc closing at once and the filters kept after a run.
    void defineEscFechaEMantemFiltros()
    {
        m_escFecha = true;
        m_mantemFiltros = true;
    }
    // The buttons stay enabled during a run (Imprimir does nothing then) and the window refuses,
    // silently, to close until the run has returned; closing raises no stop flag.
    void defineBotoesAtivosNaExecucao() { m_botoesNaExecucao = true; }
    // The period row "Período" DataIni "a" DataFim (EdInicio and EdFim in the A style).
    void adicionaPeriodo();
    QWidget *corpo() const { return m_corpo; }
    QGridLayout *grade() const { return m_grade; }
    // The pair by its code edit.
    ParCodigo *par(QLineEdit *codigo);
    // Where clearing puts the focus when it is not the first pair or code field (a form that starts
    // with its dates).
    void definePrimeiroCampo(QWidget *campo) { m_primeiro = campo; }

    // The form's checks, in its order; the first to fail stops the print.
    virtual std::vector<std::function<bool()>> checagens() = 0;
    // The report's run over the checked filters.
    virtual Desfecho PImprime(Pagina &pagina, const Andamento &andamento) = 0;
    // The destination prompt was cancelled (a form that clears its filters then too).
    virtual void PCancelado() {}
    // What the clerk is told when the run found nothing.
    virtual QString mensagemSemDados() const { return QString::fromUtf8(kMsgSemDados); }
    // A form with a progress bar: a list of `total` rows starts (the dots line has nothing to do).
    virtual void reiniciaProcesso(int total) {}
    // The single date of a one-day report (no end date): "Data inicial " under the filter's name.
    void adicionaData(const QString &rotulo);

    db::Conexao &conexao() { return m_cx; }

    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void habilitaBotoes(bool sim);
    CampoCodigo &criaCodigo(bool produto, VarianteCodigo variante, const QString &nomeCodigo,
                            const QString &nomeMostra);
    void moveAdiante(QWidget *de);

    db::Conexao &m_cx;
    QWidget *m_corpo = nullptr;
    QWidget *m_primeiro = nullptr;
    QGridLayout *m_grade = nullptr;
    int m_linhas = 0;
    std::vector<std::unique_ptr<ParCodigo>> m_pares;
    std::vector<std::unique_ptr<CampoCodigo>> m_campos;
    QString m_nivel = QStringLiteral("3");
    bool m_executando = false;
    EstiloDatas m_estilo = EstiloDatas::Quadro;
    bool m_conferindoData = false;
    bool m_fecharDepois = false;
    bool m_escFecha = false;
    bool m_mantemFiltros = false;
    bool m_botoesNaExecucao = false;
    Desfecho m_desfecho = Desfecho::SemDados;
};

// A code edit's list of (code, description), a blank row first: moved to the typed code; a row picked
// fills the code.
QComboBox *listaDeCodigos(QWidget *pai, QLineEdit *codigo,
                          const std::vector<std::pair<QString, QString>> &itens, const QString &nome);

// A radio group of a form's options: its title, its items in one row (`estica`: kept to the left), the
// item `escolhido` chosen (-1: none yet).
QGroupBox *grupoDeOpcoes(QWidget *pai, const QString &nome, const QString &titulo,
                         std::initializer_list<std::pair<QRadioButton **, QString>> itens, int escolhido = 0,
                         bool estica = true);

} // namespace relatorios
