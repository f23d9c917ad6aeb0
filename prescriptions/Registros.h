#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"

#include <vector>

// Optical prescriptions: the prescriptions of a lens order, doctors, lens allocation and printouts: the
// registers this area describes for the shared register form.
namespace receitas {

// The doctors who sign prescriptions (MEDICO), "Cadastro de Médicos".
const shell::DescricaoCadastro &descricaoMedicos();
// Next doctor code: with PARACAD.CodMedicoEmp = 1 the branch code and a 6-digit sequence of that branch,
// otherwise an 8-digit sequence over all doctors.
QString FProximoCodigoMedico(db::Conexao &conexao, const QString &codEmpresa);
// The doctor's row check (CRM unique, phone against the mask, CEP, state and city), values normalised.
shell::Recusa FValidaMedico(db::Conexao &conexao, shell::RegistroCadastro &registro);

// The doctor's address from the postal code typed (its digits): street with its kind in front,
// neighbourhood, state and the city code when the city is registered in that state. Refused with
// "Cep não encontrado." at the CEP (nothing found), or, the address found, with the city check's
// refusal.
struct EnderecoMedico : shell::Recusa
{
    bool encontrado = false;
    QString endereco, bairro, estado, codCidade;
};
EnderecoMedico FBuscaCepMedico(db::Conexao &conexao, const QString &cep);

std::vector<const shell::DescricaoCadastro *> cadastrosReceitas();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace receitas
