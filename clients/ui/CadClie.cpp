#include "CadClie.h"

#include "CadClieFoto.h"
#include "DadosOftalmologicos.h"
#include "FichaCadastral.h"
#include "FiltroCep.h"
#include "FiltroCl.h"
#include "ImportFornec.h"
#include "PaineisCliente.h"
#include "SeleStatus.h"

#include "clients/CamposCodificados.h"
#include "clients/Cliente.h"
#include "clients/DescricaoCliente.h"
#include "clients/FichaCadastral.h"
#include "clients/FichaCliente.h"
#include "printing/ui/RelatoriosTexto.h"
#include "registers/CamposCadastro.h"
#include "registers/ui/HistoricoCli.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ConfPesq.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>

namespace clientes {

std::function<bool(QWidget *, db::Conexao &, const QString &)> FConsultaReceitasCliente;

namespace {

const QString kMascaraData = QStringLiteral("  /  /    ");

// The described field (key included) of a control name.
const shell::CampoCadastro *campoDoControle(const QString &nome)
{
    const shell::DescricaoCadastro &d = descricaoCliente();
    if (FNomeControle(d.chave) == nome)
        return &d.chave;
    for (const shell::CampoCadastro &c : d.campos)
        if (FNomeControle(c) == nome)
            return &c;
    return nullptr;
}

// Every described field, the key first, in screen order.
std::vector<const shell::CampoCadastro *> camposDescritos()
{
    const shell::DescricaoCadastro &d = descricaoCliente();
    std::vector<const shell::CampoCadastro *> v{&d.chave};
    for (const shell::CampoCadastro &c : d.campos)
        v.push_back(&c);
    return v;
}

bool ehTelefone(const QString &nome)
{
    return nome == u"Fone" || nome == u"Fax";
}

bool emEdicao(shell::ModoTela m)
{
    return m == shell::ModoTela::Inclusao || m == shell::ModoTela::Alteracao;
}

constexpr int ColunaEnviaNfe = 5;
const QString kPaginaComplementares = QStringLiteral("Complementares");

// A contact's cell; the NF-e mark centred.
QTableWidgetItem *celulaContato(int coluna, const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    if (coluna == ColunaEnviaNfe)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The NF-e mark's column opens no editor: the mark is not typed over.
class SemEditor : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }
};

} // namespace

TFCadClie::TFCadClie(QWidget *parent, db::Conexao *conexao)
    : shell::TFrmCadastroBasico(&descricaoCliente(), parent), m_conexao(conexao)
{
    if (conexao)
        defineConexao(conexao);
    db::Conexao &c = this->conexao();
    PGaranteClienteAvulso(c);
    m_parametros = FCarregaParametrosCliente(c, shell::sessaoAtual());
    if (m_parametros.usaREDF)
        for (QGroupBox *g : findChildren<QGroupBox *>())
            if (g->title() == u"Endereço Nota Fiscal Eletrônica")
                g->setTitle(QStringLiteral("Endereço Nota Fiscal Eletrônica/REDF"));
    m_mascaraTelefone = FLeMascaraTelefoneFicha(c);
    QString nivel;
    shell::FNivelAcesso(this, nivel);
    config = FConfiguracaoCadClie(c, shell::sessaoAtual(), nivel);
    // The code is typed only when the installation says so; else the save numbers it.
    PConfiguraCadastro(CampoChave(), descricaoCliente().entidade, config.codigoDigitado);
    PageCliente = findChild<QTabWidget *>(QStringLiteral("Paginas"));
    Observacao = qobject_cast<QPlainTextEdit *>(entrada(QStringLiteral("Observacao")));
    StatusModo = painelStatus(0);
    StatusDica = painelStatus(1);
    Ativo = new QLabel(this);
    Ativo->setObjectName(QStringLiteral("Ativo"));
    Ativo->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    Usuario = new QLabel(this);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    BarraStatus()->addPermanentWidget(Usuario);
    // The client's state ("(Bloqueado)") beside the marks; "Desativado" red while ticked.
    if (auto *desativado = qobject_cast<QCheckBox *>(entrada(QStringLiteral("Desativado")))) {
        connect(desativado, &QCheckBox::toggled, this, [desativado](bool marcado) {
            desativado->setStyleSheet(marcado ? QStringLiteral("color: red") : QString());
        });
        QLayout *fila = nullptr;
        for (QLayout *l : desativado->parentWidget()->findChildren<QLayout *>())
            if (l->indexOf(desativado) >= 0)
                fila = l;
        if (auto *h = qobject_cast<QBoxLayout *>(fila))
            h->insertWidget(h->indexOf(desativado) + 1, Ativo);
        else if (auto *g = qobject_cast<QGridLayout *>(fila)) {
            // In the mark's own cell, to its right: the mark keeps its place in the Enter order.
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            g->getItemPosition(g->indexOf(desativado), &linha, &coluna, &linhas, &colunas);
            g->addWidget(Ativo, linha, coluna, linhas, colunas, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    if (!Ativo->parentWidget() || Ativo->parentWidget() == this)
        BarraStatus()->addPermanentWidget(Ativo);
    montaPaginasProprias();
    m_limiteCredito = FAutorizaLimCli(c, shell::globais().UsuarioAtual) ||
                      shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual);
    // The form sees its controls' events as the application's filter (TFrmBasico): a filter of its
    // own on a control would run its keys twice, each exit check with them.
    ligaBotoes();
    if (QLineEdit *pessoa = edit(QStringLiteral("CodTipoPes")))
        connect(pessoa, &QLineEdit::textChanged, this, [this] { mascaraDocumento(); });
    m_ligacaoFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        if (agora && agora == botao(shell::Botao::Ok))
            m_focoAntesDoOk = antes;
    });
}

TFCadClie::~TFCadClie() = default;

QPushButton *TFCadClie::botaoDoCodificadoEmFoco() const
{
    QWidget *foco = QApplication::focusWidget();
    if (!foco)
        return nullptr;
    for (const CadastroDoCodificado &c : cadastrosDosCodificados()) {
        if (!c.f2)
            continue;
        const QString campo = QString::fromUtf16(c.campo);
        QWidget *codigo = areaCampos()->findChild<QWidget *>(campo);
        QWidget *lista = listaAoLado(campo);
        if ((codigo && (foco == codigo || codigo->isAncestorOf(foco))) ||
            (lista && (foco == lista || lista->isAncestorOf(foco))))
            return botaoDescrito(QString::fromUtf16(c.botao));
    }
    for (const char *cidade : {"CodCidade", "CodCidadeCob", "CodCidadeEnt"})
        if (QWidget *codigo = entrada(QLatin1String(cidade));
            codigo && (foco == codigo || codigo->isAncestorOf(foco)))
            return botaoDescrito(QStringLiteral("BtCad") + QLatin1String(cidade));
    return nullptr;
}

void TFCadClie::ligaBotoes()
{
    ligaBotao(QStringLiteral("BtImprimir"), [this] { BtImprimirClick(); });
    ligaBotao(QStringLiteral("BtProcura"), [] { abreSelecaoClientes(1); });
    ligaBotao(QStringLiteral("BtEtiqueta"), [] { abreSelecaoClientes(3); });
    ligaBotao(QStringLiteral("BtImportar"), [this] { BtImportarClick(); });
    ligaBotao(QStringLiteral("BtIncluirFoto"), [this] { BtIncluirFotoClick(); });
    ligaBotao(QStringLiteral("btCopiaDados"), [this] { PCopiaDadosCliente(); });
    ligaBotao(QStringLiteral("BtFichaCadastral"), [this] { BtFichaCadastralClick(); });
    ligaBotao(QStringLiteral("btGruProd"), [this] { btGruProdClick(); });
    ligaBotao(QStringLiteral("BtIncPrazoForma"), [this] { BtIncPrazoFormaClick(); });
    ligaBotao(QStringLiteral("btListarContas"), [this] { btListarContasClick(); });
    ligaBotao(QStringLiteral("BtReceitas"), [this] { BtReceitasClick(); });
    ligaBotao(QStringLiteral("btExportar"), [this] { btExportarClick(); });
    if (QPushButton *b = botaoDescrito(QStringLiteral("btExportar")))
        b->hide();
    ligaBotao(QStringLiteral("BtBuscaCep"), [this] {
        if (!texto(QStringLiteral("Cep")).trimmed().isEmpty())
            preencheDoCep();
    });
    if (QPushButton *b = botaoDescrito(QStringLiteral("BtReceitas")))
        b->setVisible(config.receitasVisivel);
    // The "..." beside a coded field opens its register as its menu item does.
    for (const CadastroDoCodificado &c : cadastrosDosCodificados())
        ligaBotao(QString::fromUtf16(c.botao), [item = QString::fromUtf16(c.item)] {
            if (shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin())
                m->executaItem(item);
        });
    // The cities' register beside each city opens on a new city, and the city saved there fills the
    // field the clerk came from.
    for (const char *cidade : {"CodCidade", "CodCidadeCob", "CodCidadeEnt"})
        ligaBotao(QStringLiteral("BtCad") + QLatin1String(cidade),
                  [this, campo = QLatin1String(cidade)] { abreCadastroCidades(campo); });
    if (QPushButton *b = botaoDescrito(QStringLiteral("btCopiaDados")))
        b->setVisible(config.receitasVisivel);
    if (QPushButton *b = botaoDescrito(QStringLiteral("BtFichaCadastral")))
        b->setVisible(config.exibeFichaCadastral);
    // The mode keys press their button while it is enabled, also while the search grid hides it.
    const shell::OpcoesMaquina opcoes = shell::FOpcoesMaquina(descricaoCliente());
    for (const shell::BotaoBarra &lugar : descricaoCliente().barra)
        if (lugar.proprio.isEmpty() && opcoes.tecla(lugar.botao) > 0 && botao(lugar.botao))
            defineTeclaF(opcoes.tecla(lugar.botao), botao(lugar.botao), Pressiona::Habilitado);
    // F2 in a coded field (its code or its list) opens the field's register, as its button does.
    if (opcoes.tecla(shell::Botao::Incluir) == 2)
        defineTeclaF(2, [this, incluir = QPointer<QPushButton>(botao(shell::Botao::Incluir))] {
            if (QPushButton *b = botaoDoCodificadoEmFoco()) {
                if (b->isEnabled())
                    b->click();
            } else if (incluir && incluir->isEnabled())
                incluir->click();
        });
    defineTeclaF(11, [this] { executa([this] { PPesquisaEnderecoCep(); }); });
    // The code's hint while it has the focus.
    for (const char *campo : {"CodClasCli", "CodSegmento", "CodVendend1", "CodTranspt", "CodPrazo",
                              "CtCtBred", "CodCidade", "CodCidadeCob", "CodCidadeEnt"}) {
        const QString nome = QLatin1String(campo);
        QString entrada = nome.startsWith(u"CodCidade")
                              ? QStringLiteral("Clique no botão ao lado ou tecle F2 para incluir uma cidade.")
                              : QString();
        if (const CampoCodificado *c = campoCodificado(nome); c && *c->dica)
            entrada = QString::fromUtf16(c->dica);
        if (QLineEdit *e = edit(nome); e && !entrada.isEmpty())
            m_dicasDeEntrada[e] = entrada;
    }
    if (QPushButton *pesq = botao(shell::Botao::Pesquisa)) {
        pesq->setToolTip(QStringLiteral("Botão direito do mouse configura"));
        pesq->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pesq, &QWidget::customContextMenuRequested, this, [this, pesq](const QPoint &p) {
            QMenu menu(this);
            menu.addAction(QStringLiteral("Configurar Pesquisa"), this, &TFCadClie::PesquisaClick);
            menu.exec(pesq->mapToGlobal(p));
        });
    }
    // The e-mail is looked up as typed in lower case, the rest in capitals.
    if (QComboBox *tipo = listaTipoPesquisa(); tipo && campoPesquisa())
        connect(tipo, &QComboBox::currentIndexChanged, this, [this](int i) {
            QLineEdit *e = campoPesquisa();
            e->setText(i == int(TipoFiltroCliente::EMail) ? e->text().toLower() : e->text().toUpper());
        });
}

void TFCadClie::abreCadastroCidades(const QString &campo)
{
    shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin();
    if (!m)
        return;
    m->executaItem(QStringLiteral("Cad00026"));
    auto *cidades = qobject_cast<shell::TFrmCadastroBasico *>(m->formAberto(QStringLiteral("CadCid")));
    if (!cidades)
        return;
    if (cidades->Modo() == shell::ModoTela::Nenhum)
        cidades->maquina().clica(shell::Botao::Incluir);
    // Only the next save, and only while this client is still being typed.
    connect(
        cidades, &shell::TFrmCadastroBasico::registroGravado, this,
        [this, campo](const QString &codigo) {
            QLineEdit *e = edit(campo);
            if (!e || !e->isEnabled() || codigo.isEmpty() ||
                (Modo() != shell::ModoTela::Inclusao && Modo() != shell::ModoTela::Alteracao))
                return;
            e->setText(codigo);
        },
        Qt::SingleShotConnection);
}

db::Conexao &TFCadClie::conexao() const
{
    if (m_conexao)
        return *m_conexao;
    return *const_cast<TFCadClie *>(this)->CnCorvane();
}

void TFCadClie::montaPaginasProprias()
{
    // With electronic invoices a sixth column marks the contacts the invoice is e-mailed to.
    QStringList colunas{QStringLiteral("Nome Contato"), QStringLiteral("Telefone"), QStringLiteral("e-mail"),
                        QStringLiteral("Departamento"), QStringLiteral("Fax")};
    if (m_parametros.usaNotaEletronica)
        colunas << QStringLiteral("Enviar Nfe");
    GridContatos = new QTableWidget(1, int(colunas.size()));
    GridContatos->setObjectName(QStringLiteral("GridContatos"));
    GridContatos->setHorizontalHeaderLabels(colunas);
    GridContatos->horizontalHeader()->setStretchLastSection(true);
    // The mark is toggled by a double click, never typed.
    GridContatos->setItemDelegateForColumn(ColunaEnviaNfe, new SemEditor(GridContatos));
    connect(GridContatos, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        if (coluna != ColunaEnviaNfe || !m_parametros.usaNotaEletronica || !emEdicao(Modo()))
            return;
        QTableWidgetItem *item = GridContatos->item(linha, coluna);
        if (!item)
            GridContatos->setItem(linha, coluna, item = new QTableWidgetItem);
        item->setText(item->text() == u"*" ? QString() : QStringLiteral("*"));
    });
    adicionaPagina(QStringLiteral("Contatos"), GridContatos);

    // The history frame is taller than the other pages: it scrolls on a small screen.
    Historico = new cadastros::TFHistoricoCli(nullptr, m_conexao);
    auto *rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(Historico);
    adicionaPagina(QStringLiteral("Histórico"), rolagem);
    if (PageCliente)
        // The history is for a client on screen.
        connect(PageCliente, &QTabWidget::currentChanged, this, [this](int i) {
            dicaDaPagina();
            if (PageCliente->widget(i) == GridContatos)
                GridContatos->horizontalHeaderItem(2)->setText(QStringLiteral("E-mail"));
            if (PageCliente->tabText(i) == PaginaCobranca && Modo() == shell::ModoTela::Inclusao) {
                // A new client's billing and delivery addresses start as the main one.
                TelaCliente t = tela();
                PCopiaEndereco(t);
                voltaDaTela(t);
            }
            if (PageCliente->tabText(i) != QStringLiteral("Histórico"))
                return;
            const shell::ModoTela m = Modo();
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

    PainelPrazos = new TPainelPrazosFormas(this);
    PainelPrazos->confirmado = [this](const QString &prazos, const QString &formas) {
        PrazosLiberados = prazos;
        FormasLiberadas = formas;
    };
    ListaContas = new TListaContasFiliais(this);
    connect(ListaContas->btFecharContas, &QPushButton::clicked, this, &TFCadClie::btFecharContasClick);
    if (PageCliente)
        // Leaving the complementary page puts the panel away unchanged.
        connect(PageCliente, &QTabWidget::currentChanged, this, [this] { PainelPrazos->hide(); });

    db::Conexao &c = conexao();
    Oftalmologia = new TFDadosOftalmologicos(consultas, c, this);
    Oftalmologia->nomeCliente = [this] { return texto(QStringLiteral("Nome")); };
    Oftalmologia->codCliente = [this] { return m_codigoNaTela; };
    Oftalmologia->modoCliente = [this] { return Modo(); };
    if (config.consultasNoCadastro && shell::FExisteTabela(c, QStringLiteral("CLIENTEOFTALMOLOGICO")))
        adicionaPagina(QStringLiteral("Dados Oftalmológicos"), Oftalmologia, 5);
    else
        Oftalmologia->hide();
}

QWidget *TFCadClie::entrada(const QString &nome) const
{
    const shell::CampoCadastro *c = campoDoControle(nome);
    return c ? editor(c->campo) : nullptr;
}

QLineEdit *TFCadClie::edit(const QString &nome) const
{
    QWidget *e = entrada(nome);
    if (auto *p = qobject_cast<shell::EditorPesquisa *>(e))
        return p->codigo();
    return qobject_cast<QLineEdit *>(e);
}

QString TFCadClie::texto(const QString &nome) const
{
    QWidget *e = entrada(nome);
    if (auto *p = qobject_cast<shell::EditorPesquisa *>(e))
        return p->codigo()->text();
    if (auto *d = qobject_cast<shell::EditorData *>(e))
        return d->vazio() ? QString() : d->text();
    if (auto *l = qobject_cast<shell::EditorLista *>(e))
        return l->valor();
    if (auto *m = qobject_cast<QCheckBox *>(e))
        return m->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    if (auto *t = qobject_cast<QPlainTextEdit *>(e))
        return t->toPlainText();
    // Under a mask the value is the digits typed, without the mask's own characters; a telephone
    // keeps them when the installation's mask says so.
    if (auto *m = qobject_cast<shell::EditorMascara *>(e); m && !m->inputMask().isEmpty())
        return m->digitos();
    if (auto *l = qobject_cast<QLineEdit *>(e); l && !l->inputMask().isEmpty() && ehTelefone(nome))
        return FTelefoneSemMascara(m_mascaraTelefone, l->displayText(), 15);
    if (auto *l = qobject_cast<QLineEdit *>(e))
        return l->text();
    return {};
}

void TFCadClie::defineTexto(const QString &nome, const QString &valor)
{
    QWidget *e = entrada(nome);
    if (auto *p = qobject_cast<shell::EditorPesquisa *>(e))
        p->defineValor(valor); // the description beside follows
    else if (auto *l = qobject_cast<shell::EditorLista *>(e))
        l->defineValor(valor);
    else if (auto *m = qobject_cast<QCheckBox *>(e))
        m->setChecked(valor == u"S");
    else if (auto *t = qobject_cast<QPlainTextEdit *>(e))
        t->setPlainText(valor);
    else if (auto *d = qobject_cast<shell::EditorData *>(e))
        d->setText(valor == kMascaraData ? QString() : valor);
    else if (auto *s = qobject_cast<QLineEdit *>(e))
        s->setText(valor);
}

TelaCliente TFCadClie::tela() const
{
    TelaCliente t;
    // The checks take the letter; a client chosen in the search is checked as in Consulta.
    const shell::ModoTela m = Modo() == shell::ModoTela::Pesquisa ? shell::ModoTela::Consulta : Modo();
    t.modo = shell::FLetraModo(m);
    auto &maquina = const_cast<TFCadClie *>(this)->maquina();
    t.entradaChave = maquina.estado() == shell::EstadoCadastro::AguardaChave;
    t.buscaPorCnpj = t.entradaChave && maquina.outraChave() == 1;
    t.malaDireta = texto(QStringLiteral("MalaDireta")) == u"S";
    t.okComFoco = botao(shell::Botao::Ok) && botao(shell::Botao::Ok)->hasFocus();
    t.dataMovAtual = shell::globais().DataMovAtual;
    t.anoBase = shell::sessaoAtual().AnoBase;
    for (const shell::CampoCadastro *c : camposDescritos()) {
        if (c->tipo == shell::TipoCampo::Marca)
            continue;
        const QString nome = FNomeControle(*c);
        t.define(nome, texto(nome));
        QWidget *e = entrada(nome);
        QWidget *linha = edit(nome) ? edit(nome) : e;
        if (linha && !linha->isEnabled())
            t.desabilitados.insert(nome);
    }
    for (const char *data : {"Dt_Nascimento", "Dt_ValCad"})
        if (t.texto(QLatin1String(data)).isEmpty())
            t.define(QLatin1String(data), kMascaraData);
    return t;
}

void TFCadClie::voltaDaTela(const TelaCliente &t)
{
    for (const auto &[nome, valor] : t.campos)
        if (entrada(nome) && texto(nome) != valor && !valor.trimmed().startsWith(u'/') &&
            !(valor == kMascaraData && texto(nome).isEmpty()))
            defineTexto(nome, valor);
}

std::unique_ptr<shell::ContextoVerificacao> TFCadClie::FContextoVerificacao()
{
    return std::make_unique<ContextoCliente>(conexao(), m_parametros, tela());
}

bool TFCadClie::FLocalizaChave()
{
    // A code typed short is looked up, and shown, padded to the code's width.
    if (auto *c = qobject_cast<shell::EditorCodigo *>(entrada(QStringLiteral("CodCliente"))))
        c->setText(c->valor());
    try {
        m_visao =
            FMostraDados(conexao(), shell::sessaoAtual(), texto(QStringLiteral("CodCliente")).trimmed());
    } catch (const std::exception &e) {
        if (Modo() != shell::ModoTela::Alteracao)
            throw;
        // The client could not be read for changing: nothing is opened.
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QStringLiteral("Ocorreu algum erro na rotina de alteração,\rMotivo: ") +
                                  QString::fromUtf8(e.what()) + u'\r' +
                                  QStringLiteral("Por favor, repita a ação!"));
        m_visao.reset();
    }
    return m_visao.has_value();
}

void TFCadClie::PMostraDados()
{
    // A row picked in the search grid: its client, by the code the row keeps.
    if (QTableWidget *g = GridPesq();
        g && g->isVisible() && g->currentRow() >= 0 && g->item(g->currentRow(), 0)) {
        const QStringList chave = g->item(g->currentRow(), 0)->data(Qt::UserRole).toStringList();
        if (!chave.isEmpty())
            m_visao = FMostraDados(conexao(), shell::sessaoAtual(), chave.front());
    }
    if (!m_visao)
        return;
    const VisaoCliente &v = *m_visao;
    for (const auto &[nome, valor] : v.campos)
        if (entrada(nome))
            defineTexto(nome, valor);
    auto marca = [this](const char *nome, bool ligada) {
        if (auto *m = qobject_cast<QCheckBox *>(entrada(QLatin1String(nome))))
            m->setChecked(ligada);
    };
    marca("CliBloqueado", v.bloqueado);
    marca("Desativado", v.desativado);
    marca("MalaDireta", v.malaDireta);
    defineTexto(QStringLiteral("CodTipoPes"), v.juridica ? QStringLiteral("J") : QStringLiteral("F"));
    ListaContas->carrega(
        conexao(), FCarregaContasCliente(conexao(), shell::sessaoAtual().CodEmpresaAtual, v.codigo).contas,
        shell::sessaoAtual().CodEmpresaAtual);
    PrazosLiberados = v.campos.at(QStringLiteral("PrazosLiberados"));
    FormasLiberadas = v.campos.at(QStringLiteral("FormasLiberadas"));
    GruposProdutoCliente = v.campos.at(QStringLiteral("GruposProdutoCliente"));
    Ativo->setText(v.situacao);
    Usuario->setText(v.usuarioResponsavel);
    const auto contatos = FCarregaContatosCliente(conexao(), v.codigo, m_parametros.usaNotaEletronica);
    GridContatos->clearContents();
    GridContatos->setRowCount(int(contatos.size()) + 1);
    for (int i = 0; i < int(contatos.size()); ++i) {
        const ContatoCliente &ct = contatos[std::size_t(i)];
        const QString textos[] = {ct.contato, ct.telefone,
                                  ct.email,   ct.departamento,
                                  ct.fax,     ct.enviaNfe ? QStringLiteral("*") : QString()};
        for (int col = 0; col < GridContatos->columnCount(); ++col)
            GridContatos->setItem(i, col, celulaContato(col, textos[col]));
    }
    if (shell::FExisteTabela(conexao(), QStringLiteral("CLIENTEOFTALMOLOGICO")))
        consultas.carrega(conexao(), v.codigo);
    Oftalmologia->PMostraConsultas();
    m_codigoNaTela = v.codigo;
    m_nomeNaTela = v.campos.at(QStringLiteral("Nome"));
}

void TFCadClie::PLimpaCampos(QObject *componente)
{
    shell::TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    Ativo->clear();
    Usuario->clear();
    GridContatos->clearContents();
    GridContatos->setRowCount(1);
    m_visao.reset();
    ListaContas->esvazia();
    PainelPrazos->hide();
    PrazosLiberados.clear();
    FormasLiberadas.clear();
    GruposProdutoCliente.clear();
    m_codigoNaTela.clear();
    m_nomeNaTela.clear();
    consultas.limpa();
    Oftalmologia->PLimpaDadosOftalmologicos();
    Oftalmologia->PHabilitaDadosOftalmologicos(false);
    Oftalmologia->PMostraConsultas();
}

bool TFCadClie::FValidaDados()
{
    if (!emEdicao(Modo()))
        return shell::TFrmCadastroBasico::FValidaDados();
    // Ok pressed straight from an empty manufacturer code of the consultation being typed.
    if (auto *fabricante = qobject_cast<QLineEdit *>(m_focoAntesDoOk.data());
        fabricante && botao(shell::Botao::Ok)->hasFocus() &&
        (fabricante == Oftalmologia->LongeCodFabric || fabricante == Oftalmologia->PertoCodFabric) &&
        !Oftalmologia->confereFabricante(fabricante, true))
        return false;
    db::Conexao &c = conexao();
    TelaCliente t = tela();
    t.okComFoco = true;
    ResultadoChave r = clientes::FValidaDados(c, m_parametros, t);
    voltaDaTela(t);
    if (r.recusada() && r.texto == PerguntaFornecedorOutroDocumento) {
        if (shell::confirma(QStringLiteral("Confirmação"), r.texto)) {
            t.fornecedorOutroDocumento = true;
            r = clientes::FValidaDados(c, m_parametros, t);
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
        return false;
    for (const PerguntaEndereco &p : FEnderecosAlterados(c, t))
        if (shell::confirma(QStringLiteral("Confirmação"), p.pergunta))
            PEsvaziaEndereco(t, p.sufixo);
    // An address emptied above, or never typed, is saved as the main one.
    PCopiaEndereco(t);
    voltaDaTela(t);
    return true;
}

ClienteModelo TFCadClie::modelo() const
{
    ClienteModelo m;
    m.modo = shell::FLetraModo(Modo());
    m.codCliente =
        Modo() == shell::ModoTela::Alteracao ? m_codigoNaTela : texto(QStringLiteral("CodCliente")).trimmed();
    m.usaNotaEletronica = m_parametros.usaNotaEletronica;
    // Each column the save writes through its described field: a mark as "S"/"N" ("Desativado" is
    // ticked for a client not active), the remarks whole, the rest trimmed and read by type.
    for (const QString &coluna : colunasCliente()) {
        const shell::CampoCadastro *c = FCampoDaColuna(coluna);
        if (!c)
            continue;
        const QString nome = FNomeControle(*c);
        QString valor = texto(nome);
        if (c->tipo == shell::TipoCampo::Marca) {
            if (coluna == u"ATIVO")
                valor = valor == u"S" ? QStringLiteral("N") : QStringLiteral("S");
        } else if (!qobject_cast<QPlainTextEdit *>(entrada(nome))) {
            valor = valor.trimmed();
        }
        switch (c->tipo) {
        case shell::TipoCampo::Data: {
            const QDate d = QDate::fromString(valor, QStringLiteral("dd/MM/yyyy"));
            m.valores[coluna] = d.isValid() ? db::Valor(d) : db::Valor();
            break;
        }
        case shell::TipoCampo::Valor:
            // The credit limit, as the check read it; the check refused what is no number.
            m.valores[coluna] = FLeLimiteCredito(valor).value_or(Decimal());
            break;
        case shell::TipoCampo::Inteiro:
            m.valores[coluna] = valor.isEmpty() ? db::Valor() : db::Valor(std::int64_t(valor.toInt()));
            break;
        default:
            m.valores[coluna] = valor;
        }
    }
    m.valores[QStringLiteral("PRAZOPGTOLIBERADO")] = PrazosLiberados;
    m.valores[QStringLiteral("FORMAPGTOLIBERADO")] = FormasLiberadas;
    // Never null: the column's default is a blank.
    m.valores[QStringLiteral("GRUPOSPRODUTO")] =
        GruposProdutoCliente.isEmpty() ? QStringLiteral(" ") : GruposProdutoCliente;
    m.enderecoNfe = texto(QStringLiteral("EnderecoNfe"));
    m.numeroNfe = texto(QStringLiteral("NumeroNfe"));
    m.complementoNfe = texto(QStringLiteral("ComplementoNfe"));
    // The current branch's account is the field's (the list gives it there when closed); the other
    // branches' are the list's once a client or the list was shown.
    m.ctCtBred = texto(QStringLiteral("CtCtBred")).trimmed();
    if (ListaContas->carregada())
        m.contas = ListaContas->contas();
    for (int i = 0; i < GridContatos->rowCount(); ++i) {
        auto celula = [&](int c) {
            return GridContatos->item(i, c) ? GridContatos->item(i, c)->text() : QString();
        };
        m.contatos.push_back({celula(0), celula(1), celula(2), celula(3), celula(4),
                              m_parametros.usaNotaEletronica && celula(ColunaEnviaNfe) == u"*"});
    }
    return m;
}

void TFCadClie::PGravaDados()
{
    db::Conexao &c = conexao();
    if (ListaContas->isVisible())
        btFecharContasClick();
    ClienteModelo m = modelo();
    QString codigo;
    // The save hands out the code, skipping those already taken.
    if (Modo() == shell::ModoTela::Inclusao && !config.codigoDigitado)
        StatusDica->setText(QStringLiteral("Verificando código disponível... Aguarde..."));
    std::optional<db::Transacao> tr;
    try {
        tr.emplace(c);
    } catch (const std::exception &e) {
        StatusDica->clear();
        throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro ao tentar iniciar a transação:\r") +
                                 QString::fromUtf8(e.what()));
    }
    try {
        codigo = PGravaCliente(c, shell::sessaoAtual(), m);
        if (shell::FExisteTabela(c, QStringLiteral("CLIENTEOFTALMOLOGICO")))
            try {
                consultas.PAtualizaCodigoConsultas(c, codigo);
            } catch (const std::exception &e) {
                throw shell::ErroNegocio(
                    QStringLiteral(
                        "Ocorreu um erro durante a gravação dos dados oftalmologicos do cliente:\r") +
                    QString::fromUtf8(e.what()));
            }
        tr->confirmar();
        StatusDica->clear();
    } catch (...) {
        StatusDica->clear();
        try {
            tr->desfazer();
        } catch (const std::exception &e) {
            shell::mostraAvisos(m.avisos);
            throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro ao tentar cancelar a transação:\r") +
                                     QString::fromUtf8(e.what()));
        }
        shell::mostraAvisos(m.avisos);
        throw; // what was typed stays
    }
    shell::mostraAvisos(m.avisos);
    consultas.limpa();
    if (QWidget *chave = CampoChave())
        shell::defineValorBanco(chave, codigo);
}

bool TFCadClie::substituiExclusao()
{
    if (m_codigoNaTela.isEmpty() || !FClienteTemMovimentos(conexao(), m_codigoNaTela))
        return false;
    executa([this] {
        if (shell::confirma(QStringLiteral("Confirmação"), PerguntaDesativaCliente))
            PExcluiCliente(conexao(), shell::sessaoAtual(), m_codigoNaTela, ExclusaoCliente::Desativacao);
    });
    return true;
}

void TFCadClie::PExcluiRegistroAtual()
{
    if (!m_codigoNaTela.isEmpty())
        PExcluiCliente(conexao(), shell::sessaoAtual(), m_codigoNaTela, ExclusaoCliente::Exclusao);
}

void TFCadClie::vizinho(bool proximo)
{
    const QString codigo = FClienteVizinho(conexao(), Modo() == shell::ModoTela::Consulta, m_codigoNaTela,
                                           m_nomeNaTela, proximo);
    if (codigo.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              proximo ? QStringLiteral("Próximo cliente não encontrado.")
                                      : QStringLiteral("Cliente anterior não encontrado."));
        return;
    }
    PLimpaCampos(this);
    shell::defineValorBanco(CampoChave(), codigo);
    if (FLocalizaChave())
        PMostraDados();
}

void TFCadClie::PProximoRegistro()
{
    vizinho(true);
}

void TFCadClie::PRegistroAnterior()
{
    vizinho(false);
}

void TFCadClie::showEvent(QShowEvent *evento)
{
    // Activation: the setting of new clients blocked again.
    config.bloqueiaNovoCliente =
        FConfiguracaoCadClie(conexao(), shell::sessaoAtual(), config.nivel).bloqueiaNovoCliente;
    shell::TFrmCadastroBasico::showEvent(evento);
}

void TFCadClie::PHabilitaCampos(QObject *componente, bool habilita)
{
    shell::TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this)
        return;
    ampliaObservacao(false);
    const shell::ModoTela m = Modo();
    auto liga = [this](const char *nome, bool ligado) {
        QWidget *e = edit(QLatin1String(nome));
        if (!e)
            e = entrada(QLatin1String(nome));
        if (e)
            e->setEnabled(ligado);
    };
    if (habilita) {
        // A proposed validity is kept; in Alteração one not reached yet cannot be changed.
        bool validade = true;
        if (m == shell::ModoTela::Inclusao) {
            validade = !FValidadeProposta(config.dataMov, config.validadeCadastro).isValid();
        } else if (m == shell::ModoTela::Alteracao) {
            const QDate v =
                QDate::fromString(texto(QStringLiteral("Dt_ValCad")), QStringLiteral("dd/MM/yyyy"));
            validade = !(v.isValid() && config.validadeCadastro > 0 && config.dataMov < v);
        }
        liga("Dt_ValCad", validade);
        liga("CliBloqueado", !config.bloqueiaNovoCliente);
        liga("Desativado", config.podeDesativar && m != shell::ModoTela::Inclusao);
        if (!m_limiteCredito)
            liga("LimiteCredito", false);
    }
    // The remarks are read (and scrolled) whenever a client is shown, typed only while editing.
    if (Observacao) {
        Observacao->setEnabled(habilita || m != shell::ModoTela::Nenhum);
        Observacao->setReadOnly(!habilita);
        // Read-only, Enter and Tab pass it by.
        Observacao->setFocusPolicy(habilita ? Qt::StrongFocus : Qt::ClickFocus);
    }
    ListaContas->defineEditando(habilita);
    // A cell opens when typed on, F2 or a double click, not by moving to it: Delete on a cell not
    // being typed is the row's.
    GridContatos->setEditTriggers(habilita
                                      ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::DoubleClicked
                                      : QAbstractItemView::NoEditTriggers);
    // Consultations are typed while the client is edited; printed whenever one is shown.
    for (QPushButton *b : {Oftalmologia->BtIncOft, Oftalmologia->BtAltOft, Oftalmologia->BtExcOft})
        b->setEnabled(habilita);
}

void TFCadClie::PMostraBotoes()
{
    mascaraDocumento();
    mascaraTelefones();
    dicaDaPagina();
    using shell::ModoTela;
    const ModoTela m = Modo();
    const shell::EstadoCadastro e = maquina().estado();
    const bool nivel = config.nivel > u"0";
    const bool ocioso = m == ModoTela::Nenhum && e == shell::EstadoCadastro::Ocioso;
    const bool naTela = !m_codigoNaTela.isEmpty() && e != shell::EstadoCadastro::AguardaChave &&
                        e != shell::EstadoCadastro::Ocioso;
    const std::pair<const char *, bool> estados[] = {
        {"BtProcura", ocioso},
        {"BtEtiqueta", ocioso},
        {"BtImprimir", naTela && m != ModoTela::Inclusao},
        {"BtImportar", m == ModoTela::Inclusao},
        {"BtIncluirFoto", naTela && m != ModoTela::Inclusao},
        {"btCopiaDados", m == ModoTela::Inclusao || (naTela && !shell::FModoGrava(m))},
        {"BtFichaCadastral", naTela && !shell::FModoGrava(m)},
        {"btGruProd", emEdicao(m) && e != shell::EstadoCadastro::AguardaChave},
        {"BtIncPrazoForma", (emEdicao(m) && e != shell::EstadoCadastro::AguardaChave) || naTela},
        {"btListarContas", (emEdicao(m) && e != shell::EstadoCadastro::AguardaChave) || naTela},
        {"BtReceitas", naTela && (m == ModoTela::Consulta || m == ModoTela::Pesquisa)},
        {"btExportar", naTela && !shell::FModoGrava(m)},
    };
    for (const auto &[nome, ligado] : estados)
        if (QPushButton *b = botaoDescrito(QLatin1String(nome)))
            b->setEnabled(nivel && ligado);
    // The listing is asked for idle only, never with a client on screen or in a mode.
    if (QPushButton *lista = botao(shell::Botao::Lista); lista && !ocioso)
        lista->setEnabled(false);
}

void TFCadClie::dicaDaPagina()
{
    if (!PageCliente || !StatusDica)
        return;
    const shell::ModoTela m = Modo();
    if (m == shell::ModoTela::Pesquisa)
        return; // the search grid's own hint
    QString dica;
    QFont fonte = StatusDica->font();
    fonte.setBold(false);
    if (PageCliente->currentIndex() == 0 && m != shell::ModoTela::Nenhum) {
        if (m == shell::ModoTela::Inclusao) {
            dica = QStringLiteral("*** Para procurar o endereço pelo CEP - Tecle F9 ***");
            fonte.setBold(true);
        } else if (maquina().estado() == shell::EstadoCadastro::AguardaChave) {
            return; // the key's own hint stays
        } else {
            dica = QStringLiteral("Para procurar pelo CNPJ/CPF tecle F7");
        }
    }
    // A code with a hint of its own keeps it while it has the focus.
    if (const auto d = m_dicasDeEntrada.find(QApplication::focusWidget()); d != m_dicasDeEntrada.end())
        dica = d->second;
    StatusDica->setFont(fonte);
    StatusDica->setText(dica);
}

void TFCadClie::PFocaCamposPessoais()
{
    if (!PageCliente)
        return;
    // The free fields' page when one of them takes the focus, else the contacts.
    for (int i = 0; i < PageCliente->count(); ++i) {
        if (PageCliente->tabText(i) != QStringLiteral("Campos Pessoais") || !PageCliente->isTabVisible(i))
            continue;
        for (int n = 1; n <= 10; ++n) {
            QWidget *e = entrada(QStringLiteral("EdCampoLivre%1").arg(n));
            if (e && !e->isHidden() && e->isEnabled()) {
                PageCliente->setCurrentIndex(i);
                e->setFocus();
                return;
            }
        }
    }
    PageCliente->setCurrentWidget(GridContatos);
    GridContatos->setFocus();
}

void TFCadClie::mascaraTelefones()
{
    const QString mascara = maquina().estado() == shell::EstadoCadastro::AguardaChave
                                ? QString()
                                : FMascaraTelefoneQt(m_mascaraTelefone);
    for (const char *nome : {"Fone", "Fax"}) {
        QLineEdit *e = edit(QLatin1String(nome));
        if (!e || e->inputMask() == mascara)
            continue;
        const QString valor = texto(QLatin1String(nome));
        e->setInputMask(mascara);
        if (mascara.isEmpty())
            e->setMaxLength(15);
        e->setText(valor);
    }
}

void TFCadClie::mascaraDocumento()
{
    auto *doc = qobject_cast<shell::EditorMascara *>(entrada(QStringLiteral("CGCCPF")));
    if (!doc)
        return;
    // Typed as a key, the document is free.
    doc->mascaraPorPessoa(maquina().estado() == shell::EstadoCadastro::AguardaChave
                              ? QString()
                              : texto(QStringLiteral("CodTipoPes")));
}

void TFCadClie::PPreencheGradePesquisa()
{
    QTableWidget *g = GridPesq();
    QLineEdit *pesquisa = campoPesquisa();
    try {
        const db::Resultado r =
            FPesquisaRapida(conexao(), FSqlPesquisaCliente(conexao()),
                            TipoFiltroCliente(listaTipoPesquisa() ? listaTipoPesquisa()->currentIndex() : 0),
                            pesquisa->text());
        g->clear();
        g->setRowCount(0);
        if (r.vazio()) {
            shell::mostraMensagem(shell::TipoMensagem::Exclamacao, QStringLiteral("Alerta"),
                                  QStringLiteral("Não existem clientes cadastrados com esses dados."));
            pesquisa->clear();
            pesquisa->setFocus();
            return;
        }
        const QStringList colunas = r.colunas()->nomes();
        const qsizetype codigo = colunas.indexOf(QStringLiteral("CODCLIENTE"));
        g->setColumnCount(int(colunas.size()));
        g->setHorizontalHeaderLabels(colunas);
        g->setRowCount(r.quantidade());
        for (int i = 0; i < r.quantidade(); ++i) {
            for (int c = 0; c < int(colunas.size()); ++c)
                g->setItem(i, c, new QTableWidgetItem(r[i].texto(colunas[c]).trimmed()));
            // The pick opens the client by its code.
            if (codigo >= 0)
                g->item(i, 0)->setData(Qt::UserRole,
                                       QStringList{r[i].texto(colunas[codigo]).trimmed().left(8), QString()});
        }
        g->resizeColumnsToContents();
        painelStatus(1)->setText(QStringLiteral(
            "Pressione <Enter> ou clique duas vezes para consultar os dados.     <ESC> Volta"));
    } catch (const std::exception &) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Erro na pesquisa de clientes."));
        pesquisa->clear();
        pesquisa->setFocus();
    }
}

void TFCadClie::PImprimeLista(shell::PedidoLista &pedido)
{
    pedido.cancelado = true;
    abreSelecaoClientes(2);
}

void TFCadClie::PPesquisaEnderecoCep()
{
    QLineEdit *endereco = edit(QStringLiteral("Endereco"));
    if (!endereco || !endereco->isEnabled())
        return;
    const REndereco e = TFFiltroCep::pesquisa(this, &conexao());
    if (!e.Rua.isEmpty()) {
        defineTexto(QStringLiteral("Endereco"), e.Rua.left(60));
        defineTexto(QStringLiteral("Bairro"), e.Bairro.left(30));
        defineTexto(QStringLiteral("Estado"), e.UF);
        defineTexto(QStringLiteral("Cep"), e.Cep);
        defineTexto(QStringLiteral("CodCidade"), e.CodCidade);
        TelaCliente t = tela();
        const shell::Recusa r = CodCidadeExit2(conexao(), t);
        voltaDaTela(t);
        shell::mostraRecusa(this, r);
    }
    (endereco->text().isEmpty() ? endereco : edit(QStringLiteral("Fone")))->setFocus();
}

bool TFCadClie::preencheDoCep()
{
    const auto e = FBuscaCep(conexao(), texto(QStringLiteral("Cep")));
    if (!e) {
        shell::mostraMensagem(shell::TipoMensagem::Exclamacao, QStringLiteral("Alerta"),
                              QStringLiteral("CEP não encontrado."));
        return false;
    }
    defineTexto(QStringLiteral("Endereco"), e->Rua.left(60));
    defineTexto(QStringLiteral("Bairro"), e->Bairro.left(30));
    defineTexto(QStringLiteral("Estado"), e->UF);
    defineTexto(QStringLiteral("CodCidade"), e->CodCidade);
    TelaCliente t = tela();
    const shell::Recusa r = CodCidadeExit2(conexao(), t);
    voltaDaTela(t);
    return shell::mostraRecusa(this, r);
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
    if (Modo() != shell::ModoTela::Inclusao)
        return;
    TFImportFornec d(this, &conexao());
    if (d.exec() != QDialog::Accepted || !d.importacao)
        return;
    for (const auto &[nome, valor] : d.importacao->campos)
        if (entrada(nome))
            defineTexto(nome, valor);
    defineTexto(QStringLiteral("CodTipoPes"),
                d.importacao->juridica ? QStringLiteral("J") : QStringLiteral("F"));
    if (QLineEdit *e = edit(QStringLiteral("Dt_Cadastro")))
        e->setFocus();
}

void TFCadClie::BtFichaCadastralClick()
{
    const QString codigo = texto(QStringLiteral("CodCliente")).trimmed();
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
        const QString doc = texto(QStringLiteral("CGCCPF"));
        const QString documento = shell::FSomenteNumeros(doc).isEmpty() ? QString() : doc;
        const QString nome = texto(QStringLiteral("Nome"));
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
    if (Modo() != shell::ModoTela::Inclusao)
        maquina().clica(shell::Botao::Incluir);
    if (Modo() != shell::ModoTela::Inclusao)
        return;
    m_visao = FMostraDados(conexao(), shell::sessaoAtual(), escolhido->codigo);
    PMostraDados();
    // A new client with the rest of the other one's data: the save gives it its own code.
    for (const char *campo : {"Nome", "NomeFantasia", "CGCCPF", "CodCliente"})
        defineTexto(QLatin1String(campo), QString());
    m_codigoNaTela.clear();
    defineTexto(QStringLiteral("Dt_Cadastro"), shell::globais().DataMovAtual);
}

// Laid over the fields: the terms panel on the top of the page, the accounts at its foot.
void TFCadClie::BtIncPrazoFormaClick()
{
    if (PainelPrazos->isVisible())
        return;
    QWidget *sobre = PageCliente ? static_cast<QWidget *>(PageCliente) : areaCampos();
    PainelPrazos->setGeometry(QRect(sobre->mapTo(this, QPoint(88, 46)), QSize(420, 240)));
    PainelPrazos->abre(conexao(), PrazosLiberados, FormasLiberadas, emEdicao(Modo()));
}

void TFCadClie::btListarContasClick()
{
    if (!ListaContas->carregada())
        ListaContas->carrega(conexao(), {}, shell::sessaoAtual().CodEmpresaAtual);
    if (Modo() == shell::ModoTela::Inclusao)
        ListaContas->defineContaAtual(texto(QStringLiteral("CtCtBred")));
    if (PageCliente)
        for (int i = 0; i < PageCliente->count(); ++i)
            if (PageCliente->tabText(i) == kPaginaComplementares)
                PageCliente->setCurrentIndex(i);
    QWidget *sobre = PageCliente ? static_cast<QWidget *>(PageCliente) : areaCampos();
    const QRect r(sobre->mapTo(this, QPoint(0, 0)), sobre->size());
    ListaContas->setGeometry(r.left(), r.bottom() - ListaContas->height(), r.width(), ListaContas->height());
    ListaContas->defineEditando(emEdicao(Modo()));
    ListaContas->show();
    ListaContas->raise();
    ListaContas->GridContas->setCurrentCell(0, 1);
    ListaContas->GridContas->setFocus();
}

void TFCadClie::btFecharContasClick()
{
    ListaContas->hide();
    if (emEdicao(Modo()))
        defineTexto(QStringLiteral("CtCtBred"), ListaContas->contaAtual());
    if (QLineEdit *conta = edit(QStringLiteral("CtCtBred")); conta && conta->isEnabled())
        conta->setFocus();
}

void TFCadClie::btGruProdClick()
{
    if (!emEdicao(Modo()))
        return;
    GruposProdutoCliente =
        TFDlgListaGruProd::PSelecionaGruposProduto(conexao(), GruposProdutoCliente.trimmed(), this);
}

void TFCadClie::BtReceitasClick()
{
    if (m_codigoNaTela.isEmpty())
        return;
    if (!FConsultaReceitasCliente || !FConsultaReceitasCliente(this, conexao(), m_codigoNaTela))
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Alerta"),
                              QStringLiteral("Este cliente não possui receitas."));
}

void TFCadClie::defineBancoSecundario(const db::Conexao::Parametros &banco)
{
    const bool outro = banco.banco.trimmed() != conexao().parametros().banco.trimmed();
    if (outro)
        m_bancoSecundario = banco;
    else
        m_bancoSecundario.reset();
    if (QPushButton *b = botaoDescrito(QStringLiteral("btExportar")))
        b->setVisible(outro);
}

void TFCadClie::btExportarClick()
{
    if (!m_bancoSecundario) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Nenhum banco de dados secundário está configurado para a "
                                             "exportação do cliente."));
        return;
    }
    if (m_codigoNaTela.isEmpty())
        return;
    try {
        const shell::Aviso a = clientes::btExportarClick(conexao(), *m_bancoSecundario, m_codigoNaTela);
        shell::mostraMensagem(a.tipo, a.titulo, a.texto);
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
    }
}

void TFCadClie::BtIncluirFotoClick()
{
    if (m_codigoNaTela.isEmpty())
        return;
    TFCadClieFoto d(this, &conexao());
    d.abre(m_codigoNaTela, m_nomeNaTela, Modo(), config.nivel);
    d.exec();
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
        GridPesq()->clear();
        GridPesq()->setRowCount(0);
        GridPesq()->setColumnCount(0);
    }
    if (QLineEdit *e = campoPesquisa(); e && e->isVisible() && e->isEnabled())
        e->setFocus();
}

void TFCadClie::ampliaObservacao(bool amplia)
{
    if (!Observacao || amplia == m_observacaoAmpliada)
        return;
    m_observacaoAmpliada = amplia;
    LugarObservacao &l = m_lugarObservacao;
    const bool foco = Observacao->hasFocus();
    if (amplia) {
        l = {};
        l.pai = Observacao->parentWidget();
        l.layout = l.pai->layout();
        for (QLayout *lay : l.pai->findChildren<QLayout *>())
            if (lay->indexOf(Observacao) >= 0)
                l.layout = lay;
        if (auto *g = qobject_cast<QGridLayout *>(l.layout))
            g->getItemPosition(g->indexOf(Observacao), &l.linha, &l.coluna, &l.linhas, &l.colunas);
        l.indice = l.layout ? l.layout->indexOf(Observacao) : -1;
        if (l.layout)
            l.layout->removeWidget(Observacao);
        l.altura = Observacao->height();
        Observacao->setParent(this);
        Observacao->setMinimumHeight(0);
        Observacao->setMaximumHeight(QWIDGETSIZE_MAX);
        QWidget *sobre = PageCliente ? static_cast<QWidget *>(PageCliente) : areaCampos();
        Observacao->setGeometry(QRect(sobre->mapTo(this, QPoint(0, 0)), sobre->size()));
        Observacao->show();
        Observacao->raise();
    } else {
        Observacao->setParent(l.pai);
        Observacao->setFixedHeight(l.altura);
        if (auto *g = qobject_cast<QGridLayout *>(l.layout))
            g->addWidget(Observacao, l.linha, l.coluna, l.linhas, l.colunas);
        else if (auto *b = qobject_cast<QBoxLayout *>(l.layout))
            b->insertWidget(l.indice, Observacao);
        Observacao->show();
    }
    if (foco || amplia)
        Observacao->setFocus();
}

bool TFCadClie::teclaNosContatos(QObject *objeto, const QKeyEvent &tecla)
{
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w || w != QApplication::focusWidget() || (w != GridContatos && !GridContatos->isAncestorOf(w)) ||
        !emEdicao(Modo()) || maquina().estado() == shell::EstadoCadastro::AguardaChave)
        return false;
    const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
    // A cell being typed is kept before the row is read or the form asks to leave.
    if (w != GridContatos && (enter || tecla.key() == Qt::Key_Escape))
        if (QAbstractItemDelegate *d = GridContatos->itemDelegateForIndex(GridContatos->currentIndex())) {
            Q_EMIT d->commitData(w);
            Q_EMIT d->closeEditor(w, QAbstractItemDelegate::NoHint);
            GridContatos->setFocus();
        }
    if (enter) {
        enterNosContatos();
        return true;
    }
    if (tecla.key() == Qt::Key_Delete && w == GridContatos) {
        excluiContato();
        return true;
    }
    return false; // Esc goes on to the form's
}

void TFCadClie::enterNosContatos()
{
    QTableWidget *g = GridContatos;
    const int linha = std::max(0, g->currentRow()), coluna = std::max(0, g->currentColumn());
    auto nome = [g](int l) { return g->item(l, 0) ? g->item(l, 0)->text().trimmed() : QString(); };
    if (nome(linha).isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("O nome do contato não pode ficar em branco."));
        g->setCurrentCell(linha, 0);
        return;
    }
    if (coluna < g->columnCount() - 1) {
        g->setCurrentCell(linha, coluna + 1);
        return;
    }
    // Past the last column: the blank row at the end, added when the last one has a name.
    if (!nome(g->rowCount() - 1).isEmpty())
        g->setRowCount(g->rowCount() + 1);
    g->setCurrentCell(g->rowCount() - 1, 0);
}

void TFCadClie::excluiContato()
{
    QTableWidget *g = GridContatos;
    const int linha = g->currentRow();
    if (linha < 0 || config.nivel == u"1" || config.nivel == u"2")
        return;
    if (!shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Deseja excluir este contato?")))
        return;
    // One row always stays: the last one is only emptied.
    if (g->rowCount() > 1) {
        g->removeRow(linha);
        g->setCurrentCell(std::min(linha, g->rowCount() - 1), 0);
    } else {
        for (int c = 0; c < g->columnCount(); ++c)
            delete g->takeItem(linha, c);
    }
}

bool TFCadClie::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && GridContatos &&
        teclaNosContatos(objeto, *static_cast<QKeyEvent *>(evento)))
        return true;
    if (const auto d = m_dicasDeEntrada.find(objeto); d != m_dicasDeEntrada.end()) {
        if (evento->type() == QEvent::FocusIn)
            StatusDica->setText(d->second);
        else if (evento->type() == QEvent::FocusOut && StatusDica->text() == d->second)
            StatusDica->clear();
    }
    // The main address shows how to look it up while it has the focus.
    if (QLineEdit *endereco = edit(QStringLiteral("Endereco")); endereco && objeto == endereco) {
        static const QString dica = QStringLiteral("*** Para procurar o endereço - Tecle F11 ***");
        if (evento->type() == QEvent::FocusIn) {
            if (StatusDica->text() != dica)
                m_dicaAntesDoEndereco = StatusDica->text();
            StatusDica->setText(dica);
        } else if (evento->type() == QEvent::FocusOut) {
            StatusDica->setText(m_dicaAntesDoEndereco);
        }
    }
    if (Observacao && objeto == Observacao->viewport() && evento->type() == QEvent::MouseButtonDblClick &&
        !m_observacaoAmpliada)
        ampliaObservacao(true);
    return shell::TFrmCadastroBasico::eventFilter(objeto, evento);
}

bool TFCadClie::FTeclaF9(int &)
{
    if (Modo() == shell::ModoTela::Inclusao && PageCliente && PageCliente->currentIndex() == 0)
        if (QLineEdit *cep = edit(QStringLiteral("Cep")))
            cep->setFocus();
    return true;
}

bool TFCadClie::FTeclaEnter(int &tecla)
{
    QWidget *foco = focusWidget();
    if (Oftalmologia->teclaEnter(foco))
        return true;
    // The end of the addresses: on to the free fields, or the contacts.
    if (foco && emEdicao(Modo()) && foco == entrada(QStringLiteral("LimiteCartao2"))) {
        shell::TFrmCadastroBasico::FTeclaEnter(tecla);
        PFocaCamposPessoais();
        return true;
    }
    // A postal code left with the address still empty fills it from table CEP.
    if (foco && foco == edit(QStringLiteral("Cep")) && emEdicao(Modo()) &&
        !texto(QStringLiteral("Cep")).trimmed().isEmpty()) {
        bool vazio = true;
        for (const char *campo : {"Endereco", "Bairro", "Estado", "CodCidade"})
            vazio = vazio && texto(QLatin1String(campo)).isEmpty();
        if (vazio && !preencheDoCep())
            return true;
    }
    return shell::TFrmCadastroBasico::FTeclaEnter(tecla);
}

bool TFCadClie::FTeclaEsc(int &tecla)
{
    // Esc puts away the accounts list as its button does, and the terms panel unchanged.
    if (ListaContas->isVisible()) {
        btFecharContasClick();
        return true;
    }
    if (PainelPrazos->isVisible()) {
        PainelPrazos->hide();
        return true;
    }
    if (m_observacaoAmpliada && Observacao->hasFocus()) {
        ampliaObservacao(false);
        return true;
    }
    return shell::TFrmCadastroBasico::FTeclaEsc(tecla);
}

} // namespace clientes
