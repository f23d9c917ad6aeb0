#include "billing/regras/ChecagensItem.h"

#include "shell/texto/Funcoes.h"
#include "tests/support/TextosAvisos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

const char *const kSemEstoque = "Não há estoque disponível!";

EstoqueQuantidade estoque(const char *acao, const char *disponivel, const char *aBaixar)
{
    EstoqueQuantidade e;
    e.acaoNFSemEstoque = S(acao);
    e.codBaixa = S("000010");
    e.disponivel = D(disponivel);
    e.aBaixar = D(aBaixar);
    return e;
}

ItemDevolvido vendido(const char *quantidade, const char *outros = "0")
{
    ItemDevolvido d;
    d.codPedidoDevol = S("000123");
    d.vendida = D(quantidade);
    d.devolvidaOutros = D(outros);
    d.precoUnit = D("10");
    return d;
}

} // namespace

TEST(ChecagensItem, QuantidadeContraOEstoque)
{
    struct Caso
    {
        const char *acao, *quantidade, *disponivel;
        bool kit;
        const char *recusa, *aviso;
    };
    const Caso casos[] = {
        {"B", "5", "3", false, kSemEstoque, ""},
        {"A", "5", "3", false, "", kSemEstoque},
        {"S", "5", "3", false, "", ""},
        {"I", "5", "3", false, "", ""},
        {"B", "3", "3", false, "", ""},
        {"B", "5", "3", true, "", ""},
        {"B", "0", "3", false, "A quantidade deve ser maior que zero!", ""},
        {"B", "abc", "3", false, "\"abc\" não é um valor numérico válido.", ""},
        // a clerk's "1.500" in a quantity is one and a half
        {"B", "1.500", "1,5", false, "", ""},
    };
    for (const Caso &c : casos) {
        EstoqueQuantidade e = estoque(c.acao, c.disponivel, "0");
        e.aBaixar = shell::FLeNumeroDigitado(S(c.quantidade)).value_or(Decimal());
        e.kit = c.kit;
        const QuantidadeChecada r =
            QuantidadeExit2(S("000010"), S("CERVEJA"), S(c.quantidade), e, std::nullopt, false, std::nullopt);
        EXPECT_EQ(r.recusa.texto, S(c.recusa)) << c.acao << " " << c.quantidade;
        EXPECT_EQ(teste::textosAvisos(r.recusa.avisos).join(S("|")), S(c.aviso))
            << c.acao << " " << c.quantidade;
    }

    EXPECT_EQ(
        QuantidadeExit2(S(" "), {}, S("1"), std::nullopt, std::nullopt, false, std::nullopt).recusa.campo,
        S("CodProd"));
    EstoqueQuantidade semLinha = estoque("B", "0", "1");
    semLinha.temEstoque = false;
    EXPECT_EQ(
        QuantidadeExit2(S("000010"), {}, S("1"), semLinha, std::nullopt, false, std::nullopt).recusa.texto,
        S("Não localizou registro de estoque para o produto 000010."));
    semLinha.acaoNFSemEstoque = S("I");
    EXPECT_TRUE(QuantidadeExit2(S("000010"), {}, S("1"), semLinha, std::nullopt, false, std::nullopt)
                    .recusa.aceita());
    EstoqueQuantidade outro = estoque("A", "9", "1");
    outro.codBaixa = S("000020");
    outro.baixaTemEstoque = false;
    EXPECT_EQ(QuantidadeExit2(S("000010"), {}, S("1"), outro, std::nullopt, false, std::nullopt).recusa.texto,
              S("O Produto \"000010\" baixa no \"000020\",\rporém este último não foi localizado registro de "
                "estoque!"));
}

TEST(ChecagensItem, QuantidadeDaDevolucaoEConsignacao)
{
    // a return of 5 of 3 sold is refused and set to 3
    QuantidadeChecada r =
        QuantidadeExit2(S("000010"), S("CERVEJA"), S("5"), std::nullopt, std::nullopt, true, vendido("3"));
    EXPECT_EQ(r.recusa.texto,
              S("Não é possível devolver uma quantidade maior do que 3,00, pois essa foi a quantidade "
                "vendida deste produto no pedido \"000123\"!"));
    EXPECT_EQ(r.quantidade, D("3"));
    // a kit skips the limits
    EstoqueQuantidade kit = estoque("B", "0", "5");
    kit.kit = true;
    EXPECT_TRUE(QuantidadeExit2(S("000010"), {}, S("5"), kit, SaldoConsignado{D("1")}, true, vendido("3"))
                    .recusa.aceita());
    // two already returned by another order leave one
    r = QuantidadeExit2(S("000010"), {}, S("2"), std::nullopt, std::nullopt, true, vendido("3", "2"));
    EXPECT_TRUE(r.limpaProduto);
    EXPECT_TRUE(r.recusa.texto.contains(S("quantidade maior do que 1,00, pois")));
    // exchanges
    ItemDevolvido troca = vendido("3");
    troca.limiteTroca = D("0");
    r = QuantidadeExit2(S("000010"), S("CERVEJA"), S("1"), std::nullopt, std::nullopt, true, troca);
    EXPECT_EQ(r.recusa.texto, S("O Produto 000010 - CERVEJA já foi devolvido."));
    EXPECT_TRUE(r.cancelaItem);
    troca.limiteTroca = D("2");
    r = QuantidadeExit2(S("000010"), S("CERVEJA"), S("3"), std::nullopt, std::nullopt, true, troca);
    EXPECT_EQ(
        r.recusa.texto,
        S("A quantidade do produto 000010 - CERVEJA a ser devolvida tem que ser menor ou igual a 2,00."));
    EXPECT_EQ(r.quantidade, D("2"));
    // serials
    ItemDevolvido serial = vendido("3");
    serial.seriais = 1;
    serial.seriaisEscolhidos = 1;
    EXPECT_TRUE(
        QuantidadeExit2(S("000010"), {}, S("2"), std::nullopt, std::nullopt, true, serial).recusa.aceita());
    EXPECT_EQ(QuantidadeExit2(S("000010"), {}, S("3"), std::nullopt, std::nullopt, true, serial).recusa.texto,
              S("O documento de origem tem 1 seriais para disponíveis para devolução!"));

    struct Caso
    {
        bool fornecedor, comDevol;
        const char *texto;
    };
    const Caso casos[] = {
        {true, false, "A quantidade disponível consignada com esse fornecedor é de 1,50!"},
        {false, true, "A quantidade disponível em consignação para esse pedido de devolução é de 1,50!"},
        {false, false, "A quantidade disponível em consignação para esse cliente é de 1,50!"},
    };
    for (const Caso &c : casos) {
        r = QuantidadeExit2(S("000010"), {}, S("2"), std::nullopt, SaldoConsignado{D("1.5"), c.fornecedor},
                            c.comDevol, std::nullopt);
        EXPECT_EQ(r.recusa.texto, S(c.texto));
        EXPECT_TRUE(r.quantidade.zero());
    }
    EXPECT_TRUE(QuantidadeExit2(S("000010"), {}, S("1,5"), std::nullopt, SaldoConsignado{D("1.5")}, false,
                                std::nullopt)
                    .recusa.aceita());

    EXPECT_EQ(QuantidadeEnterDevolucao(S("000123"), false, D("1"), std::nullopt).recusa.texto,
              S("Este produto não pode ser devolvido, pois não faz parte do pedido \"000123\"!"));
}

TEST(ChecagensItem, PrecoDescontoEAliquotas)
{
    EXPECT_EQ(PrecoNfExit2(S("0"), std::nullopt).recusa.texto,
              S("Preço unitário não pode ser menor ou igual a zero!"));
    const PrecoChecado devolvido = PrecoNfExit2(S("10,01"), vendido("3"));
    EXPECT_EQ(devolvido.recusa.texto,
              S("O preço do produto que será devolvido não pode ser maior do que o preço\r(R$ "
                "10,00) que o mesmo foi vendido no Pedido \"000123\"!"));
    EXPECT_EQ(devolvido.precoNf, D("10"));
    EXPECT_TRUE(PrecoNfExit2(S("10"), vendido("3")).recusa.aceita());
    EXPECT_EQ(FAvisoPrecoMaximoVenda(D("12"), D("10")),
              S("Valor unitário superior ao preço máximo de venda configurado, resultando no Valor ICMS ST = "
                "0.\rCadastro de produtos => aba preços/fornecedores => preço máximo venda = 10,00"));
    EXPECT_TRUE(FAvisoPrecoMaximoVenda(D("10"), D("10")).isEmpty());
    EXPECT_TRUE(FAvisoPrecoMaximoVenda(D("12"), D("0")).isEmpty());

    struct Caso
    {
        const char *texto;
        const char *recusa;
    };
    const Caso descontos[] = {{"10", "Desconto não pode ser maior ou igual ao preço unitário!"},
                              {"-1", "Desconto não pode ser menor do que zero!"},
                              {"2,5", ""},
                              {"", ""}};
    for (const Caso &c : descontos)
        EXPECT_EQ(DescVlrExit2(true, S(c.texto), D("10"), false).recusa.texto, S(c.recusa)) << c.texto;
    EXPECT_EQ(*DescVlrExit2(true, S("2,5"), D("10"), false).descPerc, D("25"));
    EXPECT_FALSE(DescVlrExit2(true, S("2,5"), D("10"), true).descPerc);
    EXPECT_TRUE(DescVlrExit2(false, S("10"), D("10"), false).recusa.aceita());
    EXPECT_EQ(FDescVlrDoPercentual(D("0"), D("10"), D("80"), 2, 2), D("8"));
    EXPECT_EQ(FDescVlrDoPercentual(D("8"), D("10"), D("80"), 2, 2), D("8"));
    EXPECT_EQ(FDescVlrDoPercentual(D("7"), D("10"), D("80"), 2, 2), D("8"));

    const char *icms = "Aliq. ICMS não pode ser maior que 100% nem menor que 0%!";
    const char *iss = "Aliq. ISS não pode ser maior que 100% nem menor que 0%!";
    const char *base = "Base ICMS não pode ser maior que 200% nem menor que 0%!";
    EXPECT_TRUE(AliqIcmExit2(true, S("100")).aceita());
    EXPECT_EQ(AliqIcmExit2(true, S("100,01")).texto, S(icms));
    EXPECT_EQ(AliqIcmExit2(true, S("-1")).texto, S(icms));
    EXPECT_TRUE(AliqIcmExit2(false, S("150")).aceita());
    EXPECT_EQ(AliqIssExit2(true, S("150")).texto, S(iss));
    EXPECT_TRUE(AliqIssExit2(true, S("5")).aceita());
    EXPECT_TRUE(BaseIcmExit2(true, S("200")).aceita());
    EXPECT_EQ(BaseIcmExit2(true, S("200.000001")).texto, S(base));
    EXPECT_TRUE(BaseIcmExit2(true, S("200,000001")).recusada());
}

TEST(ChecagensItem, PrecoPadrao)
{
    const PrecosProduto precos{D("10"), D("11"), D("12"), D("13")};
    EntradaPrecoPadrao e;
    e.codProd = S("000010");
    e.precos = precos;
    e.dataMovimento = QDate(2026, 12, 31);
    // level 3, term +10 %, a unit of 12 divided
    e.nivelPreco = 3;
    e.aumentoPrazo = D("10");
    e.converteUnidade = true;
    e.unidade = S("D");
    e.unidadeSaida = S("UN");
    e.conversao = UnidadeConversao{D("12"), S("D")};
    PrecoPadrao p = FPrecoPadrao(e);
    EXPECT_EQ(shell::FArredonda(2, p.preco), D("1.10"));
    EXPECT_EQ(p.status, S(" - (Preço 3) - Pressione <Seta p/ Baixo> p/ visualizar Preço 4"));
    e.conversao = UnidadeConversao{D("12"), S("M")};
    EXPECT_EQ(FPrecoPadrao(e).preco, D("158.4"));
    e.conversao.reset();
    p = FPrecoPadrao(e);
    EXPECT_TRUE(p.preco.zero());
    EXPECT_EQ(teste::textosAvisos(p.avisos).join(S("|")),
              S("Atenção: não localizou a unidade ao tentar converter o preço!\rCHAMAR SUPORTE !!!"));

    EntradaPrecoPadrao b;
    b.codProd = S("000010");
    b.precos = precos;
    b.dataMovimento = QDate(2026, 12, 31);
    b.colunaPromocao = true;
    b.promocao = Promocao{QDate(2026, 12, 1), QDate(2026, 12, 31), D("9")};
    p = FPrecoPadrao(b);
    EXPECT_EQ(p.preco, D("9")); // the promotion's last day still counts
    EXPECT_TRUE(p.promocao);
    b.promocao->preco = D("0");
    p = FPrecoPadrao(b);
    EXPECT_EQ(p.preco, D("10"));
    EXPECT_EQ(
        teste::textosAvisos(p.avisos).join(S("|")),
        S("O preço promocional do produto 000010 é menor que ZERO. Este produto será\rvendido com o preço de "
          "venda atual: 10,00"));
    b.promocao->fim = QDate(2026, 12, 30);
    EXPECT_FALSE(FPrecoPadrao(b).promocao);
    b.precoGrade = D("7");
    EXPECT_EQ(FPrecoPadrao(b).preco, D("7"));
    // the sale type's price
    b.precoGrade.reset();
    b.tipoVenda = S("0001");
    b.usarPreco = S("3");
    b.precoTipoVenda = FPrecoTipoVenda(b.usarPreco, precos, std::nullopt, std::nullopt);
    EXPECT_EQ(FPrecoPadrao(b).preco, D("12"));
    b.usarPreco = S("4"); // the user's level, 1 by default
    EXPECT_EQ(FPrecoPadrao(b).preco, D("10"));
    // SUS operations sell at PRECO2; the others keep the rule
    b.usaSusNf = S("S");
    EXPECT_EQ(FPrecoPadrao(b).preco, D("11"));
    b.usaSusNf = S("N");
    EXPECT_EQ(FPrecoPadrao(b).preco, D("10"));

    struct Caso
    {
        const char *usar;
        const char *preco;
    };
    const Caso tipos[] = {{"1", "10"}, {"2", "11"}, {"3", "12"}, {"5", "13"},
                          {"6", "4"},  {"7", "5"},  {"8", "0"}};
    for (const Caso &c : tipos)
        EXPECT_EQ(FPrecoTipoVenda(S(c.usar), precos, D("4"), D("5")), D(c.preco)) << c.usar;
    EXPECT_TRUE(FPrecoTipoVenda(S("2"), PrecosProduto{D("1"), D("-1"), {}, {}}, {}, {}).zero());
    EXPECT_FALSE(FTipoVendaDefinePreco(S(""), S("1")));
    EXPECT_FALSE(FTipoVendaDefinePreco(S("0001"), S("4")));
    EXPECT_TRUE(FTipoVendaDefinePreco(S("0001"), S("1")));
}

TEST(ChecagensItem, UnidadeECfop)
{
    EXPECT_EQ(FListaUnidades(S("UN"), {S("CX"), S("DZ")}), (QStringList{S("DZ"), S("CX"), S("UN")}));
    const char *naoCadastrada = "Unidade não cadastrada ou não disponibilizada\rpara venda deste produto!";
    EXPECT_EQ(UnidadeExit2(true, S(""), S("UN"), {}).texto, S("Unidade não pode ficar em branco!"));
    EXPECT_EQ(UnidadeExit2(true, S("KG"), S("UN"), {S("CX")}).texto, S(naoCadastrada));
    EXPECT_TRUE(UnidadeExit2(true, S("CX"), S("UN"), {S("CX")}).aceita());
    EXPECT_TRUE(UnidadeExit2(true, S("UN"), S("UN"), {}).aceita());
    EXPECT_TRUE(UnidadeExit2(false, S(""), S("UN"), {}).aceita());

    const char *invalido = "CFOP inválido!\rInforme um CFOP que pertença aos CFOP´s do cabeçalho da nota.";
    struct Caso
    {
        const char *cfop, *nop2, *texto;
    };
    const Caso casos[] = {{"5102", "", ""},
                          {"6102", "", ""},
                          {"5405", "", invalido},
                          {"5405", "5405/    ", ""},
                          {"", "", "CFOP não pode ficar em branco!"}};
    for (const Caso &c : casos)
        EXPECT_EQ(CFOPItensExit2(true, S(c.cfop), S("5102/6102"), S(c.nop2)).texto, S(c.texto)) << c.cfop;
}

TEST(ChecagensItem, DescricaoLivre)
{
    EXPECT_EQ(FDescricaoUmaLinha(S("PORTA\nMADEIRA")), S("PORTA / MADEIRA"));
    EXPECT_EQ(FDescricaoUmaLinha(S("PORTA\r\nMADEIRA")), S("PORTA / MADEIRA"));
    EXPECT_EQ(FDescricaoDoProduto(S("PORTA  "), S("MADEIRA "), S(""), true), S("PORTA\nMADEIRA"));
    EXPECT_EQ(FDescricaoDoProduto(S("PORTA"), S("MADEIRA"), S("LISA"), false), S("PORTA"));
    EXPECT_EQ(FDescricaoDoProduto(S("PORTA"), S("MADEIRA"), S("LISA"), true), S("PORTA\nMADEIRA\nLISA"));
    EXPECT_EQ(FDescricaoAoAbrir(S(" PORTA "), S(""), S("LISA")), S("PORTA\nLISA"));
    const auto linhas = FLinhasDescricaoLivre(S("A\nB"));
    EXPECT_EQ(*linhas[1], S("B"));
    EXPECT_FALSE(linhas[2]);

    EXPECT_EQ(FPodeAlterarDescricao(S("000010"), S("N")).texto,
              S("Usuário não tem permissão para alterar a descrição do produto!\rVerifique as permissões do "
                "usuário."));
    EXPECT_TRUE(FPodeAlterarDescricao(S("P00012"), S("N")).aceita());
    EXPECT_TRUE(FPodeAlterarDescricao(S("000010"), S("S")).aceita());

    EXPECT_EQ(*FItemAvulsoLivre({S("S00000"), S("P00001"), S("P00000")}, {S("P00000")}), S("P00001"));
    EXPECT_FALSE(FItemAvulsoLivre({S("P00000")}, {S("P00000")}));

    const shell::Recusa r = FValidaDescricaoAvulso(S("S00000"), S("  "));
    EXPECT_EQ(r.texto, S("A descrição do produto avulso não pode ficar em branco!"));
    EXPECT_EQ(r.titulo, S("Atenção"));
    EXPECT_TRUE(FValidaDescricaoAvulso(S("000010"), S("")).aceita());
}

TEST(ChecagensItem, GravacaoDoItem)
{
    EXPECT_EQ(FValidaVlrIcmsST(true, S("-1")).texto, S("Valor ICMS ST não pode ser menor que zero!"));
    EXPECT_EQ(FValidaBaseST(true, S("-0,01")).texto, S("Base ST não pode ser menor que zero!"));
    EXPECT_TRUE(FValidaBaseST(false, S("-1")).aceita());
    EXPECT_EQ(FValidaParST(true, S("1"), true, D("0"), D("5")).campo, S("VlrIcmsST"));
    EXPECT_EQ(FValidaParST(true, S("1"), true, D("5"), D("0")).texto,
              S("Ao preencher o valor ICMS ST a base de cálculo deve ser preenchida."));
    EXPECT_TRUE(FValidaParST(true, S("0"), true, D("5"), D("0")).aceita());

    for (const char *ct : {"000", "020", "140", "041", "050", "051"})
        EXPECT_TRUE(FSTSemCorrespondenciaNFe(true, D("1"), D("0"), S(ct)).recusada()) << ct;
    for (const char *ct : {"010", "060", ""})
        EXPECT_TRUE(FSTSemCorrespondenciaNFe(true, D("1"), D("0"), S(ct)).aceita()) << ct;
    EXPECT_TRUE(FSTSemCorrespondenciaNFe(false, D("1"), D("0"), S("000")).aceita());
    EXPECT_TRUE(FSTSemCorrespondenciaNFe(true, D("0"), D("0"), S("000")).aceita());

    // standard 100.00, typed 95.00 less 2.00: 7 %
    EXPECT_EQ(FDescontoSobrePadrao(D("95"), D("2"), D("100")), D("7"));
    const char *acima =
        "O preço digitado do produto menos o desconto do item não pode\rresultar em um desconto maior "
        "que o liberado no cadastro de produtos.";
    EXPECT_EQ(FValidaDescontoMaximo(true, false, S("2"), D("100"), D("95"), D("2"), D("5")).texto, S(acima));
    EXPECT_TRUE(FValidaDescontoMaximo(true, false, S("2"), D("100"), D("95"), D("2"), D("7")).aceita());
    EXPECT_TRUE(FValidaDescontoMaximo(false, false, S("2"), D("100"), D("95"), D("2"), D("5")).aceita());
    EXPECT_TRUE(FValidaDescontoMaximo(true, true, S("2"), D("100"), D("95"), D("2"), D("5")).aceita());
    EXPECT_TRUE(FValidaDescontoMaximo(true, false, S("5"), D("100"), D("95"), D("2"), D("5")).aceita());

    const AtividadeNFSe servico{S("0101"), S("1.01"), D("5")};
    EXPECT_EQ(FValidaAtividadeNFSe(S("1"), true, std::nullopt, std::nullopt, D("5"), false, false).texto,
              S("Não existe nenhuma \"Atividade de NFS-e\" relacionada ao serviço!"));
    EXPECT_EQ(FValidaAtividadeNFSe(S("1"), true, servico, AtividadeNFSe{S("0102"), S("1.01"), {}}, D("5"),
                                   false, false)
                  .texto,
              S("A \"Atividade de NFS-e\" relacionada ao serviço difere dos já inseridos!"));
    EXPECT_EQ(
        FValidaAtividadeNFSe(S("1"), true, servico, servico, D("3"), false, false).texto,
        S("A \"Alíquota de ISS\" do serviço difere da alíquota da \"Atividade NFS-e\" que é de 5,00%."));
    EXPECT_TRUE(FValidaAtividadeNFSe(S("1"), true, servico, servico, D("3"), true, false).aceita());
    EXPECT_TRUE(FValidaAtividadeNFSe(S("1"), true, servico, servico, D("5"), false, false).aceita());
    EXPECT_TRUE(
        FValidaAtividadeNFSe(S("2"), true, std::nullopt, std::nullopt, D("5"), false, false).aceita());
}

TEST(ChecagensItem, TextosDoItem)
{
    EXPECT_EQ(FAvisoSemPrecoMaxVenda(true, S("2"), D("0")),
              S("Atenção: O campo \"Preço Máximo de Venda\" não foi informado no cadastro de produtos."));
    EXPECT_TRUE(FAvisoSemPrecoMaxVenda(true, S("2"), D("5")).isEmpty());
    EXPECT_TRUE(FAvisoSemPrecoMaxVenda(true, S("X"), D("0")).isEmpty());
    EXPECT_TRUE(FAvisoSemPrecoMaxVenda(false, S("2"), D("0")).isEmpty());
    EXPECT_EQ(FStatusPrecoNf(S("Item")), S("Item - Pressione <Seta para Baixo> para selecionar preço"));
    EXPECT_EQ(FMensagemErroGravacaoItem(S("falhou")),
              S("Ocorreu um erro durante a gravação do item:\rfalhou"));

    EXPECT_EQ(FCodigoGradeItem(S("12")), S("0012"));
    EXPECT_EQ(FCodigoGradeItem(S("0102 - AZUL M")), S("0102"));
    const auto azul = FSubgradeDaLista(S("AZUL - 01"));
    const auto m = FSubgradeDaLista(S("M - 02"));
    EXPECT_EQ(FTextoGradeComposta(azul->codigo, azul->descricao, m->codigo, m->descricao),
              S("0102 - AZUL M"));
    EXPECT_FALSE(FSubgradeDaLista(S("")));
}

TEST(ChecagensItem, ConfirmacaoDosCfops)
{
    struct Caso
    {
        const char *cfop;
        bool cadastrado;
        const char *texto;
    };
    const Caso casos[] = {
        {" ", true, "CFOP não pode ficar em branco."},
        {"5999", false,
         "A Natureza de Operação \"5999\" não está cadastrada, por isso não pode ser utilizada. \rFavor "
         "utilizar uma "
         "natureza de operação que já esteja cadastrada."},
        {"5405", true,
         "A Natureza de Operação \"5405\" não consta nos Cfops do tipo de operação especificado, por isso "
         "não pode ser "
         "utilizada. Favor utilizar uma natureza de operação que seja referente ao tipo de operação."},
        {"6102", true, ""},
        {"5910", true, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FValidaCFOPConfirmacao(S(c.cfop), c.cadastrado, S("5102/6102"), S("5910/    ")).texto,
                  S(c.texto))
            << c.cfop;
}
