#include "clients/ui/ConfCredito.h"

#include "clients/ConfCredito.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace clientes {

namespace {

// The seven digits of the edit, without the mask's dots.
QString conta(const QLineEdit *e)
{
    QString s = e->text();
    s.remove(u'.');
    return s.trimmed();
}

void preenche(QComboBox *lista, const std::vector<ContaCaixaCredito> &contas)
{
    for (const ContaCaixaCredito &c : contas)
        lista->addItem(c.descricao + QStringLiteral(" - ") + c.conta, c.conta);
    lista->setCurrentIndex(-1);
}

void liga(QLineEdit *codigo, QComboBox *lista)
{
    QObject::connect(codigo, &QLineEdit::textChanged, lista,
                     [codigo, lista] { lista->setCurrentIndex(lista->findData(conta(codigo))); });
    QObject::connect(lista, &QComboBox::activated, codigo,
                     [codigo, lista](int i) { codigo->setText(lista->itemData(i).toString()); });
}

} // namespace

TFConfCredito::TFConfCredito(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FConfCredito"));
    setWindowTitle(QStringLiteral("Configurações"));
    auto *grupo = new QGroupBox(QStringLiteral("Configurações:"), this);
    auto *g = new QGridLayout(grupo);
    ContaIncluiBaixaCredito = new QLineEdit(grupo);
    ContaExcluiBaixaCredito = new QLineEdit(grupo);
    for (QLineEdit *e : {ContaIncluiBaixaCredito, ContaExcluiBaixaCredito}) {
        e->setInputMask(QStringLiteral("99.99.999;_"));
        e->setFixedWidth(100);
    }
    MostraContaIncluiBaixaCredito = new QComboBox(grupo);
    MostraContaExcluiBaixaCredito = new QComboBox(grupo);
    preenche(MostraContaIncluiBaixaCredito, FContasAnaliticas(conexao, QStringLiteral("D")));
    preenche(MostraContaExcluiBaixaCredito, FContasAnaliticas(conexao, QStringLiteral("C")));
    liga(ContaIncluiBaixaCredito, MostraContaIncluiBaixaCredito);
    liga(ContaExcluiBaixaCredito, MostraContaExcluiBaixaCredito);
    chkImpCredito = new QCheckBox(QStringLiteral("Imprimir crédito após inclusão"), grupo);
    g->addWidget(new QLabel(QStringLiteral("Conta Caixa para inclusão de Baixa de Crédito"), grupo), 0, 0, 1,
                 2);
    g->addWidget(ContaIncluiBaixaCredito, 1, 0);
    g->addWidget(MostraContaIncluiBaixaCredito, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Conta Caixa para exclusão de Baixa de Crédito"), grupo), 2, 0, 1,
                 2);
    g->addWidget(ContaExcluiBaixaCredito, 3, 0);
    g->addWidget(MostraContaExcluiBaixaCredito, 3, 1);
    g->addWidget(chkImpCredito, 4, 0, 1, 2);
    g->setColumnStretch(1, 1);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto *v = new QVBoxLayout(this);
    v->addWidget(grupo);
    v->addLayout(botoes);
    resize(520, 240);

    connect(BtOk, &QPushButton::clicked, this, &TFConfCredito::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->confere(ContaIncluiBaixaCredito, [this] { return validaInclusao(); })
        .confere(ContaExcluiBaixaCredito, [this] { return validaExclusao(); })
        .chegada(MostraContaIncluiBaixaCredito,
                 [this] {
                     if (conta(ContaIncluiBaixaCredito).isEmpty())
                         MostraContaIncluiBaixaCredito->showPopup();
                 })
        .chegada(MostraContaExcluiBaixaCredito, [this] {
            if (conta(ContaExcluiBaixaCredito).isEmpty())
                MostraContaExcluiBaixaCredito->showPopup();
        });

    const ConfiguracaoCredito c = FLeConfiguracaoCredito(conexao);
    chkImpCredito->setChecked(c.imprimeCredito);
    ContaIncluiBaixaCredito->setText(c.contaInclui);
    ContaExcluiBaixaCredito->setText(c.contaExclui);
    // A stored account that is no longer valid is reported and cleared on opening.
    validaInclusao();
    validaExclusao();
}

bool TFConfCredito::validaInclusao()
{
    const QString m = FValidaContaInclusao(m_conexao, conta(ContaIncluiBaixaCredito));
    if (m.isEmpty())
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), m);
    ContaIncluiBaixaCredito->clear();
    ContaIncluiBaixaCredito->setFocus();
    return false;
}

bool TFConfCredito::validaExclusao()
{
    const QString m = FValidaContaExclusao(m_conexao, conta(ContaExcluiBaixaCredito));
    if (m.isEmpty())
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), m);
    ContaExcluiBaixaCredito->clear();
    ContaExcluiBaixaCredito->setFocus();
    return false;
}

void TFConfCredito::BtOkClick()
{
    if (!validaInclusao() || !validaExclusao())
        return;
    ConfiguracaoCredito c;
    c.contaInclui = conta(ContaIncluiBaixaCredito);
    c.contaExclui = conta(ContaExcluiBaixaCredito);
    c.imprimeCredito = chkImpCredito->isChecked();
    try {
        PGravaConfiguracaoCredito(m_conexao, c);
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
        return;
    }
    accept();
}

} // namespace clientes
