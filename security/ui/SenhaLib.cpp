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
    EdtSenha = editSenha(this, QStringLiteral("EdtSenha"));
    campos->addRow(QStringLiteral("Senha:"), EdtSenha);
    layout->addLayout(campos);
    btOkReceber = botao(this, QStringLiteral("&Ok"), QStringLiteral("btOkReceber"));
    btCancReceber = botao(this, QStringLiteral("&Cancelar"), QStringLiteral("btCancReceber"));
    layout->addLayout(linhaBotoes(btOkReceber, btCancReceber));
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
