#include "purchases/entrada/ui/FatorConversao.h"

#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace compras {

namespace {

QLineEdit *maiusculo(QWidget *pai, const char *nome, int tamanho)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int cursor = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(cursor);
    });
    return e;
}

} // namespace

TselFatorConversao::TselFatorConversao(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("selFatorConversao"));
    setWindowTitle(QStringLiteral("Fator de Conversão"));

    m_unEnt = maiusculo(this, "edUnEnt", 6);
    m_unSaida = maiusculo(this, "edUnSaida", 6);
    m_unSaida->setReadOnly(true);
    m_unSaida->setFocusPolicy(Qt::NoFocus);
    m_fator = new shell::EditorValor(5, this, false);
    m_fator->setObjectName(QStringLiteral("edFatorConv"));
    m_fator->setMaxLength(10);
    m_multDivide = maiusculo(this, "edMultDivide", 1);
    for (QLineEdit *e : {m_unEnt, m_unSaida, static_cast<QLineEdit *>(m_fator), m_multDivide})
        e->setMinimumWidth(120);

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Unidade Entrada"), m_unEnt);
    campos->addRow(QStringLiteral("Unidade Saída"), m_unSaida);
    campos->addRow(QStringLiteral("Fator de Conversão"), m_fator);
    campos->addRow(QStringLiteral("Multiplica/Divide"), m_multDivide);
    auto *dica = new QLabel(QStringLiteral("M = multiplica, D = divide pelo fator"), this);
    campos->addRow(QString(), dica);

    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("BtOk"));
    auto *limpar = new QPushButton(QStringLiteral("&Limpar"), this);
    limpar->setObjectName(QStringLiteral("BtLimpar"));
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton *b : {ok, limpar, sair})
        b->setAutoDefault(false);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(limpar);
    botoes->addWidget(sair);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);

    connect(ok, &QPushButton::clicked, this, [this] { confirma(); });
    connect(limpar, &QPushButton::clicked, this, [this] { limpa(); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles()
        .esc([this] {
            if (vazio())
                reject();
            else
                limpa();
        })
        .confere(m_unEnt, [this] {
            return shell::mostraRecusa(
                this,
                FConfereFatorConversao(m_unEnt->text(), {}, QStringLiteral("1"), QStringLiteral("M")).recusa);
        });
}

void TselFatorConversao::mostra(const TFatorConversao &f)
{
    m_resultado = f;
    m_unEnt->setText(f.UnEnt);
    m_unSaida->setText(f.UnSaida);
    m_fator->defineValor(f.Fator);
    m_multDivide->setText(FTextoMultDiv(f.MultDivide));
    m_unEnt->selectAll(); // typing replaces the unit shown, as arriving by Enter would
}

bool TselFatorConversao::vazio() const
{
    return m_unEnt->text().trimmed().isEmpty() && m_fator->text().trimmed().isEmpty() &&
           m_multDivide->text().trimmed().isEmpty();
}

void TselFatorConversao::limpa()
{
    m_unEnt->clear();
    m_fator->clear();
    m_multDivide->clear();
    m_unEnt->setFocus();
}

void TselFatorConversao::confirma()
{
    const auto c =
        FConfereFatorConversao(m_unEnt->text(), m_unSaida->text(), m_fator->text(), m_multDivide->text());
    if (!shell::mostraRecusa(this, c.recusa))
        return;
    m_resultado = c.fator;
    accept();
}

TFatorConversao TselFatorConversao::PSelecionaFatorConversao(const TFatorConversao &fator, QWidget *pai)
{
    TselFatorConversao d(pai);
    d.mostra(fator);
    d.m_unEnt->setFocus();
    return d.exec() == QDialog::Accepted ? d.resultado() : fator;
}

} // namespace compras
