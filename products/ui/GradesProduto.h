#pragma once

#include "products/GradesProduto.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/LigacaoFoco.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QTableWidget;
class QTableWidgetItem;

// The screens that give a product its grades, its grades to deduct and its sale units. From the
// menu the grade screens rewrite PRODGRADE themselves; opened from the product form every screen
// changes only the product's working set (ConjuntoGrades), which the product save stores.
namespace produtos {

// What the product form tells a screen it opens.
struct ContextoProduto
{
    QString CodProd, Descricao, CodGrupo, CodSubGrupo;
    int TipoGrade = 0;         // the grade kind ticked on the product form
    bool TipoAlterado = false; // the kind was changed just before: the set is shown as it is
    bool SomenteLeitura = false;
};

// Shows a form that closes itself as a modal window and waits until it has closed.
void PExecutaModal(QWidget *form);

// "Relação - Produto X Grades".
class TFProdGrade : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFProdGrade(QWidget *parent = nullptr); // from the menu
    TFProdGrade(ConjuntoGrades &conjunto, const ContextoProduto &contexto, QWidget *parent = nullptr);

    // Leaving the product field with Enter.
    void PLocalizaProduto();
    void PFormataTela();
    void btOkClick();
    void LancarClick();
    void LancarTodosClick();
    void VoltarClick();
    void VoltarTodosClick();
    void btLancarSubClick(QListWidget *lista);
    void btLancaResultadoClick();
    void btLimpaResultadoClick();
    void btVoltaSubClick();
    void btVoltaTodosSubClick();
    void btNovoClick(); // Limpar and Cancelar
    void btSairClick();

    QLineEdit *CodProd = nullptr;
    QLabel *lbGrade = nullptr;
    QGroupBox *gbGrade = nullptr, *gbGradeSub = nullptr;
    QListWidget *ListaGrade = nullptr, *Lista1 = nullptr, *Lista2 = nullptr;
    QTableWidget *GridSelec = nullptr, *GridGP = nullptr;
    QLineEdit *Resultado = nullptr;
    QRadioButton *rbCodigo = nullptr, *rbDescricao = nullptr;
    QPushButton *btOk = nullptr, *btCancel = nullptr, *btNovo = nullptr, *btSair = nullptr;
    QLabel *BarraStatus = nullptr;

    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    shell::LigacaoFoco m_ligacaoFoco;
    void monta();
    void PFormataListaGrade();
    QTableWidget *gridAtual() const;
    bool FValidaPreco(QTableWidget *grid, int linha);
    void incluiLinha(QTableWidget *grid, const QString &codigo, const QString &descricao,
                     const QString &codBarra, const QString &preco);
    void editou(QTableWidget *grid, int linha, int coluna);
    void voltaTodos(QTableWidget *grid);
    bool removivel(const QString &codGrade, bool perguntaSeguir, bool *seguir, bool composta = false);
    void placeholder();
    // Opened from the product form in a mode that changes nothing.
    bool somenteLeitura() const { return m_contexto && m_contexto->SomenteLeitura; }

    ConjuntoGrades m_proprio;
    ConjuntoGrades *m_conjunto;
    std::optional<ContextoProduto> m_contexto; // set: opened from the product form
    std::optional<ProdutoGrade> m_produto;
    int m_tipo = 0;
    bool m_pendente = false;
    bool m_ajustando = false;
    bool m_iniciado = false;
    QWidget *m_vazio = nullptr;
    QString m_cod1, m_desc1, m_cod2, m_desc2;
};

// "Definição Automatica para Grade Composta".
class TFDefAut : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFDefAut(QWidget *parent = nullptr);
    TFDefAut(ConjuntoGrades &conjunto, const ContextoProduto &contexto, QWidget *parent = nullptr);

    bool CodProdExit2();
    void BtSelecionarClick();
    void BtOKClick();
    void BtLimparClick();
    void BtexcClick();
    void BtExcGradeClick();

    QLineEdit *CodProd = nullptr, *MostraProduto = nullptr;
    QListWidget *ListaInicial = nullptr, *ListaFinal = nullptr;
    QTableWidget *GridSelec = nullptr, *GridDuplicado = nullptr;
    QPushButton *BtSelecionar = nullptr, *Btexc = nullptr, *BtExcGrade = nullptr, *BtLimpar = nullptr,
                *BtOK = nullptr, *BtSair = nullptr;

    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    // Fits the main window's area at 1366x768 (the grids alone would ask for more).
    QSize sizeHint() const override { return {900, 580}; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void monta();
    void carregaListas();
    void PMostraGradesExistentes();
    void habilita(bool produto);
    void incluiLinha(QTableWidget *grid, const LinhaComposta &linha);
    void editou(QTableWidget *grid, int linha, int coluna);
    bool FValidaPreco(QTableWidget *grid, int linha);

    ConjuntoGrades m_proprio;
    ConjuntoGrades *m_conjunto;
    std::optional<ContextoProduto> m_contexto;
    std::optional<ProdutoGrade> m_produto;
    bool m_ajustando = false;
    bool m_iniciado = false;
};

// "Cadastro de Unidades": the product's other sale units, kept in the working set.
class TFUnidPro : public QDialog
{
    Q_OBJECT
public:
    TFUnidPro(db::Conexao &conexao, ConjuntoGrades &conjunto, const ContextoProduto &contexto,
              QWidget *parent = nullptr);

    void BtMaisClick();
    void BtMenosClick();
    void BtTodosClick();
    void BtNenhumClick();
    void BtOkClick();
    void BtCancelarClick();
    // Checks the cell (the current one by default); true when valid.
    bool FFormataSgUtilizar(QTableWidgetItem *celula = nullptr);

    QLineEdit *Produto = nullptr;
    QTableWidget *SgCadastradas = nullptr, *SgUtilizar = nullptr;
    QPushButton *BtMais = nullptr, *BtMenos = nullptr, *BtTodos = nullptr, *BtNenhum = nullptr,
                *BtOk = nullptr, *BtCancelar = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void PPreenche();
    void PPreencheUtilizar(const std::vector<UnidadeProduto> &unidades);
    void adiciona(const UnidadeProduto &u, bool comValores);

    db::Conexao &m_conexao;
    ConjuntoGrades &m_conjunto;
    ContextoProduto m_contexto;
    bool m_fator = false;
    std::vector<UnidadeProduto> m_cadastradas;
};

// "Cadastro Relação Grade X Grade Baixar".
class TFGradeBaixar : public QDialog
{
    Q_OBJECT
public:
    explicit TFGradeBaixar(QWidget *parent = nullptr);
    // Edits `lista` (changed only by Ok) for the product and its product to deduct; `grades` are the
    // working set's codes (empty: the product's stored grades).
    TColProdGrade &FExecuta(db::Conexao &conexao, TColProdGrade &lista, const QString &codProd,
                            const QString &codProdBaixar, const QStringList &grades, int tipoGrade);
    // Shows the lists; FExecuta without the modal loop.
    void prepara(db::Conexao &conexao, const TColProdGrade &lista, const QString &codProd,
                 const QString &codProdBaixar, const QStringList &grades, int tipoGrade);

    void btIncluiItemClick();
    void btRetornaItemClick();
    void BtOKClick();
    void BtLimparClick();

    QLineEdit *CodProd = nullptr, *MostraProduto = nullptr, *CodProdBaixar = nullptr,
              *MostraProdutoBaixar = nullptr;
    QListWidget *ListaGradesProduto = nullptr, *ListaGradesBaixar = nullptr;
    QTableWidget *GridRelacao = nullptr;
    QPushButton *btIncluiItem = nullptr, *btRetornaItem = nullptr, *BtLimpar = nullptr, *BtOK = nullptr,
                *BtSair = nullptr;

    RelacaoGradesBaixar relacao;

private:
    void mostra();
    void botoes();

    db::Conexao *m_conexao = nullptr;
    const TColProdGrade *m_lista = nullptr;
    QString m_codProd, m_codProdBaixar;
    QStringList m_grades;
    int m_tipo = 0;
    int m_naoRelacionadas = 0;
};

// The menu's "&Definir grades para os produtos" and "Definição Automatica".
void instalaFormsGradesProduto();

} // namespace produtos
