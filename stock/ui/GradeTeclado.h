#pragma once

#include <QObject>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The keys of the grids of the serial and lot dialogs: the dialog's own action runs for Enter,
// Space, Insert, Delete and the arrows, also from an open cell editor (whose text is put into
// the cell first).
namespace estoque {

class TeclasGrade : public QObject
{
public:
    // `acao` answers true when it used the key.
    TeclasGrade(QTableWidget *grade, std::function<bool(int tecla)> acao);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QTableWidget *m_grade;
    std::function<bool(int)> m_acao;
};

// Puts the open editor's text into the current cell and gives the grid the focus back.
void fechaEditor(QTableWidget *grade);
// The text of a cell; empty when it has no item.
QString textoCelula(const QTableWidget *grade, int linha, int coluna);
void defineCelula(QTableWidget *grade, int linha, int coluna, const QString &texto, bool editavel = true);

// A cell editor that takes at most `tamanho` characters of `permitidos` (a regular expression
// of one character; empty for any).
class EditorCelula : public QStyledItemDelegate
{
public:
    EditorCelula(QObject *pai, int tamanho, QString permitidos = {});
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao,
                          const QModelIndex &indice) const override;

private:
    int m_tamanho;
    QString m_permitidos;
};

// A grid of the lot and serial dialogs: the titles, no row header, rows 20 high, the last column
// stretched.
QTableWidget *FGradeDialogo(QWidget *pai, const QStringList &titulos);

// The dialog's buttons added to a row, none auto-default: Enter belongs to the dialog's keys and
// must not press a button from a field.
void FAdicionaBotoes(QBoxLayout *linha, std::initializer_list<QPushButton *> botoes);

// The check of a field whose rule may rewrite what was typed (a code padded with zeros): the field
// shows the text as the rule left it, accepted or not.
std::function<bool()> FConfereCampo(QLineEdit *campo, std::function<bool(QString &)> regra);

// A field that only shows (read-only, out of the tab order), at least `larguraMinima` wide.
QLineEdit *FCampoExibicao(QWidget *pai, int larguraMinima = 0, const QString &texto = {});

// The order heading of the serial dialogs: Pedido and Quantidade over Produto, shown only (out
// of the tab order).
QGridLayout *FCabecalhoPedido(QWidget *pai, QLineEdit *&pedido, QLineEdit *&produto, QLineEdit *&quant);

} // namespace estoque
