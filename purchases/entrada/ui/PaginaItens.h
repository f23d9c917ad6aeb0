#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/LeituraItem.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace compras {

class TFEntProd;
class PainelUltimaEntrada;

// The items page of "Entrada de Produtos" bound to the item checks: a field left with Enter runs its
// check (a refusal is shown and the field keeps the focus), the values it derives are put back, the
// item's total, discount percentage, IPI value and ST outside the invoice follow what is typed, the
// unit of entry opens "Fator de Conversão", F9 shows the product's last purchase. The header's value
// and CFOP fields are checked here too. The item's write is the port `gravaItem`.
class PaginaItens : public QObject
{
public:
    PaginaItens(TFEntProd &form, db::Conexao &conexao);

    // The item confirmation's write ("&Ok" of the items, after every item check passed), installed by
    // the issue that saves items; unset, "&Ok" says nothing was saved.
    static std::function<shell::Recusa(TFEntProd &)> &gravaItem();

    // The check of the field left with Enter; nullopt when the field is none of this page's (or of the
    // header values it checks) or no mode lets it be typed.
    std::optional<shell::Recusa> checaCampo(const QString &nome);
    // A mode button of the items (Inclusão, Alteração, Exclusão).
    ResultadoOpcaoEntrada BtItensClick(shell::ModoTela modo);
    // "&Ok" of the items: the item checks in their order, then the write.
    shell::Recusa BtOkItensClick();
    void btDadosUltEntClick();

    PainelUltimaEntrada *painelUltimaEntrada() const { return m_painel; }
    // The item's conversion to the stock unit (NFENTRI.FatorConversao, FatConv_Operacao).
    Decimal fatorConversao;
    QString fatConvOperacao;
    // The item's product row as found by its code.
    std::optional<db::Linha> produto;

private:
    shell::Recusa CodProdExit2(bool peloEnter);
    shell::Recusa QuantidadeExit2();
    shell::Recusa UnidEntExit2();
    shell::Recusa campoDoItem(const QString &nome, bool okComFoco);
    std::optional<shell::Recusa> campoDoCabecalho(const QString &nome);
    ValoresItem valores(bool okComFoco) const;
    void poe(const char *nome, const Decimal &v, int casas);
    void aoDigitar(const QString &nome);
    void recalculaStFora();
    void mostraProduto(const ProdutoLido &lido);
    Decimal valor(const char *nome) const;
    bool habilitado(const char *nome) const;

    TFEntProd &m_form;
    db::Conexao &m_cx;
    PainelUltimaEntrada *m_painel = nullptr;
};

} // namespace compras
