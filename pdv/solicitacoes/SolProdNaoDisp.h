#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

// Requests for products the shop did not have when a client asked for them (SOL_PROD_IND_C, one
// header per request and branch; SOL_PROD_IND_I, its products by grade). Numbers come from the
// generator G_SOL_PROD_IND, so two workstations, of one branch or of two, never draw the same one,
// and every change of a header names its number and its branch.
namespace pdv {

inline const QString kMsgClienteNaoCadastradoSolicitacao = QStringLiteral("Cliente não cadastrado.");
inline const QString kMsgVendedorNaoCadastradoSolicitacao = QStringLiteral("Vendedor não cadastrado.");
inline const QString kMsgProdutoInvalidoSolicitacao = QStringLiteral("Código do produto inválido.");
inline const QString kMsgSolicitacaoNaoCadastrada = QStringLiteral("Solicitação não cadastrada.");

struct TClassSolicitacaoProduto
{
    int NumSolicitacao = 0; // 0: none (not found, or not numbered yet)
    QDate Data;
    QString CodEmpresa, CodVendedor, Observacao, CodCliente, NomeCliente, TelCliente, CelCliente,
        EmailCliente, Status;
};

struct TClassItensSolicitacao
{
    int NumSolicitacao = 0;
    QString CodProd, Descricao, CodGrade;
    Decimal QtdeSol, PrecoAtual;
    QString Unidade; // the product's sale unit, not stored with the item
};
using TColItens = std::vector<TClassItensSolicitacao>;

struct TClassVendedores
{
    QString Codigo, Nome;
};
using TColVendedores = std::vector<TClassVendedores>;

struct TClassGrade
{
    QString CodGrade, CodProd, Grade; // Grade: the grade's description
};
using TColGrade = std::vector<TClassGrade>;

// Empty Nome: no such client.
struct TDadosCliente
{
    QString Nome, Fone, Celular, Email, PrefixCelular;
};

// Empty CodProd: no such product. Grade is the product's grade kind (0 none).
struct TDadosProduto
{
    QString CodProd, Descricao;
    int Grade = 0;
    Decimal Preco;
    QString UnidadeSaida;
};

struct TChaveSolicitacaoProduto
{
    int NumSolicitacao = 0;
    QString CodEmpresa;
};

// The requests' data access. Every value is bound; not-found reads answer empty values, database
// errors reach the caller.
class TClassSolProdNaoDispDAO
{
public:
    explicit TClassSolProdNaoDispDAO(db::Conexao &conexao) : Conexao(conexao) {}

    void PIniciaTransacao();   // none when one is active
    void PConfirmaTransacao(); // none when none is active
    void PDesfazTransacao();   // none when none is active

    TDadosCliente FCarregaCliente(const QString &codCliente);
    TDadosProduto FCarregaProduto(const QString &codProd);
    // The generator's next value: consecutive inclusions get consecutive numbers, whatever the branch.
    int FProximoNumero();
    void PInsereSolicitacao(const TClassSolicitacaoProduto &s);
    // Keyed on the number and the branch; a header gone meanwhile throws "Solicitação não cadastrada.".
    void PAlteraSolicitacao(const TClassSolicitacaoProduto &s);
    void PExcluiSolicitacao(const TChaveSolicitacaoProduto &chave);
    void PInsereItem(const TClassItensSolicitacao &item);
    // The items of the branch's request only.
    void PExcluiItens(const TChaveSolicitacaoProduto &chave);
    // NumSolicitacao 0 when the branch has no such request.
    TClassSolicitacaoProduto FCarregaSolicitacao(const TChaveSolicitacaoProduto &chave);
    TColItens FCarregaItens(const TChaveSolicitacaoProduto &chave);
    QString FUnidadeSaida(const QString &codProd);
    TColVendedores FCarregaVendedores();
    TColGrade FCarregaGrades(const QString &codProd);

    db::Conexao &Conexao;
};

// A composed grade's text (grade kind 3: two sub-grade codes of 2 characters): division 1's
// description, a blank, division 2's; a missing one reads empty; both missing: "".
QString FDescricaoSubGrade(db::Conexao &conexao, const QString &codGrade);

// The number and branch a save reached.
struct SolicitacaoGravada
{
    int NumSolicitacao = 0;
};

// What a save needs, in the form's order: a date, a client ("Cliente é obrigatório."), an item
// ("Informe um produto antes de salvar."), the client registered ("Cliente não cadastrado.") and
// every item's product registered ("Código do produto inválido."): a failed look-up never stores
// an empty or unknown code.
shell::Recusa FValidaSolicitacao(db::Conexao &conexao, const TClassSolicitacaoProduto &solicitacao,
                                 const TColItens &itens);

// Saves an inclusion (numbered here, STATUS "I") or an alteration (items replaced, STATUS kept) of
// the session's branch in one unit of work, after FValidaSolicitacao (its refusal thrown as
// shell::ErroNegocio); what fails throws, nothing written.
SolicitacaoGravada PGravaSolicitacao(db::Conexao &conexao, const shell::Sessao &sessao, bool inclusao,
                                     TClassSolicitacaoProduto solicitacao, const TColItens &itens);
// Deletes the branch's request with its items in one unit of work.
void PExcluiSolicitacaoCompleta(db::Conexao &conexao, const TChaveSolicitacaoProduto &chave);

// An item about to be added: "Quantidade deve ser maior ou igual a 0." for a negative quantity,
// "Produto já solicitado." when the product and grade are already among `itens` (`ignorar`: the
// row being changed, -1 on inclusion).
shell::Recusa FConfereItem(const TColItens &itens, const TClassItensSolicitacao &item, int ignorar = -1);

// The search dialog's filter: blank fields are left out; the dates must be given.
struct FiltroSolicitacoes
{
    QString codVendedor, codCliente, codProd;
    QDate dataIni, dataFim;
};
struct SolicitacaoPesquisada
{
    int NumSolicitacao = 0;
    QString CodCliente, NomeCliente, TelCliente, EmailCliente;
};
// The branch's requests with at least one item that match the filter, by number.
std::vector<SolicitacaoPesquisada> FPesquisaSolicitacoes(db::Conexao &conexao, const QString &codEmpresa,
                                                         const FiltroSolicitacoes &filtro);

} // namespace pdv
