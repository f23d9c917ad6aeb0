#pragma once

#include <QByteArray>
#include <QString>

// The web services the signer talks to, one row each: how the envelope is made (SOAP version, the
// message header with the state and the data version, the body's wrapper), the action, the element
// the reply comes in, and what the document carried is (root, schema, signed element).
namespace transporte {

struct ServicoSoap
{
    const char *nome;              // "NfeStatusServico2"
    int versaoSoap;                // 12: SOAP 1.2 (action in the Content-Type); 11: SOAPAction header
    const char *namespaceServico;  // of the header, the body's wrapper and the result element
    const char *operacao;          // the action is namespace + "/" + operation
    const char *elementoCabecalho; // "" = no message header
    const char *elementoDados;     // the body's wrapper of the document
    const char *elementoResultado; // the reply's wrapper in the answer's body
    const char *versaoDados;       // versaoDados of the header
    const char *raizDocumento;     // root of the document sent
    const char *esquema;           // its schema file, in the installed schema folder
    const char *elementoAssinado;  // "" = not signed; else the element with the Id the signature covers
};

// The row of a service by name; nullptr when there is none.
const ServicoSoap *FServicoSoap(const QString &nome);
// The NF-e services of the row table, in their order.
QList<const ServicoSoap *> FServicosNFe();

QString FAcaoSoap(const ServicoSoap &servico);
// The request envelope: header with cUF (when given) and versaoDados, body with the document (its XML
// declaration left out).
QByteArray FMontaEnvelope(const ServicoSoap &servico, const QString &cUF, const QByteArray &documento);

// The reply document out of an answer envelope, as the bytes the server sent when it stands alone (it
// declares its own namespace), else the element re-written with the namespaces it inherits. Empty,
// with `erro` set, when the answer is not an envelope of the service, has a SOAP fault or no document.
QByteArray FExtraiDocumento(const ServicoSoap &servico, const QByteArray &envelope, QString *erro);

} // namespace transporte
