#include "pdv/encerramento/OrcamentoEncerramento.h"

#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

bool igual(const QString &forma, const QString &codForma)
{
    return !forma.trimmed().isEmpty() && forma.trimmed() == codForma.trimmed();
}

} // namespace

ParametrosOrcamentoEncerramento FCarregaParametrosOrcamentoEncerramento(db::Conexao &conexao)
{
    ParametrosOrcamentoEncerramento p;
    p.importaFormaPagamento = shell::FParametroSim(conexao, "PARATLM", "PDVIMPORTAFORMAPAGORC");
    p.formas = FCarregaFormasOrcamento(conexao);
    return p;
}

PreenchimentoOrcamento PPreencheOrcamento(EstadoEncerramento &e, const CabecalhoOrcamentoPdv &orc,
                                          const PedidoOrcamentoEncerramento &pedido,
                                          const ParametrosOrcamentoEncerramento &param,
                                          const std::vector<LinhaOrcItem> &itensTroca,
                                          const std::function<bool()> &financiamento)
{
    PreenchimentoOrcamento p;
    // A.
    p.codCliente = pedido.codCliente;
    p.nomeCliente = pedido.nomeCliente;
    // B.
    Decimal somaParcelas;
    for (const Decimal &v : orc.vlrParc)
        somaParcelas = somaParcelas + v;
    const Decimal total = pedido.totalGeral + orc.taxaServico;
    const bool inalterado = pedido.totalGeral == pedido.totalOrcamento - pedido.taxaServico;
    auto acrescimoPrazo = [&] {
        if (!pedido.codPrazo.trimmed().isEmpty() && !pedido.aumentoPrecoPrazo.zero())
            e.VlrAcrescimoPrazo = r2(pedido.totalGeral * pedido.aumentoPrecoPrazo / Decimal(100));
    };
    auto limita = [&] {
        if (e.Acrescimo < Decimal())
            e.Acrescimo = Decimal();
        if (pedido.taxaAumentoPreco > Decimal()) {
            e.Acrescimo = Decimal();
            e.VlrAcrescimoPrazo = Decimal();
        }
    };
    auto restante = [&] {
        const Decimal falta = e.TotalVenda - e.ValorPago;
        e.TotalRestante = falta > Decimal() ? falta : Decimal();
    };
    auto parcela = [&](int i) -> ParcelaEncerramento & {
        while (e.ArrayParcelas.tamanho() <= i)
            e.ArrayParcelas.adiciona({});
        return e.ArrayParcelas[i];
    };
    // C.
    if (param.importaFormaPagamento && r2(total) == r2(somaParcelas) && !(financiamento && financiamento())) {
        const QString forma = pedido.descForma.left(25).trimmed();
        const bool carteira = forma.toUpper() == u"CARTEIRA";
        if (igual(param.formas.conv, orc.codForma)) {
            // C2: an agreement quote; a changed total takes nothing of its payment.
            if (inalterado) {
                p.valorConv = p.valorConv + orc.totalOrcamento;
                p.codPrazo = QString();
                for (int i = 0; i < 6; ++i)
                    parcela(i) = {};
                e.Acrescimo = p.valorConv - pedido.totalGeral;
                acrescimoPrazo();
                limita();
            }
        } else if (orc.vlrParc[0] > Decimal() && orc.codPrazo != u"000" && !forma.isEmpty() && !carteira) {
            if (igual(param.formas.chPre, orc.codForma)) {
                // C3: post-dated cheques from the first instalment's date.
                if (inalterado) {
                    p.valorCh = p.valorCh + orc.totalOrcamento;
                    e.Acrescimo = p.valorCh - pedido.totalGeral - orc.taxaServico;
                }
                p.dtEmissao = pedido.dataMovimento;
                p.dtEntrada = orc.vencParc[0];
                p.codCliente = orc.codCliente;
            } else {
                // C3: receivables, the instalments moved by the days since the quote.
                const qint64 desvio = orc.dataOrcamento.isValid() && pedido.dataMovimento.isValid()
                                          ? orc.dataOrcamento.daysTo(pedido.dataMovimento)
                                          : 0;
                Decimal soma;
                for (int i = 0; i < 6; ++i) {
                    const QDate venc = orc.vencParc[std::size_t(i)];
                    ParcelaEncerramento &pc = parcela(i);
                    pc.Vencimento = venc.isValid()
                                        ? venc.addDays(desvio).toString(QStringLiteral("dd/MM/yyyy"))
                                        : QString();
                    pc.Valor = orc.vlrParc[std::size_t(i)];
                    soma = soma + pc.Valor;
                }
                p.valorRec = p.valorRec + soma;
                // The instalments are the receivables: the tab takes no term, which would give its
                // own instalments in their place.
                p.codPrazo = QString();
                p.parcelasInformadas = true;
                e.ReceberInformado = true;
                e.TotalReceber = p.valorRec;
                e.ValorPago = e.ValorPago + p.valorRec;
                restante();
                e.Acrescimo = e.ValorPago + orc.descontoDevol - pedido.totalGeral - orc.taxaServico;
                acrescimoPrazo();
                limita();
            }
        } else if (orc.codPrazo == u"000" || carteira) {
            // C4: cash or the shop's own wallet: only the surcharge the quote carried.
            if (inalterado) {
                p.valorRec = Decimal();
                e.Acrescimo = orc.totalOrcamento - pedido.totalGeral - orc.taxaServico;
                limita();
            }
        } else if (!forma.isEmpty() && !orc.codPrazo.isEmpty() && !orc.codCliente.isEmpty()) {
            p.codCliente = orc.codCliente;
            e.Acrescimo = pedido.totalOrcamento - pedido.totalGeral - orc.taxaServico;
            limita();
            if (inalterado) {
                if (igual(param.formas.chPre, orc.codForma)) {
                    p.valorCh = p.valorCh + orc.totalOrcamento;
                } else {
                    p.valorRec = p.valorRec + orc.totalOrcamento;
                    e.ValorPago = e.ValorPago + p.valorRec;
                    restante();
                    e.TotalReceber = p.valorRec;
                    p.codPrazo = orc.codPrazo;
                    e.ReceberInformado = true;
                }
            }
        }
    }
    // D: the exchange quote's goods, unless the sale already carries an exchange.
    if (!pedido.troca.carregada && !orc.orcVendaTroca.trimmed().isEmpty() && !itensTroca.empty()) {
        TrocaPedido t;
        for (const LinhaOrcItem &i : itensTroca) {
            ItemTroca it;
            it.codProd = i.codProd;
            it.codGrade = QStringLiteral("0000");
            it.quantidade = i.quantidade;
            it.precoUnit = i.precoUnit - i.descontoVlr;
            t.totalPedido = t.totalPedido + it.quantidade * it.precoUnit;
            t.itens.push_back(it);
        }
        t.codPedidoOriginal = shell::FZeroEsquerda(pedido.codPedido.trimmed(), 8);
        t.codCliente = !p.codCliente.trimmed().isEmpty()        ? p.codCliente.trimmed()
                       : !pedido.codCliente.trimmed().isEmpty() ? pedido.codCliente.trimmed()
                                                                : QStringLiteral("00000000");
        t.codVendedor = pedido.codVendedor;
        t.dataPedido = pedido.dataPedido;
        e.Desconto = e.Desconto + t.totalPedido;
        const Decimal base = e.Desconto + pedido.totalGeral;
        t.percentual = base.zero() ? Decimal() : t.totalPedido * Decimal(100) / base;
        t.carregada = true;
        e.pedido.temTroca = true;
        e.pedido.valorTroca = t.totalPedido;
        p.troca = t;
    }
    // E.
    e.Acrescimo = e.Acrescimo + orc.taxaServico;
    p.acrescimoHabilitado = false;
    if (p.troca && !pedido.codCliente.trimmed().isEmpty())
        p.troca->codCliente = pedido.codCliente.trimmed();
    PValorTroco(e);
    return p;
}

shell::Recusa FRecusaDinheiroOrcamento(const QString &codForma, const ParametrosOrcamentoEncerramento &param)
{
    const auto info = [](const QString &t) {
        return shell::Recusa::de(t, {}, shell::TipoMensagem::Informacao);
    };
    if (igual(param.formas.chPre, codForma))
        return info(
            QStringLiteral("Este orçamento foi feito para pagamento com cheque pré.\rVocê não poderá "
                           "informar pagamento em dinheiro!\rUtilize a tecla F8 e informe os dados do "
                           "cheque, e depois tecle F12."));
    if (igual(param.formas.conv, codForma))
        return info(
            QStringLiteral("Este orçamento foi feito para gerar convênios.\rVocê não poderá informar "
                           "pagamento em dinheiro!\rUtilize a tecla F6 e informe os dados do conveniado, e "
                           "depois tecle F12."));
    if (igual(param.formas.receb, codForma))
        return info(
            QStringLiteral("Este orçamento foi feito para gerar contas a receber.\rVocê não poderá informar "
                           "pagamento em dinheiro!\rUtilize a tecla F9 e informe os dados do contas a "
                           "receber, e depois tecle F12."));
    return {};
}

shell::Recusa FRecusaConvenioOrcamento(const QString &codForma, const ParametrosOrcamentoEncerramento &param)
{
    if (igual(param.formas.chPre, codForma))
        return shell::Recusa::de(QStringLiteral(
            "Este orçamento foi feito para pagamento com cheque pré.\rVocê não poderá usar convênios!"));
    if (igual(param.formas.receb, codForma))
        return shell::Recusa::de(QStringLiteral(
            "Este orçamento foi feito para gerar contas a receber.\rVocê não poderá usar convênios!"));
    return {};
}

} // namespace pdv
