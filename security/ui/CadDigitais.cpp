#include "CadDigitais.h"
#include "shell/ui/TecladoDialogo.h"

#include "security/MensagensSeguranca.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seguranca {

namespace {

QString textoErro(const std::exception &e)
{
    if (auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    if (auto *b = dynamic_cast<const db::ErroBanco *>(&e))
        return b->mensagem();
    return QString::fromUtf8(e.what());
}

} // namespace

TCadDigitais::TCadDigitais(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("CadDigitais"));
    setWindowTitle(QStringLiteral("Cadastro de Digitais"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    LbMensagem = new QLabel(QStringLiteral("Nenhum dispositivo Ativado!"), this);
    LbMensagem->setObjectName(QStringLiteral("LbMensagem"));
    LbMensagem->setAlignment(Qt::AlignCenter);
    layout->addWidget(LbMensagem);
    auto *dados = new QGridLayout;
    LbNumLeitores = new QLabel(this);
    LbLeitorAtual = new QLabel(this);
    MeNumSerie = new QPlainTextEdit(this);
    MeNumSerie->setReadOnly(true);
    MeNumSerie->setMaximumHeight(60);
    dados->addWidget(new QLabel(QStringLiteral("Número de Leitores:"), this), 0, 0);
    dados->addWidget(LbNumLeitores, 0, 1);
    dados->addWidget(new QLabel(QStringLiteral("Leitor Atual:"), this), 1, 0);
    dados->addWidget(LbLeitorAtual, 1, 1);
    dados->addWidget(new QLabel(QStringLiteral("Número de Série:"), this), 2, 0);
    dados->addWidget(MeNumSerie, 2, 1);
    layout->addLayout(dados);
    auto *botoes = new QHBoxLayout;
    auto cria = [&](const char *nome, const QString &legenda, const QString &dica) {
        auto *b = new QPushButton(legenda, this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtReativarLeitor = cria("BtReativarLeitor", QStringLiteral("Reativar Leitor"), QStringLiteral("F2"));
    BtnCadastrar = cria("BtnCadastrar", QStringLiteral("&Inclusão"), QStringLiteral("F3"));
    BtnTestar = cria("BtnTestar", QStringLiteral("&Testar"), QStringLiteral("F4"));
    BtnOK = cria("BtnOK", QStringLiteral("&Sair"), QStringLiteral("Sair"));
    layout->addLayout(botoes);
    BtnCadastrar->setEnabled(false);
    BtnTestar->setEnabled(false);
    connect(BtnCadastrar, &QPushButton::clicked, this, &TCadDigitais::BtnCadastrarClick);
    connect(BtnTestar, &QPushButton::clicked, this, &TCadDigitais::BtnTestarClick);
    connect(BtReativarLeitor, &QPushButton::clicked, this, &TCadDigitais::PReativaLeitor);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::reject);
    (new shell::TecladoDialogo(this))
        ->tecla(Qt::Key_F2, BtReativarLeitor)
        .tecla(Qt::Key_F3, BtnCadastrar)
        .tecla(Qt::Key_F4, BtnTestar)
        .tecla(Qt::Key_F5, BtnOK);
    PIniciaLeitor();
}

TCadDigitais::~TCadDigitais()
{
    soltaLeitor();
}

void TCadDigitais::PIniciaLeitor()
{
    try {
        FIniciaLeitorBiometrico(m_conexao);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Problemas ao iniciar leitor biomêtrico.\rMotivo: ") +
                                  textoErro(e));
    }
}

void TCadDigitais::ligaAvisos()
{
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (!leitor)
        return;
    leitor->OnCapturaRecebida = [this](bool ok) { PVerificaDigitalRepetida(ok); };
    leitor->OnCapturaConcluida = [this](bool ok, const QString &m) { PCapturaConcluida(ok, m); };
    leitor->OnAtualizaDigitais = [] {
        return shell::confirma(kTituloAtualizarDigitais, kMsgAtualizarDigitais);
    };
    leitor->OnErroCaptura = [](const QString &t) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), t);
    };
    leitor->PAtribuiCandidatos(UsuariosBiometricos);
    m_ligado = true;
}

// What every user of the reader does when done: idle, notices detached.
void TCadDigitais::soltaLeitor()
{
    if (!m_ligado)
        return;
    m_ligado = false;
    if (TSenhaBiometrica *leitor = LeitorBiometrico()) {
        leitor->PLiberaLeitor();
        leitor->PAtribuiCandidatos({});
    }
}

void TCadDigitais::PPreparaExecucao(const TDigitais &digitais, const QString &usuario)
{
    m_resultado = digitais;
    Usuario = usuario;
    // A finger already enrolled stays taken while its user is switched off.
    UsuariosBiometricos = FCarregaUsuariosBiometricos(m_conexao, Usuario, false, false);
    ligaAvisos();
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (leitor)
        leitor->PAtribuiDigitais(digitais);
    BtnCadastrar->setText(digitais.vazia() ? QStringLiteral("&Inclusão") : QStringLiteral("&Alteração"));
    if (leitor && leitor->FAtivo()) {
        LbMensagem->setText(QStringLiteral("Dispositivo pronto."));
        BtnCadastrar->setEnabled(true);
        BtnTestar->setEnabled(true);
        LbNumLeitores->setText(QString::number(leitor->FQuantidadeLeitores()));
        LbLeitorAtual->setText(QString::number(leitor->FLeitorAtual()));
        MeNumSerie->appendPlainText(leitor->PNumeroSerie());
    }
}

TDigitais TCadDigitais::PTerminaExecucao()
{
    TSenhaBiometrica *leitor = LeitorBiometrico();
    const bool sucesso = leitor && leitor->Situacao == TSenhaBiometrica::SituacaoSucesso;
    const TDigitais resultado = sucesso ? leitor->Digitais : m_resultado;
    soltaLeitor();
    return resultado;
}

TDigitais TCadDigitais::PExecuta(const TDigitais &digitais, const QString &usuario)
{
    PPreparaExecucao(digitais, usuario);
    exec();
    return PTerminaExecucao();
}

void TCadDigitais::BtnCadastrarClick()
{
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (!leitor)
        return;
    leitor->PAtribuiModo(TSenhaBiometrica::ModoCadastro);
    leitor->PLimpaDigitais();
    BtnCadastrar->setEnabled(false);
    BtnTestar->setEnabled(false);
    LbMensagem->setText(seguranca::kMsgPosicioneDedo3Vezes);
}

void TCadDigitais::BtnTestarClick()
{
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (!leitor)
        return;
    if (leitor->Digitais.vazia()) {
        LbMensagem->setText(QStringLiteral("Não existem digitais cadastradas."));
        return;
    }
    LbMensagem->setText(QStringLiteral("Posicione o dedo para testar digitais."));
    leitor->PAtribuiModo(TSenhaBiometrica::ModoConferencia);
    BtnCadastrar->setEnabled(false);
    BtnTestar->setEnabled(false);
}

void TCadDigitais::PReativaLeitor()
{
    LbMensagem->setText(QStringLiteral("Aguarde... reativando."));
    BtReativarLeitor->setEnabled(false);
    repaint();
    try {
        TSenhaBiometrica *leitor = LeitorBiometrico();
        if (!leitor) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                                  seguranca::kMsgLeitorBiometricoNaoEncontrado);
            LbMensagem->setText(QStringLiteral("Reativação não realizada."));
        } else if (leitor->FReativaLeitor()) {
            PIniciaLeitor();
            ligaAvisos();
            LbMensagem->setText(seguranca::kMsgReativacaoFeita);
        } else {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  seguranca::kMsgReativacaoNaoRealizada);
            LbMensagem->setText(QStringLiteral("Reativação não realizada."));
        }
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), textoErro(e));
    }
    BtReativarLeitor->setEnabled(true);
    BtnCadastrar->setEnabled(true);
    BtnTestar->setEnabled(true);
}

void TCadDigitais::PCapturaConcluida(bool, const QString &mensagem)
{
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (leitor && leitor->Modo == TSenhaBiometrica::ModoCadastro && leitor->Digitais.completa())
        BtnCadastrar->setText(QStringLiteral("&Alteração"));
    LbMensagem->setText(mensagem);
    QApplication::processEvents();
    if (mensagem == seguranca::kMsgCapturaRealizada || mensagem == seguranca::kMsgDigitaisComparadas) {
        BtnTestar->setEnabled(true);
        BtnCadastrar->setEnabled(true);
        BtnOK->setFocus();
    } else if (mensagem == seguranca::kMsgDigitalNaoConfere ||
               mensagem == seguranca::kMsgDigitaisNaoConferem) {
        BtnTestar->setEnabled(true);
        BtnCadastrar->setEnabled(true);
    }
}

void TCadDigitais::PVerificaDigitalRepetida(bool)
{
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (!leitor)
        return;
    const QByteArray modelo = leitor->PModeloCapturado();
    const TDigitais guardadas = leitor->Digitais;
    leitor->PAtribuiDigitais({modelo, modelo, modelo});
    std::optional<TUsuarioBiometrico> dono;
    try {
        dono = leitor->FIdentificaUsuario(UsuariosBiometricos);
    } catch (...) {
        leitor->PAtribuiDigitais(guardadas);
        throw;
    }
    leitor->PAtribuiDigitais(guardadas);
    if (dono) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QStringLiteral("Digital já cadastrada no banco."));
        throw CapturaRecusada{};
    }
}

} // namespace seguranca
