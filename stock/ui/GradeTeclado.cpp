#include "stock/ui/GradeTeclado.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace estoque {

TeclasGrade::TeclasGrade(QTableWidget *grade, std::function<bool(int)> acao)
    : QObject(grade), m_grade(grade), m_acao(std::move(acao))
{
    // The cell editors come and go: the keys are watched application-wide while the grid lives.
    qApp->installEventFilter(this);
}

bool TeclasGrade::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress || objeto != QApplication::focusWidget())
        return false;
    auto *w = static_cast<QWidget *>(objeto);
    if (w != m_grade && !m_grade->isAncestorOf(w))
        return false;
    const int k = static_cast<QKeyEvent *>(evento)->key();
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        fechaEditor(m_grade);
        return m_acao(Qt::Key_Return);
    case Qt::Key_Space:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        // Inside an editor these keys are text.
        return w == m_grade && m_acao(k);
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (w != m_grade)
            fechaEditor(m_grade);
        return m_acao(k);
    default:
        return false;
    }
}

void fechaEditor(QTableWidget *grade)
{
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor || !grade->isAncestorOf(editor))
        return;
    const QString t = editor->text();
    const int l = grade->currentRow(), c = grade->currentColumn();
    grade->setFocus(); // closes the editor
    defineCelula(grade, l, c, t);
}

QString textoCelula(const QTableWidget *grade, int linha, int coluna)
{
    const QTableWidgetItem *i = grade->item(linha, coluna);
    return i ? i->text() : QString();
}

void defineCelula(QTableWidget *grade, int linha, int coluna, const QString &texto, bool editavel)
{
    auto *i = new QTableWidgetItem(texto);
    if (!editavel)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    grade->setItem(linha, coluna, i);
}

EditorCelula::EditorCelula(QObject *pai, int tamanho, QString permitidos)
    : QStyledItemDelegate(pai), m_tamanho(tamanho), m_permitidos(std::move(permitidos))
{
}

QWidget *EditorCelula::createEditor(QWidget *pai, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *e = new QLineEdit(pai);
    if (m_tamanho > 0)
        e->setMaxLength(m_tamanho);
    if (!m_permitidos.isEmpty())
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(m_permitidos + QStringLiteral("*")), e));
    return e;
}

QTableWidget *FGradeDialogo(QWidget *pai, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void FAdicionaBotoes(QBoxLayout *linha, std::initializer_list<QPushButton *> botoes)
{
    for (QPushButton *b : botoes) {
        b->setAutoDefault(false);
        linha->addWidget(b);
    }
}

std::function<bool()> FConfereCampo(QLineEdit *campo, std::function<bool(QString &)> regra)
{
    return [campo, regra = std::move(regra)] {
        QString t = campo->text();
        const bool ok = regra(t);
        campo->setText(t);
        return ok;
    };
}

QLineEdit *FCampoExibicao(QWidget *pai, int larguraMinima, const QString &texto)
{
    auto *e = new QLineEdit(texto, pai);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (larguraMinima > 0)
        e->setMinimumWidth(larguraMinima);
    return e;
}

QGridLayout *FCabecalhoPedido(QWidget *pai, QLineEdit *&pedido, QLineEdit *&produto, QLineEdit *&quant)
{
    auto *cab = new QGridLayout;
    pedido = FCampoExibicao(pai);
    produto = FCampoExibicao(pai);
    quant = FCampoExibicao(pai);
    cab->addWidget(new QLabel(QStringLiteral("Pedido"), pai), 0, 0);
    cab->addWidget(pedido, 0, 1);
    cab->addWidget(new QLabel(QStringLiteral("Quantidade"), pai), 0, 2);
    cab->addWidget(quant, 0, 3);
    cab->addWidget(new QLabel(QStringLiteral("Produto"), pai), 1, 0);
    cab->addWidget(produto, 1, 1, 1, 3);
    return cab;
}

} // namespace estoque
