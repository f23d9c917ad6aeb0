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
    try {
        return shell::formataMascara(m->second, shell::FTextoParaValor(texto.trimmed()));
    } catch (const shell::ErroConversao &) {
        return texto;
    }
}

void TDelegadoMascara::initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    if (opcao->features & QStyleOptionViewItem::HasDisplay)
        opcao->text = textoExibido(indice);
}

} // namespace posto
