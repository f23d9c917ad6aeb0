#include "GradeMascara.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace posto {

TDelegadoMascara::TDelegadoMascara(QObject *parent) : QStyledItemDelegate(parent) {}

void TDelegadoMascara::defineMascara(int coluna, const QString &mascara)
{
    m_mascaras[coluna] = mascara;
}

QString TDelegadoMascara::textoExibido(const QModelIndex &indice) const
{
    const QString texto = indice.data(Qt::DisplayRole).toString();
    const auto m = m_mascaras.find(indice.column());
    if (m == m_mascaras.end() || texto.trimmed().isEmpty())
        return texto;
    // Read as the form reads what was typed, with the mask's decimals.
    const qsizetype ponto = m->second.indexOf(u'.');
    const int decimais = ponto < 0 ? 0 : int(m->second.size() - ponto - 1);
    const std::optional<Decimal> v = shell::FLeNumeroDigitado(texto, decimais);
    return v ? shell::formataMascara(m->second, *v) : texto;
}

void TDelegadoMascara::initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    if (opcao->features & QStyleOptionViewItem::HasDisplay)
        opcao->text = textoExibido(indice);
}

} // namespace posto
