#include "shell/nucleo/Globais.h"

namespace shell {

bool FVarianteInstalacao(const QString &nome)
{
    return globais().VariantesInstalacao.contains(nome, Qt::CaseInsensitive);
}

Globais &globais()
{
    static Globais g;
    return g;
}

} // namespace shell
