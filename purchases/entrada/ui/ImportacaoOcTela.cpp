#include "ImportacaoOcTela.h"

#include "EntProd.h"
#include "PaginaItens.h"
#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/ListasEntrada.h"
#include "purchases/entrada/NavegacaoItens.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QTableWidget *grade(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(S(nome));
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    return g;
}

void celula(QTableWidget *g, int linha, int coluna, const QString &texto, bool direita = false)
{
    auto *i = new QTableWidgetItem(texto);
    if (direita)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, i);
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(S(nome));
    return b;
}

// The header's field and the dialog's, for the hand-over of "Dados do Conhecimento".
struct CampoConhecimento
{
    const char *cabecalho, *dialogo;
};
constexpr CampoConhecimento kCamposConhecimento[] = {
    {"FreteConhec", "FreteConhecOC"},
    {"Especie", "EspecieOC"},
    {"CifFob", "CifFobOC"},
    {"SitFreteConhec", "SitFreteConhecOC"},
    {"VencFreteConh", "VencFreteConhOC"},
    {"CodTranspt", "CodTransptOC"},
    {"MostraTransportadora", "MostraTransportadoraOc"},
    {"PlacaVeiculo", "PlacaVeiculoOc"},
    {"BaseIcmConhec", "BaseIcmConhecOC"},
    {"AliqIcmConhec", "AliqIcmConhecOC"},
    {"IcmConhec", "IcmConhecOC"},
    {"NumeroConhec", "NumeroConhecOC"},
    {"NOPConh", "NOPConhOC"},
    {"ObsFisc", "ObsFiscOC"},
    {"SerieFreteConhec", "SerieFreteConhecOC"},
    {"IcmSubstit", "STConhec"},
    {"TotalNfConhec", "TotalNfConhecOC"},
    {"DescVlrNf", "DescontoOC"},
    {"ContaCxa", "ContaCxaOC"},
    {"CentroCusto", "CentroCustoOC"},
};

// The fields the freight bill's number unlocks.
constexpr const char *kDependentesConhecimento[] = {
    "EspecieOC",     "CifFobOC",        "TotalNfConhecOC", "NOPConhOC",       "SerieFreteConhecOC",
    "FreteConhecOC", "BaseIcmConhecOC", "AliqIcmConhecOC", "VencFreteConhOC", "PlacaVeiculoOc"};

void preencheCombo(QComboBox *c, const std::vector<ItemListaEntrada> &itens)
{
    c->addItem(QString(), QString());
    for (const ItemListaEntrada &i : itens)
        c->addItem(i.descricao, i.codigo);
}

void ligaCombo(QComboBox *combo, QLineEdit *codigo)
{
    QObject::connect(combo, &QComboBox::activated, codigo, [combo, codigo](int i) {
        codigo->setText(combo->itemData(i).toString());
        codigo->setFocus();
    });
    QObject::connect(codigo, &QLineEdit::textChanged, combo, [combo](const QString &t) {
        const int i = combo->findData(t.trimmed());
        combo->setCurrentIndex(i < 0 ? 0 : i);
    });
}

} // namespace

// --- GBPesquisaOc ---------------------------------------------------------------------------------

TFPesquisaOc::TFPesquisaOc(const db::Resultado &ordens, QWidget *pai) : QDialog(pai), m_ordens(ordens)
{
    setObjectName(S("GBPesquisaOc"));
    setWindowTitle(S("Pesquisar OC's"));
    GridOc = grade(this, "GridOc",
                   {S("Nº OC"), S("EMISSÃO"), S("COMPRADOR"), S("NOME"), S("FORNECEDOR"), S("NOME"),
                    S("PRAZO"), S("DESCRIÇÃO")});
    GridOc->setRowCount(ordens.quantidade());
    const char16_t *colunas[] = {u"NUMEROOC",  u"DT_EMISSAO", u"CODCOMPRADOR", u"NOMEC",
                                 u"CODFORNEC", u"NOMEF",      u"CODPRAZO",     u"DESCRICAO"};
    for (int i = 0; i < ordens.quantidade(); ++i)
        for (int c = 0; c < 8; ++c) {
            const db::Linha &l = ordens[i];
            celula(GridOc, i, c,
                   c == 1 ? l.data(QStringView(colunas[c])).toString(S("dd/MM/yyyy"))
                          : l.texto(QStringView(colunas[c])).trimmed());
        }
    const int larguras[] = {60, 80, 100, 120, 100, 150, 60, 120};
    for (int c = 0; c < 8; ++c)
        GridOc->setColumnWidth(c, larguras[c]);
    GridOc->horizontalHeader()->setStretchLastSection(true);
    if (ordens.quantidade() > 0)
        GridOc->selectRow(0);
    BtOKOC = botao(this, "BtOKOC", S("ENTER - OK"));
    BtCancelOC = botao(this, "BtCancelOC", S("ESC - CANCEL"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOKOC);
    botoes->addWidget(BtCancelOC);
    auto *v = new QVBoxLayout(this);
    v->addWidget(GridOc);
    v->addLayout(botoes);
    resize(840, 490);
    connect(BtOKOC, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelOC, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridOc, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->executa(GridOc, Qt::Key_Return, [this] { accept(); }).antesDosControles();
    GridOc->setFocus();
}

QString TFPesquisaOc::escolhida() const
{
    const int linha = GridOc->currentRow();
    if (linha < 0 || linha >= m_ordens.quantidade())
        return {};
    return m_ordens[linha].texto(u"NUMEROOC").trimmed();
}

std::optional<QString> TFPesquisaOc::FEscolhe(QWidget *pai, db::Conexao &conexao)
{
    const db::Resultado ordens = FOrdensAbertas(conexao);
    if (ordens.vazio()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, kMsgNenhumaOcCadastrada);
        return std::nullopt;
    }
    TFPesquisaOc d(ordens, pai);
    if (d.exec() != QDialog::Accepted || d.escolhida().isEmpty())
        return std::nullopt;
    return d.escolhida();
}

// --- "Dados do Conhecimento" ------------------------------------------------------------------------

TFDadosConhecimentoOc::TFDadosConhecimentoOc(db::Conexao &conexao, EntradaProdutos &e,
                                             const DadosConhecimentoOc &d, QWidget *pai)
    : QDialog(pai), m_cx(conexao), m_e(e)
{
    setObjectName(S("FConhecOC"));
    setWindowTitle(S("Dados do Conhecimento"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *painel = new QWidget(this);
    painel->setObjectName(S("PDadosConhec"));
    auto *g = new QGridLayout(painel);
    const auto texto = [&](const char *nome, int tamanho) {
        auto *l = new QLineEdit(painel);
        l->setObjectName(S(nome));
        l->setMaxLength(tamanho);
        m_campos.insert(S(nome), l);
        return l;
    };
    const auto valor = [&](const char *nome, int casas = 2) {
        auto *l = new shell::EditorValor(casas, painel, false);
        l->setObjectName(S(nome));
        m_campos.insert(S(nome), l);
        return static_cast<QLineEdit *>(l);
    };
    const auto rotulo = [&](const char *t, int linha, int coluna) {
        auto *l = new QLabel(S(t), painel);
        g->addWidget(l, linha, coluna);
        return l;
    };
    // Row by row: the carrier, the bill, its values, the header's amounts and accounts, the remark (the
    // order Enter walks: a bill number needs its carrier first).
    rotulo("Transportadora", 0, 0);
    g->addWidget(texto("CodTransptOC", 4), 0, 1);
    auto *nomeTransp = texto("MostraTransportadoraOc", 60);
    nomeTransp->setReadOnly(true);
    nomeTransp->setFocusPolicy(Qt::NoFocus);
    g->addWidget(nomeTransp, 0, 2, 1, 3);
    rotulo("Placa", 0, 5);
    g->addWidget(texto("PlacaVeiculoOc", 7), 0, 6);
    rotulo("Nº Conhecimento", 1, 0);
    g->addWidget(texto("NumeroConhecOC", 7), 1, 1);
    rotulo("Série", 1, 2);
    g->addWidget(texto("SerieFreteConhecOC", 2), 1, 3);
    rotulo("Espécie", 1, 4);
    g->addWidget(texto("EspecieOC", 5), 1, 5);
    rotulo("CIF/FOB", 2, 0);
    g->addWidget(texto("CifFobOC", 1), 2, 1);
    MostraTipoFreteOC = new QComboBox(painel);
    MostraTipoFreteOC->setObjectName(S("MostraTipoFreteOC"));
    MostraTipoFreteOC->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(MostraTipoFreteOC, 2, 2);
    rotulo("CFOP", 2, 3);
    g->addWidget(texto("NOPConhOC", 4), 2, 4);
    rotulo("Vencimento", 2, 5);
    g->addWidget(texto("VencFreteConhOC", 10), 2, 6);
    rotulo("Valor Frete", 3, 0);
    g->addWidget(valor("FreteConhecOC"), 3, 1);
    rotulo("Base ICMS", 3, 2);
    g->addWidget(valor("BaseIcmConhecOC"), 3, 3);
    rotulo("Alíq. ICMS", 3, 4);
    g->addWidget(valor("AliqIcmConhecOC"), 3, 5);
    auto *lbSit = rotulo("Sit.Tributária", 4, 0);
    lbSit->setObjectName(S("LbSTConhecOc"));
    g->addWidget(texto("SitFreteConhecOC", 1), 4, 1);
    MostraSitFreteOc = new QComboBox(painel);
    MostraSitFreteOc->setObjectName(S("MostraSitFreteOc"));
    MostraSitFreteOc->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(MostraSitFreteOc, 4, 2);
    rotulo("Total NFs Conhec.", 4, 3);
    g->addWidget(valor("TotalNfConhecOC"), 4, 4);
    rotulo("ICMS", 4, 5);
    auto *icm = valor("IcmConhecOC");
    icm->setReadOnly(true);
    icm->setFocusPolicy(Qt::NoFocus);
    g->addWidget(icm, 4, 6);
    rotulo("Subst.Trib", 5, 0);
    g->addWidget(valor("STConhec"), 5, 1);
    rotulo("Encargos", 5, 2);
    g->addWidget(valor("EncargosOC"), 5, 3);
    rotulo("Desconto", 5, 4);
    g->addWidget(valor("DescontoOC"), 5, 5);
    rotulo("Conta Caixa", 7, 0);
    g->addWidget(texto("ContaCxaOC", 7), 7, 1);
    MostraContaCxaOC = new QComboBox(painel);
    MostraContaCxaOC->setObjectName(S("MostraContaCxaOC"));
    MostraContaCxaOC->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(MostraContaCxaOC, 7, 2, 1, 3);
    rotulo("Centro de Custo", 8, 0);
    g->addWidget(texto("CentroCustoOC", 7), 8, 1);
    auto *lbObs = rotulo("Obs. Livro Fiscal", 9, 0);
    lbObs->setObjectName(S("LObsFiscOC"));
    g->addWidget(texto("ObsFiscOC", 60), 9, 1, 1, 6);

    BtOKImpOC = botao(this, "BtOKImpOC", S("&OK"));
    BtCancelarImpOC = botao(this, "BtCancelarImpOC", S("&Cancelar"));
    BarraStatusOC = new QLabel(this);
    BarraStatusOC->setObjectName(S("BarraStatusOC"));
    BarraStatusOC->setFrameShape(QFrame::StyledPanel);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOKImpOC);
    botoes->addWidget(BtCancelarImpOC);
    auto *v = new QVBoxLayout(this);
    v->addWidget(painel);
    v->addLayout(botoes);
    v->addWidget(BarraStatusOC);

    preencheCombo(MostraTipoFreteOC, FItensListaEntrada(conexao, e, S("MostraTipoFrete")));
    preencheCombo(MostraSitFreteOc, FItensListaEntrada(conexao, e, S("MostraSitFrete")));
    preencheCombo(MostraContaCxaOC, FItensListaEntrada(conexao, e, S("MostraContaCxa")));
    ligaCombo(MostraTipoFreteOC, campo(S("CifFobOC")));
    ligaCombo(MostraSitFreteOc, campo(S("SitFreteConhecOC")));
    ligaCombo(MostraContaCxaOC, campo(S("ContaCxaOC")));

    // What the dialog starts with: the bill's defaults with its number empty, then the order and the header.
    PDesabilitaDadosConhecimentoOC();
    const auto dinheiro = [](const Decimal &x) { return shell::FArredonda(2, x).texto(2, u','); };
    campo(S("TotalNfConhecOC"))->setText(dinheiro(d.totalNfConhec));
    campo(S("CifFobOC"))->setText(d.cifFob);
    campo(S("CodTransptOC"))->setText(d.codTranspt);
    if (!d.codTranspt.isEmpty()) {
        m_e.defineTexto(S("CodTranspt"), d.codTranspt);
        CodTransptExit2(m_cx, m_e);
        nomeTransp->setText(m_e.texto(S("MostraTransportadora")));
    }
    campo(S("FreteConhecOC"))->setText(dinheiro(d.frete));
    campo(S("EncargosOC"))->setText(dinheiro(d.encargos));
    campo(S("DescontoOC"))->setText(dinheiro(d.desconto));
    campo(S("ContaCxaOC"))->setText(d.contaCxa);
    campo(S("CentroCustoOC"))->setText(d.centroCusto);
    campo(S("STConhec"))->setText(dinheiro(d.st));
    campo(S("ObsFiscOC"))->setText(d.obsFisc);
    campo(S("ObsFiscOC"))->setEnabled(d.obsFiscHabilitada);
    lbObs->setEnabled(d.obsFiscHabilitada);
    BarraStatusOC->setText(S("Informe os dados do conhecimento de frete da Ordem de Compras."));

    connect(BtOKImpOC, &QPushButton::clicked, this, &TFDadosConhecimentoOc::BtOKImpOCClick);
    connect(BtCancelarImpOC, &QPushButton::clicked, this, &QDialog::reject);
    connect(campo(S("CodTransptOC")), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.trimmed().isEmpty()) {
            campo(S("MostraTransportadoraOc"))->clear();
            campo(S("PlacaVeiculoOc"))->clear();
        }
    });
    connect(campo(S("CifFobOC")), &QLineEdit::textChanged, this, [this](const QString &t) {
        QLineEdit *venc = campo(S("VencFreteConhOC"));
        const bool fob = t.trimmed().toUpper() == QLatin1String("F");
        if (fob && !venc->isEnabled())
            venc->clear();
        venc->setEnabled(fob && campo(S("EspecieOC"))->isEnabled());
    });
    const auto recalculaIcms = [this] {
        const Decimal base = shell::FValorDigitado(campo(S("BaseIcmConhecOC"))->text());
        const Decimal aliq = shell::FValorDigitado(campo(S("AliqIcmConhecOC"))->text());
        campo(S("IcmConhecOC"))->setText(shell::FArredonda(2, base * aliq / Decimal(100)).texto(2, u','));
    };
    connect(campo(S("BaseIcmConhecOC")), &QLineEdit::textChanged, this, recalculaIcms);
    connect(campo(S("AliqIcmConhecOC")), &QLineEdit::textChanged, this, recalculaIcms);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->confere(campo(S("NumeroConhecOC")), [this] {
        if (campo(S("NumeroConhecOC"))->text().trimmed().isEmpty()) {
            PDesabilitaDadosConhecimentoOC();
            campo(S("STConhec"))->setFocus();
            return false;
        }
        if (campo(S("CodTransptOC"))->text().trimmed().isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, kMsgConhecimentoSemTransportadoraOc);
            return false;
        }
        PHabilitaDadosConhecimentoOC();
        return true;
    });
    teclado->confere(campo(S("CodTransptOC")), [this] {
        if (campo(S("CodTransptOC"))->text().trimmed().isEmpty())
            return true;
        m_e.defineTexto(S("CodTranspt"), campo(S("CodTransptOC"))->text());
        const shell::Recusa r = CodTransptExit2(m_cx, m_e);
        campo(S("CodTransptOC"))->setText(m_e.texto(S("CodTranspt")));
        campo(S("MostraTransportadoraOc"))->setText(m_e.texto(S("MostraTransportadora")));
        if (campo(S("PlacaVeiculoOc"))->text().isEmpty())
            campo(S("PlacaVeiculoOc"))->setText(m_e.texto(S("PlacaVeiculo")));
        return shell::mostraRecusa(this, r);
    });
    teclado->antesDosControles();
    campo(S("CodTransptOC"))->setFocus();
}

void TFDadosConhecimentoOc::PDesabilitaDadosConhecimentoOC()
{
    for (const char *n : kDependentesConhecimento)
        campo(S(n))->setEnabled(false);
    MostraTipoFreteOC->setEnabled(false);
    if (!campo(S("NumeroConhecOC"))->text().trimmed().isEmpty())
        return;
    campo(S("FreteConhecOC"))->setText(S("0,00"));
    campo(S("EspecieOC"))->setText(S("CTR"));
    campo(S("CifFobOC"))->setText(S("C"));
    for (const char *n :
         {"SitFreteConhecOC", "VencFreteConhOC", "NOPConhOC", "SerieFreteConhecOC", "PlacaVeiculoOc"})
        campo(S(n))->clear();
    for (const char *n : {"BaseIcmConhecOC", "AliqIcmConhecOC", "IcmConhecOC"})
        campo(S(n))->setText(S("0,00"));
}

void TFDadosConhecimentoOc::PHabilitaDadosConhecimentoOC()
{
    for (const char *n : kDependentesConhecimento)
        campo(S(n))->setEnabled(true);
    MostraTipoFreteOC->setEnabled(true);
    campo(S("VencFreteConhOC"))
        ->setEnabled(campo(S("CifFobOC"))->text().trimmed().toUpper() == QLatin1String("F"));
}

void TFDadosConhecimentoOc::BtOKImpOCClick()
{
    for (const CampoConhecimento &c : kCamposConhecimento)
        m_e.defineTexto(S(c.cabecalho), campo(S(c.dialogo))->text());
    m_e.defineTexto(S("MostraContaCxa"), MostraContaCxaOC->currentText());
    m_e.defineTexto(S("IPIEncargos"), S("0,00"));
    m_e.defineTexto(S("Dt_Emissao"), m_e.sessao().DataMovAtual);
    m_e.defineTexto(S("Dt_ConhecFrete"), m_e.sessao().DataMovAtual);
    shell::Recusa r = FValidaDadosConhecimentoOc(m_cx, m_e, QDate::currentDate());
    if (r.aceita()) {
        accept();
        return;
    }
    // The refusal names the header's field: its twin here keeps the focus.
    QString alvo = m_campos.contains(r.campo) ? r.campo : QString();
    QString campoCabecalho = r.campo;
    for (const CampoConhecimento &c : kCamposConhecimento)
        if (r.campo == QLatin1String(c.cabecalho) || r.campo == QLatin1String(c.dialogo)) {
            alvo = S(c.dialogo);
            campoCabecalho = S(c.cabecalho);
        }
    r.campo.clear();
    r.pagina.clear();
    shell::mostraRecusa(this, r);
    if (QLineEdit *l = campo(alvo)) {
        l->setText(m_e.texto(campoCabecalho));
        if (l->isEnabled())
            l->setFocus();
    }
}

// --- GBPesquisaOCItens ------------------------------------------------------------------------------

TFSelecaoItensOc::TFSelecaoItensOc(db::Conexao &conexao, SelecaoItensOc selecao, QWidget *pai)
    : QDialog(pai), m_cx(conexao), m_selecao(std::move(selecao))
{
    setObjectName(S("GBPesquisaOCItens"));
    setWindowTitle(S("Lista Itens OC"));
    LbOcItens = new QLabel(m_selecao.titulo(), this);
    LbOcItens->setObjectName(S("LbOcItens"));
    GridOcItens = grade(this, "GridOcItens", m_selecao.titulos());
    const std::vector<int> larguras = m_selecao.larguras();
    for (int c = 0; c < int(larguras.size()); ++c)
        GridOcItens->setColumnWidth(c, c == 0 ? 56 : larguras[std::size_t(c)] + 16);
    GridOcItens->horizontalHeader()->setStretchLastSection(true);
    BtImpTodos = botao(this, "BtImpTodos", S("&Importar Todos"));
    BtOKOcItens = botao(this, "BtOKOcItens", S("Enter - OK"));
    BtCancelOCItens = botao(this, "BtCancelOCItens", S("Cancelar - ESC"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtImpTodos);
    botoes->addStretch();
    botoes->addWidget(BtOKOcItens);
    botoes->addWidget(BtCancelOCItens);
    auto *dica = new QLabel(S("Espaço ou duplo clique marca o item e pede a quantidade entregue."), this);
    auto *v = new QVBoxLayout(this);
    v->addWidget(LbOcItens);
    v->addWidget(GridOcItens);
    v->addWidget(dica);
    v->addLayout(botoes);
    resize(1005, 562);
    mostraLinhas();
    connect(GridOcItens, &QTableWidget::cellDoubleClicked, this, [this] { GridOcItensDblClick(); });
    connect(BtImpTodos, &QPushButton::clicked, this, &TFSelecaoItensOc::BtImpTodosClick);
    connect(BtOKOcItens, &QPushButton::clicked, this, &TFSelecaoItensOc::BtOkOCItensClick);
    connect(BtCancelOCItens, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->executa(GridOcItens, Qt::Key_Space, [this] { GridOcItensDblClick(); })
        .executa(GridOcItens, Qt::Key_Return, [this] { BtOkOCItensClick(); })
        .antesDosControles();
    GridOcItens->setFocus();
    if (GridOcItens->rowCount() > 0)
        GridOcItens->selectRow(0);
}

void TFSelecaoItensOc::mostraLinhas()
{
    const int atual = std::max(0, GridOcItens->currentRow());
    const int n = int(m_selecao.linhas().size());
    GridOcItens->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const bool entregue = m_selecao.linhas()[std::size_t(i)].marca == kMarcaEntregue;
        for (int c = 0; c < GridOcItens->columnCount(); ++c) {
            celula(GridOcItens, i, c, m_selecao.celula(i, c), m_selecao.numerica(c));
            if (entregue)
                GridOcItens->item(i, c)->setForeground(palette().color(QPalette::Link));
            if (entregue && c == 0)
                GridOcItens->item(i, c)->setBackground(palette().color(QPalette::ToolTipBase));
            if (c == 0)
                GridOcItens->item(i, c)->setTextAlignment(Qt::AlignCenter);
        }
    }
    if (n > 0)
        GridOcItens->setCurrentCell(std::min(atual, n - 1), 0);
}

void TFSelecaoItensOc::GridOcItensDblClick()
{
    const int linha = GridOcItens->currentRow();
    if (linha < 0 || linha >= int(m_selecao.linhas().size()))
        return;
    const SelecaoItensOc::Marcacao m = m_selecao.FAlternaMarca(m_cx, linha);
    shell::mostraAvisos(m.avisos);
    if (m.pedeQuantidade) {
        for (;;) {
            bool ok = false;
            const QString t =
                QInputDialog::getText(this, kTituloQuantidadeEntregue, kRotuloQuantidadeEntregue,
                                      QLineEdit::Normal, m.proposta, &ok);
            if (!ok) {
                shell::mostraAvisos(m_selecao.PCancelaQuantidade(linha));
                break;
            }
            const shell::Recusa r = m_selecao.FInformaQuantidade(m_cx, linha, t);
            if (shell::mostraRecusa(this, r))
                break;
        }
    }
    mostraLinhas();
    GridOcItens->setFocus();
}

void TFSelecaoItensOc::BtImpTodosClick()
{
    shell::mostraAvisos(m_selecao.PImportaTodos(m_cx));
    mostraLinhas();
    BtOkOCItensClick();
}

void TFSelecaoItensOc::BtOkOCItensClick()
{
    if (shell::FValorParametro(m_cx, "PARAFAT", "SOLICITASENHAIMPORTAITEMOC").trimmed() ==
            QLatin1String("S") &&
        m_selecao.FLinhasAbertasNaoMarcadas() > 0) {
        if (!shell::confirma(QStringLiteral("Confirmação"), kMsgOcItensNaoSelecionados))
            return;
        seguranca::TFSenhaLiberacao d(m_cx, this);
        d.SomenteGerentes = true;
        d.exec();
        if (!d.Autorizado)
            return;
    }
    accept();
}

// --- The form's side ----------------------------------------------------------------------------------

shell::Recusa NumeroOcExit2Tela(TFEntProd &form)
{
    db::Conexao &cx = form.conexao();
    EntradaProdutos &e = form.entrada();
    shell::Respostas respostas;
    ResultadoNumeroOc r;
    bool avisados = false;
    for (;;) {
        r = NumeroOcExit2(cx, e, respostas);
        // Enter goes on from the order number, not from a field the supplier's check named.
        if (r.recusa.aceita())
            e.foco.clear();
        if (!avisados) {
            form.aplica();
            shell::mostraAvisos(r.avisos);
            avisados = true;
        }
        if (!r.recusa.perguntaSimNao)
            break;
        if (!shell::respondePergunta(r.recusa, respostas))
            break;
    }
    if (r.recusa.recusada())
        return r.recusa;
    if (!r.importacaoCompleta)
        return {};

    // The complete import: the freight bill first; leaving it clears the entry.
    form.aplica();
    TFDadosConhecimentoOc dialogo(cx, e, FDadosConhecimentoOc(cx, e), &form);
    if (dialogo.exec() != QDialog::Accepted) {
        e.PCamposLimpa(ParteCampos::Todas);
        e.foco = S("CodOper");
        form.aplica();
        // The dialog gives the focus back to the field it came from once closed: the operation after it.
        QTimer::singleShot(150, &form, [f = QPointer<TFEntProd>(&form)] {
            if (f && f->controle(S("CodOper")))
                f->controle(S("CodOper"))->setFocus();
        });
        shell::Recusa silencio;
        silencio.silenciosa = true;
        silencio.campo = S("CodOper");
        return silencio;
    }
    PTotaisDaOc(cx, e);
    form.aplica();
    shell::Recusa fim;
    fim.silenciosa = true;
    shell::Recusa v = FValidaCabecalho(cx, e, QDate::currentDate());
    if (v.aceita()) {
        v = FImportaOcCompleta(cx, e);
        v.tipo = shell::TipoMensagem::Informacao;
        v.campo.clear();
    }
    form.aplica();
    if (!shell::mostraRecusa(&form, v)) {
        form.BtCancelarClick();
        return fim;
    }
    PDepoisDeGravarCabecalho(cx, e);
    e.campo(S("BtMostraOC")).habilitado = true;
    e.campo(S("BtMostraOC")).visivel = true;
    form.aplica();
    return fim;
}

void ligaImportacaoOc(TFEntProd &form)
{
    const auto liga = [&form](const char *nome, const char *dica, void (*acao)(TFEntProd &)) {
        if (auto *b = qobject_cast<QPushButton *>(form.controle(S(nome)))) {
            if (dica)
                b->setToolTip(S(dica));
            QObject::connect(b, &QPushButton::clicked, &form, [&form, acao] { acao(form); });
        }
    };
    liga("BtPesqOc", "Pesquisar OC's", &BtPesqOcClick);
    liga("BtMostraOC", "Itens da OC", &BtMostraOCClick);
    liga("BtPesqOcItens", "Pesquisar Itens da Oc Selecionada", &BtPesqOcItensClick);
}

void BtPesqOcClick(TFEntProd &form)
{
    form.leCampos();
    form.PageEntProd->setEnabled(false);
    const std::optional<QString> n = TFPesquisaOc::FEscolhe(&form, form.conexao());
    form.PageEntProd->setEnabled(true);
    EntradaProdutos &e = form.entrada();
    if (!n) {
        e.defineTexto(S("NumeroOc"), QString());
        e.foco = S("NumeroOc");
        form.aplica();
        return;
    }
    e.defineTexto(S("NumeroOc"), *n);
    form.aplica();
    const shell::Recusa r = NumeroOcExit2Tela(form);
    form.aplica();
    if (!shell::mostraRecusa(&form, r)) {
        if (FRecusaAbandonaEntrada(r))
            form.BtCancelarClick();
        return;
    }
    if (form.PageEntProd->currentIndex() == 0 && e.campo(S("CodFornec")).habilitado) {
        e.foco = S("CodFornec");
        form.aplica();
    }
}

void BtMostraOCClick(TFEntProd &form)
{
    form.leCampos();
    EntradaProdutos &e = form.entrada();
    std::vector<LinhaOc> pendentes;
    for (LinhaOc &l : FLinhasOc(form.conexao(), e.texto(S("NumeroOc")), e.sessao().CodEmpresaAtual))
        if (l.entregue < l.quantidade)
            pendentes.push_back(std::move(l));
    QDialog d(&form);
    d.setObjectName(S("FItensAImportar"));
    d.setWindowTitle(kTituloItensImportar);
    d.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QTableWidget *g = grade(&d, "GridItensOc",
                            {S("Numero OC"), S("Cod. Item"), S("Quant. Entregue"), S("Quantidade"),
                             S("Preço Unit"), S("Data Entrega")});
    g->setRowCount(int(pendentes.size()));
    const auto numero = [](const Decimal &v) {
        return shell::FFormataNumero(S("###,###,##0.00"), v).trimmed();
    };
    const QString oc = FCodigoPreenchido(e.texto(S("NumeroOc")), 6);
    for (int i = 0; i < int(pendentes.size()); ++i) {
        const LinhaOc &l = pendentes[std::size_t(i)];
        celula(g, i, 0, oc);
        celula(g, i, 1, l.codItem);
        celula(g, i, 2, numero(l.entregue), true);
        celula(g, i, 3, numero(l.quantidade), true);
        celula(g, i, 4, numero(l.precoUnit), true);
        celula(g, i, 5,
               QDate::fromString(l.dtEntrega.left(10), S("yyyy-MM-dd")).isValid()
                   ? QDate::fromString(l.dtEntrega.left(10), S("yyyy-MM-dd")).toString(S("dd/MM/yyyy"))
                   : l.dtEntrega);
    }
    g->resizeColumnsToContents();
    auto *sair = botao(&d, "BtSair", S("&Sair"));
    auto *status = new QLabel(kStatusItensImportar, &d);
    status->setFrameShape(QFrame::StyledPanel);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(sair);
    auto *v = new QVBoxLayout(&d);
    v->addWidget(g);
    v->addLayout(botoes);
    v->addWidget(status);
    QObject::connect(sair, &QPushButton::clicked, &d, &QDialog::accept);
    new shell::TecladoDialogo(&d);
    d.resize(std::max(393, g->horizontalHeader()->length() + 40), 230);
    g->setFocus();
    d.exec();
}

void BtPesqOcItensClick(TFEntProd &form)
{
    form.leCampos();
    db::Conexao &cx = form.conexao();
    EntradaProdutos &e = form.entrada();
    form.PageEntProd->setEnabled(false);
    TFSelecaoItensOc d(cx, SelecaoItensOc::FMonta(cx, e), &form);
    const bool ok = d.exec() == QDialog::Accepted;
    form.PageEntProd->setEnabled(true);
    if (!ok) {
        for (const char *n : {"CodProd", "Quantidade", "PrecoNf", "PrecoTotal"})
            e.defineTexto(S(n), QString());
        e.foco = S("CodProd");
        form.aplica();
        return;
    }
    // Each chosen line goes through the items page as if typed: its checks, then its write.
    for (const LinhaSelecaoOc &l : d.selecao().linhas()) {
        if (l.marca != kMarcaEscolhida)
            continue;
        PPreencheItemDaOc(cx, e, l);
        form.aplica();
        if (FProdutoControlaSerie(cx, l.oc.codItem))
            if (auto *b = qobject_cast<QPushButton *>(form.controle(S("BtSerie"))); b && b->isEnabled())
                b->click();
        form.BtOkItensClick();
        e.ListaGrades.clear();
        if (!FItensDaEntrada(cx, e).count({l.oc.codItem, l.oc.codGrade})) {
            e.PCamposLimpa(ParteCampos::Item);
            form.aplica();
        }
    }
    if (e.campo(S("CodProd")).habilitado)
        e.foco = S("CodProd");
    form.aplica();
}

} // namespace compras
