#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/cadastro/Modos.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

// Pumps and nozzles. A nozzle (BOMBAS, code "PP/NN": pump PP, nozzle NN) draws from one tank of
// its branch; the pump has no row among the nozzles: its fixed data (BOMBAS_C) and its seals
// (BOMBAS_LACRE) are kept per branch and pump code, and the last nozzle of a pump takes them along.
namespace posto {

const shell::DescricaoCadastro &descricaoBombas();

// The pump code of a nozzle code ("03/07" gives "03") and the nozzle number ("07").
QString FBombaDoBico(const QString &codBico);
QString FNumeroDoBico(const QString &codBico);
// The concentrator address as stored: zero-filled to three ("7" gives "007", empty "000").
QString FNormalizaConcentrador(const QString &codigo);

// The pump's fixed data; TIPOMEDICAO 0 "Analógico", 1 "Digital", -1 none chosen.
struct DadosBomba
{
    QString numSerie, fabricante, modelo;
    int tipoMedicao = 0;
};
// "Atenção, As informações da bomba listadas abaixo são obrigatórias:\r" and the missing items, or
// empty when none is missing.
QString FFaltasDadosBomba(const DadosBomba &dados);

struct Lacre
{
    QDate data;
    QString numero;
};

// The seal grid of a pump as the clerk edits it: the whole list of its seals, written on Ok.
class ListaLacres
{
public:
    const std::vector<Lacre> &lacres() const { return m_lacres; }
    void define(std::vector<Lacre> lacres) { m_lacres = std::move(lacres); }
    // Adds a seal; the refusal (blank number, number already in the list, no date), empty when added.
    QString adiciona(const QDate &data, const QString &numero);
    // Removes the seal in position `indice` (from 0); those below move up.
    void remove(int indice);
    // Why a number cannot be typed: blank or already in the list; empty when it can.
    QString recusaNumero(const QString &numero) const;

private:
    std::vector<Lacre> m_lacres;
};

// A nozzle as saved: its row (the description's columns), its pump's data and seals.
struct BicoGravacao
{
    shell::RegistroCadastro bico; // CODEMPRESA, CODBICO, CODTANQUE, DESCRICAO, ATIVO, PRECOVENDA, ...
    DadosBomba dadosBomba;
    std::vector<Lacre> lacres;
};

// The first refusal of the nozzle's checks in mode "I" or "A", in the order the clerk meets them
// (tank, nozzle number, description, concentrator, rollover, initial reading, pump data); empty
// when it may be saved; the field is the column to focus ("DADOSBOMBA" for the pump data page). Reads
// what other branches and workstations saved.
shell::Recusa FValidaBico(db::Conexao &conexao, const BicoGravacao &b, shell::ModoTela modo);

// Saves the nozzle (Inclusão or Alteração) with its pump's data and seals, the audit and integration rows,
// inside the caller's transaction, after the checks of FValidaBico (ErroNegocio on a refusal). The
// nozzle saves of every workstation are taken one at a time, so two cannot take the same nozzle
// number, concentrator address or the tank's last place.
void PGravaBico(db::Conexao &conexao, shell::Sessao sessao, const BicoGravacao &b, shell::ModoTela modo);
// Why the nozzle may not be deleted (its tank's fuel has coupon sales under the tank's grade).
QString FMotivoBicoNaoExclui(db::Conexao &conexao, const QString &codEmpresa, const QString &codBico);
// Deletes the nozzle inside the caller's transaction; the pump's last nozzle takes the pump's seals
// and data along.
void PExcluiBico(db::Conexao &conexao, shell::Sessao sessao, const QString &codEmpresa,
                 const QString &codBico);

DadosBomba FCarregaDadosBomba(db::Conexao &conexao, const QString &codEmpresa, const QString &codBomba);
std::vector<Lacre> FCarregaLacres(db::Conexao &conexao, const QString &codEmpresa, const QString &codBomba);

} // namespace posto
