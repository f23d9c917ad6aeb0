#include "ListasTela.h"

#include "purchases/entrada/ListasEntrada.h"
#include "shell/financeiro/ContaCaixa.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace compras {

namespace {

// Alt+Down in a coded field drops the field's list.
class AbreLista : public QObject
{
public:
    AbreLista(QComboBox *lista, QObject *pai) : QObject(pai), m_lista(lista) {}
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(evento);
            if (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier) && m_lista->isEnabled()) {
                m_lista->setFocus();
                m_lista->showPopup();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QComboBox *m_lista;
};

} // namespace

QComboBox *criaListaEntrada(const QString &nome)
{
    auto *c = new QComboBox;
    c->setObjectName(nome);
    c->setEditable(false);
    // The field is the keyboard's way in; the list takes the focus only while it is used.
    c->setFocusPolicy(Qt::ClickFocus);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    return c;
}

void ligaListasEntrada(const QHash<QString, QWidget *> &controles, db::Conexao &conexao, EntradaProdutos &e)
{
    for (const auto &[nome, campo] : listasEntrada()) {
        auto *lista = qobject_cast<QComboBox *>(controles.value(nome));
        auto *codigo = qobject_cast<QLineEdit *>(controles.value(campo));
        if (!lista || !codigo)
            continue;
        for (const ItemListaEntrada &i : FItensListaEntrada(conexao, e, nome))
            lista->addItem(i.descricao, i.codigo);
        lista->setCurrentIndex(-1);
        codigo->installEventFilter(new AbreLista(lista, codigo));
        codigo->setToolTip(QStringLiteral("Alt+↓ abre a lista"));
        QObject::connect(lista, &QComboBox::activated, lista,
                         [&e, lista, codigo, nome = nome, campo = campo](int i) {
                             if (i < 0)
                                 return;
                             const QString c = lista->itemData(i).toString();
                             codigo->setText(c);
                             e.defineTexto(campo, c);
                             e.defineTexto(nome, lista->itemText(i));
                             codigo->setFocus();
                             codigo->selectAll();
                         });
    }
}

bool FAbreListaContaVazia(QComboBox *lista, const EntradaProdutos &e)
{
    const QString campo = QStringLiteral("ContaCxa");
    if (!lista || lista->objectName() != QLatin1String("MostraContaCxa") || !lista->isEnabled() ||
        !lista->isVisible() || lista->count() == 0 || !e.campo(campo).habilitado ||
        !shell::FContaCaixaDigitada(e.texto(campo)).isEmpty())
        return false;
    lista->setFocus();
    lista->showPopup();
    lista->view()->setCurrentIndex(lista->model()->index(0, lista->modelColumn()));
    return true;
}

void aplicaListaEntrada(QComboBox *lista, const EntradaProdutos &e)
{
    const QString campo = FCampoDaLista(lista->objectName());
    const QString codigo = campo.isEmpty() ? QString() : e.texto(campo);
    const int i = codigo.isEmpty() ? -1 : lista->findData(codigo);
    if (lista->currentIndex() != i)
        lista->setCurrentIndex(i);
}

} // namespace compras
