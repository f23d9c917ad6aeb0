// The pump fills not invoiced yet and their marking by an invoice: only the ticked pending fills take
// the invoice, by date, time and nozzle; a fill already invoiced keeps its invoice, also when several
// workstations invoice the same fill at once (through the server).
#include "station/AbastecimentosPendentes.h"

#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QThread>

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

    // Invoice 00000009 cancelled: its fill is pending again, the other invoice's keeps its mark.
    EXPECT_EQ(posto::PDesmarcaAbastecimentosFaturados(*cx, S("00000009"), S("U")), 1);
    EXPECT_EQ(posto::PDesmarcaAbastecimentosFaturados(*cx, S("00000009"), S("D")), 0);
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT HORA, CODBICO, EMITIDO, COALESCE(NUMNF, '-') FROM MVABAST WHERE "
                                  "DATA = '2026-03-15' ORDER BY HORA, CODBICO")),
        (QStringList{S("10:00:00|01|N|-"), S("10:00:00|02|N|-"), S("11:00:00|01|F|00000003")}));
}

// One workstation of the race below: its own fill and the shared one, under invoice number n.
TEST(AbastecimentosConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("UmaNotaPorAbastecimento");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    const QString nota = QStringLiteral("%1").arg(filho + 1, 8, 10, QLatin1Char('0'));
    const std::vector<posto::AbastecimentoPendente> fills = {
        {QDate(2026, 3, 15), S("08:00:00"), S("01"), {}},
        {QDate(2026, 3, 15), QStringLiteral("09:0%1:00").arg(filho), S("02"), {}},
    };
    int marcados = 0;
    try {
        shell::PExecutaUnidade(*c, [&] {
            marcados = posto::PMarcaAbastecimentosFaturados(*c, fills, nota, S("U"));
            QThread::msleep(100); // the marks held a while, so the others meet them
        });
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
    // What each workstation marked, for the parent to count, kept in its own fill's litres.
    c->executar(S("UPDATE MVABAST SET LITRAGEM = :M WHERE CODBICO = '02' AND HORA = :H"),
                {{S("M"), std::int64_t(marcados)}, {S("H"), fills[1].hora}});
}

TEST(AbastecimentosConcorrentes, UmaNotaPorAbastecimento)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(
        S("INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', '08:00:00', "
          "'01', 20, 'N')"));
    for (int i = 0; i < 4; ++i)
        cx->executar(
            S("INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', :H, '02', "
              "10, 'N')"),
            {{S("H"), QStringLiteral("09:0%1:00").arg(i)}});
    teste::rodaFilhos(QStringLiteral("AbastecimentosConcorrentes.ProcessoFilho"), banco.parametros().banco, 4,
                      1);
    // Only one workstation marked the shared fill (2 fills, the others 1 each).
    EXPECT_EQ(
        teste::linhasTexto(*cx, S("SELECT CAST(SUM(LITRAGEM) AS INTEGER) FROM MVABAST WHERE CODBICO = '02'")),
        QStringList{S("5")});
    // The shared fill took one invoice only; each own fill its workstation's.
    const QStringList comum =
        teste::linhasTexto(*cx, S("SELECT EMITIDO, NUMNF FROM MVABAST WHERE CODBICO = '01'"));
    ASSERT_EQ(comum.size(), 1);
    EXPECT_TRUE(comum[0].startsWith(S("F|0000000"))) << comum[0].toStdString();
    EXPECT_EQ(teste::linhasTexto(
                  *cx, S("SELECT HORA, EMITIDO, NUMNF FROM MVABAST WHERE CODBICO = '02' ORDER BY HORA")),
              (QStringList{S("09:00:00|F|00000001"), S("09:01:00|F|00000002"), S("09:02:00|F|00000003"),
                           S("09:03:00|F|00000004")}));
}
