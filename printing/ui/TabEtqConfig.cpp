#include "printing/ui/TabEtqConfig.h"
#include "shell/ui/TecladoDialogo.h"

#include "printing/LayoutEtiquetas.h"
#include "printing/ui/ConfigCampoEtiqueta.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

namespace impressao {

namespace {
const QString kAtencao = QStringLiteral("Atenção");
void avisa(const QString &t)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, kAtencao, t);
}

const QStringList kItensTabelas{QStringLiteral("Produtos"),         QStringLiteral("Grupos"),
                                QStringLiteral("Fornecedores"),     QStringLiteral("Sub Grupos"),
                                QStringLiteral("Filial"),           QStringLiteral("Complemento Produto"),
                                QStringLiteral("Preço por Filial"), QStringLiteral("Vendedor")};

// COMPPROD offers only these columns.
const QStringList kColunasCompProd{QStringLiteral("ESTOQUE"),
                                   QStringLiteral("QUANTBLOQUEADA"),
                                   QStringLiteral("PRECOMEDIO"),
                                   QStringLiteral("PRECOCUSTO"),
                                   QStringLiteral("DATACUSTOCALC"),
                                   QStringLiteral("PRECONF"),
                                   QStringLiteral("DESCONTOPERC"),
                                   QStringLiteral("DESCONTOVLR"),
                                   QStringLiteral("ALIQIPI"),
                                   QStringLiteral("FRETEPERC"),
                                   QStringLiteral("FRETEVLR"),
                                   QStringLiteral("ICMSFRETEPERC"),
                                   QStringLiteral("FINANCEIRO"),
                                   QStringLiteral("CONDICOES"),
                                   QStringLiteral("ESTOQUECONSIG"),
                                   QStringLiteral("ESTOQUEEMCONSIG"),
                                   QStringLiteral("ESTMINIMO"),
                                   QStringLiteral("ESTMAXIMO"),
                                   QStringLiteral("DIFICMS"),
                                   QStringLiteral("OUTRASDESPESAS"),
                                   QStringLiteral("CODGRADE"),
                                   QStringLiteral("ESTOQUEDISPONIVEL"),
                                   QStringLiteral("QUANTIDADECOMPRADA"),
                                   QStringLiteral("OUTRASDESPESASPERC")};

QDoubleSpinBox *numero(QWidget *pai, int decimais)
{
    auto *s = new QDoubleSpinBox(pai);
    s->setDecimals(decimais);
    s->setRange(0, 999.999);
    return s;
}
QSpinBox *inteiro(QWidget *pai)
{
    auto *s = new QSpinBox(pai);
    s->setRange(0, 999);
    return s;
}
} // namespace

std::vector<std::pair<QString, QString>> textosAjuda(bool cliFor)
{
    std::vector<std::pair<QString, QString>> t{
        {QStringLiteral("Margem Lateral ->"),
         QStringLiteral(
             "É a distância em centímetros (CM) entre a margem esquerda e a etiqueta. Exemplo: 0,10.")},
        cliFor ? std::pair{QStringLiteral("Margem Superior->"),
                           QStringLiteral(
                               "É a distância em centímetros (CM) entre a margem superior ( do topo da "
                               "pagina), e o inicio da etiqueta para codigo de barras; e o final da "
                               "primeira linha da etiqueta para texto. Exemplo: 0,50.")}
               : std::pair{QStringLiteral("Margem Superior ->"),
                           QStringLiteral(
                               "É a distância em centímetros (CM) entre a margem superior e a etiqueta. "
                               "Exemplo: 0,20.")},
        {QStringLiteral("Largura ->"),
         QStringLiteral("É o tamanho da etiqueta em centímetros (CM) na horizontal. Exemplo: 2,85.")},
        {QStringLiteral("Altura ->"),
         QStringLiteral("É o tamanho da etiqueta em centímetros (CM) na vertical. Exemplo: 1,65.")},
        {QStringLiteral("Linhas ->"),
         QStringLiteral("É a quantidade de linhas de etiquetas que serão impressas em "
                        "uma única página. Exemplo: 16.")},
        {QStringLiteral("Colunas ->"),
         QStringLiteral("É a quantidade de colunas de etiquetas que serão impressas "
                        "em uma única página. Exemplo: 5.")},
        {QStringLiteral("Fonte ->"),
         QStringLiteral("É o tamanho dos textos visualizados na etiqueta, com exceção "
                        "do código de barras. Exemplo: 7.")},
        {QStringLiteral("Máscara ->"),
         QStringLiteral("É a forma que será visualizado nos dados do tipo números "
                        "reais na etiqueta. Exemplo: ##0.00")},
        {QStringLiteral("Tamanho Máximo do Texto ->"),
         QStringLiteral("É o tamanho máximo, em caractere, de um texto na etiqueta. Evita que uma descrição "
                        "ultrapasse o tamanho da etiqueta. Exemplo: 15.")},
        {QStringLiteral("Usa Código de Barras ? ->"),
         QStringLiteral("Permite configurar o código de barras para as etiquetas, caso estiver marcado")},
        {QStringLiteral("Campo que receberá o código de barras ->"),
         QStringLiteral("Dentre os campos selecionados para ser impressos, você pode selecionar qual deles "
                        "receberá o código de  barras.")},
        {QStringLiteral("Largura do Cód. Barra * ->"),
         QStringLiteral(
             "É o tamanho na horizontal que o código de barras ocupará na etiqueta. Exemplo: 0,020.\n"
             "(*) Não é centímetro")},
        {QStringLiteral("Altura do Cód. Barra ->"),
         QStringLiteral(
             "É o tamanho na vertical que o código de barras ocupará na etiqueta. Exemplo: 0,700.")}};
    if (!cliFor)
        t.emplace_back(
            QStringLiteral("Usa Rótulo ? ->"),
            QStringLiteral("É para identificar o campo impresso da forma que o usuário quiser. Exemplo: "
                           "R$. \nE no campo de edição que aparece em frente, você irá informar o nome "
                           "que o rótulo receberá. Obs: Os rótulos devem ser separados um do outro "
                           "usando ponto-e-vírgula (;). Exemplo: Cód:;Descrição:;R$:"));
    t.emplace_back(QStringLiteral("Modelo ->"),
                   QStringLiteral("É o tipo de código de barras que será utilizado na etiqueta."));
    return t;
}

TFTabEtqConfig::TFTabEtqConfig(db::Conexao &conexao, QWidget *parent) : TFTabEtqConfig(conexao, false, parent)
{
}

TFTabEtqConfig::TFTabEtqConfig(db::Conexao &conexao, bool cliFor, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_cliFor(cliFor)
{
    setWindowTitle(QStringLiteral("Configuração de Etiquetas"));
    montaTela();
    if (!m_cliFor)
        TabelasClick();
    habilitaEdicao(false);
}

void TFTabEtqConfig::montaTela()
{
    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    CodEtiq = new QLineEdit(this);
    CodEtiq->setMaxLength(3);
    NomeEtiq = new QLineEdit(this);
    NomeEtiq->setMaxLength(15);
    connect(NomeEtiq, &QLineEdit::textEdited, NomeEtiq, [this](const QString &t) {
        if (t != t.toUpper())
            NomeEtiq->setText(t.toUpper());
    });
    connect(CodEtiq, &QLineEdit::returnPressed, this, [this] { FValidaCodEtiq(); });
    topo->addWidget(new QLabel(QStringLiteral("Código"), this));
    topo->addWidget(CodEtiq);
    topo->addWidget(new QLabel(QStringLiteral("Nome"), this));
    topo->addWidget(NomeEtiq);
    raiz->addLayout(topo);

    gbTabelas = new QGroupBox(QStringLiteral("Tabelas "), this);
    Tabelas = new QButtonGroup(this);
    auto *gt = new QGridLayout(gbTabelas);
    for (int i = 0; i < kItensTabelas.size(); ++i) {
        auto *r = new QRadioButton(kItensTabelas[i], gbTabelas);
        Tabelas->addButton(r, i);
        gt->addWidget(r, i / 4, i % 4);
    }
    Tabelas->button(0)->setChecked(true);
    connect(Tabelas, &QButtonGroup::idClicked, this, [this] { TabelasClick(); });
    raiz->addWidget(gbTabelas);
    gbTabelas->setVisible(!m_cliFor);

    auto *listas = new QGridLayout;
    LbNota = new QLabel(this);
    MostraCampos = new QListWidget(this);
    MostraImp = new QListWidget(this);
    MostraCampos->setSelectionMode(m_cliFor ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::SingleSelection);
    MostraImp->setSelectionMode(m_cliFor ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
    MostraImp->setToolTip(QStringLiteral("Clique com o botão direito do mouse para configurar os campos."));
    MostraImp->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *acao = new QAction(QStringLiteral("Configurar campo..."), MostraImp);
    MostraImp->addAction(acao);
    connect(acao, &QAction::triggered, this, [this] { Configurarcampo1Click(); });
    for (QListWidget *l : {MostraCampos, MostraImp}) {
        l->installEventFilter(this);
        if (m_cliFor) {
            // Dropped items are moved by the form itself, never copied or removed by the lists.
            l->setDragEnabled(true);
            l->setAcceptDrops(true);
            l->setDragDropMode(QAbstractItemView::DragDrop);
            l->setDefaultDropAction(Qt::CopyAction);
            l->viewport()->installEventFilter(this);
        }
    }
    connect(MostraCampos, &QListWidget::itemDoubleClicked, this, [this] { PIncluiCampo(); });
    connect(MostraImp, &QListWidget::itemDoubleClicked, this, [this] { PRetiraCampo(); });
    listas->addWidget(LbNota, 0, 0);
    listas->addWidget(new QLabel(QStringLiteral("Campos que serão impressos na ordem"), this), 0, 2);
    listas->addWidget(MostraCampos, 1, 0);
    auto *meio = new QVBoxLayout;
    auto *btDir = new QPushButton(QStringLiteral(">"), this);
    auto *btEsq = new QPushButton(QStringLiteral("<"), this);
    auto *btExcluiTodos = new QPushButton(QStringLiteral("Exclui Todos"), this);
    auto *btSobe = new QPushButton(QStringLiteral("▲"), this);
    auto *btDesce = new QPushButton(QStringLiteral("▼"), this);
    auto *btConfigurar = new QPushButton(QStringLiteral("Configurar"), this);
    btConfigurar->setToolTip(QStringLiteral("<Home> Configurar"));
    // The client and supplier form also moves every available column at once.
    auto *btDirTodos = new QPushButton(QStringLiteral(">>"), this);
    btDirTodos->setVisible(m_cliFor);
    for (QPushButton *b : {btDir, btDirTodos, btEsq, btExcluiTodos, btSobe, btDesce, btConfigurar})
        meio->addWidget(b);
    listas->addLayout(meio, 1, 1);
    listas->addWidget(MostraImp, 1, 2);
    raiz->addLayout(listas);
    connect(btDir, &QPushButton::clicked, this, [this] { PIncluiCampo(); });
    connect(btEsq, &QPushButton::clicked, this, [this] { PRetiraCampo(); });
    connect(btDirTodos, &QPushButton::clicked, this, [this] { BtDirTodosClick(); });
    connect(btExcluiTodos, &QPushButton::clicked, this, [this] { BtExcluiTodosClick(); });
    connect(btSobe, &QPushButton::clicked, this, [this] { PSobeCampo(); });
    connect(btDesce, &QPushButton::clicked, this, [this] { PDesceCampo(); });
    connect(btConfigurar, &QPushButton::clicked, this,
            [this] { GbConfig->setVisible(!GbConfig->isVisible()); });

    GbConfig = new QGroupBox(QStringLiteral("Configuração da Etiqueta  "), this);
    auto *f = new QFormLayout(GbConfig);
    MargemLateral = numero(GbConfig, 2);
    MargemSuperior = numero(GbConfig, 2);
    Largura = numero(GbConfig, 3);
    Altura = numero(GbConfig, 3);
    Linha = inteiro(GbConfig);
    Coluna = inteiro(GbConfig);
    Fonte = inteiro(GbConfig);
    TamanhoTexto = inteiro(GbConfig);
    Mascara = new QLineEdit(GbConfig);
    Mascara->setMaxLength(15);
    connect(Mascara, &QLineEdit::editingFinished, this, [this] {
        if (Mascara->text().isEmpty())
            Mascara->setText(QStringLiteral("###,##0.00"));
    });
    f->addRow(QStringLiteral("Margem Lateral"), MargemLateral);
    f->addRow(QStringLiteral("Margem Superior"), MargemSuperior);
    f->addRow(QStringLiteral("Largura"), Largura);
    f->addRow(QStringLiteral("Altura"), Altura);
    f->addRow(QStringLiteral("Linhas"), Linha);
    f->addRow(QStringLiteral("Colunas"), Coluna);
    f->addRow(QStringLiteral("Fonte"), Fonte);
    f->addRow(QStringLiteral("Máscara"), Mascara);
    f->addRow(QStringLiteral("Tamanho Máximo do Texto"), TamanhoTexto);
    CkUsaCodBarra = new QCheckBox(m_cliFor ? QStringLiteral("Usa Código de Barras ?")
                                           : QStringLiteral("Usa Código de Barras?"),
                                  GbConfig);
    f->addRow(CkUsaCodBarra);
    gbCodBarra = new QGroupBox(QStringLiteral("Configuração do Código de Barras "), GbConfig);
    auto *fc = new QFormLayout(gbCodBarra);
    LarguraCodBarra = numero(gbCodBarra, 3);
    AlturaCodBarra = numero(gbCodBarra, 3);
    CbCampos = new QComboBox(gbCodBarra);
    Modelo = new QComboBox(gbCodBarra);
    Modelo->addItems({QStringLiteral("Código EAN"), QStringLiteral("Código Barra Modelo 128")});
    CkNegrito = new QCheckBox(QStringLiteral("Negrito"), gbCodBarra);
    CkItalico = new QCheckBox(QStringLiteral("Itálico"), gbCodBarra);
    fc->addRow(QStringLiteral("Largura"), LarguraCodBarra);
    fc->addRow(QStringLiteral("Altura"), AlturaCodBarra);
    fc->addRow(QStringLiteral("Campo"), CbCampos);
    fc->addRow(QStringLiteral("Modelo"), Modelo);
    fc->addRow(CkNegrito);
    fc->addRow(CkItalico);
    CkNegrito->setVisible(!m_cliFor);
    CkItalico->setVisible(!m_cliFor);
    f->addRow(gbCodBarra);
    gbCodBarra->setVisible(false);
    connect(CkUsaCodBarra, &QCheckBox::toggled, gbCodBarra, &QWidget::setVisible);
    CkUsaRotulo = new QCheckBox(QStringLiteral("Usa Rótulo?"), GbConfig);
    Rotulo = new QLineEdit(GbConfig);
    Rotulo->setMaxLength(40);
    Rotulo->setToolTip(QStringLiteral("Separe os rótulos usando ponto-e-vírgula (;)"));
    f->addRow(CkUsaRotulo);
    f->addRow(Rotulo);
    Rotulo->setVisible(false);
    CkUsaRotulo->setVisible(!m_cliFor);
    connect(CkUsaRotulo, &QCheckBox::toggled, Rotulo, &QWidget::setVisible);
    auto *btAjuda = new QPushButton(QStringLiteral("&Ajuda"), GbConfig);
    auto *btOkConfig = new QPushButton(QStringLiteral("&Ok"), GbConfig);
    f->addRow(btAjuda, btOkConfig);
    connect(btOkConfig, &QPushButton::clicked, this, [this] { GbConfig->setVisible(false); });
    raiz->addWidget(GbConfig);
    GbConfig->setVisible(false);

    GbAjuda = new QGroupBox(QStringLiteral("Ajuda "), this);
    auto *fa = new QFormLayout(GbAjuda);
    for (const auto &[titulo, texto] : textosAjuda(m_cliFor)) {
        auto *t = new QLabel(texto, GbAjuda);
        t->setWordWrap(true);
        fa->addRow(titulo, t);
    }
    auto *btVoltar = new QPushButton(QStringLiteral("&Voltar"), GbAjuda);
    fa->addRow(btVoltar);
    raiz->addWidget(GbAjuda);
    GbAjuda->setVisible(false);
    connect(btAjuda, &QPushButton::clicked, this, [this] { GbAjuda->setVisible(true); });
    connect(btVoltar, &QPushButton::clicked, this, [this] { GbAjuda->setVisible(false); });

    auto *botoes = new QHBoxLayout;
    BtInc = new QPushButton(QStringLiteral("Incluir"), this);
    BtAlt = new QPushButton(QStringLiteral("Alterar"), this);
    BtExc = new QPushButton(QStringLiteral("Excluir"), this);
    BtCons = new QPushButton(QStringLiteral("Consultar Etiqueta"), this);
    BtPesq = new QPushButton(QStringLiteral("Pesquisar Etiqueta"), this);
    BtOk = new QPushButton(QStringLiteral("OK"), this);
    BtCancel = new QPushButton(QStringLiteral("Cancelar"), this);
    BtSair = new QPushButton(QStringLiteral("Sair"), this);
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtOk, BtCancel, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(BtInc, &QPushButton::clicked, this, [this] { BtIncClick(); });
    connect(BtAlt, &QPushButton::clicked, this, [this] { BtAltClick(); });
    connect(BtExc, &QPushButton::clicked, this, [this] { BtExcClick(); });
    connect(BtCons, &QPushButton::clicked, this, [this] { BtConsClick(); });
    connect(BtPesq, &QPushButton::clicked, this, [this] { BtPesqClick(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancel, &QPushButton::clicked, this, [this] { BtCancelClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    BtOk->setEnabled(false);
    BtCancel->setEnabled(false);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->tecla(Qt::Key_F2, BtInc)
        .tecla(Qt::Key_F3, BtAlt)
        .tecla(Qt::Key_F4, BtExc)
        .tecla(Qt::Key_F5, BtCons)
        .tecla(Qt::Key_F8, BtPesq)
        .tecla(Qt::Key_F12,
               [this] {
                   if (!m_cliFor && BtOk->isEnabled())
                       BtOk->click();
                   return true;
               })
        .executa(CodEtiq, Qt::Key_Return, [] {})
        .executa(Qt::Key_Insert,
                 [this] {
                     if (!m_cliFor && focusWidget() == MostraCampos)
                         PIncluiCampo();
                 })
        .executa(Qt::Key_Delete,
                 [this] {
                     if (!m_cliFor && focusWidget() == MostraImp)
                         PRetiraCampo();
                 })
        // Esc closes the help and the settings first, then cancels an edit, then the dialog.
        .esc([this] {
            if (GbAjuda->isVisible())
                GbAjuda->setVisible(false);
            else if (GbConfig->isVisible())
                GbConfig->setVisible(false);
            else if (BtCancel->isEnabled())
                BtCancel->click();
            else
                reject();
        });
    if (m_cliFor)
        teclado->semSetaAcima();
}

void TFTabEtqConfig::FormShow()
{
    if (!m_cliFor && Tabela == QLatin1String("V"))
        Tabelas->button(7)->setChecked(true);
    TabelasClick();
}

QString TFTabEtqConfig::tabelaCampos() const
{
    return m_cliFor ? m_tabelaEtiqueta : tabelasEtiquetaProduto().value(Tabelas->checkedId());
}

QStringList TFTabEtqConfig::camposImpressos() const
{
    QStringList r;
    for (int i = 0; i < MostraImp->count(); ++i)
        r << MostraImp->item(i)->text();
    return r;
}

void TFTabEtqConfig::TabelasClick()
{
    MostraCampos->clear();
    if (m_cliFor) {
        // Columns already printed are not offered again.
        QStringList cidade, tabela;
        for (const QString &c : camposImpressos())
            (c.startsWith(QLatin1String("CIDADES.")) ? cidade : tabela)
                << c.mid(c.indexOf(QLatin1Char('.')) + 1);
        MostraCampos->addItems(
            colunasDisponiveis(m_conexao, QStringLiteral("CIDADES"), QStringLiteral("CIDADES."), cidade));
        MostraCampos->addItems(
            colunasDisponiveis(m_conexao, m_tabelaEtiqueta, m_tabelaEtiqueta + QLatin1Char('.'), tabela));
        return;
    }
    const QString t = tabelaCampos();
    // A seller's passwords are never printed.
    QStringList colunas =
        colunasDisponiveis(m_conexao, t, QString(),
                           t == QLatin1String("VENDEND")
                               ? QStringList{QStringLiteral("SENHATRANSF"), QStringLiteral("SENHAFARMPOP")}
                               : QStringList{});
    if (t == QLatin1String("COMPPROD")) {
        QStringList filtradas;
        for (const QString &c : colunas)
            if (kColunasCompProd.contains(c))
                filtradas << c;
        colunas = filtradas;
    }
    MostraCampos->addItems(colunas);
    LbNota->setText(QStringLiteral("Campo da tabela ") + kItensTabelas.value(Tabelas->checkedId()));
}

void TFTabEtqConfig::PIncluiCampo()
{
    const QList<QListWidgetItem *> sel = MostraCampos->selectedItems();
    if (sel.isEmpty()) {
        avisa(m_cliFor ? QStringLiteral("Você tem de selecionar um item para poder incluir da Etiqueta !")
                       : QStringLiteral("Você tem de selecionar um item para poder incluir da etiqueta!"));
        return;
    }
    if (m_cliFor) {
        QStringList impressos = camposImpressos();
        for (QListWidgetItem *i : sel) {
            insereCampoOrdenado(impressos, i->text());
            delete i;
        }
        MostraImp->clear();
        MostraImp->addItems(impressos);
        return;
    }
    MostraImp->addItem(tabelaCampos() + QLatin1Char('.') + sel.front()->text());
}

void TFTabEtqConfig::BtDirTodosClick()
{
    if (MostraCampos->count() == 0)
        return;
    MostraCampos->selectAll();
    PIncluiCampo();
}

void TFTabEtqConfig::PRetiraCampo()
{
    const QList<QListWidgetItem *> sel = MostraImp->selectedItems();
    if (sel.isEmpty()) {
        avisa(m_cliFor ? QStringLiteral("Você tem de selecionar um item para poder excluir na Etiqueta !")
                       : QStringLiteral("Você tem de selecionar um item para poder excluir na etiqueta!"));
        return;
    }
    for (QListWidgetItem *i : sel) {
        if (m_cliFor)
            MostraCampos->addItem(i->text());
        delete i;
    }
}

void TFTabEtqConfig::PSobeCampo()
{
    const int r = MostraImp->currentRow();
    if (r < 0 || !MostraImp->currentItem()->isSelected()) {
        avisa(
            m_cliFor
                ? QStringLiteral("Você tem de selecionar um item para poder modificar a ordem dos campos na "
                                 "Etiqueta !")
                : QStringLiteral("Você tem de selecionar um item para poder modificar a ordem dos campos na "
                                 "etiqueta!"));
        return;
    }
    if (r == 0)
        return;
    MostraImp->insertItem(r - 1, MostraImp->takeItem(r));
    MostraImp->setCurrentRow(r - 1);
}

void TFTabEtqConfig::PDesceCampo()
{
    const int r = MostraImp->currentRow();
    if (r < 0 || !MostraImp->currentItem()->isSelected()) {
        PSobeCampo(); // same refusal
        return;
    }
    if (r == MostraImp->count() - 1)
        return;
    MostraImp->insertItem(r + 1, MostraImp->takeItem(r));
    MostraImp->setCurrentRow(r + 1);
}

void TFTabEtqConfig::BtExcluiTodosClick()
{
    if (MostraImp->count() == 0) {
        avisa(QStringLiteral("Não existe nenhum campo selecionado para a etiqueta!"));
        return;
    }
    if (m_cliFor)
        for (const QString &c : camposImpressos())
            MostraCampos->addItem(c);
    MostraImp->clear();
}

void TFTabEtqConfig::PValoresPadrao()
{
    if (m_cliFor) {
        MargemLateral->setValue(1);
        MargemSuperior->setValue(1);
        Largura->setValue(7);
        Altura->setValue(4);
        Linha->setValue(5);
        Coluna->setValue(1);
        Fonte->setValue(10);
        TamanhoTexto->setValue(35);
        LarguraCodBarra->setValue(0);
        AlturaCodBarra->setValue(0);
    } else {
        MargemLateral->setValue(0.10);
        MargemSuperior->setValue(0.20);
        Largura->setValue(2.85);
        Altura->setValue(1.65);
        Linha->setValue(16);
        Coluna->setValue(5);
        Fonte->setValue(7);
        TamanhoTexto->setValue(15);
        LarguraCodBarra->setValue(0.020);
        AlturaCodBarra->setValue(0.700);
    }
    Mascara->setText(QStringLiteral("###,##0.00"));
    CkUsaCodBarra->setChecked(false);
    CkNegrito->setChecked(false);
    CkItalico->setChecked(false);
    CbCampos->clear();
    Modelo->setCurrentIndex(0);
    CkUsaRotulo->setChecked(false);
    Rotulo->clear();
}

void TFTabEtqConfig::PMostraEtiqueta(const LayoutEtiqueta *l)
{
    MostraImp->clear();
    if (!l) {
        NomeEtiq->clear();
        PValoresPadrao();
        return;
    }
    NomeEtiq->setText(l->nome.trimmed());
    MostraImp->addItems(camposDoComando(l->comando));
    MargemLateral->setValue(l->margemLateral.paraDouble());
    MargemSuperior->setValue(l->margemSuperior.paraDouble());
    Largura->setValue(l->largura.paraDouble());
    Altura->setValue(l->altura.paraDouble());
    Linha->setValue(l->linha);
    Coluna->setValue(l->coluna);
    Mascara->setText(l->mascara.trimmed());
    Fonte->setValue(l->fonte);
    TamanhoTexto->setValue(l->tamanhoTexto);
    LarguraCodBarra->setValue(l->larguraCodBarra.paraDouble());
    AlturaCodBarra->setValue(l->alturaCodBarra.paraDouble());
    CkUsaCodBarra->setChecked(l->usaCodBarra);
    CkNegrito->setChecked(l->negritoCodBarra);
    CkItalico->setChecked(l->italicoCodBarra);
    CkUsaRotulo->setChecked(l->usaRotulo);
    Rotulo->setText(l->rotulo.trimmed());
    CbCampos->clear();
    CbCampos->addItems(camposImpressos());
    CbCampos->setCurrentIndex(l->campoUsaCodBarra);
    Modelo->setCurrentIndex(l->modelo);
    if (m_cliFor)
        TabelasClick();
}

void TFTabEtqConfig::habilitaEdicao(bool sim)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{NomeEtiq, MostraCampos, MostraImp, GbConfig, gbTabelas})
        w->setEnabled(sim);
}

bool TFTabEtqConfig::existemLayouts() const
{
    if (!pesquisaEtiquetas(m_conexao, Tabela, QString()).empty())
        return true;
    avisa(m_cliFor ? QStringLiteral("Não existe nenhum registro na tabela !")
                   : QStringLiteral("Não existe nenhum registro na tabela!"));
    return false;
}

bool TFTabEtqConfig::FValidaCodEtiq()
{
    const QString sufixo = m_cliFor ? QStringLiteral(" !") : QStringLiteral("!");
    if (CodEtiq->text().trimmed().isEmpty()) {
        avisa(QStringLiteral("Código da etiqueta não pode ficar em branco") + sufixo);
        CodEtiq->setFocus();
        return false;
    }
    CodEtiq->setText(shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3));
    std::optional<LayoutEtiqueta> l = carregaEtiqueta(m_conexao, CodEtiq->text());
    if (!l || l->tabela.trimmed() != Tabela) {
        avisa(QStringLiteral("Configuração de etiqueta não cadastrada") + sufixo);
        CodEtiq->clear();
        CodEtiq->setFocus();
        return false;
    }
    PMostraEtiqueta(&*l);
    if (ModoEtiqueta == shell::ModoTela::Alteracao) {
        habilitaEdicao(true);
        CodEtiq->setEnabled(false);
        BtOk->setEnabled(true);
    } else if (ModoEtiqueta == shell::ModoTela::Consulta) {
        habilitaEdicao(false);
        BtAlt->setEnabled(true);
        BtExc->setEnabled(true);
        EtiquetaCarregada = true;
    } else if (ModoEtiqueta == shell::ModoTela::Exclusao) {
        excluiAtual();
    }
    return true;
}

void TFTabEtqConfig::PModoInicial()
{
    ModoEtiqueta = shell::ModoTela::Nenhum;
    BtOk->setEnabled(false);
    BtCancel->setEnabled(false);
    BtSair->setEnabled(true);
    QString nivel;
    shell::FNivelAcesso(this, nivel);
    BtInc->setEnabled(nivel == QLatin1String("3") || nivel == QLatin1String("2"));
    BtAlt->setEnabled(nivel == QLatin1String("3") || nivel == QLatin1String("2"));
    BtExc->setEnabled(nivel == QLatin1String("3"));
    BtCons->setEnabled(!nivel.isEmpty() && nivel >= QLatin1String("1"));
    BtPesq->setEnabled(!nivel.isEmpty() && nivel >= QLatin1String("1"));
    CodEtiq->setEnabled(true);
}

void TFTabEtqConfig::PHabilitaModo()
{
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtSair})
        b->setEnabled(false);
    BtCancel->setEnabled(true);
    const bool carregada = EtiquetaCarregada && !CodEtiq->text().isEmpty();
    if (ModoEtiqueta == shell::ModoTela::Inclusao) {
        CodEtiq->clear();
        PMostraEtiqueta(nullptr);
        habilitaEdicao(true);
        BtOk->setEnabled(true);
        CodEtiq->setEnabled(false);
        NomeEtiq->setFocus();
        if (m_cliFor)
            TabelasClick();
    } else if (ModoEtiqueta == shell::ModoTela::Alteracao) {
        if (carregada) {
            habilitaEdicao(true);
            CodEtiq->setEnabled(false);
        } else {
            CodEtiq->clear();
            PMostraEtiqueta(nullptr);
            CodEtiq->setEnabled(true);
            CodEtiq->setFocus();
        }
        BtOk->setEnabled(true);
    } else if (ModoEtiqueta == shell::ModoTela::Exclusao) {
        if (carregada) {
            excluiAtual();
            return;
        }
        habilitaEdicao(false);
        BtOk->setEnabled(true);
        CodEtiq->setEnabled(true);
        CodEtiq->setFocus();
    } else if (ModoEtiqueta == shell::ModoTela::Consulta) {
        CodEtiq->clear();
        PMostraEtiqueta(nullptr);
        habilitaEdicao(false);
        BtOk->setEnabled(false);
        CodEtiq->setEnabled(true);
        CodEtiq->setFocus();
    }
}

void TFTabEtqConfig::BtIncClick()
{
    ModoEtiqueta = shell::ModoTela::Inclusao;
    PHabilitaModo();
}

void TFTabEtqConfig::BtAltClick()
{
    if (!existemLayouts())
        return;
    ModoEtiqueta = shell::ModoTela::Alteracao;
    PHabilitaModo();
}

void TFTabEtqConfig::BtExcClick()
{
    if (!existemLayouts())
        return;
    ModoEtiqueta = shell::ModoTela::Exclusao;
    PHabilitaModo();
}

void TFTabEtqConfig::BtConsClick()
{
    if (!existemLayouts())
        return;
    ModoEtiqueta = shell::ModoTela::Consulta;
    EtiquetaCarregada = true;
    PHabilitaModo();
    EtiquetaCarregada = false;
}

void TFTabEtqConfig::BtPesqClick()
{
    TFPesquisaEtiquetaProduto p(m_conexao, Tabela, this);
    p.pesquisar();
    if (p.exec() != QDialog::Accepted)
        return;
    ModoEtiqueta = shell::ModoTela::Alteracao;
    CodEtiq->setText(p.codigoEscolhido());
    if (FValidaCodEtiq()) {
        for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtSair})
            b->setEnabled(false);
        BtOk->setEnabled(true);
        BtCancel->setEnabled(true);
    }
}

void TFTabEtqConfig::BtCancelClick()
{
    EtiquetaCarregada = false;
    PModoInicial();
    CodEtiq->clear();
    PMostraEtiqueta(nullptr);
    habilitaEdicao(false);
    if (m_cliFor)
        TabelasClick();
}

LayoutEtiqueta TFTabEtqConfig::layoutDaTela() const
{
    LayoutEtiqueta l;
    l.codEtiq = CodEtiq->text();
    l.nome = NomeEtiq->text().trimmed().toUpper();
    l.comando = ComandoEtiqueta;
    l.margemLateral = Decimal::doDouble(MargemLateral->value());
    l.margemSuperior = Decimal::doDouble(MargemSuperior->value());
    l.largura = Decimal::doDouble(Largura->value());
    l.altura = Decimal::doDouble(Altura->value());
    l.larguraCodBarra = Decimal::doDouble(LarguraCodBarra->value());
    l.alturaCodBarra = Decimal::doDouble(AlturaCodBarra->value());
    l.linha = Linha->value();
    l.coluna = Coluna->value();
    l.fonte = Fonte->value();
    l.tamanhoTexto = TamanhoTexto->value();
    l.mascara = Mascara->text();
    l.usaCodBarra = CkUsaCodBarra->isChecked();
    l.campoUsaCodBarra = std::max(0, CbCampos->currentIndex());
    l.modelo = std::max(0, Modelo->currentIndex());
    l.tabela = Tabela;
    if (!m_cliFor) {
        l.negritoCodBarra = CkNegrito->isChecked();
        l.italicoCodBarra = CkItalico->isChecked();
        l.usaRotulo = CkUsaRotulo->isChecked();
        l.rotulo = Rotulo->text();
    }
    return l;
}

void TFTabEtqConfig::BtOkClick()
{
    const QStringList campos = camposImpressos();
    if (campos.isEmpty()) {
        avisa(m_cliFor ? QStringLiteral("Não existe nenhum campo selecionado para a Etiqueta !")
                       : QStringLiteral("Não existe nenhum campo selecionado para a etiqueta!"));
        return;
    }
    ComandoEtiqueta = m_cliFor ? PMontaComandoCliFor(campos, m_tabelaEtiqueta)
                               : PMontaComando(campos, Tabelas->checkedId() == 7);
    if (ModoEtiqueta == shell::ModoTela::Exclusao) {
        accept();
        return;
    }
    if (ModoEtiqueta == shell::ModoTela::Inclusao && NomeEtiq->text().trimmed().isEmpty()) {
        avisa(m_cliFor ? QStringLiteral("Nome da etiqueta não pode ficar em branco !")
                       : QStringLiteral("Nome da etiqueta não pode ficar em branco!"));
        NomeEtiq->setFocus();
        return;
    }
    LayoutEtiqueta l = layoutDaTela();
    try {
        if (ModoEtiqueta == shell::ModoTela::Inclusao)
            l.codEtiq = novoCodigoEtiqueta(m_conexao);
        // A layout whose command does not run, or without rows or columns, is not stored.
        if (!shell::mostraRecusa(this, gravaEtiqueta(m_conexao, l, shell::globais().CodEmpresaAtual)))
            return;
    } catch (const std::exception &e) {
        avisa(QStringLiteral("Atenção: Ocorreu um erro ao fazer a inclusão da etiqueta : \r") +
              QString::fromUtf8(e.what()));
        return;
    }
    CodEtiq->setText(l.codEtiq);
    accept();
}

void TFTabEtqConfig::excluiAtual()
{
    if (!shell::confirma(kAtencao, m_cliFor ? QStringLiteral("Deseja excluir o registro ?")
                                            : QStringLiteral("Deseja excluir o registro?")))
        return;
    try {
        // The field settings go with the layout, so a later layout of the same code starts clean.
        excluiEtiqueta(m_conexao, shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3));
    } catch (const std::exception &e) {
        avisa(QStringLiteral("Atenção: Ocorreu um erro ao tentar apagar o registro : \r") +
              QString::fromUtf8(e.what()));
        return;
    }
    CodEtiq->clear();
    PMostraEtiqueta(nullptr);
    EtiquetaCarregada = false;
    if (m_cliFor)
        TabelasClick();
}

void TFTabEtqConfig::Configurarcampo1Click()
{
    QListWidgetItem *i = MostraImp->currentItem();
    if (!i || !i->isSelected())
        return;
    // Only numeric product fields can be printed as a price code.
    const bool codificacao = !m_cliFor && FCampoNumerico(m_conexao, i->text());
    TFConfigCampoEtiqueta d(m_conexao, CodEtiq->text().trimmed(), i->text(), codificacao, this);
    d.exec();
}

bool TFTabEtqConfig::eventFilter(QObject *o, QEvent *e)
{
    const QString dicaImp = QStringLiteral("Clique com o botão direito do mouse para configurar os campos.");
    if (!m_cliFor && (o == MostraCampos || o == MostraImp)) {
        if (e->type() == QEvent::FocusIn)
            static_cast<QWidget *>(o)->setToolTip(
                o == MostraCampos
                    ? QStringLiteral("Tecle Insert para incluir o campo na impressão. \r\"Ctrl + "
                                     "(Seta Direita ou Esquerda)\" \r para navegar pelos "
                                     "vizualizadores.")
                    : QStringLiteral("Tecle Delete para excluir o campo da impressão.\r\"Ctrl + "
                                     "(Seta para cima ou para baixo) \" \r troca ordem dos campos."));
        else if (e->type() == QEvent::FocusOut)
            static_cast<QWidget *>(o)->setToolTip(o == MostraImp ? dicaImp : QString());
        return QDialog::eventFilter(o, e);
    }
    if (m_cliFor && (o == MostraCampos->viewport() || o == MostraImp->viewport())) {
        QListWidget *destino = o == MostraImp->viewport() ? MostraImp : MostraCampos;
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *d = static_cast<QDropEvent *>(e);
            // Only from the other list; reordering is the spin buttons' work.
            if (d->source() == destino)
                d->ignore();
            else
                d->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *d = static_cast<QDropEvent *>(e);
            if (d->source() != destino) {
                if (destino == MostraImp)
                    PIncluiCampo();
                else
                    PRetiraCampo();
            }
            d->setDropAction(Qt::CopyAction);
            d->accept();
            return true;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFTabEtqConfig::keyPressEvent(QKeyEvent *e)
{
    if (!m_cliFor && (e->modifiers() & Qt::ControlModifier)) {
        // Ctrl+arrows move between the lists and reorder the printed fields.
        if (e->key() == Qt::Key_Right && focusWidget() == MostraCampos) {
            MostraImp->setFocus();
            return;
        }
        if (e->key() == Qt::Key_Left && focusWidget() == MostraImp) {
            MostraCampos->setFocus();
            return;
        }
        if (focusWidget() == MostraImp && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
            e->key() == Qt::Key_Up ? PSobeCampo() : PDesceCampo();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

TFTabEtqConfigCliFor::TFTabEtqConfigCliFor(db::Conexao &conexao, int tag, QWidget *parent)
    : TFTabEtqConfig(conexao, true, parent)
{
    m_tabelaEtiqueta = tag == 1 ? QStringLiteral("FORNECE") : QStringLiteral("CLIENTE");
    Tabela = m_tabelaEtiqueta.left(1);
    resize(599, 372);
    LbNota->setText(tag == 1 ? QStringLiteral("Campos da tabela FORNECEDOR")
                             : QStringLiteral("Campos da tabela ") + m_tabelaEtiqueta);
    TabelasClick();
}

} // namespace impressao
