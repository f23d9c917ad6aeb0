#pragma once

#include "shell/ui/FrmCadastroBasico.h"
#include "suppliers/Fornecedores.h"

#include <QDialog>
#include <QPointer>

namespace cadastros {
class TFFiltroFo;
}

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTabWidget;

namespace fornecedores {

// "Cadastro de Fornecedores": the FORNECE fields on the base register form, with the accounts per
// branch, contacts and product lines below them, the history, the client import, the CEP search
// (F11 in the street) and the supplier's own checks, save, deletion and neighbours.
class TFCdForne : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdForne(QWidget *parent = nullptr);
    ~TFCdForne() override;

    const ParametrosFornecedor &parametros() const { return m_parametros; }
    QTableWidget *GridContatos = nullptr, *GridContas = nullptr, *GridTitulos = nullptr,
                 *GridMovimentos = nullptr, *GridOrdens = nullptr, *GridItensOC = nullptr,
                 *GridNotas = nullptr, *GridItensNF = nullptr;
    QTabWidget *AbasHistorico = nullptr, *AbasOC = nullptr, *AbasNF = nullptr;
    QListWidget *ListaLinhas = nullptr;
    QCheckBox *Contendo = nullptr; // beside the search text
    // "Desativado" (ATIVO "N"), with its red "(Desativado)" while checked.
    QCheckBox *Desativado = nullptr;
    QLabel *LbDesativado = nullptr;
    QPlainTextEdit *Observacao = nullptr;
    QPushButton *BtImportar = nullptr;
    QPushButton *BtSelecao = nullptr, *BtEtiquetas = nullptr, *BtContasFiliais = nullptr,
                *BtLimparContas = nullptr;
    QTabWidget *Abas = nullptr;

    // The form as the save sees it.
    FornecedorModelo modelo() const;
    void BtImportarClick();
    // The supplier filter, created once: 0 lists (modal), 1 selection (modeless), 2 labels (modal).
    int PAbreFiltro(int tag);
    // "Etiquetas": the filter, then the labels of the suppliers it chose.
    void PEtiquetas();
    // "F12 - Incluir Conta nas Filiais": the accounts per branch in front; an inclusion starts
    // them from "C. Contábil:" on the current branch.
    void PAbreContasFiliais();
    // The chart of accounts' list for a branch row: a choice fills account and description,
    // giving up empties them (Inclusão and Alteração only).
    void PEscolheContaFilial(int linha);
    // "Limpar Lista": every branch row without account and description.
    void PLimpaContasFiliais();
    // The history of the supplier on screen: the summaries of its orders and invoices, its open
    // payables, its movements, its orders and invoices; cleared first, empty without a supplier.
    void PMostraHistorico();
    void PLimpaHistorico();
    // A summary field by name and kind ("DtPrimeiraOC", "VlrMaiorNF", "QtdOC", "MediaNF" ...).
    QLineEdit *campoResumo(const QString &nome) const;
    // "Itens" of the purchase orders or invoices: the items of the one under the cursor (modes
    // P, C, A).
    void PMostraItensOC();
    void PMostraItensNF();
    // "Configurar Pesquisa" of the search grid, for ADMIN and MESTRE only.
    void PConfiguraPesquisa();
    void PPesquisaCep();

protected:
    void showEvent(QShowEvent *evento) override;
    void PMostraDados() override;
    void PGravaDados() override;
    bool FValidaDados() override;
    void PExcluiRegistroAtual() override;
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    void PProximoRegistro() override;
    void PRegistroAnterior() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // The search grid: the suppliers by the name or trade name typed, in CONFPESQUISA's columns.
    void PPreencheGradePesquisa() override;
    void PAbrePesquisa() override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaF2(int &tecla) override;
    bool FTeclaF9(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;
    std::unique_ptr<shell::ContextoVerificacao> FContextoVerificacao() override;
    void PMostraBotoes() override;
    // Listagem asks the filter first; the list keeps the suppliers it chose.
    void PImprimeLista(shell::PedidoLista &pedido) override;

private:
    bool substituiExclusao() override;
    // The "+" beside the coded fields: their registers, opened beside the form.
    void ligaRegistrosAoLado();
    void montaDesativado();
    bool emEdicao() const;
    // The field (its editor) `w` belongs to among those with a hint of their own; null for another.
    QWidget *campoComFoco(QWidget *w) const;
    // The status hint of the field entered, or the one the address had found put back.
    void mostraDicaDoCampo(QWidget *antes, QWidget *agora);
    void mostraDicaDocumento();
    // The CNPJ/CPF under the mask of the person type; free while it is typed as a key.
    void mascaraDocumento();
    QLineEdit *linhaDoCampo(const char *campo) const;
    QString m_dicaGuardada;
    QMetaObject::Connection m_dicas;
    void vizinho(bool proximo);
    void carregaLinhas();
    void preencheContas(const std::vector<ContaFilialFornecedor> &contas);
    void contaDigitada(QTableWidgetItem *item);
    int linhaFilialAtual() const;
    QString codigoNaTela() const;
    // The summary of orders or invoices; `rotulos`: first, last, largest, total, count, average.
    QWidget *painelResumo(QWidget *pai, const QString &tipo, const QString &titulo,
                          const QStringList &rotulos);
    void mostraResumo(const QString &tipo, const ResumoHistorico &r);
    bool historicoLegivel() const;
    std::map<QString, QLineEdit *> m_resumo;

    ParametrosFornecedor m_parametros;
    bool m_parametrosLidos = false;
    bool m_contasAbertas = false;
    QPointer<cadastros::TFFiltroFo> m_filtro; // the listing and label filter, kept between uses
};

// "Importar Clientes": the client's data into the supplier form; the code is checked on Ok.
class TFImportCliente : public QDialog
{
    Q_OBJECT
public:
    TFImportCliente(db::Conexao &conexao, QWidget *parent = nullptr);
    QLineEdit *CodCliente = nullptr, *NomeCliente = nullptr;
    const QString &codigo() const { return m_codigo; }
    void BtOkClick();

private:
    db::Conexao &m_conexao;
    QString m_codigo;
};

} // namespace fornecedores
