#include "CamposCmc7.h"

#include "shell/nucleo/Mensagens.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace pdv {

namespace {

// Filled from the line only: read-only until a form enables it.
QLineEdit *campoDaLinha(QWidget *pai, const char *nome, int tamanho)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    e->setEnabled(false);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(tamanho + 1, u'9')) + 12);
    return e;
}

} // namespace

CamposCmc7::CamposCmc7(QWidget *pai, QGridLayout *grade)
{
    CodBarra = new QLineEdit(pai);
    CodBarra->setObjectName(QStringLiteral("CodBarra"));
    CodBarra->setMinimumWidth(CodBarra->fontMetrics().horizontalAdvance(QString(40, u'9')));
    CodBanco = campoDaLinha(pai, "CodBanco", 4);
    MostraBanco = new QLabel(pai);
    MostraBanco->setObjectName(QStringLiteral("MostraBanco"));
    CodAgen = campoDaLinha(pai, "CodAgen", 5);
    NumCheque = campoDaLinha(pai, "NumCheque", 10);
    Conta = campoDaLinha(pai, "Conta", 15);
    grade->addWidget(new QLabel(QStringLiteral("Código de Barra:"), pai), 0, 0);
    grade->addWidget(CodBarra, 0, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Banco:"), pai), 1, 0);
    grade->addWidget(CodBanco, 1, 1);
    grade->addWidget(MostraBanco, 1, 2, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Agência:"), pai), 2, 0);
    grade->addWidget(CodAgen, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Nº Cheque:"), pai), 2, 2);
    grade->addWidget(NumCheque, 2, 3);
    grade->addWidget(new QLabel(QStringLiteral("Conta:"), pai), 3, 0);
    grade->addWidget(Conta, 3, 1, 1, 2);
}

void CamposCmc7::leLinha(db::Conexao &conexao, const QString &semNome,
                         const std::function<void(const LinhaCmc7 &)> &depois,
                         const std::function<void()> &falha) const
{
    const std::optional<LinhaCmc7> l = FLeCmc7(CodBarra->text());
    if (!l)
        return;
    try {
        CodBanco->setText(l->banco);
        const std::optional<QString> nome = FNomeBanco(conexao, l->banco);
        MostraBanco->setText(nome ? *nome : semNome);
        CodAgen->setText(l->agencia);
        NumCheque->setText(l->numero);
        depois(*l);
    } catch (const std::exception &) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              kMsgLeitoraDadosIncorretos);
        falha();
    }
}

void CamposCmc7::limpa() const
{
    const QSignalBlocker b(CodBarra);
    for (QLineEdit *e : {CodBarra, CodBanco, CodAgen, NumCheque, Conta})
        e->clear();
    MostraBanco->clear();
}

} // namespace pdv
