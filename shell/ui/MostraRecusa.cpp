#include "shell/ui/MostraRecusa.h"

#include "shell/db/UnidadeTrabalho.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>

namespace shell {

namespace {

QString tituloOuPrograma(const QString &titulo)
{
    return titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo;
}

// The page captioned `texto` of the first tab widget under `raiz` that has one; nullptr when none.
QWidget *paginaChamada(QWidget *raiz, const QString &texto)
{
    for (QTabWidget *abas : raiz->findChildren<QTabWidget *>())
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == texto) {
                abas->setCurrentIndex(i);
                return abas->widget(i);
            }
    return nullptr;
}

// Each level takes the longest caption that starts what is left, up to a "/" or the end, since a
// caption may hold a "/" of its own ("Preços/&Fornecedores"); a level none matches is passed over.
void trazPaginas(QWidget *form, const QString &pagina)
{
    QWidget *raiz = form;
    QString resto = pagina;
    while (!resto.isEmpty()) {
        QString achada;
        for (QTabWidget *abas : raiz->findChildren<QTabWidget *>())
            for (int i = 0; i < abas->count(); ++i) {
                const QString t = abas->tabText(i);
                if (t.size() > achada.size() && (resto == t || resto.startsWith(t + u'/')))
                    achada = t;
            }
        qsizetype usado = achada.size();
        if (!achada.isEmpty())
            raiz = paginaChamada(raiz, achada);
        else if ((usado = resto.indexOf(u'/')) < 0)
            usado = resto.size();
        resto = resto.mid(usado + 1);
    }
}

// Every tab page that holds the field comes forward, and a scroll area shows it.
void mostraCampo(QWidget *form, QWidget *campo)
{
    for (QWidget *w = campo; w && w != form; w = w->parentWidget()) {
        QWidget *pilha = w->parentWidget();
        auto *abas = qobject_cast<QTabWidget *>(pilha ? pilha->parentWidget() : nullptr);
        if (abas && abas->indexOf(w) >= 0)
            abas->setCurrentWidget(w);
    }
    for (QWidget *w = campo->parentWidget(); w; w = w->parentWidget())
        if (auto *rolagem = qobject_cast<QScrollArea *>(w)) {
            rolagem->ensureWidgetVisible(campo);
            break;
        }
}

void limpa(QWidget *campo)
{
    if (auto *e = qobject_cast<QLineEdit *>(campo))
        e->clear();
    else if (auto *c = qobject_cast<QComboBox *>(campo)) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(campo))
        p->clear();
    else if (auto *t = qobject_cast<QTextEdit *>(campo))
        t->clear();
    else if (const QMetaProperty valor = campo->metaObject()->userProperty();
             valor.isValid() && valor.isWritable() && valor.metaType() == QMetaType::fromType<QString>())
        valor.write(campo, QString()); // a composite editor (code with its description)
}

} // namespace

void instalaPerguntaRetentativa()
{
    perguntaRetentativaInstalada() = [](int falhas) {
        return confirma(QStringLiteral("Confirmação"), FPerguntaRetentativa(falhas));
    };
}

QWidget *campoDaRecusa(QWidget *form, const QString &campo)
{
    if (!form || campo.isEmpty())
        return nullptr;
    return form->findChild<QWidget *>(campo);
}

void mostraAvisos(const std::vector<Aviso> &avisos)
{
    for (const Aviso &a : avisos)
        mostraMensagem(a.tipo, tituloOuPrograma(a.titulo), a.texto);
}

bool respondePergunta(const Recusa &recusa, Respostas &respostas)
{
    if (!recusa.perguntaSimNao)
        return false;
    const QString titulo = recusa.titulo.isEmpty() ? QStringLiteral("Confirmação") : recusa.titulo;
    respostas.responde(recusa.texto, confirma(titulo, recusa.texto));
    return true;
}

bool mostraRecusa(QWidget *form, const Recusa &recusa)
{
    mostraAvisos(recusa.avisos);
    if (recusa.aceita())
        return true;
    if (!recusa.silenciosa && !recusa.texto.isEmpty())
        mostraMensagem(recusa.tipo, tituloOuPrograma(recusa.titulo), recusa.texto);
    if (form && !recusa.pagina.isEmpty())
        trazPaginas(form, recusa.pagina);
    if (QWidget *campo = campoDaRecusa(form, recusa.campo)) {
        mostraCampo(form, campo);
        if (recusa.limpaCampo)
            limpa(campo);
        if (campo->isEnabled())
            campo->setFocus();
    }
    return false;
}

} // namespace shell
