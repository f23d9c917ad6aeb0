#include "Encerrantes.h"

#include "security/Administrador.h"
#include "security/ui/DigitaData.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "station/ListaTurnos.h"
#include "station/MensagensPosto.h"
#include "station/ui/CoresGrades.h"
#include "station/ui/GradeMascara.h"
#include "station/ui/ListaTurnos.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace posto {

using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

void informa(const QString &texto)
{
    mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

const std::array<const char *, kCamposFrentista> kLegendas = {"Dinheiro:",
                                                              "Convênio:",
                                                              "Cheque:",
                                                              "Pré-Datado:",
                                                              "Receber:",
                                                              "Tickets:",
                                                              "Cartão:",
                                                              "Carta Frete:",
                                                              "CTF:",
                                                              "Cheque Troco:",
                                                              "Crédito:",
                                                              "Cons. Próprio:",
                                                              "Desconto:",
                                                              "Sangria:",
                                                              "Suprimento:",
                                                              "Vales:",
                                                              "Despesas em Dinheiro:",
                                                              "Despesas em Ch. Troco:",
                                                              "Troca em Cheque:",
                                                              "Troca em Cheque-Pre:",
                                                              "Troca em Carta Frete:",
                                                              "Troca em Cartão:",
                                                              "Troca por Dinheiro:",
                                                              "Troca por Ch. Troco:",
                                                              "Rec. em Cheque:",
                                                              "Rec. em Cheque-Pre:",
                                                              "Rec. em Carta Frete:",
                                                              "Rec. em Cartão:",
                                                              "Rec. por Dinheiro:",
                                                              "Troco Rec. Dinheiro:",
                                                              "Troco Rec. Ch. Troco:"};

const std::array<const char *, kCamposFrentista> kLegendasTotais = {"Total Dinheiro R$:",
                                                                    "Total Convenio R$:",
                                                                    "Total Cheque R$:",
                                                                    "Total Pré-Datado R$:",
                                                                    "Total a Prazo R$:",
                                                                    "Total Tickets R$:",
                                                                    "Total Cartão R$:",
                                                                    "Total  Carta Frete R$:",
                                                                    "Total CTF R$:",
                                                                    "Total Cheque Troco R$:",
                                                                    "Total Credito R$:",
                                                                    "Consumo Próprio R$:",
                                                                    "Desc. em cupom R$:",
                                                                    "Total Sangria R$:",
                                                                    "Total Suprimento R$:",
                                                                    "Total Vales R$:",
                                                                    "Total Desp. Dinheiro R$:",
                                                                    "Total Desp. Ch. Troco R$:",
                                                                    "Total Troca por Cheques: R$:",
                                                                    "Total Troca por Predatados R$:",
                                                                    "Total Troca por Carta Frete R$:",
                                                                    "Total Troca por Cartão R$:",
                                                                    "Total Troca em Dinheiro R$:",
                                                                    "Total Troca em ChTroco R$:",
                                                                    "Total Rec. em Cheque R$:",
                                                                    "Total Rec. em Cheque-Pre R$:",
                                                                    "Total Rec. em Carta Frete R$:",
                                                                    "Total Rec. em Cartão R$:",
                                                                    "Total Rec. por Dinheiro R$:",
                                                                    "Total Troco Rec. Dinheiro R$:",
                                                                    "Total Troco Rec. Ch. Troco R$:"};

QString dinheiro(const Decimal &d)
{
    return shell::FArredonda(2, d).texto(2, QLatin1Char(','));
}

QString litros(const Decimal &d)
{
    return d.texto(3, QLatin1Char(','));
}

// An amount as typed (shell::FLeNumeroDigitado); empty is 0.
std::optional<Decimal> valorDigitado(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return Decimal();
    return shell::FLeNumeroDigitado(texto, 2);
}

QLineEdit *campoNumero(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(120);
    return e;
}

QTableWidgetItem *celula(const QString &texto, bool direita, bool editavel)
{
    auto *i = new QTableWidgetItem(texto);
    if (direita)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!editavel)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

TFEncerrantes::TFEncerrantes(db::Conexao &conexao, QWidget *parent) : TFrmModos(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FEncerrantes"));
    setWindowTitle(QStringLiteral("Fechamento de turno"));
    defineConexao(&conexao);

    const MoldeModos molde = FMontaMolde(this);
    QVBoxLayout *externo = molde.externo;
    m_corpo = molde.corpo;
    auto *v = new QVBoxLayout(m_corpo);
    v->setContentsMargins(0, 0, 0, 0);

    auto *cab = new QHBoxLayout;
    FCamposTurno(m_corpo, CodTurno, MostraTurno, 220);
    DtAbertura = new shell::EditorData(m_corpo);
    DtAbertura->setObjectName(QStringLiteral("DtAbertura"));
    DtAbertura->setMaximumWidth(110);
    DtMovimento = new shell::EditorData(m_corpo);
    DtMovimento->setObjectName(QStringLiteral("DtMovimento"));
    DtMovimento->setMaximumWidth(110);
    SpPesqTurnos = new QPushButton(QStringLiteral("F12"), m_corpo);
    SpPesqTurnos->setObjectName(QStringLiteral("SpPesqTurnos"));
    SpPesqTurnos->setToolTip(QStringLiteral("  Listagem de turnos em aberto..."));
    cab->addWidget(new QLabel(QStringLiteral("Turno:"), m_corpo));
    cab->addWidget(CodTurno);
    cab->addWidget(MostraTurno);
    cab->addWidget(new QLabel(QStringLiteral("Dt. Abertura:"), m_corpo));
    cab->addWidget(DtAbertura);
    cab->addWidget(new QLabel(QStringLiteral("Dt. Encerrante:"), m_corpo));
    cab->addWidget(DtMovimento);
    cab->addWidget(SpPesqTurnos);
    cab->addStretch(1);
    v->addLayout(cab);

    PCEncerra = new QTabWidget(m_corpo);
    PCEncerra->setObjectName(QStringLiteral("PCEncerra"));
    GridBombas = new QTableWidget(0, 6, PCEncerra);
    GridBombas->setObjectName(QStringLiteral("GridBombas"));
    GridBombas->setHorizontalHeaderLabels({QStringLiteral("Bico"), QStringLiteral("Produto"),
                                           QStringLiteral("Inicial"), QStringLiteral("Final"),
                                           QStringLiteral("Aferição"), QStringLiteral("Saída")});
    GridBombas->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridBombas->setSelectionMode(QAbstractItemView::SingleSelection);
    // The readings with thousands dots only as shown: the editor opens on the plain value.
    auto *mascaras = new TDelegadoMascara(GridBombas);
    for (int c : {2, 3, 4})
        mascaras->defineMascara(c, QStringLiteral("###,###,##0.000"));
    mascaras->defineMascara(5, QStringLiteral("0.000"));
    GridBombas->setItemDelegate(mascaras);
    GridBombas->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed);
    PCEncerra->addTab(GridBombas, QStringLiteral("&Bombas/Bicos"));

    GridProd = new QTableWidget(0, 8, PCEncerra);
    GridProd->setObjectName(QStringLiteral("GridProd"));
    GridProd->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Descrição"),
                                         QStringLiteral("Quantidade"), QStringLiteral("Vlr. Unit."),
                                         QStringLiteral("Vlr. Desc."), QStringLiteral("Tot.Mov.Bomba"),
                                         QStringLiteral("Tot.Mov.ECF"), QStringLiteral("Tanque")});
    GridProd->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridProd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *paginaProd = new QWidget(PCEncerra);
    auto *vprod = new QVBoxLayout(paginaProd);
    GridProd->setParent(paginaProd);
    vprod->addWidget(GridProd, 1);
    auto *legenda = new QHBoxLayout;
    for (auto [texto, cor] :
         {std::pair{"Combustíveis", kCorFundoBotao}, std::pair{"Serviços", kCorServicos}}) {
        auto *l = new QLabel(QString::fromUtf8(texto), paginaProd);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::StyledPanel);
        l->setContentsMargins(6, 2, 6, 2);
        QPalette pl = l->palette();
        pl.setColor(QPalette::Window, cor);
        l->setPalette(pl);
        legenda->addWidget(l);
    }
    legenda->addStretch(1);
    vprod->addLayout(legenda);
    PCEncerra->addTab(paginaProd, QStringLiteral("Totalização dos &Produtos"));

    auto *caixa = new QWidget(PCEncerra);
    auto *hc = new QHBoxLayout(caixa);
    auto *vl = new QVBoxLayout;
    vl->addWidget(new QLabel(QStringLiteral("Lista de Frentistas:"), caixa));
    MostraFrentistas = new QListWidget(caixa);
    MostraFrentistas->setObjectName(QStringLiteral("MostraFrentistas"));
    MostraFrentistas->setMaximumWidth(260);
    vl->addWidget(MostraFrentistas, 1);
    hc->addLayout(vl);
    auto *gf = new QGridLayout;
    for (int k = 0; k < kCamposFrentista; ++k) {
        const int linha = k % 8, coluna = (k / 8) * 2;
        camposFrentista[std::size_t(k)] =
            campoNumero(caixa, QStringLiteral("Frent%1").arg(FColunaFrentista(CampoFrentista(k))));
        gf->addWidget(new QLabel(QString::fromUtf8(kLegendas[std::size_t(k)]), caixa), linha, coluna,
                      Qt::AlignRight);
        gf->addWidget(camposFrentista[std::size_t(k)], linha, coluna + 1);
    }
    TotalFrent = campoNumero(caixa, QStringLiteral("TotalFrent"));
    TotalFrent->setReadOnly(true);
    gf->addWidget(new QLabel(QStringLiteral("Valor Total:"), caixa), 8, 6, Qt::AlignRight);
    gf->addWidget(TotalFrent, 8, 7);
    hc->addLayout(gf, 1);
    PCEncerra->addTab(caixa, QStringLiteral("Fechamento do &Caixa"));

    auto *tot = new QWidget(PCEncerra);
    auto *gt = new QGridLayout(tot);
    for (int k = 0; k < kCamposFrentista; ++k) {
        const int linha = k % 9, coluna = (k / 9) * 2;
        totais[std::size_t(k)] = campoNumero(tot, QStringLiteral("Total%1").arg(k));
        totais[std::size_t(k)]->setReadOnly(true);
        gt->addWidget(new QLabel(QString::fromUtf8(kLegendasTotais[std::size_t(k)]), tot), linha, coluna,
                      Qt::AlignRight);
        gt->addWidget(totais[std::size_t(k)], linha, coluna + 1);
    }
    int r = 4;
    for (auto [campo, nome, legenda] :
         {std::tuple{&Caixa, "Caixa", "Total do Caixa R$:"},
          std::tuple{&Movimento, "Movimento", "Total Movimento ECF R$:"},
          std::tuple{&MovimentoAux, "MovimentoAux", "Total Movimento Bomba R$:"},
          std::tuple{&Diferenca, "Diferenca", "Diferença R$:"},
          std::tuple{&DiferencaECF_Bomba, "DiferencaECF_Bomba", "Diferença ECF - Bomba R$:"}}) {
        *campo = campoNumero(tot, QString::fromLatin1(nome));
        (*campo)->setReadOnly(true);
        gt->addWidget(new QLabel(QString::fromUtf8(legenda), tot), r, 6, Qt::AlignRight);
        gt->addWidget(*campo, r++, 7);
    }
    PCEncerra->addTab(tot, QStringLiteral("Total do Caixa"));
    v->addWidget(PCEncerra, 1);

    GridPesq =
        FPainelPesquisa(this, externo, PPesq, QStringLiteral("GridPesq"),
                        {QStringLiteral("Dt. Abertura"), QStringLiteral("Dt. Encerra"),
                         QStringLiteral("Hr. Encerra"), QStringLiteral("Turno"), QStringLiteral("Descrição")},
                        {}, &LbPesq);
    LbStatus = FRotuloStatus(this, externo);
    BarraProgress = new QProgressBar(this);
    BarraProgress->setObjectName(QStringLiteral("BarraProgress"));
    BarraProgress->setVisible(false);
    externo->addWidget(BarraProgress);

    LinhaBotoes botao(this, externo);
    BtIncluir = botao("BtIncluir", "Incluir (F2)");
    BtAlterar = botao("BtAlterar", "Alterar (F3)");
    BtExcluir = botao("BtExcluir", "Excluir (F4)");
    BtConsultar = botao("BtConsultar", "Consultar (F5)");
    BtImprimir = botao("BtImprimir", "Imprimir (F7)");
    BtPesquisar = botao("BtPesquisar", "Pesquisar (F8)");
    BtOk = botao("BtOk", "Confirmar (F9)");
    BtCancelar = botao("BtCancelar", "Cancelar");
    BtAnterior = botao("BtAnterior", "Anterior");
    BtProximo = botao("BtProximo", "Próximo");
    BtEncAutomatico = botao("BtEncAutomatico", "Enc. Automáticos", "Imprimir encerrantes automaticos");
    BtSair = botao("BtSair", "&Sair");
    ligaBotoesModo(BtIncluir, BtAlterar, BtExcluir, BtConsultar,
                   [this](shell::ModoTela m) { PAtivaModo(m); });
    defineTeclaF(7, BtImprimir);
    defineTeclaF(8, BtPesquisar);
    defineTeclaF(9, BtOk);
    defineTeclaF(12, SpPesqTurnos);
    // The comparison has no place on the bar: F10 reaches it once a stored closing is on show.
    BtCompara = new QPushButton(QStringLiteral("Comparar Encerrantes"), this);
    BtCompara->setObjectName(QStringLiteral("BtCompara"));
    BtCompara->setVisible(false);
    BtCompara->setEnabled(false);
    connect(BtCompara, &QPushButton::clicked, this, &TFEncerrantes::BtComparaClick);
    defineTeclaF(10, BtCompara, Pressiona::Habilitado);

    connect(BtPesquisar, &QPushButton::clicked, this, &TFEncerrantes::BtPesquisarClick);
    connect(BtOk, &QPushButton::clicked, this, &TFEncerrantes::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFEncerrantes::BtCancelarClick);
    connect(BtAnterior, &QPushButton::clicked, this, &TFEncerrantes::BtAntClick);
    connect(BtProximo, &QPushButton::clicked, this, &TFEncerrantes::BtProxClick);
    connect(BtSair, &QPushButton::clicked, this, &TFEncerrantes::fecha);
    connect(BtEncAutomatico, &QPushButton::clicked, this, &TFEncerrantes::BtEncAutomaticoClick);
    connect(BtImprimir, &QPushButton::clicked, this, &TFEncerrantes::PImprime);
    connect(SpPesqTurnos, &QPushButton::clicked, this, &TFEncerrantes::SpPesqTurnosClick);
    connect(GridPesq, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { PCarregaLinhaPesquisa(l); });
    connect(MostraFrentistas, &QListWidget::currentRowChanged, this, &TFEncerrantes::PSelecionaFrentista);
    connect(MostraTurno, &QComboBox::activated, this,
            [this](int i) { CodTurno->setText(MostraTurno->itemData(i).toString()); });
    connect(CodTurno, &QLineEdit::textEdited, this, [this] {
        MostraTurno->setCurrentIndex(
            MostraTurno->findData(CodTurno->text().rightJustified(2, QLatin1Char('0'))));
    });
    connect(PCEncerra, &QTabWidget::currentChanged, this, [this] {
        if (!m_enc.bicos.empty()) {
            PMontaGridProdutos(m_cx, m_enc, m_param);
            mostraProdutos();
            mostraTotais();
        }
    });
    // A reading typed and left with Enter is checked; left otherwise it waits for its Enter.
    // The delegate closes its editor with SubmitModelCache only for Enter.
    connect(GridBombas->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint dica) {
                if (dica == QAbstractItemDelegate::SubmitModelCache)
                    PConfirmaCelula(GridBombas->currentRow(), GridBombas->currentColumn());
            });
    for (int k = 0; k < kCamposFrentista; ++k)
        connect(camposFrentista[std::size_t(k)], &QLineEdit::editingFinished, this,
                [this, k] { alteraCampo(CampoFrentista(k)); });
    PEstadoInicial();
}

void TFEncerrantes::carregaTabelas()
{
    m_tabelasLidas = true;
    for (const db::Linha &t :
         m_cx.consultar(QStringLiteral("SELECT CODTURNO, DESCRICAO FROM TURNOS ORDER BY CODTURNO")))
        MostraTurno->addItem(t.texto(u"DESCRICAO").trimmed(), t.texto(u"CODTURNO"));
    MostraTurno->setCurrentIndex(-1);
    m_param = FCarregaParametrosEncerrante(m_cx, shell::globais().CodEmpresaAtual,
                                           shell::globais().GrupoCombustivelEcf);
    const QString contas = FMensagemContasEncerrante(m_param);
    if (!contas.isEmpty())
        informa(contas);
}

void TFEncerrantes::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    if (!m_tabelasLidas && m_cx.conectado())
        carregaTabelas();
    leNivelAcesso();
    if (m_modo == shell::ModoTela::Nenhum && !m_carregado)
        PEstadoInicial();
}

void TFEncerrantes::PLimpaCampos()
{
    m_mostrando = true;
    m_enc = {};
    m_frentista = -1;
    GridBombas->setRowCount(0);
    GridProd->setRowCount(0);
    MostraFrentistas->clear();
    for (QLineEdit *e : camposFrentista)
        e->setText(dinheiro(Decimal(0)));
    for (QLineEdit *e : totais)
        e->setText(dinheiro(Decimal(0)));
    for (QLineEdit *e : {TotalFrent, Caixa, Movimento, MovimentoAux, Diferenca, DiferencaECF_Bomba})
        e->setText(dinheiro(Decimal(0)));
    PCEncerra->setCurrentIndex(0);
    m_mostrando = false;
}

void TFEncerrantes::PCabecalhoEnabled(bool sim)
{
    for (QWidget *w : {static_cast<QWidget *>(CodTurno), static_cast<QWidget *>(MostraTurno),
                       static_cast<QWidget *>(DtAbertura), static_cast<QWidget *>(DtMovimento)})
        w->setEnabled(sim);
}

void TFEncerrantes::PDadosEnabled(bool sim)
{
    m_direitos =
        FDireitosEncerrante(m_param, seguranca::FUsuarioAdministrador(shell::globais().UsuarioAtual), sim);
    for (int k = 0; k < kCamposFrentista; ++k)
        camposFrentista[std::size_t(k)]->setReadOnly(!m_direitos.podeEditar(CampoFrentista(k)));
    mostraBombas();
}

void TFEncerrantes::mostraPesquisa(bool sim)
{
    m_corpo->setVisible(!sim);
    PPesq->setVisible(sim);
}

void TFEncerrantes::PEstadoInicial()
{
    m_modo = shell::ModoTela::Nenhum;
    m_carregado = false;
    mostraPesquisa(false);
    PCabecalhoEnabled(false);
    CodTurno->clear();
    MostraTurno->setCurrentIndex(-1);
    DtAbertura->clear();
    DtMovimento->clear();
    PLimpaCampos();
    PDadosEnabled(false);
    LbStatus->clear();
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtPesquisar})
        habilita(b, true);
    for (QPushButton *b : {BtOk, BtCancelar, BtAnterior, BtProximo, SpPesqTurnos, BtImprimir, BtCompara})
        b->setEnabled(false);
}

void TFEncerrantes::PAtivaModo(shell::ModoTela modo)
{
    static const std::map<shell::ModoTela, QString> status{
        {shell::ModoTela::Inclusao, QStringLiteral("  Inclusão")},
        {shell::ModoTela::Alteracao, QStringLiteral("  Alteração")},
        {shell::ModoTela::Exclusao, QStringLiteral("  Exclusão")},
        {shell::ModoTela::Consulta, QStringLiteral("  Consulta")}};
    m_modo = modo;
    mostraPesquisa(false);
    LbStatus->setText(textoStatus(status, m_modo));
    PExecutaOpcao();
}

void TFEncerrantes::PExecutaOpcao()
{
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtPesquisar, BtAnterior, BtProximo,
                           BtOk, SpPesqTurnos, BtImprimir})
        b->setEnabled(false);
    BtCancelar->setEnabled(true);
    if (m_carregado && m_modo != shell::ModoTela::Inclusao) {
        m_carregado = false;
        if (m_modo == shell::ModoTela::Alteracao || m_modo == shell::ModoTela::Exclusao) {
            const QString posterior = FConfereUltimoEncerramento(m_cx, m_enc);
            if (!posterior.isEmpty()) {
                informa(posterior);
                PEstadoInicial();
                return;
            }
        }
        if (m_modo == shell::ModoTela::Exclusao) {
            excluiCarregado();
            return;
        }
        // Consultar only shows; Alterar opens the readings and amounts.
        PDadosEnabled(m_modo == shell::ModoTela::Alteracao);
        BtOk->setEnabled(m_modo == shell::ModoTela::Alteracao);
        PCEncerra->setCurrentIndex(0);
        GridBombas->setFocus();
        return;
    }
    PCabecalhoEnabled(true);
    PLimpaCampos();
    PDadosEnabled(false);
    CodTurno->clear();
    MostraTurno->setCurrentIndex(-1);
    DtAbertura->clear();
    DtMovimento->clear();
    const bool inclusao = m_modo == shell::ModoTela::Inclusao;
    DtAbertura->setEnabled(inclusao);
    SpPesqTurnos->setEnabled(inclusao);
    CodTurno->setFocus();
}

bool TFEncerrantes::CodTurnoExit2()
{
    if (!CodTurno->isEnabled())
        return true;
    const QString codigo = CodTurno->text().trimmed().rightJustified(2, QLatin1Char('0'));
    if (CodTurno->text().trimmed().isEmpty()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"), posto::kMsgTurnoMovimentoEmBranco);
        CodTurno->setFocus();
        return false;
    }
    if (m_cx.consultar(QStringLiteral("SELECT 1 AS N FROM TURNOS WHERE CODTURNO = :P"),
                       {{QStringLiteral("P"), codigo}})
            .vazio()) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Aviso"), posto::kMsgTurnoNaoCadastrado);
        CodTurno->clear();
        CodTurno->setFocus();
        return false;
    }
    CodTurno->setText(codigo);
    MostraTurno->setCurrentIndex(MostraTurno->findData(codigo));
    return true;
}

bool TFEncerrantes::DtMovimentoExit2()
{
    if (!CodTurnoExit2())
        return false;
    const bool inclusao = m_modo == shell::ModoTela::Inclusao;
    if (inclusao && !DtAbertura->valor().isValid()) {
        informa(QStringLiteral("Data de abertura inválida!"));
        DtAbertura->setFocus();
        return false;
    }
    if (!DtMovimento->valor().isValid()) {
        informa(QStringLiteral("Data de fechamento inválida!"));
        DtMovimento->setFocus();
        return false;
    }
    const QString empresa = shell::globais().CodEmpresaAtual;
    InicioEncerrante r =
        inclusao ? FIniciaEncerramento(m_cx, empresa, CodTurno->text(), DtAbertura->valor(),
                                       DtMovimento->valor(), m_param)
                 : FCarregaEncerramento(m_cx, empresa, CodTurno->text(), DtMovimento->valor(), m_param);
    if (!shell::mostraRecusa(this, r)) {
        if (r.texto == posto::kMsgSemBombas) {
            fecha();
            return false;
        }
        CodTurno->clear();
        DtMovimento->clear();
        CodTurno->setFocus();
        return false;
    }
    m_enc = std::move(r.encerramento);
    shell::globais().ControleTurnoAtual = m_enc.controles.join(QLatin1Char(','));
    if (!inclusao) {
        DtAbertura->defineValor(m_enc.dtAbertura);
        m_carregado = true;
        PMostraDados();
        PCabecalhoEnabled(false);
        if (m_modo == shell::ModoTela::Consulta) {
            m_carregado = true;
            habilita(BtAlterar, true);
            habilita(BtExcluir, true);
            BtImprimir->setEnabled(true);
            PDadosEnabled(false);
            return true;
        }
        PExecutaOpcao();
        return true;
    }
    PMostraDados();
    PCabecalhoEnabled(false);
    SpPesqTurnos->setEnabled(false);
    PDadosEnabled(true);
    BtOk->setEnabled(true);
    PCEncerra->setCurrentIndex(0);
    GridBombas->setFocus();
    if (GridBombas->rowCount() > 0)
        GridBombas->setCurrentCell(0, kColunaFinal);
    return true;
}

void TFEncerrantes::PMostraDados()
{
    BtCompara->setEnabled(m_enc.gravado());
    m_mostrando = true;
    MostraFrentistas->clear();
    for (const Frentista &f : m_enc.frentistas)
        MostraFrentistas->addItem(f.nome.trimmed().isEmpty() ? f.codVendedor : f.nome.trimmed());
    m_mostrando = false;
    mostraBombas();
    mostraProdutos();
    // An empty list selects nothing.
    if (!m_enc.frentistas.empty())
        MostraFrentistas->setCurrentRow(0);
    else
        PSelecionaFrentista(-1);
    mostraTotais();
}

void TFEncerrantes::mostraBombas()
{
    m_mostrando = true;
    GridBombas->setRowCount(int(m_enc.bicos.size()));
    for (int i = 0; i < int(m_enc.bicos.size()); ++i) {
        const LinhaBico &b = m_enc.bicos[std::size_t(i)];
        GridBombas->setItem(i, 0, celula(b.codBico, false, false));
        GridBombas->setItem(i, 1, celula(b.produto, false, false));
        GridBombas->setItem(i, 2, celula(litros(b.inicial), true, false));
        GridBombas->setItem(i, 3, celula(litros(b.final), true, m_direitos.finalBomba));
        GridBombas->setItem(i, 4, celula(litros(b.afericao), true, m_direitos.afericao));
        GridBombas->setItem(i, 5, celula(litros(b.saida), true, false));
        for (int c : {3, 4})
            PPintaCelulaBicoEncerrante(GridBombas->item(i, c), c);
    }
    GridBombas->resizeColumnToContents(0);
    // Wide enough for a reading in the tens of millions, wider when a cell needs it.
    const auto *mascaras = static_cast<const TDelegadoMascara *>(GridBombas->itemDelegate());
    const QFontMetrics fm = GridBombas->fontMetrics();
    for (int c = 2; c <= 5; ++c) {
        int largura = fm.horizontalAdvance(QStringLiteral("99.999.999,999"));
        for (int l = 0; l < GridBombas->rowCount(); ++l)
            largura = std::max(
                largura, fm.horizontalAdvance(mascaras->textoExibido(GridBombas->model()->index(l, c))));
        GridBombas->setColumnWidth(c, largura + 16);
    }
    m_mostrando = false;
}

void TFEncerrantes::mostraProdutos()
{
    GridProd->setRowCount(int(m_enc.produtos.size()));
    for (int i = 0; i < int(m_enc.produtos.size()); ++i) {
        const LinhaProduto &p = m_enc.produtos[std::size_t(i)];
        const QString tanque = p.codGrade == QLatin1String("0000")
                                   ? QString()
                                   : p.codGrade.left(2) + QLatin1Char('/') + p.codGrade.mid(2, 2);
        const QStringList textos = {p.codProd,
                                    p.descricao,
                                    litros(p.quantidade),
                                    litros(p.vlrUnit),
                                    dinheiro(p.vlrDesc),
                                    dinheiro(p.totalBomba),
                                    dinheiro(p.totalItem),
                                    tanque};
        for (int c = 0; c < textos.size(); ++c) {
            GridProd->setItem(i, c, celula(textos[c], c >= 2 && c <= 6, false));
            PPintaCelulaProdutoEncerrante(GridProd->item(i, c), p.flag);
        }
    }
}

void TFEncerrantes::mostraTotais()
{
    PCalculaResultados(m_enc);
    const TotaisEncerrante &t = m_enc.totais;
    for (int k = 0; k < kCamposFrentista; ++k)
        totais[std::size_t(k)]->setText(dinheiro(t.soma[std::size_t(k)]));
    Caixa->setText(dinheiro(t.caixa));
    Movimento->setText(dinheiro(t.movimento));
    MovimentoAux->setText(dinheiro(t.movimentoAux));
    Diferenca->setText(dinheiro(t.diferenca));
    DiferencaECF_Bomba->setText(dinheiro(t.diferencaEcfBomba));
}

void TFEncerrantes::PSelecionaFrentista(int indice)
{
    if (m_mostrando)
        return;
    m_frentista = indice;
    m_mostrando = true;
    const bool valido = indice >= 0 && indice < int(m_enc.frentistas.size());
    for (int k = 0; k < kCamposFrentista; ++k)
        camposFrentista[std::size_t(k)]->setText(
            dinheiro(valido ? m_enc.frentistas[std::size_t(indice)].valores[std::size_t(k)] : Decimal(0)));
    TotalFrent->setText(dinheiro(valido ? m_enc.frentistas[std::size_t(indice)].total() : Decimal(0)));
    m_mostrando = false;
}

void TFEncerrantes::alteraCampo(CampoFrentista campo)
{
    QLineEdit *e = camposFrentista[std::size_t(campo)];
    if (m_mostrando || e->isReadOnly() || m_frentista < 0)
        return;
    const std::optional<Decimal> v = valorDigitado(e->text());
    if (!v || !FAlteraFrentista(m_enc, m_frentista, campo, *v, m_direitos)) {
        if (!v)
            informa(shell::kMsgValorInvalido);
        PSelecionaFrentista(m_frentista);
        return;
    }
    e->setText(dinheiro(*v));
    TotalFrent->setText(dinheiro(m_enc.frentistas[std::size_t(m_frentista)].total()));
    mostraTotais();
}

void TFEncerrantes::PConfirmaCelula(int linha, int coluna)
{
    if (linha < 0 || linha >= int(m_enc.bicos.size()))
        return;
    const bool pode = (coluna == kColunaFinal && m_direitos.finalBomba) ||
                      (coluna == kColunaAfericao && m_direitos.afericao);
    if (!pode)
        return;
    QTableWidgetItem *item = GridBombas->item(linha, coluna);
    const QString texto = item ? item->text() : QString();
    LinhaBico &bico = m_enc.bicos[std::size_t(linha)];
    LeituraBico r = FFormataGridBombas(bico, coluna, texto, m_param);
    if (r.perguntaVirada)
        r = FFormataGridBombas(bico, coluna, texto, m_param,
                               shell::confirma(r.titulo, r.texto) ? RespostaVirada::Confirmada
                                                                  : RespostaVirada::Negada);
    mostraBombas();
    PMontaGridProdutos(m_cx, m_enc, m_param);
    mostraProdutos();
    mostraTotais();
    if (!shell::mostraRecusa(this, r)) {
        GridBombas->setCurrentCell(linha, coluna);
        return;
    }
    if (coluna == kColunaFinal)
        GridBombas->setCurrentCell(linha, kColunaAfericao);
    else if (linha + 1 < GridBombas->rowCount())
        GridBombas->setCurrentCell(linha + 1, kColunaFinal);
    else
        PCEncerra->setFocus();
}

void TFEncerrantes::BtOkClick()
{
    if (!BtOk->isEnabled())
        return;
    const QString recusa = FConfereCaixa(m_enc, m_param);
    if (!recusa.isEmpty()) {
        informa(recusa);
        PCEncerra->setCurrentIndex(2);
        if (!m_enc.frentistas.empty())
            MostraFrentistas->setCurrentRow(0);
        camposFrentista[std::size_t(CampoFrentista::Dinheiro)]->setFocus();
        return;
    }
    try {
        PGravaEncerrante(m_cx, shell::sessaoAtual(), m_enc, m_param);
    } catch (const shell::ErroNegocio &e) {
        // The typed closing stays on the form for another try.
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
        return;
    }
    m_carregado = false;
    PExecutaOpcao();
}

void TFEncerrantes::excluiCarregado()
{
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Deseja excluir este encerramento?"))) {
        BtCancelarClick();
        return;
    }
    try {
        PExcluiEncerrante(m_cx, shell::sessaoAtual(), m_enc, m_param);
    } catch (const shell::ErroNegocio &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    }
    PExecutaOpcao();
}

void TFEncerrantes::BtCancelarClick()
{
    PEstadoInicial();
}

void TFEncerrantes::BtPesquisarClick()
{
    if (!BtPesquisar->isEnabled() || !seguranca::FPedePeriodo(this))
        return;
    const auto data = [](const QString &t) { return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); };
    m_pesquisa = FPesquisaEncerramentos(m_cx, shell::globais().CodEmpresaAtual,
                                        data(seguranca::PeriodoInicial()), data(seguranca::PeriodoFinal()));
    if (m_pesquisa.empty()) {
        informa(QStringLiteral("Não há registo de encerrantes no período digitado!"));
        return;
    }
    GridPesq->setRowCount(int(m_pesquisa.size()));
    for (int i = 0; i < int(m_pesquisa.size()); ++i) {
        const ResumoEncerramento &r = m_pesquisa[std::size_t(i)];
        const QStringList textos = {r.dtAbertura.toString(QStringLiteral("dd/MM/yyyy")),
                                    r.dtEncerra.toString(QStringLiteral("dd/MM/yyyy")), r.hrEncerra,
                                    r.codTurno, r.descricao};
        for (int c = 0; c < textos.size(); ++c)
            GridPesq->setItem(i, c, celula(textos[c], false, false));
    }
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtPesquisar, BtOk})
        b->setEnabled(false);
    BtCancelar->setEnabled(true);
    LbPesq->setText(QStringLiteral("  Pesquisa de Encerrantes - Total de Registros Filtrados: %1")
                        .arg(m_pesquisa.size()));
    mostraPesquisa(true);
    GridPesq->setFocus();
    GridPesq->setCurrentCell(0, 0);
}

void TFEncerrantes::PCarregaLinhaPesquisa(int linha)
{
    if (linha < 0 || linha >= int(m_pesquisa.size()))
        return;
    m_linhaPesquisa = linha;
    const ResumoEncerramento &r = m_pesquisa[std::size_t(linha)];
    InicioEncerrante c =
        FCarregaEncerramento(m_cx, shell::globais().CodEmpresaAtual, r.codTurno, r.dtEncerra, m_param);
    if (!shell::mostraRecusa(this, c))
        return;
    mostraPesquisa(false);
    m_modo = shell::ModoTela::Pesquisa;
    m_enc = std::move(c.encerramento);
    // Every closing shown rebuilds the shift's control list the companions read.
    shell::globais().ControleTurnoAtual = m_enc.controles.join(QLatin1Char(','));
    m_carregado = true;
    CodTurno->setText(m_enc.codTurno);
    MostraTurno->setCurrentIndex(MostraTurno->findData(m_enc.codTurno));
    DtAbertura->defineValor(m_enc.dtAbertura);
    DtMovimento->defineValor(m_enc.dtEncerra);
    PCabecalhoEnabled(false);
    PDadosEnabled(false);
    PMostraDados();
    for (QPushButton *b : {BtAlterar, BtExcluir})
        habilita(b, true);
    for (QPushButton *b : {BtAnterior, BtProximo, BtCancelar, BtImprimir})
        b->setEnabled(true);
    LbStatus->setText(QStringLiteral("  Pesquisa"));
    MostraFrentistas->setFocus();
}

void TFEncerrantes::BtAntClick()
{
    if (m_pesquisa.empty())
        return;
    PCarregaLinhaPesquisa((m_linhaPesquisa + int(m_pesquisa.size()) - 1) % int(m_pesquisa.size()));
}

void TFEncerrantes::BtProxClick()
{
    if (m_pesquisa.empty())
        return;
    PCarregaLinhaPesquisa((m_linhaPesquisa + 1) % int(m_pesquisa.size()));
}

void TFEncerrantes::SpPesqTurnosClick()
{
    if (!SpPesqTurnos->isEnabled())
        return;
    const TurnoEscolhido t = TFListaTurnos::escolhe(m_cx, shell::globais().CodEmpresaAtual, this);
    if (t.CodTurnoEscolhido.isEmpty())
        return;
    const auto data = [](const QString &d) { return QDate::fromString(d, QStringLiteral("dd/MM/yyyy")); };
    CodTurno->setText(t.CodTurnoEscolhido);
    DtAbertura->defineValor(data(t.DtMovimentoEscolhido));
    DtMovimento->defineValor(data(t.DtTerminoEscolhido));
    DtMovimentoExit2();
}

bool TFEncerrantes::FTeclaEnter(int &tecla)
{
    QWidget *f = focusWidget();
    if (f == GridBombas) {
        PConfirmaCelula(GridBombas->currentRow(), GridBombas->currentColumn());
        tecla = 0;
        return false;
    }
    // An open editor takes the Enter itself; the cell is checked when it closes (below).
    if (f && GridBombas->isAncestorOf(f))
        return false;
    if (f == GridPesq) {
        PCarregaLinhaPesquisa(GridPesq->currentRow());
        tecla = 0;
        return false;
    }
    if (f == DtMovimento) {
        DtMovimentoExit2();
        tecla = 0;
        return false;
    }
    if (f == CodTurno || f == MostraTurno) {
        if (CodTurnoExit2())
            (DtAbertura->isEnabled() ? static_cast<QWidget *>(DtAbertura) : DtMovimento)->setFocus();
        tecla = 0;
        return false;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFEncerrantes::FTeclaEsc(int &tecla)
{
    if (m_modo != shell::ModoTela::Nenhum || m_carregado || PPesq->isVisible()) {
        BtCancelarClick();
        tecla = 0;
        return false;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

} // namespace posto
