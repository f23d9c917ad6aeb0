#include "ImportacaoOcTela.h"

#include "DadosConhecimento.h"
#include "EntProd.h"
#include "PaginaItens.h"
#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/NavegacaoItens.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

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
    PainelConhecimentoOC painel;
    PPreparaPainelConhecimentoOc(cx, e, painel);
    TFDadosConhecimento dialogo(&form, cx, e, painel);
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
    PCopiaPainelConhecimentoOc(painel, e);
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
