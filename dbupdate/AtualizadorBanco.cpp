#include "AtualizadorBanco.h"

#include <QElapsedTimer>

#include <set>

namespace dbupdate {

QStringList RelatorioAtualizacao::linhasFalhas() const
{
    QStringList linhas;
    for (const FalhaPasso &f : falhas)
        linhas << QStringLiteral("Passo %1: %2").arg(f.passo, f.erro);
    return linhas;
}

AtualizadorBanco::AtualizadorBanco(db::Conexao &conexao, std::vector<Passo> passos)
    : m_conexao(conexao), m_passos(std::move(passos))
{
    std::set<QString> nomes;
    for (const Passo &p : m_passos)
        if (!nomes.insert(p.nome.toUpper()).second)
            throw db::ErroUso(QStringLiteral("Passo de atualização repetido: %1").arg(p.nome));
}

void AtualizadorBanco::garanteRegistro()
{
    Esquema e(m_conexao);
    if (e.existeTabela(QLatin1String(TabelaRegistro)))
        return;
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
}

QStringList AtualizadorBanco::registrados()
{
    QStringList nomes;
    for (const db::Linha &l :
         m_conexao.consultar(QStringLiteral("SELECT NOME FROM %1").arg(QLatin1String(TabelaRegistro))))
        nomes << l.texto(u"NOME").toUpper();
    return nomes;
}

QStringList AtualizadorBanco::pendentes()
{
    garanteRegistro();
    const QStringList feitos = registrados();
    QStringList lista;
    for (const Passo &p : m_passos)
        if (!feitos.contains(p.nome.toUpper()))
            lista << p.nome;
    return lista;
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
    const QStringList lista = pendentes();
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
    return relatorio;
}

} // namespace dbupdate
