#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// How other areas read and write a client: CLIENTE belongs to the clients area, so a sale, a
// prescription, a delivery, a report or the supplier record come through here instead of writing
// their own SQL on it. Codes are bound; a writer runs inside the caller's transaction.
namespace clientes {

// A client by code with what the other areas check of it.
struct DadosCliente
{
    QString codigo;
    QString nome;      // as stored
    QString documento; // CGCCPF as stored
    QString ativo;     // "N": inactive
    QString bloqueado; // CLIBLOQUEADO: "S" blocks sales on credit
    Decimal limiteCredito;
    QDate validadeCadastro; // DT_VALCAD; null when not set
};

// nullopt when the code is blank or not registered.
std::optional<DadosCliente> leCliente(db::Conexao &conexao, const QString &codCliente);

// The client's whole row (every column, for the screens that copy a client's data); empty when not
// registered.
db::Resultado registroCliente(db::Conexao &conexao, const QString &codCliente);

// The name of the client's city (CIDADES of its CODCIDADE); "" when none.
QString cidadeCliente(db::Conexao &conexao, const QString &codCliente);

// The delivery address of a client: the delivery columns (ENDERECOENT and the like) when
// `entrega`, else the main ones, each under the plain name (ENDERECO, BAIRRO, CEP, ESTADO,
// CODCIDADE), with CODCLIENTE, NOME, CODROTA and the route's NOMEROTA; empty when not registered.
db::Resultado enderecoCliente(db::Conexao &conexao, const QString &codCliente, bool entrega);

// The supplier that is the same party as the client (CLIENTE.CODFORNEC), in the caller's transaction.
void ligaFornecedorAoCliente(db::Conexao &conexao, const QString &codCliente, const QString &codFornec);
// The first client (by code) that names codFornec as its supplier; empty when none.
QString clienteDoFornecedor(db::Conexao &conexao, const QString &codFornec);

} // namespace clientes
