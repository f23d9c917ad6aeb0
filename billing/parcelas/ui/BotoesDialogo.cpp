#include "billing/parcelas/ui/BotoesDialogo.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace faturamento {

BotoesOkCancelar FBotoesOkCancelar(QDialog *dialogo, QBoxLayout *layout)
{
    auto *linha = new QHBoxLayout;
    linha->addStretch();
    BotoesOkCancelar b{new QPushButton(QStringLiteral("&OK"), dialogo),
                       new QPushButton(QStringLiteral("&Cancelar"), dialogo)};
    b.ok->setObjectName(QStringLiteral("BtOk"));
    b.cancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *p : {b.ok, b.cancelar}) {
        p->setAutoDefault(false);
        linha->addWidget(p);
    }
    layout->addLayout(linha);
    return b;
}

} // namespace faturamento
