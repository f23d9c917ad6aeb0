#include "shell/db/Transacoes.h"

#include "shell/db/ConsultaUmaVez.h"
#include "shell/db/QueryBdeDbExpress.h"

#include <map>
#include <optional>

namespace shell {

namespace {

// A parameter table as one closing read it.
struct TabelaLida
{
    QStringList colunas; // empty: no such table
    std::optional<db::Linha> linha;
};
// The parameter tables, and the registers' rows read by their key (statement and values).
struct MemoriaParametros
{
    std::map<QString, TabelaLida> tabelas;
    std::map<QString, db::Resultado> consultas;
};

// Each connection's memory while a ParametrosLidosUmaVez lives on it.
thread_local std::map<const void *, MemoriaParametros> t_memorias;

const TabelaLida &tabelaLida(db::Conexao &conexao, MemoriaParametros &memoria, const QString &tabela)
{
    const QString nome = tabela.trimmed().toUpper();
    auto it = memoria.tabelas.find(nome);
    if (it != memoria.tabelas.end())
        return it->second;
    TabelaLida t;
    try {
        // Remembered between scopes until the table changes: a sale reads the same settings.
        const db::Resultado r =
            conexao.consultarLembrando(QStringLiteral("SELECT FIRST 1 * FROM ") + nome, {}, {nome});
        t.colunas = r.colunas()->nomes();
        if (!r.vazio())
            t.linha = r.primeira();
    } catch (const db::ErroBanco &) {
        // A table the schema lacks reads as empty, as its columns do; any other failure stands.
        if (FExisteTabela(conexao, nome))
            throw;
    }
    return memoria.tabelas.emplace(nome, std::move(t)).first->second;
}

} // namespace

ParametrosLidosUmaVez::ParametrosLidosUmaVez(db::Conexao &conexao,
                                             std::initializer_list<const char *> tabelas)
{
    const void *chave = conexao.estado().get();
    if (t_memorias.count(chave))
        return;
    MemoriaParametros &memoria = t_memorias[chave];
    m_chave = chave;
    try {
        for (const char *t : tabelas)
            tabelaLida(conexao, memoria, QString::fromLatin1(t));
    } catch (...) {
        t_memorias.erase(chave);
        throw;
    }
}

ParametrosLidosUmaVez::~ParametrosLidosUmaVez()
{
    if (m_chave)
        t_memorias.erase(m_chave);
}

db::Resultado FConsultaUmaVez(db::Conexao &conexao, const QString &sql, db::ListaParametros parametros,
                              const QStringList &tabelas)
{
    const auto m = t_memorias.find(conexao.estado().get());
    if (m == t_memorias.end())
        return conexao.consultar(sql, parametros);
    QString chave = sql;
    for (const auto &[nome, valor] : parametros)
        chave += QLatin1Char('\x1f') + nome.toUpper() + QLatin1Char('=') + QString::number(valor.index()) +
                 QLatin1Char(':') + db::paraTexto(valor);
    auto &consultas = m->second.consultas;
    if (const auto it = consultas.find(chave); it != consultas.end())
        return it->second;
    db::Resultado r = tabelas.isEmpty() ? conexao.consultar(sql, parametros)
                                        : conexao.consultarLembrando(sql, parametros, tabelas);
    consultas.emplace(chave, r);
    return r;
}

void PIniciaTransacao(db::Conexao &conexao)
{
    conexao.iniciarTransacao();
}

void PConfirmaTransacao(db::Conexao &conexao)
{
    conexao.confirmarTransacao();
}

void PDesfazTransacao(db::Conexao &conexao)
{
    conexao.desfazerTransacao();
}

void exigeTransacao(const db::Conexao &conexao, const QString &rotina)
{
    if (!conexao.emTransacao())
        throw db::ErroUso(QStringLiteral("%1: chamada sem uma transação ativa.").arg(rotina));
}

bool FExisteTabela(db::Conexao &conexao, const QString &tabela)
{
    TQueryBdeDbExpress q(&conexao);
    q.SQL() << QStringLiteral("select count(*) as Total from RDB$RELATION_FIELDS")
            << QStringLiteral("where RDB$RELATION_NAME = :PTabela");
    q.ParamByName(QStringLiteral("PTabela")) = tabela.trimmed().toUpper();
    q.Open();
    return q.FieldByName(QStringLiteral("Total")).AsInteger() > 0;
}

bool FExisteCampo(db::Conexao &conexao, const QString &tabela, const QString &campo)
{
    // Through consultar: a closing asks it before and under its locks, and a kept statement spares
    // the prepare each time.
    return conexao
               .consultarLembrando(
                   QStringLiteral("select count(*) as Total from RDB$RELATION_FIELDS where "
                                  "RDB$RELATION_NAME = :PTabela and RDB$FIELD_NAME = :PCampo"),
                   {{QStringLiteral("PTabela"), tabela.trimmed().toUpper()},
                    {QStringLiteral("PCampo"), campo.trimmed().toUpper()}})
               .primeira()
               .inteiro(u"TOTAL") > 0;
}

QString FValorParametro(db::Conexao &conexao, const QString &tabela, const QString &coluna)
{
    if (const auto m = t_memorias.find(conexao.estado().get()); m != t_memorias.end()) {
        const TabelaLida &t = tabelaLida(conexao, m->second, tabela);
        const QString nome = coluna.trimmed().toUpper();
        if (!t.linha || !t.colunas.contains(nome))
            return {};
        return t.linha->texto(nome).trimmed();
    }
    if (!FExisteCampo(conexao, tabela, coluna))
        return {};
    const db::Resultado r = conexao.consultarLembrando(
        QStringLiteral("SELECT FIRST 1 %1 AS V FROM %2").arg(coluna, tabela), {}, {tabela});
    return r.vazio() ? QString() : r.primeira().texto(u"V").trimmed();
}

QString FValorParametro(db::Conexao &conexao, const char *tabela, const char *coluna)
{
    return FValorParametro(conexao, QString::fromLatin1(tabela), QString::fromLatin1(coluna));
}

bool FParametroSim(db::Conexao &conexao, const QString &tabela, const QString &coluna, LeituraSim leitura)
{
    const QString v = FValorParametro(conexao, tabela, coluna);
    return (leitura == LeituraSim::SoMaiuscula ? v : v.toUpper()) == u"S";
}

bool FParametroSim(db::Conexao &conexao, const char *tabela, const char *coluna, LeituraSim leitura)
{
    return FParametroSim(conexao, QString::fromLatin1(tabela), QString::fromLatin1(coluna), leitura);
}

int FLarguraCampo(db::Conexao &conexao, const QString &tabela, const QString &campo)
{
    const db::Resultado r = conexao.consultarLembrando(
        QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH AS T FROM RDB$RELATION_FIELDS RF "
                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                       "WHERE RF.RDB$RELATION_NAME = :PTABELA AND RF.RDB$FIELD_NAME = :PCAMPO"),
        {{QStringLiteral("PTABELA"), tabela.trimmed().toUpper()},
         {QStringLiteral("PCAMPO"), campo.trimmed().toUpper()}});
    if (r.vazio() || r.primeira().nulo(u"T"))
        return -1;
    return int(r.primeira().inteiro(u"T"));
}

} // namespace shell
