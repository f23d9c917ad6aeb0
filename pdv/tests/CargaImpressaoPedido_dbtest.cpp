#include "pdv/impressao/CargaImpressaoPedido.h"

#include "pdv/encerramento/ReceberEncerramento.h"
#include "pdv/tests/support/BaseEncerramento.h"
#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

struct Linha
{
    const char *nome, *tipo, *tabela, *campo;
    int linha, coluna, tamanho, decimais;
    const char *produto = "N", *ultimaPagina = "N", *selecionado = "S", *fixo = "N";
};

// A sale closed on receivables (term 003: three monthly instalments of 20.00) by the closing service,
// printed from the stored rows.
class CargaImpressaoTest : public teste::BaseEncerramento
{
protected:
    void SetUp() override
    {
        BaseEncerramento::SetUp();
        exec(
            "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '3 VEZES', 3, 0)");
        exec("DELETE FROM PARAREC");
        exec("INSERT INTO PARAREC (OPENTDOCREC) VALUES ('050')");
        doCliente("00000007", "LIMITECREDITO", D("100"));
        doCliente("00000007", "CGCCPF", S("12345678909"));
        doCliente("00000007", "PESSOA_FJ", S("F"));
        parametro("PARAFAT", "TPDOCPDVN", "PD");
        exec("UPDATE PRODUTO SET DESCRICAO = 'CANETA' WHERE CODPROD = '000010'");
        exec("UPDATE PRODUTO SET DESCRICAO = 'LAPIS' WHERE CODPROD = '000011'");
    }

    QString fecha()
    {
        EstadoEncerramento e;
        e.TotalGeral = e.TotalVenda = e.ValorPago = e.TotalReceber = D("60");
        e.ReceberInformado = true;
        ServicoEncerramento s(*cx, sessao);
        CondicaoReceberTab tab;
        tab.tipoDocto = S("PD");
        tab.codCliente = S("00000007");
        tab.codPrazo = S("003");
        tab.dataReceber = QDate(2026, 3, 10);
        PRegistraReceber(
            s, sessao, e, [tab] { return tab; }, [] { return false; });
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.valorPago = pg.totalReceber = D("60");
        pg.receberInformado = true;
        pg.codCliente = S("00000007");
        pg.codPrazo = S("003");
        PedidoAEncerrar p = pedido("003");
        p.pedido.cabecalho.codPrazo = S("003");
        const ResultadoFechamento r = s.encerra(pg, p, {});
        EXPECT_TRUE(r.gravado) << r.texto.toStdString();
        return r.numero;
    }

    void layout(const char *tabela, std::initializer_list<Linha> linhas)
    {
        exec(S("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        int posicao = 0;
        for (const Linha &l : linhas)
            exec(S("INSERT INTO %1 (POSICAO, NOME, TIPO, TABELA, CAMPO, LINHA, COLUNA, TAMANHO, DECIMAIS, "
                   "DADOPRODUTO, DADOULTIMAPAGINA, SELECIONADO_IMPRESSO, FIXO) VALUES (:PO, :N, :T, :TB, :C, "
                   ":L, :CO, :TA, :D, :DP, :DU, :S, :F)")
                     .arg(QString::fromLatin1(tabela)),
                 {{S("PO"), ++posicao},
                  {S("N"), QString::fromUtf8(l.nome)},
                  {S("T"), QString::fromLatin1(l.tipo)},
                  {S("TB"), QString::fromLatin1(l.tabela)},
                  {S("C"), QString::fromLatin1(l.campo)},
                  {S("L"), l.linha},
                  {S("CO"), l.coluna},
                  {S("TA"), l.tamanho},
                  {S("D"), l.decimais},
                  {S("DP"), QString::fromLatin1(l.produto)},
                  {S("DU"), QString::fromLatin1(l.ultimaPagina)},
                  {S("S"), QString::fromLatin1(l.selecionado)},
                  {S("F"), QString::fromLatin1(l.fixo)}});
    }

    QStringList imprime(const QString &numero, const QStringList &grupos = {})
    {
        const std::vector<LinhaLayout> l = FCarregaLayoutImpressao(*cx, S("TABPDV"));
        OpcoesCargaImpressao o;
        o.dataMovimento = QDate(2026, 3, 10);
        o.gruposProduto = grupos;
        const DadosImpressaoPedido d = FCarregaDadosImpressaoPedido(*cx, {S("01"), numero}, o);
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.PageHeader = false;
        EXPECT_TRUE(pf.FIniciaImpressao());
        PImprimeTabulacaoPDV(pf, l, d);
        pf.PFinaliza();
        return pf.textoPreview();
    }

    void layoutPedido()
    {
        layout("TABPDV", {{"Pedido", "A", "PedidoC", "CodPedido", 0, 0, 0, 0},
                          {"Cliente", "A", "Cliente", "Nome", 0, 10, 5, 0},
                          {"Documento", "A", "Cliente", "CGCCPF", 0, 16, 0, 0},
                          {"Descricao", "A", "Produto", "Descricao", 1, 0, 0, 0, "S"},
                          {"Quantidade", "A", "PedidoI", "Quantidade", 0, 8, 6, 2, "S"},
                          {"Total Item", "", "", "", 0, 16, 9, 2, "S"},
                          {"FORMA DE PAGAMENTO", "", "", "", 1, 0, 0, 0},
                          {"Vencimento 1", "", "", "", 1, 0, 0, 0},
                          {"Valor 1", "", "", "", 0, 12, 10, 0},
                          {"Vencimento 3", "", "", "", 1, 0, 0, 0},
                          {"Valor 3", "", "", "", 0, 12, 10, 0},
                          {"Receber", "A", "EnceFat", "VlrReceber", 1, 0, 10, 2},
                          {"Total Pedido", "", "", "", 0, 12, 10, 2, "N", "S"},
                          {"Qtd. De Itens", "", "", "", 0, 0, 10, 0, "N", "N", "N", "S"},
                          {"Tamanho da Linha", "", "", "", 0, 0, 60, 0, "N", "N", "N", "S"}});
    }
};

} // namespace

// The closed sale as stored: the order and client rows, the items with their products, the closing
// record, the term's text and the titles of its receivables.
TEST_F(CargaImpressaoTest, PedidoEncerradoNoReceber)
{
    const QString numero = fecha();
    layoutPedido();
    const QStringList esperado = {numero + S("  ANA   123.456.789-09"), S("CANETA    2,00      20,00"),
                                  S("LAPIS     4,00      40,00"),       S("3 VEZES"),
                                  S("09/04/2026       20,00"),          S("08/06/2026       20,00"),
                                  S("     60,00       60,00")};
    EXPECT_EQ(imprime(numero), esperado) << imprime(numero).join(S("|")).toStdString();
}

// The second document's product groups: only their items print, the totals stay the whole order's.
TEST_F(CargaImpressaoTest, GruposDoSegundoDocumento)
{
    const QString numero = fecha();
    exec("UPDATE PRODUTO SET CODGRUPO = '014' WHERE CODPROD = '000011'");
    layoutPedido();
    const QStringList texto = imprime(numero, {S("014")});
    EXPECT_FALSE(texto.join(S("|")).contains(S("CANETA"))) << texto.join(S("|")).toStdString();
    EXPECT_TRUE(texto.contains(S("LAPIS     4,00      40,00")));
    EXPECT_TRUE(texto.contains(S("     60,00       60,00")));
}

// What the loader hands the interpreter beyond the rows: the serial item at price 0, the exchange
// order's items marked (the layout decides whether they print) with its quantities, the lots, the kit's
// standard components, the product's weight and group, the agreements, the cities and second seller
// found or not, the closing record's absence and the order's cheques (at most 100).
TEST_F(CargaImpressaoTest, DadosAlemDasLinhas)
{
    parametro("PARAFAT", "CONTROLESERIE", "S");
    cadastroProduto("000030", "S");
    BasePedidosPdv::pedido("00000050", "N", QString(), QString(), "2026-03-10", S("00000007"));
    item("00000050", "000010", "1", "5");
    item("00000050", "000030", "1", "0");
    BasePedidosPdv::pedido("00000051", "N", QString(), QString(), "2026-03-10", S("00000007"));
    item("00000051", "000011", "3", "2");
    exec(
        "UPDATE PEDIDOC SET CODPEDIDOTROCA = '00000051', CODVENDEDOR2 = '0009' WHERE CODPEDIDO = '00000050'");
    exec("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('014', 'ESCRITA')");
    exec("UPDATE PRODUTO SET PESO = 0.25, CODGRUPO = '014' WHERE CODPROD = '000010'");
    exec("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) VALUES ('01', "
         "'55', "
         "'00000050', '000010', 'L2', 1)");
    exec("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) VALUES ('01', "
         "'55', "
         "'00000050', '000010', 'L1', 2)");
    exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000010', '000011', 2)");
    exec("INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0001', 'SINDICATO')");
    exec("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, VALOR) VALUES "
         "('01', "
         "'55', '00000050', '0001', '1', 12.5)");
    for (int n = 1; n <= 101; ++n)
        exec(S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, DT_ENTRADA, VLRCHEQUE, "
               "NUMDOCORIG) VALUES ('01', '0001', '0001', '1', :N, '2026-03-10', 10, '5500000050')"),
             {{S("N"), QString::number(n).rightJustified(10, QLatin1Char('0'))}});

    const DadosImpressaoPedido d =
        FCarregaDadosImpressaoPedido(*cx, {S("01"), S("50")}, {QDate(2026, 3, 10), {}, 2});
    ASSERT_EQ(d.itens.size(), 3u);
    std::vector<bool> trocas, series;
    for (const ItemImpressaoPedido &i : d.itens) {
        trocas.push_back(i.troca);
        series.push_back(i.serieSemPreco);
    }
    EXPECT_EQ(trocas, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(series, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(d.codPedidoTroca, S("00000051"));
    ASSERT_EQ(d.quantidadesTroca.size(), 1u);
    EXPECT_EQ(d.quantidadesTroca[0].quantidade, D("3"));
    const ItemImpressaoPedido &caneta = d.itens[0];
    ASSERT_EQ(caneta.lotes.size(), 2u);
    EXPECT_EQ(caneta.lotes[0].codLote, S("L1"));
    EXPECT_EQ(caneta.lotes[1].quantidade, D("1"));
    ASSERT_EQ(caneta.componentesKit.size(), 1u);
    EXPECT_EQ(caneta.componentesKit[0].descricao, S("LAPIS"));
    EXPECT_EQ(caneta.componentesKit[0].quantidade, D("2"));
    EXPECT_FALSE(caneta.componentesKit[0].preco);
    EXPECT_EQ(caneta.peso, D("0.25"));
    EXPECT_EQ(caneta.descricaoGrupo, S("ESCRITA"));
    EXPECT_EQ(caneta.fontes.at(S("PRODUTO")).front().at(S("PESO")), S("0,25"));
    EXPECT_EQ(d.totalQuantidade, D("2"));
    EXPECT_EQ(d.totalPeso, D("0.25"));
    EXPECT_EQ(d.convenios, QStringList{S("SINDICATO - 12,50")});
    EXPECT_FALSE(d.nomeVendedor2);
    EXPECT_FALSE(d.cidadeEntrega);
    EXPECT_FALSE(d.enceFatEncontrado);
    EXPECT_EQ(d.numeroVias, 2);
    EXPECT_EQ(d.cheques.size(), std::size_t(kMaxChequesImpressao));
    EXPECT_EQ(d.cheques.front().dtEntrada, S("10/03/2026"));
    EXPECT_EQ(d.totalLiq, D("5"));
    EXPECT_EQ(d.formaPagamento, S("A VISTA"));
}

TEST_F(CargaImpressaoTest, PedidoOuTabelaQueNaoExistem)
{
    EXPECT_THROW(FCarregaDadosImpressaoPedido(*cx, {S("01"), S("99")}, {}), shell::ErroNegocio);
    EXPECT_THROW(FCarregaLayoutImpressao(*cx, S("PEDIDOC")), shell::ErroNegocio);
    EXPECT_TRUE(FCarregaLayoutImpressao(*cx, S("TabPDV2")).empty());
}

// The item block's written extras: the serials of the order (of the exchange order for its items),
// the exchange order's serials given back for the product with their value, the free description of
// an unregistered product, and the driver of the order's delivery. Rows of another branch, type or
// document are not the order's.
TEST_F(CargaImpressaoTest, SeriesTrocaDescricaoAvulsaEMotorista)
{
    BasePedidosPdv::pedido("00000050", "N", QString(), QString(), "2026-03-10", S("00000007"));
    item("00000050", "000010", "2", "5");
    item("00000050", "000011", "1", "3");
    BasePedidosPdv::pedido("00000051", "N", QString(), QString(), "2026-03-10", S("00000007"));
    item("00000051", "000010", "2", "3.5");
    exec("UPDATE PEDIDOC SET CODPEDIDOTROCA = '00000051' WHERE CODPEDIDO = '00000050'");
    struct Serie
    {
        const char *filial, *serie, *produto, *tipo, *documento;
    };
    for (const Serie &s : std::initializer_list<Serie>{{"01", "S2", "000010", "55", "00000050"},
                                                       {"01", "S1", "000010", "55", "00000050"},
                                                       {"02", "X1", "000010", "55", "00000050"},
                                                       {"01", "X2", "000010", "55", "00000049"},
                                                       {"01", "X3", "000010", "09", "00000050"},
                                                       {"01", "T1", "000010", "09", "00000051"},
                                                       {"01", "X4", "000010", "55", "00000051"},
                                                       {"01", "T9", "000011", "09", "00000052"}})
        exec(S("INSERT INTO CONTSER (CODEMPRESA, NUMSERIE, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE) VALUES "
               "(:F, :S, :P, :T, :D, '00000007')"),
             {{S("F"), QString::fromLatin1(s.filial)},
              {S("S"), QString::fromLatin1(s.serie)},
              {S("P"), QString::fromLatin1(s.produto)},
              {S("T"), QString::fromLatin1(s.tipo)},
              {S("D"), QString::fromLatin1(s.documento)}});
    exec("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2, LINHA3) VALUES "
         "('01', "
         "'55', '00000050', '000011', 'ARMARIO SOB', 'MEDIDA', '')");
    exec("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1) VALUES ('02', '55', "
         "'00000050', '000010', 'DE OUTRA FILIAL')");
    exec("INSERT INTO MOTORISTAS (CODMOTORISTA, NOMEMOTORISTA) VALUES ('00001', 'JOSE')");
    exec("INSERT INTO MOTORISTAS (CODMOTORISTA, NOMEMOTORISTA) VALUES ('00002', 'ALBERTO')");
    exec("INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, CODPEDIDO, CODMOTORISTA) "
         "VALUES "
         "('02', 1, '55', '00000050', '00002')");
    exec("INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, CODPEDIDO, CODMOTORISTA) "
         "VALUES "
         "('01', 2, '55', '00000050', '00001')");
    exec("INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, CODPEDIDO, CODMOTORISTA) "
         "VALUES "
         "('01', 3, '55', '00000050', '00001')");

    const DadosImpressaoPedido d =
        FCarregaDadosImpressaoPedido(*cx, {S("01"), S("50")}, {QDate(2026, 3, 10), {}});
    ASSERT_EQ(d.itens.size(), 3u);
    const ItemImpressaoPedido &caneta = d.itens[0], &lapis = d.itens[1], &trocada = d.itens[2];
    EXPECT_EQ(caneta.series, (QStringList{S("S1"), S("S2")}));
    EXPECT_TRUE(lapis.series.isEmpty());
    EXPECT_EQ(trocada.series, QStringList{S("T1")});
    ASSERT_EQ(caneta.permutas.size(), 1u);
    EXPECT_EQ(caneta.permutas[0].descricao, S("CANETA"));
    EXPECT_EQ(caneta.permutas[0].numeroSerie, S("T1"));
    EXPECT_EQ(caneta.permutas[0].valor, D("7"));
    EXPECT_TRUE(lapis.permutas.empty());
    EXPECT_TRUE(trocada.permutas.empty());
    EXPECT_TRUE(caneta.descricaoAvulsa.isEmpty());
    EXPECT_EQ(lapis.descricaoAvulsa, (QStringList{S("ARMARIO SOB"), S("MEDIDA"), QString()}));
    EXPECT_EQ(d.nomeMotorista, S("JOSE"));

    // As the block prints them.
    layout("TABPDV", {{"Descricao", "", "", "", 1, 0, 0, 0, "S"},
                      {"DESCRICAO AVULSA", "", "", "", 0, 0, 20, 0, "S"},
                      {"NUMERO SERIE", "", "", "", 1, 0, 0, 0, "S"},
                      {"PERMUTA", "", "", "", 1, 0, 0, 0, "S"},
                      {"Nome Motorista", "", "", "", 1, 0, 0, 0, "N", "S"},
                      {"Qtd. De Itens", "", "", "", 0, 0, 10, 0, "N", "N", "N", "S"},
                      {"Tamanho da Linha", "", "", "", 0, 0, 80, 0, "N", "N", "N", "S"}});
    const QString texto = imprime(S("50")).join(S("|"));
    EXPECT_TRUE(texto.contains(S("Nº de Série.: S1 / S2 / "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(S("Troca..: CANETA(Série: T1 - Valor: 7,00)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(S("ARMARIO SOB MEDIDA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(S("JOSE"))) << texto.toStdString();
}

// The client's open receivables around the order's date (10/03/2026; the movement date is the same):
// each title alone, and which of the three debt rows it reaches. Overdue titles carry the fine (2 %)
// and the interest (3 % a month, simple) up to the movement date.
TEST_F(CargaImpressaoTest, DebitosDoClienteAntesEDepoisDaVenda)
{
    BasePedidosPdv::pedido("00000050", "N", QString(), QString(), "2026-03-10", S("00000007"));
    item("00000050", "000010", "1", "5");
    exec("UPDATE PARAREC SET TAXAJUROS = 3, JUROSVMDOLAR = 2, TIPOJUROS = 'S', CARENCIAJUROS = 0");
    struct Caso
    {
        const char *nome, *situacao, *cliente, *emissao, *vencimento, *origem;
        const char *valor, *pago, *desconto, *devolvido;
        const char *debito, *antes, *depois;
    };
    const Caso casos[] = {
        {"vencido antes da venda", "1", "00000007", "2026-01-10", "2026-02-28", "5500000040", "150", "50",
         "0", "0", "", "0", "0"},
        {"em aberto, emitido antes", "3", "00000007", "2026-03-01", "2026-04-01", "5500000041", "80", "0",
         "10", "10", "0", "60", "0"},
        {"vence no dia da venda", "5", "00000007", "2026-03-01", "2026-03-10", "5500000041", "30", "0", "0",
         "0", "0", "30", "0"},
        {"emitido no dia, de outro pedido", "1", "00000007", "2026-03-10", "2026-04-10", "5500000042", "40",
         "0", "0", "0", "0", "40", "40"},
        {"deste pedido", "1", "00000007", "2026-03-10", "2026-04-10", "5500000050", "40", "0", "0", "0", "0",
         "0", "40"},
        {"emitido depois", "1", "00000007", "2026-03-20", "2026-04-20", "5500000043", "25", "0", "0", "0",
         "0", "0", "25"},
        {"pago", "2", "00000007", "2026-01-10", "2026-02-28", "5500000040", "150", "150", "0", "0", "0", "0",
         "0"},
        {"de outro cliente", "1", "00000099", "2026-01-10", "2026-02-28", "5500000040", "150", "0", "0", "0",
         "0", "0", "0"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        exec("DELETE FROM DOCUREC");
        exec(S("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, NUMDOCORIG, "
               "DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORPAGO, VALORDESC, VALORDEVOL) VALUES ('01', 'DP', "
               "'T-01', :C, :S, :O, :E, :V, :VA, :P, :D, :DV)"),
             {{S("C"), QString::fromLatin1(k.cliente)},
              {S("S"), QString::fromLatin1(k.situacao)},
              {S("O"), QString::fromLatin1(k.origem)},
              {S("E"), QDate::fromString(QString::fromLatin1(k.emissao), Qt::ISODate)},
              {S("V"), QDate::fromString(QString::fromLatin1(k.vencimento), Qt::ISODate)},
              {S("VA"), D(k.valor)},
              {S("P"), D(k.pago)},
              {S("D"), D(k.desconto)},
              {S("DV"), D(k.devolvido)}});
        const DadosImpressaoPedido d =
            FCarregaDadosImpressaoPedido(*cx, {S("01"), S("50")}, {QDate(2026, 3, 10), {}});
        if (*k.debito)
            EXPECT_EQ(d.totDebitoAntesVenda, D(k.debito));
        else // 100 + 2 % fine + 10 days of 3 % a month
            EXPECT_EQ(d.totDebitoAntesVenda, D("103")) << d.totDebitoAntesVenda.texto().toStdString();
        EXPECT_EQ(d.totAbertoAntesVenda, D(k.antes));
        EXPECT_EQ(d.totAbertoAposVenda, D(k.depois));
    }
}

// The instalments the printout lists: the order's titles when its operation makes receivables (first
// page only); otherwise, with a term, the term's instalments of the total less the exchange discount,
// worked out from the order's date and printed on every page; neither without a term.
TEST_F(CargaImpressaoTest, ParcelasDosTitulosOuDoPrazo)
{
    exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1, PRAZO2) VALUES ('060', '30/60', 2, "
         "30, "
         "60)");
    teste::operacaoVenda(*cx, "077", "SEM RECEBER", "N", "N", "N");
    teste::operacaoVenda(*cx, "078", "COM RECEBER", "N", "S", "N");
    struct Caso
    {
        const char *nome, *operacao, *prazo;
        QList<QStringList> linhas;
        bool todasPaginas;
    };
    const Caso casos[] = {
        {"sem receber, com prazo",
         "077",
         "060",
         {{S("5500000050-A"), S("09/04/2026"), S("45,00")}, {S("5500000050-B"), S("09/05/2026"), S("45,00")}},
         true},
        {"sem receber, sem prazo", "077", "", {}, false},
        {"com receber: os títulos", "078", "060", {{S("T-01"), S("A VISTA"), S("20,00")}}, false},
    };
    BasePedidosPdv::pedido("00000050", "N", QString(), QString(), "2026-03-10", S("00000007"));
    item("00000050", "000010", "1", "100");
    exec(
        "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, NUMDOCORIG, DT_EMISSAO, "
        "DT_VENCIMENTO, VALORDOCTO, VALORPAGO, VALORDESC, VALORDEVOL) VALUES ('01', 'DP', 'T-01', "
        "'00000007', "
        "'1', '5500000050', '2026-03-10', '2026-03-10', 25, 0, 5, 0)");
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        exec(S("UPDATE PEDIDOC SET CODOPER = :O, CODPRAZO = :P, TOTALPEDIDO = 100, DESCONTOTROCA = 10 WHERE "
               "CODPEDIDO = '00000050'"),
             {{S("O"), QString::fromLatin1(k.operacao)}, {S("P"), QString::fromLatin1(k.prazo)}});
        const DadosImpressaoPedido d =
            FCarregaDadosImpressaoPedido(*cx, {S("01"), S("50")}, {QDate(2026, 3, 12), {}});
        QList<QStringList> linhas;
        for (const LinhaReceber &l : d.receber.linhas)
            linhas.push_back({l[0], l[1], l[2]});
        EXPECT_EQ(linhas, k.linhas);
        EXPECT_EQ(d.receberEmTodasPaginas, k.todasPaginas);
    }
}

// PARAPDV.IMPRIMIRPARCELAFORMAPGTO "N" keeps to the order's client the titles of the order; any other
// value lists those of another client too.
TEST_F(CargaImpressaoTest, ParcelasDeOutroClienteSoSemORestricao)
{
    teste::operacaoVenda(*cx, "078", "COM RECEBER", "N", "S", "N");
    BasePedidosPdv::pedido("00000050", "N", QString(), QString(), "2026-03-10", S("00000007"));
    item("00000050", "000010", "1", "100");
    exec("UPDATE PEDIDOC SET CODOPER = '078' WHERE CODPEDIDO = '00000050'");
    for (const auto &[titulo, cliente] : {std::pair{"T-01", "00000007"}, std::pair{"T-02", "00000099"}})
        exec(S("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, NUMDOCORIG, "
               "DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORPAGO, VALORDESC, VALORDEVOL) VALUES ('01', 'DP', "
               ":T, :C, '1', '5500000050', '2026-03-10', '2026-04-10', 50, 0, 0, 0)"),
             {{S("T"), S(titulo)}, {S("C"), S(cliente)}});
    for (const auto &[valor, titulos] :
         {std::pair{"N", QStringList{S("T-01")}}, std::pair{"S", QStringList{S("T-01"), S("T-02")}},
          std::pair{"", QStringList{S("T-01"), S("T-02")}}}) {
        SCOPED_TRACE(valor);
        parametro("PARAPDV", "IMPRIMIRPARCELAFORMAPGTO", valor);
        const DadosImpressaoPedido d =
            FCarregaDadosImpressaoPedido(*cx, {S("01"), S("50")}, {QDate(2026, 3, 12), {}});
        QStringList lidos;
        for (const LinhaReceber &l : d.receber.linhas)
            lidos << l[0];
        EXPECT_EQ(lidos, titulos);
    }
}
