#include "CoKardex.h"

#include "ConfigKardex.h"

#include "products/LocalizaPorChave.h"
#include "products/PesquisaProduto.h"
#include "products/ui/PesqProduto.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "shell/ui/Editores.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

namespace estoque {

namespace {

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

// Each drop-down moves the choice one grade down (none chosen: the first), so the clerk walks
// the grades by opening the list again.
class ComboGradeKardex : public QComboBox
{
public:
    using QComboBox::QComboBox;
    void showPopup() override
    {
        if (currentIndex() < count() - 1)
            setCurrentIndex(currentIndex() + 1);
        QComboBox::showPopup();
    }
};

QString numero(const Decimal &v, const char *mascara)
{
    return shell::formataMascara(QString::fromLatin1(mascara), v);
}

QLineEdit *somenteLeitura(QWidget *pai, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(largura);
    return e;
}

// Column titles in their order; the last two only with prescription control.
const char *const Titulos[] = {"Data",         "Documento",        "Tipo",          "Entrada",
                               "Saída",        "Preço Médio",      "Preço Entrada", "Estoque",
                               "Vlr. Estoque", "Código/Descrição", "Receituário",   "Cidade do Cliente"};

// The product of a typed code (or one of its search keys); none, said to the clerk, when not found.
std::optional<db::Linha> produtoDoCodigo(db::Conexao &c, QString codigo)
{
    QString chave;
    db::Resultado produto;
    if (!produtos::FLocalizaProduto(c, codigo, produtos::FChavesPesquisa(c), false, chave, 13, &produto) ||
        produto.vazio()) {
        aviso(shell::kMsgCodigoNaoCadastrado);
        return std::nullopt;
    }
    return produto.primeira();
}

} // namespace

TFCoKardex::TFCoKardex(db::Conexao &conexao, QWidget *parent) : shell::TFrmChildBasico(parent)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FCoKardex"));
    setWindowTitle(QStringLiteral("Movimento por Produto"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    auto *topo = new QGridLayout;
    layout->addLayout(topo);

    CodProd = new QLineEdit(this);
    CodProd->setObjectName(QStringLiteral("CodProd"));
    CodProd->setMaxLength(20);
    CodProd->setFixedWidth(150);
    connect(CodProd, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = CodProd->cursorPosition();
        CodProd->setText(t.toUpper());
        CodProd->setCursorPosition(pos);
    });
    MostraProduto = new QLineEdit(this);
    MostraProduto->setObjectName(QStringLiteral("MostraProduto"));
    MostraProduto->setReadOnly(true);
    MostraProduto->setFocusPolicy(Qt::NoFocus);
    LbGrade = new QLabel(QStringLiteral("Grade:"), this);
    ComboGrade = new ComboGradeKardex(this);
    ComboGrade->setObjectName(QStringLiteral("ComboGrade"));
    // The open list holds the keyboard, out of the form's reach: Tab there is caught on it.
    ComboGrade->view()->installEventFilter(this);
    ComboGrade->setMinimumWidth(260);
    CodEmpresa = new QLineEdit(this);
    CodEmpresa->setObjectName(QStringLiteral("CodEmpresa"));
    CodEmpresa->setMaxLength(2);
    CodEmpresa->setFixedWidth(40);
    MostraEmpresa = new QComboBox(this);
    MostraEmpresa->setObjectName(QStringLiteral("MostraEmpresa"));
    MostraEmpresa->setMinimumWidth(260);
    DataIni = new shell::EditorData(this);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataIni->setFixedWidth(100);
    DataFim = new shell::EditorData(this);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    DataFim->setFixedWidth(100);
    Fabricante = new QLineEdit(this);
    Fabricante->setObjectName(QStringLiteral("Fabricante"));
    Fabricante->setReadOnly(true);
    Fabricante->setFocusPolicy(Qt::NoFocus);

    topo->addWidget(new QLabel(QStringLiteral("Produto:"), this), 0, 0);
    topo->addWidget(CodProd, 0, 1);
    topo->addWidget(MostraProduto, 0, 2, 1, 3);
    topo->addWidget(LbGrade, 0, 5);
    topo->addWidget(ComboGrade, 0, 6);
    topo->addWidget(new QLabel(QStringLiteral("Filial :"), this), 1, 0);
    topo->addWidget(CodEmpresa, 1, 1);
    topo->addWidget(MostraEmpresa, 1, 2, 1, 3);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DataIni);
    periodo->addWidget(new QLabel(QStringLiteral("a"), this));
    periodo->addWidget(DataFim);
    periodo->addStretch();
    topo->addWidget(new QLabel(QStringLiteral("Período"), this), 1, 5);
    topo->addLayout(periodo, 1, 6);
    topo->addWidget(new QLabel(QStringLiteral("Fabricante:"), this), 2, 0);
    topo->addWidget(Fabricante, 2, 1, 1, 4);
    topo->setColumnStretch(4, 1);

    Grade = new QTableWidget(this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->verticalHeader()->setVisible(false);
    Grade->verticalHeader()->setDefaultSectionSize(22);
    layout->addWidget(Grade, 1);

    auto *rodape = new QGridLayout;
    layout->addLayout(rodape);
    EstoqueAnterior = somenteLeitura(this, 120);
    PrecoMedioAnterior = somenteLeitura(this, 120);
    VlrEstoqueAnterior = somenteLeitura(this, 120);
    TotalEntradas = somenteLeitura(this, 120);
    TotalSaidas = somenteLeitura(this, 120);
    EstoqueAnterior->setObjectName(QStringLiteral("EstoqueAnterior"));
    PrecoMedioAnterior->setObjectName(QStringLiteral("PrecoMedioAnterior"));
    VlrEstoqueAnterior->setObjectName(QStringLiteral("VlrEstoqueAnterior"));
    TotalEntradas->setObjectName(QStringLiteral("TotalEntradas"));
    TotalSaidas->setObjectName(QStringLiteral("TotalSaidas"));
    rodape->addWidget(new QLabel(QStringLiteral("Estoque Anterior:"), this), 0, 0);
    rodape->addWidget(EstoqueAnterior, 0, 1);
    rodape->addWidget(new QLabel(QStringLiteral("Preço Médio Anterior:"), this), 0, 2);
    rodape->addWidget(PrecoMedioAnterior, 0, 3);
    rodape->addWidget(new QLabel(QStringLiteral("Vlr. Estoque Anterior:"), this), 0, 4);
    rodape->addWidget(VlrEstoqueAnterior, 0, 5);
    rodape->addWidget(new QLabel(QStringLiteral("Total de Entradas:"), this), 1, 0);
    rodape->addWidget(TotalEntradas, 1, 1);
    rodape->addWidget(new QLabel(QStringLiteral("Total de Saídas:"), this), 1, 2);
    rodape->addWidget(TotalSaidas, 1, 3);
    rodape->setColumnStretch(6, 1);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    const auto botao = [this, botoes](const char *texto, const char *nome) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
        return b;
    };
    BtOk = botao("&Ok", "BtOk");
    BtLimpar = botao("&Limpar", "BtLimpar");
    BtAnterior = botao("&Anterior", "BtAnterior");
    BtProximo = botao("&Próximo", "BtProximo");
    BtConfigurar = botao("&Configurar", "BtConfigurar");
    BtConfigurar->setToolTip(QStringLiteral("Configuração do Kardex."));
    botoes->addStretch();
    BtSair = botao("&Sair", "BtSair");

    PanelDadosAdic = new QFrame(this);
    PanelDadosAdic->setObjectName(QStringLiteral("PanelDadosAdic"));
    PanelDadosAdic->setFrameShape(QFrame::Panel);
    PanelDadosAdic->setFrameShadow(QFrame::Raised);
    PanelDadosAdic->setAutoFillBackground(true);
    auto *painel = new QVBoxLayout(PanelDadosAdic);
    MemoDadosAdic = new QPlainTextEdit(PanelDadosAdic);
    MemoDadosAdic->setObjectName(QStringLiteral("MemoDadosAdic"));
    MemoDadosAdic->setReadOnly(true);
    MemoDadosAdic->setFont(QFont(QStringLiteral("Courier New"), 9));
    painel->addWidget(MemoDadosAdic);
    BtVoltar = new QPushButton(QStringLiteral("&Voltar"), PanelDadosAdic);
    BtVoltar->setObjectName(QStringLiteral("BtVoltar"));
    painel->addWidget(BtVoltar, 0, Qt::AlignRight);
    PanelDadosAdic->setGeometry(88, 88, 640, 200);
    PanelDadosAdic->hide();

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    connect(BtAnterior, &QPushButton::clicked, this, [this] { BtAnteriorClick(); });
    connect(BtProximo, &QPushButton::clicked, this, [this] { BtProximoClick(); });
    connect(BtConfigurar, &QPushButton::clicked, this, [this] { BtConfigurarClick(); });
    connect(BtVoltar, &QPushButton::clicked, this, [this] {
        PanelDadosAdic->hide();
        Grade->setFocus();
    });
    connect(Grade, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { abrePainel(linha); });
    connect(CodProd, &QLineEdit::textEdited, this, [this](const QString &) {
        // Backspace or Delete: the product shown no longer holds.
        if (UltimaTecla == Qt::Key_Backspace || UltimaTecla == Qt::Key_Delete) {
            MostraProduto->clear();
            ComboGrade->clear();
            ComboGrade->setEnabled(false);
            LbGrade->setEnabled(false);
        }
    });
    connect(CodEmpresa, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int i = int(m_filiais.indexOf(t));
        if (i >= 0)
            MostraEmpresa->setCurrentIndex(i);
    });
    connect(MostraEmpresa, &QComboBox::activated, this, [this](int i) {
        CodEmpresa->setText(m_filiais.value(i));
        if (DataIni->isEnabled())
            DataIni->setFocus();
    });

    db::Conexao &c = *CnCorvane();
    m_modelo = std::make_unique<ModeloKardex>(c, FControleReceituario(c));
    const int colunas = m_modelo->controleReceituario() ? 12 : 10;
    Grade->setColumnCount(colunas);
    QStringList titulos;
    for (int i = 0; i < colunas; ++i)
        titulos << QString::fromUtf8(Titulos[i]);
    Grade->setHorizontalHeaderLabels(titulos);
    const int larguras[] = {80, 90, 130, 95, 95, 90, 105, 95, 100, 260, 90, 160};
    for (int i = 0; i < colunas; ++i)
        Grade->setColumnWidth(i, larguras[i]);
    Grade->horizontalHeader()->setStretchLastSection(true);

    const db::Resultado filiais = c.consultar(QStringLiteral(
        "SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS WHERE FILIALATIVA = 'S' ORDER BY CODEMPRESA"));
    for (const db::Linha &f : filiais) {
        m_filiais << f.texto(u"CODEMPRESA");
        MostraEmpresa->addItem(f.texto(u"NOMEEMPRESA"));
    }
    m_alfabetica = FOrdemKardexAlfabetica(c);
    BtConfigurar->setEnabled(shell::FNivelAcessoForm(shell::globais().UsuarioAtual, objectName()) ==
                             QLatin1String("3"));
    BtLimparClick();
}

void TFCoKardex::PConfiguraFilial()
{
    if (m_filiais.size() == 1) {
        const QString atual = shell::globais().CodEmpresaAtual;
        CodEmpresa->setText(atual);
        MostraEmpresa->setCurrentIndex(int(m_filiais.indexOf(atual)));
        CodEmpresa->setEnabled(false);
        MostraEmpresa->setEnabled(false);
    } else {
        CodEmpresa->clear();
        MostraEmpresa->setCurrentIndex(-1);
        CodEmpresa->setEnabled(true);
        MostraEmpresa->setEnabled(true);
    }
}

void TFCoKardex::PPeriodoPadrao()
{
    const PeriodoKardex p = FPeriodoPadraoKardex(*CnCorvane(), QDate::currentDate());
    DataIni->setText(p.dataIni);
    DataFim->setText(p.dataFim);
}

void TFCoKardex::defineExibicao(bool exibindo)
{
    CodProd->setEnabled(!exibindo);
    DataIni->setEnabled(!exibindo);
    DataFim->setEnabled(!exibindo);
    BtOk->setEnabled(!exibindo);
    BtAnterior->setVisible(exibindo);
    BtProximo->setVisible(exibindo);
    if (exibindo) {
        ComboGrade->setEnabled(false);
        LbGrade->setEnabled(false);
    }
}

void TFCoKardex::zeraValores()
{
    for (QLineEdit *e : {EstoqueAnterior, PrecoMedioAnterior, VlrEstoqueAnterior, TotalEntradas, TotalSaidas})
        e->setText(QStringLiteral("0,00"));
    Fabricante->clear();
}

void TFCoKardex::BtLimparClick()
{
    m_modelo->limpa();
    Grade->setRowCount(0);
    PanelDadosAdic->hide();
    CodProd->clear();
    MostraProduto->clear();
    ComboGrade->clear();
    ComboGrade->setEnabled(false);
    LbGrade->setEnabled(false);
    zeraValores();
    defineExibicao(false);
    PConfiguraFilial();
    PPeriodoPadrao();
    CodProd->setFocus();
}

void TFCoKardex::mostraProduto(const QString &codProd, const QString &descricao)
{
    CodProd->setText(codProd);
    MostraProduto->setText(descricao);
}

void TFCoKardex::montaGrades(bool comSelecao)
{
    bool comGrades = false;
    ComboGrade->clear();
    ComboGrade->addItems(FListaGradesKardex(*CnCorvane(), CodProd->text(), &comGrades));
    ComboGrade->setEnabled(comGrades);
    LbGrade->setEnabled(comGrades);
    ComboGrade->setCurrentIndex(comGrades && !comSelecao ? -1 : 0);
}

void TFCoKardex::focaDepoisDoProduto()
{
    if (ComboGrade->isEnabled()) {
        // The grades open at once, the first one chosen.
        ComboGrade->setFocus();
        ComboGrade->showPopup();
        if (ComboGrade->currentIndex() < 0)
            ComboGrade->setCurrentIndex(0);
    } else if (CodEmpresa->isEnabled())
        CodEmpresa->setFocus();
    else
        DataIni->setFocus();
}

bool TFCoKardex::CodProdExit()
{
    db::Conexao &c = *CnCorvane();
    ComboGrade->clear();
    bool pesquisado = false;
    if (CodProd->text().trimmed().isEmpty()) {
        const std::optional<produtos::ProdutoPesquisado> escolhido = produtos::FPesquisaProduto(this, &c);
        if (!escolhido)
            return false;
        mostraProduto(escolhido->codProd, escolhido->descricao);
        pesquisado = true;
    }
    if (CodProd->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Codigo não pode ficar em branco!"));
        return false;
    }
    if (!pesquisado) {
        if (const auto g = FLocalizaCodBarraGrade(c, CodProd->text())) {
            mostraProduto(g->codProd, shell::nomePorCodigo(c, shell::pesquisaProdutos(), g->codProd));
            montaGrades(false);
            const int i = ComboGrade->findText(g->codGrade, Qt::MatchStartsWith);
            if (i >= 0)
                ComboGrade->setCurrentIndex(i);
            else
                ComboGrade->addItem(g->codGrade + QStringLiteral(" - ") + g->descricaoGrade);
            if (CodEmpresa->isEnabled())
                CodEmpresa->setFocus();
            else
                DataIni->setFocus();
            return true;
        }
    }
    const std::optional<db::Linha> produto = produtoDoCodigo(c, CodProd->text());
    if (!produto) {
        CodProd->clear();
        MostraProduto->clear();
        return false;
    }
    mostraProduto(produto->texto(u"CODPROD"), produto->texto(u"DESCRICAO"));
    montaGrades(false);
    focaDepoisDoProduto();
    return true;
}

bool TFCoKardex::CodEmpresaExit()
{
    if (CodEmpresa->text().trimmed().isEmpty()) {
        // No code typed: the branches to choose from.
        MostraEmpresa->setFocus();
        MostraEmpresa->showPopup();
        return false;
    }
    const QString codigo = shell::FZeroEsquerda(CodEmpresa->text(), 2);
    const int i = int(m_filiais.indexOf(codigo));
    if (i < 0) {
        aviso(shell::kMsgFilialNaoCadastrada);
        CodEmpresa->clear();
        return false;
    }
    CodEmpresa->setText(codigo);
    MostraEmpresa->setCurrentIndex(i);
    DataIni->setFocus();
    return true;
}

namespace {

// The date completed and rewritten; empty takes `padrao`. False (after the message) for a date
// that cannot be read: the field is emptied.
bool completaData(shell::EditorData *campo, const char *padrao)
{
    if (campo->vazio()) {
        campo->setText(QString::fromLatin1(padrao));
        return true;
    }
    QString texto;
    try {
        texto = shell::completaDataNaTela(campo->text());
    } catch (const std::exception &) {
    }
    if (!shell::FDataValida(texto)) {
        aviso(shell::kMsgDataInvalidaExclamacao);
        campo->clear();
        return false;
    }
    campo->setText(texto);
    return true;
}

} // namespace

bool TFCoKardex::DataIniExit()
{
    if (!DataIni->isEnabled())
        return true;
    if (!completaData(DataIni, DataIniKardexPadrao))
        return false;
    if (!DataFim->vazio() && DataFim->valor().isValid() && DataFim->valor() < DataIni->valor()) {
        aviso(QStringLiteral("A data Inicial não pode ser maior que a final!"));
        DataIni->clear();
        return false;
    }
    return true;
}

bool TFCoKardex::DataFimExit()
{
    if (!DataFim->isEnabled())
        return true;
    if (!completaData(DataFim, DataFimKardexPadrao))
        return false;
    if (!DataIni->vazio() && DataIni->valor().isValid() && DataIni->valor() > DataFim->valor()) {
        aviso(shell::kMsgDataFinalMenorQueInicial);
        DataFim->clear();
        return false;
    }
    return true;
}

QString TFCoKardex::codGrade() const
{
    return shell::FZeroEsquerda(ComboGrade->currentText().left(4), 4);
}

void TFCoKardex::BtOkClick()
{
    if (!DataIniExit()) {
        DataIni->setFocus();
        return;
    }
    if (!DataFimExit()) {
        DataFim->setFocus();
        return;
    }
    if (CodEmpresa->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("A filial não pode ficar em branco!"));
        CodEmpresa->setFocus();
        return;
    }
    if (CodProd->text().trimmed().isEmpty() || MostraProduto->text().isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QStringLiteral("Selecione um produto para a consulta."));
        CodProd->setFocus();
        return;
    }
    defineExibicao(true);
    consulta();
}

void TFCoKardex::consulta()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_modelo->FLocalizaMvGeral(CodEmpresa->text(), CodProd->text(), codGrade(),
                                               DataIni->text(), DataFim->text());
    QApplication::restoreOverrideCursor();
    if (!ok && !m_modelo->erro().isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), m_modelo->erro());
    preencheGrade();
    Grade->setFocus();
    if (Grade->rowCount() > 0)
        Grade->selectRow(0);
}

void TFCoKardex::preencheGrade()
{
    const ModeloKardex &k = *m_modelo;
    EstoqueAnterior->setText(numero(k.estoqueAnterior, "###,###,##0.00"));
    PrecoMedioAnterior->setText(numero(k.precoMedioAnterior, "###,###,##0.00"));
    VlrEstoqueAnterior->setText(numero(k.valorEstoqueAnterior, "###,###,##0.00"));
    TotalEntradas->setText(numero(k.totalEntradas, "###,###,##0.00"));
    TotalSaidas->setText(numero(k.totalSaidas, "###,###,##0.00"));
    Fabricante->setText(k.fabricante);
    Grade->setUpdatesEnabled(false);
    Grade->setRowCount(int(k.linhas().size()));
    const bool receituario = Grade->columnCount() > 10;
    for (int i = 0; i < int(k.linhas().size()); ++i) {
        const LinhaKardex &l = k.linhas()[std::size_t(i)];
        const QString textos[] = {l.data.toString(QStringLiteral("dd/MM/yyyy")),
                                  l.documento,
                                  l.tipo,
                                  l.saida ? QString() : numero(l.entrada, "###,###,##0.000"),
                                  l.saida ? numero(l.saidaQt, "###,###,##0.000") : QString(),
                                  numero(l.precoMedio, "###,###,##0.00"),
                                  numero(l.precoNF, "###,###,##0.00"),
                                  numero(l.estoque, "###,###,##0.000"),
                                  numero(l.valorEstoque, "###,###,##0.00"),
                                  l.agente,
                                  l.receituario,
                                  l.cidade};
        for (int c = 0; c < (receituario ? 12 : 10); ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if ((c >= 3 && c <= 8))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Grade->setItem(i, c, item);
        }
    }
    Grade->setUpdatesEnabled(true);
}

void TFCoKardex::abrePainel(int linha)
{
    if (!m_modelo->FTemPainel(linha))
        return;
    MemoDadosAdic->setPlainText(m_modelo->FTextoPainel(linha));
    PanelDadosAdic->move(88, 88);
    PanelDadosAdic->raise();
    PanelDadosAdic->show();
    BtVoltar->setFocus();
}

void TFCoKardex::navega(bool proximo)
{
    db::Conexao &c = *CnCorvane();
    const auto vizinho =
        FProdutoVizinhoKardex(c, CodProd->text(), MostraProduto->text(), proximo, m_alfabetica);
    if (!vizinho)
        return;
    const std::optional<db::Linha> produto = produtoDoCodigo(c, vizinho->codProd);
    if (!produto) {
        CodProd->clear();
        return;
    }
    mostraProduto(produto->texto(u"CODPROD"), produto->texto(u"DESCRICAO"));
    // The grades are listed; the consultation keeps the default grade until a new one chooses.
    montaGrades(false);
    ComboGrade->setEnabled(false);
    LbGrade->setEnabled(false);
    zeraValores();
    consulta();
}

void TFCoKardex::BtConfigurarClick()
{
    TFConfigKardex dialogo(*CnCorvane(), this);
    dialogo.exec();
    m_alfabetica = FOrdemKardexAlfabetica(*CnCorvane());
    PPeriodoPadrao();
}

bool TFCoKardex::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type first: asking for the view creates it, and that sends events of its own.
    if (evento->type() == QEvent::KeyPress && ComboGrade && objeto == ComboGrade->view()) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Tab or Esc out of the open list leave no grade chosen; Esc goes back to the product.
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Escape) {
            ComboGrade->hidePopup();
            ComboGrade->setCurrentIndex(-1);
            if (tecla == Qt::Key_Escape) {
                CodProd->setFocus();
            } else {
                ComboGrade->setFocus();
                focusNextChild();
            }
            return true;
        }
    }
    return shell::TFrmChildBasico::eventFilter(objeto, evento);
}

bool TFCoKardex::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == Grade) {
        abrePainel(Grade->currentRow());
        return true;
    }
    bool ok = true;
    if (foco == CodProd)
        ok = CodProdExit();
    else if (foco == CodEmpresa)
        ok = CodEmpresaExit();
    else if (foco == DataIni)
        ok = DataIniExit();
    else if (foco == DataFim) {
        ok = DataFimExit();
        if (ok) {
            BtOk->setFocus();
            return true;
        }
    }
    if (!ok || foco == CodProd || foco == CodEmpresa)
        return true;
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFCoKardex::FTeclaEsc(int &tecla)
{
    if (PanelDadosAdic->isVisible()) {
        PanelDadosAdic->hide();
        Grade->setFocus();
        return true;
    }
    QWidget *foco = QApplication::focusWidget();
    if (foco == Grade) {
        BtLimparClick();
        return true;
    }
    if (foco == ComboGrade && ComboGrade->view()->isVisible()) {
        ComboGrade->hidePopup();
        ComboGrade->setCurrentIndex(-1);
        CodProd->setFocus();
        return true;
    }
    if (foco == MostraEmpresa && MostraEmpresa->view()->isVisible()) {
        MostraEmpresa->hidePopup();
        CodEmpresa->clear();
        if (DataIni->isEnabled())
            DataIni->setFocus();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFCoKardex::FTeclaSetaAcima(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == Grade || (foco == ComboGrade && ComboGrade->view()->isVisible()) ||
        (foco == MostraEmpresa && MostraEmpresa->view()->isVisible()))
        return false;
    return shell::TFrmChildBasico::FTeclaSetaAcima(tecla);
}

} // namespace estoque
