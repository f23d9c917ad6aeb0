// The management report on the coupons' fixture: one machine's day by group, subgroup and nozzle,
// the 40-column text against its golden file, and the file's bytes.
#include "reports/station/Gerencial.h"
#include "reports/station/tests/CuponsFixture.h"

#include <QFile>

using namespace relatorios;
using namespace cupons_teste;

namespace {

// Machine 0007 on 05/04: gasoline on two nozzles (and a cancelled item on the first), an oil with
// a subgroup, a filter with a group only; a cancelled coupon, the other branch's coupon of equal
// number and another machine's coupon of that day.
class GerencialTest : public CuponsTest
{
protected:
    void SetUp() override
    {
        CuponsTest::SetUp();
        for (const char *sql : {
                 "INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('007', '001', 'OLEOS "
                 "LUBRIFICANTES SINTETICOS')",
                 "UPDATE PRODUTO SET CODSUBGRUPO = '001' WHERE CODPROD = '000050'",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, CODSUBGRUPO, GRADE) VALUES ('000095', "
                 "'FILTRO DE AR', '007', '', 0)",
                 "UPDATE ENCERRA SET MAQUINA = '0008' WHERE CUPOM = '000007'",
             })
            cx->executar(S(sql));
        const struct
        {
            const char *empresa, *cupom, *cancelado;
        } cupons[] = {{"01", "000009", "N"}, {"01", "000010", "S"}, {"02", "000009", "N"}};
        for (const auto &c : cupons)
            cx->executar(
                S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODTURNO, CODVENDEDOR, "
                  "MAQUINA, CANCELADO) VALUES (:E, '0003', :C, '2012-04-05', '01', '0001', '0007', :X)"),
                {{S("E"), S(c.empresa)}, {S("C"), S(c.cupom)}, {S("X"), S(c.cancelado)}});
        const struct
        {
            const char *empresa, *cupom;
            int item;
            const char *prod, *bico, *qtde, *unit, *desc, *cancelado;
        } itens[] = {
            {"01", "000009", 1, "000001", "01", "10", "5.999", "0", nullptr},
            {"01", "000009", 2, "000001", "02", "5", "6", "0", nullptr},
            {"01", "000009", 3, "000001", "01", "2", "6", "0", "S"}, // cancelled
            {"01", "000009", 4, "000050", "", "2", "20", "0.5", nullptr},
            {"01", "000009", 5, "000095", "", "1", "15.5", "0", nullptr},
            {"01", "000010", 1, "000001", "01", "50", "6", "0", nullptr},  // cancelled coupon
            {"02", "000009", 1, "000001", "01", "100", "6", "0", nullptr}, // other branch
        };
        for (const auto &i : itens)
            cx->executar(
                S("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, CODBICO, "
                  "QUANTIDADE, VLRUNIT, VLRDESC, CANCELADO) VALUES (:E, '0003', :C, :I, :P, '0000', :B, "
                  ":Q, :U, :D, :X)"),
                {{S("E"), S(i.empresa)},
                 {S("C"), S(i.cupom)},
                 {S("I"), std::int64_t(i.item)},
                 {S("P"), S(i.prod)},
                 {S("B"), S(i.bico)},
                 {S("Q"), Decimal::doTexto(S(i.qtde))},
                 {S("U"), Decimal::doTexto(S(i.unit))},
                 {S("D"), Decimal::doTexto(S(i.desc))},
                 {S("X"), i.cancelado ? db::Valor(S(i.cancelado)) : db::Nulo}});
    }
    FiltrosGerencial gerencial(bool porCombustivel) const
    {
        FiltrosGerencial f;
        f.cupons.empresaIni = f.cupons.empresaFim = S("01");
        f.cupons.dataIni = f.cupons.dataFim = D("05/04/2012");
        f.cupons.maquina = S("0007");
        f.textoData = S("05/04/2012");
        f.porCombustivel = porCombustivel;
        f.grupoCombustivel = S("001");
        return f;
    }
};

QByteArray dados(const char *nome)
{
    QFile f(QStringLiteral(CORVANE_DADOS_CUPONS "/") + S(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

} // namespace

TEST_F(GerencialTest, TextoPorCombustivel)
{
    const FiltrosGerencial f = gerencial(true);
    const QStringList linhas = FTextoGerencial(f, FLeGerencial(*cx, f));
    for (const QString &l : linhas)
        EXPECT_LE(l.size(), 40) << l.toStdString();
    EXPECT_EQ(FArquivoGerencial(linhas), dados("gerencial_combustivel.txt"));
}

TEST_F(GerencialTest, TextoPorGrupo)
{
    const FiltrosGerencial f = gerencial(false);
    EXPECT_EQ(FArquivoGerencial(FTextoGerencial(f, FLeGerencial(*cx, f))), dados("gerencial_grupos.txt"));
}

TEST_F(GerencialTest, Filtros)
{
    // The lines each filter gives: (description or nozzle, quantity) of the groups, subgroups and
    // nozzles; the cancelled and the other branch never.
    const struct
    {
        const char *nome;
        std::function<void(FiltrosGerencial &)> muda;
        const char *grupos, *subgrupos, *bicos;
    } casos[] = {
        {"por grupo", [](FiltrosGerencial &) {}, "COMBUSTIVEIS 15|LUBRIFICANTES 1",
         "OLEOS LUBRIFICANTES SINTETICOS 2", ""},
        {"por combustível", [](FiltrosGerencial &f) { f.porCombustivel = true; }, "LUBRIFICANTES 1",
         "OLEOS LUBRIFICANTES SINTETICOS 2", "01 10|02 5"},
        {"sem grupo de combustível",
         [](FiltrosGerencial &f) {
             f.porCombustivel = true;
             f.grupoCombustivel.clear();
         },
         "COMBUSTIVEIS 15|LUBRIFICANTES 1", "OLEOS LUBRIFICANTES SINTETICOS 2", ""},
        {"outra máquina", [](FiltrosGerencial &f) { f.cupons.maquina = S("0008"); }, "COMBUSTIVEIS 0", "",
         ""},
        {"turno", [](FiltrosGerencial &f) { f.cupons.turno = S("02"); }, "", "", ""},
        {"frentista", [](FiltrosGerencial &f) { f.cupons.vendedor = S("0001"); },
         "COMBUSTIVEIS 15|LUBRIFICANTES 1", "OLEOS LUBRIFICANTES SINTETICOS 2", ""},
        {"outra filial", [](FiltrosGerencial &f) { f.cupons.empresaIni = f.cupons.empresaFim = S("02"); },
         "COMBUSTIVEIS 100", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        FiltrosGerencial f = gerencial(false);
        c.muda(f);
        const TotaisGerencial t = FLeGerencial(*cx, f);
        QStringList g, s, b;
        for (const TotalGrupo &x : t.grupos)
            g << x.descricao + QLatin1Char(' ') + x.quantidade.texto(0);
        for (const TotalSubGrupo &x : t.subgrupos)
            s << x.descricao + QLatin1Char(' ') + x.quantidade.texto(0);
        for (const TotalBico &x : t.bicos)
            b << x.codBico + QLatin1Char(' ') + x.quantidade.texto(0);
        EXPECT_EQ(g.join(QLatin1Char('|')), S(c.grupos));
        EXPECT_EQ(s.join(QLatin1Char('|')), S(c.subgrupos));
        EXPECT_EQ(b.join(QLatin1Char('|')), S(c.bicos));
    }
}

TEST_F(GerencialTest, SemVendasEImpressao)
{
    // No sale: the heading lines, the rules and a total of zeros.
    FiltrosGerencial f = gerencial(false);
    f.cupons.maquina = S("0099");
    const QStringList vazio = FTextoGerencial(f, FLeGerencial(*cx, f));
    EXPECT_EQ(vazio,
              (QStringList{S("Data Relatorio: 05/04/2012              "), FTracos(40, QLatin1Char('=')),
                           S("Descricao               Quant      Valor"), FTracos(40, QLatin1Char('=')),
                           FTracos(40, QLatin1Char('=')), S("Total Geral.....:       0,000       0,00")}));
    // Printed: the heading, an empty line and the lines whole.
    PaginaGravada p(sessao);
    EXPECT_EQ(PImprimeGerencial(S("05/04/2012"), vazio, p), Desfecho::Impresso);
    EXPECT_EQ(p.cabecalho().mid(0, 2),
              (QStringList{S("RELATORIO GERENCIAL"), S("DATA DO RELATORIO: 05/04/2012")}));
    EXPECT_EQ(p.linhas(), QStringList{QString()} + vazio);
    EXPECT_TRUE(p.finalizada());
    // Code page 1252 and CR LF.
    EXPECT_EQ(FArquivoGerencial({S("Ação"), S("x")}), QByteArray("A\xe7\xe3o\r\nx\r\n"));
}
