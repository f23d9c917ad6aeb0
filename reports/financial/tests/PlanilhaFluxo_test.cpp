// The analytic cash flow's sheet through a recording writer (where each row lands by the options),
// and the .xlsx file the real writer makes, read back from its parts.
#include "reports/financial/PlanilhaFluxo.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class PlanilhaGravada : public Planilha
{
public:
    void celula(const QString &endereco, const QString &texto, const EstiloCelula &estilo) override
    {
        celulas[endereco] = texto;
        estilos[endereco] = estilo;
    }
    QString operator[](const char *e) const
    {
        const auto i = celulas.find(S(e));
        return i == celulas.end() ? QString() : i->second;
    }
    // Whether any cell of the row was written.
    bool linhaVazia(int linha) const
    {
        for (const auto &[e, t] : celulas)
            if (e.mid(1).toInt() == linha)
                return false;
        return true;
    }
    std::map<QString, QString> celulas;
    std::map<QString, EstiloCelula> estilos;
};

LinhaFluxo titulo(const char *cliFor, int valor, const char *doc, int docCheque = 0,
                  QDate dia = QDate(2024, 3, 10))
{
    LinhaFluxo l;
    l.data = dia;
    l.docCheque = docCheque;
    l.cliFor = S(cliFor);
    l.codEmpresa = S("01");
    l.tipoDocto = docCheque ? S("CH") : S("DP");
    l.codDocto = S(doc);
    l.nome = S("ANA SOUZA");
    (l.cliFor == u"C" ? l.vlReceber : l.vlPagar) = Decimal(valor);
    return l;
}

const QDateTime kAgora(QDate(2024, 3, 31), QTime(14, 5, 9));

PlanilhaGravada exporta(const std::vector<LinhaFluxo> &linhas, const FiltrosFluxoAnalitico &f,
                        const Andamento &a = {})
{
    SaldosFluxo s;
    s.bancario = Decimal(1400);
    s.caixa = Decimal(300);
    shell::Sessao sessao;
    sessao.NomeFilialAtual = S("POSTO CENTRAL");
    sessao.TituloSistema = S("SISTEMA DO POSTO");
    PlanilhaGravada p;
    PExportaFluxoAnalitico(linhas, f, s, sessao, kAgora, p, a);
    return p;
}

// The heading rows, spelled as the sheet has always had them.
TEST(PlanilhaFluxo, Cabecalho)
{
    const PlanilhaGravada p = exporta({}, FiltrosFluxoAnalitico{});
    EXPECT_EQ(p["A1"], S("31/03/2024 14:05:09"));
    EXPECT_EQ(p["E1"], S("FLUXO DE CAIXA ANALITICO"));
    EXPECT_TRUE(p.estilos.at(S("E1")).negrito);
    EXPECT_EQ(p.estilos.at(S("E1")).tamanho, 10);
    EXPECT_EQ(p["A2"], S("POSTO CENTRAL"));
    EXPECT_EQ(p["A3"], S("SISTEMA DO POSTO"));
    EXPECT_EQ(p["G5"], S("Ct.a receber"));
    EXPECT_EQ(p["B6"], S("Descricão"));
    EXPECT_EQ(p["F6"], S("Dcoumento"));
    EXPECT_EQ(p["J6"], S("Saldo Acum."));
}

// Where the data starts by the balance options.
TEST(PlanilhaFluxo, PrimeiraLinhaPelasOpcoes)
{
    const std::vector<LinhaFluxo> linhas = {titulo("C", 500, "100")};
    FiltrosFluxoAnalitico nenhum;
    nenhum.saldoBancario = nenhum.saldoCaixa = false;
    const PlanilhaGravada a = exporta(linhas, nenhum);
    EXPECT_TRUE(a.linhaVazia(8));
    EXPECT_EQ(a["A9"], S("10/03/2024"));
    EXPECT_EQ(a["G9"], S("500,00"));
    EXPECT_EQ(a["J9"], S("500,00"));

    const PlanilhaGravada b = exporta(linhas, FiltrosFluxoAnalitico{});
    EXPECT_TRUE(b["A8"].startsWith(S("SALDO BANCARIO")));
    EXPECT_EQ(b["I8"], S("1.400,00"));
    EXPECT_TRUE(b["A9"].startsWith(S("SALDO DO CAIXA")));
    EXPECT_EQ(b["J9"], S("1.700,00"));
    EXPECT_EQ(b["A10"], S("SALDO ACUMULADO ") + QString(115, QLatin1Char('-')));
    EXPECT_TRUE(b.linhaVazia(11));
    EXPECT_EQ(b["A12"], S("10/03/2024"));
    EXPECT_EQ(b["J12"], S("2.200,00"));
    EXPECT_EQ(b.estilos.at(S("A12")).formato, S("@"));
}

// A hidden cheque leaves its row empty but counts; the subtotal is followed by an empty row; the day
// total, the report total and the note.
TEST(PlanilhaFluxo, GruposETotais)
{
    FiltrosFluxoAnalitico f;
    f.saldoBancario = f.saldoCaixa = false;
    const PlanilhaGravada p = exporta({titulo("C", 500, "100"), titulo("F", 90, "900002", 1)}, f);
    EXPECT_TRUE(p["A10"].startsWith(S("SUBTOTAL DOCUMENTOS DIA 10/03/2024 ---")));
    EXPECT_TRUE(p.linhaVazia(11));
    EXPECT_TRUE(p.linhaVazia(12)) << "the cheque's own row, hidden";
    EXPECT_TRUE(p["A13"].startsWith(S("SUBTOTAL CHEQUES DIA 10/03/2024")));
    EXPECT_EQ(p["H13"], S("90,00"));
    EXPECT_EQ(p["J13"], S("410,00"));
    EXPECT_TRUE(p.linhaVazia(14));
    EXPECT_TRUE(p["A15"].startsWith(S("TOTAL DIA 10/03/2024")));
    EXPECT_EQ(p["I15"], S("410,00"));
    EXPECT_TRUE(p["A17"].startsWith(S("TOTAL RELATÓRIO ")));
    EXPECT_EQ(p["G17"], S("500,00"));
    EXPECT_EQ(p["I17"], S("410,00"));
    EXPECT_TRUE(p.estilos.at(S("I17")).italico);
    EXPECT_TRUE(p["A19"].startsWith(S("*** OBSERVACAO IMPORTANTE ***")));
}

TEST(PlanilhaFluxo, Parada)
{
    std::vector<LinhaFluxo> linhas;
    for (int i = 0; i < 5; ++i)
        linhas.push_back(titulo("C", 10, QByteArray::number(100 + i).constData()));
    int n = 0;
    Andamento a;
    a.parar = [&] { return ++n == 3; };
    FiltrosFluxoAnalitico f;
    f.saldoBancario = f.saldoCaixa = false;
    const PlanilhaGravada p = exporta(linhas, f, a);
    EXPECT_EQ(p["F10"], S("101"));
    EXPECT_EQ(p["A11"], S("**** RELATORIO INTERROMPIDO PELO USUARIO ****"));
    EXPECT_TRUE(p.linhaVazia(12));
}

// The real writer's file holds the same cells: its sheet names them, its strings hold their texts.
TEST(PlanilhaFluxo, ArquivoXlsx)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(S("fluxo.xlsx"));
    PlanilhaXlsx x(arquivo);
    SaldosFluxo s;
    s.bancario = Decimal(1400);
    PExportaFluxoAnalitico({titulo("C", 500, "100")}, FiltrosFluxoAnalitico{}, s, {}, kAgora, x, {});
    x.grava();
    ASSERT_TRUE(QFile::exists(arquivo));
    const auto parte = [&](const char *nome) {
        QProcess unzip;
        unzip.start(S("unzip"), {S("-p"), arquivo, S(nome)});
        unzip.waitForFinished();
        return QString::fromUtf8(unzip.readAllStandardOutput());
    };
    const QString folha = parte("xl/worksheets/sheet1.xml"), textos = parte("xl/sharedStrings.xml");
    for (const char *c : {"r=\"A1\"", "r=\"E1\"", "r=\"A8\"", "r=\"I8\"", "r=\"A12\"", "r=\"G12\""})
        EXPECT_TRUE(folha.contains(S(c))) << c;
    for (const char *t :
         {"FLUXO DE CAIXA ANALITICO", "Dcoumento", "SALDO BANCARIO", "1.400,00", "10/03/2024", "500,00"})
        EXPECT_TRUE(textos.contains(S(t))) << t;

    PlanilhaXlsx invalida(pasta.filePath(S("nao/existe/fluxo.xlsx")));
    EXPECT_THROW(invalida.grava(), shell::ErroNegocio);
}

} // namespace
