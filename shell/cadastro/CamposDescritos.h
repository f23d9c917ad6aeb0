#pragma once

#include "shell/cadastro/Cadastro.h"

#include <initializer_list>
#include <vector>

// The layout and column setters every area's descriptions share, applied to a field (or a run of
// fields) already built by the area's own pieces.
namespace shell::campos {

// The field stored in another column than the one it was built with (its editor keeps its name).
CampoCadastro comColuna(CampoCadastro c, const char *coluna);
// The field beside the one before it.
CampoCadastro lado(CampoCadastro c);
// The field framed under a caption; fields framed together (the group beside the one before when
// its first field is beside).
CampoCadastro noGrupo(CampoCadastro c, const char *titulo);
std::vector<CampoCadastro> grupo(const char *titulo, std::vector<CampoCadastro> campos);
// The description's fields from its pieces, in order.
std::vector<CampoCadastro> juntos(std::initializer_list<std::vector<CampoCadastro>> partes);

} // namespace shell::campos
