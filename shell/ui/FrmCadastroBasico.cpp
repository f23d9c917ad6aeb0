#include "FrmCadastroBasico.h"

#include "Editores.h"
#include "NiveisAcesso.h"
#include "UtilForms.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

QPointer<TFrmCadastroBasico> FrmCadastroBasico;

namespace {

struct DefBotao
{
    Botao botao;
    const char *nome;
    const char *legenda;
    const char *dica;
};

const DefBotao defBotoes[] = {
    {Botao::Incluir, "BtIncluir", "&Inclusão", "F2 - Inclusão"},
    {Botao::Alterar, "BtAlterar", "&Alteração", "F3 - Alteração"},
    {Botao::Excluir, "BtExcluir", "&Exclusão", "F4 - Exclusão"},
    {Botao::Sair, "BtSair", "&Sair", "Alt+S - Sair"},
    {Botao::Consulta, "BtConsulta", "&Consulta", "F5 - Consulta"},
    {Botao::Lista, "BtLista", "&Lista", "F6 - Listagem"},
    {Botao::Pesquisa, "BtPesquisa", "&Pesquisa", "F8 - Pesquisa"},
    {Botao::Voltar, "BtVoltar", "&Voltar", ""},
    {Botao::Ok, "BtOk", "&Ok", "Alt+O - Confirma a operação atual"},
    {Botao::Cancelar, "BtCancelar", "&Cancelar", "Alt+C - Cancela a operação atual"},
    {Botao::Anterior, "BtAnterior", "A&nterior", "Alt+N - Seleciona o registro anterior"},
    {Botao::Proximo, "BtProximo", "&Próximo", "Alt+P - Seleciona o próximo registro"},
};

QString textoDe(QWidget *w)
{
    if (auto *p = qobject_cast<EditorPesquisa *>(w))
        return p->codigo()->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return {};
}

bool ehEntrada(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
           qobject_cast<QTextEdit *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QComboBox *>(w) ||
           qobject_cast<QListWidget *>(w) || ehGrupoRadio(w);
}

} // namespace

TFrmCadastroBasico::TFrmCadastroBasico(const DescricaoCadastro *descricao, QWidget *parent)
    : TFrmChildBasico(parent), m_descricao(descricao), m_maquina(*this)
{
    setWindowTitle(QStringLiteral("Cadastro Básico"));
    montaTela();
    if (m_descricao) {
        setObjectName(m_descricao->nomeForm);
        setWindowTitle(m_descricao->titulo);
        montaCampos();
    }
}

TFrmCadastroBasico::~TFrmCadastroBasico() = default;

void TFrmCadastroBasico::montaTela()
{
    auto *raiz = new QVBoxLayout(this);
    m_areaCampos = new QWidget(this);
    m_areaCampos->setObjectName(QStringLiteral("AreaCampos"));
    m_gradeCampos = new QGridLayout(m_areaCampos);
    raiz->addWidget(m_areaCampos, 1);

    m_gridPesq = new QTableWidget(this);
    m_gridPesq->setObjectName(QStringLiteral("GridPesq"));
    m_gridPesq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridPesq->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridPesq->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridPesq->setFrameShape(QFrame::NoFrame);
    m_gridPesq->hide();
    raiz->addWidget(m_gridPesq, 1);
    connect(m_gridPesq, &QTableWidget::cellDoubleClicked, this, [this] { GridPesqSeleciona(); });

    for (const DefBotao &d : defBotoes) {
        auto *b = new QPushButton(QString::fromUtf8(d.legenda), this);
        b->setObjectName(QLatin1String(d.nome));
        b->setToolTip(QString::fromUtf8(d.dica));
        b->setFixedSize(86, 25);
        m_botoes[std::size_t(d.botao)] = b;
        const Botao qual = d.botao;
        connect(b, &QPushButton::clicked, this, [this, qual] {
            if (qual == Botao::Sair)
                fecha();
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
    raiz->addLayout(linha({Botao::Ok, Botao::Cancelar}, true));
    raiz->addLayout(linha({Botao::Anterior, Botao::Proximo}, true));
    raiz->addLayout(linha({Botao::Incluir, Botao::Alterar, Botao::Excluir, Botao::Sair}, false));
    raiz->addLayout(linha({Botao::Consulta, Botao::Lista, Botao::Pesquisa, Botao::Voltar}, false));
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
    m_paineis[0]->setAlignment(Qt::AlignCenter);
    raiz->addWidget(m_barraStatus);
}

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
    int linha = 0;
    auto adiciona = [&](const CampoCadastro &c) {
        QWidget *e = criaEditor(c, busca(c.pesquisa), m_areaCampos);
        if (c.tipo != TipoCampo::Marca)
            m_gradeCampos->addWidget(new QLabel(c.rotulo, m_areaCampos), linha, 0);
        m_gradeCampos->addWidget(e, linha++, 1);
        m_editores[c.campo] = e;
        return e;
    };
    QWidget *chave = adiciona(m_descricao->chave);
    for (const CampoCadastro &c : m_descricao->campos)
        adiciona(c);
    m_gradeCampos->setRowStretch(linha, 1);
    PConfiguraCadastro(chave, m_descricao->entidade, m_descricao->chaveDigitada);
    m_maquina.PDefineMensagens(m_descricao->mensagens);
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
    if (!m_mostrado) {
        m_mostrado = true;
        executa([this] { m_maquina.FormShow(); });
    }
}

void TFrmCadastroBasico::executa(const std::function<void()> &acao)
{
    // Errors of saving and deleting reach the user; the mode and the typed data stay.
    try {
        acao();
    } catch (const ErroNegocio &e) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção!"), e.texto());
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}

bool TFrmCadastroBasico::eventFilter(QObject *objeto, QEvent *evento)
{
    QWidget *alvoChave =
        m_campoChave ? (m_campoChave->focusProxy() ? m_campoChave->focusProxy() : m_campoChave) : nullptr;
    if (objeto == alvoChave && evento->type() == QEvent::FocusOut) {
        // Only a key left with Enter is checked; Tab and the mouse move freely.
        const bool porEnter = FUltimaTeclaEnter();
        executa([this, porEnter] { m_maquina.PSaidaCampoChave(porEnter); });
        return false;
    }
    if (evento->type() == QEvent::KeyPress && (objeto == m_gridPesq || objeto == m_gridPesq->viewport())) {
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

#define TECLA_BOTAO(funcao, numero)                                                                          \
    bool TFrmCadastroBasico::funcao(int &tecla)                                                              \
    {                                                                                                        \
        if (!TFrmChildBasico::funcao(tecla))                                                                 \
            return false;                                                                                    \
        executa([this] { m_maquina.teclaFuncao(numero); });                                                  \
        return true;                                                                                         \
    }
TECLA_BOTAO(FTeclaF2, 2)
TECLA_BOTAO(FTeclaF3, 3)
TECLA_BOTAO(FTeclaF4, 4)
TECLA_BOTAO(FTeclaF5, 5)
TECLA_BOTAO(FTeclaF6, 6)
TECLA_BOTAO(FTeclaF8, 8)
TECLA_BOTAO(FTeclaF9, 9)
#undef TECLA_BOTAO

bool TFrmCadastroBasico::FPodeFechar(int &tecla)
{
    if (!TFrmChildBasico::FPodeFechar(tecla))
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
    if (!m_campoChave)
        return;
    if (qobject_cast<EditorPesquisa *>(m_campoChave))
        static_cast<EditorPesquisa *>(m_campoChave)->codigo()->setEnabled(h);
    else
        m_campoChave->setEnabled(h);
}

void TFrmCadastroBasico::focaChave()
{
    if (!m_campoChave)
        return;
    m_campoChave->setFocus();
    // Asked while the focus is leaving the key (a refused key): put it back once that ends.
    QTimer::singleShot(0, m_campoChave, [c = m_campoChave] {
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

bool TFrmCadastroBasico::okTemFoco()
{
    return botao(Botao::Ok)->hasFocus();
}

void TFrmCadastroBasico::mostraGrade(bool mostra)
{
    if (mostra) {
        PPreencheGradePesquisa();
        m_areaCampos->hide();
        m_gridPesq->show();
        m_gridPesq->raise();
        m_gridPesq->setFocus();
    } else {
        m_gridPesq->hide();
        m_areaCampos->show();
    }
}

void TFrmCadastroBasico::mostraEstado(const QString &texto)
{
    m_paineis[0]->setText(texto);
}

void TFrmCadastroBasico::mostraBotoes(const Botoes &botoes)
{
    for (std::size_t i = 0; i < m_botoes.size(); ++i)
        if (Botao(i) != Botao::Sair)
            m_botoes[i]->setEnabled(botoes.habilitado[i]);
    botao(Botao::Anterior)->setVisible(botoes.anteriorProximoVisiveis);
    botao(Botao::Proximo)->setVisible(botoes.anteriorProximoVisiveis);
}

QString TFrmCadastroBasico::textoChave()
{
    return textoDe(m_campoChave);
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

void TFrmCadastroBasico::imprimeLista()
{
    PedidoLista p;
    p.titulo1 = windowTitle().toUpper(); // accented letters too: "OPERAÇÕES"
    p.esquerda2 = globais().NomeFilialAtual;
    p.esquerda3 = globais().TituloSistema;
    p.opcaoMenu = objectName();
    PImprimeLista(p);
    if (impressoraListaCadastro())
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
    QWidget *pai = m_campoChave->parentWidget();
    for (QWidget *w = base->nextInFocusChain(); w && w != base; w = w->nextInFocusChain()) {
        if (!pai->isAncestorOf(w))
            continue;
        if (w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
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
    m_registro = r->localiza(chave);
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
    if (Modo() == QLatin1String("I") && !m_maquina.ChaveDigitada())
        PGeraChave();
    RepositorioCadastro *r = repositorio();
    if (!r)
        return;
    RepositorioCadastro::Registro reg;
    for (const auto &[campo, e] : m_editores)
        reg[campo] = valorBanco(e);
    if (Modo() == QLatin1String("I"))
        r->insere(reg);
    else if (Modo() == QLatin1String("A"))
        r->altera(reg);
}

bool TFrmCadastroBasico::FValidaDados()
{
    if (!m_maquina.FValidaChave())
        return false;
    if (!m_descricao)
        return true;
    for (const CampoCadastro &c : m_descricao->campos) {
        QWidget *e = editor(c.campo);
        if (c.obrigatorio && db::ehNulo(valorBanco(e))) {
            mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                           QStringLiteral("%1 não pode ficar em branco!").arg(c.rotulo));
            e->setFocus();
            return false;
        }
    }
    return true;
}

void TFrmCadastroBasico::PExcluiRegistroAtual()
{
    RepositorioCadastro *r = repositorio();
    if (r && m_registro)
        r->exclui(db::paraTexto(m_registro->at(m_descricao->chave.campo)));
}

void TFrmCadastroBasico::mostraRegistroDaChave(const QString &chave)
{
    if (RepositorioCadastro *r = repositorio()) {
        m_registro = r->localiza(chave);
        PMostraDados();
    }
}

void TFrmCadastroBasico::PProximoRegistro()
{
    RepositorioCadastro *r = repositorio();
    if (!r || !m_registro)
        return;
    const QStringList chaves = r->chaves();
    if (chaves.isEmpty())
        return;
    const int i = int(chaves.indexOf(db::paraTexto(m_registro->at(m_descricao->chave.campo))));
    mostraRegistroDaChave(chaves[(i + 1) % chaves.size()]); // after the last, the first
}

void TFrmCadastroBasico::PRegistroAnterior()
{
    RepositorioCadastro *r = repositorio();
    if (!r || !m_registro)
        return;
    const QStringList chaves = r->chaves();
    if (chaves.isEmpty())
        return;
    const int i = int(chaves.indexOf(db::paraTexto(m_registro->at(m_descricao->chave.campo))));
    mostraRegistroDaChave(chaves[i <= 0 ? chaves.size() - 1 : i - 1]); // before the first, the last
}

void TFrmCadastroBasico::PPreencheGradePesquisa()
{
    RepositorioCadastro *r = repositorio();
    if (!r)
        return;
    const db::Resultado linhas = r->lista();
    QStringList titulos{m_descricao->chave.rotulo};
    QStringList campos{m_descricao->chave.campo};
    for (const CampoCadastro &c : m_descricao->campos) {
        titulos << c.rotulo;
        campos << c.campo;
    }
    m_gridPesq->clear();
    m_gridPesq->setColumnCount(int(campos.size()));
    m_gridPesq->setHorizontalHeaderLabels(titulos);
    m_gridPesq->setRowCount(linhas.quantidade());
    for (int i = 0; i < linhas.quantidade(); ++i)
        for (int c = 0; c < campos.size(); ++c)
            m_gridPesq->setItem(i, c, new QTableWidgetItem(linhas[i].texto(campos[c]).trimmed()));
    if (linhas.quantidade() > 0)
        m_gridPesq->selectRow(0);
}

void TFrmCadastroBasico::GridPesqSeleciona()
{
    const int linha = m_gridPesq->currentRow();
    if (linha < 0 || !m_gridPesq->item(linha, 0))
        return;
    if (RepositorioCadastro *r = repositorio())
        m_registro = r->localiza(m_gridPesq->item(linha, 0)->text());
    executa([this] { m_maquina.PSelecionaPesquisa(); });
}

void TFrmCadastroBasico::PImprimeLista(PedidoLista &pedido)
{
    if (m_descricao && CnCorvane())
        PMontaListaCadastro(*CnCorvane(), *m_descricao, pedido);
}

} // namespace shell
