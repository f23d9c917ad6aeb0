#pragma once

#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "station/Encerrantes.h"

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
// Refused (information) when there is no reading to print.
shell::Recusa FHaLeiturasAutomaticas(const std::vector<LeituraAutomatica> &leituras);

// Header of the readings printout: title, branch, system title, width.
void PPreparaEncerrantesAutomaticos(impressao::TPrintFast &pf, const QString &nomeFilial,
                                    const QString &tituloSistema);
// The readings' page; `leituras` is not empty. The heading's date and time are the first row's.
void PEscreveEncerrantesAutomaticos(impressao::TPrintFast &pf, const std::vector<LeituraAutomatica> &leituras,
                                    const QString &dataAbertura, const QString &codTurno,
                                    const QString &descricaoTurno);

// What the options dialog chose; the defaults are "&Retornar" (general report, no analytic part).
struct OpcoesImpEncerrante
{
    bool analitico = false;
    bool porCaixa = false; // only the cashier sections
    bool ambos = false;    // the general report, then the cashier sections
};

// One cashier shift of a stored closing (MVTURNO closed with it), in seller order.
struct CaixaEncerrante
{
    QString codVendedor, nome, controle;
};
std::vector<CaixaEncerrante> FCaixasEncerramento(db::Conexao &conexao, const Encerramento &e);

// The coupons of the closing's controls (not cancelled) with a value in `coluna`, by coupon, with
// the client's name: the analytic sections' list, on :PE and one parameter per control.
QString FSqlCuponsCom(const QString &codEmpresa, const QStringList &controles, const char *coluna,
                      ParametrosSql &p);

// The cashier's fuel sums by product and price, on :PE, :PC (= :PA, the control), :PG.
QString FSqlVendasCaixa();

// A fuel product and unit price sold by one cashier.
struct VendaCaixa
{
    QString codProd, descricao;
    Decimal litros, vlrDesc, totalItem;
    Decimal vlrUnit() const; // (discount + total) / litres; 0 without litres
};
// The cashier's fuel coupons (neither coupon nor item cancelled) and, with LERVENDASENC, the value
// of the shift's counter orders outside the fuel group (`outros`).
struct VendasCaixa
{
    std::vector<VendaCaixa> combustiveis;
    Decimal outros;
    Decimal total() const; // S
};
VendasCaixa FVendasCaixa(db::Conexao &conexao, const QString &codEmpresa, const QString &controle,
                         const ParametrosEncerrante &p);

// Title, branch, system title and width of the closing report.
void PPreparaRelatorioEncerrante(impressao::TPrintFast &pf, const QString &nomeFilial,
                                 const QString &tituloSistema);
// The general report of the closing as it stands in `e` (nozzles, products, the cash lines).
void PEscreveRelatorioGeral(impressao::TPrintFast &pf, const Encerramento &e);
// One cashier's section; `f` is the cashier's money of the closing (zeros when it has none).
void PEscreveRelatorioCaixa(impressao::TPrintFast &pf, const Encerramento &e, const CaixaEncerrante &caixa,
                            const VendasCaixa &vendas, const Frentista &f);
// The cashier sections, each followed by a page break.
void PEscreveRelatoriosPorCaixa(impressao::TPrintFast &pf, db::Conexao &conexao, const Encerramento &e,
                                const ParametrosEncerrante &p);
// The analytic sections: the closing's coupons by payment (cancelled coupons left out), the
// change cheques once for the section, CTF, then the receipts, swaps, vales and expenses.
void PEscreveAnalitico(impressao::TPrintFast &pf, db::Conexao &conexao, const Encerramento &e);
// The whole print run into a started job, by the options (the job is not finished here). Reads
// only; `e` is not changed.
void PEscreveEncerrante(impressao::TPrintFast &pf, db::Conexao &conexao, const Encerramento &e,
                        const ParametrosEncerrante &p, const OpcoesImpEncerrante &opcoes);

} // namespace posto
