#include "DiarioFatura.h"

#include "shell/db/SemContagem.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Each value with its kind, so that it is bound back as it was read.
QJsonArray codifica(const db::Valor &v)
{
    return std::visit(
        [](const auto &x) -> QJsonArray {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {S("N")};
            else if constexpr (std::is_same_v<T, bool>)
                return {S("B"), x};
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return {S("I"), QString::number(x)};
            else if constexpr (std::is_same_v<T, double>)
                return {S("R"), x};
            else if constexpr (std::is_same_v<T, Decimal>)
                return {S("D"), x.texto()};
            else if constexpr (std::is_same_v<T, QString>)
                return {S("S"), x};
            else if constexpr (std::is_same_v<T, QDate>)
                return {S("T"), x.toString(Qt::ISODate)};
            else if constexpr (std::is_same_v<T, QTime>)
                return {S("H"), x.toString(Qt::ISODateWithMs)};
            else if constexpr (std::is_same_v<T, QDateTime>)
                return {S("M"), x.toString(Qt::ISODateWithMs)};
            else
                return {S("X"), QString::fromLatin1(x.toBase64())};
        },
        v);
}

db::Valor decodifica(const QJsonArray &a)
{
    const QString tipo = a.at(0).toString();
    const QJsonValue v = a.at(1);
    if (tipo == QLatin1String("B"))
        return v.toBool();
    if (tipo == QLatin1String("I"))
        return std::int64_t(v.toString().toLongLong());
    if (tipo == QLatin1String("R"))
        return v.toDouble();
    if (tipo == QLatin1String("D"))
        return Decimal::doTexto(v.toString());
    if (tipo == QLatin1String("S"))
        return v.toString();
    if (tipo == QLatin1String("T"))
        return QDate::fromString(v.toString(), Qt::ISODate);
    if (tipo == QLatin1String("H"))
        return QTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (tipo == QLatin1String("M"))
        return QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (tipo == QLatin1String("X"))
        return QByteArray::fromBase64(v.toString().toLatin1());
    return db::Nulo;
}

QString json(const QJsonArray &a)
{
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QJsonArray chaveJson(const ChaveDiario &chave)
{
    QJsonArray a;
    for (const auto &[coluna, valor] : chave)
        a.append(QJsonArray{coluna, codifica(valor)});
    return a;
}

void grava(db::Conexao &c, const shell::Sessao &sessao, const PedidoDiario &p, const QString &acao,
           const QString &tabela, const QString &coluna, const QString &chave, const QString &anterior)
{
    shell::exigeTransacao(c, S("PRegistraDiario"));
    if (!FTabelaNoDiario(tabela))
        throw shell::ErroNegocio(S("A tabela %1 não é guardada no diário do faturamento.").arg(tabela));
    db::executarSemContagem(
        c,
        S("INSERT INTO DIARIOFATURA (IDDIARIOFATURA, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ACAO, TABELA, "
          "COLUNA, CHAVE, VALORANTERIOR, USUARIO, DATAHORA) VALUES (GEN_ID(GEN_IDDIARIOFATURA, 1), "
          ":E, :T, :P, :A, :TAB, :COL, :CH, :V, :U, :DH)"),
        {{S("E"), p.codEmpresa},
         {S("T"), p.tipoPedido},
         {S("P"), p.codPedido},
         {S("A"), acao},
         {S("TAB"), tabela.toUpper()},
         {S("COL"), coluna.isEmpty() ? db::Nulo : db::Valor(coluna.toUpper())},
         {S("CH"), chave},
         {S("V"), anterior},
         {S("U"), sessao.UsuarioAtual.left(20)},
         {S("DH"), QDateTime::currentDateTime()}});
}

// A name read back from the journal becomes part of a statement: only a plain identifier that the
// table really has.
QString identificador(db::Conexao &c, const QString &tabela, const QString &coluna)
{
    static const QRegularExpression simples(S("^[A-Z][A-Z0-9_]{0,30}$"));
    const QString nome = coluna.trimmed().toUpper();
    const bool existe =
        simples.match(nome).hasMatch() &&
        !c.consultar(
              S("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = :C"),
              {{S("T"), tabela}, {S("C"), nome}})
             .vazio();
    if (!existe)
        throw shell::ErroNegocio(
            S("O diário do faturamento nomeia a coluna %1 de %2, que não existe.").arg(nome, tabela));
    return nome;
}

} // namespace

bool FTabelaNoDiario(const QString &tabela)
{
    static const QStringList tabelas = {S("PARAFAT"),  S("PEDIDOC"),  S("PEDIDOI"), S("DOCUREC"),
                                        S("MOVIREC"),  S("COMPPROD"), S("ORCCABE"), S("DOCUPAG"),
                                        S("PARCPEDC"), S("MOVIPAG")};
    return tabelas.contains(tabela.trimmed().toUpper());
}

void PRegistraValorAnterior(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoDiario &pedido,
                            const QString &tabela, const ChaveDiario &chave, const QString &coluna,
                            const db::Valor &anterior)
{
    grava(conexao, sessao, pedido, S("A"), tabela, coluna, json(chaveJson(chave)), json(codifica(anterior)));
}

void PRegistraLinhaExcluida(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoDiario &pedido,
                            const QString &tabela, const db::Linha &linha)
{
    QJsonArray a;
    for (int i = 0; i < linha.quantidade(); ++i)
        a.append(QJsonArray{linha.colunas().nomes().at(i), codifica(linha.valor(i))});
    grava(conexao, sessao, pedido, S("E"), tabela, QString(), QString(), json(a));
}

void PRegistraLinhaIncluida(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoDiario &pedido,
                            const QString &tabela, const ChaveDiario &chave)
{
    grava(conexao, sessao, pedido, S("I"), tabela, QString(), json(chaveJson(chave)), QString());
}

void PRegistraValoresAnteriores(db::Conexao &conexao, const shell::Sessao &sessao, const PedidoDiario &pedido,
                                const QString &tabela, const ChaveDiario &chave, const QStringList &colunas)
{
    const QString nomeTabela = tabela.trimmed().toUpper();
    if (!FTabelaNoDiario(nomeTabela))
        throw shell::ErroNegocio(S("A tabela %1 não é guardada no diário do faturamento.").arg(nomeTabela));
    QStringList nomes;
    for (const QString &c : colunas)
        nomes << identificador(conexao, nomeTabela, c);
    QString sql = S("SELECT %1 FROM %2").arg(nomes.join(S(", ")), nomeTabela);
    for (std::size_t i = 0; i < chave.size(); ++i)
        sql += S(i == 0 ? " WHERE %1 = :K%2" : " AND %1 = :K%2")
                   .arg(identificador(conexao, nomeTabela, chave[i].first))
                   .arg(i);
    db::Comando cmd = conexao.preparar(sql);
    for (std::size_t i = 0; i < chave.size(); ++i)
        cmd.bind(S("K%1").arg(i), chave[i].second);
    const db::Resultado r = cmd.executar();
    if (r.vazio())
        return;
    for (const QString &c : nomes)
        PRegistraValorAnterior(conexao, sessao, pedido, nomeTabela, chave, c, r.primeira().valor(c));
}

int PRestauraDiario(db::Conexao &conexao, const PedidoDiario &pedido, std::vector<RestauracaoDiario> *feitas)
{
    shell::exigeTransacao(conexao, S("PRestauraDiario"));
    const db::Resultado linhas = conexao.consultar(
        S("SELECT IDDIARIOFATURA, ACAO, TABELA, COLUNA, CHAVE, VALORANTERIOR FROM DIARIOFATURA WHERE "
          "CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P ORDER BY IDDIARIOFATURA DESC"),
        {{S("E"), pedido.codEmpresa}, {S("T"), pedido.tipoPedido}, {S("P"), pedido.codPedido}});
    int restaurados = 0;
    for (const db::Linha &l : linhas) {
        const QString tabela = l.texto(u"TABELA").trimmed().toUpper();
        if (!FTabelaNoDiario(tabela))
            throw shell::ErroNegocio(
                S("O diário do faturamento nomeia a tabela %1, que ele não guarda.").arg(tabela));
        const QJsonArray valor = QJsonDocument::fromJson(l.texto(u"VALORANTERIOR").toUtf8()).array();
        std::vector<std::pair<QString, db::Valor>> parametros;
        QString sql;
        const QString acao = l.texto(u"ACAO").trimmed();
        RestauracaoDiario feita{acao, tabela, {}};
        // The key of the row, bound after the statement's own values.
        auto ondeChave = [&] {
            const QJsonArray chave = QJsonDocument::fromJson(l.texto(u"CHAVE").toUtf8()).array();
            for (int i = 0; i < chave.size(); ++i) {
                const QJsonArray par = chave.at(i).toArray();
                const QString coluna = identificador(conexao, tabela, par.at(0).toString());
                sql += S(i == 0 ? " WHERE %1 = :K%2" : " AND %1 = :K%2").arg(coluna).arg(i);
                parametros.push_back({S("K%1").arg(i), decodifica(par.at(1).toArray())});
                feita.chave.push_back({coluna, parametros.back().second});
            }
            if (chave.isEmpty() && acao == QLatin1String("I"))
                throw shell::ErroNegocio(
                    S("O diário do faturamento tem uma linha de %1 sem chave.").arg(tabela));
        };
        if (acao == QLatin1String("I")) {
            sql = S("DELETE FROM %1").arg(tabela);
            ondeChave();
        } else if (acao == QLatin1String("E")) {
            QStringList colunas, marcas;
            for (int i = 0; i < valor.size(); ++i) {
                const QJsonArray par = valor.at(i).toArray();
                colunas << identificador(conexao, tabela, par.at(0).toString());
                marcas << S(":V%1").arg(i);
                parametros.push_back({S("V%1").arg(i), decodifica(par.at(1).toArray())});
                feita.chave.push_back({colunas.last(), parametros.back().second});
            }
            sql =
                S("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(S(", ")), marcas.join(S(", ")));
        } else {
            sql = S("UPDATE %1 SET %2 = :VALOR")
                      .arg(tabela, identificador(conexao, tabela, l.texto(u"COLUNA")));
            parametros.push_back({S("VALOR"), decodifica(valor)});
            ondeChave();
        }
        db::Comando cmd = conexao.preparar(sql);
        for (const auto &[nome, v] : parametros)
            cmd.bind(nome, v);
        cmd.executar();
        db::executarSemContagem(conexao, S("DELETE FROM DIARIOFATURA WHERE IDDIARIOFATURA = :ID"),
                                {{S("ID"), l.valor(u"IDDIARIOFATURA")}});
        if (feitas)
            feitas->push_back(std::move(feita));
        ++restaurados;
    }
    return restaurados;
}

} // namespace faturamento
