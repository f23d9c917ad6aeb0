#include "DescFretePDV.h"

#include "pdv/DescontoFrete.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

TFDescFretePDV::TFDescFretePDV(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDescFretePDV"));
    setWindowTitle(QStringLiteral("Descontos / Frete"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    const auto valor = [this](const char *nome) {
        auto *e = new shell::EditorValor(2, this, false);
        e->setObjectName(QString::fromLatin1(nome));
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    DescontoValor = valor("DescontoValor");
    DescontoPerc = valor("DescontoPerc");
    DescontoPerc->setMaxLength(5);
    Frete = valor("Frete");
    campos->addRow(QStringLiteral("Desconto Valor"), DescontoValor);
    campos->addRow(QStringLiteral("Desconto %"), DescontoPerc);
    campos->addRow(QStringLiteral("Frete"), Frete);
    layout->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOkDesc = new QPushButton(QStringLiteral("&Ok"), this);
    BtOkDesc->setObjectName(QStringLiteral("BtOkDesc"));
    BtOkDesc->setAutoDefault(false);
    botoes->addWidget(BtOkDesc);
    layout->addLayout(botoes);
    connect(BtOkDesc, &QPushButton::clicked, this, &TFDescFretePDV::BtOkDescClick);

    setTabOrder(DescontoValor, DescontoPerc);
    setTabOrder(DescontoPerc, Frete);
    setTabOrder(Frete, BtOkDesc);
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles()
        .confere(DescontoValor,
                 [this] { return confere(FValidaDescontoValor(DescontoValor->valor(), m_totalPedido)); })
        .confere(DescontoPerc, [this] { return confere(FValidaDescontoPerc(DescontoPerc->valor())); })
        .confere(Frete, [this] { return confere(FValidaFrete(Frete->valor())); });
}

bool TFDescFretePDV::confere(const shell::Recusa &recusa)
{
    return shell::mostraRecusa(this, recusa);
}

bool TFDescFretePDV::PInformaDescontoFrete(DadosDescontoFrete &dados, const Decimal &totalPedido)
{
    m_totalPedido = totalPedido;
    DescontoValor->defineValor(dados.descontoValor);
    DescontoPerc->defineValor(dados.descontoPerc);
    Frete->defineValor(dados.frete);
    DescontoValor->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    dados.descontoValor = DescontoValor->valor();
    dados.descontoPerc = DescontoPerc->valor();
    dados.frete = Frete->valor();
    return true;
}

void TFDescFretePDV::BtOkDescClick()
{
    if (confere(FConfereDescontoFrete(DescontoPerc->valor(), DescontoValor->valor(), Frete->valor(),
                                      m_totalPedido)))
        accept();
}

} // namespace pdv
