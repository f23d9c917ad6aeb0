#include "EdicaoHtml.h"

#include "products/CodificaHTML.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

namespace produtos {

namespace {

QPushButton *botaoBarra(QWidget *pai, QHBoxLayout *barra, const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setFlat(true);
    b->setFocusPolicy(Qt::TabFocus);
    barra->addWidget(b);
    return b;
}

QPlainTextEdit *memoHtml(QWidget *pai)
{
    auto *m = new QPlainTextEdit(pai);
    m->setObjectName(QStringLiteral("meHTML"));
    m->setTabChangesFocus(true);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return m;
}

} // namespace

TFrameInsercaoCodigoHTML::TFrameInsercaoCodigoHTML(QWidget *parent) : QWidget(parent)
{
    auto *barra = new QHBoxLayout(this);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->setSpacing(2);
    btNegrito = botaoBarra(this, barra, QStringLiteral("Negrito"), "btNegrito");
    btItalico = botaoBarra(this, barra, QStringLiteral("Itálico"), "btItalico");
    btSublinhado = botaoBarra(this, barra, QStringLiteral("Sublinhado"), "btSublinhado");
    btCorFonte = botaoBarra(this, barra, QStringLiteral("Cor da Fonte"), "btCorFonte");
    btParagrafo = botaoBarra(this, barra, QStringLiteral("Parágrafo"), "btParagrafo");
    btImagem = botaoBarra(this, barra, QStringLiteral("Imagem"), "btImagem");
    btLink = botaoBarra(this, barra, QStringLiteral("Link"), "btLink");
    QFont negrito = btNegrito->font();
    negrito.setBold(true);
    btNegrito->setFont(negrito);
    QFont italico = btItalico->font();
    italico.setItalic(true);
    btItalico->setFont(italico);
    QFont sublinhado = btSublinhado->font();
    sublinhado.setUnderline(true);
    btSublinhado->setFont(sublinhado);
    connect(btNegrito, &QPushButton::clicked, this, &TFrameInsercaoCodigoHTML::btNegritoClick);
    connect(btItalico, &QPushButton::clicked, this, &TFrameInsercaoCodigoHTML::btItalicoClick);
    connect(btSublinhado, &QPushButton::clicked, this, &TFrameInsercaoCodigoHTML::btSublinhadoClick);
    connect(btCorFonte, &QPushButton::clicked, this, &TFrameInsercaoCodigoHTML::btCorFonteClick);
    connect(btParagrafo, &QPushButton::clicked, this, &TFrameInsercaoCodigoHTML::btParagrafoClick);
    connect(btImagem, &QPushButton::clicked, this, &TFrameInsercaoCodigoHTML::btImagemClick);
    connect(btLink, &QPushButton::clicked, this, &TFrameInsercaoCodigoHTML::btLinkClick);
}

QString TFrameInsercaoCodigoHTML::selecao() const
{
    if (!Memo)
        return QString();
    QString s = Memo->textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

void TFrameInsercaoCodigoHTML::substitui(const QString &texto)
{
    if (!Memo)
        return;
    QTextCursor c = Memo->textCursor();
    c.insertText(texto);
    Memo->setTextCursor(c);
    Memo->setFocus();
}

void TFrameInsercaoCodigoHTML::PInsereTag(const QString &tag)
{
    substitui(FEnvolveTagHtml(tag, selecao()));
}

void TFrameInsercaoCodigoHTML::PInsereCor(const QString &cor)
{
    substitui(FEnvolveCorHtml(cor, selecao()));
}

void TFrameInsercaoCodigoHTML::PInsereImagem(const QString &url)
{
    substitui(FEnvolveImagemHtml(url, selecao()));
}

void TFrameInsercaoCodigoHTML::PInsereLink(const QString &url)
{
    substitui(FEnvolveLinkHtml(url, selecao()));
}

void TFrameInsercaoCodigoHTML::btCorFonteClick()
{
    QColorDialog dlgCor(Qt::black, window());
    dlgCor.setOption(QColorDialog::DontUseNativeDialog);
    if (dlgCor.exec() != QDialog::Accepted)
        return;
    const QColor cor = dlgCor.selectedColor();
    PInsereCor(QStringLiteral("%1%2%3")
                   .arg(cor.red(), 2, 16, QLatin1Char('0'))
                   .arg(cor.green(), 2, 16, QLatin1Char('0'))
                   .arg(cor.blue(), 2, 16, QLatin1Char('0'))
                   .toUpper());
}

QString TFrameInsercaoCodigoHTML::pedeUrl(const QString &titulo, const QString &rotulo)
{
    const QString padrao = QStringLiteral("http://");
    QInputDialog caixa(window());
    caixa.setOption(QInputDialog::UseListViewForComboBoxItems, false);
    caixa.setWindowTitle(titulo);
    caixa.setLabelText(rotulo);
    caixa.setTextValue(padrao);
    return caixa.exec() == QDialog::Accepted ? caixa.textValue() : padrao;
}

void TFrameInsercaoCodigoHTML::btImagemClick()
{
    PInsereImagem(pedeUrl(QStringLiteral("Imagem"), QStringLiteral("Informe a URL da imagem.")));
}

void TFrameInsercaoCodigoHTML::btLinkClick()
{
    PInsereLink(pedeUrl(QStringLiteral("Link"), QStringLiteral("Informe a URL do link.")));
}

TVisualizacaoHtml::TVisualizacaoHtml(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("wbbPreview"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void TVisualizacaoHtml::mostraArquivo(const QString &caminho)
{
    const QUrl url = QUrl::fromLocalFile(caminho);
    if (source() == url) {
        reload();
        return;
    }
    m_arquivo = url;
    setSource(url, QTextDocument::HtmlResource);
}

QVariant TVisualizacaoHtml::loadResource(int tipo, const QUrl &nome)
{
    // Images, style sheets and anything else the text names are not fetched.
    if (!m_arquivo.isEmpty() && nome == m_arquivo)
        return QTextBrowser::loadResource(tipo, nome);
    return QVariant();
}

TFPopupEdicaoHTML::TFPopupEdicaoHTML(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FPopupEdicaoHTML"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    m_arquivo.setFileTemplate(FPastaTemporaria() + QStringLiteral("/~XXXXXX.html"));
    if (!m_arquivo.open())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível criar o arquivo de visualização: %1")
                                     .arg(m_arquivo.errorString()));
    m_arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    auto *divisor = new QSplitter(Qt::Vertical, this);
    wbbPreview = new TVisualizacaoHtml(divisor);
    auto *inferior = new QWidget(divisor);
    auto *li = new QVBoxLayout(inferior);
    li->setContentsMargins(0, 0, 0, 0);
    FrameInsercaoCodigoHTML = new TFrameInsercaoCodigoHTML(inferior);
    meHTML = memoHtml(inferior);
    li->addWidget(FrameInsercaoCodigoHTML, 0, Qt::AlignLeft);
    li->addWidget(meHTML, 1);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 2);

    auto *rodape = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancelar = new QPushButton(QStringLiteral("Ca&ncelar"), this);
    BtOk->setAutoDefault(false);
    BtCancelar->setAutoDefault(false);
    rodape->addStretch();
    rodape->addWidget(BtOk);
    rodape->addWidget(BtCancelar);
    auto *l = new QVBoxLayout(this);
    l->addWidget(divisor, 1);
    l->addLayout(rodape);

    tmrAtualiza = new QTimer(this);
    tmrAtualiza->setSingleShot(true);
    tmrAtualiza->setInterval(500);
    connect(tmrAtualiza, &QTimer::timeout, this, &TFPopupEdicaoHTML::PAtualizaVisualizacao);
    connect(meHTML, &QPlainTextEdit::textChanged, this, [this] {
        if (!tmrAtualiza->isActive())
            tmrAtualiza->start();
    });
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FrameInsercaoCodigoHTML->Memo = meHTML;
    (new shell::TecladoDialogo(this))->antesDosControles();
    resize(900, 640);
    meHTML->setFocus();
}

// The preview file goes with the window (QTemporaryFile removes it).
TFPopupEdicaoHTML::~TFPopupEdicaoHTML() = default;

QString TFPopupEdicaoHTML::FPastaTemporaria()
{
    const QString pasta = QDir::tempPath();
    if (!QDir().mkpath(pasta))
        throw shell::ErroNegocio(QStringLiteral("Não foi possível criar a pasta temporária %1.")
                                     .arg(pasta)
                                     .replace(QStringLiteral(" ."), QStringLiteral(".")));
    return pasta;
}

bool TFPopupEdicaoHTML::FEditaHTML(const QString &titulo, QString &html)
{
    TFPopupEdicaoHTML janela(QApplication::activeWindow());
    janela.setWindowTitle(titulo);
    janela.PAtribuiHTML(html);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    if (janela.exec() != QDialog::Accepted)
        return false;
    html = janela.FRetornaHTML();
    return true;
}

QString TFPopupEdicaoHTML::FRetornaHTML() const
{
    return meHTML->toPlainText();
}

void TFPopupEdicaoHTML::PAtribuiHTML(const QString &html)
{
    meHTML->setPlainText(html);
}

void TFPopupEdicaoHTML::PAtualizaVisualizacao()
{
    tmrAtualiza->stop();
    const QByteArray conteudo =
        (QStringLiteral("<html>\n") + CodificaHTML(FRetornaHTML()) + QStringLiteral("\n</html>\n")).toUtf8();
    m_arquivo.resize(0);
    m_arquivo.seek(0);
    m_arquivo.write(conteudo);
    m_arquivo.flush();
    wbbPreview->mostraArquivo(m_arquivo.fileName());
}

void TFPopupEdicaoHTML::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    PAtualizaVisualizacao();
}

bool TFPopupEdicaoHTML::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate)
        PAtualizaVisualizacao();
    return QDialog::event(evento);
}

TFrameEdicaoHtml::TFrameEdicaoHtml(QWidget *parent) : QWidget(parent)
{
    panBarraFerramentas = new QWidget(this);
    panBarraFerramentas->setObjectName(QStringLiteral("panBarraFerramentas"));
    auto *barra = new QHBoxLayout(panBarraFerramentas);
    barra->setContentsMargins(0, 0, 0, 0);
    FrameInsercaoCodigoHTML = new TFrameInsercaoCodigoHTML(panBarraFerramentas);
    btVisualizar = new QPushButton(QStringLiteral("Visualizar"), panBarraFerramentas);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    btVisualizar->setFocusPolicy(Qt::TabFocus);
    barra->addWidget(FrameInsercaoCodigoHTML);
    barra->addStretch();
    barra->addWidget(btVisualizar);
    meHTML = memoHtml(this);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(panBarraFerramentas);
    l->addWidget(meHTML, 1);
    FrameInsercaoCodigoHTML->Memo = meHTML;
    setFocusProxy(meHTML);
    connect(btVisualizar, &QPushButton::clicked, this, &TFrameEdicaoHtml::btVisualizarClick);
}

QString TFrameEdicaoHtml::FRetornaHTML() const
{
    return meHTML->toPlainText();
}

void TFrameEdicaoHtml::PAtribuiHTML(const QString &html)
{
    meHTML->setPlainText(html);
}

void TFrameEdicaoHtml::btVisualizarClick()
{
    QString html = FRetornaHTML();
    try {
        if (TFPopupEdicaoHTML::FEditaHTML(Titulo, html))
            PAtribuiHTML(html);
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    }
    meHTML->setFocus();
}

void TFrameEdicaoHtml::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::EnabledChange)
        panBarraFerramentas->setVisible(isEnabled());
    QWidget::changeEvent(evento);
}

} // namespace produtos
