#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDateTime>
#include <QString>

// The check run after a document's stock was written, before the caller commits, and the daily
// stock-error log it writes on a mismatch.
namespace estoque {

// What one document should have left in the ledger for one product. The codes are used as they
// come: callers pass them in their stored widths.
struct ConferenciaMvGeral
{
    QString codEmpresa;
    QString tipoAgente;
    QString codigoAgente;
    QString codProd;
    QString codGrade; // empty: all grades of the product together
    QString tipoMov;
    QString documento;
    Decimal quantidadeEsperada;
    bool confereSeries = false; // also count the serial numbers stored for the document
    QString pastaPrograma;      // the executable's folder, where "Corvane.ini" names the log folder
};

// Compares the sum of the document's ledger rows for the product (of the grade, when given) with
// the expected quantity, and with confereSeries also the number of its serials. A service product
// passes without reading the ledger. On a mismatch the entry goes to the daily log first and then
// shell::ErroNegocio is thrown with the message for the user, whether the log could be written or
// not. Runs in the caller's transaction; database errors reach the caller.
void PConfereMvGeral(db::Conexao &conexao, const ConferenciaMvGeral &c);

// Folder of the daily log: [Estoque] DiretorioLogErro of "Corvane.ini" in the executable's folder
// (a relative path counts from there), else the program's data folder.
QString FDiretorioLogErroEstoque(const QString &pastaPrograma);
// "ERRO_EST_yyyy_mm_dd.TXT" of the day in the folder.
QString FArquivoLogErroEstoque(const QString &diretorio, const QDate &dia);
// Appends one entry to the day's log, creating the folder and the file when missing; false when
// it could not be written.
bool PGravaLogErroEstoque(const QString &diretorio, const QString &texto, const QDateTime &agora);

} // namespace estoque
