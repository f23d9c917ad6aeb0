#include "PDVEnc.h"

#include "AbaReceber.h"
#include "pdv/PermissoesPedido.h"
#include "pdv/encerramento/AberturaEncerramento.h"
#include "pdv/encerramento/ChecagensEncerramento.h"
#include "pdv/encerramento/ChequesEncerramento.h"
#include "pdv/encerramento/ContabilidadeEncerramento.h"
#include "pdv/encerramento/ConvenioEncerramento.h"
#include "pdv/encerramento/CreditosEncerramento.h"
#include "pdv/encerramento/DepositoEncerramento.h"
#include "pdv/encerramento/FinanciamentoEncerramento.h"
#include "pdv/encerramento/FormasPagamentoEncerramento.h"
#include "pdv/encerramento/OrcamentoEncerramento.h"
#include "pdv/encerramento/PassagemEncerramento.h"
#include "pdv/encerramento/PassosEncerramento.h"
#include "pdv/encerramento/ReceberEncerramento.h"
#include "pdv/encerramento/Rentabilidade.h"
#include "pdv/encerramento/TrocaEncerramento.h"
#include "pdv/ui/DepositoEncerramentoTela.h"
#include "pdv/ui/FinanciamentoEncerramentoTela.h"
#include "pdv/ui/GradeCampos.h"
#include "pdv/ui/ImpressaoPdvTela.h"
#include "pdv/ui/PainelCheque.h"
#include "pdv/ui/PainelConvenio.h"
#include "pdv/ui/PainelProposta.h"
#include "pdv/ui/RentabilidadeTela.h"
#include "pdv/ui/TrocaPdvVenda.h"
#include "registers/AcessoCadastros.h"
#include "security/ui/InfSenha.h"
#include "security/ui/SenhaAlcada.h"
#include "security/ui/SenhaLib.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/EscolheConta.h"
#include "shell/ui/JanelaFilha.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <map>
#include <memory>
#include <set>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The closing form's yes/no settings count only a capital "S".
constexpr shell::LeituraSim kSim = shell::LeituraSim::SoMaiuscula;

QWidget *aba(QTabWidget *abas, const char *nome, const QString &texto)
{
    auto *w = new QWidget;
    w->setObjectName(QString::fromLatin1(nome));
    // The frame the payment's own fields go into.
    auto *l = new QVBoxLayout(w);
    auto *quadro = new QFrame(w);
    quadro->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Quadro"));
    quadro->setFrameShape(QFrame::StyledPanel);
    l->addWidget(quadro);
    abas->addTab(w, texto);
    return w;
}

// The date and the hour as their masks show them blank, which is what their checks know as blank.
QString textoData(const shell::EditorData *e)
{
    return e->vazio() ? QStringLiteral("  /  /    ") : e->text();
}

QString textoHora(const QLineEdit *e)
{
    QString t = e->text();
    return t.remove(u':').trimmed().isEmpty() ? QStringLiteral("  :  ")
                                              : e->displayText().replace(u'_', u' ');
}

// The order's observation lines in the memo without the blank ones after the last written: arriving
// there the typing goes on after the text, not on an empty line.
QString textoObservacao(QStringList linhas)
{
    while (!linhas.isEmpty() && linhas.back().trimmed().isEmpty())
        linhas.removeLast();
    return linhas.join(u'\n');
}

// The state the order screen's F12 opens the closing with (the order's discount put back by the
// cleaning is the one without the exchange's value).
EstadoEncerramento FEstadoInicial(const DadosEncerramento &d, const ParametrosEncerramento &parametros)
{
    EstadoEncerramento e;
    e.parametros = parametros;
    e.PrazoAVista = d.codPrazoAVista;
    e.TotalGeral = d.totalGeral;
    e.Desconto = d.desconto;
    e.TotalVenda = d.totalVenda;
    e.Refaturamento = d.refatura;
    e.CodClienteOriginal = d.codCliente.trimmed();
    e.pedido.totalGeral = d.totalGeral;
    e.pedido.valorTroca = d.vlrTroca;
    e.pedido.temTroca = d.vlrTroca > Decimal();
    e.pedido.desconto = e.pedido.temTroca && d.recalculaTroco ? d.desconto - d.vlrTroca : d.desconto;
    e.pedido.frete = d.pedido.naoInsereFrete ? Decimal() : d.pedido.freteVenda;
    e.pedido.deOrcamento = d.pedido.orcamento.pedidoDeOrcamento;
    e.pedido.codFormaOrcamento = d.pedido.orcamento.codForma;
    e.pedido.alteracao = d.gravacao.opcao == u"A";
    e.pedido.comPedidoTroca = !d.pedido.cabecalho.codPedidoTroca.trimmed().isEmpty();
    if (d.recalculaTroco)
        pdv::PValorTroco(e);
    return e;
}

} // namespace

ParametrosFormEncerramento FCarregaParametrosFormEncerramento(db::Conexao &conexao)
{
    ParametrosFormEncerramento p;
    p.senhaCancelaEncerramento = shell::FParametroSim(conexao, "PARAPDV", "SENHACANCELAENCERRAMENTO", kSim);
    p.usaPrioridadeEntrega = shell::FParametroSim(conexao, "PARAPDV", "USAPRIORIDADEENTREGA", kSim);
    p.ativaRentabilidade = shell::FParametroSim(conexao, "PARARENTABILIDADE", "ATIVARENTABILIDADE", kSim);
    p.usarTroca = shell::FParametroSim(conexao, "PARAFAT", "USARTROCA", kSim);
    p.numPdvIgualOrc = shell::FParametroSim(conexao, "PARAFAT", "NUMPDVIGUALORC", kSim);
    p.tpOpTroca = shell::FValorParametro(conexao, "PARAFAT", "TPOPTROCA");
    return p;
}

namespace {

ParametrosEncerramento FParametrosEstado(db::Conexao &conexao, const ParametrosFormEncerramento &f)
{
    ParametrosEncerramento p;
    p.geraCredChq = shell::FValorParametro(conexao, "PARAFAT", "GERACREDCHQ");
    p.trocoTrocaGeraCredito = shell::FValorParametro(conexao, "PARATLM", "TROCOTROCAGERACREDITO");
    p.exibirLucroPdv = shell::FValorParametro(conexao, "PARAFAT", "EXIBIRLUCROPDV").toInt();
    p.codificacaoLucro =
        FLeCodificacaoLucro(shell::FValorParametro(conexao, S("PARAFAT"), S("CODIFICACAOLUCRO")));
    p.naoInsereFrete = shell::FParametroSim(conexao, "PARAFAT", "NAOINSEREFRETE", kSim);
    p.usaPrioridadeEntrega = f.usaPrioridadeEntrega;
    return p;
}

} // namespace

TFPDVEnc::TFPDVEnc(db::Conexao &conexao, const DadosEncerramento &dados, FechaVenda encerrar, QWidget *parent)
    : TFPDVEnc(conexao, dados, std::move(encerrar), FCarregaParametrosFormEncerramento(conexao), parent)
{
}

TFPDVEnc::TFPDVEnc(db::Conexao &conexao, const DadosEncerramento &dados, FechaVenda encerrar,
                   const ParametrosFormEncerramento &parametros, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_dados(dados), m_encerrar(std::move(encerrar)),
      m_param(parametros)
{
    setObjectName(QStringLiteral("FPDVEnc"));
    setWindowTitle(QStringLiteral("Finalizar Venda"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_estado = FEstadoInicial(m_dados, FParametrosEstado(conexao, m_param));
    abreTroca = [&conexao](TFPDVEnc &form) { return FAbreTrocaEncerramento(form, conexao); };

    criaControles();
    criaTeclas();
    ligaLiberacao();
    receber = new AbaReceber(*this, m_conexao, m_dados);
    PCopiaClienteCheque();

    // Creation: the order's delivery date, the tabs but Encerramento hidden, the buttons nothing
    // enables again disabled.
    // An altered order starts from the surcharge it was closed with (a quote's comes with the quote).
    if (m_estado.pedido.alteracao && !m_estado.pedido.deOrcamento) {
        m_estado.Acrescimo = FAcrescimoGravado(conexao, m_dados.chave);
        if (!m_estado.Acrescimo.zero())
            pdv::PValorTroco(m_estado);
    }
    const QDate entrega = m_dados.pedido.cabecalho.dataEntrega;
    if (entrega.isValid())
        DataEntrega->defineValor(entrega);
    for (QWidget *t : {TabCheque, TabReceber, TabConvenio, TabDeposito, TabProposta, TabFinanciamento})
        PageEnc->setTabVisible(PageEnc->indexOf(t), false);
    for (QPushButton *b : {btProposta, btFinanciamento, BtTroca, BtDeposito})
        b->setEnabled(false);
    CbPrioridade->setVisible(m_param.usaPrioridadeEntrega);
    Observacao->setPlainText(textoObservacao(m_dados.observacoes));
    std::vector<ItemCusto> custos;
    for (const ItemPedido &item : m_dados.pedido.itens)
        custos.push_back({item.codProd, item.quantidade});
    m_estado.CustoTotalPedido = FCustoTotalPedido(conexao, m_dados.chave.codEmpresa, custos);
    Lucro->setText(FTextoLucro(m_estado, false, false, m_dados.totalGeral));
    POcultaSenhaLiberacao();
    if (m_estado.pedido.deOrcamento && !m_estado.pedido.alteracao)
        PPreencheDoOrcamento();
    PMostraValores();
}

void TFPDVEnc::PPreencheDoOrcamento()
{
    const VinculoOrcamento &v = m_dados.pedido.orcamento;
    const db::Resultado cab = FAbreSql(m_conexao, FMontaSqlOrcCabe(v.codEmpresaOrc, v.codOrc));
    if (cab.vazio())
        return;
    const CabecalhoOrcamentoPdv orc = FCabecalhoOrcamento(cab.primeira());
    PedidoOrcamentoEncerramento p;
    p.codCliente = m_dados.codCliente;
    p.nomeCliente = m_dados.nomeCliente;
    p.totalGeral = m_dados.pedido.totalGeral;
    p.totalOrcamento = v.totalOrcamento;
    p.taxaServico = v.taxaServico;
    p.codPrazo = m_dados.codPrazo;
    p.aumentoPrecoPrazo = m_dados.codPrazo.trimmed().isEmpty()
                              ? Decimal()
                              : cadastros::FAumentoPrecoCondicao(
                                    m_conexao, shell::FZeroEsquerda(m_dados.codPrazo.trimmed(), 3));
    p.taxaAumentoPreco = m_dados.pedido.taxaAumento;
    p.codPedido = m_dados.chave.codPedido;
    p.codVendedor = m_dados.pedido.cabecalho.codVendedor;
    p.dataPedido = m_dados.pedido.cabecalho.dataPedido.toString(QStringLiteral("dd/MM/yyyy"));
    const shell::Sessao sessao = shell::sessaoAtual();
    p.dataMovimento = sessao.dataMovimento();
    p.troca = m_dados.pedido.troca;
    for (const cadastros::FormaPagamento &f : cadastros::FFormasPagamento(m_conexao))
        if (f.codigo == orc.codForma)
            p.descForma = f.descricao;
    const PreenchimentoOrcamento r = PPreencheOrcamento(
        m_estado, orc, p, FCarregaParametrosOrcamentoEncerramento(m_conexao),
        orc.orcVendaTroca.isEmpty() ? std::vector<LinhaOrcItem>{}
                                    : FItensOrcamento(m_conexao, orc.codEmpresa, orc.orcVendaTroca),
        [&] {
            return FCarregaFinanciamentoOrcamento(m_conexao, sessao, m_estado, v.codEmpresaOrc, v.codOrc,
                                                  v.totalOrcamento)
                .carregado;
        });
    receber->CodCliente->setText(r.codCliente);
    receber->MostraCliente->setText(r.nomeCliente);
    if (r.codPrazo)
        receber->CodPrazo->setText(*r.codPrazo);
    receber->ParcelasInformadas = r.parcelasInformadas;
    if (!r.valorRec.zero())
        receber->ValorRec->setText(textoValor(r.valorRec));
    if (!r.valorCh.zero())
        PainelCh->ValorCh->setText(textoValor(r.valorCh));
    if (r.dtEmissao.isValid())
        PainelCh->Dt_Emissao->setText(r.dtEmissao.toString(QStringLiteral("dd/MM/yyyy")));
    if (r.dtEntrada.isValid())
        PainelCh->Dt_Entrada->setText(r.dtEntrada.toString(QStringLiteral("dd/MM/yyyy")));
    if (!r.valorConv.zero())
        PainelConv->ValorConv->setText(textoValor(r.valorConv));
    Acrescimo->setEnabled(r.acrescimoHabilitado);
    if (r.troca)
        m_trocaOrcamento = *r.troca;
}

void TFPDVEnc::criaControles()
{
    auto *raiz = new QVBoxLayout(this);

    PageEnc = new QTabWidget(this);
    PageEnc->setObjectName(QStringLiteral("PageEnc"));
    TabEncerra = new QWidget;
    TabEncerra->setObjectName(QStringLiteral("TabEncerra"));
    PageEnc->addTab(TabEncerra, QStringLiteral("Encerramento"));
    TabCheque = aba(PageEnc, "TabCheque", QStringLiteral("Dados do Cheque"));
    TabReceber = aba(PageEnc, "TabReceber", QStringLiteral("Contas a Receber"));
    TabConvenio = aba(PageEnc, "TabConvenio", QStringLiteral("Convênios"));
    TabDeposito = aba(PageEnc, "TabDeposito", QStringLiteral("Depósito em Conta"));
    TabProposta = aba(PageEnc, "TabProposta", QStringLiteral("Proposta"));
    TabFinanciamento = aba(PageEnc, "TabFinanciamento", QStringLiteral("Financiamento"));
    PainelConv = new PainelConvenio(m_conexao, m_estado);
    (new QVBoxLayout(TabConvenio->findChild<QFrame *>(QStringLiteral("TabConvenioQuadro"))))
        ->addWidget(PainelConv);
    PainelConv->volta = [this] {
        PVoltaEncerramento();
        PMostraValores();
        Entrada->clear();
        Entrada->setFocus();
    };
    PainelCh = new PainelCheque(m_conexao, m_estado);
    (new QVBoxLayout(TabCheque->findChild<QFrame *>(QStringLiteral("TabChequeQuadro"))))->addWidget(PainelCh);
    PainelCh->volta = [this] {
        PCopiaClienteCheque();
        PainelConv->volta();
    };
    PainelCh->mostraValores = [this] { PMostraValores(); };
    PainelCh->ofereceCredito = [this](const QString &codCliente) {
        // The credit is the cheque client's: the order goes to that client before it is offered.
        if (!ofereceCreditoCliente(codCliente, [this, codCliente] {
                PTrocaClienteTela(codCliente, PainelCh->MostraCliente1->text());
            }))
            return false;
        PMostraValores();
        return true;
    };
    PainelCh->codPrazo = [this] { return receber ? receber->CodPrazo->text() : QString(); };
    PainelDep = new DepositoEncerramentoTela(m_conexao, m_dados.chave.codEmpresa.isEmpty()
                                                            ? shell::sessaoAtual().CodEmpresaAtual
                                                            : m_dados.chave.codEmpresa);
    (new QVBoxLayout(TabDeposito->findChild<QFrame *>(QStringLiteral("TabDepositoQuadro"))))
        ->addWidget(PainelDep);
    PainelDep->aoConfirmar = [this](const Decimal &valor) {
        PConfirmaDeposito(m_estado, valor);
        PVoltaEncerramento();
        PMostraValores();
        Entrada->setFocus();
    };
    PainelDep->aoCancelar = [this] {
        PCancelaDeposito(m_estado);
        PainelDep->PLimpaDadosDeposito();
        PVoltaEncerramento();
        PMostraValores();
        Entrada->setFocus();
    };
    PainelFin = new FinanciamentoEncerramentoTela(m_conexao, m_estado);
    (new QVBoxLayout(TabFinanciamento->findChild<QFrame *>(QStringLiteral("TabFinanciamentoQuadro"))))
        ->addWidget(PainelFin);
    PainelFin->aoConfirmar = PainelFin->aoCancelar = [this] {
        PVoltaEncerramento();
        PMostraValores();
        Entrada->setFocus();
    };
    PainelProp = new PainelProposta(m_conexao, m_estado, m_liberacoes);
    (new QVBoxLayout(TabProposta->findChild<QFrame *>(QStringLiteral("TabPropostaQuadro"))))
        ->addWidget(PainelProp);
    PainelProp->volta = [this](const QString &lucro) {
        Lucro->setText(lucro);
        PVoltaEncerramento();
        PMostraValores();
        Entrada->setFocus();
    };
    PainelProp->montaDados = [this](int codigo, const PropostaEncerramento &p) {
        const shell::Sessao sessao = shell::sessaoAtual();
        DadosRequisicaoFechamento d = FDadosRequisicaoFechamento(
            m_conexao, sessao.UsuarioAtual, sessao.dataMovimento(), m_dados, m_estado, codigo);
        d.vlrProposta = textoValor(p.VlrProposta);
        d.vlrPedido = textoValor(p.VlrPedido);
        d.vlrDiferenca = textoValor(p.VlrDiferencaP);
        d.percDescontoProposta = textoValor(p.PercDescontoP);
        return FMontaDadosRequis(d);
    };
    raiz->addWidget(PageEnc, 1);

    QWidget *t = TabEncerra;
    auto *grade = new QGridLayout(t);
    grade->setHorizontalSpacing(12);

    LCodPedido = new QLabel(t);
    LCodPedido->setObjectName(QStringLiteral("LCodPedido"));

    // The sale on the left, what was paid on the right; the amounts in a larger type.
    TotalGeral = mostradorValor(t, "TotalGeral");
    Desconto = mostradorValor(t, "Desconto");
    Acrescimo = digitavelValor(t, "Acrescimo");
    lblTotalComAcres = new QLabel(t);
    lblTotalComAcres->setObjectName(QStringLiteral("lblTotalComAcres"));
    lblTotalComAcres->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalVenda = mostradorValor(t, "TotalVenda");
    Entrada = digitavelValor(t, "Entrada");
    ValorPago = mostradorValor(t, "ValorPago");
    Troco = mostradorValor(t, "Troco");
    TotalRestante = mostradorValor(t, "TotalRestante");
    QFont grande = TotalVenda->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    grande.setBold(true);
    for (QLineEdit *e :
         {TotalGeral, Desconto, Acrescimo, TotalVenda, Entrada, ValorPago, Troco, TotalRestante}) {
        e->setFont(grande);
        e->setMinimumWidth(QFontMetrics(grande).horizontalAdvance(QStringLiteral("999.999.999,99")) + 24);
    }
    LabelTroco = rotulo(t, QStringLiteral("Troco"), Troco);
    LabelTroco->setObjectName(QStringLiteral("LabelTroco"));

    int r = 0;
    grade->addWidget(LCodPedido, r++, 0, 1, 4);
    grade->addWidget(rotulo(t, QStringLiteral("Total do Pedido"), TotalGeral), r, 0);
    grade->addWidget(TotalGeral, r, 1);
    grade->addWidget(rotulo(t, QStringLiteral("Entrada"), Entrada), r, 2);
    grade->addWidget(Entrada, r++, 3);
    grade->addWidget(rotulo(t, QStringLiteral("Descontos"), Desconto), r, 0);
    grade->addWidget(Desconto, r, 1);
    grade->addWidget(rotulo(t, QStringLiteral("Valor Pago"), ValorPago), r, 2);
    grade->addWidget(ValorPago, r++, 3);
    grade->addWidget(rotulo(t, QStringLiteral("Acréscimos"), Acrescimo), r, 0);
    grade->addWidget(Acrescimo, r, 1);
    grade->addWidget(LabelTroco, r, 2);
    grade->addWidget(Troco, r++, 3);
    grade->addWidget(lblTotalComAcres, r, 0, 1, 2);
    grade->addWidget(rotulo(t, QStringLiteral("Valor Restante"), TotalRestante), r, 2);
    grade->addWidget(TotalRestante, r++, 3);
    grade->addWidget(rotulo(t, QStringLiteral("Valor a Pagar"), TotalVenda), r, 0);
    grade->addWidget(TotalVenda, r++, 1);

    // Three lines of 60 columns, wrapped where the check wraps them.
    Observacao = new QPlainTextEdit(t);
    Observacao->setObjectName(QStringLiteral("Observacao"));
    Observacao->setLineWrapMode(QPlainTextEdit::NoWrap);
    Observacao->setTabChangesFocus(true);
    {
        QFont fixa(QStringLiteral("Monospace"));
        fixa.setStyleHint(QFont::TypeWriter);
        Observacao->setFont(fixa);
        const QFontMetrics m(fixa);
        Observacao->setMinimumWidth(m.horizontalAdvance(QString(61, u'M')) + 24);
        Observacao->setFixedHeight(m.lineSpacing() * 3 + 14);
    }
    grade->addWidget(rotulo(t, QStringLiteral("Observações"), Observacao), r++, 0, 1, 4);
    grade->addWidget(Observacao, r++, 0, 1, 4);

    DataEntrega = new shell::EditorData(t);
    DataEntrega->setObjectName(QStringLiteral("DataEntrega"));
    DataEntrega->setMaximumWidth(DataEntrega->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                                 16);
    HoraEntrega = new QLineEdit(t);
    HoraEntrega->setObjectName(QStringLiteral("HoraEntrega"));
    HoraEntrega->setInputMask(QStringLiteral("99:99;_"));
    HoraEntrega->setMaximumWidth(HoraEntrega->fontMetrics().horizontalAdvance(QStringLiteral("00:000")) + 16);
    CbPrioridade = new QCheckBox(QStringLiteral("Prioridade de Entrega"), t);
    CbPrioridade->setObjectName(QStringLiteral("CbPrioridade"));
    auto *entrega = new QHBoxLayout;
    entrega->addWidget(DataEntrega);
    entrega->addWidget(HoraEntrega);
    entrega->addSpacing(16);
    entrega->addWidget(CbPrioridade);
    entrega->addStretch();
    grade->addWidget(rotulo(t, QStringLiteral("Data e Hora de Entrega"), DataEntrega), r, 0);
    grade->addLayout(entrega, r++, 1, 1, 3);

    Lucro = new QLabel(t);
    Lucro->setObjectName(QStringLiteral("Lucro"));
    grade->addWidget(Lucro, r++, 0, 1, 4);

    // The release of a refused closing, shown by the closing's checks.
    LaSenhaLib = new QLabel(QStringLiteral("Senha de liberação"), t);
    LaSenhaLib->setObjectName(QStringLiteral("LaSenhaLib"));
    SenhaLib = new QLineEdit(t);
    SenhaLib->setObjectName(QStringLiteral("SenhaLib"));
    SenhaLib->setEchoMode(QLineEdit::Password);
    LaSenhaLib->setBuddy(SenhaLib);
    BtLiberacao = botaoPainel(t, "BtLiberacao", QStringLiteral("L&iberação"));
    BtSenhaAlcEnce = botaoPainel(t, "BtSenhaAlcEnce", QStringLiteral("&Senha Alçada"));
    LblSenha = new QLabel(t);
    LblSenha->setObjectName(QStringLiteral("LblSenha"));
    auto *liberacao = new QHBoxLayout;
    liberacao->addWidget(LaSenhaLib);
    liberacao->addWidget(SenhaLib);
    liberacao->addWidget(BtLiberacao);
    liberacao->addWidget(BtSenhaAlcEnce);
    liberacao->addWidget(LblSenha, 1);
    grade->addLayout(liberacao, r++, 0, 1, 4);
    grade->setRowStretch(r, 1);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);

    PanelBot = new QFrame(this);
    PanelBot->setObjectName(QStringLiteral("PanelBot"));
    PanelBot->setFrameShape(QFrame::StyledPanel);
    auto *barra = new QHBoxLayout(PanelBot);
    BtLimpar = botaoPainel(PanelBot, "BtLimpar", QStringLiteral("F2 &Limpar"));
    btProposta = botaoPainel(PanelBot, "btProposta", QStringLiteral("F5 &Proposta"));
    BtConvenio = botaoPainel(PanelBot, "BtConvenio", QStringLiteral("F6 C&onvênio"));
    btFinanciamento = botaoPainel(PanelBot, "btFinanciamento", QStringLiteral("F7 &Financiamento"));
    BtCheque = botaoPainel(PanelBot, "BtCheque", QStringLiteral("F8 C&heque"));
    BtReceber = botaoPainel(PanelBot, "BtReceber", QStringLiteral("F9 &Receber"));
    BtTroca = botaoPainel(PanelBot, "BtTroca", QStringLiteral("F10 &Troca"));
    BtDeposito = botaoPainel(PanelBot, "BtDeposito", QStringLiteral("F11 &Bancos"));
    BtOkEncerra = botaoPainel(PanelBot, "BtOkEncerra", QStringLiteral("F12 &Encerrar"));
    btRentEncPdv = botaoPainel(PanelBot, "btRentEncPdv", QStringLiteral("Re&ntabilidade"));
    btRentEncPdv->setToolTip(QStringLiteral("Lista todo movimento do dia"));
    // Hiding the exchange button closes its gap: the row keeps no hole where it was.
    for (QPushButton *b : {BtLimpar, btProposta, BtConvenio, btFinanciamento, BtCheque, BtReceber, BtTroca,
                           BtDeposito, BtOkEncerra, btRentEncPdv})
        barra->addWidget(b);
    raiz->addWidget(PanelBot);

    setTabOrder(Acrescimo, Entrada);
    setTabOrder(Entrada, Observacao);
    setTabOrder(Observacao, DataEntrega);
    setTabOrder(DataEntrega, HoraEntrega);
    setTabOrder(HoraEntrega, CbPrioridade);
    setTabOrder(CbPrioridade, SenhaLib);
    setTabOrder(SenhaLib, BtLiberacao);
    setTabOrder(BtLiberacao, BtSenhaAlcEnce);
    setTabOrder(BtSenhaAlcEnce, BtOkEncerra);

    connect(BtLimpar, &QPushButton::clicked, this, &TFPDVEnc::BtLimparClick);
    connect(BtOkEncerra, &QPushButton::clicked, this, &TFPDVEnc::BtOkEncerraClick);
    connect(BtTroca, &QPushButton::clicked, this, &TFPDVEnc::BtTrocaClick);
    connect(btRentEncPdv, &QPushButton::clicked, this, [this] { btRentEncPdvClick(); });
    connect(BtConvenio, &QPushButton::clicked, this, [this] {
        // A quote made for cheques or receivables takes no agreement.
        if (m_estado.pedido.deOrcamento &&
            !mostraRecusa(FRecusaConvenioOrcamento(m_estado.pedido.codFormaOrcamento,
                                                   FCarregaParametrosOrcamentoEncerramento(m_conexao))))
            return;
        if (!PainelConv->BtConvenioClick())
            return;
        PMostraAba(TabConvenio);
        PainelConv->Codigo->setFocus();
    });
    connect(BtCheque, &QPushButton::clicked, this, [this] {
        if (!PainelCh->BtChequeClick(m_dados.codCliente,
                                     FTipoVendaSomenteAVista(m_conexao, m_dados.pedido.cabecalho.codTVenda),
                                     m_formas.cheque))
            return;
        PCopiaClienteCheque();
        PMostraAba(TabCheque);
        BtLimpar->setEnabled(false);
        PainelCh->Dt_Emissao->setFocus();
    });
    connect(BtReceber, &QPushButton::clicked, this, [this] { receber->BtReceberClick(); });
    connect(btProposta, &QPushButton::clicked, this, &TFPDVEnc::btPropostaClick);
    connect(btFinanciamento, &QPushButton::clicked, this, [this] {
        if (!PainelFin->abre())
            return;
        PMostraAba(TabFinanciamento);
        BtLimpar->setEnabled(false);
        PainelFin->CodFinanc->setFocus();
    });
    connect(BtDeposito, &QPushButton::clicked, this, &TFPDVEnc::BtDepositoClick);
    // F2 cleans only the closing tab.
    connect(PageEnc, &QTabWidget::currentChanged, this,
            [this] { BtLimpar->setEnabled(PageEnc->currentWidget() == TabEncerra); });
    connect(Acrescimo, &QLineEdit::textEdited, this, [this](const QString &texto) {
        m_estado.Acrescimo = FValorEntrada(texto);
        AcrescimoChange(m_estado);
        lblTotalComAcres->setText(FTextoTotalComAcrescimo(m_estado));
    });
    Acrescimo->installEventFilter(this);
    Entrada->installEventFilter(this);
    Observacao->installEventFilter(this);
}

void TFPDVEnc::criaTeclas()
{
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles();
    m_teclado->esc([this] { FormKeyEsc(); });
    PainelConv->ligaTeclas(*m_teclado);
    PainelCh->ligaTeclas(*m_teclado);
    PainelDep->ligaTeclas(*m_teclado);
    PainelFin->ligaTeclas(*m_teclado);
    PainelProp->ligaTeclas(*m_teclado);
    m_teclado->tecla(Qt::Key_F2, [this] { return teclaF(BtLimpar, false); });
    m_teclado->tecla(Qt::Key_F5, [this] { return teclaF(btProposta, false); });
    m_teclado->tecla(Qt::Key_F6, [this] { return teclaF(BtConvenio, false); });
    m_teclado->tecla(Qt::Key_F7, [this] { return teclaF(btFinanciamento, false); });
    m_teclado->tecla(Qt::Key_F8, [this] { return teclaF(BtCheque, false); });
    m_teclado->tecla(Qt::Key_F9, [this] { return teclaF(BtReceber, false); });
    m_teclado->tecla(Qt::Key_F10, [this] { return teclaF(BtTroca, true); });
    m_teclado->tecla(Qt::Key_F11, [this] { return teclaF(BtDeposito, true); });
    m_teclado->tecla(Qt::Key_F12, [this] { return teclaF(BtOkEncerra, false); });

    // The cash field: Enter leaves it (its exit first) and adds the amount; the keypad's "+" adds
    // it and stays; "-" takes it back.
    m_teclado->tecla(Entrada, Qt::Key_Return, [this] {
        m_saidaEntrada = true;
        const bool ficou = EntradaExit();
        PEntradaTecla(TeclaEntrada::Enter);
        if (ficou)
            shell::TecladoDialogo::moveFoco(this, true);
        m_saidaEntrada = false;
        return true;
    });
    m_teclado->tecla(Entrada, Qt::Key_Plus, [this] {
        PEntradaTecla(TeclaEntrada::Mais);
        return true;
    });
    m_teclado->tecla(Entrada, Qt::Key_Minus, [this] {
        PEntradaTecla(TeclaEntrada::Menos);
        return true;
    });
    m_teclado->confere(DataEntrega, [this] { return DataEntregaExit(); });
    m_teclado->tecla(HoraEntrega, Qt::Key_Return, [this] {
        HoraEntregaExit();
        return true;
    });
    m_teclado->tecla(CbPrioridade, Qt::Key_Return, [this] {
        BtOkEncerra->setFocus();
        return true;
    });
}

bool TFPDVEnc::teclaF(QPushButton *botao, bool exigeVisivel)
{
    if (PageEnc->currentWidget() == TabEncerra && PanelBot->isEnabled() && botao->isEnabled() &&
        (!exigeVisivel || !botao->isHidden()))
        botao->click();
    return true;
}

void TFPDVEnc::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_ativado)
        return;
    // FormShow, then the first activation.
    m_estado.RentabilidadeAtiva = m_param.ativaRentabilidade;
    btRentEncPdv->setVisible(m_param.ativaRentabilidade);
    m_estado.TotalRestante = std::max(Decimal(), m_estado.TotalVenda - m_estado.ValorPago);
    PMostraValores();
    // The activation asks questions: they wait for the form's first paint, or their boxes show over
    // a black window.
    QWindow *janela = windowHandle();
    if (janela && !janela->isExposed()) {
        m_aguardaExposicao = true;
        janela->installEventFilter(this);
    } else {
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

bool TFPDVEnc::ofereceCreditoCliente(const QString &codCliente, const std::function<void()> &aoOferecer)
{
    const std::optional<OfertaCredito> oferta = PGeraCredito(
        m_conexao, shell::sessaoAtual(), FCarregaParametrosCredito(m_conexao), m_estado, codCliente);
    if (!oferta)
        return false;
    if (aoOferecer)
        aoOferecer();
    if (!oferta->oferece() ||
        !shell::confirma(QStringLiteral("Confirmação"), FPerguntaCredito(codCliente, oferta->saldo)))
        return false;
    PLimpaEncerrameto();
    PAplicaCredito(m_estado, *oferta);
    return true;
}

void TFPDVEnc::FormActivate()
{
    const bool primeira = !m_ativado;
    m_ativado = true;
    PVoltaEncerramento();
    m_estado.PagamentoAVista = false;
    BtTroca->setVisible(m_param.usarTroca && !(m_param.numPdvIgualOrc && m_estado.pedido.deOrcamento));
    Entrada->setFocus();
    // The client's credit, offered once per closing.
    if (ofereceCreditoCliente(m_dados.codCliente)) {
        PMostraValores();
        // The new totals shown before the clerk goes on.
        QCoreApplication::processEvents();
        QThread::msleep(500);
    }
    // A goods exchange keyed on the order opens by itself, once.
    if (primeira && !m_estado.pedido.deOrcamento &&
        !(m_estado.pedido.alteracao && !m_dados.pedido.cabecalho.codOrc.trimmed().isEmpty()) &&
        m_estado.pedido.temTroca)
        BtTrocaClick();
}

void TFPDVEnc::PMostraValores()
{
    TotalGeral->setText(textoValor(m_estado.TotalGeral));
    Desconto->setText(textoValor(m_estado.Desconto));
    if (!Acrescimo->hasFocus())
        Acrescimo->setText(m_estado.Acrescimo.zero() ? QString() : textoValor(m_estado.Acrescimo));
    TotalVenda->setText(textoValor(m_estado.TotalVenda));
    ValorPago->setText(textoValor(m_estado.ValorPago));
    Troco->setText(textoValor(m_estado.Troco));
    LabelTroco->setText(FTextoLegendaTroco(m_estado.LabelTroco));
    TotalRestante->setText(textoValor(m_estado.TotalRestante));
    lblTotalComAcres->setText(FTextoTotalComAcrescimo(m_estado));
}

void TFPDVEnc::PValorTroco()
{
    pdv::PValorTroco(m_estado);
    PMostraValores();
}

bool TFPDVEnc::mostraRecusa(const shell::Recusa &recusa)
{
    return shell::mostraRecusa(this, recusa);
}

bool TFPDVEnc::FDinheiroRecusadoOrcamento()
{
    if (!m_estado.pedido.deOrcamento || !(FValorEntrada(Entrada->text()) > Decimal()))
        return false;
    const shell::Recusa r = FRecusaDinheiroOrcamento(m_estado.pedido.codFormaOrcamento,
                                                     FCarregaParametrosOrcamentoEncerramento(m_conexao));
    if (r.aceita())
        return false;
    mostraRecusa(r);
    Entrada->setText(QStringLiteral("0"));
    return true;
}

bool TFPDVEnc::EntradaExit()
{
    if (FDinheiroRecusadoOrcamento())
        return true;
    const SaidaEntrada s = pdv::EntradaExit(m_estado, FValorEntrada(Entrada->text()));
    if (s.zeraEntrada)
        Entrada->setText(QStringLiteral("0"));
    return mostraRecusa(s);
}

void TFPDVEnc::PEntradaTecla(TeclaEntrada tecla)
{
    if (tecla != TeclaEntrada::Menos && FDinheiroRecusadoOrcamento())
        return;
    pdv::PEntradaTecla(m_estado, tecla, FValorEntrada(Entrada->text()));
    Entrada->clear();
    PMostraValores();
}

void TFPDVEnc::AcrescimoExit()
{
    m_estado.Acrescimo = FValorEntrada(Acrescimo->text());
    pdv::AcrescimoExit(m_estado);
    Acrescimo->setText(m_estado.Acrescimo.zero() ? QString() : textoValor(m_estado.Acrescimo));
    PMostraValores();
}

bool TFPDVEnc::DataEntregaExit()
{
    const shell::Sessao sessao = shell::sessaoAtual();
    const DataEntregaVerificada v =
        DataEntregaExit2(textoData(DataEntrega), DataEntrega->isEnabled(), true, sessao.dataMovimento(),
                         QDate::currentDate(), sessao.AnoBase);
    if (!mostraRecusa(v.recusa))
        return false;
    DataEntrega->setText(v.texto);
    return true;
}

bool TFPDVEnc::HoraEntregaExit()
{
    const HoraEntregaVerificada v =
        HoraEntregaExit2(textoHora(HoraEntrega), DataEntrega->vazio(), HoraEntrega->isEnabled(), true,
                         QTime::currentTime(), m_param.usaPrioridadeEntrega);
    if (!mostraRecusa(v.recusa))
        return false;
    HoraEntrega->setText(v.texto);
    QWidget *foco = v.foco.isEmpty() ? nullptr : findChild<QWidget *>(v.foco);
    if (foco && foco->isVisible() && foco->isEnabled())
        foco->setFocus();
    else
        shell::TecladoDialogo::moveFoco(this, true);
    return true;
}

bool TFPDVEnc::eventFilter(QObject *objeto, QEvent *evento)
{
    if (m_aguardaExposicao && evento->type() == QEvent::Expose && objeto == windowHandle()) {
        m_aguardaExposicao = false;
        objeto->removeEventFilter(this);
        // Posted: the expose itself paints the form first.
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
    // Arriving at the memo, the typing goes after what is there.
    if (evento->type() == QEvent::FocusIn && objeto == Observacao)
        Observacao->moveCursor(QTextCursor::End);
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == SenhaLib && !m_liberando && !m_fechando)
            // Left without Enter, and not for its buttons: the password and its controls go away.
            QTimer::singleShot(0, this, [this] {
                QWidget *foco = QApplication::focusWidget();
                if (!m_liberando && isActiveWindow() && foco != SenhaLib && foco != BtLiberacao &&
                    foco != BtSenhaAlcEnce && !SenhaLib->isHidden())
                    POcultaSenhaLiberacao();
            });
        else if (objeto == Acrescimo)
            AcrescimoExit();
        else if (objeto == Entrada && !m_saidaEntrada && !m_fechando) {
            // Left without Enter (Tab, a click): its exit alone, once the focus has settled.
            m_saidaEntrada = true;
            EntradaExit();
            m_saidaEntrada = false;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFPDVEnc::PLimpaCampos()
{
    Entrada->clear();
    if (Acrescimo->isEnabled())
        Acrescimo->clear();
    LCodPedido->clear();
    Observacao->setPlainText(textoObservacao(m_dados.observacoes));
    PainelConv->PLimpaCampos();
    PainelCh->PLimpaCampos();
    PainelDep->PLimpaDadosDeposito();
}

void TFPDVEnc::PLimpaEncerrameto()
{
    pdv::PLimpaEncerrameto(m_estado, Acrescimo->isEnabled());
    POcultaSenhaLiberacao();
    PLimpaCampos();
    PMostraValores();
}

void TFPDVEnc::PLimpaDados()
{
    pdv::PLimpaDados(m_estado, Acrescimo->isEnabled());
    PLimpaCampos();
    m_resultado.iniciarInclusao = true;
    m_fechando = true;
    accept();
}

void TFPDVEnc::POcultaSenhaLiberacao()
{
    SenhaLib->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{SenhaLib, LaSenhaLib, BtLiberacao, BtSenhaAlcEnce})
        w->hide();
    LblSenha->clear();
}

void TFPDVEnc::BtLimparClick()
{
    PainelProp->PLimpaProposta();
    PLimpaEncerrameto();
    Entrada->setFocus();
}

void TFPDVEnc::PMostraAba(QWidget *aba)
{
    const int i = PageEnc->indexOf(aba);
    PageEnc->setTabVisible(i, true);
    PageEnc->setCurrentIndex(i);
}

void TFPDVEnc::PCopiaClienteCheque()
{
    if (m_dados.clienteVisivel || m_dados.gravacao.opcao != u"I") {
        // The name the cheque tab read for the same client stays when the order shows none.
        if (PainelCh->CodClienteCh->text() != m_dados.codCliente || !m_dados.nomeCliente.isEmpty())
            PainelCh->MostraCliente1->setText(m_dados.nomeCliente);
        PainelCh->CodClienteCh->setText(m_dados.codCliente);
    } else {
        PainelCh->CodClienteCh->setEnabled(true);
        receber->CodCliente->setEnabled(true);
        receber->PLiberaCliente();
    }
}

void TFPDVEnc::PTrocaClienteTela(const QString &codCliente, const QString &nomeCliente,
                                 const QString &codPrazo, const QString &nomePrazo)
{
    PTrocaClientePrazoEncerramento(m_dados, codCliente, nomeCliente, codPrazo, nomePrazo);
}

void TFPDVEnc::PVoltaEncerramento()
{
    QWidget *atual = PageEnc->currentWidget();
    if (atual && atual != TabEncerra)
        PageEnc->setTabVisible(PageEnc->indexOf(atual), false);
    PageEnc->setCurrentWidget(TabEncerra);
    BtLimpar->setEnabled(true);
}

void TFPDVEnc::BtTrocaClick()
{
    if (!mostraRecusa(FVerificaTipoOperacaoTroca(m_param.tpOpTroca)))
        return;
    if (abreTroca && abreTroca(*this))
        PValorTroco();
}

bool FAbreTrocaEncerramento(TFPDVEnc &form, db::Conexao &conexao)
{
    EstadoEncerramento &e = form.estado();
    DadosEncerramento &d = form.dados();
    ContextoTroca c;
    c.codCliente = d.pedido.cabecalho.codCliente;
    c.totalGeral = e.TotalGeral;
    c.alteracao = e.pedido.alteracao;
    c.codPedidoVenda = d.chave.codPedido;
    c.doEncerramento = true;
    c.totalVenda = e.TotalVenda;
    c.valorPago = e.ValorPago;
    c.desconto = e.Desconto;
    c.creditoUtilizado = e.CreditoUtilizado;
    c.acrescimo = e.Acrescimo;
    const ResultadoFormTroca r =
        FMostraTrocaPdvVenda(&form, conexao, shell::sessaoAtual(), c, d.pedido.dadosTroca);
    if (r.excluida) {
        d.pedido.dadosTroca = {};
        e.Desconto -= e.pedido.valorTroca;
        e.pedido.temTroca = false;
        e.pedido.valorTroca = {};
    }
    // Unconfirmed, the closing keeps its discount as it was: the value the form took off comes back.
    if (!r.confirmada)
        return r.excluida;
    d.pedido.dadosTroca = r.dados.troca;
    e.Desconto = r.dados.desconto;
    e.pedido.temTroca = true;
    e.pedido.valorTroca = r.dados.troca.totalTroca;
    if (r.dados.zeraDinheiro) {
        e.TotalDinheiro = {};
        form.Entrada->setText(textoValor(Decimal()));
    }
    return true;
}

void TFPDVEnc::BtDepositoClick()
{
    const AberturaDeposito a = pdv::BtDepositoClick(m_conexao, m_estado, FCarregaFormasOrcamento(m_conexao));
    PMostraValores();
    if (!mostraRecusa(a))
        return;
    PMostraAba(TabDeposito);
    PainelDep->TabDepositoShow(a.valor);
    BtLimpar->setEnabled(false);
    PainelDep->CodBancoDep->setFocus();
}

void TFPDVEnc::btRentEncPdvClick(const std::function<bool()> &libera)
{
    if (!mostraRecusa(FVerificaRentabilidade(m_estado)) || !calculoRentabilidade().instalado())
        return;
    if (!FLiberaRentabilidade(this, m_conexao, shell::sessaoAtual().UsuarioAtual, libera))
        return;
    PedidoRentabilidadeTela p;
    p.estado = &m_estado;
    p.venda = FVendaRentabilidade(m_dados.pedido, m_dados.dataReceber);
    PCalculaRentabilidade(this, m_conexao, btRentEncPdv->objectName(), p, true);
}

void TFPDVEnc::btPropostaClick()
{
    PLimpaEncerrameto();
    PMostraAba(TabProposta);
    BtLimpar->setEnabled(false);
    PainelProp->abre();
}

void TFPDVEnc::BtOkEncerraClick()
{
    if (!m_encerrar || !PanelBot->isEnabled())
        return;
    m_estado.Acrescimo = FValorEntrada(Acrescimo->text());
    CamposEncerramento campos;
    campos.observacao = Observacao->toPlainText();
    campos.dataEntrega = textoData(DataEntrega);
    campos.dataEntregaHabilitada = DataEntrega->isEnabled();
    campos.horaEntrega = textoHora(HoraEntrega);
    campos.horaEntregaHabilitada = HoraEntrega->isEnabled();
    campos.codCliente = m_dados.codCliente;
    campos.codClienteCheque = PainelCh->codCliente();
    campos.codPrazo = m_dados.codPrazo;
    campos.convenio = PainelConv->digitado();
    campos.pagamentoAposGravar =
        campos.pagamentoAposGravar || PainelConv->pagamentoAposGravar() || PainelCh->pagamentoAposGravar();
    campos.deposito = PainelDep->dados();
    campos.vlrFinanciamentoLiquido = FValorFinanciamentoLiquido(m_conexao, m_estado, false);
    std::optional<DestinoTroco> destino = FDestinoTrocoEncerramento(m_conexao, m_estado, m_dados.codCliente);
    if (!destino)
        destino = FDestinoTrocoEncerramento(
            m_conexao, m_estado, m_dados.codCliente,
            shell::confirma(QStringLiteral("Confirmação"), PerguntaTrocaGeraCredito));
    campos.trocoParaCaixa = destino->caixa;
    campos.trocoParaCredito = destino->credito;
    if (m_estado.ReceberInformado) {
        campos.codCliente = receber->CodCliente->text();
        campos.codPrazo = receber->CodPrazo->text().trimmed();
        campos.contaCxa = receber->ContaCxa->isVisible() ? receber->ContaCxa->text() : QString();
        campos.tipoDocto = receber->TipoDocto->text().trimmed();
    }

    // While the closing writes, nothing on the form can be pressed; a failure gives the form back
    // as it was before F12.
    const EstadoEncerramento antes = m_estado.retrato();
    PanelBot->setEnabled(false);
    PageEnc->setEnabled(false);
    ResultadoFechamento feito;
    try {
        feito = m_encerrar(m_estado, campos, m_dados, !CbPrioridade->isHidden() && CbPrioridade->isChecked());
    } catch (const std::exception &e) {
        feito.texto = QString::fromUtf8(e.what());
    }
    PageEnc->setEnabled(true);
    if (feito.recusada()) {
        m_estado.restaura(antes);
        // A billed order whose payment changed: only Esc is left.
        PanelBot->setEnabled(feito.acao != AcaoEncerramento::FicaDesabilitado);
        PMostraValores();
        if (feito.campo == u"SenhaLib")
            PMostraSenhaLiberacao();
        mostraRecusa(feito);
        if (feito.acao == AcaoEncerramento::FocaEntrada)
            Entrada->setFocus();
        return;
    }
    PanelBot->setEnabled(true);
    shell::mostraAvisos(feito.avisos);
    m_resultado.vendaEncerrada = true;
    m_resultado.numero = feito.numero;
    PLimpaDados();
}

void TFPDVEnc::FormKeyEsc()
{
    if (m_dados.limpaSenhaLiberacao)
        m_dados.limpaSenhaLiberacao();
    if (!SenhaLib->isHidden()) {
        POcultaSenhaLiberacao();
        return;
    }
    if (PageEnc->currentWidget() == TabConvenio) {
        PainelConv->BtCancConvClick();
        return;
    }
    if (PageEnc->currentWidget() == TabCheque) {
        PainelCh->BtCancChClick();
        return;
    }
    if (PageEnc->currentWidget() == TabProposta) {
        PainelProp->btCancelarPropostaClick();
        return;
    }
    if (PageEnc->currentWidget() != TabEncerra) {
        PVoltaEncerramento();
        Entrada->setFocus();
        return;
    }
    PLimpaEncerrameto();
    close();
}

bool TFPDVEnc::FPodeFechar()
{
    if (m_fechando || !m_param.senhaCancelaEncerramento || m_estado.EncerramentoIniciado)
        return true;
    seguranca::TFSenhaLib senha(this);
    const std::optional<QString> digitada = senha.FDigitaSenha();
    if (digitada && mostraRecusa(FConfereSenhaCancelamento(m_conexao, *digitada)))
        return true;
    // Refused: the sale stays on the form, its discount untouched.
    PValorTroco();
    Entrada->setFocus();
    return false;
}

void TFPDVEnc::closeEvent(QCloseEvent *evento)
{
    if (!FPodeFechar()) {
        evento->ignore();
        return;
    }
    m_fechando = true;
    QDialog::closeEvent(evento);
}

void TFPDVEnc::reject()
{
    // Esc comes through FormKeyEsc; the window's close box through closeEvent.
    if (m_fechando || FPodeFechar()) {
        m_fechando = true;
        QDialog::reject();
    }
}

// ---- the release of a refused closing

void TFPDVEnc::ligaLiberacao()
{
    m_liberacoes.codEmpresa =
        m_dados.chave.codEmpresa.isEmpty() ? shell::sessaoAtual().CodEmpresaAtual : m_dados.chave.codEmpresa;
    m_formas = PCarregaFormasLiberadas(m_conexao, m_dados.codCliente);
    SenhaLib->installEventFilter(this);
    m_teclado->tecla(SenhaLib, Qt::Key_Return, [this] {
        SenhaLibExit2();
        return true;
    });
    connect(BtLiberacao, &QPushButton::clicked, this, &TFPDVEnc::BtLiberacaoClick);
    connect(BtSenhaAlcEnce, &QPushButton::clicked, this, &TFPDVEnc::BtSenhaAlcEnceClick);
}

void TFPDVEnc::informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

void TFPDVEnc::PMostraSenhaLiberacao()
{
    for (QWidget *w : std::initializer_list<QWidget *>{LaSenhaLib, SenhaLib, BtLiberacao, BtSenhaAlcEnce})
        w->show();
    SenhaLib->setFocus();
}

bool TFPDVEnc::SenhaLibExit2()
{
    m_liberando = true;
    const SaidaSenhaLiberacao s = pdv::SenhaLibExit2(m_conexao, m_liberacoes, SenhaLib->text(),
                                                     !SenhaLib->isHidden() && SenhaLib->isEnabled());
    if (!s.mensagemRemota.isEmpty())
        informa(s.mensagemRemota);
    bool encerra = false;
    if (s.recusada())
        mostraRecusa(s);
    else if (s.liberada && shell::confirma(QStringLiteral("Confirmação"), kPerguntaEncerrarPdv))
        encerra = true;
    else
        POcultaSenhaLiberacao();
    m_liberando = false;
    if (!encerra)
        return false;
    m_liberacoes.encerramentoLiberado = true;
    BtOkEncerra->click();
    return true;
}

void TFPDVEnc::BtLiberacaoClick()
{
    m_liberando = true;
    const shell::Sessao sessao = shell::sessaoAtual();
    const PedidoLiberacao p = pdv::BtLiberacaoClick(
        m_conexao, m_liberacoes, AbaLiberacao::Encerramento, SenhaLib->text(), [this, &sessao](int codigo) {
            return FMontaDadosRequis(FDadosRequisicaoFechamento(
                m_conexao, sessao.UsuarioAtual, sessao.dataMovimento(), m_dados, m_estado, codigo));
        });
    if (mostraRecusa(p)) {
        LblSenha->setText(QString(p.rotulo).replace(u'\r', u'\n'));
        if (!p.consulta.mensagem.isEmpty())
            informa(p.consulta.mensagem);
    }
    m_liberando = false;
    if (!SenhaLib->isHidden() && SenhaLib->isEnabled())
        SenhaLib->setFocus();
}

void TFPDVEnc::BtSenhaAlcEnceClick()
{
    m_liberando = true;
    bool autorizado = false;
    for (;;) {
        seguranca::TFSenhaAlcada alcada(m_conexao, this);
        alcada.Modo = QStringLiteral("V");
        alcada.Pedido.descricaoPrazo = m_dados.nomePrazo;
        alcada.Pedido.totalVenda = m_estado.TotalVenda;
        alcada.exec();
        if (!alcada.Autorizado)
            break;
        // The dialog's mode "V" admits exchange releasers; the closing's release needs a manager.
        const shell::Recusa gerente = FConfereGerenteAlcada(m_conexao, alcada.Usuario);
        if (gerente.aceita()) {
            autorizado = true;
            break;
        }
        SenhaLib->clear();
        mostraRecusa(gerente);
    }
    m_liberando = false;
    if (!autorizado) {
        if (!SenhaLib->isHidden())
            SenhaLib->setFocus();
        return;
    }
    PLiberaPorSupervisor(m_liberacoes);
    m_liberacoes.encerramentoLiberado = true;
    BtOkEncerra->click();
}

DialogoEncerramento::DialogoEncerramento(db::Conexao &conexao, FechaVenda encerrar)
    : m_conexao([&conexao]() -> db::Conexao & { return conexao; }), m_encerrar(std::move(encerrar))
{
}

DialogoEncerramento::DialogoEncerramento(std::function<db::Conexao &()> conexao)
    : m_conexao(std::move(conexao))
{
}

ResultadoEncerramento DialogoEncerramento::encerra(const DadosEncerramento &dados)
{
    db::Conexao &conexao = m_conexao();
    TFPDVEnc form(conexao, dados, m_encerrar ? m_encerrar : FFechaVendaServico(conexao),
                  QApplication::activeWindow());
    // Over the order screen, inside the main window's area as its child windows open.
    if (const shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin())
        shell::PPosicionaNaArea(m->area(), &form);
    form.exec();
    return form.resultado();
}

FechaVenda FFechaVendaServico(db::Conexao &conexao)
{
    return [&conexao](EstadoEncerramento &estado, const CamposEncerramento &campos,
                      const DadosEncerramento &dados, bool prioridadeEntrega) {
        const shell::Globais &g = shell::globais();
        ServicoEncerramento servico(conexao, shell::sessaoAtual());
        PedidoAEncerrar pedido;
        pedido.pedido = dados.pedido;
        // An exchange the closing let go is not written.
        if (!estado.pedido.temTroca)
            pedido.pedido.dadosTroca = {};
        pedido.gravacao = dados.gravacao;
        pedido.codPedidoCampo = dados.chave.codPedido;
        pedido.turno = {g.ControleTurnoAtual, g.CodTurnoAtual};
        pedido.prioridadeEntrega = prioridadeEntrega;
        pedido.refatura = dados.refatura;
        pedido.modoPedido = dados.gravacao.opcao;
        pedido.taxaAumento = dados.pedido.taxaAumento;
        pedido.dataReceber = dados.dataReceber;
        RespostasEncerramento respostas;
        // A closing run again with an answer keeps the releases granted before it.
        auto concedidasAntes = std::make_shared<std::set<QString>>();
        // The request tells the manager about the order being closed; both outlive the closing.
        const auto montaDados = [&conexao, &dados, &estado, &pedido](int codigo) {
            return FMontaDadosRequisVenda(conexao, shell::sessaoAtual(), dados, estado, pedido, codigo);
        };
        respostas.liberacao = [&conexao, concedidasAntes, montaDados](const QString &motivo) {
            if (concedidasAntes->count(motivo))
                return true;
            seguranca::TFInfSenha dlg(conexao, QApplication::activeWindow());
            dlg.CodSenha = motivo;
            dlg.MontaDados = montaDados;
            dlg.FSolicitaSenha();
            if (dlg.LiberacaoConcedida)
                concedidasAntes->insert(motivo);
            return dlg.LiberacaoConcedida;
        };
        auto concedidas = std::make_shared<std::map<QString, RespostaLiberacao>>();
        respostas.rentabilidade = FRentabilidadeDoEncerramento(conexao, shell::sessaoAtual(), estado, pedido);
        DialogosEncerramento dialogos;
        dialogos.liberaFormaPagamento = [&conexao, concedidas, montaDados](const QString &aviso,
                                                                           const QString &motivo) {
            if (const auto it = concedidas->find(motivo); it != concedidas->end())
                return it->second;
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), aviso);
            seguranca::TFInfSenha dlg(conexao, QApplication::activeWindow());
            dlg.CodSenha = motivo;
            dlg.MontaDados = montaDados;
            dlg.FSolicitaSenha();
            const RespostaLiberacao r{dlg.LiberacaoConcedida, dlg.SemAlcada};
            if (r.concedida)
                (*concedidas)[motivo] = r;
            return r;
        };
        dialogos.imprime = [&conexao, &dados](const ChavePedido &chave) {
            const CabecalhoPedido &h = dados.pedido.cabecalho;
            PImprimeVendaEncerrada(
                conexao,
                {chave.codPedido, chave.codCliente, dados.gravacao.opcao, h.dataPedido, h.codVendedor, {}},
                QApplication::activeWindow());
        };
        montaPassosEncerramento(servico, conexao, shell::sessaoAtual(), estado, campos, dados, respostas,
                                dialogos);
        // The closing's questions are asked here, between runs, never under its locks; a missing
        // account of an entry written at once is picked from the chart's list.
        for (;;) {
            ResultadoFechamento r = servico.encerra(estado, campos, pedido, respostas);
            if (shell::respondePergunta(r, respostas.respostas))
                continue;
            if (!r.pedidoConta)
                return r;
            respostas.respostas.escolhe(r.pedidoConta->chave(),
                                        shell::FEscolheContaPorLista(conexao, *r.pedidoConta));
        }
    };
}

} // namespace pdv
