#include "printing/PrintFast.h"
#include "stock/ValidaItensOrcamento.h"
#include "tests/support/Golden.h"

#include "shell/nucleo/Mensagens.h"
#include "stock/tests/ImportacoesTeste.h"
#include "tests/support/Valores.h"

#include <QFile>

#include <optional>

#include <gtest/gtest.h>

using estoque::ItemOrcImportado;
using estoque::ModeloValidaItensOrcamento;

namespace {

class ValidacaoItens : public ::testing::Test, public teste::LojaImportacoes
{
protected:
    ValidacaoItens()
    {
        orcamento("00000123", QDate(2026, 6, 15));
        sql("UPDATE PRODUTO SET REFERENCIA = 'REF' || CODPROD");
        item("00000123", 1, "000001", "3", "10");
    }
    static QStringList textos(const std::vector<shell::Aviso> &mensagens)
    {
        QStringList r;
        for (const shell::Aviso &a : mensagens)
            r << a.texto;
        return r;
    }
    std::vector<ItemOrcImportado> itens;
    // The model opens no box: what it says is kept for the dialog.
    shell::MensageiroGravador caixas;
    void TearDown() override { EXPECT_EQ(caixas.textos(), QStringList()); }
};

TEST_F(ValidacaoItens, QuoteBoundReadingsOfOneReferenceSumAndTheStockCheckAsksForTheSum)
{
    parametro("PARAFAT", "VALIDARESTOQUEPDV", S("S"));
    ModeloValidaItensOrcamento modelo(*conexao, sessao(), S("00000123"), S("01"), itens);
    EXPECT_TRUE(modelo.confirmaItem(S("REF000001"), D("2")));
    EXPECT_TRUE(modelo.confirmaItem(S("REF000001"), D("3"))); // 5 of 5 in stock
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].quantidade, D("5"));
    EXPECT_EQ(itens[0].descricao, S("PARAFUSO"));
    // A sixth unit is more than the stock: refused under rule "S", the list unchanged.
    EXPECT_FALSE(modelo.confirmaItem(S("REF000001"), D("1")));
    EXPECT_EQ(itens[0].quantidade, D("5"));
    EXPECT_EQ(textos(modelo.mensagens), QStringList(S("Não há estoque para este produto!")));
    EXPECT_FALSE(modelo.confirmaItem(S("REF000001"), D("0")));
    EXPECT_FALSE(modelo.confirmaItem(S("REF000002"), D("1")));
    EXPECT_EQ(textos(modelo.mensagens).mid(1),
              QStringList({S("A quantidade não pode ser menor ou igual a zero!"),
                           S("Produto não informado no orçamento!")}));
}

TEST_F(ValidacaoItens, StockRulesKitsServicesAndCodesWithoutStock)
{
    produto("S00001", "SERVICO", -1);
    produto("P00001", "PECA", -1);
    produto("000030", "MAO DE OBRA", -1);
    sql("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000030'");
    struct Caso
    {
        const char *regra;
        const char *codProd;
        const char *quantidade;
        bool aceito;
        bool avisa;
    };
    const Caso casos[] = {
        {"N", "000001", "99", true, false}, {"S", "000001", "6", false, true},
        {"A", "000001", "6", true, true},   {"S", "000010", "5", true, false},
        {"S", "000010", "6", false, true},  {"S", "S00001", "9", true, false},
        {"S", "P00001", "9", true, false},  {"S", "000030", "9", true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.regra) + " " + c.codProd + " " + c.quantidade);
        parametro("PARAFAT", "VALIDARESTOQUEPDV", S(c.regra));
        std::vector<ItemOrcImportado> lista;
        ModeloValidaItensOrcamento modelo(*conexao, sessao(), S("00000123"), S("01"), lista);
        EXPECT_EQ(modelo.FValidaEstoque(S(c.codProd), S("0000"), D(c.quantidade)), c.aceito);
        EXPECT_EQ(!modelo.mensagens.empty(), c.avisa);
    }
}

TEST_F(ValidacaoItens, QuoteBoundOkNeedsEveryQuoteItemButNotItsQuantity)
{
    item("00000123", 2, "000002", "1", "10");
    ModeloValidaItensOrcamento modelo(*conexao, sessao(), S("00000123"), S("01"), itens);
    ASSERT_TRUE(modelo.confirmaItem(S("REF000001"), D("1")));
    EXPECT_FALSE(modelo.confere());
    EXPECT_TRUE(modelo.divergencias().isEmpty()) << "nothing to print";
    EXPECT_EQ(textos(modelo.mensagens),
              QStringList(S("O produto \"000002\" não foi encontrado na validação!")));
    ASSERT_TRUE(modelo.confirmaItem(S("REF000002"), D("4")));
    EXPECT_TRUE(modelo.confere());
}

class ConferenciaAberta : public ValidacaoItens
{
protected:
    ConferenciaAberta()
    {
        sql("UPDATE PARAPDV SET FORMACONFERENCIA = 1");
        modelo.emplace(*conexao, sessao(), S("00000123"), S("01"), itens);
    }

    void le(const char *referencia, int vezes = 1)
    {
        for (int i = 0; i < vezes; ++i) {
            Decimal q(0);
            EXPECT_TRUE(modelo->leReferencia(S(referencia), q));
        }
    }
    std::optional<ModeloValidaItensOrcamento> modelo;
};

TEST_F(ConferenciaAberta, EachReadingCountsTheLargerOfOneAndTheMultiple)
{
    ASSERT_TRUE(modelo->conferenciaAberta());
    le("REF000001", 3);
    sql("UPDATE PRODUTO SET MULTIPLO = 6 WHERE CODPROD = '000002'");
    le("REF000002", 2);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].quantidade, D("3"));
    EXPECT_EQ(itens[1].quantidade, D("12"));
    EXPECT_EQ(itens[1].codGrade, S("0000"));
}

TEST_F(ConferenciaAberta, AGradeBarCodeRecordsItsGradeSoGradedQuoteItemsCanPass)
{
    sql("DELETE FROM ORCITEM");
    item("00000123", 1, "000001", "2", "10", "0001");
    sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA) VALUES ('000001', '0001', '7890001')");
    Decimal q(0);
    // The product's plain reference names no grade.
    EXPECT_FALSE(modelo->leReferencia(S("REF000001"), q));
    EXPECT_EQ(textos(modelo->mensagens),
              QStringList(S("Este produto possui grades: leia o código de barras da grade.")));
    le("7890001", 2);
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].codGrade, S("0001"));
    EXPECT_TRUE(modelo->confere());
}

TEST_F(ConferenciaAberta, DivergencesArePrintedOnTheirPage)
{
    produto("000040", "ALICATE", 1);
    sql("UPDATE PRODUTO SET REFERENCIA = 'REF000040' WHERE CODPROD = '000040'");
    le("REF000001", 2); // 3 in the quote
    le("REF000040");    // not in the quote
    // Refused with the divergences; the dialog asks whether to print them.
    EXPECT_FALSE(modelo->confere());
    EXPECT_EQ(modelo->divergencias().size(), 2);
    EXPECT_TRUE(modelo->mensagens.empty());
    EXPECT_TRUE(
        ModeloValidaItensOrcamento::perguntaDivergencias().startsWith(S("Importação não permitida.")));
    // The page through the text engine, as the preview gets it.
    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.relogio = [] { return QDateTime(QDate(2026, 12, 28), QTime(9, 30)); };
    modelo->PPreparaDivergencias(pf, S("MATRIZ"), S("CorvanePosto"));
    ASSERT_TRUE(pf.FIniciaImpressao());
    modelo->PEscreveDivergencias(pf);
    pf.PFinaliza();
    comparaComDados(S("divergencias_orcamento.txt"),
                    pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n');
    // Once equal, OK passes.
    sql("UPDATE ORCITEM SET QUANTIDADE = 2");
    sql("DELETE FROM PRODUTO WHERE CODPROD = '000040'");
    itens.pop_back();
    EXPECT_TRUE(modelo->confere());
}

} // namespace
