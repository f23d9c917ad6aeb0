#include "OpcoesImpEncerrante.h"

#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace posto {

TFOpcoesImpEncerrante::TFOpcoesImpEncerrante(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FOpcoesImpEncerrante"));
    setWindowTitle(QStringLiteral("Impressão do Encerrante"));
    auto *v = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Impressão do Encerrante "), this);
    grupo->setObjectName(QStringLiteral("RgConfig"));
    auto *g = new QGridLayout(grupo);
    RgGeral = new QRadioButton(QStringLiteral("Relatório &geral"), grupo);
    RgCaixa = new QRadioButton(QStringLiteral("Relatório por &caixa"), grupo);
    RgAmbos = new QRadioButton(QStringLiteral("Am&bos"), grupo);
    g->addWidget(RgGeral, 0, 0);
    g->addWidget(RgCaixa, 0, 1);
    g->addWidget(RgAmbos, 1, 0);
    RgGeral->setChecked(true);
    v->addWidget(grupo);
    CkAnalitico = new QCheckBox(QStringLiteral("Imprimir relatório &analítico"), this);
    CkAnalitico->setObjectName(QStringLiteral("CkAnalitico"));
    CkAnalitico->setChecked(true);
    v->addWidget(CkAnalitico);
    auto *botoes = new QHBoxLayout;
    BtConfirmar = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtConfirmar->setObjectName(QStringLiteral("BtConfirmar"));
    BtRetornar = new QPushButton(QStringLiteral("&Retornar"), this);
    BtRetornar->setObjectName(QStringLiteral("BtRetornar"));
    botoes->addStretch();
    botoes->addWidget(BtConfirmar);
    botoes->addWidget(BtRetornar);
    v->addLayout(botoes);
    connect(BtConfirmar, &QPushButton::clicked, this, &TFOpcoesImpEncerrante::BtConfirmarClick);
    connect(BtRetornar, &QPushButton::clicked, this, &QDialog::reject);
    (new shell::TecladoDialogo(this))->antesDosControles();
    BtConfirmar->setDefault(true);
}

void TFOpcoesImpEncerrante::BtConfirmarClick()
{
    m_opcoes.analitico = CkAnalitico->isChecked();
    m_opcoes.porCaixa = RgCaixa->isChecked();
    m_opcoes.ambos = RgAmbos->isChecked();
    accept();
}

OpcoesImpEncerrante TFOpcoesImpEncerrante::FExecuta(QWidget *parent)
{
    TFOpcoesImpEncerrante d(parent);
    d.exec();
    return d.opcoes();
}

} // namespace posto
