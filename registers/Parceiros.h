#pragma once

#include "shell/cadastro/Cadastro.h"

#include <QString>
#include <QStringList>

#include <vector>

// Partner registers: carriers, client classes, work areas, cities, segments, supplier types and
// the two charts of accounts; their descriptions, checks and the seller route filter.
namespace cadastros {

const shell::DescricaoCadastro &descricaoTransportadoras(); // TFCadTrans
const shell::DescricaoCadastro &descricaoClassesCliente();  // TFCdClCli
const shell::DescricaoCadastro &descricaoPracas();          // TFCdPracTr
const shell::DescricaoCadastro &descricaoCidades();         // TCadCid
const shell::DescricaoCadastro &descricaoSegmentos();       // TCdSegm
const shell::DescricaoCadastro &descricaoTiposFornecedor(); // TCadTipFor
const shell::DescricaoCadastro &descricaoContasContabeis(); // TCadCtCtb
const shell::DescricaoCadastro &descricaoContasCaixa();     // TCadPContas
std::vector<const shell::DescricaoCadastro *> cadastrosParceiros();

using RegistroParceiro = shell::RepositorioCadastro::Registro;

// ---------------------------------------------------------------- checks

// The carrier checks in the order of Ok: name, address, state, city of that state, person kind,
// CNPJ/CPF, state registration, plate. PARACAD.BLOQCGCINVTRN and BLOQIEINVTRN "S" turn the
// document warnings into refusals. An unknown person kind is warned about and emptied in `r`.
shell::Recusa FValidaTransportadora(db::Conexao &conexao, RegistroParceiro &r);
// The address of a new carrier from its CEP, only while address, neighbourhood, state and city are
// still empty (a CEP keyed after the address looks nothing up). The message when the CEP is not
// found (the CEP is then emptied), else empty.
QString FPreencheCepTransportadora(db::Conexao &conexao, RegistroParceiro &r);
// The plate: three letters then four digits, either part may be left empty.
QString FValidaPlaca(const QString &placa);
// The checks of any register above (the carrier's included), each with its own messages: the
// required fields, then the values that must exist elsewhere or take listed letters.
shell::Recusa FValidaParceiro(db::Conexao &conexao, const shell::DescricaoCadastro &d, RegistroParceiro &r);

// The integration row of a saved or deleted row ("I", "A", "E") when `integracao` is on; runs in
// the caller's transaction. The tables carry the names the integration knows them by.
void PGravaIntegracaoParceiro(db::Conexao &conexao, const shell::DescricaoCadastro &d,
                              const RegistroParceiro &r, const QString &acao, bool integracao);

// ---------------------------------------------------------------- work areas

// The next work-area code: the largest plus one in 4 digits ("0001" on an empty table).
QString FProximaPraca(db::Conexao &conexao);
// Adds a city to a work area (new or existing); the refusal message, empty once inserted.
QString FIncluiCidadePraca(db::Conexao &conexao, const QString &codPraca, const QString &descricao,
                           const QString &codCidade, bool integracao);
// Changes one row (this city of the work area): its description and city.
void PAlteraCidadePraca(db::Conexao &conexao, const QString &codPraca, const QString &cidadeAntiga,
                        const QString &descricao, const QString &codCidade, bool integracao);
// Deletes the whole work area, an integration row before each of its rows.
void PExcluiPraca(db::Conexao &conexao, const QString &codPraca, bool integracao);

// ---------------------------------------------------------------- seller route filter

// Zero-pads a typed route to 5 and looks it up in ROTAS; empty passes. The message, or empty.
QString FValidaRota(db::Conexao &conexao, QString &codigo);

} // namespace cadastros
