#include "EntProd.h"

#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/ChecagensCabecalho.h"
#include "purchases/entrada/ConhecimentoFrete.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/ListasEntrada.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/NavegacaoItens.h"
#include "purchases/entrada/OpcoesEntrada.h"
#include "purchases/entrada/ProjetoEntrada.h"
#include "purchases/entrada/ui/CadModeloNF.h"
#include "purchases/entrada/ui/CompDadosNF.h"
#include "purchases/entrada/ui/CompanheirosItem.h"
#include "purchases/entrada/ui/ConfiguracaoEntrada.h"
#include "purchases/entrada/ui/DocumentoOrigemTela.h"
#include "purchases/entrada/ui/ImportacaoOcTela.h"
#include "purchases/entrada/ui/LiberacaoEntrada.h"
#include "purchases/entrada/ui/ListasTela.h"
#include "purchases/entrada/ui/LotesSeries.h"
#include "purchases/entrada/ui/PaginaItens.h"
#include "purchases/entrada/ui/ParcelasPagar.h"
#include "purchases/entrada/ui/PortasEntrada.h"
#include "registers/ui/PesquisaParceiros.h"
#include "registers/ui/PesquisaTransportadora.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace compras {

namespace {

using shell::ModoTela;

// The captions of the buttons and boxes, and the labels beside the fields (by the field's name).
const QHash<QString, QString> &legendas()
{
    static const QHash<QString, QString> l = [] {
        QHash<QString, QString> h;
        const std::initializer_list<std::pair<const char *, const char *>> t{
            {"BtInc", "&Inclusão"},
            {"BtAlt", "&Alteração"},
            {"BtExc", "&Exclusão"},
            {"BtOk", "&Ok"},
            {"BtCancelar", "&Cancelar"},
            {"btTransferencia", "&Transferência (0)"},
            {"BtConfigurar", "Con&figurar"},
            {"BtCons", "&Consulta"},
            {"BtLista", "&Lista"},
            {"BtPesq", "&Pesquisa"},
            {"BtAnterior", "A&nterior"},
            {"BtProximo", "&Próximo"},
            {"BtVoltar", "Voltar"},
            {"BtSair", "&Sair"},
            {"BtDadosUltEnt", "Dados da última entrada - F9"},
            {"BtIncItens", "&Inclusão"},
            {"BtAltItens", "&Alteração"},
            {"BtExcItens", "&Exclusão"},
            {"BtOkItens", "&Ok"},
            {"BtCancelarItens", "&Cancelar"},
            {"BtExibirItens", "E&xibir Itens"},
            {"BtFinalizaNf", "&Finaliza NF"},
            {"BtSairItens", "&Sair"},
            {"BtAnteriorItens", "A&nterior"},
            {"BtProximoItens", "&Próximo"},
            {"btLote", "&Lote"},
            {"BtSerie", "Sé&rie"},
            {"BtTrocaSer", "&Troca Série"},
            {"btGrade", "&Grade - F7"},
            {"BtParcelas", "F12"},
            {"BtParcelaFrete", "F11"},
            {"BtPesqOcItens", "Lista Itens OC - F11"},
            {"BtItensDocOrigem", "Lista Itens Doc. Origem - F10"},
            {"BtIncModelos", "Modelos"},
            {"btPesqNfe", "NF-e"},
            {"btnBuscaNF", "..."},
            {"BtPesqOc", "..."},
            {"BtMostraOC", "OC"},
            {"BtPesqCodProj", "..."},
            {"BtIncluirFornec", "+"},
            {"BtIncluirPrazo", "+"},
            {"BtIncluiTransp", "+"},
            {"BtIncluiProduto", "+"},
            {"DescAbateICMS", "Desc. abate ICMS"},
            {"DescParteBaseICMSST", "Desc. Faz Parte Base ICMS ST"},
            {"DescParteBaseICMSSTForaNF", "Desconto Faz Parte Base de ICMS ST Fora NF"},
            {"Substrib", "Substituição Tributária"},
            {"chbStFora", "ST Fora NF"},
            {"ConsValorItem", "Considera Preço na NF"},
            {"LbHoraEntr", "Hora Emissão"},
            {"LbNumeroOc", "Nº OC"},
            {"lblNFOrigem", "Doc. Origem"},
            {"LObsFisc", "Obs Fiscal"},
            {"LblCodProj", "Projeto"},
            {"lbCentroCusto", "Centro Custo"},
            {"LbSTConhec", "Sit. Trib."},
            {"LabelCFOP", "CFOP"},
            {"LblAcrescimoCusto", "Acréscimo Custo"},
            {"LbAliqIpi", "Alíq. IPI %"},
            {"LbVlrAliqIPI", "Valor IPI"},
            {"LbAliqIcm", "Alíq. ICMS %"},
            {"LbBaseIcm", "Base ICMS %"},
            {"LbLucroST", "Lucro S.T. %"},
            {"LbBaseSt", "Base S.T. %"},
            {"LbAliqsT", "Alíq. Interna. ST %"},
            {"LbValorST", "Valor S.T."},
            {"lbGradeEspecial", "Grade Especial - Toda movimentação será feita na grade '0000'"},
            {"GbContaPagar", "Dados para geração do contas a pagar: "},
        };
        for (const auto &[k, v] : t)
            h.insert(QString::fromLatin1(k), QString::fromUtf8(v));
        return h;
    }();
    return l;
}

bool ehBotao(const QString &n)
{
    return n.startsWith(QLatin1String("Bt")) || n.startsWith(QLatin1String("bt"));
}

bool ehCampoData(const QString &n)
{
    static const QStringList d{QStringLiteral("Dt_Emissao"), QStringLiteral("Dt_Entrada"),
                               QStringLiteral("Dt_ConhecFrete"), QStringLiteral("VencFreteConh")};
    return d.contains(n);
}

bool ehCaixa(const QString &n)
{
    static const QStringList c{QStringLiteral("DescAbateICMS"),
                               QStringLiteral("DescParteBaseICMSST"),
                               QStringLiteral("DescParteBaseICMSSTForaNF"),
                               QStringLiteral("Substrib"),
                               QStringLiteral("chbStFora"),
                               QStringLiteral("ConsValorItem")};
    return c.contains(n);
}

bool ehRotulo(const QString &n)
{
    return n.startsWith(QLatin1String("Lb")) || n.startsWith(QLatin1String("lb")) ||
           n.startsWith(QLatin1String("Label")) || n == QLatin1String("LObsFisc");
}

// Widths in characters of the typed fields (0: the layout's).
int largura(const QString &n)
{
    static const QHash<QString, int> l{{QStringLiteral("NumeroNf"), 10},
                                       {QStringLiteral("Serie"), 3},
                                       {QStringLiteral("ModeloNF"), 2},
                                       {QStringLiteral("EspecieNF"), 5},
                                       {QStringLiteral("CodOper"), 3},
                                       {QStringLiteral("NumeroOc"), 6},
                                       {QStringLiteral("TipoDocto"), 2},
                                       {QStringLiteral("CodEmpresa"), 2},
                                       {QStringLiteral("ContaCxa"), 9},
                                       {QStringLiteral("CodFornec"), 14},
                                       {QStringLiteral("CodPrazo"), 3},
                                       {QStringLiteral("CodTranspt"), 4},
                                       {QStringLiteral("NumeroConhec"), 10},
                                       {QStringLiteral("PlacaVeiculo"), 7},
                                       {QStringLiteral("CodProd"), 14},
                                       {QStringLiteral("UnidEnt"), 5},
                                       {QStringLiteral("CT"), 3},
                                       {QStringLiteral("CFOP"), 4},
                                       {QStringLiteral("CCFOP"), 9},
                                       {QStringLiteral("CCFOP2"), 9},
                                       {QStringLiteral("NOPConh"), 4},
                                       {QStringLiteral("SerieFreteConhec"), 2},
                                       {QStringLiteral("Especie"), 5},
                                       {QStringLiteral("CifFob"), 1},
                                       {QStringLiteral("SitFreteConhec"), 1},
                                       {QStringLiteral("CentroCusto"), 7},
                                       {QStringLiteral("HoraEntr"), 5},
                                       {QStringLiteral("TipoFisc"), 1},
                                       {QStringLiteral("ObsFisc"), 100},
                                       {QStringLiteral("HistPagar"), 60},
                                       {QStringLiteral("NFOrigem"), 8}};
    return l.value(n, 0);
}

} // namespace

std::function<shell::Recusa(TFEntProd &)> &TFEntProd::gravaCabecalho()
{
    static std::function<shell::Recusa(TFEntProd &)> f;
    return f;
}

TFEntProd::TFEntProd(db::Conexao &conexao, QWidget *parent) : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FEntProd"));
    setWindowTitle(QString::fromUtf8(kCaptionEntProd));
    defineConexao(&conexao);
    QString nivel;
    shell::FNivelAcesso(this, nivel);
    const shell::Sessao sessao = shell::sessaoAtual();
    m_e = std::make_unique<EntradaProdutos>(sessao, FCriaEntradaProdutos(conexao, sessao), nivel);
    montaTela();
    m_itens = new PaginaItens(*this, m_cx);
    for (int n = 2; n <= 12; ++n)
        defineTeclaF(n, [this, n] { pressionaTecla(n); });
    m_e->PHabilitaOpcao();
    aplica();
}

TFEntProd::~TFEntProd() = default;

QSize TFEntProd::sizeHint() const
{
    return QSize(1300, 560).expandedTo(minimumSizeHint());
}

QWidget *TFEntProd::cria(const QString &nome)
{
    QWidget *w = nullptr;
    const QString legenda = legendas().value(nome);
    if (nome == QLatin1String("GbContaPagar")) {
        w = new QGroupBox(legenda);
    } else if (!FCampoDaLista(nome).isEmpty()) {
        w = criaListaEntrada(nome);
    } else if (ehBotao(nome)) {
        auto *b = new QPushButton(legenda.isEmpty() ? nome : legenda);
        b->setAutoDefault(false);
        // The small buttons beside a field keep to their caption.
        if (b->text().size() <= 7)
            b->setMaximumWidth(b->sizeHint().width());
        w = b;
    } else if (ehCaixa(nome)) {
        w = new QCheckBox(legenda);
    } else if (ehRotulo(nome)) {
        w = new QLabel(legenda);
    } else {
        // Dates are typed as digits into the "dd/mm/yyyy" mask; a bare "20042026" would otherwise be
        // read as a two-digit year.
        auto *ed = ehCampoData(nome) ? new shell::EditorData : new QLineEdit;
        if (nome.startsWith(QLatin1String("Mostra"))) {
            ed->setReadOnly(true);
            ed->setFocusPolicy(Qt::NoFocus);
        }
        const int wc = ed->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        if (const int n = largura(nome)) {
            ed->setMaxLength(n);
            // A free text (the payables history, the fiscal remark) takes the width its line leaves.
            ed->setMaximumWidth(n > 24 ? QWIDGETSIZE_MAX : wc * std::min(n + 1, 24) + 12);
            ed->setMinimumWidth(wc * std::min(n + 1, 10) + 12);
        } else if (!nome.startsWith(QLatin1String("Mostra"))) {
            // Amounts, rates and dates.
            ed->setMaximumWidth(wc * 11 + 12);
            ed->setMinimumWidth(wc * 9 + 12);
        }
        w = ed;
    }
    w->setObjectName(nome);
    m_controles.insert(nome, w);
    return w;
}

void TFEntProd::montaTela()
{
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageEntProd = new QTabWidget;
    PageEntProd->setObjectName(QStringLiteral("PageEntProd"));
    raiz->addWidget(PageEntProd, 1);
    GridNfEntrC = new QTableWidget(0, 6);
    GridNfEntrC->setObjectName(QStringLiteral("GridNfEntrC"));
    GridNfEntrC->setHorizontalHeaderLabels({QStringLiteral("Fornecedor"), QStringLiteral("Nota"),
                                            QStringLiteral("Série"), QStringLiteral("Emissão"),
                                            QStringLiteral("Entrada"), QStringLiteral("Total NF")});
    GridNfEntrC->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridNfEntrC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridNfEntrC->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    GridNfEntrC->hide();
    raiz->addWidget(GridNfEntrC, 1);
    connect(GridNfEntrC, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { escolheDaLista(linha); });
    // The sale-price review (shown by the finalisation), titled at creation.
    auto *gridPV = new QTableWidget(0, 17, this);
    gridPV->setObjectName(QStringLiteral("GridAtualPV"));
    QStringList titulosPV;
    for (const char *t :
         {"Ok", "Código", "Descrição", "Unid", "Custo", "Preço Atual", "Sugestão", "Lucro %", "Preço 2",
          "Sugestão", "Lucro 2 %", "Preço 3", "Sugestão", "Lucro 3 %", "Preço 4", "Sugestão", "Lucro 4 %"})
        titulosPV << QString::fromUtf8(t);
    gridPV->setHorizontalHeaderLabels(titulosPV);
    gridPV->hide();
    BarraStatus = new QLabel;
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    BarraStatus->setFrameShape(QFrame::StyledPanel);
    raiz->addWidget(BarraStatus);

    // A row of a grid: its caption, then the named controls side by side.
    const auto linha = [this](QGridLayout *g, int l, int c, const QString &legenda, QStringList nomes) {
        if (!legenda.isEmpty())
            g->addWidget(new QLabel(legenda), l, c);
        auto *h = new QHBoxLayout;
        h->setSpacing(3);
        for (const QString &n : nomes)
            h->addWidget(cria(n), n.startsWith(QLatin1String("Mostra")) || largura(n) > 24 ? 1 : 0);
        h->addStretch();
        g->addLayout(h, l, c + 1);
    };
    const auto grupo = [](const QString &titulo) {
        auto *gb = new QGroupBox(titulo);
        auto *g = new QGridLayout(gb);
        g->setContentsMargins(6, 4, 6, 4);
        g->setVerticalSpacing(2);
        g->setHorizontalSpacing(4);
        return std::pair{gb, g};
    };
    const auto S = [](const char *t) { return QString::fromUtf8(t); };

    // Cabeçalho
    auto *cab = new QWidget;
    cab->setObjectName(QStringLiteral("Cabecalho"));
    auto *gc = new QGridLayout(cab);
    gc->setContentsMargins(2, 2, 2, 2);
    {
        auto [gb, g] = grupo(S("Nota Fiscal"));
        linha(g, 0, 0, S("Operação"), {S("CodOper"), S("MostraOperacao")});
        // The number before the supplier: Enter walks the key of a stored entry in that order.
        linha(g, 1, 0, S("Número NF"),
              {S("NumeroNf"), S("btPesqNfe"), S("Serie"), S("ModeloNF"), S("EspecieNF"), S("BtIncModelos")});
        linha(g, 2, 0, S("Fornecedor"), {S("CodFornec"), S("MostraFornec"), S("BtIncluirFornec")});
        linha(g, 3, 0, S("Data Emissão"), {S("Dt_Emissao"), S("LbHoraEntr"), S("HoraEntr")});
        linha(g, 4, 0, S("Data Entrada"),
              {S("Dt_Entrada"), S("LbNumeroOc"), S("NumeroOc"), S("BtPesqOc"), S("BtMostraOC")});
        linha(g, 5, 0, {}, {S("lblNFOrigem"), S("NFOrigem"), S("btnBuscaNF"), S("BtItensDocOrigem")});
        linha(g, 6, 0, S("CFOP"),
              {S("CCFOP"), S("CCFOP2"), S("LblCodProj"), S("CodProj"), S("BtPesqCodProj")});
        linha(g, 7, 0, {}, {S("LObsFisc"), S("ObsFisc")});
        gc->addWidget(gb, 0, 0);
    }
    {
        auto [gb, g] = grupo(S("Valores"));
        const std::initializer_list<std::pair<const char *, const char *>> valores{
            {"Total NF", "TotalNf"},
            {"Valor IPI", "TotalIPI"},
            {"Valor Base ICMS", "BaseIcmNota"},
            {"Valor ICMS", "TotalIcm"},
            {"Valor ICMS ST", "IcmSubstit"},
            {"Encargos", "Encargos"},
            {"Encargos IPI", "IPIEncargos"},
            {"Aliq ICMS Encargos", "AliqIcmsEncargos"},
            {"Encargos Não Trib.", "EncNaoTribut"},
            {"Desconto %", "DescPerc"},
            {"Desconto Valor", "DescVlrNf"},
            {"Desconto Fora NF", "DescBoleta"},
            {"Encargos Fora NF", "EncForaNf"},
            {"Frete NF", "FreteNf"},
            {"Total ISS", "ISS"},
            {"Base ICMS Frete NF", "BaseIcmFreteNf"},
            {"Aliq. ICMS Frete NF", "AliqIcmFreteNf"},
            {"Total ICMS ST: A Repassar", "IcmsSTrepassar"},
            {"A Complementar", "IcmsSTcomplementar"},
        };
        int i = 0;
        for (const auto &[leg, nome] : valores) {
            linha(g, i / 2, (i % 2) * 2, S(leg), {S(nome)});
            ++i;
        }
        const int l = (i + 1) / 2;
        g->addWidget(cria(S("DescAbateICMS")), l, 0, 1, 2);
        g->addWidget(cria(S("DescParteBaseICMSST")), l, 2, 1, 2);
        g->addWidget(cria(S("DescParteBaseICMSSTForaNF")), l + 1, 0, 1, 4);
        gc->addWidget(gb, 0, 1, 2, 1);
    }
    {
        auto *gb = static_cast<QGroupBox *>(cria(S("GbContaPagar")));
        auto *g = new QGridLayout(gb);
        g->setContentsMargins(6, 4, 6, 4);
        g->setVerticalSpacing(2);
        linha(g, 0, 0, S("Prazo"), {S("CodPrazo"), S("MostraPrazo"), S("BtIncluirPrazo"), S("BtParcelas")});
        linha(g, 1, 0, S("Histórico"), {S("HistPagar")});
        linha(g, 2, 0, S("Conta Caixa"), {S("ContaCxa"), S("MostraContaCxa")});
        linha(g, 3, 0, S("Tipo Docto"), {S("TipoDocto"), S("MostraTipoDocto")});
        linha(g, 4, 0, S("Empresa"), {S("CodEmpresa"), S("MostraEmpresa")});
        linha(g, 5, 0, {}, {S("lbCentroCusto"), S("CentroCusto"), S("MostraCentroCusto")});
        gc->addWidget(gb, 1, 0);
    }
    {
        auto [gb, g] = grupo(S("Conhecimento de Frete"));
        linha(g, 0, 0, S("No. Conhec."), {S("NumeroConhec"), S("Especie")});
        linha(g, 11, 0, S("Série Conh."), {S("SerieFreteConhec")});
        linha(g, 1, 0, S("Emiss. Conhec."), {S("Dt_ConhecFrete")});
        linha(g, 2, 0, S("Venc. Frete"), {S("VencFreteConh"), S("BtParcelaFrete")});
        linha(g, 3, 0, S("Frete Conhec."), {S("FreteConhec"), S("IcmConhec")});
        linha(g, 4, 0, S("Total NFs Conh."), {S("TotalNfConhec")});
        linha(g, 5, 0, S("B. ICMS Conh."), {S("BaseIcmConhec"), S("AliqIcmConhec")});
        m_controles.value(S("BaseIcmConhec"))->setToolTip(S("Base ICMS Conhecimento"));
        linha(g, 6, 0, S("CFOP Conh."), {S("NOPConh"), S("LbSTConhec"), S("STConhec")});
        linha(g, 7, 0, S("CIF/FOB"), {S("CifFob"), S("MostraTipoFrete")});
        linha(g, 8, 0, S("Sit. Frete"), {S("SitFreteConhec"), S("MostraSitFrete")});
        linha(g, 9, 0, S("Transportadora"),
              {S("CodTranspt"), S("MostraTransportadora"), S("BtIncluiTransp")});
        linha(g, 10, 0, S("Placa Veículo"), {S("PlacaVeiculo")});
        g->setRowStretch(12, 1);
        gc->addWidget(gb, 0, 2, 2, 1);
    }
    {
        auto *painel = new QWidget;
        painel->setObjectName(QStringLiteral("PanelBtns"));
        auto *h = new QGridLayout(painel);
        h->setContentsMargins(0, 0, 0, 0);
        h->setVerticalSpacing(2);
        int i = 0;
        for (const char *n :
             {"BtInc", "BtAlt", "BtExc", "BtCons", "BtLista", "BtPesq", "BtOk", "BtCancelar", "BtAnterior",
              "BtProximo", "BtVoltar", "btTransferencia", "BtConfigurar", "BtSair"}) {
            h->addWidget(cria(QString::fromLatin1(n)), i / 8, i % 8);
            ++i;
        }
        gc->addWidget(painel, 2, 0, 1, 3);
    }
    PageEntProd->addTab(cab, QStringLiteral("Cabeçalho"));

    // Itens
    auto *itens = new QWidget;
    itens->setObjectName(QStringLiteral("FichaItens"));
    auto *gi = new QGridLayout(itens);
    gi->setContentsMargins(2, 2, 2, 2);
    {
        auto [gb, g] = grupo(S("Item"));
        linha(g, 0, 0, S("Produto"), {S("CodProd"), S("MostraProduto"), S("BtIncluiProduto"), S("btGrade")});
        linha(g, 1, 0, S("Descrição 2"), {S("Descricao2")});
        if (auto *h = qobject_cast<QHBoxLayout *>(g->itemAtPosition(1, 1)->layout())) {
            h->insertWidget(h->count() - 1, new QLabel(S("2º Código")));
            h->insertWidget(h->count() - 1, cria(S("SegundoCod")));
        }
        linha(g, 2, 0, S("Quantidade"), {S("Quantidade"), S("UnidEnt"), S("lbGradeEspecial")});
        linha(g, 3, 0, S("Valor Unitário"), {S("PrecoNf"), S("PrecoTotal")});
        linha(g, 4, 0, S("Desc. Vlr Unit"), {S("DescVlr"), S("PercDesc")});
        linha(g, 5, 0, {}, {S("LbAliqIpi"), S("AliqIpi"), S("LbVlrAliqIPI"), S("VlrAliqIPI")});
        linha(g, 6, 0, {}, {S("LbAliqIcm"), S("AliqIcm"), S("LbBaseIcm"), S("BaseIcm")});
        linha(g, 7, 0, S("CST"), {S("CT"), S("LabelCFOP"), S("CFOP")});
        linha(g, 8, 0, S("Tipo Fiscal"), {S("TipoFisc"), S("MostraTipoFisc")});
        linha(g, 9, 0, S("Pr. Custo"), {S("PrecoCusto"), S("LblAcrescimoCusto"), S("AcrescimoCusto")});
        linha(g, 10, 0, {}, {S("Substrib"), S("ConsValorItem"), S("BtPesqOcItens")});
        linha(g, 11, 0, {}, {S("LbLucroST"), S("LucroST"), S("LbBaseSt"), S("BaseSt")});
        linha(g, 12, 0, {}, {S("LbAliqsT"), S("AliqsT"), S("LbValorST"), S("ValorST")});
        g->addWidget(new QLabel(S("Substituição Tributária Fora NF")), 13, 0, 1, 2);
        g->addWidget(cria(S("chbStFora")), 14, 0);
        {
            auto *st = new QGridLayout;
            st->setSpacing(2);
            const std::initializer_list<std::pair<const char *, const char *>> fora{
                {"Lucro ST  %", "VlrLucroST"},
                {"Base ST  %", "VlrBaseSt"},
                {"% Aliq. ICMS Int.", "VlrAliqSt"},
                {"Valor ST", "ValorStFora"}};
            int c = 0;
            for (const auto &[leg, nome] : fora) {
                st->addWidget(new QLabel(S(leg)), 0, c);
                st->addWidget(cria(S(nome)), 1, c++);
            }
            g->addLayout(st, 14, 1);
        }
        g->setRowStretch(15, 1); // the spare height below the fields, not between them
        gi->addWidget(gb, 0, 0, 3, 1);
    }
    {
        auto [gb, g] = grupo(S("DADOS DO FECHAMENTO"));
        g->addWidget(new QLabel(S("Informado")), 0, 1);
        g->addWidget(new QLabel(S("Calculado")), 0, 2);
        g->addWidget(new QLabel(S("Diferença")), 0, 3);
        const std::initializer_list<std::pair<const char *, const char *>> t{
            {"Total NF", ""}, {"ICMS Itens", "Icm"}, {"IPI Itens", "Ipi"}, {"ICMS Subs. Trib.", "Subst"}};
        int l = 1;
        for (const auto &[leg, meio] : t) {
            const QString m = QString::fromLatin1(meio);
            auto *rotulo = new QLabel(S(leg));
            rotulo->setObjectName(QStringLiteral("LbTotal") + (m.isEmpty() ? QStringLiteral("Itens") : m));
            g->addWidget(rotulo, l, 0);
            g->addWidget(cria(QStringLiteral("Total") + m + QStringLiteral("Itens")), l, 1);
            g->addWidget(cria(QStringLiteral("Total") + (m.isEmpty() ? QStringLiteral("Itens") : m) +
                              QStringLiteral("Calculado")),
                         l, 2);
            g->addWidget(cria(QStringLiteral("Dif") + (m.isEmpty() ? QStringLiteral("Itens") : m)), l, 3);
            ++l;
        }
        g->setRowStretch(l, 1);
        gi->addWidget(gb, 0, 1);
    }
    {
        auto *painel = new QWidget;
        auto *g = new QGridLayout(painel);
        int i = 0;
        for (const char *n : {"BtIncItens", "BtAltItens", "BtExcItens", "BtOkItens", "BtCancelarItens",
                              "BtExibirItens", "BtAnteriorItens", "BtProximoItens", "btLote", "BtSerie",
                              "BtTrocaSer", "BtFinalizaNf", "BtDadosUltEnt", "BtSairItens"}) {
            g->addWidget(cria(QString::fromLatin1(n)), i / 2, i % 2);
            ++i;
        }
        gi->addWidget(painel, 1, 1);
    }
    m_lotesSeries = new PainelLotesSeries;
    gi->addWidget(m_lotesSeries, 2, 1);
    PageEntProd->addTab(itens, QStringLiteral("Itens"));
    auto *livros = new QWidget;
    livros->setObjectName(QStringLiteral("FichaLivrosFiscais"));
    PageEntProd->addTab(livros, QStringLiteral("Livros Fiscais"));

    // Every control the model names exists on the form, and only those get their state from it.
    for (const auto &[nome, c] : m_e->campos())
        if (!m_controles.contains(nome))
            qWarning("TFEntProd: sem controle para %s", qPrintable(nome));
    ligaListasEntrada(m_controles, m_cx, *m_e);

    const auto botao = [this](const char *nome, auto f) {
        connect(static_cast<QPushButton *>(m_controles.value(QString::fromLatin1(nome))),
                &QPushButton::clicked, this, f);
    };
    botao("BtInc", [this] { BtIncClick(); });
    botao("BtAlt", [this] { BtAltClick(); });
    botao("BtExc", [this] { BtExcClick(); });
    botao("BtCons", [this] { BtConsClick(); });
    botao("BtLista", [this] { BtListaClick(); });
    botao("BtPesq", [this] { BtPesqClick(); });
    botao("BtOk", [this] { BtOkClick(); });
    botao("BtCancelar", [this] { BtCancelarClick(); });
    botao("BtCancelarItens", [this] { BtCancelarClick(); });
    botao("BtSair", [this] { fecha(); });
    botao("BtSairItens", [this] { fecha(); });
    botao("BtIncItens", [this] { BtItensClick(ModoTela::Inclusao); });
    botao("BtAltItens", [this] { BtItensClick(ModoTela::Alteracao); });
    botao("BtExcItens", [this] { BtItensClick(ModoTela::Exclusao); });
    botao("BtOkItens", [this] { BtOkItensClick(); });
    for (const bool proximo : {true, false})
        botao(proximo ? "BtProximo" : "BtAnterior", [this, proximo] {
            leCampos();
            const NavegacaoEntrada n = FNavegaEntradas(m_cx, *m_e, proximo);
            if (n.bipa)
                QApplication::beep();
            aplica();
            shell::mostraRecusa(this, n.recusa);
        });
    for (const bool proximo : {true, false})
        botao(proximo ? "BtProximoItens" : "BtAnteriorItens", [this, proximo] {
            leCampos();
            if (FNavegaItens(m_cx, *m_e, proximo))
                QApplication::beep();
            aplica();
        });
    botao("btTransferencia", [this] { PRecebeTransferencias(*this); });
    botao("btPesqNfe", [this] {
        leCampos();
        PImportaNFe(*this);
        aplica();
    });
    botao("BtConfigurar", [this] { BtConfigurarClick(this, m_cx); });
    botao("BtIncModelos", [this] { TCadModeloNF::PMostraDe(this, m_cx); });
    for (const char *nome : {"CodOper", "CodFornec", "NumeroNf"})
        if (auto *ed = qobject_cast<QLineEdit *>(m_controles.value(QString::fromLatin1(nome))))
            connect(ed, &QLineEdit::textEdited, this, [this, ed] {
                m_e->defineTexto(ed->objectName(), ed->text());
                m_e->NumeroNfChange();
                m_controles.value(QStringLiteral("BtParcelas"))
                    ->setEnabled(m_e->campo(QStringLiteral("BtParcelas")).habilitado);
            });
    botao("BtParcelas", [this] {
        leCampos();
        PAbreParcelasPagar(*this);
    });
    botao("BtParcelaFrete", [this] {
        leCampos();
        PAbreParcelasFrete(*this);
    });
    ligaDocumentoOrigem(*this);
    ligaCompanheirosItem(*this);
    ligaImportacaoOc(*this);
    m_controles.value(QStringLiteral("BtIncModelos"))->setToolTip(QStringLiteral("Pesquisar Modelos NF"));
    m_controles.value(QStringLiteral("BtFinalizaNf"))
        ->setToolTip(QStringLiteral("Finaliza a Nf e gera contas a pagar"));
    connect(PageEntProd, &QTabWidget::currentChanged, this, [this](int i) {
        const PaginaEntrada p = i == 0   ? PaginaEntrada::Cabecalho
                                : i == 1 ? PaginaEntrada::Itens
                                         : PaginaEntrada::LivrosFiscais;
        if (p == m_e->pagina)
            return;
        leCampos();
        if (const shell::Recusa r = PageEntProdChange(m_cx, *m_e, p)) {
            aplica();
            shell::mostraRecusa(this, r);
            return;
        }
        m_e->pagina = p;
        // The items of an entry consulted: its first item looked at, as after a save.
        if (p == PaginaEntrada::Itens && m_e->EntradaMostrada && m_e->modoItem == ModoTela::Nenhum &&
            m_e->modoCab == ModoTela::Consulta) {
            const ResultadoOpcaoEntrada r = PVoltaConsItens(m_cx, *m_e, {});
            if (m_e->produtoItem && m_e->produtoItem->controleLote && m_e->parametros().controleLote)
                m_e->campo(QStringLiteral("btLote")).habilitado = true;
            mostraResultado(r);
            return;
        }
        // The items of an entry on screen: its first item shown.
        if (p == PaginaEntrada::Itens && m_e->EntradaMostrada && m_e->modoItem == ModoTela::Nenhum) {
            const db::Resultado itens =
                FMontaSqlNfEntrI(m_cx, m_e->sessao().CodEmpresaAtual, m_e->texto(QStringLiteral("NumeroNf")),
                                 true, {}, {}, m_e->texto(QStringLiteral("CodFornec")));
            PMostraItem(*m_e, m_cx, itens, 0);
            aplica();
            return;
        }
        // Changing tab outside a mode starts that tab idle.
        if (m_e->modoCab == ModoTela::Nenhum && m_e->modoItem == ModoTela::Nenhum) {
            m_e->PHabilitaOpcao();
            aplica();
        } else if (p == PaginaEntrada::Cabecalho) {
            aplica(); // the header's buttons as the items left them
        }
    });
    resize(sizeHint());
}

void TFEntProd::leCampos()
{
    for (auto it = m_controles.cbegin(); it != m_controles.cend(); ++it) {
        if (!m_e->campos().count(it.key()))
            continue;
        if (auto *ed = qobject_cast<QLineEdit *>(it.value()); ed && !ed->isReadOnly())
            m_e->defineTexto(it.key(), shell::textoDigitado(ed));
        else if (auto *cb = qobject_cast<QCheckBox *>(it.value()))
            m_e->campo(it.key()).marcado = cb->isChecked();
    }
}

void TFEntProd::aplica()
{
    for (const auto &[nome, c] : m_e->campos()) {
        QWidget *w = m_controles.value(nome);
        if (!w)
            continue;
        w->setEnabled(c.habilitado);
        w->setVisible(c.visivel);
        if (auto *ed = qobject_cast<QLineEdit *>(w)) {
            if (shell::textoDigitado(ed) != c.texto)
                ed->setText(c.texto);
        } else if (auto *lista = qobject_cast<QComboBox *>(w); lista && !FCampoDaLista(nome).isEmpty()) {
            aplicaListaEntrada(lista, *m_e);
        } else if (auto *cb = qobject_cast<QCheckBox *>(w)) {
            cb->setChecked(c.marcado);
        } else if (auto *b = qobject_cast<QPushButton *>(w); b && nome == QLatin1String("btTransferencia")) {
            if (!c.texto.isEmpty())
                b->setText(c.texto);
        } else if (auto *l = qobject_cast<QLabel *>(w); l && nome == QLatin1String("LbSTConhec")) {
            if (!c.texto.isEmpty())
                l->setText(c.texto);
        }
    }
    m_lotesSeries->mostra(*m_e);
    if (auto *proj = m_controles.value(QStringLiteral("CodProj")))
        proj->setToolTip(m_e->dicaProjeto);
    PageEntProd->setTabVisible(1, m_e->paginaItensVisivel);
    PageEntProd->setTabVisible(2, m_e->paginaLivrosVisivel);
    const int pagina = m_e->pagina == PaginaEntrada::Cabecalho ? 0
                       : m_e->pagina == PaginaEntrada::Itens   ? 1
                                                               : 2;
    if (PageEntProd->currentIndex() != pagina)
        PageEntProd->setCurrentIndex(pagina);
    PageEntProd->setVisible(!m_e->listaEntradasVisivel);
    GridNfEntrC->setVisible(m_e->listaEntradasVisivel);
    if (m_e->listaEntradasVisivel) {
        const db::Resultado &r = m_e->entradasPesquisadas;
        GridNfEntrC->setRowCount(r.quantidade());
        for (int i = 0; i < r.quantidade(); ++i) {
            const db::Linha &l = r[i];
            const QStringList t{l.texto(u"NOME").trimmed(),
                                l.texto(u"NUMERONF").trimmed(),
                                l.texto(u"SERIE").trimmed(),
                                l.data(u"DT_EMISSAO").toString(QStringLiteral("dd/MM/yyyy")),
                                l.data(u"DT_ENTRADA").toString(QStringLiteral("dd/MM/yyyy")),
                                l.decimal(u"TOTALNF").texto(2, QLatin1Char(','))};
            for (int c = 0; c < t.size(); ++c)
                GridNfEntrC->setItem(i, c, new QTableWidgetItem(t.at(c)));
        }
        GridNfEntrC->setCurrentCell(0, 0);
        GridNfEntrC->setFocus();
    }
    BarraStatus->setText(m_e->status);
    if (!m_e->listaEntradasVisivel && !m_e->foco.isEmpty())
        if (QWidget *f = m_controles.value(m_e->foco); f && f->isEnabled() && f->isVisible())
            f->setFocus(Qt::TabFocusReason); // as Enter arrives: what is typed replaces the text
}

void TFEntProd::mostraResultado(const ResultadoOpcaoEntrada &r)
{
    aplica();
    if (!r.recusa.avisos.empty())
        shell::mostraAvisos(r.recusa.avisos);
    if (!r.recusa.texto.isEmpty())
        shell::mostraRecusa(this, r.recusa);
    switch (r.acao) {
    case AcaoOpcaoEntrada::CancelaOpcao:
        BtCancelarClick();
        break;
    case AcaoOpcaoEntrada::Exclui:
        // The item option deletes the item on screen; the header's deletes the entry.
        if (m_e->modoItem == ModoTela::Exclusao)
            BtOkItensClick();
        else
            BtOkClick();
        break;
    case AcaoOpcaoEntrada::AbreListagem:
        PAbreListagemNotas(*this);
        break;
    case AcaoOpcaoEntrada::AbrePesquisa:
        if (std::optional<db::Resultado> r2 = TFPesqEntProd::FPesquisa(this, m_cx, m_e->sessao())) {
            PMostraEntradasPesquisadas(*m_e, std::move(*r2));
            aplica();
        } else {
            m_e->PHabilitaOpcao();
            aplica();
        }
        break;
    default:
        break;
    }
}

void TFEntProd::BtIncClick()
{
    leCampos();
    mostraResultado(m_e->PEscolheOpcao(shell::Botao::Incluir));
}

void TFEntProd::BtAltClick()
{
    leCampos();
    mostraResultado(compras::BtAltClick(*m_e, m_cx));
}

void TFEntProd::BtExcClick()
{
    leCampos();
    mostraResultado(compras::BtExcClick(*m_e, m_cx));
}

void TFEntProd::BtConsClick()
{
    leCampos();
    mostraResultado(compras::BtConsClick(*m_e, m_cx));
}

void TFEntProd::BtListaClick()
{
    leCampos();
    mostraResultado(compras::BtListaClick(*m_e, m_cx));
}

void TFEntProd::BtPesqClick()
{
    leCampos();
    mostraResultado(compras::BtPesqClick(*m_e));
}

void TFEntProd::BtOkClick()
{
    leCampos();
    if (m_e->modoCab == ModoTela::Inclusao || m_e->modoCab == ModoTela::Alteracao) {
        const shell::Recusa r = FValidaCabecalho(m_cx, *m_e, QDate::currentDate());
        aplica();
        if (!shell::mostraRecusa(this, r)) {
            if (FRecusaAbandonaEntrada(r))
                BtCancelarClick();
            return;
        }
        // The utility invoice's complement, before the save; cancelled, nothing is saved.
        if (m_e->modoItem == ModoTela::Nenhum && !FComplementaDadosNF(this, m_cx, *m_e))
            return;
        if (m_e->modoCab == ModoTela::Alteracao && m_e->modoItem == ModoTela::Nenhum &&
            !FSenhaAlteraNf(this, m_cx, *m_e))
            return;
    } else if (m_e->modoCab == ModoTela::Exclusao && m_e->modoItem == ModoTela::Nenhum) {
        const shell::Recusa r = FValidaExclusaoEntrada(m_cx, *m_e);
        aplica();
        if (!shell::mostraRecusa(this, r))
            return;
        if (!FSenhaAlteraNf(this, m_cx, *m_e))
            return;
    }
    // The save belongs to the writer the program installs; without it nothing typed is taken as saved.
    if (!gravaCabecalho()) {
        shell::mostraMensagem(
            shell::TipoMensagem::Aviso, {},
            QStringLiteral("A gravação da nota de entrada não está instalada; nada foi gravado."));
        return;
    }
    const shell::Recusa r = gravaCabecalho()(*this);
    aplica();
    shell::mostraRecusa(this, r);
}

void TFEntProd::BtCancelarClick()
{
    leCampos();
    const shell::Recusa r = compras::BtCancelarClick(*m_e, m_cx);
    aplica();
    shell::mostraRecusa(this, r);
}

void TFEntProd::BtItensClick(ModoTela modo)
{
    leCampos();
    const shell::Botao b = modo == ModoTela::Inclusao    ? shell::Botao::Incluir
                           : modo == ModoTela::Alteracao ? shell::Botao::Alterar
                                                         : shell::Botao::Excluir;
    if (!shell::FNivelPermiteBotao(m_e->nivel(), b))
        return;
    mostraResultado(m_itens->BtItensClick(modo));
}

void TFEntProd::BtOkItensClick()
{
    if (m_e->modoItem == ModoTela::Nenhum || m_e->modoItem == ModoTela::Consulta) {
        BtOkClick();
        return;
    }
    leCampos();
    const shell::Recusa r = m_itens->BtOkItensClick();
    aplica();
    shell::mostraRecusa(this, r);
}

bool TFEntProd::localizaEntrada()
{
    leCampos();
    const ModoTela m = m_e->modoCab;
    if (m != ModoTela::Consulta && m != ModoTela::Alteracao && m != ModoTela::Exclusao)
        return false;
    if (!m_e->preenchido(QStringLiteral("NumeroNf")) || !m_e->preenchido(QStringLiteral("CodFornec")))
        return false;
    const QString numero = m_e->texto(QStringLiteral("NumeroNf")).toUpper();
    const db::Resultado r = FMontaSqlNfEntrC(m_cx, m_e->sessao().CodEmpresaAtual,
                                             m_e->texto(QStringLiteral("CodFornec")), numero);
    if (r.vazio()) {
        m_e->defineTexto(QStringLiteral("NumeroNf"), {});
        m_e->foco = QStringLiteral("NumeroNf");
        aplica();
        shell::mostraRecusa(this,
                            shell::Recusa::de(QStringLiteral("Cabeçalho não cadastrado para esta empresa."),
                                              QStringLiteral("NumeroNf")));
        return true;
    }
    const shell::Recusa recusa = PMOstraDados(*m_e, m_cx, r.primeira());
    PCarregaComplementoNF(m_cx, *m_e);
    if (recusa) {
        aplica();
        shell::mostraRecusa(this, recusa);
        BtCancelarClick();
        return true;
    }
    shell::mostraAvisos(recusa.avisos);
    if (m == ModoTela::Consulta) {
        m_e->PVoltaCons();
        aplica();
        return true;
    }
    m_e->EntradaMostrada = true;
    mostraResultado(m_e->PExecutaOpcao());
    return true;
}

void TFEntProd::escolheDaLista(int linha)
{
    const db::Resultado &r = m_e->entradasPesquisadas;
    if (linha < 0 || linha >= r.quantidade())
        return;
    const db::Linha l = r[linha];
    m_e->listaEntradasVisivel = false;
    m_e->paginaItensVisivel = true;
    PVoltaDaPesquisa(*m_e);
    const shell::Recusa mostrada = PMOstraDados(*m_e, m_cx, l);
    PCarregaComplementoNF(m_cx, *m_e);
    m_e->PVoltaCons();
    aplica();
    shell::mostraAvisos(mostrada.avisos);
}

void TFEntProd::pressionaTecla(int numero)
{
    leCampos();
    const QString nome = m_e->FBotaoDaTecla(numero);
    if (nome == QLatin1String("F6")) {
        PAbreListagemNotas(*this);
        return;
    }
    if (auto *b = qobject_cast<QPushButton *>(m_controles.value(nome)); b && b->isEnabled() && b->isVisible())
        b->click();
}

bool TFEntProd::FTeclaEnter(int &tecla)
{
    QWidget *f = QApplication::focusWidget();
    if (f == GridNfEntrC) {
        escolheDaLista(GridNfEntrC->currentRow());
        return true;
    }
    // A control the model does not describe (the book page's amounts) only moves on.
    if (f && isAncestorOf(f) && !m_controles.contains(f->objectName()))
        return shell::TFrmChildBasico::FTeclaEnter(tecla);
    if (f &&
        (f->objectName() == QLatin1String("NumeroNf") || f->objectName() == QLatin1String("CodFornec"))) {
        if (localizaEntrada())
            return true;
    }
    if (f) {
        // The items page's fields and the header's values and CFOPs.
        leCampos();
        const QString foco = std::exchange(m_e->foco, QString());
        if (const std::optional<shell::Recusa> r = m_itens->checaCampo(f->objectName())) {
            // A check that names where to go next moves there instead of the next field.
            const bool moveu = !m_e->foco.isEmpty() && m_e->foco != f->objectName();
            // Otherwise Enter goes on from the field left, not from where an earlier step had been.
            if (m_e->foco.isEmpty())
                m_e->foco = f->objectName();
            aplica();
            if (!shell::mostraRecusa(this, *r) || moveu)
                return true;
            return shell::TFrmChildBasico::FTeclaEnter(tecla);
        }
        m_e->foco = foco;
    }
    if (f && (m_e->modoCab == ModoTela::Inclusao || m_e->modoCab == ModoTela::Alteracao)) {
        leCampos();
        // The focus the mode's start named (CodOper) is not where Enter goes on from: left in the
        // model, aplica() went back to it and Enter moved from there.
        m_e->foco.clear();
        const shell::Recusa r = checaCampo(f->objectName());
        aplica();
        if (!shell::mostraRecusa(this, r)) {
            if (FRecusaAbandonaEntrada(r))
                BtCancelarClick();
            return true;
        }
        if (!m_e->foco.isEmpty() && m_e->foco != f->objectName())
            return true; // the check moved on itself
        if (FAbreListaDoCodigoVazio(m_controles, *m_e, f->objectName()))
            return true;
        // The key of an entry is its number and supplier: the series and the buttons beside the
        // number are reached with Tab.
        if (f->objectName() == QLatin1String("NumeroNf"))
            if (QWidget *fornec = m_controles.value(QStringLiteral("CodFornec"));
                fornec && fornec->isEnabled() && fornec->isVisible()) {
                fornec->setFocus(Qt::TabFocusReason);
                return true;
            }
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

shell::Recusa TFEntProd::checaCampo(const QString &nome)
{
    const QDate hoje = QDate::currentDate();
    const auto eh = [&nome](std::initializer_list<const char *> nomes) {
        for (const char *n : nomes)
            if (nome == QLatin1String(n))
                return true;
        return false;
    };
    EntradaProdutos &e = *m_e;
    if (eh({"CodOper", "MostraOperacao"})) {
        const shell::Recusa r = CodOperExit2(
            e, shell::FValorParametro(m_cx, "PARAFAT", "OBRIGATORIOOCENTPROD") == QLatin1String("S"));
        PHabilitaTransferencia(*this);
        return r;
    }
    if (eh({"CodFornec"})) {
        // Left blank with Enter: the supplier is picked from the search.
        if (e.campo(nome).habilitado && !e.preenchido(nome))
            if (const std::optional<shell::ItemPesquisa> f =
                    cadastros::TFPesqFornece::FEscolhe(this, &m_cx)) {
                e.defineTexto(nome, f->codigo);
                e.defineTexto(QStringLiteral("MostraFornec"), f->nome);
            }
        return CodFornecExit2(m_cx, e);
    }
    if (eh({"NumeroNf"}))
        return NumeroNfExit2(e);
    if (eh({"NFOrigem"}))
        return NFOrigemExit(*this);
    if (eh({"CodPrazo", "MostraPrazo"}))
        return CodPrazoExit2(m_cx, e);
    if (eh({"Dt_Emissao"})) {
        shell::Recusa r = Dt_EmissaoExit2(e, hoje);
        const OperacaoEntrada *op = e.operacaoAtual();
        if (r.aceita() && op && op->sim("GERAPAGAR"))
            e.defineTexto(QStringLiteral("HistPagar"),
                          FTextoHistoricoPagar(e.texto(QStringLiteral("NumeroNf")),
                                               e.texto(QStringLiteral("Dt_Emissao")),
                                               e.texto(QStringLiteral("MostraFornec"))));
        return r;
    }
    if (eh({"Dt_Entrada", "HoraEntr"}))
        return Dt_EntradaExit2(e, hoje);
    if (eh({"CifFob", "MostraTipoFrete"})) {
        const shell::Recusa r = CifFobExit2(e);
        VencFreteConhChange(e);
        // FOB asks its due date next while none is typed.
        if (!r && e.campo(QStringLiteral("VencFreteConh")).habilitado &&
            !e.preenchido(QStringLiteral("VencFreteConh")))
            e.foco = QStringLiteral("VencFreteConh");
        return r;
    }
    if (eh({"VencFreteConh"})) {
        const shell::Recusa r = VencFreteConhExit2(
            e, shell::FValorParametro(m_cx, "PARANF", "PERMITEVENCTOFRETEEMBRANCO") == QLatin1String("S"),
            hoje);
        VencFreteConhChange(e);
        return r;
    }
    if (eh({"TotalNf"})) {
        ContextoTotalNf c;
        c.contasPagarNoFinal =
            shell::FValorParametro(m_cx, "PARANF", "GERARECEBERBASECFOP") == QLatin1String("S") &&
            shell::FValorParametro(m_cx, "PARAFAT", "GERACONTASPAGARFINAL") == QLatin1String("S");
        return TotalNfExit2(e, c, false);
    }
    if (eh({"DescPerc"}))
        return DescPercExit2(e);
    if (eh({"CodTranspt"})) {
        // Left blank with Enter: the carrier is picked from the search.
        if (e.campo(nome).habilitado && !e.preenchido(nome))
            if (const auto t = cadastros::TFPesqTransportadora::FEscolhe(this, m_cx)) {
                e.defineTexto(nome, t->codigo);
                e.defineTexto(QStringLiteral("MostraTransportadora"), t->nome);
                e.defineTexto(QStringLiteral("PlacaVeiculo"), t->placa);
            }
        return CodTransptExit2(m_cx, e);
    }
    if (eh({"NumeroOc"}))
        return NumeroOcExit2Tela(*this);
    if (eh({"AliqIcmConhec"}))
        return FValidaAliqIcmConhec(e);
    if (eh({"ModeloNF"}))
        return ModeloNFExit2(m_cx, e);
    if (eh({"CodProj"}))
        return CodProjExit2(m_cx, e);
    if (eh({"NOPConh"}))
        return NOPConhExit2(m_cx, e);
    if (eh({"SitFreteConhec", "MostraSitFrete"}))
        return SitFreteConhecExit2(e);
    if (eh({"NumeroConhec"})) {
        if (shell::Recusa r = NumeroConhecExit(m_cx, e); r || !e.preenchido(QStringLiteral("NumeroConhec")))
            return r;
        shell::Recusa r = NumeroConhecExit2(m_cx, e);
        // A new bill: its values are typed next.
        if (!r && e.campo(QStringLiteral("Especie")).habilitado) {
            e.foco = QStringLiteral("FreteConhec");
            PLimpaDadosConhecimento(e);
        }
        return r;
    }
    if (eh({"FreteConhec", "BaseIcmConhec"})) {
        shell::Recusa r = nome == QLatin1String("FreteConhec") ? FreteConhecExit2(e) : shell::Recusa{};
        if (!r)
            BaseIcmConhecChange(e);
        return r;
    }
    if (eh({"ContaCxa", "MostraContaCxa"}))
        return ContaCxaExit2(m_cx, e, nome == QLatin1String("MostraContaCxa"));
    if (eh({"TotalNfConhec"}))
        return TotalNfConhecExit2(e);
    if (eh({"PlacaVeiculo"}))
        return PlacaVeiculoExit2(e, shell::FValorParametro(m_cx, "PARANF", "OBRIGAINFORMARPLACA") ==
                                        QLatin1String("S"));
    if (eh({"Dt_ConhecFrete"}))
        return Dt_ConhecFreteExit2(e, hoje);
    if (eh({"CodEmpresa", "MostraEmpresa"}))
        return CodEmpresaExit2(m_cx, e);
    if (eh({"TipoDocto", "MostraTipoDocto"}))
        return TipoDoctoExit2(m_cx, e);
    if (eh({"CentroCusto", "MostraCentroCusto"}))
        return CentroCustoExit2(m_cx, e);
    return {};
}

bool TFEntProd::FTeclaEsc(int &tecla)
{
    leCampos();
    if (const std::optional<shell::Recusa> r = m_itens->FTeclaEscItens()) {
        aplica();
        shell::mostraRecusa(this, *r);
        return true;
    }
    if (m_e->listaEntradasVisivel) {
        PVoltaDaPesquisa(*m_e);
        aplica();
        return true;
    }
    if (m_e->modoCab != ModoTela::Nenhum || m_e->modoItem != ModoTela::Nenhum) {
        // From items that cannot be finalised (an entry consulted) Esc leaves the entry: idle on the header.
        const bool saiDaNota =
            m_e->pagina == PaginaEntrada::Itens && !m_e->campo(QStringLiteral("BtFinalizaNf")).habilitado;
        const shell::Recusa r = compras::BtCancelarClick(*m_e, m_cx);
        if (r.aceita() && saiDaNota) {
            m_e->PCamposLimpa(ParteCampos::Todas);
            m_e->pagina = PaginaEntrada::Cabecalho;
        }
        aplica();
        shell::mostraRecusa(this, r);
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

void TFEntProd::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    if (m_ativado)
        return;
    m_ativado = true;
    // The activation's warnings once the window is up, not while the menu still creates it.
    QTimer::singleShot(0, this, [this] {
        const std::vector<shell::Aviso> avisos =
            FAtivaEntradaProdutos(m_cx, m_e->sessao(), m_e->parametros());
        shell::mostraAvisos(avisos);
        PContaTransferencias(*this);
        aplica();
    });
}

void TFEntProd::changeEvent(QEvent *evento)
{
    shell::TFrmChildBasico::changeEvent(evento);
    // Back in front of the others: the header's focus as the mode wants it. Back from a dialog it opened
    // (a search, a list) the focus stays where the dialog left it.
    if (evento->type() == QEvent::ActivationChange && !isActiveWindow())
        m_saiuParaDialogo = QApplication::activeModalWidget() != nullptr;
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && m_saiuParaDialogo) {
        m_saiuParaDialogo = false;
        return;
    }
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && m_ativado &&
        !QApplication::activeModalWidget()) {
        leCampos();
        m_e->FormActivate();
        PContaTransferencias(*this);
        aplica();
    }
}

void TFEntProd::closeEvent(QCloseEvent *evento)
{
    FechamentoEntrada f;
    const OperacaoEntrada *op = m_e->operacaoAtual();
    f.geraLivros = op ? op->coluna("GERALIVROS") : QString();
    f.entradaAberta = m_e->EntradaMostrada && m_e->preenchido(QStringLiteral("NumeroNf"));
    const auto col = [this](const char *c) {
        return shell::FValorDigitado(m_e->registroEntrada.value(QString::fromLatin1(c)));
    };
    f.totalNf = col("TOTALNF");
    f.baseIcm = col("BASEICM");
    f.isentoIcm = col("ISENTOICM");
    f.outrasIcm = col("OUTRASICM");
    if (const shell::Recusa r = FPodeFecharEntradaProdutos(f)) {
        shell::mostraRecusa(this, r);
        evento->ignore();
        if (QWidget *w = window())
            w->showMinimized();
        return;
    }
    shell::TFrmChildBasico::closeEvent(evento);
}

// ---- "Pesquisa de Entradas" ----

TFPesqEntProd::TFPesqEntProd(db::Conexao &conexao, shell::Sessao sessao, QWidget *parent)
    : QDialog(parent), m_cx(conexao), m_sessao(std::move(sessao))
{
    setObjectName(QStringLiteral("FPesqEntProd"));
    setWindowTitle(QString::fromUtf8(kCaptionPesqEntProd));
    auto *g = new QGridLayout(this);
    const auto edit = [this](const char *nome, int tamanho) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        if (tamanho)
            e->setMaxLength(tamanho);
        e->installEventFilter(this);
        return e;
    };
    CodFornece = edit("CodFornece", 6);
    MostraFornecedor = edit("MostraFornecedor", 0);
    MostraFornecedor->setReadOnly(true);
    MostraFornecedor->setFocusPolicy(Qt::NoFocus);
    MostraFornecedor->setMinimumWidth(260);
    DataIni = edit("DataIni", 10);
    DataIni->setInputMask(QStringLiteral("99/99/9999"));
    DataIni->setToolTip(QStringLiteral("Data inicial para pesquisa"));
    DataFim = edit("DataFim", 10);
    DataFim->setInputMask(QStringLiteral("99/99/9999"));
    DataFim->setToolTip(QStringLiteral("Data final para pesquisa"));
    CkDataEmissao = new QCheckBox(QStringLiteral("Data de Emissão"), this);
    CkDataEmissao->setObjectName(QStringLiteral("CkDataEmissao"));
    CkDataEmissao->installEventFilter(this);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor")), 0, 0);
    g->addWidget(CodFornece, 0, 1);
    g->addWidget(MostraFornecedor, 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Período para pesquisa:")), 1, 0);
    g->addWidget(DataIni, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("a")), 1, 2, Qt::AlignCenter);
    g->addWidget(DataFim, 1, 3);
    g->addWidget(CkDataEmissao, 1, 4);
    auto *h = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    for (auto [b, n] :
         {std::pair{BtOk, "BtOk"}, std::pair{BtLimpar, "BtLimpar"}, std::pair{BtCancelar, "BtCancelar"}}) {
        b->setObjectName(QString::fromLatin1(n));
        // Enter on a button presses it (the fields' Enter only moves on).
        b->setAutoDefault(true);
        h->addWidget(b);
    }
    g->addLayout(h, 2, 0, 1, 5);
    connect(BtOk, &QPushButton::clicked, this, &TFPesqEntProd::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFPesqEntProd::BtLimparClick);
    connect(BtCancelar, &QPushButton::clicked, this, [this] {
        BtLimparClick();
        reject();
    });
    connect(CodFornece, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.trimmed().isEmpty())
            MostraFornecedor->clear();
    });
    // Both dates start on the movement date.
    DataIni->setText(m_sessao.DataMovAtual);
    DataFim->setText(m_sessao.DataMovAtual);
}

std::optional<db::Resultado> TFPesqEntProd::FPesquisa(QWidget *pai, db::Conexao &conexao,
                                                      const shell::Sessao &sessao)
{
    TFPesqEntProd d(conexao, sessao, pai);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.entradas();
}

bool TFPesqEntProd::CodForneceExit2()
{
    const ResultadoFornecedorPesquisa r = compras::CodForneceExit2(m_cx, CodFornece->text());
    if (r.recusada()) {
        CodFornece->clear();
        shell::mostraRecusa(this, r);
        CodFornece->setFocus();
        return false;
    }
    CodFornece->setText(r.codFornece);
    MostraFornecedor->setText(r.nome);
    return true;
}

void TFPesqEntProd::BtOkClick()
{
    ResultadoPesquisaEntradas r = FPesquisaEntradas(
        m_cx, m_sessao, {CodFornece->text(), DataIni->text(), DataFim->text(), CkDataEmissao->isChecked()});
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        if (r.campo == QLatin1String("DataIni") || r.campo == QLatin1String("DataFim")) {
            QLineEdit *d = r.campo == QLatin1String("DataIni") ? DataIni : DataFim;
            if (r.texto.contains(QLatin1String("branco")))
                d->setText(m_sessao.DataMovAtual);
            d->setFocus();
        } else if (r.entradas.vazio() && r.campo == QLatin1String("CodFornece")) {
            if (r.limpaCampo)
                CodFornece->clear();
            else
                BtLimparClick();
            CodFornece->setFocus();
        }
        return;
    }
    m_entradas = std::move(r.entradas);
    accept();
}

void TFPesqEntProd::BtLimparClick()
{
    CodFornece->clear();
    MostraFornecedor->clear();
    DataIni->clear();
    DataFim->clear();
    CodFornece->setFocus();
}

bool TFPesqEntProd::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter on an empty supplier opens the supplier search; left without a choice, the code stays
            // empty (every supplier).
            if (objeto == CodFornece && CodFornece->text().trimmed().isEmpty()) {
                if (const std::optional<shell::ItemPesquisa> f =
                        cadastros::TFPesqFornece::FEscolhe(this, &m_cx)) {
                    CodFornece->setText(f->codigo);
                    MostraFornecedor->setText(f->nome);
                } else {
                    CodFornece->setFocus();
                    return true;
                }
            } else if (objeto == CodFornece && !CodForneceExit2()) {
                return true;
            } else if (objeto == DataIni || objeto == DataFim) {
                // The period's check, speaking of the date being left.
                const bool ini = objeto == DataIni;
                const shell::ResultadoPeriodo p = shell::validaPeriodo(
                    DataIni->text(), DataFim->text(),
                    ini ? QStringLiteral("Data inicial") : QStringLiteral("data inicial"),
                    ini ? QStringLiteral("data final") : QStringLiteral("Data final"),
                    ini ? QStringLiteral("Ini") : QStringLiteral("Fim"), true, m_sessao.dataMovimento(),
                    m_sessao.AnoBase);
                if (!p.ok()) {
                    shell::mostraRecusa(this, p.recusa);
                    QLineEdit *d = p.foco == shell::ResultadoPeriodo::Campo::Final ? DataFim : DataIni;
                    if (p.recusa.limpaCampo)
                        d->clear();
                    d->setFocus();
                    return true;
                }
            }
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFPesqEntProd::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        // A first Esc clears, a second one closes.
        const auto vazia = [](QLineEdit *e) {
            return QString(e->text()).remove(QLatin1Char('/')).trimmed().isEmpty();
        };
        if (vazia(DataIni) && vazia(DataFim)) {
            reject();
        } else {
            BtLimparClick();
            DataIni->setFocus();
        }
        return;
    }
    QDialog::keyPressEvent(evento);
}

} // namespace compras
