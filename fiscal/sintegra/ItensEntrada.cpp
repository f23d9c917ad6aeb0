#include "fiscal/sintegra/ItensEntrada.h"

#include "fiscal/sintegra/ConsultasSintegra.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Funcoes.h"

namespace sintegra {

namespace {

#define S QStringLiteral

const QString k0000 = QStringLiteral("0000");
const Decimal kCem(100);

bool marcado(const ItemNotaEntrada &i, const QString &campo)
{
    return (campo == QLatin1String("SubstribProduto") ? i.SubstribProduto : i.Substrib) == QLatin1String("S");
}

} // namespace

QString FTextoAliquotaItem(const ItemNotaEntrada &i)
{
    return i.BaseICM.zero() ? k0000 : shell::FNumeroZerosEsquerda(4, 0, i.AliqICM * kCem);
}

Decimal FPercentualBaseItem(const ItemNotaEntrada &i)
{
    return i.AliqICM > Decimal(0) ? i.BaseICM : Decimal();
}

QString FCfopItemEntrada(TDMSintegra &dm, const EstadoEntrada &e, const NotaEntrada &n,
                         const ItemNotaEntrada &i)
{
    QString cfop = i.CFOP.trimmed().isEmpty() ? n.NOP.left(4) : i.CFOP;
    const QString cabecalho[] = {n.NOP.mid(0, 4), n.NOP.mid(5, 4), n.NOP.mid(10, 4), n.NOP.mid(15, 4)};
    if (std::find(std::begin(cabecalho), std::end(cabecalho), cfop) == std::end(cabecalho)) {
        dm.PAdicionaErro(S("Nota Fiscal de entrada ") + e.NumNfAtual + S(", Serie ") + e.SerieAtual +
                         S(" com natureza de operação dos itens diferente do cabeçalho"));
    }
    return FCorrigeCfopEstado(dm, FNormalizaCfopEntrada(cfop), dm.UFEmpresa, dm.UFAtual,
                              S("Nota Fiscal de Entrada "), e.NumNfAtual, e.SerieAtual);
}

Decimal FProporcaoItem(const Decimal &total, const Decimal &totalItens)
{
    return totalItens.zero() ? Decimal() : total / totalItens;
}

Decimal FValorLiquidoItem(const ItemNotaEntrada &i, const NotaEntrada &n, const Decimal &proporcao)
{
    return (i.Total - i.Quantidade * i.DescVlr) * (Decimal(1) - n.DescPerc / kCem) - n.DescVlrNf * proporcao;
}

RateioEncargos FRateioEncargos(const NotaEntrada &n, const ItemNotaEntrada &i, const Decimal &proporcao,
                               const Decimal &percentualBase, bool itemST, bool ipiSempreOutras)
{
    RateioEncargos r;
    r.valor = n.Encargos * proporcao;
    if (!ipiSempreOutras) {
        if (n.AliqIcmsEncargos > Decimal(0)) {
            r.base = r.valor;
            r.icms = n.AliqIcmsEncargos * r.base / kCem;
            r.aliquota = shell::FNumeroZerosEsquerda(4, 0, n.AliqIcmsEncargos * kCem);
        } else {
            r.base = r.valor * percentualBase / kCem;
            r.icms = i.AliqICM * r.base / kCem;
            r.aliquota = shell::FNumeroZerosEsquerda(4, 0, i.AliqICM * kCem);
        }
    }
    if (itemST) {
        r.base = r.icms = Decimal();
        r.aliquota = k0000;
    }
    const Decimal resto = FNaoNegativo(r.valor - r.base);
    if (n.GeraLivros == QLatin1String("0") && !ipiSempreOutras) {
        r.isenta = resto;
    } else {
        r.outras = resto;
    }
    if (r.base > Decimal(0) && n.GeraLivros == QLatin1String("3")) {
        // The operation keeps the ICMS out of the books: the base goes with the others.
        r.outras += r.base;
        r.base = r.icms = Decimal();
        r.aliquota = k0000;
    }
    return r;
}

IpiItem FIpiItem(const NotaEntrada &n, const ItemNotaEntrada &i, const Decimal &proporcao,
                 bool consideraDescontoIPI)
{
    IpiItem r;
    if (i.AliqIPI > Decimal(0)) {
        r.base = i.Total;
        if (consideraDescontoIPI) {
            r.base -= i.Quantidade * i.DescVlr;
        }
        r.base *= Decimal(1) - n.DescPerc / kCem;
    }
    r.valor = i.AliqIPI * r.base / kCem + n.IPIENCARGOS * proporcao;
    if (n.IpiIncideFrete == QLatin1String("S")) {
        if (i.AliqIPI > Decimal(0)) {
            r.base += n.FreteNF * proporcao;
        }
        r.valor += n.FreteNF * proporcao * i.AliqIPI / kCem;
    }
    return r;
}

IsentaOutras FIsentaOutrasItem(const NotaEntrada &n, const ItemNotaEntrada &i, const Decimal &total,
                               const Decimal &base, const Decimal &adicaoOutras)
{
    bool formaIsenta = false;
    if (i.CodTribut.trimmed().isEmpty() || i.IsentoOutras.trimmed().isEmpty()) {
        formaIsenta = n.GeraLivros == QLatin1String("0");
    } else {
        formaIsenta = i.IsentoOutras == QLatin1String("0") && i.Substrib != QLatin1String("S");
    }
    if (formaIsenta) {
        return {FNaoNegativo(total - base - adicaoOutras), adicaoOutras};
    }
    return {Decimal(), FNaoNegativo(total - base)};
}

Ipi51 FIpiRegistro51(const NotaEntrada &n, const ItemNotaEntrada &i, const Decimal &valorTotal,
                     const Decimal &proporcao, const IpiItem &ipi)
{
    Ipi51 r{ipi.base, ipi.valor, i.AliqIPI, {}, {}};
    Decimal referencia = valorTotal;
    if (n.IpiIncideFrete == QLatin1String("S") && i.AliqIPI > Decimal(0)) {
        referencia += n.FreteNF * proporcao;
    }
    if (n.GeraLivroIPI == QLatin1String("3")) {
        r.outras = referencia;
        r.base = r.valor = r.aliquota = Decimal();
    } else if (n.GeraLivroIPI == QLatin1String("0")) {
        r.isenta = FNaoNegativo(referencia - r.base - r.valor);
    } else {
        r.outras = FNaoNegativo(referencia - r.base - r.valor);
    }
    return r;
}

QString FTextoCstItem(const ItemNotaEntrada &i)
{
    return i.CodTribut.trimmed().isEmpty() ? S("000") : shell::FZeroEsquerda(i.CodTribut.trimmed(), 3);
}

void PPassaItensEntrada(const BancosEntrada &bancos, TDMSintegra &dm, EstadoEntrada &e,
                        const ContextoEntradas &c, const NotaEntrada &n,
                        const std::vector<ItemNotaEntrada> &itens, QSet<QString> &cfops50)
{
    const bool materiais = n.NomeTabela == kTabelaMateriais;
    e.TotalItensNota = FTotalItensNotaEntrada(bancos, n);
    const TotalSubstTrib st = FTotalItensSubstTrib(bancos, n, false, dm.UFEmpresa);
    e.TotalItensST = st.total;
    e.CampoSubstTrib = st.campo;
    e.ProdutosComST.clear();
    e.ProdutosComSTForaNF.clear();
    const bool abateIcms = FDescontoAbateIcms(n);
    int contador = 0;
    for (const ItemNotaEntrada &i : itens) {
        QString aliquota = FTextoAliquotaItem(i);
        const Decimal percBase = FPercentualBaseItem(i);
        e.CFOPAtual = FCfopItemEntrada(dm, e, n, i);
        e.ProporcaoItem = FProporcaoItem(i.Total, e.TotalItensNota);
        e.ValorLiquidoItem = FValorLiquidoItem(i, n, e.ProporcaoItem);
        const Decimal desconto = i.Total - e.ValorLiquidoItem;
        e.BaseCalcAtual = (abateIcms ? e.ValorLiquidoItem : i.Total) * percBase / kCem;
        const bool itemST = e.TotalItensST > Decimal(0) && marcado(i, e.CampoSubstTrib);
        if (n.Encargos > Decimal(0)) {
            const RateioEncargos r =
                FRateioEncargos(n, i, e.ProporcaoItem, percBase, itemST, c.parametros.IPISempreOutras);
            PAdiciona50Entrada(dm, e, e.CfopCabecalho, r.aliquota, r.valor, r.base, r.icms, r.isenta,
                               r.outras, Decimal(), cfops50);
        }
        IpiItem ipi = FIpiItem(n, i, e.ProporcaoItem, c.parametros.ConsideraDescontoIPI);
        e.ValorIPIAtual = ipi.valor;
        Decimal adicaoOutras = c.parametros.IPISempreOutras ? n.EncNaoTribut * e.ProporcaoItem : Decimal();
        if (i.TipoFisc == QLatin1String("1") && percBase > Decimal(0)) {
            e.BaseCalcAtual += e.ValorIPIAtual;
        } else if (c.parametros.IPISempreOutras) {
            adicaoOutras += e.ValorIPIAtual;
        }
        e.VlrTotalAtual = e.ValorLiquidoItem + e.ValorIPIAtual + n.EncNaoTribut * e.ProporcaoItem;
        e.VlrICMSAtual = i.AliqICM * e.BaseCalcAtual / kCem;

        Decimal baseST, valorST, baseFora, valorFora;
        if (itemST) {
            PCalculaSubstTribItem(e, n, i, valorST, baseST, false);
        }
        if (n.DevVenda.trimmed() != QLatin1String("S")) {
            if (baseST > Decimal(0)) {
                aliquota = k0000;
                e.BaseCalcAtual = e.VlrICMSAtual = Decimal();
            } else if (i.ValorStForaNF > Decimal(0)) {
                PCalculaSubstTribItem(e, n, i, valorFora, baseFora, true,
                                      FIcmsStForaNF(bancos.principal, n, i.CodProd));
                aliquota = k0000;
                e.BaseCalcAtual = e.VlrICMSAtual = Decimal();
            }
        }
        const IsentaOutras io = FIsentaOutrasItem(n, i, e.VlrTotalAtual, e.BaseCalcAtual, adicaoOutras);
        e.VlrIsentaAtual = io.isenta;
        e.VlrOutrasAtual = io.outras;
        if (e.BaseCalcAtual > Decimal(0) && n.GeraLivros == QLatin1String("3")) {
            e.VlrOutrasAtual += e.BaseCalcAtual;
            e.BaseCalcAtual = e.VlrICMSAtual = Decimal();
            aliquota = k0000;
        }
        const QString cst = FTextoCstItem(i);
        PAdiciona50Entrada(dm, e, e.CFOPAtual, aliquota, e.VlrTotalAtual, e.BaseCalcAtual, e.VlrICMSAtual,
                           e.VlrIsentaAtual, e.VlrOutrasAtual, valorST, cfops50);

        if (n.GeraLivroIPI != QLatin1String("2") && c.UsarIPI) {
            const Ipi51 i51 = FIpiRegistro51(n, i, e.VlrTotalAtual, e.ProporcaoItem, ipi);
            ipi.base = i51.base;
            e.ValorIPIAtual = i51.valor;
            Registro51 r = FRegistro51Entrada(dm, e);
            r.BaseIPI = i51.base;
            r.valoripi = i51.valor;
            r.AliquotaIPI = i51.aliquota;
            r.isenta = i51.isenta;
            r.outras = i51.outras;
            dm.PAdicionaTipo51(r);
        }

        const QString codProd = materiais ? i.CodProd : PVerificaProduto(bancos.principal, dm, i.CodProd);
        ++contador;
        const QString numeroItem = shell::FZeroEsquerda(QString::number(contador), 3);
        if (baseST + baseFora > Decimal(0)) {
            Registro53 r;
            r.CGC = e.CNPJAtual;
            r.Inscricao = e.InscAtual;
            r.DataEmissao = e.DataAtual;
            r.uf = dm.UFAtual;
            r.modelonf = e.ModeloAtual;
            r.SerieNf = e.SerieAtual;
            r.numnf = e.NumNfAtual;
            r.cfop = e.CFOPAtual;
            r.emitente = S("T");
            r.basecalc = baseST + baseFora;
            r.vlricms = valorST + valorFora;
            r.situacao = S("N");
            r.CodAntecipacao = i.ValorSubstrib > Decimal(0) ? S(" ") : S("4");
            dm.PAdicionaTipo53(r);
        }
        if (c.GeraGAM) {
            const QString tanque = PCodTabSefTanque(bancos.principal, codProd);
            if (!tanque.isEmpty() && e.TotalItensST > Decimal(0)) {
                e.ProporcaoItem = i.Total / e.TotalItensST;
                Registro88CGam g;
                g.CNPJ = e.CNPJAtual;
                g.Modelo = e.ModeloAtual;
                g.Serie = e.SerieAtual;
                g.SubSerie = S(" ");
                g.Numero = e.NumNfAtual;
                g.CFOP = e.CFOPAtual;
                g.Item = numeroItem;
                g.CodProd = codProd;
                g.Quantidade = i.Quantidade;
                g.BaseSubst = baseST;
                g.IcmsStRepassar = n.IcmsStRepassar * e.ProporcaoItem;
                g.IcmsStComplementar = n.IcmsStComplementar * e.ProporcaoItem;
                dm.PAdicionaTipo88CGam(g);
                Registro88DGam d;
                d.CNPJ = e.CNPJAtual;
                d.IE = e.InscAtual;
                d.UF = dm.UFAtual;
                d.Modelo = e.ModeloAtual;
                d.Serie = e.SerieAtual;
                d.SubSerie = S(" ");
                d.Numero = e.NumNfAtual;
                d.CFOP = e.CFOPAtual;
                d.DataEmissao = e.DataAtual;
                d.DataEntrada = e.DataAtual;
                dm.PAdicionaTipo88DGam(d);
            }
            dm.PAdicionaTipo88EGam(dm.CNPJEmpresa, dm.InscEmpresa, codProd, tanque);
        }
        if (c.GeraSAPI) {
            const Decimal interna = materiais ? Decimal() : FAliqICMSProduto(bancos.principal, codProd);
            PAdiciona88SP03Entrada(dm, e, aliquota, interna);
        }
        Registro54 r = FLinha54Entrada(e, cst, numeroItem, codProd);
        r.quantidade = i.Quantidade;
        r.valortotal = e.VlrTotalAtual - valorST - e.ValorIPIAtual;
        r.desconto = desconto;
        r.basecalc = e.BaseCalcAtual;
        r.basesubst = baseST + baseFora;
        r.valoripi = e.ValorIPIAtual;
        r.aliqicms = aliquota;
        dm.PAdicionaTipo54(r, e.OrigemAtual);
    }
}

} // namespace sintegra
