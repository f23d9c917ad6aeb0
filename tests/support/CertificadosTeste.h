#pragma once

#include <QString>

namespace teste {

// A test certification authority and the A1 certificates it issues, made with OpenSSL in a folder
// of the test's own. The subject is the usual "NAME:CNPJ" of a company's A1 certificate.
struct CertificadosTeste
{
    QString pasta;
    QString ca;              // PEM of the authority, to trust in a check
    QString valido;          // "valido.pfx", password kSenha, valid now
    QString vencido;         // "vencido.pfx", password kSenha, expired yesterday
    QString futuro;          // "futuro.pfx", password kSenha, valid only from tomorrow
    QString outraSenha;      // "outrasenha.pfx", password kOutraSenha
    QString outraAutoridade; // "estranho.pfx", password kSenha, issued by an authority not trusted
    QString outraEmpresa;    // "outraempresa.pfx", password kSenha, valid now, holder kOutroTitular
    static constexpr const char *kSenha = "senha-teste-1234";
    static constexpr const char *kOutraSenha = "outra-senha-5678";
    static constexpr const char *kTitular = "POSTO EXEMPLO LTDA:12345678000195";
    static constexpr const char *kOutroTitular = "OUTRA EMPRESA LTDA:99888777000166";
};

// Makes the authority and the certificates in Pasta (created when missing). Throws
// std::runtime_error when OpenSSL fails.
CertificadosTeste FCriaCertificadosTeste(const QString &pasta);

} // namespace teste
