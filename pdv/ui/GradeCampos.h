#pragma once

#include "shell/texto/Decimal.h"

#include <QString>

class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pdv {

// An amount as the closing's tabs show it: thousands grouped, two decimals.
QString textoValor(const Decimal &v);

// An amount only shown: right-aligned, read-only, never focused.
QLineEdit *mostradorValor(QWidget *pai, const char *nome);

// An amount typed: right-aligned, only the digits and the decimal comma, with `comPonto` the
// thousands dot too.
QLineEdit *digitavelValor(QWidget *pai, const char *nome, bool comPonto = false);

// A text field: `maximo` characters when above 0, `largura` pixels when above 0, and with
// `maiusculas` what is typed turns to capitals where the cursor stands.
QLineEdit *campoTexto(QWidget *pai, const char *nome, int maximo, int largura = 0, bool maiusculas = false);

// A button of the closing's forms: never the dialog's default, so that Enter on a field moves on.
QPushButton *botaoPainel(QWidget *pai, const char *nome, const QString &texto);

// A label whose Alt letter reaches `campo`; named when a form shows or hides it.
QLabel *rotulo(QWidget *pai, const QString &texto, QWidget *campo, const char *nome = nullptr);

// The closing's payment tabs lay out their fields row by row, each after its label, and close the
// grid with a full-width line or two (a note, the buttons) over the empty rest of the height; the
// last of `colunas` columns takes the spare width.
class GradeCampos
{
public:
    GradeCampos(QWidget *pai, int colunas);

    // The label at `coluna` of the current row and the field after it, `colunas` wide.
    GradeCampos &campo(const QString &texto, QWidget *campo, int coluna = 0, int colunas = 1);
    // A widget without a label.
    GradeCampos &junto(QWidget *w, int coluna, int colunas = 1);
    void proxima() { ++m_linha; }
    // A full-width line under the fields.
    void linhaInteira(QWidget *w);
    void linhaInteira(QLayout *l);
    // The rows end here; the height below stays empty.
    void fecha();

    QGridLayout *grade() const { return m_grade; }

private:
    QWidget *m_pai;
    QGridLayout *m_grade;
    int m_colunas;
    int m_linha = 0;
};

} // namespace pdv
