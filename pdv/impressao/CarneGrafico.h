#pragma once

#include "printing/ModeloRelatorio.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <optional>

namespace db {
class Conexao;
}

// The graphic instalment booklet of a counter order: the views a booklet template binds to
// (RvDocuRec, RvCliente, RvFiliais, RvPedidoC, DsTemp) and, for the built-in pages, the header's and
// the receipts' texts (Cabecalho, Recibos).
namespace pdv {

struct ResultadoCarne
{
    impressao::DadosRelatorio dados;
    QString modeloGravado; // PARAPDV.CaminhoCarneRave, trimmed; empty: the built-in pages
};

class TFImprimirCarne
{
public:
    // Nothing when the order has no receivables.
    static std::optional<ResultadoCarne> PImprime(db::Conexao &conexao, const shell::Sessao &sessao,
                                                  const QString &CodEmpresa, const QString &TipoPedido,
                                                  const QString &CodPedido);
    // The note on the instalments beyond the 13 listed: "" up to 13.
    static QString FNotaParcelas(int quantidade);
    // A client's document as the header prints it: 3.3.3-2 below 12 characters, else 2.3.3/4-2.
    static QString FDocumentoCabecalho(const QString &documento);
};

// The built-in booklet: a header page and the receipts, two stubs per instalment.
const QByteArray &modeloCarnePadrao();

inline constexpr int kParcelasListadasCarne = 13;

} // namespace pdv
