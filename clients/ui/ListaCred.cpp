#include "clients/ui/ListaCred.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "printing/ui/RelatoriosTexto.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace clientes {

namespace {

QButtonGroup *grupo(QWidget *pai, QBoxLayout *l, const QStringList &itens, int marcado)
{
    auto *g = new QButtonGroup(pai);
    for (int i = 0; i < itens.size(); ++i) {
        auto *r = new QRadioButton(itens[i], pai);
        g->addButton(r, i);
        l->addWidget(r);
    }
    g->button(marcado)->setChecked(true);
    return g;
}

} // namespace

TFListaCred::TFListaCred(QWidget *parent, db::Conexao *conexao) : TFrmChildBasico(parent)
{
    if (conexao)
        defineConexao(conexao);
    setObjectName(QStringLiteral("FListaCred"));
    setWindowTitle(QStringLiteral("Listagem de Créditos"));
    auto *g = new QGridLayout;
    const auto edita = [&](int largura, int max) {
        auto *e = new QLineEdit(this);
        e->setMaxLength(max);
        e->setFixedWidth(largura);
        return e;
    };
    CodEmpresa1 = edita(40, 2);
    CodEmpresa2 = edita(40, 2);
    CodCliente = edita(90, 8);
    MostraCliente = new QLineEdit(this);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    DataIni = edita(100, 10);
    DataFim = edita(100, 10);
    DataIni->setInputMask(QStringLiteral("99/99/9999"));
    DataFim->setInputMask(QStringLiteral("99/99/9999"));
    g->addWidget(new QLabel(QStringLiteral("Filial"), this), 0, 0);
    auto *filiais = new QHBoxLayout;
    filiais->addWidget(CodEmpresa1);
    filiais->addWidget(new QLabel(QStringLiteral("a"), this));
    filiais->addWidget(CodEmpresa2);
    filiais->addStretch();
    g->addLayout(filiais, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), this), 1, 0);
    auto *cliente = new QHBoxLayout;
    cliente->addWidget(CodCliente);
    cliente->addWidget(MostraCliente, 1);
    g->addLayout(cliente, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 2, 0);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DataIni);
    periodo->addWidget(new QLabel(QStringLiteral("a"), this));
    periodo->addWidget(DataFim);
    periodo->addStretch();
    g->addLayout(periodo, 2, 1);

    auto *ordem = new QGroupBox(QStringLiteral("Ordem"), this);
    auto *lo = new QVBoxLayout(ordem);
    rgOrdem = grupo(ordem, lo,
                    {QStringLiteral("Código do Cliente"), QStringLiteral("Nome do Cliente"),
                     QStringLiteral("Data Movimento"), QStringLiteral("Documento")},
                    3);
    auto *situacao = new QGroupBox(QStringLiteral("Situação"), this);
    auto *ls = new QVBoxLayout(situacao);
    grpLiquidados = grupo(situacao, ls, FSituacoesListaCreditos(), 2);
    chkItensCred = new QCheckBox(QStringLiteral("Listar ítens dos Créditos"), this);
    chkSintetico = new QCheckBox(QStringLiteral("Sintético"), this);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(ordem);
    opcoes->addWidget(situacao);
    auto *marcas = new QVBoxLayout;
    marcas->addWidget(chkItensCred);
    marcas->addWidget(chkSintetico);
    marcas->addStretch();
    opcoes->addLayout(marcas);

    BtImp = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtNovoRel = new QPushButton(QStringLiteral("&Limpar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {BtImp, BtNovoRel, BtSair})
        botoes->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(opcoes);
    v->addLayout(botoes);
    // The child window opens at least this size (it fits a 1366x768 screen under the tool bar).
    setMinimumSize(620, 330);

    connect(BtImp, &QPushButton::clicked, this, &TFListaCred::BtImpClick);
    connect(BtNovoRel, &QPushButton::clicked, this, &TFListaCred::BtNovoRelClick);
    connect(BtSair, &QPushButton::clicked, this, &TFListaCred::fecha);
    connect(chkSintetico, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) {
            chkItensCred->setChecked(false);
            rgOrdem->button(0)->setChecked(true);
        } else {
            rgOrdem->button(3)->setChecked(true);
        }
        for (QAbstractButton *b : rgOrdem->buttons())
            b->setEnabled(!marcado);
    });
    connect(chkItensCred, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado)
            chkSintetico->setChecked(false);
    });
    connect(CodCliente, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.isEmpty())
            MostraCliente->clear();
    });
}

CriteriosListaCreditos TFListaCred::criterios() const
{
    CriteriosListaCreditos c;
    c.empresa1 = CodEmpresa1->text().trimmed();
    c.empresa2 = CodEmpresa2->text().trimmed();
    c.codCliente = CodCliente->text().trimmed();
    c.dataIni = DataIni->displayText();
    c.dataFim = DataFim->displayText();
    c.ordem = CriteriosListaCreditos::Ordem(rgOrdem->checkedId());
    c.situacao = CriteriosListaCreditos::Situacao(grpLiquidados->checkedId());
    c.itens = chkItensCred->isChecked();
    c.sintetico = chkSintetico->isChecked();
    return c;
}

void TFListaCred::BtImpClick()
{
    db::Conexao &conexao = *CnCorvane();
    CriteriosListaCreditos c = criterios();
    const QString recusa = FValidaCriteriosLista(conexao, c);
    if (!recusa.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), recusa);
        return;
    }
    if (!FTemDadosListaCreditos(conexao, c)) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QStringLiteral("Não existem dados para este relatório!"));
        BtNovoRelClick();
        return;
    }
    impressao::FExecutaRelatorioTexto(
        QStringLiteral("FListaCred"),
        [&](impressao::TPrintFast &pf) { PPreparaListaCreditos(pf, shell::sessaoAtual(), c); },
        [&](impressao::TPrintFast &pf) { PEscreveListaCreditos(conexao, pf, c); });
    BtNovoRelClick();
}

void TFListaCred::BtNovoRelClick()
{
    for (QLineEdit *e : {CodEmpresa1, CodEmpresa2, CodCliente, MostraCliente, DataIni, DataFim})
        e->clear();
    grpLiquidados->button(2)->setChecked(true);
    chkItensCred->setChecked(false);
    chkSintetico->setChecked(false);
    rgOrdem->button(3)->setChecked(true);
    CodEmpresa1->setFocus();
}

bool TFListaCred::FTeclaEsc(int &tecla)
{
    if (!CodEmpresa1->text().isEmpty() || !CodEmpresa2->text().isEmpty() || !CodCliente->text().isEmpty()) {
        BtNovoRelClick();
        return true;
    }
    return TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFListaCred::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    db::Conexao &conexao = *CnCorvane();
    // Each criterion is checked when left with Enter, as Imprimir checks them all.
    CriteriosListaCreditos c;
    if (foco == CodCliente && CodCliente->text().trimmed().isEmpty()) {
        const auto escolhido = cadastros::TFPesqCliente::FEscolhe(this, &conexao);
        if (!escolhido || escolhido->codigo.isEmpty())
            return true;
        CodCliente->setText(escolhido->codigo);
        MostraCliente->setText(escolhido->nome);
    } else if (foco == CodEmpresa1 || foco == CodEmpresa2 || foco == CodCliente) {
        c.empresa1 = CodEmpresa1->text().trimmed();
        c.empresa2 = foco == CodEmpresa1 ? QString() : CodEmpresa2->text().trimmed();
        c.codCliente = foco == CodCliente ? CodCliente->text().trimmed() : QString();
        const QString recusa = FValidaCriteriosLista(conexao, c);
        if (!recusa.isEmpty()) {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), recusa);
            qobject_cast<QLineEdit *>(foco)->clear();
            return true;
        }
        if (foco == CodEmpresa1 && !CodEmpresa1->text().trimmed().isEmpty())
            CodEmpresa1->setText(c.empresa1);
        if (foco == CodEmpresa2 && !CodEmpresa2->text().trimmed().isEmpty())
            CodEmpresa2->setText(c.empresa2);
        if (foco == CodCliente) {
            CodCliente->setText(c.codCliente);
            MostraCliente->setText(shell::nomePorCodigo(conexao, shell::pesquisaClientes(), c.codCliente));
        }
    }
    return TFrmChildBasico::FTeclaEnter(tecla);
}

} // namespace clientes
