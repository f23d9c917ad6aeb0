#pragma once

#include "billing/digitacao/ImportaOrcamentoNF.h"
#include "billing/digitacao/ImportacaoEntrada.h"
#include "shell/texto/Funcoes.h"

#include <functional>
#include <optional>
#include <vector>

// What the imports of the entry share among themselves: their texts, their refusal, the checks of the
// source's header against the entry's, the CFOP of the items and their confirmation before they are
// written, the one transaction and the order shown after it.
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

inline ResultadoImportacao daRecusa(const shell::Recusa &x)
{
    ResultadoImportacao r;
    static_cast<shell::Recusa &>(r) = x;
    return r;
}

// The rows of the items (one per product) for the clerk to confirm: the run stops with them (returned)
// until it has what the clerk confirmed, which goes back into every grade of the product.
inline std::optional<ResultadoImportacao> confirmaCfops(DigitacaoPedido &e, std::vector<ItemImportado> &itens,
                                                        const PassosImportacao &passos)
{
    if (!passos.confirmaCfops || itens.empty())
        return std::nullopt;
    if (!passos.cfopsConfirmados) {
        ResultadoImportacao r;
        r.silenciosa = true;
        r.pedeCfops = FItensCfopImportacao(e.conexao(), itens);
        return r;
    }
    PAplicaCfopsImportacao(itens, *passos.cfopsConfirmados);
    return std::nullopt;
}

// The source an import brings in, as its checks and messages name it.
struct Fonte
{
    QString nome; // in the messages: "orçamento", "PDV", "ECF"
    QString erro; // the text before a failure's own (kMsgErroImportacaoOrcamento ...)
    QString cliente, vendedor, prazo;
    bool cancelaCabecalho = true; // a failure cancels the header (not a coupon's)
};

// The source's client: registered, and the one already typed when there is one.
std::optional<ResultadoImportacao> FConfereClienteFonte(const DigitacaoPedido &e, const Fonte &fonte);
// The same for a source whose client the entry's must only match.
std::optional<ResultadoImportacao> FConfereMesmoCliente(const DigitacaoPedido &e, const Fonte &fonte);
// The source's seller and term win over the typed ones: said when they differ.
void PAvisaVendedorEPrazo(const DigitacaoPedido &e, const Fonte &fonte, std::vector<shell::Aviso> &avisos);
// A negative discount of the source is left out: said.
void PAvisaDescontoNegativo(const Fonte &fonte, std::vector<shell::Aviso> &avisos);
// The client of the source through the header's check, the import named in its CFOP warning (`nota`);
// its warnings go to `avisos`, a refusal clears the client.
shell::Recusa FChecaClienteFonte(DigitacaoPedido &e, const QString &cliente, const QString &nota,
                                 std::vector<shell::Aviso> &avisos);
// The item's CFOP from its product's, within or outside the branch's state, against the header's two.
QString FCfopDoProduto(const DigitacaoPedido &e, const db::Linha &produto);
// A failure of the import's items or transaction: why after the import's text.
ResultadoImportacao FRecusaFalha(const Fonte &fonte, const QString &porque);
// The components of an imported kit, the source's rows (CODPROD, QUANTIDADE, PRECOUNIT), written as
// the entry order's, in the caller's transaction.
void PGravaComponentesImportados(db::Conexao &c, const QString &filial, const QString &pedido,
                                 const QString &codKit, const db::Resultado &componentes);

// The header and items in one unit, numbered when the number is drawn, else under `numero`; `extras`
// writes the rest of the import under the number. The number, or the failure's refusal with the header
// as it was.
struct GravacaoImportacao
{
    QString numero;
    std::optional<ResultadoImportacao> recusa;
};
GravacaoImportacao FGravaImportacao(DigitacaoPedido &e, const Fonte &fonte, const QString &numero,
                                    const std::function<void(const QString &pedido)> &extras);
// The order written, shown as consulted; the import's result with its warnings.
ResultadoImportacao FMostraImportado(DigitacaoPedido &e, const QString &numero,
                                     std::vector<shell::Aviso> avisos);

} // namespace faturamento::importacao
