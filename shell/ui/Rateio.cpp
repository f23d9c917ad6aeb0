#include "Rateio.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace shell {

namespace {

const QString kMascaraValor = QStringLiteral("###,###,##0.00");

QString valorTexto(const Decimal &v)
{
    return shell::formataMascara(kMascaraValor, v);
}

// "1010001" as shown: "10.10.001".
QString contaComMascara(const QString &digitos)
{
    if (digitos.size() != 7)
        return digitos;
    return digitos.left(2) + u'.' + digitos.mid(2, 2) + u'.' + digitos.mid(4);
}

QLineEdit *exibicao(QWidget *pai, const char *nome, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

QTableWidget *grade(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
    g->setTabKeyNavigation(false);
    return g;
}

QTableWidgetItem *celula(const QString &texto, bool direita = false)
{
    auto *i = new QTableWidgetItem(texto);
    if (direita)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto, const QString &dica = {})
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

// A grid's caption is bold while the grid has the focus.
class RotuloDaGrade : public QObject
{
public:
    RotuloDaGrade(QLabel *rotulo, QWidget *grade) : QObject(grade), m_rotulo(rotulo)
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The caption may be gone already while the dialog is destroyed with the grid focused.
        if (m_rotulo && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
            QFont f = m_rotulo->font();
            f.setBold(e->type() == QEvent::FocusIn);
            m_rotulo->setFont(f);
        }
        return false;
    }

private:
    QPointer<QLabel> m_rotulo;
};

} // namespace

TfrmRateio::TfrmRateio(db::Conexao &conexao, QWidget *pai) : QDialog(pai), m_conexao(conexao)
{
    setWindowTitle(QStringLiteral("Rateio por Centro de Custo"));
    auto *raiz = new QVBoxLayout(this);

    auto *cabecalho = new QHBoxLayout;
    lbAgente = new QLabel(QStringLiteral("Fornecedor"), this);
    CodFornec = exibicao(this, "CodFornec", 90);
    MostraFornec = exibicao(this, "MostraFornec");
    TipoDocto = exibicao(this, "TipoDocto", 40);
    MostraTipoDoc = exibicao(this, "MostraTipoDoc");
    cabecalho->addWidget(lbAgente);
    cabecalho->addWidget(CodFornec);
    cabecalho->addWidget(MostraFornec, 3);
    cabecalho->addSpacing(12);
    cabecalho->addWidget(new QLabel(QStringLiteral("Tipo"), this));
    cabecalho->addWidget(TipoDocto);
    cabecalho->addWidget(MostraTipoDoc, 2);
    raiz->addLayout(cabecalho);

    auto *lbParcelas = new QLabel(QStringLiteral("&Parcelamento"), this);
    GridDocumentos = grade(this, "GridDocumentos",
                           {QStringLiteral("Documento"), QStringLiteral("Data/Vencimento"),
                            QStringLiteral("Valor"), QStringLiteral("Juros")});
    lbParcelas->setBuddy(GridDocumentos);
    new RotuloDaGrade(lbParcelas, GridDocumentos);
    GridDocumentos->setColumnWidth(0, 160);
    GridDocumentos->setColumnWidth(1, 130);
    GridDocumentos->setColumnWidth(2, 130);
    GridDocumentos->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(lbParcelas);
    auto *documentos = new QHBoxLayout;
    documentos->addWidget(GridDocumentos, 1);
    auto *lado = new QVBoxLayout;
    BtMostrarTodos = botao(this, "BtMostrarTodos", QStringLiteral("&Mostrar Documentos Relacionados"));
    lado->addWidget(BtMostrarTodos);
    lado->addStretch();
    auto *legenda = new QHBoxLayout;
    auto *quadro = new QLabel(this);
    quadro->setFixedSize(14, 14);
    quadro->setAutoFillBackground(true);
    quadro->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                              .arg(QToolTip::palette().color(QPalette::ToolTipBase).name()));
    legenda->addWidget(quadro);
    legenda->addWidget(new QLabel(QStringLiteral("Documentos com rateio incompleto"), this));
    lado->addLayout(legenda);
    auto *valores = new QGridLayout;
    vlrParcela = exibicao(this, "vlrParcela", 130);
    vlrRateio = exibicao(this, "vlrRateio", 130);
    for (QLineEdit *e : {vlrParcela, vlrRateio})
        e->setAlignment(Qt::AlignRight);
    valores->addWidget(new QLabel(QStringLiteral("Valor da parcela"), this), 0, 0);
    valores->addWidget(vlrParcela, 0, 1);
    valores->addWidget(new QLabel(QStringLiteral("Total do rateio"), this), 1, 0);
    valores->addWidget(vlrRateio, 1, 1);
    lado->addLayout(valores);
    documentos->addLayout(lado);
    raiz->addLayout(documentos, 2);

    auto *lbRateio = new QLabel(QStringLiteral("&Rateio"), this);
    GridRateio = grade(this, "GridRateio",
                       {QStringLiteral("Centro de Custo"), QStringLiteral("Descrição"),
                        QStringLiteral("Conta Caixa"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
    lbRateio->setBuddy(GridRateio);
    new RotuloDaGrade(lbRateio, GridRateio);
    GridRateio->setColumnWidth(0, 120);
    GridRateio->setColumnWidth(1, 300);
    GridRateio->setColumnWidth(2, 110);
    GridRateio->setColumnWidth(3, 300);
    GridRateio->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(lbRateio);
    raiz->addWidget(GridRateio, 3);

    auto *entrada = new QHBoxLayout;
    CodCentroCusto = new QLineEdit(this);
    CodCentroCusto->setObjectName(QStringLiteral("CodCentroCusto"));
    CodCentroCusto->setMaxLength(7);
    CodCentroCusto->setFixedWidth(80);
    MostraDescricaoCC = new QComboBox(this);
    MostraDescricaoCC->setObjectName(QStringLiteral("MostraDescricaoCC"));
    CodContaCaixa = new QLineEdit(this);
    CodContaCaixa->setObjectName(QStringLiteral("CodContaCaixa"));
    CodContaCaixa->setInputMask(QStringLiteral("99.99.999;_"));
    CodContaCaixa->setFixedWidth(90);
    MostraDescricaoCx = new QComboBox(this);
    MostraDescricaoCx->setObjectName(QStringLiteral("MostraDescricaoCx"));
    for (QComboBox *c : {MostraDescricaoCC, MostraDescricaoCx}) {
        c->setMinimumWidth(200);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(18);
    }
    VlrParcRateio = new QLineEdit(this);
    VlrParcRateio->setObjectName(QStringLiteral("VlrParcRateio"));
    VlrParcRateio->setAlignment(Qt::AlignRight);
    VlrParcRateio->setFixedWidth(110);
    VlrParcRateio->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9.]{0,13}(,[0-9]{0,2})?")), VlrParcRateio));
    auto *lbCentro = new QLabel(QStringLiteral("Centro de Custo"), this);
    auto *lbConta = new QLabel(QStringLiteral("Conta Caixa"), this);
    auto *lbValor = new QLabel(QStringLiteral("Valor"), this);
    lbCentro->setBuddy(CodCentroCusto);
    lbConta->setBuddy(CodContaCaixa);
    lbValor->setBuddy(VlrParcRateio);
    entrada->addWidget(lbCentro);
    entrada->addWidget(CodCentroCusto);
    entrada->addWidget(MostraDescricaoCC, 1);
    entrada->addSpacing(8);
    entrada->addWidget(lbConta);
    entrada->addWidget(CodContaCaixa);
    entrada->addWidget(MostraDescricaoCx, 1);
    entrada->addSpacing(8);
    entrada->addWidget(lbValor);
    entrada->addWidget(VlrParcRateio);
    raiz->addLayout(entrada);

    auto *botoes = new QHBoxLayout;
    BtIncluir = botao(this, "BtIncluir", QStringLiteral("&Inclusão"), QStringLiteral("F2 - Incluir"));
    BtAlterar = botao(this, "BtAlterar", QStringLiteral("&Alteração"), QStringLiteral("F3 - Alterar"));
    BtExcluir = botao(this, "BtExcluir", QStringLiteral("&Exclusão"), QStringLiteral("F4 - Excluir"));
    BtOk = botao(this, "BtOk", QStringLiteral("&OK"));
    BtCancelar = botao(this, "BtCancelar", QStringLiteral("&Cancelar"), QStringLiteral("<ESC> - Cancelar"));
    BtConfirma = botao(this, "BtConfirma", QStringLiteral("Co&nfirmar"),
                       QStringLiteral("F10 - Confirma a gravação dos dados"));
    BtCancel = botao(this, "BtCancel", QStringLiteral("Cance&lar"));
    BtVoltar = botao(this, "BtVoltar", QStringLiteral("&Sair"));
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtOk, BtCancelar})
        botoes->addWidget(b);
    botoes->addStretch();
    for (QPushButton *b : {BtConfirma, BtCancel, BtVoltar})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    // The focus order of the entry: code, its list, account, its list, value, OK.
    QWidget *anterior = nullptr;
    for (QWidget *w : std::initializer_list<QWidget *>{
             GridDocumentos, GridRateio, CodCentroCusto, MostraDescricaoCC, CodContaCaixa, MostraDescricaoCx,
             VlrParcRateio, BtOk, BtCancelar, BtIncluir, BtAlterar, BtExcluir, BtConfirma, BtCancel, BtVoltar,
             BtMostrarTodos}) {
        if (anterior)
            QWidget::setTabOrder(anterior, w);
        anterior = w;
    }

    shell::PLigaListaAoCodigo(
        CodCentroCusto, MostraDescricaoCC, [this] { CodContaCaixa->setFocus(); }, true);
    shell::PLigaListaAoCodigo(
        CodContaCaixa, MostraDescricaoCx, [this] { VlrParcRateio->setFocus(); }, true);

    connect(GridDocumentos, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && linha != m_estado.atual)
            selecionaDocumento(linha);
    });
    connect(GridDocumentos, &QTableWidget::cellClicked, this,
            [this](int linha) { selecionaDocumento(linha); });
    connect(GridRateio, &QTableWidget::currentCellChanged, this,
            [this](int linha) { selecionaLinha(linha); });
    connect(BtIncluir, &QPushButton::clicked, this, [this] { BtIncluirClick(); });
    connect(BtAlterar, &QPushButton::clicked, this, [this] { BtAlterarClick(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluirClick(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(BtConfirma, &QPushButton::clicked, this, [this] { BtConfirmaClick(); });
    connect(BtCancel, &QPushButton::clicked, this, [this] { BtCancelClick(); });
    connect(BtVoltar, &QPushButton::clicked, this, [this] { BtVoltarClick(); });
    connect(BtMostrarTodos, &QPushButton::clicked, this, [this] { BtMostrarTodosClick(); });

    const auto nadaNaGrade = [] { return true; }; // Enter does not leave a grid
    (new shell::TecladoDialogo(this))
        ->antesDosControles()
        .tecla(GridDocumentos, Qt::Key_Return, nadaNaGrade)
        .tecla(GridRateio, Qt::Key_Return, nadaNaGrade)
        .tecla(Qt::Key_F2, BtIncluir)
        .tecla(Qt::Key_F3, BtAlterar)
        .tecla(Qt::Key_F4, BtExcluir)
        .tecla(Qt::Key_F10, BtConfirma)
        .esc([this] { esc(); })
        .confere(CodCentroCusto, [this] { return FValidaCentroCusto(); })
        .confere(CodContaCaixa, [this] { return FValidaContaCaixa(); })
        .chegada(MostraDescricaoCC,
                 [this] {
                     if (CodCentroCusto->text().trimmed().isEmpty())
                         MostraDescricaoCC->showPopup();
                     else
                         CodContaCaixa->setFocus();
                 })
        .chegada(MostraDescricaoCx, [this] {
            if (digitosConta().isEmpty())
                MostraDescricaoCx->showPopup();
            else
                VlrParcRateio->setFocus();
        });

    habilitaCampos(false);
    BtConfirma->setEnabled(false);
    PHabilitaBotoes(true);
    resize(1000, 620);
}

QString TfrmRateio::digitosConta() const
{
    return CodContaCaixa->text().remove(u'.').trimmed();
}

void TfrmRateio::avisa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

void TfrmRateio::PCarregaDocumentoPagar(const QString &codEmpresa, const QString &tipoDocto,
                                        const QString &codDocto, const QString &codFornec,
                                        const QString &numOrd)
{
    aposCarga(m_estado.PCarregaDocumentoPagar(m_conexao, codEmpresa, tipoDocto, codDocto, codFornec, numOrd));
}

void TfrmRateio::PCarregaDocumentoReceber(const QString &codEmpresa, const QString &tipoDocto,
                                          const QString &codDocto, const QString &codCliente,
                                          const QString &numOrd)
{
    aposCarga(
        m_estado.PCarregaDocumentoReceber(m_conexao, codEmpresa, tipoDocto, codDocto, codCliente, numOrd));
}

void TfrmRateio::PCarregaListaDocumentos(std::vector<TDadosDocRateio> lista)
{
    m_estado.PCarregaListaDocumentos(m_conexao, std::move(lista));
    aposCarga({});
}

void TfrmRateio::aposCarga(const QString &aviso)
{
    PMostraDocumentos();
    if (!aviso.isEmpty())
        avisa(aviso);
}

void TfrmRateio::PMostraDocumentos()
{
    m_modoItem.clear();
    const int tipo = m_estado.tipoOrigem;
    lbAgente->setText(tipo == 2 || tipo == 4 ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    CodFornec->setText(m_estado.CodAgente);
    MostraFornec->setText(m_estado.NomeAgente);
    TipoDocto->setText(m_estado.TipoDocto);
    MostraTipoDoc->setText(m_estado.DescTipoDoc);
    std::vector<std::pair<QString, QString>> centros, contas;
    for (const auto &o : m_estado.centros)
        centros.emplace_back(o.Codigo, o.Descricao);
    for (const auto &o : m_estado.contas)
        contas.emplace_back(contaComMascara(o.Codigo), o.Descricao);
    shell::PPreencheListaCodigos(MostraDescricaoCC, centros, {});
    shell::PPreencheListaCodigos(MostraDescricaoCx, contas, {});

    const QSignalBlocker b(GridDocumentos);
    GridDocumentos->setRowCount(int(m_estado.documentos.size()));
    const QColor incompleto = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int i = 0; i < int(m_estado.documentos.size()); ++i) {
        const auto &d = m_estado.documentos[std::size_t(i)];
        GridDocumentos->setItem(i, 0, celula(d.dados.Documento));
        GridDocumentos->setItem(i, 1, celula(d.dados.DataVencimento.toString(QStringLiteral("dd/MM/yyyy"))));
        GridDocumentos->setItem(i, 2, celula(valorTexto(d.dados.Valor), true));
        GridDocumentos->setItem(i, 3,
                                celula(shell::formataMascara(QStringLiteral("0.00"), d.dados.Juros), true));
        for (int c = 0; c < GridDocumentos->columnCount(); ++c) {
            GridDocumentos->item(i, c)->setBackground(d.incompleto() ? incompleto : QColor(Qt::white));
            GridDocumentos->item(i, c)->setForeground(QColor(Qt::black));
        }
    }
    BtConfirma->setEnabled(m_estado.confirmaHabilitado);
    BtMostrarTodos->setEnabled(m_estado.relacionadosHabilitado && !m_estado.modoLista);
    habilitaCampos(false);
    limpaCampos();
    if (!m_estado.documentos.empty()) {
        GridDocumentos->setCurrentCell(std::clamp(m_estado.atual, 0, GridDocumentos->rowCount() - 1), 0);
        selecionaDocumento(GridDocumentos->currentRow());
    } else {
        GridRateio->setRowCount(0);
        vlrParcela->setText(valorTexto(Decimal()));
        vlrRateio->setText(valorTexto(Decimal()));
    }
    if (BtIncluir->isEnabled())
        BtIncluir->setFocus();
    else
        GridDocumentos->setFocus();
}

void TfrmRateio::selecionaDocumento(int linha)
{
    if (linha < 0 || linha >= int(m_estado.documentos.size()))
        return;
    m_estado.atual = linha;
    {
        const QSignalBlocker b(GridDocumentos);
        GridDocumentos->setCurrentCell(linha, std::max(0, GridDocumentos->currentColumn()));
    }
    vlrParcela->setText(valorTexto(m_estado.documentos[std::size_t(linha)].valorComJuros()));
    mostraLinhas();
}

void TfrmRateio::mostraLinhas()
{
    const auto &doc = m_estado.documentos[std::size_t(m_estado.atual)];
    const QSignalBlocker b(GridRateio);
    GridRateio->setCurrentCell(-1, -1); // no line shown until one is picked
    GridRateio->setRowCount(int(doc.dados.Contas.size()));
    for (int i = 0; i < int(doc.dados.Contas.size()); ++i) {
        const auto &c = doc.dados.Contas[std::size_t(i)];
        const auto descricao = [](const std::vector<OpcaoRateio> &v, const QString &codigo) {
            for (const auto &o : v)
                if (o.Codigo == codigo)
                    return o.Descricao;
            return QString();
        };
        QString descCentro = descricao(m_estado.centros, c.CentroCusto);
        if (descCentro.isEmpty())
            descCentro = FDescricaoCentroCusto(m_conexao, c.CentroCusto);
        QString descConta = descricao(m_estado.contas, c.ContaCx);
        if (descConta.isEmpty())
            descConta = FDescricaoContaCaixa(m_conexao, c.ContaCx);
        GridRateio->setItem(i, 0, celula(c.CentroCusto));
        GridRateio->setItem(i, 1, celula(descCentro));
        GridRateio->setItem(i, 2, celula(contaComMascara(c.ContaCx)));
        GridRateio->setItem(i, 3, celula(descConta));
        GridRateio->setItem(i, 4, celula(valorTexto(c.Valor), true));
    }
    vlrRateio->setText(valorTexto(doc.totalRateado()));
    // The colouring follows the lines typed.
    const QColor incompleto = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int c = 0; c < GridDocumentos->columnCount(); ++c)
        if (auto *item = GridDocumentos->item(m_estado.atual, c))
            item->setBackground(doc.incompleto() ? incompleto : QColor(Qt::white));
    m_linhaRateio = -1;
    limpaCampos();
}

void TfrmRateio::selecionaLinha(int linha)
{
    if (!m_modoItem.isEmpty() || m_estado.documentos.empty())
        return;
    const auto &contas = m_estado.documentos[std::size_t(m_estado.atual)].dados.Contas;
    if (linha < 0 || linha >= int(contas.size()))
        return;
    m_linhaRateio = linha;
    const auto &c = contas[std::size_t(linha)];
    CodCentroCusto->setText(c.CentroCusto);
    CodContaCaixa->setText(contaComMascara(c.ContaCx));
    VlrParcRateio->setText(shell::formataMascara(QStringLiteral("#0.00"), c.Valor));
}

void TfrmRateio::habilitaCampos(bool habilita)
{
    for (QWidget *w : std::initializer_list<QWidget *>{CodCentroCusto, MostraDescricaoCC, CodContaCaixa,
                                                       MostraDescricaoCx, VlrParcRateio, BtOk})
        w->setEnabled(habilita);
    GridRateio->setEnabled(!habilita);
    GridDocumentos->setEnabled(!habilita);
    PHabilitaBotoes(!habilita);
}

void TfrmRateio::PHabilitaBotoes(bool flag)
{
    const bool pode = BtConfirma->isEnabled();
    BtIncluir->setEnabled(flag && pode);
    BtAlterar->setEnabled(flag && pode);
    BtExcluir->setEnabled(flag && pode);
    BtCancelar->setEnabled(!flag && pode);
}

void TfrmRateio::limpaCampos()
{
    CodCentroCusto->clear();
    CodContaCaixa->clear();
    VlrParcRateio->clear();
}

bool TfrmRateio::FValidaCentroCusto()
{
    if (!CodCentroCusto->isEnabled() || CodCentroCusto->text().trimmed().isEmpty())
        return true; // blank: Enter goes to the list
    CodCentroCusto->setText(EstadoRateio::FNormalizaCentroCusto(CodCentroCusto->text()));
    if (m_estado.FCentroCustoValido(CodCentroCusto->text()))
        return true;
    avisa(shell::kMsgCentroCustoInvalido);
    CodCentroCusto->setFocus();
    return false;
}

bool TfrmRateio::FValidaContaCaixa()
{
    if (!CodContaCaixa->isEnabled() || digitosConta().isEmpty())
        return true;
    if (m_estado.FContaCaixaValida(digitosConta()))
        return true;
    avisa(shell::kMsgContaCaixaInvalida);
    CodContaCaixa->setFocus();
    return false;
}

void TfrmRateio::BtIncluirClick()
{
    if (!BtIncluir->isEnabled())
        return;
    m_modoItem = QStringLiteral("I");
    limpaCampos();
    habilitaCampos(true);
    CodCentroCusto->setFocus();
}

void TfrmRateio::BtAlterarClick()
{
    if (m_linhaRateio < 0 || VlrParcRateio->text().isEmpty()) {
        avisa(QStringLiteral("Selecione primeiro o documento a ser alterado."));
        GridRateio->setFocus();
        return;
    }
    m_modoItem = QStringLiteral("A");
    habilitaCampos(true);
    CodCentroCusto->setFocus();
}

void TfrmRateio::BtExcluirClick()
{
    if (m_linhaRateio < 0 || VlrParcRateio->text().isEmpty()) {
        avisa(QStringLiteral("Selecione primeiro o documento a ser excluído."));
        GridRateio->setFocus();
        return;
    }
    if (!shell::confirma(QStringLiteral("Confirmação"), shell::kMsgConfirmaExclusaoRegistro))
        return;
    m_modoItem = QStringLiteral("E");
    BtOkClick();
}

void TfrmRateio::BtOkClick()
{
    if (m_modoItem.isEmpty())
        return;
    // What is no number is refused as zero is.
    const Decimal valor = shell::FValorDigitado(VlrParcRateio->text(), 2);
    const QString centro = EstadoRateio::FNormalizaCentroCusto(CodCentroCusto->text());
    const RecusaLinha r =
        m_estado.FValidaLancamento(m_modoItem, centro, digitosConta(), valor, m_linhaRateio);
    if (r.recusada()) {
        avisa(r.texto);
        if (m_modoItem == QLatin1String("E")) {
            m_modoItem.clear();
            return;
        }
        switch (r.foco) {
        case RecusaLinha::CentroCusto:
            CodCentroCusto->setFocus();
            break;
        case RecusaLinha::ContaCaixa:
            CodContaCaixa->setFocus();
            break;
        case RecusaLinha::Valor:
            VlrParcRateio->clear();
            VlrParcRateio->setFocus();
            break;
        case RecusaLinha::Nenhum:
            CodCentroCusto->setFocus();
            break;
        }
        return;
    }
    m_estado.PAplicaLinha(m_modoItem, m_linhaRateio, {centro, digitosConta(), valor});
    m_modoItem.clear();
    habilitaCampos(false);
    mostraLinhas();
    BtIncluir->setFocus();
}

void TfrmRateio::BtCancelarClick()
{
    m_modoItem.clear();
    limpaCampos();
    habilitaCampos(false);
    m_linhaRateio = -1;
    BtIncluir->setFocus();
}

void TfrmRateio::BtConfirmaClick()
{
    if (!BtConfirma->isEnabled())
        return;
    // A line still being typed goes in first (through its checks), so nothing typed is lost.
    if (!m_modoItem.isEmpty()) {
        BtOkClick();
        if (!m_modoItem.isEmpty())
            return;
    }
    const ResultadoRateio r = PConfirmaRateio(m_conexao, m_estado);
    if (!r.concluido) {
        // Refused: the document at fault is the one on screen.
        if (r.recusa.tipo != shell::TipoMensagem::Erro) {
            selecionaDocumento(m_estado.atual);
            avisa(r.recusa.texto);
        } else {
            shell::mostraRecusa(this, r.recusa);
        }
        return;
    }
    if (r.gravado)
        shell::mostraAvisos(r.recusa.avisos);
    accept();
}

void TfrmRateio::BtCancelClick()
{
    if (!shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Deseja cancelar todas alterações?")))
        return;
    m_modoItem.clear();
    m_estado.PCancelaTudo(m_conexao);
    PMostraDocumentos();
}

void TfrmRateio::BtVoltarClick()
{
    reject();
}

void TfrmRateio::reject()
{
    // Sair and the window's close lose typed lines only when the user says so.
    if (m_estado.rateioAlterado &&
        !shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Deseja cancelar todas alterações?")))
        return;
    QDialog::reject();
}

void TfrmRateio::BtMostrarTodosClick()
{
    if (m_estado.rateioAlterado) {
        avisa(m_estado.FMostrarRelacionados(m_conexao));
        return;
    }
    aposCarga(m_estado.FMostrarRelacionados(m_conexao));
    BtMostrarTodos->setEnabled(false);
    GridDocumentos->setFocus();
}

void TfrmRateio::esc()
{
    if (BtCancelar->isEnabled())
        BtCancelarClick();
    else if (m_estado.rateioAlterado)
        BtCancelClick();
    else
        reject();
}

} // namespace shell
