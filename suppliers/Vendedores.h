#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The salespeople register: its description on the shared register form, the checks of Ok, the
// one save (seller row, commission levels, integration row) and the deletion with its guard.
namespace fornecedores {

// The settings the register reads, once per form.
struct ParametrosVendedor
{
    QString mascaraTelefone;
    bool farmaciaPopular = false;  // PARACAD.CONTROLAFARMACIAPOPULAR "S"
    bool bloqIeInv = false;        // PARACAD.BLOQIEINVCLI "S"
    QString bloqueiaCpfCgc;        // PARAFAT: "1" warns and lets a repeated document pass
    bool redeMarketing = false;    // PARAPDV.NETWORKMARKETING "S"
    bool usaPrecoVendedor = false; // PARAPDV.USAPRECODOVENDEDOR "S"
    bool metas = false;            // the goal tables exist (no telephony-contract tables)
};
ParametrosVendedor FCarregaParametrosVendedor(db::Conexao &conexao);

// The installation variant under which a seller of any type may carry a supplier: its fields are
// shown for every type and, with the network controls, enabled while editing.
inline constexpr const char *VarianteInstalacaoKvz = "InstalacaoKvz";
// On by [Variantes] or for the installation whose company name is the one it was made for.
bool FInstalacaoKvz(const shell::Sessao &sessao);

const shell::DescricaoCadastro &descricaoVendedores(); // TFCdVende

// The price lists of a seller: choice, stored code. A stored 0 or 4 is none of them.
const QStringList &legendasPrecoVendedor();
const QStringList &codigosPrecoVendedor();

// A lunch time typed as "hh:mm:ss" (blanks and a missing part count as 0, "12:3" is 12:30) as the
// six digits stored; none when it is no time of day.
std::optional<QString> FNormalizaHora(const QString &texto);

// In network mode: false when the typed supervisor's chain of supervisors reaches the seller
// being edited. A chain without an end (a stored cycle) ends where it repeats. An empty
// supervisor passes.
bool FSupervisorForaDaRede(db::Conexao &conexao, const QString &codVendedor, const QString &codSupervisor);

// Every check of Ok in order, on the row as the form holds it (CODVENDEDOR empty or the code
// proposed in an inclusion). The row gets the stored forms (document digits, times of six
// digits). Passwords are checked against the stored ones: an empty field keeps them.
shell::Recusa FValidaVendedor(db::Conexao &conexao, const ParametrosVendedor &p, shell::RegistroCadastro &r,
                              bool inclusao);

// One level of a network member's commission: an amount or a percentage.
struct ComissaoNivel
{
    int nivel = 0;
    Decimal valor, percentual;
};
std::vector<ComissaoNivel> FCarregaComissoesNivel(db::Conexao &conexao, const QString &codVendedor);
// `niveis` levels from the stored ones, levels missing there at zero.
std::vector<ComissaoNivel> FNiveisParaEdicao(db::Conexao &conexao, const QString &codVendedor, int niveis);

// The save of an inclusion ("I") or alteration ("A") inside the caller's transaction: the seller
// row (a new code taken as the largest plus one, the next when another workstation saved it
// first), its commission levels and its integration row. An empty password field keeps the
// stored one; a type other than "V" and "C" empties the transfer password; without the seller's
// price list a new seller gets list 1 and an altered one keeps its own; a price list with no
// choice (a stored 0 or 4 shown) is not rewritten. Levels: a network member's edited levels
// replace its stored ones (none edited: kept); any other type loses them. Returns the code.
QString PGravaVendedor(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosVendedor &p,
                       shell::RegistroCadastro r, const QString &modo,
                       const std::optional<std::vector<ComissaoNivel>> &niveis);

// The kinds of documents that name the seller ("pedido", "orçamento", "Nota fiscal"), in that
// order; a document table the database lacks names nothing.
QStringList FDocumentosVendedor(db::Conexao &conexao, const QString &codVendedor);
QString FPerguntaDesativaVendedor(const QStringList &documentos);
// Inside the caller's transaction.
void PDesativaVendedor(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codVendedor);

// A network member's data from its supplier: the VENDEND columns the supplier fills (name,
// address, state, city, CEP, telephone, e-mail, document, state registration); empty when the
// supplier has no row.
shell::RegistroCadastro FImportaFornecedor(db::Conexao &conexao, const QString &codFornec);

// The number of stored commission levels (1 when none).
int FQuantidadeNiveis(db::Conexao &conexao, const QString &codVendedor);

// The printed list "Relatorio Vendedor": three lines per seller in code order, of the route
// (any of the ten) when one is given, the deactivated ones only when asked.
shell::PedidoLista FListaVendedores(db::Conexao &conexao, const shell::Sessao &sessao, const QString &rota,
                                    bool desativados);

std::vector<const shell::DescricaoCadastro *> cadastrosFornecedores();
// Adds this area's registers to the program's list (called from the composition root).
void registraCadastros();

} // namespace fornecedores

namespace fornecedores {

// The address of a CEP typed while street, district, state and city are all empty: street,
// district, state and city of its one row; of several rows only the state and city of the first;
// none (with the message "CEP não encontrado!") when the table has no row of it.
struct EnderecoCep
{
    QString rua, bairro, estado, codCidade;
};
std::optional<EnderecoCep> FEnderecoDoCep(db::Conexao &conexao, const QString &cep, QString &mensagem);

// The seller form's supervisor list (code, name, by name): the sellers a seller may report to
// (types "S" and "R"). Its city list is clientes::FCidadesDoEstado.
std::vector<std::pair<QString, QString>> FListaSupervisores(db::Conexao &conexao);

// The work areas (code, description), one row per area though PRACTRA holds one per city.
std::vector<std::pair<QString, QString>> FListaPracas(db::Conexao &conexao);
// The search's work area: blank passes; a code is zero-padded to 4 and must be registered.
shell::Recusa FConferePracaPesquisa(db::Conexao &conexao, QString &codPraca);

// The search panel's filters: the name's beginning, the work area, the type letter ("": any, a
// network member found only so).
struct FiltroPesquisaVendedor
{
    QString nome, codPraca, tipo;
};
// Name, code, document, address, district, city code, state, CEP, telephone and commission of the
// sellers the filters select, by name.
db::Resultado FPesquisaVendedores(db::Conexao &conexao, const FiltroPesquisaVendedor &filtro);

} // namespace fornecedores
