#include "CadClie.h"

#include "CadClieFoto.h"
#include "CampoCodificado.h"
#include "DadosOftalmologicos.h"
#include "FichaCadastral.h"
#include "FiltroCep.h"
#include "FiltroCl.h"
#include "ImportFornec.h"

#include "clients/CamposCodificados.h"
#include "clients/Cliente.h"
#include "clients/DescricaoCliente.h"
#include "clients/FichaCliente.h"
#include "printing/ui/RelatoriosTexto.h"
#include "registers/CamposCadastro.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/HistoricoCli.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/cadastro/ConfPesquisa.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/ConfPesq.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace clientes {

namespace {

using B = BotaoCliente;

// The client state's button at a place of the described bar.
B botaoCliente(const shell::BotaoBarra &lugar)
{
    static const std::pair<const char16_t *, B> proprios[] = {{u"BtImprimir", B::Imprimir},
                                                              {u"BtProcura", B::Procura},
                                                              {u"BtEtiqueta", B::Etiqueta},
                                                              {u"BtImportar", B::Importar},
                                                              {u"BtIncluirFoto", B::IncluirFoto},
                                                              {u"btCopiaDados", B::CopiaDados},
                                                              {u"BtFichaCadastral", B::FichaCadastral}};
    for (const auto &[nome, b] : proprios)
        if (lugar.proprio == nome)
            return b;
    switch (lugar.botao) {
    case shell::Botao::Incluir:
        return B::Inc;
    case shell::Botao::Alterar:
        return B::Alt;
    case shell::Botao::Excluir:
        return B::Exc;
    case shell::Botao::Consulta:
        return B::Cons;
    case shell::Botao::Lista:
        return B::Lista;
    case shell::Botao::Pesquisa:
        return B::Pesq;
    case shell::Botao::Ok:
        return B::Ok;
    case shell::Botao::Cancelar:
        return B::Cancelar;
    case shell::Botao::Anterior:
        return B::Anterior;
    case shell::Botao::Proximo:
        return B::Proximo;
    case shell::Botao::Voltar:
        return B::Voltar;
    case shell::Botao::Sair:
        break;
    }
    return B::Sair;
}

} // namespace

TFCadClie::TFCadClie(QWidget *parent, db::Conexao *conexao)
    : shell::TFrmChildBasico(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FCadClie"));
    setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    if (conexao)
        defineConexao(conexao);
    constroi();
    db::Conexao &c = this->conexao();
    PGaranteClienteAvulso(c);
    m_parametros = FCarregaParametrosCliente(c);
    QString nivel;
    shell::FNivelAcesso(this, nivel);
    estado.config = FConfiguracaoCadClie(c, shell::sessaoAtual(), nivel);
    Oftalmologia = new TFDadosOftalmologicos(consultas, c, this);
    Oftalmologia->nomeCliente = [this] { return edit(QStringLiteral("Nome"))->text(); };
    Oftalmologia->codCliente = [this] { return m_codigoNaTela; };
    Oftalmologia->modoCliente = [this] { return estado.ModoCliente; };
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        if (agora && agora == botao(BotaoCliente::Ok))
            m_focoAntesDoOk = antes;
    });
    if (estado.config.consultasNoCadastro && shell::FExisteTabela(c, QStringLiteral("CLIENTEOFTALMOLOGICO")))
        PageCliente->insertTab(5, Oftalmologia, QStringLiteral("Dados Oftalmológicos"));
    else
        Oftalmologia->hide();
    const bool limite = FAutorizaLimCli(c, shell::globais().UsuarioAtual) ||
                        shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual);
    edit(QStringLiteral("LimiteCredito"))->setProperty("semDireito", !limite);
    carregaListas();
    estado.HabilitaOpcao();
    aplicaEstado();
}

TFCadClie::~TFCadClie() = default;

db::Conexao &TFCadClie::conexao() const
{
    if (m_conexao)
        return *m_conexao;
    return *CnCorvane();
}

QLineEdit *TFCadClie::edit(const QString &nome) const
{
    const auto it = m_edits.find(nome);
    return it == m_edits.end() ? nullptr : it->second;
}

TCampoCodificado *TFCadClie::codificado(const QString &nome) const
{
    const auto it = m_codificados.find(nome);
    return it == m_codificados.end() ? nullptr : it->second;
}

QPushButton *TFCadClie::botao(B b) const
{
    const auto it = m_botoes.find(b);
    return it == m_botoes.end() ? nullptr : it->second;
}

// The described fields go down each page's grid in two pairs of caption and input a row: a field
// beside the one before takes the right pair, one alone in its row spans it; a lone mark beside a
// field takes the right input, a run of them the whole right pair. A group opens with its caption
// in bold. Inputs are created in the description's order, which is the order Enter walks them.
void TFCadClie::montaPaginas()
{
    using shell::CampoCadastro;
    using shell::TipoCampo;
    const shell::DescricaoCadastro &d = descricaoCliente();
    std::vector<const CampoCadastro *> campos{&d.chave};
    for (const CampoCadastro &c : d.campos)
        campos.push_back(&c);
    auto aoLadoDe = [&](std::size_t i) {
        return i + 1 < campos.size() && campos[i + 1]->aoLado && campos[i + 1]->pagina == campos[i]->pagina &&
               campos[i + 1]->grupo == campos[i]->grupo;
    };
    QWidget *pagina = nullptr;
    QGridLayout *g = nullptr;
    QString grupo;
    int l = -1;
    QHBoxLayout *marcas = nullptr; // the run of marks beside the field of the row
    auto fechaPagina = [&] {
        if (g)
            g->setRowStretch(l + 1, 1);
    };
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const CampoCadastro &c = *campos[i];
        const QString nome = FNomeControle(c);
        if (!pagina || c.pagina != PageCliente->tabText(PageCliente->count() - 1)) {
            fechaPagina();
            pagina = new QWidget;
            g = new QGridLayout(pagina);
            g->setContentsMargins(6, 4, 6, 4);
            g->setVerticalSpacing(2);
            g->setColumnStretch(1, 1);
            g->setColumnStretch(3, 1);
            PageCliente->addTab(pagina, c.pagina);
            grupo.clear();
            l = -1;
        }
        if (c.grupo != grupo) {
            grupo = c.grupo;
            if (!grupo.isEmpty())
                g->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(grupo)), ++l, 0, 1, 4);
        }
        if (c.tipo == TipoCampo::Marca) {
            auto *marca = new QCheckBox(c.rotulo, pagina);
            marca->setObjectName(nome);
            const bool emFila = marcas || (aoLadoDe(i) && campos[i + 1]->tipo == TipoCampo::Marca);
            if (!c.aoLado)
                g->addWidget(marca, ++l, 1);
            else if (!emFila)
                g->addWidget(marca, l, 3);
            else {
                if (!marcas) {
                    marcas = new QHBoxLayout;
                    g->addLayout(marcas, l, 2, 1, 2);
                }
                marcas->addWidget(marca);
                if (!aoLadoDe(i) || campos[i + 1]->tipo != TipoCampo::Marca) {
                    marcas->addStretch();
                    marcas = nullptr;
                }
            }
            continue;
        }
        const int coluna = c.aoLado ? 2 : 0;
        if (!c.aoLado)
            ++l;
        const int largura = c.aoLado || aoLadoDe(i) ? 1 : 3;
        g->addWidget(new QLabel(c.rotulo), l, coluna);
        QWidget *entrada = nullptr;
        if (campoCodificado(nome)) {
            auto *cod = new TCampoCodificado(*campoCodificado(nome), pagina);
            m_codificados[nome] = cod;
            m_edits[nome] = cod->Codigo;
            entrada = cod;
        } else if (c.linhas > 0) {
            Observacao = new QPlainTextEdit(pagina);
            Observacao->setObjectName(nome);
            Observacao->setMaximumHeight(70);
            Observacao->viewport()->installEventFilter(this);
            m_linhaObservacao = l;
            entrada = Observacao;
        }
        if (entrada) {
            g->addWidget(entrada, l, coluna + 1, 1, largura);
            continue;
        }
        // A listed value is typed as its code beside the list of captions; a looked-up code shows its
        // description beside it.
        if (!c.valores.isEmpty()) {
            MostraTipoPes = new QComboBox(pagina);
            MostraTipoPes->setObjectName(QStringLiteral("MostraTipoPes"));
            MostraTipoPes->addItems(c.legendas);
        }
        auto *e = new QLineEdit(pagina);
        e->setObjectName(nome);
        e->setMaxLength(c.largura);
        m_edits[nome] = e;
        if (!c.valores.isEmpty() || c.tipo == TipoCampo::Pesquisa) {
            auto *composto = new QHBoxLayout;
            composto->addWidget(e);
            if (!c.valores.isEmpty()) {
                e->setFixedWidth(30);
                composto->addWidget(MostraTipoPes, 1);
            } else {
                MostraCidade = new QLabel(pagina);
                MostraCidade->setObjectName(QStringLiteral("MostraCidade"));
                e->setFixedWidth(70);
                composto->addWidget(MostraCidade, 1);
            }
            g->addLayout(composto, l, coluna + 1, 1, largura);
        } else {
            g->addWidget(e, l, coluna + 1, 1, largura);
        }
    }
    fechaPagina();

    CliBloqueado = findChild<QCheckBox *>(QStringLiteral("CliBloqueado"));
    Desativado = findChild<QCheckBox *>(QStringLiteral("Desativado"));
    MalaDireta = findChild<QCheckBox *>(QStringLiteral("MalaDireta"));
    // Red while ticked.
    connect(Desativado, &QCheckBox::toggled, this, [this](bool marcado) {
        Desativado->setStyleSheet(marcado ? QStringLiteral("color: red") : QString());
    });
    // The client's state ("(Bloqueado)") beside the marks.
    Ativo = new QLabel(Desativado->parentWidget());
    Ativo->setObjectName(QStringLiteral("Ativo"));
    Ativo->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    for (auto *fila : Desativado->parentWidget()->findChildren<QHBoxLayout *>())
        if (const int i = fila->indexOf(Desativado); i >= 0)
            fila->insertWidget(i + 1, Ativo);
}

void TFCadClie::constroi()
{
    // Search line and grid, shown instead of the pages.
    BarraPesquisa = new QWidget(this);
    auto *bp = new QHBoxLayout(BarraPesquisa);
    bp->setContentsMargins(0, 0, 0, 0);
    cbTipoFiltro = new QComboBox(BarraPesquisa);
    cbTipoFiltro->setObjectName(QStringLiteral("cbTipoFiltro"));
    cbTipoFiltro->addItems(ItensTipoFiltro);
    EdtPesquisa = new QLineEdit(BarraPesquisa);
    EdtPesquisa->setObjectName(QStringLiteral("EdtPesquisa"));
    auto *localizar = new QPushButton(QStringLiteral("Localizar"), BarraPesquisa);
    bp->addWidget(new QLabel(QStringLiteral("Digite sua pesquisa:")));
    bp->addWidget(cbTipoFiltro);
    bp->addWidget(EdtPesquisa, 1);
    bp->addWidget(localizar);
    GridCliente = new QTableWidget(this);
    GridCliente->setObjectName(QStringLiteral("GridCliente"));
    GridCliente->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCliente->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCliente->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCliente->verticalHeader()->hide();
    connect(localizar, &QPushButton::clicked, this, [this] { BtLocalizarClick(); });
    connect(EdtPesquisa, &QLineEdit::returnPressed, this, [this] { BtLocalizarClick(); });
    connect(GridCliente, &QTableWidget::cellDoubleClicked, this, [this] { escolheNaGrade(); });
    connect(cbTipoFiltro, &QComboBox::currentIndexChanged, this, [this](int i) {
        EdtPesquisa->setText(i == int(TipoFiltroCliente::EMail) ? EdtPesquisa->text().toLower()
                                                                : EdtPesquisa->text().toUpper());
    });

    PageCliente = new QTabWidget(this);
    PageCliente->setObjectName(QStringLiteral("PageCliente"));

    montaPaginas();

    // Contatos
    GridContatos = new QTableWidget(1, 5);
    GridContatos->setObjectName(QStringLiteral("GridContatos"));
    GridContatos->setHorizontalHeaderLabels({QStringLiteral("Nome Contato"), QStringLiteral("Telefone"),
                                             QStringLiteral("e-mail"), QStringLiteral("Departamento"),
                                             QStringLiteral("Fax")});
    GridContatos->horizontalHeader()->setStretchLastSection(true);
    PageCliente->addTab(GridContatos, QStringLiteral("Contatos"));

    // The history frame is taller than the other pages: it scrolls on a small screen.
    Historico = new cadastros::TFHistoricoCli(nullptr, m_conexao);
    auto *rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(Historico);
    PageCliente->addTab(rolagem, QStringLiteral("Histórico"));
    // The history is for a client on screen.
    connect(PageCliente, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageCliente->tabText(i) != QStringLiteral("Histórico"))
            return;
        const shell::ModoTela m = estado.ModoCliente;
        if ((m != shell::ModoTela::Alteracao && m != shell::ModoTela::Consulta &&
             m != shell::ModoTela::Pesquisa) ||
            m_codigoNaTela.isEmpty()) {
            PageCliente->setCurrentIndex(0);
            return;
        }
        Historico->setProperty("codCliente", m_codigoNaTela);
        Historico->PCarregaCabecalho();
        Historico->PCalculaResumo();
    });

    // The register of each coded field, as its menu item opens it (a row added there is listed
    // once the form is active again).
    static const std::map<QString, const char *> itensMenu = {
        {QStringLiteral("CodClasCli"), "Cad00020"},  {QStringLiteral("CodSegmento"), "Cad00030"},
        {QStringLiteral("CodVendend1"), "Cad00015"}, {QStringLiteral("CodTranspt"), "CdTran"},
        {QStringLiteral("CodPrazo"), "Cad00032"},    {QStringLiteral("CodOpCel"), "CdOpCel"},
        {QStringLiteral("CodPais"), "CadPais"}};
    for (auto &[nome, c] : m_codificados) {
        const auto item = itensMenu.find(nome);
        if (item == itensMenu.end())
            continue;
        const QString menu = QLatin1String(item->second);
        connect(c, &TCampoCodificado::abreCadastro, this, [menu] {
            if (shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin())
                m->executaItem(menu);
        });
    }

    // Bottom bar: the described one, its own buttons in their places.
    const shell::DescricaoCadastro &d = descricaoCliente();
    const shell::OpcoesMaquina opcoes = shell::FOpcoesMaquina(d);
    auto *barra = new QGridLayout;
    for (std::size_t i = 0; i < d.barra.size(); ++i) {
        const shell::BotaoBarra &lugar = d.barra[i];
        const auto proprio =
            std::find_if(d.botoes.begin(), d.botoes.end(),
                         [&lugar](const shell::BotaoCadastro &b) { return b.nome == lugar.proprio; });
        const bool daMaquina = lugar.proprio.isEmpty();
        auto *b = new QPushButton(daMaquina ? lugar.legenda : proprio->legenda, this);
        b->setObjectName(daMaquina ? lugar.nome : proprio->nome);
        const B qual = botaoCliente(lugar);
        m_botoes[qual] = b;
        barra->addWidget(b, int(i) / d.botoesPorLinha, int(i) % d.botoesPorLinha);
        connect(b, &QPushButton::clicked, this, [this, qual] { clica(qual); });
        // The mode keys work while the search hides their buttons.
        if (daMaquina && opcoes.tecla(lugar.botao) > 0)
            defineTeclaF(opcoes.tecla(lugar.botao), b, Pressiona::Habilitado);
    }
    defineTeclaF(11, [this] { PPesquisaEnderecoCep(); });
    StatusModo = new QLabel(this);
    StatusModo->setObjectName(QStringLiteral("StatusModo"));
    StatusModo->setMinimumWidth(100);
    StatusDica = new QLabel(this);
    StatusDica->setObjectName(QStringLiteral("StatusDica"));
    auto *status = new QHBoxLayout;
    status->addWidget(StatusModo);
    status->addWidget(StatusDica, 1);
    Usuario = new QLabel(this);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    status->addWidget(Usuario);

    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(BarraPesquisa);
    raiz->addWidget(GridCliente, 1);
    raiz->addWidget(PageCliente, 1);
    raiz->addLayout(barra);
    raiz->addLayout(status);
    resize(980, 600);

    QPushButton *pesq = botao(B::Pesq);
    pesq->setToolTip(QStringLiteral("Botão direito do mouse configura"));
    pesq->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pesq, &QWidget::customContextMenuRequested, this, [this, pesq](const QPoint &p) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Configurar Pesquisa"), this, &TFCadClie::PesquisaClick);
        menu.exec(pesq->mapToGlobal(p));
    });
}

void TFCadClie::carregaListas()
{
    for (auto &[nome, c] : m_codificados)
        c->carrega(conexao());
    // Free fields: the captions of the settings; the unnamed ones hidden.
    for (int i = 1; i <= 10; ++i) {
        QLineEdit *e = edit(QStringLiteral("EdCampoLivre%1").arg(i));
        const QString coluna = QStringLiteral("CAMPOLIVRECLIE%1").arg(i);
        const QString legenda = FValorParametro(conexao(), QStringLiteral("PARACAD"), coluna);
        auto *g = qobject_cast<QGridLayout *>(e->parentWidget()->layout());
        int linha = 0, coluna2 = 0, a = 0, b = 0;
        g->getItemPosition(g->indexOf(e), &linha, &coluna2, &a, &b);
        if (auto *rot = qobject_cast<QLabel *>(g->itemAtPosition(linha, coluna2 - 1)->widget())) {
            rot->setText(legenda + u':');
            rot->setVisible(!legenda.isEmpty());
        }
        e->setVisible(!legenda.isEmpty());
    }
}

void TFCadClie::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    // Activation: the lists and settings again, the idle state when in no mode.
    estado.config.bloqueiaNovoCliente =
        FConfiguracaoCadClie(conexao(), shell::sessaoAtual(), estado.config.nivel).bloqueiaNovoCliente;
    carregaListas();
    if (estado.ModoCliente == shell::ModoTela::Nenhum) {
        estado.HabilitaOpcao();
        aplicaEstado();
    }
}

void TFCadClie::closeEvent(QCloseEvent *evento)
{
    if (estado.perguntaAbandono() &&
        !shell::confirma(QStringLiteral("Confirmação"), shell::kMsgAbortaOperacao)) {
        evento->ignore();
        return;
    }
    shell::TFrmChildBasico::closeEvent(evento);
}

void TFCadClie::limpaCampos()
{
    for (auto &[nome, e] : m_edits)
        e->clear();
    for (auto &[nome, c] : m_codificados)
        c->defineCodigo(QString());
    CliBloqueado->setChecked(estado.ModoCliente == shell::ModoTela::Inclusao &&
                             estado.config.bloqueiaNovoCliente);
    Desativado->setChecked(false);
    Desativado->setStyleSheet(QString());
    MalaDireta->setChecked(true);
    MostraTipoPes->setCurrentIndex(-1);
    Ativo->clear();
    Usuario->clear();
    MostraCidade->clear();
    Observacao->clear();
    GridContatos->clearContents();
    GridContatos->setRowCount(1);
    m_codigoNaTela.clear();
    m_nomeNaTela.clear();
    if (Oftalmologia) {
        consultas.limpa();
        Oftalmologia->PLimpaDadosOftalmologicos();
        Oftalmologia->PHabilitaDadosOftalmologicos(false);
        Oftalmologia->PMostraConsultas();
    }
}

void TFCadClie::aplicaEstado()
{
    const TEstadoCadClie &e = estado;
    ampliaObservacao(false);
    for (auto &[b, botao] : m_botoes)
        botao->setEnabled(e.habilitado(b));
    botao(B::Sair)->setEnabled(true);
    botao(B::Voltar)->setVisible(e.pesquisaVisivel);
    botao(B::CopiaDados)->setVisible(e.config.receitasVisivel && !e.pesquisaVisivel);
    botao(B::FichaCadastral)->setVisible(e.config.exibeFichaCadastral && !e.pesquisaVisivel);
    for (auto &[b, botao] : m_botoes)
        if (b != B::Voltar && b != B::Sair && b != B::CopiaDados && b != B::FichaCadastral)
            botao->setVisible(!e.pesquisaVisivel);
    BarraPesquisa->setVisible(e.pesquisaVisivel);
    GridCliente->setVisible(e.pesquisaVisivel);
    PageCliente->setVisible(!e.pesquisaVisivel);
    StatusModo->setText(e.statusModo);
    StatusDica->setText(e.statusDica);
    for (auto &[nome, w] : m_edits)
        w->setEnabled(e.camposHabilitados);
    for (auto &[nome, c] : m_codificados)
        c->habilita(e.camposHabilitados);
    edit(QStringLiteral("CodCliente"))->setEnabled(e.codigoHabilitado);
    edit(QStringLiteral("CGCCPF"))->setEnabled(e.cnpjHabilitado);
    edit(QStringLiteral("NomeFantasia"))->setEnabled(e.fantasiaHabilitado);
    edit(QStringLiteral("Fone"))->setEnabled(e.foneHabilitado);
    edit(QStringLiteral("Dt_ValCad"))->setEnabled(e.camposHabilitados && e.dtValCadHabilitado);
    if (edit(QStringLiteral("LimiteCredito"))->property("semDireito").toBool())
        edit(QStringLiteral("LimiteCredito"))->setEnabled(false);
    CliBloqueado->setEnabled(e.bloqueadoHabilitado);
    Desativado->setEnabled(e.desativadoHabilitado);
    MalaDireta->setEnabled(e.camposHabilitados);
    MostraTipoPes->setEnabled(e.camposHabilitados);
    Observacao->setEnabled(e.camposHabilitados || e.ModoCliente != shell::ModoTela::Nenhum);
    Observacao->setReadOnly(!e.camposHabilitados);
    GridContatos->setEditTriggers(e.camposHabilitados ? QAbstractItemView::AllEditTriggers
                                                      : QAbstractItemView::NoEditTriggers);
    // Consultations are typed while the client is edited; printed whenever one is shown.
    if (Oftalmologia)
        for (QPushButton *b : {Oftalmologia->BtIncOft, Oftalmologia->BtAltOft, Oftalmologia->BtExcOft})
            b->setEnabled(e.camposHabilitados);
    if (e.pagina == u"Dados Iniciais")
        PageCliente->setCurrentIndex(0);
    if (!e.foco.isEmpty())
        if (QWidget *w = findChild<QWidget *>(e.foco); w && w->isEnabled() && w->isVisible())
            w->setFocus();
}

void TFCadClie::clica(B b)
{
    if (!botao(b) || !botao(b)->isEnabled())
        return;
    switch (b) {
    case B::Inc:
    case B::Alt:
    case B::Exc:
    case B::Cons: {
        const bool naTela = estado.ClienteNaTela && !m_codigoNaTela.isEmpty();
        if (!naTela || b == B::Inc || b == B::Cons)
            estado.ClienteNaTela = false;
        estado.clica(b);
        if (estado.ModoCliente == shell::ModoTela::Alteracao && estado.ClienteNaTela) {
            // A validity not reached yet cannot be changed.
            const QDate validade =
                QDate::fromString(edit(QStringLiteral("Dt_ValCad"))->text(), QStringLiteral("dd/MM/yyyy"));
            estado.dtValCadHabilitado = !(validade.isValid() && estado.config.validadeCadastro > 0 &&
                                          estado.config.dataMov < validade);
        }
        if (!estado.ClienteNaTela) {
            limpaCampos();
            estado.define(B::Ok, estado.habilitado(B::Ok));
        }
        if (estado.ModoCliente == shell::ModoTela::Inclusao) {
            edit(QStringLiteral("Dt_Cadastro"))->setText(shell::globais().DataMovAtual);
            if (estado.dtValCad.isValid())
                edit(QStringLiteral("Dt_ValCad"))
                    ->setText(estado.dtValCad.toString(QStringLiteral("dd/MM/yyyy")));
            edit(QStringLiteral("CodTipoPes"))->setText(QStringLiteral("F"));
            MostraTipoPes->setCurrentIndex(0);
        }
        aplicaEstado();
        if (estado.ModoCliente == shell::ModoTela::Exclusao && estado.ClienteNaTela)
            excluiNaTela();
        return;
    }
    case B::Pesq:
        estado.abrePesquisa();
        EdtPesquisa->clear();
        GridCliente->setRowCount(0);
        aplicaEstado();
        return;
    case B::Voltar:
        estado.BtVoltarClick();
        limpaCampos();
        aplicaEstado();
        return;
    case B::Anterior:
    case B::Proximo:
        navega(b == B::Proximo);
        return;
    case B::Ok:
        BtOkClick();
        return;
    case B::Cancelar:
        BtCancelarClick();
        return;
    case B::Imprimir:
        BtImprimirClick();
        return;
    case B::Procura:
        abreSelecaoClientes(1);
        return;
    case B::Lista:
        abreSelecaoClientes(2);
        return;
    case B::Etiqueta:
        abreSelecaoClientes(3);
        return;
    case B::Importar:
        BtImportarClick();
        return;
    case B::IncluirFoto:
        BtIncluirFotoClick();
        return;
    case B::CopiaDados:
        PCopiaDadosCliente();
        return;
    case B::FichaCadastral:
        BtFichaCadastralClick();
        return;
    case B::Sair:
        fecha();
        return;
    default:
        return;
    }
}

TelaCliente TFCadClie::tela() const
{
    TelaCliente t;
    // The checks take the letter; a client chosen in the search is checked as in Consulta.
    t.modo = shell::FLetraModo(estado.ModoCliente == shell::ModoTela::Pesquisa ? shell::ModoTela::Consulta
                                                                               : estado.ModoCliente);
    t.buscaPorCnpj = estado.BuscaPorCnpj;
    t.entradaChave = estado.entradaChave();
    t.malaDireta = MalaDireta->isChecked();
    t.okComFoco = botao(B::Ok)->hasFocus();
    t.dataMovAtual = shell::globais().DataMovAtual;
    t.anoBase = shell::sessaoAtual().AnoBase;
    for (const auto &[nome, e] : m_edits) {
        t.define(nome, e->text());
        if (!e->isEnabled())
            t.desabilitados.insert(nome);
    }
    if (t.texto(QStringLiteral("Dt_Nascimento")).isEmpty())
        t.define(QStringLiteral("Dt_Nascimento"), QStringLiteral("  /  /    "));
    if (t.texto(QStringLiteral("Dt_ValCad")).isEmpty())
        t.define(QStringLiteral("Dt_ValCad"), QStringLiteral("  /  /    "));
    return t;
}

void TFCadClie::voltaDaTela(const TelaCliente &t)
{
    for (const auto &[nome, valor] : t.campos)
        if (QLineEdit *e = edit(nome); e && e->text() != valor && !valor.trimmed().startsWith(u'/'))
            e->setText(valor == u"  /  /    " ? QString() : valor);
    for (auto &[nome, c] : m_codificados)
        c->defineCodigo(c->codigo());
    // The city box follows the checked code.
    const QString cidade = edit(QStringLiteral("CodCidade"))->text().trimmed();
    MostraCidade->setText(
        shell::nomePorCodigo(conexao(), cadastros::campos::pesquisaCidades(), cidade).trimmed());
}

bool TFCadClie::confereChave()
{
    db::Conexao &c = conexao();
    QString codigo;
    switch (estado.campoChave()) {
    case CampoChaveCliente::Codigo: {
        TelaCliente t = tela();
        const ResultadoChave r = CodClieExit2(c, m_parametros, t);
        edit(QStringLiteral("CodCliente"))->setText(t.texto(QStringLiteral("CodCliente")));
        if (!shell::mostraRecusa(this, r))
            return false;
        codigo = t.texto(QStringLiteral("CodCliente")).trimmed();
        if (codigo.isEmpty())
            return false;
        break;
    }
    case CampoChaveCliente::CnpjCpf: {
        TelaCliente t = tela();
        const ResultadoChave r = CGCCPFExit2(c, m_parametros, t);
        // A client found by the document is shown, though the check stops there.
        if (r.codigoEncontrado.isEmpty()) {
            if (r.recusada())
                shell::mostraRecusa(this, r);
            return false;
        }
        shell::mostraAvisos(r.avisos);
        codigo = r.codigoEncontrado;
        break;
    }
    case CampoChaveCliente::Fantasia:
        codigo = FClientePorFantasia(c, edit(QStringLiteral("NomeFantasia"))->text());
        if (codigo.isEmpty()) {
            shell::mostraRecusa(
                this, recusaDoCliente(QStringLiteral("Cliente não cadastrado com este nome fantasia."),
                                      PaginaDadosIniciais, QStringLiteral("NomeFantasia"))
                          .limpando());
            return false;
        }
        break;
    case CampoChaveCliente::Fone:
        codigo = FClientePorFone(c, edit(QStringLiteral("Fone"))->text());
        if (codigo.isEmpty()) {
            shell::mostraRecusa(this,
                                recusaDoCliente(QStringLiteral("Cliente não cadastrado com este telefone."),
                                                {}, QStringLiteral("Fone"))
                                    .limpando());
            return false;
        }
        break;
    case CampoChaveCliente::Nenhum:
        return true;
    }
    const bool porBusca = estado.campoChave() != CampoChaveCliente::Codigo;
    PMostraDados(codigo);
    const QDate validade =
        QDate::fromString(edit(QStringLiteral("Dt_ValCad"))->text(), QStringLiteral("dd/MM/yyyy"));
    const bool exclui = estado.clienteEncontrado(validade, porBusca);
    aplicaEstado();
    if (exclui)
        excluiNaTela();
    return true;
}

void TFCadClie::PMostraDados(const QString &codigo)
{
    const auto v = FMostraDados(conexao(), shell::sessaoAtual(), codigo);
    if (!v)
        return;
    for (const auto &[nome, valor] : v->campos)
        if (QLineEdit *e = edit(nome))
            e->setText(valor);
    for (const auto &[caixa, chave] : v->chaves)
        for (auto &[nome, c] : m_codificados)
            if (QString::fromUtf16(c->campo().caixa) == caixa)
                c->defineCodigo(chave);
    Ativo->setText(v->situacao);
    CliBloqueado->setChecked(v->bloqueado);
    Desativado->setChecked(v->desativado);
    Desativado->setStyleSheet(v->desativado ? QStringLiteral("color: red") : QString());
    MalaDireta->setChecked(v->malaDireta);
    MostraTipoPes->setCurrentIndex(v->juridica ? 1 : 0);
    Usuario->setText(v->usuarioResponsavel);
    Observacao->setPlainText(v->campos.at(QStringLiteral("Observacao")));
    MostraCidade->setText(shell::nomePorCodigo(conexao(), cadastros::campos::pesquisaCidades(),
                                               v->campos.at(QStringLiteral("CodCidade")))
                              .trimmed());
    const auto contatos = FCarregaContatosCliente(conexao(), v->codigo, m_parametros.usaNotaEletronica);
    GridContatos->clearContents();
    GridContatos->setRowCount(int(contatos.size()) + 1);
    for (int i = 0; i < int(contatos.size()); ++i) {
        const ContatoCliente &ct = contatos[std::size_t(i)];
        const QString textos[] = {ct.contato, ct.telefone, ct.email, ct.departamento, ct.fax};
        for (int col = 0; col < 5; ++col)
            GridContatos->setItem(i, col, new QTableWidgetItem(textos[col]));
    }
    if (shell::FExisteTabela(conexao(), QStringLiteral("CLIENTEOFTALMOLOGICO")))
        consultas.carrega(conexao(), v->codigo);
    Oftalmologia->PMostraConsultas();
    m_codigoNaTela = v->codigo;
    m_nomeNaTela = v->campos.at(QStringLiteral("Nome"));
}

ClienteModelo TFCadClie::modelo() const
{
    ClienteModelo m;
    m.modo = shell::FLetraModo(estado.ModoCliente);
    m.codCliente = estado.ModoCliente == shell::ModoTela::Alteracao
                       ? m_codigoNaTela
                       : edit(QStringLiteral("CodCliente"))->text().trimmed();
    m.usaNotaEletronica = m_parametros.usaNotaEletronica;
    // Each column the save writes through its described field: a mark as "S"/"N" ("Desativado" is
    // ticked for a client not active), the remarks whole, the rest trimmed and read by type.
    for (const QString &coluna : colunasCliente()) {
        const shell::CampoCadastro *c = FCampoDaColuna(coluna);
        if (!c)
            continue;
        const QString nome = FNomeControle(*c);
        QString texto;
        if (c->tipo == shell::TipoCampo::Marca)
            texto = findChild<QCheckBox *>(nome)->isChecked() != (coluna == u"ATIVO") ? QStringLiteral("S")
                                                                                      : QStringLiteral("N");
        else if (findChild<QPlainTextEdit *>(nome))
            texto = findChild<QPlainTextEdit *>(nome)->toPlainText();
        else
            texto = edit(nome)->text().trimmed();
        switch (c->tipo) {
        case shell::TipoCampo::Data: {
            const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
            m.valores[coluna] = d.isValid() ? db::Valor(d) : db::Valor();
            break;
        }
        case shell::TipoCampo::Valor:
            // The credit limit, as the check read it; the check refused what is no number.
            m.valores[coluna] = FLeLimiteCredito(texto).value_or(Decimal());
            break;
        case shell::TipoCampo::Inteiro:
            m.valores[coluna] = texto.isEmpty() ? db::Valor() : db::Valor(std::int64_t(texto.toInt()));
            break;
        default:
            m.valores[coluna] = texto;
        }
    }
    m.enderecoNfe = edit(QStringLiteral("EnderecoNfe"))->text();
    m.numeroNfe = edit(QStringLiteral("NumeroNfe"))->text();
    m.complementoNfe = edit(QStringLiteral("ComplementoNfe"))->text();
    m.ctCtBred = edit(QStringLiteral("CtCtBred"))->text().trimmed();
    for (int i = 0; i < GridContatos->rowCount(); ++i) {
        auto celula = [&](int c) {
            return GridContatos->item(i, c) ? GridContatos->item(i, c)->text() : QString();
        };
        m.contatos.push_back({celula(0), celula(1), celula(2), celula(3), celula(4)});
    }
    return m;
}

void TFCadClie::BtOkClick()
{
    if (estado.entradaChave()) {
        confereChave();
        return;
    }
    if (!shell::FModoGrava(estado.ModoCliente))
        return;
    // Ok pressed straight from an empty manufacturer code of the consultation being typed.
    if (auto *fabricante = qobject_cast<QLineEdit *>(m_focoAntesDoOk.data());
        Oftalmologia && fabricante && botao(B::Ok)->hasFocus() &&
        (fabricante == Oftalmologia->LongeCodFabric || fabricante == Oftalmologia->PertoCodFabric) &&
        !Oftalmologia->confereFabricante(fabricante, true))
        return;
    db::Conexao &c = conexao();
    TelaCliente t = tela();
    t.okComFoco = true;
    ResultadoChave r = FValidaDados(c, m_parametros, t);
    voltaDaTela(t);
    if (r.recusada() && r.texto == PerguntaFornecedorOutroDocumento) {
        if (shell::confirma(QStringLiteral("Confirmação"), r.texto)) {
            t.fornecedorOutroDocumento = true;
            r = FValidaDados(c, m_parametros, t);
        } else {
            // No: the supplier's code is emptied and focused, nothing else said.
            t.define(r.campo, {});
            r.texto.clear();
            r.silenciosa = true;
            r.limpaCampo = true;
        }
        voltaDaTela(t);
    }
    if (!shell::mostraRecusa(this, r))
        return;
    for (const PerguntaEndereco &p : FEnderecosAlterados(c, t))
        if (shell::confirma(QStringLiteral("Confirmação"), p.pergunta))
            PEsvaziaEndereco(t, p.sufixo);
    voltaDaTela(t);
    ClienteModelo m = modelo();
    try {
        db::Transacao tr(c);
        const QString codigo = PGravaCliente(c, shell::sessaoAtual(), m);
        if (shell::FExisteTabela(c, QStringLiteral("CLIENTEOFTALMOLOGICO")))
            consultas.PAtualizaCodigoConsultas(c, codigo);
        tr.confirmar();
    } catch (const std::exception &e) {
        shell::mostraAvisos(m.avisos);
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              shell::textoDaExcecao(e));
        return; // what was typed stays
    }
    shell::mostraAvisos(m.avisos);
    consultas.limpa();
    estado.aposGravacao();
    limpaCampos();
    if (estado.ModoCliente == shell::ModoTela::Inclusao) {
        edit(QStringLiteral("Dt_Cadastro"))->setText(shell::globais().DataMovAtual);
        if (estado.dtValCad.isValid())
            edit(QStringLiteral("Dt_ValCad"))
                ->setText(estado.dtValCad.toString(QStringLiteral("dd/MM/yyyy")));
        edit(QStringLiteral("CodTipoPes"))->setText(QStringLiteral("F"));
        MostraTipoPes->setCurrentIndex(0);
    }
    aplicaEstado();
}

void TFCadClie::BtCancelarClick()
{
    if (estado.perguntaAbandono() && !botao(B::Ok)->hasFocus() &&
        !shell::confirma(QStringLiteral("Confirmação"), shell::kMsgAbortaOperacao))
        return;
    estado.esc();
    consultas.limpa();
    limpaCampos();
    aplicaEstado();
}

void TFCadClie::excluiNaTela()
{
    try {
        const ExclusaoCliente pedida = FClienteTemMovimentos(conexao(), m_codigoNaTela)
                                           ? ExclusaoCliente::Desativacao
                                           : ExclusaoCliente::Exclusao;
        if (shell::confirma(QStringLiteral("Confirmação"), pedida == ExclusaoCliente::Desativacao
                                                               ? PerguntaDesativaCliente
                                                               : PerguntaExclusaoCliente))
            PExcluiCliente(conexao(), shell::sessaoAtual(), m_codigoNaTela, pedida);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              shell::textoDaExcecao(e));
        return; // the client stays on screen
    }
    estado.aposExclusao();
    limpaCampos();
    aplicaEstado();
}

void TFCadClie::BtLocalizarClick()
{
    try {
        const db::Resultado r =
            FPesquisaRapida(conexao(), FSqlPesquisaCliente(conexao()),
                            TipoFiltroCliente(cbTipoFiltro->currentIndex()), EdtPesquisa->text());
        GridCliente->clear();
        GridCliente->setRowCount(0);
        if (r.vazio()) {
            shell::mostraMensagem(shell::TipoMensagem::Exclamacao, QStringLiteral("Alerta"),
                                  QStringLiteral("Não existem clientes cadastrados com esses dados."));
            EdtPesquisa->clear();
            EdtPesquisa->setFocus();
            return;
        }
        const QStringList colunas = r.colunas()->nomes();
        GridCliente->setColumnCount(int(colunas.size()));
        GridCliente->setHorizontalHeaderLabels(colunas);
        GridCliente->setRowCount(r.quantidade());
        for (int i = 0; i < r.quantidade(); ++i)
            for (int c = 0; c < int(colunas.size()); ++c)
                GridCliente->setItem(i, c, new QTableWidgetItem(r[i].texto(colunas[c]).trimmed()));
        GridCliente->resizeColumnsToContents();
        GridCliente->selectRow(0);
        GridCliente->setFocus();
        StatusDica->setText(QStringLiteral(
            "Pressione <Enter> ou clique duas vezes para consultar os dados.     <ESC> Volta"));
    } catch (const std::exception &) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Erro na pesquisa de clientes."));
        EdtPesquisa->clear();
        EdtPesquisa->setFocus();
    }
}

void TFCadClie::escolheNaGrade()
{
    const int linha = GridCliente->currentRow();
    int coluna = -1;
    for (int c = 0; c < GridCliente->columnCount(); ++c)
        if (GridCliente->horizontalHeaderItem(c)->text() == u"CODCLIENTE")
            coluna = c;
    if (linha < 0 || coluna < 0)
        return;
    limpaCampos();
    PMostraDados(GridCliente->item(linha, coluna)->text().left(8));
    estado.escolhePesquisa(!m_codigoNaTela.isEmpty());
    aplicaEstado();
}

void TFCadClie::navega(bool proximo)
{
    const QString codigo = FClienteVizinho(conexao(), estado.ModoCliente == shell::ModoTela::Consulta,
                                           m_codigoNaTela, m_nomeNaTela, proximo);
    if (codigo.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              proximo ? QStringLiteral("Próximo cliente não encontrado.")
                                      : QStringLiteral("Cliente anterior não encontrado."));
        return;
    }
    limpaCampos();
    PMostraDados(codigo);
}

void TFCadClie::PPesquisaEnderecoCep()
{
    QLineEdit *endereco = edit(QStringLiteral("Endereco"));
    if (!endereco->isEnabled())
        return;
    const REndereco e = TFFiltroCep::pesquisa(this, &conexao());
    if (!e.Rua.isEmpty()) {
        endereco->setText(e.Rua.left(60));
        edit(QStringLiteral("Bairro"))->setText(e.Bairro.left(30));
        edit(QStringLiteral("Estado"))->setText(e.UF);
        edit(QStringLiteral("Cep"))->setText(e.Cep);
        edit(QStringLiteral("CodCidade"))->setText(e.CodCidade);
        TelaCliente t = tela();
        const shell::Recusa r = CodCidadeExit2(conexao(), t);
        voltaDaTela(t);
        shell::mostraRecusa(this, r);
    }
    (endereco->text().isEmpty() ? endereco : edit(QStringLiteral("Fone")))->setFocus();
}

void TFCadClie::BtImprimirClick()
{
    const auto v = FMostraDados(conexao(), shell::sessaoAtual(), m_codigoNaTela);
    if (!v)
        return;
    const FichaCliente ficha = FMontaFichaCliente(conexao(), *v, true);
    impressao::FExecutaRelatorioTexto(
        QStringLiteral("FCADCLIE"),
        [](impressao::TPrintFast &pf) { PPreparaFichaCliente(pf, shell::sessaoAtual()); },
        [&](impressao::TPrintFast &pf) { PImprimeCliente(pf, ficha); });
}

void TFCadClie::BtImportarClick()
{
    TFImportFornec d(this, &conexao());
    if (d.exec() != QDialog::Accepted || !d.importacao)
        return;
    for (const auto &[nome, valor] : d.importacao->campos)
        if (QLineEdit *e = edit(nome))
            e->setText(valor);
    MostraTipoPes->setCurrentIndex(d.importacao->juridica ? 1 : 0);
    edit(QStringLiteral("Dt_Cadastro"))->setFocus();
}

void TFCadClie::BtFichaCadastralClick()
{
    const QString codigo = edit(QStringLiteral("CodCliente"))->text().trimmed();
    if (codigo.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Alerta"),
                              QStringLiteral("O código do cliente não pode ser vazio."));
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TFFichaCadastral *ficha =
        shell::janelaUnica<TFFichaCadastral>([this] { return new TFFichaCadastral(nullptr, m_conexao); });
    ficha->PLimpaCampos();
    // Level 1 may only look: the form opens without an application.
    const QString nivel = shell::FNivelAcessoForm(shell::globais().UsuarioAtual, ficha->objectName());
    QGuiApplication::restoreOverrideCursor();
    if (nivel > u"1") {
        const QString texto = edit(QStringLiteral("CGCCPF"))->text();
        const QString documento = shell::FSomenteNumeros(texto).isEmpty() ? QString() : texto;
        const QString nome = edit(QStringLiteral("Nome"))->text();
        if (FExisteFichaCadastral(conexao(), documento, codigo))
            ficha->PMostraFicha(documento, codigo);
        else if (shell::confirma(QStringLiteral("Confirmação"), FPerguntaNovaFicha(nome)))
            ficha->PNovaFicha(codigo, nome, documento);
    }
    ficha->mostra();
}

void TFCadClie::PCopiaDadosCliente()
{
    const auto escolhido = cadastros::TFPesqCliente::FEscolhe(this, &conexao());
    if (!escolhido || escolhido->codigo.isEmpty())
        return;
    const QString origem = escolhido->codigo;
    if (estado.ModoCliente != shell::ModoTela::Inclusao) {
        estado.ClienteNaTela = false;
        estado.ModoCliente = shell::ModoTela::Inclusao;
        estado.PExecutaOpcao();
    }
    limpaCampos();
    PMostraDados(origem);
    // A new client with the rest of the other one's data: the save gives it its own code.
    for (const char *campo : {"Nome", "NomeFantasia", "CGCCPF", "CodCliente"})
        edit(QLatin1String(campo))->clear();
    m_codigoNaTela.clear();
    edit(QStringLiteral("Dt_Cadastro"))->setText(shell::globais().DataMovAtual);
    aplicaEstado();
}

void TFCadClie::BtIncluirFotoClick()
{
    if (m_codigoNaTela.isEmpty())
        return;
    TFCadClieFoto d(this, &conexao());
    d.abre(m_codigoNaTela, m_nomeNaTela, estado.ModoCliente, estado.config.nivel);
    d.exec();
}

bool TFCadClie::FTeclaF7(int &)
{
    if (estado.F7())
        aplicaEstado();
    return true;
}
bool TFCadClie::FTeclaF9(int &)
{
    if (estado.ModoCliente == shell::ModoTela::Inclusao && PageCliente->currentIndex() == 0)
        edit(QStringLiteral("Cep"))->setFocus();
    return true;
}

// The fields of a page in their tab order, as the clerk reaches them.
std::vector<QWidget *> TFCadClie::camposDaPagina(int pagina) const
{
    std::vector<QWidget *> campos;
    QWidget *pag = PageCliente->widget(pagina);
    for (QWidget *w = pag->nextInFocusChain(); w != pag && pag->isAncestorOf(w); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(pag))
            campos.push_back(w);
    return campos;
}

bool TFCadClie::FTeclaSetaAcima(int &tecla)
{
    // Up on the first field of Complementares, Cobrança/Entrega/Nfe or Campos Pessoais goes back
    // to the last field of the page before.
    const int pagina = PageCliente->currentIndex();
    QWidget *foco = focusWidget();
    if (foco && pagina >= 1 && pagina <= 3) {
        const std::vector<QWidget *> campos = camposDaPagina(pagina);
        if (!campos.empty() && campos.front() == foco) {
            for (int anterior = pagina - 1; anterior >= 0; --anterior) {
                const std::vector<QWidget *> antes = camposDaPagina(anterior);
                if (antes.empty())
                    continue;
                PageCliente->setCurrentIndex(anterior);
                antes.back()->setFocus();
                break;
            }
            tecla = 12;
            return true;
        }
    }
    return shell::TFrmChildBasico::FTeclaSetaAcima(tecla);
}

void TFCadClie::ampliaObservacao(bool amplia)
{
    if (amplia == m_observacaoAmpliada)
        return;
    m_observacaoAmpliada = amplia;
    QWidget *pagina = PageCliente->widget(1);
    auto *grade = static_cast<QGridLayout *>(pagina->layout());
    const bool foco = Observacao->hasFocus();
    if (amplia) {
        grade->removeWidget(Observacao);
        Observacao->setParent(this);
        Observacao->setMaximumHeight(QWIDGETSIZE_MAX);
        Observacao->setGeometry(PageCliente->geometry());
        Observacao->show();
        Observacao->raise();
    } else {
        Observacao->setParent(pagina);
        Observacao->setMaximumHeight(70);
        grade->addWidget(Observacao, m_linhaObservacao, 1, 1, 3);
        Observacao->show();
    }
    if (foco || amplia)
        Observacao->setFocus();
}

bool TFCadClie::eventFilter(QObject *objeto, QEvent *evento)
{
    if (Observacao && objeto == Observacao->viewport() && evento->type() == QEvent::MouseButtonDblClick &&
        !m_observacaoAmpliada)
        ampliaObservacao(true);
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

void TFCadClie::PesquisaClick()
{
    if (!shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual)) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Alerta"),
                              QStringLiteral("Você não tem acesso a configuração dos campos de pesquisa."));
    } else {
        shell::TabelaPesquisa() = QStringLiteral("CLIENTE");
        shell::TFConfPesq::executa(conexao(), this);
        // The next search reads the new columns.
        GridCliente->clear();
        GridCliente->setRowCount(0);
        GridCliente->setColumnCount(0);
    }
    if (EdtPesquisa->isVisible() && EdtPesquisa->isEnabled())
        EdtPesquisa->setFocus();
}

bool TFCadClie::FTeclaEnter(int &tecla)
{
    QWidget *foco = focusWidget();
    if (GridCliente->isVisible() && foco == GridCliente) {
        escolheNaGrade();
        return true;
    }
    if (Oftalmologia && Oftalmologia->teclaEnter(foco))
        return true;
    const CampoChaveCliente chave = estado.campoChave();
    if (chave != CampoChaveCliente::Nenhum && qobject_cast<QLineEdit *>(foco)) {
        confereChave();
        return true;
    }
    // A postal code left with the address still empty fills it from table CEP.
    if (foco == edit(QStringLiteral("Cep")) && estado.camposHabilitados &&
        !edit(QStringLiteral("Cep"))->text().trimmed().isEmpty() &&
        edit(QStringLiteral("Endereco"))->text().isEmpty() &&
        edit(QStringLiteral("Bairro"))->text().isEmpty() &&
        edit(QStringLiteral("Estado"))->text().isEmpty() &&
        edit(QStringLiteral("CodCidade"))->text().isEmpty()) {
        const auto e = FBuscaCep(conexao(), edit(QStringLiteral("Cep"))->text());
        if (!e) {
            shell::mostraMensagem(shell::TipoMensagem::Exclamacao, QStringLiteral("Alerta"),
                                  QStringLiteral("CEP não encontrado."));
            return true;
        }
        edit(QStringLiteral("Endereco"))->setText(e->Rua.left(60));
        edit(QStringLiteral("Bairro"))->setText(e->Bairro.left(30));
        edit(QStringLiteral("Estado"))->setText(e->UF);
        edit(QStringLiteral("CodCidade"))->setText(e->CodCidade);
        TelaCliente t = tela();
        const shell::Recusa r = CodCidadeExit2(conexao(), t);
        voltaDaTela(t);
        if (!shell::mostraRecusa(this, r))
            return true;
    }
    // A code typed in Inclusão is checked when left.
    if (estado.ModoCliente == shell::ModoTela::Inclusao && foco == edit(QStringLiteral("CodCliente"))) {
        TelaCliente t = tela();
        const ResultadoChave r = CodClieExit2(conexao(), m_parametros, t);
        edit(QStringLiteral("CodCliente"))->setText(t.texto(QStringLiteral("CodCliente")));
        if (!shell::mostraRecusa(this, r))
            return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFCadClie::FTeclaEsc(int &tecla)
{
    if (m_observacaoAmpliada && Observacao->hasFocus()) {
        ampliaObservacao(false);
        return true;
    }
    if (estado.pesquisaVisivel) {
        clica(B::Voltar);
        return true;
    }
    if (estado.ModoCliente != shell::ModoTela::Nenhum) {
        if (estado.perguntaAbandono() &&
            !shell::confirma(QStringLiteral("Confirmação"), shell::kMsgAbortaOperacao))
            return true;
        estado.esc();
        consultas.limpa();
        limpaCampos();
        aplicaEstado();
        return true;
    }
    if (estado.esc())
        return shell::TFrmChildBasico::FTeclaEsc(tecla);
    return true;
}

} // namespace clientes
