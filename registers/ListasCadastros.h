#pragma once

#include "shell/cadastro/ListaCadastro.h"

// The printed list of each register of this area; each description points to its own.
namespace cadastros {

const shell::ListaCadastro &listaEstados();
const shell::ListaCadastro &listaBairros();
const shell::ListaCadastro &listaTiposOperacao();
const shell::ListaCadastro &listaFormasPgto();
const shell::ListaCadastro &listaCausas();
const shell::ListaCadastro &listaFiliais();
const shell::ListaCadastro &listaCfop();
const shell::ListaCadastro &listaTiposDocumento();
const shell::ListaCadastro &listaTiposLancamento();
const shell::ListaCadastro &listaHistoricos();

const shell::ListaCadastro &listaTransportadoras();
const shell::ListaCadastro &listaClassesCliente();
const shell::ListaCadastro &listaPracas();
const shell::ListaCadastro &listaCidades();
const shell::ListaCadastro &listaSegmentos();
const shell::ListaCadastro &listaTiposFornecedor();
const shell::ListaCadastro &listaContasContabeis();
const shell::ListaCadastro &listaContasCaixa();

} // namespace cadastros
