#pragma once

#include "printing/PrintFast.h"
#include "products/PesquisaProduto.h"
#include "shell/cadastro/VarCorel.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>

namespace shell {
struct Sessao;
}

// The product selection ("Seleção de Produtos") and its listing "LISTAGEM DE PRODUTOS": the
// ranges and attributes as one bound statement, the lookups it checks against, the rows of the
// configured columns and their printout on the text engine.
namespace produtos {

inline constexpr const char *NomeFormSelecaoProdutos = "FPROPRODU";

struct FiltroSelecaoProdutos
{
    bool alfabetica = false; // "&Alfabética": the range is of descriptions, else of codes
    // Descriptions: an empty end open, the final one taking every description it begins.
    QString produtoInicial, produtoFinal;
    QString fornecedor;
    QString tipo;      // T, P, I or S as typed
    int bloqueado = 0; // 0 Indiferente, 1 Sim, 2 Não
    QString grupo, subgrupo, fabricante;
    QString unidadeEntrada, unidadeSaida, embalagem, local, classeFiscal;
    int desativados = 0;          // 0 Somente Ativos, 1 Somente Desativos, 2 Todos
    QDate dataInicial, dataFinal; // invalid: 01/01/1950 and 01/01/2099
    bool somenteAlterados = false;
    int ordem = 0; // "Ordenado por:" item
};

// The statement of the selection; the caption of its order comes in legendaOrdem.
ConsultaMontada PMontaSql(const FiltroSelecaoProdutos &f, QString *legendaOrdem = nullptr);
// An alphabetical range no description can be in (both ends typed): the final text, compared
// as the listing compares, before the start of the initial one.
bool FFinalAntesDoInicial(db::Conexao &conexao, const QString &inicial, const QString &final);

// The lookups of the selection, by code: the description, or nothing when not registered.
std::optional<QString> FDescricaoProduto(db::Conexao &conexao, const QString &codigo);
std::optional<QString> FDescricaoFornecedor(db::Conexao &conexao, const QString &codigo);
std::optional<QString> FDescricaoGrupo(db::Conexao &conexao, const QString &codigo);
std::optional<QString> FDescricaoSubgrupo(db::Conexao &conexao, const QString &grupo, const QString &codigo);
std::optional<QString> FDescricaoFabricante(db::Conexao &conexao, const QString &codigo);
std::optional<QString> FDescricaoLocal(db::Conexao &conexao, const QString &codigo);
// The fiscal class's CODNBM.
std::optional<QString> FDescricaoClasseFiscal(db::Conexao &conexao, const QString &codigo);
bool FTemLocais(db::Conexao &conexao);

// A date field of the selection left with Enter: completed with the session's century pivot
// `anoBase` and checked against the other one. A blank field takes its default. The refusal is
// shown in an "Aviso" box and clears and focuses the field ("edtIni" or "edtFim"); a suspicious
// year's warnings come with it, shown before.
struct DataSelecao
{
    QString texto; // the completed date, empty when refused
    QDate data;
    shell::Recusa recusa;
};
DataSelecao FValidaDataSelecao(const QString &digitado, bool inicial, const QDate &outra, int anoBase,
                               const QDate &hoje = QDate::currentDate());

// The filled listing: the configured columns' titles and attributes, one row of texts per
// product, the totals of the totalled columns.
struct ListagemProdutos
{
    shell::ColunasRelatorio colunas;
    shell::LinhasGrade linhas;
    int quantidade = 0;
    bool temTotal = false;
};
// Throws ErroNegocio "Não existem campos definidos para esta consulta!" without columns and
// "Tabela \"X\" não encontrada!" for a column of a table the listing does not read. The stock
// columns are the branch codEmpresa's.
ListagemProdutos PMontaGrid(db::Conexao &conexao, const QString &codEmpresa,
                            const shell::TListagemConfigurada &listagem, bool selecionados,
                            const ConsultaMontada &consulta);
// The report's lines; the caller starts the job and ends it.
void PImprime(impressao::TPrintFast &pf, const ListagemProdutos &l);
// The header of the report.
void PPreparaCabecalho(impressao::TPrintFast &pf, const shell::Sessao &sessao, const ListagemProdutos &l,
                       const QString &legendaOrdem);

} // namespace produtos
