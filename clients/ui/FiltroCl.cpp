#include "clients/ui/FiltroCl.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "clients/ExportaPlanilha.h"
#include "clients/MensagensClientes.h"
#include "clients/Seletores.h"
#include "clients/ui/CampoCodificado.h"
#include "clients/ui/CartasSelecao.h"
#include "clients/ui/EtiquetasSelecao.h"
#include "clients/ui/ListasClientes.h"
#include "clients/ui/SeleStatus.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ConfigVendas.h"
#include "shell/ui/JanelasAbertas.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace clientes {

namespace {

// The selection's own lookups (the client form's coded fields give status, segment, seller,
// carrier, route and payment term); the messages are the selection's.
const CampoCodificado kEmpresa{u"CodEmpresa",
                               u"MostraEmpresa",
                               u"FILIAIS",
                               u"CODEMPRESA",
                               u"NOMEEMPRESA",
                               u"CODEMPRESA",
                               2,
                               u"",
                               u"Empresa não cadastrada.",
                               true,
                               true,
                               u"",
                               u"",
                               u"",
                               u""};
const CampoCodificado kPraca{u"CodPraca",
                             u"MostraPraca",
                             u"PRACTRA",
                             u"CODPRACA",
                             u"DESCRICAO",
                             u"CODPRACA",
                             4,
                             u"",
                             u"Praça de trabalho não cadastrada.",
                             true,
                             true,
                             u"",
                             u"",
                             u"",
                             u""};
const CampoCodificado kEstado{
    u"Estado", u"MostraEstado",           u"ESTADOS", u"ESTADO", u"ESTADO", u"ESTADO", 2,
    u"",       u"Estado não cadastrado.", true,       true,      u"",       u"",       u"",
    u""};
const CampoCodificado kCidade{u"CodCidade",
                              u"MostraCidade",
                              u"CIDADES",
                              u"CODCIDADE",
                              u"CIDADE",
                              u"CIDADE",
                              5,
                              u"",
                              u"Código da cidade não cadastrado.",
                              true,
                              true,
                              u"",
                              u"",
                              u"",
                              u""};
const CampoCodificado kForma{u"edtFormaPagamento",
                             u"MostraForPgto",
                             u"FORPGTO",
                             u"CODFORMA",
                             u"DESCFORMA",
                             u"DESCFORMA",
                             2,
                             u"",
                             u"Forma de pagamento não cadastrada.",
                             true,
                             true,
                             u"",
                             u"",
                             u"",
                             u""};

const CampoCodificado kResponsavel{u"CodResponsavel",
                                   u"MostraResponsavel",
                                   u"RESPONSAVELCLIENTE",
                                   u"CODRESPONSAVEL",
                                   u"NOME",
                                   u"NOME",
                                   4,
                                   u"",
                                   u"Código do responsável não cadastrado.",
                                   true,
                                   true,
                                   u"",
                                   u"",
                                   u"",
                                   u""};

// The client form's member with the selection's message.
CampoCodificado doCliente(const char16_t *campo, const char16_t *mensagem)
{
    CampoCodificado c = *campoCodificado(campo);
    c.naoCadastrado = mensagem;
    c.cadastro = u"";
    return c;
}

const CampoCodificado &membro(const char16_t *campo, const char16_t *mensagem)
{
    static std::map<QString, CampoCodificado> membros;
    const QString chave = QString::fromUtf16(campo);
    auto it = membros.find(chave);
    if (it == membros.end())
        it = membros.emplace(chave, doCliente(campo, mensagem)).first;
    return it->second;
}

void maiusculas(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int p = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(p);
    });
}

QButtonGroup *radios(QGroupBox *caixa, const QStringList &itens, bool horizontal = false)
{
    auto *grupo = new QButtonGroup(caixa);
    QBoxLayout *l = horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(caixa)) : new QVBoxLayout(caixa);
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(2);
    for (int i = 0; i < itens.size(); ++i) {
        auto *r = new QRadioButton(itens[i], caixa);
        grupo->addButton(r, i);
        l->addWidget(r);
    }
    grupo->button(0)->setChecked(true);
    return grupo;
}

} // namespace

TFFiltroCl::TFFiltroCl(db::Conexao *conexao, QWidget *parent) : shell::TFrmChildBasico(parent)
{
    if (conexao)
        defineConexao(conexao);
    setObjectName(QStringLiteral("FFiltroCl"));
    setWindowTitle(QStringLiteral("Seleção de Clientes"));
    setAttribute(Qt::WA_DeleteOnClose);

    PageControl1 = new QTabWidget(this);
    auto *dados = new QWidget;
    dados->setObjectName(QStringLiteral("DadosCliente"));
    PageControl1->addTab(dados, QStringLiteral("Dados Cliente"));
    auto *principal = new QGridLayout(dados);

    m_grupoOrdem = new QGroupBox(QStringLiteral("(*) Selecionar / Ordenar por"), dados);
    Ordem = radios(m_grupoOrdem,
                   {QStringLiteral("&Numérica"), QStringLiteral("&Alfabética"), QStringLiteral("&Endereço"),
                    QStringLiteral("Nome &Fantasia"), QStringLiteral("C&idades")});
    connect(Ordem, &QButtonGroup::idClicked, this, [this](int) { OrdemClick(); });

    m_selecao = new QGroupBox(QStringLiteral("Seleção"), dados);
    auto *g = new QGridLayout(m_selecao);
    g->setVerticalSpacing(3);
    int linha = 0;
    auto rotulo = [&](const QString &texto) { g->addWidget(new QLabel(texto, m_selecao), linha, 0); };
    auto campo = [&](const QString &texto, const CampoCodificado &c) {
        auto *w = new TCampoCodificado(c, m_selecao);
        if (w->Botao)
            w->Botao->hide();
        rotulo(texto);
        g->addWidget(w, linha++, 1, 1, 3);
        return w;
    };
    auto edicao = [&](const char *nome) {
        auto *e = new QLineEdit(m_selecao);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    // "início a fim" on the field column.
    auto intervalo = [&](QLineEdit *inicio, QLineEdit *fim) {
        auto *h = new QHBoxLayout;
        h->addWidget(inicio);
        h->addWidget(new QLabel(QStringLiteral(" a "), m_selecao));
        h->addWidget(fim);
        h->addStretch();
        g->addLayout(h, linha++, 1, 1, 3);
    };

    m_rotuloFaixa = new QLabel(QStringLiteral("Cliente"), m_selecao);
    g->addWidget(m_rotuloFaixa, linha, 0);
    ClienteInic = edicao("ClienteInic");
    ClienteFim = edicao("ClienteFim");
    NomeInicial = edicao("NomeInicial");
    NomeFinal = edicao("NomeFinal");
    for (QLineEdit *e : {ClienteInic, ClienteFim}) {
        e->setMaxLength(8);
        e->setFixedWidth(90);
        maiusculas(e);
    }
    for (QLineEdit *e : {NomeInicial, NomeFinal}) {
        e->setMaxLength(60);
        maiusculas(e);
    }
    g->addWidget(ClienteInic, linha, 1);
    g->addWidget(NomeInicial, linha++, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("até"), m_selecao), linha, 0);
    g->addWidget(ClienteFim, linha, 1);
    g->addWidget(NomeFinal, linha++, 2, 1, 2);

    rotulo(QStringLiteral("Tipo de Pessoa"));
    TipoPessoa = edicao("TipoPessoa");
    TipoPessoa->setMaxLength(1);
    TipoPessoa->setFixedWidth(40);
    maiusculas(TipoPessoa);
    MostraTipoPes = new QComboBox(m_selecao);
    MostraTipoPes->addItems({QString(), QStringLiteral("Fisico"), QStringLiteral("Juridico")});
    g->addWidget(TipoPessoa, linha, 1);
    g->addWidget(MostraTipoPes, linha++, 2);
    connect(TipoPessoa, &QLineEdit::textChanged, this, [this](const QString &t) {
        MostraTipoPes->setCurrentIndex(t == u"F" ? 1 : t == u"J" ? 2 : 0);
    });
    connect(MostraTipoPes, &QComboBox::activated, this, [this](int i) {
        TipoPessoa->setText(i == 1 ? QStringLiteral("F") : i == 2 ? QStringLiteral("J") : QString());
    });

    CodEmpresa = campo(QStringLiteral("Empresa"), kEmpresa);
    QWidget *rotuloEmpresa = g->itemAtPosition(linha - 1, 0)->widget();
    CodPraca = campo(QStringLiteral("Praça de Trabalho"), kPraca);
    Estado = campo(QStringLiteral("Estado"), kEstado);
    maiusculas(Estado->Codigo);
    CodCidade = campo(QStringLiteral("Cidade"), kCidade);
    rotulo(QStringLiteral("Bairro"));
    Bairro = edicao("Bairro");
    Bairro->setMaxLength(30);
    maiusculas(Bairro);
    g->addWidget(Bairro, linha++, 1, 1, 3);
    CodClasCli = campo(QStringLiteral("Status"), membro(u"CodClasCli", u"Código de status não cadastrado."));
    BitBtn1 = new QPushButton(QStringLiteral("Vários..."), m_selecao);
    BitBtn1->setToolTip(QStringLiteral("Seleciona vários status"));
    LbStatusSelecionados = new QLabel(m_selecao);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(BitBtn1);
        h->addWidget(LbStatusSelecionados, 1);
        g->addLayout(h, linha++, 1, 1, 3);
    }
    CodSegmento =
        campo(QStringLiteral("Segmento"), membro(u"CodSegmento", u"Código de segmento não cadastrado."));
    CodVendedor =
        campo(QStringLiteral("Vendedor"), membro(u"CodVendend1", u"Código de vendedor não cadastrado."));
    CodTranspt = campo(QStringLiteral("Transportadora"),
                       membro(u"CodTranspt", u"Código de transportadora não cadastrado."));
    // The responsible and the contracts only where the installation keeps contracts per client.
    m_contratoResponsavel = shell::sessaoAtual().variante(QStringLiteral("SelecaoContratoResponsavel"));
    CodResponsavel = campo(QStringLiteral("Responsável"), kResponsavel);
    QWidget *rotuloResponsavel = g->itemAtPosition(linha - 1, 0)->widget();
    CodRota = campo(QStringLiteral("Rota"), membro(u"CodRota", u"Rota não cadastrada."));
    edtFormaPagamento = campo(QStringLiteral("Forma de Pagamento"), kForma);
    edtPrazoPagamento = campo(QStringLiteral("Prazo de Pagamento"),
                              membro(u"CodPrazo", u"Prazo de pagamento não cadastrado."));

    rotulo(QStringLiteral("Dia/Mês de Aniversário"));
    MesIni = edicao("MesIni");
    MesFim = edicao("MesFim");
    for (QLineEdit *e : {MesIni, MesFim}) {
        e->setInputMask(QStringLiteral("99/99;_"));
        e->setFixedWidth(60);
    }
    intervalo(MesIni, MesFim);
    chkPeriodo =
        new QCheckBox(QStringLiteral("Somente cobranças em aberto em determinado período"), m_selecao);
    g->addWidget(chkPeriodo, linha++, 0, 1, 4);
    rotulo(QStringLiteral("Em aberto"));
    edtDataIni = edicao("edtDataIni");
    edtDataFim = edicao("edtDataFim");
    for (QLineEdit *e : {edtDataIni, edtDataFim}) {
        e->setMaxLength(10);
        e->setFixedWidth(100);
        e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
        e->setEnabled(false);
    }
    intervalo(edtDataIni, edtDataFim);
    connect(chkPeriodo, &QCheckBox::toggled, this, [this](bool m) {
        edtDataIni->setEnabled(m);
        edtDataFim->setEnabled(m);
        if (!m) {
            edtDataIni->clear();
            edtDataFim->clear();
        }
    });
    g->setColumnStretch(3, 1);

    // A typed work area replaces state and city.
    connect(CodPraca->Codigo, &QLineEdit::textChanged, this, [this](const QString &t) {
        const bool livre = t.trimmed().isEmpty();
        if (!livre) {
            Estado->defineCodigo(QString());
            CodCidade->defineCodigo(QString());
        }
        Estado->habilita(livre);
        CodCidade->habilita(livre);
    });

    auto *direita = new QVBoxLayout;
    direita->addWidget(m_grupoOrdem);
    auto *inativos = new QGroupBox(QStringLiteral("Ativos"), dados);
    rgInativos = radios(
        inativos, {QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Ambos")}, true);
    direita->addWidget(inativos);
    auto *bloqueados = new QGroupBox(QStringLiteral("Bloqueados"), dados);
    rgBloqueados =
        radios(bloqueados,
               {QStringLiteral("Bloqueados"), QStringLiteral("Não-Bloq."), QStringLiteral("Ambos")}, true);
    direita->addWidget(bloqueados);
    m_grupoContrato = new QGroupBox(QStringLiteral("Contrato"), dados);
    RgContrato = radios(m_grupoContrato,
                        {QStringLiteral("Com"), QStringLiteral("Sem"), QStringLiteral("Ambos")}, true);
    direita->addWidget(m_grupoContrato);
    m_grupos = new QGroupBox(QStringLiteral("&Grupos de Produtos"), dados);
    {
        auto *l = new QVBoxLayout(m_grupos);
        l->setContentsMargins(6, 2, 6, 2);
        Grupos = new QButtonGroup(m_grupos);
        auto *um = new QRadioButton(QStringLiteral("Contendo pelo menos &um dos grupos"), m_grupos);
        auto *todos = new QRadioButton(QStringLiteral("Contendo &todos os grupos escolhidos"), m_grupos);
        Grupos->addButton(um, 0);
        Grupos->addButton(todos, 1);
        um->setChecked(true);
        btGruProd = new QPushButton(QStringLiteral("Escolher Grupos"), m_grupos);
        LbGruposSelecionados = new QLabel(m_grupos);
        l->addWidget(um);
        l->addWidget(todos);
        l->addWidget(btGruProd);
        l->addWidget(LbGruposSelecionados);
    }
    direita->addWidget(m_grupos);
    m_grupoOrdemRel = new QGroupBox(QStringLiteral("Ordem de Impressão (*)"), dados);
    rgOrdemRel = radios(m_grupoOrdemRel, {QStringLiteral("Campo selecionado"),
                                          QStringLiteral("Mês/Dia (Aniversário)"), QStringLiteral("CEP")});
    direita->addWidget(m_grupoOrdemRel);
    m_grupoRelatorio = new QGroupBox(QStringLiteral("Relatório"), dados);
    {
        // The three kinds on one line: the criteria page must fit a 1366x768 screen.
        auto *l = new QVBoxLayout(m_grupoRelatorio);
        l->setContentsMargins(0, 0, 0, 2);
        l->setSpacing(0);
        auto *tipos = new QGroupBox(m_grupoRelatorio);
        tipos->setFlat(true);
        tipos->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
        rgRelatorio = radios(
            tipos, {QStringLiteral("Total"), QStringLiteral("Tabulado"), QStringLiteral("Parcial")}, true);
        CkExcel = new QCheckBox(QStringLiteral("Exportar para o Excel"), m_grupoRelatorio);
        l->addWidget(tipos);
        auto *excel = new QHBoxLayout;
        excel->setContentsMargins(6, 0, 6, 0);
        excel->addWidget(CkExcel);
        l->addLayout(excel);
    }
    direita->addWidget(m_grupoRelatorio);
    Etiquetas = new TEtiquetasSelecao(this, PageControl1, [this] { return CnCorvane(); });
    Etiquetas->caixaRelatorio->setParent(dados);
    direita->addWidget(Etiquetas->caixaRelatorio);
    Etiquetas->caixaRelatorio->hide();
    direita->addStretch();

    GridVendas = new QTableWidget(dados);
    GridVendas->setObjectName(QStringLiteral("GridVendas"));
    GridVendas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridVendas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridVendas->verticalHeader()->setDefaultSectionSize(20);
    GridVendas->hide();

    principal->addWidget(m_selecao, 0, 0);
    principal->addLayout(direita, 0, 1);
    principal->addWidget(GridVendas, 0, 0, 1, 2);
    principal->setColumnStretch(0, 1);

    Cartas = new TCartasSelecao(this, PageControl1, [this] { return CnCorvane(); });
    Cartas->aoCancelar = [this] { BtOk->setEnabled(true); };
    Etiquetas->aoTerminar = [this] { BtLimparClick(); };
    for (QWidget *w : {Cartas->PaginaCartas, Cartas->PaginaDocs, Etiquetas->Pagina})
        PageControl1->setTabVisible(PageControl1->indexOf(w), false);

    auto *botoes = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtVoltar = new QPushButton(QStringLiteral("&Sair"), this);
    BtConfig = new QPushButton(QStringLiteral("&Configurar"), this);
    BtLimpar = new QPushButton(QStringLiteral("Li&mpar"), this);
    BarraStatus = new QLabel(this);
    botoes->addWidget(BarraStatus, 1);
    for (QPushButton *b : {BtOk, BtConfig, BtLimpar, BtVoltar})
        botoes->addWidget(b);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(PageControl1, 1);
    raiz->addLayout(botoes);

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtConfig, &QPushButton::clicked, this, [this] { BtConfigClick(); });
    // The columns and the spreadsheet belong to "Tabulado" only.
    connect(rgRelatorio, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (!marcado)
            return;
        const bool tabulado = rgRelatorio->checkedId() == IndiceTabulado;
        CkExcel->setChecked(false);
        CkExcel->setEnabled(tabulado);
        BtConfig->setVisible(Tag == 2 && tabulado);
    });
    connect(BtVoltar, &QPushButton::clicked, this, [this] {
        if (m_emExecucao)
            return;
        PLimpaSelecao();
        fecha();
    });

    // The field checks, in the order "&Ok" runs them.
    auto faixa = [this](QLineEdit *e, QLineEdit *nome, bool final) {
        return [this, e, nome, final] {
            if (Ordem->checkedId() != 0)
                return true;
            nome->clear();
            if (e->text().trimmed().isEmpty())
                return true;
            e->setText(shell::FZeroEsquerda(e->text().trimmed(), 8));
            const auto achado = shell::nomeCadastrado(*CnCorvane(), shell::pesquisaClientes(), e->text());
            if (!achado)
                return recusa(e, QStringLiteral("Código de cliente não cadastrado."));
            nome->setText(achado->trimmed());
            if (final && !ClienteInic->text().isEmpty() &&
                e->text().toLongLong() < ClienteInic->text().toLongLong())
                return recusa(e, QStringLiteral("Cliente final não pode ser menor que o inicial."));
            return true;
        };
    };
    auto registra = [this](QWidget *w, std::function<bool()> f) {
        m_verificacoes[w] = std::move(f);
        m_ordemVerificacoes.push_back(w);
    };
    registra(ClienteInic, faixa(ClienteInic, NomeInicial, false));
    registra(ClienteFim, faixa(ClienteFim, NomeFinal, true));
    registra(TipoPessoa, [this] {
        const QString t = TipoPessoa->text().trimmed();
        if (t.isEmpty() || t == u"F" || t == u"J")
            return true;
        return recusa(TipoPessoa, clientes::kMsgTipoPessoaInvalido);
    });
    auto codificado = [this](TCampoCodificado *c) {
        return [this, c] {
            if (!c->isEnabled() || !c->Codigo->isEnabled() || c->Codigo->text().trimmed().isEmpty())
                return true;
            const QString codigo = FCodigoLookup(c->campo(), c->Codigo->text().trimmed());
            c->defineCodigo(codigo);
            if (!FExisteLookup(*CnCorvane(), c->campo(), codigo))
                return recusa(c->Codigo, QString::fromUtf16(c->campo().naoCadastrado));
            return true;
        };
    };
    for (TCampoCodificado *c :
         {CodEmpresa, CodPraca, Estado, CodCidade, CodClasCli, edtFormaPagamento, CodVendedor, CodTranspt,
          CodResponsavel, edtPrazoPagamento, CodSegmento, CodRota})
        registra(c->Codigo, codificado(c));
    registra(MesIni, [this] {
        const QString m = FValidaAniversario(MesIni->text(), QString());
        return m.isEmpty() || recusa(MesIni, m);
    });
    registra(MesFim, [this] {
        const QString m = FValidaAniversario(MesIni->text(), MesFim->text());
        return m.isEmpty() || recusa(MesFim, m);
    });
    auto data = [this](QLineEdit *e, bool inicial) {
        return [this, e, inicial] {
            if (!chkPeriodo->isChecked())
                return true;
            const QString t = e->text().trimmed();
            if (t.isEmpty()) {
                e->setText(inicial ? QStringLiteral("01/01/1950") : shell::globais().DataMovAtual);
                return true;
            }
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                return recusa(e, shell::kMsgDataInvalida);
            if (!inicial) {
                const QDate i = QDate::fromString(edtDataIni->text(), QStringLiteral("dd/MM/yyyy"));
                if (i.isValid() && d < i)
                    return recusa(e, clientes::kMsgDataFinalMenorQueInicial);
            }
            return true;
        };
    };
    registra(edtDataIni, data(edtDataIni, true));
    registra(edtDataFim, data(edtDataFim, false));

    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        StatusSelecionados = TFSeleStatus::PSelecionaStatus(*CnCorvane(), StatusSelecionados, this);
        LbStatusSelecionados->setText(StatusSelecionados);
        CodSegmento->Codigo->setFocus();
    });
    connect(btGruProd, &QPushButton::clicked, this, [this] {
        GruposSelecionados =
            TFDlgListaGruProd::PSelecionaGruposProduto(*CnCorvane(), GruposSelecionados, this);
        LbGruposSelecionados->setText(GruposSelecionados);
        btGruProd->setFocus();
    });

    // The branch criterion only where client codes begin with the branch.
    bool porEmpresa = false;
    try {
        const db::Resultado r =
            CnCorvane()->consultar(QStringLiteral("SELECT FIRST 1 CODCLIENTEEMP FROM PARACAD"));
        porEmpresa = !r.vazio() && r.primeira().texto(u"CODCLIENTEEMP") == u"S";
    } catch (const db::ErroBanco &) {
    }
    CodEmpresa->setVisible(porEmpresa);
    for (TCampoCodificado *c : {CodEmpresa, CodPraca, Estado, CodCidade, CodClasCli, CodSegmento, CodVendedor,
                                CodTranspt, CodRota, edtFormaPagamento, edtPrazoPagamento})
        c->carrega(*CnCorvane());
    rotuloEmpresa->setVisible(porEmpresa);
    CodResponsavel->setVisible(m_contratoResponsavel);
    rotuloResponsavel->setVisible(m_contratoResponsavel);
    m_grupoContrato->setVisible(m_contratoResponsavel);
    if (m_contratoResponsavel)
        CodResponsavel->carrega(*CnCorvane());

    PLimpaSelecao();
    resize(980, 640);
}

shell::TListagemConfigurada &TFFiltroCl::colunas()
{
    if (!m_colunas)
        m_colunas = std::make_unique<shell::TListagemConfigurada>(
            *CnCorvane(), QString::fromUtf16(NomeFormSelecaoClientes));
    return *m_colunas;
}

void TFFiltroCl::PAbreSelecao(int modo)
{
    Tag = modo;
    setWindowTitle(modo == 0 ? QStringLiteral("Seleção para cartas") : QStringLiteral("Seleção de Clientes"));
    PageControl1->setTabVisible(PageControl1->indexOf(Cartas->PaginaCartas), modo == 0);
    PageControl1->setTabVisible(PageControl1->indexOf(Cartas->PaginaDocs), modo == 0);
    PageControl1->setTabVisible(PageControl1->indexOf(Etiquetas->Pagina), modo == 3);
    Etiquetas->caixaRelatorio->setVisible(modo == 3);
    if (modo == 0)
        Cartas->limpa();
    if (modo == 3)
        Etiquetas->limpa();
    m_grupoRelatorio->setVisible(modo == 2);
    m_grupoOrdemRel->setVisible(modo == 2);
    BtConfig->setVisible(modo == 2 && rgRelatorio->checkedId() == IndiceTabulado);
    PageControl1->setCurrentIndex(0);
    mostra();
    Ordem->checkedButton()->setFocus();
}

void TFFiltroCl::OrdemClick()
{
    const bool numerica = Ordem->checkedId() == 0;
    for (QLineEdit *e : {ClienteInic, ClienteFim, NomeInicial, NomeFinal})
        e->clear();
    ClienteInic->setVisible(numerica);
    ClienteFim->setVisible(numerica);
    NomeInicial->setReadOnly(numerica);
    NomeFinal->setReadOnly(numerica);
    NomeInicial->setFocusPolicy(numerica ? Qt::NoFocus : Qt::StrongFocus);
    NomeFinal->setFocusPolicy(numerica ? Qt::NoFocus : Qt::StrongFocus);
    static const char16_t *rotulos[] = {u"Cliente", u"Nome", u"Endereço", u"Nome Fantasia", u"Cidade"};
    m_rotuloFaixa->setText(QString::fromUtf16(rotulos[std::max(0, Ordem->checkedId())]));
}

bool TFFiltroCl::recusa(QWidget *campo, const QString &mensagem)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), mensagem);
    PageControl1->setCurrentIndex(0);
    if (auto *e = qobject_cast<QLineEdit *>(campo))
        e->clear();
    campo->setFocus();
    return false;
}

bool TFFiltroCl::confere(QWidget *campo)
{
    auto v = m_verificacoes.find(campo);
    return v == m_verificacoes.end() || v->second();
}

bool TFFiltroCl::FValidaCriterios()
{
    for (QWidget *w : m_ordemVerificacoes)
        if (!m_verificacoes[w]())
            return false;
    return true;
}

CriteriosSelecao TFFiltroCl::criterios() const
{
    CriteriosSelecao k;
    k.ordem = OrdemSelecao(std::max(0, Ordem->checkedId()));
    if (k.ordem == OrdemSelecao::Numerica) {
        k.inicial = ClienteInic->text();
        k.final = ClienteFim->text();
    } else {
        k.inicial = NomeInicial->text();
        k.final = NomeFinal->text();
    }
    k.tipoPessoa = TipoPessoa->text();
    k.empresa = CodEmpresa->isVisible() ? CodEmpresa->codigo() : QString();
    k.praca = CodPraca->codigo();
    k.estado = Estado->codigo();
    k.cidade = CodCidade->codigo();
    k.bairro = Bairro->text();
    k.status = CodClasCli->codigo();
    k.segmento = CodSegmento->codigo();
    k.vendedor = CodVendedor->codigo();
    k.transportadora = CodTranspt->codigo();
    k.rota = CodRota->codigo();
    k.formaPgto = edtFormaPagamento->codigo();
    k.prazoPgto = edtPrazoPagamento->codigo();
    k.aniversarioIni = MesIni->text();
    k.aniversarioFim = MesFim->text();
    k.periodo = chkPeriodo->isChecked();
    k.periodoIni = QDate::fromString(edtDataIni->text(), QStringLiteral("dd/MM/yyyy"));
    k.periodoFim = QDate::fromString(edtDataFim->text(), QStringLiteral("dd/MM/yyyy"));
    k.ativos = Escolha3(rgInativos->checkedId());
    static const Escolha3 bloqueio[] = {Escolha3::Sim, Escolha3::Nao, Escolha3::Ambos};
    k.bloqueados = bloqueio[std::max(0, rgBloqueados->checkedId())];
    k.statusSelecionados = StatusSelecionados;
    k.grupos = FGruposDoTexto(GruposSelecionados);
    k.todosGrupos = Grupos->checkedId() == 1;
    k.contratoResponsavel = m_contratoResponsavel;
    if (m_contratoResponsavel) {
        k.responsavel = CodResponsavel->Codigo->text().trimmed();
        static const Escolha3 contrato[] = {Escolha3::Sim, Escolha3::Nao, Escolha3::Ambos};
        k.contrato = contrato[std::max(0, RgContrato->checkedId())];
    }
    k.ordemImpressao =
        Tag == 2 ? OrdemImpressao(std::max(0, rgOrdemRel->checkedId())) : OrdemImpressao::CampoSelecionado;
    return k;
}

void TFFiltroCl::BtOkClick()
{
    if (m_emExecucao || !FValidaCriterios())
        return;
    if (Tag == 0 || Tag == 3) {
        if (Tag == 0 && !Cartas->FValidaDadosCarta(true))
            return;
        if (Tag == 3 && Etiquetas->personalizado() && !Etiquetas->FValidaCodEtiq())
            return;
        m_emExecucao = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool achou = false;
        try {
            const ConsultaSelecao consulta = PMontaSelecao(criterios());
            achou = Tag == 0 ? Cartas->PSelecionaCartas(consulta) : Etiquetas->PSelecionaEtiquetas(consulta);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            m_emExecucao = false;
            throw;
        }
        QApplication::restoreOverrideCursor();
        m_emExecucao = false;
        BtOk->setEnabled(!achou);
        return;
    }
    // The full and partial lists print every column of their own: no configured columns needed.
    if (Tag == 2 && rgRelatorio->checkedId() != IndiceTabulado) {
        m_emExecucao = true;
        try {
            imprimeLista(rgRelatorio->checkedId() == IndiceParcial);
        } catch (...) {
            m_emExecucao = false;
            throw;
        }
        m_emExecucao = false;
        // Printed or not, the run ends cleared; "Li&mpar" waits for the run to be over.
        BtLimparClick();
        return;
    }
    m_emExecucao = true;
    const CriteriosSelecao k = criterios();
    const ConsultaSelecao consulta = PMontaSelecao(k);
    if (k.ordem == OrdemSelecao::Numerica) {
        ClienteInic->setText(consulta.inicial);
        ClienteFim->setText(consulta.final);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BarraStatus->setText(QStringLiteral("Carregando dados"));
    try {
        // Esc is seen between rows: a Yes to its question stops the run where it is.
        m_cancelado = false;
        m_grade = PCarregaGradeClientes(*CnCorvane(), colunas(), m_configurou, consulta, k, [this](int, int) {
            QCoreApplication::processEvents();
            return !m_cancelado;
        });
    } catch (const shell::ErroNegocio &e) {
        QApplication::restoreOverrideCursor();
        BarraStatus->clear();
        m_emExecucao = false;
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
        return;
    } catch (...) {
        QApplication::restoreOverrideCursor();
        BarraStatus->clear();
        m_emExecucao = false;
        throw;
    }
    QApplication::restoreOverrideCursor();
    BarraStatus->clear();
    m_configurou = false;
    m_emExecucao = false;
    if (Tag == 1) {
        const GradeClientes &l = m_grade;
        GridVendas->clear();
        GridVendas->setColumnCount(int(l.colunas.titulos.size()));
        GridVendas->setHorizontalHeaderLabels(l.colunas.titulos);
        GridVendas->setRowCount(int(l.linhas.size()) + (l.temTotal ? 1 : 0));
        for (int i = 0; i < int(l.linhas.size()); ++i)
            for (int c = 0; c < l.linhas[std::size_t(i)].size(); ++c) {
                auto *item = new QTableWidgetItem(l.linhas[std::size_t(i)][c]);
                if (!l.colunas.atributos[std::size_t(c)].value(8).isEmpty())
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                GridVendas->setItem(i, c, item);
            }
        if (l.temTotal)
            for (int c = 0; c < l.colunas.totais.size(); ++c) {
                auto *item = new QTableWidgetItem(l.colunas.totais[c]);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                GridVendas->setItem(int(l.linhas.size()), c, item);
            }
        // The configured size in characters of this font, never narrower than the title.
        const QFontMetrics fm(GridVendas->font());
        for (int c = 0; c < int(l.colunas.larguras.size()); ++c) {
            const int caracteres = l.colunas.atributos[std::size_t(c)].value(10).toInt();
            GridVendas->setColumnWidth(c, std::max({60, fm.horizontalAdvance(QString(caracteres + 2, u'0')),
                                                    fm.horizontalAdvance(l.colunas.titulos.value(c)) + 16}));
        }
        BarraStatus->setText(QStringLiteral("%1 cliente(s)").arg(l.linhas.size()));
        mostraGrade(true);
        GridVendas->setFocus();
        return;
    }
    if (m_grade.linhas.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Não foram encontrados dados para este relatório."));
        BtLimparClick();
        return;
    }
    if (CkExcel->isChecked())
        exportaPlanilha();
    else
        imprimeTabulado();
    BtLimparClick();
}

void TFFiltroCl::exportaPlanilha()
{
    // A private folder of its own: the spreadsheet program opens the file after we return.
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/corvane-planilha-XXXXXX"));
    pasta.setAutoRemove(false);
    if (!pasta.isValid()) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Não foi possível criar a pasta temporária da planilha."));
        return;
    }
    const QString arquivo = pasta.filePath(QStringLiteral("Clientes.xlsx"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BarraStatus->setText(QStringLiteral("Exportando para o excel, aguarde."));
    try {
        PExportaPlanilha(arquivo, m_grade);
    } catch (const shell::ErroNegocio &e) {
        QApplication::restoreOverrideCursor();
        BarraStatus->clear();
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
        return;
    }
    QApplication::restoreOverrideCursor();
    BarraStatus->clear();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("A planilha foi gravada em ") + arquivo +
                                  QStringLiteral(", mas não foi possível abri-la."));
}

void TFFiltroCl::imprimeTabulado()
{
    NomesCriterios nomes;
    nomes.praca = CodPraca->Caixa->currentText();
    nomes.cidade = CodCidade->Caixa->currentText();
    nomes.status = CodClasCli->Caixa->currentText();
    nomes.segmento = CodSegmento->Caixa->currentText();
    nomes.vendedor = CodVendedor->Caixa->currentText();
    nomes.transportadora = CodTranspt->Caixa->currentText();
    nomes.responsavel = CodResponsavel->Caixa->currentText();
    const QStringList linhas = FLinhasCriterios(criterios(), nomes);
    BarraStatus->setText(QStringLiteral("Montando relatório"));
    impressao::FExecutaRelatorioTexto(
        QStringLiteral("FFiltroCl"),
        [&](impressao::TPrintFast &pf) { PPreparaTabulado(pf, shell::sessaoAtual(), m_grade); },
        [&](impressao::TPrintFast &pf) { PImprimeTabulado(pf, m_grade, linhas); });
    BarraStatus->clear();
}

void TFFiltroCl::imprimeLista(bool parcial)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ListaClientes lista;
    try {
        lista = FLeListaClientes(*CnCorvane(), shell::sessaoAtual(), PMontaSelecao(criterios()));
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (lista.clientes.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Não foram encontrados dados para este relatório."));
        return;
    }
    impressao::TTelaImp *tela = impressao::TelaImp();
    impressao::estadoImpressao().OpcaoImpressao = QStringLiteral("C");
    tela->Relatorio = parcial ? QStringLiteral("FFrmRelParc") : QStringLiteral("FFrmClie");
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    if (opcao != u"V" && opcao != u"I")
        return;
    if (parcial)
        TFFrmRelParc(lista).imprime(opcao == u"V", this);
    else
        TFFrmClie(lista).imprime(opcao == u"V", this);
}

void TFFiltroCl::BtLimparClick()
{
    // A run sees the clerk's keys and clicks between rows: the criteria and the grid stay until it ends.
    if (m_emExecucao)
        return;
    PLimpaSelecao();
    Ordem->button(0)->setChecked(true);
    OrdemClick();
    PageControl1->setCurrentIndex(0);
    Ordem->button(0)->setFocus();
}

void TFFiltroCl::BtConfigClick()
{
    if (m_emExecucao)
        return;
    colunas().PCarregaOrdemPadrao();
    m_configurou = true;
    shell::TFConfigVendas dlg(colunas(), this);
    dlg.exec();
    Ordem->checkedButton()->setFocus();
}

void TFFiltroCl::PLimpaSelecao()
{
    for (QLineEdit *e : {ClienteInic, ClienteFim, NomeInicial, NomeFinal, TipoPessoa, Bairro, MesIni, MesFim,
                         edtDataIni, edtDataFim})
        e->clear();
    for (TCampoCodificado *c : {CodEmpresa, CodPraca, Estado, CodCidade, CodClasCli, CodSegmento, CodVendedor,
                                CodTranspt, CodResponsavel, CodRota, edtFormaPagamento, edtPrazoPagamento})
        c->defineCodigo(QString());
    RgContrato->button(2)->setChecked(true);
    StatusSelecionados.clear();
    GruposSelecionados.clear();
    LbStatusSelecionados->clear();
    LbGruposSelecionados->clear();
    m_configurou = false;
    Grupos->button(0)->setChecked(true);
    chkPeriodo->setChecked(false);
    CkExcel->setChecked(false);
    rgOrdemRel->button(0)->setChecked(true);
    rgInativos->button(0)->setChecked(true);
    rgBloqueados->button(1)->setChecked(true);
    rgRelatorio->button(IndiceTabulado)->setChecked(true);
    GridVendas->setRowCount(0);
    if (Cartas && Tag == 0)
        Cartas->limpa();
    mostraGrade(false);
    BarraStatus->clear();
    OrdemClick();
}

bool TFFiltroCl::intocado() const
{
    for (const QLineEdit *e :
         {ClienteInic, ClienteFim, NomeInicial, NomeFinal, TipoPessoa, Bairro, edtDataIni, edtDataFim})
        if (!e->text().trimmed().isEmpty())
            return false;
    for (const QLineEdit *e : {MesIni, MesFim})
        if (!QString(e->text()).remove(u'/').trimmed().isEmpty())
            return false;
    for (const TCampoCodificado *c :
         {CodEmpresa, CodPraca, Estado, CodCidade, CodClasCli, CodSegmento, CodVendedor, CodTranspt,
          CodResponsavel, CodRota, edtFormaPagamento, edtPrazoPagamento})
        if (!c->codigo().isEmpty())
            return false;
    return Ordem->checkedId() == 0 && RgContrato->checkedId() == 2 && rgOrdemRel->checkedId() == 0 &&
           rgInativos->checkedId() == 0 && rgBloqueados->checkedId() == 1 && Grupos->checkedId() == 0 &&
           !chkPeriodo->isChecked() && StatusSelecionados.isEmpty() && GruposSelecionados.isEmpty();
}

void TFFiltroCl::mostraGrade(bool mostra)
{
    GridVendas->setVisible(mostra);
    m_selecao->setVisible(!mostra);
    m_grupoOrdem->setVisible(!mostra);
    m_grupos->setVisible(!mostra);
    BtOk->setEnabled(!mostra);
}

bool TFFiltroCl::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == GridVendas)
        return false;
    if (foco && (foco == Etiquetas->GridEtiq || Etiquetas->GridEtiq->isAncestorOf(foco))) {
        Etiquetas->enterNaGrade();
        return true;
    }
    if (foco == Cartas->GridDocs) {
        Cartas->PMarcaDocumento(Cartas->GridDocs->currentRow());
        return true;
    }
    if (!confere(foco))
        return true;
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFFiltroCl::FPodeFechar(int &)
{
    return !m_emExecucao;
}

bool TFFiltroCl::FTeclaEsc(int &tecla)
{
    if (m_emExecucao) {
        if (shell::confirma(QStringLiteral("Confirmação"),
                            QStringLiteral("Deseja cancelar o processamento?")))
            m_cancelado = true;
        return true;
    }
    if (GridVendas->isVisible()) {
        BtLimparClick();
        return true;
    }
    if (!intocado()) {
        BtLimparClick();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

TFFiltroCl *abreSelecaoClientes(int modo)
{
    // One selection window for the client form's buttons and the letters' menu item: another
    // opener takes over the open one in its own mode.
    TFFiltroCl *aberta = shell::janelaUnica<TFFiltroCl>([] { return new TFFiltroCl; });
    aberta->PAbreSelecao(modo);
    return aberta;
}

} // namespace clientes
