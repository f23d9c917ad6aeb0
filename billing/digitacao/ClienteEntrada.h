#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

// The header's checks of the order's client: its CNPJ/CPF and state registration, and the credit
// notice shown when the client is chosen.
namespace faturamento {

class DigitacaoPedido;

// The client's documents (CLIENTE) and the settings that weigh them.
struct DocumentoClienteNf
{
    QString codCliente, pessoaFJ, cgcCpf, inscEst, estado;
};
struct RegrasDocumentoCliente
{
    QString clienteAv;            // PARAFAT.CLIENTEAV
    bool geraNfClienteAv = false; // PARAFAT.GERANFCLIENTEAV "S"
    bool bloqCgcInv = false;      // PARACAD.BLOQCGCINVCLI "S"
    bool bloqIeInv = false;       // PARACAD.BLOQIEINVCLI "S"
};
RegrasDocumentoCliente FRegrasDocumentoCliente(db::Conexao &conexao);

// FValidaCnpjCpfCliente: the generic, walk-in and foreign ("EX") clients pass unchecked; an invalid
// document is a warning that refuses only with BloqCgcInvCli.
shell::Recusa FValidaCnpjCpfCliente(const DocumentoClienteNf &c, const RegrasDocumentoCliente &r);
// FValidaInscEstCliente: persons, "ISENTO" / "NAO INSCRITO" / "NÃO INSCRITO" (letters a-z in any case)
// and the walk-in client pass; a blank registration is a notice, an invalid one of the 27 states a
// warning; either refuses only with BloqIeInvCli.
shell::Recusa FValidaInscEstCliente(const DocumentoClienteNf &c, const RegrasDocumentoCliente &r);

// FTotalDebitoCliente: what the client's open receivables of the branch (DOCUREC, SITUACAO 1, 3 or 5)
// due before `data` still owe.
Decimal FTotalDebitoCliente(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                            const QDate &data);
// PMostraInfCliente's text under PARATLM.MOSTRAINFCLIENTE: 0 never, 1 only when the client owes or
// has no credit left, otherwise always; empty when nothing is shown.
QString FInfCliente(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codCliente,
                    int mostraInfCliente);
QString FTextoInfCliente(const Decimal &limite, const Decimal &utilizado, const Decimal &disponivel,
                         const Decimal &atraso);

// The client checks CodClienteExit2 runs once the client is read: the notice (when the field itself was
// left), the CFOP nature of both header CFOPs, then the documents. Refused on CodCliente.
shell::Recusa FChecaClienteEntrada(DigitacaoPedido &e, bool saidaDoCampo);

// FValidaCadastrosNFe of the header's client on an NF-e branch, through `verificaCadastrosNFe`.
shell::Recusa FValidaCadastrosNFe(DigitacaoPedido &e);
inline const QString kMsgVerificacaoNFeAusente =
    QStringLiteral(" - A verificação dos cadastros da NF-e não está instalada.");

} // namespace faturamento
