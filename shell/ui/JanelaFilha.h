#pragma once

#include <QMdiArea>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace shell {

// The one way a menu handler opens a child form: created once into its global (`global`), shown
// as a child window of the main window's area (below ToolBar1, above Panel1), brought forward
// when already open; closing it frees it and the global reads empty again.
QWidget *PAbreJanelaFilha(QMdiArea *area, QPointer<QWidget> &global, const std::function<QWidget *()> &cria,
                          bool ampulheta = true);

// The form's child window in the area; nullptr when it is not one.
QMdiSubWindow *FJanelaDe(QMdiArea *area, QWidget *form);

} // namespace shell
