#pragma once

#include <QDialog>

namespace shell {
class TecladoDialogo;
}

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace seguranca {

// What is typed turns into upper case, accented letters too, as the login and the users register
// store and compare the text.
void PMantemMaiusculas(QLineEdit *edit);

// The keys of the password dialogs, seen before their controls (key preview): Enter moves to
// the next control or presses the focused button, the up arrow goes back, Esc cancels; each
// dialog declares its own on teclado().
class DialogoSenha : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoSenha(QWidget *parent = nullptr);

protected:
    // Call once the controls exist.
    void ativaPreviewTeclas();
    shell::TecladoDialogo &teclado() { return *m_teclado; }

    // An edit that turns what is typed into upper case.
    static void maiusculas(QLineEdit *edit);
    // An upper-case edit; tamanho 0 leaves the length free.
    static QLineEdit *editMaiusculas(QWidget *pai, const QString &nome, int tamanho = 0);
    static QLineEdit *editSenha(QWidget *pai, const QString &nome, int tamanho = 0);
    // Not auto-default, so that Enter stays with the key preview.
    static QPushButton *botao(QWidget *pai, const QString &texto, const QString &nome);
    // The buttons at the right of the row.
    static QHBoxLayout *linhaBotoes(QPushButton *ok, QPushButton *cancelar);

private:
    shell::TecladoDialogo *m_teclado;
};

} // namespace seguranca
