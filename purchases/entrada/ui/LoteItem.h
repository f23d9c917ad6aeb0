#pragma once

#include "purchases/entrada/LotesItem.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

// The lot panel of the item ("  Lote  ", `gbLote`): the grid `GridLote` over the form while it is open; "OK"
// hands the lots (stock unit) back for the entry's `ListaLotes`, Cancel and Esc keep what the entry held. A
// read-only view outside the item's Inclusão and Alteração.
namespace compras {

class GradeDigitavel;

class TelaLote : public QDialog
{
public:
    TelaLote(db::Conexao &conexao, ChaveEntrada chave, ItemLotes item,
             const std::vector<LinhaLoteEntrada> &confirmados, QWidget *pai = nullptr);
    ~TelaLote() override;
    // btLoteClick: the panel run modally; the lots confirmed, none when cancelled.
    static std::optional<std::vector<LinhaLoteEntrada>>
    FExecuta(QWidget *pai, db::Conexao &conexao, const ChaveEntrada &chave, const ItemLotes &item,
             const std::vector<LinhaLoteEntrada> &confirmados);

    GradeDigitavel *GridLote = nullptr;
    QCheckBox *ckInfDataV = nullptr;
    QLabel *lbSubTotalLote = nullptr, *lbQtdeBaixada = nullptr, *lbQtdeBaixada1 = nullptr,
           *lbGridLote = nullptr;
    QPushButton *btOkLote = nullptr, *btCancelLote = nullptr;
    const PainelLotes &painel() const { return *m_p; }
    void btOkLoteClick();

private:
    void mostra();
    void leCelula();
    void enterNaGrade();
    bool teclaNaGrade(int tecla);
    void selecionou();

    db::Conexao &m_cx;
    ChaveEntrada m_chave;
    std::unique_ptr<PainelLotes> m_p;
    std::optional<std::vector<LinhaLoteEntrada>> m_lotes;
    bool m_mostrando = false;
};

} // namespace compras
