#include "purchases/importanfe/ui/NotaRec.h"

#include "nfe/servicos/AtualizarNFe.h"
#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/PortasEntrada.h"
#include "purchases/importanfe/DadosGeraisNFe.h"
#include "purchases/importanfe/GravacaoImportacao.h"
#include "purchases/importanfe/ImportacaoItens.h"
#include "purchases/importanfe/LeitorNFe.h"
#include "purchases/importanfe/ui/ProdutosImportados.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace compras {

namespace {

// Alt+Down on a code drops its list, as F4 does (the list itself takes no focus from Enter).
class AltBaixoAbreLista : public QObject
{
public:
    AltBaixoAbreLista(QLineEdit *codigo, QComboBox *lista) : QObject(codigo), m_lista(lista)
    {
        codigo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() != Qt::Key_Down || !(k->modifiers() & Qt::AltModifier))
            return false;
        m_lista->showPopup();
        return true;
    }

private:
    QComboBox *m_lista;
};

// Below this many invoices each row's progress is held for a moment.
constexpr std::size_t kNotasSemPausa = 10;
constexpr int kPausaPorNotaMs = 100;

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, texto);
}

void erro(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Erro, {}, texto);
}

QString valor(const Decimal &d)
{
    return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), d).trimmed();
}

QTableWidgetItem *celula(const QString &texto, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    i->setTextAlignment(alinhamento);
    return i;
}

// A code field with the list beside it: picking in the list writes the code.
void ligaLista(QLineEdit *codigo, QComboBox *lista, const std::vector<std::pair<QString, QString>> &itens)
{
    lista->addItem(QString(), QString());
    for (const auto &[c, n] : itens)
        lista->addItem(n, c);
    QObject::connect(lista, &QComboBox::activated, codigo, [codigo, lista](int i) {
        if (i > 0)
            codigo->setText(lista->itemData(i).toString());
    });
    QObject::connect(codigo, &QLineEdit::textChanged, lista, [lista](const QString &t) {
        const int i = t.trimmed().isEmpty() ? 0 : lista->findData(t.trimmed());
        lista->setCurrentIndex(i < 0 ? 0 : i);
    });
}

// The work file of one receipt: in a fresh private folder, removed with it whatever happens.
class ArquivoTrabalho
{
public:
    explicit ArquivoTrabalho(const QByteArray &conteudo)
        : m_pasta(nfe::FCriaPastaTrabalhoNFe(QDir::tempPath())),
          m_caminho(QDir(m_pasta).filePath(QStringLiteral("NotaTransf.XML")))
    {
        QFile f(m_caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
            throw shell::ErroNegocio(f.errorString());
    }
    ~ArquivoTrabalho() { QDir(m_pasta).removeRecursively(); }
    ArquivoTrabalho(const ArquivoTrabalho &) = delete;
    ArquivoTrabalho &operator=(const ArquivoTrabalho &) = delete;
    const QString &caminho() const { return m_caminho; }

private:
    QString m_pasta, m_caminho;
};

QString motivo(const std::exception &e)
{
    const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
    return negocio ? negocio->texto() : QString::fromUtf8(e.what());
}

} // namespace

TFNotaRec::TFNotaRec(db::Conexao &conexao, shell::Sessao sessao, Importacao importa, QWidget *pai)
    : QDialog(pai), m_conexao(conexao), m_sessao(std::move(sessao)), m_importa(std::move(importa))
{
    setObjectName(QStringLiteral("FNotaRec"));
    setWindowTitle(S("Notas a Receber"));
    auto *filtros = new QGroupBox(S("Filtros"), this);
    auto *g = new QGridLayout(filtros);
    CodEmpresa = new QLineEdit(filtros);
    CodEmpresa->setObjectName(QStringLiteral("CodEmpresa"));
    CodEmpresa->setMaxLength(2);
    CodEmpresa->setFixedWidth(40);
    MostraEmpresa = new QComboBox(filtros);
    MostraEmpresa->setObjectName(QStringLiteral("MostraEmpresa"));
    MostraEmpresa->setMinimumWidth(260);
    DataIni = new shell::EditorData(filtros);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataFim = new shell::EditorData(filtros);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    CodOper = new QLineEdit(filtros);
    CodOper->setObjectName(QStringLiteral("CodOper"));
    CodOper->setMaxLength(3);
    CodOper->setFixedWidth(48);
    MostraOperacao = new QComboBox(filtros);
    MostraOperacao->setObjectName(QStringLiteral("MostraOperacao"));
    MostraOperacao->setMinimumWidth(260);
    for (QLineEdit *e : {CodEmpresa, CodOper})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    g->addWidget(new QLabel(S("Filial"), filtros), 0, 0);
    g->addWidget(CodEmpresa, 0, 1);
    g->addWidget(MostraEmpresa, 0, 2);
    g->addWidget(new QLabel(S("Período"), filtros), 1, 0);
    auto *periodo = new QHBoxLayout;
    DataIni->setFixedWidth(110);
    DataFim->setFixedWidth(110);
    periodo->addWidget(DataIni);
    periodo->addWidget(new QLabel(S("a"), filtros));
    periodo->addWidget(DataFim);
    periodo->addStretch();
    g->addLayout(periodo, 1, 1, 1, 2);
    g->addWidget(new QLabel(S("Operação"), filtros), 2, 0);
    g->addWidget(CodOper, 2, 1);
    g->addWidget(MostraOperacao, 2, 2);
    g->setColumnStretch(2, 1);
    ligaLista(CodEmpresa, MostraEmpresa, FFiliaisOrigem(conexao, m_sessao.CodEmpresaAtual));
    ligaLista(CodOper, MostraOperacao, FOperacoesTransferencia(conexao));
    // Enter walks the codes and dates; each code's list drops from its field with F4 or Alt+Down.
    MostraEmpresa->setFocusPolicy(Qt::ClickFocus);
    MostraOperacao->setFocusPolicy(Qt::ClickFocus);

    BtPesq = new QPushButton(S("&Pesquisa"), this);
    BtPesq->setObjectName(QStringLiteral("BtPesq"));
    BtLimpar = new QPushButton(S("&Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    BtSair = new QPushButton(S("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    btImportaNf = new QPushButton(S("&Importa &NF"), this);
    btImportaNf->setObjectName(QStringLiteral("btImportaNf"));
    btImportaNf->setEnabled(false);
    for (QPushButton *b : {BtPesq, BtLimpar, BtSair, btImportaNf})
        b->setAutoDefault(false);

    progresso = new QProgressBar(this);
    progresso->setVisible(false);

    abas = new QTabWidget(this);
    auto *paginaNotas = new QWidget(abas);
    auto *vn = new QVBoxLayout(paginaNotas);
    GridNotas = new QTableWidget(1, 7, paginaNotas);
    GridNotas->setObjectName(QStringLiteral("GridNotas"));
    GridNotas->setHorizontalHeaderLabels(
        {QString(), S("Cod. Empresa"), S("Nº NF"), S("Série"), S("Data Emissão"), S("Total"), S("Operação")});
    const int larguras[] = {25, 100, 104, 40, 110, 137, 236};
    for (int i = 0; i < 7; ++i)
        GridNotas->setColumnWidth(i, larguras[i]);
    GridNotas->horizontalHeader()->setStretchLastSection(true);
    GridNotas->verticalHeader()->setVisible(false);
    GridNotas->verticalHeader()->setDefaultSectionSize(20);
    GridNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridNotas->setSelectionMode(QAbstractItemView::SingleSelection);
    GridNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vn->addWidget(GridNotas);
    vn->addWidget(
        new QLabel(S("Permitido selecionar apenas uma nota para realizar a importação."), paginaNotas));
    abas->addTab(paginaNotas, S("Notas Fiscais"));
    auto *paginaItens = new QWidget(abas);
    auto *vi = new QVBoxLayout(paginaItens);
    dbgItens = new QTableWidget(0, 7, paginaItens);
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    dbgItens->setHorizontalHeaderLabels(
        {S("Código"), S("Nome"), S("Qtde"), S("Preço Unit."), S("Total"), S("UN"), S("CFOP")});
    const int largurasItens[] = {80, 300, 90, 100, 110, 50, 60};
    for (int i = 0; i < 7; ++i)
        dbgItens->setColumnWidth(i, largurasItens[i]);
    dbgItens->horizontalHeader()->setStretchLastSection(true);
    dbgItens->verticalHeader()->setVisible(false);
    dbgItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    vi->addWidget(dbgItens);
    abas->addTab(paginaItens, S("Itens"));
    abas->setObjectName(QStringLiteral("PageNotas"));

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtPesq);
    botoes->addWidget(BtLimpar);
    botoes->addStretch();
    botoes->addWidget(btImportaNf);
    botoes->addWidget(BtSair);
    auto *v = new QVBoxLayout(this);
    v->addWidget(filtros);
    v->addLayout(botoes);
    v->addWidget(progresso);
    v->addWidget(abas, 1);
    resize(860, 520);

    connect(BtPesq, &QPushButton::clicked, this, &TFNotaRec::BtPesqClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFNotaRec::PLimpaTela);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btImportaNf, &QPushButton::clicked, this, &TFNotaRec::btImportaNfClick);
    connect(GridNotas, &QTableWidget::cellDoubleClicked, this, [this] { GridNotasDblClick(); });
    connect(abas, &QTabWidget::currentChanged, this, [this](int i) {
        if (i != 1)
            return;
        const int linha = GridNotas->currentRow();
        if (linha >= 0 && linha < int(m_notas.size()))
            PCarregaItens(m_notas[std::size_t(linha)].nota);
    });

    new AltBaixoAbreLista(CodEmpresa, MostraEmpresa);
    new AltBaixoAbreLista(CodOper, MostraOperacao);
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->confere(CodEmpresa, [this] { return FValidaEmpresa(); })
        .confere(CodOper, [this] { return FValidaOperacao(); })
        .confere(DataIni, [this] { return FValidaDataIni(); })
        .confere(DataFim, [this] { return FValidaDataFim(); })
        .executa(GridNotas, Qt::Key_Space, [this] { GridNotasDblClick(); })
        .executa(CodEmpresa, Qt::Key_F4, [this] { MostraEmpresa->showPopup(); })
        .executa(CodOper, Qt::Key_F4, [this] { MostraOperacao->showPopup(); })
        .esc([this] {
            if (telaPreenchida())
                PLimpaTela();
            else
                reject();
        })
        .antesDosControles();
    CodEmpresa->setFocus();
}

bool TFNotaRec::telaPreenchida() const
{
    return !CodEmpresa->text().trimmed().isEmpty() || !DataIni->vazio() || !DataFim->vazio() ||
           !CodOper->text().trimmed().isEmpty() || !m_notas.empty();
}

bool TFNotaRec::FValidaEmpresa()
{
    const QString t = CodEmpresa->text().trimmed();
    if (t.isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(t, 2);
    if (MostraEmpresa->findData(codigo) <= 0) {
        aviso(S("Filial não cadastrada."));
        CodEmpresa->clear();
        CodEmpresa->setFocus();
        return false;
    }
    CodEmpresa->setText(codigo);
    return true;
}

bool TFNotaRec::FValidaOperacao()
{
    const QString t = CodOper->text().trimmed();
    if (t.isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(t, 3);
    if (MostraOperacao->findData(codigo) <= 0) {
        aviso(S("Código de operação não cadastrado."));
        CodOper->clear();
        CodOper->setFocus();
        return false;
    }
    CodOper->setText(codigo);
    return true;
}

bool TFNotaRec::FValidaDataIni()
{
    if (DataIni->vazio()) {
        DataIni->defineValor(QDate(1950, 1, 1));
        return true;
    }
    return shell::FValidaPeriodo(DataIni, DataFim, S("Data Inicial"), S("Data Final"), QStringLiteral("Ini"),
                                 true);
}

bool TFNotaRec::FValidaDataFim()
{
    if (DataFim->vazio()) {
        DataFim->defineValor(QDate(2999, 1, 1));
        return true;
    }
    return shell::FValidaPeriodo(DataIni, DataFim, S("Data Inicial"), S("Data Final"), QStringLiteral("Fim"),
                                 true);
}

void TFNotaRec::limpaGrid()
{
    m_notas.clear();
    m_marcada.reset();
    GridNotas->clearContents();
    GridNotas->setRowCount(1);
    dbgItens->setRowCount(0);
    btImportaNf->setEnabled(false);
}

void TFNotaRec::PLimpaTela()
{
    CodEmpresa->clear();
    DataIni->clear();
    DataFim->clear();
    CodOper->clear();
    limpaGrid();
    abas->setCurrentIndex(0);
    CodEmpresa->setFocus();
}

void TFNotaRec::BtPesqClick()
{
    limpaGrid();
    if (!FValidaEmpresa() || !FValidaDataIni() || !FValidaDataFim())
        return;
    FiltroNotasReceber f;
    f.codEmpresa = CodEmpresa->text();
    f.codOper = CodOper->text();
    f.inicio = DataIni->valor();
    f.fim = DataFim->valor();
    std::vector<NotaReceber> notas;
    if (const shell::Recusa r = FPesquisaNotasReceber(m_conexao, m_sessao, f, notas); r.recusada()) {
        shell::mostraRecusa(this, r);
        PLimpaTela();
        return;
    }
    progresso->setRange(0, int(notas.size()));
    progresso->setVisible(true);
    GridNotas->setRowCount(int(notas.size()));
    for (int i = 0; i < int(notas.size()); ++i) {
        const NotaReceber &n = notas[std::size_t(i)];
        GridNotas->setItem(i, 0, celula(QString(), Qt::AlignCenter));
        GridNotas->setItem(i, 1, celula(n.nota.codEmpresa));
        GridNotas->setItem(i, 2, celula(n.nota.numNf));
        GridNotas->setItem(i, 3, celula(n.nota.serie));
        GridNotas->setItem(i, 4, celula(n.emissao.toString(QStringLiteral("dd/MM/yyyy"))));
        GridNotas->setItem(i, 5, celula(valor(n.total), Qt::AlignRight | Qt::AlignVCenter));
        GridNotas->setItem(i, 6, celula(n.operacao));
        // Painted row by row; the clerk's input waits in the queue meanwhile, so no second search starts
        // halfway. A short list pauses on each row, or its progress would never be seen.
        progresso->setValue(i + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (notas.size() < kNotasSemPausa) {
            QEventLoop pausa;
            QTimer::singleShot(kPausaPorNotaMs, &pausa, &QEventLoop::quit);
            pausa.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    progresso->setVisible(false);
    m_notas = std::move(notas);
    GridNotas->setCurrentCell(0, 1);
    GridNotas->setFocus();
}

void TFNotaRec::GridNotasDblClick()
{
    const int linha = GridNotas->currentRow();
    if (linha < 0 || linha >= int(m_notas.size()))
        return;
    const bool jaMarcada = GridNotas->item(linha, 0) && GridNotas->item(linha, 0)->text() == u"*";
    for (int i = 0; i < int(m_notas.size()); ++i)
        if (QTableWidgetItem *c = GridNotas->item(i, 0))
            c->setText(QString());
    if (jaMarcada) {
        m_marcada.reset();
        btImportaNf->setEnabled(false);
        return;
    }
    GridNotas->item(linha, 0)->setText(QStringLiteral("*"));
    m_marcada = m_notas[std::size_t(linha)].nota;
    btImportaNf->setEnabled(true);
    PCarregaItens(*m_marcada);
}

void TFNotaRec::PCarregaItens(const NotaSaidaTransf &nota)
{
    const std::vector<ItemNotaReceber> itens = FItensNotaReceber(m_conexao, nota);
    dbgItens->setRowCount(int(itens.size()));
    for (int i = 0; i < int(itens.size()); ++i) {
        const ItemNotaReceber &it = itens[std::size_t(i)];
        const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
        dbgItens->setItem(i, 0, celula(it.codProd));
        dbgItens->setItem(i, 1, celula(it.descricao));
        dbgItens->setItem(i, 2, celula(valor(it.quantidade), direita));
        dbgItens->setItem(i, 3, celula(valor(it.precoUnit), direita));
        dbgItens->setItem(i, 4, celula(valor(it.total), direita));
        dbgItens->setItem(i, 5, celula(it.unidade));
        dbgItens->setItem(i, 6, celula(it.cfop));
    }
}

void TFNotaRec::btImportaNfClick()
{
    if (!m_marcada)
        return;
    const NotaSaidaTransf nota = *m_marcada;
    // What keeps the dialog open: no supplier for the recipient, no XML stored.
    if (!FFornecedorNotaReceber(m_conexao, nota)) {
        aviso(S("Não há um fornecedor relacionado ao cliente da nota de saída."));
        return;
    }
    if (FXmlNotaReceber(m_conexao, nota).isEmpty()) {
        aviso(S("Arquivo XML da nota de saída não encontrado."));
        return;
    }
    hide();
    if (m_importa)
        m_importa(nota);
    accept();
}

void PRecebeTransferencia(TFEntProd &form, const NotaSaidaTransf &nota)
{
    EntradaProdutos &e = form.entrada();
    db::Conexao &conexao = form.conexao();
    const shell::Sessao &sessao = e.sessao();
    const OperacaoEntrada *operacao = e.operacaoAtual();
    const std::optional<FornecedorTransf> fornecedor = FFornecedorNotaReceber(conexao, nota);
    if (!operacao || !fornecedor)
        return;
    if (e.texto(QStringLiteral("CodEmpresa")).isEmpty())
        e.defineTexto(QStringLiteral("CodEmpresa"), sessao.CodEmpresaAtual);
    std::unique_ptr<ArquivoTrabalho> arquivo;
    try {
        arquivo = std::make_unique<ArquivoTrabalho>(FXmlNotaReceber(conexao, nota));
    } catch (const std::exception &ex) {
        erro(S("Erro ao carregar o arquivo XML. Erro: ") + motivo(ex));
        return;
    }
    QString msg;
    TClassNFeImportaXML base(aviso);
    base.PCarregaXML(arquivo->caminho(), msg);
    std::unique_ptr<TClassNFeImportaXMLv200> leitor;
    if (msg.isEmpty() && base.FVersaoLayout() == 1) {
        try {
            leitor = std::make_unique<TClassNFeImportaXMLv200>(arquivo->caminho());
        } catch (const std::exception &) {
        }
    }
    if (!leitor) {
        erro(S("Erro ao carregar o aquivo XML."));
        return;
    }

    ParametrosMapeamento p;
    p.transferencia = true;
    p.codOper = e.texto(QStringLiteral("CodOper"));
    p.descOper = e.texto(QStringLiteral("MostraOperacao"));
    p.geraPagar = operacao->sim("GERAPAGAR");
    p.decimaisValor = e.parametros().decimaisValor;
    p.centroCustoObrigatorio = FCentroCustoObrigatorio(conexao);
    p.contasDebCred = e.parametros().contasDebCredEntProd;
    p.ufFilial = cadastros::FEstadoFilial(conexao, sessao.CodEmpresaAtual);
    p.hoje = QDate::currentDate();
    const bool atualizaEstoque = operacao->sim("ATUALEST");
    // The claim, serials, product rows, header check, the entry and its link: one unit, all or nothing.
    const auto grava = [&](MapeamentoNFe &m) {
        return FGravaRecebimentoTransferencia(conexao, e, m, nota, atualizaEstoque, QDate::currentDate());
    };
    TFProdutosImportadosNFe mapeamento(conexao, sessao, *leitor, std::move(p), grava, &form);
    mapeamento.mapeamento().codFornec = fornecedor->codigo;
    mapeamento.mapeamento().mostraFornec = fornecedor->nome;
    mapeamento.mapeamento().ufFornecedor = fornecedor->estado;
    if (mapeamento.exec() != QDialog::Accepted || e.texto(QStringLiteral("NumeroNf")).isEmpty()) {
        e.defineTexto(QStringLiteral("NumeroNf"), {});
        form.aplica();
        return;
    }
    // Received: the entry's items are keyed on; its instalments, alteration and deletion wait.
    PDepoisDaImportacao(conexao, e);
    form.aplica();
}

void btTransferenciaClick(TFEntProd &form)
{
    EntradaProdutos &e = form.entrada();
    if (!e.operacaoAtual()) {
        aviso(S("Informe a operação da entrada antes de receber uma transferência."));
        return;
    }
    TFNotaRec dialogo(
        form.conexao(), e.sessao(),
        [&form](const NotaSaidaTransf &nota) { PRecebeTransferencia(form, nota); }, &form);
    dialogo.exec();
}

void instalaRecebimentoTransferenciasEntrada()
{
    instalaRecebimentoTransferencias([](TFEntProd &form) { btTransferenciaClick(form); });
}

} // namespace compras
