#include "products/CsosnDao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

namespace {

TEST(CsosnDao, CodigosComoPassados)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    produtos::TCSOSNDao dao(*cx);
    const struct
    {
        const char *codigo;
        bool existe;
    } casos[] = {
        {"0101", true},
        {"0102", true},
        {"0103", true},
        {"0201", true},
        {"0202", true},
        {"0203", true},
        {"0300", true},
        {"0400", true},
        {"0500", true},
        {"0900", true},
        // not padded, blank, quoted or longer: compared as passed
        {"101", false},
        {"", false},
        {" 0101", false},
        {"0101 ", false},
        {"01'1", false},
        {"00101", false},
        {"0100", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(dao.FExisteCsosn(QString::fromLatin1(c.codigo)), c.existe) << c.codigo;
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM CSOSN")).primeira().inteiro(u"N"), 10);
}

} // namespace
