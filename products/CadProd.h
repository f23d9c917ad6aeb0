#pragma once

#include "products/Precos.h"
#include "products/ProdutoModelo.h"
#include "products/VerificacoesProduto.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the product register reads besides the model: the settings it takes when it opens, a
// product read from the database as the screen shows it, the small field helpers and the
// previous/next product. No widgets; the form TFCdProd shows what these answer.
namespace produtos {

// ---- settings read when the form opens

struct ConfiguracaoCadProd
{
    int esquemaCodigo = 0;     // numbering mode (-1: Inclusão refused)
    QStringList avisosEsquema; // one per two-digit branch under the one-digit numbering
    QStringList itensOrdenar;  // "Ordenar por"
    int ordenar = 0;           // item chosen from "Brisolt.ini"
    bool aplicacoesVisivel = false;
    bool rea = false;                // ITEMPORTARIA790 and ENVIADO present with EnviaArqFiscInternet "S"
    QString avisoRea;                // why REA stays off (empty when nothing is missing)
    QString indicadorArredondamento; // "CorvaneECF.Ini" [LOCALCONFIG] TRUNCARRED
    bool usaECommerce = false;
    bool botaoECommerce = false;
    bool botaoConfig = false;        // ADMIN, MESTRE or a manager
    bool semAcessoGrupo = false;     // level "0" of FCDGRUPO
    bool semAcessoSubGrupo = false;  // level "0" of FCDPROSG
    bool controlaFracionado = false; // PARAFAT.ControlaProdutoFracionado "S"
    bool estoqueLocal = false;       // PARATLM.CONTESTOQUELOCAL = 1
    bool repetirRefFabric = true;    // PARAFAT.RepetirRefFabric other than "N"
    bool controlaFarmaciaPopular = false;
    bool usaNetworkMarketing = false; // "Considerar em Comissão"
    bool tributacaoIcmsEmpresa = false;
    bool volumesVisivel = false;           // VOLUMES has rows
    bool manterContextoPesquisa = false;   // PARACAD.PesqCadProdManterContexto "S"
    bool subsTribSaida = false;            // PARACAD.SubsTribSaida "S": the output substitution page
    std::array<QString, 4> camposLivres{}; // PARACAD.CampoLivreProd1..4 (labels; empty hides)
    bool pedeContaCxa = false;             // PARACAD.PedirContaCXAProd "S": the cash account shown
    bool multiplosVisivel = false; // PARATLM.ValidaMultiplosOrc "A"/"B" or PARAPDV.ValidarMultiplos "S"
    // Re-read after the settings dialog saves (FCarregaPrecosCadProd).
    bool segundaMoeda = false;    // PARACAD.CODMOEDADOLAR "02": second-currency price and cost
    QString codMoedaDolar;        // PARACAD.CODMOEDADOLAR
    QString nomeSegundaMoeda;     // PARAFAT.NOMESEGUNDAMOEDA, trimmed: the captions of those fields
    QString regiao00;             // PARAFAT.REGIAO00, trimmed: the name of region 00 in its captions
    bool icmsLucro = false;       // PARAFAT.UsarIcmLucroProduto "S": ICMS on the profit margin shown
    bool sugestaoDigitada = true; // PARAFAT.FORMULAPV empty: "Sugestão" typed, not computed
    int decimaisPreco = 2;        // PARAFAT.DecimaisPrecosProduto: prices, average cost, Sugestão
    int decimaisCusto = 2;        // PARACAD.DecimaisPrecoCusto
    int decimaisValorEntrada = 2; // PARAFAT.DECIMAISVLRENT: the three entry prices
    int decimaisQtdeEntrada = 2;  // PARAFAT.DECIMAISQTDEENT: the three entry quantities
    // What leaving a profit field prices its tier by (PARAFAT.CalcPrecoVenda, PARACAD.CalcPVMedioCusto).
    ParametrosPreco precoPeloLucro;
};

// The sort items; a seventh named after CampoLivreProd1 (first letter upper case).
QStringList FItensOrdenar(const QString &campoLivre1);
// The "Ordenar" value read from the window-state file: an item beyond the list (or no number)
// gives the first one.
int FOrdenarInicial(const QString &valorIni, int quantidadeItens);
// The REA probe's message for the columns missing from PRODUTO (empty when both are there).
QString FMensagemColunasRea(bool temItemPortaria, bool temEnviado);
// One message per branch whose code does not start with "0", under the one-digit numbering.
QStringList FAvisosEsquemaCodigo(db::Conexao &conexao);
// "CorvaneECF.Ini" in `pasta` (the executable's folder), [LOCALCONFIG] TRUNCARRED; empty when absent.
QString PLeIndicadorArredondamento(const QString &pasta);
// PARAECOM.UTILIZAECOM "S" (off where the table is absent).
bool FUsaECommerce(db::Conexao &conexao);
// The e-commerce button: only with e-commerce on, then for ADMIN and MESTRE and any user whose
// level of "FCADPRODUTOECOM" is above "0".
bool FBotaoECommerceVisivel(bool usaECommerce, const QString &usuario, const QString &nivelECommerce);
// Reads every setting; `nivelDe` answers the user's level of a form name, `ordenarIni` the
// stored sort item, `pastaExecutavel` where "CorvaneECF.Ini" is.
ConfiguracaoCadProd FCarregaConfiguracaoCadProd(db::Conexao &conexao, const QString &usuario,
                                                const std::function<QString(const QString &)> &nivelDe,
                                                const QString &ordenarIni, const QString &pastaExecutavel);

// ---- a product as the screen shows it

struct EntradaEstatistica
{
    Decimal preco, quantidade;
    QString data; // dd/mm/yyyy
    QString numeroNf, codFornec, codEmpresa, nomeFornecedor;
};

struct ProdutoExibido
{
    ProdutoModelo modelo; // Opcao "A", the code, every column the form edits
    Decimal estoque, quantBloqueada, disponivel, estoqueFisico;
    bool temEstoqueFisico = false; // PARAFAT.UtilizaControleEntrega "S"
    QString descricaoGrupo, descricaoFabricante, nomeFornecedor;
    std::vector<shell::Aviso> avisos; // main supplier missing or inactive
    std::array<EntradaEstatistica, 3> entradas{};
    QStringList aplicacoesTodas; // every application, in order
    QString titulo;
};

// Settings the display reads (loaded once with the form).
struct ParametrosExibicao
{
    QString codEmpresa;           // the branch whose stock and prices are shown
    bool precoPorFilial = false;  // PARAFAT.PrecoPorFilial "S"
    bool controleEntrega = false; // PARAFAT.UtilizaControleEntrega "S"
    bool ipiNasEntradas = false;  // PARACAD.DADOSESTATISTICOSIPINFENT "S"
    bool tributacaoIcmsEmpresa = false;
};
ParametrosExibicao FCarregaParametrosExibicao(db::Conexao &conexao, const QString &codEmpresa);

// The title: "Cadastro de Produtos - code - description", the copy's title with its source, or
// the plain one while code and description are both blank.
QString FTituloCadProd(const QString &codigo, const QString &descricao, const QString &copiaDe = {});
// "R" shows as "T", "V" as "P".
QString FTipoProdExibido(const QString &gravado);
// The undelivered quantity of the product in the branch (ENTREGAI).
Decimal FQuantidadeAEntregar(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd);
// The last three purchases' statement (:PCODPROD): the product's invoice items by their product
// index; `desdeOCorte`, only those entered on :PCORTE or later, by the entry date's index.
QString FSqlUltimasEntradas(bool desdeOCorte = false);
// The product's three newest invoices with an entry date (:PCODPROD), read newest first and no
// further: NOTAS (how many, up to 3) and CORTE (the oldest date among them).
QString FSqlCorteUltimasEntradas();
// The last three purchase entries, latest first; ALIQIPI/VALORIPI the product's, applied when
// `comIpi`.
std::array<EntradaEstatistica, 3> FUltimasEntradas(db::Conexao &conexao, const QString &codProd, bool comIpi,
                                                   const Decimal &aliqIpi, const Decimal &valorIpi);
// Reads the product `codigo` (padded to 6): none when there is no such product. `opcao` the
// form's mode ("E" skips the main supplier check).
std::optional<ProdutoExibido> FCarregaProdutoExibido(db::Conexao &conexao, const ParametrosExibicao &p,
                                                     const QString &codigo, const QString &opcao);

// The price settings of the form (second currency, Sugestão, decimals) into `cfg`; read when the
// form opens and again after the settings dialog saved. Decimals beyond 5 or below 0 are clamped.
void FCarregaPrecosCadProd(db::Conexao &conexao, ConfiguracaoCadProd &cfg);

// ---- enabling beyond the mode

// What the controls that follow other fields depend on, as the form has them now.
struct EntradaHabilitacao
{
    bool edita = false;            // modes "I" and "A"
    QString opcao;                 // the form's mode
    QString tipoProd;              // production indicator typed
    QString nivel;                 // the user's level on the form
    bool comMovimento = false;     // stock ledger rows in any branch (FMovimentado)
    bool unidadesDiferem = false;  // entry and sale units differ
    bool variasUnidades = false;   // more than one sale unit (VerificaUnidades)
    bool produtoBaixa = false;     // a product to deduct is filled
    bool usaNfse = false;          // the branch issues service invoices
    bool atividadeNfse = false;    // an NFS-e activity is chosen
    bool listaDaAtividade = false; // the activity has service-list items (PCarregaListaServicos)
    bool segundaMoeda = false, sugestaoDigitada = true;
};
struct HabilitacaoCadProd
{
    bool ipi = false, iss = false; // rate (and value) fields; off: cleared
    bool tipoServicoVisivel = false, grupoNfseVisivel = false;
    bool produtoBaixa = false;     // off: cleared
    bool fatorBaixa = false;       // conversion of the product to deduct
    bool unidades = false;         // entry and sale units
    bool fatorConversao = false;   // conversion factor and multiply/divide
    bool listaServicoNfse = false; // NFS-e service-list code and lookup
    bool aceitaPrecoZero = false;  // "Aceita Preço Zero" and "Valor a Cobrar Operadora"
    bool sugestao = false, segundaMoeda = false;
};
HabilitacaoCadProd FHabilitacaoCadProd(const EntradaHabilitacao &e);

// ---- field helpers

// The EAN-13 reference of a product code: "7" and the code padded to 11, then the check digit.
// A code with a non-digit is refused.
QString FReferencia(const QString &codProd);
// "Calcula Referência": empty code gives "Válido somente na alteração." (and no reference).
shell::Recusa CalculaReferencia(const QString &codProd, QString &referencia);
// The product of a bar-code reference; none: "Código não encontrado." on the reference.
shell::Recusa FLocalizaPorReferencia(db::Conexao &conexao, const QString &referencia, QString &codigo);
// A manufacturer reference another product holds (RepetirRefFabric "N" or e-commerce prices).
shell::Recusa RefFabricanteExit2(db::Conexao &conexao, bool repetirRefFabric, bool precoPorCheio,
                                 const QString &codProd, QString &refFabricante);
// The main supplier, in Inclusão and Alteração: padded to 6, it must be active.
shell::Recusa FValidaFornecedorPrincipal(db::Conexao &conexao, const QString &opcao, QString &codFornec);
// The supplier code left with Enter: padded to 6, it must be registered; its name.
shell::Recusa FDescreveFornecedor(db::Conexao &conexao, QString &codFornec, QString &nome);
// A filled warranty must be a whole number.
shell::Recusa GarantiaExit(const QString &garantia);
// "Farmácia Popular" ticked needs the bar code.
shell::Recusa FValidaFarmaciaPopular(bool controla, bool marcado, const QString &referencia);
// The cash account must exist in PCONTAS.
shell::Recusa FValidaContaCxa(db::Conexao &conexao, QString &conta);
// PARAPDV.NetworkMarketing "S".
bool FUsaNetworkMarketing(db::Conexao &conexao);

// ---- previous / next

enum class OrdemNavegacao
{
    Codigo,
    Descricao,
};
// The neighbour of the product on screen (codes starting with "P" or "S" are passed over); none
// when there is none: the form shows FMensagemSemVizinho.
std::optional<QString> FProdutoVizinho(db::Conexao &conexao, OrdemNavegacao ordem, bool posterior,
                                       const QString &codProd, const QString &descricao);
QString FMensagemSemVizinho(bool posterior);

} // namespace produtos
