#include "ListasTela.h"

#include "shell/financeiro/ContaCaixa.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace compras {

namespace {

// Alt+Down (and F4 where asked) in a coded field drops the field's list.
class AbreLista : public QObject
{
public:
    AbreLista(QComboBox *lista, bool comF4, QObject *pai) : QObject(pai), m_lista(lista), m_f4(comF4) {}
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(evento);
            const bool altBaixo = k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier);
            const bool f4 = m_f4 && k->key() == Qt::Key_F4 && k->modifiers() == Qt::NoModifier;
            if ((altBaixo || f4) && FAbreLista(m_lista))
                return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QComboBox *m_lista;
    bool m_f4;
};

// The list's popup closed while the list holds the focus (Esc, or a row chosen): the focus goes back to the
// code field, so the keyboard never stays on a list nobody uses (Esc then cancels the window as it does
// from the field).
class ListaEntrada : public QComboBox
{
public:
    QPointer<QLineEdit> codigo;
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (codigo && window()->focusWidget() == this && codigo->isEnabled() && codigo->isVisible())
            codigo->setFocus();
    }
};

} // namespace

QComboBox *criaListaEntrada(const QString &nome)
{
    auto *c = new ListaEntrada;
    c->setObjectName(nome);
    c->setEditable(false);
    // The field is the keyboard's way in; the list takes the focus only while it is used.
    c->setFocusPolicy(Qt::ClickFocus);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    return c;
}

void ligaLista(QComboBox *lista, QLineEdit *codigo, const std::vector<ItemListaEntrada> &itens,
               std::function<void(const ItemListaEntrada &)> escolhido, bool comF4)
{
    for (const ItemListaEntrada &i : itens)
        lista->addItem(i.descricao, i.codigo);
    lista->setCurrentIndex(-1);
    codigo->installEventFilter(new AbreLista(lista, comF4, codigo));
    codigo->setToolTip(comF4 ? QStringLiteral("Alt+↓ ou F4 abre a lista")
                             : QStringLiteral("Alt+↓ abre a lista"));
    if (auto *l = dynamic_cast<ListaEntrada *>(lista))
        l->codigo = codigo;
    QObject::connect(lista, &QComboBox::activated, lista,
                     [lista, codigo, escolhido = std::move(escolhido)](int i) {
                         if (i < 0)
                             return;
                         const ItemListaEntrada item{lista->itemData(i).toString(), lista->itemText(i)};
                         codigo->setText(item.codigo);
                         escolhido(item);
                         codigo->setFocus();
                         codigo->selectAll();
                     });
}

bool FAbreLista(QComboBox *lista)
{
    if (!lista || !lista->isEnabled() || !lista->isVisible() || lista->count() == 0)
        return false;
    lista->setFocus();
    lista->showPopup();
    const int linha = std::max(lista->currentIndex(), 0);
    lista->view()->setCurrentIndex(lista->model()->index(linha, lista->modelColumn()));
    return true;
}

void posicionaLista(QComboBox *lista, const QString &codigo, const QString &semLinha)
{
    // The text first: a list losing its text moves to its first row, which the index then puts right.
    if (lista->placeholderText() != semLinha)
        lista->setPlaceholderText(semLinha);
    const int i = codigo.isEmpty() ? -1 : lista->findData(codigo);
    if (lista->currentIndex() != i)
        lista->setCurrentIndex(i);
}

void ligaListasEntrada(const QHash<QString, QWidget *> &controles, db::Conexao &conexao, EntradaProdutos &e)
{
    for (const auto &[nome, campo] : listasEntrada()) {
        auto *lista = qobject_cast<QComboBox *>(controles.value(nome));
        auto *codigo = qobject_cast<QLineEdit *>(controles.value(campo));
        if (!lista || !codigo)
            continue;
        ligaLista(lista, codigo, FItensListaEntrada(conexao, e, nome),
                  [&e, nome = nome, campo = campo](const ItemListaEntrada &i) {
                      e.defineTexto(campo, i.codigo);
                      e.defineTexto(nome, i.descricao);
                  });
    }
}

bool FAbreListaDoCodigoVazio(const QHash<QString, QWidget *> &controles, const EntradaProdutos &e,
                             const QString &campo)
{
    static const QStringList comLista{QStringLiteral("ContaCxa"),       QStringLiteral("CifFob"),
                                      QStringLiteral("SitFreteConhec"), QStringLiteral("CodPrazo"),
                                      QStringLiteral("TipoDocto"),      QStringLiteral("CentroCusto")};
    if (!comLista.contains(campo) || !e.campo(campo).habilitado)
        return false;
    const QString codigo = e.texto(campo);
    if (!(campo == QLatin1String("ContaCxa") ? shell::FContaCaixaDigitada(codigo) : codigo).isEmpty())
        return false;
    QString nome;
    for (const auto &[l, c] : listasEntrada())
        if (c == campo)
            nome = l;
    auto *lista = qobject_cast<QComboBox *>(controles.value(nome));
    if (!lista)
        return false;
    lista->setCurrentIndex(-1);
    return FAbreLista(lista);
}

void aplicaListaEntrada(QComboBox *lista, const EntradaProdutos &e)
{
    const QString campo = FCampoDaLista(lista->objectName());
    posicionaLista(lista, campo.isEmpty() ? QString() : e.texto(campo));
}

} // namespace compras
