#include "GradeCampos.h"

#include "shell/texto/Funcoes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace pdv {

QString textoValor(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), v).trimmed();
}

QLineEdit *mostradorValor(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16);
    return e;
}

QLineEdit *campoTexto(QWidget *pai, const char *nome, int maximo, int largura, bool maiusculas)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (maximo > 0)
        e->setMaxLength(maximo);
    if (largura > 0)
        e->setFixedWidth(largura);
    if (maiusculas)
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        });
    return e;
}

QLineEdit *digitavelValor(QWidget *pai, const char *nome, bool comPonto)
{
    QLineEdit *e = mostradorValor(pai, nome);
    e->setReadOnly(false);
    e->setFocusPolicy(Qt::StrongFocus);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(comPonto ? QStringLiteral("[0-9.,]*") : QStringLiteral("[0-9,]*")), e));
    return e;
}

QPushButton *botaoPainel(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QLabel *rotulo(QWidget *pai, const QString &texto, QWidget *campo, const char *nome)
{
    auto *l = new QLabel(texto, pai);
    l->setBuddy(campo);
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    return l;
}

GradeCampos::GradeCampos(QWidget *pai, int colunas)
    : m_pai(pai), m_grade(new QGridLayout(pai)), m_colunas(colunas)
{
}

GradeCampos &GradeCampos::campo(const QString &texto, QWidget *campo, int coluna, int colunas)
{
    m_grade->addWidget(rotulo(m_pai, texto, campo), m_linha, coluna);
    m_grade->addWidget(campo, m_linha, coluna + 1, 1, colunas);
    return *this;
}

GradeCampos &GradeCampos::junto(QWidget *w, int coluna, int colunas)
{
    m_grade->addWidget(w, m_linha, coluna, 1, colunas);
    return *this;
}

void GradeCampos::linhaInteira(QWidget *w)
{
    m_grade->addWidget(w, m_linha++, 0, 1, m_colunas);
}

void GradeCampos::linhaInteira(QLayout *l)
{
    m_grade->addLayout(l, m_linha++, 0, 1, m_colunas);
}

void GradeCampos::fecha()
{
    m_grade->setRowStretch(m_linha, 1);
    m_grade->setColumnStretch(m_colunas - 1, 1);
}

} // namespace pdv
