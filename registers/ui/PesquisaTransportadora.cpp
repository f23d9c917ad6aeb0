#include "PesquisaTransportadora.h"

#include "registers/AcessoCadastros.h"
#include "shell/nucleo/Mensagens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace cadastros {

namespace {
constexpr int kLimite = 5000;
}

TFPesqTransportadora::TFPesqTransportadora(db::Conexao &conexao, QWidget *parent)
    : QDialog(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FPesqTransp"));
    setWindowTitle(QStringLiteral("Pesquisa de Transportadoras"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Digite parte do nome a ser pesquisado."), this), 0, 0, 1, 4);
    Texto = new QLineEdit(this);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setMaxLength(35);
    connect(Texto, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = Texto->cursorPosition();
        Texto->setText(t.toUpper());
        Texto->setCursorPosition(pos);
    });
    g->addWidget(Texto, 1, 0, 1, 4);
    GridPesquisa = new QTableWidget(0, 5, this);
    GridPesquisa->setObjectName(QStringLiteral("GridPesquisa"));
    GridPesquisa->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Código"),
                                             QStringLiteral("Placa"), QStringLiteral("Cnpj / Cpf"),
                                             QStringLiteral("Insc. Estadual")});
    GridPesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesquisa->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPesquisa->verticalHeader()->hide();
    GridPesquisa->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    GridPesquisa->setColumnWidth(1, 70);
    GridPesquisa->setColumnWidth(2, 90);
    GridPesquisa->setColumnWidth(3, 130);
    GridPesquisa->setColumnWidth(4, 120);
    GridPesquisa->setEnabled(false);
    GridPesquisa->installEventFilter(this);
    Texto->installEventFilter(this);
    connect(GridPesquisa, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
    connect(GridPesquisa->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (v == GridPesquisa->verticalScrollBar()->maximum())
            carregaMais();
    });
    g->addWidget(GridPesquisa, 2, 0, 1, 4);
    btPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    btLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton *b : {btPesquisar, btLimpar, BitBtn1})
        b->setAutoDefault(false);
    btPesquisar->setObjectName(QStringLiteral("btPesquisar"));
    btLimpar->setObjectName(QStringLiteral("btLimpar"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(btPesquisar, &QPushButton::clicked, this, [this] { btPesquisarClick(); });
    connect(btLimpar, &QPushButton::clicked, this, [this] { btLimparClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { reject(); });
    g->addWidget(btPesquisar, 3, 1);
    g->addWidget(btLimpar, 3, 2);
    g->addWidget(BitBtn1, 3, 3);
    g->setColumnStretch(0, 1);
    resize(720, 420);
    Texto->setFocus();
}

std::optional<TransportadoraEscolhida> TFPesqTransportadora::FEscolhe(QWidget *parent, db::Conexao &conexao)
{
    TFPesqTransportadora d(conexao, parent);
    d.exec();
    return d.escolhida();
}

void TFPesqTransportadora::btPesquisarClick()
{
    GridPesquisa->setRowCount(0);
    m_pesquisa = FPesquisaTransportadoras(m_cx, Texto->text(), kLimite);
    if (!carregaMais()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              QStringLiteral("Não existem transportadoras cadastradas com essas iniciais."));
        Texto->clear();
        GridPesquisa->setEnabled(false);
        Texto->setFocus();
        return;
    }
    GridPesquisa->setEnabled(true);
    GridPesquisa->setFocus();
    GridPesquisa->setCurrentCell(0, 0);
}

bool TFPesqTransportadora::carregaMais()
{
    if (m_pesquisa.terminou())
        return false;
    const std::vector<shell::ItemPesquisa> itens = m_pesquisa.proximas(Pagina);
    for (const shell::ItemPesquisa &i : itens) {
        const auto t = FTransportadoraNFe(m_cx, i.codigo);
        const int linha = GridPesquisa->rowCount();
        GridPesquisa->insertRow(linha);
        const QStringList celulas{i.nome, i.codigo, t ? t->placa : QString(), t ? t->cgcCpf : QString(),
                                  t ? t->inscEst : QString()};
        for (int c = 0; c < celulas.size(); ++c)
            GridPesquisa->setItem(linha, c, new QTableWidgetItem(celulas[c]));
    }
    return !itens.empty();
}

void TFPesqTransportadora::btLimparClick()
{
    m_pesquisa = {};
    GridPesquisa->setRowCount(0);
    GridPesquisa->setEnabled(false);
    Texto->clear();
    Texto->setFocus();
}

void TFPesqTransportadora::escolhe()
{
    const int linha = GridPesquisa->currentRow();
    if (linha < 0 || linha >= GridPesquisa->rowCount())
        return;
    const auto celula = [this, linha](int c) {
        const QTableWidgetItem *i = GridPesquisa->item(linha, c);
        return i ? i->text() : QString();
    };
    m_escolhida = TransportadoraEscolhida{celula(1), celula(0), celula(2)};
    accept();
}

bool TFPesqTransportadora::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (objeto == GridPesquisa)
                escolhe();
            else if (objeto == Texto)
                btPesquisarClick();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFPesqTransportadora::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        if (!Texto->text().isEmpty())
            btLimparClick();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(evento);
}

} // namespace cadastros
