#include "ListasItens.h"

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

int decimais(db::Conexao &conexao, const char *coluna, int padrao)
{
    bool ok = false;
    const int d = shell::FValorParametro(conexao, "PARAFAT", coluna).toInt(&ok);
    return ok && d >= 0 ? d : padrao;
}

// "###,###,##0." followed by `casas` zeros.
QString mascara(int casas)
{
    return casas > 0 ? S("###,###,##0.") + QString(casas, QLatin1Char('0')) : S("###,###,##0");
}

QString numero(const char *masc, const Decimal &v)
{
    return shell::formataMascara(S(masc), v);
}

} // namespace

std::vector<QStringList> FItensDocOrigem(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &numNf)
{
    const int dq = decimais(conexao, "DECIMAISQTDEENT", 2);
    const int dp = decimais(conexao, "DECIMAISPRECODIGNF", 2);
    const db::Resultado r =
        conexao.consultar(S("SELECT I.CODPROD, P.DESCRICAO, I.QUANTIDADE, I.PRECOUNIT FROM NFSAIDI I JOIN "
                            "PRODUTO P ON P.CODPROD = "
                            "I.CODPROD WHERE I.CODEMPRESA = :CODEMPRESA AND I.NUMNF = :PNUMNF"),
                          {{S("CODEMPRESA"), codEmpresa}, {S("PNUMNF"), numNf}});
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r)
        linhas.push_back({l.texto(u"CODPROD").trimmed(), l.texto(u"DESCRICAO").trimmed(),
                          numero("###,###,##0.00", shell::FArredonda(dq, l.decimal(u"QUANTIDADE"))),
                          numero("###,###,##0.00", shell::FArredonda(dp, l.decimal(u"PRECOUNIT")))});
    return linhas;
}

std::vector<QStringList> FItensEntrada(db::Conexao &conexao, const QString &codEmpresa,
                                       const QString &codFornec, const QString &numeroNf,
                                       OrdemItensEntrada ordem)
{
    const QString mq = mascara(decimais(conexao, "DECIMAISQTDEENT", 2));
    const QString mv = mascara(decimais(conexao, "DECIMAISVLRENT", 2));
    const bool descontoNoIpi =
        FLeParaNF(conexao, S("CONSIDERADESCONTOIPI")).value_or(QString()).trimmed() == QLatin1String("S");
    QString ordenacao = S("I.SEQUENCIADIGITACAO");
    if (ordem == OrdemItensEntrada::Codigo)
        ordenacao = S("I.CODPROD");
    else if (ordem == OrdemItensEntrada::Descricao)
        ordenacao = S("P.DESCRICAO");
    const db::Resultado r = conexao.consultar(
        S("SELECT I.CODPROD, P.REFERENCIA, P.DESCRICAO, SUM(I.QUANTIDADE) AS QUANTIDADE, I.PRECONF, "
          "I.BASEICM, "
          "I.DESCVLR, I.ALIQIPI, I.ALIQICM, I.TIPOFISC, I.LUCROSUBSTRIB, I.DESCPERC, "
          "MIN(I.SEQUENCIADIGITACAO) AS "
          "SEQUENCIADIGITACAO FROM NFENTRI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = "
          ":PCODEMPRESA AND I.CODFORNEC = :PCODFORNEC AND I.NUMERONF = :PNUMERONF GROUP BY I.CODEMPRESA, "
          "I.CODFORNEC, I.NUMERONF, I.CODPROD, I.PRECONF, I.BASEICM, I.DESCVLR, I.ALIQIPI, I.ALIQICM, "
          "P.DESCRICAO, P.REFERENCIA, I.TIPOFISC, I.LUCROSUBSTRIB, I.DESCPERC ORDER BY %1")
            .arg(ordenacao == u"I.SEQUENCIADIGITACAO" ? S("SEQUENCIADIGITACAO") : ordenacao),
        {{S("PCODEMPRESA"), codEmpresa}, {S("PCODFORNEC"), codFornec}, {S("PNUMERONF"), numeroNf}});
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        const Decimal q = l.decimal(u"QUANTIDADE");
        const Decimal preco = l.decimal(u"PRECONF");
        const Decimal desc = l.decimal(u"DESCVLR");
        const Decimal liquido = (preco - desc) * q * (Decimal(1) - l.decimal(u"DESCPERC") / Decimal(100));
        const Decimal base = descontoNoIpi ? liquido : liquido + desc * q;
        const Decimal ipi = base * l.decimal(u"ALIQIPI") / Decimal(100);
        linhas.push_back({l.texto(u"CODPROD").trimmed(), l.texto(u"REFERENCIA").trimmed(),
                          l.texto(u"DESCRICAO").trimmed(), shell::formataMascara(mq, q),
                          shell::formataMascara(mv, preco), shell::formataMascara(mv, preco * q),
                          shell::formataMascara(mv, desc), numero("###,###,##0.00", l.decimal(u"ALIQIPI")),
                          numero("###,###,##0.000000", ipi),
                          numero("###,###,##0.000000", l.decimal(u"ALIQICM")),
                          numero("###,###,##0.000000", l.decimal(u"BASEICM")), l.texto(u"TIPOFISC").trimmed(),
                          numero("###,###,##0.00", l.decimal(u"LUCROSUBSTRIB"))});
    }
    return linhas;
}

} // namespace compras
