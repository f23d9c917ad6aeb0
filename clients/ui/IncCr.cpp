#include "clients/ui/IncCr.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "clients/MensagensClientes.h"
#include "clients/Verificacoes.h"
#include "clients/ui/ConfCredito.h"
#include "clients/ui/ImpressaoCreditos.h"
#include "clients/ui/ListaCred.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace clientes {

namespace {

QString textoValor(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), v).trimmed();
}

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

// The list item of a code; -1 when the code is not in the list.
int itemDoCodigo(const QComboBox *lista, const QString &codigo)
{
    const QString c = codigo.trimmed() == u"00" ? QStringLiteral("0") : codigo.trimmed();
    if (c.isEmpty())
        return -1;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i).left(2).trimmed() == c)
            return i;
    return -1;
}

} // namespace

TFIncCr::TFIncCr(QWidget *parent, db::Conexao *conexao) : TFrmChildBasico(parent)
{
    if (conexao)
        defineConexao(conexao);
    setObjectName(QStringLiteral("FIncCr"));
    setWindowTitle(QStringLiteral("Entrada de Crédito para Clientes"));

    m_campos = new QWidget(this);
    auto *g = new QGridLayout(m_campos);
    const auto edita = [&](int largura, int max) {
        auto *e = new QLineEdit(m_campos);
        e->setMaxLength(max);
        e->setFixedWidth(largura);
        return e;
    };
    CodCliente = edita(90, 8);
    MostraCliente = new QLineEdit(m_campos);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    TipoDocumento = edita(40, 2);
    MostraDocumento = new QComboBox(m_campos);
    MostraDocumento->addItems(FItensTipoDocumento(false));
    Documento = edita(150, 15);
    auto *tipo = new QGroupBox(QStringLiteral("Tipo de Movimento"), m_campos);
    auto *lt = new QHBoxLayout(tipo);
    rbCredito = new QRadioButton(QStringLiteral("Crédito"), tipo);
    rbBaixa = new QRadioButton(QStringLiteral("Baixa"), tipo);
    rbCredito->setChecked(true);
    lt->addWidget(rbCredito);
    lt->addWidget(rbBaixa);
    TipoDocumentoBaixa = edita(40, 2);
    MostraDocumentoBaixa = new QComboBox(m_campos);
    MostraDocumentoBaixa->addItems(FItensTipoDocumento(true));
    DocumentoBaixa = edita(150, 15);
    DtLancamento = edita(100, 10);
    DtLancamento->setInputMask(QStringLiteral("99/99/9999"));
    VlrCredito = edita(130, 18);
    VlrCredito->setAlignment(Qt::AlignRight);
    VlrAproveitado = edita(130, 18);
    VlrAproveitado->setAlignment(Qt::AlignRight);
    VlrAproveitado->setReadOnly(true);
    VlrAproveitado->setFocusPolicy(Qt::NoFocus);

    int linha = 0;
    const auto rotulo = [&](const char *t) { return new QLabel(QString::fromUtf8(t), m_campos); };
    g->addWidget(rotulo("Cliente"), linha, 0);
    g->addWidget(CodCliente, linha, 1);
    g->addWidget(MostraCliente, linha++, 2, 1, 2);
    g->addWidget(rotulo("Tipo Documento"), linha, 0);
    g->addWidget(TipoDocumento, linha, 1);
    g->addWidget(MostraDocumento, linha++, 2, 1, 2);
    g->addWidget(rotulo("Documento"), linha, 0);
    g->addWidget(Documento, linha++, 1, 1, 2);
    g->addWidget(tipo, linha++, 0, 1, 3);
    g->addWidget(rotulo("Tipo Doc. Baixa"), linha, 0);
    g->addWidget(TipoDocumentoBaixa, linha, 1);
    g->addWidget(MostraDocumentoBaixa, linha++, 2, 1, 2);
    g->addWidget(rotulo("Documento Baixa"), linha, 0);
    g->addWidget(DocumentoBaixa, linha++, 1, 1, 2);
    g->addWidget(rotulo("Dt. Lançamento"), linha, 0);
    g->addWidget(DtLancamento, linha++, 1, 1, 2);
    g->addWidget(rotulo("Valor Movimento"), linha, 0);
    g->addWidget(VlrCredito, linha++, 1, 1, 2);
    g->addWidget(rotulo("Valor Aproveitado"), linha, 0);
    g->addWidget(VlrAproveitado, linha++, 1, 1, 2);
    g->setColumnStretch(3, 1);

    GridCreditos = new QTableWidget(this);
    GridCreditos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCreditos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCreditos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCreditos->setColumnCount(10);
    GridCreditos->setHorizontalHeaderLabels(
        {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPODOCUMENTO"), QStringLiteral("DOCUMENTO"),
         QStringLiteral("CODCLIENTE"), QStringLiteral("TIPOREGISTRO"), QStringLiteral("TIPODOCUMENTOBAIXA"),
         QStringLiteral("DOCUMENTOBAIXA"), QStringLiteral("DATAMOVIMENTO"), QStringLiteral("VALORMOVIMENTO"),
         QStringLiteral("VALORAPROVEITADO")});
    GridCreditos->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GridCreditos->hide();

    auto *botoes = new QHBoxLayout;
    const auto botao = [&](const char *t) {
        auto *b = new QPushButton(QString::fromUtf8(t), this);
        botoes->addWidget(b);
        return b;
    };
    BtInc = botao("F2 &Inclusão");
    BtAlt = botao("F3 &Alteração");
    BtExc = botao("F4 &Exclusão");
    BtCons = botao("F5 C&onsulta");
    BtLista = botao("F6 &Lista");
    BtOk = botao("O&k");
    BtCancelar = botao("&Cancelar");
    BtConfig = botao("Con&figurar");
    BtVoltar = botao("Esc - &Voltar");
    BtSair = botao("&Sair");
    defineTeclasF({{2, BtInc}, {3, BtAlt}, {4, BtExc}, {5, BtCons}, {6, BtLista}}, Pressiona::Habilitado);
    BtVoltar->hide();
    Status = new QLabel(this);
    Status->setFrameShape(QFrame::StyledPanel);
    Status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *v = new QVBoxLayout(this);
    v->addWidget(m_campos, 1);
    v->addWidget(GridCreditos, 1);
    v->addLayout(botoes);
    v->addWidget(Status);
    // The child window opens at least this size (it fits a 1366x768 screen under the tool bar).
    setMinimumSize(900, 420);

    connect(BtInc, &QPushButton::clicked, this, [this] { PExecutaOpcao(shell::ModoTela::Inclusao); });
    connect(BtAlt, &QPushButton::clicked, this, [this] { PExecutaOpcao(shell::ModoTela::Alteracao); });
    connect(BtExc, &QPushButton::clicked, this, [this] { PExecutaOpcao(shell::ModoTela::Exclusao); });
    connect(BtCons, &QPushButton::clicked, this, [this] { PExecutaOpcao(shell::ModoTela::Consulta); });
    connect(BtOk, &QPushButton::clicked, this, &TFIncCr::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFIncCr::BtCancelarClick);
    connect(BtVoltar, &QPushButton::clicked, this, &TFIncCr::BtCancelarClick);
    connect(BtSair, &QPushButton::clicked, this, &TFIncCr::fecha);
    connect(BtLista, &QPushButton::clicked, this, [this] {
        // One credit list, brought forward again while it is open.
        static QPointer<TFListaCred> lista;
        if (!lista)
            lista = new TFListaCred(nullptr, CnCorvane());
        lista->mostra();
    });
    connect(BtConfig, &QPushButton::clicked, this, [this] {
        TFConfCredito d(*CnCorvane(), this);
        d.exec();
        m_conf = FLeConfiguracaoCredito(*CnCorvane());
    });
    connect(GridCreditos, &QTableWidget::cellDoubleClicked, this, [this] { escolheDoGrid(); });
    // The code selects its list item and the list writes its code.
    connect(TipoDocumento, &QLineEdit::textEdited, this,
            [this](const QString &t) { MostraDocumento->setCurrentIndex(itemDoCodigo(MostraDocumento, t)); });
    connect(MostraDocumento, &QComboBox::activated, this,
            [this](int i) { TipoDocumento->setText(MostraDocumento->itemText(i).left(2)); });
    connect(TipoDocumentoBaixa, &QLineEdit::textEdited, this, [this](const QString &t) {
        MostraDocumentoBaixa->setCurrentIndex(itemDoCodigo(MostraDocumentoBaixa, t));
    });
    connect(MostraDocumentoBaixa, &QComboBox::activated, this, [this](int i) {
        TipoDocumentoBaixa->setText(MostraDocumentoBaixa->itemText(i).left(2).trimmed());
    });
    connect(CodCliente, &QLineEdit::textEdited, this, [this] { MostraCliente->clear(); });

    m_conf = FLeConfiguracaoCredito(*CnCorvane());
    shell::FNivelAcesso(this, m_nivel);
    PModoInicial();
}

void TFIncCr::PModoInicial()
{
    m_modo = shell::ModoTela::Nenhum;
    m_selecionado.reset();
    limpaCampos();
    habilitaCampos(false, false);
    GridCreditos->hide();
    m_campos->show();
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtOk, BtCancelar, BtConfig, BtSair})
        b->show();
    BtVoltar->hide();
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(false);
    const QString usuario = shell::globais().UsuarioAtual.toUpper();
    BtConfig->setEnabled(usuario == u"MESTRE" || usuario == u"ADMIN");
    BtInc->setEnabled(m_nivel == u"3" || m_nivel == u"2");
    BtAlt->setEnabled(m_nivel == u"3" || m_nivel == u"2");
    BtExc->setEnabled(m_nivel == u"3");
    BtCons->setEnabled(m_nivel != u"0");
    BtLista->setEnabled(m_nivel != u"0");
    Status->clear();
    if (BtInc->isEnabled())
        BtInc->setFocus();
    else if (BtCons->isEnabled())
        BtCons->setFocus();
}

void TFIncCr::PExecutaOpcao(shell::ModoTela modo)
{
    m_modo = modo;
    BtCancelar->setEnabled(true);
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtLista})
        b->setEnabled(false);
    habilitaCampos(false, false);
    Status->setText(modo == shell::ModoTela::Inclusao    ? QStringLiteral("Inclusão")
                    : modo == shell::ModoTela::Alteracao ? QStringLiteral("Alteração")
                    : modo == shell::ModoTela::Exclusao  ? QStringLiteral("Exclusão")
                                                         : QStringLiteral("Consulta"));
    if (modo == shell::ModoTela::Inclusao) {
        m_selecionado.reset();
        limpaCampos();
        habilitaCampos(true, true);
        BtOk->setEnabled(true);
        CodCliente->setFocus();
        return;
    }
    if (!m_selecionado) {
        limpaCampos();
        habilitaCampos(true, false);
        BtOk->setEnabled(true);
        CodCliente->setFocus();
        return;
    }
    mostraCredito(*m_selecionado);
    if (modo == shell::ModoTela::Consulta) {
        BtOk->setEnabled(false);
        BtAlt->setEnabled(m_nivel != u"1");
        BtExc->setEnabled(m_nivel == u"3");
        BtCancelar->setFocus();
    } else if (modo == shell::ModoTela::Alteracao) {
        if (!m_conf.contaInclui.isEmpty() && m_selecionado->baixa()) {
            aviso(clientes::kMsgAlteracaoBaixaCreditoNaoPermitida);
            BtCancelarClick();
            return;
        }
        habilitaCampos(false, true);
        BtOk->setEnabled(true);
        DtLancamento->setFocus();
    } else {
        try {
            if (shell::mostraRecusa(this, FRecusaExclusaoCredito(*m_selecionado)) &&
                shell::confirma(QStringLiteral("Confirmação"), PerguntaExclusaoCredito))
                PExcluiCredito(*CnCorvane(), shell::sessaoAtual(), *m_selecionado);
        } catch (const shell::ErroNegocio &e) {
            aviso(e.texto());
        }
        m_selecionado.reset();
        limpaCampos();
        PExecutaOpcao(shell::ModoTela::Exclusao);
    }
}

EntradaCredito TFIncCr::entrada() const
{
    EntradaCredito e;
    e.modo = m_modo;
    e.codCliente = CodCliente->text().trimmed();
    e.nomeCliente = MostraCliente->text();
    e.tipoDocumento = TipoDocumento->text().trimmed();
    e.documento = Documento->text();
    e.baixa = rbBaixa->isChecked();
    e.tipoDocumentoBaixa = TipoDocumentoBaixa->text().trimmed();
    e.documentoBaixa = DocumentoBaixa->text();
    e.data = DtLancamento->displayText();
    // Blank is no value yet (the check asks for one); the used amount is only ever shown.
    const QString valor = VlrCredito->text();
    const std::optional<Decimal> lido =
        valor.trimmed().isEmpty() ? Decimal() : shell::FLeNumeroDigitado(valor, 2);
    e.valor = lido.value_or(Decimal());
    e.valorInvalido = !lido;
    e.valorAproveitado = FValorDigitado(VlrAproveitado->text(), 2);
    e.selecionado = m_selecionado;
    return e;
}

void TFIncCr::mostraEntrada(const EntradaCredito &e)
{
    CodCliente->setText(e.codCliente);
    MostraCliente->setText(e.nomeCliente);
    TipoDocumento->setText(e.tipoDocumento);
    MostraDocumento->setCurrentIndex(itemDoCodigo(MostraDocumento, e.tipoDocumento));
    Documento->setText(e.documento);
    TipoDocumentoBaixa->setText(e.tipoDocumentoBaixa);
    MostraDocumentoBaixa->setCurrentIndex(itemDoCodigo(MostraDocumentoBaixa, e.tipoDocumentoBaixa));
    DocumentoBaixa->setText(e.documentoBaixa);
    DtLancamento->setText(e.data);
}

void TFIncCr::mostraCredito(const Credito &c)
{
    EntradaCredito e;
    e.codCliente = c.codCliente;
    e.nomeCliente = shell::nomePorCodigo(*CnCorvane(), shell::pesquisaClientes(), c.codCliente);
    e.tipoDocumento = c.tipoDocumento;
    e.documento = c.documento;
    e.tipoDocumentoBaixa = c.tipoDocumentoBaixa;
    e.documentoBaixa = c.documentoBaixa;
    e.data = c.dataMovimento.toString(QStringLiteral("dd/MM/yyyy"));
    mostraEntrada(e);
    (c.baixa() ? rbBaixa : rbCredito)->setChecked(true);
    VlrCredito->setText(textoValor(c.valorMovimento));
    VlrAproveitado->setText(textoValor(c.valorAproveitado));
}

void TFIncCr::limpaCampos()
{
    for (QLineEdit *e : {CodCliente, MostraCliente, TipoDocumento, Documento, TipoDocumentoBaixa,
                         DocumentoBaixa, DtLancamento, VlrCredito, VlrAproveitado})
        e->clear();
    MostraDocumento->setCurrentIndex(-1);
    MostraDocumentoBaixa->setCurrentIndex(-1);
    rbCredito->setChecked(true);
}

void TFIncCr::habilitaCampos(bool chave, bool valores)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{CodCliente, TipoDocumento, MostraDocumento, Documento, rbCredito,
                                          rbBaixa, TipoDocumentoBaixa, MostraDocumentoBaixa, DocumentoBaixa})
        w->setEnabled(chave);
    DtLancamento->setEnabled(valores);
    VlrCredito->setEnabled(valores);
}

void TFIncCr::foca(CampoCredito campo)
{
    QWidget *w = nullptr;
    switch (campo) {
    case CampoCredito::Cliente:
        w = CodCliente;
        break;
    case CampoCredito::TipoDocumento:
        w = TipoDocumento;
        break;
    case CampoCredito::Documento:
        w = Documento;
        break;
    case CampoCredito::TipoDocumentoBaixa:
        w = TipoDocumentoBaixa;
        break;
    case CampoCredito::DocumentoBaixa:
        w = DocumentoBaixa;
        break;
    case CampoCredito::Data:
        w = DtLancamento;
        break;
    case CampoCredito::Valor:
        w = VlrCredito;
        break;
    case CampoCredito::Nenhum:
        break;
    }
    if (w && w->isEnabled())
        w->setFocus();
}

void TFIncCr::pesquisaCliente()
{
    const auto escolhido = cadastros::TFPesqCliente::FEscolhe(this, CnCorvane());
    if (escolhido && !escolhido->codigo.isEmpty()) {
        CodCliente->setText(escolhido->codigo);
        MostraCliente->setText(escolhido->nome);
    }
}

bool TFIncCr::confereCampo(QWidget *campo)
{
    if (!campo || !campo->isEnabled() || m_modo == shell::ModoTela::Nenhum)
        return true;
    EntradaCredito e = entrada();
    ResultadoCheck r;
    db::Conexao &c = *CnCorvane();
    try {
        if (campo == CodCliente) {
            if (e.codCliente.isEmpty()) {
                pesquisaCliente();
                return !CodCliente->text().isEmpty();
            }
            r = FCheckCliente(c, e);
        } else if (campo == TipoDocumento) {
            r = FCheckTipoDocumento(e, true);
            if (r.ok() && e.tipoDocumento.isEmpty()) {
                MostraDocumento->setFocus();
                MostraDocumento->showPopup();
                return false;
            }
        } else if (campo == Documento) {
            r = FCheckDocumento(c, shell::sessaoAtual(), e);
        } else if (campo == TipoDocumentoBaixa) {
            r = FCheckTipoDocumentoBaixa(e, true);
            if (r.ok() && e.tipoDocumentoBaixa.isEmpty()) {
                MostraDocumentoBaixa->setFocus();
                MostraDocumentoBaixa->showPopup();
                return false;
            }
        } else if (campo == DtLancamento) {
            r = FCheckData(e, shell::sessaoAtual().AnoBase);
        } else if (campo == VlrCredito) {
            r = FCheckValor(e);
            if (r.ok())
                r = FValidaSaldoCredito(c, shell::sessaoAtual(), e);
            if (r.ok())
                VlrCredito->setText(textoValor(e.valor));
        } else {
            return true;
        }
    } catch (const std::exception &ex) {
        aviso(QString::fromStdString(ex.what()));
        return false;
    }
    shell::mostraAvisos(r.recusa.avisos);
    mostraEntrada(e);
    if (!r.ok()) {
        aviso(r.recusa.texto);
        foca(r.campo);
        return false;
    }
    return true;
}

bool TFIncCr::FTeclaEnter(int &tecla)
{
    if (GridCreditos->isVisible()) {
        escolheDoGrid();
        return true;
    }
    if (!confereCampo(QApplication::focusWidget()))
        return true;
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFIncCr::FTeclaEsc(int &tecla)
{
    if (m_selecionado || GridCreditos->isVisible()) {
        BtCancelarClick();
        return true;
    }
    if (BtCons->isEnabled() && m_modo == shell::ModoTela::Nenhum)
        return TFrmChildBasico::FTeclaEsc(tecla);
    BtCancelarClick();
    return true;
}

void TFIncCr::BtOkClick()
{
    if (m_modo == shell::ModoTela::Nenhum)
        return;
    BtOk->setFocus();
    db::Conexao &c = *CnCorvane();
    EntradaCredito e = entrada();
    if (m_modo == shell::ModoTela::Exclusao && m_selecionado) {
        PExecutaOpcao(shell::ModoTela::Exclusao);
        return;
    }
    ResultadoCheck r;
    try {
        r = FValidaEntradaCredito(c, shell::sessaoAtual(), e);
    } catch (const std::exception &ex) {
        aviso(QString::fromStdString(ex.what()));
        return;
    }
    shell::mostraAvisos(r.recusa.avisos);
    mostraEntrada(e);
    if (!r.ok()) {
        aviso(r.recusa.texto);
        foca(r.campo);
        return;
    }
    if (r.paraOk) {
        if (r.encontrados.size() == 1)
            selecionou(r.encontrados.front());
        else
            mostraGrid(r.encontrados);
        return;
    }
    if (m_modo != shell::ModoTela::Inclusao && m_modo != shell::ModoTela::Alteracao)
        return;
    try {
        const Credito gravado = PGravaCredito(c, shell::sessaoAtual(), e);
        if (m_modo == shell::ModoTela::Inclusao && !gravado.baixa())
            mostraReciboSePreciso(gravado);
    } catch (const shell::ErroNegocio &ex) {
        // What was typed stays for the clerk to correct.
        aviso(ex.texto());
        if (ex.texto() == clientes::kMsgAproveitadoMaiorQueGerado)
            foca(CampoCredito::Valor);
        return;
    }
    const shell::ModoTela modo = m_modo;
    m_selecionado.reset();
    limpaCampos();
    PExecutaOpcao(modo);
}

void TFIncCr::BtCancelarClick()
{
    m_selecionado.reset();
    PModoInicial();
}

void TFIncCr::selecionou(const Credito &c)
{
    m_selecionado = c;
    GridCreditos->hide();
    m_campos->show();
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtOk, BtCancelar, BtConfig, BtSair})
        b->show();
    BtVoltar->hide();
    PExecutaOpcao(m_modo);
}

void TFIncCr::mostraGrid(const std::vector<Credito> &linhas)
{
    m_grid = linhas;
    GridCreditos->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const Credito &c = linhas[std::size_t(i)];
        const QStringList v = {c.codEmpresa,
                               c.tipoDocumento,
                               c.documento,
                               c.codCliente,
                               c.tipoRegistro,
                               c.tipoDocumentoBaixa,
                               c.documentoBaixa,
                               c.dataMovimento.toString(QStringLiteral("dd/MM/yyyy")),
                               textoValor(c.valorMovimento),
                               textoValor(c.valorAproveitado)};
        for (int j = 0; j < v.size(); ++j)
            GridCreditos->setItem(i, j, new QTableWidgetItem(v[j]));
    }
    GridCreditos->resizeColumnsToContents();
    m_campos->hide();
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtOk, BtCancelar, BtConfig, BtSair})
        b->hide();
    BtVoltar->show();
    GridCreditos->show();
    GridCreditos->selectRow(0);
    GridCreditos->setFocus();
}

void TFIncCr::escolheDoGrid()
{
    const int i = GridCreditos->currentRow();
    if (i < 0 || i >= int(m_grid.size()))
        return;
    selecionou(m_grid[std::size_t(i)]);
}

void TFIncCr::mostraReciboSePreciso(const Credito &c)
{
    if (FLeConfiguracaoCredito(*CnCorvane()).imprimeCredito)
        PMostraReciboCredito(*CnCorvane(), c, this);
}

} // namespace clientes
