#pragma once
// The start-up of the item mapping for a supplier's invoice: the emitter found among our suppliers (the
// CNPJ, then the CPF), or registered once the clerk agrees, and a registered one's city brought up to date.
#include "purchases/importanfe/ImportaNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

namespace compras {

// The question asked before an unregistered emitter is registered.
QString FPerguntaCadastraFornecedor();

// The supplier of the invoice, with the question answered through `respostas`: refused with the question
// (perguntaSimNao) until the form has the answer; `cancela` when the clerk declines (nothing written); a
// failure rolls back and refuses with "Erro na atualização do fornecedor!\rMotivo: " and its reason. An
// emitter with no document gives nothing and no refusal. Runs as its own unit of work.
struct FornecedorDaNota : shell::Recusa
{
    QString codigo, nome, estado;
    bool cancela = false;
};
FornecedorDaNota FFornecedorDaNota(db::Conexao &conexao, const shell::Sessao &sessao,
                                   TClassNFeImportaXML &leitor, const shell::Respostas &respostas);

} // namespace compras
