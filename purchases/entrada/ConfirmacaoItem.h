#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/GravacaoItem.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"

#include <QString>

#include <functional>

// "&Ok" of the items page: the whole item check, then the item written per grade in one unit of work
// (FINALIZADO back to "N", the old grade rows of an alteration reversed first, the ST outside the invoice,
// the principal supplier) and the item consulted again.
namespace compras {

inline const QString kMsgErroGravarItem = QStringLiteral("Erro ao gravar o item.\rMotivo: ");
inline const QString kMsgChecagemItemNaoInstalada =
    QStringLiteral("As verificações dos campos do item não estão instaladas; nada foi gravado.");
inline const QString kMsgGradeNaoConfere =
    QStringLiteral("Quantidade atual não confere com quantidade lançada na grade, favor verificar.");

// What the items page hands the confirmation beside the model: the field checks of the item in their order
// (CodProdExit2 to FValidaCFOPCodTribut, bound by the items page; unset, every confirmation is refused) and
// the item's conversion factor with its operation ("M", "D" or empty).
struct ConfirmacaoItem
{
    std::function<shell::Recusa()> checaCampos;
    Decimal fator;
    QString operacaoFator;
};

// FValidaItem: the field checks, the serials (as many as the quantity's whole part, none of them blocked),
// product and tax type filled, the grades adding up to the quantity; a disabled CFOP takes the header's.
shell::Recusa FValidaItem(db::Conexao &conexao, EntradaProdutos &e, const ConfirmacaoItem &c);

// The grade lines "grade#quantity" of the item (one "0000" line without grades): grade padded to 4, the
// quantity without thousands separators.
std::vector<std::pair<QString, Decimal>> FLinhasGrade(const EntradaProdutos &e);

// PGravaItens: inside the caller's unit, the item of the page written grade by grade (an alteration
// reverses every stored grade row of the product first); the grades are locked first, in one order.
void PGravaItens(db::Conexao &conexao, EntradaProdutos &e, const ConfirmacaoItem &c,
                 EstadoGravacaoItem &estado, const shell::Respostas &respostas, const PortasGravacao &portas);

// BtOkItensClick: Inclusão and Alteração of the item (Exclusão is the item's deletion, ExclusaoEntrada.h).
// A question (the ST outside the invoice to remove, the principal supplier) refuses with it and the form
// runs it again with the answer; a failed write reads "Erro ao gravar o item.\rMotivo: " + the reason and
// leaves nothing of the item. Either way the item is consulted again afterwards.
shell::Recusa BtOkItensClick(db::Conexao &conexao, EntradaProdutos &e, const ConfirmacaoItem &c,
                             const RespostasGravacao &r, const PortasGravacao &portas = portasGravacao());

} // namespace compras
