#include "clients/ui/SeleStatus.h"

#include "clients/Seletores.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace clientes {

TFSeleStatus::TFSeleStatus(db::Conexao &conexao, const QString &marcados, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Seleção de Status"));
    ListStatus = new QListWidget(this);
    const cadastros::CodigosDescricoes classes = cadastros::FClassesCliente(conexao);
    m_vazio = classes.empty();
    QStringList codigos;
    for (const auto &[codigo, descricao] : classes)
        codigos << codigo;
    const QStringList ticados = FStatusMarcados(codigos, marcados);
    for (const auto &[codigo, descricao] : classes) {
        auto *item = new QListWidgetItem(codigo + QStringLiteral(" - ") + descricao, ListStatus);
        item->setData(Qt::UserRole, codigo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticados.contains(codigo) ? Qt::Checked : Qt::Unchecked);
    }
    ListStatus->setCurrentRow(0);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *cancela = new QPushButton(QStringLiteral("&Cancela"), this);
    auto *todos = new QPushButton(QStringLiteral("&Marca Todos"), this);
    auto *nenhum = new QPushButton(QStringLiteral("&Desmarca Todos"), this);
    ok->setDefault(true);
    auto marca = [this](Qt::CheckState e) {
        for (int i = 0; i < ListStatus->count(); ++i)
            ListStatus->item(i)->setCheckState(e);
    };
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(todos, &QPushButton::clicked, this, [marca] { marca(Qt::Checked); });
    connect(nenhum, &QPushButton::clicked, this, [marca] { marca(Qt::Unchecked); });
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {todos, nenhum, ok, cancela})
        botoes->addWidget(b);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Status:"), this));
    l->addWidget(ListStatus, 1);
    l->addLayout(botoes);
    resize(420, 380);
}

QString TFSeleStatus::resultado() const
{
    QStringList marcados;
    for (int i = 0; i < ListStatus->count(); ++i)
        if (ListStatus->item(i)->checkState() == Qt::Checked)
            marcados << ListStatus->item(i)->data(Qt::UserRole).toString();
    return FTextoStatus(marcados);
}

QString TFSeleStatus::PSelecionaStatus(db::Conexao &conexao, const QString &marcados, QWidget *parent)
{
    TFSeleStatus d(conexao, marcados, parent);
    if (d.vazio()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Não existem status a selecionar !"));
        return {};
    }
    return d.exec() == QDialog::Accepted ? d.resultado() : marcados;
}

TFDlgListaGruProd::TFDlgListaGruProd(db::Conexao &conexao, const QString &atual, QWidget *parent)
    : QDialog(parent), m_marcados(FGruposDoTexto(atual))
{
    setWindowTitle(QStringLiteral("Seleção de Grupos de Produto"));
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY CODGRUPO"));
    GridGrupos = new QTableWidget(r.quantidade(), 3, this);
    GridGrupos->setHorizontalHeaderLabels(
        {QStringLiteral("Selec."), QStringLiteral("Código"), QStringLiteral("Descrição")});
    GridGrupos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridGrupos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridGrupos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridGrupos->verticalHeader()->hide();
    GridGrupos->verticalHeader()->setDefaultSectionSize(20);
    for (int i = 0; i < r.quantidade(); ++i) {
        GridGrupos->setItem(i, 0, new QTableWidgetItem);
        GridGrupos->setItem(i, 1, new QTableWidgetItem(r[i].texto(u"CODGRUPO").trimmed()));
        GridGrupos->setItem(i, 2, new QTableWidgetItem(r[i].texto(u"DESCRICAO").trimmed()));
        pinta(i);
    }
    GridGrupos->setColumnWidth(0, 50);
    GridGrupos->setColumnWidth(1, 60);
    GridGrupos->horizontalHeader()->setStretchLastSection(true);
    GridGrupos->installEventFilter(this);
    connect(GridGrupos, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { alterna(linha); });
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *cancela = new QPushButton(QStringLiteral("&Cancela"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Espaço ou duplo clique marca e desmarca o grupo."), this));
    l->addWidget(GridGrupos, 1);
    l->addLayout(botoes);
    resize(420, 420);
    GridGrupos->setFocus();
    if (r.quantidade() > 0)
        GridGrupos->setCurrentCell(0, 1);
}

void TFDlgListaGruProd::pinta(int linha)
{
    const bool marcado = m_marcados.contains(GridGrupos->item(linha, 1)->text());
    GridGrupos->item(linha, 0)->setText(marcado ? QStringLiteral("✔") : QString());
    GridGrupos->item(linha, 0)->setTextAlignment(Qt::AlignCenter);
    for (int c = 0; c < 3; ++c)
        GridGrupos->item(linha, c)->setBackground(marcado ? palette().toolTipBase() : palette().base());
}

void TFDlgListaGruProd::alterna(int linha)
{
    if (linha < 0 || linha >= GridGrupos->rowCount())
        return;
    FAlternaGrupo(m_marcados, GridGrupos->item(linha, 1)->text());
    pinta(linha);
}

bool TFDlgListaGruProd::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GridGrupos && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Space) {
            alterna(GridGrupos->currentRow());
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

QString TFDlgListaGruProd::resultado() const
{
    return FTextoGrupos(m_marcados);
}

QString TFDlgListaGruProd::PSelecionaGruposProduto(db::Conexao &conexao, const QString &atual,
                                                   QWidget *parent)
{
    TFDlgListaGruProd d(conexao, atual, parent);
    return d.exec() == QDialog::Accepted ? d.resultado() : atual;
}

} // namespace clientes
