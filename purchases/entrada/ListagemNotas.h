#pragma once

#include "printing/PrintFast.h"
#include "shell/cadastro/VarCorel.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// "Listagem de Notas": the filters of the purchase entries' listing, the one bound selection and the
// four text reports written on the engine (the job itself is the form's).
namespace compras {

enum class TipoListagemNotas
{
    Sintetico,
    Analitico,
    Espelho,
    Remarcacao
};

// The listing's order choices, in the radio group's order; 5 to 8 order the items of the analytic and
// remarking variants only.
enum class OrdemListagemNotas
{
    CodigoFornecedor,
    NomeFornecedor,
    DataEmissao,
    DataEntrada,
    NumeroNF,
    Quantidade,
    PrecoUnitario,
    TotalItem,
    PrecoVenda
};

// The items orders (5 to 8) are offered only for the analytic and remarking variants; another variant
// takes "Número NF" instead of one of them.
bool FOrdemDeItensPermitida(TipoListagemNotas tipo);
OrdemListagemNotas FOrdemDoTipo(TipoListagemNotas tipo, OrdemListagemNotas ordem);

// What the clerk typed; empty codes and null dates are not filtered by (see FCompletaFiltro).
struct FiltroListagemNotas
{
    QString empresa1, empresa2, fornecedor, numeroNf;
    QDate emissaoIni, emissaoFim, entradaIni, entradaFim;
    QStringList operacoes; // the ticked operations' codes, in the list's order
    bool naoFinalizadas = false;
    TipoListagemNotas tipo = TipoListagemNotas::Sintetico;
    OrdemListagemNotas ordem = OrdemListagemNotas::NumeroNF;
    bool refProduto = false, refFabricante = false;
};

// The operations the list offers: CDOPERC of TpOperacao '9', as "code-description".
QStringList FOperacoesListagem(db::Conexao &conexao);

// The code checks, run when a field is left with Enter and by "&Imprimir" (the dates are the form's
// period check). Each may rewrite its code (padded); a refusal names the field to focus and clears it.
shell::Recusa CodEmpresa1Exit1(db::Conexao &conexao, FiltroListagemNotas &f);
shell::Recusa CodEmpresa2Exit2(db::Conexao &conexao, FiltroListagemNotas &f);
shell::Recusa CodFornecExit2(db::Conexao &conexao, FiltroListagemNotas &f);
// Empty branches become the first and the last FILIAIS code.
void FCompletaFiltro(db::Conexao &conexao, FiltroListagemNotas &f);

// The selection of NFENTRC with the supplier's name; every value bound, the operations too.
struct SelecaoListagem
{
    QString sql;
    std::vector<std::pair<QString, db::Valor>> parametros;
};
SelecaoListagem FMontaSelecaoListagem(const FiltroListagemNotas &f);
db::Resultado FSelecionaNotas(db::Conexao &conexao, const FiltroListagemNotas &f);

// What the reports print around their lines.
struct CabecalhoListagem
{
    QString filial;  // NomeFilialAtual
    QString sistema; // TituloSistema
    QString codEmpresa;
};

// The synthetic heading: each title (with "/Vencimento" for PARCELA1..12), then blanks up to its
// size + 3, 2 when the title leaves less; `inicios` gets each column's start.
QString FCabecalhoSintetico(const shell::ColunasRelatorio &colunas, std::vector<int> &inicios);

// The known columns of the synthetic variant; another VARCOREL column is refused with the Part's text.
bool FColunaSinteticaConhecida(const QString &tabela, const QString &campo);
QString FMensagemCampoInvalido(const QString &campo);

// Each variant sets the page header and writes its lines; `avanca` is called once per entry.
// The synthetic one keeps in `avisos` the messages of columns it could not read.
void PRelSintetico(impressao::TPrintFast &pf, db::Conexao &conexao, const FiltroListagemNotas &f,
                   const CabecalhoListagem &c, const db::Resultado &notas,
                   const shell::ColunasRelatorio &colunas, std::vector<shell::Aviso> &avisos,
                   const std::function<void()> &avanca = {});
void PRelAnalitico(impressao::TPrintFast &pf, db::Conexao &conexao, const FiltroListagemNotas &f,
                   const CabecalhoListagem &c, const db::Resultado &notas,
                   const std::function<void()> &avanca = {});
void PRelEspelhoNF(impressao::TPrintFast &pf, db::Conexao &conexao, const FiltroListagemNotas &f,
                   const CabecalhoListagem &c, const db::Resultado &notas,
                   const std::function<void()> &avanca = {});
void PRelRemarcacaoPrecos(impressao::TPrintFast &pf, db::Conexao &conexao, const FiltroListagemNotas &f,
                          const CabecalhoListagem &c, const db::Resultado &notas,
                          const std::function<void()> &avanca = {});

// The costs the mirror and the remarking sheet print.
Decimal FCustoAnterior(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                       std::int64_t numOrd);
Decimal FCustoEntrada(db::Conexao &conexao, const db::Linha &nota, const QString &codProd);
Decimal FQuantidadeEntrada(db::Conexao &conexao, const db::Linha &nota, const QString &codProd);
// The grade's text of an item: GRADE "1" its description, "3" the two sub-grades joined by " - ".
QString FTextoGrade(db::Conexao &conexao, const QString &tipoGrade, const QString &codGrade);

// The report's name on the printer settings (the form's).
inline const QString kRelatorioListagemNotas = QStringLiteral("FFiltroNFEntC");
inline const QString kFormVarCorelListagem = QStringLiteral("FFILTRONFENTC");

} // namespace compras
