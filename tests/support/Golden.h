#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Printed bytes compared with a file under tests/dados. A missing file fails; run the test with
// CORVANE_GRAVA_DADOS=1 to write the files again from the current output, then review them.
inline void comparaComDados(const QString &nome, const QByteArray &obtido)
{
    const QString caminho = QStringLiteral(CORVANE_DADOS_IMPRESSAO "/") + nome;
    if (qEnvironmentVariableIsSet("CORVANE_GRAVA_DADOS")) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
        f.write(obtido);
        return;
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "falta o arquivo " << caminho.toStdString()
                                             << "; gere-o com CORVANE_GRAVA_DADOS=1 e confira o conteúdo";
    const QByteArray esperado = f.readAll();
    EXPECT_EQ(esperado.toHex(' ').toStdString(), obtido.toHex(' ').toStdString()) << nome.toStdString();
}

inline QByteArray leArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
