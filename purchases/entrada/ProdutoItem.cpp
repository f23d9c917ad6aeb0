#include "purchases/entrada/ProdutoItem.h"

#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

const QString kCodProd = QStringLiteral("CodProd");
const QString kQuantidade = QStringLiteral("Quantidade");

shell::Recusa limpaProduto(const QString &texto, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    auto r = shell::Recusa::de(texto, kCodProd, tipo);
    r.limpando();
    return r;
}

QString valor(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), v).trimmed();
}

} // namespace

ProdutoChecado CodProdExit2(const EntradaProdutoItem &e)
{
    ProdutoChecado c;
    if (!e.produto) {
        c.recusa = limpaProduto(QStringLiteral("Código não cadastrado."));
        return c;
    }
    const ProdutoDoItem &p = *e.produto;
    if (p.kit) {
        c.recusa =
            limpaProduto(QStringLiteral("Este produto é um kit, não é possível fazer a entrada do mesmo."),
                         shell::TipoMensagem::Informacao);
        return c;
    }
    if (auto r = FProdutoLiberado(p.codProd, p.ativo, p.bloqueado)) {
        c.recusa = r;
        return c;
    }
    if (e.modoItem != QLatin1String("E") && !e.okComFoco && !p.codProdBaixa.trimmed().isEmpty())
        c.avisos.push_back(
            {shell::TipoMensagem::Informacao,
             QStringLiteral("O produto informado baixa estoque no produto ") + p.codProdBaixa +
                 QStringLiteral(" com fator de conversão ") + p.fatorConvBaixa.normalizado().texto() +
                 QLatin1Char(' ') + p.multDivBaixa +
                 QStringLiteral(".\rEsta movimentação não será feita para o produto a baixar e sim "
                                "para o produto informado.")});
    if (e.consignado) {
        const auto &k = *e.consignado;
        const bool devolve = e.atualEst == QLatin1String("S") && e.devConsig == QLatin1String("S");
        const bool fatura = e.atualEst == QLatin1String("N") && e.fatMercConsig == QLatin1String("S");
        const Decimal livre =
            shell::FArredonda(6, (devolve ? k.estoqueEmConsig : k.estoqueConsig) - k.quantBloqueada);
        if ((devolve || fatura) && livre <= Decimal()) {
            c.recusa = limpaProduto(
                QStringLiteral(
                    "Este produto não possui nenhuma consignação que possa ser devolvida, pois a quantidade "
                    "consignada (\"") +
                    (devolve ? QStringLiteral("EstoqueEmConsig") : QStringLiteral("EstoqueConsig")) +
                    QStringLiteral("\" - \"QuantBloqueada\") do mesmo está zerada ou negativa."),
                shell::TipoMensagem::Informacao);
            return c;
        }
    }
    if (!e.nfOrigem.trimmed().isEmpty() && e.devolvivel && e.devolvivel->zero()) {
        c.recusa = limpaProduto(
            QStringLiteral("Este produto não pode ser devolvido, pois não faz parte da N.F. \"") +
                e.nfOrigem.trimmed() + QStringLiteral("\" ou já foi devolvido.\rFavor verificar."),
            shell::TipoMensagem::Informacao);
        return c;
    }
    const bool inclusao = e.modoItem == QLatin1String("I");
    if (e.itemExiste) {
        if (inclusao) {
            c.recusa = shell::Recusa::de(QStringLiteral("Item já cadastrado para este cabeçalho."), kCodProd);
            c.limpaItem = true;
        }
        return c;
    }
    if (!inclusao) {
        if (e.modoItem != QLatin1String("CItens"))
            c.recusa = limpaProduto(QStringLiteral("Produto não cadastrado para este cabeçalho."));
        return c;
    }
    if (!e.comOrdem)
        return c;
    if (!e.ordem) {
        const QString texto = QStringLiteral("Este produto não foi encontrado na lista de produtos da OC.");
        if (e.prodNaoCadOC == 2) {
            c.recusa = shell::Recusa::de(texto, kCodProd);
            c.limpaItem = true;
        } else {
            c.avisos.push_back({shell::TipoMensagem::Aviso, texto});
        }
        return c;
    }
    const Decimal pedida = shell::FArredonda(e.decimaisQuantidade, e.ordem->pedida);
    const Decimal entregue = shell::FArredonda(e.decimaisQuantidade, e.ordem->entregue);
    if (pedida <= entregue)
        c.avisos.push_back({shell::TipoMensagem::Aviso,
                            QStringLiteral("Este produto já excedeu sua quantidade de entrega na OC")});
    c.quantidadeDaOrdem = pedida - entregue;
    return c;
}

ItemChecado QuantidadeExit2(const EntradaQuantidade &q)
{
    if (!q.habilitado)
        return {};
    if (q.quantidade <= Decimal())
        return {shell::Recusa::de(QStringLiteral("Quantidade deve ser maior que zero."), kQuantidade)};
    if (q.seriesDigitadas && !q.okComFoco && q.quantidade < Decimal(*q.seriesDigitadas)) {
        const QString n = QString::number(*q.seriesDigitadas);
        ItemChecado c{shell::Recusa::de(QStringLiteral("A quantidade mínima deste produto é ") + n +
                                            QStringLiteral(", pois possui ") + n +
                                            QStringLiteral(" nº(s) de série cadastrado(s)."),
                                        kQuantidade)};
        c.quantidade = Decimal(*q.seriesDigitadas);
        return c;
    }
    if (q.saldoConsignado && shell::FArredonda(6, *q.saldoConsignado) < shell::FArredonda(6, q.quantidade)) {
        ItemChecado c{shell::Recusa::de(
            (q.devConsig
                 ? QStringLiteral(
                       "A quantidade máxima deste produto que pode ser devolvida por este cliente é de ")
                 : QStringLiteral("A quantidade máxima deste produto que pode ser faturada para este "
                                  "fornecedor é de ")) +
                valor(*q.saldoConsignado) + QStringLiteral(" (na unidade de saída padrão)."),
            kQuantidade, shell::TipoMensagem::Informacao)};
        c.quantidade = Decimal();
        return c;
    }
    if (q.modoItem == QLatin1String("A") && q.loteConsumido && *q.loteConsumido > Decimal() &&
        shell::FArredonda(4, q.quantidade) < shell::FArredonda(4, *q.loteConsumido)) {
        ItemChecado c{shell::Recusa::de(
            QStringLiteral("Existem movimentações para um lote do produto ") + q.codProd +
                QStringLiteral(" nesta NF.\rA quantidade mínima aceita nesta NF para este produto é de ") +
                q.loteConsumido->texto(q.decimais, QLatin1Char(',')) + QStringLiteral("."),
            kQuantidade)};
        c.quantidade = q.quantidadeGravada;
        return c;
    }
    if (!q.nfOrigem.trimmed().isEmpty() && q.devolvivel &&
        shell::FArredonda(4, q.quantidade) > shell::FArredonda(4, *q.devolvivel)) {
        ItemChecado c{shell::Recusa::de(
            QStringLiteral("Não é possível devolver uma quantidade maior do que ") + valor(*q.devolvivel) +
                QStringLiteral(
                    ", pois esta é a quantidade que pode ser devolvida deste produto na nota fiscal \"") +
                q.nfOrigem.trimmed() + QStringLiteral("\"."),
            kQuantidade, shell::TipoMensagem::Informacao)};
        c.recusa.limpando();
        return c;
    }
    if (q.ordem)
        return FConfereQuantidadeOrdem(*q.ordem);
    return {};
}

} // namespace compras
