#include "purchases/entrada/ConversaoUnidade.h"
#include "purchases/entrada/Impostos.h"
#include "purchases/entrada/Itens.h"
#include "purchases/entrada/SubstituicaoTributaria.h"

#include <gtest/gtest.h>

using namespace compras;

namespace {

Decimal d(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

ValoresItem item(const char *q, const char *p, const char *desc = "0")
{
    ValoresItem v;
    v.quantidade = d(q);
    v.precoNf = d(p);
    v.descVlr = d(desc);
    v.totalNf = d("100000");
    return v;
}

Cadastrados cadastrados(std::initializer_list<QString> codigos)
{
    return Cadastrados(codigos);
}

// An empty beginning stands for no refusal.
bool comeca(const QString &texto, const char *inicio)
{
    return *inicio == 0 ? texto.isEmpty() : texto.startsWith(QString::fromUtf8(inicio));
}

} // namespace

TEST(ItensEntrada, ValorIpiConsideraOuNaoODesconto)
{
    struct Caso
    {
        const char *considera;
        const char *ipi;
    } casos[] = {{"S", "1.62"}, {"N", "1.82"}, {"", "1.82"}};
    for (const auto &c : casos) {
        auto v = item("2", "10.00", "1.00");
        v.descPercNota = d("10");
        v.aliqIpi = d("10");
        v.consideraDescontoIPI = QString::fromLatin1(c.considera);
        const auto r = AliqIpiExit2(true, v);
        ASSERT_TRUE(r.recusa.aceita()) << c.considera;
        ASSERT_TRUE(r.vlrAliqIpi) << c.considera;
        EXPECT_EQ(*r.vlrAliqIpi, d(c.ipi)) << c.considera;
    }
    // With the items' Ok focused nothing is recomputed; above 100 is refused and cleared.
    auto v = item("2", "10.00");
    v.aliqIpi = d("10");
    v.okComFoco = true;
    EXPECT_FALSE(AliqIpiExit2(true, v).vlrAliqIpi);
    v.aliqIpi = d("100.01");
    const auto r = AliqIpiExit2(true, v);
    EXPECT_EQ(r.recusa.texto, QStringLiteral("Aliq. Ipi não pode ser maior que 100."));
    EXPECT_TRUE(r.recusa.limpaCampo);
    EXPECT_TRUE(AliqIpiExit2(false, v).recusa.aceita());
}

TEST(ItensEntrada, ValorIpiDigitadoDaAAliquota)
{
    auto v = item("10", "10");
    v.vlrAliqIpi = d("10");
    auto r = FValidaValorIPI(true, v);
    ASSERT_TRUE(r.aliqIpi);
    EXPECT_EQ(*r.aliqIpi, d("10"));
    v.vlrAliqIpi = d("100.01");
    r = FValidaValorIPI(true, v);
    EXPECT_EQ(r.recusa.texto, QStringLiteral("Valor do IPI não pode ser maior que o total do item."));
    EXPECT_EQ(r.vlrAliqIpi, Decimal());
}

TEST(ItensEntrada, ValoresNegativosRecusadosComONomeDoCampo)
{
    auto v = item("1", "-1");
    v.descVlr = d("-1");
    v.percDesc = d("-1");
    const auto preco = PrecoNFExit2(true, v, true, std::nullopt).recusa;
    EXPECT_EQ(preco.texto,
              QStringLiteral("Valor inválido. Não é permitido valor negativo para o campo Valor Unitário."));
    EXPECT_TRUE(preco.limpaCampo);
    EXPECT_EQ(preco.campo, QStringLiteral("PrecoNf"));
    EXPECT_TRUE(DescVlrExit2(true, v).recusa.texto.endsWith(QStringLiteral("Desc. Valor Unitário.")));
    EXPECT_TRUE(
        PercDescExit2(true, v).recusa.texto.endsWith(QStringLiteral("Percentual de Desc. Valor Unitário.")));
    EXPECT_TRUE(AliqIcmexit2(true, d("-0.01")).texto.endsWith(QStringLiteral("Alíquota ICMS.")));
    EXPECT_TRUE(BaseIcmExit2(true, d("-0.01")).texto.endsWith(QStringLiteral("Base ICMS.")));
    EXPECT_TRUE(BaseIcmExit2(false, d("-0.01")).aceita());
    EXPECT_EQ(AliqIcmexit2(true, d("100.01")).texto, QStringLiteral("Aliq. Icm não pode ser maior que 100."));
    EXPECT_TRUE(AliqIcmexit2(true, d("100")).aceita());
}

TEST(ItensEntrada, PrecoUnitarioZeroEToleranciaDaOrdem)
{
    auto v = item("2", "0");
    EXPECT_EQ(PrecoNFExit2(true, v, false, std::nullopt).recusa.texto,
              QStringLiteral("Valor unitário não pode ser negativo ou zero."));
    EXPECT_TRUE(PrecoNFExit2(true, v, true, std::nullopt).recusa.aceita());

    PrecoOrdem ordem{d("10.00"), d("10"), 2};
    struct Caso
    {
        const char *preco;
        bool aceito;
    } casos[] = {{"10.00", true}, {"11.00", true}, {"11.01", false}, {"9.00", true}};
    for (const auto &c : casos) {
        v = item("2", c.preco, "1");
        const auto r = PrecoNFExit2(true, v, false, ordem);
        EXPECT_EQ(r.recusa.aceita(), c.aceito) << c.preco;
        if (c.aceito) {
            EXPECT_EQ(r.precoTotal, Decimal(2) * (d(c.preco) - Decimal(1))) << c.preco;
        }
    }
}

TEST(ItensEntrada, DescontosDoItem)
{
    struct Caso
    {
        const char *perc;
        bool aceito;
    } casos[] = {{"0", true}, {"99.9999", true}, {"100", false}, {"150", false}};
    for (const auto &c : casos) {
        auto v = item("2", "10");
        v.percDesc = d(c.perc);
        const auto r = PercDescExit2(true, v);
        EXPECT_EQ(r.recusa.aceita(), c.aceito) << c.perc;
        if (!c.aceito) {
            EXPECT_EQ(r.recusa.texto, QStringLiteral("Desconto percentual deve ser menor que 100%."));
        }
    }
    auto v = item("2", "10", "10");
    EXPECT_EQ(DescVlrExit2(true, v).recusa.texto,
              QStringLiteral("Desconto deve ser menor que o valor unitário."));
    v = item("2", "10", "5");
    v.totalNf = d("4");
    EXPECT_EQ(DescVlrExit2(true, v).recusa.texto,
              QStringLiteral("O valor do desconto não pode ser maior que o total da nota."));
    v.totalNf = d("100");
    EXPECT_EQ(DescVlrExit2(true, v).precoTotal, d("10"));
    // Without a unit price the price comes from the item's total.
    v = item("4", "0", "1");
    v.precoTotal = d("36");
    EXPECT_EQ(DescVlrExit2(true, v).precoNf, d("8"));
    v = item("4", "0", "1");
    v.precoTotal = d("36");
    EXPECT_EQ(PrecoTotalExit2(true, v).precoNf, d("10"));
}

TEST(ItensEntrada, QuantidadeDaOrdemComTolerancia)
{
    struct Caso
    {
        const char *modo;
        const char *quantidade, *antiga;
        const char *resultado; // "" accepted, else "maior"/"menor"
        const char *volta;
    } casos[] = {
        {"I", "110", "0", "", ""},        {"I", "110.5", "0", "maior", "0"},
        {"I", "90", "0", "", ""},         {"I", "89", "0", "menor", "0"},
        {"A", "100", "50", "", ""},       {"A", "110.5", "50", "maior", "50"},
        {"A", "89", "50", "menor", "50"},
    };
    for (const auto &c : casos) {
        QuantidadeOrdem q;
        q.codProd = QStringLiteral("000123");
        q.modoItem = QString::fromLatin1(c.modo);
        q.quantidade = d(c.quantidade);
        q.quantidadeAntiga = d(c.antiga);
        q.entregue = q.modoItem == QLatin1String("A") ? d("50") : Decimal();
        q.pedida = d("100");
        q.prodNaoCadOC = 2;
        q.percTolerancia = d("10");
        const auto r = FConfereQuantidadeOrdem(q);
        const QString como = QString::fromLatin1(c.resultado);
        if (como.isEmpty()) {
            EXPECT_TRUE(r.recusa.aceita()) << c.modo << c.quantidade;
            continue;
        }
        EXPECT_TRUE(
            r.recusa.texto.startsWith(QStringLiteral("O produto 000123 não poderá ser incluído na nota.\r"
                                                     "Sua quantidade está ") +
                                      como))
            << c.modo << c.quantidade << r.recusa.texto.toStdString();
        EXPECT_EQ(r.quantidade, d(c.volta)) << c.modo << c.quantidade;
    }
    QuantidadeOrdem q;
    q.modoItem = QStringLiteral("I");
    q.quantidade = d("101");
    q.pedida = d("100");
    q.bloqueiaMaior = true;
    EXPECT_EQ(FConfereQuantidadeOrdem(q).recusa.texto,
              QStringLiteral("Quantidade da NF está maior que a quantidade da OC."));
}

TEST(ItensEntrada, ProdutoInativoOuBloqueado)
{
    struct Caso
    {
        const char *cod, *ativo, *bloqueado, *mensagem;
    } casos[] = {
        {"000123", "S", "N", ""},
        {"000123", "N", "N", "Produto desativado."},
        {"P00123", "N", "N", ""},
        {"P00123", "N", "S", "Produto bloqueado para movimentação."},
        {"000123", "S", "S", "Produto bloqueado para movimentação."},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FProdutoLiberado(QString::fromLatin1(c.cod), QString::fromLatin1(c.ativo),
                                   QString::fromLatin1(c.bloqueado))
                      .texto,
                  QString::fromUtf8(c.mensagem))
            << c.cod << c.ativo << c.bloqueado;
}

TEST(ItensEntrada, TotaisDoCabecalhoAteOTotalDaNota)
{
    struct Caso
    {
        TotalCabecalho qual;
        const char *mensagem;
    } casos[] = {
        {TotalCabecalho::TotalIPI, "Total IPI não pode ser maior que o total NF."},
        {TotalCabecalho::TotalIcm, "Total ICMS não pode ser maior que o total NF."},
        {TotalCabecalho::IcmSubstit, "Substituição tributária não pode ser maior que o total NF."},
        {TotalCabecalho::Encargos, "O valor de encargos não pode ser maior que o total da NF."},
        {TotalCabecalho::DescBoleta, "Desconto fora NF não pode ser maior que o total NF."},
    };
    for (const auto &c : casos) {
        EXPECT_TRUE(FConfereTotalCabecalho(c.qual, true, d("100"), d("100")).aceita());
        const auto r = FConfereTotalCabecalho(c.qual, true, d("100.01"), d("100"));
        EXPECT_EQ(r.texto, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(r.limpaCampo);
        EXPECT_TRUE(FConfereTotalCabecalho(c.qual, true, d("-1"), d("100"))
                        .texto.startsWith(QStringLiteral("Valor inválido.")));
    }
    const auto r = FConfereTotalCabecalho(TotalCabecalho::TotalIcm, true, d("18"), d("100"), Decimal());
    EXPECT_TRUE(r.texto.startsWith(QStringLiteral("Atenção!\rA base do ICMS informada é zero.")));
    EXPECT_EQ(r.campo, QStringLiteral("IcmSubstit"));
}

TEST(CfopsEntrada, PrimeiroESegundoCfop)
{
    const auto cfops = cadastrados({QStringLiteral("1102"), QStringLiteral("2102"), QStringLiteral("5102"),
                                    QStringLiteral("6102"), QStringLiteral("8102")});
    struct Caso
    {
        const char *ccfop;
        const char *inicio; // of the message; "" accepted
    } casos[] = {
        {"1102/    ", ""},
        {"5102/    ", "Primeiro CFOP inválido!"},
        {"1102/1102", "Você está utilizando a Natureza de Operação \"1102\" duas vezes."},
        {"1102/6102", "Segundo CFOP inválido !"},
        {"1102/8102", ""},
        {"1999/    ", "A natureza de operação \"1999\" não está cadastrada"},
        {"1102/2999", "A natureza de operação \"2999\" não está cadastrada"},
    };
    for (const auto &c : casos) {
        const auto r = CCFOPExit2(QString::fromLatin1(c.ccfop), QStringLiteral("1102/    "), cfops);
        EXPECT_TRUE(comeca(r.recusa.texto, c.inicio)) << c.ccfop << r.recusa.texto.toStdString();
        EXPECT_EQ(r.recusa.aceita(), *c.inicio == 0) << c.ccfop;
    }
    // Blank takes the operation's NOP; a blank NOP is refused as blank.
    auto r = CCFOPExit2(QStringLiteral("    /    "), QStringLiteral("1102"), cfops);
    EXPECT_EQ(r.ccfop, QStringLiteral("1102"));
    EXPECT_TRUE(r.recusa.aceita());
    r = CCFOPExit2(QStringLiteral("    /    "), QString(), cfops);
    EXPECT_EQ(r.recusa.texto, QStringLiteral("O campo \"CFOP\" não pode ficar em branco."));
}

TEST(CfopsEntrada, TerceiroEQuartoCfop)
{
    const auto cfops = cadastrados(
        {QStringLiteral("1102"), QStringLiteral("2102"), QStringLiteral("1403"), QStringLiteral("5405")});
    struct Caso
    {
        const char *ccfop, *ccfop2, *inicio;
    } casos[] = {
        {"1102/    ", "2102/    ",
         "Caso queira entrar com no máximo duas CFOPs, utilize o campo a esquerda."},
        {"1102/2102", "1403/    ", ""},
        {"1102/2102", "1102/    ", "Você está utilizando a mesma Natureza de Operação duas vezes."},
        {"1102/2102", "1403/1403", "Você está utilizando a mesma Natureza de Operação duas vezes."},
        {"1102/2102", "1999/    ", "A Natureza de Operação \"1999\""},
        {"1102/2102", "5405/    ", "Terceiro CFOP inválido!"},
        {"1102/2102", "1403/5405", "Quarto CFOP inválido!"},
    };
    for (const auto &c : casos) {
        const auto r = CCFOP2Exit2(QString::fromLatin1(c.ccfop), QString::fromLatin1(c.ccfop2), cfops);
        EXPECT_TRUE(comeca(r.recusa.texto, c.inicio)) << c.ccfop2 << r.recusa.texto.toStdString();
        EXPECT_EQ(r.recusa.aceita(), *c.inicio == 0) << c.ccfop2;
    }
    EXPECT_TRUE(CCFOP2Exit2(QStringLiteral("1102/    "), QStringLiteral("    /    "), cfops).vazio);

    const auto cab = FCfopsCabecalho(QStringLiteral("1102/2102"), QStringLiteral("3102/8102"));
    EXPECT_TRUE(FCFOPsIniciamCom(cab, QStringLiteral("123")));
    EXPECT_FALSE(FCFOPsIniciamCom(cab, QStringLiteral("23")));
    EXPECT_TRUE(FCFOPsIniciamCom(FCfopsCabecalho(QStringLiteral("1102/9102"), {}), QStringLiteral("1")));
    // the halves are split at the bar: a text without the mask's blanks gives the same CFOPs
    const std::array<QString, 4> esperado{QStringLiteral("1102"), QString(), QString(),
                                          QStringLiteral("2102")};
    EXPECT_EQ(FCfopsCabecalho(QStringLiteral("1102/"), QStringLiteral("/2102")), esperado);
    EXPECT_EQ(FCfopsCabecalho(QStringLiteral("1102/    "), QStringLiteral("    /2102")), esperado);
}

TEST(CfopsEntrada, CfopDoItem)
{
    const auto cab = FCfopsCabecalho(QStringLiteral("1102/2102"), QStringLiteral("1403/    "));
    EXPECT_TRUE(CFOPExit2(true, QStringLiteral("1403"), cab, QStringLiteral("COMPRA")).aceita());
    EXPECT_EQ(CFOPExit2(true, QString(), cab, {}).texto, QStringLiteral("CFOP não pode ficar em branco."));
    EXPECT_EQ(
        CFOPExit2(true, QStringLiteral("1556"), cab, QStringLiteral("COMPRA")).texto,
        QStringLiteral("A natureza de operação do CFOP informado não confere com os que foram informados na "
                       "natureza de operação: COMPRA."));

    const QStringList doCst{QStringLiteral("1102"), QStringLiteral("2102")};
    EXPECT_TRUE(FValidaCFOPCSTEntrada(QStringLiteral("1102"), doCst, true, false).aceita());
    EXPECT_TRUE(FValidaCFOPCSTEntrada(QStringLiteral("1403"), {}, true, false).aceita());
    EXPECT_TRUE(FValidaCFOPCSTEntrada(QStringLiteral("1403"), doCst, true, true).aceita());
    EXPECT_EQ(FValidaCFOPCSTEntrada(QStringLiteral("1403"), doCst, true, false).texto,
              QStringLiteral("CFOP não cadastrado para este código tributário."));
    EXPECT_EQ(FValidaCFOPCSTEntrada(QStringLiteral("1403"), doCst, false, false).texto,
              QStringLiteral("CFOP do cabeçalho da nota não cadastrado para este código tributário."));

    // Twelve foreign items: one line break after the eleventh code.
    std::vector<std::pair<QString, QString>> itens{{QStringLiteral("000900"), QStringLiteral("1102")}};
    for (int i = 1; i <= 12; ++i)
        itens.emplace_back(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("1556"));
    const auto r = FVerificaCFOPItens(cab, itens);
    EXPECT_EQ(r.texto.count(QLatin1Char('\r')), 2);
    EXPECT_TRUE(r.texto.contains(QStringLiteral("000011; \r000012; ")));
    EXPECT_FALSE(r.texto.contains(QStringLiteral("000900")));
    EXPECT_TRUE(FVerificaCFOPItens(FCfopsCabecalho({}, {}), itens).aceita());
}

TEST(CfopsEntrada, RegrasDoCst)
{
    const auto csts = cadastrados(
        {QStringLiteral("000"), QStringLiteral("020"), QStringLiteral("060"), QStringLiteral("040")});
    struct Caso
    {
        const char *ct, *base, *aliq, *substrib, *st;
        const char *mensagem;
        const char *campo;
    } casos[] = {
        {"20", "100", "18", "N", "0", "Para o código de CST 020 a base de icms deve ser menor que 100%.",
         "BaseIcm"},
        {"20", "61.11", "18", "N", "0", "", ""},
        {"20", "0", "18", "N", "0", "Para o código de CST 020 a base de icms deve ser maior que zero.",
         "BaseIcm"},
        {"20", "61.11", "0", "N", "0", "Para o código de CST 020 a alíquota de icms deve ser maior que zero.",
         "AliqIcm"},
        {"0", "100", "18", "N", "0", "", ""},
        {"000", "90", "18", "N", "0", "Para o código de CST 000 a base de icms deve ser igual a 100%.",
         "BaseIcm"},
        {"000", "100", "0", "N", "0", "Para o código de CST 000 a alíquota de icms deve ser maior que zero.",
         "AliqIcm"},
        {"60", "0", "0", "N", "5",
         "Para o código de CST 060 o produto deve estar configurado como substituição tributária na entrada.",
         "CT"},
        {"60", "0", "0", "S", "0",
         "Valor referente à substituição tributária não foi informado no cabeçalho da nota.", "CT"},
        {"60", "0", "0", "S", "5", "", ""},
        {"40", "0", "0", "N", "0", "", ""},
        {"99", "0", "0", "N", "0", "Código tributário não cadastrado.", "CT"},
        {"", "0", "0", "N", "0", "Código tributário não pode ficar em branco.", "CT"},
    };
    for (const auto &c : casos) {
        const auto r = FValidaCST(true, QString::fromLatin1(c.ct), csts, d(c.base), d(c.aliq),
                                  QString::fromLatin1(c.substrib), d(c.st));
        EXPECT_EQ(r.recusa.texto, QString::fromUtf8(c.mensagem)) << c.ct << " " << c.base;
        EXPECT_EQ(r.recusa.campo, QString::fromLatin1(c.campo)) << c.ct;
    }
    EXPECT_EQ(FValidaCST(true, QStringLiteral("20"), csts, d("61.11"), d("18"), {}, {}).ct,
              QStringLiteral("020"));
}

TEST(TotaisEntrada, DiferencaPelaReacaoConfigurada)
{
    const std::array<Decimal, 4> difItens{d("0.02"), {}, {}, {}};
    struct Caso
    {
        const char *tolerancia, *reacao;
        bool recusa, aviso, liberacao;
    } casos[] = {
        {"0.01", "1", false, true, false},  {"0.01", "3", true, false, false},
        {"0.05", "1", false, false, false}, {"0.05", "3", false, false, false},
        {"0.01", "2", false, false, true},  {"0.01", "0", false, false, false},
    };
    for (const auto &c : casos) {
        const auto t = FValidaTotais(d(c.tolerancia), QString::fromLatin1(c.reacao), difItens);
        EXPECT_EQ(t.recusa.recusada(), c.recusa) << c.tolerancia << c.reacao;
        EXPECT_EQ(!t.avisos.empty(), c.aviso) << c.tolerancia << c.reacao;
        EXPECT_EQ(t.pedeLiberacao, c.liberacao) << c.tolerancia << c.reacao;
    }
    // The first difference over the tolerance names the alert; a negative one counts by its size.
    const auto t = FValidaTotais(d("0.01"), QStringLiteral("3"), {Decimal(), d("0.01"), d("-0.03"), d("5")});
    EXPECT_EQ(t.recusa.texto,
              QStringLiteral("Existe uma diferença entre o total do ipi informado e o calculado."));
    EXPECT_EQ(t.recusa.titulo, QStringLiteral("Alerta"));
}

TEST(SubstituicaoEntrada, StForaDaNota)
{
    NotaST nota;
    nota.totalNf = d("100");
    ItemST it{QStringLiteral("1"), d("10"), d("10.00"), {}, {}, d("18"), d("100"), QStringLiteral("S")};
    const auto dados = PCalculaSTForaNF(nota, it);
    EXPECT_EQ(dados.icmsProprio, d("18"));
    EXPECT_EQ(PRecalculaValorSTForaNF(dados, d("40"), d("18"), d("100")), d("7.20"));

    NotaST vazia; // goods value 0
    EXPECT_EQ(FRateioItem(vazia, d("10"), d("10")), Decimal());
    nota.totalNf = d("250");
    nota.freteNf = d("50");
    EXPECT_EQ(FRateioItem(nota, d("10"), d("10")), d("0.5"));
    nota.descontoAbateIcms = true;
    nota.descVlrNf = d("50");
    EXPECT_EQ(FRateioItem(nota, d("10"), d("10")), d("0.4"));
}

TEST(SubstituicaoEntrada, LimitesDosCamposDeSt)
{
    EXPECT_TRUE(FValidaAliqST(true, d("30")).aceita());
    EXPECT_FALSE(FValidaAliqST(true, d("30.01")).aceita());
    EXPECT_FALSE(FValidaAliqST(true, Decimal()).aceita());
    EXPECT_TRUE(FValidaAliqST(false, Decimal()).aceita());
    EXPECT_TRUE(FValidaLucroST(true, d("999.99")).aceita());
    EXPECT_EQ(FValidaLucroST(true, d("1000")).texto,
              QStringLiteral("O percentual de lucro da Subst. Tributária deve ser menor que 1000."));
    EXPECT_TRUE(FValidaBaseST(true, d("-1")).texto.endsWith(QStringLiteral("Base S.T..")));

    struct Caso
    {
        const char *lucro, *base, *aliq, *campo;
    } casos[] = {{"0", "0", "0", ""},
                 {"40", "0", "18", "VlrBaseSt"},
                 {"40", "100", "0", "VlrAliqSt"},
                 {"0", "100", "18", "VlrLucroST"},
                 {"40", "100", "18", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(FValidaSTForaNF(d(c.lucro), d(c.base), d(c.aliq), Decimal()).campo,
                  QString::fromLatin1(c.campo))
            << c.lucro << c.base << c.aliq;
}

TEST(SubstituicaoEntrada, ValoresPadraoPorRegiao)
{
    RegioesST r;
    r.regioes = {QStringLiteral("SP/RJ"), QStringLiteral("PR/SC"), QStringLiteral("BA"),
                 QStringLiteral("GO/DF")};
    r.aliquotas = {d("18"), d("12"), d("19"), d("17")};
    r.bases = {d("100"), d("90"), d("80"), d("70")};
    r.lucro = d("40");
    // "MG" is region 00 though the list does not name it.
    auto v = PValoresPadraoSTForaNF(QStringLiteral("MG"), r, d("18"));
    EXPECT_EQ(v.aliq, d("18"));
    EXPECT_EQ(v.base, d("100"));
    EXPECT_EQ(v.lucro, d("40"));
    v = PValoresPadraoSTForaNF(QStringLiteral("SC"), r, d("18"));
    EXPECT_EQ(v.aliq, d("12"));
    EXPECT_EQ(v.base, d("90"));
    v = PValoresPadraoSTForaNF(QStringLiteral("AM"), r, d("17.5"));
    EXPECT_EQ(v.aliq, d("17.5"));
    EXPECT_EQ(v.base, Decimal());
    EXPECT_EQ(v.lucro, Decimal());

    EXPECT_EQ(FAliqInternaST(d("18"), QStringLiteral("BA"), r), d("18"));
    EXPECT_EQ(FAliqInternaST(Decimal(), QStringLiteral("BA"), r), d("19"));
    EXPECT_EQ(FAliqInternaST(Decimal(), std::nullopt, r), Decimal());
    EXPECT_EQ(FAliqInternaST(Decimal(), QStringLiteral("AM"), r), Decimal());
}

TEST(ConversaoEntrada, UnidadeDoFornecedorNaDeEstoque)
{
    struct Caso
    {
        const char *op, *fator, *q, *p, *qConv, *pConv;
    } casos[] = {
        {"M", "12", "2", "120.00", "24", "10"}, {"m", "12", "5", "24.00", "60", "2"},
        {"D", "4", "20", "2.50", "5", "10"},    {"M", "0", "2", "120.00", "2", "120"},
        {"X", "12", "2", "120.00", "2", "120"},
    };
    for (const auto &c : casos) {
        const auto r = PConverteUnidadeItem(QString::fromLatin1(c.op), d(c.fator), d(c.q), d(c.p), d("1"));
        EXPECT_EQ(r.quantidade, d(c.qConv)) << c.op << c.fator;
        EXPECT_EQ(r.preco, d(c.pConv)) << c.op << c.fator;
        // The invoice's value survives the conversion.
        EXPECT_EQ(r.quantidade * r.preco, d(c.q) * d(c.p)) << c.op << c.fator;
    }
    EXPECT_EQ(FCodigoMultDiv(QStringLiteral("m")), 1);
    EXPECT_EQ(FCodigoMultDiv(QStringLiteral("D")), 2);
    EXPECT_EQ(FCodigoMultDiv(QStringLiteral("x")), 0);
    EXPECT_EQ(FTextoMultDiv(2), QStringLiteral("D"));
    EXPECT_EQ(FTextoMultDiv(3), QString());
}

TEST(ConversaoEntrada, DialogoDoFator)
{
    struct Caso
    {
        const char *un, *fator, *md, *campo;
    } casos[] = {
        {"", "12", "M", "edUnEnt"},       {"CX", "0", "M", "edFatorConv"},   {"CX", "", "M", "edFatorConv"},
        {"CX", "1a", "M", "edFatorConv"}, {"CX", "12", "X", "edMultDivide"}, {"cx", "12", "m", ""},
        {"CX", "1.234,5", "D", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FConfereFatorConversao(QString::fromLatin1(c.un), QStringLiteral("UN"),
                                         QString::fromLatin1(c.fator), QString::fromLatin1(c.md))
                      .recusa.campo,
                  QString::fromLatin1(c.campo))
            << c.un << c.fator << c.md;
    const auto ok = FConfereFatorConversao(QStringLiteral("cx"), QStringLiteral("UN"), QStringLiteral("12"),
                                           QStringLiteral("m"));
    EXPECT_EQ(ok.fator.UnEnt, QStringLiteral("CX"));
    EXPECT_EQ(ok.fator.MultDivide, 1);
    EXPECT_EQ(ok.fator.Fator, d("12"));
    EXPECT_EQ(FConfereFatorConversao(QStringLiteral("CX"), {}, QStringLiteral("1.234,5"), QStringLiteral("D"))
                  .fator.Fator,
              d("1234.5"));

    // A factor of 0 restores the product's unit and refuses.
    const auto u = FAplicaFatorConversao({QStringLiteral("CX"), QStringLiteral("UN"), Decimal(), 0},
                                         QStringLiteral("UN"));
    EXPECT_EQ(u.unidEnt, QStringLiteral("UN"));
    EXPECT_TRUE(u.recusa.recusada());
    const auto m =
        FAplicaFatorConversao({QStringLiteral("CX"), QStringLiteral("UN"), d("12"), 1}, QStringLiteral("UN"));
    EXPECT_EQ(m.unidEnt, QStringLiteral("CX"));
    EXPECT_EQ(m.operacao, QStringLiteral("M"));
    EXPECT_TRUE(m.recusa.aceita());
}
