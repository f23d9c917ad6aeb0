#include "purchases/entrada/FormulasEntrada.h"

#include "shell/nucleo/ErroNegocio.h"

#include <QStringList>

namespace compras {

namespace {

const QString kErroCusto = QStringLiteral("Erro durante o cálculo do Preço Custo:\r");
const Decimal kCem(100);

void cabecalho(VariaveisFormula &v, const CabecalhoFormula &c)
{
    v[QStringLiteral("MF_TOTALNF")] = c.totalNf;
    v[QStringLiteral("MF_DESCPERC")] = c.descPerc;
    v[QStringLiteral("MF_TOTALIPI")] = c.totalIpi;
    v[QStringLiteral("MF_ENCARGOS")] = c.encargos;
    v[QStringLiteral("MF_ENCNAOTRIBUT")] = c.encNaoTribut;
    v[QStringLiteral("MF_IPIENCARGOS")] = c.ipiEncargos;
    v[QStringLiteral("MF_FRETENF")] = c.freteNf;
    v[QStringLiteral("MF_TOTALICM")] = c.totalIcm;
    v[QStringLiteral("MF_ICMSUBSTIT")] = c.icmSubstit;
    v[QStringLiteral("MF_DESCVLRNF")] = c.descVlrNf;
    v[QStringLiteral("MF_DESCBOLETA")] = c.descBoleta;
    v[QStringLiteral("MF_ENCFORANF")] = c.encForaNf;
    v[QStringLiteral("MF_ALIQICMCONHEC")] = c.aliqIcmConhec;
    v[QStringLiteral("MF_TIPOFRETECONHEC")] = c.cifFob;
    // The freight bill's value shared by the invoices it carried, in this invoice's proportion.
    Decimal frete = c.freteConhec;
    if (c.totalNfConhec > Decimal())
        frete = frete * c.totalNf / c.totalNfConhec;
    v[QStringLiteral("MF_FRETECONHEC")] = frete;
}

void produto(VariaveisFormula &v, const ProdutoFormula &p)
{
    v[QStringLiteral("MF_ALIQICMPROD")] = p.aliqIcmsReg00;
    v[QStringLiteral("MF_BASEICMPROD")] = p.baseIcmsReg00;
    v[QStringLiteral("MF_DVV")] = p.dvv;
}

void item(VariaveisFormula &v, const ItemFormula &i, const Decimal &preco, const Decimal &desconto)
{
    v[QStringLiteral("MF_PRECONF")] = preco;
    v[QStringLiteral("MF_DESCVLR")] = desconto;
    v[QStringLiteral("MF_ALIQIPI")] = i.aliqIpi;
    v[QStringLiteral("MF_ALIQICM")] = i.aliqIcm;
    v[QStringLiteral("MF_BASEICM")] = i.baseIcm;
    v[QStringLiteral("MF_TIPOFISC")] = i.tipoFisc;
    v[QStringLiteral("MF_QTDUNIDSAIDA")] = i.qtdUnidSaida;
    v[QStringLiteral("MF_PRODUTOSTENTRADA")] = i.substrib;
    v[QStringLiteral("MF_ICMSUBSTITEM")] = i.stUnitario * i.qtdUnidSaida;
    v[QStringLiteral("MF_ICMSTFORANF")] = i.stForaUnitario * i.qtdUnidSaida;
}

Decimal fatorIpi(const ItemFormula &i)
{
    return i.aliqIpi / kCem + Decimal(1);
}

Decimal numero(const VariaveisFormula &v, const char *nome)
{
    const auto it = v.find(QString::fromLatin1(nome));
    if (it == v.end())
        return {};
    if (const auto *d = std::get_if<Decimal>(&it->second))
        return *d;
    return {};
}

Decimal avalia(const QString &formula, const VariaveisFormula &v)
{
    return FNumeroDaFormula(shell::FCalculaFormula(formula, FCarregaVar(v)));
}

// The fixed cost's arithmetic (the installation variant), over the loaded variables.
Decimal custoFixo(const VariaveisFormula &v, const ProdutoFormula &p, const QString &estadoFornecedor)
{
    const Decimal h = numero(v, "MF_TOTALNF") - numero(v, "MF_ENCARGOS") - numero(v, "MF_ENCNAOTRIBUT") -
                      numero(v, "MF_FRETENF") - numero(v, "MF_ICMSUBSTIT") + numero(v, "MF_DESCVLRNF");
    const Decimal q = numero(v, "MF_QTDUNIDSAIDA");
    if (h.zero())
        throw shell::ErroNegocio(kErroCusto +
                                 QStringLiteral("A base de rateio da nota (total sem encargos, frete e "
                                                "substituição) é zero."));
    if (q.zero())
        throw shell::ErroNegocio(kErroCusto +
                                 QStringLiteral("A quantidade do item na unidade de estoque é zero."));
    const Decimal u = numero(v, "MF_PRECONF") - numero(v, "MF_DESCVLR");
    const Decimal ipi = numero(v, "MF_ALIQIPI") / kCem;
    const Decimal rateio = u * (ipi + Decimal(1)) * q / h;
    const Decimal a = (numero(v, "MF_ENCARGOS") + numero(v, "MF_FRETENF") + numero(v, "MF_FRETECONHEC") -
                       numero(v, "MF_DESCVLRNF")) *
                      rateio / q;
    if (estadoFornecedor.trimmed() != QLatin1String("MG") && p.substrib == QLatin1String("S")) {
        const Decimal o = a + u + (u + numero(v, "MF_ENCARGOS") * rateio / q) * ipi;
        return o + o * (numero(v, "MF_DVV") / kCem + Decimal(1)) * Decimal::doTexto(u"0.18") -
               u * numero(v, "MF_ALIQICM") / kCem - o * Decimal::doTexto(u"0.0925");
    }
    const Decimal t = u * ipi;
    const Decimal ipiItens = numero(v, "MF_TOTALIPI") - numero(v, "MF_IPIENCARGOS");
    const Decimal w = ipiItens > Decimal() ? q * t / ipiItens : Decimal(1);
    const Decimal x = a + u + t + numero(v, "MF_IPIENCARGOS") * w / q;
    return x - x * Decimal::doTexto(u"0.0925");
}

} // namespace

Decimal FBaseRateioFormula(const CabecalhoFormula &c)
{
    return c.totalNf - c.encargos - c.encNaoTribut - c.freteNf - c.icmSubstit + c.descVlrNf;
}

VariaveisFormula FVariaveisCusto(const CabecalhoFormula &c, const ItemFormula &i, const ProdutoFormula &p,
                                 VarianteCusto variante)
{
    VariaveisFormula v;
    produto(v, p);
    cabecalho(v, c);
    item(v, i, i.precoUnidSaida, i.descVlrUnidSaida);
    v[QStringLiteral("MF_ACRESCIMOCUSTO")] = i.acrescimoCusto;
    PRateioVariaveis(v, variante);
    return v;
}

void PRateioVariaveis(VariaveisFormula &v, VarianteCusto variante)
{
    const Decimal h = numero(v, "MF_TOTALNF") - numero(v, "MF_ENCARGOS") - numero(v, "MF_ENCNAOTRIBUT") -
                      numero(v, "MF_FRETENF") - numero(v, "MF_ICMSUBSTIT") + numero(v, "MF_DESCVLRNF");
    Decimal rateio;
    if (!h.zero()) {
        rateio = (numero(v, "MF_PRECONF") - numero(v, "MF_DESCVLR")) * numero(v, "MF_QTDUNIDSAIDA");
        if (variante != VarianteCusto::RateioSemIPI)
            rateio = rateio * (numero(v, "MF_ALIQIPI") / kCem + Decimal(1));
        rateio = rateio / h;
    }
    v[QStringLiteral("MF_PERCRATEIO")] = rateio;
}

VariaveisFormula FVariaveisSugestao(const CabecalhoFormula &c, const ItemFormula &i, const ProdutoFormula &p,
                                    int preco)
{
    VariaveisFormula v;
    produto(v, p);
    cabecalho(v, c);
    item(v, i, i.precoNf, i.descVlr);
    v[QStringLiteral("MF_PRECOCUSTO")] = p.precoCusto;
    v[QStringLiteral("MF_PRECOMEDIO")] = p.precoMedio;
    v[QStringLiteral("MF_COMISSAO")] = p.comissao;
    v[QStringLiteral("MF_LUCRO")] = preco >= 1 && preco <= 4 ? p.lucro[std::size_t(preco - 1)] : Decimal();
    const Decimal h = FBaseRateioFormula(c);
    v[QStringLiteral("MF_PERCRATEIO")] = h.zero() ? Decimal() : i.precoNf * i.qtdUnidSaida * fatorIpi(i) / h;
    return v;
}

shell::IdentificadorFormula FCarregaVar(const VariaveisFormula &variaveis)
{
    return [&variaveis](
               const QString &nome,
               const std::vector<shell::ValorFormula> &parametros) -> std::optional<shell::ValorFormula> {
        const auto it = variaveis.find(nome);
        if (it == variaveis.end())
            return std::nullopt;
        if (!parametros.empty())
            throw shell::ErroNegocio(QStringLiteral("Identifier %1 does not require parameters").arg(nome));
        return it->second;
    };
}

Decimal FNumeroDaFormula(const QString &resultado)
{
    QString t = resultado.trimmed();
    t.replace(u',', u'.');
    if (const auto d = Decimal::deTexto(t))
        return *d;
    throw shell::ErroNegocio(QStringLiteral("'%1' is not a valid floating point value").arg(resultado));
}

Decimal FPrecoCusto(const QString &formula, const CabecalhoFormula &c, const ItemFormula &i,
                    const ProdutoFormula &p, VarianteCusto variante, const QString &estadoFornecedor)
{
    if (variante != VarianteCusto::CustoFixo && formula.trimmed().isEmpty())
        return {};
    return FPrecoCustoVariaveis(formula, FVariaveisCusto(c, i, p, variante), p, variante, estadoFornecedor);
}

Decimal FPrecoCustoVariaveis(const QString &formula, const VariaveisFormula &v, const ProdutoFormula &p,
                             VarianteCusto variante, const QString &estadoFornecedor)
{
    if (variante != VarianteCusto::CustoFixo && formula.trimmed().isEmpty())
        return {};
    if (variante == VarianteCusto::CustoFixo)
        return custoFixo(v, p, estadoFornecedor);
    try {
        return avalia(formula, v);
    } catch (const shell::ErroNegocio &x) {
        throw shell::ErroNegocio(kErroCusto + x.texto());
    } catch (const std::exception &x) {
        throw shell::ErroNegocio(kErroCusto + QString::fromUtf8(x.what()));
    }
}

Decimal FPrecoSugestao(const QString &formula, const CabecalhoFormula &c, const ItemFormula &i,
                       const ProdutoFormula &p, int preco, QString *aviso)
{
    if (formula.trimmed().isEmpty())
        return {};
    const auto semCompProd = [&](const QString &inicio) {
        if (aviso)
            *aviso = inicio + p.codProd + QStringLiteral(" o mesmo não foi localizado no arquivo CompProd.");
        return Decimal();
    };
    if (!p.temCompProd && formula.contains(QLatin1String("MF_PRECOCUSTO")))
        return semCompProd(
            QStringLiteral("Atenção: Impossível calcular a sugestão de preço de custo\rpara o produto"));
    if (!p.temCompProd && formula.contains(QLatin1String("MF_PRECOMEDIO")))
        return semCompProd(
            QStringLiteral("Atenção: impossível calcular a sugestão de preço médio\rpara o produto"));
    return avalia(formula, FVariaveisSugestao(c, i, p, preco));
}

bool FPodeAtualizarPrecoVenda(const QString &formulaPV, const ProdutoFormula &p, int preco)
{
    if (!formulaPV.contains(QLatin1String("MF_LUCRO")))
        return true;
    return preco >= 1 && preco <= 4 && !p.lucro[std::size_t(preco - 1)].zero();
}

bool FCodigoNaLista(const QString &codigo, const QString &lista)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return false;
    QString atual;
    for (const QChar ch : lista + u' ') {
        if (ch.isLetterOrNumber()) {
            atual += ch;
            continue;
        }
        if (atual == c)
            return true;
        atual.clear();
    }
    return false;
}

} // namespace compras
