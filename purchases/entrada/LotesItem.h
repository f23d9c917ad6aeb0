#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The lots of an entry item: the lot panel's grid and checks, the item's check against its lots, and the
// writer of LOTES (movement "01") the item save calls through `ISeriesEntrada`. The panel keeps the lots it
// confirmed in the entry's `ListaLotes` (stock unit) until the item is saved; the database is only read
// until then.
namespace compras {

// The product's unit conversion (PRODUTO.FATORCONVERSAO, MULTDIVIDE): "M" multiplies the entry quantity
// into the stock unit, "D" divides it; a zero factor or another letter leaves it as it is.
struct ConversaoLote
{
    Decimal fator;
    QString multDivide;
    Decimal paraEstoque(const Decimal &q) const;
    Decimal daEstoque(const Decimal &q) const;
};

// A stored lot of the item (LOTES), with its written-off quantity and its manufacturer as "code - name".
struct LoteGravado
{
    QString codLote;
    Decimal quantidade, qtdeBaixada;
    QDate dtFabricacao, dtValidade;
    QString fabricante;
};
std::vector<LoteGravado> FLotesGravados(db::Conexao &conexao, const ChaveEntrada &chave,
                                        const QString &codProd);
// TotalLotesMovimentados: the stored lots of the item already written off, summed (the least quantity an
// altered item may keep).
Decimal FTotalLotesMovimentados(db::Conexao &conexao, const ChaveEntrada &chave, const QString &codProd);
// The manufacturer typed in the lot's column ("34" is "00034"): "code - name", none when not registered.
std::optional<QString> FFabricanteLote(db::Conexao &conexao, const QString &texto);

// One row of the panel's grid, as typed (quantities in the item's unit, dates "dd/mm/yyyy").
struct LinhaGridLote
{
    QString lote, quantidade, fabricacao, validade, fabricante;
};

// What the panel needs of the item.
struct ItemLotes
{
    QString codProd;
    Decimal quantidade; // the item's, in its unit
    int decimais = 2;
    ConversaoLote conversao;
    QDate dataMovimento;
    bool obrigaFabricante = false; // PARATLM.OBRIGAFABRICANTELOTE "S"
    bool editavel = false;         // the item in Inclusão or Alteração
    bool alteracao = false;
};

// The lot panel ("  Lote  ", GridLote) over the item's lots: the confirmed list when there is one (lots
// confirmed but not saved yet come back as they were), else the stored lots.
class PainelLotes
{
public:
    enum Coluna
    {
        ColLote = 0,
        ColQtde,
        ColFabricacao,
        ColValidade,
        ColFabricante,
        Colunas
    };
    static QStringList cabecalhos();

    PainelLotes(ItemLotes item, const std::vector<LinhaLoteEntrada> &confirmados,
                const std::vector<LoteGravado> &gravados);

    const std::vector<LinhaGridLote> &linhas() const { return m_linhas; }
    QString texto(int linha, int coluna) const;
    void defineTexto(int linha, int coluna, const QString &texto);
    const ItemLotes &item() const { return m_item; }
    int linha = 0, coluna = 0;
    QString foco; // "GridLote" or "btOkLote"
    // The panel's number format: "0,00" for two decimals.
    QString formata(const Decimal &q) const;
    QString totalTexto() const { return formata(total()); }
    Decimal total() const;
    // The written-off quantity of the row's stored lot (only shown, and only locking the row, in Alteração).
    Decimal qtdeBaixada(int linha) const;
    bool editavel(int linha) const;

    // FFormataLote: checks one cell and writes it in its standard form (a failure says what happened to it).
    // `emDias`: "Informar data de validade em dias" ticked while typing in the grid.
    shell::Recusa FFormataLote(int coluna, int linha, bool emDias = false);
    // Enter on the current cell: the manufacturer looked up in its column (an empty one asks for the search:
    // `pesquisaFabricante`), the cell checked, then the next column or, from the last, a new row when the
    // last is complete, the total, and the OK button once the lots reach the item's quantity.
    shell::Recusa enter(db::Conexao &conexao, bool emDias = false);
    bool pesquisaFabricante = false;
    // Insert: a row when the last one is complete.
    void insere();
    // Delete (PExcluiLoteGrid): refused for a lot with write-offs; nothing on the last empty row; else the
    // question to ask before `exclui`.
    shell::Recusa podeExcluir(int linha) const;
    void exclui(int linha);
    // Leaving the grid: a trailing empty row dropped.
    void saiDaGrade();
    // btOkLoteClick: every row checked, the total against the item's quantity at 5 decimals; accepted, the
    // lots in the stock unit for the entry's `ListaLotes`.
    shell::Recusa btOkLoteClick(db::Conexao &conexao);
    std::vector<LinhaLoteEntrada> lotesConfirmados(const ChaveEntrada &chave) const;

private:
    bool completa(int linha) const;
    bool vazia(int linha) const;
    shell::Recusa fabricante(db::Conexao &conexao, int linha);

    ItemLotes m_item;
    std::vector<LinhaGridLote> m_linhas;
    std::vector<LoteGravado> m_gravados;
};

// FVerificaQtdeLote: with the lot button enabled, the item's quantity in the stock unit must equal its lots
// (the consignment's work table for consignment returns and billings).
shell::Recusa FVerificaQtdeLote(const EntradaProdutos &e, const ConversaoLote &conversao, bool consignacao);

// The LOTES writer installed for the item save.
class LotesEntradaBanco : public ISeriesEntrada
{
public:
    bool FExisteLoteBaixado(db::Conexao &conexao, const ChaveEntrada &chave, const QString &codProd) override;
    void PGravaLotesItem(db::Conexao &conexao, const shell::Sessao &sessao, const ChaveEntrada &chave,
                         const QString &codProd, const Decimal &preco,
                         const std::vector<LinhaLoteEntrada> &lotes) override;
    void PExcluiLotes(db::Conexao &conexao, const ChaveEntrada &chave, const QString &codProd) override;
};

} // namespace compras
