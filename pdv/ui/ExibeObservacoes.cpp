#include "ExibeObservacoes.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

TFExibeObservacoes::TFExibeObservacoes(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FExibeObservacoes"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    Observacoes = new QPlainTextEdit(this);
    Observacoes->setObjectName(QStringLiteral("Observacoes"));
    Observacoes->setReadOnly(true);
    Observacoes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Observacoes->setMinimumSize(420, 220);
    layout->addWidget(Observacoes);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setToolTip(QStringLiteral("Ok (Alt + O)"));
    botoes->addWidget(BtOk);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TFExibeObservacoes::PExibe(const QString &titulo, const QString &texto)
{
    setWindowTitle(titulo);
    Observacoes->setPlainText(texto);
    BtOk->setFocus();
    exec();
}

} // namespace pdv
