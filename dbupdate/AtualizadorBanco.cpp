#include "AtualizadorBanco.h"

#include "Estatisticas.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSet>

#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace dbupdate {

QStringList RelatorioAtualizacao::linhasFalhas() const
{
    QStringList linhas;
    for (const FalhaPasso &f : falhas)
        linhas << QStringLiteral("Passo %1: %2").arg(f.passo, f.erro);
    return linhas;
}

AtualizadorBanco::AtualizadorBanco(db::Conexao &conexao, std::vector<Passo> passos,
                                   const std::vector<Rotina> &rotinas)
    : m_conexao(conexao), m_passos(std::move(passos))
{
    std::set<QString> nomes;
    for (const Passo &p : m_passos) {
        if (!nomes.insert(p.nome.toUpper()).second)
            throw db::ErroUso(QStringLiteral("Passo de atualização repetido: %1").arg(p.nome));
        if (p.nome.startsWith(QLatin1String(PrefixoRotinas), Qt::CaseInsensitive))
            throw db::ErroUso(QStringLiteral("Nome de passo reservado: %1").arg(p.nome));
    }
    QCryptographicHash resumo(QCryptographicHash::Sha1);
    for (const Rotina &r : rotinas)
        if (nomes.count(QString::fromLatin1(r.passo).toUpper())) {
            m_rotinas.push_back(r);
            resumo.addData(r.texto.toUtf8());
            resumo.addData(QByteArray(1, '\0'));
        }
    if (!m_rotinas.empty())
        m_registroRotinas = QLatin1String(PrefixoRotinas) + QString::fromLatin1(resumo.result().toHex());
}

bool AtualizadorBanco::garanteRegistro()
{
    Esquema e(m_conexao);
    if (e.existeTabela(QLatin1String(TabelaRegistro)))
        return false;
    const QString sql = QStringLiteral("CREATE TABLE %1 (NOME VARCHAR(100) NOT NULL PRIMARY KEY, "
                                       "EXECUTADO TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL)")
                            .arg(QLatin1String(TabelaRegistro));
    // Once more after a failure, as a step's schema part (see executar()).
    try {
        m_conexao.executarDireto(sql);
    } catch (const db::ErroBanco &) {
        desfazAberta();
        m_conexao.executarDireto(sql);
    }
    return true;
}

std::optional<QSet<QString>> AtualizadorBanco::leRegistrados()
{
    db::Resultado linhas;
    try {
        linhas =
            m_conexao.consultar(QStringLiteral("SELECT NOME FROM %1").arg(QLatin1String(TabelaRegistro)));
    } catch (const db::ErroObjetoInexistente &) {
        if (Esquema(m_conexao).existeTabela(QLatin1String(TabelaRegistro)))
            throw;
        return std::nullopt;
    }
    QSet<QString> nomes;
    nomes.reserve(linhas.quantidade());
    for (const db::Linha &l : linhas)
        nomes.insert(l.texto(u"NOME").toUpper());
    return nomes;
}

QSet<QString> AtualizadorBanco::registrados()
{
    // Read first and made only when missing: the catalogue is not read on every start.
    if (std::optional<QSet<QString>> nomes = leRegistrados())
        return *std::move(nomes);
    garanteRegistro();
    return {};
}

QStringList AtualizadorBanco::pendentesEntre(const QSet<QString> &feitos) const
{
    QStringList lista;
    for (const Passo &p : m_passos)
        if (!feitos.contains(p.nome.toUpper()))
            lista << p.nome;
    return lista;
}

bool AtualizadorBanco::temTrabalho(const QSet<QString> &feitos) const
{
    return !pendentesEntre(feitos).isEmpty() ||
           (!m_rotinas.empty() && !feitos.contains(m_registroRotinas.toUpper()));
}

QStringList AtualizadorBanco::pendentes()
{
    return pendentesEntre(registrados());
}

bool AtualizadorBanco::temPendencias()
{
    // Reads only: the start asks before it copies the database, and a register made here and
    // killed halfway would leave a damaged file with no copy to go back to.
    return temTrabalho(leRegistrados().value_or(QSet<QString>()));
}

void AtualizadorBanco::aplicaRotinas(RelatorioAtualizacao &relatorio)
{
    QElapsedTimer tempo;
    tempo.start();
    // Once more after a failure, as a step's schema part.
    for (int tentativa = 1;; ++tentativa) {
        QString rotina;
        bool naDefinicao = true;
        try {
            {
                db::Transacao ddl(m_conexao);
                for (const Rotina &r : m_rotinas) {
                    rotina = QLatin1String(r.nome);
                    m_conexao.executarDireto(r.texto);
                }
                rotina.clear();
                ddl.confirmar();
            }
            naDefinicao = false;
            db::Transacao tx(m_conexao);
            m_conexao.executar(QStringLiteral("DELETE FROM %1 WHERE NOME STARTING WITH :PPREFIXO")
                                   .arg(QLatin1String(TabelaRegistro)),
                               {{QStringLiteral("PPREFIXO"), QLatin1String(PrefixoRotinas)}});
            m_conexao.executar(
                QStringLiteral("INSERT INTO %1 (NOME) VALUES (:PNOME)").arg(QLatin1String(TabelaRegistro)),
                {{QStringLiteral("PNOME"), m_registroRotinas}});
            tx.confirmar();
            break;
        } catch (const std::exception &e) {
            desfazAberta();
            if (naDefinicao && tentativa == 1)
                continue;
            const auto *b = dynamic_cast<const db::ErroBanco *>(&e);
            const QString erro = b ? b->mensagem() : QString::fromUtf8(e.what());
            relatorio.falhas.push_back(
                {QStringLiteral("Rotinas"), rotina.isEmpty() ? erro : rotina + QStringLiteral(": ") + erro});
            break;
        }
    }
    relatorio.msPorArea[QStringLiteral("Rotinas")] += tempo.elapsed();
}

void AtualizadorBanco::desfazAberta()
{
    // A failed commit (Firebird checks much of the DDL only then) leaves the step's transaction
    // open; the next attempt must not join it.
    if (!m_conexao.emTransacao())
        return;
    try {
        m_conexao.desfazerTransacao();
    } catch (const db::ErroBanco &) {
        // The connection is gone; the next steps report it.
    }
}

RelatorioAtualizacao AtualizadorBanco::executar(const std::function<void(const QString &)> &progresso)
{
    if (!progresso)
        return executar(std::function<void(const QString &, int, int)>());
    return executar([&](const QString &passo, int, int) { progresso(passo); });
}

RelatorioAtualizacao
AtualizadorBanco::executar(const std::function<void(const QString &passo, int numero, int total)> &progresso)
{
    if (m_conexao.emTransacao())
        throw db::ErroUso(
            QStringLiteral("A atualização da base de dados não pode correr dentro de outra transação."));
    RelatorioAtualizacao relatorio;
    const QSet<QString> feitos = registrados();
    const QStringList lista = pendentesEntre(feitos);
    int numero = 0;
    for (const Passo &passo : m_passos) {
        if (!lista.contains(passo.nome))
            continue;
        if (progresso)
            progresso(passo.nome, ++numero, int(lista.size()));
        QElapsedTimer tempo;
        tempo.start();
        // A run killed while committing a step's DDL leaves pages behind that only the undo of a
        // failed attempt releases: a step whose schema part fails is tried once more at once.
        for (int tentativa = 1;; ++tentativa) {
            bool noEsquema = true;
            try {
                Esquema esquema(m_conexao);
                if (passo.esquema) {
                    db::Transacao ddl(m_conexao);
                    passo.esquema(esquema);
                    ddl.confirmar();
                }
                noEsquema = false;
                db::Transacao tx(m_conexao);
                for (const QString &sql : esquema.preenchimentos())
                    m_conexao.executarDireto(sql);
                if (passo.dados)
                    passo.dados(m_conexao);
                m_conexao.executar(QStringLiteral("INSERT INTO %1 (NOME) VALUES (:PNOME)")
                                       .arg(QLatin1String(TabelaRegistro)),
                                   {{QStringLiteral("PNOME"), passo.nome}});
                tx.confirmar();
                relatorio.executados << passo.nome;
                break;
            } catch (const std::exception &e) {
                desfazAberta();
                if (noEsquema && tentativa == 1)
                    continue;
                const auto *b = dynamic_cast<const db::ErroBanco *>(&e);
                relatorio.falhas.push_back({passo.nome, b ? b->mensagem() : QString::fromUtf8(e.what())});
                break;
            }
        }
        relatorio.msPorArea[passo.nome.section(QLatin1Char('_'), 0, 0)] += tempo.elapsed();
    }
    // A failed step may be what a routine reads: the routines wait for the run that completes it.
    if (!m_rotinas.empty() && relatorio.ok() &&
        (!relatorio.executados.isEmpty() || !feitos.contains(m_registroRotinas.toUpper())))
        aplicaRotinas(relatorio);
    // A step may have made or rebuilt indexes over grown tables, and an update is the one moment
    // the program has the database to itself. A database the run made is empty: nothing to count.
    if (relatorio.ok() && !relatorio.executados.isEmpty() && !feitos.isEmpty())
        PRecalculaEstatisticas(m_conexao);
    return relatorio;
}

AtualizacaoDoInicio atualizacaoDoInicio(const std::vector<Passo> &passos, const std::vector<Rotina> &rotinas)
{
    struct Estado
    {
        std::vector<Passo> passos;
        std::vector<Rotina> rotinas;
        // Only compared, never reached through: the connection the last check found up to date.
        const db::Conexao *semTrabalho = nullptr;
    };
    auto e = std::make_shared<Estado>(Estado{passos, rotinas});
    AtualizacaoDoInicio a;
    a.temPendencias = [e](db::Conexao &conexao) {
        const bool tem = AtualizadorBanco(conexao, e->passos, e->rotinas).temPendencias();
        e->semTrabalho = tem ? nullptr : &conexao;
        return tem;
    };
    a.executar = [e](db::Conexao &conexao, const std::function<void(const QString &, int, int)> &progresso) {
        if (std::exchange(e->semTrabalho, nullptr) == &conexao)
            return RelatorioAtualizacao{};
        return AtualizadorBanco(conexao, e->passos, e->rotinas).executar(progresso);
    };
    return a;
}

} // namespace dbupdate
