#pragma once

#include "registers/LayoutImpressao.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// The data a layout's file fields read. Layouts are tables the users edit, so a row never names SQL:
// its Tabela is one of the named sources a printout offers (the rows that printout has read with its
// own statements) and its Campo one of their columns; any other name is refused like a missing table.
namespace faturamento {

// The rows of one source with a current row, as a file field and its key position them.
class FonteDados
{
public:
    FonteDados() = default;
    explicit FonteDados(std::vector<db::Linha> linhas) : m_linhas(std::move(linhas)) {}

    const db::Linha *atual() const;
    void posiciona(int indice) { m_atual = indice; }
    // The first row whose Campo holds Valor (compared as trimmed texts); false, the position kept,
    // when none does.
    bool localiza(const QString &campo, const QString &valor);
    const std::vector<db::Linha> &linhas() const { return m_linhas; }
    bool temColuna(const QString &campo) const;

private:
    std::vector<db::Linha> m_linhas;
    int m_atual = 0;
};

// The sources of one printout by name (upper case).
class FontesLayout
{
public:
    void define(const QString &nome, FonteDados *fonte);
    FonteDados *fonte(const QString &nome) const; // none for a name not offered

private:
    std::map<QString, FonteDados *> m_fontes;
};

// A field's text as the layouts print it: numbers with a decimal comma, dates "dd/mm/yyyy".
QString FTextoValor(const db::Valor &v);
// The field read as a number (a text is read as typed; blank or no number is 0).
Decimal FNumeroValor(const db::Valor &v);
// Campo of the row; ErroNegocio naming the field and the table when the source has no such column.
const db::Valor &FValorCampo(const db::Linha &linha, const QString &campo, const QString &tabela);

// A text value of a row, empty when the row has no such column (optional columns of older databases).
QString FTextoColuna(const db::Linha &linha, QStringView coluna);
Decimal FNumeroColuna(const db::Linha &linha, QStringView coluna);

// A row made of named values, for rows the printouts compose themselves and for tests.
db::Linha FLinhaDe(const std::vector<std::pair<QString, db::Valor>> &valores);

// The layout tables a printout reads; any other name is refused.
bool FTabelaLayoutValida(const QString &tabela);
// The rows of a layout in Posicao order (TABULANFEMP: of the branch and series given).
std::vector<cadastros::LinhaLayout> FLeLayout(db::Conexao &conexao, const QString &tabela,
                                              const QString &codEmpresa = {}, const QString &serie = {});
// The first row of that name.
const cadastros::LinhaLayout *FLinhaLayout(const std::vector<cadastros::LinhaLayout> &layout,
                                           const QString &nome);
bool FMarcada(const QString &s);

} // namespace faturamento
