#pragma once

#include "stock/ContextoPedido.h"

#include <QString>

#include <algorithm>
#include <tuple>
#include <vector>

namespace estoque {

// The entry's context as plain values, set by each test.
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
