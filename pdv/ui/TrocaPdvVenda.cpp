#include "pdv/ui/TrocaPdvVenda.h"

#include "products/ui/PesqProduto.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pdv {

namespace {

// Enter inside a cell's editor commits it and then runs the form's Enter.
class DelegadoTroca : public QStyledItemDelegate
{
public:
    DelegadoTroca(QObject *pai, std::function<void()> aoEnter)
        : QStyledItemDelegate(pai), m_aoEnter(std::move(aoEnter))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                auto *editor = qobject_cast<QWidget *>(objeto);
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
                QTimer::singleShot(0, parent(), m_aoEnter);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_aoEnter;
};

QLineEdit *somenteLeitura(QWidget *pai, const char *nome, int largura = 0, bool direita = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (largura)
        e->setFixedWidth(largura);
    if (direita)
        e->setAlignment(Qt::AlignRight);
    return e;
}

QString mascara(db::Conexao &c, const char *coluna, const char *padrao)
{
    const QString m =
        shell::FValorParametro(c, QStringLiteral("PARAFAT"), QString::fromLatin1(coluna)).trimmed();
    return m.isEmpty() ? QString::fromLatin1(padrao) : m;
}

} // namespace

TFTrocaPdvVenda::TFTrocaPdvVenda(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTroca contexto,
                                 const EstadoTroca &atual, QWidget *parent)
    : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FTrocaPdvVenda"));
    setWindowTitle(QStringLiteral("Formulário de Troca"));
    m_param = FCarregaParametrosTroca(conexao);
    m_mascQuant = mascara(conexao, "MASCQUANT", "###,##0.000");
    m_mascPreco = mascara(conexao, "MASCPRECO", "###,###,##0.00");
    m_modelo = std::make_unique<ModeloTroca>(conexao, sessao, m_param, std::move(contexto));

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QGridLayout;
    CodPedido = new QLineEdit(this);
    CodPedido->setObjectName(QStringLiteral("CodPedido"));
    CodPedido->setMaxLength(8);
    CodPedido->setFixedWidth(110);
    DataPedido = somenteLeitura(this, "DataPedido", 110);
    CodCliente = somenteLeitura(this, "CodCliente", 90);
    MostraCliente = somenteLeitura(this, "MostraCliente");
    CodVendedor = somenteLeitura(this, "CodVendedor", 90);
    MostraVendedor = somenteLeitura(this, "MostraVendedor");
    auto rotulo = [this](const QString &t, QWidget *buddy) {
        auto *l = new QLabel(t, this);
        l->setBuddy(buddy);
        return l;
    };
    topo->addWidget(rotulo(QStringLiteral("Pedido:"), CodPedido), 0, 0);
    topo->addWidget(CodPedido, 0, 1);
    topo->addWidget(rotulo(QStringLiteral("Data do Pedido"), DataPedido), 0, 2);
    topo->addWidget(DataPedido, 0, 3);
    topo->addWidget(rotulo(QStringLiteral("Cliente:"), CodCliente), 1, 0);
    topo->addWidget(CodCliente, 1, 1);
    topo->addWidget(MostraCliente, 1, 2, 1, 3);
    topo->addWidget(rotulo(QStringLiteral("Vendedor:"), CodVendedor), 2, 0);
    topo->addWidget(CodVendedor, 2, 1);
    topo->addWidget(MostraVendedor, 2, 2, 1, 3);
    topo->setColumnStretch(4, 1);
    raiz->addLayout(topo);

    raiz->addWidget(new QLabel(QStringLiteral("Itens a serem trocados"), this));
    StringTroca = new QTableWidget(0, 6, this);
    StringTroca->setObjectName(QStringLiteral("StringTroca"));
    StringTroca->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"),
                                            QStringLiteral("Grade"), QStringLiteral("Qtde"),
                                            QStringLiteral("Preço"), QStringLiteral("Nº Série")});
    StringTroca->verticalHeader()->hide();
    StringTroca->setSelectionMode(QAbstractItemView::SingleSelection);
    StringTroca->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
    StringTroca->setItemDelegate(new DelegadoTroca(this, [this] { PEnterGrade(); }));
    StringTroca->setColumnWidth(0, 90);
    StringTroca->setColumnWidth(1, 280);
    StringTroca->setColumnWidth(2, 190);
    StringTroca->setColumnWidth(3, 90);
    StringTroca->setColumnWidth(4, 90);
    StringTroca->horizontalHeader()->setStretchLastSection(true);
    StringTroca->setMinimumHeight(260);
    StringTroca->installEventFilter(this);
    raiz->addWidget(StringTroca, 1);

    ListaGrade = new QListWidget(this);
    ListaGrade->setObjectName(QStringLiteral("ListaGrade"));
    ListaGrade->setSortingEnabled(true);
    ListaGrade->setFixedSize(200, 140);
    ListaGrade->hide();
    ListaGrade->installEventFilter(this);
    connect(ListaGrade, &QListWidget::itemDoubleClicked, this, [this] { PEscolheGrade(); });

    auto *valores = new QHBoxLayout;
    VlrPedido = somenteLeitura(this, "VlrPedido", 120, true);
    VlrTroca = somenteLeitura(this, "VlrTroca", 120, true);
    VlrLiquido = somenteLeitura(this, "VlrLiquido", 120, true);
    valores->addWidget(rotulo(QStringLiteral("Vlr Pedido"), VlrPedido));
    valores->addWidget(VlrPedido);
    valores->addWidget(rotulo(QStringLiteral("Vlr. Troca"), VlrTroca));
    valores->addWidget(VlrTroca);
    valores->addWidget(rotulo(QStringLiteral("Vlr. Líquido"), VlrLiquido));
    valores->addWidget(VlrLiquido);
    valores->addStretch();
    PanelSenha = new QWidget(this);
    PanelSenha->setObjectName(QStringLiteral("PanelSenha"));
    auto *ls = new QHBoxLayout(PanelSenha);
    ls->setContentsMargins(0, 0, 0, 0);
    Senha = new QLineEdit(PanelSenha);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    Senha->setFixedWidth(140);
    Senha->installEventFilter(this);
    ls->addWidget(rotulo(QStringLiteral("Senha:"), Senha));
    ls->addWidget(Senha);
    PanelSenha->hide();
    valores->addWidget(PanelSenha);
    raiz->addLayout(valores);

    auto *botoes = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton *b : {BtOk, BtLimpar, BtSair}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
    }
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtLimpar);
    botoes->addWidget(BtSair);
    raiz->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFTrocaPdvVenda::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFTrocaPdvVenda::BtLimparClick);
    connect(BtSair, &QPushButton::clicked, this, &TFTrocaPdvVenda::reject);
    CodPedido->installEventFilter(this);
    resize(900, 560);

    shell::mostraRecusa(this, m_modelo->PMostraTroca(atual));
    PMostraCabecalho();
    PMostraLinhas();
    CodPedido->setFocus();
}

TFTrocaPdvVenda::~TFTrocaPdvVenda() = default;

void TFTrocaPdvVenda::PMostraCabecalho()
{
    const ModeloTroca &m = *m_modelo;
    CodPedido->setText(m.codPedido);
    DataPedido->setText(m.dataPedido.isValid() ? m.dataPedido.toString(QStringLiteral("dd/MM/yyyy"))
                                               : QString());
    CodCliente->setText(m.codCliente);
    MostraCliente->setText(m.nomeCliente);
    CodVendedor->setText(m.codVendedor);
    MostraVendedor->setText(m.nomeVendedor);
}

void TFTrocaPdvVenda::PMostraLinhas()
{
    const std::vector<LinhaTroca> &linhas = m_modelo->linhas();
    const QSignalBlocker b(StringTroca);
    StringTroca->setRowCount(int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r) {
        const LinhaTroca &l = linhas[r];
        const QStringList textos{
            l.codProd,
            l.descricao,
            l.textoGrade(),
            l.vazia() || !l.temQuantidade ? QString()
                                          : shell::FFormataNumero(m_mascQuant, l.quantidade).trimmed(),
            l.vazia() || !l.temPreco ? QString() : shell::FFormataNumero(m_mascPreco, l.preco).trimmed(),
            l.numSerie};
        for (int c = 0; c < 6; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // The description is the register's; the price is typed only with MEXERPRECOTROCA "S".
            if (c != 1 && (c != 4 || m_param.mexerPreco))
                f |= Qt::ItemIsEditable;
            item->setFlags(f);
            if (c == 3 || c == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringTroca->setItem(r, c, item);
        }
    }
    const Decimal troca = m_modelo->vlrTroca();
    auto valor = [](const Decimal &v) {
        return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), v).trimmed();
    };
    VlrPedido->setText(valor(m_modelo->vlrPedido()));
    VlrTroca->setText(valor(troca));
    VlrLiquido->setText(valor(m_modelo->vlrPedido() - troca));
    CodPedido->setEnabled(!m_modelo->pedidoTravado());
}

void TFTrocaPdvVenda::PVai(int linha, ColunaTroca coluna)
{
    if (coluna == ColunaTroca::ProximaLinha) {
        linha += 1;
        coluna = ColunaTroca::Codigo;
    }
    linha = std::clamp(linha, 0, StringTroca->rowCount() - 1);
    StringTroca->setCurrentCell(linha, int(coluna));
    StringTroca->setFocus();
}

void TFTrocaPdvVenda::CodPedidoExit()
{
    const shell::Recusa r = m_modelo->FEscolhePedido(CodPedido->text());
    PMostraCabecalho();
    if (!shell::mostraRecusa(this, r)) {
        CodPedido->clear();
        CodPedido->setFocus();
        return;
    }
    PVai(0, ColunaTroca::Codigo);
}

void TFTrocaPdvVenda::SenhaExit()
{
    const shell::Recusa r = m_modelo->FConfereSenha(Senha->text());
    Senha->clear();
    if (!shell::mostraRecusa(this, r)) {
        Senha->setFocus();
        return;
    }
    PanelSenha->hide();
    PVai(0, ColunaTroca::Codigo);
}

void TFTrocaPdvVenda::PEnterGrade()
{
    if (!m_modelo->FSemPedido()) {
        if (shell::confirma(QStringLiteral("Confirmação"), PerguntaSemPedidoTroca)) {
            PanelSenha->show();
            Senha->setFocus();
        } else {
            CodPedido->setFocus();
        }
        return;
    }
    const int r = StringTroca->currentRow();
    const int c = StringTroca->currentColumn();
    if (r < 0)
        return;
    const QString texto = StringTroca->item(r, c) ? StringTroca->item(r, c)->text() : QString();
    PassoTroca p;
    switch (ColunaTroca(c)) {
    case ColunaTroca::Codigo:
        if (texto.trimmed().isEmpty()) {
            // An empty code: the product is looked for, and nothing changes when none is chosen.
            const std::optional<produtos::ProdutoPesquisado> e = produtos::FPesquisaProduto(this, &m_conexao);
            if (!e) {
                PVai(r, ColunaTroca::Codigo);
                return;
            }
            p = m_modelo->FProduto(r, e->codProd);
        } else {
            p = m_modelo->FProduto(r, texto);
        }
        break;
    case ColunaTroca::Descricao:
        p.proxima = ColunaTroca::Grade;
        break;
    case ColunaTroca::Grade:
        p = m_modelo->FGrade(r, texto, false);
        break;
    case ColunaTroca::Quantidade:
        p = m_modelo->FQuantidade(r, texto);
        break;
    case ColunaTroca::Preco:
        p = m_modelo->FPreco(r, texto);
        break;
    default:
        p = m_modelo->FSerie(r, texto);
        break;
    }
    PMostraLinhas();
    if (!p.silenciosa && p.recusada())
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), p.texto);
    PVai(r, p.proxima);
    if (p.abreGrades)
        PAbreGrades(r);
}

void TFTrocaPdvVenda::PAbreGrades(int linha)
{
    ListaGrade->clear();
    ListaGrade->addItems(m_modelo->FListaGrades(linha));
    const QRect cel = StringTroca->visualRect(StringTroca->model()->index(linha, int(ColunaTroca::Grade)));
    const QPoint p = StringTroca->viewport()->mapTo(this, cel.bottomLeft());
    ListaGrade->move(p);
    ListaGrade->raise();
    ListaGrade->show();
    ListaGrade->setCurrentRow(0);
    ListaGrade->setFocus();
}

void TFTrocaPdvVenda::PEscolheGrade()
{
    const int r = StringTroca->currentRow();
    QListWidgetItem *item = ListaGrade->currentItem();
    ListaGrade->hide();
    if (!item || r < 0) {
        PVai(r, ColunaTroca::Grade);
        return;
    }
    const PassoTroca p = m_modelo->FGrade(r, item->text(), true);
    PMostraLinhas();
    if (p.recusada() && !p.silenciosa)
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), p.texto);
    PVai(r, p.proxima);
}

void TFTrocaPdvVenda::PTeclaDelete()
{
    const int r = StringTroca->currentRow();
    if (r < 0 || m_modelo->linhas().at(r).vazia())
        return;
    if (!shell::confirma(QStringLiteral("Confirmação"), PerguntaExcluirItemTroca))
        return;
    m_modelo->PExcluiLinha(r);
    PMostraLinhas();
    PVai(std::min(r, StringTroca->rowCount() - 1), ColunaTroca::Codigo);
}

void TFTrocaPdvVenda::BtOkClick()
{
    ConfirmacaoTroca c;
    const ModeloTroca::Validacao v = m_modelo->FConfirma(c);
    if (v.recusada()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), v.texto);
        PVai(v.linha, v.coluna);
        if (v.abreGrades)
            PAbreGrades(v.linha);
        return;
    }
    m_resultado.confirmada = true;
    m_resultado.dados = std::move(c);
    m_saindo = true;
    accept();
}

void TFTrocaPdvVenda::BtLimparClick()
{
    m_modelo->PLimpa();
    PanelSenha->hide();
    ListaGrade->hide();
    PMostraCabecalho();
    PMostraLinhas();
    CodPedido->setEnabled(true);
    CodPedido->setFocus();
}

bool TFTrocaPdvVenda::FPodeSair()
{
    if (m_saindo || m_resultado.confirmada)
        return true;
    // No leaves the stored exchange as it was: after Limpar the form has nothing left to confirm.
    if (m_modelo->FPerguntaExclusao() &&
        shell::confirma(QStringLiteral("Confirmação"), PerguntaExcluirPedidoTroca)) {
        try {
            m_modelo->PExcluiPedidoTroca();
            m_resultado.excluida = true;
        } catch (const std::exception &e) {
            shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                                  QString::fromUtf8(e.what()));
            return false;
        }
    }
    m_resultado.devolvido = m_modelo->valorDevolvido();
    m_saindo = true;
    return true;
}

void TFTrocaPdvVenda::reject()
{
    if (FPodeSair())
        QDialog::reject();
}

void TFTrocaPdvVenda::closeEvent(QCloseEvent *evento)
{
    if (FPodeSair())
        evento->accept();
    else
        evento->ignore();
}

bool TFTrocaPdvVenda::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int k = static_cast<QKeyEvent *>(evento)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (objeto == CodPedido) {
        if (enter) {
            CodPedidoExit();
            return true;
        }
        if (k == Qt::Key_Escape) {
            if (CodPedido->text().trimmed().isEmpty())
                reject();
            else
                BtLimparClick();
            return true;
        }
    } else if (objeto == Senha) {
        if (enter) {
            SenhaExit();
            return true;
        }
        if (k == Qt::Key_Escape) {
            PanelSenha->hide();
            CodPedido->setFocus();
            return true;
        }
    } else if (objeto == ListaGrade) {
        if (enter) {
            PEscolheGrade();
            return true;
        }
        if (k == Qt::Key_Escape) {
            ListaGrade->hide();
            StringTroca->setFocus();
            return true;
        }
    } else if (objeto == StringTroca) {
        if (enter) {
            PEnterGrade();
            return true;
        }
        if (k == Qt::Key_Delete) {
            PTeclaDelete();
            return true;
        }
        if (k == Qt::Key_Escape) {
            if (CodPedido->text().trimmed().isEmpty())
                reject();
            else
                BtLimparClick();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

ResultadoFormTroca FMostraTrocaPdvVenda(QWidget *pai, db::Conexao &conexao, const shell::Sessao &sessao,
                                        const ContextoTroca &contexto, const EstadoTroca &atual)
{
    TFTrocaPdvVenda f(conexao, sessao, contexto, atual, pai);
    f.exec();
    return f.resultado();
}

} // namespace pdv
