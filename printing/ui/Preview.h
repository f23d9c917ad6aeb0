#pragma once

#include <QSize>

#include <functional>
#include <memory>

#include "printing/PrintFast.h"
#include "printing/ui/RelatorioWindows.h"

#include <QDialog>

class QCheckBox;
class QPrinter;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStatusBar;
class QTimer;
class QScrollArea;
class QSpinBox;
class QWidget;

namespace impressao {

// The preview of a text job: the text in fixed pitch (search, save, print all or a selection to
// the job's port) or, in desktop mode, its A4 pages with page navigation, font size and zoom.
class TPFPreview : public QDialog
{
    Q_OBJECT
public:
    TPFPreview(TPrintFast &dono, const DadosPreview &dados, QWidget *parent = nullptr);
    ~TPFPreview() override;

    void PMostraModoWindows();
    void SpeedButton2Click(); // print
    bool salvaTexto(const QString &arquivo) const;
    bool procura(const QString &texto);
    void irParaPagina(int pagina);
    int QtPaginas() const { return m_qtPaginas; }
    int paginaAtual() const { return m_pagina; }
    void defineZoom(int zoom);
    void defineFonte(int pontos);
    int zoom() const;
    // Printer selection: the desktop printer the pages go to from here on.
    void SpeedButton3Click();
    // "Tamanho natural", "Página completa", "Ajustar à largura da página".
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    // The zoom (percent) that fits a page, measured at 100 %, into the area: whole or by width.
    static int zoomAjustado(QSize pagina, QSize area, bool paginaInteira);
    // The printer-setup dialog, replaceable in tests; false when cancelled.
    using SelecionaImpressora = std::function<bool(QPrinter &impressora, QWidget *pai)>;
    static SelecionaImpressora &selecionaImpressora();
    QPrinter *impressoraEscolhida() const { return m_impressora.get(); }
    // A saved page file loads inside this window: buttons off, status bar with progress, close
    // refused, `carrega` run by a 1 ms timer once the window shows.
    void PAtribuiCarregando(std::function<void()> carrega);
    bool Carregando() const { return m_carregando; }
    void PZeraStatus();
    void PPaginaStatus(int pagina, int total);
    void PConcluiStatus();
    QString textoStatus() const;
    QProgressBar *ProgressBar1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QTimer *TimerReimpressao = nullptr;
    QPlainTextEdit *RichEdit1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    TRPFQReport &relatorio() { return m_relatorio; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void mostraPagina();
    void PAtribuiStatus(const QString &texto);
    void habilitaBotoes(bool sim);

    TPrintFast &m_dono;
    DadosPreview m_dados;
    TRPFQReport m_relatorio;
    bool m_usouWindows = false;
    int m_pagina = 1;
    int m_qtPaginas = 0;
    QWidget *m_panWindows = nullptr;
    QLabel *m_panStatus = nullptr;
    QLabel *m_imagem = nullptr;
    QScrollArea *m_rolagem = nullptr;
    QSpinBox *m_fonte = nullptr;
    QSpinBox *m_zoom = nullptr;
    QWidget *m_btSalvar = nullptr;
    QWidget *m_btProcura = nullptr;
    QList<QWidget *> m_botoesCarga; // exit, print, printer, save and the desktop-mode box
    QWidget *m_barraStatus = nullptr;
    bool m_carregando = false;
    std::function<void()> m_carrega;
    std::unique_ptr<QPrinter> m_impressora;
};

// Installs the preview and the desktop printing as the engine's way of finishing such jobs.
// With a PDF file named, desktop printing writes that file instead (headless use).
void instalaPreview();
QString &arquivoPdfImpressao();

} // namespace impressao
