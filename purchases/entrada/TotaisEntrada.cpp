#include "purchases/entrada/TotaisEntrada.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/SubsTribItem.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

const Decimal kCem(100);

Decimal d2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

// The amount a 2-decimal field keeps once `parcela` is added to what it holds.
void soma(Decimal &campo, const Decimal &parcela)
{
    campo = d2(campo + parcela);
}

QString texto2(const Decimal &v)
{
    return v.texto(2, QLatin1Char(','));
}

} // namespace

Decimal FValorBaseItem(const QString &modo, const QString &consideraDescontoIPI, const Decimal &quantidade,
                       const Decimal &precoNf, const Decimal &descVlr, const Decimal &deducao,
                       const Decimal &descPerc, const Decimal &aliqIpi)
{
    const Decimal k = Decimal(1) - descPerc / kCem;
    const Decimal liquido = (precoNf - deducao - descVlr) * k * quantidade;
    if (modo != QLatin1String("C"))
        return liquido;
    const Decimal baseIpi = consideraDescontoIPI == QLatin1String("S") ? (precoNf - deducao - descVlr) * k
                                                                       : (precoNf - deducao) * k;
    return liquido + aliqIpi * quantidade * baseIpi / kCem;
}

TotaisEntrada FTotaisEntrada(const ParametrosTotais &p, const std::vector<ItemTotais> &itens)
{
    const NotaST &n = p.nota;
    Decimal b = n.totalNf - n.icmSubstit - n.freteNf - n.encNaoTribut - n.encargos - n.totalIpi;
    if (n.descontoAbateIcms && n.descVlrNf > Decimal())
        b += n.descVlrNf;
    TotaisEntrada t;
    t.totalItens = d2(n.totalNf);
    t.totalIcmItens = d2(p.totalIcm);
    t.totalIpiItens = d2(n.totalIpi);
    t.totalSubstItens = d2(n.icmSubstit);
    Decimal percFrete;
    if (n.aliqIcmFreteNf.zero() && b > Decimal())
        percFrete = n.freteNf / b * kCem;
    t.totalItensCalculado = d2(n.encNaoTribut + n.freteNf + n.encargos - n.descVlrNf);
    const bool porItem = p.tipoControleSubst == QLatin1String("1");
    const bool rateado = p.tipoControleSubst == QLatin1String("2");
    for (std::size_t inicio = 0; inicio < itens.size();) {
        std::size_t fim = inicio;
        Decimal q, stk;
        for (; fim < itens.size() && itens[fim].codProd == itens[inicio].codProd; ++fim) {
            q += itens[fim].quantidade;
            if (rateado && itens[fim].substrib == QLatin1String("S"))
                stk += itens[fim].valorSubstrib;
        }
        const ItemTotais &i = itens[fim - 1];
        inicio = fim;

        const Decimal u = i.precoNf - i.descVlr - i.precoNf * n.descPerc / kCem;
        const Decimal v = q * u;
        const Decimal fs = percFrete * v / kCem;
        // MPercRateio keeps 8 decimals.
        const Decimal perc = b.zero() ? Decimal() : shell::FArredonda(8, v / b);
        const Decimal ipiFrete = p.ipiIncideFrete ? perc * n.freteNf * i.aliqIpi / kCem : Decimal();
        Decimal ie;
        if (n.encargos > Decimal())
            ie = n.aliqIcmsEncargos > Decimal()
                     ? n.aliqIcmsEncargos / kCem * perc * n.encargos
                     : i.baseIcm / kCem * (perc * n.encargos - perc * n.descVlrNf) * i.aliqIcm / kCem;
        if (n.baseIcmFreteNf > Decimal())
            ie += n.aliqIcmFreteNf / kCem *
                  (perc * n.baseIcmFreteNf + (i.tipoFisc == QLatin1String("1") ? ipiFrete : Decimal()));
        const Decimal vc = FValorBaseItem(QStringLiteral("C"), p.consideraDescontoIPI, q, i.precoNf,
                                          i.descVlr, {}, n.descPerc, i.aliqIpi);
        const Decimal vs = FValorBaseItem(QStringLiteral("S"), p.consideraDescontoIPI, q, i.precoNf,
                                          i.descVlr, {}, n.descPerc, i.aliqIpi);
        Decimal dv = i.descVlr, dp;
        if (n.descVlrNf > Decimal() || n.descPerc > Decimal()) {
            // A quantity of 0 is refused by the item's checks; it takes no share of the discount here.
            if (!q.zero())
                dv = i.descVlr + perc * n.descVlrNf / q;
            dp = n.descPerc;
        }
        const Decimal icmsItem =
            shell::FValorICMSItem(i.tipoFisc, q, i.precoNf, n.descontoAbateIcms ? dv : Decimal(),
                                  n.descontoAbateIcms ? dp : Decimal(), i.aliqIpi, i.aliqIcm, i.baseIcm);
        Decimal st;
        if (i.produtoExiste && i.substrib == QLatin1String("S")) {
            if (porItem) {
                ItemSubsTrib s;
                s.tipoFisc = i.tipoFisc;
                s.quantidade = q;
                s.precoNf = i.precoNf;
                s.descVlrRateado = dv;
                s.descVlr = i.descVlr;
                s.aliqIpi = i.aliqIpi;
                s.descPerc = dp;
                s.aliqIcm = i.aliqIcm;
                s.baseIcm = i.baseIcm;
                s.baseSt = i.baseSt;
                s.lucroSubsTrib = i.lucroSubsTrib;
                s.aliqInternaSt = i.aliqInternaSt;
                s.consideraDescontoIPI = p.consideraDescontoIPI;
                s.aliqIcmsReg00 = i.aliqIcmsReg00;
                s.aliqIcmInterna = p.aliqIcmInterna;
                st = FSubsTrib(n, p.descBaseIcmsSt, s);
            } else {
                st = stk;
            }
        }
        soma(t.totalIcmCalculado, icmsItem + ie + i.aliqIcm * fs / kCem);
        soma(t.totalIpiCalculado,
             (vs + (p.consideraDescontoIPI == QLatin1String("S") ? Decimal() : i.descVlr * q)) * i.aliqIpi /
                     kCem +
                 ipiFrete);
        soma(t.totalItensCalculado, vc + ipiFrete + st);
        soma(t.totalSubstCalculado, st);
    }
    soma(t.totalItensCalculado, p.ipiEncargos);
    soma(t.totalIpiCalculado, p.ipiEncargos);
    t.difItens = t.totalItens - t.totalItensCalculado;
    t.difIcm = t.totalIcmItens - t.totalIcmCalculado;
    t.difIpi = t.totalIpiItens - t.totalIpiCalculado;
    t.difSubst = t.totalSubstItens - t.totalSubstCalculado;
    return t;
}

TotaisEntrada PImprimeDiferencas(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString empresa = e.sessao().CodEmpresaAtual;
    const QString fornec = FCodigoPreenchido(e.texto(QStringLiteral("CodFornec")), 6);
    const QString numero = e.texto(QStringLiteral("NumeroNf"));
    const db::Resultado cab = FMontaSqlNfEntrC(conexao, empresa, fornec, numero);
    if (cab.vazio())
        return {};
    const db::Linha &c = cab.primeira();
    ParametrosTotais p;
    p.nota.totalNf = c.decimal(u"TOTALNF");
    p.nota.icmSubstit = c.decimal(u"ICMSUBSTIT");
    p.nota.freteNf = c.decimal(u"FRETENF");
    p.nota.encNaoTribut = c.decimal(u"ENCNAOTRIBUT");
    p.nota.encargos = c.decimal(u"ENCARGOS");
    p.nota.totalIpi = c.decimal(u"TOTALIPI");
    p.nota.descVlrNf = c.decimal(u"DESCVLRNF");
    p.nota.descPerc = c.decimal(u"DESCPERC");
    p.nota.descontoAbateIcms = c.texto(u"DESCONTOABATEICMS").trimmed() == QLatin1String("S");
    p.nota.baseIcmFreteNf = c.decimal(u"BASEICMFRETENF");
    p.nota.aliqIcmFreteNf = c.decimal(u"ALIQICMFRETENF");
    p.nota.aliqIcmsEncargos = c.decimal(u"ALIQICMSENCARGOS");
    p.totalIcm = c.decimal(u"TOTALICM");
    p.ipiEncargos = c.decimal(u"IPIENCARGOS");
    p.descBaseIcmsSt = c.texto(u"DESCBASEICMSST").trimmed() == QLatin1String("S");
    p.tipoControleSubst = e.parametros().tipoControleSubst;
    p.consideraDescontoIPI = FLeParaNF(conexao, QStringLiteral("CONSIDERADESCONTOIPI")).value_or(QString());
    const OperacaoEntrada *op = e.FOperacao(c.texto(u"CODOPER").trimmed());
    p.ipiIncideFrete = op && op->sim("IPIINCIDEFRETE");
    p.aliqIcmInterna = e.parametros().aliqIcmInterna;
    std::vector<ItemTotais> itens;
    for (const db::Linha &l : FMontaSqlNfEntrI(conexao, empresa, numero, true, {}, {}, fornec)) {
        ItemTotais i;
        i.codProd = l.texto(u"CODPROD").trimmed();
        i.tipoFisc = l.texto(u"TIPOFISC").trimmed();
        i.substrib = l.texto(u"SUBSTRIB").trimmed();
        i.quantidade = l.decimal(u"QUANTIDADE");
        i.precoNf = l.decimal(u"PRECONF");
        i.descVlr = l.decimal(u"DESCVLR");
        i.aliqIpi = l.decimal(u"ALIQIPI");
        i.aliqIcm = l.decimal(u"ALIQICM");
        i.baseIcm = l.decimal(u"BASEICM");
        i.baseSt = l.decimal(u"BASEST");
        i.lucroSubsTrib = l.decimal(u"LUCROSUBSTRIB");
        i.aliqInternaSt = l.decimal(u"ALIQINTERNAST");
        i.valorSubstrib = l.decimal(u"VALORSUBSTRIB");
        if (i.substrib == QLatin1String("S")) {
            const auto produto = FMontaSqlProd(conexao, i.codProd);
            i.produtoExiste = produto.has_value();
            if (produto)
                i.aliqIcmsReg00 = produto->decimal(u"ALIQICMSREG00");
        }
        itens.push_back(i);
    }
    const TotaisEntrada t = FTotaisEntrada(p, itens);
    const std::pair<const char *, Decimal> campos[] = {
        {"TotalItens", t.totalItens},
        {"TotalIcmItens", t.totalIcmItens},
        {"TotalIpiItens", t.totalIpiItens},
        {"TotalSubstItens", t.totalSubstItens},
        {"TotalItensCalculado", t.totalItensCalculado},
        {"TotalIcmCalculado", t.totalIcmCalculado},
        {"TotalIpiCalculado", t.totalIpiCalculado},
        {"TotalSubstCalculado", t.totalSubstCalculado},
        {"DifItens", t.difItens},
        {"DifIcm", t.difIcm},
        {"DifIpi", t.difIpi},
        {"DifSubst", t.difSubst},
    };
    for (const auto &[nome, valor] : campos)
        e.defineTexto(QString::fromLatin1(nome), texto2(valor));
    return t;
}

} // namespace compras
