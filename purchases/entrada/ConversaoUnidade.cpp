#include "purchases/entrada/ConversaoUnidade.h"

namespace compras {

int FCodigoMultDiv(const QString &texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("M"))
        return 1;
    if (t == QLatin1String("D"))
        return 2;
    return 0;
}

QString FTextoMultDiv(int codigo)
{
    if (codigo == 1)
        return QStringLiteral("M");
    if (codigo == 2)
        return QStringLiteral("D");
    return {};
}

ItemConvertido PConverteUnidadeItem(const QString &multDiv, const Decimal &fator, const Decimal &quantidade,
                                    const Decimal &preco, const Decimal &desconto)
{
    const int codigo = FCodigoMultDiv(multDiv);
    if (fator.zero() || codigo == 0)
        return {quantidade, preco, desconto};
    if (codigo == 1)
        return {quantidade * fator, preco / fator, desconto / fator};
    return {quantidade / fator, preco * fator, desconto * fator};
}

FatorChecado FConfereFatorConversao(const QString &unEnt, const QString &unSaida, const QString &fatorTexto,
                                    const QString &multDivide)
{
    FatorChecado c;
    c.fator.UnEnt = unEnt.trimmed().toUpper();
    c.fator.UnSaida = unSaida;
    if (c.fator.UnEnt.isEmpty()) {
        c.recusa = shell::Recusa::de(QStringLiteral("Unidade de entrada não pode ficar em branco!"),
                                     QStringLiteral("edUnEnt"));
        return c;
    }
    // The field shows thousands separators ("1.234,50"): those go before the text is read.
    QString t = fatorTexto.trimmed();
    if (t.contains(QLatin1Char(',')))
        t.remove(QLatin1Char('.'));
    const auto fator = t.isEmpty() ? std::optional<Decimal>(Decimal()) : Decimal::deTexto(t);
    if (!fator || fator->negativo()) {
        c.recusa =
            shell::Recusa::de(QStringLiteral("Valor inválido!"), QStringLiteral("edFatorConv")).limpando();
        return c;
    }
    if (fator->zero()) {
        c.recusa = shell::Recusa::de(QStringLiteral("Fator de Conversão não pode ficar em branco!"),
                                     QStringLiteral("edFatorConv"));
        return c;
    }
    c.fator.Fator = *fator;
    c.fator.MultDivide = FCodigoMultDiv(multDivide);
    if (c.fator.MultDivide == 0)
        c.recusa =
            shell::Recusa::de(QStringLiteral("Digite M -> Multiplica pelo fator de conversão ou D -> Divide "
                                             "pelo fator de conversão!"),
                              QStringLiteral("edMultDivide"))
                .limpando();
    return c;
}

UnidadeItem FAplicaFatorConversao(const TFatorConversao &resposta, const QString &unidadeEntProduto)
{
    UnidadeItem u{{}, resposta.UnEnt, resposta.Fator, FTextoMultDiv(resposta.MultDivide)};
    if (u.fator.zero()) {
        u.unidEnt = unidadeEntProduto;
        u.recusa = shell::Recusa::semTexto(QStringLiteral("UnidEnt"));
    }
    return u;
}

} // namespace compras
