// A purchase order of 300 lines taken whole into an entry on the embedded database: the lines locked and
// read, the header and 300 items written in one unit, each delivery raised by the database. Goal: under 2 s.
#include "BancoGerado.h"
#include "EntradaBancada.h"
#include "purchases/entrada/ImportacaoOc.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLinhas = 300;

QString codigo(int i)
{
    return QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
}

QString ordem(int n)
{
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

// 300 products, the supplier, the operation and ten orders of 300 lines each (one per iteration).
db::Conexao::Parametros banco()
{
    static const db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("importacao_oc.fdb"), [](db::Conexao &c) {
            c.executar(
                QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') "
                               "MATCHING (CODEMPRESA)"));
            c.executar(
                QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, ATIVO) VALUES ('000012', 'F', "
                               "'SP', 'S')"));
            c.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, ATUALEST, "
                                      "GERAPAGAR) VALUES ('901', '9', 'S', 'COMPRA', 'S', 'N')"));
            for (int i = 0; i < kLinhas; ++i) {
                c.executar(
                    QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, UNIDADEENT, "
                                   "GRADE) VALUES (:P, 'ITEM', 'UN', 'UN', 0)"),
                    {{QStringLiteral("P"), codigo(i)}});
                c.executar(
                    QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES "
                                   "(:P, '01', '0000', 0)"),
                    {{QStringLiteral("P"), codigo(i)}});
            }
            for (int n = 1; n <= 10; ++n) {
                c.executar(
                    QStringLiteral("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, FECHADO, CIFFOB) VALUES (:O, "
                                   "'000012', 'N', 'C')"),
                    {{QStringLiteral("O"), ordem(n)}});
                for (int i = 0; i < kLinhas; ++i)
                    c.executar(
                        QStringLiteral("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, "
                                       "TIPOITEM, QUANTIDADE, QUANTENTREGUE, PRECOUNIT, DESCONTO, ALIQIPI, "
                                       "ALIQICMS) VALUES (:O, '01', :P, '0000', 'A', 5, 1, 10, 0, 0, 18)"),
                        {{QStringLiteral("O"), ordem(n)}, {QStringLiteral("P"), codigo(i)}});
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

std::unique_ptr<compras::EntradaProdutos> entrada(int n)
{
    auto e = bancada::entradaEmInclusao(QStringLiteral("OC%1").arg(n), "15000,00");
    e->defineTexto(QStringLiteral("NumeroOc"), ordem(n));
    return e;
}

void BM_ImportaOrdemTrezentasLinhas(benchmark::State &s)
{
    db::Conexao c;
    c.conectar(banco());
    CustoDigitado custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    int n = 0;
    for (auto _ : s) {
        s.PauseTiming();
        auto e = entrada(++n);
        s.ResumeTiming();
        if (const shell::Recusa r = compras::FImportaOcCompleta(c, *e, portas); r.recusada())
            s.SkipWithError(r.texto.toStdString().c_str());
    }
    s.counters["meta_ms"] = 2000;
    s.SetLabel("meta < 2 s (300 linhas numa unidade)");
}

} // namespace

BENCHMARK(BM_ImportaOrdemTrezentasLinhas)->Unit(benchmark::kMillisecond)->Iterations(5);
