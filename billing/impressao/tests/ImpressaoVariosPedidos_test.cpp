// The invoice of several orders on the pre-printed form: a run of consecutive invoices, or one invoice
// of several pages, through the one layout interpreter, compared with page files.
#include "billing/impressao/ImpressaoNota.h"

#include "billing/impressao/tests/LayoutTeste.h"
#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Golden.h"
#include "tests/support/Valores.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace faturamento;
using teste::arquivo;
using teste::coluna;
using teste::memoria;
using teste::parametro;

namespace {

db::Linha nota(const QString &numero, const char *total, const char *descontoVlr = "0",
               const char *descontoPerc = "0")
{
    return FLinhaDe({{QStringLiteral("CODEMPRESA"), QStringLiteral("01")},
                     {QStringLiteral("NUMNF"), numero},
                     {QStringLiteral("SERIE"), QStringLiteral("U")},
                     {QStringLiteral("CODPRAZO"), QStringLiteral("001")},
                     {QStringLiteral("TOTALNF"), D(total)},
                     {QStringLiteral("TOTALIPI"), D("0")},
                     {QStringLiteral("SEGURO"), D("0")},
                     {QStringLiteral("OUTRASDESPESAS"), D("0")},
                     {QStringLiteral("FRETE"), D("0")},
                     {QStringLiteral("TIPOFRETE"), QStringLiteral("1")},
                     {QStringLiteral("DESCONTOVLR"), D(descontoVlr)},
                     {QStringLiteral("DESCONTOPERC"), D(descontoPerc)}});
}

ItemImpressao item(const QString &codProd, const QString &descricao, const char *qtd, const char *preco,
                   int pagina = 1, const QString &tipo = QStringLiteral("N"))
{
    ItemImpressao i;
    i.item = FLinhaDe({{QStringLiteral("CODPROD"), codProd},
                       {QStringLiteral("CODGRADE"), QStringLiteral("0000")},
                       {QStringLiteral("QUANTIDADE"), D(qtd)},
                       {QStringLiteral("PRECOUNIT"), D(preco)},
                       {QStringLiteral("DESCONTOVLR"), D("0")},
                       {QStringLiteral("ALIQIPI"), D("0")},
                       {QStringLiteral("ALIQISS"), D("5")},
                       {QStringLiteral("PAGINA"), std::int64_t(pagina)}});
    i.produto = FLinhaDe({{QStringLiteral("CODPROD"), codProd},
                          {QStringLiteral("DESCRICAO"), descricao},
                          {QStringLiteral("TIPOPROD"), tipo}});
    return i;
}

teste::Campo asteriscos(teste::Campo c)
{
    c.asteriscos = true;
    return c;
}

teste::Campo rotulo(teste::Campo c, const QString &texto)
{
    c.rotulo = texto;
    return c;
}

// A small form: number and sequence, kinds, client and city, items, totals, words, the first
// receivable, two additional lines and a label; the settings after the printed rows.
std::vector<teste::Campo> formulario(int linhasItens, bool notaUnica)
{
    return {
        memoria(QStringLiteral("Numero Nota Fiscal"), 0, 60),
        memoria(QStringLiteral("SEQUENCIA DA NOTA"), 0, 72),
        memoria(QStringLiteral("X DA SAIDA"), 1, 10),
        memoria(QStringLiteral("X DA ENTRADA"), 0, 20),
        arquivo(QStringLiteral("Nome"), QStringLiteral("CLIENTE"), QStringLiteral("NOME"), 1, 2, 30),
        memoria(QStringLiteral("CIDADE DE ENTREGA"), 0, 40),
        coluna(
            arquivo(QStringLiteral("Codigo"), QStringLiteral("NFSAIDI"), QStringLiteral("CODPROD"), 2, 2, 6)),
        coluna(memoria(QStringLiteral("DESCRICAO AVULSA"), 0, 10, 20)),
        coluna(arquivo(QStringLiteral("Qtde"), QStringLiteral("NFSAIDI"), QStringLiteral("QUANTIDADE"), 0, 32,
                       8, 2)),
        coluna(memoria(QStringLiteral("Valor Unitario"), 0, 42, 10, 2)),
        coluna(memoria(QStringLiteral("Valor Total"), 0, 54, 12, 2)),
        coluna(memoria(QStringLiteral("Número de Séries"), 0, 4)),
        coluna(memoria(QStringLiteral("PERMUTA"), 0, 4)),
        asteriscos(memoria(QStringLiteral("Valor dos Produtos"), 1, 40, 12, 2)),
        memoria(QStringLiteral("TOTAL VLR VENDA"), 0, 56, 12, 2),
        memoria(QStringLiteral("Extenso 1"), 1, 2, 35),
        memoria(QStringLiteral("Extenso 2"), 1, 2, 35),
        memoria(QStringLiteral("Numero Duplicata 1"), 1, 2),
        memoria(QStringLiteral("Vencimento 1"), 0, 16),
        memoria(QStringLiteral("Valor 1"), 0, 30, 12),
        memoria(QStringLiteral("Linha Adicional 1"), 1, 2),
        memoria(QStringLiteral("Linha Adicional 8"), 0, 40),
        rotulo(memoria(QStringLiteral("CAMPOLIVRE1"), 0, 2), QStringLiteral("  OBRIGADO  ")),
        parametro(QStringLiteral("Linhas Entre NF"), 2),
        parametro(QStringLiteral("Qtd. De Itens"), linhasItens),
        parametro(QStringLiteral("Desconto % Total"), 0, false, 40),
        parametro(QStringLiteral("Gera Nota Unica"), 0, notaUnica),
    };
}

DadosImpressaoNota dados(const std::vector<teste::Campo> &layout)
{
    DadosImpressaoNota d;
    d.variosPedidos = true;
    d.layout = teste::layout(layout);
    d.dataMovimento = QDate(2026, 3, 10);
    d.tabelas[QStringLiteral("CLIENTE")] = {
        FLinhaDe({{QStringLiteral("NOME"), QStringLiteral("POSTO CLIENTE")},
                  {QStringLiteral("CODCIDADEENT"), QStringLiteral("0001")}})};
    d.tabelas[QStringLiteral("CIDADES")] = {
        FLinhaDe({{QStringLiteral("CODCIDADE"), QStringLiteral("0001")},
                  {QStringLiteral("CIDADE"), QStringLiteral("LONDRINA")}})};
    d.tabelas[QStringLiteral("CDOPERC")] = {FLinhaDe({{QStringLiteral("TPOPERACAO"), QStringLiteral("2")}})};
    d.tabelas[QStringLiteral("CONDPAG")] = {FLinhaDe(
        {{QStringLiteral("CODPRAZO"), QStringLiteral("001")}, {QStringLiteral("DESCPRIVENC"), QString()}})};
    d.linhasAdicionais = {
        QStringLiteral("PEDIDOS 00000001, 00000002"), {}, {}, {}, {}, {}, {}, QStringLiteral("FIM")};
    return d;
}

QByteArray imprime(const DadosImpressaoNota &d)
{
    SaidaGravada s;
    PImprimeNota(s, d);
    return s.texto().toUtf8();
}

QString erroDe(const DadosImpressaoNota &d)
{
    SaidaGravada s;
    try {
        PImprimeNota(s, d);
    } catch (const shell::ErroNegocio &e) {
        return e.texto();
    }
    return {};
}

} // namespace

TEST(ImpressaoVariosPedidos, NotaUnicaDeTresPaginasMarcaAsPaginasEOsAsteriscos)
{
    DadosImpressaoNota d = dados(formulario(3, true));
    d.notas = {{nota(QStringLiteral("00000101"), "60"),
                {item(QStringLiteral("000010"), QStringLiteral("OLEO 1L"), "1", "10", 1),
                 item(QStringLiteral("000011"), QStringLiteral("FILTRO"), "2", "15", 2),
                 item(QStringLiteral("000012"), QStringLiteral("ADITIVO"), "1", "20", 3)}}};
    const QByteArray texto = imprime(d);
    for (const char *marca : {"1/3", "2/3", "3/3"})
        EXPECT_EQ(texto.count(marca), 1) << marca;
    // "Valor dos Produtos" prints its asterisks on pages 1 and 2, its value on the last.
    EXPECT_EQ(texto.count("************            0,00"), 2);
    EXPECT_EQ(texto.count("60,00            0,00"), 1);
    comparaComDados(QStringLiteral("varios_nota_tres_paginas.txt"), texto);
}

TEST(ImpressaoVariosPedidos, RunDeTresNotasParcelasSoNaPrimeiraEObservacaoUmaVez)
{
    DadosImpressaoNota d = dados(formulario(4, false));
    d.titulos = {{QStringLiteral("VP00000101-1"), QDate(2026, 3, 10), D("40"), D("0")}};
    d.textoObservacao = QStringLiteral("OBS DA NOTA\r\n          SEGUNDA LINHA");
    d.linhasObservacao = 2;
    d.colunaObservacao = 10;
    d.notas = {{nota(QStringLiteral("00000101"), "40"),
                {item(QStringLiteral("000010"), QStringLiteral("OLEO 1L"), "4", "10")}},
               {nota(QStringLiteral("00000102"), "30"),
                {item(QStringLiteral("000011"), QStringLiteral("FILTRO"), "2", "15")}},
               {nota(QStringLiteral("00000103"), "20"),
                {item(QStringLiteral("000012"), QStringLiteral("ADITIVO"), "1", "20")}}};
    const QByteArray texto = imprime(d);
    EXPECT_EQ(texto.count("VP00000101-1"), 1);
    // Due on the movement date.
    EXPECT_EQ(texto.count("A VISTA"), 1);
    EXPECT_EQ(texto.count("OBS DA NOTA"), 1);
    EXPECT_LT(texto.indexOf("OBS DA NOTA"), texto.indexOf("00000102"));
    // Every form keeps its length, the observation's lines left blank where it is not printed.
    const QStringList linhas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    const auto linhaDe = [&](const char *numero) {
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].contains(QLatin1String(numero)))
                return i;
        return -1;
    };
    EXPECT_EQ(linhaDe("00000102") - linhaDe("00000101"), linhaDe("00000103") - linhaDe("00000102"));
    comparaComDados(QStringLiteral("varios_tres_notas.txt"), texto);

    // The first invoice's area full: the observation waits for the second.
    d.layout = teste::layout(formulario(1, false));
    d.linhasObservacao = 0;
    const QByteArray cheia = imprime(d);
    EXPECT_EQ(cheia.count("OBS DA NOTA"), 1);
    EXPECT_GT(cheia.indexOf("OBS DA NOTA"), cheia.indexOf("00000102"));
    EXPECT_LT(cheia.indexOf("OBS DA NOTA"), cheia.indexOf("00000103"));
}

TEST(ImpressaoVariosPedidos, AreaDeItensLinhasExtrasDescontoEBrancos)
{
    const std::vector<teste::Campo> colunas = {
        coluna(
            arquivo(QStringLiteral("Codigo"), QStringLiteral("NFSAIDI"), QStringLiteral("CODPROD"), 1, 2, 6)),
        coluna(memoria(QStringLiteral("DESCRICAO AVULSA"), 0, 10, 10)),
        coluna(memoria(QStringLiteral("Valor Total"), 0, 30, 10, 2)),
        coluna(memoria(QStringLiteral("Número de Séries"), 0, 4)),
        coluna(memoria(QStringLiteral("PERMUTA"), 0, 4)),
        rotulo(memoria(QStringLiteral("CAMPOLIVRE FIM"), 0, 2), QStringLiteral("FIM")),
        parametro(QStringLiteral("Qtd. De Itens"), 10),
        parametro(QStringLiteral("Desconto % Total"), 0, false, 20),
    };
    struct Caso
    {
        const char *nome;
        std::vector<ItemImpressao> itens;
        const char *descontoVlr;
        int linhasAntesDoFim; // lines the item area takes, the "FIM" label on the last
        const char *presente;
    };
    ItemImpressao comSerie = item(QStringLiteral("000010"), QStringLiteral("OLEO"), "1", "10");
    comSerie.series = QStringLiteral("S1, S2");
    comSerie.permuta = QStringLiteral("BOTIJAO VAZIO");
    const ItemImpressao longa =
        item(QStringLiteral("000011"), QStringLiteral("FILTRO DE AR COMPLETO"), "1", "10");
    const ItemImpressao simples = item(QStringLiteral("000012"), QStringLiteral("ADITIVO"), "1", "10");
    const Caso casos[] = {
        // Items ending on line 4 of 10: the total-discount line and 7 line breaks.
        {"tres itens e desconto", {simples, simples, simples}, "5", 11, "TOTAL DESCONTO:           5,00"},
        // Serials and exchanges take a line each; the blank lines after are fewer by them.
        {"series e permuta", {comSerie}, "0", 11, "No.Serie(s): S1, S2"},
        // Three wrapped description lines: the first on the item line, two extra lines.
        {"descricao em tres linhas", {longa}, "0", 11, "COMPLETO"},
    };
    for (const Caso &c : casos) {
        DadosImpressaoNota d = dados(colunas);
        d.notas = {{nota(QStringLiteral("00000101"), "30", c.descontoVlr), c.itens}};
        const QString texto = QString::fromUtf8(imprime(d));
        const QStringList linhas = texto.split(QLatin1Char('\n'));
        const int fim = int(linhas.indexOf(QStringLiteral("  FIM")));
        EXPECT_EQ(fim, c.linhasAntesDoFim) << c.nome << "\n" << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.presente))) << c.nome << "\n" << texto.toStdString();
    }
}

TEST(ImpressaoVariosPedidos, UltimaColunaSemTextoAindaTerminaALinha)
{
    DadosImpressaoNota d = dados({
        coluna(
            arquivo(QStringLiteral("Codigo"), QStringLiteral("NFSAIDI"), QStringLiteral("CODPROD"), 0, 2, 6)),
        coluna(memoria(QStringLiteral("Número de Séries"), 0, 10)),
        parametro(QStringLiteral("Qtd. De Itens"), 2),
    });
    d.notas = {{nota(QStringLiteral("00000101"), "20"),
                {item(QStringLiteral("000010"), QStringLiteral("OLEO"), "1", "10"),
                 item(QStringLiteral("000011"), QStringLiteral("FILTRO"), "1", "10")}}};
    EXPECT_EQ(QString::fromUtf8(imprime(d)), QStringLiteral("  000010\n  000011\n"));
}

TEST(ImpressaoVariosPedidos, CamposNomeados)
{
    DadosImpressaoNota d = dados({
        memoria(QStringLiteral("Vencimento 1"), 0, 0),
        memoria(QStringLiteral("TOTAL VLR VENDA"), 0, 12, 8, 2),
        memoria(QStringLiteral("TOTAL DESC VENDA"), 0, 22, 6, 2),
        memoria(QStringLiteral("TOTAL VLR SERVICO"), 0, 30, 8, 2),
        memoria(QStringLiteral("X DE SERVIÇO"), 0, 40),
        memoria(QStringLiteral("X da Saída"), 0, 42),
        memoria(QStringLiteral("Data Emissao"), 0, 44),
    });
    d.tabelas[QStringLiteral("CONDPAG")] = {
        FLinhaDe({{QStringLiteral("CODPRAZO"), QStringLiteral("001")},
                  {QStringLiteral("DESCPRIVENC"), QStringLiteral("30 DIAS")}})};
    d.titulos = {{QStringLiteral("VP00000101-1"), QDate(2026, 4, 9), D("10"), D("0")}};
    d.notas = {{nota(QStringLiteral("00000101"), "10"), {}}};
    // The item rows carry no order: the sums come from the orders linked to the invoice.
    d.somasPedidos[QStringLiteral("00000101")] = {D("0"), D("7.5"), D("1.25"), D("250")};
    EXPECT_EQ(QString::fromUtf8(imprime(d)),
              QStringLiteral("30 DIAS       250,00    1,25      7,50  X X 10/03/2026\n"));
}

TEST(ImpressaoVariosPedidos, CaminhadaParaNaPrimeiraLinhaNaoImpressaOuFixa)
{
    teste::Campo desmarcada = memoria(QStringLiteral("Numero Nota Fiscal"), 1, 2);
    desmarcada.impresso = false;
    DadosImpressaoNota d = dados({desmarcada, memoria(QStringLiteral("SEQUENCIA DA NOTA"), 1, 2),
                                  parametro(QStringLiteral("Linhas Entre NF"), 3)});
    d.notas = {{nota(QStringLiteral("00000101"), "10"), {}}};
    EXPECT_EQ(QString::fromUtf8(imprime(d)), QStringLiteral("\n\n\n"));

    d = dados({memoria(QStringLiteral("Numero Nota Fiscal"), 0, 2),
               parametro(QStringLiteral("Qtd. De Itens"), 2),
               memoria(QStringLiteral("SEQUENCIA DA NOTA"), 1, 2)});
    d.notas = {{nota(QStringLiteral("00000101"), "10"), {}}};
    EXPECT_EQ(QString::fromUtf8(imprime(d)), QStringLiteral("  00000101\n"));
}

TEST(ImpressaoVariosPedidos, TabelaForaDasAbertasPelaImpressaoRecusada)
{
    struct Caso
    {
        teste::Campo campo;
        const char *erro;
    } casos[] = {
        {arquivo(QStringLiteral("Nome"), QStringLiteral("cliente"), QStringLiteral("NOME"), 0, 2),
         "Erro na tabulação de Nome: A tabela \"cliente\" não foi encontrada!"},
        {arquivo(QStringLiteral("Saldo"), QStringLiteral("SALDOST"), QStringLiteral("SALDO"), 0, 2),
         "Erro na tabulação de Saldo: A tabela \"SALDOST\" não foi encontrada!"},
        {coluna(
             arquivo(QStringLiteral("Codigo"), QStringLiteral("NFSAIDI; DROP"), QStringLiteral("X"), 0, 2)),
         "Erro na tabulação de Codigo: A tabela \"NFSAIDI; DROP\" não foi encontrada!"},
    };
    for (const Caso &c : casos) {
        DadosImpressaoNota d = dados({c.campo, parametro(QStringLiteral("Qtd. De Itens"), 1)});
        d.notas = {{nota(QStringLiteral("00000101"), "10"),
                    {item(QStringLiteral("000010"), QStringLiteral("OLEO"), "1", "10")}}};
        EXPECT_EQ(erroDe(d), QString::fromUtf8(c.erro));
    }
    // A table of the form in any case is found.
    DadosImpressaoNota d =
        dados({arquivo(QStringLiteral("Cidade"), QStringLiteral("cidades"), QStringLiteral("CIDADE"), 0, 2)});
    d.notas = {{nota(QStringLiteral("00000101"), "10"), {}}};
    EXPECT_EQ(QString::fromUtf8(imprime(d)), QStringLiteral("  LONDRINA\n"));
}

namespace {

DadosImpressaoNota dadosServicos(int reservadas, int paginas)
{
    DadosImpressaoNota d = dados({
        memoria(QStringLiteral("SEQUENCIA DA NOTA"), 0, 2),
        // Printed, it also takes the services out of the item area.
        memoria(QStringLiteral("Serviços"), 1, 4, reservadas),
        parametro(QStringLiteral("Gera Nota Unica"), 0, paginas > 1),
    });
    d.layoutServicos = teste::layout({
        parametro(QStringLiteral("LinhaInicialItens"), 1),
        teste::coluna(
            arquivo(QStringLiteral("Codigo"), QStringLiteral("nfsaidi"), QStringLiteral("CODPROD"), 0, 0, 6)),
        teste::coluna(memoria(QStringLiteral("Total Item"), 0, 8, 8, 2)),
        memoria(QStringLiteral("Total Servicos"), 0, 20, 8, 2),
        rotulo(memoria(QStringLiteral("CampoLivre"), 0, 0, -5), QStringLiteral("1234567")),
    });
    d.descontoPerc = D("10");
    return d;
}

std::vector<ItemImpressao> servicos(int n, int paginas = 1)
{
    std::vector<ItemImpressao> v;
    for (int i = 0; i < n; ++i)
        v.push_back(item(QStringLiteral("S%1").arg(i + 1, 5, 10, QLatin1Char('0')), QStringLiteral("SERVICO"),
                         "1", "10", 1 + i * paginas / std::max(n, 1), QStringLiteral("S")));
    return v;
}

} // namespace

TEST(ImpressaoVariosPedidos, BlocoDeServicos)
{
    // 5 reserved lines from line 1: four services fit, priced less the header's 10%.
    DadosImpressaoNota d = dadosServicos(5, 1);
    d.notas = {{nota(QStringLiteral("00000101"), "36"), servicos(4)}};
    comparaComDados(QStringLiteral("varios_servicos.txt"), imprime(d));

    // A fifth is past the block.
    d.notas = {{nota(QStringLiteral("00000101"), "45"), servicos(5)}};
    EXPECT_EQ(erroDe(d),
              QStringLiteral("Erro ao imprimir o campo CODPROD da tabela nfsaidi:\rFoi ultrapassado o "
                             "número de linhas reservadas ao serviço.\rVerifique a sua tabulação!"));

    // Two pages: each service on its own page only.
    d = dadosServicos(5, 2);
    d.notas = {{nota(QStringLiteral("00000101"), "36"), servicos(4, 2)}};
    const QByteArray duas = imprime(d);
    for (const char *codigo : {"S00001", "S00002", "S00003", "S00004"})
        EXPECT_EQ(duas.count(codigo), 1) << codigo << "\n" << duas.toStdString();
    EXPECT_EQ(duas.count("1/2"), 1);
    EXPECT_EQ(duas.count("2/2"), 1);
}

// The bytes the matrix printer of the form receives: 160 columns, no form feed between the invoices,
// accented letters translated by the engine.
TEST(ImpressaoVariosPedidos, BytesDaMatricial)
{
    DadosImpressaoNota d = dados(formulario(2, false));
    d.tabelas[QStringLiteral("CLIENTE")] = {
        FLinhaDe({{QStringLiteral("NOME"), QStringLiteral("JOÃO DA CONCEIÇÃO")},
                  {QStringLiteral("CODCIDADEENT"), QStringLiteral("0001")}})};
    d.notas = {{nota(QStringLiteral("00000101"), "10"),
                {item(QStringLiteral("000010"), QStringLiteral("ÓLEO 1L"), "1", "10")}},
               {nota(QStringLiteral("00000102"), "10"),
                {item(QStringLiteral("000011"), QStringLiteral("FILTRO"), "1", "10")}}};
    QTemporaryDir dir;
    impressao::TPrintFast pf;
    pf.PrinterName = impressao::pfEpson24pinos;
    pf.PrinterPort = dir.filePath(QStringLiteral("impressora.prn"));
    pf.PageHeader = false;
    pf.PageWidth = 160;
    ASSERT_TRUE(pf.FIniciaImpressao());
    SaidaPrintFast s(pf);
    PImprimeNota(s, d);
    pf.PFinaliza();
    const QByteArray bytes = leArquivo(pf.PrinterPort);
    EXPECT_FALSE(bytes.contains('\f'));
    EXPECT_FALSE(bytes.contains("Ã"));
    comparaComDados(QStringLiteral("varios_matricial.prn"), bytes);
}
