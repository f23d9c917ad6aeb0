#include "GridRen.h"

#include "pdv/ui/GradeCampos.h"
#include "shell/ui/TecladoDialogo.h"

#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pdv {

namespace {

struct Cores
{
    QColor fundo, texto;
};

Cores FCores(CorRentabilidade c)
{
    switch (c) {
    case CorRentabilidade::Vermelho:
        return {Qt::red, Qt::white};
    case CorRentabilidade::Amarelo:
        return {Qt::yellow, Qt::black};
    case CorRentabilidade::Verde:
        break;
    }
    return {QColor(0, 128, 0), Qt::white};
}

QGroupBox *grupo(QWidget *pai, const QString &titulo,
                 const std::vector<std::pair<QString, QLineEdit *>> &campos)
{
    auto *g = new QGroupBox(titulo, pai);
    auto *f = new QFormLayout(g);
    for (const auto &[rotulo, campo] : campos)
        f->addRow(rotulo, campo);
    return g;
}

void PCorCampo(QLineEdit *e, CorRentabilidade c)
{
    const Cores k = FCores(c);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; font-weight: bold; }")
                         .arg(k.fundo.name(), k.texto.name()));
}

} // namespace

TFGridRen::TFGridRen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FGridRen"));
    setWindowTitle(QStringLiteral("Rentabilidade do Orçamento"));
    auto *layout = new QVBoxLayout(this);
    Grid = new QTableWidget(0, kColunasGradeRentabilidade, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    layout->addWidget(Grid, 1);

    edTotVenda = mostradorValor(this, "edTotVenda");
    edTotCusto = mostradorValor(this, "edTotCusto");
    edCustoAquisicao = mostradorValor(this, "edCustoAquisicao");
    edCustoVenda = mostradorValor(this, "edCustoVenda");
    edMargemBrt = mostradorValor(this, "edMargemBrt");
    edMargemOp = mostradorValor(this, "edMargemOp");
    edPercentBruto = mostradorValor(this, "edPercentBruto");
    edPercentOp = mostradorValor(this, "edPercentOp");
    auto *totais = new QHBoxLayout;
    totais->addWidget(
        grupo(this, QStringLiteral("Faturamento"),
              {{QStringLiteral("Venda (R$)"), edTotVenda}, {QStringLiteral("Custo (R$)"), edTotCusto}}));
    totais->addWidget(grupo(
        this, QStringLiteral("Custos"),
        {{QStringLiteral("Aquisição (%)"), edCustoAquisicao}, {QStringLiteral("Venda (%)"), edCustoVenda}}));
    auto *rent = new QGroupBox(QStringLiteral("Rentabilidade"), this);
    auto *grade = new QGridLayout(rent);
    const std::pair<QString, QLineEdit *> campos[] = {{QStringLiteral("Mrg. Bruta(R$)"), edMargemBrt},
                                                      {QStringLiteral("Mrg. Oper.(R$)"), edMargemOp},
                                                      {QStringLiteral("Rtb. Bruta(%)"), edPercentBruto},
                                                      {QStringLiteral("Rtb. Oper.(%)"), edPercentOp}};
    for (int k = 0; k < 4; ++k) {
        grade->addWidget(new QLabel(campos[k].first, rent), k % 2, (k / 2) * 2);
        grade->addWidget(campos[k].second, k % 2, (k / 2) * 2 + 1);
    }
    totais->addWidget(rent);
    totais->addStretch();
    BtVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
    BtVoltar->setObjectName(QStringLiteral("BtVoltar"));
    totais->addWidget(BtVoltar, 0, Qt::AlignBottom);
    layout->addLayout(totais);
    connect(BtVoltar, &QPushButton::clicked, this, &QDialog::reject);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles().esc([this] { reject(); });
    resize(1300, 600);
}

void TFGridRen::PPreenche(const GradeRentabilidade &g)
{
    PercRentDesejado = g.percRentDesejado;
    const auto &titulos = FTitulosGradeRentabilidade();
    QFont negrito = font();
    negrito.setBold(true);
    for (int c = 0; c < kColunasGradeRentabilidade; ++c) {
        auto *h = new QTableWidgetItem(titulos[std::size_t(c)]);
        h->setFont(negrito);
        // Header colours: sale in blue, the costs on white in red, the final cost in red, margins in green.
        const QColor fundo = c <= 1    ? QColor(0, 0, 160)
                             : c <= 9  ? QColor(Qt::white)
                             : c == 10 ? QColor(Qt::red)
                                       : QColor(0, 128, 0);
        h->setBackground(fundo);
        h->setForeground(c >= 2 && c <= 9 ? QColor(Qt::red) : QColor(Qt::white));
        Grid->setHorizontalHeaderItem(c, h);
    }
    // The coloured header items need a plain header style to show.
    Grid->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 2px; }"));
    Grid->setRowCount(int(g.linhas.size()));
    for (int r = 0; r < int(g.linhas.size()); ++r) {
        const QStringList &linha = g.linhas[std::size_t(r)];
        const Cores k = FCores(FCorRentabilidadeTexto(linha.value(kColunaRentOperacional), PercRentDesejado));
        for (int c = 0; c < kColunasGradeRentabilidade; ++c) {
            auto *item = new QTableWidgetItem(linha.value(c));
            item->setFont(negrito);
            item->setBackground(k.fundo);
            item->setForeground(k.texto);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            Grid->setItem(r, c, item);
        }
    }
    Grid->resizeColumnsToContents();
    Grid->setColumnHidden(kColunaEmissaoDocumento, true);

    const TotaisGradeRentabilidade &t = g.totais;
    edTotVenda->setText(t.edTotVenda);
    edTotCusto->setText(t.edTotCusto);
    edCustoAquisicao->setText(t.edCustoAquisicao);
    edCustoVenda->setText(t.edCustoVenda);
    edMargemBrt->setText(t.edMargemBrt);
    edMargemOp->setText(t.edMargemOp);
    edPercentBruto->setText(t.edPercentBruto);
    edPercentOp->setText(t.edPercentOp);
    const CorRentabilidade cor = FCorRentabilidade(t.rentOperacional, PercRentDesejado);
    for (QLineEdit *e : {edMargemBrt, edMargemOp, edPercentBruto, edPercentOp})
        PCorCampo(e, cor);
}

void TFGridRen::FMostra(const GradeRentabilidade &grade, QWidget *parent)
{
    auto *f = new TFGridRen(parent);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->PPreenche(grade);
    f->setWindowTitle(kTituloRentabilidadeVenda);
    f->exec();
}

} // namespace pdv
