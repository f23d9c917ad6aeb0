#include "nfe/envio/ui/TransmContNFe.h"

#include "nfe/envio/ComplNFe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace nfe {

TFTransmContNFe::TFTransmContNFe(db::Conexao &conexao, const QString &codEmpresa,
                                 ITransmissaoNFe *transmissao, IDanfeNFe *publicacao, QWidget *parent)
    : TFrmListaConsulta(descricaoTransmContNFe(), conexao, codEmpresa, parent), m_transmissao(transmissao),
      m_publicacao(publicacao)
{
    GradeNotas = grade();
    LbSituacao = rotuloSituacao();
    BtTransmitir = botaoAcao(QStringLiteral("BtTransmitir"));
    BtAtualizar = botaoAtualizar();
    BtSair = botaoSair();
    ligaAcao(QStringLiteral("BtTransmitir"), [this] { PTransmite(); });
}

void TFTransmContNFe::PTransmite()
{
    ITransmissaoNFe *t = m_transmissao ? m_transmissao : PortasProgramaNFe::programa().portas().transmissao;
    if (!t) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, kTituloTransmContNFe, kMsgEnvioIndisponivel);
        return;
    }
    if (linhas().empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kTituloTransmContNFe,
                              kMsgSemNotasContingencia);
        return;
    }
    BtTransmitir->setEnabled(false);
    std::vector<ResultadoTransmissaoNFe> resultados;
    try {
        resultados = PTransmiteContingenciaNFe(conexao(), codEmpresa(), *t, [this](const QString &passo) {
            LbSituacao->setText(passo);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception &erro) {
        const QString texto = dynamic_cast<const shell::ErroNegocio *>(&erro)
                                  ? static_cast<const shell::ErroNegocio &>(erro).texto()
                                  : QString::fromUtf8(erro.what());
        PAtualiza();
        shell::mostraMensagem(shell::TipoMensagem::Erro, kTituloTransmContNFe,
                              QStringLiteral("A transmissão foi interrompida.\rMotivo: ") + texto);
        return;
    }
    // Each invoice with what happened; the authorised ones leave the list the next time it is read,
    // and go to the publication (its failure said on the row: the authorisation stands).
    IDanfeNFe *publicacao = m_transmissao ? m_publicacao : PortasProgramaNFe::programa().portas().danfe;
    int autorizadas = 0;
    for (const ResultadoTransmissaoNFe &r : resultados) {
        autorizadas += r.autorizada ? 1 : 0;
        QString texto = r.texto;
        if (r.autorizada && publicacao) {
            try {
                publicacao->publica(r.nota);
            } catch (const shell::ErroNegocio &erro) {
                texto += QStringLiteral(" (não entrou na fila de publicação: %1)").arg(erro.texto());
            } catch (const std::exception &erro) {
                texto += QStringLiteral(" (não entrou na fila de publicação: %1)")
                             .arg(QString::fromUtf8(erro.what()));
            }
        }
        const QString chave = r.nota.numNf + QLatin1Char('|') + r.nota.serie;
        if (r.autorizada)
            anota(chave, ColSituacaoNFe, QStringLiteral("Autorizada"));
        anota(chave, ColMotivoNFe, texto);
    }
    const int recusadas = int(resultados.size()) - autorizadas;
    const QString resumo =
        QStringLiteral("NF-e autorizadas: %1. NF-e não autorizadas: %2.").arg(autorizadas).arg(recusadas);
    LbSituacao->setText(resumo);
    BtTransmitir->setEnabled(recusadas > 0);
    shell::mostraMensagem(recusadas > 0 ? shell::TipoMensagem::Aviso : shell::TipoMensagem::Informacao,
                          kTituloTransmContNFe, resumo);
}

void TFTransmContNFe::instala()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("TrCtNFe")] = {[](shell::TMenuPrin &menu) -> QWidget * {
        return new TFTransmContNFe(menu.dados().CnCorvane(), shell::sessaoAtual().CodEmpresaAtual);
    }};
}

} // namespace nfe
