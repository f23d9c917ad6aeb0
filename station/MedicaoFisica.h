#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "station/TabelaMedicao.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Physical tank measurements (MEDFISICA) and the stock adjustment each one posts to the ledger:
// an entry "45" when more fuel was found than the book holds, an exit "95" otherwise. A
// measurement and its adjustment are always written, changed and removed together.
namespace posto {

// The station parameters the measurement follows, read at each activation and each save.
struct ModosMedicao
{
    bool diario = false;      // FAZUMAMEDFIS: one per tank and date, shift "00"
    bool porTabela = false;   // PESQUISATAB: a height typed, the litres from the gauge table
    bool geraEstoque = false; // GERAESTOQUEMEDFIS: each save posts its adjustment
};
ModosMedicao FLeModosMedicao(db::Conexao &conexao);

struct TanqueMedicao
{
    QString codTanque;
    QString descricao;
    QString codProd;
    QString descProduto;
    QString codGrade;
    DimensoesTabela dimensoes;
};
// The branch's tank; empty when it is not registered.
std::optional<TanqueMedicao> FLeTanqueMedicao(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &codTanque);
// The branch's tanks in description order.
std::vector<TanqueMedicao> FListaTanquesMedicao(db::Conexao &conexao, const QString &codEmpresa);

// The running stock after the last ledger row of the product grade on or before the date; no row
// gives 0 and `temMovimento` false.
struct EstoqueLivro
{
    bool temMovimento = false;
    Decimal estoque;
};
EstoqueLivro FEstoqueLivro(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                           const QString &codGrade, const QDate &data);

struct Medicao
{
    QString codEmpresa;
    QString codTanque;
    QDate data;
    QString codTurno = QStringLiteral("00");
    QString hora; // "hh:mm"
    Decimal litros;
    QString altura; // three digits in gauge mode, else empty
    QString documento;
    QString tipoMov; // "45", "95" or empty
    Decimal estoqueAnterior;
};

// yyyymmdd + shift.
QString FDocumentoMedicao(const QDate &data, const QString &codTurno);
std::optional<Medicao> FLeMedicao(db::Conexao &conexao, const QString &codEmpresa, const QString &codTanque,
                                  const QDate &data, const QString &codTurno);
// A measurement of the tank on a later date, or on the same date at a later hour.
bool FExisteMedFisicaDepois(db::Conexao &conexao, const QString &codEmpresa, const QString &codTanque,
                            const QString &hora, const QDate &data);
// The latest measurement before the given one: an earlier date, or in shift mode also the same
// date at an earlier hour.
std::optional<Medicao> FMedicaoAnterior(db::Conexao &conexao, const QString &codEmpresa,
                                        const QString &codTanque, const QDate &data, const QString &hora,
                                        bool diario);

QString mensagemMedicaoPosterior();

// The litres of a height in gauge mode: refused (ErroNegocio) for a tank without its three
// dimensions, a blank height or a height the table does not hold. `altura` comes back padded.
Decimal FLitrosDaAltura(db::Conexao &conexao, const TanqueMedicao &tanque, QString &altura);
// The typed litres in litres mode: above zero and not above the tank's capacity.
void PConfereLitros(const TanqueMedicao &tanque, const Decimal &litros);

// What a save posted.
struct AcertoMedicao
{
    bool postado = false;
    QString tipoMov;
    Decimal quantidade;
    Decimal estoque; // the book stock it was computed on
};

// Includes (inclusao) or alters a measurement in one transaction: the later-measurement and
// duplicate checks, the old adjustment undone (alteration), the row, its audit and integration
// rows, and in adjustment mode the new adjustment. Any refusal (ErroNegocio with the message)
// or failure rolls all of it back. On inclusion `m.estoqueAnterior` is the stock shown.
AcertoMedicao PGravaMedicao(db::Conexao &conexao, shell::Sessao sessao, const Medicao &m, bool inclusao,
                            const ModosMedicao &modos);
// Deletes a measurement and undoes its adjustment, in one transaction.
void PExcluiMedicao(db::Conexao &conexao, shell::Sessao sessao, const QString &codEmpresa,
                    const QString &codTanque, const QDate &data, const QString &codTurno,
                    const ModosMedicao &modos);

// A row of the search and the lists.
struct LinhaMedicao
{
    Medicao medicao;
    QString descTanque;
    QString codProd;
    QString descProduto;
    QString descTurno;
};
// The branch's measurements of the period, by date and tank (and hour in shift mode).
std::vector<LinhaMedicao> FListaMedicoes(db::Conexao &conexao, const QString &codEmpresa, const QDate &inicio,
                                         const QDate &fim, bool diario);
// The printout "Relatorio de Medição Física", daily or shift layout; its second title is
// FTituloPeriodo.
void PMontaListaMedicoes(shell::PedidoLista &pedido, const std::vector<LinhaMedicao> &linhas, bool diario);
QString FTituloPeriodo(const QDate &inicio, const QDate &fim);

} // namespace posto
