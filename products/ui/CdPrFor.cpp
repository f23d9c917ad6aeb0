#include "CdPrFor.h"

#include "JanelaCompanhia.h"

#include "PesqProduto.h"
#include "products/LocalizaPorChave.h"
#include "products/PesquisaProduto.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/ui/JanelaFilha.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/NiveisAcesso.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace produtos {

namespace {

const QString kInclusao = QStringLiteral("Inclusão de Fornecedores");

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

// The grid's editing, committed so that a key acting on the lines sees what was typed.
class GradeFornecedores : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;
    void terminaEdicao()
    {
        QWidget *editor = QApplication::focusWidget();
        if (state() != EditingState || !editor || editor == this || !isAncestorOf(editor))
            return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        setFocus();
    }
};

} // namespace

TFCdPrFor::TFCdPrFor(db::Conexao &conexao, QWidget *parent) : TFrmChildBasico(parent), m_conexao(conexao)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FCdPrFor"));
    setWindowTitle(QStringLiteral("Cadastro de Produto - > Relação de Fornecedores"));

    CodProd = new QLineEdit(this);
    CodProd->setObjectName(QStringLiteral("CodProd"));
    CodProd->setMaxLength(6);
    CodProd->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    MostraProduto = new QLineEdit(this);
    MostraProduto->setObjectName(QStringLiteral("MostraProduto"));
    MostraProduto->setReadOnly(true);
    MostraProduto->setFocusPolicy(Qt::NoFocus);

    GridFornecedor = new GradeFornecedores(this);
    GridFornecedor->setObjectName(QStringLiteral("GridFornecedor"));
    GridFornecedor->setColumnCount(4);
    GridFornecedor->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Cód. Forn."), QStringLiteral("Descrição"), QStringLiteral("Referencia")});
    GridFornecedor->setColumnHidden(ColPrincipal, true);
    GridFornecedor->setColumnWidth(ColCodigo, 80);
    GridFornecedor->setColumnWidth(ColReferencia, 160);
    GridFornecedor->horizontalHeader()->setSectionResizeMode(ColNome, QHeaderView::Stretch);
    GridFornecedor->verticalHeader()->hide();
    GridFornecedor->setSelectionMode(QAbstractItemView::SingleSelection);
    GridFornecedor->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                    QAbstractItemView::EditKeyPressed);
    GridFornecedor->setTabKeyNavigation(false);

    GridProdRef = new QTableWidget(this);
    GridProdRef->setObjectName(QStringLiteral("GridProdRef"));
    GridProdRef->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridProdRef->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridProdRef->setSelectionMode(QAbstractItemView::SingleSelection);
    GridProdRef->verticalHeader()->hide();
    GridProdRef->hide();

    const auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    BtInc = botao("BtInc", QStringLiteral("F2 - &Inclusão"));
    defineTeclaF(2, [this] { BtIncClick(); });
    BtOk = botao("BtOk", QStringLiteral("&Ok"));
    BtCancelar = botao("BtCancelar", QStringLiteral("&Cancelar"));
    BtSair = botao("BtSair", QStringLiteral("&Sair"));
    BarraStatus = new QLabel(this);
    BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
    BarraStatus->setFrameShape(QFrame::StyledPanel);

    auto *produto = new QHBoxLayout;
    produto->addWidget(new QLabel(QStringLiteral("Produto"), this));
    produto->addWidget(CodProd);
    produto->addWidget(MostraProduto, 1);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtInc, BtOk, BtCancelar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(BtSair);
    auto *v = new QVBoxLayout(this);
    v->addLayout(produto);
    v->addWidget(GridFornecedor, 1);
    v->addWidget(GridProdRef, 1);
    v->addLayout(botoes);
    v->addWidget(BarraStatus);
    setMinimumSize(620, 360);

    connect(BtInc, &QPushButton::clicked, this, &TFCdPrFor::BtIncClick);
    connect(BtOk, &QPushButton::clicked, this, &TFCdPrFor::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFCdPrFor::BtCancelarClick);
    connect(BtSair, &QPushButton::clicked, this, &TFCdPrFor::fecha);
    connect(CodProd, &QLineEdit::textEdited, this, [this] { MostraProduto->clear(); });
    // A code typed again must be checked again (the mark says it was).
    connect(GridProdRef, &QTableWidget::cellDoubleClicked, this, [this] { escolheReferencia(true); });
    connect(GridFornecedor, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == ColCodigo && GridFornecedor->item(item->row(), ColPrincipal))
            GridFornecedor->item(item->row(), ColPrincipal)->setText(QString());
    });

    PHabilitaOpcao();
}

bool TFCdPrFor::somenteLeitura() const
{
    return m_comForm && m_leitura;
}

void TFCdPrFor::segueProduto(const ProdutoEmFoco &produto)
{
    const QString codigo = produto.codProd.trimmed();
    if (m_modo == shell::ModoTela::Inclusao) {
        // Lines being added stay while the form still shows their product; another product drops
        // them, and the user is told.
        if (codigo == CodProd->text().trimmed() && produto.somenteLeitura() == m_leitura)
            return;
        aviso(QStringLiteral("Os fornecedores do produto %1 não foram gravados e foram descartados.")
                  .arg(CodProd->text().trimmed()));
    }
    m_codForm = codigo;
    m_leitura = produto.somenteLeitura();
    PHabilitaOpcao();
}

void TFCdPrFor::segueForm(QWidget *form, FonteProdutoEmFoco fonte)
{
    ligaAoFormProduto(this, form, std::move(fonte), m_comForm, m_fonte);
}

void TFCdPrFor::ativado()
{
    if (m_comForm && m_fonte)
        segueProduto(m_fonte());
}

QString TFCdPrFor::texto(int linha, int coluna) const
{
    const QTableWidgetItem *item = GridFornecedor->item(linha, coluna);
    return item ? item->text() : QString();
}

void TFCdPrFor::PLinha(int linha, const LinhaFornecedorProduto &l)
{
    const QSignalBlocker bloqueio(GridFornecedor);
    const QString textos[] = {l.principal, l.codFornec, l.nome, l.codProdFornec};
    for (int c = 0; c < 4; ++c) {
        auto *item = new QTableWidgetItem(textos[c]);
        if (c == ColPrincipal || c == ColNome)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        GridFornecedor->setItem(linha, c, item);
    }
}

std::vector<LinhaFornecedorProduto> TFCdPrFor::linhas() const
{
    std::vector<LinhaFornecedorProduto> v;
    for (int r = 0; r < GridFornecedor->rowCount(); ++r)
        v.push_back({texto(r, ColPrincipal), texto(r, ColCodigo).trimmed(), texto(r, ColNome),
                     texto(r, ColReferencia)});
    return v;
}

void TFCdPrFor::PMostraDados(const std::vector<LinhaFornecedorProduto> &linhas)
{
    GridFornecedor->setRowCount(int(std::max<std::size_t>(linhas.size(), 1)));
    if (linhas.empty())
        PLinha(0, {});
    for (std::size_t i = 0; i < linhas.size(); ++i)
        PLinha(int(i), linhas[i]);
    GridFornecedor->setCurrentCell(0, ColCodigo);
}

void TFCdPrFor::PHabilitaOpcao()
{
    m_modo = shell::ModoTela::Nenhum;
    GridProdRef->hide();
    GridFornecedor->show();
    PMostraDados({});
    CodProd->clear();
    MostraProduto->clear();
    BarraStatus->clear();
    const bool leitura = somenteLeitura();
    CodProd->setEnabled(!leitura);
    GridFornecedor->setEnabled(!leitura);
    BtInc->setEnabled(false);
    BtOk->setEnabled(false);
    m_nivel = QStringLiteral("0");
    shell::FNivelAcesso(this, m_nivel);
    if (m_nivel == u"0") {
        // Without access only Sair acts.
        for (QPushButton *b : {BtInc, BtOk, BtCancelar})
            b->setEnabled(false);
        CodProd->setEnabled(false);
        GridFornecedor->setEnabled(false);
        BtSair->setEnabled(true);
        return;
    }
    BtCancelar->setEnabled(true);
    BtSair->setEnabled(true);
    if (m_comForm) {
        CodProd->setText(m_codForm);
        CodProdExit2();
    }
    const bool escreve = m_nivel == u"2" || m_nivel == u"3";
    if (escreve) {
        GridFornecedor->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                        QAbstractItemView::EditKeyPressed);
        BtInc->setEnabled(!leitura);
        if (m_comForm)
            CodProd->setEnabled(false);
    } else {
        // Level 1 looks only.
        CodProd->setEnabled(!m_comForm && !leitura);
        BtInc->setEnabled(false);
        BtOk->setEnabled(false);
        GridFornecedor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    if (CodProd->isEnabled())
        CodProd->setFocus();
    else if (BtInc->isEnabled())
        BtInc->setFocus();
}

bool TFCdPrFor::CodProdExit2()
{
    if (!CodProd->isEnabled() && !m_comForm)
        return false;
    if (CodProd->text().trimmed().isEmpty()) {
        if (m_comForm)
            return false;
        const std::optional<ProdutoPesquisado> escolhido = FPesquisaProduto(this, &m_conexao);
        if (!escolhido) {
            CodProd->setFocus();
            return false;
        }
        CodProd->setText(escolhido->codProd);
    }
    QString codigo = CodProd->text().trimmed();
    QString chave;
    db::Resultado produto;
    const auto recusa = [this](const QString &texto) {
        aviso(texto);
        CodProd->clear();
        MostraProduto->clear();
        PMostraDados({});
        if (CodProd->isEnabled())
            CodProd->setFocus();
        return false;
    };
    if (!produtos::FLocalizaProduto(m_conexao, codigo, produtos::FChavesPesquisa(m_conexao), false, chave, 13,
                                    &produto) ||
        produto.vazio())
        return recusa(shell::kMsgCodigoNaoCadastradoEspaco);
    if (chave == QString::fromUtf8(produtos::ChaveReferencia) && produto.quantidade() > 1 &&
        mostraMesmaReferencia(CodProd->text().trimmed().toUpper()))
        return false;
    const db::Linha &p = produto.primeira();
    if (p.texto(u"ATIVO").trimmed() == u"N")
        return recusa(QStringLiteral("Produto Desativado !"));
    if (p.texto(u"PRODBLOQUEADO").trimmed() == u"S")
        return recusa(QStringLiteral("Produto Bloqueado Para Movimentação !"));
    CodProd->setText(p.texto(u"CODPROD").trimmed());
    MostraProduto->setText(p.texto(u"DESCRICAO"));
    PMostraDados(FCarregaFornecedoresProduto(m_conexao, CodProd->text()));
    const bool leitura = somenteLeitura();
    GridFornecedor->setEnabled(!leitura);
    if (!m_comForm && (m_nivel == u"2" || m_nivel == u"3")) {
        BtInc->setEnabled(true);
        BtOk->setEnabled(true);
    }
    return true;
}

bool TFCdPrFor::mostraMesmaReferencia(const QString &referencia)
{
    if (!FListaMesmaReferencia(m_conexao))
        return false;
    const std::vector<ProdutoMesmaReferencia> produtos =
        FProdutosMesmaReferencia(m_conexao, referencia, shell::globais().CodEmpresaAtual);
    if (produtos.empty())
        return false;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QStringList titulos = FTitulosMesmaReferencia(m_conexao);
    GridProdRef->clear();
    GridProdRef->setColumnCount(int(titulos.size()));
    GridProdRef->setHorizontalHeaderLabels(titulos);
    GridProdRef->setRowCount(int(produtos.size()));
    for (std::size_t i = 0; i < produtos.size(); ++i) {
        const ProdutoMesmaReferencia &p = produtos[i];
        const QString textos[] = {p.referencia,
                                  p.livreFornecedor,
                                  p.descricao,
                                  p.unidadeSaida,
                                  br.toString(p.preco.paraDouble(), 'f', 2),
                                  p.livreProduto,
                                  p.fabricante,
                                  p.refFabricante,
                                  p.codProd,
                                  br.toString(p.estoque.paraDouble(), 'f', 2),
                                  p.codLocal};
        for (int c = 0; c < int(titulos.size()); ++c)
            GridProdRef->setItem(int(i), c, new QTableWidgetItem(textos[c]));
    }
    GridProdRef->resizeColumnsToContents();
    GridFornecedor->hide();
    GridProdRef->show();
    GridProdRef->setCurrentCell(0, 0);
    GridProdRef->setFocus();
    return true;
}

void TFCdPrFor::escolheReferencia(bool escolhe)
{
    const int linha = GridProdRef->currentRow();
    const QString codigo = escolhe && linha >= 0 && GridProdRef->item(linha, 8)
                               ? GridProdRef->item(linha, 8)->text()
                               : QString();
    GridProdRef->hide();
    GridFornecedor->show();
    CodProd->clear();
    CodProd->setFocus();
    if (codigo.isEmpty())
        return;
    CodProd->setText(codigo);
    if (CodProdExit2())
        BtInc->isEnabled() ? BtInc->setFocus() : GridFornecedor->setFocus();
}

void TFCdPrFor::vaiPara(int linha, int coluna)
{
    GridFornecedor->setCurrentCell(linha, coluna);
    GridFornecedor->setFocus();
}

void TFCdPrFor::inclusaoFornecedores()
{
    if (!somenteLeitura() && (m_nivel == u"2" || m_nivel == u"3"))
        BtOk->setEnabled(true);
    BarraStatus->setText(kInclusao);
}

void TFCdPrFor::terminaEdicao()
{
    static_cast<GradeFornecedores *>(GridFornecedor)->terminaEdicao();
}

bool TFCdPrFor::FValidaLinha(int linha)
{
    std::vector<LinhaFornecedorProduto> v = linhas();
    const QString erro = FValidaFornecedor(m_conexao, CodProd->text().trimmed(), v, std::size_t(linha));
    PLinha(linha, v[std::size_t(linha)]);
    if (!erro.isEmpty()) {
        aviso(erro);
        vaiPara(linha, ColCodigo);
        return false;
    }
    return true;
}

bool TFCdPrFor::CodFornec(int linha)
{
    inclusaoFornecedores();
    const auto fornecedor = cadastros::TFPesqFornece::FEscolhe(this, &m_conexao);
    const QString escolhido = fornecedor ? fornecedor->codigo : QString();
    if (escolhido.isEmpty()) {
        vaiPara(linha, ColCodigo);
        return false;
    }
    QString nome;
    const QString erro = FFornecedorAtivo(m_conexao, escolhido, nome);
    if (!erro.isEmpty()) {
        aviso(erro);
        PLinha(linha, {QString(), QString(), QString(), texto(linha, ColReferencia)});
        vaiPara(linha, ColCodigo);
        return false;
    }
    PLinha(linha, {QString(), escolhido, nome, texto(linha, ColReferencia)});
    if (!FValidaLinha(linha))
        return false;
    vaiPara(linha, ColReferencia);
    return true;
}

void TFCdPrFor::PExecutaOpcao()
{
    const int ultima = GridFornecedor->rowCount() - 1;
    if (ultima < 0 || !texto(ultima, ColCodigo).trimmed().isEmpty()) {
        GridFornecedor->setRowCount(ultima + 2);
        PLinha(ultima + 1, {});
    }
    if (CodProd->text().trimmed().isEmpty() || MostraProduto->text().isEmpty()) {
        CodProd->setEnabled(true);
        CodProd->setFocus();
    } else {
        vaiPara(GridFornecedor->rowCount() - 1, ColCodigo);
    }
    inclusaoFornecedores();
}

void TFCdPrFor::BtIncClick()
{
    if (!BtInc->isEnabled())
        return;
    if (m_conexao.consultar(QStringLiteral("SELECT FIRST 1 CODPROD FROM PRODUTO")).vazio()) {
        aviso(QStringLiteral("Não existem produtos cadastrados !"));
        PHabilitaOpcao();
        return;
    }
    m_modo = shell::ModoTela::Inclusao;
    PExecutaOpcao();
}

void TFCdPrFor::PEliminaLinhasVazias()
{
    const int atual = GridFornecedor->currentRow();
    for (int r = GridFornecedor->rowCount() - 1; r >= 0 && GridFornecedor->rowCount() > 1; --r)
        if (r != atual && texto(r, ColCodigo).trimmed().isEmpty())
            GridFornecedor->removeRow(r);
}

void TFCdPrFor::PExcluiNoGrid(int linha)
{
    if (linha < 0 || texto(linha, ColCodigo).trimmed().isEmpty())
        return;
    if (!shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma exclusão do item ?")))
        return;
    const QString recusa = FRecusaExclusao({texto(linha, ColPrincipal), texto(linha, ColCodigo), {}, {}});
    if (!recusa.isEmpty()) {
        aviso(recusa);
        return;
    }
    if (GridFornecedor->rowCount() > 1)
        GridFornecedor->removeRow(linha);
    else
        PLinha(0, {});
    vaiPara(std::min(linha, GridFornecedor->rowCount() - 1), ColCodigo);
}

void TFCdPrFor::GridFornecedorKeyDown(int tecla)
{
    const int linha = GridFornecedor->currentRow();
    const int coluna = GridFornecedor->currentColumn();
    if (linha < 0)
        return;
    if (tecla == Qt::Key_Delete) {
        PExcluiNoGrid(linha);
        return;
    }
    if (tecla == Qt::Key_Insert) {
        const int ultima = GridFornecedor->rowCount() - 1;
        if (!texto(ultima, ColCodigo).trimmed().isEmpty()) {
            if (!FValidaLinha(ultima))
                return;
            GridFornecedor->setRowCount(ultima + 2);
            PLinha(ultima + 1, {});
        }
        vaiPara(GridFornecedor->rowCount() - 1, ColCodigo);
        inclusaoFornecedores();
        return;
    }
    // Enter
    switch (coluna) {
    case ColPrincipal:
    case ColCodigo:
        if (texto(linha, ColCodigo).trimmed().isEmpty()) {
            CodFornec(linha);
        } else if (FValidaLinha(linha)) {
            inclusaoFornecedores();
            vaiPara(linha, texto(linha, ColCodigo).isEmpty() ? ColCodigo : ColReferencia);
        }
        break;
    case ColNome:
        vaiPara(linha, ColReferencia);
        break;
    default: {
        const int ultima = GridFornecedor->rowCount() - 1;
        if (!texto(ultima, ColCodigo).trimmed().isEmpty()) {
            GridFornecedor->setRowCount(ultima + 2);
            PLinha(ultima + 1, {});
        }
        vaiPara(GridFornecedor->rowCount() - 1, ColCodigo);
        break;
    }
    }
    PEliminaLinhasVazias();
}

void TFCdPrFor::BtOkClick()
{
    if (!BtOk->isEnabled())
        return;
    terminaEdicao();
    const QString codProd = CodProd->text().trimmed();
    if (codProd.isEmpty() || MostraProduto->text().isEmpty()) {
        aviso(QStringLiteral("Código do Produto não pode ficar em branco !"));
        CodProd->setEnabled(!somenteLeitura());
        CodProd->setFocus();
        return;
    }
    // Lines checked when typed keep their mark; the others are checked now.
    for (int r = 0; r < GridFornecedor->rowCount(); ++r)
        if (texto(r, ColPrincipal).isEmpty() && !texto(r, ColCodigo).trimmed().isEmpty() && !FValidaLinha(r))
            return;
    try {
        PGravaFornecedoresProduto(m_conexao, codProd, linhas());
    } catch (const shell::ErroNegocio &e) {
        // Nothing was stored: the lines stay for another try.
        aviso(e.texto());
        return;
    }
    BtCancelarClick();
}

void TFCdPrFor::BtCancelarClick()
{
    const QString codigo = CodProd->text().trimmed();
    const bool tinhaProduto = !MostraProduto->text().isEmpty();
    PHabilitaOpcao();
    if (!m_comForm && tinhaProduto && m_nivel != u"0") {
        CodProd->setText(codigo);
        CodProdExit2();
    }
}

bool TFCdPrFor::FTeclaEnter(int &tecla)
{
    if (QApplication::focusWidget() == CodProd) {
        if (CodProdExit2())
            BtInc->isEnabled() ? BtInc->setFocus() : GridFornecedor->setFocus();
        return true;
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFCdPrFor::FPodeFechar(int &)
{
    if (GridProdRef->isVisible()) {
        escolheReferencia(false);
        return false;
    }
    if (m_modo != shell::ModoTela::Inclusao)
        return true;
    QWidget *foco = QApplication::focusWidget();
    const bool naGrade = foco && (foco == GridFornecedor || GridFornecedor->isAncestorOf(foco));
    if (!naGrade) {
        PHabilitaOpcao();
        return false;
    }
    if (!CodProd->text().trimmed().isEmpty() || GridFornecedor->rowCount() > 1) {
        terminaEdicao();
        BtCancelarClick();
        return false;
    }
    return true;
}

bool TFCdPrFor::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress &&
        (objeto == QApplication::focusWidget() || !QApplication::focusWidget())) {
        auto *w = qobject_cast<QWidget *>(objeto);
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        const bool naGrade = w && (w == GridFornecedor || GridFornecedor->isAncestorOf(w));
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (enter && w && (w == GridProdRef || GridProdRef->isAncestorOf(w))) {
            escolheReferencia(true);
            return true;
        }
        // Keypad 3 starts an inclusion too; the digit still reaches the cell.
        if (naGrade && tecla == Qt::Key_3 &&
            (static_cast<QKeyEvent *>(evento)->modifiers() & Qt::KeypadModifier))
            inclusaoFornecedores();
        const bool linha = (tecla == Qt::Key_Insert || tecla == Qt::Key_Delete) && w == GridFornecedor;
        if (naGrade && (enter || linha)) {
            UltimaTecla = 13;
            terminaEdicao();
            GridFornecedorKeyDown(enter ? int(Qt::Key_Return) : tecla);
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(objeto, evento);
}

CompanhiaProduto *abreFornecedoresProduto(QWidget *pai, db::Conexao &conexao, const ProdutoEmFoco &produto,
                                          FonteProdutoEmFoco fonte)
{
    const QString recusa = FRecusaAbrirFornecedores(produto);
    if (!recusa.isEmpty()) {
        aviso(recusa);
        return nullptr;
    }
    return abreJanelaCompanhia<TFCdPrFor>(pai, conexao, produto, std::move(fonte));
}

} // namespace produtos
