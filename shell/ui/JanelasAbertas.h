#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace shell {

// The windows the program keeps one of (the menu's forms and the registers and dialogs other forms
// open), by form name: the first form of the menu item's hint, which is also the form's objectName.
// Whoever opens one of them asks here first, so the menu and a form's button share the one
// instance; closing (freeing) the window frees its name.

// The slot kept under that name; the menu and PAbreJanelaFilha fill it.
QPointer<QWidget> &vagaJanela(const QString &nomeForm);
// The open window of that name; nullptr when none.
QWidget *janelaAberta(const QString &nomeForm);
// The first open window that `e` accepts.
QWidget *FPrimeiraJanelaAberta(const std::function<bool(QWidget *)> &e);

// The open window of that class (the first, in name order); nullptr when none.
template <class Form> Form *janelaAberta()
{
    return static_cast<Form *>(FPrimeiraJanelaAberta([](QWidget *w) { return dynamic_cast<Form *>(w); }));
}

// The open window of that class, else the one `cria` makes, kept from now on under its objectName.
// The caller shows it (TFrmChildBasico::mostra brings a child window already shown forward).
template <class Form, class Cria> Form *janelaUnica(Cria &&cria)
{
    if (Form *aberta = janelaAberta<Form>())
        return aberta;
    Form *form = cria();
    vagaJanela(form->objectName()) = form;
    return form;
}

} // namespace shell
