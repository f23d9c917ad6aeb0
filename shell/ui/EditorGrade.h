#pragma once

#include "shell/texto/Decimal.h"
#include "shell/texto/Funcoes.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <vector>

class QComboBox;
class QKeyEvent;

// A string grid turned into a small row editor: typed columns (text, yes/no, value list), editable
// and right-aligned columns, hidden values carried with each row, cell, row and grid checks with
// the standard warnings, adding and deleting rows, and undo of the row being edited.
//
// By default rows and columns are counted as the grid's users count them: column 0 is the fixed
// column (the grid's row header) and row 0 the title row (its column header), so the first data
// row is 1 and the first data column 1. Hidden value k of a row lives in a hidden column after the
// visible ones. Descendants set the columns in PConfiguraGrid and call PInicia() at the end of their
// constructor. The screens that edit plain lists differ in a few ways, declared in the options.
namespace shell {

struct OpcoesEditorGrade
{
    // Rows and columns counted past the title row and the fixed column (from 1); false: from 0,
    // the first title being the first column's.
    bool numeraAposTitulos = true;
    // Typed text kept in capitals.
    bool maiusculas = false;
    // Editing allowed from the start, without PHabilita.
    bool habilitadoAoIniciar = false;
    // The keys are handled by the grid widget itself, which calls FConfirmaCelula, PIncluir and
    // PExcluir (a descendant widget may give them to its form).
    bool teclasPelaGrade = false;
    // Insert adds a row.
    bool insertIncluiLinha = false;
    // Enter past the last column checks every cell of the row first.
    bool enterConfereLinha = true;
    // A row counts only with this column typed: after a row without it Enter stays and Insert adds
    // none. -1: no such column.
    int colunaChave = -1;
    // Where Enter goes from the key column, and where the grid takes the focus in a row with its key.
    int colunaAposChave = -1;
    // The blank last row is the one being typed: never deleted, dropped when the grid is left.
    bool linhaEmBrancoNoFim = false;
    // Cancelar puts back the row as it was when it was entered.
    bool desfazLinha = true;
    // The deletion question of a row; empty: "Confirma a exclusão desta linha?".
    std::function<QString(int row)> perguntaExclusao;
};

enum class TTipoColunaStringGrid
{
    cgdTexto,
    cgdCheck,
    cgdCombo
};

class DelegadoStringGrid;

class TGerenciadorStringGrid : public QObject
{
    Q_OBJECT
public:
    explicit TGerenciadorStringGrid(QTableWidget *grid, OpcoesEditorGrade opcoes = {});
    ~TGerenciadorStringGrid() override;

    QTableWidget *Grid() const { return m_grid; }
    const OpcoesEditorGrade &opcoes() const { return m_opcoes; }
    OpcoesEditorGrade &opcoes() { return m_opcoes; }

    // Column set-up; Titulos also gives the number of columns (index 0 the fixed column).
    QStringList Titulos;
    int ColunasOcultas = 0;
    bool PermiteIncluirLinhas = false;
    bool PermiteExcluirLinhas = false;
    void PAtribuiColunaEditavel(int col, bool valor);
    void PAtribuiTipoColuna(int col, TTipoColunaStringGrid tipo);
    void PAtribuiAlinhamentoDireita(int col, bool valor);
    virtual bool FColunaEditavel(int col) const;
    TTipoColunaStringGrid FTipoColuna(int col) const;
    bool FColunaAlinhadaDireita(int col) const;
    int FNumeroColunas() const { return int(Titulos.size()); }

    // Cells.
    QString FCelula(int col, int row) const;
    void PAtribuiCelula(int col, int row, const QString &texto);
    bool FCelulaMarcada(int col, int row) const;
    void PAtribuiMarcada(int col, int row, bool valor);
    QString FCelulaOculta(int k, int row) const;
    void PAtribuiCelulaOculta(int k, int row, const QString &valor);
    int FPrimeiraLinha() const { return base(); }
    int FUltimaLinha() const;
    int FLinhaCorrente() const;
    int FColunaCorrente() const;
    void PSelecionaCelula(int col, int row);
    bool FLinhaEmEdicao() const { return LinhaAtual != -1 && LinhaAtual == LinhaSalva; }
    bool FEditorAberto() const;
    int linhaAtual() const { return LinhaAtual; }
    int linhaSalva() const { return LinhaSalva; }

    // Row operations of the form's buttons.
    void PIncluir();
    void PAlterar(int row = -1);
    void PExcluir(int row = -1);
    void PCancelar();
    void POk();
    virtual void PHabilita(bool valor);
    bool habilitado() const { return Habilitado; }
    virtual bool FValidaGrid();
    virtual void PLimpaGrid();

    // Enter on the current cell, as the grid's key handler runs it.
    bool FConfirmaCelula();
    // The grid took or left the focus (the grid widget calls these when it handles its keys).
    void PEntrou();
    void PSaiu();
    // Insert, as the grid's key handler runs it (nothing unless the options allow it).
    void PTeclaInsert();

Q_SIGNALS:
    // A cell was selected, a row edited or a row operation ran (the form follows its buttons).
    void estadoMudou();

protected:
    void PInicia();
    virtual void PMostraTitulos();
    virtual void PConfiguraGrid() {}
    virtual bool FPodeEditar() const;
    virtual void PSalvaLinha(int row);
    virtual void PRestauraLinha();
    virtual void PLimpaLinhaSalva();
    virtual void PIniciaEdicaoLinha(int row);
    virtual void PCarregaItensCombo(int col, int row, QStringList &itens);
    virtual bool FPrimeiraColunaEditavel();
    virtual bool FProximaColunaEditavel(int col = -1);
    virtual bool PProximaLinha(int row = -1);
    virtual bool FValidaCelula(int col, int row);
    virtual bool FValidaLinha(int row = -1);
    virtual bool FLinhaVazia(int row) const;
    virtual void PIncluiLinha();
    virtual void PExcluiLinha(int row);
    virtual bool FPodeExcluirLinha(int row);
    virtual bool FLinhaEditavel(int row) const;

    // Checks with the standard warnings; a refusal selects the cell.
    bool FValidaPreenchido(int col, int row);
    bool FValidaTamanho(int col, int row, int maximo);
    bool FValidaNumero(int col, int row, const QString &formato);
    bool FValidaNaoNegativo(int col, int row);
    void PAviso(const QString &texto, int col, int row);

    // Opens the cell's editor (the value list for a value-list column, dropped down while blank);
    // Backspace first empties the cell, a typed letter starts the text.
    void PMostraCombo(int col, int row, bool esvazia = false, const QKeyEvent *digitado = nullptr);
    void PFechaEditor();
    void PAlternaMarcada(int col, int row);

    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    friend class DelegadoStringGrid;
    bool FPodeEditarCelula(int col, int row) const;
    void GridSelectCell(int row, int col);
    bool GridKeyDown(const QKeyEvent *evento);
    void PAjustaColunas();
    QTableWidgetItem *item(int col, int row, bool cria) const;
    int base() const { return m_opcoes.numeraAposTitulos ? 1 : 0; }
    int colunaQt(int col) const { return col - base(); }
    int linhaQt(int row) const { return row - base(); }

    QPointer<QTableWidget> m_grid;
    OpcoesEditorGrade m_opcoes;
    DelegadoStringGrid *m_delegado = nullptr;
    std::vector<bool> ColunasEditaveis;
    std::vector<TTipoColunaStringGrid> TiposColunas;
    std::vector<bool> ColunasAlinhadasDireita;
    bool Habilitado = false;
    int LinhaAtual = -1;
    int LinhaSalva = -1;
    QStringList ValoresSalvos;
    bool m_iniciado = false;
};

} // namespace shell
