#include "billing/faturamento/TotaisNota.h"

#include "shell/estoque/MvGeral.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

const Decimal kCem(100);

bool vendaOuRevenda(const QString &tp)
{
    return tp == QLatin1String("2") || tp == QLatin1String("3") || tp == QLatin1String("4");
}

QString valorLinha(const Decimal &v)
{
    return shell::formataMascara(QStringLiteral("#######0.00"), v);
}

} // namespace

Decimal FTotalPedidoNota(const std::vector<ItemFatura> &itens, const shell::TotalPedidoArgs &a, int decimais)
{
    std::vector<shell::ItemTotalPedido> valores;
    valores.reserve(itens.size());
    for (const ItemFatura &i : itens)
        valores.push_back({i.quantidade, i.precoUnit, i.descontoVlr});
    Decimal total = shell::FTotalPedido(valores, a, decimais);
    if (a.incluiIPI)
        for (const ItemFatura &i : itens)
            if (i.aliqIpi > Decimal(0))
                total = shell::FArredonda(decimais, total + i.aliqIpi / kCem * i.quantidade * i.precoUnit);
    return total;
}

bool FNotaComplemento(const OperacaoFatura &o, bool emiteNFe)
{
    if (o.tpOperacao != QLatin1String("C") && o.tpOperacao != QLatin1String("D"))
        return false;
    return !(emiteNFe && (o.nfeAjuste == QLatin1String("1") || o.nfeAjuste == QLatin1String("2")));
}

bool FIpiNaoDestacado(const OperacaoFatura &o)
{
    return o.ipiNaoDestaca;
}

bool FSTNaoDestacada(const OperacaoFatura &o)
{
    return o.tpOperacao.toUpper() == QLatin1String("B") && o.stNaoDestaca;
}

bool FDevolucaoComImpostos(const OperacaoFatura &o, const ParametrosFatura &p)
{
    return o.devCmp && p.informaImpostosDevolucao && !FIpiNaoDestacado(o) && !FSTNaoDestacada(o);
}

bool FNotaImportacao(const QString &cfopCabec, const QString &cfopCabec2)
{
    const auto importa = [](const QString &c) {
        return c.startsWith(QLatin1Char('3')) || c.mid(5, 1) == QLatin1String("3");
    };
    return importa(cfopCabec) || importa(cfopCabec2);
}

AliquotaFrete FAliquotaIcmsFrete(const EntradaAliquotaFrete &e)
{
    const auto cheia = [](const Decimal &r) { return AliquotaFrete{r, r > Decimal(0) ? kCem : Decimal(0)}; };
    if (e.devolucao) {
        const Decimal frete = e.devolucao->freteNf > Decimal(0) ? e.devolucao->freteNf : Decimal(1);
        return {e.devolucao->aliqIcmFreteNf, e.devolucao->baseIcmFreteNf * kCem / frete};
    }
    if (e.maiorAliquota)
        return cheia(e.maiorAliquotaItens);
    if (e.freteEstado && e.aliquotaEstadoCliente)
        return cheia(*e.aliquotaEstadoCliente);
    if (e.ufFilial != QLatin1String("DF"))
        return e.itemAtual.value_or(AliquotaFrete{});
    const bool dezessete = e.estadoEntCliente == QLatin1String("DF") || e.pessoaFJ == QLatin1String("F");
    return {Decimal(dezessete ? 17 : 12), kCem};
}

Decimal FIcmsDispensadoItem(const Decimal &descontoVlrItem, const Decimal &precoUnit, const Decimal &aliqIpi,
                            const Decimal &quantidade, const Decimal &percBaseIcms, const Decimal &aliqIcms,
                            const Decimal &descontoPerc, bool pessoaFisica, bool ipiSempreBaseIcm)
{
    if (!(percBaseIcms > Decimal(0) && percBaseIcms < kCem))
        return Decimal(0);
    const Decimal ipi = aliqIpi > Decimal(0) ? aliqIpi / kCem * quantidade * precoUnit : Decimal(0);
    const Decimal g = (kCem - percBaseIcms) / kCem;
    const Decimal h = quantidade * (precoUnit - descontoVlrItem);
    const Decimal d = Decimal(1) - descontoPerc / kCem;
    if (!pessoaFisica && !ipiSempreBaseIcm)
        return shell::FArredonda(2, d * h * aliqIcms / kCem * g);
    return shell::FArredonda(2, g * aliqIcms / kCem * (h * d + ipi));
}

Decimal FCalculaInssRetido(const Decimal &percentual, const Decimal &base)
{
    return base * percentual / kCem;
}

Decimal FValorFreteNF(const TotaisNota &t)
{
    return t.TipoFrete == TipoFreteNota::Autonomo ? Decimal(0) : t.Frete;
}

FreteAutonomo FLinhaFreteAutonomo(const Decimal &frete, const Decimal &aliquota)
{
    const Decimal base = frete * Decimal(80) / kCem;
    FreteAutonomo f;
    f.icms = base * aliquota / kCem;
    f.linha = kPrefixoLinhaFrete + valorLinha(frete) + QStringLiteral("; Cred. Presm. 20%-> ") +
              valorLinha(frete * Decimal(20) / kCem) + QStringLiteral("; B.C. ICMS Frete-> ") +
              valorLinha(base) + QStringLiteral("; Alíquota-> ") + FTextoCurto(aliquota) +
              QStringLiteral("%; Vlr. ICMS Frete-> ") + valorLinha(f.icms);
    return f;
}

void PCalculaBaseIcmsImportacao(TotaisNota &t, const ContextoTotais &c)
{
    if (!FNotaImportacao(c.cfopCabec, c.cfopCabec2) || !c.parametros.calcBaseIcmsImportacao)
        return;
    Decimal G;
    for (const ItemFatura &i : c.itens)
        G += i.quantidade * i.precoUnit;
    Decimal base, icms, ipiTotal;
    for (const ItemFatura &i : c.itens) {
        const Decimal valor = i.precoUnit * i.quantidade;
        const Decimal ipi = i.aliqIpi > Decimal(0) ? i.aliqIpi / kCem * valor : Decimal(0);
        // An order of no value shares no expenses; a rate of 100 % leaves no base to divide.
        const Decimal despesas = G.zero() ? Decimal(0) : valor / G * t.OutrasDespesas;
        const Decimal divisor = Decimal(1) - i.aliqIcm / kCem;
        const Decimal b =
            divisor.zero() ? Decimal(0) : (valor + ipi + despesas) / divisor * (i.baseIcm / kCem);
        base += b;
        icms += b * i.aliqIcm / kCem;
        ipiTotal += ipi;
    }
    t.ValorNotaFiscal += icms;
    t.ValorIpi = ipiTotal;
    if (c.operacao.icms) {
        t.ValorIcm = icms;
        t.BaseIcm = base;
    }
}

// An import's value as its invoices will total it (their TOTALNF, which the receivables follow): with
// the expenses shared out, the goods at their price, each expense's share, and the IPI, the one typed
// over the duty when it applies; then the duty the NF-e declares.
void PCalculaValorImportacao(TotaisNota &t, const ContextoTotais &c)
{
    const ImportacaoTotais &imp = c.importacao;
    if (!imp.ativa)
        return;
    if (imp.rateiaDespesas) {
        const int dec = c.parametros.decimaisValorNF;
        Decimal itens;
        for (const ItemFatura &i : c.itens)
            itens += i.quantidade * i.precoUnit;
        RateioImportacao r;
        r.doForm = {t.Frete, t.Seguro, t.OutrasDespesas, imp.impostoImport};
        r.itensNota = itens;
        r.totalPedido = imp.totalPedido;
        const DespesasImportacao d = FDespesasDaNotaImportacao(r, dec);
        Decimal ipi = t.ValorIpi;
        if (imp.ipiImport > Decimal(0) &&
            (!FNotaImportacao(c.cfopCabec, c.cfopCabec2) || c.parametros.codigoBaseIcmsImportacao == -2)) {
            ipi = imp.ipiImport / kCem * (d.impostoImport + itens + FValorFreteNF(t) + t.Seguro);
        }
        t.ValorNotaFiscal = FValorNotaImportacao(ipi, d, itens, imp.impostoII);
        return;
    }
    t.ValorNotaFiscal += imp.impostoII;
}

DespesasImportacao FDespesasDaNotaImportacao(const RateioImportacao &r, int decimais)
{
    const auto parte = [&](const Decimal &valor, const Decimal &itens) {
        return r.totalPedido.zero() ? Decimal() : shell::FArredonda(decimais, valor * itens / r.totalPedido);
    };
    const auto despesa = [&](const Decimal &valor, const Decimal &anteriores) {
        if (!r.ultima)
            return parte(valor, r.itensNota);
        return parte(valor, r.itensAnteriores + r.itensNota) - anteriores;
    };
    return {despesa(r.doForm.frete, r.anteriores.frete), despesa(r.doForm.seguro, r.anteriores.seguro),
            despesa(r.doForm.outrasDespesas, r.anteriores.outrasDespesas),
            // The duty is the order's whole: the last invoice takes what the others left of it.
            r.ultima ? r.doForm.impostoImport - r.anteriores.impostoImport
                     : parte(r.doForm.impostoImport, r.itensNota)};
}

Decimal FValorNotaImportacao(const Decimal &ipi, const DespesasImportacao &despesas, const Decimal &itens,
                             const Decimal &impostoII)
{
    return ipi + despesas.frete + despesas.outrasDespesas + despesas.seguro + itens + impostoII;
}

ResultadoTotais PCalculaTotaisNF(TotaisNota &t, const ContextoTotais &c, OrigemCalculo origem)
{
    ResultadoTotais r;
    const OperacaoFatura &op = c.operacao;
    const ParametrosFatura &par = c.parametros;
    const bool autonomo = t.TipoFrete == TipoFreteNota::Autonomo;
    t.autonomoHabilitado = autonomo;
    if (t.DescontoPerc < Decimal(0)) {
        r.recusa = shell::Recusa::de(kMsgDescontoPercNegativo, QStringLiteral("DescontoPerc"));
        r.interrompido = true;
        return r;
    }
    if (t.DescontoVlr < Decimal(0)) {
        r.recusa = shell::Recusa::de(kMsgDescontoVlrNegativo, QStringLiteral("DescontoVlr"));
        r.interrompido = true;
        return r;
    }
    if (t.ValorNotaFiscal > Decimal(0) && t.ValorNotaFiscal < t.DescontoVlr) {
        r.recusa = shell::Recusa::de(kMsgDescontoMaiorQueNota, QStringLiteral("DescontoVlr"));
        r.interrompido = true;
        return r;
    }
    // A maximum of 0 is no maximum, as for the check before writing.
    if (!par.percMaxDescNF.zero() && t.DescontoPerc > par.percMaxDescNF) {
        if (!c.criandoFatura && t.DescontoPerc != c.descontoPercPedido)
            r.recusa = shell::Recusa::de(kMsgDescontoAcimaMaximo, QStringLiteral("DescontoPerc"));
        r.interrompido = true;
        return r;
    }
    const Decimal centavo = Decimal::deEscalado(1, 2);
    r.descontoAlterado = (t.DescontoPerc - c.descontoPercPedido).abs() > centavo ||
                         (t.DescontoVlr - c.descontoVlrPedido).abs() > centavo;

    if (origem == OrigemCalculo::TipoFrete || origem == OrigemCalculo::Frete) {
        Decimal aliquota;
        if (par.icmsFreteMaiorAliquota)
            aliquota = FAliquotaIcmsFrete(c.aliquotaFrete).aliquota;
        else if (autonomo)
            aliquota = c.aliquotaEstadoCliente.value_or(Decimal(0));
        else
            aliquota = c.aliquotaEstadoFilial.value_or(Decimal(0));
        r.freteRecalculado = true;
        t.OutrasDespesas -= t.ValorIcmsFreteAutonomo;
        if (autonomo) {
            const FreteAutonomo f = FLinhaFreteAutonomo(t.Frete, aliquota);
            t.linhaFrete = f.linha;
            t.ValorIcmsFreteAutonomo = f.icms;
            t.OutrasDespesas += f.icms;
        } else {
            t.linhaFrete.clear();
            t.ValorIcmsFreteAutonomo = Decimal(0);
        }
        t.linhaIcmsDispensado.clear();
        if (op.icmsBaseReduzida && vendaOuRevenda(op.tpOperacao) && t.ValorIcmsDispensado > Decimal(0))
            t.linhaIcmsDispensado = QStringLiteral("ICMS dispensado: R$ ") +
                                    shell::formataMascara(QStringLiteral("0.00"), t.ValorIcmsDispensado);
    }

    const bool devolucaoImpostos = FDevolucaoComImpostos(op, par);
    const bool pagoSoma = t.TipoFrete == TipoFreteNota::Pago && par.somarFreteCifTotalNF;
    Decimal total;
    if (FNotaComplemento(op, c.emiteNFe)) {
        const Decimal frete = t.TipoFrete == TipoFreteNota::APagar || pagoSoma ? t.Frete : Decimal(0);
        total = t.VlrNota + frete + t.OutrasDespesas + t.Seguro - t.DescontoVlr;
    } else {
        shell::TotalPedidoArgs a;
        a.aplicaDesconto = true;
        a.descontoPerc = t.DescontoPerc;
        a.descontoVlr = t.DescontoVlr;
        a.frete = FValorFreteNF(t);
        a.outrasDespesas = t.OutrasDespesas;
        a.seguro = t.Seguro;
        a.tipoFrete = QString::number(int(t.TipoFrete) + 1);
        a.incluiIPI = !devolucaoImpostos;
        total = FTotalPedidoNota(c.itens, a, par.decimaisValorNF);
        if (pagoSoma)
            total += t.Frete;
        if (devolucaoImpostos) {
            if (t.st.valorNota.zero())
                total += t.ValorIpi + t.IcmsSubsTrib;
            else if (op.subsTribManual && t.st.valorNota > Decimal(0))
                total += t.ValorIpi + t.st.valorNota;
        }
    }
    t.ValorNotaFiscal = total;

    if (!devolucaoImpostos) {
        const ContextoSt st{op,
                            par,
                            c.cliente,
                            c.itens,
                            t.DescontoPerc,
                            c.imprimir,
                            FNotaComplemento(op, c.emiteNFe),
                            devolucaoImpostos};
        t.edicaoStHabilitada = PCalculaSubsTrib(st, t.st, t.ValorNotaFiscal).edicaoStHabilitada;
    }
    if (op.icmsBaseReduzida && vendaOuRevenda(op.tpOperacao))
        t.ValorNotaFiscal -= t.ValorIcmsDispensado;
    PCalculaBaseIcmsImportacao(t, c);
    PCalculaValorImportacao(t, c);
    if (c.retemInss) {
        t.ValorInssRetido = FCalculaInssRetido(t.PercInss, t.ValorNotaFiscal);
        t.ValorNotaFiscal -= t.ValorInssRetido;
        r.recompoeDadosAdic = true;
    }
    return r;
}

shell::Recusa FValidaDescontoMaximo(const std::vector<ItemFatura> &itens, const Decimal &percMaxDescNF)
{
    if (percMaxDescNF.zero() || itens.empty())
        return {};
    Decimal bruto, liquido;
    for (const ItemFatura &i : itens) {
        bruto += i.quantidade * i.precoUnit;
        liquido += i.totalRateado;
    }
    if (bruto.zero() || (Decimal(1) - liquido / bruto) * kCem <= percMaxDescNF)
        return {};
    return shell::Recusa::de(QStringLiteral("Valor total de desconto ultrapassou o limite permitido de ") +
                                 FTextoCurto(percMaxDescNF) + QStringLiteral("%."),
                             QStringLiteral("DescontoPerc"));
}

shell::Recusa FValidaPercINSS(bool retemInss, const Decimal &percInss)
{
    if (retemInss && percInss > kCem)
        return shell::Recusa::de(kMsgInssAcimaCem, QStringLiteral("edINSS"));
    return {};
}

shell::Recusa FValidaValorNaoNegativo(const Decimal &valor, bool habilitado, const QString &campo,
                                      const QString &nomeCampo)
{
    if (!habilitado || !(valor < Decimal(0)))
        return {};
    return shell::Recusa::de(QStringLiteral("O campo %1 não pode ser menor que zero.").arg(nomeCampo), campo)
        .limpando();
}

} // namespace faturamento
