#pragma once

#include "billing/digitacao/ItensEntrada.h"
#include "billing/digitacao/KitsEntrada.h"
#include "billing/digitacao/LotesConsignacao.h"
#include "billing/digitacao/LotesEntrada.h"
#include "billing/digitacao/SeriaisEntrada.h"

#include <memory>

// The serials, lots and kits of the entry's items as the item save and the item buttons reach them
// (PortaItensEspeciais): what the dialogs chose for the item being edited is kept here (SeriaisSel,
// the kit collection; the lots are the entry's MvLotesTmp), each for its product, so that an item
// changed without opening a dialog keeps what it has stored.
namespace faturamento {

class ItensEspeciaisEntrada : public PortaItensEspeciais
{
public:
    explicit ItensEspeciaisEntrada(ItensEntrada &itens);

    shell::Recusa FConfereSeriaisDevolucao(const QString &codProd) override;
    shell::Recusa FConfereSeriaisReservados(const QString &codProd) override;
    ResultadoDevolucao FValidaItemDevolucao(const QString &codProd, const QString &codGrade) override;
    void PGravaSeriaisItem(db::Conexao &conexao, const QString &codProd) override;
    void PGravaLotes(db::Conexao &conexao, const QString &codProd, const QString &codGrade) override;
    std::optional<Decimal> FSaldoConsignado(const QString &codProd, const QString &codGrade) override;
    void PGravaComponentesKit(db::Conexao &conexao, const QString &codProd, bool regrava) override;
    int FQuantSeriaisEscolhidos(const QString &codProd) const override { return quantosSeriais(codProd); }

    // The current item as the serial routines see it.
    ItemSerial itemSerial(const QString &codProd) const;
    // SeriaisSel of the product: those chosen, else (once) those stored with the item.
    SeriaisEscolhidos seriais(const QString &codProd);
    void defineSeriais(const QString &codProd, std::vector<estoque::SerialGarantia> seriais);
    // How many serials are held for the product now, without reading the stored ones.
    int quantosSeriais(const QString &codProd) const
    {
        return m_produtoSeriais == codProd && m_seriais ? int(m_seriais->size()) : 0;
    }

    // "Sé&rie": the refusal, or the dialog's mode and quantity.
    AberturaSerie FAberturaSerie() const;
    // "&Reserva Série": the quantity as a whole number; refused for a product without serials.
    shell::Recusa FAberturaReserva(int &quantidade) const;
    // "&Lote": which window opens (the preselection's lots go to MvLotesTmpPesquisa).
    AberturaLote FAberturaLote();
    ItemConsignacao itemConsignacao() const;
    // The stored lots of the item, when it has none chosen yet.
    std::vector<estoque::LinhaLoteTmp> lotesDoItem();
    // "&Kit": the kit built or refreshed with the editor's answer; false for no kit.
    bool PMontaKit(const EditorKit &editor);
    std::optional<Decimal> FEstoqueKit();
    const estoque::TColecaoKit *colecaoKit() const { return m_kits.get(); }

private:
    DigitacaoPedido &e() const { return m_itens->entrada(); }
    QString codProd() const { return m_itens->item.codProd.texto.trimmed(); }
    Decimal quantidade() const;
    bool operacaoSim(const char *coluna) const;
    bool produtoSim(const char *coluna) const;
    QString tipoMovDocumento() const { return e().TipoMovDocumento; }

    ItensEntrada *m_itens;
    QString m_produtoSeriais;
    SeriaisEscolhidos m_seriais;
    std::unique_ptr<estoque::TColecaoKit> m_kits;
};

} // namespace faturamento
