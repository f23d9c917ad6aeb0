#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"

#include <QHash>
#include <QString>

class QComboBox;
class QWidget;

// The entry's drop-down lists on screen (purchases/entrada/ListasEntrada.h): one combo box beside each coded
// field, filled once when the form is built. Choosing a row writes its code into the field and the model,
// and the focus goes back to the field, where Enter checks it as if typed; Alt+Down in the field drops its
// list. The combo follows the code the field holds.
namespace compras {

QComboBox *criaListaEntrada(const QString &nome);
void ligaListasEntrada(const QHash<QString, QWidget *> &controles, db::Conexao &conexao, EntradaProdutos &e);
// Enter accepted in an empty cash account: its list drops down with the first account marked, as when the
// list itself is entered with Enter. True when it dropped.
bool FAbreListaContaVazia(QComboBox *lista, const EntradaProdutos &e);
// The row of the code in the list's field; none shown when the code is not one of them.
void aplicaListaEntrada(QComboBox *lista, const EntradaProdutos &e);

} // namespace compras
