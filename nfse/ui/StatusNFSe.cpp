#include "nfse/ui/StatusNFSe.h"

#include "nfse/ProcessaNFSe.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

#include <QLabel>
#include <QPushButton>

namespace nfse {

TFStatusNFSe::TFStatusNFSe(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent)
    : TFrmListaConsulta(descricaoStatusNFSe(), conexao, sessao.CodEmpresaAtual, parent), m_sessao(sessao)
{
    GradeLotes = grade();
    LbSituacao = rotuloSituacao();
    BtConsultar = botaoAcao(QStringLiteral("BtConsultar"));
    BtAtualizar = botaoAtualizar();
    BtSair = botaoSair();
    ligaAcao(QStringLiteral("BtConsultar"), [this] { PConsultaLote(); });
}

void TFStatusNFSe::PConsultaLote()
{
    const QString chave = chaveAtual();
    if (chave.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kTituloStatusNFSe, kMsgSemLotesPendentesNFSe);
        return;
    }
    const int lote = chave.toInt();
    LbSituacao->setText(textoAtual(ColProtocoloNFSe).isEmpty()
                            ? QStringLiteral("Enviando o lote %1 novamente...").arg(lote)
                            : QStringLiteral("Consultando o lote %1...").arg(lote));
    BtConsultar->setEnabled(false);
    QString texto;
    bool falhou = false;
    try {
        texto = FConsultaLotePendenteNFSe(conexao(), m_sessao, lote);
    } catch (const std::exception &e) {
        texto = FTextoDoErro(e);
        falhou = true;
    }
    anota(chave, ColResultadoNFSe, QString(texto).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    PAtualiza();
    shell::mostraMensagem(falhou ? shell::TipoMensagem::Erro : shell::TipoMensagem::Informacao,
                          kTituloStatusNFSe, texto);
}

void TFStatusNFSe::instala()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("StatNFSe")] = {[](shell::TMenuPrin &menu) -> QWidget * {
        return new TFStatusNFSe(menu.dados().CnCorvane(), shell::sessaoAtual());
    }};
}

} // namespace nfse
