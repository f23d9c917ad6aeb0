#include "pdv/ui/PesqSolProdNaoDisp.h"

#include "pdv/solicitacoes/SolProdNaoDisp.h"
#include "pdv/ui/FiltrosSolicitacao.h"
#include "pdv/ui/GradeCampos.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/RespostaModal.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

bool branca(QString data)
{
    return data.remove(u'/').remove(u'_').trimmed().isEmpty();
}

} // namespace

TfrmPesqSolProdNaoDisp::TfrmPesqSolProdNaoDisp(QWidget *parent, db::Conexao *conexao)
    : QDialog(parent), m_conexao(conexao)
{
    setObjectName(S("frmPesqSolProdNaoDisp"));
    setWindowTitle(S("Pesquisa de Solicitações de Produtos não Disponíveis"));
    auto *g = new QGridLayout;
    CodVendedor = campoTexto(this, "CodVendedor", 4, 60);
    MostraVendedor =
        shell::FListaAoLadoDoCodigo(CodVendedor, [this] { shell::TecladoDialogo::moveFoco(this, true); });
    MostraVendedor->setObjectName(S("MostraVendedor"));
    shell::LinhasLista vendedores;
    for (const TClassVendedores &v : TClassSolProdNaoDispDAO(*m_conexao).FCarregaVendedores())
        vendedores.push_back({v.Codigo, v.Nome});
    shell::PPreencheListaCodigos(MostraVendedor, vendedores, QString());
    CodCliente = campoTexto(this, "CodCliente", 8, 90, true);
    MostraCliente = campoTexto(this, "MostraCliente", 60, 0);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    CodProd = campoTexto(this, "CodProd", 6, 70, true);
    MostraProduto = campoTexto(this, "MostraProduto", 50, 0);
    MostraProduto->setReadOnly(true);
    MostraProduto->setFocusPolicy(Qt::NoFocus);
    DtInicial = campoTexto(this, "DtInicial", 10, 100);
    DtFim = campoTexto(this, "DtFim", 10, 100);
    for (QLineEdit *d : {DtInicial, DtFim})
        d->setInputMask(S("99/99/9999;_"));
    int linha = 0;
    const auto poe = [&](const char *rotulo, std::initializer_list<QWidget *> ws) {
        auto *l = new QLabel(QString::fromUtf8(rotulo), this);
        l->setBuddy(*ws.begin());
        g->addWidget(l, linha, 0);
        auto *h = new QHBoxLayout;
        for (QWidget *w : ws)
            h->addWidget(w, w->maximumWidth() < 1000 ? 0 : 1);
        g->addLayout(h, linha++, 1);
    };
    poe("Vendedor", {CodVendedor, MostraVendedor});
    poe("Cliente", {CodCliente, MostraCliente});
    poe("Produto", {CodProd, MostraProduto});
    auto *datas = new QHBoxLayout;
    auto *li = new QLabel(S("Data início"), this);
    li->setBuddy(DtInicial);
    auto *lf = new QLabel(S("Data fim"), this);
    lf->setBuddy(DtFim);
    datas->addWidget(DtInicial);
    datas->addSpacing(16);
    datas->addWidget(lf);
    datas->addWidget(DtFim);
    datas->addStretch(1);
    g->addWidget(li, linha, 0);
    g->addLayout(datas, linha++, 1);

    BtPesquisa = new QPushButton(S("&Pesquisar"), this);
    BtPesquisa->setObjectName(S("BtPesquisa"));
    BtLimpar = new QPushButton(S("&Limpar"), this);
    BtLimpar->setObjectName(S("BtLimpar"));
    auto *acoes = new QHBoxLayout;
    acoes->addStretch(1);
    acoes->addWidget(BtPesquisa);
    acoes->addWidget(BtLimpar);

    DbGridSolicitacoes = new QTableWidget(0, 5, this);
    DbGridSolicitacoes->setObjectName(S("DbGridSolicitacoes"));
    DbGridSolicitacoes->setHorizontalHeaderLabels(
        {S("COD.SOL"), S("CLIENTE"), S("NOME"), S("E-MAIL"), S("TELEFONE")});
    DbGridSolicitacoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DbGridSolicitacoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbGridSolicitacoes->setSelectionMode(QAbstractItemView::SingleSelection);
    DbGridSolicitacoes->verticalHeader()->hide();
    DbGridSolicitacoes->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    DbGridSolicitacoes->setColumnWidth(0, 80);
    DbGridSolicitacoes->setColumnWidth(1, 90);
    DbGridSolicitacoes->setColumnWidth(3, 200);
    DbGridSolicitacoes->setColumnWidth(4, 120);

    BtOk = new QPushButton(S("&OK"), this);
    BtOk->setObjectName(S("BtOk"));
    BtVoltar = new QPushButton(S("&Voltar"), this);
    BtVoltar->setObjectName(S("BtVoltar"));
    auto *fim = new QHBoxLayout;
    fim->addStretch(1);
    fim->addWidget(BtOk);
    fim->addWidget(BtVoltar);
    for (QPushButton *b : {BtPesquisa, BtLimpar, BtOk, BtVoltar})
        b->setAutoDefault(false);

    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(acoes);
    v->addWidget(DbGridSolicitacoes, 1);
    v->addLayout(fim);
    resize(820, 520);

    connect(BtPesquisa, &QPushButton::clicked, this, &TfrmPesqSolProdNaoDisp::BtPesquisaClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TfrmPesqSolProdNaoDisp::BtLimparClick);
    connect(BtOk, &QPushButton::clicked, this, [this] {
        escolhe();
        accept();
    });
    connect(BtVoltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DbGridSolicitacoes, &QTableWidget::cellDoubleClicked, this, [this] {
        escolhe();
        accept();
    });

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles()
        .confere(CodVendedor, [this] { return FValidaVendedor(); })
        .confere(CodCliente, [this] { return FValidaCliente(true); })
        .confere(CodProd, [this] { return FValidaProduto(true); })
        .confere(DtInicial, [this] { return FValidaData(true); })
        .confere(DtFim, [this] { return FValidaData(false); })
        .tecla(DbGridSolicitacoes, Qt::Key_Return, [this] {
            escolhe();
            accept();
            return true;
        });
}

int TfrmPesqSolProdNaoDisp::FEscolhe(QWidget *parent, db::Conexao *conexao)
{
    return shell::respostaModal(new TfrmPesqSolProdNaoDisp(parent, conexao),
                                [](const TfrmPesqSolProdNaoDisp &d) { return d.NumeroEscolhido; });
}

void TfrmPesqSolProdNaoDisp::escolhe()
{
    const int linha = DbGridSolicitacoes->currentRow();
    if (linha >= 0 && DbGridSolicitacoes->item(linha, 0))
        NumeroEscolhido = DbGridSolicitacoes->item(linha, 0)->text().toInt();
}

bool TfrmPesqSolProdNaoDisp::FValidaVendedor()
{
    const QString t = CodVendedor->text().trimmed();
    if (t.isEmpty())
        return true;
    const QString cod = shell::FZeroEsquerda(t, 4);
    for (const TClassVendedores &v : TClassSolProdNaoDispDAO(*m_conexao).FCarregaVendedores())
        if (v.Codigo == cod) {
            CodVendedor->setText(cod);
            return true;
        }
    shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"), kMsgVendedorNaoCadastradoSolicitacao);
    CodVendedor->clear();
    CodVendedor->setFocus();
    return false;
}

bool TfrmPesqSolProdNaoDisp::FValidaCliente(bool abrePesquisa)
{
    return FConfereClienteFiltro(this, *m_conexao, CodCliente, MostraCliente, abrePesquisa);
}

bool TfrmPesqSolProdNaoDisp::FValidaProduto(bool abrePesquisa)
{
    return FConfereProdutoFiltro(this, *m_conexao, CodProd, MostraProduto, abrePesquisa);
}

bool TfrmPesqSolProdNaoDisp::FValidaData(bool inicial)
{
    if (branca(DtInicial->text()))
        DtInicial->setText(S("01/01/1950"));
    if (!inicial && branca(DtFim->text()))
        DtFim->setText(S("01/01/2999"));
    const bool ok =
        inicial
            ? shell::FValidaPeriodo(DtInicial, DtFim, S("Data inicial"), S("data final"), S("Ini"), false)
            : shell::FValidaPeriodo(DtInicial, DtFim, S("Data inicial"), S("Data final"), S("Fim"), false);
    if (!ok)
        (inicial ? DtInicial : DtFim)->setFocus();
    return ok;
}

void TfrmPesqSolProdNaoDisp::BtPesquisaClick()
{
    if (!FValidaData(true) || !FValidaData(false))
        return;
    if (!CodCliente->text().trimmed().isEmpty())
        FValidaCliente(false);
    if (!CodVendedor->text().trimmed().isEmpty())
        FValidaVendedor();
    if (!CodProd->text().trimmed().isEmpty() && !FValidaProduto(false))
        return;
    FiltroSolicitacoes f;
    f.codVendedor = CodVendedor->text().trimmed();
    f.codCliente = CodCliente->text().trimmed();
    f.codProd = CodProd->text().trimmed();
    f.dataIni = QDate::fromString(DtInicial->text(), S("dd/MM/yyyy"));
    f.dataFim = QDate::fromString(DtFim->text(), S("dd/MM/yyyy"));
    const auto linhas = FPesquisaSolicitacoes(*m_conexao, shell::sessaoAtual().CodEmpresaAtual, f);
    if (linhas.empty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"),
                              S("Não existem dados para esta pesquisa."));
        BtLimparClick();
        return;
    }
    DbGridSolicitacoes->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const SolicitacaoPesquisada &l = linhas[std::size_t(i)];
        const QStringList celulas = {QString::number(l.NumSolicitacao), l.CodCliente, l.NomeCliente,
                                     l.EmailCliente, l.TelCliente};
        for (int c = 0; c < celulas.size(); ++c)
            DbGridSolicitacoes->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    DbGridSolicitacoes->setCurrentCell(0, 0);
    DbGridSolicitacoes->setFocus();
}

void TfrmPesqSolProdNaoDisp::BtLimparClick()
{
    for (QLineEdit *e : {CodVendedor, CodCliente, MostraCliente, CodProd, MostraProduto, DtInicial, DtFim})
        e->clear();
    MostraVendedor->setCurrentIndex(-1);
    DbGridSolicitacoes->setRowCount(0);
    CodVendedor->setFocus();
}

} // namespace pdv
