#include "fiscal/sintegra/Inventario.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Funcoes.h"

#include <map>

namespace sintegra {

namespace {

const Decimal kUmCentavo = Decimal::doTexto(u"0.01");

QString aaaammdd(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// The stock after a movement: an exit (type above 50) took its quantity out.
Decimal estoqueApos(const db::Linha &l)
{
    const Decimal antes = l.decimal(u"ESTOQANT");
    const Decimal q = l.decimal(u"QUANTIDADE");
    return l.texto(u"TIPOMOV").trimmed().toInt() > 50 ? antes - q : antes + q;
}

// The average registered cost of each product's grades in the branch.
QHash<QString, Decimal> custosAtuais(db::Conexao &conexao, const shell::Sessao &sessao,
                                     const QString &codProd)
{
    QHash<QString, Decimal> custos;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODPROD, SUM(COALESCE(PRECOCUSTO, 0)) AS SOMA, COUNT(*) AS N FROM COMPPROD "
                       "WHERE CODEMPRESA = :EMPRESA AND (CAST(:PROD AS VARCHAR(6)) = '' OR CODPROD = :PROD) "
                       "GROUP BY CODPROD"),
        {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual}, {QStringLiteral("PROD"), codProd}});
    for (const db::Linha &l : r) {
        custos.insert(l.texto(u"CODPROD"), l.decimal(u"SOMA").dividido(Decimal(l.inteiro(u"N")), 10));
    }
    return custos;
}

// The last movement of every material's grade "000" on or before the day, by code.
std::map<QString, Avaliacao> saldosMateriais(db::Conexao &conexao, const shell::Sessao &sessao,
                                             const QDate &data)
{
    std::map<QString, Avaliacao> saldos;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT M.CODMAT, M.TIPOMOV, M.ESTOQANT, M.QUANTIDADE, M.PRECOMEDIO FROM (SELECT CODMAT, "
            "TIPOMOV, "
            "ESTOQANT, QUANTIDADE, PRECOMEDIO, ROW_NUMBER() OVER (PARTITION BY CODMAT ORDER BY DT_MOVIMENTO "
            "DESC, SEQUENCIA DESC) AS ULTIMO FROM MVGERALMAT WHERE CODEMPRESA = :EMPRESA AND CODGRADE = "
            "'000' "
            "AND DT_MOVIMENTO <= :DATA) M INNER JOIN MATERIAIS ON MATERIAIS.CODMAT = M.CODMAT "
            "WHERE M.ULTIMO = 1 ORDER BY M.CODMAT"),
        {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual}, {QStringLiteral("DATA"), data}});
    for (const db::Linha &l : r) {
        saldos[l.texto(u"CODMAT").trimmed()] = {estoqueApos(l), l.decimal(u"PRECOMEDIO")};
    }
    return saldos;
}

// The dates of record 74: one chosen day, or the day before the period and its last day.
struct DataInventario
{
    QDate avaliacao;
    QString registro; // "dd/mm/yyyy" of the row
};
std::vector<DataInventario> datasInventario(const OpcoesGeracao &o)
{
    if (o.OpcaoRegInventario == 1) {
        return {{shell::textoParaData(o.DataEstoque), o.DataEstoque}};
    }
    return {{shell::textoParaData(o.DataInicial).addDays(-1), o.DataInicial},
            {shell::textoParaData(o.DataFinal), o.DataFinal}};
}

bool acimaDoMinimo(const Avaliacao &v)
{
    return v.Q >= kUmCentavo && v.P >= kUmCentavo;
}

Avaliacao semNegativos(Avaliacao v)
{
    if (v.Q.negativo()) {
        v.Q = Decimal();
    }
    if (v.P.negativo()) {
        v.P = Decimal();
    }
    return v;
}

// The products' codes in code order, with the description and unit the SAPI rows carry.
struct ProdutoInventario
{
    QString CodProd, Descricao, Unidade;
};
std::vector<ProdutoInventario> produtos(db::Conexao &conexao)
{
    std::vector<ProdutoInventario> lista;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODPROD, DESCRICAO, UNIDADESAIDA FROM PRODUTO ORDER BY CODPROD"))) {
        lista.push_back({l.texto(u"CODPROD"), l.texto(u"DESCRICAO"), l.texto(u"UNIDADESAIDA")});
    }
    return lista;
}

OpcoesAvaliacao opcoesAvaliacao(const OpcoesGeracao &o)
{
    return {o.OpcaoPrecoInventario, o.OpcaoCusto};
}

} // namespace

void PSomaAvaliacao(Avaliacao &v, const Decimal &estoque, const Decimal &preco)
{
    if (estoque.zero()) {
        return;
    }
    const Decimal q = v.Q + estoque;
    if (!q.zero()) {
        v.P = (v.Q * v.P + estoque * preco).dividido(q, 10);
    }
    v.Q = q;
}

QHash<QString, Avaliacao> PSaldoProdutoData(db::Conexao &conexao, const shell::Sessao &sessao,
                                            const QDate &data, const OpcoesAvaliacao &opcoes,
                                            const QString &codProd)
{
    const bool custoAtual = opcoes.OpcaoPrecoInventario == 1 && opcoes.OpcaoCusto == 0;
    const QHash<QString, Decimal> custos =
        custoAtual ? custosAtuais(conexao, sessao, codProd) : QHash<QString, Decimal>();
    // The last movement of each of the product's grades in the branch: the latest day, and within
    // it the highest sequence.
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT M.CODPROD, M.TIPOMOV, M.ESTOQANT, M.QUANTIDADE, M.PRECOMEDIO, M.PRECOCUSTO FROM (SELECT "
            "CODPROD, CODGRADE, TIPOMOV, ESTOQANT, QUANTIDADE, PRECOMEDIO, PRECOCUSTO, ROW_NUMBER() OVER "
            "(PARTITION BY CODPROD, CODGRADE ORDER BY DT_MOVIMENTO DESC, SEQUENCIA DESC) AS ULTIMO FROM "
            "MVGERAL "
            "WHERE CODEMPRESA = :EMPRESA AND DT_MOVIMENTO <= :DATA AND (CAST(:PROD AS VARCHAR(6)) = '' OR "
            "CODPROD = :PROD)) M INNER JOIN COMPPROD C ON C.CODEMPRESA = :EMPRESA AND C.CODPROD = M.CODPROD "
            "AND "
            "C.CODGRADE = M.CODGRADE WHERE M.ULTIMO = 1 ORDER BY M.CODPROD, M.CODGRADE"),
        {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual},
         {QStringLiteral("DATA"), data},
         {QStringLiteral("PROD"), codProd}});
    QHash<QString, Avaliacao> saldos;
    for (const db::Linha &l : r) {
        const QString cod = l.texto(u"CODPROD");
        Decimal preco;
        if (opcoes.OpcaoPrecoInventario == 0) {
            preco = l.decimal(u"PRECOMEDIO");
        } else if (opcoes.OpcaoCusto == 1) {
            preco = l.decimal(u"PRECOCUSTO");
        } else {
            preco = custos.value(cod);
        }
        PSomaAvaliacao(saldos[cod], estoqueApos(l), preco);
    }
    return saldos;
}

void PGeraInventario(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o,
                     TDMSintegra &dm)
{
    const std::vector<DataInventario> datas = datasInventario(o);
    std::vector<QHash<QString, Avaliacao>> saldos;
    for (const DataInventario &d : datas) {
        saldos.push_back(PSaldoProdutoData(conexao, sessao, d.avaliacao, opcoesAvaliacao(o)));
    }
    const std::vector<ProdutoInventario> lista = produtos(conexao);
    const QString passo = QStringLiteral("Verificando Inventario (Produtos Acabados)");
    dm.PMostraPasso(passo, 0, static_cast<int>(lista.size()));
    int feito = 0;
    for (const ProdutoInventario &p : lista) {
        dm.PMostraPasso(passo + QLatin1Char(' ') + p.CodProd, ++feito, static_cast<int>(lista.size()));
        for (std::size_t i = 0; i < datas.size(); ++i) {
            const auto it = saldos[i].constFind(p.CodProd);
            if (it != saldos[i].constEnd() && acimaDoMinimo(*it)) {
                dm.PAdicionaTipo74(datas[i].registro, p.CodProd, kOrigemProduto, it->Q, it->P);
            }
        }
    }
    std::vector<std::map<QString, Avaliacao>> materiais;
    for (const DataInventario &d : datas) {
        materiais.push_back(saldosMateriais(conexao, sessao, d.avaliacao));
    }
    std::map<QString, int> codigos;
    for (const auto &m : materiais) {
        for (const auto &[cod, v] : m) {
            codigos[cod] = 0;
        }
    }
    const QString passoMat = QStringLiteral("Verificando Inventario (Materiais)");
    dm.PMostraPasso(passoMat, 0, static_cast<int>(codigos.size()));
    feito = 0;
    for (const auto &[cod, nada] : codigos) {
        dm.PMostraPasso(passoMat + QLatin1Char(' ') + cod, ++feito, static_cast<int>(codigos.size()));
        for (std::size_t i = 0; i < datas.size(); ++i) {
            const auto it = materiais[i].find(cod);
            if (it != materiais[i].end() && acimaDoMinimo(it->second)) {
                dm.PAdicionaTipo74(datas[i].registro, cod, kOrigemMateriais, it->second.Q, it->second.P);
            }
        }
    }
}

void PGeraInventarioSAPI(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o,
                         TDMSintegra &dm)
{
    const QDate data = shell::textoParaData(o.DataInventarioSapi);
    const QHash<QString, Avaliacao> saldos = PSaldoProdutoData(conexao, sessao, data, opcoesAvaliacao(o));
    const std::vector<ProdutoInventario> lista = produtos(conexao);
    const QString passo = QStringLiteral("Verificando Inventario SAPI (Produtos Acabados)");
    dm.PMostraPasso(passo, 0, static_cast<int>(lista.size()));
    int feito = 0;
    for (const ProdutoInventario &p : lista) {
        dm.PMostraPasso(passo + QLatin1Char(' ') + p.CodProd, ++feito, static_cast<int>(lista.size()));
        const Avaliacao v = semNegativos(saldos.value(p.CodProd));
        if (v.Q < kUmCentavo || v.P <= kUmCentavo) {
            continue;
        }
        Registro88SP02 l;
        // The row is dated with the day the stock was valued at.
        l.DataEstoque = aaaammdd(data);
        l.CodProd = p.CodProd;
        l.Descricao = p.Descricao;
        l.Unidade = p.Unidade;
        l.Quantidade = v.Q;
        l.Valor = v.P;
        l.VlrTotal = v.Q * v.P;
        l.CodPosse = QStringLiteral("1");
        l.CNPJ = dm.CNPJEmpresa;
        l.IE = dm.InscEmpresa;
        l.Estado = dm.UFEmpresa;
        dm.Tipo88SP02.acrescenta(std::move(l));
    }
}

void PGeraInventarioGAM(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o,
                        TDMSintegra &dm)
{
    if (dm.Tipo88EGam.vazia()) {
        return;
    }
    const QDate inicio = shell::textoParaData(o.DataInicial);
    const QDate antes = inicio.addDays(-1);
    const QHash<QString, Avaliacao> saldosAntes =
        PSaldoProdutoData(conexao, sessao, antes, opcoesAvaliacao(o));
    const QHash<QString, Avaliacao> saldosFim =
        PSaldoProdutoData(conexao, sessao, shell::textoParaData(o.DataFinal), opcoesAvaliacao(o));
    const QString passo = QStringLiteral("Verificando Inventario GAM");
    const int total = dm.Tipo88EGam.tamanho();
    dm.PMostraPasso(passo, 0, total);
    for (int i = 0; i < total; ++i) {
        const QString cod = dm.Tipo88EGam[i].CodProd;
        dm.PMostraPasso(passo + QLatin1Char(' ') + cod, i + 1, total);
        const std::pair<QDate, Avaliacao> linhas[] = {
            {antes, semNegativos(saldosAntes.value(cod))},
            {FUltimoDiaMesData(inicio), semNegativos(saldosFim.value(cod))}};
        for (const auto &[dia, v] : linhas) {
            Registro88QGam l;
            l.DataEstoque = aaaammdd(dia);
            l.CodProd = cod;
            l.Quantidade = v.Q;
            l.VlrTotal = v.Q * v.P;
            l.CodPosse = QStringLiteral("1");
            dm.Tipo88QGam.acrescenta(std::move(l));
        }
    }
}

} // namespace sintegra
