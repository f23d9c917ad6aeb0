#include "billing/faturamento/TextosNota.h"

#include "billing/faturamento/TotaisNota.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

std::optional<QString> tabMens(const QString &codigo)
{
    if (codigo == QLatin1String("999"))
        return std::nullopt;
    return QStringLiteral("Mensagem %1").arg(codigo);
}

const QString kSimplesEpp =
    S("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rESTABELECIMENTO "
      "IMPEDIDO DE RECOLHER O ICMS/ISS PELO SIMPLES  \rNACIONAL, NOS TERMOS DO § 1º DO "
      "ART. 20 DA LC 123/2006.       \rNÃO GERA DIREITO A CRÉDITO FISCAL DE IPI.");

} // namespace

TEST(TextosNota, MensagensTributariasDosItens)
{
    GradeMensagemTrib g;
    g.PCarregaGridMensagemTrib(S("10"), S("5"), tabMens);
    g.PCarregaGridMensagemTrib(S("20"), S("005"), tabMens);
    g.PCarregaGridMensagemTrib(S("30"), S("5"), tabMens);
    g.PCarregaGridMensagemTrib(S("40"), S(""), tabMens);
    g.PCarregaGridMensagemTrib(S("50"), S("999"), tabMens); // not in TABMENS: no line
    Memo m;
    PCarregaMensagemTrib(m, g, true, false, {});
    EXPECT_EQ(m, (Memo{S("10, 20 e 30 -> \"Mensagem 005\"")}));
    PCarregaMensagemTrib(m, g, true, true, {S("ICMS lucro 1")});
    EXPECT_EQ(m, (Memo{S("10, 20 e 30 -> \"Mensagem 005\""), S("ICMS lucro 1")})) << "the message once";
    Memo semProdutos;
    PCarregaMensagemTrib(semProdutos, g, false, false, {});
    EXPECT_EQ(semProdutos, (Memo{S("\"Mensagem 005\"")}));

    // Nine codes: every legal text is written.
    GradeMensagemTrib nove;
    for (int i = 1; i <= 9; ++i)
        nove.PCarregaGridMensagemTrib(QString::number(i * 10), QString::number(i), tabMens);
    Memo todas;
    PCarregaMensagemTrib(todas, nove, true, false, {});
    ASSERT_EQ(todas.size(), 9);
    EXPECT_EQ(todas.last(), S("90 -> \"Mensagem 009\""));
}

TEST(TextosNota, LinhasLegaisSoUmaVez)
{
    OperacaoFatura op;
    ParametrosFatura p;
    p.codRegTribut = S("2");
    Memo m{S("Texto da filial")};
    PTextoSimplesNacional(m, true, op, p, {}, {}, {});
    PTextoSimplesNacional(m, true, op, p, {}, {}, {});
    EXPECT_EQ(m.size(), 5);
    EXPECT_EQ(m.mid(1).join(QLatin1Char('\r')), kSimplesEpp);
    Memo semNfe;
    PTextoSimplesNacional(semNfe, false, op, p, {}, {}, {});
    EXPECT_TRUE(semNfe.isEmpty());

    // Regime 1 with its credit: 17.5 % ... of the 100 of the items with CSOSN 101 or 900, less 10 %
    // off and the apportioned 5.00 off.
    p.codRegTribut = S("1");
    p.permCredito = true;
    p.aliqCredito = D("2.5");
    p.decimaisValorNF = 2;
    ItemFatura a;
    a.quantidade = D("2");
    a.precoUnit = D("25");
    a.codCsosn = S("0101");
    ItemFatura b = a;
    b.codCsosn = S("0900");
    ItemFatura c = a;
    c.codCsosn = S("0102");
    Memo credito;
    PTextoSimplesNacional(credito, true, op, p, {a, b, c}, D("10"), D("15"));
    // E: 45 − 5 = 40, then 40 + 45 − 5 = 80; credit 2.5 % = 2.00.
    EXPECT_EQ(credito,
              (Memo{S("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL."),
                    S("NÃO GERA DIREITO A CRÉDITO FISCAL DE IPI."),
                    S("PERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ 2,00 "),
                    S("CORRESPONDENTE À ALÍQUOTA DE 2,50 %, NOS TERMOS DO ART. 23 DA LC 123/2006.")}));

    // ST and IPI lines, each once per composition.
    op.tpOperacao = S("B");
    op.stNaoDestaca = true;
    op.ipiNaoDestaca = true;
    StNota st;
    st.valorCalculado = D("12.5");
    st.baseCalculada = D("1234.5");
    bool stJa = false, ipiJa = false;
    Memo linhas;
    PTextoValoresSubsTrib(linhas, op, st, stJa);
    PTextoValoresSubsTrib(linhas, op, st, stJa);
    PTextoIpiNaoDestacado(linhas, true, op, FTotalIpiPedido({a}), ipiJa);
    EXPECT_FALSE(ipiJa) << "an order without IPI";
    a.aliqIpi = D("10");
    PTextoIpiNaoDestacado(linhas, true, op, FTotalIpiPedido({a}), ipiJa);
    PTextoIpiNaoDestacado(linhas, true, op, FTotalIpiPedido({a}), ipiJa);
    EXPECT_EQ(linhas,
              (Memo{S("Valor ICMS ST 12,50"), S("Base cálculo ST 1234,50"), S("Valor do IPI: 5,00")}));
}

TEST(TextosNota, PisCofinsCupomEResumo)
{
    ParametrosFatura p;
    p.calcTributPisCofins = S("S");
    ItemFatura a;
    a.codProd = S("000030");
    a.quantidade = D("2");
    a.precoUnit = D("1000");
    ItemFatura b = a;
    b.codProd = S("000010");
    b.pisConfRetido = S("0");
    b.quantidade = D("1");
    EXPECT_EQ(FTextoPisCofinsNota(true, p, {a, b}),
              S("\r\nTRIBUTADO R$ 2.000,00\r\nRETENÇÃO PIS/COFINS R$ 1.000,00 CONF. LEI 10.147/2000 - "
                "DECRETO 6.426/2008."));
    EXPECT_EQ(FTextoPisCofinsNota(true, p, {b}),
              S("\r\nTRIBUTADO R$ 0,00\r\nRETENÇÃO PIS/COFINS R$ 1.000,00 CONF. LEI 10.147/2000 - DECRETO "
                "6.426/2008."));
    p.calcTributPisCofins = S("I");
    EXPECT_EQ(FTextoPisCofinsNota(true, p, {a}), S("\r\"ISENTO DE: PIS/PASEP E COFINS CONF. LEI 10.147/2000 "
                                                   "- DECRETO 6.426/2008.\" \"R$2.000,00\"\r"));
    EXPECT_TRUE(FTextoPisCofinsNota(false, p, {a}).isEmpty());
    p.codRegTribut = S("1");
    EXPECT_TRUE(FTextoPisCofinsNota(true, p, {a}).isEmpty());

    Memo m{S("Fixo"), S("Prods. ret. PIS/COFINS: 000099")};
    PItensRetemPisCofins(m, {a, b, b});
    EXPECT_EQ(m, (Memo{S("Fixo"), S("Prods. ret. PIS/COFINS: 000010")}));

    const std::optional<CupomImportado> cupom = FCupomDoPedido(S("56"), S("03123456"));
    ASSERT_TRUE(cupom);
    EXPECT_EQ(cupom->pdv, S("0003"));
    EXPECT_EQ(cupom->cupom, S("123456"));
    EXPECT_FALSE(FCupomDoPedido(S("55"), S("03123456")));
    Memo c;
    // 18 % of 60 + 3 and 7 % of 40 + 2 (the 5.00 added shared 60/40).
    PTextoIcmsCupom(c, *cupom, {{D("18"), D("60"), D("5"), D("0")}, {D("7"), D("40"), D("5"), D("0")}});
    EXPECT_EQ(c, (Memo{S("ICMS recolhido através do cupom: 123456"), S("Valor do ICMS: R$ 14,28")}));

    Memo r;
    PMontaResumoICM(r, {{D("0"), D("18"), D("1000"), false}, {D("60"), D("12"), D("500"), true}});
    EXPECT_EQ(r, (Memo{S("Aliq % | Base % |     VLR | VLR ICM"), S(" 18,00 | 0,00 |1.000,00 |  180,00"),
                       S(" 12,00 | 0,00 |  500,00 |   36,00")}));
}

TEST(TextosNota, ObservacaoCortadaPelaLargura)
{
    const QString recuo = S("\r\n") + QString(10, QLatin1Char(' '));
    const QString a60(60, QLatin1Char('a')), b60(60, QLatin1Char('b')), c10(10, QLatin1Char('c'));
    struct Caso
    {
        const char *nome;
        Memo memo;
        QString texto;
        int linhas;
    };
    const Caso casos[] = {
        {"one line", {S("A")}, S("A"), 1},
        {"130 characters", {a60 + b60 + c10}, a60 + recuo + b60 + recuo + c10, 3},
        {"empty line inside", {S(""), S("A"), S(""), S("B"), S("")}, S("A") + recuo + recuo + S("B"), 3},
        {"empty", {S(""), S("")}, S(""), 0},
    };
    for (const Caso &c : casos) {
        Memo m = c.memo;
        const ObservacaoImpressa o = PFormataMemoObservacao(m, LayoutTextos{});
        EXPECT_EQ(o.texto, c.texto) << c.nome;
        EXPECT_EQ(o.linhas, c.linhas) << c.nome;
    }
}

TEST(TextosNota, DadosAdicionaisNasLinhasDoFormulario)
{
    EXPECT_EQ(FLayoutTextos(12, 0, 0, 12).linhasAdic, 8);
    EXPECT_EQ(FLayoutTextos(std::nullopt, std::nullopt, std::nullopt, 0).linhasAdic, 8);
    EXPECT_EQ(FLayoutTextos(std::nullopt, std::nullopt, std::nullopt, 5).linhasAdic, 5);
    const LayoutTextos l = FLayoutTextos(300, -1, 0, std::nullopt);
    EXPECT_EQ(l.tamanhoObs, 44) << "held in one byte";
    EXPECT_EQ(l.colunaObs, 10);
    EXPECT_EQ(l.colunasAdic, 100);
    EXPECT_EQ(FLayoutTextos(256, 3, 5, 2).tamanhoObs, 60);

    Memo dez;
    for (int i = 1; i <= 10; ++i)
        dez << QStringLiteral("Linha %1").arg(i);
    Memo m = dez;
    QStringList linhas =
        PFormataMemoDadosAdic(m, FLayoutTextos(std::nullopt, std::nullopt, std::nullopt, 12), false);
    EXPECT_EQ(linhas, dez.mid(0, 8));
    EXPECT_EQ(m, dez.mid(0, 8));

    // Long lines cut at the width, the pieces counted against the lines; "X" twice kept once.
    m = Memo{S(""), S("X"), S("abcdefgh"), S(""), S("X")};
    linhas = PFormataMemoDadosAdic(m, FLayoutTextos(std::nullopt, std::nullopt, 3, 5), false);
    EXPECT_EQ(linhas, (QStringList{S("X"), S("abc"), S("def"), S("gh"), S("")}));
    m = Memo{S("X"), S("X")};
    PFormataMemoDadosAdic(m, LayoutTextos{}, false);
    EXPECT_EQ(m, (Memo{S("X")}));

    m = dez; // an NF-e carries its data in the XML
    EXPECT_TRUE(PFormataMemoDadosAdic(m, LayoutTextos{}, true).isEmpty());
    EXPECT_EQ(m, dez);

    m = Memo{S("a"), S("b"), S("a"), S("c"), S("b")};
    PRemoveLinhasRepetidas(m);
    EXPECT_EQ(m, (Memo{S("a"), S("c"), S("b")})) << "the last occurrence stays";
}

TEST(TextosNota, ComposicaoComInssEFreteAutonomoTermina)
{
    OperacaoFatura op;
    op.tpOperacao = S("1");
    op.observacao = S("Obs. da operação");
    ParametrosFatura p;
    p.impPedDadosAdic = true;
    std::vector<ItemFatura> itens;
    GradeMensagemTrib g;
    g.PCarregaGridMensagemTrib(S("10"), S("1"), tabMens);
    EntradaComposicao e{op, p, itens, g};
    e.textoBaseObservacao = S("Obs. da filial");
    e.textoBaseDadosAdic = S("Dados da filial");
    e.codPedido = S("00000123");
    e.tipoFrete = TipoFreteNota::Autonomo;
    e.linhaFrete = FLinhaFreteAutonomo(D("100"), D("12")).linha;
    e.retemInss = true;
    e.percInss = D("11");
    e.valorInssRetido = D("16.5");
    e.retencoes.ValorIrrf = D("1.5");
    e.retencoes.ValorRetencoes = D("4.65");
    TextosNota t;
    // The totals' INSS step composes again from the base text: once or twice, the same texts.
    for (int vez = 0; vez < 2; ++vez) {
        PMontaDadosAdicionais(t, e, true, LayoutTextos{});
        EXPECT_EQ(t.DadosAdic, (Memo{S("Dados da filial"), S("10 -> \"Mensagem 001\""), S("Obs. da operação"),
                                     e.linhaFrete.left(100), e.linhaFrete.mid(100),
                                     S("Valor do PIS/COFINS: R$ 4,65"), S("Pedido: 00000123")}))
            << vez;
        EXPECT_EQ(t.Observacao, (Memo{S("Obs. da filial"), S("Valor do IRRF: R$ 1,50"),
                                      S("Valor do PIS/COFINS: R$ 4,65"), S("Valor do INSS: R$ 16,50")}))
            << vez;
    }

    // The form's room cuts the freight line away: the composition still ends.
    e.textoBaseDadosAdic = S("1\r2\r3\r4\r5\r6\r7\r8");
    PMontaDadosAdicionais(t, e, true, LayoutTextos{});
    EXPECT_EQ(t.DadosAdic.size(), 10);
    EXPECT_EQ(t.DadosAdic.mid(8), (Memo{S("Valor do PIS/COFINS: R$ 4,65"), S("Pedido: 00000123")}));

    // With the observation copied, each line once.
    p.varianteDadosAdicionaisComObservacao = true;
    e.tipoFrete = TipoFreteNota::Pago;
    e.textoBaseDadosAdic.clear();
    PMontaDadosAdicionais(t, e, true, LayoutTextos{});
    EXPECT_EQ(t.DadosAdic.count(S("Valor do PIS/COFINS: R$ 4,65")), 1);
    EXPECT_EQ(t.DadosAdic.count(S("Obs. da filial")), 1);
}

TEST(TextosNota, StAntecipadaPeloCustoEPelaEntrada)
{
    // 10 x 5.00 cost, IPI 10 %, 40 % profit: 77.00 of base at 18 %; the supplier's state at 12 %, or 18 %
    // without one.
    const ItemStCusto comFornecedor{D("10"), D("5"), D("10"), D("40"), D("12")};
    const ItemStCusto semFornecedor{D("10"), D("5"), D("10"), D("40"), std::nullopt};
    EXPECT_EQ(PSubsTribPeloCusto({comFornecedor}, D("18")), (StAntecipada{D("77"), D("13.86"), D("6")}));
    EXPECT_EQ(PSubsTribPeloCusto({semFornecedor}, D("18")), (StAntecipada{D("77"), D("13.86"), D("9")}));
    EXPECT_EQ(PSubsTribPeloCusto({ItemStCusto{D("10"), D("0"), D("10"), D("40"), D("12")}}, D("18")),
              StAntecipada{});
    // 10 x 5.00 bought with IPI 10 % and ICMS 7 %.
    EXPECT_EQ(PSubsTribPelaUltimaEntrada({{D("10"), D("5"), D("10"), D("7"), D("40")}}, D("18")),
              (StAntecipada{D("77"), D("13.86"), D("3.5")}));

    ParametrosFatura p;
    EXPECT_TRUE(FLinhasSubsTribAntecipada(D("77"), D("3.504"), D("3.5"), p).isEmpty()) << "rounds to 0";
    p.mensagemNFST = S("ST recolhida.");
    EXPECT_EQ(FLinhasSubsTribAntecipada(D("1077"), D("13.86"), D("6"), p),
              (QStringList{S("ICMS PAGO ANTECIPADAMENTE CONF. DECRETO 43708/03 DO RICMS."),
                           S("BASE S.T.: R$ 1.077,00   VALOR S.T.: R$ 7,86"), S("ST recolhida.")}));
    p.varianteTextoSubsTribAnexoXV = true;
    EXPECT_EQ(FLinhasSubsTribAntecipada(D("77"), D("13.86"), D("6"), p).first(),
              S("IMPOSTO RECOLHIDO POR SUBSTITUICAO TRIBUTARIA NOS"));
}

TEST(TextosNota, StDasEntradasConsumidasPelaQuantidade)
{
    // 15 units from two purchases of 10: the first whole, 5 of the second; the supplier of the
    // branch's state is listed but not counted.
    LinhaEntradaSt a;
    a.numeroNf = S("000111");
    a.codFornec = S("0001");
    a.saldo = D("10");
    a.precoNf = D("10");
    a.totalItem = D("100");
    a.totalNota = D("200");
    a.freteNf = D("20");
    a.dvv = D("50");
    a.baseIcm = D("100");
    a.aliqIcm = D("12");
    LinhaEntradaSt b = a;
    b.numeroNf = S("000222");
    LinhaEntradaSt local = a;
    local.numeroNf = S("000333");
    local.fornecedorDoEstado = true;
    const ItemEntradasSt item{D("15"), {local, a, b}};
    const TextoStEntradas r = FTextoSubsTribEntradas({item}, true);
    // 10 of the local one (skipped), then 5 of a: value 50 + 0.5 x 20 = 60, C = 90 with the 50 %
    // margin, ST 18 % of 90 less 12 % of 60; the walk stops before b.
    EXPECT_EQ(r.texto,
              S("SUBS. TRIB. CONF. DEC. 43941 DE 29/11/2004 \r\nBASE ICMS S.T.: R$ 90,00 ICMS: R$ 9,00"));
    EXPECT_EQ(r.notas,
              S("Notas Utilizadas para o calculo da Substituição\r\nNF.:000333   FORN.:0001   QUANT:10,00\r\n"
                "NF.:000111   FORN.:0001   QUANT:5,00\r\n"));
    EXPECT_TRUE(FTextoSubsTribEntradas({ItemEntradasSt{D("5"), {local}}}, true).texto.isEmpty());
}

TEST(TextosNota, CreditoDeIcmsDoAjuste)
{
    OperacaoFatura op;
    op.nfeAjuste = S("1");
    Memo m{S("Outro texto")};
    CreditoIcms c = PTextoCreditoIcms(m, true, op, D("10"));
    EXPECT_TRUE(c.totalPeloIcms);
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].startsWith(
        S("Transferência de crédito nos termos do art. 488 da Parte 1 do Anexo IX do RICMS, ")));
    EXPECT_TRUE(m[0].contains(S("DEZ REAIS"))) << m[0].toStdString();
    PTextoCreditoIcms(m, true, op, D("0"));
    EXPECT_EQ(
        m,
        (Memo{S(
            "Transferência de crédito nos termos do art. 488 da Parte 1 do Anexo IX do RICMS, ZERO REAIS")}));
    op.nfeAjuste = S("3");
    op.tpOperacao = S("A");
    c = PTextoCreditoIcms(m, true, op, D("10"));
    EXPECT_FALSE(c.totalPeloIcms);
    EXPECT_EQ(m, (Memo{S("Crédito de ICMS relativo à entrada de bem do ativo permanente")}));
    m = Memo{S("Outro texto")};
    EXPECT_FALSE(PTextoCreditoIcms(m, false, op, D("10")).aplicado);
    op.tpOperacao = S("2");
    EXPECT_FALSE(PTextoCreditoIcms(m, true, op, D("10")).aplicado);
    EXPECT_EQ(m, (Memo{S("Outro texto")}));
}
