#pragma once

#include <QString>
#include <Qt>

#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

// A code field with the drop-down of its table beside it (the description picked by name).
namespace shell {

class EditorPesquisa;

// The list follows the code typed; a row picked fills the code. A pick with the mouse then calls
// `seguinte` once the list has closed (to move the focus on), one with Enter keeps the focus on it; closing
// the list without a pick changes nothing. With `desceAoAbrir` the list opens with its selection one row
// below the current one, as its Down key would move it.
void PLigaListaAoCodigo(QLineEdit *codigo, QComboBox *lista, std::function<void()> seguinte,
                        bool desceAoAbrir = false);
// The same list inside a looked-up code's editor, in place of its description.
QComboBox *FListaNoEditorPesquisa(EditorPesquisa *editor, std::function<void()> seguinte,
                                  bool desceAoAbrir = false);
// A new list just after the code, in the code's row and focus order.
QComboBox *FListaAoLadoDoCodigo(QLineEdit *codigo, std::function<void()> seguinte, bool desceAoAbrir = false);
// The same list with its rows (code, text) read from `linhas` when it is made and again each time it
// drops down, so that rows another window added meanwhile are there. With `filtro` (the value the rows
// depend on, such as the group of a subgroup list) they are read again too when the code changes
// after the filter did, so a code typed or shown finds its row.
using LinhasLista = std::vector<std::pair<QString, QString>>;
QComboBox *FListaRecarregadaAoLado(QLineEdit *codigo, std::function<LinhasLista()> linhas,
                                   std::function<void()> seguinte, std::function<QString()> filtro = {});
// A control put right after a field (a list, a small button), in the field's row and focus order.
void PPoeAoLado(QWidget *campo, QWidget *novo);
// The list's rows (an empty one, then each code with its text), on the code's row. A text with a
// tab is two columns: the box shows what comes before it, the open list both, side by side
// (ColunaDaLista gives the second).
constexpr int ColunaDaLista = Qt::UserRole + 1;
void PPreencheListaCodigos(QComboBox *lista, const std::vector<std::pair<QString, QString>> &linhas,
                           const QString &codigo);
// Enter on a blank code: its list opened, to pick from; false when the code is not blank.
bool FAbreListaDoCodigoVazio(QLineEdit *codigo, QComboBox *lista);

} // namespace shell
