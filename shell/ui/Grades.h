#pragma once

#include "shell/cadastro/Grade.h"

#include "shell/cadastro/ConfPesquisa.h"
#include "shell/db/Resultado.h"
#include <QString>

class QFont;
class QTableWidget;
class QWidget;

// The grid helpers on string grids (QTableWidget whose item row 0 holds the titles, the fixed
// row) and the small password
// prompt.
namespace shell {

LinhasGrade FLinhasGrade(const QTableWidget *grade);
void PDefineLinhasGrade(QTableWidget *grade, const LinhasGrade &linhas, int numColunas);

int FLocalizaLinhaGrid(const QTableWidget *grade, int coluna, int linhaIgnorada, const QString &texto);
void POrdenaGrid(QTableWidget *grade, int colunaChave, int numColunas, int tipoChave);
// Columns of dates get the width of " 99/99/9999 " in the grid's font.
void PAjustaColunasData(QTableWidget *grade, const QList<int> &colunasData);
// Average character width and text height of the font (the 52 ASCII letters).
QSize PMediaCaracteres(const QFont &fonte);

// The modal prompt for a password or release code: true and Valor (upper case) when confirmed.
bool FInputSenha(const QString &titulo, const QString &rotulo, QString &valor, QWidget *parent = nullptr);

} // namespace shell

namespace shell {

// Fills the grid from the search query's rows; number columns show the configured decimals and
// a column the query lacks stays empty.
void PPreencheGradePesquisa(QTableWidget *grade, const std::vector<ColunaPesquisa> &colunas,
                            const db::Resultado &linhas, int decimais);

} // namespace shell
