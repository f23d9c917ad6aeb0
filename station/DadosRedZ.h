#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The counters a fiscal printer's Reduction Z gives at the end of a day (ECFGERAL), keyed by hand
// per branch, printer and date. Rows written before the branch joined the key carry "00" and are
// still found by every branch; new rows carry the current branch.
namespace posto {

// The amounts in the order of the form and of the listing.
inline constexpr int QuantidadeValoresRedZ = 8;
extern const std::array<const char *, QuantidadeValoresRedZ> ColunasValoresRedZ; // GRADTOTAL ... ACRESFINAN

struct DadosRedZ
{
    QString codEmpresa; // the stored row's branch
    QString pdv;        // four characters, zero-padded
    QDate data;         // DTULTRED
    QString numUltRed;  // four characters, zero-padded
    std::array<Decimal, QuantidadeValoresRedZ> valores{};
};

// The branch every row written before the branch joined the key carries.
inline constexpr const char *FilialAntigaRedZ = "00";

// The branch's row of the printer and date, else an older row of "00".
std::optional<DadosRedZ> FLeDadosRedZ(db::Conexao &conexao, const QString &codEmpresa, const QString &pdv,
                                      const QDate &data);
// Whether the branch sees any row (its own or older ones).
bool FExistemDadosRedZ(db::Conexao &conexao, const QString &codEmpresa);
// The rows the branch sees, of the printer and of the date when given (empty text, null date: any),
// by printer and date.
std::vector<DadosRedZ> FPesquisaDadosRedZ(db::Conexao &conexao, const QString &codEmpresa, const QString &pdv,
                                          const QDate &data);

// The writes, each in one transaction (joining the caller's when one is active). A row of the
// printer and date already seen by the branch refuses the inclusion (ErroNegocio "Dados da Redução já
// cadastrado !"), also when another workstation saved it first; a row gone refuses the alteration
// ("Não foi Localizado Dados da Redução neste ECF e Data !") and the deletion ("Dados Não Excluído,
// não foi localizado !"). Alteration and deletion work on the row of `codEmpresa` as stored.
void PIncluiDadosRedZ(db::Conexao &conexao, const DadosRedZ &dados);
void PAlteraDadosRedZ(db::Conexao &conexao, const DadosRedZ &dados);
void PExcluiDadosRedZ(db::Conexao &conexao, const QString &codEmpresa, const QString &pdv, const QDate &data);

// The listing "Relatório Dados Gerais da Redução Z": one line a row, then the totals of each amount.
void PMontaListaRedZ(shell::PedidoLista &pedido, const std::vector<DadosRedZ> &linhas);

QString mensagemRedZJaCadastrada();
QString mensagemRedZNaoLocalizada();
QString mensagemRedZNaoExcluida();

} // namespace posto
