#pragma once

#include "shell/db/Conexao.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

// The users' personal agenda (table AGENDA): one text per hour from 06:00 to 20:00 and a reminder
// per day; the page of one day, its saving, the period printout's lines and the month stepping
// of the calendars.
namespace shell {

inline constexpr int PrimeiraHoraAgenda = 6;
inline constexpr int UltimaHoraAgenda = 20;
inline constexpr int HoraLembrete = 99;
inline constexpr int TamanhoLembrete = 65;

// The day chosen in the agenda calendar.
struct DiaEscolhidoAgenda
{
    int DiaAgenda = 0, MesAgenda = 0, AnoAgenda = 0;
    QDate DataAgenda; // set when the page loads the day
};
DiaEscolhidoAgenda &diaAgenda();

struct PaginaAgenda
{
    std::array<QString, UltimaHoraAgenda - PrimeiraHoraAgenda + 1> horas; // 06:00 .. 20:00
    QString lembrete;
    QString &hora(int h) { return horas[std::size_t(h - PrimeiraHoraAgenda)]; }
    const QString &hora(int h) const { return horas[std::size_t(h - PrimeiraHoraAgenda)]; }
};

// "Agenda do dia 5 de Março de 2026 do Usuário ANA".
QString FTituloAgenda(const QDate &dia, const QString &usuario);

class TAgendaDao
{
public:
    explicit TAgendaDao(db::Conexao &conexao) : m_conexao(conexao) {}
    PaginaAgenda carrega(const QString &usuario, const QDate &dia) const;
    // One row per slot with text: inserts, updates and deletes as the page differs from the
    // stored day. Each change is committed as it goes, unless the caller holds a transaction.
    void grava(const QString &usuario, const QDate &dia, const PaginaAgenda &pagina);

    struct Linha
    {
        QDate DATAAGEN;
        int HORA = 0;
        QString OBRIGACAO;
    };
    // The rows of the printout: the user's days of the period, reminders and the hours asked.
    std::vector<Linha> periodo(const QString &usuario, const QDate &inicio, const QDate &fim,
                               const std::vector<int> &horas) const;

private:
    db::Conexao &m_conexao;
};

// One line of the agenda printout; a text that does not end its line is followed by the next
// one on the same line.
struct LinhaImpressaoAgenda
{
    int coluna = 0;
    QString texto;
    bool fimDeLinha = true;
    QString atributo{};        // "ExpandidoLiga" / "ExpandidoDesliga" of the engine
    bool quebraPagina = false; // a new page after this line
};

// The lines of the period printout (page width 108, no automatic header).
std::vector<LinhaImpressaoAgenda> FLinhasImpressaoAgenda(const QString &usuario,
                                                         const std::vector<TAgendaDao::Linha> &linhas,
                                                         bool umDiaPorPagina);

// The calendars' stepping: back from January to December of the year before, on from December to
// January of the next, a year as 12 months; the day is clamped to the target month's length.
QDate FPassoMes(const QDate &dia, int meses);

} // namespace shell
