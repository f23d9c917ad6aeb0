#include "fiscal/sintegra/Registros.h"
#include "fiscal/sintegra/tests/Preenchimento.h"
#include "shell/texto/Funcoes.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace sintegra;
using teste_sintegra::d;

namespace {

class Consulta75Falsa : public IConsultaTipo75
{
public:
    QMap<QString, ProdutoTipo75> produtos;
    QMap<QString, MaterialTipo75> materiais;
    QStringList pedidos;
    std::optional<ProdutoTipo75> produto(const QString &codigo) override
    {
        pedidos << codigo;
        const auto it = produtos.constFind(codigo);
        return it == produtos.constEnd() ? std::nullopt : std::optional(*it);
    }
    std::optional<MaterialTipo75> material(const QString &codigo) override
    {
        pedidos << QLatin1Char('M') + codigo;
        const auto it = materiais.constFind(codigo);
        return it == materiais.constEnd() ? std::nullopt : std::optional(*it);
    }
};

struct Modulo : testing::Test
{
    TDMSintegra dm;
    Consulta75Falsa consulta;
    void SetUp() override
    {
        dm.MostrarMensagens = true;
        dm.Consulta75 = &consulta;
        dm.DataInicial = QStringLiteral("15/01/2010");
        dm.DataFinal = QStringLiteral("31/03/2010");
        dm.UFEmpresa = QStringLiteral("SP");
        dm.PPreparaTabelas();
    }
};

Registro50 nota50(const char *aliq, const char *total, const char *inscricao = "110042490114")
{
    Registro50 r;
    r.CGC = QStringLiteral("98765432000110");
    r.Inscricao = QLatin1String(inscricao);
    r.DataEmissao = QStringLiteral("20100310");
    r.SerieNf = QStringLiteral("1");
    r.numnf = QStringLiteral("000123");
    r.cfop = QStringLiteral("5102");
    r.aliqicms = QLatin1String(aliq);
    r.vlrtotal = d(total);
    r.basecalc = d(total);
    r.NomeEmiDest = QLatin1String(total); // only the first contribution's stays
    return r;
}

TEST_F(Modulo, Tipo50AcumulaContribuicoesArredondadasPorChave)
{
    dm.PAdicionaTipo50(nota50("1800", "10.005"));
    dm.PAdicionaTipo50(nota50("1800", "10.004", "  "));
    dm.PAdicionaTipo50(nota50("1200", "1"));
    ASSERT_EQ(dm.Tipo50.tamanho(), 2);
    EXPECT_EQ(dm.Tipo50[0].vlrtotal, d("20.01")) << "10.01 + 10.00: each contribution rounded first";
    EXPECT_EQ(dm.Tipo50[0].NomeEmiDest, QStringLiteral("10.005"));
    EXPECT_EQ(dm.Tipo50[0].Inscricao, QStringLiteral("ISENTO")) << "the last contribution's, blank is ISENTO";
    EXPECT_EQ(dm.Tipo50[1].aliqicms, QStringLiteral("1200"));
}

TEST_F(Modulo, InscricaoEmBrancoViraIsentoSoOndeOAdicionadorManda)
{
    Registro53 r53;
    r53.Inscricao = QStringLiteral("   ");
    dm.PAdicionaTipo53(r53);
    Registro51 r51;
    dm.PAdicionaTipo51(r51);
    Registro88SP03 sp03;
    sp03.UF = QStringLiteral("MG");
    sp03.CFOP = QStringLiteral("1603");
    dm.PAdicionaTipo88SP03(sp03);
    Registro70 r70;
    r70.Inscricao = QStringLiteral("  ");
    dm.PAdicionaTipo70(r70);
    dm.PAdicionaTipo88EGam(QString(), QStringLiteral(" "), QStringLiteral("000010"), QString());
    EXPECT_EQ(dm.Tipo53[0].Inscricao, QStringLiteral("ISENTO"));
    EXPECT_EQ(dm.Tipo53[0].Brancos, QString(29, QLatin1Char(' ')));
    EXPECT_EQ(dm.Tipo51[0].Inscricao, QStringLiteral("ISENTO"));
    EXPECT_EQ(dm.Tipo88SP03[0].IE, QStringLiteral("ISENTO"));
    EXPECT_EQ(dm.Tipo88SP03[0].Beneficio, QStringLiteral("2")) << "another state than the branch's";
    ASSERT_EQ(dm.Tipo88SP05.tamanho(), 1) << "CFOP 1603 is also a reimbursement entry";
    EXPECT_EQ(dm.Tipo88SP05[0].IE, QStringLiteral("ISENTO"));
    EXPECT_EQ(dm.Tipo70[0].Inscricao, QStringLiteral("  "));
    EXPECT_EQ(dm.Tipo88EGam[0].IE, QStringLiteral(" "));
    EXPECT_EQ(dm.Tipo88EGam[0].CodSef, QStringLiteral("00000"));
}

TEST_F(Modulo, Tipo51ComESemAliquotaNaChave)
{
    for (const bool ignorar : {true, false}) {
        dm.IgnorarSerieA = ignorar;
        dm.PPreparaTabelas();
        Registro51 r;
        r.numnf = QStringLiteral("000001");
        r.AliquotaIPI = d("5");
        r.vlrtotal = d("10");
        dm.PAdicionaTipo51(r);
        r.AliquotaIPI = d("10");
        dm.PAdicionaTipo51(r);
        ASSERT_EQ(dm.Tipo51.tamanho(), ignorar ? 1 : 2) << ignorar;
        if (ignorar) {
            EXPECT_EQ(dm.Tipo51[0].vlrtotal, d("20"));
            EXPECT_EQ(dm.Tipo51[0].AliquotaIPI, d("10")) << "keyed without the rate: the last one";
        }
    }
}

TEST_F(Modulo, Tipo61GuardaAFaixaDeNumeros)
{
    for (const char *n : {"000250", "000240", "000260"}) {
        dm.PAdicionaTipo61(QStringLiteral("20100310"), QStringLiteral("02"), QStringLiteral("D"), QString(),
                           QLatin1String(n), d("1.005"), {}, {}, {}, {});
    }
    ASSERT_EQ(dm.Tipo61.tamanho(), 1);
    EXPECT_EQ(dm.Tipo61[0].NfInic, QStringLiteral("000240"));
    EXPECT_EQ(dm.Tipo61[0].NfFim, QStringLiteral("000260"));
    EXPECT_EQ(dm.Tipo61[0].vlrtotal, d("3.03"));
    EXPECT_EQ(dm.Tipo61[0].aliqicms, QStringLiteral("0000"));
    EXPECT_THROW(dm.PAdicionaTipo61(QStringLiteral("20100310"), QStringLiteral("02"), QStringLiteral("D"),
                                    QString(), QStringLiteral("12A"), {}, {}, {}, {}, {}),
                 shell::ErroConversao);
}

TEST_F(Modulo, Item54DeMaterialLevaMNoCodigoENo75)
{
    consulta.materiais.insert(QStringLiteral("000077"),
                              {QStringLiteral("OLEO, \"2T\""), QStringLiteral("FR")});
    Registro54 item;
    item.codprod = QStringLiteral("000077");
    item.valortotal = d("90");
    item.desconto = d("10");
    dm.PAdicionaTipo54(item, kOrigemMateriais);
    item.codprod = QStringLiteral("000099"); // not in the materials register
    dm.PAdicionaTipo54(item, kOrigemMateriais);
    ASSERT_EQ(dm.Tipo54.tamanho(), 2);
    EXPECT_EQ(dm.Tipo54[0].codprod, QStringLiteral("M000077"));
    EXPECT_EQ(dm.Tipo54[0].valortotal, d("100")) << "net value plus discount";
    ASSERT_EQ(dm.Tipo75.tamanho(), 1);
    EXPECT_EQ(dm.Tipo75[0].CodProd, QStringLiteral("M000077"));
    EXPECT_EQ(dm.Tipo75[0].Descricao, QStringLiteral("OLEO   2T "));
    EXPECT_EQ(dm.Mensagens(), QStringList{"Material 000099 Nao Encontrado !!!"});
}

TEST_F(Modulo, Tipo75DeProdutos)
{
    ProdutoTipo75 p;
    p.Descricao = QStringLiteral("GASOLINA");
    p.UnidadeSaida = QStringLiteral("LT");
    p.CodTribut00 = QStringLiteral("60");
    p.AliqICMSReg00 = d("18");
    p.BaseICMSReg00 = d("61.11");
    p.PercBaseSubsTribSaida = d("1.5");
    p.Preco = d("2.899");
    consulta.produtos.insert(QStringLiteral("000010"), p);
    consulta.produtos.insert(QStringLiteral("P00001"), p);
    consulta.produtos.insert(QStringLiteral("S00001"), p);
    ProdutoTipo75 semBase = p;
    semBase.BaseICMSReg00 = d("120");
    semBase.CodTribut00.clear();
    semBase.CodigoNCM = QStringLiteral("2710");
    consulta.produtos.insert(QStringLiteral("000020"), semBase);
    for (const char *c : {"000010", "P00001", "S00001", "000020", "000010", "000404"}) {
        dm.PAdicionaTipo75(QLatin1String(c), kOrigemProduto);
    }
    dm.PAdicionaTipo75(QStringLiteral("000404"), kOrigemProduto);
    ASSERT_EQ(dm.Tipo75.tamanho(), 4);
    const Registro75 &g = dm.Tipo75[0];
    EXPECT_EQ(g.DtInic, QStringLiteral("20100115"));
    EXPECT_EQ(g.DtFim, QStringLiteral("20100131")) << "the end of the period's first month";
    EXPECT_EQ(g.CodNCM, QStringLiteral("00000000"));
    EXPECT_EQ(g.CST, QStringLiteral("060"));
    EXPECT_EQ(g.AliqICMS, QStringLiteral("1800"));
    EXPECT_EQ(g.ReducaoBase, QStringLiteral("03889"));
    EXPECT_EQ(g.BaseSubst, QStringLiteral("0000000000004")) << "1.5 x 2.899 rounded";
    EXPECT_EQ(dm.Tipo75[1].Descricao, QStringLiteral("PRODUTO AVULSO"));
    EXPECT_EQ(dm.Tipo75[1].Unidade, QStringLiteral("UND"));
    EXPECT_EQ(dm.Tipo75[2].Descricao, QStringLiteral("SERVICO AVULSO"));
    EXPECT_EQ(dm.Tipo75[3].ReducaoBase, QStringLiteral("00000")) << "never below zero";
    EXPECT_EQ(dm.Tipo75[3].CST, QStringLiteral("000"));
    EXPECT_EQ(dm.Tipo75[3].CodNCM, QStringLiteral("00002710"));
    EXPECT_EQ(dm.Mensagens(), QStringList{"Produto 000404 Não Encontrado !!!"}) << "listed once";
    EXPECT_EQ(consulta.pedidos.count(QStringLiteral("000010")), 1)
        << "a code already in the table is not read again";
}

TEST_F(Modulo, AvisosDesligadosNaoColetamNada)
{
    dm.MostrarMensagens = false;
    dm.PAdicionaTipo75(QStringLiteral("000404"), kOrigemProduto);
    dm.PAdicionaErro(QStringLiteral("qualquer"));
    EXPECT_TRUE(dm.Mensagens().isEmpty());
    dm.MostrarMensagens = true;
    dm.PAdicionaErro(QStringLiteral("Linha\rcom retorno"));
    dm.PAdicionaErro(QStringLiteral("Linha\rcom retorno"));
    dm.PAdicionaErro(QStringLiteral("linha\rcom retorno"));
    EXPECT_EQ(dm.Mensagens().size(), 2) << "exact text, case-sensitive";
}

TEST_F(Modulo, Tipo74ECodigosQuePrimeiroVence)
{
    consulta.produtos.insert(QStringLiteral("000010"), ProdutoTipo75{});
    dm.PAdicionaTipo74(QStringLiteral("31/12/2009"), QStringLiteral("000010"), kOrigemProduto, d("2.5"),
                       d("3.333"));
    EXPECT_EQ(dm.Tipo74[0].DataInventario, QStringLiteral("20091231"));
    EXPECT_EQ(dm.Tipo74[0].VlrProduto, d("8.3325")) << "unrounded";
    EXPECT_EQ(dm.Tipo74[0].cgc, QString(14, QLatin1Char('0')));
    EXPECT_EQ(dm.Tipo75.tamanho(), 1);
    EXPECT_THROW(
        dm.PAdicionaTipo74(QStringLiteral("31/13/2009"), QStringLiteral("1"), kOrigemProduto, {}, {}),
        shell::ErroConversao);

    Registro70 r;
    r.DataEmissao = QStringLiteral("20100301");
    r.Numero = QStringLiteral("000001");
    r.VlrTotal = d("1");
    dm.PAdicionaTipo70(r);
    r.VlrTotal = d("2");
    dm.PAdicionaTipo70(r);
    ASSERT_EQ(dm.Tipo70.tamanho(), 1);
    EXPECT_EQ(dm.Tipo70[0].VlrTotal, d("1"));

    dm.UFAtual = QStringLiteral("MG");
    dm.PAdicionaTipo88SP04(Registro88SP04{});
    EXPECT_EQ(dm.Tipo88SP04[0].MicroEmp, QStringLiteral("2"));
}

TEST(VersaoLayout, PeloFimDoPeriodo)
{
    EXPECT_EQ(FVersaoLayout(QDate(2002, 12, 31)), 1);
    EXPECT_EQ(FVersaoLayout(QDate(2003, 1, 31)), 2);
    EXPECT_EQ(FVersaoLayout(QDate(2003, 12, 31)), 2);
    EXPECT_EQ(FVersaoLayout(QDate(2004, 1, 31)), 3);
    EXPECT_EQ(FUltimoDiaMesData(QDate(2004, 2, 10)), QDate(2004, 2, 29));
    EXPECT_EQ(FUltimoDiaMesData(QDate(2009, 12, 31)), QDate(2009, 12, 31));
}

} // namespace
