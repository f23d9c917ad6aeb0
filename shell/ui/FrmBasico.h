#pragma once

#include "shell/db/Conexao.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

class QMdiSubWindow;
class QPushButton;

// The base windows every form derives from: keyboard handling (Enter to the next field, Esc to
// close or cancel, Up to the previous field, F1..F12 hooks), the main connection, free on close
// and the window state kept in "Brisolt.ini".
namespace shell {

class TFrmBasico : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmBasico(QWidget *parent = nullptr);
    ~TFrmBasico() override;

    // The key last pressed and not yet released (Windows key codes: 13 Enter, 27 Esc, 38 Up,
    // 112..123 F1..F12); 0 when none.
    int UltimaTecla = 0;

    // The form's connection: the one given, else the main window's CnCorvane.
    db::Conexao *CnCorvane() const;
    void defineConexao(db::Conexao *c) { m_conexao = c; }

    // Closes the window (the child window's frame too).
    void fecha();

    // Where the window state goes: the user's config folder, "Brisolt.ini".
    static QString &caminhoEstadoJanelas();

    virtual bool FTeclaF1(int &) { return true; }
    virtual bool FTeclaF2(int &) { return true; }
    virtual bool FTeclaF3(int &) { return true; }
    virtual bool FTeclaF4(int &) { return true; }
    virtual bool FTeclaF5(int &) { return true; }
    virtual bool FTeclaF6(int &) { return true; }
    virtual bool FTeclaF7(int &) { return true; }
    virtual bool FTeclaF8(int &) { return true; }
    virtual bool FTeclaF9(int &) { return true; }
    virtual bool FTeclaF10(int &) { return true; }
    virtual bool FTeclaF11(int &) { return true; }
    virtual bool FTeclaF12(int &) { return true; }
    virtual bool FTeclaEsc(int &tecla);
    virtual bool FTeclaEnter(int &tecla);
    virtual bool FTeclaSetaAcima(int &tecla);
    virtual bool FPodeFechar(int &tecla);
    bool FUltimaTeclaEnter() const { return UltimaTecla == 13; }
    bool FUltimaTeclaEsc() const { return UltimaTecla == 27; }

    // The Windows key code of a Qt key (the codes above; other keys keep Qt's code).
    static int codigoTecla(int teclaQt);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // Ctrl+PgDown and Ctrl+PgUp bring the next and the previous page of the form's tabs forward, its
    // first field focused: tabs may take no focus, and Ctrl+Tab is the main window's, to the next
    // child window.
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    // Dispatch of a key pressed anywhere in the form; true when the key was consumed.
    bool FormKeyDown(int &tecla);
    // F-keys (1 to 12) declared with what they do, read before the FTeclaF hooks: a button is
    // pressed only when it can be (by default enabled and visible), an action just runs.
    enum class Pressiona
    {
        HabilitadoEVisivel,
        Habilitado,
        Visivel
    };
    void defineTeclaF(int numero, QPushButton *botao, Pressiona quando = Pressiona::HabilitadoEVisivel);
    void defineTeclaF(int numero, std::function<void()> acao);
    void defineTeclasF(std::initializer_list<std::pair<int, QPushButton *>> teclas,
                       Pressiona quando = Pressiona::HabilitadoEVisivel);
    // Window state: size, grid column widths and sort, check boxes, one section per form.
    virtual void PLeEstadoJanela();
    virtual void PGravaEstadoJanela();

private:
    QPointer<db::Conexao> m_conexao;
    bool m_estadoLido = false;
    std::array<std::function<void()>, 13> m_teclasF{}; // by number, F1 to F12
};

// A child window of the main window, placed in the middle of its free area.
class TFrmChildBasico : public TFrmBasico
{
    Q_OBJECT
public:
    explicit TFrmChildBasico(QWidget *parent = nullptr);
    // Shows the form as a child window of the main window (a top-level window without one); one
    // already shown there is brought forward.
    void mostra();
    // The place of a child window of that size: the middle of the area between the main
    // window's tool bar and bottom panel (W x H the main window's client area).
    static QPoint posicaoFilha(int w, int h, int larguraBarra, int alturaBarra, int alturaPainel, int largura,
                               int altura);
};

} // namespace shell
