#pragma once
// What the signer's tests share: the test certificates made once, the fixture documents and the
// independent checks with the xmlsec1 and xmllint programs.

#include "tests/support/CertificadosTeste.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace teste {

inline const CertificadosTeste &certificados()
{
    static QTemporaryDir pasta;
    static const CertificadosTeste c = FCriaCertificadosTeste(pasta.path());
    return c;
}

inline QByteArray lido(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray dadoAssinador(const char *nome)
{
    return lido(QStringLiteral(ASSINADOR_DADOS_TESTE "/") + QString::fromLatin1(nome));
}

inline bool grava(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size();
}

struct Saida
{
    int codigo = -1;
    QString texto;
};

inline Saida roda(const QString &programa, const QStringList &argumentos, const QByteArray &entrada = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForStarted(30000))
        return {};
    p.write(entrada);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// xmlsec1 --verify of the N-th signature (1 on) of Arquivo, the Id attribute of each of Elementos
// ("namespace:name") registered and only the test authority trusted.
inline Saida verificaXmlsec1(const QString &arquivo, const QStringList &elementos, int n = 1)
{
    QStringList argumentos = {QStringLiteral("--verify")};
    for (const QString &e : elementos)
        argumentos << QStringLiteral("--id-attr:Id") << e;
    argumentos << QStringLiteral("--trusted-pem") << certificados().ca << QStringLiteral("--node-xpath")
               << QStringLiteral("(//*[local-name()='Signature'])[%1]").arg(n) << arquivo;
    return roda(QStringLiteral("xmlsec1"), argumentos);
}

inline Saida validaXmllint(const QString &arquivo, const QString &esquema)
{
    return roda(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                            QStringLiteral("--schema"), esquema, arquivo});
}

} // namespace teste
