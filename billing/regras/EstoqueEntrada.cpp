#include "billing/regras/EstoqueEntrada.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

void ProdutosAutorizados::PLogaQuantProd(const QString &codProd, const Decimal &quantidade,
                                         const QString &codGrade)
{
    m_linhas[{codProd, codGrade}] = quantidade;
}

std::optional<Decimal> ProdutosAutorizados::quantidade(const QString &codProd, const QString &codGrade) const
{
    const auto i = m_linhas.find({codProd, codGrade});
    return i == m_linhas.end() ? std::nullopt : std::optional<Decimal>(i->second);
}

std::vector<QuantidadeProduto> ProdutosAutorizados::linhas() const
{
    std::vector<QuantidadeProduto> v;
    for (const auto &[k, q] : m_linhas)
        v.push_back({k.first, k.second, q});
    return v;
}

bool ProdutosAutorizados::FQteProdAutorizada(const QString &codProd, const QString &codGrade,
                                             const Decimal &quantidade, int decimais, bool kit) const
{
    if (kit)
        return true;
    const std::optional<Decimal> liberada = this->quantidade(codProd, codGrade);
    return liberada && shell::FArredonda(decimais, quantidade) == shell::FArredonda(decimais, *liberada);
}

bool ProdutosAutorizados::FAutorizQteProd(const QString &codProd, const QString &codGrade,
                                          const Decimal &quantidade, int decimais, bool kit, bool liberada)
{
    if (!FQteProdAutorizada(codProd, codGrade, quantidade, decimais, kit) && !liberada)
        return false;
    PLogaQuantProd(codProd, quantidade, codGrade);
    return true;
}

bool ProdutosAutorizados::FAutorizQteProds(const std::vector<QuantidadeProduto> &lista, int decimais,
                                           const std::function<bool(const QString &)> &kit, bool liberada)
{
    bool todas = true;
    for (const QuantidadeProduto &q : lista)
        if (!FQteProdAutorizada(q.codProd, q.codGrade, q.quantidade, decimais, kit && kit(q.codProd))) {
            todas = false;
            break;
        }
    if (todas)
        return true;
    if (!liberada)
        return false;
    for (const QuantidadeProduto &q : lista)
        PLogaQuantProd(q.codProd, q.quantidade, q.codGrade);
    return true;
}

namespace {

[[noreturn]] void erroConversao(const QString &codProd)
{
    throw shell::ErroNegocio(
        QStringLiteral("O produto %1 tem a conversão de baixa de estoque inválida: o fator "
                       "deve ser maior que zero e a operação M (multiplica) ou D (divide).")
            .arg(codProd));
}

void confereConversao(const QString &codProd, const Decimal &fator, const QString &multDiv)
{
    const QString m = multDiv.trimmed().toUpper();
    if ((m != u"M" && m != u"D") || !(fator > Decimal()))
        erroConversao(codProd);
}

} // namespace

Decimal FConverteParaBaixa(const QString &codProd, const Decimal &quantidade, const Decimal &fator,
                           const QString &multDiv)
{
    confereConversao(codProd, fator, multDiv);
    return multDiv.trimmed().toUpper() == u"D" ? quantidade / fator : quantidade * fator;
}

Decimal FConverteDaBaixa(const QString &codProd, const Decimal &estoque, const Decimal &fator,
                         const QString &multDiv)
{
    confereConversao(codProd, fator, multDiv);
    return multDiv.trimmed().toUpper() == u"D" ? estoque * fator : estoque / fator;
}

Decimal FEstoqueLivre(const Decimal &estoque, const Decimal &bloqueada, bool estoqueEmTransito)
{
    return estoqueEmTransito ? estoque : estoque - bloqueada;
}

Decimal FDescontaItensPedido(const QString &base, const Decimal &estoqueBase,
                             const std::vector<LinhaPedidoEstoque> &outrasLinhas)
{
    Decimal tomado;
    for (const LinhaPedidoEstoque &l : outrasLinhas) {
        if (l.codProd.trimmed() == base.trimmed())
            tomado += l.quantidade;
        else if (l.codProdBaixa.trimmed() == base.trimmed())
            tomado += FConverteParaBaixa(l.codProd, l.quantidade, l.fatorConvBaixa, l.multDivBaixa);
    }
    return estoqueBase - tomado;
}

Decimal FEstoqueDisponivel(const ProdutoEstoque &produto, const Decimal &estoque, const Decimal &bloqueada,
                           bool estoqueEmTransito, const QString &codGrade, bool jaConvertido,
                           const std::vector<LinhaPedidoEstoque> &outrasLinhas)
{
    const Decimal livre = FEstoqueLivre(estoque, bloqueada, estoqueEmTransito);
    if (!produto.codProdBaixa.trimmed().isEmpty() && !jaConvertido)
        return FConverteDaBaixa(produto.codProd,
                                FDescontaItensPedido(produto.codProdBaixa, livre, outrasLinhas),
                                produto.fatorConvBaixa, produto.multDivBaixa);
    if (jaConvertido && produto.grade != 2)
        return livre;
    if (produto.grade != 2 && codGrade.trimmed() != u"0000")
        return livre;
    return FDescontaItensPedido(produto.codProd, livre, outrasLinhas);
}

} // namespace faturamento
