#include "pdv/ui/RlSolProd.h"

#include "pdv/solicitacoes/SolProdNaoDisp.h"
#include "pdv/ui/FiltrosSolicitacao.h"
#include "pdv/ui/GradeCampos.h"
#include "printing/ui/RelatoriosTexto.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/RespostaModal.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The fields Imprimir checks, in its order.
const QStringList &ordemDosCampos()
{
    static const QStringList o = {S("CodVendedor"), S("DtInicio"),    S("Dtfim"),
                                  S("CodEmpresa1"), S("CodEmpresa2"), S("CodProd")};
    return o;
}

} // namespace

TRlSolProd::TRlSolProd(QWidget *parent, db::Conexao *conexao) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(kRelatorioSolProd);
    setWindowTitle(S("Relatório de Solicitações de Produtos não Disponíveis"));
    const auto seguinte = [this] { shell::TecladoDialogo::moveFoco(this, true); };
    CodVendedor = campoTexto(this, "CodVendedor", 4, 60);
    MostraVendedor = shell::FListaAoLadoDoCodigo(CodVendedor, seguinte);
    MostraVendedor->setObjectName(S("MostraVendedor"));
    shell::PPreencheListaCodigos(MostraVendedor,
                                 shell::linhasDaPesquisa(*m_conexao, shell::pesquisaVendedores()), QString());
    DtInicio = campoTexto(this, "DtInicio", 10, 100);
    Dtfim = campoTexto(this, "Dtfim", 10, 100);
    for (QLineEdit *d : {DtInicio, Dtfim})
        d->setInputMask(S("99/99/9999;_"));
    CodCli = campoTexto(this, "CodCli", 8, 90, true);
    MostraCliente = campoTexto(this, "MostraCliente", 60, 0);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    CodProd = campoTexto(this, "CodProd", 6, 70, true);
    MostraProduto = campoTexto(this, "MostraProduto", 50, 0);
    MostraProduto->setReadOnly(true);
    MostraProduto->setFocusPolicy(Qt::NoFocus);
    const auto filiais = shell::linhasDaPesquisa(*m_conexao, shell::pesquisaFiliais());
    CodEmpresa1 = campoTexto(this, "CodEmpresa1", 2, 40);
    MostraEmpresa1 = shell::FListaAoLadoDoCodigo(CodEmpresa1, seguinte);
    MostraEmpresa1->setObjectName(S("MostraEmpresa1"));
    shell::PPreencheListaCodigos(MostraEmpresa1, filiais, QString());
    CodEmpresa2 = campoTexto(this, "CodEmpresa2", 2, 40);
    MostraEmpresa2 = shell::FListaAoLadoDoCodigo(CodEmpresa2, seguinte);
    MostraEmpresa2->setObjectName(S("MostraEmpresa2"));
    shell::PPreencheListaCodigos(MostraEmpresa2, filiais, QString());

    auto *g = new QGridLayout;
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
    auto *datas = new QHBoxLayout;
    auto *lf = new QLabel(S("Data fim"), this);
    lf->setBuddy(Dtfim);
    auto *li = new QLabel(S("Data início"), this);
    li->setBuddy(DtInicio);
    datas->addWidget(DtInicio);
    datas->addSpacing(16);
    datas->addWidget(lf);
    datas->addWidget(Dtfim);
    datas->addStretch(1);
    g->addWidget(li, linha, 0);
    g->addLayout(datas, linha++, 1);
    poe("Cliente", {CodCli, MostraCliente});
    poe("Produto", {CodProd, MostraProduto});
    poe("Filial inicial", {CodEmpresa1, MostraEmpresa1});
    poe("Filial final", {CodEmpresa2, MostraEmpresa2});

    ChDadosCliente = new QCheckBox(S("Imprimir dados do cliente"), this);
    ChDadosCliente->setObjectName(S("ChDadosCliente"));
    auto *grupo = new QGroupBox(S("Ordenar relatório por"), this);
    grupo->setObjectName(S("GbGrupo"));
    auto *lg = new QGridLayout(grupo);
    GbGrupo = new QButtonGroup(this);
    const auto opcao = [&](const char *nome, const char *texto, int id) {
        auto *r = new QRadioButton(QString::fromUtf8(texto), grupo);
        r->setObjectName(QString::fromLatin1(nome));
        GbGrupo->addButton(r, id);
        lg->addWidget(r, id / 3, id % 3);
        return r;
    };
    RbDataSoli = opcao("RbDataSoli", "Data de solicitação", CriteriosSolProd::DataSolicitacao);
    RbDesProd = opcao("RbDesProd", "Descrição do produto", CriteriosSolProd::DescricaoProduto);
    RbProduto = opcao("RbProduto", "Produto", CriteriosSolProd::Produto);
    RbProdMaisSoli = opcao("RbProdMaisSoli", "Produtos mais solicitados", CriteriosSolProd::MaisSolicitados);
    RbCliente = opcao("RbCliente", "Cliente", CriteriosSolProd::Cliente);
    RbCliente->setEnabled(false);
    RbDesProd->setChecked(true);

    BtnImprimir = new QPushButton(S("&Imprimir"), this);
    BtnImprimir->setObjectName(S("BtnImprimir"));
    BtnLimpar = new QPushButton(S("&Limpar"), this);
    BtnLimpar->setObjectName(S("BtnLimpar"));
    BtnSair = new QPushButton(S("&Sair"), this);
    BtnSair->setObjectName(S("BtnSair"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BtnImprimir, BtnLimpar, BtnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    Barra = new QProgressBar(this);
    Barra->setObjectName(S("Barra"));
    Barra->setVisible(false);

    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(ChDadosCliente);
    v->addWidget(grupo);
    v->addLayout(botoes);
    v->addWidget(Barra);
    resize(640, 420);

    connect(ChDadosCliente, &QCheckBox::toggled, this, [this](bool marcado) {
        RbCliente->setEnabled(marcado);
        if (!marcado)
            RbDesProd->setChecked(true);
    });
    connect(BtnImprimir, &QPushButton::clicked, this, &TRlSolProd::BtnImprimirClick);
    connect(BtnLimpar, &QPushButton::clicked, this, &TRlSolProd::BtnLimparClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles();
    for (const QString &nome : ordemDosCampos())
        if (auto *e = findChild<QLineEdit *>(nome); e && e != CodProd)
            m_teclado->confere(e, [this, nome] { return confere(nome); });
    m_teclado->confere(CodProd, [this] { return FValidaProduto(); });
    m_teclado->confere(CodCli, [this] { return FValidaCliente(); });
}

void TRlSolProd::executa(QWidget *parent, db::Conexao *conexao)
{
    shell::respostaModal(new TRlSolProd(parent, conexao), [](const TRlSolProd &) { return 0; });
}

CriteriosSolProd TRlSolProd::criterios() const
{
    CriteriosSolProd c;
    c.codVendedor = CodVendedor->text();
    c.dataIni = DtInicio->displayText();
    c.dataFim = Dtfim->displayText();
    c.codCli = CodCli->text();
    c.codProd = CodProd->text();
    c.empresa1 = CodEmpresa1->text();
    c.empresa2 = CodEmpresa2->text();
    c.dadosCliente = ChDadosCliente->isChecked();
    c.ordem = CriteriosSolProd::Ordem(GbGrupo->checkedId());
    return c;
}

void TRlSolProd::mostraCriterios(const CriteriosSolProd &c)
{
    CodVendedor->setText(c.codVendedor);
    DtInicio->setText(c.dataIni);
    Dtfim->setText(c.dataFim);
    CodEmpresa1->setText(c.empresa1);
    CodEmpresa2->setText(c.empresa2);
    CodProd->setText(c.codProd);
}

// One field's check when it is left with Enter: the checks of Imprimir up to it (both branches
// together), only its own refusal shown.
bool TRlSolProd::confere(const QString &nomeCampo)
{
    CriteriosSolProd c = criterios();
    if (nomeCampo != u"CodVendedor")
        c.codVendedor.clear();
    if (ordemDosCampos().indexOf(nomeCampo) < 3) {
        c.empresa1.clear();
        c.empresa2.clear();
    }
    c.codProd.clear();
    const shell::Recusa r = FValidaCriteriosSolProd(*m_conexao, c, shell::sessaoAtual().dataMovimento(),
                                                    shell::sessaoAtual().AnoBase);
    if (nomeCampo == u"CodVendedor") {
        shell::mostraAvisos(r.avisos);
        CodVendedor->setText(c.codVendedor);
        return r.avisos.empty();
    }
    if (r.recusada() && r.campo == nomeCampo) {
        shell::Recusa so = r;
        so.avisos.clear();
        shell::mostraRecusa(this, so);
        return false;
    }
    if (nomeCampo == u"DtInicio")
        DtInicio->setText(c.dataIni);
    else if (nomeCampo == u"Dtfim")
        Dtfim->setText(c.dataFim);
    else if (nomeCampo == u"CodEmpresa1")
        CodEmpresa1->setText(c.empresa1);
    else if (nomeCampo == u"CodEmpresa2")
        CodEmpresa2->setText(c.empresa2);
    return true;
}

bool TRlSolProd::FValidaProduto()
{
    return FConfereProdutoFiltro(this, *m_conexao, CodProd, MostraProduto);
}

bool TRlSolProd::FValidaCliente()
{
    return FConfereClienteFiltro(this, *m_conexao, CodCli, MostraCliente);
}

void TRlSolProd::BtnImprimirClick()
{
    db::Conexao &conexao = *m_conexao;
    CriteriosSolProd c = criterios();
    const shell::Recusa r = FValidaCriteriosSolProd(conexao, c, shell::sessaoAtual().dataMovimento(),
                                                    shell::sessaoAtual().AnoBase);
    mostraCriterios(c);
    if (!shell::mostraRecusa(this, r))
        return;
    const db::Resultado linhas = FConsultaSolProd(conexao, c);
    if (linhas.vazio()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Aviso"),
                              S("Não existem dados a serem impressos."));
        BtnLimparClick();
        return;
    }
    const shell::Sessao sessao = shell::sessaoAtual();
    impressao::FExecutaRelatorioTexto(
        conexao, kRelatorioSolProd, [&](impressao::TPrintFast &pf) { PPreparaSolProd(pf, sessao, c); },
        [&](impressao::TPrintFast &pf) {
            Barra->setRange(0, linhas.quantidade());
            Barra->setValue(0);
            Barra->setVisible(true);
            PEscreveSolProd(conexao, pf, c, linhas, [this](int n) {
                Barra->setValue(n);
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            Barra->setVisible(false);
        });
    Barra->setVisible(false);
    BtnLimparClick();
}

void TRlSolProd::BtnLimparClick()
{
    for (QLineEdit *e : {CodVendedor, CodProd, MostraProduto, CodEmpresa1, CodEmpresa2, CodCli, MostraCliente,
                         DtInicio, Dtfim})
        e->clear();
    for (QComboBox *b : {MostraVendedor, MostraEmpresa1, MostraEmpresa2})
        b->setCurrentIndex(-1);
    // The order chosen stays, Cliente too.
    {
        const QSignalBlocker bloqueio(ChDadosCliente);
        ChDadosCliente->setChecked(false);
    }
    RbCliente->setEnabled(false);
    CodVendedor->setFocus();
}

} // namespace pdv
