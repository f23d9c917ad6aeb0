#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace platform {

// Writes one section of an ini file and keeps the others as they are: the section's keys are
// replaced by the given ones (read back with ArquivoIni). The file is written through a
// temporary file, so a failure leaves the old one.
class EscritaIni
{
public:
    explicit EscritaIni(const QString &caminho);
    void defineValor(const QString &chave, const QString &valor);
    // Replaces the section in the file; false when the file could not be written.
    bool gravaSecao(const QString &secao) const;

private:
    QString m_caminho;
    std::vector<std::pair<QString, QString>> m_valores;
};

} // namespace platform
