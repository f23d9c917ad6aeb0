#include "RelRecebe.h"

#include "shell/ui/TecladoDialogo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace posto {

TFRelRecebe::TFRelRecebe(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FRelRecebe"));
    setWindowTitle(QStringLiteral("Relatório de Recebimento"));
    setModal(true);
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral("Modelo para Impressão: "), this);
    grupo->setObjectName(QStringLiteral("RGModelo"));
    auto *opcoes = new QHBoxLayout(grupo);
    Modelo5 = new QRadioButton(QStringLiteral("Modelo 5"), grupo);
    Modelo5->setObjectName(QStringLiteral("Modelo5"));
    Modelo6 = new QRadioButton(QStringLiteral("Modelo 6"), grupo);
    Modelo6->setObjectName(QStringLiteral("Modelo6"));
    Modelo5->setChecked(true);
    opcoes->addWidget(Modelo5);
    opcoes->addWidget(Modelo6);
    layout->addWidget(grupo);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtImprime = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtImprime->setObjectName(QStringLiteral("BtImprime"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton *b : {BtImprime, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    connect(BtImprime, &QPushButton::clicked, this, [this] {
        m_modelo = Modelo6->isChecked() ? 6 : 5;
        accept();
    });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    // Enter moves on and presses a focused button, the up arrow goes back, Esc leaves with 0.
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles();
    Modelo5->setFocus();
}

int TFRelRecebe::FEscolheModelo(QWidget *pai)
{
    TFRelRecebe d(pai);
    return d.exec() == QDialog::Accepted ? d.m_modelo : 0;
}

} // namespace posto
