#include "tests/support/CertificadosTeste.h"

#include <QDir>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace teste {
namespace {

using Chave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificado = std::unique_ptr<X509, decltype(&X509_free)>;

void confere(bool ok, const char *oque)
{
    if (!ok)
        throw std::runtime_error(std::string("certificados de teste: ") + oque);
}

Chave novaChave()
{
    Chave chave(EVP_RSA_gen(2048), EVP_PKEY_free);
    confere(chave != nullptr, "chave RSA");
    return chave;
}

void extensao(X509 *cert, X509 *emissor, int nid, const char *valor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, emissor, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    confere(ext != nullptr, "extensão");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for Nome valid from Inicio to Fim seconds from now, signed by the issuer (itself
// when none).
Certificado emite(EVP_PKEY *chave, const char *nome, long inicio, long fim, long serie, X509 *emissor,
                  EVP_PKEY *chaveEmissor, bool autoridade)
{
    Certificado cert(X509_new(), X509_free);
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serie);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), inicio);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), fim);
    X509_set_pubkey(cert.get(), chave);
    X509_NAME *sujeito = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(sujeito, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>("BR"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(sujeito, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>("ICP-Brasil"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(sujeito, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(nome),
                               -1, -1, 0);
    X509 *quem = emissor ? emissor : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(quem));
    if (autoridade) {
        extensao(cert.get(), quem, NID_basic_constraints, "critical,CA:TRUE");
        extensao(cert.get(), quem, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        extensao(cert.get(), quem, NID_basic_constraints, "critical,CA:FALSE");
        extensao(cert.get(), quem, NID_key_usage, "critical,digitalSignature,nonRepudiation,keyEncipherment");
        extensao(cert.get(), quem, NID_ext_key_usage, "clientAuth,emailProtection");
    }
    extensao(cert.get(), quem, NID_subject_key_identifier, "hash");
    confere(X509_sign(cert.get(), chaveEmissor ? chaveEmissor : chave, EVP_sha256()) > 0, "assinatura");
    return cert;
}

void gravaPkcs12(const QString &arquivo, const char *senha, EVP_PKEY *chave, X509 *cert)
{
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(
        PKCS12_create(senha, "certificado", chave, cert, nullptr, 0, 0, 0, 0, 0), PKCS12_free);
    confere(p12 != nullptr, "PKCS#12");
    FILE *f = std::fopen(QFile::encodeName(arquivo).constData(), "wb");
    confere(f != nullptr, "arquivo PKCS#12");
    const bool ok = i2d_PKCS12_fp(f, p12.get()) == 1;
    std::fclose(f);
    confere(ok, "gravação PKCS#12");
}

} // namespace

CertificadosTeste FCriaCertificadosTeste(const QString &pasta)
{
    QDir().mkpath(pasta);
    const QDir dir(pasta);
    CertificadosTeste c;
    c.pasta = pasta;
    c.ca = dir.filePath(QStringLiteral("ca.pem"));
    c.valido = dir.filePath(QStringLiteral("valido.pfx"));
    c.vencido = dir.filePath(QStringLiteral("vencido.pfx"));
    c.futuro = dir.filePath(QStringLiteral("futuro.pfx"));
    c.outraSenha = dir.filePath(QStringLiteral("outrasenha.pfx"));
    c.outraAutoridade = dir.filePath(QStringLiteral("estranho.pfx"));
    c.outraEmpresa = dir.filePath(QStringLiteral("outraempresa.pfx"));

    constexpr long dia = 24L * 3600L;
    Chave chaveCa = novaChave();
    Certificado ca =
        emite(chaveCa.get(), "AC TESTE CORVANE", -30 * dia, 3650 * dia, 1, nullptr, nullptr, true);
    {
        FILE *f = std::fopen(QFile::encodeName(c.ca).constData(), "wb");
        confere(f != nullptr, "arquivo da autoridade");
        const bool ok = PEM_write_X509(f, ca.get()) == 1;
        std::fclose(f);
        confere(ok, "gravação da autoridade");
    }
    // One key serves every company certificate: only the dates, password and issuer differ.
    Chave chave = novaChave();
    Certificado valido =
        emite(chave.get(), CertificadosTeste::kTitular, -dia, 365 * dia, 2, ca.get(), chaveCa.get(), false);
    Certificado vencido =
        emite(chave.get(), CertificadosTeste::kTitular, -400 * dia, -dia, 3, ca.get(), chaveCa.get(), false);
    Certificado futuro =
        emite(chave.get(), CertificadosTeste::kTitular, dia, 365 * dia, 4, ca.get(), chaveCa.get(), false);
    gravaPkcs12(c.valido, CertificadosTeste::kSenha, chave.get(), valido.get());
    gravaPkcs12(c.vencido, CertificadosTeste::kSenha, chave.get(), vencido.get());
    gravaPkcs12(c.futuro, CertificadosTeste::kSenha, chave.get(), futuro.get());
    gravaPkcs12(c.outraSenha, CertificadosTeste::kOutraSenha, chave.get(), valido.get());

    Chave chaveOutraCa = novaChave();
    Certificado outraCa =
        emite(chaveOutraCa.get(), "AC DESCONHECIDA", -30 * dia, 3650 * dia, 5, nullptr, nullptr, true);
    Certificado estranho = emite(chave.get(), CertificadosTeste::kTitular, -dia, 365 * dia, 6, outraCa.get(),
                                 chaveOutraCa.get(), false);
    gravaPkcs12(c.outraAutoridade, CertificadosTeste::kSenha, chave.get(), estranho.get());
    Chave chaveOutra = novaChave();
    Certificado outra = emite(chaveOutra.get(), CertificadosTeste::kOutroTitular, -dia, 365 * dia, 7,
                              ca.get(), chaveCa.get(), false);
    gravaPkcs12(c.outraEmpresa, CertificadosTeste::kSenha, chaveOutra.get(), outra.get());
    return c;
}

} // namespace teste
