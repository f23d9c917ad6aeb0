#include "reports/generator/consultas/Filtros.h"

#include <QSet>

namespace relatorios::consultas {

namespace {

const QString kSeparador = QStringLiteral("\\\\");

bool ehLigacao(const LinhaFiltro &l)
{
    return l.tipoRelacao.trimmed().compare(QLatin1String("Qy"), Qt::CaseInsensitive) == 0;
}

QString conectivo(const LinhaFiltro &l)
{
    const QString t = l.tipoRelacao.trimmed();
    if (t.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("and");
    if (t.compare(QLatin1String("Ou"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("or");
    return {};
}

// The walk of the conditions hanging from `ramo`; `emCurso` holds the branches being walked.
QString condicoes(const QString &abrevQuery, const std::vector<LinhaFiltro> &linhas, int ramo,
                  const QString &conectivoRamo, QSet<int> &emCurso)
{
    QString texto;
    for (const LinhaFiltro &l : linhas) {
        if (l.ramo != ramo || ehLigacao(l))
            continue;
        const QString condicao = FMontaCondicao(l);
        if (!condicao.trimmed().isEmpty()) {
            if (ramo != 0)
                texto += QLatin1Char(' ') + conectivoRamo + QLatin1Char(' ');
            else if (!texto.trimmed().isEmpty())
                texto += QLatin1String(" and ");
            texto += QLatin1Char('(') + condicao + QLatin1Char(')');
        }
        if (emCurso.contains(l.codFiltro))
            throw ErroDefinicao(
                QStringLiteral(
                    "Os filtros da consulta %1 formam um ciclo: a condição %2 depende de si mesma.")
                    .arg(abrevQuery.trimmed())
                    .arg(l.codFiltro));
        emCurso.insert(l.codFiltro);
        texto += condicoes(abrevQuery, linhas, l.codFiltro, conectivo(l), emCurso);
        emCurso.remove(l.codFiltro);
    }
    return texto;
}

QString substitui(QString texto, const QString &de, const QString &para)
{
    return texto.replace(de, para);
}

} // namespace

ErroDefinicao::ErroDefinicao(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
{
}

QString FTextoCitado(const QString &texto)
{
    return QLatin1Char('\'') + substitui(texto, QStringLiteral("'"), QStringLiteral("''")) +
           QLatin1Char('\'');
}

QString FValorFiltro(int tipoParam, const QString &parametro)
{
    switch (tipoParam) {
    case 0:
        return parametro;
    case 1:
        return FTextoCitado(parametro);
    case 2:
        return QLatin1String("[[") + parametro + QLatin1String("]]");
    default:
        return {};
    }
}

QString FMontaCondicao(const LinhaFiltro &l)
{
    const QString campo = l.campoTabela;
    const QString v1 = FValorFiltro(l.tipoParam1, l.parametro1);
    const QString v2 = FValorFiltro(l.tipoParam2, l.parametro2);
    static const char *const operadores[] = {" = ", " <> ", " < ", " > ", " <= ", " >= "};
    const auto entre = [&](const char *a, const char *b, const char *junta) -> QString {
        const QString p1 = QStringLiteral("{{%1 %2 %3}}").arg(campo, QLatin1String(a), v1);
        const QString p2 = QStringLiteral("{{%1 %2 %3}}").arg(campo, QLatin1String(b), v2);
        if (!v1.isEmpty() && !v2.isEmpty())
            return p1 + QLatin1Char(' ') + QLatin1String(junta) + QLatin1Char(' ') + p2;
        if (!v1.isEmpty())
            return p1;
        if (!v2.isEmpty())
            return p2;
        return {};
    };
    switch (l.tipoFiltro) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        if (v1.isEmpty())
            return {};
        return QLatin1String("{{") + campo + QLatin1String(operadores[l.tipoFiltro]) + v1 +
               QLatin1String("}}");
    case 6:
    case 7: {
        if (l.parametro1.isEmpty())
            return {};
        QString padrao = l.parametro1;
        padrao.replace(QLatin1Char('%'), QLatin1Char('*')).replace(QLatin1Char('_'), QLatin1Char('*'));
        return campo + QLatin1String(l.tipoFiltro == 6 ? " = " : " <> ") + FTextoCitado(padrao);
    }
    case 8:
        return entre(">=", "<=", "and");
    case 9:
        return entre("<", ">", "or");
    case 10:
        return campo + QLatin1String(" is Null");
    case 11:
        return campo + QLatin1String(" is not Null");
    default:
        return campo;
    }
}

QString FMontaFiltros(const QString &abrevQuery, const std::vector<LinhaFiltro> &linhas)
{
    QString texto;
    for (const LinhaFiltro &l : linhas)
        if (ehLigacao(l))
            texto += l.campoTabela + QLatin1Char('=') + l.parametro1 + kSeparador;
    QSet<int> emCurso{0};
    return texto + condicoes(abrevQuery, linhas, 0, QString(), emCurso);
}

QString FValorEmFiltro(const db::Valor &valor, bool citarTexto)
{
    if (db::ehNulo(valor))
        return {};
    if (const auto *i = std::get_if<std::int64_t>(&valor))
        return QString::number(*i);
    if (const auto *b = std::get_if<bool>(&valor))
        return *b ? QStringLiteral("1") : QStringLiteral("0");
    if (std::holds_alternative<double>(valor) || std::holds_alternative<Decimal>(valor)) {
        // The filter reads "." as the decimal point; thousands separators would change the number.
        QString t = QString::number(db::paraReal(valor), 'f', 10);
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
        return t == QLatin1String("-0") ? QStringLiteral("0") : t;
    }
    if (const auto *d = std::get_if<QDate>(&valor))
        return d->toString(QStringLiteral("MM/dd/yyyy"));
    if (const auto *dh = std::get_if<QDateTime>(&valor))
        return dh->date().toString(QStringLiteral("MM/dd/yyyy"));
    if (const auto *h = std::get_if<QTime>(&valor))
        return h->toString(QStringLiteral("hh:mm"));
    const QString t = db::paraTexto(valor);
    return citarTexto ? FTextoCitado(t) : t;
}

FiltroSeparado FSeparaFiltro(const QString &textoFiltro)
{
    FiltroSeparado r;
    QString resto = textoFiltro.trimmed();
    for (qsizetype p = resto.indexOf(kSeparador); p >= 0; p = resto.indexOf(kSeparador)) {
        const QString ligacao = resto.left(p);
        resto = resto.mid(p + kSeparador.size());
        const qsizetype igual = ligacao.indexOf(QLatin1Char('='));
        if (igual >= 0)
            r.ligacoes.emplace_back(ligacao.left(igual).trimmed(), ligacao.mid(igual + 1).trimmed());
    }
    r.condicao = resto;
    return r;
}

QString FResolveCondicao(const QString &condicao,
                         const std::function<std::optional<db::Valor>(const QString &)> &valorParametro)
{
    QString texto = condicao;
    for (;;) {
        const qsizetype inicio = texto.indexOf(QLatin1String("{{"));
        if (inicio < 0)
            break;
        const qsizetype fim = texto.indexOf(QLatin1String("}}"), inicio + 2);
        if (fim < 0)
            break;
        const QString peca = texto.mid(inicio, fim + 2 - inicio);
        QString resultado = peca.mid(2, peca.size() - 4);
        const qsizetype abre = resultado.indexOf(QLatin1String("[["));
        const qsizetype fecha = abre < 0 ? -1 : resultado.indexOf(QLatin1String("]]"), abre + 2);
        if (fecha >= 0) {
            const QString nome = resultado.mid(abre + 2, fecha - abre - 2);
            const std::optional<db::Valor> valor = valorParametro(nome.trimmed());
            if (!valor)
                throw ErroDefinicao(QStringLiteral("Parâmetro não encontrado: %1").arg(nome.trimmed()));
            resultado.replace(QLatin1String("[[") + nome + QLatin1String("]]"), FValorEmFiltro(*valor, true));
        }
        texto.replace(peca, resultado);
    }
    return texto;
}

std::vector<ItemRelacao> FItensRelacao(const QString &relacao)
{
    const auto divide = [](const QString &lado) -> std::pair<QString, QString> {
        const qsizetype ponto = lado.indexOf(QLatin1Char('.'));
        if (ponto < 0)
            return {QString(), lado.trimmed()};
        return {lado.left(ponto).trimmed(), lado.mid(ponto + 1).trimmed()};
    };
    std::vector<ItemRelacao> itens;
    for (const QString &item : relacao.split(QLatin1Char('&'))) {
        const qsizetype igual = item.indexOf(QLatin1Char('='));
        const auto esquerda = divide(igual < 0 ? item : item.left(igual));
        if (esquerda.second.isEmpty())
            continue;
        const auto direita = divide(igual < 0 ? QString() : item.mid(igual + 1));
        itens.push_back({esquerda.second, direita.first, direita.second});
    }
    return itens;
}

QString FJuntaFiltros(const QString &relacao, const QString &condicao)
{
    const bool temRelacao = !relacao.trimmed().isEmpty();
    const bool temCondicao = !condicao.trimmed().isEmpty();
    if (temRelacao && temCondicao)
        return QLatin1Char('(') + relacao + QLatin1String(") and (") + condicao + QLatin1Char(')');
    return temRelacao ? relacao : temCondicao ? condicao : QString();
}

} // namespace relatorios::consultas
