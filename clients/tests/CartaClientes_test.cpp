#include "clients/CartaClientes.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

const QDate kHoje(2026, 3, 5);

DadosCartaCliente ana()
{
    DadosCartaCliente c;
    c.nome = QStringLiteral(" ANA $NOME ");
    c.codCliente = QStringLiteral("00000001");
    c.cidade = QStringLiteral("ARAXA");
    c.tipoDoc = QStringLiteral("3");
    c.nascimento = QDate(1980, 3, 5);
    for (int i = 0; i < 10; ++i)
        c.camposLivres[std::size_t(i)] = QStringLiteral("L%1").arg(i + 1);
    return c;
}

std::vector<DocumentoCarta> tresDocumentos()
{
    return {
        {QStringLiteral("D1"), QStringLiteral("99"), QStringLiteral("01/02/2026"), D("100.00"), D("2.50")},
        {QStringLiteral("D2"), QStringLiteral("99"), QStringLiteral("10/02/2026"), D("1200.00"), D("10.00")},
        // Not overdue: no charges, the new value is the open one.
        {QStringLiteral("D3"), QStringLiteral("99"), QStringLiteral("10/04/2026"), D("50.00"), D("0")}};
}

TEST(CartaClientes, MarcasDoCliente)
{
    struct Caso
    {
        const char *modelo, *esperado;
    } casos[] = {
        {"Prezado(a) $NOME,", "Prezado(a) ANA $NOME,"}, // a value holding "$" is not filled again
        {"$CAMPOLIVRECLIENTE10|$CAMPOLIVRECLIENTE1|$CAMPOLIVRECLIENTE01|$CAMPOLIVRECLIENTE9", "L10|L1|L1|L9"},
        {"$CIDADE $TIPODOCCLIENTE $DATANASCIMENTO", "ARAXA Passaporte 05/03/1980"},
        {"$NOME deve $VALORORIG", "ANA $NOME deve $VALORORIG"}, // a client line: document marks stay
        {"Juros: $JUROS", "Juros:       2,00"},
        {"$DATAATUAL", "05 de março de 2026 "},
        {"Sem marcas", "Sem marcas"},
        {"$DESCONHECIDA", "$DESCONHECIDA"},
    };
    TotaisCarta t;
    for (const Caso &c : casos)
        EXPECT_EQ(FPreencheLinhaCarta(QString::fromUtf8(c.modelo), ana(), D("2"), tresDocumentos(), t, kHoje),
                  QString::fromUtf8(c.esperado))
            << c.modelo;

    DadosCartaCliente semCidade = ana();
    semCidade.cidadeCadastrada = false;
    semCidade.tipoDoc = QStringLiteral("x");
    EXPECT_EQ(FPreencheLinhaCarta(QStringLiteral("$CIDADE|$TIPODOCCLIENTE"), semCidade, D("0"), {}, t, kHoje),
              QStringLiteral("Cidade Não Cadastrada!|"));
}

TEST(CartaClientes, CobrancaListaOsDocumentosESomaOsTotais)
{
    TotaisCarta t;
    const QStringList carta =
        FPreencheCarta({QStringLiteral("Prezado $NOME"),
                        QStringLiteral("$DOCUMENTO $DTVENCIMENTO $VALORORIG $VLRJUROS $NOVOVALOR"),
                        QStringLiteral("Total: $TOTNOVOVALOR"), QStringLiteral("Linha fixa   ")},
                       ana(), D("2"), tresDocumentos(), t, kHoje);
    ASSERT_EQ(carta.size(), 6);
    EXPECT_EQ(carta[1], QStringLiteral("D1              01/02/2026     100,00       2,50     102,50"));
    EXPECT_EQ(carta[2], QStringLiteral("D2              10/02/2026   1.200,00      10,00   1.210,00"));
    EXPECT_EQ(carta[3], QStringLiteral("D3              10/04/2026      50,00       0,00      50,00"));
    EXPECT_EQ(carta[4], QStringLiteral("Total:   1.362,50"));
    EXPECT_EQ(carta[5], QStringLiteral("Linha fixa"));
    EXPECT_EQ(t.valorOrig, D("1350.00"));

    // A simple letter (no documents) keeps the document marks as typed.
    TotaisCarta t2;
    EXPECT_EQ(FPreencheCarta({QStringLiteral("$DOCUMENTO")}, ana(), D("0"), {}, t2, kHoje),
              QStringList{QStringLiteral("$DOCUMENTO")});
}

TEST(CartaClientes, HtmlEArquivoSeguros)
{
    const QString html = FHtmlCarta({QStringLiteral("<script>a & b</script>")});
    EXPECT_TRUE(html.contains(QStringLiteral("<pre>\n&lt;script&gt;a &amp; b&lt;/script&gt;\n</pre>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_EQ(FNomeArquivoCarta(QStringLiteral("JOSÉ ../../etc/passwd")),
              QStringLiteral("Carta_JOSÉ_______etc_passwd.html"));
    EXPECT_EQ(FNomeArquivoCarta(QStringLiteral("  ")), QStringLiteral("Carta_cliente.html"));
}

} // namespace
