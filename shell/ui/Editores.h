#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/texto/Decimal.h"

#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

// The shared editors of the register forms. Each exposes one value (its user property) and,
// for the generic register, the same value as a database value (valorBanco/defineValorBanco).
namespace shell {

// A code zero-padded to its width when read.
class EditorCodigo : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString valor READ valor WRITE defineValor USER true)
public:
    // `digitaveis`: characters it may be typed with beyond `largura` (CampoCadastro::digitaveis).
    explicit EditorCodigo(int largura, QWidget *parent = nullptr, int digitaveis = 0);
    int largura() const { return m_largura; }
    QString valor() const; // empty stays empty; longer than its width: as typed
    void defineValor(const QString &v) { setText(v); }

private:
    int m_largura;
};

// A code looked up in another table with its description beside it.
class EditorPesquisa : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString valor READ valor WRITE defineValor USER true)
public:
    EditorPesquisa(int largura, std::function<QString(const QString &)> buscaDescricao,
                   QWidget *parent = nullptr, int digitaveis = 0);
    QString valor() const { return m_codigo->valor(); }
    void defineValor(const QString &v);
    EditorCodigo *codigo() const { return m_codigo; }
    QString descricao() const { return m_descricao->text(); }

private:
    void atualizaDescricao();
    EditorCodigo *m_codigo;
    QLabel *m_descricao;
    std::function<QString(const QString &)> m_buscaDescricao;
};

// A code looked up in another table with the list of its rows beside it: typing the code moves
// the list to it, choosing in the list copies the row's code.
class EditorPesquisaLista : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString valor READ valor WRITE defineValor USER true)
public:
    explicit EditorPesquisaLista(int largura, QWidget *parent = nullptr);
    EditorCodigo *codigo() const { return m_codigo; }
    QComboBox *lista() const { return m_lista; }
    // The rows (code, description), after an empty one.
    void preenche(const std::vector<std::pair<QString, QString>> &linhas);
    QString valor() const { return m_codigo->valor(); }
    void defineValor(const QString &v);
    // The code padded to its width and the list moved to it; false (the code cleared) when the
    // list lacks it. An empty code is accepted.
    bool confere();

private:
    bool posiciona(const QString &codigo);
    EditorCodigo *m_codigo;
    QComboBox *m_lista;
};

// An amount or quantity typed with a decimal comma ("1.234,50") or the keypad dot ("12.50"), read
// by FLeNumeroDigitado: digits, thousands dots and at most `casas` decimals; a leading minus only
// when negatives are typed at all.
class EditorValor : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(Decimal valor READ valor WRITE defineValor USER true)
public:
    explicit EditorValor(int casas = 2, QWidget *parent = nullptr, bool negativos = true);
    Decimal valor() const; // 0 when empty or not a number
    bool valido() const;   // empty or a number
    void defineValor(const Decimal &v);
    // Settings read again while the editor lives (a price's decimals) change what it accepts.
    void defineCasas(int casas);
    int casas() const { return m_casas; }
    // Decimals always shown; the others up to casas() only while significant. Amounts and rates show
    // at least two (a base of five decimals "100,00"), quantities all of theirs; by default all.
    void defineCasasMinimas(int minimo) { m_minimo = minimo; }

protected:
    // What was typed is shown under the number rule once the field is left ("18" becomes "18,00").
    void focusOutEvent(QFocusEvent *evento) override;

private:
    int m_casas;
    bool m_negativos;
    int m_minimo = -1; // -1: casas()
};

// A date "dd/mm/yyyy" with the mask "99/99/9999".
class EditorData : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate valor READ valor WRITE defineValor USER true)
public:
    explicit EditorData(QWidget *parent = nullptr);
    QDate valor() const; // invalid when empty or not a date
    void defineValor(const QDate &d);
    bool vazio() const; // shows only "  /  /    " (or nothing, see below)
    // Empty and without the focus it shows an empty box, the mask coming back when it takes the
    // focus, so what is typed is the same; off: the mask always shows.
    void defineVazioSemMascara(bool semMascara);

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void ajustaMascara(bool digitando = false);
    bool m_vazioSemMascara = false;
    bool m_ajustando = false;
};

// What a line edit holds for the logic: an empty date editor gives "" rather than the mask's blanks.
QString textoDigitado(const QLineEdit *ed);

// A whole number; only digits (and a leading minus, unless negatives are not typed) can be typed,
// empty is no value.
class EditorInteiro : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditorInteiro(int largura = 0, QWidget *parent = nullptr, bool negativos = true);
};

// One of a list of values, each shown by its caption; an empty entry when empty is allowed.
// Typing a caption's first letters chooses it. A value the list lacks (an older row's) is shown
// as an entry of its own, so that it is kept or refused, never silently replaced.
class EditorLista : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString valor READ valor WRITE defineValor USER true)
public:
    // `legendas` parallel to `valores`; a missing caption shows the value itself.
    EditorLista(const QStringList &valores, const QStringList &legendas, QWidget *parent = nullptr);
    QString valor() const; // empty when nothing or the empty entry is chosen
    void defineValor(const QString &v);
    // The values are whole numbers kept in an integer column.
    bool numerica() const { return m_numerica; }
    void defineNumerica(bool numerica) { m_numerica = numerica; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void preenche();
    QStringList m_valores, m_legendas;
    bool m_preenchendo = false;
    bool m_numerica = false;
};

// One of a list of values chosen among radio buttons (their captions, in order) in a frame: a radio
// group (UtilForms.h) whose items are the values. A value the list lacks leaves none chosen.
class EditorOpcoes : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString valor READ valor WRITE defineValor USER true)
public:
    EditorOpcoes(const QString &titulo, const QStringList &valores, const QStringList &legendas,
                 QWidget *parent = nullptr);
    QString valor() const; // empty when none is chosen
    void defineValor(const QString &v);
    bool numerica() const { return m_numerica; }
    void defineNumerica(bool numerica) { m_numerica = numerica; }

private:
    QStringList m_valores;
    bool m_numerica = false;
};

// A text typed under a fixed mask (CEP, CNPJ); its value is made of the digits typed.
class EditorMascara : public QLineEdit
{
    Q_OBJECT
public:
    EditorMascara(TipoCampo tipo, QWidget *parent = nullptr);
    QString digitos() const;
    TipoCampo tipo() const { return m_tipo; }
    // A document under the mask of its person type: "J" a CNPJ, "F" a CPF, anything else free (a
    // key typed with or without punctuation). The digits typed are kept.
    void mascaraPorPessoa(const QString &pessoa);

private:
    TipoCampo m_tipo;
};

// The width of a field's editor from its column's: as many characters as it takes, wide ones
// capped (a long text scrolls within its input).
int larguraCampo(const CampoCadastro &campo, const QFontMetrics &fm);

// The editor for a field of a register description, and its value as a database value.
QWidget *criaEditor(const CampoCadastro &campo, std::function<QString(const QString &)> buscaDescricao,
                    QWidget *parent);
db::Valor valorBanco(const QWidget *editor);
void defineValorBanco(QWidget *editor, const db::Valor &v);

} // namespace shell
