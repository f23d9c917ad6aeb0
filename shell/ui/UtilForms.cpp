#include "UtilForms.h"
#include "TecladoDialogo.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Textos.h"

#include "shell/nucleo/Globais.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {

int tagDe(const QWidget *w)
{
    return w ? w->property("Tag").toInt() : 0;
}

void defineTag(QWidget *w, int tag)
{
    w->setProperty("Tag", tag);
}

bool ehGrupoRadio(const QWidget *w)
{
    return w && w->property("GrupoRadio").toBool();
}

int itemGrupoRadio(const QWidget *w)
{
    const auto botoes = w->findChildren<QRadioButton *>();
    for (int i = 0; i < botoes.size(); ++i)
        if (botoes[i]->isChecked())
            return i;
    return -1;
}

void defineItemGrupoRadio(QWidget *w, int item)
{
    const auto botoes = w->findChildren<QRadioButton *>();
    if (item >= 0 && item < botoes.size())
        botoes[item]->setChecked(true);
}

void PMarcaTodos(QListWidget *lista, bool marcado)
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// ---------------------------------------------------------------- TFDlgMemo

TFDlgMemo::TFDlgMemo(QWidget *parent)
    : QDialog(parent), m_memo(new QPlainTextEdit(this)),
      m_lbLinhas(new QLabel(QStringLiteral("X Linha(s)"), this)),
      m_btOk(new QPushButton(QStringLiteral("&Ok"), this)),
      m_btCancela(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setWindowTitle(QStringLiteral("Digitação de Texto"));
    setObjectName(QStringLiteral("FDlgMemo"));
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_btOk->setAutoDefault(false);
    m_btCancela->setAutoDefault(false);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(m_memo, 1);
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(m_lbLinhas);
    baixo->addStretch();
    baixo->addWidget(m_btOk);
    baixo->addWidget(m_btCancela);
    raiz->addLayout(baixo);
    connect(m_memo, &QPlainTextEdit::textChanged, this, &TFDlgMemo::Memo1Change);
    connect(m_btOk, &QPushButton::clicked, this, &TFDlgMemo::btOkClick);
    connect(m_btCancela, &QPushButton::clicked, this, &QDialog::reject);
    // The text takes Enter while it is typed; shown read-only, Enter closes.
    (new TecladoDialogo(this))->livre(this).tecla(Qt::Key_Return, [this] {
        if (!m_btCancela->isHidden())
            return false;
        m_btOk->click();
        return true;
    });
}

void TFDlgMemo::Memo1Change()
{
    m_lbLinhas->setText(QString::number(m_memo->blockCount()) + QStringLiteral(" Linha(s)"));
}

void TFDlgMemo::quebra()
{
    if (LarguraLinha > 0)
        m_memo->setPlainText(FQuebraLinhas(m_memo->toPlainText(), LarguraLinha));
}

void TFDlgMemo::btOkClick()
{
    quebra();
    if (MaximoLinhas > 0 && m_memo->blockCount() > MaximoLinhas) {
        mostraMensagem(
            TipoMensagem::Aviso, QStringLiteral("Aviso"),
            QStringLiteral("A observação não pode conter mais do que %1 linhas!").arg(MaximoLinhas));
        return;
    }
    accept();
}

bool TFDlgMemo::FDigitaTexto(const QString &titulo, QString &texto, int maximoLinhas, int larguraLinha)
{
    MaximoLinhas = maximoLinhas;
    LarguraLinha = larguraLinha;
    setWindowTitle(titulo);
    m_memo->setPlainText(texto);
    Memo1Change();
    m_memo->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    texto = m_memo->toPlainText();
    return true;
}

} // namespace shell

namespace shell {

TFMostraContas::TFMostraContas(db::Conexao &conexao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_grade(new QTableWidget(this))
{
    setObjectName(QStringLiteral("FMostraContas"));
    setWindowTitle(QStringLiteral("Mostra Contas"));
    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Selecione a Conta desejada."), this), 1);
    auto *ok = new QPushButton(QStringLiteral("Ok <ENTER>"), this);
    auto *cancelar = new QPushButton(QStringLiteral("Cancel <ESC>"), this);
    ok->setFlat(true);
    cancelar->setFlat(true);
    ok->setAutoDefault(false);
    cancelar->setAutoDefault(false);
    topo->addWidget(ok);
    topo->addWidget(cancelar);
    raiz->addLayout(topo);
    m_grade->setObjectName(QStringLiteral("GridContas"));
    m_grade->setColumnCount(7);
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Ct. Analítica"), QStringLiteral("Ct. Reduzida"),
                                        QStringLiteral("Descrição"), QStringLiteral("Nat. Lanc."),
                                        QStringLiteral("Nat. Saldo"), QStringLiteral("Grau"),
                                        QStringLiteral("Cod. Empresa")});
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raiz->addWidget(m_grade, 1);
    connect(ok, &QPushButton::clicked, this, &TFMostraContas::BtOkClick);
    connect(cancelar, &QPushButton::clicked, this, &TFMostraContas::BtCancelarClick);
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, &TFMostraContas::BtOkClick);
    // Enter on the grid (the grid passes the key on after activating its row).
    connect(m_grade, &QTableWidget::activated, this, &TFMostraContas::BtOkClick);
    (new TecladoDialogo(this))->livre(this).esc([this] { BtCancelarClick(); });
}

void TFMostraContas::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    const bool porFilial = globais().ContasPorFilialAtivo;
    setWindowTitle(FTituloContas(filtro.NatLancamentos));
    try {
        m_contas = FListaContas(m_conexao, sessaoAtual(), filtro, porFilial);
    } catch (const std::exception &) {
        mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                       QStringLiteral("Erro ao tentar localizar as Contas Contábeis !"));
        QTimer::singleShot(0, this, &TFMostraContas::BtCancelarClick);
        return;
    }
    if (m_contas.empty()) {
        mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                       FMensagemSemContas(filtro.NatLancamentos, porFilial));
        QTimer::singleShot(0, this, &TFMostraContas::BtCancelarClick);
        return;
    }
    m_grade->setRowCount(int(m_contas.size()));
    for (int i = 0; i < int(m_contas.size()); ++i) {
        const ContaContabil &k = m_contas[std::size_t(i)];
        const QString celulas[] = {k.CONTAANAL, QString::number(k.CONTAREDU), k.DESCRICAO, k.NatLancamentos2,
                                   k.NatSaldo2, QString::number(k.GRAU),      k.CODEMPRESA};
        for (int c = 0; c < 7; ++c)
            m_grade->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    // Every column whole, the accounts' descriptions included, as far as the screen allows.
    m_grade->resizeColumnsToContents();
    int largura = 2 * m_grade->frameWidth() + m_grade->verticalHeader()->width() +
                  m_grade->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_grade->columnCount(); ++c)
        largura += m_grade->columnWidth(c);
    const QMargins margens = layout()->contentsMargins();
    largura += margens.left() + margens.right();
    if (const QScreen *tela = screen())
        largura = std::min(largura, tela->availableGeometry().width());
    if (width() < largura)
        resize(largura, std::max(height(), 400));
    m_grade->selectRow(0);
    m_grade->setFocus();
}

void TFMostraContas::BtOkClick()
{
    const int i = m_grade->currentRow();
    if (i < 0 || i >= int(m_contas.size()))
        return BtCancelarClick();
    ContaAnal = m_contas[std::size_t(i)].CONTAANAL;
    ContaRedu = m_contas[std::size_t(i)].CONTAREDU;
    accept();
}

void TFMostraContas::BtCancelarClick()
{
    ContaAnal.clear();
    ContaRedu = 0;
    reject();
}

} // namespace shell
