#include "billing/variospedidos/ui/NfVarPedPosto.h"

#include "billing/faturamento/LimiteCreditoFatura.h"
#include "billing/parcelas/ObservacoesNota.h"
#include "billing/parcelas/ui/ConfObserv.h"
#include "registers/AcessoCadastros.h"
#include "registers/ui/CadCdPra.h"
#include "registers/ui/Parceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "security/ui/InfSenha.h"
#include "shell/financeiro/ChecagemCliente.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"
#include "shell/ui/Validacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kDataVazia = QStringLiteral("  /  /    ");

QLineEdit *edit(QWidget *pai, const char *nome, int largura, int maximo = 0, bool digitos = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(S(nome));
    if (maximo > 0)
        e->setMaxLength(maximo);
    e->setFixedWidth(largura);
    if (digitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), e));
    return e;
}

QLineEdit *campoData(QWidget *pai, const char *nome)
{
    QLineEdit *e = edit(pai, nome, 90);
    e->setInputMask(S("99/99/9999;_"));
    return e;
}

bool vazia(const QLineEdit *e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

std::optional<QDate> dataDe(const QLineEdit *e)
{
    if (vazia(e))
        return std::nullopt;
    const QDate d = QDate::fromString(e->text(), S("dd/MM/yyyy"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

QString zeros(const QString &t, int largura)
{
    return shell::FZeroEsquerda(t, largura);
}

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção!"), texto);
}

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"), texto);
}

QLabel *rotulo(const QString &texto, QWidget *campo, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

QHBoxLayout *linha(std::initializer_list<QWidget *> ws, bool estica = true)
{
    auto *h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : ws)
        h->addWidget(w);
    if (estica)
        h->addStretch();
    return h;
}

} // namespace

std::function<bool(TFNfVarPedPosto &, const ResultadoVariosPedidos &)> &TFNfVarPedPosto::imprimeNotas()
{
    static std::function<bool(TFNfVarPedPosto &, const ResultadoVariosPedidos &)> f;
    return f;
}

std::function<std::optional<QString>(QWidget *, const QString &, const QString &)> &
TFNfVarPedPosto::pedeTexto()
{
    static std::function<std::optional<QString>(QWidget *, const QString &, const QString &)> f =
        [](QWidget *pai, const QString &titulo, const QString &texto) -> std::optional<QString> {
        bool ok = false;
        const QString r = QInputDialog::getText(pai, titulo, texto, QLineEdit::Normal, {}, &ok);
        return ok ? std::optional<QString>(r) : std::nullopt;
    };
    return f;
}

std::function<bool(TFNfVarPedPosto &, const QString &)> &TFNfVarPedPosto::liberaCredito()
{
    static std::function<bool(TFNfVarPedPosto &, const QString &)> f = [](TFNfVarPedPosto &form,
                                                                          const QString &) {
        seguranca::TFInfSenha dialogo(form.m_cx, &form);
        dialogo.TipoPedido = QStringLiteral("51");
        dialogo.CodSenha = kCodSenhaLimiteCredito;
        dialogo.FSolicitaSenha();
        return dialogo.LiberacaoConcedida;
    };
    return f;
}

TFNfVarPedPosto::TFNfVarPedPosto(db::Conexao &conexao, QWidget *parent)
    : TFrmChildBasico(parent), m_cx(conexao)
{
    setObjectName(S("FNfVarPedPosto"));
    setWindowTitle(S("Nf de Vários Pedidos"));
    defineConexao(&conexao);
    const shell::Sessao sessao = shell::sessaoAtual();

    // The selection.
    CodOper = edit(this, "CodOper", 50, 3);
    CodCliente = edit(this, "CodCliente", 90, 8, true);
    MostraCliente = edit(this, "MostraCliente", 320);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    IncluirFaturados = new QCheckBox(S("Incluir só pedidos faturados ?"), this);
    IncluirFaturados->setObjectName(S("IncluirFaturados"));
    IncluirFaturados->setChecked(true);
    IncluirFaturados->setEnabled(false);
    CkPedObs = new QCheckBox(S("Incluir pedidos na Observação ?"), this);
    CkPedObs->setObjectName(S("CkPedObs"));
    CkPedDadosAd = new QCheckBox(S("Incluir pedidos nos Dados Ad. ?"), this);
    CkPedDadosAd->setObjectName(S("CkPedDadosAd"));
    CkPedDadosAd->setChecked(true);
    DataIni = campoData(this, "DataIni");
    DataFim = campoData(this, "DataFim");
    auto *baixa = new QLabel(S("Esta função só emite Nf de pedidos que já deram baixa no estoque"), this);
    baixa->setStyleSheet(S("color: red; text-decoration: underline;"));

    auto *gbSelecao = new QGroupBox(this);
    auto *gs = new QGridLayout(gbSelecao);
    gs->addWidget(rotulo(S("&Operação"), CodOper, this), 0, 0);
    gs->addLayout(linha({CodOper}), 0, 1);
    gs->addWidget(IncluirFaturados, 0, 2);
    gs->addWidget(rotulo(S("C&liente"), CodCliente, this), 1, 0);
    gs->addLayout(linha({CodCliente, MostraCliente}), 1, 1);
    gs->addWidget(CkPedObs, 1, 2);
    gs->addWidget(rotulo(S("Pedidos &de"), DataIni, this), 2, 0);
    gs->addLayout(linha({DataIni, new QLabel(S("a"), this), DataFim}), 2, 1);
    gs->addWidget(CkPedDadosAd, 2, 2);
    gs->addWidget(baixa, 3, 0, 1, 3);
    gs->setColumnStretch(1, 1);

    // The orders found.
    GridPedidos = new QTableWidget(1, 5, this);
    GridPedidos->setObjectName(S("GridPedidos"));
    GridPedidos->setHorizontalHeaderLabels({S("OK"), S("Tipo"), S("Pedido"), S("Data"), S("Valor")});
    GridPedidos->verticalHeader()->hide();
    GridPedidos->verticalHeader()->setDefaultSectionSize(19);
    GridPedidos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPedidos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int larguras[] = {28, 38, 79, 81, 90};
    for (int c = 0; c < 5; ++c)
        GridPedidos->setColumnWidth(c, larguras[c] + 12);
    GridPedidos->setMinimumWidth(380);
    GridPedidos->setMinimumHeight(200);
    GridPedidos->setRowCount(0);
    connect(GridPedidos, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { marcaLinha(r); });

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(S("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setFocusPolicy(Qt::NoFocus);
    Memo2->setPlainText(S("Utilize <Esc>, (ou o botão abaixo)\npara sair desta lista, e continuar o\n"
                          "faturamento (após selecionar\no(s) pedido(s))."));
    Memo2->setFixedSize(250, 80);
    Image1 = new QLabel(this);
    Image1->setObjectName(S("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_ArrowLeft).pixmap(32, 32));
    BtEncerraSelecao = new QPushButton(S("&Encerra Seleção"), this);
    BtEncerraSelecao->setObjectName(S("BtEncerraSelecao"));
    lblTotSelecionados = new QLabel(S("0,00"), this);
    lblTotSelecionados->setObjectName(S("lblTotSelecionados"));
    QFont negrito = lblTotSelecionados->font();
    negrito.setBold(true);
    lblTotSelecionados->setFont(negrito);
    BtLoc = new QPushButton(S("&Localizar por Valor"), this);
    BtLoc->setObjectName(S("BtLoc"));
    BtLoc->setToolTip(S("Localizar por valor do pedido"));
    BtLocalizaFatura = new QPushButton(S("Localizar &por Fatura"), this);
    BtLocalizaFatura->setObjectName(S("BtLocalizaFatura"));
    auto *lado = new QVBoxLayout;
    lado->addWidget(Memo2);
    lado->addLayout(linha({Image1, BtEncerraSelecao}));
    lado->addLayout(linha({new QLabel(S("Total :"), this), lblTotSelecionados}));
    lado->addWidget(BtLoc);
    lado->addWidget(BtLocalizaFatura);
    lado->addStretch();
    auto *meio = new QHBoxLayout;
    meio->addWidget(GridPedidos, 1);
    meio->addLayout(lado);

    // What the invoice takes.
    CodPrazo = edit(this, "CodPrazo", 50, 3, true);
    BtIncluirPrazo = new QToolButton(this);
    BtIncluirPrazo->setObjectName(S("BtIncluirPrazo"));
    BtIncluirPrazo->setText(S("+"));
    BtIncluirPrazo->setToolTip(S("Inclui Prazo"));
    BtIncluirPrazo->setFocusPolicy(Qt::NoFocus);
    DescontoPerc = edit(this, "DescontoPerc", 70, 5);
    DescontoPerc->setValidator(new QRegularExpressionValidator(
        QRegularExpression(S("\\d{0,2}(,\\d{0,2})?|100(,0{0,2})?")), DescontoPerc));
    DescontoVlr = edit(this, "DescontoVlr", 90);
    DescontoVlr->setValidator(
        new QRegularExpressionValidator(QRegularExpression(S("-?[0-9.]{0,12}(,\\d{0,2})?")), DescontoVlr));
    CodTranspt = edit(this, "CodTranspt", 60, 4, true);
    BtIncluirTransp = new QToolButton(this);
    BtIncluirTransp->setObjectName(S("BtIncluirTransp"));
    BtIncluirTransp->setText(S("+"));
    BtIncluirTransp->setToolTip(S("Inclui Prazo"));
    BtIncluirTransp->setFocusPolicy(Qt::NoFocus);
    Observacao = new QPlainTextEdit(this);
    Observacao->setObjectName(S("Observacao"));
    Observacao->setTabChangesFocus(true);
    Observacao->setLineWrapMode(QPlainTextEdit::NoWrap);
    DadosAdic = new QPlainTextEdit(this);
    DadosAdic->setObjectName(S("DadosAdic"));
    DadosAdic->setTabChangesFocus(true);
    DadosAdic->setLineWrapMode(QPlainTextEdit::NoWrap);
    MenuMemo = new QMenu(this);
    MenuMemo->setObjectName(S("MenuMemo"));
    QAction *configurar = MenuMemo->addAction(S("Configurar"));
    configurar->setObjectName(S("Configurar1"));
    connect(configurar, &QAction::triggered, this, [this] { Configurar1Click(); });
    for (QPlainTextEdit *m : {Observacao, DadosAdic}) {
        m->setFixedHeight(62);
        // Both memos share the one menu (the menu key or a right click).
        m->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m, &QWidget::customContextMenuRequested, this,
                [this, m](const QPoint &p) { MenuMemo->popup(m->mapToGlobal(p)); });
    }
    NumerNf = edit(this, "NumerNf", 90);
    NumerNf->setEnabled(false);
    Serie = edit(this, "Serie", 40);
    Serie->setText(S("U"));
    Serie->setEnabled(false);
    Dt_Emissao = campoData(this, "Dt_Emissao");
    Dt_Emissao->setText(sessao.DataMovAtual);
    Dt_Emissao->setEnabled(false);
    VencEspecifico = campoData(this, "VencEspecifico");

    auto *gbNota = new QGroupBox(this);
    auto *gn = new QGridLayout(gbNota);
    gn->addWidget(rotulo(S("P&razo"), CodPrazo, this), 0, 0);
    gn->addLayout(linha({CodPrazo}), 0, 1);
    gn->addWidget(rotulo(S("Desconto %"), DescontoPerc, this), 0, 2);
    gn->addLayout(linha({DescontoPerc, rotulo(S("Desconto Vlr"), DescontoVlr, this), DescontoVlr}), 0, 3);
    gn->addWidget(rotulo(S("&Transportadora"), CodTranspt, this), 1, 0);
    gn->addLayout(linha({CodTranspt}), 1, 1);
    gn->addWidget(rotulo(S("Número Nf"), NumerNf, this), 1, 2);
    gn->addLayout(linha({NumerNf, new QLabel(S("Série"), this), Serie, new QLabel(S("Emissão"), this),
                         Dt_Emissao, rotulo(S("Venc. Específico"), VencEspecifico, this), VencEspecifico}),
                  1, 3);
    gn->addWidget(rotulo(S("Observação <Tab> p/ sair"), Observacao, this), 2, 0, 1, 2);
    gn->addWidget(rotulo(S("Dados Adicionais <Tab> p/ sair"), DadosAdic, this), 2, 2, 1, 2);
    gn->addWidget(Observacao, 3, 0, 1, 2);
    gn->addWidget(DadosAdic, 3, 2, 1, 2);
    gn->setColumnStretch(1, 1);
    gn->setColumnStretch(3, 1);

    BtLocaliza = new QPushButton(S("&Localiza"), this);
    BtLocaliza->setObjectName(S("BtLocaliza"));
    BtFatura = new QPushButton(S("&Fatura"), this);
    BtFatura->setObjectName(S("BtFatura"));
    BtCancelar = new QPushButton(S("&Cancelar"), this);
    BtCancelar->setObjectName(S("BtCancelar"));
    BtSair = new QPushButton(S("&Sair"), this);
    BtSair->setObjectName(S("BtSair"));
    for (QPushButton *b :
         {BtLocaliza, BtFatura, BtCancelar, BtSair, BtEncerraSelecao, BtLoc, BtLocalizaFatura})
        b->setAutoDefault(false);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {BtLocaliza, BtFatura, BtCancelar, BtSair})
        botoes->addWidget(b);

    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(gbSelecao);
    raiz->addLayout(meio, 1);
    raiz->addWidget(gbNota);
    raiz->addLayout(botoes);

    // The lists beside the codes, read again on each drop-down.
    MostraOperacao = shell::FListaRecarregadaAoLado(
        CodOper,
        [this] {
            shell::LinhasLista r;
            for (const cadastros::OperacaoCadastrada &o : cadastros::FOperacoesCadastradas(m_cx)) {
                const QString t = o.tipo.trimmed();
                if (t == u"1" || t == u"2" || t == u"3" || t == u"4")
                    r.emplace_back(o.codigo.trimmed(), o.descricao.trimmed());
            }
            return r;
        },
        [this] { CodCliente->setFocus(); });
    MostraOperacao->setObjectName(S("MostraOperacao"));
    MostraOperacao->setMinimumWidth(260);
    MostraPrazo = shell::FListaRecarregadaAoLado(
        CodPrazo, [this] { return cadastros::FCondicoesPorDescricao(m_cx); },
        [this] { DescontoPerc->setFocus(); });
    MostraPrazo->setObjectName(S("MostraPrazo"));
    MostraPrazo->setMinimumWidth(200);
    MostraTransportadora = shell::FListaRecarregadaAoLado(
        CodTranspt, [this] { return cadastros::FTransportadoras(m_cx); }, [this] { Observacao->setFocus(); });
    MostraTransportadora->setObjectName(S("MostraTransportadora"));
    MostraTransportadora->setMinimumWidth(200);
    shell::PPoeAoLado(MostraPrazo, BtIncluirPrazo);
    shell::PPoeAoLado(MostraTransportadora, BtIncluirTransp);

    setTabOrder(CodOper, MostraOperacao);
    setTabOrder(MostraOperacao, CodCliente);
    setTabOrder(CodCliente, CkPedObs);
    setTabOrder(CkPedObs, CkPedDadosAd);
    setTabOrder(CkPedDadosAd, DataIni);
    setTabOrder(DataIni, DataFim);
    setTabOrder(DataFim, CodPrazo);
    setTabOrder(CodPrazo, MostraPrazo);
    setTabOrder(MostraPrazo, DescontoPerc);
    setTabOrder(DescontoPerc, DescontoVlr);
    setTabOrder(DescontoVlr, CodTranspt);
    setTabOrder(CodTranspt, MostraTransportadora);
    setTabOrder(MostraTransportadora, Observacao);
    setTabOrder(Observacao, DadosAdic);
    setTabOrder(DadosAdic, VencEspecifico);
    setTabOrder(VencEspecifico, BtLocaliza);
    setTabOrder(BtLocaliza, BtFatura);
    setTabOrder(BtFatura, BtCancelar);
    setTabOrder(BtCancelar, BtSair);

    connect(BtLocaliza, &QPushButton::clicked, this, [this] { BtLocalizaClick(); });
    connect(BtFatura, &QPushButton::clicked, this, [this] { BtFaturaClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { PCamposLimpa(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    connect(BtLoc, &QPushButton::clicked, this, [this] { BtLocClick(); });
    connect(BtLocalizaFatura, &QPushButton::clicked, this, [this] { BtLocalizaFaturaClick(); });
    connect(BtEncerraSelecao, &QPushButton::clicked, this, [this] { BtEncerraSelecaoClick(); });
    connect(CkPedObs, &QCheckBox::clicked, this, [this] { PPedidosObs(); });
    connect(CkPedDadosAd, &QCheckBox::clicked, this, [this] { PPedidosObs(); });
    connect(BtIncluirPrazo, &QToolButton::clicked, this, [] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto *f = shell::janelaUnica<cadastros::TCadCdPra>([] { return new cadastros::TCadCdPra; });
        QApplication::restoreOverrideCursor();
        f->shell::TFrmChildBasico::mostra();
    });
    connect(BtIncluirTransp, &QToolButton::clicked, this, [] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto *f = shell::janelaUnica<cadastros::TFCadTrans>([] { return new cadastros::TFCadTrans; });
        QApplication::restoreOverrideCursor();
        f->mostra();
    });

    PCamposLimpa();
    mostraNumero();
    resize(900, 640);
    // The branch needs its counter row: without it the window cannot number and closes.
    if (!FPegaNumNF(m_cx, sessao.CodEmpresaAtual)) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, S("Erro"),
                              S("Atenção, não achou o registro em NumerNf para esta empresa !"));
        QTimer::singleShot(0, this, [this] { fecha(); });
    }
    QString nivel;
    shell::FNivelAcesso(this, nivel);
}

void TFNfVarPedPosto::instala()
{
    shell::TMenuPrin::formsDoMenu()[S("EmitNf")] = {
        [](shell::TMenuPrin &menu) -> QWidget * { return new TFNfVarPedPosto(menu.dados().CnCorvane()); }};
}

void TFNfVarPedPosto::mostraNumero()
{
    NumerNf->setText(FPegaNumNF(m_cx, shell::sessaoAtual().CodEmpresaAtual).value_or(QString()));
}

JanelaVariosPedidos TFNfVarPedPosto::janela() const
{
    JanelaVariosPedidos j;
    j.codOper = CodOper->text().trimmed();
    j.codCliente = CodCliente->text().trimmed();
    j.dataIni = dataDe(DataIni);
    j.dataFim = dataDe(DataFim);
    j.pedidos = m_pedidos;
    j.codPrazo = CodPrazo->text().trimmed();
    j.vencEspecifico = dataDe(VencEspecifico);
    j.descontoPerc = shell::FValorDigitado(DescontoPerc->text());
    j.descontoVlr = shell::FValorDigitado(DescontoVlr->text());
    j.codTranspt = CodTranspt->text().trimmed();
    // The memos' lines as the invoice keeps them, each ended by CR LF.
    j.observacao = Observacao->toPlainText().replace(QLatin1Char('\n'), S("\r\n"));
    j.dadosAdic = DadosAdic->toPlainText().replace(QLatin1Char('\n'), S("\r\n"));
    j.serie = Serie->text().trimmed();
    j.dtEmissao = dataDe(Dt_Emissao).value_or(shell::sessaoAtual().dataMovimento());
    return j;
}

void TFNfVarPedPosto::recarregaMemos()
{
    const ObservacoesNota o = FLeObservacoesNota(m_cx);
    Observacao->setPlainText(o.observacao);
    DadosAdic->setPlainText(o.dadosAdicionais);
}

void TFNfVarPedPosto::Configurar1Click()
{
    TFConfObserv::instancia(m_cx).executa();
    Observacao->clear();
    DadosAdic->clear();
    recarregaMemos();
}

bool TFNfVarPedPosto::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate)
        recarregaMemos();
    // As a child window of the main window it is activated through its frame.
    if (evento->type() == QEvent::ParentChange)
        if (auto *moldura = qobject_cast<QMdiSubWindow *>(parentWidget()))
            connect(moldura, &QMdiSubWindow::aboutToActivate, this, &TFNfVarPedPosto::recarregaMemos,
                    Qt::UniqueConnection);
    return TFrmChildBasico::event(evento);
}

void TFNfVarPedPosto::mostraGrade()
{
    GridPedidos->setRowCount(int(m_pedidos.size()));
    for (int i = 0; i < int(m_pedidos.size()); ++i) {
        const PedidoListado &p = m_pedidos[std::size_t(i)];
        const QString textos[] = {p.marcado ? S("*") : S("  "), p.tipoPedido, p.codPedido,
                                  p.dataPedido.toString(S("dd/MM/yyyy")), FTextoValorGrade(p.valor)};
        for (int c = 0; c < 5; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0) {
                item->setTextAlignment(Qt::AlignCenter);
                if (p.marcado) {
                    item->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
                    item->setText(QString());
                    item->setData(Qt::UserRole, S("*"));
                }
            }
            GridPedidos->setItem(i, c, item);
        }
    }
}

void TFNfVarPedPosto::mostraTotal()
{
    lblTotSelecionados->setText(
        shell::FFormataNumero(S("###,###,##0.00"),
                              FTotalSelecionado(m_pedidos) - shell::FValorDigitado(DescontoVlr->text()))
            .trimmed());
}

void TFNfVarPedPosto::habilitaSelecao()
{
    bool algum = false;
    for (const PedidoListado &p : m_pedidos)
        algum = algum || p.marcado;
    for (QWidget *w : std::initializer_list<QWidget *>{CodPrazo, BtIncluirPrazo, MostraPrazo, DescontoVlr,
                                                       DescontoPerc, CodTranspt, BtIncluirTransp,
                                                       MostraTransportadora, Observacao, DadosAdic})
        w->setEnabled(algum);
}

void TFNfVarPedPosto::marcaLinha(int linha)
{
    if (linha < 0 || linha >= int(m_pedidos.size()))
        return;
    m_pedidos[std::size_t(linha)].marcado = !m_pedidos[std::size_t(linha)].marcado;
    mostraGrade();
    GridPedidos->setCurrentCell(linha, 0);
    mostraTotal();
    habilitaSelecao();
}

void TFNfVarPedPosto::PCamposLimpa()
{
    BtLocaliza->setEnabled(true);
    m_pedidos.clear();
    mostraGrade();
    for (QLineEdit *e : {CodCliente, CodPrazo, CodTranspt, MostraCliente})
        e->clear();
    MostraPrazo->setCurrentIndex(-1);
    MostraTransportadora->setCurrentIndex(-1);
    for (QLineEdit *e : {DataIni, DataFim, VencEspecifico})
        e->setText(kDataVazia);
    DescontoPerc->setText(S("0,00"));
    DescontoVlr->setText(S("0,00"));
    lblTotSelecionados->setText(S("0,00"));
    Observacao->clear();
    DadosAdic->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, Memo2, BtEncerraSelecao})
        w->setVisible(false);
    habilitaSelecao();
    BtLoc->setEnabled(false);
    BtLocalizaFatura->setEnabled(false);
    CodOper->clear();
    CodOper->setFocus();
    recarregaMemos();
}

void TFNfVarPedPosto::BtLocalizaClick()
{
    lblTotSelecionados->setText(S("0,00"));
    JanelaVariosPedidos j = janela();
    if ((!vazia(DataIni) && !j.dataIni) || (!vazia(DataFim) && !j.dataFim)) {
        aviso(S("Data inválida."));
        (j.dataIni || vazia(DataIni) ? DataFim : DataIni)->setFocus();
        return;
    }
    PLocalizaPedidos(m_cx, shell::sessaoAtual().CodEmpresaAtual, j);
    DataIni->setText(j.dataIni->toString(S("dd/MM/yyyy")));
    DataFim->setText(j.dataFim->toString(S("dd/MM/yyyy")));
    m_pedidos = j.pedidos;
    if (m_pedidos.empty()) {
        aviso(kMsgNenhumPedidoNoPeriodo);
        PCamposLimpa();
        return;
    }
    mostraGrade();
    BtLocaliza->setEnabled(false);
    GridPedidos->setFocus();
    GridPedidos->setCurrentCell(0, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, Memo2, BtEncerraSelecao})
        w->setVisible(true);
    BtLoc->setEnabled(true);
    BtLocalizaFatura->setEnabled(false);
}

void TFNfVarPedPosto::BtLocClick()
{
    const std::optional<QString> t = pedeTexto()(this, S("Localizar Pedido"), S("Digite o valor do Pedido:"));
    if (!t)
        return;
    bool numero = false;
    const QString texto = FTextoValorPesquisado(*t, numero);
    if (!numero)
        shell::mostraMensagem(shell::TipoMensagem::Erro, S("Erro"), *t + S(" não é um numéro válido!"));
    const int i = FLocalizaPorValor(m_pedidos, texto);
    if (i < 0) {
        informa(S("Pedido não cadastrado!"));
        return;
    }
    marcaLinha(i);
}

void TFNfVarPedPosto::BtLocalizaFaturaClick()
{
    if (CodOper->text().trimmed().isEmpty()) {
        informa(S("Favor informar o Código de Operação!"));
        if (CodOper->isEnabled())
            CodOper->setFocus();
        return;
    }
    const std::optional<QString> t = pedeTexto()(this, S("Localizar Pedido"), S("Digite número da fatura:"));
    if (!t)
        return;
    const std::optional<PedidosDaFatura> f =
        FLocalizaPorFatura(m_cx, shell::sessaoAtual().CodEmpresaAtual, *t);
    if (!f) {
        informa(kMsgFaturaNaoCadastrada);
        return;
    }
    CodCliente->setText(f->codCliente);
    CodClienteExit2();
    for (PedidoListado &p : m_pedidos)
        p.marcado = false;
    PJuntaPedidosDaFatura(m_pedidos, f->pedidos);
    mostraGrade();
    mostraTotal();
    habilitaSelecao();
    BtLoc->setEnabled(true);
    BtLocalizaFatura->setEnabled(false);
    BtLocaliza->setEnabled(false);
    BtEncerraSelecao->setVisible(true);
}

void TFNfVarPedPosto::BtEncerraSelecaoClick()
{
    if (CodPrazo->isEnabled())
        CodPrazo->setFocus();
    else if (shell::confirma(S("Confirmação"), S("Nenhum pedido selecionado. Abortar este faturamento ?")))
        PCamposLimpa();
    PPedidosObs();
}

void TFNfVarPedPosto::PPedidosObs()
{
    if (!CkPedObs->isChecked() && !CkPedDadosAd->isChecked())
        return;
    const QString texto = faturamento::PPedidosObs(m_pedidos, FPedidosPorLinhaObs(m_cx));
    if (texto.isEmpty())
        return;
    (CkPedObs->isChecked() ? Observacao : DadosAdic)->setPlainText(texto);
}

bool TFNfVarPedPosto::CodOperExit()
{
    if (!CodOper->isEnabled())
        return true;
    const QString cod = CodOper->text().trimmed();
    if (cod.isEmpty()) {
        BtLocalizaFatura->setEnabled(true);
        return true;
    }
    CodOper->setText(zeros(cod.toUpper(), 3));
    const std::optional<cadastros::OperacaoCadastrada> o =
        cadastros::FOperacaoCadastrada(m_cx, CodOper->text());
    const QString tipo = o ? o->tipo.trimmed() : QString();
    if (!o || !(tipo == u"1" || tipo == u"2" || tipo == u"3" || tipo == u"4")) {
        aviso(kMsgOperacaoInvalidaVarios);
        CodOper->clear();
        CodOper->setFocus();
        BtLocalizaFatura->setEnabled(false);
        return false;
    }
    BtLocalizaFatura->setEnabled(true);
    return true;
}

bool TFNfVarPedPosto::CodClienteExit2()
{
    if (!CodCliente->isEnabled())
        return true;
    if (CodCliente->text().trimmed().isEmpty() && FUltimaTeclaEnter()) {
        UltimaTecla = 0;
        const std::optional<shell::ItemPesquisa> e = cadastros::TFPesqCliente::FEscolhe(this, &m_cx);
        if (!e) {
            CodCliente->setFocus();
            return false;
        }
        CodCliente->setText(e->codigo);
    }
    if (CodCliente->text().trimmed().isEmpty())
        return true;
    shell::CampoCodigo campo{zeros(CodCliente->text(), 8), true};
    const shell::ClienteValidado v = shell::FValidaCliente(m_cx, campo);
    if (!v.valido || v.aviso.recusada())
        shell::mostraRecusa(this, v.aviso);
    shell::Recusa credito;
    if (v.valido && !campo.texto.isEmpty())
        credito = shell::FValidaCreditoCliente(m_cx, shell::sessaoAtual(), campo, Decimal());
    if (!v.valido || campo.texto.isEmpty() || credito.recusada()) {
        if (credito.recusada())
            shell::mostraRecusa(this, credito);
        CodCliente->clear();
        MostraCliente->clear();
        CodCliente->setFocus();
        return false;
    }
    CodCliente->setText(campo.texto);
    MostraCliente->setText(v.nome.trimmed());
    if (!BtLocaliza->hasFocus())
        CkPedObs->setFocus();
    return true;
}

void TFNfVarPedPosto::DataExit(bool inicial)
{
    QLineEdit *e = inicial ? DataIni : DataFim;
    if (vazia(e)) {
        e->setText((inicial ? FDataInicialPadrao() : FDataFinalPadrao()).toString(S("dd/MM/yyyy")));
        focusNextChild();
        return;
    }
    if (shell::FValidaPeriodo(DataIni, DataFim, S("Data Inicial"), S("Data Final"),
                              inicial ? S("Ini") : S("Fim"), false))
        focusNextChild();
}

bool TFNfVarPedPosto::CodPrazoExit()
{
    if (!CodPrazo->isEnabled() || CodPrazo->text().trimmed().isEmpty())
        return true;
    CodPrazo->setText(zeros(CodPrazo->text(), 3));
    if (!cadastros::FCondicaoCadastrada(m_cx, CodPrazo->text())) {
        aviso(S("Codigo do prazo não cadastrado !"));
        CodPrazo->clear();
        return false;
    }
    if (!BtLocaliza->hasFocus())
        DescontoPerc->setFocus();
    return true;
}

bool TFNfVarPedPosto::CodTransptExit()
{
    if (!CodTranspt->isEnabled() || CodTranspt->text().trimmed().isEmpty())
        return true;
    CodTranspt->setText(zeros(CodTranspt->text(), 4));
    if (!cadastros::FTransportadoraCadastrada(m_cx, CodTranspt->text())) {
        aviso(S("Codigo da transportadora não cadastrada !"));
        CodTranspt->clear();
        CodTranspt->setFocus();
        return false;
    }
    if (!BtLocaliza->hasFocus())
        Observacao->setFocus();
    return true;
}

void TFNfVarPedPosto::DescontoVlrExit()
{
    const std::optional<Decimal> v = shell::FLeNumeroDigitado(DescontoVlr->text());
    if (!v || v->negativo()) {
        informa(S("O valor do desconto não pode ser menor que 0(Zero)!"));
        DescontoVlr->setText(S("0,00"));
    }
    mostraTotal();
}

void TFNfVarPedPosto::VencEspecificoExit()
{
    if (vazia(VencEspecifico))
        return;
    if (!shell::FValidaData(VencEspecifico, S("Venc. Especifico")))
        return;
    const std::optional<QDate> v = dataDe(VencEspecifico), emissao = dataDe(Dt_Emissao);
    if (v && emissao && *v < *emissao) {
        aviso(S("Data do vencimento não pode ser menor que a de emissão!"));
        VencEspecifico->setFocus();
    }
}

void TFNfVarPedPosto::BtFaturaClick()
{
    const shell::Sessao sessao = shell::sessaoAtual();
    FaturaVariosPedidos fatura(m_cx, sessao);
    JanelaVariosPedidos j = janela();
    bool liberado = false;
    ConferenciaVariosPedidos c = fatura.confere(j, false);
    if (c.pedeLiberacaoCredito) {
        shell::mostraRecusa(this, c);
        // A blocked client, overdue titles or an exceeded limit go on only by a supervisor's release.
        if (!liberaCredito()(*this, c.texto))
            return;
        liberado = true;
        c = fatura.confere(j, true);
    }
    if (c.recusada()) {
        shell::mostraRecusa(this, c);
        if (c.limpaCampo && c.campo == u"CodOper")
            CodOper->clear();
        if (c.bloqueiaFaturamento) {
            m_bloqueado = true;
            BtFatura->setEnabled(false);
            BtCancelar->setEnabled(false);
        }
        return;
    }
    ResultadoVariosPedidos r;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        r = fatura.fatura(j, liberado);
    } catch (const shell::ErroNegocio &e) {
        QApplication::restoreOverrideCursor();
        shell::mostraMensagem(shell::TipoMensagem::Erro, S("Erro"), e.texto());
        return;
    }
    QApplication::restoreOverrideCursor();
    for (const QString &a : r.avisos)
        aviso(a);
    NumerNf->setText(r.numeros.isEmpty() ? QString() : r.numeros.first());
    const QString observacao = Observacao->toPlainText(), dadosAdic = DadosAdic->toPlainText();
    const bool impresso = imprimeNotas() && imprimeNotas()(*this, r);
    // The run is committed: its orders cannot be invoiced again from this grid.
    PCamposLimpa();
    if (imprimeNotas() && !impresso) {
        Observacao->setPlainText(observacao);
        DadosAdic->setPlainText(dadosAdic);
        // The layout has to be mended before a reprint: the clerk is left on Cancelar.
        BtCancelar->setFocus();
    }
    mostraNumero();
}

bool TFNfVarPedPosto::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == GridPedidos) {
        marcaLinha(GridPedidos->currentRow());
        return true;
    }
    const std::pair<QLineEdit *, std::function<bool()>> saidas[] = {
        {CodOper, [this] { return CodOperExit(); }},
        {CodCliente, [this] { return CodClienteExit2(); }},
        {CodPrazo, [this] { return CodPrazoExit(); }},
        {CodTranspt, [this] { return CodTransptExit(); }},
    };
    for (const auto &[campo, sai] : saidas)
        if (foco == campo) {
            const bool vazioAntes = campo->text().trimmed().isEmpty();
            const bool ok = sai();
            if (ok && QApplication::focusWidget() == campo) {
                // Enter on a blank code opens its list; a code found moves on.
                QComboBox *lista = campo == CodOper      ? MostraOperacao
                                   : campo == CodPrazo   ? MostraPrazo
                                   : campo == CodTranspt ? MostraTransportadora
                                                         : nullptr;
                if (!(vazioAntes && lista && shell::FAbreListaDoCodigoVazio(campo, lista)))
                    focusNextChild();
            }
            return true;
        }
    if (foco == DataIni || foco == DataFim) {
        DataExit(foco == DataIni);
        return true;
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFNfVarPedPosto::FTeclaEsc(int &tecla)
{
    for (const auto &[lista, codigo] : {std::pair{MostraPrazo, CodPrazo}, std::pair{MostraOperacao, CodOper},
                                        std::pair{MostraTransportadora, CodTranspt}})
        if (lista->view() && lista->view()->isVisible()) {
            lista->hidePopup();
            codigo->clear();
            lista->setCurrentIndex(-1);
            codigo->setFocus();
            return true;
        }
    if (QApplication::focusWidget() == GridPedidos) {
        if (CodPrazo->isEnabled())
            CodPrazo->setFocus();
        else if (shell::confirma(S("Confirmação"),
                                 S("Nenhum pedido selecionado. Abortar este faturamento ?")))
            PCamposLimpa();
        return true;
    }
    return TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFNfVarPedPosto::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GridPedidos && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        marcaLinha(GridPedidos->currentRow());
        return true;
    }
    // A value typed over the zero the field shows replaces it.
    if (evento->type() == QEvent::FocusIn && (objeto == DescontoPerc || objeto == DescontoVlr))
        QTimer::singleShot(0, static_cast<QLineEdit *>(objeto), &QLineEdit::selectAll);
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == DescontoVlr)
            DescontoVlrExit();
        else if (objeto == VencEspecifico)
            VencEspecificoExit();
    }
    return TFrmChildBasico::eventFilter(objeto, evento);
}

} // namespace faturamento
