#pragma once
// A supplier's file written to a folder of the test's own.

#include "nfe/ligacao/tests/NFeProcGerada.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace teste {

inline QString gravaArquivo(const QTemporaryDir &dir, const QString &nome, const QByteArray &conteudo)
{
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}

inline QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace teste
