#pragma once

#include "shell/nucleo/Mensagens.h"

#include <QString>

#include <functional>

namespace impressao {
struct EstadoImpressao;
}

// The screen's side of the credit-sale documents (promissory notes, the booklet): the print
// destination prompt, the print state it answers into and the message boxes. The logic shows
// nothing itself.
namespace pdv {

struct PortaDocumentoCredito
{
    // The destination prompt for a report key, with its caption:
    // "V" preview, "I" printer, "C" cancelled.
    std::function<QString(const QString &relatorio, const QString &titulo)> destino;
    impressao::EstadoImpressao *estado = nullptr;
    std::function<void(shell::TipoMensagem tipo, const QString &titulo, const QString &texto)> mensagem;
};

} // namespace pdv
