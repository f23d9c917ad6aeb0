#include "shell/db/TextosGravados.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <cmath>
#include <optional>

namespace shell {

namespace {

// The value as the amount it would bind; none for what is no number.
std::optional<Decimal> comoNumero(const db::Valor &v)
{
    if (const auto *d = std::get_if<Decimal>(&v))
        return *d;
    if (const auto *i = std::get_if<std::int64_t>(&v))
        return Decimal(static_cast<long long>(*i));
    if (const auto *r = std::get_if<double>(&v)) {
        // Past any column (an infinity, a NaN, 1e300): a value no column holds.
        if (!std::isfinite(*r) || std::fabs(*r) >= 1e20)
            return Decimal::deEscalado(std::signbit(*r) ? -__int128(1) << 100 : __int128(1) << 100, 0);
        return Decimal::doDouble(*r);
    }
    if (const auto *s = std::get_if<QString>(&v))
        return Decimal::deTexto(*s);
    return std::nullopt;
}

template <typename Valores>
void confereNumeros(db::Conexao &conexao, const QString &tabela, const Valores &valores,
                    const std::map<QString, QString> &rotulos)
{
    std::optional<std::map<QString, CapacidadeNumerica>> capacidades;
    for (const auto &[coluna, valor] : valores) {
        const std::optional<Decimal> numero = comoNumero(valor);
        if (!numero)
            continue;
        if (!capacidades)
            capacidades = FCapacidadesNumericas(conexao, tabela);
        const auto capacidade = capacidades->find(coluna.toUpper());
        if (capacidade == capacidades->end())
            continue;
        const auto rotulo = rotulos.find(coluna);
        exigeValorNoCampo(*numero, capacidade->second, rotulo == rotulos.end() ? coluna : rotulo->second);
    }
}

} // namespace

void PConfereTextosGravados(std::map<QString, db::Valor> &valores, const QStringList &memos,
                            const std::map<QString, QString> &rotulos, const QStringList &intocadas)
{
    const auto nome = [&rotulos](const QString &coluna) {
        const auto rotulo = rotulos.find(coluna);
        return rotulo == rotulos.end() ? coluna : rotulo->second;
    };
    for (auto &[coluna, valor] : valores) {
        if (const auto *data = std::get_if<QDate>(&valor); data && !data->isNull() && !FDataGravavel(*data))
            throw ErroNegocio(nome(coluna) + QStringLiteral(": data inválida!"));
        auto *texto = std::get_if<QString>(&valor);
        if (!texto || intocadas.contains(coluna))
            continue;
        if (memos.contains(coluna)) {
            *texto = FTextoMemoGravado(*texto);
            continue;
        }
        exigeSemCaractereControle(*texto, nome(coluna));
    }
}

std::map<QString, CapacidadeNumerica> FCapacidadesNumericas(db::Conexao &conexao, const QString &tabela)
{
    std::map<QString, CapacidadeNumerica> r;
    // SMALLINT, INTEGER and BIGINT, NUMERIC and DECIMAL among them (a negative scale).
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT TRIM(RF.RDB$FIELD_NAME) AS C, F.RDB$FIELD_TYPE AS T, "
                 "COALESCE(F.RDB$FIELD_PRECISION, 0) AS P, COALESCE(F.RDB$FIELD_SCALE, 0) AS E "
                 "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                 "WHERE RF.RDB$RELATION_NAME = :PTABELA AND F.RDB$FIELD_TYPE IN (7, 8, 16)"),
             {{QStringLiteral("PTABELA"), tabela.trimmed().toUpper()}})) {
        const auto tipo = l.inteiro(u"T");
        r[l.texto(u"C")] = FCapacidadeColuna(int(l.inteiro(u"P")), -int(l.inteiro(u"E")),
                                             tipo == 7   ? 2
                                             : tipo == 8 ? 4
                                                         : 8);
    }
    return r;
}

void PConfereNumerosGravados(db::Conexao &conexao, const QString &tabela,
                             const std::vector<std::pair<QString, db::Valor>> &valores,
                             const std::map<QString, QString> &rotulos)
{
    confereNumeros(conexao, tabela, valores, rotulos);
}

void PConfereNumerosGravados(db::Conexao &conexao, const QString &tabela,
                             const std::map<QString, db::Valor> &valores,
                             const std::map<QString, QString> &rotulos)
{
    confereNumeros(conexao, tabela, valores, rotulos);
}

} // namespace shell
