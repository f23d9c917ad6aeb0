#include "billing/faturamento/ui/Fatura.h"
#include "billing/faturamento/ui/PagamentosTela.h"

#include "billing/faturamento/CargaAbertura.h"
#include "billing/faturamento/ConclusaoFatura.h"
#include "billing/faturamento/LinhasNota.h"
#include "billing/faturamento/NumeroNota.h"
#include "billing/faturamento/ReceberFatura.h"
#include "billing/faturamento/TransporteNota.h"
#include "billing/faturamento/ValidacaoFatura.h"
#include "billing/faturamento/ui/InfoImportacaoNFE.h"

#include "billing/digitacao/ui/DigEmNf.h"
#include "billing/digitacao/ui/SenhaAutorizEntrada.h"
#include "billing/parcelas/ui/ConfObserv.h"
#include "billing/parcelas/ui/DadosClienteAv.h"
#include "billing/parcelas/ui/ParcelasRec.h"
#include "billing/regras/EstoqueEntrada.h"
#include "registers/AcessoCadastros.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QAbstractItemView>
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
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace faturamento {

namespace {

// Esc pressed in an open list: the list closes as usual, then `acao` runs.
class EscNaLista : public QObject
{
public:
    EscNaLista(QObject *dono, std::function<void()> acao) : QObject(dono), m_acao(std::move(acao)) {}
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape)
            QMetaObject::invokeMethod(this, m_acao, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_acao;
};

// The plate takes three letters, then four digits, as it is typed.
class TeclasPlaca : public QObject
{
public:
    explicit TeclasPlaca(QLineEdit *placa) : QObject(placa), m_placa(placa) {}
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const QString t = static_cast<QKeyEvent *>(evento)->text();
        if (t.size() != 1 || !t.front().isPrint())
            return false;
        return !FPlacaAceitaTecla(m_placa->text(), int(m_placa->selectedText().size()), t.front());
    }

private:
    QLineEdit *m_placa;
};

QPointer<TFFatura> &unico()
{
    static QPointer<TFFatura> f;
    return f;
}

QString dinheiro(const Decimal &v, int casas = 2)
{
    return shell::FArredonda(casas, v).texto(casas, QLatin1Char(','));
}

QLineEdit *campo(QWidget *pai, const char *nome, int largura, int tamanho = 0, bool valor = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFixedWidth(largura);
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    if (valor)
        e->setAlignment(Qt::AlignRight);
    return e;
}

void somenteLeitura(QLineEdit *e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
}

QLabel *rotulo(QWidget *pai, const QString &texto, const char *nome = nullptr)
{
    auto *l = new QLabel(texto, pai);
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// A column of captions over fields, in a group.
// A code field in a row of its own, so that its look-up list goes right after it.
QWidget *comLista(QWidget *pai, QWidget *codigo)
{
    auto *w = new QWidget(pai);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(codigo);
    return w;
}

// A cash account as the field's mask shows it: 1010001 is 10.10.001.
QString contaMascarada(const QString &c)
{
    return c.size() == 7 ? c.left(2) + QLatin1Char('.') + c.mid(2, 2) + QLatin1Char('.') + c.mid(4) : c;
}

QGroupBox *grupo(QWidget *pai, const QString &titulo,
                 std::initializer_list<std::pair<QWidget *, QWidget *>> linhas, int colunas = 2)
{
    auto *g = new QGroupBox(titulo, pai);
    auto *l = new QGridLayout(g);
    l->setContentsMargins(6, 4, 6, 4);
    l->setHorizontalSpacing(6);
    l->setVerticalSpacing(3);
    int n = 0;
    for (const auto &[r, c] : linhas) {
        const int linha = n / colunas, coluna = (n % colunas) * 2;
        if (r)
            l->addWidget(r, linha, coluna);
        if (c)
            l->addWidget(c, linha, coluna + 1);
        ++n;
    }
    l->setColumnStretch(colunas * 2, 1);
    return g;
}

} // namespace

std::function<IExecutaFaturamento *()> &TFFatura::executaFaturamento()
{
    static std::function<IExecutaFaturamento *()> f;
    return f;
}

std::function<QString(QWidget *)> &TFFatura::nivelAcesso()
{
    static std::function<QString(QWidget *)> f = [](QWidget *w) {
        QString nivel;
        shell::FNivelAcesso(w, nivel);
        return nivel;
    };
    return f;
}

TFFatura *TFFatura::aberto()
{
    return unico().data();
}

void TFFatura::instala()
{
    TFDigEmNf::abreFaturamento() = [](TFDigEmNf &dig) {
        if (TFFatura *f = aberto()) {
            f->mostra();
            return;
        }
        db::Conexao *cx = dig.CnCorvane();
        if (!cx || !dig.entrada())
            return;
        auto *f = new TFFatura(dig, *cx);
        if (!f->abre()) {
            f->deleteLater();
            return;
        }
        unico() = f;
        f->mostra();
    };
}

TFFatura::TFFatura(TFDigEmNf &digEmNf, db::Conexao &conexao, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_dig(digEmNf), m_cx(conexao)
{
    setObjectName(QStringLiteral("FFatura"));
    setWindowTitle(kCaptionFatura);
    setAttribute(Qt::WA_DeleteOnClose);
    defineConexao(&conexao);
    m_f = std::make_unique<ModeloFatura>(*digEmNf.entrada(), conexao, digEmNf.entrada()->sessao(),
                                         nivelAcesso()(this));
    montaTela();
}

TFFatura::~TFFatura()
{
    if (unico() == this)
        unico() = nullptr;
}

bool TFFatura::abre()
{
    ResultadoAbertura r = m_f->FormCreate(QDate::currentDate());
    shell::mostraAvisos(r.avisos);
    if (r.pedeLiberacao) {
        // The shortage list comes before the release is asked here; the opening goes on with the text
        // typed (the prompt's loop until it is the password or cancelled).
        shell::mostraMensagem(shell::TipoMensagem::Informacao, {},
                              kMsgSemEstoqueSuficiente + m_f->ProdutosSemEstoque);
        r = m_f->liberaAbertura(digitaSenhaAutorizEntrada(this, m_cx));
        shell::mostraAvisos(r.avisos);
    } else if (!r.mensagemEstoque.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, r.mensagemEstoque);
    }
    if (r.fecha)
        return false;
    if (m_f->modoImpressao()) {
        mostraValores();
        modoImpressao();
        return true;
    }
    CBxBanco->addItems(FListaBancos(m_cx));
    CbxCarteira->addItems(FListaCarteiras(m_cx));
    m_f->FormActivate();
    mostraValores();
    return true;
}

void TFFatura::montaTela()
{
    auto *externo = new QVBoxLayout(this);
    externo->setContentsMargins(4, 4, 4, 0);
    externo->setSpacing(4);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    externo->addWidget(PageControl1);
    PageControl1->addTab(montaAbaFaturamento(), QStringLiteral("Faturamento"));
    PageControl1->addTab(montaAbaTransportadora(), QStringLiteral("Transportadora"));
    PageControl1->addTab(montaAbaEmbarque(), QStringLiteral("Embarque"));
    PageControl1->addTab(montaAbaComentarios(), QStringLiteral("Comentários"));
    PageControl1->addTab(montaAbaCamposLivres(), QStringLiteral("Campos Livres"));
    montaBotoes(externo);
    ligaValores();
    setMinimumSize(900, 560);
}

QWidget *TFFatura::montaAbaFaturamento()
{
    auto *fatur = new QWidget(PageControl1);
    fatur->setObjectName(QStringLiteral("Fatur"));
    auto *gf = new QGridLayout(fatur);
    gf->setContentsMargins(6, 6, 6, 6);
    gf->setSpacing(4);

    gf->addLayout(montaTopo(fatur), 0, 0, 1, 3);
    QGroupBox *descontos = grupoDescontos(fatur);
    montaContasReceber(fatur);
    QGroupBox *frete = grupoFrete(fatur);
    montaImpostos(fatur);
    QGroupBox *outros = grupoOutrosValores(fatur);
    montaFinal(fatur);
    QGroupBox *convenio = grupoPagamento(fatur);
    QGroupBox *compl_ = grupoComplemento(fatur);

    gf->addWidget(descontos, 1, 0);
    gf->addWidget(frete, 1, 1);
    gf->addWidget(ContasRec, 1, 2);
    gf->addWidget(gbImpostos, 2, 0, 1, 2);
    gf->addWidget(gbFinal, 2, 2);
    gf->addWidget(outros, 3, 0, 1, 2);
    gf->addWidget(convenio, 3, 2);
    gf->addWidget(compl_, 4, 0, 1, 2);
    montaPaginaComentarios(fatur);
    gf->addWidget(PageComentarios, 4, 2);
    gf->setRowStretch(5, 1);
    return fatur;
}

// The invoice's numbers, its kind, printing and copies.
QHBoxLayout *TFFatura::montaTopo(QWidget *fatur)
{
    NumOrdem = campo(fatur, "NumOrdem", 80, 8);
    Dt_Emissao = campo(fatur, "Dt_Emissao", 90, 10);
    NumNotaFiscal = campo(fatur, "NumNotaFiscal", 80, 8);
    CodDocto = campo(fatur, "CodDocto", 110, 11);
    for (QLineEdit *e : {NumOrdem, Dt_Emissao, NumNotaFiscal, CodDocto})
        somenteLeitura(e);
    Label3 = rotulo(fatur, QStringLiteral("Nº Nota Fiscal"), "Label3");
    rgTipoNota = new QGroupBox(QStringLiteral(" Tipo de Nota "), fatur);
    rgTipoNota->setObjectName(QStringLiteral("rgTipoNota"));
    {
        auto *l = new QHBoxLayout(rgTipoNota);
        l->setContentsMargins(6, 2, 6, 2);
        rgUnica = new QRadioButton(QStringLiteral("Única"), rgTipoNota);
        rgSerieD = new QRadioButton(QStringLiteral("Série D"), rgTipoNota);
        rgUnica->setChecked(true);
        l->addWidget(rgUnica);
        l->addWidget(rgSerieD);
        // The series of the choice: "Série D" proposes its next number to type over.
        connect(rgSerieD, &QRadioButton::toggled, this, [this](bool serieD) {
            if (m_mostrando)
                return;
            db::Conexao *remota = m_f->entrada().ConexaoNfRemota();
            const std::optional<EscolhaTipoNota> e = FEscolheTipoNota(
                remota ? *remota : m_cx, m_f->sessao().CodEmpresaAtual, serieD, m_f->EmiteNFSe);
            if (!e)
                return;
            leValores();
            m_f->SerieNF = e->serie;
            m_f->habilita.numNotaFiscal = e->numeroHabilitado;
            m_f->NumNotaFiscal = e->numeroProposto;
            NumNotaFiscal->setReadOnly(!e->numeroHabilitado);
            NumNotaFiscal->setFocusPolicy(e->numeroHabilitado ? Qt::StrongFocus : Qt::NoFocus);
            mostraValores();
        });
    }
    CheckImprimir = new QCheckBox(QStringLiteral("Imprimir"), fatur);
    CheckImprimir->setObjectName(QStringLiteral("CheckImprimir"));
    CheckImprimir->setChecked(true);
    CheckImprimir->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CheckImprimir, &QCheckBox::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("MenuCheckImprimir"));
        menu.addAction(QStringLiteral("&Marcado por Default"), this, [this] { Marcadopordefault1Click(); });
        menu.addAction(QStringLiteral("&Desmarcado por Default"), this,
                       [this] { DesmarcadoporDefault1Click(); });
        menu.exec(CheckImprimir->mapToGlobal(p));
    });
    connect(CheckImprimir, &QCheckBox::clicked, this, [this] { CheckImprimirClick(); });
    NoCopias = campo(fatur, "NoCopias", 40, 2, true);

    auto *topo = new QHBoxLayout;
    topo->setSpacing(6);
    for (auto [r, c] : std::initializer_list<std::pair<QWidget *, QWidget *>>{
             {rotulo(fatur, QStringLiteral("Nº Pedido")), NumOrdem},
             {rotulo(fatur, QStringLiteral("Emissão")), Dt_Emissao},
             {Label3, NumNotaFiscal},
             {rotulo(fatur, QStringLiteral("Nº Doc. Receber")), CodDocto}}) {
        topo->addWidget(r);
        topo->addWidget(c);
    }
    topo->addWidget(rgTipoNota);
    topo->addWidget(CheckImprimir);
    topo->addWidget(rotulo(fatur, QStringLiteral("Vias"), "LbVias"));
    topo->addWidget(NoCopias);
    topo->addStretch(1);
    return topo;
}

QGroupBox *TFFatura::grupoDescontos(QWidget *fatur)
{
    DescontoPerc = campo(fatur, "DescontoPerc", 80, 6, true);
    DescontoVlr = campo(fatur, "DescontoVlr", 100, 12, true);
    Label5 = rotulo(fatur, QStringLiteral("Desc. (%)"), "Label5");
    Label13 = rotulo(fatur, QStringLiteral("Desc. Valor"), "Label13");
    return grupo(fatur, QStringLiteral(" Descontos "), {{Label5, DescontoPerc}, {Label13, DescontoVlr}});
}

void TFFatura::montaContasReceber(QWidget *fatur)
{
    DescRec = campo(fatur, "DescRec", 90, 12, true);
    DescRec->setToolTip(QStringLiteral("Desconto em Valor"));
    CbxCarteira = new QComboBox(fatur);
    CbxCarteira->setObjectName(QStringLiteral("CbxCarteira"));
    CBxBanco = new QComboBox(fatur);
    CBxBanco->setObjectName(QStringLiteral("CBxBanco"));
    CbxCarteira->setMinimumWidth(150);
    CBxBanco->setMinimumWidth(150);
    ContasRec = grupo(fatur, QStringLiteral("Contas a Receber"),
                      {{rotulo(fatur, QStringLiteral("Desconto")), DescRec},
                       {rotulo(fatur, QStringLiteral("Carteira:")), CbxCarteira},
                       {rotulo(fatur, QStringLiteral("Banco:")), CBxBanco}},
                      1);
    ContasRec->setObjectName(QStringLiteral("ContasRec"));
}

QGroupBox *TFFatura::grupoFrete(QWidget *fatur)
{
    TipoFrete = new QComboBox(fatur);
    TipoFrete->setObjectName(QStringLiteral("TipoFrete"));
    TipoFrete->addItems({QStringLiteral("Pago"), QStringLiteral("A Pagar"), QStringLiteral("Autônomo")});
    Frete = campo(fatur, "Frete", 100, 12, true);
    TipoFreteAutonomo = campo(fatur, "TipoFreteAutonomo", 30, 1);
    TipoFreteAutonomo->setText(QStringLiteral("2"));
    return grupo(fatur, QStringLiteral(" Frete da NF "),
                 {{rotulo(fatur, QStringLiteral("Tipo")), TipoFrete},
                  {rotulo(fatur, QStringLiteral("Valor Frete"), "LbValorFrete"), Frete},
                  {rotulo(fatur, QStringLiteral("Por Conta 1/2"), "lbAutonomoPorConta"), TipoFreteAutonomo}},
                 1);
}

void TFFatura::montaImpostos(QWidget *fatur)
{
    BaseIcm = campo(fatur, "BaseIcm", 100, 0, true);
    ValorIcm = campo(fatur, "ValorIcm", 100, 0, true);
    ValorIpi = campo(fatur, "ValorIpi", 100, 0, true);
    BaseCalcSubsTrib = campo(fatur, "BaseCalcSubsTrib", 100, 0, true);
    IcmsSubsTrib = campo(fatur, "IcmsSubsTrib", 100, 0, true);
    VlrNota = campo(fatur, "VlrNota", 100, 0, true);
    gbImpostos =
        grupo(fatur, QStringLiteral(" Impostos "),
              {{rotulo(fatur, QStringLiteral("Base ICMS"), "LbBaseIcm"), BaseIcm},
               {rotulo(fatur, QStringLiteral("Valor ICMS"), "LbValorIcm"), ValorIcm},
               {rotulo(fatur, QStringLiteral("Valor IPI"), "LbValorIpi"), ValorIpi},
               {rotulo(fatur, QStringLiteral("Base Cálculo Subst. Tributária"), "lbBaseCalcSubsTrib"),
                BaseCalcSubsTrib},
               {rotulo(fatur, QStringLiteral("Icms Subst. Tributária"), "lbIcmsSubsTrib"), IcmsSubsTrib},
               {rotulo(fatur, QStringLiteral("Valor Nota"), "lbVlrNota"), VlrNota}});
    gbImpostos->setObjectName(QStringLiteral("gbImpostos"));
}

QGroupBox *TFFatura::grupoOutrosValores(QWidget *fatur)
{
    OutrasDespesas = campo(fatur, "OutrasDespesas", 100, 12, true);
    IPIImport = campo(fatur, "IPIImport", 100, 6, true);
    Seguro = campo(fatur, "Seguro", 100, 12, true);
    ImpostoImport = campo(fatur, "ImpostoImport", 100, 12, true);
    edVlrIcmsRed = campo(fatur, "edVlrIcmsRed", 100, 0, true);
    edINSS = campo(fatur, "edINSS", 100, 6, true);
    return grupo(fatur, QStringLiteral(" Outros Valores "),
                 {{rotulo(fatur, QStringLiteral("Outras Despesas:"), "lbOutrasDesp"), OutrasDespesas},
                  {rotulo(fatur, QStringLiteral("IPI Import (%):"), "LbIpiImport"), IPIImport},
                  {rotulo(fatur, QStringLiteral("Seguro:"), "lbSeguro"), Seguro},
                  {rotulo(fatur, QStringLiteral("Imposto Import.:"), "LbImpostoImport"), ImpostoImport},
                  {rotulo(fatur, QStringLiteral("Icms dispensado"), "lblIcmReduzido"), edVlrIcmsRed},
                  {rotulo(fatur, QStringLiteral("% INSS"), "lblINSS"), edINSS}});
}

// Delivery and exit, the invoice's value and the cash account.
void TFFatura::montaFinal(QWidget *fatur)
{
    DataEntrega = campo(fatur, "DataEntrega", 90, 10);
    HoraEntrega = campo(fatur, "HoraEntrega", 50, 5);
    DataSaida = campo(fatur, "DataSaida", 90, 10);
    HoraSaida = campo(fatur, "HoraSaida", 50, 5);
    DataEntrega->setInputMask(QStringLiteral("99/99/9999;_"));
    DataSaida->setInputMask(QStringLiteral("99/99/9999;_"));
    HoraEntrega->setInputMask(QStringLiteral("99:99;_"));
    HoraSaida->setInputMask(QStringLiteral("99:99;_"));
    ValorNotaFiscal = campo(fatur, "ValorNotaFiscal", 110, 0, true);
    somenteLeitura(ValorNotaFiscal);
    ContaCxa = campo(fatur, "ContaCxa", 90, 0);
    ContaCxa->setInputMask(QStringLiteral("99.99.999;_"));
    GerarLivroCaixa = new QCheckBox(QStringLiteral("Gerar Livro Caixa?"), fatur);
    GerarLivroCaixa->setObjectName(QStringLiteral("GerarLivroCaixa"));
    auto *entrega = new QHBoxLayout;
    entrega->addWidget(DataEntrega);
    entrega->addWidget(HoraEntrega);
    auto *saida = new QHBoxLayout;
    saida->addWidget(DataSaida);
    saida->addWidget(HoraSaida);
    gbFinal = new QGroupBox(fatur);
    gbFinal->setObjectName(QStringLiteral("gbFinal"));
    {
        auto *l = new QGridLayout(gbFinal);
        l->setContentsMargins(6, 4, 6, 4);
        l->setVerticalSpacing(3);
        l->addWidget(rotulo(gbFinal, QStringLiteral("Data e Hora de Entrega")), 0, 0);
        l->addLayout(entrega, 0, 1);
        l->addWidget(rotulo(gbFinal, QStringLiteral("Data e Hora de Saída")), 1, 0);
        l->addLayout(saida, 1, 1);
        l->addWidget(rotulo(gbFinal, QStringLiteral("Valor Nota Fiscal")), 2, 0);
        l->addWidget(ValorNotaFiscal, 2, 1);
        l->addWidget(rotulo(gbFinal, QStringLiteral("Conta Caixa"), "LbContaCxa"), 3, 0);
        l->addWidget(comLista(gbFinal, ContaCxa), 3, 1);
        l->addWidget(GerarLivroCaixa, 4, 0, 1, 2);
    }
}

// Cash, cheque and agreement, with the lists beside the cash account and the agreement.
QGroupBox *TFFatura::grupoPagamento(QWidget *fatur)
{
    VlrDinheiro = campo(fatur, "VlrDinheiro", 100, 12, true);
    VlrCheque = campo(fatur, "VlrCheque", 100, 12, true);
    VlrConvenio = campo(fatur, "VlrConvenio", 100, 12, true);
    Codigo = campo(fatur, "Codigo", 50, 4);
    auto *convenio = grupo(fatur, QStringLiteral(" Pagamento "),
                           {{rotulo(fatur, QStringLiteral("Dinheiro"), "LbDinheiro"), VlrDinheiro},
                            {rotulo(fatur, QStringLiteral("Cheque"), "LbCheque"), VlrCheque},
                            {rotulo(fatur, QStringLiteral("Convênio"), "LbConvenio"), VlrConvenio},
                            {rotulo(fatur, QStringLiteral("Código")), comLista(fatur, Codigo)}});
    convenio->setObjectName(QStringLiteral("GrbConvenio"));
    const auto seguinte = [this] { focusNextChild(); };
    MostraContaCxa = shell::FListaRecarregadaAoLado(
        ContaCxa,
        [this] {
            shell::LinhasLista l;
            for (const auto &[conta, descricao] : m_f->contasCaixa())
                l.emplace_back(contaMascarada(conta), descricao);
            return l;
        },
        seguinte, [this] { return m_f->dcContasCaixa(); });
    MostraContaCxa->setObjectName(QStringLiteral("MostraContaCxa"));
    MostraContaCxa->setMinimumWidth(200);
    MostraConvenio = shell::FListaRecarregadaAoLado(
        Codigo, [this] { return m_f->convenios(); }, seguinte);
    MostraConvenio->setObjectName(QStringLiteral("MostraConvenio"));
    MostraConvenio->setMinimumWidth(160);
    // Esc in the open agreement list gives up the agreement: the cash value is what is paid then.
    MostraConvenio->view()->installEventFilter(new EscNaLista(MostraConvenio, [this] {
        Codigo->clear();
        VlrDinheiro->setFocus();
    }));
    return convenio;
}

// The complemented or returned invoice, and the notes.
QGroupBox *TFFatura::grupoComplemento(QWidget *fatur)
{
    NotaComplemento = campo(fatur, "NotaComplemento", 80, 8);
    ObsLivroFiscal = campo(fatur, "ObsLivroFiscal", 260, 60);
    auto *compl_ =
        grupo(fatur, QStringLiteral("Nota Complementar/Devolução"),
              {{rotulo(fatur, QStringLiteral("Nº Nota Original"), "labNFOrigCompl"), NotaComplemento},
               {rotulo(fatur, QStringLiteral("Obs Livro Fiscal:"), "LbObsLivroFiscal"), ObsLivroFiscal}},
              1);
    Anotacoes = new QPlainTextEdit(fatur);
    Anotacoes->setObjectName(QStringLiteral("Anotacoes"));
    Anotacoes->setMaximumHeight(60);
    return compl_;
}

// The notes and the pre-dated cheques beside the values.
void TFFatura::montaPaginaComentarios(QWidget *fatur)
{
    PageComentarios = new QTabWidget(fatur);
    PageComentarios->setObjectName(QStringLiteral("PageComentarios"));
    auto *tabAnotacoes = new QWidget(PageComentarios);
    tabAnotacoes->setObjectName(QStringLiteral("TabAnotacoes"));
    (new QVBoxLayout(tabAnotacoes))->addWidget(Anotacoes);
    PageComentarios->addTab(tabAnotacoes, QStringLiteral("Anotações"));
    auto *cheques = new QWidget(PageComentarios);
    cheques->setObjectName(QStringLiteral("DadosCheque"));
    {
        auto *l = new QGridLayout(cheques);
        l->setContentsMargins(4, 2, 4, 2);
        l->setVerticalSpacing(1);
        l->addWidget(rotulo(cheques, QStringLiteral("Dt Entrada"), "LbEntrada"), 0, 0);
        l->addWidget(rotulo(cheques, QStringLiteral("Valor"), "LbValor"), 0, 1);
        l->addWidget(rotulo(cheques, QStringLiteral("Nº Cheque"), "LbNumCheque"), 0, 2);
        for (int i = 0; i < 5; ++i) {
            auto *d = new QLineEdit(cheques);
            d->setObjectName(QStringLiteral("Dt_Entrada%1").arg(i + 1));
            d->setInputMask(QStringLiteral("99/99/9999;_"));
            auto *v = new QLineEdit(cheques);
            v->setObjectName(QStringLiteral("VlrCheque%1").arg(i + 1));
            v->setAlignment(Qt::AlignRight);
            auto *n = new QLineEdit(cheques);
            n->setObjectName(QStringLiteral("NumCheque%1").arg(i + 1));
            n->setMaxLength(10);
            int coluna = 0;
            for (QLineEdit *e : {d, v, n}) {
                e->setFixedWidth(90);
                e->setEnabled(false);
                l->addWidget(e, i + 1, coluna++);
            }
        }
        const struct
        {
            const char *nome, *rotulo, *nomeRotulo;
            int tamanho;
        } dados[] = {{"Sacado", "Sacado", "LbSacado", 40},
                     {"CodBanco", "Banco", "LbBanco", 4},
                     {"CodAgen", "Agência", "LbAgencia", 5},
                     {"Conta", "Conta", "LbConta", 15}};
        int linha = 1;
        for (const auto &c : dados) {
            l->addWidget(rotulo(cheques, QString::fromUtf8(c.rotulo), c.nomeRotulo), linha, 3);
            auto *e = campo(cheques, c.nome, c.tamanho > 20 ? 160 : 110, c.tamanho);
            e->setEnabled(false);
            l->addWidget(e, linha++, 4);
        }
    }
    PageComentarios->addTab(cheques, QStringLiteral("Dados dos Cheques Pré-Datados"));
}

QWidget *TFFatura::montaAbaTransportadora()
{
    auto *transp = new QWidget(PageControl1);
    transp->setObjectName(QStringLiteral("Transpt"));
    auto *gt = new QVBoxLayout(transp);
    QtdVolumes = campo(transp, "QtdVolumes", 90, 0, true);
    Especie = campo(transp, "Especie", 160, 20);
    PesoBruto = campo(transp, "PesoBruto", 90, 0, true);
    PesoLiq = campo(transp, "PesoLiq", 90, 0, true);
    MarcaVolume = campo(transp, "MarcaVolume", 260, 40);
    NumeracaoVolume = campo(transp, "NumeracaoVolume", 160, 20);
    NumeroLacre = campo(transp, "NumeroLacre", 160, 20);
    auto *volumes = grupo(transp, QStringLiteral(" Volumes "),
                          {{rotulo(transp, QStringLiteral("Quantidade")), QtdVolumes},
                           {rotulo(transp, QStringLiteral("Espécie")), Especie},
                           {rotulo(transp, QStringLiteral("Peso Bruto")), PesoBruto},
                           {rotulo(transp, QStringLiteral("Peso Líquido")), PesoLiq},
                           {rotulo(transp, QStringLiteral("Marca")), MarcaVolume},
                           {rotulo(transp, QStringLiteral("Numeração")), NumeracaoVolume},
                           {rotulo(transp, QStringLiteral("Nº Lacre")), NumeroLacre}});
    volumes->setObjectName(QStringLiteral("gbVolumes"));
    CodTranspt = campo(transp, "CodTranspt", 60, 4);
    somenteLeitura(CodTranspt);
    Placa = campo(transp, "Placa", 90, 7);
    UFVeiculo = campo(transp, "UFVeiculo", 40, 2);
    for (QLineEdit *e : {Placa, UFVeiculo})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) { e->setText(t.toUpper()); });
    Placa->installEventFilter(new TeclasPlaca(Placa));
    auto *veiculo = grupo(transp, QStringLiteral(" Transportadora "),
                          {{rotulo(transp, QStringLiteral("Código")), CodTranspt},
                           {rotulo(transp, QStringLiteral("Placa")), Placa},
                           {rotulo(transp, QStringLiteral("UF")), UFVeiculo}},
                          3);
    gt->addWidget(volumes);
    gt->addWidget(veiculo);
    gt->addStretch(1);
    return transp;
}

QWidget *TFFatura::montaAbaEmbarque()
{
    auto *embarque = new QWidget(PageControl1);
    embarque->setObjectName(QStringLiteral("Embarque"));
    LocalEmbarque = campo(embarque, "LocalEmbarque", 400, 60);
    MostraEstado = new QComboBox(embarque);
    MostraEstado->setObjectName(QStringLiteral("MostraEstado"));
    MostraEstado->addItem(QString());
    MostraEstado->addItems(cadastros::FEstados(m_cx));
    MostraEstado->setFixedWidth(80);
    auto *ge = new QVBoxLayout(embarque);
    ge->addWidget(grupo(embarque, QStringLiteral(" Embarque "),
                        {{rotulo(embarque, QStringLiteral("UF de Embarque")), MostraEstado},
                         {rotulo(embarque, QStringLiteral("Local de Embarque")), LocalEmbarque}},
                        1));
    ge->addStretch(1);
    return embarque;
}

QWidget *TFFatura::montaAbaComentarios()
{
    auto *coment = new QWidget(PageControl1);
    coment->setObjectName(QStringLiteral("Comentarios"));
    auto *gc = new QVBoxLayout(coment);
    Observacao = new QPlainTextEdit(coment);
    Observacao->setObjectName(QStringLiteral("Observacao"));
    DadosAdic = new QPlainTextEdit(coment);
    DadosAdic->setObjectName(QStringLiteral("DadosAdic"));
    for (QPlainTextEdit *m : {Observacao, DadosAdic, Anotacoes}) {
        m->setTabChangesFocus(true);
        m->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m, &QPlainTextEdit::customContextMenuRequested, this, [this, m](const QPoint &p) {
            QMenu menu(this);
            menu.setObjectName(QStringLiteral("MenuMemo"));
            menu.addAction(QStringLiteral("Configurar"), this, [this] {
                TFConfObserv::instancia(m_cx).executa();
                m_f->recompoeTextos(true);
                valorAlterado(OrigemCalculo::Outro);
            });
            menu.exec(m->mapToGlobal(p));
        });
    }
    gc->addWidget(rotulo(coment, QStringLiteral("Observação <Tab> p/ sair")));
    gc->addWidget(Observacao);
    gc->addWidget(rotulo(coment, QStringLiteral("Dados Adicionais <Tab> p/ sair")));
    gc->addWidget(DadosAdic);
    gc->addWidget(rotulo(coment, QStringLiteral("Clique com o botão direito no campo de observação ou dados "
                                                "adicionais para configurar.")));
    GridMensagemTrib = new QTableWidget(0, 3, coment);
    GridMensagemTrib->setObjectName(QStringLiteral("GridMensagemTrib"));
    GridMensagemTrib->setVisible(false);
    gc->addWidget(GridMensagemTrib);
    return coment;
}

QWidget *TFFatura::montaAbaCamposLivres()
{
    auto *livres = new QWidget(PageControl1);
    livres->setObjectName(QStringLiteral("CamposLivres"));
    auto *gl = new QGridLayout(livres);
    for (int i = 0; i < 9; ++i) {
        LCampoLivreNf[std::size_t(i)] = rotulo(livres, {});
        LCampoLivreNf[std::size_t(i)]->setObjectName(QStringLiteral("LCampoLivreNf%1").arg(i + 1));
        const int tamanho = i < 2 ? 50 : (i < 4 ? 20 : 0);
        auto *e = new QLineEdit(livres);
        e->setObjectName(QStringLiteral("ECampoLivre%1").arg(i + 1));
        if (tamanho)
            e->setMaxLength(tamanho);
        e->setFixedWidth(i < 2 ? 360 : 160);
        if (i == 8)
            e->setInputMask(QStringLiteral("99/99/9999;_"));
        else if (i >= 4) // the numeric free fields take no sign
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^-]*")), e));
        ECampoLivre[std::size_t(i)] = e;
        gl->addWidget(LCampoLivreNf[std::size_t(i)], i, 0);
        gl->addWidget(e, i, 1);
    }
    gl->setRowStretch(9, 1);
    gl->setColumnStretch(2, 1);
    return livres;
}

void TFFatura::montaBotoes(QVBoxLayout *externo)
{
    auto *botoes = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtParcelas = new QPushButton(QStringLiteral("&Inf. Parcelas"), this);
    BtParcelas->setObjectName(QStringLiteral("BtParcelas"));
    BtParcelas->setEnabled(false);
    BtAltCliente = new QPushButton(QStringLiteral("&Dados Cliente"), this);
    BtAltCliente->setObjectName(QStringLiteral("BtAltCliente"));
    btItensImportacao = new QPushButton(QStringLiteral("D&ados D. I."), this);
    btItensImportacao->setObjectName(QStringLiteral("btItensImportacao"));
    btItensImportacao->setEnabled(false);
    for (QPushButton *b : {BtParcelas, BtAltCliente, btItensImportacao})
        botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    externo->addLayout(botoes);
    BarraStatus = new QStatusBar(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    BarraStatus->setSizeGripEnabled(false);
    externo->addWidget(BarraStatus);

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(BtAltCliente, &QPushButton::clicked, this, [this] { BtAltClienteClick(); });
    connect(btItensImportacao, &QPushButton::clicked, this, [this] {
        if (!m_f->InfoImportacao)
            return;
        TFormInfoImportacaoNFE d(m_cx, this);
        m_f->InfoImportacao = d.FInformaDeclaracao(*m_f->InfoImportacao);
        // The duty the declaration gives the NF-e is in the invoice's value.
        valorAlterado(OrigemCalculo::Outro);
    });
    connect(BtParcelas, &QPushButton::clicked, this, [this] {
        m_f->parcelasInformadas.parcelas =
            FParcelasDoDialogo(m_cx, m_f->CodEmpresaOrc, m_f->CodOrc, m_f->parcelasInformadas.parcelas);
        TFParcelasRec *d = TFParcelasRec::doForm(this, m_cx, m_f->parcelasInformadas);
        d->defineCliente(m_f->cliente().codCliente, m_dig.entrada()->cabecalho().nomeCliente);
        d->defineEmissao(shell::FDataDoTexto(m_f->Dt_Emissao));
        BaseAlvoParcelas base;
        base.totalNota = m_f->totais.ValorNotaFiscal;
        base.deducoes = m_f->retencoes.ValorRetencoes + m_f->retencoes.ValorIrrf;
        d->PRecalculaTotal(base);
        d->abre();
    });
}

// The money fields recompute the totals when left with Enter.
void TFFatura::ligaValores()
{
    const struct
    {
        QLineEdit *e;
        OrigemCalculo origem;
    } valores[] = {{DescontoPerc, OrigemCalculo::Outro}, {DescontoVlr, OrigemCalculo::Outro},
                   {Frete, OrigemCalculo::Frete},        {OutrasDespesas, OrigemCalculo::Outro},
                   {Seguro, OrigemCalculo::Outro},       {edINSS, OrigemCalculo::Outro},
                   {VlrNota, OrigemCalculo::Outro},      {ValorIpi, OrigemCalculo::Outro},
                   {ValorIcm, OrigemCalculo::Outro},     {IcmsSubsTrib, OrigemCalculo::Outro},
                   {VlrCheque, OrigemCalculo::Outro},    {IPIImport, OrigemCalculo::Outro},
                   {ImpostoImport, OrigemCalculo::Outro}};
    for (const auto &v : valores)
        m_valores.emplace(v.e, v.origem);
    connect(TipoFrete, &QComboBox::activated, this, [this] { valorAlterado(OrigemCalculo::TipoFrete); });
    // Instalments typed against the old total are forgotten as soon as a value of it is typed.
    for (QLineEdit *e : {IcmsSubsTrib, ValorIpi, VlrNota, DescontoPerc, DescontoVlr, VlrCheque, VlrDinheiro,
                         VlrConvenio, OutrasDespesas, IPIImport, Seguro, ImpostoImport, Frete})
        connect(e, &QLineEdit::textEdited, this, [this] { m_f->PLimpaParcelasDigitadas(); });
    m_pagamentos = new PagamentosTela(*this);
    // Left however (Enter has recomputed first): the texts of an NF-e adjustment follow the ICMS.
    connect(ValorIcm, &QLineEdit::editingFinished, this, [this] {
        if (m_mostrando || !ValorIcm->isEnabled())
            return;
        leValores();
        if (m_f->ValorIcmExit())
            mostraValores();
    });
}

void TFFatura::mostraValores()
{
    m_mostrando = true;
    const ModeloFatura &f = *m_f;
    const HabilitacaoFatura &h = f.habilita;
    setWindowTitle(f.caption);
    NumOrdem->setText(f.NumOrdem);
    Dt_Emissao->setText(f.Dt_Emissao);
    NumNotaFiscal->setText(f.NumNotaFiscal);
    NumNotaFiscal->setEnabled(h.numNotaFiscal);
    CodDocto->setText(f.CodDocto);
    Label3->setText(f.rotuloNumNota);
    rgTipoNota->setEnabled(h.rgTipoNota);
    rgSerieD->setChecked(f.serieD);
    CheckImprimir->setChecked(f.Imprimir);
    NoCopias->setText(QString::number(f.NoCopias));
    NoCopias->setEnabled(h.noCopias);
    const TotaisNota &t = f.totais;
    const int d = f.DecimaisValorNF;
    DescontoPerc->setText(dinheiro(t.DescontoPerc));
    DescontoVlr->setText(dinheiro(t.DescontoVlr, d));
    Frete->setText(dinheiro(t.Frete, d));
    TipoFrete->setCurrentIndex(int(t.TipoFrete));
    TipoFreteAutonomo->setEnabled(t.autonomoHabilitado);
    BaseIcm->setText(dinheiro(t.BaseIcm, d));
    ValorIcm->setText(dinheiro(t.ValorIcm, d));
    ValorIpi->setText(dinheiro(t.ValorIpi, d));
    BaseCalcSubsTrib->setText(dinheiro(t.st.baseNota.zero() ? t.BaseCalcSubsTrib : t.st.baseNota, d));
    IcmsSubsTrib->setText(dinheiro(t.st.valorNota.zero() ? t.IcmsSubsTrib : t.st.valorNota, d));
    VlrNota->setText(dinheiro(t.VlrNota, d));
    OutrasDespesas->setText(dinheiro(t.OutrasDespesas, d));
    IPIImport->setText(dinheiro(f.IPIImport));
    ImpostoImport->setText(dinheiro(f.ImpostoImport));
    Seguro->setText(dinheiro(t.Seguro, d));
    edVlrIcmsRed->setText(dinheiro(t.ValorIcmsDispensado, d));
    edINSS->setText(dinheiro(t.PercInss));
    ValorNotaFiscal->setText(dinheiro(t.ValorNotaFiscal, d));
    DataEntrega->setText(f.DataEntrega);
    HoraEntrega->setText(f.HoraEntrega);
    DataSaida->setText(f.DataSaida);
    HoraSaida->setText(f.HoraSaida);
    VlrDinheiro->setText(dinheiro(f.VlrDinheiro, d));
    VlrCheque->setText(dinheiro(f.VlrCheque, d));
    VlrConvenio->setText(dinheiro(f.VlrConvenio, d));
    Codigo->setText(f.Codigo);
    ContaCxa->setText(contaMascarada(f.ContaCxa));
    QtdVolumes->setText(f.QtdVolumes.texto(f.EmiteNFe ? 0 : 2, QLatin1Char(',')));
    PesoBruto->setText(f.PesoBruto.texto(3, QLatin1Char(',')));
    PesoLiq->setText(f.PesoLiq.texto(3, QLatin1Char(',')));
    CodTranspt->setText(f.CodTranspt);
    Placa->setText(f.Placa);
    UFVeiculo->setText(f.UFVeiculo);
    MostraEstado->setCurrentText(f.UfEmbarque);
    LocalEmbarque->setText(f.LocalEmbarque);

    // What may be typed.
    for (QWidget *w : {static_cast<QWidget *>(DescontoPerc), static_cast<QWidget *>(DescontoVlr),
                       static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label13)})
        w->setEnabled(h.descontos && h.valoresMonetarios);
    for (QWidget *w : {static_cast<QWidget *>(TipoFrete), static_cast<QWidget *>(Frete),
                       static_cast<QWidget *>(OutrasDespesas), static_cast<QWidget *>(Seguro)})
        w->setEnabled(h.frete && h.valoresMonetarios);
    VlrNota->setEnabled(h.vlrNota);
    ValorIpi->setEnabled(h.ipi);
    ValorIcm->setEnabled(h.icm);
    BaseIcm->setEnabled(h.impostos);
    BaseCalcSubsTrib->setEnabled(h.subsTrib);
    IcmsSubsTrib->setEnabled(h.subsTrib);
    IPIImport->setEnabled(h.importacao && h.valoresMonetarios);
    ImpostoImport->setEnabled(h.importacao && h.valoresMonetarios);
    edVlrIcmsRed->setEnabled(false);
    edINSS->setEnabled(h.inss && h.valoresMonetarios);
    ContasRec->setEnabled(h.valoresMonetarios);
    DescRec->setEnabled(h.descRec);
    CbxCarteira->setEnabled(h.carteiraBanco);
    CBxBanco->setEnabled(h.carteiraBanco);
    VlrDinheiro->setEnabled(h.pagamentos && h.valoresMonetarios);
    VlrCheque->setEnabled(h.pagamentos && h.valoresMonetarios);
    VlrConvenio->setEnabled(h.convenio && h.valoresMonetarios);
    Codigo->setEnabled(h.convenio && h.valoresMonetarios);
    MostraConvenio->setEnabled(Codigo->isEnabled());
    ContaCxa->setEnabled(h.contaCxa);
    MostraContaCxa->setEnabled(h.contaCxa);
    GerarLivroCaixa->setEnabled(h.gerarLivroCaixa);
    ObsLivroFiscal->setEnabled(h.obsLivroFiscal);
    NotaComplemento->setEnabled(h.notaComplemento);
    PesoBruto->setEnabled(h.pesos);
    PesoLiq->setEnabled(h.pesos);
    QtdVolumes->setEnabled(h.qtdVolumes);
    UFVeiculo->setEnabled(h.ufVeiculo);
    BtAltCliente->setEnabled(h.btAltCliente);
    BtParcelas->setEnabled(h.btParcelas);
    btItensImportacao->setEnabled(h.btItensImportacao);
    BtOk->setEnabled(h.btOk);
    PageControl1->setTabVisible(
        PageControl1->indexOf(PageControl1->findChild<QWidget *>(QStringLiteral("Embarque"))),
        f.paginaEmbarque);
    PageControl1->setTabVisible(
        PageControl1->indexOf(PageControl1->findChild<QWidget *>(QStringLiteral("CamposLivres"))),
        f.camposLivres.paginaVisivel);
    const std::array<QString, 9> &legendas = f.parametrosAbertura().camposLivres;
    for (std::size_t i = 0; i < 9; ++i) {
        LCampoLivreNf[i]->setText(legendas[i]);
        LCampoLivreNf[i]->setVisible(f.camposLivres.visivel[i]);
        ECampoLivre[i]->setVisible(f.camposLivres.visivel[i]);
        ECampoLivre[i]->setEnabled(f.camposLivres.visivel[i]);
    }
    PageComentarios->setTabVisible(1, f.VlrCheque > Decimal(0));
    mostraTextos();
    BarraStatus->showMessage(QStringLiteral("Série: %1    Pedido: %2").arg(f.SerieNF, f.NumOrdem));
    m_mostrando = false;
}

// Printing the order only: the delivery and exit data with OK and Cancelar.
void TFFatura::modoImpressao()
{
    PageControl1->hide();
    for (QPushButton *b : {BtParcelas, BtAltCliente, btItensImportacao})
        b->setVisible(false);
    BarraStatus->setVisible(false);
    auto *l = static_cast<QVBoxLayout *>(layout());
    lblCodPedido = new QLabel(QStringLiteral("Pedido : ") + m_f->NumOrdem, this);
    lblCodPedido->setObjectName(QStringLiteral("lblCodPedido"));
    l->insertWidget(0, lblCodPedido);
    l->insertWidget(1, gbFinal);
    gbFinal->show();
    BtOk->setEnabled(true);
    BtCancelar->setEnabled(true);
    setMinimumSize(0, 0);
    l->activate();
    setFixedSize(sizeHint());
}

void TFFatura::mostraTextos()
{
    Observacao->setPlainText(m_f->textos.Observacao.join(QLatin1Char('\n')));
    DadosAdic->setPlainText(m_f->textos.DadosAdic.join(QLatin1Char('\n')));
}

void TFFatura::leValores()
{
    ModeloFatura &f = *m_f;
    TotaisNota &t = f.totais;
    const auto v = [](QLineEdit *e) { return shell::FValorDigitado(e->text(), 2); };
    t.DescontoPerc = v(DescontoPerc);
    t.DescontoVlr = v(DescontoVlr);
    t.Frete = v(Frete);
    t.TipoFrete = TipoFreteNota(std::max(0, TipoFrete->currentIndex()));
    t.OutrasDespesas = v(OutrasDespesas);
    t.Seguro = v(Seguro);
    t.PercInss = v(edINSS);
    t.VlrNota = v(VlrNota);
    t.ValorIpi = v(ValorIpi);
    t.ValorIcm = v(ValorIcm);
    t.IcmsSubsTrib = v(IcmsSubsTrib);
    // The bases are typed only on a complement or a return with typed taxes; else they are computed.
    if (BaseIcm->isEnabled())
        t.BaseIcm = v(BaseIcm);
    if (BaseCalcSubsTrib->isEnabled())
        t.BaseCalcSubsTrib = v(BaseCalcSubsTrib);
    f.IPIImport = v(IPIImport);
    f.ImpostoImport = v(ImpostoImport);
    f.VlrDinheiro = v(VlrDinheiro);
    f.VlrCheque = v(VlrCheque);
    f.VlrConvenio = v(VlrConvenio);
    f.DescRec = DescRec->isEnabled() ? v(DescRec) : Decimal();
    f.Codigo = Codigo->text().trimmed();
    f.Carteira = CbxCarteira->isEnabled() ? CbxCarteira->currentText() : QString();
    f.Banco = CBxBanco->isEnabled() ? CBxBanco->currentText() : QString();
    f.ContaCxa = ContaCxa->text().remove(QLatin1Char('.')).trimmed();
    f.cheques = m_pagamentos->cheques();
    f.GerarLivroCaixa = GerarLivroCaixa->isChecked();
    f.serieD = rgSerieD->isChecked();
    if (!NumNotaFiscal->isReadOnly())
        f.NumNotaFiscal = NumNotaFiscal->text().trimmed();
    f.Placa = Placa->text().trimmed();
    f.UFVeiculo = UFVeiculo->text().trimmed();
    f.UfEmbarque = MostraEstado->currentText().trimmed();
    f.LocalEmbarque = LocalEmbarque->text().trimmed();
    f.DataEntrega = DataEntrega->text();
    f.HoraEntrega = HoraEntrega->text();
    f.DataSaida = DataSaida->text();
    f.HoraSaida = HoraSaida->text();
    f.NoCopias = std::max(1, NoCopias->text().toInt());
    f.textos.Observacao = Observacao->toPlainText().split(QLatin1Char('\n'));
    f.textos.DadosAdic = DadosAdic->toPlainText().split(QLatin1Char('\n'));
    for (std::size_t i = 0; i < f.CampoLivre.size(); ++i)
        f.CampoLivre[i] = ECampoLivre[i]->isEnabled() ? ECampoLivre[i]->text() : QString();
    f.NotaComplemento = NotaComplemento->isEnabled() ? NotaComplemento->text().trimmed() : QString();
    f.ObsLivroFiscal = ObsLivroFiscal->text();
    f.Anotacoes = Anotacoes->toPlainText();
}

void TFFatura::valorAlterado(OrigemCalculo origem)
{
    if (m_mostrando)
        return;
    leValores();
    const ResultadoTotais r = m_f->recalcula(origem);
    mostraValores();
    if (r.recusa.recusada())
        shell::mostraRecusa(this, r.recusa);
}

void TFFatura::CheckImprimirClick()
{
    leValores();
    m_f->CheckImprimirClick(CheckImprimir->isChecked());
    mostraValores();
    if (NoCopias->isEnabled())
        NoCopias->setFocus();
}

void TFFatura::defaultImprimir(bool marcado)
{
    try {
        shell::mostraRecusa(this, m_f->gravaDefaultImprimir(marcado));
    } catch (const std::exception &x) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, {}, QString::fromUtf8(x.what()));
    }
}

void TFFatura::BtAltClienteClick()
{
    const CabecalhoNf &cab = m_dig.entrada()->cabecalho();
    PLancaDadosClienteAv(this, m_cx, cab.operacao.texto, cab.cliente.texto, m_f->KbmCliente, true);
}

void TFFatura::BtOkClick()
{
    leValores();
    const ResultadoTotais t = m_f->recalcula();
    if (t.recusa.recusada()) {
        shell::mostraRecusa(this, t.recusa);
        return;
    }
    const CabecalhoNf &cab = m_dig.entrada()->cabecalho();
    PLancaDadosClienteAv(this, m_cx, cab.operacao.texto, cab.cliente.texto, m_f->KbmCliente, false);
    // The form's checks run; without the program's transaction installed nothing is written.
    struct NaoInstalado : IExecutaFaturamento
    {
        shell::Recusa executa(ModeloFatura &) override
        {
            return shell::Recusa::de(kMsgPassoFaturamentoNaoInstalado.arg(QStringLiteral("gravação")));
        }
    } naoInstalado;
    IExecutaFaturamento *porta = executaFaturamento() ? executaFaturamento()() : nullptr;
    // Not pressed again while the invoicing runs; back after a refusal or a rollback.
    BtOk->setEnabled(false);
    const shell::Recusa r = m_f->confirma(porta ? *porta : naoInstalado);
    BtOk->setEnabled(true);
    if (!shell::mostraRecusa(this, r))
        return;
    if (m_f->ImpressaoCancelada &&
        FImprimeDocumento(QStringLiteral("C"), m_f->Imprimir, false, m_dig.entrada()->ModoItens).saiDoItem)
        m_dig.FMudaDeOpcao();
    if (porta)
        fecha();
}

void TFFatura::BtCancelarClick()
{
    m_dig.lblFaturado->setText(QStringLiteral("Não Faturado"));
    fecha();
}

bool TFFatura::FTeclaEnter(int &tecla)
{
    const auto v = m_valores.find(QApplication::focusWidget());
    if (v != m_valores.end())
        valorAlterado(v->second);
    // The date, time, free date and complement fields are checked when left with Enter.
    auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    const shell::Sessao &s = m_f->sessao();
    const CampoDataHora c{e ? e->text() : QString(), e && e->isEnabled(), true};
    std::optional<ResultadoCampoFatura> r;
    if (e == DataEntrega)
        r = DataEntregaExit2(c, s.dataMovimento(), QDate::currentDate(), s.AnoBase);
    else if (e == DataSaida)
        r = FValidaDataSaida(c, s.dataMovimento(), QDate::currentDate(), s.AnoBase);
    else if (e == HoraEntrega)
        r = FValidaHoraEntrega(c, QTime::currentTime());
    else if (e == HoraSaida)
        r = FValidaHoraSaida(c, QTime::currentTime());
    else if (e == ECampoLivre[8])
        r = FValidaCampoLivre9(c, QDate::currentDate(), s.AnoBase);
    else if (e == NotaComplemento) {
        const ResultadoNotaComplemento n =
            FValidaNotaComplemento(m_cx, s.CodEmpresaAtual, m_f->SerieNF, c.texto);
        r = ResultadoCampoFatura{n.numero.isEmpty() ? c.texto : n.numero, n.recusa};
    }
    if (e == Placa) {
        // The state of a registered vehicle; typed only for one that is not.
        const QString placa = Placa->text().trimmed();
        if (!placa.isEmpty())
            UFVeiculo->setText(FEstadoVeiculo(m_cx, placa));
        UFVeiculo->setEnabled(UFVeiculo->text().trimmed().isEmpty());
        m_f->habilita.ufVeiculo = UFVeiculo->isEnabled();
        if (!UFVeiculo->isEnabled() && QtdVolumes->isEnabled()) {
            QtdVolumes->setFocus();
            return true;
        }
    }
    if (r) {
        e->setText(r->texto);
        if (!shell::mostraRecusa(this, r->recusa))
            return true;
        if (e == HoraSaida) {
            BtOk->setFocus();
            return true;
        }
    }
    if (m_pagamentos->teclaEnter(QApplication::focusWidget()))
        return true;
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFFatura::FTeclaEsc(int &tecla)
{
    if (!BtOk->isEnabled())
        return true;
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

void TFFatura::marcaFaturado()
{
    // The entry reads the order again, so that what it refuses for an invoiced order ("&Alteração",
    // "&Exclusão") sees the run's FATURADO, not the row it held before.
    DigitacaoPedido &e = *m_dig.entrada();
    e.FAbrePedidoC(e.PedidoC().codPedido);
    const bool faturado = e.pedidoFaturado();
    e.cab.faturado = faturado;
    QLabel *l = m_dig.lblFaturado;
    l->setVisible(true);
    l->setText(faturado ? QStringLiteral("Faturado") : QStringLiteral("Não Faturado"));
    l->setStyleSheet(faturado ? QStringLiteral("color: green") : QStringLiteral("color: red"));
}

void TFFatura::PLeEstadoJanela()
{
    shell::TFrmChildBasico::PLeEstadoJanela();
    CheckImprimir->setChecked(m_f->Imprimir);
    GerarLivroCaixa->setChecked(false);
}

void TFFatura::closeEvent(QCloseEvent *evento)
{
    // Closing waits while boletos are generated or the NF-e is being handed over.
    if (!m_f->podeFechar()) {
        evento->ignore();
        return;
    }
    marcaFaturado();
    if (unico() == this)
        unico() = nullptr;
    shell::TFrmChildBasico::closeEvent(evento);
}

} // namespace faturamento
