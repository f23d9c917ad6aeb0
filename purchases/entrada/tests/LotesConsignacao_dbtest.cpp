#include "purchases/entrada/LotesConsignacao.h"
#include "shell/estoque/Consignacao.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

Decimal D(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

TEST(LotesConsignacao, QuantidadeDigitadaEConferida)
{
    EXPECT_EQ(compras::FQuantidadeDigitada(S("1.500,00")), D("1500"));
    EXPECT_EQ(compras::FQuantidadeDigitada(S("2,5")), D("2.5"));
    EXPECT_FALSE(compras::FQuantidadeDigitada(S("1x")));
    struct Caso
    {
        const char *texto, *saldo, *acima, *item, *recusa;
    } casos[] = {
        {"abc", "5", "0", "5", "Valor invalido para a quantidade."},
        {"0", "5", "0", "5", "A quantidade não pode ser menor ou igual a zero."},
        {"6", "5", "0", "10", "A quantidade informada não pode ser maior que a quantidade disponível."},
        {"3", "5", "8", "10", "A quantidade de lotes não pode se superior à quantidade da venda!"},
        {"2", "5", "8", "10", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(compras::FConfereQuantidadeLote(S(c.texto), D(c.saldo), D(c.acima), D(c.item)).texto,
                  S(c.recusa))
            << c.texto;
}

TEST(LotesConsignacao, ConfirmacaoPedeOTotalDoItem)
{
    std::vector<compras::LinhaLoteConsignado> linhas(2);
    linhas[0] = {S("L1"), QDate(2026, 1, 2), QDate(2027, 1, 2), S("P1"), D("4"), D("3")};
    linhas[1] = {S("L2"), {}, {}, {}, D("4"), std::nullopt};
    std::vector<compras::LinhaLoteEntrada> tmp;
    const auto confirma = [&](const char *item) {
        return compras::FConfirmaLotesConsignados(linhas, D(item), S("01"), S("700"), S("000100"),
                                                  S("000012"), tmp)
            .texto;
    };
    EXPECT_EQ(confirma("4"),
              S("A quantidade informada para os lotes não pode ser menor que a quantidade total do produto"));
    EXPECT_EQ(confirma("2"),
              S("A quantidade informada para os lotes não pode ser maior que a quantidade total do produto"));
    EXPECT_TRUE(tmp.empty());
    linhas[1].baixar = D("1");
    EXPECT_EQ(confirma("4"), QString());
    ASSERT_EQ(tmp.size(), 2u);
    EXPECT_EQ(tmp[0].doctoOrig, S("P1"));
    EXPECT_EQ(tmp[0].tipoMov, S("01"));
    EXPECT_EQ(tmp[0].dtValidade, QDate(2027, 1, 2));
    // A lot without a consignment document takes the invoice's number as its origin.
    EXPECT_EQ(tmp[1].doctoOrig, S("700"));
}

// The client's consignments of the product with their lots: a lot returned in full is not offered; what
// MvLotesTmp holds comes back into its row.
TEST(LotesConsignacao, LotesComSaldoDasConsignacoes)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    compras::OperacaoEntrada dev;
    dev.colunas = {{S("DEVCONSIG"), S("S")}};
    const auto lotes = [&](const std::vector<compras::LinhaLoteEntrada> &tmp = {}) {
        return compras::FLotesConsignados(*cx, dev, S("01"), S("000012"), S("00000077"), S("000100"),
                                          S("0000"), {}, tmp);
    };
    EXPECT_EQ(lotes().recusa.texto,
              S("Não foram encontrados movimentos de consignação para o cliente informado."));

    cx->iniciarTransacao();
    const auto id = shell::FGravaConsignacao(
        *cx, {S("01"), S("C"), S("00000077"), S("P1"), S("000100"), S("0000"), D("5")});
    const auto mv =
        shell::FGravaMvConsignacao(*cx, {id, S("01"), S("P1"), S("C"), S("00000077"), {}, D("5")});
    EXPECT_EQ(lotes().recusa.texto,
              S("Não foram encontrados lotes em consignação deste produto para o cliente informado."));
    for (const auto &[lote, q] : {std::pair{"L1", "2"}, std::pair{"L2", "3"}}) {
        shell::PGravaConsignacaoLote(*cx, id, S(lote), D(q));
        shell::PGravaMvConsignacaoLote(*cx, mv, S(lote), D(q));
    }
    const auto volta =
        shell::FGravaMvConsignacao(*cx, {id, S("02"), S("690"), S("F"), S("000012"), {}, D("2")});
    shell::PGravaMvConsignacaoLote(*cx, volta, S("L1"), D("2"));
    cx->executar(
        S("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, DT_VALIDADE) "
          "VALUES ('01', '01', '000099', '100', '000100', 'L2', '2027-06-30')"));
    compras::LinhaLoteEntrada escolhido;
    escolhido.codProd = S("000100");
    escolhido.codLote = S("L2");
    escolhido.quantidade = D("1.5");
    const compras::LotesConsignados r = lotes({escolhido});
    ASSERT_TRUE(r.recusa.aceita());
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.linhas[0].codLote, S("L2"));
    EXPECT_EQ(r.linhas[0].saldo, D("3"));
    EXPECT_EQ(r.linhas[0].documento, S("P1"));
    EXPECT_EQ(r.linhas[0].validade, QDate(2027, 6, 30));
    EXPECT_EQ(r.linhas[0].baixar, D("1.5"));
    cx->desfazerTransacao();
}

} // namespace
