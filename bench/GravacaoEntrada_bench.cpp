// The purchase entry's saves on the embedded database: the items' Ok of a product in 20 grades (the
// grades locked, 20 item rows with their ledger rows and audit), and a 200-item entry saved whole in one
// unit as the imports save it. Goal: under 1 s for the 200 items.
#include "BancoGerado.h"
#include "EntradaBancada.h"
#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoCompleta.h"
#include "purchases/entrada/GravacaoEntrada.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kProdutos = 200, kGradesItem = 20;

QString codigo(int i)
{
    return QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
}

QString grade(int g)
{
    return QStringLiteral("%1").arg(g + 1, 4, 10, QLatin1Char('0'));
}

// 200 products of one grade, product 000201 in 20 grades, the supplier and the operation.
db::Conexao::Parametros banco()
{
    static const db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("gravacao_entrada.fdb"), [](db::Conexao &c) {
            c.executar(QStringLiteral(
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') MATCHING "
                "(CODEMPRESA)"));
            c.executar(QStringLiteral(
                "INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, ATIVO) VALUES ('000012', 'F', 'SP', "
                "'S')"));
            c.executar(QStringLiteral(
                "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, ATUALEST, GERAPAGAR) "
                "VALUES ('901', '9', 'S', 'COMPRA', 'S', 'N')"));
            for (int i = 0; i <= kProdutos; ++i) {
                const bool grades = i == kProdutos;
                c.executar(
                    QStringLiteral(
                        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES (:P, "
                        "'ITEM', 'UN', :G)"),
                    {{QStringLiteral("P"), codigo(i)}, {QStringLiteral("G"), std::int64_t(grades ? 1 : 0)}});
                for (int g = 0; g < (grades ? kGradesItem : 1); ++g)
                    c.executar(
                        QStringLiteral(
                            "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES (:P, "
                            "'01', :G, 0)"),
                        {{QStringLiteral("P"), codigo(i)},
                         {QStringLiteral("G"), grades ? grade(g) : QStringLiteral("0000")}});
            }
        });
    return p;
}

class CustoDigitado : public compras::ICustoEntrada
{
public:
    Decimal FPrecoCusto(db::Conexao &, const compras::EntradaProdutos &, const db::Linha &) override
    {
        return Decimal(10);
    }
    void PAtualizaCustoMvGeral(db::Conexao &, const shell::Sessao &, const compras::EntradaProdutos &,
                               const compras::ChaveEntrada &) override
    {
    }
};

std::unique_ptr<compras::EntradaProdutos> entrada(const QString &numero)
{
    return bancada::entradaEmInclusao(numero, "1000,00");
}

void BM_ConfirmaItemVinteGrades(benchmark::State &s)
{
    db::Conexao c;
    c.conectar(banco());
    CustoDigitado custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    int n = 0;
    for (auto _ : s) {
        s.PauseTiming();
        auto e = entrada(QStringLiteral("G%1").arg(++n));
        compras::RespostasGravacao r;
        if (compras::FGravaCabecalhoEntrada(c, *e, r, portas).recusada())
            s.SkipWithError("header not saved");
        e->defineTexto(QStringLiteral("CodProd"), codigo(kProdutos));
        e->defineTexto(QStringLiteral("Quantidade"), QString::number(kGradesItem));
        e->defineTexto(QStringLiteral("PrecoNf"), QStringLiteral("10,00"));
        e->defineTexto(QStringLiteral("TipoFisc"), QStringLiteral("1"));
        e->campo(QStringLiteral("btGrade")).habilitado = true;
        e->ListaGrades.clear();
        for (int g = 0; g < kGradesItem; ++g)
            e->ListaGrades << grade(g) + QStringLiteral("#1");
        e->modoItem = shell::ModoTela::Inclusao;
        s.ResumeTiming();
        if (compras::BtOkItensClick(c, *e, conf, r, portas).recusada())
            s.SkipWithError("item not saved");
    }
    s.counters["meta_ms"] = 100;
    s.SetLabel("um item em 20 grades");
}

void BM_GravaEntradaDuzentosItens(benchmark::State &s)
{
    db::Conexao c;
    c.conectar(banco());
    CustoDigitado custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    std::vector<compras::ItemImportado> itens;
    for (int i = 0; i < kProdutos; ++i)
        itens.push_back({codigo(i),
                         {{QStringLiteral("0000"), Decimal(2)}},
                         Decimal(5),
                         {},
                         QStringLiteral("UN"),
                         QStringLiteral("1"),
                         {},
                         {},
                         {},
                         false});
    int n = 0;
    for (auto _ : s) {
        s.PauseTiming();
        auto e = entrada(QStringLiteral("D%1").arg(++n));
        s.ResumeTiming();
        if (compras::FGravaEntradaComItens(c, *e, itens, portas).recusada())
            s.SkipWithError("entry not saved");
    }
    s.counters["meta_ms"] = 1000;
    s.SetLabel("meta < 1 s (200 itens numa unidade)");
}

} // namespace

BENCHMARK(BM_ConfirmaItemVinteGrades)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_GravaEntradaDuzentosItens)->Unit(benchmark::kMillisecond)->Iterations(5);
