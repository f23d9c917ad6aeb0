#pragma once

#include "shell/financeiro/MostraContas.h"
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// Routines that act on any form: tags, radio groups, copying a lookup key, check-list helpers and the
// memo and account dialogs.
// Conventions: a control's Tag is its dynamic property "Tag" (99 keeps contents and state in the
// registers); a radio group is a container with the
// property "GrupoRadio" set whose radio buttons are its items, in order.
namespace shell {

int tagDe(const QWidget *w);
void defineTag(QWidget *w, int tag);

bool ehGrupoRadio(const QWidget *w);
int itemGrupoRadio(const QWidget *w);
void defineItemGrupoRadio(QWidget *w, int item);

void PMarcaTodos(QListWidget *lista, bool marcado);

// The text dialog "Digitação de Texto".
class TFDlgMemo : public QDialog
{
    Q_OBJECT
public:
    explicit TFDlgMemo(QWidget *parent = nullptr);
    int LarguraLinha = 0; // wrap column; 0 no wrap
    int MaximoLinhas = 0; // <= 0 no limit

    // Lets the user type a text; true (and Texto changed) when closed with Ok.
    bool FDigitaTexto(const QString &titulo, QString &texto, int maximoLinhas, int larguraLinha);

    QPlainTextEdit *Memo1() const { return m_memo; }
    QLabel *lbLinhas() const { return m_lbLinhas; }
    QPushButton *btOk() const { return m_btOk; }
    QPushButton *btCancela() const { return m_btCancela; }
    void btOkClick();

private:
    void Memo1Change();
    void quebra();
    QPlainTextEdit *m_memo;
    QLabel *m_lbLinhas;
    QPushButton *m_btOk;
    QPushButton *m_btCancela;
};

} // namespace shell

class QTableWidget;

namespace shell {

// "Mostra Contas": the modal list of the chart of accounts; the caller sets the filter, shows
// it and reads ContaAnal (empty when cancelled) and ContaRedu (0 when cancelled).
class TFMostraContas : public QDialog
{
    Q_OBJECT
public:
    explicit TFMostraContas(db::Conexao &conexao, QWidget *parent = nullptr);
    FiltroContas filtro;
    QString ContaAnal;
    int ContaRedu = 0;
    QTableWidget *GridContas() const { return m_grade; }
    void BtOkClick();
    void BtCancelarClick();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    db::Conexao &m_conexao;
    QTableWidget *m_grade;
    std::vector<ContaContabil> m_contas;
};

} // namespace shell
