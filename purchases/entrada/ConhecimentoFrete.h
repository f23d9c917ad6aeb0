#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The carrier's freight bill on the entry's header: a bill already on other entries (of any branch) is
// listed, its data copied and locked; a new one opens its fields; the tax situation follows the freight
// and its ICMS base; the cash account of the payables.
namespace compras {

inline const QString kMsgTransportadoraDoConhecimento =
    QStringLiteral("É necessário informar a transportadora caso tenha número de conhecimento.");
inline const QString kMsgTotalNfsConhecimentoZero =
    QStringLiteral("Informe o valor total das notas fiscais do conhecimento.");
inline const QString kMsgTotalNfsConhecimentoMenor =
    QStringLiteral("Valor total das notas do conhecimento não pode ser inferior ao valor total da nota.");
inline const QString kMsgContaCaixaObrigatoria =
    QStringLiteral("Conta caixa obrigatória, de acordo com o tipo de operação.");
inline const QString kMsgContaInexistente = QStringLiteral("Conta inexistente.");
inline const QString kMsgContaCaixaInexistente = QStringLiteral("Conta caixa inexistente.");

// FConhecimentoInformado: the other entries (another number or supplier, any branch) of the carrier's bill.
db::Resultado FConhecimentoInformado(db::Conexao &conexao, const QString &codTranspt,
                                     const QString &numeroConhec, const QString &numeroNf,
                                     const QString &codFornec);
// One line of their list: "Nº. NF.: " + the number in 8 + " Cód. Fornecedor: " + the supplier + the total.
QString FLinhaNotaConhecimento(const QString &numeroNf, const QString &codFornec, const Decimal &totalNf);

// The bill's fields opened (a total of invoices below the invoice's raised to it) or locked (and, without a
// number, emptied with the freight instalments); a stored row's bill copied into the header.
void PHabilitaDadosConhecimento(EntradaProdutos &e);
void PDesabilitaDadosConhecimento(EntradaProdutos &e);
void PMontaDadosConhecimento(db::Conexao &conexao, EntradaProdutos &e, const db::Linha &linha);
// BaseIcmConhecChange: freight equal to its base is "1" Tributado with the code closed; different, a "1" or
// blank code is emptied for the clerk to choose "Isento" or "Outras".
void BaseIcmConhecChange(EntradaProdutos &e);

// PLimpaDadosConhecimento: a new bill's values start empty (CIF) in Inclusão without a purchase order, or
// in Alteração when the number is not the stored one; otherwise nothing.
void PLimpaDadosConhecimento(EntradaProdutos &e);
// VencFreteConhChange: the freight instalments' button takes a FOB bill without its own due date.
void VencFreteConhChange(EntradaProdutos &e);

// The number left with Enter (NumeroConhecExit): none locks the bill and goes to "&Ok"; a number without a
// carrier is refused; else the number's check.
shell::Recusa NumeroConhecExit(db::Conexao &conexao, EntradaProdutos &e);

// ContaCxaExit2: an enabled cash account is needed where the operation's INFCONTACXA is "S" (unless its
// list has the focus), and a filled one must be one of the list's.
shell::Recusa ContaCxaExit2(db::Conexao &conexao, EntradaProdutos &e, bool listaComFoco = false);
// FValidaContaCxaOC: the same rules for the purchase-order freight panel's account.
shell::Recusa FValidaContaCxaOC(db::Conexao &conexao, const EntradaProdutos &e, QString &contaCxaOC,
                                bool habilitado, bool listaComFoco = false);

} // namespace compras
