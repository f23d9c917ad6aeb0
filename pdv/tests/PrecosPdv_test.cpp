#include "pdv/PrecosPdv.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

Decimal D(const char *texto)
{
    return Decimal::doTexto(QString::fromLatin1(texto));
}
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QDate kHoje(2026, 3, 10);

EntradaPreco entradaBase()
{
    EntradaPreco e;
    e.produto.codProd = S("000123");
    e.produto.precos.preco = D("50");
    e.produto.precos.preco2 = D("45");
    e.produto.precos.preco3 = D("40");
    e.produto.precos.preco4 = D("35");
    e.produto.precoCusto = D("20");
    e.dataTrabalho = kHoje;
    return e;
}

} // namespace

TEST(TipoPreco, ComboOuTipoDeVenda)
{
    struct Caso
    {
        std::optional<QString> combo;
        std::optional<int> usarPreco;
        int tipo;
    } casos[] = {
        {S("1 - Preço 1"), 5, 1},
        {S("4 - Preço 4"), std::nullopt, 4},
        {S("C - Custo"), 1, kTipoPrecoCusto},
        {std::nullopt, 1, 1},
        {std::nullopt, 2, 2},
        {std::nullopt, 3, 3},
        {std::nullopt, 5, 4},
        {std::nullopt, 6, kTipoPrecoCusto},
        {std::nullopt, 4, 1},
        {std::nullopt, 7, 1},
        {std::nullopt, std::nullopt, 1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TipoPrecoAtual(c.combo, c.usarPreco), c.tipo) << c.combo.value_or(S("-")).toStdString();
    EXPECT_EQ(FRotuloPreco(1), S("* Preço 1 *"));
    EXPECT_EQ(FRotuloPreco(4), S("* Preço 4 *"));
    EXPECT_EQ(FRotuloPreco(kTipoPrecoCusto), S("* Preço Custo *"));
    EXPECT_EQ(FRotuloPreco(kTipoPrecoPromocional), S("* Preço Promocional *"));
}

TEST(TipoPreco, PermissaoDoUsuario)
{
    struct Caso
    {
        const char *tipo, *usuario;
        bool cadastro;
        const char *lista;
        bool orcamento, permite;
    } casos[] = {
        {"", "JOAO", true, "1", false, true},    {"5", "JOAO", true, "1", false, true},
        {"2", "JOAO", true, "1", false, false},  {"1", "JOAO", true, "13", false, true},
        {"10", "JOAO", true, "1C", false, true}, {"10", "JOAO", true, "12", false, false},
        {"6", "JOAO", true, "C", true, true},    {"6", "JOAO", true, "C", false, false},
        {"2", "ADMIN", true, "1", false, true},  {"2", "MESTRE", true, "1", false, true},
        {"2", "JOAO", false, "1", false, true},  {"2", "JOAO", true, "", false, true},
    };
    for (const Caso &c : casos) {
        const shell::Recusa r =
            FPermiteTipoPreco(S(c.tipo), {S(c.usuario), c.cadastro, S(c.lista)}, c.orcamento);
        EXPECT_EQ(r.aceita(), c.permite) << c.tipo << " " << c.usuario << " " << c.lista;
        if (!c.permite) {
            EXPECT_EQ(r.texto, S("Este usuário não tem permissão para utilizar este tipo de preço."));
        }
    }
}

TEST(PrecoLinha, AcrescimoDoPrazo)
{
    struct Caso
    {
        bool infPraz;
        const char *alteraPreco;
        bool editavel;
        const char *preco;
    } casos[] = {
        {true, "N", false, "55"},
        {true, "S", true, "55"},
        {true, "S", false, "50"},
        {false, "N", false, "50"},
    };
    for (const Caso &c : casos) {
        EntradaPreco e = entradaBase();
        e.ajustes = {c.infPraz, false, S(c.alteraPreco), c.editavel};
        e.taxaAumento = FTaxaAumentoPreco(e.ajustes, D("10"));
        EXPECT_EQ(PPreenchePreco(e).preco, D(c.preco)) << c.infPraz << c.alteraPreco << c.editavel;
    }
    EXPECT_EQ(FTaxaAumentoPreco({true, false, S("N"), false}, std::nullopt), Decimal());
}

TEST(PrecoLinha, TabelasECusto)
{
    struct Caso
    {
        std::optional<int> usarPreco;
        const char *preco;
        int tipoFinal;
    } casos[] = {{5, "35", 4}, {4, "50", 1}, {2, "45", 2}, {6, "20", kTipoPrecoCusto}};
    for (const Caso &c : casos) {
        EntradaPreco e = entradaBase();
        e.tipoPreco = TipoPrecoAtual(std::nullopt, c.usarPreco);
        const PrecoPreenchido p = PPreenchePreco(e);
        EXPECT_EQ(p.preco, D(c.preco)) << *c.usarPreco;
        EXPECT_EQ(p.tipoPreco, c.tipoFinal);
    }
}

TEST(PrecoLinha, PromocaoGradeEspecial)
{
    struct Caso
    {
        const char *nome;
        QDate ini, fim;
        const char *promo, *grade, *especial;
        const char *preco;
        int tipo;
        bool promocao, aviso;
    } casos[] = {
        {"promoção de hoje a hoje", kHoje, kHoje, "30", "0", "0", "30", 5, true, false},
        {"promoção vencida", kHoje.addDays(-5), kHoje.addDays(-1), "30", "0", "0", "50", 1, false, false},
        {"promoção a zero", kHoje, kHoje, "0", "0", "0", "50", 1, false, true},
        {"especial substitui promoção", kHoje, kHoje, "30", "0", "25", "25", 5, true, false},
        {"grade para promoção, especial vale", kHoje, kHoje, "30", "42", "25", "25", 5, false, false},
        {"grade sem especial", kHoje, kHoje, "30", "42", "0", "42", 1, false, false},
        {"especial abaixo de 1/10000", QDate(), QDate(), "0", "0", "0.00009", "50", 1, false, false},
        {"especial de 1/10000", QDate(), QDate(), "0", "0", "0.0001", "0.0001", 5, false, false},
    };
    for (const Caso &c : casos) {
        EntradaPreco e = entradaBase();
        e.produto.precos.iniPromo = c.ini;
        e.produto.precos.fimPromo = c.fim;
        e.produto.precos.precoPromo = D(c.promo);
        e.precoGrade = D(c.grade);
        e.precoEspecial = D(c.especial);
        const PrecoPreenchido p = PPreenchePreco(e);
        EXPECT_EQ(p.preco, D(c.preco)) << c.nome;
        EXPECT_EQ(p.tipoPreco, c.tipo) << c.nome;
        EXPECT_EQ(p.promocao, c.promocao) << c.nome;
        ASSERT_EQ(p.avisos.size(), c.aviso ? 1u : 0u) << c.nome;
        if (c.aviso) {
            EXPECT_EQ(p.avisos[0].texto,
                      S("O Preço Promocional do produto 000123é menor que ZERO. Este Produto "
                        "será\rvendido com o Preço de Venda atual: 50,00."));
        }
    }
}

TEST(PrecoLinha, ReservaLiberacaoLinhaAnterior)
{
    EntradaPreco e = entradaBase();
    e.ajustes = {true, false, S("N"), false};
    e.taxaAumento = D("10");
    e.precoReserva = D("40");
    EXPECT_EQ(PPreenchePreco(e).preco, D("44"));

    e.precoReserva.reset();
    e.temSegundoNumero = true;
    e.precoLiberado = D("38");
    EXPECT_EQ(PPreenchePreco(e).preco, D("38"));
    e.ajustes.alteraPrecoPdv = S("M");
    EXPECT_EQ(PPreenchePreco(e).preco, D("50")) << "other modes keep the base without surcharge";
    e.precoLiberado.reset();
    EXPECT_EQ(PPreenchePreco(e).preco, D("50"));

    // An earlier line's price wins only when the term adds nothing or it is the same price.
    EntradaPreco a = entradaBase();
    a.precoLinhaAnterior = D("48");
    EXPECT_EQ(FPrecoBase(a), D("48"));
    a.taxaAumento = D("10");
    EXPECT_EQ(FPrecoBase(a), D("50"));
    a.precoKit = D("12.5");
    EXPECT_EQ(PPreenchePreco(a).preco, D("13.75"));
}

TEST(PrecoLinha, AcrescimoDoTipoDeVenda)
{
    const AjustesAcrescimo fixo{false, true, S("N"), false};
    EXPECT_EQ(PAcrescimoTipoVenda(D("50"), fixo, true, D("10")), D("55"));
    EXPECT_EQ(PAcrescimoTipoVenda(D("50"), fixo, false, D("10")), D("50"));
    EXPECT_EQ(PAcrescimoTipoVenda(D("50"), {false, true, S("S"), false}, true, D("10")), D("50"));
}

TEST(PrecoLinha, RepeteNasLinhasDoMesmoProduto)
{
    std::vector<ItemPedido> itens(3);
    itens[0].codProd = itens[1].codProd = itens[2].codProd = S("000001");
    itens[0].textoGrade = itens[2].textoGrade = S("0001 | AZUL");
    itens[1].textoGrade = S("0002 | VERDE");
    itens[2].precoUnit = D("7.5");
    EXPECT_EQ(PRepetePrecoProduto(itens, 2), 1);
    EXPECT_EQ(itens[0].precoUnit, D("7.5"));
    EXPECT_EQ(itens[1].precoUnit, Decimal());
}

TEST(Recalculo, SomaEParaNaLinhaRuimMantendoOTotal)
{
    std::vector<LinhaRecalculo> linhas{
        {S("000001"), S("2"), S("10,00")}, {S("P00001"), S("1"), S("3,50")}, {S(""), S(""), S("")}};
    ResultadoRecalculo r = PRecalculaPrecos(linhas, {});
    EXPECT_TRUE(r.completo);
    EXPECT_EQ(r.totalSemDesconto, D("23.5"));

    linhas.push_back({S("000002"), S("1"), S("abc")});
    r = PRecalculaPrecos(linhas, {});
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.linhaInvalida, 3u);
    EXPECT_EQ(r.texto, S("Valor inválido para o preço."));
    EXPECT_EQ(linhas[3].preco, S("0"));
    EXPECT_TRUE(r.totaisLinhas.empty()) << "a stopped recalculation hands no partial total";
    EXPECT_EQ(r.totalSemDesconto, Decimal());

    std::vector<LinhaRecalculo> qt{{S("000001"), S("x"), S("1")}};
    r = PRecalculaPrecos(qt, {});
    EXPECT_EQ(r.texto, S("Valor inválido para quantidade."));
    EXPECT_EQ(qt[0].quantidade, S("0"));

    // Re-pricing: special lines are left alone, a refusal stops.
    std::vector<LinhaRecalculo> rp{{S("000001"), S("2"), S("10")}, {S("S00001"), S("1"), S("4")}};
    int chamadas = 0;
    r = PRecalculaPrecos(rp, [&](std::size_t, shell::Recusa &) {
        ++chamadas;
        return std::optional<Decimal>(D("11"));
    });
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(r.totalSemDesconto, D("26"));
    r = PRecalculaPrecos(rp, [](std::size_t, shell::Recusa &recusa) {
        recusa.texto = S("Data inválida.");
        return std::optional<Decimal>();
    });
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.texto, S("Data inválida."));
}

TEST(ChecagemPreco, CustoLiberadoDentroDeUmCentavo)
{
    PrecosLiberados lib{{S("0000010001"), D("9.50")}};
    struct Caso
    {
        const char *preco;
        bool cobre;
    } casos[] = {{"9.50", true}, {"9.51", true}, {"9.49", true}, {"9.52", false}, {"9.48", false}};
    for (const Caso &c : casos)
        EXPECT_EQ(FChecaCustoLiberado(lib, S("000001"), S("0001 | AZUL"), D(c.preco)), c.cobre) << c.preco;
    EXPECT_FALSE(FChecaCustoLiberado(lib, S("000001"), S("0002"), D("9.50")));
}

TEST(ChecagemPreco, AbaixoDoCustoNaGrade)
{
    struct Caso
    {
        const char *nome;
        bool bloqueia;
        const char *preco;
        std::optional<Decimal> custo;
        const char *fator, *multDiv;
        bool liberado, orcamento;
        bool aceita, exclui;
    } casos[] = {
        {"sem bloqueio", false, "1,00", D("5"), "0", "", false, false, true, false},
        {"sem COMPPROD", true, "1,00", std::nullopt, "0", "", false, false, true, false},
        {"0,004 abaixo arredonda igual", true, "10,00", D("10.004"), "0", "", false, false, true, false},
        {"abaixo", true, "9,99", D("10"), "0", "", false, false, false, false},
        {"liberado", true, "9,99", D("10"), "0", "", true, false, true, false},
        {"fator 12 M", true, "100,00", D("10"), "12", "M", false, false, false, false},
        {"fator 12 M acima", true, "120,00", D("10"), "12", "M", false, false, true, false},
        {"fator 12 D", true, "1,00", D("12"), "12", "D", false, false, true, false},
        {"fator 12 D abaixo", true, "0,99", D("12"), "12", "D", false, false, false, false},
        {"orçamento exclui", true, "9,99", D("10"), "0", "", false, true, false, true},
    };
    for (const Caso &c : casos) {
        const ValidacaoPrecoGrid v = FValidaPrecoGrid(c.bloqueia, S("000001"), S(c.preco), c.custo,
                                                      D(c.fator), S(c.multDiv), c.liberado, c.orcamento);
        EXPECT_EQ(v.recusa.aceita(), c.aceita) << c.nome;
        EXPECT_EQ(v.excluiLinha, c.exclui) << c.nome;
    }
    EXPECT_EQ(FValidaPrecoGrid(true, S("000001"), S("9,99"), D("10"), {}, {}, false, false).recusa.texto,
              S("O preço do produto 000001, R$ 9,99, está inferior ao preço de custo!\rO preço de custo é R$ "
                "10,00."));
    EXPECT_EQ(FValidaPrecoGrid(true, S("000001"), S("9,99"), D("10"), {}, {}, false, true).recusa.texto,
              S("O preço do produto 000001, R$ 9,99, está inferior ao preço de custo!\rO preço de custo é R$ "
                "10,00.\rO mesmo não irá fazer parte da venda."));
    const ValidacaoPrecoGrid ruim =
        FValidaPrecoGrid(true, S("000001"), S("x"), D("10"), {}, {}, false, false);
    EXPECT_EQ(ruim.recusa.texto, S("Valor inválido para o preço."));
    EXPECT_TRUE(ruim.zeraPreco);
}

TEST(ChecagemPreco, VerificaCustoPedeLiberacaoMotivo01)
{
    VerificacaoCusto v = PVerificaCusto(S("000001"), D("8"), S("8,00"), D("10"), false);
    EXPECT_TRUE(v.pedeLiberacao);
    EXPECT_EQ(kMotivoLiberacaoCusto, S("01"));
    EXPECT_EQ(v.texto,
              S("O preço está inferior ao preço de custo!\rO preço de custo é R$ 10,00\rFavor informar a "
                "senha de liberação para aceitar a venda com este preço."));
    v = PVerificaCusto(S("000001"), D("8"), S("8,00"), D("10"), true);
    EXPECT_FALSE(v.pedeLiberacao);
    EXPECT_EQ(
        v.texto,
        S("O preço do produto, R$ 8,00, está inferior ao preço de custo!\rO preço de custo é R$ 10,00."));
    EXPECT_FALSE(PVerificaCusto(S("000001"), D("9.996"), S("10,00"), D("10"), false).abaixoDoCusto);
    v = PVerificaCusto(S("000001"), D("0"), S("0,00"), D("10"), false);
    EXPECT_TRUE(v.abaixoDoCusto);
    EXPECT_FALSE(v.pedeLiberacao) << "a zero price is PTermina's question";
    EXPECT_FALSE(PVerificaCusto(S("0000012"), D("1"), S("1,00"), D("10"), false).abaixoDoCusto);
}

TEST(ChecagemPreco, PrecoDeReferencia)
{
    PrecosProduto p;
    p.preco = D("50.004");
    p.preco2 = D("45");
    p.preco3 = D("40");
    p.preco4 = D("35");
    EXPECT_EQ(FPrecoReferenciaVenda(p, S("1"), kHoje, {}, {}), D("50"));
    EXPECT_EQ(FPrecoReferenciaVenda(p, S("4"), kHoje, {}, {}), D("35"));
    EXPECT_EQ(FPrecoReferenciaVenda(p, S("5"), kHoje, {}, {}), Decimal());
    p.precoPromo = D("30");
    p.iniPromo = QDate(2026, 3, 1);
    p.fimPromo = kHoje;
    EXPECT_EQ(FPrecoReferenciaVenda(p, S("1"), kHoje, D("10"), {}), D("33"));
    EXPECT_EQ(FPrecoReferenciaVenda(p, S("1"), kHoje, D("10"), D("20.004")), D("22"));
    EXPECT_EQ(
        FTextoAbaixoPrecoVenda(S("000001"), D("50"), true),
        S("O preço do produto, \"000001\", está inferior ao preço de venda!\rO Preço de Venda deste produto "
          "é R$ 50,00."));
    EXPECT_EQ(FTextoAbaixoPrecoVenda(S("000001"), D("50"), false),
              S("O preço está inferior ao preço de venda!\rO Preço de Venda deste produto é R$ 50,00."));
}

TEST(ChecagemPreco, ProdutoLinhaAceitaZero)
{
    EXPECT_TRUE((ProdutoLinha{S("S"), true, false}.aceitaZero()));
    EXPECT_FALSE((ProdutoLinha{S("P"), true, false}.aceitaZero()));
    EXPECT_FALSE((ProdutoLinha{S("S"), false, false}.aceitaZero()));
}

TEST(ChecagemPreco, ConfereLinhasAntesDeGravar)
{
    const auto linha = [](const char *cod, const char *grade, const char *qt, const char *preco) {
        LinhaConferencia l;
        l.codProd = S(cod);
        l.textoGrade = S(grade);
        l.quantidade = D(qt);
        l.preco = D(preco);
        return l;
    };
    std::vector<LinhaConferencia> linhas{
        linha("000001", "0001 | A", "3", "10"), linha("000002", "0000", "1", "5"),
        linha("000001", "0001 | A", "4", "10"), linha("", "", "0", "0"), linha("000009", "0000", "0", "0")};
    std::vector<Decimal> referencias;
    const auto estoque = [&](std::size_t, const Decimal &q) {
        referencias.push_back(q);
        return shell::Recusa{};
    };
    EXPECT_TRUE(FConfEstPreco(linhas, {}, {}, estoque).aceita()) << "stops at the first empty code";
    EXPECT_EQ(referencias, (std::vector<Decimal>{D("7"), D("1"), D("7")}));

    RegrasConferencia regras;
    regras.blVdPrCus = true;
    linhas[0].precoCusto = D("12");
    linhas[1].quantidade = Decimal();
    shell::Recusa r = FConfEstPreco(linhas, regras, {}, {});
    EXPECT_TRUE(r.recusada());
    ASSERT_EQ(r.avisos.size(), 2u) << "every failing line is reported";
    EXPECT_EQ(
        r.avisos[0].texto,
        S("O preço do produto, R$ 10,00, está inferior ao preço de custo.\rO preço de custo é R$ 12,00."));
    EXPECT_EQ(r.avisos[1].texto, S("Quantidade inválida para o Produto: 000002."));

    linhas[1].quantidade = D("1");
    linhas[0].noOrcamento = true;
    r = FConfEstPreco(linhas, regras, {}, {});
    EXPECT_TRUE(r.aceita()) << "the quote holds the product";
    EXPECT_EQ(r.avisos.size(), 1u);
    linhas[0].noOrcamento = false;
    EXPECT_TRUE(FConfEstPreco(linhas, regras, {{S("0000010001"), D("10")}}, {}).aceita());

    linhas[1].preco = Decimal();
    r = FConfEstPreco(linhas, {}, {}, {});
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto, S("Preço inválido para o Produto: 000002."));
    linhas[1].aceitaPrecoZero = true;
    EXPECT_TRUE(FConfEstPreco(linhas, {}, {}, {}).aceita());

    linhas[1].cadastrado = false;
    r = FConfEstPreco(linhas, {}, {}, {});
    EXPECT_EQ(r.texto, S("O produto: 000002 não está cadastrado."));
}

TEST(ChecagemPreco, TeclasDoPreco)
{
    struct Caso
    {
        char tecla;
        const char *modo;
        bool pode;
        bool passa;
    } casos[] = {
        {'5', "M", true, false}, {'(', "M", true, true}, {',', "M", true, false},
        {'5', "X", true, true},  {',', "X", true, true}, {'\b', "X", true, true},
        {'a', "X", true, false}, {'a', "S", true, true}, {'5', "M", false, true},
    };
    for (const Caso &c : casos) {
        const QChar r = FFiltraTeclaPreco(QChar(c.tecla), S(c.modo), c.pode);
        EXPECT_EQ(r == QChar(c.tecla), c.passa) << c.tecla << c.modo;
        if (!c.passa) {
            EXPECT_EQ(r, QChar(12));
        }
    }
}

TEST(ChecagemPreco, TeclasPorModo)
{
    const QString cancelamento = S("Não é possível realizar alterações no modo de cancelamento.\rÉ possível "
                                   "somente a exclusão dos registros.");
    const QString consulta =
        S("Não é possível realizar alterações no modo de consulta.\rÉ possível somente a "
          "visualização dos registros.");
    struct Caso
    {
        const char *opcao;
        QChar tecla;
        QString texto;
    } casos[] = {
        {"E", u'5', cancelamento}, {"C", u'a', consulta}, {"P", QChar(13), consulta},
        {"E", QChar(27), {}},      {"C", u'.', {}},       {"C", u'(', {}},
        {"I", u'5', {}},           {"A", u'5', {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FTravaTeclaModo(S(c.opcao), c.tecla), c.texto) << c.opcao << " " << int(c.tecla.unicode());
}

TEST(Desconto, PercentualDoPedido)
{
    const std::vector<Decimal> totais{D("100"), D("100.004")};
    Decimal total;
    EXPECT_EQ(FDesconto(totais, {D("5"), D("2"), D("20"), {}}, 2, &total), D("17"));
    EXPECT_EQ(total, D("200"));
    EXPECT_EQ(FDesconto(totais, {D("5"), D("2"), D("20"), D("1")}, 2), D("10"))
        << "a promotion drops the rates";
    EXPECT_EQ(FDesconto({}, {D("5"), {}, D("20"), {}}, 2), D("5"));
}

TEST(Desconto, LimiteComLiberacao)
{
    struct Caso
    {
        const char *percentual, *maximo;
        bool orcamento, alteraPdvImp;
        bool pede;
    } casos[] = {
        {"10.004", "10", false, false, false}, {"10.01", "10", false, false, true},
        {"50", "0", false, false, false},      {"50", "10", true, true, false},
        {"50", "10", true, false, true},
    };
    for (const Caso &c : casos) {
        const TratamentoDesconto t = FTrataDesconto({D("200")}, {{}, D(c.percentual), {}, {}}, c.orcamento,
                                                    {}, {}, {D(c.maximo), c.alteraPdvImp, false});
        EXPECT_EQ(t.pedeLiberacao, c.pede) << c.percentual << " " << c.maximo;
    }
    const TratamentoDesconto t =
        FTrataDesconto({D("200")}, {{}, D("10"), {}, {}}, false, D("10"), D("10"), {D("20"), false, false});
    EXPECT_EQ(t.totalGeral, D("191"));
    const TratamentoDesconto semFrete =
        FTrataDesconto({D("200")}, {{}, D("10"), {}, {}}, false, D("10"), D("10"), {D("20"), false, true});
    EXPECT_EQ(semFrete.totalGeral, D("180"));
    // An order from a quote measures the limit by its discount value over its promotion.
    const TratamentoDesconto orc =
        FTrataDesconto({D("200")}, {{}, {}, D("30"), D("10")}, true, {}, {}, {D("10"), false, false});
    EXPECT_EQ(orc.percentual.arredondado(4), D("10.5263"));
    EXPECT_TRUE(orc.pedeLiberacao);
}

TEST(Desconto, AplicaNoTotal)
{
    EXPECT_EQ(PAplicaDescontoTotal({D("33.33")}, {{}, D("10"), {}, {}}, D("10"), D("10"), false), D("41"));
    EXPECT_EQ(PAplicaDescontoTotal({D("33.33")}, {{}, D("10"), {}, {}}, D("10"), D("10"), true), D("30"));
}

namespace {

ImpostosProduto produtoImpostos()
{
    ImpostosProduto p;
    p.regioes = {ConjuntoImposto{D("18"), D("100"), S("000")}, ConjuntoImposto{D("12"), D("100"), S("010")},
                 ConjuntoImposto{D("7"), D("100"), S("020")}, ConjuntoImposto{D("4"), D("50"), S("030")}};
    p.diversos = {D("1"), D("10"), S("090")};
    p.tipoDiversos = S("AB");
    return p;
}

} // namespace

TEST(Impostos, RegiaoPorListaDeEstados)
{
    const std::array<QString, 4> regioes{S("SPRJ"), S("PR,SC"), S(""), S("AM")};
    struct Caso
    {
        std::optional<QString> estado;
        int regiao;
    } casos[] = {{S("SP"), 0}, {S("RJ"), 0},  {S("PR"), 1}, {S("sc"), 1},
                 {S("AM"), 3}, {S("MG"), -1}, {S(""), -1},  {std::nullopt, 0}};
    for (const Caso &c : casos)
        EXPECT_EQ(FRegiaoEstado(regioes, c.estado), c.regiao)
            << c.estado.value_or(S("sem cliente")).toStdString();
    EXPECT_EQ(FRegiaoEstado({S(""), S(" "), S("MG"), S("")}, std::nullopt), 2);
}

TEST(Impostos, RegraDoItem)
{
    const std::array<QString, 4> regioes{S("SP"), S("PR"), S("MG"), S("AM")};
    const ImpostosProduto p = produtoImpostos();
    const ConjuntoImposto zero{};
    struct Caso
    {
        const char *nome, *tpOperacao;
        std::optional<ClienteImposto> cliente;
        bool porRegiao;
        ConjuntoImposto esperado;
    } casos[] = {
        {"operação 1", "1", ClienteImposto{S("PR"), S("F"), S("123"), S("")}, true, p.regioes[0]},
        {"operação B", "B", std::nullopt, true, p.regioes[0]},
        {"IcmsPorRegiao N", "2", ClienteImposto{S("PR"), S("J"), S("1"), S("")}, false, p.regioes[0]},
        {"pessoa física", "2", ClienteImposto{S("SP"), S("F"), S("ISENTO"), S("")}, true, p.regioes[3]},
        {"pessoa física com IE PR", "3", ClienteImposto{S("PR"), S("F"), S("PR123"), S("")}, true,
         p.regioes[1]},
        {"diversos", "4", ClienteImposto{S("SP"), S("J"), S("1"), S("B")}, true, p.diversos},
        {"região 2", "A", ClienteImposto{S("MG"), S("J"), S("1"), S("")}, true, p.regioes[2]},
        {"empresa na região 3", "2", ClienteImposto{S("AM"), S("J"), S("1"), S("")}, true, zero},
        {"fora das regiões", "2", ClienteImposto{S("BA"), S("J"), S("1"), S("")}, true, zero},
        {"estado vazio", "2", ClienteImposto{S(""), S("J"), S("1"), S("")}, true, zero},
        {"sem cliente", "2", std::nullopt, true, p.regioes[0]},
    };
    for (const Caso &c : casos) {
        const ImpostosItem r = CarregaImpostos(p, S(c.tpOperacao), c.cliente, regioes, c.porRegiao);
        EXPECT_EQ((ConjuntoImposto{r.aliqIcms, r.baseIcms, r.codTribut}), c.esperado) << c.nome;
        EXPECT_EQ(r.aliqIss, Decimal()) << c.nome;
    }
    ImpostosProduto servico = p;
    servico.servico = true;
    servico.aliqIss = D("5");
    EXPECT_EQ(CarregaImpostos(servico, S("1"), std::nullopt, regioes, true).aliqIss, D("5"));
}
