#pragma once

#include "Esquema.h"
#include "Rotinas.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace dbupdate {

struct FalhaPasso
{
    QString passo;
    QString erro;
    // Where the step names them (the operation it was on); empty when it does not.
    QString tabela = {};
    QString campo = {};
    // A failure kept in the register: when the step last failed.
    QDateTime quando = {};
    // "<passo> TAB: <tabela> CAMP: <campo>", the entry's heading in the report.
    QString cabecalho() const;
};

enum class SituacaoPasso
{
    Aplicado,
    Pendente,
    Falhou
};

// One step as the register holds it: applied (and when), never run, or failed at its last run.
struct EstadoPasso
{
    QString nome;
    SituacaoPasso situacao = SituacaoPasso::Pendente;
    QDateTime executado = {}; // applied: when; failed: the last attempt
    std::optional<FalhaPasso> falha = {};
};

// What one run did: the steps it completed, and the steps that failed with their errors.
struct RelatorioAtualizacao
{
    QStringList executados;
    std::vector<FalhaPasso> falhas;
    // Time taken by the steps of each area (the name before the step's first '_'), in ms.
    std::map<QString, qint64> msPorArea;
    bool ok() const { return falhas.empty(); }
    // "Passo <nome>: <erro>" lines, for the message and the printed list.
    QStringList linhasFalhas() const;
};

// Brings a database to the current schema by running, in order, the steps it has not yet
// recorded. Each step: its schema part in one transaction, then its data part and its record
// in another. A failing step is undone as far as Firebird allows (its open transaction rolls
// back; DDL already committed stays and is skipped by the repeatable operations on the next
// run), reported by name with its error (and the table and column it was on), and tried again
// on the next run; the steps after it still run. Once the register has the columns for it, the
// failure is also kept in the step's own row, written after the undo, so the next start and the
// update form show it again; the run that completes the step clears it. A step whose schema part fails is
// tried a second time at once (what a killed run left is released by the first failure). After the steps,
// when all of them are done, the routines whose step is among them are applied in one transaction ("CREATE OR
// ALTER", in their order): on every run that ran a step, and whenever their texts differ from those last
// applied (recorded by their digest in the same table).
class AtualizadorBanco
{
public:
    static constexpr const char *TabelaRegistro = "ATUALIZACAOBD";

    static constexpr const char *PrefixoRotinas = "Rotinas_";
    // The name the routines' failure is reported and kept under.
    static constexpr const char *NomeRotinas = "Rotinas";

    AtualizadorBanco(db::Conexao &conexao, std::vector<Passo> passos,
                     const std::vector<Rotina> &rotinas = rotinasDoSistema());

    QStringList pendentes();
    // Whether a run has work: a step pending or the routines not as last applied. Reads only (a
    // missing register is not made): the start asks before it copies the database.
    bool temPendencias();
    RelatorioAtualizacao executar(const std::function<void(const QString &)> &progresso = {});
    // The same, the progress told with the step's place among the pending ones (1 to total).
    RelatorioAtualizacao
    executar(const std::function<void(const QString &passo, int numero, int total)> &progresso);

    // Every step in its order with its state, read only (no register: all pending).
    std::vector<EstadoPasso> estados();
    // The failures the register keeps from the last runs, in the steps' order (the routines' last).
    std::vector<FalhaPasso> falhasGuardadas();

private:
    struct Registro
    {
        QSet<QString> feitos;                 // upper-cased names of the applied steps
        std::map<QString, FalhaPasso> falhas; // by upper-cased name
        std::map<QString, QDateTime> quando;  // by upper-cased name
    };
    std::optional<Registro> leRegistro();
    Registro registro();
    // Writes the failure into the step's row, in a transaction of its own; nothing when the
    // register has no column for it yet.
    void guardaFalha(const FalhaPasso &falha);
    // Makes the register; false when it was already there.
    bool garanteRegistro();
    void desfazAberta();
    QStringList pendentesEntre(const QSet<QString> &feitos) const;
    bool temTrabalho(const QSet<QString> &feitos) const;
    void aplicaRotinas(RelatorioAtualizacao &relatorio, bool falhaGuardada);

    db::Conexao &m_conexao;
    std::vector<Passo> m_passos;
    std::vector<Rotina> m_rotinas;
    QString m_registroRotinas; // the routines' record: PrefixoRotinas and the digest of their texts
};

// Every step of the program, in order.
const std::vector<Passo> &passosDoSistema();

// The start's check and run over the steps (the program's by default). A run on the connection a
// check has just found with nothing to do reads nothing again: the register only grows.
struct AtualizacaoDoInicio
{
    std::function<bool(db::Conexao &)> temPendencias;
    std::function<RelatorioAtualizacao(db::Conexao &,
                                       const std::function<void(const QString &, int, int)> &progresso)>
        executar;
};
AtualizacaoDoInicio atualizacaoDoInicio(const std::vector<Passo> &passos = passosDoSistema(),
                                        const std::vector<Rotina> &rotinas = rotinasDoSistema());

} // namespace dbupdate
