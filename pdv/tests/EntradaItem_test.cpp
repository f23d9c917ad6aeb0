#include "pdv/CodigoProduto.h"
#include "pdv/EntradaItem.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <map>

using namespace pdv;

namespace {

ItemPedido linha(const char *cod, const char *qtd = "1", const char *preco = "10", const char *grade = "0000")
{
    ItemPedido i;
    i.codProd = S(cod);
    i.quantidade = D(qtd);
    i.precoUnit = D(preco);
    i.codGrade = S(grade);
    return i;
}

TEST(CodigoGenerico, PadsShortPAndSCodes)
{
    const struct
    {
        const char *digitado, *esperado;
    } casos[] = {{"p3", "P00003"},     {"P7", "P00007"}, {"s12", "S00012"}, {"P1234567", "P1234567"},
                 {"P00009", "P00009"}, {"PX1", "PX1"},   {"123", "123"},    {" p45 ", "P00045"}};
    for (const auto &c : casos)
        EXPECT_EQ(FNormalizaCodigoGenerico(S(c.digitado)), S(c.esperado)) << c.digitado;
}

TEST(CodigoGenerico, ServiceLineTakesSmallestFreeNumberAndRefusesWhenAllUsed)
{
    std::vector<ItemPedido> itens{linha("S00001"), linha("S00003"), linha("000010")};
    EXPECT_EQ(FCodigoServicoGenerico(itens).codigo, S("S00002"));

    itens.clear();
    for (int n = 1; n <= 29; ++n)
        itens.push_back(linha(qPrintable(QStringLiteral("S%1").arg(n, 5, 10, QLatin1Char('0')))));
    EXPECT_EQ(FCodigoServicoGenerico(itens).codigo, S("S00030"));

    itens.push_back(linha("S00030"));
    const CodigoServico s = FCodigoServicoGenerico(itens);
    EXPECT_TRUE(s.codigo.isEmpty());
    EXPECT_TRUE(s.recusa.recusada());
}

TEST(CodigoGenerico, DescriptionOnALineWithoutCodeGivesAServiceLine)
{
    std::vector<ItemPedido> itens{linha("S00001"), ItemPedido{}};
    const PassoGrade p = FEnterDescricao(itens, 1, S("conserto de bomba"));
    EXPECT_TRUE(p.recusa.aceita());
    EXPECT_EQ(itens[1].codProd, S("S00002"));
    EXPECT_EQ(itens[1].descricao, S("CONSERTO DE BOMBA"));
    EXPECT_EQ(p.coluna, ColQuantidade);
}

// A generic line's description takes no control character: an escape sequence, a line break, a tab or
// a NUL would reach the printed order as a command or cut the stored text.
TEST(CodigoGenerico, DescriptionWithControlCharactersIsRefused)
{
    for (const QString &texto :
         {S("CONSERTO\x1b[2J"), S("LINHA 1\r\nLINHA 2"), S("A\tB"), S("A") + QChar(0) + S("B")}) {
        std::vector<ItemPedido> itens{ItemPedido{}};
        const PassoGrade p = FEnterDescricao(itens, 0, texto);
        EXPECT_EQ(p.recusa.texto, S("Descrição não pode conter caracteres de controle!"));
        EXPECT_EQ(p.coluna, ColDescricao);
        EXPECT_TRUE(itens[0].codProd.isEmpty());
        EXPECT_TRUE(itens[0].descricao.isEmpty());
    }
}

TEST(EtiquetaBalanca, TableOfLabels)
{
    const LayoutEtiqueta peso3{S("2"), 5, S("P"), 5, 3};
    const LayoutEtiqueta peso7{S("2"), 7, S("P"), 5, 3};
    const LayoutEtiqueta valor2{S("2"), 7, S("V"), 5, 2};
    const struct
    {
        LayoutEtiqueta layout;
        const char *codigo, *unidade, *preco, *qtdAntes;
        const char *referencia; // nullptr: not a label
        const char *quantidade;
    } casos[] = {
        {peso3, "2012340012 5", "KG", "10", "1", "20123", "40.012"},
        {peso7, "2001122012349", "KG", "10", "1", "2001122", "1.234"},
        {peso7, "2001122012349", "UNID", "10", "1", "2001122", "1234"},
        {valor2, "2001122012349", "KG", "24.68", "1", "2001122", "0.5"},
        {valor2, "2001122012349", "KG", "0", "2.5", "2001122", "2.5"},
        {peso7, "2001122ABCDE9", "KG", "10", "1", "2001122", "1"},
        {peso7, "2001122     9", "KG", "10", "1", "2001122", "0"},
        {LayoutEtiqueta{S("2"), 0, S("P"), 5, 3}, "2001122012349", "KG", "10", "1", nullptr, nullptr},
        {LayoutEtiqueta{S(""), 7, S("P"), 5, 3}, "2001122012349", "KG", "10", "1", nullptr, nullptr},
        {peso7, "7891000012349", "KG", "10", "1", nullptr, nullptr},
    };
    for (const auto &c : casos) {
        const std::optional<QString> ref = FReferenciaEtiqueta(S(c.codigo), c.layout);
        if (!c.referencia) {
            EXPECT_FALSE(ref) << c.codigo;
            continue;
        }
        ASSERT_TRUE(ref) << c.codigo;
        EXPECT_EQ(*ref, S(c.referencia)) << c.codigo;
        EXPECT_EQ(FQuantidadeEtiqueta(S(c.codigo), c.layout, S(c.unidade), D(c.preco), D(c.qtdAntes)),
                  D(c.quantidade))
            << c.codigo << " " << c.unidade;
    }
}

TEST(RegrasItem, MultipleOfTheSaleMultipleInExactDecimals)
{
    const struct
    {
        const char *qtd, *multiplo;
        bool aceita;
    } casos[] = {{"6", "6", true},
                 {"12", "6", true},
                 {"18", "6", true},
                 {"7", "6", false},
                 {"9", "6", false},
                 {"5", "0", true},
                 {"5", "-1", true},
                 {"0.3", "0.1", true},
                 {"0.35", "0.1", false},
                 {"1.5", "0.5", true},
                 {"100000000000", "3", false},
                 {"1000000000001", "2", false}};
    for (const auto &c : casos)
        EXPECT_EQ(FQuantidadeMultipla(D(c.qtd), D(c.multiplo)), c.aceita) << c.qtd << " / " << c.multiplo;
    EXPECT_EQ(FMensagemMultiplo(D("6")), S("Quantidade informada não é múltiplo de 6,000."));
}

TEST(RegrasItem, PriceEditRule)
{
    const struct
    {
        const char *codigo, *altera;
        bool usuario, vendedor, pode;
    } casos[] = {{"P00001", "N", false, false, true}, {"S00002", "N", false, false, true},
                 {"000001", "N", true, true, false},  {"000001", "S", true, false, true},
                 {"000001", "S", false, true, true},  {"000001", "S", false, false, false},
                 {"000001", "", false, true, true}};
    for (const auto &c : casos)
        EXPECT_EQ(FPodeAlterarPreco(S(c.codigo), S(c.altera), c.usuario, c.vendedor), c.pode)
            << c.codigo << c.altera;
}

TEST(RegrasItem, SerialAndLotRefusals)
{
    EXPECT_EQ(
        FRecusaControleSerie(true).texto,
        S("Produto usa controle de série, não é permitida a venda no PDV.\rUtilize a Digitação e Emissão "
          "de Nota Fiscal."));
    EXPECT_TRUE(FRecusaControleSerie(false).aceita());
    EXPECT_EQ(
        FRecusaControleLote(true, false).texto,
        S("Produto usa controle de lote, não é permitida a venda no PDV.\rUtilize a Digitação e Emissão "
          "de Nota Fiscal."));
    EXPECT_TRUE(FRecusaControleLote(true, true).aceita());
    EXPECT_TRUE(FRecusaControleLote(false, false).aceita());
}

TEST(PrecosLinha, QuoteLineWithDiscountAndSurcharge)
{
    EXPECT_EQ(FPrecoItemOrcamento(D("10.00"), D("1.00"), D("5")), D("9.45"));
    EXPECT_EQ(FPrecoItemOrcamento(D("10.00"), D("0"), D("0")), D("10"));
}

TEST(PrecosLinha, EarlierLineOfTheSameProduct)
{
    std::vector<ItemPedido> itens{linha("000001", "1", "5", "0001"), linha("000002", "1", "7"),
                                  linha("000001", "1", "6", "0002"), ItemPedido{}};
    EXPECT_EQ(FPrecoLinhaAnterior(itens, 3, S("000001"), S("0002"), false), D("6"));
    EXPECT_EQ(FPrecoLinhaAnterior(itens, 3, S("000001"), S("0001"), false), D("5"));
    EXPECT_FALSE(FPrecoLinhaAnterior(itens, 3, S("000001"), S("0003"), false));
    EXPECT_EQ(FPrecoLinhaAnterior(itens, 3, S("000001"), S("0003"), true), D("6")); // the last one above
    EXPECT_FALSE(FPrecoLinhaAnterior(itens, 0, S("000001"), S("0001"), false));
}

TEST(PrecosLinha, SaleTypeColumnKitAndSurcharge)
{
    PrecosProduto p{D("10"), D("20"), D("30"), D("40"), D("0"), {}, {}};
    const struct
    {
        const char *tvenda;
        int usar;
        const char *esperado;
    } casos[] = {{"", 3, "10"},   {"01", 1, "10"}, {"01", 2, "20"}, {"01", 3, "30"},
                 {"01", 4, "10"}, {"01", 5, "40"}, {"01", 7, "0"},  {"01", 0, "10"}};
    for (const auto &c : casos)
        EXPECT_EQ(FPrecoTipoVenda(std::nullopt, p, S(c.tvenda), c.usar, D("0")), D(c.esperado)) << c.usar;
    EXPECT_EQ(FPrecoTipoVenda(D("8"), p, S("01"), 2, D("10")), D("8"));
    EXPECT_EQ(FPrecoTipoVenda(std::nullopt, p, S("01"), 2, D("10")), D("22"));

    KitPedido kit{S("000009"),
                  {{S("000001"), S("A"), D("2"), D("1.5")}, {S("000002"), S("B"), D("1"), D("4")}}};
    EXPECT_EQ(FPrecoKitComponentes(&kit), D("7"));
    EXPECT_EQ(FPrecoKitComponentes(nullptr), D("0"));
    EXPECT_EQ(FPrecoVendaProduto(true, true, &kit, D("99")), D("7"));
    EXPECT_EQ(FPrecoVendaProduto(true, false, &kit, D("99")), D("99"));
    EXPECT_EQ(FPrecoVendaProduto(false, true, &kit, D("99")), D("99"));
}

TEST(TeclasGrade, DownCyclesThePriceTypes)
{
    const QDate hoje(2026, 3, 10);
    PrecosProduto p{D("10"), D("20"), D("30"), D("40"), D("0"), {}, {}};
    const struct
    {
        int atual, novo;
        const char *preco, *rotulo;
    } casos[] = {{1, 2, "20", "* Preço 2 *"}, {2, 3, "30", "* Preço 3 *"}, {3, 4, "40", "* Preço 4 *"},
                 {4, 1, "10", "* Preço 1 *"}, {0, 1, "10", "* Preço 1 *"}, {5, 1, "10", "* Preço 1 *"}};
    for (const auto &c : casos) {
        const TipoPrecoNovo n = FProximoTipoPreco(c.atual, p, hoje, D("0"), D("0"));
        EXPECT_TRUE(n.muda);
        EXPECT_EQ(n.tipo, c.novo) << c.atual;
        EXPECT_EQ(n.preco, D(c.preco)) << c.atual;
        EXPECT_EQ(n.rotulo, S(c.rotulo));
    }
    EXPECT_FALSE(FProximoTipoPreco(10, p, hoje, D("0"), D("0")).muda);
    EXPECT_EQ(FProximoTipoPreco(1, p, hoje, D("0"), D("10")).preco, D("22"));

    p.precoPromo = D("8");
    p.iniPromo = QDate(2026, 3, 1);
    p.fimPromo = QDate(2026, 3, 31);
    TipoPrecoNovo promo = FProximoTipoPreco(4, p, hoje, D("0"), D("0"));
    EXPECT_EQ(promo.tipo, 5);
    EXPECT_EQ(promo.preco, D("8"));
    EXPECT_FALSE(promo.replica);
    EXPECT_EQ(FProximoTipoPreco(4, p, hoje, D("7.5"), D("0")).preco, D("7.5"));
    EXPECT_EQ(FProximoTipoPreco(4, p, QDate(2026, 4, 1), D("0"), D("0")).tipo, 1);
}

TEST(TeclasGrade, QuantityStepChecksAndWhereItGoes)
{
    RegrasLinha regras;
    const struct
    {
        const char *codigo, *texto;
        bool multiplos, podeAlterar;
        const char *recusa; // nullptr: accepted
        int coluna;
        bool concluida;
    } casos[] = {
        {"", "1", false, false, "Informe o produto.", ColCodigo, false},
        {"000001", " ", false, false, "Quantidade não pode ficar em branco.", ColQuantidade, false},
        {"000001", "abc", false, false, "Valor inválido para quantidade.", ColQuantidade, false},
        {"000001", "0", false, false, "Quantidade deve ser maior que zero.", ColQuantidade, false},
        {"000001", "7", true, false, "Quantidade informada não é múltiplo de 6,000.", ColQuantidade, false},
        {"000001", "12", true, false, nullptr, ColCodigo, true},
        {"000001", "2", false, true, nullptr, ColPreco, false},
        {"P00003", "2", false, false, nullptr, ColPreco, false},
        // The rule of stored amounts, at 10,00 a unit: eleven digits of quantity, ten of total.
        {"000001", "100000000000", false, false,
         "Quantidade maior que o campo permite (99.999.999.999,9999)!", ColQuantidade, false},
        {"000001", "1000000000000000000000", false, false,
         "Quantidade maior que o campo permite (99.999.999.999,9999)!", ColQuantidade, false},
        {"000001", "99999999999", false, false,
         "Total do item maior que o campo permite (9.999.999.999,9999)!", ColQuantidade, false},
        {"000001", "999999999", false, false, nullptr, ColCodigo, true},
    };
    for (const auto &c : casos) {
        ItemPedido item = linha(c.codigo, "0", "10");
        regras.validarMultiplos = c.multiplos;
        regras.multiplo = D("6");
        regras.podeAlterarPreco = c.podeAlterar;
        const PassoGrade p = FEnterQuantidade(item, S(c.texto), regras);
        EXPECT_EQ(p.recusa.texto, c.recusa ? S(c.recusa) : QString()) << c.texto;
        EXPECT_EQ(p.coluna, c.coluna) << c.texto;
        EXPECT_EQ(p.concluida, c.concluida) << c.texto;
    }
}

TEST(TeclasGrade, PriceStep)
{
    RegrasLinha regras;
    ItemPedido item = linha("000001", "2", "0");
    EXPECT_EQ(FEnterPreco(item, S("x"), regras).recusa.texto, S("Valor inválido para o preço."));
    EXPECT_EQ(FEnterPreco(item, S("-1"), regras).recusa.texto, S("Preço não pode ser menor que zero."));
    const PassoGrade ok = FEnterPreco(item, S("1.500,50"), regras);
    EXPECT_TRUE(ok.concluida);
    EXPECT_EQ(item.precoUnit, D("1500.5"));
    // Past the room of a stored amount the price is refused by name and left at zero, as a text that is
    // no number is.
    for (const auto &[texto, recusa] :
         {std::pair{"100000000000", "Preço maior que o campo permite (99.999.999.999,9999)!"},
          {"10000000000", "Total do item maior que o campo permite (9.999.999.999,9999)!"}}) {
        item.precoUnit = D("1500.5");
        const PassoGrade p = FEnterPreco(item, S(texto), regras);
        EXPECT_EQ(p.recusa.texto, S(recusa)) << texto;
        EXPECT_EQ(p.coluna, ColPreco) << texto;
        EXPECT_TRUE(item.precoUnit.zero()) << texto;
    }
}

TEST(TeclasGrade, InsertNeedsAFinishedLastLine)
{
    std::vector<ItemPedido> itens{linha("000001", "0", "10")};
    const PassoGrade p = FInsereLinha(itens);
    EXPECT_EQ(
        p.recusa.texto,
        S("Você não pode incluir um outro item sem terminar de digitar o produto atual.\rVerifique se a "
          "quantidade e o preço unitário estão preenchidos, ou até mesmo se o código do produto foi "
          "informado."));
    EXPECT_EQ(p.coluna, ColQuantidade);
    EXPECT_EQ(itens.size(), 1u);
    itens[0].quantidade = D("1");
    EXPECT_TRUE(FInsereLinha(itens).recusa.aceita());
    EXPECT_EQ(itens.size(), 2u);
}

TEST(TeclasGrade, DeleteMovesRowsUpAndKeepsOneEmptyLine)
{
    std::vector<ItemPedido> so{linha("000001")};
    ExclusaoLinha e;
    e.inclusao = true;
    e.confirma = [] { return true; };
    e.senha = [] { return true; };
    QStringList kits;
    e.removeKit = [&](const QString &c) { kits << c; };
    EXPECT_TRUE(FExcluiLinha(so, 0, e).recusa.aceita());
    ASSERT_EQ(so.size(), 1u); // the title row and this one on screen
    EXPECT_TRUE(so[0].codProd.isEmpty());
    EXPECT_EQ(kits, QStringList{S("000001")});

    std::vector<ItemPedido> tres{linha("000001"), linha("000002"), linha("000003"), ItemPedido{}};
    FExcluiLinha(tres, 1, e);
    ASSERT_EQ(tres.size(), 3u);
    EXPECT_EQ(tres[0].codProd, S("000001"));
    EXPECT_EQ(tres[1].codProd, S("000003"));
    EXPECT_TRUE(tres[2].codProd.isEmpty());
}

TEST(TeclasGrade, DeleteRefusals)
{
    std::vector<ItemPedido> itens{linha("000001"), ItemPedido{}};
    ExclusaoLinha e;
    e.confirma = [] { return true; };
    EXPECT_EQ(FExcluiLinha(itens, 1, e).recusa.texto, S("Impossível excluir um item que não foi digitado."));
    e.faturado = true;
    EXPECT_EQ(FExcluiLinha(itens, 0, e).recusa.texto, S("Impossível excluir um item de um pedido faturado."));
    e.faturado = false;
    e.brinde = [](const QString &) { return true; };
    EXPECT_EQ(FExcluiLinha(itens, 0, e).recusa.texto, S("Itens brinde não podem ser retirados do pedido."));
    e.brinde = {};
    e.senha = [] { return false; };
    EXPECT_TRUE(FExcluiLinha(itens, 0, e).recusa.aceita());
    EXPECT_EQ(itens.size(), 2u); // a wrong password removes nothing
    e.reservaImportada = true;
    e.senha = [] { return true; };
    FExcluiLinha(itens, 0, e);
    EXPECT_EQ(itens.size(), 2u);
}

TEST(TeclasGrade, MaxItemsQuestionOncePerOrder)
{
    EXPECT_TRUE(FPerguntaMaxItens(21, 20, true, false));
    EXPECT_FALSE(FPerguntaMaxItens(21, 20, true, true));
    EXPECT_FALSE(FPerguntaMaxItens(20, 20, true, false));
    EXPECT_FALSE(FPerguntaMaxItens(21, 20, false, false));
}

TEST(TeclasGrade, ClearingCells)
{
    ItemPedido i = linha("000001", "2", "3");
    i.descricao = S("X");
    i.referencia = S("R");
    PLimpaCelulasLinha(i, ColGrade, ColPreco);
    EXPECT_EQ(i.codProd, S("000001"));
    EXPECT_EQ(i.descricao, S("X"));
    EXPECT_TRUE(i.codGrade.isEmpty());
    EXPECT_TRUE(i.quantidade.zero());
    EXPECT_TRUE(i.precoUnit.zero());
    EXPECT_EQ(i.referencia, S("R"));
    PApagaProduto(i);
    EXPECT_EQ(i, ItemPedido{});
}

// The products in memory, keyed like the database: code, reference, bar codes of grades.
class ConsultaFalsa : public IConsultaProdutos
{
public:
    std::map<QString, ProdutoPdv> produtos;
    std::map<QString, QString> antigas;
    std::map<QString, std::pair<QString, QString>> codBarras;
    std::map<QString, Decimal> estoque;
    QStringList chaves{S("Código Produto"), S("Referência")};

    void add(const char *cod, const char *ref, const char *unidade = "UN", const char *preco = "10")
    {
        ProdutoPdv p;
        p.codProd = S(cod);
        p.referencia = S(ref);
        p.unidade = S(unidade);
        p.descricao = S("PRODUTO ") + p.codProd;
        p.precos.preco = D(preco);
        produtos[p.codProd] = p;
    }
    std::optional<ProdutoPdv> porCodigo(const QString &c) override
    {
        auto it = produtos.find(c);
        return it == produtos.end() ? std::nullopt : std::optional(it->second);
    }
    std::vector<ProdutoPdv> porReferencia(const QString &r) override
    {
        std::vector<ProdutoPdv> v;
        for (const auto &[k, p] : produtos)
            if (p.referencia == r)
                v.push_back(p);
        return v;
    }
    std::vector<ProdutoPdv> porInicioReferencia(const QString &r) override
    {
        std::vector<ProdutoPdv> v;
        for (const auto &[k, p] : produtos)
            if (p.referencia.startsWith(r))
                v.push_back(p);
        return v;
    }
    std::optional<ProdutoPdv> porChaves(QString &codigo, int tecla, QString &chave) override
    {
        for (const QString &k : chaves) {
            if (k == S("Código Produto") && tecla == 13) {
                const QString c = codigo.rightJustified(6, u'0');
                auto it = produtos.find(c);
                if (it != produtos.end() && it->second.ativo) {
                    codigo = c;
                    chave = k;
                    return it->second;
                }
            }
            if (k == S("Referência"))
                for (const auto &[c, p] : produtos)
                    if (p.referencia == codigo && p.ativo) {
                        chave = k;
                        return p;
                    }
        }
        return std::nullopt;
    }
    std::optional<QString> referenciaAtual(const QString &a) override
    {
        auto it = antigas.find(a);
        return it == antigas.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<std::pair<QString, QString>> gradePorCodBarra(const QString &c) override
    {
        auto it = codBarras.find(c);
        return it == codBarras.end() ? std::nullopt : std::optional(it->second);
    }
    Decimal estoqueDisponivel(const QString &c, const QString &) override
    {
        auto it = estoque.find(c);
        return it == estoque.end() ? Decimal(0) : it->second;
    }
};

TEST(ResolucaoCodigo, GenericCodesPadUnlessRegisteredAsTyped)
{
    ConsultaFalsa f;
    f.add("P00007", "");
    ContextoCodigo ctx;
    ResolucaoCodigo r = FProcCodProd(f, S("p7"), ctx);
    EXPECT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
    EXPECT_EQ(r.codigo, S("P00007"));

    f.add("P1234567", "");
    r = FProcCodProd(f, S("P1234567"), ctx);
    EXPECT_EQ(r.codigo, S("P1234567"));
}

TEST(ResolucaoCodigo, SearchOrderAndRefusals)
{
    ConsultaFalsa f;
    f.add("000001", "7891000100103");
    f.add("000002", "2001122", "KG", "24.68");
    f.produtos[S("000003")] = f.produtos[S("000001")];
    f.produtos[S("000003")].codProd = S("000003");
    f.produtos[S("000003")].referencia = S("X3");
    f.produtos[S("000003")].ativo = false;
    f.produtos[S("000004")] = f.produtos[S("000003")];
    f.produtos[S("000004")].codProd = S("000004");
    f.produtos[S("000004")].ativo = true;
    f.produtos[S("000004")].bloqueado = true;
    ContextoCodigo ctx;
    ctx.etiqueta = {S("2"), 7, S("V"), 5, 2};

    const struct
    {
        const char *texto;
        bool importando;
        const char *codigo; // "" refused
        const char *recusa;
    } casos[] = {
        {"1", false, "000001", ""},
        {"7891000100103", false, "000001", ""},
        {"2001122012349", false, "000002", ""},
        {"999", false, "", "Código não cadastrado."},
        {"3", false, "", "Produto desativado."},
        {"4", false, "", "Produto 000004 bloqueado para venda."},
        {"999", true, "",
         "O Produto 000999 foi excluído do cadastro.\nNão poderá portanto fazer parte da venda."},
    };
    for (const auto &c : casos) {
        ctx.importandoOrcamento = c.importando;
        const ResolucaoCodigo r = FProcCodProd(f, S(c.texto), ctx);
        EXPECT_EQ(r.codigo, S(c.codigo)) << c.texto;
        EXPECT_EQ(r.recusa.texto, S(c.recusa)) << c.texto;
        EXPECT_EQ(r.linhaRecusada, c.importando) << c.texto;
    }
    ctx.importandoOrcamento = false;
    const ResolucaoCodigo etiqueta = FProcCodProd(f, S("2001122012349"), ctx);
    EXPECT_TRUE(etiqueta.etiqueta);
    EXPECT_EQ(etiqueta.quantidade, D("0.5"));
}

TEST(ResolucaoCodigo, StockSRefusesByCodeOnlyAndNotDuringAQuoteImport)
{
    ConsultaFalsa f;
    f.add("000001", "REF1");
    ContextoCodigo ctx;
    ctx.validarEstoque = S("S");
    ResolucaoCodigo r = FProcCodProd(f, S("1"), ctx);
    EXPECT_EQ(r.recusa.texto, S("Estoque insuficiente."));
    EXPECT_TRUE(r.semEstoque);
    EXPECT_TRUE(FProcCodProd(f, S("REF1"), ctx).recusa.aceita());
    ctx.importandoOrcamento = true;
    EXPECT_TRUE(FProcCodProd(f, S("1"), ctx).recusa.aceita());
    ctx.importandoOrcamento = false;
    ctx.validarEstoque = S("A");
    r = FProcCodProd(f, S("1"), ctx);
    EXPECT_TRUE(r.recusa.aceita());
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto, S("Não há estoque para o Produto 000001."));
    f.estoque[S("000001")] = D("3");
    ctx.validarEstoque = S("S");
    EXPECT_TRUE(FProcCodProd(f, S("1"), ctx).recusa.aceita());
}

TEST(ResolucaoCodigo, RepeatedProductAndServiceUnderAnotherOperation)
{
    ConsultaFalsa f;
    f.add("000001", "R1");
    f.produtos[S("000001")].tipoProd = S("S");
    ContextoCodigo ctx;
    const struct
    {
        const char *tpOperacao;
        bool repetido;
        const char *recusa;
    } casos[] = {{"1", false, ""},
                 {"A", false, ""},
                 {"4", false, ""},
                 {"", false, ""},
                 {"2", false, "Tipo de operação inválida para um produto de serviço."},
                 {"1", true, "Produto já registrado para esta grade neste PDV."}};
    for (const auto &c : casos) {
        ctx.tpOperacao = S(c.tpOperacao);
        ctx.produtoRepetido = [&](const QString &cod) { return c.repetido && cod == S("000001"); };
        EXPECT_EQ(FProcCodProd(f, S("1"), ctx).recusa.texto, S(c.recusa)) << c.tpOperacao << c.repetido;
    }
}

TEST(ResolucaoCodigo, CodeAndGradeTextAndGradeBarCode)
{
    ConsultaFalsa f;
    f.add("000005", "R5");
    f.produtos[S("000005")].grade = 1;
    f.codBarras[S("789555")] = {S("000005"), S("0002")};
    ContextoCodigo ctx;
    ctx.controleGrade = true;
    ResolucaoCodigo r = FProcCodProd(f, S("0000050003"), ctx);
    EXPECT_EQ(r.codigo, S("000005"));
    EXPECT_EQ(r.codGrade, S("0003"));
    EXPECT_TRUE(r.completaLinha);
    r = FProcCodProd(f, S("789555"), ctx);
    EXPECT_EQ(r.codGrade, S("0002"));
    EXPECT_TRUE(r.completaLinha);
    EXPECT_EQ(FProcCodProd(f, S("777777x"), ctx).recusa.texto, S("Produto não cadastrado."));
}

TEST(ResolucaoCodigo, ReferenceLookUpOfBarCodesAndOldReferences)
{
    ConsultaFalsa f;
    f.add("000001", "0789100010010");
    f.add("000123", "ABC");
    f.antigas[S("123")] = S("0789100010010");
    const struct
    {
        const char *texto;
        bool enter;
        const char *codigo, *chave;
    } casos[] = {
        {"789100010010", true, "000001", "Referência"},   // 12 digits with "0" in front
        {"10789100010010", true, "000001", "Referência"}, // characters 2..14
        {"123", true, "000123", "Código Produto"},
        {"123", false, "000001", "Referência"}, // another key: the old reference
        {"ABC", true, "", ""},
    };
    for (const auto &c : casos) {
        const std::optional<AchadoProduto> a = FBuscaProdutoGbrs(f, S(c.texto), c.enter);
        if (!*c.codigo) {
            EXPECT_FALSE(a) << c.texto;
            continue;
        }
        ASSERT_TRUE(a) << c.texto;
        EXPECT_EQ(a->produto.codProd, S(c.codigo)) << c.texto;
        EXPECT_EQ(a->chave, S(c.chave)) << c.texto;
    }
}

TEST(ResolucaoCodigo, PriceSourcesOfTheLine)
{
    ConsultaFalsa f;
    f.add("000001", "R1", "UN", "12");
    f.add("000002", "R2", "UN", "0");
    f.produtos[S("000001")].precoDolar = D("3");
    f.produtos[S("000002")].precoDolar = D("2");
    const struct
    {
        const char *codigo, *altera;
        bool forca, comOrcamento, importando, comReserva, comDolar;
        const char *preco, *precoLinha;
    } casos[] = {
        // The current price (PPreenchePreco gives PRECO + 1 here).
        {"1", "S", false, false, false, false, false, "13", "13"},
        // A quote's line where prices are fixed or forced: its price less the discount, +5 %.
        {"1", "N", false, true, false, false, false, "9.45", "9.45"},
        {"1", "S", true, true, false, false, false, "9.45", "9.45"},
        {"1", "S", false, true, false, false, false, "13", "13"},
        // Importing it: PrecoLinha is the quote's whatever the cell holds.
        {"1", "S", false, true, true, false, false, "13", "9.45"},
        // A reservation: its price with the surcharge, rounded to cents.
        {"1", "S", false, false, false, true, false, "13", "8.66"},
        {"1", "S", false, true, true, true, false, "13", "8.66"},
        // Dollar prices: PrecoLinha converted; a zero cell takes it with the surcharge.
        {"1", "S", false, false, false, false, true, "13", "15"},
        {"2", "S", false, false, false, false, true, "10.5", "10"},
        {"2", "S", false, false, false, false, false, "0", "0"},
    };
    for (const auto &c : casos) {
        ContextoCodigo ctx;
        ctx.alteraPrecoPdv = S(c.altera);
        ctx.forcaPreco = c.forca;
        ctx.importandoOrcamento = c.importando;
        ctx.taxaAumento = D("5");
        ctx.preenchePreco = [](const ProdutoPdv &p) {
            return p.precos.preco.zero() ? Decimal(0) : p.precos.preco + Decimal(1);
        };
        if (c.comOrcamento)
            ctx.itemOrcamento = [](const QString &cod) -> std::optional<PrecoOrcamento> {
                if (cod == S("000001"))
                    return PrecoOrcamento{D("10"), D("1")};
                return std::nullopt;
            };
        if (c.comReserva)
            ctx.precoReserva = D("8.25");
        if (c.comDolar)
            ctx.converteDolar = [](const Decimal &d) -> std::optional<Decimal> { return d * Decimal(5); };
        const ResolucaoCodigo r = FProcCodProd(f, S(c.codigo), ctx);
        ASSERT_TRUE(r.recusa.aceita()) << r.recusa.texto.toStdString();
        EXPECT_EQ(r.preco, D(c.preco)) << c.codigo << c.altera << c.forca << c.comOrcamento << c.importando
                                       << c.comReserva << c.comDolar;
        EXPECT_EQ(r.precoLinha, D(c.precoLinha))
            << c.codigo << c.comOrcamento << c.importando << c.comReserva << c.comDolar;
    }
    // A conversion that fails leaves the line's own price.
    ContextoCodigo ctx;
    ctx.converteDolar = [](const Decimal &) -> std::optional<Decimal> { return std::nullopt; };
    const ResolucaoCodigo r = FProcCodProd(f, S("2"), ctx);
    EXPECT_EQ(r.preco, D("0"));
    EXPECT_EQ(r.precoLinha, D("0"));
}

TEST(ResolucaoCodigo, LooseItemsAndItemsWithoutCost)
{
    const struct
    {
        const char *codigo;
        bool avulsos, semCusto;
        const char *custo, *recusa;
    } casos[] = {
        {"000001", true, true, "4", ""},
        {"P00003", false, false, "0", ""},
        {"P00003", true, false, "4", "Não devem ser utilizados produtos avulsos nesta rotina."},
        {"S00001", true, false, "4", "Não devem ser utilizados produtos avulsos nesta rotina."},
        {"000001", false, true, "0", "Este produto não possui preço de custo."},
        {"000001", false, false, "0", ""},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(FValidaItemPDV(S(c.codigo), c.avulsos, c.semCusto, [&] { return D(c.custo); }).texto,
                  S(c.recusa))
            << c.codigo << c.avulsos << c.semCusto;
    }
    EXPECT_TRUE(FValidaItemPDV(S(" "), false, false, {}).recusada());

    // Through the resolution: the line is refused and its code emptied.
    ConsultaFalsa f;
    f.add("000001", "R1");
    ContextoCodigo ctx;
    ctx.bloqueiaSemCusto = true;
    ctx.precoCusto = [](const QString &) { return Decimal(0); };
    const ResolucaoCodigo r = FProcCodProd(f, S("1"), ctx);
    EXPECT_EQ(r.recusa.texto, S("Este produto não possui preço de custo."));
    EXPECT_TRUE(r.codigo.isEmpty());
    EXPECT_FALSE(r.produto);
}

TEST(TeclasGrade, CodeStepLooksUpOldReferencesOnEveryEnter)
{
    ConsultaFalsa f;
    f.add("000001", "NOVA1");
    f.add("000007", "R7");
    f.produtos[S("000007")].controleLote = true;
    f.antigas[S("VELHA1")] = S("NOVA1");
    EXPECT_EQ(FReferenciaAtualCodigo(f, S("VELHA1")), S("NOVA1"));
    EXPECT_EQ(FReferenciaAtualCodigo(f, S("OUTRA")), S("OUTRA"));
    EXPECT_EQ(FReferenciaAtualCodigo(f, S("")), S(""));

    // Without the bar-code search setting the key order alone would not find it.
    ContextoCodigo ctx;
    ASSERT_FALSE(ctx.buscaInteligRef);
    ItemPedido item;
    item.codProd = S("VELHA1");
    PassoCodigo p = FEnterCodigo(item, f, ctx, false);
    ASSERT_TRUE(p.passo.recusa.aceita()) << p.passo.recusa.texto.toStdString();
    EXPECT_EQ(item.codProd, S("000001"));
    EXPECT_EQ(item.referencia, S("NOVA1"));
    EXPECT_EQ(item.textoGrade, kTextoGradePadrao);
    EXPECT_EQ(item.quantidade, D("1"));
    EXPECT_EQ(p.passo.coluna, ColQuantidade);

    // Re-confirming the same code keeps the price typed on the line.
    item.precoUnit = D("7.5");
    p = FEnterCodigo(item, f, ctx, false);
    EXPECT_EQ(item.precoUnit, D("7.5"));

    // Lot-controlled products only with PermiteLoteNoPDV.
    item = {};
    item.codProd = S("7");
    p = FEnterCodigo(item, f, ctx, false);
    EXPECT_EQ(p.passo.recusa.texto, S("Produto usa controle de lote, não é permitida a venda no PDV.\r"
                                      "Utilize a Digitação e Emissão de Nota Fiscal."));
    EXPECT_EQ(item, ItemPedido{});
    item.codProd = S("7");
    EXPECT_TRUE(FEnterCodigo(item, f, ctx, true).passo.recusa.aceita());
    EXPECT_EQ(item.codProd, S("000007"));
}

// Enter in the grade column: the grade must be the product's, the code step runs again, and the
// grade's price is written only for a grade other than the standard one.
TEST(TeclasGrade, GradeColumnEnter)
{
    const struct
    {
        const char *codigo, *texto;
        bool temGrade;
        const char *recusaCodigo; // the code step again; nullptr passes
        int coluna;
        const char *codGrade, *textoGrade, *preco, *recusa;
    } casos[] = {
        {"000007", "1", true, nullptr, ColQuantidade, "0001", "0001 | AZUL", "9", ""},
        {"000007", "0002 | VERDE", true, nullptr, ColQuantidade, "0002", "0002 | VERDE", "9", ""},
        {"000007", "0000", true, nullptr, ColQuantidade, "0000", "0000 | PADRAO", "5", ""},
        {"000008", "7", false, nullptr, ColQuantidade, "0000", "0000 | GRADE PADRÃO", "5", ""},
        {"000007", "9", true, nullptr, ColGrade, "", "", "5", "Grade não cadastrada para este produto."},
        {"000007", "1", true, "Produto desativado.", ColCodigo, "", "", "0", "Produto desativado."},
        {"", "1", true, nullptr, ColCodigo, "", "", "5", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.texto);
        ItemPedido item;
        item.codProd = S(c.codigo);
        item.descricao = S("CAMISA");
        item.precoUnit = D("5");
        RegrasGrade regras;
        regras.produtoTemGrade = c.temGrade;
        regras.descricao = [&](const QString &g) {
            if (!c.temGrade)
                return S("GRADE PADRÃO");
            return g == u"0001"   ? S("AZUL")
                   : g == u"0002" ? S("VERDE")
                   : g == u"0000" ? S("PADRAO")
                                  : QString();
        };
        regras.confereCodigo = [&] {
            return c.recusaCodigo ? shell::Recusa::de(S(c.recusaCodigo)) : shell::Recusa{};
        };
        regras.preco = [](ItemPedido &i) { i.precoUnit = D("9"); };
        const PassoGrade p = FEnterGrade(item, S(c.texto), regras);
        EXPECT_EQ(p.coluna, c.coluna);
        EXPECT_EQ(p.recusa.texto, S(c.recusa));
        EXPECT_EQ(item.codGrade, S(c.codGrade));
        EXPECT_EQ(item.textoGrade, S(c.textoGrade));
        EXPECT_EQ(item.precoUnit, D(c.preco));
        EXPECT_EQ(item.codProd, S(c.codigo)); // a refused code keeps the code, empties the rest
    }
}

// Several products of one reference are offered to pick from only where the settings ask for it.
TEST(TeclasGrade, ReferencePickListOnlyWithTheSetting)
{
    ConsultaFalsa f;
    f.chaves = {S("Referência"), S("Código Produto")};
    f.add("000001", "CAMISA");
    f.add("000002", "CAMISA");
    f.add("000003", "CAMISA");
    f.produtos[S("000003")].bloqueado = true;
    ContextoCodigo ctx;
    ResolucaoCodigo r = FProcCodProd(f, S("CAMISA"), ctx);
    ASSERT_TRUE(r.recusa.aceita());
    EXPECT_EQ(r.codigo, S("000001"));
    EXPECT_TRUE(r.escolhaReferencia.empty());

    ctx.listaMesmaReferencia = true;
    r = FProcCodProd(f, S("CAMISA"), ctx);
    EXPECT_TRUE(r.recusa.recusada());
    EXPECT_TRUE(r.recusa.silenciosa);
    ASSERT_EQ(r.escolhaReferencia.size(), 2u);
    EXPECT_EQ(r.escolhaReferencia[1].codProd, S("000002"));
    // One product of the reference: taken at once.
    r = FProcCodProd(f, S("000002"), ctx);
    EXPECT_TRUE(r.recusa.aceita());
}

} // namespace
