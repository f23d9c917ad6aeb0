#include "CadUsuarios.h"

#include "DialogoSenha.h"
#include "platform/ArquivoIni.h"
#include "printing/ListaCadastroTexto.h"
#include "printing/ui/RelatoriosTexto.h"
#include "security/DescricaoUsuarios.h"
#include "security/MensagensSeguranca.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/NiveisAcesso.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace seguranca {

QPointer<TCadUsuarios> CadUsuarios;

namespace {

const QString MarcaGrade = QStringLiteral("          *");
const QString Titulo = QStringLiteral("Cadastro de Usuários");

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, Titulo, texto);
}

QString sistemaAtual()
{
    const QString s = shell::globais().CodSistema;
    return s.isEmpty() ? QStringLiteral("PST") : s;
}

bool usuarioAtualTotal()
{
    const QString u = shell::globais().UsuarioAtual.trimmed().toUpper();
    return u == QLatin1String(UsuarioAdmin) || u == QLatin1String(UsuarioMestre);
}

// An input as wide as its column needs, as the register forms size theirs.
template <typename Editor> Editor *comLargura(Editor *e, shell::TipoCampo tipo, int tamanho)
{
    e->setFixedWidth(shell::larguraCampo({.campo = {}, .tipo = tipo, .largura = tamanho}, e->fontMetrics()));
    return e;
}

QLineEdit *edit(QWidget *pai, const char *nome, int tamanho)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    return comLargura(e, shell::TipoCampo::Texto, tamanho);
}

QCheckBox *caixa(QWidget *pai, const char *nome, const char *legenda)
{
    auto *c = new QCheckBox(QString::fromUtf8(legenda), pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QPushButton *botao(QWidget *pai, const char *nome, const char *legenda)
{
    auto *b = new QPushButton(QString::fromUtf8(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

shell::EditorPesquisaLista *pesquisaDe(QComboBox *mostra)
{
    return qobject_cast<shell::EditorPesquisaLista *>(mostra->parentWidget());
}

void preencheLookup(QComboBox *c, db::Conexao &cx, const QString &sql)
{
    std::vector<std::pair<QString, QString>> linhas;
    for (const db::Linha &l : cx.consultar(sql))
        linhas.emplace_back(l.texto(u"CODIGO").trimmed(), l.texto(u"DESCRICAO").trimmed());
    pesquisaDe(c)->preenche(linhas);
}

} // namespace

std::function<std::optional<TDigitais>(const TDigitais &, const QString &, QWidget *)> &
TCadUsuarios::cadastroDigitais()
{
    static std::function<std::optional<TDigitais>(const TDigitais &, const QString &, QWidget *)> f;
    return f;
}

TCadUsuarios::TCadUsuarios(db::Conexao *conexao, QWidget *parent) : shell::TFrmChildBasico(parent)
{
    setObjectName(QStringLiteral("CadUsuarios"));
    setWindowTitle(Titulo);
    if (conexao)
        defineConexao(conexao);
    montaTela();
}

TCadUsuarios::~TCadUsuarios()
{
    delete m_dlgTpOper;
}

void TCadUsuarios::montaTela()
{
    // The fields scroll above the access grid; the buttons stay below both, always in view.
    auto *raiz = new QVBoxLayout(this);
    m_divisor = new QSplitter(Qt::Vertical, this);
    m_divisor->setObjectName(QStringLiteral("DivisorAcessos"));
    m_divisor->setChildrenCollapsible(false);
    m_rolagem = new QScrollArea(m_divisor);
    m_rolagem->setObjectName(QStringLiteral("RolagemCampos"));
    m_rolagem->setWidgetResizable(true);
    m_rolagem->setFrameShape(QFrame::NoFrame);
    m_campos = new QWidget;
    m_rolagem->setWidget(m_campos);
    auto *g = new QGridLayout(m_campos);
    int linha = 0;
    auto rotulo = [&](const char *t) { return new QLabel(QString::fromUtf8(t), m_campos); };

    Usuario = edit(m_campos, "Usuario", 10);
    PMantemMaiusculas(Usuario);
    Senha = edit(m_campos, "Senha", 8);
    Senha->setEchoMode(QLineEdit::Password);
    PMantemMaiusculas(Senha);
    ReSenha = edit(m_campos, "ReSenha", 8);
    ReSenha->setEchoMode(QLineEdit::Password);
    PMantemMaiusculas(ReSenha);
    LaReSenha = rotulo("Redigite a Senha");
    g->addWidget(rotulo("Usuário"), linha, 0);
    g->addWidget(Usuario, linha, 1);
    g->addWidget(rotulo("Senha"), linha, 2);
    g->addWidget(Senha, linha, 3);
    g->addWidget(LaReSenha, linha, 4);
    g->addWidget(ReSenha, linha, 5);
    ++linha;

    auto *tipo = new QGroupBox(QStringLiteral("Acesso"), m_campos);
    tipo->setObjectName(QStringLiteral("TipoAcesso"));
    auto *lt = new QHBoxLayout(tipo);
    TipoAcesso0 = new QRadioButton(QStringLiteral("&Total"), tipo);
    TipoAcesso1 = new QRadioButton(QStringLiteral("Total ao M&ódulo"), tipo);
    TipoAcesso2 = new QRadioButton(QStringLiteral("&Personalizado"), tipo);
    m_grupoTipo = new QButtonGroup(this);
    m_grupoTipo->addButton(TipoAcesso0, 0);
    m_grupoTipo->addButton(TipoAcesso1, 1);
    m_grupoTipo->addButton(TipoAcesso2, 2);
    for (QRadioButton *r : {TipoAcesso0, TipoAcesso1, TipoAcesso2})
        lt->addWidget(r);
    TipoAcesso0->setChecked(true);
    connect(m_grupoTipo, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (marcado && !m_ignoraTipo)
            TipoAcessoClick(id);
    });
    auto *data = new QGroupBox(QStringLiteral("Pode Mudar Data?"), m_campos);
    data->setObjectName(QStringLiteral("MudarData"));
    auto *ld = new QHBoxLayout(data);
    MudarDataSim = new QRadioButton(QStringLiteral("S&im"), data);
    MudarDataNao = new QRadioButton(QStringLiteral("&Não"), data);
    ld->addWidget(MudarDataSim);
    ld->addWidget(MudarDataNao);
    MudarDataNao->setChecked(true);
    g->addWidget(tipo, linha, 0, 1, 4);
    g->addWidget(data, linha, 4, 1, 2);
    ++linha;

    m_opcionais = new QGroupBox(m_campos);
    auto *go = new QGridLayout(m_opcionais);
    Nome = edit(m_opcionais, "Nome", 40);
    Lotacao = edit(m_opcionais, "Lotacao", 30);
    RE = edit(m_opcionais, "RE", 20);
    Cargo = edit(m_opcionais, "Cargo", 30);
    Ramal = edit(m_opcionais, "Ramal", 20);
    Departamento = edit(m_opcionais, "Departamento", 20);
    Equipamento = edit(m_opcionais, "Equipamento", 20);
    Impressora = edit(m_opcionais, "Impressora", 20);
    const std::pair<const char *, QLineEdit *> opcionais[] = {{"Nome", Nome},
                                                              {"Lotação", Lotacao},
                                                              {"RE", RE},
                                                              {"Cargo", Cargo},
                                                              {"Ramal", Ramal},
                                                              {"Depart.", Departamento},
                                                              {"Equipamento", Equipamento},
                                                              {"Impres.", Impressora}};
    int i = 0;
    for (const auto &[t, e] : opcionais) {
        go->addWidget(new QLabel(QString::fromUtf8(t), m_opcionais), i / 2, (i % 2) * 2);
        go->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    auto lookup = [&](const char *legenda, QLineEdit *&codigo, const char *nomeCodigo, int largura,
                      QComboBox *&mostra, const char *nomeMostra) {
        auto *pesquisa = new shell::EditorPesquisaLista(largura, m_opcionais);
        codigo = comLargura(pesquisa->codigo(), shell::TipoCampo::Codigo, largura);
        codigo->setObjectName(QString::fromLatin1(nomeCodigo));
        mostra = pesquisa->lista();
        mostra->setObjectName(QString::fromLatin1(nomeMostra));
        auto *la = new QLabel(QString::fromUtf8(legenda), m_opcionais);
        go->addWidget(la, i / 2, 0);
        go->addWidget(pesquisa, i / 2, 1, 1, 3);
        i += 2;
        return la;
    };
    lookup("Vendedor", CodVendedor, "CodVendedor", 4, MostraVendedor, "MostraVendedor");
    lookup("Empresa ", CodEmpresa, "CodEmpresa", 2, MostraEmpresa, "MostraEmpresa");
    lookup("Comprador", CodComprador, "CodComprador", 3, MostraComprador, "MostraComprador");
    LaPerfilCE = lookup("Perfil Entregas", CodPerfilCE, "CodPerfilCE", 4, MostraPerfilCE, "MostraPerfilCE");
    g->addWidget(m_opcionais, linha++, 0, 1, 6);

    auto *permissoes = new QWidget(m_campos);
    auto *gp = new QGridLayout(permissoes);
    CBAutorizaOC = caixa(permissoes, "CBAutorizaOC", "Autoriza O.C´s");
    CBAutorizaSolicitacao = caixa(permissoes, "CBAutorizaSolicitacao", "Autoriza Solicitação");
    CBAutorizacaoDireta = caixa(permissoes, "CBAutorizacaoDireta",
                                "Solicitações feitas por este usuário viram cotações autorizadas");
    ckAutorizaLimCli = caixa(permissoes, "ckAutorizaLimCli", "Autoriza Limite de Crédito (Cliente)");
    ckGerente = caixa(permissoes, "ckGerente", "É Gerente");
    cbLiberaTroca = caixa(permissoes, "cbLiberaTroca", "Autoriza Liberação de Troca");
    cbAutorizaDesconto = caixa(permissoes, "cbAutorizaDesconto", "Autoriza Desconto");
    cbPodeBaixarCheque = caixa(permissoes, "cbPodeBaixarCheque", "Pode Baixar Cheque");
    cbPodeEstornarCheque = caixa(permissoes, "cbPodeEstornarCheque", "Pode Estornar Cheque");
    chkAlteraVoid = caixa(permissoes, "chkAlteraVoid", "Pode Alterar Serial");
    chHabilitado = caixa(permissoes, "chHabilitado", "Ativo");
    chbAprovaConfOc = caixa(permissoes, "chbAprovaConfOc", "Aprova Conferência de OC's");
    ckAlteraDescProd = caixa(permissoes, "ckAlteraDescProd", "Altera Descrição Produto no Orçamento/NF");
    CkImprimeVendaaPrazo = caixa(permissoes, "CkImprimeVendaaPrazo",
                                 "Permite imprimir vendas a prazo no relatório de fechamento de caixa");
    i = 0;
    for (QCheckBox *c :
         {CBAutorizaOC, CBAutorizaSolicitacao, CBAutorizacaoDireta, ckAutorizaLimCli, ckGerente,
          cbLiberaTroca, cbAutorizaDesconto, cbPodeBaixarCheque, cbPodeEstornarCheque, chkAlteraVoid,
          chHabilitado, chbAprovaConfOc, ckAlteraDescProd, CkImprimeVendaaPrazo}) {
        gp->addWidget(c, i / 2, i % 2);
        ++i;
    }
    CBAutorizacaoDireta->hide();
    connect(CBAutorizaSolicitacao, &QCheckBox::toggled, this, [this](bool marcado) {
        CBAutorizacaoDireta->setVisible(marcado);
        CBAutorizacaoDireta->setEnabled(marcado && CBAutorizaSolicitacao->isEnabled());
    });
    auto numero = [&](const char *nome, const char *legenda, int decimais) -> QWidget * {
        gp->addWidget(new QLabel(QString::fromUtf8(legenda), permissoes), i / 2, (i % 2) ? 1 : 0);
        ++i;
        QWidget *w;
        if (decimais > 0) {
            // Percentages typed with a decimal comma; no minus: none may be negative.
            auto *v = new shell::EditorValor(decimais, permissoes, false);
            v->setMaxLength(10);
            w = comLargura(v, shell::TipoCampo::Valor, 0);
        } else {
            auto *s = new QSpinBox(permissoes);
            s->setRange(0, 999999);
            s->setFixedWidth(s->sizeHint().width());
            w = s;
        }
        w->setObjectName(QString::fromLatin1(nome));
        gp->addWidget(w, i / 2, (i % 2) ? 1 : 0);
        ++i;
        return w;
    };
    if (i % 2)
        ++i;
    PercDescMax =
        static_cast<shell::EditorValor *>(numero("PercDescMax", "% Desc. Max. Finalização Orc.", 2));
    PercDescMaxCart =
        static_cast<shell::EditorValor *>(numero("PercDescMaxCart", "% Desc. Max. Cartão Orc.", 2));
    PrazoMedioMax = static_cast<QSpinBox *>(numero("PrazoMedioMax", "Prazo Médio Max. Orc.", 0));
    MaxDescLiq = static_cast<shell::EditorValor *>(numero("MaxDescLiq", "% Max. Desc. Liq. Individual", 2));
    TempoOcioso = static_cast<QSpinBox *>(numero("TempoOcioso", "Tempo Ocioso (Min)", 0));
    auto *cancela = new QGroupBox(QStringLiteral("Tipos de pedidos que podem ser cancelados"), permissoes);
    auto *lc = new QHBoxLayout(cancela);
    Tipo51 = caixa(cancela, "Tipo51", "51- NF");
    Tipo55 = caixa(cancela, "Tipo55", "55- PDV");
    Tipo56 = caixa(cancela, "Tipo56", "56- ECF");
    for (QCheckBox *c : {Tipo51, Tipo55, Tipo56})
        lc->addWidget(c);
    gp->addWidget(cancela, i / 2 + 1, 0, 1, 2);
    g->addWidget(permissoes, linha++, 0, 1, 6);

    auto *dialogos = new QHBoxLayout;
    BtTiposOperacaoPdv = botao(m_campos, "BtTiposOperacaoPdv", "Tipos de Operação PDV");
    BtTiposVendaPdv = botao(m_campos, "BtTiposVendaPdv", "Tipos de Venda PDV");
    BtTiposVendaOrc = botao(m_campos, "BtTiposVendaOrc", "Tipos de Venda Orçamento");
    BtSelecaoPrecos = botao(m_campos, "BtSelecaoPrecos", "Seleção Preços PDV");
    BtTiposOperacao = botao(m_campos, "BtTiposOperacao", "Tipos de Operação");
    BtCadDigitais = botao(m_campos, "BtCadDigitais", "Cadastro de Digitais");
    BtReplicar = botao(m_campos, "BtAcesso", "&Replicar Acessos");
    BtImportar = botao(m_campos, "BtImportar", "Importar");
    BtImportar->setToolTip(QStringLiteral("Importa configurações de acesso de outro usuário"));
    for (QPushButton *b : {BtTiposOperacaoPdv, BtTiposVendaPdv, BtTiposVendaOrc, BtSelecaoPrecos,
                           BtTiposOperacao, BtCadDigitais, BtReplicar, BtImportar})
        dialogos->addWidget(b);
    g->addLayout(dialogos, linha++, 0, 1, 6);

    g->setRowStretch(linha, 1);
    // Inputs keep their own widths: what the window has more goes to an empty last column.
    g->setColumnStretch(6, 1);
    go->setColumnStretch(4, 1);
    gp->setColumnStretch(2, 1);
    GridAcessos = new QTableWidget(0, 6, m_divisor);
    GridAcessos->setObjectName(QStringLiteral("GridAcessos"));
    GridAcessos->setHorizontalHeaderLabels({QString(45, QLatin1Char(' ')) + QStringLiteral("Opção"),
                                            QStringLiteral("  Sem Acesso"), QStringLiteral("Acessa/Consulta"),
                                            QStringLiteral(" Só Não Exclui"),
                                            QStringLiteral("  Acesso Total"), QString()});
    // The level columns at least as wide as their captions; the option code is read, not shown.
    const int larguras[] = {583, 74, 91, 77, 75, 2};
    const QFontMetrics fm(GridAcessos->horizontalHeader()->font());
    for (int c = 0; c < 6; ++c)
        GridAcessos->setColumnWidth(
            c,
            std::max(larguras[c], fm.horizontalAdvance(GridAcessos->horizontalHeaderItem(c)->text()) + 12));
    GridAcessos->setColumnHidden(5, true);
    GridAcessos->verticalHeader()->hide();
    GridAcessos->verticalHeader()->setDefaultSectionSize(16);
    GridAcessos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridAcessos->hide();
    connect(GridAcessos, &QTableWidget::cellDoubleClicked, this, &TCadUsuarios::GridAcessosDblClick);
    // Header and a few options at least: the grid is where a clerk gets rights.
    GridAcessos->setMinimumHeight(GridAcessos->horizontalHeader()->sizeHint().height() + 6 * 16 + 4);
    m_divisor->addWidget(m_rolagem);
    m_divisor->addWidget(GridAcessos);
    m_divisor->setStretchFactor(0, 3);
    m_divisor->setStretchFactor(1, 2);
    raiz->addWidget(m_divisor, 1);
    // Enter walks into fields scrolled out of view: bring each one in.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *agora) {
        if (!agora || !m_campos->isAncestorOf(agora))
            return;
        // The whole control, not only its cursor.
        const QRect r(agora->mapTo(m_campos, QPoint(0, 0)), agora->size());
        m_rolagem->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 4, r.height() / 2 + 4);
    });

    GridPesq = new QTableWidget(0, 1, this);
    GridPesq->setObjectName(QStringLiteral("GridPesq"));
    GridPesq->setHorizontalHeaderLabels({QStringLiteral("Usuário")});
    GridPesq->setColumnWidth(0, 90);
    GridPesq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesq->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesq->verticalHeader()->hide();
    GridPesq->hide();
    connect(GridPesq, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Voltacons(); });
    raiz->addWidget(GridPesq, 1);

    // The register's bar as its description declares it: captions, names and keys.
    m_botoes = new QWidget(this);
    auto *lb = new QHBoxLayout(m_botoes);
    const shell::DescricaoCadastro &d = descricaoUsuarios();
    const std::map<shell::Botao, QPushButton **> daBarra{
        {shell::Botao::Incluir, &BtInc},       {shell::Botao::Alterar, &BtAlt},
        {shell::Botao::Excluir, &BtExc},       {shell::Botao::Lista, &BtLista},
        {shell::Botao::Pesquisa, &BtPesq},     {shell::Botao::Ok, &BtOk},
        {shell::Botao::Cancelar, &BtCancelar}, {shell::Botao::Sair, &BtSair}};
    std::vector<std::pair<int, QPushButton *>> teclas;
    const shell::OpcoesMaquina opcoes = shell::FOpcoesMaquina(d);
    for (const shell::BotaoBarra &b : d.barra) {
        auto *p = new QPushButton(b.legenda, m_botoes);
        p->setObjectName(shell::FNomeBotao(d, b.botao));
        *daBarra.at(b.botao) = p;
        lb->addWidget(p);
        if (const int k = opcoes.tecla(b.botao); k > 0)
            teclas.emplace_back(k, p);
    }
    raiz->addWidget(m_botoes);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    raiz->addWidget(Status);

    connect(BtInc, &QPushButton::clicked, this, &TCadUsuarios::BtIncClick);
    connect(BtAlt, &QPushButton::clicked, this, &TCadUsuarios::BtAltClick);
    connect(BtExc, &QPushButton::clicked, this, &TCadUsuarios::BtExcClick);
    connect(BtLista, &QPushButton::clicked, this, &TCadUsuarios::BtListaClick);
    connect(BtPesq, &QPushButton::clicked, this, &TCadUsuarios::BtPesqClick);
    // A function key stands for its button only while the user could press it.
    for (const auto &[k, b] : teclas)
        defineTeclaF(k, b);
    connect(BtOk, &QPushButton::clicked, this, &TCadUsuarios::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TCadUsuarios::BtCancelarClick);
    connect(BtSair, &QPushButton::clicked, this, &TCadUsuarios::fecha);
    connect(BtImportar, &QPushButton::clicked, this, &TCadUsuarios::BtImportarClick);
    connect(BtReplicar, &QPushButton::clicked, this, &TCadUsuarios::BtAcessoClick);
    connect(BtTiposOperacao, &QPushButton::clicked, this, &TCadUsuarios::BtTiposOperacaoClick);
    connect(BtCadDigitais, &QPushButton::clicked, this, &TCadUsuarios::BtCadDigitaisClick);
    connect(BtTiposOperacaoPdv, &QPushButton::clicked, this, [this] {
        PSelecionaCodigos(
            *m_cx, QStringLiteral("CdOperc"), QStringLiteral("CodOper"), QStringLiteral("Descricao"),
            m_codOpercPendente,
            QStringLiteral("(TpOperacao in ('2', '3', '4') and CdOperc.Ativo = 'S') or CdOperc.Ativo "
                           "is null"),
            m_codOpercPendente, QStringLiteral("Seleção de Tipos de Operação"), this);
    });
    connect(BtTiposVendaPdv, &QPushButton::clicked, this, [this] {
        PSelecionaCodigos(*m_cx, QStringLiteral("TipoVenda"), QStringLiteral("CodTVenda"),
                          QStringLiteral("Descricao"), m_tpVendaAutorizados, QString(), m_tpVendaAutorizados,
                          QStringLiteral("Seleção de Tipos de Venda"), this);
    });
    connect(BtTiposVendaOrc, &QPushButton::clicked, this, [this] {
        PSelecionaCodigos(*m_cx, QStringLiteral("TipoVenda"), QStringLiteral("CodTVenda"),
                          QStringLiteral("Descricao"), m_tpVendaAutorizadosOrc, QString(),
                          m_tpVendaAutorizadosOrc, QStringLiteral("Seleção de Tipos de Venda Orçamento"),
                          this);
    });
    connect(BtSelecaoPrecos, &QPushButton::clicked, this, [this] {
        TFSelecaoAvulso d(this);
        d.PExecuta(m_precosAAlterar, m_precosAAlterar);
    });

    m_editaveis = {Usuario,
                   Senha,
                   ReSenha,
                   TipoAcesso0,
                   TipoAcesso1,
                   TipoAcesso2,
                   MudarDataSim,
                   MudarDataNao,
                   m_opcionais,
                   CBAutorizaOC,
                   CBAutorizaSolicitacao,
                   CBAutorizacaoDireta,
                   ckAutorizaLimCli,
                   ckGerente,
                   cbLiberaTroca,
                   cbAutorizaDesconto,
                   cbPodeBaixarCheque,
                   cbPodeEstornarCheque,
                   chkAlteraVoid,
                   chHabilitado,
                   chbAprovaConfOc,
                   ckAlteraDescProd,
                   CkImprimeVendaaPrazo,
                   PercDescMax,
                   PercDescMaxCart,
                   PrazoMedioMax,
                   MaxDescLiq,
                   TempoOcioso,
                   Tipo51,
                   Tipo55,
                   Tipo56,
                   BtTiposOperacaoPdv,
                   BtTiposVendaPdv,
                   BtTiposVendaOrc,
                   BtSelecaoPrecos,
                   BtTiposOperacao,
                   BtCadDigitais,
                   BtReplicar,
                   GridAcessos,
                   BtImportar};
}

bool TCadUsuarios::tabelaExiste(const QString &tabela) const
{
    return !m_cx->consultar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :PTABELA"),
                            {{QStringLiteral("PTABELA"), tabela}})
                .vazio();
}

QString TCadUsuarios::parametro(const QString &sql) const
{
    try {
        const db::Resultado r = m_cx->consultar(sql);
        return r.vazio() ? QString() : r.primeira().texto(u"V").trimmed();
    } catch (const db::ErroBanco &) {
        return {}; // a parameter column not there yet switches its rule off
    }
}

void TCadUsuarios::FormCreate()
{
    m_cx = CnCorvane();
    if (!m_cx)
        throw shell::ErroNegocio(QStringLiteral("Sem conexão com o banco de dados."));
    m_cadastro = std::make_unique<CadastroUsuarios>(*m_cx, sistemaAtual());
    // An installation setting beside the executable, off unless set.
    const platform::ArquivoIni ini(shell::globais().DiretorioExecutavel + QStringLiteral("Corvane.ini"));
    m_cadastro->senhaUnicaPorUsuario =
        ini.valor(QStringLiteral("Usuarios"), QStringLiteral("SenhaUnicaPorUsuario")).trimmed().toUpper() ==
        QLatin1String("S");

    chkAlteraVoid->setVisible(parametro(QStringLiteral("SELECT RASTREASERIE AS V FROM PARAVEN2")) ==
                              QLatin1String("S"));
    m_usaControleEntrega =
        parametro(QStringLiteral("SELECT UTILIZACONTROLEENTREGA AS V FROM PARAFAT")) == QLatin1String("S");
    m_conferenciaOc =
        tabelaExiste(QStringLiteral("PARACMP")) &&
        parametro(QStringLiteral("SELECT CONFERENCIAOC AS V FROM PARACMP")) == QLatin1String("1");
    preencheLookup(
        MostraComprador, *m_cx,
        QStringLiteral("SELECT CODCOMPRADOR AS CODIGO, NOME AS DESCRICAO FROM COMPRADOR ORDER BY NOME"));
    preencheLookup(
        MostraVendedor, *m_cx,
        QStringLiteral("SELECT CODVENDEDOR AS CODIGO, NOME AS DESCRICAO FROM VENDEND ORDER BY NOME"));
    preencheLookup(
        MostraEmpresa, *m_cx,
        QStringLiteral(
            "SELECT CODEMPRESA AS CODIGO, NOMEEMPRESA AS DESCRICAO FROM FILIAIS ORDER BY CODEMPRESA"));
    const bool perfis = m_usaControleEntrega && tabelaExiste(QStringLiteral("PERFILCE"));
    if (perfis)
        preencheLookup(
            MostraPerfilCE, *m_cx,
            QStringLiteral("SELECT CODPERFIL AS CODIGO, DESCRICAO FROM PERFILCE ORDER BY DESCRICAO"));
    for (QWidget *w : std::initializer_list<QWidget *>{CodPerfilCE, MostraPerfilCE, LaPerfilCE})
        w->setVisible(perfis);
    m_usaControleEntrega = perfis;
    PCamposEnabled(false);
    PCamposLimpa();
    m_operacao.clear();
    HabilitaOpcao();
}

void TCadUsuarios::changeEvent(QEvent *evento)
{
    shell::TFrmChildBasico::changeEvent(evento);
    // Each activation outside an operation applies the level again (it may have changed).
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && m_cadastro && m_operacao.isEmpty())
        HabilitaOpcao();
}

QSize TCadUsuarios::sizeHint() const
{
    // All of the fields and a grid of some rows when there is room; else the room there is (the
    // fields scroll, the grid and the buttons stay).
    const QMargins m = layout()->contentsMargins();
    const int espaco = layout()->spacing();
    int largura = m_campos->sizeHint().width() + m_rolagem->verticalScrollBar()->sizeHint().width() + 4;
    int colunas = 4;
    for (int c = 0; c < GridAcessos->columnCount(); ++c)
        colunas += GridAcessos->columnWidth(c);
    largura = std::max({largura, colunas + GridAcessos->verticalScrollBar()->sizeHint().width(),
                        m_botoes->sizeHint().width()}) +
              m.left() + m.right();
    int altura = m.top() + m.bottom() + m_campos->sizeHint().height() + m_divisor->handleWidth() +
                 GridAcessos->minimumHeight() * 2 + m_botoes->sizeHint().height() +
                 Status->sizeHint().height() + 3 * espaco;
    QSize livre;
    if (auto *s = qobject_cast<QMdiSubWindow *>(parentWidget()); s && s->mdiArea()) {
        const int borda = s->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, s);
        const int titulo = s->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, s);
        livre = s->mdiArea()->viewport()->size() - QSize(2 * borda, titulo + 2 * borda);
    } else if (screen()) {
        livre = screen()->availableSize() - QSize(0, 40); // the window manager's title bar
    }
    if (livre.isValid())
        return {std::min(largura, livre.width()), std::min(altura, livre.height())};
    return {largura, altura};
}

void TCadUsuarios::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    if (!m_cx)
        return;
    const QString recusa = FVerificaAcessoServidor(*m_cx);
    if (!recusa.isEmpty()) {
        shell::mostraMensagem(recusa.startsWith(QLatin1String("Imposs")) ? shell::TipoMensagem::Aviso
                                                                         : shell::TipoMensagem::Informacao,
                              Titulo, recusa);
        QMetaObject::invokeMethod(this, &TCadUsuarios::fecha, Qt::QueuedConnection);
    }
}

QString TCadUsuarios::nivel()
{
    QString n;
    shell::FNivelAcesso(this, n);
    return n;
}

QString TCadUsuarios::usuarioNaTela() const
{
    return Usuario->text().trimmed().toUpper();
}

void TCadUsuarios::erro(const QString &texto, QWidget *foco)
{
    informa(texto);
    if (foco)
        foco->setFocus();
}

// ---------------------------------------------------------------- levels and modes

void TCadUsuarios::HabilitaOpcao()
{
    const QString n = nivel();
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtLista, BtPesq, BtOk, BtCancelar})
        b->setEnabled(false);
    if (n == QLatin1String("3") || n == QLatin1String("2")) {
        for (QPushButton *b : {BtInc, BtAlt, BtLista, BtPesq})
            b->setEnabled(true);
        BtExc->setEnabled(n == QLatin1String("3"));
        Status->clear();
    } else if (n == QLatin1String("1")) {
        BtPesq->setEnabled(true);
    }
    if (BtInc->isEnabled())
        BtInc->setFocus();
}

void TCadUsuarios::PTestaPermissao()
{
    const QString n = nivel();
    BtAlt->setEnabled(n == QLatin1String("3") || n == QLatin1String("2"));
    BtExc->setEnabled(n == QLatin1String("3"));
}

void TCadUsuarios::PCamposEnabled(bool habilita)
{
    for (QWidget *w : m_editaveis)
        w->setEnabled(habilita);
    CodEmpresa->setEnabled(habilita && usuarioAtualTotal());
    MostraEmpresa->setEnabled(habilita && usuarioAtualTotal());
    CBAutorizacaoDireta->setEnabled(habilita && CBAutorizaSolicitacao->isChecked());
    if (habilita) {
        BtImportar->setEnabled(tipoAcesso() == AcessoTotalModulo || tipoAcesso() == AcessoPersonalizado);
        chbAprovaConfOc->setEnabled(m_conferenciaOc);
        BtReplicar->setEnabled(m_operacao == QLatin1String("A"));
    } else {
        ReSenha->hide();
        LaReSenha->hide();
    }
}

void TCadUsuarios::PCamposLimpa()
{
    for (QLineEdit *e : m_campos->findChildren<QLineEdit *>())
        if (!qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            e->clear();
    for (QComboBox *c : {MostraVendedor, MostraEmpresa, MostraComprador, MostraPerfilCE})
        c->setCurrentIndex(0);
    for (QCheckBox *c : m_campos->findChildren<QCheckBox *>())
        c->setChecked(false);
    ckAlteraDescProd->setChecked(true);
    CkImprimeVendaaPrazo->setChecked(true);
    for (shell::EditorValor *v : {PercDescMax, PercDescMaxCart, MaxDescLiq})
        v->defineValor(Decimal());
    PrazoMedioMax->setValue(0);
    TempoOcioso->setValue(0);
    MudarDataNao->setChecked(true);
    m_digitais = {};
    m_tpVendaAutorizados.clear();
    m_tpVendaAutorizadosOrc.clear();
    m_codOpercPendente.clear();
    defineTipoAcesso(AcessoTotal);
    GridAcessos->hide();
    BtReplicar->setEnabled(false);
}

void TCadUsuarios::PCamposVisiveis(bool visiveis)
{
    m_divisor->setVisible(visiveis);
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtLista, BtPesq, BtOk, BtCancelar, BtSair})
        b->setVisible(visiveis);
}

void TCadUsuarios::PExecutaOpcao()
{
    BtCancelar->setEnabled(true);
    for (QPushButton *b : {BtAlt, BtExc, BtPesq, BtInc, BtLista})
        b->setEnabled(false);
    if (m_operacao == QLatin1String("I")) {
        Status->setText(QStringLiteral("Inclusão"));
        m_precosAAlterar.clear();
        BtOk->setEnabled(true);
        PCamposLimpa();
        PCamposEnabled(true);
        Usuario->setFocus();
    } else if (m_operacao == QLatin1String("A")) {
        Status->setText(QStringLiteral("Alteração"));
        if (m_modoPesquisa) {
            PCamposEnabled(true);
            UsuarioExit2();
            Usuario->setEnabled(false);
            BtOk->setEnabled(true);
            Senha->setFocus();
        } else {
            PCamposLimpa();
            PCamposEnabled(false);
            Usuario->setEnabled(true);
            Usuario->setFocus();
        }
    } else if (m_operacao == QLatin1String("E")) {
        Status->setText(QStringLiteral("Exclusão"));
        if (m_modoPesquisa) {
            PExclui();
        } else {
            BtOk->setEnabled(true);
            PCamposLimpa();
            PCamposEnabled(false);
            Usuario->setEnabled(true);
            Usuario->setFocus();
        }
    }
    if (m_operacao != QLatin1String("E"))
        for (QRadioButton *r : {TipoAcesso0, TipoAcesso1, TipoAcesso2})
            r->setEnabled(Usuario->isEnabled() || m_operacao == QLatin1String("A"));
}

// ---------------------------------------------------------------- buttons

void TCadUsuarios::BtIncClick()
{
    m_operacao = QStringLiteral("I");
    m_modoPesquisa = false;
    PExecutaOpcao();
}

void TCadUsuarios::BtAltClick()
{
    if (m_cadastro->usuarios().isEmpty()) {
        informa(seguranca::kMsgSemUsuarios);
        return;
    }
    if (const shell::Recusa r = descricaoUsuarios().recusaModo({{QStringLiteral("USUARIO"), usuarioNaTela()}},
                                                               shell::ModoTela::Alteracao);
        r.recusada()) {
        informa(r.texto);
        return;
    }
    m_operacao = QStringLiteral("A");
    PExecutaOpcao();
}

void TCadUsuarios::BtExcClick()
{
    if (m_cadastro->usuarios().isEmpty()) {
        informa(seguranca::kMsgSemUsuarios);
        return;
    }
    if (const shell::Recusa r = descricaoUsuarios().recusaModo({{QStringLiteral("USUARIO"), usuarioNaTela()}},
                                                               shell::ModoTela::Exclusao);
        m_modoPesquisa && r.recusada()) {
        informa(r.texto);
        return;
    }
    m_operacao = QStringLiteral("E");
    PExecutaOpcao();
}

void TCadUsuarios::BtCancelarClick()
{
    PCamposLimpa();
    PCamposEnabled(false);
    BtOk->setEnabled(false);
    m_operacao.clear();
    m_modoPesquisa = false;
    LimpaSimple();
    m_permissao.clear(); // reloaded by the next edit's list
    delete m_dlgTpOper;
    m_tentativasSenha = 0;
    HabilitaOpcao();
}

void TCadUsuarios::LimpaSimple()
{
    for (LinhaPermissao &l : m_permissao)
        l.marcador = QStringLiteral("D");
}

void TCadUsuarios::BtPesqClick()
{
    const QStringList usuarios = m_cadastro->usuarios();
    if (usuarios.isEmpty()) {
        informa(seguranca::kMsgSemUsuarios);
        return;
    }
    PCamposVisiveis(false);
    m_operacao = QStringLiteral("P");
    m_modoPesquisa = true;
    GridPesq->setRowCount(int(usuarios.size()));
    for (int i = 0; i < usuarios.size(); ++i)
        GridPesq->setItem(i, 0, new QTableWidgetItem(usuarios[i]));
    GridPesq->setCurrentCell(0, 0);
    GridPesq->show();
    GridPesq->setFocus();
}

void TCadUsuarios::Voltacons()
{
    const int linha = GridPesq->currentRow();
    if (linha < 0)
        return;
    const std::optional<DadosUsuario> d = m_cadastro->carrega(GridPesq->item(linha, 0)->text());
    GridPesq->hide();
    PCamposVisiveis(true);
    if (!d)
        return;
    PMostraDados(*d);
    PCamposEnabled(false);
    PTestaPermissao();
    BtInc->setEnabled(false);
    BtPesq->setEnabled(false);
    BtLista->setEnabled(false);
    m_operacao = QStringLiteral("P");
    m_modoPesquisa = true;
    int tipo = AcessoPersonalizado;
    try {
        tipo = m_cadastro->FRetornaTipoAcesso(d->usuario);
    } catch (const std::exception &) {
    }
    defineTipoAcesso(tipo);
    for (QRadioButton *r : {TipoAcesso0, TipoAcesso1, TipoAcesso2})
        r->setEnabled(false);
    GridAcessos->setEnabled(true); // to be read, not edited ("P" ignores toggles)
    BtCancelar->setEnabled(true);
    BtOk->setEnabled(false);
}

// ---------------------------------------------------------------- field checks

bool TCadUsuarios::UsuarioExit2()
{
    const QString nome = usuarioNaTela();
    auto limpa = [this] {
        Usuario->clear();
        Senha->clear();
        ReSenha->clear();
        Usuario->setFocus();
    };
    if (Usuario->isEnabled()) {
        std::optional<DadosUsuario> d;
        if (const shell::Recusa r = m_cadastro->FConfereUsuario(nome, m_operacao, d); r.recusada()) {
            informa(r.texto);
            if (r.limpaCampo)
                limpa();
            else
                Usuario->setFocus();
            return false;
        }
        if (d) {
            PMostraDados(*d);
            if (m_operacao == QLatin1String("A")) {
                PCamposEnabled(true);
                Usuario->setEnabled(false);
                Senha->setFocus();
                BtOk->setEnabled(true);
            } else if (m_operacao == QLatin1String("E")) {
                PExclui();
                return true;
            }
        }
    }
    if (m_operacao != QLatin1String("I") && TipoAcesso0->isEnabled() && !m_ignoraTipo) {
        int tipo = AcessoPersonalizado;
        try {
            tipo = m_cadastro->FRetornaTipoAcesso(nome);
        } catch (const std::exception &) {
        }
        defineTipoAcesso(tipo);
    }
    return true;
}

bool TCadUsuarios::SenhaExit2()
{
    if (!Senha->isEnabled())
        return true;
    // On an alteration an empty password keeps the stored one.
    if (Senha->text().isEmpty() && m_operacao == QLatin1String("A")) {
        ReSenha->clear();
        ReSenha->hide();
        LaReSenha->hide();
        return true;
    }
    const QString motivo = m_cadastro->FVerificaSenha(usuarioNaTela(), Senha->text().trimmed());
    if (!motivo.isEmpty()) {
        if (!Senha->text().isEmpty())
            Senha->clear();
        erro(motivo, Senha);
        return false;
    }
    LaReSenha->show();
    ReSenha->show();
    ReSenha->setEnabled(true);
    m_tentativasSenha = 0;
    ReSenha->setFocus();
    return true;
}

bool TCadUsuarios::ReSenhaExit2()
{
    if (Senha->text().isEmpty() && m_operacao == QLatin1String("A"))
        return true;
    if (ReSenha->text() == Senha->text()) {
        m_tentativasSenha = 0;
        ReSenha->hide();
        LaReSenha->hide();
        ReSenha->setEnabled(false);
        return true;
    }
    if (m_tentativasSenha < 3) {
        informa(QStringLiteral("Senhas incompatíveis!"));
        ReSenha->clear();
        ReSenha->setFocus();
        ++m_tentativasSenha;
        return false;
    }
    informa(QStringLiteral("Senhas incompatíveis! Por favor tente de novo!"));
    Senha->setFocus();
    ReSenha->hide();
    LaReSenha->hide();
    ReSenha->setEnabled(false);
    return false;
}

// A failed lookup is already back on its first row.
bool TCadUsuarios::confereLookup(QLineEdit *codigo, QComboBox *mostra, int digitos,
                                 const QString &naoCadastrado)
{
    if (!pesquisaDe(mostra)->confere()) {
        erro(naoCadastrado, codigo);
        return false;
    }
    return true;
}

bool TCadUsuarios::CodVendedorExit2()
{
    if (CodVendedor->text().trimmed().isEmpty())
        return true;
    return confereLookup(CodVendedor, MostraVendedor, 4, QStringLiteral("Código Vendedor não cadastrado!"));
}

bool TCadUsuarios::CodEmpresaExit()
{
    if (CodEmpresa->text().trimmed().isEmpty()) {
        MostraEmpresa->showPopup();
        return true;
    }
    return confereLookup(CodEmpresa, MostraEmpresa, 2, QStringLiteral("Filial não cadastrada."));
}

bool TCadUsuarios::CodCompradorExit2()
{
    if (!CodComprador->isEnabled() || CodComprador->text().trimmed().isEmpty())
        return true;
    return confereLookup(CodComprador, MostraComprador, 3, QStringLiteral("Comprador não cadastrado!"));
}

bool TCadUsuarios::CodPerfilCEExit()
{
    if (CodPerfilCE->text().trimmed().isEmpty()) {
        if (CodPerfilCE->isVisible())
            MostraPerfilCE->showPopup();
        return true;
    }
    return confereLookup(CodPerfilCE, MostraPerfilCE, 4,
                         QStringLiteral("Perfil de controle de entregas não cadastrado!"));
}

// ---------------------------------------------------------------- showing and saving

void TCadUsuarios::PMostraDados(const DadosUsuario &d)
{
    Usuario->setText(d.usuario);
    // The stored password is a one-way hash: nothing is shown, and leaving it empty keeps it.
    Senha->clear();
    ReSenha->clear();
    Nome->setText(d.nome);
    Lotacao->setText(d.lotacao);
    RE->setText(d.re);
    Cargo->setText(d.cargo);
    Ramal->setText(d.ramal);
    Departamento->setText(d.departamento);
    Equipamento->setText(d.equipamento);
    Impressora->setText(d.impressora);
    CodVendedor->setText(d.codVendedor);
    pesquisaDe(MostraVendedor)->defineValor(d.codVendedor);
    CodEmpresa->setText(d.codEmpresa);
    pesquisaDe(MostraEmpresa)->defineValor(d.codEmpresa);
    CodComprador->setText(d.codComprador);
    pesquisaDe(MostraComprador)->defineValor(d.codComprador);
    if (m_usaControleEntrega) {
        CodPerfilCE->setText(d.codPerfilCE);
        pesquisaDe(MostraPerfilCE)->defineValor(d.codPerfilCE);
    }
    m_digitais = {d.digitais[0], d.digitais[1], d.digitais[2]};
    chHabilitado->setChecked(d.ativo);
    chbAprovaConfOc->setChecked(d.aprovaConferenciaOC);
    CBAutorizaOC->setChecked(d.autorizaOC);
    CBAutorizaSolicitacao->setChecked(d.autorizaSolicitacao);
    CBAutorizacaoDireta->setChecked(d.autorizacaoDireta);
    CBAutorizacaoDireta->setVisible(d.autorizaSolicitacao);
    ckAutorizaLimCli->setChecked(d.autorizaLimCli);
    ckGerente->setChecked(d.gerente);
    cbLiberaTroca->setChecked(d.liberaTroca);
    cbAutorizaDesconto->setChecked(d.autorizaDesconto);
    cbPodeBaixarCheque->setChecked(d.podeBaixarCheque);
    cbPodeEstornarCheque->setChecked(d.podeEstornarCheque);
    chkAlteraVoid->setChecked(d.podeAlterarVoid);
    ckAlteraDescProd->setChecked(d.alteraDescProdOrc);
    CkImprimeVendaaPrazo->setChecked(d.imprimeVendaAPrazo);
    (d.podeMexerData ? MudarDataSim : MudarDataNao)->setChecked(true);
    PercDescMax->defineValor(d.percDescMax);
    PercDescMaxCart->defineValor(d.percDescMaxCart);
    PrazoMedioMax->setValue(d.prazoMedioMax);
    MaxDescLiq->defineValor(d.percMaxDescLiq);
    TempoOcioso->setValue(d.tempoOcioso);
    Tipo51->setChecked(d.cancela51);
    Tipo55->setChecked(d.cancela55);
    Tipo56->setChecked(d.cancela56);
    m_codOpercPendente = d.codOpercAutorizados;
    m_tpVendaAutorizados = d.tpVendaAutorizados;
    m_tpVendaAutorizadosOrc = d.tpVendaAutorizadosOrc;
    m_precosAAlterar = d.precosAAlterar;
    m_acessosDe = d.usuario;
    defineTipoAcesso(d.alfa == QLatin1String(shell::MarcaAcessoTotal) ? AcessoTotal : AcessoTotalModulo);
}

std::vector<LinhaAcesso> TCadUsuarios::linhasGrade() const
{
    std::vector<LinhaAcesso> r;
    for (int i = 1; i < GridAcessos->rowCount(); ++i) {
        LinhaAcesso l;
        l.extenso = GridAcessos->item(i, 0) ? GridAcessos->item(i, 0)->text() : QString();
        l.opcao = GridAcessos->item(i, 5) ? GridAcessos->item(i, 5)->text().toUpper() : QString();
        l.nivel = -1;
        for (int c = 1; c <= 4; ++c)
            if (GridAcessos->item(i, c) && GridAcessos->item(i, c)->text() == MarcaGrade)
                l.nivel = c - 1;
        r.push_back(l);
    }
    return r;
}

void TCadUsuarios::BtOkClick()
{
    const int k = tipoAcesso();
    if (m_operacao == QLatin1String("E")) {
        UsuarioExit2();
        return;
    }
    // The kind chosen on screen is what is saved: the name check must not re-read it.
    m_ignoraTipo = true;
    const bool nomeOk = UsuarioExit2();
    m_ignoraTipo = false;
    if (!nomeOk || !SenhaExit2() || !ReSenhaExit2())
        return;

    GravacaoUsuario g;
    g.inclusao = m_operacao == QLatin1String("I");
    g.senha = Senha->text().trimmed();
    g.tipoAcesso = k;
    DadosUsuario &d = g.dados;
    d.usuario = usuarioNaTela();
    d.nome = Nome->text();
    d.lotacao = Lotacao->text();
    d.re = RE->text();
    d.cargo = Cargo->text();
    d.ramal = Ramal->text();
    d.departamento = Departamento->text();
    d.equipamento = Equipamento->text();
    d.impressora = Impressora->text();
    d.codVendedor = CodVendedor->text();
    d.codEmpresa = CodEmpresa->text();
    d.codComprador = CodComprador->text();
    if (m_usaControleEntrega)
        d.codPerfilCE = CodPerfilCE->text();
    else if (const auto antes = m_cadastro->carrega(d.usuario))
        d.codPerfilCE = antes->codPerfilCE; // not on screen: left as stored
    d.autorizaOC = CBAutorizaOC->isChecked();
    d.autorizaSolicitacao = CBAutorizaSolicitacao->isChecked();
    d.autorizacaoDireta = CBAutorizacaoDireta->isChecked();
    d.autorizaLimCli = ckAutorizaLimCli->isChecked();
    d.gerente = ckGerente->isChecked();
    d.liberaTroca = cbLiberaTroca->isChecked();
    d.autorizaDesconto = cbAutorizaDesconto->isChecked();
    d.podeBaixarCheque = cbPodeBaixarCheque->isChecked();
    d.podeEstornarCheque = cbPodeEstornarCheque->isChecked();
    d.podeAlterarVoid = chkAlteraVoid->isChecked();
    d.ativo = chHabilitado->isChecked();
    d.aprovaConferenciaOC = chbAprovaConfOc->isChecked();
    d.podeMexerData = MudarDataSim->isChecked();
    d.alteraDescProdOrc = ckAlteraDescProd->isChecked();
    d.imprimeVendaAPrazo = CkImprimeVendaaPrazo->isChecked();
    d.percDescMax = shell::FArredonda(2, PercDescMax->valor());
    d.percDescMaxCart = shell::FArredonda(2, PercDescMaxCart->valor());
    d.percMaxDescLiq = shell::FArredonda(2, MaxDescLiq->valor());
    d.prazoMedioMax = PrazoMedioMax->value();
    d.tempoOcioso = TempoOcioso->value();
    d.cancela51 = Tipo51->isChecked();
    d.cancela55 = Tipo55->isChecked();
    d.cancela56 = Tipo56->isChecked();
    d.codOpercAutorizados = m_codOpercPendente;
    d.tpVendaAutorizados = m_tpVendaAutorizados;
    d.tpVendaAutorizadosOrc = m_tpVendaAutorizadosOrc;
    d.precosAAlterar = m_precosAAlterar;
    d.digitais = {m_digitais.Digital1, m_digitais.Digital2, m_digitais.Digital3};
    if (k != AcessoTotal) {
        if (GridAcessos->rowCount() <= 1)
            PCarregaGrade(m_cadastro->niveisAcesso(d.usuario), k);
        g.grade = linhasGrade();
    }
    if (m_operacao == QLatin1String("A"))
        g.replicarPara = FMarcados(m_permissao);
    if (m_dlgTpOper)
        g.operacoes = m_dlgTpOper->escolha();

    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cadastro->grava(g);
        QApplication::restoreOverrideCursor();
    } catch (const shell::ErroNegocio &e) {
        QApplication::restoreOverrideCursor();
        erro(e.texto(), Usuario->isEnabled() ? Usuario : Senha);
        return;
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        shell::mostraMensagem(shell::TipoMensagem::Erro, Titulo,
                              QStringLiteral("Não foi possível gravar o usuário; nada foi alterado.\r") +
                                  QString::fromUtf8(e.what()));
        return;
    }
    m_acessosDe = d.usuario;
    BtCancelarClick();
}

void TCadUsuarios::PExclui()
{
    const QString nome = usuarioNaTela();
    const QString motivo = m_cadastro->FMotivoNaoExclui(nome);
    if (!motivo.isEmpty()) {
        informa(motivo);
    } else if (shell::confirma(Titulo, QStringLiteral("Confirma exclusão deste usuário?"))) {
        try {
            m_cadastro->exclui(nome);
        } catch (const shell::ErroNegocio &e) {
            informa(e.texto());
        } catch (const std::exception &e) {
            shell::mostraMensagem(shell::TipoMensagem::Erro, Titulo,
                                  QStringLiteral("Não foi possível excluir o usuário; nada foi alterado.\r") +
                                      QString::fromUtf8(e.what()));
        }
    }
    BtCancelarClick();
}

// ---------------------------------------------------------------- access grid

int TCadUsuarios::tipoAcesso() const
{
    const int id = m_grupoTipo->checkedId();
    return id < 0 ? AcessoTotal : id;
}

void TCadUsuarios::defineTipoAcesso(int tipo)
{
    QAbstractButton *b = m_grupoTipo->button(tipo);
    if (!b)
        return;
    if (b->isChecked())
        TipoAcessoClick(tipo); // the same index: rebuild for the user now on screen
    else
        b->setChecked(true);
}

void TCadUsuarios::PlimpaGridAcessos()
{
    GridAcessos->clearContents();
    GridAcessos->setRowCount(1);
}

void TCadUsuarios::PCarregaGrade(const std::map<QString, QString> &niveis, int tipo)
{
    PlimpaGridAcessos();
    const std::vector<LinhaAcesso> linhas = FMontaGradeAcessos(niveis, tipo);
    GridAcessos->setRowCount(int(linhas.size()) + 1);
    for (int i = 0; i < int(linhas.size()); ++i) {
        const LinhaAcesso &l = linhas[std::size_t(i)];
        GridAcessos->setItem(i + 1, 0, new QTableWidgetItem(l.extenso));
        for (int c = 1; c <= 4; ++c)
            GridAcessos->setItem(i + 1, c, new QTableWidgetItem(l.nivel == c - 1 ? MarcaGrade : QString()));
        GridAcessos->setItem(i + 1, 5, new QTableWidgetItem(l.opcao));
    }
    // The first row is the fixed title row.
    GridAcessos->setRowHidden(0, true);
}

void TCadUsuarios::TipoAcessoClick(int tipo)
{
    if (tipo == AcessoTotal) {
        GridAcessos->hide();
        GridAcessos->setEnabled(false);
        BtImportar->setEnabled(false);
        return;
    }
    const QString nome = usuarioNaTela();
    if (m_cadastro)
        PCarregaGrade(m_cadastro->niveisAcesso(nome), tipo);
    if (!nome.isEmpty())
        m_acessosDe = nome;
    GridAcessos->show();
    GridAcessos->setEnabled(true);
    BtImportar->setEnabled(Usuario->isEnabled() || Senha->isEnabled());
    if (m_operacao != QLatin1String("P") && GridAcessos->isVisible())
        GridAcessos->setFocus();
}

void TCadUsuarios::GridAcessosDblClick(int linha, int coluna)
{
    if (tipoAcesso() == AcessoTotalModulo || m_operacao == QLatin1String("P") || linha < 1 || coluna < 1 ||
        coluna > 4)
        return;
    QTableWidgetItem *alvo = GridAcessos->item(linha, coluna);
    if (!alvo)
        return;
    const bool marcar = alvo->text() != MarcaGrade;
    for (int c = 1; c <= 4; ++c)
        if (QTableWidgetItem *it = GridAcessos->item(linha, c))
            it->setText(QString());
    alvo->setText(marcar ? MarcaGrade : QString());
}

void TCadUsuarios::BtImportarClick()
{
    std::optional<QString> resposta;
    if (perguntaUsuarioImportacao) {
        resposta = perguntaUsuarioImportacao(this);
    } else {
        bool ok = false;
        const QString t =
            QInputDialog::getText(this, QStringLiteral("Busca Dados do Usuário Indicado"),
                                  QStringLiteral("Usuário:"), QLineEdit::Normal, QString(), &ok);
        if (ok)
            resposta = t;
    }
    const QString outro = resposta.value_or(QString()).left(10).toUpper().trimmed();
    if (outro.isEmpty()) {
        informa(QStringLiteral("Usuário inválido!\rNenhuma configuração importada."));
        return;
    }
    if (!m_cadastro->temAcessos(outro)) {
        informa(QStringLiteral("Usuário não encontrado!\rNenhuma configuração importada."));
        return;
    }
    if (!shell::confirma(Titulo, QStringLiteral("Todas as configurações de acesso do usuário ") +
                                     usuarioNaTela() + QStringLiteral(" serão perdidas!") +
                                     QStringLiteral("\r") + QStringLiteral("Confirma importação?")))
        return;
    // Nothing is written until the confirmation of the user on screen.
    PCarregaGrade(m_cadastro->niveisAcesso(outro), tipoAcesso());
}

void TCadUsuarios::BtAcessoClick()
{
    // The targets: loaded once per edit, the marks kept until confirmation or Cancelar.
    if (m_permissao.empty())
        for (const QString &u : m_cadastro->listaReplicacao())
            if (u != usuarioNaTela())
                m_permissao.push_back({QString(), u});
    if (mostraReplicacao) {
        mostraReplicacao(m_permissao);
        return;
    }
    TFrmPermUsua d(this);
    d.PExecuta(m_permissao);
}

void TCadUsuarios::BtTiposOperacaoClick()
{
    if (!m_dlgTpOper)
        m_dlgTpOper = new TFDlgTpOperUsua(this);
    m_dlgTpOper->PCarregaOperacoes(*m_cadastro, usuarioNaTela());
    m_dlgTpOper->exec();
}

void TCadUsuarios::BtCadDigitaisClick()
{
    if (!LeitorBiometrico() || !cadastroDigitais()) {
        informa(QStringLiteral(
            "Não foi identificado um leitor digital instalado!\rPara maiores informações entre "
            "em contato com o suporte da KVZ informática."));
        return;
    }
    if (const std::optional<TDigitais> novas = cadastroDigitais()(m_digitais, usuarioNaTela(), this))
        m_digitais = *novas;
}

void TCadUsuarios::BtListaClick()
{
    PGeraImpressao();
}

void TCadUsuarios::PGeraImpressao()
{
    const std::vector<LinhaImpressa> linhas =
        FLinhasListaAcessos(*m_cx, m_acessosDe, m_acessosDe.isEmpty() ? QString() : m_cadastro->sistema());
    impressao::FExecutaRelatorioTexto(
        QStringLiteral("CadUsuarios"),
        [](impressao::TPrintFast &p) {
            const shell::Sessao sessao = shell::sessaoAtual();
            impressao::PCabecalhoLista(
                p, 130, QStringLiteral("Relatório Usuarios"), sessao.NomeFilialAtual, sessao.TituloSistema,
                QStringLiteral("Usuario,000;Sistema,011;Opcao,024;Acesso,036;Permissao,048"));
        },
        [&linhas](impressao::TPrintFast &p) {
            for (const LinhaImpressa &l : linhas)
                for (std::size_t i = 0; i < l.size(); ++i)
                    p.PEscreve(l[i].second, l[i].first, i + 1 == l.size());
        });
}

// ---------------------------------------------------------------- keys

bool TCadUsuarios::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == GridAcessos) {
        GridAcessosDblClick(GridAcessos->currentRow(), GridAcessos->currentColumn());
        return true;
    }
    if (foco == GridPesq) {
        Voltacons();
        return true;
    }
    // Fixed jumps of the form's field order.
    if (foco == TempoOcioso) {
        BtTiposOperacaoPdv->setFocus();
        return true;
    }
    if (foco == TipoAcesso0 || foco == TipoAcesso1 || foco == TipoAcesso2) {
        Nome->setFocus();
        return true;
    }
    if (foco == BtTiposOperacao || foco == MostraComprador) {
        if (GridAcessos->isVisible() && GridAcessos->isEnabled())
            GridAcessos->setFocus();
        else if (foco == BtTiposOperacao)
            BtOk->setFocus();
        else
            return shell::TFrmChildBasico::FTeclaEnter(tecla);
        return true;
    }
    // Checks on leaving a field run only for Enter; a refusal keeps the focus where it put it.
    using Saida = bool (TCadUsuarios::*)();
    const std::pair<QWidget *, Saida> saidas[] = {
        {Usuario, &TCadUsuarios::UsuarioExit2},       {Senha, &TCadUsuarios::SenhaExit2},
        {ReSenha, &TCadUsuarios::ReSenhaExit2},       {CodVendedor, &TCadUsuarios::CodVendedorExit2},
        {CodEmpresa, &TCadUsuarios::CodEmpresaExit},  {CodComprador, &TCadUsuarios::CodCompradorExit2},
        {CodPerfilCE, &TCadUsuarios::CodPerfilCEExit}};
    for (const auto &[campo, saida] : saidas)
        if (foco == campo) {
            QWidget *antes = QApplication::focusWidget();
            if (!(this->*saida)())
                return true;
            if (QApplication::focusWidget() != antes)
                return true; // the check already moved on
            break;
        }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TCadUsuarios::FPodeFechar(int &)
{
    if (GridPesq->isVisible()) {
        GridPesq->hide();
        PCamposVisiveis(true);
        BtCancelarClick();
        return false;
    }
    if (BtInc->isEnabled())
        return true;
    BtCancelarClick();
    return false;
}

} // namespace seguranca
