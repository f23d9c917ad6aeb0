#include "billing/digitacao/ui/AlteraKit.h"

#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace faturamento {

namespace {

enum Coluna
{
    Codigo = 0,
    Descricao = 1,
    Quantidade = 2,
    Preco = 3
};

QString mascara(db::Conexao &c, const char *coluna, const char *padrao)
{
    const QString m = shell::FValorParametro(c, "PARAFAT", coluna).trimmed();
    return m.isEmpty() ? QString::fromLatin1(padrao) : m;
}

} // namespace

TFAlteraKit::TFAlteraKit(db::Conexao &conexao, const QString &codKit,
                         const std::vector<ComponenteKit> &componentes, bool editavel, QWidget *parent)
    : QDialog(parent), m_modelo(conexao, codKit, componentes, editavel)
{
    setObjectName(QStringLiteral("FAlteraKit"));
    setWindowTitle(QStringLiteral("Componentes do Kit"));
    m_mascQuant = mascara(conexao, "MASCQUANT", "###,##0.00");
    m_mascPreco = mascara(conexao, "MASCPRECO", "###,##0.00");
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Kit"), this));
    CodKit = estoque::FCampoExibicao(this, 70, m_modelo.codKit());
    CodKit->setObjectName(QStringLiteral("CodKit"));
    DescricaoKit = estoque::FCampoExibicao(this, 380, m_modelo.descricaoKit());
    DescricaoKit->setObjectName(QStringLiteral("DescricaoKit"));
    topo->addWidget(CodKit);
    topo->addWidget(DescricaoKit, 1);
    v->addLayout(topo);
    GridItens = estoque::FGradeDialogo(this, {QStringLiteral("Código"), QStringLiteral("Descrição Produto"),
                                              QStringLiteral("Quantidade"), QStringLiteral("Preço Unit.")});
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
    // Keyboard first: the cell the cursor lands on is open for typing when it may be changed.
    connect(GridItens, &QTableWidget::currentCellChanged, this, [this](int linha, int coluna) {
        QTableWidgetItem *it = GridItens->item(linha, coluna);
        if (it && (it->flags() & Qt::ItemIsEditable))
            GridItens->editItem(it);
    });
    QFont negrito = GridItens->horizontalHeader()->font();
    negrito.setBold(true);
    GridItens->horizontalHeader()->setFont(negrito);
    GridItens->setColumnWidth(Codigo, 80);
    GridItens->setColumnWidth(Descricao, 300);
    GridItens->setColumnWidth(Quantidade, 100);
    GridItens->setItemDelegateForColumn(Codigo, new estoque::EditorCelula(GridItens, 20));
    GridItens->setItemDelegateForColumn(Quantidade,
                                        new estoque::EditorCelula(GridItens, 14, QStringLiteral("[0-9,]")));
    GridItens->setMinimumSize(600, 220);
    v->addWidget(GridItens, 1);
    auto *rodape = new QHBoxLayout;
    LbExclui = new QLabel(QStringLiteral("[Delete] - Exclui o item"), this);
    LbInclui = new QLabel(QStringLiteral("[Insert] - Inclui linha no grid"), this);
    rodape->addWidget(LbExclui);
    rodape->addWidget(LbInclui);
    rodape->addStretch();
    BtSalvar = new QPushButton(QStringLiteral("&OK"), this);
    BtSalvar->setObjectName(QStringLiteral("BtSalvar"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    estoque::FAdicionaBotoes(rodape, {BtSalvar, BtCancelar});
    v->addLayout(rodape);
    LbExclui->setVisible(editavel);
    LbInclui->setVisible(editavel);
    BtSalvar->setEnabled(editavel);
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvarClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    new estoque::TeclasGrade(GridItens, [this](int k) { return tecla(k); });
    (new shell::TecladoDialogo(this))->antesDosControles();
    mostra();
    GridItens->setCurrentCell(0, Codigo);
    resize(680, 340);
}

std::vector<ComponenteKit> TFAlteraKit::FAlteraComponentes(db::Conexao &conexao, const QString &codKit,
                                                           const std::vector<ComponenteKit> &componentes,
                                                           bool editavel, QWidget *parent)
{
    TFAlteraKit f(conexao, codKit, componentes, editavel, parent);
    return f.exec() == QDialog::Accepted ? f.resultado() : componentes;
}

void TFAlteraKit::mostra()
{
    const auto &l = m_modelo.linhas;
    const bool edita = m_modelo.editavel();
    GridItens->setRowCount(int(l.size()));
    for (int i = 0; i < int(l.size()); ++i) {
        const ModeloAlteraKit::Linha &x = l[std::size_t(i)];
        estoque::defineCelula(GridItens, i, Codigo, x.codigo, edita);
        estoque::defineCelula(GridItens, i, Descricao, x.descricao, false);
        const std::optional<Decimal> q = Decimal::deTexto(QString(x.quantidade).remove(u'.'));
        estoque::defineCelula(GridItens, i, Quantidade,
                              x.quantidade.trimmed().isEmpty() && x.codigo.trimmed().isEmpty()
                                  ? QString()
                                  : shell::FFormataNumero(m_mascQuant, q.value_or(Decimal())).trimmed(),
                              edita);
        estoque::defineCelula(
            GridItens, i, Preco,
            x.codigo.trimmed().isEmpty() ? QString() : shell::FFormataNumero(m_mascPreco, x.preco).trimmed(),
            false);
        for (int c : {Quantidade, Preco})
            if (QTableWidgetItem *it = GridItens->item(i, c))
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TFAlteraKit::recolhe()
{
    auto &l = m_modelo.linhas;
    for (int i = 0; i < int(l.size()) && i < GridItens->rowCount(); ++i) {
        l[std::size_t(i)].codigo = estoque::textoCelula(GridItens, i, Codigo);
        l[std::size_t(i)].quantidade = estoque::textoCelula(GridItens, i, Quantidade);
    }
}

bool TFAlteraKit::tecla(int k)
{
    const int linha = GridItens->currentRow();
    if (linha < 0 || !m_modelo.editavel())
        return false;
    recolhe();
    const int coluna = GridItens->currentColumn();
    if (k == Qt::Key_Return) {
        if (coluna == Quantidade) {
            const shell::Recusa r = m_modelo.validaQuantidade(linha);
            mostra();
            if (!shell::mostraRecusa(this, r)) {
                GridItens->setCurrentCell(linha, Quantidade);
                return true;
            }
        }
        if (coluna == Codigo) {
            const shell::Recusa r = m_modelo.validaLinha(linha);
            mostra();
            if (!shell::mostraRecusa(this, r)) {
                GridItens->setCurrentCell(linha, Codigo);
                return true;
            }
            GridItens->setCurrentCell(linha, Quantidade);
            return true;
        }
        // From the quantity (the last column typed in): on to the next row's code, adding one.
        if (linha + 1 >= GridItens->rowCount() && m_modelo.insere())
            mostra();
        GridItens->setCurrentCell(std::min(linha + 1, GridItens->rowCount() - 1), Codigo);
        return true;
    }
    if (k == Qt::Key_Delete) {
        if (!shell::confirma(windowTitle(), QStringLiteral("Confirma exclusão da linha?")))
            return true;
        m_modelo.exclui(linha);
        mostra();
        GridItens->setCurrentCell(std::min(linha, GridItens->rowCount() - 1), Codigo);
        return true;
    }
    if (k == Qt::Key_Insert) {
        if (m_modelo.insere()) {
            mostra();
            GridItens->setCurrentCell(GridItens->rowCount() - 1, Codigo);
        }
        return true;
    }
    return false;
}

void TFAlteraKit::BtSalvarClick()
{
    recolhe();
    int linha = -1;
    const shell::Recusa r = m_modelo.confirma(linha);
    mostra();
    if (r.aceita()) {
        accept();
        return;
    }
    shell::mostraRecusa(this, r);
    GridItens->setFocus();
    if (linha >= 0)
        GridItens->setCurrentCell(linha, Codigo);
}

} // namespace faturamento
