#include "purchases/entrada/SubstituicaoTributaria.h"

#include "purchases/entrada/Itens.h"
#include "shell/texto/Funcoes.h"

#include <stdexcept>

namespace compras {

namespace {
const Decimal cem(100);

bool naRegiao(const QString &regiao, const QString &estado)
{
    return !estado.isEmpty() && regiao.split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(estado.trimmed());
}
} // namespace

Decimal FRateioItem(const NotaST &n, const Decimal &v, const Decimal &q)
{
    Decimal g = n.totalNf - n.icmSubstit - n.freteNf - n.encNaoTribut - n.encargos - n.totalIpi;
    if (n.descontoAbateIcms && n.descVlrNf > Decimal())
        g += n.descVlrNf;
    const Decimal qv = q * v;
    if (qv.zero() || g.zero())
        return {};
    return qv / g;
}

Decimal FTotICM(const QString &tipoFisc, const Decimal &baseIcm, const Decimal &aliqIcm,
                const Decimal &aliqIpi, const Decimal &desconto, const Decimal &precoNf,
                const Decimal &quantidade)
{
    const Decimal v = (precoNf - desconto) * quantidade;
    if (tipoFisc == QLatin1String("2") || tipoFisc == QLatin1String("3"))
        return v * baseIcm / cem * aliqIcm / cem;
    return v * (Decimal(1) + aliqIpi / cem) * aliqIcm / cem * baseIcm / cem;
}

DadosSTForaNF PCalculaSTForaNF(const NotaST &n, const ItemST &i)
{
    DadosSTForaNF d;
    d.quantidade = i.quantidade;
    d.precoNf = i.precoNf;
    Decimal u = i.precoNf * n.descPerc / cem + i.descVlr;
    const Decimal s = FRateioItem(n, i.precoNf - u, i.quantidade);
    if (i.quantidade > Decimal())
        u = n.descVlrNf * s / i.quantidade + u;
    d.freteRateado = n.baseIcmFreteNf * s;
    d.encargosRateados = n.encargos > Decimal() ? n.encargos * s : Decimal();
    d.aliqFrete = n.aliqIcmFreteNf;
    if (n.aliqIcmsEncargos > Decimal()) {
        d.aliqEncargos = n.aliqIcmsEncargos;
        d.baseEncargos = cem;
    } else {
        d.aliqEncargos = i.aliqIcm;
        d.baseEncargos = i.baseIcm;
    }
    d.desconto = n.descBaseIcmsStForaNF ? u : Decimal();
    if (i.tipoFisc == QLatin1String("3")) {
        Decimal b = FValorItemLiquido(QStringLiteral("S"), i.consideraDescontoIPI, i.aliqIpi, n.descPerc,
                                      Decimal(), i.descVlr, i.precoNf, i.quantidade);
        if (i.consideraDescontoIPI != QLatin1String("S"))
            b += i.descVlr * i.quantidade;
        d.ipi = b * i.aliqIpi / cem;
    }
    if (!n.descontoAbateIcms)
        u = Decimal();
    d.icmsProprio = FTotICM(i.tipoFisc, i.baseIcm, i.aliqIcm, i.aliqIpi, u, i.precoNf, i.quantidade);
    return d;
}

Decimal PRecalculaValorSTForaNF(const DadosSTForaNF &d, const Decimal &m, const Decimal &a, const Decimal &b)
{
    try {
        const Decimal base =
            (d.precoNf - d.desconto) * d.quantidade + d.ipi + d.freteRateado + d.encargosRateados;
        const Decimal st = (Decimal(1) + m / cem) * base * a / cem * b / cem;
        const Decimal proprio = d.freteRateado * d.aliqFrete / cem + d.icmsProprio +
                                d.encargosRateados * d.aliqEncargos / cem * d.baseEncargos / cem;
        return shell::FArredonda(2, st - proprio);
    } catch (const std::exception &) {
        return {};
    }
}

Decimal FAliqInternaST(const Decimal &aliqIcmInterna, const std::optional<QString> &estado,
                       const RegioesST &r)
{
    if (aliqIcmInterna > Decimal())
        return aliqIcmInterna;
    if (!estado)
        return {};
    for (std::size_t i = 0; i < 4; ++i)
        if (naRegiao(r.regioes[i], *estado))
            return r.aliquotas[i];
    return {};
}

ValoresST PValoresPadraoSTForaNF(const std::optional<QString> &estado, const RegioesST &r,
                                 const Decimal &aliqIcmInterna)
{
    ValoresST v;
    if (estado) {
        std::optional<std::size_t> regiao;
        if (estado->trimmed() == QLatin1String("MG"))
            regiao = 0;
        for (std::size_t i = 1; i < 4 && !regiao; ++i)
            if (naRegiao(r.regioes[i], *estado))
                regiao = i;
        if (regiao)
            v = {r.lucro, r.aliquotas[*regiao], r.bases[*regiao]};
    }
    if (v.aliq.zero())
        v.aliq = aliqIcmInterna;
    return v;
}

shell::Recusa FValidaLucroST(bool ativo, const Decimal &lucro)
{
    if (!ativo)
        return {};
    if (auto r = FValidaValorNegativo(lucro, QStringLiteral("Lucro ST"), QStringLiteral("LucroST")))
        return r;
    if (lucro >= Decimal(1000))
        return shell::Recusa::de(
                   QStringLiteral("O percentual de lucro da Subst. Tributária deve ser menor que 1000."),
                   QStringLiteral("LucroST"))
            .limpando();
    return {};
}

shell::Recusa FValidaAliqST(bool ativo, const Decimal &aliq)
{
    if (!ativo)
        return {};
    if (auto r = FValidaValorNegativo(aliq, QStringLiteral("Aliquota ST"), QStringLiteral("AliqsT")))
        return r;
    if (aliq.zero() || aliq > Decimal(30))
        return shell::Recusa::de(
                   QStringLiteral("O percentual de alíquota da subst. tributária deve ser maior que "
                                  "zero e menor que trinta."),
                   QStringLiteral("AliqsT"))
            .limpando();
    return {};
}

shell::Recusa FValidaBaseST(bool ativo, const Decimal &base)
{
    if (!ativo)
        return {};
    return FValidaValorNegativo(base, QStringLiteral("Base S.T."), QStringLiteral("BaseSt"));
}

shell::Recusa FValidaSTForaNF(const Decimal &lucro, const Decimal &base, const Decimal &aliq,
                              const Decimal &valor)
{
    if (lucro.zero() && base.zero() && aliq.zero() && valor.zero())
        return {};
    if (base.zero())
        return shell::Recusa::de(
            QStringLiteral("Valor da base de substituição não pode ser zero, favor verificar"),
            QStringLiteral("VlrBaseSt"));
    if (aliq.zero())
        return shell::Recusa::de(
            QStringLiteral("Valor da aliquota de substituição não pode ser zero, favor verificar"),
            QStringLiteral("VlrAliqSt"));
    if (lucro.zero())
        return shell::Recusa::de(
            QStringLiteral("Valor do lucro de substituição não pode ser zero, favor verificar"),
            QStringLiteral("VlrLucroST"));
    return {};
}

} // namespace compras
