#pragma once

#include "ServidorSoap.h"

#include "nfse/emissor/tests/EstradaABRASF.h"

#include <QFileInfo>
#include <QJsonArray>

namespace teste {

// The road with the installed NFS-e signer program: the A1 file of the loopback server's CA, that CA
// for its address, the city's scripted answers and what the city got.
class EstradaProgramaBase : public EstradaABRASFBase
{
protected:
    void SetUp() override
    {
        EstradaABRASFBase::SetUp();
        nfse::definePastasNFSe({dados, esquemas, QStringLiteral(NFSE_PASTA_ASSINADORES)});
        const QFileInfo p12(servidor.certificadoCliente());
        segredos.ini.nomeCertificado = p12.fileName();
        segredos.ini.pastaCertificados = p12.absolutePath();
        segredos.ini.arquivoCA = servidor.caBundle();
        segredos.segredos.senhaCertificado = QString::fromLatin1(teste::ServidorSoap::senhaCertificado());
        segredos.segredos.senhaProxy.clear();
        endereco(QStringLiteral("BH"));
    }
    void endereco(const QString &cidade)
    {
        cx->executar(QStringLiteral("UPDATE PARANFSE SET URLWSPRODUCAO = :U"),
                     {{QStringLiteral("U"), servidor.url(QStringLiteral("nfse/") + cidade)}});
    }
    void cenario(std::initializer_list<std::pair<const char *, QString>> respostas)
    {
        QJsonObject c;
        for (const auto &[servico, xml] : respostas)
            c[QLatin1String(servico)] = QJsonArray{teste::ServidorSoap::resposta(xml)};
        servidor.cenario(c);
    }
    // "service schema signature" of each call the city got.
    QStringList recebidas() const
    {
        QStringList r;
        for (const QJsonObject &c : servidor.chamadas())
            r << QStringLiteral("%1 %2 %3 %4")
                         .arg(c[QStringLiteral("servico")].toString(),
                              c[QStringLiteral("envelope")].toBool() ? QStringLiteral("envelope")
                                                                     : QStringLiteral("-"),
                              c[QStringLiteral("esquema")].toBool() ? QStringLiteral("esquema")
                                                                    : QStringLiteral("-"),
                              c[QStringLiteral("assinatura")].toBool() ? QStringLiteral("assinatura")
                                                                       : QStringLiteral("-")) +
                     (c[QStringLiteral("erro")].toString().isEmpty()
                          ? QString()
                          : QStringLiteral(" ") + c[QStringLiteral("erro")].toString());
        return r;
    }

    teste::ServidorSoap &servidor = teste::ServidorSoap::compartilhado();
};

} // namespace teste
