#include "purchases/entrada/LiberacaoTotais.h"

#include "security/Alcada.h"
#include "shell/financeiro/Auditoria.h"

namespace compras {

shell::Recusa FLiberaTotaisEntrada(db::Conexao &conexao, const shell::Sessao &sessao, const QString &usuario,
                                   const QString &senha, const QString &numeroNf, const QString &codFornec)
{
    const auto incorreta = [] {
        return shell::Recusa::de(QStringLiteral("Senha de Liberação incorreta."), QStringLiteral("EdSenha"))
            .comTitulo(QStringLiteral("Senha Incorreta"));
    };
    if (senha.trimmed().isEmpty())
        return incorreta();
    const auto c = seguranca::FConfereCredenciais(conexao, usuario, senha);
    if (c.situacao == seguranca::SituacaoCredenciais::SenhaInvalida)
        return incorreta();
    if (c.situacao != seguranca::SituacaoCredenciais::Aceitas)
        return shell::Recusa::de(seguranca::FMensagemCredenciais(c.situacao), QStringLiteral("EdUsuario"));
    if (!c.ehGerente())
        return shell::Recusa::de(
            QStringLiteral("Usuário sem permissão para liberar a diferença entre os totais da nota."),
            QStringLiteral("EdUsuario"));
    shell::PGravaMovLog(conexao, sessao, QStringLiteral("NFENTRC"),
                        sessao.CodEmpresaAtual + numeroNf.trimmed() + codFornec.trimmed(),
                        QStringLiteral("C"), QStringLiteral("Diferença de totais liberada por ") + c.usuario);
    return {};
}

} // namespace compras
