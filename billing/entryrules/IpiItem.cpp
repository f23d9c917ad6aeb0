#include "IpiItem.h"

namespace faturamento {

namespace {

const Decimal kCem(100);

} // namespace

ResultadoIpi PCalculaValorIPI(const Decimal &precoNf, const Decimal &quantidade, const Decimal &aliqIpi)
{
    ResultadoIpi r;
    if (aliqIpi > kCem || aliqIpi.sinal() < 0) {
        r.texto = QStringLiteral("Aliq. IPI não pode ser maior que 100% nem menor que 0%!");
        r.campo = QStringLiteral("AliqIpi");
        r.limpaCampo = true;
        r.valorIpi = Decimal();
        return r;
    }
    r.aliqIpi = aliqIpi;
    r.valorIpi = precoNf * quantidade * aliqIpi / kCem;
    return r;
}

ResultadoIpi PCalculaAliquotaIPI(const Decimal &precoNf, const Decimal &quantidade, const Decimal &aliqIpi,
                                 const Decimal &valorIpi)
{
    const Decimal total = precoNf * quantidade;
    const bool semTotal = precoNf.sinal() <= 0 || quantidade.sinal() <= 0;
    ResultadoIpi r;
    if (semTotal || (valorIpi.sinal() >= 0 && valorIpi <= total)) {
        r.valorIpi = valorIpi;
        r.aliqIpi = total.sinal() > 0 ? valorIpi * kCem / total : aliqIpi;
        return r;
    }
    r.texto = QStringLiteral("Valor IPI não pode ser maior que o Valor Total nem menor que zero!");
    r.campo = QStringLiteral("ValorIPI");
    r.aliqIpi = aliqIpi;
    r.valorIpi = total * aliqIpi / kCem;
    return r;
}

bool FIpiDoProdutoAplica(const QString &tipoPedido, bool devCmp, bool ipiOperacao)
{
    if (tipoPedido == QLatin1String("2"))
        return true;
    if (tipoPedido == QLatin1String("B") && devCmp)
        return true;
    return ipiOperacao;
}

ResultadoIpi PCarregaIPIItem(const IpiItemProduto &i)
{
    if (i.opcaoItem == shell::ModoTela::Alteracao)
        return PCalculaValorIPI(i.precoNf, i.quantidade, i.aliqIpi);
    if (i.aliqProduto.sinal() > 0)
        return PCalculaValorIPI(i.precoNf, i.quantidade, i.aliqProduto);
    if (i.valorProduto.sinal() > 0) {
        const Decimal valor = i.quantidade.sinal() == 0 ? i.valorProduto : i.valorProduto * i.quantidade;
        return PCalculaAliquotaIPI(i.precoNf, i.quantidade, i.aliqIpi, valor);
    }
    ResultadoIpi r;
    r.aliqIpi = i.aliqIpi;
    r.valorIpi = i.valorIpi;
    return r;
}

} // namespace faturamento
