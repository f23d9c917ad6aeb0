#include "billing/digitacao/ui/LoteConsig.h"

#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "stock/ui/GradeTeclado.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace faturamento {

namespace {

constexpr int kColunaBaixar = 5;

QString textoData(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

TFLoteConsig::TFLoteConsig(db::Conexao &conexao, ItemConsignacao item, bool editavel, QWidget *parent)
    : QDialog(parent), m_modelo(conexao, std::move(item))
{
    setObjectName(QStringLiteral("FLoteConsig"));
    setWindowTitle(QString::fromUtf8("Baixa de Lotes na Consignação"));
    auto *v = new QVBoxLayout(this);
    LProduto = new QLabel(this);
    LProduto->setObjectName(QStringLiteral("LProduto"));
    v->addWidget(LProduto);
    GridLotes =
        estoque::FGradeDialogo(this, {QStringLiteral("Lote"), QString::fromUtf8("Fabricação"),
                                      QStringLiteral("Validade"), QStringLiteral("Documento"),
                                      QStringLiteral("Quant. Consig"), QStringLiteral("Quant. Baixar")});
    GridLotes->setObjectName(QStringLiteral("GridLotes"));
    GridLotes->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
    // Keyboard first: the cell the cursor lands on is open for typing when it may be changed.
    connect(GridLotes, &QTableWidget::currentCellChanged, this, [this](int linha, int coluna) {
        QTableWidgetItem *it = GridLotes->item(linha, coluna);
        if (it && (it->flags() & Qt::ItemIsEditable))
            GridLotes->editItem(it);
    });
    const int larguras[] = {90, 90, 90, 90, 100};
    for (int c = 0; c < 5; ++c)
        GridLotes->setColumnWidth(c, larguras[c]);
    GridLotes->setItemDelegateForColumn(kColunaBaixar,
                                        new estoque::EditorCelula(GridLotes, 14, QStringLiteral("[0-9.,]")));
    v->addWidget(GridLotes, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    btLimpar->setObjectName(QStringLiteral("btLimpar"));
    BitBtn1 = new QPushButton(QStringLiteral("&Sair"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    estoque::FAdicionaBotoes(b, {btOk, btLimpar, BitBtn1});
    v->addLayout(b);
    btOk->setEnabled(editavel);
    btLimpar->setEnabled(editavel);
    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btLimpar, &QPushButton::clicked, this, [this] { btLimparClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    new estoque::TeclasGrade(GridLotes, [this](int k) { return tecla(k); });
    resize(640, 260);
}

bool TFLoteConsig::prepara(const std::vector<estoque::LinhaLoteTmp> &escolhidos)
{
    const shell::Recusa r = m_modelo.carrega(escolhidos);
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        return false;
    }
    LProduto->setText(m_modelo.produto());
    mostra();
    GridLotes->setCurrentCell(0, kColunaBaixar);
    return true;
}

bool TFLoteConsig::FInformaLotes(std::vector<estoque::LinhaLoteTmp> &lotes)
{
    if (!prepara(lotes))
        return false;
    if (exec() != QDialog::Accepted)
        return false;
    lotes = m_modelo.resultado();
    return true;
}

void TFLoteConsig::mostra()
{
    const auto &l = m_modelo.linhas();
    GridLotes->setRowCount(int(l.size()));
    for (int i = 0; i < int(l.size()); ++i) {
        const ModeloLotesConsignacao::Linha &x = l[std::size_t(i)];
        const QString celulas[] = {
            x.codLote,   textoData(x.fabricacao),      textoData(x.validade),
            x.documento, FFormataQuantConsig(x.saldo), x.baixar ? FFormataQuantConsig(*x.baixar) : QString()};
        for (int c = 0; c < 6; ++c) {
            estoque::defineCelula(GridLotes, i, c, celulas[c], c == kColunaBaixar && btOk->isEnabled());
            if (c >= 4)
                GridLotes->item(i, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

bool TFLoteConsig::tecla(int k)
{
    const int linha = GridLotes->currentRow();
    if (linha < 0)
        return false;
    if (k == Qt::Key_Return && GridLotes->currentColumn() == kColunaBaixar && btOk->isEnabled()) {
        const QString texto = estoque::textoCelula(GridLotes, linha, kColunaBaixar);
        const shell::Recusa r = m_modelo.informa(linha, texto);
        if (r.recusada()) {
            shell::mostraRecusa(this, r);
            mostra();
            if (r.texto != QString::fromUtf8("Valor inválido para a quantidade!"))
                estoque::defineCelula(GridLotes, linha, kColunaBaixar, texto);
            GridLotes->setCurrentCell(linha, kColunaBaixar);
            GridLotes->editItem(GridLotes->item(linha, kColunaBaixar));
            return true;
        }
        mostra();
        if (linha + 1 < GridLotes->rowCount())
            GridLotes->setCurrentCell(linha + 1, kColunaBaixar);
        else
            btOk->setFocus();
        return true;
    }
    return false;
}

void TFLoteConsig::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_F2:
        if (btLimpar->isEnabled())
            btLimpar->click();
        return;
    case Qt::Key_F12:
        if (btOk->isEnabled())
            btOk->click();
        return;
    case Qt::Key_Escape:
        if (m_modelo.temQuantidade() && btLimpar->isEnabled())
            btLimpar->click();
        else
            reject();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

void TFLoteConsig::btOkClick()
{
    // The cells as they stand: one typed and not confirmed with Enter counts too.
    for (int i = 0; i < GridLotes->rowCount(); ++i) {
        const QString t = estoque::textoCelula(GridLotes, i, kColunaBaixar);
        if (t.trimmed().isEmpty())
            continue;
        if (const shell::Recusa r = m_modelo.informa(i, t); r.recusada()) {
            shell::mostraRecusa(this, r);
            mostra();
            GridLotes->setCurrentCell(i, kColunaBaixar);
            return;
        }
    }
    const shell::Recusa r = m_modelo.confirma();
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        GridLotes->setFocus();
        return;
    }
    accept();
}

void TFLoteConsig::btLimparClick()
{
    m_modelo.limpa();
    mostra();
    GridLotes->setCurrentCell(0, kColunaBaixar);
}

} // namespace faturamento
