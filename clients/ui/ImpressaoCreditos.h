#pragma once

#include "clients/Creditos.h"
#include "shell/db/Conexao.h"

#include <QString>

class QPagedPaintDevice;
class QWidget;

// The laser printouts of the credit area, drawn in millimetres on A4: the receipt of a new
// credit and the credit application sheet (one page per application).
namespace clientes {

struct ReciboCredito
{
    QString cliente; // code " - " name
    QString data;    // dd/mm/yyyy
    QString valor;   // #,###,##0.00
    QString documento;
    QString usuario; // user " - " dd/mm/yyyy - hh:mm:ss
};
ReciboCredito FLeReciboCredito(db::Conexao &conexao, const Credito &c);
void PDesenhaReciboCredito(QPagedPaintDevice &dispositivo, const ReciboCredito &r);

// The telephones as the screen shows them (with their mask); empty: the stored digits.
struct TelefonesFicha
{
    QString telefone, celular, telefoneEmpresa;
};
// Draws every application of the client, one page each; returns the pages drawn.
int PDesenhaFichas(db::Conexao &conexao, QPagedPaintDevice &dispositivo, const QString &codCliente,
                   const TelefonesFicha &telefones = {});

// The modal preview of either printout ("V"), or straight to the default printer.
void PMostraReciboCredito(db::Conexao &conexao, const Credito &c, QWidget *parent);
void PImprimeFicha(db::Conexao &conexao, const QString &codCliente, bool visualizar,
                   const TelefonesFicha &telefones, QWidget *parent);

} // namespace clientes
