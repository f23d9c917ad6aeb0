#pragma once

#include "shell/db/EscopoTransacao.h"
#include "shell/db/Valor.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

// The receivable titles (DOCUREC) as the other areas change them: each writer runs inside the
// caller's transaction, which it cannot end; the caller keeps its own audit and integration rows.
namespace shell {

// A title's key, each part as the caller read it.
struct ChaveTitulo
{
    db::Valor codEmpresa, codCliente, tipoDocto, codDocto;
};

// The title deleted (its movements go first, by the caller).
void PExcluiTitulo(const db::EscopoTransacao &escopo, const ChaveTitulo &chave);

// The boleto's bank and portfolio on the title, and its nosso número when there is one.
void PGravaBoletaTitulo(const db::EscopoTransacao &escopo, const ChaveTitulo &chave, const QString &codBanco,
                        const QString &codCart, const QString &nossoNumero);

// A return's value added to what the title had returned, with the status it leaves.
void PSomaDevolucaoTitulo(const db::EscopoTransacao &escopo, const ChaveTitulo &chave, const Decimal &valor,
                          const QString &situacao);

// A service invoice's duplicata ("DP") becomes the invoice's title: its number, origin, date and value.
void PTituloDaNotaServico(const db::EscopoTransacao &escopo, const ChaveTitulo &chave, const QString &numNf,
                          const QString &numDocOrig, const QDate &dataEmissao, const Decimal &valor);

// The cash titles ("AV") of an order renamed to its invoice ("NF", the number in front), with their
// movements and the PLU titles: the title when it has no bank yet (CODBANCO '9999'), its companions when
// no title of theirs has one.
void PRenomeiaTitulosNota(const db::EscopoTransacao &escopo, const QString &codEmpresa,
                          const QString &codCliente, const QString &codPedido, const QString &numNF);

} // namespace shell
