#pragma once

#include "shell/ui/FrmBasico.h"

#include <QPushButton>
#include <QString>
#include <QStringList>

#include <utility>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// What the station's mode forms (Incluir/Alterar/Excluir/Consultar with F-keys) build alike: the
// outer layout with the body of fields first, the search panel with its read-only grid, the status
// label, the rows of F-key buttons, the user's level on the mode buttons and the F-key's click.
namespace posto {

struct MoldeModos
{
    QVBoxLayout *externo = nullptr; // the form's own layout
    QWidget *corpo = nullptr;       // the fields; its layout is the form's own
};
MoldeModos FMontaMolde(QWidget *form);

// The search panel added to the outer layout: a title line (when given a text or asked for in
// `rotulo`) over a grid that lists only (no editing, one whole row selected, last column stretched).
QTableWidget *FPainelPesquisa(QWidget *form, QVBoxLayout *externo, QWidget *&painel, const QString &nomeGrade,
                              const QStringList &titulos, const QString &titulo = {},
                              QLabel **rotulo = nullptr);

// A shift picked by its code, "CodTurno" (two characters), or from its list beside it,
// "MostraTurno" (at least `larguraLista` wide); the caller lays them out.
void FCamposTurno(QWidget *corpo, QLineEdit *&codigo, QComboBox *&lista, int larguraLista);

// The framed status line "LbStatus" added to the outer layout.
QLabel *FRotuloStatus(QWidget *form, QVBoxLayout *externo);

// A row of buttons added to the outer layout; each call adds a button (UTF-8 caption, tool tip
// when given).
class LinhaBotoes
{
public:
    LinhaBotoes(QWidget *form, QVBoxLayout *externo);
    QPushButton *operator()(const char *nome, const char *legenda, const char *dica = nullptr);

private:
    QWidget *m_form;
    QHBoxLayout *m_linha;
};

// The user's level on a mode button: "0" none, "1" none of Incluir, Alterar and Excluir, "2" no
// Excluir.
bool FNivelPermite(const QString &nivel, const QPushButton *botao, const QPushButton *incluir,
                   const QPushButton *alterar, const QPushButton *excluir);

// An F-key presses its button only when the button can be pressed; the key counts as handled.
bool FClicaBotao(QPushButton *botao);

// A mode form whose F-keys press their buttons (FClicaBotao); a key given no button does what the
// base form does.
class TFrmModos : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    using shell::TFrmChildBasico::TFrmChildBasico;

    bool FTeclaF2(int &tecla) override;
    bool FTeclaF3(int &tecla) override;
    bool FTeclaF4(int &tecla) override;
    bool FTeclaF5(int &tecla) override;
    bool FTeclaF6(int &tecla) override;
    bool FTeclaF7(int &tecla) override;
    bool FTeclaF8(int &tecla) override;
    bool FTeclaF9(int &tecla) override;
    bool FTeclaF10(int &tecla) override;
    bool FTeclaF11(int &tecla) override;
    bool FTeclaF12(int &tecla) override;

protected:
    // F2..F12 by number.
    void defineTeclaF(int numero, QPushButton *botao) { m_teclas[numero] = botao; }
    // Incluir, Alterar, Excluir and Consultar on F2 to F5, each starting the form's mode "I", "A",
    // "E" or "C" through `ativa`.
    template <typename Ativa>
    void ligaBotoesModo(QPushButton *incluir, QPushButton *alterar, QPushButton *excluir,
                        QPushButton *consultar, Ativa ativa)
    {
        const std::pair<QPushButton *, const char *> botoes[] = {
            {incluir, "I"}, {alterar, "A"}, {excluir, "E"}, {consultar, "C"}};
        m_incluir = incluir;
        m_alterar = alterar;
        m_excluir = excluir;
        int tecla = 2;
        for (const auto &[botao, modo] : botoes) {
            defineTeclaF(tecla++, botao);
            connect(botao, &QPushButton::clicked, this,
                    [ativa, modo = QString::fromLatin1(modo)] { ativa(modo); });
        }
    }
    // The user's level on this form read again (each showing does it): "0" to "3".
    void leNivelAcesso();
    const QString &nivelAcesso() const { return m_nivelAcesso; }
    // `botao` enabled when `sim` and the level allows it (FNivelPermite on the buttons given to
    // ligaBotoesModo).
    void habilita(QPushButton *botao, bool sim);

private:
    QPushButton *m_teclas[13] = {};
    QString m_nivelAcesso = QStringLiteral("3");
    QPushButton *m_incluir = nullptr, *m_alterar = nullptr, *m_excluir = nullptr;
};

} // namespace posto
