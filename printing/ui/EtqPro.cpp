#include "printing/ui/EtqPro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/EmissaoEtiquetasProduto.h"
#include "printing/Etiquetas.h"
#include "printing/EtiquetasFolha.h"
#include "printing/EtiquetasMatriciais.h"
#include "printing/PrintFast.h"
#include "printing/ui/ImprimirEtiqueta.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TabEtqConfig.h"
#include "printing/ui/TelaImp.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace impressao {

namespace {
const QString kAtencao = QStringLiteral("Atenção");
void avisa(const QString &t)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, kAtencao, t);
}
const QString kMarca = QStringLiteral(".");
constexpr int kPersonalizado = 8;
constexpr int kArquivo = 9;
constexpr int kModelo3 = 5;
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QDate dataDoTexto(const QLineEdit *e)
{
    return QDate::fromString(e->text().trimmed(), kFormatoData);
}

QString texto(const QTableWidget *g, int l, int c)
{
    const QTableWidgetItem *i = g->item(l, c);
    return i ? i->text() : QString();
}
void poe(QTableWidget *g, int l, int c, const QString &t)
{
    auto *i = new QTableWidgetItem(t);
    if (c == 0)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    g->setItem(l, c, i);
}
} // namespace

TFEtqPro::TFEtqPro(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setWindowTitle(QStringLiteral("Emissão de Etiquetas de Produtos"));
    auto *raiz = new QVBoxLayout(this);
    auto *gbTipo = new QGroupBox(QStringLiteral(" Tipo de Impressora "), this);
    auto *gt = new QGridLayout(gbTipo);
    TipoImpressora = new QButtonGroup(this);
    const QStringList tipos{QStringLiteral("Matricial"),
                            QStringLiteral("DeskJet (Código de Barra) Modelo1"),
                            QStringLiteral("DeskJet (Código de Barra) Modelo2"),
                            QStringLiteral("DeskJet Cód + Preço"),
                            QStringLiteral("DeskJet"),
                            QStringLiteral("DeskJet (Código de Barra) Modelo3"),
                            QStringLiteral("Matricial (Código de Barra)"),
                            QStringLiteral("DeskJet (Código de Barra) Modelo4"),
                            QStringLiteral("Personalizado"),
                            QStringLiteral("Personalizada KVZ(Rave)")};
    for (int i = 0; i < tipos.size(); ++i) {
        auto *r = new QRadioButton(tipos[i], gbTipo);
        r->setVisible(i != kArquivo || QFileInfo::exists(arquivoPersonalizado()));
        TipoImpressora->addButton(r, i);
        gt->addWidget(r, i / 3, i % 3);
    }
    TipoImpressora->button(0)->setChecked(true);
    raiz->addWidget(gbTipo);
    LbAviso =
        new QLabel(QStringLiteral("Escolha o tipo de impressora antes de selecionar qualquer filtro"), this);
    LbAviso->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    raiz->addWidget(LbAviso);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
    m_grade = FControleGrade(m_conexao);

    auto *filtro = new QGridLayout;
    RdOrdem = new QButtonGroup(this);
    auto *alfa = new QRadioButton(QStringLiteral("&Alfabética"), this);
    auto *num = new QRadioButton(QStringLiteral("N&umérica"), this);
    RdOrdem->addButton(alfa, 0);
    RdOrdem->addButton(num, 1);
    alfa->setChecked(true);
    ProdutoInic = new QLineEdit(this);
    ProdutoFim = new QLineEdit(this);
    ProdutoInic->setObjectName(QStringLiteral("ProdutoInic"));
    ProdutoFim->setObjectName(QStringLiteral("ProdutoFim")); // where the range's refusal sends the focus
    MostraProdutoInic = new QLabel(this);
    MostraProdutoFim = new QLabel(this);
    for (QLineEdit *e : {ProdutoInic, ProdutoFim}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    }
    NumeroEtiquetas = new QSpinBox(this);
    NumeroEtiquetas->setRange(0, 99);
    NumeroEtiquetas->setValue(1);
    NumSaltarEtq = new QSpinBox(this);
    NumSaltarEtq->setRange(0, 999);
    filtro->addWidget(alfa, 0, 0);
    filtro->addWidget(num, 0, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Produto inicial"), this), 1, 0);
    filtro->addWidget(ProdutoInic, 1, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Produto final"), this), 1, 2);
    filtro->addWidget(ProdutoFim, 1, 3);
    filtro->addWidget(MostraProdutoInic, 1, 4);
    filtro->addWidget(MostraProdutoFim, 1, 5);
    filtro->addWidget(new QLabel(QStringLiteral("Nº Etiquetas"), this), 2, 0);
    filtro->addWidget(NumeroEtiquetas, 2, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Saltar quantas etiquetas?"), this), 2, 2);
    filtro->addWidget(NumSaltarEtq, 2, 3);
    const struct
    {
        QLineEdit *&edit;
        const char *rotulo;
        int largura;
    } codigos[] = {{Grupo, "Grupo", 3},
                   {SubGrupo, "SubGrupo", 3},
                   {Fabricante, "Fabricante", 5},
                   {Fornecedor, "Fornecedor", 6},
                   {Local, "Local", 8}};
    int n = 0;
    for (const auto &c : codigos) {
        c.edit = new QLineEdit(this);
        c.edit->setMaxLength(c.largura);
        c.edit->installEventFilter(this);
        filtro->addWidget(new QLabel(QString::fromLatin1(c.rotulo), this), 3 + n / 2, (n % 2) * 2);
        filtro->addWidget(c.edit, 3 + n / 2, (n % 2) * 2 + 1);
        ++n;
    }
    raiz->addLayout(filtro);

    PnCodRefer = new QGroupBox(QStringLiteral("&Imprimir na Etiqueta:"), this);
    auto *cr = new QHBoxLayout(PnCodRefer);
    RGCodRefer = new QButtonGroup(this);
    auto *rCod = new QRadioButton(QStringLiteral("&Código"), PnCodRefer);
    auto *rRef = new QRadioButton(QStringLiteral("&Referência"), PnCodRefer);
    RGCodRefer->addButton(rCod, 0);
    RGCodRefer->addButton(rRef, 1);
    rCod->setChecked(true);
    cr->addWidget(rCod);
    cr->addWidget(rRef);
    PnCodRefer->setVisible(false);
    raiz->addWidget(PnCodRefer);

    PnConfig = new QWidget(this);
    auto *pc = new QHBoxLayout(PnConfig);
    CodEtiq = new QLineEdit(PnConfig);
    CodEtiq->setMaxLength(3);
    BtConfigurar = new QPushButton(QStringLiteral("&Configurar"), PnConfig);
    MostraEtiq = new QComboBox(PnConfig);
    pc->addWidget(new QLabel(QStringLiteral("Etiqueta"), PnConfig));
    pc->addWidget(CodEtiq);
    pc->addWidget(MostraEtiq, 1);
    connect(MostraEtiq, &QComboBox::activated, this, [this](int i) {
        CodEtiq->setText(MostraEtiq->itemData(i).toString());
        tituloGrade();
    });
    connect(CodEtiq, &QLineEdit::textChanged, this, [this](const QString &t) {
        MostraEtiq->setCurrentIndex(MostraEtiq->findData(shell::FZeroEsquerda(t.trimmed(), 3)));
    });
    PAbreEtiquetas();
    pc->addWidget(BtConfigurar);
    PnConfig->setVisible(false);
    raiz->addWidget(PnConfig);
    connect(TipoImpressora, &QButtonGroup::idClicked, this, [this](int id) { TipoImpressoraClick(id); });
    connect(BtConfigurar, &QPushButton::clicked, this, [this] { BtConfigurarClick(); });

    GridProd = new QTableWidget(this);
    GridProd->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(GridProd);
    connect(GridProd, &QTableWidget::cellClicked, this, [this](int l, int c) {
        if (c == ColMarca)
            alternaMarca(l);
    });

    GBImporta = new QGroupBox(QStringLiteral("Importar produtos de:"), this);
    auto *gi = new QHBoxLayout(GBImporta);
    BtNf = new QPushButton(QStringLiteral("NF"), GBImporta);
    BtMovimento = new QPushButton(QStringLiteral("Movimento"), GBImporta);
    gi->addWidget(BtNf);
    gi->addWidget(BtMovimento);
    raiz->addWidget(GBImporta);
    connect(BtNf, &QPushButton::clicked, this, [this] { BtNfClick(); });
    connect(BtMovimento, &QPushButton::clicked, this, [this] { BtMovimentoClick(); });

    const auto edData = [this](QWidget *pai) {
        auto *e = new QLineEdit(pai);
        e->setInputMask(QString());
        e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
        e->installEventFilter(this);
        return e;
    };
    GBNotaFisc = new QGroupBox(QStringLiteral("Selecione a Nota Fiscal"), this);
    auto *gn = new QGridLayout(GBNotaFisc);
    CodFornec = new QLineEdit(GBNotaFisc);
    CodFornec->setMaxLength(6);
    CodFornec->installEventFilter(this);
    DataIni = edData(GBNotaFisc);
    DataFim = edData(GBNotaFisc);
    QuantidadeNf = new QCheckBox(QStringLiteral("Quantidade da Nf"), GBNotaFisc);
    auto *btFiltroNf = new QPushButton(QStringLiteral("P&rocessa Filtro"), GBNotaFisc);
    auto *btCancNf = new QPushButton(QStringLiteral("&Cancelar"), GBNotaFisc);
    GridFornecedor = new QTableWidget(0, 6, GBNotaFisc);
    GridFornecedor->setHorizontalHeaderLabels(
        {QStringLiteral("Nome do Fornecedor"), QStringLiteral("Código Fornec."), QStringLiteral("Nº da NF"),
         QStringLiteral("Empresa"), QStringLiteral("Data de Emissão"), QStringLiteral("Data de Entrada")});
    GridFornecedor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridFornecedor->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridFornecedor->installEventFilter(this);
    gn->addWidget(new QLabel(QStringLiteral("Fornecedor"), GBNotaFisc), 0, 0);
    gn->addWidget(CodFornec, 0, 1);
    gn->addWidget(new QLabel(QStringLiteral("Período"), GBNotaFisc), 0, 2);
    gn->addWidget(DataIni, 0, 3);
    gn->addWidget(DataFim, 0, 4);
    gn->addWidget(QuantidadeNf, 1, 0, 1, 2);
    gn->addWidget(btFiltroNf, 1, 3);
    gn->addWidget(btCancNf, 1, 4);
    gn->addWidget(GridFornecedor, 2, 0, 1, 5);
    GBNotaFisc->setVisible(false);
    raiz->addWidget(GBNotaFisc);
    connect(btFiltroNf, &QPushButton::clicked, this, [this] { BtProcessaNotaClick(); });
    connect(btCancNf, &QPushButton::clicked, this, [this] { BtCancelaImportacaoClick(); });
    connect(GridFornecedor, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { PImportaNotaFiscal(l); });

    GBMovimen = new QGroupBox(QStringLiteral("Filtro de Movimentos Entrada/Saída"), this);
    auto *gm = new QGridLayout(GBMovimen);
    DataIniMov = edData(GBMovimen);
    DataFimMov = edData(GBMovimen);
    TipoMov = new QLineEdit(GBMovimen);
    TipoMov->setMaxLength(1);
    TipoMov->installEventFilter(this);
    MostraMovimento = new QComboBox(GBMovimen);
    MostraMovimento->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída"), QStringLiteral("Compra")});
    MostraMovimento->setCurrentIndex(-1);
    Documento = new QLineEdit(GBMovimen);
    Documento->setMaxLength(10);
    auto *btFiltroMov = new QPushButton(QStringLiteral("P&rocessa Filtro"), GBMovimen);
    auto *btCancMov = new QPushButton(QStringLiteral("&Cancelar"), GBMovimen);
    GridEntSai = new QTableWidget(0, 4, GBMovimen);
    GridEntSai->setHorizontalHeaderLabels({QStringLiteral("Sel"), QStringLiteral("Data"),
                                           QStringLiteral("Documento"), QStringLiteral("Tipo de Movimento")});
    GridEntSai->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridEntSai->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridEntSai->installEventFilter(this);
    gm->addWidget(new QLabel(QStringLiteral("Período"), GBMovimen), 0, 0);
    gm->addWidget(DataIniMov, 0, 1);
    gm->addWidget(DataFimMov, 0, 2);
    gm->addWidget(new QLabel(QStringLiteral("Tipo de Movimento"), GBMovimen), 1, 0);
    gm->addWidget(TipoMov, 1, 1);
    gm->addWidget(MostraMovimento, 1, 2);
    gm->addWidget(new QLabel(QStringLiteral("Documento"), GBMovimen), 2, 0);
    gm->addWidget(Documento, 2, 1);
    gm->addWidget(btFiltroMov, 3, 1);
    gm->addWidget(btCancMov, 3, 2);
    gm->addWidget(GridEntSai, 4, 0, 1, 3);
    GBMovimen->setVisible(false);
    raiz->addWidget(GBMovimen);
    connect(btFiltroMov, &QPushButton::clicked, this, [this] { BtProcessaMovimentoClick(); });
    connect(btCancMov, &QPushButton::clicked, this, [this] { BtCancelaImportacaoClick(); });
    connect(GridEntSai, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { PImportaMovimento(l); });
    connect(MostraMovimento, &QComboBox::activated, this, [this](int i) { MostraMovimentoChange(i); });

    auto *botoes = new QHBoxLayout;
    BtProcessa = new QPushButton(QStringLiteral("&Processar Filtro"), this);
    BtImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtNovo = new QPushButton(QStringLiteral("&Novo Relatório"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton *b : {BtProcessa, BtImprimir, BtNovo, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(BtProcessa, &QPushButton::clicked, this, [this] { BtProcessaFiltroClick(); });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtNovo, &QPushButton::clicked, this, [this] { BtNovoRelatorioClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    BtImprimir->setEnabled(false);
    tituloGrade();
    (new shell::TecladoDialogo(this))
        ->semSetaAcima()
        .executa(GridProd, Qt::Key_Insert, [this] { PInsereLinha(); })
        .executa(GridProd, Qt::Key_Delete, [this] { PExcluiLinha(GridProd->currentRow()); })
        .executa(GridProd, Qt::Key_Return,
                 [this] { PValidaCelula(GridProd->currentRow(), GridProd->currentColumn()); })
        // Esc while printing asks to wait; over an import it cancels the import.
        .esc([this] {
            if (m_imprimindo)
                avisoEsc();
            else if (GBNotaFisc->isVisible() || GBMovimen->isVisible())
                BtCancelaImportacaoClick();
            else
                reject();
        });
}

int TFEtqPro::tipo() const
{
    return TipoImpressora->checkedId();
}

int TFEtqPro::colunaQuantidade() const
{
    return tipo() == kPersonalizado ? GridProd->columnCount() - 1 : int(ColQuantidade);
}

QString TFEtqPro::arquivoPersonalizado()
{
    return QDir::current().filePath(QStringLiteral("EtiquetaPersonalizada.rav"));
}

void TFEtqPro::TipoImpressoraClick(int id)
{
    if (id == kArquivo && !QFileInfo::exists(arquivoPersonalizado())) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kAtencao,
                              QStringLiteral("Não foi encontrado o arquivo para a impressão!"));
        TipoImpressora->button(0)->setChecked(true);
        id = 0;
    }
    PnConfig->setVisible(id == kPersonalizado);
    PnCodRefer->setVisible(id == kModelo3);
    tituloGrade();
}

void TFEtqPro::Timer1Timer()
{
    const bool mostra = !LbAviso->isVisibleTo(this);
    LbAviso->setVisible(mostra);
    Timer1->setInterval(mostra ? 1500 : 500);
}

void TFEtqPro::tituloGrade()
{
    GridProd->clear();
    GridProd->setRowCount(0);
    QStringList titulos{QString()};
    if (tipo() == kPersonalizado) {
        if (const auto l = carregaEtiqueta(m_conexao, shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3)))
            titulos << camposDoComando(l->comando);
        titulos << QStringLiteral("Nº Etq.");
    } else {
        titulos << QStringLiteral("Produto") << QStringLiteral("Descricao") << QStringLiteral("Unid")
                << QStringLiteral("Nº Etq.");
        if (m_grade)
            titulos << QStringLiteral("Grade") << QString();
    }
    GridProd->setColumnCount(int(titulos.size()));
    GridProd->setHorizontalHeaderLabels(titulos);
    if (m_grade && tipo() != kPersonalizado)
        GridProd->setColumnHidden(ColCodGrade, true);
}

void TFEtqPro::trancaTipo(bool sim)
{
    for (QAbstractButton *b : TipoImpressora->buttons())
        b->setEnabled(!sim);
    PnConfig->setEnabled(!sim);
    BtImprimir->setEnabled(sim);
}

void TFEtqPro::BtProcessaFiltroClick()
{
    if (NumeroEtiquetas->value() == 0)
        NumeroEtiquetas->setValue(1);
    if (!shell::mostraRecusa(
            this, FValidaFaixaProdutos(RdOrdem->checkedId() == 1, ProdutoInic->text(), ProdutoFim->text())))
        return;
    if (tipo() == kPersonalizado) {
        if (CodEtiq->text().trimmed().isEmpty()) {
            avisa(QStringLiteral("Selecione uma etiqueta personalizada."));
            return;
        }
        tituloGrade();
        if (!PPreencheGradePersonalizada())
            return;
    } else {
        tituloGrade();
        try {
            PPreencheGradeFiltro();
        } catch (const shell::ErroNegocio &e) {
            avisa(e.texto());
            return;
        }
    }
    if (GridProd->rowCount() == 0) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kAtencao,
                              QStringLiteral("Nenhum registro foi selecionado!"));
        BtNovoRelatorioClick();
        return;
    }
    trancaTipo(true);
}

void TFEtqPro::PPreencheGradeFiltro()
{
    FiltroEtiquetaProduto f;
    f.numerica = RdOrdem->checkedId() == 1;
    f.inicio = ProdutoInic->text().trimmed();
    f.fim = ProdutoFim->text().trimmed();
    f.grupo = Grupo->text();
    f.subGrupo = SubGrupo->text();
    f.fabricante = Fabricante->text();
    f.fornecedor = Fornecedor->text();
    f.local = Local->text();
    std::vector<ItemImportado> itens;
    for (const ProdutoEtiqueta &p : FAbreProdutos(m_conexao, f))
        itens.push_back({p, NumeroEtiquetas->value()});
    adicionaImportados(itens, true);
}

void TFEtqPro::adicionaImportados(const std::vector<ItemImportado> &itens, bool doFiltro)
{
    // A trailing empty row of typing gives way to the imported ones.
    while (GridProd->rowCount() > 0 && texto(GridProd, GridProd->rowCount() - 1, 1).trimmed().isEmpty())
        GridProd->removeRow(GridProd->rowCount() - 1);
    if (tipo() == kPersonalizado) {
        const auto l = carregaEtiqueta(m_conexao, shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3));
        if (!l || l->comando.trimmed().isEmpty())
            return;
        const db::Resultado r =
            executaComandoEtiqueta(m_conexao, l->comando, shell::globais().CodEmpresaAtual);
        for (const ItemImportado &it : itens)
            for (const db::Linha &x : r) {
                const int iCod = x.colunas().indice(u"CODPROD");
                if (iCod < 0 || db::paraTexto(x.valor(iCod)).trimmed() != it.produto.codProd)
                    continue;
                const int linha = GridProd->rowCount();
                GridProd->insertRow(linha);
                poe(GridProd, linha, ColMarca, kMarca);
                const QStringList valores = valoresLinhaPersonalizada(x, l->mascara);
                for (int c = 0; c < valores.size(); ++c)
                    poe(GridProd, linha, c + 1, valores[c]);
                poe(GridProd, linha, colunaQuantidade(), QString::number(it.quantidade));
            }
        return;
    }
    QString anterior;
    for (const ItemImportado &it : itens) {
        // Without grade control the filter lists a product once.
        if (doFiltro && !m_grade && it.produto.codProd == anterior)
            continue;
        anterior = it.produto.codProd;
        const int i = GridProd->rowCount();
        GridProd->insertRow(i);
        poe(GridProd, i, ColMarca, kMarca);
        poe(GridProd, i, ColProduto, it.produto.codProd);
        poe(GridProd, i, ColDescricao, it.produto.descricao);
        poe(GridProd, i, ColUnidade, it.produto.unidade);
        poe(GridProd, i, ColQuantidade, QString::number(it.quantidade));
        if (m_grade) {
            poe(GridProd, i, ColGrade,
                it.produto.codGrade.isEmpty()
                    ? it.produto.descGrade
                    : it.produto.codGrade + QStringLiteral(" - ") + it.produto.descGrade);
            poe(GridProd, i, ColCodGrade, it.produto.codGrade);
        }
    }
}

bool TFEtqPro::PPreencheGradePersonalizada()
{
    const auto l = carregaEtiqueta(m_conexao, shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3));
    if (!l) {
        avisa(QStringLiteral("Etiqueta não cadastrada!"));
        return false;
    }
    if (l->comando.trimmed().isEmpty()) {
        avisa(QStringLiteral("Selecione uma etiqueta já cadastrada ou a cadastre!"));
        return false;
    }
    // The stored command is run only as checked; the range is applied to its product code.
    const db::Resultado r = executaComandoEtiqueta(m_conexao, l->comando, shell::globais().CodEmpresaAtual);
    const QString ini = ProdutoInic->text().trimmed(), fim = ProdutoFim->text().trimmed();
    const bool numerica = RdOrdem->checkedId() == 1;
    int linha = 0;
    for (const db::Linha &x : r) {
        const int iCod = x.colunas().indice(u"CODPROD");
        if (numerica && iCod >= 0) {
            const QString cod = db::paraTexto(x.valor(iCod)).trimmed();
            if ((!ini.isEmpty() && cod < shell::FZeroEsquerda(ini, 6)) ||
                (!fim.isEmpty() && cod > shell::FZeroEsquerda(fim, 6)))
                continue;
        }
        GridProd->insertRow(linha);
        poe(GridProd, linha, ColMarca, kMarca);
        const QStringList valores = valoresLinhaPersonalizada(x, l->mascara);
        for (int c = 0; c < valores.size(); ++c)
            poe(GridProd, linha, c + 1, valores[c]);
        poe(GridProd, linha, colunaQuantidade(), QString::number(NumeroEtiquetas->value()));
        ++linha;
    }
    return true;
}

void TFEtqPro::alternaMarca(int linha)
{
    if (texto(GridProd, linha, 1).trimmed().isEmpty())
        return;
    poe(GridProd, linha, ColMarca, texto(GridProd, linha, ColMarca) == kMarca ? QString() : kMarca);
}

void TFEtqPro::PValidaCelula(int linha, int coluna)
{
    if (tipo() == kPersonalizado && coluna != colunaQuantidade()) {
        const auto l = carregaEtiqueta(m_conexao, shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3));
        if (!l || coluna != FColunaChavePersonalizada(*l) + 1)
            return;
        QString valor = texto(GridProd, linha, coluna);
        const bool porCodigo =
            camposDoComando(l->comando)[coluna - 1].endsWith(QLatin1String(".CODPROD"), Qt::CaseInsensitive);
        if (valor.trimmed().isEmpty()) {
            // The product search answers with a code, so it serves layouts keyed by the code.
            if (!porCodigo || !pesquisaProdutoEtiqueta())
                return;
            const std::optional<ProdutoEtiqueta> p = pesquisaProdutoEtiqueta()();
            if (!p)
                return;
            valor = p->codProd;
        }
        const ValidacaoPersonalizada v =
            FValidaProdutoPersonalizado(m_conexao, *l, valor, shell::globais().CodEmpresaAtual);
        if (!shell::mostraRecusa(this, v)) {
            for (int c = 0; c < GridProd->columnCount(); ++c)
                poe(GridProd, linha, c, QString());
            return;
        }
        for (int i = 0; i < v.valores.size() && i + 1 < colunaQuantidade(); ++i)
            poe(GridProd, linha, i + 1, v.valores[i]);
        poe(GridProd, linha, colunaQuantidade(), QString::number(std::max(1, NumeroEtiquetas->value())));
        return;
    }
    if (coluna == ColProduto && tipo() != kPersonalizado) {
        if (texto(GridProd, linha, ColProduto).trimmed().isEmpty()) {
            // Enter on an empty code opens the product search.
            if (!pesquisaProdutoEtiqueta())
                return;
            const std::optional<ProdutoEtiqueta> p = pesquisaProdutoEtiqueta()();
            if (!p)
                return;
            poe(GridProd, linha, ColProduto, p->codProd);
            poe(GridProd, linha, ColDescricao, p->descricao);
            poe(GridProd, linha, ColUnidade, p->unidade);
            poe(GridProd, linha, ColQuantidade, QString::number(std::max(1, NumeroEtiquetas->value())));
            if (m_grade) {
                poe(GridProd, linha, ColGrade,
                    p->codGrade.isEmpty() ? p->descGrade
                                          : p->codGrade + QStringLiteral(" - ") + p->descGrade);
                poe(GridProd, linha, ColCodGrade, p->codGrade);
            }
            return;
        }
        const ValidacaoProduto v = FValidaProdutoGrade(m_conexao, texto(GridProd, linha, ColProduto));
        if (!v.produto) {
            shell::mostraRecusa(this, v);
            for (int c = 0; c < GridProd->columnCount(); ++c)
                poe(GridProd, linha, c, QString());
            return;
        }
        poe(GridProd, linha, ColProduto, v.produto->codProd);
        poe(GridProd, linha, ColDescricao, v.produto->descricao);
        poe(GridProd, linha, ColUnidade, v.produto->unidade);
        poe(GridProd, linha, ColQuantidade, QString::number(std::max(1, NumeroEtiquetas->value())));
        if (m_grade)
            poe(GridProd, linha, ColGrade, v.produto->descGrade);
    } else if (coluna == colunaQuantidade()) {
        const shell::Recusa r = validaQuantidadeEtiquetas(texto(GridProd, linha, coluna));
        if (!shell::mostraRecusa(this, r)) {
            if (r.limpaCampo)
                poe(GridProd, linha, coluna, QString::number(std::max(1, NumeroEtiquetas->value())));
            return;
        }
        if (linha == GridProd->rowCount() - 1 && !texto(GridProd, linha, ColProduto).isEmpty()) {
            poe(GridProd, linha, ColMarca, kMarca);
            GridProd->insertRow(GridProd->rowCount());
            BtImprimir->setEnabled(true);
        }
    }
}

std::vector<std::pair<QString, int>> TFEtqPro::produtosMarcados() const
{
    std::vector<std::pair<QString, int>> r;
    for (int i = 0; i < GridProd->rowCount(); ++i)
        if (texto(GridProd, i, ColMarca) == kMarca && !texto(GridProd, i, ColProduto).isEmpty())
            r.emplace_back(texto(GridProd, i, ColProduto), texto(GridProd, i, colunaQuantidade()).toInt());
    return r;
}

std::vector<ItemImportado> TFEtqPro::itensFolha() const
{
    std::vector<ItemImportado> r;
    for (int i = 0; i < GridProd->rowCount(); ++i) {
        if (texto(GridProd, i, ColMarca) != kMarca || texto(GridProd, i, ColProduto).isEmpty())
            continue;
        ItemImportado it;
        it.produto.codProd = texto(GridProd, i, ColProduto);
        it.produto.descricao = texto(GridProd, i, ColDescricao);
        it.produto.unidade = texto(GridProd, i, ColUnidade);
        if (m_grade) {
            it.produto.codGrade = texto(GridProd, i, ColCodGrade);
            const QString g = texto(GridProd, i, ColGrade);
            it.produto.descGrade = it.produto.codGrade.isEmpty() ? g : g.section(QStringLiteral(" - "), 1);
        }
        it.quantidade = texto(GridProd, i, ColQuantidade).toInt();
        r.push_back(it);
    }
    return r;
}

std::vector<OperacaoEtiqueta> TFEtqPro::etiquetasFolha()
{
    return planejaEtiquetasFolha(tipo(),
                                 registrosEtiquetasFolha(m_conexao, itensFolha(), NumSaltarEtq->value(),
                                                         shell::globais().CodEmpresaAtual),
                                 RGCodRefer->checkedId() == 1);
}

std::vector<ItemEtiqueta> TFEtqPro::itensMarcados() const
{
    std::vector<ItemEtiqueta> r;
    for (int i = 0; i < GridProd->rowCount(); ++i) {
        ItemEtiqueta it;
        it.marcado = texto(GridProd, i, ColMarca) == kMarca;
        for (int c = 1; c < colunaQuantidade(); ++c)
            it.valores << texto(GridProd, i, c);
        it.quantidade = texto(GridProd, i, colunaQuantidade()).toInt();
        r.push_back(it);
    }
    return r;
}

void TFEtqPro::BtNovoRelatorioClick()
{
    ProdutoInic->clear();
    ProdutoFim->clear();
    MostraProdutoInic->clear();
    MostraProdutoFim->clear();
    NumeroEtiquetas->setValue(1);
    NumSaltarEtq->setValue(0);
    for (QLineEdit *e : {Grupo, SubGrupo, Fabricante, Fornecedor, Local})
        e->clear();
    tituloGrade();
    trancaTipo(false);
}

void TFEtqPro::PAbreEtiquetas()
{
    MostraEtiq->clear();
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT CODETIQ, NOME FROM CONFIGETIQUETA WHERE TABELA = :PTABELA ORDER BY NOME"),
        {{QStringLiteral("PTABELA"), QStringLiteral("P")}});
    for (const db::Linha &l : r)
        MostraEtiq->addItem(l.texto(u"CODETIQ").trimmed() + QStringLiteral(" - ") +
                                l.texto(u"NOME").trimmed(),
                            l.texto(u"CODETIQ").trimmed());
    MostraEtiq->setCurrentIndex(MostraEtiq->findData(shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3)));
}

void TFEtqPro::BtConfigurarClick()
{
    TFTabEtqConfig f(m_conexao, this);
    f.FormShow();
    if (!CodEtiq->text().trimmed().isEmpty()) {
        // Opens the chosen layout for alteration.
        f.CodEtiq->setText(CodEtiq->text().trimmed());
        f.ModoEtiqueta = shell::ModoTela::Alteracao;
        if (f.FValidaCodEtiq()) {
            for (QPushButton *b : {f.BtInc, f.BtAlt, f.BtExc, f.BtCons, f.BtPesq})
                b->setEnabled(false);
            f.BtOk->setEnabled(true);
            f.BtCancel->setEnabled(true);
        }
    }
    f.exec();
    PAbreEtiquetas(); // the layouts may have changed
}

void TFEtqPro::PInsereLinha()
{
    GridProd->insertRow(GridProd->rowCount());
}

void TFEtqPro::PExcluiLinha(int linha)
{
    if (linha < 0 || linha >= GridProd->rowCount() ||
        !shell::confirma(kAtencao, QStringLiteral("Confirma exclusão do item?")))
        return;
    GridProd->removeRow(linha);
    if (GridProd->rowCount() == 0)
        GridProd->insertRow(0); // at least one empty row
}

void TFEtqPro::avisoEsc()
{
    shell::mostraMensagem(
        shell::TipoMensagem::Informacao, kAtencao,
        QStringLiteral(" A tecla  ESC foi pressionada.\r Isso não atrapalhará sua impressão, "
                       "apenas não pressione esta tecla\r no momento do processamento do "
                       "relatório de etiquetas."));
}

bool TFEtqPro::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    const int tecla = static_cast<QKeyEvent *>(e)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return QDialog::eventFilter(o, e);
    if (o == GridFornecedor) {
        PImportaNotaFiscal(GridFornecedor->currentRow());
        return true;
    }
    if (o == GridEntSai) {
        PImportaMovimento(GridEntSai->currentRow());
        return true;
    }
    // An empty date left with Enter takes the widest period.
    for (auto [edit, inicial] : {std::pair{DataIni, true}, std::pair{DataFim, false},
                                 std::pair{DataIniMov, true}, std::pair{DataFimMov, false}})
        if (o == edit && edit->text().trimmed().isEmpty())
            edit->setText(FDataPadraoImportacao(QDate(), inicial).toString(kFormatoData));
    if (o == TipoMov && !TipoMovExit())
        return true;
    if ((o == ProdutoInic || o == ProdutoFim) && !FValidaProdutoFaixa(static_cast<QLineEdit *>(o)))
        return true;
    if (auto *edit = qobject_cast<QLineEdit *>(o); edit && !validaFiltro(edit))
        return true;
    return QDialog::eventFilter(o, e);
}

bool TFEtqPro::FValidaProdutoFaixa(QLineEdit *e)
{
    QLabel *mostra = e == ProdutoInic ? MostraProdutoInic : MostraProdutoFim;
    mostra->clear();
    // By description the text is only the start of a range.
    if (RdOrdem->checkedId() != 1 || e->text().trimmed().isEmpty())
        return true;
    const QString cod = shell::FZeroEsquerda(e->text().trimmed(), 6);
    const auto descricao = shell::nomeCadastrado(m_conexao, shell::pesquisaProdutos(), cod);
    if (!descricao) {
        avisa(QStringLiteral("Produto inválido!"));
        e->clear();
        e->setFocus();
        return false;
    }
    e->setText(cod);
    mostra->setText(descricao->trimmed());
    return true;
}

bool TFEtqPro::validaFiltro(QLineEdit *e)
{
    const struct
    {
        QLineEdit *edit;
        const char *tabela, *coluna, *mensagem;
        int largura;
    } filtros[] = {{Grupo, "GRUPROD", "CODGRUPO", "Grupo não cadastrado!", 3},
                   {SubGrupo, "SUBGRUP", "CODSUBGRUPO", "Codigo subgrupo não cadastrado!", 3},
                   {Fabricante, "CADFABR", "CODFABRIC", "Fabricante não cadastrado!", 5},
                   {Fornecedor, "FORNECE", "CODFORNEC", "Fornecedor não cadastrado!", 6},
                   {CodFornec, "FORNECE", "CODFORNEC", "Fornecedor não cadastrado!", 6},
                   {Local, "LOCPROD", "CODLOCAL", "Local não cadastrado!", 8}};
    for (const auto &f : filtros) {
        if (f.edit != e || e->text().trimmed().isEmpty())
            continue;
        const QString tabela = QString::fromLatin1(f.tabela), coluna = QString::fromLatin1(f.coluna);
        // The registers of these codes come with their own areas; checked once they exist.
        if (!shell::FExisteCampo(m_conexao, tabela, coluna))
            return true;
        const QString codigo = shell::FZeroEsquerda(e->text().trimmed(), f.largura);
        e->setText(codigo);
        if (m_conexao
                .consultar(QStringLiteral("SELECT 1 AS X FROM %1 WHERE %2 = :PCODIGO").arg(tabela, coluna),
                           {{QStringLiteral("PCODIGO"), codigo}})
                .vazio()) {
            avisa(QString::fromUtf8(f.mensagem));
            e->clear();
            e->setFocus();
            return false;
        }
    }
    return true;
}

void TFEtqPro::mostraImportacao(QGroupBox *painel)
{
    GBNotaFisc->setVisible(painel == GBNotaFisc);
    GBMovimen->setVisible(painel == GBMovimen);
    // While a panel is open the other actions wait for it.
    for (QWidget *w : {static_cast<QWidget *>(GBImporta), static_cast<QWidget *>(BtProcessa),
                       static_cast<QWidget *>(BtNovo), static_cast<QWidget *>(GridProd)})
        w->setEnabled(painel == nullptr);
    if (painel == nullptr)
        BtImprimir->setEnabled(GridProd->rowCount() > 0 && !texto(GridProd, 0, 1).isEmpty());
    else
        BtImprimir->setEnabled(false);
}

void TFEtqPro::BtNfClick()
{
    GridFornecedor->setRowCount(0);
    mostraImportacao(GBNotaFisc);
    DataIni->setFocus();
}

void TFEtqPro::BtMovimentoClick()
{
    GridEntSai->setRowCount(0);
    mostraImportacao(GBMovimen);
    DataIniMov->setFocus();
}

void TFEtqPro::BtCancelaImportacaoClick()
{
    mostraImportacao(nullptr);
}

void TFEtqPro::BtProcessaNotaClick()
{
    if (DataIni->text().trimmed().isEmpty() || !dataDoTexto(DataIni).isValid()) {
        avisa(QStringLiteral("Data inicial deve ser preenchida!"));
        DataIni->setFocus();
        return;
    }
    if (DataFim->text().trimmed().isEmpty() || !dataDoTexto(DataFim).isValid()) {
        avisa(QStringLiteral("Data final deve ser preenchida!"));
        DataFim->setFocus();
        return;
    }
    if (!validaFiltro(CodFornec))
        return;
    m_notas = FListaNotasEntrada(m_conexao, dataDoTexto(DataIni), dataDoTexto(DataFim), CodFornec->text(),
                                 shell::globais().CodEmpresaAtual);
    GridFornecedor->setRowCount(int(m_notas.size()));
    for (int i = 0; i < int(m_notas.size()); ++i) {
        const NotaEntrada &n = m_notas[size_t(i)];
        const QStringList t{n.nomeFornecedor,
                            n.codFornec,
                            n.numeroNf,
                            n.empresa,
                            n.emissao.toString(kFormatoData),
                            n.entrada.toString(kFormatoData)};
        for (int c = 0; c < t.size(); ++c)
            poe(GridFornecedor, i, c, t[c]);
    }
    if (m_notas.empty() &&
        !shell::confirma(kAtencao,
                         QStringLiteral("Não foi encontrado registros!\rDeseja uma nova consulta?")))
        BtCancelaImportacaoClick();
}

void TFEtqPro::PImportaNotaFiscal(int linha)
{
    if (linha < 0 || linha >= int(m_notas.size()))
        return;
    const auto itens = impressao::PImportaNotaFiscal(
        m_conexao, m_notas[size_t(linha)], QuantidadeNf->isChecked(), std::max(1, NumeroEtiquetas->value()));
    mostraImportacao(nullptr);
    adicionaImportados(itens);
    if (GridProd->rowCount() > 0)
        trancaTipo(true);
}

bool TFEtqPro::TipoMovExit()
{
    const QString t = TipoMov->text().trimmed().toUpper();
    TipoMov->setText(t);
    if (t.isEmpty()) {
        MostraMovimento->setCurrentIndex(-1);
        return true;
    }
    const QString d = FDescricaoTipoMovimento(t);
    if (d.isEmpty()) {
        avisa(shell::kMsgTipoInvalido);
        TipoMov->clear();
        MostraMovimento->setCurrentIndex(-1);
        TipoMov->setFocus();
        return false;
    }
    MostraMovimento->setCurrentIndex(MostraMovimento->findText(d));
    return true;
}

void TFEtqPro::MostraMovimentoChange(int indice)
{
    const QString letras = QStringLiteral("ESC");
    if (indice < 0 || indice >= letras.size()) {
        avisa(QStringLiteral("Use o valor \"E\" para Entradas ou \"S\" para Saídas!"));
        TipoMov->clear();
        return;
    }
    TipoMov->setText(letras.at(indice));
}

void TFEtqPro::BtProcessaMovimentoClick()
{
    if (!TipoMovExit())
        return;
    m_documentos = FListaMovimentos(m_conexao, dataDoTexto(DataIniMov), dataDoTexto(DataFimMov),
                                    Documento->text(), TipoMov->text());
    GridEntSai->setRowCount(int(m_documentos.size()));
    for (int i = 0; i < int(m_documentos.size()); ++i) {
        const DocumentoMovimento &d = m_documentos[size_t(i)];
        poe(GridEntSai, i, 0, QString());
        poe(GridEntSai, i, 1, d.data.toString(kFormatoData));
        poe(GridEntSai, i, 2, d.documento);
        poe(GridEntSai, i, 3, FDescricaoTipoMovimento(d.tipoMov));
    }
    if (m_documentos.empty())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kAtencao,
                              QStringLiteral("Nenhum registro foi selecionado!"));
}

void TFEtqPro::PImportaMovimento(int linha)
{
    if (linha < 0 || linha >= int(m_documentos.size()))
        return;
    const auto itens = impressao::PImportaMovimento(m_conexao, m_documentos[size_t(linha)]);
    mostraImportacao(nullptr);
    adicionaImportados(itens);
    if (GridProd->rowCount() > 0)
        trancaTipo(true);
}

void TFEtqPro::BtImprimirClick()
{
    // Keys pressed while the labels are produced only bring the warning.
    m_imprimindo = true;
    const auto fim = qScopeGuard([this] { m_imprimindo = false; });
    if (tipo() == kPersonalizado) {
        std::vector<ItemEtiqueta> itens = itensMarcados();
        TFImprimirEtiqueta::PImprimeEtiquetas(
            m_conexao, itens, shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3), NumSaltarEtq->value());
        accept();
        return;
    }
    if (tipo() != 0) {
        if (tipo() == kArquivo && !QFileInfo::exists(arquivoPersonalizado())) {
            TipoImpressoraClick(kArquivo);
            return;
        }
        TFImprimirEtiqueta::mostraEtiquetas(etiquetasFolha());
        accept();
        return;
    }
    TTelaImp *tela = TelaImp();
    tela->Relatorio = QStringLiteral("FEtqPro");
    tela->exec();
    if (estadoImpressao().OpcaoImpressao == QLatin1String("C")) {
        BtNovoRelatorioClick();
        return;
    }
    TPrintFast pf;
    // "Visualizar" shows the labels instead of sending them to the printer.
    pf.Preview = estadoImpressao().OpcaoImpressao == QLatin1String("V");
    const shell::Sessao sessao = shell::sessaoAtual();
    try {
        const bool impressas = PImprimeEtiquetasProdutos(
            m_conexao, pf,
            registrosEtiquetasFolha(m_conexao, itensFolha(), NumSaltarEtq->value(), sessao.CodEmpresaAtual),
            sessao, estadoImpressao());
        mostraAvisosImpressao(pf);
        if (impressas)
            accept();
    } catch (const shell::ErroNegocio &e) {
        mostraAvisosImpressao(pf);
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    }
}

} // namespace impressao
