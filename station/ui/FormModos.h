#pragma once

#include "shell/cadastro/Modos.h"
#include "shell/ui/FrmBasico.h"

#include <QPushButton>
#include <QString>
#include <QStringList>

#include <map>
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
// label, the rows of F-key buttons and the user's level on the mode buttons.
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

// A form's status text of a mode; empty for a mode it does not word.
inline QString textoStatus(const std::map<shell::ModoTela, QString> &textos, shell::ModoTela modo)
{
    const auto it = textos.find(modo);
    return it == textos.end() ? QString() : it->second;
}

// A mode form: the mode it is in (shell::ModoTela, the one machine's modes), Incluir, Alterar,
// Excluir and Consultar on F2 to F5 (its other F-keys declared with defineTeclaF), the user's level
// on its mode buttons.
class TFrmModos : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    using shell::TFrmChildBasico::TFrmChildBasico;

    shell::ModoTela modo() const { return m_modo; }

protected:
    // Incluir, Alterar, Excluir and Consultar on F2 to F5, each starting its mode (FModoDoBotao)
    // through `ativa`.
    template <typename Ativa>
    void ligaBotoesModo(QPushButton *incluir, QPushButton *alterar, QPushButton *excluir,
                        QPushButton *consultar, Ativa ativa)
    {
        const std::pair<QPushButton *, shell::Botao> botoes[] = {{incluir, shell::Botao::Incluir},
                                                                 {alterar, shell::Botao::Alterar},
                                                                 {excluir, shell::Botao::Excluir},
                                                                 {consultar, shell::Botao::Consulta}};
        m_incluir = incluir;
        m_alterar = alterar;
        m_excluir = excluir;
        int tecla = 2;
        for (const auto &[botao, b] : botoes) {
            defineTeclaF(tecla++, botao);
            connect(botao, &QPushButton::clicked, this,
                    [ativa, modo = *shell::FModoDoBotao(b)] { ativa(modo); });
        }
    }
    // The user's level on this form read again (each showing does it): "0" to "3".
    void leNivelAcesso();
    const QString &nivelAcesso() const { return m_nivelAcesso; }
    // `botao` enabled when `sim` and the level allows it (FNivelPermite on the buttons given to
    // ligaBotoesModo).
    void habilita(QPushButton *botao, bool sim);

    shell::ModoTela m_modo = shell::ModoTela::Nenhum;

private:
    QString m_nivelAcesso = QStringLiteral("3");
    QPushButton *m_incluir = nullptr, *m_alterar = nullptr, *m_excluir = nullptr;
};

} // namespace posto
