#include "LiberacaoRemotaTela.h"

#include "pdv/ui/CabecalhoTela.h"

#include "pdv/LiberacaoRemotaPdv.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"

#include <QLabel>
#include <QLineEdit>

namespace pdv {

void BtLiberacaoClick(TelaCabecalho &tela, db::Conexao &conexao)
{
    try {
        tela.liberacaoRemota = PValidaSenha(
            conexao, shell::sessaoAtual().CodEmpresaAtual, tela.limiteExcedido,
            [&tela](int codigo) { return seguranca::FMontaDadosRequis(tela.FDadosRequisicao(codigo)); });
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), e.texto());
        return;
    }
    tela.LbSenha->setText(FTextoCodigoLiberacao(tela.liberacaoRemota).replace(u'\r', u'\n'));
    FChecaLibRemotaTela(tela, conexao);
    tela.SenhaLib->setFocus();
}

bool FChecaLibRemotaTela(TelaCabecalho &tela, db::Conexao &conexao)
{
    const ConsultaLiberacaoRemota c = ChecaLibRemota(conexao, tela.liberacaoRemota);
    if (!c.mensagem.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), c.mensagem);
    return c.aprovada;
}

} // namespace pdv
