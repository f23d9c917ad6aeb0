#include "billing/regras/CalculosPedido.h"

#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

shell::Recusa FValidaNaturezaCliente(const NaturezaCliente &n)
{
    const QString tipo = n.tpOperacao.trimmed().toUpper();
    const QChar c = n.nop.isEmpty() ? QChar() : n.nop.at(0);
    const bool mesmaUf = n.estadoCliente.trimmed().toUpper() == n.ufFilial.trimmed().toUpper();
    const auto em = [&c](const char *digitos) {
        return !c.isNull() && QString::fromLatin1(digitos).contains(c);
    };
    const bool passa = (n.clienteAvulsoGeraNf && n.clienteAv.trimmed() == n.codCliente.trimmed()) ||
                       ((tipo == u"1" || tipo == u"4" || tipo == u"C") && em("9")) ||
                       ((tipo == u"9" || tipo == u"A" || tipo == u"D") && em("8")) ||
                       n.nop.trimmed().isEmpty() || (mesmaUf && em("51")) || (!mesmaUf && em("6273"));
    if (passa)
        return {};
    const QString texto = kMsgNaturezaErrada + n.notaImportacao;
    if (n.avisarNopErro)
        return shell::Recusa::de(texto, QStringLiteral("CodCliente"), shell::TipoMensagem::Informacao);
    shell::Recusa r;
    r.avisa(texto, shell::TipoMensagem::Informacao);
    return r;
}

Decimal FTotalPedidoPorCFOP(const std::vector<ItemTotal> &itens, const TotalPorCfop &t)
{
    const int decimais = t.decimais != 0 ? t.decimais : t.decimaisParametro;
    // The order's total by its one rule (shell::FTotalPedido): the percentage's value rounded and then
    // taken off, as the invoice does; the auxiliary quantity counted with each item's.
    std::vector<shell::ItemTotalPedido> porItem;
    porItem.reserve(itens.size());
    for (const ItemTotal &i : itens)
        porItem.push_back({i.quantidade + i.qtAuxRecPorCfop, i.precoUnit, i.descontoVlr});
    shell::TotalPedidoArgs a;
    a.aplicaDesconto = t.aplicaDesconto;
    a.descontoPerc = t.descontoPerc;
    a.descontoVlr = t.descontoValor;
    a.outraDeducao = t.valor3;
    a.outrasDespesas = t.valor1;
    a.seguro = t.valor2;
    a.frete = t.valor4;
    a.tipoFrete = t.tipoFrete;
    return shell::FTotalPedido(porItem, a, decimais != 0 ? decimais : 5);
}

Decimal FSaldoConsignacao(const std::vector<MovimentoConsignacao> &movimentos,
                          const std::optional<Decimal> &estoque)
{
    Decimal saldo;
    for (const MovimentoConsignacao &m : movimentos) {
        const QString t = m.tipoMov.trimmed();
        if (t == u"01" || t == u"05")
            saldo += m.quantidade;
        else
            saldo -= m.quantidade;
    }
    if (estoque && shell::FArredonda(6, saldo) > shell::FArredonda(6, *estoque))
        saldo = *estoque;
    return saldo;
}

bool FLotesSuficientes(const Decimal &quantidade, const Decimal &saldoLotes)
{
    return !(shell::FArredonda(2, quantidade) > shell::FArredonda(2, saldoLotes));
}

bool FDataNoPeriodoCaixa(const std::optional<PeriodoCaixa> &periodo, const QDate &data)
{
    return periodo && data.isValid() && periodo->dataIni <= data && data <= periodo->dataFim;
}

QString FTextoPeriodoCaixa(const std::optional<PeriodoCaixa> &periodo, const QDate &data)
{
    const auto dia = [](const QDate &d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("(sem data)");
    };
    const QString movimento = QStringLiteral("Data do movimento: ") + dia(data) + QLatin1Char('.');
    if (!periodo)
        return QStringLiteral("A filial não tem período de lançamentos. ") + movimento;
    return QStringLiteral("Período de lançamentos da filial: ") + dia(periodo->dataIni) +
           QStringLiteral(" a ") + dia(periodo->dataFim) + QStringLiteral(". ") + movimento;
}

} // namespace faturamento
