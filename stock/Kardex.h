#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The product movement history: the ledger rows of one product grade in one branch over a
// period, with the values the screen calculates from each row, the opening values, the totals and
// the invoice panel. No widgets: the form binds it.
namespace estoque {

inline constexpr const char *DataIniKardexPadrao = "01/01/1901";
inline constexpr const char *DataFimKardexPadrao = "01/01/2999";
inline constexpr const char *GradePadraoKardex = "0000 - GRADE PADRÃO";

struct PeriodoKardex
{
    QString dataIni, dataFim; // "dd/mm/yyyy"
};

// PARAPDV.NumeroDiasExibicaoKardex days up to today; without it (null, 0, missing column or any
// error) "01/01/1901" to "01/01/2999".
PeriodoKardex FPeriodoPadraoKardex(db::Conexao &conexao, const QDate &hoje);
// PARAPDV.OrdemKardexAlfabetica is "S". Database errors reach the caller.
bool FOrdemKardexAlfabetica(db::Conexao &conexao);
// PARAFAT.ControleReceituario is "S": the prescription number and the client's city are shown.
bool FControleReceituario(db::Conexao &conexao);

// The settings dialog. Reading: the values and, on failure, the warning to show (days 0).
struct ConfigKardex
{
    int numeroDias = 0;
    bool ordemAlfabetica = false;
};
struct LeituraConfigKardex
{
    ConfigKardex config;
    bool lido = false;
    QString aviso;
};
LeituraConfigKardex FMostraConfiguracaoKardex(db::Conexao &conexao);
// Stores both settings for every workstation; only a user with level "3" may. Empty on success,
// else the warning to show.
QString PGravaConfiguracaoKardex(db::Conexao &conexao, const ConfigKardex &config,
                                 const QString &nivelUsuario);
inline constexpr const char *MsgParametroInexistente =
    "Paramêtro inexistente no banco, favor atualizar a base de dados.";

// One ledger row with the values calculated from it.
struct LinhaKardex
{
    QDate data;
    QString documento, tipoMov, tipoAgente, codigoAgente;
    int sequencia = 0;
    bool quantidadeNula = false;
    Decimal quantidade, estoqAnt, precMedAnt, precoMedio;
    // Calculated.
    QString tipo; // name of the movement type
    bool saida = false;
    Decimal entrada, saidaQt;
    Decimal estoque;         // after the movement, from the row's own stock-before
    Decimal valorEstoque;    // precoMedio x estoque, 0 when negative
    QString agente;          // counterpart text
    Decimal precoNF;         // purchase rows: the invoice item's price net of its discount
    QString causaInventario; // inventory rows: the cause's code and description
    QString receituario, cidade;
};

// A movement code of no agent: the stock documents, transfers and inventories write zeros.
bool FAgenteInterno(const QString &codigo);

// The ledger rows of a product grade in a period (:PCODEMPRESA, :PCODPROD, :PCODGRADE, :PDATAINI,
// :PDATAFIM), with their manufacturer and client names; with `receituario` the prescription and
// the client's city.
QString FSqlKardex(bool receituario);

class ModeloKardex
{
public:
    ModeloKardex(db::Conexao &conexao, bool controleReceituario);

    // Reads the rows of the branch, product and grade between the dates ("dd/mm/yyyy", both
    // inclusive) in ledger order, with their calculated values, the opening values and totals.
    // True when there are rows; false when none or on a database error (`erro` holds its text).
    bool FLocalizaMvGeral(const QString &codEmpresa, const QString &codProd, const QString &codGrade,
                          const QString &dataIni, const QString &dataFim);
    void limpa();

    const std::vector<LinhaKardex> &linhas() const { return m_linhas; }
    bool controleReceituario() const { return m_receituario; }
    const QString &erro() const { return m_erro; }
    const QString &codEmpresa() const { return m_codEmpresa; }

    // From the first row of the period; zeros and an empty manufacturer without rows.
    Decimal estoqueAnterior, precoMedioAnterior, valorEstoqueAnterior;
    QString fabricante;
    // Quantities above 0 of the entries and of the exits.
    Decimal totalEntradas, totalSaidas;

    // Rows of type "01" and "51" open the invoice panel.
    bool FTemPainel(int linha) const;
    // The panel's lines, joined by "\n"; empty for other types.
    QString FTextoPainel(int linha);

private:
    void calcula(LinhaKardex &l);
    QString agenteTransferencia(const LinhaKardex &l);

    db::Conexao &m_conexao;
    bool m_receituario;
    QString m_codEmpresa, m_codProd, m_codGrade, m_erro;
    std::vector<LinhaKardex> m_linhas;
    std::map<QString, QString> m_transferencias;
};

// The grade choices of a product: code, " - " and its description; the single "0000 - GRADE
// PADRÃO" for a product without grades (kind 0 or 2) or missing. `comGrades` tells which.
QStringList FListaGradesKardex(db::Conexao &conexao, const QString &codProd, bool *comGrades = nullptr);

// A grade's bar code typed in the product field: its product, the grade code and description
// (kind 3: the two sub-grades joined by "-", at most 40 characters).
struct GradeCodBarra
{
    QString codProd, codGrade, descricaoGrade;
};
std::optional<GradeCodBarra> FLocalizaCodBarraGrade(db::Conexao &conexao, const QString &texto);

// "&Próximo" / "&Anterior": the neighbouring product by description or by code; nothing at
// the end.
struct ProdutoKardex
{
    QString codProd, descricao;
};
std::optional<ProdutoKardex> FProdutoVizinhoKardex(db::Conexao &conexao, const QString &codProd,
                                                   const QString &descricao, bool proximo, bool alfabetica);

} // namespace estoque
