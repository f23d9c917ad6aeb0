#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <optional>
#include <vector>

// The postal-code search "Filtro de CEP" over table CEP (loaded from the postal service's data
// outside the program, only read here): rows found by the beginning of their street, district,
// city, state or code, and the address a chosen row answers.
namespace clientes {

// The answer of the search; all empty when the user cancels.
struct REndereco
{
    QString Rua;
    QString Bairro;
    QString CodCidade; // CIDADES.CODCIDADE of the row's city and state, "" when not registered
    QString UF;
    QString Cep;

    bool vazio() const
    {
        return Rua.isEmpty() && Bairro.isEmpty() && CodCidade.isEmpty() && UF.isEmpty() && Cep.isEmpty();
    }
};

enum class OrdemCep
{
    Rua,
    Bairro,
    Cidade,
    Estado,
    Cep
};

// The typed criteria; a blank one (after trimming) is not applied, the others are prefixes.
struct CriteriosCep
{
    QString rua, bairro, cidade, estado, cep;
    OrdemCep ordem = OrdemCep::Rua;

    // The dialog's edit limits; a longer text is cut to them.
    static constexpr int LarguraRua = 50, LarguraBairro = 40, LarguraCidade = 40, LarguraEstado = 2,
                         LarguraCep = 8;
};

// One row of the result as stored.
struct LinhaCep
{
    QString rua, bairro, cidade, uf, cep;
};

// The rows matching every non-blank criterion, in the chosen order (the whole table when all are
// blank). The texts are only ever bound.
std::vector<LinhaCep> FPesquisaCep(db::Conexao &conexao, const CriteriosCep &criterios);
// What a search that found nothing tells: also why, when the table holds no postal code at all
// (a new database: its rows come from the postal service's files, loaded outside the program).
QString FMensagemCepNaoEncontrado(db::Conexao &conexao);

// City code of the row's city (upper case) and state in CIDADES; "" when there is none.
QString PBuscaCodCidade(db::Conexao &conexao, const LinhaCep &linha);

// The answer for a chosen row: its texts in upper case and the city code.
REndereco FEnderecoDaLinha(db::Conexao &conexao, const LinhaCep &linha);

// PBuscaCep: the address of a typed postal code (digits only): the street with its kind in front
// ("AV. BRASIL"), district, state, CEP and the city code; a code with a second row takes state
// and city from that row. nullopt when the code is not in CEP.
std::optional<REndereco> FBuscaCep(db::Conexao &conexao, const QString &cep);

} // namespace clientes
