#include "clients/ui/EtiquetasSelecao.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "clients/MensagensClientes.h"
#include "printing/ui/ImprimirEtiqueta.h"
#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace clientes {

namespace {

void aviso(const QString &t)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), t);
}

QTableWidgetItem *celula(const QString &t, bool editavel)
{
    auto *i = new QTableWidgetItem(t);
    if (!editavel)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

TEtiquetasSelecao::TEtiquetasSelecao(QWidget *form, QTabWidget *paginas,
                                     std::function<db::Conexao *()> conexao)
    : QObject(form), m_form(form), m_conexao(std::move(conexao))
{
    caixaRelatorio = new QGroupBox(QStringLiteral("Relatório"));
    auto *lr = new QVBoxLayout(caixaRelatorio);
    lr->setContentsMargins(6, 2, 6, 2);
    rgRelatorio = new QButtonGroup(caixaRelatorio);
    for (const auto &[i, t] : {std::pair{0, "Tabulado"}, std::pair{1, "Personalizado"}}) {
        auto *r = new QRadioButton(QString::fromUtf8(t), caixaRelatorio);
        rgRelatorio->addButton(r, i);
        lr->addWidget(r);
    }
    rgRelatorio->button(0)->setChecked(true);
    auto *gbEtq = new QGroupBox(QStringLiteral("Etiqueta"), caixaRelatorio);
    auto *le = new QHBoxLayout(gbEtq);
    CodEtiq = new QLineEdit(gbEtq);
    CodEtiq->setObjectName(QStringLiteral("CodEtiq"));
    CodEtiq->setMaxLength(3);
    CodEtiq->setMaximumWidth(50);
    MostraEtiq = new QComboBox(gbEtq);
    MostraEtiq->setMinimumWidth(160);
    le->addWidget(new QLabel(QStringLiteral("Código"), gbEtq));
    le->addWidget(CodEtiq);
    le->addWidget(new QLabel(QStringLiteral("Nome Etiqueta"), gbEtq));
    le->addWidget(MostraEtiq, 1);
    lr->addWidget(gbEtq);

    Pagina = new QWidget;
    Pagina->setObjectName(QStringLiteral("Visualizacao"));
    auto *lp = new QVBoxLayout(Pagina);
    GridEtiq = new QTableWidget(0, 4, Pagina);
    GridEtiq->setObjectName(QStringLiteral("GridEtiq"));
    GridEtiq->setHorizontalHeaderLabels(
        {QStringLiteral("Sel"), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Qtd")});
    GridEtiq->verticalHeader()->hide();
    GridEtiq->verticalHeader()->setDefaultSectionSize(20);
    GridEtiq->setColumnWidth(0, 34);
    GridEtiq->setColumnWidth(1, 90);
    GridEtiq->setColumnWidth(2, 420);
    GridEtiq->setColumnWidth(3, 60);
    GridEtiq->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
    GridEtiq->installEventFilter(this);
    lp->addWidget(GridEtiq, 1);
    auto *rodape = new QHBoxLayout;
    MarcaTodos = new QCheckBox(QStringLiteral("Todos os Clientes"), Pagina);
    LbQtde = new QLabel(Pagina);
    BtImprimir = new QPushButton(QStringLiteral("Imp. &Etiquetas"), Pagina);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), Pagina);
    rodape->addWidget(MarcaTodos);
    rodape->addWidget(LbQtde, 1);
    rodape->addWidget(BtImprimir);
    rodape->addWidget(BtCancelar);
    lp->addLayout(rodape);
    paginas->addTab(Pagina, QStringLiteral("Visualização"));

    connect(rgRelatorio, &QButtonGroup::idClicked, this, [this](int) {
        const bool p = personalizado();
        CodEtiq->setEnabled(p);
        MostraEtiq->setEnabled(p);
        if (p) {
            carregaLista();
            CodEtiq->setFocus();
        } else {
            CodEtiq->clear();
            MostraEtiq->setCurrentIndex(-1);
        }
    });
    connect(CodEtiq, &QLineEdit::editingFinished, this, [this] {
        if (CodEtiq->hasFocus())
            FValidaCodEtiq();
    });
    connect(MostraEtiq, &QComboBox::activated, this,
            [this](int i) { CodEtiq->setText(MostraEtiq->itemData(i).toString()); });
    connect(MarcaTodos, &QCheckBox::clicked, this, [this](bool m) {
        for (int i = 0; i < GridEtiq->rowCount(); ++i)
            if (QTableWidgetItem *c = GridEtiq->item(i, 1); c && !c->text().isEmpty())
                GridEtiq->item(i, 0)->setCheckState(m ? Qt::Checked : Qt::Unchecked);
        mostraQuantidade();
    });
    connect(GridEtiq, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (c != 3)
            PMarcaLinha(r);
    });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] {
        limpa();
        if (aoTerminar)
            aoTerminar();
    });
    mostraEtiquetas = [](std::vector<impressao::OperacaoEtiqueta> ops) {
        impressao::TFImprimirEtiqueta::mostraEtiquetas(std::move(ops));
    };
    limpa();
}

bool TEtiquetasSelecao::personalizado() const
{
    return rgRelatorio->checkedId() == 1;
}

void TEtiquetasSelecao::carregaLista()
{
    MostraEtiq->clear();
    if (db::Conexao *cx = m_conexao())
        for (const db::Linha &l : cx->consultar(
                 QStringLiteral("SELECT CODETIQ, NOME FROM CONFIGETIQUETA WHERE TABELA = 'C' ORDER BY NOME")))
            MostraEtiq->addItem(l.texto(u"CODETIQ").trimmed() + QStringLiteral(" - ") + l.texto(u"NOME"),
                                l.texto(u"CODETIQ").trimmed());
    MostraEtiq->setCurrentIndex(MostraEtiq->findData(CodEtiq->text()));
}

void TEtiquetasSelecao::limpa()
{
    GridEtiq->setRowCount(0);
    MarcaTodos->setChecked(false);
    CodEtiq->clear();
    rgRelatorio->button(0)->setChecked(true);
    CodEtiq->setEnabled(false);
    MostraEtiq->setEnabled(false);
    MostraEtiq->setCurrentIndex(-1);
    mostraQuantidade();
}

bool TEtiquetasSelecao::FValidaCodEtiq()
{
    const QString t = CodEtiq->text().trimmed();
    if (t.isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(t, 3);
    const db::Resultado r = m_conexao()->consultar(
        QStringLiteral("SELECT CODETIQ FROM CONFIGETIQUETA WHERE CODETIQ = :P AND TABELA = 'C'"),
        {{QStringLiteral("P"), codigo}});
    if (r.vazio()) {
        aviso(clientes::kMsgEtiquetaNaoCadastrada);
        CodEtiq->clear();
        CodEtiq->setFocus();
        return false;
    }
    CodEtiq->setText(codigo);
    carregaLista();
    return true;
}

bool TEtiquetasSelecao::PSelecionaEtiquetas(const ConsultaSelecao &consulta)
{
    const std::vector<LinhaEtiquetaCliente> l = FCarregaEtiquetasClientes(*m_conexao(), consulta);
    GridEtiq->setRowCount(int(l.size()));
    for (int i = 0; i < int(l.size()); ++i) {
        const LinhaEtiquetaCliente &x = l[std::size_t(i)];
        auto *marca = celula(QString(), false);
        marca->setCheckState(Qt::Checked);
        GridEtiq->setItem(i, 0, marca);
        GridEtiq->setItem(i, 1, celula(x.codCliente, true));
        GridEtiq->setItem(i, 2, celula(x.nome, false));
        GridEtiq->setItem(i, 3, celula(QStringLiteral("1"), true));
    }
    if (l.empty()) // one empty row to type clients into
        insereLinhaVazia();
    MarcaTodos->setChecked(!l.empty());
    mostraQuantidade();
    if (auto *t = qobject_cast<QTabWidget *>(Pagina->parentWidget()->parentWidget()))
        t->setCurrentWidget(Pagina);
    GridEtiq->setFocus();
    GridEtiq->setCurrentCell(0, 1);
    return !l.empty();
}

std::vector<LinhaEtiquetaCliente> TEtiquetasSelecao::linhas() const
{
    std::vector<LinhaEtiquetaCliente> r;
    for (int i = 0; i < GridEtiq->rowCount(); ++i) {
        const QTableWidgetItem *cod = GridEtiq->item(i, 1);
        if (!cod || cod->text().trimmed().isEmpty())
            continue;
        const QTableWidgetItem *q = GridEtiq->item(i, 3);
        r.push_back({GridEtiq->item(i, 0)->checkState() == Qt::Checked, cod->text().trimmed(),
                     GridEtiq->item(i, 2) ? GridEtiq->item(i, 2)->text() : QString(),
                     q ? q->text().trimmed().toInt() : 0});
    }
    return r;
}

void TEtiquetasSelecao::PMarcaLinha(int linha)
{
    QTableWidgetItem *m = GridEtiq->item(linha, 0);
    QTableWidgetItem *cod = GridEtiq->item(linha, 1);
    if (!m || !cod || cod->text().trimmed().isEmpty())
        return;
    m->setCheckState(m->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    if (m->checkState() != Qt::Checked)
        MarcaTodos->setChecked(false);
    mostraQuantidade();
}

void TEtiquetasSelecao::enterNaGrade()
{
    const int r = GridEtiq->currentRow();
    if (r < 0)
        return;
    // A cell being typed in is committed first (its editor commits when it loses the focus).
    GridEtiq->setFocus();
    QTableWidgetItem *cod = GridEtiq->item(r, 1);
    const QString t = cod ? cod->text().trimmed() : QString();
    if (t.isEmpty())
        return;
    const QString codigo = shell::FZeroEsquerda(t, 8);
    const auto nome = shell::nomeCadastrado(*m_conexao(), shell::pesquisaClientes(), codigo);
    if (!nome) {
        aviso(clientes::kMsgClienteNaoCadastrado);
        cod->setText(QString());
        GridEtiq->item(r, 2)->setText(QString());
        GridEtiq->item(r, 3)->setText(QString());
        GridEtiq->item(r, 0)->setCheckState(Qt::Unchecked);
        GridEtiq->setCurrentCell(r, 1);
        mostraQuantidade();
        return;
    }
    cod->setText(codigo);
    GridEtiq->item(r, 2)->setText(*nome);
    if (GridEtiq->currentColumn() != 3 || GridEtiq->item(r, 3)->text().trimmed().isEmpty())
        GridEtiq->item(r, 3)->setText(QStringLiteral("1"));
    GridEtiq->item(r, 0)->setCheckState(Qt::Checked);
    const int ultima = GridEtiq->rowCount() - 1;
    if (!GridEtiq->item(ultima, 1)->text().trimmed().isEmpty())
        insereLinhaVazia();
    GridEtiq->setCurrentCell(GridEtiq->rowCount() - 1, 1);
    mostraQuantidade();
}

void TEtiquetasSelecao::PExcluiLinha(int linha)
{
    const QTableWidgetItem *cod = GridEtiq->item(linha, 1);
    if (!cod || cod->text().trimmed().isEmpty() ||
        !shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma exclusão do item?")))
        return;
    GridEtiq->removeRow(linha);
    if (GridEtiq->rowCount() == 0)
        insereLinhaVazia(); // one row to type a client into
    GridEtiq->setCurrentCell(std::min(linha, GridEtiq->rowCount() - 1), 1);
    mostraQuantidade();
}

void TEtiquetasSelecao::insereLinhaVazia()
{
    const int r = GridEtiq->rowCount();
    GridEtiq->insertRow(r);
    auto *marca = celula(QString(), false);
    marca->setCheckState(Qt::Unchecked);
    GridEtiq->setItem(r, 0, marca);
    GridEtiq->setItem(r, 1, celula(QString(), true));
    GridEtiq->setItem(r, 2, celula(QString(), false));
    GridEtiq->setItem(r, 3, celula(QString(), true));
}

void TEtiquetasSelecao::mostraQuantidade()
{
    int n = 0;
    for (const LinhaEtiquetaCliente &l : linhas())
        n += l.marcada ? 1 : 0;
    LbQtde->setText(QStringLiteral("Registros Para Impressão: %1").arg(n));
    BtImprimir->setEnabled(GridEtiq->rowCount() > 0);
}

void TEtiquetasSelecao::BtImprimirClick()
{
    db::Conexao *cx = m_conexao();
    const std::vector<LinhaEtiquetaCliente> l = linhas();
    if (personalizado()) {
        EtiquetasPersonalizadas e;
        QString mensagem;
        if (!FMontaEtiquetasPersonalizadas(*cx, CodEtiq->text().trimmed(), l, e, mensagem)) {
            aviso(mensagem);
            return;
        }
        if (!shell::mostraRecusa(nullptr, impressao::FVerificaTabulacao(e.layout)))
            return;
        mostraEtiquetas(impressao::planejaEtiquetas(e.layout, e.campos, e.itens, 0));
    } else {
        const auto layout = impressao::leTabEtq(*cx, QStringLiteral("1"), 0);
        const auto registros = FRegistrosEtiquetasTexto(*cx, layout, l);
        impressao::FExecutaRelatorioTexto(
            QStringLiteral("FFiltroCl"),
            [&](impressao::TPrintFast &pf) {
                pf.PageHeader = false;
                pf.PageWidth = impressao::larguraMatricial(layout);
            },
            [&](impressao::TPrintFast &pf) { impressao::PImprimeMatricial(pf, layout, registros); }, false);
    }
    limpa();
    if (aoTerminar)
        aoTerminar();
}

bool TEtiquetasSelecao::eventFilter(QObject *o, QEvent *e)
{
    if (o == GridEtiq && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        const int c = GridEtiq->currentColumn();
        if (k->key() == Qt::Key_Space && c != 1 && c != 3) {
            PMarcaLinha(GridEtiq->currentRow());
            return true;
        }
        if (k->text() == u".") {
            PExcluiLinha(GridEtiq->currentRow());
            return true;
        }
        // The quantity takes digits only; the mark is never typed into.
        if (!k->text().isEmpty() && k->text().at(0).isPrint() &&
            (c == 0 || (c == 3 && !k->text().at(0).isDigit())))
            return true;
    }
    return QObject::eventFilter(o, e);
}

} // namespace clientes
