#include "signer/Assinatura.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <mutex>
#include <vector>

namespace assinador {
namespace {

constexpr const char *kNsDsig = "http://www.w3.org/2000/09/xmldsig#";

// Errors of xmlsec go nowhere: each failure is reported by our own text.
void silencia(const char *, int, const char *, const char *, const char *, int, const char *) {}

void inicializa()
{
    static std::once_flag uma;
    std::call_once(uma, [] {
        xmlInitParser();
        if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
            throw ErroAssinatura(QStringLiteral("Não foi possível iniciar a biblioteca de assinatura."));
        if (!qEnvironmentVariableIsSet("ASSINADOR_DEPURA"))
            xmlSecErrorsSetCallback(silencia);
        // The authorities expect the base64 values on one line.
        xmlSecBase64SetDefaultLineSize(1 << 20);
    });
}

struct LiberaDoc
{
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};
using Documento = std::unique_ptr<xmlDoc, LiberaDoc>;

Documento le(const QByteArray &xml)
{
    // No network, no entity expansion, no DTD loading: the text is the document.
    Documento doc(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR));
    if (!doc || !xmlDocGetRootElement(doc.get()))
        throw ErroAssinatura(QStringLiteral("O arquivo XML não está bem formado."));
    return doc;
}

QByteArray grava(xmlDoc *doc)
{
    xmlChar *buf = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(doc, &buf, &tamanho, "UTF-8");
    QByteArray r(reinterpret_cast<const char *>(buf), tamanho);
    xmlFree(buf);
    return r;
}

void elementos(xmlNode *no, const QByteArray &tag, std::vector<xmlNode *> &achados)
{
    for (xmlNode *n = no; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (tag == reinterpret_cast<const char *>(n->name))
            achados.push_back(n);
        elementos(n->children, tag, achados);
    }
}

bool eAssinatura(const xmlNode *n)
{
    return n && n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "Signature") && n->ns &&
           xmlStrEqual(n->ns->href, BAD_CAST kNsDsig);
}

xmlNode *proximoElemento(xmlNode *n)
{
    for (n = n ? n->next : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            return n;
    return nullptr;
}

xmlNode *ultimoFilho(xmlNode *pai)
{
    xmlNode *ultimo = nullptr;
    for (xmlNode *n = pai->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            ultimo = n;
    return ultimo;
}

// The element's Id attribute, registered as an ID so that the reference finds it; empty when none.
QByteArray registraId(xmlDoc *doc, xmlNode *elemento)
{
    xmlAttr *atributo = xmlHasProp(elemento, BAD_CAST "Id");
    if (!atributo)
        return {};
    xmlChar *valor = xmlNodeListGetString(doc, atributo->children, 1);
    QByteArray id(reinterpret_cast<const char *>(valor));
    xmlFree(valor);
    if (id.isEmpty())
        return {};
    xmlAttr *ja = xmlGetID(doc, BAD_CAST id.constData());
    if (ja && ja != atributo)
        throw ErroAssinatura(
            QStringLiteral("O identificador %1 aparece mais de uma vez no XML.").arg(QString::fromUtf8(id)));
    if (!ja && !xmlAddID(nullptr, doc, BAD_CAST id.constData(), atributo))
        throw ErroAssinatura(
            QStringLiteral("O identificador %1 não pôde ser registrado.").arg(QString::fromUtf8(id)));
    return id;
}

// Template whitespace would end up inside SignedInfo; the authorities want none.
void removeEspacos(xmlNode *no)
{
    for (xmlNode *n = no->children; n;) {
        xmlNode *proximo = n->next;
        if (n->type == XML_TEXT_NODE && xmlIsBlankNode(n)) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        } else if (n->type == XML_ELEMENT_NODE) {
            removeEspacos(n);
        }
        n = proximo;
    }
}

// xmlsec ends the certificate's base64 with a line break; KeyInfo is outside what is signed.
void aparaBase64(xmlNode *no)
{
    for (xmlNode *n = no->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (xmlStrEqual(n->name, BAD_CAST "X509Certificate") ||
            xmlStrEqual(n->name, BAD_CAST "SignatureValue")) {
            xmlChar *conteudo = xmlNodeGetContent(n);
            const QByteArray aparado = QByteArray(reinterpret_cast<const char *>(conteudo)).trimmed();
            xmlFree(conteudo);
            xmlNodeSetContent(n, BAD_CAST aparado.constData());
        } else {
            aparaBase64(n);
        }
    }
}

xmlSecKeyPtr chaveXmlSec(const CertificadoA1 &certificado)
{
    auto *pkey = static_cast<EVP_PKEY *>(certificado.chave());
    auto *cert = static_cast<X509 *>(certificado.certificado());
    EVP_PKEY_up_ref(pkey);
    xmlSecKeyDataPtr valor = xmlSecOpenSSLEvpKeyAdopt(pkey);
    if (!valor) {
        EVP_PKEY_free(pkey);
        return nullptr;
    }
    xmlSecKeyPtr chave = xmlSecKeyCreate();
    if (!chave || xmlSecKeySetValue(chave, valor) < 0) {
        xmlSecKeyDataDestroy(valor);
        if (chave)
            xmlSecKeyDestroy(chave);
        return nullptr;
    }
    // The holder's certificate only: KeyInfo carries no chain.
    xmlSecKeyDataPtr x509 = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
    if (!x509 || xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, X509_dup(cert)) < 0 ||
        xmlSecOpenSSLKeyDataX509AdoptCert(x509, X509_dup(cert)) < 0 || xmlSecKeyAdoptData(chave, x509) < 0) {
        if (x509)
            xmlSecKeyDataDestroy(x509);
        xmlSecKeyDestroy(chave);
        return nullptr;
    }
    return chave;
}

QDateTime data(const ASN1_TIME *t)
{
    struct tm tm
    {
    };
    if (ASN1_TIME_to_tm(t, &tm) != 1)
        return {};
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                     QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), QTimeZone::utc());
}

QString textoData(const QDateTime &d)
{
    return d.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString nomeComum(X509 *cert)
{
    X509_NAME *nome = X509_get_subject_name(cert);
    const int i = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
    if (i < 0)
        return {};
    unsigned char *utf8 = nullptr;
    const int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, i)));
    if (n < 0)
        return {};
    QString r = QString::fromUtf8(reinterpret_cast<const char *>(utf8), n);
    OPENSSL_free(utf8);
    return r;
}

} // namespace

CertificadoA1::~CertificadoA1()
{
    EVP_PKEY_free(static_cast<EVP_PKEY *>(m_chave));
    X509_free(static_cast<X509 *>(m_certificado));
}

QByteArray CertificadoA1::certificadoDer() const
{
    unsigned char *der = nullptr;
    const int n = i2d_X509(static_cast<X509 *>(m_certificado), &der);
    if (n <= 0)
        return {};
    QByteArray r(reinterpret_cast<const char *>(der), n);
    OPENSSL_free(der);
    return r;
}

std::shared_ptr<CertificadoA1> FCarregaCertificadoA1(const QString &arquivo, const QByteArray &senha,
                                                     const QDateTime &agora)
{
    inicializa();
    const QString nome = QFileInfo(arquivo).fileName();
    QFile f(arquivo);
    if (!QFileInfo(arquivo).isFile())
        throw ErroAssinatura(QStringLiteral("O certificado digital %1 não foi encontrado.").arg(nome));
    if (!f.open(QIODevice::ReadOnly))
        throw ErroAssinatura(QStringLiteral("O certificado digital %1 não pôde ser lido.").arg(nome));
    const QByteArray bytes = f.readAll();
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &p, bytes.size()), PKCS12_free);
    if (!p12)
        throw ErroAssinatura(
            QStringLiteral("O arquivo %1 não é um certificado digital A1 (PKCS#12) válido.").arg(nome));
    if (PKCS12_verify_mac(p12.get(), senha.constData(), static_cast<int>(senha.size())) != 1)
        throw ErroAssinatura(QStringLiteral("A senha do certificado digital %1 está incorreta.").arg(nome));
    EVP_PKEY *pkey = nullptr;
    X509 *cert = nullptr;
    STACK_OF(X509) *cadeia = nullptr;
    const QByteArray senhaZ = senha + '\0';
    const int ok = PKCS12_parse(p12.get(), senhaZ.constData(), &pkey, &cert, &cadeia);
    sk_X509_pop_free(cadeia, X509_free);
    ERR_clear_error();
    std::shared_ptr<CertificadoA1> c(new CertificadoA1);
    c->m_chave = pkey;
    c->m_certificado = cert;
    if (ok != 1)
        throw ErroAssinatura(QStringLiteral("O certificado digital %1 não pôde ser aberto.").arg(nome));
    if (!pkey || !cert || X509_check_private_key(cert, pkey) != 1)
        throw ErroAssinatura(
            QStringLiteral("O certificado digital %1 não contém a chave privada.").arg(nome));
    c->m_titular = nomeComum(cert);
    c->m_validoDe = data(X509_get0_notBefore(cert));
    c->m_validoAte = data(X509_get0_notAfter(cert));
    if (agora > c->m_validoAte)
        throw ErroAssinatura(
            QStringLiteral("O certificado digital %1 venceu em %2.").arg(nome, textoData(c->m_validoAte)));
    if (agora < c->m_validoDe)
        throw ErroAssinatura(QStringLiteral("O certificado digital %1 só é válido a partir de %2.")
                                 .arg(nome, textoData(c->m_validoDe)));
    return c;
}

QByteArray FAssinaXml(const QByteArray &xml, const QString &tag, const CertificadoA1 &certificado)
{
    inicializa();
    Documento doc = le(xml);
    std::vector<xmlNode *> achados;
    elementos(xmlDocGetRootElement(doc.get()), tag.toUtf8(), achados);
    if (achados.empty())
        throw ErroAssinatura(QStringLiteral("O elemento %1 não foi encontrado no XML.").arg(tag));
    for (xmlNode *elemento : achados) {
        const QByteArray id = registraId(doc.get(), elemento);
        const bool raiz = elemento == xmlDocGetRootElement(doc.get());
        if (id.isEmpty() && !raiz)
            throw ErroAssinatura(QStringLiteral("O elemento %1 não tem o atributo Id.").arg(tag));
        xmlNode *assinatura = xmlSecTmplSignatureCreate(doc.get(), xmlSecTransformInclC14NId,
                                                        xmlSecTransformRsaSha1Id, nullptr);
        if (!assinatura)
            throw ErroAssinatura(QStringLiteral("Não foi possível montar a assinatura."));
        if (raiz && id.isEmpty()) {
            if (eAssinatura(ultimoFilho(elemento)))
                throw ErroAssinatura(QStringLiteral("O elemento %1 já está assinado.").arg(tag));
            xmlAddChild(elemento, assinatura);
        } else {
            if (eAssinatura(proximoElemento(elemento)))
                throw ErroAssinatura(QStringLiteral("O elemento %1 já está assinado.").arg(tag));
            xmlAddNextSibling(elemento, assinatura);
        }
        const QByteArray uri = id.isEmpty() ? QByteArray() : "#" + id;
        xmlNode *ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr,
                                                       BAD_CAST uri.constData(), nullptr);
        xmlNode *keyInfo = ref ? xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr) : nullptr;
        xmlNode *x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
        if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) ||
            !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId) || !x509 ||
            !xmlSecTmplX509DataAddCertificate(x509))
            throw ErroAssinatura(QStringLiteral("Não foi possível montar a assinatura."));
        removeEspacos(assinatura);

        std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> ctx(xmlSecDSigCtxCreate(nullptr),
                                                                            xmlSecDSigCtxDestroy);
        if (!ctx)
            throw ErroAssinatura(QStringLiteral("Não foi possível montar a assinatura."));
        ctx->signKey = chaveXmlSec(certificado);
        if (!ctx->signKey)
            throw ErroAssinatura(QStringLiteral("A chave do certificado digital não pôde ser usada."));
        if (xmlSecDSigCtxSign(ctx.get(), assinatura) < 0)
            throw ErroAssinatura(QStringLiteral("Não foi possível assinar o elemento %1.").arg(tag));
        aparaBase64(assinatura);
    }
    return grava(doc.get());
}

QString FTitularCertificado(const QByteArray &der)
{
    const auto *p = reinterpret_cast<const unsigned char *>(der.constData());
    std::unique_ptr<X509, decltype(&X509_free)> cert(d2i_X509(nullptr, &p, der.size()), X509_free);
    return cert ? nomeComum(cert.get()) : QString();
}

QString FVerificaAssinatura(const QByteArray &xml, const QString &tag, const QByteArray &autoridadePem)
{
    try {
        inicializa();
        Documento doc = le(xml);
        std::vector<xmlNode *> achados;
        elementos(xmlDocGetRootElement(doc.get()), tag.toUtf8(), achados);
        if (achados.empty())
            return QStringLiteral("O elemento %1 não foi encontrado no XML.").arg(tag);
        for (xmlNode *elemento : achados) {
            const QByteArray id = registraId(doc.get(), elemento);
            const bool raiz = elemento == xmlDocGetRootElement(doc.get());
            xmlNode *assinatura = id.isEmpty() && raiz ? ultimoFilho(elemento) : proximoElemento(elemento);
            if (!eAssinatura(assinatura))
                return QStringLiteral("O elemento %1 não está assinado.").arg(tag);
            // The one reference must point at this element, or a valid signature of something else
            // would pass for it.
            xmlNode *info = xmlSecFindChild(assinatura, BAD_CAST "SignedInfo", BAD_CAST kNsDsig);
            int referencias = 0;
            QByteArray uri;
            for (xmlNode *n = info ? info->children : nullptr; n; n = n->next) {
                if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "Reference")) {
                    ++referencias;
                    xmlChar *u = xmlGetProp(n, BAD_CAST "URI");
                    uri = u ? QByteArray(reinterpret_cast<const char *>(u)) : QByteArray();
                    xmlFree(u);
                }
            }
            const QByteArray esperada = id.isEmpty() ? QByteArray() : "#" + id;
            if (referencias != 1 || uri != esperada)
                return QStringLiteral("A assinatura do elemento %1 não se refere a ele.").arg(tag);

            std::unique_ptr<xmlSecKeysMngr, decltype(&xmlSecKeysMngrDestroy)> gerente(xmlSecKeysMngrCreate(),
                                                                                      xmlSecKeysMngrDestroy);
            if (!gerente || xmlSecCryptoAppDefaultKeysMngrInit(gerente.get()) < 0)
                return QStringLiteral("Não foi possível iniciar a verificação.");
            if (!autoridadePem.isEmpty() &&
                xmlSecCryptoAppKeysMngrCertLoadMemory(
                    gerente.get(), reinterpret_cast<const xmlSecByte *>(autoridadePem.constData()),
                    static_cast<xmlSecSize>(autoridadePem.size()), xmlSecKeyDataFormatPem,
                    xmlSecKeyDataTypeTrusted) < 0)
                return QStringLiteral("O certificado da autoridade não pôde ser lido.");
            std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> ctx(
                xmlSecDSigCtxCreate(gerente.get()), xmlSecDSigCtxDestroy);
            if (!ctx)
                return QStringLiteral("Não foi possível iniciar a verificação.");
            if (autoridadePem.isEmpty())
                ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
            if (xmlSecDSigCtxVerify(ctx.get(), assinatura) < 0 || ctx->status != xmlSecDSigStatusSucceeded)
                return QStringLiteral("A assinatura do elemento %1 não confere.").arg(tag);
        }
        return {};
    } catch (const ErroAssinatura &e) {
        return e.texto();
    }
}

QString FAssinaTextoRsaSha1(const QByteArray &texto, const CertificadoA1 &certificado)
{
    inicializa();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    size_t tamanho = 0;
    auto *pkey = static_cast<EVP_PKEY *>(certificado.chave());
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, pkey) != 1 ||
        EVP_DigestSign(ctx.get(), nullptr, &tamanho,
                       reinterpret_cast<const unsigned char *>(texto.constData()),
                       static_cast<size_t>(texto.size())) != 1)
        throw ErroAssinatura(QStringLiteral("Não foi possível assinar o texto."));
    QByteArray assinatura(static_cast<qsizetype>(tamanho), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(assinatura.data()), &tamanho,
                       reinterpret_cast<const unsigned char *>(texto.constData()),
                       static_cast<size_t>(texto.size())) != 1)
        throw ErroAssinatura(QStringLiteral("Não foi possível assinar o texto."));
    assinatura.truncate(static_cast<qsizetype>(tamanho));
    return QString::fromLatin1(assinatura.toBase64());
}

namespace {

xmlNode *filho(xmlNode *pai, const char *nome)
{
    for (xmlNode *n = pai ? pai->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST nome))
            return n;
    return nullptr;
}

QByteArray texto(xmlNode *n)
{
    if (!n)
        return {};
    xmlChar *c = xmlNodeGetContent(n);
    QByteArray r = QByteArray(reinterpret_cast<const char *>(c)).trimmed();
    xmlFree(c);
    return r;
}

bool soDigitos(const QByteArray &t)
{
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

QByteArray numero(const QByteArray &valor, int largura, const char *campo)
{
    if (!soDigitos(valor) || valor.size() > largura)
        throw ErroAssinatura(QStringLiteral("O campo %1 do RPS (\"%2\") não cabe na assinatura.")
                                 .arg(QString::fromLatin1(campo), QString::fromUtf8(valor)));
    return valor.rightJustified(largura, '0');
}

// "1234.5" -> "123450": the amount in cents, without separators.
QByteArray centavos(const QByteArray &valor, const char *campo)
{
    QByteArray inteiro = valor;
    QByteArray fracao;
    const qsizetype ponto = valor.indexOf('.');
    if (ponto >= 0) {
        inteiro = valor.left(ponto);
        fracao = valor.mid(ponto + 1);
    }
    if (fracao.size() > 2 || inteiro.isEmpty())
        throw ErroAssinatura(QStringLiteral("O campo %1 do RPS (\"%2\") não cabe na assinatura.")
                                 .arg(QString::fromLatin1(campo), QString::fromUtf8(valor)));
    return numero(inteiro + fracao.leftJustified(2, '0'), 15, campo);
}

QByteArray textoRps(xmlNode *rps)
{
    xmlNode *chave = filho(rps, "ChaveRPS");
    QByteArray t = numero(texto(filho(chave, "InscricaoPrestador")), 8, "InscricaoPrestador");
    const QByteArray serie = texto(filho(chave, "SerieRPS"));
    if (serie.size() > 5)
        throw ErroAssinatura(QStringLiteral("O campo SerieRPS do RPS (\"%1\") não cabe na assinatura.")
                                 .arg(QString::fromUtf8(serie)));
    t += serie.leftJustified(5, ' ');
    t += numero(texto(filho(chave, "NumeroRPS")), 12, "NumeroRPS");
    QByteArray data = texto(filho(rps, "DataEmissao"));
    data.replace("-", "");
    t += numero(data, 8, "DataEmissao");
    const QByteArray tributacao = texto(filho(rps, "TributacaoRPS"));
    const QByteArray status = texto(filho(rps, "StatusRPS"));
    if (tributacao.size() != 1 || status.size() != 1)
        throw ErroAssinatura(QStringLiteral("O RPS não tem a tributação ou a situação."));
    t += tributacao + status;
    const QByteArray retido = texto(filho(rps, "ISSRetido"));
    t += (retido == "true" || retido == "1") ? "S" : "N";
    t += centavos(texto(filho(rps, "ValorServicos")), "ValorServicos");
    t += centavos(texto(filho(rps, "ValorDeducoes")), "ValorDeducoes");
    t += numero(texto(filho(rps, "CodigoServico")), 5, "CodigoServico");
    xmlNode *tomador = filho(rps, "CPFCNPJTomador");
    if (xmlNode *cpf = filho(tomador, "CPF"))
        t += "1" + numero(texto(cpf), 14, "CPF");
    else if (xmlNode *cnpj = filho(tomador, "CNPJ"))
        t += "2" + numero(texto(cnpj), 14, "CNPJ");
    else
        t += "3" + QByteArray(14, '0');
    return t;
}

// Replaces or creates the element Nome with Valor: first in Pai, or right after Depois.
void defineAssinatura(xmlNode *pai, const char *nome, xmlNode *depois, const QString &valor)
{
    if (xmlNode *velho = filho(pai, nome)) {
        xmlUnlinkNode(velho);
        xmlFreeNode(velho);
    }
    xmlNode *novo = xmlNewDocNode(pai->doc, pai->ns, BAD_CAST nome, BAD_CAST valor.toLatin1().constData());
    if (depois)
        xmlAddNextSibling(depois, novo);
    else if (pai->children)
        xmlAddPrevSibling(pai->children, novo);
    else
        xmlAddChild(pai, novo);
}

// The sum of the amounts of every element Nome under No, in cents.
qint64 somaCentavos(xmlNode *no, const char *nome)
{
    std::vector<xmlNode *> achados;
    if (no)
        elementos(no->children, nome, achados);
    qint64 soma = 0;
    for (xmlNode *n : achados)
        soma += centavos(texto(n), nome).toLongLong();
    return soma;
}

QByteArray textoRpsCampinas(xmlNode *rps)
{
    QByteArray t =
        numero(texto(filho(rps, "InscricaoMunicipalPrestador")), 11, "InscricaoMunicipalPrestador");
    const QByteArray serie = texto(filho(rps, "SerieRPS"));
    if (serie.size() > 5)
        throw ErroAssinatura(QStringLiteral("O campo SerieRPS do RPS (\"%1\") não cabe na assinatura.")
                                 .arg(QString::fromUtf8(serie)));
    t += serie.leftJustified(5, ' ');
    t += numero(texto(filho(rps, "NumeroRPS")), 12, "NumeroRPS");
    QByteArray data = texto(filho(rps, "DataEmissaoRPS")).left(10);
    data.replace("-", "");
    t += numero(data, 8, "DataEmissaoRPS");
    const QByteArray tributacao = texto(filho(rps, "Tributacao"));
    const QByteArray situacao = texto(filho(rps, "SituacaoRPS"));
    if (tributacao.size() != 1 || situacao.size() != 1)
        throw ErroAssinatura(QStringLiteral("O RPS não tem a tributação ou a situação."));
    t += tributacao + ' ' + situacao;
    t += texto(filho(rps, "TipoRecolhimento")) == "R" ? "S" : "N";
    const qint64 servicos = somaCentavos(filho(rps, "Itens"), "ValorTotal");
    const qint64 deducoes = somaCentavos(filho(rps, "Deducoes"), "ValorDeduzir");
    if (deducoes > servicos)
        throw ErroAssinatura(QStringLiteral("As deduções do RPS passam do valor dos serviços."));
    t += numero(QByteArray::number(servicos - deducoes), 15, "ValorTotal");
    t += numero(QByteArray::number(deducoes), 15, "ValorDeduzir");
    t += numero(texto(filho(rps, "CodigoAtividade")), 10, "CodigoAtividade");
    t += numero(texto(filho(rps, "CPFCNPJTomador")), 14, "CPFCNPJTomador");
    return t;
}

} // namespace

QByteArray FTextoAssinaturaRpsCampinas(const QByteArray &rpsXml)
{
    Documento doc = le(rpsXml);
    return textoRpsCampinas(xmlDocGetRootElement(doc.get()));
}

QByteArray FAssinaRpsCampinas(const QByteArray &xml)
{
    inicializa();
    Documento doc = le(xml);
    std::vector<xmlNode *> rps;
    elementos(xmlDocGetRootElement(doc.get()), "RPS", rps);
    if (rps.empty())
        throw ErroAssinatura(QStringLiteral("O XML não tem RPS a assinar."));
    for (xmlNode *r : rps) {
        const QByteArray t = textoRpsCampinas(r);
        unsigned char resumo[EVP_MAX_MD_SIZE];
        unsigned int tamanho = 0;
        if (EVP_Digest(t.constData(), static_cast<size_t>(t.size()), resumo, &tamanho, EVP_sha1(), nullptr) !=
            1)
            throw ErroAssinatura(QStringLiteral("Não foi possível calcular a assinatura do RPS."));
        const QByteArray hex =
            QByteArray(reinterpret_cast<const char *>(resumo), static_cast<qsizetype>(tamanho)).toHex();
        defineAssinatura(r, "Assinatura", nullptr, QString::fromLatin1(hex));
    }
    return grava(doc.get());
}

QByteArray FTextoAssinaturaRpsSP(const QByteArray &rpsXml)
{
    Documento doc = le(rpsXml);
    return textoRps(xmlDocGetRootElement(doc.get()));
}

QByteArray FAssinaRpsSP(const QByteArray &xml, const CertificadoA1 &certificado)
{
    inicializa();
    Documento doc = le(xml);
    std::vector<xmlNode *> rps;
    std::vector<xmlNode *> detalhes;
    elementos(xmlDocGetRootElement(doc.get()), "RPS", rps);
    elementos(xmlDocGetRootElement(doc.get()), "Detalhe", detalhes);
    if (rps.empty() && detalhes.empty())
        throw ErroAssinatura(QStringLiteral("O XML não tem RPS nem pedido de cancelamento a assinar."));
    for (xmlNode *r : rps)
        defineAssinatura(r, "Assinatura", nullptr, FAssinaTextoRsaSha1(textoRps(r), certificado));
    for (xmlNode *d : detalhes) {
        xmlNode *chave = filho(d, "ChaveNFe");
        const QByteArray t = numero(texto(filho(chave, "InscricaoPrestador")), 8, "InscricaoPrestador") +
                             numero(texto(filho(chave, "NumeroNFe")), 12, "NumeroNFe");
        defineAssinatura(d, "AssinaturaCancelamento", chave, FAssinaTextoRsaSha1(t, certificado));
    }
    return grava(doc.get());
}

} // namespace assinador
