#include "billing/faturamento/GravacaoNota.h"
#include "billing/digitacao/ContabilEntrada.h"

#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "shell/db/SemContagem.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

// The columns keep four places; a quotient of 18 would not fit the engine's 64 bits.
Decimal q4(const Decimal &v)
{
    return v.arredondado(4);
}

db::Valor dataOuNulo(const std::optional<QDate> &d)
{
    if (!d || !d->isValid())
        return std::monostate{};
    return *d;
}

db::Valor horaOuNulo(const QString &h)
{
    const QString t = h.trimmed();
    if (t.isEmpty() || t == QLatin1String(":"))
        return std::monostate{};
    return h;
}

// The rate as the rates' text shows it ("5", "2,5").
QString textoAliquota(const Decimal &aliq)
{
    return aliq.normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
}

bool vendaDeProducao(const QString &tipoOperacao)
{
    return tipoOperacao == QLatin1String("2") || tipoOperacao == QLatin1String("3") ||
           tipoOperacao == QLatin1String("4");
}

// The first invoice's header values are spread by the item's share; an import order takes them only
// when CalcBaseICMSImportacao is -2.
bool rateiaCabecalho(const ContextoItemNota &c, const Decimal &rateio)
{
    const bool semRateioImportacao = c.cfopImportacao && c.calcBaseIcmsImportacao != -2;
    return !semRateioImportacao && rateio > Decimal() &&
           (c.freteNoTotal > Decimal() || c.despesasTributadas > Decimal() ||
            c.descontoCabecalho > Decimal() || c.freteNaBaseIcms > Decimal());
}

} // namespace

ValoresCabecalhoNota FValoresCabecalhoDaNota(int k, const ValoresCabecalhoNota &doForm)
{
    return k <= 1 ? doForm : ValoresCabecalhoNota{};
}

FreteNota FFreteDaNota(int k, int tipoFrete, const Decimal &frete, bool somaFreteCifTotal,
                       bool freteIncideIcms)
{
    FreteNota f;
    if (k > 1 || tipoFrete == 3)
        return f;
    f.noTotal = shell::FFreteNoTotalNota(tipoFrete, frete, somaFreteCifTotal);
    if (freteIncideIcms)
        f.naBaseIcms = frete;
    return f;
}

Decimal FRateioItemNota(const ItemIcmsNota &i, const ContextoItemNota &c)
{
    return c.primeiraNota && c.totalRateio > Decimal()
               ? shell::FValorItemIPI(i.quantidade, i.precoUnit, i.descontoVlr, c.descontoPerc, i.aliqIpi) /
                     c.totalRateio
               : Decimal();
}

IcmsItemNota FSomaIcmsItemNota(const ItemIcmsNota &i, const ContextoItemNota &c, const Decimal &rateio,
                               TotaisItensNota &t)
{
    const int dec = c.decimais;
    const Decimal cem(100);
    const Decimal &q = i.quantidade;
    const Decimal &p = i.precoUnit;
    const Decimal ipiItem = i.aliqIpi > Decimal() ? i.aliqIpi / cem * q * p : Decimal();
    Decimal baseIcmItem;
    if (c.cfopImportacao && c.calcBaseIcmsImportacao == 1) {
        // The import's ICMS is grossed up over the item's share of the order's value, not rounded.
        if (c.operacaoIcms && !c.valorItensImportacao.zero() && i.aliqIcm < cem) {
            const Decimal parte = q * p / c.valorItensImportacao;
            const Decimal bruto =
                (q * p + ipiItem + c.outrasDespesasImportacao * parte) / (Decimal(1) - i.aliqIcm / cem);
            baseIcmItem = i.baseIcm / cem * bruto;
            t.totalIcm += i.aliqIcm / cem * baseIcmItem;
        }
    } else {
        Decimal v = c.descAbateIcms ? (Decimal(1) - c.descontoPerc / cem) * q * (p - i.descontoVlr) : q * p;
        if (c.pessoaFisica || c.ipiSempreBaseIcm)
            v += ipiItem;
        t.totalIcm = shell::FArredonda(dec, i.baseIcm / cem * i.aliqIcm / cem * v + t.totalIcm);
        if (i.aliqIcm > Decimal())
            baseIcmItem = i.baseIcm / cem * v;
    }

    // The first invoice's header values, by the item's share.
    if (rateiaCabecalho(c, rateio)) {
        if (c.descAbateIcms)
            t.totalIcm = shell::FArredonda(dec, t.totalIcm - i.baseIcm / cem * i.aliqIcm / cem *
                                                                 c.descontoCabecalho * rateio);
        else
            t.totalIcm = shell::FArredonda(dec, t.totalIcm);
        if (i.baseIcm > Decimal() && i.aliqIcm > Decimal()) {
            if (c.descAbateIcms)
                baseIcmItem -= i.baseIcm / cem * c.descontoCabecalho * rateio;
            Decimal a = c.aliqIcmsFrete, pb = c.percBaseIcmsFrete;
            const Decimal a2 = a, p2 = pb;
            if (!c.freteIncideIcms) {
                a = Decimal();
                pb = Decimal();
            }
            t.totalIcm = shell::FArredonda(dec, c.freteNaBaseIcms * rateio * a / cem * pb / cem + t.totalIcm);
            baseIcmItem += c.freteNaBaseIcms * rateio * pb / cem;
            t.totalIcm =
                shell::FArredonda(dec, rateio * c.despesasTributadas * a2 / cem * p2 / cem + t.totalIcm);
            baseIcmItem += c.despesasTributadas * rateio * p2 / cem;
        }
    }

    IcmsItemNota r{baseIcmItem, i.aliqIcm * baseIcmItem / cem};
    if (c.icmsBaseReduzida && vendaDeProducao(c.tipoOperacao) && i.baseIcm > Decimal() && i.baseIcm < cem)
        t.icmsReduzido += r.valor / (i.baseIcm / cem) - r.valor;
    t.baseIcm = shell::FArredonda(dec, baseIcmItem) + shell::FArredonda(dec, t.baseIcm);
    return r;
}

IcmsNota FIcmsDosItens(const std::vector<ItemIcmsNota> &itens, ContextoItemNota c)
{
    c.primeiraNota = true;
    c.totalRateio = Decimal();
    for (const ItemIcmsNota &i : itens)
        c.totalRateio += shell::FValorItemIPI(i.quantidade, i.precoUnit, i.descontoVlr, Decimal(), i.aliqIpi);
    TotaisItensNota t;
    for (const ItemIcmsNota &i : itens)
        FSomaIcmsItemNota(i, c, FRateioItemNota(i, c), t);
    return {t.baseIcm, t.totalIcm};
}

ItemNota FCalculaItemNota(const ItemPedidoNota &item, const ContextoItemNota &c, const DadosItemNota &dados,
                          TotaisItensNota &t)
{
    const int dec = c.decimais;
    const Decimal cem(100);
    const Decimal &q = item.quantidade;
    const Decimal &p = item.precoUnit;
    const Decimal &dv = item.descontoVlr;

    ItemNota r;
    r.codEmpresa = c.codEmpresa;
    r.numNf = c.numNf;
    r.serie = c.serie;
    r.codProd = item.codProd;
    r.codGrade = item.codGrade;
    r.quantidade = q;
    r.codTribut = item.codTribut;
    r.precoUnit = p;
    r.descontoVlr = dv;
    r.aliqIpi = item.aliqIpi;
    r.aliqIcm = item.aliqIcm;
    r.baseIcm = item.baseIcm;
    r.codCsosn = item.codCsosn;
    r.aliqIss = dados.servico ? item.aliqIss : Decimal();
    r.cstPis = dados.cstPis;
    if (dados.aliqPis > Decimal() && !dados.pisSt) {
        r.aliqPis = dados.aliqPis;
        r.vlrPis = shell::FArredonda(2, item.totalRateado * dados.aliqPis / cem);
    }
    r.cstCofins = dados.cstCofins;
    if (dados.aliqCofins > Decimal() && !dados.cofinsSt) {
        r.aliqCofins = dados.aliqCofins;
        r.vlrCofins = shell::FArredonda(2, item.totalRateado * dados.aliqCofins / cem);
    }
    if (dados.retemPisCofins)
        t.valorRetencoes += item.totalRateado / cem * c.percCsll + r.vlrPis + r.vlrCofins;
    r.codPedido = item.codPedido;
    r.tipoPedido = item.tipoPedido;
    r.unidadeSaida = item.unidadeSaida;
    r.qtdeUnidPadrao = item.qtdeUnidPadrao;
    r.cfop = item.cfop;
    r.valorIpi = item.aliqIpi > Decimal() ? item.aliqIpi / cem * q * p : Decimal();
    if (c.emiteNFe && c.ipiNfNaoDestaca && r.valorIpi > Decimal()) {
        r.vlrIpiNDest = r.valorIpi;
        r.valorIpi = Decimal();
        r.aliqIpi = Decimal();
    }
    r.pagina = c.pagina;
    r.numFormulario = c.numFormulario;

    // ISS of a service.
    if (dados.servico) {
        t.totalServicos += shell::FArredonda(2, item.totalRateado);
        if (item.aliqIss > Decimal()) {
            t.baseIss += shell::FArredonda(2, item.totalRateado);
            t.totalIss += shell::FArredonda(2, item.aliqIss * item.totalRateado / cem);
            const QString aliq = textoAliquota(item.aliqIss);
            if (!t.aliquotasIss.contains(aliq))
                t.aliquotasIss << aliq;
        }
    }
    t.valorPermuta += dados.valorPermuta;

    const Decimal baseIpiItem = item.aliqIpi > Decimal() ? q * p : Decimal();
    const Decimal ipiItem = item.aliqIpi / cem * baseIpiItem;
    t.valorImportacao += p * q;
    t.totalItens += shell::FArredonda(dec, (p - dv) * q);
    const ItemIcmsNota icmsItem{q, p, dv, item.aliqIpi, item.aliqIcm, item.baseIcm};
    const Decimal rateio = FRateioItemNota(icmsItem, c);

    // ICMS on profit.
    if (c.usarIcmLucroProduto)
        if (const std::optional<IcmLucroItem> lucro =
                FIcmLucroItem({c.segmentoCliente, dados.segmentoIcmLucro, dados.percIcmMargemLucro,
                               dados.aliqInternaIcmLucro, p, dv, q, c.descontoPerc, c.ufFilial,
                               c.estadoCliente, c.aliquotaEstadoCliente}))
            t.totalIcmLucro = shell::FArredonda(dec, lucro->valor() + t.totalIcmLucro);

    const IcmsItemNota icms = FSomaIcmsItemNota(icmsItem, c, rateio, t);
    t.baseIpi = shell::FArredonda(dec, t.baseIpi + baseIpiItem);
    t.totalIpi = shell::FArredonda(dec, t.totalIpi + ipiItem);
    if (rateiaCabecalho(c, rateio)) {
        const Decimal f = c.ipiIncideFrete ? c.freteNoTotal : Decimal();
        for (const Decimal &valor : {f, c.despesasTributadas}) {
            if (t.baseIpi > Decimal() && valor > Decimal()) {
                t.baseIpi = shell::FArredonda(dec, t.baseIpi + (valor - c.descontoCabecalho) * rateio);
                t.totalIpi = shell::FArredonda(
                    dec, item.aliqIpi / cem * (valor - c.descontoCabecalho) * rateio + t.totalIpi);
            }
        }
    }

    // Substitution tax: typed on the items, or computed; the header sums it as the form does, each
    // addition rounded.
    if (c.subsTribSaida) {
        r.percBaseSubsTribSaida = dados.percBaseSubsTrib;
        r.percIcmsSubsTribSaida = dados.percIcmsSubsTrib;
        r.vlrBaseIcmsSt = dados.baseSubsTrib;
        r.vlrIcmsSt = dados.valorSubsTrib;
    }
    if (c.subsTribManual) {
        r.vlrBaseIcmsSt = item.vlrBaseIcmsSt;
        r.vlrIcmsSt = item.vlrIcmsSt;
    }
    if (c.subsTribSaida || c.subsTribManual) {
        t.baseSubsTrib = shell::FArredonda(2, t.baseSubsTrib + r.vlrBaseIcmsSt);
        t.valorSubsTrib = shell::FArredonda(2, t.valorSubsTrib + r.vlrIcmsSt);
    }

    r.percRateioItem = rateio * cem;
    r.totDescItem = dv * q + c.descontoPerc / cem * (p - dv) * q + c.descontoCabecalho * rateio;
    r.vlrBaseIcms = icms.base;
    r.vlrIcms = icms.valor;
    if (c.tipoOperacao == QLatin1String("B") && c.stNfNaoDestaca)
        r.vlrIcmsStNDest = r.vlrIcmsSt;
    if (c.pesoPorNota && dados.peso)
        t.peso += *dados.peso * item.qtdeUnidPadrao;
    return r;
}

DadosItemNota FDadosProdutoItemNota(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd)
{
    DadosItemNota d;
    if (const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, codProd))
        d.servico = p->tipoProd.trimmed().toUpper() == QLatin1String("S");
    if (const std::optional<db::Linha> v =
            produtos::FProdutoVenda(conexao, codEmpresa, QStringLiteral("N"), codProd)) {
        d.segmentoIcmLucro = v->texto(u"SEGMENTOICMLUCRO");
        d.percIcmMargemLucro = v->nulo(u"PERCICMMARGEMLUCRO") ? Decimal() : v->decimal(u"PERCICMMARGEMLUCRO");
        d.aliqInternaIcmLucro =
            v->nulo(u"ALIQINTERNAICMLUCRO") ? Decimal() : v->decimal(u"ALIQINTERNAICMLUCRO");
        d.peso = v->nulo(u"PESO") ? Decimal() : v->decimal(u"PESO");
    }
    return d;
}

RetencoesItensNota FRetencoesDaNota(const TotaisItensNota &t, const Decimal &vlrMinPisCofins,
                                    const Decimal &aliqIrrf, const Decimal &vlrMinimoIrrf,
                                    const QString &optanteSimples, const QString &pessoaFJ)
{
    RetencoesItensNota r;
    r.valorRetencoes = vlrMinPisCofins > t.valorRetencoes ? Decimal() : t.valorRetencoes;
    if (optanteSimples.trimmed().toUpper() == QLatin1String("N") &&
        pessoaFJ.trimmed().toUpper() == QLatin1String("J")) {
        r.aliqIrrf = aliqIrrf;
        r.irrf = shell::FArredonda(2, t.totalServicos * aliqIrrf / Decimal(100));
        if (vlrMinimoIrrf > r.irrf)
            r.irrf = Decimal();
    }
    return r;
}

Decimal FTotalNota(const TotaisItensNota &t, const TotalNotaArgs &a)
{
    const int dec = a.decimais;
    Decimal total = shell::FArredonda(dec, a.outrasDespesas + a.seguro + a.freteNoTotal - a.descontoVlr);
    total -= a.icmsDispensado;
    total -= a.inssRetido;
    const Decimal desconto = shell::FArredonda(dec, a.descontoPerc * t.totalItens / Decimal(100));
    total = a.devolucaoComImpostos ? shell::FArredonda(dec, total + t.totalItens - desconto)
                                   : shell::FArredonda(dec, total + t.totalItens + t.totalIpi - desconto);
    total += t.valorSubsTrib + a.totalIcmLucro;
    return total - t.valorPermuta - a.vlrRetPisCofins - a.irrf - a.issRetido;
}

std::optional<IpiImportacao> FIpiImportacao(const EntradaIpiImportacao &e)
{
    if (!e.cfopImportacao || e.ipiImport <= Decimal() ||
        (e.notaImportacao && e.codigoBaseIcmsImportacao != -2))
        return std::nullopt;
    IpiImportacao r;
    r.base = e.impostoImport + e.valorImportacao + e.frete + e.seguro;
    r.total = e.ipiImport / Decimal(100) * r.base;
    return r;
}

shell::Recusa FConfereNotaUnica(const ConferenciaNotaUnica &c)
{
    if (!c.parcelasConferem)
        return shell::Recusa::de(
            QStringLiteral("Prazo não informado ou o valor das parcelas diferente do total da "
                           "nota, \ré necessário informar as parcelas!"),
            {}, shell::TipoMensagem::Erro);
    if (c.bancoSemPrazo && shell::FArredonda(2, c.valorNota) > shell::FArredonda(2, c.valorPago))
        return shell::Recusa::de(QStringLiteral("O total a ser pago é inferior ao informado."), {},
                                 shell::TipoMensagem::Erro);
    return {};
}

void PGravaCabecalhoNota(db::Conexao &conexao, const CabecalhoNota &c)
{
    db::executarSemContagem(
        conexao,
        QStringLiteral(
            "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, DT_EMISSAO, DATASAIDA, "
            "HORASAIDA, "
            "CODCLIENTE, CODOPER, FRETE, TIPOFRETE, ENCFORANF, FRETEPORCONTA, OUTRASDESPESAS, SEGURO, "
            "CODTRANSPT, "
            "CANCELADO, CODPRAZO, CODVENDEDOR, QTDVOLUMES, ESPECIE, PESOBRUTO, PESOLIQ, OBSERVACAO, "
            "DADOSADIC, "
            "DESCONTOPERC, GERALIVRO, GERALIVROIPI, NOP, NOP2, OBSLIVROFISCAL, CAMPOLIVRE1, CAMPOLIVRE2, "
            "CAMPOLIVRE3, CAMPOLIVRE4, CAMPOLIVRE5, CAMPOLIVRE6, CAMPOLIVRE7, CAMPOLIVRE8, CAMPOLIVRE9, "
            "DESCONTOVLR, "
            "ANOTACOES, PERCINSSRETIDO, INSSRETIDO, ICMSREDUZIDO, TOTALICM, BASEICM, TOTALIPI, BASESUBSTRIB, "
            "TOTALICMSSUBSTRIB, BASEIPI, TOTALISS, VALORISSRETIDO, BASEISS, ALIQUOTASISS, VLRRETPISCOFINS, "
            "IRRF, "
            "ALIQIRRF, TOTALICMLUCRO, TOTALNF, TOTALAVISTA, TOTALAPRAZO) VALUES (:CODEMPRESA, :NUMNF, "
            ":SERIE, "
            ":CODPEDIDO, :TIPOPEDIDO, :DT_EMISSAO, :DATASAIDA, :HORASAIDA, :CODCLIENTE, :CODOPER, :FRETE, "
            ":TIPOFRETE, :ENCFORANF, :FRETEPORCONTA, :OUTRASDESPESAS, :SEGURO, :CODTRANSPT, :CANCELADO, "
            ":CODPRAZO, "
            ":CODVENDEDOR, :QTDVOLUMES, :ESPECIE, :PESOBRUTO, :PESOLIQ, :OBSERVACAO, :DADOSADIC, "
            ":DESCONTOPERC, "
            ":GERALIVRO, :GERALIVROIPI, :NOP, :NOP2, :OBSLIVROFISCAL, :CAMPOLIVRE1, :CAMPOLIVRE2, "
            ":CAMPOLIVRE3, "
            ":CAMPOLIVRE4, :CAMPOLIVRE5, :CAMPOLIVRE6, :CAMPOLIVRE7, :CAMPOLIVRE8, :CAMPOLIVRE9, "
            ":DESCONTOVLR, "
            ":ANOTACOES, :PERCINSSRETIDO, :INSSRETIDO, :ICMSREDUZIDO, :TOTALICM, :BASEICM, :TOTALIPI, "
            ":BASESUBSTRIB, :TOTALICMSSUBSTRIB, :BASEIPI, :TOTALISS, :VALORISSRETIDO, :BASEISS, "
            ":ALIQUOTASISS, "
            ":VLRRETPISCOFINS, :IRRF, :ALIQIRRF, :TOTALICMLUCRO, :TOTALNF, :TOTALAVISTA, :TOTALAPRAZO)"),
        {{QStringLiteral("CODEMPRESA"), c.codEmpresa},
         {QStringLiteral("NUMNF"), c.numNf},
         {QStringLiteral("SERIE"), c.serie},
         {QStringLiteral("CODPEDIDO"), c.codPedido},
         {QStringLiteral("TIPOPEDIDO"), c.tipoPedido},
         {QStringLiteral("DT_EMISSAO"), dataOuNulo(c.dtEmissao)},
         {QStringLiteral("DATASAIDA"), dataOuNulo(c.dataSaida)},
         {QStringLiteral("HORASAIDA"), horaOuNulo(c.horaSaida)},
         {QStringLiteral("CODCLIENTE"), c.codCliente},
         {QStringLiteral("CODOPER"), c.codOper},
         {QStringLiteral("FRETE"), q4(c.frete)},
         {QStringLiteral("TIPOFRETE"), c.tipoFrete},
         {QStringLiteral("ENCFORANF"), q4(c.encForaNF)},
         {QStringLiteral("FRETEPORCONTA"), c.fretePorConta},
         {QStringLiteral("OUTRASDESPESAS"), q4(c.outrasDespesas)},
         {QStringLiteral("SEGURO"), q4(c.seguro)},
         {QStringLiteral("CODTRANSPT"), c.codTranspt},
         {QStringLiteral("CANCELADO"), c.cancelado},
         {QStringLiteral("CODPRAZO"), c.codPrazo},
         {QStringLiteral("CODVENDEDOR"), c.codVendedor},
         {QStringLiteral("QTDVOLUMES"), q4(c.qtdVolumes)},
         {QStringLiteral("ESPECIE"), c.especie},
         {QStringLiteral("PESOBRUTO"), q4(c.pesoBruto)},
         {QStringLiteral("PESOLIQ"), q4(c.pesoLiq)},
         {QStringLiteral("OBSERVACAO"), c.observacao},
         {QStringLiteral("DADOSADIC"), c.dadosAdic},
         {QStringLiteral("DESCONTOPERC"), q4(c.descontoPerc)},
         {QStringLiteral("GERALIVRO"), c.geraLivro},
         {QStringLiteral("GERALIVROIPI"), c.geraLivroIPI},
         {QStringLiteral("NOP"), c.nop},
         {QStringLiteral("NOP2"), c.nop2},
         {QStringLiteral("OBSLIVROFISCAL"), c.obsLivroFiscal},
         {QStringLiteral("CAMPOLIVRE1"), c.campoLivreTexto[0]},
         {QStringLiteral("CAMPOLIVRE2"), c.campoLivreTexto[1]},
         {QStringLiteral("CAMPOLIVRE3"), c.campoLivreTexto[2]},
         {QStringLiteral("CAMPOLIVRE4"), c.campoLivreTexto[3]},
         {QStringLiteral("CAMPOLIVRE5"), q4(c.campoLivreNumero[0])},
         {QStringLiteral("CAMPOLIVRE6"), q4(c.campoLivreNumero[1])},
         {QStringLiteral("CAMPOLIVRE7"), q4(c.campoLivreNumero[2])},
         {QStringLiteral("CAMPOLIVRE8"), q4(c.campoLivreNumero[3])},
         {QStringLiteral("CAMPOLIVRE9"), dataOuNulo(c.campoLivre9)},
         {QStringLiteral("DESCONTOVLR"), q4(c.descontoVlr)},
         {QStringLiteral("ANOTACOES"), c.anotacoes},
         {QStringLiteral("PERCINSSRETIDO"), q4(c.percInssRetido)},
         {QStringLiteral("INSSRETIDO"), q4(c.inssRetido)},
         {QStringLiteral("ICMSREDUZIDO"), q4(c.icmsReduzido)},
         {QStringLiteral("TOTALICM"), q4(c.totalIcm)},
         {QStringLiteral("BASEICM"), q4(c.baseIcm)},
         {QStringLiteral("TOTALIPI"), q4(c.totalIpi)},
         {QStringLiteral("BASESUBSTRIB"), q4(c.baseSubsTrib)},
         {QStringLiteral("TOTALICMSSUBSTRIB"), q4(c.totalIcmsSubsTrib)},
         {QStringLiteral("BASEIPI"), q4(c.baseIpi)},
         {QStringLiteral("TOTALISS"), q4(c.totalIss)},
         {QStringLiteral("VALORISSRETIDO"), q4(c.valorIssRetido)},
         {QStringLiteral("BASEISS"), q4(c.baseIss)},
         {QStringLiteral("ALIQUOTASISS"), q4(c.aliquotaIss)},
         {QStringLiteral("VLRRETPISCOFINS"), q4(c.vlrRetPisCofins)},
         {QStringLiteral("IRRF"), q4(c.irrf)},
         {QStringLiteral("ALIQIRRF"), q4(c.aliqIrrf)},
         {QStringLiteral("TOTALICMLUCRO"), q4(c.totalIcmLucro)},
         {QStringLiteral("TOTALNF"), q4(c.totalNf)},
         {QStringLiteral("TOTALAVISTA"), q4(c.totalAVista)},
         {QStringLiteral("TOTALAPRAZO"), q4(c.totalAPrazo)}});
}

void PGravaItemNotaSaida(db::Conexao &conexao, const ItemNota &i)
{
    db::executarSemContagem(
        conexao,
        QStringLiteral(
            "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, CODTRIBUT, "
            "PRECOUNIT, "
            "DESCONTOVLR, ALIQIPI, ALIQICM, BASEICM, CODCSOSN, ALIQISS, ALIQPIS, VLRPIS, CSTPIS, ALIQCOFINS, "
            "VLRCOFINS, CSTCOFINS, CODPEDIDO, TIPOPEDIDO, UNIDADESAIDA, QTDEUNIDPADRAO, CFOP, VALORIPI, "
            "VLRIPINDEST, PAGINA, NUMFORMULARIO, PERCBASESUBSTRIBSAIDA, PERCICMSSUBSTRIBSAIDA, "
            "PERCRATEIOITEM, "
            "TOTDESCITEM, VLRBASEICMSST, VLRICMSST, VLRBASEICMS, VLRICMS, VLRICMSSTNDEST) VALUES "
            "(:CODEMPRESA, "
            ":NUMNF, :SERIE, :CODPROD, :CODGRADE, :QUANTIDADE, :CODTRIBUT, :PRECOUNIT, :DESCONTOVLR, "
            ":ALIQIPI, "
            ":ALIQICM, :BASEICM, :CODCSOSN, :ALIQISS, :ALIQPIS, :VLRPIS, :CSTPIS, :ALIQCOFINS, :VLRCOFINS, "
            ":CSTCOFINS, :CODPEDIDO, :TIPOPEDIDO, :UNIDADESAIDA, :QTDEUNIDPADRAO, :CFOP, :VALORIPI, "
            ":VLRIPINDEST, "
            ":PAGINA, :NUMFORMULARIO, :PERCBASESUBSTRIBSAIDA, :PERCICMSSUBSTRIBSAIDA, :PERCRATEIOITEM, "
            ":TOTDESCITEM, :VLRBASEICMSST, :VLRICMSST, :VLRBASEICMS, :VLRICMS, :VLRICMSSTNDEST)"),
        {{QStringLiteral("CODEMPRESA"), i.codEmpresa},
         {QStringLiteral("NUMNF"), i.numNf},
         {QStringLiteral("SERIE"), i.serie},
         {QStringLiteral("CODPROD"), i.codProd},
         {QStringLiteral("CODGRADE"), i.codGrade},
         {QStringLiteral("QUANTIDADE"), q4(i.quantidade)},
         {QStringLiteral("CODTRIBUT"), i.codTribut},
         {QStringLiteral("PRECOUNIT"), q4(i.precoUnit)},
         {QStringLiteral("DESCONTOVLR"), q4(i.descontoVlr)},
         {QStringLiteral("ALIQIPI"), q4(i.aliqIpi)},
         {QStringLiteral("ALIQICM"), q4(i.aliqIcm)},
         {QStringLiteral("BASEICM"), q4(i.baseIcm)},
         {QStringLiteral("CODCSOSN"), i.codCsosn},
         {QStringLiteral("ALIQISS"), q4(i.aliqIss)},
         {QStringLiteral("ALIQPIS"), q4(i.aliqPis)},
         {QStringLiteral("VLRPIS"), q4(i.vlrPis)},
         {QStringLiteral("CSTPIS"), i.cstPis},
         {QStringLiteral("ALIQCOFINS"), q4(i.aliqCofins)},
         {QStringLiteral("VLRCOFINS"), q4(i.vlrCofins)},
         {QStringLiteral("CSTCOFINS"), i.cstCofins},
         {QStringLiteral("CODPEDIDO"), i.codPedido},
         {QStringLiteral("TIPOPEDIDO"), i.tipoPedido},
         {QStringLiteral("UNIDADESAIDA"), i.unidadeSaida},
         {QStringLiteral("QTDEUNIDPADRAO"), q4(i.qtdeUnidPadrao)},
         {QStringLiteral("CFOP"), i.cfop},
         {QStringLiteral("VALORIPI"), q4(i.valorIpi)},
         {QStringLiteral("VLRIPINDEST"), q4(i.vlrIpiNDest)},
         {QStringLiteral("PAGINA"), std::int64_t(i.pagina)},
         {QStringLiteral("NUMFORMULARIO"), i.numFormulario},
         {QStringLiteral("PERCBASESUBSTRIBSAIDA"), q4(i.percBaseSubsTribSaida)},
         {QStringLiteral("PERCICMSSUBSTRIBSAIDA"), q4(i.percIcmsSubsTribSaida)},
         {QStringLiteral("PERCRATEIOITEM"), q4(i.percRateioItem)},
         {QStringLiteral("TOTDESCITEM"), q4(i.totDescItem)},
         {QStringLiteral("VLRBASEICMSST"), q4(i.vlrBaseIcmsSt)},
         {QStringLiteral("VLRICMSST"), q4(i.vlrIcmsSt)},
         {QStringLiteral("VLRBASEICMS"), q4(i.vlrBaseIcms)},
         {QStringLiteral("VLRICMS"), q4(i.vlrIcms)},
         {QStringLiteral("VLRICMSSTNDEST"), q4(i.vlrIcmsStNDest)}});
}

void PAtualizaTotaisNota(db::Conexao &conexao, const CabecalhoNota &c)
{
    conexao.executar(
        QStringLiteral(
            "UPDATE NFSAIDC SET ICMSREDUZIDO = :ICMSREDUZIDO, TOTALICM = :TOTALICM, BASEICM = :BASEICM, "
            "TOTALIPI = :TOTALIPI, BASESUBSTRIB = :BASESUBSTRIB, TOTALICMSSUBSTRIB = :TOTALICMSSUBSTRIB, "
            "BASEIPI = :BASEIPI, TOTALISS = :TOTALISS, VALORISSRETIDO = :VALORISSRETIDO, BASEISS = "
            ":BASEISS, ALIQUOTASISS = :ALIQUOTASISS, VLRRETPISCOFINS = :VLRRETPISCOFINS, IRRF = :IRRF, "
            "ALIQIRRF = :ALIQIRRF, TOTALICMLUCRO = :TOTALICMLUCRO, TOTALNF = :TOTALNF, TOTALAVISTA = "
            ":TOTALAVISTA, TOTALAPRAZO = :TOTALAPRAZO, INSSRETIDO = :INSSRETIDO, PESOBRUTO = :PESOBRUTO, "
            "PESOLIQ = :PESOLIQ WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("ICMSREDUZIDO"), q4(c.icmsReduzido)},
         {QStringLiteral("TOTALICM"), q4(c.totalIcm)},
         {QStringLiteral("BASEICM"), q4(c.baseIcm)},
         {QStringLiteral("TOTALIPI"), q4(c.totalIpi)},
         {QStringLiteral("BASESUBSTRIB"), q4(c.baseSubsTrib)},
         {QStringLiteral("TOTALICMSSUBSTRIB"), q4(c.totalIcmsSubsTrib)},
         {QStringLiteral("BASEIPI"), q4(c.baseIpi)},
         {QStringLiteral("TOTALISS"), q4(c.totalIss)},
         {QStringLiteral("VALORISSRETIDO"), q4(c.valorIssRetido)},
         {QStringLiteral("BASEISS"), q4(c.baseIss)},
         {QStringLiteral("ALIQUOTASISS"), q4(c.aliquotaIss)},
         {QStringLiteral("VLRRETPISCOFINS"), q4(c.vlrRetPisCofins)},
         {QStringLiteral("IRRF"), q4(c.irrf)},
         {QStringLiteral("ALIQIRRF"), q4(c.aliqIrrf)},
         {QStringLiteral("TOTALICMLUCRO"), q4(c.totalIcmLucro)},
         {QStringLiteral("TOTALNF"), q4(c.totalNf)},
         {QStringLiteral("TOTALAVISTA"), q4(c.totalAVista)},
         {QStringLiteral("TOTALAPRAZO"), q4(c.totalAPrazo)},
         {QStringLiteral("INSSRETIDO"), q4(c.inssRetido)},
         {QStringLiteral("PESOBRUTO"), q4(c.pesoBruto)},
         {QStringLiteral("PESOLIQ"), q4(c.pesoLiq)},
         {QStringLiteral("CODEMPRESA"), c.codEmpresa},
         {QStringLiteral("NUMNF"), c.numNf},
         {QStringLiteral("SERIE"), c.serie}});
}

void PRateiaDescontoNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                         const QString &serie)
{
    conexao.executar(QStringLiteral("EXECUTE PROCEDURE PRATEIA_DESC_NFSAIDI(:PCODEMPRESA, :PNUMNF, :PSERIE)"),
                     {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                      {QStringLiteral("PNUMNF"), numNf},
                      {QStringLiteral("PSERIE"), serie}});
}

void PZeraSTNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf, const QString &serie)
{
    shell::exigeTransacao(conexao, QStringLiteral("PZeraSTNota"));
    const db::ListaParametros chave = {
        {QStringLiteral("E"), codEmpresa}, {QStringLiteral("N"), numNf}, {QStringLiteral("S"), serie}};
    conexao.executar(QStringLiteral("UPDATE NFSAIDC SET BASESUBSTRIB = 0, TOTALICMSSUBSTRIB = 0 "
                                    "WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                     chave);
    PZeraSTItensNF(conexao, numNf, serie, codEmpresa);
}

void PZeraSTItensNF(db::Conexao &conexao, const QString &numNf, const QString &serie,
                    const QString &codEmpresa)
{
    conexao.executar(
        QStringLiteral("UPDATE NFSAIDI SET VLRBASEICMSST = 0, VLRICMSST = 0, PERCBASESUBSTRIBSAIDA = 0, "
                       "PERCICMSSUBSTRIBSAIDA = 0 WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
        {{QStringLiteral("E"), codEmpresa}, {QStringLiteral("N"), numNf}, {QStringLiteral("S"), serie}});
}

namespace {

// The row's values in column order; the text blobs are memos, which the queue leaves out.
std::vector<shell::CampoIntegracao> camposDaLinha(const db::Linha &l)
{
    std::vector<shell::CampoIntegracao> campos;
    const QStringList &nomes = l.colunas().nomes();
    for (int i = 0; i < l.quantidade(); ++i) {
        const QString &n = nomes.at(i);
        campos.push_back({l.valor(i), n == QLatin1String("DADOSADIC") || n == QLatin1String("ANOTACOES")});
    }
    return campos;
}

} // namespace

void PIntegraNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf, const QString &serie)
{
    shell::exigeTransacao(conexao, QStringLiteral("PIntegraNota"));
    const db::ListaParametros chave = {
        {QStringLiteral("E"), codEmpresa}, {QStringLiteral("N"), numNf}, {QStringLiteral("S"), serie}};
    const db::Resultado itens = conexao.consultar(
        QStringLiteral("SELECT * FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S "
                       "ORDER BY CODPROD, CODGRADE"),
        chave);
    for (const db::Linha &l : itens)
        shell::PGravaMvInteg(conexao, QStringLiteral("NFSaidI"),
                             codEmpresa + u';' + numNf + u';' + serie + u';' + l.texto(u"CODPROD") + u';' +
                                 l.texto(u"CODGRADE") + u';',
                             QStringLiteral("I"), camposDaLinha(l), QStringLiteral("NFSaidI"));
    const db::Resultado cab = conexao.consultar(
        QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"), chave);
    shell::PGravaMvInteg(conexao, QStringLiteral("NFSaidC"), codEmpresa + u';' + numNf + u';' + serie + u';',
                         QStringLiteral("I"),
                         cab.vazio() ? std::vector<shell::CampoIntegracao>{} : camposDaLinha(cab.primeira()),
                         QStringLiteral("NFSaidC"));
}

SubsTribFrete PSubsTribFretePrimeiraNota(db::Conexao &conexao, const SubsTribFreteArgs &a)
{
    const db::Resultado r = FMontaSqlNfSaidC(a.codEmpresa, a.primeiraNota, a.serie).roda(conexao);
    if (r.vazio())
        throw shell::ErroNegocio(QStringLiteral(
            "Atenção: Não foi possível gravar o valor da substituição tributária referente ao frete, "
            "pois não foi possível localizar a primeira nota gerada!"));
    SubsTribFrete st;
    // Only when the form's ST is 0 to three places.
    if (!a.baseCalcSubsTribForm.arredondado(3, Decimal::Arredondamento::Truncar).zero() ||
        !a.icmsSubsTribForm.arredondado(3, Decimal::Arredondamento::Truncar).zero())
        return st;
    if (!a.totalItensRun.zero()) {
        const Decimal frete = r.primeira().decimal(u"FRETE");
        st.base = shell::FArredonda(a.decimais, frete * a.baseFreteSt / a.totalItensRun);
        st.valor = shell::FArredonda(a.decimais, frete * a.valorFreteSt / a.totalItensRun);
    }
    if (!a.emiteNFe)
        conexao.executar(
            QStringLiteral("UPDATE NFSAIDC SET BASESUBSTRIB = COALESCE(BASESUBSTRIB, 0) + :B, "
                           "TOTALICMSSUBSTRIB = COALESCE(TOTALICMSSUBSTRIB, 0) + :V, TOTALNF = "
                           "COALESCE(TOTALNF, 0) + :V WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
            {{QStringLiteral("B"), q4(st.base)},
             {QStringLiteral("V"), q4(st.valor)},
             {QStringLiteral("E"), r.primeira().texto(u"CODEMPRESA")},
             {QStringLiteral("N"), a.primeiraNota},
             {QStringLiteral("S"), a.serie}});
    return st;
}

void PGravaNumFormulario(db::Conexao &conexao, int numFormulario)
{
    conexao.executar(QStringLiteral("UPDATE PARATLM SET PARATLM.NUMFORMULARIO = :PNUMFORMULARIO"),
                     {{QStringLiteral("PNUMFORMULARIO"), std::int64_t(numFormulario)}});
}

void PGravaNotaSaida(db::Conexao &conexao, const CabecalhoNota &cabecalho, const std::vector<ItemNota> &itens,
                     bool integra)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaNotaSaida"));
    // A number the counter hands out again (set back in the settings) names the next free one.
    PInsereNfSaidC(conexao, cabecalho.codEmpresa, cabecalho.numNf,
                   [&] { PGravaCabecalhoNota(conexao, cabecalho); });
    for (const ItemNota &i : itens)
        PGravaItemNotaSaida(conexao, i);
    PRateiaDescontoNota(conexao, cabecalho.codEmpresa, cabecalho.numNf, cabecalho.serie);
    if (integra)
        PIntegraNota(conexao, cabecalho.codEmpresa, cabecalho.numNf, cabecalho.serie);
}

} // namespace faturamento
