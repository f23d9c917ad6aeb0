#pragma once

#include "shell/ui/MenuPrin.h"

#include <QPointer>

#include <type_traits>

namespace cadastros {

// The menu keeps the open instance. A form that works on a connection of its own is given the
// main one.
template <typename Form> shell::TMenuPrin::FormDoMenu formDoMenu()
{
    return {[](shell::TMenuPrin &menu) -> QWidget * {
        if constexpr (std::is_constructible_v<Form, db::Conexao &>)
            return new Form(menu.dados().CnCorvane());
        else
            return new Form;
    }};
}

// The same, for a form that still keeps a global of its own following the menu's instance (the
// others are found with shell::janelaAberta).
template <typename Form> shell::TMenuPrin::FormDoMenu formDoMenu(QPointer<Form> &global)
{
    return {[&global, cria = formDoMenu<Form>().cria](shell::TMenuPrin &menu) -> QWidget * {
        global = static_cast<Form *>(cria(menu));
        return global;
    }};
}

} // namespace cadastros
