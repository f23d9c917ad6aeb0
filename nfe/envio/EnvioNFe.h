#pragma once
// The sending of one invoice's NF-e, as the invoicing hands it on: the XML built, signed and
// transmitted, its protocol checked, the authority consulted before anything is given up, the
// contingency offered when the authority cannot be reached, then the DANFE and its e-mail. The
// pieces it runs on are ports (the builder, the signer, the transmission, the DANFE, the window
// that shows the steps and asks), so that the road is the same in the program and in the tests.

#include "nfe/emissao/MontaXmlNFe.h" // kMsgErroGerarXml

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Conexao;
}

namespace nfe {

// The steps as the sending window shows them.
inline const QString kPassoGerandoXml = QStringLiteral("Gerando XML.");
inline const QString kPassoTransmitindoXml = QStringLiteral("Transmitindo XML.");
inline const QString kPassoConferindoProtocolo = QStringLiteral("Conferindo Protocolo.");
inline const QString kPassoConsultandoNFe = QStringLiteral("Consultando NF-e.");
inline const QString kPassoRegistrandoDpec = QStringLiteral("Registrando DPEC.");
inline const QString kPassoImprimindoDanfe = QStringLiteral("Imprimindo DANFE.");

// The Resultado the invoicing acts on.
inline const QString kResultadoCancelar = QStringLiteral("Cancelar");
inline const QString kResultadoChave = QStringLiteral("Chave");
inline const QString kResultadoInconsistencia = QStringLiteral("Inconsistencia");
// The clerk stopped the sending: the invoice stands, pending transmission with its signed XML.
inline const QString kResultadoPendente = QStringLiteral("Pendente");
// A rejection by the tax authority as the transmission words it; the Resultado goes without it.
inline const QString kPrefixoRejeicao = QStringLiteral("-Rejeicao-");

inline const QString kMsgRejeicaoNFe =
    QStringLiteral("No envio da Nota Fiscal Eletrônica houve rejeição, avaliar a mensagem abaixo.\r\n");
inline const QString kMsgInconsistenciaChave = QStringLiteral(
    "No envio da Nota Fiscal Eletrônica houve inconsistência da chave de acesso retornada pela SEFAZ.\r\n"
    "Chave do XML: %1\r\nChave do retorno: %2\r\n"
    "Consulte a situação da NF-e na SEFAZ antes de emiti-la novamente.");
inline const QString kMsgNFeNaoAutorizada =
    QStringLiteral("A NF-e não foi autorizada pela SEFAZ.\r\nMotivo: %1");
inline const QString kMsgAutorizadaNaConsulta = QStringLiteral(
    "A transmissão da NF-e não foi confirmada, mas a consulta à SEFAZ a mostra autorizada.\r\nProtocolo: %1");
inline const QString kMsgSituacaoDesconhecida = QStringLiteral(
    "Não foi possível confirmar a situação da NF-e na SEFAZ.\r\nMotivo: %1\r\n"
    "A nota fiscal fica pendente de transmissão: utilize a rotina Transmissão NF-e em Contingência no "
    "menu NF-e.");
inline const QString kMsgEnvioInterrompido = QStringLiteral(
    "O envio da NF-e foi interrompido pelo usuário.\r\n"
    "A nota fiscal fica pendente de transmissão, com o seu XML assinado: utilize a rotina Transmissão "
    "NF-e em Contingência no menu NF-e.");
// What the pending invoice keeps as its reason.
inline const QString kMotivoEnvioInterrompido = QStringLiteral("Envio interrompido pelo usuário.");
inline const QString kMsgSemInternet = QStringLiteral("Sem conexão com a internet.");
inline const QString kMsgFalhaDanfe =
    QStringLiteral("A NF-e foi emitida, mas o DANFE ou o seu e-mail falhou.\r\nMotivo: %1");
inline const QString kMsgFalhaPublicacao =
    QStringLiteral("A NF-e foi autorizada, mas não entrou na fila de publicação.\r\nMotivo: %1");
inline const QString kMsgFalhaDpec = QStringLiteral("O registro do DPEC não foi feito.\r\nMotivo: %1");
inline const QString kMsgErroAssinatura = QStringLiteral("Erro ao assinar o XML da NF-e.\r\n");

// Emission types of the NF-e's tpEmis.
inline const QString kTpEmisNormal = QStringLiteral("1");
inline const QString kTpEmisDpec = QStringLiteral("4");
inline const QString kTpEmisFsda = QStringLiteral("5");

// The contingency's justification, as the layout bounds it.
inline constexpr int kMinJustificativa = 15;
inline constexpr int kMaxJustificativa = 256;

struct NotaNFe
{
    QString codEmpresa, numNf, serie;
};

// How the document is issued: normal, or a contingency with its moment and reason.
struct EmissaoNFe
{
    QString tpEmis = kTpEmisNormal;
    QDateTime dhCont;
    QString xJust;
};

struct XmlNFe
{
    QByteArray xml;
    QString chave; // the 44 digits of the access key
};

// PMontaXMLNFe of the invoice with that emission; MsgErro is thrown as shell::ErroNegocio.
class IMontaXmlNFe
{
public:
    virtual ~IMontaXmlNFe() = default;
    virtual XmlNFe monta(const NotaNFe &nota, const EmissaoNFe &emissao, bool incluiCobranca) = 0;
};

// The branch's certificate signing Tag of the document; its failure thrown as shell::ErroNegocio.
class IAssinaNFe
{
public:
    virtual ~IAssinaNFe() = default;
    virtual QByteArray assina(const QString &codEmpresa, const QByteArray &xml, const QString &tag) = 0;
};

// The protocol of one NF-e as the authority gives it.
struct ProtocoloNFe
{
    QString chNFe, cStat, xMotivo, nProt;
    QDateTime dhRecbto;
    QByteArray xml; // the protNFe element
};

// One answer of the authority. comunicou false: no answer at all (no connection, a time-out, an HTTP
// failure), erro says why and nothing may be assumed of the document.
struct RespostaSefaz
{
    bool comunicou = false;
    QString erro;
    QString cStat, xMotivo;
    QString nRec;              // a batch's receipt
    bool temProtocolo = false; // a receipt's or a consultation's protocol of the document
    ProtocoloNFe protocolo;
    QString nRegDPEC; // a DPEC's registration
    QDateTime dhRegDPEC;
    QByteArray xml; // the reply as received
};

// The authority's services the sending uses.
class ITransmissaoNFe
{
public:
    virtual ~ITransmissaoNFe() = default;
    // The authority reachable from the branch; when not, motivo says why.
    virtual bool internetDisponivel(const QString &codEmpresa, QString &motivo) = 0;
    // The batch of this one signed NF-e (cStat "103" received, with nRec).
    virtual RespostaSefaz enviaLote(const QString &codEmpresa, const QByteArray &nfeAssinada) = 0;
    // The batch's receipt: "104" processed (with the protocol), "105" still processing.
    virtual RespostaSefaz consultaRecibo(const QString &codEmpresa, const QString &nRec) = 0;
    // The NF-e by its key: "100" authorised (with the protocol), "217" not in the authority's base.
    virtual RespostaSefaz consultaNFe(const QString &codEmpresa, const QString &chave) = 0;
    // The signed envDPEC to the national DPEC service: "124" registered (nRegDPEC, dhRegDPEC).
    virtual RespostaSefaz enviaDpec(const QString &codEmpresa, const QByteArray &envDpecAssinado) = 0;
    // A DPEC's registration by the NF-e's key: "125" found.
    virtual RespostaSefaz consultaDpec(const QString &codEmpresa, const QString &chave) = 0;
};

// The DANFE printed and e-mailed; protocolo is null for a document issued in contingency.
// Throws what failed.
class IDanfeNFe
{
public:
    virtual ~IDanfeNFe() = default;
    virtual void imprimeEEnvia(const NotaNFe &nota, const QByteArray &nfeAssinada,
                               const ProtocoloNFe *protocolo) = 0;
    // An authorised NF-e handed to the publication, whether printed or not. Throws what failed.
    virtual void publica(const NotaNFe &) {}
};

struct OpcoesContingencia
{
    QString motivo; // why the authority could not be reached
    bool dpec = true, fsda = true;
};

// The contingency window's answer: tpEmis empty when cancelled.
struct EscolhaContingencia
{
    QString tpEmis;
    QString xJust;
    bool cancelada() const { return tpEmis.isEmpty(); }
};

// What the sending shows and asks: the window implements it.
class IInteracaoEnvio
{
public:
    virtual ~IInteracaoEnvio() = default;
    virtual void passo(const QString &texto) = 0;
    virtual void mensagem(const QString &texto) = 0;
    virtual EscolhaContingencia escolheContingencia(const OpcoesContingencia &opcoes) = 0;
    // The clerk asked the sending to stop: honoured before the next exchange.
    virtual bool envioInterrompido() { return false; }
};

struct PortasEnvioNFe
{
    IMontaXmlNFe *xml = nullptr;
    IAssinaNFe *assinatura = nullptr;
    ITransmissaoNFe *transmissao = nullptr;
    IDanfeNFe *danfe = nullptr;
};

// Empty when the justification may go; otherwise the reason to tell.
QString FValidaJustificativaContingencia(const QString &xJust);

// The rejection text without the prefix the transmission gives it.
QString FTextoSemRejeicao(const QString &texto);

class EnvioNFe
{
public:
    EnvioNFe(db::Conexao &conexao, const PortasEnvioNFe &portas, IInteracaoEnvio &interacao);

    // PEnviarNFe: the Resultado "" (authorised, or gone on in contingency), "Cancelar", "Chave",
    // "Inconsistencia", "Pendente" (stopped by the clerk), the XML error text, the rejection text, or
    // the reason the authority's answer could not be had (the invoice then stays pending
    // transmission). An answer that came is always kept; a stop is honoured before the next exchange.
    QString PEnviarNFe(const NotaNFe &nota, bool imprimeDanfe, bool incluiCobranca);

    // Tries a batch's receipt while the authority still processes it.
    int tentativasRecibo = 4;

private:
    struct Envio;
    QString contingencia(Envio &envio, const QString &motivo);
    bool interrompido() { return m_interacao.envioInterrompido(); }
    QString pendente(Envio &envio);
    QString consultaAntesDeDesistir(Envio &envio, const QString &resultado, const QString &motivo);
    void autorizada(Envio &envio, const ProtocoloNFe &protocolo, const QByteArray &retorno);
    void imprime(const NotaNFe &nota, const QByteArray &xml, const ProtocoloNFe *protocolo,
                 bool imprimeDanfe);

    db::Conexao &m_conexao;
    PortasEnvioNFe m_portas;
    IInteracaoEnvio &m_interacao;
};

} // namespace nfe

namespace nfe {

// The ports the program's sending runs on, as the program's issuer gives them (installed by the
// program); none installed leaves the sending unavailable.
struct PortasProgramaNFe
{
    std::function<PortasEnvioNFe()> fonte;
    PortasEnvioNFe portas() const { return fonte ? fonte() : PortasEnvioNFe{}; }
    static PortasProgramaNFe &programa();
};

inline const QString kMsgEnvioIndisponivel =
    QStringLiteral("A transmissão de NF-e não está disponível nesta instalação.");

} // namespace nfe
