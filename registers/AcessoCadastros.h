#pragma once

#include "shell/cadastro/PesquisaNome.h"

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// What the other areas read of the registers' own tables (states, cities, payment terms, CFOP,
// inventory causes, segments, supplier types): they call these instead of writing SQL on them. Codes
// are looked up as given; the caller pads and upper-cases them as it always did.
namespace cadastros {

using CodigosDescricoes = std::vector<std::pair<QString, QString>>;

// The branch's CNPJ (FILIAIS.CGC) in digits only; empty when the branch or its CNPJ is missing.
QString FCnpjFilial(db::Conexao &conexao, const QString &codEmpresa);
// The branch's state (FILIAIS.ESTADO), trimmed; empty when the branch is missing.
QString FEstadoFilial(db::Conexao &conexao, const QString &codEmpresa);
bool FEstadoCadastrado(db::Conexao &conexao, const QString &uf);
// The registered states, trimmed, in order.
QStringList FEstados(db::Conexao &conexao);

// Whether the city of this code is registered in this state.
bool FCidadeNoEstado(db::Conexao &conexao, const QString &codCidade, const QString &uf);
struct Cidade
{
    QString codigo, nome, estado;
};
// The cities of a state by name, trimmed.
std::vector<Cidade> FCidadesDoEstado(db::Conexao &conexao, const QString &uf);
// The name of the city of this code; "" when there is none.
QString FNomeCidade(db::Conexao &conexao, const QString &codCidade);
// The code of the first city of this name in this state, as stored; "" when there is none.
QString FCodigoCidade(db::Conexao &conexao, const QString &cidade, const QString &uf);

bool FCondicaoCadastrada(db::Conexao &conexao, const QString &codPrazo);
// BAIRROS.FRETE of the neighbourhood of that name in the city; none without a row.
std::optional<Decimal> FFreteBairro(db::Conexao &conexao, const QString &codCidade,
                                    const QString &nomeBairro);
// The term's price surcharge (CONDPAG.AUMENTOPRECO1); 0 for a term not registered.
Decimal FAumentoPrecoCondicao(db::Conexao &conexao, const QString &codPrazo);
// The payment terms (code, description), trimmed, by description.
CodigosDescricoes FCondicoesPorDescricao(db::Conexao &conexao);
// The sale type (CONDPAG.TIPOVENDA) and agreement flag of either of two terms, those registered.
struct VendaDaCondicao
{
    std::int64_t tipoVenda = 0;
    QString utilizaConvenio;
};
std::vector<VendaDaCondicao> FVendaDasCondicoes(db::Conexao &conexao, const QString &codPrazo,
                                                const QString &codPrazo2);

// A payment term as the counter order checks it: the sum of its thirteen instalment days (0: cash)
// and its surcharge percentage.
struct CondicaoPrazos
{
    QString codigo;
    std::int64_t somaPrazos = 0;
    Decimal aumentoPreco1;
    std::int64_t numParcelas = 0;    // NUMPARCELAS: monthly instalments instead of the days
    std::int64_t somaSetePrazos = 0; // PRAZO1..PRAZO7 only
    QString descricao;
};
std::optional<CondicaoPrazos> FCondicaoPrazos(db::Conexao &conexao, const QString &codPrazo);
// What a term's receivables cost to carry: its sale and integration kinds, the boleto fee and the
// first seven instalments (days after the base date, percent of the total; null reads 0).
struct CondicaoParcelamento
{
    int tipoVenda = 0;
    int tipoIntegracao = 0;
    Decimal txEmissaoBoleto;
    std::array<int, 7> prazo{};
    std::array<Decimal, 7> percent{};
};
std::optional<CondicaoParcelamento> FCondicaoParcelamento(db::Conexao &conexao, const QString &codPrazo);
// The highest k (13 down to 1) whose PRAZOk of the term is above 0; 0 when none is or the term is
// not registered.
std::int64_t FUltimoPrazoCondicao(db::Conexao &conexao, const QString &codPrazo);
// HISTCTB.DESCRICAO of an accounting history code; empty when not registered.
QString FDescricaoHistoricoCtb(db::Conexao &conexao, const QString &codigoHis);
// A payment form (FORPGTO), trimmed, with the kind it allows: 0 every form, 1 cash, 2 agreement,
// 3 financing, 4 cheque, 5 receivables, 6 bank deposit (TIPOPAGTO; null reads 0).
struct FormaPagamento
{
    QString codigo;
    int tipoPagto = 0;
    QString descricao; // DESCFORMA
};
std::vector<FormaPagamento> FFormasPagamento(db::Conexao &conexao);
// Whether the term books the whole receivable in cash at the sale (CONDPAG.GERARCXATOTAL "S").
bool FCondicaoGeraCaixaTotal(db::Conexao &conexao, const QString &codPrazo);
// Whether the carrier (TRANSPT) of this code is registered.
bool FTransportadoraCadastrada(db::Conexao &conexao, const QString &codTranspt);
// Every carrier (TRANSPT) by name.
CodigosDescricoes FTransportadoras(db::Conexao &conexao);
// The carrier's own-transport mark (TRANSPORTEPROPRIO "S"); none when the carrier is not registered.
std::optional<bool> FTransporteProprio(db::Conexao &conexao, const QString &codTranspt);
// The state (CIDADES.ESTADO) of the city of this code, trimmed; "" when there is none.
QString FEstadoDaCidade(db::Conexao &conexao, const QString &codCidade);
// The city's municipality codes (IBGE, SIAFI) and name, trimmed; none when the city is not registered.
struct MunicipioCidade
{
    QString codMunicipio, codSiafi, cidade;
};
std::optional<MunicipioCidade> FMunicipioDaCidade(db::Conexao &conexao, const QString &codCidade);

bool FCfopCadastrado(db::Conexao &conexao, const QString &cfop);
// The CFOPs whose items make no receivables (GERARRECEBERCFOP "N"), trimmed.
QStringList FCfopsSemReceber(db::Conexao &conexao);
// The CFOPs (code, description), trimmed, by code.
CodigosDescricoes FCfops(db::Conexao &conexao);
bool FCausaInventarioCadastrada(db::Conexao &conexao, const QString &codCausa);
bool FSegmentoCadastrado(db::Conexao &conexao, const QString &codSegmento);
bool FTipoFornecedorCadastrado(db::Conexao &conexao, const QString &codTipo);

// The client classes (code, description), trimmed, by code.
CodigosDescricoes FClassesCliente(db::Conexao &conexao);

// The description lookups of segments (CADSEGM), for shell::nomePorCodigo.
const shell::PesquisaCampo &pesquisaSegmentos();
// Of document types (TIPODOC), operations (CDOPERC) and payment terms (CONDPAG).
const shell::PesquisaCampo &pesquisaTiposDocumento();
const shell::PesquisaCampo &pesquisaOperacoes();
const shell::PesquisaCampo &pesquisaCondicoes();
// Of CFOPs (CFOP).
const shell::PesquisaCampo &pesquisaCfop();

// An operation type (CDOPERC) as the PDV configuration checks it.
struct OperacaoCadastrada
{
    QString codigo;
    QString descricao;
    QString tipo;     // TPOPERACAO
    QString ativo;    // "S" or blank: active
    QString devVenda; // DEVVENDA
    QString atualEst; // ATUALEST
    QString intCxa;   // INTCXA: "1" or blank never, "2" always, "3" asks
    QString geraRec;  // GERAREC: "S" the sale makes receivables
    QString geraCtb;  // GERACTB: "S" the sale makes accounting entries
};
std::optional<OperacaoCadastrada> FOperacaoCadastrada(db::Conexao &conexao, const QString &codOper);
// The operation's nature (CDOPERC.NOP), trimmed; empty when the operation is not registered.
QString FNopDaOperacao(db::Conexao &conexao, const QString &codOper);
// Every operation, by description.
std::vector<OperacaoCadastrada> FOperacoesCadastradas(db::Conexao &conexao);
// The operations a counter sale may take: the active ones (ATIVO "S" or null) of the kinds sale,
// resale and service (TPOPERACAO "2", "3", "4"), by description; with `codigos` given, only those
// (each code bound, never written into the statement).
std::vector<OperacaoCadastrada> FOperacoesVendaPdv(db::Conexao &conexao, const QStringList &codigos);
// The operations of the order/NF entry: the active ones (ATIVO "S" or null) of the types "1", "2",
// "3", "4", "A", "B", "C", "D", by description, each row with every column; with `codigos` given,
// only those (bound).
db::Resultado FOperacoesEntradaNf(db::Conexao &conexao, const QStringList &codigos);
// The operations of the purchase entry: the active ones of type "9", as above.
db::Resultado FOperacoesEntradaProdutos(db::Conexao &conexao, const QStringList &codigos);
// The exchange operation updates stock as the default one does; inside the caller's transaction.
void PCopiaAtualizaEstoque(db::Conexao &conexao, const QString &deOperacao, const QString &paraOperacao);
// A finance company's plan (PLANOSFINANC) by company, payment form ("01" carnê, "02" cheque, "03"
// card) and plan code: its row, empty when not registered.
db::Resultado FAbrePlanoFinanciamento(db::Conexao &conexao, const QString &codFinanceira,
                                      const QString &codFormaPgto, const QString &codPlano);
// Document types (TIPODOC) and bank-movement types (TIPOLAN), by code.
CodigosDescricoes FTiposDocumento(db::Conexao &conexao);
CodigosDescricoes FTiposLancamento(db::Conexao &conexao);
// The debit/credit letter (TIPO) of a bank-movement type; nullopt when the code is not registered.
std::optional<QString> FTipoDoLancamento(db::Conexao &conexao, const QString &codigo);

// What the NF-e takes of an operation (CDOPERC), trimmed; none when it is not registered.
struct OperacaoNFe
{
    QString descricao, tipo;      // TPOPERACAO
    QString nfeAjuste;            // NFEAJUSTE: "1", "2", "3" an adjustment invoice
    bool ipiNaoDestacado = false; // IPINFNAODESTACA "S"
};
std::optional<OperacaoNFe> FOperacaoNFe(db::Conexao &conexao, const QString &codOper);
// A carrier (TRANSPT) as the NF-e names it and the purchase entry checks it, trimmed; none when it is not
// registered.
struct TransportadoraNFe
{
    QString nome, cgcCpf, inscEst, endereco, codCidade, estado;
    QString codEmFornece, pessoaFJ; // the carrier's supplier code (FOB freight), "F" a person
    QString placa;
};
std::optional<TransportadoraNFe> FTransportadoraNFe(db::Conexao &conexao, const QString &codTranspt);
// The carriers whose name begins with the text (the empty text: all), by name, read a page at a time;
// the text is only ever bound.
shell::PesquisaPorNome FPesquisaTransportadoras(db::Conexao &conexao, const QString &texto, int limite);

} // namespace cadastros
