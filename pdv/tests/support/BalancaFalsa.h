#pragma once

#include <QLibrary>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

// The scale stand-ins the tests build (pdv/tests/bibliotecas), by file, and the controls each one
// exports: what it answers (falsaDefine) and the calls it received, in order (falsaChamadas).
// Loaded through its own path, it is the very library the program loads from there.
namespace teste {

inline const QString kBalancaPcScaleFalsa = QStringLiteral(CORVANE_BALANCA_PCSCALE);
inline const QString kBalancaToledoFalsa = QStringLiteral(CORVANE_BALANCA_TOLEDO);
inline const QString kBalancaIncompleta = QStringLiteral(CORVANE_BALANCA_INCOMPLETA);

class BalancaFalsa
{
public:
    // Starts the stand-in over: default answers, no calls.
    explicit BalancaFalsa(const QString &caminho) : m_lib(caminho)
    {
        EXPECT_TRUE(m_lib.load()) << m_lib.errorString().toStdString();
        m_define = reinterpret_cast<void (*)(const char *, const char *)>(m_lib.resolve("falsaDefine"));
        m_anota = reinterpret_cast<void (*)(const char *)>(m_lib.resolve("falsaAnota"));
        m_chamadas = reinterpret_cast<const char *(*)()>(m_lib.resolve("falsaChamadas"));
        reinterpret_cast<void (*)()>(m_lib.resolve("falsaLimpa"))();
    }
    void define(const char *chave, const char *valor) { m_define(chave, valor); }
    QString chamadas() const { return QString::fromLatin1(m_chamadas()); }
    // The reading's wait, written down among the library's calls instead of waited.
    std::function<void(int)> espera()
    {
        return [this](int ms) { m_anota(QStringLiteral("espera(%1)").arg(ms).toLatin1().constData()); };
    }

private:
    QLibrary m_lib;
    void (*m_define)(const char *, const char *) = nullptr;
    void (*m_anota)(const char *) = nullptr;
    const char *(*m_chamadas)() = nullptr;
};

} // namespace teste
