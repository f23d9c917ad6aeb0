#pragma once

#include "pdv/PortasPedido.h"

#include "shell/db/Conexao.h"

#include <functional>

namespace pdv {

// The order screen's dialog port as the program gives it: the reservation picker "Importação de
// Reserva" on the screen's connection and branch. The screen opens its search filter, seller prompt,
// kit check and discount dialogs itself: those answer as left. The print choice is "Impressão do PDV".
class DialogosPdv : public IDialogosPdv
{
public:
    explicit DialogosPdv(std::function<db::Conexao &()> conexao);

    std::optional<QString> escolheReserva() override;
    std::optional<FiltroPedidos> filtroPesquisa() override { return std::nullopt; }
    std::optional<QString> pedeVendedor() override { return std::nullopt; }
    bool validaComponentesKit(const QString &, const std::vector<ComponenteKitPedido> &,
                              const Decimal &) override
    {
        return true;
    }
    std::optional<DadosDescontoFrete> descontoFrete(const DadosDescontoFrete &) override
    {
        return std::nullopt;
    }
    std::optional<EscolhaImpressao> escolheImpressao(const QDate &validade, const QDate &dataPedido) override;

private:
    std::function<db::Conexao &()> m_conexao;
};

} // namespace pdv
