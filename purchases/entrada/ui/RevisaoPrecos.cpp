#include "purchases/entrada/ui/RevisaoPrecos.h"

#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The columns of a price (0 to 3): its suggestion and its margin.
int colunaSugestao(int preco)
{
    return 6 + 3 * preco;
}
bool editavel(int coluna)
{
    return coluna >= 6 && (coluna - 6) % 3 != 2;
}

} // namespace

TRevisaoPrecos::TRevisaoPrecos(db::Conexao &conexao, shell::Sessao sessao,
                               std::vector<LinhaPrecoVenda> linhas, int casas, QWidget *pai)
    : QDialog(pai), m_cx(conexao), m_sessao(std::move(sessao)), m_linhas(std::move(linhas)), m_casas(casas)
{
    setObjectName(S("PanelPV"));
    setWindowTitle(S("Preços de Venda"));
    auto *raiz = new QVBoxLayout(this);
    GridAtualPV = new QTableWidget(0, 17, this);
    GridAtualPV->setObjectName(S("GridAtualPV"));
    QStringList titulos;
    for (const char *t :
         {"Ok", "Código", "Descrição", "Unid", "Custo", "Preço Atual", "Sugestão", "Lucro %", "Preço 2",
          "Sugestão", "Lucro 2 %", "Preço 3", "Sugestão", "Lucro 3 %", "Preço 4", "Sugestão", "Lucro 4 %"})
        titulos << S(t);
    GridAtualPV->setHorizontalHeaderLabels(titulos);
    GridAtualPV->verticalHeader()->hide();
    GridAtualPV->setSelectionMode(QAbstractItemView::SingleSelection);
    GridAtualPV->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    GridAtualPV->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    GridAtualPV->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    GridAtualPV->horizontalHeader()->setMinimumSectionSize(40);
    GridAtualPV->installEventFilter(this);
    raiz->addWidget(GridAtualPV, 1);
    lbCustoZerado = new QLabel(kMsgCustoZerado, this);
    lbCustoZerado->setObjectName(S("lbCustoZerado"));
    lbCustoZerado->setStyleSheet(S("color: red"));
    lbCustoZerado->hide();
    raiz->addWidget(lbCustoZerado);
    auto *baixo = new QHBoxLayout;
    auto *instrucoes = new QVBoxLayout;
    instrucoes->addWidget(new QLabel(S("Instruções:"), this));
    auto *memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setPlainText(
        S("Para não gravar os preços de venda com o valor do preço de sugestão de um determinado "
          "produto, com a primeira coluna ") +
        S("selecionada, desmarque o <Ok> com a barra de espaço ou dando um duplo clique com o "
          "mouse. O botão cancelar ao lado ") +
        S("não atualizará nenhum preço."));
    memo->setMaximumHeight(memo->fontMetrics().lineSpacing() * 4 + 12);
    instrucoes->addWidget(memo);
    baixo->addLayout(instrucoes, 1);
    BtGravaPreco = new QPushButton(S("&Grava Preço de Venda"), this);
    BtGravaPreco->setObjectName(S("BtGravaPreco"));
    BtCancelaPV = new QPushButton(S("&Cancelar"), this);
    BtCancelaPV->setObjectName(S("BtCancelaPV"));
    BtCancelaPV->setToolTip(S("Aborta inclusão/alteração itens"));
    BtGravaPreco->setAutoDefault(false);
    BtCancelaPV->setAutoDefault(false);
    baixo->addWidget(BtGravaPreco, 0, Qt::AlignBottom);
    baixo->addWidget(BtCancelaPV, 0, Qt::AlignBottom);
    raiz->addLayout(baixo);
    connect(BtGravaPreco, &QPushButton::clicked, this, [this] { BtGravaPrecoClick(); });
    connect(BtCancelaPV, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridAtualPV, &QTableWidget::cellDoubleClicked, this, [this](int l, int c) {
        if (c == 0)
            alternaOk(l);
    });
    connect(GridAtualPV, &QTableWidget::currentCellChanged, this,
            [this](int l, int, int lAnterior, int cAnterior) {
                if (lAnterior >= 0 && editavel(cAnterior))
                    confere(lAnterior, cAnterior, false);
                if (l >= 0 && l < int(m_linhas.size()))
                    lbCustoZerado->setVisible(!(m_linhas[std::size_t(l)].custo > Decimal()));
            });
    preenche();
    // The description keeps room for its text within 1366 x 768.
    resize(1340, 460);
    GridAtualPV->setFocus();
    if (!m_linhas.empty())
        GridAtualPV->setCurrentCell(0, colunaSugestao(0));
}

QString TRevisaoPrecos::formata(const Decimal &v) const
{
    return shell::FArredonda(m_casas, v).texto(m_casas, QLatin1Char(','));
}

void TRevisaoPrecos::preenche()
{
    m_preenchendo = true;
    GridAtualPV->setRowCount(int(m_linhas.size()));
    for (int l = 0; l < int(m_linhas.size()); ++l)
        mostraLinha(l);
    m_preenchendo = false;
}

void TRevisaoPrecos::mostraLinha(int l)
{
    const LinhaPrecoVenda &p = m_linhas[std::size_t(l)];
    const auto poe = [&](int c, const QString &t) {
        auto *it = GridAtualPV->item(l, c);
        if (!it) {
            it = new QTableWidgetItem;
            GridAtualPV->setItem(l, c, it);
        }
        it->setText(t);
        if (c >= 4)
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!editavel(c))
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    };
    const bool anterior = m_preenchendo;
    m_preenchendo = true;
    poe(0, p.ok ? S("Ok") : QString());
    poe(1, p.codProd);
    poe(2, p.descricao);
    poe(3, p.unidade);
    poe(4, formata(p.custo));
    for (int n = 0; n < 4; ++n) {
        poe(5 + 3 * n, formata(p.precoAtual[std::size_t(n)]));
        poe(6 + 3 * n, formata(p.sugestao[std::size_t(n)]));
        poe(7 + 3 * n, formata(p.lucro[std::size_t(n)]));
    }
    m_preenchendo = anterior;
}

void TRevisaoPrecos::alternaOk(int l)
{
    if (l < 0 || l >= int(m_linhas.size()))
        return;
    m_linhas[std::size_t(l)].ok = !m_linhas[std::size_t(l)].ok;
    mostraLinha(l);
}

void TRevisaoPrecos::confere(int l, int c, bool moveAdiante)
{
    if (m_preenchendo || l < 0 || l >= int(m_linhas.size()) || !editavel(c))
        return;
    LinhaPrecoVenda &p = m_linhas[std::size_t(l)];
    const int preco = (c - 6) / 3;
    const bool daSugestao = (c - 6) % 3 == 0;
    const QTableWidgetItem *it = GridAtualPV->item(l, c);
    QString t = it ? it->text() : QString();
    t.remove(u'.');
    const Decimal valor = shell::FValorDigitado(t);
    if (daSugestao) {
        p.sugestao[std::size_t(preco)] = valor;
        if (moveAdiante && valor < p.custo) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, kMsgSugestaoAbaixoCusto);
            p.sugestao[std::size_t(preco)] = p.custo;
        }
    } else {
        p.lucro[std::size_t(preco)] = valor;
    }
    PRecalculaLinhaPV(p, preco, daSugestao, m_casas);
    mostraLinha(l);
    if (moveAdiante && c < 16)
        GridAtualPV->setCurrentCell(l, editavel(c + 1) ? c + 1 : c + 2);
}

bool TRevisaoPrecos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GridAtualPV && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const int l = GridAtualPV->currentRow(), c = GridAtualPV->currentColumn();
        if (c == 0 &&
            (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            alternaOk(l);
            return true;
        }
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
            return true;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && editavel(c)) {
            confere(l, c, true);
            return true;
        }
        // Only digits, the comma and backspace in the price and margin cells.
        if (editavel(c) && !k->text().isEmpty() && k->text().at(0).isPrint() &&
            !(k->text().at(0).isDigit() || k->text() == QLatin1String(",")))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TRevisaoPrecos::BtGravaPrecoClick()
{
    const int l = GridAtualPV->currentRow(), c = GridAtualPV->currentColumn();
    if (l >= 0 && editavel(c))
        confere(l, c, false);
    if (const shell::Recusa r = FConfereLinhasPV(m_linhas)) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, r.texto);
        return;
    }
    try {
        shell::PExecutaUnidade(m_cx, [&] { PGravaPrecosRevisados(m_cx, m_sessao, m_linhas); });
    } catch (const shell::ErroNegocio &x) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, kMsgErroGravaPrecoVenda + x.texto());
    } catch (const std::exception &x) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, {},
                              kMsgErroGravaPrecoVenda + QString::fromUtf8(x.what()));
    }
    accept();
}

} // namespace compras
