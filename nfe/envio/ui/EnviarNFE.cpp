#include "nfe/envio/ui/EnviarNFE.h"

#include "nfe/envio/ui/ContingenciaNFe.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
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
    resize(380, sizeHint().height());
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
    EnvioNFe envio(*m_conexao, portas, *this);
    resultado = envio.PEnviarNFe({m_codEmpresa, ENumNF->text().trimmed(), ESerie->text().trimmed()},
                                 imprimeDanfe, incluiCobranca);
}

void TfEnviarNFE::passo(const QString &texto)
{
    m_passos << texto;
    LbPasso->setText(texto);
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
