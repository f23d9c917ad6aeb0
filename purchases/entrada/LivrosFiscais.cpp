#include "purchases/entrada/LivrosFiscais.h"

#include "purchases/entrada/TotaisEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

Decimal d2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

} // namespace

Decimal LivrosEntrada::valorFinal() const
{
    return d2(valorContabil - baseIcm - isentoIcm - outrasIcm);
}

// The IPI book balances as the ICMS one does: its accounting value less the base, the IPI, the exempt and
// the other amounts.
Decimal LivrosEntrada::valorFinalIpi() const
{
    return d2(valorContabilIpi - baseIpi - ipi - isentoIpi - outrasIpi);
}

LivrosEntrada PCarregaLivrosFiscais(const CabecalhoLivros &c, const std::vector<ItemLivro> &itens)
{
    LivrosEntrada l;
    l.valorContabil = d2(c.totalNf);
    l.baseIcm = d2(c.baseIcmNota);
    const Decimal foraBase = d2(c.totalNf - c.baseIcmNota);
    if (c.geraLivros == QLatin1String("0"))
        l.isentoIcm = foraBase;
    else
        l.outrasIcm = foraBase;
    l.livroIpi = c.geraLivroIpi != QLatin1String("2");
    if (!l.livroIpi)
        return l;
    Decimal total;
    for (const ItemLivro &i : itens)
        total += i.quantidade * (i.precoNf - i.descVlr);
    Decimal base = c.ipiEncargos > Decimal() ? c.encargos : Decimal();
    for (const ItemLivro &i : itens) {
        if (!(i.aliqIpi > Decimal()))
            continue;
        const Decimal perc =
            total.zero() ? Decimal() : shell::FArredonda(8, i.quantidade * (i.precoNf - i.descVlr) / total);
        if (c.ipiIncideFrete)
            base += c.freteNf * perc;
        base += FValorBaseItem(QStringLiteral("S"), c.consideraDescontoIPI, i.quantidade, i.precoNf,
                               i.descVlr, {}, c.descPerc, i.aliqIpi);
    }
    l.valorContabilIpi = d2(c.totalNf);
    l.ipi = d2(c.totalIpi);
    l.baseIpi = d2(base);
    const Decimal resto = d2(c.totalNf - l.baseIpi - l.ipi);
    if (c.geraLivroIpi == QLatin1String("0"))
        l.isentoIpi = resto;
    else
        l.outrasIpi = resto;
    return l;
}

shell::Recusa FConfereLivrosFiscais(const LivrosEntrada &l)
{
    if (!l.valorFinal().zero())
        return shell::Recusa::de(kMsgLivroIcmsIncoerente, QStringLiteral("ValorContabil"));
    if (l.livroIpi && !l.valorFinalIpi().zero())
        return shell::Recusa::de(kMsgLivroIpiIncoerente, QStringLiteral("ValorContabilIPI"));
    return {};
}

void PGravaLivrosFiscais(db::Conexao &conexao, const QString &codEmpresa, const QString &codFornec,
                         const QString &numeroNf, const LivrosEntrada &l)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaLivrosFiscais"));
    const int n = conexao.executar(
        QStringLiteral(
            "UPDATE NFENTRC SET ISENTOICM = :II, OUTRASICM = :OI, ISENTOIPI = :IP, OUTRASIPI = :OP, "
            "FINALIZADO = 'S', BASEIPI = :BP, BASEICM = :BI WHERE CODEMPRESA = :E AND CODFORNEC = :F "
            "AND NUMERONF = :N"),
        {{QStringLiteral("II"), l.isentoIcm},
         {QStringLiteral("OI"), l.outrasIcm},
         {QStringLiteral("IP"), l.isentoIpi},
         {QStringLiteral("OP"), l.outrasIpi},
         {QStringLiteral("BP"), l.baseIpi},
         {QStringLiteral("BI"), l.baseIcm},
         {QStringLiteral("E"), codEmpresa},
         {QStringLiteral("F"), codFornec},
         {QStringLiteral("N"), numeroNf}});
    if (n == 0)
        throw shell::ErroNegocio(kMsgLivroSemCabecalho);
}

} // namespace compras
