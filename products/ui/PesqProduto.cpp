#include "products/ui/PesqProduto.h"

#include "platform/ArquivoIni.h"
#include "platform/EscritaIni.h"
#include "printing/EmissaoEtiquetasProduto.h"
#include "shell/cadastro/ConfPesquisa.h"
#include "shell/cadastro/Grade.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ConfPesq.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/Grades.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/RespostaModal.h"
#include "shell/ui/TecladoDialogo.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace produtos {

namespace {

const char *const rotulosModo[] = {"No&me",
                                   "&Referência",
                                   "Ref. Fa&bricante",
                                   "&Contendo",
                                   "R&eferência do Fornecedor",
                                   "&Descrição 2 ",
                                   "Descr&ição 3",
                                   "C&ontendo, em todas as descrições"};
const char *const rotulosOrdem[] = {"Código",      "Descrição",  "Descrição 2",
                                    "Descrição 3", "Referência", "Ref.Fabricante"};

const QColor corSimilar(0xFF, 0xFF, 0xE0);

// What each row keeps for the choice and the details, whatever columns the grid shows.
const char *const camposLinha[] = {"CODPROD", "DESCRICAO", "UNIDADESAIDA", "CODGRADE"};

db::Conexao *conexaoPrincipal()
{
    if (shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin())
        return &m->dados().CnCorvane();
    return nullptr;
}

QString primeiraMaiuscula(const QString &s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? t : t.left(1).toUpper() + t.mid(1).toLower();
}

} // namespace

TFPesqProduto::TFPesqProduto(QWidget *parent, db::Conexao *conexao)
    : QDialog(parent), m_conexao(conexao ? conexao : conexaoPrincipal())
{
    setObjectName(QStringLiteral("FPesqProduto"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pesquisa de Produtos"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *lbTexto =
        new QLabel(QStringLiteral("Digite parte ou  descrição/referência completa a ser pesquisada"), this);
    EdtDescProd = new QLineEdit(this);
    EdtDescProd->setObjectName(QStringLiteral("EdtDescProd"));
    EdtDescProd->setMaxLength(60);
    lbTexto->setBuddy(EdtDescProd);

    auto *gbModo = new QGroupBox(QStringLiteral("Procura por"), this);
    auto *gModo = new QGridLayout(gbModo);
    ProcuraPor = new QButtonGroup(this);
    for (int i = 0; i < 8; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(rotulosModo[i]), gbModo);
        r->setObjectName(QStringLiteral("ProcuraPor%1").arg(i));
        ProcuraPor->addButton(r, i);
        gModo->addWidget(r, i % 4, i / 4);
    }
    auto *gbOrdem = new QGroupBox(QStringLiteral("Ordernar por"), this);
    auto *gOrdem = new QGridLayout(gbOrdem);
    Ordenar = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(rotulosOrdem[i]), gbOrdem);
        Ordenar->addButton(r, i);
        m_ordens << r;
        gOrdem->addWidget(r, i % 4, i / 4);
    }

    m_lbAplic = new QLabel(QStringLiteral("Selecione a aplicação a ser pesquisada"), this);
    edAplicacao = new QLineEdit(this);
    edAplicacao->setObjectName(QStringLiteral("edAplicacao"));
    edAplicacao->setMaxLength(4);
    edAplicacao->setInputMask(QString());
    edAplicacao->setValidator(nullptr);
    edAplicacao->setMaximumWidth(60);
    cbbMostraAplic = new QComboBox(this);
    cbbMostraAplic->setObjectName(QStringLiteral("cbbMostraAplic"));

    DbGridPesquisaProd = new QTableWidget(this);
    DbGridPesquisaProd->setObjectName(QStringLiteral("DbGridPesquisaProd"));
    DbGridPesquisaProd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DbGridPesquisaProd->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbGridPesquisaProd->setSelectionMode(QAbstractItemView::SingleSelection);
    DbGridPesquisaProd->verticalHeader()->hide();
    DbGridPesquisaProd->verticalHeader()->setDefaultSectionSize(DbGridPesquisaProd->fontMetrics().height() +
                                                                4);
    DbGridPesquisaProd->setFont(QFont(QStringLiteral("Courier New")));
    DbGridPesquisaProd->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *configurar = new QAction(QStringLiteral("Configurar Pesquisa"), DbGridPesquisaProd);
    DbGridPesquisaProd->addAction(configurar);
    connect(configurar, &QAction::triggered, this, [this] { PesquisaClick(); });

    GridAplic = new QListWidget(this);
    GridAplic->setObjectName(QStringLiteral("GridAplic"));
    GridAplic->setMaximumWidth(160);

    m_lbEstoque1 = new QLabel(QStringLiteral("Estoque:"), this);
    LbEstoque = new QLabel(this);
    LbEstoque->setObjectName(QStringLiteral("LbEstoque"));
    m_lbGrade1 = new QLabel(QStringLiteral("Grade:"), this);
    LbGrade = new QLabel(this);
    LbGrade->setObjectName(QStringLiteral("LbGrade"));
    LbEstSegundaFilial = new QLabel(this);
    LbEstSegundaFilial->setObjectName(QStringLiteral("LbEstSegundaFilial"));

    BtNovaConsulta = new QPushButton(QStringLiteral("&Nova Consulta"), this);
    BtFinalizar = new QPushButton(QStringLiteral("&Finalizar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtProdSim = new QPushButton(QStringLiteral("S&imilares"), this);
    BtVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
    for (QPushButton *b : {BtNovaConsulta, BtFinalizar, BtSair, BtProdSim, BtVoltar})
        b->setAutoDefault(false);
    BtProdSim->hide();
    BtVoltar->hide();
    auto *status =
        new QLabel(QStringLiteral("Para configurar os campos que irão aparecer na pesquisa click com o botão "
                                  "direito do mouse."),
                   this);

    auto *topo = new QHBoxLayout;
    auto *campo = new QVBoxLayout;
    campo->addWidget(lbTexto);
    campo->addWidget(EdtDescProd);
    auto *aplic = new QHBoxLayout;
    aplic->addWidget(m_lbAplic);
    aplic->addWidget(edAplicacao);
    aplic->addWidget(cbbMostraAplic, 1);
    campo->addLayout(aplic);
    campo->addStretch();
    topo->addLayout(campo, 1);
    topo->addWidget(gbModo);
    topo->addWidget(gbOrdem);
    auto *meio = new QHBoxLayout;
    meio->addWidget(DbGridPesquisaProd, 1);
    meio->addWidget(GridAplic);
    auto *detalhes = new QHBoxLayout;
    detalhes->addWidget(m_lbEstoque1);
    detalhes->addWidget(LbEstoque);
    detalhes->addSpacing(16);
    detalhes->addWidget(m_lbGrade1);
    detalhes->addWidget(LbGrade);
    detalhes->addSpacing(16);
    detalhes->addWidget(LbEstSegundaFilial);
    detalhes->addStretch();
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtProdSim);
    botoes->addWidget(BtVoltar);
    botoes->addStretch();
    botoes->addWidget(BtNovaConsulta);
    botoes->addWidget(BtFinalizar);
    botoes->addWidget(BtSair);
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addLayout(meio, 1);
    raiz->addLayout(detalhes);
    raiz->addLayout(botoes);
    raiz->addWidget(status);
    mostraDetalhes(false);

    db::Conexao &c = this->conexao();
    m_base = FPedidoPesquisa(c, shell::sessaoAtual(), QStringLiteral("COMBOPRODUTO"));
    m_segundaFilial = shell::FVarianteInstalacao(QLatin1String(VarianteEstoqueSegundaFilial));
    m_similares = std::make_unique<CacheSimilares>(c);
    auto cad = c.consultar(QStringLiteral("SELECT CAMPOLIVREPROD1, PESQCADPRODMANTERCONTEXTO FROM PARACAD"));
    if (!cad.vazio()) {
        m_manterContexto = cad.primeira().texto(u"PESQCADPRODMANTERCONTEXTO").trimmed() == QLatin1String("S");
        const QString livre = cad.primeira().texto(u"CAMPOLIVREPROD1").trimmed();
        if (!livre.isEmpty()) {
            auto *r = new QRadioButton(primeiraMaiuscula(livre), gbOrdem);
            Ordenar->addButton(r, 6);
            m_ordens << r;
            gOrdem->addWidget(r, 2, 1);
        }
    }
    EdtDescProd->setText(TextoPesquisaProduto);
    leIni();

    // The applications lookup; without applications no filter is offered.
    const auto aplicacoes = FListaAplicacoes(c);
    m_temAplicacoes = !aplicacoes.empty();
    for (const auto &[codigo, texto] : aplicacoes)
        cbbMostraAplic->addItem(texto, codigo);
    m_lbAplic->setVisible(m_temAplicacoes);
    edAplicacao->setVisible(m_temAplicacoes);
    cbbMostraAplic->setVisible(m_temAplicacoes);
    if (m_temAplicacoes) {
        edAplicacao->setText(QStringLiteral("0000"));
        cbbMostraAplic->setCurrentIndex(cbbMostraAplic->findData(QStringLiteral("0000")));
    }
    connect(edAplicacao, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString d = shell::FSomenteNumeros(t);
        if (d != t)
            edAplicacao->setText(d);
        const int i = cbbMostraAplic->findData(shell::FZeroEsquerda(d, 4));
        if (i >= 0)
            cbbMostraAplic->setCurrentIndex(i);
    });
    connect(cbbMostraAplic, &QComboBox::activated, this,
            [this](int i) { edAplicacao->setText(cbbMostraAplic->itemData(i).toString()); });

    connect(BtNovaConsulta, &QPushButton::clicked, this, [this] { BtNovaConsultaClick(); });
    connect(BtFinalizar, &QPushButton::clicked, this, [this] { escolhe(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { sai(); });
    connect(BtProdSim, &QPushButton::clicked, this, [this] { BtProdSimClick(); });
    connect(BtVoltar, &QPushButton::clicked, this, [this] { BtVoltarClick(); });
    connect(DbGridPesquisaProd, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
    connect(DbGridPesquisaProd, &QTableWidget::currentCellChanged, this, [this](int linha) {
        linhaMudou();
        if (linha >= 0 && linha == DbGridPesquisaProd->rowCount() - 1)
            PCarregaMais();
    });
    connect(DbGridPesquisaProd->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
        if (valor >= DbGridPesquisaProd->verticalScrollBar()->maximum())
            PCarregaMais();
    });
    // A mode chosen by its accelerator letter starts again for the name and reference modes.
    connect(ProcuraPor, &QButtonGroup::idClicked, this, [this](int id) {
        if ((id == 0 || id == 1) && (QApplication::keyboardModifiers() & Qt::AltModifier))
            BtNovaConsultaClick();
    });
    DbGridPesquisaProd->installEventFilter(this);

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles();
    m_teclado->executa(EdtDescProd, Qt::Key_Return, [this] { EdtDescProdExit(); });
    m_teclado->executa(DbGridPesquisaProd, Qt::Key_Return, [this] { escolhe(); });
    m_teclado->executa(cbbMostraAplic, Qt::Key_Return, [this] {
        edAplicacao->setText(cbbMostraAplic->currentData().toString());
        PPesquisaProd(false);
    });
    m_teclado->esc([this] { sai(); });
    resize(std::max(width(), 800), std::max(height(), 446));
    leIni();
}

TFPesqProduto::~TFPesqProduto() = default;

db::Conexao &TFPesqProduto::conexao() const
{
    if (!m_conexao)
        throw std::runtime_error("sem conexão com o banco de dados");
    return *m_conexao;
}

void TFPesqProduto::mostraDetalhes(bool visivel)
{
    for (QWidget *w : {static_cast<QWidget *>(m_lbEstoque1), static_cast<QWidget *>(LbEstoque),
                       static_cast<QWidget *>(m_lbGrade1), static_cast<QWidget *>(LbGrade)})
        w->setVisible(visivel);
    LbEstSegundaFilial->setVisible(visivel && m_segundaFilial);
}

void TFPesqProduto::leIni()
{
    const platform::ArquivoIni ini(shell::TFrmBasico::caminhoEstadoJanelas());
    const QString s = QStringLiteral("FPesqProduto");
    const ModoPesquisa modo =
        FModoDaLetra(ini.valor(s, QStringLiteral("ProcurarProdutoPor"), QStringLiteral("N")));
    ProcuraPor->button(int(modo))->setChecked(true);
    int ordem = ini.valor(s, QStringLiteral("Ordenar"), QStringLiteral("0")).toInt();
    if (!Ordenar->button(ordem))
        ordem = 0;
    Ordenar->button(ordem)->setChecked(true);
    const int w = ini.valor(s, QStringLiteral("Width"), QStringLiteral("800")).toInt();
    const int h = ini.valor(s, QStringLiteral("Height"), QStringLiteral("446")).toInt();
    if (w > 0 && h > 0)
        resize(QSize(w, h).expandedTo(minimumSizeHint()));
}

void TFPesqProduto::gravaIni()
{
    const QString caminho = shell::TFrmBasico::caminhoEstadoJanelas();
    if (caminho.isEmpty())
        return;
    platform::EscritaIni ini(caminho);
    ini.defineValor(QStringLiteral("ProcurarProdutoPor"),
                    QString(FLetraModoPesquisa(ModoPesquisa(std::max(0, ProcuraPor->checkedId())))));
    ini.defineValor(QStringLiteral("Ordenar"), QString::number(std::max(0, Ordenar->checkedId())));
    ini.defineValor(QStringLiteral("Width"), QString::number(width()));
    ini.defineValor(QStringLiteral("Height"), QString::number(height()));
    ini.gravaSecao(QStringLiteral("FPesqProduto"));
    platform::EscritaIni grade(caminho);
    for (int i = 0; i < DbGridPesquisaProd->columnCount(); ++i)
        grade.defineValor(QStringLiteral("DbPesqProdCol%1").arg(i),
                          QString::number(DbGridPesquisaProd->columnWidth(i)));
    grade.gravaSecao(QStringLiteral("DbGridPesquisaProd"));
}

void TFPesqProduto::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (!m_ativada) {
        m_ativada = true;
        FormActivate();
    }
}

void TFPesqProduto::FormActivate()
{
    shell::TabelaPesquisa() = QStringLiteral("COMBOPRODUTO");
    montaColunas();
    EdtDescProd->setFocus();
    if (m_manterContexto && !EdtDescProd->text().isEmpty() && !UltimoCodProdPesquisado.isEmpty()) {
        if (PPesquisaProd(false))
            posiciona(UltimoCodProdPesquisado);
    }
    PTitulosColunasPreco();
}

void TFPesqProduto::montaColunas()
{
    // The configured columns the result can carry, then the ones every caller reads.
    const auto conf = shell::TConfPesquisaDao(conexao()).le(QStringLiteral("COMBOPRODUTO"));
    m_base.campos = conf ? shell::FTextoCamposConfPesquisa(conf->campos) : QString();
    m_base.somenteFilialAtiva = conf && conf->somenteFilialAtiva;
    m_colunas.clear();
    QStringList vistos;
    if (conf)
        for (const shell::ColunaPesquisa &c :
             shell::FMontaColunasPesquisa(QStringLiteral("COMBOPRODUTO"), conf->campos, true))
            if (c.visivel && !vistos.contains(c.campo)) {
                m_colunas.emplace_back(c.campo, c.titulo);
                vistos << c.campo;
            }
    if (m_colunas.empty())
        for (const char *f : {"CODPROD", "DESCRICAO", "DESCRICAO2", "UNIDADESAIDA", "REFERENCIA", "PRECO"})
            m_colunas.emplace_back(QLatin1String(f), QLatin1String(f));
    // A column left with its field's name takes the title the product grids give it.
    const QHash<QString, QString> titulos = FTitulosColunasProduto(conexao());
    for (auto &[campo, titulo] : m_colunas)
        if (titulo == campo)
            titulo = titulos.value(campo, campo);
    DbGridPesquisaProd->clear();
    DbGridPesquisaProd->setRowCount(0);
    DbGridPesquisaProd->setColumnCount(int(m_colunas.size()));
    m_decimais = conf ? conf->decimais : 2;
    // Free-field columns take the titles the parameters give them.
    std::optional<db::Resultado> livres;
    for (auto &[campo, titulo] : m_colunas) {
        if (!campo.startsWith(QLatin1String("CAMPOLIVRE")))
            continue;
        if (!livres)
            livres = conexao().consultar(QStringLiteral("SELECT * FROM PARACAD"));
        const QString rotulo = shell::FCampoRotuloLivre(campo, QStringLiteral("Prod"));
        if (!livres->vazio() && livres->primeira().temColuna(rotulo) &&
            !livres->primeira().texto(rotulo).trimmed().isEmpty())
            titulo = livres->primeira().texto(rotulo).trimmed();
    }
    const platform::ArquivoIni ini(shell::TFrmBasico::caminhoEstadoJanelas());
    m_larguraLivre.clear();
    for (int i = 0; i < int(m_colunas.size()); ++i) {
        DbGridPesquisaProd->setHorizontalHeaderItem(i,
                                                    new QTableWidgetItem(m_colunas[std::size_t(i)].second));
        const QString salva =
            ini.valor(QStringLiteral("DbGridPesquisaProd"), QStringLiteral("DbPesqProdCol%1").arg(i));
        DbGridPesquisaProd->setColumnWidth(i, salva.toInt() > 0 ? salva.toInt() : 80);
        // A column the user never sized takes its contents' width at the first result; the default 80 is
        // what a closing before any result saved, not a width the user chose.
        if (salva.toInt() <= 0 || salva.toInt() == 80)
            m_larguraLivre << i;
    }
    m_aberta = false;
}

void TFPesqProduto::PTitulosColunasPreco()
{
    const auto titulos = FTitulosColunasPreco(conexao());
    for (int i = 0; i < int(m_colunas.size()); ++i) {
        auto t = titulos.constFind(m_colunas[std::size_t(i)].first);
        if (t != titulos.constEnd())
            DbGridPesquisaProd->horizontalHeaderItem(i)->setText(*t);
    }
}

bool TFPesqProduto::PPesquisaProd(bool similares)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PedidoPesquisaProduto p = m_base;
    p.modo = ModoPesquisa(std::max(0, ProcuraPor->checkedId()));
    p.ordem = std::max(0, Ordenar->checkedId());
    p.texto = EdtDescProd->text();
    p.aplicacao = m_temAplicacoes ? edAplicacao->text() : QString();
    if (similares)
        p.similares = FSimilares(conexao(), m_codigoSimilar);
    db::Resultado r;
    try {
        m_consulta = FMontaPesquisaProduto(p);
        r = m_consulta.executaPagina(conexao(), 1, Pagina);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return false;
    }
    QApplication::restoreOverrideCursor();
    DbGridPesquisaProd->setRowCount(0);
    m_lidas = 0;
    m_aberta = true;
    mostraLinhas(r);
    if (r.vazio()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Não existem produtos cadastrados com estas iniciais."));
        BtNovaConsultaClick();
        return false;
    }
    DbGridPesquisaProd->setFocus();
    DbGridPesquisaProd->selectRow(0);
    linhaMudou();
    PChecaBtProdSim();
    return true;
}

void TFPesqProduto::mostraLinhas(const db::Resultado &r)
{
    const int inicio = DbGridPesquisaProd->rowCount();
    DbGridPesquisaProd->setRowCount(inicio + r.quantidade());
    const QIcon marca = style()->standardIcon(QStyle::SP_DialogApplyButton);
    for (int i = 0; i < r.quantidade(); ++i) {
        const db::Linha &l = r[i];
        const bool similar = m_similares->FTemSimilar(l.texto(u"CODPROD").trimmed());
        for (int c = 0; c < int(m_colunas.size()); ++c) {
            const QString &campo = m_colunas[std::size_t(c)].first;
            QString texto;
            bool numero = false;
            auto *item = new QTableWidgetItem;
            if (l.temColuna(campo)) {
                const db::Valor &v = l.valor(campo);
                numero = std::holds_alternative<Decimal>(v) || std::holds_alternative<double>(v);
                if (numero)
                    texto = shell::FFormataValorPesquisa(db::paraDecimal(v), m_decimais);
                else if (std::holds_alternative<QDate>(v))
                    texto = std::get<QDate>(v).toString(QStringLiteral("dd/MM/yyyy"));
                else
                    texto = db::paraTexto(v).trimmed();
            }
            if (campo == QLatin1String("PR")) {
                if (texto == QLatin1String("1"))
                    item->setIcon(marca);
                texto.clear();
            }
            item->setText(texto);
            if (numero)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (similar)
                item->setBackground(corSimilar);
            // The row keeps what the result gives back, whatever the grid shows.
            if (c == 0)
                for (int k = 0; k < 4; ++k) {
                    const QString f = QLatin1String(camposLinha[k]);
                    item->setData(Qt::UserRole + k, l.temColuna(f) ? l.texto(f).trimmed() : QString());
                }
            DbGridPesquisaProd->setItem(inicio + i, c, item);
        }
    }
    if (inicio == 0 && r.quantidade() > 0) {
        for (int c : std::as_const(m_larguraLivre)) {
            DbGridPesquisaProd->resizeColumnToContents(c);
            DbGridPesquisaProd->setColumnWidth(c, std::min(DbGridPesquisaProd->columnWidth(c), 400));
        }
        m_larguraLivre.clear();
        // Date columns as wide as a date with a blank either side, whatever their title.
        QList<int> datas;
        for (int c = 0; c < int(m_colunas.size()); ++c) {
            const QString &campo = m_colunas[std::size_t(c)].first;
            for (int i = 0; i < r.quantidade(); ++i) {
                if (!r[i].temColuna(campo))
                    break;
                const db::Valor &v = r[i].valor(campo);
                if (db::ehNulo(v))
                    continue;
                if (std::holds_alternative<QDate>(v) || std::holds_alternative<QDateTime>(v))
                    datas << c;
                break;
            }
        }
        shell::PAjustaColunasData(DbGridPesquisaProd, datas);
    }
    m_lidas += r.quantidade();
    m_fim = r.quantidade() < Pagina;
}

bool TFPesqProduto::PCarregaMais()
{
    if (!m_aberta || m_fim)
        return false;
    const db::Resultado r = m_consulta.executaPagina(conexao(), m_lidas + 1, m_lidas + Pagina);
    mostraLinhas(r);
    return !r.vazio();
}

QString TFPesqProduto::valorLinha(const QString &campo) const
{
    const int linha = DbGridPesquisaProd->currentRow();
    if (!m_aberta || linha < 0 || DbGridPesquisaProd->columnCount() == 0)
        return {};
    const QTableWidgetItem *item = DbGridPesquisaProd->item(linha, 0);
    if (!item)
        return {};
    for (int k = 0; k < 4; ++k)
        if (campo == QLatin1String(camposLinha[k]))
            return item->data(Qt::UserRole + k).toString();
    return {};
}

void TFPesqProduto::linhaMudou()
{
    const QString codigo = valorLinha(QStringLiteral("CODPROD"));
    if (codigo.isEmpty()) {
        LbEstoque->setText(QStringLiteral("0,00"));
        LbGrade->setText(QStringLiteral("0000 - Grade Padrão"));
        PCompoeGridAplic();
        return;
    }
    db::Conexao &c = conexao();
    const QString empresa = shell::globais().CodEmpresaAtual;
    LbEstoque->setText(FFormataEstoque(FEstoqueFilial(c, empresa, codigo)));
    if (m_segundaFilial) {
        const QString outra = FSegundaFilial(c, empresa);
        LbEstSegundaFilial->setText(QStringLiteral("Estoque filial %1: %2")
                                        .arg(outra, FFormataEstoque(FEstoqueFilial(c, outra, codigo))));
    }
    LbGrade->setText(FDescricaoGrade(c, codigo, valorLinha(QStringLiteral("CODGRADE"))));
    PCompoeGridAplic();
    PChecaBtProdSim();
}

void TFPesqProduto::PCompoeGridAplic()
{
    const QString codigo = valorLinha(QStringLiteral("CODPROD"));
    const QStringList l = m_aberta ? (codigo.isEmpty() ? QStringList() : FAplicacoes(conexao(), codigo))
                                   : FAplicacoes(conexao());
    GridAplic->clear();
    if (l.isEmpty()) {
        GridAplic->hide();
        return;
    }
    GridAplic->addItem(QStringLiteral("Aplicações"));
    GridAplic->item(0)->setFlags(Qt::NoItemFlags);
    GridAplic->addItems(l);
    GridAplic->show();
}

void TFPesqProduto::PChecaBtProdSim()
{
    const QString codigo = valorLinha(QStringLiteral("CODPROD"));
    BtProdSim->setVisible(!BtVoltar->isVisible() && !codigo.isEmpty() && m_similares->FTemSimilar(codigo));
}

void TFPesqProduto::posiciona(const QString &codigo)
{
    for (;;) {
        for (int i = 0; i < DbGridPesquisaProd->rowCount(); ++i)
            if (const QTableWidgetItem *it = DbGridPesquisaProd->item(i, 0);
                it && it->data(Qt::UserRole).toString() == codigo) {
                DbGridPesquisaProd->selectRow(i);
                DbGridPesquisaProd->setCurrentCell(i, 0);
                return;
            }
        if (!PCarregaMais())
            return;
    }
}

void TFPesqProduto::EdtDescProdExit()
{
    if (ProcuraPor->checkedId() == int(ModoPesquisa::Referencia)) {
        const QString nova = FVerificaReferenciaAntiga(conexao(), EdtDescProd->text());
        if (!nova.isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  FMensagemReferenciaNova(nova));
            BtNovaConsultaClick();
            return;
        }
    }
    PPesquisaProd(false);
    PTitulosColunasPreco();
}

void TFPesqProduto::BtNovaConsultaClick()
{
    DbGridPesquisaProd->setRowCount(0);
    m_aberta = false;
    EdtDescProd->setEnabled(true);
    for (QAbstractButton *b : ProcuraPor->buttons())
        b->setEnabled(true);
    BtProdSim->hide();
    BtVoltar->hide();
    PCompoeGridAplic();
    EdtDescProd->clear();
    EdtDescProd->setFocus();
}

void TFPesqProduto::BtProdSimClick()
{
    const QString codigo = valorLinha(QStringLiteral("CODPROD"));
    if (codigo.isEmpty() || FSimilares(conexao(), codigo).isEmpty())
        return;
    m_textoAntesSimilar = EdtDescProd->text();
    m_codigoSimilar = codigo;
    EdtDescProd->setEnabled(false);
    for (QAbstractButton *b : ProcuraPor->buttons())
        b->setEnabled(false);
    EdtDescProd->setText(QStringLiteral("Similares do produto ") + codigo + QLatin1Char(' ') +
                         valorLinha(QStringLiteral("DESCRICAO")));
    BtProdSim->hide();
    BtVoltar->show();
    PPesquisaProd(true);
}

void TFPesqProduto::BtVoltarClick()
{
    EdtDescProd->setEnabled(true);
    for (QAbstractButton *b : ProcuraPor->buttons())
        b->setEnabled(true);
    BtVoltar->hide();
    EdtDescProd->setText(m_textoAntesSimilar);
    const QString volta = m_codigoSimilar;
    m_codigoSimilar.clear();
    if (PPesquisaProd(false))
        posiciona(volta);
    PChecaBtProdSim();
}

void TFPesqProduto::PesquisaClick()
{
    const QString usuario = shell::globais().UsuarioAtual.trimmed().toUpper();
    if (usuario != QLatin1String("MESTRE") && usuario != QLatin1String("ADMIN")) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("Você não tem acesso a configuração dos campos de pesquisa."));
    } else {
        shell::TabelaPesquisa() = QStringLiteral("COMBOPRODUTO");
        shell::TFConfPesq::executa(conexao(), this);
        montaColunas();
        PTitulosColunasPreco();
    }
    if (EdtDescProd->isEnabled())
        EdtDescProd->setFocus();
}

void TFPesqProduto::fecha(bool comEscolha)
{
    if (comEscolha && m_aberta) {
        const QString codigo = valorLinha(QStringLiteral("CODPROD"));
        if (!codigo.isEmpty())
            m_escolhido = ProdutoPesquisado{codigo, valorLinha(QStringLiteral("DESCRICAO")),
                                            valorLinha(QStringLiteral("UNIDADESAIDA"))};
        UltimoCodProdPesquisado = codigo;
    }
    gravaIni();
}

void TFPesqProduto::guardaTexto()
{
    TextoPesquisaProduto = m_codigoSimilar.isEmpty() ? EdtDescProd->text() : m_textoAntesSimilar;
}

void TFPesqProduto::escolhe()
{
    guardaTexto();
    fecha(true);
    m_fechando = true;
    if (m_escolhido)
        accept();
    else
        reject();
}

void TFPesqProduto::sai()
{
    guardaTexto();
    fecha(false);
    m_fechando = true;
    reject();
}

void TFPesqProduto::closeEvent(QCloseEvent *evento)
{
    // The close box takes the highlighted row.
    if (!m_fechando) {
        m_fechando = true;
        fecha(true);
        setResult(m_escolhido ? QDialog::Accepted : QDialog::Rejected);
    }
    QDialog::closeEvent(evento);
}

bool TFPesqProduto::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DbGridPesquisaProd) {
        if (evento->type() == QEvent::FocusIn) {
            mostraDetalhes(true);
            linhaMudou();
        } else if (evento->type() == QEvent::FocusOut) {
            mostraDetalhes(false);
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

std::optional<ProdutoPesquisado> FPesquisaProduto(QWidget *parent, db::Conexao *conexao)
{
    if (FPesqProduto())
        return std::nullopt;
    auto *dialogo = shell::janelaUnica<TFPesqProduto>([&] { return new TFPesqProduto(parent, conexao); });
    return shell::respostaModal(dialogo, [](const TFPesqProduto &d) { return d.escolhido(); });
}

TFPesqProduto *FPesqProduto()
{
    return shell::janelaAberta<TFPesqProduto>();
}

void instalaPesquisaProduto()
{
    impressao::pesquisaProdutoEtiqueta() = []() -> std::optional<impressao::ProdutoEtiqueta> {
        const std::optional<ProdutoPesquisado> p = FPesquisaProduto();
        if (!p)
            return std::nullopt;
        return impressao::ProdutoEtiqueta{p->codProd, p->descricao, p->unidadeSaida, QStringLiteral("0000"),
                                          QStringLiteral("GRADE PADRÃO")};
    };
}

} // namespace produtos
