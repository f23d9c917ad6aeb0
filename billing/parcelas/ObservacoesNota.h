#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// The default observation and additional-data texts of invoices (PARAFAT.OBSERVACAONF and
// DADOSADICNF) and the texts an invoice starts from, the branch's own first.
namespace faturamento {

inline constexpr int kTamanhoTextoNota = 250;

struct ObservacoesNota
{
    QString observacao, dadosAdicionais;
};

ObservacoesNota FLeObservacoesNota(db::Conexao &conexao);
// Longer texts than the columns hold are refused, naming the field ("Observacao", "DadosAdic").
shell::Recusa FConfereObservacoesNota(const ObservacoesNota &o);
// One statement on the caller's transaction.
void PGravaObservacoesNota(db::Conexao &conexao, const ObservacoesNota &o);

// The branch's FILIAIS.ObservacaoNF, else PARAFAT.OBSERVACAONF.
QString FTextoBaseObservacao(db::Conexao &conexao, const QString &codEmpresa);
// The branch's FILIAIS.DadosAdicNf, else PARAFAT.DADOSADICNF.
QString FTextoBaseDadosAdic(db::Conexao &conexao, const QString &codEmpresa);

} // namespace faturamento
