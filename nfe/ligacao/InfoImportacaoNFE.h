#pragma once
// The import declaration of one invoice and its additions, one per product: filled by invoicing,
// read by the NF-e builder (one `DI`/`adi` and one `II` per item). Knows no XML and no database.

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace nfe {

// One addition: one product of the declaration. Nobody numbers them: each keeps 1 and 1, and the
// builder numbers nSeqAdic per item when it writes the NF-e.
class TProdutoAdicao
{
public:
    QString CodProd{};
    QString Descricao{};
    int nAdicao = 1;
    int nSeqAdic = 1;
    QString cFabricante{};
    QString DescricaoFabricante{};
    Decimal VlrBCPisCofins{};
    Decimal vBC{};
    Decimal vDespAdu{};
    Decimal vII{};
    Decimal vIOF{};
};

class TInfoImportacaoNFE
{
public:
    explicit TInfoImportacaoNFE(const QString &cExportador);
    // The holder of an order's declaration, keyed by the order.
    static std::unique_ptr<TInfoImportacaoNFE> CreateNF(const QString &cExportador, const QString &CodEmpresa,
                                                        const QString &TipoPedido, const QString &CodPedido);

    QString CodEmpresa{};
    QString TipoPedido{};
    QString CodPedido{};
    QString cExportador{};
    int nDI = 0; // 0: not given
    QDate dDI{}; // null: no date
    QString xLocDesemb{};
    QString UFDesemb{};
    QDate dDesemb{}; // null: no date

    // Takes ownership; returns the index, counted from 0.
    int FAdicionaProduto(std::unique_ptr<TProdutoAdicao> produto);
    // Lent; throws std::out_of_range "List index out of bounds (i)" outside the list.
    TProdutoAdicao *FProduto(int indice) const;
    // The first addition whose code is exactly `codigo` (case and blanks count), or nullptr.
    TProdutoAdicao *FLocalizaProduto(const QString &codigo) const;
    int FQuantidade() const;
    // Frees every addition; the declaration's own fields stay.
    void PLimpa();

private:
    std::vector<std::unique_ptr<TProdutoAdicao>> Adicoes;
};

} // namespace nfe
