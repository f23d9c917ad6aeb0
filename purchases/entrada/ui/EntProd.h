#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/ui/FrmBasico.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
namespace compras {
class PainelLotesSeries;
}
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Entrada de Produtos": the purchase entry. The form binds the model (purchases/entrada/EntradaProdutos.h):
// every control carries the object name the model describes it by, each button runs a step of the model or
// of its readers and the form applies the state the step left (enabled, visible, text) and focuses what it
// names. Keys: Enter moves, Esc leaves a mode (idle: closes), Up goes back, F2-F12 as the model's table.
namespace compras {

class PaginaItens;

class TFEntProd : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFEntProd(db::Conexao &conexao, QWidget *parent = nullptr);
    ~TFEntProd() override;

    EntradaProdutos &entrada() const { return *m_e; }
    db::Conexao &conexao() const { return m_cx; }
    // The header's save ("&Ok" of Inclusão and Alteração, the deletion of Exclusão), installed by the issue
    // that writes the entry; unset, "&Ok" refuses.
    static std::function<shell::Recusa(TFEntProd &)> &gravaCabecalho();

    // The control of a name the model describes; nullptr for none.
    QWidget *controle(const QString &nome) const { return m_controles.value(nome); }
    QTabWidget *PageEntProd = nullptr;
    QTableWidget *GridNfEntrC = nullptr;
    QLabel *BarraStatus = nullptr;

    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtListaClick();
    void BtPesqClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtItensClick(shell::ModoTela modo);
    void BtOkItensClick();
    PaginaItens &itens() const { return *m_itens; }
    // The model's state on the controls, then the focus it names.
    void aplica();
    // What was typed into the model, before a step runs.
    void leCampos();
    // What the child window opens at: within 1366x768 whatever the fields would like.
    QSize sizeHint() const override;

protected:
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    void montaTela();
    QWidget *cria(const QString &nome);
    void mostraResultado(const ResultadoOpcaoEntrada &r);
    // The key typed in Consulta, Alteração or Exclusão: the entry of the branch, supplier and number shown
    // (or refused); false when the key is not complete yet.
    bool localizaEntrada();
    void escolheDaLista(int linha);
    void pressionaTecla(int numero);
    // The check of the header field left with Enter; accepted for a field without one.
    shell::Recusa checaCampo(const QString &nome);

    db::Conexao &m_cx;
    std::unique_ptr<EntradaProdutos> m_e;
    PaginaItens *m_itens = nullptr;
    QHash<QString, QWidget *> m_controles;
    PainelLotesSeries *m_lotesSeries = nullptr;
    bool m_ativado = false;
    // Left for one of its own dialogs: back from it is not "back in front of the others".
    bool m_saiuParaDialogo = false;
};

// "Pesquisa de Entradas": a period and, optionally, a supplier; the branch's entries found, none when the
// clerk cancels.
class TFPesqEntProd : public QDialog
{
    Q_OBJECT
public:
    TFPesqEntProd(db::Conexao &conexao, shell::Sessao sessao, QWidget *parent = nullptr);
    static std::optional<db::Resultado> FPesquisa(QWidget *pai, db::Conexao &conexao,
                                                  const shell::Sessao &sessao);

    QLineEdit *CodFornece = nullptr, *MostraFornecedor = nullptr, *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox *CkDataEmissao = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtCancelar = nullptr;
    const db::Resultado &entradas() const { return m_entradas; }

    void BtOkClick();
    void BtLimparClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    bool CodForneceExit2();
    db::Conexao &m_cx;
    shell::Sessao m_sessao;
    db::Resultado m_entradas;
};

} // namespace compras
