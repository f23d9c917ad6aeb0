#include "purchases/entrada/Itens.h"

#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

const Decimal cem(100);

shell::Recusa recusaLimpando(const QString &texto, const QString &campo,
                             shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    auto r = shell::Recusa::de(texto, campo, tipo);
    r.limpando();
    return r;
}

} // namespace

shell::Recusa FValidaValorNegativo(const Decimal &valor, const QString &nome, const QString &campo)
{
    if (!valor.negativo())
        return {};
    return recusaLimpando(QStringLiteral("Valor inválido. Não é permitido valor negativo para o campo ") +
                              nome + QStringLiteral("."),
                          campo);
}

shell::Recusa FProdutoLiberado(const QString &codProd, const QString &ativo, const QString &bloqueado)
{
    if (ativo == QLatin1String("N") && !codProd.startsWith(QLatin1Char('P')))
        return recusaLimpando(QStringLiteral("Produto desativado."), QStringLiteral("CodProd"));
    if (bloqueado == QLatin1String("S"))
        return recusaLimpando(QStringLiteral("Produto bloqueado para movimentação."),
                              QStringLiteral("CodProd"));
    return {};
}

Decimal FValorItemLiquido(const QString &tipo, const QString &consideraDescontoIPI, const Decimal &aliqIpi,
                          const Decimal &descPerc, const Decimal &desconto2, const Decimal &descVlr,
                          const Decimal &precoNf, const Decimal &quantidade)
{
    const Decimal f = Decimal(1) - descPerc / cem;
    Decimal t = (precoNf - desconto2 - descVlr) * quantidade * f;
    if (tipo == QLatin1String("C")) {
        const Decimal h = consideraDescontoIPI == QLatin1String("S") ? (precoNf - desconto2 - descVlr) * f
                                                                     : (precoNf - desconto2) * f;
        t += quantidade * h * aliqIpi / cem;
    }
    return t;
}

Decimal FBaseIpiItem(const QString &consideraDescontoIPI, const Decimal &descPerc, const Decimal &descVlr,
                     const Decimal &precoNf, const Decimal &quantidade)
{
    Decimal base = FValorItemLiquido(QStringLiteral("S"), consideraDescontoIPI, Decimal(), descPerc,
                                     Decimal(), descVlr, precoNf, quantidade);
    if (consideraDescontoIPI != QLatin1String("S"))
        base += descVlr * quantidade;
    return base;
}

Decimal PTotalizaItem(const Decimal &quantidade, const Decimal &precoNf, const Decimal &descVlr)
{
    return quantidade * (precoNf - descVlr);
}

namespace {

// A discount typed on the item: the total follows the unit price, or the unit price the total.
ItemChecado recalculaComDesconto(const ValoresItem &v)
{
    ItemChecado c;
    if (v.descVlr > Decimal()) {
        if (v.precoNf > Decimal() && v.quantidade > Decimal())
            c.precoTotal = PTotalizaItem(v.quantidade, v.precoNf, v.descVlr);
        else if (v.precoTotal > Decimal() && v.quantidade > Decimal())
            c.precoNf = v.precoTotal / v.quantidade - v.descVlr;
    }
    return c;
}

} // namespace

ItemChecado PrecoNFExit2(bool habilitado, const ValoresItem &v, bool solicitaVlrTotal,
                         const std::optional<PrecoOrdem> &ordem)
{
    // A disabled field cannot be corrected, so it is not refused (focusing it would trap the clerk).
    if (!habilitado)
        return {};
    if (!solicitaVlrTotal && v.precoNf <= Decimal())
        return {shell::Recusa::de(QStringLiteral("Valor unitário não pode ser negativo ou zero."),
                                  QStringLiteral("PrecoNf"))};
    if (auto r = FValidaValorNegativo(v.precoNf, QStringLiteral("Valor Unitário"), QStringLiteral("PrecoNf")))
        return {r};
    ItemChecado c;
    if (v.precoNf > Decimal() && v.quantidade > Decimal())
        c.precoTotal = PTotalizaItem(v.quantidade, v.precoNf, v.descVlr);
    if (ordem && !ordem->percTolerancia.zero()) {
        const Decimal preco = shell::FArredonda(ordem->decimais, v.precoNf);
        const Decimal daOrdem = shell::FArredonda(ordem->decimais, ordem->precoUnit);
        const Decimal limite = ordem->precoUnit + ordem->percTolerancia * ordem->precoUnit / cem;
        if (preco > daOrdem && preco > limite)
            return {
                recusaLimpando(QStringLiteral("Atenção o valor do preço unitário do produto está acima do\r"
                                              "percentual de tolerância aceito na OC."),
                               QStringLiteral("PrecoNf"))};
    }
    return c;
}

ItemChecado DescVlrExit2(bool habilitado, const ValoresItem &v)
{
    if (!habilitado)
        return {};
    if (auto r = FValidaValorNegativo(v.descVlr, QStringLiteral("Desc. Valor Unitário"),
                                      QStringLiteral("DescVlr")))
        return {r};
    if (v.precoNf > Decimal() && v.descVlr >= v.precoNf)
        return {recusaLimpando(QStringLiteral("Desconto deve ser menor que o valor unitário."),
                               QStringLiteral("DescVlr"))};
    if (v.descVlr > v.totalNf)
        return {recusaLimpando(QStringLiteral("O valor do desconto não pode ser maior que o total da nota."),
                               QStringLiteral("DescVlr"))};
    return recalculaComDesconto(v);
}

ItemChecado PercDescExit2(bool habilitado, const ValoresItem &v)
{
    if (!habilitado)
        return {};
    if (auto r = FValidaValorNegativo(v.percDesc, QStringLiteral("Percentual de Desc. Valor Unitário"),
                                      QStringLiteral("PercDesc")))
        return {r};
    if (v.percDesc >= cem)
        return {recusaLimpando(QStringLiteral("Desconto percentual deve ser menor que 100%."),
                               QStringLiteral("PercDesc"))};
    return recalculaComDesconto(v);
}

ItemChecado AliqIpiExit2(bool habilitado, const ValoresItem &v)
{
    if (!habilitado)
        return {};
    if (auto r =
            FValidaValorNegativo(v.aliqIpi, QStringLiteral("Alíquota de IPI"), QStringLiteral("AliqIpi")))
        return {r};
    if (v.aliqIpi > cem)
        return {recusaLimpando(QStringLiteral("Aliq. Ipi não pode ser maior que 100."),
                               QStringLiteral("AliqIpi"))};
    ItemChecado c;
    if (!v.okComFoco)
        c.vlrAliqIpi =
            FBaseIpiItem(v.consideraDescontoIPI, v.descPercNota, v.descVlr, v.precoNf, v.quantidade) *
            v.aliqIpi / cem;
    return c;
}

ItemChecado FValidaValorIPI(bool habilitado, const ValoresItem &v)
{
    if (!habilitado)
        return {};
    if (auto r =
            FValidaValorNegativo(v.vlrAliqIpi, QStringLiteral("Valor IPI"), QStringLiteral("VlrAliqIPI")))
        return {r};
    if (v.vlrAliqIpi > PTotalizaItem(v.quantidade, v.precoNf, v.descVlr)) {
        ItemChecado c{
            shell::Recusa::de(QStringLiteral("Valor do IPI não pode ser maior que o total do item."),
                              QStringLiteral("VlrAliqIPI"), shell::TipoMensagem::Informacao)};
        c.vlrAliqIpi = Decimal();
        return c;
    }
    ItemChecado c;
    const Decimal base =
        FBaseIpiItem(v.consideraDescontoIPI, v.descPercNota, v.descVlr, v.precoNf, v.quantidade);
    if (!v.okComFoco && base > Decimal())
        c.aliqIpi = v.vlrAliqIpi * cem / base;
    return c;
}

shell::Recusa AliqIcmexit2(bool habilitado, const Decimal &aliqIcm)
{
    if (!habilitado)
        return {};
    if (auto r = FValidaValorNegativo(aliqIcm, QStringLiteral("Alíquota ICMS"), QStringLiteral("AliqIcm")))
        return r;
    if (aliqIcm > cem)
        return recusaLimpando(QStringLiteral("Aliq. Icm não pode ser maior que 100."),
                              QStringLiteral("AliqIcm"));
    return {};
}

shell::Recusa BaseIcmExit2(bool habilitado, const Decimal &baseIcm)
{
    if (!habilitado)
        return {};
    return FValidaValorNegativo(baseIcm, QStringLiteral("Base ICMS"), QStringLiteral("BaseIcm"));
}

ItemChecado PrecoTotalExit2(bool habilitado, const ValoresItem &v)
{
    if (!habilitado)
        return {};
    if (auto r =
            FValidaValorNegativo(v.precoTotal, QStringLiteral("Valor Total"), QStringLiteral("PrecoTotal")))
        return {r};
    ItemChecado c;
    if (v.precoTotal > Decimal() && v.quantidade > Decimal()) {
        if (v.precoNf.zero())
            c.precoNf = (v.precoTotal + v.descVlr * v.quantidade) / v.quantidade;
        else if (v.precoNf > Decimal())
            c.precoTotal = PTotalizaItem(v.quantidade, v.precoNf, v.descVlr);
    }
    return c;
}

ItemChecado FConfereQuantidadeOrdem(const QuantidadeOrdem &q)
{
    const bool alteracao = q.modoItem == QLatin1String("A");
    const Decimal depois = shell::FArredonda(
        q.decimais, q.entregue + (alteracao ? q.quantidade - q.quantidadeAntiga : q.quantidade));
    const Decimal pedida = shell::FArredonda(q.decimais, q.pedida);
    auto volta = [&](shell::Recusa r) {
        ItemChecado c{std::move(r)};
        c.quantidade = alteracao ? q.quantidadeAntiga : Decimal();
        return c;
    };
    if (pedida < depois && q.bloqueiaMaior)
        return {shell::Recusa::de(QStringLiteral("Quantidade da NF está maior que a quantidade da OC."),
                                  QStringLiteral("Quantidade"))};
    if (q.prodNaoCadOC == 2 && !q.percTolerancia.zero()) {
        const Decimal margem = q.percTolerancia * q.pedida / cem;
        auto texto = [&](const QString &linha) {
            return QStringLiteral("O produto ") + q.codProd +
                   QStringLiteral(" não poderá ser incluído na nota.\r") + linha +
                   QStringLiteral("\re ultrapassou o percentual de tolerância aceito.\r") +
                   QStringLiteral("Verifique a quantidade informada e o percentual de tolerância");
        };
        if (pedida < depois && depois > q.pedida + margem)
            return volta(
                shell::Recusa::de(texto(QStringLiteral("Sua quantidade está maior que a quantidade da OC")),
                                  QStringLiteral("Quantidade")));
        if (pedida > depois && depois < q.pedida - margem)
            return volta(
                shell::Recusa::de(texto(QStringLiteral("Sua quantidade está menor que a quantidade da OC")),
                                  QStringLiteral("Quantidade")));
    }
    return {};
}

shell::Recusa FConfereTotalCabecalho(TotalCabecalho qual, bool habilitado, const Decimal &valor,
                                     const Decimal &totalNf, const Decimal &baseIcmNota)
{
    struct Linha
    {
        const char *campo;
        const char *nome;
        const char *mensagem;
    };
    static const Linha linhas[] = {
        {"TotalIPI", "Total IPI", "Total IPI não pode ser maior que o total NF."},
        {"TotalIcm", "Total ICMS", "Total ICMS não pode ser maior que o total NF."},
        {"IcmSubstit", "Subst.Tributária", "Substituição tributária não pode ser maior que o total NF."},
        {"Encargos", "Encargos", "O valor de encargos não pode ser maior que o total da NF."},
        {"DescBoleta", "Desconto fora NF", "Desconto fora NF não pode ser maior que o total NF."},
    };
    if (!habilitado)
        return {};
    const Linha &l = linhas[static_cast<int>(qual)];
    const QString campo = QString::fromUtf8(l.campo);
    if (auto r = FValidaValorNegativo(valor, QString::fromUtf8(l.nome), campo))
        return r;
    if (valor > totalNf)
        return recusaLimpando(QString::fromUtf8(l.mensagem), campo);
    if (qual == TotalCabecalho::TotalIcm && valor > Decimal() && baseIcmNota <= Decimal()) {
        auto r = shell::Recusa::de(
            QStringLiteral("Atenção!\rA base do ICMS informada é zero. Não será possível informar ") +
                shell::FFormataNumero(QStringLiteral("###,###0.00"), valor) +
                QStringLiteral(" para o valor do ICMS.\rFavor conferir os valores da Nota Fiscal."),
            QStringLiteral("IcmSubstit"), shell::TipoMensagem::Informacao);
        return r;
    }
    return {};
}

} // namespace compras
