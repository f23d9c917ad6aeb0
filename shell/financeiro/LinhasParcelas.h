#pragma once

#include "shell/texto/Decimal.h"

#include <QString>

#include <array>
#include <cstddef>
#include <span>

// The rows of an instalments dialog as its fields hold them, shared by the receivables' and the payables'
// dialogs: each row a due-date text (the blank mask when unused), the value as typed and, where the
// dialog has one, a document. What the rows mean and how they are checked is each dialog's.
namespace shell {

inline const QString kVencimentoEmBranco = QStringLiteral("  /  /    ");

struct LinhaParcela
{
    QString vencimento = kVencimentoEmBranco;
    QString valor;
    QString documento;
    // No due date and no value above 0.
    bool vazia() const;
};

// "01" for row 0.
QString FNumeroLinha(int i);
// The sum of the values typed, each taken to cents (blank or no number counting 0).
Decimal FSomaLinhas(std::span<const LinhaParcela> linhas);
// Moves every row with a due date or a value up over the empty ones, keeping their order; a document
// typed on an empty row is overwritten by the row that moves up.
void POrganizaLinhas(std::span<LinhaParcela> linhas);

template <std::size_t N> struct LinhasParcelas
{
    std::array<LinhaParcela, N> linhas{};
    Decimal soma() const { return FSomaLinhas(linhas); }
};

} // namespace shell
