#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The web services the signer talks to, one row each: how the envelope is made (SOAP version, the
// message header with the state and the data version, the body's wrapper), the action, the element
// the reply comes in, and what the document carried is (root, schema, signed element).
namespace transporte {

// How the parameters of a service that takes the document as text are written.
enum class ParametrosSoap
{
    Qualificados, // each in the service's namespace (document/literal, qualified)
    Locais,       // without a namespace (document/literal, unqualified)
    Rpc,          // RPC style: unqualified, each typed xsd:string, the operation SOAP-encoded
};

// What the signer puts on the items of a document before the element signature, when it signs it.
enum class AssinaturaItens
{
    Nenhuma,
    PorElemento, // an XML signature on every elementoItens
    TextoSP,     // the RSA-SHA1 "Assinatura" texts of each RPS and cancelled note
    ResumoCampinas,
};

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

    // The city services (the NFS-e signer), which take the document, escaped, as the text of a parameter
    // and answer the same way. The NF-e rows leave all of these as they are.
    const char *cidade = "";             // tipoNota of the signer's ini: "BH", "RJ", "SP", "Campinas"
    const char *verbos = "";             // the signer's verbs that run it, blank-separated
    const char *acao = nullptr;          // the SOAP action when it is not namespace + "/" + operation
    const char *parametroCabecalho = ""; // parameter with the message header as text ("" = none)
    const char *parametroVersao = "";    // parameter with versaoDados ("" = none)
    const char *parametroDados = "";     // parameter with the document as text ("" = the document as XML)
    const char *elementoRetorno = "";    // in the reply's wrapper, the element with the answer as text
    ParametrosSoap parametros = ParametrosSoap::Qualificados;
    const char *cabecalhoPadrao = ""; // the header sent when the caller gives none
    AssinaturaItens assinaturaItens = AssinaturaItens::Nenhuma;
    const char *elementoItens = ""; // AssinaturaItens::PorElemento: the items' signed element

    bool documentoComoTexto() const { return *parametroDados != 0; }
};

// The row of a service by name; nullptr when there is none.
const ServicoSoap *FServicoSoap(const QString &nome);
// The NF-e services of the row table, in their order.
QList<const ServicoSoap *> FServicosNFe();
// The city's row that runs Verbo for a document of root Raiz (local name); nullptr when there is none.
const ServicoSoap *FServicoNFSe(const QString &cidade, const QString &raiz, const QString &verbo);
// The city services of the table, in their order.
QList<const ServicoSoap *> FServicosNFSe();
// The cities the table knows ("BH", "RJ", "SP", "Campinas").
bool FCidadeNFSeConhecida(const QString &cidade);

QString FAcaoSoap(const ServicoSoap &servico);
// The request envelope: header with cUF (when given) and versaoDados, body with the document (its XML
// declaration left out). A service taking the document as text gets it escaped, declaration and all,
// after its header (Cabecalho, else the row's) and version parameters.
QByteArray FMontaEnvelope(const ServicoSoap &servico, const QString &cUF, const QByteArray &documento,
                          const QByteArray &cabecalho = {});

// The reply document out of an answer envelope, as the bytes the server sent when it stands alone (it
// declares its own namespace), else the element re-written with the namespaces it inherits. Empty,
// with `erro` set, when the answer is not an envelope of the service, has a SOAP fault or no document.
// A service answering as text gives that text unescaped (its declaration then says UTF-8).
QByteArray FExtraiDocumento(const ServicoSoap &servico, const QByteArray &envelope, QString *erro);

} // namespace transporte
