#pragma once

#include "billing/faturamento/DadosFatura.h"

// The taxes a client retains when paying an invoice (PIS, COFINS and CSLL, IRRF, ISS) and the
// PIS/COFINS situation and rates of a product.
namespace faturamento {

struct TDadosPisCofins
{
    Decimal AliqPis{};
    QString CstPis{};
    bool PisST = false;
    Decimal AliqCofins{};
    QString CstCofins{};
    bool CofinsST = false;
    bool operator==(const TDadosPisCofins &) const = default;
};
TDadosPisCofins PDadosPisCofins(const std::optional<DetalhePisCofins> &detalhe, const ParametrosFatura &p);

// FRetemPisCofins: whether the client retains PIS/COFINS on this item.
bool FRetemPisCofins(bool servico, const QString &tpOperacao, const ClienteFatura &c);

struct Retencoes
{
    Decimal BaseIss{}, ValorIss{};
    QString AliquotasIss{}; // the distinct ISS rates, each followed by "/"
    Decimal ValorRetencoes{}, ValorIrrf{}, AliquotaIrrf{};
    bool operator==(const Retencoes &) const = default;
};
// Nothing when the invoice is not printed.
Retencoes PCalculaRetencoes(const std::vector<ItemFatura> &itens, const QString &tpOperacao,
                            const ParametrosFatura &p, const ClienteFatura &c, bool imprimir);

} // namespace faturamento
