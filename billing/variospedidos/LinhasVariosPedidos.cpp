#include "billing/variospedidos/LinhasVariosPedidos.h"

#include "shell/texto/Funcoes.h"

#include <QStringList>

namespace faturamento {

namespace {

const Decimal kCem(100);

QString juntaTexto(const QString &a, const QString &b)
{
    if (a.trimmed().isEmpty())
        return b;
    if (b.trimmed().isEmpty())
        return a;
    return a + QStringLiteral(" / ") + b;
}

// The text of a rate as the list holds it: the shortest decimal text with the decimal comma.
QString textoAliquota(const Decimal &aliquota)
{
    return aliquota.normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

Decimal FPercentualAjuste(const AjustePedido &p)
{
    const Decimal base = p.totalPedido - p.vlrAcrescimo;
    if (base.zero())
        return {};
    Decimal desconto;
    if (!p.descontoPerc.zero() || !p.descontoVlr.zero())
        desconto = p.descontoPerc + (p.descontoVlr + p.descontoTroca) * kCem / base;
    Decimal acrescimo;
    if (!p.vlrAcrescimo.zero())
        acrescimo = p.vlrAcrescimo * kCem / base;
    return acrescimo - desconto;
}

Decimal FPrecoUnit(const Decimal &precoUnit, const Decimal &descontoVlr, const Decimal &descontoPercJanela)
{
    return (precoUnit - descontoVlr) * (Decimal(1) - descontoPercJanela / kCem);
}

Decimal FValorItemLinha(const Decimal &quantidade, const Decimal &precoUnit, const Decimal &ajuste,
                        int tipoArredondamento)
{
    const Decimal v = quantidade * precoUnit * (ajuste / kCem + Decimal(1));
    return tipoArredondamento == 2 ? shell::FTruncaDecimais(2, v) : shell::FArredonda(2, v);
}

Decimal LinhaItens::precoMedio() const
{
    return quantidade.zero() ? Decimal() : valor / quantidade;
}

int FAchaGrid(const std::vector<LinhaItens> &linhas, const QString &codProd, const QString &codGrade)
{
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].codProd == codProd && linhas[i].codGrade == codGrade)
            return int(i);
    return -1;
}

QString FCodigoLivreP(const std::vector<LinhaItens> &linhas, const QStringList &doPedido)
{
    for (int n = 1;; ++n) {
        const QString codigo = QStringLiteral("P") + QString::number(n).rightJustified(5, QLatin1Char('0'));
        if (FAchaGrid(linhas, codigo, QStringLiteral("0000")) < 0 && !doPedido.contains(codigo))
            return codigo;
    }
}

void PJuntaItem(std::vector<LinhaItens> &linhas, const LinhaItens &item)
{
    const int i = FAchaGrid(linhas, item.codProd, item.codGrade);
    if (i < 0) {
        linhas.push_back(item);
        return;
    }
    LinhaItens &l = linhas[std::size_t(i)];
    l.quantidade += item.quantidade;
    l.valor += item.valor;
    l.series = juntaTexto(l.series, item.series);
    l.permutas = juntaTexto(l.permutas, item.permutas);
}

TextoQuebrado FQuebraSeries(const QString &texto)
{
    if (texto.isEmpty())
        return {};
    const QString recuo(kRecuoSeries, QLatin1Char(' '));
    QStringList pecas;
    int inicio = 0;
    for (int i = 0; i < texto.size(); ++i)
        if (texto[i] == QLatin1Char(',')) {
            pecas << texto.mid(inicio, i - inicio + 1);
            inicio = i + 1;
        }
    pecas << texto.mid(inicio);
    QStringList linhas{QString()};
    for (const QString &p : pecas) {
        if (linhas.last().size() + p.size() <= kLarguraTextoLinha)
            linhas.last() += p;
        else
            linhas << recuo + p;
    }
    if (linhas.size() > 1 && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    return {linhas.join(QLatin1Char('\n')), int(linhas.size())};
}

TextoQuebrado FQuebraPermutas(const QString &texto)
{
    if (texto.isEmpty())
        return {};
    const QString recuo(kRecuoPermutas, QLatin1Char(' '));
    QStringList linhas{QString()};
    QString resto = texto;
    while (!resto.isEmpty()) {
        QString &atual = linhas.last();
        const int livre = kLarguraTextoLinha - int(atual.size());
        if (resto.size() <= livre) {
            atual += resto;
            break;
        }
        bool posta = false;
        for (const QChar separador : {QLatin1Char(' '), QLatin1Char(','), QLatin1Char(';')}) {
            const int pos = resto.indexOf(separador);
            if (pos >= 0 && pos + 1 <= livre) {
                atual += resto.left(pos + 1);
                resto.remove(0, pos + 1);
                posta = true;
                break;
            }
        }
        if (posta)
            continue;
        if (atual.trimmed().isEmpty()) {
            // A word longer than a whole line: cut at the line's end, or it would never be placed.
            atual += resto.left(livre);
            resto.remove(0, livre);
            continue;
        }
        linhas << recuo;
    }
    return {linhas.join(QLatin1Char('\n')), int(linhas.size())};
}

QString FJuntaAliquotaIss(const QString &lista, const Decimal &aliquota)
{
    const QString t = textoAliquota(aliquota);
    if (lista.split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(t))
        return lista;
    return (lista + t + QLatin1Char('/')).left(10);
}

void PSomaLinha(TotaisVariosPedidos &t, const LinhaItens &l, int decimais, int tipoArredondamento)
{
    // q x u is the line's value: the unit price is that value over the quantity.
    const Decimal v = l.valor;
    const Decimal valor2 = tipoArredondamento == 2 ? shell::FTruncaDecimais(2, v) : shell::FArredonda(2, v);
    t.totalNf += valor2 * (Decimal(1) + l.aliqIpi / kCem);
    t.totalIcm += shell::FArredonda(decimais, v * l.baseIcm / kCem * l.aliqIcm / kCem);
    if (l.aliqIcm > Decimal())
        t.baseIcm += shell::FArredonda(decimais, v * l.baseIcm / kCem);
    t.totalIpi += shell::FArredonda(decimais, v * l.aliqIpi / kCem);
    t.totalIss += shell::FArredonda(decimais, v * l.aliqIss / kCem);
    if (l.aliqIss > Decimal()) {
        t.baseIss += shell::FArredonda(decimais, v);
        t.aliquotasIss = FJuntaAliquotaIss(t.aliquotasIss, l.aliqIss);
    }
}

} // namespace faturamento
