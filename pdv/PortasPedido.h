#pragma once

#include "pdv/ConsultaPedido.h"
#include "pdv/PedidoBalcao.h"
#include "pdv/encerramento/PortaEncerramento.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the counter order reaches outside itself: the closing form, its small dialogs, the order
// entry's kit and prescription dialogs and the billing cancellation. Each is an interface its owner
// implements; the tests put fakes in their place. The user's messages and Yes/No questions go through
// shell::Mensageiro (shell/nucleo/Mensagens.h).
namespace pdv {

// The discount and freight of an order, as its two dialogs exchange them (TDadosDescontoFrete).
struct DadosDescontoFrete
{
    QString codLocal;
    Decimal frete, qtdFrete, descontoPerc, descontoValor;
};

// The print choice "Impressão do PDV".
struct EscolhaImpressao
{
    int copias = 1;
    bool modeloOrcamento = false; // "Modelo 1 - Orçamento"
    bool modeloContrato = false;  // "Modelo 2 - Contrato"
    QDate validade;               // with model 1
};

// The small dialogs of the order screen. An empty answer means the dialog was left.
class IDialogosPdv
{
public:
    virtual ~IDialogosPdv() = default;
    // TFDlgPesqPDVNFisc.
    virtual std::optional<FiltroPedidos> filtroPesquisa() = 0;
    // TFPedeVenPdv: the seller confirmed (CodVendedorFixo).
    virtual std::optional<QString> pedeVendedor() = 0;
    // The reservation picker: the reservation chosen (CodReservaEscolhida).
    virtual std::optional<QString> escolheReserva() = 0;
    // "Validação de Componentes do Kit": false puts the cursor back on the quantity.
    virtual bool validaComponentesKit(const QString &codKit,
                                      const std::vector<ComponenteKitPedido> &componentes,
                                      const Decimal &quantidade) = 0;
    virtual std::optional<DadosDescontoFrete> descontoFrete(const DadosDescontoFrete &atual) = 0;
    virtual std::optional<EscolhaImpressao> escolheImpressao(const QDate &validade,
                                                             const QDate &dataPedido) = 0;
};

// The order entry's dialogs the counter order opens.
class IServicosDigitacao
{
public:
    virtual ~IServicosDigitacao() = default;
    // TFAlteraKit.FAlteraComponentes: edits the kit's components in place; false when left.
    virtual bool alteraComponentes(KitPedido &kit, const Decimal &quantidade) = 0;
    // TFControleReceituario.FInformaReceituarios: the prescription record numbers of the
    // products that need one; false when left.
    virtual bool informaReceituarios(std::vector<ReceituarioItem> &receituarios) = 0;
};

// The billing cancellation, run inside the caller's transaction (it never ends it).
class ICancelamentoFaturamento
{
public:
    virtual ~ICancelamentoFaturamento() = default;
    // FVerificaCancelamento: whether the order's billing may be cancelled; the refusal's text.
    virtual shell::Recusa FVerificaCancelamento(const db::EscopoTransacao &escopo,
                                                const ChavePedido &pedido) = 0;
    // FCancelaFaturamento: undoes the billing; throws its failure.
    virtual void FCancelaFaturamento(const db::EscopoTransacao &escopo, const ChavePedido &pedido) = 0;
};

} // namespace pdv
