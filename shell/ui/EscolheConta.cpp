#include "EscolheConta.h"

#include "MostraRecusa.h"
#include "UtilForms.h"

#include <QApplication>

namespace shell {

std::optional<QString> FEscolheContaPorLista(db::Conexao &conexao, const PedidoConta &pedido)
{
    mostraAvisos(pedido.avisos);
    TFMostraContas lista(conexao, QApplication::activeWindow());
    lista.filtro.CodEmpresa = pedido.codEmpresa;
    lista.filtro.NatLancamentos = pedido.natLancamentos;
    lista.filtro.Ordem = pedido.ordem;
    lista.filtro.MostraSinteticas = false;
    lista.exec();
    if (lista.ContaAnal.isEmpty())
        return std::nullopt;
    return QString::number(lista.ContaRedu);
}

} // namespace shell
