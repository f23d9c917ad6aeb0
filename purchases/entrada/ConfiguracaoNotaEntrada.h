#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <utility>
#include <vector>

// "Configurações de Entrada de Nota Fiscal": the purchase entry's settings in PARAFAT, PARANF, PARATLM and
// PARACAD, read and written whole; the rules between them applied before a save.
namespace compras {

inline const QString kMsgConfiguracaoSalva = QStringLiteral(
    "Configuração salva com sucesso.\rPara que as alterações entrem em vigor, é nescessário sair "
    "\re entrar novamente na Tela de Entrada de Nota Fiscal.");
inline const QString kMsgErroCarregarConfiguracao =
    QStringLiteral("Erro ao carregar as configurações!\rErro: ");
inline const QString kMsgErroSalvarConfiguracao = QStringLiteral("Erro ao Salvar as Configurações\rMotivo: ");
inline const QString kMsgContaCaixaFreteInexistente = QStringLiteral("Conta Caixa inexistente!");

struct ConfiguracaoNotaEntrada
{
    // PARAFAT
    int decimaisQtdeEnt = 3, decimaisVlrEnt = 2;
    int confGradeEntNF = 1;       // 0 select the grade first, 1 only the quantity
    int tipoControleSubst = 1;    // 1 debit and credit, 2 apportionment
    QString gravaPrincipalFornec; // "S", "P" or "N"
    QString tipoDocPagarFrete;    // 2 characters, upper case
    bool solicitaSenhaAlteraNf = false, geraContasPagarFinal = false, bloqueiaAlteracaoQtItemNf = false,
         exibeRefProd = false, obrigatorioOC = false, bloqueiaEntQuantMaiorOC = false,
         solicitaSenhaImportaItemOc = false;
    QString importarOC = QStringLiteral("P"); // "P" partial, "C" complete
    int prodNaoCadOC = 1;                     // 1 warn, 2 forbid
    Decimal percTolQtdeOc, percTolPrecoOc;
    // PARANF
    QString contaCaixaFrete; // digits only
    bool gerarPagarDtEntrada = false, solicitaMargemST = false, contasDebCred = false,
         permitirDtEntDiferente = false, financeiroOutraFilial = false, vencFreteEmBranco = false,
         obrigaPlaca = false, valorTotalItens = false, alterarUnidEntr = false;
    // PARATLM
    bool pegaPrecoUltimaEntrada = false;
    Decimal vlrTolProdOC;
    // PARACAD
    int difNFEntradaProd = 0; // 0 no warning, 1 warn and accept, 2 warn and ask the release, 3 refuse
    Decimal tolDifNFEntrada;
};

// The stored values as the dialog shows them: an unknown GRAVAPRINCIPALFORNECENTPROD is "N", an IMPORTAROC
// other than "C" is "P", an unset radio group its design default.
ConfiguracaoNotaEntrada FLeConfiguracaoNotaEntrada(db::Conexao &conexao);

// The rules between the options: apportioned ST asks no margin, a complete import has no quantity tolerance,
// the cash account without its mask.
ConfiguracaoNotaEntrada FNormalizaConfiguracao(ConfiguracaoNotaEntrada c);

// The four single-row tables updated, every value bound, inside the caller's transaction.
void PGravaConfiguracaoNotaEntrada(db::Conexao &conexao, const ConfiguracaoNotaEntrada &c);

// The debit cash accounts of 7 characters (PCONTAS), by description: code and description.
std::vector<std::pair<QString, QString>> FContasCaixaFrete(db::Conexao &conexao);
// Empty passes; otherwise the account must be one of those.
bool FContaCaixaFreteValida(db::Conexao &conexao, const QString &conta);

} // namespace compras
