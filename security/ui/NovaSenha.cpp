#include "NovaSenha.h"
#include "shell/ui/TecladoDialogo.h"

#include "DialogoSenha.h"
#include "security/HashSenha.h"
#include "security/MensagensSeguranca.h"
#include "security/SenhaUsuario.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/Mensagens.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seguranca {

namespace {

QLineEdit *campoSenha(const char *nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(8);
    // Passwords are typed in upper case, as the login takes them.
    PMantemMaiusculas(e);
    return e;
}

} // namespace

TFNovaSenha::TFNovaSenha(db::Conexao &conexao, QLineEdit *usuarioLogin, QLineEdit *senhaLogin,
                         QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_usuarioLogin(usuarioLogin), m_senhaLogin(senhaLogin)
{
    setObjectName(QStringLiteral("FNovaSenha"));
    setWindowTitle(QStringLiteral("Altera Senha"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    m_atual = campoSenha("SenhaAtual", this);
    m_nova = campoSenha("SenhaNova", this);
    m_confirma = campoSenha("ConfirmaSenha", this);
    campos->addRow(QStringLiteral("Digite a Senha Atual:"), m_atual);
    campos->addRow(QStringLiteral("Digite a Nova Senha:"), m_nova);
    campos->addRow(QStringLiteral("Confirme a Senha:"), m_confirma);
    layout->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("BtOk"));
    m_fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("BtFechar"));
    for (QPushButton *b : {m_ok, m_fechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    connect(m_ok, &QPushButton::clicked, this, &TFNovaSenha::BtOkClick);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    for (QLineEdit *campo : {m_atual, m_nova, m_confirma})
        teclado->confere(campo, [this, campo] { return confereCampo(campo); });
    // The up arrow goes back only from the new password to Ok, never round.
    for (QWidget *ponta : std::initializer_list<QWidget *>{m_atual, m_fechar})
        teclado->executa(ponta, Qt::Key_Up, [] {});
    if (parent) {
        const QPoint canto = parent->window()->geometry().topLeft();
        move(canto + QPoint(50, 70));
    }
}

void TFNovaSenha::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    m_atual->clear();
    m_nova->clear();
    m_confirma->clear();
    m_atual->setFocus();
}

void TFNovaSenha::aviso(const QString &texto, QLineEdit *volta)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
    volta->setFocus();
}

// The check of a field left with Enter; false keeps the focus there.
bool TFNovaSenha::confereCampo(QLineEdit *campo)
{
    if (campo == m_nova && m_nova->text().isEmpty()) {
        aviso(seguranca::kMsgNovaSenhaEmBranco, m_nova);
        return false;
    }
    if (campo == m_confirma) {
        if (m_confirma->text().isEmpty()) {
            aviso(seguranca::kMsgSenhaConfirmacaoEmBranco, m_confirma);
            return false;
        }
        if (m_confirma->text() != m_nova->text()) {
            m_confirma->clear();
            aviso(seguranca::kMsgSenhaConfirmacaoDiferenteNovaSenha, m_confirma);
            return false;
        }
    }
    return true;
}

void TFNovaSenha::BtOkClick()
{
    if (!confereCampo(m_nova) || !confereCampo(m_confirma))
        return;
    const QString usuario = m_usuarioLogin ? m_usuarioLogin->text().trimmed() : QString();
    try {
        const db::Resultado r = m_conexao.consultar(
            QStringLiteral("SELECT USUARIO, SENHAHASH FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
            {{QStringLiteral("PUSUARIO"), usuario}});
        if (!r.vazio()) {
            if (!FConfereSenha(m_atual->text(), r.primeira().texto(u"SENHAHASH").trimmed())) {
                m_atual->clear();
                aviso(QStringLiteral("Senha Atual não confere !!!"), m_atual);
                return;
            }
            const QString hash = FGeraHashSenha(m_nova->text());
            db::Transacao t(m_conexao);
            try {
                PGravaHashSenhaUsuario(m_conexao, usuario, hash);
                t.confirmar();
            } catch (...) {
                t.desfazer();
                throw;
            }
        }
    } catch (const db::ErroBanco &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Ocorreu um erro ao gravar a nova senha :\r") + e.mensagem());
        return;
    }
    if (m_senhaLogin)
        m_senhaLogin->setText(m_nova->text());
    if (m_usuarioLogin)
        m_usuarioLogin->setFocus();
    accept();
}

} // namespace seguranca
