#include "GradesProduto.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace produtos {

using shell::TipoMensagem;

namespace {

QPushButton *botao(const QString &texto, const QString &dica, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setToolTip(dica);
    b->setAutoDefault(false);
    return b;
}

QString textoFator(const std::optional<Decimal> &f)
{
    return f ? shell::FFormataNumero(QStringLiteral("0.000"), *f).trimmed() : QString();
}

QTableWidgetItem *item(const QString &texto, bool editavel)
{
    auto *i = new QTableWidgetItem(texto);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editavel)
        f |= Qt::ItemIsEditable;
    i->setFlags(f);
    return i;
}

enum ColunaUnidade
{
    ColUnidade,
    ColOperacao,
    ColFator
};

} // namespace

// ================================================================ TFUnidPro

TFUnidPro::TFUnidPro(db::Conexao &conexao, ConjuntoGrades &conjunto, const ContextoProduto &contexto,
                     QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_conjunto(conjunto), m_contexto(contexto)
{
    setObjectName(QStringLiteral("FUnidPro"));
    setWindowTitle(QStringLiteral("Cadastro de Unidades"));
    m_fator = FUsaFatorConversaoUnid(conexao);
    auto *raiz = new QVBoxLayout(this);
    Produto = new QLineEdit(contexto.Descricao, this);
    Produto->setReadOnly(true);
    Produto->setFocusPolicy(Qt::NoFocus);
    raiz->addWidget(Produto);

    auto *meio = new QHBoxLayout;
    auto *esq = new QVBoxLayout;
    esq->addWidget(new QLabel(QStringLiteral("Unidades Cadastradas:"), this));
    SgCadastradas = new QTableWidget(0, 3, this);
    SgCadastradas->horizontalHeader()->hide();
    SgCadastradas->verticalHeader()->hide();
    SgCadastradas->setColumnHidden(1, true);
    SgCadastradas->setColumnHidden(2, true);
    SgCadastradas->horizontalHeader()->setStretchLastSection(false);
    SgCadastradas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    SgCadastradas->setSelectionBehavior(QAbstractItemView::SelectRows);
    SgCadastradas->setSelectionMode(QAbstractItemView::SingleSelection);
    SgCadastradas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SgCadastradas->setMinimumSize(140, 240);
    SgCadastradas->setTabKeyNavigation(false);
    esq->addWidget(SgCadastradas);
    meio->addLayout(esq);

    auto *setas = new QVBoxLayout;
    setas->addStretch();
    BtMais = botao(QStringLiteral(">"), QStringLiteral("Adiciona na lista a Unidade selecionada"), this);
    BtMenos = botao(QStringLiteral("<"), QStringLiteral("Remove da lista a Unidade selecionada"), this);
    for (QPushButton *b : {BtMais, BtMenos}) {
        b->setFixedWidth(40);
        setas->addWidget(b);
    }
    setas->addStretch();
    meio->addLayout(setas);

    auto *dir = new QVBoxLayout;
    dir->addWidget(new QLabel(QStringLiteral("Unidades do produto:"), this));
    SgUtilizar = new QTableWidget(0, m_fator ? 3 : 1, this);
    SgUtilizar->verticalHeader()->hide();
    if (m_fator) {
        SgUtilizar->setHorizontalHeaderLabels(
            {QStringLiteral("Unidade"), QStringLiteral("Oper."), QStringLiteral("Fator Conv.")});
        SgUtilizar->setColumnWidth(ColUnidade, 70);
        SgUtilizar->setColumnWidth(ColOperacao, 50);
        SgUtilizar->setColumnWidth(ColFator, 90);
    } else {
        SgUtilizar->setHorizontalHeaderLabels({QStringLiteral("Unidade")});
    }
    SgUtilizar->horizontalHeader()->setStretchLastSection(true);
    SgUtilizar->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    SgUtilizar->setMinimumSize(230, 240);
    SgUtilizar->setTabKeyNavigation(false);
    SgUtilizar->installEventFilter(this);
    // A typed cell is checked as its editor closes, whichever way.
    connect(SgUtilizar, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) {
        if (i->column() != ColUnidade && !FFormataSgUtilizar(i))
            QTimer::singleShot(0, SgUtilizar, [this, i] {
                SgUtilizar->setCurrentItem(i);
                SgUtilizar->setFocus();
            });
    });
    dir->addWidget(SgUtilizar);
    meio->addLayout(dir, 1);
    raiz->addLayout(meio, 1);

    auto *base = new QHBoxLayout;
    BtTodos = botao(QStringLiteral("&Inclui Todos"), QStringLiteral("Utilizar todas Unidades"), this);
    BtNenhum =
        botao(QStringLiteral("&Exclui Todos"), QStringLiteral("Remove todas Undidades da lista"), this);
    BtOk = botao(QStringLiteral("&Ok"), QStringLiteral("Confirma as unidades do produto"), this);
    BtCancelar = botao(QStringLiteral("&Cancelar"),
                       QStringLiteral("Carrega a lista c/ as últimas unidades salvas"), this);
    for (QPushButton *b : {BtTodos, BtNenhum, BtOk, BtCancelar})
        base->addWidget(b);
    raiz->addLayout(base);

    connect(BtMais, &QPushButton::clicked, this, &TFUnidPro::BtMaisClick);
    connect(BtMenos, &QPushButton::clicked, this, &TFUnidPro::BtMenosClick);
    connect(BtTodos, &QPushButton::clicked, this, &TFUnidPro::BtTodosClick);
    connect(BtNenhum, &QPushButton::clicked, this, &TFUnidPro::BtNenhumClick);
    connect(BtOk, &QPushButton::clicked, this, &TFUnidPro::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFUnidPro::BtCancelarClick);
    connect(SgCadastradas, &QTableWidget::cellDoubleClicked, this, [this] { BtMaisClick(); });

    (new shell::TecladoDialogo(this))->livre(SgUtilizar).tecla(SgCadastradas, Qt::Key_Return, [this] {
        BtMaisClick();
        return true;
    });
    if (contexto.SomenteLeitura)
        for (QPushButton *b : {BtMais, BtMenos, BtTodos, BtNenhum, BtOk})
            b->setEnabled(false);
    PPreenche();
    resize(460, 400);
}

void TFUnidPro::PPreenche()
{
    m_cadastradas = FUnidadesCadastradas(m_conexao);
    SgCadastradas->setRowCount(0);
    for (const UnidadeProduto &u : m_cadastradas) {
        const int l = SgCadastradas->rowCount();
        SgCadastradas->insertRow(l);
        SgCadastradas->setItem(l, 0, item(u.Unidade, false));
        SgCadastradas->setItem(l, 1, item(u.MultDivide, false));
        SgCadastradas->setItem(l, 2, item(textoFator(u.FatorConversao), false));
    }
    if (SgCadastradas->rowCount() > 0)
        SgCadastradas->setCurrentCell(0, 0);
    // Pending units first: a product being included has only those.
    if (m_conjunto.UnidadesPendentes)
        PPreencheUtilizar(*m_conjunto.UnidadesPendentes);
    else if (!m_contexto.CodProd.trimmed().isEmpty())
        PPreencheUtilizar(FUnidadesParaTela(m_conexao, FUnidadesProduto(m_conexao, m_contexto.CodProd)));
    else
        PPreencheUtilizar({});
}

void TFUnidPro::PPreencheUtilizar(const std::vector<UnidadeProduto> &unidades)
{
    SgUtilizar->setRowCount(0);
    for (const UnidadeProduto &u : unidades)
        adiciona(u, true);
}

void TFUnidPro::adiciona(const UnidadeProduto &u, bool comValores)
{
    const QSignalBlocker b(SgUtilizar);
    const int l = SgUtilizar->rowCount();
    SgUtilizar->insertRow(l);
    SgUtilizar->setItem(l, ColUnidade, item(u.Unidade, false));
    if (m_fator) {
        SgUtilizar->setItem(l, ColOperacao, item(comValores ? u.MultDivide : QString(), true));
        auto *f = item(comValores ? textoFator(u.FatorConversao) : QString(), true);
        f->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SgUtilizar->setItem(l, ColFator, f);
    }
    // Without the columns the unit's own values are still kept for Ok.
    SgUtilizar->item(l, ColUnidade)->setData(Qt::UserRole, comValores ? u.MultDivide : QString());
    SgUtilizar->item(l, ColUnidade)
        ->setData(Qt::UserRole + 1, comValores ? textoFator(u.FatorConversao) : QString());
}

void TFUnidPro::BtMaisClick()
{
    if (!BtMais->isEnabled())
        return; // read-only: Enter on the list adds nothing either
    const int l = SgCadastradas->currentRow();
    if (l < 0 || l >= int(m_cadastradas.size()))
        return;
    const UnidadeProduto &u = m_cadastradas[std::size_t(l)];
    for (int i = 0; i < SgUtilizar->rowCount(); ++i)
        if (SgUtilizar->item(i, ColUnidade)->text() == u.Unidade) {
            shell::mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  QStringLiteral("Esta unidade já está na lista !"));
            return;
        }
    adiciona(u, true);
}

void TFUnidPro::BtTodosClick()
{
    SgUtilizar->setRowCount(0);
    for (const UnidadeProduto &u : m_cadastradas)
        adiciona(u, false);
}

void TFUnidPro::BtMenosClick()
{
    const int l = SgUtilizar->currentRow();
    if (l >= 0)
        SgUtilizar->removeRow(l);
}

void TFUnidPro::BtNenhumClick()
{
    SgUtilizar->setRowCount(0);
}

bool TFUnidPro::FFormataSgUtilizar(QTableWidgetItem *i)
{
    if (!i)
        i = SgUtilizar->currentItem();
    if (!i || !m_fator || i->column() == ColUnidade)
        return true;
    QString texto = i->text();
    const QString recusa = i->column() == ColOperacao ? FConfereOperacao(texto) : FConfereFator(texto);
    {
        const QSignalBlocker b(SgUtilizar);
        i->setText(texto);
    }
    if (recusa.isEmpty())
        return true;
    shell::mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), recusa);
    return false;
}

bool TFUnidPro::eventFilter(QObject *objeto, QEvent *evento)
{
    // While a cell is edited its editor has the keys, not the grid.
    if (objeto == SgUtilizar && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            const int l = SgUtilizar->currentRow(), c = SgUtilizar->currentColumn();
            if (l >= 0 && FFormataSgUtilizar()) {
                if (c + 1 < SgUtilizar->columnCount())
                    SgUtilizar->setCurrentCell(l, c + 1);
                else if (l + 1 < SgUtilizar->rowCount())
                    SgUtilizar->setCurrentCell(l + 1, c);
            }
            return true;
        }
        if (k == Qt::Key_Tab) {
            shell::TecladoDialogo::moveFoco(this, true);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFUnidPro::BtOkClick()
{
    std::vector<UnidadeProduto> unidades;
    for (int l = 0; l < SgUtilizar->rowCount(); ++l) {
        const QTableWidgetItem *u = SgUtilizar->item(l, ColUnidade);
        if (!u || u->text().trimmed().isEmpty())
            continue;
        const QString mult =
            m_fator ? SgUtilizar->item(l, ColOperacao)->text() : u->data(Qt::UserRole).toString();
        const QString fator =
            m_fator ? SgUtilizar->item(l, ColFator)->text() : u->data(Qt::UserRole + 1).toString();
        QString m = mult, f = fator;
        // A bad value typed without Enter is refused here, not stored.
        if (m_fator && !mult.trimmed().isEmpty() && !FConfereOperacao(m).isEmpty()) {
            SgUtilizar->setCurrentCell(l, ColOperacao);
            FFormataSgUtilizar();
            return;
        }
        if (m_fator && !fator.trimmed().isEmpty() && !FConfereFator(f).isEmpty()) {
            SgUtilizar->setCurrentCell(l, ColFator);
            FFormataSgUtilizar();
            return;
        }
        unidades.push_back({u->text().trimmed(), mult.trimmed().toUpper(), shell::FLeNumeroDigitado(fator)});
    }
    // Kept in the working set: the product's save stores them under its code.
    m_conjunto.UnidadesPendentes = unidades;
    accept();
}

void TFUnidPro::BtCancelarClick()
{
    reject();
}

// ================================================================ TFGradeBaixar

TFGradeBaixar::TFGradeBaixar(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FGradeBaixar"));
    setWindowTitle(QStringLiteral("Cadastro Relação Grade X Grade Baixar"));
    auto *raiz = new QVBoxLayout(this);
    auto linhaProduto = [this, raiz](const QString &rotulo, QLineEdit *&codigo, QLineEdit *&descricao) {
        auto *l = new QHBoxLayout;
        auto *r = new QLabel(rotulo, this);
        r->setMinimumWidth(110);
        l->addWidget(r);
        codigo = new QLineEdit(this);
        codigo->setEnabled(false);
        codigo->setFixedWidth(80);
        descricao = new QLineEdit(this);
        descricao->setReadOnly(true);
        descricao->setFocusPolicy(Qt::NoFocus);
        l->addWidget(codigo);
        l->addWidget(descricao, 1);
        raiz->addLayout(l);
    };
    linhaProduto(QStringLiteral("Produto:"), CodProd, MostraProduto);
    linhaProduto(QStringLiteral("Produto a baixar:"), CodProdBaixar, MostraProdutoBaixar);

    auto *listas = new QHBoxLayout;
    auto grupo = [this, listas](const QString &titulo, QListWidget *&lista) {
        auto *g = new QGroupBox(titulo, this);
        auto *l = new QVBoxLayout(g);
        lista = new QListWidget(g);
        lista->setMinimumHeight(150);
        l->addWidget(lista);
        listas->addWidget(g, 1);
    };
    grupo(QStringLiteral("Grade"), ListaGradesProduto);
    auto *meio = new QVBoxLayout;
    meio->addStretch();
    btIncluiItem =
        botao(QStringLiteral(">>"), QStringLiteral("Cria a relação entre grade inicial e final"), this);
    btRetornaItem =
        botao(QStringLiteral("<<"), QStringLiteral("Desfaz a relação entre as grades selecionadas"), this);
    meio->addWidget(btIncluiItem);
    meio->addWidget(btRetornaItem);
    meio->addStretch();
    listas->addLayout(meio);
    grupo(QStringLiteral("Grade Baixar"), ListaGradesBaixar);
    raiz->addLayout(listas, 1);

    auto *g = new QGroupBox(QStringLiteral("Relação Grade X Grade Baixar"), this);
    auto *lg = new QVBoxLayout(g);
    GridRelacao = new QTableWidget(0, 4, g);
    GridRelacao->setHorizontalHeaderLabels({QStringLiteral("Cód. Prod."), QStringLiteral(" Grade"),
                                            QStringLiteral(" Baixar"), QStringLiteral(" Grade a Baixar")});
    GridRelacao->verticalHeader()->hide();
    GridRelacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridRelacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridRelacao->setToolTip(QStringLiteral("Duplo clique para marcar/desmarcar"));
    GridRelacao->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridRelacao->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    GridRelacao->setMinimumHeight(170);
    GridRelacao->setTabKeyNavigation(false);
    lg->addWidget(GridRelacao);
    raiz->addWidget(g, 1);

    auto *base = new QHBoxLayout;
    base->addStretch();
    BtLimpar = botao(QStringLiteral("&Limpar"), QStringLiteral("Volta às relações iniciais"), this);
    BtOK = botao(QStringLiteral("&OK"), QStringLiteral("Confirma as relações"), this);
    BtSair = botao(QStringLiteral("&Sair"), QStringLiteral("Sai sem alterar as relações"), this);
    for (QPushButton *b : {BtLimpar, BtOK, BtSair})
        base->addWidget(b);
    raiz->addLayout(base);

    connect(btIncluiItem, &QPushButton::clicked, this, &TFGradeBaixar::btIncluiItemClick);
    connect(btRetornaItem, &QPushButton::clicked, this, &TFGradeBaixar::btRetornaItemClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFGradeBaixar::BtLimparClick);
    connect(BtOK, &QPushButton::clicked, this, &TFGradeBaixar::BtOKClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridRelacao, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (linha < 0 || linha >= int(relacao.pares.size()))
            return;
        relacao.pares[std::size_t(linha)].marcado = !relacao.pares[std::size_t(linha)].marcado;
        mostra();
        GridRelacao->setCurrentCell(linha, 0);
    });
    // One grade to deduct at a time.
    connect(ListaGradesBaixar, &QListWidget::itemChanged, this, [this](QListWidgetItem *marcado) {
        if (marcado->checkState() != Qt::Checked)
            return;
        const QSignalBlocker b(ListaGradesBaixar);
        for (int i = 0; i < ListaGradesBaixar->count(); ++i)
            if (ListaGradesBaixar->item(i) != marcado)
                ListaGradesBaixar->item(i)->setCheckState(Qt::Unchecked);
    });
    // Keyboard order: tick the grades, tick the one to deduct, pair them, then Ok.
    const QList<QWidget *> ordem{ListaGradesProduto,
                                 ListaGradesBaixar,
                                 btIncluiItem,
                                 GridRelacao,
                                 btRetornaItem,
                                 BtOK,
                                 BtSair,
                                 BtLimpar};
    for (qsizetype i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    (new shell::TecladoDialogo(this))->esc([this] {
        bool marcado = false;
        for (QListWidget *l : {ListaGradesProduto, ListaGradesBaixar})
            for (int i = 0; i < l->count(); ++i)
                marcado = marcado || l->item(i)->checkState() == Qt::Checked;
        if (!marcado && relacao.gradesProduto.size() == m_naoRelacionadas)
            reject();
        else
            BtLimparClick();
    });
    resize(760, 560);
}

void TFGradeBaixar::prepara(db::Conexao &conexao, const TColProdGrade &lista, const QString &codProd,
                            const QString &codProdBaixar, const QStringList &grades, int tipoGrade)
{
    m_conexao = &conexao;
    m_lista = &lista;
    m_codProd = codProd;
    m_codProdBaixar = codProdBaixar;
    m_grades = grades;
    m_tipo = tipoGrade;
    CodProd->setText(codProd);
    CodProdBaixar->setText(codProdBaixar);
    MostraProduto->setText(shell::nomePorCodigo(conexao, shell::pesquisaProdutos(), codProd));
    MostraProdutoBaixar->setText(shell::nomePorCodigo(conexao, shell::pesquisaProdutos(), codProdBaixar));
    relacao.carrega(conexao, shell::sessaoAtual().CodEmpresaAtual, codProd, codProdBaixar, grades, tipoGrade);
    relacao.mostraRelacoes(conexao, lista);
    m_naoRelacionadas = int(relacao.gradesProduto.size());
    mostra();
    ListaGradesProduto->setFocus();
}

TColProdGrade &TFGradeBaixar::FExecuta(db::Conexao &conexao, TColProdGrade &lista, const QString &codProd,
                                       const QString &codProdBaixar, const QStringList &grades, int tipoGrade)
{
    prepara(conexao, lista, codProd, codProdBaixar, grades, tipoGrade);
    if (exec() == QDialog::Accepted) {
        const TColProdGrade nova = relacao.montaLista();
        lista.PLimpa();
        for (const TProdGrade &p : nova)
            lista.FAdiciona(p);
    }
    return lista;
}

void TFGradeBaixar::mostra()
{
    auto enche = [](QListWidget *l, const QStringList &itens) {
        const QSignalBlocker b(l);
        l->clear();
        for (const QString &t : itens) {
            auto *i = new QListWidgetItem(t, l);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(Qt::Unchecked);
        }
    };
    enche(ListaGradesProduto, relacao.gradesProduto);
    enche(ListaGradesBaixar, relacao.gradesBaixar);
    // A current row, so that Space ticks from the keyboard.
    for (QListWidget *l : {ListaGradesProduto, ListaGradesBaixar})
        if (l->count() > 0)
            l->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    GridRelacao->setRowCount(0);
    for (const RelacaoGradesBaixar::Par &p : relacao.pares) {
        const int l = GridRelacao->rowCount();
        GridRelacao->insertRow(l);
        const QStringList celulas{p.codProd, p.grade, p.codProdBaixar, p.gradeBaixar};
        for (int c = 0; c < 4; ++c) {
            auto *i = new QTableWidgetItem(celulas[c]);
            if (p.marcado) {
                i->setBackground(QColor(0xA6, 0xCA, 0xF0)); // sky blue
                i->setForeground(Qt::black);
            }
            GridRelacao->setItem(l, c, i);
        }
    }
    botoes();
}

void TFGradeBaixar::botoes()
{
    btIncluiItem->setEnabled(!relacao.gradesProduto.isEmpty() && !relacao.gradesBaixar.isEmpty());
    btRetornaItem->setEnabled(!relacao.pares.empty());
}

void TFGradeBaixar::btIncluiItemClick()
{
    std::vector<int> marcadas;
    for (int i = 0; i < ListaGradesProduto->count(); ++i)
        if (ListaGradesProduto->item(i)->checkState() == Qt::Checked)
            marcadas.push_back(i);
    int baixar = -1;
    for (int i = 0; i < ListaGradesBaixar->count(); ++i)
        if (ListaGradesBaixar->item(i)->checkState() == Qt::Checked)
            baixar = i;
    const QString recusa = relacao.incluiRelacao(marcadas, baixar);
    if (!recusa.isEmpty()) {
        shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), recusa);
        (marcadas.empty() ? ListaGradesProduto : ListaGradesBaixar)->setFocus();
        return;
    }
    mostra();
    // On to the grades still unpaired, or to Ok once every one is.
    (relacao.gradesProduto.isEmpty() ? static_cast<QWidget *>(BtOK) : ListaGradesProduto)->setFocus();
}

void TFGradeBaixar::btRetornaItemClick()
{
    const QString recusa = relacao.retiraMarcados();
    if (!recusa.isEmpty()) {
        shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), recusa);
        GridRelacao->setFocus();
        return;
    }
    mostra();
}

void TFGradeBaixar::BtOKClick()
{
    const QString recusa = relacao.confere();
    if (!recusa.isEmpty()) {
        shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), recusa);
        return;
    }
    accept();
}

void TFGradeBaixar::BtLimparClick()
{
    if (!m_conexao || !m_lista)
        return;
    relacao.carrega(*m_conexao, shell::sessaoAtual().CodEmpresaAtual, m_codProd, m_codProdBaixar, m_grades,
                    m_tipo);
    relacao.mostraRelacoes(*m_conexao, *m_lista);
    mostra();
    ListaGradesProduto->setFocus();
}

} // namespace produtos
