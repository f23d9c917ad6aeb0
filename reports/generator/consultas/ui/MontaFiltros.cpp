#include "reports/generator/consultas/ui/MontaFiltros.h"

#include "reports/generator/consultas/Filtros.h"
#include "reports/generator/consultas/ListaParametro.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "shell/ui/Editores.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace relatorios::consultas {

namespace {

const char *const kTag = "tagFiltros";
constexpr int kMargem = 4;
// The date mask's width leaves room for "dd/mm/yyyy" in the form's font when that is wider.
constexpr int kLarguraData = 65;
constexpr int kLarguraPadrao = 121;

int tagDe(const QObject *o)
{
    return o ? o->property(kTag).toInt() : 0;
}

void marca(QObject *o, int numero)
{
    o->setProperty(kTag, numero);
}

// A masked field's text with its blanks as spaces, each character where it was typed ("4 /3 /    ").
QString textoPosicional(const QLineEdit *e)
{
    const QString mascara = e->inputMask();
    if (mascara.isEmpty())
        return e->text();
    const qsizetype separador = mascara.lastIndexOf(QLatin1Char(';'));
    if (separador < 0 || separador + 1 >= mascara.size())
        return e->displayText();
    return e->displayText().replace(mascara[separador + 1], QLatin1Char(' '));
}

// A key as the field shows it: a date-time at midnight is its date, as a date field holds it.
QString textoChave(const db::Valor &v)
{
    if (const auto *d = std::get_if<QDateTime>(&v); d && d->time() == QTime(0, 0))
        return d->date().toString(QStringLiteral("dd/MM/yyyy"));
    return db::paraTexto(v);
}

} // namespace

ConsultaLista::ConsultaLista(db::Resultado linhas, QObject *parent)
    : QObject(parent), m_linhas(std::move(linhas))
{
}

QStringList ConsultaLista::chaves() const
{
    QStringList c;
    for (const db::Linha &l : m_linhas)
        c << textoChave(l.valor(0));
    return c;
}

const DefinicaoParametro *ListaFiltros::definicao(const QString &nome) const
{
    for (const DefinicaoParametro &d : definicoes)
        if (d.nome == nome)
            return &d;
    return nullptr;
}

TFGRelMontaFiltros::TFGRelMontaFiltros(db::Conexao &conexao, QWidget *parent)
    : TFGRelMontaFiltros(
          [&conexao](const DefinicaoParametro &d) {
              return FListaParametro(conexao, d.nome, d.tabela, d.chave, d.listagem);
          },
          parent)
{
}

TFGRelMontaFiltros::TFGRelMontaFiltros(LeLista leLista, QWidget *parent)
    : QDialog(parent), m_leLista(std::move(leLista))
{
    setObjectName(QStringLiteral("FGRelMontaFiltros"));
    setWindowTitle(QStringLiteral("Filtragem de Dados"));
    PCriaModelos();
}

TFGRelMontaFiltros::~TFGRelMontaFiltros()
{
    while (!ListasFiltros.empty())
        PLiberaFiltros(ListasFiltros.back().get());
}

void TFGRelMontaFiltros::PCriaModelos()
{
    // The dialog frame, never shown by the system: a panel with Ok and Cancelar.
    auto *raiz = new QVBoxLayout(this);
    Painel = new QWidget(this);
    raiz->addWidget(Painel);
    auto *botoes = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    Modelos = new QWidget(this);
    Modelos->hide();
    new QLabel(QStringLiteral("Modelos"), Modelos);
    Texto = new QLineEdit(Modelos);
    Texto->setFixedHeight(21);
    Numerico = new shell::EditorValor(0, Modelos);
    Data = new shell::EditorData(Modelos);
    Data->setFixedWidth(kLarguraData);
    Codigo = new QLineEdit(Modelos);
    Lookup = new QComboBox(Modelos);
}

QDate TFGRelMontaFiltros::FHoje() const
{
    return m_hoje.isValid() ? m_hoje : QDate::currentDate();
}

ListaFiltros *TFGRelMontaFiltros::FMontaFiltros(const std::vector<DefinicaoParametro> &linhas,
                                                QWidget *painel)
{
    auto nova = std::make_unique<ListaFiltros>();
    int numero = 1;
    for (const auto &l : ListasFiltros)
        numero = std::max(numero, l->numero + 1);
    nova->numero = numero;
    ListaFiltros &lista = *nova;
    ListasFiltros.push_back(std::move(nova));
    try {
        const int altura = Texto->height();
        int quantidade = 0;
        for (const DefinicaoParametro &d : linhas)
            if (!d.nome.isEmpty())
                ++quantidade;
        QWidget *container = painel;
        QTabWidget *abas = nullptr;
        int alturaAba = 0;
        const auto novaAba = [&] {
            auto *aba = new QWidget;
            marca(aba, numero);
            abas->addTab(aba, QStringLiteral("Filtros %1").arg(abas->count() + 1));
            lista.entradas.emplace_back(QStringLiteral("*TabSheet"), aba);
            container = aba;
        };
        if (FPrecisaAbas(painel->height(), quantidade)) {
            abas = new QTabWidget(painel);
            abas->setGeometry(painel->rect());
            // Tab and Enter go from field to field across the sheets; Ctrl+Tab turns the sheet.
            abas->setFocusPolicy(Qt::NoFocus);
            abas->tabBar()->setFocusPolicy(Qt::NoFocus);
            marca(abas, numero);
            lista.entradas.emplace_back(QStringLiteral("*PageControl"), abas);
            novaAba();
            // The page area: the panel less the tab row and the page's frame.
            alturaAba = painel->height() - abas->tabBar()->sizeHint().height() - 2 * kMargem;
            abas->show();
        }
        const QFontMetrics fm(painel->font());
        int largura = 48;
        for (const DefinicaoParametro &d : linhas)
            if (!d.nome.isEmpty())
                largura = std::max(largura, fm.horizontalAdvance(d.descricao) + 16);
        int topo = kMargem;
        int restantes = quantidade;
        for (const DefinicaoParametro &d : linhas) {
            if (d.nome.isEmpty())
                continue;
            lista.definicoes.push_back(d);
            PCriaFiltro(d, largura, topo, lista, container);
            topo += altura + kMargem;
            // A new sheet only when a field is left for it: no empty last tab.
            if (abas && --restantes > 0 && alturaAba - altura - kMargem < topo) {
                novaAba();
                topo = kMargem;
            }
        }
    } catch (...) {
        PLiberaFiltros(&lista);
        throw;
    }
    // In the window's focus order the fields come right after the panel, so leaving the last one
    // reaches what follows the panel (the form's Imprimir) rather than the window's first control.
    QWidget *anterior = painel;
    for (const auto &[nome, objeto] : lista.entradas)
        if (!nome.startsWith(QLatin1Char('*')) || nome.startsWith(QLatin1String("*Lookup-")))
            if (auto *w = qobject_cast<QWidget *>(objeto.data())) {
                QWidget::setTabOrder(anterior, w);
                anterior = w;
            }
    return &lista;
}

void TFGRelMontaFiltros::PCriaFiltro(const DefinicaoParametro &d, int esquerda, int topo, ListaFiltros &lista,
                                     QWidget *container)
{
    const int numero = lista.numero;
    const QFontMetrics fm(container->font());
    auto *rotulo = new QLabel(d.descricao, container);
    rotulo->move(8, topo + 4);
    rotulo->adjustSize();
    marca(rotulo, numero);
    lista.entradas.emplace_back(QStringLiteral("*Label-") + d.nome, rotulo);

    // Widths as the rows give them, never narrower than what the field shows.
    const int larguraTamanho = d.tamanho * (fm.horizontalAdvance(QLatin1Char('_')) + 1) + 8;
    const int larguraDigitos = fm.horizontalAdvance(QString(std::max(d.tamanho, 1), QLatin1Char('0'))) + 14;
    QWidget *campo = nullptr;
    switch (d.tipo) {
    case TipoCampoParametro::Codigo: {
        auto *e = new QLineEdit(container);
        if (d.tamanho > 0) {
            e->setInputMask(QString(d.tamanho, QLatin1Char('0')) + QStringLiteral(";_"));
            e->setMaxLength(d.tamanho);
            e->resize(std::max(larguraTamanho, larguraDigitos), Texto->height());
        } else {
            e->resize(kLarguraPadrao, Texto->height());
        }
        connect(e, &QLineEdit::textEdited, this, [this, e] { CodigoChange(e); });
        campo = e;
        break;
    }
    case TipoCampoParametro::Data: {
        auto *e = new shell::EditorData(container);
        e->resize(std::max(Data->width(), fm.horizontalAdvance(QStringLiteral("00/00/0000")) + 14),
                  Texto->height());
        campo = e;
        break;
    }
    case TipoCampoParametro::Numero: {
        auto *e = new shell::EditorValor(d.tamanho, container);
        e->resize((d.tamanho + 7) * fm.horizontalAdvance(QLatin1Char('O')) + 8, Texto->height());
        campo = e;
        break;
    }
    case TipoCampoParametro::Texto: {
        auto *e = new QLineEdit(container);
        if (d.tamanho > 0) {
            e->setMaxLength(d.tamanho);
            e->resize(std::max(larguraTamanho, larguraDigitos), Texto->height());
        } else {
            e->resize(kLarguraPadrao, Texto->height());
        }
        connect(e, &QLineEdit::textEdited, this, [this, e] { TextoChange(e); });
        campo = e;
        break;
    }
    }
    campo->move(esquerda, topo);
    marca(campo, numero);
    campo->installEventFilter(this);
    campo->show();
    rotulo->show();
    rotulo->setBuddy(campo);
    lista.entradas.emplace_back(d.nome, campo);

    if (!d.temLista())
        return;
    auto *consulta = new ConsultaLista(m_leLista(d), container);
    auto *fonte = new QStandardItemModel(container);
    for (const db::Linha &l : consulta->linhas()) {
        auto *item = new QStandardItem(db::paraTexto(l.valor(1)));
        item->setData(textoChave(l.valor(0)), Qt::UserRole);
        fonte->appendRow(item);
    }
    auto *lookup = new QComboBox(container);
    lookup->setModel(fonte);
    lookup->setCurrentIndex(-1);
    const int esquerdaLista = campo->x() + campo->width() + 2;
    // A tab sheet is as wide as its page control less the page's frame.
    QWidget *pilha = container->parentWidget();
    auto *abas = pilha ? qobject_cast<QTabWidget *>(pilha->parentWidget()) : nullptr;
    const int larguraArea = abas ? abas->width() - 2 * kMargem : container->width();
    lookup->setGeometry(esquerdaLista, topo, std::max(larguraArea - esquerdaLista - 8, 60), Texto->height());
    for (QObject *o :
         {static_cast<QObject *>(lookup), static_cast<QObject *>(consulta), static_cast<QObject *>(fonte)})
        marca(o, numero);
    lookup->installEventFilter(this);
    connect(lookup, &QComboBox::activated, this, [this, lookup] { LookupClick(lookup); });
    lookup->show();
    lista.entradas.emplace_back(QStringLiteral("*Lookup-") + d.nome, lookup);
    lista.entradas.emplace_back(QStringLiteral("*Query-") + d.nome, consulta);
    lista.entradas.emplace_back(QStringLiteral("*DataSource-") + d.nome, fonte);
}

void TFGRelMontaFiltros::PLiberaFiltros(ListaFiltros *lista)
{
    if (!lista)
        return;
    for (auto it = lista->entradas.rbegin(); it != lista->entradas.rend(); ++it)
        delete it->second.data(); // a tab sheet's fields may already have gone with it
    lista->entradas.clear();
    std::erase_if(ListasFiltros, [lista](const auto &l) { return l.get() == lista; });
}

ListaFiltros *TFGRelMontaFiltros::FListaDoControle(const QObject *controle) const
{
    const int numero = tagDe(controle);
    for (const auto &l : ListasFiltros)
        if (l->numero == numero)
            return l.get();
    return nullptr;
}

QObject *TFGRelMontaFiltros::FObjetoDaLista(const ListaFiltros *lista, const QString &nome)
{
    if (lista)
        for (const auto &[n, o] : lista->entradas)
            if (n == nome)
                return o.data();
    return nullptr;
}

QString TFGRelMontaFiltros::FNomeNaLista(const ListaFiltros *lista, const QObject *objeto)
{
    if (lista)
        for (const auto &[n, o] : lista->entradas)
            if (o.data() == objeto)
                return n;
    return {};
}

std::optional<QStringList> TFGRelMontaFiltros::FChaves(const ListaFiltros *lista, const QString &nome) const
{
    if (auto *c = qobject_cast<ConsultaLista *>(FObjetoDaLista(lista, QStringLiteral("*Query-") + nome)))
        return c->chaves();
    return std::nullopt;
}

namespace {

// The pick list shows the row of that key, or none.
void mostraChave(QComboBox *lookup, const QString &chave)
{
    if (lookup)
        lookup->setCurrentIndex(chave.trimmed().isEmpty() ? -1 : lookup->findData(chave, Qt::UserRole));
}

} // namespace

void TFGRelMontaFiltros::CodigoChange(QLineEdit *campo)
{
    const ListaFiltros *lista = FListaDoControle(campo);
    const QString p = FNomeNaLista(lista, campo);
    const DefinicaoParametro *d = lista ? lista->definicao(p) : nullptr;
    const QString t = campo->text().trimmed();
    mostraChave(qobject_cast<QComboBox *>(FObjetoDaLista(lista, QStringLiteral("*Lookup-") + p)),
                d && d->tamanho > 0 && !t.isEmpty() ? shell::FZeroEsquerda(t, d->tamanho) : t);
}

void TFGRelMontaFiltros::TextoChange(QLineEdit *campo)
{
    const ListaFiltros *lista = FListaDoControle(campo);
    const QString p = FNomeNaLista(lista, campo);
    mostraChave(qobject_cast<QComboBox *>(FObjetoDaLista(lista, QStringLiteral("*Lookup-") + p)),
                campo->text());
}

void TFGRelMontaFiltros::PRecusa(QLineEdit *campo, const QString &mensagem)
{
    FiltrosValidos = false;
    m_conferindo = true;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), mensagem);
    campo->clear();
    // The field's page comes forward so the focus can go back to it.
    for (QWidget *w = campo->parentWidget(); w; w = w->parentWidget())
        if (auto *abas =
                qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (abas->indexOf(w) >= 0)
                abas->setCurrentWidget(w);
    campo->setFocus();
    m_conferindo = false;
}

void TFGRelMontaFiltros::CodigoExit(QLineEdit *campo)
{
    const ListaFiltros *lista = FListaDoControle(campo);
    const QString p = FNomeNaLista(lista, campo);
    const DefinicaoParametro *d = lista ? lista->definicao(p) : nullptr;
    const ConferenciaParametro r = FConfereCodigo(campo->text(), d ? d->tamanho : 0, FChaves(lista, p));
    if (!r.aceito)
        return PRecusa(campo, r.mensagem);
    if (!r.texto.isEmpty() && r.texto != campo->text())
        campo->setText(r.texto);
}

void TFGRelMontaFiltros::TextoExit(QLineEdit *campo)
{
    const ListaFiltros *lista = FListaDoControle(campo);
    const QString p = FNomeNaLista(lista, campo);
    const auto *rotulo = qobject_cast<QLabel *>(FObjetoDaLista(lista, QStringLiteral("*Label-") + p));
    const ConferenciaParametro r =
        FConfereTexto(campo->text(), rotulo ? rotulo->text() : QString(), FChaves(lista, p));
    if (!r.aceito)
        PRecusa(campo, r.mensagem);
}

void TFGRelMontaFiltros::DataExit(QLineEdit *campo)
{
    const ListaFiltros *lista = FListaDoControle(campo);
    const QString p = FNomeNaLista(lista, campo);
    const ConferenciaParametro r =
        FConfereData(textoPosicional(campo), FHoje(), shell::sessaoAtual().AnoBase, FChaves(lista, p));
    if (!r.aceito)
        return PRecusa(campo, r.mensagem);
    if (auto *data = qobject_cast<shell::EditorData *>(campo))
        data->defineValor(QDate::fromString(r.texto, QStringLiteral("dd/MM/yyyy")));
    else
        campo->setText(r.texto);
}

void TFGRelMontaFiltros::LookupClick(QComboBox *lookup)
{
    const ListaFiltros *lista = FListaDoControle(lookup);
    const QString p = FNomeNaLista(lista, lookup).section(QLatin1Char('-'), 1);
    QObject *campo = FObjetoDaLista(lista, p);
    const QString chave = lookup->currentData(Qt::UserRole).toString();
    if (auto *numero = qobject_cast<shell::EditorValor *>(campo)) {
        const DefinicaoParametro *d = lista->definicao(p);
        numero->defineValor(shell::FTextoParaValor(chave, d ? d->tamanho : -1));
    } else if (auto *e = qobject_cast<QLineEdit *>(campo)) {
        if (auto *data = qobject_cast<shell::EditorData *>(e))
            data->defineValor(QDate::fromString(chave.left(10), QStringLiteral("dd/MM/yyyy")));
        else
            e->setText(chave);
    }
}

void TFGRelMontaFiltros::LookupEnter(QComboBox *lookup)
{
    if (!lookup->currentData(Qt::UserRole).toString().isEmpty() || lookup->count() == 0)
        return;
    // Dropped down on its first row, as the Down key would choose it.
    lookup->setCurrentIndex(0);
    QTimer::singleShot(0, lookup, [lookup] {
        if (lookup->hasFocus())
            lookup->showPopup();
    });
}

void TFGRelMontaFiltros::LookupExit(QComboBox *lookup)
{
    const ListaFiltros *lista = FListaDoControle(lookup);
    const QString p = FNomeNaLista(lista, lookup).section(QLatin1Char('-'), 1);
    if (auto *campo = qobject_cast<QWidget *>(FObjetoDaLista(lista, p)))
        FConfere(campo);
}

bool TFGRelMontaFiltros::FConfere(QWidget *campo)
{
    const bool antes = FiltrosValidos;
    FiltrosValidos = true;
    auto *e = qobject_cast<QLineEdit *>(campo);
    if (!e || qobject_cast<shell::EditorValor *>(e)) {
        // Number fields have no check.
    } else if (qobject_cast<shell::EditorData *>(e)) {
        DataExit(e);
    } else {
        const ListaFiltros *lista = FListaDoControle(e);
        const DefinicaoParametro *d = lista ? lista->definicao(FNomeNaLista(lista, e)) : nullptr;
        if (d && d->tipo == TipoCampoParametro::Codigo)
            CodigoExit(e);
        else
            TextoExit(e);
    }
    const bool ok = FiltrosValidos;
    FiltrosValidos = antes && ok;
    return ok;
}

bool TFGRelMontaFiltros::FValidaFiltros(ListaFiltros *lista)
{
    FiltrosValidos = true;
    if (!lista)
        return true;
    for (const auto &[nome, objeto] : lista->entradas) {
        if (!FiltrosValidos)
            break;
        if (nome.isEmpty() || nome.startsWith(QLatin1Char('*')))
            continue;
        if (auto *campo = qobject_cast<QWidget *>(objeto.data()))
            FConfere(campo);
    }
    return FiltrosValidos;
}

ValoresParametros TFGRelMontaFiltros::FValoresFiltros(const ListaFiltros *lista) const
{
    ValoresParametros valores;
    if (!lista)
        return valores;
    for (const auto &[nome, objeto] : lista->entradas) {
        if (nome.isEmpty() || nome.startsWith(QLatin1Char('*')))
            continue;
        const DefinicaoParametro *d = lista->definicao(nome);
        const auto *e = qobject_cast<const QLineEdit *>(objeto.data());
        if (!d || !e)
            continue;
        valores.emplace_back(nome, FValorDigitado(*d, shell::textoDigitado(e)));
    }
    return valores;
}

bool TFGRelMontaFiltros::PMudaDeCampo(QWidget *campo, bool adiante)
{
    const ListaFiltros *lista = FListaDoControle(campo);
    if (!lista)
        return false;
    std::vector<QWidget *> ordem;
    for (const auto &[nome, objeto] : lista->entradas)
        if (!nome.startsWith(QLatin1Char('*')) || nome.startsWith(QLatin1String("*Lookup-")))
            if (auto *w = qobject_cast<QWidget *>(objeto.data()); w && w->isEnabled())
                ordem.push_back(w);
    const auto it = std::find(ordem.begin(), ordem.end(), campo);
    if (it == ordem.end())
        return false;
    QWidget *proximo = nullptr;
    if (adiante && it + 1 != ordem.end())
        proximo = *(it + 1);
    else if (!adiante && it != ordem.begin())
        proximo = *(it - 1);
    // The first and last fields hand over to the generator's own controls.
    if (!proximo)
        return false;
    auto *abas = qobject_cast<QTabWidget *>(FObjetoDaLista(lista, QStringLiteral("*PageControl")));
    if (abas)
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(proximo))
                abas->setCurrentIndex(i);
    proximo->setFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool TFGRelMontaFiltros::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w || !FListaDoControle(w))
        return QDialog::eventFilter(objeto, evento);
    auto *lookup = qobject_cast<QComboBox *>(w);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(evento);
        // Enter moves on as Tab does; the field's check runs as it is left. Moving on goes through
        // the fields of every sheet, bringing the next one forward.
        const bool enter =
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
        if (lookup && lookup->view()->isVisible())
            break;
        if (enter || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            const bool adiante = k->key() != Qt::Key_Backtab && !(k->modifiers() & Qt::ShiftModifier);
            if (PMudaDeCampo(w, adiante))
                return true;
            if (enter) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &tab);
                return true;
            }
        }
        break;
    }
    case QEvent::FocusIn:
        if (lookup && !m_conferindo)
            LookupEnter(lookup);
        break;
    case QEvent::FocusOut: {
        const auto razao = static_cast<QFocusEvent *>(evento)->reason();
        // Leaving the window or opening a list or a menu is not leaving the field.
        if (m_conferindo || razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason)
            break;
        if (lookup)
            LookupExit(lookup);
        else
            FConfere(w);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace relatorios::consultas
