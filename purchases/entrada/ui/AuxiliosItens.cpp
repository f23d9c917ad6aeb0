#include "purchases/entrada/ui/AuxiliosItens.h"

#include "shell/texto/Funcoes.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace compras {

namespace {

constexpr int kColunaCodigo = 8;

// The mask pads to its width; the fields align the number themselves.
QString numero(const char *mascara, const Decimal &v)
{
    return shell::FFormataNumero(QString::fromLatin1(mascara), v).trimmed();
}

QLineEdit *mostrador(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

PainelUltimaEntrada::PainelUltimaEntrada(QWidget *pai)
    : QGroupBox(QStringLiteral("Dados da última entrada"), pai)
{
    setObjectName(QStringLiteral("gbDadosUltEnt"));
    m_data = mostrador(this, "DataUltEnt");
    m_fornec = mostrador(this, "FornecUltEnt");
    m_nome = mostrador(this, "NomeFornecUltEnt");
    m_quant = mostrador(this, "QuantUltEnt");
    m_preco = mostrador(this, "PrecoUltEnt");
    for (QLineEdit *e : {m_quant, m_preco})
        e->setAlignment(Qt::AlignRight);
    m_sair = new QPushButton(QStringLiteral("Sair"), this);
    m_sair->setObjectName(QStringLiteral("btFecharDadosUltEnt"));
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Data"), m_data);
    campos->addRow(QStringLiteral("Fornecedor"), m_fornec);
    campos->addRow(QString(), m_nome);
    campos->addRow(QStringLiteral("Quantidade"), m_quant);
    campos->addRow(QStringLiteral("Preço"), m_preco);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(m_sair, 0, Qt::AlignRight);
    connect(m_sair, &QPushButton::clicked, this, &QWidget::hide);
}

void PainelUltimaEntrada::mostra(const std::optional<DadosUltimaEntrada> &u)
{
    m_data->setText(u ? u->data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    m_fornec->setText(u ? u->fornecedor : QString());
    m_nome->setText(u ? u->nomeFornecedor : QString());
    m_quant->setText(numero("###,###,##0.00", u ? u->quantidade : Decimal()));
    m_preco->setText(numero("###,###,##0.00", u ? u->preco : Decimal()));
}

GradeProdutosReferencia::GradeProdutosReferencia(QWidget *pai) : QTableWidget(pai)
{
    setObjectName(QStringLiteral("GridProdRef"));
    setToolTip(QStringLiteral("Selecione e produto e precione ENTER"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
}

void GradeProdutosReferencia::preenche(const QStringList &cabecalho,
                                       const std::vector<ProdutoReferencia> &linhas)
{
    clear();
    setColumnCount(int(cabecalho.size()));
    setHorizontalHeaderLabels(cabecalho);
    setRowCount(int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r) {
        const auto &p = linhas[std::size_t(r)];
        const QString textos[] = {p.referencia,
                                  p.campoLivreFornecedor,
                                  p.descricao,
                                  p.unidadeSaida,
                                  numero("###,##0.00", p.preco),
                                  p.campoLivre1,
                                  p.fabricante,
                                  p.refFabricante,
                                  p.codProd,
                                  numero("###,##0.00", p.estoque),
                                  p.codLocal};
        for (int c = 0; c < 11; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c == 4 || c == 9)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    }
    resizeColumnsToContents();
    if (rowCount() > 0)
        setCurrentCell(0, 0);
}

QString GradeProdutosReferencia::codigoAtual() const
{
    const auto *i = currentRow() >= 0 ? item(currentRow(), kColunaCodigo) : nullptr;
    return i ? i->text() : QString();
}

void GradeProdutosReferencia::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        hide();
        if (aoEscolher)
            aoEscolher(codigoAtual());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        hide();
        if (aoDesistir)
            aoDesistir();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

} // namespace compras
