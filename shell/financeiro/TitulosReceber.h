#pragma once

#include "shell/db/EscopoTransacao.h"
#include "shell/db/Valor.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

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

// What the titles of a payment term's sale share (the term's generation in registers fills it).
struct LancamentoPrazo
{
    QString codEmpresa, codCliente, numOrd;
    QDate dtMovimento, dtEmissao; // the sale's date (also the movements'), the titles' issue
    QString codFormaPgto, contaCxa, usuario, codOper, codBanco, codCart, codMoeda;
    Decimal valorVenda;
    QString numDocOrig, codVendedor, observacao;
    QString tipoVinculo, codVinculo, codPlanoVinculo, codFormaVinculo;
    Decimal taxaRetencao;
    std::int64_t codProj = 0;
    // The audit rows (PARACAD.USARLOG "S"), by whom and from which system.
    bool log = false;
    QString usuarioLog, sistemaLog;
};
// One title of the term.
struct TituloPrazo
{
    QString tipoDocto, codDocto;
    QDate vencimento;
    Decimal valor, valorDesc;
    bool liquidado = false; // paid at once: its settling movement ("04") too
};
// The titles, in order, each after its opening movement ("01", and "04" when settled), with their
// audit rows: one title as its own statements, several as one EXECUTE BLOCK (a sale writes them while
// it holds its stock and counter rows). Nothing when `titulos` is empty.
void PGravaTitulosPrazo(const db::EscopoTransacao &escopo, const LancamentoPrazo &lancamento,
                        const std::vector<TituloPrazo> &titulos);

} // namespace shell
