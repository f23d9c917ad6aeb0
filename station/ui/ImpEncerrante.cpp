// The closing form's printouts; the pages are station/ImpEncerrante.h.
#include "station/ImpEncerrante.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/DestinoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "station/ui/ComparaEncerra.h"
#include "station/ui/Encerrantes.h"
#include "station/ui/OpcoesImpEncerrante.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace posto {

namespace {

// The destination prompt; "C" (cancelled) gives nullopt, else whether it is the preview.
std::optional<bool> FPerguntaDestino()
{
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = QString::fromLatin1(OpcaoMenuEncerrantes);
    tela->exec();
    const QString destino = impressao::globaisImpressao().OpcaoImpressao;
    if (destino == QLatin1String("C"))
        return std::nullopt;
    return destino == QLatin1String("V");
}

} // namespace

void TFEncerrantes::BtEncAutomaticoClick()
{
    if (CodTurno->text().trimmed().isEmpty() || !DtMovimento->valor().isValid())
        return;
    const auto leituras = FLeiturasAutomaticas(m_cx, shell::globais().CodEmpresaAtual, m_enc.controles);
    if (!FHaLeiturasAutomaticas(leituras))
        return;
    const auto previa = FPerguntaDestino();
    if (!previa)
        return;
    impressao::TPrintFast pf;
    pf.Preview = *previa;
    PPreparaEncerrantesAutomaticos(pf, shell::globais().NomeFilialAtual, shell::globais().TituloSistema);
    if (!impressao::PConfiguraImpressora(pf, QString::fromLatin1(OpcaoMenuEncerrantes), m_cx))
        return;
    if (!pf.FIniciaImpressao())
        return;
    PEscreveEncerrantesAutomaticos(pf, leituras, DtAbertura->text(), CodTurno->text(),
                                   MostraTurno->currentText());
    pf.PFinaliza();
}

void TFEncerrantes::PImprime()
{
    if (!m_enc.gravado())
        return;
    const OpcoesImpEncerrante opcoes = TFOpcoesImpEncerrante::FExecuta(this);
    const auto previa = FPerguntaDestino();
    if (!previa)
        return;
    impressao::TPrintFast pf;
    pf.Preview = *previa;
    PPreparaRelatorioEncerrante(pf, shell::globais().NomeFilialAtual, shell::globais().TituloSistema);
    if (!impressao::PConfiguraImpressora(pf, QString::fromLatin1(OpcaoMenuEncerrantes), m_cx))
        return;
    if (!pf.FIniciaImpressao())
        return;
    // Printing reads only: the closing on show and its cashier selection stay as they are.
    PEscreveEncerrante(pf, m_cx, m_enc, m_param, opcoes);
    pf.PFinaliza();
}

void TFEncerrantes::BtComparaClick()
{
    // Only a stored closing on show, not one being edited.
    if (!m_carregado || !m_enc.gravado() || !BtImprimir->isEnabled())
        return;
    for (QPushButton *b : {BtAlterar, BtExcluir, BtCancelar, BtAnterior, BtProximo, BtImprimir})
        b->setEnabled(false);
    BarraProgress->setValue(0);
    BarraProgress->setVisible(true);
    QCoreApplication::processEvents();
    const auto avanca = [this](int posicao, int maximo) {
        BarraProgress->setMaximum(maximo);
        BarraProgress->setValue(posicao);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    ComparacaoEncerrante c;
    try {
        c = FComparaEncerramento(m_cx, m_enc, m_param, avanca);
    } catch (...) {
        // The application shows the error; the form is not left with its buttons off.
        BarraProgress->setVisible(false);
        BtCancelarClick();
        throw;
    }
    if (!c.mensagem.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), c.mensagem);
    else {
        TFComparaEncerra tela(c, m_enc.dtEncerra, this);
        tela.exec();
    }
    BarraProgress->setVisible(false);
    BtCancelarClick();
}

} // namespace posto
