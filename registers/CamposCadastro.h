#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/cadastro/CamposDescritos.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/financeiro/Integracao.h"

#include <QString>
#include <QStringList>

#include <vector>

// The pieces the register descriptions are built from and the reading of a register's row,
// common to the company and the partner registers.
namespace cadastros::campos {

shell::CampoCadastro texto(const char *campo, int largura, const char *rotulo, bool obrigatorio = false);
shell::CampoCadastro marca(const char *campo, const char *rotulo);
shell::CampoCadastro codigo(const char *campo, int largura, const char *rotulo);
shell::CampoCadastro inteiro(const char *campo, int largura, const char *rotulo);
shell::CampoCadastro tipo(shell::TipoCampo t, const char *campo, const char *rotulo);
shell::CampoCadastro pesquisa(const char *campo, int largura, const char *rotulo,
                              const shell::PesquisaCampo &p, bool obrigatorio = false);

// The field required, refused with its own message when left empty or blank.
shell::CampoCadastro exigido(shell::CampoCadastro c, const QString &mensagem);
// The field limited to the listed values (an empty one among them lets it be left empty),
// refused with the message that lists them.
shell::CampoCadastro limitado(shell::CampoCadastro c, std::initializer_list<const char *> valores,
                              const QString &mensagem);

// The field chosen from listed values, shown by their captions (stored as the values).
shell::CampoCadastro listado(shell::CampoCadastro c, QStringList valores, QStringList legendas);
// The message a value its lookup or list does not hold is refused with.
shell::CampoCadastro comMensagem(shell::CampoCadastro c, const QString &mensagem);

// An amount or quantity kept with so many decimals (the rest of the kind's display rule applies).
shell::CampoCadastro comCasas(shell::CampoCadastro c, int casas);
// The field checked by `verifica` when left with Enter, and again by Ok.
shell::CampoCadastro verificado(shell::CampoCadastro c, shell::VerificacaoCampo verifica);
// A state, typed in any case, that must be registered (the states are kept in capitals); an empty one
// is left to the required rule.
shell::CampoCadastro estadoCadastrado(shell::CampoCadastro c, const QString &mensagem);

// A text kept in capitals; a text typed as digits only.
shell::CampoCadastro maiusculo(shell::CampoCadastro c);
shell::CampoCadastro digitos(shell::CampoCadastro c);

// Layout and the description's fields in order: the setters every area shares.
using shell::campos::comColuna;
using shell::campos::grupo;
using shell::campos::juntos;
using shell::campos::lado;
using shell::campos::noGrupo;

const shell::PesquisaCampo &pesquisaCidades();
// Shared with the name reads of every area.
using shell::pesquisaClientes;
using shell::pesquisaFiliais;
using shell::pesquisaFornecedores;
using shell::pesquisaProdutos;
using shell::pesquisaVendedores;
const shell::PesquisaCampo &pesquisaGrupos(); // product groups

// A row check's refusal: the message shown and the field to focus (with any warnings).
shell::Recusa recusa(const QString &mensagem, const char *campo, const QStringList &avisos = {});
shell::Recusa recusa(const char *mensagem, const char *campo);

// The column's value as trimmed text; empty when the row lacks the column.
QString textoDe(const shell::RepositorioCadastro::Registro &r, const QString &campo);
QString textoDe(const shell::RepositorioCadastro::Registro &r, const char *campo);

// The row as the integration takes it: the key, then every field in the description's order
// (null where the row lacks one); nothing for a deletion.
std::vector<shell::CampoIntegracao> camposIntegracao(const shell::DescricaoCadastro &d,
                                                     const shell::RepositorioCadastro::Registro &r,
                                                     const QString &acao);

} // namespace cadastros::campos
