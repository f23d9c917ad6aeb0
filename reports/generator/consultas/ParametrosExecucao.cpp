#include "reports/generator/consultas/ParametrosExecucao.h"

#include "reports/generator/expr/Expressao.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <cmath>

namespace relatorios::consultas {

namespace {

bool naLista(const std::optional<QStringList> &chaves, const QString &texto)
{
    return !chaves || chaves->contains(texto);
}

ConferenciaParametro recusa(const QString &mensagem)
{
    return {false, QString(), mensagem};
}

} // namespace

DefinicaoParametro FDefinicaoParametro(const QString &parametro, const QString &tipoParam,
                                       const QString &tamanho, const QString &descricao,
                                       const QString &tabela, const QString &chave, const QString &listagem)
{
    DefinicaoParametro d;
    d.nome = parametro.trimmed();
    const QString tipo = tipoParam.trimmed().left(1).toUpper();
    d.tipo = tipo == QLatin1String("C")   ? TipoCampoParametro::Codigo
             : tipo == QLatin1String("D") ? TipoCampoParametro::Data
             : tipo == QLatin1String("N") ? TipoCampoParametro::Numero
                                          : TipoCampoParametro::Texto;
    bool ok = false;
    const int n = tamanho.trimmed().toInt(&ok);
    d.tamanho = ok && n > 0 ? n : 0;
    d.descricao = descricao;
    d.tabela = tabela.trimmed();
    d.chave = chave.trimmed();
    d.listagem = listagem.trimmed();
    return d;
}

ConferenciaParametro FConfereCodigo(const QString &digitado, int tamanho,
                                    const std::optional<QStringList> &chaves)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty())
        return {true, QString(), QString()};
    if (!expr::FSomenteDigitos(t))
        return recusa(digitado + QStringLiteral(" não é um código válido!"));
    // Without a size the field has no limit: the code stays as typed rather than cut to nothing.
    const QString codigo = tamanho > 0 ? shell::FZeroEsquerda(t, tamanho) : t;
    if (!naLista(chaves, codigo))
        return recusa(QStringLiteral("Código não encontrado!"));
    return {true, codigo, QString()};
}

ConferenciaParametro FConfereTexto(const QString &digitado, const QString &descricao,
                                   const std::optional<QStringList> &chaves)
{
    if (!digitado.trimmed().isEmpty() && !naLista(chaves, digitado))
        return recusa(descricao + QStringLiteral(" não encontrado(a)!"));
    return {true, digitado, QString()};
}

ConferenciaParametro FConfereData(const QString &digitado, const QDate &hoje, int anoBase,
                                  const std::optional<QStringList> &chaves)
{
    QString texto = digitado;
    if (texto == shell::DataEmBranco || texto.trimmed().isEmpty())
        texto = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    QDate data;
    try {
        QString suspeita;
        data = QDate::fromString(shell::FCompletaData(texto, hoje, anoBase, suspeita),
                                 QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception &) {
        data = {};
    }
    if (!data.isValid())
        return recusa(digitado + QStringLiteral(" não é uma data válida!"));
    const QString mostrada = data.toString(QStringLiteral("dd/MM/yyyy"));
    if (!naLista(chaves, mostrada))
        return recusa(QStringLiteral("Data não encontrada!"));
    return {true, mostrada, QString()};
}

db::Valor FValorDigitado(const DefinicaoParametro &d, const QString &texto)
{
    switch (d.tipo) {
    case TipoCampoParametro::Numero: {
        const double v = shell::FLeNumeroDigitado(texto, d.tamanho).value_or(Decimal()).paraDouble();
        if (d.tamanho > 0)
            return v;
        return std::int64_t(std::trunc(v));
    }
    case TipoCampoParametro::Data: {
        const QDate data = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid())
            return db::Nulo;
        return QDateTime(data, QTime(0, 0));
    }
    default:
        return texto;
    }
}

bool FPrecisaAbas(int alturaPainel, int quantidade)
{
    return alturaPainel < (std::max(quantidade, 1) + 1) * 21 + 8;
}

} // namespace relatorios::consultas
