#include "shell/financeiro/Moeda.h"

#include "shell/texto/Funcoes.h"

namespace shell {

Decimal FCotacaoMoeda(db::Conexao &conexao, const QString &codMoeda, const QString &data)
{
    const QDate dia = textoParaData(data);
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 VALORCOTACAO FROM VLMOEDA WHERE CODMOEDA = :PCODMOEDA "
                       "AND DATACOTACAO <= :PDATA ORDER BY DATACOTACAO DESC"),
        {{QStringLiteral("PCODMOEDA"), codMoeda}, {QStringLiteral("PDATA"), dia}});
    if (r.vazio())
        return Decimal(1);
    const Decimal cotacao = r.primeira().decimal(u"VALORCOTACAO");
    if (FArredonda(4, cotacao).zero())
        return Decimal(1);
    return cotacao;
}

QString FMultDivMoeda(db::Conexao &conexao, const QString &codMoeda)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT MULTDIV FROM IDENMOE WHERE CODMOEDA = :PCODMOEDA"),
                          {{QStringLiteral("PCODMOEDA"), codMoeda}});
    return r.vazio() ? QString() : r.primeira().texto(u"MULTDIV");
}

Decimal FConverteMoedaBase(db::Conexao &conexao, const Sessao &sessao, const QString &moedaOrigem,
                           const QString &moedaDestino, const QString &data, const Decimal &valor)
{
    if (moedaOrigem == moedaDestino || moedaOrigem.isEmpty() || moedaDestino.isEmpty())
        return valor;
    const QString dia = data.isEmpty() ? sessao.DataMovAtual : data;
    const QString base = QLatin1String(MoedaBase);
    if (moedaOrigem != base && moedaDestino != base)
        return FConverteMoedaBase(conexao, sessao, base, moedaDestino, dia,
                                  FConverteMoedaBase(conexao, sessao, moedaOrigem, base, dia, valor));
    const QString estrangeira = moedaOrigem == base ? moedaDestino : moedaOrigem;
    const Decimal cotacao = FCotacaoMoeda(conexao, estrangeira, dia);
    const bool multiplica = FMultDivMoeda(conexao, estrangeira) == u"M";
    const bool paraBase = moedaDestino == base;
    return multiplica == paraBase ? valor * cotacao : valor / cotacao;
}

Decimal FConverteMoeda(db::Conexao &conexao, const Sessao &sessao, const QString &moedaOrigem,
                       const QString &moedaDestino, const QString &data, const Decimal &valor)
{
    return FConverteMoedaBase(conexao, sessao, moedaOrigem, moedaDestino, data, valor);
}

Decimal FConverteMoedaValor(db::Conexao &conexao, const Sessao &sessao, const QString &moedaOrigem,
                            const QString &moedaDestino, const QString &data, const Decimal &valor)
{
    return FConverteMoedaBase(conexao, sessao, moedaOrigem, moedaDestino, data, valor);
}

} // namespace shell
