#include "pdv/impressao/ImpressaoLaser.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}
Decimal D(const char *s)
{
    return Decimal::doTexto(QString::fromLatin1(s));
}

ItemLaser item(const char *cod, const char *descr, const char *qtd, const char *preco, const char *tipo = "P")
{
    ItemLaser it;
    it.codProd = S(cod);
    it.descricao = S(descr);
    it.quantidade = D(qtd);
    it.precoUnit = D(preco);
    it.total = it.quantidade * it.precoUnit;
    it.peso = it.quantidade;
    it.tipoProduto = S(tipo);
    it.unidadeSaida = S("UN");
    return it;
}

ReceberLaser parcela(const char *doc, QDate venc, const char *valor)
{
    ReceberLaser p;
    p.codDocto = S(doc);
    p.vencimento = venc;
    p.emissao = QDate(2026, 3, 10);
    p.valor = D(valor);
    p.nomeEmpresa = S("ANA");
    return p;
}

// A 250,00 order of client ANA without receivables.
EntradaLaser pedido()
{
    EntradaLaser e;
    e.codPedido = S("00000042");
    e.codCliente = S("00000007");
    e.codClasCli = S("A");
    e.nomeCliente = S("ANA");
    e.endereco = S("RUA UM");
    e.bairro = S("CENTRO");
    e.nomeCidadeCli = S("CURITIBA");
    e.cep = S("80000123");
    e.cgccpf = S("12345678901");
    e.pessoaFj = S("F");
    e.faturado = S("Não Faturado");
    e.observacao1 = S("ENTREGAR CEDO");
    e.dataPedido = QDate(2026, 3, 10);
    e.dataEntrega = QDate(2026, 3, 20);
    e.totalPedido = D("250");
    e.itens = {item("000010", "CAFE", "2", "100"), item("000011", "MAO DE OBRA", "1", "50", "S")};
    e.filialCidade = S("CURITIBA");
    e.filialCgc = S("12345678000199");
    return e;
}

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.DataMovAtual = S("10/03/2026");
    s.NomeFilialAtual = S("LOJA CENTRO");
    return s;
}

ResultadoLaser monta(const EntradaLaser &e, OpcoesLaser op = {})
{
    return FMontaLaser(e, op, sessao(), S("PdvLaser.rav"));
}

QString temp(const ResultadoLaser &r, const char *coluna)
{
    return r.dados.achaVisao(S("DsTemp"))->valor(0, S(coluna));
}
int linhas(const ResultadoLaser &r, const char *visao)
{
    return int(r.dados.achaVisao(S(visao))->linhas.size());
}

} // namespace

TEST(ImpressaoLaser, PedidoSemParcelas)
{
    const ResultadoLaser r = monta(pedido());
    const auto &p = r.dados;
    EXPECT_EQ(p.parametro(S("NumParcela")), S("1 VEZ"));
    EXPECT_EQ(p.parametro(S("DtVenc")), S("10/03/2026"));
    EXPECT_EQ(p.parametro(S("VlrParc")), S("250,00"));
    EXPECT_EQ(p.parametro(S("NroDocto")), S("00000042"));
    EXPECT_EQ(p.parametro(S("TotalNp")), S("250,00"));
    EXPECT_EQ(p.parametro(S("DtVencNp")), S("10 de Março de 2026"));
    EXPECT_EQ(p.parametro(S("pForo")), S("3. FORO"));
    EXPECT_EQ(p.parametro(S("CountPedidoI")), S("2"));
    EXPECT_EQ(p.parametro(S("PontosPedido")), S("250"));
    EXPECT_EQ(p.parametro(S("CepMascara")), S("80000-123"));
    EXPECT_EQ(p.parametro(S("CpfMascara")), S("123.456.789-01"));
    EXPECT_EQ(p.parametro(S("CgcComMascara")), S("12.345.678/0001-99"));
    EXPECT_EQ(p.parametro(S("TelMascara")), QString());
    EXPECT_EQ(p.parametro(S("CidadeData")), S("CURITIBA, 10 de Março de 2026"));
    EXPECT_TRUE(p.parametro(S("CabecalhoContrato"))
                    .startsWith(S(
                        "CONTRATO QUE FAZEM ENTRE SI, DE UM LADO ANA SITUADO A RUA UM, CENTRO - CURITIBA - "
                        "DORAVANTE DENOMINADO CONTRATANTE, E DE OUTRO A LOJA CENTRO, CNPJ 12345678000199")));
    EXPECT_TRUE(p.parametro(S("TextoGarantias"))
                    .endsWith(S("4. Término da obra: previsto para 20/03/2026, salvo de chuva.")));
    EXPECT_EQ(p.achaVisao(S("DSDocuRec"))->textos({S("Observacao1"), S("TotalPedido"), S("CodDocto")}),
              QStringList{S("ENTREGAR CEDO|250,00|")});
    EXPECT_EQ(temp(r, "Valor"), S("ZERO REAIS"));
    EXPECT_EQ(temp(r, "Extenso1"), S("ZERO REAIS"));
    EXPECT_EQ(temp(r, "MarcaFaturamento"), S("(NÃO FATURADO)"));
    EXPECT_EQ(temp(r, "ClienteStatus"), S("00000007 - A - ANA"));
    EXPECT_EQ(r.dados.achaVisao(S("dscTotais"))->textos({S("totalProdutos"), S("totalServicos")}),
              QStringList{S("200,00|50,00")});
    EXPECT_EQ(r.modelo, S("PdvLaser.rav"));
    EXPECT_TRUE(r.avisos.isEmpty());
}

TEST(ImpressaoLaser, TresParcelasComEntrada)
{
    EntradaLaser e = pedido();
    e.receber = {parcela("A1", QDate(2026, 3, 10), "50"), parcela("A2", QDate(2026, 4, 10), "100"),
                 parcela("A3", QDate(2026, 5, 10), "100")};
    const ResultadoLaser r = monta(e);
    const auto &p = r.dados;
    EXPECT_EQ(p.parametro(S("NumParcela")), S("3 VEZES"));
    EXPECT_EQ(p.parametro(S("TotalNp")), S("200,00"));
    EXPECT_EQ(p.parametro(S("VlrExtensoNp")), S("DUZENTOS REAIS "));
    EXPECT_EQ(p.parametro(S("DtVenc")), S("10/03/2026\r10/04/2026\r10/05/2026\r"));
    EXPECT_EQ(p.parametro(S("VlrParc")), S("R$ 50,00\rR$ 100,00\rR$ 100,00\r"));
    EXPECT_EQ(p.parametro(S("NroDocto")), S("A1\rA2\rA3\r"));
    EXPECT_EQ(p.parametro(S("DtVencNp")), S("10 de Maio de 2026"));
    EXPECT_EQ(p.parametro(S("pForo")), S("4. FORO"));
    EXPECT_EQ(p.achaVisao(S("DSDocuRec"))
                  ->textos({S("CodDocto"), S("Dt_Vencimento"), S("ValorDocto"), S("VencimentoExt")}),
              (QStringList{S("A1|10/03/2026|50,00|10 de Março de 2026"),
                           S("A2|10/04/2026|100,00|10 de Abril de 2026"),
                           S("A3|10/05/2026|100,00|10 de Maio de 2026")}));
    EXPECT_EQ(temp(r, "Valor"), S("DUZENTOS E CINQUENTA REAIS "));
}

// The texts of the Temp row over a table of orders.
TEST(ImpressaoLaser, TotaisETextos)
{
    struct Caso
    {
        const char *nome;
        std::function<void(EntradaLaser &)> ajusta;
        const char *coluna, *esperado;
    } casos[] = {
        {"impresso duas vezes", [](EntradaLaser &e) { e.vezesImpresso = 2; }, "Reimpressao", "3ª VIA"},
        {"nunca impresso", [](EntradaLaser &) {}, "Reimpressao", ""},
        {"troca maior que o pedido",
         [](EntradaLaser &e) {
             e.totalPedido = D("50");
             e.descontoTroca = D("80");
         },
         "TotalPedido", "30,00"},
        {"troca maior, sem frete",
         [](EntradaLaser &e) {
             e.totalPedido = D("50");
             e.descontoTroca = D("80");
         },
         "TotalFinal", "0,00"},
        {"com frete", [](EntradaLaser &e) { e.frete = D("10"); }, "TotalFinal", "260,00"},
        {"faturado", [](EntradaLaser &e) { e.faturado = S("Faturado"); }, "MarcaFaturamento", ""},
        // The header's discount, also without receivables.
        {"desconto do cabeçalho", [](EntradaLaser &e) { e.descontoPerc = D("10"); }, "Desconto", "25,00"},
        {"desconto em valor", [](EntradaLaser &e) { e.descontoVlr = D("5"); }, "DescPerc", "2,00"},
        {"subtotal", [](EntradaLaser &) {}, "SubTotal", "250,00"},
        {"acréscimo",
         [](EntradaLaser &e) {
             e.vlrAcrescimo = D("3");
             e.totalPedido = D("240");
         },
         "DescontoTotal", "13,00"},
        {"troco pago",
         [](EntradaLaser &e) {
             e.vlrDinheiro = D("300");
             e.vlrTroco = D("50");
             e.creditoGerado = D("20");
         },
         "VlrTotDinheiro", "270,00"},
        {"peso", [](EntradaLaser &) {}, "TotalPeso", "3,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaLaser e = pedido();
        c.ajusta(e);
        EXPECT_EQ(temp(monta(e), c.coluna), S(c.esperado));
    }
}

TEST(ImpressaoLaser, MascarasDoCliente)
{
    struct Caso
    {
        const char *pessoa, *documento, *esperado;
    } casos[] = {
        {"F", "12345678901", "123.456.789-01"},
        {"J", "12345678000199", "12.345.678/0001-99"},
        {"", "12345678000199", "12.345.678/0001-99"},
    };
    for (const Caso &c : casos) {
        EntradaLaser e = pedido();
        e.pessoaFj = S(c.pessoa);
        e.cgccpf = S(c.documento);
        EXPECT_EQ(monta(e).dados.parametro(S("CpfMascara")), S(c.esperado)) << c.pessoa;
    }
    EntradaLaser e = pedido();
    e.fone = S("4133224455");
    e.mascaraTelefone = S("(99)9999-9999");
    EXPECT_EQ(monta(e).dados.parametro(S("TelMascara")), S("(41)3322-4455"));
}

TEST(ImpressaoLaser, ExtensoQuebradoEm42)
{
    EntradaLaser e = pedido();
    e.totalPedido = D("1234567.89");
    e.receber = {parcela("A1", QDate(2026, 4, 10), "1234567.89")};
    const ResultadoLaser r = monta(e);
    const QString valor = temp(r, "Valor");
    ASSERT_GT(valor.size(), 42);
    const QString l1 = temp(r, "Extenso1");
    EXPECT_LE(l1.size(), 42);
    EXPECT_TRUE(valor.startsWith(l1 + QLatin1Char(' ')));
    const int ultimo = valor.left(43).lastIndexOf(QLatin1Char(' '));
    EXPECT_EQ(l1, valor.left(ultimo));
    EXPECT_TRUE(temp(r, "Extenso2").endsWith(QLatin1Char(' ')));
    EXPECT_EQ(l1 + QLatin1Char(' ') + temp(r, "Extenso2").trimmed(), valor);
}

TEST(ImpressaoLaser, LinhasDeItens)
{
    struct Caso
    {
        int tamanho, itens, esperado;
    } casos[] = {{10, 12, 20}, {10, 10, 10}, {0, 12, 12}, {5, 1, 5}};
    for (const Caso &c : casos) {
        EntradaLaser e = pedido();
        e.itens.clear();
        for (int i = 0; i < c.itens; ++i)
            e.itens.push_back(item("000010", "CAFE", "1", "1"));
        e.tamanhoQtdItens = c.tamanho;
        EXPECT_EQ(linhas(monta(e), "DSPedidoI"), c.esperado) << c.tamanho << " " << c.itens;
    }
}

// The exchanged part leaves the sale line and is listed again, marked; the subtotal counts the whole sale.
TEST(ImpressaoLaser, TrocaDeduzidaPorProduto)
{
    EntradaLaser e = pedido();
    e.itensTroca = {item("000010", "CAFE", "0.5", "100")};
    const ResultadoLaser r = monta(e);
    EXPECT_EQ(
        r.dados.achaVisao(S("DSPedidoI"))
            ->textos({S("CODPROD"), S("DESCRICAO"), S("QUANTIDADE"), S("TOTAL"), S("MarcaTroca")}),
        (QStringList{S("000010|CAFE|      1,50|    150,00|"), S("000011|MAO DE OBRA|      1,00|     50,00|"),
                     S("000010|* CAFE|      0,50|     50,00|(*)")}));
    EXPECT_EQ(temp(r, "SubTotal"), S("250,00"));
    EXPECT_EQ(temp(r, "TotalPeso"), S("2,50"));
}

TEST(ImpressaoLaser, ParcelasAlemDaTabelaAvisadas)
{
    EntradaLaser e = pedido();
    for (int i = 1; i <= 26; ++i)
        e.receber.push_back(parcela("P", QDate(2026, 3, 10).addMonths(i), "10"));
    const ResultadoLaser r = monta(e);
    EXPECT_EQ(linhas(r, "DSDocuRec"), kMaxParcelasLaser);
    EXPECT_EQ(r.dados.parametro(S("NumParcela")), S("26 VEZES"));
    EXPECT_EQ(r.dados.parametro(S("TotalNp")), S("260,00"));
    EXPECT_EQ(r.avisos, QStringList{S("O pedido tem 26 parcelas; o impresso traz as 25 primeiras.")});
}

TEST(ImpressaoLaser, VariantesDaInstalacao)
{
    const auto comLinhas = [](int n) {
        EntradaLaser e = pedido();
        e.itens.clear();
        for (int i = 0; i < n; ++i)
            e.itens.push_back(item("000010", "CAFE", "1", "2"));
        e.numItensMeiaPag = 15;
        return e;
    };
    OpcoesLaser meia;
    meia.meiaPagina = true;
    EXPECT_EQ(FMontaLaser(comLinhas(15), meia, sessao(), S(" laser\\PdvLaser.rav ")).modelo,
              S("laser\\PdvLaser.rav"));
    EXPECT_EQ(FMontaLaser(comLinhas(16), meia, sessao(), S("laser\\PdvLaser.rav")).modelo,
              S("laser/PdvLaser2.rav"));
    const ResultadoLaser rm = monta(comLinhas(3), meia);
    EXPECT_EQ(linhas(rm, "DSPedidoI1"), 3);
    EXPECT_EQ(temp(rm, "SubTotal"), S("6,00"));

    // The simple list computes its subtotal too: the discount never comes out negative.
    OpcoesLaser simples;
    simples.itensSimples = true;
    EntradaLaser e = pedido();
    e.descontoPerc = D("10");
    e.tamanhoQtdItens = 10;
    e.itensTroca = {item("000010", "CAFE", "1", "100")};
    const ResultadoLaser rs = monta(e, simples);
    EXPECT_EQ(linhas(rs, "DSPedidoI"), 2); // no exchange lines, no filling
    EXPECT_EQ(temp(rs, "SubTotal"), S("250,00"));
    EXPECT_EQ(temp(rs, "Desconto"), S("25,00"));
    EXPECT_EQ(temp(rs, "DescontoTotal"), S("0,00"));
    EXPECT_EQ(temp(rs, "TotalPeso"), S("0,00"));
    EXPECT_EQ(linhas(rs, "DSPedidoI1"), 0);

    OpcoesLaser formas;
    formas.formasPagamento = true;
    EntradaLaser f = pedido();
    f.pgDinheiro = D("100");
    f.pgTroco = D("100");
    f.pgCheque = D("20");
    f.pgReceber = D("80");
    for (int i = 1; i <= 8; ++i)
        f.abertas.push_back({QDate(2026, 3, 10).addMonths(i), D("10")});
    const ResultadoLaser rf = monta(f, formas);
    const auto *det = rf.dados.achaVisao(S("DsFormaPgtoDetalhe"));
    EXPECT_EQ(det->valor(0, S("FormaPgtoDin")), QString());
    EXPECT_EQ(det->valor(0, S("FormaPgtoChA")), S("CHEQUE À VISTA:"));
    EXPECT_EQ(det->valor(0, S("ValorPgtoChA")), S("20,00"));
    EXPECT_EQ(det->valor(0, S("FormaPgto5")), S("CONTAS A RECEBER"));
    EXPECT_EQ(det->valor(0, S("DtVencimentoPgto5")), S("10/09/2026"));
    EXPECT_FALSE(det->temColuna(S("FormaPgto6")));

    OpcoesLaser resumo;
    resumo.resumoCliente = true;
    EntradaLaser c = pedido();
    c.estado = S("PR");
    c.cidade = S("00001 -- CURITIBA");
    c.qtdItens = 2;
    c.somaQuantidades = D("3");
    const auto *dados = monta(c, resumo).dados.achaVisao(S("DsDados"));
    EXPECT_EQ(dados->textos({S("CEPTel"), S("Estado"), S("Endereco"), S("Qtd"), S("Total")}),
              QStringList{S("CEP: 80000123 - Fone: |PR - 00001 -- CURITIBA|CENTRO - RUA UM|2|3")});
    c.fone = S("4133224455");
    EXPECT_EQ(monta(c, resumo).dados.achaVisao(S("DsDados"))->valor(0, S("CEPTel")),
              S("CEP: 80000123 - Fone: (41) 3322-4455"));

    OpcoesLaser duas;
    duas.duasParcelas = true;
    EntradaLaser d = pedido();
    EXPECT_EQ(temp(monta(d, duas), "Valor"), S("DUZENTOS E CINQUENTA REAIS "));
    d.receber = {parcela("A1", QDate(2026, 4, 10), "100")};
    const ResultadoLaser rd = monta(d, duas);
    EXPECT_EQ(linhas(rd, "DSDocuRec"), 2);
    EXPECT_EQ(temp(rd, "Valor"), S("CEM REAIS "));
}

TEST(ImpressaoLaser, VariantesDesligadasPorPadrao)
{
    shell::Sessao s = sessao();
    const OpcoesLaser nenhuma = OpcoesLaser::daSessao(s);
    EXPECT_FALSE(nenhuma.meiaPagina || nenhuma.itensSimples || nenhuma.resumoCliente ||
                 nenhuma.formasPagamento || nenhuma.duasParcelas);
    s.VariantesInstalacao = {S("varlasermeiapagina"), S("VarLaserDuasParcelas")};
    const OpcoesLaser duas = OpcoesLaser::daSessao(s);
    EXPECT_TRUE(duas.meiaPagina && duas.duasParcelas);
    EXPECT_FALSE(duas.itensSimples || duas.resumoCliente || duas.formasPagamento);
    EXPECT_EQ(TFPDVLaser::FNomeMes(S("03")), S("Março"));
    EXPECT_EQ(TFPDVLaser::FNomeMes(S("13"), S("x")), S("x"));
}
