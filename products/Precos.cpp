#include "Precos.h"

#include "products/MensagensProdutos.h"
#include "shell/texto/Funcoes.h"

namespace produtos {

namespace {

Decimal pct(const Decimal &v)
{
    return v / Decimal(100);
}

} // namespace

std::optional<Decimal> FBasePrecoVenda(const QString &calcPVMedioCusto, const Decimal &precoMedio,
                                       const Decimal &precoCusto, const Decimal &sugestao)
{
    std::optional<Decimal> base;
    if (calcPVMedioCusto == u"S")
        base = precoMedio;
    else if (calcPVMedioCusto == u"N")
        base = precoCusto;
    else if (calcPVMedioCusto == u"U")
        base = sugestao;
    if (base && *base <= Decimal(0))
        return std::nullopt;
    return base;
}

std::optional<Decimal> FPrecoPeloLucro(const Decimal &base, const Decimal &dvv, const Decimal &lucro,
                                       int decimais)
{
    if (base <= Decimal(0) || lucro <= Decimal(0))
        return std::nullopt;
    return shell::FArredonda(decimais, base * (Decimal(1) + pct(dvv)) * (Decimal(1) + pct(lucro)));
}

std::optional<Decimal> PCalcPrecoVenda(const ParametrosPreco &p, const Decimal &precoMedio,
                                       const Decimal &custo, const Decimal &sugestao, const Decimal &dvv,
                                       const Decimal &lucro, int decimais)
{
    if (p.calcPrecoVenda != u"S" || !p.calcPVMedioCusto)
        return std::nullopt;
    const std::optional<Decimal> base = FBasePrecoVenda(*p.calcPVMedioCusto, precoMedio, custo, sugestao);
    if (!base)
        return std::nullopt;
    return FPrecoPeloLucro(*base, dvv, lucro, decimais);
}

std::optional<Decimal> FLucroPeloPreco(const QString &calcTxLucro, const Decimal &preco, const Decimal &custo)
{
    if (calcTxLucro != u"S" || preco.zero() || custo.zero())
        return std::nullopt;
    return (preco / custo - Decimal(1)) * Decimal(100);
}

bool FPodeAlterarPreco(const QString &precosAAlterar, int faixa)
{
    if (faixa >= 1 && faixa <= 4)
        return shell::FContem(QString::number(faixa), precosAAlterar);
    if (faixa == 5)
        return shell::FContem(QStringLiteral("C"), precosAAlterar);
    return false;
}

std::optional<Decimal> FPrecoPelaMargem(const Decimal &custo, const Decimal &margem)
{
    if (margem <= Decimal(0))
        return std::nullopt;
    return shell::FArredonda(3, custo * (Decimal(1) + pct(margem)));
}

Decimal FCalculaNovoCusto(const EntradaCusto &e, bool acumulativo)
{
    const Decimal b = e.PrecoNf * (Decimal(1) - pct(e.DescontoPerc)) - e.DescontoVlr;
    if (!acumulativo)
        return b + b * pct(e.AliqIPI) + b * pct(e.FretePerc) + b * pct(e.DifIcms) + e.FreteVlr +
               e.OutrasDespesas + b * pct(e.OutrasDespesasPerc) +
               (b * pct(e.FretePerc) + e.FreteVlr) * pct(e.IcmsFretePerc) + b * pct(e.Financeiro);
    const Decimal comIpi = b * (Decimal(1) + pct(e.AliqIPI));
    Decimal v = comIpi * (Decimal(1) + pct(e.FretePerc)) * (Decimal(1) + pct(e.DifIcms));
    v = (v + e.FreteVlr + e.OutrasDespesas) * (Decimal(1) + pct(e.OutrasDespesasPerc));
    v += (comIpi * pct(e.FretePerc) + e.FreteVlr) * pct(e.IcmsFretePerc);
    return v * (Decimal(1) + pct(e.Financeiro));
}

shell::Recusa FValidaDescontoCusto(const Decimal &descontoPerc)
{
    if (descontoPerc <= Decimal(100))
        return {};
    return shell::Recusa::de(kMsgDescontoCustoAcimaDeCem, QStringLiteral("DescontoPerc"))
        .comTitulo(QStringLiteral("Aviso"));
}

} // namespace produtos
