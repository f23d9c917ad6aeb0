#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <vector>

// Small probes other parts ask before they act: the open shift of a seller, the shift and
// shift-closing tables, the modules and parameters of the current branch, the user's operation
// types. Database errors reach the caller; the shift probe refuses and the NF-e check keeps its
// warnings for the form.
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

// The open shift a sale is made in: the form keeps it as CodTurnoAtual, ControleTurnoAtual and
// DescricaoTurnoAtual.
struct TurnoAberto
{
    QString CodTurno, Controle, Descricao; // all empty when refused
    Recusa recusa;
    bool aberto() const { return recusa.aceita(); }
};
// The first open shift of the branch for the seller that holds the moment. None: refused with
// "Não há turno aberto para este usuário!".
TurnoAberto FVerificaTurnoAberto(db::Conexao &conexao, const QString &codEmpresa, const QString &codVendedor,
                                 const QDate &data, const QTime &hora);

// The next boleto number of the generator G_NOSSONUMERO.
qint64 FProximoNossoNumero(db::Conexao &conexao);

// The branch issues NF-e (PARANFE) or NFS-e (PARANFSE): the table with CODEMPRESA exists and the
// branch's TIPOAMBIENTE is filled.
bool FUsaNFe(db::Conexao &conexao, const QString &codEmpresa);
bool FUsaNFSe(db::Conexao &conexao, const QString &codEmpresa);

// PARANF.UTILIZAREDF = "S" and the branch is in "SP"; false without the column.
bool FUtilizaREDF(db::Conexao &conexao, const QString &codEmpresa);

// The trimmed text between the first `inicio` and the first `fim` after it; `resultado` is left
// as it was when either is missing.
void FTextoEntre(const QString &inicio, const QString &fim, const QString &texto, QString &resultado);
// The certificate name of the branch in NFECERT (between "nomeCertificado=" and "nomeCSP=").
void FNomeCertificadoNFe(db::Conexao &conexao, const QString &codEmpresa, QString &nome);

// The service order behind an order; empty when there is none.
void FIdOrdemServico(db::Conexao &conexao, const QString &tipoPedido, const QString &codPedido,
                     const QString &codCliente, const QString &codEmpresa, QString &idOS);
// LISTASERVICOSNFSE.ALIQUOTAISS of the service product; 0 when there is none.
Decimal FAliquotaISSProduto(db::Conexao &conexao, const QString &codProd);

// Before an invoice is entered: false when the branch issues NF-e without PORTALFISCAL or
// VERSAOPROCDISTXML (with the warning); a contingency invoice not yet transmitted is announced and
// marked on `legenda` (the calling form's caption) in any case. The warnings, in the order the
// form shows them, go to `avisos`.
bool FVerificaParametrosNFe(db::Conexao &conexao, const QString &codEmpresa, QString &legenda,
                            std::vector<Aviso> &avisos);

} // namespace shell
