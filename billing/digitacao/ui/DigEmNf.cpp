#include "DigEmNf.h"

#include "billing/digitacao/ClienteEntrada.h"
#include "billing/digitacao/DevolucoesEntrada.h"
#include "billing/digitacao/FaturaEntrada.h"
#include "billing/digitacao/ImportaOrcamentoNF.h"
#include "billing/digitacao/ImportaPdvNF.h"
#include "billing/digitacao/MensagensEntrada.h"
#include "billing/digitacao/MensagensItens.h"
#include "billing/digitacao/NfRemota.h"
#include "billing/digitacao/ui/AlteraCFOPCSTnaNF.h"
#include "billing/digitacao/ui/CadTipoVenda.h"
#include "billing/digitacao/ui/DataPesq.h"
#include "billing/digitacao/ui/DelegadosEntrada.h"
#include "billing/digitacao/ui/DialogosEntrada.h"
#include "billing/digitacao/ui/EtqVol.h"
#include "billing/digitacao/ui/ModNF.h"
#include "billing/digitacao/ui/SenhaAutorizEntrada.h"
#include "clients/ui/CadClie.h"
#include "pdv/ui/ControleReceituario.h"
#include "registers/AcessoCadastros.h"
#include "registers/ui/CadCdPra.h"
#include "registers/ui/Parceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/BotaoEstreito.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"
#include "stock/ui/ImpOrcam.h"
#include "stock/ui/ImpPDV.h"
#include "stock/ui/ImportaCupomFiscal.h"
#include "stock/ui/InfLoteImpOrc.h"
#include "stock/ui/LancaLote.h"
#include "suppliers/ui/Vendedores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace faturamento {

using shell::ModoTela;

namespace {

// Captions of the half being edited and of the other one.
const QString kCorAtiva = QStringLiteral("QGroupBox::title { color: black; }");
const QString kCorInativa = QStringLiteral("QGroupBox::title { color: #808080; }");

using Checagem = ResultadoCampo (*)(DigitacaoPedido &, SaidaCampo);

QString formata(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), v).trimmed();
}

} // namespace

QString &TFDigEmNf::pastaPrograma()
{
    static QString pasta = QCoreApplication::applicationDirPath();
    return pasta;
}

std::function<void(TFDigEmNf &)> &TFDigEmNf::abreFaturamento()
{
    static std::function<void(TFDigEmNf &)> f;
    return f;
}

TFDigEmNf::VerificaCadastrosNFe &TFDigEmNf::verificaCadastrosNFe()
{
    static VerificaCadastrosNFe f;
    return f;
}

QString &TFDigEmNf::pastaAtual()
{
    static QString p = QDir::currentPath();
    return p;
}

TFDigEmNf::TFDigEmNf(db::Conexao &conexao, QWidget *parent) : shell::TFrmChildBasico(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FDigEmNf"));
    setWindowTitle(kCaptionDigEmNf);
    defineConexao(&conexao);
    QString nivel;
    shell::FNivelAcesso(this, nivel);
    const shell::Sessao sessao = shell::sessaoAtual();
    ParametrosEntrada p = FCriaEntrada(conexao, sessao, pastaAtual());
    p.podeConfigurar = nivel.trimmed() == QLatin1String("3");
    setWindowTitle(p.legenda);
    const std::vector<shell::Aviso> avisos = p.avisos;
    const bool inerte = p.inerte;
    m_e = std::make_unique<DigitacaoPedido>(conexao, sessao, std::move(p), FNivelEntradaDoTexto(nivel));
    m_e->verificaCadastrosNFe = verificaCadastrosNFe();
    montaTela();
    shell::mostraAvisos(avisos);
    // A remote NF database that cannot be opened leaves the entry on the main one, said once.
    try {
        NfRemotaConectada nf = PChecaConexoesEspeciais(pastaPrograma());
        m_e->defineNfRemota(std::move(nf.conexao), nf.completa);
    } catch (const shell::ErroNegocio &x) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, kMsgNfRemotaIndisponivel + x.texto());
    } catch (const std::exception &x) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              kMsgNfRemotaIndisponivel + QString::fromUtf8(x.what()));
    }
    if (inerte) {
        // The NF-e parameters are incomplete: nothing of the entry can be used.
        GbCabecalho->setEnabled(false);
        GbItens->setEnabled(false);
        return;
    }
    m_e->PCamposNaoEnabledCab();
    m_e->HabilitaOpcaoCab();
    mostraCampos();
    mostraItem();
    mostraBotoes();
}

TFDigEmNf::~TFDigEmNf() = default;

QLineEdit *TFDigEmNf::campo(const char *nome, int largura, int tamanho)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    e->setFixedWidth(largura);
    return e;
}

void TFDigEmNf::montaTela()
{
    auto *externo = new QVBoxLayout(this);
    externo->setContentsMargins(4, 4, 4, 0);
    externo->setSpacing(4);

    GbCabecalho = new QGroupBox(QStringLiteral(" Cabeçalho "), this);
    GbCabecalho->setObjectName(QStringLiteral("GbCabecalho"));
    auto *g = new QGridLayout(GbCabecalho);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    montaCamposCabecalho();
    const LinhasCabecalho linhas = dispoeCabecalho(g);
    montaListas(linhas.tipoVenda);
    montaInclusoes(linhas);
    montaBotoesCabecalho(g);
    montaGrades();

    externo->addWidget(GbCabecalho);
    externo->addWidget(GbItens, 1);
    // The order grid of a search takes the items' place while it is up.
    externo->addWidget(GridPedidoC, 1);
    montaBarraStatus(externo);
    ligaBotoes();
    ligaCampos();
    defineTeclas();
    defineOrdemTab();
    resize(989, 543);
}

void TFDigEmNf::montaCamposCabecalho()
{
    auto digitos = [](QLineEdit *e) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    };
    CodOper = campo("CodOper", 40, 3);
    CodPedido = campo("CodPedido", 80, 8);
    digitos(CodPedido);
    PedidoCliente = campo("PedidoCliente", 80, 8);
    DataPedido = campo("DataPedido", 80, 10);
    DataPedido->setInputMask(QStringLiteral("99/99/9999;_"));
    CodCliente = campo("CodCliente", 80, 8);
    digitos(CodCliente);
    MostraCliente = new QLineEdit(this);
    MostraCliente->setObjectName(QStringLiteral("MostraCliente"));
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    CodPrazo = campo("CodPrazo", 40, 3);
    CodVendedor = campo("CodVendedor", 50, 4);
    Comissao = campo("Comissao", 60, 5);
    CodVendedor2 = campo("CodVendedor2", 50, 4);
    Comissao2 = campo("Comissao2", 60, 5);
    CodTranspt = campo("CodTranspt", 50, 4);
    Observacao = new QLineEdit(this);
    Observacao->setObjectName(QStringLiteral("Observacao"));
    Observacao->setMaxLength(60);
    DescontoPerc = campo("DescontoPerc", 70, 5);
    DescontoVlr = campo("DescontoVlr", 90, 8);
    ValorTotal = campo("ValorTotal", 110, 20);
    ValorTotal->setReadOnly(true);
    ValorTotal->setFocusPolicy(Qt::NoFocus);
    ValorTotal->setAlignment(Qt::AlignRight);
    TipoPedidoDevol = new QComboBox(this);
    TipoPedidoDevol->setObjectName(QStringLiteral("TipoPedidoDevol"));
    TipoPedidoDevol->addItems({QString(), FTextoTipoPedidoDevol(QStringLiteral("51")),
                               FTextoTipoPedidoDevol(QStringLiteral("55")),
                               FTextoTipoPedidoDevol(QStringLiteral("56"))});
    CodPedidoDevol = campo("CodPedidoDevol", 80, 8);
    digitos(CodPedidoDevol);
    CFOPCabec = campo("CFOPCabec", 80, 9);
    CFOPCabec2 = campo("CFOPCabec2", 80, 9);
    for (QLineEdit *c : {CFOPCabec, CFOPCabec2}) {
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
    }
    TipoVenda = campo("TipoVenda", 50, 4);
    CodProj = campo("CodProj", 60, 5);
    digitos(CodProj);
    lblFaturado = new QLabel(this);
    lblFaturado->setObjectName(QStringLiteral("lblFaturado"));
    lblFaturado->setVisible(false);
    QFont negrito = lblFaturado->font();
    negrito.setBold(true);
    lblFaturado->setFont(negrito);
}

// The header's rows of labels and fields.
TFDigEmNf::LinhasCabecalho TFDigEmNf::dispoeCabecalho(QGridLayout *g)
{
    auto rotulo = [this](const QString &t, QWidget *buddy) {
        auto *l = new QLabel(t, this);
        l->setBuddy(buddy);
        return l;
    };
    auto linha = [](std::initializer_list<QWidget *> ws, int esticar = -1) {
        return linhaDeCampos(ws, esticar);
    };
    // Row 0: operation, order, date, client's order
    g->addWidget(rotulo(QStringLiteral("Tipo Operação"), CodOper), 0, 0);
    auto *hOper = linha({CodOper}, 0);
    g->addLayout(hOper, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Nº Pedido"), CodPedido), 0, 2);
    g->addLayout(linha({CodPedido}), 0, 3);
    g->addWidget(rotulo(QStringLiteral("Data"), DataPedido), 0, 4);
    g->addLayout(linha({DataPedido}), 0, 5);
    g->addWidget(rotulo(QStringLiteral("Nº Pedido Cliente"), PedidoCliente), 0, 6);
    g->addLayout(linha({PedidoCliente}), 0, 7);
    // Row 1: client, returned order
    g->addWidget(rotulo(QStringLiteral("Cliente"), CodCliente), 1, 0);
    g->addLayout(linha({CodCliente, MostraCliente}, 1), 1, 1);
    LbTipoPedidoDevol = rotulo(QStringLiteral("Tipo Pedido Devol."), TipoPedidoDevol);
    g->addWidget(LbTipoPedidoDevol, 1, 2);
    g->addWidget(TipoPedidoDevol, 1, 3, 1, 3);
    LbCodPedidoDevol = rotulo(QStringLiteral("Nº Pedido Devol."), CodPedidoDevol);
    g->addWidget(LbCodPedidoDevol, 1, 6);
    g->addLayout(linha({CodPedidoDevol}), 1, 7);
    // Row 2: term, seller and commission
    LbPrazo = rotulo(QStringLiteral("Prazo"), CodPrazo);
    g->addWidget(LbPrazo, 2, 0);
    LinhasCabecalho r;
    r.prazo = linha({CodPrazo}, 0);
    g->addLayout(r.prazo, 2, 1);
    g->addWidget(rotulo(QStringLiteral("Vendedor"), CodVendedor), 2, 2);
    r.vendedor = linha({CodVendedor}, 0);
    g->addLayout(r.vendedor, 2, 3, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Comissão (%)"), Comissao), 2, 6);
    g->addLayout(linha({Comissao}), 2, 7);
    // Row 3: carrier, second seller and commission
    g->addWidget(rotulo(QStringLiteral("Transportadora"), CodTranspt), 3, 0);
    r.transportadora = linha({CodTranspt}, 0);
    g->addLayout(r.transportadora, 3, 1);
    g->addWidget(rotulo(QStringLiteral("Vendedor 2"), CodVendedor2), 3, 2);
    r.vendedor2 = linha({CodVendedor2}, 0);
    g->addLayout(r.vendedor2, 3, 3, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Comissão (%)"), Comissao2), 3, 6);
    g->addLayout(linha({Comissao2}), 3, 7);
    // Row 4: observation, discounts, total
    g->addWidget(rotulo(QStringLiteral("Observação"), Observacao), 4, 0);
    BtObs = new shell::BotaoEstreito(QStringLiteral("..."), this);
    BtObs->setObjectName(QStringLiteral("BtObs"));
    BtObs->setToolTip(QStringLiteral("Observação"));
    BtObs->setAutoDefault(false);
    BtObs->setFocusPolicy(Qt::NoFocus);
    g->addLayout(linha({Observacao, BtObs}, 0), 4, 1);
    g->addWidget(rotulo(QStringLiteral("Desconto (%)"), DescontoPerc), 4, 2);
    g->addLayout(linha({DescontoPerc}), 4, 3);
    g->addWidget(rotulo(QStringLiteral("Desconto Valor"), DescontoVlr), 4, 4);
    g->addLayout(linha({DescontoVlr}), 4, 5);
    g->addWidget(rotulo(QStringLiteral("Valor Total"), ValorTotal), 4, 6);
    g->addLayout(linha({ValorTotal}), 4, 7);
    // Row 5: CFOPs, sale type, project, invoiced mark
    g->addWidget(new QLabel(QStringLiteral("CFOP"), this), 5, 0);
    g->addLayout(linha({CFOPCabec, CFOPCabec2, lblFaturado}), 5, 1);
    g->addWidget(rotulo(QStringLiteral("Tipo de venda"), TipoVenda), 5, 2);
    r.tipoVenda = linha({TipoVenda}, 0);
    g->addLayout(r.tipoVenda, 5, 3, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Nº Projeto"), CodProj), 5, 6);
    BtPesqCodProj = new shell::BotaoEstreito(QStringLiteral("..."), this);
    BtPesqCodProj->setObjectName(QStringLiteral("BtPesqCodProj"));
    BtPesqCodProj->setToolTip(QStringLiteral("Pesquisar Pedido"));
    BtPesqCodProj->setAutoDefault(false);
    BtPesqCodProj->setFocusPolicy(Qt::NoFocus);
    g->addLayout(linha({CodProj, BtPesqCodProj}), 5, 7);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    return r;
}

// The lists beside the codes.
void TFDigEmNf::montaListas(QHBoxLayout *tipoVenda)
{
    auto listaDe = [this](QLineEdit *codigo, std::function<shell::LinhasLista()> linhas, QLineEdit *seguinte,
                          const char *nome, std::function<QString()> filtro = {}) {
        QComboBox *l = shell::FListaRecarregadaAoLado(
            codigo, std::move(linhas),
            [seguinte] {
                if (seguinte && seguinte->isEnabled())
                    seguinte->setFocus();
            },
            std::move(filtro));
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(150);
        l->view()->installEventFilter(this);
        return l;
    };
    MostraOperacao = listaDe(
        CodOper,
        [this] {
            shell::LinhasLista r;
            for (const OperacaoNf &op : m_e->operacoes())
                r.emplace_back(op.codigo(), op.descricao());
            return r;
        },
        DataPedido, "MostraOperacao");
    // A client with released terms is offered only those.
    MostraPrazo = listaDe(
        CodPrazo,
        [this] {
            const QStringList liberados = FPrazosLiberados(*m_e);
            shell::LinhasLista r;
            for (auto &linha : cadastros::FCondicoesPorDescricao(m_cx))
                if (liberados.isEmpty() || liberados.contains(linha.first.trimmed()))
                    r.push_back(std::move(linha));
            return r;
        },
        CodVendedor, "MostraPrazo",
        [this] { return m_e->cab.cliente.texto + u'|' + m_e->colunaCliente("PRAZOPGTOLIBERADO"); });
    MostraVendedor = listaDe(
        CodVendedor, [this] { return shell::linhasDaPesquisa(m_cx, shell::pesquisaVendedores()); }, Comissao,
        "MostraVendedor");
    MostraVendedor2 = listaDe(
        CodVendedor2, [this] { return shell::linhasDaPesquisa(m_cx, shell::pesquisaVendedores()); },
        Comissao2, "MostraVendedor2");
    MostraTransportadora = listaDe(
        CodTranspt, [this] { return cadastros::FTransportadoras(m_cx); }, Observacao, "MostraTransportadora");
    MostraTipoVenda = listaDe(
        TipoVenda,
        [this] {
            shell::LinhasLista r;
            for (const db::Linha &l : m_cx.consultar(
                     QStringLiteral("SELECT CODTVENDA, DESCRICAO FROM TIPOVENDA ORDER BY DESCRICAO")))
                r.emplace_back(l.texto(u"CODTVENDA").trimmed(), l.texto(u"DESCRICAO").trimmed());
            return r;
        },
        CodProj, "MostraTipoVenda");
    BtTipoVenda = new shell::BotaoEstreito(QStringLiteral("+"), this);
    BtTipoVenda->setObjectName(QStringLiteral("BtTipoVenda"));
    BtTipoVenda->setToolTip(QStringLiteral("Inclui Tipo de venda"));
    BtTipoVenda->setAutoDefault(false);
    BtTipoVenda->setFocusPolicy(Qt::NoFocus);
    BtTipoVenda->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tipoVenda->addWidget(BtTipoVenda);
    connect(BtTipoVenda, &QPushButton::clicked, this, [] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto *f = shell::janelaUnica<TFCadTipoVenda>([] { return new TFCadTipoVenda; });
        QApplication::restoreOverrideCursor();
        f->mostra();
    });
    TipoPedidoDevol->view()->installEventFilter(this);
}

// The registers beside term, sellers and carrier, opened once and left open beside the entry.
void TFDigEmNf::montaInclusoes(const LinhasCabecalho &linhas)
{
    auto incluir = [this](const char *nome, QHBoxLayout *h, std::function<void()> abre) {
        auto *b = new QToolButton(this);
        b->setText(QStringLiteral("..."));
        b->setObjectName(QString::fromLatin1(nome));
        b->setFocusPolicy(Qt::NoFocus);
        h->insertWidget(h->count() - 1, b);
        connect(b, &QPushButton::clicked, this, [abre = std::move(abre)] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            abre();
            QApplication::restoreOverrideCursor();
        });
        return b;
    };
    BtIncluirPrazo = incluir("BtIncluirPrazo", linhas.prazo, [] {
        shell::janelaUnica<cadastros::TCadCdPra>([] {
            return new cadastros::TCadCdPra;
        })->shell::TFrmChildBasico::mostra();
    });
    BtIncluirPrazo->setToolTip(QStringLiteral("Cadastro de Prazos de Pagamento"));
    auto vendedores = [] {
        shell::janelaUnica<fornecedores::TFCdVende>([] { return new fornecedores::TFCdVende; })->mostra();
    };
    BtIncluirVendedor = incluir("BtIncluirVendedor", linhas.vendedor, vendedores);
    BtIncluirVendedor2 = incluir("BtIncluirVendedor2", linhas.vendedor2, vendedores);
    BtIncluirVendedor->setToolTip(QStringLiteral("Cadastro de Vendedores"));
    BtIncluirVendedor2->setToolTip(QStringLiteral("Cadastro de Vendedores"));
    BtIncluirTransp = incluir("BtIncluirTransp", linhas.transportadora, [] {
        shell::janelaUnica<cadastros::TFCadTrans>([] { return new cadastros::TFCadTrans; })->mostra();
    });
    BtIncluirTransp->setToolTip(QStringLiteral("Cadastro de Transportadoras"));
}

// The header's buttons, in two rows.
void TFDigEmNf::montaBotoesCabecalho(QGridLayout *g)
{
    auto botao = [this](const char *nome, const QString &legenda, const QString &dica = {}) {
        auto *b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        if (!dica.isEmpty())
            b->setToolTip(dica);
        b->setAutoDefault(false);
        return b;
    };
    BtInc = botao("BtInc", QStringLiteral("&Inclusão"), QStringLiteral("F2 - Incluir"));
    BtAlt = botao("BtAlt", QStringLiteral("&Alteração"), QStringLiteral("F3 - Alterar"));
    BtExc = botao("BtExc", QStringLiteral("&Exclusão"), QStringLiteral("F4 - Excluir"));
    BtConsCab = botao("BtCons", QStringLiteral("&Consulta"), QStringLiteral("F5 - Consulta"));
    BtFaturar = botao("BtFaturar", QStringLiteral("&Faturar"), QStringLiteral("F6 - Faturar"));
    BtPesq = botao("BtPesq", QStringLiteral("&Pesquisa"), QStringLiteral("F8 - Pesquisar Pedido"));
    BtImp = botao("BtImp", QStringLiteral("I&mprimir"), QStringLiteral("F9 - Imprime o Pedido"));
    BtOkCab = botao("BtOkCab", QStringLiteral("&OK"));
    BtCancCab = botao("BtCancCab", QStringLiteral("&Cancelar"));
    BtAntCab = botao("BtAntCab", QStringLiteral("A&nterior"));
    BtProxCab = botao("BtProxCab", QStringLiteral("P&róximo"));
    BtImpPDV = botao("BtImpPDV", QStringLiteral("I&mporta P&DV"));
    BtImpOrc = botao("BtImpOrc", QStringLiteral("Importa Or&ç."));
    BtImpECF = botao("BtImpECF", QStringLiteral("Importa &ECF"));
    BtPedVend = botao("BtPedVend", QStringLiteral("Ped.p/ &Vend."),
                      QStringLiteral("Imprimir Pedidos por Vendedor/Data..."));
    BtConfigurar = botao("BtConfigurar", QStringLiteral("Confi&gurar"));
    BtEtiquetas =
        botao("BtEtiquetas", QStringLiteral("Etiq&uetas"), QStringLiteral("Etiquetas de Volume de NF."));
    BtCabecalho = botao("BtCabecalho", QStringLiteral("Ca&beçalho"),
                        QStringLiteral("Use a tecla Page Up como atalho."));
    BtItens = botao("BtItens", QStringLiteral("   I&tens"), QStringLiteral("Use Page Down como atalho."));
    BtSair = botao("BtSair", QStringLiteral("&Sair"));
    auto *b1 = new QHBoxLayout;
    for (QPushButton *b :
         {BtInc, BtAlt, BtExc, BtConsCab, BtFaturar, BtPesq, BtImp, BtOkCab, BtCancCab, BtAntCab, BtProxCab})
        b1->addWidget(b);
    auto *b2 = new QHBoxLayout;
    for (QPushButton *b :
         {BtImpPDV, BtImpOrc, BtImpECF, BtPedVend, BtConfigurar, BtEtiquetas, BtCabecalho, BtItens, BtSair})
        b2->addWidget(b);
    g->addLayout(b1, 6, 0, 1, 8);
    g->addLayout(b2, 7, 0, 1, 8);
}

// The search's order grid and the items' grid.
void TFDigEmNf::montaGrades()
{
    GridPedidoC = new QTableWidget(0, 7, this);
    GridPedidoC->setObjectName(QStringLiteral("GridPedidoC"));
    GridPedidoC->setVisible(false);
    GridPedidoC->setHorizontalHeaderLabels(
        {QStringLiteral("Pedido"), QStringLiteral("Data"), QStringLiteral("Cliente"), QStringLiteral("Nome"),
         QStringLiteral("Total"), QStringLiteral("NF"), QStringLiteral("Série")});
    GridPedidoC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPedidoC->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPedidoC->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPedidoC->verticalHeader()->setVisible(false);
    GridPedidoC->verticalHeader()->setDefaultSectionSize(20);
    GridPedidoC->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    GridPedidoC->installEventFilter(this);
    connect(GridPedidoC, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { escolhePedidoPesquisado(linha); });

    GbItens = new QGroupBox(QStringLiteral("Itens"), this);
    GbItens->setObjectName(QStringLiteral("GbItens"));
    GbItens->setStyleSheet(kCorInativa);
    auto *vi = new QVBoxLayout(GbItens);
    vi->setContentsMargins(6, 4, 6, 4);
    GridPedidoI = new QTableWidget(0, 7, this);
    GridPedidoI->setObjectName(QStringLiteral("GridPedidoI"));
    GridPedidoI->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Grade"),
                                            QStringLiteral("Descrição"), QStringLiteral("Unid."),
                                            QStringLiteral("Quantidade"), QStringLiteral("Unitário"),
                                            QStringLiteral("Total")});
    GridPedidoI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPedidoI->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPedidoI->verticalHeader()->setVisible(false);
    GridPedidoI->verticalHeader()->setDefaultSectionSize(20);
    GridPedidoI->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    GridPedidoI->setItemDelegateForColumn(2, new DelegadoDescricaoQuebrada(GridPedidoI));
    montaItens(vi);
    vi->addWidget(GridPedidoI, 1);
}

void TFDigEmNf::montaBarraStatus(QVBoxLayout *externo)
{
    auto *barra = new QStatusBar(this);
    Status0 = new QLabel(this);
    Status0->setObjectName(QStringLiteral("Status0"));
    Status0->setMinimumWidth(120);
    Status1 = new QLabel(this);
    Status1->setObjectName(QStringLiteral("Status1"));
    barra->addWidget(Status0);
    barra->addWidget(Status1, 1);
    externo->addWidget(barra);
}

void TFDigEmNf::ligaBotoes()
{
    connect(BtInc, &QPushButton::clicked, this, &TFDigEmNf::BtIncClick);
    connect(BtAlt, &QPushButton::clicked, this, &TFDigEmNf::BtAltClick);
    connect(BtExc, &QPushButton::clicked, this, &TFDigEmNf::BtExcClick);
    connect(BtConsCab, &QPushButton::clicked, this, &TFDigEmNf::BtConsCabClick);
    connect(BtPesq, &QPushButton::clicked, this, &TFDigEmNf::BtPesqClick);
    connect(BtImp, &QPushButton::clicked, this, &TFDigEmNf::BtImpClick);
    connect(BtOkCab, &QPushButton::clicked, this, &TFDigEmNf::BtOkCabClick);
    connect(BtCancCab, &QPushButton::clicked, this, &TFDigEmNf::BtCancCabClick);
    connect(BtCabecalho, &QPushButton::clicked, this, &TFDigEmNf::BtCabecalhoClick);
    connect(BtItens, &QPushButton::clicked, this, &TFDigEmNf::BtItensClick);
    connect(BtSair, &QPushButton::clicked, this, &TFDigEmNf::fecha);
    for (QPushButton *b : {BtAntCab, BtProxCab})
        connect(b, &QPushButton::clicked, this, [this, b] {
            leCampos();
            if (!m_e->FPedidoVizinho(b == BtProxCab)) {
                shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                                      b == BtProxCab ? kMsgUltimoPedido : kMsgPrimeiroPedido);
                return;
            }
            mostraCampos();
            mostraBotoes();
            mostraItens();
        });
    connect(BtFaturar, &QPushButton::clicked, this, &TFDigEmNf::BtFatCabClick);
    connect(BtImpOrc, &QPushButton::clicked, this, &TFDigEmNf::BtImpOrcClick);
    connect(BtImpPDV, &QPushButton::clicked, this, &TFDigEmNf::BtImpPDVClick);
    connect(BtImpECF, &QPushButton::clicked, this, &TFDigEmNf::BtImpECFClick);
    // "Nota Fiscal": numbers on the NF database (the remote one when connected).
    connect(BtConfigurar, &QPushButton::clicked, this,
            [this] { TFModNF::abre(m_e->conexao(), m_e->conexaoNf(), m_e->sessao(), this); });
    connect(BtEtiquetas, &QPushButton::clicked, this, &TFDigEmNf::BtEtqVolClick);
}

void TFDigEmNf::ligaCampos()
{
    // The client field's pop-up menu opens the client register.
    CodCliente->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CodCliente, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("&Incluir Cliente"), this, [] {
            shell::janelaUnica<clientes::TFCadClie>([] { return new clientes::TFCadClie; })->mostra();
        });
        menu.exec(CodCliente->mapToGlobal(p));
    });
    connect(Observacao, &QLineEdit::textEdited, this, [this](const QString &t) { m_e->ObsPedido1 = t; });
    connect(BtObs, &QPushButton::clicked, this, &TFDigEmNf::BtObsClick);
    connect(BtPesqCodProj, &QPushButton::clicked, this, &TFDigEmNf::BtPesqCodProjClick);
    connect(BtPedVend, &QPushButton::clicked, this, &TFDigEmNf::btPedVendClick);
    // A negative commission is refused on any exit, Enter or not.
    connect(Comissao, &QLineEdit::editingFinished, this, [this] { comissaoSaida(false); });
    connect(Comissao2, &QLineEdit::editingFinished, this, [this] { comissaoSaida(true); });
    // The operation emptied: its CFOPs go; another code is the operation's exit's.
    connect(CodOper, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.isEmpty() || m_mostrando)
            return;
        CFOPCabec->clear();
        CFOPCabec2->clear();
        m_e->cab.cfopCabec.clear();
        m_e->cab.cfopCabec2.clear();
    });
    // The client emptied: its name goes.
    connect(CodCliente, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.isEmpty() || m_mostrando)
            return;
        MostraCliente->clear();
        m_e->cab.nomeCliente.clear();
    });
    connect(CodProj, &QLineEdit::textEdited, this, [this] {
        m_e->cab.dicaProjeto.clear();
        CodProj->setToolTip(QString());
    });
}

void TFDigEmNf::defineTeclas()
{
    defineTeclaF(2, [this] {
        if (BtInc->isEnabled() && !m_e->ModoItens && !GridPedidoC->hasFocus())
            BtInc->click();
        else
            teclaItens(113);
    });
    defineTeclaF(3, [this] {
        if (BtAlt->isEnabled() && !m_e->ModoItens && !GridPedidoC->hasFocus())
            BtAlt->click();
        else
            teclaItens(114);
    });
    defineTeclaF(4, [this] {
        if (BtExc->isEnabled() && !m_e->ModoItens && !GridPedidoC->hasFocus())
            BtExc->click();
        else
            teclaItens(115);
    });
    defineTeclaF(5, [this] {
        if (BtConsCab->isEnabled() && !m_e->ModoItens && !GridPedidoC->hasFocus())
            BtConsCab->click();
    });
    defineTeclaF(6, [this] {
        if (BtFaturar->isEnabled() && !GridPedidoC->hasFocus())
            BtFaturar->click();
    });
    defineTeclaF(8, [this] {
        if (BtPesq->isEnabled() && !m_e->ModoItens && !GridPedidoC->hasFocus())
            BtPesq->click();
        else
            teclaItens(119);
    });
    defineTeclaF(9, [this] {
        if (BtImp->isEnabled() && !GridPedidoC->hasFocus())
            BtImp->click();
    });
}

// Enter walks the header as the checks send it: operation, date, number, returned order, client's
// order, client, term, discounts, seller, carrier, observation, then the rest.
void TFDigEmNf::defineOrdemTab()
{
    const QList<QWidget *> ordem = {
        CodOper,       MostraOperacao,  DataPedido, CodPedido,   TipoPedidoDevol,      CodPedidoDevol,
        PedidoCliente, CodCliente,      CodPrazo,   MostraPrazo, DescontoPerc,         DescontoVlr,
        CodVendedor,   MostraVendedor,  Comissao,   CodTranspt,  MostraTransportadora, Observacao,
        CodVendedor2,  MostraVendedor2, Comissao2,  TipoVenda,   MostraTipoVenda,      CodProj,
        BtOkCab,       BtCancCab};
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// The header's edits and the model's fields they show, read and written in this one order.
std::vector<std::pair<QLineEdit *, CampoNf CabecalhoNf::*>> TFDigEmNf::paresCampos() const
{
    return {{CodOper, &CabecalhoNf::operacao},
            {CodPedido, &CabecalhoNf::pedido},
            {PedidoCliente, &CabecalhoNf::pedidoCliente},
            {CodCliente, &CabecalhoNf::cliente},
            {CodPrazo, &CabecalhoNf::prazo},
            {CodVendedor, &CabecalhoNf::vendedor},
            {Comissao, &CabecalhoNf::comissao},
            {CodVendedor2, &CabecalhoNf::vendedor2},
            {Comissao2, &CabecalhoNf::comissao2},
            {CodTranspt, &CabecalhoNf::transportadora},
            {Observacao, &CabecalhoNf::observacao},
            {DescontoPerc, &CabecalhoNf::descontoPerc},
            {DescontoVlr, &CabecalhoNf::descontoVlr},
            {CodPedidoDevol, &CabecalhoNf::codPedidoDevol},
            {TipoVenda, &CabecalhoNf::tipoVenda},
            {CodProj, &CabecalhoNf::projeto}};
}

void TFDigEmNf::leCampos()
{
    if (m_mostrando)
        return;
    CabecalhoNf &c = m_e->cab;
    for (const auto &[w, campo] : paresCampos())
        (c.*campo).texto = w->text();
    const QString data = DataPedido->text();
    c.data.texto = data == QLatin1String("//") ? QString() : DataPedido->displayText().replace(u'_', u' ');
    c.tipoPedidoDevol.texto = TipoPedidoDevol->currentText();
}

void TFDigEmNf::mostraCampos()
{
    m_mostrando = true;
    const CabecalhoNf &c = m_e->cab;
    for (const auto &[w, campo] : paresCampos()) {
        const CampoNf &f = c.*campo;
        if (w->text() != f.texto)
            w->setText(f.texto);
        w->setEnabled(f.habilitado);
    }
    DataPedido->setText(c.data.texto);
    DataPedido->setEnabled(c.data.habilitado);
    MostraCliente->setText(c.nomeCliente);
    MostraOperacao->setEnabled(c.operacao.habilitado);
    MostraPrazo->setEnabled(c.prazo.habilitado);
    MostraVendedor->setEnabled(c.vendedor.habilitado);
    MostraVendedor2->setEnabled(c.vendedor2.habilitado);
    MostraTransportadora->setEnabled(c.transportadora.habilitado);
    MostraTipoVenda->setEnabled(c.tipoVenda.habilitado);
    const int i = TipoPedidoDevol->findText(c.tipoPedidoDevol.texto);
    TipoPedidoDevol->setCurrentIndex(i < 0 ? 0 : i);
    TipoPedidoDevol->setEnabled(c.tipoPedidoDevol.habilitado);
    LbCodPedidoDevol->setText(c.rotuloPedidoDevol);
    CodPedidoDevol->setMaxLength(c.tamanhoPedidoDevol);
    for (QWidget *w : std::initializer_list<QWidget *>{TipoPedidoDevol, CodPedidoDevol, LbTipoPedidoDevol,
                                                       LbCodPedidoDevol})
        w->setVisible(c.devolucaoVisivel);
    CFOPCabec->setText(c.cfopCabec);
    CFOPCabec2->setText(c.cfopCabec2);
    ValorTotal->setText(formata(c.valorTotal));
    LbPrazo->setText(c.rotuloPrazo);
    CodProj->setToolTip(c.dicaProjeto);
    lblFaturado->setVisible(c.faturado.has_value());
    if (c.faturado) {
        lblFaturado->setText(*c.faturado ? QStringLiteral("Faturado") : QStringLiteral("Não Faturado"));
        lblFaturado->setStyleSheet(*c.faturado ? QStringLiteral("color: #008000;")
                                               : QStringLiteral("color: #ff0000;"));
    }
    Status0->setText(m_e->status0);
    Status1->setText(m_e->status1);
    GbCabecalho->setStyleSheet(m_e->ModoItens ? kCorInativa : kCorAtiva);
    GbItens->setStyleSheet(m_e->ModoItens ? kCorAtiva : kCorInativa);
    m_mostrando = false;
}

void TFDigEmNf::mostraBotoes()
{
    const BotoesCabecalho &b = m_e->botoes;
    BtInc->setEnabled(b.inclusao);
    BtAlt->setEnabled(b.alteracao);
    BtExc->setEnabled(b.exclusao);
    BtConsCab->setEnabled(b.consulta);
    BtFaturar->setEnabled(b.faturar);
    BtPesq->setEnabled(b.pesquisa);
    BtImp->setEnabled(b.imprimir);
    BtPedVend->setEnabled(b.pedidosVendedor);
    BtOkCab->setEnabled(b.ok);
    BtCancCab->setEnabled(b.cancelar);
    BtImpPDV->setEnabled(b.importaPdv);
    BtImpOrc->setEnabled(b.importaOrc);
    BtImpECF->setEnabled(b.importaEcf);
    BtConfigurar->setEnabled(m_e->parametros().podeConfigurar && !m_e->ModoItens);
    const bool cabecalho = !m_e->ModoItens;
    BtAntCab->setEnabled(cabecalho && m_e->opcaoCab != ModoTela::Alteracao &&
                         m_e->opcaoCab != ModoTela::Exclusao);
    BtProxCab->setEnabled(BtAntCab->isEnabled());
    BtEtiquetas->setEnabled(cabecalho);
    if (!b.foco.isEmpty())
        focaNome(b.foco);
}

void TFDigEmNf::mostraItens()
{
    if (m_itens)
        m_itens->PAbreItens();
    const std::vector<LinhaItemNf> itens =
        m_e->cab.pedido.vazio() ? std::vector<LinhaItemNf>{} : m_e->FItensDoPedido();
    GridPedidoI->setUpdatesEnabled(false);
    GridPedidoI->setRowCount(int(itens.size()));
    for (int r = 0; r < int(itens.size()); ++r)
        preencheLinhaItem(r, itens[std::size_t(r)]);
    GridPedidoI->setUpdatesEnabled(true);
}

void TFDigEmNf::preencheLinhaItem(int r, const LinhaItemNf &x)
{
    const int dq = m_e->parametros().decimaisQuantidade;
    const QString mascaraQ = QStringLiteral("###,###,##0.") + QString(std::max(dq, 0), u'0');
    const QString textos[] = {x.codProd,
                              x.codGrade,
                              x.descricao,
                              x.unidade,
                              shell::FFormataNumero(mascaraQ, x.quantidade).trimmed(),
                              formata(x.precoUnit),
                              formata(x.total)};
    for (int c = 0; c < 7; ++c) {
        auto *it = new QTableWidgetItem(textos[c]);
        if (c >= 4)
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridPedidoI->setItem(r, c, it);
    }
}

void TFDigEmNf::focaNome(const QString &nome)
{
    if (QWidget *w = findChild<QWidget *>(nome); w && w->isEnabled() && w->isVisible())
        w->setFocus();
    else if (w && w->isEnabled())
        w->setFocus();
}

void TFDigEmNf::BtFatCabClick()
{
    if (!m_e)
        return;
    leCampos();
    PassosFaturar passos;
    passos.cancelaItem = [this] {
        GridProdRef->setVisible(false);
        gbGrade->setVisible(false);
        m_itens->PCancelaItem();
        mostraItem();
    };
    // The item list picked from (a search of the items) goes back to the item shown.
    passos.voltaConsItem = [this] {
        if (m_e->status1 != kStatusPesquisaItens)
            return;
        m_itens->VoltaConsItem();
        mostraItem();
    };
    passos.atualizaItens = [this] {
        m_itens->PCamposNaoEnabledItem();
        m_itens->PMostraDadosItem();
        m_itens->HabilitaOpcaoItem(false);
        mostraItem();
    };
    // A consignment's lots are checked only once its products were looked at in the items half.
    passos.codProdItem = [this] { return m_itens->item.codProd.texto; };
    // The prescription numbers, and a shortage the release password lets through (shown first), are
    // asked here, and the hand-off runs again with what was typed.
    ResultadoFaturar r;
    for (;;) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            r = faturamento::BtFatCabClick(*m_e, passos);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        if (r.pedeReceituarios) {
            std::vector<pdv::ReceituarioItem> lista = *r.pedeReceituarios;
            if (!pdv::TFControleReceituario::FInformaReceituarios(lista, this))
                lista.clear();
            passos.receituarios = std::move(lista);
            continue;
        }
        if (!r.pedeLiberacao)
            break;
        // Its warnings come again with the run that follows.
        shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, r.texto);
        passos.senhaLiberacao = digitaSenhaAutorizEntrada(this, m_cx);
        if (!passos.senhaLiberacao) {
            mostraCampos();
            return;
        }
    }
    mostraCampos();
    if (!shell::mostraRecusa(this, r))
        return;
    if (!r.abreFaturamento)
        return;
    BtOkCab->setEnabled(false);
    if (abreFaturamento())
        abreFaturamento()(*this);
}

bool TFDigEmNf::respondeLiberacao(const ResultadoImportacao &r, PassosImportacao &passos)
{
    if (!r.pedeLiberacao)
        return false;
    const bool espera = QApplication::overrideCursor() != nullptr;
    if (espera)
        QApplication::restoreOverrideCursor();
    passos.liberacoes.push_back({*r.pedeLiberacao, digitaSenhaAutorizEntrada(this, m_cx)});
    if (espera)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    return true;
}

bool TFDigEmNf::respondeCfops(const ResultadoImportacao &r, PassosImportacao &passos)
{
    if (!r.pedeCfops)
        return false;
    const bool espera = QApplication::overrideCursor() != nullptr;
    if (espera)
        QApplication::restoreOverrideCursor();
    std::vector<ItemCfop> linhas = *r.pedeCfops;
    TFAlteraCFOPCSTnaNF::FConfirmaLinhas(m_cx, linhas, m_e->cab.cfopCabec, m_e->cab.cfopCabec2, this);
    passos.cfopsConfirmados = std::move(linhas);
    if (espera)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    return true;
}

PassosImportacao TFDigEmNf::passosImportacao()
{
    PassosImportacao passos;
    passos.confirmaCfops = true;
    return passos;
}

// What the form shows once an import ended: its message, then the order imported, the header
// cancelled, or the fields as they were typed.
void TFDigEmNf::mostraImportacao(const ResultadoImportacao &r)
{
    mostraCampos();
    shell::mostraRecusa(this, r);
    if (r.cancelaCabecalho) {
        BtCancCabClick();
        return;
    }
    if (!r.importado) {
        leCampos();
        return;
    }
    mostraBotoes();
    mostraItens();
    FMudaDeOpcao();
}

// A row of the form's grid: its controls side by side, the `esticar`-th taking the spare width (none:
// the row ends in a stretch).
QHBoxLayout *TFDigEmNf::linhaDeCampos(std::initializer_list<QWidget *> campos, int esticar)
{
    auto *h = new QHBoxLayout;
    h->setSpacing(4);
    int i = 0;
    for (QWidget *w : campos) {
        h->addWidget(w, i == esticar ? 1 : 0);
        ++i;
    }
    if (esticar < 0)
        h->addStretch(1);
    return h;
}

bool TFDigEmNf::podeImportar(shell::Recusa (*checa)(DigitacaoPedido &))
{
    if (!m_e)
        return false;
    leCampos();
    ResultadoCampo antes;
    static_cast<shell::Recusa &>(antes) = checa(*m_e);
    return mostraResultado(antes);
}

// One such dialog at a time; its choice is imported once it closes and the entry is in front again.
void TFDigEmNf::mostraDialogoImportacao(QDialog *dialogo)
{
    m_dialogoImportacao = dialogo;
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setModal(false);
    connect(dialogo, &QDialog::finished, this, [this] {
        QTimer::singleShot(0, this, [this] {
            activateWindow();
            PImportacoesPendentes();
        });
    });
    dialogo->show();
}

void TFDigEmNf::BtImpOrcClick()
{
    if (!podeImportar(&FPodeImportarOrcamento))
        return;
    estoque::TFImpOrcam dialogo(m_cx, estoque::ModeloImpOrcam::Origem::NF, m_e->cab.pedido.texto.trimmed(),
                                this);
    estoque::TOrcamentoImportado escolha;
    dialogo.FSelecionaOrcamento(escolha);
    if (escolha.CodOrc.trimmed().isEmpty())
        return;
    PassosImportacao passos = passosImportacao();
    passos.informaLotes = [this](DigitacaoPedido &e) {
        estoque::TFInfLoteImpOrc lotes(m_cx, e, this);
        return lotes.FInformaLotes();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ResultadoImportacao r;
    try {
        // A short quantity's release is asked here and the import runs again with the answer.
        do
            r = FImportaOrcamento(*m_e, escolha, passos);
        while (respondeImportacao(r, passos));
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    mostraImportacao(r);
}

void TFDigEmNf::BtImpPDVClick()
{
    if (m_dialogoImportacao) {
        m_dialogoImportacao->raise();
        m_dialogoImportacao->activateWindow();
        return;
    }
    if (!podeImportar(&FPodeImportarPDV))
        return;
    mostraDialogoImportacao(
        new estoque::TFImpPDV(m_cx, *m_e, m_e->operacao && m_e->operacao->sim("ATUALEST"), this));
}

void TFDigEmNf::BtEtqVolClick()
{
    // Built on each click: the window starts clear.
    TFEtqVol d(m_cx, m_e ? m_e->sessao() : shell::sessaoAtual(), this);
    d.exec();
}

void TFDigEmNf::BtObsClick()
{
    if (!m_e)
        return;
    m_e->ObsPedido1 = Observacao->text();
    if (!m_obsEmNf)
        m_obsEmNf = new TFObsEmNf(this);
    std::array<QString, 3> linhas{m_e->ObsPedido1, m_e->ObsPedido2, m_e->ObsPedido3};
    if (m_obsEmNf->FEditaObservacao(linhas)) {
        m_e->ObsPedido1 = linhas[0];
        m_e->ObsPedido2 = linhas[1];
        m_e->ObsPedido3 = linhas[2];
        Observacao->setText(linhas[0]);
        m_e->cab.observacao.texto = linhas[0];
    }
}

void TFDigEmNf::BtPesqCodProjClick()
{
    if (!m_e)
        return;
    qint64 codigo = 0;
    {
        TFPesqProjeto d(m_cx, m_e->sessao(), this);
        codigo = d.FSelecionaProjeto();
    }
    if (codigo <= 0)
        return;
    leCampos();
    m_e->cab.projeto.texto = QString::number(codigo);
    mostraCampos();
    mostraResultado(CodProjExit2(*m_e, SaidaCampo::Enter));
}

void TFDigEmNf::btPedVendClick()
{
    TFConPedVend d(m_cx, m_e ? m_e->sessao() : shell::sessaoAtual(), this);
    d.exec();
}

void TFDigEmNf::mostraLegendasSeriais()
{
    if (!m_itens || !m_especiais || !BtSerie)
        return;
    const bool retorno =
        m_e->TipoOperacaoAtual == QLatin1String("A") || m_e->DevVenda() == QLatin1String("S");
    const LegendasSeriais l =
        FLegendasSeriais(m_especiais->quantosSeriais(m_itens->item.codProd.texto.trimmed()), retorno);
    BtSerie->setText(l.serie);
    BtReservaSerie->setText(l.reserva);
}

void TFDigEmNf::ligaDialogosItem()
{
    MostraProduto->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MostraProduto, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PopDescricao"));
        menu.addAction(QStringLiteral("Importar observação COM substituição da descrição"), this,
                       [this] { importaObservacaoProduto(true); })
            ->setObjectName(QStringLiteral("ImpComSubs"));
        menu.addAction(QStringLiteral("Importar observação SEM substituição da descrição"), this,
                       [this] { importaObservacaoProduto(false); })
            ->setObjectName(QStringLiteral("ImpSemSubs"));
        menu.exec(MostraProduto->mapToGlobal(p));
    });
}

void TFDigEmNf::importaObservacaoProduto(bool substitui)
{
    if (!m_itens || CodProd->text().trimmed().isEmpty() || !m_itens->produto())
        return;
    const db::Linha &p = *m_itens->produto();
    const ObservacaoImportada o =
        FImportaObservacaoProduto(p.texto(u"DESCRICAO").trimmed(), p.texto(u"OBSERVACAO"), substitui);
    m_itens->item.descLivre = o.descLivre;
    DescLivre->setPlainText(o.descLivre);
    MostraProduto->setText(o.mostra);
    MostraProduto->setCursorPosition(0);
}

void TFDigEmNf::comissaoSaida(bool segunda)
{
    if (!m_e || m_mostrando || m_checandoComissao)
        return;
    m_checandoComissao = true;
    leCampos();
    const ResultadoCampo r = ComissaoExit2(*m_e, segunda);
    if (r.recusada())
        mostraResultado(r);
    m_checandoComissao = false;
}

void TFDigEmNf::BtImpECFClick()
{
    if (m_dialogoImportacao) {
        m_dialogoImportacao->raise();
        m_dialogoImportacao->activateWindow();
        return;
    }
    if (!podeImportar(&FPodeImportarECF))
        return;
    mostraDialogoImportacao(new estoque::TFImportaCumpomFiscal(m_cx, *m_e, this));
}

void TFDigEmNf::PImportacoesPendentes()
{
    if (!m_e || (m_e->CodPedidoImpPDV().isEmpty() && m_e->CaixaCupomImportado().isEmpty()))
        return;
    // The header may have changed while the dialog was open: its checks again.
    if (!podeImportar(m_e->CodPedidoImpPDV().isEmpty() ? &FPodeImportarECF : &FPodeImportarPDV)) {
        m_e->PLimpaImportacoesPendentes();
        return;
    }
    if (!m_e->cab.pedido.vazio())
        m_e->cab.pedido.texto = shell::FZeroEsquerda(m_e->cab.pedido.texto.trimmed(), 8);
    PassosImportacao passos = passosImportacao();
    const bool pdv = !m_e->CodPedidoImpPDV().isEmpty();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ResultadoImportacao r;
    try {
        if (pdv) {
            // The surcharge's question and a short list's release are asked here and the import runs again
            // with the answers; a list released in an earlier run is not asked again.
            shell::Respostas respostas;
            bool primeira = true;
            r = shell::respondendo(respostas, [&] {
                ResultadoImportacao i;
                do {
                    if (!std::exchange(primeira, false))
                        QApplication::setOverrideCursor(Qt::WaitCursor);
                    i = FImportaPDV(*m_e, respostas, passos);
                    if (i.perguntaSimNao || i.pedeLiberacao || i.pedeCfops)
                        QApplication::restoreOverrideCursor();
                } while (respondeImportacao(i, passos));
                return i;
            });
        } else {
            r = FImportaECF(*m_e, passos);
        }
    } catch (...) {
        QApplication::restoreOverrideCursor();
        m_e->PLimpaImportacoesPendentes();
        throw;
    }
    QApplication::restoreOverrideCursor();
    m_e->PLimpaImportacoesPendentes();
    mostraImportacao(r);
}

bool TFDigEmNf::mostraResultado(const ResultadoCampo &r)
{
    mostraCampos();
    const bool ok = shell::mostraRecusa(this, r);
    if (!ok) {
        // The refusal may have cleared the field on the screen.
        leCampos();
        return false;
    }
    return true;
}

void TFDigEmNf::executaAcao(AcaoOpcao acao)
{
    switch (acao) {
    case AcaoOpcao::Exclui:
        excluiPedido();
        break;
    case AcaoOpcao::ImprimeNota:
        if (abreFaturamento())
            abreFaturamento()(*this);
        break;
    case AcaoOpcao::CancelaOpcao:
        BtCancCabClick();
        break;
    case AcaoOpcao::Nenhuma:
        break;
    }
}

void TFDigEmNf::BtIncClick()
{
    if (m_e->ModoItens && !m_e->cab.pedido.vazio())
        FMudaDeOpcao();
    const ResultadoOpcao r = m_e->PEscolheOpcaoCab(ModoTela::Inclusao);
    GridPedidoI->setRowCount(0);
    mostraCampos();
    mostraBotoes();
    focaNome(r.foco);
}

void TFDigEmNf::BtAltClick()
{
    if (m_e->ModoItens && !m_e->cab.pedido.vazio())
        FMudaDeOpcao();
    const ResultadoOpcao r = m_e->PEscolheOpcaoCab(ModoTela::Alteracao);
    if (!shell::mostraRecusa(this, r.recusa))
        return;
    mostraCampos();
    mostraBotoes();
    focaNome(r.foco);
}

void TFDigEmNf::BtExcClick()
{
    const ResultadoOpcao r = m_e->PEscolheOpcaoCab(ModoTela::Exclusao);
    if (!shell::mostraRecusa(this, r.recusa))
        return;
    mostraCampos();
    mostraBotoes();
    focaNome(r.foco);
    executaAcao(r.acao);
}

void TFDigEmNf::BtConsCabClick()
{
    const ResultadoOpcao r = m_e->PEscolheOpcaoCab(ModoTela::Consulta);
    GridPedidoI->setRowCount(0);
    mostraCampos();
    mostraBotoes();
    focaNome(r.foco);
}

void TFDigEmNf::BtPesqClick()
{
    if (!m_dataPesq)
        m_dataPesq =
            new TDataPesq(m_e->conexao(), m_e->sessao().CodEmpresaAtual, m_e->sessao().dataMovimento(), this);
    const std::vector<PedidoPesquisado> pedidos = m_dataPesq->FPesquisa();
    if (m_dataPesq->cancelado() || pedidos.empty())
        return;
    m_e->PEscolheOpcaoCab(ModoTela::Consulta);
    GridPedidoC->setRowCount(int(pedidos.size()));
    for (int r = 0; r < int(pedidos.size()); ++r) {
        const PedidoPesquisado &p = pedidos[std::size_t(r)];
        const QStringList textos{
            p.codPedido,
            p.dataPedido.toString(QStringLiteral("dd/MM/yyyy")),
            p.codCliente,
            p.nome,
            shell::FFormataNumero(QStringLiteral("###,###,##0.00"), p.totalPedido).trimmed(),
            p.numNF,
            p.serie};
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridPedidoC->setItem(r, c, item);
        }
    }
    GridPedidoC->resizeColumnsToContents();
    GridPedidoC->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_e->status1 = kMsgStatusPesquisaPedidos;
    mostraCampos();
    mostraBotoes();
    GridPedidoC->setEnabled(true);
    GridPedidoC->setVisible(true);
    GridPedidoC->selectRow(0);
    GridPedidoC->setFocus();
}

void TFDigEmNf::escolhePedidoPesquisado(int linha)
{
    const QTableWidgetItem *item = GridPedidoC->item(linha, 0);
    if (!item || !m_e->FAbrePedidoC(item->text()))
        return;
    GridPedidoC->setVisible(false);
    m_e->status1.clear();
    m_e->opcaoCab = ModoTela::Consulta;
    m_e->VoltaConsCab();
    mostraCampos();
    mostraBotoes();
    mostraItens();
    focaNome(m_e->botoes.foco);
}

void TFDigEmNf::BtImpClick()
{
    const ResultadoOpcao r = m_e->PEscolheOpcaoCab(ModoTela::Lista);
    mostraCampos();
    mostraBotoes();
    focaNome(r.foco);
    if (shell::mostraRecusa(this, r.recusa) || r.acao == AcaoOpcao::CancelaOpcao)
        executaAcao(r.acao);
}

void TFDigEmNf::PImprimePedidoPeloNfVarPed(const QString &codPedido)
{
    BtConsCabClick();
    CodPedido->setText(codPedido);
    saidaCampo(CodPedido);
    if (!m_e->PedidoSelecionado)
        return;
    BtImpClick();
}

void TFDigEmNf::BtOkCabClick()
{
    leCampos();
    // The returned order's question is asked here, and the save runs again with the answer.
    shell::Respostas respostas;
    const ResultadoGravacao g =
        shell::respondendo(respostas, [&] { return faturamento::BtOkCabClick(*m_e, respostas); });
    ResultadoCampo r;
    static_cast<shell::Recusa &>(r) = g;
    if (!mostraResultado(r))
        return;
    mostraCampos();
    mostraBotoes();
    mostraItens();
    if (g.depois == AposGravar::Itens)
        BtItensClick();
    else if (g.depois == AposGravar::Faturar && abreFaturamento())
        abreFaturamento()(*this);
}

void TFDigEmNf::BtCancCabClick()
{
    m_itens->PCancelaItem();
    m_itens->botoes = {};
    mostraItem();
    m_e->PCancelaCab();
    GridPedidoI->setRowCount(0);
    mostraCampos();
    mostraBotoes();
}

void TFDigEmNf::excluiPedido()
{
    if (shell::confirma(QStringLiteral("Confirmação"), kMsgConfirmaExclusao)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            PExcluiCab(*m_e);
        } catch (const shell::ErroNegocio &x) {
            QApplication::restoreOverrideCursor();
            shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, x.texto());
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        QApplication::restoreOverrideCursor();
    }
    BtCancCabClick();
}

bool TFDigEmNf::FMudaDeOpcao()
{
    leCampos();
    const MudancaOpcao m = m_e->FMudaDeOpcao(GridPedidoC->isVisible());
    ResultadoCampo r;
    static_cast<shell::Recusa &>(r) = m.recusa;
    mostraResultado(r);
    mostraCampos();
    mostraBotoes();
    if (m.mudou && !m_e->ModoItens) {
        // Back to the header: the item fields emptied and locked; the bar keeps the header's option.
        const QString status1 = m_e->status1;
        m_itens->PCancelaItem();
        m_e->status1 = status1;
        m_e->status0 = QStringLiteral("Cabeçalho");
        m_itens->botoes = {};
        mostraItem();
        mostraCampos();
    }
    switch (m.acao) {
    case AcaoMudanca::ItensSomenteLeitura:
    case AcaoMudanca::MostraPrimeiroItem:
        mostraItens();
        m_itens->HabilitaOpcaoItem(false);
        if (m_itens->atual() >= 0)
            m_itens->VoltaConsItem();
        mostraItem();
        GridPedidoI->setFocus();
        if (GridPedidoI->rowCount() > 0)
            GridPedidoI->selectRow(0);
        if (m.acao == AcaoMudanca::MostraPrimeiroItem && BtIncItem->isEnabled())
            BtIncItem->setFocus();
        break;
    case AcaoMudanca::IncluiItem:
        mostraItens();
        m_itens->HabilitaOpcaoItem(false);
        BtIncItemClick();
        break;
    case AcaoMudanca::FocaGradeCabecalho:
        GridPedidoC->setFocus();
        break;
    case AcaoMudanca::Nenhuma:
        if (!m_e->ModoItens)
            focaNome(m_e->botoes.foco);
        break;
    }
    return m.mudou;
}

void TFDigEmNf::BtCabecalhoClick()
{
    if (m_e->ModoItens)
        FMudaDeOpcao();
    m_e->ModoItens = false;
    mostraCampos();
}

void TFDigEmNf::BtItensClick()
{
    if (!m_e->ModoItens && FMudaDeOpcao())
        m_e->ModoItens = true;
    mostraCampos();
}

void TFDigEmNf::saidaCampo(QLineEdit *w)
{
    leCampos();
    static const std::pair<const char *, Checagem> checagens[] = {
        {"CodOper", &CodOperExit2},
        {"DataPedido", &DataPedidoExit2},
        {"CodPedido", &CodPedidoExit2},
        {"CodCliente", &CodClienteExit2},
        {"CodPrazo", &CodPrazoExit2},
        {"CodVendedor", &CodVendedorExit2},
        {"CodVendedor2", &CodVendedor2Exit2},
        {"CodTranspt", &CodTransptExit2},
        {"DescontoPerc", &DescontoPercExit2},
        {"CodProj", &CodProjExit2},
        {"DescontoVlr", [](DigitacaoPedido &e, SaidaCampo) { return FDescontoVlrValido(e); }},
        {"TipoVenda", &TipoVendaExit2},
        {"CodPedidoDevol", &CodPedidoDevolExit2}};
    for (const auto &[nome, checa] : checagens) {
        if (w->objectName() != QLatin1String(nome))
            continue;
        ResultadoCampo r = checa(*m_e, SaidaCampo::Enter);
        if (r.abrePesquisa && w == CodPedidoDevol) {
            r = escolheNotaEntrada();
        } else if (r.abrePesquisa) {
            const std::optional<shell::ItemPesquisa> e = cadastros::TFPesqCliente::FEscolhe(this, &m_cx);
            if (!e) {
                UltimaTecla = 0;
                CodCliente->setFocus();
                return;
            }
            const ResultadoCampo escolhido = FClientePesquisado(*m_e, e->codigo);
            if (!mostraResultado(escolhido))
                return;
            r = checa(*m_e, SaidaCampo::Enter);
        }
        if (!mostraResultado(r)) {
            // A returned order that was never invoiced ends the option.
            if (r.acao == AcaoOpcao::CancelaOpcao)
                executaAcao(r.acao);
            return;
        }
        mostraCampos();
        mostraBotoes();
        if (w == CodPedido && m_e->PedidoSelecionado)
            mostraItens();
        // Enter on an empty code drops its list down, to pick from.
        const std::pair<QLineEdit *, QComboBox *> listas[] = {{CodOper, MostraOperacao},
                                                              {CodPrazo, MostraPrazo},
                                                              {CodVendedor, MostraVendedor},
                                                              {CodTranspt, MostraTransportadora}};
        for (const auto &[codigo, lista] : listas)
            if (w == codigo && shell::FAbreListaDoCodigoVazio(codigo, lista))
                return;
        if (!r.proximo.isEmpty())
            focaNome(r.proximo);
        else if (r.acao == AcaoOpcao::Nenhuma)
            focusNextChild();
        executaAcao(r.acao);
        return;
    }
    focusNextChild();
}

// The entry invoices of the client's supplier to choose the one a purchase return sends back.
ResultadoCampo TFDigEmNf::escolheNotaEntrada()
{
    QStringList itens;
    QStringList numeros;
    for (const db::Linha &l : FNotasEntradaDevolucao(*m_e)) {
        numeros << l.texto(u"NUMERONF").trimmed();
        itens << numeros.back() + QStringLiteral("  ") +
                     l.data(u"DT_EMISSAO").toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") +
                     l.data(u"DT_ENTRADA").toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") +
                     formata(l.decimal(u"TOTALNF"));
    }
    bool ok = false;
    const QString escolha =
        itens.isEmpty() ? QString()
                        : QInputDialog::getItem(this, QStringLiteral("Selecione a entrada a ser devolvida"),
                                                QStringLiteral("Nota de entrada:"), itens, 0, false, &ok);
    const qsizetype i = ok ? itens.indexOf(escolha) : -1;
    return FNotaEntradaEscolhida(*m_e, i < 0 ? QString() : numeros[i]);
}

bool TFDigEmNf::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (m_e && m_e->ModoItens && foco && GbItens->isAncestorOf(foco) && !GridPedidoI->hasFocus() &&
        !GridProdRef->isVisible() && foco != DescLivre && !qobject_cast<QPushButton *>(foco)) {
        if (Unidade->view() && Unidade->view()->isVisible())
            return false;
        saidaCampoItem(qobject_cast<QComboBox *>(foco->parentWidget()) ? foco->parentWidget() : foco);
        return true;
    }
    auto *w = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (w && isAncestorOf(w) && m_e && !m_e->parametros().inerte) {
        saidaCampo(w);
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFDigEmNf::listaAberta(QComboBox *lista) const
{
    return lista && (lista == m_listaEsc || (lista->view() && lista->view()->isVisible()));
}

QComboBox *TFDigEmNf::listaDaVista(QObject *vista) const
{
    for (QComboBox *l : {MostraOperacao, TipoPedidoDevol, MostraPrazo, MostraVendedor, MostraVendedor2,
                         MostraTransportadora, MostraTipoVenda})
        if (l && l->view() == vista)
            return l;
    return nullptr;
}

bool TFDigEmNf::FTeclaEsc(int &tecla)
{
    if (!m_e || m_e->parametros().inerte)
        return shell::TFrmChildBasico::FTeclaEsc(tecla);
    DigitacaoPedido &e = *m_e;
    e.ObsPedido1.clear();
    e.ObsPedido2.clear();
    e.ObsPedido3.clear();
    auto fechaLista = [](QComboBox *l) { l->hidePopup(); };
    if (listaAberta(MostraOperacao)) {
        fechaLista(MostraOperacao);
        CodOper->clear();
        CodOper->setFocus();
        return true;
    }
    if (listaAberta(TipoPedidoDevol)) {
        fechaLista(TipoPedidoDevol);
        TipoPedidoDevol->setCurrentIndex(0);
        TipoPedidoDevol->setFocus();
        return true;
    }
    if (listaAberta(MostraPrazo)) {
        fechaLista(MostraPrazo);
        if (e.parametros().umReceberPorNota != QLatin1String("S")) {
            CodPrazo->clear();
            e.cab.prazo.texto.clear();
            e.cab.rotuloPrazo = kRotuloPrazoAoFinal;
            LbPrazo->setText(e.cab.rotuloPrazo);
            CodVendedor->setFocus();
            return true;
        }
        CodPrazo->setFocus();
    }
    if (listaAberta(MostraVendedor)) {
        fechaLista(MostraVendedor);
        CodVendedor->clear();
        CodVendedor->setFocus();
        return true;
    }
    if (listaAberta(MostraTransportadora)) {
        fechaLista(MostraTransportadora);
        CodTranspt->clear();
        CodTranspt->setFocus();
        return true;
    }
    if (e.ModoItens && escItens())
        return true;
    e.PedidoSelecionado = false;
    e.ItemSelecionado = false;
    e.status1.clear();
    if (GridPedidoC->hasFocus()) {
        GridPedidoC->setVisible(false);
        e.PCancelaCab();
    } else if (e.opcaoCab == ModoTela::Nenhum && !e.ModoItens) {
        fecha();
        return true;
    } else if (e.opcaoItem == ModoTela::Nenhum && e.ModoItens) {
        FMudaDeOpcao();
        return true;
    } else {
        e.PCancelaCab();
        GridPedidoI->setRowCount(0);
    }
    mostraCampos();
    mostraBotoes();
    return true;
}

bool TFDigEmNf::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GridPedidoC) {
        if (evento->type() == QEvent::Show || evento->type() == QEvent::Hide)
            GbItens->setVisible(evento->type() == QEvent::Hide);
        if (evento->type() == QEvent::KeyPress &&
            (static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Return ||
             static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Enter)) {
            escolhePedidoPesquisado(GridPedidoC->currentRow());
            return true;
        }
    }
    // Esc in an open list of the header is the ladder's: the list closes on the key's shortcut
    // check, before the key itself arrives, so the list it came from is kept until then.
    if (evento->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        if (QComboBox *l = listaDaVista(objeto)) {
            m_listaEsc = l;
            evento->accept();
            return true;
        }
    }
    if (objeto == PrecoNf && m_itens && m_e && !m_e->parametros().inerte &&
        (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        if (evento->type() == QEvent::FocusIn)
            m_itens->PrecoNfEnter();
        else
            m_itens->PrecoNfSai();
        Status1->setText(m_e->status1);
    }
    if (evento->type() == QEvent::KeyPress && m_e && !m_e->parametros().inerte) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        // The composite grade's lists: Enter takes the first's entry to the second list and the
        // second's to the grade; Esc leaves the panel as it was opened.
        if ((objeto == Lista1 || objeto == Lista2) && gbGrade->isVisible()) {
            if (k->key() == Qt::Key_Escape) {
                btCancelaGrade->click();
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (!escolheSubgrade(static_cast<QListWidget *>(objeto)))
                    return true;
                if (objeto == Lista1)
                    Lista2->setFocus();
                else
                    confirmaGradeComposta();
                return true;
            }
        }
        if (objeto == PrecoNf && m_itens && k->key() == Qt::Key_Down) {
            leItem();
            m_itens->PrecoNfProximoNivel();
            mostraItem();
            PrecoNf->selectAll();
            return true;
        }
        if (objeto == GridProdRef && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            const int r = GridProdRef->currentRow();
            GridProdRef->setVisible(false);
            resultadoItem(m_itens->FEscolheReferencia(r));
            return true;
        }
        if (objeto == GridPedidoI && m_e->ModoItens &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Delete)) {
            const int r = GridPedidoI->currentRow();
            if (r >= 0) {
                m_itens->PAbreItens();
                for (int i = 0; i < r; ++i)
                    m_itens->FItemVizinho(true);
                m_itens->VoltaConsItem();
                mostraItem();
                if (k->key() == Qt::Key_Delete) {
                    if (m_itens->FPodeExcluirDaLista())
                        excluiItemPerguntando();
                } else if (BtIncItem->isEnabled()) {
                    BtIncItem->setFocus();
                }
            }
            return true;
        }
        // Tab (or Ctrl+Enter) out of the free description: its one line over the product's name.
        if (objeto == DescLivre &&
            (k->key() == Qt::Key_Tab || ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                                         (k->modifiers() & Qt::ControlModifier)))) {
            leItem();
            m_itens->PFechaDescLivre();
            mostraItem();
            focaNome(Quantidade->isEnabled() ? QStringLiteral("Quantidade") : QStringLiteral("BtOkItem"));
            Quantidade->selectAll();
            return true;
        }
        if (k->key() == Qt::Key_Escape && listaDaVista(objeto)) {
            if (!m_listaEsc)
                m_listaEsc = listaDaVista(objeto);
            int t = 27;
            FTeclaEsc(t);
            m_listaEsc = nullptr;
            return true;
        }
        auto *w = qobject_cast<QWidget *>(objeto);
        if (w && (w == this || isAncestorOf(w)) && w == QApplication::focusWidget()) {
            const bool listas = listaAberta(TipoPedidoDevol) || listaAberta(MostraPrazo) ||
                                listaAberta(MostraVendedor) || listaAberta(MostraTransportadora) ||
                                GridPedidoI->hasFocus() || GridPedidoC->hasFocus();
            if (k->key() == Qt::Key_PageUp && !listas) {
                UltimaTecla = 33;
                BtCabecalhoClick();
                return true;
            }
            if (k->key() == Qt::Key_PageDown && !listas && !listaAberta(MostraVendedor2) &&
                !listaAberta(MostraOperacao) && !listaAberta(MostraTipoVenda)) {
                UltimaTecla = 34;
                BtItensClick();
                return true;
            }
        }
    }
    const bool consumida = shell::TFrmChildBasico::eventFilter(objeto, evento);
    if (m_e)
        m_e->UltimaTecla = UltimaTecla; // the key being pressed, as the model's checks know it
    return consumida;
}

} // namespace faturamento
