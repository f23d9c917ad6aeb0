#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// The recipient of an invoice issued to the walk-in client: the data the clerk types for this
// invoice only (they reach the invoice's complement, never the client register).
namespace faturamento {

struct DestinatarioNota
{
    QString nome, endereco, bairro, codCidade, estado, cep, cgcCpf, inscEst, fone, email;
    QString pessoaFJ; // "F" person, "J" company: set by the document's length
};

// The dialog's fields by control name, as the client form names them.
inline const QString kCampoNome = QStringLiteral("Nome");
inline const QString kCampoEndereco = QStringLiteral("Endereco");
inline const QString kCampoBairro = QStringLiteral("Bairro");
inline const QString kCampoCodCidade = QStringLiteral("CodCidade");
inline const QString kCampoEstado = QStringLiteral("Estado");
inline const QString kCampoCep = QStringLiteral("Cep");
inline const QString kCampoCgcCpf = QStringLiteral("CGCCPF");
inline const QString kCampoInscEst = QStringLiteral("InscEst");
inline const QString kCampoFone = QStringLiteral("Fone");
inline const QString kCampoEmail = QStringLiteral("EMail");

// Whether the invoicing opens the dialog by itself for the order's client: PARAFAT has
// GERANFCLIENTEAV, it is "S" and CLIENTEAV is that client. `forcar` (the button) skips the last two;
// without the column the feature is off either way.
bool FAbreDadosClienteAv(db::Conexao &conexao, const QString &codCliente, bool forcar);

// One field's check as the client form checks it (state, city in the state, CEP, CNPJ/CPF under
// PARACAD.BloqCgcInvCli, IE under BloqIeInvCli), correcting the record (padded codes, the person
// kind); warnings come with the answer.
shell::Recusa FVerificaDestinatario(db::Conexao &conexao, const QString &campo, DestinatarioNota &d);
// Every field in the dialog's order.
shell::Recusa FValidaDestinatario(db::Conexao &conexao, DestinatarioNota &d);

} // namespace faturamento
