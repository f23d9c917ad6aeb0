#include "DescFretePdvTabela.h"

#include "pdv/DescontoFrete.h"
#include "pdv/ui/FrameComboBox.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pdv {

TFDescFretePdvTabela::TFDescFretePdvTabela(db::Conexao &conexao, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDescFretePdvTabela"));
    setWindowTitle(QStringLiteral("Descontos / Frete"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    FreFrete = new TFreComboBox(QStringLiteral("Frete"), QStringLiteral("TbFrete"),
                                QStringLiteral("CODLOCAL"), QStringLiteral("DESCRICAO"), 3, false, this);
    FreFrete->setObjectName(QStringLiteral("FreFrete"));
    layout->addWidget(FreFrete);
    const auto valor = [this](const char *nome, int casas) {
        auto *e = new shell::EditorValor(casas, this, false);
        e->setObjectName(QString::fromLatin1(nome));
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    auto *campos = new QFormLayout;
    Quantidade = valor("Quantidade", 0);
    Quantidade->setEnabled(false);
    Frete = valor("Frete", 2);
    Frete->setReadOnly(true);
    Frete->setFocusPolicy(Qt::NoFocus);
    DescontoValor = valor("DescontoValor", 2);
    DescontoPerc = valor("DescontoPerc", 2);
    campos->addRow(QStringLiteral("Quantidade"), Quantidade);
    campos->addRow(QStringLiteral("Valor Total"), Frete);
    campos->addRow(QStringLiteral("Desconto Valor"), DescontoValor);
    campos->addRow(QStringLiteral("Desconto %"), DescontoPerc);
    layout->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOkDesc = new QPushButton(QStringLiteral("&Ok"), this);
    BtOkDesc->setObjectName(QStringLiteral("BtOkDesc"));
    BtOkDesc->setAutoDefault(false);
    botoes->addWidget(BtOkDesc);
    layout->addLayout(botoes);

    FreFrete->PConfigura(conexao, BtOkDesc, false, true, true);
    connect(BtOkDesc, &QPushButton::clicked, this, &TFDescFretePdvTabela::BtOkDescClick);
    connect(Quantidade, &QLineEdit::textChanged, this, &TFDescFretePdvTabela::QuantidadeChange);
    connect(FreFrete->cbMostraCodigo, &QComboBox::activated, this, [this] { FreFreteExit(); });

    setTabOrder(FreFrete->edCodigo, FreFrete->cbMostraCodigo);
    setTabOrder(FreFrete->cbMostraCodigo, Quantidade);
    setTabOrder(Quantidade, DescontoValor);
    setTabOrder(DescontoValor, DescontoPerc);
    setTabOrder(DescontoPerc, BtOkDesc);
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado
        ->antesDosControles()
        // The code's Enter places the focus itself: the quantity when a line was found.
        .tecla(FreFrete->edCodigo, Qt::Key_Return,
               [this] {
                   if (FreFreteExit() && FreFrete->codigo().isEmpty())
                       DescontoValor->setFocus();
                   return true;
               })
        .confere(DescontoValor,
                 [this] {
                     return shell::mostraRecusa(this,
                                                FValidaDescontoValor(DescontoValor->valor(), m_totalPedido));
                 })
        .confere(DescontoPerc,
                 [this] { return shell::mostraRecusa(this, FValidaDescontoPerc(DescontoPerc->valor())); });
}

void TFDescFretePdvTabela::QuantidadeChange()
{
    const db::Linha *linha = FreFrete->linhaAtual();
    const Decimal qtd = Quantidade->valor();
    Frete->defineValor(linha && qtd > Decimal() ? qtd * linha->decimal(u"FRETE") : Decimal());
}

bool TFDescFretePdvTabela::FreFreteExit()
{
    const bool valido = FreFrete->FValidaCodigo();
    if (valido && !FreFrete->codigo().isEmpty()) {
        Quantidade->setEnabled(true);
        QuantidadeChange();
        Quantidade->setFocus();
        return true;
    }
    Quantidade->setEnabled(false);
    Quantidade->defineValor(Decimal());
    QuantidadeChange();
    return valido;
}

bool TFDescFretePdvTabela::PInformaDescontoFrete(DadosDescontoFrete &dados, const Decimal &totalPedido)
{
    m_totalPedido = totalPedido;
    FreFrete->defineCodigo(dados.codLocal);
    Quantidade->setEnabled(!dados.codLocal.trimmed().isEmpty() && FreFrete->linhaAtual());
    Quantidade->defineValor(dados.qtdFrete);
    QuantidadeChange();
    DescontoValor->defineValor(dados.descontoValor);
    DescontoPerc->defineValor(dados.descontoPerc);
    FreFrete->edCodigo->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    dados.codLocal = FreFrete->codigo();
    dados.qtdFrete = Quantidade->valor();
    dados.frete = Frete->valor();
    dados.descontoValor = DescontoValor->valor();
    dados.descontoPerc = DescontoPerc->valor();
    return true;
}

void TFDescFretePdvTabela::BtOkDescClick()
{
    if (shell::mostraRecusa(this, FConfereDescontoFrete(DescontoPerc->valor(), DescontoValor->valor(),
                                                        Frete->valor(), m_totalPedido)))
        accept();
}

} // namespace pdv
