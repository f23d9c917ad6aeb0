#pragma once

#include "pdv/PedidoBalcao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "stock/ColecoesVenda.h"

#include <QString>

#include <vector>

// The kit component editor "Componentes do Kit" without its widgets (TFAlteraKit): the rows of the
// components, the checks of a typed component and quantity, Delete and Insert, and OK. The order
// entry's kit button and the counter order both open it.
namespace faturamento {

using ComponenteKit = pdv::ComponenteKitPedido;

// The kit's components as the editor takes them, and back.
std::vector<ComponenteKit> FComponentesDoKit(db::Conexao &conexao, const estoque::TKit &kit);
std::unique_ptr<estoque::TComponentesKit> FListaDosComponentes(const std::vector<ComponenteKit> &componentes);

class ModeloAlteraKit
{
public:
    struct Linha
    {
        QString codigo, descricao;
        QString quantidade; // as typed
        Decimal preco;
        bool vazia() const { return codigo.trimmed().isEmpty() && quantidade.trimmed().isEmpty(); }
    };

    ModeloAlteraKit(db::Conexao &conexao, const QString &codKit,
                    const std::vector<ComponenteKit> &componentes, bool editavel);

    const QString &codKit() const { return m_codKit; }
    const QString &descricaoKit() const { return m_descricaoKit; }
    bool editavel() const { return m_editavel; }
    std::vector<Linha> linhas;

    // A typed code: resolved by the search keys, refused when it cannot go in a kit (the row cleared
    // for the product's own reasons), else the row takes the product, its description and price.
    shell::Recusa validaLinha(int linha);
    // The quantity of a row with a code: above 0, a fraction only where the product allows it.
    shell::Recusa validaQuantidade(int linha);
    // Delete (after its question): the row goes; the only one is cleared.
    void exclui(int linha);
    // Insert: a new row unless the last is blank; true when added.
    bool insere();
    // OK: every row checked in order; `linhaRecusada` the row refused.
    shell::Recusa confirma(int &linhaRecusada);
    // After OK: one component per row with a code.
    std::vector<ComponenteKit> resultado() const;

private:
    db::Conexao &m_conexao;
    QString m_codKit, m_descricaoKit;
    bool m_editavel = false;
};

} // namespace faturamento
