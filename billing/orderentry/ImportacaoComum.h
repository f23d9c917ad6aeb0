#pragma once

#include "billing/orderentry/ImportaOrcamentoNF.h"
#include "billing/orderentry/ImportacaoEntrada.h"
#include "shell/texto/Funcoes.h"

#include <vector>

// What the import files of the entry share among themselves: their texts, their refusal, and the CFOP
// confirmation of the items before they are written.
namespace faturamento::importacao {

inline QString S(const char *t)
{
    return QString::fromUtf8(t);
}

inline QString formata(const Decimal &v)
{
    return shell::FFormataNumero(S("###,###,##0.00"), v).trimmed();
}

inline ResultadoImportacao recusa(const QString &texto, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    ResultadoImportacao r;
    r.texto = texto;
    r.tipo = tipo;
    return r;
}

// The rows of the items (one per product) shown for confirmation; what the clerk confirmed goes back
// into every grade of the product.
inline void confirmaCfops(OrderEntry &e, std::vector<ItemImportado> &itens, const PassosImportacao &passos)
{
    if (!passos.confirmaCfops || itens.empty())
        return;
    std::vector<ItemCfop> linhas = FItensCfopImportacao(e.conexao(), itens);
    passos.confirmaCfops(linhas, e.cab.cfopCabec, e.cab.cfopCabec2);
    PAplicaCfopsImportacao(itens, linhas);
}

} // namespace faturamento::importacao
