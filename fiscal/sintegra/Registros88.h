#pragma once

#include "fiscal/sintegra/Geracao.h"
#include "fiscal/sintegra/Registros.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

namespace db {
class Conexao;
}

// The state records 88 of a month without entries or outputs, the products' bar codes and the
// returns of coupon sales.
namespace sintegra {

// 88SME: one row when the branch entered no invoice of the period that counts for the books
// (series "A" and operations of GeraLivros 2 do not count).
void PGeraSemMovimentoEntradas(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                               TDMSintegra &dm);
// 88SMS: one row when the branch issued no invoice of the period but of series "A".
void PGeraSemMovimentoSaidas(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                             TDMSintegra &dm);
// 88EAN: the bar code of every product moved in the period, or moved up to its first day and in
// stock today, once each. A code that is no number cannot be written there: it is left out with
// a warning.
void PGeraTipo88EAN(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                    TDMSintegra &dm);
// 88DV: the items of the invoiced returns of coupon sales, each beside the coupon item it returns.
// A return whose sold coupon cannot be read from its order is left out with a warning.
void PGeraTipo88DV(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &opcoes,
                   TDMSintegra &dm);

// The PDV ("0012") and coupon ("345678") a return order's CODPEDIDODEVOLUCAO names: the last six
// characters and the number before them; false when either is missing or no number.
bool FCupomDevolvido(const QString &codPedidoDevolucao, QString &pdv, QString &cupom);

} // namespace sintegra
