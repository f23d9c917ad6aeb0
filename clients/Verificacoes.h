#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Funcoes.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>

// The checks of the client form, each answering pass or a refusal with its message, the page to
// bring forward and the field to focus. They read the form's fields and settings and show
// nothing themselves: the form shows the refusal and the warnings.
namespace clientes {

inline const QString PaginaDadosIniciais = QStringLiteral("Dados Iniciais");
inline const QString PaginaComplementares = QStringLiteral("Complementares");
inline const QString PaginaCobranca = QStringLiteral("Cobrança/Entrega/Nfe");

// A check answers a shell::Recusa: the refusal's box is "Alerta", an exclamation unless the
// refusal is a warning, and the warnings shown while the check goes on are "Atenção!" boxes.
inline const QString TituloRecusa = QStringLiteral("Alerta");
inline const QString TituloAviso = QStringLiteral("Atenção!");

// A refusal of the field `campo` on the page `pagina`.
shell::Recusa recusaDoCliente(const QString &mensagem, const QString &pagina, const QString &campo,
                              shell::TipoMensagem tipo = shell::TipoMensagem::Exclamacao);

// The key checks also say which client the typed key found.
struct ResultadoChave : shell::Recusa
{
    QString codigoEncontrado{};
};

// The settings the checks read, loaded once per form.
struct ParametrosCliente
{
    QString bloqCgcInvCli, bloqIeInvCli, codClienteEmp, obrigaLimiteCredito;
    QString dataNascimentoObrigatorio; // PARATLM
    QString bloqueiaCpfCgc;            // PARAFAT
    bool usaNotaEletronica = false;
    bool usaREDF = false;      // the branch sends REDF (PARANF.UTILIZAREDF, a branch of SP)
    bool confereEmail = false; // installation variant ConfereEmailCliente, off by default
};
// The settings of the tables; with the session also the branch's REDF and the installation's
// e-mail check, which the form's checks need and the key look-ups do not.
ParametrosCliente FCarregaParametrosCliente(db::Conexao &conexao);
ParametrosCliente FCarregaParametrosCliente(db::Conexao &conexao, const shell::Sessao &sessao);
using shell::FValorDigitado;
using shell::FValorParametro;

// The form as the checks see it: field texts by control name (dates "dd/mm/yyyy" or the blank
// mask), the disabled fields, the mode and the key-entry flags. Checks may rewrite a field
// (a padded code, a completed date, the person type a document selects).
// The question of CodFornecExit2: a supplier whose CNPJ/CPF differs from the client's is refused
// with it until the clerk agreed (TelaCliente::fornecedorOutroDocumento); on No the form empties
// the field.
inline const QString PerguntaFornecedorOutroDocumento =
    QStringLiteral("CNPJ/CPF do fornecedor difere do CNPJ/CPF do cliente.\rDeseja usá-lo mesmo assim?");

struct TelaCliente
{
    QString modo = QStringLiteral("I"); // I, A, C, E
    bool buscaPorCnpj = false;          // the document is the search key
    bool entradaChave = false;          // A, C or E before a client is on screen
    bool malaDireta = false;            // "Ml. Direta Elet."
    bool okComFoco = true;              // the checks run from Ok
    // The clerk agreed to a supplier of another CNPJ/CPF (PerguntaFornecedorOutroDocumento).
    bool fornecedorOutroDocumento = false;
    QString dataMovAtual;
    int anoBase = 0; // the session's century pivot of the typed dates
    std::map<QString, QString> campos;
    std::set<QString> desabilitados;

    QString texto(const QString &campo) const;
    void define(const QString &campo, const QString &valor) { campos[campo] = valor; }
    bool habilitado(const QString &campo) const { return !desabilitados.count(campo); }
};

// The code check, run when the code is left (not by Ok): the code padded to 8; in Inclusão a free
// code passes and a taken one is refused only when codes are typed (CodClienteEmp "M"); in the
// other modes the code must exist (the form then shows the client).
ResultadoChave CodClieExit2(db::Conexao &c, const ParametrosCliente &p, TelaCliente &t);

// The checks of Ok, in their order; each field's own is also run when it is left with Enter.
shell::Recusa Dt_NascimentoExit2(const ParametrosCliente &p, TelaCliente &t);
shell::Recusa Dt_CadastroExit2(TelaCliente &t);
shell::Recusa Dt_ValCadExit2(TelaCliente &t);
shell::Recusa NomeExit2(const TelaCliente &t);
// The credit limit as typed, an amount (two decimals: "1.500" is 1500); blank is 0, empty when no
// number. The check and the save read it here.
std::optional<Decimal> FLeLimiteCredito(const QString &texto);
shell::Recusa FValidaLimiteCredito(const ParametrosCliente &p, TelaCliente &t);
shell::Recusa EnderecoExit2(const ParametrosCliente &p, const TelaCliente &t);
shell::Recusa FValidaBairro(const ParametrosCliente &p, const TelaCliente &t);
shell::Recusa EstadoExit2(db::Conexao &c, TelaCliente &t);
shell::Recusa CodCidadeExit2(db::Conexao &c, TelaCliente &t);
shell::Recusa CelularExit2(TelaCliente &t);
shell::Recusa CodOpCelExit2(db::Conexao &c, TelaCliente &t, bool porEnter = false);
shell::Recusa CodTipoPesExit2(TelaCliente &t);
ResultadoChave CGCCPFExit2(db::Conexao &c, const ParametrosCliente &p, TelaCliente &t);
shell::Recusa InscEstExit2(const ParametrosCliente &p, TelaCliente &t);
// Status, segment, seller, carrier, payment term, sale type, account, route: a given code is
// padded and must be registered.
shell::Recusa FValidaPesquisa(db::Conexao &c, TelaCliente &t, const QString &campo);
shell::Recusa FValidaEnderecoNfe(const ParametrosCliente &p, const TelaCliente &t);
shell::Recusa FValidaNumeroNfe(const ParametrosCliente &p, const TelaCliente &t);
shell::Recusa FValidaComplementoNfe(const ParametrosCliente &p, const TelaCliente &t);
// Billing ("Cob") and delivery ("Ent") address, state and city.
shell::Recusa FValidaEnderecoOutro(TelaCliente &t, const QString &sufixo, bool botaoSairComFoco = false);
shell::Recusa FValidaEstadoOutro(db::Conexao &c, TelaCliente &t, const QString &sufixo);
shell::Recusa FValidaCidadeOutra(db::Conexao &c, TelaCliente &t, const QString &sufixo);
// A given supplier must exist; a document other than the client's is asked about.
shell::Recusa CodFornecExit2(db::Conexao &c, TelaCliente &t);
shell::Recusa FConfereEmail(const ParametrosCliente &p, const TelaCliente &t);
shell::Recusa FValidaPais(db::Conexao &c, TelaCliente &t);

// Every check of Ok in order, up to the first refusal (its result, with the warnings of the
// checks before). In the key-entry state of Alteração, Consulta and Exclusão only the key checks
// run: the fields the others read are empty there.
ResultadoChave FValidaDados(db::Conexao &c, const ParametrosCliente &p, TelaCliente &t);

// Ok before the save. In Alteração, when the main address on screen differs from the stored one,
// the delivery and billing addresses that differ from the new main one, each with the question
// the form asks; a Yes empties it (PEsvaziaEndereco). Then an empty billing or delivery address
// (all five parts) takes the main one (PCopiaEndereco).
struct PerguntaEndereco
{
    QString sufixo; // "Ent" or "Cob"
    QString pergunta;
};
std::vector<PerguntaEndereco> FEnderecosAlterados(db::Conexao &c, const TelaCliente &t);
void PEsvaziaEndereco(TelaCliente &t, const QString &sufixo);
void PCopiaEndereco(TelaCliente &t);

// ---- allowed payment terms and forms

inline constexpr int MaximoPrazos = 10;
inline constexpr int MaximoFormas = 13;
// The ticked items (each "code - description"), their codes each followed by "/".
QString FMontaLiberados(const QStringList &marcados, int larguraCodigo);
// Whether an item is ticked when the panel opens: its code occurs in the stored text.
bool FEstaLiberado(const QString &liberados, const QString &codigo);
// Too many ticked: the refusal, and the current item is unticked.
shell::Recusa FVerificaSelecoes(int prazos, int formas);

// ---- registration fields

// The client type 0 to 7; an empty text is no type.
shell::Recusa TipoClienteExit2(TelaCliente &t);
// Card "1" or "2": the last digits and the due day (1 to 31, zero-padded).
shell::Recusa FValidaCartao(TelaCliente &t, int cartao);
shell::Recusa FValidaVencimentoCartao(TelaCliente &t, int cartao);
// The carrier whose prefix (or prefix range, compared as texts) holds the number's first two
// digits, padded to 3; empty when none.
QString FOperadoraDoCelular(db::Conexao &c, const QString &celular);
// A negative protest term is 0.
QString FPrazoProtesto(const QString &texto);
// The branch issues NF-e (PARANFE.TIPOAMBIENTE filled), else NFS-e (PARANFSE).
bool FUsaNotaEletronica(db::Conexao &c);

} // namespace clientes
