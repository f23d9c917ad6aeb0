#include "MedProd.h"

#include "billing/digitacao/MensagensItens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace faturamento {

TFMedProd::TFMedProd(const MedidasItem &medidas, const QString &unidade, QWidget *parent)
    : QDialog(parent), m_m(medidas), m_unidade(unidade.trimmed())
{
    setObjectName(QStringLiteral("FMedProd"));
    setWindowTitle(kCaptionMedidas);
    m_m.comLargura = m_unidade != QLatin1String("M2");
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    auto campo = [this](const char *nome, const Decimal &valor) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setAlignment(Qt::AlignRight);
        e->setText(FTextoNumero(valor, 3));
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this] {
            le();
            mostraQuantidade();
        });
        return e;
    };
    NumPecas = campo("NumPecas", m_m.numPecas);
    Comprimento = campo("Comprimento", m_m.comprimento);
    Expessura = campo("Expessura", m_m.expessura);
    Largura = campo("Largura", m_m.largura);
    f->addRow(QString::fromUtf8("&Nº de Peças:"), NumPecas);
    f->addRow(QStringLiteral("Co&mprimento:"), Comprimento);
    f->addRow(QStringLiteral("&Expessura:"), Expessura);
    f->addRow(QStringLiteral("&Largura:"), Largura);
    f->setRowVisible(Largura, m_m.comLargura);
    v->addLayout(f);
    auto *b = new QHBoxLayout;
    b->addStretch(1);
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *x : {BtOk, BtCancelar}) {
        x->setAutoDefault(false);
        b->addWidget(x);
    }
    v->addLayout(b);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    v->addWidget(Status);
    connect(BtOk, &QPushButton::clicked, this, &TFMedProd::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Until a measure changes the bar shows no product yet.
    Status->setText(QStringLiteral("Quantidade: 0 ") + m_unidade);
}

void TFMedProd::le()
{
    auto num = [](QLineEdit *e) { return shell::FLeNumeroDigitado(e->text()).value_or(Decimal()); };
    m_m.numPecas = num(NumPecas);
    m_m.comprimento = num(Comprimento);
    m_m.expessura = num(Expessura);
    m_m.largura = m_m.comLargura ? num(Largura) : Decimal();
}

void TFMedProd::mostraQuantidade()
{
    Status->setText(QStringLiteral("Quantidade: ") +
                    shell::FFormataNumero(QStringLiteral("###,##0.000"), FQuantidadeMedidas(m_m)).trimmed() +
                    u' ' + m_unidade);
}

bool TFMedProd::mostra(const shell::Recusa &r)
{
    if (r.aceita())
        return true;
    shell::mostraRecusa(this, r);
    return false;
}

void TFMedProd::BtOkClick()
{
    le();
    if (!mostra(FValidaMedidas(m_m)))
        return;
    if (!m_m.comLargura)
        m_m.largura = {};
    accept();
}

bool TFMedProd::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int k = static_cast<QKeyEvent *>(evento)->key();
    auto *e = qobject_cast<QLineEdit *>(objeto);
    if (e && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        le();
        const CampoMedida campo = e == NumPecas      ? CampoMedida::NumPecas
                                  : e == Comprimento ? CampoMedida::Comprimento
                                  : e == Largura     ? CampoMedida::Largura
                                                     : CampoMedida::Expessura;
        if (mostra(FValidaMedida(m_m, campo)))
            focusNextChild();
        return true;
    }
    if (e && k == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace faturamento
