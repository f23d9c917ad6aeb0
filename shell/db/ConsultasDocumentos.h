#pragma once

#include "shell/db/Conexao.h"

#include <QDate>
#include <QString>

// The document openers: all columns of one table, filtered on the arguments that are not empty
// (values always bound). The rows come back whole; an empty result means "not found". Database
// errors reach the caller.
namespace shell {

db::Resultado FAbreEncefat(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                           const QString &codPedido, const QString &codCliente);
db::Resultado FAbrePedidoC(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                           const QString &codPedido, const QString &codCliente);
db::Resultado FAbrePedidoI(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                           const QString &codPedido, const QString &codCliente, const QString &codProd,
                           const QString &codGrade);
db::Resultado FAbreLoteMovBaixa(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov,
                                const QString &documento, const QString &codProd, const QString &codLote,
                                const QDate &dtMovimento = {});
db::Resultado FAbreLotes(db::Conexao &c, const QString &codEmpresa, const QString &tipoMov,
                         const QString &codFornec, const QString &documento, const QString &codProd,
                         const QString &codLote, const QDate &dtEntrada = {});
// An empty operation number matches no row.
db::Resultado FAbreMoviMen(db::Conexao &c, const QString &numOrd);
db::Resultado FAbreCliente(db::Conexao &c, const QString &codCliente);
// The branch is required (zero-padded to 2); the product is zero-padded to 6.
db::Resultado FAbreMvGeral(db::Conexao &c, const QString &codEmpresa, const QString &tipoAgente,
                           const QString &codigoAgente, const QString &documento, const QString &codProd,
                           const QString &codGrade, const QDate &dtMovimento, const QString &tipoMov);
// With TipoDocto "FT" the code matches any title whose code contains it; otherwise exactly
// (trimmed).
db::Resultado FAbreDocuRec(db::Conexao &c, const QString &codEmpresa, const QString &codCliente,
                           const QString &tipoDocto, const QString &codDocto, const QDate &dtEmissao = {},
                           const QString &nossoNumero = {}, const QString &numDocOrig = {});
db::Resultado FAbreMoviRec(db::Conexao &c, const QString &codEmpresa, const QString &codCliente,
                           const QString &tipoDocto, const QString &codDocto, const QString &tipoMov,
                           const QDate &dtMovimento = {}, const QString &numOrd = {});

// "Atenção a Tabela PEDIDOC está sem o seguinte campo -> VLRFRETE" from the message
// "PEDIDOC: Field 'VLRFRETE' not found".
QString FTraduzErroCampo(const QString &mensagem);

} // namespace shell
