#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The checks of the product form's fields, each answering pass or a refusal that carries its
// message, box kind, tab page and field; the form shows it and moves the focus. These read plain
// values, the settings and the lookups; the chain of Ok over the whole product is ChecagemProduto.
namespace produtos {

inline const QString PaginaDadosIniciais = QStringLiteral("Dados &Iniciais");
inline const QString PaginaTributarios = QStringLiteral("Dados &Tributários");
inline const QString PaginaPrecos = QStringLiteral("Preços/&Fornecedores");
inline const QString SubpaginaPrincipais = QStringLiteral("Dados Principais");
inline const QString SubpaginaSubstituicao = QStringLiteral("Substituição Tributária");
inline const QString SubpaginaOutros = QStringLiteral("Outros");

// What every check here answers is a shell::Recusa: its text (empty with `silenciosa` when the
// focus goes to the field's look-up), box kind and title ("Alerta" for the boxes that carry one),
// the control to focus, the tab page ("page/sub-page" for one inside the tax page) and the
// warnings shown while the check went on (they do not stop the save).
// A refusal of the field `campo`.
shell::Recusa recusaDoProduto(const QString &mensagem, const QString &campo,
                              shell::TipoMensagem tipo = shell::TipoMensagem::Aviso,
                              const QString &pagina = {}, const QString &subpagina = {});

// The settings the checks read, loaded once per form.
struct ParametrosProduto
{
    QString codEmpresa;                    // current branch
    int esquemaCodigo = 0;                 // numbering mode (FEsquemaCodigo)
    std::array<QString, 4> precoProduto{}; // PARAFAT.PRECOPRODUTO1..4: "0" refuse, "1" warn a zero price
    QString calcTxLucro;                   // PARAFAT.CalcTxLucro "S": a price checked sets its profit
    bool usaECommerce = false;             // price 1 is "Preço Por" and price 2 "Preço Cheio"
    bool controleSerie = false;            // PARAFAT.ControleSerie "S": serial edit and "Aceita Preço Zero"
    bool controleLote = false;             // PARAFAT.ControleLote "S"
    bool controleReceituario = false;
    bool controleGrade = false;   // PARAFAT.CONTROLEGRADE "S"
    bool aceitaCustoZero = true;  // PARAFAT.AceitaCustoZero other than "N"
    bool icmsPorRegiao = false;   // PARACAD.IcmsPorRegiao "S": sets 01-03 and the two diversos sets
    bool modoOtica = false;       // PARACAD.GRAVARRECEITAS "P" and DADOSOFTALMOLOGICOSCLI "S"
    bool importaCfop = false;     // PARANF.ImportaCFOPOrcPdv "S"
    bool usaNFe = false;          // the branch issues NF-e
    bool usaNFSe = false;         // the branch issues NF-e service invoices
    bool exigeCsosn = false;      // NF-e and PARANFE.CODREGTRIBUT "1"
    int prefeitura = 0;           // PARANFSE.PREFEITURA: the branch's city layout
    bool repetirRef = true;       // PARAFAT.RepetirRef other than "N"
    bool farmaciaPopular = false; // PARACAD.ControlaFarmaciaPopular other than "N"
    bool controleEntrega = false; // PARAFAT.UtilizaControleEntrega "S": delivery-batch limits
    // Installation variant: including a service offers a related goods product.
    bool geraProdutoDoServico = false;
    int anoBase = 0; // the session's century pivot, for typed dates
};
// Of the session's branch and installation variants.
ParametrosProduto FCarregaParametrosProduto(db::Conexao &conexao, const shell::Sessao &sessao);
using shell::FValorParametro;
// The installation variant's name.
inline const QString VarianteProdutoRelacionado = QStringLiteral("GeraProdutoDoServico");

// PARANFE.CODREGTRIBUT of the branch is "1" and it issues NF-e.
bool FExigeCsosn(db::Conexao &conexao, const QString &codEmpresa);
void PLeRegimeTributario(db::Conexao &conexao, const QString &codEmpresa, QString &regime);

// ---- texts

// Trimmed, every run of two blanks reduced to one.
QString FRemoveEspacosDuplos(const QString &texto);
inline QString FNormalizaEspacos(const QString &texto)
{
    return FRemoveEspacosDuplos(texto);
}
// Trimmed; accented letters (and the euro sign) replaced by plain ones, the characters product
// descriptions may not hold removed.
QString FRemoveAcentos(const QString &texto);
// The characters named in the description warning.
QString FCaracteresProibidosDescricao();
// Cleans description `indice` (0..2) of `descricoes`; when it changed and `todas`, the other two
// as well. The warning when the text changed, else nothing.
std::optional<shell::Aviso> PLimpaDescricao(std::array<QString, 3> &descricoes, int indice, bool todas);

// ---- field checks (field texts are changed in place: padded codes, emptied fields)

// The code padded to 6 and, in numbering modes 1 and 3, led by the branch.
QString FCodigoProdutoDigitado(const QString &codigo, int esquemaCodigo, const QString &codEmpresa);
struct ResultadoCodigo
{
    shell::Recusa resultado;
    bool encontrado = false; // the product exists: the form shows it
};
ResultadoCodigo CodProdExit2(db::Conexao &conexao, const ParametrosProduto &p, const QString &modo,
                             QString &codigo);
shell::Recusa TipoProdExit2(QString &tipoProd);
shell::Recusa CodGrupoExit2(db::Conexao &conexao, const ParametrosProduto &p, QString &codGrupo);
shell::Recusa CodSubGrupoExit2(db::Conexao &conexao, const QString &codGrupo, QString &codSubGrupo);
shell::Recusa DescricaoExit2(const QString &descricao);
shell::Recusa UnidadeEntExit2(QString &unidade);
shell::Recusa UnidadeSaidaExit2(QString &unidade);
shell::Recusa MultDivideExit2(const QString &unidadeEnt, const QString &unidadeSaida, QString &multDivide);
// With different units: a factor that rounds to nothing.
shell::Recusa FValidaFatorConversao(bool habilitado, const std::optional<Decimal> &fator);
// Message codes of regions 00-03 and the two diversos sets (`campo` names the control).
shell::Recusa FValidaMensagem(db::Conexao &conexao, QString &codMensagem, const QString &campo);
// Sale price `n` (1..4); `precos` are the four prices; `aceitaPrecoZero`: the box is ticked and
// shown (PARAFAT.ControleSerie "S" and a service).
shell::Recusa FValidaPreco(const ParametrosProduto &p, int n, std::array<Decimal, 4> &precos,
                           bool aceitaPrecoZero);
shell::Recusa FValidaPrecoMaxVenda(const ParametrosProduto &p, bool habilitado, const Decimal &maximo,
                                   const std::array<Decimal, 4> &precos, int tipoLista);
shell::Recusa FValidaControleReceituario(bool visivel, QString &valor);
shell::Recusa FValidaGenero(const QString &codGenero);
// The volume, when its field is enabled: an integer code padded to 3 must exist.
shell::Recusa FValidaVolume(db::Conexao &conexao, QString &codVolume);
// A typed service classification must exist.
shell::Recusa FValidaTipoServico(db::Conexao &conexao, QString &codTipoServico);
// A service of a branch with NF-e needs its service type.
shell::Recusa TipoServico(const ParametrosProduto &p, const QString &tipoProd, const QString &codTipoServico);
// The promotion's start date as typed: blank passes (no promotion), an impossible date is refused
// with the date check's message; `texto` is the edit's text.
shell::Recusa FValidaInicioPromocao(const QString &texto, const QDate &hoje, int anoBase);
shell::Recusa FValidaPeriodoPromocao(const std::optional<QDate> &inicio, const std::optional<QDate> &fim);

// ---- tax data

// A CST 060 asks for the substitution mark: refused on the mark when it is not ticked.
shell::Recusa FValidaCst060(const QString &cst, bool subsTrib);

// The region-00 tax code: required, padded to 3, registered in CST.
shell::Recusa CTExit2(db::Conexao &conexao, QString &codTribut);
// One ICMS set: its rate, base and CST controls by name.
struct ConjuntoIcms
{
    QString cst;
    Decimal aliquota, base;
    QString campoAliquota, campoBase, campoCst;
};
shell::Recusa FValidaCst000(const ConjuntoIcms &conjunto);
// Set 00 against the substitution box, then (ICMS per region) sets 01, 02, 03, diversos and
// diversos 2 in this order.
shell::Recusa FValidaCstIcms(const ParametrosProduto &p, const std::vector<ConjuntoIcms> &conjuntos,
                             bool subsTrib);
// The ICMS sets of a product from its PRODUTO columns (00 first).
std::vector<ConjuntoIcms> FConjuntosIcms(const std::function<QString(const QString &)> &texto,
                                         const std::function<Decimal(const QString &)> &numero);
// Segments (ST, diversos, margin): a filled code padded to 3 must exist in CADSEGM.
shell::Recusa FValidaSegmento(db::Conexao &conexao, QString &codSegmento, const QString &campo,
                              const QString &subpagina);
// Above 100 is refused and the percentage becomes 0.
shell::Recusa FValidaPercIVA(Decimal &percIva);
// The default output CFOPs: registered, and starting with 5 (in-state) or 6.
bool FExisteCFOP(db::Conexao &conexao, const QString &cfop);
shell::Recusa FValidaCFOP(db::Conexao &conexao, const QString &cfop, bool dentroUF);

// ---- PIS/COFINS and CSOSN

// `nome` "PIS" or "COFINS"; the rate becomes 0 on the last two refusals.
shell::Recusa FValidaCstAliquota(bool cstHabilitado, const QString &cst, Decimal &aliquota,
                                 const QString &nome);
struct PisCofins
{
    QString cstPis, cstCofins;
    Decimal aliqPis, aliqCofins;
    bool pisSt = false, cofinsSt = false;
};
shell::Recusa FValidaParPisCofins(const PisCofins &pc);
// The ST box ticked: rate 0 and CST "99" (both then locked); unticked: the CST emptied.
void PAplicaSt(bool marcado, QString &cst, Decimal &aliquota);
shell::Recusa FValidaCsosn(db::Conexao &conexao, const ParametrosProduto &p, QString &codCsosn);

// ---- service data and family

// Layouts 1 and 3 use an activity without a service list.
bool FListaServicoVisivel(int prefeitura);
// The label of the activity code: "Código Serviço" for layout 1, else "CNAE".
QString FRotuloAtividade(int prefeitura);
// The activity block of a service as a whole (NFS-e in use): all empty, or a zero list item for
// layouts 0 and 2.
shell::Recusa FValidaAtividadeServico(const ParametrosProduto &p, const QString &atividade,
                                      const QString &listaServico);
shell::Recusa FValidaAtividadeNFSe(db::Conexao &conexao, bool visivel, QString &atividade,
                                   bool focoNaLista = false);
shell::Recusa FValidaListaServicoNFSe(db::Conexao &conexao, bool visivel, const QString &atividade,
                                      QString &listaServico, bool focoNaLista = false);
// The service-list items of an activity (code, description).
std::vector<std::pair<QString, QString>> PCarregaListaServicos(db::Conexao &conexao,
                                                               const QString &atividade);
shell::Recusa FValidaFamilia(db::Conexao &conexao, const ParametrosProduto &p, bool habilitado,
                             QString &codFamilia, bool focoNaLista = false);

} // namespace produtos
