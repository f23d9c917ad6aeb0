#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;

// A code field with the drop-down of its table beside it, as the station's forms pair them.
namespace posto {

// The list follows the code typed; a row picked fills the code. A pick with the mouse then calls
// `seguinte` once the list has closed (to move the focus on), one with Enter keeps the focus on it; closing
// the list without a pick changes nothing. With `desceAoAbrir` the list opens with its selection one row
// below the current one, as its Down key would move it.
void PLigaListaAoCodigo(QLineEdit *codigo, QComboBox *lista, std::function<void()> seguinte,
                        bool desceAoAbrir = false);

} // namespace posto
