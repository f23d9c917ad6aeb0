#pragma once

#include <QString>

#include <vector>

// The user's access level per form, filled by the login from the levels of the menu items:
// "0" Sem Acesso, "1" Acessa/Consulta, "2" Só Não Exclui, "3" Acesso Total.
namespace shell {

// CADUSUA.Alfa holding this mark gives level "3" on every menu item.
inline constexpr const char *MarcaAcessoTotal = "84627";

struct LinhaNivelAcesso
{
    QString FORM;  // form name, upper case, at most 50 characters
    QString NIVEL; // one character
};

// The rows in the order they were added; lookups take the first row of a name.
const std::vector<LinhaNivelAcesso> &TabNiveisAcesso();

// Start of the program: the table, empty.
void PCarregaNiveisAcesso();
void PEsvaziaNiveisAcesso();
// Upper-cases the name and cuts both values to their widths.
void PAdicionaNivelAcesso(const QString &form, const QString &nivel);

// NIVEL of the first row of the upper-cased name; "0" when there is none.
QString FNivelAcessoNome(const QString &nome);
// The user is ADMIN or MESTRE, who have every right.
bool FUsuarioAcessoTotal(const QString &usuario);
// The user's level on the form of that name: "3" for ADMIN and MESTRE whatever the table holds,
// else the table's. The form-bound FNivelAcesso is in shell/ui.
QString FNivelAcessoForm(const QString &usuario, const QString &nomeForm);

} // namespace shell
