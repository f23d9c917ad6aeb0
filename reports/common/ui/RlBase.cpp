#include "RlBase.h"
#include "PaginaMotor.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/NiveisAcesso.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace relatorios {

namespace {

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

} // namespace

TFRlBase::FabricaPagina &TFRlBase::fabricaPagina()
{
    static FabricaPagina fabrica;
    return fabrica;
}

TFRlBase::TFRlBase(db::Conexao &conexao, const QString &nome, const QString &titulo, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    defineConexao(&conexao);
    setObjectName(nome);
    setWindowTitle(titulo);
    auto *externo = new QVBoxLayout(this);
    m_corpo = new QWidget(this);
    m_grade = new QGridLayout(m_corpo);
    m_grade->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(m_corpo);
    auto *bisel = new QFrame(this);
    bisel->setFrameShape(QFrame::HLine);
    bisel->setFrameShadow(QFrame::Sunken);
    externo->addWidget(bisel);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    const auto botao = [&](const char *objeto, const char *legenda) {
        auto *b = new QPushButton(QString::fromUtf8(legenda), this);
        b->setObjectName(QString::fromLatin1(objeto));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    BtLimpar = botao("BtLimpar", "&Limpar [F2]");
    BtImprimir = botao("BtImprimir", "&Imprimir [F6]");
    BtSair = botao("BtSair", "&Sair");
    externo->addLayout(botoes);
    Processo = new QLabel(this);
    Processo->setObjectName(QStringLiteral("Processo"));
    Processo->setFrameShape(QFrame::Panel);
    Processo->setFrameShadow(QFrame::Sunken);
    Processo->setStyleSheet(QStringLiteral("color: blue"));
    Processo->setMinimumHeight(18);
    externo->addWidget(Processo);
    defineTeclaF(2, BtLimpar);
    defineTeclaF(6, BtImprimir);
    connect(BtLimpar, &QPushButton::clicked, this, [this] { PLimpaCampos(); });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
}

TFRlBase::~TFRlBase() = default;

void TFRlBase::adicionaLinha(const QString &rotulo, std::initializer_list<QWidget *> campos)
{
    auto *l = new QLabel(rotulo, m_corpo);
    m_grade->addWidget(l, m_linhas, 0);
    auto *h = new QHBoxLayout;
    for (QWidget *c : campos)
        h->addWidget(c);
    h->addStretch();
    m_grade->addLayout(h, m_linhas++, 1);
}

TFRlBase::ParCodigo &TFRlBase::criaPar(Par p, const QString &nomeCodigo, const QString &nomeMostra, int zeros,
                                       bool fim)
{
    const DefinicaoPar &d = FDefinicaoPar(p);
    auto par = std::make_unique<ParCodigo>();
    par->par = p;
    par->zeros = zeros;
    par->fim = fim;
    par->codigo = new QLineEdit(m_corpo);
    par->codigo->setObjectName(nomeCodigo);
    par->codigo->setMaxLength(d.tamanho);
    par->codigo->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * (d.tamanho + 2) + 12);
    par->mostra = new QComboBox(m_corpo);
    par->mostra->setObjectName(nomeMostra);
    par->mostra->setMinimumWidth(300);
    par->lista = FLeLista(m_cx, p);
    for (const ItemLista &i : par->lista)
        par->mostra->addItem(i.descricao, i.codigo);
    par->mostra->setCurrentIndex(-1);
    par->mostra->installEventFilter(this);
    ParCodigo *bruto = par.get();
    // The list shows the description of the code as typed, or nothing.
    connect(bruto->codigo, &QLineEdit::textChanged, this, [bruto](const QString &texto) {
        const QSignalBlocker bloqueio(bruto->mostra);
        bruto->mostra->setCurrentIndex(FLocalizaCodigo(bruto->lista, texto));
    });
    connect(bruto->mostra, &QComboBox::activated, this, [this, bruto](int indice) {
        if (indice < 0 || indice >= int(bruto->lista.size()))
            return;
        bruto->codigo->setText(bruto->lista[std::size_t(indice)].codigo);
        moveAdiante(bruto->mostra);
    });
    m_pares.push_back(std::move(par));
    return *bruto;
}

TFRlBase::CampoCodigo &TFRlBase::criaCodigo(bool produto, VarianteCodigo variante, const QString &nomeCodigo,
                                            const QString &nomeMostra)
{
    auto c = std::make_unique<CampoCodigo>();
    c->produto = produto;
    c->variante = variante;
    c->codigo = new QLineEdit(m_corpo);
    c->codigo->setObjectName(nomeCodigo);
    const int digitos = produto ? 6 : 8;
    c->codigo->setMaxLength(digitos);
    c->codigo->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * (digitos + 2) + 12);
    c->mostra = new QLineEdit(m_corpo);
    c->mostra->setObjectName(nomeMostra);
    c->mostra->setReadOnly(true);
    c->mostra->setFocusPolicy(Qt::NoFocus);
    c->mostra->setMinimumWidth(300);
    CampoCodigo *bruto = c.get();
    // A code emptied takes its description with it.
    connect(bruto->codigo, &QLineEdit::textChanged, this, [bruto](const QString &texto) {
        if (texto.trimmed().isEmpty())
            bruto->mostra->clear();
    });
    m_campos.push_back(std::move(c));
    return *bruto;
}

TFRlBase::CampoCodigo &TFRlBase::criaCodigoCliente(VarianteCodigo variante, const QString &nomeCodigo,
                                                   const QString &nomeMostra)
{
    return criaCodigo(false, variante, nomeCodigo, nomeMostra);
}

TFRlBase::CampoCodigo &TFRlBase::criaCodigoProduto(const QString &nomeCodigo, const QString &nomeMostra)
{
    return criaCodigo(true, VarianteCodigo::D, nomeCodigo, nomeMostra);
}

void TFRlBase::defineEstiloA()
{
    m_estilo = EstiloDatas::A;
    BtLimpar->setText(QStringLiteral("&Limpar"));
    BtImprimir->setText(QStringLiteral("&Imprimir"));
    Processo->setVisible(false);
}

void TFRlBase::defineSemTeclasF()
{
    BtLimpar->setText(QStringLiteral("&Limpar"));
    BtImprimir->setText(QStringLiteral("&Imprimir"));
    defineTeclaF(2, std::function<void()>());
    defineTeclaF(6, std::function<void()>());
}

void TFRlBase::adicionaPeriodo()
{
    const bool a = m_estilo == EstiloDatas::A;
    DataIni = new shell::EditorData(m_corpo);
    DataIni->setObjectName(a ? QStringLiteral("EdInicio") : QStringLiteral("DataIni"));
    DataIni->setFixedWidth(100);
    DataFim = new shell::EditorData(m_corpo);
    DataFim->setObjectName(a ? QStringLiteral("EdFim") : QStringLiteral("DataFim"));
    DataFim->setFixedWidth(100);
    // (Their leaving reaches eventFilter through the form's filter on the application.)
    adicionaLinha(QStringLiteral("Período"), {DataIni, new QLabel(QStringLiteral("a"), m_corpo), DataFim});
}

void TFRlBase::adicionaData(const QString &rotulo)
{
    DataIni = new shell::EditorData(m_corpo);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataIni->setFixedWidth(100);
    adicionaLinha(rotulo, {DataIni});
}

TFRlBase::ParCodigo *TFRlBase::par(QLineEdit *codigo)
{
    for (const auto &p : m_pares)
        if (p->codigo == codigo)
            return p.get();
    return nullptr;
}

void TFRlBase::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    shell::FNivelAcesso(this, m_nivel);
    habilitaBotoes(!m_executando);
    if (!m_executando)
        PLimpaCampos();
}

void TFRlBase::habilitaBotoes(bool sim)
{
    // Without access to the form nothing is printed.
    const bool acesso = m_nivel != QLatin1String("0");
    if (m_botoesNaExecucao)
        sim = true;
    BtImprimir->setEnabled(sim && acesso);
    BtLimpar->setEnabled(sim && acesso);
    BtSair->setEnabled(sim);
}

void TFRlBase::closeEvent(QCloseEvent *evento)
{
    if (m_executando && m_botoesNaExecucao) {
        evento->ignore();
        return;
    }
    InterrompeRelatorio = true;
    if (m_executando) {
        // The run stops at its next row; the window goes once it has returned.
        m_fecharDepois = true;
        evento->ignore();
        return;
    }
    shell::TFrmChildBasico::closeEvent(evento);
}

bool TFRlBase::eventFilter(QObject *objeto, QEvent *evento)
{
    // A style: a date is checked whenever it is left, however; a refused one takes the focus back.
    if (m_estilo == EstiloDatas::A && evento->type() == QEvent::FocusOut && !m_conferindoData &&
        (objeto == DataIni || objeto == DataFim) && isVisible() &&
        static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent *>(evento)->reason() != Qt::PopupFocusReason) {
        m_conferindoData = true;
        const bool aceita = objeto == DataIni ? DataIniExit2() : DataFimExit2();
        m_conferindoData = false;
        if (!aceita)
            QTimer::singleShot(0, static_cast<QWidget *>(objeto),
                               [w = static_cast<QWidget *>(objeto)] { w->setFocus(); });
    }
    // Enter on an empty code drops its list down; Enter on a typed code passes over it.
    // (Not when the focus comes back from the closing list itself.)
    if (evento->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(evento)->reason() == Qt::TabFocusReason)
        for (const auto &p : m_pares)
            if (objeto == p->mostra && FUltimaTeclaEnter() && p->codigo->text().trimmed().isEmpty()) {
                QTimer::singleShot(0, p->mostra, [c = p->mostra] {
                    if (c->hasFocus())
                        c->showPopup();
                });
                break;
            }
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

void TFRlBase::moveAdiante(QWidget *de)
{
    de->setFocus();
    focusNextChild();
}

bool TFRlBase::FDigitouDados() const
{
    for (const QLineEdit *e : m_corpo->findChildren<QLineEdit *>()) {
        if (qobject_cast<const QComboBox *>(e->parentWidget()))
            continue;
        if (const auto *d = qobject_cast<const shell::EditorData *>(e)) {
            if (!d->vazio())
                return true;
        } else if (!e->text().isEmpty()) {
            return true;
        }
    }
    return false;
}

void TFRlBase::PLimpaCampos()
{
    if (m_estilo == EstiloDatas::A) {
        // Dates, codes and descriptions; the options stay.
        for (QLineEdit *e : m_corpo->findChildren<QLineEdit *>())
            if (!qobject_cast<QComboBox *>(e->parentWidget()))
                e->clear();
        if (DataIni)
            DataIni->setFocus();
        return;
    }
    for (QLineEdit *e : m_corpo->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            e->clear();
    for (QSpinBox *s : m_corpo->findChildren<QSpinBox *>())
        s->setValue(0);
    for (QCheckBox *c : m_corpo->findChildren<QCheckBox *>())
        c->setChecked(false);
    Processo->clear();
    if (m_primeiro)
        m_primeiro->setFocus();
    else if (!m_pares.empty())
        m_pares.front()->codigo->setFocus();
    else if (!m_campos.empty())
        m_campos.front()->codigo->setFocus();
    else if (DataIni)
        DataIni->setFocus();
}

void TFRlBase::PProcesso()
{
    Processo->setText(FProximoProcesso(Processo->text()));
    QApplication::processEvents();
}

bool TFRlBase::CodExit2(ParCodigo &p)
{
    const QString digitado = p.codigo->text().trimmed();
    if (digitado.isEmpty()) {
        // While printing an empty branch range means every branch.
        if (p.par == Par::Empresa && BtImprimir->hasFocus() && !p.lista.empty())
            p.codigo->setText(p.fim ? p.lista.back().codigo : p.lista.front().codigo);
        return true;
    }
    const QString procurado = FCodigoProcurado(digitado, p.zeros);
    if (p.par == Par::Grupo || p.par == Par::Fornecedor)
        p.codigo->setText(procurado);
    const int i = FLocalizaCodigo(p.lista, procurado);
    if (i >= 0) {
        p.codigo->setText(p.lista[std::size_t(i)].codigo);
        return true;
    }
    informa(p.mensagem.isEmpty() ? QString::fromUtf8(FDefinicaoPar(p.par).mensagem) : p.mensagem);
    p.codigo->clear();
    p.codigo->setFocus();
    return false;
}

bool TFRlBase::CodigoExit2(CampoCodigo &c, bool pesquisa)
{
    if (c.codigo->text().trimmed().isEmpty()) {
        if (!pesquisa)
            return true;
        std::optional<std::pair<QString, QString>> escolhido;
        if (c.produto) {
            if (const auto p = produtos::FPesquisaProduto(this, &m_cx))
                escolhido = std::pair{p->codProd, p->descricao};
        } else if (const auto p = cadastros::TFPesqCliente::FEscolhe(this, &m_cx)) {
            escolhido = std::pair{p->codigo, p->nome};
        }
        raise();
        activateWindow();
        if (!escolhido || escolhido->first.trimmed().isEmpty()) {
            // Nothing chosen: the blank code stands for every one; A and D stay on it.
            c.codigo->setFocus();
            return c.variante == VarianteCodigo::B || c.variante == VarianteCodigo::C;
        }
        c.codigo->setText(escolhido->first.trimmed());
        c.mostra->setText(escolhido->second.trimmed());
        // Only A looks the chosen client up again.
        if (c.variante != VarianteCodigo::A)
            return true;
    }
    const QString digitado = c.codigo->text().trimmed();
    const ConferenciaCodigo r =
        c.produto ? FConfereProduto(m_cx, digitado) : FConfereCliente(m_cx, digitado, c.variante);
    if (r.achou) {
        c.codigo->setText(r.codigo);
        c.mostra->setText(r.descricao);
        return true;
    }
    shell::mostraMensagem(r.tipo,
                          r.tipo == shell::TipoMensagem::Aviso ? QStringLiteral("Atenção")
                                                               : QStringLiteral("Informação"),
                          r.mensagem);
    c.codigo->clear();
    c.codigo->setFocus();
    return false;
}

namespace {

// A style: the typed date rewritten, or "Data Inválida !" with its text left as it is.
bool confereDataEstiloA(shell::EditorData *campo)
{
    if (campo->vazio())
        return true;
    const std::optional<QString> d = FDataEstiloA(campo->text());
    if (!d) {
        informa(QStringLiteral("Data Inválida !"));
        return false;
    }
    campo->setText(*d);
    return true;
}

} // namespace

bool TFRlBase::DataIniExit2()
{
    if (m_estilo == EstiloDatas::A)
        return confereDataEstiloA(DataIni);
    if (DataIni->vazio()) {
        DataIni->setText(FDataInicialPadrao(EstiloDatas::Quadro));
        return true;
    }
    return shell::FValidaData(DataIni, QStringLiteral("Data inicial "));
}

bool TFRlBase::DataFimExit2()
{
    if (m_estilo == EstiloDatas::A) {
        if (!confereDataEstiloA(DataFim))
            return false;
        if (const QString recusa = FRecusaOrdemDatas(DataIni->text(), DataFim->text()); !recusa.isEmpty()) {
            informa(recusa);
            return false;
        }
        return true;
    }
    if (DataFim->vazio()) {
        DataFim->setText(FDataFinalPadrao(EstiloDatas::Quadro));
        return true;
    }
    return shell::FValidaData(DataFim, QStringLiteral("Data final "));
}

void TFRlBase::BtImprimirClick()
{
    if (m_executando || m_nivel == QLatin1String("0"))
        return;
    BtImprimir->setFocus();
    if (m_estilo == EstiloDatas::A) {
        // Written into the fields, so the period line shows them.
        if (DataIni && DataIni->vazio())
            DataIni->setText(FDataInicialPadrao(EstiloDatas::A));
        if (DataFim && DataFim->vazio())
            DataFim->setText(FDataFinalPadrao(EstiloDatas::A));
    }
    for (const std::function<bool()> &checa : checagens())
        if (!checa())
            return;
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = objectName();
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    if (opcao == QLatin1String("C")) {
        raise();
        activateWindow();
        PCancelado();
        return;
    }
    Processo->clear();
    habilitaBotoes(false);
    InterrompeRelatorio = false;
    m_executando = true;
    const Andamento andamento{[this] { return InterrompeRelatorio; }, [this] { PProcesso(); },
                              [this](int total) { reiniciaProcesso(total); }};
    try {
        std::unique_ptr<Pagina> pagina =
            fabricaPagina() ? fabricaPagina()(*this, opcao)
                            : std::make_unique<PaginaMotor>(m_cx, objectName(), opcao == QLatin1String("V"));
        m_desfecho = PImprime(*pagina, andamento);
    } catch (const std::exception &e) {
        m_desfecho = Desfecho::SemImpressora;
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Ocorreu um erro durante a impressão:\r") +
                                  QString::fromUtf8(e.what()));
    }
    // The buttons come back whatever way the run ended.
    m_executando = false;
    habilitaBotoes(true);
    if (m_fecharDepois) {
        QTimer::singleShot(0, this, [this] { fecha(); });
        return;
    }
    // A printer that did not open was told by the page's start (the printer set-up's message).
    if (m_desfecho == Desfecho::SemDados)
        informa(mensagemSemDados());
    // The A style keeps the filters, defaulted dates included.
    if (m_estilo != EstiloDatas::A && !m_mantemFiltros)
        PLimpaCampos();
}

bool TFRlBase::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    for (const auto &c : m_campos)
        if (foco == c->codigo) {
            if (CodigoExit2(*c, true))
                moveAdiante(c->codigo);
            return true;
        }
    for (const auto &p : m_pares) {
        if (foco != p->codigo && foco != p->mostra)
            continue;
        if (foco == p->mostra && p->mostra->view()->isVisible())
            return false;
        if (!CodExit2(*p))
            return true;
        if (foco == p->codigo && !p->codigo->text().trimmed().isEmpty()) {
            // A typed code passes over its list.
            moveAdiante(p->mostra);
            return true;
        }
        return shell::TFrmChildBasico::FTeclaEnter(tecla);
    }
    // (The A style checks its dates as they are left, Enter included.)
    if (m_estilo != EstiloDatas::A) {
        if (DataIni && foco == DataIni && !DataIniExit2())
            return true;
        if (DataFim && foco == DataFim && !DataFimExit2())
            return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFRlBase::FTeclaEsc(int &tecla)
{
    if (m_estilo == EstiloDatas::A || m_escFecha) {
        fecha();
        return true;
    }
    if (auto *c = qobject_cast<QComboBox *>(QApplication::focusWidget()); c && c->view()->isVisible())
        return false;
    if (FDigitouDados()) {
        PLimpaCampos();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

QComboBox *listaDeCodigos(QWidget *pai, QLineEdit *codigo,
                          const std::vector<std::pair<QString, QString>> &itens, const QString &nome)
{
    auto *lista = new QComboBox(pai);
    lista->setObjectName(nome);
    lista->addItem(QString());
    for (const auto &[c, d] : itens)
        lista->addItem(d + QStringLiteral(" - ") + c, c);
    lista->setMinimumWidth(260);
    QObject::connect(codigo, &QLineEdit::textChanged, lista, [lista](const QString &t) {
        const int i = lista->findData(t.trimmed());
        lista->setCurrentIndex(i < 0 ? 0 : i);
    });
    QObject::connect(lista, &QComboBox::activated, codigo, [lista, codigo](int i) {
        if (i > 0)
            codigo->setText(lista->itemData(i).toString());
    });
    return lista;
}

QGroupBox *grupoDeOpcoes(QWidget *pai, const QString &nome, const QString &titulo,
                         std::initializer_list<std::pair<QRadioButton **, QString>> itens, int escolhido,
                         bool estica)
{
    auto *g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    auto *h = new QHBoxLayout(g);
    int i = 0;
    for (const auto &[botao, legenda] : itens) {
        *botao = new QRadioButton(legenda, g);
        (*botao)->setChecked(i++ == escolhido);
        h->addWidget(*botao);
    }
    if (estica)
        h->addStretch();
    return g;
}

} // namespace relatorios
