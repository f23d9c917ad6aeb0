#include "MovEnSai.h"
#include "products/Produto.h"

#include "stock/ui/ConfMovEnSai.h"
#include "stock/ui/ImpEntSai.h"
#include "stock/ui/PesqReferencia.h"

#include "products/LocalizaPorChave.h"
#include "shell/cadastro/Grade.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "stock/MensagensEstoque.h"
#include "stock/ui/GradeTeclado.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

namespace estoque {

namespace {

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

QString tipoDoCombo(int indice)
{
    static const char *letras[] = {"E", "S", "C"};
    return indice >= 0 && indice < 3 ? QString::fromLatin1(letras[indice]) : QString();
}

} // namespace

// ---------------------------------------------------------------- TFDigLotes

TFDigLotes::TFDigLotes(const LoteItem &inicial, const ContextoLote &contexto, QWidget *parent)
    : QDialog(parent), m_contexto(contexto), m_qtdeBaixada(inicial.qtdeBaixada)
{
    setWindowTitle(QStringLiteral("Digite o lote"));
    auto *g = new QGridLayout(this);
    EdLote = new QLineEdit(inicial.codLote, this);
    EdLote->setMaxLength(20);
    EdFabricacao = new shell::EditorData(this);
    EdFabricacao->defineValor(inicial.fabricacao);
    EdValidade = new shell::EditorData(this);
    EdValidade->defineValor(inicial.validade);
    EdFabricante = new QLineEdit(inicial.fabricante, this);
    EdFabricante->setMaxLength(5);
    g->addWidget(new QLabel(QStringLiteral("Lote:"), this), 0, 0);
    g->addWidget(EdLote, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data de Fabricação:"), this), 1, 0);
    g->addWidget(EdFabricacao, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Data de Validade:"), this), 2, 0);
    g->addWidget(EdValidade, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Fabricante:"), this), 3, 0);
    g->addWidget(EdFabricante, 3, 1);
    EdGerminacao = new QLineEdit(this);
    EdGerminacao->setMaxLength(6);
    if (inicial.germinacao)
        EdGerminacao->setText(shell::FFormataNumero(QStringLiteral("#0.00"), *inicial.germinacao).trimmed());
    g->addWidget(new QLabel(QStringLiteral("% Germinação"), this), 4, 0);
    g->addWidget(EdGerminacao, 4, 1);
    LbQtdeDisponivel = new QLabel(this);
    LbQtdeDisponivel->setVisible(false);
    g->addWidget(LbQtdeDisponivel, 5, 0, 1, 2);
    ListaLotes = new QListWidget(this);
    ListaLotes->setFixedHeight(100);
    ListaLotes->setVisible(false);
    g->addWidget(ListaLotes, 6, 0, 1, 2);
    for (QWidget *w : {static_cast<QWidget *>(EdLote), static_cast<QWidget *>(EdFabricacao),
                       static_cast<QWidget *>(EdValidade), static_cast<QWidget *>(EdFabricante),
                       static_cast<QWidget *>(EdGerminacao), static_cast<QWidget *>(ListaLotes)})
        w->installEventFilter(this);
    connect(ListaLotes, &QListWidget::itemDoubleClicked, this, [this] { escolheLote(); });
    auto *b = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    FAdicionaBotoes(b, {BtOk, BtLimpar, BtSair});
    g->addLayout(b, 7, 0, 1, 2);
    for (QPushButton *bt : {BtOk, BtLimpar, BtSair})
        bt->setAutoDefault(false);
    connect(BtOk, &QPushButton::clicked, this, &TFDigLotes::BtOkClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtLimpar, &QPushButton::clicked, this, &TFDigLotes::limpa);
}

void TFDigLotes::limpa()
{
    EdLote->clear();
    EdFabricacao->defineValor({});
    EdValidade->defineValor({});
    EdFabricante->clear();
    LbQtdeDisponivel->setVisible(false);
    EdLote->setFocus();
}

LoteItem TFDigLotes::lote() const
{
    LoteItem l{EdLote->text().trimmed(), EdFabricacao->valor(), EdValidade->valor(),
               EdFabricante->text().trimmed(), m_qtdeBaixada};
    if (!EdGerminacao->text().trimmed().isEmpty())
        l.germinacao = shell::FLeNumeroDigitado(EdGerminacao->text(), 2);
    return l;
}

void TFDigLotes::PValidaLote()
{
    if (!saida() || !m_contexto.conexao)
        return;
    const QString codLote = EdLote->text().trimmed();
    const std::vector<LoteDisponivel> lotes =
        FLotesDisponiveis(*m_contexto.conexao, m_contexto.doc.empresa, m_contexto.codProd, codLote);
    if (codLote.isEmpty()) {
        ListaLotes->clear();
        for (const LoteDisponivel &l : lotes)
            ListaLotes->addItem(l.codLote);
        ListaLotes->setVisible(true);
        ListaLotes->setCurrentRow(0);
        ListaLotes->setFocus();
        return;
    }
    if (lotes.empty()) {
        if (m_contexto.cfg.avisaNaoExisteLote) {
            aviso(QStringLiteral("Atenção! Lote não cadastrado!"));
        } else {
            aviso(QStringLiteral("Lote não cadastrado!"));
            limpa();
        }
        return;
    }
    Decimal disponivel;
    for (const LoteDisponivel &l : lotes)
        disponivel += l.disponivel;
    EdFabricacao->defineValor(lotes.front().fabricacao);
    EdValidade->defineValor(lotes.front().validade);
    LbQtdeDisponivel->setText(
        QStringLiteral("Qtde Disponível: ") +
        shell::FFormataNumero(shell::FMascaraDecimais(m_contexto.cfg.decimaisQtde), disponivel).trimmed());
    LbQtdeDisponivel->setStyleSheet(disponivel > Decimal() ? QStringLiteral("color: blue")
                                                           : QStringLiteral("color: red"));
    LbQtdeDisponivel->setVisible(true);
    EdFabricacao->setFocus();
}

void TFDigLotes::escolheLote()
{
    if (const QListWidgetItem *i = ListaLotes->currentItem())
        EdLote->setText(i->text().trimmed());
    ListaLotes->setVisible(false);
    EdLote->setFocus();
    if (!EdLote->text().isEmpty())
        PValidaLote();
}

bool TFDigLotes::FValidaFabricante()
{
    if (!m_contexto.conexao)
        return true;
    QString codigo = EdFabricante->text();
    const QString m = FValidaFabricanteLote(*m_contexto.conexao, m_contexto.cfg, codigo, false);
    EdFabricante->setText(codigo);
    if (m.isEmpty())
        return true;
    aviso(m);
    EdFabricante->setFocus();
    return false;
}

bool TFDigLotes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (objeto == ListaLotes) {
                escolheLote();
                return true;
            }
            if (objeto == EdLote) {
                PValidaLote();
                if (!ListaLotes->isVisible() && EdLote->hasFocus())
                    EdFabricacao->setFocus();
                return true;
            }
            if (objeto == EdFabricante) {
                if (FValidaFabricante())
                    EdGerminacao->setFocus();
                return true;
            }
            // The dates go on to the next field, the last one to Ok.
            if (objeto == EdFabricacao || objeto == EdValidade) {
                (objeto == EdFabricacao ? static_cast<QWidget *>(EdValidade) : EdFabricante)->setFocus();
                return true;
            }
            if (objeto == EdGerminacao) {
                BtOkClick();
                return true;
            }
        }
        if (k == Qt::Key_Escape && objeto == ListaLotes) {
            ListaLotes->setVisible(false);
            EdLote->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFDigLotes::BtOkClick()
{
    if (EdLote->text().trimmed().isEmpty()) {
        aviso(estoque::kMsgLoteEmBranco);
        EdLote->clear();
        EdLote->setFocus();
        return;
    }
    if (const QString m = FValidaDatasLote(EdFabricacao->valor(), EdValidade->valor()); !m.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção! "), m);
        EdValidade->setFocus();
        return;
    }
    if (m_contexto.conexao) {
        QString codigo = EdFabricante->text();
        if (const QString m = FValidaFabricanteLote(*m_contexto.conexao, m_contexto.cfg, codigo, true);
            !m.isEmpty()) {
            aviso(m);
            EdFabricante->setText(codigo);
            EdFabricante->setFocus();
            return;
        }
        EdFabricante->setText(codigo);
        if (m_contexto.modo == shell::ModoTela::Inclusao && !saida() &&
            FLoteJaLancado(*m_contexto.conexao, m_contexto.doc, m_contexto.codProd, EdLote->text())) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  QStringLiteral("Lote já lançado para este produto"));
            EdLote->clear();
            EdLote->setFocus();
            return;
        }
    }
    accept();
}

// ---------------------------------------------------------------- TFMovEnSai

TFMovEnSai::TFMovEnSai(db::Conexao &conexao, QWidget *parent) : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FMovEnSai"));
    setWindowTitle(QStringLiteral("Entradas/Saídas"));
    defineConexao(&conexao);
    m_cfg = FCarregaConfigEntSai(conexao);

    auto *externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    m_corpo = new QWidget(this);
    externo->addWidget(m_corpo, 1);
    auto *v = new QVBoxLayout(m_corpo);
    auto *cab = new QGridLayout;
    EdData = new shell::EditorData(this);
    EdTipo = new QLineEdit(this);
    EdTipo->setMaxLength(1);
    EdTipo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[EeSsCc]?")), EdTipo));
    EdTipo->setMaximumWidth(40);
    CbTipo = new QComboBox(this);
    CbTipo->addItems({QStringLiteral("ENTRADA"), QStringLiteral("SAÍDA")});
    if (m_cfg.controleSerie)
        CbTipo->addItem(QStringLiteral("COMPRA"));
    CbTipo->setCurrentIndex(-1);
    CbTipo->setFocusPolicy(Qt::ClickFocus);
    EdDocumento = new QLineEdit(this);
    EdDocumento->setMaxLength(10);
    cab->addWidget(new QLabel(QStringLiteral("Data "), this), 0, 0);
    cab->addWidget(EdData, 0, 1);
    cab->addWidget(new QLabel(QStringLiteral("Movimento"), this), 0, 2);
    cab->addWidget(EdTipo, 0, 3);
    cab->addWidget(CbTipo, 0, 4);
    cab->addWidget(new QLabel(QStringLiteral("Documento"), this), 0, 5);
    cab->addWidget(EdDocumento, 0, 6);
    cab->setColumnStretch(7, 1);
    v->addLayout(cab);
    connect(EdTipo, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int i =
            QStringList{QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("C")}.indexOf(t.toUpper());
        EdTipo->setText(t.toUpper());
        CbTipo->setCurrentIndex(i < CbTipo->count() ? i : -1);
    });
    connect(CbTipo, &QComboBox::activated, this, [this](int i) { EdTipo->setText(tipoDoCombo(i)); });

    auto *meio = new QHBoxLayout;
    GridEntSai = new QTableWidget(1, NumColunas, this);
    const QString preco = m_cfg.infPCustoEntSai == QLatin1String("N") ? QStringLiteral("Pr. Médio")
                                                                      : QStringLiteral("Pr. Custo");
    GridEntSai->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"),
                                           QStringLiteral("Und."), QStringLiteral("Grade"),
                                           QStringLiteral("Qtde"), preco, QStringLiteral("Total Prod."),
                                           QStringLiteral("Referência")});
    const int larguras[] = {70, 300, 45, 170, 80, 90, 100, 110};
    for (int c = 0; c < NumColunas; ++c)
        GridEntSai->setColumnWidth(c, larguras[c]);
    // The description gives way when the serial list opens beside the grid: no column is cut.
    GridEntSai->horizontalHeader()->setSectionResizeMode(ColDescricao, QHeaderView::Stretch);
    GridEntSai->horizontalHeader()->setMinimumSectionSize(40);
    GridEntSai->setSelectionMode(QAbstractItemView::SingleSelection);
    GridEntSai->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    meio->addWidget(GridEntSai, 1);
    ListaGrade = new QListWidget(GridEntSai);
    ListaGrade->setSortingEnabled(true);
    ListaGrade->setVisible(false);
    ListaGrade->installEventFilter(this);
    connect(ListaGrade, &QListWidget::itemDoubleClicked, this, [this] { escolheGrade(false); });
    connect(GridEntSai, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        if (coluna == ColGrade &&
            (m_modo == shell::ModoTela::Inclusao || m_modo == shell::ModoTela::Alteracao))
            PMostraListaGrade(linha);
    });
    auto *lado = new QVBoxLayout;
    LbSeries = new QLabel(QStringLiteral("Para incluir o nº de série automático tecle F5."), this);
    LbSeriesEnd = new QLabel(QStringLiteral("Para alternar entre as listas tecle  <End> "), this);
    GridSeries = new QTableWidget(0, 1, this);
    GridSeries->setHorizontalHeaderLabels({QStringLiteral("Nºs Série")});
    GridSeries->horizontalHeader()->setStretchLastSection(true);
    GridSeries->setFixedWidth(200);
    lado->addWidget(LbSeriesEnd);
    lado->addWidget(LbSeries);
    lado->addWidget(GridSeries, 1);
    meio->addLayout(lado);
    v->addLayout(meio, 1);

    auto *estoques = new QHBoxLayout;
    estoques->setSpacing(18);
    LbEstoqueDisponivel = new QLabel(this);
    LbEstoqueAtual = new QLabel(this);
    LbPrecoCusto = new QLabel(this);
    for (QLabel *l : {LbEstoqueDisponivel, LbEstoqueAtual, LbPrecoCusto})
        estoques->addWidget(l);
    estoques->addStretch(1);
    v->addLayout(estoques);
    auto *rodape = new QHBoxLayout;
    LbStatus = new QLabel(this);
    EdTotal = new QLineEdit(this);
    EdTotal->setReadOnly(true);
    EdTotal->setFocusPolicy(Qt::NoFocus);
    EdTotal->setAlignment(Qt::AlignRight);
    LbDica = new QLabel(this);
    LbLote = new QLabel(QStringLiteral("Para abrir os dados do lote tecle F5."), this);
    LbLote->setVisible(false);
    rodape->addWidget(LbStatus);
    rodape->addSpacing(12);
    rodape->addWidget(LbDica, 1);
    rodape->addWidget(LbLote);
    connect(GridEntSai, &QTableWidget::currentCellChanged, this, [this](int linha) {
        bool lote = false;
        if (m_cfg.controleLote && linha >= 0 && !texto(linha, ColCodigo).trimmed().isEmpty()) {
            const std::optional<produtos::Produto> p =
                produtos::FLeProduto(m_cx, texto(linha, ColCodigo).trimmed());
            lote = p && p->controleLote.trimmed() == QLatin1String("S");
        }
        LbLote->setVisible(lote);
    });
    rodape->addWidget(new QLabel(QStringLiteral("Total Geral:"), this));
    rodape->addWidget(EdTotal);
    v->addLayout(rodape);

    auto *botoes = new QHBoxLayout;
    BtIncluir = new QPushButton(QStringLiteral("F2 - Inclusão"), this);
    BtAlterar = new QPushButton(QStringLiteral("F3 - Alteração"), this);
    BtExcluir = new QPushButton(QStringLiteral("F4 - Exclusão"), this);
    BtConsultar = new QPushButton(QStringLiteral("F5 - Consulta"), this);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtImprime = new QPushButton(QStringLiteral("F6 - Lista"), this);
    BtPesquisa = new QPushButton(QStringLiteral("F8 - Pesquisa"), this);
    BtConfigura = new QPushButton(QStringLiteral("Con&figura"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtImprime, BtPesquisa, BtOk,
                           BtCancelar, BtConfigura, BtSair})
        botoes->addWidget(b);
    // Each button's key in its hint.
    for (const auto &[b, dica] :
         {std::pair{BtIncluir, "F2 - Inclusão"}, std::pair{BtAlterar, "F3 - Alteração"},
          std::pair{BtExcluir, "F4 - Exclusão"}, std::pair{BtConsultar, "F5 - Consulta"},
          std::pair{BtImprime, "F6 - Lista"}, std::pair{BtPesquisa, "F8 - Pesquisa"},
          std::pair{BtCancelar, "Aborta inclusão/alteração itens"}, std::pair{BtConfigura, "Configura"},
          std::pair{BtSair, "<ESC> - Sair"}})
        b->setToolTip(QString::fromUtf8(dica));
    defineTeclasF({{2, BtIncluir}, {3, BtAlterar}, {4, BtExcluir}}, Pressiona::Habilitado);
    // Lista and Pesquisa only while the document's fields are shown.
    for (const auto &[tecla, botao] : {std::pair{6, BtImprime}, std::pair{8, BtPesquisa}})
        defineTeclaF(tecla, [this, botao] {
            if (botao->isEnabled() && m_corpo->isVisible())
                botao->click();
        });
    v->addLayout(botoes);

    GridPesquisa = new QTableWidget(0, 4, this);
    GridPesquisa->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Data"),
                                             QStringLiteral("Tipo"), QStringLiteral("Documento")});
    GridPesquisa->horizontalHeader()->setStretchLastSection(true);
    GridPesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesquisa->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPesquisa->installEventFilter(this);
    BtVoltar = new QPushButton(QStringLiteral("Voltar da Pesquisa"), this);
    BtVoltar->setToolTip(QStringLiteral("Voltar da Pesquisa"));
    externo->addWidget(GridPesquisa, 1);
    externo->addWidget(BtVoltar, 0, Qt::AlignRight);
    GridPesquisa->setVisible(false);
    BtVoltar->setVisible(false);
    connect(BtPesquisa, &QPushButton::clicked, this, &TFMovEnSai::BtPesqClick);
    connect(BtImprime, &QPushButton::clicked, this, &TFMovEnSai::BtImprimeClick);
    connect(BtVoltar, &QPushButton::clicked, this, &TFMovEnSai::BtVoltarClick);
    connect(GridPesquisa, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { PMostraConsulta(linha); });
    BtConfigura->setVisible(shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual));
    connect(BtConfigura, &QPushButton::clicked, this, &TFMovEnSai::btConfClick);

    connect(BtIncluir, &QPushButton::clicked, this, [this] { PAtivaModo(shell::ModoTela::Inclusao); });
    // Nothing to alter, delete or consult in a branch without documents.
    const auto semMovimentos = [this](const QString &mensagem) {
        if (!FSemMovimentos(m_cx, shell::sessaoAtual().CodEmpresaAtual))
            return false;
        aviso(mensagem);
        PAtivaModo(shell::ModoTela::Nenhum);
        return true;
    };
    connect(BtAlterar, &QPushButton::clicked, this, [this, semMovimentos] {
        if (!semMovimentos(QStringLiteral("Não existem movimentos cadastrados!")))
            doDocumentoMostrado(shell::ModoTela::Alteracao);
    });
    connect(BtExcluir, &QPushButton::clicked, this, [this, semMovimentos] {
        if (!semMovimentos(QStringLiteral("Não existe nenhum movimento cadastrado!")))
            doDocumentoMostrado(shell::ModoTela::Exclusao);
    });
    connect(BtConsultar, &QPushButton::clicked, this, [this, semMovimentos] {
        if (!semMovimentos(QStringLiteral("Não existem movimentos cadastrados!")))
            PAtivaModo(shell::ModoTela::Consulta);
    });
    connect(BtOk, &QPushButton::clicked, this, &TFMovEnSai::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFMovEnSai::BtCancelarClick);
    connect(BtSair, &QPushButton::clicked, this, &TFMovEnSai::fecha);

    pedeFaixaSeries = [this](QString &primeiro, QString &ultimo) {
        bool ok = false;
        primeiro = QInputDialog::getText(this, QStringLiteral("Controle de Série"),
                                         QStringLiteral("Informe o primeiro número de série."),
                                         QLineEdit::Normal, {}, &ok);
        if (!ok)
            return false;
        ultimo = QInputDialog::getText(this, QStringLiteral("Controle de Série"),
                                       QStringLiteral("Informe o último número de série"), QLineEdit::Normal,
                                       {}, &ok);
        return ok;
    };
    pedeLote = [this](const LoteItem &inicial) -> std::optional<LoteItem> {
        DocumentoEntSai doc = documentoNaTela();
        doc.itens.clear();
        TFDigLotes d(inicial, ContextoLote{&m_cx, m_cfg, doc, m_modo, m_codProdLote}, this);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return d.lote();
    };
    pedeConfiguracao = [this] {
        TFConfMovEnSai d(m_cx, this);
        d.exec();
    };
    escolheReferencia = [this](const std::vector<ProdutoReferencia> &lista) {
        TFPesqReferencia d(lista, this);
        d.exec();
        return d.escolha();
    };
    pedeFiltro = [this] {
        TFPesEnSa d(m_cfg.controleSerie, this);
        d.exec();
        return d.filtro();
    };
    PAtivaModo(shell::ModoTela::Nenhum);
    QString erro;
    FLeEstoqueEmTransito(m_cx, erro);
    if (!erro.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção! "), erro);
}

void TFMovEnSai::btConfClick()
{
    if (!shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual))
        return;
    pedeConfiguracao();
    // Whatever was answered, the form goes on with the settings as stored.
    m_cfg = FCarregaConfigEntSai(m_cx);
    GridEntSai->setHorizontalHeaderItem(ColPreco,
                                        new QTableWidgetItem(m_cfg.infPCustoEntSai == QLatin1String("N")
                                                                 ? QStringLiteral("Pr. Médio")
                                                                 : QStringLiteral("Pr. Custo")));
}

void TFMovEnSai::mostraPesquisa(bool sim)
{
    m_corpo->setVisible(!sim);
    GridPesquisa->setVisible(sim);
    BtVoltar->setVisible(sim);
}

void TFMovEnSai::BtPesqClick()
{
    if (FSemMovimentos(m_cx, shell::sessaoAtual().CodEmpresaAtual)) {
        aviso(QStringLiteral("Não existem movimentos cadastrados!"));
        return;
    }
    const FiltroEntSai f = pedeFiltro();
    if (f.cancelada)
        return;
    const auto data = [](const QString &t) { return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); };
    m_pesquisa =
        FPesquisaEntSai(m_cx, shell::sessaoAtual().CodEmpresaAtual, data(f.dataIni), data(f.dataFim), f.tipo);
    if (m_pesquisa.empty()) {
        aviso(QStringLiteral("Não existem movimentos cadastrados que satisfaçam aos filtros informados!"));
        return;
    }
    GridPesquisa->setRowCount(int(m_pesquisa.size()));
    for (std::size_t n = 0; n < m_pesquisa.size(); ++n) {
        const ChaveEntSai &c = m_pesquisa[n];
        const QStringList colunas{c.empresa, c.data.toString(QStringLiteral("dd/MM/yyyy")), c.tipo,
                                  c.documento};
        for (int k = 0; k < colunas.size(); ++k)
            GridPesquisa->setItem(int(n), k, new QTableWidgetItem(colunas[k]));
    }
    LbDica->setText(QStringLiteral("Pressione <ENTER> ou clique 2 vezes para consultar um Movimento"));
    mostraPesquisa(true);
    GridPesquisa->setFocus();
    GridPesquisa->setCurrentCell(0, 0);
}

void TFMovEnSai::PMostraConsulta(int linha)
{
    if (linha < 0 || std::size_t(linha) >= m_pesquisa.size())
        return;
    const ChaveEntSai c = m_pesquisa[std::size_t(linha)];
    PAtivaModo(shell::ModoTela::Pesquisa);
    mostraPesquisa(false);
    LbStatus->setText(QStringLiteral("Consulta"));
    LbDica->clear();
    mostraDocumento(FCarregaDocumento(m_cx, c.empresa, c.data, c.tipo, c.documento));
    EdTipo->setText(c.tipo);
    CbTipo->setCurrentIndex(
        QStringList{QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("C")}.indexOf(c.tipo));
    EdDocumento->setText(c.documento);
    habilitaCabecalho(false);
    for (QPushButton *b : {BtIncluir, BtConsultar, BtPesquisa})
        b->setEnabled(false);
    BtAlterar->setEnabled(true);
    BtExcluir->setEnabled(true);
    GridEntSai->setEnabled(true);
    GridEntSai->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridEntSai->setFocus();
    GridEntSai->setCurrentCell(0, ColCodigo);
}

void TFMovEnSai::BtImprimeClick()
{
    if (!m_impressao) {
        m_impressao = new TFImpEntSai(m_cx);
        m_impressao->mostra();
    }
    // A second F6 brings the open one forward.
    QWidget *janela = m_impressao->parentWidget() ? m_impressao->parentWidget() : m_impressao.data();
    janela->show();
    janela->raise();
    janela->activateWindow();
    m_impressao->Dt_Movimento->setFocus();
}

void TFMovEnSai::BtVoltarClick()
{
    mostraPesquisa(false);
    PAtivaModo(shell::ModoTela::Nenhum);
}

// From a document shown by the search, F3 and F4 go on with that document; otherwise they start
// their mode with an empty header.
void TFMovEnSai::doDocumentoMostrado(shell::ModoTela modo)
{
    if (m_modo != shell::ModoTela::Pesquisa) {
        PAtivaModo(modo);
        return;
    }
    const QDate data = EdData->valor();
    const QString tipo = EdTipo->text(), documento = EdDocumento->text();
    const int combo = CbTipo->currentIndex();
    PAtivaModo(modo);
    EdData->defineValor(data);
    EdTipo->setText(tipo);
    CbTipo->setCurrentIndex(combo);
    EdDocumento->setText(documento);
    FValidaCabecalho();
}

QString TFMovEnSai::texto(int linha, int coluna) const
{
    const QTableWidgetItem *i = GridEntSai->item(linha, coluna);
    return i ? i->text() : QString();
}

void TFMovEnSai::defineTexto(int linha, int coluna, const QString &t)
{
    QTableWidgetItem *i = GridEntSai->item(linha, coluna);
    if (!i) {
        i = new QTableWidgetItem;
        GridEntSai->setItem(linha, coluna, i);
    }
    if (coluna >= ColQtde && coluna <= ColTotal)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (coluna == ColDescricao || coluna == ColUnidade || coluna == ColTotal || coluna == ColReferencia ||
        (coluna == ColPreco && m_cfg.infPCustoEntSai == QLatin1String("N") &&
         EdTipo->text() != QLatin1String("C")))
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    i->setText(t);
}

void TFMovEnSai::limpa()
{
    EdDocumento->clear();
    EdTipo->clear();
    CbTipo->setCurrentIndex(-1);
    EdData->defineValor(QDate::fromString(shell::globais().DataMovAtual, QStringLiteral("dd/MM/yyyy")));
    GridEntSai->clearContents();
    GridEntSai->setRowCount(1);
    m_series.assign(1, {});
    m_lotes.assign(1, std::nullopt);
    GridSeries->setRowCount(0);
    GridSeries->setVisible(false);
    LbSeries->setVisible(false);
    LbSeriesEnd->setVisible(false);
    LbLote->setVisible(false);
    m_linhaSeries = -1;
    limpaEstoque();
    EdTotal->setText(shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisVlr), Decimal()).trimmed());
}

void TFMovEnSai::habilitaCabecalho(bool sim)
{
    EdData->setEnabled(sim && (m_modo != shell::ModoTela::Inclusao || m_cfg.mudaData));
    EdTipo->setEnabled(sim);
    CbTipo->setEnabled(sim);
    EdDocumento->setEnabled(sim);
}

void TFMovEnSai::PAtivaModo(shell::ModoTela modo)
{
    m_modo = modo;
    limpa();
    static const std::map<shell::ModoTela, QString> status{
        {shell::ModoTela::Inclusao, QStringLiteral("Inclusão")},
        {shell::ModoTela::Alteracao, QStringLiteral("Alteração")},
        {shell::ModoTela::Exclusao, QStringLiteral("Exclusão")},
        {shell::ModoTela::Consulta, QStringLiteral("Consulta")},
        {shell::ModoTela::Pesquisa, QStringLiteral("Consulta")}};
    const auto texto = status.find(modo);
    LbStatus->setText(texto == status.end() ? QString() : texto->second);
    LbDica->setText(modo == shell::ModoTela::Inclusao || modo == shell::ModoTela::Alteracao
                        ? QStringLiteral("<DEL> Exclui um Item.")
                        : QString());
    const bool ocioso = modo == shell::ModoTela::Nenhum;
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtImprime, BtPesquisa, BtConfigura})
        b->setEnabled(ocioso);
    BtCancelar->setEnabled(!ocioso);
    BtOk->setEnabled(false);
    GridEntSai->setEnabled(false);
    habilitaCabecalho(!ocioso);
    if (ocioso)
        BtIncluir->setFocus();
    else if (EdData->isEnabled())
        EdData->setFocus();
    else
        EdTipo->setFocus();
}

DocumentoEntSai TFMovEnSai::documentoNaTela() const
{
    DocumentoEntSai doc;
    doc.empresa = shell::sessaoAtual().CodEmpresaAtual;
    doc.data = EdData->valor();
    doc.tipo = EdTipo->text().trimmed().toUpper();
    doc.documento = EdDocumento->text().trimmed();
    for (int l = 0; l < GridEntSai->rowCount(); ++l) {
        const QString cod = texto(l, ColCodigo).trimmed();
        if (cod.isEmpty())
            continue;
        ItemEntSai i;
        i.codProd = cod;
        i.codGrade = texto(l, ColGrade).left(4);
        i.quantidade = FLeNumeroEntSai(texto(l, ColQtde), m_cfg.decimaisQtde).value_or(Decimal());
        i.valorUnit = FLeNumeroEntSai(texto(l, ColPreco), m_cfg.decimaisVlr).value_or(Decimal());
        if (std::size_t(l) < m_series.size())
            i.series = m_series[std::size_t(l)];
        if (std::size_t(l) < m_lotes.size())
            i.lote = m_lotes[std::size_t(l)];
        doc.itens.push_back(i);
    }
    return doc;
}

bool TFMovEnSai::FValidaCabecalho()
{
    if (!EdData->valor().isValid()) {
        aviso(QStringLiteral("Data de movimento inválida."));
        EdData->setFocus();
        return false;
    }
    if (const QString m = FValidaTipoMov(m_cfg, EdTipo->text()); !m.isEmpty()) {
        aviso(m);
        EdTipo->clear();
        CbTipo->setCurrentIndex(-1);
        EdTipo->setFocus();
        return false;
    }
    const DocumentoEntSai doc = documentoNaTela();
    if (const QString m = FValidaDocumento(m_cx, m_cfg, shell::FLetraModo(m_modo), doc); !m.isEmpty()) {
        aviso(m);
        EdDocumento->clear();
        EdDocumento->setFocus();
        return false;
    }
    if (m_modo != shell::ModoTela::Inclusao) {
        DocumentoEntSai guardado = FCarregaDocumento(m_cx, doc.empresa, doc.data, doc.tipo, doc.documento);
        if (guardado.itens.empty() && m_cfg.controleSerie) {
            // With serial control the number is found on any date: show the one stored.
            const db::Resultado r = m_cx.consultar(
                QStringLiteral(
                    "SELECT FIRST 1 DT_MOVIMENTO FROM MVENTSAI WHERE CODEMPRESA = :E AND TIPOMOV = :T "
                    "AND DOCUMENTO = :D"),
                {{QStringLiteral("E"), doc.empresa},
                 {QStringLiteral("T"), doc.tipo},
                 {QStringLiteral("D"), doc.documento}});
            if (!r.vazio())
                guardado = FCarregaDocumento(m_cx, doc.empresa, r.primeira().data(u"DT_MOVIMENTO"), doc.tipo,
                                             doc.documento);
        }
        mostraDocumento(guardado);
        if (m_modo == shell::ModoTela::Alteracao)
            if (const QString m = FValidaAlteracaoProdutos(m_cx, guardado); !m.isEmpty()) {
                shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), m);
                PAtivaModo(shell::ModoTela::Alteracao);
                return false;
            }
        if (m_modo == shell::ModoTela::Exclusao) {
            if (shell::confirma(
                    QStringLiteral("Confirmação"),
                    QStringLiteral("Confirma a exclusão deste movimento e de todos os seus itens?"))) {
                try {
                    PExcluiMovimento(m_cx, shell::sessaoAtual(), m_cfg, guardado);
                } catch (const shell::ErroNegocio &e) {
                    aviso(e.texto());
                }
                PAtivaModo(shell::ModoTela::Exclusao);
                return true;
            }
            aviso(QStringLiteral("Para excluir um item pressione <DEL> sobre o mesmo."));
            habilitaCabecalho(false);
            GridEntSai->setEnabled(true);
            GridEntSai->setEditTriggers(QAbstractItemView::NoEditTriggers);
            GridEntSai->setFocus();
            GridEntSai->setCurrentCell(0, ColCodigo);
            return true;
        }
        if (m_modo == shell::ModoTela::Consulta) {
            habilitaCabecalho(false);
            GridEntSai->setEnabled(true);
            GridEntSai->setEditTriggers(QAbstractItemView::NoEditTriggers);
            return true;
        }
    }
    habilitaCabecalho(false);
    GridEntSai->setEnabled(true);
    GridEntSai->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    BtOk->setEnabled(true);
    GridEntSai->setFocus();
    GridEntSai->setCurrentCell(GridEntSai->rowCount() - 1, ColCodigo);
    return true;
}

void TFMovEnSai::mostraDocumento(const DocumentoEntSai &doc)
{
    EdData->defineValor(doc.data);
    GridEntSai->clearContents();
    GridEntSai->setRowCount(int(doc.itens.size()) + 1);
    m_series.assign(doc.itens.size() + 1, {});
    m_lotes.assign(doc.itens.size() + 1, std::nullopt);
    for (std::size_t n = 0; n < doc.itens.size(); ++n) {
        const ItemEntSai &i = doc.itens[n];
        const int l = int(n);
        // As stored, also when the product has since become inactive.
        const std::optional<produtos::Produto> p = produtos::FLeProduto(m_cx, i.codProd);
        defineTexto(l, ColCodigo, i.codProd);
        defineTexto(l, ColDescricao, p ? p->descricao.trimmed() : QString());
        defineTexto(l, ColUnidade, p ? p->unidadeSaida.trimmed() : QString());
        defineTexto(l, ColReferencia, p ? p->referencia.trimmed() : QString());
        defineTexto(l, ColGrade, FTextoGradeEntSai(m_cx, i.codProd, i.codGrade));
        defineTexto(
            l, ColQtde,
            shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisQtde), i.quantidade).trimmed());
        defineTexto(l, ColPreco,
                    shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisVlr),
                                          FPrecoMostradoEntSai(m_cx, m_cfg, doc, i))
                        .trimmed());
        m_series[n] = i.series;
        m_lotes[n] = i.lote;
    }
    recalculaTotal();
}

void TFMovEnSai::recalculaTotal()
{
    const DocumentoEntSai doc = documentoNaTela();
    for (int l = 0; l < GridEntSai->rowCount(); ++l) {
        if (texto(l, ColCodigo).trimmed().isEmpty())
            continue;
        const Decimal q = FLeNumeroEntSai(texto(l, ColQtde), m_cfg.decimaisQtde).value_or(Decimal());
        const Decimal p = FLeNumeroEntSai(texto(l, ColPreco), m_cfg.decimaisVlr).value_or(Decimal());
        defineTexto(l, ColTotal,
                    shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisVlr), q * p).trimmed());
    }
    EdTotal->setText(
        shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisVlr), FTotalDocumento(m_cfg, doc))
            .trimmed());
}

void TFMovEnSai::garanteLinhaVazia()
{
    const int n = GridEntSai->rowCount();
    if (n == 0 || !texto(n - 1, ColCodigo).trimmed().isEmpty()) {
        GridEntSai->setRowCount(n + 1);
        m_series.resize(std::size_t(n + 1));
        m_lotes.resize(std::size_t(n + 1));
    }
}

void TFMovEnSai::PPreencheGrade(int linha, const ProdutoReferencia &p)
{
    defineTexto(linha, ColCodigo, p.codProd);
    defineTexto(linha, ColDescricao, p.descricao);
    defineTexto(linha, ColUnidade, p.unidadeSaida);
    if (p.grade == 0 || p.grade == 2)
        defineTexto(linha, ColGrade, QStringLiteral("0000 - GRADE PADRÃO"));
    defineTexto(linha, ColQtde,
                shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisQtde), Decimal()).trimmed());
    defineTexto(linha, ColPreco,
                shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisVlr), p.preco).trimmed());
    defineTexto(linha, ColTotal,
                shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisVlr), Decimal()).trimmed());
    defineTexto(linha, ColReferencia, p.referencia);
}

QString TFMovEnSai::produtoDigitado(int linha)
{
    const QString digitado = texto(linha, ColCodigo).trimmed().toUpper();
    QString codigo = digitado;
    QString chave;
    db::Resultado achado;
    const bool existe =
        produtos::FLocalizaProduto(m_cx, codigo, produtos::FChavesPesquisa(m_cx), true, chave, 13, &achado);
    if (!existe || achado.vazio()) {
        aviso(shell::kMsgCodigoNaoCadastrado);
        return {};
    }
    codigo = achado.primeira().texto(u"CODPROD").trimmed();
    if (chave != QString::fromUtf8(produtos::ChaveReferencia))
        return codigo;
    const db::Resultado pq = m_cx.consultar(QStringLiteral("SELECT FIRST 1 GRIDREFREP FROM PARAPESQ"));
    if (pq.vazio() || pq.primeira().texto(u"GRIDREFREP").trimmed() != QLatin1String("S"))
        return codigo;
    // Several products may share the reference: the clerk picks one, one is taken as it is.
    const QString empresa = shell::globais().CodEmpresaAtual;
    const QString escolhido = FPesquisaReferencia(m_cx, empresa, digitado, escolheReferencia);
    if (escolhido.isEmpty()) {
        aviso(shell::kMsgCodigoNaoCadastrado);
        return {};
    }
    if (escolhido == digitado)
        return {}; // the chooser was cancelled: nothing taken, the clerk types again
    for (const ProdutoReferencia &p : FListaReferencias(m_cx, empresa, digitado))
        if (p.codProd == escolhido) {
            PPreencheGrade(linha, p);
            break;
        }
    return escolhido;
}

bool TFMovEnSai::PMostraListaGrade(int linha)
{
    const QString cod = texto(linha, ColCodigo).trimmed();
    if (cod.isEmpty() || !texto(linha, ColGrade).trimmed().isEmpty())
        return false;
    const QStringList grades = FListaGradesEntSai(m_cx, cod);
    if (grades.size() == 1 && grades.front() == QStringLiteral("0000 - GRADE PADRÃO")) {
        defineTexto(linha, ColGrade, grades.front());
        return false;
    }
    ListaGrade->clear();
    ListaGrade->addItems(grades);
    ListaGrade->setCurrentRow(0);
    // Under the row, over the quantity and price columns.
    const QRect celula = GridEntSai->visualRect(GridEntSai->model()->index(linha, ColGrade));
    const int topo = GridEntSai->viewport()->mapTo(GridEntSai, celula.bottomLeft()).y() + 2;
    ListaGrade->setGeometry(GridEntSai->viewport()->mapTo(GridEntSai, celula.topLeft()).x(), topo,
                            std::max(celula.width(), 220),
                            std::min(160, std::max(60, GridEntSai->height() - topo)));
    GridEntSai->setCurrentCell(linha, ColGrade);
    ListaGrade->show();
    ListaGrade->raise();
    ListaGrade->setFocus();
    return true;
}

void TFMovEnSai::escolheGrade(bool conferir)
{
    const int linha = GridEntSai->currentRow();
    if (!ListaGrade->isVisible() || linha < 0)
        return;
    if (!ListaGrade->currentItem())
        ListaGrade->setCurrentRow(0);
    const QString grade = ListaGrade->currentItem() ? ListaGrade->currentItem()->text() : QString();
    ListaGrade->hide();
    defineTexto(linha, ColGrade, grade);
    GridEntSai->setFocus();
    if (conferir && !validaCelula(linha, ColGrade)) {
        GridEntSai->setCurrentCell(linha, ColCodigo);
        return;
    }
    GridEntSai->setCurrentCell(linha, ColQtde);
}

// The check of one cell left with Enter; false keeps the cursor on it.
bool TFMovEnSai::validaCelula(int linha, int coluna)
{
    const QString cod = shell::FZeroEsquerda(texto(linha, ColCodigo).trimmed(), 6);
    switch (coluna) {
    case ColCodigo: {
        if (texto(linha, ColCodigo).trimmed().isEmpty())
            return false;
        const QString cod = produtoDigitado(linha);
        if (cod.isEmpty()) {
            for (int c = ColCodigo; c < NumColunas; ++c)
                defineTexto(linha, c, {});
            return false;
        }
        // A kit, an inactive or a blocked product leaves the row empty.
        if (const shell::Recusa r = FValidaProdutoEntSai(m_cx, cod)) {
            shell::mostraRecusa(this, r);
            for (int c = ColCodigo; c < NumColunas; ++c)
                defineTexto(linha, c, {});
            return false;
        }
        const std::optional<produtos::Produto> p = produtos::FLeProduto(m_cx, cod);
        if (FProdutoRepetido(linha, cod))
            return false;
        if (const QString m = FAvisoProdutoBaixa(m_cx, m_cfg, EdTipo->text(), cod); !m.isEmpty())
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), m);
        defineTexto(linha, ColCodigo, cod);
        defineTexto(linha, ColDescricao, p->descricao.trimmed());
        defineTexto(linha, ColUnidade, p->unidadeSaida.trimmed());
        defineTexto(linha, ColReferencia, p->referencia.trimmed());
        const int grade = p->grade;
        if (grade == 0 || grade == 2)
            defineTexto(linha, ColGrade, QStringLiteral("0000 - GRADE PADRÃO"));
        mostraEstoque(linha);
        // A product under lot control asks its lot as soon as it is taken.
        if (m_cfg.controleLote && p->controleLote.trimmed() == QLatin1String("S") &&
            !m_lotes[std::size_t(linha)])
            informaLote(linha);
        return true;
    }
    case ColGrade: {
        QString erro;
        const QString g = FNormalizaGrade(m_cx, cod, texto(linha, ColGrade), erro);
        if (!erro.isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), erro);
            defineTexto(linha, ColGrade, {});
            return false;
        }
        if (FProdutoGradeRepetido(linha, cod, g))
            return false;
        if (texto(linha, ColGrade).left(4) != g || texto(linha, ColGrade).size() <= 4)
            defineTexto(linha, ColGrade, FTextoGradeEntSai(m_cx, cod, g));
        mostraEstoque(linha);
        return true;
    }
    case ColQtde: {
        const QString digitado = texto(linha, ColQtde);
        if (const shell::Recusa r = FValidaNumero(digitado)) {
            shell::mostraRecusa(this, r);
            defineTexto(linha, ColQtde, {});
            return false;
        }
        const std::optional<Decimal> q = FLeNumeroEntSai(digitado, m_cfg.decimaisQtde);
        if (!q || *q < Decimal()) {
            aviso(QStringLiteral("Quantidade inválida!"));
            return false;
        }
        const int series = int(m_series[std::size_t(linha)].size());
        if (const QString m = FRecusaQuantidadeSeries(series, *q, true); !m.isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), m);
            mostraSeries(linha);
            return false;
        }
        if (q->zero()) {
            aviso(QStringLiteral("Quantidade não pode ficar em branco!"));
            defineTexto(
                linha, ColQtde,
                shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisQtde), Decimal()).trimmed());
            return false;
        }
        defineTexto(linha, ColQtde,
                    shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisQtde), *q).trimmed());
        const DocumentoEntSai doc = documentoNaTela();
        ItemEntSai item{cod, texto(linha, ColGrade).left(4), *q, {}, {}, m_lotes[std::size_t(linha)]};
        if (doc.tipo == QLatin1String("S") ||
            (doc.tipo == QLatin1String("E") && m_modo == shell::ModoTela::Alteracao)) {
            const VerificacaoEstoque v =
                FValidaEstoque(m_cx, m_cfg, doc, item, doc.tipo == QLatin1String("E"));
            if (!shell::mostraRecusa(this, v)) {
                if (v.semEstoque)
                    excluiLinha(linha);
                return false;
            }
        }
        if (const QString m = FValidaLoteQuantidade(m_cx, m_cfg, doc, item, digitado); !m.isEmpty()) {
            aviso(m);
            defineTexto(linha, ColQtde,
                        shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisQtde), Decimal()));
            return false;
        }
        recalculaTotal();
        return true;
    }
    case ColPreco: {
        if (const shell::Recusa r = FValidaNumero(texto(linha, ColPreco))) {
            shell::mostraRecusa(this, r);
            defineTexto(linha, ColPreco, {});
            return false;
        }
        const std::optional<Decimal> p = FLeNumeroEntSai(texto(linha, ColPreco), m_cfg.decimaisVlr);
        if (!p || *p < Decimal()) {
            aviso(shell::kMsgValorInvalido);
            return false;
        }
        const Decimal q = FLeNumeroEntSai(texto(linha, ColQtde), m_cfg.decimaisQtde).value_or(Decimal());
        if (const QString m = FRecusaQuantidadeSeries(int(m_series[std::size_t(linha)].size()), q, false);
            !m.isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), m);
            defineTexto(linha, ColQtde,
                        shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisQtde),
                                              Decimal(int(m_series[std::size_t(linha)].size())))
                            .trimmed());
            return false;
        }
        if (p->zero() &&
            (EdTipo->text() == QLatin1String("C") || m_cfg.infPCustoEntSai == QLatin1String("S"))) {
            aviso(QStringLiteral("Preço não pode ficar em branco!"));
            return false;
        }
        defineTexto(linha, ColPreco,
                    shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisVlr), *p).trimmed());
        recalculaTotal();
        return true;
    }
    default:
        return true;
    }
}

void TFMovEnSai::excluiLinha(int linha)
{
    m_linhaRemovida = true;
    GridEntSai->removeRow(linha);
    if (std::size_t(linha) < m_series.size())
        m_series.erase(m_series.begin() + linha);
    if (std::size_t(linha) < m_lotes.size())
        m_lotes.erase(m_lotes.begin() + linha);
    garanteLinhaVazia();
    GridSeries->setVisible(false);
    LbSeries->setVisible(false);
    LbSeriesEnd->setVisible(false);
    m_linhaSeries = -1;
    GridEntSai->setCurrentCell(GridEntSai->rowCount() - 1, ColCodigo);
    recalculaTotal();
}

// Enter in the item grid: the cell is checked and the cursor moves on, to the next row at the
// end of a complete one.
bool TFMovEnSai::enterNaGrade()
{
    if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        editor && GridEntSai->isAncestorOf(editor)) {
        const QString t = editor->text();
        GridEntSai->setFocus();
        defineTexto(GridEntSai->currentRow(), GridEntSai->currentColumn(), t);
    }
    const int linha = GridEntSai->currentRow();
    int coluna = GridEntSai->currentColumn();
    if (linha < 0 || (m_modo != shell::ModoTela::Inclusao && m_modo != shell::ModoTela::Alteracao))
        return true;
    m_linhaRemovida = false;
    if (!validaCelula(linha, coluna)) {
        // A row taken out (no stock at all) leaves the cursor where the removal put it.
        if (!m_linhaRemovida)
            GridEntSai->setCurrentCell(linha, coluna);
        return true;
    }
    const bool precoFixo =
        m_cfg.infPCustoEntSai == QLatin1String("N") && EdTipo->text() != QLatin1String("C");
    switch (coluna) {
    case ColCodigo:
        if (PMostraListaGrade(linha))
            return true;
        coluna = texto(linha, ColGrade).isEmpty() ? ColGrade : ColQtde;
        break;
    case ColGrade:
        coluna = ColQtde;
        break;
    case ColQtde:
        if (!precoFixo) {
            coluna = ColPreco;
            break;
        }
        [[fallthrough]];
    default: {
        if (!FConfirmaItem(linha)) {
            GridEntSai->setCurrentCell(linha, ColCodigo);
            return true;
        }
        limpaEstoque();
        mostraSeries(linha);
        if (GridSeries->isVisible()) {
            GridSeries->setFocus();
            GridSeries->setCurrentCell(0, 0);
            return true;
        }
        garanteLinhaVazia();
        GridEntSai->setCurrentCell(linha + 1, ColCodigo);
        return true;
    }
    }
    GridEntSai->setCurrentCell(linha, coluna);
    return true;
}

void TFMovEnSai::mostraSeries(int linha)
{
    guardaSeries();
    const QString cod = texto(linha, ColCodigo).trimmed();
    const std::optional<produtos::Produto> p = produtos::FLeProduto(m_cx, cod);
    const bool usa = m_cfg.controleSerie && p && p->controleSerie.trimmed() == QLatin1String("S");
    GridSeries->setVisible(usa);
    LbSeries->setVisible(usa);
    LbSeriesEnd->setVisible(usa);
    if (!usa) {
        m_linhaSeries = -1;
        return;
    }
    m_linhaSeries = linha;
    const int n =
        FLeNumeroEntSai(texto(linha, ColQtde), m_cfg.decimaisQtde).value_or(Decimal()).parteInteira();
    GridSeries->setRowCount(n);
    const QStringList &s = m_series[std::size_t(linha)];
    for (int i = 0; i < n; ++i)
        GridSeries->setItem(i, 0, new QTableWidgetItem(i < s.size() ? s[i] : QString()));
}

void TFMovEnSai::guardaSeries()
{
    if (m_linhaSeries < 0 || std::size_t(m_linhaSeries) >= m_series.size())
        return;
    QStringList s;
    for (int i = 0; i < GridSeries->rowCount(); ++i)
        if (const QTableWidgetItem *it = GridSeries->item(i, 0); it && !it->text().trimmed().isEmpty())
            s << it->text().trimmed();
    m_series[std::size_t(m_linhaSeries)] = s;
}

void TFMovEnSai::numeraSeries()
{
    QString primeiro;
    QString ultimo;
    if (!pedeFaixaSeries || !pedeFaixaSeries(primeiro, ultimo))
        return;
    const int inicio = std::max(0, GridSeries->currentRow());
    QString titulo;
    QString erro;
    const QStringList numeros =
        FNumeraSeries(primeiro, ultimo, GridSeries->rowCount() - inicio, m_cfg.tamanhoSerial, titulo, erro);
    if (!erro.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, titulo, erro);
        return;
    }
    const DocumentoEntSai doc = documentoNaTela();
    const QString cod = texto(m_linhaSeries, ColCodigo).trimmed();
    QStringList lista;
    for (int i = 0; i < GridSeries->rowCount(); ++i)
        lista << (i < inicio && GridSeries->item(i, 0) ? GridSeries->item(i, 0)->text() : QString());
    int linha = inicio;
    for (const QString &n : numeros) {
        if (FSerieRepetida(lista, -1, n)) {
            aviso(kMsgSerieJaDigitada);
            continue;
        }
        if (const QString m = FValidaSerie(m_cx, m_cfg, doc, cod, n); !m.isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), m);
            continue;
        }
        GridSeries->setItem(linha++, 0, new QTableWidgetItem(n));
    }
    guardaSeries();
}

void TFMovEnSai::informaLote(int linha)
{
    if (linha < 0 || texto(linha, ColCodigo).trimmed().isEmpty() || !m_cfg.controleLote || !pedeLote)
        return;
    const std::optional<produtos::Produto> p = produtos::FLeProduto(m_cx, texto(linha, ColCodigo).trimmed());
    if (!p || p->controleLote.trimmed() != QLatin1String("S"))
        return;
    m_codProdLote = p->codProd.trimmed();
    const std::optional<LoteItem> l = pedeLote(m_lotes[std::size_t(linha)].value_or(LoteItem{}));
    if (l)
        m_lotes[std::size_t(linha)] = l;
}

void TFMovEnSai::teclaDelete()
{
    const int linha = GridEntSai->currentRow();
    if (m_modo != shell::ModoTela::Inclusao && m_modo != shell::ModoTela::Alteracao &&
        m_modo != shell::ModoTela::Exclusao)
        return;
    if (linha < 0 || texto(linha, ColCodigo).trimmed().isEmpty()) {
        aviso(QStringLiteral("Impossível excluir um ítem que não foi digitado."));
        GridEntSai->setCurrentCell(std::max(linha, 0), ColCodigo);
        return;
    }
    if (!shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma exclusão deste item?")))
        return;
    if (m_modo != shell::ModoTela::Inclusao) {
        try {
            PExcluiItem(m_cx, shell::sessaoAtual(), m_cfg, documentoNaTela(),
                        texto(linha, ColCodigo).trimmed(), texto(linha, ColGrade).left(4));
        } catch (const shell::ErroNegocio &e) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), e.texto());
            return;
        }
    }
    excluiLinha(linha);
}

void TFMovEnSai::BtOkClick()
{
    guardaSeries();
    for (int l = 0; l < GridEntSai->rowCount(); ++l)
        if (!texto(l, ColCodigo).trimmed().isEmpty() &&
            !FLeNumeroEntSai(texto(l, ColQtde), m_cfg.decimaisQtde)) {
            aviso(QString::asprintf("Erro de quantidade na linha %d: ", l + 1) + QLatin1Char('"') +
                  texto(l, ColQtde).trimmed() + QStringLiteral("\" não é um valor numérico válido."));
            return;
        }
    BtOk->setEnabled(false);
    DocumentoEntSai doc = documentoNaTela();
    if (m_cfg.controleLote) {
        const bool administrador = shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual);
        for (int l = 0, n = 0; l < GridEntSai->rowCount(); ++l) {
            if (texto(l, ColCodigo).trimmed().isEmpty())
                continue;
            ItemEntSai &item = doc.itens[std::size_t(n++)];
            const std::optional<produtos::Produto> p = produtos::FLeProduto(m_cx, item.codProd);
            if (item.lote || !p || p->controleLote.trimmed() != QLatin1String("S"))
                continue;
            if (administrador &&
                !shell::confirma(
                    QStringLiteral("Confirmação"),
                    QStringLiteral("Atenção!\rVocê está informando um produto com lote sem informar seu "
                                   "lote.\rDeseja informar o lote?"))) {
                item.semLote = true;
                continue;
            }
            if (!administrador)
                aviso(estoque::kMsgLoteEmBranco);
            informaLote(l);
            item.lote = m_lotes[std::size_t(l)];
        }
    }
    std::vector<shell::Aviso> avisos;
    try {
        avisos = PGravaDocumento(m_cx, shell::sessaoAtual(), m_cfg, doc, shell::FLetraModo(m_modo));
    } catch (const shell::ErroNegocio &e) {
        aviso(e.texto());
        BtOk->setEnabled(true);
        return;
    }
    shell::mostraAvisos(avisos);
    PAtivaModo(m_modo);
}

void TFMovEnSai::BtCancelarClick()
{
    if (m_cx.emTransacao())
        m_cx.desfazerTransacao();
    PAtivaModo(shell::ModoTela::Nenhum);
}

bool TFMovEnSai::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco && (foco == GridEntSai || GridEntSai->isAncestorOf(foco)))
        return enterNaGrade();
    if (foco && (foco == GridSeries || GridSeries->isAncestorOf(foco))) {
        if (auto *editor = qobject_cast<QLineEdit *>(foco)) {
            const QString t = editor->text();
            GridSeries->setFocus();
            GridSeries->setItem(GridSeries->currentRow(), 0, new QTableWidgetItem(t));
        }
        const int l = GridSeries->currentRow();
        const QString s = GridSeries->item(l, 0) ? GridSeries->item(l, 0)->text() : QString();
        QStringList lista;
        for (int i = 0; i < GridSeries->rowCount(); ++i)
            lista << (GridSeries->item(i, 0) ? GridSeries->item(i, 0)->text() : QString());
        if (FSerieRepetida(lista, l, s)) {
            aviso(kMsgSerieJaDigitada);
            GridSeries->setItem(l, 0, new QTableWidgetItem);
            return true;
        }
        if (const QString m =
                FValidaSerie(m_cx, m_cfg, documentoNaTela(), texto(m_linhaSeries, ColCodigo), s);
            !m.isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), m);
            GridSeries->setItem(l, 0, new QTableWidgetItem);
            return true;
        }
        const QString cod = texto(m_linhaSeries, ColCodigo).trimmed();
        if (const QString pergunta = FPerguntaSerieVendida(m_cx, documentoNaTela(), cod, s);
            !pergunta.isEmpty()) {
            const QString par = cod + QLatin1Char(';') + s.trimmed();
            if (!m_seriesConfirmadas.contains(par)) {
                GridSeries->setFocus();
                if (!shell::confirma(QStringLiteral("Confirmação"), pergunta)) {
                    GridSeries->setItem(l, 0, new QTableWidgetItem);
                    return true;
                }
                m_seriesConfirmadas << par;
            }
        }
        guardaSeries();
        const auto vazia = [this](int i) {
            return !GridSeries->item(i, 0) || GridSeries->item(i, 0)->text().trimmed().isEmpty();
        };
        if (l + 1 < GridSeries->rowCount() && vazia(l + 1)) {
            GridSeries->setCurrentCell(l + 1, 0);
            return true;
        }
        if (FConfereQuantidadeSeries())
            return true;
        GridEntSai->setFocus();
        if (m_linhaSeries < 0)
            return true; // the item went with its missing serials
        garanteLinhaVazia();
        GridEntSai->setCurrentCell(m_linhaSeries + 1, ColCodigo);
        return true;
    }
    if (foco == EdData && !EdData->valor().isValid())
        EdData->defineValor(QDate::fromString(shell::globais().DataMovAtual, QStringLiteral("dd/MM/yyyy")));
    if (foco == EdTipo) {
        if (const QString m = FValidaTipoMov(m_cfg, EdTipo->text()); !m.isEmpty()) {
            aviso(m);
            EdTipo->clear();
            CbTipo->setCurrentIndex(-1);
            return true;
        }
        EdDocumento->setFocus();
        return true;
    }
    if (foco == EdDocumento) {
        FValidaCabecalho();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFMovEnSai::FTeclaEsc(int &tecla)
{
    if (ListaGrade->isVisible()) {
        if (!ListaGrade->currentItem())
            ListaGrade->setCurrentRow(0);
        ListaGrade->hide();
        GridEntSai->setFocus();
        GridEntSai->setCurrentCell(std::max(0, GridEntSai->currentRow()), ColGrade);
        return true;
    }
    if (GridPesquisa->isVisible()) {
        BtVoltarClick();
        return true;
    }
    QWidget *foco = QApplication::focusWidget();
    const bool naGrade = foco && (foco == GridEntSai || GridEntSai->isAncestorOf(foco) ||
                                  foco == GridSeries || GridSeries->isAncestorOf(foco));
    const bool temItem = !texto(0, ColCodigo).trimmed().isEmpty();
    if (m_modo == shell::ModoTela::Inclusao && temItem && naGrade) {
        if (!shell::confirma(QStringLiteral("Confirmação"),
                             QStringLiteral("Tem certeza de que deseja abortar esta movimentação?"))) {
            GridEntSai->setFocus();
            GridEntSai->setCurrentCell(std::max(0, GridEntSai->currentRow()), ColCodigo);
            return true;
        }
    } else if (m_modo == shell::ModoTela::Alteracao && temItem) {
        if (shell::confirma(QStringLiteral("Confirmação"),
                            QStringLiteral("Deseja gravar as alterações realizadas?"))) {
            BtOkClick();
            if (BtOk->isEnabled())
                return true;
        }
    }
    if (m_modo == shell::ModoTela::Nenhum)
        return shell::TFrmChildBasico::FTeclaEsc(tecla);
    BtCancelarClick();
    return true;
}

// F5: a serial range in the serial grid, the lot of the item row in the item grid, else Consulta.
bool TFMovEnSai::FTeclaF5(int &)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco && (foco == GridSeries || GridSeries->isAncestorOf(foco)))
        numeraSeries();
    else if (foco && (foco == GridEntSai || GridEntSai->isAncestorOf(foco)))
        informaLote(GridEntSai->currentRow());
    else if (BtConsultar->isEnabled())
        BtConsultar->click();
    return true;
}

bool TFMovEnSai::FConfereQuantidadeSeries()
{
    const int linhas = GridSeries->rowCount();
    int digitadas = 0;
    int primeiraVazia = -1;
    for (int i = 0; i < linhas; ++i) {
        if (GridSeries->item(i, 0) && !GridSeries->item(i, 0)->text().trimmed().isEmpty())
            ++digitadas;
        else if (primeiraVazia < 0)
            primeiraVazia = i;
    }
    if (digitadas >= linhas || primeiraVazia < 0)
        return false;
    const auto volta = [this](int linha) {
        GridSeries->setFocus();
        GridSeries->setCurrentCell(linha, 0);
        return true;
    };
    if (digitadas > 0) {
        if (shell::confirma(QStringLiteral("Confirmação"),
                            QStringLiteral("Ainda falta(m) ser informado(s) ") +
                                QString::number(linhas - digitadas) + QStringLiteral(" Nº(s) de Série.") +
                                QStringLiteral("\r") + QStringLiteral("Deseja terminar de informá-lo(s)?")))
            return volta(primeiraVazia);
        aviso(QStringLiteral(
            "A Quantidade do Produto atual será reduzida para a\rquantidade de Nºs de Série já "
            "digitados!"));
        guardaSeries();
        defineTexto(
            m_linhaSeries, ColQtde,
            shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisQtde), Decimal(digitadas)).trimmed());
        const QStringList &s = m_series[std::size_t(m_linhaSeries)];
        GridSeries->setRowCount(digitadas);
        for (int i = 0; i < digitadas; ++i)
            GridSeries->setItem(i, 0, new QTableWidgetItem(s.value(i)));
        recalculaTotal();
        return false;
    }
    if (shell::confirma(QStringLiteral("Confirmação"),
                        QStringLiteral("Se os Nºs de Série deste produto não forem informados, ele será "
                                       "excluído!\rDeseja informar esses Nºs de Série?")))
        return volta(0);
    const int linha = m_linhaSeries;
    if (m_modo != shell::ModoTela::Inclusao) {
        try {
            PExcluiItem(m_cx, shell::sessaoAtual(), m_cfg, documentoNaTela(),
                        texto(linha, ColCodigo).trimmed(), texto(linha, ColGrade).left(4));
        } catch (const shell::ErroNegocio &e) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), e.texto());
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  QStringLiteral("Informe os Nºs de Série do produto!"));
            return volta(0);
        }
    }
    excluiLinha(linha);
    return false;
}

void TFMovEnSai::limpaEstoque()
{
    for (QLabel *l : {LbEstoqueDisponivel, LbEstoqueAtual, LbPrecoCusto, LbLote})
        l->setVisible(false);
}

void TFMovEnSai::mostraEstoque(int linha)
{
    const QString cod = texto(linha, ColCodigo).trimmed();
    const std::optional<produtos::Produto> p = produtos::FLeProduto(m_cx, cod);
    if (cod.isEmpty() || !p) {
        limpaEstoque();
        return;
    }
    const EstoqueItemEntSai e =
        FEstoqueItemEntSai(m_cx, shell::sessaoAtual().CodEmpresaAtual, cod, texto(linha, ColGrade).left(4));
    const QString mascara = shell::FMascaraDecimais(m_cfg.decimaisVlr);
    LbEstoqueDisponivel->setText(QStringLiteral("Estoque Disponível: ") +
                                 shell::FFormataNumero(mascara, e.disponivel).trimmed());
    LbEstoqueAtual->setText(QStringLiteral("Estoque Atual: ") +
                            shell::FFormataNumero(mascara, e.atual).trimmed());
    LbPrecoCusto->setText(QStringLiteral("Preço de Custo:") + QLatin1Char(' ') +
                          shell::FFormataNumero(mascara, e.precoCusto).trimmed());
    for (QLabel *l : {LbEstoqueDisponivel, LbEstoqueAtual, LbPrecoCusto})
        l->setVisible(true);
    LbLote->setVisible(m_cfg.controleLote && p->controleLote.trimmed() == QLatin1String("S"));
}

void TFMovEnSai::limpaLinha(int linha)
{
    for (int c = ColCodigo; c < NumColunas; ++c)
        defineTexto(linha, c, {});
    defineTexto(linha, ColQtde,
                shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisQtde), Decimal()).trimmed());
    defineTexto(linha, ColPreco,
                shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisVlr), Decimal()).trimmed());
    defineTexto(linha, ColTotal,
                shell::FFormataNumero(shell::FMascaraDecimais(m_cfg.decimaisVlr), Decimal()).trimmed());
    if (std::size_t(linha) < m_series.size())
        m_series[std::size_t(linha)].clear();
    if (std::size_t(linha) < m_lotes.size())
        m_lotes[std::size_t(linha)].reset();
    limpaEstoque();
}

bool TFMovEnSai::FConfirmaItem(int linha)
{
    // An item whose serials are all typed was confirmed when they were.
    const Decimal q = FLeNumeroEntSai(texto(linha, ColQtde), m_cfg.decimaisQtde).value_or(Decimal());
    const QStringList &s = m_series[std::size_t(linha)];
    if (!s.isEmpty() && Decimal(int(s.size())) == q)
        return true;
    if (shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma este item?")))
        return true;
    limpaLinha(linha);
    recalculaTotal();
    return false;
}

bool TFMovEnSai::FProdutoRepetido(int linha, const QString &cod)
{
    const std::optional<produtos::Produto> p = produtos::FLeProduto(m_cx, cod);
    for (int l = 0; l < GridEntSai->rowCount(); ++l) {
        const QString outro = texto(l, ColCodigo).trimmed();
        if (l == linha || outro.isEmpty())
            continue;
        if (m_cfg.baixaEntradaProdBaixa && FMovimentaProduto(m_cx, outro, cod)) {
            aviso(QStringLiteral("Já existe produto que faz movimentação para o produto informado!"));
            limpaLinha(linha);
            return true;
        }
        if (outro != cod || (p && p->grade != 0))
            continue;
        aviso(QStringLiteral("Produto já registrado para esta movimentação!"));
        if (linha < GridEntSai->rowCount() - 1)
            excluiLinha(linha);
        else
            limpaLinha(linha);
        return true;
    }
    return false;
}

bool TFMovEnSai::FProdutoGradeRepetido(int linha, const QString &cod, const QString &grade)
{
    for (int l = 0; l < GridEntSai->rowCount(); ++l)
        if (l != linha && texto(l, ColCodigo).trimmed() == cod && texto(l, ColGrade).left(4) == grade) {
            aviso(QStringLiteral("Produto já registrado com a grade ") + grade +
                  QStringLiteral(" para esta movimentação!"));
            if (linha < GridEntSai->rowCount() - 1)
                excluiLinha(linha);
            else
                limpaLinha(linha);
            return true;
        }
    return false;
}

bool TFMovEnSai::recusaDigitacao(int tecla, const QString &t)
{
    if (t.isEmpty() || !t.at(0).isPrint() || tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        return false;
    if (QStringLiteral("%&'(.").contains(t.at(0)))
        return false;
    if (m_modo == shell::ModoTela::Exclusao) {
        aviso(QStringLiteral(
            "Não é possível realizar alterações no modo de exclusão.\rSomente é possível excluir os "
            "itens do movimento atual."));
        return true;
    }
    if (m_modo == shell::ModoTela::Consulta || m_modo == shell::ModoTela::Pesquisa) {
        aviso(QStringLiteral("Não é possível realizar alterações no modo de consulta.\rÉ possível somente a "
                             "visualização dos registros."));
        return true;
    }
    const int linha = GridEntSai->currentRow();
    if ((m_modo == shell::ModoTela::Inclusao || m_modo == shell::ModoTela::Alteracao) &&
        GridEntSai->currentColumn() == ColCodigo && linha >= 0 && std::size_t(linha) < m_series.size() &&
        !m_series[std::size_t(linha)].isEmpty() && t != QLatin1String("#")) {
        shell::mostraMensagem(
            shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
            QStringLiteral("Não é possível modificar este produto, pois ele possui controle de "
                           "série!"));
        return true;
    }
    return false;
}

bool TFMovEnSai::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == ListaGrade && evento->type() == QEvent::FocusOut && ListaGrade->isVisible())
        ListaGrade->hide(); // leaving the list closes it
    if (evento->type() == QEvent::KeyPress && objeto == QApplication::focusWidget()) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        auto *w = static_cast<QWidget *>(objeto);
        const bool grade = w == GridEntSai || GridEntSai->isAncestorOf(w);
        const bool series = w == GridSeries || GridSeries->isAncestorOf(w);
        if (w == ListaGrade && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            escolheGrade(true);
            return true;
        }
        if (w == GridPesquisa && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            PMostraConsulta(GridPesquisa->currentRow());
            return true;
        }
        if (w == GridEntSai && k == Qt::Key_Delete) {
            teclaDelete();
            return true;
        }
        if (w == GridEntSai && recusaDigitacao(k, static_cast<QKeyEvent *>(evento)->text()))
            return true;
        // End goes between the two lists.
        if (k == Qt::Key_End && grade && GridSeries->isVisible() && GridSeries->isEnabled()) {
            GridEntSai->setCurrentCell(GridEntSai->currentRow(), ColCodigo);
            GridSeries->setFocus();
            GridSeries->setCurrentCell(std::max(0, GridSeries->currentRow()), 0);
            return true;
        }
        if (k == Qt::Key_End && series) {
            guardaSeries();
            if (FConfereQuantidadeSeries())
                return true;
            GridEntSai->setFocus();
            if (m_linhaSeries < 0)
                return true;
            GridEntSai->setCurrentCell(std::max(0, m_linhaSeries), ColCodigo);
            return true;
        }
        // Enter in a grid (or its cell editor) is the form's alone: the editor must not commit
        // again after the cell was checked and the cursor moved.
        if ((grade || series) && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            UltimaTecla = 13;
            int tecla = 13;
            FTeclaEnter(tecla);
            return true;
        }
    }
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

} // namespace estoque
