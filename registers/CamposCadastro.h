#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/financeiro/Integracao.h"

#include <QString>

#include <vector>

// The pieces the register descriptions are built from and the reading of a register's row,
// common to the company and the partner registers.
namespace cadastros::campos {

shell::CampoCadastro texto(const char *campo, int largura, const char *rotulo, bool obrigatorio = false);
shell::CampoCadastro marca(const char *campo, const char *rotulo);
shell::CampoCadastro codigo(const char *campo, int largura, const char *rotulo);
shell::CampoCadastro tipo(shell::TipoCampo t, const char *campo, const char *rotulo);
shell::CampoCadastro pesquisa(const char *campo, int largura, const char *rotulo,
                              const shell::PesquisaCampo &p, bool obrigatorio = false);

const shell::PesquisaCampo &pesquisaCidades();
const shell::PesquisaCampo &pesquisaFiliais();

// The column's value as trimmed text; empty when the row lacks the column.
QString textoDe(const shell::RepositorioCadastro::Registro &r, const QString &campo);
QString textoDe(const shell::RepositorioCadastro::Registro &r, const char *campo);

// The row as the integration takes it: the key, then every field in the description's order
// (null where the row lacks one); nothing for a deletion.
std::vector<shell::CampoIntegracao> camposIntegracao(const shell::DescricaoCadastro &d,
                                                     const shell::RepositorioCadastro::Registro &r,
                                                     const QString &acao);

} // namespace cadastros::campos
