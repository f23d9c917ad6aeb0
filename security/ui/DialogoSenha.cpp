#include "DialogoSenha.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "shell/texto/Funcoes.h"
#include "shell/ui/TecladoDialogo.h"

namespace seguranca {

DialogoSenha::DialogoSenha(QWidget *parent) : QDialog(parent), m_teclado(new shell::TecladoDialogo(this))
{
    setModal(true);
}

void DialogoSenha::ativaPreviewTeclas()
{
    m_teclado->antesDosControles();
}

void PMantemMaiusculas(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
        const QString alto = texto.toUpper();
        if (alto != texto) {
            const int pos = edit->cursorPosition();
            edit->setText(alto);
            edit->setCursorPosition(pos);
        }
    });
}

void DialogoSenha::maiusculas(QLineEdit *edit)
{
    PMantemMaiusculas(edit);
}

QLineEdit *DialogoSenha::editMaiusculas(QWidget *pai, const QString &nome, int tamanho)
{
    auto *edit = new QLineEdit(pai);
    edit->setObjectName(nome);
    if (tamanho > 0)
        edit->setMaxLength(tamanho);
    maiusculas(edit);
    return edit;
}

QLineEdit *DialogoSenha::editSenha(QWidget *pai, const QString &nome, int tamanho)
{
    QLineEdit *edit = editMaiusculas(pai, nome, tamanho);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton *DialogoSenha::botao(QWidget *pai, const QString &texto, const QString &nome)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout *DialogoSenha::linhaBotoes(QPushButton *ok, QPushButton *cancelar)
{
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    return botoes;
}

} // namespace seguranca
