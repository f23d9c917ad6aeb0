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

namespace {

// What the register keeps of a failure: the columns a step adds to it.
constexpr const char *kColunaFalha = "FALHA";
constexpr int kTamanhoFalha = 2000;

QString erroDe(const std::exception &e)
{
    const auto *b = dynamic_cast<const db::ErroBanco *>(&e);
    QString erro = b ? b->mensagem() : QString::fromUtf8(e.what());
    return erro.trimmed().isEmpty() ? QStringLiteral("erro sem descrição") : erro;
}

} // namespace

QString FalhaPasso::cabecalho() const
{
    return QStringLiteral("%1 TAB: %2 CAMP: %3").arg(passo, tabela, campo).trimmed();
}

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

std::optional<AtualizadorBanco::Registro> AtualizadorBanco::leRegistro()
{
    db::Resultado linhas;
    try {
        // Every column: the failure's are there only once their step ran.
        linhas = m_conexao.consultar(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(TabelaRegistro)));
    } catch (const db::ErroObjetoInexistente &) {
        if (Esquema(m_conexao).existeTabela(QLatin1String(TabelaRegistro)))
            throw;
        return std::nullopt;
    }
    Registro r;
    r.feitos.reserve(linhas.quantidade());
    for (const db::Linha &l : linhas) {
        const QString nome = l.texto(u"NOME");
        const QString chave = nome.toUpper();
        const QDateTime quando = l.dataHora(u"EXECUTADO");
        r.quando[chave] = quando;
        if (l.temColuna(u"FALHA") && !l.nulo(u"FALHA"))
            r.falhas[chave] = FalhaPasso{nome, l.texto(u"FALHA"), l.texto(u"TABELA").trimmed(),
                                         l.texto(u"CAMPO").trimmed(), quando};
        else
            r.feitos.insert(chave);
    }
    return r;
}

AtualizadorBanco::Registro AtualizadorBanco::registro()
{
    // Read first and made only when missing: the catalogue is not read on every start.
    if (std::optional<Registro> r = leRegistro())
        return *std::move(r);
    garanteRegistro();
    return {};
}

void AtualizadorBanco::guardaFalha(const FalhaPasso &falha)
{
    try {
        if (!Esquema(m_conexao).existeCampo(QLatin1String(TabelaRegistro), QLatin1String(kColunaFalha)))
            return;
        db::Transacao tx(m_conexao);
        m_conexao.executar(QStringLiteral("UPDATE OR INSERT INTO %1 (NOME, EXECUTADO, TABELA, CAMPO, %2) "
                                          "VALUES (:PNOME, CURRENT_TIMESTAMP, :PTABELA, :PCAMPO, :PFALHA) "
                                          "MATCHING (NOME)")
                               .arg(QLatin1String(TabelaRegistro), QLatin1String(kColunaFalha)),
                           {{QStringLiteral("PNOME"), falha.passo},
                            {QStringLiteral("PTABELA"), falha.tabela.left(63)},
                            {QStringLiteral("PCAMPO"), falha.campo.left(63)},
                            {QStringLiteral("PFALHA"), falha.erro.left(kTamanhoFalha)}});
        tx.confirmar();
    } catch (const std::exception &) {
        // The report of this run still says it; the connection may be what failed.
        desfazAberta();
    }
}

std::vector<EstadoPasso> AtualizadorBanco::estados()
{
    const Registro r = leRegistro().value_or(Registro{});
    std::vector<EstadoPasso> lista;
    lista.reserve(m_passos.size());
    for (const Passo &p : m_passos) {
        const QString chave = p.nome.toUpper();
        EstadoPasso e{p.nome};
        if (const auto f = r.falhas.find(chave); f != r.falhas.end()) {
            e.situacao = SituacaoPasso::Falhou;
            e.falha = f->second;
        } else if (r.feitos.contains(chave)) {
            e.situacao = SituacaoPasso::Aplicado;
        }
        if (e.situacao != SituacaoPasso::Pendente)
            e.executado = r.quando.at(chave);
        lista.push_back(std::move(e));
    }
    return lista;
}

std::vector<FalhaPasso> AtualizadorBanco::falhasGuardadas()
{
    std::vector<FalhaPasso> lista;
    for (const EstadoPasso &e : estados())
        if (e.falha)
            lista.push_back(*e.falha);
    if (!m_rotinas.empty()) {
        const Registro r = leRegistro().value_or(Registro{});
        if (const auto f = r.falhas.find(QString::fromLatin1(NomeRotinas).toUpper()); f != r.falhas.end())
            lista.push_back(f->second);
    }
    return lista;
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
    return pendentesEntre(registro().feitos);
}

bool AtualizadorBanco::temPendencias()
{
    // Reads only: the start asks before it copies the database, and a register made here and
    // killed halfway would leave a damaged file with no copy to go back to.
    return temTrabalho(leRegistro().value_or(Registro{}).feitos);
}

void AtualizadorBanco::aplicaRotinas(RelatorioAtualizacao &relatorio, bool falhaGuardada)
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
            if (falhaGuardada)
                m_conexao.executar(
                    QStringLiteral("DELETE FROM %1 WHERE NOME = :PNOME").arg(QLatin1String(TabelaRegistro)),
                    {{QStringLiteral("PNOME"), QLatin1String(NomeRotinas)}});
            tx.confirmar();
            break;
        } catch (const std::exception &e) {
            desfazAberta();
            if (naDefinicao && tentativa == 1)
                continue;
            const QString erro = erroDe(e);
            relatorio.falhas.push_back(
                {QLatin1String(NomeRotinas), rotina.isEmpty() ? erro : rotina + QStringLiteral(": ") + erro});
            guardaFalha(relatorio.falhas.back());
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
    const Registro reg = registro();
    const QSet<QString> &feitos = reg.feitos;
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
        const bool falhouAntes = reg.falhas.count(passo.nome.toUpper()) > 0;
        for (int tentativa = 1;; ++tentativa) {
            bool noEsquema = true;
            Esquema esquema(m_conexao);
            try {
                if (passo.esquema) {
                    db::Transacao ddl(m_conexao);
                    passo.esquema(esquema);
                    ddl.confirmar();
                }
                noEsquema = false;
                db::Transacao tx(m_conexao);
                const QStringList &preenchimentos = esquema.preenchimentos();
                for (qsizetype i = 0; i < preenchimentos.size(); ++i) {
                    esquema.defineLocal(esquema.locaisPreenchimentos()[size_t(i)]);
                    m_conexao.executarDireto(preenchimentos[i]);
                }
                // The data part names its tables in its own statements.
                esquema.defineLocal({});
                if (passo.dados)
                    passo.dados(m_conexao);
                // The row the last failure left is the step's: it gives way to the record.
                if (falhouAntes)
                    m_conexao.executar(QStringLiteral("DELETE FROM %1 WHERE NOME = :PNOME")
                                           .arg(QLatin1String(TabelaRegistro)),
                                       {{QStringLiteral("PNOME"), passo.nome}});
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
                relatorio.falhas.push_back(
                    {passo.nome, erroDe(e), esquema.local().tabela, esquema.local().campo});
                guardaFalha(relatorio.falhas.back());
                break;
            }
        }
        relatorio.msPorArea[passo.nome.section(QLatin1Char('_'), 0, 0)] += tempo.elapsed();
    }
    // A failed step may be what a routine reads: the routines wait for the run that completes it.
    if (!m_rotinas.empty() && relatorio.ok() &&
        (!relatorio.executados.isEmpty() || !feitos.contains(m_registroRotinas.toUpper())))
        aplicaRotinas(relatorio, reg.falhas.count(QString::fromLatin1(NomeRotinas).toUpper()) > 0);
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
