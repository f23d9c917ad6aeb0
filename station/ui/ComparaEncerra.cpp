#include "ComparaEncerra.h"

#include "station/ui/CoresGrades.h"

#include "shell/texto/Funcoes.h"
#include "shell/ui/TecladoDialogo.h"

#include <QAbstractItemView>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace posto {

namespace {

QString litros(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("##0.000"), v).trimmed();
}
QString dinheiro(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("#,###,##0.00"), v).trimmed();
}

QTableWidget *grade(QWidget *pai, const QString &nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    PLinhaSelecionadaCeu(g);
    return g;
}

void celula(QTableWidget *g, int l, int c, const QString &texto, bool bicos)
{
    auto *i = new QTableWidgetItem(texto);
    PPintaCelulaComparacao(i, bicos, c);
    g->setItem(l, c, i);
}

void preencheBicos(QTableWidget *g, const std::vector<BicoComparado> &bicos)
{
    g->setRowCount(int(bicos.size()));
    for (int l = 0; l < int(bicos.size()); ++l) {
        const BicoComparado &b = bicos[std::size_t(l)];
        celula(g, l, 0, b.codBico, true);
        celula(g, l, 1, b.produto, true);
        celula(g, l, 2, litros(b.inicial), true);
        celula(g, l, 3, litros(b.final), true);
        celula(g, l, 4, litros(b.afericao), true);
        celula(g, l, 5, litros(b.saida), true);
    }
}

void preencheProdutos(QTableWidget *g, const std::vector<ProdutoComparado> &produtos)
{
    g->setRowCount(int(produtos.size()));
    for (int l = 0; l < int(produtos.size()); ++l) {
        const ProdutoComparado &p = produtos[std::size_t(l)];
        celula(g, l, 0, p.codProd, false);
        celula(g, l, 1, p.descricao, false);
        celula(g, l, 2, litros(p.quantidade), false);
        celula(g, l, 3, litros(p.vlrUnit), false);
        celula(g, l, 4, litros(p.vlrDesc), false);
        celula(g, l, 5, dinheiro(p.vlrTotal), false);
        celula(g, l, 6, p.tanque, false);
    }
}

QLabel *painel(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(QStringLiteral("0,000"), pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

QWidget *rotulada(QWidget *pai, QHBoxLayout *h, const char *rotulo, QLabel *valor)
{
    h->addWidget(new QLabel(QString::fromUtf8(rotulo), pai));
    h->addWidget(valor);
    return valor;
}

} // namespace

TFComparaEncerra::TFComparaEncerra(const ComparacaoEncerrante &comparacao, const QDate &dtEncerra,
                                   QWidget *parent)
    : QDialog(parent), m_c(comparacao)
{
    setObjectName(QStringLiteral("FComparaEncerra"));
    setWindowTitle(FTituloCompara(dtEncerra));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto *v = new QVBoxLayout(this);
    PCComparaEncerra = new QTabWidget(this);
    PCComparaEncerra->setObjectName(QStringLiteral("PCComparaEncerra"));
    v->addWidget(PCComparaEncerra, 1);

    const QStringList titulosBicos{QStringLiteral("Bico"),     QStringLiteral("Produto"),
                                   QStringLiteral("Inicial"),  QStringLiteral("Final"),
                                   QStringLiteral("Aferição"), QStringLiteral("Saída")};
    auto *bb = new QWidget(PCComparaEncerra);
    auto *vb = new QVBoxLayout(bb);
    vb->addWidget(new QLabel(QStringLiteral("Dados da Venda"), bb));
    GridVendBB = grade(bb, QStringLiteral("GridVendBB"), titulosBicos);
    vb->addWidget(GridVendBB, 1);
    vb->addWidget(new QLabel(QStringLiteral("Dados do Encerrante"), bb));
    GridEncBB = grade(bb, QStringLiteral("GridEncBB"), titulosBicos);
    vb->addWidget(GridEncBB, 1);
    auto *hb = new QHBoxLayout;
    hb->addWidget(new QLabel(QStringLiteral("Diferenças:"), bb));
    DifInicial = painel(bb, "DifInicial");
    DifFinal = painel(bb, "DifFinal");
    DifAfericao = painel(bb, "DifAfericao");
    DifSaida = painel(bb, "DifSaida");
    rotulada(bb, hb, "Inicial:", DifInicial);
    rotulada(bb, hb, "Final:", DifFinal);
    rotulada(bb, hb, "Aferição:", DifAfericao);
    rotulada(bb, hb, "Saída:", DifSaida);
    hb->addStretch();
    vb->addLayout(hb);
    PCComparaEncerra->addTab(bb, QStringLiteral("Bombas/Bicos"));

    const QStringList titulosProd{QStringLiteral("Código"),     QStringLiteral("Descrição"),
                                  QStringLiteral("Quantidade"), QStringLiteral("Vlr. Unit"),
                                  QStringLiteral("Vlr. Desc"),  QStringLiteral("Vlr. Total"),
                                  QStringLiteral("Tanque")};
    auto *tp = new QWidget(PCComparaEncerra);
    auto *vp = new QVBoxLayout(tp);
    vp->addWidget(new QLabel(QStringLiteral("Dados da Venda"), tp));
    GridVendTotProd = grade(tp, QStringLiteral("GridVendTotProd"), titulosProd);
    vp->addWidget(GridVendTotProd, 1);
    vp->addWidget(new QLabel(QStringLiteral("Dados do Encerrante"), tp));
    GridEncTotProd = grade(tp, QStringLiteral("GridEncTotProd"), titulosProd);
    vp->addWidget(GridEncTotProd, 1);
    auto *hp = new QHBoxLayout;
    hp->addWidget(new QLabel(QStringLiteral("Diferenças:"), tp));
    DifQuantidade = painel(tp, "DifQuantidade");
    DifTotUnit = painel(tp, "DifTotUnit");
    rotulada(tp, hp, "Quantidade:", DifQuantidade);
    rotulada(tp, hp, "Vlr. Total:", DifTotUnit);
    hp->addStretch();
    vp->addLayout(hp);
    PCComparaEncerra->addTab(tp, QStringLiteral("Totalização dos Produtos"));

    // The cash page is kept, its tab hidden.
    auto *cx = new QWidget(PCComparaEncerra);
    auto *gc = new QGridLayout(cx);
    const struct
    {
        const char *rotulo;
        Decimal CaixaComparado::*campo;
    } linhas[] = {
        {"Total Dinheiro:", &CaixaComparado::dinheiro}, {"Total Cartão:", &CaixaComparado::cartao},
        {"Total Cheque:", &CaixaComparado::cheque},     {"Total Pré-Datado:", &CaixaComparado::preDatado},
        {"Total Notinhas:", &CaixaComparado::notinhas}, {"Total Tickets:", &CaixaComparado::tickets},
        {"Total a Prazo:", &CaixaComparado::prazo},     {"Total do Movimento:", &CaixaComparado::movimento}};
    int r = 0;
    for (const auto &l : linhas) {
        gc->addWidget(new QLabel(QString::fromUtf8(l.rotulo), cx), r, 0);
        int col = 1;
        for (const CaixaComparado *lado : {&m_c.venda, &m_c.encerrante, &m_c.diferenca}) {
            auto *e = new QLineEdit(dinheiro(lado->*l.campo), cx);
            e->setReadOnly(true);
            e->setAlignment(Qt::AlignRight);
            gc->addWidget(e, r, col++);
        }
        ++r;
    }
    PCComparaEncerra->addTab(cx, QStringLiteral("Fechamento do Caixa"));
    PCComparaEncerra->setTabVisible(2, false);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    rodape->addWidget(BtSair);
    v->addLayout(rodape);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::accept);

    preencheBicos(GridVendBB, m_c.vendaBicos);
    preencheBicos(GridEncBB, m_c.encBicos);
    preencheProdutos(GridVendTotProd, m_c.vendaProdutos);
    preencheProdutos(GridEncTotProd, m_c.encProdutos);
    for (QTableWidget *g : {GridVendBB, GridEncBB, GridVendTotProd, GridEncTotProd})
        g->resizeColumnsToContents();
    for (QTableWidget *g : {GridVendBB, GridEncBB})
        connect(g, &QTableWidget::currentCellChanged, this, [this](int l) { PSelecionaBico(l); });
    for (QTableWidget *g : {GridVendTotProd, GridEncTotProd})
        connect(g, &QTableWidget::currentCellChanged, this, [this](int l) { PSelecionaProduto(l); });
    (new shell::TecladoDialogo(this))->antesDosControles();
    // The first row selected on both sides from the start, not only the focus frame.
    if (GridVendBB->rowCount() > 0)
        GridVendBB->setCurrentCell(0, 0);
    if (GridVendTotProd->rowCount() > 0)
        GridVendTotProd->setCurrentCell(0, 0);
    GridVendBB->setFocus();
}

void TFComparaEncerra::PSelecionaBico(int linha)
{
    if (m_selecionando)
        return;
    m_selecionando = true;
    for (QTableWidget *g : {GridVendBB, GridEncBB})
        if (linha < g->rowCount() && g->currentRow() != linha)
            g->setCurrentCell(linha, 0);
    const DiferencaBico d = FDiferencaBico(m_c, linha);
    DifInicial->setText(litros(d.inicial));
    DifFinal->setText(litros(d.final));
    DifAfericao->setText(litros(d.afericao));
    DifSaida->setText(litros(d.saida));
    m_selecionando = false;
}

void TFComparaEncerra::PSelecionaProduto(int linha)
{
    if (m_selecionando)
        return;
    m_selecionando = true;
    for (QTableWidget *g : {GridVendTotProd, GridEncTotProd})
        if (linha < g->rowCount() && g->currentRow() != linha)
            g->setCurrentCell(linha, 0);
    const DiferencaProduto d = FDiferencaProduto(m_c, linha);
    DifQuantidade->setText(litros(d.quantidade));
    DifTotUnit->setText(litros(d.total));
    m_selecionando = false;
}

} // namespace posto
