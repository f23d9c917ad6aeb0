#include "LiberacaoRemotaPdv.h"

#include "shell/texto/Funcoes.h"

namespace pdv {

LiberacaoRemotaPdv PValidaSenha(db::Conexao &conexao, const QString &codEmpresa, bool limiteExcedido,
                                const std::function<QString(int codigo)> &montaDados)
{
    return PValidaSenhaMotivo(conexao, codEmpresa,
                              limiteExcedido ? kMotivoLiberacaoCredito : kMotivoLiberacaoVenda, montaDados);
}

LiberacaoRemotaPdv PValidaSenhaMotivo(db::Conexao &conexao, const QString &codEmpresa, const QString &motivo,
                                      const std::function<QString(int codigo)> &montaDados)
{
    LiberacaoRemotaPdv l;
    l.motivo = motivo;
    const QString filial = shell::FZeroEsquerda(codEmpresa.trimmed(), 2);
    const int codigo =
        seguranca::FGravaRequisicaoLiberacao(conexao, QStringLiteral("55"), filial, l.motivo, montaDados);
    l.chave = seguranca::ChaveLiberacao{codigo, QStringLiteral("55"), filial};
    return l;
}

QString FTextoCodigoLiberacao(const LiberacaoRemotaPdv &liberacao)
{
    if (!liberacao.chave)
        return {};
    return QStringLiteral("Código de liberação : ") +
           seguranca::FCodigoLiberacaoTexto(liberacao.chave->codigo) + QStringLiteral("\r") +
           QStringLiteral("Informe ao gerente");
}

ConsultaLiberacaoRemota ChecaLibRemota(db::Conexao &conexao, const LiberacaoRemotaPdv &liberacao)
{
    ConsultaLiberacaoRemota r;
    if (!liberacao.chave)
        return r;
    r.aprovada = seguranca::FStatusLiberacao(conexao, *liberacao.chave, liberacao.motivo) ==
                 seguranca::StatusLiberacao::Aprovada;
    if (r.aprovada) {
        if (liberacao.motivo == kMotivoLiberacaoVenda || liberacao.motivo == kMotivoLiberacaoEncerramento)
            r.mensagem = kMsgVendaLiberada;
        else if (liberacao.motivo == kMotivoLiberacaoDesconto)
            r.mensagem = kMsgDescontoLiberado;
    }
    return r;
}

} // namespace pdv
