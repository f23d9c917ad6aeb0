#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Whether an order of the entry may become an invoice, an NF-e in particular: the items' tax codes,
// the CST change of a Simples Nacional branch, an ICMS item, zero values and the header CFOPs of an
// import or an export.
namespace faturamento {

struct ItemTributacao
{
    QString codProd, codGrade, codTribut, codCsosn, cfop;
    Decimal aliqIcm, baseIcm, aliqIss, precoUnit;
};

// The product codes joined by ",", a new line (",\r") after every eleven.
QString FListaCodigos(const QStringList &codigos);
// "O(s) produto(s) " + the list + the ending of the missing code ("código tributário" or "código de
// CSOSN"), broken before it when the last line holds six codes or more.
QString FMensagemCodigosFaltando(const QStringList &codigos, bool csosn);

// FValidaCadastrosNFe: with NF-e, the registers' reasons (the NF-e register check, PVerificaCadastrosNFe,
// for the branch and the client) in one box "Operação Cancelada"; none: accepted.
shell::Recusa FValidaCadastrosNFe(bool nfe, const std::function<QStringList()> &verificaCadastros);

inline const QString kMsgErroAjusteCst =
    QStringLiteral("Ocorreu o seguinte erro durante a alteração dos códigos tributários:\r");

// FValidaTributacaoItens: off the simple regime each item's CFOP first (`validaCfopCst`, its own
// refusal); then the items without CST, and on an NF-e branch of the simple regime those without
// CSOSN. Refused on the item "&Alteração" button.
shell::Recusa
FValidaTributacaoItens(const std::vector<ItemTributacao> &itens, bool nfe, bool simplesNacional,
                       const std::function<shell::Recusa(const ItemTributacao &)> &validaCfopCst);

inline const QString kMsgAjusteSimplesNacional = QStringLiteral(
    "Atenção: Os produtos com códigos tributários diferentes de 030 e 060 serão alterados para "
    "041, \rpor causa do simples nacional conforme nota técnica 2009/004 da Sefaz.");

// FAjustaCSTSimplesNacional's change: on an NF-e branch of the simple regime, an operation that is
// no NF-e adjustment, every item with a CST other than 30 and 60 becomes CST 41 with no ICMS rate or
// base. The origin digit is kept (imported goods stay imported). True when an item needs it (the
// items are then changed; the caller informs kMsgAjusteSimplesNacional and writes them).
bool FAjustaCSTSimplesNacional(std::vector<ItemTributacao> &itens, bool nfe, bool ajusteNfe,
                               bool simplesNacional);

// FNFeTemItemICMS: an NF-e of an MG branch without NFS-e needs an item without ISS.
shell::Recusa FNFeTemItemICMS(const std::vector<ItemTributacao> &itens, bool nfe, bool nfse,
                              const QString &estadoFilial);

// PAvisaItensValorZero: the warning of a service order of an NFS-e branch; empty when none.
QString PAvisaItensValorZero(const std::vector<ItemTributacao> &itens, bool nfse, const QString &tpOperacao,
                             const Decimal &valorTotal);

// The header's four CFOPs (characters 1 and 6 of each field): an export starts with "7", an import
// with "3".
bool FCFOPExterior(const QString &cfopCabec, const QString &cfopCabec2);
bool FCFOPImportacao(const QString &cfopCabec, const QString &cfopCabec2);

} // namespace faturamento
