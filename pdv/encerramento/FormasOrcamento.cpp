#include "pdv/encerramento/FormasOrcamento.h"

#include "shell/db/Transacoes.h"

namespace pdv {

namespace {

bool mesma(const QString &forma, const QString &parametro)
{
    return !parametro.trimmed().isEmpty() && forma.trimmed() == parametro.trimmed();
}

} // namespace

FormasOrcamento FCarregaFormasOrcamento(db::Conexao &conexao)
{
    const auto p = [&conexao](const char *coluna) {
        return shell::FValorParametro(conexao, QStringLiteral("PARACAD"), QString::fromLatin1(coluna));
    };
    return {p("FORMAPGTOCHPRE"), p("FORMAPGTOCONV"), p("FORMAPGTORECEB")};
}

shell::Recusa FVerificaFormaOrcamento(const PedidoEncerramento &pedido, const FormasOrcamento &formas,
                                      AbaOrcamento aba)
{
    const QString &forma = pedido.codFormaOrcamento;
    if (!pedido.deOrcamento || forma.trimmed().isEmpty())
        return {};
    switch (aba) {
    case AbaOrcamento::Cheque:
        if (mesma(forma, formas.conv))
            return shell::Recusa::de(QStringLiteral("Este orçamento foi feito para pagamento com convênios.\r"
                                                    "Você não poderá usar cheque."));
        if (mesma(forma, formas.receb))
            return shell::Recusa::de(QStringLiteral("Este orçamento foi feito para gerar contas a receber.\r"
                                                    "Você não poderá usar cheque."));
        break;
    case AbaOrcamento::Receber:
        if (mesma(forma, formas.chPre))
            return shell::Recusa::de(
                QStringLiteral("Este orçamento foi feito para pagamento com cheque pré.\r"
                               "Você não poderá gerar contas a receber."));
        if (mesma(forma, formas.conv))
            return shell::Recusa::de(QStringLiteral("Este orçamento foi feito para gerar convênios.\r"
                                                    "Você não poderá gerar contas a receber."));
        break;
    case AbaOrcamento::Deposito:
        if (mesma(forma, formas.chPre))
            return shell::Recusa::de(
                QStringLiteral("Este orçamento foi feito para pagamento com cheque pré.\r"
                               "Você não poderá usar \"Depósito em conta\"!"));
        if (mesma(forma, formas.receb))
            return shell::Recusa::de(QStringLiteral("Este orçamento foi feito para gerar contas a receber.\r"
                                                    "Você não poderá usar \"Depósito em conta\"!"));
        break;
    }
    return {};
}

} // namespace pdv
