#pragma once

#include <QString>
#include <QStringList>

namespace boletos {

class TgbTitulo;

// The personalised boleto page: its labels (each with the copy on the payment slip ending in 2)
// and what the title fills in; drawn by the ui's page.
struct TFBoletaPersonal
{
    int IndiceImpressora = -1;
    QString txtNomeBanco, txtNomeBanco2;
    QString txtCodigoBanco, txtCodigoBanco2;
    QString txtDataVencimento, txtDataVencimento2;
    QString txtAgenciaCodigoCedente, txtAgenciaCodigoCedente2;
    QString txtEspecieMoeda, txtEspecieMoeda2;
    QString txtQuantidadeMoeda, txtQuantidadeMoeda2;
    QString txtValorDocumento, txtValorDocumento2;
    QString txtNossoNumero, txtNossoNumero2;
    QString txtSacadoNome, txtSacadoNome2;
    QString txtValorDescontoAbatimento, txtValorMoraMulta, txtValorCobrado;
    QString txtNumeroDocumento;
    // Filled by TgbTitulo::PPreencheBoletaPersonal.
    QString txtLocalPagamento, txtCedente, txtDataDocumento, txtEspecieDocto, txtAceite, txtCarteira,
        txtUsoBanco, txtSacadoDocumento;
    QStringList txtSacadoEndereco, txtInstrucoes;
    QString codigoBarras;   // 44 digits
    QString linhaDigitavel; // as printed
};

// The captions invoicing sets before the title fills the rest.
void PLegendasBoletaPersonal(const TgbTitulo &titulo, TFBoletaPersonal &rel);

} // namespace boletos
