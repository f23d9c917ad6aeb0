#include "Editores.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTextDocument>

#include <algorithm>

namespace shell {

EditorCodigo::EditorCodigo(int largura, QWidget *parent, int digitaveis)
    : QLineEdit(parent), m_largura(largura)
{
    if (largura > 0)
        setMaxLength(std::max(largura, digitaveis));
}

QString EditorCodigo::valor() const
{
    const QString t = text().trimmed();
    return t.isEmpty() || m_largura <= 0 || t.size() > m_largura ? t : FZeroEsquerda(t, m_largura);
}

EditorPesquisa::EditorPesquisa(int largura, std::function<QString(const QString &)> buscaDescricao,
                               QWidget *parent, int digitaveis)
    : QWidget(parent), m_codigo(new EditorCodigo(largura, this, digitaveis)), m_descricao(new QLabel(this)),
      m_buscaDescricao(std::move(buscaDescricao))
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_codigo);
    l->addWidget(m_descricao, 1);
    setFocusProxy(m_codigo);
    connect(m_codigo, &QLineEdit::textChanged, this, [this] {
        if (m_codigo->text().isEmpty())
            m_descricao->clear();
    });
    connect(m_codigo, &QLineEdit::editingFinished, this, &EditorPesquisa::atualizaDescricao);
}

void EditorPesquisa::defineValor(const QString &v)
{
    m_codigo->setText(v);
    atualizaDescricao();
}

void EditorPesquisa::atualizaDescricao()
{
    const QString c = valor();
    m_descricao->setText(c.isEmpty() || !m_buscaDescricao ? QString() : m_buscaDescricao(c));
}

EditorPesquisaLista::EditorPesquisaLista(int largura, QWidget *parent)
    : QWidget(parent), m_codigo(new EditorCodigo(largura, this)), m_lista(new QComboBox(this))
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_codigo);
    l->addWidget(m_lista);
    l->addStretch(1);
    setFocusProxy(m_codigo);
    // Room for a name; a longer one is cut in the box, shown whole in the list.
    m_lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_lista->setMinimumContentsLength(30);
    m_lista->setMaximumWidth(m_lista->minimumSizeHint().width());
    m_lista->setProperty("Lookup", true); // clearing the form keeps its rows
    connect(m_lista, &QComboBox::activated, this,
            [this](int) { m_codigo->setText(m_lista->currentData().toString()); });
    connect(m_codigo, &QLineEdit::textEdited, this,
            [this](const QString &t) { posiciona(t.trimmed().isEmpty() ? QString() : m_codigo->valor()); });
    connect(m_codigo, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.isEmpty())
            m_lista->setCurrentIndex(0);
    });
}

void EditorPesquisaLista::preenche(const std::vector<std::pair<QString, QString>> &linhas)
{
    m_lista->clear();
    m_lista->addItem(QString(), QString());
    for (const auto &[codigo, descricao] : linhas)
        m_lista->addItem(descricao, codigo);
}

bool EditorPesquisaLista::posiciona(const QString &codigo)
{
    const int i = codigo.isEmpty() ? 0 : m_lista->findData(codigo);
    m_lista->setCurrentIndex(i < 0 ? 0 : i);
    return i >= 0;
}

void EditorPesquisaLista::defineValor(const QString &v)
{
    m_codigo->setText(v);
    posiciona(v.trimmed());
}

bool EditorPesquisaLista::confere()
{
    m_codigo->setText(m_codigo->valor());
    if (posiciona(m_codigo->text()))
        return true;
    m_codigo->clear();
    return false;
}

EditorValor::EditorValor(int casas, QWidget *parent, bool negativos)
    : QLineEdit(parent), m_casas(casas), m_negativos(negativos)
{
    setAlignment(Qt::AlignRight);
    defineCasas(casas);
}

void EditorValor::defineCasas(int casas)
{
    m_casas = casas;
    const QString decimais = casas > 0 ? QStringLiteral("(,[0-9]{0,%1})?").arg(casas) : QString();
    delete validator();
    setValidator(
        new QRegularExpressionValidator(QRegularExpression((m_negativos ? QStringLiteral("-?") : QString()) +
                                                           QStringLiteral("[0-9.]*") + decimais),
                                        this));
}

bool EditorValor::valido() const
{
    if (text().trimmed().isEmpty())
        return true;
    // The keypad dot may bring more decimals than the comma is let type.
    const std::optional<Decimal> v = FLeNumeroDigitado(text(), m_casas);
    return v && v->normalizado().escala() <= std::max(m_casas, 0);
}

Decimal EditorValor::valor() const
{
    return FValorDigitado(text(), m_casas);
}

void EditorValor::defineValor(const Decimal &v)
{
    setText(FTextoNumero(v, m_casas, m_minimo < 0 ? m_casas : m_minimo));
}

void EditorValor::focusOutEvent(QFocusEvent *evento)
{
    QLineEdit::focusOutEvent(evento);
    // A text that is no number stays as typed, for its check to refuse it.
    if (!text().trimmed().isEmpty() && valido()) {
        const QString mostrado = FTextoNumero(valor(), m_casas, m_minimo < 0 ? m_casas : m_minimo);
        if (mostrado != text())
            setText(mostrado);
    }
}

EditorData::EditorData(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999"));
    // A text set or cleared while the editor has no focus shows or hides the mask with it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus())
            ajustaMascara();
    });
}

QString textoDigitado(const QLineEdit *ed)
{
    if (const auto *d = qobject_cast<const EditorData *>(ed); d && d->vazio())
        return {};
    return ed->text();
}

bool EditorData::vazio() const
{
    return text() == QLatin1String("  /  /    ") || text() == QLatin1String("//") || text().isEmpty();
}

void EditorData::defineVazioSemMascara(bool semMascara)
{
    m_vazioSemMascara = semMascara;
    ajustaMascara();
}

void EditorData::ajustaMascara(bool digitando)
{
    const bool comMascara = !m_vazioSemMascara || digitando || hasFocus() || !vazio();
    if (m_ajustando || comMascara == !inputMask().isEmpty())
        return;
    m_ajustando = true;
    const QString texto = vazio() ? QString() : text();
    setInputMask(comMascara ? QStringLiteral("99/99/9999") : QString());
    setText(texto);
    m_ajustando = false;
}

void EditorData::focusInEvent(QFocusEvent *evento)
{
    ajustaMascara();
    QLineEdit::focusInEvent(evento);
    // Empty, the date is typed from its first digit (at the mask's end no digit would go in).
    if (vazio() && evento->reason() != Qt::MouseFocusReason) {
        deselect();
        setCursorPosition(0);
    }
}

void EditorData::focusOutEvent(QFocusEvent *evento)
{
    QLineEdit::focusOutEvent(evento);
    ajustaMascara();
}

// A key reaching the box before it saw the focus types into the mask all the same.
void EditorData::keyPressEvent(QKeyEvent *evento)
{
    // Only a character typed: the Enter that has just moved the focus on still reaches the box.
    if (!evento->text().isEmpty() && evento->text().front().isPrint()) {
        if (inputMask().isEmpty()) {
            ajustaMascara(true);
            setCursorPosition(0);
        } else if (vazio() && !hasSelectedText()) {
            // A click left the cursor inside the empty mask, where the first digit would be refused.
            setCursorPosition(0);
        }
    }
    QLineEdit::keyPressEvent(evento);
}

QDate EditorData::valor() const
{
    return QDate::fromString(text(), QStringLiteral("dd/MM/yyyy"));
}

void EditorData::defineValor(const QDate &d)
{
    setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    ajustaMascara();
}

EditorInteiro::EditorInteiro(int largura, QWidget *parent, bool negativos) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    const QString digitos = largura > 0 ? QStringLiteral("{0,%1}").arg(largura) : QStringLiteral("*");
    setValidator(
        new QRegularExpressionValidator(QRegularExpression((negativos ? QStringLiteral("-?") : QString()) +
                                                           QStringLiteral("[0-9]") + digitos),
                                        this));
}

EditorLista::EditorLista(const QStringList &valores, const QStringList &legendas, QWidget *parent)
    : QComboBox(parent), m_valores(valores), m_legendas(legendas)
{
    preenche();
    // Clearing the form empties a combo: the choices come back, none chosen.
    const auto volta = [this] {
        if (!m_preenchendo && count() == 0)
            preenche();
    };
    connect(model(), &QAbstractItemModel::modelReset, this, volta);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, volta);
}

void EditorLista::preenche()
{
    m_preenchendo = true;
    clear();
    for (qsizetype i = 0; i < m_valores.size(); ++i)
        addItem(i < m_legendas.size() && !m_legendas[i].isEmpty() ? m_legendas[i] : m_valores[i],
                m_valores[i]);
    const int vazio = findData(QString());
    setCurrentIndex(vazio);
    m_preenchendo = false;
}

void EditorLista::keyPressEvent(QKeyEvent *evento)
{
    // A letter chooses the next entry its caption starts with, whatever its case; failing that, the
    // next one with a word that starts with it ("V" finds "2 - Venda").
    const QString t = evento->text();
    if (t.size() == 1 && t.at(0).isLetterOrNumber() && !(evento->modifiers() & ~Qt::ShiftModifier)) {
        const auto comeca = [&t](const QString &legenda, bool porPalavra) {
            if (!porPalavra)
                return legenda.startsWith(t, Qt::CaseInsensitive);
            for (qsizetype k = 1; k < legenda.size(); ++k)
                if (!legenda.at(k - 1).isLetterOrNumber() &&
                    legenda.at(k).toCaseFolded() == t.at(0).toCaseFolded())
                    return true;
            return false;
        };
        bool achou = false;
        for (const bool porPalavra : {false, true})
            for (int passo = 1; passo <= count() && !achou; ++passo) {
                const int i = (std::max(currentIndex(), -1) + passo + count()) % count();
                if (comeca(itemText(i), porPalavra)) {
                    setCurrentIndex(i);
                    achou = true;
                }
            }
        evento->accept();
        return;
    }
    QComboBox::keyPressEvent(evento);
}

QString EditorLista::valor() const
{
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void EditorLista::defineValor(const QString &v)
{
    int i = findData(v);
    if (i < 0 && !v.isEmpty()) {
        addItem(v, v);
        i = count() - 1;
    }
    setCurrentIndex(i);
}

EditorOpcoes::EditorOpcoes(const QString &titulo, const QStringList &valores, const QStringList &legendas,
                           QWidget *parent)
    : QGroupBox(titulo, parent), m_valores(valores)
{
    setProperty("GrupoRadio", true);
    auto *l = new QHBoxLayout(this);
    for (qsizetype i = 0; i < valores.size(); ++i)
        l->addWidget(
            new QRadioButton(i < legendas.size() && !legendas[i].isEmpty() ? legendas[i] : valores[i], this));
}

QString EditorOpcoes::valor() const
{
    const auto botoes = findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < botoes.size() && i < m_valores.size(); ++i)
        if (botoes[i]->isChecked())
            return m_valores[i];
    return {};
}

void EditorOpcoes::defineValor(const QString &v)
{
    const auto botoes = findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    const qsizetype escolhido = m_valores.indexOf(v);
    for (qsizetype i = 0; i < botoes.size(); ++i) {
        // Auto-exclusive buttons refuse to be all unchecked one by one.
        botoes[i]->setAutoExclusive(false);
        botoes[i]->setChecked(i == escolhido);
        botoes[i]->setAutoExclusive(true);
    }
}

EditorMascara::EditorMascara(TipoCampo tipo, QWidget *parent) : QLineEdit(parent), m_tipo(tipo)
{
    if (tipo == TipoCampo::Documento) {
        // A CPF or a CNPJ, with or without its punctuation: no fixed mask fits both.
        setMaxLength(18);
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./-]*")), this));
    } else {
        setInputMask(tipo == TipoCampo::Cep ? QStringLiteral("00000-000")
                                            : QStringLiteral("00.000.000/0000-00"));
    }
}

QString EditorMascara::digitos() const
{
    QString d;
    for (const QChar c : text())
        if (c.isDigit())
            d += c;
    return d;
}

void EditorMascara::mascaraPorPessoa(const QString &pessoa)
{
    const QString p = pessoa.trimmed().toUpper();
    const QString mascara = p == u"J"   ? QStringLiteral("99.999.999/9999-99")
                            : p == u"F" ? QStringLiteral("999.999.999-99")
                                        : QString();
    if (inputMask() == mascara)
        return;
    const QString d = digitos();
    // The mask holds the punctuation; free, the text takes it as typed.
    if (const QValidator *v = validator())
        const_cast<QValidator *>(v)->deleteLater();
    setValidator(nullptr);
    setInputMask(mascara);
    if (mascara.isEmpty()) {
        setMaxLength(18);
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./-]*")), this));
    }
    setText(d);
}

int larguraCampo(const CampoCadastro &c, const QFontMetrics &fm)
{
    auto de = [&fm](const QString &modelo) { return fm.horizontalAdvance(modelo) + 14; };
    if (!c.valores.isEmpty() && !c.listaAoLado) {
        // The widest entry the list shows (its caption, else the value) with the list's arrow beside it.
        int maior = fm.horizontalAdvance(QStringLiteral("WW"));
        for (qsizetype i = 0; i < c.valores.size(); ++i)
            maior = std::max(maior, fm.horizontalAdvance(i < c.legendas.size() && !c.legendas[i].isEmpty()
                                                             ? c.legendas[i]
                                                             : c.valores[i]));
        return maior + 44;
    }
    switch (c.tipo) {
    case TipoCampo::Valor:
    case TipoCampo::Quantidade:
        return de(QStringLiteral("9.999.999,9999"));
    case TipoCampo::Data:
        return de(QStringLiteral("99/99/99999"));
    case TipoCampo::Cep:
        return de(QStringLiteral("99999-9999"));
    case TipoCampo::Cnpj:
    case TipoCampo::Documento:
        return de(QStringLiteral("99.999.999/9999-999"));
    case TipoCampo::Codigo:
    case TipoCampo::Inteiro:
    case TipoCampo::Pesquisa:
        return de(QString(std::max({c.largura, c.digitaveis, 3}) + 1, QLatin1Char('9')));
    case TipoCampo::Texto:
    case TipoCampo::Marca:
    case TipoCampo::Senha:
    case TipoCampo::Impressora:
    case TipoCampo::BancoCarteira:
        break;
    }
    // Capital letters are wider than the average character; a text of any length as the widest.
    const int caracteres = c.linhas > 0 ? 40 : std::clamp(c.largura, 2, 40);
    return fm.averageCharWidth() * caracteres * 6 / 5 + 14;
}

namespace {

// What the field lets be typed: digits only for codes and digit keys, capitals kept as typed.
void aplicaRegrasDigitacao(const CampoCadastro &c, QWidget *w)
{
    if (auto *p = qobject_cast<EditorPesquisa *>(w))
        w = p->codigo();
    auto *e = qobject_cast<QLineEdit *>(w);
    if (!e)
        return;
    if (c.somenteDigitos || c.tipo == TipoCampo::Codigo)
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(c.largura > 0
                                   ? QStringLiteral("[0-9]{0,%1}").arg(std::max(c.largura, c.digitaveis))
                                   : QStringLiteral("[0-9]*")),
            e));
    if (c.maiusculas || c.tipo == TipoCampo::Senha)
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t == t.toUpper())
                return;
            const int cursor = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(cursor);
        });
}

} // namespace

QWidget *criaEditor(const CampoCadastro &campo, std::function<QString(const QString &)> buscaDescricao,
                    QWidget *parent)
{
    QWidget *w = nullptr;
    if (campo.opcoes) {
        auto *opcoes = new EditorOpcoes(campo.rotulo, campo.valores, campo.legendas, parent);
        opcoes->defineNumerica(campo.tipo == TipoCampo::Inteiro);
        w = opcoes;
    } else if (campo.giro) {
        auto *giro = new QSpinBox(parent);
        int maximo = 1;
        for (int i = 0; i < std::clamp(campo.largura, 1, 9); ++i)
            maximo *= 10;
        giro->setRange(0, maximo - 1);
        giro->setFixedWidth(giro->sizeHint().width());
        w = giro;
    } else if (!campo.valores.isEmpty() && !campo.listaAoLado &&
               (campo.tipo == TipoCampo::Texto || campo.tipo == TipoCampo::Inteiro)) {
        auto *lista = new EditorLista(campo.valores, campo.legendas, parent);
        lista->defineNumerica(campo.tipo == TipoCampo::Inteiro);
        w = lista;
    } else
        switch (campo.tipo) {
        case TipoCampo::Codigo:
            w = new EditorCodigo(campo.largura, parent, campo.digitaveis);
            break;
        case TipoCampo::Pesquisa:
            w = new EditorPesquisa(campo.largura, std::move(buscaDescricao), parent, campo.digitaveis);
            break;
        case TipoCampo::Valor: {
            // The one rule of the registers: an amount shows two decimals, a rate or a base kept
            // with more shows the others only while they mean something.
            auto *v = new EditorValor(campo.casas >= 0 ? campo.casas : 2, parent, campo.negativos);
            v->defineCasasMinimas(std::min(v->casas(), 2));
            w = v;
            break;
        }
        case TipoCampo::Quantidade:
            w = new EditorValor(campo.casas >= 0 ? campo.casas : 4, parent, campo.negativos);
            break;
        case TipoCampo::Data: {
            // An empty date is an empty box, as the registers' own forms show it.
            auto *d = new EditorData(parent);
            d->defineVazioSemMascara(true);
            w = d;
            break;
        }
        case TipoCampo::Marca:
            w = new QCheckBox(campo.rotulo, parent);
            break;
        case TipoCampo::Inteiro:
            w = new EditorInteiro(campo.largura, parent, campo.negativos);
            break;
        case TipoCampo::Cep:
        case TipoCampo::Cnpj:
        case TipoCampo::Documento:
            w = new EditorMascara(campo.tipo, parent);
            break;
        case TipoCampo::Texto:
        case TipoCampo::Senha: {
            if (campo.linhas > 0 && campo.tipo == TipoCampo::Texto) {
                auto *m = new QPlainTextEdit(parent);
                m->setFixedHeight(m->fontMetrics().lineSpacing() * campo.linhas +
                                  2 * (m->frameWidth() + int(m->document()->documentMargin())));
                w = m;
                break;
            }
            auto *e = new QLineEdit(parent);
            if (campo.largura > 0)
                e->setMaxLength(campo.largura);
            if (campo.tipo == TipoCampo::Senha)
                e->setEchoMode(QLineEdit::Password);
            if (!campo.mascara.isEmpty())
                e->setInputMask(campo.mascara);
            w = e;
            break;
        }
        case TipoCampo::Impressora: {
            auto *cb = new QComboBox(parent);
            cb->setEditable(true);
            cb->addItem(QString());
            cb->addItems(campo.valores);
            w = cb;
            break;
        }
        case TipoCampo::BancoCarteira: {
            // The bank's three characters, then the portfolio.
            w = new QWidget(parent);
            auto *l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            auto *banco = new QLineEdit(w);
            banco->setObjectName(QStringLiteral("Banco"));
            banco->setMaxLength(3);
            auto *carteira = new QLineEdit(w);
            carteira->setObjectName(QStringLiteral("Carteira"));
            carteira->setMaxLength(campo.largura > 3 ? campo.largura - 3 : 8);
            l->addWidget(new QLabel(QStringLiteral("Banco:"), w));
            l->addWidget(banco);
            l->addWidget(new QLabel(QStringLiteral("Carteira:"), w));
            l->addWidget(carteira, 1);
            break;
        }
        }
    aplicaRegrasDigitacao(campo, w);
    w->setObjectName(campo.nome.isEmpty() ? campo.campo : campo.nome);
    w->setProperty("Tag", campo.tag);
    return w;
}

db::Valor valorBanco(const QWidget *editor)
{
    if (auto *e = qobject_cast<const EditorLista *>(editor)) {
        if (e->valor().trimmed().isEmpty())
            return db::Nulo;
        bool ok = false;
        const qint64 n = e->valor().toLongLong(&ok);
        return e->numerica() && ok ? db::Valor(std::int64_t(n)) : db::Valor(e->valor());
    }
    if (auto *e = qobject_cast<const EditorOpcoes *>(editor)) {
        if (e->valor().trimmed().isEmpty())
            return db::Nulo;
        bool ok = false;
        const qint64 n = e->valor().toLongLong(&ok);
        return e->numerica() && ok ? db::Valor(std::int64_t(n)) : db::Valor(e->valor());
    }
    if (auto *e = qobject_cast<const QSpinBox *>(editor))
        return db::Valor(std::int64_t(e->value()));
    if (auto *e = qobject_cast<const EditorCodigo *>(editor))
        return e->valor().isEmpty() ? db::Nulo : db::Valor(e->valor());
    if (auto *e = qobject_cast<const EditorPesquisa *>(editor))
        return e->valor().isEmpty() ? db::Nulo : db::Valor(e->valor());
    if (auto *e = qobject_cast<const EditorValor *>(editor))
        return e->text().trimmed().isEmpty() ? db::Nulo : db::Valor(e->valor());
    if (auto *e = qobject_cast<const EditorData *>(editor))
        return e->valor().isValid() ? db::Valor(e->valor()) : db::Nulo;
    if (auto *e = qobject_cast<const QCheckBox *>(editor))
        return db::Valor(e->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    if (auto *e = qobject_cast<const QPlainTextEdit *>(editor))
        return e->toPlainText().isEmpty() ? db::Nulo : db::Valor(e->toPlainText());
    if (auto *e = qobject_cast<const EditorInteiro *>(editor)) {
        bool ok = false;
        const qint64 n = e->text().trimmed().toLongLong(&ok);
        return ok ? db::Valor(std::int64_t(n)) : db::Nulo; // a lone "-" is no number either
    }
    if (auto *e = qobject_cast<const EditorMascara *>(editor)) {
        const QString d = e->digitos();
        if (d.isEmpty())
            return db::Nulo;
        if (e->tipo() == TipoCampo::Cnpj && d.size() == 14)
            return db::Valor(QStringLiteral("%1.%2.%3/%4-%5")
                                 .arg(d.left(2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2)));
        return db::Valor(d);
    }
    // An empty or blank text is no value, so that a required field is seen as left empty.
    if (auto *e = qobject_cast<const QLineEdit *>(editor))
        return e->text().trimmed().isEmpty() ? db::Nulo : db::Valor(e->text());
    return db::Nulo;
}

void defineValorBanco(QWidget *editor, const db::Valor &v)
{
    if (auto *e = qobject_cast<EditorLista *>(editor))
        e->defineValor(db::ehNulo(v) ? QString() : db::paraTexto(v).trimmed());
    else if (auto *e = qobject_cast<EditorOpcoes *>(editor))
        e->defineValor(db::ehNulo(v) ? QString() : db::paraTexto(v).trimmed());
    else if (auto *e = qobject_cast<QSpinBox *>(editor))
        e->setValue(db::ehNulo(v) ? e->minimum() : int(db::paraInteiro(v))); // none: the least
    else if (auto *e = qobject_cast<EditorPesquisa *>(editor))
        e->defineValor(db::paraTexto(v).trimmed());
    else if (auto *e = qobject_cast<EditorValor *>(editor))
        e->defineValor(db::paraDecimal(v));
    else if (auto *e = qobject_cast<EditorData *>(editor))
        e->defineValor(db::paraData(v));
    else if (auto *e = qobject_cast<QCheckBox *>(editor))
        e->setChecked(db::paraTexto(v) == QLatin1String("S"));
    else if (auto *e = qobject_cast<QPlainTextEdit *>(editor))
        e->setPlainText(db::ehNulo(v) ? QString() : db::paraTexto(v));
    else if (auto *e = qobject_cast<QLineEdit *>(editor))
        e->setText(db::paraTexto(v).trimmed());
}

} // namespace shell
