#pragma once

#include "shell/nucleo/Recusa.h"

#include <QString>

// How the station's screens show a check's refusal; a result that carries more derives from
// shell::Recusa and is refused in place.
namespace posto {

// In the "Informação" box.
inline void recusaInformacao(shell::Recusa &r, const QString &texto, const QString &campo = {})
{
    r.texto = texto;
    r.campo = campo;
    r.tipo = shell::TipoMensagem::Informacao;
    r.titulo = QStringLiteral("Informação");
}

// In the "Atenção" warning box.
inline void recusaAtencao(shell::Recusa &r, const QString &texto, const QString &campo = {})
{
    r.texto = texto;
    r.campo = campo;
    r.tipo = shell::TipoMensagem::Aviso;
    r.titulo = QStringLiteral("Atenção");
}

} // namespace posto
