#include "nfe/envio/ui/EnviarNFE.h"

#include "nfe/envio/ui/ContingenciaNFe.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/EsperaTransmissaoTela.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nfe {

TfEnviarNFE *fEnviarNFE = nullptr;

namespace {

void deixaPintar()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Closes the window on leaving the sending, whatever way it leaves.
struct FechaAoSair
{
    QDialog *janela;
    ~FechaAoSair() { janela->hide(); }
};

} // namespace

TfEnviarNFE::TfEnviarNFE(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fEnviarNFE"));
    setWindowTitle(kTituloEnviarNFE);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    ENumNF = new QLineEdit(this);
    ENumNF->setObjectName(QStringLiteral("ENumNF"));
    ENumNF->setReadOnly(true);
    ENumNF->setMaxLength(8);
    ESerie = new QLineEdit(this);
    ESerie->setObjectName(QStringLiteral("ESerie"));
    ESerie->setReadOnly(true);
    ESerie->setMaxLength(3);
    for (QLineEdit *e : {ENumNF, ESerie}) {
        e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 16);
    }
    campos->addRow(QStringLiteral("Nota Fiscal"), ENumNF);
    campos->addRow(QStringLiteral("Série"), ESerie);
    raiz->addLayout(campos);
    LbPasso = new QLabel(this);
    LbPasso->setObjectName(QStringLiteral("LbPasso"));
    LbPasso->setAlignment(Qt::AlignCenter);
    LbPasso->setMinimumHeight(LbPasso->fontMetrics().lineSpacing() * 2);
    QFont f = LbPasso->font();
    f.setBold(true);
    LbPasso->setFont(f);
    raiz->addWidget(LbPasso);
    LbTempo = new QLabel(this);
    LbTempo->setObjectName(QStringLiteral("LbTempo"));
    LbTempo->setAlignment(Qt::AlignCenter);
    raiz->addWidget(LbTempo);
    LbEspera = new QLabel(this);
    LbEspera->setObjectName(QStringLiteral("LbEspera"));
    LbEspera->setAlignment(Qt::AlignCenter);
    LbEspera->setMinimumHeight(LbEspera->fontMetrics().lineSpacing());
    raiz->addWidget(LbEspera);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setAutoDefault(false);
    BtCancelar->setEnabled(false);
    botoes->addWidget(BtCancelar);
    botoes->addStretch();
    raiz->addLayout(botoes);
    connect(BtCancelar, &QPushButton::clicked, this, &TfEnviarNFE::interrompe);
    m_relogio = new QTimer(this);
    m_relogio->setInterval(250);
    connect(m_relogio, &QTimer::timeout, this, &TfEnviarNFE::mostraTempo);
    resize(420, sizeHint().height());
}

TfEnviarNFE::~TfEnviarNFE() = default;

void TfEnviarNFE::defineEnvio(db::Conexao &conexao, const QString &codEmpresa, const PortasEnvioNFe *portas)
{
    m_conexao = &conexao;
    m_codEmpresa = codEmpresa;
    m_portasProprias = portas != nullptr;
    if (portas)
        m_portas = *portas;
}

void TfEnviarNFE::PEnviarNFe(bool imprimeDanfe, bool incluiCobranca, QString &resultado)
{
    const PortasEnvioNFe portas = m_portasProprias ? m_portas : PortasProgramaNFe::programa().portas();
    if (!m_conexao || !portas.xml || !portas.assinatura || !portas.transmissao) {
        mensagem(kMsgEnvioIndisponivel);
        resultado = kMsgEnvioIndisponivel;
        return;
    }
    show();
    raise();
    deixaPintar();
    FechaAoSair fecha{this};
    m_escopo = std::make_unique<shell::EscopoEspera>(this);
    BtCancelar->setEnabled(true);
    BtCancelar->setText(QStringLiteral("&Cancelar"));
    m_tempoPasso.start();
    m_relogio->start();
    struct Encerra
    {
        TfEnviarNFE *f;
        ~Encerra()
        {
            f->m_relogio->stop();
            f->BtCancelar->setEnabled(false);
            f->m_escopo.reset();
        }
    } encerra{this};
    EnvioNFe envio(*m_conexao, portas, *this);
    resultado = envio.PEnviarNFe({m_codEmpresa, ENumNF->text().trimmed(), ESerie->text().trimmed()},
                                 imprimeDanfe, incluiCobranca);
}

bool TfEnviarNFE::envioInterrompido()
{
    return m_escopo && m_escopo->sinal().pedido();
}

void TfEnviarNFE::interrompe()
{
    if (!m_escopo)
        return;
    m_escopo->sinal().pede();
    BtCancelar->setEnabled(false);
    BtCancelar->setText(QStringLiteral("Cancelando..."));
}

void TfEnviarNFE::reject()
{
    if (m_escopo)
        interrompe();
    else
        QDialog::reject();
}

void TfEnviarNFE::iniciaEspera(const QString &passo, const shell::SinalInterrupcao &)
{
    LbEspera->setText(passo);
    // The wait takes input for the Cancel: none may reach the program's other windows meanwhile.
    m_filtro = std::make_unique<shell::FiltroEntradaEspera>(this);
}

void TfEnviarNFE::terminaEspera()
{
    m_filtro.reset();
    LbEspera->clear();
}

void TfEnviarNFE::mostraTempo()
{
    LbTempo->setText(QStringLiteral("Tempo decorrido: %1 s").arg(m_tempoPasso.elapsed() / 1000));
}

void TfEnviarNFE::passo(const QString &texto)
{
    m_passos << texto;
    LbPasso->setText(texto);
    m_tempoPasso.start();
    mostraTempo();
    deixaPintar();
}

void TfEnviarNFE::mensagem(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, kTituloEnviarNFE, texto);
}

EscolhaContingencia TfEnviarNFE::escolheContingencia(const OpcoesContingencia &opcoes)
{
    return TFContingenciaNFe::escolhe(opcoes, this);
}

GuardaEnviarNFE::GuardaEnviarNFE(QWidget *parent)
{
    if (!fEnviarNFE)
        fEnviarNFE = new TfEnviarNFE(parent);
}

GuardaEnviarNFE::~GuardaEnviarNFE()
{
    delete fEnviarNFE;
    fEnviarNFE = nullptr;
}

} // namespace nfe
