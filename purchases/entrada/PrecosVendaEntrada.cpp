#include "purchases/entrada/PrecosVendaEntrada.h"

#include "products/PrecosPorEntrada.h"
#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/FormulasEntrada.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

const Decimal kCem(100);

} // namespace

bool FGravarPrecoVenda(const QString &codOper, const QString &gravaVenda, bool temItens)
{
    return !FCodigoNaLista(codOper, gravaVenda) && temItens;
}

void PRecalculaLinhaPV(LinhaPrecoVenda &l, int preco, bool daSugestao, int casas)
{
    if (preco < 0 || preco > 3 || !(l.custo > Decimal()))
        return;
    const auto i = std::size_t(preco);
    if (daSugestao)
        l.lucro[i] = shell::FArredonda(casas, l.sugestao[i] * kCem / l.custo - kCem);
    else
        l.sugestao[i] = shell::FArredonda(casas, l.custo * (l.lucro[i] / kCem + Decimal(1)));
}

shell::Recusa FConfereLinhasPV(const std::vector<LinhaPrecoVenda> &linhas)
{
    for (const LinhaPrecoVenda &l : linhas) {
        if (!l.ok)
            continue;
        for (const Decimal &s : l.sugestao)
            if (s < l.custo)
                return shell::Recusa::de(kMsgSugestaoAbaixoCusto);
    }
    return {};
}

ResultadoPrecosVenda PAtualizaPrecoVenda(db::Conexao &conexao, const EntradaProdutos &e)
{
    shell::exigeTransacao(conexao, QStringLiteral("PAtualizaPrecoVenda"));
    ResultadoPrecosVenda r;
    const ParametrosEntradaProdutos &par = e.parametros();
    const QString modo = par.atualizarPV.trimmed();
    const QString empresa = e.sessao().CodEmpresaAtual;
    const QString fornec = FCodigoPreenchido(e.texto(QStringLiteral("CodFornec")), 6);
    const QString numero = e.texto(QStringLiteral("NumeroNf"));
    const auto cab = FMontaSqlNfEntrC(conexao, empresa, fornec, numero);
    const auto itens = FMontaSqlNfEntrI(conexao, empresa, numero, true, {}, {}, fornec);
    const OperacaoEntrada *op = e.FOperacao(e.texto(QStringLiteral("CodOper")));
    if (cab.vazio() ||
        !FGravarPrecoVenda(e.texto(QStringLiteral("CodOper")),
                           shell::FValorParametro(conexao, "PARATLM", "GRAVAVENDA"), !itens.vazio()))
        return r;
    const bool atualEst = op && op->sim("ATUALEST");
    const bool log = shell::FUsarLog(conexao);
    const bool porFilial = shell::FValorParametro(conexao, "PARAFAT", "PRECOPORFILIAL").trimmed() == u"S";
    const bool comReferencia = shell::FValorParametro(conexao, "PARAFAT", "EXIBE_REF_PROD").trimmed() == u"S";
    const CabecalhoFormula c = FCabecalhoFormula(cab.primeira());
    QString anterior;
    for (const db::Linha &item : itens) {
        const QString codProd = item.texto(u"CODPROD").trimmed();
        // The further grades of a product follow its first row.
        if (codProd == anterior)
            continue;
        anterior = codProd;
        const auto produto =
            FMontaSqlProdNOVO(conexao, empresa, porFilial ? QStringLiteral("S") : QString(), codProd);
        if (!produto) {
            r.avisos.push_back({shell::TipoMensagem::Aviso,
                                QStringLiteral("Atenção: Não achou o produto ") + codProd + u'\r' +
                                    QStringLiteral("ao Grava Preço de Venda/Sugestão! Chamar suporte")});
            continue;
        }
        const ProdutoFormula p =
            FProdutoFormula(conexao, *produto, empresa, item.texto(u"CODGRADE").trimmed());
        const ItemFormula i = FItemFormula(conexao, cab.primeira(), item, par.tipoControleSubst);
        const auto sugestao = [&](int preco) {
            QString aviso;
            const Decimal s = FPrecoSugestao(par.formulaPV, c, i, p, preco, &aviso);
            if (!aviso.isEmpty())
                r.avisos.push_back({shell::TipoMensagem::Aviso, aviso});
            return s;
        };
        const Decimal s1 = atualEst ? sugestao(1) : Decimal();
        if (s1 > Decimal())
            produtos::PGravaSugestao(conexao, codProd, s1);
        if (modo == u"1") {
            if (!(s1 > Decimal()))
                continue;
            produtos::PrecosDaEntrada novos;
            if (FPodeAtualizarPrecoVenda(par.formulaPV, p, 1))
                novos.precos[0] = s1;
            for (int n = 2; n <= 4; ++n)
                if (FPodeAtualizarPrecoVenda(par.formulaPV, p, n))
                    novos.precos[std::size_t(n - 1)] = sugestao(n);
            produtos::PGravaPrecosDaEntrada(conexao, empresa, codProd, novos, porFilial);
            ++r.produtosAtualizados;
            if (log)
                shell::PGravaMovLog(conexao, e.sessao(), QStringLiteral("PRODUTO"), codProd,
                                    QStringLiteral("A"));
        } else if (modo == u"2") {
            LinhaPrecoVenda l;
            l.codProd = codProd;
            const QString referencia = produto->texto(u"REFERENCIA").trimmed();
            l.descricao = comReferencia && !referencia.isEmpty()
                              ? referencia + QStringLiteral(" | ") + produto->texto(u"DESCRICAO").trimmed()
                              : produto->texto(u"DESCRICAO").trimmed();
            l.unidade = produto->texto(u"UNIDADESAIDA").trimmed();
            l.custo = p.temCompProd ? p.precoCusto : Decimal();
            const char16_t *precos[] = {u"PRECO", u"PRECO2", u"PRECO3", u"PRECO4"};
            for (int n = 0; n < 4; ++n) {
                l.precoAtual[std::size_t(n)] = produto->decimal(precos[n]);
                l.sugestao[std::size_t(n)] = n == 0 ? s1 : sugestao(n + 1);
                l.lucro[std::size_t(n)] = p.lucro[std::size_t(n)];
            }
            r.linhas.push_back(l);
        }
    }
    return r;
}

void PGravaPrecosRevisados(db::Conexao &conexao, const shell::Sessao &sessao,
                           const std::vector<LinhaPrecoVenda> &linhas)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaPrecosRevisados"));
    const bool log = shell::FUsarLog(conexao);
    const bool porFilial = shell::FValorParametro(conexao, "PARAFAT", "PRECOPORFILIAL").trimmed() == u"S";
    for (const LinhaPrecoVenda &l : linhas) {
        if (!l.ok)
            continue;
        produtos::PrecosDaEntrada p;
        for (std::size_t n = 0; n < 4; ++n) {
            p.precos[n] = l.sugestao[n];
            p.lucros[n] = l.lucro[n];
        }
        if (!produtos::PGravaPrecosDaEntrada(conexao, sessao.CodEmpresaAtual, l.codProd, p, porFilial))
            throw shell::ErroNegocio(QStringLiteral("Atenção: Não achou o produto ") + l.codProd + u'\r' +
                                     QStringLiteral("ao grava preço de Venda/Sugestão! Chamar suporte"));
        if (log)
            shell::PGravaMovLog(conexao, sessao, QStringLiteral("PRODUTO"), l.codProd, QStringLiteral("A"));
    }
}

} // namespace compras
