#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The printouts of the shift closing, without widgets: what is read for them and the pages
// written into a started job of the text engine. The closing form asks the destination and ends
// the job.
namespace posto {

inline constexpr const char *OpcaoMenuEncerrantes = "FEncerrantes";
inline constexpr int kLarguraEncerrantes = 158;

// One automatic reading of a nozzle (MVENCERRANTES) with the nozzle's description.
struct LeituraAutomatica
{
    QString codTurno, codBico, descricao;
    Decimal inicial, final, saida;
    QDate dataLeitura;
    QString horaLeitura;
};

// The readings of the branch taken under the given shift controls, by nozzle code; a reading of a
// nozzle no longer registered for the branch is left out.
std::vector<LeituraAutomatica> FLeiturasAutomaticas(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QStringList &controles);

extern const char *const kMsgSemLeituraAutomatica;
// False after the information message when there is no reading to print.
bool FHaLeiturasAutomaticas(const std::vector<LeituraAutomatica> &leituras);

// Header of the readings printout: title, branch, system title, width.
void PPreparaEncerrantesAutomaticos(impressao::TPrintFast &pf, const QString &nomeFilial,
                                    const QString &tituloSistema);
// The readings' page; `leituras` is not empty. The heading's date and time are the first row's.
void PEscreveEncerrantesAutomaticos(impressao::TPrintFast &pf, const std::vector<LeituraAutomatica> &leituras,
                                    const QString &dataAbertura, const QString &codTurno,
                                    const QString &descricaoTurno);

} // namespace posto
