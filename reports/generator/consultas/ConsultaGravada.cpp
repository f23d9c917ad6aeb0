#include "reports/generator/consultas/ConsultaGravada.h"

#include "reports/generator/consultas/Filtros.h"
#include "shell/db/Conexao.h"

namespace relatorios::consultas {

namespace {

QString recusa(int codigo, const QString &motivo)
{
    return QStringLiteral("A consulta %1 não foi executada: %2").arg(codigo).arg(motivo);
}

} // namespace

QString ConsultaGravada::tipoDe(const QString &parametro) const
{
    for (const auto &[nome, tipo] : tipos)
        if (nome.compare(parametro.trimmed(), Qt::CaseInsensitive) == 0)
            return tipo;
    return {};
}

ConsultaGravada FLeConsultaGravada(db::Conexao &conexao, int codigo)
{
    ConsultaGravada c;
    c.codigo = codigo;
    const db::Resultado q =
        conexao.consultar(QStringLiteral("select QUERY from GREL_QUERY where CODQUERY = :C"),
                          {{QStringLiteral("C"), std::int64_t(codigo)}});
    if (!q.vazio())
        c.sql = q.primeira().texto(u"QUERY");
    const db::Resultado p = conexao.consultar(
        QStringLiteral("select PARAMETRO, TIPOPARAM from GREL_QUERY_PARAM where CODQUERY = :C"),
        {{QStringLiteral("C"), std::int64_t(codigo)}});
    for (const db::Linha &l : p)
        c.tipos.emplace_back(l.texto(u"PARAMETRO").trimmed().toUpper(), l.texto(u"TIPOPARAM").trimmed());
    return c;
}

db::Valor FValorDoTipo(const QString &tipoParam, const db::Valor &valor)
{
    if (db::ehNulo(valor))
        return valor;
    if (tipoParam == QLatin1String("D"))
        return db::paraDataHora(valor);
    if (tipoParam == QLatin1String("N"))
        return db::paraReal(valor);
    return db::paraTexto(valor);
}

db::Resultado FExecutaConsultaGravada(db::Conexao &conexao, const ConsultaGravada &consulta,
                                      const std::vector<std::pair<QString, db::Valor>> &valores)
{
    if (consulta.sql.trimmed().isEmpty())
        throw ErroDefinicao(recusa(consulta.codigo, QStringLiteral("não há texto de consulta gravado.")));
    // Inside an explicit transaction the statement would join it and could write through a
    // selectable procedure; the generator reads only in the connection's read-only transaction.
    if (conexao.emTransacao())
        throw ErroDefinicao(
            recusa(consulta.codigo, QStringLiteral("há uma transação de gravação em andamento.")));
    std::optional<db::Comando> comando;
    try {
        comando.emplace(conexao, consulta.sql, true);
    } catch (const db::ErroBanco &e) {
        throw ErroDefinicao(recusa(
            consulta.codigo, QStringLiteral("o texto não é um único SELECT válido (%1).").arg(e.mensagem())));
    }
    if (!comando->consultaSimples())
        throw ErroDefinicao(recusa(consulta.codigo, QStringLiteral("só é permitido um SELECT de leitura.")));
    for (const QString &nome : db::nomesParametrosSql(consulta.sql)) {
        const auto valor = std::find_if(valores.begin(), valores.end(), [&](const auto &v) {
            return v.first.trimmed().compare(nome, Qt::CaseInsensitive) == 0;
        });
        if (valor == valores.end())
            throw ErroDefinicao(
                recusa(consulta.codigo, QStringLiteral("o parâmetro %1 não recebeu valor.").arg(nome)));
        comando->bind(nome, FValorDoTipo(consulta.tipoDe(nome), valor->second));
    }
    return comando->executar();
}

} // namespace relatorios::consultas
