// The item half of "Digitação Emissão de Notas": its fields, buttons, keys and panels, bound to
// faturamento::ItensEntrada.
#include "DigEmNf.h"

#include "billing/digitacao/MensagensItens.h"
#include "billing/digitacao/ui/MedProd.h"
#include "billing/regras/ChecagensItem.h"
#include "billing/regras/EstoqueEntrada.h"
#include "products/GradesEntrada.h"
#include "products/ui/CadProd.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/CadCdPra.h"
#include "registers/ui/Parceiros.h"
#include "security/SenhaLiberacao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Grades.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MostraRecusa.h"
#include "suppliers/ui/Vendedores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace faturamento {

using shell::ModoTela;

namespace {

template <class T> void abreCadastro(std::function<T *()> cria)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    T *f = shell::janelaUnica<T>(std::move(cria));
    QApplication::restoreOverrideCursor();
    f->mostra();
}

} // namespace

std::vector<std::pair<QLineEdit *, CampoNf ItemNf::*>> TFDigEmNf::paresItem() const
{
    return {{CodProd, &ItemNf::codProd},
            {MostraProduto, &ItemNf::mostraProduto},
            {SegundaDesc, &ItemNf::segundaDesc},
            {CodProdAgrup, &ItemNf::codProdAgrup},
            {MostraProdAgrup, &ItemNf::mostraProdAgrup},
            {Quantidade, &ItemNf::quantidade},
            {PrecoNf, &ItemNf::precoNf},
            {DescVlr, &ItemNf::descVlr},
            {DescPerc, &ItemNf::descPerc},
            {AliqIpi, &ItemNf::aliqIpi},
            {ValorIPI, &ItemNf::valorIpi},
            {AliqIcm, &ItemNf::aliqIcm},
            {BaseIcm, &ItemNf::baseIcm},
            {AliqISS, &ItemNf::aliqIss},
            {VlrIcmsST, &ItemNf::vlrIcmsST},
            {BaseST, &ItemNf::baseST},
            {CT, &ItemNf::ct},
            {CodCsosn, &ItemNf::codCsosn},
            {CFOPItens, &ItemNf::cfopItens}};
}

void TFDigEmNf::montaItens(QVBoxLayout *vi)
{
    m_itens = std::make_unique<ItensEntrada>(*m_e);
    montaCamposItem();
    dispoeItem(vi);
    montaBotoesItem(vi);
    montaPaineisItem();
    ligaBotoesItem();
    defineTeclasItem();
    defineOrdemTabItem();
    m_itens->PCamposNaoEnabledItem();
    ligaItensEspeciais();
}

// The item's fields and the tool buttons beside them.
void TFDigEmNf::montaCamposItem()
{
    auto campoItem = [this](const char *nome, int largura, int tamanho, bool numero = false) {
        QLineEdit *e = campo(nome, largura, tamanho);
        e->setParent(GbItens);
        if (numero)
            e->setAlignment(Qt::AlignRight);
        return e;
    };
    CodProd = campoItem("CodProd", 110, 20);
    MostraProduto = campoItem("MostraProduto", 200, 250);
    MostraProduto->setReadOnly(true);
    MostraProduto->setMinimumWidth(200);
    MostraProduto->setMaximumWidth(QWIDGETSIZE_MAX);
    PrimLinhaProdNaoCad = campoItem("PrimLinhaProdNaoCad", 200, 250);
    PrimLinhaProdNaoCad->setReadOnly(true);
    PrimLinhaProdNaoCad->setMinimumWidth(200);
    PrimLinhaProdNaoCad->setMaximumWidth(QWIDGETSIZE_MAX);
    PrimLinhaProdNaoCad->setVisible(false);
    SegundaDesc = campoItem("SegundaDesc", 260, 60);
    SegundaDesc->setMaximumWidth(QWIDGETSIZE_MAX);
    CodProdAgrup = campoItem("CodProdAgrup", 70, 6);
    MostraProdAgrup = campoItem("MostraProdAgrup", 190, 60);
    MostraProdAgrup->setReadOnly(true);
    ComboGrade = new QComboBox(GbItens);
    ComboGrade->setObjectName(QStringLiteral("ComboGrade"));
    ComboGrade->setMinimumWidth(190);
    Unidade = new QComboBox(GbItens);
    Unidade->setObjectName(QStringLiteral("Unidade"));
    Unidade->setEditable(true);
    Unidade->setFixedWidth(80);
    LbUnidPadrao = new QLabel(GbItens);
    LbUnidPadrao->setObjectName(QStringLiteral("LbUnidPadrao"));
    LbUnidPadrao->setMinimumWidth(30);
    Quantidade = campoItem("Quantidade", 95, 16, true);
    PrecoNf = campoItem("PrecoNf", 100, 16, true);
    PrecoNf->installEventFilter(this); // its status text and the Down key
    DescVlr = campoItem("DescVlr", 90, 16, true);
    DescPerc = campoItem("DescPerc", 70, 8, true);
    AliqIpi = campoItem("AliqIpi", 80, 12, true);
    ValorIPI = campoItem("ValorIPI", 85, 14, true);
    AliqIcm = campoItem("AliqIcm", 60, 8, true);
    BaseIcm = campoItem("BaseIcm", 85, 12, true);
    AliqISS = campoItem("AliqISS", 60, 8, true);
    VlrIcmsST = campoItem("VlrIcmsST", 90, 14, true);
    BaseST = campoItem("BaseST", 90, 14, true);
    CT = campoItem("CT", 45, 3);
    CodCsosn = campoItem("CodCsosn", 55, 4);
    // The tax codes take digits only.
    for (QLineEdit *e : {CT, CodCsosn})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    CFOPItens = campoItem("CFOPItens", 55, 4);
    EstoqueAtual = campoItem("EstoqueAtual", 95, 16, true);
    EstoqueAtual->setReadOnly(true);
    Promocao = new QLabel(QString::fromUtf8("PROMOÇÃO"), GbItens);
    Promocao->setObjectName(QStringLiteral("Promocao"));
    Promocao->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    Promocao->setVisible(false);
    auto ferramenta = [this](const char *nome, const QString &legenda, const QString &dica) {
        auto *b = new QToolButton(GbItens);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(legenda);
        b->setToolTip(dica);
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(false);
        return b;
    };
    BtIncluirProduto =
        ferramenta("BtIncluirProduto", QStringLiteral("..."), QStringLiteral("Cadastro de Produtos"));
    btGradeSub = ferramenta("btGradeSub", QStringLiteral("F7"), QStringLiteral("Grade Subdividida"));
}

// The item's rows of labels and fields.
void TFDigEmNf::dispoeItem(QVBoxLayout *vi)
{
    auto rotulo = [this](const QString &texto, QWidget *par) {
        auto *l = new QLabel(texto, GbItens);
        l->setBuddy(par);
        return l;
    };
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    auto linha = [](std::initializer_list<QWidget *> ws, int esticar = -1) {
        return linhaDeCampos(ws, esticar);
    };
    // Row 0: product, its description and the product it is grouped under.
    g->addWidget(rotulo(QStringLiteral("Produto"), CodProd), 0, 0);
    auto *hProd = new QHBoxLayout;
    hProd->setSpacing(4);
    hProd->addWidget(CodProd);
    hProd->addWidget(BtIncluirProduto);
    hProd->addWidget(MostraProduto, 1);
    hProd->addWidget(PrimLinhaProdNaoCad, 1);
    hProd->addWidget(rotulo(QStringLiteral("Agrupado"), CodProdAgrup));
    hProd->addWidget(CodProdAgrup);
    hProd->addWidget(MostraProdAgrup);
    g->addLayout(hProd, 0, 1, 1, 9);
    // Row 1: grade, unit, quantity, price, discount.
    g->addWidget(rotulo(QStringLiteral("Grade"), ComboGrade), 1, 0);
    g->addLayout(linha({ComboGrade, btGradeSub}), 1, 1);
    g->addWidget(rotulo(QStringLiteral("Unidade"), Unidade), 1, 2);
    g->addLayout(linha({Unidade, LbUnidPadrao}), 1, 3);
    g->addWidget(rotulo(QStringLiteral("Quantidade"), Quantidade), 1, 4);
    g->addLayout(linha({Quantidade}), 1, 5);
    g->addWidget(rotulo(QString::fromUtf8("Preço Unitário"), PrecoNf), 1, 6);
    g->addLayout(linha({PrecoNf, Promocao}), 1, 7);
    g->addWidget(rotulo(QStringLiteral("Desconto"), DescVlr), 1, 8);
    g->addLayout(linha({DescVlr, new QLabel(QStringLiteral("%"), GbItens), DescPerc}), 1, 9);
    // Row 2: taxes.
    g->addWidget(rotulo(QStringLiteral("Alíq. IPI"), AliqIpi), 2, 0);
    g->addLayout(linha({AliqIpi, rotulo(QStringLiteral("Valor IPI"), ValorIPI), ValorIPI}), 2, 1);
    g->addWidget(rotulo(QStringLiteral("Alíq. ICMS"), AliqIcm), 2, 2);
    g->addLayout(linha({AliqIcm}), 2, 3);
    g->addWidget(rotulo(QStringLiteral("Base ICMS"), BaseIcm), 2, 4);
    g->addLayout(linha({BaseIcm}), 2, 5);
    g->addWidget(rotulo(QStringLiteral("Alíq. ISS"), AliqISS), 2, 6);
    g->addLayout(linha({AliqISS}), 2, 7);
    g->addWidget(rotulo(QStringLiteral("CST"), CT), 2, 8);
    g->addLayout(linha({CT, rotulo(QStringLiteral("CSOSN"), CodCsosn), CodCsosn,
                        rotulo(QStringLiteral("CFOP"), CFOPItens), CFOPItens}),
                 2, 9);
    // Row 3: ST typed by hand, second description, stock.
    g->addWidget(rotulo(QStringLiteral("Valor Icms ST"), VlrIcmsST), 3, 0);
    g->addLayout(linha({VlrIcmsST, rotulo(QString::fromUtf8("Base Cálculo ST"), BaseST), BaseST}), 3, 1);
    g->addWidget(rotulo(QString::fromUtf8("2ª Descrição"), SegundaDesc), 3, 2);
    g->addLayout(linha({SegundaDesc}, 0), 3, 3, 1, 5);
    g->addWidget(rotulo(QStringLiteral("Estoque"), EstoqueAtual), 3, 8);
    g->addLayout(linha({EstoqueAtual}), 3, 9);
    vi->addLayout(g);
}

// The item's buttons, in one row.
void TFDigEmNf::montaBotoesItem(QVBoxLayout *vi)
{
    auto botaoItem = [this](const char *nome, const QString &legenda, const QString &dica = {}) {
        auto *b = new QPushButton(legenda, GbItens);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        if (!dica.isEmpty())
            b->setToolTip(dica);
        b->setEnabled(false);
        return b;
    };
    BtIncItem = botaoItem("BtIncItem", QStringLiteral("&Inclusão"), QStringLiteral("F2 - Incluir"));
    BtAltItem = botaoItem("BtAltItem", QStringLiteral("&Alteração"), QStringLiteral("F3 - Alterar"));
    BtExcItem = botaoItem("BtExcItem", QStringLiteral("&Exclusão"), QStringLiteral("F4 - Excluir"));
    BtPesqItem = botaoItem("BtPesqItem", QStringLiteral("&Pesquisa"), QStringLiteral("F8 - Pesquisar Item"));
    BtOkItem = botaoItem("BtOkItem", QStringLiteral("&OK"));
    BtCancelItem = botaoItem("BtCancelItem", QStringLiteral("&Cancelar"));
    BtLeftItem = botaoItem("BtLeftItem", QStringLiteral("A&nterior"));
    BtRightItem = botaoItem("BtRightItem", QStringLiteral("P&róximo"));
    BtSerie = botaoItem("BtSerie", QString::fromUtf8("Sé&rie"));
    BtReservaSerie = botaoItem("BtReservaSerie", QString::fromUtf8("&Reserva Série"));
    btLote = botaoItem("btLote", QStringLiteral("&Lote"));
    btKit = botaoItem("btKit", QStringLiteral("&Kit"));
    btDescAvulsa =
        botaoItem("btDescAvulsa", QStringLiteral("Desc. Livre"), QString::fromUtf8("Descrição livre (F10)"));
    auto *bi = new QHBoxLayout;
    for (QPushButton *b : {BtIncItem, BtAltItem, BtExcItem, BtPesqItem, BtOkItem, BtCancelItem, BtLeftItem,
                           BtRightItem, BtSerie, BtReservaSerie, btLote, btKit, btDescAvulsa})
        bi->addWidget(b);
    bi->addStretch(1);
    vi->addLayout(bi);
}

// The panels that open over the item: free description, a reference's products, composite grade.
void TFDigEmNf::montaPaineisItem()
{
    // The free description, in front of the product's name while it is typed.
    PanelProdSemCodigo = new QWidget(GbItens);
    PanelProdSemCodigo->setObjectName(QStringLiteral("PanelProdSemCodigo"));
    PanelProdSemCodigo->setAutoFillBackground(true);
    auto *pd = new QVBoxLayout(PanelProdSemCodigo);
    pd->setContentsMargins(2, 2, 2, 2);
    DescLivre = new QPlainTextEdit(PanelProdSemCodigo);
    DescLivre->setObjectName(QStringLiteral("DescLivre"));
    pd->addWidget(DescLivre);
    DescLivre->setFont(QFont(QStringLiteral("Courier New")));
    pd->addWidget(new QLabel(kNotaDescLivre, PanelProdSemCodigo));
    PanelProdSemCodigo->setVisible(false);
    DescLivre->installEventFilter(this);

    // The products of one reference, over the item panel.
    GridProdRef = new QTableWidget(0, 11, GbItens);
    GridProdRef->setObjectName(QStringLiteral("GridProdRef"));
    GridProdRef->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridProdRef->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridProdRef->setSelectionMode(QAbstractItemView::SingleSelection);
    GridProdRef->verticalHeader()->setVisible(false);
    GridProdRef->setVisible(false);
    GridProdRef->installEventFilter(this);
    connect(GridProdRef, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        GridProdRef->setVisible(false);
        resultadoItem(m_itens->FEscolheReferencia(r));
    });

    // The composite grade: division 1 and 2 picked in two lists.
    gbGrade = new QGroupBox(QStringLiteral("Grade Subdividida"), GbItens);
    gbGrade->setObjectName(QStringLiteral("gbGrade"));
    gbGrade->setAutoFillBackground(true);
    auto *gg = new QGridLayout(gbGrade);
    Lista1 = new QListWidget(gbGrade);
    Lista1->setObjectName(QStringLiteral("Lista1"));
    Lista2 = new QListWidget(gbGrade);
    Lista2->setObjectName(QStringLiteral("Lista2"));
    btOkGrade = new QPushButton(QStringLiteral("Ok"), gbGrade);
    btOkGrade->setObjectName(QStringLiteral("btOkGrade"));
    btCancelaGrade = new QPushButton(QStringLiteral("Cancelar"), gbGrade);
    btCancelaGrade->setObjectName(QStringLiteral("btCancelaGrade"));
    gg->addWidget(Lista1, 0, 0);
    gg->addWidget(Lista2, 0, 1);
    gg->addWidget(btOkGrade, 1, 0);
    gg->addWidget(btCancelaGrade, 1, 1);
    Lista1->installEventFilter(this); // Enter picks, Esc cancels
    Lista2->installEventFilter(this);
    gbGrade->setVisible(false);
    connect(btOkGrade, &QPushButton::clicked, this, &TFDigEmNf::confirmaGradeComposta);
    connect(btCancelaGrade, &QPushButton::clicked, this, [this] {
        // The grade as it was before the panel opened.
        gbGrade->setVisible(false);
        mostraItem();
        ComboGrade->setFocus();
    });
    for (QListWidget *l : {Lista1, Lista2})
        connect(l, &QListWidget::itemDoubleClicked, this, [this, l] { escolheSubgrade(l); });
}

void TFDigEmNf::ligaBotoesItem()
{
    connect(BtIncItem, &QPushButton::clicked, this, &TFDigEmNf::BtIncItemClick);
    connect(BtAltItem, &QPushButton::clicked, this, &TFDigEmNf::BtAltItemClick);
    connect(BtExcItem, &QPushButton::clicked, this, &TFDigEmNf::BtExcItemClick);
    connect(BtPesqItem, &QPushButton::clicked, this, &TFDigEmNf::BtPesqItemClick);
    connect(BtOkItem, &QPushButton::clicked, this, &TFDigEmNf::BtOkItemClick);
    connect(BtCancelItem, &QPushButton::clicked, this, &TFDigEmNf::BtCancelItemClick);
    connect(BtRightItem, &QPushButton::clicked, this, &TFDigEmNf::BtRightItemClick);
    connect(BtLeftItem, &QPushButton::clicked, this, &TFDigEmNf::BtLeftItemClick);
    connect(btDescAvulsa, &QPushButton::clicked, this, &TFDigEmNf::btDescAvulsaClick);
    connect(btGradeSub, &QToolButton::clicked, this, &TFDigEmNf::abreGradeComposta);
    connect(BtIncluirProduto, &QToolButton::clicked, this,
            [this] { abreCadastro<produtos::TFCdProd>([] { return new produtos::TFCdProd; }); });
    connect(CodProd, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_itens->item.codProd.texto = t;
        m_itens->CodProdChange();
        mostraItem();
    });
    // Left by Tab or the mouse too, the item's IPI follows what was typed.
    for (QLineEdit *campo : {CodProd, Quantidade, PrecoNf})
        connect(campo, &QLineEdit::editingFinished, this, [this] {
            if (m_mostrandoItem || m_e->opcaoItem == ModoTela::Nenhum)
                return;
            leItem();
            const ResultadoItem r = m_itens->PAtualizaIPIItem();
            AliqIpi->setText(m_itens->item.aliqIpi.texto);
            ValorIPI->setText(m_itens->item.valorIpi.texto);
            if (r.recusada())
                resultadoItem(r);
        });
    GridPedidoI->installEventFilter(this);
    connect(GridPedidoI, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r < 0 || !m_e->ModoItens)
            return;
        m_itens->PAbreItens();
        for (int i = 0; i < r; ++i)
            m_itens->FItemVizinho(true);
        m_itens->VoltaConsItem();
        mostraItem();
    });
}

void TFDigEmNf::defineTeclasItem()
{
    defineTeclaF(7, [this] {
        if (btGradeSub->isEnabled() && !GridPedidoC->hasFocus())
            btGradeSub->click();
    });
    defineTeclaF(11, [this] {
        const ModoTela o = m_e->opcaoItem;
        if (!GridPedidoC->hasFocus() && (o == ModoTela::Inclusao || o == ModoTela::Alteracao) &&
            !CodProd->text().trimmed().isEmpty())
            abreMedidas();
    });
    defineTeclaF(10, [this] {
        const ModoTela o = m_e->opcaoItem;
        if (btDescAvulsa->isEnabled() && (o == ModoTela::Inclusao || o == ModoTela::Alteracao))
            btDescAvulsa->click();
    });
}

void TFDigEmNf::defineOrdemTabItem()
{
    const QList<QWidget *> ordem = {CodProd,   ComboGrade, Unidade, Quantidade, PrecoNf,     DescVlr,
                                    DescPerc,  AliqIcm,    BaseIcm, AliqISS,    CT,          CodCsosn,
                                    CFOPItens, VlrIcmsST,  BaseST,  BtOkItem,   BtCancelItem};
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void TFDigEmNf::leItem()
{
    if (m_mostrandoItem || !m_itens)
        return;
    ItemNf &it = m_itens->item;
    for (const auto &[w, campo] : paresItem())
        (it.*campo).texto = w->text();
    it.grade.texto = ComboGrade->currentText();
    it.unidade.texto = Unidade->currentText();
    it.descLivre = DescLivre->toPlainText();
}

void TFDigEmNf::mostraItem()
{
    if (!m_itens || !Status0)
        return;
    m_mostrandoItem = true;
    const ItemNf &it = m_itens->item;
    for (const auto &[w, campo] : paresItem()) {
        const CampoNf &f = it.*campo;
        if (w->text() != f.texto)
            w->setText(f.texto);
        w->setEnabled(f.habilitado);
    }
    MostraProduto->setEnabled(true);
    MostraProduto->setCursorPosition(0);
    SegundaDesc->setEnabled(it.codProd.habilitado || it.quantidade.habilitado);
    ComboGrade->clear();
    ComboGrade->addItems(it.grades);
    ComboGrade->setCurrentIndex(std::max<int>(0, int(it.grades.indexOf(it.grade.texto))));
    ComboGrade->setEnabled(it.grade.habilitado);
    Unidade->clear();
    Unidade->addItems(it.unidades.isEmpty() && !it.unidade.vazio() ? QStringList{it.unidade.texto}
                                                                   : it.unidades);
    Unidade->setCurrentText(it.unidade.texto);
    Unidade->setEnabled(it.unidade.habilitado);
    LbUnidPadrao->setText(it.unidPadrao);
    EstoqueAtual->setText(FTextoNumero(it.estoqueAtual, 2));
    if (DescLivre->toPlainText() != it.descLivre)
        DescLivre->setPlainText(it.descLivre);
    PrimLinhaProdNaoCad->setText(it.primLinha);
    PrimLinhaProdNaoCad->setVisible(it.primLinhaVisivel);
    MostraProduto->setVisible(!it.primLinhaVisivel);
    mostraLegendasSeriais();
    if (it.painelDescricao) {
        const QRect r =
            MostraProduto->isVisible() ? MostraProduto->geometry() : PrimLinhaProdNaoCad->geometry();
        PanelProdSemCodigo->setGeometry(r.x(), r.y(), std::max(r.width(), 320), 96);
        PanelProdSemCodigo->raise();
    }
    PanelProdSemCodigo->setVisible(it.painelDescricao);
    Promocao->setVisible(it.promocao);
    const BotoesItem &b = m_itens->botoes;
    const bool itens = m_e->ModoItens;
    BtIncItem->setEnabled(itens && b.inclusao);
    BtAltItem->setEnabled(itens && b.alteracao);
    BtExcItem->setEnabled(itens && b.exclusao);
    BtPesqItem->setEnabled(itens && b.pesquisa);
    BtOkItem->setEnabled(itens && b.ok);
    BtCancelItem->setEnabled(itens && b.cancelar);
    const bool passo = itens && m_e->opcaoItem == ModoTela::Nenhum;
    BtLeftItem->setEnabled(passo);
    BtRightItem->setEnabled(passo);
    BtSerie->setEnabled(itens && b.serie);
    BtReservaSerie->setEnabled(itens && b.reservaSerie);
    btLote->setEnabled(itens && b.lote);
    btKit->setEnabled(itens && b.kit);
    btDescAvulsa->setEnabled(itens && b.descAvulsa);
    BtIncluirProduto->setEnabled(itens && b.incluirProduto);
    btGradeSub->setEnabled(itens && b.gradeSub);
    Status0->setText(m_e->status0);
    Status1->setText(m_e->status1);
    ValorTotal->setText(
        shell::FFormataNumero(QStringLiteral("###,###,##0.00"), m_e->cab.valorTotal).trimmed());
    m_mostrandoItem = false;
    if (!b.foco.isEmpty()) {
        focaNome(b.foco);
        m_itens->botoes.foco.clear();
    }
}

bool TFDigEmNf::resultadoItem(const ResultadoItem &r)
{
    if (r.zeraTecla) {
        UltimaTecla = 0;
        m_e->UltimaTecla = 0;
    }
    mostraItem();
    switch (r.acao) {
    case AcaoItem::AbrePesquisa: {
        const std::optional<produtos::ProdutoPesquisado> p =
            produtos::FPesquisaProduto(this, &m_e->conexao());
        if (!p) {
            UltimaTecla = 0;
            CodProd->setFocus();
            return false;
        }
        m_itens->item.codProd.texto = p->codProd;
        m_itens->item.mostraProduto.texto = p->descricao;
        return resultadoItem(m_itens->CodProdExit2(false, true));
    }
    case AcaoItem::MostraReferencias:
        abreReferencias();
        return false;
    case AcaoItem::PerguntaExclusao:
        excluiItemPerguntando();
        return false;
    default:
        break;
    }
    if (!shell::mostraRecusa(this, r)) {
        leItem();
        if (r.acao == AcaoItem::ReiniciaInclusao)
            BtIncItemClick();
        else if (r.acao == AcaoItem::AbreDescricao)
            btDescAvulsaClick();
        return false;
    }
    if (r.acao == AcaoItem::AbreDescricao) {
        mostraItem();
        DescLivre->setFocus();
        DescLivre->moveCursor(QTextCursor::End);
        return true;
    }
    if (!r.proximo.isEmpty())
        focaNome(r.proximo);
    return true;
}

void TFDigEmNf::mostraListaItens()
{
    if (GridPedidoI->rowCount() != int(m_itens->linhas().size()))
        mostraItens();
    if (m_itens->atual() >= 0 && m_itens->atual() < GridPedidoI->rowCount())
        GridPedidoI->selectRow(m_itens->atual());
}

void TFDigEmNf::atualizaLinhaItem()
{
    const db::Linha *l = m_itens->linhaAtual();
    const int r = m_itens->atual();
    if (!l || GridPedidoI->rowCount() < int(m_itens->linhas().size()) - 1) {
        mostraListaItens();
        return;
    }
    if (GridPedidoI->rowCount() < int(m_itens->linhas().size()))
        GridPedidoI->insertRow(r);
    const ItemNf &it = m_itens->item;
    LinhaItemNf x;
    x.codProd = l->texto(u"CODPROD").trimmed();
    x.codGrade = l->texto(u"CODGRADE").trimmed();
    x.descricao = it.primLinhaVisivel ? it.primLinha : it.mostraProduto.texto.section(u'\r', 0, 0);
    x.unidade = l->texto(u"UNIDADESAIDA").trimmed();
    x.quantidade = l->decimal(u"QUANTIDADE");
    x.precoUnit = l->decimal(u"PRECOUNIT");
    x.descontoVlr = l->decimal(u"DESCONTOVLR");
    x.total = shell::FArredonda(2, x.quantidade * (x.precoUnit - x.descontoVlr));
    preencheLinhaItem(r, x);
    GridPedidoI->selectRow(r);
}

void TFDigEmNf::BtIncItemClick()
{
    leCampos();
    const ResultadoItem r = m_itens->BtIncItemClick();
    DescLivre->clear();
    resultadoItem(r);
}

void TFDigEmNf::BtAltItemClick()
{
    const ResultadoItem r = m_itens->BtAltItemClick();
    resultadoItem(r);
}

void TFDigEmNf::BtExcItemClick()
{
    const ResultadoItem r = m_itens->BtExcItemClick();
    resultadoItem(r);
}

void TFDigEmNf::BtPesqItemClick()
{
    const ResultadoItem r = m_itens->BtPesqItemClick();
    mostraListaItens();
    if (!resultadoItem(r))
        return;
    GridPedidoI->setFocus();
    if (GridPedidoI->rowCount() > 0 && GridPedidoI->currentRow() < 0)
        GridPedidoI->selectRow(0);
}

void TFDigEmNf::BtOkItemClick()
{
    leItem();
    GbCabecalho->setEnabled(false);
    BtOkItem->setFocus();
    bool senha = false;
    for (;;) {
        const ResultadoItem r = m_itens->PGravaItem(senha);
        if (r.pedeSenha) {
            mostraItem();
            shell::mostraAvisos({{r.tipo, r.texto, r.titulo}});
            bool liberado = false;
            for (;;) {
                QString s;
                if (!shell::FInputSenha(kMsgSenhaLiberacaoCaption, QStringLiteral("Senha:"), s, this))
                    break;
                if (seguranca::FConfereSenhaLiberacao(m_cx, s.toUpper())) {
                    liberado = true;
                    break;
                }
                shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, kMsgSenhaLiberacaoIncorreta);
            }
            if (!liberado) {
                GbCabecalho->setEnabled(true);
                focaNome(QStringLiteral("PrecoNf"));
                return;
            }
            senha = true;
            continue;
        }
        GbCabecalho->setEnabled(true);
        if (resultadoItem(r)) {
            atualizaLinhaItem();
            mostraCampos();
        }
        return;
    }
}

void TFDigEmNf::BtCancelItemClick()
{
    m_itens->PCancelaItem();
    m_itens->PAbreItens();
    if (m_itens->atual() >= 0)
        m_itens->VoltaConsItem();
    mostraItem();
    focaNome(QStringLiteral("BtIncItem"));
}

void TFDigEmNf::BtRightItemClick()
{
    if (!m_itens->FItemVizinho(true))
        QApplication::beep();
    mostraItem();
    mostraListaItens();
}

void TFDigEmNf::BtLeftItemClick()
{
    if (!m_itens->FItemVizinho(false))
        QApplication::beep();
    mostraItem();
    mostraListaItens();
}

void TFDigEmNf::btDescAvulsaClick()
{
    leItem();
    const ResultadoItem r = m_itens->PMostraDescLivre(true);
    mostraItem();
    if (shell::mostraRecusa(this, r)) {
        DescLivre->setFocus();
        DescLivre->moveCursor(QTextCursor::End);
    }
}

void TFDigEmNf::excluiItemPerguntando()
{
    if (!shell::confirma(QString::fromUtf8("Confirmação"), shell::kMsgConfirmaExclusao)) {
        if (m_e->ItemSelecionado)
            m_itens->VoltaConsItem();
        else
            m_itens->PExecutaOpcaoItem();
        mostraItem();
        return;
    }
    AposExclusao a = AposExclusao::Nenhum;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        a = m_itens->FExcluiItem();
    } catch (const shell::ErroNegocio &x) {
        QApplication::restoreOverrideCursor();
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, x.texto());
        m_itens->VoltaConsItem();
        mostraItem();
        return;
    }
    QApplication::restoreOverrideCursor();
    posExclusao(a);
}

void TFDigEmNf::posExclusao(AposExclusao a)
{
    mostraListaItens();
    if (a != AposExclusao::PerguntaPedido) {
        mostraItem();
        mostraCampos();
        return;
    }
    const bool informar = shell::confirma(QString::fromUtf8("Confirmação"), kMsgInformarItens);
    if (!informar)
        shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, kMsgPedidoSemItensExcluido);
    try {
        m_itens->PRespostaPedidoSemItens(informar);
    } catch (const shell::ErroNegocio &x) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, x.texto());
    }
    if (informar) {
        resultadoItem(ResultadoItem{});
        focaNome(QStringLiteral("CodProd"));
        return;
    }
    FMudaDeOpcao();
    BtCancCabClick();
    mostraItem();
}

void TFDigEmNf::abreMedidas()
{
    leItem();
    m_e->MedidasAbertas = true;
    TFMedProd d(m_itens->item.medidas, m_itens->item.unidade.texto, this);
    if (d.exec() == QDialog::Accepted) {
        m_itens->item.medidas = d.medidas();
        m_itens->item.quantidade.texto =
            FTextoNumero(FQuantidadeMedidas(d.medidas()), std::max(m_e->parametros().decimaisQuantidade, 3));
        mostraItem();
    }
    focaNome(QStringLiteral("Quantidade"));
    Quantidade->selectAll();
}

void TFDigEmNf::abreReferencias()
{
    const QStringList titulos = m_itens->titulosReferencias();
    GridProdRef->setHorizontalHeaderLabels(titulos);
    GridProdRef->setRowCount(int(m_itens->referencias.size()));
    for (int r = 0; r < int(m_itens->referencias.size()); ++r)
        for (int c = 0; c < 11; ++c) {
            auto *it = new QTableWidgetItem(m_itens->referencias[std::size_t(r)].celulas.value(c));
            if (c == 4 || c == 9)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridProdRef->setItem(r, c, it);
        }
    GridProdRef->resizeColumnsToContents();
    GridProdRef->setGeometry(GbItens->contentsRect().adjusted(4, 18, -4, -4));
    GridProdRef->raise();
    GridProdRef->setVisible(true);
    GridProdRef->setCurrentCell(0, 0);
    GridProdRef->setFocus();
}

void TFDigEmNf::abreGradeComposta()
{
    leItem();
    m_gradeEscolhida = {};
    Lista1->clear();
    Lista2->clear();
    Lista1->addItems(produtos::FSubgradesDoProduto(m_e->conexao(), m_itens->item.codProd.texto, 1));
    Lista2->addItems(produtos::FSubgradesDoProduto(m_e->conexao(), m_itens->item.codProd.texto, 2));
    if (Lista1->count() > 0)
        Lista1->setCurrentRow(0);
    if (Lista2->count() > 0)
        Lista2->setCurrentRow(0);
    // Below the grade field, which shows the composition as it is chosen.
    const QPoint abaixo = ComboGrade->mapTo(GbItens, QPoint(0, ComboGrade->height() + 2));
    gbGrade->setGeometry(abaixo.x(), abaixo.y(), 404, 202);
    gbGrade->raise();
    gbGrade->setVisible(true);
    Lista1->setFocus();
}

bool TFDigEmNf::escolheSubgrade(QListWidget *lista)
{
    const auto s = lista->currentItem() ? FSubgradeDaLista(lista->currentItem()->text()) : std::nullopt;
    if (!s) {
        lista->setFocus();
        return false;
    }
    auto &g = m_gradeEscolhida;
    (lista == Lista1 ? g.cod1 : g.cod2) = s->codigo;
    (lista == Lista1 ? g.desc1 : g.desc2) = s->descricao;
    // Shown as an entry of its own until the grade is confirmed; the next display rebuilds the list.
    const QString texto = FTextoGradeComposta(g.cod1, g.desc1, g.cod2, g.desc2);
    for (int i = ComboGrade->count() - 1; i >= 0; --i)
        if (ComboGrade->itemData(i).toBool())
            ComboGrade->removeItem(i);
    int i = ComboGrade->findText(texto);
    if (i < 0) {
        ComboGrade->addItem(texto, true);
        i = ComboGrade->count() - 1;
    }
    ComboGrade->setCurrentIndex(i);
    return true;
}

void TFDigEmNf::confirmaGradeComposta()
{
    // A division not taken yet is the one its list shows.
    if ((m_gradeEscolhida.cod1.isEmpty() && !escolheSubgrade(Lista1)) ||
        (m_gradeEscolhida.cod2.isEmpty() && !escolheSubgrade(Lista2)))
        return;
    const auto &g = m_gradeEscolhida;
    const QString texto = FTextoGradeComposta(g.cod1, g.desc1, g.cod2, g.desc2);
    ItemNf &it = m_itens->item;
    if (!it.grades.contains(texto))
        it.grades << texto;
    it.grade.texto = texto;
    gbGrade->setVisible(false);
    mostraItem();
    ComboGrade->setCurrentText(texto);
    saidaCampoItem(ComboGrade);
}

void TFDigEmNf::saidaCampoItem(QWidget *w)
{
    leItem();
    const QString nome = w->objectName();
    ItensEntrada &it = *m_itens;
    // Enter walks the item as the checks do.
    // CST, CSOSN and CFOP stand in that order on their row.
    static const char *const ordem[] = {"CodProd",   "ComboGrade", "Unidade",  "Quantidade",
                                        "PrecoNf",   "DescVlr",    "DescPerc", "AliqIcm",
                                        "BaseIcm",   "AliqISS",    "CT",       "CodCsosn",
                                        "CFOPItens", "VlrIcmsST",  "BaseST",   "CodProdAgrup"};
    ResultadoItem r;
    if (nome == QLatin1String("CodProd"))
        r = it.CodProdExit2(false, true);
    else if (nome == QLatin1String("ComboGrade"))
        r = it.ComboGradeExit2(false);
    else if (nome == QLatin1String("Unidade"))
        r = it.UnidadeExit2(false);
    else if (nome == QLatin1String("Quantidade"))
        r = it.QuantidadeExit2();
    else if (nome == QLatin1String("PrecoNf"))
        r = it.PrecoNfExit2();
    else if (nome == QLatin1String("DescVlr"))
        r = it.DescVlrExit2(false);
    else if (nome == QLatin1String("DescPerc"))
        r = it.DescPercExit2(false);
    else if (nome == QLatin1String("AliqIcm"))
        r = it.AliqIcmExit2();
    else if (nome == QLatin1String("AliqISS"))
        r = it.AliqIssExit2();
    else if (nome == QLatin1String("BaseIcm"))
        r = it.BaseIcmExit2();
    else if (nome == QLatin1String("CFOPItens"))
        r = it.CFOPItensExit2(true);
    else if (nome == QLatin1String("CT"))
        r = it.CTExit2();
    else if (nome == QLatin1String("CodCsosn"))
        r = it.CodCsosnExit2();
    else if (nome == QLatin1String("CodProdAgrup"))
        r = it.CodProdAgrupExit2();
    if (w == CodProd || w == Quantidade || w == PrecoNf) {
        const ResultadoItem ipi = it.PAtualizaIPIItem();
        if (r.aceita() && ipi.recusada())
            r = ipi;
    }
    r.proximo.clear();
    const bool grade = r.acao == AcaoItem::FocaGrade;
    if (!resultadoItem(r) || r.acao == AcaoItem::AbreDescricao)
        return;
    if (grade && ComboGrade->isEnabled()) {
        ComboGrade->setFocus();
        return;
    }
    // On to the next enabled field of the walk, else the item's OK.
    int i = 0;
    while (i < int(std::size(ordem)) && nome != QLatin1String(ordem[i]))
        ++i;
    for (++i; i < int(std::size(ordem)); ++i)
        if (QWidget *p = GbItens->findChild<QWidget *>(QString::fromLatin1(ordem[i])); p && p->isEnabled()) {
            p->setFocus();
            // What is there is typed over, as the clerk expects of a number field.
            if (auto *e = qobject_cast<QLineEdit *>(p))
                e->selectAll();
            // A return's product is checked against the returned order as its quantity is reached.
            if (p == Quantidade)
                if (const ResultadoItem d = it.QuantidadeEnter(); d.recusada()) {
                    resultadoItem(d);
                    return;
                }
            const QString un = m_itens->item.unidade.texto.trimmed();
            if (p == Quantidade && (un == QLatin1String("M2") || un == QLatin1String("M3")))
                abreMedidas();
            return;
        }
    if (BtOkItem->isEnabled())
        BtOkItem->setFocus();
}

bool TFDigEmNf::teclaItens(int tecla)
{
    if (!m_e->ModoItens || GridPedidoC->hasFocus())
        return false;
    QPushButton *b = tecla == 113   ? BtIncItem
                     : tecla == 114 ? BtAltItem
                     : tecla == 115 ? BtExcItem
                     : tecla == 119 ? BtPesqItem
                                    : nullptr;
    if (b && b->isEnabled())
        b->click();
    return true;
}

bool TFDigEmNf::escItens()
{
    ItemNf &it = m_itens->item;
    if (Unidade->view() && Unidade->view()->isVisible()) {
        Unidade->hidePopup();
        Unidade->setCurrentText(QString());
        Unidade->setFocus();
        return true;
    }
    if (gbGrade->isVisible()) {
        btCancelaGrade->click();
        return true;
    }
    if (ComboGrade->hasFocus()) {
        ComboGrade->setCurrentIndex(-1);
        it.grade.texto.clear();
        if (CodProd->isEnabled())
            CodProd->setFocus();
        return true;
    }
    if (GridProdRef->isVisible()) {
        GridProdRef->setVisible(false);
        m_itens->referencias.clear();
        it.codProd.texto.clear();
        CodProd->clear();
        if (CodProd->isEnabled())
            CodProd->setFocus();
        return true;
    }
    if (PanelProdSemCodigo->isVisible()) {
        leItem();
        m_itens->PFechaDescLivre();
        mostraItem();
        focaNome(QStringLiteral("Quantidade"));
        return true;
    }
    if (GridPedidoI->hasFocus() && m_e->opcaoItem == ModoTela::Nenhum && !m_e->status1.startsWith(u'P'))
        return false;
    if (GridPedidoI->hasFocus()) {
        m_itens->PCancelaItem();
        m_itens->PAbreItens();
        mostraItem();
        return true;
    }
    if (m_e->opcaoItem == ModoTela::Nenhum)
        return false;
    BtCancelItemClick();
    return true;
}

} // namespace faturamento
