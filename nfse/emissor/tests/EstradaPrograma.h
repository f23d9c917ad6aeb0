#pragma once

#include "ServidorSoap.h"

#include "nfse/emissor/tests/EstradaABRASF.h"
#include "shell/nucleo/EsperaTransmissao.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>

namespace teste {

// The program's thread, for the waits to be followed as in the program.
inline void aplicacaoSemJanelas()
{
    static int argc = 1;
    static char nome[] = "nfse_emissor_db_tests";
    static char *argv[] = {nome, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// The program's follower of the waits as a clerk who presses Cancel in the first pause between two runs;
// the waits it saw. Installed for its life.
struct CancelaNaPausa : shell::IAcompanhamentoEspera
{
    inline static const QString kPausa = QStringLiteral("Aguardando para tentar novamente.");
    QStringList esperas;
    CancelaNaPausa() { shell::PDefineAcompanhamentoPadrao(this); }
    ~CancelaNaPausa() override { shell::PDefineAcompanhamentoPadrao(nullptr); }
    void iniciaEspera(const QString &passo, const shell::SinalInterrupcao &sinal) override
    {
        esperas << passo;
        if (passo == kPausa)
            sinal.pede();
    }
    void terminaEspera() override {}
    // A generator's pause as the program makes it, short.
    static void pausa(int) { shell::PAguardaInterrompivel(kPausa, 20); }
};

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
