#include "Lucratividade.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

#include <utility>
#include <vector>

namespace relatorios {

Decimal FigurasLucro::margem() const
{
    return custo > Decimal() ? lucro / custo : Decimal();
}

FigurasLucro &FigurasLucro::operator+=(const FigurasLucro &o)
{
    quantidade += o.quantidade;
    custo += o.custo;
    venda += o.venda;
    lucro += o.lucro;
    return *this;
}

FigurasLucro FFigurasLucro(const Decimal &custoMedio, const Decimal &quantidade, const Decimal &venda)
{
    const Decimal custo = custoMedio * quantidade;
    return {quantidade, custo, venda, venda - custo};
}

MediaLucro FMediaLucro(const Decimal &venda, qint64 diasPeriodo, qint64 diasPrevisao)
{
    if (diasPeriodo <= 0)
        return {};
    const Decimal media = venda / Decimal(static_cast<long long>(diasPeriodo));
    return {media, media * Decimal(static_cast<long long>(diasPrevisao))};
}

namespace {

const QString kQtd = QStringLiteral("######0.000");
const QString kValor = QStringLiteral("######0.00");
const QString kMargem = QStringLiteral("####0.00");
const QString kQtdS = QStringLiteral("########0.000");
const QString kValorS = QStringLiteral("########0.00");
const QString kLucroTotalS = QStringLiteral("#########0.00");
const QString kMargemMedia = QStringLiteral("##0.00");
const QString kDias = QStringLiteral("#########0");
const QString kMedia = QStringLiteral("####0.00");
const QString kTotalizacao = FBrancos(52) + QStringLiteral("TOTALIZACAO:");

enum class Consulta
{
    Analitico,
    Sintetico,
    Media
};

db::Resultado consulta(db::Conexao &conexao, const FiltrosLucratividade &f, Consulta tipo)
{
    const bool porDia = tipo == Consulta::Analitico || (tipo == Consulta::Sintetico && !f.agrupa);
    QString sql = QStringLiteral("SELECT ");
    if (porDia)
        sql += QStringLiteral("FECHAMP.DTENCERRA, ");
    sql += QStringLiteral(
        "FECHAMP.CODPROD, FECHAMP.CODGRADE, PRODUTO.DESCRICAO, PRODUTO.UNIDADESAIDA, GRADE.DESCRICAO "
        "DESCGRADE, "
        "AVG(FECHAMP.PRECOCUSTO) CUSTOMEDIO, SUM(FECHAMP.QUANTIDADE) QUANTIDADE, SUM(FECHAMP.TOTALITEM) "
        "TOTALITEM FROM FECHAMP ");
    // The analytic type leaves out the closing rows whose product is gone; the others list them.
    sql += tipo == Consulta::Analitico
               ? QStringLiteral("INNER JOIN PRODUTO ON PRODUTO.CODPROD = FECHAMP.CODPROD ")
               : QStringLiteral("LEFT JOIN PRODUTO ON PRODUTO.CODPROD = FECHAMP.CODPROD ");
    sql += QStringLiteral("LEFT JOIN GRADE ON GRADE.CODGRADE = FECHAMP.CODGRADE "
                          "WHERE FECHAMP.CODEMPRESA = :PCODEMPRESA AND FECHAMP.DTENCERRA BETWEEN :PDATAINI "
                          "AND :PDATAFIM ");
    std::vector<std::pair<QString, db::Valor>> p{{QStringLiteral("PCODEMPRESA"), f.empresa},
                                                 {QStringLiteral("PDATAINI"), f.dataIni},
                                                 {QStringLiteral("PDATAFIM"), f.dataFim}};
    if (!f.codProd.isEmpty()) {
        sql += QStringLiteral("AND FECHAMP.CODPROD = :PCODPROD ");
        p.emplace_back(QStringLiteral("PCODPROD"), f.codProd);
    }
    switch (f.imprime) {
    case ImprimeLucratividade::Combustiveis:
        sql += QStringLiteral("AND PRODUTO.CODGRUPO = :PGRUPO ");
        p.emplace_back(QStringLiteral("PGRUPO"), f.grupoCombustivel);
        break;
    case ImprimeLucratividade::Vendas:
        if (!f.codGrupo.isEmpty()) {
            sql += QStringLiteral("AND PRODUTO.CODGRUPO = :PGRUPO ");
            p.emplace_back(QStringLiteral("PGRUPO"), f.codGrupo);
        } else {
            // A product without a group fails the condition too.
            sql += QStringLiteral("AND PRODUTO.CODGRUPO <> :PGRUPO ");
            p.emplace_back(QStringLiteral("PGRUPO"), f.grupoCombustivel);
        }
        break;
    case ImprimeLucratividade::Todos:
        break;
    }
    const QString chave = QStringLiteral(
        "FECHAMP.CODPROD, FECHAMP.CODGRADE, PRODUTO.DESCRICAO, PRODUTO.UNIDADESAIDA, GRADE.DESCRICAO");
    sql += QStringLiteral("GROUP BY ") + (porDia ? QStringLiteral("FECHAMP.DTENCERRA, ") : QString()) +
           chave + QStringLiteral(" ORDER BY ") +
           (porDia ? QStringLiteral("FECHAMP.DTENCERRA, ") : QString()) +
           QStringLiteral("FECHAMP.CODPROD, FECHAMP.CODGRADE");
    return conexao.consultarComPresentes(sql, p);
}

bool continua(const Andamento &a)
{
    a.avanca();
    return !a.parou();
}

// Product, grade and unit of a line: 38 + "   " + 17 + " " + 5 characters.
QString identificacao(const db::Linha &l)
{
    const QString grade = l.texto(u"CODGRADE");
    const QString textoGrade = grade == QLatin1String("0000")
                                   ? QStringLiteral("GRADE PADRAO")
                                   : grade + QLatin1Char(' ') + l.texto(u"DESCGRADE");
    return shell::FAlinhaEsquerda(l.texto(u"CODPROD") + QStringLiteral("  ") + l.texto(u"DESCRICAO"), 38) +
           QStringLiteral("   ") + shell::FAlinhaEsquerda(textoGrade, 17) + QLatin1Char(' ') +
           shell::FAlinhaEsquerda(l.texto(u"UNIDADESAIDA"), 5);
}

FigurasLucro figuras(const db::Linha &l)
{
    return FFigurasLucro(l.decimal(u"CUSTOMEDIO"), l.decimal(u"QUANTIDADE"), l.decimal(u"TOTALITEM"));
}

QString doisEspacos()
{
    return QStringLiteral("  ");
}

// The figures of the analytic and averages layouts: quantity, cost, sale and profit.
QString figurasAnaliticas(const FigurasLucro &v)
{
    const QString e = doisEspacos();
    return FNumero(kQtd, v.quantidade) + e + FNumero(kValor, v.custo) + e + FNumero(kValor, v.venda) + e +
           FNumero(kValor, v.lucro);
}

bool imprimeMedia(db::Conexao &conexao, const FiltrosLucratividade &f, Pagina &pagina,
                  const Andamento &andamento)
{
    const db::Resultado linhas = consulta(conexao, f, Consulta::Media);
    const QString regra = FTracos(157);
    pagina.linha(QStringLiteral("RESUMO DE MEDIAS"));
    pagina.linha(regra);
    pagina.linha(
        QString::fromUtf8("PRODUTO                                  GRADE             UNID.   QUANTIDADE  "
                          "TOT. CUSTO  TOT. VENDA  TOT. LUCRO  MARGEM  Nº DE DIAS    MEDIAS  PREVISIONADO"));
    pagina.linha(regra);
    const qint64 diasPeriodo = f.dataIni.daysTo(f.dataFim) + 1;
    const qint64 diasPrevisao = f.prevIni.daysTo(f.prevFim) + 1;
    FigurasLucro total;
    MediaLucro totalMedia;
    const QString e = doisEspacos();
    for (const db::Linha &l : linhas) {
        if (!continua(andamento))
            return false;
        const FigurasLucro v = figuras(l);
        const MediaLucro m = FMediaLucro(v.venda, diasPeriodo, diasPrevisao);
        pagina.linha(identificacao(l) + e + figurasAnaliticas(v) + e + FNumero(kMargemMedia, v.margem()) + e +
                     FNumero(kDias, Decimal(static_cast<long long>(diasPrevisao))) + e +
                     FNumero(kMedia, m.media) + QStringLiteral("    ") + FNumero(kValor, m.previsto));
        total += v;
        totalMedia.media += m.media;
        totalMedia.previsto += m.previsto;
    }
    pagina.linha(regra);
    pagina.linha(kTotalizacao + e + figurasAnaliticas(total) + e + FNumero(kMargemMedia, total.margem()) +
                 FBrancos(14) + FNumero(kMedia, totalMedia.media) + QStringLiteral("    ") +
                 FNumero(kValor, totalMedia.previsto));
    pagina.linha(QString());
    pagina.linha(QString());
    return true;
}

} // namespace

Desfecho PImprimeLucratividade(db::Conexao &conexao, const FiltrosLucratividade &f, Pagina &pagina,
                               const Andamento &andamento)
{
    const db::Resultado linhas =
        consulta(conexao, f, f.sintetico ? Consulta::Sintetico : Consulta::Analitico);
    if (linhas.vazio())
        return Desfecho::SemDados;
    const Cabecalho cab{159,
                        QStringLiteral("LUCRATIVIDADE DE PRODUTOS"),
                        QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim,
                        {}};
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    const QString e = doisEspacos();
    FigurasLucro total;
    if (!f.sintetico) {
        const QString regra = FTracos(124);
        pagina.linha(
            QStringLiteral("PRODUTO                                 GRADE              UNID.   QUANTIDADE  "
                           "TOT. CUSTO  TOT. VENDA  TOT. LUCRO    MARGEM"));
        pagina.linha(regra);
        QDate dia;
        for (const db::Linha &l : linhas) {
            if (!continua(andamento))
                return Desfecho::Interrompido;
            const QDate d = l.data(u"DTENCERRA");
            if (!dia.isValid() || d != dia) {
                pagina.linha(QString());
                pagina.linha(QStringLiteral("VENDA DO DIA: ") + d.toString(QStringLiteral("dd/MM/yyyy")));
                pagina.linha(FTracos(24));
                dia = d;
            }
            const FigurasLucro v = figuras(l);
            pagina.linha(identificacao(l) + e + figurasAnaliticas(v) + e + FNumero(kMargem, v.margem()));
            total += v;
        }
        pagina.linha(regra);
        pagina.linha(kTotalizacao + e + figurasAnaliticas(total) + e + FNumero(kMargem, total.margem()));
    } else {
        const QString regra = FTracos(129);
        pagina.linha(
            QStringLiteral("PRODUTO                                  GRADE             UNID.   QUANTIDADE    "
                           "TOT. CUSTO    TOT. VENDA    TOT. LUCRO   MARGEM"));
        pagina.linha(regra);
        for (const db::Linha &l : linhas) {
            if (!continua(andamento))
                return Desfecho::Interrompido;
            const FigurasLucro v = figuras(l);
            pagina.linha(identificacao(l) + FNumero(kQtdS, v.quantidade) + e + FNumero(kValorS, v.custo) + e +
                         FNumero(kValorS, v.venda) + e + FNumero(kValorS, v.lucro) + QLatin1Char(' ') +
                         FNumero(kMargem, v.margem()));
            total += v;
        }
        pagina.linha(regra);
        pagina.linha(kTotalizacao + FNumero(kQtdS, total.quantidade) + e + FNumero(kValorS, total.custo) + e +
                     FNumero(kValorS, total.venda) + QLatin1Char(' ') + FNumero(kLucroTotalS, total.lucro) +
                     QLatin1Char(' ') + FNumero(kMargem, total.margem()));
    }
    pagina.linha(QString());
    pagina.linha(QString());
    if (f.media && !imprimeMedia(conexao, f, pagina, andamento))
        return Desfecho::Interrompido;
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
