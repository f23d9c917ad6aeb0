#include "billing/impressao/ImpressaoNota.h"

#include "billing/impressao/tests/LayoutTeste.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Golden.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;
using teste::arquivo;
using teste::coluna;
using teste::memoria;
using teste::parametro;

namespace {

db::Linha nota(const QString &numero, const char *total, const QString &codPrazo = QStringLiteral("001"))
{
    return FLinhaDe({{QStringLiteral("CODEMPRESA"), QStringLiteral("01")},
                     {QStringLiteral("NUMNF"), numero},
                     {QStringLiteral("SERIE"), QStringLiteral("U")},
                     {QStringLiteral("CODPEDIDO"), QStringLiteral("00000077")},
                     {QStringLiteral("CODPRAZO"), codPrazo},
                     {QStringLiteral("CODCLIENTE"), QString()},
                     {QStringLiteral("TOTALNF"), D(total)},
                     {QStringLiteral("TOTALIPI"), D("0")},
                     {QStringLiteral("SEGURO"), D("0")},
                     {QStringLiteral("OUTRASDESPESAS"), D("0")},
                     {QStringLiteral("FRETE"), D("0")},
                     {QStringLiteral("TIPOFRETE"), QStringLiteral("1")},
                     {QStringLiteral("TOTALISS"), D("0")},
                     {QStringLiteral("DESCONTOPERC"), D("0")}});
}

ItemImpressao item(const QString &codProd, const QString &descricao, const char *qtd, const char *preco,
                   int pagina = 1, const QString &tipo = QStringLiteral("N"))
{
    ItemImpressao i;
    const Decimal q = D(qtd), p = D(preco);
    i.item = FLinhaDe({{QStringLiteral("CODPROD"), codProd},
                       {QStringLiteral("QUANTIDADE"), q},
                       {QStringLiteral("PRECOUNIT"), p},
                       {QStringLiteral("DESCONTOVLR"), D("0")},
                       {QStringLiteral("TOTALRATEADO"), q * p},
                       {QStringLiteral("DESCRATEADO"), D("0")},
                       {QStringLiteral("CODTRIBUT"), QStringLiteral("000")},
                       {QStringLiteral("ALIQICM"), D("18")},
                       {QStringLiteral("ALIQISS"), D("5")},
                       {QStringLiteral("PAGINA"), std::int64_t(pagina)},
                       {QStringLiteral("UNIDADESAIDA"), QStringLiteral("UN")}});
    i.produto = FLinhaDe({{QStringLiteral("CODPROD"), codProd},
                          {QStringLiteral("DESCRICAO"), descricao},
                          {QStringLiteral("TIPOPROD"), tipo},
                          {QStringLiteral("PESO"), D("1")},
                          {QStringLiteral("UNIDADESAIDA"), QStringLiteral("UN")},
                          {QStringLiteral("REFERENCIA"), QStringLiteral("REF") + codProd}});
    return i;
}

// A small invoice form: number, sequence, kind, term, client, items, totals, words and instalments.
std::vector<teste::Campo> formulario(bool notaUnica)
{
    teste::Campo total = memoria(QStringLiteral("Valor dos Produtos"), 1, 40, 12, 2);
    total.asteriscos = true;
    teste::Campo venda = memoria(QStringLiteral("TOTAL VLR VENDA"), 0, 56, 12, 2);
    venda.asteriscos = true;
    return {
        memoria(QStringLiteral("Numero Nota Fiscal"), 0, 60),
        memoria(QStringLiteral("SEQUENCIA DA NOTA"), 0, 72),
        memoria(QStringLiteral("X DA SAIDA"), 1, 10),
        memoria(QStringLiteral("X DA ENTRADA"), 0, 20),
        memoria(QStringLiteral("PRAZO DE PAGAMENTO"), 0, 30),
        arquivo(QStringLiteral("Nome do cliente"), QStringLiteral("CLIENTE"), QStringLiteral("NOME"), 1, 2,
                30),
        memoria(QStringLiteral("CGC/CPF FORMATADO"), 0, 40),
        coluna(
            arquivo(QStringLiteral("Codigo"), QStringLiteral("NFSAIDI"), QStringLiteral("CODPROD"), 2, 2, 6)),
        coluna(memoria(QStringLiteral("DESCRICAO AVULSA"), 0, 10, 20)),
        coluna(arquivo(QStringLiteral("Qtde"), QStringLiteral("NFSAIDI"), QStringLiteral("QUANTIDADE"), 0, 32,
                       8, 2)),
        coluna(memoria(QStringLiteral("Valor Unitario"), 0, 42, 10, 2)),
        coluna(memoria(QStringLiteral("Valor Total"), 0, 54, 12, 2)),
        total,
        venda,
        memoria(QStringLiteral("Extenso 1"), 1, 2, 35),
        memoria(QStringLiteral("Extenso 2"), 1, 2, 35),
        memoria(QStringLiteral("Numero Duplicata 1"), 1, 2),
        memoria(QStringLiteral("Vencimento 1"), 0, 16),
        memoria(QStringLiteral("Valor 1"), 0, 28, 12),
        memoria(QStringLiteral("Numero Duplicata 2"), 1, 2),
        memoria(QStringLiteral("Vencimento 2"), 0, 16),
        memoria(QStringLiteral("Valor 2"), 0, 28, 12),
        parametro(QStringLiteral("Qtd. De Itens"), 4),
        parametro(QStringLiteral("Linhas Entre NF"), 2),
        parametro(QStringLiteral("Gera Nota Unica"), 0, notaUnica),
    };
}

DadosImpressaoNota dadosBase(bool notaUnica)
{
    DadosImpressaoNota d;
    d.layout = teste::layout(formulario(notaUnica));
    d.dataMovimento = QDate(2026, 1, 10);
    d.tabelas[QStringLiteral("CLIENTE")] = {
        FLinhaDe({{QStringLiteral("NOME"), QStringLiteral("POSTO BOA VIAGEM LTDA")},
                  {QStringLiteral("CGCCPF"), QStringLiteral("12345678901")},
                  {QStringLiteral("PESSOA_FJ"), QStringLiteral("F")}})};
    d.tabelas[QStringLiteral("CDOPERC")] = {FLinhaDe({{QStringLiteral("TPOPERACAO"), QStringLiteral("B")}})};
    d.tabelas[QStringLiteral("CONDPAG")] = {
        FLinhaDe({{QStringLiteral("CODPRAZO"), QStringLiteral("001")},
                  {QStringLiteral("DESCRICAO"), QStringLiteral("30/60 DIAS")},
                  {QStringLiteral("DESCPRIVENC"), QString()}})};
    d.titulos = {{QStringLiteral("00000010-A"), QDate(2026, 2, 10), D("60"), D("0")},
                 {QStringLiteral("00000010-B"), QDate(2026, 3, 10), D("60"), D("0")},
                 {QStringLiteral("00000011-A"), QDate(2026, 2, 10), D("20"), D("0")}};
    return d;
}

QByteArray imprime(const DadosImpressaoNota &d)
{
    SaidaGravada s;
    PImprimeNota(s, d);
    return s.texto().toUtf8();
}

} // namespace

TEST(ImpressaoNota, CadaNotaImprimeSeuProprioNumero)
{
    DadosImpressaoNota d = dadosBase(false);
    NotaImpressao a{nota(QStringLiteral("10"), "120"),
                    {item(QStringLiteral("000010"), QStringLiteral("GASOLINA"), "2", "60")}};
    NotaImpressao b{nota(QStringLiteral("11"), "20"),
                    {item(QStringLiteral("000011"), QStringLiteral("OLEO"), "1", "20")}};
    NotaImpressao c{nota(QStringLiteral("15"), "5"),
                    {item(QStringLiteral("000012"), QStringLiteral("FILTRO"), "1", "5")}};
    d.notas = {a, b, c};
    const QByteArray texto = imprime(d);
    EXPECT_TRUE(texto.contains("00000010"));
    EXPECT_TRUE(texto.contains("00000011"));
    EXPECT_TRUE(texto.contains("00000015"));
    EXPECT_FALSE(texto.contains("00000012"));
    // Instalments on the first form only.
    EXPECT_EQ(texto.count("00000010-A"), 1);
    comparaComDados(QStringLiteral("nota_tres_notas.txt"), texto);
}

TEST(ImpressaoNota, ParcelasEmCadaNotaComReceberPorNota)
{
    DadosImpressaoNota d = dadosBase(false);
    d.geraReceberPorNota = true;
    d.notas = {{nota(QStringLiteral("10"), "120"),
                {item(QStringLiteral("000010"), QStringLiteral("GASOLINA"), "2", "60")}},
               {nota(QStringLiteral("11"), "20"),
                {item(QStringLiteral("000011"), QStringLiteral("OLEO"), "1", "20")}}};
    const QString texto = QString::fromUtf8(imprime(d));
    const int segunda = int(texto.indexOf(QStringLiteral("00000011")));
    ASSERT_GT(segunda, 0);
    EXPECT_TRUE(texto.left(segunda).contains(QStringLiteral("00000010-B")));
    EXPECT_TRUE(texto.mid(segunda).contains(QStringLiteral("00000011-A")));
    EXPECT_FALSE(texto.mid(segunda).contains(QStringLiteral("00000010-A")));
}

TEST(ImpressaoNota, NotaUnicaEmDuasPaginasComAsteriscos)
{
    DadosImpressaoNota d = dadosBase(true);
    d.notas = {
        {nota(QStringLiteral("20"), "150"),
         {item(QStringLiteral("000010"), QStringLiteral("GASOLINA COMUM"), "1", "50", 1),
          item(QStringLiteral("000011"),
               QStringLiteral("OLEO LUBRIFICANTE SEMI-SINTETICO PARA MOTORES A GASOLINA"), "2", "50", 2)}}};
    const QByteArray texto = imprime(d);
    EXPECT_TRUE(texto.contains("1/2"));
    EXPECT_TRUE(texto.contains("2/2"));
    // Page 1 prints the total as asterisks; the last page the value and the sum of both pages.
    EXPECT_TRUE(texto.contains("************"));
    EXPECT_TRUE(texto.contains("150,00"));
    comparaComDados(QStringLiteral("nota_unica_duas_paginas.txt"), texto);
}

TEST(ImpressaoNota, CamposDeMemoriaDoCabecalho)
{
    struct Caso
    {
        const char *nome, *tpOperacao, *codPrazo, *rotulo, *esperado;
    } casos[] = {
        {"X DA SAIDA", "B", "001", "", "X"},
        {"X DA SAIDA", "A", "001", "", " "},
        {"X DA ENTRADA", "A", "001", "", "X"},
        {"PRAZO DE PAGAMENTO", "1", "", "", "PARCELADO"},
        {"PRAZO DE PAGAMENTO", "1", "", "  A PRAZO ", "A PRAZO"},
        {"PRAZO DE PAGAMENTO", "1", "999", "", "?????????????"},
        {"PRAZO DE PAGAMENTO", "1", "001", "", "30/60 DIAS"},
        {"CGC/CPF FORMATADO", "1", "001", "", "123.456.789-01"},
        {"CampoLivre1", "1", "001", " OBRIGADO ", "OBRIGADO"},
    };
    for (const Caso &c : casos) {
        DadosImpressaoNota d = dadosBase(false);
        teste::Campo campo = memoria(QString::fromUtf8(c.nome), 0, 3);
        campo.rotulo = QString::fromUtf8(c.rotulo);
        d.layout = teste::layout({campo, parametro(QStringLiteral("Qtd. De Itens"), 1)});
        d.tabelas[QStringLiteral("CDOPERC")] = {
            FLinhaDe({{QStringLiteral("TPOPERACAO"), QString::fromUtf8(c.tpOperacao)}})};
        d.notas = {{nota(QStringLiteral("1"), "10", QString::fromUtf8(c.codPrazo)), {}}};
        EXPECT_EQ(QString::fromUtf8(imprime(d)),
                  QStringLiteral("   ") + QString::fromUtf8(c.esperado) + QStringLiteral("\n"))
            << c.nome << " " << c.tpOperacao;
    }
}

TEST(ImpressaoNota, TabelaDesconhecidaParaAImpressao)
{
    DadosImpressaoNota d = dadosBase(false);
    d.layout = teste::layout(
        {memoria(QStringLiteral("Numero Nota Fiscal"), 0, 2),
         arquivo(QStringLiteral("Senha"), QStringLiteral("USUARIOS"), QStringLiteral("SENHA"), 1, 2),
         parametro(QStringLiteral("Qtd. De Itens"), 1)});
    d.notas = {{nota(QStringLiteral("10"), "10"), {}}};
    SaidaGravada s;
    try {
        PImprimeNota(s, d);
        FAIL() << "a tabela fora das oferecidas foi lida";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Campo Senha:\rTabela USUARIOS não encontrada!"));
    }
    // What was written before stays in the job.
    EXPECT_TRUE(s.texto().contains(QStringLiteral("00000010")));
}

TEST(ImpressaoNota, CampoDeArquivoComChave)
{
    DadosImpressaoNota d = dadosBase(false);
    teste::Campo cheque =
        arquivo(QStringLiteral("Cheque"), QStringLiteral("PRETERC"), QStringLiteral("NUMCHEQUE"), 0, 0);
    teste::Campo cliente =
        arquivo(QStringLiteral("Cliente"), QStringLiteral("CLIENTES2"), QStringLiteral("NOME"), 0, 10);
    cliente.tabelaChave = QStringLiteral("NFSAIDC");
    cliente.campoChave = QStringLiteral("CODCLIENTE");
    d.layout = teste::layout({cheque, cliente, parametro(QStringLiteral("Qtd. De Itens"), 1)});
    d.tabelas[QStringLiteral("PRETERC")] = {
        FLinhaDe({{QStringLiteral("NUMCHEQUE"), QStringLiteral("000123")}})};
    d.tabelas[QStringLiteral("CLIENTES2")] = {
        FLinhaDe({{QStringLiteral("CODCLIENTE"), QStringLiteral("00000001")},
                  {QStringLiteral("NOME"), QStringLiteral("OUTRO")}})};
    db::Linha n = nota(QStringLiteral("1"), "10");
    d.notas = {{n, {}}};
    // The invoice names no client: the keyed field prints nothing, the cheque prints.
    EXPECT_EQ(imprime(d), QByteArray("000123\n"));
}

TEST(ImpressaoNota, AreaDeItens)
{
    DadosImpressaoNota d = dadosBase(false);
    teste::Campo series = coluna(memoria(QStringLiteral("Número de Séries"), 1, 2));
    d.layout = teste::layout({
        coluna(memoria(QStringLiteral("DESCRICAO AVULSA"), 0, 0, 40)),
        coluna(memoria(QStringLiteral("Desconto Valor -> %"), 0, 42, 6, 2)),
        coluna(memoria(QStringLiteral("Valor Total"), 0, 50, 10, 2)),
        series,
        memoria(QStringLiteral("CAMPOLIVRE FIM"), 0, 0),
        parametro(QStringLiteral("Qtd. De Itens"), 8),
    });
    d.layout[4].rotulo = QStringLiteral("FIM");
    ItemImpressao longo = item(QStringLiteral("000010"), QString(90, QLatin1Char('D')), "1", "10");
    ItemImpressao gratis = item(QStringLiteral("000011"), QStringLiteral("BRINDE"), "1", "0");
    gratis.series = QString(235, QLatin1Char('9'));
    d.notas = {{nota(QStringLiteral("1"), "10"), {longo, gratis}}};
    const QStringList l = QString::fromUtf8(imprime(d)).split(QLatin1Char('\n'));
    // 90 characters in a 40-column field: 3 lines, the values on the first.
    EXPECT_EQ(l[0], QString(40, QLatin1Char('D')) + QStringLiteral("    0,00       10,00"));
    EXPECT_EQ(l[1], QString(40, QLatin1Char('D')));
    EXPECT_EQ(l[2], QString(10, QLatin1Char('D')));
    // A price of 0 prints a 0 discount rate.
    EXPECT_EQ(l[3], QStringLiteral("BRINDE").leftJustified(42) + QStringLiteral("  0,00") +
                        QString(8, QLatin1Char(' ')) + QStringLiteral("0,00"));
    // The serials' prefix and 235 digits: 250 characters in lines of 110, 110 and 30.
    EXPECT_EQ(l[4].size(), 2 + 110);
    EXPECT_TRUE(l[4].startsWith(QStringLiteral("  No.Serie(s) -> 999")));
    EXPECT_EQ(l[5].size(), 2 + 110);
    EXPECT_EQ(l[6].size(), 2 + 30);
    // 8 item lines: 2 items and 5 extra lines leave one blank line, then the next field.
    EXPECT_EQ(l[7], QString());
    EXPECT_EQ(l[8], QStringLiteral("FIM"));
}

TEST(ImpressaoNota, SubtotalPorGrupoDeIcms)
{
    DadosImpressaoNota d = dadosBase(true);
    d.layout = teste::layout({
        coluna(
            arquivo(QStringLiteral("Codigo"), QStringLiteral("NFSAIDI"), QStringLiteral("CODPROD"), 0, 0, 6)),
        coluna(memoria(QStringLiteral("Valor Total"), 0, 20, 10, 2)),
        parametro(QStringLiteral("Qtd. De Itens"), 6),
        parametro(QStringLiteral("Gera Nota Unica"), 0, true),
        parametro(QStringLiteral("SubTotalizar ICMS"), 0, true, 8),
        parametro(QStringLiteral("Ordem de Impressão"), 0),
    });
    ItemImpressao a = item(QStringLiteral("000001"), QStringLiteral("A"), "1", "10");
    ItemImpressao b = item(QStringLiteral("000002"), QStringLiteral("B"), "1", "20");
    ItemImpressao c = item(QStringLiteral("000003"), QStringLiteral("C"), "1", "5");
    c.item = FLinhaDe({{QStringLiteral("CODPROD"), QStringLiteral("000003")},
                       {QStringLiteral("QUANTIDADE"), D("1")},
                       {QStringLiteral("PRECOUNIT"), D("5")},
                       {QStringLiteral("CODTRIBUT"), QStringLiteral("000")},
                       {QStringLiteral("ALIQICM"), D("12")},
                       {QStringLiteral("PAGINA"), std::int64_t(1)}});
    d.notas = {{nota(QStringLiteral("1"), "35"), {a, b, c}}};
    const QStringList l = QString::fromUtf8(imprime(d)).split(QLatin1Char('\n'));
    // Ordered by tax code and rate: the 12 % item first, then the two at 18 %.
    EXPECT_EQ(l[0], QStringLiteral("000003                    5,00"));
    EXPECT_EQ(l[1], QStringLiteral("        SUB TOTAL         5,00"));
    EXPECT_EQ(l[2], QStringLiteral("000001                   10,00"));
    EXPECT_EQ(l[3], QStringLiteral("000002                   20,00"));
    EXPECT_EQ(l[4], QStringLiteral("        SUB TOTAL        30,00"));
}

// The columns fed by other registers: the sale unit's description only when the item's unit is not
// the product's, and under ControleEntregaFutura the product's group in place of its description.
TEST(ImpressaoNota, ColunasDosCadastrosDoItem)
{
    for (const bool entregaFutura : {false, true}) {
        DadosImpressaoNota d = dadosBase(false);
        d.controleEntregaFutura = entregaFutura;
        d.layout = teste::layout({
            coluna(memoria(QStringLiteral("Embalagem Várias Un"), 0, 0, 10)),
            coluna(memoria(QStringLiteral("Descricao Especifica"), 0, 12, 30)),
            memoria(QStringLiteral("CAMPOLIVRE FIM"), 0, 0),
            parametro(QStringLiteral("Qtd. De Itens"), 2),
        });
        d.layout[2].rotulo = QStringLiteral("FIM");
        ItemImpressao propria = item(QStringLiteral("000010"), QStringLiteral("GASOLINA"), "1", "10");
        propria.produto = FLinhaDe({{QStringLiteral("CODPROD"), QStringLiteral("000010")},
                                    {QStringLiteral("DESCRICAO"), QStringLiteral("GASOLINA")},
                                    {QStringLiteral("UNIDADESAIDA"), QStringLiteral("UN")},
                                    {QStringLiteral("EMBALAGEM"), QStringLiteral("GALAO")}});
        propria.descricaoUnidade = QStringLiteral("NAO USADA");
        propria.textoGrupo = QStringLiteral("COMBUSTIVEIS - AUTOMOTIVO");
        ItemImpressao outra = item(QStringLiteral("000011"), QStringLiteral("OLEO"), "1", "10");
        outra.item = FLinhaDe({{QStringLiteral("CODPROD"), QStringLiteral("000011")},
                               {QStringLiteral("QUANTIDADE"), D("1")},
                               {QStringLiteral("PRECOUNIT"), D("10")},
                               {QStringLiteral("UNIDADESAIDA"), QStringLiteral("CX")},
                               {QStringLiteral("PAGINA"), std::int64_t(1)}});
        outra.descricaoUnidade = QStringLiteral(" CAIXA 12 ");
        outra.textoGrupo = QStringLiteral("LUBRIFICANTES - MOTOR - AZUL/G");
        d.notas = {{nota(QStringLiteral("1"), "20"), {propria, outra}}};
        const QStringList l = QString::fromUtf8(imprime(d)).split(QLatin1Char('\n'));
        SCOPED_TRACE(entregaFutura);
        // Neither column ends the item's line: the next item and the field after them run on; the
        // group text is printed as it is, the description cut and padded to its size.
        const QString esperado =
            entregaFutura
                ? QStringLiteral(
                      "GALAO       COMBUSTIVEIS - AUTOMOTIVOCAIXA 12    LUBRIFICANTES - MOTOR - AZUL/GFIM")
                : QStringLiteral("GALAO       GASOLINA                      CAIXA 12    OLEO                 "
                                 "         FIM");
        EXPECT_EQ(l[0], esperado);
    }
}
