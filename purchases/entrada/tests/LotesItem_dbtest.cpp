#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/GravacaoItem.h"
#include "purchases/entrada/LotesItem.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/MensagensSeries.h"

#include "purchases/entrada/tests/BancoGravacao.h"

#include <gtest/gtest.h>

using compras::PainelLotes;

namespace {

const compras::ChaveEntrada kChave{S("01"), S("000012"), S("500"), {}};

compras::ItemLotes item(const char *quantidade, compras::ConversaoLote conversao = {})
{
    compras::ItemLotes i;
    i.codProd = S("000100");
    i.quantidade = D(quantidade);
    i.conversao = conversao;
    i.dataMovimento = QDate(2026, 3, 15);
    i.editavel = true;
    return i;
}

void linha(PainelLotes &p, int l, const char *lote, const char *qtde, const char *fab = "01/03/2026",
           const char *val = "01/03/2027", const char *fabricante = "")
{
    p.defineTexto(l, PainelLotes::ColLote, S(lote));
    p.defineTexto(l, PainelLotes::ColQtde, S(qtde));
    p.defineTexto(l, PainelLotes::ColFabricacao, S(fab));
    p.defineTexto(l, PainelLotes::ColValidade, S(val));
    p.defineTexto(l, PainelLotes::ColFabricante, S(fabricante));
}

class LotesDoItem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        cx->executar(S("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00034', 'FABRICA 34')"));
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

TEST_F(LotesDoItem, ChecagemDasCelulas)
{
    PainelLotes p(item("10"), {}, {});
    p.insere();
    struct Caso
    {
        int coluna;
        const char *texto;
        QString recusa, depois;
    } casos[] = {
        {PainelLotes::ColLote, "", S(compras::kMsgLoteBranco), {}},
        {PainelLotes::ColLote, "123456789012345678901", S(compras::kMsgLoteMais20), {}},
        {PainelLotes::ColLote, "12345678901234567890", {}, S("12345678901234567890")},
        {PainelLotes::ColQtde, "", S(compras::kMsgQtdeLoteBranco), S("0,00")},
        {PainelLotes::ColQtde, "abc", S(compras::kMsgQtdeLoteInvalida), S("0,00")},
        {PainelLotes::ColQtde, "11", S(compras::kMsgQtdeLoteMaiorItem), {}},
        {PainelLotes::ColQtde, "-1", S(compras::kMsgQtdeLoteZero), S("0,00")},
        {PainelLotes::ColQtde, "0,5", {}, S("0,50")},
        {PainelLotes::ColFabricacao, "", S(compras::kMsgFabricacaoBranco), {}},
        {PainelLotes::ColFabricacao, "31022026", S(compras::kMsgFabricacaoInvalida), {}},
        {PainelLotes::ColFabricacao, "16032026", S(compras::kMsgFabricacaoFutura), {}},
        {PainelLotes::ColFabricacao, "01032026", {}, S("01/03/2026")},
        {PainelLotes::ColValidade, "", {}, S("31/12/2999")},
        {PainelLotes::ColValidade, "14032026", S(compras::kMsgValidadeMenor), {}},
        {PainelLotes::ColValidade, "01012027", {}, S("01/01/2027")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.coluna) + ": " + c.texto);
        p.defineTexto(0, c.coluna, S(c.texto));
        EXPECT_EQ(p.FFormataLote(c.coluna, 0).texto, c.recusa);
        EXPECT_EQ(p.texto(0, c.coluna), c.depois);
    }
    // Validity in days from the manufacture date.
    p.defineTexto(0, PainelLotes::ColValidade, S("30"));
    EXPECT_TRUE(p.FFormataLote(PainelLotes::ColValidade, 0, true).aceita());
    EXPECT_EQ(p.texto(0, PainelLotes::ColValidade), S("31/03/2026"));
}

TEST_F(LotesDoItem, LoteRepetidoFabricanteETotal)
{
    PainelLotes p(item("10"), {}, {});
    linha(p, 0, "L1", "4");
    p.coluna = PainelLotes::ColFabricante;
    p.defineTexto(0, PainelLotes::ColFabricante, S("34"));
    ASSERT_TRUE(p.enter(*cx).aceita());
    EXPECT_EQ(p.texto(0, PainelLotes::ColFabricante), S("00034 - FABRICA 34"));
    ASSERT_EQ(p.linhas().size(), 2u); // the last row was complete
    p.defineTexto(1, PainelLotes::ColFabricante, S("99"));
    EXPECT_EQ(p.linha, 1);
    p.coluna = PainelLotes::ColFabricante;
    EXPECT_EQ(p.enter(*cx).texto, S(compras::kMsgFabricanteNaoCadastrado));
    p.defineTexto(1, PainelLotes::ColFabricante, QString());
    EXPECT_TRUE(p.enter(*cx).aceita());
    EXPECT_TRUE(p.pesquisaFabricante);
    linha(p, 1, "L1", "6");
    EXPECT_EQ(p.FFormataLote(PainelLotes::ColLote, 1).texto, S(compras::kMsgLoteRepetido));
    linha(p, 1, "L2", "5");
    EXPECT_EQ(p.btOkLoteClick(*cx).texto, S(compras::kMsgLotesDiferemItem));
    linha(p, 1, "L2", "6");
    EXPECT_TRUE(p.btOkLoteClick(*cx).aceita());
    EXPECT_EQ(p.totalTexto(), S("10,00"));
}

TEST_F(LotesDoItem, FabricanteObrigatorio)
{
    compras::ItemLotes i = item("1");
    i.obrigaFabricante = true;
    PainelLotes p(i, {}, {});
    linha(p, 0, "L1", "1");
    EXPECT_EQ(p.btOkLoteClick(*cx).texto, S(compras::kMsgFabricanteNaoInformado));
    p.defineTexto(0, PainelLotes::ColFabricante, S("34"));
    EXPECT_TRUE(p.btOkLoteClick(*cx).aceita());
    EXPECT_EQ(p.lotesConfirmados(kChave).front().fabricante, S("00034"));
}

TEST_F(LotesDoItem, CaixasDeDozeGravadasNaUnidadeDeEstoqueEMostradasNaDaEntrada)
{
    cx->executar(S("UPDATE PARAFAT SET CONTROLELOTE = 'S'"));
    cx->executar(
        S("UPDATE PRODUTO SET CONTROLELOTE = 'S', FATORCONVERSAO = 12, MULTDIVIDE = 'M' WHERE CODPROD = "
          "'000100'"));
    compras::PortasGravacao portas;
    teste::CustoFalso custo;
    compras::LotesEntradaBanco lotes;
    portas.custo = &custo;
    const compras::ConversaoLote caixas{D("12"), S("M")};
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "500");
    e->parametros().controleLote = true;
    compras::RespostasGravacao resp;
    ASSERT_TRUE(compras::FGravaCabecalhoEntrada(*cx, *e, resp, portas).aceita());
    teste::digitaItem(*e, "100", "10", "24,00");
    e->campo(S("btLote")).habilitado = true;
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    const auto confirma = [&] {
        compras::RespostasGravacao r;
        r.alteracaoLiberada = true;
        return compras::BtOkItensClick(*cx, *e, conf, r, portas);
    };
    // No lots: refused, whether or not the panel was opened.
    EXPECT_EQ(confirma().texto, S(compras::kMsgTotalLoteNaoConfere));
    PainelLotes p(item("10", caixas), e->ListaLotes, {});
    linha(p, 0, "L4", "4");
    p.insere();
    linha(p, 1, "L6", "6", "01/03/2026", "");
    ASSERT_TRUE(p.btOkLoteClick(*cx).aceita());
    e->ListaLotes = p.lotesConfirmados(kChave);
    // Reopened before the save: the confirmed lots come back.
    const PainelLotes reaberto(item("10", caixas), e->ListaLotes, {});
    EXPECT_EQ(reaberto.texto(1, PainelLotes::ColQtde), S("6,00"));
    EXPECT_EQ(reaberto.texto(1, PainelLotes::ColValidade), S("31/12/2999"));
    // Without the lot port the save refuses; with it, the stock unit is stored.
    EXPECT_TRUE(confirma().texto.contains(compras::kMsgSeriesNaoInstaladas));
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI")).primeira().inteiro(u"N"), 0);
    portas.series = &lotes;
    e->modoItem = shell::ModoTela::Inclusao;
    teste::digitaItem(*e, "100", "10", "24,00");
    e->campo(S("btLote")).habilitado = true;
    e->ListaLotes = p.lotesConfirmados(kChave);
    const shell::Recusa r = confirma();
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    QStringList gravados;
    for (const auto &l :
         cx->consultar(S("SELECT CODLOTE, QUANTIDADE, PRECO, TIPOMOV FROM LOTES ORDER BY CODLOTE")))
        gravados << l.texto(u"CODLOTE").trimmed() + u'=' + l.decimal(u"QUANTIDADE").normalizado().texto() +
                        u'@' + l.decimal(u"PRECO").normalizado().texto() + u'/' + l.texto(u"TIPOMOV");
    EXPECT_EQ(gravados.join(u' '), S("L4=48@24/01 L6=72@24/01"));
    // Shown again for the saved item: 4 and 6 boxes.
    const auto lidos = compras::FLotesGravados(*cx, kChave, S("100"));
    const PainelLotes mostrado(item("10", caixas), {}, lidos);
    EXPECT_EQ(mostrado.texto(0, PainelLotes::ColQtde), S("4,00"));
    EXPECT_EQ(mostrado.texto(1, PainelLotes::ColQtde), S("6,00"));
}

TEST_F(LotesDoItem, LoteBaixadoNaoSaiEGuardaABaixaAoRegravar)
{
    cx->executar(
        S("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
          "QTDEBAIXADA) VALUES ('01', '01', '000012', '500', '000100', 'L1', 5, 2)"));
    cx->executar(
        S("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
          "QTDEBAIXADA) VALUES ('01', '01', '000012', '500', '000100', 'L2', 3, 0)"));
    compras::LotesEntradaBanco lotes;
    EXPECT_TRUE(lotes.FExisteLoteBaixado(*cx, kChave, S("100")));
    EXPECT_TRUE(lotes.FExisteLoteBaixado(*cx, kChave, {}));
    EXPECT_FALSE(lotes.FExisteLoteBaixado(*cx, kChave, S("200")));
    EXPECT_EQ(compras::FTotalLotesMovimentados(*cx, kChave, S("100")), D("5"));

    compras::ItemLotes i = item("8");
    i.alteracao = true;
    PainelLotes p(i, {}, compras::FLotesGravados(*cx, kChave, S("100")));
    EXPECT_EQ(p.qtdeBaixada(0), D("2"));
    EXPECT_EQ(p.podeExcluir(0).texto, S(compras::kMsgLoteComMovimento));
    EXPECT_FALSE(p.editavel(0));
    p.defineTexto(0, PainelLotes::ColLote, S("OUTRO"));
    EXPECT_EQ(p.texto(0, PainelLotes::ColLote), S("L1"));
    EXPECT_TRUE(p.podeExcluir(1).perguntaSimNao);
    EXPECT_EQ(p.podeExcluir(1).texto, S("Deseja excluir o lote 'L2'do produto '000100'?"));

    cx->iniciarTransacao();
    lotes.PGravaLotesItem(*cx, teste::sessaoGravacao(), kChave, S("100"), D("2"),
                          {{S("01"),
                            S("01"),
                            S("500"),
                            S("000100"),
                            S("L1"),
                            D("5"),
                            QDate(2026, 3, 1),
                            QDate(2027, 1, 1),
                            S("500"),
                            S("000012"),
                            {}}});
    cx->confirmarTransacao();
    const auto r = cx->consultar(S("SELECT CODLOTE, QTDEBAIXADA, DT_ENTRADA FROM LOTES"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().decimal(u"QTDEBAIXADA"), D("2"));
    EXPECT_EQ(r.primeira().data(u"DT_ENTRADA"), QDate(2026, 3, 15));
    // Outside a transaction the writers refuse.
    EXPECT_ANY_THROW(lotes.PExcluiLotes(*cx, kChave, S("100")));
}
