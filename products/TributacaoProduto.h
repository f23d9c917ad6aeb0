#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the order entry reads of a product's taxes, and the CFOPs the tax codes
// admit (CST_CFOP, CSOSN_CFOP): the products area's tables, read here for the
// others.
namespace produtos {

// The tax columns of a product as the order entry reads them: the six ICMS sets
// (00 to 03, DIVERSOS, DIVERSOS2), IPI, ISS and the product's own CFOPs; none
// when it is not registered.
struct ConjuntoTributacao
{
    Decimal aliquota, base;
    QString cst, mensagem;
};
struct TributacaoProduto
{
    std::array<ConjuntoTributacao, 4> regioes;
    ConjuntoTributacao diversos, diversos2;
    Decimal aliqIpi, valorIpi, aliqIss;
    QString tipoDiversos, segmentoIcmDiversos, tipoProd;
    QString cfopDentroUf, cfopForaUf;
};
std::optional<TributacaoProduto> FTributacaoProduto(db::Conexao &conexao, const QString &codProd);
// CFOPDENTROUF then CFOPFORAUF of the product, the filled ones; empty when not
// registered.
QStringList FCfopsPadraoProduto(db::Conexao &conexao, const QString &codProd);

// Whether table CST holds the tax situation (origin and CST, as the NF-e gives it).
bool FCstCadastrado(db::Conexao &conexao, const QString &cst);
// The CFOPs CST_CFOP admits for `cst` (zero-padded to 3), by CFOP, whether
// registered or not.
QStringList FCfopsAdmitidosCst(db::Conexao &conexao, const QString &cst);
// The CFOPs CSOSN_CFOP admits for `csosn` (zero-padded to 4), by CFOP.
QStringList FCfopsAdmitidosCsosn(db::Conexao &conexao, const QString &csosn);

} // namespace produtos
