#include "pdv/ui/PDVToDia.h"

#include "pdv/relatorios/OpcoesTotaisDia.h"
#include "pdv/ui/GradeCampos.h"
#include "printing/ui/RelatoriosTexto.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

bool dataVazia(const QLineEdit *e)
{
    QString t = e->displayText();
    return t.remove(u'/').remove(u'_').trimmed().isEmpty();
}

const QString kAgrupada = QStringLiteral("VC - LIQUIDAÇÃO AGRUPADA");

} // namespace

TFPDVToDia::TFPDVToDia(db::Conexao *conexao, QWidget *parent) : shell::TFrmChildBasico(parent)
{
    if (conexao)
        defineConexao(conexao);
    setObjectName(kRelatorioTotaisDia);
    setWindowTitle(S("Lista Totais do PDV"));
    setFocusPolicy(Qt::StrongFocus);
    db::Conexao &cx = *CnCorvane();
    m_parametros = FCarregaParametrosTotaisDia(cx);

    painel = new QWidget(this);
    painel->setObjectName(S("Panel1"));
    const auto seguinte = [this] { focusNextChild(); };
    DataIni = campoTexto(painel, "DataIni", 10, 100, true);
    DataFim = campoTexto(painel, "DataFim", 10, 100, true);
    for (QLineEdit *d : {DataIni, DataFim})
        d->setInputMask(S("99/99/9999;_"));
    CodVendedor = campoTexto(painel, "CodVendedor", 4, 60);
    MostraVendedor = shell::FListaAoLadoDoCodigo(CodVendedor, seguinte);
    MostraVendedor->setObjectName(S("MostraVendedor"));
    shell::PPreencheListaCodigos(MostraVendedor, shell::linhasDaPesquisa(cx, shell::pesquisaVendedores()),
                                 QString());
    Usuario = campoTexto(painel, "Usuario", 10, 120, true);

    const auto marca = [this](const char *nome, const char *texto) {
        auto *c = new QCheckBox(S(texto), painel);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    SalvarFiltros = marca("SalvarFiltros", "Salvar Filtros");
    AutorizaDesc = marca("AutorizaDesc", "Imprimir as Autorizações de Desconto");
    CheckBox1 = marca("CheckBox1", "Imprimir as Autorizações de Pedido");
    Liquidados = marca("Liquidados", "Listar Liquidações");
    Cheques = marca("Cheques", "Listar Cheques");
    ChecaAusentes = marca("ChecaAusentes", "Verificar Ausentes/Não Faturados/Fora de Ordem");
    CaixaDia = marca("CaixaDia", "Imprimir Fechamento do Caixa do Dia");
    ChkImpDevVenda = marca("ChkImpDevVenda", "Imprimir Devoluções de Venda");
    FiltraDtFatur = marca("FiltraDtFatur", "Filtrar por Data de Faturamento");
    ckbImpTotalPorUsuario = marca("ckbImpTotalPorUsuario", "Imprimir Total de Pedidos por Usuário");
    ImpCreditos = marca("ImpCreditos", "Imprimir Créditos Aproveitados / Gerados");
    ChBDesconsideraLiqCartao = marca("ChBDesconsideraLiqCartao", "Desconsiderar liquidações de cartões ");
    CkVendasECF = marca("CkVendasECF", "Incluir vendas do ECF");
    ckImpBancos = marca("ckImpBancos", "Imprimir Depósito(s) Bancário(s)");
    ImpCreditos->setVisible(m_parametros.temPlanosFinanc);

    LFormasPgto = new QLabel(S("Formas Pgto.:"), painel);
    LFormasPgto->setObjectName(S("LFormasPgto"));
    CkFormasPgto = new QListWidget(painel);
    CkFormasPgto->setObjectName(S("CkFormasPgto"));
    LFormasPgto->setBuddy(CkFormasPgto);
    // The list keeps its place while hidden, so showing it never squeezes the options.
    for (QWidget *w : std::initializer_list<QWidget *>{LFormasPgto, CkFormasPgto}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        w->setVisible(false);
    }

    rdPDVExcluidos = new QGroupBox(S("Listar pedidos cancelados"), painel);
    rdPDVExcluidos->setObjectName(S("rdPDVExcluidos"));
    rdExcluidosSim = new QRadioButton(S("Sim"), rdPDVExcluidos);
    rdExcluidosSim->setObjectName(S("rdPDVExcluidosSim"));
    rdExcluidosNao = new QRadioButton(S("Não"), rdPDVExcluidos);
    rdExcluidosNao->setObjectName(S("rdPDVExcluidosNao"));
    rdExcluidosNao->setChecked(true);
    auto *lr = new QHBoxLayout(rdPDVExcluidos);
    lr->addWidget(rdExcluidosSim);
    lr->addWidget(rdExcluidosNao);
    lr->addStretch(1);
    rdPDVExcluidos->setVisible(m_parametros.importaPedidoEcf);

    // The fields: period, seller, user.
    auto *campos = new QGridLayout;
    const auto rotulo = [this](const char *texto, QWidget *campo) {
        auto *l = new QLabel(S(texto), painel);
        l->setBuddy(campo);
        return l;
    };
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DataIni);
    periodo->addWidget(new QLabel(S("a"), painel));
    periodo->addWidget(DataFim);
    periodo->addStretch(1);
    campos->addWidget(rotulo("&Período", DataIni), 0, 0);
    campos->addLayout(periodo, 0, 1);
    auto *vendedor = new QHBoxLayout;
    vendedor->addWidget(CodVendedor);
    vendedor->addWidget(MostraVendedor, 1);
    campos->addWidget(rotulo("&Vendedor", CodVendedor), 1, 0);
    campos->addLayout(vendedor, 1, 1);
    auto *usuario = new QHBoxLayout;
    usuario->addWidget(Usuario);
    usuario->addStretch(1);
    campos->addWidget(rotulo("&Usuário", Usuario), 2, 0);
    campos->addLayout(usuario, 2, 1);
    campos->setColumnStretch(1, 1);

    // The options in two columns, the payment forms beside them.
    auto *opcoes = new QGridLayout;
    const QList<QCheckBox *> esquerda = {SalvarFiltros, AutorizaDesc,  CheckBox1, Liquidados,
                                         Cheques,       ChecaAusentes, CaixaDia};
    const QList<QCheckBox *> direita = {
        ChkImpDevVenda, FiltraDtFatur, ckbImpTotalPorUsuario, ImpCreditos, ChBDesconsideraLiqCartao,
        CkVendasECF,    ckImpBancos};
    for (int i = 0; i < esquerda.size(); ++i)
        opcoes->addWidget(esquerda[i], i, 0);
    for (int i = 0; i < direita.size(); ++i)
        opcoes->addWidget(direita[i], i, 1);
    opcoes->addWidget(rdPDVExcluidos, int(esquerda.size()), 0, 1, 2);
    auto *formas = new QVBoxLayout;
    formas->addWidget(LFormasPgto);
    formas->addWidget(CkFormasPgto, 1);
    CkFormasPgto->setMinimumWidth(230);
    auto *meio = new QHBoxLayout;
    meio->addLayout(opcoes, 1);
    meio->addLayout(formas);

    auto *lp = new QVBoxLayout(painel);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addLayout(campos);
    lp->addLayout(meio, 1);

    BtOk = new QPushButton(S("&Imprimir"), this);
    BtOk->setObjectName(S("BtOk"));
    BtSair = new QPushButton(S("&Sair"), this);
    BtSair->setObjectName(S("BtSair"));
    BtSair->setToolTip(S("Sair"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);

    LblPDVS = new QLabel(S("Pdv´s"), this);
    LblPDVS->setObjectName(S("LblPDVS"));
    ProgressPDV = new QProgressBar(this);
    ProgressPDV->setObjectName(S("ProgressPDV"));
    LblLiquid = new QLabel(S("Liquidações:"), this);
    LblLiquid->setObjectName(S("LblLiquid"));
    ProgressLiq = new QProgressBar(this);
    ProgressLiq->setObjectName(S("ProgressLiq"));
    auto *progresso = new QGridLayout;
    progresso->addWidget(LblPDVS, 0, 0);
    progresso->addWidget(ProgressPDV, 0, 1);
    progresso->addWidget(LblLiquid, 1, 0);
    progresso->addWidget(ProgressLiq, 1, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{LblPDVS, ProgressPDV, LblLiquid, ProgressLiq})
        w->setVisible(false);

    auto *v = new QVBoxLayout(this);
    v->addWidget(painel, 1);
    v->addLayout(progresso);
    v->addLayout(botoes);

    connect(BtOk, &QPushButton::clicked, this, &TFPDVToDia::BtOKClick);
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    connect(CodVendedor, &QLineEdit::textChanged, this, [this] { PHabilitaChecaAusentes(); });
    connect(Usuario, &QLineEdit::textChanged, this, [this] { PHabilitaChecaAusentes(); });
    connect(CkVendasECF, &QCheckBox::toggled, this, [this] { PHabilitaChecaAusentes(); });
    connect(Liquidados, &QCheckBox::toggled, this, [this] { LiquidadosClick(); });
    // The checks run when a field is left with Enter.
    const auto aoSair = [this](QLineEdit *e, bool (TFPDVToDia::*valida)()) {
        connect(e, &QLineEdit::editingFinished, this, [this, valida] {
            if (FUltimaTeclaEnter())
                (this->*valida)();
        });
    };
    aoSair(DataIni, &TFPDVToDia::FValidaDataIni);
    aoSair(DataFim, &TFPDVToDia::FValidaDataFim);
    aoSair(CodVendedor, &TFPDVToDia::FValidaVendedor);
    aoSair(Usuario, &TFPDVToDia::FValidaUsuario);

    PCarregaFiltros();
    PHabilitaChecaAusentes();
    resize(sizeHint().expandedTo(QSize(760, 0)));
    DataIni->setFocus();
}

FiltrosTotaisDia TFPDVToDia::filtros() const
{
    FiltrosTotaisDia f;
    f.dataIni = dataVazia(DataIni) ? QString() : DataIni->displayText();
    f.dataFim = dataVazia(DataFim) ? QString() : DataFim->displayText();
    f.codVendedor = CodVendedor->text().trimmed();
    f.usuario = Usuario->text();
    f.salvarFiltros = SalvarFiltros->isChecked();
    f.autorizaDesc = AutorizaDesc->isChecked();
    f.autorizaPedido = CheckBox1->isChecked();
    f.liquidados = Liquidados->isChecked();
    f.cheques = Cheques->isChecked();
    f.checaAusentes = ChecaAusentes->isChecked();
    f.caixaDia = CaixaDia->isChecked();
    f.impDevVenda = ChkImpDevVenda->isChecked();
    f.filtraDtFatur = FiltraDtFatur->isChecked();
    f.impTotalPorUsuario = ckbImpTotalPorUsuario->isChecked();
    f.impCreditos = ImpCreditos->isChecked();
    f.desconsideraLiqCartao = ChBDesconsideraLiqCartao->isChecked();
    f.vendasEcf = CkVendasECF->isChecked();
    f.impBancos = ckImpBancos->isChecked();
    f.impPdvExcluidos = rdExcluidosSim->isChecked();
    for (int i = 0; i < CkFormasPgto->count(); ++i)
        if (CkFormasPgto->item(i)->checkState() == Qt::Checked)
            f.formasPgto << CkFormasPgto->item(i)->text().left(2);
    return f;
}

bool TFPDVToDia::FValidaDataIni()
{
    if (dataVazia(DataIni)) {
        DataIni->setText(S("01/01/1950"));
        return true;
    }
    if (!shell::FValidaData(DataIni, S("Data inicial")))
        return false;
    if (!dataVazia(DataFim))
        return shell::FValidaPeriodo(DataIni, DataFim, S("data inicial"), S("Data final"), S("Fim"), false);
    return true;
}

bool TFPDVToDia::FValidaDataFim()
{
    if (dataVazia(DataFim)) {
        DataFim->setText(S("01/01/2999"));
        return true;
    }
    if (!shell::FValidaData(DataFim, S("Data final")))
        return false;
    if (!dataVazia(DataIni))
        return shell::FValidaPeriodo(DataIni, DataFim, S("data inicial"), S("Data final"), S("Fim"), false);
    return true;
}

bool TFPDVToDia::FValidaVendedor()
{
    if (!CodVendedor->isEnabled() || CodVendedor->text().trimmed().isEmpty())
        return true;
    CodVendedor->setText(shell::FZeroEsquerda(CodVendedor->text().trimmed(), 4));
    if (shell::nomeCadastrado(*CnCorvane(), shell::pesquisaVendedores(), CodVendedor->text()))
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção!"), shell::kMsgVendedorNaoCadastrado);
    CodVendedor->clear();
    CodVendedor->setFocus();
    return false;
}

bool TFPDVToDia::FValidaUsuario()
{
    if (Usuario->text().trimmed().isEmpty() || FUsuarioCadastrado(*CnCorvane(), Usuario->text()))
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção!"), shell::kMsgUsuarioNaoCadastrado);
    Usuario->clear();
    Usuario->setFocus();
    return false;
}

void TFPDVToDia::PHabilitaChecaAusentes()
{
    const bool livre = CodVendedor->text().trimmed().isEmpty() && Usuario->text().trimmed().isEmpty() &&
                       !CkVendasECF->isChecked();
    if (!livre)
        ChecaAusentes->setChecked(false);
    ChecaAusentes->setEnabled(livre);
}

void TFPDVToDia::PPreencheFormas(const QStringList &marcadas)
{
    CkFormasPgto->clear();
    const auto item = [this](const QString &texto, bool marcado) {
        auto *i = new QListWidgetItem(texto, CkFormasPgto);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    };
    std::vector<cadastros::FormaPagamento> formas = cadastros::FFormasPagamento(*CnCorvane());
    std::stable_sort(formas.begin(), formas.end(),
                     [](const auto &a, const auto &b) { return a.descricao < b.descricao; });
    for (const cadastros::FormaPagamento &f : formas)
        item(f.codigo + S(" - ") + f.descricao, marcadas.contains(f.codigo));
    item(kAgrupada, false);
}

void TFPDVToDia::LiquidadosClick()
{
    const bool marcado = Liquidados->isChecked();
    if (marcado && CkFormasPgto->count() == 0)
        PPreencheFormas({});
    LFormasPgto->setVisible(marcado);
    CkFormasPgto->setVisible(marcado);
}

void TFPDVToDia::PCarregaFiltros()
{
    FiltrosTotaisDia f = filtros();
    try {
        pdv::PCarregaFiltros(caminhoOpcoesTotaisDia(), f, m_parametros.importaPedidoEcf);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção!"),
                              S("Ocorreu um erro ao tentar carregar os filtros: ") + u'\r' +
                                  QString::fromUtf8(e.what()));
        return;
    }
    const std::pair<QCheckBox *, bool> marcas[] = {{Liquidados, f.liquidados},
                                                   {Cheques, f.cheques},
                                                   {ChecaAusentes, f.checaAusentes},
                                                   {CaixaDia, f.caixaDia},
                                                   {AutorizaDesc, f.autorizaDesc},
                                                   {CheckBox1, f.autorizaPedido},
                                                   {FiltraDtFatur, f.filtraDtFatur},
                                                   {ChkImpDevVenda, f.impDevVenda},
                                                   {ckbImpTotalPorUsuario, f.impTotalPorUsuario},
                                                   {ImpCreditos, f.impCreditos},
                                                   {ChBDesconsideraLiqCartao, f.desconsideraLiqCartao},
                                                   {CkVendasECF, f.vendasEcf},
                                                   {ckImpBancos, f.impBancos}};
    for (const auto &[caixa, valor] : marcas)
        caixa->setChecked(valor);
    if (m_parametros.importaPedidoEcf)
        (f.impPdvExcluidos ? rdExcluidosSim : rdExcluidosNao)->setChecked(true);
    PPreencheFormas(f.formasPgto);
    SalvarFiltros->setChecked(f.salvarFiltros);
    PHabilitaChecaAusentes();
}

void TFPDVToDia::PSalvaFiltros()
{
    try {
        pdv::PSalvaFiltros(caminhoOpcoesTotaisDia(), filtros(), m_parametros.importaPedidoEcf);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção!"),
                              S("Ocorreu um erro ao tentar salvar os filtros: ") + u'\r' +
                                  QString::fromUtf8(e.what()));
    }
}

void TFPDVToDia::BtOKClick()
{
    BtOk->setEnabled(false);
    try {
        PImprime();
    } catch (...) {
        m_contexto.executando = false;
        BtOk->setEnabled(true);
        throw;
    }
    m_contexto.executando = false;
    BtOk->setEnabled(true);
}

void TFPDVToDia::PImprime()
{
    PSalvaFiltros();
    if (!FValidaDataIni() || !FValidaDataFim() || !FValidaVendedor() || !FValidaUsuario())
        return;
    db::Conexao &cx = *CnCorvane();
    const shell::Sessao sessao = shell::sessaoAtual();
    m_contexto = ContextoTotaisDia{};
    m_contexto.filtros = filtros();
    m_contexto.parametros = m_parametros;
    m_contexto.executando = true;
    m_contexto.acompanhamento.iniciaProgresso = [this](const QString &rotulo, int maximo) {
        const bool liquidacoes = rotulo.startsWith(S("Liquida"));
        QLabel *l = liquidacoes ? LblLiquid : LblPDVS;
        QProgressBar *b = liquidacoes ? ProgressLiq : ProgressPDV;
        l->setText(rotulo);
        b->setRange(0, std::max(1, maximo));
        b->setValue(0);
        l->setVisible(true);
        b->setVisible(true);
    };
    m_contexto.acompanhamento.avancaProgresso = [this](int posicao) {
        QProgressBar *b = ProgressLiq->isVisible() ? ProgressLiq : ProgressPDV;
        b->setValue(std::min(posicao, b->maximum()));
    };
    m_contexto.acompanhamento.processaEventos = [] { QApplication::processEvents(); };

    // Whatever happens once the prompt let the printout go, the form starts again from its options.
    bool iniciado = false;
    const auto reinicia = qScopeGuard([&] {
        m_contexto.executando = false;
        if (iniciado)
            PReinicia();
    });
    RelatorioTotaisDia relatorio(cx, sessao, m_contexto);
    db::Resultado linhas;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        relatorio.PCalculaFaixa();
        linhas = relatorio.FConsultaPrincipal();
    }
    impressao::FExecutaRelatorioTexto(
        cx, kRelatorioTotaisDia,
        [&](impressao::TPrintFast &pf) {
            iniciado = true;
            relatorio.PPreparaCabecalho(pf);
            painel->setEnabled(false);
            setFocus();
        },
        [&](impressao::TPrintFast &pf) { relatorio.PImprimeTotais(pf, linhas); }, false);
}

void TFPDVToDia::PReinicia()
{
    painel->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{LblPDVS, ProgressPDV, LblLiquid, ProgressLiq})
        w->setVisible(false);
    for (QLineEdit *e : {DataIni, DataFim, CodVendedor, Usuario})
        e->clear();
    MostraVendedor->setCurrentIndex(-1);
    for (QCheckBox *c : {ImpCreditos, Liquidados, Cheques, ChecaAusentes, CaixaDia})
        c->setChecked(false);
    CkFormasPgto->clear();
    DataIni->setFocus();
    PCarregaFiltros();
    LiquidadosClick();
}

bool TFPDVToDia::listaAberta() const
{
    return (MostraVendedor->view() && MostraVendedor->view()->isVisible()) || CkFormasPgto->hasFocus();
}

bool TFPDVToDia::FTeclaEsc(int &tecla)
{
    if (!BtOk->isEnabled()) {
        m_contexto.executando = false;
        return true;
    }
    if (listaAberta())
        return false;
    return TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFPDVToDia::FTeclaSetaAcima(int &tecla)
{
    if (listaAberta())
        return false;
    return TFrmChildBasico::FTeclaSetaAcima(tecla);
}

void TFPDVToDia::closeEvent(QCloseEvent *evento)
{
    if (m_contexto.executando) {
        evento->ignore();
        return;
    }
    PSalvaFiltros();
    TFrmChildBasico::closeEvent(evento);
}

} // namespace pdv
