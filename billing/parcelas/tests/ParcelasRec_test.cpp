#include "billing/parcelas/ParcelasRec.h"

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <vector>

using faturamento::BaseAlvoParcelas;
using faturamento::FTotalAlvoParcelas;
using faturamento::ModeloParcelasRec;
using faturamento::ParcelasInformadas;

TEST(TotalAlvoParcelas, NotaMenosOutrosPagamentosERetencoes)
{
    struct Caso
    {
        const char *total, *outros, *deducoes, *iss;
        bool retemIss;
        const char *alvo;
    } casos[] = {
        {"330.00", "0", "30.00", "0", false, "300.00"},
        {"330.00", "0", "30.00", "15.00", false, "300.00"}, // ISS only when the client withholds it
        {"330.00", "0", "30.00", "15.00", true, "285.00"},
        {"500.00", "120.00", "0", "0", false, "380.00"}, // agreement, exchange, financial discount
        {"100.005", "0", "0", "0", false, "100.01"},     // two decimals
    };
    for (const Caso &c : casos) {
        BaseAlvoParcelas b;
        b.totalNota = D(c.total);
        b.pagoOutros = D(c.outros);
        b.deducoes = D(c.deducoes);
        b.iss = D(c.iss);
        b.clienteRetemIss = c.retemIss;
        EXPECT_EQ(FTotalAlvoParcelas(b), D(c.alvo)) << c.total << " " << c.iss;
    }
}

namespace {

struct Linha
{
    int indice;
    const char *vencimento, *valor;
};

ModeloParcelasRec modelo(const char *alvo, std::vector<Linha> linhas)
{
    ModeloParcelasRec m;
    m.alvo = D(alvo);
    m.emissao = QDate(2026, 3, 10);
    for (const Linha &l : linhas) {
        m.linhas[std::size_t(l.indice)].vencimento = S(l.vencimento);
        m.linhas[std::size_t(l.indice)].valor = S(l.valor);
    }
    return m;
}

} // namespace

TEST(ConfereParcelas, CemCemCemAceitasNoAlvoDeTrezentos)
{
    const ModeloParcelasRec m = modelo(
        "300.00", {{0, "10/04/2026", "100,00"}, {1, "10/05/2026", "100"}, {2, "10/06/2026", "100,00"}});
    EXPECT_EQ(m.soma(), D("300"));
    ParcelasInformadas p{};
    const shell::Recusa r = m.FConfereParcelas(p);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(p[0].vencimento, S("10/04/2026"));
    EXPECT_EQ(p[1].valor, D("100"));
    EXPECT_EQ(p[2].vencimento, S("10/06/2026"));
    EXPECT_TRUE(p[3].emBranco());
}

TEST(ConfereParcelas, LinhaEmBrancoEntrePreenchidasFicaEmBranco)
{
    const ModeloParcelasRec m = modelo("300.00", {{0, "10/04/2026", "100,00"},
                                                  {1, "10/05/2026", "100,00"},
                                                  {2, "  /  /    ", ""},
                                                  {3, "10/07/2026", "100,00"}});
    ParcelasInformadas p{};
    ASSERT_TRUE(m.FConfereParcelas(p).aceita());
    EXPECT_TRUE(p[2].emBranco());
    EXPECT_EQ(p[2].vencimento, S("  /  /    "));
    EXPECT_EQ(p[3].valor, D("100"));
}

TEST(ConfereParcelas, ValoresExatosSemPerdaDeCentavos)
{
    // Three thirds of 100.00 typed as the clerk splits them: exact, never 99.99 or 100.0000001.
    const ModeloParcelasRec m = modelo(
        "100.00", {{0, "10/04/2026", "33,33"}, {1, "10/05/2026", "33,33"}, {2, "10/06/2026", "33,34"}});
    ParcelasInformadas p{};
    ASSERT_TRUE(m.FConfereParcelas(p).aceita());
    EXPECT_EQ(p[0].valor + p[1].valor + p[2].valor, D("100.00"));
}

TEST(ConfereParcelas, RecusasComCampoEMensagem)
{
    struct Caso
    {
        const char *nome, *alvo;
        std::vector<Linha> linhas;
        const char *texto, *campo;
        bool limpa;
    } casos[] = {
        {"soma diferente",
         "300.00",
         {{0, "10/04/2026", "100,00"}, {1, "10/05/2026", "150,00"}},
         "A soma das parcelas (250,00) difere do total a receber (300,00).",
         "VlrParc02",
         false},
        {"valor sem vencimento",
         "300.00",
         {{0, "10/04/2026", "200,00"}, {1, "  /  /    ", "100,00"}},
         "Informe o vencimento da parcela 02.",
         "VencParc02",
         false},
        {"vencimento sem valor",
         "300.00",
         {{0, "10/04/2026", "300,00"}, {1, "10/05/2026", ""}},
         "Informe o valor da parcela 02.",
         "VlrParc02",
         false},
        {"data impossível", "300.00", {{0, "31/02/2026", "300,00"}}, "Data inválida.", "VencParc01", true},
        {"antes da emissão",
         "300.00",
         {{0, "09/03/2026", "300,00"}},
         "O vencimento da parcela 01 é anterior à data de emissão.",
         "VencParc01",
         false},
        {"valor que não é número",
         "300.00",
         {{0, "10/04/2026", "1x0"}},
         "Valor inválido na parcela 01.",
         "VlrParc01",
         true},
        {"valor negativo",
         "300.00",
         {{0, "10/04/2026", "-300,00"}},
         "Valor inválido na parcela 01.",
         "VlrParc01",
         true},
        {"nenhuma parcela", "300.00", {}, "Informe ao menos uma parcela.", "VencParc01", false},
        {"décima terceira na segunda coluna",
         "100.00",
         {{12, "10/04/2026", "90,00"}},
         "A soma das parcelas (90,00) difere do total a receber (100,00).",
         "VlrParc13",
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ParcelasInformadas p{};
        p[0].valor = D("1"); // left untouched by a refusal
        const shell::Recusa r = modelo(c.alvo, c.linhas).FConfereParcelas(p);
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.campo, S(c.campo));
        EXPECT_EQ(r.limpaCampo, c.limpa);
        EXPECT_EQ(p[0].valor, D("1"));
    }
}

TEST(ConfereParcelas, AlvoZeroSemParcelasAceito)
{
    ParcelasInformadas p{};
    EXPECT_TRUE(modelo("0", {}).FConfereParcelas(p).aceita());
}

TEST(CarregaParcelas, ValorZeroEmBrancoEMascaraVazia)
{
    ParcelasInformadas p{};
    p[0] = {S("10/04/2026"), D("1234.5")};
    p[1] = {QString(), Decimal()};
    ModeloParcelasRec m;
    m.carrega(p);
    EXPECT_EQ(m.linhas[0].valor, S("1.234,50"));
    EXPECT_EQ(m.linhas[0].vencimento, S("10/04/2026"));
    EXPECT_EQ(m.linhas[1].vencimento, S("  /  /    "));
    EXPECT_TRUE(m.linhas[1].valor.isEmpty());
}
