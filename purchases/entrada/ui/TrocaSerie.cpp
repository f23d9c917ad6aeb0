#include "purchases/entrada/ui/TrocaSerie.h"

#include "purchases/entrada/MensagensSeries.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace compras {

namespace {

QLineEdit *campo(QWidget *pai, const char *nome, const QString &texto = {})
{
    auto *e = new QLineEdit(texto, pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMinimumWidth(220);
    return e;
}

} // namespace

TFTrocaSerieEntProd::TFTrocaSerieEntProd(db::Conexao &conexao, ChaveEntrada chave,
                                         std::vector<SerieEntrada> &series, const QString &codProd,
                                         const QString &descricao, int tamanhoSerial, QWidget *pai)
    : QDialog(pai), m_cx(conexao), m_chave(std::move(chave)), m_series(series), m_codProd(codProd),
      m_tamanho(tamanhoSerial)
{
    setObjectName(QStringLiteral("FTrocaSerieEntProd"));
    setWindowTitle(QString::fromUtf8(kTituloTrocaSerie));
    CodProd = campo(this, "CodProd", codProd);
    MostraProduto = campo(this, "MostraProduto", descricao);
    NumeroNf = campo(this, "NumeroNf", m_chave.numeroNf);
    // The NF-e number has 9 digits: cutting it to the old 7 would show another invoice's number.
    for (QLineEdit *e : {CodProd, MostraProduto, NumeroNf}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    SerieOrigem = campo(this, "SerieOrigem");
    SerieDestino = campo(this, "SerieDestino");
    // Letters, digits and "-" only: anything else typed is dropped.
    for (QLineEdit *e : {SerieOrigem, SerieDestino}) {
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9-]*")), e));
        e->setMaxLength(20);
    }
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Produto"), CodProd);
    form->addRow(QString(), MostraProduto);
    form->addRow(QStringLiteral("Nota Fiscal"), NumeroNf);
    form->addRow(QStringLiteral("Série Origem"), SerieOrigem);
    form->addRow(QStringLiteral("Série Destino"), SerieDestino);
    BtOkItens = new QPushButton(QStringLiteral("&OK"), this);
    BtOkItens->setObjectName(QStringLiteral("BtOkItens"));
    BtCancelarItens = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelarItens->setObjectName(QStringLiteral("BtCancelarItens"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {BtOkItens, BtCancelarItens}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(botoes);
    connect(BtOkItens, &QPushButton::clicked, this, &TFTrocaSerieEntProd::BtOkItensClick);
    connect(BtCancelarItens, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->confere(SerieOrigem, [this] { return origemExit(); }).confere(SerieDestino, [this] {
        return destinoExit();
    });
    SerieOrigem->setFocus();
}

bool TFTrocaSerieEntProd::FExecuta(QWidget *pai, db::Conexao &conexao, const ChaveEntrada &chave,
                                   std::vector<SerieEntrada> &series, const QString &codProd,
                                   const QString &descricao, int tamanhoSerial)
{
    TFTrocaSerieEntProd d(conexao, chave, series, codProd, descricao, tamanhoSerial, pai);
    return d.exec() == QDialog::Accepted;
}

bool TFTrocaSerieEntProd::origemExit()
{
    QString t = SerieOrigem->text();
    const OrigemTroca o = SerieOrigemExit2(m_series, m_codProd, t, m_tamanho);
    SerieOrigem->setText(t);
    return shell::mostraRecusa(this, o.recusa);
}

bool TFTrocaSerieEntProd::destinoExit()
{
    QString t = SerieDestino->text();
    const shell::Recusa r = SerieDestinoExit2(m_cx, m_chave, m_series, m_codProd, t, m_tamanho);
    SerieDestino->setText(t);
    return shell::mostraRecusa(this, r);
}

void TFTrocaSerieEntProd::BtOkItensClick()
{
    QString origem = SerieOrigem->text(), destino = SerieDestino->text();
    const shell::Recusa r = FTrocaSerie(m_cx, m_chave, m_series, m_codProd, origem, destino, m_tamanho);
    SerieOrigem->setText(origem);
    SerieDestino->setText(destino);
    if (!shell::mostraRecusa(this, r))
        return;
    accept();
}

} // namespace compras
