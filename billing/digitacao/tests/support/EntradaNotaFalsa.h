#pragma once

#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/regras/EstoqueEntrada.h"

#include <QString>

namespace teste {

// The order entry as invoicing reads it, standing on `pedido` of operation 001 for client 00000007,
// term 001 and CFOP 5102, consulted; each test or benchmark changes what it needs.
class EntradaNotaFalsa : public faturamento::IEntradaNota
{
public:
    explicit EntradaNotaFalsa(const QString &pedido)
    {
        cab.operacao.texto = QStringLiteral("001");
        cab.pedido.texto = pedido;
        cab.cliente.texto = QStringLiteral("00000007");
        cab.prazo.texto = QStringLiteral("001");
        cab.cfopCabec = QStringLiteral("5102");
    }
    QString OpcaoCab() const override { return opcao; }
    QString TpOperacaoAtual() const override { return tpOperacao; }
    const faturamento::CabecalhoNf &cabecalho() const override { return cab; }
    estoque::PedidoEntrada PedidoC() const override
    {
        return {QStringLiteral("01"), QStringLiteral("51"), cab.pedido.texto};
    }
    QString LiquidaDocAVista() const override { return {}; }
    const faturamento::PlanoParcelas &planoParcelas() const override { return plano; }
    bool ConectarBDAtivo() const override { return false; }
    faturamento::ProdutosAutorizados &ProdutosAutoriz() override { return autoriz; }
    faturamento::ProdutosAutorizados &ProdutosSemEst() override { return semEst; }
    db::Conexao *ConexaoNfRemota() const override { return remota; }

    QString opcao = QStringLiteral("C");
    QString tpOperacao = QStringLiteral("2");
    db::Conexao *remota = nullptr;
    faturamento::CabecalhoNf cab;
    faturamento::PlanoParcelas plano{};
    faturamento::ProdutosAutorizados autoriz, semEst;
};

} // namespace teste
