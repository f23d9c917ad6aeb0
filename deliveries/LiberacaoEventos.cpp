#include "LiberacaoEventos.h"

#include "deliveries/Entregas.h"
#include "security/HashSenha.h"
#include "shell/nucleo/MensagensComuns.h"

namespace entregas {

LiberacaoEventos::LiberacaoEventos(const std::array<QString, 26> &eventos, int eventoUnico)
{
    if (eventoUnico >= 1 && eventoUnico <= 25) {
        m_linhas.push_back({eventoUnico, eventos[std::size_t(eventoUnico)], {}});
        return;
    }
    for (int n = 1; n <= 25; ++n)
        if (n != 15 && !eventos[std::size_t(n)].trimmed().isEmpty())
            m_linhas.push_back({n, eventos[std::size_t(n)], {}});
}

bool LiberacaoEventos::tudoLiberado() const
{
    for (const auto &l : m_linhas)
        if (l.usuario.isEmpty())
            return false;
    return true;
}

QString LiberacaoEventos::FLiberaComUsuario(db::Conexao &conexao, const QString &usuario,
                                            const QString &senha)
{
    const QString nome = usuario.trimmed().toUpper();
    const auto r =
        conexao.consultar(QStringLiteral("SELECT CADUSUA.SENHAHASH, PERFILCE.EVENTOS FROM CADUSUA "
                                         "LEFT JOIN PERFILCE ON PERFILCE.CODPERFIL = CADUSUA.CODPERFILCE "
                                         "WHERE CADUSUA.USUARIO = :PUSUARIO"),
                          {{QStringLiteral("PUSUARIO"), nome}});
    if (r.vazio())
        return shell::kMsgUsuarioNaoCadastrado;
    // Only the hash is kept: the typed password is checked against it, never a stored one decoded.
    if (!seguranca::FConfereSenha(senha.trimmed(), r.primeira().texto(u"SENHAHASH")))
        return shell::kMsgSenhaInvalida;
    const QString eventos = r.primeira().texto(u"EVENTOS");
    for (auto &l : m_linhas)
        if (l.usuario.isEmpty() && FPerfilPermiteEvento(eventos, l.numero))
            l.usuario = nome;
    return tudoLiberado() ? QString()
                          : QStringLiteral("Atenção! Existe eventos que este usuário não pode liberar.");
}

void LiberacaoEventos::preenche(std::array<QString, 26> &eventos) const
{
    for (const auto &l : m_linhas)
        eventos[std::size_t(l.numero)] = l.usuario;
}

} // namespace entregas
