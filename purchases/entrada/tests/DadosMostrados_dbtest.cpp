#include "purchases/entrada/DadosMostrados.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

// Branch 01: supplier 000012 is client 00000044 too; the return 777 of operation 902 points at the
// invoice 00000123 the branch issued to that client. Entry 888 came with the purchase order 000005 (FOB)
// and the freight bill 4321, which entry 889 of another supplier carries too.
class DadosMostrados : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.DataMovAtual = S("15/03/2026");
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('000012', 'DISTRIBUIDORA SUL', "
               "'00000044')"));
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000013', 'ATACADO NORTE')"));
        exec(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TOTALNF, TIPOPEDIDO, CODPEDIDO) "
               "VALUES ('01', '00000123', '1', '00000044', 80.25, '01', '00000321')"));
        exec(
            S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TOTALNF) VALUES ('01', '00000124', "
              "'1', '00000099', 10)"));
        exec(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, TOTALNF, "
               "NUMNFSAIDA) VALUES ('01', '000012', '777', '902', '2026-03-10', 80.25, '123')"));
        exec(S("INSERT INTO COMPRADOR (CODCOMPRADOR, NOME) VALUES ('007', 'MARCOS')"));
        exec(S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')"));
        exec(S("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, CODCOMPRADOR, CODPRAZO, CIFFOB, FECHADO) VALUES "
               "('000005', '000012', '007', '030', 'F', 'N')"));
        for (const char *f : {"000012", "000013"})
            exec(S("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, CODOPER, DT_ENTRADA, TOTALNF, "
                   "NUMEROOC, NUMEROCONHEC) VALUES ('01', '%1', '%2', '901', '2026-03-10', 50, '000005', "
                   "'4321')")
                     .arg(S(f), S(f) == S("000012") ? S("888") : S("889")));
    }
    void exec(const QString &sql) { cx->executar(sql); }
    compras::ParametrosEntradaProdutos parametros()
    {
        compras::ParametrosEntradaProdutos p;
        compras::OperacaoEntrada compra, devolucao;
        compra.colunas = {{S("CODOPER"), S("901")}, {S("GERALIVROS"), S("2")}, {S("ATUALEST"), S("S")}};
        devolucao.colunas = {{S("CODOPER"), S("902")}, {S("GERALIVROS"), S("2")}, {S("DEVVENDA"), S("S")}};
        p.operacoes = {compra, devolucao};
        return p;
    }
    db::Linha entrada(const char *fornec, const char *numero)
    {
        return compras::FMontaSqlNfEntrC(*cx, S("01"), S(fornec), S(numero)).primeira();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(DadosMostrados, DocumentoDeOrigemDaDevolucao)
{
    EntradaProdutos e(sessao, parametros(), S("3"));
    e.PHabilitaOpcao();
    const shell::Recusa r = compras::PMOstraDados(e, *cx, entrada("000012", "777"));
    ASSERT_TRUE(r.aceita());
    EXPECT_TRUE(r.avisos.empty());
    EXPECT_EQ(e.texto(S("NFOrigem")), S("00000123"));
    ASSERT_TRUE(e.totalDocOrigem);
    EXPECT_EQ(*e.totalDocOrigem, D("80.25"));

    struct Caso
    {
        const char *digitado;
        ModoTela modo;
        const char *recusa; // "" accepted
    };
    const char *inexistente = "Documento de origem inexistente.";
    const char *liquidado = "Esta devoluçao não pode ser realizada, pois seu documento de origem foi "
                            "parcialmente liquidado.Estorne as liquidações referentes ao documento de origem "
                            "desta devolução e tente novamente.";
    // The origin's receivables partly paid: refused only when the return is being keyed.
    exec(S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO) VALUES "
           "('01', "
           "'00000044', 'DP', "
           "'00000321/1', '0100000321', '3')"));
    const Caso casos[] = {
        {"123", ModoTela::Consulta, ""},          {"123", ModoTela::Inclusao, liquidado},
        {"124", ModoTela::Consulta, inexistente}, // another client's invoice
        {"125", ModoTela::Consulta, inexistente}, {"1'2", ModoTela::Consulta, inexistente},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        e.modoCab = c.modo;
        e.defineTexto(S("NFOrigem"), S(c.digitado));
        const shell::Recusa rc = compras::PBuscaDoctoNF(*cx, e);
        EXPECT_EQ(rc.texto, S(c.recusa));
        EXPECT_EQ(e.totalDocOrigem.has_value(), rc.aceita());
        if (rc.recusada()) {
            EXPECT_EQ(rc.campo, S("NFOrigem"));
            EXPECT_EQ(e.texto(S("NFOrigem")), QString());
        }
    }

    // The origin invoice gone: the return is still shown, and the clerk is told.
    exec(S("DELETE FROM NFSAIDC WHERE NUMNF = '00000123'"));
    e.PHabilitaOpcao();
    const shell::Recusa semOrigem = compras::PMOstraDados(e, *cx, entrada("000012", "777"));
    EXPECT_TRUE(semOrigem.aceita());
    ASSERT_EQ(semOrigem.avisos.size(), 1u);
    EXPECT_EQ(semOrigem.avisos.front().texto, S(inexistente));
    EXPECT_EQ(e.texto(S("NumeroNf")), S("777"));
}

TEST_F(DadosMostrados, OrdemDeCompraEConhecimentoCompartilhado)
{
    const std::optional<compras::CabecalhoOrdemCompra> oc = compras::FMontaSQLOcCabec(*cx, S("5"));
    ASSERT_TRUE(oc);
    EXPECT_EQ(oc->nomeFornec, S("DISTRIBUIDORA SUL"));
    EXPECT_EQ(oc->nomeComprador, S("MARCOS"));
    EXPECT_EQ(oc->nomePrazo, S("30 DIAS"));
    EXPECT_FALSE(compras::FMontaSQLOcCabec(*cx, S("6")));

    EntradaProdutos e(sessao, parametros(), S("3"));
    e.PHabilitaOpcao();
    ASSERT_TRUE(compras::PMOstraDados(e, *cx, entrada("000012", "888")).aceita());
    EXPECT_EQ(e.cifFobOrdem, S("F"));
    EXPECT_TRUE(e.conhecimentoCompartilhado);
    // In Alteração the carrier follows the order's FOB and the shared bill stays locked.
    e.modoCab = ModoTela::Alteracao;
    e.EntradaMostrada = true;
    e.PExecutaOpcao();
    EXPECT_FALSE(e.campo(S("CodTranspt")).habilitado);
    EXPECT_FALSE(e.campo(S("NumeroConhec")).habilitado);

    // Alone with its bill, and without an order.
    exec(S("DELETE FROM NFENTRC WHERE NUMERONF = '889'"));
    exec(S("UPDATE NFENTRC SET NUMEROOC = NULL WHERE NUMERONF = '888'"));
    e.PHabilitaOpcao();
    ASSERT_TRUE(compras::PMOstraDados(e, *cx, entrada("000012", "888")).aceita());
    EXPECT_EQ(e.cifFobOrdem, QString());
    EXPECT_FALSE(e.conhecimentoCompartilhado);
    EXPECT_FALSE(compras::FConhecimentoEmOutraNota(*cx, S("01"), {}, S("888"), S("12")));
}

TEST_F(DadosMostrados, LotesESeriesDoItem)
{
    exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CONTROLELOTE, CONTROLESERIE) VALUES ('000300', "
           "'BATERIA', 0, 'S', 'S')"));
    exec(S("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, PRECONF) "
           "VALUES ('01', '888', '000012', '000300', '0000', 3, 100)"));
    for (const char *l : {"L2", "L1"})
        exec(S("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
               "DT_VALIDADE) VALUES ('01', '01', '000012', '888', '000300', '%1', 1.5, '2027-01-31')")
                 .arg(S(l)));
    // Another entry's batch of the product is not this item's.
    exec(S("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
           "VALUES ('01', '01', '000012', '999', '000300', 'L9', 1)"));
    // Serials of the entry: S2 sold since, S3 blocked; the sale's row is another document's.
    struct Serie
    {
        const char *numero, *tipoMov, *documento, *atual;
    };
    for (const Serie &sr : {Serie{"S1", "01", "888", "S"}, Serie{"S2", "01", "888", "N"},
                            Serie{"S2", "51", "PV1", "S"}, Serie{"S3", "01", "888", "S"}})
        exec(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
               "MOVATUAL) VALUES ('%1', '000300', '01', '%2', '%3', '000012', '%4')")
                 .arg(S(sr.numero), S(sr.tipoMov), S(sr.documento), S(sr.atual)));
    exec(S("UPDATE CONTSER SET DATABLOQUEIO = '2026-03-12' WHERE NUMSERIE = 'S3'"));

    compras::ParametrosEntradaProdutos p = parametros();
    p.controleLote = p.controleSerie = true;
    EntradaProdutos e(sessao, p, S("3"));
    e.PHabilitaOpcao();
    ASSERT_TRUE(compras::PMOstraDados(e, *cx, entrada("000012", "888")).aceita());
    const db::Resultado itens = compras::FMontaSqlNfEntrI(*cx, S("01"), S("888"), true, {}, {}, S("12"));
    compras::PMostraItem(e, *cx, itens, 0);
    ASSERT_EQ(e.ListaLotes.size(), 2u);
    EXPECT_EQ(e.ListaLotes[0].codLote, S("L1"));
    EXPECT_EQ(e.ListaLotes[0].quantidade, D("1.5"));
    EXPECT_EQ(e.ListaLotes[0].dtValidade, QDate(2027, 1, 31));
    ASSERT_EQ(e.seriesItem.size(), 3u);
    EXPECT_EQ(e.seriesItem[1].numSerie, S("S2"));
    EXPECT_FALSE(e.seriesItem[0].bloqueado);
    EXPECT_TRUE(e.seriesItem[1].bloqueado); // sold since
    EXPECT_TRUE(e.seriesItem[2].bloqueado); // blocked

    // Without the branch's controls nothing is read.
    EntradaProdutos semControle(sessao, parametros(), S("3"));
    semControle.PHabilitaOpcao();
    compras::PMOstraDados(semControle, *cx, entrada("000012", "888"));
    compras::PMostraItem(semControle, *cx, itens, 0);
    EXPECT_TRUE(semControle.ListaLotes.empty());
    EXPECT_TRUE(semControle.seriesItem.empty());
}

TEST_F(DadosMostrados, STForaDaNotaRecalculadaAoMostrarOItemEmAlteracao)
{
    // 10 x 10,00 at 18 % ICMS; outside the invoice margin 50 %, rate 18 %, base 100 %: ST 27,00 less the own
    // ICMS 18,00. The row stored 5,00 (typed before the header changed).
    exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, SUBSTRIB) VALUES ('000400', 'LAMPADA', 0, 'S')"));
    exec(S(
        "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
        "DESCVLR, ALIQIPI, ALIQICM, BASEICM, TIPOFISC) VALUES ('01', '888', '000012', '000400', '0000', 10, "
        "10, 0, 0, 18, 100, '2')"));
    exec(
        S("INSERT INTO NFENTRIICMSST (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, LUCROSTFORANF, ALIQSTFORANF, "
          "BASESTFORANF, VALORSTFORANF) VALUES ('01', '888', '000012', '000400', 50, 18, 100, 5)"));
    exec(S("UPDATE NFENTRC SET TOTALNF = 100, ICMSUBSTIT = 0 WHERE NUMERONF = '888'"));
    const db::Resultado itens = compras::FMontaSqlNfEntrI(*cx, S("01"), S("888"), true, {}, {}, S("12"));
    struct Caso
    {
        ModoTela modoItem;
        const char *valor;
    };
    // Consulted, the stored value; in Alteração the box is enabled and the value follows the fields.
    for (const Caso c : {Caso{ModoTela::Nenhum, "5,00"}, Caso{ModoTela::Alteracao, "9,00"}}) {
        EntradaProdutos e(sessao, parametros(), S("3"));
        e.PHabilitaOpcao();
        ASSERT_TRUE(compras::PMOstraDados(e, *cx, entrada("000012", "888")).aceita());
        e.modoItem = c.modoItem;
        compras::PMostraItem(e, *cx, itens, 0);
        EXPECT_TRUE(e.campo(S("chbStFora")).marcado);
        EXPECT_EQ(e.texto(S("ValorStFora")), S(c.valor));
    }
}
