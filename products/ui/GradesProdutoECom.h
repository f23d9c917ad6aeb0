#pragma once

#include "products/ECommerceCaracteristicas.h"
#include "products/ECommerceProduto.h"
#include "shell/ui/EditorGrade.h"

// The two grids of the shop data form: the product's values of its group's characteristics and
// the product's SKU tree (the head row is the parent, the rows after it its descendants).
namespace produtos {

using shell::FValorDigitado;
using shell::TGerenciadorStringGrid;
using shell::TTipoColunaStringGrid;

class TGerenciadorGridCaracteGrupo : public TGerenciadorStringGrid
{
    Q_OBJECT
public:
    TGerenciadorGridCaracteGrupo(QTableWidget *grid, TDmEComCaracteGrupo *dm);

    QString CodProd, CodGrupo;
    TDmEComCaracteGrupo *DmCaracteGrupo;

    void PMostraLista(const TListaEComDadoCaracteGrupo &lista);
    void PMostraItem(int row, const TEComDadoCaracteGrupo &dado);
    void PLeGrid(TListaEComDadoCaracteGrupo &lista) const;
    // The picker of the group's characteristics; empty when none was chosen.
    bool FSelecionaCaracteristica(QString &codigo);
    void PIncluiCaracteristica(const QString &codigo);

    bool FLinhaVazia(int row) const override;
    bool FValidaCelula(int col, int row) override;
    bool FValidaLinha(int row = -1) override;

protected:
    void PConfiguraGrid() override;
    void PIncluiLinha() override;
    void PCarregaItensCombo(int col, int row, QStringList &itens) override;
};

class TGerenciadorGridSKU : public TGerenciadorStringGrid
{
    Q_OBJECT
public:
    static constexpr int ColTipo = 1, ColCodigo = 2, ColCodigoPai = 3, ColReferencia = 4, ColPreco = 5,
                         ColPrimeiraCaracteristica = 6, ColStatus = 16;

    explicit TGerenciadorGridSKU(QTableWidget *grid);

    QString CodProd; // the product shown in the form

    void PMostraLista(const TListaInformacaoSKU &lista);
    void PLeGrid(TListaInformacaoSKU &lista);

    // The product's own row (nothing, empty, 0 or false when it is not in the grid).
    bool FSKUAtivo();
    Decimal FPrecoProduto();
    QString PRetornaReferencia();
    void PAtribuiAtivo(bool valor);
    void PAtribuiPreco(const Decimal &valor);
    void PAtribuiReferencia(const QString &ref);
    bool FTemLinhaProduto() { return FLinhaProduto() > 0; }

    bool FLinhaVazia(int row) const override;
    bool FValidaCelula(int col, int row) override;
    bool FValidaLinha(int row = -1) override;

protected:
    void PConfiguraGrid() override;
    bool FPodeExcluirLinha(int row) override;
    bool FProximaColunaEditavel(int col = -1) override;

private:
    int FLinhaProduto();
    bool ehFilho(int row) const { return row > FPrimeiraLinha(); }
    int m_linhaProduto = -1;
};

} // namespace produtos
