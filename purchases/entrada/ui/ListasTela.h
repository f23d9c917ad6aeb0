#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/ListasEntrada.h"
#include "shell/db/Conexao.h"

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

// The entry's drop-down lists on screen (purchases/entrada/ListasEntrada.h): one combo box beside each coded
// field, filled once when the form or dialog is built. Choosing a row writes its code into the field and the
// model, and the focus goes back to the field, where Enter checks it as if typed; Alt+Down in the field drops
// its list. The combo follows the code the field holds. The header and "Dados do Conhecimento" bind their
// lists through the same `ligaLista`.
namespace compras {

QComboBox *criaListaEntrada(const QString &nome);
// One list bound to its code field: the rows, Alt+Down (and F4 with `comF4`) in the field dropping the list,
// a row chosen handed to `escolhido` with the focus back in the field (its text selected); a list closed
// without a choice gives the focus back to the field too.
void ligaLista(QComboBox *lista, QLineEdit *codigo, const std::vector<ItemListaEntrada> &itens,
               std::function<void(const ItemListaEntrada &)> escolhido, bool comF4 = false);
// Drops an enabled and visible list with rows from the keyboard, the row shown marked (the first when none
// is). True when it dropped.
bool FAbreLista(QComboBox *lista);
// The row of the code; none when no row holds it, and then `semLinha` is the text the list shows.
void posicionaLista(QComboBox *lista, const QString &codigo, const QString &semLinha = {});

void ligaListasEntrada(const QHash<QString, QWidget *> &controles, db::Conexao &conexao, EntradaProdutos &e);
// Enter accepted in a blank code whose list drops then: the cash account (its first account marked), the
// term, the document type, the cost centre, the freight type and the freight tax situation, as when the list
// itself was entered with Enter. True when it
// dropped; `campo` is the code field left.
bool FAbreListaDoCodigoVazio(const QHash<QString, QWidget *> &controles, const EntradaProdutos &e,
                             const QString &campo);
// The row of the code in the list's field; none shown when the code is not one of them.
void aplicaListaEntrada(QComboBox *lista, const EntradaProdutos &e);

} // namespace compras
