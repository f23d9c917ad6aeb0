#pragma once

#include "shell/estoque/MvGeral.h"

namespace bancada {

// The ledger write the ledger benchmarks repeat: an entry of product 000123 by a client.
inline shell::MovimentoEstoque movimentoBancada()
{
    shell::MovimentoEstoque m;
    m.codEmpresa = QStringLiteral("01");
    m.codProd = QStringLiteral("000123");
    m.codGrade = QStringLiteral("0000");
    m.dtMovimento = QStringLiteral("27/12/2026");
    m.tipoAgente = QStringLiteral("C");
    m.codigoAgente = QStringLiteral("00000001");
    m.turno = QStringLiteral("1");
    m.unidadeSaida = QStringLiteral("UN");
    m.operacao = QStringLiteral("I");
    m.precoCusto = Decimal::deEscalado(45000, 4);
    m.precoVenda = Decimal::deEscalado(58990, 4);
    m.precoEntrada = Decimal::deEscalado(44000, 4);
    return m;
}

} // namespace bancada
