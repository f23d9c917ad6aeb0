#include "FrmCadastroBasico.h"
#include "Aplicacao.h"
#include "BotaoEstreito.h"
#include "ListaAoLado.h"

#include "Editores.h"
#include "MostraRecusa.h"
#include "NiveisAcesso.h"
#include "UtilForms.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

namespace shell {

namespace {

// The code Inclusão showed in the key field, on the field itself.
const char *const kCodigoProposto = "codigoProposto";

struct DefBotao
{
    Botao botao;
    const char *legenda;
    const char *dica;
};

const DefBotao defBotoes[] = {
    {Botao::Incluir, "&Inclusão", "F2 - Inclusão"},
    {Botao::Alterar, "&Alteração", "F3 - Alteração"},
    {Botao::Excluir, "&Exclusão", "F4 - Exclusão"},
    {Botao::Sair, "&Sair", "Alt+S - Sair"},
    {Botao::Consulta, "&Consulta", "F5 - Consulta"},
    {Botao::Lista, "&Lista", "F6 - Listagem"},
    {Botao::Pesquisa, "&Pesquisa", "F8 - Pesquisa"},
    {Botao::Voltar, "&Voltar", ""},
    {Botao::Ok, "&Ok", "Alt+O - Confirma a operação atual"},
    {Botao::Cancelar, "&Cancelar", "Alt+C - Cancela a operação atual"},
    {Botao::Anterior, "A&nterior", "Alt+N - Seleciona o registro anterior"},
    {Botao::Proximo, "&Próximo", "Alt+P - Seleciona o próximo registro"},
};

QString textoDe(QWidget *w)
{
    if (auto *p = qobject_cast<EditorPesquisa *>(w))
        return p->codigo()->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return {};
}

// A looked-up code's editor is enabled through its code part.
bool ligado(QWidget *w)
{
    auto *p = qobject_cast<EditorPesquisa *>(w);
    return p ? p->codigo()->isEnabled() : w->isEnabled();
}

// The last control of a composite editor in the focus chain (the editor itself when it has none).
QWidget *ultimoFocavel(QWidget *w)
{
    QWidget *ultimo = w;
    for (QWidget *p = w->nextInFocusChain(); p && p != w && w->isAncestorOf(p); p = p->nextInFocusChain())
        ultimo = p;
    return ultimo;
}

bool ehEntrada(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
           qobject_cast<QTextEdit *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QComboBox *>(w) ||
           qobject_cast<QListWidget *>(w) || qobject_cast<QAbstractSpinBox *>(w) || ehGrupoRadio(w);
}

} // namespace

TFrmCadastroBasico::TFrmCadastroBasico(const DescricaoCadastro *descricao, QWidget *parent)
    : TFrmChildBasico(parent), m_descricao(descricao), m_maquina(*this)
{
    if (m_descricao && std::any_of(m_descricao->campos.begin(), m_descricao->campos.end(), [](const auto &c) {
            return !c.variante.isEmpty() && !FVarianteInstalacao(c.variante);
        })) {
        m_descricaoDaInstalacao = *m_descricao;
        std::erase_if(m_descricaoDaInstalacao->campos, [](const auto &c) {
            return !c.variante.isEmpty() && !FVarianteInstalacao(c.variante);
        });
        m_descricao = &*m_descricaoDaInstalacao;
    }
    setWindowTitle(QStringLiteral("Cadastro Básico"));
    if (m_descricao)
        m_maquina.PDefineOpcoes(FOpcoesMaquina(*m_descricao, FVarianteInstalacao));
    montaTela();
    if (m_descricao) {
        setObjectName(m_descricao->nomeForm);
        setWindowTitle(m_descricao->titulo);
        montaCampos();
        ordenaBotoes();
        if (m_descricao->propoeCodigo)
            // After the machine's own handlers, so that the mode is entered already.
            for (Botao b : {Botao::Incluir, Botao::Ok})
                connect(botao(b), &QPushButton::clicked, this, [this] { propoeCodigo(); });
    }
}

void TFrmCadastroBasico::ordenaBotoes()
{
    // Enter from the last field reaches Ok first, then the other buttons; never Sair before Ok.
    QWidget *ultimo = nullptr;
    for (QWidget *w = m_areaCampos->nextInFocusChain(); w != m_areaCampos && w != this;
         w = w->nextInFocusChain())
        if (m_areaCampos->isAncestorOf(w))
            ultimo = w;
    QWidget *anterior = ultimo;
    if (m_barra) {
        // A register's own bar is walked in its order.
        for (QPushButton *b : m_ordemBarra) {
            if (anterior)
                setTabOrder(anterior, b);
            anterior = b;
        }
        return;
    }
    for (Botao b :
         {Botao::Ok, Botao::Cancelar, Botao::Anterior, Botao::Proximo, Botao::Incluir, Botao::Alterar,
          Botao::Excluir, Botao::Sair, Botao::Consulta, Botao::Lista, Botao::Pesquisa, Botao::Voltar}) {
        if (anterior)
            setTabOrder(anterior, botao(b));
        anterior = botao(b);
    }
}

bool TFrmCadastroBasico::voltarSoComGrade() const
{
    return m_descricao && !m_descricao->barra.empty() && FPosicaoNaBarra(*m_descricao, Botao::Voltar) >= 0;
}

bool TFrmCadastroBasico::temBotao(Botao b) const
{
    return m_maquina.opcoes().temBotao(b);
}

void TFrmCadastroBasico::preenchePadroes()
{
    if (!m_descricao || !repositorio())
        return;
    executa([this] {
        if (!m_padroes)
            m_padroes = repositorio()->padroes();
        for (const auto &[campo, valor] : *m_padroes)
            if (QWidget *e = editor(campo); e && campo != m_descricao->chave.campo)
                defineValorBanco(e, valor);
        for (const CampoCadastro &c : m_descricao->campos)
            if (QWidget *e = c.inicial && CnCorvane() ? editor(c.campo) : nullptr)
                defineValorBanco(e, c.inicial(*CnCorvane(), sessaoAtual()));
    });
}

void TFrmCadastroBasico::propoeCodigo()
{
    // A generated key shows the code it is going to get, in its disabled field.
    if (!m_descricao || !m_descricao->propoeCodigo || Modo() != shell::ModoTela::Inclusao || !m_campoChave ||
        (m_maquina.ChaveDigitada() && !m_campoChave->isEnabled()) ||
        !textoDe(m_campoChave).trimmed().isEmpty() || !CnCorvane())
        return;
    if (campoMestre() && textoMestre().isEmpty())
        return; // proposed within the leading part, once it is typed
    executa([this] {
        const QString codigo = m_descricao->proximoCodigo && !campoMestre()
                                   ? m_descricao->proximoCodigo(*CnCorvane(), sessaoAtual())
                                   : (repositorio() ? repositorio()->proximaChave(textoMestre()) : QString());
        defineValorBanco(m_campoChave, codigo);
        // Kept as shown, it is taken anew on saving when another workstation saved it first.
        m_campoChave->setProperty(kCodigoProposto, codigo);
    });
}

RepositorioCadastro::Registro TFrmCadastroBasico::registroNaTela() const
{
    RepositorioCadastro::Registro r;
    if (!m_descricao)
        return r;
    r[m_descricao->chave.campo] = valorBanco(editor(m_descricao->chave.campo));
    for (const CampoCadastro &c : m_descricao->campos)
        r[c.campo] = valorBanco(editor(c.campo));
    return r;
}

TFrmCadastroBasico::~TFrmCadastroBasico()
{
    // The editors outlive these members: a key part's text changed as the window goes (a date
    // giving up the focus drops its mask) must reach none of them.
    for (QLineEdit *parte : m_partesChave)
        disconnect(parte, nullptr, this, nullptr);
    if (m_campoChave && !m_partesChave.empty())
        disconnect(m_campoChave, nullptr, this, nullptr);
}

void TFrmCadastroBasico::montaTela()
{
    auto *raiz = new QVBoxLayout(this);
    m_areaCampos = new QWidget(this);
    m_areaCampos->setObjectName(QStringLiteral("AreaCampos"));
    m_colunaCampos = new QVBoxLayout(m_areaCampos);
    m_colunaCampos->setSpacing(2);
    raiz->addWidget(m_areaCampos, 1);

    m_gridPesq = new QTableWidget(this);
    m_gridPesq->setObjectName(QStringLiteral("GridPesq"));
    m_gridPesq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridPesq->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridPesq->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridPesq->setFrameShape(QFrame::NoFrame);
    m_gridPesq->hide();
    if (m_descricao && m_descricao->linhaPesquisa) {
        // The text is typed above the grid and looked up there, in the order chosen beside it.
        m_barraPesquisa = new QWidget(this);
        m_barraPesquisa->setObjectName(QStringLiteral("BarraPesquisa"));
        m_barraPesquisa->setProperty("Tag", 99); // no field: neither cleared nor disabled with them
        auto *l = new QHBoxLayout(m_barraPesquisa);
        l->setContentsMargins(0, 0, 0, 0);
        m_edtPesquisa = new QLineEdit(m_barraPesquisa);
        m_edtPesquisa->setObjectName(QStringLiteral("EdtPesquisa"));
        m_edtPesquisa->setMaxLength(50);
        auto *localizar = new QPushButton(QStringLiteral("Localizar"), m_barraPesquisa);
        localizar->setObjectName(QStringLiteral("BtLocalizar"));
        l->addWidget(new QLabel(QStringLiteral("Digite sua pesquisa:"), m_barraPesquisa));
        if (!m_descricao->tiposPesquisa.isEmpty()) {
            // How the text matches is chosen before it is typed; the order is the form's own.
            m_tipoPesquisa = new QComboBox(m_barraPesquisa);
            m_tipoPesquisa->setObjectName(QStringLiteral("cbTipoFiltro"));
            m_tipoPesquisa->addItems(m_descricao->tiposPesquisa);
            l->addWidget(m_tipoPesquisa);
        }
        l->addWidget(m_edtPesquisa, 1);
        l->addWidget(localizar);
        if (!m_tipoPesquisa) {
            m_ordenar = new QComboBox(m_barraPesquisa);
            m_ordenar->setObjectName(QStringLiteral("Ordenar"));
            l->addWidget(new QLabel(QStringLiteral("Ordenar por"), m_barraPesquisa));
            l->addWidget(m_ordenar);
        }
        m_barraPesquisa->hide();
        raiz->addWidget(m_barraPesquisa);
        connect(localizar, &QPushButton::clicked, this, [this] { executa([this] { localizaPesquisa(); }); });
    }
    raiz->addWidget(m_gridPesq, 1);
    connect(m_gridPesq, &QTableWidget::cellDoubleClicked, this, [this] { GridPesqSeleciona(); });

    for (const DefBotao &d : defBotoes) {
        auto *b = new QPushButton(QString::fromUtf8(d.legenda), this);
        b->setObjectName(FNomeBotao(d.botao));
        b->setToolTip(QString::fromUtf8(d.dica));
        if (const int i = m_descricao ? FPosicaoNaBarra(*m_descricao, d.botao) : -1;
            i >= 0 && !m_descricao->barra.empty()) {
            // The register's own caption, name and tooltip; its bar's buttons share the row.
            const BotaoBarra &proprio = m_descricao->barra[std::size_t(i)];
            if (!proprio.legenda.isEmpty())
                b->setText(proprio.legenda);
            b->setObjectName(FNomeBotao(*m_descricao, d.botao));
            if (!proprio.dica.isEmpty() || proprio.tecla >= 0)
                b->setToolTip(proprio.dica);
        } else {
            b->setFixedSize(86, 25);
            if (m_descricao) {
                const auto propria = m_descricao->legendasBotoes.find(d.botao);
                if (propria != m_descricao->legendasBotoes.end())
                    b->setText(propria->second);
            }
        }
        m_botoes[std::size_t(d.botao)] = b;
        const Botao qual = d.botao;
        connect(b, &QPushButton::clicked, this, [this, qual] {
            if (qual == Botao::Sair)
                fecha();
            else if (qual == Botao::Cancelar && !confirmaAbandono())
                return;
            else
                executa([this, qual] { m_maquina.clica(qual); });
        });
    }
    auto linha = [this](std::initializer_list<Botao> bs, bool direita) {
        auto *l = new QHBoxLayout;
        if (direita)
            l->addStretch();
        for (Botao b : bs)
            l->addWidget(botao(b));
        if (!direita)
            l->addStretch();
        return l;
    };
    if (m_descricao && !m_descricao->barra.empty()) {
        // The register's own bar: its places in order, so many to a row; a button it has not stays
        // out of sight (its own buttons take their places once they are made).
        m_barra = new QGridLayout;
        m_barra->setObjectName(QStringLiteral("BarraCadastro"));
        const int porLinha =
            m_descricao->botoesPorLinha > 0 ? m_descricao->botoesPorLinha : int(m_descricao->barra.size());
        for (std::size_t i = 0; i < m_descricao->barra.size(); ++i) {
            const BotaoBarra &b = m_descricao->barra[i];
            if (!b.proprio.isEmpty())
                continue;
            m_barra->addWidget(botao(b.botao), int(i) / porLinha, int(i) % porLinha);
        }
        raiz->addLayout(m_barra);
        for (std::size_t i = 0; i < m_botoes.size(); ++i)
            if (!temBotao(Botao(i)) || (Botao(i) == Botao::Voltar && voltarSoComGrade()))
                m_botoes[i]->hide();
        m_linhaOk = m_linhaAnterior = m_linhaModos = m_linhaModos2 = nullptr;
    } else {
        m_linhaOk = linha({Botao::Ok, Botao::Cancelar}, true);
        m_linhaAnterior = linha({Botao::Anterior, Botao::Proximo}, true);
        m_linhaModos = linha({Botao::Incluir, Botao::Alterar, Botao::Excluir, Botao::Sair}, false);
        m_linhaModos2 = linha({Botao::Consulta, Botao::Lista, Botao::Pesquisa, Botao::Voltar}, false);
        raiz->addLayout(m_linhaOk);
        raiz->addLayout(m_linhaAnterior);
        raiz->addLayout(m_linhaModos);
        raiz->addLayout(m_linhaModos2);
    }
    botao(Botao::Voltar)->setEnabled(false);
    botao(Botao::Anterior)->setEnabled(false);
    botao(Botao::Proximo)->setEnabled(false);

    m_barraStatus = new QStatusBar(this);
    m_barraStatus->setObjectName(QStringLiteral("BarraStatus"));
    m_barraStatus->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        m_paineis[std::size_t(i)] = new QLabel(m_barraStatus);
        m_paineis[std::size_t(i)]->setFixedWidth(i == 0 ? 100 : 50);
        m_barraStatus->addWidget(m_paineis[std::size_t(i)]);
    }
    if (m_descricao && !m_descricao->outrasChaves.empty()) {
        // Room for the hint of the key entry.
        m_paineis[1]->setMaximumWidth(QWIDGETSIZE_MAX);
        m_barraStatus->removeWidget(m_paineis[1]);
        m_barraStatus->addWidget(m_paineis[1], 1);
        m_paineis[1]->show();
    }
    m_paineis[0]->setAlignment(Qt::AlignCenter);
    m_avisoGravacao = new QLabel(m_barraStatus);
    m_avisoGravacao->setObjectName(QStringLiteral("AvisoGravacao"));
    m_barraStatus->addPermanentWidget(m_avisoGravacao);
    raiz->addWidget(m_barraStatus);
}

namespace {

constexpr std::size_t CamposSemRolagem = 12;

// The page in front follows the field in focus; Enter never stops on the tabs nor on their scroll
// buttons (a page's own tabs are laid out only once it comes forward).
void abasSemFoco(QTabWidget *abas)
{
    abas->setFocusPolicy(Qt::NoFocus);
    abas->tabBar()->setFocusPolicy(Qt::NoFocus);
    for (QWidget *b : abas->tabBar()->findChildren<QToolButton *>())
        b->setFocusPolicy(Qt::NoFocus);
}

// A page brought forward by its tab or its Alt letter takes the focus to its first field that takes it,
// unless the focus is already on the page (a field focused brings its page forward): what is typed next
// goes where the clerk looks, not into a field left on the page behind. After the page's own handlers,
// which may enable its fields.
void focaPaginaDaFrente(QWidget *form, QTabWidget *abas)
{
    QTimer::singleShot(0, abas, [form, abas] {
        QWidget *pagina = abas->currentWidget();
        const QWidget *foco = QApplication::focusWidget();
        if (!pagina || !abas->isVisible() || (foco && pagina->isAncestorOf(foco)) ||
            (foco && foco->window() != form->window()))
            return;
        for (QWidget *w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
            if (pagina->isAncestorOf(w) && w->isVisibleTo(form) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QTabBar *>(w)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
    });
}

} // namespace

void TFrmCadastroBasico::montaCampos()
{
    auto busca = [this](const PesquisaCampo *p) -> std::function<QString(const QString &)> {
        if (!p)
            return {};
        return [this, p](const QString &codigo) {
            RepositorioCadastro *r = repositorio();
            return r ? r->descricaoPesquisa(*p, codigo) : QString();
        };
    };
    // Fields go down a grid of label and input; a field "aoLado" goes on the row of the one before,
    // runs of marks fill rows of their own; groups are frames, pages are tabs. Inputs are created
    // in the description's order, which is the order Enter walks them.
    const QFontMetrics fm(font());
    const int espacoEntrePares = fm.averageCharWidth();
    QTabWidget *abas = nullptr;
    std::map<QString, QVBoxLayout *> paginas;     // "page", and "page/sub-page" for a page within one
    std::map<QString, QTabWidget *> abasInternas; // a page's own tabs
    QVBoxLayout *coluna = m_colunaCampos;
    QWidget *paiColuna = m_areaCampos;
    QString paginaAtual, subpaginaAtual, grupoAtual;
    QGridLayout *grade = nullptr;
    QWidget *paiGrade = nullptr;
    int linha = 0;
    QHBoxLayout *linhaAtual = nullptr;
    QGridLayout *marcas = nullptr;
    int nMarcas = 0;
    bool novoGrupo = false;
    std::map<QString, QWidget *> ultimoDaPagina;
    // Aligned pairs a row (DescricaoCadastro::paresPorLinha, per page or group paresPorPagina), so
    // many in the grid being filled: the row of the field on the left, the pair last taken in it and
    // what sits there.
    const auto paresDe = [this](const CampoCadastro &c) {
        const auto &porPagina = m_descricao->paresPorPagina;
        for (const QString &onde :
             {c.grupo, c.subpagina.isEmpty() ? QString() : c.pagina + u'/' + c.subpagina, c.pagina})
            if (const auto it = porPagina.find(onde); !onde.isEmpty() && it != porPagina.end())
                return it->second;
        return m_descricao->paresPorLinha;
    };
    int nPares = 1;
    bool pares = false;
    int linhaPar = -1, parAtual = 0;
    bool corridaDeMarcas = false;
    QHBoxLayout *direita = nullptr;
    // The field Enter goes to after each one, so that a field knows whether one joins it beside.
    const CampoCadastro *mestre = campoMestre();
    std::map<const CampoCadastro *, const CampoCadastro *> seguinte;
    {
        std::vector<const CampoCadastro *> ordem;
        if (mestre)
            ordem.push_back(mestre);
        if (m_descricao->partesChave.empty())
            ordem.push_back(&m_descricao->chave);
        for (const CampoCadastro &parte : m_descricao->partesChave)
            ordem.push_back(&parte);
        for (const CampoCadastro &c : m_descricao->campos)
            if (&c != mestre)
                ordem.push_back(&c);
        for (std::size_t i = 0; i + 1 < ordem.size(); ++i)
            seguinte[ordem[i]] = ordem[i + 1];
    }
    auto aoLadoDe = [&](const CampoCadastro &c) -> const CampoCadastro * {
        const auto it = seguinte.find(&c);
        const CampoCadastro *p = it == seguinte.end() ? nullptr : it->second;
        return p && p->aoLado && p->pagina == c.pagina && p->subpagina == c.subpagina && p->grupo == c.grupo
                   ? p
                   : nullptr;
    };
    auto semRotulo = [](const CampoCadastro &c) { return c.tipo == TipoCampo::Marca || c.opcoes; };

    QHBoxLayout *fileira = nullptr; // groups side by side
    auto novaGrade = [&](const QString &grupo, bool aoLado) {
        if (grupo.isEmpty()) {
            grade = new QGridLayout;
            grade->setVerticalSpacing(3);
            coluna->addLayout(grade);
            paiGrade = paiColuna;
            fileira = nullptr;
        } else if (const GrupoSobreposto *sobre = sobrepostoDe(grupo)) {
            // Over the top of its page, in no layout of the page's, out of sight until shown.
            auto *quadro = new QGroupBox(grupo, paiColuna);
            quadro->setObjectName(sobre->nome);
            quadro->setAutoFillBackground(true);
            quadro->hide();
            auto *dentro = new QVBoxLayout(quadro);
            dentro->setContentsMargins(6, 2, 6, 2);
            grade = new QGridLayout;
            grade->setVerticalSpacing(3);
            dentro->addLayout(grade);
            auto *voltar = new QPushButton(QStringLiteral("Voltar"), quadro);
            voltar->setObjectName(sobre->nomeVoltar);
            voltar->setToolTip(sobre->dicaVoltar);
            voltar->setFocusPolicy(Qt::ClickFocus);
            dentro->addWidget(voltar, 0, Qt::AlignRight);
            connect(voltar, &QPushButton::clicked, quadro, &QWidget::hide);
            m_sobrepostos[grupo] = quadro;
            paiGrade = quadro;
            fileira = nullptr;
        } else {
            auto *quadro = new QGroupBox(grupo, paiColuna);
            grade = new QGridLayout(quadro);
            grade->setVerticalSpacing(3);
            grade->setContentsMargins(6, 2, 6, 2);
            if (!aoLado || !fileira) {
                fileira = new QHBoxLayout;
                coluna->addLayout(fileira);
            }
            fileira->addWidget(quadro, 0, Qt::AlignTop);
            paiGrade = quadro;
        }
        if (pares) {
            for (int par = 0; par < nPares; ++par)
                grade->setColumnStretch(2 * par + 1, 1);
        } else {
            grade->setColumnStretch(2, 1);
        }
        linha = 0;
        linhaAtual = nullptr;
        marcas = nullptr;
        linhaPar = -1;
        direita = nullptr;
    };
    auto adiciona = [&](const CampoCadastro &c, bool primeiro) {
        if (primeiro || c.pagina != paginaAtual || c.subpagina != subpaginaAtual) {
            paginaAtual = c.pagina;
            subpaginaAtual = c.subpagina;
            if (c.pagina.isEmpty()) {
                coluna = m_colunaCampos;
                paiColuna = m_areaCampos;
            } else {
                if (!abas) {
                    abas = new QTabWidget(m_areaCampos);
                    abas->setObjectName(QStringLiteral("Paginas"));
                    abasSemFoco(abas);
                    connect(abas, &QTabWidget::currentChanged, this,
                            [this, abas] { focaPaginaDaFrente(this, abas); });
                    m_paginas = abas;
                    m_colunaCampos->addWidget(abas);
                }
                auto &pagina = paginas[c.pagina];
                if (!pagina) {
                    auto *w = new QWidget;
                    abas->addTab(w, c.pagina);
                    pagina = new QVBoxLayout(w);
                }
                coluna = pagina;
                paiColuna = pagina->parentWidget();
                if (!c.subpagina.isEmpty()) {
                    auto &sub = paginas[c.pagina + u'/' + c.subpagina];
                    if (!sub) {
                        QTabWidget *&internas = abasInternas[c.pagina];
                        if (!internas) {
                            internas = new QTabWidget(paiColuna);
                            internas->setObjectName(QStringLiteral("Subpaginas%1").arg(m_subpaginas.size()));
                            abasSemFoco(internas);
                            connect(internas, &QTabWidget::currentChanged, this,
                                    [this, t = internas] { focaPaginaDaFrente(this, t); });
                            m_subpaginas.push_back(internas);
                            pagina->addWidget(internas);
                        }
                        auto *w = new QWidget;
                        internas->addTab(w, c.subpagina);
                        sub = new QVBoxLayout(w);
                    }
                    coluna = sub;
                    paiColuna = sub->parentWidget();
                }
            }
            grupoAtual = c.grupo;
            nPares = paresDe(c);
            pares = nPares >= 2;
            novaGrade(c.grupo, false);
        } else if (c.grupo != grupoAtual) {
            // The first field of a group "aoLado" puts the group beside the one before.
            grupoAtual = c.grupo;
            nPares = paresDe(c);
            pares = nPares >= 2;
            novaGrade(c.grupo, c.aoLado);
            novoGrupo = true;
        }
        QWidget *e = criaEditor(c, busca(c.pesquisa), paiGrade);
        m_editores[c.campo] = e;
        if (m_sobrepostos.count(c.grupo))
            m_ultimoSobreposto[c.grupo] = e;
        else
            ultimoDaPagina[c.pagina] = e;
        if (!c.subpagina.isEmpty() && !m_sobrepostos.count(c.grupo))
            ultimoDaPagina[c.pagina + u'/' + c.subpagina] = e;
        // A code looked up elsewhere and a value of a list are checked when left with Enter, as
        // their own checks are: Ok is no place to learn that the first field was wrong.
        const bool regraDoValor = (c.tipo == TipoCampo::Pesquisa && c.pesquisa) ||
                                  (!c.valores.isEmpty() && c.legendas.isEmpty()) || c.tipo == TipoCampo::Cnpj;
        if (c.verifica || c.verificaNoContexto || regraDoValor) {
            auto *p = qobject_cast<EditorPesquisa *>(e);
            QWidget *entrada = p ? p->codigo() : (e->focusProxy() ? e->focusProxy() : e);
            m_verificados[entrada] = {&c, e};
        }
        // In pairs a row an input fills its pair, a code with a list beside keeps its width and the
        // list fills the rest; the frame, the spin box and a code with its description keep their size.
        const bool enche = pares && c.tipo != TipoCampo::Marca && !c.opcoes && !c.giro &&
                           (c.tipo != TipoCampo::Pesquisa || c.listaAoLado);
        if (c.tipo != TipoCampo::Marca && !c.opcoes &&
            !c.giro) { // the frame and the spin box size themselves
            if (enche && c.tipo != TipoCampo::Pesquisa && !c.listaAoLado) {
                // Beyond two pairs the columns share the window: an input's own width would push them
                // past the screen.
                if (nPares == 2)
                    e->setMinimumWidth(larguraCampo(c, fm));
                e->setSizePolicy(QSizePolicy::Expanding, e->sizePolicy().verticalPolicy());
            } else if (auto *p = qobject_cast<EditorPesquisa *>(e); p && enche) {
                p->codigo()->setFixedWidth(larguraCampo(c, fm));
                p->setMinimumWidth(larguraCampo(c, fm) + 60);
                p->setSizePolicy(QSizePolicy::Expanding, p->sizePolicy().verticalPolicy());
            } else if (auto *p = qobject_cast<EditorPesquisa *>(e)) {
                p->codigo()->setFixedWidth(larguraCampo(c, fm));
                p->setFixedWidth(larguraCampo(c, fm) + fm.horizontalAdvance(QString(30, QLatin1Char('N'))));
            } else {
                e->setFixedWidth(larguraCampo(c, fm));
            }
        }
        // A mark and a frame of options carry their caption themselves.
        auto *rotulo = c.tipo == TipoCampo::Marca || c.opcoes ? nullptr : new QLabel(c.rotulo, paiGrade);
        if (rotulo)
            rotulo->setBuddy(e);
        // The field's note follows its input wherever the input goes.
        auto comNota = [&c, e, paiGrade](QHBoxLayout *l) {
            if (c.nota.isEmpty() || c.tipo == TipoCampo::Marca)
                return;
            auto *nota = new QLabel(c.nota, paiGrade);
            nota->setObjectName(e->objectName() + QStringLiteral("Nota"));
            l->insertWidget(l->indexOf(e) + 1, nota);
        };
        const bool inicioDeGrupo = std::exchange(novoGrupo, false);
        const int colunas = pares ? 2 * nPares : 3;
        if (pares && c.aoLado && linhaPar >= 0 && !inicioDeGrupo) {
            marcas = nullptr;
            // Every pair taken, or a mark in the run of marks of the last: it follows there, apart
            // as columns are.
            if (direita && (parAtual + 1 >= nPares || (corridaDeMarcas && !rotulo))) {
                direita->insertSpacing(direita->count() - 1, espacoEntrePares);
                if (rotulo)
                    direita->insertWidget(direita->count() - 1, rotulo);
                direita->insertWidget(direita->count() - 1, e, enche ? 1 : 0);
                comNota(direita);
                return e;
            }
            const int par = direita ? ++parAtual : (parAtual = 1);
            direita = new QHBoxLayout;
            direita->addWidget(e, enche ? 1 : 0);
            comNota(direita);
            direita->addStretch(enche ? 0 : 1);
            const CampoCadastro *proximo = aoLadoDe(c);
            corridaDeMarcas = !rotulo && proximo && semRotulo(*proximo);
            if (rotulo) {
                grade->addWidget(rotulo, linhaPar, 2 * par);
                grade->addLayout(direita, linhaPar, 2 * par + 1);
            } else if (corridaDeMarcas) {
                grade->addLayout(direita, linhaPar, 2 * par, 1, 2);
            } else {
                grade->addLayout(direita, linhaPar, 2 * par + 1);
            }
            return e;
        }
        if (!pares && c.aoLado && linhaAtual && !inicioDeGrupo) {
            // Apart from the field before as columns are, so its caption reads as its own.
            linhaAtual->insertSpacing(linhaAtual->count() - 1, espacoEntrePares);
            if (rotulo)
                linhaAtual->insertWidget(linhaAtual->count() - 1, rotulo);
            linhaAtual->insertWidget(linhaAtual->count() - 1, e);
            comNota(linhaAtual);
            marcas = nullptr;
            return e;
        }
        if (c.opcoes) {
            // A row of its own across the columns, that the next field may join beside it.
            marcas = nullptr;
            linhaAtual = new QHBoxLayout;
            linhaAtual->addWidget(e);
            comNota(linhaAtual);
            linhaAtual->addStretch(1);
            direita = nullptr;
            linhaPar = linha;
            grade->addLayout(linhaAtual, linha++, 0, 1, pares && aoLadoDe(c) ? 2 : colunas);
            return e;
        }
        if (!rotulo) {
            linhaPar = -1;
            if (!marcas) {
                marcas = new QGridLayout;
                grade->addLayout(marcas, linha++, 0, 1, colunas);
                nMarcas = 0;
            }
            const int porLinha = std::max(1, m_descricao->marcasPorLinha);
            marcas->addWidget(e, nMarcas / porLinha, nMarcas % porLinha);
            ++nMarcas;
            linhaAtual = nullptr;
            return e;
        }
        marcas = nullptr;
        grade->addWidget(rotulo, linha, 0);
        linhaAtual = new QHBoxLayout;
        linhaAtual->addWidget(e, enche ? 1 : 0);
        comNota(linhaAtual);
        linhaAtual->addStretch(enche ? 0 : 1);
        direita = nullptr;
        linhaPar = linha;
        grade->addLayout(linhaAtual, linha++, 1, 1, pares && aoLadoDe(c) ? 1 : colunas - 1);
        return e;
    };
    // A key's leading part comes before the key, as it is typed.
    if (mestre)
        adiciona(*mestre, true);
    QWidget *chave = nullptr;
    if (m_descricao->partesChave.empty()) {
        chave = adiciona(m_descricao->chave, !mestre);
    } else {
        // The parts are typed; the key control keeps the key joined, out of sight.
        bool primeira = !mestre;
        for (const CampoCadastro &parte : m_descricao->partesChave) {
            m_partesChave.push_back(
                qobject_cast<QLineEdit *>(adiciona(parte, std::exchange(primeira, false))));
            m_editores.erase(parte.campo);
        }
        chave = criaEditor(m_descricao->chave, {}, m_areaCampos);
        chave->hide();
        m_editores[m_descricao->chave.campo] = chave;
    }
    for (const CampoCadastro &c : m_descricao->campos)
        if (&c != mestre)
            adiciona(c, false);
    montaListasAoLado();
    montaBotoesDescritos(paginas, ultimoDaPagina);
    // A short page sits at the top of its tab; a page holding tabs of its own lets them fill it.
    for (const auto &[nome, pagina] : paginas)
        if (!abasInternas.count(nome))
            pagina->addStretch(1);
    m_colunaCampos->addStretch(1);
    PConfiguraCadastro(chave, m_descricao->entidade, m_descricao->chaveDigitada);
    ligaPartesChave();
    m_maquina.PDefineMensagens(m_descricao->mensagens);
    m_maquina.PDefineListaPorChave(m_descricao->lista && m_descricao->lista->porChave);

    // Long registers scroll as a whole inside the window; the buttons stay below, always in view,
    // in two rows: the modes on the left, Ok/Cancelar and Anterior/Próximo on the right.
    if (m_descricao->campos.size() > CamposSemRolagem) {
        auto *raiz = qobject_cast<QVBoxLayout *>(layout());
        if (!m_barra) {
            raiz->removeItem(m_linhaOk);
            raiz->removeItem(m_linhaAnterior);
            m_linhaModos->addLayout(m_linhaOk);
            m_linhaModos2->addLayout(m_linhaAnterior);
        }
        const int posicao = raiz->indexOf(m_areaCampos);
        m_rolagem = new QScrollArea(this);
        m_rolagem->setObjectName(QStringLiteral("RolagemCampos"));
        m_rolagem->setFrameShape(QFrame::NoFrame);
        m_rolagem->setWidgetResizable(true);
        raiz->insertWidget(posicao, m_rolagem, 1);
        m_rolagem->setWidget(m_areaCampos);
    }
    // Enter (or Tab) onto a field scrolled out of view brings it into view.
    m_ligacaoFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *agora) {
        if (!agora || !m_areaCampos->isAncestorOf(agora))
            return;
        mostraCampo(agora);
        // Once more after the layout settles (a field enabled or shown just before it).
        QTimer::singleShot(0, this, [this, campo = QPointer<QWidget>(agora)] {
            if (campo && campo->hasFocus())
                mostraCampo(campo);
        });
    });
    resize(sizeHint());
    m_tamanhoConstruido = size();
}

QSplitter *TFrmCadastroBasico::definePainel(QWidget *painel, Qt::Orientation orientacao)
{
    auto *raiz = qobject_cast<QVBoxLayout *>(layout());
    if (!painel || !raiz || m_divisor)
        return m_divisor;
    // The fields as they are laid out (scrolled or not) share the splitter with the panel.
    QWidget *campos = m_rolagem ? static_cast<QWidget *>(m_rolagem) : m_areaCampos;
    const int posicao = raiz->indexOf(campos);
    raiz->removeWidget(campos);
    m_divisor = new QSplitter(orientacao, this);
    m_divisor->setObjectName(QStringLiteral("DivisorPainel"));
    m_divisor->setChildrenCollapsible(false);
    m_divisor->addWidget(campos);
    m_divisor->addWidget(painel);
    m_divisor->setStretchFactor(0, 3);
    m_divisor->setStretchFactor(1, 2);
    raiz->insertWidget(posicao, m_divisor, 1);
    return m_divisor;
}

void TFrmCadastroBasico::montaBotoesDescritos(const std::map<QString, QVBoxLayout *> &paginas,
                                              const std::map<QString, QWidget *> &ultimoDaPagina)
{
    std::map<QString, QHBoxLayout *> barras;
    std::map<QString, QWidget *> anterior;
    const int porLinha =
        m_descricao->botoesPorLinha > 0 ? m_descricao->botoesPorLinha : int(m_descricao->barra.size());
    auto lugarNaBarra = [this](const QString &nome) {
        for (std::size_t i = 0; i < m_descricao->barra.size(); ++i)
            if (m_descricao->barra[i].proprio == nome)
                return int(i);
        return -1;
    };
    auto liga = [this](QPushButton *b, const BotaoCadastro &d) {
        QString semAtalho = d.legenda;
        semAtalho.remove(QLatin1Char('&'));
        b->setObjectName(d.nome);
        b->setToolTip(!d.dica.isEmpty() ? d.dica
                      : d.tecla > 0     ? QStringLiteral("F%1 - %2").arg(d.tecla).arg(semAtalho)
                                        : QString());
        if (d.quando == BotaoCadastro::Quando::Editando)
            b->setEnabled(false);
        m_botoesDescritos[d.nome] = b;
        connect(b, &QPushButton::clicked, this, [this, nome = d.nome] {
            const auto acao = m_acoesBotoes.find(nome);
            if (acao != m_acoesBotoes.end() && acao->second)
                executa(acao->second);
        });
    };
    for (const BotaoCadastro &d : m_descricao->botoes) {
        if (QWidget *campo =
                d.aoLadoDe.isEmpty() ? nullptr : m_areaCampos->findChild<QWidget *>(d.aoLadoDe)) {
            // Small, after the field (and its list), as wide as its caption; the keys do not stop on it.
            // A code with its description beside has it right after the code: the description's room
            // would put it far from the field.
            auto *pesquisa = qobject_cast<EditorPesquisa *>(campo);
            QComboBox *lista = listaAoLado(d.aoLadoDe);
            auto *fileira = pesquisa && !lista ? qobject_cast<QBoxLayout *>(pesquisa->layout()) : nullptr;
            auto *b = new BotaoEstreito(d.legenda, fileira ? pesquisa : campo->parentWidget());
            b->setFixedWidth(b->sizeHint().width());
            b->setFocusPolicy(Qt::ClickFocus);
            if (fileira)
                fileira->insertWidget(fileira->indexOf(pesquisa->codigo()) + 1, b);
            else
                PPoeAoLado(lista ? static_cast<QWidget *>(lista) : campo, b);
            liga(b, d);
            continue;
        }
        if (const int i = m_barra ? lugarNaBarra(d.nome) : -1; i >= 0) {
            auto *b = new QPushButton(d.legenda, this);
            m_barra->addWidget(b, i / porLinha, i % porLinha);
            liga(b, d);
            continue;
        }
        const auto pagina = paginas.find(d.pagina);
        QVBoxLayout *coluna = pagina == paginas.end() ? m_colunaCampos : pagina->second;
        QHBoxLayout *&barra = barras[d.pagina];
        if (!barra) {
            barra = new QHBoxLayout;
            barra->setObjectName(QStringLiteral("Barra") + d.pagina);
            coluna->addLayout(barra);
            barra->addStretch(1);
            // The bar under every field is made after them all, so it is last already.
            const auto ultimo = ultimoDaPagina.find(d.pagina);
            anterior[d.pagina] = d.pagina.isEmpty() || ultimo == ultimoDaPagina.end()
                                     ? nullptr
                                     : ultimoFocavel(ultimo->second);
        }
        auto *b = new QPushButton(d.legenda, coluna->parentWidget() ? coluna->parentWidget() : m_areaCampos);
        barra->insertWidget(barra->count() - 1, b);
        // Enter goes from the place's last field through its buttons.
        if (QWidget *antes = anterior[d.pagina])
            setTabOrder(antes, b);
        anterior[d.pagina] = b;
        liga(b, d);
    }
    // The bar's order, for the focus after the last field.
    for (const BotaoBarra &b : m_descricao->barra) {
        QPushButton *p = b.proprio.isEmpty() ? botao(b.botao) : botaoDescrito(b.proprio);
        if (p)
            m_ordemBarra.push_back(p);
    }
}

QPushButton *TFrmCadastroBasico::botaoDescrito(const QString &nome) const
{
    const auto b = m_botoesDescritos.find(nome);
    return b == m_botoesDescritos.end() ? nullptr : b->second;
}

void TFrmCadastroBasico::ligaBotao(const QString &nome, std::function<void()> acao)
{
    m_acoesBotoes[nome] = std::move(acao);
}

bool TFrmCadastroBasico::teclaDescrita(int numero)
{
    if (!m_descricao)
        return false;
    for (const BotaoCadastro &d : m_descricao->botoes)
        if (d.tecla == numero) {
            if (!d.paginaDaTecla.isEmpty() &&
                (!m_paginas || m_paginas->tabText(m_paginas->currentIndex()) != d.paginaDaTecla))
                return true; // the key belongs to that page
            QPushButton *b = botaoDescrito(d.nome);
            if (b && b->isEnabled() && !b->isHidden())
                b->click();
            return true;
        }
    return false;
}

void TFrmCadastroBasico::habilitaCampos(bool h)
{
    PHabilitaCampos(this, h);
    if (!h)
        for (auto &[grupo, quadro] : m_sobrepostos)
            quadro->hide();
    if (!m_descricao)
        return;
    for (const BotaoCadastro &d : m_descricao->botoes)
        if (d.quando == BotaoCadastro::Quando::Editando)
            if (QPushButton *b = botaoDescrito(d.nome))
                b->setEnabled(h);
}

namespace {

// The input a field is typed in: the code of a looked-up one, the line under a composite editor.
QLineEdit *linhaDoCampo(QWidget *editor)
{
    if (auto *p = qobject_cast<EditorPesquisa *>(editor))
        return p->codigo();
    if (auto *l = qobject_cast<EditorPesquisaLista *>(editor))
        return l->codigo();
    if (auto *l = qobject_cast<QLineEdit *>(editor))
        return l;
    return qobject_cast<QLineEdit *>(editor->focusProxy());
}

} // namespace

bool TFrmCadastroBasico::verificaCampo(const CampoCadastro &campo, QWidget *editor, bool depois,
                                       bool porEnter)
{
    // A form that checks the field over its own model words its refusals itself.
    if (porEnter && !campo.verificaNoContexto)
        if (const QString erro = erroDoValor(campo, editor, true); !erro.isEmpty()) {
            mostraRecusaCampo(Recusa::de(erro, editor->objectName(), TipoMensagem::Informacao)
                                  .comTitulo(m_maquina.tituloAvisos(QStringLiteral("Informação"), erro)),
                              editor, depois);
            return false;
        }
    if (campo.verifica && CnCorvane()) {
        const Recusa r = campo.verifica(*CnCorvane(), registroNaTela(), FLetraModo(Modo()));
        mostraRecusaCampo(r, editor, depois);
        if (r.recusada())
            return false;
    }
    if (!porEnter || !campo.verificaNoContexto)
        return true;
    const std::unique_ptr<ContextoVerificacao> contexto = FContextoVerificacao();
    if (!contexto)
        return true;
    QLineEdit *linha = linhaDoCampo(editor);
    const QString digitado = linha ? linha->text() : db::paraTexto(valorBanco(editor));
    const VerificacaoNoContexto v = campo.verificaNoContexto(*contexto, digitado);
    // The check may have corrected what was typed (a code padded or emptied): the field shows it.
    if (v.valor && linha && linha->text() != *v.valor)
        linha->setText(*v.valor);
    for (const auto &[nome, texto] : v.outrosCampos)
        if (auto *outro = findChild<QWidget *>(nome))
            defineValorBanco(outro, texto);
    mostraRecusaCampo(v.recusa, editor, depois);
    return v.recusa.aceita();
}

void TFrmCadastroBasico::mostraRecusaCampo(Recusa recusa, QWidget *editor, bool depois)
{
    if (recusa.recusada() && (recusa.campo.isEmpty() || !campoDaRecusa(this, recusa.campo)))
        recusa.campo = editor->objectName();
    // The focus the refusal or a warning's box moves is no exit by Enter: the field it leaves on its
    // way is not checked again.
    if (recusa.recusada() || !recusa.avisos.empty())
        UltimaTecla = 0;
    if (mostraRecusa(this, recusa) || !depois)
        return;
    // Shown while the focus was leaving the field: it comes back once the exit ends, and that is
    // no exit by Enter.
    UltimaTecla = 0;
    QTimer::singleShot(0, this, [this, e = QPointer<QWidget>(campoDaRecusa(this, recusa.campo))] {
        if (!e || !e->isEnabled())
            return;
        mostraCampo(e);
        e->setFocus();
    });
}

namespace {

// A listed value's own list: each value by its caption (the list has its empty row already).
LinhasLista linhasDosValores(const CampoCadastro &c)
{
    LinhasLista l;
    for (qsizetype i = 0; i < c.valores.size(); ++i)
        if (!c.valores[i].isEmpty())
            l.emplace_back(c.valores[i],
                           i < c.legendas.size() && !c.legendas[i].isEmpty() ? c.legendas[i] : c.valores[i]);
    return l;
}

} // namespace

void TFrmCadastroBasico::montaListasAoLado()
{
    for (const CampoCadastro &c : m_descricao->campos) {
        QWidget *e = c.listaAoLado && (c.pesquisa || !c.valores.isEmpty()) ? editor(c.campo) : nullptr;
        QLineEdit *codigo = e ? linhaDoCampo(e) : nullptr;
        if (!codigo)
            continue;
        auto linhas = [this, &c, p = c.pesquisa, por = c.listaPor]() -> LinhasLista {
            if (!p)
                return linhasDosValores(c);
            RepositorioCadastro *r = repositorio();
            if (!r)
                return {};
            QWidget *filtro = por.isEmpty() ? nullptr : editor(por);
            const QString valor = filtro ? db::paraTexto(valorBanco(filtro)).trimmed() : QString();
            if (p->colunaLista.isEmpty())
                return por.isEmpty() ? r->linhasPesquisa(*p) : r->linhasPesquisa(*p, por, valor);
            // The second column after a tab.
            LinhasLista l;
            for (const LinhaPesquisa &linha : linhasComColuna(*CnCorvane(), *p, por, valor))
                l.emplace_back(linha.codigo, linha.nome + u'\t' + linha.coluna);
            return l;
        };
        // The focus stays where the pick leaves it; Enter goes from the code to the next field.
        std::function<QString()> filtro;
        if (!c.listaPor.isEmpty())
            filtro = [this, por = c.listaPor] {
                QWidget *f = editor(por);
                return f ? db::paraTexto(valorBanco(f)).trimmed() : QString();
            };
        QComboBox *lista = FListaRecarregadaAoLado(codigo, linhas, {}, filtro);
        lista->setObjectName(QStringLiteral("Mostra") + e->objectName());
        lista->setFocusPolicy(Qt::ClickFocus);
        lista->setMinimumWidth(60);
        if (m_descricao->paresPorLinha >= 2) {
            // In pairs a row the list fills what its code leaves of the pair.
            lista->setSizePolicy(QSizePolicy::Expanding, lista->sizePolicy().verticalPolicy());
            for (QHBoxLayout *l : lista->parentWidget()->findChildren<QHBoxLayout *>())
                if (l->indexOf(lista) >= 0)
                    for (int i = 0; i < l->count(); ++i)
                        l->setStretch(i, l->itemAt(i)->widget() == lista ? 1 : 0);
        }
        lista->setProperty("Tag", 99); // enabled and shown as its code is, below
        lista->setEnabled(codigo->isEnabled());
        // The rows of another field's value follow it (a record shown, a state typed).
        QWidget *editorPor = c.listaPor.isEmpty() ? nullptr : editor(c.listaPor);
        if (QLineEdit *por = editorPor ? linhaDoCampo(editorPor) : nullptr)
            connect(por, &QLineEdit::textChanged, lista, [this, lista, codigo, linhas] {
                if (m_mostrado)
                    executa([&] { PPreencheListaCodigos(lista, linhas(), codigo->text()); });
            });
        m_listasAoLado[e->objectName()] = lista;
        m_listasPorObjeto[lista->view()] = {&c, lista, codigo, linhas};
        m_listasPorObjeto[codigo] = {&c, lista, codigo, linhas};
        // No filter of its own on them: the form sees every event already (TFrmBasico), and a second
        // filter ran each exit check twice.
    }
}

QComboBox *TFrmCadastroBasico::listaAoLado(const QString &nome) const
{
    const auto l = m_listasAoLado.find(nome);
    return l == m_listasAoLado.end() ? nullptr : l->second;
}

bool TFrmCadastroBasico::escNaLista(QObject *objeto, QEvent *evento)
{
    const auto l = m_listasPorObjeto.find(objeto);
    if (l == m_listasPorObjeto.end())
        return false;
    const auto &[campo, lista, codigo, linhas] = l->second;
    const QEvent::Type tipo = evento->type();
    if (objeto == codigo) {
        // The list follows its code's state.
        if (tipo == QEvent::EnabledChange)
            lista->setEnabled(codigo->isEnabled());
        else if (tipo == QEvent::ShowToParent || tipo == QEvent::HideToParent)
            lista->setVisible(!codigo->isHidden());
        return false;
    }
    // Esc reaches the open list's window, not the form: it closes the list and goes no further.
    if ((tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress) ||
        static_cast<QKeyEvent *>(evento)->key() != Qt::Key_Escape || !lista->view()->isVisible())
        return false;
    evento->accept();
    lista->hidePopup();
    codigo->clear();
    QWidget *foco = codigo;
    for (const QString &nome : campo->focoAposEsc)
        if (QWidget *w = findChild<QWidget *>(nome); w && w->isEnabled() && !w->isHidden()) {
            foco = w;
            break;
        }
    mostraCampo(foco);
    foco->setFocus();
    return true;
}

void TFrmCadastroBasico::localizaPesquisa()
{
    PPreencheGradePesquisa();
    if (m_gridPesq->rowCount() > 0) {
        m_gridPesq->selectRow(0);
        m_gridPesq->setFocus();
    }
}

void TFrmCadastroBasico::ligaPartesChave()
{
    auto *chave = qobject_cast<QLineEdit *>(m_campoChave);
    if (m_partesChave.empty() || !chave || std::count(m_partesChave.begin(), m_partesChave.end(), nullptr))
        return;
    // Leaving the last part checks the key, as leaving a one-field key does.
    chave->setFocusProxy(m_partesChave.back());
    for (QLineEdit *parte : m_partesChave)
        connect(parte, &QLineEdit::textChanged, this, [this, chave] {
            if (m_juntandoPartes)
                return;
            QStringList partes;
            for (QLineEdit *p : m_partesChave)
                partes << p->text();
            m_juntandoPartes = true;
            chave->setText(FJuntaPartesChave(*m_descricao, partes));
            m_juntandoPartes = false;
        });
    // A key shown, cleared or normalised shows in the parts, each padded.
    connect(chave, &QLineEdit::textChanged, this, [this] {
        if (!m_juntandoPartes)
            mostraPartesChave();
    });
}

void TFrmCadastroBasico::mostraPartesChave()
{
    const QStringList partes = FSeparaPartesChave(*m_descricao, textoDe(m_campoChave));
    const bool juntando = std::exchange(m_juntandoPartes, true); // the key stays as it is
    for (std::size_t i = 0; i < m_partesChave.size(); ++i)
        m_partesChave[i]->setText(partes.value(qsizetype(i)));
    m_juntandoPartes = juntando;
}

bool TFrmCadastroBasico::FValidaPrimeiraParte()
{
    QLineEdit *primeira = editorParteChave(0);
    if (!primeira || !primeira->isEnabled())
        return true;
    const CampoCadastro &parte = m_descricao->partesChave.front();
    if (!primeira->text().trimmed().isEmpty()) {
        mostraPartesChave(); // padded, as the key is looked up
        return true;
    }
    if (Modo() == shell::ModoTela::Consulta)
        return true; // found by the other part alone
    // The focus comes back here through the second part: that is no exit from it by Enter.
    UltimaTecla = 0;
    mostraMensagem(TipoMensagem::Informacao, m_maquina.tituloAvisos(QStringLiteral("Informação")),
                   parte.mensagemBranco.isEmpty()
                       ? QStringLiteral("%1 não pode ficar em branco!").arg(parte.rotulo)
                       : parte.mensagemBranco);
    QTimer::singleShot(0, primeira, [primeira] {
        if (primeira->isEnabled() && primeira->isVisible())
            primeira->setFocus();
    });
    return false;
}

QSize TFrmCadastroBasico::sizeHint() const
{
    if (!m_descricao)
        return TFrmChildBasico::sizeHint();
    // In the main window: the free area less the child window's frame, not the whole screen.
    if (auto *s = qobject_cast<QMdiSubWindow *>(parentWidget()); s && s->mdiArea()) {
        const int borda = s->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, s);
        const int titulo = s->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, s);
        const QSize livre = s->mdiArea()->viewport()->size() - QSize(2 * borda, titulo + 2 * borda);
        return tamanhoInicial(QRect(QPoint(), livre + QSize(16, 140))).boundedTo(livre);
    }
    const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    return tamanhoInicial(tela ? tela->availableGeometry() : QRect(0, 0, 1366, 768));
}

void TFrmCadastroBasico::PLeEstadoJanela()
{
    const QSize antes = size();
    TFrmChildBasico::PLeEstadoJanela();
    // A size its caller gave it is kept.
    if (!m_descricao || (size() == antes && antes != m_tamanhoConstruido))
        return;
    // A size saved while the form had fewer rows would scroll its fields: the window grows to
    // hold them all, within the space it has.
    const QSize falta = (sizeHint() - size()).expandedTo(QSize(0, 0));
    if (falta.isNull())
        return;
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    QWidget *janela = sub ? static_cast<QWidget *>(sub) : this;
    QSize livre;
    if (sub && sub->mdiArea())
        livre = sub->mdiArea()->viewport()->size();
    else if (screen())
        livre = screen()->availableGeometry().size();
    QSize tamanho = janela->size() + falta;
    if (!livre.isEmpty())
        tamanho = tamanho.boundedTo(livre);
    janela->resize(tamanho);
    if (sub && !livre.isEmpty())
        sub->move(std::clamp(sub->x(), 0, std::max(0, livre.width() - sub->width())),
                  std::clamp(sub->y(), 0, std::max(0, livre.height() - sub->height())));
}

QSize TFrmCadastroBasico::tamanhoInicial(const QRect &areaTrabalho) const
{
    // The content's own size with the buttons under it, within the work area less the window's
    // frame and the main window's bars.
    // A row of fixed widths may need more than the area's hint: the width it cannot go below counts.
    const QSize conteudo = m_areaCampos->sizeHint().expandedTo(m_areaCampos->minimumSizeHint());
    QSize total = TFrmChildBasico::sizeHint();
    if (m_rolagem) {
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // A panel beside the scrolled fields (not below them) adds its width to theirs.
        const int painel = m_divisor && m_divisor->orientation() == Qt::Horizontal && m_divisor->count() > 1
                               ? m_divisor->widget(1)->sizeHint().width() + m_divisor->handleWidth()
                               : 0;
        total.setHeight(total.height() - m_rolagem->sizeHint().height() + conteudo.height() + 2);
        total.setWidth(std::max(total.width(),
                                conteudo.width() + barra + painel + 2 * layout()->contentsMargins().left()));
    }
    const QSize limite = areaTrabalho.size() - QSize(16, 140);
    return total.boundedTo(limite).expandedTo(minimumSizeHint().boundedTo(limite));
}

const GrupoSobreposto *TFrmCadastroBasico::sobrepostoDe(const QString &grupo) const
{
    if (!m_descricao || grupo.isEmpty())
        return nullptr;
    for (const GrupoSobreposto &g : m_descricao->sobrepostos)
        if (g.grupo == grupo)
            return &g;
    return nullptr;
}

QWidget *TFrmCadastroBasico::sobreposto(const QString &grupo) const
{
    const auto it = m_sobrepostos.find(grupo);
    return it == m_sobrepostos.end() ? nullptr : it->second;
}

void TFrmCadastroBasico::mostraSobreposto(const QString &grupo)
{
    QWidget *quadro = sobreposto(grupo);
    if (!quadro)
        return;
    QWidget *pagina = quadro->parentWidget();
    quadro->adjustSize();
    const QRect area = pagina->contentsRect().marginsRemoved(
        pagina->layout() ? pagina->layout()->contentsMargins() : QMargins());
    quadro->move(area.topLeft());
    quadro->resize(std::max(quadro->width(), area.width()), quadro->height());
    quadro->show();
    quadro->raise();
    mostraCampo(quadro);
    // The group's first field in sight takes the focus.
    for (QWidget *w = quadro->nextInFocusChain(); w && quadro->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            break;
        }
}

bool TFrmCadastroBasico::fechaSobreposto(QWidget *foco)
{
    for (auto &[grupo, quadro] : m_sobrepostos) {
        const auto ultimo = m_ultimoSobreposto.find(grupo);
        if (!quadro->isVisible() || ultimo == m_ultimoSobreposto.end() || !foco ||
            (foco != ultimo->second && !ultimo->second->isAncestorOf(foco)))
            continue;
        // Where the focus goes: the field named, else the next one in sight past the group.
        QWidget *destino = nullptr;
        if (const GrupoSobreposto *g = sobrepostoDe(grupo); g && !g->volta.isEmpty())
            destino = findChild<QWidget *>(g->volta);
        if (destino && destino->focusProxy())
            destino = destino->focusProxy();
        // The focus leaves first (the exit by Enter checks the field; a refusal brings the group back).
        if (destino && destino->isEnabled() && aVista(destino) && !quadro->isAncestorOf(destino)) {
            mostraCampo(destino);
            destino->setFocus();
        } else {
            focusNextChild();
        }
        quadro->hide();
        return true;
    }
    return false;
}

void TFrmCadastroBasico::mostraCampo(QWidget *campo)
{
    // A field of a group over its page shows the group.
    for (auto &[grupo, quadro] : m_sobrepostos)
        if (campo && quadro->isAncestorOf(campo) && quadro->isHidden()) {
            mostraSobreposto(grupo);
            break;
        }
    for (QWidget *w = campo; w && w != this; w = w->parentWidget()) {
        auto *abas =
            qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (abas && abas->indexOf(w) >= 0)
            abas->setCurrentWidget(w);
    }
    for (QWidget *w = campo ? campo->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *rolagem = qobject_cast<QScrollArea *>(w)) {
            rolagem->ensureWidgetVisible(campo);
            break;
        }
}

QWidget *TFrmCadastroBasico::editor(const QString &campo) const
{
    auto it = m_editores.find(campo);
    return it == m_editores.end() ? nullptr : it->second;
}

RepositorioCadastro *TFrmCadastroBasico::repositorio()
{
    if (!m_repositorio && m_descricao && CnCorvane())
        m_repositorio.emplace(*CnCorvane(), *m_descricao);
    return m_repositorio ? &*m_repositorio : nullptr;
}

void TFrmCadastroBasico::PConfiguraCadastro(QWidget *campoChave, const QString &entidade, bool chaveDigitada)
{
    m_campoChave = campoChave;
    m_maquina.PConfiguraCadastro(entidade, chaveDigitada);
}

void TFrmCadastroBasico::showEvent(QShowEvent *evento)
{
    TFrmChildBasico::showEvent(evento);
    if (m_descricao && CnCorvane())
        executa([this] { mostraRotulosDaInstalacao(); });
    if (!m_mostrado) {
        m_mostrado = true;
        // The lists beside codes, now that the form has its connection.
        for (const auto &[objeto, l] : m_listasPorObjeto)
            if (objeto == l.codigo)
                executa([&l = l] { PPreencheListaCodigos(l.lista, l.linhas(), l.codigo->text()); });
        executa([this] { m_maquina.FormShow(); });
    }
}

void TFrmCadastroBasico::mostraRotulosDaInstalacao()
{
    for (const CampoCadastro &c : m_descricao->campos) {
        QWidget *e = c.rotuloDaInstalacao ? editor(c.campo) : nullptr;
        if (!e)
            continue;
        const QString texto = c.rotuloDaInstalacao(*CnCorvane());
        for (QLabel *l : m_areaCampos->findChildren<QLabel *>())
            if (l->buddy() == e) {
                l->setText(texto);
                l->setVisible(!texto.isEmpty());
            }
        e->setVisible(!texto.isEmpty());
    }
}

namespace {

// What the inputs of a form hold, each by its input: two equal pictures mean nothing was typed
// between. The order of the children changes when a form raises one (a page brought to the front),
// so the picture is kept by input, not by that order.
QStringList FRetratoEntradas(const QWidget *form)
{
    QList<const QWidget *> entradas = form->findChildren<const QWidget *>();
    std::sort(entradas.begin(), entradas.end(), std::less<const QWidget *>());
    QStringList r;
    for (const QWidget *w : entradas) {
        if (const auto *e = qobject_cast<const QLineEdit *>(w))
            r << e->text();
        else if (const auto *t = qobject_cast<const QPlainTextEdit *>(w))
            r << t->toPlainText();
        else if (const auto *t = qobject_cast<const QTextEdit *>(w))
            r << t->toPlainText();
        else if (const auto *c = qobject_cast<const QComboBox *>(w))
            r << QString::number(c->currentIndex()) + u'|' + c->currentText();
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && b->isCheckable())
            r << QString::number(int(b->isChecked()));
        else if (const auto *g = qobject_cast<const QTableWidget *>(w))
            for (int l = 0; l < g->rowCount(); ++l)
                for (int c = 0; c < g->columnCount(); ++c)
                    r << (g->item(l, c) ? g->item(l, c)->text() : QString());
    }
    return r;
}

} // namespace

void TFrmCadastroBasico::executa(const std::function<void()> &acao)
{
    // A new record begun by the action is pictured once the action is done (its defaults shown).
    struct Retrato
    {
        TFrmCadastroBasico &f;
        ~Retrato()
        {
            if (f.Modo() != ModoTela::Inclusao)
                f.m_retratoInclusao.reset();
            else if (f.m_retratoPendente)
                f.m_retratoInclusao = FRetratoEntradas(&f);
            f.m_retratoPendente = false;
        }
    } retrato{*this};
    // Errors of saving and deleting reach the user; the mode and the typed data stay.
    try {
        acao();
        // The texts of the database and of the layer are not for the user: they go to the log.
    } catch (const ErroNegocio &e) {
        mostraMensagem(TipoMensagem::Aviso, m_maquina.tituloAvisos(QStringLiteral("Atenção!"), e.texto()),
                       e.texto());
    } catch (const db::ErroChaveDuplicada &e) {
        qWarning("%s", e.what());
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"),
                       FMensagemChaveJaCadastrada(Entidade(), Genero()));
    } catch (const db::ErroChaveEstrangeira &e) {
        qWarning("%s", e.what());
        mostraMensagem(
            TipoMensagem::Erro, QStringLiteral("Erro"),
            QStringLiteral("O registro está ligado a outros cadastros: a operação não foi feita!"));
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"),
                       QStringLiteral("Não foi possível concluir a operação: nada foi gravado."));
    }
}

bool TFrmCadastroBasico::eventFilter(QObject *objeto, QEvent *evento)
{
    if (escNaLista(objeto, evento))
        return true;
    QWidget *alvoChave =
        m_campoChave ? (m_campoChave->focusProxy() ? m_campoChave->focusProxy() : m_campoChave) : nullptr;
    QWidget *mestre = editorMestre();
    if (mestre && objeto == (mestre->focusProxy() ? mestre->focusProxy() : mestre) &&
        evento->type() == QEvent::FocusOut && FUltimaTeclaEnter()) {
        executa([this] { FValidaMestre(); });
        return false;
    }
    if (!m_partesChave.empty() && objeto == m_partesChave.front() && evento->type() == QEvent::FocusOut &&
        FUltimaTeclaEnter()) {
        executa([this] { FValidaPrimeiraParte(); });
        return false;
    }
    if (QWidget *outra = editorOutraChave(); outra && evento->type() == QEvent::FocusOut &&
                                             FUltimaTeclaEnter() &&
                                             objeto == (outra->focusProxy() ? outra->focusProxy() : outra)) {
        executa([this] { confereOutraChave(); });
        return false;
    }
    if (evento->type() == QEvent::FocusOut && FUltimaTeclaEnter() && objeto != alvoChave &&
        m_maquina.entradas())
        if (const auto v = m_verificados.find(objeto); v != m_verificados.end()) {
            const auto [campo, e] = v->second;
            executa([this, campo, e] { verificaCampo(*campo, e, true, true); });
            return false;
        }
    // The next code within the leading part, once the key is reached with it typed.
    if (mestre && objeto == alvoChave && evento->type() == QEvent::FocusIn)
        propoeCodigo();
    if (objeto == alvoChave && evento->type() == QEvent::FocusOut) {
        // Only a key left with Enter is checked; Tab and the mouse move freely.
        const bool porEnter = FUltimaTeclaEnter();
        if (porEnter && !m_partesChave.empty())
            mostraPartesChave();
        executa([this, porEnter] { m_maquina.PSaidaCampoChave(porEnter); });
        return false;
    }
    // Tab past the last field of a group over its page leaves it as Enter does.
    if (evento->type() == QEvent::KeyPress && !m_sobrepostos.empty() &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Tab &&
        static_cast<QKeyEvent *>(evento)->modifiers() == Qt::NoModifier &&
        objeto == QApplication::focusWidget() && fechaSobreposto(qobject_cast<QWidget *>(objeto)))
        return true;
    if (evento->type() == QEvent::KeyPress && (objeto == m_gridPesq || objeto == m_gridPesq->viewport())) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (buscaNaGrade(*tecla))
            return true;
        if (static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete && m_descricao &&
            m_descricao->excluiNaPesquisa) {
            executa([this] { GridPesqExclui(); });
            return true;
        }
        const bool consumido = TFrmChildBasico::eventFilter(objeto, evento);
        if (FUltimaTeclaEnter() && m_gridPesq->isVisible()) {
            GridPesqSeleciona();
            return true;
        }
        return consumido;
    }
    return TFrmChildBasico::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- keys

bool TFrmCadastroBasico::teclaDoCadastro(int numero)
{
    if (m_maquina.opcoes().botaoDaTecla(numero) == Botao::Cancelar &&
        m_botoes[std::size_t(Botao::Cancelar)] && m_botoes[std::size_t(Botao::Cancelar)]->isEnabled() &&
        !confirmaAbandono())
        return true;
    if (m_descricao && !m_descricao->outrasChaves.empty() && numero == m_descricao->teclaOutraChave &&
        m_maquina.PAlternaChave(int(m_descricao->outrasChaves.size()), m_descricao->outraChaveNoModo)) {
        mostraOutraChave(true);
        return true;
    }
    // The machine's button the register binds to the key, else a button of its own.
    bool daMaquina = false;
    executa([this, numero, &daMaquina] { daMaquina = m_maquina.teclaFuncao(numero); });
    if (!daMaquina)
        teclaDescrita(numero);
    return true;
}

#define TECLA_CADASTRO(funcao, numero)                                                                       \
    bool TFrmCadastroBasico::funcao(int &tecla)                                                              \
    {                                                                                                        \
        if (!TFrmChildBasico::funcao(tecla))                                                                 \
            return false;                                                                                    \
        return teclaDoCadastro(numero);                                                                      \
    }
TECLA_CADASTRO(FTeclaF1, 1)
TECLA_CADASTRO(FTeclaF3, 3)
TECLA_CADASTRO(FTeclaF4, 4)
TECLA_CADASTRO(FTeclaF5, 5)
TECLA_CADASTRO(FTeclaF6, 6)
TECLA_CADASTRO(FTeclaF7, 7)
TECLA_CADASTRO(FTeclaF8, 8)
TECLA_CADASTRO(FTeclaF10, 10)
TECLA_CADASTRO(FTeclaF11, 11)
TECLA_CADASTRO(FTeclaF12, 12)
#undef TECLA_CADASTRO
bool TFrmCadastroBasico::FTeclaF2(int &tecla)
{
    if (!TFrmChildBasico::FTeclaF2(tecla))
        return false;
    teclaDoCadastro(2);
    propoeCodigo();
    return true;
}
bool TFrmCadastroBasico::FTeclaF9(int &tecla)
{
    if (!TFrmChildBasico::FTeclaF9(tecla))
        return false;
    teclaDoCadastro(9);
    propoeCodigo(); // the next record of an Inclusão saved by F9, as by a click on Ok
    return true;
}

bool TFrmCadastroBasico::aVista(QWidget *w) const
{
    // Shown, or hidden only because its page is not in front (the pages sit in the tabs' stack);
    // a page of the register's own only while in front.
    auto ehAba = [this](QWidget *abas) {
        return abas && (abas == m_paginas ||
                        std::find(m_subpaginas.begin(), m_subpaginas.end(), abas) != m_subpaginas.end());
    };
    for (QWidget *p = w; p && p != this; p = p->parentWidget()) {
        const bool propria =
            std::find(m_paginasProprias.begin(), m_paginasProprias.end(), p) != m_paginasProprias.end();
        auto *abas = qobject_cast<QStackedWidget *>(p->parentWidget())
                         ? qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget())
                         : nullptr;
        if (p->isHidden() && (propria || !ehAba(abas)))
            return false;
        // A page the installation leaves out has its tab hidden: out of sight.
        if (ehAba(abas) && !abas->isTabVisible(abas->indexOf(p)))
            return false;
    }
    return true;
}

bool TFrmCadastroBasico::adicionaPagina(const QString &titulo, QWidget *pagina, int posicao)
{
    if (!m_paginas)
        return false;
    pagina->setProperty("Tag", 99); // what it holds is the form's
    m_paginas->insertTab(posicao, pagina, titulo);
    m_paginasProprias.push_back(pagina);
    return true;
}

QWidget *TFrmCadastroBasico::campoEmOutraPagina(QWidget *de, bool seguinte) const
{
    if (!m_paginas || !de || !m_areaCampos->isAncestorOf(de))
        return nullptr;
    auto vizinho = [seguinte](QWidget *w) {
        return seguinte ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    for (QWidget *w = vizinho(de); w && w != de; w = vizinho(w)) {
        if (!m_areaCampos->isAncestorOf(w))
            return nullptr;
        if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || !aVista(w))
            continue;
        return w->isVisibleTo(this) ? nullptr : w;
    }
    return nullptr;
}

bool TFrmCadastroBasico::FTeclaEnter(int &tecla)
{
    // The focus chain passes over the fields of a page not in front: Enter brings it forward.
    QWidget *foco = QApplication::focusWidget();
    if (foco && foco == m_edtPesquisa) {
        executa([this] { localizaPesquisa(); });
        return true;
    }
    if (fechaSobreposto(foco))
        return true;
    if (QWidget *w = campoEmOutraPagina(foco, true);
        w && !qobject_cast<QPlainTextEdit *>(foco) && !qobject_cast<QTextEdit *>(foco)) {
        mostraCampo(w);
        w->setFocus();
        return true;
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFrmCadastroBasico::FTeclaSetaAcima(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (QWidget *w = campoEmOutraPagina(foco, false); w && qobject_cast<QLineEdit *>(foco)) {
        tecla = 12; // the focused control does not act on Up
        mostraCampo(w);
        w->setFocus();
        return true;
    }
    return TFrmChildBasico::FTeclaSetaAcima(tecla);
}

bool TFrmCadastroBasico::confirmaAbandono()
{
    // An Inclusão left as it began (right after a save, say) loses nothing: no question.
    const bool nadaDigitado =
        Modo() == ModoTela::Inclusao && m_retratoInclusao && *m_retratoInclusao == FRetratoEntradas(this);
    return !m_descricao || !m_descricao->perguntaAbandono || !FModoGrava(Modo()) || nadaDigitado ||
           AplicacaoCorvane::encerrando() || confirma(QStringLiteral("Confirmação"), kMsgAbortaOperacao);
}

void TFrmCadastroBasico::closeEvent(QCloseEvent *evento)
{
    if (!confirmaAbandono()) {
        evento->ignore();
        return;
    }
    TFrmChildBasico::closeEvent(evento);
}

bool TFrmCadastroBasico::FPodeFechar(int &tecla)
{
    if (!TFrmChildBasico::FPodeFechar(tecla))
        return false;
    if (!confirmaAbandono())
        return false;
    bool pode = false;
    executa([this, &pode] { pode = m_maquina.FPodeFechar(); });
    return pode;
}

// ---------------------------------------------------------------- levels and inputs

void TFrmCadastroBasico::FNivelAcesso(QString &nivel)
{
    ::shell::FNivelAcesso(this, nivel);
}

QString TFrmCadastroBasico::nivelAcesso()
{
    QString nivel;
    FNivelAcesso(nivel);
    return nivel;
}

void TFrmCadastroBasico::avisaRecusa(const Recusa &recusa)
{
    mostraRecusa(this, recusa);
}

bool TFrmCadastroBasico::mostraRecusaDoRegistro(Recusa recusa)
{
    // The editor of a column may be named otherwise (CampoCadastro::nome).
    if (QWidget *e = editor(recusa.campo))
        recusa.campo = e->objectName();
    return mostraRecusa(this, recusa);
}

bool TFrmCadastroBasico::perguntaExclusao(const QString &pergunta)
{
    return confirma(QStringLiteral("Confirmação"), pergunta);
}

void TFrmCadastroBasico::PLimpaCampos(QObject *componente)
{
    for (QObject *o : componente->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || tagDe(w) == 99 || w == m_gridPesq)
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->clear();
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            t->clear();
        else if (auto *c = qobject_cast<QCheckBox *>(w))
            c->setChecked(false);
        else if (ehGrupoRadio(w))
            defineItemGrupoRadio(w, 0);
        else if (auto *g = qobject_cast<QSpinBox *>(w))
            g->setValue(g->minimum());
        else if (auto *l = qobject_cast<EditorLista *>(w))
            l->defineValor(QString()); // the choices stay
        else if (auto *cb = qobject_cast<QComboBox *>(w)) {
            if (!w->property("Lookup").toBool()) { // lookup combos keep their value
                cb->clear();
                cb->setEditText(QString());
            }
        } else if (auto *l = qobject_cast<QListWidget *>(w))
            l->clear();
        else
            PLimpaCampos(w);
    }
    if (componente == this)
        m_registro.reset();
}

void TFrmCadastroBasico::PHabilitaCampos(QObject *componente, bool habilita)
{
    for (QObject *o : componente->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w == m_gridPesq || (qobject_cast<QAbstractButton *>(w) && !qobject_cast<QCheckBox *>(w)))
            continue;
        if (tagDe(w) == 99)
            continue; // keeps its state, and so do the parts of a composite editor
        if (ehEntrada(w))
            w->setEnabled(habilita);
        else
            PHabilitaCampos(w, habilita);
    }
}

// ---------------------------------------------------------------- hooks for the machine

void TFrmCadastroBasico::habilitaChave(bool h)
{
    const int soEsta = m_descricao && Modo() == shell::ModoTela::Consulta ? m_descricao->parteConsulta : -1;
    for (std::size_t i = 0; i < m_partesChave.size(); ++i)
        m_partesChave[i]->setEnabled(h && (soEsta < 0 || std::size_t(soEsta) == i));
    for (QWidget *w : {m_campoChave, editorMestre()}) {
        if (!w)
            continue;
        if (qobject_cast<EditorPesquisa *>(w))
            static_cast<EditorPesquisa *>(w)->codigo()->setEnabled(h);
        else
            w->setEnabled(h);
    }
    mostraOutraChave(false);
}

QWidget *TFrmCadastroBasico::editorOutraChave() const
{
    const int i = m_maquina.outraChave();
    return m_descricao && i > 0 && std::size_t(i) <= m_descricao->outrasChaves.size()
               ? editor(m_descricao->outrasChaves[std::size_t(i) - 1].campo)
               : nullptr;
}

void TFrmCadastroBasico::mostraOutraChave(bool foca)
{
    if (!m_descricao || m_descricao->outrasChaves.empty())
        return;
    const bool esperaChave = m_maquina.estado() == EstadoCadastro::AguardaChave && Modo() != ModoTela::Lista;
    const int i = m_maquina.outraChave();
    m_paineis[1]->setText(!esperaChave ? QString()
                          : i == 0     ? m_descricao->dicaChave
                                       : m_descricao->outrasChaves[std::size_t(i) - 1].dica);
    if (!esperaChave)
        return; // the fields follow the machine's state
    if (m_campoChave)
        m_campoChave->setEnabled(i == 0);
    for (std::size_t k = 0; k < m_descricao->outrasChaves.size(); ++k)
        if (QWidget *e = editor(m_descricao->outrasChaves[k].campo))
            e->setEnabled(std::size_t(i) == k + 1);
    if (!foca)
        return;
    if (QWidget *e = editorOutraChave()) {
        mostraCampo(e);
        e->setFocus();
    } else {
        focaChave();
    }
}

void TFrmCadastroBasico::confereOutraChave()
{
    QWidget *e = editorOutraChave();
    if (!e || !CnCorvane())
        return;
    const OutraChave &o = m_descricao->outrasChaves[std::size_t(m_maquina.outraChave()) - 1];
    ChaveEncontrada r = o.localiza ? o.localiza(*CnCorvane(), textoDe(e)) : ChaveEncontrada{};
    if (r.chave.isEmpty()) {
        if (r.aceita()) {
            const MensagensCadastro &m = m_descricao->mensagens;
            r.texto = m.chaveNaoCadastrada.isEmpty() ? FMensagemChaveNaoCadastrada(Entidade(), Genero())
                                                     : m.chaveNaoCadastrada;
            r.tipo = TipoMensagem::Informacao;
            r.titulo = m_maquina.tituloAvisos(QStringLiteral("Informação"));
            r.limpaCampo = true;
        }
        if (r.campo.isEmpty())
            r.campo = e->objectName();
        mostraRecusa(this, r);
        return;
    }
    mostraAvisos(r.avisos);
    // The record found goes through the key, as if typed there.
    defineValorBanco(m_campoChave, db::Valor(r.chave));
    m_maquina.FValidaChave();
}

QWidget *TFrmCadastroBasico::editorMestre() const
{
    return m_descricao && !m_descricao->chaveMestre.isEmpty() ? editor(m_descricao->chaveMestre) : nullptr;
}

const CampoCadastro *TFrmCadastroBasico::campoMestre() const
{
    if (!m_descricao || m_descricao->chaveMestre.isEmpty())
        return nullptr;
    for (const CampoCadastro &c : m_descricao->campos)
        if (c.campo == m_descricao->chaveMestre)
            return &c;
    return nullptr;
}

QString TFrmCadastroBasico::textoMestre() const
{
    QWidget *m = editorMestre();
    return m ? textoDe(m).trimmed() : QString();
}

bool TFrmCadastroBasico::FValidaMestre()
{
    const CampoCadastro *c = campoMestre();
    QWidget *m = editorMestre();
    if (!c || !m || !ligado(m) || textoMestre().isEmpty() || !c->pesquisa || !repositorio())
        return true;
    defineValorBanco(m, valorBanco(m)); // shown padded, as it is looked up
    if (repositorio()->existePesquisa(*c->pesquisa, textoMestre()))
        return true;
    mostraMensagem(TipoMensagem::Informacao, m_maquina.tituloAvisos(QStringLiteral("Informação")),
                   c->mensagemValores.isEmpty() ? QStringLiteral("%1: código não cadastrado!").arg(c->rotulo)
                                                : c->mensagemValores);
    // The key typed belongs to the refused one.
    defineValorBanco(m, db::Valor());
    limpaChave();
    focaChave();
    return false;
}

void TFrmCadastroBasico::focaChave()
{
    // The leading part first while it is empty: the key is typed within it.
    QWidget *mestre = editorMestre();
    QWidget *alvo = mestre && ligado(mestre) && textoMestre().isEmpty() ? mestre : m_campoChave;
    if (alvo == m_campoChave && !m_partesChave.empty()) {
        // A key in parts is typed from its first, or in Consulta from the one part typed there.
        const int soEsta =
            m_descricao && Modo() == shell::ModoTela::Consulta ? m_descricao->parteConsulta : -1;
        alvo = soEsta >= 0 && std::size_t(soEsta) < m_partesChave.size() ? m_partesChave[std::size_t(soEsta)]
                                                                         : m_partesChave.front();
    }
    if (!alvo)
        return;
    alvo->setFocus();
    // Asked while the focus is leaving the key (a refused key): put it back once that ends.
    QTimer::singleShot(0, alvo, [c = alvo] {
        if (c->isEnabled() && c->isVisible() && !c->hasFocus())
            c->setFocus();
    });
}

void TFrmCadastroBasico::focaBotao(Botao b)
{
    QPushButton *p = botao(b);
    if (p && p->isEnabled() && p->isVisible())
        p->setFocus();
}

void TFrmCadastroBasico::definePainelPesquisa(QWidget *painel)
{
    auto *raiz = qobject_cast<QVBoxLayout *>(layout());
    if (!raiz || !painel)
        return;
    painel->setParent(this);
    painel->setProperty("Tag", 99); // no field: neither cleared nor disabled with them
    painel->setVisible(m_gridPesq->isVisible());
    raiz->insertWidget(raiz->indexOf(m_gridPesq), painel);
    m_painelPesquisa = painel;
}

void TFrmCadastroBasico::mostraGrade(bool mostra)
{
    // The grid takes the whole window: only Voltar stays beside it.
    // A bar that places Voltar keeps Sair too, and its own buttons go with the others.
    const bool soVoltarESair = voltarSoComGrade();
    if (mostra && !m_botoesSemGrade) {
        std::array<bool, QuantidadeBotoes> visiveis{};
        for (std::size_t i = 0; i < m_botoes.size(); ++i) {
            visiveis[i] = !m_botoes[i]->isHidden();
            if (Botao(i) != Botao::Voltar && !(soVoltarESair && Botao(i) == Botao::Sair))
                m_botoes[i]->hide();
        }
        m_botoesSemGrade = visiveis;
        if (soVoltarESair) {
            botao(Botao::Voltar)->show();
            m_propriosSemGrade.clear();
            for (QPushButton *b : m_ordemBarra)
                if (std::find(m_botoes.begin(), m_botoes.end(), b) == m_botoes.end()) {
                    m_propriosSemGrade.emplace_back(b, !b->isHidden());
                    b->hide();
                }
        }
    } else if (!mostra && m_botoesSemGrade) {
        for (std::size_t i = 0; i < m_botoes.size(); ++i)
            m_botoes[i]->setVisible((*m_botoesSemGrade)[i]);
        for (const auto &[b, visivel] : std::exchange(m_propriosSemGrade, {}))
            b->setVisible(visivel);
        botao(Botao::Anterior)->setVisible(m_vizinhosVisiveis && temBotao(Botao::Anterior));
        botao(Botao::Proximo)->setVisible(m_vizinhosVisiveis && temBotao(Botao::Proximo));
        m_botoesSemGrade.reset();
    }
    if (m_barraPesquisa)
        m_barraPesquisa->setVisible(mostra);
    if (m_painelPesquisa)
        m_painelPesquisa->setVisible(mostra);
    if (mostra && m_barraPesquisa) {
        // Nothing is read until the text typed is looked up.
        m_edtPesquisa->clear();
        m_gridPesq->clear();
        m_gridPesq->setRowCount(0);
        m_gridPesq->setColumnCount(0);
        m_areaCampos->hide();
        m_gridPesq->show();
        m_edtPesquisa->setFocus();
        alargaParaGrade();
        PAbrePesquisa();
    } else if (mostra) {
        PPreencheGradePesquisa();
        m_areaCampos->hide();
        m_gridPesq->show();
        m_gridPesq->raise();
        m_gridPesq->setFocus();
        if (m_painelPesquisa)
            m_painelPesquisa->setFocus();
        alargaParaGrade();
    } else {
        m_gridPesq->hide();
        m_areaCampos->show();
        if (m_tamanhoSemGrade && isVisible())
            (qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this)
                ->setGeometry(*m_tamanhoSemGrade);
        m_tamanhoSemGrade.reset();
    }
    if (m_rolagem) // the fields' scroll area goes and comes back with them
        m_rolagem->setVisible(!mostra);
    if (m_divisor) // and so does the register's panel beside them
        m_divisor->setVisible(!mostra);
}

void TFrmCadastroBasico::alargaParaGrade()
{
    if (!isVisible())
        return;
    // A small register's window holds a row or two of the grid: it grows to show a screenful of
    // rows and every column whole, within the space it has, and shrinks back on Voltar.
    QWidget *janela = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    QSize livre = janela->parentWidget() ? janela->parentWidget()->size() : QSize();
    if (livre.isEmpty())
        livre = screen() ? screen()->availableSize() : QSize(1366, 768);
    const QSize moldura = janela->size() - size();
    const int linha = m_gridPesq->verticalHeader()->defaultSectionSize();
    int largura = m_gridPesq->verticalHeader()->sizeHint().width() +
                  m_gridPesq->verticalScrollBar()->sizeHint().width() + 4;
    for (int c = 0; c < m_gridPesq->columnCount(); ++c)
        largura += m_gridPesq->columnWidth(c);
    const int linhas = std::min(m_gridPesq->rowCount(), 15);
    const int alturaGrade = m_gridPesq->horizontalHeader()->sizeHint().height() + (linhas + 1) * linha;
    // What the window holds besides the grid: Voltar and the status bar.
    const int resto = botao(Botao::Voltar)->sizeHint().height() + m_barraStatus->sizeHint().height() + 40;
    const QSize desejado(
        std::min(std::max(width(), largura + 24), livre.width() - moldura.width() - 8),
        std::min(std::max(height(), alturaGrade + resto), livre.height() - moldura.height() - 8));
    if (desejado == size())
        return;
    if (!m_tamanhoSemGrade)
        m_tamanhoSemGrade = janela->geometry();
    janela->resize(desejado + moldura);
    // Kept inside the space it has.
    QPoint p = janela->pos();
    p.setX(std::max(0, std::min(p.x(), livre.width() - janela->width())));
    p.setY(std::max(0, std::min(p.y(), livre.height() - janela->height())));
    janela->move(p);
}

void TFrmCadastroBasico::mostraEstado(const QString &texto)
{
    m_paineis[0]->setText(texto);
    m_avisoGravacao->clear();
}

void TFrmCadastroBasico::mostraDados()
{
    m_avisoGravacao->clear(); // another record: the last save is no longer what is on screen
    PMostraDados();
}

void TFrmCadastroBasico::gravaDados()
{
    PGravaDados();
    m_chaveGravada = m_campoChave ? textoDe(m_campoChave).trimmed() : QString();
    // A key typed in parts is told part by part in the order of its fields, not joined by the
    // separator it is stored with; short enough for the status bar of a small register.
    QStringList partes;
    for (QLineEdit *parte : m_partesChave)
        if (parte && !parte->text().trimmed().isEmpty())
            partes << parte->text().trimmed();
    m_chaveMostrada = partes.isEmpty() ? m_chaveGravada : partes.join(QStringLiteral(" / "));
}

void TFrmCadastroBasico::gravou()
{
    // The fields are cleared for the next one: the clerk is told what went in, and under which code.
    const QString entidade = Entidade().isEmpty() ? QStringLiteral("Registro") : Entidade();
    const QString fim = Genero() == u"a" ? QStringLiteral("gravada.") : QStringLiteral("gravado.");
    m_avisoGravacao->setText(m_chaveMostrada.isEmpty() ? entidade + u' ' + fim
                                                       : entidade + u' ' + m_chaveMostrada + u' ' + fim);
    m_avisoGravacao->show(); // a form that rearranged its bar may have left it hidden
    Q_EMIT registroGravado(m_chaveGravada);
}

void TFrmCadastroBasico::mostraBotoes(const Botoes &botoes)
{
    for (std::size_t i = 0; i < m_botoes.size(); ++i)
        if (Botao(i) != Botao::Sair)
            m_botoes[i]->setEnabled(botoes.habilitado[i]);
    m_vizinhosVisiveis = botoes.anteriorProximoVisiveis;
    if (!m_gridPesq->isVisible()) {
        botao(Botao::Anterior)->setVisible(botoes.anteriorProximoVisiveis && temBotao(Botao::Anterior));
        botao(Botao::Proximo)->setVisible(botoes.anteriorProximoVisiveis && temBotao(Botao::Proximo));
    }
    limitaVizinhos();
    PMostraBotoes();
}

void TFrmCadastroBasico::limitaVizinhos()
{
    if (!m_descricao || m_descricao->navegacaoCircular || !m_registro || !repositorio())
        return;
    QPushButton *anterior = botao(Botao::Anterior), *proximo = botao(Botao::Proximo);
    if (!anterior->isEnabled() && !proximo->isEnabled())
        return;
    // Each stops at its end: disabled when no record lies beyond on its side.
    const QStringList chaves = repositorio()->chaves();
    const qsizetype i = chaves.indexOf(db::paraTexto(m_registro->at(m_descricao->chave.campo)));
    const bool focado = proximo->hasFocus() || anterior->hasFocus();
    anterior->setEnabled(anterior->isEnabled() && i > 0);
    proximo->setEnabled(proximo->isEnabled() && i >= 0 && i < chaves.size() - 1);
    if (focado && !proximo->hasFocus() && !anterior->hasFocus())
        focaBotao(proximo->isEnabled() ? Botao::Proximo : Botao::Anterior);
}

QString TFrmCadastroBasico::textoChave()
{
    // A key in parts is whole only with each part typed; Consulta finds it by one of them.
    if (!m_partesChave.empty() && Modo() != shell::ModoTela::Consulta &&
        std::any_of(m_partesChave.begin(), m_partesChave.end(),
                    [](const QLineEdit *p) { return p->text().trimmed().isEmpty(); }))
        return {};
    const QString texto = textoDe(m_campoChave);
    if (!m_descricao || !m_descricao->normalizaChave || texto.trimmed().isEmpty())
        return texto;
    // The editor shows the key as it is stored, so the clerk sees what was looked up.
    const QString chave = m_descricao->normalizaChave(texto.trimmed());
    if (auto *e = qobject_cast<QLineEdit *>(m_campoChave); e && e->text() != chave)
        e->setText(chave);
    else if (auto *p = qobject_cast<EditorPesquisa *>(m_campoChave); p && p->codigo()->text() != chave)
        p->defineValor(chave);
    return chave;
}

void TFrmCadastroBasico::limpaChave()
{
    if (auto *p = qobject_cast<EditorPesquisa *>(m_campoChave))
        p->defineValor(QString());
    else if (auto *e = qobject_cast<QLineEdit *>(m_campoChave))
        e->clear();
}

bool TFrmCadastroBasico::tabelaVazia()
{
    RepositorioCadastro *r = repositorio();
    return r && r->chaves().isEmpty();
}

bool TFrmCadastroBasico::recusaChave()
{
    if (!m_descricao || !m_descricao->confereChave || !CnCorvane())
        return false;
    QString chave = textoChave().trimmed();
    if (auto *c = qobject_cast<EditorCodigo *>(m_campoChave))
        chave = c->valor(); // as it is looked up
    Recusa r = m_descricao->confereChave(*CnCorvane(), chave, Modo());
    if (r.aceita())
        return false;
    if (r.limpaCampo)
        limpaChave();
    r.limpaCampo = false;
    r.campo.clear(); // the machine puts the focus back on the key
    mostraRecusa(this, r);
    return true;
}

bool TFrmCadastroBasico::recusaModo(Botao b)
{
    const std::optional<ModoTela> para = FModoDoBotao(b);
    if (!m_descricao || !m_descricao->recusaModo || !para)
        return false;
    Recusa r = m_descricao->recusaModo(registroNaTela(), *para);
    if (r.aceita())
        return false;
    r.campo.clear(); // a mode refused leaves the focus where it is
    mostraRecusa(this, r);
    return true;
}

bool TFrmCadastroBasico::tabelaMestreVazia()
{
    const CampoCadastro *c = campoMestre();
    return c && c->pesquisa && CnCorvane() &&
           CnCorvane()
               ->consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM %1").arg(c->pesquisa->tabela))
               .vazio();
}

void TFrmCadastroBasico::imprimeLista()
{
    PedidoLista p;
    p.titulo1 = windowTitle().toUpper(); // accented letters too: "OPERAÇÕES"
    p.esquerda2 = globais().NomeFilialAtual;
    p.esquerda3 = globais().TituloSistema;
    p.opcaoMenu = objectName();
    PImprimeLista(p);
    if (!p.cancelado && impressoraListaCadastro())
        impressoraListaCadastro()(p);
}

// ---------------------------------------------------------------- the register's steps

void TFrmCadastroBasico::PIniciaTransacao()
{
    if (db::Conexao *c = CnCorvane())
        c->iniciarTransacao();
}

void TFrmCadastroBasico::PConfirmaTransacao()
{
    if (db::Conexao *c = CnCorvane())
        c->confirmarTransacao();
}

void TFrmCadastroBasico::PDesfazTransacao()
{
    if (db::Conexao *c = CnCorvane())
        c->desfazerTransacao();
}

void TFrmCadastroBasico::PFocaCampoSeguinte()
{
    if (!m_campoChave)
        return;
    QWidget *base = m_campoChave->focusProxy() ? m_campoChave->focusProxy() : m_campoChave;
    for (QWidget *w = base->nextInFocusChain(); w && w != base; w = w->nextInFocusChain()) {
        if (!m_areaCampos->isAncestorOf(w))
            continue;
        if (w->isEnabled() && aVista(w) && (w->focusPolicy() & Qt::TabFocus)) {
            mostraCampo(w);
            w->setFocus();
            return;
        }
    }
}

bool TFrmCadastroBasico::FLocalizaChave()
{
    RepositorioCadastro *r = repositorio();
    if (!r)
        return false;
    QString chave = textoChave().trimmed();
    if (auto *c = qobject_cast<EditorCodigo *>(m_campoChave)) {
        chave = c->valor();
        c->setText(chave);
    }
    if (!m_partesChave.empty() && Modo() == shell::ModoTela::Consulta) {
        QStringList partes, chaves;
        for (QLineEdit *p : m_partesChave)
            partes << p->text();
        if (std::any_of(partes.begin(), partes.end(),
                        [](const QString &p) { return p.trimmed().isEmpty(); })) {
            // One part typed: the first key of the leading part that has it.
            for (const auto &[mestre, k] : r->chavesInteiras())
                if (mestre == textoMestre())
                    chaves << k;
            chave = FChavePorPartes(*m_descricao, chaves, partes);
            if (!chave.isEmpty())
                defineValorBanco(m_campoChave, chave);
        }
    }
    m_registro = r->localiza(chave, textoMestre());
    return m_registro.has_value();
}

void TFrmCadastroBasico::PMostraDados()
{
    if (!m_registro)
        return;
    for (const auto &[campo, valor] : *m_registro)
        if (QWidget *e = editor(campo))
            defineValorBanco(e, valor);
}

void TFrmCadastroBasico::PGeraChave()
{
    if (RepositorioCadastro *r = repositorio())
        defineValorBanco(m_campoChave, r->proximaChave());
}

void TFrmCadastroBasico::PGravaDados()
{
    if (Modo() == shell::ModoTela::Inclusao && !m_maquina.ChaveDigitada())
        PGeraChave();
    RepositorioCadastro *r = repositorio();
    if (!r)
        return;
    RepositorioCadastro::Registro reg;
    for (const auto &[campo, e] : m_editores)
        reg[campo] = valorBanco(e);
    const QString proposto = m_campoChave ? m_campoChave->property(kCodigoProposto).toString() : QString();
    if (Modo() == shell::ModoTela::Inclusao &&
        (!m_maquina.ChaveDigitada() ||
         (!proposto.isEmpty() && textoDe(m_campoChave).trimmed() == proposto))) {
        std::function<QString()> proximo;
        if (m_descricao->proximoCodigo && !campoMestre() && CnCorvane())
            proximo = [this] { return m_descricao->proximoCodigo(*CnCorvane(), sessaoAtual()); };
        defineValorBanco(m_campoChave, r->insereComChaveNova(reg, proximo));
    } else if (Modo() == shell::ModoTela::Inclusao)
        r->insere(reg);
    else if (Modo() == shell::ModoTela::Alteracao)
        r->altera(reg);
    else
        return;
    if (m_descricao->registraMudanca && CnCorvane())
        m_descricao->registraMudanca(*CnCorvane(), sessaoAtual(), *m_descricao, registroNaTela(),
                                     FLetraModo(Modo()));
}

bool TFrmCadastroBasico::FValidaDados()
{
    if (editorOutraChave()) {
        confereOutraChave(); // Ok looks the other key up, as Enter does
        return false;
    }
    if (!FValidaMestre() || !m_maquina.FValidaChave())
        return false;
    if (!m_descricao)
        return true;
    // Every field's own rules, in screen order, before anything is written.
    for (const CampoCadastro &c : m_descricao->campos) {
        QWidget *e = editor(c.campo);
        const QString erro = erroDoValor(c, e, false);
        if (!erro.isEmpty()) {
            mostraMensagem(TipoMensagem::Informacao,
                           m_maquina.tituloAvisos(QStringLiteral("Informação"), erro), erro);
            mostraCampo(e);
            if (e->isEnabled())
                e->setFocus();
            return false;
        }
        if (!verificaCampo(c, e, false, false))
            return false;
    }
    if (!m_descricao->validaRegistro || !CnCorvane())
        return true;
    RepositorioCadastro::Registro r = registroNaTela();
    if (!mostraRecusaDoRegistro(m_descricao->validaRegistro(*CnCorvane(), *m_descricao, r)))
        return false;
    // The check may store values normalised (document digits, an unknown letter emptied).
    for (const auto &[campo, valor] : r)
        if (QWidget *e = editor(campo); e && campo != m_descricao->chave.campo)
            defineValorBanco(e, valor);
    return true;
}

QString TFrmCadastroBasico::erroDoValor(const CampoCadastro &c, QWidget *e, bool vazioAceito)
{
    if (auto *v = qobject_cast<EditorValor *>(e); v && !v->valido())
        return QStringLiteral("%1: valor inválido!").arg(c.rotulo);
    if (auto *d = qobject_cast<EditorData *>(e); d && !d->vazio() && !d->valor().isValid())
        return QStringLiteral("%1: data inválida!").arg(c.rotulo);
    db::Valor valor = valorBanco(e);
    if (vazioAceito && (db::ehNulo(valor) || db::paraTexto(valor).trimmed().isEmpty()))
        return {};
    // A code longer than the key names the row by its other column: the field takes the row's key,
    // and a code no row holds is refused rather than cut to the key's width.
    if (c.tipo == TipoCampo::Pesquisa && c.pesquisa && !c.pesquisa->campoAlternativo.isEmpty() &&
        repositorio() && !db::ehNulo(valor) && db::paraTexto(valor).trimmed().size() > c.largura) {
        const std::optional<QString> chave =
            repositorio()->chavePorAlternativo(*c.pesquisa, db::paraTexto(valor));
        if (!chave)
            return c.mensagemValores.isEmpty() ? QStringLiteral("%1: código não cadastrado!").arg(c.rotulo)
                                               : c.mensagemValores;
        defineValorBanco(e, *chave);
        valor = valorBanco(e);
    }
    if (QString erro = FValidaCampo(c, valor); !erro.isEmpty())
        return erro;
    // A looked-up code must be registered, or saving would leave it pointing nowhere.
    if (c.tipo == TipoCampo::Pesquisa && c.pesquisa && repositorio() && !db::ehNulo(valor) &&
        !repositorio()->existePesquisa(*c.pesquisa, db::paraTexto(valor)))
        return c.mensagemValores.isEmpty() ? QStringLiteral("%1: código não cadastrado!").arg(c.rotulo)
                                           : c.mensagemValores;
    return {};
}

QString TFrmCadastroBasico::motivoBloqueioExclusao()
{
    if (!repositorio() || !m_registro || !CnCorvane())
        return {};
    return FMotivoBloqueioExclusao(*CnCorvane(), *m_descricao, *m_registro);
}

bool TFrmCadastroBasico::mostraVizinhoAposExclusao()
{
    RepositorioCadastro *r = repositorio();
    if (!r || !m_registro)
        return false;
    const QChar separador(0x1F);
    const QString excluida =
        mestreDe(*m_registro) + separador + db::paraTexto(m_registro->at(m_descricao->chave.campo));
    QString anterior, seguinte;
    for (const auto &[mestre, chave] : r->chavesInteiras()) {
        const QString k = mestre + separador + chave;
        if (k < excluida)
            anterior = k;
        else if (k > excluida && seguinte.isEmpty())
            seguinte = k;
    }
    const QString vizinha = seguinte.isEmpty() ? anterior : seguinte;
    if (vizinha.isEmpty()) {
        m_registro.reset();
        return false;
    }
    mostraRegistroDaChave(vizinha.section(separador, 1), vizinha.section(separador, 0, 0));
    return true;
}

void TFrmCadastroBasico::PExcluiRegistroAtual()
{
    RepositorioCadastro *r = repositorio();
    if (r && m_registro && CnCorvane()) {
        // Rows of other tables pointing to it would be left dangling.
        const QString motivo = FMotivoBloqueioExclusao(*CnCorvane(), *m_descricao, *m_registro);
        if (!motivo.isEmpty())
            throw ErroNegocio(motivo);
    }
    if (!r || !m_registro)
        return;
    if (m_descricao->registraMudanca && CnCorvane())
        m_descricao->registraMudanca(*CnCorvane(), sessaoAtual(), *m_descricao, registroNaTela(),
                                     QStringLiteral("E"));
    r->exclui(db::paraTexto(m_registro->at(m_descricao->chave.campo)), mestreDe(*m_registro));
}

QString TFrmCadastroBasico::mestreDe(const RepositorioCadastro::Registro &registro) const
{
    if (!m_descricao || m_descricao->chaveMestre.isEmpty())
        return {};
    const auto it = registro.find(m_descricao->chaveMestre);
    return it == registro.end() || db::ehNulo(it->second) ? QString() : db::paraTexto(it->second).trimmed();
}

void TFrmCadastroBasico::mostraRegistroDaChave(const QString &chave, const QString &mestre)
{
    if (RepositorioCadastro *r = repositorio()) {
        m_registro = r->localiza(chave, mestre);
        PMostraDados();
    }
}

void TFrmCadastroBasico::mostraVizinho(Sentido sentido)
{
    RepositorioCadastro *r = repositorio();
    if (!r || !m_registro)
        return;
    // The whole key as one text; the separator is no character a code is typed with.
    const QChar separador(0x1F);
    const QStringList chaves = FChavesNavegacao(separador);
    const QString atual =
        mestreDe(*m_registro) + separador + db::paraTexto(m_registro->at(m_descricao->chave.campo));
    if (chaves.isEmpty()) {
        // Another workstation removed every row since this one was shown.
        const auto &porModo = m_descricao->mensagens.tabelaVaziaPorModo;
        if (const auto texto = porModo.find(QStringLiteral("N")); texto != porModo.end())
            mostraMensagem(TipoMensagem::Aviso,
                           m_maquina.tituloAvisos(QStringLiteral("Atenção"), texto->second), texto->second);
        return;
    }
    const qsizetype i = chaves.indexOf(atual);
    const bool fim = i >= 0 && (sentido == Sentido::Proximo ? i == chaves.size() - 1 : i == 0);
    if (fim && !m_descricao->navegacaoCircular)
        return;
    if (fim)
        QApplication::beep(); // round to the other end
    if (const std::optional<QString> vizinha = FChaveVizinha(chaves, atual, sentido))
        mostraRegistroDaChave(vizinha->section(separador, 1), vizinha->section(separador, 0, 0));
    mostraBotoes(m_maquina.botoes());
}

QStringList TFrmCadastroBasico::FChavesNavegacao(QChar separador)
{
    QStringList chaves;
    if (RepositorioCadastro *r = repositorio())
        for (const auto &[mestre, chave] : r->chavesInteiras())
            chaves << mestre + separador + chave;
    return chaves;
}

void TFrmCadastroBasico::PProximoRegistro()
{
    mostraVizinho(Sentido::Proximo);
}

void TFrmCadastroBasico::PRegistroAnterior()
{
    mostraVizinho(Sentido::Anterior);
}

bool TFrmCadastroBasico::buscaNaGrade(const QKeyEvent &tecla)
{
    using Busca = DescricaoCadastro::BuscaPesquisa;
    if (!m_descricao || m_descricao->buscaPesquisa == Busca::Nenhuma)
        return false;
    if (tecla.key() == Qt::Key_Up || tecla.key() == Qt::Key_Down || tecla.key() == Qt::Key_Escape) {
        m_textoBusca.clear();
        return false;
    }
    const QString t = tecla.text();
    if (t.isEmpty() || !t.at(0).isPrint() || (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    m_textoBusca += t.toUpper();
    int achada = -1;
    for (int i = 0; i < m_gridPesq->rowCount() && achada < 0; ++i) {
        const QTableWidgetItem *item = m_gridPesq->item(i, m_colunaBusca);
        const QString valor = item ? item->text().toUpper() : QString();
        if (m_descricao->buscaPesquisa == Busca::ComecaCom ? valor.startsWith(m_textoBusca)
                                                           : valor >= m_textoBusca)
            achada = i;
    }
    if (achada < 0) {
        achada = 0;
        if (m_descricao->buscaPesquisa == Busca::ComecaCom)
            m_textoBusca.clear();
    }
    if (m_gridPesq->rowCount() > 0)
        m_gridPesq->selectRow(achada);
    return true;
}

void TFrmCadastroBasico::PPreencheGradePesquisa()
{
    m_textoBusca.clear();
    RepositorioCadastro *r = repositorio();
    if (!r)
        return;
    const db::Resultado linhas = r->lista();
    QStringList titulos;
    std::vector<const CampoCadastro *> campos;
    auto titulo = [](const CampoCadastro &c) {
        return c.tituloPesquisa.isEmpty() ? c.rotulo : c.tituloPesquisa;
    };
    if (const CampoCadastro *mestre = campoMestre()) {
        titulos << titulo(*mestre);
        campos.push_back(mestre);
    }
    titulos << titulo(m_descricao->chave);
    campos.push_back(&m_descricao->chave);
    for (const CampoCadastro &c : m_descricao->campos) {
        if (&c == campoMestre() || !c.naTabela)
            continue;
        titulos << titulo(c);
        campos.push_back(&c);
    }
    if (!m_descricao->colunasPesquisa.isEmpty()) {
        // The register's own columns, in its order.
        std::vector<const CampoCadastro *> escolhidos;
        titulos.clear();
        for (const QString &coluna : m_descricao->colunasPesquisa)
            for (const CampoCadastro *c : campos)
                if (c->campo == coluna) {
                    escolhidos.push_back(c);
                    titulos << titulo(*c);
                }
        campos = escolhidos;
    }
    // Amounts and quantities as their editors show them ("17,50").
    auto texto = [](const db::Linha &l, const CampoCadastro &c) {
        if ((c.tipo == TipoCampo::Valor || c.tipo == TipoCampo::Quantidade) && !l.nulo(c.campo))
            return db::paraDecimal(l.valor(c.campo))
                .texto(c.tipo == TipoCampo::Valor ? 2 : 4, QLatin1Char(','));
        const QString t = l.texto(c.campo).trimmed();
        if (c.tipo == TipoCampo::Cep && t.size() == 8) // stored as digits, shown under its mask
            return t.left(5) + QLatin1Char('-') + t.mid(5);
        return FLegendaValor(c, t);
    };
    const QString colunaBusca =
        m_descricao->ordemPesquisa.isEmpty() ? m_descricao->chave.campo : m_descricao->ordemPesquisa;
    m_colunaBusca = 0;
    for (std::size_t c = 0; c < campos.size(); ++c)
        if (campos[c]->campo == colunaBusca)
            m_colunaBusca = int(c);
    // With a search line, the rows holding the text typed in a column shown.
    const QString procurado = m_edtPesquisa ? m_edtPesquisa->text().trimmed() : QString();
    std::vector<int> mostradas;
    for (int i = 0; i < linhas.quantidade(); ++i) {
        bool tem = procurado.isEmpty();
        for (std::size_t c = 0; c < campos.size() && !tem; ++c)
            tem = texto(linhas[i], *campos[c]).contains(procurado, Qt::CaseInsensitive);
        if (tem)
            mostradas.push_back(i);
    }
    m_gridPesq->clear();
    m_gridPesq->setColumnCount(int(campos.size()));
    m_gridPesq->setHorizontalHeaderLabels(titulos);
    m_gridPesq->setRowCount(int(mostradas.size()));
    for (int linha = 0; linha < int(mostradas.size()); ++linha) {
        const int i = mostradas[std::size_t(linha)];
        for (std::size_t c = 0; c < campos.size(); ++c) {
            auto *item = new QTableWidgetItem(texto(linhas[i], *campos[c]));
            if (campos[c]->tipo == TipoCampo::Valor || campos[c]->tipo == TipoCampo::Quantidade)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_gridPesq->setItem(linha, int(c), item);
        }
        // The row's whole key, whichever columns show it.
        m_gridPesq->item(linha, 0)->setData(
            Qt::UserRole,
            QStringList{linhas[i].texto(m_descricao->chave.campo).trimmed(),
                        campoMestre() ? linhas[i].texto(m_descricao->chaveMestre).trimmed() : QString()});
    }
    m_gridPesq->resizeColumnsToContents(); // captions and values whole
    if (!mostradas.empty())
        m_gridPesq->selectRow(0);
}

void TFrmCadastroBasico::GridPesqSeleciona()
{
    const int linha = m_gridPesq->currentRow();
    if (linha < 0 || !m_gridPesq->item(linha, 0))
        return;
    const QStringList chave = m_gridPesq->item(linha, 0)->data(Qt::UserRole).toStringList();
    if (RepositorioCadastro *r = repositorio(); r && chave.size() == 2)
        m_registro = r->localiza(chave[0], chave[1]);
    executa([this] { m_maquina.PSelecionaPesquisa(); });
}

void TFrmCadastroBasico::GridPesqExclui()
{
    const int linha = m_gridPesq->currentRow();
    RepositorioCadastro *r = repositorio();
    if (linha < 0 || !m_gridPesq->item(linha, 0) || !r)
        return;
    const QStringList chave = m_gridPesq->item(linha, 0)->data(Qt::UserRole).toStringList();
    if (chave.size() != 2 || !(m_registro = r->localiza(chave[0], chave[1])))
        return;
    PMostraDados(); // the hidden fields hold the record, as a deletion reads it from them
    if (!m_maquina.PExcluiRegistro())
        return;
    PPreencheGradePesquisa();
    if (m_gridPesq->rowCount() == 0) {
        m_maquina.clica(Botao::Cancelar); // nothing left to search
        return;
    }
    m_gridPesq->selectRow(std::min(linha, m_gridPesq->rowCount() - 1));
    m_gridPesq->setFocus();
}

void TFrmCadastroBasico::PImprimeLista(PedidoLista &pedido)
{
    // Lista clears the key first, so a key still on screen is the one typed to be listed.
    if (m_descricao && CnCorvane())
        PMontaListaCadastro(*CnCorvane(), sessaoAtual(), *m_descricao, pedido, textoChave().trimmed());
}

bool PAbreAlteracaoNaChave(TFrmCadastroBasico &form, const QString &chave)
{
    form.maquina().clica(Botao::Alterar);
    auto *campo = qobject_cast<QLineEdit *>(form.CampoChave());
    if (form.Modo() != ModoTela::Alteracao || !campo || !campo->isEnabled())
        return false;
    campo->setFocus();
    campo->setText(chave);
    form.maquina().PSaidaCampoChave(true);
    return form.Modo() == ModoTela::Alteracao && !campo->isEnabled();
}

} // namespace shell
