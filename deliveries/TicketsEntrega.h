#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// The delivery and pick-up tickets of a document's plan: the pages built without widgets, then written
// into a started job of the text engine.
namespace entregas {

inline constexpr const char *OpcaoMenuTicketsEntrega = "DISTENTR";

struct PedidoTicketsEntrega
{
    QString Documento; // 8 digits
    QString Tipo;      // "99" quote, anything else an order
    QString CodEmpresa;
    QString Data1, Data2; // "dd/mm/yyyy"; both given: only items planned between them
    bool SoPendentes = false;
    QString Selecao;  // "Entrega": E, C and S; "Retira": R and L; empty: all
    QString ListaIds; // comma-separated item ids; empty: all
    bool ImprimeTotais = false;
    bool orcamento() const { return Tipo == QLatin1String("99"); }
};

// One printed line of one copy of one page.
struct LinhaTicketEntrega
{
    int Pagina = 0;
    int Via = 0;
    QString TipoEntrega, DataEntrega, Codigo, Descricao, Quant, Unid, PrecoUnit, PrecoTotal, Estoque,
        LojaRetira, Fabricante;
};

struct TicketsEntrega
{
    PedidoTicketsEntrega pedido;
    std::optional<db::Linha> cabecalho;     // the document's header row (PEDIDOC or ORCCABE)
    std::optional<db::Linha> enderecoPlano; // the ENTREGAC row
    std::vector<LinhaTicketEntrega> linhas; // by page, then copy, then insertion
    int ultimaPagina = 0;
    int linhasPorPagina = 20;
    Decimal totalProdutos;
    bool temCompra = false; // "C" items were found
    bool imprimeFabricante = false;
    bool imprimeEstoque = false;
    int viasObsCompra = 0;
};

// The pages of the document's tickets; nullopt with the warning in `recusa` when the document or its
// plan is missing. The ticket may be empty (nothing to print).
std::optional<TicketsEntrega> FMontaTicketsEntrega(db::Conexao &conexao, const PedidoTicketsEntrega &pedido,
                                                   shell::Recusa &recusa);
// Writes the pages and the purchase-observation ticket into a started job (automatic header off).
void PEscreveTicketsEntrega(impressao::TPrintFast &pf, db::Conexao &conexao, shell::Sessao sessao,
                            const TicketsEntrega &tickets);
// After printing on the printer: the plan is marked as printed in a transaction of its own; a failure is
// rolled back without a message.
void PMarcaDistribuicaoImpressa(db::Conexao &conexao, const PedidoTicketsEntrega &pedido);

} // namespace entregas
