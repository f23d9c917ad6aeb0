#pragma once
// Replies written to a file of the test's own, and the fixture files beside the tests.

#include "nfe/ligacao/Respostas.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace teste {

inline QString dadosNfe(const char *nome)
{
    return QStringLiteral(NFE_DADOS_TESTE "/") + QString::fromLatin1(nome);
}

inline QByteArray lidoDe(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

class ArquivoXml
{
public:
    explicit ArquivoXml(const QByteArray &conteudo)
    {
        caminho_ = dir_.filePath(QStringLiteral("resposta.xml"));
        QFile f(caminho_);
        if (f.open(QIODevice::WriteOnly))
            f.write(conteudo);
    }
    const QString &caminho() const { return caminho_; }
    QString pasta() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString caminho_;
};

// The failure message of `f`, or "" when it does not fail.
inline QString falha(const std::function<void()> &f)
{
    try {
        f();
    } catch (const nfe::ErroXml &e) {
        return e.mensagem();
    }
    return {};
}

// The local names of a node's element children, in document order.
inline QStringList nomesFilhos(nfe::TXMLNode *no)
{
    QStringList nomes;
    for (nfe::TXMLNode *f : no->filhos())
        nomes << f->LocalName();
    return nomes;
}

} // namespace teste
