#include "pdv/ui/ProdutosNaoDisponiveis.h"

#include "pdv/ui/GradeCampos.h"
#include "pdv/ui/PesqSolProdNaoDisp.h"
#include "pdv/ui/RlSolProd.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QPushButton *botao(QWidget *pai, const char *nome, const char *legenda)
{
    auto *b = new QPushButton(QString::fromUtf8(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QString valorTela(const Decimal &v)
{
    return shell::FFormataNumero(S("#,##0.00"), v).trimmed();
}

bool dataEmBranco(QString t)
{
    return t.remove(u'/').remove(u'_').trimmed().isEmpty();
}

} // namespace

TfrmProdutosNaoDisponiveis::TfrmProdutosNaoDisponiveis(QWidget *parent, db::Conexao *conexao)
    : TFrmChildBasico(parent)
{
    if (conexao)
        defineConexao(conexao);
    setObjectName(S("frmProdutosNaoDisponiveis"));
    setWindowTitle(S("Cadastro de Solicitação de Produtos não Disponíveis"));

    auto *cabecalho = new QGroupBox(S("Solicitação"), this);
    auto *gc = new QGridLayout(cabecalho);
    EdtSolicitacao = campoTexto(cabecalho, "EdtSolicitacao", 6, 80);
    EdtSolicitacao->setValidator(new QIntValidator(0, 999999, EdtSolicitacao));
    MaskData = campoTexto(cabecalho, "MaskData", 10, 100);
    MaskData->setInputMask(S("99/99/9999;_"));
    CodVendedor = campoTexto(cabecalho, "CodVendedor", 4, 60);
    MostraVendedor = shell::FListaAoLadoDoCodigo(CodVendedor, [this] { focusNextChild(); });
    MostraVendedor->setObjectName(S("MostraVendedor"));
    Observacao = campoTexto(cabecalho, "Observacao", 60);
    CodCliente = campoTexto(cabecalho, "CodCliente", 8, 90, true);
    MostraCliente = campoTexto(cabecalho, "MostraCliente", 60);
    Fone = campoTexto(cabecalho, "Fone", 15, 140);
    celular = campoTexto(cabecalho, "celular", 20, 160);
    email = campoTexto(cabecalho, "email", 60);
    const auto rotulo = [&](const char *texto, QWidget *buddy) {
        auto *l = new QLabel(QString::fromUtf8(texto), cabecalho);
        l->setBuddy(buddy);
        return l;
    };
    gc->addWidget(rotulo("Solicitação", EdtSolicitacao), 0, 0);
    auto *linha0 = new QHBoxLayout;
    linha0->addWidget(EdtSolicitacao);
    linha0->addSpacing(16);
    linha0->addWidget(rotulo("Data", MaskData));
    linha0->addWidget(MaskData);
    linha0->addSpacing(16);
    linha0->addWidget(rotulo("Vendedor", CodVendedor));
    linha0->addWidget(CodVendedor);
    linha0->addWidget(MostraVendedor, 1);
    gc->addLayout(linha0, 0, 1);
    gc->addWidget(rotulo("Observação", Observacao), 1, 0);
    gc->addWidget(Observacao, 1, 1);
    gc->addWidget(rotulo("Cliente", CodCliente), 2, 0);
    auto *linha2 = new QHBoxLayout;
    linha2->addWidget(CodCliente);
    linha2->addWidget(rotulo("Nome", MostraCliente));
    linha2->addWidget(MostraCliente, 1);
    gc->addLayout(linha2, 2, 1);
    gc->addWidget(rotulo("Telefone", Fone), 3, 0);
    auto *linha3 = new QHBoxLayout;
    linha3->addWidget(Fone);
    linha3->addSpacing(16);
    linha3->addWidget(rotulo("Celular", celular));
    linha3->addWidget(celular);
    linha3->addSpacing(16);
    linha3->addWidget(rotulo("E-mail cliente", email));
    linha3->addWidget(email, 1);
    gc->addLayout(linha3, 3, 1);

    auto *item = new QGroupBox(S("Produtos"), this);
    auto *gi = new QGridLayout(item);
    BtIncItem = botao(item, "BtIncItem", "&Incluir");
    BtAltItem = botao(item, "BtAltItem", "&Alterar");
    BtExItem = botao(item, "BtExItem", "&Excluir");
    CodProd = campoTexto(item, "CodProd", 6, 70, true);
    MostraProduto = campoTexto(item, "MostraProduto", 50);
    CodGrade = campoTexto(item, "CodGrade", 4, 60);
    MostraGrade = shell::FListaAoLadoDoCodigo(CodGrade, [this] { focusNextChild(); });
    MostraGrade->setObjectName(S("MostraGrade"));
    MostraGrade->setMinimumWidth(180);
    QtdSolicitada = campoTexto(item, "QtdSolicitada", 10, 100);
    QtdSolicitada->setAlignment(Qt::AlignRight);
    PrecoAtual = campoTexto(item, "PrecoAtual", 10, 100);
    PrecoAtual->setAlignment(Qt::AlignRight);
    EdtUnidSaida = campoTexto(item, "EdtUnidSaida", 20, 60);
    EdtUnidSaida->setReadOnly(true);
    EdtUnidSaida->setFocusPolicy(Qt::NoFocus);
    BtSalvarItem = botao(item, "BtSalvarItem", "&Salvar");
    BtCanItem = botao(item, "BtCanItem", "Ca&ncelar");
    const auto rotuloItem = [&](const char *texto, QWidget *buddy) {
        auto *l = new QLabel(QString::fromUtf8(texto), item);
        l->setBuddy(buddy);
        return l;
    };
    gi->addWidget(rotuloItem("Produto", CodProd), 0, 0);
    auto *l0 = new QHBoxLayout;
    l0->addWidget(CodProd);
    l0->addWidget(rotuloItem("Descrição", MostraProduto));
    l0->addWidget(MostraProduto, 1);
    gi->addLayout(l0, 0, 1);
    gi->addWidget(rotuloItem("Grade", CodGrade), 1, 0);
    auto *l1 = new QHBoxLayout;
    l1->addWidget(CodGrade);
    l1->addWidget(MostraGrade, 1);
    l1->addSpacing(16);
    l1->addWidget(rotuloItem("Qtde. Solicitada", QtdSolicitada));
    l1->addWidget(QtdSolicitada);
    l1->addSpacing(16);
    l1->addWidget(rotuloItem("Preço atual", PrecoAtual));
    l1->addWidget(PrecoAtual);
    l1->addSpacing(16);
    l1->addWidget(rotuloItem("Unid. Saída", EdtUnidSaida));
    l1->addWidget(EdtUnidSaida);
    gi->addLayout(l1, 1, 1);
    auto *botoesItem = new QHBoxLayout;
    for (QPushButton *b : {BtIncItem, BtAltItem, BtExItem, BtSalvarItem, BtCanItem})
        botoesItem->addWidget(b);
    botoesItem->addStretch(1);
    gi->addLayout(botoesItem, 2, 0, 1, 2);

    GridItens = new QTableWidget(0, 5, this);
    GridItens->setObjectName(S("GridItens"));
    GridItens->setHorizontalHeaderLabels(
        {S("COD.PROD"), S("DESCRIÇÃO"), S("GRADE"), S("QTD.SOLICITADA"), S("PREÇO ATUAL")});
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    GridItens->verticalHeader()->hide();
    GridItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridItens->setColumnWidth(0, 90);
    GridItens->setColumnWidth(2, 180);
    GridItens->setColumnWidth(3, 120);
    GridItens->setColumnWidth(4, 110);
    GridItens->setMinimumHeight(150);

    BtInc = botao(this, "BtInc", "&Inclusão");
    BtAlt = botao(this, "BtAlt", "&Alteração");
    BtExc = botao(this, "BtExc", "&Exclusão");
    BtOk = botao(this, "BtOk", "&Ok");
    BtCons = botao(this, "BtCons", "&Consulta");
    BtPesq = botao(this, "BtPesq", "&Pesquisa");
    BtLista = botao(this, "BtLista", "I&mprimir");
    BtCancelar = botao(this, "BtCancelar", "&Cancelar");
    BtSair = botao(this, "BtSair", "&Sair");
    BtInc->setToolTip(S("F2"));
    BtAlt->setToolTip(S("F3"));
    BtExc->setToolTip(S("F4"));
    BtCons->setToolTip(S("F5"));
    BtLista->setToolTip(S("F6"));
    BtPesq->setToolTip(S("F8"));
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtOk, BtCons, BtPesq, BtLista, BtCancelar, BtSair})
        botoes->addWidget(b);

    Status = new QLabel(this);
    Status->setObjectName(S("StatusBar"));
    Status->setFrameShape(QFrame::Panel);
    Status->setFrameShadow(QFrame::Sunken);
    Status->setMinimumWidth(120);
    auto *barra = new QHBoxLayout;
    barra->addWidget(Status);
    barra->addStretch(1);

    auto *v = new QVBoxLayout(this);
    v->addWidget(cabecalho);
    v->addWidget(item);
    v->addWidget(GridItens, 1);
    v->addLayout(botoes);
    v->addLayout(barra);
    setMinimumSize(900, 560);

    // Enter walks the header, then the item's fields to Salvar.
    setTabOrder(email, BtIncItem);
    setTabOrder(PrecoAtual, BtSalvarItem);

    connect(BtInc, &QPushButton::clicked, this, [this] { executaModo(S("I")); });
    connect(BtAlt, &QPushButton::clicked, this, [this] { executaModo(S("A")); });
    connect(BtExc, &QPushButton::clicked, this, [this] { executaModo(S("E")); });
    connect(BtCons, &QPushButton::clicked, this, [this] { executaModo(S("C")); });
    connect(BtOk, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::BtCancelarClick);
    connect(BtPesq, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::BtPesqClick);
    connect(BtLista, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::BtListaClick);
    connect(BtSair, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::fecha);
    connect(BtIncItem, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::BtIncItemClick);
    connect(BtAltItem, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::BtAltItemClick);
    connect(BtExItem, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::BtExItemClick);
    connect(BtSalvarItem, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::BtSalvarItemClick);
    connect(BtCanItem, &QPushButton::clicked, this, &TfrmProdutosNaoDisponiveis::BtCanItemClick);
    connect(GridItens, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (ModoItem != u"I" && ModoItem != u"A")
            PMostraLinha(linha);
    });
    defineTeclasF({{2, BtInc}, {3, BtAlt}, {4, BtExc}, {5, BtCons}, {6, BtLista}, {8, BtPesq}});

    PHabilitaCabecalho(false);
    PHabilitaItem(false);
    PDesabilitaBotoesItem();
}

TfrmProdutosNaoDisponiveis::~TfrmProdutosNaoDisponiveis() = default;

void TfrmProdutosNaoDisponiveis::abre(db::Conexao *conexao)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    shell::janelaUnica<TfrmProdutosNaoDisponiveis>([conexao] {
        return new TfrmProdutosNaoDisponiveis(nullptr, conexao);
    })->mostra();
    QApplication::restoreOverrideCursor();
}

void TfrmProdutosNaoDisponiveis::showEvent(QShowEvent *evento)
{
    TFrmChildBasico::showEvent(evento);
    if (!m_inicioFeito) {
        m_inicioFeito = true;
        PModoInicial();
    }
}

void TfrmProdutosNaoDisponiveis::closeEvent(QCloseEvent *evento)
{
    TClassSolProdNaoDispDAO(conexao()).PDesfazTransacao();
    TFrmChildBasico::closeEvent(evento);
}

QString TfrmProdutosNaoDisponiveis::nivel() const
{
    return m_nivel;
}

bool TfrmProdutosNaoDisponiveis::exibe(const shell::Recusa &recusa)
{
    return shell::mostraRecusa(this, recusa);
}

void TfrmProdutosNaoDisponiveis::PModoInicial()
{
    Modo.clear();
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);
    for (QPushButton *b : {BtInc, BtExc, BtCons, BtPesq, BtAlt, BtSair})
        b->setVisible(true);
    m_nivel.clear();
    shell::FNivelAcesso(this, m_nivel);
    if (m_nivel == u"3" || m_nivel == u"2") {
        for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtLista, BtSair})
            b->setEnabled(true);
        BtExc->setEnabled(m_nivel == u"3");
        BtInc->setFocus();
    } else if (m_nivel == u"1") {
        for (QPushButton *b : {BtInc, BtAlt, BtExc})
            b->setEnabled(false);
        for (QPushButton *b : {BtCons, BtPesq, BtLista, BtSair})
            b->setEnabled(true);
        BtCons->setFocus();
    }
    EdtSolicitacao->setEnabled(false);
}

void TfrmProdutosNaoDisponiveis::PHabilitaCabecalho(bool sim)
{
    for (QWidget *w : std::initializer_list<QWidget *>{MaskData, CodVendedor, MostraVendedor, Observacao,
                                                       CodCliente, Fone, celular, email})
        w->setEnabled(sim);
    // The name is typed only for the unregistered client.
    MostraCliente->setEnabled(sim && shell::FZeroEsquerda(CodCliente->text().trimmed(), 8) == u"00000000");
}

void TfrmProdutosNaoDisponiveis::PHabilitaItem(bool sim)
{
    for (QWidget *w : std::initializer_list<QWidget *>{CodProd, CodGrade, MostraGrade, QtdSolicitada})
        w->setEnabled(sim);
    const bool generico = CodProd->text().startsWith(u'P') || CodProd->text().startsWith(u'S');
    MostraProduto->setEnabled(sim && generico);
    PrecoAtual->setEnabled(sim && generico);
}

void TfrmProdutosNaoDisponiveis::PBotoesItemNormais()
{
    BtIncItem->setEnabled(true);
    BtAltItem->setEnabled(!m_itens.empty());
    BtExItem->setEnabled(!m_itens.empty());
    BtSalvarItem->setEnabled(false);
    BtCanItem->setEnabled(false);
}

void TfrmProdutosNaoDisponiveis::PBotoesItemEditando()
{
    BtIncItem->setEnabled(false);
    BtAltItem->setEnabled(false);
    BtExItem->setEnabled(false);
    BtSalvarItem->setEnabled(true);
    BtCanItem->setEnabled(true);
}

void TfrmProdutosNaoDisponiveis::PDesabilitaBotoesItem()
{
    for (QPushButton *b : {BtIncItem, BtAltItem, BtExItem, BtSalvarItem, BtCanItem})
        b->setEnabled(false);
}

void TfrmProdutosNaoDisponiveis::PLimpaCabecalho()
{
    for (QLineEdit *e : {MaskData, CodVendedor, Observacao, CodCliente, MostraCliente, Fone, celular, email})
        e->clear();
    MostraVendedor->setCurrentIndex(-1);
}

void TfrmProdutosNaoDisponiveis::PLimpaItem()
{
    for (QLineEdit *e : {CodProd, MostraProduto, CodGrade, QtdSolicitada, PrecoAtual, EdtUnidSaida})
        e->clear();
    MostraGrade->clear();
    DadosProduto = {};
}

void TfrmProdutosNaoDisponiveis::PEsvaziaGrade()
{
    m_itens.clear();
    m_gradesItens.clear();
    PPreencheGrade();
}

void TfrmProdutosNaoDisponiveis::PPreencheGrade()
{
    GridItens->setRowCount(int(m_itens.size()));
    for (int i = 0; i < int(m_itens.size()); ++i) {
        const TClassItensSolicitacao &it = m_itens[std::size_t(i)];
        const QStringList celulas = {it.CodProd, it.Descricao, m_gradesItens.value(i), valorTela(it.QtdeSol),
                                     valorTela(it.PrecoAtual)};
        for (int c = 0; c < celulas.size(); ++c) {
            auto *cel = new QTableWidgetItem(celulas[c]);
            if (c >= 3)
                cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridItens->setItem(i, c, cel);
        }
    }
}

void TfrmProdutosNaoDisponiveis::PMostraLinha(int linha)
{
    if (linha < 0 || linha >= int(m_itens.size()))
        return;
    const TClassItensSolicitacao &it = m_itens[std::size_t(linha)];
    CodProd->setText(it.CodProd);
    MostraProduto->setText(it.Descricao);
    CodGrade->setText(it.CodGrade);
    shell::PPreencheListaCodigos(MostraGrade, {{it.CodGrade, m_gradesItens.value(linha)}}, it.CodGrade);
    QtdSolicitada->setText(valorTela(it.QtdeSol));
    PrecoAtual->setText(valorTela(it.PrecoAtual));
    EdtUnidSaida->setText(it.Unidade);
}

void TfrmProdutosNaoDisponiveis::PCarregaVendedores()
{
    shell::LinhasLista linhas;
    for (const TClassVendedores &v : TClassSolProdNaoDispDAO(conexao()).FCarregaVendedores())
        linhas.push_back({v.Codigo, v.Nome});
    shell::PPreencheListaCodigos(MostraVendedor, linhas, CodVendedor->text());
}

void TfrmProdutosNaoDisponiveis::executaModo(const QString &modo)
{
    if (modo == u"I")
        PLimpaCabecalho();
    Modo = modo;
    PExecutaModo();
}

void TfrmProdutosNaoDisponiveis::PExecutaModo()
{
    BtCancelar->setEnabled(true);
    for (QPushButton *b : {BtAlt, BtExc, BtCons, BtPesq, BtInc})
        b->setEnabled(false);
    EdtSolicitacao->setEnabled(true);
    if (Modo == u"I") {
        Status->setText(S("Inclusão"));
        BtOk->setEnabled(true);
        PCarregaVendedores();
        EdtSolicitacao->setEnabled(false);
        EdtSolicitacao->clear();
        PLimpaCabecalho();
        PLimpaItem();
        PEsvaziaGrade();
        PHabilitaCabecalho(true);
        PHabilitaItem(false);
        PBotoesItemNormais();
        MaskData->setText(shell::sessaoAtual().DataMovAtual);
        MaskData->setFocus();
    } else if (Modo == u"A") {
        Status->setText(S("Alteração"));
        BtOk->setEnabled(true);
        PCarregaVendedores();
        if (SolicitacaoCarregada) {
            PHabilitaCabecalho(true);
            PBotoesItemNormais();
            MaskData->setFocus();
        } else {
            EdtSolicitacao->clear();
            PLimpaCabecalho();
            PLimpaItem();
            PEsvaziaGrade();
            PHabilitaCabecalho(false);
            PHabilitaItem(false);
            PDesabilitaBotoesItem();
            EdtSolicitacao->setFocus();
        }
    } else if (Modo == u"E") {
        Status->setText(S("Exclusão"));
        PCarregaVendedores();
        if (SolicitacaoCarregada) {
            SolicitacaoCarregada = false;
            confirmaExclusao();
            return;
        }
        EdtSolicitacao->clear();
        PLimpaCabecalho();
        PLimpaItem();
        PEsvaziaGrade();
        BtOk->setEnabled(true);
        PHabilitaCabecalho(false);
        PHabilitaItem(false);
        PDesabilitaBotoesItem();
        EdtSolicitacao->setFocus();
    } else if (Modo == u"C") {
        Status->setText(S("Consulta"));
        if (SolicitacaoCarregada) {
            FCarregaSolicitacao();
            return;
        }
        PCarregaVendedores();
        EdtSolicitacao->clear();
        PLimpaCabecalho();
        PLimpaItem();
        PEsvaziaGrade();
        PHabilitaCabecalho(false);
        PHabilitaItem(false);
        PDesabilitaBotoesItem();
        EdtSolicitacao->setFocus();
    }
}

bool TfrmProdutosNaoDisponiveis::exclui()
{
    try {
        PExcluiSolicitacaoCompleta(conexao(),
                                   {Solicitacao.NumSolicitacao, shell::sessaoAtual().CodEmpresaAtual});
        return true;
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, S("Erro"),
                              S("A solicitação não foi excluída:\r") + e.texto());
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, S("Erro"),
                              S("A solicitação não foi excluída:\r") + QString::fromUtf8(e.what()));
    }
    return false;
}

// Asks, deletes the loaded request and gets ready for the next number.
void TfrmProdutosNaoDisponiveis::confirmaExclusao()
{
    const int numero = Solicitacao.NumSolicitacao;
    const bool excluida =
        shell::confirma(S("Confirmação"), S("Confirma exclusão desta solicitação?")) && exclui();
    Solicitacao = {};
    PEsvaziaGrade();
    PExecutaModo();
    if (excluida)
        Status->setText(S("Exclusão - solicitação %1 excluída").arg(numero));
}

bool TfrmProdutosNaoDisponiveis::FCarregaSolicitacao()
{
    if (Modo != u"A" && Modo != u"E" && Modo != u"C")
        return true;
    const int numero = EdtSolicitacao->text().trimmed().toInt();
    if (numero <= 0)
        return true;
    TClassSolProdNaoDispDAO dao(conexao());
    const QString filial = shell::sessaoAtual().CodEmpresaAtual;
    Solicitacao = dao.FCarregaSolicitacao({numero, filial});
    if (Solicitacao.NumSolicitacao == 0) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), kMsgSolicitacaoNaoCadastrada);
        UltimaTecla = 0;
        EdtSolicitacao->clear();
        EdtSolicitacao->setFocus();
        return false;
    }
    PCarregaVendedores();
    EdtSolicitacao->setText(QString::number(Solicitacao.NumSolicitacao));
    MaskData->setText(Solicitacao.Data.toString(S("dd/MM/yyyy")));
    CodVendedor->setText(Solicitacao.CodVendedor);
    Observacao->setText(Solicitacao.Observacao);
    CodCliente->setText(Solicitacao.CodCliente);
    MostraCliente->setText(Solicitacao.NomeCliente);
    Fone->setText(Solicitacao.TelCliente);
    celular->setText(Solicitacao.CelCliente);
    email->setText(Solicitacao.EmailCliente);
    PHabilitaCabecalho(true);
    PHabilitaItem(false);
    m_itens = dao.FCarregaItens({numero, filial});
    // Loaded items show no grade description, as when they were listed.
    m_gradesItens.clear();
    for (std::size_t i = 0; i < m_itens.size(); ++i)
        m_gradesItens << QString();
    PPreencheGrade();
    if (Modo == u"A") {
        SolicitacaoCarregada = true;
        MaskData->setFocus();
        PBotoesItemNormais();
    } else if (Modo == u"C") {
        BtAlt->setEnabled(nivel() != u"1");
        BtExc->setEnabled(nivel() == u"3");
        if (!m_itens.empty())
            GridItens->setCurrentCell(0, 0);
        PMostraLinha(0);
        PHabilitaCabecalho(false);
        PHabilitaItem(false);
        PDesabilitaBotoesItem();
        SolicitacaoCarregada = true;
        EdtSolicitacao->setEnabled(false);
    } else if (Modo == u"E") {
        SolicitacaoCarregada = true;
        if (!m_itens.empty())
            GridItens->setCurrentCell(0, 0);
        PMostraLinha(0);
        PDesabilitaBotoesItem();
        PHabilitaCabecalho(false);
        PHabilitaItem(false);
        BtOk->setFocus();
    }
    return true;
}

bool TfrmProdutosNaoDisponiveis::FValidaData()
{
    if (!MaskData->isEnabled())
        return true;
    const QString texto = MaskData->displayText();
    const QString completa = shell::completaDataNaTela(texto, shell::sessaoAtual().dataMovimento());
    if (QDate::fromString(completa, S("dd/MM/yyyy")).isValid()) {
        MaskData->setText(completa);
        return true;
    }
    shell::mostraMensagem(shell::TipoMensagem::Exclamacao, S("Alerta"),
                          dataEmBranco(texto) ? S("Esta data não pode ficar em branco.")
                                              : shell::kMsgDataInvalida);
    MaskData->setText(shell::sessaoAtual().DataMovAtual);
    MaskData->setFocus();
    return false;
}

void TfrmProdutosNaoDisponiveis::PMostraDadosCliente(const QString &codigo)
{
    const QString cod = shell::FZeroEsquerda(codigo.trimmed(), 8);
    const TDadosCliente d = TClassSolProdNaoDispDAO(conexao()).FCarregaCliente(cod);
    CodCliente->setText(cod);
    MostraCliente->setText(d.Nome);
    Fone->setText(d.Fone);
    celular->setText(d.PrefixCelular + d.Celular);
    email->setText(d.Email);
    const bool avulso = cod == u"00000000";
    MostraCliente->setEnabled(avulso);
    if (avulso) {
        MostraCliente->setFocus();
        MostraCliente->selectAll();
    } else {
        Fone->setFocus();
    }
}

bool TfrmProdutosNaoDisponiveis::FValidaCliente()
{
    if (CodCliente->text().trimmed().isEmpty()) {
        const auto escolhido = cadastros::TFPesqCliente::FEscolhe(this, &conexao());
        if (!escolhido || escolhido->codigo.trimmed().isEmpty()) {
            CodCliente->clear();
            MostraCliente->clear();
            CodCliente->setFocus();
            return false;
        }
        CodCliente->setText(escolhido->codigo);
        MostraCliente->setText(escolhido->nome);
    }
    const QString cod = shell::FZeroEsquerda(CodCliente->text().trimmed(), 8);
    if (TClassSolProdNaoDispDAO(conexao()).FCarregaCliente(cod).Nome.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), kMsgClienteNaoCadastradoSolicitacao);
        for (QLineEdit *e : {CodCliente, MostraCliente, Fone, celular, email})
            e->clear();
        CodCliente->setFocus();
        return false;
    }
    PMostraDadosCliente(cod);
    return true;
}

bool TfrmProdutosNaoDisponiveis::FValidaVendedor()
{
    const QString t = CodVendedor->text().trimmed();
    if (t.isEmpty())
        return true;
    const QString cod = shell::FZeroEsquerda(t, 4);
    for (const TClassVendedores &v : TClassSolProdNaoDispDAO(conexao()).FCarregaVendedores())
        if (v.Codigo == cod) {
            CodVendedor->setText(cod);
            return true;
        }
    shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), kMsgVendedorNaoCadastradoSolicitacao);
    CodVendedor->clear();
    CodVendedor->setFocus();
    return false;
}

bool TfrmProdutosNaoDisponiveis::PValidaProduto()
{
    if (!CodProd->isEnabled())
        return true;
    TClassSolProdNaoDispDAO dao(conexao());
    if (CodProd->text().trimmed().isEmpty()) {
        const auto escolhido = produtos::FPesquisaProduto(this, &conexao());
        if (!escolhido || escolhido->codProd.trimmed().isEmpty()) {
            CodProd->setFocus();
            return false;
        }
        CodProd->setText(escolhido->codProd.trimmed());
    }
    const QString cod = shell::FZeroEsquerda(CodProd->text().trimmed(), 6);
    DadosProduto = dao.FCarregaProduto(cod);
    if (DadosProduto.CodProd.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), kMsgProdutoInvalidoSolicitacao);
        CodProd->clear();
        MostraProduto->clear();
        MostraGrade->clear();
        CodGrade->clear();
        CodProd->setFocus();
        return false;
    }
    CodProd->setText(cod);
    EdtUnidSaida->setText(DadosProduto.UnidadeSaida);
    PrecoAtual->setText(valorTela(DadosProduto.Preco));
    MostraProduto->setText(DadosProduto.Descricao);
    const bool generico = cod.startsWith(u'P') || cod.startsWith(u'S');
    MostraProduto->setEnabled(generico);
    PrecoAtual->setEnabled(generico);
    if (DadosProduto.Grade != 0) {
        CodGrade->setEnabled(true);
        MostraGrade->setEnabled(true);
        shell::LinhasLista linhas;
        for (const TClassGrade &g : dao.FCarregaGrades(cod))
            linhas.push_back({g.CodGrade, g.Grade});
        CodGrade->clear();
        shell::PPreencheListaCodigos(MostraGrade, linhas, QString());
        CodGrade->setFocus();
    } else {
        CodGrade->setText(S("0000"));
        shell::PPreencheListaCodigos(MostraGrade, {{S("0000"), S("GRADE PADRÃO")}}, S("0000"));
        CodGrade->setEnabled(false);
        MostraGrade->setEnabled(false);
        // The generic product's description is typed over the registered one.
        QLineEdit *seguinte = generico ? MostraProduto : QtdSolicitada;
        seguinte->setFocus();
        seguinte->selectAll();
    }
    return true;
}

bool TfrmProdutosNaoDisponiveis::FValidaGrade()
{
    const QString t = CodGrade->text().trimmed();
    if (t.isEmpty())
        return true;
    const QString cod = shell::FZeroEsquerda(t, 4);
    for (int i = 0; i < MostraGrade->count(); ++i)
        if (MostraGrade->itemData(i).toString() == cod) {
            CodGrade->setText(cod);
            MostraGrade->setCurrentIndex(i);
            return true;
        }
    shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), S("Grade não cadastrada."));
    CodGrade->clear();
    CodGrade->setFocus();
    return false;
}

void TfrmProdutosNaoDisponiveis::BtIncItemClick()
{
    ModoItem = S("I");
    PLimpaItem();
    PHabilitaItem(true);
    PBotoesItemEditando();
    CodGrade->setEnabled(false);
    MostraGrade->setEnabled(false);
    CodProd->setFocus();
}

void TfrmProdutosNaoDisponiveis::BtAltItemClick()
{
    const int linha = GridItens->currentRow();
    if (linha < 0 || linha >= int(m_itens.size()))
        return;
    ModoItem = S("A");
    PMostraLinha(linha);
    PHabilitaItem(true);
    if (CodGrade->text() == u"0000") {
        CodGrade->setEnabled(false);
        MostraGrade->setEnabled(false);
    } else {
        shell::LinhasLista linhas;
        for (const TClassGrade &g : TClassSolProdNaoDispDAO(conexao()).FCarregaGrades(CodProd->text()))
            linhas.push_back({g.CodGrade, g.Grade});
        shell::PPreencheListaCodigos(MostraGrade, linhas, CodGrade->text());
    }
    PBotoesItemEditando();
    CodProd->setFocus();
}

void TfrmProdutosNaoDisponiveis::BtSalvarItemClick()
{
    if (CodProd->text().trimmed().isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), S("É necessário informar um produto."));
        CodProd->setFocus();
        return;
    }
    // A code not checked yet is looked up now; one not registered stops the item.
    if (CodProd->text().trimmed().size() < 6 || DadosProduto.CodProd != CodProd->text().trimmed()) {
        const QString grade = CodGrade->text();
        if (!PValidaProduto())
            return;
        if (DadosProduto.Grade != 0)
            CodGrade->setText(grade);
    }
    if (CodGrade->text().trimmed().isEmpty() || !FValidaGrade()) {
        if (CodGrade->text().trimmed().isEmpty())
            shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), S("Grade não cadastrada."));
        CodGrade->setFocus();
        return;
    }
    const auto quantidade = shell::FLeNumeroDigitado(QtdSolicitada->text(), 2);
    const auto preco = shell::FLeNumeroDigitado(PrecoAtual->text(), 2);
    if (!QtdSolicitada->text().trimmed().isEmpty() && !quantidade) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), S("Qtde. Solicitada inválida."));
        QtdSolicitada->setFocus();
        return;
    }
    if (!PrecoAtual->text().trimmed().isEmpty() && !preco) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), S("Preço atual inválido."));
        PrecoAtual->setFocus();
        return;
    }
    TClassItensSolicitacao it;
    it.CodProd = shell::FZeroEsquerda(CodProd->text().trimmed(), 6);
    it.Descricao = MostraProduto->text().trimmed();
    it.CodGrade = CodGrade->text().trimmed();
    it.QtdeSol = quantidade.value_or(Decimal());
    it.PrecoAtual = preco.value_or(Decimal());
    it.Unidade = EdtUnidSaida->text();
    const int linha = ModoItem == u"A" ? GridItens->currentRow() : -1;
    const shell::Recusa r = FConfereItem(m_itens, it, linha);
    if (r.recusada()) {
        exibe(r);
        if (r.campo == u"CodProd" && ModoItem == u"I") {
            PLimpaItem();
            CodGrade->setEnabled(false);
            MostraGrade->setEnabled(false);
        }
        return;
    }
    const QString textoGrade = it.CodGrade == u"0000" ? S("GRADE PADRÃO") : MostraGrade->currentText();
    if (linha >= 0 && linha < int(m_itens.size())) {
        m_itens[std::size_t(linha)] = it;
        m_gradesItens[linha] = textoGrade;
    } else {
        m_itens.push_back(it);
        m_gradesItens << textoGrade;
    }
    PPreencheGrade();
    GridItens->setCurrentCell(linha >= 0 ? linha : int(m_itens.size()) - 1, 0);
    ModoItem.clear();
    PHabilitaItem(false);
    PBotoesItemNormais();
    BtIncItem->setFocus();
}

void TfrmProdutosNaoDisponiveis::BtExItemClick()
{
    ModoItem = S("E");
    if (m_itens.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"),
                              S("Não existem mais itens a serem excluidos."));
        BtExItem->setEnabled(false);
        BtAltItem->setEnabled(false);
        ModoItem.clear();
        return;
    }
    const int linha = std::max(0, GridItens->currentRow());
    m_itens.erase(m_itens.begin() + linha);
    m_gradesItens.removeAt(linha);
    PPreencheGrade();
    PLimpaItem();
    if (!m_itens.empty()) {
        const int nova = std::min(linha, int(m_itens.size()) - 1);
        GridItens->setCurrentCell(nova, 0);
        PMostraLinha(nova);
    }
    PBotoesItemNormais();
    ModoItem.clear();
}

void TfrmProdutosNaoDisponiveis::BtCanItemClick()
{
    PLimpaItem();
    PHabilitaItem(false);
    PBotoesItemNormais();
    ModoItem.clear();
    BtIncItem->setFocus();
}

void TfrmProdutosNaoDisponiveis::PMontaSolicitacao()
{
    if (Modo == u"I") {
        Solicitacao = {};
        Solicitacao.Status = S("I");
    }
    Solicitacao.Data = QDate::fromString(MaskData->text(), S("dd/MM/yyyy"));
    Solicitacao.CodEmpresa = shell::sessaoAtual().CodEmpresaAtual;
    Solicitacao.CodVendedor = shell::FZeroEsquerda(CodVendedor->text().trimmed(), 4);
    Solicitacao.Observacao = Observacao->text().trimmed();
    Solicitacao.CodCliente = shell::FZeroEsquerda(CodCliente->text().trimmed(), 8);
    Solicitacao.NomeCliente = MostraCliente->text().trimmed();
    Solicitacao.TelCliente = Fone->text().trimmed();
    Solicitacao.CelCliente = celular->text().trimmed();
    Solicitacao.EmailCliente = email->text().trimmed();
}

bool TfrmProdutosNaoDisponiveis::FValidaDados()
{
    if (!FValidaData())
        return false;
    if (CodCliente->text().trimmed().isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), S("Cliente é obrigatório."));
        CodCliente->setFocus();
        return false;
    }
    if (m_itens.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"),
                              S("Informe um produto antes de salvar."));
        BtIncItem->setFocus();
        return false;
    }
    // A client not found stops the save: nothing is stored without its client.
    if (CodCliente->text().trimmed().size() < 8 && !FValidaCliente())
        return false;
    return true;
}

void TfrmProdutosNaoDisponiveis::BtOkClick()
{
    if (ModoItem == u"I" || ModoItem == u"A") {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), S("Salve ou cancele o produto antes."));
        BtSalvarItem->setFocus();
        return;
    }
    SolicitacaoCarregada = false;
    if (Modo == u"E") {
        const int numero = EdtSolicitacao->text().trimmed().toInt();
        if (numero > 0) {
            // The number typed is the one deleted, loaded first when Enter did not load it.
            if (Solicitacao.NumSolicitacao != numero &&
                (!FCarregaSolicitacao() || Solicitacao.NumSolicitacao != numero))
                return;
            confirmaExclusao();
        } else {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"),
                                  S("Informe uma solicitação antes de excluir."));
            EdtSolicitacao->setFocus();
        }
        return;
    }
    if (Modo != u"I" && Modo != u"A")
        return;
    if (Modo == u"A" && Solicitacao.NumSolicitacao == 0) {
        EdtSolicitacao->setFocus();
        return;
    }
    if (!FValidaDados()) {
        SolicitacaoCarregada = Modo == u"A";
        return;
    }
    PMontaSolicitacao();
    try {
        const SolicitacaoGravada g =
            PGravaSolicitacao(conexao(), shell::sessaoAtual(), Modo == u"I", Solicitacao, m_itens);
        PEsvaziaGrade();
        PLimpaItem();
        PExecutaModo();
        Status->setText(Status->text() + S(" - solicitação %1 gravada").arg(g.NumSolicitacao));
    } catch (const shell::ErroNegocio &e) {
        SolicitacaoCarregada = Modo == u"A";
        shell::mostraMensagem(shell::TipoMensagem::Erro, S("Erro"),
                              S("A solicitação não foi gravada:\r") + e.texto());
    } catch (const std::exception &e) {
        SolicitacaoCarregada = Modo == u"A";
        shell::mostraMensagem(shell::TipoMensagem::Erro, S("Erro"),
                              S("A solicitação não foi gravada:\r") + QString::fromUtf8(e.what()));
    }
}

void TfrmProdutosNaoDisponiveis::BtCancelarClick()
{
    SolicitacaoCarregada = false;
    Solicitacao = {};
    EdtSolicitacao->clear();
    PLimpaCabecalho();
    PLimpaItem();
    PHabilitaCabecalho(false);
    PHabilitaItem(false);
    ModoItem.clear();
    PModoInicial();
    PDesabilitaBotoesItem();
    PEsvaziaGrade();
    Status->clear();
}

void TfrmProdutosNaoDisponiveis::BtPesqClick()
{
    const int numero = TfrmPesqSolProdNaoDisp::FEscolhe(this, &conexao());
    if (numero <= 0)
        return;
    EdtSolicitacao->setEnabled(true);
    EdtSolicitacao->setText(QString::number(numero));
    SolicitacaoCarregada = true;
    executaModo(S("C"));
}

void TfrmProdutosNaoDisponiveis::BtListaClick()
{
    TRlSolProd::executa(this, &conexao());
}

bool TfrmProdutosNaoDisponiveis::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    // The checks that move the focus themselves keep Enter.
    if (foco == EdtSolicitacao) {
        FCarregaSolicitacao();
        return true;
    }
    if (foco == CodCliente) {
        FValidaCliente();
        return true;
    }
    if (foco == CodProd) {
        // An item being changed keeps its stored description and price while its code stays.
        const int linha = GridItens->currentRow();
        if (ModoItem == u"A" && linha >= 0 && linha < int(m_itens.size()) &&
            m_itens[std::size_t(linha)].CodProd == shell::FZeroEsquerda(CodProd->text().trimmed(), 6)) {
            DadosProduto =
                TClassSolProdNaoDispDAO(conexao()).FCarregaProduto(m_itens[std::size_t(linha)].CodProd);
            return TFrmChildBasico::FTeclaEnter(tecla);
        }
        PValidaProduto();
        return true;
    }
    if (foco == CodVendedor && CodVendedor->text().trimmed().isEmpty())
        return shell::FAbreListaDoCodigoVazio(CodVendedor, MostraVendedor) ||
               TFrmChildBasico::FTeclaEnter(tecla);
    if (foco == CodGrade && CodGrade->text().trimmed().isEmpty())
        return shell::FAbreListaDoCodigoVazio(CodGrade, MostraGrade) || true;
    bool ok = true;
    if (foco == MaskData)
        ok = FValidaData();
    else if (foco == CodVendedor)
        ok = FValidaVendedor();
    else if (foco == CodGrade)
        ok = FValidaGrade();
    if (!ok)
        return true;
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TfrmProdutosNaoDisponiveis::FTeclaEsc(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (auto *c = qobject_cast<QComboBox *>(foco); c && c->view()->isVisible())
        return false;
    // Esc while a product is being typed drops only that product.
    if (ModoItem == u"I" || ModoItem == u"A") {
        BtCanItemClick();
        return true;
    }
    const bool fecha = BtCons->isEnabled() && Modo.isEmpty();
    if (fecha)
        return TFrmChildBasico::FTeclaEsc(tecla);
    BtCancelarClick();
    return true;
}

} // namespace pdv
