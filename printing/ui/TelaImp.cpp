#include "printing/ui/TelaImp.h"
#include "shell/ui/TecladoDialogo.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/ConfigImp.h"
#include "printing/ui/Preview.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace impressao {

namespace {

TTelaImp *&instancia()
{
    static TTelaImp *t = nullptr;
    return t;
}

void avisa(const QString &t)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), t);
}

QString nomeJanelaAtiva()
{
    shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin();
    if (!m)
        return QString();
    if (auto *area = m->findChild<QMdiArea *>())
        if (QMdiSubWindow *s = area->activeSubWindow(); s && s->widget())
            return s->widget()->objectName();
    return QString();
}

} // namespace

EstadoImpressao &estadoImpressao()
{
    static EstadoImpressao e;
    return e;
}

TTelaImp *TelaImp()
{
    if (!instancia())
        PCriaTelaImp();
    return instancia();
}

void PCriaTelaImp()
{
    if (instancia())
        return;
    instancia() = new TTelaImp;
    instalaPreview();
    if (!conexaoImpressao())
        conexaoImpressao() = []() -> db::Conexao * {
            shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin();
            return m ? &m->dados().CnCorvane() : nullptr;
        };
}

TTelaImp::TTelaImp(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Você Deseja?"));
    auto *v = new QVBoxLayout(this);
    // The prompt takes the size of what it shows, collapsed or with the file and page options.
    v->setSizeConstraint(QLayout::SetFixedSize);
    auto *topo = new QHBoxLayout;
    v->addLayout(topo);
    auto *botoes = new QVBoxLayout;
    topo->addLayout(botoes);
    BtImprimir = new QPushButton(QStringLiteral("&Imprimir"));
    BtConfigurar = new QPushButton(QStringLiteral("C&onfigurar"));
    BtVisualizar = new QPushButton(QStringLiteral("&Visualizar"));
    BtArqPag = new QPushButton(QStringLiteral("&Arquivo/Pag(s)"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"));
    for (QPushButton *b : {BtImprimir, BtConfigurar, BtVisualizar, BtArqPag, BtCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    m_figura = new QLabel;
    m_figura->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(64, 64));
    m_figura->setAlignment(Qt::AlignCenter);
    larguraDoTitulo();
    topo->addWidget(m_figura, 1);

    grupoArquivo = new QWidget;
    auto *g = new QVBoxLayout(grupoArquivo);
    auto *arquivo = new QGroupBox(QStringLiteral("Arquivo"));
    auto *ga = new QGridLayout(arquivo);
    cbSalvarArq = new QCheckBox(QStringLiteral("&Salvar Arquivo p/ imprimir posteriormente"));
    edSalvarArq = new QLineEdit;
    cbImprimirArq = new QCheckBox(QStringLiteral("Im&primir um Arquivo já salvo"));
    edImprimirArq = new QLineEdit;
    btMostrarArq1 = new QPushButton(QStringLiteral("..."));
    btMostrarArq2 = new QPushButton(QStringLiteral("..."));
    for (QPushButton *b : {btMostrarArq1, btMostrarArq2}) {
        b->setAutoDefault(false);
        b->setEnabled(false);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    }
    for (QLineEdit *e : {edSalvarArq, edImprimirArq})
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 40);
    ga->addWidget(cbSalvarArq, 0, 0, 1, 2);
    ga->addWidget(edSalvarArq, 1, 0);
    ga->addWidget(btMostrarArq1, 1, 1);
    ga->addWidget(cbImprimirArq, 2, 0, 1, 2);
    ga->addWidget(edImprimirArq, 3, 0);
    ga->addWidget(btMostrarArq2, 3, 1);
    edSalvarArq->installEventFilter(this);
    edImprimirArq->installEventFilter(this);
    g->addWidget(arquivo);
    auto *intervalo = new QGroupBox(QStringLiteral("Intervalo de Páginas"));
    auto *gi = new QGridLayout(intervalo);
    pgTodas = new QRadioButton(QStringLiteral("&Todas"));
    pgPaginas = new QRadioButton(QStringLiteral("Pá&ginas:"));
    edPaginas = new QLineEdit;
    gi->addWidget(pgTodas, 0, 0);
    gi->addWidget(pgPaginas, 1, 0);
    gi->addWidget(edPaginas, 1, 1);
    auto *dica =
        new QLabel(QStringLiteral("Separe com ponto-e-vírgula os números e/ou intervalos de páginas a "
                                  "serem impressos.  Ex.: 1;3;5-12;4"));
    dica->setWordWrap(true);
    gi->addWidget(dica, 2, 0, 1, 2);
    g->addWidget(intervalo);
    v->addWidget(grupoArquivo);

    connect(BtImprimir, &QPushButton::clicked, this, &TTelaImp::BtImprimirClick);
    connect(BtVisualizar, &QPushButton::clicked, this, &TTelaImp::BtVisualizarClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TTelaImp::BtCancelarClick);
    (new shell::TecladoDialogo(this))->semSetaAcima().esc([this] { BtCancelar->click(); });
    connect(BtConfigurar, &QPushButton::clicked, this, &TTelaImp::BtConfigurarClick);
    connect(BtArqPag, &QPushButton::clicked, this, &TTelaImp::BtArqPagClick);
    connect(pgTodas, &QRadioButton::clicked, this, [this] {
        if (pgTodas->isChecked())
            edPaginas->clear();
    });
    connect(pgPaginas, &QRadioButton::clicked, this, [this] { edPaginas->setFocus(); });
    connect(edPaginas, &QLineEdit::textChanged, this,
            [this](const QString &t) { (t.isEmpty() ? pgTodas : pgPaginas)->setChecked(true); });
    connect(edPaginas, &QLineEdit::editingFinished, this, &TTelaImp::edPaginasExit);
    connect(cbSalvarArq, &QCheckBox::toggled, this, [this] { EnabledArq(cbSalvarArq); });
    connect(cbImprimirArq, &QCheckBox::toggled, this, [this] { EnabledArq(cbImprimirArq); });
    connect(edSalvarArq, &QLineEdit::editingFinished, this, [this] { edArqExit(cbSalvarArq); });
    connect(edImprimirArq, &QLineEdit::editingFinished, this, [this] { edArqExit(cbImprimirArq); });
    connect(btMostrarArq1, &QPushButton::clicked, this, &TTelaImp::btMostrarArq1Click);
    connect(btMostrarArq2, &QPushButton::clicked, this, &TTelaImp::btMostrarArq2Click);
    estadoImpressao().OpcaoImpressao = QStringLiteral("C");
    Relatorio.clear();
}

void TTelaImp::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
    FormActivate();
}

void TTelaImp::FormShow()
{
    estadoImpressao().OpcaoImpressao.clear();
    Aberta = true;
    m_alterandoArquivo = true;
    grupoArquivo->hide();
    cbSalvarArq->setChecked(false);
    cbImprimirArq->setChecked(false);
    edSalvarArq->clear();
    edImprimirArq->clear();
    pgTodas->setChecked(true);
    edPaginas->clear();
    edSalvarArq->setEnabled(false);
    edImprimirArq->setEnabled(false);
    btMostrarArq1->setEnabled(false);
    btMostrarArq2->setEnabled(false);
    m_alterandoArquivo = false;
}

void TTelaImp::FormActivate()
{
    for (QPushButton *b : {BtImprimir, BtConfigurar, BtVisualizar, BtArqPag, BtCancelar})
        b->setEnabled(true);
    Relatorio = FChaveRelatorio(Relatorio);
    if (Relatorio.isEmpty())
        Relatorio = FChaveRelatorio(nomeJanelaAtiva());
    if (!estadoImpressao().RelatorioImpressao.isEmpty())
        Relatorio = FChaveRelatorio(estadoImpressao().RelatorioImpressao);
    db::Conexao *c = conexaoImpressao() ? conexaoImpressao()() : nullptr;
    bool configurado = false;
    if (c) {
        try {
            configurado = buscaRelatorP(*c, shell::sessaoAtual(), Relatorio).has_value();
        } catch (const std::exception &) {
            configurado = false;
        }
    }
    // Told over the prompt itself, where the button it names is: the box waits until the prompt
    // is the active window (while it is being shown, the window behind is still the active one)
    // and has been drawn (a box opened before the first paint leaves the prompt black around it).
    m_avisoPendente = !configurado;
    m_pintada = false;
}

void TTelaImp::PAvisaNaoConfigurado()
{
    if (!m_avisoPendente || !Aberta)
        return;
    m_avisoPendente = false;
    shell::mostraMensagem(
        shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
        QStringLiteral("Relatório não configurado.\rClique no botão CONFIGURAR para configurá-lo."));
}

void TTelaImp::larguraDoTitulo()
{
    // The frame's title is bold and shares its bar with the icon and three buttons; a caller's longer
    // title was cut short with an ellipsis.
    QFont negrito = font();
    negrito.setBold(true);
    const int titulo = QFontMetrics(negrito).horizontalAdvance(windowTitle()) + 110;
    m_figura->setMinimumWidth(std::max(160, titulo - BtArqPag->sizeHint().width()));
}

bool TTelaImp::event(QEvent *e)
{
    if (e->type() == QEvent::WindowTitleChange && m_figura)
        larguraDoTitulo();
    const bool r = QDialog::event(e);
    if (e->type() == QEvent::Paint)
        m_pintada = true;
    // Activation may come before the first paint: told once both happened, after the paint.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Paint) && m_avisoPendente && m_pintada &&
        isActiveWindow())
        QTimer::singleShot(0, this, &TTelaImp::PAvisaNaoConfigurado);
    return r;
}

void TTelaImp::PFecha()
{
    Aberta = false;
    accept();
}

void TTelaImp::done(int r)
{
    m_avisoPendente = false;
    if (estadoImpressao().OpcaoImpressao.isEmpty())
        estadoImpressao().OpcaoImpressao = QStringLiteral("C");
    Relatorio.clear();
    Aberta = false;
    QDialog::done(r);
}

void TTelaImp::closeEvent(QCloseEvent *e)
{
    if (estadoImpressao().OpcaoImpressao.isEmpty())
        estadoImpressao().OpcaoImpressao = QStringLiteral("C");
    QDialog::closeEvent(e);
}

void TTelaImp::BtVisualizarClick()
{
    estadoImpressao().OpcaoImpressao = QStringLiteral("V");
    PPropriedadesImp();
    PFecha();
}

void TTelaImp::BtImprimirClick()
{
    estadoImpressao().OpcaoImpressao = QStringLiteral("I");
    PPropriedadesImp();
    PFecha();
}

void TTelaImp::BtCancelarClick()
{
    estadoImpressao().OpcaoImpressao = QStringLiteral("C");
    PFecha();
}

void TTelaImp::BtConfigurarClick()
{
    db::Conexao *c = conexaoImpressao() ? conexaoImpressao()() : nullptr;
    if (!c)
        return;
    TConfigImp config(*c, Relatorio, this);
    config.exec();
}

void TTelaImp::BtArqPagClick()
{
    grupoArquivo->setVisible(!grupoArquivo->isVisible());
    if (grupoArquivo->isVisible())
        cbSalvarArq->setFocus();
}

void TTelaImp::PPropriedadesImp()
{
    EstadoImpressao &g = estadoImpressao();
    g.PaginasImpressao.clear();
    g.ArquivoImpressao.clear();
    g.TodasPaginasImpressao = true;
    g.ReimprimeArquivoImpressao = false;
    if (pgPaginas->isChecked())
        g.PaginasImpressao = edPaginas->text();
    if (!edPaginas->text().isEmpty())
        g.TodasPaginasImpressao = pgTodas->isChecked();
    if (cbSalvarArq->isChecked() && !edSalvarArq->text().trimmed().isEmpty())
        g.ArquivoImpressao = edSalvarArq->text().trimmed();
    if (cbImprimirArq->isChecked() && !edImprimirArq->text().trimmed().isEmpty()) {
        g.ArquivoImpressao = edImprimirArq->text().trimmed();
        g.ReimprimeArquivoImpressao = true;
    }
}

void TTelaImp::edPaginasExit()
{
    const QString t = edPaginas->text();
    if (t.isEmpty()) {
        pgTodas->setChecked(true);
        return;
    }
    TPrintFast teste;
    teste.PAtribuiPaginas(t);
    if (teste.Paginas().isEmpty()) {
        avisa(QStringLiteral("Intervalo de páginas inválido!"));
        edPaginas->clear();
        edPaginas->setFocus();
    }
}

void TTelaImp::EnabledArq(QCheckBox *qual)
{
    QCheckBox *outro = qual == cbSalvarArq ? cbImprimirArq : cbSalvarArq;
    QLineEdit *ed = qual == cbSalvarArq ? edSalvarArq : edImprimirArq;
    QLineEdit *edOutro = qual == cbSalvarArq ? edImprimirArq : edSalvarArq;
    QPushButton *bt = qual == cbSalvarArq ? btMostrarArq1 : btMostrarArq2;
    QPushButton *btOutro = qual == cbSalvarArq ? btMostrarArq2 : btMostrarArq1;
    ed->setEnabled(qual->isChecked());
    bt->setEnabled(qual->isChecked());
    if (qual->isChecked()) {
        // The two file options exclude each other.
        const QSignalBlocker b(outro);
        outro->setChecked(false);
        edOutro->clear();
        edOutro->setEnabled(false);
        btOutro->setEnabled(false);
        if (!m_alterandoArquivo)
            ed->setFocus();
    } else {
        ed->clear();
    }
}

bool TTelaImp::FValidaArquivo(const QString &nomeBruto, const QString &tipo)
{
    QString nome = nomeBruto.trimmed();
    if (nome.isEmpty())
        return true;
    QLineEdit *ed = tipo == QLatin1String("S") ? edSalvarArq : edImprimirArq;
    const QFileInfo info(nome);
    if (info.suffix().toUpper() != QLatin1String("TXT")) {
        avisa(QStringLiteral("Os Arquivos devem ser do Tipo Texto (.txt)!"));
        nome = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".txt");
        if (info.path() == QLatin1String("."))
            nome = info.completeBaseName() + QStringLiteral(".txt");
        const QSignalBlocker b(ed);
        ed->setText(nome);
        ed->setFocus();
        return true;
    }
    if (!info.absoluteDir().exists()) {
        avisa(QStringLiteral("Nome de arquivo inválido!\rVerifique se o caminho informado existe."));
        return false;
    }
    if (info.exists()) {
        if (tipo == QLatin1String("S")) {
            if (shell::confirma(QStringLiteral("Confirmação"),
                                QStringLiteral("Arquivo já existente. Deseja substituí-lo ?")))
                pgTodas->setFocus();
            else
                edSalvarArq->clear();
        }
        return true;
    }
    if (tipo != QLatin1String("S")) {
        avisa(QStringLiteral("Este arquivo não existe no diretório atual!"));
        return false;
    }
    return true;
}

TTelaImp::EscolheArquivo &TTelaImp::escolheArquivo()
{
    static EscolheArquivo f = [](QWidget *pai, bool salvar) {
        QFileDialog d(pai, salvar ? QStringLiteral("Indique o local e digite o nome do arquivo a ser salvo.")
                                  : QStringLiteral("Selecione o arquivo que deve ser impresso."));
        d.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        d.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        d.setDefaultSuffix(QStringLiteral("txt"));
        d.setNameFilter(QStringLiteral("*.txt"));
        d.setOption(QFileDialog::DontConfirmOverwrite); // the prompt asks itself
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().front()
                                                                             : QString();
    };
    return f;
}

void TTelaImp::btMostrarArq1Click()
{
    const QString nome = escolheArquivo()(this, true);
    if (!nome.isEmpty())
        edSalvarArq->setText(nome);
    if (!edSalvarArq->hasFocus() && !FValidaArquivo(edSalvarArq->text(), QStringLiteral("S"))) {
        m_alterandoArquivo = true;
        edSalvarArq->clear();
        edSalvarArq->setFocus();
        m_alterandoArquivo = false;
    }
}

void TTelaImp::btMostrarArq2Click()
{
    const QString nome = escolheArquivo()(this, false);
    if (!nome.isEmpty())
        edImprimirArq->setText(nome);
    if (!FValidaArquivo(edImprimirArq->text(), QStringLiteral("I"))) {
        m_alterandoArquivo = true;
        edImprimirArq->clear();
        edImprimirArq->setFocus();
        m_alterandoArquivo = false;
    }
}

void TTelaImp::edArqExit(QCheckBox *qual)
{
    const bool salvar = qual == cbSalvarArq;
    QLineEdit *ed = salvar ? edSalvarArq : edImprimirArq;
    if (!qual->isChecked())
        return;
    if (!FValidaArquivo(ed->text(), salvar ? QStringLiteral("S") : QStringLiteral("I"))) {
        ed->clear();
        ed->setFocus();
    }
    ed->setText(ed->text().trimmed());
    if (!ed->text().isEmpty())
        return;
    const bool enter = UltimaTeclaImp == Qt::Key_Return || UltimaTeclaImp == Qt::Key_Enter;
    UltimaTeclaImp = 0;
    if (enter) {
        (salvar ? btMostrarArq1 : btMostrarArq2)->click();
        return;
    }
    m_alterandoArquivo = true;
    qual->setChecked(false);
    EnabledArq(qual);
    m_alterandoArquivo = false;
}

bool TTelaImp::eventFilter(QObject *o, QEvent *e)
{
    // The key is known before the edit reports that it was left.
    if (e->type() == QEvent::KeyPress)
        UltimaTeclaImp = static_cast<QKeyEvent *>(e)->key();
    else if (e->type() == QEvent::FocusOut)
        UltimaTeclaImp = 0;
    return QDialog::eventFilter(o, e);
}

} // namespace impressao
