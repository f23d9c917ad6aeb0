#include "stock/ui/PesqOrc.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace estoque {

namespace {

const QString kBranco = QStringLiteral("  /  /    ");

QLineEdit *campoData(QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setFixedWidth(90);
    return e;
}

bool embranco(const QLineEdit *e)
{
    return e->text().remove(QLatin1Char('/')).trimmed().isEmpty();
}

} // namespace

TFPesqOrc::TFPesqOrc(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FPesqOrc"));
    setWindowTitle(QStringLiteral("Pesquisa de Orçamento"));
    auto *v = new QVBoxLayout(this);
    auto *topo = new QGridLayout;
    DataIni = campoData(this);
    DataFim = campoData(this);
    Ordem = new QComboBox(this);
    Ordem->addItems({QStringLiteral("Crescente"), QStringLiteral("Decrescente")});
    Ordem->setCurrentIndex(1);
    CodCliente = new QLineEdit(this);
    CodCliente->setMaxLength(8);
    CodCliente->setFixedWidth(90);
    NomeCliente = new QLineEdit(this);
    NomeCliente->setReadOnly(true);
    NomeCliente->setFocusPolicy(Qt::NoFocus);
    BtPesquisar = new QPushButton(QStringLiteral("F9 - Pesquisar"), this);
    topo->addWidget(new QLabel(QStringLiteral("Período : "), this), 0, 0);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DataIni);
    periodo->addWidget(new QLabel(QStringLiteral("a"), this));
    periodo->addWidget(DataFim);
    periodo->addSpacing(20);
    periodo->addWidget(new QLabel(QStringLiteral("Ordem:"), this));
    periodo->addWidget(Ordem);
    periodo->addStretch();
    topo->addLayout(periodo, 0, 1);
    topo->addWidget(new QLabel(QStringLiteral("Cliente :"), this), 1, 0);
    auto *cliente = new QHBoxLayout;
    cliente->addWidget(CodCliente);
    cliente->addWidget(NomeCliente, 1);
    cliente->addWidget(BtPesquisar);
    topo->addLayout(cliente, 1, 1);
    v->addLayout(topo);
    GridPesqOrc = new QTableWidget(1, 6, this);
    GridPesqOrc->verticalHeader()->hide();
    GridPesqOrc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesqOrc->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesqOrc->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPesqOrc->setHorizontalHeaderLabels({QString(), QStringLiteral("Código Orc."),
                                            QStringLiteral("Data Orc.  "), QStringLiteral("Total Orc. "),
                                            QStringLiteral("Cliente    "), QStringLiteral("Contato    ")});
    GridPesqOrc->setColumnWidth(0, 12);
    GridPesqOrc->setColumnWidth(1, 90);
    GridPesqOrc->setColumnWidth(2, 90);
    GridPesqOrc->setColumnWidth(3, 100);
    GridPesqOrc->setColumnWidth(4, 260);
    GridPesqOrc->horizontalHeader()->setStretchLastSection(true);
    GridPesqOrc->setMinimumSize(720, 300);
    v->addWidget(GridPesqOrc, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton *x : {BtPesquisar, BtOk, BtLimpar, BtSair})
        x->setAutoDefault(false);
    b->addWidget(BtOk);
    b->addWidget(BtLimpar);
    b->addWidget(BtSair);
    v->addLayout(b);

    connect(BtPesquisar, &QPushButton::clicked, this, [this] { pesquisa(); });
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (datas())
            seleciona();
    });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { limpa(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridPesqOrc, &QTableWidget::cellDoubleClicked, this, [this] { seleciona(); });
    connect(CodCliente, &QLineEdit::textEdited, this, [this](const QString &t) {
        limpaGrade();
        if (t.isEmpty())
            NomeCliente->clear();
    });
    (new shell::TecladoDialogo(this))
        ->antesDosControles()
        .tecla(Qt::Key_F9, BtPesquisar)
        .tecla(GridPesqOrc, Qt::Key_Return,
               [this] {
                   seleciona();
                   return true;
               })
        .confere(DataIni, [this] { return datas(); })
        .confere(DataFim, [this] { return datas(); })
        .confere(CodCliente, [this] { return validaCliente(); });
}

QString TFPesqOrc::FPesquisaOrcamento(const QString &empresa)
{
    prepara(empresa);
    return exec() == QDialog::Accepted ? m_escolhido : QString();
}

void TFPesqOrc::prepara(const QString &empresa)
{
    m_empresa = empresa.trimmed();
    m_escolhido.clear();
    limpaGrade();
    datas();
    DataIni->setFocus();
}

bool TFPesqOrc::datas()
{
    FiltroPesqOrc f;
    PCompletaPeriodoPesqOrc(f);
    if (embranco(DataIni))
        DataIni->setText(f.dataIni.toString(QStringLiteral("dd/MM/yyyy")));
    if (embranco(DataFim))
        DataFim->setText(f.dataFim.toString(QStringLiteral("dd/MM/yyyy")));
    return shell::FValidaPeriodo(DataIni, DataFim, QStringLiteral("Data Inicial"),
                                 QStringLiteral("Data Final"), QStringLiteral("Ini"), true);
}

bool TFPesqOrc::validaCliente()
{
    if (CodCliente->text().trimmed().isEmpty())
        return true;
    const auto c = FClientePesqOrc(m_conexao, CodCliente->text());
    CodCliente->setText(c.codCliente);
    if (!c.encontrado) {
        shell::mostraRecusa(this, c.recusa);
        NomeCliente->clear();
        return false;
    }
    NomeCliente->setText(c.nome);
    return true;
}

void TFPesqOrc::pesquisa()
{
    if (!datas())
        return;
    FiltroPesqOrc f{QDate::fromString(DataIni->text(), QStringLiteral("dd/MM/yyyy")),
                    QDate::fromString(DataFim->text(), QStringLiteral("dd/MM/yyyy")),
                    CodCliente->text().trimmed(), m_empresa};
    const auto linhas = FPesquisaOrcamentos(m_conexao, f);
    if (linhas.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, windowTitle(), FMensagemSemOrcamentos(f));
        limpa();
        return;
    }
    limpaGrade();
    GridPesqOrc->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const auto &l = linhas[std::size_t(i)];
        const QString textos[] = {
            l.codOrc, l.dataOrcamento.toString(QStringLiteral("dd/MM/yyyy")),
            shell::FFormataNumero(QStringLiteral("###,##0.00"), l.totalOrcamento).trimmed(), l.nomeCliente,
            l.contato};
        for (int c = 0; c < 5; ++c)
            GridPesqOrc->setItem(i, c + 1, new QTableWidgetItem(textos[c]));
        GridPesqOrc->item(i, 3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    GridPesqOrc->setCurrentCell(0, 1);
    GridPesqOrc->setFocus();
}

void TFPesqOrc::seleciona()
{
    const int linha = GridPesqOrc->currentRow();
    const QTableWidgetItem *i = linha >= 0 ? GridPesqOrc->item(linha, 1) : nullptr;
    m_escolhido = i ? i->text() : QString();
    accept();
}

void TFPesqOrc::limpaGrade()
{
    GridPesqOrc->clearContents();
    GridPesqOrc->setRowCount(1);
}

void TFPesqOrc::limpa()
{
    CodCliente->clear();
    NomeCliente->clear();
    DataIni->setText(kBranco);
    DataFim->setText(kBranco);
    limpaGrade();
    DataIni->setFocus();
}

} // namespace estoque
