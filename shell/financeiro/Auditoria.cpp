#include "shell/financeiro/Auditoria.h"

#include "shell/db/SemContagem.h"
#include "shell/texto/Funcoes.h"

#include <QStringList>
#include <QTime>

#include <algorithm>
#include <map>

namespace shell {

QString FTextoAcaoLog(const QString &letra)
{
    static const std::pair<const char *, const char *> acoes[] = {
        {"I", "Inclusão"},   {"E", "Exclusão"},  {"A", "Alteração"},   {"D", "Desativou"},
        {"L", "Liquidação"}, {"P", "Protesto"},  {"R", "Prorrogação"}, {"F", "Transferência"},
        {"S", "Estorno"},    {"C", "Liberacao"},
    };
    for (const auto &[l, texto] : acoes)
        if (letra == QLatin1String(l))
            return QString::fromUtf8(texto);
    return {};
}

bool FUsarLog(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultarLembrando(QStringLiteral("SELECT USARLOG FROM PARACAD"), {},
                                                       {QStringLiteral("PARACAD")});
    return !r.vazio() && r.primeira().texto(u"USARLOG") == QLatin1String("S");
}

void PGravaMovLog(db::Conexao &conexao, const Sessao &sessao, const QString &nomeTab, const QString &chave,
                  const QString &acao, const QString &observacao)
{
    conexao.executar(
        QStringLiteral("INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, OBSERVACAO) "
                       "VALUES (:PNOMETAB, :PCHAVE, :PACAO, :PUSUARIO, CURRENT_TIMESTAMP, :PHORA, :PSISTEMA, "
                       ":POBSERVACAO)"),
        {{QStringLiteral("PNOMETAB"), FMaiusculas(nomeTab)},
         {QStringLiteral("PCHAVE"), chave},
         {QStringLiteral("PACAO"), FTextoAcaoLog(acao)},
         {QStringLiteral("PUSUARIO"), sessao.UsuarioAtual},
         {QStringLiteral("PHORA"), QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))},
         {QStringLiteral("PSISTEMA"), sessao.CodSistema},
         {QStringLiteral("POBSERVACAO"), observacao}});
}

void LoteMovLog::junta(const Sessao &sessao, const QString &nomeTab, const QString &chave,
                       const QString &acao, const QString &observacao)
{
    m_linhas.push_back({FMaiusculas(nomeTab), chave, FTextoAcaoLog(acao), sessao.UsuarioAtual,
                        QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), sessao.CodSistema,
                        observacao});
}

void LoteMovLog::envia(db::Conexao &conexao)
{
    // Blocks of a bounded size: their inputs make one message, and the texts repeat so that the
    // connection keeps each prepared.
    constexpr std::size_t kPorBloco = 24;
    std::vector<Linha> linhas = std::move(m_linhas);
    m_linhas.clear();
    for (std::size_t inicio = 0; inicio < linhas.size(); inicio += kPorBloco) {
        const std::size_t fim = std::min(linhas.size(), inicio + kPorBloco);
        if (fim - inicio == 1) {
            const Linha &l = linhas[inicio];
            db::executarSemContagem(
                conexao,
                QStringLiteral(
                    "INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, OBSERVACAO) "
                    "VALUES (:PNOMETAB, :PCHAVE, :PACAO, :PUSUARIO, CURRENT_TIMESTAMP, :PHORA, :PSISTEMA, "
                    ":POBSERVACAO)"),
                {{QStringLiteral("PNOMETAB"), l.nomeTab},
                 {QStringLiteral("PCHAVE"), l.chave},
                 {QStringLiteral("PACAO"), l.acao},
                 {QStringLiteral("PUSUARIO"), l.usuario},
                 {QStringLiteral("PHORA"), l.hora},
                 {QStringLiteral("PSISTEMA"), l.sistema},
                 {QStringLiteral("POBSERVACAO"), l.observacao}});
            continue;
        }
        // A block's text and its markers depend on its number of rows only: made once per thread.
        struct Bloco
        {
            QString sql;
            QStringList nomes; // seven per row, in the columns' order
        };
        thread_local std::map<std::size_t, Bloco> blocos;
        Bloco &b = blocos[fim - inicio];
        if (b.sql.isEmpty()) {
            QStringList entradas, corpo;
            for (std::size_t i = 0; i < fim - inicio; ++i) {
                const QString n = QString::number(i);
                QStringList marcas;
                for (const char *coluna :
                     {"NOMETAB", "CHAVE", "ACAO", "USUARIO", "HORA", "SISTEMA", "OBSERVACAO"}) {
                    const QString nome = QString::fromLatin1(coluna).left(3) + n;
                    entradas << QStringLiteral("%1 TYPE OF COLUMN MOVLOG.%2 = :%1")
                                    .arg(nome, QLatin1String(coluna));
                    b.nomes << nome;
                    marcas << u':' + nome;
                }
                corpo << QStringLiteral(
                             "INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA, "
                             "OBSERVACAO) VALUES (%1, %2, %3, %4, CURRENT_TIMESTAMP, %5, %6, %7);")
                             .arg(marcas[0], marcas[1], marcas[2], marcas[3], marcas[4], marcas[5],
                                  marcas[6]);
            }
            b.sql = QStringLiteral("EXECUTE BLOCK (") + entradas.join(QStringLiteral(", ")) +
                    QStringLiteral(") AS BEGIN ") + corpo.join(u' ') + QStringLiteral(" END");
        }
        std::vector<std::pair<QString, db::Valor>> valores;
        valores.reserve(std::size_t(b.nomes.size()));
        qsizetype k = 0;
        for (std::size_t i = inicio; i < fim; ++i) {
            const Linha &l = linhas[i];
            for (const QString *valor :
                 {&l.nomeTab, &l.chave, &l.acao, &l.usuario, &l.hora, &l.sistema, &l.observacao})
                valores.emplace_back(b.nomes[k++], *valor);
        }
        conexao.consultarComPresentes(b.sql, valores);
    }
}

bool PGravaMovLogDbx(db::Conexao &conexao, const Sessao &sessao, const QString &nomeTab, const QString &chave,
                     const QString &acao, const QString &observacao)
{
    if (!FUsarLog(conexao))
        return false;
    PGravaMovLog(conexao, sessao, nomeTab, chave, acao, observacao);
    return true;
}

} // namespace shell
