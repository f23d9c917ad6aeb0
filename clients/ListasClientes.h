#pragma once

#include "clients/SelecaoClientes.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <vector>

// The printed client lists of the selection: the full list (one client a page, every detail) and
// the partial list (one block a client). The rows are the selection query's, in its order, with
// every description read once per job.
namespace clientes {

// A document as printed: a legal person's 14 digits "99.999.999/9999-99", a natural person's
// (pessoa "F") 11 "999.999.999-99"; a blank document stays as stored.
QString FFormataCgcCpf(const QString &documento, const QString &pessoaFJ);
// A postal code "99999-999"; a blank one stays as stored.
QString FFormataCep(const QString &cep);
// TIPOCLIENTE's text: 1 "ME" .. 7 "Iss Retido"; empty for null or any other value.
QString FTextoTipoCliente(const db::Valor &tipo);

struct ClienteListado
{
    explicit ClienteListado(db::Linha l) : linha(std::move(l)) {}
    db::Linha linha; // the selection query's row
    QString cidade, cidadeCob, cidadeEnt, status, segmento, vendedor, transportadora, prazo, tipoVenda, rota;
    QString grupos; // every group's description followed by "/"
    QString cgcCpf, cep, cepCob, cepEnt, tipoCliente;
};

struct ListaClientes
{
    QString empresa; // NOMEEMPRESA of the current branch
    QString sistema; // the report-header line of the system
    QString total;   // "Total de registros ..: N"
    std::vector<ClienteListado> clientes;
};

ListaClientes FLeListaClientes(db::Conexao &conexao, const shell::Sessao &sessao,
                               const ConsultaSelecao &consulta);

} // namespace clientes
