#pragma once

#include "platform/ArquivoIni.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace platform {

// A value of the wrong kind, or a value read that is not there.
class ErroConfigTrelmo : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The fiscal-printer front end's configuration, read only: one ini file whose sections are the
// sub-keys ALIQUOTAS, DIVERSOS, EQUIPAMENTO and FORMASPG, with the same value names. Every value
// is written as text; numbers and flags as decimal integers (a flag is true when not 0), reals
// with a "." or "," decimal separator.
class ConfigTrelmo
{
public:
    explicit ConfigTrelmo(const QString &caminho);
    // $CORVANE_CONFIGTRELMO, else "KVZINFORMATICA/CONFIGTRELMO.ini" in the first configuration
    // folder of the user or the system that has it.
    static QString caminhoPadrao();

    bool existe() const { return m_ini.existe(); }
    bool existeSubchave(const QString &subchave) const;
    bool existeValor(const QString &subchave, const QString &nome) const;

    // Each throws ErroConfigTrelmo when the value is missing or of another kind.
    QString texto(const QString &subchave, const QString &nome) const;
    qint32 numero(const QString &subchave, const QString &nome) const;
    bool flag(const QString &subchave, const QString &nome) const { return numero(subchave, nome) != 0; }
    double real(const QString &subchave, const QString &nome) const;

private:
    ArquivoIni m_ini;
};

} // namespace platform
