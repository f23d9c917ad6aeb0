#pragma once

#include <QMdiArea>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QKeyEvent;

namespace shell {

// The one way a menu handler opens a child form: created once into its slot (`aberta`, the menu's
// shell::vagaJanela), shown as a child window of the main window's area (below ToolBar1, above
// Panel1), brought forward when already open; closing it frees it and the slot reads empty again.
QWidget *PAbreJanelaFilha(QMdiArea *area, QPointer<QWidget> &aberta, const std::function<QWidget *()> &cria,
                          bool ampulheta = true);

// A modal form opened from a child window: placed inside the area's visible part, so that it covers
// neither the menu and tool bar nor the bar below: no larger than the area (unless its minimum is),
// centred; one larger keeps its top left corner in the area. Nothing moves without an area.
void PPosicionaNaArea(QMdiArea *area, QWidget *form);

// The form's child window in the area; nullptr when it is not one.
QMdiSubWindow *FJanelaDe(QMdiArea *area, QWidget *form);

// Gives the keyboard to the form when it is the current window and no control of it has it: its
// last focused control, else its first control that takes Tab, else the form itself. Without
// this, keys would go to the child window's frame and the form's keys would not act.
void PTomaTeclado(QWidget *form);

// The visible, enabled button of the form whose "&" letter is this Alt+letter; nullptr if none.
QAbstractButton *FBotaoDoMnemonico(const QWidget *form, const QKeyEvent &evento);

// A button whose "&" letter wins over the menu bar's title of that letter while its form is in front
// (a query form's "&Consultar" beside "&Consultas"): only for a button that reads, never writes.
void PLetraSobreOMenu(QAbstractButton *botao);
bool FLetraSobreOMenu(const QAbstractButton *botao);

} // namespace shell
