#pragma once

#include <QDialog>

class QLineEdit;

namespace seguranca {

// The keys of the password dialogs, seen before their controls (key preview): Enter moves to
// the next control or presses the focused button, the up arrow goes back, Esc is the dialog's.
class DialogoSenha : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoSenha(QWidget *parent = nullptr);

    // The key last pressed; forgotten on key-up.
    int UltimaTecla = 0;

protected:
    // Call once the controls exist.
    void ativaPreviewTeclas();
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // True when the key was used.
    virtual bool teclaDialogo(int tecla);
    virtual void teclaEsc() { reject(); }
    virtual void teclaEnter();

    // An edit that turns what is typed into upper case.
    static void maiusculas(QLineEdit *edit);
};

} // namespace seguranca
