#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <vector>

// The supplier record: its settings, code numbering, the checks of Ok, the one save with its
// satellites (accounts per branch, contacts, product lines, the client pointed back), the
// deletion or deactivation, the history and the navigation.
namespace fornecedores {

struct ParametrosFornecedor
{
    QString codFornecEmp;        // PARACAD: "M" typed, "S" per branch, otherwise sequential
    bool bloqCgcInv = false;     // PARACAD.BLOQCGCINVFOR "S"
    bool bloqIeInv = false;      // PARACAD.BLOQIEINVFOR "S"
    QString bloqueiaCpfCgc;      // PARAFAT.BLOQUEIACPFCGC
    bool usaLog = false;         // PARACAD.USARLOG "S"
    bool comissao = false;       // PARACAD.COMISSAOFORNECEDOR 1
    bool vinculaCliente = false; // PARAFAT.CONTROLESERIE "S"
    bool integraWeb = false;     // PARACAD.INTEGRAWEBRETAGUARDA "S": suppliers kept by the web back office
    QString campoLivre1, campoLivre2, mascaraTelefone;
};
ParametrosFornecedor FCarregaParametrosFornecedor(db::Conexao &conexao);

// The FORNECE columns the form writes.
const QStringList &colunasFornecedor();

struct ContatoFornecedor
{
    QString contato{}, telefone{}, email{}, departamento{}, fax{};
};

struct ContaFilialFornecedor
{
    QString codEmpresa;
    QString contaRedu; // empty: no account in that branch
};

// The description a branch's account shows beside it: the chart's DESCRICAO, 25 question marks
// for an account the chart lacks (still saved with its number), empty for no account.
QString FDescricaoContaFilial(db::Conexao &conexao, const QString &conta);

struct FornecedorModelo
{
    QString codFornec;                    // typed (CODFORNECEMP "M") or of the alteration; set by the save
    std::map<QString, db::Valor> valores; // FORNECE columns as the form holds them
    // The accounts list; none: never opened in this edit (the current branch's account alone).
    std::optional<std::vector<ContaFilialFornecedor>> contas;
    std::vector<ContatoFornecedor> contatos;
    std::set<int> linhas;             // CADLINHA codes checked
    std::vector<shell::Aviso> avisos; // what the save leaves for the form: an inclusion's code
    QString texto(const char *coluna) const;
};

// The code typed in "Código:": digits only, padded to 6; in Inclusão a taken one is refused, in
// the other modes a missing one. Empty when accepted; else the message.
QString FValidaCodigoFornecedor(db::Conexao &conexao, QString &codigo, bool inclusao);

// The next code by the numbering setting ("S" reads the branch's NFORNECE number, which the save
// then stores). Sequential: the highest plus one, "000001" when none or not a number. Past
// 999999, or past 9999 in a branch, refused with FMensagemSemCodigoFornecedor.
QString FProximoCodigoFornecedor(db::Conexao &conexao, const ParametrosFornecedor &p, const QString &empresa);
// No code left: in the branch `empresa`, or over all suppliers when it is empty.
QString FMensagemSemCodigoFornecedor(const QString &empresa);

// Every check of Ok in order; a refusal names the field. Warnings (an empty document or
// inscription, a document repeated under BLOQUEIACPFCGC "1") do not stop it. The model gets the
// stored forms (padded codes, document digits, the person type the document gives).
// A linked client whose CNPJ/CPF differs from the supplier's is refused with the question
// PerguntaClienteOutroDocumento until the clerk agreed to it (the form asks, then checks again).
inline const QString PerguntaClienteOutroDocumento =
    QStringLiteral("CNPJ/CPF do cliente difere do CNPJ/CPF do fornecedor.\rDeseja usá-lo mesmo assim?");
enum class ClienteOutroDocumento
{
    NaoPerguntado,
    Aceito,
};
shell::Recusa FValidaFornecedor(db::Conexao &conexao, const ParametrosFornecedor &p, FornecedorModelo &f,
                                bool inclusao,
                                ClienteOutroDocumento outroDocumento = ClienteOutroDocumento::NaoPerguntado);
// The same checks for one field alone, as it is left with Enter (the city's with the state's); the
// value it corrected (a code padded) is in `f`.
shell::Recusa FValidaCampoFornecedor(db::Conexao &conexao, const ParametrosFornecedor &p, FornecedorModelo &f,
                                     bool inclusao, const QString &campo);

// What a field's check on Enter reads: the form's supplier as typed so far.
struct ContextoFornecedor : shell::ContextoVerificacao
{
    ContextoFornecedor(db::Conexao &c, ParametrosFornecedor p, FornecedorModelo f, bool i)
        : conexao(c), parametros(std::move(p)), modelo(std::move(f)), inclusao(i)
    {
    }
    db::Conexao &conexao;
    ParametrosFornecedor parametros;
    FornecedorModelo modelo;
    bool inclusao;
};

// Saves in one transaction: the FORNECE row under a new code (inclusion) or its own, the accounts
// per branch (the current branch's alone when the list was never opened), the contacts and lines
// rewritten whole, CLIENTE.CODFORNEC of a linked client, the audit and integration rows. Any
// failure leaves nothing and is thrown as ErroNegocio "Atenção: Ocorreu um erro ao fazer a
// inclusão do fornecedor : \r" (or "a alteracão no fornecedor") + the cause. Returns the code; an
// inclusion keeps its message "O código do fornecedor <name> é '<code>'." in `avisos`.
QString PGravaFornecedor(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosFornecedor &p,
                         FornecedorModelo &f, const QString &modo);

// Payables (MOVIPAG) or purchase invoices (NFENTRC) of the supplier: it is deactivated, not deleted.
bool FTemMovimento(db::Conexao &conexao, const QString &codFornec);
// One transaction each; the deletion takes the accounts, contacts and lines with the supplier.
void PDesativaFornecedor(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosFornecedor &p,
                         const QString &codFornec);
void PExcluiFornecedor(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosFornecedor &p,
                       const QString &codFornec);

std::optional<FornecedorModelo> FCarregaFornecedor(db::Conexao &conexao, const QString &codFornec);

// Anterior/Próximo: by code, or by name after the search grid; codes beginning with "F" are
// skipped. Empty (with the message) at either end.
QString FFornecedorVizinho(db::Conexao &conexao, const QString &codFornec, bool proximo, bool porNome,
                           QString &mensagem);

// The search keys of Alteração, Exclusão and Consulta (F5): the supplier whose CNPJ/CPF has these
// digits, or whose trade name is exactly the text; empty with the message when none.
QString FLocalizaPorDocumento(db::Conexao &conexao, const QString &documento, QString &mensagem);
QString FLocalizaPorFantasia(db::Conexao &conexao, const QString &fantasia, QString &mensagem);

// The client import: the client's code padded to 8; empty with the message when missing.
QString FValidaClienteImportacao(db::Conexao &conexao, const QString &codigo, QString &mensagem);
// The supplier columns a client fills.
std::map<QString, db::Valor> FImportaCliente(db::Conexao &conexao, const QString &codCliente);

// History: a summary of the supplier's orders or invoices in their order (the first, the last,
// the largest, of equal ones the earlier, a value of 0 or less never; total, count, average).
struct DocumentoHistorico
{
    QDate data;
    QString numero;
    Decimal valor;
};
struct ResumoHistorico
{
    std::optional<DocumentoHistorico> primeiro, ultimo, maior;
    Decimal total, media;
    int quantidade = 0;
};
ResumoHistorico FResumoHistorico(const std::vector<DocumentoHistorico> &documentos);

// The supplier's purchase orders by date and number, valued at their items' quantity times net
// price plus freight and additions less the discount (an empty header amount counts as 0; an
// order without items has no value).
struct OrdemCompra
{
    QString numero, codComprador, nomeComprador, codPrazo, descPrazo, fechado, autorizado;
    QDate emissao;
    std::optional<Decimal> valor;
};
std::vector<OrdemCompra> FOrdensFornecedor(db::Conexao &conexao, const QString &codFornec);
// The orders as the history's summary reads them (no value as 0).
std::vector<DocumentoHistorico> FDocumentosDasOrdens(const std::vector<OrdemCompra> &ordens);
// The items of one order by branch and item, with the product's description.
struct ItemOrdemCompra
{
    QString empresa, codItem, descricao, codGrade;
    QDate entrega;
    Decimal quantidade, precoUnit, desconto, quantEntregue, aliqIpi, aliqIcms;
};
std::vector<ItemOrdemCompra> FItensOrdemCompra(db::Conexao &conexao, const QString &numeroOC);

// The supplier's payables not liquidated (SITUACAO other than "2"), by due date.
struct TituloAberto
{
    QString empresa, tipoDocto, descTipo, codDocto, situacao, historico;
    QDate emissao, vencimento;
    Decimal valorDocto, valorDesc, valorPago, jurosMulta;
    Decimal valor; // what remains: the amount less the discount and what was paid
};
std::vector<TituloAberto> FTitulosAbertos(db::Conexao &conexao, const QString &codFornec);

// The supplier's payable movements, in the order the database gives them.
struct MovimentoPagar
{
    QString empresa, tipoDocto, descTipo, codDocto, numOrd, tipoMov, observacao;
    QDate movimento, vencimento;
    Decimal valorDesc, valorMov, jurosMulta;
};
std::vector<MovimentoPagar> FMovimentosPagar(db::Conexao &conexao, const QString &codFornec);

// The supplier's purchase invoices by date and number, with the operation and the payment term.
// A column an older database lacks reads as empty.
struct NotaEntrada
{
    QString empresa, numero, codOper, operacao, numeroOC, nop, codPrazo, prazo;
    QDate emissao, entrada;
    Decimal totalNF, descPerc, totalIpi, encargos, freteNF, freteConhec, totalIcm, icmSubstit;
};
std::vector<NotaEntrada> FNotasEntradaFornecedor(db::Conexao &conexao, const QString &codFornec);
std::vector<DocumentoHistorico> FDocumentosDasNotas(const std::vector<NotaEntrada> &notas);
// The items of one invoice of the supplier in one branch, with the product's description.
struct ItemNotaEntrada
{
    QString codProd, codGrade, descricao, cfop;
    Decimal quantidade, precoNF, descVlr, aliqIpi, aliqIcm, baseIcm;
};
std::vector<ItemNotaEntrada> FItensNotaEntrada(db::Conexao &conexao, const QString &empresa,
                                               const QString &numeroNF, const QString &codFornec);

// The search grid: suppliers whose name (or trade name) begins with the text, or holds it with
// `contendo`, by name, in the columns CONFPESQUISA keeps for "FORNECE" (the code always first).
enum class CampoPesquisaFornecedor
{
    Nome,
    Fantasia,
};
inline const QStringList ItensPesquisaFornecedor = {QStringLiteral("Nome Fornec."),
                                                    QStringLiteral("Nome Fantasia")};
struct PesquisaFornecedor
{
    QStringList colunas;
    db::Resultado linhas;
    int decimais = 2; // of the number columns
};
PesquisaFornecedor FPesquisaFornecedores(db::Conexao &conexao, CampoPesquisaFornecedor campo,
                                         const QString &texto, bool contendo);

} // namespace fornecedores

namespace fornecedores {

// "Cadastro de Fornecedores" on the shared register form: the FORNECE fields; its checks, save and
// satellites are the form's, through the routines above.
const shell::DescricaoCadastro &descricaoFornecedores(); // TFCdForne

} // namespace fornecedores
