#include "dbupdate/Passos.h"

namespace dbupdate {

std::vector<Passo> passosMeuMenu()
{
    return {
        {QStringLiteral("MeuMenu_Favoritos"),
         [](Esquema &e) {
             e.tabela(
                 QStringLiteral("MEUMENU"),
                 QStringLiteral("USUARIO VARCHAR10 NOT NULL, SISTEMAC VARCHAR3 NOT NULL, OPCAOMENU VARCHAR8 "
                                "NOT NULL, CONSTRAINT PK_MEUMENU PRIMARY KEY (USUARIO, SISTEMAC, OPCAOMENU)"),
                 {{"EXTENSO", "VARCHAR60"}});
             // Idle minutes before the lock screen, and the fingerprint templates as the engine
             // writes them (binary).
             e.campos(QStringLiteral("CADUSUA"), {{"TEMPOOCIOSO", "INTEIRO"},
                                                  {"DIGITAL1", "BLOBBINARIO"},
                                                  {"DIGITAL2", "BLOBBINARIO"},
                                                  {"DIGITAL3", "BLOBBINARIO"},
                                                  {"GERENTE", "VARCHAR1", "'N'"}});
             e.campos(QStringLiteral("PARACAD"), {{"MODELOLEITORDIGITAL", "VARCHAR30"}});
         }},
    };
}

} // namespace dbupdate
