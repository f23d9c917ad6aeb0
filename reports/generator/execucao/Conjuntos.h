#pragma once
// The datasets of a layout run: a stored query or a query group, its parameters bound and its rows
// narrowed by the layout's filter before the run reads them. Every dataset of a run moves one record
// at a time; one that ends first keeps giving its last record's values.

#include "reports/generator/consultas/ConjuntoDados.h"
#include "reports/generator/consultas/ConsultaGravada.h"
#include "reports/generator/consultas/FiltroLinhas.h"
#include "reports/generator/consultas/GrupoConsultas.h"
#include "shell/db/Resultado.h"

#include <memory>
#include <optional>

namespace relatorios::execucao {

class Conjunto : public consultas::IConjuntoDados
{
public:
    ~Conjunto() override;

    // Binds a parameter of the dataset's query; a name the query does not have throws ErroDefinicao.
    void PLigaParametro(const QString &nome, const db::Valor &valor) override = 0;
    // The dataset filter (the filter language of the query groups), applied to the rows opened; an
    // empty text passes every row. Throws ErroDefinicao for a text that is not a filter.
    void PDefineFiltro(const QString &texto) override;
    const QString &filtro() const { return m_textoFiltro; }

    // Runs the query and keeps the rows the filter passes.
    void Open();
    bool Active() const { return m_aberto; }
    void First();
    void Next();
    bool Eof() const;
    int RecordCount() const { return int(m_linhas.size()); }
    // The column's value in the current record (the last one once the dataset has ended; null when
    // it has no rows); nullopt for a column the dataset lacks.
    std::optional<db::Valor> FValor(const QString &coluna) const;
    // The kind (index of db::Valor) of the column's first non-null value; text when none.
    std::size_t FTipoColuna(const QString &coluna) const;

protected:
    virtual db::Resultado carrega() = 0;

private:
    QString m_textoFiltro;
    std::optional<consultas::FiltroLinhas> m_filtro;
    db::Resultado m_resultado;
    std::vector<const db::Linha *> m_linhas;
    std::size_t m_pos = 0;
    bool m_aberto = false;
};

// A stored query of GREL_QUERY, run as one read-only SELECT with its bound values.
class ConjuntoConsulta : public Conjunto
{
public:
    ConjuntoConsulta(consultas::ConsultaGravada consulta, consultas::TQueryGroup::AbreConsulta abre);
    void PConfereParametro(const QString &nome) override;
    void PLigaParametro(const QString &nome, const db::Valor &valor) override;

protected:
    db::Resultado carrega() override;

private:
    consultas::ConsultaGravada m_consulta;
    consultas::TQueryGroup::AbreConsulta m_abre;
    std::vector<std::pair<QString, db::Valor>> m_valores;
};

// A query group: its computed columns are the dataset's columns, filtered after the group ran.
class ConjuntoGrupo : public Conjunto
{
public:
    explicit ConjuntoGrupo(std::unique_ptr<consultas::TQueryGroup> grupo);
    void PConfereParametro(const QString &nome) override { (void)m_grupo->FParametro(nome.trimmed()); }
    void PLigaParametro(const QString &nome, const db::Valor &valor) override;

protected:
    db::Resultado carrega() override;

private:
    std::unique_ptr<consultas::TQueryGroup> m_grupo;
};

} // namespace relatorios::execucao
