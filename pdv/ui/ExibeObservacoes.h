#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace pdv {

// A long text shown read-only, as the client's remarks ("Observações Sobre o Cliente").
class TFExibeObservacoes : public QDialog
{
    Q_OBJECT
public:
    explicit TFExibeObservacoes(QWidget *parent = nullptr);
    // The caption becomes the title and the text is shown modally.
    void PExibe(const QString &titulo, const QString &texto);

    QPlainTextEdit *Observacoes = nullptr;
    QPushButton *BtOk = nullptr;
};

} // namespace pdv
