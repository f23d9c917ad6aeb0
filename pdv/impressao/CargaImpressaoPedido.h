#pragma once

#include "pdv/impressao/ImpressaoPedido.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Conexao;
}

// What the order printout reads from the database: the layout rows of TABPDV or TABPDV2 and the
// stored order with everything its rows may name, read before a line is written.
namespace pdv {

// The rows of a layout table ("TABPDV" or "TABPDV2") in their printing order (POSICAO). Any other
// name is refused: the table name never comes from outside.
std::vector<LinhaLayout> FCarregaLayoutImpressao(db::Conexao &conexao, const QString &tabela);

struct PedidoImpressao
{
    QString codEmpresa, codPedido; // the order zero-padded to 8
    QString tipoPedido = QStringLiteral("55");
};

struct OpcoesCargaImpressao
{
    QDate dataMovimento;       // "Data Emissao"
    QStringList gruposProduto; // only the items of these product groups (the second document)
    int numeroVias = 1;
    bool imprimeConveniosPedido = false; // the installation's ImprimeConveniosPedido
};

// PCarregaChequesPedido: the order's cheques (PRETERC of "55" + the order), at most
// kMaxChequesImpressao, each text cut to its width.
std::vector<ChequeImpressao> FCarregaChequesPedido(db::Conexao &conexao, const PedidoImpressao &pedido);

// The printout's data of a stored order, the exchange order's items included (marked). Numbers are written as
// the layout reads them (decimal comma, no thousands mark), dates as dd/mm/yyyy. Throws shell::ErroNegocio
// when the order is not stored.
DadosImpressaoPedido FCarregaDadosImpressaoPedido(db::Conexao &conexao, const PedidoImpressao &pedido,
                                                  const OpcoesCargaImpressao &opcoes);

} // namespace pdv
