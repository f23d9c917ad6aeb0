// The order/NF entry form's buttons of an item's serials, lots and kit ("Sé&rie", "&Reserva Série",
// "&Lote", "&Kit"): the dialogs of stock and of the entry opened on faturamento::ItensEspeciaisEntrada.
#include "billing/digitacao/ui/DigEmNf.h"

#include "billing/digitacao/ui/AlteraKit.h"
#include "billing/digitacao/ui/LoteConsig.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "stock/ui/DevEntSeriais.h"
#include "stock/ui/LancaLote.h"
#include "stock/ui/ReservaSeriais.h"

#include <QLineEdit>
#include <QPushButton>

namespace faturamento {

void TFDigEmNf::ligaItensEspeciais()
{
    m_especiais = std::make_unique<ItensEspeciaisEntrada>(*m_itens);
    m_itens->especiais = m_especiais.get();
    BtSerie->setToolTip(QString::fromUtf8("Informar séries"));
    connect(BtSerie, &QPushButton::clicked, this, [this] { BtSerieClick(); });
    connect(BtReservaSerie, &QPushButton::clicked, this, [this] { BtReservaSerieClick(); });
    connect(btLote, &QPushButton::clicked, this, [this] { btLoteClick(); });
    connect(btKit, &QPushButton::clicked, this, [this] { btKitClick(); });
    ligaDialogosItem();
}

void TFDigEmNf::focaOkItem()
{
    if (BtOkItem->isEnabled())
        BtOkItem->setFocus();
}

void TFDigEmNf::BtSerieClick()
{
    leItem();
    const AberturaSerie a = m_especiais->FAberturaSerie();
    if (!shell::mostraRecusa(this, a))
        return;
    const QString codProd = m_itens->item.codProd.texto.trimmed();
    std::vector<estoque::SerialGarantia> dados =
        m_especiais->seriais(codProd).value_or(std::vector<estoque::SerialGarantia>{});
    const estoque::PedidoEntrada p = m_e->PedidoC();
    estoque::TFDevEntSeriais d(m_cx, this);
    if (d.FInformaSeriais(dados, p.codEmpresa, kTipoPedidoNF, p.codPedido, codProd, a.modo, a.quantidade,
                          m_e->cab.codPedidoDevol.texto.trimmed()))
        m_especiais->defineSeriais(codProd, std::move(dados));
    mostraLegendasSeriais();
    focaOkItem();
}

void TFDigEmNf::BtReservaSerieClick()
{
    leItem();
    int quantidade = 0;
    if (!shell::mostraRecusa(this, m_especiais->FAberturaReserva(quantidade)))
        return;
    const QString codProd = m_itens->item.codProd.texto.trimmed();
    QStringList escolhidos;
    for (const estoque::SerialGarantia &s :
         m_especiais->seriais(codProd).value_or(std::vector<estoque::SerialGarantia>{}))
        escolhidos << s.serial;
    const estoque::PedidoEntrada p = m_e->PedidoC();
    estoque::TFReservaSeriais d(m_cx, this);
    if (d.FReservaSeriais(escolhidos, p.codEmpresa, kTipoPedidoNF, p.codPedido, codProd, quantidade)) {
        std::vector<estoque::SerialGarantia> v;
        for (const QString &s : escolhidos)
            v.push_back({s, QString()});
        m_especiais->defineSeriais(codProd, std::move(v));
    }
    mostraLegendasSeriais();
    focaOkItem();
}

void TFDigEmNf::btLoteClick()
{
    leItem();
    const AberturaLote a = m_especiais->FAberturaLote();
    shell::mostraAvisos(a.avisos);
    if (a.recusada()) {
        shell::Recusa r = a;
        r.avisos.clear();
        shell::mostraRecusa(this, r);
        return;
    }
    const bool editavel =
        m_e->opcaoItem == shell::ModoTela::Inclusao || m_e->opcaoItem == shell::ModoTela::Alteracao;
    if (a.janela == JanelaLote::Consignacao) {
        std::vector<estoque::LinhaLoteTmp> lotes = m_especiais->lotesDoItem();
        TFLoteConsig d(m_cx, m_especiais->itemConsignacao(), editavel, this);
        if (d.FInformaLotes(lotes))
            m_e->defineMvLotesTmp(std::move(lotes));
    } else if (a.janela == JanelaLote::LancamentoLote) {
        if (m_e->MvLotesTmp().empty())
            m_e->defineMvLotesTmp(m_especiais->lotesDoItem());
        const QString zeros = QString(m_e->parametros().decimaisQuantidade, u'0');
        // Created once and kept, as the entry keeps its lot table.
        if (!m_lancaLote)
            m_lancaLote = std::make_unique<estoque::TFLancaLote>(m_cx, *m_e, this);
        m_lancaLote->prepara(
            shell::FLetraModo(m_e->opcaoItem), zeros,
            m_itens->item.codProd.texto.trimmed() + QStringLiteral(" - ") +
                m_itens->item.mostraProduto.texto.trimmed(),
            shell::FFormataNumero(
                QStringLiteral("##0.") + zeros,
                shell::FValorDigitado(m_itens->item.quantidade.texto, m_e->parametros().decimaisQuantidade)));
        m_lancaLote->exec();
    }
    focaOkItem();
}

void TFDigEmNf::btKitClick()
{
    leItem();
    const bool montado = m_especiais->PMontaKit([this](estoque::TKit &kit, bool editavel) {
        const std::vector<ComponenteKit> antes = FComponentesDoKit(m_cx, kit);
        const std::vector<ComponenteKit> depois =
            TFAlteraKit::FAlteraComponentes(m_cx, kit.FRetornaCodKit(), antes, editavel, this);
        kit.PAtribuiComponentes(FListaDosComponentes(depois));
        return true;
    });
    if (!montado)
        return;
    if (const std::optional<Decimal> estoque = m_especiais->FEstoqueKit())
        EstoqueAtual->setText(shell::FFormataNumero(m_e->parametros().mascQuant, *estoque).trimmed());
    focaOkItem();
}

} // namespace faturamento
