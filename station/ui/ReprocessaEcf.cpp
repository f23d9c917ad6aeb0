#include "ReprocessaEcf.h"

#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"
#include "station/MensagensPosto.h"
#include "station/ReprocessaEcf.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace posto {

namespace {

const QString kInformacao = QStringLiteral("Informação");

bool confereData(shell::EditorData *campo, const QString &branco, const QString &nome)
{
    if (campo->vazio()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kInformacao, branco);
        campo->setFocus();
        return false;
    }
    return shell::FValidaData(campo, nome);
}

} // namespace

TFReprocessaECF::TFReprocessaECF(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FReprocessaECF"));
    setWindowTitle(QStringLiteral("Reprocessa ECF"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    LbTexto = new QLabel(
        QStringLiteral("O sistema irá gerar pedidos e atualizar estoque para  as vendas realizadas no ECF."),
        this);
    LbTexto->setObjectName(QStringLiteral("LbTexto"));
    LbTexto->setWordWrap(true);
    layout->addWidget(LbTexto);

    auto *periodo = new QGroupBox(QStringLiteral("Período"), this);
    auto *linha = new QHBoxLayout(periodo);
    DataIni = new shell::EditorData(periodo);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataFim = new shell::EditorData(periodo);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    for (shell::EditorData *d : {DataIni, DataFim})
        d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    linha->addWidget(DataIni);
    linha->addWidget(new QLabel(QStringLiteral("a"), periodo));
    linha->addWidget(DataFim);
    linha->addStretch();
    layout->addWidget(periodo);

    CkGerarEstoque = new QCheckBox(QStringLiteral("Gerar Estoque"), this);
    CkGerarEstoque->setObjectName(QStringLiteral("CkGerarEstoque"));
    layout->addWidget(CkGerarEstoque);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("Iniciar"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtSair = new QPushButton(QStringLiteral("Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton *b : {BtOk, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    BarraProgresso = new QProgressBar(this);
    BarraProgresso->setObjectName(QStringLiteral("BarraProgresso"));
    BarraProgresso->setRange(0, 1);
    BarraProgresso->setValue(0);
    layout->addWidget(BarraProgresso);

    setTabOrder(DataIni, DataFim);
    setTabOrder(DataFim, CkGerarEstoque);
    setTabOrder(CkGerarEstoque, BtOk);
    setTabOrder(BtOk, BtSair);

    connect(BtOk, &QPushButton::clicked, this, &TFReprocessaECF::BtOkClick);
    connect(BtSair, &QPushButton::clicked, this, &TFReprocessaECF::close);
    (new shell::TecladoDialogo(this))
        ->antesDosControles()
        .esc([this] { close(); })
        .confere(DataIni, [this] { return DataIniExit2(); })
        .confere(DataFim, [this] { return DataFimExit2(); });

    // Running writes orders and stock: the level of including is needed.
    BtOk->setEnabled(shell::FNivelAcessoForm(shell::globais().UsuarioAtual, objectName()).toInt() >= 2);
    resize(sizeHint().expandedTo(QSize(440, 0)));
    DataIni->setFocus();
}

TFReprocessaECF *TFReprocessaECF::abre(db::Conexao &conexao)
{
    // One window at a time: opening it again brings the open one forward.
    static QPointer<TFReprocessaECF> aberto;
    if (!aberto)
        aberto = new TFReprocessaECF(conexao);
    aberto->show();
    aberto->raise();
    aberto->activateWindow();
    return aberto;
}

bool TFReprocessaECF::DataIniExit2()
{
    return confereData(DataIni, posto::kMsgDataInicialEmBranco, QStringLiteral("Data inicial "));
}

bool TFReprocessaECF::DataFimExit2()
{
    return confereData(DataFim, posto::kMsgDataFinalEmBranco, QStringLiteral("Data final "));
}

void TFReprocessaECF::habilita(bool sim)
{
    for (QWidget *w : std::initializer_list<QWidget *>{DataIni, DataFim, CkGerarEstoque, BtSair})
        w->setEnabled(sim);
    BtOk->setEnabled(sim &&
                     shell::FNivelAcessoForm(shell::globais().UsuarioAtual, objectName()).toInt() >= 2);
}

void TFReprocessaECF::BtOkClick()
{
    if (m_executando || !BtOk->isEnabled() || !DataIniExit2() || !DataFimExit2())
        return;
    PedidoReprocessaEcf pedido;
    pedido.codEmpresa = shell::globais().CodEmpresaAtual;
    pedido.inicio = DataIni->valor();
    pedido.fim = DataFim->valor();
    pedido.geraEstoque = CkGerarEstoque->isChecked();
    pedido.grupoCombustivel = shell::globais().GrupoCombustivelEcf;
    pedido.progresso = [this](int feitos, int total) {
        BarraProgresso->setRange(0, total);
        BarraProgresso->setValue(feitos);
        // The bar moves while the run goes on; nothing typed or clicked reaches the form meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };

    m_executando = true;
    habilita(false);
    ResultadoReprocessaEcf r;
    bool ok = false;
    try {
        r = PReprocessaEcf(m_conexao, shell::sessaoAtual(), pedido);
        ok = true;
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kInformacao, e.texto());
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
    m_executando = false;
    habilita(true);
    BarraProgresso->setRange(0, 1);
    BarraProgresso->setValue(0);
    if (!ok)
        return;
    if (r.cupons == 0) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kInformacao, mensagemSemVendasEcf());
        DataIni->setFocus();
        return;
    }
    const QString semPedido = FMensagemCuponsSemPedido(r.semPedido);
    if (!semPedido.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), semPedido);
    close();
}

void TFReprocessaECF::closeEvent(QCloseEvent *e)
{
    // Not QDialog's own: it would reject, and rejecting here closes.
    if (m_executando)
        e->ignore();
    else
        e->accept();
}

void TFReprocessaECF::reject()
{
    close();
}

void TFReprocessaECF::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_centrado)
        return;
    m_centrado = true;
    if (QScreen *tela = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        move(r.topLeft());
    }
}

} // namespace posto
