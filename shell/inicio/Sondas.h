#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Globais.h"

#include <QDate>
#include <QString>
#include <QTime>

// Small probes other parts ask before they act: the open shift of a seller, the shift and
// shift-closing tables, the modules and parameters of the current branch, the user's operation
// types. Database errors reach the caller; only the shift probe and the NF-e check talk to the user.
namespace shell {

// Does the shift from (dtMovimento, hrAbertura) to (dtTermino, hrTermino) hold the moment (d, h)?
bool FTurnoContemMomento(const QDate &dtMovimento, const QTime &hrAbertura, const QDate &dtTermino,
                         const QTime &hrTermino, const QDate &d, const QTime &h);

// Filters of FAbreMvTurno; an empty text (or an invalid date text) adds no condition.
struct FiltroMvTurno
{
    QString CodEmpresa, DtMovimento, CodTurno, CodVendedor, Status, DtFechamento, HrFechamento, Controle;
};
// MVTURNO with TURNOS.DESCRICAO and VENDEND.NOME, ordered by seller; true when rows were found.
bool FAbreMvTurno(db::Conexao &conexao, db::Resultado &mvTurno, const FiltroMvTurno &filtro);

// The first open shift of the current branch for the seller that holds the moment: sets
// CodTurnoAtual, ControleTurnoAtual and DescricaoTurnoAtual (cleared first). None: the warning
// "Não há turno aberto para este usuário!" and false.
bool FVerificaTurnoAberto(db::Conexao &conexao, const QString &codVendedor, const QDate &data,
                          const QTime &hora, Globais &g = globais());

// FECHAMC with TURNOS.DESCRICAO; `ordem` is a column list of the caller's own code ("" for none).
bool FAbreFechamC(db::Conexao &conexao, db::Resultado &fechamC, const QString &codEmpresa,
                  const QString &data, const QString &codTurno, const QString &ordem);

// The next boleto number of the generator G_NOSSONUMERO.
qint64 FProximoNossoNumero(db::Conexao &conexao);

// The current branch issues NF-e (PARANFE) or NFS-e (PARANFSE): the table with CODEMPRESA exists
// and the branch's TIPOAMBIENTE is filled.
bool FUsaNFe(db::Conexao &conexao);
bool FUsaNFSe(db::Conexao &conexao);
// The same for the branch codEmpresa.
bool FUsaNFe(db::Conexao &conexao, const QString &codEmpresa);
bool FUsaNFSe(db::Conexao &conexao, const QString &codEmpresa);

// " And CdOperC.CodOper In ('01','05')" for the current user's operation types; empty when the
// user has none (not restricted). The codes are quoted as SQL literals.
void FFiltroOperacoesUsuario(db::Conexao &conexao, QString &filtro);

// PARANF.UTILIZAREDF = "S" and the current branch is in "SP"; false without the column.
bool FUtilizaREDF(db::Conexao &conexao);

// The trimmed text between the first `inicio` and the first `fim` after it; `resultado` is left
// as it was when either is missing.
void FTextoEntre(const QString &inicio, const QString &fim, const QString &texto, QString &resultado);
// The certificate name of the branch in NFECERT (between "nomeCertificado=" and "nomeCSP=").
void FNomeCertificadoNFe(db::Conexao &conexao, const QString &codEmpresa, QString &nome);

// The service order behind an order; empty when there is none.
void FIdOrdemServico(db::Conexao &conexao, const QString &tipoPedido, const QString &codPedido,
                     const QString &codCliente, const QString &codEmpresa, QString &idOS);
// LISTASERVICOSNFSE.ALIQUOTAISS of the service product; 0 when there is none.
double FAliquotaISSProduto(db::Conexao &conexao, const QString &codProd);

// Before an invoice is entered: false when the branch issues NF-e without PORTALFISCAL or
// VERSAOPROCDISTXML (with the warning); a contingency invoice not yet transmitted is announced and
// marked on `legenda` (the calling form's caption) in any case.
bool FVerificaParametrosNFe(db::Conexao &conexao, const QString &codEmpresa, QString &legenda);

} // namespace shell
