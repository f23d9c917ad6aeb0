#include "SenhaLib.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seguranca {

TFSenhaLib::TFSenhaLib(QWidget *parent) : DialogoSenha(parent)
{
    setObjectName(QStringLiteral("FSenhaLib"));
    setWindowTitle(QStringLiteral("Liberação"));
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    EdtSenha = new QLineEdit(this);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    EdtSenha->setEchoMode(QLineEdit::Password);
    maiusculas(EdtSenha);
    campos->addRow(QStringLiteral("Senha:"), EdtSenha);
    layout->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    btOkReceber = new QPushButton(QStringLiteral("&Ok"), this);
    btOkReceber->setObjectName(QStringLiteral("btOkReceber"));
    btOkReceber->setAutoDefault(false);
    btCancReceber = new QPushButton(QStringLiteral("&Cancelar"), this);
    btCancReceber->setObjectName(QStringLiteral("btCancReceber"));
    btCancReceber->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(btOkReceber);
    botoes->addWidget(btCancReceber);
    layout->addLayout(botoes);
    connect(btOkReceber, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancReceber, &QPushButton::clicked, this, [this] {
        m_cancelado = true;
        reject();
    });
    ativaPreviewTeclas();
}

std::optional<QString> TFSenhaLib::FDigitaSenha()
{
    m_cancelado = false;
    EdtSenha->clear();
    EdtSenha->setFocus();
    exec();
    if (m_cancelado)
        return std::nullopt;
    return EdtSenha->text();
}

} // namespace seguranca
