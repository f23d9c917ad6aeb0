#include "CalcCusto.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace produtos {

TFCalcCust::TFCalcCust(db::Conexao &conexao, ProdutoModelo &produto, bool editando, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_produto(produto), m_acumulativo(FCustoAcumulativo(conexao))
{
    setObjectName(QStringLiteral("FCalcCust"));
    setWindowTitle(QStringLiteral("Calculo Preço de Custo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setModal(true);

    const auto texto = [this](const char *nome, bool leitura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(leitura);
        if (leitura)
            e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    CodProd = texto("CodProd", true);
    NomeProduto = texto("NomeProduto", true);
    Condicoes = texto("Condicoes", false);
    Condicoes->setMaxLength(30);
    DataCustoCalc = texto("DataCustoCalc", true);
    DataCustoCalc->setEnabled(false);
    DataCustoCalc->setInputMask(QStringLiteral("99/99/9999"));
    const int largura = fontMetrics().horizontalAdvance(QStringLiteral("0.000.000,000")) + 16;
    const auto valor = [this, largura](const char *nome, int casas) {
        auto *e = new shell::EditorValor(casas, this, false);
        e->setObjectName(QLatin1String(nome));
        e->setFixedWidth(largura);
        return e;
    };
    PrecoNf = valor("PrecoNf", 3);
    DescontoPerc = valor("DescontoPerc", 3);
    DescontoVlr = valor("DescontoVlr", 3);
    AliqIPI = valor("AliqIPI", 2);
    OutrasDespesas = valor("OutrasDespesas", 3);
    OutrasDespesasPerc = valor("OutrasDespesasPerc", 3);
    FretePerc = valor("FretePerc", 3);
    FreteVlr = valor("FreteVlr", 3);
    IcmsFretePerc = valor("IcmsFretePerc", 3);
    DifIcms = valor("DifIcms", 2);
    Financeiro = valor("Financeiro", 3);
    NovoCusto = valor("NovoCusto", 3);
    ChkAltPrecoVenda =
        new QCheckBox(QStringLiteral("Alterar preços de venda (Custo * (1 + LucroX / 100))"), this);
    ChkAltPrecoVenda->setObjectName(QStringLiteral("ChkAltPrecoVenda"));

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Produto"), this), 0, 0);
    auto *produtoLinha = new QHBoxLayout;
    CodProd->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) + 16);
    produtoLinha->addWidget(CodProd);
    produtoLinha->addWidget(NomeProduto, 1);
    g->addLayout(produtoLinha, 0, 1, 1, 3);
    const struct
    {
        const char *legenda;
        QWidget *campo;
        int linha, coluna;
    } campos[] = {
        {"Preço", PrecoNf, 1, 0},
        {"Desconto %", DescontoPerc, 2, 0},
        {"Desconto Valor", DescontoVlr, 3, 0},
        {"IPI %", AliqIPI, 4, 0},
        {"Outras Despesas", OutrasDespesas, 5, 0},
        {"Outras Desp. %", OutrasDespesasPerc, 6, 0},
        {"Frete %", FretePerc, 1, 2},
        {"Frete Valor", FreteVlr, 2, 2},
        {"Icms Frete %", IcmsFretePerc, 3, 2},
        {"% Diferença Icms", DifIcms, 4, 2},
        {"Financeiro %", Financeiro, 5, 2},
        {"Novo Custo", NovoCusto, 6, 2},
    };
    for (const auto &c : campos) {
        g->addWidget(new QLabel(QString::fromUtf8(c.legenda), this), c.linha, c.coluna);
        g->addWidget(c.campo, c.linha, c.coluna + 1);
    }
    g->addWidget(new QLabel(QStringLiteral("Condições"), this), 7, 0);
    g->addWidget(Condicoes, 7, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Último Custo"), this), 8, 0);
    g->addWidget(DataCustoCalc, 8, 1);
    g->addWidget(ChkAltPrecoVenda, 9, 0, 1, 4);

    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {BtOk, BtLimpar, BtSair})
        botoes->addWidget(b);
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(g);
    raiz->addLayout(botoes);

    // Inputs in the order they are read: left column, then right.
    const std::vector<QWidget *> ordem{
        PrecoNf,   DescontoPerc,     DescontoVlr,   AliqIPI,  OutrasDespesas, OutrasDespesasPerc,
        FretePerc, FreteVlr,         IcmsFretePerc, DifIcms,  Financeiro,     NovoCusto,
        Condicoes, ChkAltPrecoVenda, BtOk,          BtLimpar, BtSair};
    for (std::size_t i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    CodProd->setText(produto.CodProd);
    NomeProduto->setText(produto.Descricao);
    const CustoCalculado guardado = FCustoCalculado(conexao, shell::sessaoAtual().CodEmpresaAtual, produto);
    const EntradaCusto &e = guardado.entrada;
    const std::pair<shell::EditorValor *, Decimal> valores[] = {{PrecoNf, e.PrecoNf},
                                                                {DescontoPerc, e.DescontoPerc},
                                                                {DescontoVlr, e.DescontoVlr},
                                                                {AliqIPI, e.AliqIPI},
                                                                {OutrasDespesas, e.OutrasDespesas},
                                                                {OutrasDespesasPerc, e.OutrasDespesasPerc},
                                                                {FretePerc, e.FretePerc},
                                                                {FreteVlr, e.FreteVlr},
                                                                {IcmsFretePerc, e.IcmsFretePerc},
                                                                {DifIcms, e.DifIcms},
                                                                {Financeiro, e.Financeiro}};
    // A zero input is shown empty, so what the clerk types is the whole value.
    for (const auto &[campo, v] : valores)
        if (v.zero())
            campo->clear();
        else
            campo->defineValor(v);
    Condicoes->setText(guardado.condicoes);
    if (guardado.data)
        DataCustoCalc->setText(guardado.data->toString(QStringLiteral("dd/MM/yyyy")));
    PrecoNfChange();
    for (const auto &[campo, v] : valores)
        connect(campo, &QLineEdit::textChanged, this, [this] { PrecoNfChange(); });

    for (QWidget *w : ordem)
        if (w != BtSair)
            w->setEnabled(editando);

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles();
    teclado->confere(DescontoPerc, [this] {
        return shell::mostraRecusa(this, FValidaDescontoCusto(DescontoPerc->valor()));
    });
    teclado->confere(DifIcms, [this] {
        if (DifIcms->valor() <= Decimal(100))
            return true;
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("% Diferença Icms não pode ser maior que 100."));
        return false;
    });
    if (editando)
        PrecoNf->setFocus();
    else
        BtSair->setFocus();
}

EntradaCusto TFCalcCust::entrada() const
{
    return {PrecoNf->valor(),   DescontoPerc->valor(),   DescontoVlr->valor(),
            AliqIPI->valor(),   OutrasDespesas->valor(), OutrasDespesasPerc->valor(),
            FretePerc->valor(), FreteVlr->valor(),       IcmsFretePerc->valor(),
            DifIcms->valor(),   Financeiro->valor()};
}

Decimal TFCalcCust::FCalculaNovoCusto() const
{
    return shell::FArredonda(3, produtos::FCalculaNovoCusto(entrada(), m_acumulativo));
}

void TFCalcCust::PrecoNfChange()
{
    NovoCusto->defineValor(FCalculaNovoCusto());
}

void TFCalcCust::BtOkClick()
{
    if (!shell::mostraRecusa(this, FValidaDescontoCusto(DescontoPerc->valor())))
        return;
    const Decimal custo = NovoCusto->valor();
    try {
        PGravaCustoCalculado(m_conexao, shell::sessaoAtual(), m_produto, entrada(), Condicoes->text(), custo);
    } catch (const shell::ErroNegocio &e) {
        // The form keeps the new cost; the prices still follow.
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    }
    if (ChkAltPrecoVenda->isChecked())
        PAplicaMargens(m_produto, custo);
    accept();
}

void TFCalcCust::BtLimparClick()
{
    for (shell::EditorValor *e :
         {PrecoNf, DescontoPerc, DescontoVlr, AliqIPI, OutrasDespesas, OutrasDespesasPerc, FretePerc,
          FreteVlr, IcmsFretePerc, DifIcms, Financeiro})
        e->defineValor(Decimal(0));
    Condicoes->clear();
    if (PrecoNf->isEnabled())
        PrecoNf->setFocus();
}

} // namespace produtos
