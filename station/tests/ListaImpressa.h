#pragma once

// A listing request printed to the preview, as the station's listing tests compare it with their
// files in tests/dados.
#include "printing/ListaCadastroTexto.h"
#include "printing/PrintFast.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

#include <gtest/gtest.h>

namespace testeposto {

struct OpcoesListaImpressa
{
    int linhasPorPagina = 0; // 0: the engine's own
    // Run on the job once the listing's heading is set up (a second title line and the like).
    std::function<void(impressao::TPrintFast &)> ajusta;
    bool quebraNoFim = true; // a page break after the last line, as the forms print
};

// The pages' text, one line each, ending with a new line; the clock stopped at `momento`.
inline QByteArray FListaImpressa(const shell::PedidoLista &p, const QDateTime &momento,
                                 const OpcoesListaImpressa &o = {})
{
    impressao::TPrintFast pf;
    pf.Preview = true;
    if (o.linhasPorPagina > 0)
        pf.QtLines = o.linhasPorPagina;
    pf.relogio = [momento] { return momento; };
    impressao::PPreparaListaCadastro(pf, p);
    if (o.ajusta)
        o.ajusta(pf);
    EXPECT_TRUE(pf.FIniciaImpressao());
    impressao::PEscreveListaCadastro(pf, p);
    if (o.quebraNoFim)
        pf.PNovaPagina();
    pf.PFinaliza();
    return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
}

} // namespace testeposto
