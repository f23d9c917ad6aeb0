#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The fuel book, without widgets: the figures of one fuel and day read from the measurements,
// the purchase entries and the nozzle closings of the branch, and its pages (nine tank columns
// each, lines of 131 characters on a page 159 wide). The form asks the destination and ends the job.
namespace posto {

inline constexpr const char *OpcaoMenuLmc = "FRlLmc"; // the menu's form name
inline constexpr int kLarguraPaginaLmc = 159;
inline constexpr int kLarguraLinhaLmc = 131;
inline constexpr int kTanquesPorPaginaLmc = 9;
inline constexpr int kLinhasObservacaoLmc = 8;
// The book takes this group in the product field whatever the configured fuel group is.
inline constexpr const char *kGrupoCombustivelLmc = "001";

extern const char *const kMsgLmcSemDados;      // "Não há registro de dados para este relatório !"
extern const QString kMsgLmcProdutoInexiste;   // "Produto não cadastrado !"
extern const char *const kMsgLmcSoCombustivel; // "O relatório é só para produtos do grupo de ..."
extern const char *const kMsgLmcFolhaInicial;  // "O folha inicial não pode ser menor ou igual a zero."

struct ProdutoLmc
{
    QString codProd, descricao;
};

// The products of the book in code order: the one given (zero-padded), else every product of
// `grupo`.
std::vector<ProdutoLmc> FProdutosLmc(db::Conexao &conexao, const QString &codProd, const QString &grupo);

// The product field's check: the code zero-padded with its description, or refused in the
// "Informação" box with the field ("CodProd") cleared.
struct ConferenciaProdutoLmc : shell::Recusa
{
    QString codProd, descricao;
};
ConferenciaProdutoLmc FConfereProdutoLmc(db::Conexao &conexao, const QString &codigo);

// The sheet number must be above zero; refused in the "Aviso" box at the field ("FolhaInicial").
shell::Recusa FConfereFolhaInicialLmc(int folha);

struct TanqueLmc
{
    QString codTanque;
    Decimal abertura;   // last measurement up to the day before
    Decimal fechamento; // last measurement of the day
    bool medidoNoDia = false;
};

struct EntradaLmc
{
    QString numeroNf, codGrade;
    QDate dtEntrada;
    Decimal quantidade;
};

// A nozzle's day over its closings: the first opening reading, the last closing reading, the
// summed calibrations and sales.
struct BicoLmc
{
    QString codTanque, codBico;
    Decimal abertura, fechamento, afericoes, vendas;
};

// One line of the dealer's sales list: the day's closings of a nozzle with the same sale, discount
// and pump price merged.
struct VendaBicoLmc
{
    QString codBico;
    Decimal litros, preco, desconto, total;
};

struct OpcoesLmc
{
    QString codEmpresa, nomeFilial;
    QDate dia;
    bool mesTodo = false; // month value up to the month's end ("Todo o mês"), else up to the day
    bool descontos = false;
    QStringList observacoes; // up to eight lines
    int folhaInicial = 1;
};

// One fuel's day. The totals cover every active tank of the product in the branch, so each page of
// the product balances whatever tanks it shows.
struct DiaLmc
{
    ProdutoLmc produto;
    QDate dia;
    std::vector<TanqueLmc> tanques; // active tanks of the branch, in code order
    std::vector<EntradaLmc> entradas;
    std::vector<BicoLmc> bicos;
    std::vector<VendaBicoLmc> vendas;
    Decimal aberturaTotal, recebido, vendido, fechamentoTotal, valorDia, descontosDia, valorMes;
    std::vector<shell::Aviso> avisos; // a tank without a measurement on the day (information)

    Decimal disponivel() const { return aberturaTotal + recebido; }
    Decimal estoqueEscritural() const { return disponivel() - vendido; }
    Decimal perdasSobras() const { return fechamentoTotal - estoqueEscritural(); }
    Decimal valorTotalVendas() const; // the sales list's totals, cut to cents
};

// Asked after every tank, entry and nozzle row; true stops the reading at once.
// The day's nozzle closings of a fuel (:PEMPRESA, :PDIA, :PCODPROD) and the value of its
// closings from :PINICIO to :PFIM.
QString FSqlFechamentosDiaLmc();
QString FSqlValorMesLmc();

using PararLmc = std::function<bool()>;

// Reads a product's day (nothing when stopped). A tank without a measurement on the day is
// warned of in `avisos` and counts 0.
std::optional<DiaLmc> FCarregaDiaLmc(db::Conexao &conexao, const OpcoesLmc &opcoes, const ProdutoLmc &produto,
                                     const PararLmc &parar = {});

// The pages of a day, one per nine tanks (none without tanks); each is the 53 line kinds, every
// line 131 characters. Sheet numbers follow from `folha`.
std::vector<QStringList> FPaginasLmc(const DiaLmc &dia, const OpcoesLmc &opcoes, int folha);

// The engine's settings of the book: no automatic header, page width 159.
void PPreparaLmc(impressao::TPrintFast &pf);

struct ResultadoLmc
{
    int paginas = 0;
    bool interrompido = false;
    std::vector<shell::Aviso> avisos; // the days' warnings, in reading order, for the form to show
};
// The book of the products into a started job, each page followed by a page break; sheets from
// `opcoes.folhaInicial`. `passo` runs after every product, tank, entry and nozzle row (the form's
// progress); a set stop ends at once, leaving the job unfinished.
ResultadoLmc PEscreveLmc(impressao::TPrintFast &pf, db::Conexao &conexao, const OpcoesLmc &opcoes,
                         const std::vector<ProdutoLmc> &produtos, const PararLmc &parar = {},
                         const std::function<void()> &passo = {});

} // namespace posto
