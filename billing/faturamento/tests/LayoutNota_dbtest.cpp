// The invoice layout's rows the invoices of an order read, the item lines of a form with the
// refusals that stop the invoicing before a number is drawn, a proposal's pages, and the ST on the
// freight added to the run's first invoice.
#include "billing/faturamento/GravacaoNota.h"
#include "billing/faturamento/LayoutNota.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

void linhaLayout(db::Conexao &cx, int posicao, const char *nome, int tamanho, const char *selecionado,
                 int coluna = 0, int linha = 0)
{
    cx.executar(
        QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO, COLUNA, LINHA) "
                       "VALUES (:P, :N, :T, :S, :C, :L)"),
        {{S("P"), std::int64_t(posicao)},
         {S("N"), QString::fromUtf8(nome)},
         {S("T"), std::int64_t(tamanho)},
         {S("S"), S(selecionado)},
         {S("C"), std::int64_t(coluna)},
         {S("L"), std::int64_t(linha)}});
}

} // namespace

TEST(LayoutNota, LinhasDoTabuladorERecusas)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral("DELETE FROM TABULANF")); // the tests' own layout rows
    EXPECT_EQ(
        FLinhasDaNota(FCarregaLayoutItensNota(*cx, S("TABULANF"), S("01")), 0, false).recusa.texto,
        S("Não localizou o campo \"Qtd. De Itens\" do tabulador de NF.\rNão será possível gerar esta Nota "
          "Fiscal."));

    linhaLayout(*cx, 1, "Qtd. De Itens", 14, "S");
    linhaLayout(*cx, 2, "Gera Nota Unica", 0, "S");
    linhaLayout(*cx, 3, "SubTotalizar ICMS", 0, "S");
    linhaLayout(*cx, 4, "DESCRICAO AVULSA", 40, "S");
    linhaLayout(*cx, 5, "Agrupa Grades", 0, "N");
    linhaLayout(*cx, 6, "Número de Séries", 0, "S");
    linhaLayout(*cx, 7, "ANVISA", 0, "S", 0, 0);
    linhaLayout(*cx, 8, "Serviços", 0, "S");
    const LayoutItensNota l = FCarregaLayoutItensNota(*cx, S("TABULANF"), S("01"));
    EXPECT_EQ(l.qtdItens, std::optional<int>(14));
    EXPECT_TRUE(l.notaUnica);
    EXPECT_TRUE(l.subtotalIcms);
    EXPECT_EQ(l.colunaSubtotal, 20) << "an empty column is 20";
    EXPECT_EQ(l.larguraDescricaoAvulsa, 40);
    EXPECT_FALSE(l.agrupaGrades);
    EXPECT_TRUE(l.imprimeSeries);
    EXPECT_FALSE(l.anvisa) << "selected on no line";
    EXPECT_TRUE(l.servicos);
    EXPECT_FALSE(l.qtdItensServico);
    EXPECT_FALSE(FCarregaLayoutItensNota(*cx, S("CLIENTE; DROP"), S("01")).qtdItens)
        << "no other table is read";

    // The services layout without its row stops a printed invoice, not an NF-e.
    EXPECT_EQ(FLinhasDaNota(l, 4, false).recusa.texto,
              S("Não localizou o campo \"QuantidadeItens\" do tabulador de Serviços de NF.\rNão será "
                "possível gerar "
                "esta Nota Fiscal."));
    const LinhasDaNota nfe = FLinhasDaNota(l, 4, true);
    EXPECT_TRUE(nfe.recusa.aceita());
    EXPECT_EQ(nfe.linhasItens, 10);

    cx->executar(S("INSERT INTO TABULASERVICO (POSICAO, NOME, TAMANHO) VALUES (1, 'QuantidadeItens', 6)"));
    const LinhasDaNota impressa =
        FLinhasDaNota(FCarregaLayoutItensNota(*cx, S("TABULANF"), S("01")), 4, false);
    EXPECT_TRUE(impressa.recusa.aceita());
    EXPECT_EQ(impressa.linhasItens, 10);
    EXPECT_EQ(impressa.linhasServico, 6);

    // An observation as long as the item area is refused on a printed invoice only.
    const shell::Recusa cheia = FLinhasDaNota(l, 14, false).recusa;
    LayoutItensNota semServicos = l;
    semServicos.servicos = false;
    const shell::Recusa semEspaco = FLinhasDaNota(semServicos, 14, false).recusa;
    EXPECT_EQ(semEspaco.texto,
              S("Sua nota fiscal não possui espaço para os ítens!\rAumente a \"Qtd. De Itens\" pelo "
                "Tabulador de NF, ou diminua o nº de linhas de sua observação!"));
    EXPECT_EQ(semEspaco.campo, S("Observacao"));
    EXPECT_EQ(semEspaco.pagina, S("Comentarios"));
    EXPECT_TRUE(FLinhasDaNota(semServicos, 14, true).recusa.aceita());
    EXPECT_TRUE(cheia.recusada());
}

TEST(LayoutNota, PaginasDaProposta)
{
    EXPECT_EQ(FDescricaoProposta(S("MESA\nCADEIRA\nUNITARIO 10,00")), S("MESA\nCADEIRA\n"));
    EXPECT_EQ(FDescricaoProposta(S("SEM O MARCADOR")), S(""));
    QStringList descricoes;
    for (int i = 0; i < 5; ++i)
        descricoes << QString(S("L\n")).repeated(9) + S("UNITARIO");
    using Notas = std::vector<std::vector<int>>;
    EXPECT_EQ(FDistribuiProposta(descricoes), (Notas{{0, 1, 2}, {3, 4}}))
        << "three of 10 lines fit 33, the fourth starts an invoice";
    EXPECT_EQ(FDistribuiProposta({}), Notas{{}}) << "no descriptions: one invoice, never none";
    EXPECT_EQ(FRecusaPropostaSemDescricao(S("00000042")).texto,
              S("Sua Nota Fiscal não poderá ser impressa. O orçamento 00000042 não possui descrição correta "
                "para seus "
                "ítens. Favor verificar."));
}

TEST(LayoutNota, SubstituicaoDoFreteNaPrimeiraNota)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral("DELETE FROM TABULANF")); // the tests' own layout rows
    SubsTribFreteArgs a;
    a.codEmpresa = S("01");
    a.primeiraNota = S("00000010");
    a.serie = S("U");
    a.baseFreteSt = D("50");
    a.valorFreteSt = D("9");
    a.totalItensRun = D("200");
    db::Transacao t(*cx);
    try {
        PSubsTribFretePrimeiraNota(*cx, a);
        ADD_FAILURE() << "no first invoice";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Atenção: Não foi possível gravar o valor da substituição tributária referente ao "
                    "frete, pois não foi possível localizar a primeira nota gerada!"));
    }
    cx->executar(
        S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, FRETE, BASESUBSTRIB, TOTALICMSSUBSTRIB, TOTALNF) "
          "VALUES ('01', '00000010', 'U', 40, 1, 2, 100)"));
    const SubsTribFrete st = PSubsTribFretePrimeiraNota(*cx, a);
    EXPECT_EQ(st.base, D("10"));
    EXPECT_EQ(st.valor, D("1.8"));
    // The form's own ST keeps the invoice as it is.
    a.icmsSubsTribForm = D("0.5");
    EXPECT_TRUE(PSubsTribFretePrimeiraNota(*cx, a).valor.zero());
    a.icmsSubsTribForm = D("0");
    a.totalItensRun = D("0");
    EXPECT_TRUE(PSubsTribFretePrimeiraNota(*cx, a).base.zero()) << "no items in the run: no division";
    t.confirmar();
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT BASESUBSTRIB, TOTALICMSSUBSTRIB, TOTALNF FROM NFSAIDC")),
              (QStringList{S("11.0000|3.8000|101.8000")}));
}
