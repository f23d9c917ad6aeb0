#include "stock/ui/ConfMovEnSai.h"

#include "shell/db/Erros.h"
#include "shell/nucleo/Mensagens.h"
#include "stock/ui/GradeTeclado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace estoque {

namespace {

QString soDigitos(const QString &t)
{
    QString d;
    for (const QChar c : t)
        if (c.isDigit())
            d += c;
    return d;
}

} // namespace

TFConfMovEnSai::TFConfMovEnSai(db::Conexao &conexao, QWidget *parent)
    : QDialog(parent), m_cx(conexao), m_cfg(FCarregaConfigEntSai(conexao))
{
    setWindowTitle(QStringLiteral("Configurações Entradas/Saídas"));
    auto *g = new QGridLayout(this);
    ContaCompraUsado = new QLineEdit(this);
    ContaEstornoUsado = new QLineEdit(this);
    LkCompra = new QComboBox(this);
    LkEstorno = new QComboBox(this);
    for (QLineEdit *e : {ContaCompraUsado, ContaEstornoUsado}) {
        e->setInputMask(QStringLiteral("99.99.999;_"));
        e->setFixedWidth(100);
    }
    for (QComboBox *c : {LkCompra, LkEstorno})
        c->setMinimumWidth(320);
    preencheLista(LkCompra, QStringLiteral("D"));
    preencheLista(LkEstorno, QStringLiteral("C"));
    g->addWidget(new QLabel(QStringLiteral("Conta Caixa de Compra"), this), 0, 0);
    g->addWidget(ContaCompraUsado, 0, 1);
    g->addWidget(LkCompra, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Ct. Cx. Estorno Compra"), this), 1, 0);
    g->addWidget(ContaEstornoUsado, 1, 1);
    g->addWidget(LkEstorno, 1, 2);
    CkSoCompras = new QCheckBox(QStringLiteral("Somente Compra"), this);
    CkPrecoCusto = new QCheckBox(QStringLiteral("Informa Preço Custo nas Entrada/Saída"), this);
    CkMudaData = new QCheckBox(QStringLiteral("Permitir Mudança Data de Entrada/Saída"), this);
    CkProdBaixa =
        new QCheckBox(QStringLiteral("Na Entrada Gerar Movimentação de Estoque no Produto a Baixar"), this);
    int linha = 2;
    for (QCheckBox *c : {CkSoCompras, CkPrecoCusto, CkMudaData, CkProdBaixa})
        g->addWidget(c, linha++, 0, 1, 3);
    auto *b = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    b->addStretch(1);
    FAdicionaBotoes(b, {BtOk, BtCancelar});
    g->addLayout(b, linha, 0, 1, 3);

    ContaCompraUsado->setText(m_cfg.contaCompraUsado);
    ContaEstornoUsado->setText(m_cfg.contaEstornoUsado);
    // A masked field takes typing from where its cursor is: start at the first digit.
    ContaCompraUsado->setCursorPosition(0);
    ContaEstornoUsado->setCursorPosition(0);
    CkSoCompras->setChecked(m_cfg.soCompras);
    CkPrecoCusto->setChecked(m_cfg.infPCustoEntSai == QLatin1String("S"));
    CkMudaData->setChecked(m_cfg.mudaData);
    CkProdBaixa->setChecked(m_cfg.baixaEntradaProdBaixa);

    // Typing a code moves its list; choosing in the list writes the code.
    const auto liga = [this](QLineEdit *campo, QComboBox *lista) {
        const auto posiciona = [campo, lista] {
            lista->setCurrentIndex(lista->findData(soDigitos(campo->text())));
        };
        posiciona();
        connect(campo, &QLineEdit::textEdited, this, posiciona);
        connect(lista, &QComboBox::activated, this,
                [campo, lista](int i) { campo->setText(lista->itemData(i).toString()); });
    };
    liga(ContaCompraUsado, LkCompra);
    liga(ContaEstornoUsado, LkEstorno);
    connect(BtOk, &QPushButton::clicked, this, &TFConfMovEnSai::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

void TFConfMovEnSai::preencheLista(QComboBox *lista, const QString &dc)
{
    const db::Resultado r = m_cx.consultar(
        QStringLiteral("SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE DC = :DC ORDER BY DESCRICAO"),
        {{QStringLiteral("DC"), dc}});
    for (const db::Linha &l : r)
        lista->addItem(l.texto(u"DESCRICAO").trimmed() + QStringLiteral(" - ") +
                           l.texto(u"CONTACX").trimmed(),
                       l.texto(u"CONTACX").trimmed());
    lista->setCurrentIndex(-1);
}

bool TFConfMovEnSai::FValidaConta(QLineEdit *campo)
{
    const QString conta = soDigitos(campo->text());
    if (!campo->isEnabled() || conta.isEmpty())
        return true;
    const QString m =
        FValidaContaCaixa(m_cx, conta, campo == ContaCompraUsado ? QStringLiteral("D") : QStringLiteral("C"));
    if (m.isEmpty())
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), m);
    campo->clear();
    campo->setCursorPosition(0);
    (campo == ContaCompraUsado ? LkCompra : LkEstorno)->setCurrentIndex(-1);
    campo->setFocus();
    return false;
}

void TFConfMovEnSai::BtOkClick()
{
    ConfigEntSai c = m_cfg;
    c.contaCompraUsado = soDigitos(ContaCompraUsado->text());
    c.contaEstornoUsado = soDigitos(ContaEstornoUsado->text());
    c.soCompras = CkSoCompras->isChecked();
    c.infPCustoEntSai = CkPrecoCusto->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    c.mudaData = CkMudaData->isChecked();
    c.baixaEntradaProdBaixa = CkProdBaixa->isChecked();
    try {
        PGravaConfigEntSai(m_cx, c);
    } catch (const db::ErroBanco &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("As configurações não foram gravadas:\r") + e.what());
        return;
    }
    accept();
}

void TFConfMovEnSai::keyPressEvent(QKeyEvent *e)
{
    QWidget *foco = focusWidget();
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (foco == ContaCompraUsado || foco == LkCompra) {
            if (!FValidaConta(ContaCompraUsado))
                return;
        } else if (foco == ContaEstornoUsado || foco == LkEstorno) {
            if (!FValidaConta(ContaEstornoUsado))
                return;
        } else if (auto *bt = qobject_cast<QPushButton *>(foco)) {
            bt->click();
            return;
        }
        focusNextChild();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

} // namespace estoque
