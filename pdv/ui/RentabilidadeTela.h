#pragma once

#include "pdv/encerramento/GradeRentabilidade.h"
#include "pdv/encerramento/Rentabilidade.h"

#include "shell/db/Conexao.h"

#include <functional>
#include <optional>

class QWidget;

namespace pdv {

// The profitability module as the order screen and the closing form reach it; the application
// installs it, and while it is not installed the buttons compute nothing.
struct CalculoRentabilidade
{
    std::function<CustosRentabilidade(db::Conexao &)> custos;
    // "btRent": the stored order of that number; none when it is not there.
    std::function<std::optional<ResultadoRentabilidade>(
        db::Conexao &, const QString &codPedido, const CustosRentabilidade &, const Decimal &valorTroca)>
        pedidoGravado;
    // "btRentEncPdv": the order being closed.
    std::function<ResultadoRentabilidade(db::Conexao &, const EstadoEncerramento &,
                                         const VendaRentabilidade &, const CustosRentabilidade &)>
        encerramento;
    bool instalado() const { return custos && pedidoGravado && encerramento; }
};
CalculoRentabilidade &calculoRentabilidade();

// btRentClick's release: a manager passes at once; anyone else through the supervisor dialog, and
// when it does not pass, the warning kMsgRentabilidadeNaoGerente. `libera` stands for the dialog in
// tests (unset: TFSenhaLiberacao).
bool FLiberaRentabilidade(QWidget *pai, db::Conexao &conexao, const QString &usuario,
                          const std::function<bool()> &libera = {});

// btRentClick after the release: the costs read again, the sale computed by the button's name and
// shown in "Rentabilidade da Venda". `venda` and `estado` for "btRentEncPdv", `codPedido` and
// `valorTroca` for "btRent"; another name computes nothing. Answers the sale's operational
// profitability when computed.
struct PedidoRentabilidadeTela
{
    QString codPedido;
    Decimal valorTroca;
    const EstadoEncerramento *estado = nullptr;
    VendaRentabilidade venda;
};
std::optional<Decimal> PCalculaRentabilidade(QWidget *pai, db::Conexao &conexao, const QString &botao,
                                             const PedidoRentabilidadeTela &pedido, bool mostrar);

} // namespace pdv
