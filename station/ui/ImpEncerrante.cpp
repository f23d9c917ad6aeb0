// The closing form's printouts; the pages are station/ImpEncerrante.h.
#include "station/ImpEncerrante.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/DestinoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "station/ui/ComparaEncerra.h"
#include "station/ui/Encerrantes.h"
#include "station/ui/OpcoesImpEncerrante.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <functional>

namespace posto {

namespace {

// The closing's printouts: the destination prompt ("C" stops), the report's settings (which start
// the job with the report's printer codes), the lines, the end.
void PImprimeEncerrantes(db::Conexao &cx, const std::function<void(impressao::TPrintFast &)> &prepara,
                         const std::function<void(impressao::TPrintFast &)> &corpo)
{
    impressao::FExecutaRelatorioTexto(cx, QString::fromLatin1(OpcaoMenuEncerrantes), prepara, corpo, false);
}

} // namespace

void TFEncerrantes::BtEncAutomaticoClick()
{
    if (CodTurno->text().trimmed().isEmpty() || !DtMovimento->valor().isValid())
        return;
    const auto leituras = FLeiturasAutomaticas(m_cx, shell::globais().CodEmpresaAtual, m_enc.controles);
    if (!shell::mostraRecusa(this, FHaLeiturasAutomaticas(leituras)))
        return;
    PImprimeEncerrantes(
        m_cx,
        [](impressao::TPrintFast &pf) {
            PPreparaEncerrantesAutomaticos(pf, shell::globais().NomeFilialAtual,
                                           shell::globais().TituloSistema);
        },
        [&](impressao::TPrintFast &pf) {
            PEscreveEncerrantesAutomaticos(pf, leituras, DtAbertura->text(), CodTurno->text(),
                                           MostraTurno->currentText());
        });
}

void TFEncerrantes::PImprime()
{
    if (!m_enc.gravado())
        return;
    const OpcoesImpEncerrante opcoes = TFOpcoesImpEncerrante::FExecuta(this);
    PImprimeEncerrantes(
        m_cx,
        [](impressao::TPrintFast &pf) {
            PPreparaRelatorioEncerrante(pf, shell::globais().NomeFilialAtual, shell::globais().TituloSistema);
        },
        // Printing reads only: the closing on show and its cashier selection stay as they are.
        [&](impressao::TPrintFast &pf) { PEscreveEncerrante(pf, m_cx, m_enc, m_param, opcoes); });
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
    if (shell::mostraRecusa(this, c)) {
        TFComparaEncerra tela(c, m_enc.dtEncerra, this);
        tela.exec();
    }
    BarraProgress->setVisible(false);
    BtCancelarClick();
}

} // namespace posto
