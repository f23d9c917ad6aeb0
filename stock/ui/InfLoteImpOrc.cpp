#include "stock/ui/InfLoteImpOrc.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"
#include "stock/ui/LancaLote.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

namespace estoque {

namespace {

QTableWidget *grade(QWidget *pai, const QStringList &titulos)
{
    auto *g = FGradeDialogo(pai, titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

void quantidade(QTableWidget *g, int linha, int coluna, const QString &texto)
{
    defineCelula(g, linha, coluna, texto, false);
    g->item(linha, coluna)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

TFInfLoteImpOrc::TFInfLoteImpOrc(db::Conexao &conexao, ContextoPedido &contexto, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_contexto(contexto),
      m_modelo(conexao, shell::sessaoAtual(), contexto)
{
    setObjectName(QStringLiteral("FInfLoteImpOrc"));
    setWindowTitle(QStringLiteral("Controle de Lote"));
    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    auto *gp = new QGroupBox(QStringLiteral("Produtos com Controle de Lote"), this);
    auto *vp = new QVBoxLayout(gp);
    GridProd = grade(gp, {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde.")});
    GridProd->setColumnWidth(0, 60);
    GridProd->setColumnWidth(1, 300);
    GridProd->setMinimumSize(480, 260);
    vp->addWidget(GridProd);
    auto *gl = new QGroupBox(QStringLiteral("Lotes"), this);
    auto *vl = new QVBoxLayout(gl);
    GridLotes = grade(gl, {QStringLiteral("Lote"), QStringLiteral("Qtde.")});
    GridLotes->setColumnWidth(0, 150);
    GridLotes->setFocusPolicy(Qt::NoFocus);
    GridLotes->setMinimumWidth(300);
    vl->addWidget(GridLotes);
    h->addWidget(gp, 1);
    h->addWidget(gl);
    v->addLayout(h, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtLotes = new QPushButton(QStringLiteral("&Lotes"), this);
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    FAdicionaBotoes(b, {BtLotes, BtOk, BtCancelar});
    v->addLayout(b);
    Status = new QStatusBar(this);
    Status->setSizeGripEnabled(false);
    v->addWidget(Status);

    const auto &itens = m_modelo.itens();
    GridProd->setRowCount(std::max(1, int(itens.size())));
    for (int i = 0; i < int(itens.size()); ++i) {
        defineCelula(GridProd, i, 0, itens[std::size_t(i)].codProd, false);
        defineCelula(GridProd, i, 1, itens[std::size_t(i)].descricao, false);
        quantidade(GridProd, i, 2, m_modelo.formata(itens[std::size_t(i)].quantidade));
    }
    GridProd->setCurrentCell(0, 0);
    connect(GridProd, &QTableWidget::currentCellChanged, this, [this] { mostraLotes(); });
    connect(BtLotes, &QPushButton::clicked, this, [this] { lotes(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { cancelar(); });
    executaLancamento = [](TFLancaLote &d) { d.exec(); };
    (new shell::TecladoDialogo(this))
        ->antesDosControles()
        .esc([this] { cancelar(); })
        .tecla(GridProd, Qt::Key_Return, [this] {
            lotes();
            return true;
        });
}

void TFInfLoteImpOrc::prepara()
{
    const db::Resultado p = m_conexao.consultar(QStringLiteral("SELECT CONFLOTESAIDA FROM PARAFAT"));
    m_modelo.propoe(p.vazio() ? 0 : int(p.primeira().inteiro(u"CONFLOTESAIDA")));
    mostraLotes();
}

std::unique_ptr<TColProdsLotes> TFInfLoteImpOrc::FInformaLotes()
{
    prepara();
    if (exec() != QDialog::Accepted)
        return nullptr;
    return resultado();
}

void TFInfLoteImpOrc::mostraLotes()
{
    const int item = GridProd->currentRow();
    const TColLotes *l = item >= 0 && item < int(m_modelo.itens().size()) ? m_modelo.lotes(item) : nullptr;
    const int n = l ? l->FQuantidade() : 0;
    GridLotes->clearContents();
    GridLotes->setRowCount(std::max(1, n));
    for (int i = 0; i < n; ++i) {
        defineCelula(GridLotes, i, 0, l->FRetornaLote(i)->FRetornaCodLote(), false);
        quantidade(GridLotes, i, 1, m_modelo.formata(l->FRetornaLote(i)->FRetornaQuantidade()));
    }
}

void TFInfLoteImpOrc::lotes()
{
    const int item = GridProd->currentRow();
    if (item < 0 || item >= int(m_modelo.itens().size()))
        return;
    const auto &it = m_modelo.itens()[std::size_t(item)];
    m_modelo.iniciaLancamento();
    TFLancaLote d(m_conexao, m_contexto, this);
    // Whole quantities, as the quote's items are launched without decimals.
    d.prepara(QStringLiteral("I"), QString(), it.codProd + QStringLiteral(" - ") + it.descricao,
              m_modelo.formata(it.quantidade));
    executaLancamento(d);
    m_modelo.recebeLancamento(item);
    mostraLotes();
}

void TFInfLoteImpOrc::ok()
{
    const ModeloInfLoteImpOrc::Conferencia c = m_modelo.confere();
    if (c.item < 0) {
        accept();
        return;
    }
    shell::mostraRecusa(this, c.recusa);
    GridProd->setCurrentCell(c.item, 0);
    mostraLotes();
}

void TFInfLoteImpOrc::cancelar()
{
    if (shell::confirma(
            windowTitle(),
            QStringLiteral("Se você Cancelar, os Lotes informados não serão Gravados e você terá que "
                           "alterar a Nota Fiscal para que os mesmos sejam informados. Deseja cancelar?")))
        reject();
}

} // namespace estoque
