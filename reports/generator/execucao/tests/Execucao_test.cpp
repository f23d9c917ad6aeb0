// The run of a layout over datasets held in memory: segments, group levels, page geometry and
// numbers, field placement, and the ways a run ends without printing. Golden pages as text.
#include "reports/generator/execucao/Execucao.h"

#include "reports/generator/expr/Expressao.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace relatorios::execucao;
namespace bandas = relatorios::bandas;

namespace {

const bool kLocale = (QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)), true);

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class ConjuntoMemoria : public Conjunto
{
public:
    ConjuntoMemoria(const QStringList &colunas, const std::vector<std::vector<db::Valor>> &linhas)
        : m_colunas(std::make_shared<const db::Colunas>(colunas))
    {
        for (const auto &l : linhas)
            m_linhas.emplace_back(m_colunas, l);
    }
    // Every name is a parameter of the rows held in memory.
    void PConfereParametro(const QString &) override {}
    void PLigaParametro(const QString &nome, const db::Valor &valor) override
    {
        ligados.emplace_back(nome, valor);
    }
    std::vector<std::pair<QString, db::Valor>> ligados;

protected:
    db::Resultado carrega() override { return db::Resultado(m_colunas, m_linhas); }

private:
    std::shared_ptr<const db::Colunas> m_colunas;
    std::vector<db::Linha> m_linhas;
};

std::unique_ptr<Conjunto> numeros(int n, const char *coluna = "N")
{
    std::vector<std::vector<db::Valor>> linhas;
    for (int i = 1; i <= n; ++i)
        linhas.push_back({std::int64_t(i)});
    return std::make_unique<ConjuntoMemoria>(QStringList{S(coluna)}, linhas);
}

bandas::LinhaCampoBanda campo(int banda, const char *abrev, const char *texto, int linha, int coluna,
                              int largura, const char *operacao = "", const char *tipo = "T", int altura = 1,
                              const char *alinhamento = "")
{
    bandas::LinhaCampoBanda c;
    c.codBanda = banda;
    c.abrevQuery = S(abrev);
    c.campo = S(texto);
    c.operacao = S(operacao);
    c.tipo = S(tipo);
    c.linha = linha;
    c.coluna = coluna;
    c.largura = largura;
    c.altura = altura;
    c.alinhamento = S(alinhamento);
    return c;
}

struct Execucao
{
    Layout layout{1, S("TESTE"), 66, 40, {}};
    TGeradorLayout gerador{layout, nullptr};
    SaidaGravada saida;

    explicit Execucao(SaidaLayout::Pagina pagina = {60, 0, 0}, bool acessivel = true)
        : saida(pagina, acessivel)
    {
    }
    DesfechoLayout roda(const bandas::DefinicaoBandas &d)
    {
        gerador.PAbreConsultas();
        gerador.PMontaBandas(d);
        return gerador.PImprimeRelatorio(saida);
    }
    // The lines written up to the first blank run of the padding.
    QStringList corpo() const
    {
        QStringList l = saida.linhas();
        while (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
};

TEST(ExecucaoLayout, DadosQueTerminamAntesRepetemOUltimoRegistro)
{
    Execucao e;
    e.gerador.PAdicionaConsulta(S("A"), numeros(5));
    e.gerador.PAdicionaConsulta(S("B"), numeros(3));
    bandas::DefinicaoBandas d;
    d.bandas = {{1, 0, 1000, S("S"), 1, 2, 2}};
    d.campos = {campo(1, "A", "N", 1, 1, 3), campo(1, "B", "N", 1, 5, 3)};
    ASSERT_EQ(e.roda(d), DesfechoLayout::Impresso);
    EXPECT_EQ(e.corpo(), QStringList({S("1   1"), S("2   2"), S("3   3"), S("4   3"), S("5   3")}));
    EXPECT_EQ(e.saida.linhas().size(), 60); // the page padded to its length
    EXPECT_TRUE(e.saida.finalizada());
    EXPECT_EQ(e.saida.colunas(), 40);
}

TEST(ExecucaoLayout, QuebraPorCampoVEPorNiveis)
{
    const auto dados = [] {
        return std::make_unique<ConjuntoMemoria>(
            QStringList{S("CLIENTE"), S("PEDIDO"), S("VALOR")},
            std::vector<std::vector<db::Valor>>{{std::int64_t(1), std::int64_t(10), 5.0},
                                                {std::int64_t(1), std::int64_t(10), 5.0},
                                                {std::int64_t(1), std::int64_t(11), 2.0},
                                                {std::int64_t(2), std::int64_t(12), 7.0}});
    };
    {
        // A "V" field on the client: one line per client with the client's sum.
        Execucao e;
        e.gerador.PAdicionaConsulta(S("A"), dados());
        bandas::DefinicaoBandas d;
        d.bandas = {{1, 0, 1000, S("S"), 1, 2, 2}};
        d.campos = {campo(1, "A", "CLIENTE", 1, 1, 3, "V"), campo(1, "A", "VALOR", 1, 5, 5, "S", "N")};
        e.roda(d);
        EXPECT_EQ(e.corpo(), QStringList({S("1   12"), S("2   7")}));
    }
    {
        // Group formulas on the client (the section) and the order (its detail): the headers when a
        // group starts, the footers, innermost first, when it ends; every footer at the end.
        Execucao e;
        e.gerador.PAdicionaConsulta(S("A"), dados());
        bandas::DefinicaoBandas d;
        d.bandas = {{1, 0, 1000, S("N"), 1, 2, 2},
                    {2, 1, 0, S("S"), 1, 2, 2},
                    {3, 1, 1, S("S"), 1, 2, 2},
                    {4, 1, 4, S("S"), 1, 2, 2}};
        d.campos = {campo(2, "*TEXTO", "CLI", 1, 1, 3),       campo(2, "A", "CLIENTE", 1, 5, 3),
                    campo(3, "*TEXTO", "TOT", 1, 1, 3),       campo(3, "A", "VALOR", 1, 5, 5, "S", "N"),
                    campo(4, "*TEXTO", "PED", 1, 1, 3),       campo(4, "A", "PEDIDO", 1, 5, 3),
                    campo(4, "A", "VALOR", 1, 9, 5, "S", "N")};
        d.agrupamentos = {{1, S("A.CLIENTE")}, {4, S("A.PEDIDO")}};
        e.roda(d);
        EXPECT_EQ(e.corpo(), QStringList({S("CLI 1"), S("PED 10  10"), S("PED 11  2"), S("TOT 12"),
                                          S("CLI 2"), S("PED 12  7"), S("TOT 7")}));
    }
}

TEST(ExecucaoLayout, BandaQueNaoImprimeZeraSomasEAcumulaTotais)
{
    Execucao e;
    e.gerador.PAdicionaConsulta(S("A"), numeros(4));
    bandas::DefinicaoBandas d;
    d.bandas = {{1, 0, 1000, S("S"), 1, 2, 2}, {2, 1, 4, S("N"), 3, 0, 0}};
    d.campos = {campo(1, "A", "N", 1, 1, 3, "", "T"), campo(2, "A", "N", 1, 1, 3, "S", "N"),
                campo(2, "A", "N", 1, 5, 3, "A", "N")};
    e.roda(d);
    EXPECT_EQ(e.corpo(), QStringList({S("1")})); // the section once; the hidden detail takes no lines
    const bandas::TBanda &oculta = *e.gerador.bandas().Secoes[0]->Detalhe;
    EXPECT_EQ(oculta.FAltura(), 0);
    EXPECT_EQ(oculta.Campos[0]->Soma, 0);  // cleared each time it would have printed
    EXPECT_EQ(oculta.Campos[1]->Soma, 10); // never cleared
}

// Page geometry: 60 lines between margins of 3, a 2-line page header with PAGINA, 4-line detail
// bands that show the page they print on, a 2-line page footer; a second section goes on counting.
TEST(ExecucaoLayout, PaginasMargensENumeros)
{
    Execucao e({60, 3, 3});
    e.gerador.PAdicionaConsulta(S("A"), numeros(15));
    bandas::DefinicaoBandas d;
    d.bandas = {{1, 0, 1000, S("S"), 4, 2, 2},
                {2, 1, 2, S("S"), 2, 2, 2},
                {3, 1, 3, S("S"), 2, 2, 2},
                {5, 0, 1001, S("N"), 1, 2, 2},
                {6, 5, 2, S("S"), 1, 2, 2}};
    d.campos = {campo(1, "A", "N", 1, 1, 3), campo(1, "*FORMULA", "'P' + TEXTO(PAGINA)", 4, 1, 5),
                campo(2, "*FORMULA", "'PAG ' + TEXTO(PAGINA)", 1, 1, 10),
                campo(3, "*FORMULA", "'RODAPE ' + TEXTO(PAGINA)", 2, 1, 10),
                campo(6, "*FORMULA", "'SEC2 PAG ' + TEXTO(PAGINA)", 1, 1, 12)};
    ASSERT_EQ(e.roda(d), DesfechoLayout::Impresso);
    const QStringList &l = e.saida.linhas();
    ASSERT_EQ(l.size(), 3 * 66);
    const QStringList margem(3, QString());
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(l.mid(p * 66, 3), margem) << p;
        EXPECT_EQ(l.mid(p * 66 + 63, 3), margem) << p;
    }
    // Page 1: the header on lines 1-2, 14 bands from line 3 (the last at 55), the footer on 59-60.
    EXPECT_EQ(l[3], S("PAG 1"));
    EXPECT_EQ(l[3 + 2], S("1"));
    EXPECT_EQ(l[3 + 2 + 3], S("P1"));
    EXPECT_EQ(l[3 + 54], S("14"));
    EXPECT_EQ(l[3 + 57], S("P1"));
    EXPECT_EQ(l[3 + 59], S("RODAPE 1"));
    // Page 2: the fifteenth band and the padding; the section that starts closes it with its own
    // page footer (none) and length.
    EXPECT_EQ(l[66 + 3], S("PAG 2"));
    EXPECT_EQ(l[66 + 5], S("15"));
    EXPECT_EQ(l[66 + 8], S("P2"));
    EXPECT_EQ(l.mid(66 + 9, 54), QStringList(54, QString()));
    // Page 3: the second section's own header; it has no footer.
    EXPECT_EQ(l[132 + 3], S("SEC2 PAG 3"));
    EXPECT_EQ(l[132 + 62], QString());
}

TEST(ExecucaoLayout, BandaQueNaoCabeVaiParaAProximaPagina)
{
    // A footer of 2 on 60 lines: the body ends at line 58; a 4-line band at line 55 fits, at 56 not.
    for (const auto &[cabecalho, bandasNaPrimeira] : {std::pair{2, 14}, std::pair{3, 13}}) {
        Execucao e({60, 0, 0});
        e.gerador.PAdicionaConsulta(S("A"), numeros(20));
        bandas::DefinicaoBandas d;
        d.bandas = {
            {1, 0, 1000, S("S"), 4, 2, 2}, {2, 1, 2, S("S"), cabecalho, 2, 2}, {3, 1, 3, S("S"), 2, 2, 2}};
        d.campos = {campo(1, "A", "N", 1, 1, 3)};
        e.roda(d);
        EXPECT_EQ(e.saida.linhas()[cabecalho + 4 * (bandasNaPrimeira - 1)], QString::number(bandasNaPrimeira))
            << cabecalho;
        EXPECT_EQ(e.saida.linhas()[60 + cabecalho], QString::number(bandasNaPrimeira + 1)) << cabecalho;
    }
}

TEST(ExecucaoLayout, BandaMaiorQueAPaginaESumarioNaUltima)
{
    // Pages of 6 lines and a 1-line page footer: a 7-line band goes whole onto a new page; the summary
    // follows the last section on its page, which is then padded and closed with the footer.
    Execucao e({6, 0, 0});
    e.gerador.PAdicionaConsulta(S("A"), numeros(2));
    bandas::DefinicaoBandas d;
    d.bandas = {{0, 0, 1, S("S"), 1, 2, 2}, {1, 0, 1000, S("S"), 7, 2, 2}, {2, 1, 3, S("S"), 1, 2, 2}};
    d.campos = {campo(0, "A", "N", 1, 1, 10, "C", "T"), campo(1, "A", "N", 1, 1, 3),
                campo(2, "*TEXTO", "RODAPE", 1, 1, 10)};
    ASSERT_EQ(e.roda(d), DesfechoLayout::Impresso);
    QStringList esperado;
    // Page 1: the first band does not fit, but the page is still empty: printed whole there, not
    // after a page of its footer alone.
    esperado << S("1") << QStringList(6, QString()) << S("RODAPE");
    // Page 2: the second band, then the summary's count and the footer, its text again although it
    // was cleared at the page change after the last record.
    esperado << S("2") << QStringList(6, QString()) << S("2") << S("RODAPE");
    EXPECT_EQ(e.saida.linhas(), esperado);
}

TEST(ExecucaoLayout, ColocacaoDosCampos)
{
    Execucao e;
    e.gerador.PAdicionaConsulta(S("A"), numeros(1));
    bandas::DefinicaoBandas d;
    d.bandas = {{1, 0, 1000, S("S"), 3, 0, 1}};
    d.campos = {campo(1, "*TEXTO", "123456789012", 1, 1, 10, "", "T", 1, "D"),
                campo(1, "*TEXTO", "123456789012", 1, 12, 10),
                campo(1, "*TEXTO", "AAAA BBBB CCCC DDDD", 2, 1, 10, "", "T", 2),
                campo(1, "*TEXTO", "EEEE FFFF GGGG HHHH", 2, 15, 10, "", "T", 1),
                campo(1, "*TEXTO", "ZERO", 1, 30, 4, "", "T", 0), // height 0: nothing
                campo(1, "*TEXTO", "FORA", 4, 30, 4),             // beyond the band's lines
                campo(1, "*TEXTO", "CORTADO NO FIM", 3, 35, 10)}; // cut at the page width
    e.roda(d);
    EXPECT_EQ(e.corpo(), QStringList({QString(40, QLatin1Char('-')), S("3456789012 1234567890"),
                                      S("AAAA BBBB     EEEE FFFF"),
                                      S("CCCC DDDD") + QString(25, QLatin1Char(' ')) + S("CORTAD"),
                                      QString(40, QLatin1Char('='))}));
}

TEST(ExecucaoLayout, RunsQueNaoImprimem)
{
    bandas::DefinicaoBandas secao;
    secao.bandas = {{1, 0, 1000, S("S"), 1, 2, 2}};
    {
        Execucao e; // every dataset empty
        e.gerador.PAdicionaConsulta(S("A"), numeros(0));
        EXPECT_EQ(e.roda(secao), DesfechoLayout::SemDados);
        EXPECT_FALSE(e.saida.iniciada());
    }
    {
        Execucao e; // no datasets at all
        EXPECT_EQ(e.roda(secao), DesfechoLayout::SemDados);
    }
    {
        Execucao e({60, 0, 0}, false); // the printer does not open: nothing written
        e.gerador.PAdicionaConsulta(S("A"), numeros(2));
        EXPECT_EQ(e.roda(secao), DesfechoLayout::SemImpressora);
        EXPECT_TRUE(e.saida.linhas().isEmpty());
    }
    {
        Execucao e; // data but no sections: an empty job opened and ended
        e.gerador.PAdicionaConsulta(S("A"), numeros(2));
        EXPECT_EQ(e.roda({}), DesfechoLayout::Impresso);
        EXPECT_TRUE(e.saida.finalizada());
        EXPECT_TRUE(e.saida.linhas().isEmpty());
    }
}

TEST(ExecucaoLayout, LinhasDaPaginaPeloLayoutSemConfiguracao)
{
    // Settings without a length: the layout's 20 lines less the margins of 1 and 2.
    Execucao e({0, 1, 2});
    e.gerador.PAdicionaConsulta(S("A"), numeros(1));
    bandas::DefinicaoBandas d;
    d.bandas = {{1, 0, 1000, S("S"), 1, 2, 2}};
    e.layout.linhasPagina = 20;
    TGeradorLayout g(e.layout, nullptr);
    g.PAdicionaConsulta(S("A"), numeros(1));
    g.PAbreConsultas();
    g.PMontaBandas(d);
    g.PImprimeRelatorio(e.saida);
    EXPECT_EQ(e.saida.linhas().size(), 20);
}

TEST(ExecucaoLayout, NomesDosCampos)
{
    Layout layout;
    TGeradorLayout g(layout, nullptr);
    g.PDefineValores({{S("PDATA"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))}, {S("PNADA"), db::Nulo}});
    g.PAdicionaConsulta(S("Vendas"),
                        std::make_unique<ConjuntoMemoria>(
                            QStringList{S("TOTAL"), S("NOME")},
                            std::vector<std::vector<db::Valor>>{{12.5, db::Nulo}, {db::Nulo, S("X")}}));
    g.PAdicionaConsulta(S("VAZIA"), std::make_unique<ConjuntoMemoria>(QStringList{S("C")},
                                                                      std::vector<std::vector<db::Valor>>{}));
    g.PAbreConsultas();
    const struct
    {
        const char *nome;
        bool existe;
        int tipo;
        const char *texto;
    } casos[] = {
        {"VENDAS.TOTAL", true, relatorios::expr::tReal, "12,5"},
        {"VENDAS.NOME", true, relatorios::expr::tTexto, ""}, // null: the kind's empty value
        {"VENDAS.FALTA", false, 0, ""},                      // a column the dataset lacks
        {"OUTRA.TOTAL", false, 0, ""},                       // an unknown dataset
        {"VAZIA.C", true, relatorios::expr::tTexto, ""},     // no rows: empty
        {":PDATA", true, relatorios::expr::tDataHora, "05/03/2024"},
        {":pdata", true, relatorios::expr::tDataHora, "05/03/2024"},
        {":PNADA", true, relatorios::expr::tTexto, ""},
        {":FALTA", false, 0, ""},
        {"SOLTO", false, 0, ""},
    };
    for (const auto &c : casos) {
        const relatorios::expr::PExpressao v = g.FValorIdentificador(S(c.nome));
        ASSERT_EQ(v != nullptr, c.existe) << c.nome;
        if (!v)
            continue;
        EXPECT_EQ(v->FTipoExpressao(), c.tipo) << c.nome;
        EXPECT_EQ(v->FComoTexto(), S(c.texto)) << c.nome;
    }
}

} // namespace
