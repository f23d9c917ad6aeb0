#include "stock/ui/LancaLote.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

#include <utility>

namespace estoque {

namespace {

QTableWidget *grade(QWidget *pai, const QStringList &titulos)
{
    auto *g = FGradeDialogo(pai, titulos);
    for (int c = 0; c < g->columnCount(); ++c)
        g->setColumnWidth(c, c == 0 ? 160 : 110);
    return g;
}

} // namespace

TFLancaLote::TFLancaLote(db::Conexao &conexao, ContextoPedido &contexto, QWidget *parent)
    : QDialog(parent), m_modelo(conexao, shell::sessaoAtual(), contexto)
{
    setObjectName(QStringLiteral("FLancaLote"));
    setWindowTitle(QStringLiteral("Lançar lote"));
    auto *v = new QVBoxLayout(this);
    LbProduto = new QLabel(this);
    v->addWidget(LbProduto);
    m_paginas = new QStackedWidget(this);
    v->addWidget(m_paginas, 1);

    auto *lanc = new QWidget(m_paginas);
    auto *vl = new QVBoxLayout(lanc);
    vl->setContentsMargins(0, 0, 0, 0);
    GridLote = grade(lanc, {QStringLiteral("Lote"), QStringLiteral("Quantidade"),
                            QStringLiteral("Dt. Fabricação"), QStringLiteral("Dt. Validade")});
    GridLote->setItemDelegateForColumn(ModeloLancaLote::ColLote, new EditorCelula(GridLote, 20));
    GridLote->setItemDelegateForColumn(ModeloLancaLote::ColQuantidade,
                                       new EditorCelula(GridLote, 15, QStringLiteral("[0-9,]")));
    for (int c : {ModeloLancaLote::ColFabricacao, ModeloLancaLote::ColValidade})
        GridLote->setItemDelegateForColumn(c, new EditorCelula(GridLote, 10, QStringLiteral("[0-9/]")));
    GridLote->setMinimumSize(520, 240);
    vl->addWidget(GridLote, 1);
    auto *tot = new QGridLayout;
    SubTotal = new QLabel(lanc);
    TotalLancar = new QLabel(lanc);
    QtdeDisponivel = new QLabel(lanc);
    tot->addWidget(new QLabel(QStringLiteral("Total Lote"), lanc), 0, 0);
    tot->addWidget(SubTotal, 0, 1);
    tot->addWidget(new QLabel(QStringLiteral("Total a lançar"), lanc), 0, 2);
    tot->addWidget(TotalLancar, 0, 3);
    tot->addWidget(new QLabel(QStringLiteral("Qtde Disponível"), lanc), 0, 4);
    tot->addWidget(QtdeDisponivel, 0, 5);
    vl->addLayout(tot);
    LbDica = new QLabel(QStringLiteral("Para sair da lista de Lote tecle <TAB>."), lanc);
    vl->addWidget(LbDica);
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), lanc);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), lanc);
    BtSair = new QPushButton(QStringLiteral("&Sair"), lanc);
    FAdicionaBotoes(b, {BtOk, BtLimpar, BtSair});
    vl->addLayout(b);
    m_paginas->addWidget(lanc);

    auto *pesq = new QWidget(m_paginas);
    auto *vp = new QVBoxLayout(pesq);
    vp->setContentsMargins(0, 0, 0, 0);
    GridPesq = grade(pesq, {QStringLiteral("Lote"), QStringLiteral("Dt. Fabricação"),
                            QStringLiteral("Dt. Validade"), QStringLiteral("Quantidade")});
    GridPesq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesq->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesq->setSelectionMode(QAbstractItemView::SingleSelection);
    vp->addWidget(GridPesq, 1);
    m_paginas->addWidget(pesq);

    connect(BtOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] {
        m_modelo.limpa();
        mostra();
        GridLote->setFocus();
        GridLote->setCurrentCell(0, ModeloLancaLote::ColLote);
    });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridPesq, &QTableWidget::cellDoubleClicked, this, [this] { escolhePesquisa(); });
    connect(GridLote, &QTableWidget::currentCellChanged, this, [this] { mostraDisponivel(); });
    new TeclasGrade(GridLote, [this](int k) { return tecla(k); });
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles()
        .esc([this] {
            if (pesquisaAberta())
                fechaPesquisa();
            else
                reject();
        })
        .tecla(GridPesq, Qt::Key_Return,
               [this] {
                   escolhePesquisa();
                   return true;
               })
        .tecla(Qt::Key_F2,
               [this] {
                   if (!pesquisaAberta() && BtLimpar->isEnabled())
                       BtLimpar->click();
                   return true;
               })
        .tecla(Qt::Key_F12, [this] {
            if (!pesquisaAberta() && BtOk->isEnabled())
                BtOk->click();
            return true;
        });
}

void TFLancaLote::prepara(const QString &modo, const QString &decimais, const QString &produto,
                          const QString &totalLancar)
{
    m_modelo.prepara(modo, decimais, produto, totalLancar);
}

bool TFLancaLote::pesquisaAberta() const
{
    return m_paginas->currentIndex() == 1;
}

void TFLancaLote::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    m_paginas->setCurrentIndex(0);
    LbProduto->setText(m_modelo.produto());
    TotalLancar->setText(m_modelo.totalLancarTexto());
    const bool editavel = m_modelo.editavel();
    BtOk->setEnabled(editavel);
    BtLimpar->setEnabled(editavel);
    GridLote->setEnabled(editavel);
    const ModeloLancaLote::Passo p = m_modelo.abre();
    mostraMensagens();
    mostra();
    GridLote->setFocus();
    vaiPara(p);
    if (p.abrePesquisa)
        QTimer::singleShot(0, this, [this] { abrePesquisa(); });
}

void TFLancaLote::mostra()
{
    auto &l = m_modelo.linhas();
    const bool datas = m_modelo.entrada();
    GridLote->setRowCount(int(l.size()));
    for (int i = 0; i < int(l.size()); ++i) {
        const auto &x = l[std::size_t(i)];
        defineCelula(GridLote, i, ModeloLancaLote::ColLote, x.lote);
        defineCelula(GridLote, i, ModeloLancaLote::ColQuantidade, x.quantidade);
        GridLote->item(i, ModeloLancaLote::ColQuantidade)
            ->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        defineCelula(GridLote, i, ModeloLancaLote::ColFabricacao, x.dtFabricacao, datas);
        defineCelula(GridLote, i, ModeloLancaLote::ColValidade, x.dtValidade, datas);
    }
    SubTotal->setText(m_modelo.totalLoteTexto());
    mostraDisponivel();
}

void TFLancaLote::mostraDisponivel()
{
    const auto d = GridLote->hasFocus() ? m_modelo.disponivel(GridLote->currentRow()) : std::nullopt;
    QtdeDisponivel->setText(d ? shell::formataMascara(QStringLiteral("##0.00"), *d) : QString());
}

void TFLancaLote::recolhe()
{
    auto &l = m_modelo.linhas();
    for (int i = 0; i < int(l.size()) && i < GridLote->rowCount(); ++i) {
        auto &x = l[std::size_t(i)];
        x.lote = textoCelula(GridLote, i, ModeloLancaLote::ColLote);
        x.quantidade = textoCelula(GridLote, i, ModeloLancaLote::ColQuantidade);
        x.dtFabricacao = textoCelula(GridLote, i, ModeloLancaLote::ColFabricacao);
        x.dtValidade = textoCelula(GridLote, i, ModeloLancaLote::ColValidade);
    }
}

void TFLancaLote::vaiPara(const ModeloLancaLote::Passo &p)
{
    if (p.focoOk) {
        BtOk->setFocus();
        return;
    }
    const int linha = std::clamp(p.linha, 0, GridLote->rowCount() - 1);
    GridLote->setCurrentCell(linha, p.coluna);
}

bool TFLancaLote::tecla(int k)
{
    const int linha = GridLote->currentRow();
    if (linha < 0 || !m_modelo.editavel())
        return false;
    recolhe();
    ModeloLancaLote::Passo p;
    switch (k) {
    case Qt::Key_Return:
        p = m_modelo.enter(linha, GridLote->currentColumn());
        mostraMensagens();
        break;
    case Qt::Key_Insert:
        if (m_modelo.insere())
            p = {true, int(m_modelo.linhas().size()) - 1, ModeloLancaLote::ColLote};
        else
            p = {false, linha, GridLote->currentColumn()};
        break;
    case Qt::Key_Delete: {
        const QString pergunta = m_modelo.perguntaExclusao(linha);
        const bool exclui = !pergunta.isEmpty() && shell::confirma(ModeloLancaLote::titulo(), pergunta);
        p = {true, exclui ? m_modelo.exclui(linha) : linha, ModeloLancaLote::ColLote};
        break;
    }
    default:
        return false;
    }
    mostra();
    vaiPara(p);
    if (p.abrePesquisa)
        abrePesquisa();
    return true;
}

void TFLancaLote::abrePesquisa()
{
    m_linhaPesquisa = std::max(0, GridLote->currentRow());
    const auto lista = m_modelo.pesquisa();
    mostraMensagens();
    if (!lista)
        return;
    m_pesquisa = *lista;
    GridPesq->setRowCount(int(m_pesquisa.size()));
    const QString data = QStringLiteral("dd/MM/yyyy");
    for (int i = 0; i < int(m_pesquisa.size()); ++i) {
        const auto &x = m_pesquisa[std::size_t(i)];
        defineCelula(GridPesq, i, 0, x.lote, false);
        defineCelula(GridPesq, i, 1, x.dtFabricacao.toString(data), false);
        defineCelula(GridPesq, i, 2, x.dtValidade.toString(data), false);
        defineCelula(GridPesq, i, 3, shell::formataMascara(QStringLiteral("###,###,##0."), x.quantidade),
                     false);
        GridPesq->item(i, 3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_paginas->setCurrentIndex(1);
    GridPesq->setFocus();
    GridPesq->setCurrentCell(0, 0);
}

void TFLancaLote::escolhePesquisa()
{
    const int i = GridPesq->currentRow();
    if (i < 0 || i >= int(m_pesquisa.size()))
        return;
    const auto p = m_modelo.escolhe(m_linhaPesquisa, m_pesquisa[std::size_t(i)]);
    fechaPesquisa();
    mostra();
    GridLote->setFocus();
    vaiPara(p);
}

void TFLancaLote::mostraMensagens()
{
    shell::mostraAvisos(std::exchange(m_modelo.mensagens, {}));
}

void TFLancaLote::fechaPesquisa()
{
    m_paginas->setCurrentIndex(0);
    GridLote->setFocus();
}

void TFLancaLote::ok()
{
    recolhe();
    const auto p = m_modelo.ok();
    mostraMensagens();
    mostra();
    if (p.aceito) {
        accept();
        return;
    }
    GridLote->setFocus();
    vaiPara(p);
}

} // namespace estoque
