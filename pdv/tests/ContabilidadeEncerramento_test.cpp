#include "pdv/encerramento/ContabilidadeEncerramento.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Placeholders end at a blank, ".", "!", "?", "," or ";", which stay in the text; one at the end
// runs to it; the i-th formula fills the i-th placeholder everywhere, and those without a formula
// stay as typed.
TEST(HistoricoContabil, MarcadoresPreenchidosPelasFormulas)
{
    struct Caso
    {
        const char *texto;
        QStringList formulas;
        QStringList marcadores;
        const char *resultado;
    };
    const std::vector<Caso> casos = {
        {"VENDA PDV *PEDIDO, CLIENTE *CLIENTE.",
         {S("A"), S("B")},
         {S("*PEDIDO"), S("*CLIENTE")},
         "VENDA PDV [A], CLIENTE [B]."},
        {"VENDA PDV *PEDIDO, CLIENTE *CLIENTE.",
         {S("A")},
         {S("*PEDIDO"), S("*CLIENTE")},
         "VENDA PDV [A], CLIENTE *CLIENTE."},
        {"*A!*B?*C;*D *E",
         {S("1"), S("2"), S("3"), S("4"), S("5")},
         {S("*A"), S("*B"), S("*C"), S("*D"), S("*E")},
         "[1]![2]?[3];[4] [5]"},
        {"PEDIDO *P E DE NOVO *P.", {S("X")}, {S("*P"), S("*P")}, "PEDIDO [X] E DE NOVO [X]."},
        {"SEM MARCADOR", {S("X")}, {}, "SEM MARCADOR"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(FMarcadoresHistorico(texto), c.marcadores);
        EXPECT_EQ(FPreencheHistorico(texto, c.formulas, [](const QString &f) { return u'[' + f + u']'; }),
                  QString::fromUtf8(c.resultado));
    }
}

// Pre-dated cheques: entry date after the movement date, a replaced one left out, the count ending
// at the first empty entry.
TEST(HistoricoContabil, ChequesPreDatados)
{
    const auto cheque = [](const char *numero, const char *emissao, const char *entrada) {
        ChequeEncerramento c;
        c.NumCheque = QString::fromLatin1(numero);
        c.Dt_Emissao = QString::fromLatin1(emissao);
        c.Dt_Entrada = QString::fromLatin1(entrada);
        return c;
    };
    const std::vector<ChequeEncerramento> cheques = {cheque("1", "10/03/2026", "10/03/2026"),
                                                     cheque("2", "10/03/2026", "10/04/2026"),
                                                     cheque("3", "99/99/9999", "10/05/2026"),
                                                     cheque("4", "10/03/2026", "11/03/2026"),
                                                     cheque("", "", ""),
                                                     cheque("5", "10/03/2026", "10/06/2026")};
    EXPECT_EQ(FChequesPreDatados(cheques, QDate(2026, 3, 10)), 2);
}

} // namespace
