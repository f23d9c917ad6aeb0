#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Conexao;
}

// "Pesquisa de Pedidos": the entry's orders (type "51") of the branch in a period, invoiced, not
// invoiced or both, with the number of their invoice that was not cancelled.
namespace faturamento {

inline const QString kMsgSemPedidosNoPeriodo = QStringLiteral("Não existem pedidos cadastrados!");
inline const QString kMsgStatusPesquisaPedidos = QStringLiteral(
    "Pesquisa - Clique duas vezes ou pressione ENTER para selecionar o registro a ser trabalhado.");

enum class FiltroFaturamento
{
    Faturados = 0,
    NaoFaturados = 1,
    Ambos = 2
};

// A blank start is 01/01/1950, a blank end 01/01/2999.
QDate FInicioPesquisa(const QDate &data);
QDate FFimPesquisa(const QDate &data);

struct PedidoPesquisado
{
    QString codPedido, codCliente, nome, faturado, numNF, serie;
    QDate dataPedido;
    Decimal totalPedido;
};
// By order number; an order whose client is not registered is left out.
std::vector<PedidoPesquisado> FPesquisaPedidos(db::Conexao &conexao, const QString &codEmpresa,
                                               const QDate &inicio, const QDate &fim,
                                               FiltroFaturamento filtro);

} // namespace faturamento
