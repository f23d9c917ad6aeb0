#pragma once

#include "products/VerificacoesProduto.h"
#include "shell/cadastro/Cadastro.h"

#include <QString>

// The fields of "Cadastro de Produtos" as a register description: control names, captions,
// widths and decimals, capitals and digit-only codes, the tab pages and the group "Outras
// Tributações", and the tables of the codes that have a list beside them. In the order Enter walks
// them, the marks after the inputs. A field without a column only shows a figure (stock, average
// price); where a column's value lives in the model is colunasProdutoModelo() and
// colunasDetalheModelo(), the rest the form binds to the model's members.
namespace produtos {

// The pages the fields name besides those of VerificacoesProduto.h.
inline const QString PaginaIniciais = QStringLiteral("Dados &Iniciais");
inline const QString PaginaPessoais = QStringLiteral("Campos &Pessoais");
// The second miscellaneous set for one client segment, shown on demand over the main tax page.
inline const QString GrupoOutrasTributacoes = QStringLiteral("Outras Tributações");

const shell::DescricaoCadastro &descricaoCadProd();
// The described field of a control name; null when none.
const shell::CampoCadastro *FCampoCadProd(const QString &nome);

} // namespace produtos
