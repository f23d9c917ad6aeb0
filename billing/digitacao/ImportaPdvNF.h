#pragma once

#include "billing/digitacao/ImportaOrcamentoNF.h"
#include "shell/nucleo/Respostas.h"

#include <functional>

// A counter order (type "55") or a fiscal coupon turned into a new order of the entry. Their dialogs
// leave the choice in the entry (defineImportacaoPDV, defineCaixaCupomImportado); the next activation
// runs the import once and forgets the choice whatever comes of it.
namespace faturamento {

// "I&mporta P&DV" and "Importa &ECF": refused before the dialog for a header not ready for them.
shell::Recusa FPodeImportarPDV(DigitacaoPedido &e);
shell::Recusa FPodeImportarECF(DigitacaoPedido &e);

// The payment checks of a counter order brought in (only for an operation that makes receivables).
bool FPDVUsouCredito(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido);
bool FPDVFormaNaoSuportada(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido);
bool FPDVReceberComOutraForma(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido);

// The pending counter order. One with a surcharge refuses with the question whether to import it
// without (Recusa::perguntando), the counter order left pending, until `respostas` holds the answer.
ResultadoImportacao FImportaPDV(DigitacaoPedido &e, const shell::Respostas &respostas = {},
                                const PassosImportacao &passos = {});
// The pending coupon ("PPPP|CCCCCC").
ResultadoImportacao FImportaECF(DigitacaoPedido &e, const PassosImportacao &passos = {});

// CODPEDIDOIMPORTADO of a coupon: the PDV's last two digits and the six-digit coupon.
QString FPedidoImportadoCupom(const QString &pdv, const QString &cupom);
// The coupon's discount less its surcharge: a discount, or (negative) other charges.
struct DescontoCupom
{
    Decimal desconto, outrasDespesas;
};
DescontoCupom FDescontoCupom(const Decimal &vlrDesconto, const Decimal &vlrAcrescimo);
// The header discount of value `desconto` stored as a percent of TOTALPEDIDO + the discount (truncated
// to 2) and the value it leaves.
struct DescontoRepartido
{
    Decimal perc, valor;
};
DescontoRepartido FRepartaDescontoCupom(const Decimal &desconto, const Decimal &totalPedido,
                                        const Decimal &descontoVlr);

inline const QString kMsgErroImportacaoPdv = QStringLiteral("Ocorreu um erro durante a importação do PDV:\r");
inline const QString kMsgErroImportacaoEcf = QStringLiteral("Ocorreu um erro durante a importação do ECF:\r");
inline const QString kMsgPedidoExisteBanco = QStringLiteral("Pedido já existe no banco de dados.");

} // namespace faturamento
