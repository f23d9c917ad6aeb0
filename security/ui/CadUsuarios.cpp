#include "CadUsuarios.h"

#include "DialogoSenha.h"
#include "platform/ArquivoIni.h"
#include "printing/ListaCadastroTexto.h"
#include "printing/ui/RelatoriosTexto.h"
#include "security/DescricaoUsuarios.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ListaAoLado.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <map>

namespace seguranca {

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

void preencheLista(QComboBox *c, db::Conexao &cx, const QString &sql)
{
    std::vector<std::pair<QString, QString>> linhas;
    for (const db::Linha &l : cx.consultar(sql))
        linhas.emplace_back(l.texto(u"CODIGO").trimmed(), l.texto(u"DESCRICAO").trimmed());
    shell::PPreencheListaCodigos(c, linhas, QString());
}

// The record's columns and the marks kept in a column of their own, by field.
const std::pair<const char *, QString DadosUsuario::*> Textos[] = {
    {"USUARIO", &DadosUsuario::usuario},
    {"NOME", &DadosUsuario::nome},
    {"LOTACAO", &DadosUsuario::lotacao},
    {"RE", &DadosUsuario::re},
    {"CARGO", &DadosUsuario::cargo},
    {"RAMAL", &DadosUsuario::ramal},
    {"DEPARTAMENTO", &DadosUsuario::departamento},
    {"EQUIPAMENTO", &DadosUsuario::equipamento},
    {"IMPRESSORA", &DadosUsuario::impressora},
    {"CODVENDEDOR", &DadosUsuario::codVendedor},
    {"CODEMPRESA", &DadosUsuario::codEmpresa},
    {"CODCOMPRADOR", &DadosUsuario::codComprador},
    {"CODPERFILCE", &DadosUsuario::codPerfilCE}};
const std::pair<const char *, bool DadosUsuario::*> Marcas[] = {
    {"AUTORIZAOC", &DadosUsuario::autorizaOC},
    {"AUTORIZASOLIC", &DadosUsuario::autorizaSolicitacao},
    {"AUTORIZADIRETA", &DadosUsuario::autorizacaoDireta},
    {"AUTORIZALIMCLI", &DadosUsuario::autorizaLimCli},
    {"GERENTE", &DadosUsuario::gerente},
    {"LIBERATROCA", &DadosUsuario::liberaTroca},
    {"USUARIOSDESCLIQ", &DadosUsuario::autorizaDesconto},
    {"PODEBAIXARCHEQUE", &DadosUsuario::podeBaixarCheque},
    {"PODEESTORNARCHEQUE", &DadosUsuario::podeEstornarCheque},
    {"PODEALTERARNUMERODOVOID", &DadosUsuario::podeAlterarVoid},
    {"ATIVO", &DadosUsuario::ativo},
    {"APROVACONFERENCIAOC", &DadosUsuario::aprovaConferenciaOC},
    {"ALTERADESCPRODORC", &DadosUsuario::alteraDescProdOrc},
    {"IMPRIMEVENDAAPRAZO", &DadosUsuario::imprimeVendaAPrazo},
    {"TIPO51", &DadosUsuario::cancela51},
    {"TIPO55", &DadosUsuario::cancela55},
    {"TIPO56", &DadosUsuario::cancela56}};
const std::pair<const char *, Decimal DadosUsuario::*> Valores[] = {
    {"PERCDESCMAX", &DadosUsuario::percDescMax},
    {"PERCDESCMAXCART", &DadosUsuario::percDescMaxCart},
    {"PERCMAXDESCLIQ", &DadosUsuario::percMaxDescLiq}};
const std::pair<const char *, int DadosUsuario::*> Inteiros[] = {
    {"PRAZOMEDIOMAX", &DadosUsuario::prazoMedioMax}, {"TEMPOOCIOSO", &DadosUsuario::tempoOcioso}};

} // namespace

std::function<std::optional<TDigitais>(const TDigitais &, const QString &, QWidget *)> &
TCadUsuarios::cadastroDigitais()
{
    static std::function<std::optional<TDigitais>(const TDigitais &, const QString &, QWidget *)> f;
    return f;
}

TCadUsuarios::TCadUsuarios(db::Conexao *conexao, QWidget *parent)
    : shell::TFrmCadastroBasico(&descricaoUsuarios(), parent)
{
    if (conexao)
        defineConexao(conexao);
    montaTela();
    ligaBotoes();
}

TCadUsuarios::~TCadUsuarios()
{
    delete m_dlgTpOper;
}

void TCadUsuarios::montaTela()
{
    const auto linha = [this](const char *campo) {
        QWidget *e = editor(QLatin1String(campo));
        if (auto *p = qobject_cast<shell::EditorPesquisa *>(e))
            return static_cast<QLineEdit *>(p->codigo());
        return qobject_cast<QLineEdit *>(e);
    };
    const auto marca = [this](const char *campo) {
        return qobject_cast<QCheckBox *>(editor(QLatin1String(campo)));
    };
    const auto radio = [this](const char *campo, int i) {
        return editor(QLatin1String(campo))
            ->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)
            .value(i);
    };
    Usuario = linha("USUARIO");
    Senha = linha("SENHADIGITADA");
    ReSenha = linha("SENHAREDIGITADA");
    for (QLabel *l : areaCampos()->findChildren<QLabel *>())
        if (l->buddy() == ReSenha)
            LaReSenha = l;
    Nome = linha("NOME");
    Lotacao = linha("LOTACAO");
    RE = linha("RE");
    Cargo = linha("CARGO");
    Ramal = linha("RAMAL");
    Departamento = linha("DEPARTAMENTO");
    Equipamento = linha("EQUIPAMENTO");
    Impressora = linha("IMPRESSORA");
    TipoAcesso0 = radio("TIPOACESSO", 0);
    TipoAcesso1 = radio("TIPOACESSO", 1);
    TipoAcesso2 = radio("TIPOACESSO", 2);
    MudarDataSim = radio("PODEMEXERDATA", 0);
    MudarDataNao = radio("PODEMEXERDATA", 1);
    CBAutorizaOC = marca("AUTORIZAOC");
    CBAutorizaSolicitacao = marca("AUTORIZASOLIC");
    CBAutorizacaoDireta = marca("AUTORIZADIRETA");
    ckAutorizaLimCli = marca("AUTORIZALIMCLI");
    ckGerente = marca("GERENTE");
    cbLiberaTroca = marca("LIBERATROCA");
    cbAutorizaDesconto = marca("USUARIOSDESCLIQ");
    cbPodeBaixarCheque = marca("PODEBAIXARCHEQUE");
    cbPodeEstornarCheque = marca("PODEESTORNARCHEQUE");
    chkAlteraVoid = marca("PODEALTERARNUMERODOVOID");
    chHabilitado = marca("ATIVO");
    chbAprovaConfOc = marca("APROVACONFERENCIAOC");
    ckAlteraDescProd = marca("ALTERADESCPRODORC");
    CkImprimeVendaaPrazo = marca("IMPRIMEVENDAAPRAZO");
    Tipo51 = marca("TIPO51");
    Tipo55 = marca("TIPO55");
    Tipo56 = marca("TIPO56");
    PercDescMax = qobject_cast<shell::EditorValor *>(editor(QStringLiteral("PERCDESCMAX")));
    PercDescMaxCart = qobject_cast<shell::EditorValor *>(editor(QStringLiteral("PERCDESCMAXCART")));
    MaxDescLiq = qobject_cast<shell::EditorValor *>(editor(QStringLiteral("PERCMAXDESCLIQ")));
    PrazoMedioMax = qobject_cast<QSpinBox *>(editor(QStringLiteral("PRAZOMEDIOMAX")));
    TempoOcioso = qobject_cast<QSpinBox *>(editor(QStringLiteral("TEMPOOCIOSO")));
    BtInc = botao(shell::Botao::Incluir);
    BtAlt = botao(shell::Botao::Alterar);
    BtExc = botao(shell::Botao::Excluir);
    BtLista = botao(shell::Botao::Lista);
    BtPesq = botao(shell::Botao::Pesquisa);
    BtOk = botao(shell::Botao::Ok);
    BtCancelar = botao(shell::Botao::Cancelar);
    BtSair = botao(shell::Botao::Sair);
    BtTiposOperacaoPdv = botaoDescrito(QStringLiteral("BtTiposOperacaoPdv"));
    BtTiposVendaPdv = botaoDescrito(QStringLiteral("BtTiposVendaPdv"));
    BtTiposVendaOrc = botaoDescrito(QStringLiteral("BtTiposVendaOrc"));
    BtSelecaoPrecos = botaoDescrito(QStringLiteral("BtSelecaoPrecos"));
    BtTiposOperacao = botaoDescrito(QStringLiteral("BtTiposOperacao"));
    BtCadDigitais = botaoDescrito(QStringLiteral("BtCadDigitais"));
    BtReplicar = botaoDescrito(QStringLiteral("BtAcesso"));
    BtImportar = botaoDescrito(QStringLiteral("BtImportar"));

    // The codes with the list of their table beside them; a pick with the mouse moves on.
    const auto seguinte = [this](QComboBox *const *lista) {
        return [this, lista] {
            if (focusWidget() == *lista)
                focusNextChild();
        };
    };
    const std::tuple<const char *, QLineEdit **, QComboBox **, const char *> listas[] = {
        {"CODVENDEDOR", &CodVendedor, &MostraVendedor, "MostraVendedor"},
        {"CODEMPRESA", &CodEmpresa, &MostraEmpresa, "MostraEmpresa"},
        {"CODCOMPRADOR", &CodComprador, &MostraComprador, "MostraComprador"}};
    for (const auto &[campo, codigo, lista, nome] : listas) {
        auto *p = qobject_cast<shell::EditorPesquisa *>(editor(QLatin1String(campo)));
        *codigo = p->codigo();
        *lista = shell::FListaNoEditorPesquisa(p, seguinte(lista));
        (*lista)->setObjectName(QLatin1String(nome));
    }
    CodPerfilCE = linha("CODPERFILCE");
    MostraPerfilCE = shell::FListaAoLadoDoCodigo(CodPerfilCE, seguinte(&MostraPerfilCE));
    MostraPerfilCE->setObjectName(QStringLiteral("MostraPerfilCE"));

    CBAutorizacaoDireta->hide();
    connect(CBAutorizaSolicitacao, &QCheckBox::toggled, this, [this](bool marcado) {
        CBAutorizacaoDireta->setVisible(marcado);
        CBAutorizacaoDireta->setEnabled(marcado && CBAutorizaSolicitacao->isEnabled());
    });
    for (QRadioButton *r : {TipoAcesso0, TipoAcesso1, TipoAcesso2})
        connect(r, &QRadioButton::toggled, this, [this, r](bool marcado) {
            if (marcado)
                TipoAcessoClick(r == TipoAcesso0   ? AcessoTotal
                                : r == TipoAcesso1 ? AcessoTotalModulo
                                                   : AcessoPersonalizado);
        });

    // The rights per menu option, below the fields: the clerk shares the height between them.
    GridAcessos = new QTableWidget(0, 6, this);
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
    connect(GridAcessos, &QTableWidget::cellDoubleClicked, this, &TCadUsuarios::GridAcessosDblClick);
    // Header and a few options at least: the grid is where a clerk gets rights.
    GridAcessos->setMinimumHeight(GridAcessos->horizontalHeader()->sizeHint().height() + 6 * 16 + 4);
    definePainel(GridAcessos, Qt::Vertical);
    GridAcessos->hide();

    // A function key stands for its button only while the clerk could press it.
    const shell::OpcoesMaquina opcoes = shell::FOpcoesMaquina(descricaoUsuarios());
    for (const shell::BotaoBarra &b : descricaoUsuarios().barra)
        if (const int k = opcoes.tecla(b.botao); k > 0)
            defineTeclaF(k, botao(b.botao));
}

void TCadUsuarios::ligaBotoes()
{
    ligaBotao(QStringLiteral("BtImportar"), [this] { BtImportarClick(); });
    ligaBotao(QStringLiteral("BtAcesso"), [this] { BtAcessoClick(); });
    ligaBotao(QStringLiteral("BtTiposOperacao"), [this] { BtTiposOperacaoClick(); });
    ligaBotao(QStringLiteral("BtCadDigitais"), [this] { BtCadDigitaisClick(); });
    ligaBotao(QStringLiteral("BtTiposOperacaoPdv"), [this] {
        PSelecionaCodigos(
            *CnCorvane(), QStringLiteral("CdOperc"), QStringLiteral("CodOper"), QStringLiteral("Descricao"),
            m_codOpercPendente,
            QStringLiteral("(TpOperacao in ('2', '3', '4') and CdOperc.Ativo = 'S') or CdOperc.Ativo "
                           "is null"),
            m_codOpercPendente, QStringLiteral("Seleção de Tipos de Operação"), this);
    });
    ligaBotao(QStringLiteral("BtTiposVendaPdv"), [this] {
        PSelecionaCodigos(*CnCorvane(), QStringLiteral("TipoVenda"), QStringLiteral("CodTVenda"),
                          QStringLiteral("Descricao"), m_tpVendaAutorizados, QString(), m_tpVendaAutorizados,
                          QStringLiteral("Seleção de Tipos de Venda"), this);
    });
    ligaBotao(QStringLiteral("BtTiposVendaOrc"), [this] {
        PSelecionaCodigos(*CnCorvane(), QStringLiteral("TipoVenda"), QStringLiteral("CodTVenda"),
                          QStringLiteral("Descricao"), m_tpVendaAutorizadosOrc, QString(),
                          m_tpVendaAutorizadosOrc, QStringLiteral("Seleção de Tipos de Venda Orçamento"),
                          this);
    });
    ligaBotao(QStringLiteral("BtSelecaoPrecos"), [this] {
        TFSelecaoAvulso d(this);
        d.PExecuta(m_precosAAlterar, m_precosAAlterar);
    });
}

namespace {

bool tabelaExiste(db::Conexao &cx, const QString &tabela)
{
    return !cx.consultar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :PTABELA"),
                         {{QStringLiteral("PTABELA"), tabela}})
                .vazio();
}

QString parametro(db::Conexao &cx, const QString &sql)
{
    try {
        const db::Resultado r = cx.consultar(sql);
        return r.vazio() ? QString() : r.primeira().texto(u"V").trimmed();
    } catch (const db::ErroBanco &) {
        return {}; // a parameter column not there yet switches its rule off
    }
}

} // namespace

void TCadUsuarios::FormCreate()
{
    db::Conexao *cx = CnCorvane();
    if (!cx)
        throw shell::ErroNegocio(QStringLiteral("Sem conexão com o banco de dados."));
    m_cadastro = std::make_unique<CadastroUsuarios>(*cx, sistemaAtual());
    // An installation setting beside the executable, off unless set.
    const platform::ArquivoIni ini(shell::globais().DiretorioExecutavel + QStringLiteral("Corvane.ini"));
    m_cadastro->senhaUnicaPorUsuario =
        ini.valor(QStringLiteral("Usuarios"), QStringLiteral("SenhaUnicaPorUsuario")).trimmed().toUpper() ==
        QLatin1String("S");

    chkAlteraVoid->setVisible(parametro(*cx, QStringLiteral("SELECT RASTREASERIE AS V FROM PARAVEN2")) ==
                              QLatin1String("S"));
    m_conferenciaOc =
        tabelaExiste(*cx, QStringLiteral("PARACMP")) &&
        parametro(*cx, QStringLiteral("SELECT CONFERENCIAOC AS V FROM PARACMP")) == QLatin1String("1");
    preencheLista(
        MostraComprador, *cx,
        QStringLiteral("SELECT CODCOMPRADOR AS CODIGO, NOME AS DESCRICAO FROM COMPRADOR ORDER BY NOME"));
    preencheLista(
        MostraVendedor, *cx,
        QStringLiteral("SELECT CODVENDEDOR AS CODIGO, NOME AS DESCRICAO FROM VENDEND ORDER BY NOME"));
    preencheLista(
        MostraEmpresa, *cx,
        QStringLiteral(
            "SELECT CODEMPRESA AS CODIGO, NOMEEMPRESA AS DESCRICAO FROM FILIAIS ORDER BY CODEMPRESA"));
    m_usaControleEntrega =
        parametro(*cx, QStringLiteral("SELECT UTILIZACONTROLEENTREGA AS V FROM PARAFAT")) ==
            QLatin1String("S") &&
        tabelaExiste(*cx, QStringLiteral("PERFILCE"));
    if (m_usaControleEntrega)
        preencheLista(
            MostraPerfilCE, *cx,
            QStringLiteral("SELECT CODPERFIL AS CODIGO, DESCRICAO FROM PERFILCE ORDER BY DESCRICAO"));
    CodPerfilCE->setVisible(m_usaControleEntrega);
    MostraPerfilCE->setVisible(m_usaControleEntrega);
    for (QLabel *l : areaCampos()->findChildren<QLabel *>())
        if (l->buddy() == CodPerfilCE)
            l->setVisible(m_usaControleEntrega);
    // Idle under the user's level, before the window is shown.
    maquina().FormShow();
}

void TCadUsuarios::changeEvent(QEvent *evento)
{
    shell::TFrmCadastroBasico::changeEvent(evento);
    // Each activation outside an operation applies the level again (it may have changed).
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && m_cadastro &&
        Modo() == shell::ModoTela::Nenhum)
        PAplicaNivelAcesso();
}

void TCadUsuarios::showEvent(QShowEvent *evento)
{
    shell::TFrmCadastroBasico::showEvent(evento);
    db::Conexao *cx = CnCorvane();
    if (!cx)
        return;
    const QString recusa = FVerificaAcessoServidor(*cx);
    if (!recusa.isEmpty()) {
        shell::mostraMensagem(recusa.startsWith(QLatin1String("Imposs")) ? shell::TipoMensagem::Aviso
                                                                         : shell::TipoMensagem::Informacao,
                              Titulo, recusa);
        QMetaObject::invokeMethod(this, &TCadUsuarios::fecha, Qt::QueuedConnection);
    }
}

QString TCadUsuarios::usuarioNaTela() const
{
    return Usuario->text().trimmed().toUpper();
}

bool TCadUsuarios::editando() const
{
    return const_cast<TCadUsuarios *>(this)->maquina().entradas();
}

void TCadUsuarios::ocultaRepeticao()
{
    ReSenha->clear();
    ReSenha->hide();
    if (LaReSenha)
        LaReSenha->hide();
}

// ---------------------------------------------------------------- the register's steps

void TCadUsuarios::PLimpaCampos(QObject *componente)
{
    shell::TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this || !Usuario)
        return;
    // A new user may alter product descriptions and print sales on credit, and not change the date.
    ckAlteraDescProd->setChecked(true);
    CkImprimeVendaaPrazo->setChecked(true);
    MudarDataNao->setChecked(true);
    for (shell::EditorValor *v : {PercDescMax, PercDescMaxCart, MaxDescLiq})
        v->defineValor(Decimal());
    m_digitais = {};
    m_tpVendaAutorizados.clear();
    m_tpVendaAutorizadosOrc.clear();
    m_codOpercPendente.clear();
    m_precosAAlterar.clear();
    defineTipoAcesso(AcessoTotal);
    GridAcessos->hide();
    ocultaRepeticao();
    m_tentativasSenha = 0;
    // The replication marks and the operation types belong to the edit that ends.
    m_permissao.clear();
    delete m_dlgTpOper;
}

void TCadUsuarios::PHabilitaCampos(QObject *componente, bool habilita)
{
    shell::TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this || !Usuario)
        return;
    // Only ADMIN and MESTRE set a user's branch.
    CodEmpresa->setEnabled(habilita && usuarioAtualTotal());
    MostraEmpresa->setEnabled(habilita && usuarioAtualTotal());
    CBAutorizacaoDireta->setEnabled(habilita && CBAutorizaSolicitacao->isChecked());
    chbAprovaConfOc->setEnabled(habilita && m_conferenciaOc);
    BtReplicar->setEnabled(habilita && Modo() == shell::ModoTela::Alteracao);
    BtImportar->setEnabled(habilita && tipoAcesso() != AcessoTotal);
    if (!habilita)
        ocultaRepeticao();
}

void TCadUsuarios::PMostraDados()
{
    shell::TFrmCadastroBasico::PMostraDados(); // the key of the row chosen
    if (!m_cadastro)
        return;
    if (const std::optional<DadosUsuario> d = m_cadastro->carrega(usuarioNaTela()))
        PMostraDados(*d);
}

void TCadUsuarios::PMostraDados(const DadosUsuario &d)
{
    for (const auto &[campo, membro] : Textos)
        shell::defineValorBanco(editor(QLatin1String(campo)), d.*membro);
    // The stored password is a one-way hash: nothing is shown, and leaving it empty keeps it.
    Senha->clear();
    ReSenha->clear();
    for (const auto &[campo, membro] : Marcas)
        qobject_cast<QCheckBox *>(editor(QLatin1String(campo)))->setChecked(d.*membro);
    for (const auto &[campo, membro] : Valores)
        qobject_cast<shell::EditorValor *>(editor(QLatin1String(campo)))->defineValor(d.*membro);
    for (const auto &[campo, membro] : Inteiros)
        qobject_cast<QSpinBox *>(editor(QLatin1String(campo)))->setValue(d.*membro);
    CBAutorizacaoDireta->setVisible(d.autorizaSolicitacao);
    (d.podeMexerData ? MudarDataSim : MudarDataNao)->setChecked(true);
    m_digitais = {d.digitais[0], d.digitais[1], d.digitais[2]};
    m_codOpercPendente = d.codOpercAutorizados;
    m_tpVendaAutorizados = d.tpVendaAutorizados;
    m_tpVendaAutorizadosOrc = d.tpVendaAutorizadosOrc;
    m_precosAAlterar = d.precosAAlterar;
    m_acessosDe = d.usuario;
    // The kind as stored in this system; one about to be deleted is not asked (asking stores one).
    int tipo = d.alfa == QLatin1String(shell::MarcaAcessoTotal) ? AcessoTotal : AcessoTotalModulo;
    if (Modo() != shell::ModoTela::Exclusao) {
        tipo = AcessoPersonalizado;
        try {
            tipo = m_cadastro->FRetornaTipoAcesso(d.usuario);
        } catch (const std::exception &) {
        }
    }
    m_mostrando = true;
    defineTipoAcesso(tipo);
    m_mostrando = false;
}

DadosUsuario TCadUsuarios::dadosNaTela() const
{
    DadosUsuario d;
    for (const auto &[campo, membro] : Textos)
        d.*membro = db::paraTexto(shell::valorBanco(editor(QLatin1String(campo))));
    d.usuario = usuarioNaTela();
    for (const auto &[campo, membro] : Marcas)
        d.*membro = qobject_cast<QCheckBox *>(editor(QLatin1String(campo)))->isChecked();
    for (const auto &[campo, membro] : Valores)
        d.*membro =
            shell::FArredonda(2, qobject_cast<shell::EditorValor *>(editor(QLatin1String(campo)))->valor());
    for (const auto &[campo, membro] : Inteiros)
        d.*membro = qobject_cast<QSpinBox *>(editor(QLatin1String(campo)))->value();
    if (!m_usaControleEntrega) {
        d.codPerfilCE.clear();
        if (const auto antes = m_cadastro->carrega(d.usuario))
            d.codPerfilCE = antes->codPerfilCE; // not on screen: left as stored
    }
    d.podeMexerData = MudarDataSim->isChecked();
    d.codOpercAutorizados = m_codOpercPendente;
    d.tpVendaAutorizados = m_tpVendaAutorizados;
    d.tpVendaAutorizadosOrc = m_tpVendaAutorizadosOrc;
    d.precosAAlterar = m_precosAAlterar;
    d.digitais = {m_digitais.Digital1, m_digitais.Digital2, m_digitais.Digital3};
    return d;
}

bool TCadUsuarios::FValidaDados()
{
    if (!shell::TFrmCadastroBasico::FValidaDados())
        return false;
    return SenhaExit2() && ReSenhaExit2();
}

void TCadUsuarios::PGravaDados()
{
    GravacaoUsuario g;
    g.inclusao = Modo() == shell::ModoTela::Inclusao;
    g.senha = Senha->text().trimmed();
    g.tipoAcesso = tipoAcesso();
    g.dados = dadosNaTela();
    if (g.tipoAcesso != AcessoTotal) {
        if (GridAcessos->rowCount() <= 1)
            PCarregaGrade(m_cadastro->niveisAcesso(g.dados.usuario), g.tipoAcesso);
        g.grade = linhasGrade();
    }
    if (Modo() == shell::ModoTela::Alteracao)
        g.replicarPara = FMarcados(m_permissao);
    if (m_dlgTpOper)
        g.operacoes = m_dlgTpOper->escolha();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_cadastro->grava(g);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    m_acessosDe = g.dados.usuario;
}

QString TCadUsuarios::motivoBloqueioExclusao()
{
    return m_cadastro ? m_cadastro->FMotivoNaoExclui(usuarioNaTela()) : QString();
}

void TCadUsuarios::PExcluiRegistroAtual()
{
    m_cadastro->exclui(usuarioNaTela());
}

// ---------------------------------------------------------------- access grid

int TCadUsuarios::tipoAcesso() const
{
    const QString v = qobject_cast<shell::EditorOpcoes *>(editor(QStringLiteral("TIPOACESSO")))->valor();
    return v.isEmpty() ? AcessoTotal : v.toInt();
}

void TCadUsuarios::defineTipoAcesso(int tipo)
{
    QRadioButton *b = tipo == AcessoTotal         ? TipoAcesso0
                      : tipo == AcessoTotalModulo ? TipoAcesso1
                                                  : TipoAcesso2;
    if (b->isChecked())
        TipoAcessoClick(tipo); // the same index: rebuild for the user now on screen
    else
        b->setChecked(true);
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
    if (!GridAcessos)
        return;
    if (tipo == AcessoTotal) {
        GridAcessos->hide();
        BtImportar->setEnabled(false);
        return;
    }
    const QString nome = usuarioNaTela();
    if (m_cadastro)
        PCarregaGrade(m_cadastro->niveisAcesso(nome), tipo);
    if (!nome.isEmpty())
        m_acessosDe = nome;
    GridAcessos->show();
    BtImportar->setEnabled(editando());
    if (!m_mostrando && editando() && GridAcessos->isVisible())
        GridAcessos->setFocus();
}

void TCadUsuarios::GridAcessosDblClick(int linha, int coluna)
{
    // Read while a user is only shown; the module's kind marks every option itself.
    if (tipoAcesso() == AcessoTotalModulo || !editando() || linha < 1 || coluna < 1 || coluna > 4)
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

void TCadUsuarios::PImprimeLista(shell::PedidoLista &pedido)
{
    // The access list, printed here: the register's own listing is not asked for.
    PGeraImpressao();
    pedido.cancelado = true;
}

void TCadUsuarios::PGeraImpressao()
{
    const std::vector<LinhaImpressa> linhas = FLinhasListaAcessos(
        *CnCorvane(), m_acessosDe, m_acessosDe.isEmpty() ? QString() : m_cadastro->sistema());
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

// ---------------------------------------------------------------- field checks

bool TCadUsuarios::SenhaExit2()
{
    if (!Senha->isEnabled())
        return true;
    // On an alteration an empty password keeps the stored one.
    if (Senha->text().isEmpty() && Modo() == shell::ModoTela::Alteracao) {
        ocultaRepeticao();
        return true;
    }
    const QString motivo = m_cadastro->FVerificaSenha(usuarioNaTela(), Senha->text().trimmed());
    if (!motivo.isEmpty()) {
        if (!Senha->text().isEmpty())
            Senha->clear();
        informa(motivo);
        Senha->setFocus();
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
    if (Senha->text().isEmpty() && Modo() == shell::ModoTela::Alteracao)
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

bool TCadUsuarios::confereLookup(QLineEdit *codigo, QComboBox *mostra, const QString &naoCadastrado)
{
    if (auto *c = qobject_cast<shell::EditorCodigo *>(codigo))
        c->setText(c->valor()); // padded, as it is stored; the list follows
    if (mostra->findData(codigo->text().trimmed()) >= 0)
        return true;
    codigo->clear();
    informa(naoCadastrado);
    codigo->setFocus();
    return false;
}

bool TCadUsuarios::CodVendedorExit2()
{
    if (CodVendedor->text().trimmed().isEmpty())
        return true;
    return confereLookup(CodVendedor, MostraVendedor, QStringLiteral("Código Vendedor não cadastrado!"));
}

bool TCadUsuarios::CodEmpresaExit()
{
    if (CodEmpresa->text().trimmed().isEmpty()) {
        MostraEmpresa->showPopup();
        return true;
    }
    return confereLookup(CodEmpresa, MostraEmpresa, QStringLiteral("Filial não cadastrada."));
}

bool TCadUsuarios::CodCompradorExit2()
{
    if (!CodComprador->isEnabled() || CodComprador->text().trimmed().isEmpty())
        return true;
    return confereLookup(CodComprador, MostraComprador, QStringLiteral("Comprador não cadastrado!"));
}

bool TCadUsuarios::CodPerfilCEExit()
{
    if (CodPerfilCE->text().trimmed().isEmpty()) {
        if (CodPerfilCE->isVisible())
            MostraPerfilCE->showPopup();
        return true;
    }
    return confereLookup(CodPerfilCE, MostraPerfilCE,
                         QStringLiteral("Perfil de controle de entregas não cadastrado!"));
}

// ---------------------------------------------------------------- keys

bool TCadUsuarios::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == GridAcessos) {
        GridAcessosDblClick(GridAcessos->currentRow(), GridAcessos->currentColumn());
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
        if (GridAcessos->isVisible() && GridAcessos->isEnabled()) {
            GridAcessos->setFocus();
            return true;
        }
        if (foco == BtTiposOperacao) {
            BtOk->setFocus();
            return true;
        }
    }
    // Checks on leaving a field run only for Enter; a refusal keeps the focus where it put it.
    using Saida = bool (TCadUsuarios::*)();
    const std::pair<QWidget *, Saida> saidas[] = {{Senha, &TCadUsuarios::SenhaExit2},
                                                  {ReSenha, &TCadUsuarios::ReSenhaExit2},
                                                  {CodVendedor, &TCadUsuarios::CodVendedorExit2},
                                                  {CodEmpresa, &TCadUsuarios::CodEmpresaExit},
                                                  {CodComprador, &TCadUsuarios::CodCompradorExit2},
                                                  {CodPerfilCE, &TCadUsuarios::CodPerfilCEExit}};
    for (const auto &[campo, saida] : saidas)
        if (foco == campo) {
            if (!(this->*saida)())
                return true;
            if (QApplication::focusWidget() != foco)
                return true; // the check already moved on
            break;
        }
    return shell::TFrmCadastroBasico::FTeclaEnter(tecla);
}

} // namespace seguranca
