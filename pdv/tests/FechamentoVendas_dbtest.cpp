#include "pdv/relatorios/FechamentoVendas.h"

#include "pdv/tests/support/DiaFechamentoVendas.h"
#define CORVANE_DADOS_IMPRESSAO CORVANE_DADOS_PDV
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class FechamentoVendasTest : public teste::DiaFechamentoVendas
{
protected:
    // The pages as the preview receives them.
    QStringList pagina(FiltroFechaVd f = {})
    {
        EXPECT_TRUE(FConferePeriodoFechaVd(f, QDate(2026, 3, 10), 50).aceita());
        const FaixaFechaVd faixa = FFaixaFechaVd(f, FFilialUnica(*cx));
        const db::Resultado pedidos = FMontaSqlPedidoC(*cx, faixa);
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.QtLines = 200;
        pf.relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(18, 0)); };
        PPreparaFechaVd(pf, sessao, faixa);
        EXPECT_TRUE(pf.FIniciaImpressao());
        PImprimeFechaVd(*cx, pf, faixa, pedidos);
        QStringList t = pf.textoPreview();
        pf.PFinaliza();
        while (!t.isEmpty() && t.last().trimmed().isEmpty())
            t.removeLast();
        return t;
    }

    // The line that starts with `inicio`, and the `n` after it.
    static QStringList apos(const QStringList &t, const QString &inicio, int n = 0)
    {
        for (int i = 0; i < t.size(); ++i)
            if (t[i].startsWith(inicio))
                return t.mid(i, n + 1);
        return {};
    }

    static QString linha(std::initializer_list<std::pair<int, QString>> celulas)
    {
        QString l;
        for (const auto &[coluna, texto] : celulas)
            l = l.leftJustified(coluna, u' ') + texto;
        return l;
    }
};

TEST_F(FechamentoVendasTest, PaginaDoDia)
{
    comparaComDados(S("FechamentoVendas.txt"), pagina().join(u'\n').toUtf8() + '\n');
}

// 90,00 paid with 100,00 in cash: the text shows the cash and the change, the order's payments are 90,00
// and so is what it adds to the cash total.
TEST_F(FechamentoVendasTest, DinheiroComTroco)
{
    const QStringList t = pagina();
    const QStringList p = apos(t, S("10/03/2026  55         00000001"), 1);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1], linha({{23, S("        90,00")},
                           {40, S("         0,00")},
                           {55, S("         0,00")},
                           {68, S("        90,00")}}));
    EXPECT_EQ(apos(t, S("FORMAS PGTO.")).value(0),
              linha({{0, S("FORMAS PGTO.")}, {20, S("100,00 Dinheiro  10,00 Troco  ")}}));
    EXPECT_EQ(apos(t, S("Total Formas PGTO"), 1).value(1),
              linha({{20, S("Dinheiro")}, {52, S("        90,00")}}));
}

TEST_F(FechamentoVendasTest, TresSeriaisDuasPorLinha)
{
    const QStringList s = apos(pagina(), S("000020 - CELULAR"), 2);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[1], linha({{12, S("SÉRIE(S)")}, {36, S("SN001")}, {60, S("SN002")}}));
    EXPECT_EQ(s[2], linha({{36, S("SN003")}}));
}

// The serials are read in the order's branch: order 00000006 of branch 02 shows its own.
TEST_F(FechamentoVendasTest, SeriaisDaFilialDoPedido)
{
    const QStringList s = apos(pagina(), S("10/03/2026  51         00000006"), 5);
    EXPECT_TRUE(s.join(u'\n').contains(linha({{12, S("SÉRIE(S)")}, {36, S("SN900")}})))
        << s.join(u'\n').toStdString();
}

TEST_F(FechamentoVendasTest, TotaisComprasETrocas)
{
    const QStringList t = pagina();
    EXPECT_EQ(apos(t, S("     Total de Compras")).value(0),
              linha({{5, S("Total de Compras")}, {21, S("         -25,00")}, {66, S("         -25,00")}}));
    // 90 + 150 + 300 + 10 listed; payments 90 + 150 + 305 + 0.
    EXPECT_EQ(apos(t, S("     Total ")).value(0),
              linha({{5, S("Total")}, {23, S("       550,00")}, {68, S("       545,00")}}));
    EXPECT_EQ(apos(t, S("     Total Geral")).value(0),
              linha({{5, S("Total Geral")}, {23, S("       525,00")}, {68, S("       520,00")}}));
    EXPECT_EQ(apos(t, S("     Total de Trocas")).value(0),
              linha({{5, S("Total de Trocas")}, {23, S("        20,00")}}));
}

// Section A follows the typed user; the orders not closed, the groups and the services do not.
TEST_F(FechamentoVendasTest, UsuarioSoNosPedidosFechados)
{
    FiltroFechaVd f;
    f.usuario = S("MARIA");
    const QString t = pagina(f).join(u'\n');
    EXPECT_FALSE(t.contains(S("10/03/2026  55         00000001")));
    EXPECT_TRUE(t.contains(S("10/03/2026  55         00000002")));
    EXPECT_TRUE(t.contains(S("10/03/2026  55         00000005")));
    EXPECT_TRUE(t.contains(linha({{20, S("001")}, {25, S("PAPELARIA")}, {52, S("       405,00")}})))
        << t.toStdString();
    // A quote in the user makes no difference to the statement.
    f.usuario = S("A'OR'1'='1");
    EXPECT_TRUE(FMontaSqlPedidoC(*cx, FFaixaFechaVd(f, std::nullopt)).vazio());
}

TEST_F(FechamentoVendasTest, FaixaDeFiliais)
{
    struct Caso
    {
        const char *empresa1, *empresa2;
        int pedidos;
    } casos[] = {{"", "", 6}, {"01", "01", 5}, {"02", "", 1}, {"", "01", 5}};
    for (const Caso &c : casos) {
        FiltroFechaVd f;
        f.empresa1 = S(c.empresa1);
        f.empresa2 = S(c.empresa2);
        f.dataIni = S("10/03/2026");
        f.dataFim = S("10/03/2026");
        EXPECT_EQ(FMontaSqlPedidoC(*cx, FFaixaFechaVd(f, std::nullopt)).quantidade(), c.pedidos)
            << c.empresa1 << "-" << c.empresa2;
    }
}

// A single-branch installation: its label, and every section on that branch.
TEST_F(FechamentoVendasTest, FilialUnica)
{
    EXPECT_FALSE(FFilialUnica(*cx));
    exec("DELETE FROM FILIAIS WHERE CODEMPRESA = '02'");
    const auto unica = FFilialUnica(*cx);
    ASSERT_TRUE(unica);
    EXPECT_EQ(unica->rotulo(), S("Empresa 01 - CENTRO"));
    FiltroFechaVd f;
    f.empresa1 = S("02");
    f.empresa2 = S("02");
    const FaixaFechaVd faixa = FFaixaFechaVd(f, unica);
    EXPECT_EQ(faixa.empresaIni, S("01"));
    EXPECT_EQ(faixa.empresaFim, S("01"));
    const QString t = pagina().join(u'\n');
    EXPECT_FALSE(t.contains(S("00000006")));
    exec("INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, CODGRADE, QUANTIDADE, "
         "VALORUNIT) VALUES ('02', '2026-03-10', 'C', 'NF2', '000010', '0000', 1, 100)");
    EXPECT_TRUE(pagina().join(u'\n').contains(S("         -25,00"))) << "the purchases of branch 02 stay out";
}

TEST_F(FechamentoVendasTest, ConferenciaDasFiliais)
{
    struct Caso
    {
        const char *empresa1, *empresa2;
        int lado;
        const char *texto, *campo, *corrigido;
    } casos[] = {
        {"1", "", 1, "", "", "01"},
        {"7", "", 1, "Empresa não Cadastrada !", "CodEmpresa1", ""},
        {"", "7", 2, "Empresa não Cadastrada!", "CodEmpresa2", ""},
        {"02", "01", 1, "A 2ª empresa ou filial não pode ser inferior a 1ª!", "CodEmpresa1", ""},
        {"02", "1", 2, "A 2ª empresa ou filial não pode ser inferior a 1ª!", "CodEmpresa2", ""},
        {"01", "2", 2, "", "", "02"},
    };
    for (const Caso &c : casos) {
        FiltroFechaVd f;
        f.empresa1 = S(c.empresa1);
        f.empresa2 = S(c.empresa2);
        const shell::Recusa r = FConfereEmpresaFechaVd(*cx, f, c.lado);
        SCOPED_TRACE(std::string(c.empresa1) + "-" + c.empresa2);
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.campo, S(c.campo));
        EXPECT_EQ(c.lado == 1 ? f.empresa1 : f.empresa2, S(c.corrigido));
        EXPECT_EQ(r.limpaCampo, r.recusada());
    }
    FiltroFechaVd f;
    f.empresa1 = S("9");
    EXPECT_EQ(FConfereEmpresaFechaVd(*cx, f, 1).tipo, shell::TipoMensagem::Informacao);
}

// Both dates must pass before the report runs; blanks become the widest period.
TEST_F(FechamentoVendasTest, ConferenciaDoPeriodo)
{
    struct Caso
    {
        const char *ini, *fim;
        bool aceita;
        const char *campo, *iniFinal, *fimFinal;
    } casos[] = {
        {"  /  /    ", "  /  /    ", true, "", "01/01/1950", "01/01/2999"},
        {"01/03/2026", "10/03/2026", true, "", "01/03/2026", "10/03/2026"},
        {"01/03/2026", "31/02/2026", false, "DataFim", "01/03/2026", ""},
        {"32/01/2026", "10/03/2026", false, "Dataini", "", "10/03/2026"},
        {"10/03/2026", "01/03/2026", false, "Dataini", "", "01/03/2026"},
    };
    for (const Caso &c : casos) {
        FiltroFechaVd f;
        f.dataIni = S(c.ini);
        f.dataFim = S(c.fim);
        const shell::Recusa r = FConferePeriodoFechaVd(f, QDate(2026, 3, 10), 50);
        SCOPED_TRACE(std::string(c.ini) + " " + c.fim);
        EXPECT_EQ(r.aceita(), c.aceita) << r.texto.toStdString();
        EXPECT_EQ(r.campo, S(c.campo));
        if (r.limpaCampo)
            (r.campo == u"Dataini" ? f.dataIni : f.dataFim).clear();
        EXPECT_EQ(f.dataIni, S(c.iniFinal));
        EXPECT_EQ(f.dataFim, S(c.fimFinal));
    }
}

TEST_F(FechamentoVendasTest, SemPedidosNoPeriodo)
{
    FiltroFechaVd f;
    f.dataIni = S("01/01/2025");
    f.dataFim = S("31/01/2025");
    EXPECT_TRUE(FMontaSqlPedidoC(*cx, FFaixaFechaVd(f, std::nullopt)).vazio());
}

} // namespace
