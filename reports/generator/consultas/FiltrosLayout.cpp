#include "reports/generator/consultas/FiltrosLayout.h"

#include <QSet>

namespace relatorios::consultas {

namespace {

bool ehLigacao(const LinhaFiltro &l)
{
    return l.tipoRelacao.trimmed().compare(QLatin1String("Qy"), Qt::CaseInsensitive) == 0;
}

QString conjuncao(const QString &relacao)
{
    const QString t = relacao.trimmed();
    if (t.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("and");
    if (t.compare(QLatin1String("Ou"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("or");
    return {};
}

const db::Valor *valorDe(const ValoresParametros &valores, const QString &nome)
{
    for (const auto &[n, v] : valores)
        if (n.trimmed().compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

// `paiComCondicao`: the parent row wrote a condition, so the first sub-condition joins it with the
// parent's relation; otherwise it takes `juntaFora`, the word that would have joined the parent.
void monta(const QString &abrevQuery, const std::vector<LinhaFiltro> &linhas,
           const ValoresParametros &valores, int ramo, const QString &relacao, bool paiComCondicao,
           const QString &juntaFora, QSet<int> &emCurso, QString &texto)
{
    bool algoNoRamo = paiComCondicao;
    for (const LinhaFiltro &l : linhas) {
        if (l.ramo != ramo || ehLigacao(l))
            continue;
        QString junta;
        if (!texto.trimmed().isEmpty())
            junta = ramo == 0 ? QStringLiteral("and") : algoNoRamo ? conjuncao(relacao) : juntaFora;
        const QString condicao = FCondicaoFiltro(l, valores);
        const bool temCondicao = !condicao.trimmed().isEmpty();
        if (temCondicao) {
            if (!texto.trimmed().isEmpty())
                texto += QLatin1Char(' ') + junta + QLatin1Char(' ');
            texto += QLatin1Char('(') + condicao + QLatin1Char(')');
            algoNoRamo = true;
        }
        if (emCurso.contains(l.codFiltro))
            throw ErroDefinicao(
                QStringLiteral("Os filtros de %1 formam um ciclo: a condição %2 depende de si mesma.")
                    .arg(abrevQuery.trimmed())
                    .arg(l.codFiltro));
        emCurso.insert(l.codFiltro);
        const qsizetype antes = texto.size();
        monta(abrevQuery, linhas, valores, l.codFiltro, l.tipoRelacao, temCondicao, junta, emCurso, texto);
        if (texto.size() != antes)
            algoNoRamo = true;
        emCurso.remove(l.codFiltro);
    }
}

} // namespace

QString FValorFiltroLayout(int tipoParam, const QString &parametro, const ValoresParametros &valores)
{
    if (tipoParam != 2)
        return FValorFiltro(tipoParam, parametro);
    const db::Valor *v = valorDe(valores, parametro);
    if (!v || db::paraTexto(*v).trimmed().isEmpty())
        return {};
    if (std::holds_alternative<QDate>(*v) || std::holds_alternative<QDateTime>(*v))
        return FValorEmFiltro(*v, false);
    return FTextoCitado(FValorEmFiltro(*v, false));
}

QString FCondicaoFiltro(const LinhaFiltro &l, const ValoresParametros &valores)
{
    const QString f = l.campoTabela;
    const QString v1 = FValorFiltroLayout(l.tipoParam1, l.parametro1, valores);
    const QString v2 = FValorFiltroLayout(l.tipoParam2, l.parametro2, valores);
    static const char *const operadores[] = {" = ", " <> ", " < ", " > ", " <= ", " >= "};
    const auto entre = [&](const char *a, const char *b, const char *junta) -> QString {
        if (!v1.isEmpty() && !v2.isEmpty())
            return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                .arg(f, QLatin1String(a), v1, QLatin1String(junta), f, QLatin1String(b), v2);
        if (!v1.isEmpty())
            return QStringLiteral("%1 %2 %3").arg(f, QLatin1String(a), v1);
        if (!v2.isEmpty())
            return QStringLiteral("%1 %2 %3").arg(f, QLatin1String(b), v2);
        return {};
    };
    switch (l.tipoFiltro) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return v1.isEmpty() ? QString() : f + QLatin1String(operadores[l.tipoFiltro]) + v1;
    case 6:
    case 7: {
        if (l.parametro1.isEmpty())
            return {};
        QString padrao = l.parametro1;
        padrao.replace(QLatin1Char('%'), QLatin1Char('*')).replace(QLatin1Char('_'), QLatin1Char('*'));
        return f + QLatin1String(l.tipoFiltro == 6 ? " = " : " <> ") + FTextoCitado(padrao);
    }
    case 8:
        return entre(">=", "<=", "and");
    case 9:
        return entre("<", ">", "or");
    case 10:
        return f + QLatin1String(" is Null");
    case 11:
        return f + QLatin1String(" is not Null");
    default:
        return f;
    }
}

QString FMontaFiltroLayout(const QString &abrevQuery, const std::vector<LinhaFiltro> &linhas,
                           const ValoresParametros &valores)
{
    QString texto;
    QSet<int> emCurso{0};
    monta(abrevQuery, linhas, valores, 0, QString(), false, QString(), emCurso, texto);
    return texto;
}

std::vector<std::pair<QString, db::Valor>> FLigacoesLayout(const std::vector<LinhaFiltro> &linhas,
                                                           const ValoresParametros &valores)
{
    std::vector<std::pair<QString, db::Valor>> ligacoes;
    for (const LinhaFiltro &l : linhas)
        if (ehLigacao(l))
            if (const db::Valor *v = valorDe(valores, l.parametro1))
                ligacoes.emplace_back(l.campoTabela.trimmed(), *v);
    return ligacoes;
}

} // namespace relatorios::consultas
