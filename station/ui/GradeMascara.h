#pragma once

#include <QStyledItemDelegate>

#include <map>

// Number masks of a grid's columns that only change how a cell is shown: the cell keeps its
// plain value ("1234567,500"), which the editor opens on and the form reads back, and the mask
// ("1.234.567,500") is painted. A cell that is no number is shown as it stands.
namespace posto {

class TDelegadoMascara : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TDelegadoMascara(QObject *parent = nullptr);

    void defineMascara(int coluna, const QString &mascara); // shell::formataMascara's masks
    // What the cell shows: the mask of its column over its value.
    QString textoExibido(const QModelIndex &indice) const;

protected:
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override;

private:
    std::map<int, QString> m_mascaras;
};

} // namespace posto
