#include "dbupdate/Passos.h"

namespace dbupdate {

// Printer settings and label layouts.
std::vector<Passo> passosImpressao()
{
    return {
        {QStringLiteral("Impressao_ConfigPorFilial"),
         [](Esquema &e) {
             // "S": the printer settings of a report are kept per branch.
             e.campo(QStringLiteral("PARACAD"), QStringLiteral("CONFIGIMPRESSORAPORFILIAL"),
                     QStringLiteral("VARCHAR1"));
         }},
    };
}

} // namespace dbupdate
