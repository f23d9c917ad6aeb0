#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

// One plan line split over several dates, without widgets: the quantities typed line by line, the
// remainder offered on a new line, the checks of OK.
namespace entregas {

struct LinhaData
{
    QDate data;
    QString quantidade; // as typed or formatted
    QString observacao;
};

class Redistribuicao
{
public:
    Redistribuicao(const Decimal &quantidade, bool fracionado, const QString &tipoEntrega, const QDate &hoje);

    // "R" today, "E" tomorrow, other types none.
    QDate dataPadrao() const;
    // The typed quantity in the line's mask; the Portuguese refusal when the mask changes its value
    // ("Produto não permite fracionamento") or it is not above zero ("Quantidade inválida! ").
    QString FConfereQuantidade(const QString &texto, QString &formatada) const;
    // After the last column of a line: a sum above the quantity is refused, below it a new line of the
    // remainder is added. Empty when accepted.
    QString FFechaLinha(int linha);
    // OK: every line dated from today on and the sum equal to the quantity; lines without date at the
    // end are dropped. Empty when accepted.
    QString FConfirma();

    std::vector<LinhaData> linhas;

private:
    int casas() const { return m_fracionado ? 3 : 0; } // of the line's mask
    Decimal m_quantidade;
    bool m_fracionado;
    QString m_tipo;
    QDate m_hoje;
};

} // namespace entregas
