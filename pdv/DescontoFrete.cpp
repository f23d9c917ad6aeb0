#include "pdv/DescontoFrete.h"

#include "shell/texto/Validacao.h"

namespace pdv {

namespace {

shell::Recusa recusa(const QString &texto, const char *campo)
{
    shell::Recusa r = shell::Recusa::de(texto, QString::fromLatin1(campo), shell::TipoMensagem::Informacao);
    r.limpando();
    return r;
}

} // namespace

shell::Recusa FValidaDescontoValor(const Decimal &valor, const Decimal &totalPedido)
{
    if (valor < Decimal())
        return recusa(kDescontoValorNegativo, "DescontoValor");
    if (valor > totalPedido)
        return recusa(kDescontoValorAcimaTotal, "DescontoValor");
    return {};
}

shell::Recusa FValidaDescontoPerc(const Decimal &percentual)
{
    if (percentual > Decimal(100))
        return recusa(kDescontoPercAcima100, "DescontoPerc");
    if (percentual < Decimal())
        return recusa(kDescontoPercNegativo, "DescontoPerc");
    return {};
}

shell::Recusa FValidaFrete(const Decimal &frete)
{
    if (frete < Decimal())
        return recusa(kFreteNegativo, "Frete");
    return {};
}

shell::Recusa FConfereDescontoFrete(const Decimal &percentual, const Decimal &valor, const Decimal &frete,
                                    const Decimal &totalPedido)
{
    if (shell::Recusa r = FValidaDescontoPerc(percentual))
        return r;
    if (shell::Recusa r = FValidaDescontoValor(valor, totalPedido))
        return r;
    if (shell::Recusa r = FValidaFrete(frete))
        return r;
    if (percentual * totalPedido / Decimal(100) + valor > totalPedido)
        return shell::Recusa::de(kDescontosAcimaTotal, {}, shell::TipoMensagem::Informacao);
    return {};
}

shell::Recusa FValidaDataValidade(const QString &texto, const QDate &dataPedido, const QDate &hoje,
                                  int anoBase, QString &completada)
{
    const QString campo = QStringLiteral("DtValidade");
    completada = texto;
    if (texto.trimmed() == u"/  /" || texto.trimmed().isEmpty())
        return shell::Recusa::de(QStringLiteral("Informe a data de validade."), campo);
    QDate data;
    try {
        QString suspeita;
        completada = shell::FCompletaData(texto, hoje, anoBase, suspeita);
        data = QDate::fromString(completada, QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception &) {
        data = QDate();
    }
    if (!data.isValid())
        return shell::Recusa::de(QStringLiteral("Data inválida."), campo);
    if (data < dataPedido)
        return shell::Recusa::de(QStringLiteral("Data de validade não pode ser inferior à data do pedido."),
                                 campo)
            .limpando();
    return {};
}

} // namespace pdv
