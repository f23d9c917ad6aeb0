#include "purchases/entrada/SubsTribItem.h"

#include "purchases/entrada/Itens.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

const Decimal cem(100);

QString S(const char *t)
{
    return QString::fromLatin1(t);
}

Decimal valor(const EntradaProdutos &e, const char *nome)
{
    return shell::FValorDigitado(e.texto(S(nome)));
}

void poe(EntradaProdutos &e, const char *nome, const Decimal &v, int casas)
{
    e.defineTexto(S(nome), v.texto(casas, QLatin1Char(',')));
}

} // namespace

Decimal FSubsTrib(const NotaST &n, bool descBaseIcmsSt, const ItemSubsTrib &i)
{
    const Decimal &q = i.quantidade;
    const Decimal &p = i.precoNf;
    const Decimal ipiSt =
        i.tipoFisc == QLatin1String("3")
            ? i.aliqIpi * FBaseIpiItem(i.consideraDescontoIPI, i.descPerc, i.descVlr, p, q) / cem
            : Decimal();
    Decimal dp, d1;
    if (descBaseIcmsSt) {
        dp = p * i.descPerc / cem;
        d1 = i.descVlrRateado + dp;
    }
    Decimal r = i.aliqInternaSt;
    if (r.zero())
        r = i.aliqIcmsReg00 > Decimal() ? i.aliqIcmsReg00 : i.aliqIcmInterna;
    const Decimal s = FRateioItem(n, p - dp - i.descVlr, q);
    const Decimal base = n.encargos * s + n.baseIcmFreteNf * s + q * (p - d1) + ipiSt;
    const Decimal debito = (i.lucroSubsTrib / cem + Decimal(1)) * base * r / cem * i.baseSt / cem;
    const Decimal d2 = n.descontoAbateIcms ? p * i.descPerc / cem + i.descVlrRateado : Decimal();
    Decimal credito;
    if (s > Decimal()) {
        const bool freteComAliq = n.aliqIcmFreteNf > Decimal();
        const Decimal rf = freteComAliq ? n.aliqIcmFreteNf : i.aliqIcm;
        const Decimal bf = freteComAliq ? cem : i.baseIcm;
        credito = n.baseIcmFreteNf * s * rf * bf / Decimal(10000);
        const bool encComAliq = n.aliqIcmsEncargos > Decimal();
        const Decimal re = encComAliq ? n.aliqIcmsEncargos : i.aliqIcm;
        const Decimal be = encComAliq ? cem : i.baseIcm;
        if (n.encargos > Decimal())
            credito += n.encargos * s * re / cem * be / cem;
    }
    return debito - (FTotICM(i.tipoFisc, i.baseIcm, i.aliqIcm, i.aliqIpi, d2, p, q) + credito);
}

std::optional<Decimal> PCalculaValorST(const EntradaProdutos &e, const NotaST &nota, bool descBaseIcmsSt,
                                       const ProdutoST &produto, const QString &consideraDescontoIPI)
{
    if (!e.campo(S("Substrib")).marcado || e.parametros().tipoControleSubst != QLatin1String("1"))
        return std::nullopt;
    ItemSubsTrib i;
    i.tipoFisc = e.texto(S("TipoFisc"));
    i.quantidade = valor(e, "Quantidade");
    i.precoNf = valor(e, "PrecoNf");
    i.descVlr = valor(e, "DescVlr");
    i.descPerc = nota.descPerc;
    const Decimal s = FRateioItem(nota, i.precoNf - i.descVlr - i.precoNf * i.descPerc / cem, i.quantidade);
    i.descVlrRateado = i.quantidade > Decimal() ? nota.descVlrNf * s / i.quantidade + i.descVlr : i.descVlr;
    i.aliqIpi = valor(e, "AliqIpi");
    i.aliqIcm = valor(e, "AliqIcm");
    i.baseIcm = valor(e, "BaseIcm");
    i.baseSt = valor(e, "BaseSt");
    i.lucroSubsTrib = valor(e, "LucroST");
    i.aliqInternaSt = valor(e, "AliqsT");
    i.consideraDescontoIPI = consideraDescontoIPI;
    i.aliqIcmsReg00 = produto.aliqIcmsReg00;
    i.aliqIcmInterna = e.parametros().aliqIcmInterna;
    return shell::FArredonda(2, FSubsTrib(nota, descBaseIcmsSt, i));
}

shell::Recusa PAtualizaCamposST(EntradaProdutos &e, const NotaST &nota, bool descBaseIcmsSt,
                                const ProdutoST &produto, const std::optional<QString> &estadoFilial,
                                const QString &consideraDescontoIPI)
{
    const char *campos[] = {"LucroST", "BaseSt", "AliqsT", "ValorST"};
    const char *rotulos[] = {"LbLucroST", "LbBaseSt", "LbAliqsT", "LbValorST"};
    if (!e.campo(S("Substrib")).marcado) {
        for (int k = 0; k < 4; ++k) {
            e.defineTexto(S(campos[k]), QStringLiteral("0"));
            e.campo(S(campos[k])).habilitado = false;
            e.campo(S(rotulos[k])).habilitado = false;
        }
        return {};
    }
    poe(e, "LucroST", produto.lucroSubsTrib, 4);
    poe(e, "BaseSt", cem, 2);
    poe(e, "AliqsT", FAliqInternaST(e.parametros().aliqIcmInterna, estadoFilial, produto.regioes), 2);
    if (const auto v = PCalculaValorST(e, nota, descBaseIcmsSt, produto, consideraDescontoIPI))
        poe(e, "ValorST", *v, 2);
    const bool editando = e.modoItem == shell::ModoTela::Inclusao || e.modoItem == shell::ModoTela::Alteracao;
    if (e.parametros().tipoControleSubst == QLatin1String("1") && editando) {
        for (int k = 0; k < 3; ++k) {
            e.campo(S(campos[k])).habilitado = true;
            e.campo(S(rotulos[k])).habilitado = true;
        }
        e.campo(S("ValorST")).habilitado = false;
        e.campo(S("LbValorST")).habilitado = false;
    }
    return FValidaLucroST(e.campo(S("LucroST")).habilitado, valor(e, "LucroST"));
}

NotaST FNotaSTDaTela(const EntradaProdutos &e)
{
    NotaST n;
    n.totalNf = valor(e, "TotalNf");
    n.icmSubstit = valor(e, "IcmSubstit");
    n.freteNf = valor(e, "FreteNf");
    n.encNaoTribut = valor(e, "EncNaoTribut");
    n.encargos = valor(e, "Encargos");
    n.totalIpi = valor(e, "TotalIPI");
    n.descVlrNf = valor(e, "DescVlrNf");
    n.descPerc = valor(e, "DescPerc");
    n.descontoAbateIcms = e.campo(S("DescAbateICMS")).marcado;
    n.descBaseIcmsStForaNF = e.campo(S("DescParteBaseICMSSTForaNF")).marcado;
    n.baseIcmFreteNf = valor(e, "BaseIcmFreteNf");
    n.aliqIcmFreteNf = valor(e, "AliqIcmFreteNf");
    n.aliqIcmsEncargos = valor(e, "AliqIcmsEncargos");
    return n;
}

Decimal FValorSTForaNFDaTela(const EntradaProdutos &e, const QString &consideraDescontoIPI)
{
    ItemST i;
    i.tipoFisc = e.texto(S("TipoFisc"));
    i.quantidade = valor(e, "Quantidade");
    i.precoNf = valor(e, "PrecoNf");
    i.descVlr = valor(e, "DescVlr");
    i.aliqIpi = valor(e, "AliqIpi");
    i.aliqIcm = valor(e, "AliqIcm");
    i.baseIcm = valor(e, "BaseIcm");
    i.consideraDescontoIPI = consideraDescontoIPI;
    return PRecalculaValorSTForaNF(PCalculaSTForaNF(FNotaSTDaTela(e), i), valor(e, "VlrLucroST"),
                                   valor(e, "VlrAliqSt"), valor(e, "VlrBaseSt"));
}

ProdutoST FProdutoST(db::Conexao &conexao, const std::optional<db::Linha> &produto)
{
    ProdutoST p;
    if (produto) {
        p.lucroSubsTrib = produto->decimal(u"LUCROSUBSTRIB");
        p.aliqIcmsReg00 = produto->decimal(u"ALIQICMSREG00");
        p.regioes.lucro = p.lucroSubsTrib;
        const char16_t *aliq[] = {u"ALIQICMSREG00", u"ALIQICMSREG01", u"ALIQICMSREG02", u"ALIQICMSREG03"};
        const char16_t *base[] = {u"BASEICMSREG00", u"BASEICMSREG01", u"BASEICMSREG02", u"BASEICMSREG03"};
        for (std::size_t k = 0; k < 4; ++k) {
            p.regioes.aliquotas[k] = produto->decimal(aliq[k]);
            p.regioes.bases[k] = produto->decimal(base[k]);
        }
    }
    const char *regiao[] = {"REGIAO00", "REGIAO01", "REGIAO02", "REGIAO03"};
    for (std::size_t k = 0; k < 4; ++k)
        p.regioes.regioes[k] = shell::FValorParametro(conexao, "PARAFAT", regiao[k]);
    return p;
}

std::optional<QString> FEstadoFilialEntrada(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"ESTADO").trimmed();
}

} // namespace compras
