#include "CustoPelaOc.h"

#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/ImportacaoOc.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "stock/PrecosEspeciais.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

Decimal numero(const db::Linha &l, const char16_t *coluna)
{
    return l.temColuna(QStringView(coluna)) ? l.decimal(QStringView(coluna)) : Decimal();
}

QString texto(const db::Linha &l, const char16_t *coluna)
{
    return l.temColuna(QStringView(coluna)) ? l.texto(QStringView(coluna)).trimmed() : QString();
}

} // namespace

bool FPagarEstoquePelaOC(db::Conexao &conexao, const EntradaProdutos &e)
{
    return e.preenchido(S("NumeroOc")) &&
           shell::FValorParametro(conexao, "PARACMP", "PAGARESTOQUEPELAOC").trimmed() == QLatin1String("S");
}

Decimal FQuantidadeOC(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroOc,
                      const QString &codProd)
{
    if (numeroOc.trimmed().isEmpty())
        return {};
    const db::Resultado r = conexao.consultar(
        S("SELECT SUM(QUANTIDADE) AS QUANT FROM OCITENS WHERE CODEMPRESA = :PCODEMPRESA AND NUMEROOC = "
          ":PNUMEROOC AND TIPOITEM = 'A' AND CODITEM = :PCODPROD"),
        {{S("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
         {S("PNUMEROOC"), FCodigoPreenchido(numeroOc, 6)},
         {S("PCODPROD"), FCodigoPreenchido(codProd, 6)}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"QUANT");
}

Decimal FTotalOC(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                 const QString &numeroOc)
{
    if (numeroOc.trimmed().isEmpty())
        return {};
    Decimal total;
    for (const LinhaOc &l : FLinhasOc(conexao, numeroOc, codEmpresa)) {
        const Decimal linha = l.quantidade * FPrecoMoedaLocal(conexao, sessao, l, l.precoUnit);
        total += linha + l.aliqIpi * linha / Decimal(100);
    }
    return total;
}

bool FOCMaiorQueNF(const Decimal &valor, const Decimal &totalNf)
{
    return !valor.zero() && shell::FArredonda(2, valor - totalNf) > Decimal();
}

ParcelasPagar PCopiaParcelas(const EntradaProdutos &e, const QString &tipoDocumento)
{
    ParcelasPagar p;
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = {e.parcelas[i].vencimento, e.parcelas[i].valor, tipoDocumento.left(2),
                e.parcelas[i].doctoFornec};
    return p;
}

void PRateiaParcelas(ParcelasPagar &parcelas, const QString &tipoDocumento, const Decimal &valor,
                     const Decimal &base)
{
    ParcelaPagar *ultima = nullptr;
    Decimal soma;
    for (ParcelaPagar &p : parcelas) {
        p.tipoDocumento = tipoDocumento.left(2);
        if (base.zero() || p.valor.zero())
            continue;
        p.valor = shell::FArredonda(2, p.valor * valor.dividido(base, 12));
        soma += p.valor;
        ultima = &p;
    }
    if (ultima)
        ultima->valor += shell::FArredonda(2, valor) - soma;
}

std::optional<DiferencaOC> FParcelasDiferencaOC(db::Conexao &conexao, const EntradaProdutos &e,
                                                const QString &tipoDocumento)
{
    if (!FPagarEstoquePelaOC(conexao, e))
        return std::nullopt;
    const Decimal totalNf = shell::FValorDigitado(e.texto(S("TotalNf")));
    const Decimal total = FTotalOC(conexao, e.sessao(), e.sessao().CodEmpresaAtual, e.texto(S("NumeroOc")));
    if (!FOCMaiorQueNF(total, totalNf))
        return std::nullopt;
    DiferencaOC d;
    d.valor = shell::FArredonda(2, total - totalNf);
    d.tipoDocumento = shell::FValorParametro(conexao, "PARACMP", "TIPODOCUMENTO2").trimmed().left(2);
    d.parcelas = PCopiaParcelas(e, tipoDocumento);
    PRateiaParcelas(d.parcelas, d.tipoDocumento, d.valor, totalNf);
    return d;
}

Decimal FQuantidadeEstoquePelaOC(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd,
                                 const QString &codGrade, const Decimal &quantidade)
{
    if (!FPagarEstoquePelaOC(conexao, e))
        return quantidade;
    const db::Resultado r = conexao.consultar(
        S("SELECT SUM(QUANTIDADE) AS QUANT FROM OCITENS WHERE CODEMPRESA = :E AND NUMEROOC = :O AND "
          "TIPOITEM = 'A' AND CODITEM = :P AND CODGRADE = :G"),
        {{S("E"), FCodigoPreenchido(e.sessao().CodEmpresaAtual, 2)},
         {S("O"), FCodigoPreenchido(e.texto(S("NumeroOc")), 6)},
         {S("P"), FCodigoPreenchido(codProd, 6)},
         {S("G"), codGrade.trimmed().isEmpty() ? S("0000") : codGrade.trimmed()}});
    const Decimal pedida = r.vazio() ? Decimal() : r.primeira().decimal(u"QUANT");
    return shell::FArredonda(2, pedida).zero() ? quantidade : pedida;
}

std::optional<VariaveisCusto> PCarregaVariaveisCustoOC(db::Conexao &conexao, const EntradaProdutos &e,
                                                       const db::Linha &cab, const db::Linha &item)
{
    const QString numeroOc = texto(cab, u"NUMEROOC");
    const QString empresa = texto(cab, u"CODEMPRESA");
    const QString codProd = texto(item, u"CODPROD");
    const std::optional<db::Linha> oc = FLinhaOcCabec(conexao, numeroOc);
    if (!oc)
        return std::nullopt;
    const std::vector<LinhaOc> linhas = FLinhasOc(conexao, numeroOc, empresa);
    const LinhaOc *linha = nullptr;
    for (const LinhaOc &l : linhas)
        if (l.codItem == FCodigoPreenchido(codProd, 6)) {
            linha = &l;
            break;
        }
    if (!linha)
        return std::nullopt;

    VariaveisCusto v;
    const auto n = [&v](const char *nome, const Decimal &valor) { v[S(nome)] = valor; };
    const auto t = [&v](const char *nome, const QString &valor) { v[S(nome)] = valor; };
    const Decimal icmSubstit = oc->decimal(u"ICMSUBSTIT");
    n("MF_PRECONF", FPrecoMoedaLocal(conexao, e.sessao(), *linha, linha->precoUnit));
    n("MF_DESCPERC", Decimal());
    n("MF_DESCVLR", linha->desconto);
    n("MF_ALIQIPI", linha->aliqIpi);
    n("MF_ALIQICM", linha->aliqIcms);
    n("MF_BASEICM", linha->aliqIcms > Decimal() ? Decimal(100) : Decimal());
    t("MF_TIPOFISC", S("2"));
    n("MF_QTDUNIDSAIDA", linha->quantidade);
    n("MF_ICMSUBSTITEM", Decimal());
    t("MF_PRODUTOSTENTRADA", icmSubstit > Decimal() && linha->substrib ? S("S") : S("N"));
    Decimal valor, ipi, icms;
    for (const LinhaOc &l : linhas) {
        const Decimal total = l.quantidade * FPrecoMoedaLocal(conexao, e.sessao(), l, l.precoUnit);
        valor += total;
        ipi += l.aliqIpi * total / Decimal(100);
        if (l.aliqIcms > Decimal())
            icms += l.aliqIcms * total / Decimal(100);
    }
    const Decimal frete = oc->decimal(u"VLRFRETE");
    n("MF_FRETENF", frete);
    n("MF_ICMSUBSTIT", icmSubstit);
    n("MF_TOTALNF", valor + ipi + frete + icmSubstit);
    n("MF_TOTALIPI", ipi);
    n("MF_ENCARGOS", oc->decimal(u"ENCARGOS"));
    n("MF_TOTALICM", icms);
    n("MF_DESCVLRNF", oc->decimal(u"DESCONTOVLR"));
    for (const char *zero : {"MF_ENCNAOTRIBUT", "MF_IPIENCARGOS", "MF_FRETECONHEC", "MF_ALIQICMCONHEC",
                             "MF_DESCBOLETA", "MF_ENCFORANF", "MF_ACRESCIMOCUSTO", "MF_ICMSTFORANF"})
        n(zero, Decimal());
    // An order carries no freight bill of its own.
    t("MF_TIPOFRETECONHEC", QString());
    return v;
}

VariaveisCusto PCarregaVariaveisCusto(db::Conexao &conexao, const EntradaProdutos &e, const db::Linha &cab,
                                      const db::Linha &item, const db::Linha &produto, VarianteCusto variante)
{
    const bool pelaOc =
        shell::FValorParametro(conexao, "PARAFAT", "CUSTOPELAOC").trimmed() == QLatin1String("S") &&
        !texto(cab, u"NUMEROOC").isEmpty();
    if (pelaOc) {
        if (std::optional<VariaveisCusto> v = PCarregaVariaveisCustoOC(conexao, e, cab, item)) {
            v->insert_or_assign(S("MF_ALIQICMPROD"), numero(produto, u"ALIQICMSREG00"));
            v->insert_or_assign(S("MF_BASEICMPROD"), numero(produto, u"BASEICMSREG00"));
            v->insert_or_assign(S("MF_DVV"), numero(produto, u"DVV"));
            PRateioVariaveis(*v, variante);
            return *v;
        }
    }
    return FVariaveisCusto(FCabecalhoFormula(cab),
                           FItemFormula(conexao, cab, item, e.parametros().tipoControleSubst),
                           FProdutoDaLinha(produto), variante);
}

} // namespace compras
