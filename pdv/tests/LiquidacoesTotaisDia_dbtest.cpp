#include "pdv/relatorios/LiquidacoesTotaisDia.h"

#include "pdv/tests/support/DiaTotais.h"

#define CORVANE_DADOS_IMPRESSAO CORVANE_DADOS_PDV
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The settlements of the day totals on their own job: title 5500000102 of BRUNO (issued 10/03) 30,00
// partially and title 5500000090 of ANA (issued 01/03) 40,00 in full, both on 10/03 by form 01.
class LiquidacoesTotaisDiaTest : public teste::DiaTotais
{
protected:
    QStringList escreve(ContextoTotaisDia &c, int linhasPagina = 500)
    {
        c.filtros.liquidados = true;
        PPreparaContexto(c);
        c.executando = true;
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.QtLines = linhasPagina;
        pf.relogio = [] { return QDateTime(QDate(2026, 3, 10), QTime(18, 0)); };
        EXPECT_TRUE(pf.FIniciaImpressao());
        PImprimeLiquidacoes(*cx, sessao, c, pf);
        QStringList t = pf.textoPreview();
        pf.PFinaliza();
        while (!t.isEmpty() && t.last().trimmed().isEmpty())
            t.removeLast();
        return t;
    }
    QStringList escreve()
    {
        ContextoTotaisDia c = contexto();
        return escreve(c);
    }
    static QString primeira(const QStringList &t, const QString &inicio)
    {
        for (const QString &l : t)
            if (l.startsWith(inicio))
                return l;
        return {};
    }
    // A grouped settlement (form "VC", order `ordem`) with its header of branch 01.
    void agrupada(const char *codDocto, const char *cliente, const char *valor, int ordem,
                  const char *empresaMov, const char *empresaTitulo)
    {
        exec(S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, DT_EMISSAO, "
               "DT_VENCIMENTO, SITUACAO) VALUES (:E, :C, '01', :D, :V, '2026-03-01', '2026-03-01', 'A')"),
             {{S("E"), QString::fromLatin1(empresaTitulo)},
              {S("C"), QString::fromLatin1(cliente)},
              {S("D"), QString::fromLatin1(codDocto)},
              {S("V"), D(valor)}});
        liquidacao(codDocto, cliente, "04", valor, "2026-03-10", "VC", codDocto, "JOAO", ordem, empresaMov,
                   empresaTitulo);
        exec(S("INSERT INTO LIQRECEBERCHEQUEPRECABEC (CODEMPRESA, ORDEMLIQRECEBER, DT_MOVIMENTO, "
               "VALORDINHEIRO, "
               "VALORCONVENIO, VALORCHEQUE, VALORCREDGERADO, VALORCREDAPROVT, VALORTROCO) VALUES ('01', :O, "
               "'2026-03-10', :V, 0, 0, 0, 0, 0)"),
             {{S("O"), std::int64_t(ordem)}, {S("V"), D(valor)}});
    }
};

TEST_F(LiquidacoesTotaisDiaTest, PaginaDasLiquidacoes)
{
    agrupada("7700000001", "00000001", "25", 7, "01", "01");
    ContextoTotaisDia c = contexto();
    c.totais.dinheiro = D("210");
    c.totais.troco = D("10");
    comparaComDados(S("LiquidacoesTotaisDia.txt"), escreve(c, 40).join(u'\n').toUtf8() + '\n');
}

// Two partial payments of a title on its issue day: both marked, the day's total counts the first.
TEST_F(LiquidacoesTotaisDiaTest, DuasParciaisNoDiaDaEmissao)
{
    liquidacao("5500000102", "00000002", "05", "30", "2026-03-10", "01", "3");
    ContextoTotaisDia c = contexto();
    c.totais.dinheiro = D("210");
    c.totais.troco = D("10");
    const QStringList t = escreve(c);
    EXPECT_EQ(t.filter(S("(*)")).size(), 2);
    EXPECT_EQ(primeira(t, S("TOTAL GERAL -->")), linha({{0, S("TOTAL GERAL -->")},
                                                        {15, S("    100,00")},
                                                        {30, S("--->> Dinheiro + Liquidacoes - Troco...:")},
                                                        {70, S("    300,00")}}));
    EXPECT_EQ(primeira(t, S("LIQ. DIA")), linha({{0, S("LIQ. DIA -------->")}, {20, S("     30,00")}}));
    EXPECT_EQ(primeira(t, S("LIQ. ANT.")), linha({{0, S("LIQ. ANT. ------->")}, {20, S("     70,00")}}));
}

TEST_F(LiquidacoesTotaisDiaTest, SemAgrupadaALinhaVcSaiZerada)
{
    EXPECT_EQ(primeira(escreve(), S("VC LIQUIDACAO AGRUPADA")), linha({{0, S("VC LIQUIDACAO AGRUPADA")},
                                                                       {32, S("      0,00")},
                                                                       {44, S("      0,00")},
                                                                       {56, S("      0,00")},
                                                                       {68, S("      0,00")},
                                                                       {80, S("      0,00")},
                                                                       {92, S("      0,00")},
                                                                       {103, S("      0,00")}}));
}

// A client whose settlements sum to 0 shows 100% of discount.
TEST_F(LiquidacoesTotaisDiaTest, ClienteSemValorCemPorCento)
{
    titulo("5500000300", "00000009", "10", "2026-03-05", "5500000300");
    liquidacao("5500000300", "00000009", "04", "0", "2026-03-10", "03", "5");
    exec("UPDATE MOVIREC SET VALORDESC = 10 WHERE CODDOCTO = '5500000300'");
    const QString l = primeira(escreve(), S("00000009  ADM CARTAO"));
    EXPECT_EQ(l.mid(35, 11), S("     10,00 "));
    EXPECT_EQ(l.mid(57, 20), S("     10,00 - 100,00%"));
}

// Only "VC" chosen: the list, the totals by form and by client keep the grouped settlements; the
// headers' sums are never restricted by form.
TEST_F(LiquidacoesTotaisDiaTest, SoLiquidacaoAgrupada)
{
    agrupada("7700000001", "00000001", "25", 7, "01", "01");
    ContextoTotaisDia c = contexto();
    c.filtros.formasPgto = {S("VC")};
    const QStringList t = escreve(c);
    EXPECT_TRUE(t.filter(S("5500000090")).isEmpty());
    EXPECT_EQ(t.filter(S("7700000001")).size(), 1);
    EXPECT_TRUE(primeira(t, S("VC LIQUIDACAO AGRUPADA"))
                    .startsWith(linha({{0, S("VC LIQUIDACAO AGRUPADA")},
                                       {32, S("     25,00")},
                                       {44, S("      0,00")},
                                       {56, S("     25,00")}})));
    EXPECT_TRUE(primeira(t, S("01 DINHEIRO")).isEmpty());
}

// With USAFILIAISLIQCHEQUE "S" a grouped settlement taken here for a title of branch 02 is this
// branch's: in the list, the totals and the grouped line.
TEST_F(LiquidacoesTotaisDiaTest, FiliaisDaLiquidacao)
{
    exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'BAIRRO') MATCHING "
         "(CODEMPRESA)");
    agrupada("7700000002", "00000001", "25", 8, "01", "02");
    struct Caso
    {
        const char *usa;
        bool aqui;
    } casos[] = {{"N", false}, {"S", true}};
    for (const Caso &k : casos) {
        parametro("PARAREC", "USAFILIAISLIQCHEQUE", k.usa);
        ContextoTotaisDia c = contexto();
        const QStringList t = escreve(c);
        SCOPED_TRACE(k.usa);
        EXPECT_EQ(t.filter(S("7700000002")).size(), k.aqui ? 1 : 0);
        EXPECT_EQ(primeira(t, S("VC LIQUIDACAO AGRUPADA")).mid(32, 10),
                  k.aqui ? S("     25,00") : S("      0,00"));
        EXPECT_EQ(primeira(t, S("00000001  ANA")).mid(35, 10), k.aqui ? S("     65,00") : S("     40,00"));
    }
}

} // namespace
