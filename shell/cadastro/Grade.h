#pragma once

#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>
#include <vector>

// Helpers of the string grids (rows of texts, row 0 the titles) and of the number columns of
// the search grids. The widget-bound forms are in shell/ui/Grades.h.
namespace shell {

using LinhasGrade = std::vector<QStringList>;

// The first row (title row included), other than linhaIgnorada, whose cell in coluna equals
// texto exactly; -1 when none or when texto is blank.
int FLocalizaLinhaGrid(const LinhasGrade &linhas, int coluna, int linhaIgnorada, const QString &texto);

// The sort key of a cell: 1 number (no "." or ",", zero-padded to 12, rightmost 12 kept),
// 2 date "dd/mm/yyyy" as yyyymmdd, anything else the cell itself.
QString FChaveOrdenacao(const QString &celula, int tipoChave);

// Sorts rows 1.. by the key of colunaChave (case-insensitive, locale-aware); columns from
// numColunas on stay where they are.
void POrdenaGrid(LinhasGrade &linhas, int colunaChave, int numColunas, int tipoChave);

// The display of a float column of a search grid with that many decimals: "##0." and the zeros
// (1234.5 with 3 gives "1234,500"); 0 or fewer decimals: the general number format.
QString FFormataValorPesquisa(const Decimal &valor, int decimais);
QString FMascaraDecimais(int decimais);
// A report's number mask of `tamanho` characters with that many decimals and a thousands separator
// (10 with 2 gives "###,##0.00", with 0 "####,,##0.": that mask's second comma is harmless).
QString FMontaMascara(int tamanho, int decimais);

// The title of a free-field column: the label "CampoLivre" + prefixo + characters 11-12 of the
// column name, read from the parameters row by the caller; this gives that label's column name.
QString FCampoRotuloLivre(const QString &campo, const QString &prefixo);

} // namespace shell
