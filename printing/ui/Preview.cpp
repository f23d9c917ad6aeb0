#include "printing/ui/Preview.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/Mensagens.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace impressao {

namespace {

QPushButton *botao(QLayout *l, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto);
    b->setToolTip(dica);
    l->addWidget(b);
    return b;
}

} // namespace

QString &arquivoPdfImpressao()
{
    static QString s;
    return s;
}

TPFPreview::TPFPreview(TPrintFast &dono, const DadosPreview &dados, QWidget *parent)
    : QDialog(parent), m_dono(dono), m_dados(dados)
{
    setWindowTitle(QStringLiteral("Visualização de Impressão"));
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    v->addLayout(barra);
    auto *sair = botao(barra, QStringLiteral("Sair"), QStringLiteral("Sair do Preview de Impressão"));
    auto *salvar = botao(barra, QStringLiteral("Salvar"), QStringLiteral("Salvar em Arquivo TXT"));
    auto *imprime = botao(barra, QStringLiteral("Imprimir"), QStringLiteral("Imprime Relatório"));
    auto *escolhe = botao(barra, QStringLiteral("Impressora"), QStringLiteral("Selecionar Impressora"));
    connect(escolhe, &QPushButton::clicked, this, &TPFPreview::SpeedButton3Click);
    auto *btProcura = botao(barra, QStringLiteral("Localizar"), QStringLiteral("Localizar texto"));
    m_btSalvar = salvar;
    m_btProcura = btProcura;
    CheckBox1 = new QCheckBox(QStringLiteral("Im&prime para Windows"));
    barra->addWidget(CheckBox1);

    m_panWindows = new QWidget;
    auto *pw = new QHBoxLayout(m_panWindows);
    auto *primeira = botao(pw, QStringLiteral("|<"), QStringLiteral("Vai para a primeira página"));
    auto *anterior = botao(pw, QStringLiteral("<"), QStringLiteral("Vai para a página anterior"));
    auto *proxima = botao(pw, QStringLiteral(">"), QStringLiteral("Vai para a próxima página"));
    auto *ultima = botao(pw, QStringLiteral(">|"), QStringLiteral("Vai para a última página"));
    m_panStatus = new QLabel;
    pw->addWidget(m_panStatus);
    pw->addWidget(new QLabel(QStringLiteral("Fonte")));
    m_fonte = new QSpinBox;
    m_fonte->setRange(1, 20);
    pw->addWidget(m_fonte);
    pw->addWidget(new QLabel(QStringLiteral("Zoom")));
    m_zoom = new QSpinBox;
    m_zoom->setRange(1, 800);
    m_zoom->setSuffix(QStringLiteral("%"));
    pw->addWidget(m_zoom);
    auto *natural = botao(pw, QStringLiteral("1:1"), QStringLiteral("Tamanho natural"));
    auto *completa = botao(pw, QStringLiteral("[ ]"), QStringLiteral("Página completa"));
    auto *largura = botao(pw, QStringLiteral("<->"), QStringLiteral("Ajustar à largura da página"));
    connect(natural, &QPushButton::clicked, this, &TPFPreview::SpeedButton10Click);
    connect(completa, &QPushButton::clicked, this, &TPFPreview::SpeedButton11Click);
    connect(largura, &QPushButton::clicked, this, &TPFPreview::SpeedButton12Click);
    barra->addWidget(m_panWindows);
    barra->addStretch();

    RichEdit1 = new QPlainTextEdit;
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f(m_dados.fonte);
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(10);
    RichEdit1->setFont(f);
    RichEdit1->setPlainText(m_dados.texto.join(QLatin1Char('\n')));
    v->addWidget(RichEdit1);
    m_rolagem = new QScrollArea;
    m_imagem = new QLabel;
    m_rolagem->setWidget(m_imagem);
    v->addWidget(m_rolagem);
    m_barraStatus = new QWidget;
    auto *bs = new QHBoxLayout(m_barraStatus);
    bs->setContentsMargins(0, 0, 0, 0);
    StatusBar1 = new QStatusBar;
    StatusBar1->setSizeGripEnabled(false);
    ProgressBar1 = new QProgressBar;
    bs->addWidget(StatusBar1, 1);
    bs->addWidget(ProgressBar1);
    v->addWidget(m_barraStatus);
    m_barraStatus->setVisible(false);
    m_botoesCarga = {sair, imprime, escolhe, salvar, CheckBox1};
    TimerReimpressao = new QTimer(this);
    TimerReimpressao->setInterval(1);
    TimerReimpressao->setSingleShot(true);
    connect(TimerReimpressao, &QTimer::timeout, this, [this] {
        if (!m_carrega)
            return;
        const auto carrega = std::move(m_carrega);
        m_carrega = nullptr;
        m_dono.aoCarregarPagina = [this](int p, int n) { PPaginaStatus(p, n); };
        carrega();
        m_dono.aoCarregarPagina = nullptr;
        PConcluiStatus();
    });

    m_relatorio.Texto = RichEdit1->toPlainText();
    m_relatorio.LinhasPorPagina = m_dados.qtLinhas;
    m_relatorio.Colunas = m_dados.colunas;
    m_relatorio.Paisagem = m_dono.Paisagem;
    m_relatorio.TamanhoFonte = m_dono.TamFonteWin;

    connect(sair, &QPushButton::clicked, this, &QDialog::accept);
    connect(salvar, &QPushButton::clicked, this, [this] {
        const QString nome =
            QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.txt"));
        if (!nome.isEmpty())
            salvaTexto(nome);
    });
    connect(imprime, &QPushButton::clicked, this, &TPFPreview::SpeedButton2Click);
    connect(btProcura, &QPushButton::clicked, this, [this] {
        const QString t = QInputDialog::getText(this, QStringLiteral("Localizar"), QString());
        if (!t.isEmpty())
            this->procura(t);
    });
    connect(CheckBox1, &QCheckBox::toggled, this, &TPFPreview::PMostraModoWindows);
    connect(primeira, &QPushButton::clicked, this, [this] { irParaPagina(1); });
    connect(anterior, &QPushButton::clicked, this, [this] {
        if (m_pagina > 1)
            irParaPagina(m_pagina - 1);
    });
    connect(proxima, &QPushButton::clicked, this, [this] {
        if (m_pagina < m_qtPaginas)
            irParaPagina(m_pagina + 1);
    });
    connect(ultima, &QPushButton::clicked, this, [this] { irParaPagina(m_qtPaginas); });
    connect(m_zoom, &QSpinBox::valueChanged, this, &TPFPreview::defineZoom);
    connect(m_fonte, &QSpinBox::valueChanged, this, &TPFPreview::defineFonte);

    CheckBox1->setChecked(m_dados.win);
    PMostraModoWindows();
}

void TPFPreview::PMostraModoWindows()
{
    const bool win = CheckBox1->isChecked();
    RichEdit1->setVisible(!win);
    m_rolagem->setVisible(win);
    m_panWindows->setVisible(win);
    m_btSalvar->setVisible(!win);
    m_btProcura->setVisible(!win);
    if (!win)
        return;
    m_usouWindows = true;
    m_relatorio.Texto = RichEdit1->toPlainText();
    QPdfWriter medida(QStringLiteral("/dev/null"));
    medida.setResolution(300);
    medida.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     m_relatorio.Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(10, 10, 0, 0), QPageLayout::Millimeter));
    m_relatorio.PAjustaFonte(medida);
    m_qtPaginas = int(m_relatorio.paginas().size());
    const QSignalBlocker b1(m_fonte), b2(m_zoom);
    m_fonte->setValue(m_relatorio.TamanhoFonte);
    m_zoom->setValue(m_dono.Zoom > 0 ? m_dono.Zoom : 100);
    irParaPagina(1);
}

void TPFPreview::irParaPagina(int pagina)
{
    m_pagina = qBound(1, pagina, qMax(1, m_qtPaginas));
    mostraPagina();
}

void TPFPreview::mostraPagina()
{
    m_panStatus->setText(QStringLiteral("%1/%2").arg(m_pagina).arg(m_qtPaginas));
    const int dpi = qMax(10, 96 * m_zoom->value() / 100);
    const QImage img = m_relatorio.renderizaPagina(m_pagina - 1, dpi);
    m_imagem->setPixmap(QPixmap::fromImage(img));
    m_imagem->resize(img.size());
}

void TPFPreview::defineZoom(int zoom)
{
    m_dono.Zoom = zoom;
    if (m_zoom->value() != zoom) {
        const QSignalBlocker b(m_zoom);
        m_zoom->setValue(zoom);
    }
    if (CheckBox1->isChecked())
        mostraPagina();
}

TPFPreview::~TPFPreview() = default;

int TPFPreview::zoom() const
{
    return m_zoom->value();
}

int TPFPreview::zoomAjustado(QSize pagina, QSize area, bool paginaInteira)
{
    if (pagina.isEmpty() || area.isEmpty())
        return 100;
    const double largura = double(area.width()) / pagina.width();
    const double altura = double(area.height()) / pagina.height();
    return qBound(1, int(100 * (paginaInteira ? qMin(largura, altura) : largura)), 800);
}

void TPFPreview::SpeedButton10Click()
{
    defineZoom(100);
}

void TPFPreview::SpeedButton11Click()
{
    defineZoom(zoomAjustado(m_relatorio.renderizaPagina(m_pagina - 1, 96).size(),
                            m_rolagem->viewport()->size(), true));
}

void TPFPreview::SpeedButton12Click()
{
    // The vertical scroll bar takes its share of the width once the page is taller.
    QSize area = m_rolagem->viewport()->size();
    area.setWidth(area.width() - m_rolagem->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    defineZoom(zoomAjustado(m_relatorio.renderizaPagina(m_pagina - 1, 96).size(), area, false));
}

TPFPreview::SelecionaImpressora &TPFPreview::selecionaImpressora()
{
    static SelecionaImpressora f = [](QPrinter &impressora, QWidget *pai) {
        QPrintDialog d(&impressora, pai);
        return d.exec() == QDialog::Accepted;
    };
    return f;
}

void TPFPreview::SpeedButton3Click()
{
    auto impressora = std::make_unique<QPrinter>();
    if (m_impressora)
        impressora->setPrinterName(m_impressora->printerName());
    if (selecionaImpressora()(*impressora, this))
        m_impressora = std::move(impressora);
}

void TPFPreview::defineFonte(int pontos)
{
    if (pontos == m_relatorio.TamanhoFonte)
        return;
    m_relatorio.TamanhoFonte = pontos;
    if (m_fonte->value() != pontos) {
        const QSignalBlocker b(m_fonte);
        m_fonte->setValue(pontos);
    }
    if (CheckBox1->isChecked())
        mostraPagina();
}

bool TPFPreview::salvaTexto(const QString &arquivo) const
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(paraCp1252(RichEdit1->toPlainText())) >= 0;
}

bool TPFPreview::procura(const QString &texto)
{
    if (RichEdit1->find(texto))
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                          QStringLiteral("Texto não encontrado!"));
    return false;
}

void TPFPreview::SpeedButton2Click()
{
    if (CheckBox1->isChecked()) {
        if (m_impressora) {
            // A printer chosen here is used as it stands.
            m_relatorio.imprime(*m_impressora);
            return;
        }
        QPrinter impressora;
        if (!arquivoPdfImpressao().isEmpty()) {
            m_relatorio.salvaPdf(arquivoPdfImpressao());
            return;
        }
        QPrintDialog d(&impressora, this);
        if (d.exec() == QDialog::Accepted)
            m_relatorio.imprime(impressora);
        return;
    }
    // The preview's own engine sends to the job's port.
    TPrintFast proprio;
    proprio.PageHeader = false;
    proprio.PrinterPort = m_dono.portaEmUso();
    const QString selecao =
        RichEdit1->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (!selecao.trimmed().isEmpty() &&
        shell::confirma(QStringLiteral("Question"),
                        QStringLiteral("Imprimir apenas o Texto Selecionado ?"))) {
        if (proprio.FIniciaImpressao()) {
            const QStringList linhas = selecao.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < linhas.size(); ++i)
                proprio.PEscreve(linhas[i].left(160), 0, i + 1 < linhas.size());
            proprio.PFinaliza();
        }
        mostraAvisosImpressao(proprio);
        return;
    }
    QFile spool(m_dados.arquivoSpool);
    if (!spool.open(QIODevice::ReadOnly))
        return;
    if (!proprio.FIniciaImpressao()) {
        mostraAvisosImpressao(proprio);
        return;
    }
    // The spool already holds the printer's characters and control strings.
    while (!spool.atEnd()) {
        QByteArray linha = spool.readLine();
        while (linha.endsWith('\n') || linha.endsWith('\r'))
            linha.chop(1);
        proprio.PEnviaCodigo(linha + "\r\n");
    }
    proprio.PFinaliza();
    mostraAvisosImpressao(proprio);
}

void TPFPreview::PAtribuiCarregando(std::function<void()> carrega)
{
    m_carrega = std::move(carrega);
    m_carregando = true;
    habilitaBotoes(false);
    RichEdit1->setVisible(false);
    m_barraStatus->setVisible(true);
    PZeraStatus();
}

void TPFPreview::habilitaBotoes(bool sim)
{
    for (QWidget *w : m_botoesCarga)
        w->setEnabled(sim);
}

void TPFPreview::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The pages load inside this window's modal loop.
    if (m_carregando && m_carrega)
        TimerReimpressao->start();
}

void TPFPreview::PAtribuiStatus(const QString &texto)
{
    StatusBar1->showMessage(texto);
    QCoreApplication::processEvents();
}

void TPFPreview::PZeraStatus()
{
    ProgressBar1->setMinimum(0);
    ProgressBar1->setValue(0);
    StatusBar1->clearMessage();
}

void TPFPreview::PPaginaStatus(int pagina, int total)
{
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(pagina);
    PAtribuiStatus(QStringLiteral("Carregando página %1 de %2 ...").arg(pagina).arg(total));
}

void TPFPreview::PConcluiStatus()
{
    StatusBar1->showMessage(QStringLiteral("Concluído !"));
    RichEdit1->setPlainText(m_dono.textoPreview().join(QLatin1Char('\n')));
    m_relatorio.Texto = RichEdit1->toPlainText();
    m_carregando = false;
    habilitaBotoes(true);
    m_barraStatus->setVisible(false);
    PMostraModoWindows();
}

QString TPFPreview::textoStatus() const
{
    return StatusBar1->currentMessage();
}

void TPFPreview::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_P && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        CheckBox1->toggle();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TPFPreview::done(int r)
{
    if (m_carregando) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Atenção"),
                              QStringLiteral("Aguarde, carregando relatório..."));
        return;
    }
    if (m_usouWindows && CheckBox1->isChecked()) {
        m_dono.TamFonteWin = m_relatorio.TamanhoFonte;
        m_dono.Zoom = m_zoom->value();
        if (db::Conexao *c = conexaoImpressao() ? conexaoImpressao()() : nullptr) {
            try {
                gravaFonteZoom(*c, m_dono);
            } catch (const std::exception &e) {
                shell::mostraMensagem(
                    shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                    QStringLiteral("Ocorreu um erro ao tentar salvar as configurações de impressão:\r") +
                        QString::fromUtf8(e.what()));
            }
        }
    }
    QDialog::done(r);
}

void instalaPreview()
{
    defineCarregadorReimpressao(
        [](TPrintFast &pf, const DadosPreview &d, const std::function<void()> &carrega) {
            // What the job's start had to say comes before its window.
            mostraAvisosImpressao(pf);
            TPFPreview janela(pf, d);
            janela.setWindowState(Qt::WindowMaximized);
            janela.PAtribuiCarregando(carrega);
            janela.exec();
        });
    defineApresentadorPreview([](TPrintFast &pf, const DadosPreview &d) {
        mostraAvisosImpressao(pf);
        if (pf.Preview) {
            TPFPreview janela(pf, d);
            janela.setWindowState(Qt::WindowMaximized);
            janela.exec();
            return;
        }
        TRPFQReport r;
        r.Texto = d.texto.join(QLatin1Char('\n'));
        r.LinhasPorPagina = d.qtLinhas;
        r.Colunas = d.colunas;
        r.Paisagem = d.paisagem;
        r.TamanhoFonte = d.tamFonteWin;
        if (!arquivoPdfImpressao().isEmpty()) {
            r.salvaPdf(arquivoPdfImpressao());
            return;
        }
        QPrinter impressora;
        r.imprime(impressora);
    });
}

} // namespace impressao
