#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

// Read-only ini file with the rules the program's ini files were written for: section and key
// names match whatever their case, a missing file, section or key reads as the default, values
// lose the blanks around them, lines starting with ';' are comments. When a section or key
// appears twice, the first one counts. The file is read once, at construction; UTF-8 content,
// or Latin-1 when the bytes are not valid UTF-8 (files saved by older editors).
class ArquivoIni
{
public:
    explicit ArquivoIni(const QString &caminho);

    const QString &caminho() const { return m_caminho; }
    // The file existed and could be read.
    bool existe() const { return m_existe; }
    // For a file that keeps passwords: their scrambling is undone by anyone who reads the file,
    // so its mode is their protection. The refusal to use them when group or others could read
    // the file as it was read; empty when only its owner could (or it was not read).
    QString recusaSenhas() const;

    QString valor(const QString &secao, const QString &chave, const QString &padrao = QString()) const;
    // Names as spelt in the file, in file order.
    QStringList secoes() const;
    QStringList chaves(const QString &secao) const;

private:
    struct Entrada
    {
        QString chave;
        QString valor;
    };
    struct Secao
    {
        QString nome;
        std::vector<Entrada> entradas;
    };

    const Secao *secao(const QString &nome) const;

    QString m_caminho;
    bool m_existe = false;
    bool m_legivelPorOutros = false;
    std::vector<Secao> m_secoes;
};

} // namespace platform
