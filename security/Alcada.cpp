#include "Alcada.h"

#include "HashSenha.h"

#include "security/MensagensSeguranca.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <optional>
#include <utility>

namespace seguranca {

namespace {

// The row of the user, with its password hash; nullopt when there is none.
std::optional<std::pair<CredenciaisUsuario, QString>> leUsuario(db::Conexao &conexao, const QString &usuario)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT USUARIO, SENHAHASH, PERCDESCMAX, PERCDESCMAXCART, PRAZOMEDIOMAX, GERENTE, "
                       "LIBERATROCA, ATIVO FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
        {{QStringLiteral("PUSUARIO"), usuario}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    CredenciaisUsuario c;
    c.usuario = l.texto(u"USUARIO");
    c.gerente = l.texto(u"GERENTE").trimmed().toUpper();
    c.liberaTroca = l.texto(u"LIBERATROCA").trimmed().toUpper();
    c.percDescMax = l.decimal(u"PERCDESCMAX");
    c.percDescMaxCart = l.decimal(u"PERCDESCMAXCART");
    c.prazoMedioMax = l.decimal(u"PRAZOMEDIOMAX");
    // Only "N" switches a user off, as at the login.
    if (l.texto(u"ATIVO").trimmed().toUpper() == QLatin1String("N"))
        c.situacao = SituacaoCredenciais::UsuarioInativo;
    return std::pair{c, l.texto(u"SENHAHASH")};
}

} // namespace

CredenciaisUsuario FConfereCredenciais(db::Conexao &conexao, const QString &usuario, const QString &senha)
{
    auto lido = leUsuario(conexao, usuario);
    if (!lido)
        return {};
    CredenciaisUsuario c = lido->first;
    // The password first, as the login does: a wrong one says nothing about the user's state.
    if (!FConfereSenha(senha.trimmed(), lido->second))
        c.situacao = SituacaoCredenciais::SenhaInvalida;
    else if (c.situacao != SituacaoCredenciais::UsuarioInativo)
        c.situacao = SituacaoCredenciais::Aceitas;
    return c;
}

CredenciaisUsuario FCredenciaisDoUsuario(db::Conexao &conexao, const QString &usuario)
{
    auto lido = leUsuario(conexao, usuario);
    if (!lido)
        return {};
    CredenciaisUsuario c = lido->first;
    if (c.situacao != SituacaoCredenciais::UsuarioInativo)
        c.situacao = SituacaoCredenciais::Aceitas;
    return c;
}

QString FMensagemCredenciais(SituacaoCredenciais situacao)
{
    switch (situacao) {
    case SituacaoCredenciais::Aceitas:
        return {};
    case SituacaoCredenciais::UsuarioInexistente:
        return shell::kMsgUsuarioNaoCadastrado;
    case SituacaoCredenciais::SenhaInvalida:
        return shell::kMsgSenhaInvalida;
    case SituacaoCredenciais::UsuarioInativo:
        break;
    }
    return seguranca::kMsgUsuarioDesativado;
}

Decimal FPrazoMedioOrc(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT PRAZOMEDIOORC FROM PARACAD"));
    if (r.vazio())
        return {};
    const Decimal prazo = r.primeira().decimal(u"PRAZOMEDIOORC");
    return prazo < Decimal() ? Decimal() : prazo;
}

QString FRecusaAlcada(const CredenciaisUsuario &usuario, const QString &modo, const PedidoAlcada &pedido,
                      const Decimal &prazoMedioOrc)
{
    const bool venda = modo == QLatin1String("V");
    if (venda) {
        const QString prazo = pedido.descricaoPrazo.trimmed();
        const bool cartao =
            prazo == QLatin1String("CARTAO DE CREDITO") || prazo == QStringLiteral("CARTÃO DE CRÉDITO");
        const Decimal maximo = shell::FArredonda(4, cartao ? usuario.percDescMaxCart : usuario.percDescMax);
        const Decimal pedido100 = pedido.totalVenda == Decimal()
                                      ? Decimal()
                                      : pedido.valorDesconto * Decimal(100) / pedido.totalVenda;
        const Decimal pedidoPerc = shell::FArredonda(4, pedido100 + pedido.percDescontoConcedido);
        if (maximo < pedidoPerc)
            return QStringLiteral("O percentual de total de descontos é maior que o percentual máximo de "
                                  "descontos do usuário!");
        const Decimal limite = usuario.prazoMedioMax != Decimal() ? usuario.prazoMedioMax : prazoMedioOrc;
        if (limite > Decimal() && limite < pedido.prazoMedio)
            return QStringLiteral("O prazo médio é superior ao autorizado para este usuário!");
        if (usuario.liberaTroca == QLatin1String("S") || usuario.ehGerente())
            return {};
        return QStringLiteral("O usuário não é um gerente nem possui acesso de liberação de trocas!");
    }
    if (modo == QLatin1String("T") && usuario.liberaTroca == QLatin1String("N"))
        return QStringLiteral(
            "O usuário não tem permissão para liberar troca.\rVerifique as configurações de usuário.");
    // Outside a sale only managers release, also when the caller asked for managers only.
    return usuario.ehGerente() ? QString() : seguranca::kMsgUsuarioNaoEUmGerente;
}

QString FMontaListaUsuarios(const QStringList &nomes)
{
    QString lista = QStringLiteral("/");
    for (const QString &n : nomes)
        lista += n + QLatin1Char('/');
    return lista;
}

bool FUsuarioNaLista(const QString &usuario, const QString &lista)
{
    return !usuario.isEmpty() && lista.contains(QLatin1Char('/') + usuario + QLatin1Char('/'));
}

QStringList FUsuariosCadastrados(db::Conexao &conexao)
{
    QStringList nomes;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT USUARIO FROM CADUSUA ORDER BY USUARIO")))
        nomes << l.texto(u"USUARIO");
    return nomes;
}

bool FSolicitaSenhaParametros(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral(" Select SolicitaSenhaAlcadaParametros From ParaCad "));
    return !r.vazio() && r.primeira().texto(u"SOLICITASENHAALCADAPARAMETROS") == QLatin1String("S");
}

void PRegistraLiberacao(db::Conexao &conexao, shell::Sessao sessao, const QString &chave,
                        const QString &usuario)
{
    // Joins the caller's transaction without ending it; owns one otherwise.
    db::Transacao transacao(conexao);
    conexao.executar(
        QStringLiteral("INSERT INTO MOVLOG (NOMETAB, CHAVE, ACAO, USUARIO, DATA, HORA, SISTEMA) "
                       "VALUES ('PARAMETRO', :PCHAVE, 'A', :PUSUARIO, CAST(CURRENT_DATE AS TIMESTAMP), "
                       "LPAD(EXTRACT(HOUR FROM CURRENT_TIMESTAMP), 2, '0') || ':' || "
                       "LPAD(EXTRACT(MINUTE FROM CURRENT_TIMESTAMP), 2, '0'), :PSISTEMA)"),
        {{QStringLiteral("PCHAVE"), chave.left(20).trimmed()},
         {QStringLiteral("PUSUARIO"), usuario.trimmed()},
         {QStringLiteral("PSISTEMA"), sessao.CodSistema}});
    transacao.confirmar();
}

} // namespace seguranca
