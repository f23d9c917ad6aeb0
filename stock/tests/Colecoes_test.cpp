#include "stock/ColecoesLotes.h"
#include "stock/ColecoesVenda.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace estoque;

namespace {

std::unique_ptr<TKit> kit(const QString &codigo, int componentes = 0)
{
    auto k = std::make_unique<TKit>();
    k->PAtribuiCodKit(codigo);
    auto lista = std::make_unique<TComponentesKit>();
    for (int i = 0; i < componentes; ++i) {
        auto c = std::make_unique<TComponenteKit>();
        c->PAtribuiCodProd(QStringLiteral("00000%1").arg(i));
        lista->adiciona(std::move(c));
    }
    k->PAtribuiComponentes(std::move(lista));
    return k;
}

QStringList codigos(const TColecaoKit &c)
{
    QStringList l;
    for (int i = 0; i < c.quantidade(); ++i)
        l << c.FRetornaKit(i)->FRetornaCodKit();
    return l;
}

TEST(ColecaoKit, BuscaPorCodigoExato)
{
    TColecaoKit c;
    EXPECT_EQ(c.FIndiceKit(QStringLiteral("000001")), -1);
    for (const char *k : {"000001", "000002", "000001", "1", "000003 "})
        c.adiciona(kit(QLatin1String(k)));
    const struct
    {
        const char *codigo;
        int indice;
    } casos[] = {{"000001", 0},  {"000002", 1}, {"1", 3}, {"000003 ", 4},
                 {"000003", -1}, {"01", -1},    {"", -1}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(c.FIndiceKit(QLatin1String(caso.codigo)), caso.indice);
    }
}

TEST(ColecaoKit, IndiceForaDaListaEErro)
{
    TColecaoKit c;
    c.adiciona(kit(QStringLiteral("A")));
    EXPECT_THROW(c.FRetornaKit(1), std::out_of_range);
    EXPECT_THROW(c.FRetornaKit(-1), std::out_of_range);
    EXPECT_THROW(c.PAtribuiKit(1, kit(QStringLiteral("B"))), std::out_of_range);
    EXPECT_EQ(codigos(c), (QStringList{"A"}));
}

TEST(ColecaoKit, SubstituirDevolveOAnteriorSemDestruir)
{
    TColecaoKit c;
    c.adiciona(kit(QStringLiteral("A"), 1));
    std::unique_ptr<TKit> anterior = c.PAtribuiKit(0, kit(QStringLiteral("B")));
    ASSERT_NE(anterior, nullptr);
    EXPECT_EQ(anterior->FRetornaCodKit(), QStringLiteral("A"));
    EXPECT_EQ(anterior->FRetornaComponentes()->quantidade(), 1);
    EXPECT_EQ(codigos(c), (QStringList{"B"}));

    std::unique_ptr<TComponentesKit> lista = anterior->PAtribuiComponentes(nullptr);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->FRetornaComponente(0)->FRetornaCodProd(), QStringLiteral("000000"));
    EXPECT_EQ(anterior->FRetornaComponentes(), nullptr);
}

TEST(ColecaoKit, ObjetosNovosVazios)
{
    const TKit k;
    EXPECT_EQ(k.FRetornaComponentes(), nullptr);
    EXPECT_EQ(k.FRetornaCodKit(), QString());
    const TComponenteKit c;
    EXPECT_EQ(c.FRetornaSeries(), nullptr);
    EXPECT_EQ(c.FRetornaQuantidade(), D("0"));
    EXPECT_EQ(c.FRetornaPreco(), D("0"));
    EXPECT_EQ(TColSerial().FQuantidade(), 0);
}

std::unique_ptr<TColSerial> series(const QStringList &numeros)
{
    auto l = std::make_unique<TColSerial>();
    for (const QString &n : numeros) {
        auto s = std::make_unique<TSeries>();
        s->PAtribuiNumSerie(n);
        l->PAdiciona(std::move(s));
    }
    return l;
}

// A component only refers to its serial list: freeing its kit leaves the list to whoever attached it
// (run under the address checker, a wrong free shows at once).
TEST(ColecaoKit, ListaDeSeriesDoComponenteSobreviveAoKit)
{
    std::unique_ptr<TColSerial> lista = series({QStringLiteral("S1"), QStringLiteral("S2")});
    {
        TColecaoKit c;
        c.adiciona(kit(QStringLiteral("K"), 2));
        c.FRetornaKit(0)->FRetornaComponentes()->FRetornaComponente(0)->PAtribuiSeries(lista.get());
        c.FRetornaKit(0)->FRetornaComponentes()->FRetornaComponente(1)->PAtribuiSeries(lista.get());
        EXPECT_EQ(c.FRetornaKit(0)->FRetornaComponentes()->FRetornaComponente(1)->FRetornaSeries(),
                  lista.get());
        c.extrai(0).reset();
        c.adiciona(kit(QStringLiteral("K2"), 1));
        c.FRetornaKit(0)->FRetornaComponentes()->FRetornaComponente(0)->PAtribuiSeries(lista.get());
    }
    ASSERT_EQ(lista->FQuantidade(), 2);
    EXPECT_EQ(lista->FRetornaSerie(1)->FRetornaNumSerie(), QStringLiteral("S2"));
}

// Every serial ends with ";", an empty one too; blanks are kept. A serial past the last is an error.
TEST(ColSerial, TextoDaLista)
{
    const struct
    {
        QStringList series;
        const char *texto;
    } casos[] = {
        {{}, ""},
        {{"A"}, "A;"},
        {{"A", "B"}, "A;B;"},
        {{"A", "", "B"}, "A;;B;"},
        {{""}, ";"},
        {{" A ", "B"}, " A ;B;"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const std::unique_ptr<TColSerial> lista = series(c.series);
        EXPECT_EQ(FTextoSeries(*lista), QString::fromUtf8(c.texto));
        EXPECT_THROW(lista->FRetornaSerie(int(c.series.size())), std::out_of_range);
    }
}

// --- Lots ---------------------------------------------------------------------------------------

// Counts its own destructions, to see every lot freed exactly once.
class LoteContado : public TLotes
{
public:
    explicit LoteContado(int &destruidos) : m_destruidos(destruidos) {}
    ~LoteContado() override { ++m_destruidos; }

private:
    int &m_destruidos;
};

std::unique_ptr<TProdColLotes> produto(const QString &codProd)
{
    auto p = std::make_unique<TProdColLotes>();
    p->PAtribuiCodProd(codProd);
    return p;
}

TEST(ColLotes, LoteAlemDoUltimoENulo)
{
    TColLotes l;
    EXPECT_EQ(l.FRetornaLote(0), nullptr);
    auto lote = std::make_unique<TLotes>();
    lote->PAtribuiCodLote(QStringLiteral(" L1 "));
    lote->PAtribuiQuantidade(D("2.5"));
    lote->PAtribuiDt_Validade(QDate(2027, 1, 31));
    EXPECT_EQ(l.FAdicionaLote(std::move(lote)), 0);
    EXPECT_EQ(l.FAdicionaLote(std::make_unique<TLotes>()), 1);
    EXPECT_EQ(l.FQuantidade(), 2);
    ASSERT_NE(l.FRetornaLote(0), nullptr);
    EXPECT_EQ(l.FRetornaLote(0)->FRetornaCodLote(), QStringLiteral(" L1 "));
    EXPECT_EQ(l.FRetornaLote(0)->FRetornaQuantidade(), D("2.5"));
    EXPECT_EQ(l.FRetornaLote(0)->FRetornaDt_Validade(), QDate(2027, 1, 31));
    EXPECT_FALSE(l.FRetornaLote(1)->FRetornaDt_Fabricacao().isValid());
    EXPECT_EQ(l.FRetornaLote(2), nullptr);
}

TEST(ColProdsLotes, ItemForaDaListaEErro)
{
    TColProdsLotes c;
    EXPECT_THROW(c.FRetornaItem(0), std::out_of_range);
    c.FAdicionaProduto(produto(QStringLiteral("000001")));
    EXPECT_EQ(c.FRetornaItem(0)->FRetornaLotes(), nullptr);
    EXPECT_THROW(c.FRetornaItem(1), std::out_of_range);
}

TEST(ColProdsLotes, LocalizaPorCodigoExato)
{
    TColProdsLotes c;
    EXPECT_EQ(c.FLocalizaProduto(QStringLiteral("000001")), -1);
    for (const char *p : {"00000A", "000001", "000001"})
        c.FAdicionaProduto(produto(QLatin1String(p)));
    const struct
    {
        const char *codigo;
        int indice;
    } casos[] = {{"000001", 1}, {"00000A", 0}, {"00000a", -1}, {" 000001", -1}, {"000001 ", -1}, {"1", -1}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(c.FLocalizaProduto(QLatin1String(caso.codigo)), caso.indice);
    }
}

TEST(ColProdsLotes, DestruirLiberaCadaLoteUmaVez)
{
    int destruidos = 0;
    {
        TColProdsLotes c;
        c.FAdicionaProduto(produto(QStringLiteral("000001"))); // never gets lots
        for (int p = 0; p < 3; ++p) {
            auto lotes = std::make_unique<TColLotes>();
            for (int i = 0; i <= p; ++i)
                lotes->FAdicionaLote(std::make_unique<LoteContado>(destruidos));
            auto prod = produto(QStringLiteral("000002"));
            prod->PAtribuiLotes(std::move(lotes));
            c.FAdicionaProduto(std::move(prod));
        }
        EXPECT_EQ(c.FQuantidade(), 4);
        EXPECT_EQ(c.FRetornaItem(3)->FRetornaLotes()->FQuantidade(), 3);
        EXPECT_EQ(destruidos, 0);
    }
    EXPECT_EQ(destruidos, 1 + 2 + 3);
}

TEST(ProdColLotes, NovosLotesLiberamOsAnteriores)
{
    int destruidos = 0;
    TProdColLotes p;
    auto lotes = std::make_unique<TColLotes>();
    lotes->FAdicionaLote(std::make_unique<LoteContado>(destruidos));
    p.PAtribuiLotes(std::move(lotes));
    p.PAtribuiLotes(nullptr);
    EXPECT_EQ(destruidos, 1);
    EXPECT_EQ(p.FRetornaLotes(), nullptr);
}

} // namespace
