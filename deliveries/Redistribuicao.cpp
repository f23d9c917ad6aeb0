#include "Redistribuicao.h"

#include "deliveries/Entregas.h"

namespace entregas {

namespace {

std::int64_t soma(const std::vector<LinhaData> &linhas, int casas)
{
    std::int64_t s = 0;
    for (const auto &l : linhas)
        if (const auto q = FQuantidadeDaGrade(l.quantidade, casas))
            s += FDezMilesimos(*q);
    return s;
}

} // namespace

Redistribuicao::Redistribuicao(const Decimal &quantidade, bool fracionado, const QString &tipoEntrega,
                               const QDate &hoje)
    : m_quantidade(quantidade), m_fracionado(fracionado), m_tipo(tipoEntrega), m_hoje(hoje)
{
    linhas.push_back({dataPadrao(), {}, {}});
}

QDate Redistribuicao::dataPadrao() const
{
    if (m_tipo == QLatin1String("R"))
        return m_hoje;
    if (m_tipo == QLatin1String("E"))
        return m_hoje.addDays(1);
    return {};
}

QString Redistribuicao::FConfereQuantidade(const QString &texto, QString &formatada) const
{
    const auto q = FQuantidadeDaGrade(texto, casas());
    const Decimal valor = q ? *q : Decimal();
    const Decimal naMascara = valor.arredondado(m_fracionado ? 3 : 0);
    formatada = naMascara.texto(m_fracionado ? 3 : 0, QLatin1Char(','));
    if (naMascara != valor)
        return QStringLiteral("Produto não permite fracionamento");
    if (!(valor > Decimal(0)))
        return QStringLiteral("Quantidade inválida! ");
    return {};
}

QString Redistribuicao::FFechaLinha(int linha)
{
    const auto &l = linhas.at(std::size_t(linha));
    if (!l.data.isValid())
        return QStringLiteral("Data não pode ser Nula!");
    if (l.quantidade.trimmed().isEmpty())
        return QStringLiteral("Quantidade não pode ser Nula!");
    const std::int64_t total = FDezMilesimos(m_quantidade);
    const std::int64_t s = soma(linhas, casas());
    if (s > total)
        return QStringLiteral("Quantidade maior que a permitida!");
    if (s < total && linha == int(linhas.size()) - 1)
        linhas.push_back({dataPadrao(), Decimal::deEscalado(total - s, 4).normalizado().texto(), {}});
    return {};
}

QString Redistribuicao::FConfirma()
{
    while (linhas.size() > 1 && !linhas.back().data.isValid())
        linhas.pop_back();
    for (const auto &l : linhas) {
        if (!l.data.isValid())
            return QStringLiteral("Data nao pode ser Nula! ");
        if (l.data < m_hoje)
            return QStringLiteral("A data da entrega deve igual ou maior que ") +
                   m_hoje.toString(u"dd/MM/yyyy") + QStringLiteral(" .");
        QString formatada;
        const auto q = FQuantidadeDaGrade(l.quantidade, casas());
        if (!q)
            return QStringLiteral("Quantidade não pode ser zero");
        if (q->arredondado(m_fracionado ? 3 : 0) != *q)
            return QStringLiteral("Produto não permite fracionamento");
        if (!(*q > Decimal(0)))
            return QStringLiteral("Quantidade deve ser positiva");
    }
    const std::int64_t s = soma(linhas, casas());
    const std::int64_t total = FDezMilesimos(m_quantidade);
    if (s != total) {
        const auto t = [](std::int64_t v) { return Decimal::deEscalado(v, 4).texto(3); };
        return QStringLiteral("Divergência nos Campos de Quantidade!\r\r Quantidade: ") + t(total) +
               QStringLiteral("\r Informado: ") + t(s) + QStringLiteral("\r Restante: ") + t(total - s);
    }
    return {};
}

} // namespace entregas
