#include "pdv/impressao/CarneGrafico.h"
#include "pdv/tests/support/BasePedidosPdv.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace pdv;

namespace {

QGuiApplication &app()
{
    // One application object per program: another suite of it may have made one already, and two
    // are both destroyed at exit.
    if (auto *existente = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return *existente;
    static int argc = 1;
    static char nome[] = "carne_grafico";
    static char *argv[] = {nome, nullptr};
    static QGuiApplication a(argc, argv);
    return a;
}

// Order 00000042 of ANA with N receivables of 300,00, monthly from 10/04/2026; interest 3% a month.
class CarneGraficoBanco : public teste::BasePedidosPdv
{
protected:
    void SetUp() override
    {
        BasePedidosPdv::SetUp();
        exec("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO', RAZAOSOCIAL = 'LOJA CENTRO LTDA', CIDADE = "
             "'CURITIBA', "
             "ESTADO = 'PR', CGC = '12345678000199' WHERE CODEMPRESA = '01'");
        exec(
            "UPDATE CLIENTE SET CEP = '80000123', CGCCPF = '12345678901', PESSOA_FJ = 'F' WHERE CODCLIENTE = "
            "'00000007'");
        parametro("PARAREC", "TAXAJUROS", "3");
        pedido("00000042", "N", {}, {}, "2026-03-10", S("00000007"));
    }
    void parcelas(int n)
    {
        for (int i = 1; i <= n; ++i)
            cx->executar(
                S("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, NUMDOCORIG, "
                  "DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORPAGO, VALORDESC, VALORDEVOL) VALUES ('01', "
                  "'DP', :D, '00000007', '0', '5500000042', '2026-03-10', :V, 300, 0, 0, 0)"),
                {{S("D"), S("42-%1").arg(i, 2, 10, QLatin1Char('0'))},
                 {S("V"), QDate(2026, 3, 10).addMonths(i)}});
    }
    std::optional<ResultadoCarne> carne()
    {
        return TFImprimirCarne::PImprime(*cx, sessao, S("01"), S("55"), S("00000042"));
    }
};

QString textoPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(CarneGraficoBanco, SemParcelasNadaAcontece)
{
    EXPECT_FALSE(carne().has_value());
}

TEST_F(CarneGraficoBanco, NotaDasParcelasAlemDas13)
{
    struct Caso
    {
        int parcelas;
        const char *nota;
    } casos[] = {{13, ""}, {14, "Existe mais 1 parcela."}, {16, "Existem mais 3 parcelas."}};
    for (const Caso &c : casos)
        EXPECT_EQ(TFImprimirCarne::FNotaParcelas(c.parcelas), S(c.nota)) << c.parcelas;
    parcelas(16);
    const auto r = carne();
    ASSERT_TRUE(r);
    const auto *temp = r->dados.achaVisao(S("DsTemp"));
    EXPECT_EQ(temp->valor(0, S("CampoLivre1")), S("Existem mais 3 parcelas."));
    EXPECT_EQ(temp->valor(0, S("Vencimento")).split(QLatin1Char(' ')).size(), 13);
    EXPECT_EQ(temp->valor(0, S("Valor")).count(S("R$")), 13);
    EXPECT_EQ(temp->valor(0, S("TotalPedido")), S("4.800,00"));
    EXPECT_EQ(r->dados.achaVisao(S("RvDocuRec"))->linhas.size(), 16u);
    EXPECT_EQ(r->dados.achaVisao(S("RvPedidoC"))->valor(0, S("Vencimento")), S("10/07/2027"));
}

TEST_F(CarneGraficoBanco, TextosDoCabecalhoEDosRecibos)
{
    parcelas(1);
    const auto r = carne();
    ASSERT_TRUE(r);
    const auto *cab = r->dados.achaVisao(S("Cabecalho"));
    EXPECT_EQ(cab->valor(0, S("QrlCepCliente")), S("CEP      : 80000-123"));
    EXPECT_EQ(cab->valor(0, S("QrlCpfCliente")), S("CPF / CNPJ : 123.456.789-01"));
    EXPECT_EQ(cab->valor(0, S("QrlCnpjFilial")), S("CNPJ: 12.345.678/0001-99    Inscr. Est.: "));
    EXPECT_EQ(cab->valor(0, S("QrlValorTotal")), S("R$ 300,00"));
    EXPECT_EQ(cab->valor(0, S("QrlNomeFilial")), S("LOJA CENTRO LTDA / LOJA CENTRO"));
    EXPECT_EQ(r->dados.achaVisao(S("Recibos"))->valor(0, S("QrlMulta")),
              S("Após o Vencimento multa de R$ 0,30"));
    const auto *kbm = r->dados.achaVisao(S("RvDocuRec"));
    EXPECT_EQ(kbm->valor(0, S("VlrExtenso")), S("( trezentos reais )"));
    EXPECT_EQ(kbm->valor(0, S("DataVenc2")), S("10  de Abril  de  2026"));
    EXPECT_EQ(kbm->valor(0, S("DataVenc1")), S("dez dia(s) do mês  de abril de dois mil e vinte e seis  "));
    EXPECT_EQ(kbm->valor(0, S("Ordem")), S("1"));
    struct Caso
    {
        const char *doc, *esperado;
    } casos[] = {{"12345678901", "123.456.789-01"}, {"12345678000199", "12.345.678/0001-99"}, {"", ""}};
    for (const Caso &c : casos)
        EXPECT_EQ(TFImprimirCarne::FDocumentoCabecalho(S(c.doc)), S(c.esperado)) << c.doc;
}

// Without a template: the header page, then three instalments' stubs a page.
TEST_F(CarneGraficoBanco, PaginasEmbutidas)
{
    app();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "sem pdftotext";
    parcelas(4);
    const auto r = carne();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->modeloGravado.isEmpty());
    QTemporaryDir dir;
    const QString pdf = dir.path() + S("/carne.pdf");
    const auto saida =
        impressao::FGeraPdfRelatorio(pdf, impressao::FLeModelo(S("Carne"), modeloCarnePadrao()), r->dados);
    EXPECT_EQ(saida.paginas, 3);
    EXPECT_TRUE(saida.avisos.isEmpty()) << saida.avisos.join(S(", ")).toStdString();
    const QStringList paginas = textoPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 3);
    for (const char *t : {"Duplicata de Venda", "Desdobramento das Parcelas", "Sacado", "ANA", "10/07/2026",
                          "Assinatura do Sacado"})
        EXPECT_TRUE(paginas[0].contains(S(t))) << t;
    EXPECT_EQ(paginas[1].count(S("Via do Cedente")), 3);
    EXPECT_TRUE(paginas[1].contains(S("Parcela 3")));
    EXPECT_TRUE(paginas[2].contains(S("Parcela 4")));
    EXPECT_TRUE(paginas[2].contains(S("Após o Vencimento multa de R$ 0,30")));
}
