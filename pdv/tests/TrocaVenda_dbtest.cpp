#include "pdv/TrocaVenda.h"

#include "pdv/tests/support/GravacaoPedidosPdv.h"
#include "security/HashSenha.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// Client 00000007's billed sale 00000500 (2 × 10.00 of 000010, 1 × 50.00 of the serial product
// 000012 with serial A1, 10 % off), another client's sale 00000501, the unbilled 00000502, the
// exchange order 00000503 of a sale, and 00000504 already exchanged; the exchange password "TROCA".
class TrocaVendaTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        for (const char *p : {"000010", "000011", "000012"})
            produto(p);
        exec("UPDATE PRODUTO SET PRECO = 20");
        exec("UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000012'");
        venda("00000500", "00000007", "S", "10");
        venda("00000501", "00000008", "S");
        venda("00000502", "00000007", "N");
        venda("00000503", "00000007", "S");
        exec("UPDATE PEDIDOC SET CODPEDIDOVENDA = '00000600' WHERE CODPEDIDO = '00000503'");
        venda("00000504", "00000007", "S");
        venda("00000505", "00000007", "S");
        exec("UPDATE PEDIDOC SET CODPEDIDOORIGINAL = '00000504' WHERE CODPEDIDO = '00000505'");
        item("00000500", "000010", "2", "10");
        item("00000500", "000012", "1", "50");
        serie("A1", "55", "00000500", "N");
        serie("C3", "01", "00000010", "S");
        exec(S("UPDATE PARACAD SET SENHATROCAHASH = :H"), {{S("H"), seguranca::FGeraHashSenha(S("TROCA"))}});
    }

    void venda(const char *numero, const char *cliente, const char *faturado, const char *desconto = "0")
    {
        exec(S("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, DATAPEDIDO, "
               "FATURADO, DESCONTOPERC, DESCONTOVLR, COMISSAO) VALUES ('01', '55', :P, :C, '0001', "
               "'2026-03-01', "
               ":F, :D, 0, 2)"),
             {{S("P"), QString::fromLatin1(numero)},
              {S("C"), QString::fromLatin1(cliente)},
              {S("F"), QString::fromLatin1(faturado)},
              {S("D"), D(desconto)}});
    }
    void item(const char *numero, const char *prod, const char *qtd, const char *preco)
    {
        exec(S("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
               "QUANTIDADE, "
               "PRECOUNIT) VALUES ('01', '55', :P, '00000007', :C, '0000', :Q, :U)"),
             {{S("P"), QString::fromLatin1(numero)},
              {S("C"), QString::fromLatin1(prod)},
              {S("Q"), D(qtd)},
              {S("U"), D(preco)}});
    }
    void serie(const char *numero, const char *tipoMov, const char *documento, const char *atual)
    {
        exec(S("INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
               "MOVATUAL) VALUES ('01', '000012', :S, :T, :D, '00000007', :A)"),
             {{S("S"), QString::fromLatin1(numero)},
              {S("T"), QString::fromLatin1(tipoMov)},
              {S("D"), QString::fromLatin1(documento)},
              {S("A"), QString::fromLatin1(atual)}});
    }

    ModeloTroca modelo(ContextoTroca c = {S("00000007"), D("200")})
    {
        return ModeloTroca(*cx, sessao, FCarregaParametrosTroca(*cx), c);
    }
};

// The sale the goods came from: another client's, unbilled, already exchanged, an exchange order or
// a missing number are refused with their own texts; an empty screen client takes the sale's.
TEST_F(TrocaVendaTest, EscolhaDoPedido)
{
    struct Caso
    {
        const char *numero, *clienteTela, *texto;
    };
    const Caso casos[] = {
        {"501", "00000007", "O cliente da troca deve ser o mesmo da venda!"},
        {"502", "00000007", "Pedido não faturado! Não é permitido fazer troca de um pedido não faturado."},
        {"504", "00000007", "Atenção: Tentando fazer a troca de um pedido já trocado."},
        {"503", "00000007",
         "Atenção: Este pedido que você digitou é apenas para controle\rinterno do Sistema para a troca de "
         "mercadorias."},
        {"999", "00000007", "Pedido não existente."},
        {"500", "00000007", ""},
        {"501", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        ModeloTroca m = modelo({QString::fromLatin1(c.clienteTela), D("200")});
        EXPECT_EQ(m.FEscolhePedido(QString::fromLatin1(c.numero)).texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(m.codPedido.isEmpty(), *c.texto != 0);
    }
}

// Against the sale: its 10 % discount comes off the proposed prices, the quantity sold is proposed
// and is the most that goes back; a product it did not sell is refused.
TEST_F(TrocaVendaTest, PrecoEQuantidadeDaVenda)
{
    ModeloTroca m = modelo();
    ASSERT_TRUE(m.FEscolhePedido(S("500")).aceita());
    EXPECT_EQ(m.percDesconto, D("10"));
    EXPECT_EQ(m.comissao, D("2"));
    EXPECT_EQ(m.FProduto(0, S("000011")).texto, S("Produto não cadastrado para este pedido!"));
    const PassoTroca p = m.FProduto(0, S("10"));
    ASSERT_TRUE(p.aceita()) << p.texto.toStdString();
    EXPECT_EQ(p.proxima, ColunaTroca::Quantidade);
    EXPECT_EQ(m.linhas()[0].preco, D("9"));
    EXPECT_EQ(m.linhas()[0].quantidade, D("2"));
    EXPECT_EQ(m.linhas()[0].textoGrade(), kGradePadraoTroca);

    const PassoTroca maior = m.FQuantidade(0, S("3"));
    EXPECT_EQ(maior.texto,
              S("Atenção esta sendo digitada uma quantidade maior \rque a vendida no Pedido...:  "
                "00000500."));
    EXPECT_EQ(m.linhas()[0].quantidade, D("2"));
    EXPECT_EQ(m.FQuantidade(0, S("0")).texto, S("A quantidade não pode ser zero!"));
    EXPECT_EQ(m.FQuantidade(0, S("1")).proxima, ColunaTroca::ProximaLinha);
    EXPECT_EQ(m.vlrTroca(), D("9"));
    EXPECT_EQ(m.linhas().size(), 2u);
    EXPECT_EQ(m.FProduto(1, S("000010")).texto, S("Este produto já foi digitado na relação de Troca."));
}

// Serials: one the sale did not sell is refused, as is one in stock, blank or typed twice.
TEST_F(TrocaVendaTest, NumerosDeSerie)
{
    parametro("PARAFAT", "CONTROLESERIE", "S");
    ModeloTroca m = modelo();
    ASSERT_TRUE(m.FEscolhePedido(S("500")).aceita());
    ASSERT_TRUE(m.FProduto(0, S("000012")).aceita());
    EXPECT_EQ(m.linhas()[0].quantidade, D("1"));
    EXPECT_EQ(m.FSerie(0, S("B2")).texto, S("O número de série digitado não consta do pedido original!"));
    EXPECT_EQ(m.FSerie(0, S("A1")).proxima, ColunaTroca::ProximaLinha);

    ModeloTroca semVenda = modelo();
    ASSERT_TRUE(semVenda.FSemPedido()); // serial control: no sale, no password
    ASSERT_TRUE(semVenda.FProduto(0, S("000012")).aceita());
    EXPECT_EQ(semVenda.FSerie(0, S("")).texto, S("Nº de série não pode ficar em branco!"));
    EXPECT_EQ(semVenda.FSerie(0, S("C3")).texto, S("Este número de série já está em estoque!"));
    ASSERT_TRUE(semVenda.FSerie(0, S("D4")).aceita());
    ASSERT_TRUE(semVenda.FProduto(1, S("000012")).aceita());
    EXPECT_EQ(semVenda.FSerie(1, S("D4")).texto, S("Nº de série já digitado!"));
}

// Without a sale and without serial control the password is asked, compared with its hash; the
// current price is proposed.
TEST_F(TrocaVendaTest, SemPedidoPedeASenha)
{
    ModeloTroca m = modelo();
    EXPECT_FALSE(m.FSemPedido());
    EXPECT_EQ(m.FConfereSenha(S("ERRADA")).texto, S("Senha inválida!"));
    EXPECT_FALSE(m.semPedido);
    ASSERT_TRUE(m.FConfereSenha(S("troca")).aceita());
    EXPECT_TRUE(m.FSemPedido());
    ASSERT_TRUE(m.FProduto(0, S("000011")).aceita());
    EXPECT_EQ(m.linhas()[0].preco, D("20"));
    EXPECT_EQ(m.linhas()[0].quantidade, D("1"));

    exec("UPDATE PARACAD SET SENHATROCAHASH = NULL");
    EXPECT_EQ(modelo().FConfereSenha(S("")).texto, S("Senha inválida!"));
}

// Ok gives the order its exchange data and its share of the total; from the closing the value joins
// the closing's discount over the sale and the credit used.
TEST_F(TrocaVendaTest, ConfirmaPreencheAMatriz)
{
    for (const bool encerramento : {false, true}) {
        SCOPED_TRACE(encerramento);
        ContextoTroca c{S("00000007"), D("200")};
        c.doEncerramento = encerramento;
        c.totalVenda = D("180");
        c.creditoUtilizado = D("20");
        c.desconto = D("5");
        ModeloTroca m = modelo(c);
        ASSERT_TRUE(m.FEscolhePedido(S("500")).aceita());
        ASSERT_TRUE(m.FProduto(0, S("000010")).aceita());
        ConfirmacaoTroca r;
        ASSERT_TRUE(m.FConfirma(r).aceita());
        EXPECT_TRUE(r.troca.vendaComTroca);
        EXPECT_EQ(r.troca.matriz.NumItensTroca(), 1);
        EXPECT_EQ(r.troca.matriz.cabecalho.codPedidoOriginal, S("00000500"));
        EXPECT_EQ(r.troca.matriz.cabecalho.valor, D("18"));
        EXPECT_EQ(r.troca.percDescTroca, D("9"));
        EXPECT_EQ(r.desconto, encerramento ? D("23") : D("0"));
        EXPECT_EQ(r.zeraDinheiro, encerramento);
    }
}

// A 99th item is refused with the limit's text.
TEST_F(TrocaVendaTest, NonagesimoNonoItemRecusado)
{
    ModeloTroca m = modelo();
    ASSERT_TRUE(m.FConfereSenha(S("TROCA")).aceita());
    for (int i = 0; i < 99; ++i) {
        ASSERT_TRUE(m.FProduto(i, S("000012")).aceita());
        ASSERT_TRUE(m.FSerie(i, QString::number(1000 + i)).aceita());
    }
    ConfirmacaoTroca r;
    const ModeloTroca::Validacao v = m.FConfirma(r);
    EXPECT_EQ(v.texto, MensagemLimiteItensTroca);
    EXPECT_EQ(v.linha, 98);
}

// Reopened from the closing, the order's value is shown without the exchange the closing already took
// off (200 - 5 own discount + 3 surcharge - 30 paid), so the net value is the exchange's rest.
TEST_F(TrocaVendaTest, DoEncerramentoMostraOPedidoSemATroca)
{
    EstadoTroca atual;
    atual.vendaComTroca = true;
    atual.matriz.cabecalho = {S("00000500"), S("00000007"), S("0001"), S("01/03/2026"), D("18")};
    ASSERT_TRUE(atual.matriz.FIncluiItem({S("000010"), S("0000"), D("2"), D("9"), {}}).aceita());
    ContextoTroca c{S("00000007"), D("200"), false, {}, true, D("180"), D("30"), D("23"), D("0")};
    c.acrescimo = D("3");
    ModeloTroca m = modelo(c);
    ASSERT_TRUE(m.PMostraTroca(atual).aceita());
    EXPECT_EQ(m.vlrPedido(), D("168"));
    EXPECT_EQ(m.vlrPedido() - m.vlrTroca(), D("150"));
}

// From the closing, an exchange already entered is shown and its value leaves the discount; leaving
// gives it back. Changing a stored order, leaving may delete its exchange order, all in one go.
TEST_F(TrocaVendaTest, TrocaExistenteMostradaEExcluida)
{
    EstadoTroca atual;
    atual.vendaComTroca = true;
    atual.matriz.cabecalho = {S("00000500"), S("00000007"), S("0001"), S("01/03/2026"), D("18")};
    ASSERT_TRUE(atual.matriz.FIncluiItem({S("000010"), S("0000"), D("2"), D("9"), {}}).aceita());
    ContextoTroca c{S("00000007"), D("200"), true, S("00000700"), true, D("180"), D("0"), D("23"), D("0")};
    ModeloTroca m = modelo(c);
    ASSERT_TRUE(m.PMostraTroca(atual).aceita());
    EXPECT_EQ(m.linhas().size(), 2u);
    EXPECT_EQ(m.vlrTroca(), D("18"));
    EXPECT_EQ(m.valorDevolvido(), D("18"));
    EXPECT_TRUE(m.pedidoTravado());
    ConfirmacaoTroca r;
    ASSERT_TRUE(m.FConfirma(r).aceita());
    EXPECT_EQ(r.desconto, D("23")); // 23 - 18 shown, + 18 confirmed

    venda("00000700", "00000007", "N");
    venda("00000701", "00000007", "N");
    exec("UPDATE PEDIDOC SET CODPEDIDOTROCA = '00000701', DESCONTOTROCA = 18 WHERE CODPEDIDO = '00000700'");
    item("00000701", "000010", "2", "9");
    ASSERT_TRUE(m.FPerguntaExclusao());
    m.PExcluiPedidoTroca();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000701'"), QStringList{S("0")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '00000701'"), QStringList{S("0")});
    EXPECT_EQ(linhas("SELECT DESCONTOTROCA FROM PEDIDOC WHERE CODPEDIDO = '00000700'"),
              QStringList{S("0.0000")});
    EXPECT_FALSE(cx->emTransacao());
}

} // namespace
