#pragma once
// The filter notation of the query groups: the rows of GREL_AGRUP_FILTROS turned into one text per
// query (bindings "PARAM=GRUPO\\" followed by the condition, comparisons in "{{ }}", group
// parameters in "[[ ]]"), the relation items of GREL_AGRUP_QUERIES.RELACAO, and the filter text a
// query gets once the group's parameter values are known. Values only ever enter the filter text,
// which is evaluated in memory (FiltroLinhas.h); they never enter SQL.

#include "shell/db/Valor.h"

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace relatorios::consultas {

// A definition the generator cannot use (a cycle of conditions, a parameter the group lacks, a
// stored query that is not a plain SELECT, an unbound parameter); the message is for the user.
class ErroDefinicao : public std::runtime_error
{
public:
    explicit ErroDefinicao(const QString &mensagem);
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// One row of GREL_AGRUP_FILTROS.
struct LinhaFiltro
{
    int codFiltro = 0;
    int ramo = 0;
    QString tipoRelacao; // "Qy" binds a parameter; "E" / "Ou" join the conditions hanging from it
    QString campoTabela;
    int tipoFiltro = 0; // 0 = ... 11 not empty
    int tipoParam1 = 0, tipoParam2 = 0;
    QString parametro1, parametro2;
};

// PARAMETROn as the condition writes it: 0 as written, 1 quoted, 2 "[[NAME]]", else empty.
QString FValorFiltro(int tipoParam, const QString &parametro);
// The condition of one row (empty when its values are empty).
QString FMontaCondicao(const LinhaFiltro &linha);
// The filter text of one query from its rows, in the order read. A RAMO chain that comes back to a
// row being walked throws ErroDefinicao naming the query.
QString FMontaFiltros(const QString &abrevQuery, const std::vector<LinhaFiltro> &linhas);

// A text quoted for the filter: single quotes, inner quotes doubled.
QString FTextoCitado(const QString &texto);
// A value as a filter writes it: integers as digits, numbers with "." as the decimal point and no
// thousands separator, dates (and date-times) as mm/dd/yyyy, times as hh:mm, texts quoted when
// `citarTexto`. A null gives an empty text.
QString FValorEmFiltro(const db::Valor &valor, bool citarTexto);

// A filter text split into its bindings (query parameter, group parameter) and its condition.
struct FiltroSeparado
{
    std::vector<std::pair<QString, QString>> ligacoes;
    QString condicao;
};
FiltroSeparado FSeparaFiltro(const QString &textoFiltro);

// The condition with every "{{ }}" piece resolved: a "[[NAME]]" inside becomes the group
// parameter's value in filter form (`valorParametro` gives nullopt for a name the group lacks,
// which throws ErroDefinicao), then the braces go.
QString FResolveCondicao(const QString &condicao,
                         const std::function<std::optional<db::Valor>(const QString &)> &valorParametro);

// One item of a relation: LEFT = ALIAS.CAMPO.
struct ItemRelacao
{
    QString campo;      // the left field (its alias is ignored); "*NAME" binds the SQL parameter NAME
    QString aliasOutra; // the other query's alias
    QString campoOutra; // its field
    bool ligaParametro() const { return campo.startsWith(QLatin1Char('*')); }
};
// The items of a RELACAO text; items whose left field is empty are left out.
std::vector<ItemRelacao> FItensRelacao(const QString &relacao);

// The dataset filter from the relation filter and the resolved condition: "(r) and (c)", the one
// present, or empty.
QString FJuntaFiltros(const QString &relacao, const QString &condicao);

} // namespace relatorios::consultas
