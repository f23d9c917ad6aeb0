#include "pdv/CabecalhoPedido.h"
#include "pdv/impressao/CamposImpressao.h"
#include "shell/texto/VlrExtenso.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

TEST(CamposImpressao, MascaraDasCasasETamanho)
{
    EXPECT_EQ(CasasDecimais(2), S("###,###,##0.00"));
    EXPECT_EQ(CasasDecimais(0), S("###,###,##0."));
    EXPECT_EQ(FCortaTamanho(S("12345678"), -4), S("5678"));
    EXPECT_EQ(FCortaTamanho(S("12345678"), 4), S("1234"));
    EXPECT_EQ(FCortaTamanho(S("12345678"), 0), S("12345678"));
    EXPECT_EQ(FCortaTamanho(S("123"), -9), S("123"));
    // The client's document by person type.
    EXPECT_EQ(FFormataCpfCnpj(S("F"), S("12345678909")), S("123.456.789-09"));
    EXPECT_EQ(FFormataCpfCnpj(S("J"), S("12345678000195")), S("12.345.678/0001-95"));
}

TEST(CamposImpressao, ExtensoCortadoNaLarguraDeCadaLinha)
{
    struct Caso
    {
        const char *texto;
        std::vector<int> larguras;
        std::vector<const char *> linhas; // nullptr: the row gets nothing
        bool completo;
    };
    const Caso casos[] = {
        // Cut at the width, inside a word; a full line keeps its trailing blank.
        {"CEM REAIS E VINTE CENTAVOS", {10, 10, 10}, {"CEM REAIS ", "E VINTE CE", "NTAVOS*****"}, true},
        // A piece starting with a blank starts one character later.
        {"DUZENTOS E TRINTA REAIS", {10, 10, 10}, {"DUZENTOS E", "TRINTA REA", "IS*********"}, true},
        // Each row its own width.
        {"DUZENTOS E CINQUENTA REAIS", {8, 20}, {"DUZENTOS", "E CINQUENTA REAIS****"}, true},
        // Rows after the text get asterisks only.
        {"CURTO", {10, 10}, {"CURTO******", "***********"}, true},
        // Trailing blanks of the text do not hold the asterisks off.
        {"DUZENTOS REAIS ", {20}, {"DUZENTOS REAIS*******"}, true},
        // Three rows at most; what is left is reported, not lost unseen.
        {"UM DOIS TRES QUATRO CINCO SEIS SETE", {6, 6, 6, 6}, {"UM DOI", "S TRES", "QUATRO", nullptr}, false},
        // A row without a width takes the rest whole.
        {"CEM REAIS E VINTE CENTAVOS", {4, 0}, {"CEM ", "REAIS E VINTE CENTAVOS"}, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        LinhasExtenso linhas{S(c.texto)};
        for (std::size_t i = 0; i < c.larguras.size(); ++i) {
            const std::optional<QString> l = linhas.proxima(c.larguras[i]);
            EXPECT_EQ(l, c.linhas[i] ? std::optional<QString>(S(c.linhas[i])) : std::nullopt) << i;
        }
        EXPECT_EQ(linhas.completo(), c.completo);
    }

    shell::TVlrExtenso extenso;
    extenso.setValor(D("1234.56"));
    EXPECT_EQ(FTextoExtenso(D("1234.56")), extenso.Texto());
    EXPECT_EQ(FTextoExtenso(D("0")), QString());
    EXPECT_EQ(FPreencheExtenso(S("REAIS"), 8), S("REAIS***"));
    EXPECT_EQ(FPreencheExtenso(S("REAIS"), 5), S("REAIS"));
    EXPECT_EQ(FPreencheExtenso(S("REAIS"), 3), S("REAIS"));
}

TEST(CamposImpressao, FormaDePagamento)
{
    const auto com = [](auto preenche) {
        PagamentosEncerramento e;
        preenche(e);
        return std::optional<PagamentosEncerramento>(e);
    };
    struct Caso
    {
        std::optional<PagamentosEncerramento> encerramento;
        const char *prazo, *descricao, *esperado;
    };
    const Caso casos[] = {{com([](auto &e) { e.vlrDinheiro = D("10"); }), "", "", "A VISTA"},
                          {com([](auto &e) {
                               e.vlrDinheiro = D("10");
                               e.vlrCheque = D("5");
                           }),
                           "", "", "CHEQUE + DINHEIRO"},
                          {com([](auto &e) {
                               e.vlrChPreDatado = D("5");
                               e.vlrFinanc = D("1");
                           }),
                           "", "", "CHQ. PRE + FINANCIAMENTO"},
                          {com([](auto &e) {
                               e.vlrConvenio = D("5");
                               e.convenios = {S("SINDICATO"), QString()};
                           }),
                           "", "", "SINDICATO + CONVENIO"},
                          {com([](auto &e) { e.vlrConvenio = D("5"); }), "", "", "CONVENIO"},
                          {com([](auto &e) { e.vlrReceber = D("5"); }), "002", "30 DIAS", "30 DIAS"},
                          {com([](auto &e) { e.vlrReceber = D("5"); }), "", "", "A PRAZO"},
                          {std::nullopt, "002", "30 DIAS", "30 DIAS"},
                          {std::nullopt, "009", "", "PRAZO 009"},
                          {std::nullopt, "", "", "A VISTA"}};
    for (const Caso &c : casos)
        EXPECT_EQ(FFormaPagamento(c.encerramento, S(c.prazo), S(c.descricao)), S(c.esperado)) << c.esperado;
}

TEST(CamposImpressao, MatrizDeReceberLimitadaComAviso)
{
    const QDate hoje(2026, 3, 10);
    const MatrizReceber m = MatrizDocuRec({{S("000123-1"), hoje, hoje, D("100"), D("5")},
                                           {S("000123-2"), hoje, hoje.addDays(30), D("1234.5"), D("0")}});
    ASSERT_EQ(m.linhas.size(), 2u);
    EXPECT_EQ(m.linhas[0], (LinhaReceber{S("000123-1"), S("A VISTA"), S("95,00")}));
    EXPECT_EQ(m.linhas[1], (LinhaReceber{S("000123-2"), S("09/04/2026"), S("1.234,50")}));
    EXPECT_TRUE(m.aviso.isEmpty());

    std::vector<TituloImpressao> muitos(26, TituloImpressao{S("X"), hoje, hoje.addDays(1), D("1"), D("0")});
    const MatrizReceber cheia = MatrizDocuRec(muitos);
    EXPECT_EQ(cheia.linhas.size(), 25u);
    EXPECT_EQ(cheia.aviso, S("O pedido tem 26 títulos a receber; somente os 25 primeiros foram impressos."));
}

TEST(CamposImpressao, PaginasPorItensCabecalhoERodape)
{
    const PaginacaoPedido p{10, 5, 2};
    struct Caso
    {
        int itens, paginas;
    };
    for (const Caso c :
         {Caso{0, 1}, Caso{12, 1}, Caso{13, 2}, Caso{29, 2}, Caso{30, 3}, Caso{46, 3}, Caso{47, 4}})
        EXPECT_EQ(p.paginas(c.itens), c.paginas) << c.itens;
    EXPECT_EQ(p.vagas(1), 12);
    EXPECT_EQ(p.vagas(2), 17);
    EXPECT_EQ(p.vagas(3), 17);
    // A layout without slots still moves on: one item a page.
    EXPECT_EQ((PaginacaoPedido{0, 0, 0}).paginas(3), 3);
}
