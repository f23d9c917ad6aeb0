#pragma once

#include <QString>

#include <stdexcept>

namespace shell {

// A refusal or failure of a business routine, with the Portuguese text the user is shown.
// Forms catch it in their slot and show texto().
class ErroNegocio : public std::runtime_error
{
public:
    explicit ErroNegocio(const QString &texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

} // namespace shell
