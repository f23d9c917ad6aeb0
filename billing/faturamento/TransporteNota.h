#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

// The carrier, vehicle and volumes of an invoice: the checks the invoicing runs on them (also when
// each field is left with Enter), the state of a registered vehicle and the invoice's TRANSPNF row.
namespace faturamento {

inline const QString kMsgTransportadoraNaoEncontrada =
    QStringLiteral("Código da tranportadora não encontrado.");
inline const QString kMsgPlacaInvalida = QStringLiteral("Placa inválida!");
inline const QString kMsgPlacaTransporteProprio =
    QStringLiteral("A placa não pode ficar em branco quando a transportadora é de transporte próprio!");
inline const QString kMsgEstadoVeiculoObrigatorio =
    QStringLiteral("Ao informar a placa é necessário informar também o estado do veículo.");
inline const QString kMsgEstadoVeiculoNaoCadastrado = QStringLiteral("Estado do veículo não cadastrado.");

// FValidaTransportadora: an empty code passes; any other is padded to four digits (the code the
// field shows afterwards) and must be registered, else refused and cleared.
struct ResultadoTransportadora : shell::Recusa
{
    QString codigo;
};
ResultadoTransportadora FValidaTransportadora(db::Conexao &conexao, const QString &codTranspt);

// FValidaPlaca: a plate given has seven characters; a blank one is refused only for a registered
// carrier of its own transport.
shell::Recusa FValidaPlaca(db::Conexao &conexao, const QString &placa, const QString &codTranspt);

// FValidaEstadoVeiculo: with a plate and the state open to typing (an unregistered vehicle) the state
// is required and registered.
shell::Recusa FValidaEstadoVeiculo(db::Conexao &conexao, const QString &placa, const QString &ufVeiculo,
                                   bool ufHabilitado);

// FEstadoVeiculo: the state of the city the vehicle (VEICULOS) is registered in; "" when it is not.
QString FEstadoVeiculo(db::Conexao &conexao, const QString &placa);

// What TRANSPNF keeps of an invoice.
struct TransporteNota
{
    QString codTransp;
    Decimal qtdVolumes, pesoBruto, pesoLiq;
    QString especie, marcaVolume, numeracaoVolume, numeroLacre;
    QString placa, ufPlaca;
};

// PGravaTranspNF: the invoice's row, only when a carrier is given; in the caller's transaction (a
// second row for the same invoice fails there and rolls the invoicing back).
void PGravaTranspNF(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                    const QString &serie, const TransporteNota &dados);

} // namespace faturamento
