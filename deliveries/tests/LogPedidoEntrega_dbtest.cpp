// A delivery log row as written: numbered by its generator, date and time in the stored formats; and
// taken out again by the undo of what it logged.
#include "deliveries/LogPedidoEntrega.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

TEST(LogPedidoEntrega, GravaUmaLinhaNumerada)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const entregas::LinhaLogEntrega l{S("01"),
                                      S("00000040"),
                                      S("55"),
                                      S("00000001"),
                                      S("02"),
                                      S("Em Trânsito"),
                                      S("Nota fiscal emitida"),
                                      QDateTime(QDate(2026, 3, 5), QTime(8, 7)),
                                      S("JOSE")};
    entregas::PGravaLogPedidoEntrega(*cx, l);
    entregas::PGravaLogPedidoEntrega(*cx, l);
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODSTATUS, DESCSTATUS, "
                         "HISTORICO, DATA, HORA, USUARIO FROM LOGPEDIDOENTREGA ORDER BY CODLOG")),
              QStringList(
                  2, S("01|00000040|55|00000001|02|Em Trânsito|Nota fiscal emitida|05.03.2026|08:07|JOSE")));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(DISTINCT CODLOG) FROM LOGPEDIDOENTREGA")),
              QStringList{S("2")});

    // An undone invoicing takes out its own row, the latest; another status or order takes nothing.
    const QString primeiro = teste::linhasTexto(*cx, S("SELECT MIN(CODLOG) FROM LOGPEDIDOENTREGA")).first();
    EXPECT_FALSE(entregas::PExcluiUltimoLogPedidoEntrega(*cx, S("01"), S("55"), S("00000040"), S("03"),
                                                         S("Nota fiscal emitida")));
    EXPECT_FALSE(entregas::PExcluiUltimoLogPedidoEntrega(*cx, S("01"), S("55"), S("00000041"), S("02"),
                                                         S("Nota fiscal emitida")));
    EXPECT_TRUE(entregas::PExcluiUltimoLogPedidoEntrega(*cx, S("01"), S("55"), S("00000040"), S("02"),
                                                        S("Nota fiscal emitida")));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODLOG FROM LOGPEDIDOENTREGA")), QStringList{primeiro});
}
