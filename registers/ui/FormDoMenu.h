#pragma once

#include "shell/ui/MenuPrin.h"

#include <QPointer>

#include <type_traits>

namespace cadastros {

// The menu keeps the open instance; the form's own global follows it. A form that works on a
// connection of its own is given the main one.
template <typename Form> shell::TMenuPrin::FormDoMenu formDoMenu(QPointer<Form> &global)
{
    return {[&global](shell::TMenuPrin &menu) -> QWidget * {
        if constexpr (std::is_constructible_v<Form, db::Conexao &>)
            global = new Form(menu.dados().CnCorvane());
        else
            global = new Form;
        return global;
    }};
}

} // namespace cadastros
