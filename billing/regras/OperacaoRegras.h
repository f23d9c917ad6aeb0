#pragma once

#include "billing/regras/ImpostosItem.h"
#include "shell/db/Resultado.h"

#include <QHash>
#include <QString>

#include <optional>

namespace db {
class Conexao;
}

// The flags of the header operation (CDOPERC) the entry's rules take, read once per order.
namespace faturamento {

struct OperacaoRegras
{
    QString codOper;
    QString tpOperacao;    // "1" service ... "D"
    QString icms;          // "N": no ICMS
    QString nop, nop2;     // the two "9999/9999" CFOP fields
    QString nfeAjuste;     // "1": an NF-e adjustment
    bool ipi = false;      // IPI "S"
    bool devCmp = false;   // a purchase return: no discount limit, IPI on the return
    bool devVenda = false; // a sale return
    bool isencaoIss = false;
    bool faturamentoConsignacao = false, devConsig = false, devConsigNaoVend = false;
    bool atualizaEstoque = false;    // ATUALEST "S"
    std::optional<QString> usaSusNf; // USASUSNF where the column exists
    bool ajusteNfe() const { return nfeAjuste == QLatin1String("1"); }
    // The operation as CarregaImpostos reads it.
    OperacaoImpostos impostos() const { return {tpOperacao, icms, ipi, devCmp}; }
};

// From the operation's columns (upper-case names, texts trimmed), as the entry keeps its row.
OperacaoRegras FOperacaoRegras(const QHash<QString, QString> &colunas);
// The operation's CDOPERC row as the entry's operations are read; none for a blank or unknown code.
std::optional<db::Linha> FLinhaOperacao(db::Conexao &conexao, const QString &codOper);

} // namespace faturamento
