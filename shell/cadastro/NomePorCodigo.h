#pragma once

#include "shell/cadastro/Cadastro.h"

#include <optional>
#include <utility>
#include <vector>

// The name a register shows beside a looked-up code (a client's, a product's description, a
// supplier's), read through the lookups the register descriptions declare, so that no area writes
// its own "SELECT NOME FROM ... WHERE ..." on another area's table.
namespace shell {

// The lookups the registers of several areas share; their descriptions point their looked-up
// fields at these.
const PesquisaCampo &pesquisaClientes();     // CLIENTE: CODCLIENTE, NOME
const PesquisaCampo &pesquisaProdutos();     // PRODUTO: CODPROD, DESCRICAO
const PesquisaCampo &pesquisaFornecedores(); // FORNECE: CODFORNEC, NOME
const PesquisaCampo &pesquisaVendedores();   // VENDEND: CODVENDEDOR, NOME
const PesquisaCampo &pesquisaFiliais();      // FILIAIS: CODEMPRESA, NOMEEMPRESA
const PesquisaCampo &pesquisaFabricantes();  // CADFABR: CODFABRIC, DESCRICAO

// The name of a code as stored (not trimmed); nullopt when the code is blank or not registered.
// The table and columns come from the lookup, a program constant (db::ErroUso when one is not a
// plain name); the code is only bound.
std::optional<QString> nomeCadastrado(db::Conexao &conexao, const PesquisaCampo &pesquisa,
                                      const db::Valor &codigo);
// The same, "" when not registered.
QString nomePorCodigo(db::Conexao &conexao, const PesquisaCampo &pesquisa, const db::Valor &codigo);
// Every row of the lookup (code and name, trimmed) by name or its `ordem`, for a list of codes, those
// not active left out when it says so and those its `filtroLista` keeps; with `coluna` (a plain name)
// only those whose column holds `valor`, bound.
std::vector<std::pair<QString, QString>> linhasDaPesquisa(db::Conexao &conexao, const PesquisaCampo &pesquisa,
                                                          const QString &coluna = {},
                                                          const db::Valor &valor = {});
// The same rows with the lookup's `colunaLista` (empty without one).
struct LinhaPesquisa
{
    QString codigo, nome, coluna;
};
std::vector<LinhaPesquisa> linhasComColuna(db::Conexao &conexao, const PesquisaCampo &pesquisa,
                                           const QString &coluna = {}, const db::Valor &valor = {});

} // namespace shell
