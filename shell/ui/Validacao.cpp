#include "shell/ui/Validacao.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Validacao.h"
#include "shell/ui/MostraRecusa.h"

#include <QLineEdit>
#include <QTabWidget>

namespace shell {

namespace {

// A masked edit's text() drops the blank places, which would shift the positions the date
// completion reads: the displayed text is taken, with the mask's blank character as a blank.
QString textoPosicional(const QLineEdit *edit)
{
    const QString mascara = edit->inputMask();
    if (mascara.isEmpty())
        return edit->text();
    QString t = edit->displayText();
    const qsizetype separador = mascara.lastIndexOf(u';');
    if (separador >= 0 && separador + 1 < mascara.size())
        t.replace(mascara[separador + 1], u' ');
    return t;
}

void escreve(QLineEdit *edit, const QString &texto)
{
    if (texto != textoPosicional(edit))
        edit->setText(texto);
}

// Brings the tab page that holds the edit to the front, then focuses the edit.
void foca(QWidget *edit)
{
    QWidget *pagina = edit->parentWidget();
    QWidget *pilha = pagina ? pagina->parentWidget() : nullptr;
    if (auto *abas = pilha ? qobject_cast<QTabWidget *>(pilha->parentWidget()) : nullptr) {
        if (abas->indexOf(pagina) >= 0)
            abas->setCurrentWidget(pagina);
    }
    edit->setFocus();
}

} // namespace

QString completaDataNaTela(const QString &texto, const QDate &hoje)
{
    QString suspeita;
    const QString t = FCompletaData(texto, hoje, sessaoAtual().AnoBase, suspeita);
    if (!suspeita.isEmpty())
        mostraMensagem(TipoMensagem::Exclamacao, QStringLiteral("Alerta"), suspeita);
    return t;
}

bool FValidaData(QLineEdit *edit, const QString &nome)
{
    if (!edit->isEnabled())
        return true;
    const ResultadoData r =
        validaData(textoPosicional(edit), nome, QDate::currentDate(), sessaoAtual().AnoBase);
    mostraRecusa(nullptr, r.recusa);
    escreve(edit, r.texto);
    if (r.ok())
        return true;
    if (r.recusa.limpaCampo)
        edit->clear();
    foca(edit);
    return false;
}

bool FValidaPeriodo(QLineEdit *edIni, QLineEdit *edFim, const QString &nomeIni, const QString &nomeFim,
                    const QString &qual, bool marca)
{
    if (!edIni->isEnabled() || !edFim->isEnabled())
        return true;
    const ResultadoPeriodo r = validaPeriodo(textoPosicional(edIni), textoPosicional(edFim), nomeIni, nomeFim,
                                             qual, marca, QDate::currentDate(), sessaoAtual().AnoBase);
    mostraRecusa(nullptr, r.recusa);
    escreve(edIni, r.textoIni);
    escreve(edFim, r.textoFim);
    if (r.ok())
        return true;
    QLineEdit *edit = r.foco == ResultadoPeriodo::Campo::Final ? edFim : edIni;
    if (r.recusa.limpaCampo)
        edit->clear();
    foca(edit);
    return false;
}

} // namespace shell
