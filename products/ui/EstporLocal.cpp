#include "EstporLocal.h"

#include "CompanhiasProduto.h"
#include "shell/nucleo/Globais.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace produtos {

namespace {

QString quantidade(const Decimal &v)
{
    // "###,##0.00" as a Brazilian workstation shows it.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.paraDouble(), 'f', 2);
}

QTableWidget *grade(QWidget *pai, const char *nome, const QString &titulo)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(QLatin1String(nome));
    g->setColumnCount(2);
    g->setHorizontalHeaderLabels({titulo, QStringLiteral("Estoque")});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->setColumnWidth(1, 110);
    return g;
}

void linha(QTableWidget *g, int r, const QString &descricao, const Decimal &estoque)
{
    g->setItem(r, 0, new QTableWidgetItem(descricao));
    auto *e = new QTableWidgetItem(quantidade(estoque));
    e->setTextAlignment(Qt::AlignCenter);
    g->setItem(r, 1, e);
}

} // namespace

TFEstporLocal::TFEstporLocal(QWidget *owner, db::Conexao &conexao) : QDialog(owner), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FEstporLocal"));
    setWindowTitle(QStringLiteral("Estoque por Local"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setModal(true);
    DBgEstLoc = grade(this, "DBgEstLoc", QStringLiteral("Localização"));
    DBgGrade = grade(this, "DBgGrade", QStringLiteral("Grade"));
    BbSair = new QPushButton(QStringLiteral("&Sair"), this);
    BbSair->setObjectName(QStringLiteral("BbSair"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BbSair);
    auto *v = new QVBoxLayout(this);
    v->addWidget(DBgEstLoc, 3);
    v->addWidget(DBgGrade, 2);
    v->addLayout(botoes);
    resize(460, 440);
    connect(BbSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBgEstLoc, &QTableWidget::currentCellChanged, this, [this] { DsEstLocDataChange(); });
}

void TFEstporLocal::carrega(const QString &codProduto, const QString &codEmpresa)
{
    m_codProduto = codProduto.trimmed();
    m_codEmpresa = codEmpresa.trimmed();
    m_locais = FEstoqueLocalizacoes(m_conexao, m_codProduto, m_codEmpresa);
    {
        const QSignalBlocker bloqueio(DBgEstLoc);
        DBgEstLoc->setRowCount(int(m_locais.size()));
        for (std::size_t i = 0; i < m_locais.size(); ++i)
            linha(DBgEstLoc, int(i), m_locais[i].descricao, m_locais[i].estoque);
        if (!m_locais.empty())
            DBgEstLoc->setCurrentCell(0, 0);
    }
    DsEstLocDataChange();
    DBgEstLoc->setFocus();
}

void TFEstporLocal::PMostraEstoque(const QString &codProduto, const QString &codEmpresa)
{
    carrega(codProduto, codEmpresa);
    exec();
    DBgEstLoc->setRowCount(0);
    DBgGrade->setRowCount(0);
}

void TFEstporLocal::DsEstLocDataChange()
{
    const int r = DBgEstLoc->currentRow();
    DBgGrade->setRowCount(0);
    if (r < 0 || r >= int(m_locais.size()))
        return;
    const std::vector<EstoqueDaGrade> grades =
        FEstoqueGrades(m_conexao, m_codProduto, m_locais[std::size_t(r)].codLocal, m_codEmpresa);
    DBgGrade->setRowCount(int(grades.size()));
    for (std::size_t i = 0; i < grades.size(); ++i)
        linha(DBgGrade, int(i), grades[i].descricao, grades[i].estoque);
}

void TFEstporLocal::keyPressEvent(QKeyEvent *evento)
{
    // Only digits, comma, point, Backspace and Enter are typed; the arrows move the grids.
    const QString t = evento->text();
    const bool caractere = !t.isEmpty() && t.at(0).isPrint();
    if (caractere && !t.at(0).isDigit() && t != u"," && t != u".") {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void abreEstoqueLocal(QWidget *pai, db::Conexao &conexao, const ProdutoEmFoco &produto)
{
    TFEstporLocal dialogo(pai, conexao);
    dialogo.PMostraEstoque(produto.codProd, shell::globais().CodEmpresaAtual);
}

} // namespace produtos
