#include "billing/impressao/CamposLayout.h"

#include "billing/impressao/tests/LayoutTeste.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace faturamento;

TEST(CamposLayout, MascaraDeDocumentoPreencheAsPosicoes)
{
    struct Caso
    {
        const char *mascara, *valor, *esperado;
    } casos[] = {
        {"999.999.999-99;1;_", "12345678901", "123.456.789-01"},
        {"99.999.999/9999-99;1;_", "12345678000190", "12.345.678/0001-90"},
        {"999.999.999-99;1;_", "123", "123.   .   -  "},
        {"AA-99", "XY12", "XY-12"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FAplicaMascara(QString::fromUtf8(c.mascara), QString::fromUtf8(c.valor)),
                  QString::fromUtf8(c.esperado))
            << c.mascara << " " << c.valor;
}

TEST(CamposLayout, NumeroLargoDemaisImprimeMarcaDeEstouro)
{
    struct Caso
    {
        const char *valor;
        int tamanho;
        const char *esperado;
    } casos[] = {
        {"1234.5", 10, "  1.234,50"}, {"1234.5", 8, "1.234,50"}, {"1234.5", 6, "******"},
        {"1234.5", 0, "1.234,50"},    {"0", 5, " 0,00"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FRenderizaNumero(CasasDecimais(2), D(c.valor), c.tamanho), QString::fromUtf8(c.esperado))
            << c.valor << " em " << c.tamanho;
    EXPECT_EQ(CasasDecimais(0), QStringLiteral("###,###,##0."));
    EXPECT_EQ(FRenderizaNumero(CasasDecimais(0), D("1234.5"), 0), QStringLiteral("1.235"));
}

TEST(CamposLayout, ValorDeServicoAlinhaOuMarcaEstouro)
{
    struct Caso
    {
        int tamanho, decimais;
        const char *valor, *esperado;
    } casos[] = {
        {10, 2, "1234.5", "  1.234,50"}, {6, 2, "1234.5", "******"}, {-10, 2, "1234.5", "1.234,50  "},
        {0, 2, "1234.5", "1.234,50"},    {4, 0, "12", "  12"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FFormataValorServico(c.tamanho, c.decimais, D(c.valor)), QString::fromUtf8(c.esperado))
            << c.valor << " em " << c.tamanho;
}

TEST(CamposLayout, AjustaECortaPeloTamanho)
{
    EXPECT_EQ(FAjustaTamanho(QStringLiteral("ABC"), 5), QStringLiteral("ABC  "));
    EXPECT_EQ(FAjustaTamanho(QStringLiteral("ABCDEF"), 4), QStringLiteral("ABCD"));
    EXPECT_EQ(FAjustaTamanho(QStringLiteral("ABC"), -5), QStringLiteral("  ABC"));
    EXPECT_EQ(FAjustaTamanho(QStringLiteral("ABCDEF"), -4), QStringLiteral("CDEF"));
    EXPECT_EQ(FAjustaTamanho(QStringLiteral("ABC"), 0), QStringLiteral("ABC"));
    EXPECT_EQ(FCortaTamanho(QStringLiteral("ABCDEF"), -2), QStringLiteral("EF"));
    EXPECT_EQ(FCortaTamanho(QStringLiteral("ABCDEF"), 2), QStringLiteral("AB"));
    EXPECT_EQ(FCortaTamanho(QStringLiteral("ABCDEF"), 0), QStringLiteral("ABCDEF"));
}

TEST(CamposLayout, ExtensoQuebraEmPalavras)
{
    struct Caso
    {
        const char *texto;
        int largura;
        const char *l1, *l2, *l3;
    } casos[] = {
        {"ONZE MIL E TREZENTOS E VINTE E CINCO REAIS ", 35, "ONZE MIL E TREZENTOS E VINTE E", "CINCO REAIS",
         ""},
        {"ONZE MIL E TREZENTOS E VINTE E CINCO REAIS ", 0, "ONZE MIL E TREZENTOS E VINTE E", "CINCO REAIS",
         ""},
        // A word ending exactly at the width: the blank after it is skipped.
        {"AAAA BBBB CCCC DDDD", 9, "AAAA BBBB", "CCCC DDDD", ""},
        {"AAAA BBBB CCCC DDDD EEEE", 9, "AAAA BBBB", "CCCC DDDD", "EEEE"},
        // A line without a blank is cut hard; what does not fit in three lines is dropped.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 5, "ABCDE", "FGHIJ", "KLMNO"},
    };
    for (const Caso &c : casos) {
        const auto l = FLinhasExtenso(QString::fromUtf8(c.texto), c.largura);
        EXPECT_EQ(l[0], QString::fromUtf8(c.l1)) << c.texto;
        EXPECT_EQ(l[1], QString::fromUtf8(c.l2)) << c.texto;
        EXPECT_EQ(l[2], QString::fromUtf8(c.l3)) << c.texto;
    }
}

TEST(CamposLayout, ExtensoDoValorUsaAsPalavrasDoSistema)
{
    const auto l = ValorExtenso(D("11325"), 35);
    EXPECT_EQ(l[0], QStringLiteral("ONZE MIL E TREZENTOS E VINTE E"));
    EXPECT_EQ(l[1], QStringLiteral("CINCO REAIS"));
    EXPECT_TRUE(l[2].isEmpty());
    EXPECT_THROW(ValorExtenso(D("-1"), 35), shell::ErroNegocio);
    EXPECT_EQ(FPreencheExtenso(QStringLiteral("AB"), 5), QStringLiteral("AB***"));
    EXPECT_EQ(FPreencheExtenso(QStringLiteral("ABCDEF"), 5), QStringLiteral("ABCDEF"));
}

namespace {

std::vector<TituloMatriz> tresTitulos()
{
    return {{QStringLiteral("00000010-A"), QDate(2026, 1, 10), D("90"), D("0")},
            {QStringLiteral("00000010-B"), QDate(2026, 2, 10), D("90"), D("0")},
            {QStringLiteral("00000011-A"), QDate(2026, 3, 10), D("90"), D("0")}};
}

} // namespace

TEST(CamposLayout, MatrizDocuRecSomaODescontoFinanceiroAosTitulos)
{
    TMatrizTexto m;
    OpcoesMatrizDocuRec o;
    o.dataMovimento = QDate(2026, 1, 10);
    o.descontoFinanceiro = D("30");
    o.descFinancNF = true;
    MatrizDocuRec(m, tresTitulos(), o);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(m.celula(r, 3), QStringLiteral("100,00")) << r;
    EXPECT_EQ(m.celula(1, 2), QStringLiteral("A VISTA"));
    EXPECT_EQ(m.celula(2, 2), QStringLiteral("10/02/2026"));
    EXPECT_EQ(m.celula(3, 1), QStringLiteral("00000011-A"));
    EXPECT_TRUE(m.celula(4, 1).isEmpty());

    o.descFinancNF = false;
    o.numNfFiltro = QStringLiteral("00000011");
    MatrizDocuRec(m, tresTitulos(), o);
    EXPECT_EQ(m.celula(1, 1), QStringLiteral("00000011-A"));
    EXPECT_EQ(m.celula(1, 3), QStringLiteral("90,00"));
    EXPECT_TRUE(m.celula(2, 1).isEmpty());
}

TEST(CamposLayout, MatrizDocuRecSemTitulosFicaVazia)
{
    TMatrizTexto m;
    MatrizDocuRec(m, tresTitulos(), {});
    ASSERT_FALSE(m.celula(1, 1).isEmpty());
    MatrizDocuRec(m, {}, {});
    EXPECT_TRUE(m.celula(1, 1).isEmpty());
    EXPECT_TRUE(m.celula(1, 3).isEmpty());
}

TEST(CamposLayout, MatrizDocuRecComParcelasAvulsasDoOrcamento)
{
    TMatrizTexto m;
    OpcoesMatrizDocuRec o;
    o.parcelasAvulsas = std::vector<std::pair<QString, Decimal>>{{QStringLiteral("10/01/2026"), D("50")},
                                                                 {QString(), D("0")},
                                                                 {QStringLiteral("10/03/2026"), D("25.5")}};
    MatrizDocuRec(m, {}, o);
    EXPECT_EQ(m.celula(1, 2), QStringLiteral("10/01/2026"));
    EXPECT_EQ(m.celula(1, 3), QStringLiteral("50,00"));
    EXPECT_TRUE(m.celula(2, 2).isEmpty());
    EXPECT_EQ(m.celula(3, 3), QStringLiteral("25,50"));
}

// The due dates computed where no receivable was stored print only when the order has no titles,
// at their full value (the discount's share belongs to stored titles).
TEST(CamposLayout, MatrizDocuRecComVencimentosSemReceber)
{
    TMatrizTexto m;
    OpcoesMatrizDocuRec o;
    o.dataMovimento = QDate(2026, 1, 10);
    o.descontoFinanceiro = D("30");
    o.descFinancNF = true;
    o.semReceber = {{QStringLiteral("PD/00000077"), QDate(2026, 1, 10), D("60"), D("0")},
                    {QStringLiteral("PD/00000077"), QDate(2026, 2, 10), D("40"), D("0")}};
    MatrizDocuRec(m, {}, o);
    EXPECT_EQ(m.celula(1, 1), QStringLiteral("PD/00000077"));
    EXPECT_EQ(m.celula(1, 2), QStringLiteral("A VISTA"));
    EXPECT_EQ(m.celula(1, 3), QStringLiteral("60,00"));
    EXPECT_EQ(m.celula(2, 2), QStringLiteral("10/02/2026"));
    EXPECT_EQ(m.celula(2, 3), QStringLiteral("40,00"));
    EXPECT_TRUE(m.celula(3, 1).isEmpty());

    MatrizDocuRec(m, tresTitulos(), o);
    EXPECT_EQ(m.celula(1, 1), QStringLiteral("00000010-A"));
    EXPECT_TRUE(m.celula(4, 1).isEmpty());
}

TEST(CamposLayout, ExtensoDosVariosPedidosLevaAUltimaPalavraQuandoOTextoAcabaNaLargura)
{
    struct Caso
    {
        const char *texto;
        int largura;
        const char *l1, *l2, *l3;
    } casos[] = {
        // Shorter than the width: all on line 1.
        {"CEM REAIS", 20, "CEM REAIS", "", ""},
        // Exactly the width: the end of the text is no blank, so the last word moves to line 2.
        {"AAAA BBBB", 9, "AAAA", "BBBB", ""},
        // A window ending right before a blank keeps the window; the blank is skipped.
        {"AAAA BBBB CCCC", 9, "AAAA BBBB", "CCCC", ""},
        // One trailing blank is removed per line, a second one before it stays.
        {"AAAA   BBBB", 6, "AAAA ", "BBBB", ""},
    };
    for (const Caso &c : casos) {
        const auto l = FLinhasExtenso(QString::fromUtf8(c.texto), c.largura, true);
        EXPECT_EQ(l[0], QString::fromUtf8(c.l1)) << c.texto;
        EXPECT_EQ(l[1], QString::fromUtf8(c.l2)) << c.texto;
        EXPECT_EQ(l[2], QString::fromUtf8(c.l3)) << c.texto;
    }
}

namespace {

std::vector<cadastros::LinhaLayout> layoutMemos(int larguraObs, int colunaObs, int colunasAdic,
                                                int linhasAdic)
{
    return teste::layout({teste::parametro(QStringLiteral("Tamanho Obs"), larguraObs, false, colunaObs),
                          teste::parametro(QStringLiteral("Qtd. Colunas Adic."), colunasAdic),
                          teste::parametro(QStringLiteral("Qtd. Linhas Adic."), linhasAdic)});
}

} // namespace

TEST(CamposLayout, MemosDaObservacaoPelaLarguraEColuna)
{
    const QString a60(60, QLatin1Char('a')), b60(60, QLatin1Char('b')), c30(30, QLatin1Char('c'));
    const QString quebra10 = QStringLiteral("\r\n") + QString(10, QLatin1Char(' '));
    struct Caso
    {
        const char *nome;
        QString memo;
        bool pedidos;
        QString texto;
        int linhas;
    } casos[] = {
        {"so linhas vazias", QStringLiteral("\r\n\r\n\r\n"), false, QString(), 0},
        {"150 caracteres em 60", a60 + b60 + c30, false, a60 + quebra10 + b60 + quebra10 + c30, 3},
        {"linha vazia no meio conta", QStringLiteral("um\r\n\r\ndois"), false,
         QStringLiteral("um") + quebra10 + quebra10 + QStringLiteral("dois"), 3},
        {"vazias nas pontas caem", QStringLiteral("\r\num\r\n\r\n"), false, QStringLiteral("um"), 1},
        // The orders' list is taken whole, and only once.
        {"lista de pedidos inteira", a60 + b60, true, a60 + b60, 1},
    };
    for (const Caso &c : casos) {
        const MemosImpressao m = PCarregaMemos(layoutMemos(0, 0, 60, 8), c.memo, QString(), c.pedidos);
        EXPECT_EQ(m.textoObservacao, c.texto) << c.nome;
        EXPECT_EQ(m.linhasObservacao, c.linhas) << c.nome;
        EXPECT_EQ(m.colunaObservacao, 10) << c.nome;
    }
    // Without the row: width 60 and column 10; with it, its own column.
    EXPECT_EQ(PCarregaMemos({}, a60 + c30, QString(), false).linhasObservacao, 2);
    const MemosImpressao m =
        PCarregaMemos(layoutMemos(5, 3, 60, 8), QStringLiteral("abcdefg"), QString(), false);
    EXPECT_EQ(m.textoObservacao, QStringLiteral("abcde\r\n   fg"));
    EXPECT_EQ(m.colunaObservacao, 3);
}

TEST(CamposLayout, MemosDasLinhasAdicionais)
{
    QStringList dez;
    for (int i = 1; i <= 10; ++i)
        dez << QStringLiteral("linha %1").arg(i);
    const QString memo = dez.join(QStringLiteral("\r\n"));

    // "Qtd. Linhas Adic." 3: lines 4 to 8 empty whatever the memo holds.
    MemosImpressao m = PCarregaMemos(layoutMemos(60, 10, 60, 3), QString(), memo, false);
    EXPECT_EQ(m.linhasAdicionais[0], QStringLiteral("linha 1"));
    EXPECT_EQ(m.linhasAdicionais[2], QStringLiteral("linha 3"));
    for (std::size_t i = 3; i < 8; ++i)
        EXPECT_TRUE(m.linhasAdicionais[i].isEmpty()) << i;

    // More than eight memo lines: the first eight.
    m = PCarregaMemos(layoutMemos(60, 10, 60, 8), QString(), memo, false);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(m.linhasAdicionais[i], dez[int(i)]);

    // A long line takes the next slots at the width; leading empty lines are dropped, an inner one
    // leaves its slot empty.
    m = PCarregaMemos(layoutMemos(60, 10, 4, 8), QString(), QStringLiteral("\r\nabcdefghij\r\n\r\nxy"),
                      false);
    EXPECT_EQ(m.linhasAdicionais[0], QStringLiteral("abcd"));
    EXPECT_EQ(m.linhasAdicionais[1], QStringLiteral("efgh"));
    EXPECT_EQ(m.linhasAdicionais[2], QStringLiteral("ij"));
    EXPECT_TRUE(m.linhasAdicionais[3].isEmpty());
    EXPECT_EQ(m.linhasAdicionais[4], QStringLiteral("xy"));
}
