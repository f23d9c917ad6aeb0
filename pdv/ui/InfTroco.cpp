#include "InfTroco.h"

#include "pdv/TrocoPdv.h"
#include "pdv/ui/GradeCampos.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

namespace {

QLineEdit *campo(QWidget *pai, const char *nome, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight);
    e->setReadOnly(somenteLeitura);
    e->setFocusPolicy(somenteLeitura ? Qt::NoFocus : Qt::StrongFocus);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16);
    return e;
}

} // namespace

TFInfTroco::TFInfTroco(const Decimal &totalPedido, int decimaisPreco, QWidget *parent)
    : QDialog(parent), m_total(totalPedido), m_decimais(decimaisPreco)
{
    setObjectName(QStringLiteral("PanelGravar"));
    setWindowTitle(QStringLiteral("Troco"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    TotalPedido = campo(this, "TotalPedido", true);
    ValorPago = campo(this, "ValorPago", false);
    Troco = campo(this, "Troco", true);
    form->addRow(QStringLiteral("Total do Pedido"), TotalPedido);
    form->addRow(QStringLiteral("Valor Pago"), ValorPago);
    form->addRow(QStringLiteral("Troco"), Troco);
    layout->addLayout(form);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOkTroco = new QPushButton(QStringLiteral("&Ok"), this);
    BtOkTroco->setObjectName(QStringLiteral("BtOkTroco"));
    BtOkTroco->setAutoDefault(false);
    botoes->addWidget(BtOkTroco);
    layout->addLayout(botoes);
    connect(BtOkTroco, &QPushButton::clicked, this, &TFInfTroco::BtOkTrocoClick);

    TotalPedido->setText(textoValor(m_total));
    setTabOrder(ValorPago, BtOkTroco);
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles().esc([this] { reject(); }).confere(ValorPago, [this] {
        return ValorPagoExit();
    });
    ValorPago->setFocus();
}

bool TFInfTroco::ValorPagoExit()
{
    const TrocoCalculado t =
        pdv::ValorPagoExit(m_total, shell::FValorDigitado(ValorPago->text(), m_decimais), m_decimais);
    if (!shell::mostraRecusa(this, t)) {
        Troco->clear();
        return false;
    }
    ValorPago->setText(textoValor(shell::FValorDigitado(ValorPago->text(), m_decimais)));
    Troco->setText(textoValor(t.troco));
    return true;
}

void TFInfTroco::BtOkTrocoClick()
{
    // A click straight from the amount leaves it as Enter would.
    if (!ValorPagoExit())
        return;
    accept();
}

bool TFInfTroco::FInformaTroco(const Decimal &totalPedido, int decimaisPreco, QWidget *parent)
{
    TFInfTroco dlg(totalPedido, decimaisPreco, parent);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace pdv
