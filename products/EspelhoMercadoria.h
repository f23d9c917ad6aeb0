#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The merchandise mirror: a fingerprint of a product as the fiscal printer sees it (code,
// description, tax situation letter, rate, unit price), kept in PRODUTODETALHE.ESPELHOMERCSERV.
namespace produtos {

// The rate figure: ALIQISS for a service, 0 under substitution, else the PDV rate when above 0,
// else the region-00 rate; times 100, shortest text, zero-padded to 4 (rightmost 4 kept).
QString FAliquotaEspelho(const QString &tipoProd, const QString &substrib, const Decimal &aliqIcmsReg00,
                         const Decimal &aliqIcmsPdv, const Decimal &aliqIss);

// The situation letter: "S" service, "F" substitution, "T" taxed (figure not "0000"), then by
// CST.ISENTOOUTRAS when filled ("I" for "0", else "N"), else "I" with a region-00 base above 0,
// else "N". `isentoOutras` is empty for a product without a CST row.
QString FSituacaoTributariaEspelho(const QString &tipoProd, const QString &substrib,
                                   const Decimal &baseIcmsReg00, const QString &figura,
                                   const std::optional<QString> &isentoOutras);

// The six mirror lines (each ended by CR LF) in code page 1252, numbers with a decimal comma on
// every workstation.
QByteArray textoEspelhoMercadoria(const QString &codProd, const QString &descricao, const QString &situacao,
                                  const QString &figura, const Decimal &preco);

// The digest of the product as stored now (32 upper-case hexadecimal digits); empty when the
// product does not exist.
QString FEspelhoMercadoria(db::Conexao &conexao, const QString &codProd);

// Stores the digest in a transaction of its own, after the product's save has committed. A
// failure is rolled back and added to avisos for the form to show; it never reaches the caller as
// an error (the product stays saved). True when stored.
bool PGravaEspelhoMercServ(db::Conexao &conexao, const QString &codProd, std::vector<shell::Aviso> &avisos);

} // namespace produtos
