#pragma once

#include "pdv/PedidoBalcao.h"
#include "pdv/PrecosPdv.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The completion of a grid line of the counter order (PTermina): the price against the cash sale
// price and zero, the clerk's confirmation, the price copied to the product's other lines and the
// new line. The screen asks the questions and runs the release dialogs; the answers come back
// through PerguntasTermino.
namespace pdv {

struct EntradaTermino
{
    ProdutoLinha produto;
    bool precoConfirmado = true; // the price step accepted it (false after a refused below-cost release)
    bool porCodigo = false;      // completed from the code column
    bool importando = false;     // a quote or a reservation is placing the line
    bool comOrcamento = false;   // the order has a quote
    bool blVdPrVista = false;    // PARAFAT.BLVDPRVISTA "S"
    Decimal precoReferencia;     // FPrecoReferenciaVenda
    // The line's proper price (PPreenchePreco), put back on an order from a quote.
    std::optional<Decimal> precoProprio;
    bool confItemPdv = false;      // PARAFAT.CONFITEMPDV "S": "Confirma item?"
    bool aceitarRepetidos = false; // PARAFAT.ACEITARPRODUTOSREPETIDOS "S"
    bool inclusao = true;          // option "I"
    bool faturarComFoco = false;   // BtFaturar holds the focus: no new line
    PrecosLiberados liberados;
    int decimaisPreco = 2;
};

struct PerguntasTermino
{
    std::function<void(const shell::Aviso &)> avisa;
    std::function<bool()> confirmaPrecoZero; // kConfirmaPrecoZero, Yes/No
    std::function<bool()> liberaPrecoZero;   // the release of reason "09" granted
    std::function<bool()> confirmaItem;      // kConfirmaItem, Yes/No
};

struct ResultadoTermino
{
    bool concluida = false;       // the line is the order's: totals, the cursor on the last line
    bool novaLinha = false;       // an empty line was appended
    bool desfeita = false;        // "Confirma item?" answered No: the line goes back to what it was
    bool linhaConfirmada = true;  // false stops a save that fed the line
    bool precoConfirmado = false; // as the completion left it
    bool avisoPrecoVenda = false; // below the cash sale price, accepted with the warning
    bool zerouPreco = false;      // a price neither accepted nor released became 0
    int coluna = 1;               // where the cursor goes on the line when not completed
};

ResultadoTermino PTermina(std::vector<ItemPedido> &itens, std::size_t linha, const EntradaTermino &entrada,
                          const PerguntasTermino &perguntas);

// What decides whether a grid cell opens to typing (GridPDVGetEditText).
struct TravaCelula
{
    QString opcao;                 // "I", "A", ...
    bool orcamentoTravado = false; // an order from a quote under ALTERAPDVIMP without GridManualImpOrc
    bool reservaImportada = false; // only the price stays open
    bool podeAlterarPreco = false; // FPodeAlterarPreco of the line's code
    bool kitComPreco = false;      // a kit priced by its components (PARAPDV.PRECOKIT above 0)
};
// Whether the cell stays closed: outside "I"/"A", columns beyond 1..6, a resolved code, the
// description of a registered product, the unit, and a price the clerk may not type.
bool FCelulaTravada(int coluna, const ItemPedido &item, const TravaCelula &trava);

// The COMPPROD cost of the product in the branch: the line's grade for a product with grades of its
// own (GRADE above 0 and not 2), else "0000"; none without a row.
std::optional<Decimal> FCustoCompProd(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                                      int gradeProduto, const QString &codGrade);

} // namespace pdv
