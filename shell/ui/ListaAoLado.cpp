#include "ListaAoLado.h"
#include "Editores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace shell {

namespace {

// Whether the last pick in a list came from the mouse (a release over it) or from the keyboard.
class PickPeloMouse : public QObject
{
public:
    using QObject::QObject;
    bool pelomouse = false;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonRelease)
            pelomouse = true;
        else if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress)
            pelomouse = false;
        return false;
    }
};

// A list closed without a pick by a click outside it or a key other than Enter and Esc: the focus moves
// on, as after a pick with the mouse (a click that lands on another control has given it the focus).
class FechadaSemEscolha : public QObject
{
public:
    FechadaSemEscolha(QComboBox *lista, std::function<void()> seguinte)
        : QObject(lista), m_lista(lista), m_seguinte(std::move(seguinte))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::Show:
            m_segue = false;
            break;
        case QEvent::MouseButtonPress: {
            QWidget *janela = m_lista->view()->window();
            const auto *m = static_cast<QMouseEvent *>(evento);
            m_segue = !janela->rect().contains(janela->mapFromGlobal(m->globalPosition().toPoint()));
            break;
        }
        case QEvent::ShortcutOverride: // where the list takes some of its closing keys
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            m_segue = k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Escape;
            break;
        }
        case QEvent::Hide:
            if (std::exchange(m_segue, false) && m_seguinte)
                // Once the list has given the focus back to its box.
                QMetaObject::invokeMethod(
                    m_lista,
                    [lista = m_lista, seguinte = m_seguinte] {
                        if (lista->hasFocus())
                            seguinte();
                    },
                    Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QComboBox *m_lista;
    std::function<void()> m_seguinte;
    bool m_segue = false;
};

class DesceAoAbrir : public QObject
{
public:
    explicit DesceAoAbrir(QComboBox *lista) : QObject(lista), m_lista(lista) {}

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show)
            // Once the list has put its selection on the current row.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QAbstractItemView *v = m_lista->view();
                    const int linha = std::max(0, v->currentIndex().row());
                    if (v->isVisible() && linha + 1 < m_lista->count())
                        v->setCurrentIndex(m_lista->model()->index(linha + 1, m_lista->modelColumn()));
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QComboBox *m_lista;
};

// A list whose rows are read again as it drops down.
class ListaRecarregada : public QComboBox
{
public:
    ListaRecarregada(QLineEdit *codigo, std::function<LinhasLista()> linhas, std::function<QString()> filtro,
                     QWidget *pai)
        : QComboBox(pai), m_codigo(codigo), m_linhas(std::move(linhas)), m_filtro(std::move(filtro))
    {
    }
    void recarrega()
    {
        if (m_filtro)
            m_filtroLido = m_filtro();
        PPreencheListaCodigos(this, m_linhas(), m_codigo->text());
    }
    // Read again when the filter moved since the last read, or for a code the rows lack (added by
    // another window) once it is shown or typed whole: no query per keystroke.
    void acompanha(bool digitado)
    {
        if (m_filtro && m_filtro() != m_filtroLido)
            recarrega();
        else if (const QString c = m_codigo->text().trimmed();
                 !c.isEmpty() && findData(c) < 0 && (digitado || !m_codigo->hasFocus()))
            recarrega();
    }
    void showPopup() override
    {
        recarrega();
        QComboBox::showPopup();
    }

private:
    QLineEdit *m_codigo;
    std::function<LinhasLista()> m_linhas;
    std::function<QString()> m_filtro;
    QString m_filtroLido;
};

// The rows of a list of two columns: the text, then the second column at a common offset.
class DuasColunas : public QStyledItemDelegate
{
public:
    static constexpr int Margem = 4;
    using QStyledItemDelegate::QStyledItemDelegate;
    int primeira = 0; // where the second column starts

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem o(opcao);
        initStyleOption(&o, indice);
        const QString segunda = indice.data(ColunaDaLista).toString();
        o.text.clear();
        QStyle *estilo = o.widget ? o.widget->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, o.widget);
        const QRect r = o.rect.adjusted(Margem, 0, -Margem, 0);
        const QPalette::ColorRole papel =
            o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        estilo->drawItemText(pintor, r.adjusted(0, 0, -(r.width() - primeira), 0),
                             Qt::AlignLeft | Qt::AlignVCenter, o.palette, true,
                             indice.data(Qt::DisplayRole).toString(), papel);
        estilo->drawItemText(pintor, r.adjusted(primeira, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             o.palette, true, segunda, papel);
    }
};

// The box layout under `raiz` that holds `w`, and where.
QBoxLayout *caixaCom(QLayout *raiz, QWidget *w, int &posicao)
{
    if (!raiz)
        return nullptr;
    if (auto *caixa = qobject_cast<QBoxLayout *>(raiz); caixa && (posicao = caixa->indexOf(w)) >= 0)
        return caixa;
    for (int i = 0; i < raiz->count(); ++i)
        if (QBoxLayout *c = caixaCom(raiz->itemAt(i)->layout(), w, posicao))
            return c;
    return nullptr;
}

} // namespace

void PLigaListaAoCodigo(QLineEdit *codigo, QComboBox *lista, std::function<void()> seguinte,
                        bool desceAoAbrir)
{
    const auto mostra = [codigo, lista] {
        const QSignalBlocker b(lista);
        lista->setCurrentIndex(std::max(0, lista->findData(codigo->text().trimmed())));
    };
    QObject::connect(codigo, &QLineEdit::textChanged, lista, mostra);
    auto *mouse = new PickPeloMouse(lista);
    lista->view()->installEventFilter(mouse);
    lista->view()->viewport()->installEventFilter(mouse);
    QObject::connect(lista, &QComboBox::activated, codigo, [codigo, lista, mouse, seguinte](int i) {
        codigo->setText(lista->itemData(i).toString());
        if (!mouse->pelomouse)
            return;
        mouse->pelomouse = false;
        // Once the list has closed and given the focus back to its box.
        if (seguinte)
            QMetaObject::invokeMethod(lista, seguinte, Qt::QueuedConnection);
    });
    auto *fechada = new FechadaSemEscolha(lista, seguinte);
    lista->view()->installEventFilter(fechada); // the keys reach the list's view
    lista->view()->window()->installEventFilter(fechada);
    if (desceAoAbrir)
        lista->view()->window()->installEventFilter(new DesceAoAbrir(lista));
    mostra();
}

QComboBox *FListaNoEditorPesquisa(EditorPesquisa *editor, std::function<void()> seguinte, bool desceAoAbrir)
{
    auto *lista = new QComboBox(editor);
    lista->setProperty("Lookup", true); // clearing the fields keeps its rows
    for (QLabel *l : editor->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        l->hide(); // the list shows the description
    editor->layout()->addWidget(lista);
    PLigaListaAoCodigo(editor->codigo(), lista, std::move(seguinte), desceAoAbrir);
    return lista;
}

void PPoeAoLado(QWidget *campo, QWidget *novo)
{
    QWidget *pai = campo->parentWidget();
    int posicao = -1;
    if (QBoxLayout *caixa = pai ? caixaCom(pai->layout(), campo, posicao) : nullptr)
        caixa->insertWidget(posicao + 1, novo);
    QWidget::setTabOrder(campo, novo);
}

QComboBox *FListaRecarregadaAoLado(QLineEdit *codigo, std::function<LinhasLista()> linhas,
                                   std::function<void()> seguinte, std::function<QString()> filtro)
{
    auto *lista = new ListaRecarregada(codigo, std::move(linhas), std::move(filtro), codigo->parentWidget());
    lista->setProperty("Lookup", true); // clearing the fields keeps its rows
    PPoeAoLado(codigo, lista);
    lista->recarrega();
    // Before the list follows the code (connected below), so it has the rows.
    QObject::connect(codigo, &QLineEdit::textChanged, lista, [lista] { lista->acompanha(false); });
    QObject::connect(codigo, &QLineEdit::editingFinished, lista, [lista] { lista->acompanha(true); });
    PLigaListaAoCodigo(codigo, lista, std::move(seguinte));
    return lista;
}

QComboBox *FListaAoLadoDoCodigo(QLineEdit *codigo, std::function<void()> seguinte, bool desceAoAbrir)
{
    QWidget *pai = codigo->parentWidget();
    auto *lista = new QComboBox(pai);
    lista->setProperty("Lookup", true); // clearing the fields keeps its rows
    int posicao = -1;
    if (QBoxLayout *caixa = pai ? caixaCom(pai->layout(), codigo, posicao) : nullptr)
        caixa->insertWidget(posicao + 1, lista);
    QWidget::setTabOrder(codigo, lista);
    PLigaListaAoCodigo(codigo, lista, std::move(seguinte), desceAoAbrir);
    return lista;
}

void PPreencheListaCodigos(QComboBox *lista, const std::vector<std::pair<QString, QString>> &linhas,
                           const QString &codigo)
{
    const QSignalBlocker b(lista);
    lista->clear();
    lista->addItem(QString(), QString());
    bool duasColunas = false;
    for (const auto &[c, texto] : linhas) {
        const qsizetype tab = texto.indexOf(u'\t');
        lista->addItem(tab < 0 ? texto : texto.left(tab), c);
        if (tab >= 0) {
            lista->setItemData(lista->count() - 1, texto.mid(tab + 1), ColunaDaLista);
            duasColunas = true;
        }
    }
    lista->setCurrentIndex(std::max(0, lista->findData(codigo.trimmed())));
    if (!duasColunas)
        return;
    auto *colunas = dynamic_cast<DuasColunas *>(lista->view()->itemDelegate());
    if (!colunas) {
        colunas = new DuasColunas(lista->view());
        lista->view()->setItemDelegate(colunas);
    }
    // Wide enough for the longest of each column.
    const QFontMetrics fm(lista->view()->font());
    colunas->primeira = 0;
    int segunda = 0;
    for (int i = 0; i < lista->count(); ++i) {
        colunas->primeira = std::max(colunas->primeira, fm.horizontalAdvance(lista->itemText(i)));
        segunda = std::max(segunda, fm.horizontalAdvance(lista->itemData(i, ColunaDaLista).toString()));
    }
    colunas->primeira += 3 * DuasColunas::Margem;
    lista->view()->setMinimumWidth(colunas->primeira + segunda + 4 * DuasColunas::Margem +
                                   lista->view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

bool FAbreListaDoCodigoVazio(QLineEdit *codigo, QComboBox *lista)
{
    if (!codigo || !lista || !codigo->hasFocus() || !lista->isEnabled())
        return false;
    // A masked code keeps its separators while blank.
    for (const QChar c : codigo->text())
        if (c.isLetterOrNumber() || (codigo->inputMask().isEmpty() && !c.isSpace()))
            return false;
    lista->setFocus();
    lista->showPopup();
    return true;
}

} // namespace shell
