#include "DisposicaoPDVNFisc.h"

#include "pdv/CabecalhoPedido.h"
#include "pdv/EntradaItem.h"
#include "pdv/PrecosPdv.h"
#include "pdv/ui/ListaPedidosPdv.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace pdv {

namespace {

QLineEdit *edicao(QWidget *pai, const char *nome, int caracteres)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (caracteres > 0) {
        e->setMaxLength(caracteres);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(caracteres + 2, u'0')));
    }
    return e;
}

QLineEdit *somenteMostra(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(30, u'M')));
    return e;
}

QPushButton *botao(QWidget *pai, const char *nome, const char *legenda, const char *dica = nullptr)
{
    auto *b = new QPushButton(QString::fromUtf8(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (dica)
        b->setToolTip(QString::fromUtf8(dica));
    b->setAutoDefault(false);
    return b;
}

// The header's fields, in the order the clerk meets them.
void criaCamposCabecalho(ControlesCabecalho &c)
{
    QWidget *pai = c.painelCabecalho;
    c.CodPedido = edicao(pai, "CodPedido", 10);
    c.DataPedido = edicao(pai, "DataPedido", 10);
    c.DataEntrega = edicao(pai, "DataEntrega", 10);
    c.CodCliente2 = edicao(pai, "CodCliente2", 8);
    c.MostraCliente2 = somenteMostra(pai, "MostraCliente2");
    // A tool button: as narrow as its "...", where a push button takes a caption's width.
    c.BtIncluiClie = new QToolButton(pai);
    c.BtIncluiClie->setObjectName(QStringLiteral("BtIncluiClie"));
    c.BtIncluiClie->setText(QStringLiteral("..."));
    c.BtIncluiClie->setToolTip(QStringLiteral("Cadastro de Cliente"));
    c.BtIncluiClie->setFocusPolicy(Qt::NoFocus); // F2 in the client field presses it
    c.CodCliente3 = edicao(pai, "CodCliente3", 8);
    c.MostraCliente3 = somenteMostra(pai, "MostraCliente3");
    c.CodVendedor = edicao(pai, "CodVendedor", 4);
    c.MostraVendedor = somenteMostra(pai, "MostraVendedor");
    c.CodPrazo = edicao(pai, "CodPrazo", 3);
    c.MostraPrazo = somenteMostra(pai, "MostraPrazo");
    c.PedidoCliente = edicao(pai, "PedidoCliente", 8);
    c.Comissao = edicao(pai, "Comissao", 6);
    c.CodTVenda = edicao(pai, "CodTVenda", 4);
    c.MostraTVenda = somenteMostra(pai, "MostraTVenda");
    c.DataVenPos = edicao(pai, "DataVenPos", 10);
    c.CodOper = edicao(pai, "CodOper", 3);
    c.MostraOper = new QComboBox(pai);
    c.MostraOper->setObjectName(QStringLiteral("MostraOper"));
    c.MostraOper->setMinimumWidth(c.MostraOper->fontMetrics().horizontalAdvance(QString(24, u'M')));
    c.CodTranspt = edicao(pai, "CodTranspt", 4);
    c.MostraTransportadora = somenteMostra(pai, "MostraTransportadora");
    c.CodProfissional = edicao(pai, "CodProfissional", 5);
    c.MostraProfissional = somenteMostra(pai, "MostraProfissional");
    c.CodVendedor2 = edicao(pai, "CodVendedor2", 4);
    c.MostraVendedor2 = somenteMostra(pai, "MostraVendedor2");
    c.COMISSAO2 = edicao(pai, "COMISSAO2", 6);
    c.SenhaLib = edicao(pai, "SenhaLib", 10);
    c.SenhaLib->setEchoMode(QLineEdit::Password);
    c.BtLiberacao = botao(pai, "BtLiberacao", "&Libera");
    c.BtSenhaAlcada = botao(pai, "BtSenhaAlcada", "Alça&da");
    c.LbSenha = new QLabel(pai);
    c.LbSenha->setObjectName(QStringLiteral("LbSenha"));
    c.Observacao = new QPlainTextEdit(pai);
    c.Observacao->setObjectName(QStringLiteral("Observacao"));
    c.Observacao->setTabChangesFocus(true);
    // Three lines and the frame's and document's margins, so that the third shows whole.
    c.Observacao->setFixedHeight(c.Observacao->fontMetrics().lineSpacing() * 3 +
                                 2 * c.Observacao->frameWidth() +
                                 2 * int(c.Observacao->document()->documentMargin()) + 4);
    c.lbFaturado = new QLabel(pai);
    c.lbFaturado->setObjectName(QStringLiteral("lbFaturado"));
    QFont negrito = c.lbFaturado->font();
    negrito.setBold(true);
    c.lbFaturado->setFont(negrito);
    // Room for the longest billing text, so that none is cut while the layout catches up.
    c.lbFaturado->setMinimumWidth(
        QFontMetrics(negrito).horizontalAdvance(QStringLiteral("Faturado por Mmmmmmmmmm")));
    c.lbFaturado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The header's rows, captions beside their fields; the last column takes the width left.
void dispoeCabecalho(ControlesCabecalho &c)
{
    auto *grade = new QGridLayout(c.painelCabecalho);
    grade->setContentsMargins(0, 0, 0, 0);
    auto rotulo = [&c](const char *texto, QWidget *amigo) {
        auto *l = new QLabel(QString::fromUtf8(texto), c.painelCabecalho);
        l->setBuddy(amigo);
        return l;
    };
    grade->addWidget(rotulo("Nº do Pedido", c.CodPedido), 0, 0);
    grade->addWidget(c.CodPedido, 0, 1);
    grade->addWidget(rotulo("Data", c.DataPedido), 0, 2, Qt::AlignRight);
    grade->addWidget(c.DataPedido, 0, 3);
    grade->addWidget(c.LbDataEntrega = rotulo("Entrega", c.DataEntrega), 0, 4);
    grade->addWidget(c.DataEntrega, 0, 5);
    grade->addWidget(c.LblSegNum = rotulo("2º Número", c.PedidoCliente), 0, 6);
    grade->addWidget(c.PedidoCliente, 0, 7);
    grade->addWidget(c.lbFaturado, 0, 8, Qt::AlignRight);
    grade->addWidget(c.lbCliente2 = rotulo("Cliente", c.CodCliente2), 1, 0);
    grade->addWidget(c.CodCliente2, 1, 1);
    auto *linhaCliente = new QHBoxLayout;
    linhaCliente->setContentsMargins(0, 0, 0, 0);
    linhaCliente->addWidget(c.BtIncluiClie);
    linhaCliente->addWidget(c.MostraCliente2, 1);
    grade->addLayout(linhaCliente, 1, 2, 1, 4);
    grade->addWidget(c.lbCliente3 = rotulo("Cliente 2", c.CodCliente3), 1, 6);
    grade->addWidget(c.CodCliente3, 1, 7);
    grade->addWidget(c.MostraCliente3, 1, 8);
    grade->addWidget(rotulo("Vendedor", c.CodVendedor), 2, 0);
    grade->addWidget(c.CodVendedor, 2, 1);
    grade->addWidget(c.MostraVendedor, 2, 2, 1, 2);
    grade->addWidget(c.lbComissao = rotulo("Comissão", c.Comissao), 2, 4);
    grade->addWidget(c.Comissao, 2, 5);
    grade->addWidget(rotulo("Prazo", c.CodPrazo), 2, 6);
    grade->addWidget(c.CodPrazo, 2, 7);
    grade->addWidget(c.MostraPrazo, 2, 8);
    grade->addWidget(c.lbCodTVenda = rotulo("Tipo Venda", c.CodTVenda), 3, 0);
    grade->addWidget(c.CodTVenda, 3, 1);
    grade->addWidget(c.MostraTVenda, 3, 2, 1, 2);
    grade->addWidget(c.LVencCon = rotulo("Venc. Contrato:", c.DataVenPos), 3, 4);
    grade->addWidget(c.DataVenPos, 3, 5);
    grade->addWidget(c.lbOperacao = rotulo("Operação", c.CodOper), 3, 6);
    grade->addWidget(c.CodOper, 3, 7);
    grade->addWidget(c.MostraOper, 3, 8);
    grade->addWidget(c.LbTransp = rotulo("Transportadora", c.CodTranspt), 4, 0);
    grade->addWidget(c.CodTranspt, 4, 1);
    grade->addWidget(c.MostraTransportadora, 4, 2, 1, 2);
    grade->addWidget(c.LblProfissional = rotulo("Profissional", c.CodProfissional), 4, 6);
    grade->addWidget(c.CodProfissional, 4, 7);
    grade->addWidget(c.MostraProfissional, 4, 8);
    grade->addWidget(c.LbVendedor2 = rotulo("Vendedor 2", c.CodVendedor2), 5, 0);
    grade->addWidget(c.CodVendedor2, 5, 1);
    grade->addWidget(c.MostraVendedor2, 5, 2, 1, 2);
    grade->addWidget(c.LbComissao2 = rotulo("Comissão 2", c.COMISSAO2), 5, 4);
    grade->addWidget(c.COMISSAO2, 5, 5);
    grade->addWidget(c.LaSenhaLib = rotulo("Senha", c.SenhaLib), 5, 6);
    grade->addWidget(c.SenhaLib, 5, 7);
    auto *liberacao = new QHBoxLayout;
    liberacao->addWidget(c.BtLiberacao);
    liberacao->addWidget(c.BtSenhaAlcada);
    liberacao->addWidget(c.LbSenha);
    liberacao->addStretch(1);
    grade->addLayout(liberacao, 5, 8);
    grade->addWidget(c.LbObservacao = rotulo("Observação", c.Observacao), 6, 0, Qt::AlignTop);
    grade->addWidget(c.Observacao, 6, 1, 1, 8);
    grade->setColumnStretch(8, 1);
}

void montaCabecalho(QWidget &tela, QVBoxLayout *externo, ControlesCabecalho &c)
{
    c.painelCabecalho = new QWidget(&tela);
    criaCamposCabecalho(c);
    dispoeCabecalho(c);
    externo->addWidget(c.painelCabecalho);
}

// The item grid, the products of a reference over it, and the search list in the header's place.
void montaItens(QWidget &tela, QVBoxLayout *externo, ControlesItens &c)
{
    c.GridPDV = new QTableWidget(1, kColunasGrade, &tela);
    c.GridPDV->setObjectName(QStringLiteral("GridPDV"));
    c.GridPDV->setHorizontalHeaderLabels(
        {QStringLiteral("Sel"), QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Und"),
         QStringLiteral("Grade"), QStringLiteral("Qtde"), QStringLiteral("Preço"),
         QStringLiteral("Tot. Prod."), QStringLiteral("Ref.")});
    for (int col = 9; col < kColunasGrade; ++col)
        c.GridPDV->setColumnHidden(col, true);
    c.GridPDV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The cell being keyed shows, not only its line.
    c.GridPDV->setSelectionBehavior(QAbstractItemView::SelectItems);
    c.GridPDV->setSelectionMode(QAbstractItemView::SingleSelection);
    c.GridPDV->verticalHeader()->setVisible(false);
    c.GridPDV->setWordWrap(false);
    const QFontMetrics fm = c.GridPDV->fontMetrics();
    // The code column holds a scanned bar code while it is keyed.
    const int larguras[] = {3, 14, 0, 4, 22, 10, 10, 11, 13};
    for (int col = 0; col < 9; ++col)
        if (larguras[col])
            c.GridPDV->setColumnWidth(col, fm.horizontalAdvance(QString(larguras[col], u'0')) + 12);
    c.GridPDV->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    externo->addWidget(c.GridPDV, 1);

    c.GridProdRef = new QTableWidget(&tela);
    c.GridProdRef->setObjectName(QStringLiteral("GridProdRef"));
    c.GridProdRef->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c.GridProdRef->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.GridProdRef->setSelectionMode(QAbstractItemView::SingleSelection);
    c.GridProdRef->verticalHeader()->setVisible(false);
    c.GridProdRef->hide();

    c.ListaPedidos = new ListaPedidosPdv(&tela);
    c.ListaPedidos->setObjectName(QStringLiteral("ListaPedidos"));
    c.DBGrid1 = c.ListaPedidos->DBGrid1;
    c.ListaPedidos->hide();
    externo->addWidget(c.ListaPedidos, 1);
}

// "Nº de Cópias", shown only while a printout asks for its copies.
void montaCopias(QWidget &tela, QVBoxLayout *externo, ControlesItens &c)
{
    c.PanelCopias = new QFrame(&tela);
    c.PanelCopias->setObjectName(QStringLiteral("PanelCopias"));
    c.PanelCopias->setFrameShape(QFrame::StyledPanel);
    auto *copias = new QHBoxLayout(c.PanelCopias);
    c.NumCopias = edicao(c.PanelCopias, "NumCopias", 2);
    auto *lbCopias = new QLabel(QStringLiteral("Nº de Cópias"), c.PanelCopias);
    lbCopias->setBuddy(c.NumCopias);
    c.BtNumCopias = botao(c.PanelCopias, "BtNumCopias", "&Ok");
    copias->addWidget(lbCopias);
    copias->addWidget(c.NumCopias);
    copias->addWidget(c.BtNumCopias);
    copias->addStretch(1);
    c.PanelCopias->hide();
    externo->addWidget(c.PanelCopias);
}

// The price table and labels on the left; the total, and Voltar beside it, on the right.
void montaRodape(QWidget &tela, QVBoxLayout *externo, ControlesRodape &c, ControlesBotoes &b)
{
    auto *rodape = new QHBoxLayout;
    b.BtVoltar = botao(&tela, "BtVoltar", "&Voltar");
    b.BtVoltar->hide();
    auto *lbTotal = new QLabel(QStringLiteral("Total"), &tela);
    c.TotalGeral = new QLabel(&tela);
    c.TotalGeral->setObjectName(QStringLiteral("TotalGeral"));
    c.TotalGeral->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.TotalGeral->setFrameShape(QFrame::Panel);
    c.TotalGeral->setFrameShadow(QFrame::Sunken);
    QFont grande = c.TotalGeral->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    c.TotalGeral->setFont(grande);
    c.TotalGeral->setMinimumWidth(QFontMetrics(grande).horizontalAdvance(QStringLiteral("000.000.000,00")) +
                                  16);
    c.lblTotalComTaxa = new QLabel(&tela);
    c.lblTotalComTaxa->setObjectName(QStringLiteral("lblTotalComTaxa"));
    c.LabelExtenso = new QLabel(&tela);
    c.LabelExtenso->setObjectName(QStringLiteral("LabelExtenso"));
    c.LabelExtenso->hide();
    c.PrecoPadrao = new QComboBox(&tela);
    c.PrecoPadrao->setObjectName(QStringLiteral("PrecoPadrao"));
    c.PrecoPadrao->addItems(FItensPrecoPadrao());
    c.PrecoPadrao->hide();
    auto rotuloRodape = [&tela](const char *nome, const QString &texto, bool negrito) {
        auto *l = new QLabel(texto, &tela);
        l->setObjectName(QString::fromLatin1(nome));
        QFont f = l->font();
        f.setBold(negrito);
        l->setFont(f);
        return l;
    };
    c.LabelPreco = rotuloRodape("LabelPreco", QString(), true);
    c.Promocao = rotuloRodape("Promocao", kTextoPromocao, true);
    c.Promocao->setStyleSheet(QStringLiteral("color: #b00000"));
    c.Promocao->hide();
    c.lbUltPreco1 = rotuloRodape("lbUltPreco1", kRotuloUltimoPreco, false);
    c.lbUltPreco = rotuloRodape("lbUltPreco", QString(), true);
    c.lbUltPreco1->hide();
    c.lbUltPreco->hide();
    c.Label15 = rotuloRodape("Label15", QStringLiteral("Estoque:"), false);
    c.LbEstoqProd = rotuloRodape("LbEstoqProd", QString(), true);
    c.Label15->hide();
    c.LbEstoqProd->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{c.PrecoPadrao, c.LabelPreco, c.Promocao, c.lbUltPreco1,
                                                       c.lbUltPreco, c.Label15, c.LbEstoqProd})
        rodape->addWidget(w);
    rodape->addStretch(1);
    rodape->addWidget(c.lblTotalComTaxa);
    rodape->addWidget(b.BtVoltar);
    rodape->addWidget(lbTotal);
    rodape->addWidget(c.TotalGeral);
    externo->addLayout(rodape);
}

// The options' row: the modes, the imports, the day's totals, the drawer, the settings and Sair.
void montaOpcoes(QWidget &tela, QVBoxLayout *externo, ControlesBotoes &c)
{
    auto *opcoes = new QHBoxLayout;
    c.BtInc = botao(&tela, "BtInc", "F2 &Inclusão");
    c.BtAlt = botao(&tela, "BtAlt", "F3 &Alteração");
    c.BtExc = botao(&tela, "BtExc", "F4 Canc&elamento");
    c.BtCons = botao(&tela, "BtCons", "F5 &Consulta");
    c.BtLista = botao(&tela, "BtLista", "F6 &Lista");
    c.BtPesq = botao(&tela, "BtPesq", "F8 &Pesquisa");
    c.BtImpOrc = botao(&tela, "BtImpOrc", "&Orçamento", "Importar Orçamento");
    c.BtImpRes = botao(&tela, "BtImpRes", "&Reserva", "Importar Reserva");
    c.BtnProdIndisp = botao(&tela, "BtnProdIndisp", "P&roduto Indsp.",
                            "Cadastro de Solicitação de Produtos não Disponíveis");
    c.BtSomaDia = botao(&tela, "BtSomaDia", "S&omatória");
    // Alt+H beside its Home key: Alt+G is the drawer's.
    c.BtConfig = botao(&tela, "BtConfig", "Config. <&Home>", "Configurações do PDV");
    c.BtSair = botao(&tela, "BtSair", "&Sair");
    c.BtGaveta = botao(&tela, "BtGaveta", "&Gaveta", "Abrir a gaveta");
    c.BtGaveta->hide();
    for (QPushButton *b : {c.BtInc, c.BtAlt, c.BtExc, c.BtCons, c.BtLista, c.BtPesq, c.BtImpOrc, c.BtImpRes,
                           c.BtnProdIndisp, c.BtSomaDia, c.BtGaveta, c.BtConfig, c.BtSair})
        opcoes->addWidget(b);
    externo->addLayout(opcoes);
}

// The order's row: the client panel, discount, the saves, billing, cancelling and the order's extras.
void montaFechamento(QWidget &tela, QVBoxLayout *externo, ControlesBotoes &c)
{
    auto *fechamento = new QHBoxLayout;
    c.BtNome = botao(&tela, "BtNome", "F7  &Nome");
    c.BtDesconto = botao(&tela, "BtDesconto", "F9 &Desc./Frete");
    c.BtSoGrava = botao(&tela, "BtSoGrava", "F10  &Grv.");
    c.BtGravar = botao(&tela, "BtGravar", "F11  &Gravar", "Gravar PDV");
    c.BtFaturar = botao(&tela, "BtFaturar", "F12  &Faturar");
    c.BtCancelar = botao(&tela, "BtCancelar", "Ca&ncelar");
    // Billing an order again has its check and the closing's undo, not its click yet: kept hidden.
    c.BtRefaturar = botao(&tela, "BtRefaturar", "&Refaturar");
    c.BtRefaturar->hide();
    c.BtRefaturar->setEnabled(false);
    // What it opens is the profitability form's; until then the click does nothing.
    c.btRent = botao(&tela, "btRent", "&Rentabilidade");
    c.btRent->hide();
    c.btRent->setEnabled(false);
    c.btTroca = botao(&tela, "btTroca", "Tro&ca", "Informa Troca");
    c.btAlteraObs = botao(&tela, "btAlteraObs", "&Alterar Obs.");
    c.btAlteraObs->hide();
    c.BtEntrega = botao(&tela, "BtEntrega", "&Entrega");
    c.BtEntrega->hide();
    c.BtReceitas = botao(&tela, "BtReceitas", "Recei&tas");
    c.BtReceitas->hide();
    c.BtImportaListaEscolar = botao(&tela, "BtImportaListaEscolar", "&Lista de Vendas");
    c.BtImportaListaEscolar->hide();
    for (QPushButton *b :
         {c.BtNome, c.BtDesconto, c.BtSoGrava, c.btTroca, c.BtGravar, c.BtFaturar, c.BtCancelar,
          c.BtRefaturar, c.btRent, c.btAlteraObs, c.BtEntrega, c.BtReceitas, c.BtImportaListaEscolar})
        fechamento->addWidget(b);
    fechamento->addStretch(1);
    externo->addLayout(fechamento);
}

// The status bar's two panels: the option, and the hint of the field.
void montaBarraStatus(QWidget &tela, QVBoxLayout *externo, ControlesBotoes &c)
{
    auto *barra = new QHBoxLayout;
    barra->setSpacing(2);
    for (int i = 0; i < 2; ++i) {
        c.paineisStatus[i] = new QLabel(&tela);
        c.paineisStatus[i]->setObjectName(QStringLiteral("StatusBar%1").arg(i));
        c.paineisStatus[i]->setFrameShape(QFrame::Panel);
        c.paineisStatus[i]->setFrameShadow(QFrame::Sunken);
        barra->addWidget(c.paineisStatus[i], i == 0 ? 0 : 1);
    }
    c.paineisStatus[0]->setMinimumWidth(
        c.paineisStatus[0]->fontMetrics().horizontalAdvance(QStringLiteral("Cancelamento")) + 24);
    externo->addLayout(barra);
}

} // namespace

void montaDisposicaoPDVNFisc(QWidget &tela, ControlesPDVNFisc &c)
{
    auto *externo = new QVBoxLayout(&tela);
    externo->setContentsMargins(6, 6, 6, 0);
    montaCabecalho(tela, externo, c);
    montaItens(tela, externo, c);
    montaCopias(tela, externo, c);
    montaRodape(tela, externo, c, c);
    montaOpcoes(tela, externo, c);
    montaFechamento(tela, externo, c);
    montaBarraStatus(tela, externo, c);
}

} // namespace pdv
