#include "billing/faturamento/RetencoesNota.h"

#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

// One tax's situation and rate: typed ST gives "99" and no rate; "01" falls back to the default rate.
void situacao(const QString &cst, const QString &stFlag, const Decimal &aliq, const Decimal &padrao,
              QString &cstOut, bool &stOut, Decimal &aliqOut)
{
    stOut = stFlag == QLatin1String("1");
    cstOut = cst.trimmed().isEmpty() ? (padrao > Decimal(0) ? QStringLiteral("01") : QStringLiteral("99"))
                                     : cst.trimmed();
    if (stOut) {
        cstOut = QStringLiteral("99");
    } else if (cstOut == QLatin1String("01")) {
        aliqOut = aliq.zero() ? padrao : aliq;
    } else if (cstOut == QLatin1String("02")) {
        aliqOut = aliq;
    }
}

} // namespace

TDadosPisCofins PDadosPisCofins(const std::optional<DetalhePisCofins> &detalhe, const ParametrosFatura &p)
{
    TDadosPisCofins d;
    if (p.codRegTribut == QLatin1String("1")) {
        d.CstPis = d.CstCofins = QStringLiteral("99");
        return d;
    }
    const DetalhePisCofins v = detalhe.value_or(DetalhePisCofins{});
    situacao(v.pisCst, v.pisSt, v.aliqPis, p.percPis, d.CstPis, d.PisST, d.AliqPis);
    situacao(v.cofinsCst, v.cofinsSt, v.aliqCofins, p.percCofins, d.CstCofins, d.CofinsST, d.AliqCofins);
    return d;
}

bool FRetemPisCofins(bool servico, const QString &tpOperacao, const ClienteFatura &c)
{
    if (tpOperacao != QLatin1String("1") && tpOperacao != QLatin1String("3") &&
        tpOperacao != QLatin1String("4"))
        return false;
    if (c.retemPisCofins != QLatin1String("S") || c.optanteSimples == QLatin1String("S"))
        return false;
    return servico || (c.codSegmento.size() <= 3 && c.segmentoRetemPisCofins);
}

Retencoes PCalculaRetencoes(const std::vector<ItemFatura> &itens, const QString &tpOperacao,
                            const ParametrosFatura &p, const ClienteFatura &c, bool imprimir)
{
    Retencoes r;
    if (!imprimir)
        return r;
    const Decimal cem(100);
    Decimal servicos;
    QStringList aliquotas;
    for (const ItemFatura &i : itens) {
        const bool servico = i.tipoProd == QLatin1String("S");
        const TDadosPisCofins d = PDadosPisCofins(i.pisCofins, p);
        if (FRetemPisCofins(servico, tpOperacao, c)) {
            const Decimal pis = shell::FArredonda(2, i.totalRateado * d.AliqPis / cem);
            const Decimal cofins = shell::FArredonda(2, i.totalRateado * d.AliqCofins / cem);
            r.ValorRetencoes += i.totalRateado / cem * p.percCsll + pis + cofins;
        }
        if (!servico)
            continue;
        const Decimal s = shell::FArredonda(2, i.totalRateado);
        servicos += s;
        if (i.aliqIss > Decimal(0)) {
            r.BaseIss += s;
            r.ValorIss += shell::FArredonda(2, i.aliqIss * i.totalRateado / cem);
            // Whole rates, compared whole: 5 is not taken for the "5" inside "2,5".
            const QString a = FTextoCurto(i.aliqIss);
            if (!aliquotas.contains(a))
                aliquotas << a;
        }
    }
    for (const QString &a : aliquotas)
        r.AliquotasIss += a + QLatin1Char('/');
    if (p.vlrMinPisCofins > r.ValorRetencoes)
        r.ValorRetencoes = Decimal(0);
    if (c.optanteSimples == QLatin1String("N") && c.pessoaFJ == QLatin1String("J")) {
        r.AliquotaIrrf = p.aliqIrrf;
        r.ValorIrrf = shell::FArredonda(2, servicos * r.AliquotaIrrf / cem);
        if (p.vlrMinimoIrrf > r.ValorIrrf)
            r.ValorIrrf = Decimal(0);
    }
    return r;
}

} // namespace faturamento
