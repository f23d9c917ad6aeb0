#pragma once

#include "registers/Parametros.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <map>
#include <optional>
#include <vector>

// The station parameters: the one PARAPOSTO row (and PARAFAT's client credit check), edited on
// the shared parameter editor. The per-workstation settings live in that row as lists keyed by
// the workstation's name, written here under a lock so that two workstations saving together
// both keep their entry.
namespace posto {

// "NAME;" lists: the workstations where a yes/no setting is on.
bool FEstacaoNaLista(const QString &lista, const QString &estacao);
// Every entry of the workstation removed, then appended once when `presente`.
QString FDefineEstacaoNaLista(const QString &lista, const QString &estacao, bool presente);

// "NAME:value;" lists: the workstation's value, nullopt when it has no entry.
std::optional<QString> FValorDaEstacao(const QString &lista, const QString &estacao);
// The workstation's entry removed, then "NAME:value;" appended (also with an empty value).
QString FDefineValorDaEstacao(const QString &lista, const QString &estacao, const QString &valor);

// The closing items other users may still change, and their "&" + index + "#" text.
const QStringList &itensListaEncerrante();
QString FCodificaItensMarcados(const std::vector<bool> &marcados);
std::vector<bool> FDecodificaItensMarcados(const QString &texto, int quantidade);

// "S", "N" or "I"; anything else reads as "I" (Informa).
QString FSupEncerranteNormalizado(const QString &valor);
// ToleranciaTurnoProg as a time; 00:00 when empty or not a time.
QTime FToleranciaTurno(const QString &texto);

// Checks of the fields, each answering the refusal's text (empty when accepted).
// A cash account: registered in PCONTAS and analytic (7 characters); empty passes.
QString FVerificaContaCaixa(db::Conexao &conexao, const QString &conta);
// An inventory cause, zero-padded to 3; nullopt when not registered ("Código da Causa inválida !").
std::optional<QString> FCausaInventario(db::Conexao &conexao, const QString &codigo);

// The branch's fuel group, which the fiscal-printer settings (PARAMECF) hold: the only products a
// tank takes. Empty when the branch has no row (or the table is missing).
QString FLeGrupoCombustivel(db::Conexao &conexao, const QString &codEmpresa);
// A typed group zero-padded to 3; empty stays empty; nullopt when not registered.
std::optional<QString> FGrupoCombustivel(db::Conexao &conexao, const QString &codigo);
// Inside the caller's transaction: the branch's PARAMECF row takes the group (created when missing).
void PGravaGrupoCombustivel(db::Conexao &conexao, const QString &codEmpresa, const QString &grupo);

// The form's description: the described columns of PARAPOSTO and PARAFAT. The per-workstation
// lists, the release list and EstoqueOnLine are written by PGravaListasPosto.
const cadastros::DescricaoForm &descricaoParaPosto();
// The pages of the description.
inline constexpr const char *kAbaEncerrantes = "&Encerrantes";
inline constexpr const char *kAbaGeral = "&Geral";
inline constexpr const char *kAbaEcf = "EC&F";
inline constexpr const char *kAbaConcentrador = "&Concentrador";
// The cash-account columns, fuel then services, in the form's order.
const QStringList &colunasContasCaixa();

// What this workstation changes of the list columns; nullopt leaves a column as it stands.
struct ListasPosto
{
    std::optional<bool> vendasComConcentrador;
    std::optional<QString> codClienteEstacao;
    std::optional<QString> listaEncerrante;
};
struct ListasLidas
{
    bool vendasComConcentrador = false;
    std::optional<QString> codClienteEstacao;
    QString listaEncerrante;
};
ListasLidas FLeListasPosto(db::Conexao &conexao, const QString &estacao);
// Inside the caller's transaction: locks the row (creating it when the table is empty), merges this
// workstation's entries into the lists as they stand now and empties EstoqueOnLine. A list that
// would outgrow its column is refused (ErroNegocio) and nothing is written.
void PGravaListasPosto(db::Conexao &conexao, const QString &estacao, const ListasPosto &listas);

// The concentrator's price grid: every nozzle of every branch by code, its price under the fiscal
// front end's price mask (MascPreco; empty: the plain value with a decimal comma), empty when the
// nozzle has none.
struct PrecoBicoGrade
{
    QString bico, descricao, concentrador, preco, tanque;
};
std::vector<PrecoBicoGrade> FPrecosGradeConcentrador(db::Conexao &conexao, const QString &mascaraPreco);

} // namespace posto
