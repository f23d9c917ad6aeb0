#include "AlteraPrecoProm.h"
#include "GradeTexto.h"

#include "products/ui/PesqProduto.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/NiveisAcesso.h"
#include "station/AlteraPrecoProm.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace posto {

using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

QToolButton *botaoLimpa(QWidget *pai, const char *nome, const char *dica)
{
    auto *b = new QToolButton(pai);
    b->setText(QStringLiteral("-"));
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoRaise(true);
    b->setToolTip(QString::fromUtf8(dica));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QGroupBox *grupoOpcoes(QWidget *pai, const char *nome, const char *titulo, const char *a, const char *b,
                       QRadioButton *&ra, QRadioButton *&rb)
{
    auto *g = new QGroupBox(QString::fromUtf8(titulo), pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto *l = new QHBoxLayout(g);
    ra = new QRadioButton(QString::fromUtf8(a), g);
    rb = new QRadioButton(QString::fromUtf8(b), g);
    ra->setChecked(true);
    l->addWidget(ra);
    l->addWidget(rb);
    l->addStretch();
    return g;
}

QWidget *painelProgresso(QWidget *pai, const char *nome, const char *rotulo, QProgressBar *&barra)
{
    auto *p = new QWidget(pai);
    p->setObjectName(QString::fromLatin1(nome));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QString::fromUtf8(rotulo), p));
    barra = new QProgressBar(p);
    l->addWidget(barra, 1);
    p->hide();
    return p;
}

void preencheLista(TGradeTexto *g, const std::vector<ItemListaProm> &itens, int colunas)
{
    shell::LinhasGrade linhas{{}};
    for (const ItemListaProm &i : itens) {
        QStringList l{i.codigo, i.descricao};
        while (l.size() < colunas)
            l << QString();
        linhas.push_back(l);
    }
    // Two or more rows get the blank one to type on after them.
    if (itens.size() >= 2)
        linhas.push_back(QStringList(colunas, QString()));
    g->defineLinhas(linhas);
}

bool listaVazia(const TGradeTexto *g)
{
    return g->rowCount() <= 1 && g->celula(0, 0).trimmed().isEmpty();
}

} // namespace

TFAlteraPrecoProm::TFAlteraPrecoProm(QWidget *parent) : shell::TFrmChildBasico(parent)
{
    setObjectName(QStringLiteral("FAlteraPrecoProm"));
    setWindowTitle(
        QStringLiteral("Alteração de Preços Promocionais dos Contratos de Abastecimentos dos Clientes"));
    auto *raiz = new QVBoxLayout(this);

    m_opcoes = new QWidget(this);
    auto *opcoes = new QHBoxLayout(m_opcoes);
    opcoes->setContentsMargins(0, 0, 0, 0);
    opcoes->addWidget(grupoOpcoes(m_opcoes, "RgTipoAt", " Tipo de Atualização do Preço  ", "Por preço",
                                  "Por porcentagem", PorPreco, PorPorcentagem));
    opcoes->addWidget(grupoOpcoes(m_opcoes, "RgFormaAt", " Forma de Atualização do Clientes  ",
                                  "Somente Alteração", "Inclusão e Alteração", SomenteAlteracao,
                                  InclusaoAlteracao));
    raiz->addWidget(m_opcoes);

    auto *listas = new QGridLayout;
    auto *rotProd = new QLabel(QStringLiteral("Escolha os proudos que terão seus preços atualizados"), this);
    auto *rotClie =
        new QLabel(QStringLiteral("Escolha os clientes que terão seus contratos atualizados"), this);
    auto *limpaProd = botaoLimpa(this, "SpeedButton1", "  Limpar Listagem de Produtos");
    auto *limpaClie = botaoLimpa(this, "SpeedButton2", "  Limpar Listagem de Clientes");
    auto *cabProd = new QHBoxLayout;
    cabProd->addWidget(rotProd, 1);
    cabProd->addWidget(limpaProd);
    auto *cabClie = new QHBoxLayout;
    cabClie->addWidget(rotClie, 1);
    cabClie->addWidget(limpaClie);
    listas->addLayout(cabProd, 0, 0);
    listas->addLayout(cabClie, 0, 1);

    GridProd = new TGradeTexto(
        {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Preço(R$)")}, this);
    GridProd->setObjectName(QStringLiteral("GridProd"));
    GridProd->somenteLeitura = {1};
    GridProd->opcoes().colunaAposChave = 2;
    GridProd->setColumnWidth(0, 70);
    GridProd->setColumnWidth(1, 230);
    GridProd->validaCelula = [this](int l, int c) { return FFormataGridProd(c, l); };
    GridProd->perguntaExclusao = [this](int l) {
        return QStringLiteral("Deseja excluir o produto ") + GridProd->celula(l, 0).trimmed() +
               QStringLiteral("?");
    };
    GridClientes = new TGradeTexto({QStringLiteral("Código"), QStringLiteral("Nome")}, this);
    GridClientes->setObjectName(QStringLiteral("GridClientes"));
    GridClientes->somenteLeitura = {1};
    GridClientes->setColumnWidth(0, 90);
    GridClientes->validaCelula = [this](int l, int c) { return FFormataGridClientes(c, l); };
    GridClientes->perguntaExclusao = [this](int l) {
        return QStringLiteral("Deseja excluir o cliente ") + GridClientes->celula(l, 0).trimmed() +
               QStringLiteral("?");
    };
    for (TGradeTexto *g : {GridProd, GridClientes})
        g->setMinimumSize(440, 300);
    listas->addWidget(GridProd, 1, 0);
    listas->addWidget(GridClientes, 1, 1);
    raiz->addLayout(listas, 1);

    PStatusProd = painelProgresso(this, "PStatusProd", "Produtos:", StProd);
    PStatusClie = painelProgresso(this, "PStatusClie", "Clientes:", StClie);
    raiz->addWidget(PStatusProd);
    raiz->addWidget(PStatusClie);

    auto *barra = new QHBoxLayout;
    CkProd = new QCheckBox(QStringLiteral("Atualizar Todos Produtos"), this);
    CkProd->setObjectName(QStringLiteral("CkProd"));
    CkClie = new QCheckBox(QStringLiteral("Atualizar Todos Clientes"), this);
    CkClie->setObjectName(QStringLiteral("CkClie"));
    barra->addWidget(CkProd);
    barra->addWidget(CkClie);
    barra->addStretch();
    BtAtualizar = new QPushButton(QStringLiteral("&Atualizar"), this);
    BtAtualizar->setObjectName(QStringLiteral("BtAtualizar"));
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton *b : {BtAtualizar, BtLimpar, BtSair}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    raiz->addLayout(barra);

    connect(PorPreco, &QRadioButton::toggled, this, [this] { RgTipoAtClick(); });
    connect(CkProd, &QCheckBox::clicked, this, [this] { CkProdClick(); });
    connect(CkClie, &QCheckBox::clicked, this, [this] { CkClieClick(); });
    connect(limpaProd, &QToolButton::clicked, this, [this] {
        GridProd->limpa();
        CkProd->setChecked(false);
    });
    connect(limpaClie, &QToolButton::clicked, this, [this] {
        GridClientes->limpa();
        CkClie->setChecked(false);
    });
    connect(BtAtualizar, &QPushButton::clicked, this, [this] { BtAtualizarClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] {
        PLimpaCampos();
        GridProd->setFocus();
        GridProd->setCurrentCell(0, 0);
    });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    resize(sizeHint());
}

void TFAlteraPrecoProm::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    // Changing prices writes: a user who may only look gets no Atualizar.
    shell::FNivelAcesso(this, m_nivel);
    BtAtualizar->setEnabled(m_nivel >= QStringLiteral("2"));
    GridProd->setFocus();
    GridProd->setCurrentCell(0, 0);
}

void TFAlteraPrecoProm::RgTipoAtClick()
{
    GridProd->setHorizontalHeaderItem(2, new QTableWidgetItem(PorPreco->isChecked()
                                                                  ? QStringLiteral("Preço(R$)")
                                                                  : QStringLiteral("Perc.(%)")));
}

bool TFAlteraPrecoProm::FFormataGridProd(int coluna, int linha)
{
    if (!CnCorvane())
        return true;
    if (coluna == 0) {
        QString codigo = GridProd->celula(linha, 0).trimmed();
        if (codigo.isEmpty()) {
            const std::optional<produtos::ProdutoPesquisado> escolhido =
                produtos::FPesquisaProduto(this, CnCorvane());
            if (!escolhido) {
                GridProd->limpaLinha(linha);
                return false;
            }
            codigo = escolhido->codProd;
        }
        const ProdutoDaCelula p = FProdutoDaCelula(*CnCorvane(), codigo, ListaProdutos::PrecoSegmento,
                                                   shell::globais().GrupoCombustivelEcf, GridProd->linhas(),
                                                   linha + 1, GridProd->celula(linha, 2));
        if (!shell::mostraRecusa(this, p)) {
            GridProd->limpaLinha(linha);
            GridProd->setCurrentCell(linha, 0);
            return false;
        }
        GridProd->defineCelula(linha, 0, p.codigo);
        GridProd->defineCelula(linha, 1, p.descricao);
        return true;
    }
    if (coluna == 2) {
        const CelulaNumero c = FCelulaValorProm(GridProd->celula(linha, 2),
                                                PorPreco->isChecked() ? TipoAtualizacaoPreco::PorPreco
                                                                      : TipoAtualizacaoPreco::PorPorcentagem);
        GridProd->defineCelula(linha, 2, c.celula);
        if (QTableWidgetItem *i = GridProd->item(linha, 2))
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!shell::mostraRecusa(this, c)) {
            GridProd->setCurrentCell(linha, 2);
            return false;
        }
    }
    return true;
}

bool TFAlteraPrecoProm::FFormataGridClientes(int coluna, int linha)
{
    if (!CnCorvane() || coluna != 0)
        return true;
    QString codigo = GridClientes->celula(linha, 0).trimmed();
    if (codigo.isEmpty()) {
        const auto escolhido = cadastros::TFPesqCliente::FEscolhe(this, CnCorvane());
        if (!escolhido || escolhido->codigo.isEmpty()) {
            GridClientes->limpaLinha(linha);
            return false;
        }
        codigo = escolhido->codigo;
    }
    const ClienteDaLista c = FClienteDaLista(*CnCorvane(), codigo, GridClientes->linhas(), linha + 1);
    if (!shell::mostraRecusa(this, c)) {
        GridClientes->limpaLinha(linha);
        GridClientes->setCurrentCell(linha, 0);
        return false;
    }
    GridClientes->defineCelula(linha, 0, c.codigo);
    GridClientes->defineCelula(linha, 1, c.nome);
    return true;
}

void TFAlteraPrecoProm::CkProdClick()
{
    GridProd->limpa();
    if (!CkProd->isChecked() || !CnCorvane())
        return;
    const QString grupo = shell::globais().GrupoCombustivelEcf.trimmed();
    const std::vector<ItemListaProm> itens = FProdutosCombustivel(*CnCorvane(), grupo);
    if (itens.empty()) {
        mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                       QStringLiteral("Não há produtos do grupo ") + grupo +
                           QStringLiteral(" cadastrados no sistema!"));
        return;
    }
    preencheLista(GridProd, itens, 3);
}

void TFAlteraPrecoProm::CkClieClick()
{
    GridClientes->limpa();
    if (!CkClie->isChecked() || !CnCorvane())
        return;
    const std::vector<ItemListaProm> itens = FClientesComContrato(*CnCorvane());
    if (itens.empty()) {
        mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                       QStringLiteral("Não ativos cadastrados no sistema!"));
        return;
    }
    preencheLista(GridClientes, itens, 2);
}

void TFAlteraPrecoProm::PLimpaCampos()
{
    GridProd->limpa();
    GridClientes->limpa();
    CkProd->setChecked(false);
    CkClie->setChecked(false);
}

void TFAlteraPrecoProm::habilitaTudo(bool sim)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_opcoes, GridProd, GridClientes, CkProd, CkClie, BtLimpar, BtSair})
        w->setEnabled(sim);
    BtAtualizar->setEnabled(sim && m_nivel >= QStringLiteral("2"));
    PStatusProd->setVisible(!sim);
    PStatusClie->setVisible(!sim);
}

void TFAlteraPrecoProm::BtAtualizarClick()
{
    if (!CnCorvane())
        return;
    const auto recusaLista = [this](TGradeTexto *g, const char *texto) {
        mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), QString::fromUtf8(texto));
        g->setFocus();
        g->setCurrentCell(0, 0);
    };
    if (!CkProd->isChecked() && listaVazia(GridProd))
        return recusaLista(GridProd, "Nenhum produto foi selecionado!");
    if (!CkClie->isChecked() && listaVazia(GridClientes))
        return recusaLista(GridClientes, "Nenhum cliente foi selecionado!");
    for (TGradeTexto *g : {GridProd, GridClientes})
        if (g->rowCount() > 1 && g->celula(g->rowCount() - 1, 0).trimmed().isEmpty())
            g->removeRow(g->rowCount() - 1);
    // Every value is read again: a blank or refused one stops the update at its cell.
    std::vector<ProdutoValorProm> produtos;
    for (int l = 0; l < GridProd->rowCount(); ++l) {
        if (GridProd->celula(l, 0).trimmed().isEmpty())
            continue;
        if (!FFormataGridProd(2, l)) {
            GridProd->setFocus();
            return;
        }
        produtos.push_back({GridProd->celula(l, 0).trimmed(), FValorCelula(GridProd->celula(l, 2))});
    }
    QStringList clientes;
    for (int l = 0; l < GridClientes->rowCount(); ++l)
        clientes << GridClientes->celula(l, 0).trimmed();
    habilitaTudo(false);
    StProd->setRange(0, int(produtos.size()));
    StClie->setRange(0, int(clientes.size()));
    StProd->setValue(0);
    StClie->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The bars are painted at once: no events run while the update holds its rows.
    const auto progresso = [this](int produto, int cliente) {
        StProd->setValue(produto);
        StClie->setValue(cliente);
        StProd->repaint();
        StClie->repaint();
    };
    QString erro;
    try {
        PAlteraDados(*CnCorvane(), produtos, clientes,
                     PorPreco->isChecked() ? TipoAtualizacaoPreco::PorPreco
                                           : TipoAtualizacaoPreco::PorPorcentagem,
                     SomenteAlteracao->isChecked() ? FormaAtualizacaoPreco::SomenteAlteracao
                                                   : FormaAtualizacaoPreco::InclusaoEAlteracao,
                     progresso);
    } catch (const shell::ErroNegocio &e) {
        erro = e.texto();
    }
    QApplication::restoreOverrideCursor();
    habilitaTudo(true);
    if (!erro.isEmpty()) {
        // Nothing was written: the lists stay for another try.
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), erro);
        return;
    }
    mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"),
                   QStringLiteral("Operação concluída!"));
    BtLimpar->click();
}

bool TFAlteraPrecoProm::FTeclaEnter(int &tecla)
{
    // The lists take Enter themselves, also from a cell's open editor.
    QWidget *foco = QApplication::focusWidget();
    if (foco && (GridProd->isAncestorOf(foco) || GridClientes->isAncestorOf(foco)))
        return false;
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFAlteraPrecoProm::FTeclaEsc(int &tecla)
{
    if (GridProd->celula(0, 0).trimmed().isEmpty() && GridClientes->celula(0, 0).trimmed().isEmpty())
        return shell::TFrmChildBasico::FTeclaEsc(tecla);
    BtLimpar->click();
    return true;
}

} // namespace posto
