#pragma once

#include "prescriptions/Receitas.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The lens products of an order and how many of their units the prescriptions still leave free: the
// entry screen never lets lens entries use more units of a product and grade than the order sells, and
// on Ok every unit of a product that demands prescriptions must be covered.
namespace receitas {

// One item of the order as the screen receives it.
struct ItemPedidoLente
{
    QString codProd;
    QString descricao;
    QString grade; // grade code, " | ", grade description
    Decimal quantidade;
};

struct ProdutoLente
{
    QString codProd, descricao, codGrade, grade;
    int quantidade = 0;   // units still free for lens entries
    int qtdeOriginal = 0; // the order's total
    // "code - description -- grade": the text of the product lists and the lens records.
    QString texto() const;
};

class TAlocacaoLentes
{
public:
    // One row per product and grade of the order, the items of one pair added; throws ErroNegocio for a
    // fractional quantity (a lens is a whole unit).
    void PCarrega(const std::vector<ItemPedidoLente> &itens);
    // The product texts, sorted, for the four product lists.
    QStringList produtos() const;
    // Takes off the units the prescriptions not cancelled already use.
    void PDescontaLentesUsadas(const TColReceitas &lista);
    // Lens groups of cancelled prescriptions naming the pair.
    static int FLentesCanceladas(const TColReceitas &lista, const QString &codProd, const QString &codGrade);
    const ProdutoLente *linha(const QString &codProd, const QString &codGrade) const;
    const ProdutoLente *linhaDoTexto(const QString &texto) const;
    // The grade of a product text as the order has it ("0000" when the order has no such row).
    QString codGradeDoTextoDoPedido(const QString &texto) const;
    const std::vector<ProdutoLente> &linhas() const { return m_linhas; }

    // The check of storing a prescription whose four groups show `textos`; `armazenada` is the stored
    // prescription in an alteration, null in an inclusion. The group refused and its message.
    struct Recusa : shell::Recusa
    {
        Grupo grupo{};
    };
    std::optional<Recusa> FConfereDisponibilidade(const TColReceitas &lista,
                                                  const std::array<QString, 4> &textos,
                                                  const TReceita *armazenada) const;
    // Keeps the free units once the prescription is stored (after the check passed): what the stored one
    // held comes back, what the screen now names is taken; a cancelled prescription holds no free unit
    // (its lenses are counted apart), so cancelling or restoring one moves its units once.
    void PGuardaQuantidades(const std::array<QString, 4> &textos, const TReceita *armazenada,
                            bool cancelada = false);
    // A deleted prescription gives its units back (none when it was cancelled).
    void PDevolveLentesReceita(const TReceita &receita);
    // Every prescription of the order deleted: the order's totals are free again.
    void PReconstroi() { m_linhas = m_original; }

    // On Ok: the missing text ("Informe receita para o(s) seguinte(s) produto(s):\r" ...) or the
    // "Alerta" refusal (an exclamation) of a product with units still uncovered; nothing when all is
    // covered.
    std::optional<shell::Recusa>
    FReceitasPendentes(const TColReceitas &lista,
                       const std::function<bool(const QString &)> &receitaObrigatoria) const;

private:
    ProdutoLente *linhaEditavel(const QString &codProd, const QString &codGrade);
    std::vector<ProdutoLente> m_linhas;
    std::vector<ProdutoLente> m_original;
};

} // namespace receitas
