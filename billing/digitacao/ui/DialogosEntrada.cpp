#include "billing/digitacao/ui/DialogosEntrada.h"

#include "registers/ui/PesquisaParceiros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/financeiro/ChecagemCliente.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace faturamento {

namespace {

QPushButton *botao(QWidget *pai, QHBoxLayout *linha, const QString &legenda, const char *nome,
                   const QString &dica = {})
{
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    b->setAutoDefault(false);
    linha->addWidget(b);
    return b;
}

QLineEdit *edicao(QWidget *pai, const char *nome, int tamanho, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

void preencheVendedores(QComboBox *c, const std::vector<VendedorLista> &v)
{
    c->clear();
    c->addItem(QString(), QString());
    for (const VendedorLista &x : v)
        c->addItem(x.nome, x.codigo);
    c->setCurrentIndex(0);
}

// The list shows the code's seller; an unknown or empty code shows nothing.
void mostraVendedor(QComboBox *c, const QString &codigo)
{
    const int i = codigo.trimmed().isEmpty() ? 0 : c->findData(shell::FZeroEsquerda(codigo.trimmed(), 4));
    c->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

// --- Observação ---

TFObsEmNf::TFObsEmNf(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FObsEmNf"));
    setWindowTitle(kCaptionObsEmNf);
    auto *v = new QVBoxLayout(this);
    MObs = new QPlainTextEdit(this);
    MObs->setObjectName(QStringLiteral("MObs"));
    MObs->setTabChangesFocus(true);
    MObs->setLineWrapMode(QPlainTextEdit::NoWrap);
    MObs->setFixedHeight(MObs->fontMetrics().lineSpacing() * 3 + 16);
    MObs->setMinimumWidth(MObs->fontMetrics().averageCharWidth() * 64);
    MObs->installEventFilter(this);
    v->addWidget(MObs);
    LbTab = new QLabel(QStringLiteral("Pressione TAB para Sair"), this);
    LbTab->setObjectName(QStringLiteral("LbTab"));
    LbTab->setVisible(false);
    v->addWidget(LbTab);
    auto *b = new QHBoxLayout;
    b->addStretch(1);
    BtOk = botao(this, b, QStringLiteral("&OK"), "BtOk");
    BtLimpar = botao(this, b, QStringLiteral("&Limpar"), "BtLimpar");
    BtCancelar = botao(this, b, QStringLiteral("&Cancelar"), "BtCancelar");
    v->addLayout(b);
    connect(MObs, &QPlainTextEdit::textChanged, this, &TFObsEmNf::textoMudou);
    m_ligacaoFoco = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget *, QWidget *agora) { LbTab->setVisible(agora == MObs); });
    connect(BtOk, &QPushButton::clicked, this, [this] {
        if (!MObs->toPlainText().trimmed().isEmpty()) {
            m_linhas = FLinhasDoMemo(MObs->toPlainText());
            m_mudou = true;
        }
        MObs->clear();
        accept();
    });
    connect(BtLimpar, &QPushButton::clicked, this, [this] {
        MObs->clear();
        m_linhas = {};
        m_mudou = true;
        MObs->setFocus();
    });
    connect(BtCancelar, &QPushButton::clicked, this, [this] {
        MObs->clear();
        reject();
    });
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->livre(MObs).esc([this] { BtCancelar->click(); }).antesDosControles();
}

void TFObsEmNf::textoMudou()
{
    // Three lines of at most 180 characters in all: what goes past is undone.
    const QString t = MObs->toPlainText();
    if (MObs->document()->blockCount() > 3 || t.size() - t.count(QLatin1Char('\n')) > 180) {
        const QSignalBlocker b(MObs);
        MObs->setPlainText(m_anterior);
        QTextCursor c = MObs->textCursor();
        c.movePosition(QTextCursor::End);
        MObs->setTextCursor(c);
        return;
    }
    m_anterior = t;
}

bool TFObsEmNf::FEditaObservacao(std::array<QString, 3> &linhas)
{
    m_linhas = linhas;
    m_mudou = false;
    {
        const QSignalBlocker b(MObs);
        MObs->setPlainText(FLinhasObservacaoMemo(linhas).join(QLatin1Char('\n')));
    }
    m_anterior = MObs->toPlainText();
    MObs->setFocus();
    exec();
    if (m_mudou)
        linhas = m_linhas;
    return m_mudou;
}

// --- Pesquisa de Projetos ---

TFPesqProjeto::TFPesqProjeto(db::Conexao &conexao, shell::Sessao sessao, QWidget *parent)
    : QDialog(parent), m_cx(conexao), m_sessao(std::move(sessao))
{
    setObjectName(QStringLiteral("FPesqProjeto"));
    setWindowTitle(kCaptionPesqProjeto);
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    Apelido = edicao(this, "Apelido", 20, 200);
    CodCliente = edicao(this, "CodCliente", 8, 80);
    CodCliente->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    MostraCliente = edicao(this, "MostraCliente", 60, 0);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    CodVendedor = edicao(this, "CodVendedor", 4, 60);
    MostraVendedor = new QComboBox(this);
    MostraVendedor->setObjectName(QStringLiteral("MostraVendedor"));
    m_vendedores = FVendedoresPedidos(m_cx, true);
    preencheVendedores(MostraVendedor, m_vendedores);
    DataInicio = new shell::EditorData(this);
    DataInicio->setObjectName(QStringLiteral("DataInicio"));
    DataFim = new shell::EditorData(this);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    auto rotulo = [this](const QString &t, QWidget *w) {
        auto *l = new QLabel(t, this);
        l->setBuddy(w);
        return l;
    };
    g->addWidget(rotulo(QStringLiteral("Nome de Identificação"), Apelido), 0, 0);
    g->addWidget(Apelido, 0, 1, Qt::AlignLeft);
    g->addWidget(rotulo(QStringLiteral("Cliente"), CodCliente), 1, 0);
    auto *cli = new QHBoxLayout;
    cli->addWidget(CodCliente);
    cli->addWidget(MostraCliente, 1);
    g->addLayout(cli, 1, 1);
    g->addWidget(rotulo(QStringLiteral("Vendedor"), CodVendedor), 2, 0);
    auto *ven = new QHBoxLayout;
    ven->addWidget(CodVendedor);
    ven->addWidget(MostraVendedor, 1);
    g->addLayout(ven, 2, 1);
    g->addWidget(rotulo(QStringLiteral("Data Referência"), DataInicio), 3, 0);
    auto *datas = new QHBoxLayout;
    datas->addWidget(DataInicio);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(DataFim);
    datas->addStretch(1);
    auto *bp = new QHBoxLayout;
    BtPesq = botao(this, bp, QStringLiteral("&Filtrar"), "BtPesq", QStringLiteral("Filtrar projetos"));
    datas->addLayout(bp);
    g->addLayout(datas, 3, 1);
    v->addLayout(g);
    DbgResultado = new QTableWidget(0, 6, this);
    DbgResultado->setObjectName(QStringLiteral("DbgResultado"));
    DbgResultado->setHorizontalHeaderLabels(
        {QStringLiteral("Número"), QStringLiteral("Nome de Identificação"), QStringLiteral("Cliente"),
         QStringLiteral("Vendedor"), QStringLiteral("Data Início"), QStringLiteral("Data Fim")});
    DbgResultado->verticalHeader()->hide();
    DbgResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DbgResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbgResultado->setSelectionMode(QAbstractItemView::SingleSelection);
    // The name takes what the other columns leave, so that the dates always show.
    DbgResultado->setColumnWidth(0, 70);
    DbgResultado->setColumnWidth(2, 160);
    DbgResultado->setColumnWidth(3, 130);
    DbgResultado->setColumnWidth(4, 90);
    DbgResultado->setColumnWidth(5, 90);
    DbgResultado->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    v->addWidget(DbgResultado, 1);
    auto *b = new QHBoxLayout;
    b->addStretch(1);
    BtOk = botao(this, b, QStringLiteral("&OK"), "BtOk");
    BtCancelar = botao(this, b, QStringLiteral("&Cancelar"), "BtCancelar");
    BtOk->setEnabled(false);
    v->addLayout(b);
    connect(BtPesq, &QPushButton::clicked, this, &TFPesqProjeto::BtPesqClick);
    connect(BtOk, &QPushButton::clicked, this, &TFPesqProjeto::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DbgResultado, &QTableWidget::cellDoubleClicked, this, [this] { BtOkClick(); });
    connect(CodCliente, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.isEmpty())
            MostraCliente->clear();
    });
    connect(CodVendedor, &QLineEdit::textChanged, this, [this](const QString &t) {
        mostraVendedor(MostraVendedor, t.size() < 4 && !t.isEmpty() ? QString() : t);
    });
    connect(MostraVendedor, &QComboBox::activated, this,
            [this](int i) { CodVendedor->setText(MostraVendedor->itemData(i).toString()); });
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->confere(CodCliente, [this] { return CodClienteExit2(true); })
        .confere(CodVendedor, [this] { return CodVendedorExit2(); })
        .confere(DataInicio, [this] { return dataExit2(true); })
        .confere(DataFim, [this] { return dataExit2(false); })
        .tecla(DbgResultado, Qt::Key_Return,
               [this] {
                   BtOkClick();
                   return true;
               })
        .esc([this] {
            // Esc with the seller list open clears the seller.
            if (MostraVendedor->view()->isVisible()) {
                MostraVendedor->hidePopup();
                CodVendedor->clear();
                return;
            }
            reject();
        })
        .antesDosControles();
    resize(760, 420);
}

qint64 TFPesqProjeto::FSelecionaProjeto()
{
    m_escolhido = 0;
    Apelido->setFocus();
    return exec() == QDialog::Accepted && m_escolhido > 0 ? m_escolhido : 0;
}

bool TFPesqProjeto::CodClienteExit2(bool enter)
{
    if (CodCliente->text().trimmed().isEmpty()) {
        if (!enter)
            return true;
        const std::optional<shell::ItemPesquisa> e = cadastros::TFPesqCliente::FEscolhe(this, &m_cx);
        if (!e) {
            CodCliente->setFocus();
            return true;
        }
        CodCliente->setText(e->codigo);
        MostraCliente->setText(e->nome.trimmed());
        return true;
    }
    CodCliente->setText(shell::FZeroEsquerda(CodCliente->text().trimmed(), 8));
    const std::optional<QString> nome =
        shell::nomeCadastrado(m_cx, shell::pesquisaClientes(), CodCliente->text());
    if (!nome) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Cliente não cadastrado."));
        CodCliente->setFocus();
        return false;
    }
    MostraCliente->setText(nome->trimmed());
    return true;
}

bool TFPesqProjeto::CodVendedorExit2()
{
    shell::CampoCodigo c{CodVendedor->text(), true};
    const shell::Recusa r = shell::FValidaVendedor(m_cx, c);
    CodVendedor->setText(c.texto);
    mostraVendedor(MostraVendedor, c.texto);
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        CodVendedor->setFocus();
        return false;
    }
    return true;
}

bool TFPesqProjeto::dataExit2(bool inicio)
{
    shell::EditorData *e = inicio ? DataInicio : DataFim;
    if (e->vazio()) {
        e->defineValor(inicio ? QDate(1950, 1, 1) : QDate(2999, 1, 1));
    } else {
        e->setText(shell::completaDataNaTela(e->text()));
        if (!e->valor().isValid()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                                  inicio ? QStringLiteral("Data inválida.")
                                         : QStringLiteral("Data inválida"));
            e->setFocus();
            e->selectAll();
            return false;
        }
    }
    return shell::FValidaPeriodo(DataInicio, DataFim, QStringLiteral("Data Inicial"),
                                 QStringLiteral("Data Final"),
                                 inicio ? QStringLiteral("Ini") : QStringLiteral("Fim"), true);
}

void TFPesqProjeto::BtPesqClick()
{
    if (!CodClienteExit2(false) || !CodVendedorExit2() || !dataExit2(true) || !dataExit2(false))
        return;
    FiltroProjetos f;
    f.nome = Apelido->text();
    f.codCliente = CodCliente->text();
    f.codVendedor = CodVendedor->text();
    f.inicio = DataInicio->valor();
    f.fim = DataFim->valor();
    m_projetos = FPesquisaProjetos(m_cx, m_sessao.CodEmpresaAtual, f);
    DbgResultado->setRowCount(int(m_projetos.size()));
    for (int r = 0; r < int(m_projetos.size()); ++r) {
        const ProjetoPesquisado &p = m_projetos[std::size_t(r)];
        const QString textos[] = {QString::number(p.codProj),
                                  p.nome,
                                  p.nomeCliente,
                                  p.nomeVendedor,
                                  p.inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                  p.fim.toString(QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < 6; ++c)
            DbgResultado->setItem(r, c, new QTableWidgetItem(textos[c]));
    }
    if (m_projetos.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), kMsgNenhumProjeto);
        for (QLineEdit *e : {Apelido, CodCliente, MostraCliente, CodVendedor,
                             static_cast<QLineEdit *>(DataInicio), static_cast<QLineEdit *>(DataFim)})
            e->clear();
        mostraVendedor(MostraVendedor, QString());
        BtOk->setEnabled(false);
        Apelido->setFocus();
        return;
    }
    BtOk->setEnabled(true);
    DbgResultado->setFocus();
    DbgResultado->selectRow(0);
}

void TFPesqProjeto::BtOkClick()
{
    const int r = DbgResultado->currentRow();
    const qint64 cod = r >= 0 && r < int(m_projetos.size()) ? m_projetos[std::size_t(r)].codProj : 0;
    if (cod <= 0) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              kMsgProjetoNaoSelecionado);
        BtPesq->setFocus();
        return;
    }
    m_escolhido = cod;
    accept();
}

// --- Imprimir Pedidos por Vendedor/Data ---

std::function<void(const ImpressaoPedidosPeriodo &)> &TFConPedVend::imprimePedidos()
{
    static std::function<void(const ImpressaoPedidosPeriodo &)> f;
    return f;
}

TFConPedVend::TFConPedVend(db::Conexao &conexao, shell::Sessao sessao, QWidget *parent)
    : QDialog(parent), m_cx(conexao), m_sessao(std::move(sessao))
{
    setObjectName(QStringLiteral("FConPedVend"));
    setWindowTitle(kCaptionConPedVend);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *v = new QVBoxLayout(this);
    Painel = new QWidget(this);
    Painel->setObjectName(QStringLiteral("Painel"));
    auto *g = new QGridLayout(Painel);
    CodVendedor = edicao(Painel, "CodVendedor", 4, 60);
    CodVendedor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    MostraVendedor = new QComboBox(Painel);
    MostraVendedor->setObjectName(QStringLiteral("MostraVendedor"));
    MostraVendedor->setMinimumWidth(260);
    m_vendedores = FVendedoresPedidos(m_cx);
    preencheVendedores(MostraVendedor, m_vendedores);
    DataIni = new shell::EditorData(Painel);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataFim = new shell::EditorData(Painel);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    auto *lv = new QLabel(QStringLiteral("Vendedor"), Painel);
    lv->setBuddy(CodVendedor);
    g->addWidget(lv, 0, 0);
    auto *ven = new QHBoxLayout;
    ven->addWidget(CodVendedor);
    ven->addWidget(MostraVendedor, 1);
    g->addLayout(ven, 0, 1);
    auto *lp = new QLabel(QStringLiteral("Período"), Painel);
    lp->setBuddy(DataIni);
    g->addWidget(lp, 1, 0);
    auto *datas = new QHBoxLayout;
    datas->addWidget(DataIni);
    datas->addWidget(new QLabel(QStringLiteral("a"), Painel));
    datas->addWidget(DataFim);
    datas->addStretch(1);
    g->addLayout(datas, 1, 1);
    CkPagina = new QCheckBox(QStringLiteral("Um pedido por página"), Painel);
    CkPagina->setObjectName(QStringLiteral("CkPagina"));
    g->addWidget(CkPagina, 2, 1);
    v->addWidget(Painel);
    Progresso = new QProgressBar(this);
    Progresso->setObjectName(QStringLiteral("Progresso"));
    Progresso->setValue(0);
    v->addWidget(Progresso);
    auto *b = new QHBoxLayout;
    b->addStretch(1);
    BtOK = botao(this, b, QStringLiteral("&Ok"), "BtOK");
    v->addLayout(b);
    connect(BtOK, &QPushButton::clicked, this, &TFConPedVend::BtOKClick);
    connect(CodVendedor, &QLineEdit::textChanged, this, [this](const QString &t) {
        mostraVendedor(MostraVendedor, t.size() < 4 && !t.isEmpty() ? QString() : t);
    });
    connect(MostraVendedor, &QComboBox::activated, this,
            [this](int i) { CodVendedor->setText(MostraVendedor->itemData(i).toString()); });
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->confere(CodVendedor, [this] { return CodVendedorExit2(); })
        .confere(DataIni, [this] { return DataIniExit2(); })
        .confere(DataFim, [this] { return DataFimExit2(); })
        .chegada(MostraVendedor,
                 [this] {
                     // Enter into the list with no seller: the first one, the list open.
                     if (CodVendedor->text().isEmpty() && MostraVendedor->count() > 1) {
                         MostraVendedor->setCurrentIndex(1);
                         CodVendedor->setText(MostraVendedor->itemData(1).toString());
                         MostraVendedor->showPopup();
                     }
                 })
        .esc([this] { esc(); })
        .antesDosControles();
    resize(520, 200);
}

void TFConPedVend::esc()
{
    if (CodVendedor->text().isEmpty() && DataIni->vazio() && DataFim->vazio()) {
        reject();
        return;
    }
    CodVendedor->clear();
    DataIni->clear();
    DataFim->clear();
    CodVendedor->setFocus();
}

bool TFConPedVend::CodVendedorExit2()
{
    QString c = CodVendedor->text();
    const shell::Recusa r = FConfereVendedorPedidos(m_cx, c);
    CodVendedor->setText(c);
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        CodVendedor->setFocus();
        return false;
    }
    return true;
}

bool TFConPedVend::DataIniExit2()
{
    if (DataIni->vazio())
        DataIni->defineValor(QDate(1900, 1, 1));
    return shell::FValidaData(DataIni, QStringLiteral("Data Inicial"));
}

bool TFConPedVend::DataFimExit2()
{
    if (DataFim->vazio()) {
        DataFim->defineValor(QDate(2999, 1, 1));
        return true;
    }
    return shell::FValidaPeriodo(DataIni, DataFim, QStringLiteral("Data Inicial"),
                                 QStringLiteral("Data Final"), QStringLiteral("Fim"), true);
}

void TFConPedVend::BtOKClick()
{
    if (!CodVendedorExit2() || !DataIniExit2() || !DataFimExit2())
        return;
    const std::vector<PedidoDoPeriodo> pedidos = FPedidosDoPeriodo(
        m_cx, m_sessao.CodEmpresaAtual, DataIni->valor(), DataFim->valor(), CodVendedor->text());
    if (pedidos.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              kMsgSemPedidosRelatorio);
        return;
    }
    Painel->setEnabled(false);
    QString atual = pedidos.front().codPedido;
    try {
        if (!imprimePedidos())
            throw shell::ErroNegocio(
                QStringLiteral("a impressão de pedidos do faturamento não está disponível."));
        Progresso->setMaximum(int(pedidos.size()));
        Progresso->setValue(0);
        ImpressaoPedidosPeriodo i{pedidos, CkPagina->isChecked(),
                                  [this] {
                                      Progresso->setValue(Progresso->value() + 1);
                                      QCoreApplication::processEvents();
                                  },
                                  &atual};
        imprimePedidos()(i);
    } catch (const std::exception &e) {
        const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e);
        shell::mostraMensagem(
            shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
            FMensagemFalhaImpressaoPedido(atual, n ? n->texto() : QString::fromUtf8(e.what())));
    }
    Painel->setEnabled(true);
    accept();
}

} // namespace faturamento
