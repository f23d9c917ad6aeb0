#include "PaineisCliente.h"

#include "clients/CamposCodificados.h"
#include "clients/Verificacoes.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace clientes {

namespace {

QPushButton *botaoEm(QBoxLayout *l, const char *nome, const char *legenda)
{
    auto *b = new QPushButton(QString::fromUtf8(legenda));
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    return b;
}

int marcados(const QListWidget *lista)
{
    int n = 0;
    for (int i = 0; i < lista->count(); ++i)
        n += lista->item(i)->checkState() == Qt::Checked;
    return n;
}

QStringList textosMarcados(const QListWidget *lista)
{
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            t << lista->item(i)->text();
    return t;
}

// An account not in the chart of accounts.
const QString kContaDesconhecida = QString(25, u'?');

} // namespace

TPainelPrazosFormas::TPainelPrazosFormas(QWidget *parent)
    : QGroupBox(QStringLiteral("Inclusão de Prazos e Formas de Pagamento"), parent)
{
    setObjectName(QStringLiteral("PainelPrazosFormas"));
    // Laid over the fields, it hides them.
    setAutoFillBackground(true);
    auto *v = new QVBoxLayout(this);
    auto *listas = new QHBoxLayout;
    CheckListPr = new QListWidget;
    CheckListPr->setObjectName(QStringLiteral("CheckListPr"));
    CheckListFr = new QListWidget;
    CheckListFr->setObjectName(QStringLiteral("CheckListFr"));
    listas->addWidget(CheckListPr);
    listas->addWidget(CheckListFr);
    v->addLayout(listas);
    auto *botoes = new QHBoxLayout;
    BtLimpaPrFr = botaoEm(botoes, "BtLimpaPrFr", "Li&mpar");
    BtConfPrFr = botaoEm(botoes, "BtConfPrFr", "Con&firmar");
    BtCancelPrFr = botaoEm(botoes, "BtCancelPrFr", "C&ancelar");
    v->addLayout(botoes);
    for (QListWidget *l : {CheckListPr, CheckListFr})
        connect(l, &QListWidget::itemChanged, this, &TPainelPrazosFormas::marcado);
    connect(BtLimpaPrFr, &QPushButton::clicked, this, [this] {
        m_enchendo = true;
        for (QListWidget *l : {CheckListPr, CheckListFr})
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setCheckState(Qt::Unchecked);
        m_enchendo = false;
    });
    connect(BtConfPrFr, &QPushButton::clicked, this, [this] {
        if (m_editando && confirmado)
            confirmado(FMontaLiberados(textosMarcados(CheckListPr), 3),
                       FMontaLiberados(textosMarcados(CheckListFr), 2));
        hide();
    });
    connect(BtCancelPrFr, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void TPainelPrazosFormas::abre(db::Conexao &conexao, const QString &prazos, const QString &formas,
                               bool editando)
{
    static const shell::PesquisaCampo condicoes{QStringLiteral("CONDPAG"), QStringLiteral("CODPRAZO"),
                                                QStringLiteral("DESCRICAO")};
    // The terms by description, the forms in their own order.
    static const shell::PesquisaCampo formasPgto{QStringLiteral("FORPGTO"), QStringLiteral("CODFORMA"),
                                                 QStringLiteral("DESCFORMA"), QStringLiteral("CODFORMA")};
    m_editando = editando;
    m_enchendo = true;
    const std::pair<QListWidget *, std::pair<const shell::PesquisaCampo *, const QString *>> listas[] = {
        {CheckListPr, {&condicoes, &prazos}}, {CheckListFr, {&formasPgto, &formas}}};
    for (const auto &[lista, fonte] : listas) {
        lista->clear();
        for (const auto &[codigo, descricao] : shell::linhasDaPesquisa(conexao, *fonte.first)) {
            auto *item = new QListWidgetItem(codigo + QStringLiteral(" - ") + descricao, lista);
            item->setFlags(editando ? item->flags() | Qt::ItemIsUserCheckable
                                    : item->flags() & ~Qt::ItemIsUserCheckable);
            item->setCheckState(FEstaLiberado(*fonte.second, codigo) ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_enchendo = false;
    BtLimpaPrFr->setEnabled(editando);
    BtConfPrFr->setEnabled(editando);
    show();
    raise();
    if (CheckListPr->count() > 0)
        CheckListPr->setFocus();
    else if (CheckListFr->count() > 0)
        CheckListFr->setFocus();
    else
        BtCancelPrFr->setFocus();
    for (QListWidget *l : {CheckListPr, CheckListFr})
        if (l->count() > 0)
            l->setCurrentRow(0);
}

void TPainelPrazosFormas::marcado(QListWidgetItem *item)
{
    if (m_enchendo || item->checkState() != Qt::Checked)
        return;
    const shell::Recusa r = FVerificaSelecoes(marcados(CheckListPr), marcados(CheckListFr));
    if (!r.recusada())
        return;
    m_enchendo = true;
    item->setCheckState(Qt::Unchecked);
    m_enchendo = false;
    shell::mostraRecusa(this, r);
}

TListaContasFiliais::TListaContasFiliais(QWidget *parent)
    : QGroupBox(QStringLiteral("Lista de Contas p/ Filiais"), parent)
{
    setObjectName(QStringLiteral("ListaContasFiliais"));
    setAutoFillBackground(true);
    auto *v = new QVBoxLayout(this);
    GridContas = new QTableWidget(0, 3);
    GridContas->setObjectName(QStringLiteral("GridContas"));
    GridContas->setHorizontalHeaderLabels(
        {QStringLiteral("Filial"), QStringLiteral("Conta"), QStringLiteral("Descrição")});
    GridContas->setColumnWidth(0, 100);
    GridContas->setColumnWidth(1, 70);
    GridContas->horizontalHeader()->setStretchLastSection(true);
    GridContas->verticalHeader()->hide();
    // A branch's name on one line, and room for three branches whole under the title.
    GridContas->setWordWrap(false);
    const int linha = GridContas->fontMetrics().height() + 8;
    GridContas->verticalHeader()->setDefaultSectionSize(linha);
    GridContas->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridContas->setFixedHeight(GridContas->horizontalHeader()->sizeHint().height() + 3 * linha +
                               2 * GridContas->frameWidth());
    v->addWidget(GridContas);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btLimparContas = botaoEm(botoes, "btLimparContas", "Limpar Lista");
    btFecharContas = botaoEm(botoes, "btFecharContas", "Fechar Lista de Contas");
    v->addLayout(botoes);
    setFixedHeight(sizeHint().height());
    connect(GridContas, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_enchendo && item->column() == 1)
            contaDigitada(item->row());
    });
    connect(btLimparContas, &QPushButton::clicked, this, [this] {
        limpa();
        GridContas->setCurrentCell(0, 1);
        GridContas->setFocus();
    });
    connect(btFecharContas, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void TListaContasFiliais::carrega(db::Conexao &conexao, const std::vector<ContaFilial> &contas,
                                  const QString &empresaAtual)
{
    static const shell::PesquisaCampo filiais = [] {
        shell::PesquisaCampo p = shell::pesquisaFiliais();
        p.ordem = QStringLiteral("CODEMPRESA");
        return p;
    }();
    m_conexao = &conexao;
    m_empresaAtual = empresaAtual;
    m_enchendo = true;
    const auto linhas = shell::linhasDaPesquisa(conexao, filiais);
    GridContas->clearContents();
    GridContas->setRowCount(int(linhas.size()));
    const CampoCodificado *conta = campoCodificado(u"CtCtBred");
    for (int i = 0; i < int(linhas.size()); ++i) {
        const auto &[codigo, nome] = linhas[std::size_t(i)];
        auto *filial = new QTableWidgetItem(codigo + QStringLiteral(" - ") + nome.left(10).trimmed());
        filial->setFlags(filial->flags() & ~Qt::ItemIsEditable);
        GridContas->setItem(i, 0, filial);
        QString codConta, descricao;
        for (const ContaFilial &c : contas)
            if (c.codEmpresa.left(2) == codigo.left(2)) {
                codConta = c.contaRedu.trimmed();
                bool numero = false;
                codConta.toLongLong(&numero);
                descricao = conta && numero && FExisteLookup(conexao, *conta, codConta)
                                ? FDescricaoLookup(conexao, *conta, codConta)
                                : kContaDesconhecida;
            }
        GridContas->setItem(i, 1, new QTableWidgetItem(codConta));
        auto *desc = new QTableWidgetItem(descricao);
        desc->setFlags(desc->flags() & ~Qt::ItemIsEditable);
        GridContas->setItem(i, 2, desc);
    }
    m_enchendo = false;
    m_carregada = true;
}

void TListaContasFiliais::defineEditando(bool editando)
{
    GridContas->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers
                                         : QAbstractItemView::NoEditTriggers);
    btLimparContas->setEnabled(editando);
}

std::vector<ContaFilial> TListaContasFiliais::contas() const
{
    std::vector<ContaFilial> v;
    for (int i = 0; i < GridContas->rowCount(); ++i) {
        const QString conta = GridContas->item(i, 1) ? GridContas->item(i, 1)->text().trimmed() : QString();
        if (!conta.isEmpty())
            v.push_back({GridContas->item(i, 0)->text().left(2), conta});
    }
    return v;
}

int TListaContasFiliais::linhaAtual() const
{
    for (int i = 0; i < GridContas->rowCount(); ++i)
        if (GridContas->item(i, 0) && GridContas->item(i, 0)->text().left(2) == m_empresaAtual)
            return i;
    return -1;
}

QString TListaContasFiliais::contaAtual() const
{
    const int i = linhaAtual();
    return i >= 0 && GridContas->item(i, 1) ? GridContas->item(i, 1)->text().trimmed() : QString();
}

void TListaContasFiliais::defineContaAtual(const QString &conta)
{
    if (const int i = linhaAtual(); i >= 0)
        GridContas->item(i, 1)->setText(conta.trimmed());
}

void TListaContasFiliais::esvazia()
{
    GridContas->setRowCount(0);
    m_carregada = false;
    hide();
}

void TListaContasFiliais::limpa()
{
    m_enchendo = true;
    for (int i = 0; i < GridContas->rowCount(); ++i)
        for (int c = 1; c <= 2; ++c)
            if (QTableWidgetItem *item = GridContas->item(i, c))
                item->setText(QString());
    m_enchendo = false;
}

void TListaContasFiliais::contaDigitada(int linha)
{
    QTableWidgetItem *conta = GridContas->item(linha, 1), *descricao = GridContas->item(linha, 2);
    if (!conta || !descricao || !m_conexao)
        return;
    m_enchendo = true;
    const QString codigo = conta->text().trimmed();
    const CampoCodificado *campo = campoCodificado(u"CtCtBred");
    bool ok = false;
    codigo.toLongLong(&ok);
    if (!codigo.isEmpty() && (!ok || !campo || !FExisteLookup(*m_conexao, *campo, codigo))) {
        conta->setText(QString());
        descricao->setText(QString());
        m_enchendo = false;
        shell::mostraMensagem(shell::TipoMensagem::Exclamacao, QStringLiteral("Alerta"),
                              QStringLiteral("Conta não cadastrada."));
        return;
    }
    descricao->setText(codigo.isEmpty() ? QString() : FDescricaoLookup(*m_conexao, *campo, codigo));
    m_enchendo = false;
    if (!codigo.isEmpty()) {
        if (linha + 1 < GridContas->rowCount())
            GridContas->setCurrentCell(linha + 1, 1);
        else
            btFecharContas->setFocus();
    }
}

} // namespace clientes
