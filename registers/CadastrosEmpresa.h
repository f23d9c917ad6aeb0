#pragma once

#include "shell/cadastro/Cadastro.h"

#include <QString>
#include <QStringList>

#include <vector>

// Company, fiscal and operation registers: their descriptions and the checks of what is typed.
namespace cadastros {

// The branch's city code (its own or its IBGE code) that no city holds.
inline const QString kMsgCidadeFilialNaoCadastrada = QStringLiteral(
    "Código da Cidade: código não cadastrado!\rCadastre antes a cidade, com o seu Código IBGE, em "
    "Cadastros > Cidades/Estados/Bairros > Cidades.");

const shell::DescricaoCadastro &descricaoEstados();       // TCadEst
const shell::DescricaoCadastro &descricaoBairros();       // TFrmCadBairro
const shell::DescricaoCadastro &descricaoTiposOperacao(); // TCadTipoOP
const shell::DescricaoCadastro &descricaoFormasPgto();    // TCadForma
const shell::DescricaoCadastro &descricaoCausas();        // TFCdCausa
const shell::DescricaoCadastro &descricaoFiliais();       // TCadFili
// Tables an installation fills without a menu item of their own.
const shell::DescricaoCadastro &descricaoCfop();
const shell::DescricaoCadastro &descricaoTiposDocumento();
const shell::DescricaoCadastro &descricaoTiposLancamento();
const shell::DescricaoCadastro &descricaoHistoricos();

std::vector<const shell::DescricaoCadastro *> cadastrosEmpresa();

using Registro = shell::RepositorioCadastro::Registro;

// A branch's state must be a registered one (typed in any case, kept in capitals) and each period
// must not end before it starts. The refusal names the field to focus.
shell::Recusa FValidaFilial(db::Conexao &conexao, Registro &r);
// The order screen finds a neighbourhood by city and name: the pair must be unique.
QString FValidaBairro(db::Conexao &conexao, const Registro &r);

// A saved or deleted row ("I", "A" or "E") into the audit log when PARACAD.USARLOG is "S" and
// into the integration queue when the session integrates. Runs in the caller's transaction.
void PRegistraMudanca(db::Conexao &conexao, const shell::Sessao &sessao, const shell::DescricaoCadastro &d,
                      const Registro &r, const QString &acao);

} // namespace cadastros
