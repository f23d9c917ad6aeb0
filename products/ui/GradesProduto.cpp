#include "GradesProduto.h"

#include "products/MensagensProdutos.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/NiveisAcesso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace produtos {

using shell::TipoMensagem;

namespace {

const QString kPlaceholder = QStringLiteral("DIGITE AQUI O CÓDIGO DO PRODUTO.");

enum Coluna
{
    ColGrade,
    ColDescricao,
    ColCodBarra,
    ColPreco
};

QTableWidget *novaGrade(QWidget *pai)
{
    auto *g = new QTableWidget(0, 4, pai);
    g->setHorizontalHeaderLabels({QStringLiteral("Grade"), QStringLiteral("Descrição"),
                                  QStringLiteral("Cód. Barra"), QStringLiteral("Preço")});
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    g->horizontalHeader()->setSectionResizeMode(ColDescricao, QHeaderView::Stretch);
    g->setColumnWidth(ColGrade, 60);
    g->setColumnWidth(ColCodBarra, 140);
    g->setColumnWidth(ColPreco, 90);
    g->setMinimumWidth(460);
    g->setTabKeyNavigation(false); // Tab leaves the grid like any control
    return g;
}

QPushButton *botao(const QString &texto, const QString &dica, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setToolTip(dica);
    b->setAutoDefault(false);
    return b;
}

void aviso(const QString &texto, TipoMensagem tipo = TipoMensagem::Aviso,
           const QString &titulo = QStringLiteral("Atenção"))
{
    shell::mostraMensagem(tipo, titulo, texto);
}

QString celula(const QTableWidget *g, int linha, int coluna)
{
    const QTableWidgetItem *i = g->item(linha, coluna);
    return i ? i->text().trimmed() : QString();
}

void defineCelula(QTableWidget *g, int linha, int coluna, const QString &texto)
{
    auto *i = g->item(linha, coluna);
    if (!i) {
        i = new QTableWidgetItem;
        g->setItem(linha, coluna, i);
    }
    i->setText(texto);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (coluna == ColCodBarra || coluna == ColPreco)
        f |= Qt::ItemIsEditable;
    i->setFlags(f);
    if (coluna == ColPreco)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString textoPreco(const ConjuntoGrades &c, const QString &codigo)
{
    const auto it = c.PrecoGrades.constFind(codigo);
    return it == c.PrecoGrades.constEnd()
               ? QString()
               : shell::FFormataNumero(QStringLiteral("#######0.00"), *it).trimmed();
}

// The grid's rows as the working set: codes in order, trimmed bar codes, prices (an empty one
// stored as `precoVazio`).
void gradeParaConjunto(const QTableWidget *g, ConjuntoGrades &c, const std::optional<Decimal> &precoVazio)
{
    for (int l = 0; l < g->rowCount(); ++l) {
        const QString codigo = celula(g, l, ColGrade);
        if (codigo.isEmpty())
            continue;
        c.GradesSelecionadas << codigo;
        if (const QString barra = celula(g, l, ColCodBarra); !barra.isEmpty())
            c.CodBarraGrades.insert(codigo, barra);
        const PrecoConferido p = FConferePrecoGrade(celula(g, l, ColPreco), codigo);
        if (p.valor)
            c.PrecoGrades.insert(codigo, *p.valor);
        else if (precoVazio)
            c.PrecoGrades.insert(codigo, *precoVazio);
    }
}

// The grades kept by a screen replace the set's; pairs of grades that left go with them.
void substituiGrades(ConjuntoGrades &destino, const ConjuntoGrades &novo)
{
    destino.GradesSelecionadas = novo.GradesSelecionadas;
    destino.CodBarraGrades = novo.CodBarraGrades;
    destino.PrecoGrades = novo.PrecoGrades;
    TColProdGrade pares;
    for (const TProdGrade &p : destino.GradesBaixar)
        if (novo.GradesSelecionadas.contains(p.CodGrade))
            pares.FAdiciona(p);
    destino.GradesBaixar = pares;
}

// The refused price's cell gets the keyboard back once its message is closed (the box hands
// the focus to whatever had it, the cell's editor being gone).
void voltaAoPreco(QTableWidget *grid, int linha)
{
    grid->setCurrentCell(linha, ColPreco);
    QTimer::singleShot(0, grid, [grid] { grid->setFocus(); });
}

// A grade row's price checked as typed: the cell shows it as stored; a refused one keeps the cell.
// `ajustando` is the screen's flag that its own cell writes are not edits.
bool validaPrecoDaLinha(QTableWidget *grid, int linha, bool &ajustando, const QString &rotulo)
{
    const PrecoConferido p =
        FConferePrecoGrade(celula(grid, linha, ColPreco), celula(grid, linha, ColGrade), rotulo);
    ajustando = true;
    defineCelula(grid, linha, ColPreco, p.texto);
    ajustando = false;
    if (!p.valido) {
        aviso(p.mensagem, TipoMensagem::Informacao, QStringLiteral("Informação"));
        voltaAoPreco(grid, linha);
    }
    return p.valido;
}

// A grade row's bar code or price just typed.
void editouLinha(QTableWidget *grid, int linha, int coluna, bool &ajustando, const QString &rotulo)
{
    if (coluna == ColCodBarra) {
        bool cortado = false;
        const QString barra = FCodBarraGrade(celula(grid, linha, ColCodBarra), &cortado);
        ajustando = true;
        defineCelula(grid, linha, ColCodBarra, barra);
        ajustando = false;
        if (cortado)
            aviso(MensagemCodBarraLongo, TipoMensagem::Informacao, QStringLiteral("Informação"));
    } else if (coluna == ColPreco) {
        validaPrecoDaLinha(grid, linha, ajustando, rotulo);
    }
}

bool gravaAvulso(db::Conexao *c, const QString &codProd, const ConjuntoGrades &conjunto)
{
    if (!c)
        return false;
    try {
        PGravaGradesAvulso(*c, shell::sessaoAtual(), codProd, conjunto);
        return true;
    } catch (const shell::ErroNegocio &e) {
        aviso(e.texto());
    } catch (const db::ErroBanco &e) {
        aviso(QStringLiteral("Ocorreu um erro durante a gravação das grades do produto:\r") + e.mensagem(),
              TipoMensagem::Erro, QStringLiteral("Erro"));
    }
    return false;
}

} // namespace

void PExecutaModal(QWidget *form)
{
    QPointer<QWidget> vivo(form);
    QEventLoop laco;
    QObject::connect(form, &QObject::destroyed, &laco, &QEventLoop::quit);
    // A window of its own over its caller, never drawn inside the caller's fields.
    if (!form->isWindow()) {
        form->setWindowFlags(form->windowFlags() | Qt::Dialog);
        form->adjustSize();
        if (QWidget *pai = form->parentWidget())
            form->move(pai->window()->geometry().center() - form->rect().center());
    }
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    if (vivo)
        laco.exec();
}

// ================================================================ TFProdGrade

TFProdGrade::TFProdGrade(QWidget *parent) : TFrmChildBasico(parent), m_conjunto(&m_proprio)
{
    monta();
}

TFProdGrade::TFProdGrade(ConjuntoGrades &conjunto, const ContextoProduto &contexto, QWidget *parent)
    : TFrmChildBasico(parent), m_conjunto(&conjunto), m_contexto(contexto)
{
    monta();
}

void TFProdGrade::monta()
{
    setObjectName(QStringLiteral("FProdGrade"));
    setWindowTitle(QStringLiteral("Relação - Produto X Grades"));
    auto *raiz = new QVBoxLayout(this);

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Produto:"), this));
    CodProd = new QLineEdit(this);
    CodProd->setPlaceholderText(kPlaceholder);
    CodProd->setMinimumWidth(420);
    connect(CodProd, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = CodProd->cursorPosition();
        CodProd->setText(t.toUpper());
        CodProd->setCursorPosition(pos);
    });
    topo->addWidget(CodProd, 1);
    topo->addWidget(new QLabel(QStringLiteral("Grade:"), this));
    lbGrade = new QLabel(QStringLiteral("."), this);
    lbGrade->setMinimumWidth(90);
    topo->addWidget(lbGrade);
    rbCodigo = new QRadioButton(QStringLiteral("Código"), this);
    rbDescricao = new QRadioButton(QStringLiteral("Descrição"), this);
    rbCodigo->setChecked(true);
    auto *ordem = new QGroupBox(QStringLiteral("Ordenar por"), this);
    auto *lo = new QHBoxLayout(ordem);
    lo->addWidget(rbCodigo);
    lo->addWidget(rbDescricao);
    ordem->setVisible(m_contexto.has_value());
    connect(rbDescricao, &QRadioButton::toggled, this, [this] { PFormataListaGrade(); });
    topo->addWidget(ordem);
    raiz->addLayout(topo);

    // Common and special grades.
    gbGrade = new QGroupBox(this);
    auto *lg = new QHBoxLayout(gbGrade);
    ListaGrade = new QListWidget(gbGrade);
    ListaGrade->setMinimumWidth(260);
    lg->addWidget(ListaGrade);
    auto *setas = new QVBoxLayout;
    auto *Lancar = botao(QStringLiteral(">"), QStringLiteral("Inclui a grade selecionada"), gbGrade);
    auto *LancarTodos = botao(QStringLiteral(">>"), QStringLiteral("Inclui todas as grades"), gbGrade);
    auto *Voltar = botao(QStringLiteral("<"), QStringLiteral("Retira a grade selecionada"), gbGrade);
    auto *VoltarTodos = botao(QStringLiteral("<<"), QStringLiteral("Retira todas as grades"), gbGrade);
    for (QPushButton *b : {Lancar, LancarTodos, Voltar, VoltarTodos}) {
        b->setFixedWidth(40);
        setas->addWidget(b);
    }
    setas->addStretch();
    lg->addLayout(setas);
    GridSelec = novaGrade(gbGrade);
    lg->addWidget(GridSelec, 1);
    connect(Lancar, &QPushButton::clicked, this, &TFProdGrade::LancarClick);
    connect(LancarTodos, &QPushButton::clicked, this, &TFProdGrade::LancarTodosClick);
    connect(Voltar, &QPushButton::clicked, this, &TFProdGrade::VoltarClick);
    connect(VoltarTodos, &QPushButton::clicked, this, &TFProdGrade::VoltarTodosClick);
    connect(ListaGrade, &QListWidget::itemDoubleClicked, this, [this] { LancarClick(); });
    raiz->addWidget(gbGrade, 1);

    // Composite grades.
    gbGradeSub = new QGroupBox(this);
    auto *ls = new QHBoxLayout(gbGradeSub);
    Lista1 = new QListWidget(gbGradeSub);
    Lista2 = new QListWidget(gbGradeSub);
    for (QListWidget *l : {Lista1, Lista2}) {
        l->setMinimumWidth(150);
        l->setSortingEnabled(true);
        ls->addWidget(l);
        connect(l, &QListWidget::itemDoubleClicked, this, [this, l] { btLancarSubClick(l); });
    }
    auto *meio = new QVBoxLayout;
    Resultado = new QLineEdit(gbGradeSub);
    Resultado->setReadOnly(true);
    Resultado->setMinimumWidth(200);
    meio->addWidget(Resultado);
    auto *btLancaResultado =
        botao(QStringLiteral("Incluir"), QStringLiteral("Inclui a grade composta"), gbGradeSub);
    auto *btLimpaResultado =
        botao(QStringLiteral("Limpar"), QStringLiteral("Limpa a grade composta"), gbGradeSub);
    auto *btVoltaSub = botao(QStringLiteral("<"), QStringLiteral("Retira a grade selecionada"), gbGradeSub);
    auto *btVoltaTodosSub = botao(QStringLiteral("<<"), QStringLiteral("Retira todas as grades"), gbGradeSub);
    for (QPushButton *b : {btLancaResultado, btLimpaResultado, btVoltaSub, btVoltaTodosSub})
        meio->addWidget(b);
    meio->addStretch();
    ls->addLayout(meio);
    GridGP = novaGrade(gbGradeSub);
    ls->addWidget(GridGP, 1);
    connect(btLancaResultado, &QPushButton::clicked, this, &TFProdGrade::btLancaResultadoClick);
    connect(btLimpaResultado, &QPushButton::clicked, this, &TFProdGrade::btLimpaResultadoClick);
    connect(btVoltaSub, &QPushButton::clicked, this, &TFProdGrade::btVoltaSubClick);
    connect(btVoltaTodosSub, &QPushButton::clicked, this, &TFProdGrade::btVoltaTodosSubClick);
    raiz->addWidget(gbGradeSub, 1);
    // Keeps the product at the top while no group is shown.
    m_vazio = new QWidget(this);
    m_vazio->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    raiz->addWidget(m_vazio, 1);

    for (QTableWidget *g : {GridSelec, GridGP}) {
        connect(g, &QTableWidget::itemChanged, this, [this, g](QTableWidgetItem *i) {
            if (!m_ajustando)
                editou(g, i->row(), i->column());
        });
    }
    connect(GridSelec, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) {
        if (coluna != ColCodBarra && coluna != ColPreco)
            VoltarClick();
    });
    connect(GridGP, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) {
        if (coluna != ColCodBarra && coluna != ColPreco)
            btVoltaSubClick();
    });

    auto *base = new QHBoxLayout;
    BarraStatus = new QLabel(this);
    base->addWidget(BarraStatus, 1);
    btOk = botao(QStringLiteral("&Ok - F12"), QStringLiteral("Confirma as grades do produto"), this);
    btCancel = botao(QStringLiteral("&Cancelar"), QStringLiteral("Desfaz as alterações"), this);
    btNovo = botao(QStringLiteral("&Limpar"), QStringLiteral("Limpa a tela"), this);
    btSair = botao(QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"), this);
    for (QPushButton *b : {btOk, btCancel, btNovo, btSair})
        base->addWidget(b);
    btNovo->setVisible(!m_contexto);
    connect(btOk, &QPushButton::clicked, this, &TFProdGrade::btOkClick);
    defineTeclaF(12, btOk);
    connect(btCancel, &QPushButton::clicked, this, &TFProdGrade::btNovoClick);
    connect(btNovo, &QPushButton::clicked, this, &TFProdGrade::btNovoClick);
    connect(btSair, &QPushButton::clicked, this, &TFProdGrade::btSairClick);
    raiz->addLayout(base);

    m_ligacaoFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *agora) {
        if (agora == CodProd)
            BarraStatus->setText(
                QStringLiteral("Digite o código do produto ou tecle <ENTER> para abrir a tela de pesquisa."));
        else if (agora == ListaGrade || agora == Lista1 || agora == Lista2)
            BarraStatus->setText(
                QStringLiteral("Para incluir o campo tecle <ENTER> ou dê um duplo click com o mouse."));
        else if (agora == GridSelec || agora == GridGP)
            BarraStatus->setText(QStringLiteral("Para retirar o campo dê um duplo click com o mouse."));
        else if (agora && isAncestorOf(agora))
            BarraStatus->clear();
    });
    resize(980, 560);
}

void TFProdGrade::showEvent(QShowEvent *evento)
{
    TFrmChildBasico::showEvent(evento);
    // The connection is known once shown.
    if (!m_iniciado) {
        m_iniciado = true;
        btNovoClick();
    }
    if (!m_contexto) {
        QString nivel;
        shell::FNivelAcesso(this, nivel);
    } else if (m_contexto->SomenteLeitura) {
        for (QPushButton *b : findChildren<QPushButton *>())
            if (b != btSair)
                b->setEnabled(false);
        GridSelec->setEditTriggers(QAbstractItemView::NoEditTriggers);
        GridGP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

void TFProdGrade::placeholder()
{
    CodProd->clear();
    CodProd->setEnabled(true);
    lbGrade->setText(QStringLiteral("."));
    CodProd->setFocus();
}

void TFProdGrade::btNovoClick()
{
    m_pendente = false;
    m_produto.reset();
    m_tipo = 0;
    gbGrade->hide();
    gbGradeSub->hide();
    m_vazio->show();
    btLimpaResultadoClick();
    if (m_contexto) {
        CodProd->setText(m_contexto->CodProd + QStringLiteral(" - ") + m_contexto->Descricao);
        CodProd->setEnabled(false);
        m_tipo = m_contexto->TipoGrade;
        lbGrade->setText(FNomeTipoGrade(m_tipo));
        PFormataTela();
        return;
    }
    m_proprio.limpa();
    placeholder();
}

void TFProdGrade::PLocalizaProduto()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    if (CodProd->text().trimmed().isEmpty()) {
        const std::optional<ProdutoPesquisado> escolhido = FPesquisaProduto(this, c);
        if (!escolhido) {
            placeholder();
            return;
        }
        CodProd->setText(escolhido->codProd + QStringLiteral(" - ") + escolhido->descricao);
    }
    const QString texto = CodProd->text().trimmed();
    if (texto.isEmpty())
        return;
    m_produto = FLeProdutoGrade(*c, texto.left(6));
    if (!m_produto) {
        aviso(shell::kMsgProdutoNaoCadastrado);
        placeholder();
        return;
    }
    CodProd->setText(m_produto->CodProd + QStringLiteral(" - ") + m_produto->Descricao);
    if (m_produto->Grade <= 0) {
        aviso(QStringLiteral("Produto sem grade!"));
        m_produto.reset();
        placeholder();
        return;
    }
    m_tipo = m_produto->Grade;
    if (m_tipo == 3)
        aviso(QStringLiteral(
                  "Para relacionar produtos à grade composta sugerimos a rotina \"Definição Automática\":\r"
                  "(Cadastros > Produtos > Grades/Especificação > Definição Automática)."),
              TipoMensagem::Informacao, QStringLiteral("Informação"));
    lbGrade->setText(FNomeTipoGrade(m_tipo));
    m_proprio.carrega(*c, m_produto->CodProd);
    PFormataTela();
}

void TFProdGrade::incluiLinha(QTableWidget *grid, const QString &codigo, const QString &descricao,
                              const QString &codBarra, const QString &preco)
{
    m_ajustando = true;
    const int l = grid->rowCount();
    grid->insertRow(l);
    defineCelula(grid, l, ColGrade, codigo);
    defineCelula(grid, l, ColDescricao, descricao);
    defineCelula(grid, l, ColCodBarra, codBarra);
    defineCelula(grid, l, ColPreco, preco.isEmpty() ? QString() : FConferePrecoGrade(preco, codigo).texto);
    m_ajustando = false;
}

void TFProdGrade::PFormataTela()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    m_vazio->setVisible(m_tipo < 1 || m_tipo > 3);
    CodProd->setEnabled(false);
    const ConjuntoGrades &conjunto = *m_conjunto;
    if (m_tipo == 1 || m_tipo == 2) {
        gbGradeSub->hide();
        gbGrade->show();
        GridSelec->setRowCount(0);
        for (const QString &codigo : conjunto.GradesSelecionadas)
            incluiLinha(GridSelec, codigo, TColProdGrade::PMontaDescricaoSubGrade(*c, codigo, 1),
                        conjunto.CodBarraGrades.value(codigo), textoPreco(conjunto, codigo));
        PFormataListaGrade();
        ListaGrade->setFocus();
        if (ListaGrade->count() > 0)
            ListaGrade->setCurrentRow(0);
    } else if (m_tipo == 3) {
        gbGrade->hide();
        gbGradeSub->show();
        Lista1->clear();
        Lista2->clear();
        for (const ItemGrade &i : FSubgrades(*c, 1, false))
            Lista1->addItem(i.texto());
        for (const ItemGrade &i : FSubgrades(*c, 2, false))
            Lista2->addItem(i.texto());
        GridGP->setRowCount(0);
        for (const QString &codigo : conjunto.GradesSelecionadas)
            incluiLinha(GridGP, codigo, FDescricaoComposta(*c, codigo, QStringLiteral(" ")),
                        conjunto.CodBarraGrades.value(codigo), textoPreco(conjunto, codigo));
        Lista1->setFocus();
        if (Lista1->count() > 0)
            Lista1->setCurrentRow(0);
    }
}

void TFProdGrade::PFormataListaGrade()
{
    db::Conexao *c = CnCorvane();
    if (!c || (m_tipo != 1 && m_tipo != 2))
        return;
    const QString grupo = m_contexto ? m_contexto->CodGrupo : (m_produto ? m_produto->CodGrupo : QString());
    const QString subgrupo =
        m_contexto ? m_contexto->CodSubGrupo : (m_produto ? m_produto->CodSubGrupo : QString());
    QStringList naGrade;
    for (int l = 0; l < GridSelec->rowCount(); ++l)
        naGrade << celula(GridSelec, l, ColGrade);
    const int atual = ListaGrade->currentRow();
    ListaGrade->clear();
    for (const ItemGrade &i :
         FGradesOferecidas(*c, grupo, subgrupo, m_contexto.has_value(), rbDescricao->isChecked()))
        if (!naGrade.contains(i.codigo))
            ListaGrade->addItem(i.texto());
    if (ListaGrade->count() > 0)
        ListaGrade->setCurrentRow(std::clamp(atual, 0, ListaGrade->count() - 1));
}

QTableWidget *TFProdGrade::gridAtual() const
{
    return m_tipo == 3 ? GridGP : GridSelec;
}

void TFProdGrade::LancarClick()
{
    if (somenteLeitura())
        return;
    QListWidgetItem *item = ListaGrade->currentItem();
    if (!item)
        return;
    const QString texto = item->text();
    const qsizetype traco = texto.indexOf(u'-');
    incluiLinha(GridSelec, texto.left(traco).trimmed(), texto.mid(traco + 1).trimmed(), {}, {});
    const int linha = ListaGrade->row(item);
    delete ListaGrade->takeItem(linha);
    if (ListaGrade->count() > 0)
        ListaGrade->setCurrentRow(std::min(linha, ListaGrade->count() - 1));
    m_pendente = true;
}

void TFProdGrade::LancarTodosClick()
{
    while (ListaGrade->count() > 0) {
        ListaGrade->setCurrentRow(0);
        LancarClick();
    }
    m_pendente = true;
}

bool TFProdGrade::removivel(const QString &codGrade, bool perguntaSeguir, bool *seguir, bool composta)
{
    db::Conexao *c = CnCorvane();
    const QString codProd = CodProd->text().left(6).trimmed();
    // Moved in any branch: the ledger would point at a grade the product no longer has.
    if (!c || codProd.isEmpty() || !FGradeComMovimento(*c, codProd, codGrade))
        return true;
    const QString msg = FMensagemGradeComMovimento(codGrade, CodProd->text(), composta && perguntaSeguir);
    if (perguntaSeguir)
        *seguir = shell::confirma(QStringLiteral("Confirmação"),
                                  msg + QStringLiteral("\rDeseja continuar excluindo as outras grades?"));
    else
        aviso(msg, TipoMensagem::Informacao, QStringLiteral("Informação"));
    return false;
}

void TFProdGrade::VoltarClick()
{
    if (somenteLeitura())
        return;
    const int l = GridSelec->currentRow();
    if (l < 0 || celula(GridSelec, l, ColGrade).isEmpty()) {
        PFormataListaGrade();
        m_pendente = true;
        return;
    }
    if (!removivel(celula(GridSelec, l, ColGrade), false, nullptr))
        return;
    GridSelec->removeRow(l);
    m_pendente = true;
    PFormataListaGrade();
}

void TFProdGrade::voltaTodos(QTableWidget *grid)
{
    if (somenteLeitura())
        return;
    std::vector<int> sair;
    for (int l = 0; l < grid->rowCount(); ++l) {
        const QString codigo = celula(grid, l, ColGrade);
        if (codigo.isEmpty())
            continue;
        bool seguir = true;
        if (removivel(codigo, true, &seguir, grid == GridGP))
            sair.push_back(l);
        else if (!seguir)
            return; // nothing removed
    }
    for (auto it = sair.rbegin(); it != sair.rend(); ++it)
        grid->removeRow(*it);
}

void TFProdGrade::VoltarTodosClick()
{
    voltaTodos(GridSelec);
    m_pendente = true;
    PFormataListaGrade();
}

void TFProdGrade::btLancarSubClick(QListWidget *lista)
{
    QListWidgetItem *item = lista->currentItem();
    if (!item && lista->count() > 0) {
        lista->setCurrentRow(0);
        item = lista->currentItem();
    }
    if (!item)
        return;
    const QString texto = item->text();
    const QString codigo = texto.left(2);
    const QString descricao = texto.mid(texto.indexOf(QStringLiteral(" - ")) + 3);
    if (lista == Lista1) {
        m_cod1 = codigo;
        m_desc1 = descricao;
    } else {
        m_cod2 = codigo;
        m_desc2 = descricao;
    }
    Resultado->setText(m_cod1 + m_cod2 + QStringLiteral(" - ") + m_desc1 + u' ' + m_desc2);
}

void TFProdGrade::btLancaResultadoClick()
{
    if (somenteLeitura())
        return;
    const QString texto = Resultado->text();
    if (!texto.trimmed().isEmpty()) {
        auto temCodigo = [](QListWidget *l, const QString &codigo) {
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().left(2) == codigo)
                    return true;
            return false;
        };
        bool existe = false;
        for (int l = 0; l < GridGP->rowCount(); ++l)
            existe = existe || celula(GridGP, l, ColGrade) == texto.left(4);
        if (texto.indexOf(QStringLiteral(" - ")) != 4 || !temCodigo(Lista1, texto.left(2)) ||
            !temCodigo(Lista2, texto.mid(2, 2)))
            aviso(produtos::kMsgGradeInvalida);
        else if (existe)
            aviso(produtos::kMsgGradeJaSelecionada);
        else
            incluiLinha(GridGP, texto.left(4), texto.mid(7).trimmed(), {}, {});
    }
    btLimpaResultadoClick();
    if (gbGradeSub->isVisible())
        Lista1->setFocus();
}

void TFProdGrade::btLimpaResultadoClick()
{
    m_cod1.clear();
    m_desc1.clear();
    m_cod2.clear();
    m_desc2.clear();
    Resultado->clear();
}

void TFProdGrade::btVoltaSubClick()
{
    if (somenteLeitura())
        return;
    const int l = GridGP->currentRow();
    if (l < 0 || celula(GridGP, l, ColGrade).isEmpty())
        return;
    if (removivel(celula(GridGP, l, ColGrade), false, nullptr))
        GridGP->removeRow(l);
}

void TFProdGrade::btVoltaTodosSubClick()
{
    voltaTodos(GridGP);
}

bool TFProdGrade::FValidaPreco(QTableWidget *grid, int linha)
{
    return validaPrecoDaLinha(grid, linha, m_ajustando, QStringLiteral("grade"));
}

void TFProdGrade::editou(QTableWidget *grid, int linha, int coluna)
{
    editouLinha(grid, linha, coluna, m_ajustando, QStringLiteral("grade"));
}

void TFProdGrade::btOkClick()
{
    if (!btOk->isEnabled())
        return;
    QTableWidget *grid = gridAtual();
    if (!m_contexto && !m_produto)
        return;
    for (int l = 0; l < grid->rowCount(); ++l)
        if (!celula(grid, l, ColGrade).isEmpty() && !FValidaPreco(grid, l))
            return;
    m_pendente = false;
    ConjuntoGrades novo;
    // From the menu an empty price is stored as 0; the product form keeps it as none.
    gradeParaConjunto(grid, novo, m_contexto ? std::nullopt : std::optional<Decimal>(Decimal(0)));
    if (m_contexto && novo.GradesSelecionadas.isEmpty() && CnCorvane() &&
        FProdutoTemGradesGravadas(*CnCorvane(), m_contexto->CodProd) &&
        !shell::confirma(QStringLiteral("Confirmação"), FPerguntaExcluiTodasGrades(CodProd->text()))) {
        btNovoClick(); // the set as the product form holds it
        return;
    }
    substituiGrades(*m_conjunto, novo);
    if (m_contexto) {
        // Emptied, the set makes the product's save delete its grades; nothing is written here.
        fecha();
        return;
    }
    if (gravaAvulso(CnCorvane(), m_produto->CodProd, m_proprio))
        btNovoClick();
}

void TFProdGrade::btSairClick()
{
    if (m_pendente) {
        m_pendente = false;
        if (shell::confirma(QStringLiteral("Confirmação"), produtos::kMsgConfirmaAlteracoes)) {
            btOkClick();
            if (m_contexto)
                return; // Ok closed it
        }
    }
    fecha();
}

void TFProdGrade::closeEvent(QCloseEvent *evento)
{
    if (m_pendente) {
        m_pendente = false;
        if (!shell::AplicacaoCorvane::encerrando() &&
            shell::confirma(QStringLiteral("Confirmação"), produtos::kMsgConfirmaAlteracoes))
            btOkClick();
    }
    TFrmChildBasico::closeEvent(evento);
}

bool TFProdGrade::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == CodProd) {
        PLocalizaProduto();
        return true;
    }
    if (foco == ListaGrade) {
        LancarClick();
        return true;
    }
    if (foco == Lista1) {
        btLancarSubClick(Lista1);
        Lista2->setFocus();
        return true;
    }
    if (foco == Lista2) {
        btLancarSubClick(Lista2);
        Resultado->setFocus();
        return true;
    }
    if (foco == Resultado) {
        btLancaResultadoClick();
        return true;
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFProdGrade::FTeclaEsc(int &)
{
    const bool comProduto = !m_contexto && m_produto.has_value();
    if (gbGradeSub->isVisible()) {
        if (comProduto)
            btNovoClick();
        else if (!Resultado->text().isEmpty())
            btLimpaResultadoClick();
        else
            fecha();
        return true;
    }
    if (comProduto) {
        if (m_pendente) {
            m_pendente = false;
            if (shell::confirma(QStringLiteral("Confirmação"), produtos::kMsgConfirmaAlteracoes))
                btOkClick();
            else
                btNovoClick();
        } else {
            btSairClick();
        }
        return true;
    }
    btSairClick();
    return true;
}

// The form already filters every key of the program (TFrmBasico): no filter of its own on the controls,
// or each key would be handled twice.
bool TFProdGrade::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress &&
        (objeto == GridSelec || objeto == GridGP || objeto == ListaGrade)) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        auto *grid = qobject_cast<QTableWidget *>(objeto);
        if (k == Qt::Key_Delete && grid) {
            grid == GridSelec ? VoltarClick() : btVoltaSubClick();
            return true;
        }
        if (k == Qt::Key_Left && objeto == GridSelec && GridSelec->currentColumn() <= 0) {
            ListaGrade->setFocus();
            return true;
        }
        if (k == Qt::Key_Right && objeto == ListaGrade) {
            GridSelec->setFocus();
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(objeto, evento);
}

// ================================================================ TFDefAut

TFDefAut::TFDefAut(QWidget *parent) : TFrmChildBasico(parent), m_conjunto(&m_proprio)
{
    monta();
}

TFDefAut::TFDefAut(ConjuntoGrades &conjunto, const ContextoProduto &contexto, QWidget *parent)
    : TFrmChildBasico(parent), m_conjunto(&conjunto), m_contexto(contexto)
{
    monta();
}

void TFDefAut::monta()
{
    setObjectName(QStringLiteral("FDefAut"));
    setWindowTitle(QStringLiteral("Definição Automatica para Grade Composta"));
    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Produto:"), this));
    CodProd = new QLineEdit(this);
    CodProd->setMaxLength(6);
    CodProd->setFixedWidth(90);
    MostraProduto = new QLineEdit(this);
    MostraProduto->setReadOnly(true);
    MostraProduto->setFocusPolicy(Qt::NoFocus);
    topo->addWidget(CodProd);
    topo->addWidget(MostraProduto, 1);
    raiz->addLayout(topo);

    auto *listas = new QHBoxLayout;
    auto coluna = [this, listas](const QString &titulo, QListWidget *&lista) {
        auto *g = new QGroupBox(titulo, this);
        auto *l = new QVBoxLayout(g);
        lista = new QListWidget(g);
        l->addWidget(lista);
        listas->addWidget(g);
    };
    coluna(QStringLiteral("Grade Inicial"), ListaInicial);
    coluna(QStringLiteral("Grade Final"), ListaFinal);
    auto *acoes = new QVBoxLayout;
    BtSelecionar = botao(QStringLiteral("&Gerar >>"),
                         QStringLiteral("Cria a relação entre grade inicial e final"), this);
    acoes->addWidget(BtSelecionar);
    acoes->addStretch();
    listas->addLayout(acoes);
    raiz->addLayout(listas, 1);

    auto *gSel = new QGroupBox(QStringLiteral("Grade Selecionada"), this);
    auto *ls = new QHBoxLayout(gSel);
    GridSelec = novaGrade(gSel);
    ls->addWidget(GridSelec, 1);
    BtExcGrade = botao(QStringLiteral("E&xcluir"), QStringLiteral("Retira a grade gerada selecionada"), gSel);
    ls->addWidget(BtExcGrade, 0, Qt::AlignTop);
    raiz->addWidget(gSel, 1);
    auto *gDup = new QGroupBox(QStringLiteral("Relações já existentes"), this);
    auto *ld = new QHBoxLayout(gDup);
    GridDuplicado = novaGrade(gDup);
    ld->addWidget(GridDuplicado, 1);
    Btexc = botao(QStringLiteral("Excl&uir"), QStringLiteral("Exclui uma relação já existente."), gDup);
    ld->addWidget(Btexc, 0, Qt::AlignTop);
    raiz->addWidget(gDup, 1);

    auto *base = new QHBoxLayout;
    base->addStretch();
    BtLimpar = botao(QStringLiteral("&Limpar"), QStringLiteral("Limpa a tela"), this);
    BtOK = botao(QStringLiteral("&OK"), QStringLiteral("Confirma as grades do produto"), this);
    BtSair = botao(QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"), this);
    for (QPushButton *b : {BtLimpar, BtOK, BtSair})
        base->addWidget(b);
    raiz->addLayout(base);

    connect(BtSelecionar, &QPushButton::clicked, this, &TFDefAut::BtSelecionarClick);
    connect(BtExcGrade, &QPushButton::clicked, this, &TFDefAut::BtExcGradeClick);
    connect(Btexc, &QPushButton::clicked, this, &TFDefAut::BtexcClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFDefAut::BtLimparClick);
    connect(BtOK, &QPushButton::clicked, this, &TFDefAut::BtOKClick);
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    for (QTableWidget *g : {GridSelec, GridDuplicado}) {
        connect(g, &QTableWidget::itemChanged, this, [this, g](QTableWidgetItem *i) {
            if (!m_ajustando)
                editou(g, i->row(), i->column());
        });
        connect(g, &QTableWidget::cellClicked, this, [this] { BtExcGrade->setEnabled(true); });
    }

    resize(900, 620);
}

void TFDefAut::carregaListas()
{
    if (db::Conexao *c = CnCorvane()) {
        for (const ItemGrade &i : FSubgrades(*c, 1, true))
            ListaInicial->addItem(i.texto());
        for (const ItemGrade &i : FSubgrades(*c, 2, true))
            ListaFinal->addItem(i.texto());
        for (QListWidget *l : {ListaInicial, ListaFinal})
            for (int i = 0; i < l->count(); ++i) {
                l->item(i)->setFlags(l->item(i)->flags() | Qt::ItemIsUserCheckable);
                l->item(i)->setCheckState(Qt::Unchecked);
            }
    }
}

void TFDefAut::showEvent(QShowEvent *evento)
{
    TFrmChildBasico::showEvent(evento);
    if (!m_iniciado) {
        m_iniciado = true;
        carregaListas();
        BtLimparClick();
    }
    if (!m_contexto) {
        QString nivel;
        shell::FNivelAcesso(this, nivel);
    }
}

void TFDefAut::habilita(bool produto)
{
    for (QWidget *w : {static_cast<QWidget *>(ListaInicial), static_cast<QWidget *>(ListaFinal),
                       static_cast<QWidget *>(GridSelec), static_cast<QWidget *>(BtSelecionar)})
        w->setEnabled(produto);
    const bool leitura = m_contexto && m_contexto->SomenteLeitura;
    if (leitura)
        for (QPushButton *b : findChildren<QPushButton *>())
            b->setEnabled(b == BtSair);
}

void TFDefAut::incluiLinha(QTableWidget *grid, const LinhaComposta &linha)
{
    m_ajustando = true;
    const int l = grid->rowCount();
    grid->insertRow(l);
    defineCelula(grid, l, ColGrade, linha.codigo);
    defineCelula(grid, l, ColDescricao, linha.descricao);
    defineCelula(grid, l, ColCodBarra, linha.codBarra);
    defineCelula(grid, l, ColPreco, linha.preco);
    m_ajustando = false;
}

bool TFDefAut::CodProdExit2()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return false;
    if (CodProd->text().trimmed().isEmpty() && !FPesqProduto()) {
        const std::optional<ProdutoPesquisado> escolhido = FPesquisaProduto(this, c);
        if (!escolhido) {
            CodProd->setFocus();
            return false;
        }
        CodProd->setText(escolhido->codProd);
    }
    const ProdutoComposto p = FLeProdutoComposto(*c, CodProd->text());
    if (!p.recusa.isEmpty()) {
        if (p.produto) {
            MostraProduto->setText(p.produto->Descricao);
            aviso(p.recusa, TipoMensagem::Aviso, QStringLiteral("Alerta"));
        } else {
            aviso(p.recusa);
            if (!CodProd->text().trimmed().isEmpty())
                CodProd->clear();
        }
        CodProd->setFocus();
        return false;
    }
    m_produto = p.produto;
    CodProd->setText(m_produto->CodProd);
    MostraProduto->setText(m_produto->Descricao);
    m_proprio.carrega(*c, m_produto->CodProd);
    GridDuplicado->setRowCount(0);
    for (const LinhaComposta &l : FGradesCompostasGravadas(*c, m_produto->CodProd))
        incluiLinha(GridDuplicado, l);
    Btexc->setEnabled(GridDuplicado->rowCount() > 0);
    habilita(true);
    ListaInicial->setFocus();
    return true;
}

void TFDefAut::PMostraGradesExistentes()
{
    db::Conexao *c = CnCorvane();
    if (!c || !m_contexto)
        return;
    GridSelec->setRowCount(0);
    GridDuplicado->setRowCount(0);
    QStringList gravadas;
    for (const LinhaComposta &l : FGradesCompostasGravadas(*c, m_contexto->CodProd))
        gravadas << l.codigo;
    // The working set is what the product has now; the stored grades it keeps show as existing.
    const ConjuntoGrades &conj = *m_conjunto;
    for (const QString &codigo : conj.GradesSelecionadas) {
        const LinhaComposta linha{codigo, FDescricaoComposta(*c, codigo), conj.CodBarraGrades.value(codigo),
                                  textoPreco(conj, codigo)};
        incluiLinha(!m_contexto->TipoAlterado && gravadas.contains(codigo) ? GridDuplicado : GridSelec,
                    linha);
    }
    Btexc->setEnabled(GridDuplicado->rowCount() > 0);
    habilita(true);
    ListaInicial->setFocus();
}

void TFDefAut::BtSelecionarClick()
{
    auto marcados = [](QListWidget *l) {
        std::vector<ItemGrade> itens;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) {
                const QString t = l->item(i)->text();
                itens.push_back({t.left(2), t.mid(5)});
            }
        return itens;
    };
    QStringList existentes;
    for (int l = 0; l < GridDuplicado->rowCount(); ++l)
        existentes << celula(GridDuplicado, l, ColGrade);
    QStringList avisos;
    const std::vector<LinhaComposta> linhas =
        FCombinaSubgrades(marcados(ListaInicial), marcados(ListaFinal), existentes, &avisos);
    for (const QString &a : avisos)
        aviso(a);
    GridSelec->setRowCount(0);
    for (const LinhaComposta &l : linhas)
        incluiLinha(GridSelec, l);
    BtExcGrade->setEnabled(GridSelec->rowCount() > 0);
}

void TFDefAut::BtExcGradeClick()
{
    const int l = GridSelec->currentRow();
    if (GridSelec->rowCount() == 0 || l < 0) {
        BtExcGrade->setEnabled(false);
        return;
    }
    GridSelec->removeRow(l);
}

void TFDefAut::BtexcClick()
{
    const int l = GridDuplicado->currentRow();
    const QString codigo = l < 0 ? QString() : celula(GridDuplicado, l, ColGrade);
    if (codigo.isEmpty())
        return;
    const QString codProd = m_contexto ? m_contexto->CodProd : (m_produto ? m_produto->CodProd : QString());
    db::Conexao *c = CnCorvane();
    if (c && !codProd.isEmpty() && FGradeComMovimento(*c, codProd, codigo)) {
        aviso(QStringLiteral("Atenção!\rExite movimentação para esta grade %1\rdo produto %2.\r"
                             "Esta grade não pode ser excluida da lista de grades deste produto.")
                  .arg(codigo, codProd),
              TipoMensagem::Informacao, QStringLiteral("Informação"));
        return;
    }
    GridDuplicado->removeRow(l);
}

bool TFDefAut::FValidaPreco(QTableWidget *grid, int linha)
{
    return validaPrecoDaLinha(grid, linha, m_ajustando, QStringLiteral("Grade"));
}

void TFDefAut::editou(QTableWidget *grid, int linha, int coluna)
{
    editouLinha(grid, linha, coluna, m_ajustando, QStringLiteral("Grade"));
}

void TFDefAut::BtOKClick()
{
    for (QTableWidget *g : {GridSelec, GridDuplicado})
        for (int l = 0; l < g->rowCount(); ++l)
            if (!celula(g, l, ColGrade).isEmpty() && !FValidaPreco(g, l))
                return;
    ConjuntoGrades novo;
    if (m_contexto) {
        gradeParaConjunto(GridDuplicado, novo, std::nullopt);
        gradeParaConjunto(GridSelec, novo, std::nullopt);
        substituiGrades(*m_conjunto, novo);
        fecha(); // emptied, the product's save deletes the grades
        return;
    }
    if (!m_produto)
        return;
    if (GridSelec->rowCount() == 0) {
        aviso(QStringLiteral("Nenhuma Grade foi selecionada!"), TipoMensagem::Informacao,
              QStringLiteral("Informação"));
        return;
    }
    gradeParaConjunto(GridSelec, novo, std::nullopt);
    gradeParaConjunto(GridDuplicado, novo, std::nullopt);
    substituiGrades(m_proprio, novo);
    if (gravaAvulso(CnCorvane(), m_produto->CodProd, m_proprio))
        BtLimparClick();
}

void TFDefAut::BtLimparClick()
{
    for (QListWidget *l : {ListaInicial, ListaFinal})
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(Qt::Unchecked);
    GridSelec->setRowCount(0);
    GridDuplicado->setRowCount(0);
    BtExcGrade->setEnabled(false);
    Btexc->setEnabled(false);
    if (m_contexto) {
        CodProd->setText(m_contexto->CodProd);
        MostraProduto->setText(m_contexto->Descricao);
        CodProd->setEnabled(false);
        PMostraGradesExistentes();
        return;
    }
    m_produto.reset();
    m_proprio.limpa();
    CodProd->clear();
    MostraProduto->clear();
    habilita(false);
    CodProd->setFocus();
}

bool TFDefAut::FTeclaEnter(int &tecla)
{
    if (QApplication::focusWidget() == CodProd) {
        CodProdExit2();
        return true;
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFDefAut::FTeclaEsc(int &)
{
    if (!m_contexto && !CodProd->text().trimmed().isEmpty())
        BtLimparClick();
    else
        fecha();
    return true;
}

void instalaFormsGradesProduto()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Cad00009")] = cadastros::formDoMenu<TFProdGrade>();
    forms[QStringLiteral("Cad00010")] = cadastros::formDoMenu<TFDefAut>();
}

} // namespace produtos
