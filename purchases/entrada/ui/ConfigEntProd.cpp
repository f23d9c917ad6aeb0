#include "purchases/entrada/ui/ConfigEntProd.h"

#include "purchases/entrada/ui/ConfiguracaoEntrada.h"
#include "security/LiberaParametro.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString texto2(const Decimal &v)
{
    return shell::FArredonda(2, v).texto(2, QLatin1Char(','));
}

} // namespace

TFConfigEntProd::TFConfigEntProd(db::Conexao &conexao, QWidget *pai) : QDialog(pai), m_cx(conexao)
{
    setObjectName(S("TFConfigEntProd"));
    setWindowTitle(S("Configurações de Entrada de Nota Fiscal"));
    const auto linha = [this](const char *nome, int largura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(S(nome));
        e->setMaxLength(largura);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (largura + 3) + 12);
        return e;
    };
    const auto marca = [this](const char *nome, const char *legenda) {
        auto *c = new QCheckBox(S(legenda), this);
        c->setObjectName(S(nome));
        return c;
    };
    const auto grupo = [this](const char *nome, QGridLayout *g, int l,
                              std::initializer_list<const char *> opcoes) {
        auto *b = new QButtonGroup(this);
        b->setObjectName(S(nome));
        auto *h = new QHBoxLayout;
        int id = 0;
        for (const char *o : opcoes) {
            auto *r = new QRadioButton(S(o), this);
            b->addButton(r, id++);
            h->addWidget(r);
        }
        h->addStretch();
        g->addLayout(h, l, 1);
        return b;
    };
    auto *raiz = new QVBoxLayout(this);
    auto *colunas = new QHBoxLayout;
    raiz->addLayout(colunas);
    auto *esquerda = new QVBoxLayout, *direita = new QVBoxLayout;
    colunas->addLayout(esquerda);
    colunas->addLayout(direita);

    auto *gDec = new QGroupBox(S("Decimais na Ent. de NF e Entradas/Saídas"), this);
    auto *gd = new QGridLayout(gDec);
    DecimaisQtdeEnt = linha("DecimaisQtdeEnt", 1);
    DecimaisVlrEnt = linha("DecimaisVlrEnt", 1);
    gd->addWidget(new QLabel(S("Na quantidade dos produtos"), this), 0, 0);
    gd->addWidget(DecimaisQtdeEnt, 0, 1);
    gd->addWidget(new QLabel(S("No preço/desconto valor unitários"), this), 1, 0);
    gd->addWidget(DecimaisVlrEnt, 1, 1);
    esquerda->addWidget(gDec);

    auto *gGeral = new QGroupBox(this);
    auto *gg = new QGridLayout(gGeral);
    gg->addWidget(new QLabel(S("Notas de entrada com diferença"), this), 0, 0);
    rgDifNFEntradaProd = new QButtonGroup(this);
    rgDifNFEntradaProd->setObjectName(S("rgDifNFEntradaProd"));
    {
        auto *v = new QGridLayout;
        int id = 0;
        for (const char *o : {"Não avisa", "Avisa e aceita", "Avisa, bloqueia e pede senha", "Não aceita"}) {
            auto *r = new QRadioButton(S(o), this);
            rgDifNFEntradaProd->addButton(r, id);
            v->addWidget(r, id / 2, id % 2);
            ++id;
        }
        gg->addLayout(v, 0, 1);
    }
    TolDifNFEntrada = linha("TolDifNFEntrada", 12);
    gg->addWidget(new QLabel(S("Tolerância de diferença"), this), 1, 0);
    gg->addWidget(TolDifNFEntrada, 1, 1);
    gg->addWidget(new QLabel(S("Grade Composta na Entrada de NF"), this), 2, 0);
    ConfGradeEntNF =
        grupo("ConfGradeEntNF", gg, 2, {"Selecionar grade antes de lançar qtde", "Somente selecionar qtde"});
    gg->addWidget(new QLabel(S("Tipo Cálculo Substituição Tributária na Entrada"), this), 3, 0);
    TipoControleSubst = grupo("TipoControleSubst", gg, 3, {"Por débito e crédito", "Por rateio"});
    gg->addWidget(new QLabel(S("Substituir fornecedor do produto na entrada de NF"), this), 4, 0);
    GravaPrincipalFornecEntProd = new QComboBox(this);
    GravaPrincipalFornecEntProd->setObjectName(S("GravaPrincipalFornecEntProd"));
    GravaPrincipalFornecEntProd->addItem(S("Sim"), S("S"));
    GravaPrincipalFornecEntProd->addItem(S("Pedir confirmação"), S("P"));
    GravaPrincipalFornecEntProd->addItem(S("Não"), S("N"));
    gg->addWidget(GravaPrincipalFornecEntProd, 4, 1, Qt::AlignLeft);
    esquerda->addWidget(gGeral);

    auto *gFrete = new QGroupBox(S("Conhecimento de Frete"), this);
    auto *gf = new QGridLayout(gFrete);
    Frete = linha("Frete", 2);
    ContaCaixaFrete = linha("ContaCaixaFrete", 9);
    ContaCaixaFrete->setInputMask(S("99.99.999;_"));
    MostraContaCaixaFrete = new QComboBox(this);
    MostraContaCaixaFrete->setObjectName(S("MostraContaCaixaFrete"));
    MostraContaCaixaFrete->setMinimumWidth(240);
    gf->addWidget(new QLabel(S("Tipo Doc."), this), 0, 0);
    gf->addWidget(Frete, 0, 1);
    gf->addWidget(new QLabel(S("Conta Cx."), this), 1, 0);
    auto *hc = new QHBoxLayout;
    hc->addWidget(ContaCaixaFrete);
    hc->addWidget(MostraContaCaixaFrete, 1);
    gf->addLayout(hc, 1, 1);
    esquerda->addWidget(gFrete);

    auto *gOc = new QGroupBox(S("Integração com Ordem de Compras"), this);
    auto *go = new QGridLayout(gOc);
    ObrigatorioOCEntProd = marca("ObrigatorioOCEntProd", "Obrigatório OC na entrada de NF.");
    go->addWidget(ObrigatorioOCEntProd, 0, 0, 1, 2);
    go->addWidget(new QLabel(S("Importar OC"), this), 1, 0);
    ImportarOC = grupo("ImportarOC", go, 1, {"Parcial", "Completa"});
    go->addWidget(new QLabel(S("Produtos não cadastrados na OC"), this), 2, 0);
    ProdNaoCadOC = grupo("ProdNaoCadOC", go, 2, {"Avisar", "Proibir"});
    CkBloqueiaEntQuantMaiorOC =
        marca("CkBloqueiaEntQuantMaiorOC", "Bloqueia entrada de quantidade maior que da OC");
    SolicitaSenhaImportaItemOc =
        marca("SolicitaSenhaImportaItemOc", "Solicitar senha ao importar itens individuais de OC");
    go->addWidget(CkBloqueiaEntQuantMaiorOC, 3, 0, 1, 2);
    go->addWidget(SolicitaSenhaImportaItemOc, 4, 0, 1, 2);
    PercTolQtdeOc = linha("PercTolQtdeOc", 8);
    PercTolPrecoOc = linha("PercTolPrecoOc", 8);
    ValorTolerancia = linha("ValorTolerancia", 12);
    auto *lbQtde = new QLabel(S("% de tolerância sobre a quantidade dos materiais da OC:"), this);
    lbQtde->setObjectName(S("lbPercTolQtdeOc"));
    go->addWidget(lbQtde, 5, 0);
    go->addWidget(PercTolQtdeOc, 5, 1);
    go->addWidget(new QLabel(S("% de tolerância  sobre o preço dos produtos da OC........:"), this), 6, 0);
    go->addWidget(PercTolPrecoOc, 6, 1);
    go->addWidget(new QLabel(S("Valor de tolerância  sobre o preço dos produtos da OC...:"), this), 7, 0);
    go->addWidget(ValorTolerancia, 7, 1);
    esquerda->addWidget(gOc);
    esquerda->addStretch();

    auto *gOp = new QGroupBox(this);
    auto *vo = new QVBoxLayout(gOp);
    CkPegaPrecoUltEnt = marca("CkPegaPrecoUltEnt", "Pega preço da última entrada");
    SolicitaSenhaAlteraNf = marca("SolicitaSenhaAlteraNf", "Solicitar senha na alteração da Nf");
    GeraContasPagarFinal = marca("GeraContasPagarFinal", "Gerar o contas a pagar ao final da nota");
    BloqueiaAlteracaoQtItemNf =
        marca("BloqueiaAlteracaoQtItemNf", "Bloquear alteração da quantidade do item");
    CkGeraFinancDtEntrada =
        marca("CkGeraFinancDtEntrada", "Gerar financeiro pela data de entrada da nota fiscal");
    CkSolicitaMargemST = marca("CkSolicitaMargemST", "Solicitar margem de Lucro de Substituição Tributária");
    CkTodasContasCxa = marca("CkTodasContasCxa", "Mostrar todas as contas caixa (Débito e Crédito)");
    PermitiDtEntDiferenteDtMov = marca("PermitiDtEntDiferenteDtMov",
                                       "Permitir informar data de entrada diferente da data de movimento");
    AlterarFilialPag = marca("AlterarFilialPag", "Permite alterar filial a ser gerado financeiro");
    DtFreteEmBranco = marca("DtFreteEmBranco", "Data de vencimento do frete pode ficar vazia");
    DtFreteEmBranco->setToolTip(
        S("Com o parâmetro marcado o contas a pagar relativo ao frete de conhecimento só "
          "poderá ser lançado manualmente."));
    ObgPlacaVeiculo =
        marca("ObgPlacaVeiculo", "Obriga informar placa do veículo da transportadora (Ato Cotepe)");
    CkPermiteValorTotalItens =
        marca("CkPermiteValorTotalItens",
              "Permite informar vlr total dos itens e o sistema calcular vlr unitário?");
    ckAlterarUnidEntr = marca("ckAlterarUnidEntr", "Permite alterar unidade de entrada");
    CbExibirReferencia =
        marca("CbExibirReferencia", "Exibir referência dos produtos na sugestão de preço de venda");
    for (QCheckBox *c : {CkPegaPrecoUltEnt, SolicitaSenhaAlteraNf, GeraContasPagarFinal,
                         BloqueiaAlteracaoQtItemNf, CkGeraFinancDtEntrada, CkSolicitaMargemST,
                         CkTodasContasCxa, PermitiDtEntDiferenteDtMov, AlterarFilialPag, DtFreteEmBranco,
                         ObgPlacaVeiculo, CkPermiteValorTotalItens, ckAlterarUnidEntr, CbExibirReferencia})
        vo->addWidget(c);
    direita->addWidget(gOp);
    direita->addStretch();

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtSalvarConf = new QPushButton(S("&Ok"), this);
    BtSalvarConf->setObjectName(S("BtSalvarConf"));
    BtCancelarConf = new QPushButton(S("&Sair"), this);
    BtCancelarConf->setObjectName(S("BtCancelarConf"));
    BtSalvarConf->setAutoDefault(false);
    BtCancelarConf->setAutoDefault(false);
    botoes->addWidget(BtSalvarConf);
    botoes->addWidget(BtCancelarConf);
    raiz->addLayout(botoes);

    connect(BtSalvarConf, &QPushButton::clicked, this, [this] { BtSalvarConfClick(); });
    connect(BtCancelarConf, &QPushButton::clicked, this, &QDialog::reject);
    connect(TipoControleSubst, &QButtonGroup::idClicked, this, [this](int) { TipoControleSubstClick(); });
    connect(ImportarOC, &QButtonGroup::idClicked, this, [this](int) {
        ImportarOCClick();
        if (ImportarOC->checkedId() == 1)
            PercTolQtdeOc->setText(texto2({}));
    });
    // The account typed moves the list to it; a pick in the list puts its account in the field.
    connect(ContaCaixaFrete, &QLineEdit::textEdited, this, [this] {
        QString digitos;
        for (const QChar ch : ContaCaixaFrete->text())
            if (ch.isDigit())
                digitos += ch;
        for (int i = 0; i < int(m_contas.size()); ++i)
            if (m_contas[std::size_t(i)].first == digitos)
                MostraContaCaixaFrete->setCurrentIndex(i + 1);
    });
    connect(MostraContaCaixaFrete, &QComboBox::activated, this, [this](int i) {
        if (i > 0)
            ContaCaixaFrete->setText(m_contas[std::size_t(i - 1)].first);
    });
    for (QWidget *w : findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) ||
            qobject_cast<QComboBox *>(w))
            w->installEventFilter(this);

    try {
        m_contas = FContasCaixaFrete(m_cx);
        MostraContaCaixaFrete->addItem(QString());
        for (const auto &[codigo, descricao] : m_contas)
            MostraContaCaixaFrete->addItem(descricao + S(" (") + codigo + u')');
        mostra(FLeConfiguracaoNotaEntrada(m_cx));
        m_carregado = true;
    } catch (const std::exception &x) {
        const QString motivo = dynamic_cast<const shell::ErroNegocio *>(&x)
                                   ? static_cast<const shell::ErroNegocio &>(x).texto()
                                   : QString::fromUtf8(x.what());
        shell::mostraMensagem(shell::TipoMensagem::Erro, {}, kMsgErroCarregarConfiguracao + motivo);
    }
    DecimaisQtdeEnt->setFocus();
}

void TFConfigEntProd::mostra(const ConfiguracaoNotaEntrada &c)
{
    DecimaisQtdeEnt->setText(QString::number(c.decimaisQtdeEnt));
    DecimaisVlrEnt->setText(QString::number(c.decimaisVlrEnt));
    rgDifNFEntradaProd->button(c.difNFEntradaProd)->setChecked(true);
    TolDifNFEntrada->setText(texto2(c.tolDifNFEntrada));
    ConfGradeEntNF->button(c.confGradeEntNF)->setChecked(true);
    TipoControleSubst->button(c.tipoControleSubst - 1)->setChecked(true);
    GravaPrincipalFornecEntProd->setCurrentIndex(
        GravaPrincipalFornecEntProd->findData(c.gravaPrincipalFornec));
    Frete->setText(c.tipoDocPagarFrete);
    ContaCaixaFrete->setText(c.contaCaixaFrete);
    Q_EMIT ContaCaixaFrete->textEdited(ContaCaixaFrete->text());
    CkPegaPrecoUltEnt->setChecked(c.pegaPrecoUltimaEntrada);
    SolicitaSenhaAlteraNf->setChecked(c.solicitaSenhaAlteraNf);
    GeraContasPagarFinal->setChecked(c.geraContasPagarFinal);
    BloqueiaAlteracaoQtItemNf->setChecked(c.bloqueiaAlteracaoQtItemNf);
    CkGeraFinancDtEntrada->setChecked(c.gerarPagarDtEntrada);
    CkSolicitaMargemST->setChecked(c.solicitaMargemST);
    CkTodasContasCxa->setChecked(c.contasDebCred);
    PermitiDtEntDiferenteDtMov->setChecked(c.permitirDtEntDiferente);
    AlterarFilialPag->setChecked(c.financeiroOutraFilial);
    DtFreteEmBranco->setChecked(c.vencFreteEmBranco);
    ObgPlacaVeiculo->setChecked(c.obrigaPlaca);
    CkPermiteValorTotalItens->setChecked(c.valorTotalItens);
    ckAlterarUnidEntr->setChecked(c.alterarUnidEntr);
    CbExibirReferencia->setChecked(c.exibeRefProd);
    ObrigatorioOCEntProd->setChecked(c.obrigatorioOC);
    ImportarOC->button(c.importarOC == u"C" ? 1 : 0)->setChecked(true);
    ProdNaoCadOC->button(c.prodNaoCadOC - 1)->setChecked(true);
    CkBloqueiaEntQuantMaiorOC->setChecked(c.bloqueiaEntQuantMaiorOC);
    SolicitaSenhaImportaItemOc->setChecked(c.solicitaSenhaImportaItemOc);
    PercTolQtdeOc->setText(texto2(c.percTolQtdeOc));
    PercTolPrecoOc->setText(texto2(c.percTolPrecoOc));
    ValorTolerancia->setText(texto2(c.vlrTolProdOC));
    CkSolicitaMargemST->setEnabled(c.tipoControleSubst == 1);
    ImportarOCClick();
}

ConfiguracaoNotaEntrada TFConfigEntProd::valores() const
{
    ConfiguracaoNotaEntrada c;
    c.decimaisQtdeEnt = DecimaisQtdeEnt->text().trimmed().toInt();
    c.decimaisVlrEnt = DecimaisVlrEnt->text().trimmed().toInt();
    c.difNFEntradaProd = std::max(0, rgDifNFEntradaProd->checkedId());
    c.tolDifNFEntrada = shell::FValorDigitado(TolDifNFEntrada->text(), 2);
    c.confGradeEntNF = std::max(0, ConfGradeEntNF->checkedId());
    c.tipoControleSubst = TipoControleSubst->checkedId() == 1 ? 2 : 1;
    c.gravaPrincipalFornec = GravaPrincipalFornecEntProd->currentData().toString();
    c.tipoDocPagarFrete = Frete->text();
    c.contaCaixaFrete = ContaCaixaFrete->text();
    c.pegaPrecoUltimaEntrada = CkPegaPrecoUltEnt->isChecked();
    c.solicitaSenhaAlteraNf = SolicitaSenhaAlteraNf->isChecked();
    c.geraContasPagarFinal = GeraContasPagarFinal->isChecked();
    c.bloqueiaAlteracaoQtItemNf = BloqueiaAlteracaoQtItemNf->isChecked();
    c.gerarPagarDtEntrada = CkGeraFinancDtEntrada->isChecked();
    c.solicitaMargemST = CkSolicitaMargemST->isChecked();
    c.contasDebCred = CkTodasContasCxa->isChecked();
    c.permitirDtEntDiferente = PermitiDtEntDiferenteDtMov->isChecked();
    c.financeiroOutraFilial = AlterarFilialPag->isChecked();
    c.vencFreteEmBranco = DtFreteEmBranco->isChecked();
    c.obrigaPlaca = ObgPlacaVeiculo->isChecked();
    c.valorTotalItens = CkPermiteValorTotalItens->isChecked();
    c.alterarUnidEntr = ckAlterarUnidEntr->isChecked();
    c.exibeRefProd = CbExibirReferencia->isChecked();
    c.obrigatorioOC = ObrigatorioOCEntProd->isChecked();
    c.importarOC = ImportarOC->checkedId() == 1 ? S("C") : S("P");
    c.prodNaoCadOC = ProdNaoCadOC->checkedId() == 1 ? 2 : 1;
    c.bloqueiaEntQuantMaiorOC = CkBloqueiaEntQuantMaiorOC->isChecked();
    c.solicitaSenhaImportaItemOc = SolicitaSenhaImportaItemOc->isChecked();
    c.percTolQtdeOc = shell::FValorDigitado(PercTolQtdeOc->text(), 2);
    c.percTolPrecoOc = shell::FValorDigitado(PercTolPrecoOc->text(), 2);
    c.vlrTolProdOC = shell::FValorDigitado(ValorTolerancia->text(), 2);
    return FNormalizaConfiguracao(c);
}

void TFConfigEntProd::TipoControleSubstClick()
{
    const bool porRateio = TipoControleSubst->checkedId() == 1;
    if (porRateio)
        CkSolicitaMargemST->setChecked(false);
    CkSolicitaMargemST->setEnabled(!porRateio);
}

void TFConfigEntProd::ImportarOCClick()
{
    const bool completa = ImportarOC->checkedId() == 1;
    PercTolQtdeOc->setEnabled(!completa);
    if (QWidget *lb = findChild<QWidget *>(S("lbPercTolQtdeOc")))
        lb->setEnabled(!completa);
}

bool TFConfigEntProd::ContaCaixaFreteExit()
{
    if (FContaCaixaFreteValida(m_cx, valores().contaCaixaFrete))
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, kMsgContaCaixaFreteInexistente);
    ContaCaixaFrete->clear();
    ContaCaixaFrete->setFocus();
    return false;
}

void TFConfigEntProd::BtSalvarConfClick()
{
    if (!ContaCaixaFreteExit())
        return;
    if (!seguranca::FLiberaParametro(objectName(), true))
        return;
    const ConfiguracaoNotaEntrada c = valores();
    try {
        shell::PExecutaUnidade(m_cx, [&] { PGravaConfiguracaoNotaEntrada(m_cx, c); });
    } catch (const shell::ErroNegocio &x) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, {}, kMsgErroSalvarConfiguracao + x.texto());
        return;
    } catch (const std::exception &x) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, {},
                              kMsgErroSalvarConfiguracao + QString::fromUtf8(x.what()));
        return;
    }
    shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, kMsgConfiguracaoSalva);
    accept();
}

bool TFConfigEntProd::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    auto *k = static_cast<QKeyEvent *>(evento);
    const bool listaAberta = MostraContaCaixaFrete->view() && MostraContaCaixaFrete->view()->isVisible();
    if (k->key() == Qt::Key_Escape) {
        if (listaAberta) {
            MostraContaCaixaFrete->hidePopup();
            ContaCaixaFrete->clear();
            ContaCaixaFrete->setFocus();
        } else {
            reject();
        }
        return true;
    }
    if (listaAberta)
        return false;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if ((objeto == ContaCaixaFrete || objeto == MostraContaCaixaFrete) && !ContaCaixaFreteExit())
            return true;
        if (objeto == MostraContaCaixaFrete && ContaCaixaFrete->text().remove(u'.').trimmed().isEmpty()) {
            MostraContaCaixaFrete->showPopup();
            return true;
        }
        focusNextChild();
        return true;
    }
    if (k->key() == Qt::Key_Up && !qobject_cast<QComboBox *>(objeto)) {
        focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void instalaConfigEntProd()
{
    instalaConfiguracaoEntrada([](QWidget *dono, db::Conexao &conexao) {
        TFConfigEntProd d(conexao, dono);
        if (d.carregado())
            d.exec();
    });
}

} // namespace compras
