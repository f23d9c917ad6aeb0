#include "SenhaAlcada.h"
#include "shell/ui/TecladoDialogo.h"

#include "security/MensagensSeguranca.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seguranca {

using shell::TipoMensagem;

TFCredenciaisAlcada::TFCredenciaisAlcada(db::Conexao &conexao, QWidget *parent)
    : DialogoSenha(parent), m_conexao(conexao)
{
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    EdUsuario = editMaiusculas(this, QStringLiteral("EdUsuario"), 10);
    EdSenha = editSenha(this, QStringLiteral("EdSenha"), 8);
    campos->addRow(QStringLiteral("Usuário:"), EdUsuario);
    campos->addRow(QStringLiteral("Senha:"), EdSenha);
    layout->addLayout(campos);

    BtOk = botao(this, QStringLiteral("&Ok"), QStringLiteral("BtOk"));
    BtCancelar = botao(this, QStringLiteral("&Cancelar"), QStringLiteral("BtCancelar"));
    layout->addLayout(linhaBotoes(BtOk, BtCancelar));

    PanelBiometria = new QFrame(this);
    PanelBiometria->setObjectName(QStringLiteral("PanelBiometria"));
    auto *bio = new QVBoxLayout(PanelBiometria);
    lbMensagemSenhaBiometrica = new QLabel(PanelBiometria);
    lbMensagemSenhaBiometrica->setObjectName(QStringLiteral("lbMensagemSenhaBiometrica"));
    LbAguardaLeitor = new QLabel(QStringLiteral("Aguarde..."), PanelBiometria);
    LbAguardaLeitor->setObjectName(QStringLiteral("LbAguardaLeitor"));
    LbAguardaLeitor->hide();
    BtReativarLeitor =
        botao(PanelBiometria, QStringLiteral("F2 - Reativar Leitor"), QStringLiteral("BtReativarLeitor"));
    bio->addWidget(lbMensagemSenhaBiometrica);
    bio->addWidget(LbAguardaLeitor);
    bio->addWidget(BtReativarLeitor);
    layout->addWidget(PanelBiometria);
    PanelBiometria->hide();

    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtReativarLeitor, &QPushButton::clicked, this, &TFCredenciaisAlcada::PReativaLeitor);

    try {
        const db::Resultado paraCad = m_conexao.consultar(QStringLiteral("select * from ParaCad"));
        if (!paraCad.vazio() && paraCad.primeira().temColuna(u"MODELOLEITORDIGITAL"))
            m_modeloLeitor = paraCad.primeira().texto(u"MODELOLEITORDIGITAL").trimmed();
    } catch (const db::ErroBanco &) {
        shell::mostraMensagem(
            TipoMensagem::Aviso, QStringLiteral("Aviso"),
            QStringLiteral(
                "Problemas ao abrir tabela ParaCad. Atualize a base de dados para solucionar o problema."));
    }
    // F2 wakes the reader; Esc first clears what was typed, then gives up.
    teclado()
        .executa(Qt::Key_F2,
                 [this] {
                     if (PanelBiometria->isVisible())
                         PReativaLeitor();
                 })
        .esc([this] {
            if (!EdUsuario->text().isEmpty() || !EdSenha->text().isEmpty()) {
                EdUsuario->clear();
                EdSenha->clear();
                EdUsuario->setFocus();
            } else {
                reject();
            }
        });
    ativaPreviewTeclas();
}

void TFCredenciaisAlcada::PAtivaLeitor()
{
    PanelBiometria->hide();
    adjustSize();
    if (m_modeloLeitor.isEmpty())
        return;
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (!leitor)
        return;
    try {
        if (!leitor->FAtivo()) {
            lbMensagemSenhaBiometrica->setText(QStringLiteral("Efetuando ativação do leitor biomêtrico..."));
            if (!leitor->FAtivaLeitor()) {
                lbMensagemSenhaBiometrica->setText(
                    QStringLiteral("Não foi possível ativar o leitor(Tecle F2 para tentar novamente.)"));
                PanelBiometria->show();
                adjustSize();
                return;
            }
        }
        lbMensagemSenhaBiometrica->setText(QStringLiteral("Leitor biomêtrico ativado."));
        leitor->OnCapturaRecebida = nullptr;
        leitor->OnCapturaConcluida = [this](bool acaoOk, const QString &mensagem) {
            PCapturaConcluida(acaoOk, mensagem);
        };
        leitor->OnErroCaptura = [](const QString &t) {
            shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), t);
        };
        m_ligado = true;
        leitor->PAtribuiModo(TSenhaBiometrica::ModoLeitura);
        if (!m_carregados) {
            UsuariosBiometricos = FCarregaUsuariosBiometricos();
            m_carregados = true;
        }
        leitor->PAtribuiCandidatos(UsuariosBiometricos);
        PanelBiometria->show();
        adjustSize();
    } catch (const std::exception &e) {
        const QString motivo = dynamic_cast<const shell::ErroNegocio *>(&e)
                                   ? static_cast<const shell::ErroNegocio &>(e).texto()
                                   : QString::fromUtf8(e.what());
        PanelBiometria->hide();
        adjustSize();
        shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"), m_erroAtivacao + motivo);
    }
}

TColecaoUsuarioBiometrico TFCredenciaisAlcada::FCarregaUsuariosBiometricos()
{
    return seguranca::FCarregaUsuariosBiometricos(m_conexao, {}, SomenteGerentes);
}

void TFCredenciaisAlcada::PCapturaConcluida(bool actionResult, const QString &mensagem)
{
    Q_UNUSED(actionResult);
    TSenhaBiometrica *leitor = LeitorBiometrico();
    if (!leitor)
        return;
    QString texto = mensagem;
    const std::optional<TUsuarioBiometrico> u = leitor->FIdentificaUsuario(UsuariosBiometricos);
    if (u) {
        // The finger proves who it is: no password is read back into the edit.
        EdUsuario->setText(u->Usuario);
        EdSenha->clear();
        m_usuarioDigital = u->Usuario;
        const bool aceito = validaEConfirma();
        m_usuarioDigital.clear();
        if (!aceito)
            texto = QStringLiteral("Não foi possível validar usuário.");
    } else {
        texto.clear();
        shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              seguranca::kMsgPermissaoNaoConcedida);
    }
    lbMensagemSenhaBiometrica->setText(texto);
}

void TFCredenciaisAlcada::PReativaLeitor()
{
    if (m_reativacaoEscondeMensagem)
        lbMensagemSenhaBiometrica->hide();
    LbAguardaLeitor->show();
    BtReativarLeitor->setEnabled(false);
    QApplication::processEvents();
    if (TSenhaBiometrica *leitor = LeitorBiometrico()) {
        bool reativado = false;
        try {
            reativado = leitor->FReativaLeitor();
        } catch (const shell::ErroNegocio &e) {
            shell::mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
        }
        if (reativado) {
            PAtivaLeitor();
            mostraInformacao(seguranca::kMsgReativacaoFeita);
        } else {
            mostraInformacao(seguranca::kMsgReativacaoNaoRealizada);
        }
    } else {
        shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              seguranca::kMsgLeitorBiometricoNaoEncontrado);
    }
    if (EdUsuario->isEnabled() && EdUsuario->isVisible())
        EdUsuario->setFocus();
    LbAguardaLeitor->hide();
    lbMensagemSenhaBiometrica->show();
    BtReativarLeitor->setEnabled(true);
}

void TFCredenciaisAlcada::done(int resultado)
{
    if (m_ligado) {
        if (TSenhaBiometrica *leitor = LeitorBiometrico())
            leitor->PLiberaLeitor();
        m_ligado = false;
    }
    UsuariosBiometricos.clear();
    m_carregados = false;
    DialogoSenha::done(resultado);
}

bool TFCredenciaisAlcada::validaEConfirma()
{
    if (!FValidaUsuario())
        return false;
    PConfirma();
    return true;
}

std::optional<CredenciaisUsuario> TFCredenciaisAlcada::credenciais()
{
    try {
        if (!m_usuarioDigital.isEmpty())
            return FCredenciaisDoUsuario(m_conexao, m_usuarioDigital);
        return FConfereCredenciais(m_conexao, EdUsuario->text(), EdSenha->text());
    } catch (const db::ErroBanco &e) {
        shell::mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Ocorreu um erro ao abrir a Tabela \"cadusua\",\r") +
                                  e.mensagem());
        return std::nullopt;
    }
}

void TFCredenciaisAlcada::mostraInformacao(const QString &texto)
{
    shell::mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

TFSenhaAlcada::TFSenhaAlcada(db::Conexao &conexao, QWidget *parent) : TFCredenciaisAlcada(conexao, parent)
{
    setObjectName(QStringLiteral("FSenhaAlcada"));
    setWindowTitle(QStringLiteral("Senha Alçada"));
    m_erroAtivacao = QStringLiteral("Problemas ao iniciar leitor biomêtrico.\rMotivo: ");
}

void TFSenhaAlcada::showEvent(QShowEvent *evento)
{
    TFCredenciaisAlcada::showEvent(evento);
    PAtivaLeitor();
    EdUsuario->setFocus();
}

bool TFSenhaAlcada::FValidaUsuario()
{
    const std::optional<CredenciaisUsuario> c = credenciais();
    if (!c)
        return false;
    if (c->situacao != SituacaoCredenciais::Aceitas && contaFalha())
        return false;
    if (c->situacao == SituacaoCredenciais::UsuarioInexistente) {
        mostraInformacao(shell::kMsgUsuarioNaoCadastrado);
        EdUsuario->clear();
        EdUsuario->setFocus();
        return false;
    }
    if (c->situacao == SituacaoCredenciais::SenhaInvalida) {
        mostraInformacao(shell::kMsgSenhaInvalida);
        EdSenha->clear();
        EdSenha->setFocus();
        return false;
    }
    if (c->situacao == SituacaoCredenciais::UsuarioInativo) {
        mostraInformacao(FMensagemCredenciais(c->situacao));
        EdUsuario->clear();
        EdSenha->clear();
        EdUsuario->setFocus();
        return false;
    }
    Decimal prazoMedioOrc;
    try {
        prazoMedioOrc = FPrazoMedioOrc(m_conexao);
    } catch (const db::ErroBanco &) {
        // Without the column only the user's own limit applies.
    }
    const QString recusa = FRecusaAlcada(*c, Modo, Pedido, prazoMedioOrc);
    if (!recusa.isEmpty()) {
        mostraInformacao(recusa);
        EdUsuario->setFocus();
        return false;
    }
    return true;
}

bool TFSenhaAlcada::contaFalha()
{
    // Guessing a manager's password is bounded as the login bounds it.
    if (++m_falhas <= 4)
        return false;
    shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"), seguranca::kMsgSemPermissaoOperacao);
    Autorizado = false;
    reject();
    return true;
}

void TFSenhaAlcada::PConfirma()
{
    Autorizado = true;
    Usuario = EdUsuario->text();
    accept();
}

TFSenhaLiberacao::TFSenhaLiberacao(db::Conexao &conexao, QWidget *parent)
    : TFCredenciaisAlcada(conexao, parent)
{
    setObjectName(QStringLiteral("FSenhaLiberacao"));
    setWindowTitle(QStringLiteral("Senha Alçada"));
    m_erroAtivacao = QStringLiteral("Problemas ao iniciar leitor biométrico.\rMotivo: ");
    m_reativacaoEscondeMensagem = false;
}

void TFSenhaLiberacao::showEvent(QShowEvent *evento)
{
    TFCredenciaisAlcada::showEvent(evento);
    Autorizado = false;
    EdUsuario->clear();
    EdSenha->clear();
    EdUsuario->setFocus();
    PAtivaLeitor();
}

bool TFSenhaLiberacao::FValidaUsuario()
{
    const std::optional<CredenciaisUsuario> c = credenciais();
    QString recusa;
    if (!c) {
        reject();
        return false;
    }
    if (c->situacao == SituacaoCredenciais::UsuarioInexistente) {
        recusa = shell::kMsgUsuarioNaoCadastrado;
        EdUsuario->clear();
    } else if (c->situacao == SituacaoCredenciais::SenhaInvalida) {
        recusa = shell::kMsgSenhaInvalida;
        EdSenha->clear();
    } else if (c->situacao == SituacaoCredenciais::UsuarioInativo) {
        recusa = FMensagemCredenciais(c->situacao);
    } else if (SomenteGerentes && !c->ehGerente()) {
        recusa = seguranca::kMsgUsuarioNaoEUmGerente;
    }
    if (recusa.isEmpty())
        return true;
    // One attempt only.
    mostraInformacao(recusa);
    reject();
    return false;
}

void TFSenhaLiberacao::PConfirma()
{
    Autorizado = true;
    accept();
}

} // namespace seguranca
