#pragma once
// A dataset filter evaluated in memory on the fetched rows: comparisons (= <> < > <= >=) of a field
// with a quoted text, a number ("." as the decimal point) or a date written mm/dd/yyyy, "is [not]
// Null", and / or / not, parentheses; "*" in a text compared with = or <> matches any run of
// characters. The constants are typed literals compared with the field as its own kind; a null field
// passes only "is Null".

#include "shell/db/Resultado.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace relatorios::consultas {

class FiltroLinhas
{
public:
    // Throws ErroDefinicao for a text that is not a filter.
    explicit FiltroLinhas(const QString &texto);
    ~FiltroLinhas();
    FiltroLinhas(FiltroLinhas &&) noexcept;
    FiltroLinhas &operator=(FiltroLinhas &&) noexcept;

    bool vazio() const;
    // `campo` gives a field's value, nullopt for a field the row lacks (which throws ErroDefinicao).
    bool aceita(const std::function<std::optional<db::Valor>(const QString &)> &campo) const;
    bool aceita(const db::Linha &linha) const;

    struct No;

private:
    QString m_texto;
    std::unique_ptr<No> m_raiz;
};

} // namespace relatorios::consultas
