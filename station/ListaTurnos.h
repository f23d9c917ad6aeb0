#pragma once

#include "shell/db/Conexao.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <vector>

// The shifts of a branch still open, one line per opening (the rows of its attendants grouped).
namespace posto {

struct TurnoAberto
{
    QDate dtMovimento;
    QTime hrAbertura;
    QDate dtTermino;
    QTime hrTermino;
    QString numOrd;
    QString codTurno;
    QString descricao;
};

// Openings with STATUS "N" or empty, by opening date and time.
std::vector<TurnoAberto> FTurnosAbertos(db::Conexao &conexao, const QString &codEmpresa);

// What the open-shift list answers: empty when nothing was chosen. Dates as dd/MM/yyyy.
struct TurnoEscolhido
{
    QString CodTurnoEscolhido;
    QString DtMovimentoEscolhido;
    QString DtTerminoEscolhido;
};
TurnoEscolhido FTurnoEscolhido(const TurnoAberto &turno);

} // namespace posto
