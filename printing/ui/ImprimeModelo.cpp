#include "printing/ui/ImprimeModelo.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace impressao {

ResultadoRelatorio PImprimeModelo(const ModeloRelatorio &modelo, const DadosRelatorio &dados, int copias,
                                  bool visualizar)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setCopyCount(std::max(1, copias));
    impressora.setDocName(modelo.nome);
    ResultadoRelatorio r;
    if (!visualizar)
        return PDesenhaRelatorio(impressora, modelo, dados);
    QPrintPreviewDialog previa(&impressora);
    previa.setWindowTitle(modelo.nome);
    // A page fits readable only on the whole screen, as the text previews open.
    previa.setWindowState(Qt::WindowMaximized);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&](QPrinter *p) { r = PDesenhaRelatorio(*p, modelo, dados); });
    previa.exec();
    return r;
}

} // namespace impressao
