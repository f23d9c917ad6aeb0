#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// What the display of an entry reads beside its own rows: the origin invoice of a return, the purchase
// order's header, whether another entry carries the freight bill, the item's batches and serials. Reading
// only; every value bound.
namespace compras {

// FDocOrigemDevolucao: the reference the origin invoice's receivables carry (DOCUREC.NUMDOCORIG): "VP" and
// the number when the invoice billed several orders (NFEPEDI), else its order type and number.
QString FDocOrigemDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf);

// The order (NFSAIDC.CODPEDIDO) of the branch's invoice to the client: the document of its consignments.
QString FPedidoNotaOrigem(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                          const QString &nfOrigem);

// PBuscaDoctoNF: the origin invoice typed in NFOrigem (padded to 8), of the branch and of the supplier's
// client; its total kept in `totalDocOrigem`. Refused, the field cleared: "Documento de origem inexistente.",
// and in Inclusão an origin whose receivables are partly liquidated.
shell::Recusa PBuscaDoctoNF(db::Conexao &conexao, EntradaProdutos &e);

// PBuscaNFOrigem: the branch's invoices to the client (NF, Emissao, Total), newest first, within the period
// when both dates are valid.
db::Resultado FNotasOrigem(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                           const QDate &dataIni, const QDate &dataFim);

// FMontaSQLOcCabec: the purchase order's header with its supplier's, buyer's and term's names.
struct CabecalhoOrdemCompra
{
    QString numeroOc, codFornec, nomeFornec, codComprador, nomeComprador, codPrazo, nomePrazo;
    QString cifFob, fechado, temPrevPag;
    QDate emissao;
};
std::optional<CabecalhoOrdemCompra> FMontaSQLOcCabec(db::Conexao &conexao, const QString &numeroOc);

// FConhecimentoEmOutraNota: another entry of the branch (another number or supplier) carries the freight
// bill number.
bool FConhecimentoEmOutraNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroConhec,
                              const QString &numeroNf, const QString &codFornec);

// The item's batches as stored (LOTES of movement "01" of the entry and product).
std::vector<LinhaLoteEntrada> FLotesItem(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &codFornec, const QString &codProd,
                                         const QString &numeroNf);

// PCarregaSeriesItem: the item's serials (CONTSER of movement "01" of the entry, product and supplier); a
// serial whose current row is blocked, reserved or an exit is marked blocked.
std::vector<SerieEntrada> PCarregaSeriesItem(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &numeroNf, const QString &codProd,
                                             const QString &codFornec);

// What PMOstraDados adds once the header is shown: the origin invoice looked up (when it is gone, its
// refusal comes back as a warning: the entry is still shown), the order's CIF/FOB (`cifFobOrdem`) and the
// shared freight bill.
std::vector<shell::Aviso> PMostraComplementosCabecalho(db::Conexao &conexao, EntradaProdutos &e);
// What PMostraItem adds: the batches (`ListaLotes`) and serials (`seriesItem`, a blocked one marked), each
// with its control; with "ST Fora NF" ticked and
// enabled (an item being changed), the value outside the invoice computed again from the fields.
void PMostraComplementosItem(db::Conexao &conexao, EntradaProdutos &e);

} // namespace compras
