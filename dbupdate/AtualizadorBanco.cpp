#include "AtualizadorBanco.h"

#include <QDir>
#include <QFileInfo>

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
    if (!e.existeTabela(QLatin1String(TabelaRegistro)))
        m_conexao.executarDireto(QStringLiteral("CREATE TABLE %1 (NOME VARCHAR(100) NOT NULL PRIMARY KEY, "
                                                "EXECUTADO TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL)")
                                     .arg(QLatin1String(TabelaRegistro)));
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

RelatorioAtualizacao AtualizadorBanco::executar(const std::function<void(const QString &)> &progresso)
{
    if (m_conexao.emTransacao())
        throw db::ErroUso(
            QStringLiteral("A atualização da base de dados não pode correr dentro de outra transação."));
    RelatorioAtualizacao relatorio;
    const QStringList lista = pendentes();
    for (const Passo &passo : m_passos) {
        if (!lista.contains(passo.nome))
            continue;
        if (progresso)
            progresso(passo.nome);
        try {
            Esquema esquema(m_conexao);
            if (passo.esquema) {
                db::Transacao ddl(m_conexao);
                passo.esquema(esquema);
                ddl.confirmar();
            }
            db::Transacao tx(m_conexao);
            for (const QString &sql : esquema.preenchimentos())
                m_conexao.executarDireto(sql);
            if (passo.dados)
                passo.dados(m_conexao);
            m_conexao.executar(
                QStringLiteral("INSERT INTO %1 (NOME) VALUES (:PNOME)").arg(QLatin1String(TabelaRegistro)),
                {{QStringLiteral("PNOME"), passo.nome}});
            tx.confirmar();
            relatorio.executados << passo.nome;
        } catch (const db::ErroBanco &e) {
            relatorio.falhas.push_back({passo.nome, e.mensagem()});
        } catch (const std::exception &e) {
            relatorio.falhas.push_back({passo.nome, QString::fromUtf8(e.what())});
        }
        // A failed commit (Firebird checks much of the DDL only then) leaves the step's
        // transaction open; the next step must not join it.
        if (m_conexao.emTransacao()) {
            try {
                m_conexao.desfazerTransacao();
            } catch (const db::ErroBanco &) {
                // The connection is gone; the next steps report it.
            }
        }
    }
    return relatorio;
}

bool criaBancoSeAusente(const db::Conexao::Parametros &parametros)
{
    if (!db::Conexao::ehLocal(parametros.banco))
        return false;
    const QFileInfo arquivo(parametros.banco.trimmed());
    if (arquivo.exists())
        return false;
    QDir().mkpath(arquivo.absolutePath());
    db::Conexao::Parametros p = parametros;
    p.banco = arquivo.absoluteFilePath();
    db::Conexao::criarBanco(p);
    return true;
}

} // namespace dbupdate
