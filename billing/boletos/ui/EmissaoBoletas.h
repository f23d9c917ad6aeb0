#pragma once

#include "billing/boletos/BoletasFatura.h"

class QWidget;

#include <QList>

#include <functional>

namespace boletos {

// Where a run's bank boleto pages go: previewed (`visualiza`) or printed. By default the page
// preview or the printer of the pages' index; tests take them instead.
using EntregaBoletas = std::function<void(const QList<TFBoletaPersonal> &, bool visualiza, QWidget *pai)>;
EntregaBoletas &entregaBoletas();

// The boletos of an invoiced order, after the invoicing committed: the checks, the bank choice, the
// print prompt, the stamped titles and their printout (bank boletos on pages, pre-printed forms on
// the text engine under the report key "BOLEMNF"). Every message is shown here. `gerandoBoletos`
// is the invoicing form's flag that keeps it open while the bank boletos are made; it is off however
// the run ends. The component's refusal of a bank reaches the caller, after the boletos already made
// were printed.
void PEmiteBoletas(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoBoletas &pedido,
                   bool &gerandoBoletos, const LeCliente &leCliente, QWidget *pai = nullptr);

// The two paths once the bank is chosen.
void PImprimeBoletaBancaria(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosBoletas &p,
                            const PedidoBoletas &pedido, const BancoEscolhido &b, bool &gerandoBoletos,
                            const LeCliente &leCliente, QWidget *pai);
void PImprimeBoletaPreImpressa(db::Conexao &conexao, const ParametrosBoletas &p, const PedidoBoletas &pedido,
                               const QString &carteira, const QString &codBanco, const LeCliente &leCliente);

} // namespace boletos
