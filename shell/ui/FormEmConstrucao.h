#pragma once

#include <QWidget>

namespace shell {

// What a menu item opens until its own form is built: a child form named like the form it
// stands for, so that the access levels and the open-once rule already apply to it.
class FormEmConstrucao : public QWidget
{
    Q_OBJECT
public:
    FormEmConstrucao(const QString &nomeForm, const QString &titulo, QWidget *parent = nullptr);
};

} // namespace shell
