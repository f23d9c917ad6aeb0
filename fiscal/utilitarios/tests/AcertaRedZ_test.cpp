#include "fiscal/utilitarios/AcertaRedZ.h"

#include <gtest/gtest.h>

using namespace fiscal;

namespace {

#define S QStringLiteral

const QDate kHoje(2027, 1, 2);
constexpr int kAnoBase = 50;

TEST(AcertaRedZ, CelulasNormalizadasOuRecusadasComOTextoDoSistema)
{
    struct Caso
    {
        ColunaAcerto coluna;
        const char *texto, *cupomInicial;
        const char *resultado; // the normalised cell, or the refusal's text
        bool aceita;
    } casos[] = {
        {ColunaAcerto::Pdv, "3", "", "0003", true},
        {ColunaAcerto::Pdv, " 12 ", "", "0012", true},
        {ColunaAcerto::Pdv, "", "", "O Nº do PDV não pode ficar em braco!", false},
        {ColunaAcerto::Pdv, "00003", "", "O Nº do PDV não pode ter mais que quatro dígitos!", false},
        {ColunaAcerto::Pdv, "1A", "", "Nº do Pdv inválido!", false},
        {ColunaAcerto::Pdv, "-3", "", "Nº do Pdv inválido!", false},
        {ColunaAcerto::CupomInicial, "15", "", "000015", true},
        {ColunaAcerto::CupomInicial, "", "", "O Nº do Cupom Inicial não pode ficar em braco!", false},
        {ColunaAcerto::CupomInicial, "0000015", "",
         "O Nº do Cupom Inicial não pode ter mais que seis dígitos!", false},
        {ColunaAcerto::CupomInicial, "1 5", "", "Nº do Cupom inválido!", false},
        {ColunaAcerto::CupomFinal, "20", "000015", "000020", true},
        {ColunaAcerto::CupomFinal, "15", "15", "000015", true},
        {ColunaAcerto::CupomFinal, "20", "", "O Nº do Cupom Inicial não pode ficar em braco!", false},
        {ColunaAcerto::CupomFinal, "", "000015", "O Nº do Cupom final não pode ficar em braco!", false},
        {ColunaAcerto::CupomFinal, "1234567", "000015",
         "O Nº do Cupom final não pode ter mais que seis dígitos!", false},
        {ColunaAcerto::CupomFinal, "10", "000020",
         "O Nº do Cupom final não pode ser menor que o Cupom Inicial!", false},
        {ColunaAcerto::CupomFinal, "9", "10", "O Nº do Cupom final não pode ser menor que o Cupom Inicial!",
         false},
        {ColunaAcerto::Data, "030405", "", "03/04/2005", true},
        {ColunaAcerto::Data, "03042005", "", "03/04/2005", true},
        {ColunaAcerto::Data, "03/04/05", "", "03/04/2005", true},
        {ColunaAcerto::Data, "03/04", "", "03/04/2027", true}, // the current year
        {ColunaAcerto::Data, "030460", "", "03/04/1960", true},
        {ColunaAcerto::Data, "", "", "A data do movimento não pode ficar em branco!", false},
        {ColunaAcerto::Data, "310205", "", "Data inválida!", false},
        {ColunaAcerto::Data, "XX0405", "", "Data inválida!", false},
        {ColunaAcerto::Data, "99/99/99", "", "Data inválida!", false},
    };
    for (const Caso &c : casos) {
        const CelulaAcerto r = FFormataCelulaAcerto(c.coluna, QString::fromUtf8(c.texto),
                                                    QString::fromUtf8(c.cupomInicial), kHoje, kAnoBase);
        const QString esperado = QString::fromUtf8(c.resultado);
        if (c.aceita) {
            EXPECT_TRUE(r.recusa.aceita()) << c.texto << ": " << r.recusa.texto.toStdString();
            EXPECT_EQ(r.texto, esperado) << c.texto;
        } else {
            EXPECT_EQ(r.recusa.texto, esperado) << c.texto;
            EXPECT_EQ(r.recusa.tipo, shell::TipoMensagem::Informacao) << c.texto;
            EXPECT_TRUE(r.recusa.limpaCampo) << "the cell is emptied: " << c.texto;
        }
    }
}

TEST(AcertaRedZ, NivelDoisOuTres)
{
    for (const char *nivel : {"0", "1", ""})
        EXPECT_TRUE(FConfereNivelAcerto(QLatin1String(nivel)).recusada()) << nivel;
    for (const char *nivel : {"2", "3"})
        EXPECT_TRUE(FConfereNivelAcerto(QLatin1String(nivel)).aceita()) << nivel;
}

} // namespace
