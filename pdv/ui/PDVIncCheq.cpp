#include "PDVIncCheq.h"

#include "pdv/ui/GradeCampos.h"
#include "security/ui/SenhaGerente.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pdv {

namespace {

enum Coluna
{
    ColNumero,
    ColData,
    ColValor,
    ColCodBanco,
    ColNomeBanco,
    ColCodAgen,
    ColConta,
    NumColunas
};

const QString kTitulo = QStringLiteral("Inclusão de Cheques");

// The entry-date cell is typed through the date mask.
class DelegadoData : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao,
                          const QModelIndex &indice) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(pai, opcao, indice);
        if (auto *e = qobject_cast<QLineEdit *>(w); e && indice.column() == ColData)
            e->setInputMask(QStringLiteral("99/99/0000;_"));
        return w;
    }
};

QLineEdit *numero(QWidget *pai, const char *nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(9);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(largura, u'9')) + 16);
    return e;
}

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

} // namespace

TFPDVIncCheq::TFPDVIncCheq(EstadoEncerramento &estado, db::Conexao &conexao, const shell::Sessao &sessao,
                           const EntradaIncCheq &entrada, QWidget *parent)
    : QDialog(parent), m_estado(estado), m_conexao(conexao), m_sessao(sessao), m_entrada(entrada)
{
    setObjectName(QStringLiteral("FPDVIncCheq"));
    setWindowTitle(kTitulo);
    auto *layout = new QVBoxLayout(this);

    auto *topo = new QHBoxLayout;
    EdtNumCheqIni = numero(this, "EdtNumCheqIni", 10);
    EdtNumCheqFim = numero(this, "EdtNumCheqFim", 10);
    NumVlrCheq = new QLineEdit(this);
    NumVlrCheq->setObjectName(QStringLiteral("NumVlrCheq"));
    NumVlrCheq->setAlignment(Qt::AlignRight);
    NumVlrCheq->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), NumVlrCheq));
    NumVlrCheq->setMinimumWidth(NumVlrCheq->fontMetrics().horizontalAdvance(QStringLiteral("999.999,99")) +
                                16);
    BtIncCheq = new QPushButton(QStringLiteral("&Incluir Cheque"), this);
    BtIncCheq->setObjectName(QStringLiteral("BtIncCheq"));
    topo->addWidget(new QLabel(QStringLiteral("Cheque Inicial:"), this));
    topo->addWidget(EdtNumCheqIni);
    topo->addWidget(new QLabel(QStringLiteral("Cheque Final:"), this));
    topo->addWidget(EdtNumCheqFim);
    topo->addWidget(new QLabel(QStringLiteral("Valor dos Cheques"), this));
    topo->addWidget(NumVlrCheq);
    topo->addWidget(BtIncCheq);
    topo->addStretch();
    layout->addLayout(topo);
    LbParcelamento = new QLabel(QStringLiteral("Deixe Valor R$ 0,00 para Parcelamento Automático"), this);
    LbParcelamento->setStyleSheet(QStringLiteral("color: navy"));
    layout->addWidget(LbParcelamento);

    GridIncCheq = new QTableWidget(2, NumColunas, this);
    GridIncCheq->setObjectName(QStringLiteral("GridIncCheq"));
    GridIncCheq->setItemDelegate(new DelegadoData(GridIncCheq));
    GridIncCheq->setTabKeyNavigation(false);
    GridIncCheq->verticalHeader()->hide();
    GridIncCheq->horizontalHeader()->setStretchLastSection(true);
    GridIncCheq->setEnabled(false);
    GridIncCheq->setMinimumSize(760, 260);
    GridIncCheq->installEventFilter(this);
    layout->addWidget(GridIncCheq, 1);
    LbSairGrade = new QLabel(QStringLiteral("Pressione TAB para Sair"), this);
    LbSairGrade->setStyleSheet(QStringLiteral("color: navy"));
    layout->addWidget(LbSairGrade);

    auto *totais = new QHBoxLayout;
    NumTotal = mostradorValor(this, "NumTotal");
    NumTotalCheq = mostradorValor(this, "NumTotalCheq");
    NumRest = mostradorValor(this, "NumRest");
    totais->addWidget(new QLabel(QStringLiteral("Vlr. Total:"), this));
    totais->addWidget(NumTotal);
    totais->addWidget(new QLabel(QStringLiteral("Total Cheques:"), this));
    totais->addWidget(NumTotalCheq);
    totais->addWidget(new QLabel(QStringLiteral("Vlr. Restante:"), this));
    totais->addWidget(NumRest);
    totais->addStretch();
    layout->addLayout(totais);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    BtCancela->setObjectName(QStringLiteral("BtCancela"));
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    for (QPushButton *b : {BtOk, BtCancela, BtLimpar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    BtIncCheq->setAutoDefault(false);
    layout->addLayout(botoes);

    setTabOrder(EdtNumCheqIni, EdtNumCheqFim);
    setTabOrder(EdtNumCheqFim, NumVlrCheq);
    setTabOrder(NumVlrCheq, BtIncCheq);
    setTabOrder(BtIncCheq, GridIncCheq);
    setTabOrder(GridIncCheq, BtOk);
    setTabOrder(BtOk, BtCancela);
    setTabOrder(BtCancela, BtLimpar);

    connect(BtIncCheq, &QPushButton::clicked, this, &TFPDVIncCheq::BtIncCheqClick);
    connect(BtOk, &QPushButton::clicked, this, &TFPDVIncCheq::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFPDVIncCheq::BtLimparClick);
    connect(BtCancela, &QPushButton::clicked, this, [this] {
        BtLimparClick();
        reject();
    });
    for (QWidget *w : {static_cast<QWidget *>(NumVlrCheq), static_cast<QWidget *>(GridIncCheq)})
        w->installEventFilter(this);

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->livre(GridIncCheq)
        .esc([this] {
            BtLimparClick();
            reject();
        })
        .confere(EdtNumCheqIni,
                 [this] {
                     if (!EdtNumCheqIni->text().trimmed().isEmpty())
                         return true;
                     aviso(QStringLiteral("Número do cheque inicial não pode ficar em branco."));
                     return false;
                 })
        .confere(EdtNumCheqFim, [this] {
            if (!EdtNumCheqFim->text().trimmed().isEmpty())
                return true;
            aviso(QStringLiteral("número do cheque final não pode ficar em branco."));
            return false;
        });
    BtLimparClick();
}

void TFPDVIncCheq::PInicializa(bool somenteAVista, const Decimal &aCobrir)
{
    m_somenteAVista = somenteAVista;
    m_aCobrir = aCobrir;
}

bool TFPDVIncCheq::FIncluiCheques(EstadoEncerramento &estado, db::Conexao &conexao,
                                  const shell::Sessao &sessao, const EntradaIncCheq &entrada,
                                  bool somenteAVista, const Decimal &aCobrir, QWidget *parent)
{
    TFPDVIncCheq f(estado, conexao, sessao, entrada, parent);
    f.PInicializa(somenteAVista, aCobrir);
    f.exec();
    return f.confirmado();
}

void TFPDVIncCheq::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    titulos();
    NumTotal->setText(FValorIncCheq(m_entrada.valorCh));
    PTotalizaCheques();
    EdtNumCheqIni->setFocus();
}

void TFPDVIncCheq::titulos()
{
    GridIncCheq->setHorizontalHeaderLabels({QStringLiteral("N.° Cheque"), QStringLiteral("Data Entrada"),
                                            QStringLiteral("Valor"), QStringLiteral("Cód. Banco"),
                                            QStringLiteral("Nome Banco"), QStringLiteral("Cód. Agência"),
                                            QStringLiteral("N.° Conta")});
}

bool TFPDVIncCheq::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
        const bool entra = evento->type() == QEvent::FocusIn;
        if (objeto == NumVlrCheq)
            LbParcelamento->setVisible(entra);
        else if (objeto == GridIncCheq)
            LbSairGrade->setVisible(entra);
    }
    if (objeto == GridIncCheq && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && GridIncCheq->currentRow() >= 0) {
            linhaComEnter(GridIncCheq->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

std::vector<LinhaIncCheq> TFPDVIncCheq::linhas() const
{
    std::vector<LinhaIncCheq> r;
    const auto celula = [this](int l, int c) {
        const QTableWidgetItem *i = GridIncCheq->item(l, c);
        return i ? i->text() : QString();
    };
    for (int l = 0; l < GridIncCheq->rowCount(); ++l)
        r.push_back({celula(l, ColNumero), celula(l, ColData), celula(l, ColValor), celula(l, ColCodBanco),
                     celula(l, ColNomeBanco), celula(l, ColCodAgen), celula(l, ColConta)});
    return r;
}

void TFPDVIncCheq::mostraLinhas(const std::vector<LinhaIncCheq> &linhas)
{
    GridIncCheq->setRowCount(std::max<int>(2, static_cast<int>(linhas.size())));
    for (int l = 0; l < GridIncCheq->rowCount(); ++l) {
        const LinhaIncCheq x =
            l < static_cast<int>(linhas.size()) ? linhas[static_cast<std::size_t>(l)] : LinhaIncCheq{};
        const QString textos[] = {x.numero, x.data, x.valor, x.codBanco, x.nomeBanco, x.codAgen, x.conta};
        for (int c = 0; c < NumColunas; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c == ColValor)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridIncCheq->setItem(l, c, item);
        }
    }
    GridIncCheq->resizeColumnsToContents();
    GridIncCheq->horizontalHeader()->setSectionResizeMode(ColNomeBanco, QHeaderView::Stretch);
}

void TFPDVIncCheq::PTotalizaCheques()
{
    const TotaisIncCheq t = pdv::PTotalizaCheques(linhas(), m_entrada.valorCh);
    NumTotalCheq->setText(FValorIncCheq(t.totalCheques));
    NumRest->setText(FValorIncCheq(t.restante));
    NumRest->setStyleSheet(t.restante == Decimal() ? QString() : QStringLiteral("color: red"));
    if (!t.aviso.isEmpty())
        aviso(t.aviso);
}

void TFPDVIncCheq::BtIncCheqClick()
{
    const Decimal valor = shell::FValorDigitado(NumVlrCheq->text(), 2);
    const GeracaoCheques g = FGeraCheques(EdtNumCheqIni->text(), EdtNumCheqFim->text(), m_entrada.dtEntrada,
                                          valor, m_entrada.valorCh, m_entrada.tab, FChequesLivres(m_estado));
    if (g.recusada()) {
        if (g.texto.startsWith(QStringLiteral("Número do cheque inicial não pode"))) {
            EdtNumCheqFim->clear();
            NumVlrCheq->clear();
        }
        shell::mostraRecusa(this, g);
        return;
    }
    mostraLinhas(g.linhas);
    for (QWidget *w : {static_cast<QWidget *>(EdtNumCheqIni), static_cast<QWidget *>(EdtNumCheqFim),
                       static_cast<QWidget *>(NumVlrCheq), static_cast<QWidget *>(BtIncCheq)})
        w->setEnabled(false);
    GridIncCheq->setEnabled(true);
    BtOk->setEnabled(true);
    BtLimpar->setEnabled(true);
    GridIncCheq->setCurrentCell(0, ColValor);
    GridIncCheq->setFocus();
    PTotalizaCheques();
}

bool TFPDVIncCheq::linhaComEnter(int linha)
{
    QTableWidgetItem *valor = GridIncCheq->item(linha, ColValor);
    QTableWidgetItem *data = GridIncCheq->item(linha, ColData);
    if (!valor || !data)
        return false;
    const auto invalido = [this, data] {
        const QString titulo = GridIncCheq->horizontalHeaderItem(GridIncCheq->currentColumn())->text();
        aviso(QStringLiteral("Conteúdo do campo ") + u'"' + titulo + u'"' + QStringLiteral(" não é válido."));
        data->setText(QString());
        GridIncCheq->setFocus();
        return false;
    };
    if (!valor->text().trimmed().isEmpty()) {
        const std::optional<Decimal> v = FLeValorIncCheq(valor->text());
        if (!v)
            return invalido();
        valor->setText(FValorIncCheq(*v));
    }
    PTotalizaCheques();
    const DataIncCheq d = FDataLinhaIncCheq(data->text(), m_sessao.dataMovimento(), m_sessao.AnoBase);
    shell::mostraAvisos(d.avisos);
    if (d.recusada()) {
        if (!d.limpaCampo)
            return invalido();
        aviso(d.texto);
        data->setText(QString());
        return false;
    }
    data->setText(d.data);
    return true;
}

bool TFPDVIncCheq::FValidaDatas()
{
    std::vector<LinhaIncCheq> l = linhas();
    const ValidacaoDatasIncCheq v = pdv::FValidaDatas(l, m_sessao.dataMovimento(), m_sessao.AnoBase);
    shell::mostraAvisos(v.avisos);
    if (v.aceita()) {
        for (int i = 0; i < static_cast<int>(l.size()); ++i)
            if (QTableWidgetItem *d = GridIncCheq->item(i, ColData))
                d->setText(l[static_cast<std::size_t>(i)].data);
        return true;
    }
    aviso(v.texto);
    if (v.vazia) {
        BtLimparClick();
    } else if (v.linha >= 0) {
        if (v.limpaCampo)
            GridIncCheq->item(v.linha, ColData)->setText(QString());
        GridIncCheq->setCurrentCell(v.linha, ColData);
        GridIncCheq->setFocus();
    }
    return false;
}

bool TFPDVIncCheq::FVerificaLimiteCredito(const Decimal &valor)
{
    const LimiteCheque l =
        pdv::FVerificaLimiteCredito(m_conexao, m_sessao, m_entrada.checaLimiteClienteCheque,
                                    m_entrada.tab.codCliente, valor, m_aCobrir, m_liberado);
    if (l.aceita())
        return true;
    shell::mostraRecusa(this, l);
    if (!l.pedeSenha)
        return false;
    seguranca::TFSenhaGerente senha(m_conexao, this);
    if (!senha.FConfirmaSenha(true))
        return false;
    m_liberado = true;
    return true;
}

bool TFPDVIncCheq::FGravaCheques()
{
    const std::vector<LinhaIncCheq> l = linhas();
    const PreDatadosIncCheq p = FPreDatados(l, m_sessao.dataMovimento(), m_somenteAVista);
    if (!shell::mostraRecusa(this, p))
        return false;
    if (!FVerificaLimiteCredito(p.soma))
        return false;
    const QString empresa = m_sessao.CodEmpresaAtual;
    const shell::Recusa r = pdv::FGravaCheques(
        m_estado, l, m_entrada.tab,
        [this, empresa](const ChequeEncerramento &c) { return FLancadoPreTerc(m_conexao, empresa, c); },
        [](const QString &pergunta) { return shell::confirma(QStringLiteral("Confirmação"), pergunta); });
    return shell::mostraRecusa(this, r);
}

void TFPDVIncCheq::BtOkClick()
{
    if (!FValidaDatas() || !FGravaCheques())
        return;
    BtOk->setEnabled(false);
    m_confirmado = true;
    m_estado.ChequeInformado = true;
    accept();
}

void TFPDVIncCheq::BtLimparClick()
{
    BtOk->setEnabled(false);
    BtLimpar->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(EdtNumCheqIni), static_cast<QWidget *>(EdtNumCheqFim),
                       static_cast<QWidget *>(NumVlrCheq), static_cast<QWidget *>(BtIncCheq)})
        w->setEnabled(true);
    EdtNumCheqIni->clear();
    EdtNumCheqFim->clear();
    NumVlrCheq->clear();
    GridIncCheq->clearContents();
    GridIncCheq->setRowCount(2);
    GridIncCheq->setEnabled(false);
    NumTotalCheq->clear();
    NumRest->clear();
    NumRest->setStyleSheet(QString());
    titulos();
    LbParcelamento->setVisible(false);
    LbSairGrade->setVisible(false);
    EdtNumCheqIni->setFocus();
}

} // namespace pdv
