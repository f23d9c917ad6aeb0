#include "ControlesCadastro.h"

#include "shell/ui/Editores.h"

namespace cadastros {

shell::RepositorioCadastro::Registro registroDosEditores(const shell::TFrmCadastroBasico &form,
                                                         const shell::DescricaoCadastro &descricao)
{
    shell::RepositorioCadastro::Registro r;
    r[descricao.chave.campo] = shell::valorBanco(form.editor(descricao.chave.campo));
    for (const shell::CampoCadastro &c : descricao.campos)
        r[c.campo] = shell::valorBanco(form.editor(c.campo));
    return r;
}

} // namespace cadastros
