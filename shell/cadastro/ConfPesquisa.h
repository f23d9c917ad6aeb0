#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The search-grid configuration (table CONFPESQUISA): per grid key, the fields shown in order,
// the decimals of value columns and, for products, the own-branch restriction.
namespace shell {

// The key of the grid being built or configured (set by the search form before each call).
QString &TabelaPesquisa();

// CAMPOS → field names: upper case, "#"-separated, a missing final "#" is added.
QStringList FCamposConfPesquisa(const QString &campos);
QString FTextoCamposConfPesquisa(const QStringList &campos);

// A plain column name (letters, digits, "_", "$", "."): only these reach a query's text.
bool FNomeCampoValido(const QString &nome);

struct ColunaPesquisa
{
    QString campo;
    QString titulo;
    bool visivel = true;
};

// The grid columns of a configured list; the product grid ("COMBOPRODUTO") gets its special
// titles and description columns, and with comClasFis (the dbExpress grid builder) the fiscal
// class code is hidden behind its description.
std::vector<ColunaPesquisa> FMontaColunasPesquisa(const QString &tabela, const QStringList &campos,
                                                  bool comClasFis = false);

// The query of the client-side search builder: "select * from " + tabela without fields; the
// client table joins CIDADES when CIDADE is asked for. Names that are not plain column names are
// left out.
QString FMontaSqlPesquisa(const QString &tabela, const QStringList &campos);

struct ConfPesquisa
{
    QString tabela;
    QStringList campos{}; // initialised: ConfPesquisa{tabela} leaves it out
    int decimais = 0;
    bool somenteFilialAtiva = false;
};

// Bound reads and writes of CONFPESQUISA.
class TConfPesquisaDao
{
public:
    explicit TConfPesquisaDao(db::Conexao &conexao) : m_conexao(conexao) {}
    std::optional<ConfPesquisa> le(const QString &tabela) const;
    // The row of the key, inserted (only TABELA) and committed when missing.
    ConfPesquisa garante(const QString &tabela);
    void grava(const ConfPesquisa &c);

private:
    db::Conexao &m_conexao;
};

// The lists of the configuration form: the fields of the source query not selected (in the
// query's order or alphabetically) and the selected ones in order.
class TListasConfPesq
{
public:
    TListasConfPesq(QStringList camposFonte, QStringList selecionados);
    bool alfabetica = false;
    QStringList disponiveis() const;
    const QStringList &selecionados() const { return m_selecionados; }
    // Each returns the index to select afterwards in the list it acted on (-1 when empty).
    int inclui(int indiceDisponivel);
    int retira(int indiceSelecionado);
    void incluiTodos();
    void retiraTodos();
    int sobe(int indice);
    int desce(int indice);

private:
    QStringList m_fonte;
    QStringList m_selecionados;
};

} // namespace shell

namespace shell {

// The fields a search grid can show: the columns of the grid's source query (products with their
// branch stock and the descriptions of their codes, clients with the city, materials, suppliers,
// otherwise the table named by the key without "COMBO"), upper case, in the query's order.
// When that query cannot be prepared, the columns of the key's table.
QStringList FCamposFontePesquisa(db::Conexao &conexao, const QString &tabela);

} // namespace shell

namespace shell {

// The configuration row of a grid for the column builders; none when it cannot be read, and then,
// for a builder that says so (`aviso` given), the warning "Ocorreu um erro durante a abertura da
// configuração de pesquisa:" with the reason, for the form to show.
std::optional<ConfPesquisa> FAbreConfPesquisa(db::Conexao &conexao, const QString &tabela,
                                              Recusa *aviso = nullptr);

} // namespace shell
