#pragma once

#include "shell/inicio/NiveisAcesso.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

// The main menu and the tool bar as data: the window builds its menus from these tables and the
// login's access pass runs over them.
namespace shell {

struct ItemMenu
{
    const char *pai;     // name of the submenu above; empty for a top-level entry
    const char *nome;    // object name; for a leaf its key in ACESSOS (at most 8 characters)
    const char *legenda; // caption, "&" marks the accelerator
    const char *dica;    // a leaf's hint: the names of the forms it opens, separated by ";"
    const char *atalho;  // key sequence text ("Ctrl+P"), empty for none
    bool visivel = true;
    bool habilitado = true;
    int tag = 0;
};

// Every entry in menu order: a submenu comes before the items below it.
const std::vector<ItemMenu> &FArvoreMenu();
// The entry of that name; nullptr when there is none.
const ItemMenu *FItemMenu(const QString &nome);
// A submenu has entries below it; every other entry is a leaf.
bool FEhSubmenu(const QString &nome);

// The form names a hint lists; "livre" (any case) names none.
QStringList FFormsDaDica(const QString &dica);

struct BotaoMenu
{
    const char *nome;
    const char *legenda;
    const char *dica;
    const char *executa;     // the menu item whose handler the button runs
    const char *habilitaCom; // the menu item whose Enabled state the button copies
    bool visivel = true;
};

// ToolBar1, left to right, then BtAgenda of the status-bar panel.
const std::vector<BotaoMenu> &FBotoesMenu();

// The login's access pass. `nivelItem` gives the user's level on a leaf ("" when there is no row);
// `acessoTotal` is set for ADMIN, MESTRE and the full-rights mark.
struct ResultadoAcesso
{
    std::map<QString, bool> habilitado;   // every entry of the tree
    std::vector<LinhaNivelAcesso> niveis; // the hints' forms with the item's level
    bool habilitadoItem(const QString &nome) const;
};
ResultadoAcesso FPassoAcesso(const std::function<QString(const QString &)> &nivelItem, bool acessoTotal);
// The same pass over another tree (in menu order, a submenu before its items).
ResultadoAcesso FPassoAcesso(const std::vector<ItemMenu> &arvore,
                             const std::function<QString(const QString &)> &nivelItem, bool acessoTotal);

// Fills TabNiveisAcesso with the pass's rows (after emptying it).
void PGravaNiveisAcesso(const ResultadoAcesso &resultado);

} // namespace shell
