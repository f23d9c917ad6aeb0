#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <vector>

namespace seguranca {

// One favourite of MEUMENU: the menu item's name and the caption shown for it.
struct TFavorito
{
    QString OpcaoMenu;
    QString Extenso;
};

// One option of the configuration list: the item's name and caption, ticked or not.
struct TMarcaOpcao
{
    QString Nome;
    QString Legenda; // caption as in the menu, "&" included
    bool Marcada = false;
};

// The user's favourites of a system ordered by Extenso; only `opcao`'s row when given.
std::vector<TFavorito> FAbreMeuMenu(db::Conexao &conexao, const QString &usuario, const QString &sistema,
                                    const QString &opcao = {});

// Adds a row for each ticked option without one and deletes the row of each unticked option, in
// the connection's current transaction. True when a row was written or deleted.
bool FGravaMarcasMeuMenu(db::Conexao &conexao, const QString &usuario, const QString &sistema,
                         const std::vector<TMarcaOpcao> &marcas);

// A caption without its "&" accelerator marks ("&&" stays a literal "&").
QString FLegendaSemAtalho(const QString &legenda);

} // namespace seguranca
