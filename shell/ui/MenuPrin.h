#pragma once

#include "shell/inicio/ArvoreMenu.h"
#include "shell/inicio/InicioSistema.h"
#include "shell/inicio/ParamsTrelmo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>

namespace shell {

// The client area: child windows over the background picture, drawn centred.
class AreaFundo : public QMdiArea
{
    Q_OBJECT
public:
    using QMdiArea::QMdiArea;
    void defineImagem(const QPixmap &imagem);
    const QPixmap &imagem() const { return m_imagem; }

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QPixmap m_imagem;
};

// The main window: a multiple-document frame that also holds the connections and parameter
// tables every form uses (dados()).
class TMenuPrin : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMenuPrin(AmbienteInicio ambiente, QWidget *parent = nullptr);
    ~TMenuPrin() override;

    DadosMenuPrin &dados() { return *m_dados; }
    QMdiArea *area() const { return m_area; }
    QToolBar *ToolBar1() const { return m_toolBar; }
    QWidget *Panel1() const { return m_panel1; }
    QMenu *PopEmpresa() const { return m_popEmpresa; }
    QToolButton *BtSenhaIni() const { return m_btSenhaIni; }
    QLabel *painel(int i) const { return m_paineis.at(i); }
    int Tag = 0;

    // The start-up sequence; false when it failed (the window then offers nothing but closing).
    bool FormCreate();
    // The program's start: the window shows at once with nothing offered, and the start-up
    // sequence (its boxes and update progress over the window) runs from the event loop once the
    // window has been drawn, then the login. A failed start leaves the window as FormCreate() does.
    void mostraEInicia();
    // Shown by mostraEInicia() and its start not yet run.
    bool iniciando() const { return m_inicioPendente; }
    // What each activation does: the login the first time (when showing the window did not
    // already ask it), then status bar and background.
    void FormActivate();

    // Shown modally on the first activation (the login); returns false to end the program.
    static std::function<bool(TMenuPrin &)> &telaLogin();
    // Clicked item of the branch pop-up: when set, it replaces PTrocaEmpresa.
    static std::function<void(TMenuPrin &, const QString &)> &trocaEmpresa();

    // The form a menu item opens (by item name). Areas register their forms here; an item
    // without one opens the "Em construção" placeholder named after the form of its hint.
    struct FormDoMenu
    {
        std::function<QWidget *(TMenuPrin &)> cria;
        bool modal = false;                                 // created once, kept, shown modally
        bool ampulheta = true;                              // hourglass while it is created
        std::function<void(QWidget *)> antesDeMostrar = {}; // on every click, before showing
        // An item that keeps no form (a dialog created, run and freed on each click) gives this
        // instead of `cria`.
        std::function<void(TMenuPrin &)> executa = {};
    };
    static std::map<QString, FormDoMenu> &formsDoMenu();
    // The PDV's settings, registered by the counter under this name with no menu item of their own:
    // the PDV item offers them to ADMIN and MESTRE when they have no seller to sell with.
    static constexpr const char *kConfiguracaoPdv = "FCoPDVNF";
    static inline const QString kPerguntaConfiguracaoPdv = QStringLiteral(
        "Para vender, o usuário precisa de um vendedor no cadastro de usuários (Cadastros / Usuários); "
        "o usuário ADMIN não recebe vendedor.\rDeseja abrir as configurações do PDV (operação padrão e "
        "demais ajustes)?");

    // The action of a menu entry (submenus too) or of a tool-bar button, by object name.
    QAction *acao(const QString &nome) const;
    QAction *botao(const QString &nome) const;
    // An item's Enabled state as the access pass left it (a hidden action reads as disabled in Qt).
    bool itemHabilitado(const QString &nome) const;
    // Runs the handler of the menu item of that name, as its click does. An error escaping a
    // form is shown in the error box.
    void executaItem(const QString &nome);
    // The open form of that name (the first form name of the item's hint), nullptr when none: the
    // program's one instance, shell::janelaAberta.
    QWidget *formAberto(const QString &nomeForm) const;
    int janelasAbertas() const;

    // The login's access pass applied: items enabled by level, the hints' forms with their levels
    // into TabNiveisAcesso, then PHabilitaBotoes.
    void PHabilitaMenu(const ResultadoAcesso &acesso);
    // Copies the Enabled state of the items onto the tool-bar buttons and BtAgenda.
    void PHabilitaBotoes();
    // The branch switch of a pop-up item.
    void PTrocaEmpresa(const QString &legenda);
    // The branch register saved: the branches read again, the current one's name and state in the
    // session and its name on the status bar.
    void PFilialGravada();
    // "&Troca Usuário/Empresa": the login again; with forms open the program then ends.
    void UserClick();

    // The fiscal-printer front end's settings, read anew at the end of every activation.
    void PCarregaParamsTrelmo();
    const TParamsTrelmo &ParamsTrelmo() const { return m_paramsTrelmo; }
    const TColAliquota &ColAliquotas() const { return m_colAliquotas; }

    // The main window of the program, once created.
    static TMenuPrin *MenuPrin();

protected:
    void changeEvent(QEvent *evento) override;
    // The login follows the first showing, also where no window manager activates the window.
    void showEvent(QShowEvent *evento) override;
    // Hovered menu items would put their hints (form names) over the status panels.
    bool event(QEvent *evento) override;
    // While a child window is current, Alt and a menu-bar letter opens that menu; its buttons take
    // the other letters.
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // The menu-bar title whose letter `evento` (Alt and a letter) is, when it can open.
    QAction *acaoDoMenuDaLetra(const QKeyEvent &evento) const;

private:
    void montaTela();
    void montaMenu();
    void montaPopEmpresa();
    void iniciaAposPintar();
    void ofereceMenus(bool sim);
    void atualizaPaineis();
    void defineTextoPainel(int i, const QString &texto);
    void PLoginInicial();
    void recarregaFiliais();
    QWidget *abreForm(const QString &item, const QString &chaveForm);
    void executaItemSemProtecao(const QString &nome);
    void NFiscalClick();
    void carregaImagemFundo();
    void GravaImagemClick();

    std::unique_ptr<DadosMenuPrin> m_dados;
    AreaFundo *m_area = nullptr;
    QToolBar *m_toolBar = nullptr;
    QWidget *m_panel1 = nullptr;
    QMenu *m_popEmpresa = nullptr;
    QMenu *m_pImagem = nullptr;
    QToolButton *m_btSenhaIni = nullptr;
    std::vector<QLabel *> m_paineis;
    std::map<QString, QAction *> m_acoes;
    std::map<QString, QAction *> m_botoes;
    std::map<QString, bool> m_habilitado;
    TParamsTrelmo m_paramsTrelmo;
    TColAliquota m_colAliquotas;
    bool m_loginMostrado = false;
    bool m_inicioPendente = false;
    bool m_inicioAgendado = false;
    bool m_logado = false; // the first login went through (or there is none to show)
    std::vector<int> m_largurasPaineis;
};

} // namespace shell
