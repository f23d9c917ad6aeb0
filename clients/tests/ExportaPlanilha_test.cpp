#include "clients/ExportaPlanilha.h"
#include "clients/Seletores.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/Valores.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

QString parte(const QString &arquivo, const char *nome)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QString::fromLatin1(nome)});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The style of a cell, or "" when the sheet has no such cell.
QString estilo(const QString &folha, const QString &ref)
{
    const QRegularExpression r(QStringLiteral("<c r=\"%1\"( s=\"(\\d+)\")?").arg(ref));
    const auto m = r.match(folha);
    return m.hasMatch() ? (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2)) : QString();
}

TEST(ExportaPlanilha, TitulosEmNegritoDatasComoDatasTrintaColunas)
{
    GradeClientes g;
    for (int c = 0; c < 30; ++c)
        g.colunas.titulos << QStringLiteral("C%1").arg(c + 1);
    g.datas.assign(30, false);
    g.datas[1] = true;
    QStringList a, b;
    for (int c = 0; c < 30; ++c) {
        a << QStringLiteral("A%1").arg(c);
        b << QStringLiteral("B%1").arg(c);
    }
    a[1] = QStringLiteral("05/03/1980");
    b[1] = QString(); // no birth date
    g.linhas = {a, b};

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("clientes.xlsx"));
    PExportaPlanilha(arquivo, g);
    const QString folha = parte(arquivo, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(folha.isEmpty());

    EXPECT_FALSE(estilo(folha, QStringLiteral("AD1")).isEmpty());
    EXPECT_TRUE(estilo(folha, QStringLiteral("AE1")).isEmpty());
    // The title row has one style of its own; the data rows another.
    const QString sTitulo = estilo(folha, QStringLiteral("A1"));
    EXPECT_EQ(estilo(folha, QStringLiteral("AD1")), sTitulo);
    EXPECT_NE(estilo(folha, QStringLiteral("A2")), sTitulo);
    EXPECT_NE(estilo(folha, QStringLiteral("A3")), sTitulo);
    EXPECT_EQ(parte(arquivo, "xl/styles.xml").count(QStringLiteral("<b/>")), 1);

    // 05/03/1980 is 5 March 1980: the day number counted from 30/12/1899.
    const qint64 serial = QDate(1899, 12, 30).daysTo(QDate(1980, 3, 5));
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"B2\" s=\"%1\"><v>%2</v></c>")
                                   .arg(estilo(folha, QStringLiteral("B2")))
                                   .arg(serial)))
        << folha.toStdString().substr(0, 2000);
    // The empty date stays an empty cell.
    EXPECT_FALSE(folha.contains(QRegularExpression(QStringLiteral("<c r=\"B3\"[^>]*>\\s*<v>"))));
}

// Amounts and quantities go as numbers with their decimals shown; codes and CEPs, digits as they
// are, stay text (a number would lose the leading zeros).
TEST(ExportaPlanilha, NumerosComoNumerosCodigosComoTexto)
{
    GradeClientes g;
    g.colunas.titulos = {S("Código"), S("CEP"), S("Limite Crédito"), S("Prazo")};
    g.datas.assign(4, false);
    g.numeros = {false, false, true, true};
    g.linhas = {{S("00000001"), S("03110000"), S("1.500,75"), S("15")},
                {S("00000002"), S("30110000"), S("-12,50"), S("")},
                {S("00000003"), S(""), S("0,00"), S("1.200")}};
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("clientes.xlsx"));
    PExportaPlanilha(arquivo, g);
    const QString folha = parte(arquivo, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(folha.isEmpty());
    // A cell's value as the sheet holds it: "n:<number>" or "s:<shared string>"; "" when empty.
    const auto celula = [&](const char *ref) -> QString {
        const QRegularExpression r(
            QStringLiteral("<c r=\"%1\"([^>]*)>\\s*<v>([^<]*)</v>").arg(QLatin1String(ref)));
        const auto m = r.match(folha);
        if (!m.hasMatch())
            return {};
        return (m.captured(1).contains(S("t=\"s\"")) ? S("s:") : S("n:")) + m.captured(2);
    };
    EXPECT_EQ(celula("C2"), S("n:1500.75"));
    EXPECT_EQ(celula("C3"), S("n:-12.5"));
    EXPECT_EQ(celula("C4"), S("n:0"));
    EXPECT_EQ(celula("D2"), S("n:15"));
    EXPECT_EQ(celula("D3"), S(""));
    EXPECT_EQ(celula("D4"), S("n:1200"));
    for (const char *texto : {"A2", "B2", "B3", "A4"})
        EXPECT_TRUE(celula(texto).startsWith(S("s:"))) << texto;
    // The amounts show two decimals, the quantities none; the two share no style.
    const QString estilos = parte(arquivo, "xl/styles.xml");
    EXPECT_TRUE(estilos.contains(S("formatCode=\"#,##0.00\""))) << estilos.toStdString();
    EXPECT_NE(estilo(folha, S("C2")), estilo(folha, S("D2")));
    EXPECT_EQ(estilo(folha, S("C2")), estilo(folha, S("C4")));
}

TEST(ExportaPlanilha, ArquivoQueNaoPodeSerGravadoEInformado)
{
    GradeClientes g;
    g.colunas.titulos << QStringLiteral("Nome");
    g.datas.assign(1, false);
    EXPECT_THROW(PExportaPlanilha(QStringLiteral("/pasta-que-nao-existe/x.xlsx"), g), shell::ErroNegocio);
}

} // namespace
