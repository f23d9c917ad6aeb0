#include "purchases/entrada/ui/LoteItem.h"

#include "products/ui/LocalizaProduto.h"
#include "purchases/entrada/MensagensSeries.h"
#include "purchases/entrada/ui/GradeDigitavel.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

TelaLote::TelaLote(db::Conexao &conexao, ChaveEntrada chave, ItemLotes item,
                   const std::vector<LinhaLoteEntrada> &confirmados, QWidget *pai)
    : QDialog(pai), m_cx(conexao), m_chave(std::move(chave))
{
    setObjectName(QStringLiteral("gbLote"));
    setWindowTitle(QStringLiteral("  Lote  "));
    m_p = std::make_unique<PainelLotes>(item, confirmados, FLotesGravados(m_cx, m_chave, item.codProd));

    ckInfDataV = new QCheckBox(S(kMsgInfDataValidadeDias), this);
    ckInfDataV->setObjectName(QStringLiteral("ckInfDataV"));
    GridLote = new GradeDigitavel(0, PainelLotes::Colunas, this);
    GridLote->setObjectName(QStringLiteral("GridLote"));
    GridLote->setHorizontalHeaderLabels(PainelLotes::cabecalhos());
    GridLote->setColumnWidth(PainelLotes::ColLote, 170);
    GridLote->setColumnWidth(PainelLotes::ColQtde, 90);
    GridLote->setColumnWidth(PainelLotes::ColFabricacao, 95);
    GridLote->setColumnWidth(PainelLotes::ColValidade, 95);
    GridLote->horizontalHeader()->setStretchLastSection(true);
    GridLote->setMinimumSize(720, 240);
    GridLote->aoEnter = [this] { enterNaGrade(); };
    GridLote->aoTecla = [this](int t) { return teclaNaGrade(t); };
    GridLote->podeEditar = [this](int linha, int) {
        if (m_p->item().editavel && m_p->qtdeBaixada(linha) > Decimal())
            shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, S(kMsgLoteBaixadoNaoAltera));
        return m_p->editavel(linha);
    };
    connect(GridLote, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *it) {
        if (!m_mostrando)
            m_p->defineTexto(it->row(), it->column(), it->text());
    });
    connect(GridLote, &QTableWidget::currentCellChanged, this, [this](int l, int c) {
        if (m_mostrando || l < 0)
            return;
        m_p->linha = l;
        m_p->coluna = c;
        selecionou();
    });

    lbSubTotalLote = new QLabel(this);
    lbSubTotalLote->setObjectName(QStringLiteral("lbSubTotalLote"));
    lbQtdeBaixada1 = new QLabel(QStringLiteral("Qtde Baixada"), this);
    lbQtdeBaixada1->setObjectName(QStringLiteral("lbQtdeBaixada1"));
    lbQtdeBaixada = new QLabel(QStringLiteral("0,00"), this);
    lbQtdeBaixada->setObjectName(QStringLiteral("lbQtdeBaixada"));
    lbGridLote = new QLabel(S(kDicaGridLote), this);
    lbGridLote->setObjectName(QStringLiteral("lbGridLote"));
    btOkLote = new QPushButton(QStringLiteral("&Ok"), this);
    btOkLote->setObjectName(QStringLiteral("btOkLote"));
    btCancelLote = new QPushButton(QStringLiteral("&Cancelar"), this);
    btCancelLote->setObjectName(QStringLiteral("btCancelLote"));
    for (QPushButton *b : {btOkLote, btCancelLote})
        b->setAutoDefault(false);
    btOkLote->setEnabled(item.editavel);

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Total Lote"), this));
    rodape->addWidget(lbSubTotalLote);
    rodape->addSpacing(20);
    rodape->addWidget(lbQtdeBaixada1);
    rodape->addWidget(lbQtdeBaixada);
    rodape->addStretch();
    rodape->addWidget(btOkLote);
    rodape->addWidget(btCancelLote);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ckInfDataV);
    layout->addWidget(GridLote, 1);
    layout->addWidget(lbGridLote);
    layout->addLayout(rodape);

    connect(btOkLote, &QPushButton::clicked, this, &TelaLote::btOkLoteClick);
    connect(btCancelLote, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->livre(GridLote);
    mostra();
    GridLote->setCurrentCell(0, 0);
    ckInfDataV->setFocus();
}

TelaLote::~TelaLote() = default;

std::optional<std::vector<LinhaLoteEntrada>>
TelaLote::FExecuta(QWidget *pai, db::Conexao &conexao, const ChaveEntrada &chave, const ItemLotes &item,
                   const std::vector<LinhaLoteEntrada> &confirmados)
{
    TelaLote t(conexao, chave, item, confirmados, pai);
    t.exec();
    return t.m_lotes;
}

void TelaLote::mostra()
{
    m_mostrando = true;
    const auto &linhas = m_p->linhas();
    GridLote->setRowCount(int(linhas.size()));
    for (int l = 0; l < int(linhas.size()); ++l)
        for (int c = 0; c < PainelLotes::Colunas; ++c) {
            auto *it = new QTableWidgetItem(m_p->texto(l, c));
            if (c == PainelLotes::ColQtde)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!m_p->editavel(l))
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            GridLote->setItem(l, c, it);
        }
    lbSubTotalLote->setText(m_p->totalTexto());
    m_mostrando = false;
    selecionou();
}

void TelaLote::selecionou()
{
    const Decimal b = m_p->qtdeBaixada(m_p->linha);
    lbQtdeBaixada->setText(m_p->formata(b));
    lbQtdeBaixada->setVisible(b > Decimal());
    lbQtdeBaixada1->setVisible(b > Decimal());
}

void TelaLote::enterNaGrade()
{
    m_p->linha = std::max(0, GridLote->currentRow());
    m_p->coluna = std::max(0, GridLote->currentColumn());
    const shell::Recusa r = m_p->enter(m_cx, ckInfDataV->isChecked());
    if (m_p->pesquisaFabricante) {
        if (const auto f = produtos::TFFiltroFabr::FEscolhe(this, &m_cx)) {
            m_p->defineTexto(m_p->linha, PainelLotes::ColFabricante,
                             f->codigo + QStringLiteral(" - ") + f->descricao);
            mostra();
            GridLote->setCurrentCell(m_p->linha, PainelLotes::ColFabricante);
            enterNaGrade();
            return;
        }
    }
    mostra();
    GridLote->setCurrentCell(m_p->linha, m_p->coluna);
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        GridLote->setFocus();
        return;
    }
    if (m_p->foco == QLatin1String("btOkLote") && btOkLote->isEnabled())
        btOkLote->setFocus();
    m_p->foco.clear();
}

bool TelaLote::teclaNaGrade(int tecla)
{
    const int linha = std::max(0, GridLote->currentRow());
    if (tecla == Qt::Key_Insert) {
        m_p->insere();
        mostra();
        GridLote->setCurrentCell(m_p->linha, m_p->coluna);
        return true;
    }
    if (tecla == Qt::Key_Delete) {
        const shell::Recusa r = m_p->podeExcluir(linha);
        if (!r.perguntaSimNao) {
            if (!r.texto.isEmpty())
                shell::mostraRecusa(this, r);
            return true;
        }
        if (shell::confirma(QStringLiteral("Confirmação"), r.texto)) {
            m_p->exclui(linha);
            mostra();
            GridLote->setCurrentCell(m_p->linha, 0);
        }
        return true;
    }
    if (tecla == Qt::Key_Tab) {
        m_p->saiDaGrade();
        mostra();
        btOkLote->isEnabled() ? btOkLote->setFocus() : btCancelLote->setFocus();
        return true;
    }
    return false;
}

void TelaLote::btOkLoteClick()
{
    const shell::Recusa r = m_p->btOkLoteClick(m_cx);
    mostra();
    if (r.recusada()) {
        GridLote->setCurrentCell(m_p->linha, m_p->coluna);
        shell::mostraRecusa(this, r);
        GridLote->setFocus();
        return;
    }
    m_lotes = m_p->lotesConfirmados(m_chave);
    accept();
}

} // namespace compras
