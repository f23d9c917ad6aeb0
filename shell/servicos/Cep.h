#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// Address from postal code (CEP) and CEP from address, over the postal service's tables loaded
// into the database (CEPLOGR streets, CEPBAI neighbourhoods, CEPLOC localities), completed with
// the system's city code from CIDADES. Names are compared exactly as stored.
namespace shell {

struct EnderecoCep
{
    QString Endereco; // street, optionally followed by ", number, complement"
    QString Bairro;
    QString UF;
    QString CodCidade;
    QString Cidade;
};

// With a CEP: fills the address from it (a single-CEP locality fills only city and state) and
// sets cepEncontrado to it; a CEP found nowhere leaves the address alone and cepEncontrado empty.
// Without a CEP: finds the CEP of the address, or leaves cepEncontrado empty and answers the
// warning for the form (the city, the neighbourhood or the street not found); a CEP lookup
// answers none.
Recusa PPesquisaCep(db::Conexao &conexao, EnderecoCep &endereco, const QString &cep, QString &cepEncontrado);

} // namespace shell
