#pragma once
// The SOAP client of the maker's publication service. Its description is not published, so the
// address, the actions, the namespace, the operations and the envelopes are settings ([PublicacaoNFe]
// of "Corvane.ini"): with no address the publication is off. HTTPS only, the server's certificate
// verified; nothing secret goes into an envelope or the log.

#include "nfe/publicacao/FilaPublicacao.h"

#include <QString>

#include <atomic>

namespace nfe {

inline const QString kSecaoPublicacao = QStringLiteral("PublicacaoNFe");

struct ConfiguracaoPublicacao
{
    QString endereco; // "https://..."; empty: publication off
    QString espacoNomes = QStringLiteral("urn:publicacao-nfe");
    QString operacaoVerifica = QStringLiteral("VerificarServico");
    QString operacaoEnvio = QStringLiteral("EnviarNota");
    // The SOAP action of each call; {NAMESPACE} and {OPERACAO} are replaced.
    QString acao = QStringLiteral("{NAMESPACE}/{OPERACAO}");
    // The envelopes; {OPERACAO}, {NAMESPACE}, {TIPO}, {SINCRONIZACAO}, {CODEMPRESA}, {NUMNF}, {SERIE},
    // {CHAVE}, {XML} (as text) and {XMLBASE64} are replaced, each value escaped for XML.
    QString modeloVerifica;
    QString modeloEnvio;
    // Certificates of the authorities trusted besides the system's (a file of PEM certificates).
    QString certificadosCA;
    int tempoLimiteSegundos = 60;
};

// The settings as the file holds them, the defaults for what it lacks.
ConfiguracaoPublicacao FConfiguracaoPublicacao(const QString &arquivoIni);
QString FModeloVerificaPadrao();
QString FModeloEnvioPadrao();

// Why the settings cannot publish; empty when they can.
QString FRecusaConfiguracaoPublicacao(const ConfiguracaoPublicacao &cfg);
inline const QString kMsgPublicacaoDesligada =
    QStringLiteral("Publicação no webservice desligada: nenhum endereço configurado em [PublicacaoNFe].");
inline const QString kMsgPublicacaoSemHttps =
    QStringLiteral("Publicação no webservice recusada: o endereço configurado não usa HTTPS.");

struct RespostaPublicacao
{
    bool ok = false;
    QString motivo;
};

// The envelope of the template with its fields replaced (escaped).
QString FEnvelopePublicacao(const QString &modelo, const ConfiguracaoPublicacao &cfg, const QString &operacao,
                            const PendentePublicacao *nota);

class ClientePublicacao
{
public:
    explicit ClientePublicacao(ConfiguracaoPublicacao cfg) : m_cfg(std::move(cfg)) {}

    // Each call ends soon after `parar` is set ("Publicação interrompida.").
    RespostaPublicacao verificaServico(const std::atomic<bool> &parar) const;
    RespostaPublicacao envia(const PendentePublicacao &nota, const std::atomic<bool> &parar) const;

private:
    RespostaPublicacao chama(const QString &operacao, const QString &envelope,
                             const std::atomic<bool> &parar) const;

    ConfiguracaoPublicacao m_cfg;
};

} // namespace nfe
