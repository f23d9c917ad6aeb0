#include "shell/financeiro/Auditoria.h"

#include "shell/texto/Funcoes.h"

#include <QTime>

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
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT USARLOG FROM PARACAD"));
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

bool PGravaMovLogDbx(db::Conexao &conexao, const Sessao &sessao, const QString &nomeTab, const QString &chave,
                     const QString &acao, const QString &observacao)
{
    if (!FUsarLog(conexao))
        return false;
    PGravaMovLog(conexao, sessao, nomeTab, chave, acao, observacao);
    return true;
}

} // namespace shell
