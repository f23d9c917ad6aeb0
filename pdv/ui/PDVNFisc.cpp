#include "PDVNFisc.h"

#include "pdv/BibliotecasBalanca.h"
#include "pdv/CabecalhoPedido.h"
#include "pdv/CancelaPedido.h"
#include "pdv/ComplementoPedido.h"
#include "pdv/ConfiguracaoPdv.h"
#include "pdv/EntradaItem.h"
#include "pdv/FontesPreco.h"
#include "pdv/GradesPdv.h"
#include "pdv/GravaPedido.h"
#include "pdv/GravacaoPdv.h"
#include "pdv/ImportaReserva.h"
#include "pdv/KitsPdv.h"
#include "pdv/ManutencaoGrid.h"
#include "pdv/NumeracaoPedido.h"
#include "pdv/PedidoDaTela.h"
#include "pdv/PermissoesPedido.h"
#include "pdv/PrecosPdv.h"
#include "pdv/ReceitasPedido.h"
#include "pdv/TerminoLinha.h"
#include "pdv/TrocaPdv.h"
#include "pdv/TrocoPdv.h"
#include "pdv/ValidaGrid.h"
#include "pdv/encerramento/ChecagensEncerramento.h"
#include "pdv/impressao/Gaveta.h"
#include "pdv/ui/CabecalhoTela.h"
#include "pdv/ui/CoPDVNF.h"
#include "pdv/ui/DescFretePDV.h"
#include "pdv/ui/DescFretePdvTabela.h"
#include "pdv/ui/DisposicaoPDVNFisc.h"
#include "pdv/ui/ExportaBalanca.h"
#include "pdv/ui/ImpressaoPdvTela.h"
#include "pdv/ui/InfTroco.h"
#include "pdv/ui/LiberacaoRemotaTela.h"
#include "pdv/ui/ListaPedidosPdv.h"
#include "pdv/ui/PainelGrade.h"
#include "pdv/ui/PanelCliente.h"
#include "pdv/ui/PedeVenPdv.h"
#include "pdv/ui/ProdutosNaoDisponiveis.h"
#include "pdv/ui/RentabilidadeTela.h"
#include "products/Produto.h"
#include "products/RelProdFornec.h"
#include "products/ui/PesqProduto.h"
#include "registers/AcessoCadastros.h"
#include "security/LiberaPedido.h"
#include "security/ui/InfSenha.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Grades.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace pdv {

namespace {

const QString kMascaraQtde = QStringLiteral("###,###,##0.000");
const QString kMascaraPreco = QStringLiteral("###,###,##0.00");
const QString kStatusItens = QStringLiteral("<DEL> Exclui um Item. <INS> Inclui um Item. <Espaço> ");

QString numero(const QString &mascara, const Decimal &valor)
{
    return shell::FFormataNumero(mascara, valor).trimmed();
}

} // namespace

ServicosPdv &servicosPdv()
{
    static ServicosPdv s;
    return s;
}

TFPDVNFisc::TFPDVNFisc(db::Conexao &conexao, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FPDVNFisc"));
    setWindowTitle(QStringLiteral("Ponto de Venda"));
    defineConexao(&conexao);
    montaTela();
    PLigaLinhasCabecalho(*this, conexao);
    PMostraSenhaLiberacao(*this, false);
    defineTeclasF({{2, BtInc},
                   {3, BtAlt},
                   {4, BtExc},
                   {5, BtCons},
                   {6, BtLista},
                   {8, BtPesq},
                   {11, BtGravar},
                   {12, BtFaturar}},
                  Pressiona::Habilitado);
    PCarregaParametros();
    PLocalizaParametrosPdv();
    m_criacao = FCarregaParametrosCriacao(conexao, sessao());
    m_criacao.avisos.insert(m_criacao.avisos.begin(), m_param.avisosOperacao.begin(),
                            m_param.avisosOperacao.end());
    m_retorno.codVendedorFixo = m_criacao.codVendedorFixo;
    m_vendedores = FVendedoresPdv(conexao, sessao());
    if (m_param.selecionaCodOper)
        m_operacoes = FOperacoesPdv(conexao, sessao());
    PMostraLinhasCabecalho(*this);
    BtImpRes->setVisible(m_criacao.importaReserva);
    BtGaveta->setVisible(m_criacao.gaveta);
    // Alt+G is the drawer's only key while it is shown; the quick save keeps F10.
    BtSoGrava->setShortcut(m_criacao.gaveta ? QKeySequence() : QKeySequence::mnemonic(BtSoGrava->text()));
}

void TFPDVNFisc::PLocalizaParametrosPdv()
{
    // A branch whose PDV parameters cannot be read still opens the screen, with the defaults.
    try {
        m_contextoCodigo.etiqueta = FLayoutEtiqueta(FCarregaPdvSettings(m_conexao, sessao().CodEmpresaAtual));
    } catch (const std::exception &e) {
        if (m_conexao.emTransacao())
            m_conexao.desfazerTransacao();
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              QStringLiteral("Não conformidade ao localizar parametros do PDV:\r") +
                                  QString::fromUtf8(e.what()));
    }
}

QSize TFPDVNFisc::sizeHint() const
{
    // Wide enough for a product's description beside its amounts, inside the main window's area.
    return shell::TFrmChildBasico::sizeHint().expandedTo(QSize(1320, 600));
}

shell::Sessao TFPDVNFisc::sessao() const
{
    return shell::sessaoAtual();
}

void TFPDVNFisc::montaTela()
{
    montaDisposicaoPDVNFisc(*this, *this);
    VlrExtenso.setLabelAssociado(LabelExtenso); // "ZERO REAIS"

    // Reaching the grade column of a line whose product has grades and no grade opens the panel.
    connect(GridPDV, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (const ItemPedido i = FLinhaDaGrade(r); !i.codProd.isEmpty())
            if (const QString rotulo = FRotuloPreco(i.tipoPreco.toInt()); !rotulo.isEmpty())
                LabelPreco->setText(rotulo);
        PMostraUltimoPreco(r);
    });
    connect(GridPDV, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (c == ColGrade)
            QTimer::singleShot(0, this, [this, r] {
                if (GridPDV->currentRow() == r && GridPDV->currentColumn() == ColGrade)
                    PAbreGrade(r);
            });
    });
    // A line whose product is known shows its companions.
    connect(GridPDV, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (r >= 0 && c != ColCodigo &&
            (m_modelo.estado() == EstadoPedido::Inclusao || m_modelo.estado() == EstadoPedido::Alteracao))
            PExibeSugestoes();
    });
    connect(GridProdRef, &QTableWidget::cellDoubleClicked, this, [this] { PEscolheProdutoReferencia(true); });
    connect(ListaPedidos, &ListaPedidosPdv::escolhido, this, &TFPDVNFisc::PVoltaCons);
    connect(ListaPedidos, &ListaPedidosPdv::volta, this, [this] { BtVoltar->click(); });
    connect(BtNumCopias, &QPushButton::clicked, this, &TFPDVNFisc::BtNumCopiasClick);
    connect(PrecoPadrao, &QComboBox::activated, this, &TFPDVNFisc::PrecoPadraoChange);

    connect(BtImpOrc, &QPushButton::clicked, this, &TFPDVNFisc::BtImpOrcClick);
    connect(BtImpRes, &QPushButton::clicked, this, &TFPDVNFisc::BtImpResClick);
    connect(BtnProdIndisp, &QPushButton::clicked, this,
            [this] { TfrmProdutosNaoDisponiveis::abre(&m_conexao); });
    connect(BtGaveta, &QPushButton::clicked, this, &TFPDVNFisc::AbreGavetaClick);
    connect(BtNome, &QPushButton::clicked, this, &TFPDVNFisc::BtNomeClick);
    connect(BtIncluiClie, &QToolButton::clicked, this, &TFPDVNFisc::BtIncluiClieClick);
    connect(BtLiberacao, &QPushButton::clicked, this, [this] { BtLiberacaoClick(*this, m_conexao); });
    connect(BtDesconto, &QPushButton::clicked, this, &TFPDVNFisc::BtDescontoClick);
    connect(BtEntrega, &QPushButton::clicked, this, &TFPDVNFisc::BtEntregaClick);
    connect(BtReceitas, &QPushButton::clicked, this, &TFPDVNFisc::BtReceitasClick);
    connect(BtImportaListaEscolar, &QPushButton::clicked, this, &TFPDVNFisc::BtImportaListaEscolarClick);

    const std::pair<QPushButton *, ComandoPedido> comandos[] = {
        {BtInc, ComandoPedido::Incluir},      {BtAlt, ComandoPedido::Alterar},
        {BtExc, ComandoPedido::Cancelar},     {BtCons, ComandoPedido::Consultar},
        {BtLista, ComandoPedido::Listar},     {BtPesq, ComandoPedido::Pesquisar},
        {BtSoGrava, ComandoPedido::SoGravar}, {BtGravar, ComandoPedido::Gravar},
        {BtFaturar, ComandoPedido::Faturar},  {BtVoltar, ComandoPedido::Voltar}};
    for (const auto &[b, c] : comandos)
        connect(b, &QPushButton::clicked, this, [this, c = c] { executa(c); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(btTroca, &QPushButton::clicked, this, [this] {
        m_gravandoTroca = true;
        executa(ComandoPedido::SoGravar);
        m_gravandoTroca = false;
    });
    connect(btRent, &QPushButton::clicked, this, [this] { btRentClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    connect(BtRefaturar, &QPushButton::clicked, this, &TFPDVNFisc::BtRefaturarClick);
    connect(BtConfig, &QPushButton::clicked, this, &TFPDVNFisc::BtConfigClick);
    connect(BtSomaDia, &QPushButton::clicked, this, [this] {
        if (servicosPdv().somatoria)
            servicosPdv().somatoria(this);
    });
}

void TFPDVNFisc::PCarregaParametros()
{
    m_param = FCarregaParametrosTela(m_conexao, sessao());
    m_ajustesLinha.reset(); // the line settings too, read again at the next line
    PrecoPadrao->setVisible(shell::FParametroSim(m_conexao, "PARAFAT", "PEDIRTIPOPRECOPDV"));
    m_mostraUltimoPreco = shell::FParametroSim(m_conexao, "PARAPDV", "MOSTRAULTIMOPRECO");
    m_usarTroca = shell::FParametroSim(m_conexao, "PARAFAT", "USARTROCA");
    // The copies each printout starts from; the copies question keeps its answer for the next.
    NumCopias->setText(shell::FValorParametro(m_conexao, "PARAFAT", "NUMCOPPAD").trimmed());
    // The rows the parameters leave out; the grid takes their height.
    lbCliente2->setVisible(m_param.infCliente);
    CodCliente2->setVisible(m_param.infCliente);
    MostraCliente2->setVisible(m_param.infCliente);
    BtIncluiClie->setVisible(m_param.infCliente);
    LbDataEntrega->setVisible(m_param.faturarNoF11);
    DataEntrega->setVisible(m_param.faturarNoF11);
    BtSoGrava->setVisible(m_param.faturarNoF11);
    btTroca->setVisible(m_param.faturarNoF11);
    if (m_param.faturarNoF11) {
        BtGravar->setText(QStringLiteral("F11 Fat. &Rápido"));
        BtGravar->setToolTip(QStringLiteral("Faturamento Rápido"));
    } else {
        BtGravar->setText(QStringLiteral("F11  &Gravar"));
        BtGravar->setToolTip(QStringLiteral("Gravar PDV"));
    }
    const bool segundo = m_param.pedeSegundoNumero || !PedidoCliente->text().trimmed().isEmpty();
    LblSegNum->setVisible(segundo);
    PedidoCliente->setVisible(segundo);
    Observacao->setVisible(m_param.infObservacao);
    LbObservacao->setVisible(m_param.infObservacao);
    if (m_param.selecionaCodOper && m_operacoes.empty())
        m_operacoes = FOperacoesPdv(m_conexao, sessao());
    PMostraLinhasCabecalho(*this);
    POrdemTabulacao(*this,
                    shell::FValorParametro(m_conexao, QStringLiteral("PARATLM"), QStringLiteral("FOCOPDV"))
                        .trimmed()
                        .toInt());
}

void TFPDVNFisc::showEvent(QShowEvent *e)
{
    shell::TFrmChildBasico::showEvent(e);
    FormActivate();
}

void TFPDVNFisc::FormActivate()
{
    // A dialog opened from here returns into a new activation; one at a time.
    if (m_ativando)
        return;
    m_ativando = true;
    const struct Fim
    {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_ativando};

    if (m_modelo.estado() == EstadoPedido::Ocioso) {
        QString nivel;
        shell::FNivelAcesso(this, nivel);
        m_modelo = ModeloPedido(nivelDoTexto(nivel));
    }
    // The creation's warnings, once; the first painting's seller prompt comes over the screen in its
    // idle state, at the end.
    const bool primeiraVez = !m_avisosMostrados;
    if (primeiraVez) {
        m_avisosMostrados = true;
        shell::mostraAvisos(m_criacao.avisos);
    }

    EstadoAtivacao estado;
    estado.opcao = m_modelo.opcao();
    estado.codReservaImportada = m_codReservaImportada;
    Ativacao a = FAtivacaoTela(estado, m_retorno);
    if (a.passo == PassoAtivacao::Segue && FPerguntaNovaReserva(estado, m_retorno))
        a = FAtivacaoTela(estado, m_retorno, shell::confirma(QStringLiteral("Confirmação"), kMsgNovaReserva));
    switch (a.passo) {
    case PassoAtivacao::NovaInclusao:
        m_retorno = a.retorno;
        if (m_modelo.estado() != EstadoPedido::Ocioso)
            executa(ComandoPedido::Voltar);
        executa(ComandoPedido::Incluir);
        return;
    case PassoAtivacao::Nada:
    case PassoAtivacao::OkDoSeletor: // the picker is modal: it is never open here
    case PassoAtivacao::FocaSeletor:
        return;
    case PassoAtivacao::Segue:
        break;
    }
    m_retorno = a.retorno;
    const bool incluindo = m_modelo.estado() == EstadoPedido::Inclusao;
    // The fixed seller goes into a new order only; a loaded order keeps its own.
    if (incluindo && !a.vendedorFixo.isEmpty())
        PPoeVendedor(a.vendedorFixo, true);
    if (incluindo && a.excluiItens) {
        GridPDV->clearContents();
        GridPDV->setRowCount(1);
        TotalGeral->setText(numero(kMascaraPreco, Decimal()));
        CodVendedor->clear();
        MostraVendedor->clear();
    }
    m_codReservaImportada = incluindo ? a.codReservaImportada : QString();
    if (incluindo && !a.reservaAImportar.isEmpty()) {
        // A refused or missing reservation leaves the order as it was: nothing counts as imported.
        if (!PImportaReserva(a.reservaAImportar))
            m_codReservaImportada = a.excluiItens ? QString() : estado.codReservaImportada;
        // Found or not, the lock holds once a reservation was asked for.
        if (m_param.alteraPdvImp)
            PTravaCabecalho();
    } else if (a.proximoPedido) {
        PExecutaOpcao();
        if (!m_retorno.codVendedorFixo.trimmed().isEmpty())
            PPoeVendedor(m_retorno.codVendedorFixo.trimmed(), true);
        if (GridPDV->isEnabled()) {
            GridPDV->setCurrentCell(0, 1);
            GridPDV->setFocus();
        }
    }

    // The branch's numbering row exists before the first order is keyed.
    try {
        PGaranteNPDV(m_conexao, sessao().CodEmpresaAtual);
    } catch (const db::ErroUso &) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("Falha detectada no controle de transação."));
    }
    if (m_modelo.estado() == EstadoPedido::Ocioso)
        PHabilitaOpcao();
    if (primeiraVez)
        PPedeVendedorInicio();
}

void TFPDVNFisc::PPedeVendedorInicio()
{
    const PedeVendedorInicio p = FPedeVendedorInicio(m_conexao);
    if (!shell::mostraRecusa(this, p) || !p.pergunta || m_vendedorPerguntado)
        return;
    m_vendedorPerguntado = true;
    const VendedorEscolhido v =
        TFPedeVenPdv::FEscolhe(m_conexao, sessao().CodEmpresaAtual,
                               shell::FParametroSim(m_conexao, "PARAFAT", "INFCODBARRASVEND"), this);
    if (v.escolhido)
        m_retorno.codVendedorFixo = v.codigo;
    else if (v.perguntaDeNovo)
        m_vendedorPerguntado = false;
}

bool TFPDVNFisc::PVendedorDaInclusao()
{
    if (!shell::FParametroSim(m_conexao, "PARAFAT", "INFCODBARRASVEND")) {
        if (!m_retorno.codVendedorFixo.trimmed().isEmpty())
            PPoeVendedor(m_retorno.codVendedorFixo.trimmed(), true);
        return true;
    }
    const VendedorEscolhido v = TFPedeVenPdv::FEscolhe(m_conexao, sessao().CodEmpresaAtual, true, this);
    if (!v.escolhido)
        return false;
    PPoeVendedor(v.codigo, true);
    return true;
}

void TFPDVNFisc::PPoeVendedor(const QString &codigo, bool fixo)
{
    CodVendedor->setText(codigo);
    QString nome;
    Comissao->clear();
    for (const VendedorListaPdv &v : m_vendedores)
        if (v.codigo == codigo) {
            nome = v.nome;
            Comissao->setText(shell::FTextoNumero(v.comissao, 2));
        }
    MostraVendedor->setText(nome);
    const bool tinhaFoco = CodVendedor->hasFocus();
    CodVendedor->setEnabled(!fixo);
    if (fixo && tinhaFoco) {
        if (CodPrazo->isEnabled())
            CodPrazo->setFocus();
        else if (GridPDV->isEnabled())
            GridPDV->setFocus();
    }
}

void TFPDVNFisc::BtImpResClick()
{
    if (m_modelo.estado() != EstadoPedido::Inclusao)
        return;
    if (BtImpRes->isVisible() && BtImpRes->isEnabled())
        BtImpRes->setFocus();
    if (!shell::mostraRecusa(this, FRecusaUsoReserva(m_conexao)))
        return;
    IDialogosPdv *dialogos = servicosPdv().dialogos;
    if (const std::optional<QString> codigo = dialogos ? dialogos->escolheReserva() : std::nullopt;
        codigo && !codigo->trimmed().isEmpty())
        m_retorno.codReservaEscolhida = codigo->trimmed();
    // The picker hands over as the screen becomes active again.
    FormActivate();
}

bool TFPDVNFisc::PImportaReserva(const QString &codReserva)
{
    const ReservaParaImportar r =
        FLeReservaParaImportar(m_conexao, sessao().CodEmpresaAtual, codReserva, CodVendedor->text());
    if (!r.encontrada || !shell::mostraRecusa(this, r))
        return false;
    PCamposLimpa();
    m_codReservaImportada = r.codReserva;
    CodCliente2->setText(r.codCliente);
    MostraCliente2->setText(shell::nomePorCodigo(m_conexao, shell::pesquisaClientes(), r.codCliente));
    PPoeVendedor(r.codVendedor, false);
    // Each item is keyed through the grid's own steps, as a typed one; a refused one leaves its
    // line empty for the next.
    IConsultaProdutos &consulta = consultaProdutos();
    CargaItemReserva carga;
    carga.descricaoGrade = [this](const QString &codProd, const QString &codGrade) {
        return FDescricaoGrade(m_conexao, codProd, codGrade);
    };
    carga.regras = [this](const ProdutoPdv &p) {
        RegrasLinha regras;
        regras.multiplo = p.multiplo;
        regras.podeAlterarPreco = FPodeAlterarPrecoTela(p.codProd);
        return regras;
    };
    GridPDV->clearContents();
    GridPDV->setRowCount(1);
    for (const ItemReservaPdv &reservado : r.itens) {
        std::vector<ItemPedido> itens;
        for (int i = 0; i < GridPDV->rowCount(); ++i)
            itens.push_back(FLinhaDaGrade(i));
        const ResultadoItemReserva res = FCarregaItemReserva(
            itens, {reservado.codProd, reservado.codGrade, reservado.quantidade, reservado.preco}, consulta,
            contextoCodigo(), carga);
        const int linha = int(itens.size()) - 1;
        GridPDV->setRowCount(int(itens.size()));
        shell::mostraAvisos(res.avisos);
        bool aceito = res.aceito;
        if (aceito) {
            ItemPedido item = itens.back();
            PMostraLinha(linha, item);
            aceito = FValidaLinhaTela(linha);
        } else if (!res.recusa.silenciosa) {
            shell::mostraRecusa(this, res.recusa);
        }
        if (!aceito)
            for (int c = 0; c < GridPDV->columnCount(); ++c)
                delete GridPDV->takeItem(linha, c);
    }
    Decimal total;
    for (int i = 0; i < GridPDV->rowCount(); ++i)
        total = total + FLinhaDaGrade(i).total();
    if (!FLinhaDaGrade(GridPDV->rowCount() - 1).codProd.isEmpty())
        GridPDV->setRowCount(GridPDV->rowCount() + 1);
    TotalGeral->setText(numero(kMascaraPreco, total));
    // The order goes on as an inclusion with its fields open.
    defineStatus(0, QStringLiteral("Inclusão"));
    defineStatus(1, kStatusItensPdv);
    PCamposHabilitados(true);
    CodPedido->setEnabled(!m_param.numeracaoAutomatica);
    GridPDV->setEnabled(true);
    PMostraBotoes();
    GridPDV->setCurrentCell(GridPDV->rowCount() - 1, 1);
    if (CodPrazo->isEnabled())
        CodPrazo->setFocus();
    return true;
}

void TFPDVNFisc::PMostraReservasCliente()
{
    const QString cliente = CodCliente2->text().trimmed();
    const QStringList codigos = FReservasAbertasCliente(m_conexao, cliente);
    if (!codigos.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              FTextoReservasCliente(cliente, MostraCliente2->text().trimmed(), codigos));
}

void TFPDVNFisc::PTravaCabecalho()
{
    PDesabilitaCabecalho(*this, shell::FParametroSim(m_conexao, "PARATLM", "USAVENDEDOR2ORC"));
    GridPDV->setEnabled(false);
    if (BtFaturar->isVisible() && BtFaturar->isEnabled())
        BtFaturar->setFocus();
}

void TFPDVNFisc::closeEvent(QCloseEvent *e)
{
    // A closing while the copies are asked answers nothing: the printout stops there.
    if (m_esperaCopias) {
        m_respostaCopias.reset();
        m_esperaCopias->quit();
    }
    // An order being keyed is cancelled first; a refused cancellation keeps the screen.
    if (m_param.pedeSenhaSaida && BtCancelar->isEnabled()) {
        BtCancelar->click();
        if (BtCancelar->isEnabled()) {
            e->ignore();
            return;
        }
    }
    shell::TFrmChildBasico::closeEvent(e);
}

void TFPDVNFisc::defineStatus(int painel, const QString &texto)
{
    paineisStatus[painel]->setText(texto);
}

QString TFPDVNFisc::textoStatus(int painel) const
{
    return paineisStatus[painel]->text();
}

bool TFPDVNFisc::temItens() const
{
    int comItem = 0;
    for (int r = 0; r < GridPDV->rowCount(); ++r)
        if (QTableWidgetItem *i = GridPDV->item(r, 1); i && !i->text().trimmed().isEmpty())
            ++comItem;
    const QTableWidgetItem *primeira = GridPDV->item(0, 1);
    return (primeira && !primeira->text().trimmed().isEmpty()) || comItem > 1;
}

void TFPDVNFisc::PCamposLimpa()
{
    for (QLineEdit *e : {CodPedido, DataEntrega, CodCliente2, MostraCliente2, CodVendedor, MostraVendedor,
                         CodPrazo, MostraPrazo, PedidoCliente})
        e->clear();
    Observacao->clear();
    PLimpaLinhasCabecalho(*this);
    usarPrecoTipoVenda.reset();
    m_descontoFrete = {};
    DataPedido->setText(sessao().dataMovimento().toString(QStringLiteral("dd/MM/yyyy")));
    lbFaturado->clear();
    GridPDV->clearContents();
    GridPDV->setRowCount(1);
    TotalGeral->setText(numero(kMascaraPreco, Decimal()));
    m_pedido.reset();
    PNovoPedidoEntregaReceitas({});
    m_troca = {};
    m_orcamento = {};
    m_orcamentoManual.clear();
    m_empresaOrcManual.clear();
    m_totalOrcamento = {};
    m_trocaOrcamento = {};
    m_promocoesOrcamento.clear();
    m_gradeSoLeitura = false;
    taxaServico = {};
    m_abortoConfirmado = false;
    liberacaoRemota = {};
    limiteExcedido = false;
    m_precosLiberados.clear();
    m_linhaEmEdicao = -1;
    m_avisoQtdItensAceito = false;
    m_kits.clear();
    m_escaneados.clear();
    if (gbGrade)
        gbGrade->fecha();
    PrecoPadrao->setCurrentIndex(0);
    m_indicePrecoPadrao = 0;
    LabelPreco->clear();
    Promocao->hide();
    Label15->hide();
    LbEstoqProd->clear();
    LbEstoqProd->hide();
    m_linhaUltimoPreco = -1;
}

void TFPDVNFisc::PCamposHabilitados(bool sim)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{CodPedido, DataPedido, DataEntrega, CodCliente2, CodVendedor,
                                          CodPrazo, PedidoCliente, Observacao, PrecoPadrao})
        w->setEnabled(sim);
    PHabilitaLinhasCabecalho(*this, sim);
    DataPedido->setEnabled(false); // typed only where the parameters allow it
}

void TFPDVNFisc::PMostraCabecalho(bool visivel)
{
    painelCabecalho->setVisible(visivel);
    GridPDV->setVisible(visivel);
    ListaPedidos->setVisible(!visivel);
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtPesq, BtSomaDia, BtConfig, BtSair, BtNome,
                           BtDesconto, BtGravar, BtFaturar, BtCancelar})
        b->setVisible(visivel);
    BtSoGrava->setVisible(visivel && m_param.faturarNoF11);
    btTroca->setVisible(visivel && m_param.faturarNoF11);
    BtImpRes->setVisible(visivel && m_criacao.importaReserva);
    BtImpOrc->setVisible(visivel);
    BtVoltar->setVisible(!visivel);
}

void TFPDVNFisc::PHabilitaOpcao()
{
    PMostraCabecalho(true);
    PCamposLimpa();
    PCamposHabilitados(false);
    GridPDV->setEnabled(false);
    BtRefaturar->hide();
    if (m_modelo.nivel() == NivelAcessoPdv::Total)
        defineStatus(0, {});
    defineStatus(1, {});
    PMostraBotoes();
    if (BtInc->isEnabled())
        BtInc->setFocus();
    else
        BtCons->setFocus();
}

void TFPDVNFisc::PMostraBotoes()
{
    const EstadoPedido estado = m_modelo.estado();
    const bool ocioso = estado == EstadoPedido::Ocioso;
    const bool faturado = m_pedido && m_pedido->cabecalho.faturadoSim();
    auto pode = [this](ComandoPedido c) { return m_modelo.permite(c); };
    BtInc->setEnabled(pode(ComandoPedido::Incluir));
    BtAlt->setEnabled(pode(ComandoPedido::Alterar) && !faturado);
    BtExc->setEnabled(pode(ComandoPedido::Cancelar) && !faturado);
    BtCons->setEnabled(pode(ComandoPedido::Consultar));
    BtLista->setEnabled(pode(ComandoPedido::Listar));
    BtPesq->setEnabled(pode(ComandoPedido::Pesquisar));
    BtSomaDia->setEnabled(ocioso && m_param.somatoriaLiberada);
    BtImpRes->setEnabled(estado == EstadoPedido::Inclusao);
    BtImpOrc->setEnabled(estado == EstadoPedido::Inclusao);
    BtConfig->setEnabled(ocioso && m_param.acessoTotal && m_modelo.nivel() != NivelAcessoPdv::Consulta);
    const bool digitando = estado == EstadoPedido::Inclusao || estado == EstadoPedido::Alteracao;
    BtDesconto->setEnabled(digitando);
    PHabilitaEntregaReceitas();
    // The client of a new order; one from a quote keeps the quote's under PARAFAT.ALTERAPDVIMP.
    BtNome->setEnabled(estado == EstadoPedido::Inclusao &&
                       !(m_param.alteraPdvImp && vinculoOrcamento().pedidoDeOrcamento));
    BtSoGrava->setEnabled(digitando && pode(ComandoPedido::SoGravar));
    btTroca->setEnabled(digitando && pode(ComandoPedido::SoGravar) && m_usarTroca);
    BtGravar->setEnabled(digitando && pode(ComandoPedido::Gravar) && m_param.permiteF11);
    BtFaturar->setEnabled(pode(ComandoPedido::Faturar) && !faturado && m_param.permiteF12);
    BtCancelar->setEnabled(!ocioso && estado != EstadoPedido::Pesquisa && pode(ComandoPedido::Voltar));
    const bool rentabilidade = estado == EstadoPedido::Consulta && m_ativaRentabilidade;
    btRent->setVisible(rentabilidade);
    btRent->setEnabled(rentabilidade);
    // Billing again: only the consultation of an order this user may bill again.
    const bool refaturar = estado == EstadoPedido::Consulta && m_pedido && m_podeRefaturar;
    BtRefaturar->setVisible(refaturar);
    BtRefaturar->setEnabled(refaturar);
}

void TFPDVNFisc::PExecutaOpcao()
{
    const EstadoPedido estado = m_modelo.estado();
    PCamposHabilitados(false);
    switch (estado) {
    case EstadoPedido::Inclusao:
        PCamposLimpa();
        defineStatus(0, QStringLiteral("Inclusão"));
        defineStatus(1, kStatusItens + QStringLiteral("Pesquisar Produto."));
        PCamposHabilitados(true);
        CodPedido->setEnabled(!m_param.numeracaoAutomatica);
        GridPDV->setEnabled(true);
        break;
    case EstadoPedido::Alteracao:
        defineStatus(0, QStringLiteral("Alteração"));
        defineStatus(1, kStatusItens + QStringLiteral("Procurar Produto."));
        if (m_modelo.pedidoCarregado()) {
            if (m_pedido && m_pedido->cabecalho.cancelado()) {
                shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                                      QStringLiteral("PDV Cancelado."));
                executa(ComandoPedido::Voltar);
                return;
            }
            if (m_param.alteraPdvImp && m_pedido && !m_pedido->cabecalho.codOrc.trimmed().isEmpty()) {
                // An order from a quote is only closed: its header and lines stay as imported.
                PCamposHabilitados(false);
                GridPDV->setEnabled(false);
            } else {
                PCamposHabilitados(true);
                CodPedido->setEnabled(false);
                CodCliente2->setEnabled(m_param.podeAlterarCliente);
                CodCliente3->setEnabled(m_param.podeAlterarCliente);
                GridPDV->setEnabled(true);
            }
        } else {
            PCamposLimpa();
            CodPedido->setEnabled(true);
        }
        break;
    case EstadoPedido::Cancelamento:
        defineStatus(0, QStringLiteral("Cancelamento"));
        defineStatus(1, {});
        if (!m_modelo.pedidoCarregado()) {
            PCamposLimpa();
            CodPedido->setEnabled(true);
        } else if (m_pedido && m_pedido->cabecalho.cancelado()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                                  QStringLiteral("PDV Cancelado."));
            BtCancelar->click();
            return;
        } else if (m_pedido) {
            // The order is on screen (its number, or the button on a consulted order): cancel it.
            PMostraBotoes();
            PExcluiTela();
            return;
        }
        break;
    case EstadoPedido::Consulta:
        m_ativaRentabilidade = FAtivaRentabilidade(m_conexao);
        defineStatus(0, QStringLiteral("Consulta"));
        defineStatus(1, {});
        if (!m_modelo.pedidoCarregado()) {
            PCamposLimpa();
            CodPedido->setEnabled(true);
        }
        GridPDV->setEnabled(true);
        break;
    case EstadoPedido::Listagem:
        defineStatus(0, QStringLiteral("Listagem"));
        defineStatus(1, {});
        PCamposLimpa();
        CodPedido->setEnabled(true);
        break;
    default:
        break;
    }
    PMostraBotoes();
    PFocoInicioPedido();
}

void TFPDVNFisc::PFocoInicioPedido()
{
    if (CodPedido->isEnabled())
        CodPedido->setFocus();
    else if (CodCliente2->isVisible() && CodCliente2->isEnabled())
        CodCliente2->setFocus();
    else if (CodVendedor->isEnabled())
        CodVendedor->setFocus();
    else if (GridPDV->isEnabled())
        GridPDV->setFocus();
}

void TFPDVNFisc::PPosicionaFoco()
{
    const auto pode = [](QWidget *w) { return w && w->isEnabled() && w->isVisible(); };
    QWidget *escolhido = findChild<QWidget *>(FControleFocoPdv(
        shell::FValorParametro(m_conexao, QStringLiteral("PARATLM"), QStringLiteral("FOCOPDV"))));
    if (pode(escolhido))
        escolhido->setFocus();
    else if (pode(CodVendedor))
        CodVendedor->setFocus();
    if (!pode(CodPedido) && !pode(PedidoCliente) && !pode(CodTVenda) && !pode(CodVendedor) &&
        !pode(CodCliente2))
        GridPDV->setFocus();
}

namespace {

// A printout's failure is shown; the order stays saved.
template <typename F> void imprimeMostrandoFalha(F &&imprime)
{
    try {
        imprime();
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    } catch (const db::ErroBanco &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.mensagem());
    }
}

// The screen's own questions of the routes: the copies on its panel.
class DialogosImpressaoPedido : public DialogosImpressaoTela
{
public:
    DialogosImpressaoPedido(db::Conexao &conexao, TFPDVNFisc &tela)
        : DialogosImpressaoTela(conexao, &tela), m_tela(tela)
    {
    }
    std::optional<QString> copias() override { return m_tela.FPerguntaCopias(); }

private:
    TFPDVNFisc &m_tela;
};

} // namespace

std::optional<QString> TFPDVNFisc::FPerguntaCopias()
{
    if (m_esperaCopias)
        return std::nullopt;
    std::vector<QPointer<QWidget>> parados;
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != PanelCopias && !w->isWindow() && w->isEnabled()) {
            w->setEnabled(false);
            parados.emplace_back(w);
        }
    NumCopias->setText(QStringLiteral("1"));
    PanelCopias->show();
    NumCopias->setFocus();
    NumCopias->selectAll();
    QEventLoop espera;
    m_esperaCopias = &espera;
    m_respostaCopias.reset();
    espera.exec();
    m_esperaCopias = nullptr;
    PanelCopias->hide();
    for (const QPointer<QWidget> &w : parados)
        if (w)
            w->setEnabled(true);
    return m_respostaCopias;
}

void TFPDVNFisc::imprimePelasRotas(const QString &numero, const QString &cliente, const QString &modo,
                                   const std::function<void(RotasImpressao &, const PedidoNaTela &)> &rota)
{
    const PedidoNaTela pedido{numero,
                              cliente,
                              modo,
                              QDate::fromString(DataPedido->text(), QStringLiteral("dd/MM/yyyy")),
                              CodVendedor->text().trimmed(),
                              MostraVendedor->text()};
    imprimeMostrandoFalha([&] {
        DialogosImpressaoPedido dialogos(m_conexao, *this);
        RotasImpressao rotas(m_conexao, sessao(), dialogos, impressoesPedido());
        rotas.NumCopias = NumCopias->text();
        rota(rotas, pedido);
        NumCopias->setText(rotas.NumCopias);
    });
}

void TFPDVNFisc::PEncerraGravacaoTela(const QString &modo)
{
    imprimePelasRotas(
        m_numeroGravado, CodCliente2->text().trimmed(), modo,
        [&](RotasImpressao &rotas, const PedidoNaTela &p) { rotas.PEncerraGravacao(p, m_botaoGravado); });
}

void TFPDVNFisc::PPreparaImpressaoTela()
{
    imprimePelasRotas(CodPedido->text().trimmed().right(8),
                      m_pedido ? m_pedido->cabecalho.codCliente : CodCliente2->text().trimmed(),
                      m_modelo.opcao(), [](RotasImpressao &rotas, const PedidoNaTela &p) {
                          rotas.PedidoEmTela = true;
                          rotas.avisaSemTabulacao = true;
                          rotas.PPreparaImpressao(p);
                      });
}

void TFPDVNFisc::AbreGavetaClick()
{
    const QString falha = pdv::AbreGavetaClick(FPortaGaveta(m_conexao, sessao()));
    if (!falha.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), falha);
}

bool TFPDVNFisc::executa(ComandoPedido comando)
{
    if (!m_modelo.permite(comando))
        return false;
    if (comando == ComandoPedido::Incluir || comando == ComandoPedido::Alterar ||
        comando == ComandoPedido::Cancelar) {
        if (!shell::mostraRecusa(this, FVerificaCaixaPdv(m_conexao, sessao(), comando)))
            return false;
    }
    // An order the fiscal-printer front end turned into a coupon is neither altered nor cancelled.
    if ((comando == ComandoPedido::Alterar || comando == ComandoPedido::Cancelar) &&
        m_modelo.pedidoCarregado() && m_pedido && m_pedido->cabecalho.importadoEcf()) {
        shell::mostraMensagem(
            shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
            (comando == ComandoPedido::Alterar
                 ? QStringLiteral("Pedido não pode ser alterado, pois o mesmo foi importado para o "
                                  "ECF gerando o cupom ")
                 : QStringLiteral("Pedido não pode ser cancelado, pois o mesmo foi importado para "
                                  "o ECF gerando o cupom ")) +
                m_pedido->cabecalho.numCupom + QStringLiteral("."));
        return false;
    }
    if (comando == ComandoPedido::Listar && m_param.davSomenteImpFiscal) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), kMsgDavSomenteFiscal);
        return false;
    }
    // The listing prints a consulted order at once, then asks for the next number.
    if (comando == ComandoPedido::Listar && m_modelo.pedidoCarregado() && m_pedido)
        PPreparaImpressaoTela();
    switch (comando) {
    case ComandoPedido::Pesquisar:
        m_modelo.aplica(comando);
        PMostraBotoes();
        PPesquisa();
        return true;
    case ComandoPedido::EscolheNaLista:
        if (const std::optional<LinhaPesquisaPedido> l = ListaPedidos->atual())
            PVoltaCons(*l);
        return true;
    case ComandoPedido::Faturar:
        BtFaturarClick();
        return true;
    case ComandoPedido::Voltar:
        m_modelo.aplica(comando);
        PHabilitaOpcao();
        return true;
    default:
        break;
    }
    if (comando == ComandoPedido::Incluir)
        m_codReservaImportada.clear();
    // A refused or failed save keeps the order on screen for the clerk to mend.
    const QString modo = m_modelo.opcao();
    if ((comando == ComandoPedido::SoGravar || comando == ComandoPedido::Gravar) && !PGravaTela(comando))
        return false;
    m_modelo.aplica(comando);
    if (m_modelo.estado() == EstadoPedido::Encerrado) {
        const bool gravou = comando == ComandoPedido::SoGravar || comando == ComandoPedido::Gravar;
        // The number the save gave the order, in its field (10 digits) while it prints.
        if (gravou && !m_numeroGravado.isEmpty())
            CodPedido->setText(shell::FZeroEsquerda(m_numeroGravado, 10));
        // Printed after the save's commit; the order ends on the screen whatever the printout did.
        PEncerraGravacaoTela(modo);
        PEncerrar();
        // The next order clears the field: the status line keeps the saved one's number.
        if (gravou && !m_numeroGravado.isEmpty() && m_modelo.estado() == EstadoPedido::Inclusao)
            defineStatus(
                1, QStringLiteral("Pedido %1 gravado. ").arg(shell::FZeroEsquerda(m_numeroGravado, 10)) +
                       kStatusItens + QStringLiteral("Pesquisar Produto."));
        PPosicionaFoco();
        return true;
    }
    PExecutaOpcao();
    if (comando == ComandoPedido::Incluir && !PVendedorDaInclusao()) {
        executa(ComandoPedido::Voltar);
        return false;
    }
    return true;
}

CamposPedidoTela TFPDVNFisc::FCamposPedidoTela() const
{
    const shell::Sessao s = sessao();
    CamposPedidoTela c;
    c.estado = m_modelo.estado();
    c.carregado = m_pedido;
    c.codEmpresa = s.CodEmpresaAtual;
    c.dataMovimento = s.DataMovAtual;
    c.codPedido = CodPedido->text();
    c.dataPedido = DataPedido->text();
    c.dataEntrega = DataEntrega->text();
    c.codCliente = CodCliente2->text();
    c.nomeCliente = MostraCliente2->text();
    c.cliente2Visivel = !CodCliente3->isHidden();
    c.codCliente2 = CodCliente3->text();
    c.nomeCliente2 = MostraCliente3->text();
    c.codVendedor = CodVendedor->text();
    c.codPrazo = CodPrazo->text();
    c.pedidoCliente = PedidoCliente->text();
    c.codTVenda = CodTVenda->text();
    c.codOper = CodOper->text();
    c.codTranspt = CodTranspt->text();
    c.codProfissional = CodProfissional->text();
    c.codVendedor2 = CodVendedor2->text();
    c.comissao = Comissao->text();
    c.comissao2 = COMISSAO2->text();
    c.dataVenPosVisivel = !DataVenPos->isHidden();
    c.dataVenPos = DataVenPos->text();
    c.observacao = Observacao->toPlainText();
    for (int r = 0; r < GridPDV->rowCount(); ++r)
        c.linhas.push_back(FLinhaDaGrade(r));
    c.descontoFrete = m_descontoFrete;
    c.descontoTipoVenda = FDescontoTipoVendaTela();
    c.taxaAumento = m_contextoCodigo.taxaAumento;
    c.troca = m_troca;
    c.orcamento = m_orcamento;
    c.trocaOrcamento = m_trocaOrcamento;
    c.kits = m_kits;
    c.codReservaImportada = m_codReservaImportada;
    return c;
}

Decimal TFPDVNFisc::FDescontoTipoVendaTela() const
{
    CamposCabecalho cab;
    cab.tipoVenda = {CodTVenda->text(), CodTVenda->isEnabled(), !CodTVenda->isHidden()};
    return FDescontoTipoVenda(m_conexao, cab);
}

PedidoBalcao TFPDVNFisc::FPedidoDaTela() const
{
    return FPedidoDosCampos(FCamposPedidoTela());
}

void TFPDVNFisc::PPreparaValidacao(ValidacaoGrid &v, const PedidoBalcao &pedido)
{
    v.alteracao = m_modelo.estado() == EstadoPedido::Alteracao;
    v.reservaImportada = !m_codReservaImportada.isEmpty();
    // The quote's own reservation holds the stock for this order.
    v.orcamentoImportado = vinculoOrcamento().pedidoDeOrcamento;
    v.codOrcamentoImportado = vinculoOrcamento().codOrc;
    v.prontaEntrega = FProntaEntregaTela(*this, m_conexao, sessao());
    v.codPedidoProntaEntrega = FPedidoOriginalTela(*this);
    v.validaGradeGrid = [this, &pedido](int linha, bool faturando, bool gravando) {
        ItemPedido item = pedido.itens[std::size_t(linha)];
        return FValidaGradeGrid(m_conexao, item, faturando, gravando).recusa;
    };
    v.permiteTipoPreco = [this, &pedido](int linha) {
        return FPermiteTipoPreco(pedido.itens[std::size_t(linha)].tipoPreco, usuarioPreco(), false);
    };
    PPreparaValidacaoItens(v, pedido);
}

bool TFPDVNFisc::FValidaLinhaTela(int r)
{
    PCarregaKitDaLinha(FLinhaDaGrade(r));
    PedidoBalcao pedido = FPedidoDaTela();
    pedido.itens.clear(); // every row, so that the checks' rows are the grid's
    for (int i = 0; i < GridPDV->rowCount(); ++i)
        pedido.itens.push_back(FLinhaDaGrade(i));
    PMarcaKits(pedido, m_kits);
    DadosEstoquePdv dados(m_conexao, sessao().CodEmpresaAtual);
    const ConfigEstoquePdv config = FCarregaConfigEstoquePdv(m_conexao);
    ValidacaoGrid v(dados, config, pedido);
    PPreparaValidacao(v, pedido);
    if (shell::mostraRecusa(this, v.FValidaLinhaGrid(r, false, false, false)))
        return true;
    GridPDV->setCurrentCell(r, v.colunaFoco >= 0 ? v.colunaFoco : ColQuantidade);
    return false;
}

bool TFPDVNFisc::FInformaTroca(const PedidoBalcao &pedido)
{
    if (!shell::mostraRecusa(
            this, FVerificaTipoOperacaoTroca(shell::FValorParametro(m_conexao, "PARAFAT", "TPOPTROCA"))))
        return false;
    if (!servicosPdv().troca)
        return false;
    ContextoTroca c;
    c.codCliente = pedido.cabecalho.codCliente;
    c.totalGeral = pedido.totalGeral;
    c.alteracao = m_modelo.estado() == EstadoPedido::Alteracao;
    c.codPedidoVenda = pedido.cabecalho.codPedido;
    const ResultadoFormTroca r = servicosPdv().troca(this, c, m_troca);
    // Left unconfirmed, the order keeps the exchange it carried unless the form deleted it.
    if (r.excluida)
        m_troca = {};
    if (!r.confirmada)
        return false;
    m_troca = r.dados.troca;
    // The sale the goods came from gives its client to an order that had none.
    if (!r.dados.codClienteTela.isEmpty() && CodCliente2->text().trimmed().isEmpty()) {
        CodCliente2->setText(r.dados.codClienteTela);
        MostraCliente2->setText(r.dados.nomeClienteTela);
    }
    return true;
}

bool TFPDVNFisc::PGravaTela(ComandoPedido comando)
{
    if (FPedidoDaTela().itens.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("Não há produtos digitados. Impossível a gravação."));
        GridPDV->setFocus();
        return false;
    }
    if (!FValidaCabecalhoTela(*this, m_conexao, sessao()))
        return false;
    PedidoBalcao pedido = FPedidoDaTela(); // with the codes the checks completed
    pedido.cabecalho.codOper = FCodOperTela(*this, m_conexao, sessao());
    DadosEstoquePdv dados(m_conexao, sessao().CodEmpresaAtual);
    const ConfigEstoquePdv config = FCarregaConfigEstoquePdv(m_conexao);
    ValidacaoGrid validacao(dados, config, pedido);
    PPreparaValidacao(validacao, pedido);
    if (!FChecaRepetidosTela(pedido))
        return false;
    const shell::Recusa r = validacao.FValidaGrid(false, true);
    if (!shell::mostraRecusa(this, r)) {
        if (validacao.linhaFoco >= 0)
            GridPDV->setCurrentCell(validacao.linhaFoco,
                                    validacao.colunaFoco >= 0 ? validacao.colunaFoco : ColCodigo);
        GridPDV->setFocus();
        return false;
    }
    if (!FConfEstPrecoTela(pedido)) {
        GridPDV->setFocus();
        return false;
    }
    if (!FValidaReceitasTela(pedido) || !FControlaReceituariosTela(pedido))
        return false;
    CamposGravacaoTela campos;
    campos.alteracao = validacao.alteracao;
    campos.botao = comando == ComandoPedido::Gravar ? BotaoGravacao::Gravar : BotaoGravacao::SoGrava;
    // The exchange button, or an exchange the order carries (not a quote's), asks for it again.
    if (m_gravandoTroca || (m_troca.vendaComTroca && !pedido.orcamento.pedidoDeOrcamento)) {
        if (!FInformaTroca(pedido)) {
            GridPDV->setFocus();
            return false;
        }
        if (m_gravandoTroca)
            campos.botao = BotaoGravacao::Troca;
        pedido.cabecalho.codCliente = CodCliente2->text().trimmed();
        pedido.cabecalho.nomeCliente = MostraCliente2->text();
    }
    pedido.dadosTroca = m_troca;
    campos.prontaEntrega = validacao.prontaEntrega;
    campos.codPedido = CodPedido->text();
    campos.profissionalVisivel = CodProfissional->isVisible();
    campos.senhaVisivel = SenhaLib->isVisible();
    campos.senhaLib = SenhaLib->text();
    campos.liberadoPorSupervisor = liberadoPorSupervisor;
    campos.liberacaoRemota = liberacaoRemota;
    campos.dataEntregaVisivel = DataEntrega->isVisible();
    campos.turno = {shell::globais().ControleTurnoAtual, shell::globais().CodTurnoAtual};
    PedidoAGravar g = FPedidoAGravar(std::move(pedido), campos);
    // Once the checks passed: the change panel of a new order (PARAFAT.INFTROCO), then the observations
    // (PARAFAT.INFOBSERV; Cancel keeps them as they were).
    const bool infTroco = g.gravacao.opcao == u"I" && shell::FParametroSim(m_conexao, "PARAFAT", "INFTROCO");
    const bool infObserv = shell::FParametroSim(m_conexao, "PARAFAT", "INFOBSERV");
    g.antesDeGravar = [this, infTroco, infObserv](PedidoBalcao &p) {
        PassoAntesDeGravar passo = PassoAntesDeGravar::Grava;
        if (infTroco) {
            const Decimal total = FTotalPedidoTroco(p.totalGeral, p.orcamento.pedidoDeOrcamento, taxaServico);
            if (!TFInfTroco::FInformaTroco(total, m_param.decimaisPreco, this))
                return PassoAntesDeGravar::Desiste;
            passo = PassoAntesDeGravar::GravaPeloTroco;
        }
        if (infObserv && PInformaObs(*this)) {
            QStringList obs = Observacao->toPlainText().split(u'\n');
            obs.resize(3);
            p.cabecalho.observacoes = obs;
        }
        return passo;
    };
    PFinalBotoesDesab();
    // The quick billing's questions are asked here, between runs, never under the save's locks.
    const ResultadoGravacao res =
        shell::respondendo(g.respostas, [&] { return BtGravarClick(m_conexao, sessao(), g); });
    if (shell::mostraRecusa(this, res)) {
        PMostraSenhaLiberacao(*this, false); // POcultaSenhaLiberacao
        liberacaoRemota = {};
        limiteExcedido = false;
        m_numeroGravado = res.numero;
        m_botaoGravado = g.gravacao.botao;
        return true;
    }
    PFinalBotoesHab();
    switch (res.acao) {
    case AcaoGravacao::MostraLiberacao:
        // The release password, once typed right, runs this button again.
        botaoGravacao = (comando == ComandoPedido::Gravar ? BtGravar : BtSoGrava)->objectName();
        limiteExcedido = res.limiteExcedido;
        PMostraSenhaLiberacao(*this, true);
        SenhaLib->setFocus();
        break;
    case AcaoGravacao::FocaSenha:
        SenhaLib->clear();
        SenhaLib->setFocus();
        break;
    case AcaoGravacao::CancelaPedido:
        executa(ComandoPedido::Voltar);
        break;
    case AcaoGravacao::FocaCliente:
        CodCliente2->setFocus();
        break;
    case AcaoGravacao::FocaVendedor:
        CodVendedor->setFocus();
        break;
    case AcaoGravacao::FocaDataEntrega:
        DataEntrega->setFocus();
        break;
    case AcaoGravacao::FocaGrade:
        if (res.linha >= 0)
            GridPDV->setCurrentCell(res.linha, ColQuantidade);
        GridPDV->setFocus();
        break;
    default:
        break;
    }
    return false;
}

// PFinalBotoesDesab: nothing that closes or changes the order while it is being written.
void TFPDVNFisc::PFinalBotoesDesab()
{
    for (QPushButton *b : {BtNome, BtDesconto, BtFaturar, BtCancelar, BtGravar, BtSoGrava, btTroca})
        b->setEnabled(false);
}

// PFinalBotoesHab: each final button as the option, the user's level and rights allow.
void TFPDVNFisc::PFinalBotoesHab()
{
    PMostraBotoes();
}

// PEncerrar: a saved new order makes way for the next one, with the user's fixed seller; a
// changed order goes back to idle.
void TFPDVNFisc::PEncerrar()
{
    PFinalBotoesDesab();
    if (m_modelo.opcao() == u"I" && m_modelo.aplica(ComandoPedido::ProximoPedido)) {
        PExecutaOpcao();
        if (!m_retorno.codVendedorFixo.trimmed().isEmpty())
            PPoeVendedor(m_retorno.codVendedorFixo.trimmed(), true);
        return;
    }
    // A saved alteration comes back to the consultation of the order as now stored (PVoltaCons).
    if (m_modelo.opcao() == u"A" && m_modelo.aplica(ComandoPedido::ConsultaGravado)) {
        PCamposLimpa();
        PMostraCabecalho(true);
        if (carregaEMostra(m_numeroGravado)) {
            PExecutaOpcao();
            GridPDV->setEnabled(true);
            GridPDV->setFocus();
            return;
        }
    }
    m_modelo.aplica(ComandoPedido::Voltar);
    PHabilitaOpcao();
}

bool TFPDVNFisc::CodPedidoExit()
{
    const QString opcao = m_modelo.opcao();
    const VerificacaoNumeroPedido v =
        CodPedidoExit2(m_conexao, sessao().CodEmpresaAtual, opcao, CodPedido->text());
    if (!shell::mostraRecusa(this, v))
        return false;
    CodPedido->setText(v.numero.campo);
    if (opcao == u"I")
        return true;
    if (!carregaEMostra(v.numero.chave)) {
        CodPedido->clear();
        return false;
    }
    m_modelo.carregaPedido();
    // The listing prints the order typed and asks for the next.
    if (opcao == u"L") {
        PPreparaImpressaoTela();
        PExecutaOpcao();
        CodPedido->setFocus();
        return false;
    }
    PExecutaOpcao();
    // The cancellation ran on the number and left the focus on the number asked next.
    if (opcao == u"E")
        return false;
    if (m_modelo.estado() == EstadoPedido::Consulta) {
        GridPDV->setEnabled(true);
        GridPDV->setFocus();
        GridPDV->setCurrentCell(0, 1);
    }
    return true;
}

void TFPDVNFisc::PExcluiTela()
{
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Deseja cancelar o PDV inteiro, bem como todos os itens?"))) {
        // Another number is asked.
        executa(ComandoPedido::Voltar);
        executa(ComandoPedido::Cancelar);
        CodPedido->setFocus();
        return;
    }
    bool apagado = false;
    try {
        apagado = !PExclui(m_conexao, sessao(), *m_pedido);
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), e.texto());
    }
    lblTotalComTaxa->clear();
    lbFaturado->clear();
    m_pedido.reset();
    executa(ComandoPedido::Voltar);
    // A deleted order leaves the screen in consultation with nothing shown; a marked one (or a
    // refusal) asks for the next number to cancel.
    executa(apagado ? ComandoPedido::Consultar : ComandoPedido::Cancelar);
    CodPedido->setFocus();
}

bool TFPDVNFisc::carregaEMostra(const QString &codPedido)
{
    try {
        // The sale type's own discount is kept apart from the order's, as a new order keeps it.
        OpcoesCarga opcoes;
        opcoes.tipoVendaVisivel = !CodTVenda->isHidden();
        PMostraDados(FCarregaPedidoBalcao(m_conexao, sessao().CodEmpresaAtual, codPedido, opcoes));
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), e.texto());
        return false;
    }
    return true;
}

void TFPDVNFisc::PMostraDados(const PedidoBalcao &pedido)
{
    m_pedido = pedido;
    m_promocoesOrcamento =
        pedido.orcamento.codOrc.trimmed().isEmpty()
            ? std::vector<ItemPromocao>{}
            : FPromocoesOrcamento(m_conexao, pedido.orcamento.codEmpresaOrc, pedido.orcamento.codOrc);
    PNovoPedidoEntregaReceitas(pedido.cabecalho.codPedido);
    m_troca = pedido.dadosTroca;
    m_kits = pedido.kits;
    const CabecalhoPedido &p = pedido.cabecalho;
    m_descontoFrete = {pedido.codLocalVenda, pedido.freteVenda, pedido.qtdFreteVenda,
                       pedido.percDescontoVenda, pedido.vlrDescontoVenda};
    auto data = [](const QDate &d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    CodPedido->setText(FNumeroPedido(p.codPedido).campo);
    DataPedido->setText(data(p.dataPedido));
    DataEntrega->setText(data(p.dataEntrega));
    CodCliente2->setText(p.codCliente);
    MostraCliente2->setText(p.nomeCliente);
    CodVendedor->setText(p.codVendedor);
    MostraVendedor->setText(
        p.codVendedor.isEmpty()
            ? QString()
            : shell::nomePorCodigo(m_conexao, shell::pesquisaVendedores(), p.codVendedor));
    CodPrazo->setText(p.codPrazo);
    MostraPrazo->setText(p.codPrazo.isEmpty()
                             ? QString()
                             : shell::nomePorCodigo(m_conexao, cadastros::pesquisaCondicoes(), p.codPrazo));
    Observacao->setPlainText(p.observacoes.join(u'\n').trimmed());
    PedidoCliente->setText(p.pedidoCliente);
    PMostraLinhasPedido(*this, m_conexao, p);
    const bool segundo = m_param.pedeSegundoNumero || !p.pedidoCliente.trimmed().isEmpty();
    LblSegNum->setVisible(segundo);
    PedidoCliente->setVisible(segundo);
    PMostraSituacaoFaturamento(*this, p);
    m_podeRefaturar = FMostraRefaturar(m_conexao, sessao().UsuarioAtual, p.importadoEcf());
    GridPDV->clearContents();
    GridPDV->setRowCount(int(pedido.itens.size()) + (pedido.itens.empty() ? 1 : 0));
    for (int r = 0; r < int(pedido.itens.size()); ++r)
        PMostraLinha(r, pedido.itens[std::size_t(r)]);
    TotalGeral->setText(numero(kMascaraPreco, pedido.FTotalGeral()));
    PMostraTotalComTaxa(*this, pedido.orcamento.pedidoDeOrcamento);
    GridPDV->setCurrentCell(0, 1);
}

void TFPDVNFisc::PPesquisa()
{
    const std::optional<std::vector<LinhaPesquisaPedido>> linhas =
        FPesquisaPedidosTela(m_conexao, sessao(), this);
    if (!linhas) {
        executa(ComandoPedido::Voltar);
        return;
    }
    ListaPedidos->preenche(*linhas);
    PCamposLimpa();
    PMostraCabecalho(false);
    PMostraBotoes();
    defineStatus(1, ListaPedidosPdv::textoStatus());
    DBGrid1->setFocus();
}

void TFPDVNFisc::PVoltaCons(const LinhaPesquisaPedido &linha)
{
    if (!m_modelo.aplica(ComandoPedido::EscolheNaLista))
        return;
    PMostraCabecalho(true);
    if (!carregaEMostra(linha.codPedido)) {
        executa(ComandoPedido::Voltar);
        return;
    }
    PExecutaOpcao();
    GridPDV->setEnabled(true);
    GridPDV->setFocus();
    // The chosen order's lines: the last price shown is the current row's, never the list's.
    m_linhaUltimoPreco = -1;
    PMostraUltimoPreco(GridPDV->currentRow());
}

void TFPDVNFisc::BtConfigClick()
{
    TFCoPDVNF config(m_conexao, sessao(), this);
    config.exec();
    PCarregaParametros();
    shell::mostraAvisos(m_param.avisosOperacao);
    PLocalizaParametrosPdv();
}

void TFPDVNFisc::BtIncluiClieClick()
{
    // The client register's own level: a clerk who may sell may still not register clients.
    if (!shell::mostraRecusa(this, FAcessoCadastroClientes(sessao().UsuarioAtual)))
        return;
    if (servicosPdv().cadastroClientes)
        servicosPdv().cadastroClientes();
}

void TFPDVNFisc::BtNumCopiasClick()
{
    if (m_esperaCopias) {
        m_respostaCopias = NumCopias->text();
        m_esperaCopias->quit();
        return;
    }
    PanelCopias->hide();
    imprimePelasRotas(CodPedido->text().trimmed().right(8),
                      m_pedido ? m_pedido->cabecalho.codCliente : CodCliente2->text().trimmed(),
                      m_modelo.opcao(),
                      [](RotasImpressao &rotas, const PedidoNaTela &p) { rotas.PImprime(p); });
}

bool TFPDVNFisc::FTeclaEnter(int &tecla)
{
    if (m_esperaCopias && QApplication::focusWidget() == NumCopias) {
        BtNumCopias->click();
        return true;
    }
    if (QApplication::focusWidget() == GridPDV &&
        (m_modelo.estado() == EstadoPedido::Inclusao || m_modelo.estado() == EstadoPedido::Alteracao)) {
        m_digitandoCelula = false;
        PEnterGrade();
        return true;
    }
    // Enter drops the price combo's list; Enter in the list picks and moves on.
    if (QApplication::focusWidget() == PrecoPadrao) {
        m_enterNaListaPreco = false;
        PrecoPadrao->showPopup();
        return true;
    }
    if (QApplication::focusWidget() == CodPedido && CodPedido->isEnabled()) {
        if (CodPedidoExit())
            focusNextChild();
        return true;
    }
    QWidget *campo = QApplication::focusWidget();
    if (const std::optional<bool> saida = FSaidaCampoCabecalho(*this, m_conexao, sessao(), campo)) {
        if (*saida && campo == CodCliente2)
            PMostraReservasCliente();
        if (*saida)
            focusNextChild();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFPDVNFisc::FTeclaEsc(int &)
{
    if (m_esperaCopias) {
        m_respostaCopias.reset();
        m_esperaCopias->quit();
        return true;
    }
    DataPedido->setEnabled(false);
    if (ListaPedidos->isVisible()) {
        BtVoltar->click();
        return true;
    }
    switch (FAcaoEsc(m_modelo, temItens(), false)) {
    case AcaoEsc::FechaTela:
        fecha();
        return true;
    case AcaoEsc::PerguntaAbortar:
        if (!m_abortoConfirmado) {
            if (!shell::confirma(QStringLiteral("Confirmação"), kMsgAbortarPdv)) {
                GridPDV->setCurrentCell(GridPDV->currentRow(), 1);
                return true;
            }
            m_abortoConfirmado = true;
        }
        defineStatus(1, {});
        BtCancelar->click();
        return true;
    case AcaoEsc::PerguntaGravar:
        defineStatus(1, {});
        if (shell::confirma(QStringLiteral("Confirmação"), kMsgGravarAlteracoes)) {
            GridPDV->setFocus();
            if (BtSoGrava->isVisible() && BtSoGrava->isEnabled())
                BtSoGrava->click();
            else if (BtGravar->isVisible() && BtGravar->isEnabled())
                BtGravar->click();
            return true;
        }
        BtCancelar->click();
        return true;
    case AcaoEsc::Volta:
        defineStatus(1, {});
        BtCancelar->click();
        return true;
    case AcaoEsc::Nada:
        return true;
    }
    return true;
}

void TFPDVNFisc::PMostraLinha(int r, const ItemPedido &i)
{
    auto celula = [this, r](int c, const QString &texto, bool direita = false) {
        auto *item = new QTableWidgetItem(texto);
        if (direita)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridPDV->setItem(r, c, item);
    };
    celula(1, i.codProd);
    celula(2, i.descricao);
    celula(3, i.unidade);
    celula(4, i.textoGrade.isEmpty() ? kTextoGradePadrao : i.textoGrade);
    celula(5, numero(kMascaraQtde, i.quantidade), true);
    celula(6, numero(kMascaraPreco, i.precoUnit), true);
    celula(7, numero(kMascaraPreco, i.total()), true);
    celula(8, i.referencia);
    celula(20, i.tipoPreco);
    celula(21, i.naoCadastrado ? QStringLiteral("S") : QString());
}

ItemPedido TFPDVNFisc::FLinhaDaGrade(int r) const
{
    auto texto = [&](int c) {
        const QTableWidgetItem *i = GridPDV->item(r, c);
        return i ? i->text() : QString();
    };
    ItemPedido item;
    item.codProd = texto(ColCodigo).trimmed();
    item.descricao = texto(ColDescricao);
    item.unidade = texto(ColUnidade);
    item.textoGrade = texto(ColGrade);
    item.codGrade = item.textoGrade.left(4);
    item.quantidade = shell::FValorDigitado(texto(ColQuantidade), 3);
    item.precoUnit = shell::FValorDigitado(texto(ColPreco), 2);
    item.referencia = texto(ColReferencia);
    item.tipoPreco = texto(ColTipoPreco);
    item.naoCadastrado = texto(ColNaoCadastrado) == u"S";
    return item;
}

IConsultaProdutos &TFPDVNFisc::consultaProdutos()
{
    if (!m_consulta) {
        const shell::Sessao s = sessao();
        const QString precoPorFilial =
            shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"), QStringLiteral("PRECOPORFILIAL"));
        m_consulta = FConsultaProdutosBanco(m_conexao, s.CodEmpresaAtual, precoPorFilial);
        m_contextoCodigo.validarEstoque =
            shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"), QStringLiteral("VALIDARESTOQUEPDV"));
        m_contextoCodigo.controleGrade = shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"),
                                                                QStringLiteral("CONTROLEGRADE")) == u"S";
        m_contextoCodigo.alteraPrecoPdv =
            shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"), QStringLiteral("ALTERAPRECOPDV"));
        m_contextoCodigo.data = QDate::fromString(s.DataMovAtual, QStringLiteral("dd/MM/yyyy"));
        m_incluiProdAuto = shell::FValorParametro(m_conexao, QStringLiteral("PARATLM"),
                                                  QStringLiteral("PDVINCLUIPRODAUTO")) == u"S";
        m_contextoCodigo.buscaInteligRef = shell::FValorParametro(m_conexao, QStringLiteral("PARATLM"),
                                                                  QStringLiteral("BUSCAINTELIGREF")) == u"S";
        m_contextoCodigo.listaMesmaReferencia = produtos::FListaMesmaReferencia(m_conexao);
        m_contextoCodigo.etiqueta = FLayoutEtiqueta(FCarregaPdvSettings(m_conexao, s.CodEmpresaAtual));
        m_usaBalancaCheckout = shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"),
                                                      QStringLiteral("MODELOBALANCAPDV")) == u"1";
        m_avisaQtdItens = shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"),
                                                 QStringLiteral("AVISAQTEITENSPDV")) == u"S";
        m_contextoCodigo.bloqueiaAvulsos =
            shell::FValorParametro(m_conexao, QStringLiteral("PARAPDV"),
                                   QStringLiteral("BLOQUEIAPRODUTOSAVULSOS")) == u"S";
        m_contextoCodigo.bloqueiaSemCusto =
            shell::FValorParametro(m_conexao, QStringLiteral("PARAPDV"),
                                   QStringLiteral("BLOQUEIAITENSSEMCUSTO")) == u"S";
        m_contextoCodigo.precoCusto = [this](const QString &codProd) {
            return FPrecoCustoFilial(m_conexao, sessao().CodEmpresaAtual, codProd);
        };
        if (const QString moeda =
                shell::FValorParametro(m_conexao, QStringLiteral("PARACAD"), QStringLiteral("CODMOEDADOLAR"));
            !moeda.isEmpty())
            m_contextoCodigo.converteDolar = [this,
                                              moeda](const Decimal &precoDolar) -> std::optional<Decimal> {
                const shell::Sessao s = sessao();
                return FConversorDolar(m_conexao, s, moeda, DataPedido->text().trimmed())(precoDolar);
            };
        m_contextoCodigo.preenchePreco = [this](const ProdutoPdv &p) { return FPrecoDaLinha(p); };
        // FItemDoOrcamento: the quote's line of the product, when the order came from a quote.
        m_contextoCodigo.itemOrcamento = [this](const QString &codProd) -> std::optional<PrecoOrcamento> {
            const VinculoOrcamento &orc = vinculoOrcamento();
            if (!orc.pedidoDeOrcamento)
                return std::nullopt;
            const db::Resultado r =
                FAbreSql(m_conexao, FMontaSqlOrcItem(orc.codEmpresaOrc, orc.codOrc, codProd));
            if (r.vazio())
                return std::nullopt;
            return PrecoOrcamento{r.primeira().decimal(u"PRECOUNIT"), r.primeira().decimal(u"DESCONTOVLR")};
        };
        m_contextoCodigo.descricaoOrcamento = [this](const QString &codProd) {
            const VinculoOrcamento &orc = vinculoOrcamento();
            if (!orc.pedidoDeOrcamento)
                return QString();
            // The order keeps the quote's three lines as its save splits them: 50 characters each.
            const QStringList linhas = FTextoProdutoNaoCadastrado(m_conexao, orc.codEmpresaOrc,
                                                                  QStringLiteral("99"), codProd, orc.codOrc)
                                           .split(QStringLiteral("\r\n"));
            QString descricao;
            for (int i = 0; i < std::min(3, int(linhas.size())); ++i)
                descricao += i < 2 ? linhas[i].left(50).leftJustified(50) : linhas[i].left(50);
            return QString(descricao.trimmed().isEmpty() ? QString() : descricao)
                .replace(QRegularExpression(QStringLiteral("\\s+$")), QString());
        };
        m_contextoCodigo.produtoRepetido = [this](const QString &codProd) {
            return FRepetidoNaGrade(codProd);
        };
        m_contextoCodigo.grupoCombustivel = s.GrupoCombustivelEcf;
        // A kit is measured by its components, loaded with the line as its price is.
        m_contextoCodigo.estoqueKit = [this](const QString &codProd) -> std::optional<EstoqueKit> {
            ItemPedido item;
            item.codProd = codProd;
            item.quantidade = Decimal(1);
            PCarregaKitDaLinha(item);
            if (std::none_of(m_kits.begin(), m_kits.end(), [&](const KitPedido &k) {
                    return k.codKit == codProd && !k.componentes.empty();
                }))
                return std::nullopt;
            const PedidoBalcao pedido = FPedidoDaTela();
            DadosEstoquePdv dados(m_conexao, sessao().CodEmpresaAtual);
            const ConfigEstoquePdv config = FCarregaConfigEstoquePdv(m_conexao);
            return ValidacaoGrid(dados, config, pedido).FCalculaEstoqueKit(codProd);
        };
        m_contextoCodigo.validaEstoqueGrupo = [this](const QString &codProd) {
            DadosEstoquePdv dados(m_conexao, sessao().CodEmpresaAtual);
            const ConfigEstoquePdv config = FCarregaConfigEstoquePdv(m_conexao);
            const PedidoBalcao pedido;
            return ValidacaoGrid(dados, config, pedido).FValidaEstoqueGrupo(codProd);
        };
    }
    return *m_consulta;
}

const ContextoCodigo &TFPDVNFisc::contextoCodigo()
{
    consultaProdutos();
    const shell::Sessao s = sessao();
    const std::optional<cadastros::OperacaoCadastrada> op =
        cadastros::FOperacaoCadastrada(m_conexao, FCodOperTela(*this, m_conexao, s));
    m_contextoCodigo.tpOperacao = op ? op->tipo.trimmed().toUpper() : QString();
    m_contextoCodigo.prontaEntrega = FProntaEntregaTela(*this, m_conexao, s);
    return m_contextoCodigo;
}

Decimal TFPDVNFisc::FPrecoDaLinha(const ProdutoPdv &p)
{
    const int r = std::max(GridPDV->currentRow(), 0);
    std::vector<ItemPedido> itens;
    for (int i = 0; i < GridPDV->rowCount(); ++i)
        itens.push_back(FLinhaDaGrade(i));
    const QString grade = p.grade < 1 ? QStringLiteral("0000") : itens[std::size_t(r)].codGrade;
    EntradaPreco e;
    e.tipoPreco = TipoPrecoAtual(PrecoPadrao->isHidden() ? std::nullopt
                                                         : std::optional<QString>(PrecoPadrao->currentText()),
                                 usarPrecoTipoVenda);
    e.produto.codProd = p.codProd;
    if (grade != u"0000")
        e.precoGrade = FPrecoGradeLinha(m_conexao, p.codProd, grade);
    if (e.tipoPreco == kTipoPrecoCusto)
        e.produto.precoCusto = FPrecoCustoFilial(m_conexao, sessao().CodEmpresaAtual, p.codProd);
    e.produto.precos = p.precos;
    e.precoLinhaAnterior = FPrecoLinhaAnterior(itens, std::size_t(r), p.codProd, grade, false);
    // The header's sale type, term, client and second number price the line too.
    const CabecalhoPreco cab = FCabecalhoPrecoTela();
    const FontesPreco fontes = FCarregaFontesPreco(m_conexao, ajustesAcrescimo(), cab);
    PPoeFontesPreco(e, fontes);
    m_contextoCodigo.taxaAumento = fontes.taxaAumento;
    m_codPrazoPrecos = cab.codPrazo;
    e.precoEspecial = FPrecoEspecialLinha(m_conexao, cab, fontes.codClasseCliente, p.codProd, grade);
    e.precoLiberado = FPrecoLiberadoSegundoNumero(m_conexao, cab.pedidoCliente, p.codProd);
    if (ajustesLinha().precoKit)
        e.precoKit =
            FPrecoKitPadrao(m_conexao, sessao().CodEmpresaAtual, m_precoPorFilial, m_precoKit, p.codProd);
    e.dataTrabalho = m_contextoCodigo.data;
    e.temSegundoNumero = !PedidoCliente->text().trimmed().isEmpty();
    const PrecoPreenchido pp = PPreenchePreco(e);
    shell::mostraAvisos(pp.avisos);
    m_tipoPrecoPreenchido = pp.tipoPreco;
    Promocao->setVisible(pp.promocao);
    if (const QString rotulo = pp.rotulo.isEmpty() ? FRotuloPreco(pp.tipoPreco) : pp.rotulo;
        !rotulo.isEmpty())
        LabelPreco->setText(rotulo);
    return pp.preco;
}

Decimal TFPDVNFisc::FPrecoVendaProdutoTela(const QString &codProd)
{
    const std::optional<ProdutoPdv> p = consultaProdutos().porCodigo(codProd);
    if (!p)
        return Decimal(0);
    // A kit priced by its components (the composition loaded for the price only).
    const bool precoKit = ajustesLinha().precoKit; // reads m_precoKit and m_precoPorFilial
    PedidoBalcao kits;
    OpcoesKit o;
    o.codEmpresa = sessao().CodEmpresaAtual;
    o.precoPorFilial = m_precoPorFilial;
    o.precoKit = m_precoKit;
    const bool ehKit = precoKit && PCarregaComponentesKit(m_conexao, kits, codProd, Decimal(1), o);
    std::vector<ItemPedido> itens;
    for (int i = 0; i < GridPDV->rowCount(); ++i)
        itens.push_back(FLinhaDaGrade(i));
    const int r = std::max(GridPDV->currentRow(), 0);
    const FontesPreco f = FCarregaFontesPreco(m_conexao, ajustesAcrescimo(), FCabecalhoPrecoTela());
    // The sale type's surcharge as a rate, where it applies.
    const Decimal acrescimo =
        PAcrescimoTipoVenda(Decimal(100), f.ajustes, f.temTipoVenda, f.acrescimoTipoVenda) - Decimal(100);
    const Decimal tipoVenda =
        FPrecoTipoVenda(FPrecoLinhaAnterior(itens, std::size_t(r), codProd, QStringLiteral("0000"), false),
                        p->precos, CodTVenda->text(), usarPrecoTipoVenda.value_or(0), acrescimo);
    const auto kit = std::ranges::find(kits.kits, codProd, &KitPedido::codKit);
    return FPrecoVendaProduto(ehKit, precoKit, kit == kits.kits.end() ? nullptr : &*kit, tipoVenda);
}

void TFPDVNFisc::PReprecaLinhas()
{
    PRecalculaPrecosTela(true);
}

void TFPDVNFisc::PPrazoConfirmado()
{
    // The term's surcharge is in the prices: a new term prices again what the clerk did not type.
    if (CodPrazo->text().trimmed() != m_codPrazoPrecos && temItens())
        PRecalculaPrecosTela(false);
}

Decimal TFPDVNFisc::FPrecoEspecialTela(const ItemPedido &item)
{
    const CabecalhoPreco cab = FCabecalhoPrecoTela();
    const FontesPreco f = FCarregaFontesPreco(m_conexao, ajustesAcrescimo(), cab);
    return FPrecoEspecialLinha(m_conexao, cab, f.codClasseCliente, item.codProd, item.codGrade);
}

CabecalhoPreco TFPDVNFisc::FCabecalhoPrecoTela() const
{
    CabecalhoPreco c;
    c.codEmpresa = sessao().CodEmpresaAtual;
    c.codCliente = CodCliente2->text().trimmed();
    c.codTVenda = CodTVenda->text().trimmed();
    c.codPrazo = CodPrazo->text().trimmed();
    c.pedidoCliente = PedidoCliente->text().trimmed();
    c.dataPedido = QDate::fromString(DataPedido->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!c.dataPedido.isValid())
        c.dataPedido = m_contextoCodigo.data;
    return c;
}

const AjustesAcrescimo &TFPDVNFisc::ajustesAcrescimo()
{
    if (!m_ajustesAcrescimo)
        m_ajustesAcrescimo = FCarregaAjustesAcrescimo(m_conexao);
    return *m_ajustesAcrescimo;
}

bool TFPDVNFisc::FDataPedidoRecalculo()
{
    const ParametrosCabecalho p = FCarregaParametrosCabecalho(m_conexao, sessao().CodEmpresaAtual);
    const ContextoCabecalho c{m_conexao, sessao(), p};
    CamposCabecalho cab = FCamposDaTela(*this);
    if (!shell::mostraRecusa(this, FDataPedidoExit2(c, cab)))
        return false;
    DataPedido->setText(cab.dataPedido.texto);
    return true;
}

void TFPDVNFisc::PRecalculaPrecosTela(bool reprecificar)
{
    // The lines are priced on the order's date: a date refused stops before any line changes.
    if (temItens() && !FDataPedidoRecalculo())
        return;
    const int linha = GridPDV->currentRow(), coluna = GridPDV->currentColumn();
    std::vector<int> linhasGrade;
    std::vector<LinhaRecalculo> linhas;
    auto texto = [this](int r, int c) {
        const QTableWidgetItem *i = GridPDV->item(r, c);
        return i ? i->text() : QString();
    };
    for (int r = 0; r < GridPDV->rowCount(); ++r) {
        const QString cod = texto(r, ColCodigo).trimmed();
        if (cod.isEmpty())
            continue;
        linhasGrade.push_back(r);
        linhas.push_back({cod, texto(r, ColQuantidade), texto(r, ColPreco)});
    }
    const bool deOrcamento = vinculoOrcamento().pedidoDeOrcamento;
    const Reprecificador reprecifica = [&](std::size_t i, shell::Recusa &) -> std::optional<Decimal> {
        const int r = linhasGrade[i];
        ItemPedido item = FLinhaDaGrade(r);
        // A price the clerk may type stays as typed unless every line is priced again.
        if (item.naoCadastrado || (!reprecificar && (FPodeAlterarPrecoTela(item.codProd) || deOrcamento)))
            return item.precoUnit;
        const std::optional<ProdutoPdv> p = consultaProdutos().porCodigo(item.codProd);
        if (!p)
            return item.precoUnit;
        GridPDV->setCurrentCell(r, ColPreco);
        item.precoUnit = FPrecoDaLinha(*p);
        item.tipoPreco = QString::number(m_tipoPrecoPreenchido);
        PMostraLinha(r, item);
        return item.precoUnit;
    };
    const ResultadoRecalculo res = PRecalculaPrecos(linhas, reprecifica);
    if (!res.completo) {
        const int r = linhasGrade[*res.linhaInvalida];
        const int c = res.texto == kQuantidadeInvalida ? ColQuantidade : ColPreco;
        GridPDV->setItem(
            r, c, new QTableWidgetItem(numero(c == ColQuantidade ? kMascaraQtde : kMascaraPreco, Decimal())));
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), res.texto);
        GridPDV->setCurrentCell(r, c);
        return;
    }
    for (int r : linhasGrade)
        PMostraLinha(r, FLinhaDaGrade(r));
    GridPDV->setCurrentCell(linha, coluna);
    PAplicaDescontoFrete();
}

const UsuarioPreco &TFPDVNFisc::usuarioPreco()
{
    if (!m_usuarioPreco) {
        UsuarioPreco u;
        u.usuario = sessao().UsuarioAtual;
        const db::Resultado rs =
            m_conexao.consultar(QStringLiteral("SELECT PRECOSAALTERAR FROM CADUSUA WHERE USUARIO = :U"),
                                {{QStringLiteral("U"), u.usuario}});
        if (!rs.vazio()) {
            u.temCadastro = true;
            u.precosAAlterar = rs.primeira().texto(u"PRECOSAALTERAR");
        }
        m_usuarioPreco = u;
    }
    return *m_usuarioPreco;
}

shell::Recusa TFPDVNFisc::FPermitePrecoPadraoTela()
{
    const bool ativo = !PrecoPadrao->isHidden() && PrecoPadrao->isEnabled();
    const bool deOrcamento = vinculoOrcamento().pedidoDeOrcamento;
    return FPermitePrecoPadrao(ativo ? std::optional<QString>(PrecoPadrao->currentText()) : std::nullopt,
                               usuarioPreco(), deOrcamento);
}

void TFPDVNFisc::PSelecionaPrecoPadrao(int usarPreco)
{
    if (usarPreco < 1 || usarPreco > 7 || PrecoPadrao->isHidden() || !PrecoPadrao->isEnabled())
        return;
    PrecoPadrao->setCurrentIndex(FIndicePrecoPadrao(usarPreco));
    m_indicePrecoPadrao = PrecoPadrao->currentIndex();
}

void TFPDVNFisc::PrecoPadraoChange(int indice)
{
    const bool segue = std::exchange(m_enterNaListaPreco, false);
    const QString item = PrecoPadrao->itemText(indice);
    const bool deOrcamento = vinculoOrcamento().pedidoDeOrcamento;
    if (!shell::mostraRecusa(this, FPermiteTipoPreco(item.left(1), usuarioPreco(), deOrcamento))) {
        PrecoPadrao->setCurrentIndex(m_indicePrecoPadrao);
        return;
    }
    if (segue) // after the list has given the focus back
        QTimer::singleShot(0, this, [this] {
            PrecoPadrao->setFocus();
            focusNextChild();
        });
    m_indicePrecoPadrao = indice;
    if (const std::optional<int> tipo = FTipoPrecoCombo(item); tipo && *tipo != kTipoPrecoCusto)
        LabelPreco->setText(FRotuloPreco(*tipo));
    if (temItens())
        PRecalculaPrecosTela(true);
}

void TFPDVNFisc::PMostraUltimoPreco(int r)
{
    if (!m_mostraUltimoPreco || r < 0)
        return;
    const ItemPedido item = FLinhaDaGrade(r);
    if (item.codProd.isEmpty()) {
        lbUltPreco->setText(numero(kMascaraPreco, Decimal()));
        m_linhaUltimoPreco = -1; // the label no longer shows that row's price
        return;
    }
    if (r == m_linhaUltimoPreco)
        return;
    m_linhaUltimoPreco = r;
    lbUltPreco->setText(numero(kMascaraPreco, FUltimoPrecoCliente(m_conexao, sessao().CodEmpresaAtual,
                                                                  CodCliente2->text().trimmed(), item.codProd,
                                                                  item.codGrade)));
}

bool TFPDVNFisc::PTrocaTipoPreco(int r)
{
    ItemPedido item = FLinhaDaGrade(r);
    if (item.codProd.isEmpty())
        return false;
    const std::optional<ProdutoPdv> p = consultaProdutos().porCodigo(item.codProd);
    if (!p)
        return false;
    // Only where prices are chosen ("M", "X") by one who may change them; the key is taken anyway.
    const QString &altera = m_contextoCodigo.alteraPrecoPdv;
    if ((altera != u"M" && altera != u"X") || !FPodeAlterarPrecoTela(item.codProd))
        return true;
    const TipoPrecoNovo n = FProximoTipoPreco(item.tipoPreco.toInt(), p->precos, m_contextoCodigo.data,
                                              FPrecoEspecialTela(item), m_contextoCodigo.taxaAumento);
    if (!n.muda)
        return true;
    if (!shell::mostraRecusa(this, FPermiteTipoPreco(QString::number(n.tipo), usuarioPreco(), false)))
        return true;
    std::vector<ItemPedido> itens;
    for (int i = 0; i < GridPDV->rowCount(); ++i)
        itens.push_back(FLinhaDaGrade(i));
    itens[std::size_t(r)].precoUnit = n.preco;
    itens[std::size_t(r)].tipoPreco = QString::number(n.tipo);
    if (n.replica)
        PRepetePrecoProduto(itens, std::size_t(r));
    for (int i = 0; i < int(itens.size()); ++i)
        if (i == r || (n.replica && itens[std::size_t(i)].codProd == item.codProd))
            PMostraLinha(i, itens[std::size_t(i)]);
    PAplicaDescontoFrete(); // the order's total follows the new price
    GridPDV->setCurrentCell(r, ColPreco);
    return true;
}

void TFPDVNFisc::PAplicaDescontoFrete()
{
    std::vector<Decimal> totais;
    for (int r = 0; r < GridPDV->rowCount(); ++r)
        if (const ItemPedido i = FLinhaDaGrade(r); !i.codProd.isEmpty())
            totais.push_back(i.total());
    DescontoPedido d;
    d.descontoTipoVenda = FDescontoTipoVendaTela();
    d.percentual = m_descontoFrete.descontoPerc;
    d.valor = m_descontoFrete.descontoValor;
    d.descPromocaoOrc = vinculoOrcamento().descPromocaoOrc;
    TotalGeral->setText(numero(kMascaraPreco, PAplicaDescontoTotal(totais, d, m_descontoFrete.frete,
                                                                   m_contextoCodigo.taxaAumento, false)));
    PMostraTotalComTaxa(*this, vinculoOrcamento().pedidoDeOrcamento);
}

void TFPDVNFisc::BtNomeClick()
{
    PFinalBotoesDesab();
    const std::optional<TFPanelCliente::Escolha> e = TFPanelCliente::FEscolhe(
        m_conexao, shell::FParametroSim(m_conexao, "PARAPDV", "PERMITIRVENDACLIBLOQ"), this);
    PFinalBotoesHab();
    if (!e)
        return;
    CodCliente2->setText(e->codigo);
    MostraCliente2->setText(e->nome);
    // The client's own term, where the header may take it.
    if ((CodPrazo->isEnabled() || CodCliente2->isEnabled()) && !e->codPrazo.isEmpty()) {
        CodPrazo->setText(e->codPrazo);
        MostraPrazo->setText(shell::nomePorCodigo(m_conexao, cadastros::pesquisaCondicoes(), e->codPrazo));
    }
    GridPDV->setFocus();
    GridPDV->setCurrentCell(std::max(GridPDV->currentRow(), 0), ColCodigo);
}

void TFPDVNFisc::BtDescontoClick()
{
    // The dialog weighs the discounts against the total without them.
    const DadosDescontoFrete antes = m_descontoFrete;
    m_descontoFrete.descontoPerc = m_descontoFrete.descontoValor = Decimal();
    PAplicaDescontoFrete();
    m_descontoFrete = antes;
    const Decimal total = shell::FValorDigitado(TotalGeral->text(), 2);
    std::unique_ptr<QDialog> dlg;
    IDescontoFretePDV *dialogo = nullptr;
    if (shell::FValorParametro(m_conexao, QStringLiteral("PARAPDV"), QStringLiteral("USATABELAFRETE")) ==
        u"S") {
        auto *t = new TFDescFretePdvTabela(m_conexao, this);
        dlg.reset(t);
        dialogo = t;
    } else {
        // The client's neighbourhood proposes the freight of an order that has none yet, so that
        // a freight the clerk typed is never put back by the next F9.
        if (CodCliente2->isVisible() && m_descontoFrete.frete.zero())
            if (const std::optional<Decimal> f = FFreteBairroCliente(m_conexao, CodCliente2->text()))
                m_descontoFrete.frete = *f;
        auto *t = new TFDescFretePDV(this);
        dlg.reset(t);
        dialogo = t;
    }
    dialogo->PInformaDescontoFrete(m_descontoFrete, total);
    dlg.reset();
    GridPDV->setCurrentCell(std::max(GridPDV->currentRow(), 0), ColCodigo);
    PAplicaDescontoFrete();
}

const TFPDVNFisc::AjustesLinhaTela &TFPDVNFisc::ajustesLinha()
{
    if (!m_ajustesLinha) {
        AjustesLinhaTela a;
        a.blVdPrCus = shell::FParametroSim(m_conexao, "PARAFAT", "BLVDPRCUS");
        a.blVdPrVista = shell::FParametroSim(m_conexao, "PARAFAT", "BLVDPRVISTA");
        a.confItemPdv = shell::FParametroSim(m_conexao, "PARAFAT", "CONFITEMPDV");
        a.aceitarRepetidos = shell::FParametroSim(m_conexao, "PARAFAT", "ACEITARPRODUTOSREPETIDOS");
        a.precoAVistaPadrao =
            shell::FValorParametro(m_conexao, QStringLiteral("PARATLM"), QStringLiteral("PRECOAVISTAPADRAO"))
                .trimmed();
        m_precoKit = int(
            shell::FValorDigitado(
                shell::FValorParametro(m_conexao, QStringLiteral("PARAPDV"), QStringLiteral("PRECOKIT")), 0)
                .escalado(0));
        a.precoKit = m_precoKit > 0;
        m_precoPorFilial =
            shell::FValorParametro(m_conexao, QStringLiteral("PARAFAT"), QStringLiteral("PRECOPORFILIAL"));
        m_ajustesLinha = a;
    }
    return *m_ajustesLinha;
}

bool TFPDVNFisc::FPodeAlterarPrecoTela(const QString &codProd)
{
    consultaProdutos(); // the PARAFAT setting is read with the look-up
    const bool usuario = FUsuarioAlteraPreco(m_criacao.usuariosAltPreco, sessao().UsuarioAtual);
    bool vendedor = false;
    if (!usuario && !CodVendedor->text().trimmed().isEmpty())
        if (const std::optional<VendedorPdv> v =
                FVendedorAtivo(m_conexao, sessao().CodEmpresaAtual, CodVendedor->text().trimmed()))
            vendedor = v->mudaPrecoPdv == u"S";
    return FPodeAlterarPreco(codProd, m_contextoCodigo.alteraPrecoPdv, usuario, vendedor);
}

void TFPDVNFisc::PMarcaInicioLinha(int r)
{
    if (m_linhaEmEdicao == r)
        return;
    m_linhaEmEdicao = r;
    m_linhaAntes = FLinhaDaGrade(r);
}

seguranca::DadosRequisicaoVenda TFPDVNFisc::FDadosRequisicao(int codigo) const
{
    seguranca::DadosRequisicaoVenda d;
    d.codigo = codigo;
    d.usuario = sessao().UsuarioAtual;
    d.codVendedor = CodVendedor->text().trimmed();
    d.nomeVendedor = MostraVendedor->text();
    d.dataPedido = DataPedido->text();
    d.codCliente = CodCliente2->text().trimmed();
    d.nomeCliente = MostraCliente2->text();
    for (int r = 0; r < GridPDV->rowCount(); ++r) {
        const ItemPedido i = FLinhaDaGrade(r);
        if (i.codProd.isEmpty())
            continue;
        d.itens.push_back({i.codProd, i.descricao, i.unidade, i.textoGrade,
                           numero(kMascaraQtde, i.quantidade), numero(kMascaraPreco, i.precoUnit),
                           numero(kMascaraPreco, i.total()), i.referencia, Decimal()});
    }
    d.totalGeral = TotalGeral->text();
    return d;
}

bool TFPDVNFisc::FLiberacaoTela(const QString &motivo, bool alcada)
{
    seguranca::TFInfSenha dlg(m_conexao, this);
    dlg.CodSenha = motivo;
    dlg.BtSenhaAlcada->setVisible(alcada);
    dlg.MontaDados = [this](int codigo) { return seguranca::FMontaDadosRequis(FDadosRequisicao(codigo)); };
    dlg.FSolicitaSenha();
    return dlg.LiberacaoConcedida;
}

bool TFPDVNFisc::PVerificaCustoTela(int r)
{
    if (!ajustesLinha().blVdPrCus)
        return true;
    const ItemPedido item = FLinhaDaGrade(r);
    const std::optional<ProdutoPdv> p = consultaProdutos().porCodigo(item.codProd);
    if (!p)
        return true;
    const std::optional<Decimal> custo =
        FCustoCompProd(m_conexao, sessao().CodEmpresaAtual, item.codProd, p->grade, item.codGrade);
    if (!custo)
        return true;
    const QTableWidgetItem *cel = GridPDV->item(r, ColPreco);
    const VerificacaoCusto v =
        PVerificaCusto(item.codProd, item.precoUnit, cel ? cel->text() : QString(), *custo, false);
    if (!v.abaixoDoCusto)
        return true;
    if (!v.texto.isEmpty())
        shell::mostraMensagem(v.tipo,
                              v.tipo == shell::TipoMensagem::Informacao ? QStringLiteral("Informação")
                                                                        : QStringLiteral("Atenção"),
                              v.texto);
    if (!v.pedeLiberacao)
        return false;
    const bool liberado = FLiberacaoTela(kMotivoLiberacaoCusto, true);
    if (liberado) {
        m_precosLiberados.insert(item.codProd +
                                     (item.codGrade.isEmpty() ? QStringLiteral("0000") : item.codGrade),
                                 item.precoUnit);
        std::vector<ItemPedido> itens;
        for (int i = 0; i < GridPDV->rowCount(); ++i)
            itens.push_back(FLinhaDaGrade(i));
        if (PRepetePrecoProduto(itens, std::size_t(r)) > 0)
            for (int i = 0; i < int(itens.size()); ++i)
                if (i != r && itens[std::size_t(i)].codProd == item.codProd)
                    PMostraLinha(i, itens[std::size_t(i)]);
    }
    GridPDV->setCurrentCell(r, ColPreco);
    return liberado;
}

void TFPDVNFisc::PTerminaTela(int r, bool porCodigo, bool precoConfirmado)
{
    const AjustesLinhaTela &a = ajustesLinha();
    std::vector<ItemPedido> itens;
    for (int i = 0; i < GridPDV->rowCount(); ++i)
        itens.push_back(FLinhaDaGrade(i));
    const ItemPedido &item = itens[std::size_t(r)];
    EntradaTermino e;
    e.precoConfirmado = precoConfirmado;
    e.porCodigo = porCodigo;
    e.blVdPrVista = a.blVdPrVista;
    e.confItemPdv = a.confItemPdv;
    e.aceitarRepetidos = a.aceitarRepetidos;
    e.inclusao = m_modelo.estado() == EstadoPedido::Inclusao;
    e.faturarComFoco = BtFaturar->hasFocus();
    e.liberados = m_precosLiberados;
    if (const std::optional<ProdutoPdv> p = consultaProdutos().porCodigo(item.codProd)) {
        e.produto.tipoProd = p->tipoProd;
        e.produto.aceitaPrecoZero = p->aceitaPrecoZero;
        e.produto.bloqueado = p->bloqueado;
        if (a.blVdPrVista)
            e.precoReferencia = FPrecoReferenciaVenda(p->precos, a.precoAVistaPadrao, m_contextoCodigo.data,
                                                      m_contextoCodigo.taxaAumento, FPrecoEspecialTela(item));
    }
    PerguntasTermino q;
    q.avisa = [](const shell::Aviso &aviso) {
        shell::mostraMensagem(aviso.tipo, QStringLiteral("Atenção"), aviso.texto);
    };
    q.confirmaPrecoZero = [] { return shell::confirma(QStringLiteral("Confirmação"), kConfirmaPrecoZero); };
    const QString chave = item.codProd + (item.codGrade.isEmpty() ? QStringLiteral("0000") : item.codGrade);
    q.liberaPrecoZero = [this, chave] {
        // Recorded like a below-cost release, so that the save's check knows this line's zero.
        const bool liberado = FLiberacaoTela(kMotivoLiberacaoPrecoZero, false);
        if (liberado)
            m_precosLiberados.insert(chave, Decimal());
        return liberado;
    };
    q.confirmaItem = [] { return shell::confirma(QStringLiteral("Confirmação"), kConfirmaItem); };
    const ResultadoTermino t = PTermina(itens, std::size_t(r), e, q);
    if (t.desfeita) {
        // The line goes back to what it held when its keying began (empty for a new one).
        itens[std::size_t(r)] = m_linhaEmEdicao == r ? m_linhaAntes : ItemPedido{};
        m_linhaEmEdicao = -1;
    }
    GridPDV->setRowCount(int(itens.size()));
    for (int i = 0; i < int(itens.size()); ++i) {
        if (!itens[std::size_t(i)].codProd.isEmpty())
            PMostraLinha(i, itens[std::size_t(i)]);
        else if (i == r)
            for (int col = 0; col < kColunasGrade; ++col)
                delete GridPDV->takeItem(i, col);
    }
    PAplicaDescontoFrete();
    if (t.concluida) {
        Promocao->hide();
        m_linhaEmEdicao = -1;
        GridPDV->setCurrentCell(GridPDV->rowCount() - 1, ColCodigo);
    } else
        GridPDV->setCurrentCell(r, t.coluna);
}

bool TFPDVNFisc::FRepetidoNaGrade(const QString &codProd)
{
    ParametrosCabecalho p;
    p.aceitarProdutosRepetidos = ajustesLinha().aceitarRepetidos;
    CamposCabecalho cab;
    cab.pedidoDeOrcamento = vinculoOrcamento().pedidoDeOrcamento;
    // The current row holds the code as typed; the check compares the resolved one.
    const int atual = GridPDV->currentRow();
    for (int r = 0; r < GridPDV->rowCount(); ++r) {
        const ItemPedido i = FLinhaDaGrade(r);
        cab.linhas.push_back(LinhaCabecalho{r == atual ? codProd : i.codProd, i.codGrade, {}});
    }
    return FProdutoRepetido(p, cab, atual);
}

bool TFPDVNFisc::FChecaRepetidosTela(const PedidoBalcao &pedido)
{
    // The order's lines skip the grid's empty rows: the n-th line is the n-th row with a code.
    const auto linhaDaGrade = [this](std::size_t n) {
        for (int r = 0; r < GridPDV->rowCount(); ++r)
            if (!FLinhaDaGrade(r).codProd.isEmpty() && n-- == 0)
                return r;
        return 0;
    };
    const Repeticao rep =
        FProdutosRepetidos(pedido.itens, pedido.orcamento.pedidoDeOrcamento, ajustesLinha().aceitarRepetidos);
    if (!shell::mostraRecusa(this, rep.recusa)) {
        GridPDV->setCurrentCell(linhaDaGrade(std::size_t(rep.linha)), ColCodigo);
        GridPDV->setFocus();
        return false;
    }
    if (const std::optional<PrecoRepetidoDivergente> d = FPrecoRepetidoDivergente(pedido.itens)) {
        shell::mostraRecusa(this, d->recusa);
        GridPDV->setCurrentCell(linhaDaGrade(d->linha), ColPreco);
        GridPDV->setFocus();
        return false;
    }
    return true;
}

bool TFPDVNFisc::FConfEstPrecoTela(const PedidoBalcao &pedido)
{
    const AjustesLinhaTela &a = ajustesLinha();
    std::vector<LinhaConferencia> linhas;
    for (const ItemPedido &i : pedido.itens) {
        LinhaConferencia l;
        l.codProd = i.codProd;
        l.textoGrade = i.textoGrade;
        l.quantidade = i.quantidade;
        l.preco = i.precoUnit;
        const std::optional<ProdutoPdv> p = consultaProdutos().porCodigo(i.codProd);
        // Generic and not-registered lines are described by the clerk, not by the register.
        l.cadastrado = p.has_value() || i.naoCadastrado || FCodigoGenerico(i.codProd);
        if (p) {
            l.aceitaPrecoZero = p->aceitaPrecoZero ||
                                (i.precoUnit.zero() &&
                                 FChecaCustoLiberado(m_precosLiberados, i.codProd, i.codGrade, Decimal()));
            l.precoCusto =
                FCustoCompProd(m_conexao, sessao().CodEmpresaAtual, i.codProd, p->grade, i.codGrade);
            if (a.blVdPrVista)
                l.precoReferencia =
                    FPrecoReferenciaVenda(p->precos, a.precoAVistaPadrao, m_contextoCodigo.data,
                                          m_contextoCodigo.taxaAumento, FPrecoEspecialTela(i));
        } else
            l.aceitaPrecoZero = true;
        linhas.push_back(l);
    }
    RegrasConferencia regras;
    regras.blVdPrCus = a.blVdPrCus;
    regras.blVdPrVista = a.blVdPrVista;
    // The stock of every line was checked by the grid checks just before.
    return shell::mostraRecusa(this, FConfEstPreco(linhas, regras, m_precosLiberados, nullptr));
}

void TFPDVNFisc::PPesquisaProdutoGrade(int r)
{
    const std::optional<produtos::ProdutoPesquisado> p = produtos::FPesquisaProduto(this, &m_conexao);
    GridPDV->setFocus();
    if (!p)
        return;
    GridPDV->setItem(r, ColCodigo, new QTableWidgetItem(p->codProd));
    GridPDV->setCurrentCell(r, ColCodigo);
    PEnterGrade();
}

void TFPDVNFisc::PMostraProdutosReferencia(const QString &referencia)
{
    const std::vector<produtos::ProdutoMesmaReferencia> lista =
        produtos::FProdutosMesmaReferencia(m_conexao, referencia, sessao().CodEmpresaAtual);
    if (lista.empty())
        return;
    const QStringList titulos = produtos::FTitulosMesmaReferencia(m_conexao);
    GridProdRef->clear();
    GridProdRef->setColumnCount(int(titulos.size()));
    GridProdRef->setHorizontalHeaderLabels(titulos);
    GridProdRef->setRowCount(int(lista.size()));
    for (int i = 0; i < int(lista.size()); ++i) {
        const produtos::ProdutoMesmaReferencia &p = lista[std::size_t(i)];
        const QString textos[] = {p.referencia,
                                  p.livreFornecedor,
                                  p.descricao,
                                  p.unidadeSaida,
                                  numero(QStringLiteral("###,##0.00"), FPrecoVendaProdutoTela(p.codProd)),
                                  p.livreProduto,
                                  p.fabricante,
                                  p.refFabricante,
                                  p.codProd,
                                  p.estoque.normalizado().texto().replace(u'.', u','),
                                  p.codLocal};
        for (int c = 0; c < int(titulos.size()) && c < int(std::size(textos)); ++c) {
            auto *cel = new QTableWidgetItem(textos[c]);
            if (c == 4)
                cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridProdRef->setItem(i, c, cel);
        }
    }
    GridProdRef->resizeColumnsToContents();
    GridProdRef->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    GridProdRef->setGeometry(rect());
    GridProdRef->raise();
    GridProdRef->show();
    GridProdRef->setCurrentCell(0, 0);
    GridProdRef->setFocus();
}

void TFPDVNFisc::PEscolheProdutoReferencia(bool escolhe)
{
    const int r = std::max(GridPDV->currentRow(), 0);
    const int linha = GridProdRef->currentRow();
    const QTableWidgetItem *cod = linha >= 0 ? GridProdRef->item(linha, 8) : nullptr;
    GridProdRef->hide();
    GridPDV->setFocus();
    if (escolhe && cod) {
        GridPDV->setItem(r, ColCodigo, new QTableWidgetItem(cod->text()));
        GridPDV->setCurrentCell(r, ColCodigo);
        PEnterGrade();
        return;
    }
    // Esc: the line's code is dropped (and the price of a line that had a product).
    GridPDV->setItem(r, ColCodigo, nullptr);
    if (const QTableWidgetItem *d = GridPDV->item(r, ColDescricao); d && !d->text().isEmpty())
        GridPDV->setItem(r, ColPreco, new QTableWidgetItem(numero(kMascaraPreco, Decimal(0))));
    PAplicaDescontoFrete();
    GridPDV->setCurrentCell(r, ColCodigo);
}

PassoGrade TFPDVNFisc::PEnterGradeColuna(ItemPedido &item)
{
    const std::optional<ProdutoPdv> produto =
        item.codProd.isEmpty() ? std::nullopt : consultaProdutos().porCodigo(item.codProd);
    if (item.textoGrade.trimmed().isEmpty()) {
        // The grade panel offers the product's grades; without grades the standard one is taken.
        if (produto && produto->grade < 1) {
            item.codGrade = QStringLiteral("0000");
            item.textoGrade = kTextoGradePadrao;
            return PassoGrade{{}, ColQuantidade, false};
        }
        return PassoGrade{{}, item.codProd.isEmpty() ? int(ColCodigo) : int(ColGrade), false};
    }
    RegrasGrade regras;
    regras.produtoTemGrade = produto && produto->grade > 0;
    regras.descricao = [&](const QString &g) { return FDescricaoGrade(m_conexao, item.codProd, g); };
    regras.confereCodigo = [&] {
        ContextoCodigo ctx = contextoCodigo();
        ctx.forcaPreco = false;
        ctx.avisaSemEstoque = false;
        ctx.gradeLinha = item.textoGrade.trimmed().left(4).rightJustified(4, u'0');
        ResolucaoCodigo res = FProcCodProd(consultaProdutos(), item.codProd, ctx);
        PExibeEstoqueProd(res);
        return res.recusa;
    };
    regras.preco = [&](ItemPedido &i) {
        DadosPrecoGrade d;
        PLeDadosPrecoGrade(m_conexao, i.codProd, i.codGrade, d);
        d.dataMov = m_contextoCodigo.data;
        d.tipoPrecoAtual = i.tipoPreco;
        d.precoSemGrade = produto ? FPrecoDaLinha(*produto) : i.precoUnit;
        const Decimal taxa = m_contextoCodigo.taxaAumento;
        d.comAcrescimo = [taxa](const Decimal &v) { return v + v * taxa / Decimal(100); };
        d.precoEspecial = FPrecoEspecialTela(i);
        const PrecoGrade pg = FPrecoGradeConfirmada(d);
        i.precoUnit = pg.preco;
        i.tipoPreco = pg.tipoPreco;
    };
    return FEnterGrade(item, item.textoGrade, regras);
}

void TFPDVNFisc::PAvisaEstoqueMinimoTela(const ItemPedido &item)
{
    DadosEstoquePdv dados(m_conexao, sessao().CodEmpresaAtual);
    ConfigEstoquePdv config = FCarregaConfigEstoquePdv(m_conexao);
    if (config.mascQuant.isEmpty())
        config.mascQuant = kMascaraQtde;
    const PedidoBalcao pedido = FPedidoDaTela();
    shell::mostraAvisos(
        ValidacaoGrid(dados, config, pedido).PAvisaEstoqueMinimo(item.codProd, item.quantidade).avisos);
}

void TFPDVNFisc::PExibeEstoqueProd(const ResolucaoCodigo &res)
{
    if (!res.linhaEstoque)
        return;
    const QString &codProd = res.linhaEstoque->codProd, &codGrade = res.linhaEstoque->codGrade;
    const QString filial = sessao().CodEmpresaAtual;
    PGaranteCompProd(m_conexao, filial, codProd, codGrade);
    // The kit's components are loaded with the order first, so that it is measured by them.
    const bool kit = m_contextoCodigo.estoqueKit && m_contextoCodigo.estoqueKit(codProd).has_value();
    DadosEstoquePdv dados(m_conexao, filial);
    ConfigEstoquePdv config = FCarregaConfigEstoquePdv(m_conexao);
    if (config.mascQuant.isEmpty())
        config.mascQuant = kMascaraQtde; // as the grid shows the quantities
    const PedidoBalcao pedido = FPedidoDaTela();
    LbEstoqProd->setText(ValidacaoGrid(dados, config, pedido).FTextoEstoqueProd(codProd, codGrade, kit));
    Label15->show();
    LbEstoqProd->show();
}

bool TFPDVNFisc::FItemBrinde(const QString &codProd)
{
    const VinculoOrcamento &orc = vinculoOrcamento();
    if (!orc.pedidoDeOrcamento)
        return false;
    return !m_conexao
                .consultar(
                    QStringLiteral("SELECT FIRST 1 1 AS X FROM ORCITEMPROMOCAO WHERE CODEMPRESA = :PEMP "
                                   "AND CODORC = :PCODORC AND CODPROD = :PCODPROD"),
                    {{QStringLiteral("PEMP"), orc.codEmpresaOrc},
                     {QStringLiteral("PCODORC"), orc.codOrc},
                     {QStringLiteral("PCODPROD"), codProd}})
                .vazio();
}

bool TFPDVNFisc::FChecaSenhaCancel(const QString &mensagem)
{
    const EstadoPedido e = m_modelo.estado();
    const QString opcao = e == EstadoPedido::Inclusao    ? QStringLiteral("I")
                          : e == EstadoPedido::Alteracao ? QStringLiteral("A")
                                                         : QString();
    const ParametrosCabecalho p = FCarregaParametrosCabecalho(m_conexao, sessao().CodEmpresaAtual);
    switch (
        FSenhaCancelamento(p, opcao, CodPedido->isEnabled(), shell::FValorDigitado(TotalGeral->text(), 2))) {
    case SenhaCancelamento::Nenhuma:
        return true;
    case SenhaCancelamento::SenhaLiberacao: {
        QString senha;
        if (!shell::FInputSenha(QStringLiteral("Senha"), mensagem, senha, this))
            return false;
        return shell::mostraRecusa(this, FConfereSenhaCancelamento(m_conexao, senha));
    }
    case SenhaCancelamento::Supervisor: {
        seguranca::TFSenhaAlcada dlg(m_conexao, this);
        dlg.exec();
        if (!dlg.Autorizado)
            return false;
        try {
            PRegistraLiberacaoCancelamento(m_conexao, sessao(), dlg.Usuario, FCamposDaTela(*this));
        } catch (const shell::ErroNegocio &erro) {
            shell::mostraRecusa(this, shell::Recusa::de(erro.texto()));
            return false;
        }
        return true;
    }
    }
    return false;
}

bool TFPDVNFisc::BtCancelarClick()
{
    const ParametrosCabecalho p = FCarregaParametrosCabecalho(m_conexao, sessao().CodEmpresaAtual);
    EstadoCancelamento e;
    e.opcao = m_modelo.opcao();
    e.pularConfirmacao = m_abortoConfirmado;
    e.dataPedidoHabilitada = DataPedido->isEnabled();
    if (m_pedido) {
        e.pedidoDeOrcamento = m_pedido->orcamento.pedidoDeOrcamento;
        e.orcamentoImportado = m_pedido->orcamento.codOrc;
        e.codEmpresaOrcamento = m_pedido->orcamento.codEmpresaOrc;
    }
    e.reservaImportada = m_codReservaImportada;
    const FimCancelamento fim = PCancelaPDV(
        p, e, true, [] { return shell::confirma(kTituloAbortarPdv, kMsgAbortarPdv); },
        [this] { return FChecaSenhaCancel(kMsgSenhaCancelamento); });
    m_abortoConfirmado = e.pularConfirmacao;
    if (fim == FimCancelamento::Mantido)
        return false;
    DataPedido->setEnabled(e.dataPedidoHabilitada);
    m_codReservaImportada = e.reservaImportada;
    if (m_pedido) {
        m_pedido->orcamento.pedidoDeOrcamento = e.pedidoDeOrcamento;
        m_pedido->orcamento.codOrc = e.orcamentoImportado;
        m_pedido->orcamento.codEmpresaOrc = e.codEmpresaOrcamento;
    }
    lblTotalComTaxa->clear();
    if (fim == FimCancelamento::VoltaOpcao) {
        // An order from a quote: the option runs again (a consulted order's closing back to it).
        PExecutaOpcao();
        return true;
    }
    executa(ComandoPedido::Voltar);
    return true;
}

void TFPDVNFisc::PExcluiLinhaGrade(int r)
{
    std::vector<ItemPedido> itens;
    for (int i = 0; i < GridPDV->rowCount(); ++i)
        itens.push_back(FLinhaDaGrade(i));
    ExclusaoLinha ex;
    ex.reservaImportada = !m_codReservaImportada.isEmpty();
    ex.inclusao = m_modelo.estado() == EstadoPedido::Inclusao;
    ex.faturado = m_pedido && m_pedido->cabecalho.faturadoSim();
    ex.confirma = [] {
        return shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma exclusão do item?"));
    };
    ex.brinde = [this](const QString &c) { return FItemBrinde(c); };
    ex.senha = [this] { return FChecaSenhaCancel(kMsgSenhaExclusao); };
    // The kits the screen keeps for the lines (what the save writes), not the loaded order's.
    ex.removeKit = [this](const QString &c) {
        std::erase_if(m_kits, [&](const KitPedido &k) { return k.codKit == c; });
    };
    if (vinculoOrcamento().pedidoDeOrcamento)
        ex.retiraBrindes = [this](std::vector<ItemPedido> &linhas, const QString &c) {
            PRetiraPromocaoOrcamento(linhas, m_promocoesOrcamento, c, m_descontoFrete.descontoValor);
        };
    const PassoGrade p = FExcluiLinha(itens, std::size_t(r), ex);
    if (p.recusa.recusada()) {
        shell::mostraRecusa(this, p.recusa);
    } else {
        GridPDV->clearContents();
        GridPDV->setRowCount(int(itens.size()));
        for (int i = 0; i < int(itens.size()); ++i)
            if (!itens[std::size_t(i)].codProd.isEmpty())
                PMostraLinha(i, itens[std::size_t(i)]);
        PAplicaDescontoFrete();
    }
    GridPDV->setCurrentCell(std::min(r, GridPDV->rowCount() - 1), ColCodigo);
}

TBalanca &TFPDVNFisc::balanca()
{
    if (!m_balanca) {
        if (servicosPdv().balanca)
            m_balanca = servicosPdv().balanca();
        else if (shell::FValorParametro(m_conexao, QStringLiteral("PARATLM"), QStringLiteral("TIPOBALANCA"))
                     .toInt() == 0) {
            m_leitorPcScale =
                std::make_unique<LeitorPcScaleBiblioteca>(FCaminhoPcScale(sessao()), FJanelaBalanca(this));
            m_balanca = std::make_unique<TBalancaPcScale>(*m_leitorPcScale);
        } else
            m_balanca = std::make_unique<TBalancaToledo>(
                FCaminhoToledo(sessao()),
                shell::FValorParametro(m_conexao, QStringLiteral("PARATLM"), QStringLiteral("PORTABALANCA"))
                    .toInt());
    }
    return *m_balanca;
}

void TFPDVNFisc::PEnterGrade()
{
    const int r = GridPDV->currentRow(), c = GridPDV->currentColumn();
    if (r < 0)
        return;
    PMarcaInicioLinha(r);
    ItemPedido item = FLinhaDaGrade(r);
    RegrasLinha regras;
    regras.podeAlterarPreco = FPodeAlterarPrecoTela(item.codProd);
    auto conclui = [&](const PassoGrade &p) {
        PMostraLinha(r, item);
        // A line whose product or grade was changed takes the old one's prescriptions off.
        if (p.recusa.aceita() && (c == ColCodigo || c == ColGrade) && !m_linhaAntes.codProd.isEmpty() &&
            (m_linhaAntes.codProd != item.codProd || m_linhaAntes.codGrade != item.codGrade))
            if (IReceitasPedido *receitas = receitasPedido())
                receitas->removeProduto(m_linhaAntes.codProd, m_linhaAntes.codGrade);
        PAplicaDescontoFrete();
        if (p.recusa.recusada())
            shell::mostraRecusa(this, p.recusa);
        else if (p.concluida && !FValidaLinhaTela(r))
            return;
        if (p.concluida)
            PTerminaTela(r, c == ColCodigo, c != ColPreco || PVerificaCustoTela(r));
        else
            GridPDV->setCurrentCell(r, p.coluna);
    };
    switch (c) {
    case ColCodigo: {
        IConsultaProdutos &consulta = consultaProdutos(); // reads the settings below first
        if (FPerguntaMaxItens(std::size_t(GridPDV->rowCount()), m_criacao.qtdItensImpressao, m_avisaQtdItens,
                              m_avisoQtdItensAceito)) {
            if (!shell::confirma(QStringLiteral("Informação"), kPerguntaMaxItens)) {
                const int ultima = GridPDV->rowCount() - 1;
                for (int c2 = 0; c2 < GridPDV->columnCount(); ++c2)
                    delete GridPDV->takeItem(ultima, c2);
                GridPDV->setCurrentCell(ultima, ColCodigo);
                return;
            }
            m_avisoQtdItensAceito = true;
        }
        if (item.codProd.isEmpty()) {
            PPesquisaProdutoGrade(r);
            return;
        }
        const QString digitado = item.codProd;
        PassoCodigo pc = FEnterCodigo(item, consulta, contextoCodigo(), false, m_incluiProdAuto);
        const ResolucaoCodigo &res = pc.resolucao;
        PExibeEstoqueProd(res);
        if (res.recusa.recusada()) {
            if (!res.recusa.silenciosa)
                shell::mostraRecusa(this, res.recusa);
            GridPDV->setItem(r, ColCodigo, new QTableWidgetItem(res.codigo));
            GridPDV->setCurrentCell(r, ColCodigo);
            if (!res.escolhaReferencia.empty())
                PMostraProdutosReferencia(FReferenciaAtualCodigo(consulta, digitado).trimmed().toUpper());
            return;
        }
        shell::mostraAvisos(res.avisos);
        if (!pc.precoMantido)
            item.tipoPreco = QString::number(m_tipoPrecoPreenchido);
        if (pc.passo.recusa.aceita() && m_usaBalancaCheckout &&
            FPesaNaBalanca(true, res.etiqueta, item.unidade))
            PPesaLinha(item, pc.passo, balanca());
        conclui(pc.passo);
        return;
    }
    case ColGrade: {
        const PassoGrade p = PEnterGradeColuna(item);
        if (p.recusa.recusada() && p.coluna == ColGrade) {
            PMostraLinha(r, item);
            GridPDV->setItem(r, ColGrade, nullptr); // the grade to type again
            shell::mostraRecusa(this, p.recusa);
            GridPDV->setCurrentCell(r, ColGrade);
            return;
        }
        conclui(p);
        if (p.coluna == ColGrade)
            PAbreGrade(r); // no grade typed: the panel offers them
        return;
    }
    case ColDescricao: {
        std::vector<ItemPedido> itens;
        for (int i = 0; i < GridPDV->rowCount(); ++i)
            itens.push_back(FLinhaDaGrade(i));
        const PassoGrade p = FEnterDescricao(itens, std::size_t(r), item.descricao);
        item = itens[std::size_t(r)];
        conclui(p);
        return;
    }
    case ColQuantidade: {
        const QTableWidgetItem *cel = GridPDV->item(r, ColQuantidade);
        const PassoGrade p = FEnterQuantidade(item, cel ? cel->text() : QString(), regras);
        if (p.recusa.aceita())
            PAvisaEstoqueMinimoTela(item);
        conclui(p);
        if (p.recusa.aceita())
            PAvisaReceitasLinha(item);
        return;
    }
    case ColPreco: {
        const QTableWidgetItem *cel = GridPDV->item(r, ColPreco);
        conclui(FEnterPreco(item, cel ? cel->text() : QString(), regras));
        return;
    }
    default:
        GridPDV->setCurrentCell(r, ColQuantidade);
    }
}

bool TFPDVNFisc::PTeclaGrade(QKeyEvent *k)
{
    const EstadoPedido e = m_modelo.estado();
    if (e != EstadoPedido::Inclusao && e != EstadoPedido::Alteracao) {
        // A cancelled or consulted order's lines only show; a typed key says so.
        const QString t = k->text();
        const QChar tecla = k->key() == Qt::Key_Escape ? QChar(27) : t.isEmpty() ? QChar() : t.at(0);
        if (tecla.isNull() || !(tecla.isPrint() || tecla == QChar(8)))
            return false;
        const QString aviso = FTravaTeclaModo(letraEstado(e), tecla);
        if (aviso.isEmpty())
            return false;
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), aviso);
        return true;
    }
    // A quote's lines under PARAPDV.VALIDAITENSORCAMENTO are browsed, never edited.
    if (m_gradeSoLeitura &&
        (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Return ||
         k->key() == Qt::Key_Enter || (!k->text().isEmpty() && k->text().at(0).isPrint())))
        return true;
    const int r = GridPDV->currentRow(), c = GridPDV->currentColumn();
    if (r < 0)
        return false;
    if (k->key() == Qt::Key_Insert) {
        std::vector<ItemPedido> itens;
        for (int i = 0; i < GridPDV->rowCount(); ++i)
            itens.push_back(FLinhaDaGrade(i));
        const PassoGrade p = FInsereLinha(itens);
        if (p.recusa.recusada()) {
            shell::mostraRecusa(this, p.recusa);
            GridPDV->setCurrentCell(r, p.coluna);
        } else {
            GridPDV->setRowCount(int(itens.size()));
            GridPDV->setCurrentCell(int(itens.size()) - 1, ColCodigo);
        }
        return true;
    }
    if (k->key() == Qt::Key_Delete && !(k->modifiers() & Qt::ControlModifier)) {
        PExcluiLinhaGrade(r);
        return true;
    }
    // Down in the price column goes to the next price type the user may use.
    if (k->key() == Qt::Key_Down && c == ColPreco && k->modifiers() == Qt::NoModifier)
        return PTrocaTipoPreco(r);
    const bool editavel =
        c == ColCodigo || c == ColDescricao || c == ColGrade || c == ColQuantidade || c == ColPreco;
    if (!editavel)
        return false;
    const bool tecla =
        k->key() == Qt::Key_Backspace || (!k->text().isEmpty() && k->text().at(0).isPrint() &&
                                          !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (!tecla)
        return false;
    const ItemPedido linha = FLinhaDaGrade(r);
    TravaCelula trava;
    trava.opcao = letraEstado(e);
    trava.reservaImportada = !m_codReservaImportada.isEmpty();
    // Only the price cell asks who may type it (the seller is read for it).
    trava.podeAlterarPreco = c == ColPreco && FPodeAlterarPrecoTela(linha.codProd);
    trava.kitComPreco = linha.ehKit && ajustesLinha().precoKit;
    if (FCelulaTravada(c, linha, trava))
        return true; // the cell keeps its value
    if (c == ColQuantidade || c == ColPreco) {
        const QChar ch = k->key() == Qt::Key_Backspace ? QChar(8) : k->text().at(0);
        if (!(ch.isDigit() || ch == u',' || ch == u'.' || ch == QChar(8)) && !(c == ColPreco && ch == u'('))
            return true;
        // "M" lets the price be chosen with Down only; "X" lets it be typed.
        if (c == ColPreco && !FCodigoGenerico(linha.codProd) &&
            FFiltraTeclaPreco(ch, m_contextoCodigo.alteraPrecoPdv, trava.podeAlterarPreco) == QChar(12))
            return true;
        if (ch == u'(')
            return true;
    }
    PMarcaInicioLinha(r);
    QTableWidgetItem *cel = GridPDV->item(r, c);
    if (!cel) {
        cel = new QTableWidgetItem;
        GridPDV->setItem(r, c, cel);
    }
    if (k->key() == Qt::Key_Backspace) {
        cel->setText(cel->text().chopped(cel->text().isEmpty() ? 0 : 1));
        return true;
    }
    const QString t = k->text();
    if (t.isEmpty() || !t.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // A typed value replaces the number or grade the cell showed; a code or text goes on.
    const bool numero = c == ColQuantidade || c == ColPreco || c == ColGrade;
    cel->setText((numero && !m_digitandoCelula ? QString() : cel->text()) + t);
    m_digitandoCelula = true;
    return true;
}

bool TFPDVNFisc::eventFilter(QObject *o, QEvent *e)
{
    // Enabled and disabled together with the client field, wherever the screen sets that. The form
    // filters the whole application already: a filter of its own on the field would run every key
    // there twice (Enter on a refused client would open the search on the emptied field).
    if (o == CodCliente2 && e->type() == QEvent::EnabledChange)
        BtIncluiClie->setEnabled(!CodCliente2->testAttribute(Qt::WA_ForceDisabled));
    // Reaching the grid by Enter or Tab lands the view on its first column ("Sel"), where nothing
    // is typed: keying goes on in the code column of the row.
    if (e->type() == QEvent::FocusIn && o == GridPDV &&
        (m_modelo.estado() == EstadoPedido::Inclusao || m_modelo.estado() == EstadoPedido::Alteracao) &&
        GridPDV->currentColumn() < ColCodigo && GridPDV->rowCount() > 0)
        GridPDV->setCurrentCell(std::max(GridPDV->currentRow(), 0), ColCodigo);
    // GridPDVEnter / GridPDVExit: the client's last price shows while the grid has the focus.
    if (o == GridPDV && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const bool mostra = e->type() == QEvent::FocusIn && m_mostraUltimoPreco;
        lbUltPreco1->setVisible(mostra);
        lbUltPreco->setVisible(mostra);
        m_linhaUltimoPreco = -1;
        if (mostra)
            PMostraUltimoPreco(GridPDV->currentRow());
    }
    // The list takes Enter at its shortcut override, before the key press.
    if (e->type() == QEvent::ShortcutOverride && PrecoPadrao->view() &&
        (o == PrecoPadrao->view() || o == PrecoPadrao->view()->viewport())) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        m_enterNaListaPreco = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(o);
        // The grade panel's keys (Enter, Esc, F7, F9) are its own while it is open.
        if (w && gbGrade && gbGrade->isVisible() && (w == gbGrade || gbGrade->isAncestorOf(w)))
            return false;
        QWidget *foco = QApplication::focusWidget();
        const bool daTela = w && (w == this || isAncestorOf(w)) && (!foco || w == foco);
        if (daTela) {
            auto *k = static_cast<QKeyEvent *>(e);
            // The reference's products over the screen: Enter picks one, Esc drops the code.
            if (w == GridProdRef) {
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
                    PEscolheProdutoReferencia(k->key() != Qt::Key_Escape);
                    return true;
                }
                return false;
            }
            if (w == GridPDV && k->key() == Qt::Key_Down && k->modifiers() == Qt::ControlModifier &&
                PSugestoesPeloTeclado())
                return true;
            if (w == GridPDV && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) {
                if (PTeclaGrade(k))
                    return true;
                m_digitandoCelula = false; // an arrow or another key leaves the cell
            }
            const int mods = int(k->modifiers());
            if (FTeclaNormalizada(k->key(), mods) == Qt::Key_Return && k->key() == Qt::Key_M) {
                int tecla = 13;
                FormKeyDown(tecla);
                return true;
            }
            if (k->key() == Qt::Key_Home && mods == 0) {
                if (BtConfig->isEnabled() && !ListaPedidos->isVisible()) {
                    BtConfig->click();
                    return true;
                }
                return false;
            }
            if (w == CodCliente2 && k->key() == Qt::Key_F2 && mods == 0 && BtIncluiClie->isVisible() &&
                BtIncluiClie->isEnabled()) {
                BtIncluiClie->click();
                return true;
            }
            if (k->key() == Qt::Key_F7 && mods == 0 && BtNome->isVisible() && BtNome->isEnabled()) {
                BtNome->click();
                return true;
            }
            if (k->key() == Qt::Key_F9 && mods == 0 && BtDesconto->isVisible() && BtDesconto->isEnabled()) {
                BtDesconto->click();
                return true;
            }
            // F10 is the quick save's only while it can be pressed; otherwise the control keeps it.
            if (k->key() == Qt::Key_F10 && mods == 0) {
                UltimaTecla = 121;
                if (BtSoGrava->isEnabled() && BtSoGrava->isVisible()) {
                    BtSoGrava->click();
                    return true;
                }
                return false;
            }
        }
    }
    return shell::TFrmChildBasico::eventFilter(o, e);
}

void TFPDVNFisc::btRentClick(const std::function<bool()> &libera)
{
    if (!m_ativaRentabilidade || !btRent->isEnabled() || !calculoRentabilidade().instalado())
        return;
    if (!FLiberaRentabilidade(this, m_conexao, shell::sessaoAtual().UsuarioAtual, libera))
        return;
    PedidoRentabilidadeTela p;
    p.codPedido = FCodPedidoRentabilidade(CodPedido->text());
    if (m_pedido && m_pedido->troca.carregada)
        p.valorTroca = m_pedido->troca.totalPedido;
    m_rentabilidadeOperacionalVenda = {};
    if (const std::optional<Decimal> r =
            PCalculaRentabilidade(this, m_conexao, btRent->objectName(), p, true))
        m_rentabilidadeOperacionalVenda = *r;
}

} // namespace pdv
