#include "shell/estoque/SeriesLotes.h"

namespace shell {

namespace {

bool ehEntrada(const QString &tipoMov)
{
    bool ok = false;
    const int n = tipoMov.trimmed().toInt(&ok);
    return ok && n <= 50;
}

// Conditions of a document's serials, with the products as bound parameters.
QString condicoesDocumento(const QStringList &produtos, bool comAgente)
{
    QString w = QStringLiteral(
        " WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = :PTIPOMOV AND DOCUMENTO = :PDOCUMENTO");
    if (comAgente)
        w += QStringLiteral(" AND CODIGOAGENTE = :PCODIGOAGENTE");
    if (!produtos.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < produtos.size(); ++i)
            marcas << QStringLiteral(":PPROD%1").arg(i);
        w += QStringLiteral(" AND CODPROD IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return w;
}

void bindDocumento(db::Comando &c, const QStringList &produtos, const QString &codEmpresa,
                   const QString &tipoMov, const QString &documento, const QString &codigoAgente)
{
    c.bind(u"PCODEMPRESA", codEmpresa).bind(u"PTIPOMOV", tipoMov).bind(u"PDOCUMENTO", documento);
    if (c.temParametro(u"PCODIGOAGENTE"))
        c.bind(u"PCODIGOAGENTE", codigoAgente);
    for (int i = 0; i < produtos.size(); ++i)
        c.bind(QStringLiteral("PPROD%1").arg(i), produtos[i]);
}

} // namespace

int FUltimoMovSerie(db::Conexao &conexao, const Sessao &sessao, const QString &numSerie,
                    const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 ULTIMOMOV FROM CONTSER WHERE CODPROD = :PCODPROD AND NUMSERIE = :PNUMSERIE "
            "AND CODEMPRESA = :PCODEMPRESA ORDER BY CODPROD, NUMSERIE, ULTIMOMOV DESC"),
        {{QStringLiteral("PCODPROD"), codProd},
         {QStringLiteral("PNUMSERIE"), numSerie},
         {QStringLiteral("PCODEMPRESA"), sessao.CodEmpresaAtual}});
    return r.vazio() ? 0 : int(r.primeira().inteiro(u"ULTIMOMOV"));
}

bool FExcluiUltimoMovSerie(db::Conexao &conexao, const Sessao &sessao, const QString &numSerie,
                           const QString &codProd, int ultimoMov)
{
    if (ultimoMov == 0 || FUltimoMovSerie(conexao, sessao, numSerie, codProd) != ultimoMov)
        return false;
    return conexao.executar(
               QStringLiteral("DELETE FROM CONTSER WHERE CODEMPRESA = :PCODEMPRESA AND NUMSERIE = "
                              ":PNUMSERIE AND CODPROD = :PCODPROD AND ULTIMOMOV = :PULTIMOMOV"),
               {{QStringLiteral("PCODEMPRESA"), sessao.CodEmpresaAtual},
                {QStringLiteral("PNUMSERIE"), numSerie},
                {QStringLiteral("PCODPROD"), codProd},
                {QStringLiteral("PULTIMOMOV"), std::int64_t(ultimoMov)}}) > 0;
}

SeriesDocumento PListaSeriesDocumento(db::Conexao &conexao, const QStringList &produtos,
                                      const QString &codEmpresa, const QString &tipoMov,
                                      const QString &documento, const QString &codigoAgente, bool faixa)
{
    SeriesDocumento r;
    const QString w = condicoesDocumento(produtos, true);
    const QString quant =
        (ehEntrada(tipoMov) && faixa)
            ? QStringLiteral("SUM(1 + (CAST(SUBSTRING(NUMSERIE FROM 28 FOR 8) AS INTEGER) - "
                             "CAST(SUBSTRING(NUMSERIE FROM 18 FOR 8) AS INTEGER)))")
            : QStringLiteral("COUNT(NUMSERIE)");
    db::Comando conta =
        conexao.preparar(QStringLiteral("SELECT ") + quant + QStringLiteral(" AS QUANT FROM CONTSER") + w);
    bindDocumento(conta, produtos, codEmpresa, tipoMov, documento, codigoAgente);
    r.quantidade = int(conta.executar().primeira().inteiro(u"QUANT"));
    db::Comando lista = conexao.preparar(QStringLiteral("SELECT CODPROD, NUMSERIE FROM CONTSER") + w +
                                         QStringLiteral(" AND ((ULTIMOMOV = 0) OR (MOVATUAL <> 'S')) "
                                                        "ORDER BY CODEMPRESA, TIPOMOV, CODPROD, NUMSERIE"));
    bindDocumento(lista, produtos, codEmpresa, tipoMov, documento, codigoAgente);
    for (const db::Linha &l : lista.executar()) {
        r.series << l.texto(u"NUMSERIE");
        r.produtos << l.texto(u"CODPROD");
    }
    return r;
}

QStringList PMontaTextoLotes(db::Conexao &conexao, const Sessao &sessao, const QString &documento,
                             const QString &codProd, const QString &tipo, bool resumido, int decimais,
                             bool soCodigos)
{
    QStringList linhas;
    const QString empresa = sessao.CodEmpresaAtual;
    const auto qtd2 = [](const Decimal &d) { return d.texto(2, QLatin1Char(',')); };
    QString resumo;
    bool algum = false;
    if (tipo != QLatin1String("A")) {
        const db::Resultado baixas = conexao.consultar(
            QStringLiteral(
                "SELECT B.CODLOTE, B.QUANTIDADE, L.DT_FABRICACAO, L.DT_VALIDADE FROM LOTEMOVBAIXA B "
                "LEFT JOIN LOTES L ON L.CODEMPRESA = B.CODEMPRESA AND L.CODPROD = B.CODPROD "
                "AND L.CODLOTE = B.CODLOTE WHERE B.CODEMPRESA = :PCODEMPRESA AND B.TIPOMOV = '51' "
                "AND B.DOCUMENTO = :PDOCUMENTO AND B.CODPROD = :PCODPROD ORDER BY B.CODLOTE"),
            {{QStringLiteral("PCODEMPRESA"), empresa},
             {QStringLiteral("PDOCUMENTO"), documento},
             {QStringLiteral("PCODPROD"), codProd}});
        for (const db::Linha &l : baixas) {
            const QString lote = l.texto(u"CODLOTE");
            if (resumido) {
                if (!algum)
                    resumo = soCodigos ? QString() : QStringLiteral("Lote(s): ");
                resumo += soCodigos ? lote + QStringLiteral(" / ")
                                    : lote + QLatin1Char('(') + qtd2(l.decimal(u"QUANTIDADE")) +
                                          QStringLiteral(") / ");
            } else {
                const auto data = [&](QStringView c) {
                    return l.nulo(c) ? QString() : l.data(c).toString(QStringLiteral("dd/MM/yyyy"));
                };
                linhas << lote.leftJustified(20, QLatin1Char(' '), true) + QStringLiteral("  Qtde.: ") +
                              l.decimal(u"QUANTIDADE").texto(decimais, QLatin1Char(',')) +
                              QStringLiteral("  F.: ") + data(u"DT_FABRICACAO") + QStringLiteral("  V.: ") +
                              data(u"DT_VALIDADE");
            }
            algum = true;
        }
    } else {
        const db::Resultado lotes = conexao.consultar(
            QStringLiteral(
                "SELECT CODLOTE, QUANTIDADE FROM LOTES WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = '01' "
                "AND CODPROD = :PCODPROD AND DOCUMENTO = :PDOCUMENTO ORDER BY CODLOTE"),
            {{QStringLiteral("PCODEMPRESA"), empresa},
             {QStringLiteral("PCODPROD"), codProd},
             {QStringLiteral("PDOCUMENTO"), QStringLiteral("51") + documento}});
        for (const db::Linha &l : lotes) {
            const QString lote = l.texto(u"CODLOTE");
            resumo += soCodigos
                          ? lote + QStringLiteral(" / ")
                          : lote + QLatin1Char('(') + qtd2(l.decimal(u"QUANTIDADE")) + QStringLiteral(") / ");
            algum = true;
        }
        resumido = true;
    }
    if (resumido && algum) {
        resumo.chop(3);
        linhas.prepend(resumo);
    }
    return linhas;
}

} // namespace shell
