#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"

#include <QString>

// The header's save ("&Ok" of the header): the header row NFENTRC, the ST of its items, its audit and
// integration rows and the confirmation sequence, one unit of work rolled back whole on any error and
// run again whole after a lock conflict. What needs the clerk (the release of an alteration, the
// questions) is asked by the form before the unit starts and comes in as arguments.
namespace compras {

inline const QString kMsgFalhaGravacaoNota =
    QStringLiteral("Não foi possível gravar a nota fiscal.\rMotivo:\r");
inline const QString kMsgErroRateioST =
    QStringLiteral("Erro ao recalcular o valor de ST dos itens com base no novo rateio.");
inline const QString kMsgPagarNaoInstalado =
    QStringLiteral("A geração do contas a pagar da entrada não está instalada; nada foi gravado.");
inline const QString kMsgDevolucaoNaoInstalada =
    QStringLiteral("O lançamento da devolução no contas a receber não está instalado; nada foi gravado.");
inline const QString kMsgCustoNaoInstalado =
    QStringLiteral("O cálculo do preço de custo da entrada não está instalado; nada foi gravado.");

// What the form asked before the save: the supervisor's release of an alteration or deletion (needed only
// with PARAFAT.SolicitaSenhaAlteraNf "S", FSolicitaSenhaAlteraNf) and the answers to questions a run met.
struct RespostasGravacao
{
    bool alteracaoLiberada = false;
    // The serial dialog holds serials of the item not saved yet (its deletion asks otherwise).
    bool seriesNaoSalvas = false;
    shell::Respostas respostas;
};

// The key of the entry on screen (branch of the session, supplier padded to 6, number upper case).
ChaveEntrada FChaveEntrada(const EntradaProdutos &e);

// PGravaCamposNfEntrC: the header row from the header fields; an existing row keeps its NUMORD (and, under
// TipoControleSubst "2", a changed ST is apportioned over the items first), a new one takes the next one.
// Mode "I" on a key another workstation already saved is refused with kMsgCabecalhoJaCadastrado.
// Returns the row's NUMORD.
QString PGravaCamposNfEntrC(db::Conexao &conexao, EntradaProdutos &e);
// PRecalculaSTRateio: `icmSubstit` over the ST items of the entry in proportion to their net value.
void PRecalculaSTRateio(db::Conexao &conexao, const ChaveEntrada &chave, const Decimal &icmSubstit);
// PGravaCabecalho: the header row, the ST removed from every item when the header has none, then the
// MOVLOG and MVINTEG rows of "NFENTRC" with the mode's letter.
QString PGravaCabecalho(db::Conexao &conexao, EntradaProdutos &e);
// PGravaNota: the confirmation sequence of Inclusão and Alteração (the header, the ledger's cost, the
// return, the payables) through the installed ports.
void PGravaNota(db::Conexao &conexao, EntradaProdutos &e, const PortasGravacao &portas,
                const shell::Respostas &respostas);

// BtOkClick's write: Inclusão and Alteração save the header and run the confirmation sequence in one unit
// (FINALIZADO back to "N"); Exclusão deletes the entry (ExclusaoEntrada.h). A refused release writes
// nothing; a question met midway refuses with it (perguntaSimNao) and the form runs it again with the
// answer; any failure is "Não foi possível gravar a nota fiscal.\rMotivo:\r" + the reason.
shell::Recusa FGravaCabecalhoEntrada(db::Conexao &conexao, EntradaProdutos &e, const RespostasGravacao &r,
                                     const PortasGravacao &portas = portasGravacao());

} // namespace compras
