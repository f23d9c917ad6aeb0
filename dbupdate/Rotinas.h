#pragma once

#include <QString>

#include <vector>

namespace dbupdate {

// A stored procedure or trigger, kept in its one current definition: a "CREATE OR ALTER" text the
// update applies after its steps (see AtualizadorBanco). `passo` is the last step that creates what
// it reads (tables, columns, exceptions, generators, the routines before it): a run of the steps up
// to an earlier one leaves it out.
struct Rotina
{
    const char *nome;
    const char *passo;
    QString texto;
};

// Each area's routines, every one after those it calls.
std::vector<Rotina> rotinasEstoque();    // stock ledger, materials ledger, serials and lots
std::vector<Rotina> rotinasFinanceiro(); // numbering, bank and accounting balances, free credit
std::vector<Rotina> rotinasCadastros();  // prices per branch, integration rows of client satellites
std::vector<Rotina> rotinasPedidos();    // the totals of an order from its items, reserved stock
std::vector<Rotina> rotinasNotaSaida();  // the header discount spread over an invoice's items
std::vector<Rotina> rotinasCompras();    // purchase entry items and the purchase orders they deliver

// Every routine of the program, in the order they are applied.
const std::vector<Rotina> &rotinasDoSistema();

} // namespace dbupdate
