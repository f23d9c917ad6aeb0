#include "stock/ui/ImportaCupomFiscal.h"

#include "shell/nucleo/Globais.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace estoque {

TFImportaCumpomFiscal::TFImportaCumpomFiscal(db::Conexao &conexao, ContextoPedido &contexto, QWidget *parent)
    : QDialog(parent), m_modelo(conexao, shell::sessaoAtual(), contexto)
{
    setObjectName(QStringLiteral("FImportaCumpomFiscal"));
    setWindowTitle(QStringLiteral("Importa Cupom Fiscal"));
    // Wide enough for its caption beside the title bar's buttons.
    setMinimumWidth(340);
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    Caixa = new QLineEdit(this);
    Caixa->setMaxLength(4);
    Caixa->setFixedWidth(70);
    Cupom = new QLineEdit(this);
    Cupom->setMaxLength(6);
    Cupom->setFixedWidth(90);
    MostraCaixaCupom = new QComboBox(this);
    MostraCaixaCupom->setMinimumWidth(200);
    for (const auto &c : m_modelo.cupons())
        MostraCaixaCupom->addItem(c.id(), c.pdv + QLatin1Char('|') + c.cupom);
    MostraCaixaCupom->setCurrentIndex(-1);
    f->addRow(QStringLiteral("Caixa"), Caixa);
    f->addRow(QStringLiteral("Cupom"), Cupom);
    f->addRow(QString(), MostraCaixaCupom);
    v->addLayout(f);
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    FAdicionaBotoes(b, {BtOk, BtSair});
    v->addLayout(b);

    connect(Caixa, &QLineEdit::textEdited, this, [this] { apontaLista(); });
    connect(Cupom, &QLineEdit::textEdited, this, [this] { apontaLista(); });
    connect(MostraCaixaCupom, &QComboBox::activated, this, [this](int i) {
        const QStringList partes = MostraCaixaCupom->itemData(i).toString().split(QLatin1Char('|'));
        Caixa->setText(partes.value(0));
        Cupom->setText(partes.value(1));
    });
    connect(BtOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    (new shell::TecladoDialogo(this))
        ->antesDosControles()
        .confere(Caixa,
                 FConfereCampo(Caixa, [this](QString &t) { return mostrando(m_modelo.validaCaixa(t)); }))
        // With both fields filled Enter goes to OK rather than to the list.
        .tecla(Cupom, Qt::Key_Return, [this] {
            QString t = Cupom->text();
            const bool ok = mostrando(m_modelo.validaCupom(t));
            Cupom->setText(t);
            if (!ok) {
                Cupom->setFocus();
                return true;
            }
            if (Caixa->text().isEmpty() || t.isEmpty())
                return false;
            BtOk->setFocus();
            return true;
        });
}

bool TFImportaCumpomFiscal::mostrando(bool resposta)
{
    shell::mostraAvisos(std::exchange(m_modelo.mensagens, {}));
    return resposta;
}

void TFImportaCumpomFiscal::apontaLista()
{
    const QString id = shell::FZeroEsquerda(Caixa->text().trimmed(), 4) + QStringLiteral(" - ") +
                       shell::FZeroEsquerda(Cupom->text().trimmed(), 6);
    MostraCaixaCupom->setCurrentIndex(MostraCaixaCupom->findText(id));
}

void TFImportaCumpomFiscal::ok()
{
    QString caixa = Caixa->text(), cupom = Cupom->text();
    const bool aceito = mostrando(m_modelo.confirma(caixa, cupom));
    Caixa->setText(caixa);
    Cupom->setText(cupom);
    if (aceito)
        accept();
    else if (caixa.isEmpty())
        Caixa->setFocus();
    else
        Cupom->setFocus();
}

} // namespace estoque
