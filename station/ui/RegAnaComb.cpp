#include "RegAnaComb.h"
#include "RelRecebe.h"

#include "station/DescricaoAnalisesCombustivel.h"

#include "printing/ui/RelatoriosTexto.h"
#include "products/ui/PesqProduto.h"
#include "registers/AcessoCadastros.h"
#include "registers/ui/Parceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "registers/ui/PesquisaTransportadora.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "suppliers/ui/Fornecedores.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

namespace posto {

using shell::Botao;
using shell::ModoTela;
using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

const QString kNaoCadastrado = QStringLiteral("Registro com o código referente não cadastrado!");

void informa(const QString &texto)
{
    mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

void avisa(const QString &texto)
{
    mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

// A code as it is kept: blank stays blank, anything else zero-padded.
QString preenchido(const QString &codigo, int largura)
{
    return codigo.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(codigo.trimmed(), largura);
}

// A refused field emptied and given the focus.
bool recusa(QLineEdit *e)
{
    e->clear();
    e->setFocus();
    return false;
}

QDate dataDigitada(const QLineEdit *e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QLineEdit *campoData(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return e;
}

} // namespace

TFPesqAnaComb::TFPesqAnaComb(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FPesqAnaComb"));
    setWindowTitle(QStringLiteral("Pesquisa Análise Comb."));
    setModal(true);
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Período para pesquisa:"), this));
    auto *datas = new QHBoxLayout;
    DataIni = campoData(this, "DataIni");
    DataFim = campoData(this, "DataFim");
    datas->addWidget(DataIni);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(DataFim);
    datas->addStretch();
    raiz->addLayout(datas);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *b : {BtOk, BtCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] {
        const QDate ini = dataDigitada(DataIni), fim = dataDigitada(DataFim);
        if (!ini.isValid()) {
            shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Data inicial"),
                                  QStringLiteral("A Data inicial não pode ficar em branco."));
            DataIni->setFocus();
            return;
        }
        if (!fim.isValid()) {
            shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Data final"),
                                  QStringLiteral("A Data final não pode ficar em branco."));
            DataFim->setFocus();
            return;
        }
        if (ini > fim) {
            shell::mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Alerta"),
                                  QStringLiteral("Data Inicial não pode ser maior que Data Final."));
            DataIni->setFocus();
            return;
        }
        m_periodo = std::pair{ini, fim};
        accept();
    });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    (new shell::TecladoDialogo(this))->antesDosControles();
}

std::optional<std::pair<QDate, QDate>> TFPesqAnaComb::FEscolhePeriodo(QWidget *pai, const QDate &inicial)
{
    TFPesqAnaComb d(pai);
    d.DataIni->setText(inicial.toString(QStringLiteral("dd/MM/yyyy")));
    d.DataFim->setText(inicial.toString(QStringLiteral("dd/MM/yyyy")));
    d.DataIni->setFocus();
    return d.exec() == QDialog::Accepted ? d.m_periodo : std::nullopt;
}

TFRegAnaComb::TFRegAnaComb(QWidget *parent)
    : shell::TFrmCadastroBasico(&descricaoAnalisesCombustivel(), parent)
{
    NFRecebe = qobject_cast<QLineEdit *>(CampoChave());
    DataEmissao = qobject_cast<QLineEdit *>(editor(QStringLiteral("EMISREC")));
    GridRecebe = GridPesq();
    BtIncluir = botao(Botao::Incluir);
    BtAlterar = botao(Botao::Alterar);
    BtExcluir = botao(Botao::Excluir);
    BtConsulta = botao(Botao::Consulta);
    BtImprime = botaoDescrito(QStringLiteral("BtImprime"));
    BtPesquisa = botao(Botao::Pesquisa);
    BtOk = botao(Botao::Ok);
    BtCancelar = botao(Botao::Cancelar);
    BtVoltar = botao(Botao::Voltar);
    BtSair = botao(Botao::Sair);
    ligaBotao(QStringLiteral("BtImprime"), [this] { BtImprimeClick(); });
    // What the number asks in each mode, beside the mode's name.
    painelStatus(1)->setMaximumWidth(QWIDGETSIZE_MAX);
    painelStatus(1)->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral(
                                         "Informe o Número do Registro desejado para consulta. ")) +
                                     12);

    Item = new QGroupBox(QStringLiteral("Ítem"), this);
    Item->setObjectName(QStringLiteral("Item"));
    auto *itemLayout = new QVBoxLayout(Item);
    PaginasItem = new QStackedWidget(Item);
    PaginasItem->setObjectName(QStringLiteral("PaginasItem"));
    itemLayout->addWidget(PaginasItem, 1);
    GridAnaComb = new QTableWidget(0, 6, PaginasItem);
    GridAnaComb->setObjectName(QStringLiteral("GridAnaComb"));
    GridAnaComb->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Nome do Produto"), QStringLiteral("Nota Fiscal Prod."),
         QStringLiteral("Vol. Recebido"), QStringLiteral("Coleta"), QStringLiteral("Lacre")});
    GridAnaComb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridAnaComb->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridAnaComb->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each title whole (bold over the current row), the product's name taking the rest.
    for (int c = 0; c < 6; ++c)
        GridAnaComb->horizontalHeader()->setSectionResizeMode(c, c == 1 ? QHeaderView::Stretch
                                                                        : QHeaderView::ResizeToContents);
    PaginasItem->addWidget(GridAnaComb);
    EditorItem = new QWidget(PaginasItem);
    EditorItem->setObjectName(QStringLiteral("EditorItem"));
    PaginasItem->addWidget(EditorItem);
    auto *grade = new QGridLayout(EditorItem);
    grade->setContentsMargins(0, 0, 0, 0);
    int pos = 0;
    const auto campo = [&](QLineEdit *&e, const char *nome, const char *rotulo, int largura,
                           bool maiusculo = false) {
        e = new QLineEdit(EditorItem);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(largura);
        if (maiusculo)
            connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                const int c = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(c);
            });
        grade->addWidget(new QLabel(QString::fromUtf8(rotulo), EditorItem), pos / 3, (pos % 3) * 2);
        grade->addWidget(e, pos / 3, (pos % 3) * 2 + 1);
        ++pos;
    };
    campo(CodProd, "CodProd", "Produto:", 6);
    MostraProd = new QLabel(EditorItem);
    MostraProd->setObjectName(QStringLiteral("MostraProd"));
    grade->addWidget(MostraProd, 0, 2, 1, 4);
    pos = 3;
    campo(NFProd, "NFProd", "Nota Fiscal:", 8);
    Quantidade = new shell::EditorValor(2, EditorItem, false);
    Quantidade->setObjectName(QStringLiteral("Quantidade"));
    grade->addWidget(new QLabel(QStringLiteral("Quantidade:"), EditorItem), 1, 2);
    grade->addWidget(Quantidade, 1, 3);
    ++pos;
    campo(Coleta, "Coleta", "Coleta:", 20);
    campo(Lacre, "Lacre", "Lacre:", 20);
    // "+" opens the register itself, beside the form, to add one not registered yet.
    const auto botaoCadastro = [&](const char *nome, const char *dica) {
        auto *b = new QPushButton(QStringLiteral("+"), EditorItem);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(dica));
        b->setAutoDefault(false);
        return b;
    };
    // The supplier and the carrier each on a row of their own, the name filling the rest of it.
    pos = (pos + 2) / 3 * 3;
    campo(CodFornec, "CodFornec", "Distribuidor:", 6);
    MostraFornec = new QLabel(EditorItem);
    MostraFornec->setObjectName(QStringLiteral("MostraFornec"));
    grade->addWidget(MostraFornec, pos / 3, 2, 1, 3);
    BtIncluiFornec = botaoCadastro("BtIncluiFornec", "Cadastrar distribuidor");
    grade->addWidget(BtIncluiFornec, pos / 3, 5, Qt::AlignLeft);
    pos += 2;
    campo(CodTrans, "CodTrans", "Transportador:", 4);
    MostraTrans = new QLabel(EditorItem);
    MostraTrans->setObjectName(QStringLiteral("MostraTrans"));
    grade->addWidget(MostraTrans, pos / 3, 2, 1, 3);
    BtIncluiTransp = botaoCadastro("BtIncluiTransp", "Cadastrar transportador");
    grade->addWidget(BtIncluiTransp, pos / 3, 5, Qt::AlignLeft);
    pos += 2;
    campo(Placa, "Placa", "Placa:", 8, true);
    Placa->setInputMask(QStringLiteral(">AAA-9999;_"));
    campo(Motorista, "Motorista", "Motorista:", 30, true);
    campo(RGMotorista, "RGMotorista", "RG Motorista:", 18, true);
    campo(Analista, "Analista", "Analista:", 30, true);
    campo(RespRecebe, "RespRecebe", "Resp. Recebimento:", 30, true);
    campo(Aspecto, "Aspecto", "Aspecto:", 15);
    campo(CorProd, "CorProd", "Cor:", 10);
    campo(Densidade, "Densidade", "Densidade 20/4ºC:", 10);
    campo(Massa, "Massa", "Massa Específica:", 10);
    campo(TeorGasol, "TeorGasol", "Teor Álcool Gas.:", 10);
    campo(TeorAEHC, "TeorAEHC", "Teor Álcool AEHC:", 10);
    auto *botoesItem = new QHBoxLayout;
    const auto botaoItem = [&](QPushButton *&b, const char *nome, const char *legenda) {
        b = new QPushButton(QString::fromUtf8(legenda), Item);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoesItem->addWidget(b);
    };
    botaoItem(BtIncItem, "BtIncItem", "Incluir Ítem");
    BtIncItem->setToolTip(QStringLiteral("Incluir Item"));
    botaoItem(BtAltItem, "BtAltItem", "Alterar Ítem");
    botaoItem(BtExcItem, "BtExcItem", "Excluir Ítem");
    botaoItem(BtOkItem, "BtOkItem", "Ok Ítem");
    botaoItem(BtCancItem, "BtCancItem", "Cancelar Ítem");
    botoesItem->addStretch();
    itemLayout->addLayout(botoesItem);
    // The items are the form's: the machine neither clears nor enables them.
    Item->setProperty("Tag", 99);
    for (QWidget *w : Item->findChildren<QWidget *>())
        w->setProperty("Tag", 99);
    definePainel(Item, Qt::Vertical);

    connect(BtIncluiFornec, &QPushButton::clicked, this, [] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto *f = shell::janelaUnica<fornecedores::TFCdForne>([] { return new fornecedores::TFCdForne; });
        QApplication::restoreOverrideCursor();
        f->mostra();
    });
    connect(BtIncluiTransp, &QPushButton::clicked, this, [] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto *f = shell::janelaUnica<cadastros::TFCadTrans>([] { return new cadastros::TFCadTrans; });
        QApplication::restoreOverrideCursor();
        f->mostra();
    });
    connect(CodProd, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.trimmed().isEmpty())
            MostraProd->clear();
    });
    connect(CodFornec, &QLineEdit::textChanged, this, [this](const QString &t) {
        MostraFornec->setText(
            CnCorvane() && !t.trimmed().isEmpty()
                ? shell::nomePorCodigo(*CnCorvane(), shell::pesquisaFornecedores(), preenchido(t, 6))
                      .trimmed()
                : QString());
    });
    connect(CodTrans, &QLineEdit::textChanged, this, [this](const QString &t) {
        const auto transp = CnCorvane() && !t.trimmed().isEmpty()
                                ? cadastros::FTransportadoraNFe(*CnCorvane(), preenchido(t, 4))
                                : std::nullopt;
        MostraTrans->setText(transp ? transp->nome : QString());
    });
    connect(BtIncItem, &QPushButton::clicked, this, [this] { BtIncItemClick(); });
    connect(BtAltItem, &QPushButton::clicked, this, [this] { BtAltItemClick(); });
    connect(BtExcItem, &QPushButton::clicked, this, [this] { BtExcItemClick(); });
    connect(BtOkItem, &QPushButton::clicked, this, [this] { BtOkItemClick(); });
    connect(BtCancItem, &QPushButton::clicked, this, [this] { BtCancItemClick(); });
    PCarregaGridItens();
    PHabilitaItens(false);
}

bool TFRegAnaComb::editaItens() const
{
    return Modo() == ModoTela::Inclusao || (Modo() == ModoTela::Alteracao && m_carregado);
}

void TFRegAnaComb::PLimpaCampos(QObject *componente)
{
    shell::TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    m_carregado = false;
    m_editandoItem = false;
    m_itemEditado = -1;
    m_recibo = {};
    m_lido.reset();
    PMostraItem({});
    PCarregaGridItens();
}

void TFRegAnaComb::PMostraBotoes()
{
    // An inclusion shows the number it proposes and the day's date; the number is given on saving.
    if (Modo() == ModoTela::Inclusao && NFRecebe->text().trimmed().isEmpty()) {
        NFRecebe->setText(CnCorvane() ? FProximoRecibo(*CnCorvane()) : QString());
        if (DataEmissao->text().remove(u'/').trimmed().isEmpty())
            DataEmissao->setText(shell::sessaoAtual().DataMovAtual);
    }
    if (Modo() != ModoTela::Consulta)
        m_imprimeAposConsulta = false;
    static const std::map<ModoTela, QString> dicas = {
        {ModoTela::Alteracao,
         QStringLiteral("Para alterar dados do Registo. Informe o número no campo especificado.")},
        {ModoTela::Exclusao,
         QStringLiteral("Para excluir Registro. Informe o número no campo especificado.")},
        {ModoTela::Consulta, QStringLiteral("Informe o Número do Registro desejado para consulta. ")}};
    const auto dica = dicas.find(Modo());
    painelStatus(1)->setText(maquina().estado() == shell::EstadoCadastro::AguardaChave && dica != dicas.end()
                                 ? dica->second
                                 : QString());
    habilitaImprime();
    PHabilitaItens(m_editandoItem && editaItens());
}

void TFRegAnaComb::habilitaImprime()
{
    // Idle (it asks the number), or on a receipt consulted or chosen; not while a number is awaited.
    const bool mostrado = (Modo() == ModoTela::Consulta || Modo() == ModoTela::Pesquisa) && m_carregado;
    QString nivel;
    FNivelAcesso(nivel);
    BtImprime->setEnabled((Modo() == ModoTela::Nenhum || mostrado) && nivel >= QStringLiteral("1"));
}

bool TFRegAnaComb::FLocalizaChave()
{
    m_lido.reset();
    if (!CnCorvane())
        return false;
    NFRecebe->setText(FNumeroRecibo(NFRecebe->text()));
    m_lido = FLeRecibo(*CnCorvane(), shell::sessaoAtual().CodEmpresaAtual, NFRecebe->text());
    return m_lido.has_value();
}

void TFRegAnaComb::PMostraDados()
{
    // A pick in the search grid: the receipt of the row chosen.
    if (Modo() == ModoTela::Pesquisa && CnCorvane()) {
        const int linha = GridRecebe->currentRow();
        const QTableWidgetItem *i = linha >= 0 ? GridRecebe->item(linha, 0) : nullptr;
        m_lido = i ? FLeRecibo(*CnCorvane(), shell::sessaoAtual().CodEmpresaAtual, i->text()) : std::nullopt;
    }
    if (!m_lido)
        return;
    m_recibo = *m_lido;
    m_carregado = true;
    NFRecebe->setText(m_recibo.numero);
    DataEmissao->setText(m_recibo.emissao.toString(QStringLiteral("dd/MM/yyyy")));
    PCarregaGridItens();
    PHabilitaItens(false);
    habilitaImprime();
    if (m_imprimeAposConsulta) {
        m_imprimeAposConsulta = false;
        // Printed once the consultation has shown it.
        QMetaObject::invokeMethod(
            this, [this] { BtImprimeClick(); }, Qt::QueuedConnection);
    }
}

bool TFRegAnaComb::FValidaDados()
{
    if (!dataDigitada(DataEmissao).isValid()) {
        avisa(QStringLiteral("Data Emissão inválida.  "));
        DataEmissao->setFocus();
        return false;
    }
    return true;
}

void TFRegAnaComb::PGravaDados()
{
    if (!CnCorvane())
        return;
    ReciboAnalise r = m_recibo;
    r.emissao = dataDigitada(DataEmissao);
    const bool novo = Modo() == ModoTela::Inclusao;
    if (novo)
        r.numero.clear(); // the next free number when it is written
    const QString n = PGravaRecibo(*CnCorvane(), shell::sessaoAtual().CodEmpresaAtual, r);
    if (novo && n != NFRecebe->text())
        informa(QStringLiteral("Recebimento gravado com o número ") + n + QStringLiteral("."));
    NFRecebe->setText(n);
}

void TFRegAnaComb::PExcluiRegistroAtual()
{
    if (CnCorvane() && m_carregado)
        PExcluiRecibo(*CnCorvane(), shell::sessaoAtual().CodEmpresaAtual, m_recibo.numero);
}

bool TFRegAnaComb::perguntaExclusao(const QString &pergunta)
{
    return shell::confirma(QStringLiteral("Confirmação"), QString(pergunta).arg(m_recibo.numero));
}

void TFRegAnaComb::PPreencheGradePesquisa()
{
    GridRecebe->clear();
    GridRecebe->setColumnCount(2);
    GridRecebe->setHorizontalHeaderLabels(
        {QStringLiteral("Número do Recebimento"), QStringLiteral("Data do Recebimento")});
    GridRecebe->setRowCount(0);
    if (!CnCorvane())
        return;
    const auto periodo = TFPesqAnaComb::FEscolhePeriodo(this, shell::sessaoAtual().dataMovimento());
    window()->activateWindow();
    if (!periodo)
        return;
    const std::vector<ReciboListado> l =
        FPesquisaRecibos(*CnCorvane(), shell::sessaoAtual().CodEmpresaAtual, periodo->first, periodo->second);
    GridRecebe->setRowCount(int(l.size()));
    for (int i = 0; i < int(l.size()); ++i) {
        auto *numero = new QTableWidgetItem(l[std::size_t(i)].numero);
        numero->setData(Qt::UserRole, QStringList{l[std::size_t(i)].numero, QString()});
        GridRecebe->setItem(i, 0, numero);
        GridRecebe->setItem(
            i, 1, new QTableWidgetItem(l[std::size_t(i)].emissao.toString(QStringLiteral("dd/MM/yyyy"))));
    }
    GridRecebe->resizeColumnsToContents();
    if (!l.empty())
        GridRecebe->selectRow(0);
}

void TFRegAnaComb::PHabilitaItens(bool editor)
{
    const bool edita = editaItens();
    for (QWidget *w : Item->findChildren<QLineEdit *>())
        w->setEnabled(editor);
    Quantidade->setEnabled(editor);
    PaginasItem->setCurrentWidget(editor ? EditorItem : static_cast<QWidget *>(GridAnaComb));
    BtIncluiFornec->setEnabled(edita);
    BtIncluiTransp->setEnabled(edita);
    CodProd->setEnabled(editor && m_itemEditado < 0);
    BtIncItem->setEnabled(edita && !editor);
    BtAltItem->setEnabled(edita && !editor && !m_recibo.itens.empty());
    BtExcItem->setEnabled(edita && !editor && !m_recibo.itens.empty());
    BtOkItem->setEnabled(editor);
    BtCancItem->setEnabled(editor);
    m_editandoItem = editor;
}

void TFRegAnaComb::PCarregaGridItens()
{
    GridAnaComb->setRowCount(int(m_recibo.itens.size()));
    for (int l = 0; l < int(m_recibo.itens.size()); ++l) {
        const ItemAnalise &i = m_recibo.itens[std::size_t(l)];
        const QString nome =
            CnCorvane() ? shell::nomePorCodigo(*CnCorvane(), shell::pesquisaProdutos(), i.codProd).trimmed()
                        : QString();
        const QString valores[] = {i.codProd, nome,
                                   i.nfProd,  i.volProd.normalizado().texto().replace(u'.', u','),
                                   i.coleta,  i.lacre};
        for (int c = 0; c < 6; ++c)
            GridAnaComb->setItem(l, c, new QTableWidgetItem(valores[c]));
    }
    if (!m_recibo.itens.empty())
        GridAnaComb->selectRow(0);
}

void TFRegAnaComb::PMostraItem(const ItemAnalise &i)
{
    CodProd->setText(i.codProd);
    MostraProd->setText(
        CnCorvane() && !i.codProd.isEmpty()
            ? shell::nomePorCodigo(*CnCorvane(), shell::pesquisaProdutos(), i.codProd).trimmed()
            : QString());
    NFProd->setText(i.nfProd);
    Quantidade->defineValor(i.volProd);
    Coleta->setText(i.coleta);
    Lacre->setText(i.lacre);
    CodFornec->setText(i.codFornec);
    CodTrans->setText(i.codTransp);
    Placa->setText(i.placa);
    Motorista->setText(i.motorista);
    RGMotorista->setText(i.rgMotorista);
    Analista->setText(i.analista);
    RespRecebe->setText(i.resPreCebe);
    Aspecto->setText(i.aspecto);
    CorProd->setText(i.corProduto);
    Densidade->setText(i.densidade);
    Massa->setText(i.massa);
    TeorGasol->setText(i.teorGasol);
    TeorAEHC->setText(i.teorAEHC);
}

void TFRegAnaComb::BtIncItemClick()
{
    m_itemEditado = -1;
    PMostraItem({});
    PHabilitaItens(true);
    CodProd->setFocus();
}

void TFRegAnaComb::BtAltItemClick()
{
    const int l = GridAnaComb->currentRow();
    if (l < 0 || l >= int(m_recibo.itens.size()))
        return;
    m_itemEditado = l;
    PMostraItem(m_recibo.itens[std::size_t(l)]);
    PHabilitaItens(true);
    NFProd->setFocus();
}

void TFRegAnaComb::BtExcItemClick()
{
    const int l = GridAnaComb->currentRow();
    if (l < 0 || l >= int(m_recibo.itens.size()) ||
        !shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma a Exclusão do Ítem ?")))
        return;
    m_recibo.itens.erase(m_recibo.itens.begin() + l);
    PCarregaGridItens();
    PHabilitaItens(false);
}

bool TFRegAnaComb::BtOkItemClick()
{
    if (!CnCorvane())
        return false;
    const QString cod = preenchido(CodProd->text(), 6);
    if (cod.isEmpty()) {
        avisa(QStringLiteral("Produto deve ser informado!!"));
        CodProd->setFocus();
        return false;
    }
    if (m_itemEditado < 0) {
        const std::optional<QString> nome =
            shell::nomeCadastrado(*CnCorvane(), shell::pesquisaProdutos(), cod);
        if (!nome) {
            informa(QStringLiteral("Produto não Cadastrado!"));
            return recusa(CodProd);
        }
        for (const ItemAnalise &i : m_recibo.itens)
            if (i.codProd == cod) {
                avisa(QStringLiteral("Produto já cadastrado em um Ítem ! "));
                return recusa(CodProd);
            }
    }
    const QString fornec = preenchido(CodFornec->text(), 6);
    if (!fornec.isEmpty() && !shell::nomeCadastrado(*CnCorvane(), shell::pesquisaFornecedores(), fornec)) {
        informa(QStringLiteral("Não existe fornecedor com o código informado!"));
        return recusa(CodFornec);
    }
    const QString transp = preenchido(CodTrans->text(), 4);
    if (!transp.isEmpty() && !cadastros::FTransportadoraCadastrada(*CnCorvane(), transp)) {
        informa(QStringLiteral("Não existe transportadora com o código informado!"));
        return recusa(CodTrans);
    }
    const NotaDoItem nota = FNotaDoItem(NFProd->text());
    if (!shell::mostraRecusa(this, nota))
        return false;
    ItemAnalise i;
    i.codProd = cod;
    i.nfProd = nota.numero;
    i.volProd = Quantidade->valor();
    i.coleta = Coleta->text().left(20);
    i.lacre = Lacre->text().left(20);
    i.codFornec = fornec;
    i.codTransp = transp;
    i.placa = FPlacaGravada(Placa->text());
    i.motorista = Motorista->text();
    i.rgMotorista = RGMotorista->text();
    i.analista = Analista->text();
    i.resPreCebe = RespRecebe->text();
    i.aspecto = Aspecto->text();
    i.corProduto = CorProd->text();
    i.densidade = Densidade->text();
    i.massa = Massa->text();
    i.teorGasol = TeorGasol->text();
    i.teorAEHC = TeorAEHC->text();
    if (m_itemEditado < 0)
        m_recibo.itens.push_back(i);
    else
        m_recibo.itens[std::size_t(m_itemEditado)] = i;
    PMostraItem({});
    m_itemEditado = -1;
    PCarregaGridItens();
    PHabilitaItens(false);
    BtOk->setFocus();
    return true;
}

void TFRegAnaComb::BtCancItemClick()
{
    PMostraItem({});
    m_itemEditado = -1;
    PHabilitaItens(false);
}

void TFRegAnaComb::BtImprimeClick()
{
    if (!CnCorvane())
        return;
    if (!m_carregado) {
        // The receipt to print is asked as a consultation first; its number confirmed prints it.
        executa([this] { maquina().clica(Botao::Consulta); });
        m_imprimeAposConsulta = Modo() == ModoTela::Consulta;
        return;
    }
    const int modelo = TFRelRecebe::FEscolheModelo(this);
    // The register comes to the front again, whatever was chosen.
    window()->activateWindow();
    if (modelo == 0)
        return;
    const QString empresa = shell::sessaoAtual().CodEmpresaAtual, numero = m_recibo.numero;
    db::Conexao &c = *CnCorvane();
    impressao::FExecutaRelatorioTexto(
        c, QStringLiteral("FRegAnaComb"), [&](impressao::TPrintFast &pf) { PPreparaModelo(pf, modelo); },
        [&](impressao::TPrintFast &pf) {
            if (modelo == 5)
                PImprimeModelo5(c, pf, empresa, numero);
            else
                PImprimeModelo6(c, pf, empresa, numero);
        },
        false);
}

void TFRegAnaComb::voltaAoCampo(QLineEdit *campo)
{
    // The search closed: the register is the window typed in again.
    window()->activateWindow();
    campo->setFocus();
}

bool TFRegAnaComb::FConfereProduto()
{
    if (!CnCorvane())
        return true;
    if (CodProd->text().trimmed().isEmpty()) {
        const std::optional<produtos::ProdutoPesquisado> p = produtos::FPesquisaProduto(this, CnCorvane());
        voltaAoCampo(CodProd);
        if (!p)
            return false;
        CodProd->setText(p->codProd);
    }
    const QString cod = preenchido(CodProd->text(), 6);
    const std::optional<QString> nome = shell::nomeCadastrado(*CnCorvane(), shell::pesquisaProdutos(), cod);
    if (!nome) {
        informa(QStringLiteral("Produto não Cadastrado!"));
        return recusa(CodProd);
    }
    CodProd->setText(cod);
    MostraProd->setText(nome->trimmed());
    if (m_itemEditado < 0)
        for (const ItemAnalise &i : m_recibo.itens)
            if (i.codProd == cod) {
                avisa(QStringLiteral("Produto já cadastrado em um Ítem ! "));
                return recusa(CodProd);
            }
    return true;
}

bool TFRegAnaComb::FConfereNotaProduto()
{
    const NotaDoItem nota = FNotaDoItem(NFProd->text());
    if (!shell::mostraRecusa(this, nota))
        return false;
    NFProd->setText(nota.numero);
    return true;
}

bool TFRegAnaComb::FConfereFornecedor()
{
    if (!CnCorvane())
        return true;
    if (CodFornec->text().trimmed().isEmpty()) {
        const std::optional<shell::ItemPesquisa> f = cadastros::TFPesqFornece::FEscolhe(this, CnCorvane());
        voltaAoCampo(CodFornec);
        if (!f)
            return false;
        CodFornec->setText(f->codigo);
    }
    const QString cod = preenchido(CodFornec->text(), 6);
    if (!shell::nomeCadastrado(*CnCorvane(), shell::pesquisaFornecedores(), cod)) {
        informa(QStringLiteral("Não existe fornecedor com o código informado!"));
        return recusa(CodFornec);
    }
    CodFornec->setText(cod);
    return true;
}

bool TFRegAnaComb::FConfereTransportadora()
{
    if (!CnCorvane())
        return true;
    if (CodTrans->text().trimmed().isEmpty()) {
        const std::optional<cadastros::TransportadoraEscolhida> t =
            cadastros::TFPesqTransportadora::FEscolhe(this, *CnCorvane());
        voltaAoCampo(CodTrans);
        if (!t)
            return false;
        CodTrans->setText(t->codigo);
    }
    const QString cod = preenchido(CodTrans->text(), 4);
    if (!cadastros::FTransportadoraCadastrada(*CnCorvane(), cod)) {
        informa(QStringLiteral("Não existe transportadora com o código informado!"));
        return recusa(CodTrans);
    }
    CodTrans->setText(cod);
    return true;
}

bool TFRegAnaComb::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    const std::pair<QLineEdit *, bool (TFRegAnaComb::*)()> codigos[] = {
        {CodProd, &TFRegAnaComb::FConfereProduto},
        {NFProd, &TFRegAnaComb::FConfereNotaProduto},
        {CodFornec, &TFRegAnaComb::FConfereFornecedor},
        {CodTrans, &TFRegAnaComb::FConfereTransportadora}};
    for (const auto &[campo, confere] : codigos)
        if (foco == campo && campo->isEnabled()) {
            // The window's own focus: right after a search closes the window may not be active yet.
            if ((this->*confere)() && window()->focusWidget() == campo) {
                // Past the register's "+" beside the code: Enter goes field to field.
                if (campo == CodFornec)
                    CodTrans->setFocus(Qt::TabFocusReason);
                else if (campo == CodTrans)
                    Placa->setFocus(Qt::TabFocusReason); // the masked plate typed from its start
                else
                    focusNextChild();
            }
            return true;
        }
    if (foco == TeorAEHC) {
        BtOkItem->setFocus();
        return true;
    }
    if (foco && EditorItem->isAncestorOf(foco)) {
        focusNextChild();
        return true;
    }
    // From the header (or the grid of items) on to the first item to type.
    if (foco == GridAnaComb && BtIncItem->isEnabled()) {
        BtIncItem->setFocus();
        return true;
    }
    const bool tratado = shell::TFrmCadastroBasico::FTeclaEnter(tecla);
    if (foco == DataEmissao && QApplication::focusWidget() == GridAnaComb && BtIncItem->isEnabled())
        BtIncItem->setFocus();
    return tratado;
}

bool TFRegAnaComb::FTeclaEsc(int &tecla)
{
    if (m_editandoItem) {
        BtCancItemClick();
        return true;
    }
    if (BtCancelar->isEnabled()) {
        BtCancelar->click();
        return true;
    }
    if (BtVoltar->isVisible() && BtVoltar->isEnabled()) {
        BtVoltar->click();
        return true;
    }
    return shell::TFrmCadastroBasico::FTeclaEsc(tecla);
}

} // namespace posto
