// Pump fills tied by hand to an invoice already issued: the invoice looked up in the branch by its
// padded number and series, only the ticked pending fills of the branch's nozzles marked, all or
// none, also when two workstations tie the same fill at once (through the server).
#include "billing/parcelas/BaixaAbastecimentos.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace faturamento;

// Nozzles 01 and 02 are branch 01's, 09 branch 02's; invoice 00000123 "D" of branch 01.
void preparaBaixa(db::Conexao &c)
{
    for (const char *sql : {
             "INSERT INTO BOMBAS (CODEMPRESA, CODBICO) VALUES ('01', '01')",
             "INSERT INTO BOMBAS (CODEMPRESA, CODBICO) VALUES ('01', '02')",
             "INSERT INTO BOMBAS (CODEMPRESA, CODBICO) VALUES ('02', '09')",
             "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000123', 'D')",
             "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('02', '00000777', 'U')",
             "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', '08:00:00', "
             "'01', 20, 'N')",
             "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', '09:00:00', "
             "'02', 30, 'N')",
             "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', '08:00:00', "
             "'09', 40, 'N')",
             "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO, NUMNF, SERIE) VALUES "
             "('2026-03-15', "
             "'10:00:00', '01', 50, 'F', '00000005', 'U')",
         })
        c.executar(QString::fromUtf8(sql));
}

TColMvAbastecimento fills(std::initializer_list<std::pair<const char *, const char *>> horaBico)
{
    TColMvAbastecimento col;
    for (const auto &[hora, bico] : horaBico)
        col.adiciona(TMvAbastecimento(QDate(2026, 3, 15), S(hora), S(bico)));
    return col;
}

QStringList mvabast(db::Conexao &c)
{
    return teste::linhasTexto(c,
                              S("SELECT HORA, CODBICO, EMITIDO, COALESCE(NUMNF, '-'), COALESCE(SERIE, '-') "
                                "FROM MVABAST ORDER BY HORA, CODBICO"));
}

} // namespace

TEST(BaixaAbastecimentos, NotaDaFilialPeloNumeroESerie)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    preparaBaixa(*c);
    struct Caso
    {
        const char *empresa, *digitado;
        bool serieD;
        const char *texto, *numNf, *serie;
    } casos[] = {
        {"01", "123", true, "", "00000123", "D"},
        {"01", " 123 ", true, "", "00000123", "D"},
        {"01", "123", false, "Nota fiscal não encontrada.", "00000123", "U"},
        {"02", "123", true, "Nota fiscal não encontrada.", "00000123", "D"}, // another branch's
        {"02", "777", false, "", "00000777", "U"},
        {"01", "   ", false, "Campo nota fiscal em branco.", "", ""},
        {"01", "", true, "Campo nota fiscal em branco.", "", ""},
    };
    for (const Caso &k : casos) {
        const NotaDaBaixa n = FValidaNotaBaixa(*c, S(k.empresa), S(k.digitado), k.serieD);
        EXPECT_EQ(n.texto, S(k.texto)) << k.empresa << k.digitado;
        EXPECT_EQ(n.numNf, S(k.numNf)) << k.digitado;
        EXPECT_EQ(n.serie, S(k.serie)) << k.digitado;
        if (n.recusada()) {
            EXPECT_EQ(n.campo, S("NumNF"));
            EXPECT_TRUE(n.limpaCampo);
            EXPECT_EQ(n.tipo, shell::TipoMensagem::Informacao);
        }
    }
}

TEST(BaixaAbastecimentos, MarcaSoOsTicadosPendentesDaFilial)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    preparaBaixa(*c);
    PBaixaAbastecimentos(*c, S("01"), S("00000123"), S("D"), fills({{"08:00:00", "01"}, {"09:00:00", "02"}}));
    EXPECT_EQ(mvabast(*c), (QStringList{S("08:00:00|01|F|00000123|D"), S("08:00:00|09|N|-|-"),
                                        S("09:00:00|02|F|00000123|D"), S("10:00:00|01|F|00000005|U")}));
    // Nothing ticked: nothing to do.
    EXPECT_NO_THROW(PBaixaAbastecimentos(*c, S("01"), S("00000124"), S("U"), fills({})));
}

TEST(BaixaAbastecimentos, UmJaFaturadoOuDeOutraFilialNaoMarcaNenhum)
{
    const std::pair<const char *, const char *> estranho[] = {
        {"10:00:00", "01"}, // invoiced before
        {"08:00:00", "09"}, // branch 02's nozzle
    };
    for (const auto &[hora, bico] : estranho) {
        teste::BancoTeste banco;
        auto c = banco.conectar();
        preparaBaixa(*c);
        const QStringList antes = mvabast(*c);
        try {
            PBaixaAbastecimentos(*c, S("01"), S("00000123"), S("D"),
                                 fills({{"08:00:00", "01"}, {hora, bico}}));
            ADD_FAILURE() << "aceitou " << hora << " " << bico;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(
                e.texto().startsWith(S("Erro ao atualizar a tabela MVAbast.\rMotivo: O abastecimento de "
                                       "15/03/2026 ")))
                << e.what();
        }
        EXPECT_EQ(mvabast(*c), antes) << hora << " " << bico;
    }
}

// One workstation of the race below: the shared fill and its own, under its own invoice.
TEST(BaixaAbastecimentosConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("UmaNotaPorAbastecimentoTudoOuNada");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    const QString nota = QStringLiteral("%1").arg(filho + 1, 8, 10, QLatin1Char('0'));
    TColMvAbastecimento col;
    col.adiciona(TMvAbastecimento(QDate(2026, 3, 15), QStringLiteral("11:0%1:00").arg(filho), S("02")));
    col.adiciona(TMvAbastecimento(QDate(2026, 3, 15), S("08:00:00"), S("01")));
    try {
        PBaixaAbastecimentos(*c, S("01"), nota, S("U"), col);
    } catch (const shell::ErroNegocio &) {
        // the shared fill was another workstation's first: none of this one's marked
    }
}

TEST(BaixaAbastecimentosConcorrentes, UmaNotaPorAbastecimentoTudoOuNada)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaBaixa(*cx);
    for (int i = 0; i < 4; ++i)
        cx->executar(
            S("INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES ('2026-03-15', :H, "
              "'02', 10, 'N')"),
            {{S("H"), QStringLiteral("11:0%1:00").arg(i)}});
    teste::rodaFilhos(QStringLiteral("BaixaAbastecimentosConcorrentes.ProcessoFilho"),
                      banco.parametros().banco, 4, 1);
    const QStringList comum = teste::linhasTexto(
        *cx, S("SELECT EMITIDO, NUMNF FROM MVABAST WHERE CODBICO = '01' AND HORA = '08:00:00'"));
    ASSERT_EQ(comum.size(), 1);
    ASSERT_TRUE(comum[0].startsWith(S("F|0000000"))) << comum[0].toStdString();
    const QString vencedora = comum[0].mid(2);
    // Only the workstation that took the shared fill marked its own; the others marked nothing.
    const QStringList proprios = teste::linhasTexto(
        *cx,
        S("SELECT EMITIDO, COALESCE(NUMNF, '-') FROM MVABAST WHERE CODBICO = '02' AND HORA STARTING '11:' "
          "ORDER BY HORA"));
    ASSERT_EQ(proprios.size(), 4);
    EXPECT_EQ(proprios.filter(S("F|")), QStringList{S("F|") + vencedora});
    EXPECT_EQ(proprios.filter(S("N|-")).size(), 3);
}
