#pragma once
// The start-up of the item mapping for a supplier's invoice: the emitter found among our suppliers (the
// CNPJ, then the CPF), or to be registered once the clerk agrees. It writes nothing: the save's one unit
// registers or completes the supplier (its city among its blanks) with the rest of the import.
#include "purchases/importanfe/ImportaNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"

#include <QString>

namespace compras {

// The question asked before an unregistered emitter is registered.
QString FPerguntaCadastraFornecedor();

// The supplier of the invoice, with the question answered through `respostas`: refused with the question
// (perguntaSimNao) until the form has the answer; `cancela` when the clerk declines. Agreed, the emitter's
// name and state from the file and no code yet (the save gives it); refused with "Erro na atualização do
// fornecedor!\rMotivo: " and the reason when the supplier codes are typed by hand or a read fails. An
// emitter with no document gives nothing and no refusal.
struct FornecedorDaNota : shell::Recusa
{
    QString codigo, nome, estado;
    bool cancela = false;
};
FornecedorDaNota FFornecedorDaNota(db::Conexao &conexao, TClassNFeImportaXML &leitor,
                                   const shell::Respostas &respostas);

} // namespace compras
