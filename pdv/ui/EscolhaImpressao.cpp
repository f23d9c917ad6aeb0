#include "EscolhaImpressao.h"

#include "pdv/DescontoFrete.h"
#include "shell/db/Erros.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pdv {

TFEscolhaImpressao::TFEscolhaImpressao(db::Conexao &conexao, const QDate &hoje, int anoBase, QWidget *parent)
    : QDialog(parent), m_hoje(hoje), m_anoBase(anoBase)
{
    setObjectName(QStringLiteral("FEscolhaImpressao"));
    setWindowTitle(QStringLiteral("Impressão do PDV"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    SpinEditNCopias = new QSpinBox(this);
    SpinEditNCopias->setObjectName(QStringLiteral("SpinEditNCopias"));
    SpinEditNCopias->setRange(1, 100);
    SpinEditNCopias->setValue(1);
    SpinEditNCopias->setEnabled(FPodeAlterarCopias(conexao));
    campos->addRow(QStringLiteral("N° de vias"), SpinEditNCopias);
    layout->addLayout(campos);
    auto *grupo = new QGroupBox(QStringLiteral("Impressão Rave"), this);
    auto *g = new QVBoxLayout(grupo);
    ckModelo1 = new QCheckBox(QStringLiteral("Modelo 1 - Orçamento"), grupo);
    ckModelo1->setObjectName(QStringLiteral("ckModelo1"));
    ckModelo2 = new QCheckBox(QStringLiteral("Modelo 2 - Contrato"), grupo);
    ckModelo2->setObjectName(QStringLiteral("ckModelo2"));
    ckModelo1->setChecked(true);
    ckModelo2->setChecked(true);
    g->addWidget(ckModelo1);
    g->addWidget(ckModelo2);
    layout->addWidget(grupo);
    auto *datas = new QFormLayout;
    DtValidade = new shell::EditorData(this);
    DtValidade->setObjectName(QStringLiteral("DtValidade"));
    DtValidade->setToolTip(QStringLiteral("Data de Validade"));
    datas->addRow(QStringLiteral("Data de Validade"), DtValidade);
    layout->addLayout(datas);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setAutoDefault(false);
    botoes->addWidget(BtOk);
    layout->addLayout(botoes);

    connect(ckModelo1, &QCheckBox::toggled, this, &TFEscolhaImpressao::ckModelo1Click);
    connect(ckModelo2, &QCheckBox::toggled, this, &TFEscolhaImpressao::ckModelo1Click);
    connect(BtOk, &QPushButton::clicked, this, &TFEscolhaImpressao::BtOkClick);

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles()
        .esc([this] {
            ckModelo1->setChecked(false);
            ckModelo2->setChecked(false);
            reject();
        })
        .confere(DtValidade, [this] { return !ckModelo1->isChecked() || FValidaDataValidade(); });
}

bool TFEscolhaImpressao::FPodeAlterarCopias(db::Conexao &conexao)
{
    try {
        const db::Resultado r = conexao.consultar(QStringLiteral(" select ParaFat.AltNumCop from ParaFat"));
        return !r.vazio() && r.primeira().texto(u"ALTNUMCOP") == u"S";
    } catch (const db::ErroBanco &) {
        // An older database without the column lets the copies be changed.
        return true;
    }
}

void TFEscolhaImpressao::ckModelo1Click()
{
    BtOk->setEnabled(ckModelo1->isChecked() || ckModelo2->isChecked());
    DtValidade->setEnabled(ckModelo1->isChecked());
    if (!ckModelo1->isChecked())
        DtValidade->clear();
}

bool TFEscolhaImpressao::FValidaDataValidade()
{
    QString completada;
    const shell::Recusa r =
        pdv::FValidaDataValidade(DtValidade->text(), m_dataPedido, m_hoje, m_anoBase, completada);
    if (r.aceita())
        DtValidade->setText(completada);
    return shell::mostraRecusa(this, r);
}

void TFEscolhaImpressao::BtOkClick()
{
    if (ckModelo1->isChecked() && !FValidaDataValidade())
        return;
    accept();
}

bool TFEscolhaImpressao::PExecuta(int &copias, bool &modelo1, bool &modelo2, QString &validade,
                                  const QDate &dataPedido)
{
    m_dataPedido = dataPedido;
    DtValidade->setText(validade);
    copias = SpinEditNCopias->value();
    modelo1 = modelo2 = false;
    validade.clear();
    if (exec() != QDialog::Accepted)
        return false;
    copias = SpinEditNCopias->value();
    modelo1 = ckModelo1->isChecked();
    modelo2 = ckModelo2->isChecked();
    if (modelo1)
        validade = DtValidade->text();
    return true;
}

} // namespace pdv
