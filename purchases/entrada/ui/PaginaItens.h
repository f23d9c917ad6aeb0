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
#include <utility>
#include <vector>

namespace compras {

class TFEntProd;
class PainelUltimaEntrada;
class GradeProdutosReferencia;
class BlocoIpiLivros;

// The items page of "Entrada de Produtos" bound to the item checks: a field left with Enter runs its
// check (a refusal is shown and the field keeps the focus), the values it derives are put back, the
// item's total, discount percentage, IPI value and ST outside the invoice follow what is typed, the
// unit of entry opens "Fator de Conversão", F9 shows the product's last purchase. The header's value
// and CFOP fields are checked here too. The item's write is the port `gravaItem`.
class PaginaItens : public QObject
{
public:
    PaginaItens(TFEntProd &form, db::Conexao &conexao);

    // The finalisation ("&Finaliza NF", after the stored items' CFOPs and the totals passed and a
    // difference was released), installed by the issue that finalises entries; unset, it says the
    // entry was not finalised.
    static std::function<shell::Recusa(TFEntProd &)> &finalizaEntrada();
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
    // "&Finaliza NF": the stored items' CFOPs against the header, the typed totals against the calculated
    // ones (a difference alerts, refuses or asks a manager's release by PARACAD.DifNFEntradaProd), then
    // the finalisation.
    shell::Recusa BtFinalizaNfClick();
    // Esc on the items page: refused (the items' Ok focused) while a stored item's CFOP is none of the
    // header's; nullopt lets the form's Esc go on.
    std::optional<shell::Recusa> FTeclaEscItens();
    // "Substituição Tributária" or "Considera Preço na NF" clicked; "ST Fora NF" clicked.
    shell::Recusa SubstribClick();
    void chbStForaClick();
    GradeProdutosReferencia *gradeReferencia() const { return m_grade; }
    BlocoIpiLivros *blocoIpi() const { return m_blocoIpi; }
    // The items page shown: the item CFOP by the header's, the ST row of the closing data by its ST.
    void FichaItensShow();

    PainelUltimaEntrada *painelUltimaEntrada() const { return m_painel; }
    // The item's conversion to the stock unit (NFENTRI.FatorConversao, FatConv_Operacao).
    Decimal fatorConversao;
    QString fatConvOperacao;
    // The item's product row as found by its code.
    std::optional<db::Linha> produto;

private:
    shell::Recusa CodProdExit2(bool peloEnter);
    shell::Recusa QuantidadeExit2();
    shell::Recusa UnidEntExit2(bool forcar);
    shell::Recusa campoDoItem(const QString &nome, bool okComFoco);
    std::optional<shell::Recusa> campoDoCabecalho(const QString &nome);
    ValoresItem valores(bool okComFoco) const;
    void poe(const char *nome, const Decimal &v, int casas);
    void aoDigitar(const QString &nome);
    void recalculaStFora();
    void calculaValorST();
    void leTela();
    bool descontoNaBaseST() const;
    std::vector<std::pair<QString, QString>> cfopsDosItens() const;
    shell::Recusa liberaTotais();
    void mostraProduto(const ProdutoLido &lido);
    Decimal valor(const char *nome) const;
    bool habilitado(const char *nome) const;

    TFEntProd &m_form;
    db::Conexao &m_cx;
    PainelUltimaEntrada *m_painel = nullptr;
    GradeProdutosReferencia *m_grade = nullptr;
    BlocoIpiLivros *m_blocoIpi = nullptr;
};

} // namespace compras
