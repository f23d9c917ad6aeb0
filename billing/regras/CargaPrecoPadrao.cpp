#include "billing/regras/CargaPrecoPadrao.h"

#include "billing/regras/ChecagensItem.h"

#include "products/LocalizaPorChave.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"

namespace faturamento {

bool FCarregaPrecoPadrao(db::Conexao &conexao, const ContextoPrecoPadrao &ctx, const QString &codProd,
                         const QString &codGrade, EntradaPrecoPadrao &e)
{
    const std::optional<db::Linha> p =
        produtos::FProdutoVenda(conexao, ctx.codEmpresa, ctx.precoPorFilial, codProd.trimmed());
    if (!p)
        return false;
    const auto decimal = [&](const char16_t *coluna) {
        return p->temColuna(coluna) ? p->decimal(coluna) : Decimal();
    };
    e = EntradaPrecoPadrao{};
    e.codProd = codProd.trimmed();
    e.dataMovimento = ctx.dataMovimento;
    e.nivelPreco = ctx.nivelPreco;
    e.precos = {decimal(u"PRECO"), decimal(u"PRECO2"), decimal(u"PRECO3"), decimal(u"PRECO4")};
    e.unidadeSaida = p->temColuna(u"UNIDADESAIDA") ? p->texto(u"UNIDADESAIDA").trimmed() : QString();
    e.unidade = e.unidadeSaida;
    e.usaSusNf = ctx.usaSusNf;
    const db::ListaParametros chave = {{QStringLiteral("P"), e.codProd}, {QStringLiteral("G"), codGrade}};
    const db::Resultado g = conexao.consultar(
        QStringLiteral("SELECT PRECOGRADE FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G"), chave);
    if (!g.vazio())
        e.precoGrade = g.primeira().decimal(u"PRECOGRADE");
    e.colunaPromocao = p->temColuna(u"PRECOPROMO");
    if (e.colunaPromocao && !p->nulo(u"DATAINIPROMO") && !p->nulo(u"DATAFIMPROMO"))
        e.promocao = Promocao{p->data(u"DATAINIPROMO"), p->data(u"DATAFIMPROMO"), p->decimal(u"PRECOPROMO")};
    e.tipoVenda = ctx.codTVenda.trimmed();
    if (!e.tipoVenda.isEmpty()) {
        const db::Resultado t =
            conexao.consultar(QStringLiteral("SELECT USARPRECO FROM TIPOVENDA WHERE CODTVENDA = :C"),
                              {{QStringLiteral("C"), e.tipoVenda}});
        if (!t.vazio())
            e.usarPreco = t.primeira().texto(u"USARPRECO").trimmed();
        if (FTipoVendaDefinePreco(e.tipoVenda, e.usarPreco)) {
            std::optional<Decimal> custo, medio;
            const db::Resultado c = conexao.consultar(
                QStringLiteral("SELECT PRECOCUSTO, PRECOMEDIO FROM COMPPROD WHERE CODEMPRESA = :F AND "
                               "CODPROD = :P AND CODGRADE = '0000'"),
                {{QStringLiteral("F"), ctx.codEmpresa}, {QStringLiteral("P"), e.codProd}});
            if (!c.vazio()) {
                custo = c.primeira().decimal(u"PRECOCUSTO");
                medio = c.primeira().decimal(u"PRECOMEDIO");
            }
            e.precoTipoVenda = FPrecoTipoVenda(e.usarPreco, e.precos, custo, medio);
        }
    }
    if (!ctx.codPrazo.trimmed().isEmpty())
        e.aumentoPrazo = cadastros::FAumentoPrecoCondicao(conexao, ctx.codPrazo.trimmed());
    return true;
}

std::optional<Decimal> FPrecoPadraoDoItem(db::Conexao &conexao, const ContextoPrecoPadrao &ctx,
                                          const QString &codProd, const QString &codGrade)
{
    EntradaPrecoPadrao e;
    if (!FCarregaPrecoPadrao(conexao, ctx, codProd, codGrade, e))
        return std::nullopt;
    return FPrecoPadrao(e).preco;
}

} // namespace faturamento
