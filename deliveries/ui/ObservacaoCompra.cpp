#include "ObservacaoCompra.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace entregas {

TFObservacaoCompra::TFObservacaoCompra(QWidget *pai) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Observação de Compra"));
    auto *raiz = new QVBoxLayout(this);
    MemObs = new QPlainTextEdit(this);
    MemObs->setObjectName(QStringLiteral("MemObs"));
    MemObs->setTabChangesFocus(true);
    raiz->addWidget(MemObs, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Enter inside the memo is a new line of the observation.
    (new shell::TecladoDialogo(this))->livre(MemObs);
    resize(560, 300);
}

void TFObservacaoCompra::BtOkClick()
{
    if (MemObs->toPlainText().trimmed().isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("O preenchimento da observação de compra é obrigátorio. "));
        MemObs->setFocus();
        return;
    }
    accept();
}

bool TFObservacaoCompra::FEditaObservacao()
{
    MemObs->setFocus();
    return exec() == QDialog::Accepted;
}

} // namespace entregas
