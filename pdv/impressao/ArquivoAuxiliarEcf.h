#pragma once

#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Conexao;
}

// The fixed-width text file a counter order leaves for the fiscal-printer front end, written
// each time the order is printed when the branch asks for it (FILIAIS.GeraArqECF).
namespace pdv {

struct ItemAuxiliarEcf
{
    QString codProd;
    Decimal quantidade;
    Decimal precoUnit; // net of the item's unit discount
};

struct DadosAuxiliarEcf
{
    QDate dataMovimento;
    QString codVendedor, observacao1, codCliente, codPrazo;
    Decimal desconto; // the order's: percentage on the net items, plus value and exchange discounts
    std::vector<ItemAuxiliarEcf> itens;
};

// A number as the front end reads it: formatted with Decimais, every "." and "," removed,
// zero-filled on the left to Largura, a longer result keeping its rightmost characters
// (-12.5 with 2 decimals in 9 gives "0000-1250").
QString FNumeroAuxiliarEcf(const Decimal &valor, int decimais, int largura);

// The file's bytes: Windows-1252, every line ending in CR LF; the items in ascending product
// code. Every field is padded or cut to its width, so that positions never shift.
QByteArray FConteudoAuxiliarEcf(const DadosAuxiliarEcf &dados);

// Where the file goes: the configured folder when it is one, else Padrao.
QString FPastaAuxiliarEcf(const QString &configurada, const QString &padrao);
// The program's export folder, used when the branch names no folder (created when missing).
QString FPastaExportacaoPrograma();

// Reads the order and writes "<branch>_<order>.txt" (replacing one there) when the branch's
// GeraArqECF is "S"; the path written, empty when the branch does not ask for the file. Throws
// the database error, and shell::ErroNegocio when the file cannot be written, so that the
// printout does not go on.
QString PGeraArquivoAuxiliarEcf(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                                const QString &codPedido, const QString &tipoPedido,
                                const QDate &dataMovimento,
                                const QString &pastaPadrao = FPastaExportacaoPrograma());

} // namespace pdv
