#include "nfe/envio/ui/ContingenciaNFe.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/RespostaModal.h"
#include "shell/ui/TecladoDialogo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nfe {

TFContingenciaNFe::TFContingenciaNFe(const OpcoesContingencia &opcoes, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FContingenciaNFe"));
    setWindowTitle(kTituloContingenciaNFe);
    auto *raiz = new QVBoxLayout(this);
    LbMotivo = new QLabel(this);
    LbMotivo->setObjectName(QStringLiteral("LbMotivo"));
    LbMotivo->setWordWrap(true);
    LbMotivo->setText(QStringLiteral("Não foi possível transmitir a NF-e para a SEFAZ.\nMotivo: %1\n\n"
                                     "Escolha como emitir a NF-e em contingência ou cancele a emissão.")
                          .arg(QString(opcoes.motivo)
                                   .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                   .replace(QLatin1Char('\r'), QLatin1Char('\n'))));
    raiz->addWidget(LbMotivo);

    auto *formas = new QGroupBox(QStringLiteral("Forma de emissão"), this);
    auto *lf = new QVBoxLayout(formas);
    RbDpec = new QRadioButton(QStringLiteral("&DPEC - Declaração Prévia de Emissão em Contingência"), formas);
    RbDpec->setObjectName(QStringLiteral("RbDpec"));
    RbFsda = new QRadioButton(QStringLiteral("&FS-DA - DANFE impresso em Formulário de Segurança"), formas);
    RbFsda->setObjectName(QStringLiteral("RbFsda"));
    RbDpec->setEnabled(opcoes.dpec);
    RbFsda->setEnabled(opcoes.fsda);
    auto *grupo = new QButtonGroup(this);
    grupo->addButton(RbDpec);
    grupo->addButton(RbFsda);
    lf->addWidget(RbDpec);
    lf->addWidget(RbFsda);
    raiz->addWidget(formas);

    auto *lbJust = new QLabel(QStringLiteral("&Justificativa da contingência (%1 a %2 caracteres):")
                                  .arg(kMinJustificativa)
                                  .arg(kMaxJustificativa),
                              this);
    MemoJustificativa = new QPlainTextEdit(this);
    MemoJustificativa->setObjectName(QStringLiteral("MemoJustificativa"));
    MemoJustificativa->setTabChangesFocus(true);
    MemoJustificativa->setFixedHeight(MemoJustificativa->fontMetrics().lineSpacing() * 4 + 12);
    lbJust->setBuddy(MemoJustificativa);
    LbContador = new QLabel(this);
    LbContador->setObjectName(QStringLiteral("LbContador"));
    LbContador->setAlignment(Qt::AlignRight);
    raiz->addWidget(lbJust);
    raiz->addWidget(MemoJustificativa);
    raiz->addWidget(LbContador);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtContinuar = new QPushButton(QStringLiteral("F2 C&ontinuar em Contingência"), this);
    BtContinuar->setObjectName(QStringLiteral("BtContinuar"));
    BtCancelar = new QPushButton(QStringLiteral("Esc &Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    botoes->addWidget(BtContinuar);
    botoes->addWidget(BtCancelar);
    raiz->addLayout(botoes);
    for (QPushButton *b : {BtContinuar, BtCancelar})
        b->setAutoDefault(false);

    const bool alguma = opcoes.dpec || opcoes.fsda;
    if (!alguma) {
        formas->setEnabled(false);
        MemoJustificativa->setEnabled(false);
        BtContinuar->setEnabled(false);
        LbMotivo->setText(LbMotivo->text() + QStringLiteral("\n\n") + kMsgSemContingencia);
    } else if (!opcoes.dpec) {
        RbFsda->setChecked(true);
    } else if (!opcoes.fsda) {
        RbDpec->setChecked(true);
    }
    auto conta = [this] {
        LbContador->setText(QStringLiteral("%1 de %2")
                                .arg(MemoJustificativa->toPlainText().trimmed().size())
                                .arg(kMaxJustificativa));
    };
    connect(MemoJustificativa, &QPlainTextEdit::textChanged, this, conta);
    conta();

    connect(BtContinuar, &QPushButton::clicked, this, &TFContingenciaNFe::PContinuar);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles().tecla(Qt::Key_F2, BtContinuar);
    // The justification is one text: Enter moves on instead of breaking the line.
    teclado->tecla(MemoJustificativa, Qt::Key_Return, [this] {
        BtContinuar->setFocus();
        return true;
    });
    teclado->tecla(MemoJustificativa, Qt::Key_Enter, [this] {
        BtContinuar->setFocus();
        return true;
    });
    resize(620, sizeHint().height());
    if (RbDpec->isChecked() || RbFsda->isChecked())
        MemoJustificativa->setFocus();
    else if (alguma)
        (opcoes.dpec ? RbDpec : RbFsda)->setFocus();
    else
        BtCancelar->setFocus();
}

void TFContingenciaNFe::PContinuar()
{
    if (!RbDpec->isChecked() && !RbFsda->isChecked()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, kTituloContingenciaNFe, kMsgEscolhaContingencia);
        (RbDpec->isEnabled() ? RbDpec : RbFsda)->setFocus();
        return;
    }
    const QString xJust = MemoJustificativa->toPlainText().simplified();
    if (const QString recusa = FValidaJustificativaContingencia(xJust); !recusa.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, kTituloContingenciaNFe, recusa);
        MemoJustificativa->setFocus();
        return;
    }
    m_escolha = {RbDpec->isChecked() ? kTpEmisDpec : kTpEmisFsda, xJust};
    accept();
}

EscolhaContingencia TFContingenciaNFe::escolhe(const OpcoesContingencia &opcoes, QWidget *parent)
{
    return shell::respostaModal(new TFContingenciaNFe(opcoes, parent), [](TFContingenciaNFe &d) {
        return d.result() == QDialog::Accepted ? d.escolha() : EscolhaContingencia{};
    });
}

} // namespace nfe
