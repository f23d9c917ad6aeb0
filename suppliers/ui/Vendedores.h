#pragma once

#include "shell/cadastro/Modos.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "suppliers/EtiquetasVendedor.h"
#include "suppliers/Metas.h"
#include "suppliers/Vendedores.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace fornecedores {

// "Cadastro de Vendedores": the description on the base register form, with the seller's own
// save (levels and kept passwords), deactivation instead of deleting a seller with documents,
// the network levels, goals and labels.
class TFCdVende : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdVende(QWidget *parent = nullptr);

    const ParametrosVendedor &parametros() const { return m_parametros; }
    QSpinBox *Nivel = nullptr;
    QComboBox *CBPrecoVendedor = nullptr; // the price list, kept apart: a stored 0 or 4 is no choice
    QComboBox *ListaSupervisor = nullptr, *ListaCidade = nullptr;
    QPushButton *btnComissao = nullptr, *btMeta = nullptr, *BtEtiqueta = nullptr, *btnImportar = nullptr;

    // The levels being edited, written with the seller's save; none: not opened in this edit.
    const std::optional<std::vector<ComissaoNivel>> &niveisPendentes() const { return m_niveis; }
    void defineNiveisPendentes(std::vector<ComissaoNivel> niveis) { m_niveis = std::move(niveis); }
    void btnComissaoClick();
    void btnImportarClick(); // a network member's data from its supplier
    void btMetaClick();
    void BtEtiquetaClick();

    // The search panel above the grid: the name's beginning, the work area with its list, the type
    // ("Todos" first), and the button that reads the sellers they select.
    QWidget *PainelPesquisa = nullptr;
    QLineEdit *Vendedor = nullptr, *CodPracaPesq = nullptr;
    QComboBox *ListaPracaPesq = nullptr;
    QGroupBox *rgrTipoVend = nullptr;
    QPushButton *BtPesquisa = nullptr;
    void BtPesquisaClick();

protected:
    void showEvent(QShowEvent *evento) override;
    void PPreencheGradePesquisa() override;
    void PMostraBotoes() override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaF9(int &tecla) override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PLimpaCampos(QObject *componente) override;
    void PImprimeLista(shell::PedidoLista &pedido) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool substituiExclusao() override;
    void aplicaTipo();
    void mostraHoras();
    void mascaraDocumento(); // by its length: a CPF or a CNPJ
    QString codigoNaTela() const;
    QString nivel();

    ParametrosVendedor m_parametros;
    bool m_parametrosLidos = false;
    QLabel *m_rotuloPreco = nullptr, *m_rotuloNivel = nullptr;
    // Drop-down lists beside the supervisor and city codes: a choice writes the code, a typed
    // code moves the list.
    void preencheLista(QComboBox *lista, const std::vector<std::pair<QString, QString>> &linhas);
    void preencheCidades();
    std::optional<std::vector<ComissaoNivel>> m_niveis;

    void montaPainelPesquisa();
    bool conferePracaPesquisa(); // the work area left with Enter or searched by; false: refused
    QButtonGroup *m_tiposPesquisa = nullptr;
    bool m_pesquisou = false; // the grid holds the rows of the filters
};

// "Comissões": one amount or percentage per network level; Ok hands them back, nothing written.
class TFNetworkMarketing : public QDialog
{
    Q_OBJECT
public:
    TFNetworkMarketing(std::vector<ComissaoNivel> niveis, QWidget *parent = nullptr);
    const std::vector<ComissaoNivel> &niveis() const { return m_niveis; }
    QLineEdit *valor(int nivel) const;
    QLineEdit *percentual(int nivel) const;
    void btnOkClick();

private:
    std::vector<ComissaoNivel> m_niveis;
    std::vector<QLineEdit *> m_valores, m_percentuais;
};

// "Cadastro de Metas": the shared goals.
class TFCadMeta : public QDialog
{
    Q_OBJECT
public:
    TFCadMeta(db::Conexao &conexao, bool podeAlterar, QWidget *parent = nullptr);
    QLineEdit *CodMeta = nullptr, *ValorMaximo = nullptr;
    QTableWidget *dbgMetas = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtOk = nullptr;
    void recarrega();
    void BtIncClick();
    void BtAltClick(); // the goal highlighted in the grid
    void BtOkClick();
    void BtExcClick();

private:
    db::Conexao &m_conexao;
    shell::ModoTela m_modo = shell::ModoTela::Nenhum;
};

// "Cadastro de Comissão por Meta": the plans of one seller; level "2" changes them.
class TFCadComMeta : public QDialog
{
    Q_OBJECT
public:
    TFCadComMeta(db::Conexao &conexao, const QString &codVendedor, const QString &nome, bool podeAlterar,
                 QWidget *parent = nullptr);
    QLineEdit *MesValidade = nullptr, *edtMeta = nullptr, *Comissao = nullptr;
    QCheckBox *chbComisPadrao = nullptr;
    QTableWidget *dbgComissao = nullptr, *dbgMetaVend = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtOk = nullptr, *btIncComis = nullptr,
                *BtIncluiMeta = nullptr;
    const PlanoComissao &plano() const { return m_plano; }
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void btIncComisClick();
    void BtOkClick();
    void carregaPlanos();
    // The month left with Enter: rewritten as mm/yyyy; in Inclusão a month already planned is
    // refused, in Alteração and Exclusão the plan of that month (or the default one) is loaded.
    bool FValidaValidade();

private:
    void mostraPlano();
    db::Conexao &m_conexao;
    QString m_vendedor;
    bool m_podeAlterar;
    shell::ModoTela m_modo = shell::ModoTela::Nenhum;
    PlanoComissao m_plano;
};

// What a label dialog prints: its layouts' kind, captions, and the grid of a layout.
struct TipoEtiquetaCadastro
{
    QString objeto, titulo;
    QString quem, cada; // "vendedores" and "vendedor", "fornecedores" and "fornecedor"
    std::function<std::vector<std::pair<QString, QString>>(db::Conexao &)> layouts;
    std::function<QString(db::Conexao &, const QString &, QString &)> valida;
    std::function<GradeEtiquetaVendedor(db::Conexao &, const QString &)> filtra;
    // The layout form of this kind, shown modally.
    std::function<void(db::Conexao &, QWidget *)> configura;
};

// A label dialog: a layout of the kind, the records it selects marked with their counts, printed
// through the label runner.
class TFEtqCadastro : public QDialog
{
    Q_OBJECT
public:
    TFEtqCadastro(db::Conexao &conexao, TipoEtiquetaCadastro tipo, QWidget *parent = nullptr);
    QLineEdit *CodEtiq = nullptr, *NumeroEtiquetas = nullptr, *NumSaltarEtq = nullptr;
    QTableWidget *GridVend = nullptr;
    QCheckBox *ChkMarca = nullptr;
    QPushButton *BtProc = nullptr, *BtImp = nullptr, *BtLimpar = nullptr;
    void BtProcClick();
    void BtImpClick();
    void PLimpa();
    std::vector<impressao::ItemEtiqueta> itens() const;

private:
    db::Conexao &m_conexao;
    TipoEtiquetaCadastro m_tipo;
};

// "Impressão da Etiqueta Vendedor".
class TFEtqVend : public TFEtqCadastro
{
    Q_OBJECT
public:
    explicit TFEtqVend(db::Conexao &conexao, QWidget *parent = nullptr);
};

// Puts the forms of this area in the main window's menu table; called once at start.
void instalaFormsFornecedores();

} // namespace fornecedores
