#include "ProdutosAgreg.h"

#include "shell/nucleo/Mensagens.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pdv {

namespace {
const QString kSecao = QStringLiteral("FProdutosAgreg");

int topoPadrao()
{
    const QWidget *principal = QApplication::activeWindow();
    return (principal ? principal->geometry().top() : 0) + 100;
}
} // namespace

QString &TFProdutosAgreg::arquivoConfiguracao()
{
    static QString caminho = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                                 .filePath(QStringLiteral("Brisolt.ini"));
    return caminho;
}

TFProdutosAgreg::TFProdutosAgreg(db::Conexao &conexao, QString codEmpresa, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_conexao(conexao),
      m_codEmpresa(std::move(codEmpresa))
{
    setObjectName(QStringLiteral("FProdutosAgreg"));
    setWindowTitle(QStringLiteral("Produtos Agregados"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    grdProdutos = new QTableWidget(1, 4, this);
    grdProdutos->setObjectName(QStringLiteral("grdProdutos"));
    grdProdutos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"),
                                            QStringLiteral("Estoque"), QStringLiteral("Preço")});
    const int larguras[] = {63, 350, 82, 76};
    for (int c = 0; c < 4; ++c)
        grdProdutos->setColumnWidth(c, larguras[c]);
    grdProdutos->verticalHeader()->hide();
    grdProdutos->verticalHeader()->setDefaultSectionSize(18);
    grdProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdProdutos->installEventFilter(this);
    connect(grdProdutos, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
    raiz->addWidget(grdProdutos);
    QSettings s(arquivoConfiguracao(), QSettings::IniFormat);
    s.beginGroup(kSecao);
    m_posicaoGuardada = s.contains(QStringLiteral("Top")) || s.contains(QStringLiteral("Left"));
    setGeometry(
        s.value(QStringLiteral("Left"), 0).toInt(), s.value(QStringLiteral("Top"), topoPadrao()).toInt(),
        s.value(QStringLiteral("Width"), 608).toInt(), s.value(QStringLiteral("Height"), 115).toInt());
}

TFProdutosAgreg::~TFProdutosAgreg()
{
    QSettings s(arquivoConfiguracao(), QSettings::IniFormat);
    s.beginGroup(kSecao);
    const QRect g = geometry();
    s.setValue(QStringLiteral("Top"), g.top());
    s.setValue(QStringLiteral("Left"), g.left());
    s.setValue(QStringLiteral("Width"), g.width());
    s.setValue(QStringLiteral("Height"), g.height());
}

void TFProdutosAgreg::PPosicaoPadrao(const QRect &area)
{
    // Near the main window's top it covered the order number, the client and the seller; a place the
    // user left is kept.
    if (m_posicaoGuardada || !area.isValid())
        return;
    // A window's place is its frame's: the title bar adds to its height.
    const int titulo = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
    move(std::max(area.left(), area.right() + 1 - width()),
         std::max(area.top(), area.bottom() + 1 - height() - titulo));
}

void TFProdutosAgreg::PTomaTeclado()
{
    if (!isVisible() || grdProdutos->rowCount() == 0)
        return;
    raise();
    activateWindow();
    grdProdutos->setFocus();
    if (grdProdutos->currentRow() < 0)
        grdProdutos->setCurrentCell(0, 0);
}

bool TFProdutosAgreg::FProdutoNaLista(const QString &codProd) const
{
    for (int r = 0; r < grdProdutos->rowCount(); ++r)
        if (const QTableWidgetItem *i = grdProdutos->item(r, 0); i && i->text() == codProd.left(6))
            return true;
    return false;
}

void TFProdutosAgreg::PMostraSugestoes(const QString &codProd, Escolha escolha, QWidget *dono)
{
    // A companion just chosen (or the same product) keeps the list as it is.
    if (isVisible() && (codProd.left(6) == m_codProd || FProdutoNaLista(codProd)))
        return;
    m_codProd = codProd.left(6);
    m_mascara = FMascaraSugestoes(m_conexao);
    m_escolha = std::move(escolha);
    m_dono = dono;
    if (FCarregaSugestoes())
        show();
    else
        hide();
    devolveFoco();
}

bool TFProdutosAgreg::FCarregaSugestoes()
{
    grdProdutos->setRowCount(0);
    m_sugestoes.clear();
    if (m_codProd.trimmed().isEmpty())
        return false;
    try {
        m_sugestoes = pdv::FCarregaSugestoes(m_conexao, m_codEmpresa, m_codProd, m_mascara);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("Ocorreu um erro !") + QString::fromUtf8(e.what()));
        return false;
    }
    grdProdutos->setRowCount(int(m_sugestoes.size()));
    for (int r = 0; r < int(m_sugestoes.size()); ++r) {
        const SugestaoProduto &s = m_sugestoes[std::size_t(r)];
        const QString textos[] = {s.codProd, s.descricao, s.textoEstoque, s.textoPreco};
        for (int c = 0; c < 4; ++c) {
            auto *i = new QTableWidgetItem(textos[c]);
            if (c >= 2)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // No stock shows in red.
            i->setForeground(s.semEstoque() ? QColor(Qt::red) : QColor(Qt::black));
            grdProdutos->setItem(r, c, i);
        }
    }
    if (!m_sugestoes.empty())
        grdProdutos->setCurrentCell(0, 0);
    return !m_sugestoes.empty();
}

void TFProdutosAgreg::escolhe()
{
    const int r = grdProdutos->currentRow();
    if (const QTableWidgetItem *i = grdProdutos->item(r, 0); i && !i->text().isEmpty() && m_escolha)
        m_escolha(m_dono, i->text());
    devolveFoco();
}

void TFProdutosAgreg::devolveFoco()
{
    if (m_dono)
        m_dono->activateWindow();
}

bool TFProdutosAgreg::eventFilter(QObject *o, QEvent *e)
{
    if (o == grdProdutos && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            escolhe();
            return true;
        }
        if (k == Qt::Key_Escape) {
            close();
            devolveFoco();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace pdv
