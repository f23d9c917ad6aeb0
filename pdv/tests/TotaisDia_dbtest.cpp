#include "pdv/relatorios/TotaisDia.h"

#include "pdv/tests/support/DiaTotais.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class TotaisDiaTest : public teste::DiaTotais
{
};

TEST_F(TotaisDiaTest, ListaOsPedidosFechadosDoDia)
{
    ContextoTotaisDia c = contexto();
    const QStringList t = imprime(c);
    for (const QString &l : t)
        qDebug().noquote() << l;
    EXPECT_EQ(c.totais.pedidos, 3);
}

} // namespace
