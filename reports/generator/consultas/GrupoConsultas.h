#pragma once
// A query group run as nested loops over its queries (the main one outermost) and condensed into
// computed columns: one output row per run of consecutive combinations whose key columns read the
// same, sorted at the end on every column. Each column is a formula of the report language built
// anew for every combination, its field names turned into the combination's values.

#include "reports/generator/consultas/ConsultaGravada.h"
#include "reports/generator/expr/Expressao.h"

#include <functional>
#include <memory>
#include <optional>

namespace db {
class Conexao;
}

namespace relatorios::consultas {

// A computed column as GREL_AGRUP_CAMPOS defines it.
struct DefinicaoCampo
{
    QString abrevQuery; // an alias, "*FORMULA" or "*TEXTO"
    QString campo;
    QString operacao; // S/A sum, M average, C count, N minimum, X maximum, V or empty the value (a key)
    QString tipo;     // "D" date-time, "N" number, else text
    QString mascara;
    int tamanho = 0;
    QString nome;
};

class TQueryGroup
{
public:
    // How a query's rows are fetched: by default FExecutaConsultaGravada on the connection.
    using AbreConsulta = std::function<db::Resultado(const ConsultaGravada &,
                                                     const std::vector<std::pair<QString, db::Valor>> &)>;

    explicit TQueryGroup(db::Conexao &conexao);
    TQueryGroup(AbreConsulta abre, const expr::IFuncoesUsuario *funcoes);
    ~TQueryGroup();
    TQueryGroup(const TQueryGroup &) = delete;
    TQueryGroup &operator=(const TQueryGroup &) = delete;

    // Reads the definition of the group from the GREL_AGRUP tables (connection only).
    void PCarregaAgrupamento(int codAgrup);
    void PAdicionaQuery(const QString &alias, bool obrigatoria, const ConsultaGravada &consulta,
                        const QString &textoFiltro, const QString &relacao);
    // Throws ErroDefinicao for a name used by another column or that is not a valid name.
    void PAdicionaCampo(const DefinicaoCampo &campo);
    void PAdicionaParametro(const QString &nome, const QString &tipo);
    // The group parameter's value, null until set; a name the group lacks throws ErroDefinicao.
    db::Valor &FParametro(const QString &nome);
    int codigo() const { return m_codigo; }

    // Runs the queries and fills the rows; errors of the queries and of the formulas go out as
    // they are, and the group is left closed.
    void Open();
    void Close();
    bool Active() const { return m_aberto; }
    void First();
    void Next();
    bool Eof() const;
    int RecordCount() const { return int(m_linhas.size()); }
    // The current row's value of the column (null when empty); an unknown name throws ErroDefinicao.
    const db::Valor &FieldByName(const QString &nome) const;
    // The current row's value as the column shows it: its mask, or the language's number and
    // date-time texts without one; empty for an empty value.
    QString FTextoCampo(const QString &nome) const;
    QStringList FNomesCampos() const;

    struct Consulta;
    struct Campo;

private:
    void PReabreQueries(std::size_t k);
    bool PAvanca();
    void PPulaCombinacoesVazias();
    bool FProximaLinha();
    std::optional<db::Valor> FValorCorrente(const QString &alias, const QString &campo) const;
    std::optional<db::Valor> FValorParametro(const QString &nome) const;
    expr::PExpressao FResolveIdentificador(const QString &nome) const;

    db::Conexao *m_conexao = nullptr;
    AbreConsulta m_abre;
    std::unique_ptr<expr::IFuncoesUsuario> m_funcoesProprias;
    const expr::IFuncoesUsuario *m_funcoes = nullptr;
    int m_codigo = -1;
    std::vector<std::unique_ptr<Consulta>> m_consultas;
    std::vector<std::unique_ptr<Campo>> m_campos;
    std::vector<std::pair<QString, QString>> m_tiposParametros;
    std::vector<db::Valor> m_valoresParametros;
    std::vector<std::vector<db::Valor>> m_linhas;
    std::size_t m_cursor = 0;
    bool m_aberto = false;
    bool m_fim = false;
};

} // namespace relatorios::consultas
