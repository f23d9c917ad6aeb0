#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <QStringList>
#include <vector>

// The parameters the counter order screen shows its rows and buttons by, read at its opening and
// again after the PDV settings were changed.
namespace pdv {

struct ParametrosTelaPedido
{
    bool faturarNoF11 = false;        // PARAFAT.FATURARPDVNOF11: BtSoGrava and the delivery date shown
    bool infCliente = false;          // PARAFAT.INFCLIENTE: the client row
    bool numeracaoAutomatica = false; // PARAFAT.NUMERARPDVAUTO: the number is not typed in an inclusion
    bool pedeSegundoNumero = false;   // PARAFAT.PEDIRSEGNUMPDV
    bool infObservacao = false;       // PARATLM.INFOBSTELAPRIN: the remarks memo
    bool naoInsereFrete = false;      // PARAFAT.NAOINSEREFRETE
    // PARATLM.PERMITEALTERARCLIENTEPDV "S" with the integration off: the client may change in an alteration.
    bool podeAlterarCliente = false;
    bool pedeSenhaSaida = false; // PARATLM.PEDESENHASAIDAPDV: closing cancels the order being keyed first
    // BtSomaDia: PARAFAT.BLOQUEIASOMATORIO "S" leaves it to users with every right or with
    // CADUSUA.ACESSASOMATORIA "S".
    bool somatoriaLiberada = true;
    // BtConfig: only users with every right (the security service's answer).
    bool acessoTotal = false;
    // FDavSomenteImpFiscal: the branch's PARAMECF.IMPORTAPEDIDO and PARATLM.IMPRIMEDAVIMPFISCAL "S"; the
    // listing button refuses to print here.
    bool davSomenteImpFiscal = false;
    // F11 and F12 for this user (PARATLM.USUARIOSF11 / USUARIOSF12: blank, or the user between slashes).
    bool permiteF11 = true, permiteF12 = true;
    // PARAFAT.ALTERAPDVIMP "S" (an older base may lack the column): an imported reservation or an
    // order from a quote keeps its header locked.
    bool alteraPdvImp = false;
    // PARAFAT.CONTROLERECEITUARIO "S": F12 refuses an order whose products lack their prescription record.
    bool controleReceituario = false;
    // The header rows the parameters show: the sale type (PARAFAT.INFTVENDA "S" with sale types
    // registered), the operation (PARATLM.SELECIONACODOPERPDV), the professional
    // (PARAPDV.MOSTRAPROFISSIONAL), the carrier (PARAFAT.USATRANSPT), the second seller
    // (PARATLM.USAVENDEDOR2) and the commissions (PARAFAT.COMISSAOVISIVEL 1); PARAFAT.ALTCOMIS "S"
    // lets them be changed.
    bool infTVenda = false, selecionaCodOper = false, mostraProfissional = false, usaTranspt = false;
    bool usaVendedor2 = false, comissaoVisivel = false, altComis = false;
    // PARAFAT.MASCQUANT and MASCPRECO, and the decimals each gives (FDecimaisMascara).
    QString mascaraQtde, mascaraPreco;
    int decimaisQtde = 3, decimaisPreco = 2;
    // The default operation's warnings (PARAFAT.TPOPPAD missing, not registered, or not a sale,
    // resale or service).
    std::vector<shell::Aviso> avisosOperacao;
};

// The decimals of a display mask: what follows its last ".", none without one; an empty mask keeps
// `padrao`.
int FDecimaisMascara(const QString &mascara, int padrao);
// PAtualizaPar's warnings of the default operation.
std::vector<shell::Aviso> FAvisosOperacaoPadrao(db::Conexao &conexao);

ParametrosTelaPedido FCarregaParametrosTela(db::Conexao &conexao, const shell::Sessao &sessao);

// PARARENTABILIDADE.ATIVARENTABILIDADE "S": the consultation offers the profitability button. Read
// each time a consultation starts.
bool FAtivaRentabilidade(db::Conexao &conexao);

} // namespace pdv
