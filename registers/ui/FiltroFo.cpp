#include "FiltroFo.h"

#include "shell/db/Transacoes.h"
#include "shell/ui/MenuPrin.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace cadastros {

namespace {

// A list of codes with their descriptions, "" first for any.
QComboBox *lista(QWidget *pai, db::Conexao *c, const char *nome, const char *tabela, const char *codigo,
                 const char *descricao)
{
    auto *cb = new QComboBox(pai);
    cb->setObjectName(QLatin1String(nome));
    cb->addItem(QString(), QString());
    if (!c || !shell::FExisteCampo(*c, QLatin1String(tabela), QLatin1String(descricao)))
        return cb;
    const auto r =
        c->consultar(QStringLiteral("SELECT %1 AS C, %2 AS D FROM %3 ORDER BY %2")
                         .arg(QLatin1String(codigo), QLatin1String(descricao), QLatin1String(tabela)));
    for (int i = 0; i < r.quantidade(); ++i)
        cb->addItem(r[i].texto(u"D").trimmed(), r[i].texto(u"C").trimmed());
    return cb;
}

} // namespace

TFFiltroFo::TFFiltroFo(QWidget *parent, db::Conexao *conexao) : QDialog(parent)
{
    setObjectName(QStringLiteral("FFiltroFo"));
    setWindowTitle(QStringLiteral("Seleção para Listagem"));
    db::Conexao *c = conexao;
    if (!c)
        if (shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin())
            c = &m->dados().CnCorvane();
    CbTipo = lista(this, c, "CbTipo", "TIPOFOR", "CODTIPO", "DESCTIPO");
    CbCidade = lista(this, c, "CbCidade", "CIDADES", "CODCIDADE", "CIDADE");
    CbContaCtb = lista(this, c, "CbContaCtb", "CONTACT", "CONTAREDU", "DESCRICAO");
    CbContaCx = lista(this, c, "CbContaCx", "PCONTAS", "CONTACX", "DESCRICAO");
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    auto *f = new QFormLayout(this);
    f->addRow(QStringLiteral("Tipo:"), CbTipo);
    f->addRow(QStringLiteral("Cidade:"), CbCidade);
    f->addRow(QStringLiteral("C. Contábil:"), CbContaCtb);
    f->addRow(QStringLiteral("C. Caixa:"), CbContaCx);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BtOk);
    b->addWidget(BtCancelar);
    f->addRow(b);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

int TFFiltroFo::PMostra(int tag)
{
    setProperty("tag", tag);
    if (tag == 1) {
        setModal(false);
        show();
        return 0;
    }
    return exec();
}

QString TFFiltroFo::codTipo() const
{
    return CbTipo->currentData().toString();
}

QString TFFiltroFo::codCidade() const
{
    return CbCidade->currentData().toString();
}

QString TFFiltroFo::contaContabil() const
{
    return CbContaCtb->currentData().toString();
}

QString TFFiltroFo::contaCaixa() const
{
    return CbContaCx->currentData().toString();
}

} // namespace cadastros
