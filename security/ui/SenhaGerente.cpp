#include "SenhaGerente.h"
#include "shell/ui/TecladoDialogo.h"

#include "SenhaAlcada.h"

#include "security/HashSenha.h"
#include "security/MensagensSeguranca.h"
#include "security/SenhaLiberacao.h"
#include "shell/nucleo/Mensagens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seguranca {

using shell::TipoMensagem;

TFSenhaGerente::TFSenhaGerente(db::Conexao &conexao, QWidget *parent)
    : DialogoSenha(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FSenhaGerente"));
    setWindowTitle(QStringLiteral("Senha"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Informe a senha para liberação"), this));
    Password = editSenha(this, QStringLiteral("Password"));
    layout->addWidget(Password);
    auto *botoes = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = botao(this, QStringLiteral("&Cancel"), QStringLiteral("CancelBtn"));
    BtSenhaAlcada = botao(this, QStringLiteral("Senha &Alçada"), QStringLiteral("BtSenhaAlcada"));
    BtSenhaAlcada->hide();
    botoes->addWidget(BtSenhaAlcada);
    botoes->addStretch();
    botoes->addWidget(OKBtn);
    botoes->addWidget(CancelBtn);
    layout->addLayout(botoes);
    connect(OKBtn, &QPushButton::clicked, this, &TFSenhaGerente::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtSenhaAlcada, &QPushButton::clicked, this, &TFSenhaGerente::BtSenhaAlcadaClick);
    // In the password edit Enter is the default button and Esc the cancel button.
    teclado().executa(Password, Qt::Key_Return, [this] { OKBtn->click(); }).esc([this] {
        CancelBtn->click();
    });
    ativaPreviewTeclas();
}

bool TFSenhaGerente::FConfirmaSenha(const QString &hashEsperado, bool mostraAlcada)
{
    m_hashEsperado = hashEsperado;
    BtSenhaAlcada->setVisible(mostraAlcada);
    Password->setFocus();
    return exec() == QDialog::Accepted;
}

bool TFSenhaGerente::FConfirmaSenha(bool mostraAlcada)
{
    return FConfirmaSenha(FHashSenhaLiberacao(m_conexao), mostraAlcada);
}

void TFSenhaGerente::OKBtnClick()
{
    if (Tentativas < 3) {
        if (!FConfereSenha(Password->text(), m_hashEsperado)) {
            shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"),
                                  QStringLiteral("Senha Inválida!"));
            Tentativas += 1;
            Password->clear();
            Password->setFocus();
        } else {
            accept();
            return;
        }
    }
    if (Tentativas >= 3) {
        shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              seguranca::kMsgSemPermissaoOperacao);
        reject();
    }
}

void TFSenhaGerente::BtSenhaAlcadaClick()
{
    TFSenhaAlcada alcada(m_conexao, this);
    alcada.SomenteGerentes = true;
    alcada.exec();
    if (alcada.Autorizado) {
        UsuarioAlcada = alcada.Usuario;
        accept();
    }
}

} // namespace seguranca
