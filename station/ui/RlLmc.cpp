#include "RlLmc.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "products/ui/PesqProduto.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"
#include "shell/ui/Validacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace posto {

namespace {

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}
void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

} // namespace

TFRlLMC::TFRlLMC(db::Conexao &conexao, QWidget *parent) : TFrmModos(parent), m_cx(conexao)
{
    defineConexao(&conexao);
    // The menu's form name: the user's level and the printer settings are kept under it.
    setObjectName(QStringLiteral("FRlLmc"));
    setWindowTitle(QStringLiteral("Livro de Movimentação de Combustíveis - (LMC)"));
    setAttribute(Qt::WA_DeleteOnClose);

    const MoldeModos molde = FMontaMolde(this);
    auto *g = new QGridLayout(molde.corpo);
    int linha = 0;
    const auto rotulo = [&](const QString &texto, QWidget *campo) {
        auto *l = new QLabel(texto, molde.corpo);
        l->setBuddy(campo);
        g->addWidget(l, linha, 0);
    };

    DataIni = new shell::EditorData(molde.corpo);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataIni->setFixedWidth(110);
    rotulo(QStringLiteral("&Data:"), DataIni);
    g->addWidget(DataIni, linha++, 1, Qt::AlignLeft);

    RgAcumula = new QGroupBox(QStringLiteral("  Acumular venda mensal  "), molde.corpo);
    RgAcumula->setObjectName(QStringLiteral("RgAcumula"));
    auto *h = new QHBoxLayout(RgAcumula);
    RbAteData = new QRadioButton(QStringLiteral("Até a data do LMC"), RgAcumula);
    RbAteData->setObjectName(QStringLiteral("RbAteData"));
    RbMesTodo = new QRadioButton(QStringLiteral("Todo o mês"), RgAcumula);
    RbMesTodo->setObjectName(QStringLiteral("RbMesTodo"));
    RbAteData->setChecked(true);
    h->addWidget(RbAteData);
    h->addWidget(RbMesTodo);
    h->addStretch();
    g->addWidget(RgAcumula, linha++, 0, 1, 3);

    CodProd = new QLineEdit(molde.corpo);
    CodProd->setObjectName(QStringLiteral("CodProd"));
    CodProd->setMaxLength(6);
    CodProd->setFixedWidth(80);
    MostraProduto = new QLineEdit(molde.corpo);
    MostraProduto->setObjectName(QStringLiteral("MostraProduto"));
    MostraProduto->setReadOnly(true);
    MostraProduto->setFocusPolicy(Qt::NoFocus);
    rotulo(QStringLiteral("&Produto:"), CodProd);
    g->addWidget(CodProd, linha, 1);
    g->addWidget(MostraProduto, linha++, 2);
    connect(CodProd, &QLineEdit::textEdited, MostraProduto, &QLineEdit::clear);

    FolhaInicial = new QSpinBox(molde.corpo);
    FolhaInicial->setObjectName(QStringLiteral("FolhaInicial"));
    FolhaInicial->setRange(0, 99999999);
    FolhaInicial->setGroupSeparatorShown(true);
    FolhaInicial->setButtonSymbols(QAbstractSpinBox::NoButtons);
    FolhaInicial->setAlignment(Qt::AlignRight);
    FolhaInicial->setFixedWidth(110);
    rotulo(QStringLiteral("&Folha Inicial:"), FolhaInicial);
    g->addWidget(FolhaInicial, linha++, 1, Qt::AlignLeft);

    CbDescontos = new QCheckBox(QStringLiteral("Incluir Descontos"), molde.corpo);
    CbDescontos->setObjectName(QStringLiteral("CbDescontos"));
    g->addWidget(CbDescontos, linha++, 1, 1, 2);

    // Observation lines print 50 characters each, in capitals.
    shell::CampoCadastro campoObs;
    campoObs.largura = 50;
    campoObs.maiusculas = true;
    for (int i = 0; i < kLinhasObservacaoLmc; ++i) {
        campoObs.campo = QStringLiteral("OBS%1").arg(i + 1);
        Obs[i] = qobject_cast<QLineEdit *>(shell::criaEditor(campoObs, {}, molde.corpo));
        Obs[i]->setObjectName(QStringLiteral("Obs%1").arg(i + 1));
        Obs[i]->setMaxLength(50);
        if (i == 0)
            rotulo(QStringLiteral("&Obs. :"), Obs[i]);
        g->addWidget(Obs[i], linha++, 1, 1, 2);
    }
    g->setColumnStretch(2, 1);
    g->setRowStretch(linha, 1); // a taller window grows below the fields

    LinhaBotoes botoes(this, molde.externo);
    BtImprimir = botoes("BtImprimir", "&Imprimir [F6]");
    BtLimpar = botoes("BtLimpar", "&Limpar [F2]");
    BtSair = botoes("BtSair", "&Sair");
    LbStatus = FRotuloStatus(this, molde.externo);
    defineTeclaF(2, BtLimpar);
    defineTeclaF(6, BtImprimir);
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { PLimpaCampos(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });

    PLimpaCampos();
}

void TFRlLMC::showEvent(QShowEvent *evento)
{
    TFrmModos::showEvent(evento);
    shell::FNivelAcesso(this, m_nivel);
    habilitaBotoes(!m_produzindo);
    if (!m_produzindo)
        PLimpaCampos();
}

void TFRlLMC::habilitaBotoes(bool sim)
{
    // Without access to the form nothing is printed.
    const bool acesso = m_nivel != QLatin1String("0");
    BtImprimir->setEnabled(sim && acesso);
    BtLimpar->setEnabled(sim && acesso);
    BtSair->setEnabled(sim);
}

void TFRlLMC::closeEvent(QCloseEvent *evento)
{
    if (m_produzindo) {
        // The production under way stops at its next row; the window closes once it has returned.
        m_parar = true;
        m_fecharDepois = true;
        evento->ignore();
        return;
    }
    TFrmModos::closeEvent(evento);
}

void TFRlLMC::PLimpaCampos()
{
    DataIni->clear();
    CodProd->clear();
    MostraProduto->clear();
    FolhaInicial->setValue(0);
    CbDescontos->setChecked(false);
    for (QLineEdit *o : Obs)
        o->clear();
    LbStatus->clear();
    m_passo = 0;
    DataIni->setFocus();
}

bool TFRlLMC::FDigitouDados() const
{
    if (!DataIni->vazio() || !CodProd->text().isEmpty() || FolhaInicial->value() != 0)
        return true;
    for (const QLineEdit *o : Obs)
        if (!o->text().isEmpty())
            return true;
    return false;
}

void TFRlLMC::PProcesso()
{
    LbStatus->setText(QStringLiteral(" Processando") + QString(m_passo, QLatin1Char('.')));
    m_passo = (m_passo + 1) % 11;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TFRlLMC::DataIniExit2()
{
    if (DataIni->vazio()) {
        DataIni->setText(shell::globais().DataMovAtual);
        if (DataIni->vazio())
            DataIni->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    return shell::FValidaData(DataIni, QStringLiteral("Data inicial "));
}

bool TFRlLMC::CodProdExit2(bool comEnter)
{
    if (CodProd->text().trimmed().isEmpty()) {
        MostraProduto->clear();
        // Enter on an empty code opens the product search; an empty code means every fuel.
        if (comEnter)
            if (const std::optional<produtos::ProdutoPesquisado> escolhido =
                    produtos::FPesquisaProduto(this, &m_cx))
                CodProd->setText(escolhido->codProd);
        if (CodProd->text().trimmed().isEmpty()) {
            CodProd->clear();
            return true;
        }
    }
    const ConferenciaProdutoLmc c = FConfereProdutoLmc(m_cx, CodProd->text());
    if (!shell::mostraRecusa(this, c)) {
        MostraProduto->clear();
        return false;
    }
    CodProd->setText(c.codProd);
    MostraProduto->setText(c.descricao);
    return true;
}

bool TFRlLMC::FolhaInicialExit2()
{
    FolhaInicial->interpretText();
    if (shell::mostraRecusa(this, FConfereFolhaInicialLmc(FolhaInicial->value())))
        return true;
    FolhaInicial->selectAll();
    return false;
}

OpcoesLmc TFRlLMC::opcoes() const
{
    OpcoesLmc o;
    o.codEmpresa = shell::globais().CodEmpresaAtual;
    o.nomeFilial = shell::globais().NomeFilialAtual;
    o.dia = DataIni->valor();
    o.mesTodo = RbMesTodo->isChecked();
    o.descontos = CbDescontos->isChecked();
    for (const QLineEdit *obs : Obs)
        o.observacoes << obs->text();
    o.folhaInicial = FolhaInicial->value();
    return o;
}

void TFRlLMC::BtImprimirClick()
{
    if (m_produzindo || m_nivel == QLatin1String("0"))
        return;
    BtImprimir->setFocus();
    if (!DataIniExit2() || !CodProdExit2(false) || !FolhaInicialExit2())
        return;
    impressao::TTelaImp *tela = impressao::TelaImp();
    tela->Relatorio = QString::fromLatin1(OpcaoMenuLmc);
    tela->exec();
    const QString opcao = impressao::estadoImpressao().OpcaoImpressao;
    if (opcao != QLatin1String("C"))
        PImprime(opcao);
    if (m_fecharDepois) {
        QTimer::singleShot(0, this, [this] { fecha(); });
        return;
    }
    PLimpaCampos();
}

void TFRlLMC::PImprime(const QString &opcao)
{
    const OpcoesLmc o = opcoes();
    const std::vector<ProdutoLmc> produtos =
        FProdutosLmc(m_cx, CodProd->text(), shell::globais().GrupoCombustivelEcf);
    if (produtos.empty()) {
        informa(QString::fromUtf8(kMsgLmcSemDados));
        return;
    }
    m_produzindo = true;
    m_parar = false;
    habilitaBotoes(false);
    impressao::TPrintFast pf;
    try {
        pf.Preview = opcao == QLatin1String("V");
        PPreparaLmc(pf);
        if (impressao::PConfiguraImpressora(pf, QString::fromLatin1(OpcaoMenuLmc), m_cx, shell::sessaoAtual(),
                                            impressao::estadoImpressao())) {
            const ResultadoLmc r = PEscreveLmc(
                pf, m_cx, o, produtos, [this] { return m_parar; }, [this] { PProcesso(); });
            // A production stopped by the closing form leaves the job unfinished and says nothing.
            if (!r.interrompido) {
                // The job's start came before the book's days.
                impressao::mostraAvisosImpressao(pf);
                shell::mostraAvisos(r.avisos);
                pf.PFinaliza();
                impressao::mostraAvisosImpressao(pf);
            }
        } else {
            impressao::mostraAvisosImpressao(pf);
        }
    } catch (const std::exception &e) {
        impressao::mostraAvisosImpressao(pf);
        aviso(QStringLiteral("Ocorreu um erro durante a impressão:\r") + QString::fromUtf8(e.what()));
    }
    m_produzindo = false;
    habilitaBotoes(true);
    LbStatus->clear();
}

bool TFRlLMC::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    bool ok = true;
    if (foco == DataIni)
        ok = DataIniExit2();
    else if (foco == CodProd)
        ok = CodProdExit2(true);
    else if (foco == FolhaInicial)
        ok = FolhaInicialExit2();
    if (!ok)
        return true;
    // The month choice is one field: Enter leaves it for the product.
    if (foco == RbAteData || foco == RbMesTodo) {
        CodProd->setFocus();
        return true;
    }
    return TFrmModos::FTeclaEnter(tecla);
}

bool TFRlLMC::FTeclaEsc(int &tecla)
{
    if (m_produzindo)
        return true;
    if (FDigitouDados()) {
        PLimpaCampos();
        return true;
    }
    return TFrmModos::FTeclaEsc(tecla);
}

} // namespace posto
