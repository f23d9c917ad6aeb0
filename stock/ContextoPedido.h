#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <tuple>
#include <vector>

namespace db {
class Conexao;
}

// What the serial and lot dialogs of sales see of the order/NF entry that opens them. The entry
// implements it; the dialogs depend on nothing else of it.
namespace estoque {

// One row of the entry's in-memory lot tables (the lots of the item being edited, or the lots it
// offers for it), kept in the order DT_VALIDADE, CODLOTE, DOCTOORIG.
struct LinhaLoteTmp
{
    QString codEmpresa;
    QString tipoMov;
    QString documento;
    QString codProd;
    QString codLote;
    Decimal quantidade;
    QDate dtFabricacao;
    QDate dtValidade;
    QString codFornec;
    QString doctoOrig;
};

// The entry's current order (PedidoC).
struct PedidoEntrada
{
    QString codEmpresa;
    QString tipoPedido;
    QString codPedido;
};

class ContextoPedido
{
public:
    virtual ~ContextoPedido() = default;

    // The operation's CDOPERC.TPOPERACAO ("A" = incoming) and DEVVENDA ("S" = sale return).
    virtual QString TpOperacao() const = 0;
    virtual QString DevVenda() const = 0;
    // PARAFAT of the entry.
    virtual int AvisaNaoExisteLote() const = 0;
    virtual int ConfLoteSaida() const = 0;
    virtual QString MascQuant() const = 0;
    virtual PedidoEntrada PedidoC() const = 0;
    // Type and number of the order being returned; both empty when none.
    virtual QString TipoPedidoDevol() const = 0;
    virtual QString CodPedidoDevol() const = 0;
    // CLIENTE.CODFORNEC of the entry's client.
    virtual QString CodFornecClienteNF() const = 0;
    // True when table ENCERRA has the column CODEMPRESA.
    virtual bool EncerraTemCodEmpresa() const = 0;

    virtual std::vector<LinhaLoteTmp> MvLotesTmpPesquisa() const = 0;
    virtual std::vector<LinhaLoteTmp> MvLotesTmp() const = 0;
    virtual void defineMvLotesTmp(std::vector<LinhaLoteTmp> linhas) = 0;

    // Handed back by the imports of counter orders and fiscal coupons; the entry imports them on
    // its next activation. An empty order number or coupon means nothing to import.
    virtual void defineImportacaoPDV(const QString &codEmpresa, const QString &codPedido,
                                     const QString &tipoPedido) = 0;
    virtual QString CodEmpresaImpPDV() const = 0;
    virtual QString CodPedidoImpPDV() const = 0;
    virtual QString TipoPedidoImpPDV() const = 0;
    // Cash register, "|", coupon.
    virtual void defineCaixaCupomImportado(const QString &caixaCupom) = 0;
    virtual QString CaixaCupomImportado() const = 0;
};

// True when table ENCERRA has the column CODEMPRESA (older coupon tables lack it): the entry
// reads it once when it is created.
bool FEncerraTemCodEmpresa(db::Conexao &conexao);

} // namespace estoque
