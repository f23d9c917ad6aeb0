#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

// The entry's CFOPs (the header's four and the item's), the CST rules of an item and the
// comparison of the typed totals with the calculated ones.
namespace compras {

// The codes table CFOP (or CST) holds, of those typed (or all of them): the readers answer it.
using Cadastrados = QSet<QString>;

// The header's CFOPs: the two halves of CCFOP and of CCFOP2 around their bar, trimmed (blank: empty).
std::array<QString, 4> FCfopsCabecalho(const QString &ccfop, const QString &ccfop2);

struct CfopChecado
{
    shell::Recusa recusa{};
    QString ccfop{}; // the text put back (the operation's NOP when it was blank)
};
CfopChecado CCFOPExit2(const QString &ccfop, const QString &nopOperacao, const Cadastrados &cfopCadastrado);
// Both blank: nothing to check (`vazio`), no refusal.
struct Cfop2Checado
{
    shell::Recusa recusa{};
    bool vazio = false;
};
Cfop2Checado CCFOP2Exit2(const QString &ccfop, const QString &ccfop2, const Cadastrados &cfopCadastrado);
// Every header CFOP outside 8/9 starts with one of the digits.
bool FCFOPsIniciamCom(const std::array<QString, 4> &cfops, const QString &digitos);
// The item CFOP is one of the header's.
shell::Recusa CFOPExit2(bool habilitado, const QString &cfop, const std::array<QString, 4> &cabecalho,
                        const QString &mostraOperacao);
// The item CFOP among those the item's CST allows (none listed: any).
shell::Recusa FValidaCFOPCSTEntrada(const QString &cfop, const QStringList &cfopsDoCst, bool cfopHabilitado,
                                    bool comOrdem);
// The stored items (product, CFOP) whose CFOP is none of the header's.
shell::Recusa FVerificaCFOPItens(const std::array<QString, 4> &cabecalho,
                                 const std::vector<std::pair<QString, QString>> &itens);

struct CstChecado
{
    shell::Recusa recusa{};
    QString ct{}; // zero-padded to 3
};
CstChecado FValidaCST(bool habilitado, const QString &ct, const Cadastrados &cstCadastrado,
                      const Decimal &baseIcm, const Decimal &aliqIcm, const QString &substribProduto,
                      const Decimal &icmSubstit);

// The differences of the closing data (items, ICMS, IPI, ST) against PARACAD.TolDifNFEntrada.
struct Totais
{
    shell::Recusa recusa{};             // reaction 3: refused with the alert
    std::vector<shell::Aviso> avisos{}; // reaction 1: the alert, the entry goes on
    bool pedeLiberacao = false;         // reaction 2: a supervisor's release decides
};
Totais FValidaTotais(const Decimal &tolerancia, const QString &reacao,
                     const std::array<Decimal, 4> &diferencas);

} // namespace compras
