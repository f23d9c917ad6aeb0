#include "CamposDescritos.h"

namespace shell::campos {

CampoCadastro comColuna(CampoCadastro c, const char *coluna)
{
    c.campo = QLatin1String(coluna);
    return c;
}

CampoCadastro lado(CampoCadastro c)
{
    c.aoLado = true;
    return c;
}

CampoCadastro noGrupo(CampoCadastro c, const char *titulo)
{
    c.grupo = QString::fromUtf8(titulo);
    return c;
}

std::vector<CampoCadastro> grupo(const char *titulo, std::vector<CampoCadastro> campos)
{
    for (CampoCadastro &c : campos)
        c = noGrupo(std::move(c), titulo);
    return campos;
}

std::vector<CampoCadastro> juntos(std::initializer_list<std::vector<CampoCadastro>> partes)
{
    std::vector<CampoCadastro> todos;
    for (const auto &p : partes)
        todos.insert(todos.end(), p.begin(), p.end());
    return todos;
}

} // namespace shell::campos
