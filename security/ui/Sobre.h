#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace seguranca {

// The about box the login shows after each login: "OK" comes on once the bar has run.
class TFInformacaoZorez : public QDialog
{
    Q_OBJECT
public:
    explicit TFInformacaoZorez(QWidget *parent = nullptr);

    QLabel *Titulo = nullptr;
    QLabel *Imagem = nullptr;
    QPlainTextEdit *Texto1 = nullptr;
    QPlainTextEdit *Texto2 = nullptr;
    QWidget *Panel2 = nullptr;
    QPushButton *BtOk = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void PAnimaBarra();
    bool m_animada = false;
};

// Shows the about box modally; it frees itself when closed.
void PMostraSobre(QWidget *parent);

} // namespace seguranca
