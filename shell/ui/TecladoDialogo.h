#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAbstractButton;
class QDialog;
class QWidget;

namespace shell {

// The keys of a dialog, declared where it is built: Enter moves to the next input as Tab does and
// presses a focused push button, the up arrow goes back, Esc cancels (reject), Alt and a push
// button's letter press it even where a page or a label shares the letter, and the keys given
// run their actions. A control that uses a key itself keeps it: an editable multi-line text its
// Enter, a list, grid, combo or spin box its arrows.
//
// The keys are seen once the focused control has let them go by, as the dialog's own key handler
// sees them; antesDosControles() makes them seen first (key preview).
class TecladoDialogo : public QObject
{
public:
    // True when the key was used; false lets it go on to the control and the dialog.
    using Acao = std::function<bool()>;

    explicit TecladoDialogo(QDialog *dialogo);

    // Call once the controls exist.
    TecladoDialogo &antesDosControles();
    // Esc does this instead of reject().
    TecladoDialogo &esc(std::function<void()> acao);
    // The key runs the action wherever the focus is; Enter means both Enter keys.
    TecladoDialogo &tecla(int tecla, Acao acao);
    // The key presses the button when it can be pressed (and is used either way).
    TecladoDialogo &tecla(int tecla, QAbstractButton *botao);
    // The key runs the action while the control (or one inside it) has the focus; before the
    // actions for any focus.
    TecladoDialogo &tecla(QWidget *controle, int tecla, Acao acao);
    // The key always runs the action (and is used): wherever the focus is, or while the control
    // has it.
    TecladoDialogo &executa(int tecla, std::function<void()> acao);
    TecladoDialogo &executa(QWidget *controle, int tecla, std::function<void()> acao);
    // Enter leaving the field runs the check first; a refused value keeps the focus there.
    TecladoDialogo &confere(QWidget *campo, std::function<bool()> valido);
    // Enter that brings the focus to the control then runs the action.
    TecladoDialogo &chegada(QWidget *controle, std::function<void()> acao);
    // The control keeps Enter and the up arrow.
    TecladoDialogo &livre(QWidget *controle);
    // The up arrow is left to the controls.
    TecladoDialogo &semSetaAcima();

    // The key last pressed in the dialog; forgotten on key-up (seen before the controls, or
    // when the control lets it go by).
    int ultimaTecla() const { return m_ultima; }

    // Moves the focus as Tab and Shift+Tab do.
    static void moveFoco(QWidget *janela, bool proximo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Ligacao
    {
        QPointer<QWidget> controle; // null: any focus
        int tecla;
        Acao acao;
    };
    struct Conferencia
    {
        QPointer<QWidget> campo;
        std::function<bool()> valido;
    };

    bool trata(QWidget *foco, int tecla, Qt::KeyboardModifiers mods);
    bool mantemTecla(QWidget *foco, int tecla) const;

    QDialog *m_dialogo;
    std::vector<Ligacao> m_ligacoes;
    std::vector<Conferencia> m_conferencias, m_chegadas;
    std::vector<QPointer<QWidget>> m_livres;
    std::function<void()> m_esc;
    bool m_setaAcima = true;
    int m_ultima = 0;
};

} // namespace shell
