#include "fiscal/sintegra/Conhecimentos.h"
#include "fiscal/sintegra/ItensEntrada.h"
#include "fiscal/sintegra/NotasEntrada.h"

#include <gtest/gtest.h>

using namespace sintegra;

namespace {

#define S QStringLiteral

Decimal d(const char *v)
{
    return Decimal::doTexto(QString::fromUtf8(v));
}

TDMSintegra dmEm(const char *uf)
{
    TDMSintegra dm;
    dm.MostrarMensagens = true;
    dm.UFEmpresa = QString::fromUtf8(uf);
    return dm;
}

TEST(CamposNotaEntrada, NumeroModeloECfopContraOsEstados)
{
    struct Caso
    {
        const char *numero, *modelo, *nop, *uf, *numNf, *modeloAtual, *cfop, *cfopCabecalho, *aviso;
    } casos[] = {
        {"NF-001234567", "", "5102", "SP", "234567", "01", "1102", "1102", nullptr},
        {"12", "1", "5102", "RJ", "000012", "01", "2102", "1102",
         "Nota Fiscal 000012, Serie 1 com natureza de operação dentro do estado para fornecedor fora do "
         "estado"},
        {"13", "055", "6102", "SP", "000013", "55", "1102", "2102",
         "Nota Fiscal 000013, Serie 1 com natureza de operação fora do estado para fornecedor dentro do "
         "estado"},
        {"14", "08", "1353", "RJ", "000014", "08", "1353", "1353", nullptr},
        {"15", "10", "6353", "SP", "000015", "10", "2353", "2353", nullptr},
        {"16", "55", "3102", "RJ", "000016", "55", "3102", "3102", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        TDMSintegra dm = dmEm("SP");
        EstadoEntrada e;
        NotaEntrada n;
        n.NumeroNf = QString::fromUtf8(c.numero);
        n.Modelo = QString::fromUtf8(c.modelo);
        n.NOP = QString::fromUtf8(c.nop);
        n.Estado = QString::fromUtf8(c.uf);
        n.Serie = S("1");
        n.Cidade = S("CAMPINAS");
        n.CGCCPF = S("12.345.678/0001-95");
        n.InscEst = S("110.042 490/114");
        n.NomeTabela = kTabelaProdutos;
        PDefineCamposNota(dm, e, n);
        EXPECT_EQ(e.NumNfAtual, QString::fromUtf8(c.numNf));
        EXPECT_EQ(e.ModeloAtual, QString::fromUtf8(c.modeloAtual));
        EXPECT_EQ(e.CFOPAtual, QString::fromUtf8(c.cfop));
        EXPECT_EQ(e.CfopCabecalho, QString::fromUtf8(c.cfopCabecalho));
        EXPECT_EQ(e.CNPJAtual, S("12345678000195"));
        EXPECT_EQ(e.InscAtual, S("110042490114  "));
        EXPECT_EQ(dm.Mensagens(), c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
    }
}

TEST(CamposNotaEntrada, FornecedorSemCidadeAvisaEContinua)
{
    TDMSintegra dm = dmEm("SP");
    EstadoEntrada e;
    NotaEntrada n;
    n.NumeroNf = S("1");
    n.Nome = S("SEM CIDADE LTDA");
    n.Estado = S("SP");
    n.NOP = S("1102");
    PDefineCamposNota(dm, e, n);
    EXPECT_EQ(dm.Mensagens(), QStringList{S("Cidade do fornecedor SEM CIDADE LTDA não foi encontrada!!!")});
    EXPECT_EQ(e.NumNfAtual, S("000001"));
}

TEST(CfopItemEntrada, ContraOCabecalhoEOsEstados)
{
    struct Caso
    {
        const char *cfopItem, *nop, *uf, *cfop, *aviso;
    } casos[] = {
        {"5405", "5405", "SP", "1405", nullptr},
        {"5405", "5405", "RJ", "2405",
         "Nota Fiscal de Entrada 000001, Serie 1 com natureza de operação dentro do estado para fornecedor "
         "fora "
         "do estado"},
        {"", "5102/1403", "SP", "1102", nullptr},
        {" ", "1102", "SP", "1102", nullptr},
        {"1403", "1102/1403", "SP", "1403", nullptr},
        {"1403", "1102/    /    /1403", "SP", "1403", nullptr},
        {"1556", "1102/1403", "SP", "1556",
         "Nota Fiscal de entrada 000001, Serie 1 com natureza de operação dos itens diferente do cabeçalho"},
        {"2102", "2102", "SP", "1102",
         "Nota Fiscal de Entrada 000001, Serie 1 com natureza de operação fora do estado para fornecedor "
         "dentro "
         "do estado"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cfopItem) + " / " + c.nop + " / " + c.uf);
        TDMSintegra dm = dmEm("SP");
        dm.UFAtual = QString::fromUtf8(c.uf);
        EstadoEntrada e;
        e.NumNfAtual = S("000001");
        e.SerieAtual = S("1");
        NotaEntrada n;
        n.NOP = QString::fromUtf8(c.nop);
        ItemNotaEntrada i;
        i.CFOP = QString::fromUtf8(c.cfopItem);
        EXPECT_EQ(FCfopItemEntrada(dm, e, n, i), QString::fromUtf8(c.cfop));
        EXPECT_EQ(dm.Mensagens(), c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
    }
}

TEST(DescontoAbateIcms, PelaNotaOuPelaBaseMaiorQueOTotal)
{
    struct Caso
    {
        const char *base, *total, *desconto, *marca;
        bool abate;
    } casos[] = {
        {"100", "100", "5", "S", true}, {"100", "100", "5", "N", false}, {"120", "100", "5", "S", false},
        {"120", "100", "0", "S", true}, {"0", "0", "0", "", false},
    };
    for (const Caso &c : casos) {
        NotaEntrada n;
        n.BaseICM = d(c.base);
        n.TotalNf = d(c.total);
        n.DescVlrNf = d(c.desconto);
        n.DescontoAbateIcms = QString::fromUtf8(c.marca);
        EXPECT_EQ(FDescontoAbateIcms(n), c.abate)
            << c.base << " " << c.total << " " << c.desconto << " " << c.marca;
    }
}

TEST(SubstituicaoItemEntrada, MargemEBasePadraoEOValorDoItemUmaVezPorProduto)
{
    NotaEntrada n;
    n.ICMSubstit = d("30");
    n.BaseIcmFreteNf = d("10");
    n.Encargos = d("0");
    struct Caso
    {
        const char *lucro, *lucroProduto, *baseST, *tipoFisc, *valorSubstrib, *codProd;
        const char *baseEsperada, *valorEsperado;
    } casos[] = {
        // net 100 + freight share 5; margin 30, base 100 by default
        {"0", "0", "0", "", "0", "A", "136.5", "15"},
        {"0", "40", "0", "", "0", "A", "147", "15"},
        {"50", "40", "50", "", "0", "A", "78.75", "15"},
        // TipoFisc 3 adds the IPI (10) to the base
        {"0", "0", "0", "3", "0", "A", "149.5", "15"},
        // the item's own value counts once per product on the invoice
        {"0", "0", "0", "", "7", "B", "136.5", "7"},
        {"0", "0", "0", "", "7", "B", "136.5", "0"},
    };
    EstadoEntrada e;
    e.TotalItensST = d("200");
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.lucro) + "/" + c.lucroProduto + "/" + c.baseST + "/" + c.codProd);
        ItemNotaEntrada i;
        i.Total = d("100");
        i.LucroSubstrib = d(c.lucro);
        i.LucroSubstribProduto = d(c.lucroProduto);
        i.BaseST = d(c.baseST);
        i.TipoFisc = QString::fromUtf8(c.tipoFisc);
        i.ValorSubstrib = d(c.valorSubstrib);
        i.CodProd = QString::fromUtf8(c.codProd);
        e.ProporcaoItem = d("0.5");
        e.ValorLiquidoItem = d("100");
        e.ValorIPIAtual = d("10");
        e.VlrTotalAtual = d("100");
        Decimal valor, base;
        PCalculaSubstTribItem(e, n, i, valor, base, false);
        EXPECT_EQ(base, d(c.baseEsperada));
        EXPECT_EQ(valor, d(c.valorEsperado));
        EXPECT_EQ(e.VlrTotalAtual, d("100") + valor);
        EXPECT_EQ(e.FreteBaseST, d("5"));
    }
}

TEST(SubstituicaoItemEntrada, ForaDaNotaSemLinhaNadaCalculaEComLinhaUmaVezPorProduto)
{
    NotaEntrada n;
    EstadoEntrada e;
    e.ProporcaoItem = d("1");
    e.ValorLiquidoItem = d("100");
    e.VlrTotalAtual = d("100");
    ItemNotaEntrada i;
    i.CodProd = S("A");
    i.LucroSubstribProduto = d("20");
    Decimal valor, base;
    PCalculaSubstTribItem(e, n, i, valor, base, true, std::nullopt);
    EXPECT_EQ(valor, Decimal(0));
    EXPECT_EQ(base, Decimal(0));
    const IcmsStForaNF fora{d("0"), d("0"), d("18"), d("9")};
    PCalculaSubstTribItem(e, n, i, valor, base, true, fora);
    EXPECT_EQ(base, d("120")) << "margin from the product when the row has none";
    EXPECT_EQ(valor, d("9"));
    EXPECT_EQ(e.VlrTotalAtual, d("100")) << "the outside value is not in the invoice's total";
    PCalculaSubstTribItem(e, n, i, valor, base, true, fora);
    EXPECT_EQ(valor, Decimal(0)) << "the same product again on the invoice";
}

TEST(ItemEntrada, ValoresPassoAPasso)
{
    NotaEntrada n;
    n.DescPerc = d("10");
    ItemNotaEntrada i;
    i.Total = d("100");
    i.Quantidade = d("2");
    i.DescVlr = d("5");
    i.AliqICM = d("18");
    i.BaseICM = d("100");
    EXPECT_EQ(FValorLiquidoItem(i, n, d("1")), d("81"));
    EXPECT_EQ(FTextoAliquotaItem(i), S("1800"));
    EXPECT_EQ(FPercentualBaseItem(i), d("100"));
    i.BaseICM = Decimal();
    EXPECT_EQ(FTextoAliquotaItem(i), S("0000")) << "no base, no rate";
    i.BaseICM = d("100");
    i.AliqICM = Decimal();
    EXPECT_EQ(FTextoAliquotaItem(i), S("0000"));
    EXPECT_EQ(FPercentualBaseItem(i), Decimal(0)) << "no rate, no base";
    EXPECT_EQ(FProporcaoItem(d("50"), Decimal()), Decimal(0)) << "items totalling nothing";
    for (const auto &[cst, texto] : {std::pair{"60", "060"}, {"", "000"}, {" 0 ", "000"}, {"101", "101"}}) {
        i.CodTribut = QString::fromUtf8(cst);
        EXPECT_EQ(FTextoCstItem(i), QString::fromUtf8(texto)) << cst;
    }
}

TEST(ItemEntrada, IsentasEOutrasPelaCstOuPelaOperacao)
{
    struct Caso
    {
        const char *codTribut, *isentoOutras, *substrib, *geraLivros, *isenta, *outras;
    } casos[] = {
        {"00", "0", "N", "1", "25", "5"}, {"00", "0", "S", "1", "0", "30"}, {"60", "1", "N", "0", "0", "30"},
        {"", "", "N", "0", "25", "5"},    {"", "", "N", "1", "0", "30"},
    };
    for (const Caso &c : casos) {
        NotaEntrada n;
        n.GeraLivros = QString::fromUtf8(c.geraLivros);
        ItemNotaEntrada i;
        i.CodTribut = QString::fromUtf8(c.codTribut);
        i.IsentoOutras = QString::fromUtf8(c.isentoOutras);
        i.Substrib = QString::fromUtf8(c.substrib);
        const IsentaOutras r = FIsentaOutrasItem(n, i, d("100"), d("70"), d("5"));
        EXPECT_EQ(r.isenta, d(c.isenta)) << c.codTribut << c.substrib << c.geraLivros;
        EXPECT_EQ(r.outras, d(c.outras)) << c.codTribut << c.substrib << c.geraLivros;
    }
}

TEST(ItemEntrada, EncargosEIpiDoItem)
{
    NotaEntrada n;
    n.Encargos = d("30");
    n.AliqIcmsEncargos = d("12");
    n.GeraLivros = S("1");
    ItemNotaEntrada i;
    i.AliqICM = d("18");
    RateioEncargos r = FRateioEncargos(n, i, d("0.5"), d("100"), false, false);
    EXPECT_EQ(r.valor, d("15"));
    EXPECT_EQ(r.base, d("15"));
    EXPECT_EQ(r.icms, d("1.8"));
    EXPECT_EQ(r.aliquota, S("1200"));
    r = FRateioEncargos(n, i, d("0.5"), d("100"), true, false);
    EXPECT_EQ(r.base, Decimal(0)) << "a substitution-tax item's share carries no ICMS";
    EXPECT_EQ(r.outras, d("15"));
    n.AliqIcmsEncargos = Decimal();
    n.GeraLivros = S("0");
    r = FRateioEncargos(n, i, d("0.5"), d("50"), false, false);
    EXPECT_EQ(r.base, d("7.5")) << "the item's own rate and base share";
    EXPECT_EQ(r.aliquota, S("1800"));
    EXPECT_EQ(r.isenta, d("7.5"));
    r = FRateioEncargos(n, i, d("0.5"), d("50"), false, true);
    EXPECT_EQ(r.base, Decimal(0)) << "IPI and expenses always in others";
    EXPECT_EQ(r.outras, d("15"));

    NotaEntrada ipiNota;
    ipiNota.GeraLivroIPI = S("3");
    ItemNotaEntrada ipiItem;
    ipiItem.Total = d("100");
    ipiItem.AliqIPI = d("10");
    const IpiItem ipi = FIpiItem(ipiNota, ipiItem, d("1"), false);
    EXPECT_EQ(ipi.valor, d("10"));
    const Ipi51 r51 = FIpiRegistro51(ipiNota, ipiItem, d("110"), d("1"), ipi);
    EXPECT_EQ(r51.base, Decimal(0));
    EXPECT_EQ(r51.valor, Decimal(0));
    EXPECT_EQ(r51.outras, d("110")) << "the whole value in others";
}

TEST(DirecaoCfop, PeloPrimeiroDigito)
{
    struct Caso
    {
        const char *cfop;
        DirecaoCfop direcao;
    } casos[] = {
        {"1102", DirecaoCfop::Entrada}, {"3.102", DirecaoCfop::Entrada}, {"8000", DirecaoCfop::Entrada},
        {"5102", DirecaoCfop::Saida},   {"/6102", DirecaoCfop::Saida},   {"9000", DirecaoCfop::Saida},
        {" / ", DirecaoCfop::EmBranco}, {"-353", DirecaoCfop::Invalida}, {"X353", DirecaoCfop::Invalida}};
    for (const Caso &c : casos) {
        TDMSintegra dm = dmEm("SP");
        EXPECT_EQ(PDefineEntradaSaida(dm, S("000777"), QString::fromUtf8(c.cfop)), c.direcao) << c.cfop;
        EXPECT_EQ(dm.Mensagens().size(), c.direcao == DirecaoCfop::EmBranco ? 1 : 0) << c.cfop;
    }
    TDMSintegra dm = dmEm("SP");
    PDefineEntradaSaida(dm, S("000777"), S(""));
    EXPECT_EQ(dm.Mensagens(), QStringList{S("Atenção!!!\rO CFOP da nota 000777 está em branco.")});
}

} // namespace
