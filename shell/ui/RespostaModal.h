#pragma once

#include <QDialog>

#include <memory>
#include <type_traits>

namespace shell {

// Shows a dialog modally and answers what `resposta` reads of it once it has closed. A dialog that
// frees itself on closing would be gone when exec() returns, so it is kept alive until then and
// freed here.
template <typename Dialogo, typename Resposta>
auto respostaModal(Dialogo *d, Resposta resposta) -> std::decay_t<decltype(resposta(*d))>
{
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    const std::unique_ptr<Dialogo> dono(d);
    d->exec();
    return resposta(*d);
}

} // namespace shell
