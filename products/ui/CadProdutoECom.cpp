#include "CadProdutoECom.h"

#include "products/CadProdutoECom.h"
#include "products/ECommerceParametros.h"
#include "products/MensagensProdutos.h"
#include "products/PesquisaProduto.h"
#include "products/SelecaoProdutos.h"
#include "products/ui/Classificacao.h"
#include "products/ui/EdicaoHtml.h"
#include "products/ui/Fabricantes.h"
#include "products/ui/GradesProdutoECom.h"
#include "products/ui/LocalizaProduto.h"
#include "products/ui/PesqProduto.h"
#include "products/ui/Subgrupos.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/UtilForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace produtos {

namespace {

const QString Titulo = QStringLiteral("Cadastro de Dados de Produtos para E-Commerce");

void maiusculas(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int p = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(p);
    });
}

QString preenche(const QString &codigo, int tamanho)
{
    const QString t = codigo.trimmed();
    return t.isEmpty() ? t : t.rightJustified(tamanho, QLatin1Char('0'));
}

Decimal valorDe(const QLineEdit *e)
{
    if (auto *v = qobject_cast<const shell::EditorValor *>(e))
        return v->valor();
    return FValorDigitado(e->text());
}

int inteiroDe(const QLineEdit *e)
{
    return e->text().trimmed().toInt();
}

QString textoValor(const Decimal &v)
{
    return shell::formataMascara(QStringLiteral("#,##0.00"), v);
}

} // namespace

TFCadProdutoECom::TFCadProdutoECom(QWidget *parent) : shell::TFrmCadastroBasico(nullptr, parent)
{
    setObjectName(QStringLiteral("FCadProdutoECom"));
    setWindowTitle(Titulo);
    montaCampos();
    PConfiguraCadastro(edit(QStringLiteral("CodProd")), QStringLiteral("Produto;o"), true);
    shell::MensagensCadastro m;
    m.chaveNaoCadastrada = QStringLiteral("Este produto não possui dados de E-Commerce.");
    m.confirmaExclusao = QStringLiteral("Deseja excluir os dados de E-Commerce deste produto?");
    maquina().PDefineMensagens(m);
}

TFCadProdutoECom::~TFCadProdutoECom() = default;

TFCadProdutoECom *TFCadProdutoECom::PMostraProduto(const QString &codProd, db::Conexao *conexao)
{
    // One shop data window at a time.
    static QPointer<TFCadProdutoECom> aberta;
    if (!aberta) {
        aberta = new TFCadProdutoECom;
        if (conexao)
            aberta->defineConexao(conexao);
    }
    aberta->mostra();
    aberta->PAbreProduto(codProd);
    return aberta;
}

void TFCadProdutoECom::montaCampos()
{
    auto *conteudo = new QWidget(areaCampos());
    if (!areaCampos()->layout())
        new QVBoxLayout(areaCampos());
    areaCampos()->layout()->addWidget(conteudo);
    auto *raiz = new QVBoxLayout(conteudo);
    raiz->setContentsMargins(0, 0, 0, 0);

    const auto larguraPara = [](QWidget *w, int caracteres) {
        return w->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('N'))) + 14;
    };
    const auto texto = [&](const QString &nome, int tamanho, int largura, QWidget *pai, bool caixaAlta) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(nome);
        e->setMaxLength(tamanho);
        e->setFixedWidth(larguraPara(e, largura));
        if (caixaAlta)
            maiusculas(e);
        m_campos[nome] = e;
        return e;
    };
    const auto valor = [&](const QString &nome, int casas, QWidget *pai) {
        QLineEdit *e = casas > 0 ? static_cast<QLineEdit *>(new shell::EditorValor(casas, pai))
                                 : static_cast<QLineEdit *>(new shell::EditorInteiro(6, pai));
        e->setObjectName(nome);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(larguraPara(e, 10));
        m_campos[nome] = e;
        return e;
    };
    const auto caixa = [&](const QString &nome, const QString &rotulo, QWidget *pai) {
        auto *c = new QCheckBox(rotulo, pai);
        c->setObjectName(nome);
        m_campos[nome] = c;
        return c;
    };
    const auto botao = [](const QString &rotulo, const char *nome, QWidget *pai) {
        auto *b = new QPushButton(rotulo, pai);
        b->setObjectName(QLatin1String(nome));
        b->setFocusPolicy(Qt::ClickFocus);
        return b;
    };

    pcnPrincipal = new QTabWidget(conteudo);
    pcnPrincipal->setObjectName(QStringLiteral("pcnPrincipal"));
    raiz->addWidget(pcnPrincipal);

    // Dados Iniciais: the data shared with the product register.
    tshDadosIniciais = new QWidget;
    tshDadosIniciais->setObjectName(QStringLiteral("tshDadosIniciais"));
    pcnPrincipal->addTab(tshDadosIniciais, QStringLiteral("Dados Iniciais"));
    auto *gi = new QGridLayout(tshDadosIniciais);
    int linha = 0;
    gi->addWidget(new QLabel(QStringLiteral("Código:"), tshDadosIniciais), linha, 0);
    auto *linhaCodigo = new QHBoxLayout;
    linhaCodigo->addWidget(texto(QStringLiteral("CodProd"), 6, 8, tshDadosIniciais, true));
    linhaCodigo->addSpacing(20);
    linhaCodigo->addWidget(
        caixa(QStringLiteral("Desativado"), QStringLiteral("Desativado"), tshDadosIniciais));
    linhaCodigo->addWidget(
        caixa(QStringLiteral("DesativadoEcom"), QStringLiteral("Desativado E-Commerce"), tshDadosIniciais));
    linhaCodigo->addStretch();
    gi->addLayout(linhaCodigo, linha++, 1, 1, 3);
    gi->addWidget(new QLabel(QStringLiteral("Referência:"), tshDadosIniciais), linha, 0);
    gi->addWidget(texto(QStringLiteral("RefFabricante"), 20, 20, tshDadosIniciais, true), linha++, 1, 1, 2,
                  Qt::AlignLeft);

    gi->addWidget(new QLabel(QStringLiteral("Grupo:"), tshDadosIniciais), linha, 0);
    gi->addWidget(texto(QStringLiteral("CodGrupo"), 3, 4, tshDadosIniciais, false), linha, 1);
    auto *mostraGrupo = texto(QStringLiteral("MostraGrupo"), 60, 30, tshDadosIniciais, false);
    mostraGrupo->setReadOnly(true);
    mostraGrupo->setFocusPolicy(Qt::NoFocus);
    shell::defineTag(mostraGrupo, -1);
    gi->addWidget(mostraGrupo, linha, 2);
    BtIncluiGrupo = botao(QStringLiteral("Inclui Grupo"), "BtIncluiGrupo", tshDadosIniciais);
    gi->addWidget(BtIncluiGrupo, linha++, 3);

    gi->addWidget(new QLabel(QStringLiteral("Sub-Grupo:"), tshDadosIniciais), linha, 0);
    gi->addWidget(texto(QStringLiteral("CodSubGrupo"), 3, 4, tshDadosIniciais, false), linha, 1);
    MostraSubGrupo = new QComboBox(tshDadosIniciais);
    MostraSubGrupo->setObjectName(QStringLiteral("MostraSubGrupo"));
    MostraSubGrupo->setFixedWidth(mostraGrupo->width());
    gi->addWidget(MostraSubGrupo, linha, 2);
    BtIncluiSubGrupo = botao(QStringLiteral("Inclui Sub-Grupo"), "BtIncluiSubGrupo", tshDadosIniciais);
    gi->addWidget(BtIncluiSubGrupo, linha++, 3);

    gi->addWidget(new QLabel(QStringLiteral("Fabricante:"), tshDadosIniciais), linha, 0);
    gi->addWidget(texto(QStringLiteral("CodFabric"), 5, 6, tshDadosIniciais, false), linha, 1);
    auto *mostraFabr = texto(QStringLiteral("MostraFabricante"), 60, 30, tshDadosIniciais, false);
    mostraFabr->setEnabled(false);
    mostraFabr->setFocusPolicy(Qt::NoFocus);
    shell::defineTag(mostraFabr, -1);
    gi->addWidget(mostraFabr, linha, 2);
    BtIncluiFabric = botao(QStringLiteral("Inclui Fabricante"), "BtIncluiFabric", tshDadosIniciais);
    gi->addWidget(BtIncluiFabric, linha++, 3);

    gi->addWidget(new QLabel(QStringLiteral("Preço Por:"), tshDadosIniciais), linha, 0);
    gi->addWidget(valor(QStringLiteral("PrecoPor"), 2, tshDadosIniciais), linha++, 1, 1, 2, Qt::AlignLeft);
    gi->addWidget(new QLabel(QStringLiteral("Preço Cheio:"), tshDadosIniciais), linha, 0);
    gi->addWidget(valor(QStringLiteral("PrecoCheio"), 2, tshDadosIniciais), linha++, 1, 1, 2, Qt::AlignLeft);
    gi->setColumnStretch(4, 1);
    gi->setRowStretch(linha, 1);

    // E-Commerce: presentation, texts, characteristics, SKUs.
    tshECommerce = new QWidget;
    tshECommerce->setObjectName(QStringLiteral("tshECommerce"));
    pcnPrincipal->addTab(tshECommerce, QStringLiteral("E-Commerce"));
    auto *le = new QVBoxLayout(tshECommerce);
    pcnECommerce = new QTabWidget(tshECommerce);
    pcnECommerce->setObjectName(QStringLiteral("pcnECommerce"));
    le->addWidget(pcnECommerce);

    tshApresentacao = new QWidget;
    pcnECommerce->addTab(tshApresentacao, QStringLiteral("Dados Apresentação"));
    auto *ga = new QGridLayout(tshApresentacao);
    linha = 0;
    ga->addWidget(new QLabel(QStringLiteral("Título:"), tshApresentacao), linha, 0);
    auto *titulo = texto(QStringLiteral("TituloProd"), 128, 60, tshApresentacao, true);
    titulo->setMinimumWidth(titulo->width());
    titulo->setMaximumWidth(QWIDGETSIZE_MAX);
    ga->addWidget(titulo, linha++, 1, 1, 5);
    ga->addWidget(new QLabel(QStringLiteral("Modelo:"), tshApresentacao), linha, 0);
    ga->addWidget(texto(QStringLiteral("Modelo"), 50, 40, tshApresentacao, true), linha++, 1, 1, 5,
                  Qt::AlignLeft);
    ga->addWidget(new QLabel(QStringLiteral("URL do vídeo:"), tshApresentacao), linha, 0);
    auto *video = texto(QStringLiteral("URLVideo"), 400, 60, tshApresentacao, false);
    video->setMinimumWidth(video->width());
    video->setMaximumWidth(QWIDGETSIZE_MAX);
    ga->addWidget(video, linha++, 1, 1, 5);
    ga->addWidget(new QLabel(QStringLiteral("Produto"), tshApresentacao), linha, 1);
    ga->addWidget(new QLabel(QStringLiteral("Embalagem"), tshApresentacao), linha++, 3);
    const char *medidas[][3] = {{"Peso:", "PesoProd", "PesoEmbalagemProd"},
                                {"Altura:", "AlturaProd", "AlturaEmbalagemProd"},
                                {"Largura:", "LarguraProd", "LarguraEmbalagemProd"},
                                {"Profundidade:", "ProfundidadeProd", "ProfundidadeEmbalagemProd"}};
    for (const auto &m : medidas) {
        ga->addWidget(new QLabel(QString::fromUtf8(m[0]), tshApresentacao), linha, 0);
        ga->addWidget(valor(QLatin1String(m[1]), 2, tshApresentacao), linha, 1);
        ga->addWidget(new QLabel(QString::fromUtf8(m[0]), tshApresentacao), linha, 2, Qt::AlignRight);
        ga->addWidget(valor(QLatin1String(m[2]), 2, tshApresentacao), linha++, 3);
    }
    // Enter walks the product's measures, then the package's.
    for (int i = 0; i < 3; ++i)
        setTabOrder(campo(QLatin1String(medidas[i][1])), campo(QLatin1String(medidas[i + 1][1])));
    setTabOrder(campo(QLatin1String(medidas[3][1])), campo(QLatin1String(medidas[0][2])));
    for (int i = 0; i < 3; ++i)
        setTabOrder(campo(QLatin1String(medidas[i][2])), campo(QLatin1String(medidas[i + 1][2])));

    ga->addWidget(new QLabel(QStringLiteral("Tipo:"), tshApresentacao), linha, 0);
    ga->addWidget(valor(QStringLiteral("TipoProdWeb"), 0, tshApresentacao), linha, 1);
    MostraTipoProdWeb = new QComboBox(tshApresentacao);
    MostraTipoProdWeb->setObjectName(QStringLiteral("MostraTipoProdWeb"));
    MostraTipoProdWeb->addItems({QStringLiteral("Produto"), QStringLiteral("Brinde"),
                                 QStringLiteral("Produto Grátis"), QStringLiteral("Vale Presente")});
    MostraTipoProdWeb->setFocusPolicy(Qt::ClickFocus);
    MostraTipoProdWeb->setProperty("Lookup", true); // a fixed list: clearing keeps its items
    ga->addWidget(MostraTipoProdWeb, linha++, 2, 1, 2);
    ga->addWidget(new QLabel(QStringLiteral("Presente:"), tshApresentacao), linha, 0);
    ga->addWidget(valor(QStringLiteral("Presente"), 0, tshApresentacao), linha, 1);
    MostraPresente = new QComboBox(tshApresentacao);
    MostraPresente->setObjectName(QStringLiteral("MostraPresente"));
    MostraPresente->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    MostraPresente->setFocusPolicy(Qt::ClickFocus);
    MostraPresente->setProperty("Lookup", true);
    ga->addWidget(MostraPresente, linha++, 2, 1, 2);
    ga->addWidget(new QLabel(QStringLiteral("Dias para entrega:"), tshApresentacao), linha, 0);
    ga->addWidget(valor(QStringLiteral("DiasEntregaProd"), 0, tshApresentacao), linha++, 1);
    ga->addWidget(new QLabel(QStringLiteral("Qtde. máx. por venda:"), tshApresentacao), linha, 0);
    ga->addWidget(valor(QStringLiteral("QtdeMaxPorVenda"), 0, tshApresentacao), linha++, 1);
    btExcluiNoECommerce =
        botao(QStringLiteral("Excluir Produto no E-Commerce"), "btExcluiNoECommerce", tshApresentacao);
    ga->addWidget(btExcluiNoECommerce, linha++, 3, 1, 3, Qt::AlignRight);
    ga->setColumnStretch(5, 1);
    ga->setRowStretch(linha, 1);

    tshTextos = new QWidget;
    pcnECommerce->addTab(tshTextos, QStringLiteral("Textos E-Commerce"));
    auto *lt = new QVBoxLayout(tshTextos);
    DescricaoECom = new TFrameEdicaoHtml(tshTextos);
    DescricaoECom->setObjectName(QStringLiteral("DescricaoECom"));
    DescricaoECom->Titulo = QStringLiteral("Descrição");
    CaracteECom = new TFrameEdicaoHtml(tshTextos);
    CaracteECom->setObjectName(QStringLiteral("CaracteECom"));
    CaracteECom->Titulo = QStringLiteral("Características");
    lt->addWidget(new QLabel(QStringLiteral("Descrição"), tshTextos));
    lt->addWidget(DescricaoECom, 1);
    lt->addWidget(new QLabel(QStringLiteral("Características"), tshTextos));
    lt->addWidget(CaracteECom, 1);

    tshCaracteristicasGrupo = new QWidget;
    tshCaracteristicasGrupo->setObjectName(QStringLiteral("tshCaracteristicasGrupo"));
    pcnECommerce->addTab(tshCaracteristicasGrupo, QStringLiteral("Características Grupo"));
    auto *lc = new QVBoxLayout(tshCaracteristicasGrupo);
    GridCaracteGrupo = new QTableWidget(tshCaracteristicasGrupo);
    GridCaracteGrupo->setObjectName(QStringLiteral("GridCaracteGrupo"));
    lc->addWidget(GridCaracteGrupo, 1);
    lblHintCaracteristica = new QLabel(tshCaracteristicasGrupo);
    lblHintCaracteristica->setObjectName(QStringLiteral("lblHintCaracteristica"));
    lblHintCaracteristica->setStyleSheet(QStringLiteral("color: red"));
    lblHintCaracteristica->setMinimumHeight(lblHintCaracteristica->fontMetrics().height() * 2 + 4);
    shell::defineTag(lblHintCaracteristica, 99);
    lc->addWidget(lblHintCaracteristica);

    tshSKU = new QWidget;
    tshSKU->setObjectName(QStringLiteral("tshSKU"));
    pcnECommerce->addTab(tshSKU, QStringLiteral("SKU"));
    auto *ls = new QVBoxLayout(tshSKU);
    GridSKU = new QTableWidget(tshSKU);
    GridSKU->setObjectName(QStringLiteral("GridSKU"));
    ls->addWidget(GridSKU, 1);
    auto *botoesSku = new QHBoxLayout;
    btInclusaoSKU = botao(QStringLiteral("Inclusão SKU"), "btInclusaoSKU", tshSKU);
    btAlteracaoSKU = botao(QStringLiteral("Alteração SKU"), "btAlteracaoSKU", tshSKU);
    btExclusaoSKU = botao(QStringLiteral("Exclusão SKU"), "btExclusaoSKU", tshSKU);
    btOKSKU = botao(QStringLiteral("O&k"), "btOKSKU", tshSKU);
    btCancelarSKU = botao(QStringLiteral("C&ancelar"), "btCancelarSKU", tshSKU);
    for (QPushButton *b : {btInclusaoSKU, btAlteracaoSKU, btExclusaoSKU, btOKSKU, btCancelarSKU})
        botoesSku->addWidget(b);
    botoesSku->addStretch();
    ls->addLayout(botoesSku);

    // The pages share one size that fits a 1366x768 screen: the texts and grids take what is left
    // instead of asking for their own height.
    for (QWidget *w : {static_cast<QWidget *>(DescricaoECom), static_cast<QWidget *>(CaracteECom),
                       static_cast<QWidget *>(GridCaracteGrupo), static_cast<QWidget *>(GridSKU)}) {
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        w->setMinimumHeight(110);
    }
    pcnPrincipal->setMinimumSize(980, 400);

    m_gradeCaracte = new TGerenciadorGridCaracteGrupo(GridCaracteGrupo, nullptr);
    m_gradeSKU = new TGerenciadorGridSKU(GridSKU);
    for (QTableWidget *g : {GridCaracteGrupo, GridSKU})
        shell::defineTag(g, 99); // the managers enable and clear them

    connect(edit(QStringLiteral("CodGrupo")), &QLineEdit::textChanged, this, [this] { CodGrupoChange(); });
    connect(edit(QStringLiteral("CodSubGrupo")), &QLineEdit::textEdited, this, [this](const QString &t) {
        const int i = MostraSubGrupo->findData(preenche(t, 3));
        MostraSubGrupo->setCurrentIndex(i);
    });
    connect(MostraSubGrupo, &QComboBox::activated, this, [this](int i) {
        edit(QStringLiteral("CodSubGrupo"))->setText(MostraSubGrupo->itemData(i).toString());
    });
    connect(edit(QStringLiteral("CodFabric")), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.trimmed().isEmpty())
            edit(QStringLiteral("MostraFabricante"))->clear();
    });
    connect(edit(QStringLiteral("TipoProdWeb")), &QLineEdit::textChanged, this,
            [this](const QString &t) { MostraTipoProdWeb->setCurrentIndex(t.toInt() - 1); });
    connect(MostraTipoProdWeb, &QComboBox::activated, this,
            [this](int i) { edit(QStringLiteral("TipoProdWeb"))->setText(QString::number(i + 1)); });
    connect(edit(QStringLiteral("Presente")), &QLineEdit::textChanged, this,
            [this](const QString &t) { MostraPresente->setCurrentIndex(t.toInt() - 1); });
    connect(MostraPresente, &QComboBox::activated, this,
            [this](int i) { edit(QStringLiteral("Presente"))->setText(QString::number(i + 1)); });
    connect(edit(QStringLiteral("RefFabricante")), &QLineEdit::textEdited, this, [this](const QString &t) {
        if (skuVisivel() && !edit(QStringLiteral("CodProd"))->isEnabled())
            m_gradeSKU->PAtribuiReferencia(t);
    });
    connect(edit(QStringLiteral("PrecoPor")), &QLineEdit::textEdited, this, [this] {
        if (skuVisivel() && !edit(QStringLiteral("CodProd"))->isEnabled())
            m_gradeSKU->PAtribuiPreco(valorDe(edit(QStringLiteral("PrecoPor"))));
    });
    connect(marca(QStringLiteral("Desativado")), &QCheckBox::clicked, this, [this] { DesativadoClick(); });
    connect(btExcluiNoECommerce, &QPushButton::clicked, this,
            [this] { executa([this] { btExcluiNoECommerceClick(); }); });
    connect(BtIncluiGrupo, &QPushButton::clicked, this, [this] { abreRegistro(0); });
    connect(BtIncluiSubGrupo, &QPushButton::clicked, this, [this] { abreRegistro(1); });
    connect(BtIncluiFabric, &QPushButton::clicked, this, [this] { abreRegistro(2); });
    connect(btInclusaoSKU, &QPushButton::clicked, this, [this] { m_gradeSKU->PIncluir(); });
    connect(btAlteracaoSKU, &QPushButton::clicked, this, [this] { m_gradeSKU->PAlterar(); });
    connect(btExclusaoSKU, &QPushButton::clicked, this, [this] { m_gradeSKU->PExcluir(); });
    connect(btOKSKU, &QPushButton::clicked, this, [this] { m_gradeSKU->POk(); });
    connect(btCancelarSKU, &QPushButton::clicked, this, [this] { m_gradeSKU->PCancelar(); });
    connect(m_gradeSKU, &TGerenciadorStringGrid::estadoMudou, this, [this] { PAtivaBotoesSKU(); });
    connect(GridCaracteGrupo, &QTableWidget::currentCellChanged, this,
            [this](int, int col) { mostraDica(col + 1); });
    connect(GridCaracteGrupo, &QTableWidget::cellClicked, this,
            [this](int, int col) { mostraDica(col + 1); });
    connect(pcnECommerce, &QTabWidget::currentChanged, this, [this] {
        if (pcnECommerce->currentWidget() == tshCaracteristicasGrupo)
            lblHintCaracteristica->clear();
    });
    // The form's filter on the application sees the fields' and grids' events.
}

QWidget *TFCadProdutoECom::campo(const QString &nome) const
{
    const auto i = m_campos.find(nome);
    return i == m_campos.end() ? nullptr : i->second;
}

QLineEdit *TFCadProdutoECom::edit(const QString &nome) const
{
    return qobject_cast<QLineEdit *>(campo(nome));
}

QCheckBox *TFCadProdutoECom::marca(const QString &nome) const
{
    return qobject_cast<QCheckBox *>(campo(nome));
}

TDmProdutoECommerce &TFCadProdutoECom::dm()
{
    if (!CnCorvane())
        throw shell::ErroNegocio(QStringLiteral("Sem conexão com o banco de dados."));
    if (!m_dm)
        m_dm = std::make_unique<TDmProdutoECommerce>(*CnCorvane());
    m_dm->PConecta(*CnCorvane());
    return *m_dm;
}

TDmEComCaracteGrupo &TFCadProdutoECom::dmCaracte()
{
    if (!CnCorvane())
        throw shell::ErroNegocio(QStringLiteral("Sem conexão com o banco de dados."));
    if (!m_dmCaracte)
        m_dmCaracte = std::make_unique<TDmEComCaracteGrupo>(*CnCorvane());
    m_dmCaracte->PConecta(*CnCorvane());
    m_gradeCaracte->DmCaracteGrupo = m_dmCaracte.get();
    return *m_dmCaracte;
}

bool TFCadProdutoECom::skuVisivel() const
{
    return m_prodPaiFilho.value_or(false);
}

void TFCadProdutoECom::showEvent(QShowEvent *evento)
{
    if (!m_prodPaiFilho && CnCorvane()) {
        executa([this] {
            m_prodPaiFilho = TDadosParamECommerce(*CnCorvane()).FCarregaParametros().ProdPaiFilho;
        });
        pcnECommerce->setTabVisible(pcnECommerce->indexOf(tshSKU), skuVisivel());
        dmCaracte();
    }
    shell::TFrmCadastroBasico::showEvent(evento);
}

void TFCadProdutoECom::PMostraPaginasIniciais()
{
    pcnPrincipal->setCurrentIndex(0);
    pcnECommerce->setCurrentIndex(0);
}

void TFCadProdutoECom::PLimpaCampos(QObject *componente)
{
    shell::TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    MostraSubGrupo->clear();
    MostraTipoProdWeb->setCurrentIndex(-1);
    MostraPresente->setCurrentIndex(-1);
    DescricaoECom->PAtribuiHTML(QString());
    CaracteECom->PAtribuiHTML(QString());
    m_gradeCaracte->PLimpaGrid();
    m_gradeSKU->PLimpaGrid();
    m_produto = TProdutoECom();
    m_produtoCarregado = false;
    m_grupoCarregado.clear();
    PMostraPaginasIniciais();
}

void TFCadProdutoECom::PHabilitaCampos(QObject *componente, bool habilita)
{
    shell::TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente != this)
        return;
    for (QPushButton *b : {BtIncluiGrupo, BtIncluiSubGrupo, BtIncluiFabric})
        b->setEnabled(habilita);
    edit(QStringLiteral("MostraFabricante"))->setEnabled(false);
    edit(QStringLiteral("MostraGrupo"))->setEnabled(false);
    DescricaoECom->SetEnabled(habilita);
    CaracteECom->SetEnabled(habilita);
    m_gradeCaracte->PHabilita(habilita);
    m_gradeSKU->PHabilita(habilita);
    btExcluiNoECommerce->setEnabled(false);
    // The product may also be found by its reference while the key is asked for.
    edit(QStringLiteral("RefFabricante"))
        ->setEnabled(habilita || edit(QStringLiteral("CodProd"))->isEnabled());
    PAtivaBotoesSKU();
    PMostraPaginasIniciais();
}

void TFCadProdutoECom::PAtivaBotoesSKU()
{
    const bool pode = m_gradeSKU->habilitado() && GridSKU->isEnabled();
    const bool editor = m_gradeSKU->FEditorAberto();
    for (QPushButton *b : {btInclusaoSKU, btAlteracaoSKU, btExclusaoSKU})
        b->setEnabled(pode && !editor);
    for (QPushButton *b : {btOKSKU, btCancelarSKU})
        b->setEnabled(pode && m_gradeSKU->FLinhaEmEdicao());
}

void TFCadProdutoECom::mostraDica(int coluna)
{
    if (coluna == 3)
        lblHintCaracteristica->setText(
            QStringLiteral("ESPAÇO ou qualquer letra: entra em modo de edição.  ENTER: confirma e valida a "
                           "seleção atual.\rTAB, "
                           "quando as opções estiverem visíveis: vai para a próxima célula sem validar."));
    else if (coluna == 4)
        lblHintCaracteristica->setText(QStringLiteral(
            "ESPAÇO ou DUPLO CLIQUE para ativar/desativar\rENTER valida a linha corrente e vai para a "
            "próxima; se for a última linha, inclui uma nova."));
    else
        lblHintCaracteristica->clear();
    lblHintCaracteristica->setText(lblHintCaracteristica->text().replace(u'\r', u'\n'));
}

void TFCadProdutoECom::mostraPagina(QWidget *controle)
{
    for (QWidget *w = controle; w && w != this; w = w->parentWidget()) {
        if (const int i = pcnECommerce->indexOf(w); i >= 0) {
            pcnPrincipal->setCurrentWidget(tshECommerce);
            pcnECommerce->setCurrentIndex(i);
            return;
        }
        if (const int i = pcnPrincipal->indexOf(w); i >= 0) {
            pcnPrincipal->setCurrentIndex(i);
            return;
        }
    }
}

void TFCadProdutoECom::recusa(const QString &mensagem, QWidget *campoRecusado)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), mensagem);
    if (campoRecusado) {
        mostraPagina(campoRecusado);
        campoRecusado->setFocus();
    }
}

void TFCadProdutoECom::trocaModo(const QString &modo)
{
    maquina().clica(shell::Botao::Cancelar);
    maquina().clica(modo == u"A" ? shell::Botao::Alterar : shell::Botao::Incluir);
}

void TFCadProdutoECom::PAbreProduto(const QString &codProd)
{
    if ((Modo() == shell::ModoTela::Alteracao || Modo() == shell::ModoTela::Inclusao) && m_produtoCarregado &&
        !edit(QStringLiteral("CodProd"))->isEnabled()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QStringLiteral("Já há um produto aberto no momento."));
        return;
    }
    if (Modo() != shell::ModoTela::Nenhum)
        maquina().clica(shell::Botao::Cancelar);
    const QString codigo = preenche(codProd, 6);
    if (codigo.isEmpty()) {
        if (maquina().FPodeIncluir())
            maquina().clica(shell::Botao::Incluir);
        return;
    }
    TProdutoECom p;
    dm().PCarregaProduto(codigo, p);
    shell::Botao modo = shell::Botao::Consulta;
    if (maquina().FPodeAlterar())
        modo = p.TemDadosECommerce ? shell::Botao::Alterar : shell::Botao::Incluir;
    maquina().clica(modo);
    edit(QStringLiteral("CodProd"))->setText(codigo);
    CodProdExit2();
}

bool TFCadProdutoECom::CodProdExit2()
{
    QLineEdit *cod = edit(QStringLiteral("CodProd"));
    if (cod->text().trimmed().isEmpty() && cod->isEnabled()) {
        const std::optional<ProdutoPesquisado> escolhido = FPesquisaProduto(this, CnCorvane());
        cod->setText(escolhido ? escolhido->codProd : QString());
        if (cod->text().trimmed().isEmpty()) {
            cod->clear();
            recusa(QStringLiteral("Código do produto não pode ficar em banco."), cod);
            return false;
        }
    }
    cod->setText(preenche(cod->text(), 6));
    if (!cod->isEnabled())
        return true;
    try {
        TProdutoECom p;
        dm().PCarregaProduto(cod->text(), p);
        m_produto = std::move(p);
    } catch (const std::exception &e) {
        const QString texto = dynamic_cast<const shell::ErroNegocio *>(&e)
                                  ? static_cast<const shell::ErroNegocio &>(e).texto()
                                  : QString::fromUtf8(e.what());
        recusa(QStringLiteral("Erro ao buscar o produto:\r%1").arg(texto), cod);
        return false;
    }
    const QString codigo = cod->text();
    if (Modo() == shell::ModoTela::Inclusao && m_produto.TemDadosECommerce) {
        shell::mostraMensagem(
            shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
            QStringLiteral("Este produto já possui dados de E-Commerce. Será feita uma alteração."));
        trocaModo(QStringLiteral("A"));
        edit(QStringLiteral("CodProd"))->setText(codigo);
        return CodProdExit2();
    }
    if (Modo() == shell::ModoTela::Alteracao && !m_produto.TemDadosECommerce) {
        shell::mostraMensagem(
            shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
            QStringLiteral("Este produto não possui dados de E-Commerce. Será feita uma inclusão."));
        trocaModo(QStringLiteral("I"));
        edit(QStringLiteral("CodProd"))->setText(codigo);
        return CodProdExit2();
    }
    // The machine takes it from here: the mode's state, the deletion in "E", Consulta's buttons.
    const TProdutoECom carregado = m_produto;
    maquina().FValidaChave();
    if (Modo() == shell::ModoTela::Nenhum || cod->isEnabled())
        return false;
    m_produto = carregado;
    m_produtoCarregado = true;
    PMostraPaginasIniciais();
    PMostraDadosProduto();
    btExcluiNoECommerce->setEnabled(m_produto.TemDadosECommerce && maquina().FPodeExcluir());
    QLineEdit *ref = edit(QStringLiteral("RefFabricante"));
    if (ref->isEnabled())
        ref->setFocus();
    return true;
}

bool TFCadProdutoECom::FLocalizaChave()
{
    return m_produto.TemDadosECommerce &&
           m_produto.Referencia.CodProd == edit(QStringLiteral("CodProd"))->text();
}

void TFCadProdutoECom::PMostraDados()
{
    // A row chosen in the search grid: its product.
    const int linha = GridPesq()->currentRow();
    if (Modo() == shell::ModoTela::Pesquisa && linha >= 0 && linha < int(m_listagem.size())) {
        m_posListagem = linha;
        TProdutoECom p;
        dm().PCarregaProduto(m_listagem[std::size_t(linha)].CodProd, p);
        m_produto = std::move(p);
        edit(QStringLiteral("CodProd"))->setText(m_produto.Referencia.CodProd);
    }
    PMostraDadosProduto();
}

void TFCadProdutoECom::PMostraDadosProduto()
{
    const TProdutoEComReferencia &r = m_produto.Referencia;
    const QSignalBlocker b1(edit(QStringLiteral("CodGrupo")));
    marca(QStringLiteral("Desativado"))->setChecked(!r.Ativo);
    marca(QStringLiteral("DesativadoEcom"))->setChecked(!r.AtivoECom);
    edit(QStringLiteral("RefFabricante"))->setText(r.RefFabricante);
    edit(QStringLiteral("CodGrupo"))->setText(r.CodGrupo);
    edit(QStringLiteral("CodSubGrupo"))->setText(r.CodSubGrupo);
    edit(QStringLiteral("CodFabric"))->setText(r.CodFabricante);
    if (CnCorvane()) {
        edit(QStringLiteral("MostraGrupo"))
            ->setText(FDescricaoGrupo(*CnCorvane(), r.CodGrupo).value_or(QString()));
        edit(QStringLiteral("MostraFabricante"))
            ->setText(FDescricaoFabricante(*CnCorvane(), r.CodFabricante).value_or(QString()));
    }
    CodGrupoChange();
    MostraSubGrupo->setCurrentIndex(MostraSubGrupo->findData(r.CodSubGrupo));
    qobject_cast<shell::EditorValor *>(edit(QStringLiteral("PrecoPor")))->defineValor(r.PrecoPor);
    qobject_cast<shell::EditorValor *>(edit(QStringLiteral("PrecoCheio")))->defineValor(r.PrecoCheio);
    edit(QStringLiteral("TituloProd"))->setText(m_produto.TituloProd);
    edit(QStringLiteral("Modelo"))->setText(m_produto.Modelo);
    edit(QStringLiteral("URLVideo"))->setText(m_produto.URLVideo);
    const std::pair<const char *, Decimal TProdutoECom::*> medidas[] = {
        {"PesoProd", &TProdutoECom::PesoProd},
        {"AlturaProd", &TProdutoECom::AlturaProd},
        {"LarguraProd", &TProdutoECom::LarguraProd},
        {"ProfundidadeProd", &TProdutoECom::ProfundidadeProd},
        {"PesoEmbalagemProd", &TProdutoECom::PesoEmbalagemProd},
        {"AlturaEmbalagemProd", &TProdutoECom::AlturaEmbalagemProd},
        {"LarguraEmbalagemProd", &TProdutoECom::LarguraEmbalagemProd},
        {"ProfundidadeEmbalagemProd", &TProdutoECom::ProfundidadeEmbalagemProd}};
    for (const auto &[nome, membro] : medidas)
        qobject_cast<shell::EditorValor *>(edit(QLatin1String(nome)))->defineValor(m_produto.*membro);
    edit(QStringLiteral("TipoProdWeb"))->setText(QString::number(int(m_produto.TipoProdWeb)));
    edit(QStringLiteral("Presente"))->setText(QString::number(int(m_produto.Presente)));
    MostraTipoProdWeb->setCurrentIndex(int(m_produto.TipoProdWeb) - 1);
    MostraPresente->setCurrentIndex(int(m_produto.Presente) - 1);
    edit(QStringLiteral("DiasEntregaProd"))->setText(QString::number(m_produto.DiasEntregaProd));
    edit(QStringLiteral("QtdeMaxPorVenda"))->setText(QString::number(m_produto.QtdeMaxPorVenda));
    DescricaoECom->PAtribuiHTML(m_produto.DescricaoECom);
    CaracteECom->PAtribuiHTML(m_produto.CaracteECom);

    m_gradeCaracte->CodProd = r.CodProd;
    m_gradeCaracte->CodGrupo = r.CodGrupo;
    m_caracteristicas.PLimpa();
    dmCaracte().PListaDadosProduto(r.CodProd, m_caracteristicas, false);
    m_gradeCaracte->PMostraLista(m_caracteristicas);
    m_grupoCarregado = r.CodGrupo;
    m_gradeSKU->CodProd = r.CodProd;
    if (skuVisivel()) {
        m_skus.PLimpa();
        dm().PCarregaSKUs(m_produto.SKU.TemPai ? m_produto.SKU.CodProdPai : r.CodProd, m_skus);
        m_gradeSKU->PMostraLista(m_skus);
    }
}

void TFCadProdutoECom::CodGrupoChange()
{
    const QString grupo = preenche(edit(QStringLiteral("CodGrupo"))->text(), 3);
    MostraSubGrupo->clear();
    if (grupo.isEmpty()) {
        edit(QStringLiteral("MostraGrupo"))->clear();
        edit(QStringLiteral("CodSubGrupo"))->clear();
        return;
    }
    if (!CnCorvane())
        return;
    const db::Resultado r = CnCorvane()->consultar(
        QStringLiteral(
            "SELECT CODSUBGRUPO, DESCRICAO FROM SUBGRUP WHERE CODGRUPO = :PCODGRUPO ORDER BY DESCRICAO"),
        {{QStringLiteral("PCODGRUPO"), grupo}});
    for (const auto &l : r)
        MostraSubGrupo->addItem(l.texto(u"DESCRICAO").trimmed(), l.texto(u"CODSUBGRUPO").trimmed());
    MostraSubGrupo->setCurrentIndex(
        MostraSubGrupo->findData(edit(QStringLiteral("CodSubGrupo"))->text().trimmed()));
}

bool TFCadProdutoECom::RefFabricanteExit2()
{
    QLineEdit *ref = edit(QStringLiteral("RefFabricante"));
    ref->setText(ref->text().trimmed());
    if (ref->text().isEmpty()) {
        recusa(QStringLiteral("Referência de fabricante não pode ficar em branco."), ref);
        return false;
    }
    QLineEdit *cod = edit(QStringLiteral("CodProd"));
    if (!cod->isEnabled())
        return true;
    const QString codigo = dm().FCodProdPorRefFabricante(ref->text());
    if (codigo.isEmpty()) {
        recusa(QStringLiteral("Não foi encontrado nenhum produto com esta Referência de Fabricante."), ref);
        return false;
    }
    cod->setText(codigo);
    return CodProdExit2();
}

bool TFCadProdutoECom::CodGrupoExit2(bool porEnter)
{
    QLineEdit *cod = edit(QStringLiteral("CodGrupo"));
    if (cod->text().trimmed().isEmpty()) {
        if (!porEnter)
            return true;
        if (const std::optional<ItemLocalizado> g = TFFiltroGr::FEscolhe(this, CnCorvane())) {
            cod->setText(g->codigo);
            edit(QStringLiteral("MostraGrupo"))->setText(g->descricao);
        }
        cod->setFocus();
        return false;
    }
    cod->setText(preenche(cod->text(), 3));
    const std::optional<QString> descricao = FDescricaoGrupo(*CnCorvane(), cod->text());
    if (!descricao) {
        edit(QStringLiteral("MostraGrupo"))->clear();
        recusa(QStringLiteral("Não existem grupos cadastrados com esse código."), cod);
        return false;
    }
    edit(QStringLiteral("MostraGrupo"))->setText(*descricao);
    if (cod->text() != m_grupoCarregado) {
        m_caracteristicas.PLimpa();
        dmCaracte().PListaDadosGrupoProduto(cod->text(), edit(QStringLiteral("CodProd"))->text(), false,
                                            m_caracteristicas);
        m_gradeCaracte->CodGrupo = cod->text();
        m_gradeCaracte->PMostraLista(m_caracteristicas);
        m_grupoCarregado = cod->text();
    }
    return true;
}

bool TFCadProdutoECom::CodSubGrupoExit2()
{
    QLineEdit *cod = edit(QStringLiteral("CodSubGrupo"));
    if (!cod->isEnabled() || cod->text().trimmed().isEmpty())
        return true;
    cod->setText(preenche(cod->text(), 3));
    const db::Resultado r = CnCorvane()->consultar(
        QStringLiteral("SELECT 1 AS X FROM SUBGRUP WHERE CODGRUPO = :PCODGRUPO AND "
                       "CODSUBGRUPO = :PCODSUBGRUPO"),
        {{QStringLiteral("PCODGRUPO"), preenche(edit(QStringLiteral("CodGrupo"))->text(), 3)},
         {QStringLiteral("PCODSUBGRUPO"), cod->text()}});
    if (r.vazio()) {
        cod->clear();
        MostraSubGrupo->setCurrentIndex(-1);
        recusa(produtos::kMsgSubgrupoNaoCadastradoGrupo, cod);
        return false;
    }
    MostraSubGrupo->setCurrentIndex(MostraSubGrupo->findData(cod->text()));
    return true;
}

bool TFCadProdutoECom::CodFabricExit2(bool porEnter)
{
    QLineEdit *cod = edit(QStringLiteral("CodFabric"));
    if (!cod->isEnabled())
        return true;
    if (cod->text().trimmed().isEmpty()) {
        if (porEnter) {
            if (const std::optional<ItemLocalizado> f = TFFiltroFabr::FEscolhe(this, CnCorvane())) {
                cod->setText(f->codigo);
                edit(QStringLiteral("MostraFabricante"))->setText(f->descricao);
            }
            cod->setFocus();
        } else {
            recusa(QStringLiteral("Fabricante não pode ficar em branco!"), cod);
        }
        return false;
    }
    cod->setText(preenche(cod->text(), 5));
    const std::optional<QString> descricao = FDescricaoFabricante(*CnCorvane(), cod->text());
    if (!descricao) {
        cod->clear();
        edit(QStringLiteral("MostraFabricante"))->clear();
        recusa(produtos::kMsgFabricanteNaoCadastrado, cod);
        return false;
    }
    edit(QStringLiteral("MostraFabricante"))->setText(*descricao);
    return true;
}

bool TFCadProdutoECom::verificaNumerico(const QString &nome)
{
    CamposNumericosECom v;
    v.PrecoPor = valorDe(edit(QStringLiteral("PrecoPor")));
    v.PrecoCheio = valorDe(edit(QStringLiteral("PrecoCheio")));
    v.TipoProdWeb = inteiroDe(edit(QStringLiteral("TipoProdWeb")));
    v.Presente = inteiroDe(edit(QStringLiteral("Presente")));
    v.PesoProd = valorDe(edit(QStringLiteral("PesoProd")));
    v.AlturaProd = valorDe(edit(QStringLiteral("AlturaProd")));
    v.LarguraProd = valorDe(edit(QStringLiteral("LarguraProd")));
    v.ProfundidadeProd = valorDe(edit(QStringLiteral("ProfundidadeProd")));
    v.PesoEmbalagemProd = valorDe(edit(QStringLiteral("PesoEmbalagemProd")));
    v.AlturaEmbalagemProd = valorDe(edit(QStringLiteral("AlturaEmbalagemProd")));
    v.LarguraEmbalagemProd = valorDe(edit(QStringLiteral("LarguraEmbalagemProd")));
    v.ProfundidadeEmbalagemProd = valorDe(edit(QStringLiteral("ProfundidadeEmbalagemProd")));
    v.DiasEntregaProd = inteiroDe(edit(QStringLiteral("DiasEntregaProd")));
    v.QtdeMaxPorVenda = inteiroDe(edit(QStringLiteral("QtdeMaxPorVenda")));
    const std::optional<RecusaCampoECom> r = FVerificaCampoECom(nome, v);
    if (!r)
        return true;
    shell::mostraRecusa(this, r->recusa);
    QLineEdit *e = edit(nome);
    e->setText(r->valor);
    mostraPagina(e);
    e->setFocus();
    e->selectAll();
    return false;
}

bool TFCadProdutoECom::FValidaDados()
{
    QLineEdit *cod = edit(QStringLiteral("CodProd"));
    if (cod->isEnabled() && !CodProdExit2())
        return false;
    if (!RefFabricanteExit2() || !CodGrupoExit2(false) || !CodSubGrupoExit2() || !CodFabricExit2(false))
        return false;
    for (const QString &nome : camposNumericosECom())
        if (!verificaNumerico(nome))
            return false;
    if (!m_gradeCaracte->FValidaGrid()) {
        mostraPagina(tshCaracteristicasGrupo);
        GridCaracteGrupo->setFocus();
        return false;
    }
    if (skuVisivel() && !m_gradeSKU->FValidaGrid()) {
        mostraPagina(tshSKU);
        GridSKU->setFocus();
        return false;
    }
    return true;
}

void TFCadProdutoECom::PCarregaSKUsDaTela()
{
    m_skus.PLimpa();
    dm().PCarregaSKUs(m_produto.SKU.TemPai ? m_produto.SKU.CodProdPai : m_produto.Referencia.CodProd, m_skus);
    m_gradeSKU->PLeGrid(m_skus);
}

void TFCadProdutoECom::PAtualizaObjeto()
{
    TProdutoEComReferencia &r = m_produto.Referencia;
    r.CodProd = edit(QStringLiteral("CodProd"))->text();
    r.Ativo = !marca(QStringLiteral("Desativado"))->isChecked();
    r.AtivoECom = !marca(QStringLiteral("DesativadoEcom"))->isChecked();
    r.RefFabricante = edit(QStringLiteral("RefFabricante"))->text().trimmed();
    r.CodGrupo = preenche(edit(QStringLiteral("CodGrupo"))->text(), 3);
    r.CodSubGrupo = preenche(edit(QStringLiteral("CodSubGrupo"))->text(), 3);
    r.CodFabricante = preenche(edit(QStringLiteral("CodFabric"))->text(), 5);
    r.PrecoPor = valorDe(edit(QStringLiteral("PrecoPor")));
    r.PrecoCheio = valorDe(edit(QStringLiteral("PrecoCheio")));
    m_produto.TituloProd = edit(QStringLiteral("TituloProd"))->text();
    m_produto.Modelo = edit(QStringLiteral("Modelo"))->text();
    m_produto.URLVideo = edit(QStringLiteral("URLVideo"))->text();
    const std::pair<const char *, Decimal TProdutoECom::*> medidas[] = {
        {"PesoProd", &TProdutoECom::PesoProd},
        {"AlturaProd", &TProdutoECom::AlturaProd},
        {"LarguraProd", &TProdutoECom::LarguraProd},
        {"ProfundidadeProd", &TProdutoECom::ProfundidadeProd},
        {"PesoEmbalagemProd", &TProdutoECom::PesoEmbalagemProd},
        {"AlturaEmbalagemProd", &TProdutoECom::AlturaEmbalagemProd},
        {"LarguraEmbalagemProd", &TProdutoECom::LarguraEmbalagemProd},
        {"ProfundidadeEmbalagemProd", &TProdutoECom::ProfundidadeEmbalagemProd}};
    for (const auto &[nome, membro] : medidas)
        m_produto.*membro = valorDe(edit(QLatin1String(nome)));
    m_produto.TipoProdWeb = FTipoProdutoWeb(inteiroDe(edit(QStringLiteral("TipoProdWeb"))));
    m_produto.Presente = FTipoProdutoPresente(inteiroDe(edit(QStringLiteral("Presente"))));
    m_produto.DiasEntregaProd = inteiroDe(edit(QStringLiteral("DiasEntregaProd")));
    m_produto.QtdeMaxPorVenda = inteiroDe(edit(QStringLiteral("QtdeMaxPorVenda")));
    m_produto.DescricaoECom = DescricaoECom->FRetornaHTML();
    m_produto.CaracteECom = CaracteECom->FRetornaHTML();
    m_gradeCaracte->CodProd = r.CodProd;
    m_gradeCaracte->CodGrupo = r.CodGrupo;
    m_gradeCaracte->PLeGrid(m_caracteristicas);
    if (skuVisivel())
        PCarregaSKUsDaTela();
}

void TFCadProdutoECom::PGravaDados()
{
    PAtualizaObjeto();
    const ResultadoGravacaoECom resultado =
        PGravaDadosECommerce(*CnCorvane(), shell::sessaoAtual().CodEmpresaAtual, m_produto, m_caracteristicas,
                             skuVisivel() ? &m_skus : nullptr);
    m_mensagemGravacao =
        FMensagemGravacao(m_produto.Referencia.CodProd, Modo() == shell::ModoTela::Alteracao, resultado);
}

void TFCadProdutoECom::PConfirmaTransacao()
{
    shell::TFrmCadastroBasico::PConfirmaTransacao();
    if (!m_mensagemGravacao.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QString(m_mensagemGravacao).replace(u'\r', u'\n'));
        m_mensagemGravacao.clear();
    }
    m_produtoCarregado = false;
}

void TFCadProdutoECom::PExcluiRegistroAtual()
{
    const QString codigo = m_produto.Referencia.CodProd;
    if (dm().FTemFilhos(codigo)) {
        shell::mostraMensagem(
            shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
            QStringLiteral("Esse produto possui filhos. Será efetuada apenas uma desativação."));
        dm().PDesativaProduto(codigo);
        return;
    }
    dmCaracte().PExcluiDados(codigo);
    dm().PExcluiProdutoECom(codigo);
}

void TFCadProdutoECom::btExcluiNoECommerceClick()
{
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Deseja excluir este produto do sistema de E-Commerce?")))
        return;
    {
        db::Transacao t(*CnCorvane());
        dm().PMarcaExclusaoRemota(m_produto.Referencia.CodProd);
        t.confirmar();
    }
    maquina().clica(shell::Botao::Cancelar);
}

void TFCadProdutoECom::DesativadoClick()
{
    if (!skuVisivel() || edit(QStringLiteral("CodProd"))->isEnabled())
        return;
    const bool ativo = !marca(QStringLiteral("Desativado"))->isChecked();
    m_gradeSKU->PAtribuiAtivo(ativo);
    if (m_produto.TemDadosECommerce) {
        const QString aviso = dm().FAvisoDesativacao(m_produto.Referencia.CodProd, ativo);
        if (!aviso.isEmpty())
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), aviso);
    }
}

void TFCadProdutoECom::GridSKUExit()
{
    if (!skuVisivel() || edit(QStringLiteral("CodProd"))->isEnabled() || !m_produtoCarregado)
        return;
    const bool temLinha = m_gradeSKU->FTemLinhaProduto();
    edit(QStringLiteral("RefFabricante"))->setText(temLinha ? m_gradeSKU->PRetornaReferencia() : QString());
    qobject_cast<shell::EditorValor *>(edit(QStringLiteral("PrecoPor")))
        ->defineValor(m_gradeSKU->FPrecoProduto());
    marca(QStringLiteral("Desativado"))->setChecked(!m_gradeSKU->FSKUAtivo());
}

bool TFCadProdutoECom::pedeFiltro(QString &filtro)
{
    QInputDialog caixa(this);
    caixa.setWindowTitle(QStringLiteral("Filtragem"));
    caixa.setLabelText(
        QStringLiteral("Informe um trecho da descrição ou título do produto que deseja pesquisar."));
    if (caixa.exec() != QDialog::Accepted)
        return false;
    filtro = caixa.textValue().trimmed().toUpper();
    return true;
}

void TFCadProdutoECom::PPreencheGradePesquisa()
{
    m_listagem.clear();
    m_posListagem = -1;
    QTableWidget *g = GridPesq();
    g->clear();
    const QStringList titulos{QStringLiteral("Código"),     QStringLiteral("Código Pai"),
                              QStringLiteral("Referência"), QStringLiteral("Descrição"),
                              QStringLiteral("Preço Por"),  QStringLiteral("Preço Cheio"),
                              QStringLiteral("Título"),     QStringLiteral("Modelo")};
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setRowCount(0);
    // A cancelled filter or nothing found ends the search once the mode has been entered.
    const auto cancela = [this] {
        QTimer::singleShot(0, this, [this] {
            if (Modo() == shell::ModoTela::Pesquisa)
                maquina().clica(shell::Botao::Cancelar);
        });
    };
    QString filtro;
    if (!pedeFiltro(filtro)) {
        cancela();
        return;
    }
    dm().PPesquisaProdutos(filtro, m_listagem);
    if (m_listagem.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QStringLiteral("Não há dados para serem listados."));
        cancela();
        return;
    }
    g->setRowCount(int(m_listagem.size()));
    for (int i = 0; i < int(m_listagem.size()); ++i) {
        const ProdutoListadoECom &l = m_listagem[std::size_t(i)];
        const QStringList celulas{l.CodProd,
                                  l.CodProdPai,
                                  l.RefFabricante,
                                  l.Descricao,
                                  textoValor(l.PrecoPor),
                                  textoValor(l.PrecoCheio),
                                  l.TituloProd,
                                  l.Modelo};
        for (int c = 0; c < celulas.size(); ++c)
            g->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    g->selectRow(0);
}

void TFCadProdutoECom::PProximoRegistro()
{
    if (m_listagem.empty())
        return;
    m_posListagem = (m_posListagem + 1) % int(m_listagem.size());
    TProdutoECom p;
    dm().PCarregaProduto(m_listagem[std::size_t(m_posListagem)].CodProd, p);
    m_produto = std::move(p);
    PMostraDadosProduto();
}

void TFCadProdutoECom::PRegistroAnterior()
{
    if (m_listagem.empty())
        return;
    m_posListagem = (m_posListagem <= 0 ? int(m_listagem.size()) : m_posListagem) - 1;
    TProdutoECom p;
    dm().PCarregaProduto(m_listagem[std::size_t(m_posListagem)].CodProd, p);
    m_produto = std::move(p);
    PMostraDadosProduto();
}

void TFCadProdutoECom::PImprimeLista(shell::PedidoLista &pedido)
{
    QString filtro;
    if (!pedeFiltro(filtro)) {
        pedido.cancelado = true; // nothing asked, nothing printed
        return;
    }
    std::vector<ProdutoListadoECom> listagem;
    dm().PPesquisaProdutos(filtro, listagem);
    const shell::PedidoLista lista = FListagemECom(listagem);
    pedido.largura = lista.largura;
    pedido.titulo1 = lista.titulo1;
    pedido.colunas1 = lista.colunas1;
    pedido.linhas = lista.linhas;
}

void TFCadProdutoECom::PFocaCampoSeguinte()
{
    PMostraPaginasIniciais();
    shell::TFrmCadastroBasico::PFocaCampoSeguinte();
}

void TFCadProdutoECom::abreRegistro(int qual)
{
    shell::TFrmChildBasico *f = nullptr;
    if (qual == 0)
        f = shell::janelaUnica<TFCdGrupo>([] { return new TFCdGrupo; });
    else if (qual == 1)
        f = shell::janelaUnica<TFCdProSG>([] { return new TFCdProSG; });
    else
        f = shell::janelaUnica<TFCdFabri>([] { return new TFCdFabri; });
    if (CnCorvane())
        f->defineConexao(CnCorvane());
    f->mostra();
}

bool TFCadProdutoECom::FTeclaEsc(int &tecla)
{
    // Esc in a grid's cell closes the cell, not the window.
    for (TGerenciadorStringGrid *g : {static_cast<TGerenciadorStringGrid *>(m_gradeCaracte),
                                      static_cast<TGerenciadorStringGrid *>(m_gradeSKU)})
        if (g->FEditorAberto()) {
            g->PCancelar();
            return true;
        }
    return shell::TFrmCadastroBasico::FTeclaEsc(tecla);
}

bool TFCadProdutoECom::FTeclaEnter(int &tecla)
{
    // Each field is checked as Enter leaves it; a refusal keeps the focus there.
    QWidget *w = QApplication::focusWidget();
    const QString nome = w ? w->objectName() : QString();
    if (!w || !w->isEnabled() || campo(nome) != w)
        return shell::TFrmCadastroBasico::FTeclaEnter(tecla);
    bool aceito = true;
    executa([&] {
        if (nome == u"CodProd") {
            CodProdExit2();
            aceito = false; // the check moved the focus itself
        } else if (nome == u"RefFabricante")
            aceito = RefFabricanteExit2();
        else if (nome == u"CodGrupo")
            aceito = CodGrupoExit2(true);
        else if (nome == u"CodSubGrupo")
            aceito = CodSubGrupoExit2();
        else if (nome == u"CodFabric")
            aceito = CodFabricExit2(true);
        else if (std::find(camposNumericosECom().begin(), camposNumericosECom().end(), nome) !=
                 camposNumericosECom().end())
            aceito = verificaNumerico(nome);
    });
    if (!aceito)
        return true;
    if (nome == u"PrecoCheio") {
        // A valid full price goes on to the presentation page.
        pcnPrincipal->setCurrentWidget(tshECommerce);
        pcnECommerce->setCurrentWidget(tshApresentacao);
        edit(QStringLiteral("TituloProd"))->setFocus();
        return true;
    }
    return shell::TFrmCadastroBasico::FTeclaEnter(tecla);
}

bool TFCadProdutoECom::eventFilter(QObject *objeto, QEvent *evento)
{
    QLineEdit *cod = edit(QStringLiteral("CodProd"));
    if (objeto == cod && evento->type() == QEvent::EnabledChange)
        edit(QStringLiteral("RefFabricante"))->setEnabled(cod->isEnabled() || maquina().entradas());
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == GridSKU)
            GridSKUExit();
        // The key was checked by Enter already (FTeclaEnter): the base must not ask again.
        if (objeto == cod)
            return false;
    }
    return shell::TFrmCadastroBasico::eventFilter(objeto, evento);
}

} // namespace produtos
