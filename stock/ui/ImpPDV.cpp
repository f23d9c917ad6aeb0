#include "stock/ui/ImpPDV.h"

#include "shell/nucleo/Globais.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace estoque {

TFImpPDV::TFImpPDV(db::Conexao &conexao, ContextoPedido &contexto, bool entradaAtualizaEstoque,
                   QWidget *parent)
    : QDialog(parent), m_modelo(conexao, shell::sessaoAtual(), contexto, entradaAtualizaEstoque)
{
    setObjectName(QStringLiteral("FImpPDV"));
    setWindowTitle(QStringLiteral("Importação de Pedido"));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    CodEmpresa = new QLineEdit(shell::globais().CodEmpresaAtual, this);
    CodEmpresa->setMaxLength(2);
    CodEmpresa->setFixedWidth(50);
    TipoPedido = new QLineEdit(QStringLiteral("55"), this);
    TipoPedido->setMaxLength(2);
    TipoPedido->setFixedWidth(50);
    CodPedido = new QLineEdit(this);
    CodPedido->setMaxLength(8);
    CodPedido->setFixedWidth(90);
    MostraPedido = new QComboBox(this);
    MostraPedido->setMinimumWidth(360);
    auto *pedido = new QHBoxLayout;
    pedido->addWidget(CodPedido);
    pedido->addWidget(MostraPedido, 1);
    CbUltimosDias = new QCheckBox(QStringLiteral("Apenas dos 2 últimos dias"), this);
    CbUltimosDias->setChecked(true);
    Cliente = FCampoExibicao(this, 300);
    DataPedido = FCampoExibicao(this, 90);
    TotalPedido = FCampoExibicao(this, 110);
    TotalPedido->setAlignment(Qt::AlignRight);
    f->addRow(QStringLiteral("Filial"), CodEmpresa);
    f->addRow(QStringLiteral("Tipo Pedido"), TipoPedido);
    f->addRow(QStringLiteral("Pedido"), pedido);
    f->addRow(QString(), CbUltimosDias);
    f->addRow(QStringLiteral("Cliente"), Cliente);
    f->addRow(QStringLiteral("Data pedido"), DataPedido);
    f->addRow(QStringLiteral("Total pedido"), TotalPedido);
    v->addLayout(f);
    v->addWidget(new QLabel(QStringLiteral("Para importar o pedido o mesmo tem que estar faturado"), this));
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    FAdicionaBotoes(b, {BtOk, BtSair});
    v->addLayout(b);

    connect(CodPedido, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.isEmpty()) {
            Cliente->clear();
            DataPedido->clear();
        }
    });
    connect(MostraPedido, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < int(m_lista.size()))
            mostra(m_lista[std::size_t(i)]);
    });
    connect(CbUltimosDias, &QCheckBox::clicked, this, [this] {
        limpaPedido();
        CodPedido->setFocus();
        recarregaLista();
    });
    connect(BtOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    (new shell::TecladoDialogo(this))
        ->antesDosControles()
        .confere(
            CodEmpresa,
            FConfereCampo(CodEmpresa, [this](QString &t) { return mostrando(m_modelo.validaEmpresa(t)); }))
        .confere(TipoPedido,
                 FConfereCampo(TipoPedido, [this](QString &t) { return mostrando(m_modelo.validaTipo(t)); }))
        .chegada(CodPedido, [this] { recarregaLista(); })
        .confere(CodPedido, [this] { return CodPedido->text().trimmed().isEmpty() || localiza(); });
    recarregaLista();
}

bool TFImpPDV::mostrando(bool resposta)
{
    shell::mostraAvisos(std::exchange(m_modelo.mensagens, {}));
    return resposta;
}

void TFImpPDV::recarregaLista()
{
    m_lista = m_modelo.FListaPedidos(CodEmpresa->text(), TipoPedido->text(), CbUltimosDias->isChecked());
    MostraPedido->clear();
    for (const auto &p : m_lista)
        MostraPedido->addItem(
            QStringLiteral("%1  %2  %3  %4").arg(p.codPedido, p.faturado, p.codCliente, p.nomeCliente));
    MostraPedido->setCurrentIndex(-1);
}

void TFImpPDV::mostra(const PedidoImportavel &p)
{
    CodPedido->setText(p.codPedido);
    // The list points at the order shown.
    for (int i = 0; i < int(m_lista.size()); ++i)
        if (m_lista[std::size_t(i)].codPedido == p.codPedido)
            MostraPedido->setCurrentIndex(i);
    Cliente->setText(p.nomeCliente);
    DataPedido->setText(p.dataPedido.toString(QStringLiteral("dd/MM/yyyy")));
    TotalPedido->setText(shell::FFormataNumero(QStringLiteral("###,###,##0.00"), p.totalPedido).trimmed());
}

void TFImpPDV::limpaPedido()
{
    CodPedido->clear();
    TotalPedido->clear();
}

bool TFImpPDV::localiza()
{
    const auto p = m_modelo.FLocalizaPedido(CodEmpresa->text(), TipoPedido->text(), CodPedido->text(),
                                            CbUltimosDias->isChecked());
    mostrando(true);
    if (!p) {
        limpaPedido();
        return false;
    }
    mostra(*p);
    return true;
}

void TFImpPDV::ok()
{
    // A blank number takes the list's current row, which then goes through every check as if typed.
    const int linha = MostraPedido->currentIndex();
    if (CodPedido->text().trimmed().isEmpty() && linha >= 0 && linha < int(m_lista.size()))
        mostra(m_lista[std::size_t(linha)]);
    QString empresa = CodEmpresa->text(), tipo = TipoPedido->text(), numero = CodPedido->text();
    const bool aceito = mostrando(m_modelo.confirma(empresa, tipo, numero, CbUltimosDias->isChecked()));
    CodEmpresa->setText(empresa);
    TipoPedido->setText(tipo);
    CodPedido->setText(numero);
    if (aceito) {
        accept();
        return;
    }
    if (tipo.isEmpty())
        TipoPedido->setFocus();
    else {
        if (numero.isEmpty())
            TotalPedido->clear();
        CodPedido->setFocus();
    }
}

} // namespace estoque
