// The pump fills not invoiced yet and their marking by an invoice: only the ticked pending fills take
// the invoice, by date, time and nozzle; a fill already invoiced keeps its invoice.
#include "station/AbastecimentosPendentes.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

TEST(AbastecimentosPendentes, MarcaOsFaturadosPelaChave)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *sql :
         {"INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', '10:00:00', "
          "'01', 20, 'N')",
          "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', '10:00:00', "
          "'02', 30, 'N')",
          "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-16', '10:00:00', "
          "'01', 40, 'N')",
          "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO, NUMNF, SERIE) VALUES ('2026-03-15', "
          "'11:00:00', '01', 50, 'F', '00000003', 'U')"})
        cx->executar(QString::fromUtf8(sql));
    EXPECT_EQ(posto::FAbastecimentosPendentes(*cx).size(), 3u);

    const std::vector<posto::AbastecimentoPendente> ticados = {
        {QDate(2026, 3, 15), S("10:00:00"), S("01"), {}},
        {QDate(2026, 3, 15), S("11:00:00"), S("01"), {}}, // invoiced before: left alone
    };
    EXPECT_EQ(posto::PMarcaAbastecimentosFaturados(*cx, ticados, S("00000009"), S("U")), 1);
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT DATA, HORA, CODBICO, EMITIDO, COALESCE(NUMNF, '-'), COALESCE(SERIE, "
                         "'-') FROM MVABAST ORDER BY DATA, HORA, CODBICO")),
              (QStringList{S("15/03/2026|10:00:00|01|F|00000009|U"), S("15/03/2026|10:00:00|02|N|-|-"),
                           S("15/03/2026|11:00:00|01|F|00000003|U"), S("16/03/2026|10:00:00|01|N|-|-")}));
}
