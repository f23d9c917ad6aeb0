#pragma once
// The save of an imported supplier's NF-e at the mapping's "&OK", and the entry as the clerk finds it after.
#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "purchases/importanfe/ModeloMapeamento.h"
#include "purchases/importanfe/NotasReceber.h"

#include <QDate>
#include <QString>

namespace db {
class Conexao;
}

namespace compras {

// One unit of work: the mapping written back into the reader, the supplier, links and carrier, the imported
// file's record, the hand-over into a copy of the entry, the entry's header check on it and the entry itself
// (FImportaNFe). Empty when committed (the entry then is the copy); else the text for the clerk, and nothing
// of it stays, neither in the database nor in `e`.
QString FGravaImportacaoNFe(db::Conexao &conexao, EntradaProdutos &e, MapeamentoNFe &m,
                            const QString &arquivo, const QString &versao, const QDate &hoje,
                            const PortasGravacao &portas = portasGravacao());

// A sister branch's transfer invoice received, in one unit: the claim first (a second workstation is told it
// was received), the serials copied when the operation moves stock (`atualizaEstoque`), the branch's product
// rows, the hand-over, the entry's header check, the entry itself (its serial products taken, their serials
// came along) and its link to the invoice. Empty when committed; else the text for the clerk, nothing kept.
QString FGravaRecebimentoTransferencia(db::Conexao &conexao, EntradaProdutos &e, MapeamentoNFe &m,
                                       const NotaSaidaTransf &nota, bool atualizaEstoque, const QDate &hoje,
                                       const PortasGravacao &portas = portasGravacao());

// After an import or a transfer's receipt: the items page with the header saved, a new item open for the
// clerk to go on ("I"), and the instalments, alteration and deletion of the header not offered.
void PDepoisDaImportacao(db::Conexao &conexao, EntradaProdutos &e);

} // namespace compras
