#include "ListaAoLado.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace posto {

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
    if (desceAoAbrir)
        lista->view()->window()->installEventFilter(new DesceAoAbrir(lista));
    mostra();
}

} // namespace posto
