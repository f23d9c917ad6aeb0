#pragma once

#include "pdv/relatorios/TotaisDia.h"

// The order-number sequence check of the main listing: the numbers between two listed orders that
// are missing ("AUSENTE"), not invoiced, out of the period or missing for no known reason, and the
// orders excluded in the fiscal-printer import.
namespace pdv {

// The order-number range (the last number before the period, the next one after it).
FaixaPedidos FCalculaFaixaPedidos(db::Conexao &conexao, const shell::Sessao &sessao,
                                  const ContextoTotaisDia &contexto);

// The check as the listing walks its rows.
class SequenciaPedidos
{
public:
    SequenciaPedidos(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto);
    // Before a listed order: the gap from the previous number up to it.
    void PAntesDoPedido(impressao::TPrintFast &pf, const QString &codEmpresa, const QString &tipoPedido,
                        const QString &codPedido);
    // After the last order: the gap up to the range's upper end, then the excluded orders.
    void PAposUltimo(impressao::TPrintFast &pf);

private:
    void PExamina(impressao::TPrintFast &pf, const QString &codEmpresa, const QString &tipoPedido,
                  qint64 numero, bool comUsuario);

    db::Conexao &m_conexao;
    const shell::Sessao &m_sessao;
    ContextoTotaisDia &m_contexto;
    qint64 m_anterior;
};

// The excluded orders of the period ("X"), joined with ", ", a line break after the fifteenth.
QString FPedidosExcluidos(db::Conexao &conexao, const shell::Sessao &sessao,
                          const ContextoTotaisDia &contexto);
// The generator's current value, not advanced.
qint64 FGeradorPedidoPdv(db::Conexao &conexao);

} // namespace pdv
