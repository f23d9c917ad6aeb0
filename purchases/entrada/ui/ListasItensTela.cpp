#include "purchases/entrada/ui/ListasItensTela.h"

#include "shell/nucleo/Recusa.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TamanhoJanela.h"
#include "shell/ui/TecladoDialogo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QTableWidget *novaGrade(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    return g;
}

// Lines into the grid, numbers (every column from `primeiraNumerica` on but `texto`) right-aligned.
void preencheGrade(QTableWidget *g, const std::vector<QStringList> &linhas, int primeiraNumerica,
                   const QList<int> &texto = {})
{
    g->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i)
        for (int c = 0; c < linhas[std::size_t(i)].size() && c < g->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(linhas[std::size_t(i)][c].trimmed());
            if (c >= primeiraNumerica && !texto.contains(c))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(i, c, item);
        }
    if (!linhas.empty())
        g->setCurrentCell(0, 0);
}

void informa(QWidget *pai, const char *texto)
{
    shell::mostraRecusa(pai, shell::Recusa::de(S(texto), {}, shell::TipoMensagem::Informacao));
}

} // namespace

TFItensDocOrigem::TFItensDocOrigem(db::Conexao &conexao, QWidget *pai) : QDialog(pai), m_cx(conexao)
{
    setObjectName(S("FItensDocOrigem"));
    setWindowTitle(S("Itens do Documento de Origem"));
    m_rotulo = new QLabel(this);
    m_rotulo->setObjectName(S("LbItens"));
    m_grade =
        novaGrade(this, "GridItensDocOrigem", {S("Código"), S("Descrição"), S("Qtde."), S("Preço Unit.")});
    const int larguras[] = {60, 390, 80, 90};
    for (int c = 0; c < 4; ++c)
        m_grade->setColumnWidth(c, larguras[c]);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    auto *voltar = new QPushButton(S("Voltar - ESC"), this);
    voltar->setObjectName(S("BtOkDocOrigemItens"));
    voltar->setAutoDefault(false);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(voltar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_rotulo);
    layout->addWidget(m_grade);
    layout->addLayout(botoes);
    resize(680, 360);
    (new shell::TecladoDialogo(this))->antesDosControles();
}

bool TFItensDocOrigem::PMostraItens(const QString &codEmpresa, const QString &numNf)
{
    const std::vector<QStringList> linhas = FItensDocOrigem(m_cx, codEmpresa, numNf);
    if (linhas.empty()) {
        informa(parentWidget(), "O Documento escolhido não possui itens para ser listados.");
        return false;
    }
    preencheGrade(m_grade, linhas, 2);
    m_rotulo->setText(S("Itens - Doc. Origem Nº ") + numNf);
    m_grade->setFocus();
    return true;
}

void TFItensDocOrigem::PMostra(QWidget *pai, db::Conexao &conexao, const QString &codEmpresa,
                               const QString &numNf)
{
    TFItensDocOrigem d(conexao, pai);
    if (d.PMostraItens(codEmpresa, numNf))
        d.exec();
}

TFItensEntProd::TFItensEntProd(db::Conexao &conexao, QWidget *pai) : QDialog(pai), m_cx(conexao)
{
    setObjectName(S("FItensEntProd"));
    setWindowTitle(S("Itens da Nota Fiscal"));
    m_grade = novaGrade(this, "GridNfEntrI",
                        {S("Cod. Prod."), S("Referência"), S("Produto"), S("Quantidade"), S("Preço Unit."),
                         S("Total Item"), S("Desc. Vlr."), S("Aliq. IPI"), S("Total IPI"), S("Aliq. ICM"),
                         S("Base ICM"), S("Tipo Fisc."), S("Lucro ST %")});
    const int larguras[] = {70, 90, 220, 85, 85, 90, 80, 65, 95, 85, 95, 65, 75};
    for (int c = 0; c < 13; ++c)
        m_grade->setColumnWidth(c, larguras[c]);
    auto *grupo = new QGroupBox(S("Ordenar itens por:"), this);
    grupo->setObjectName(S("RgOrdem"));
    auto *gl = new QHBoxLayout(grupo);
    m_ordem = new QButtonGroup(this);
    int id = 0;
    for (const char *t : {"Digitação", "Código", "Descrição"}) {
        auto *r = new QRadioButton(S(t), grupo);
        gl->addWidget(r);
        m_ordem->addButton(r, id++);
    }
    m_ordem->button(0)->setChecked(true);
    connect(m_ordem, &QButtonGroup::idClicked, this, [this](int) {
        if (!m_numeroNf.isEmpty())
            preenche();
    });
    auto *sair = new QPushButton(S("&Sair"), this);
    sair->setObjectName(S("BtSair"));
    sair->setAutoDefault(false);
    connect(sair, &QPushButton::clicked, this, [this] {
        m_escolhido.clear();
        reject();
    });
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this](int, int) { escolhe(); });
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(grupo);
    baixo->addStretch();
    baixo->addWidget(sair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grade);
    layout->addLayout(baixo);
    resize(shell::FLeTamanhoJanela(S("TFItensEntProd"), QSize(800, 446)));
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles()
        .esc([this] {
            m_escolhido.clear();
            reject();
        })
        .tecla(m_grade, Qt::Key_Return, [this] {
            escolhe();
            return true;
        });
}

TFItensEntProd::~TFItensEntProd()
{
    shell::PGravaTamanhoJanela(S("TFItensEntProd"), size());
}

void TFItensEntProd::preenche()
{
    const auto ordem = OrdemItensEntrada(std::max(0, m_ordem->checkedId()));
    preencheGrade(m_grade, FItensEntrada(m_cx, m_codEmpresa, m_codFornec, m_numeroNf, ordem), 3, {11});
}

void TFItensEntProd::escolhe()
{
    const int linha = m_grade->currentRow();
    if (linha < 0 || !m_grade->item(linha, 0))
        return;
    m_escolhido = m_grade->item(linha, 0)->text().trimmed();
    accept();
}

bool TFItensEntProd::PMostraItens(const QString &codEmpresa, const QString &codFornec,
                                  const QString &numeroNf)
{
    m_codEmpresa = codEmpresa;
    m_codFornec = codFornec;
    m_numeroNf = numeroNf;
    m_escolhido.clear();
    if (FItensEntrada(m_cx, codEmpresa, codFornec, numeroNf, OrdemItensEntrada::Digitacao).empty()) {
        informa(parentWidget(), "Não existem itens a serem exibidos nesta nota fiscal.");
        return false;
    }
    preenche();
    m_grade->setFocus();
    return true;
}

QString TFItensEntProd::FEscolhe(QWidget *pai, db::Conexao &conexao, const QString &codEmpresa,
                                 const QString &codFornec, const QString &numeroNf)
{
    TFItensEntProd d(conexao, pai);
    if (!d.PMostraItens(codEmpresa, codFornec, numeroNf))
        return {};
    d.exec();
    return d.escolhido();
}

} // namespace compras
