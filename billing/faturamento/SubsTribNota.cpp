#include "billing/faturamento/SubsTribNota.h"

#include "billing/regras/ImpostosItem.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

bool naRegiao(const QString &lista, const QString &uf)
{
    const QString u = uf.trimmed();
    return !u.isEmpty() && (lista.trimmed() == u || lista.contains(u));
}

} // namespace

ResultadoStItem PCalculaSubsTribItem(const ItemFatura &item, const ContextoSt &c, StNota &st)
{
    ResultadoStItem r;
    const Decimal cem(100);
    Decimal P, A, B, V;
    if (!c.operacao.subsTribManual && c.cliente.tipoCliente != QLatin1String("0")) {
        const int regiao = FAchaRegiaoIcms(c.parametros.regioes, c.cliente.estadoEnt, c.cliente.estado);
        if (item.st) {
            const ProdutoSt &p = *item.st;
            const auto usa = [&](int i) {
                if (p.regioes[i].substTrib) {
                    P = p.regioes[i].percBase;
                    A = p.regioes[i].percIcms;
                }
            };
            if (c.cliente.pessoaFJ == QLatin1String("F")) {
                // A natural person outside the home region pays the region-4 rates whatever the
                // delivery state's region.
                usa(naRegiao(c.parametros.regioes[0], c.cliente.estado) ? 3 : 4);
            } else if (regiao == 0) {
                const QString seg = p.codSegmentoSubTribSaida.trimmed();
                if (seg.isEmpty() || seg == c.cliente.codSegmento.trimmed())
                    usa(0);
            } else if (regiao == 1 || regiao == 2) {
                usa(regiao);
            }
        }
        const Decimal D = item.aliqIpi > Decimal(0) ? item.quantidade * item.precoUnit : Decimal(0);
        if (P > Decimal(0))
            B = c.operacao.ipiBaseSt ? P * (item.totalRateado + item.aliqIpi / cem * D) / cem
                                     : P * item.totalRateado / cem;
        if (c.parametros.varianteSubsTribPelaAliquotaItem) {
            const Decimal C = item.aliqIcm > Decimal(0)
                                  ? (item.precoUnit - item.descontoVlr) * item.quantidade *
                                        (Decimal(1) - c.descontoPerc / cem) * item.baseIcm / cem
                                  : Decimal(0);
            V = item.aliqIcm * (B - C) / cem;
        } else if (B > Decimal(0)) {
            V = B * A / cem;
        }
        if (item.st && item.st->substribSaida && item.precoMaxVenda && *item.precoMaxVenda > Decimal(0)) {
            if (*item.precoMaxVenda >= item.precoUnit) {
                B = item.quantidade * *item.precoMaxVenda;
                V = A * B / cem - A * item.totalRateado / cem;
            } else {
                B = V = Decimal(0);
            }
        }
    }
    st.baseCalculada = shell::FArredonda(2, st.baseCalculada + B);
    st.valorCalculado = shell::FArredonda(2, st.valorCalculado + V);
    st.somaPercBase += P;
    st.somaPercIcms += A;
    r.baseAcumulada = st.baseCalculada;
    r.valorAcumulado = st.valorCalculado;
    r.somaPercBase = st.somaPercBase;
    r.somaPercIcms = st.somaPercIcms;
    r.baseItem = B;
    r.valorItem = V;
    return r;
}

ResultadoSt PCalculaSubsTrib(const ContextoSt &c, StNota &st, Decimal &valorNotaFiscal,
                             bool desmarcandoImprimir)
{
    ResultadoSt r;
    if (c.operacao.subsTribManual) {
        r.manual = true;
        if (!c.imprimir) {
            valorNotaFiscal -= st.valorNota;
            st.valorNota = st.baseNota = Decimal(0);
            return r;
        }
        r.edicaoStHabilitada = c.notaComplemento;
        st.valorNota = st.baseNota = Decimal(0);
        for (const ItemFatura &i : c.itens) {
            st.valorNota += i.vlrIcmsSt;
            st.baseNota += i.vlrBaseIcmsSt;
        }
        valorNotaFiscal += st.valorNota;
        return r;
    }
    if (!c.parametros.subsTribSaida || c.notaComplemento || c.devolucaoComImpostos)
        return r;
    st.baseCalculada = st.valorCalculado = st.somaPercBase = st.somaPercIcms = Decimal(0);
    ResultadoStItem ultimo;
    for (const ItemFatura &i : c.itens)
        ultimo = PCalculaSubsTribItem(i, c, st);
    st.valorNota = ultimo.valorAcumulado;
    st.baseNota = ultimo.baseAcumulada;
    if (c.imprimir) {
        valorNotaFiscal += st.valorNota;
    } else {
        st.valorNota = st.baseNota = Decimal(0);
        if (desmarcandoImprimir)
            valorNotaFiscal -= ultimo.valorAcumulado;
    }
    return r;
}

} // namespace faturamento
