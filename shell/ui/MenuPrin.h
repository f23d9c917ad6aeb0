#pragma once

#include "shell/InicioSistema.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <functional>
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
    // What each activation does: the login the first time, then status bar and background.
    void FormActivate();

    // Shown modally on the first activation (the login); returns false to end the program.
    static std::function<bool(TMenuPrin &)> &telaLogin();
    // Clicked item of the branch pop-up: the login's branch switch handles it.
    static std::function<void(TMenuPrin &, const QString &)> &trocaEmpresa();

    // The main window of the program, once created.
    static TMenuPrin *MenuPrin();

protected:
    void changeEvent(QEvent *evento) override;

private:
    void montaTela();
    void montaPopEmpresa();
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
    bool m_loginMostrado = false;
};

} // namespace shell
