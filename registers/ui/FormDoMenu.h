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

} // namespace cadastros
