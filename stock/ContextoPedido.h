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

// The context as plain values: the tests' entry, and the stand-in until the entry exists.
class ContextoPedidoMemoria : public ContextoPedido
{
public:
    QString tpOperacao;
    QString devVenda;
    int avisaNaoExisteLote = 0;
    int confLoteSaida = 0;
    QString mascQuant = QStringLiteral("###,##0.00");
    PedidoEntrada pedido{QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001")};
    QString tipoPedidoDevol;
    QString codPedidoDevol;
    QString codFornecClienteNF;
    bool encerraTemCodEmpresa = false;
    std::vector<LinhaLoteTmp> lotesPesquisa;
    std::vector<LinhaLoteTmp> lotes;
    QString codEmpresaImpPDV;
    QString codPedidoImpPDV;
    QString tipoPedidoImpPDV;
    QString caixaCupomImportado;

    QString TpOperacao() const override { return tpOperacao; }
    QString DevVenda() const override { return devVenda; }
    int AvisaNaoExisteLote() const override { return avisaNaoExisteLote; }
    int ConfLoteSaida() const override { return confLoteSaida; }
    QString MascQuant() const override { return mascQuant; }
    PedidoEntrada PedidoC() const override { return pedido; }
    QString TipoPedidoDevol() const override { return tipoPedidoDevol; }
    QString CodPedidoDevol() const override { return codPedidoDevol; }
    QString CodFornecClienteNF() const override { return codFornecClienteNF; }
    bool EncerraTemCodEmpresa() const override { return encerraTemCodEmpresa; }
    std::vector<LinhaLoteTmp> MvLotesTmpPesquisa() const override { return lotesPesquisa; }
    std::vector<LinhaLoteTmp> MvLotesTmp() const override { return lotes; }
    // Kept in the entry's order: expiry, lot, origin document.
    void defineMvLotesTmp(std::vector<LinhaLoteTmp> linhas) override
    {
        std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaLoteTmp &a, const LinhaLoteTmp &b) {
            return std::tie(a.dtValidade, a.codLote, a.doctoOrig) <
                   std::tie(b.dtValidade, b.codLote, b.doctoOrig);
        });
        lotes = std::move(linhas);
    }
    void defineImportacaoPDV(const QString &codEmpresa, const QString &codPedido,
                             const QString &tipoPedido) override
    {
        codEmpresaImpPDV = codEmpresa;
        codPedidoImpPDV = codPedido;
        tipoPedidoImpPDV = tipoPedido;
    }
    QString CodEmpresaImpPDV() const override { return codEmpresaImpPDV; }
    QString CodPedidoImpPDV() const override { return codPedidoImpPDV; }
    QString TipoPedidoImpPDV() const override { return tipoPedidoImpPDV; }
    void defineCaixaCupomImportado(const QString &caixaCupom) override { caixaCupomImportado = caixaCupom; }
    QString CaixaCupomImportado() const override { return caixaCupomImportado; }
};

} // namespace estoque
