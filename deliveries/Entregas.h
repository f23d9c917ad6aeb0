#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The delivery plan's records, its built-in status and event tables and the small parameter readers.
namespace entregas {

// One product of the sale; quantities summed over the order lines of that product.
struct TProdutoEntrega
{
    QString CodProd;
    QString Descricao;
    Decimal Quantidade;
};

// At most one entry per product code (compared exactly: "0123" and "123" are two products).
class TListaProdutosEntrega
{
public:
    // Adds the quantity to the entry of the same code, or appends; returns the entry's index.
    int FAdiciona(const TProdutoEntrega &produto);
    const TProdutoEntrega &FRetornaProduto(int indice) const { return m_produtos.at(std::size_t(indice)); }
    int quantidade() const { return int(m_produtos.size()); }
    auto begin() const { return m_produtos.begin(); }
    auto end() const { return m_produtos.end(); }

private:
    std::vector<TProdutoEntrega> m_produtos;
};

// The delivery data of one sale, handed from the order screen to the delivery screens.
struct TDadosEntrega
{
    QString Documento = QStringLiteral("________");
    QString Tipo; // "55" counter order, "99" quote
    QString CodEmpresa;
    QString CodCliente;
    QString MascaraQuantidade;
    QString DataEntrega; // "dd/mm/yyyy"; empty or "  /  /    " when none
    QString DataEntregaInicial;
    QString CodOrcamento;
    QString ModoPedido;
    TListaProdutosEntrega Produtos;
};

// A quantity as a grid shows it or the clerk types it ("1.234,5", "2.5"), read by
// shell::FLeNumeroDigitado for `decimais` decimals; nullopt when no number.
std::optional<Decimal> FQuantidadeDaGrade(const QString &texto, int decimais = -1);
// Quantities are added and compared in ten-thousandths.
std::int64_t FDezMilesimos(const Decimal &quantidade);

// Built-in texts and colours of the item statuses "01".."14"; empty for any other code (not a number
// included).
QString FDescricaoStatusPadrao(const QString &codStatus);
QString FCorStatusPadrao(const QString &codStatus);

// A colour text: "$" and hexadecimal digits whose last six are blue, green, red, or a name such as
// "clWhite". An invalid QColor for anything else.
QColor FCorDoTexto(const QString &texto);

// Status texts and colours, the database row (STATUSCE.EVENTO) first, else the built-in one.
QString FCorStatus(db::Conexao &conexao, const QString &codStatus);
QString FDescricaoStatus(db::Conexao &conexao, const QString &codStatus);
// One built-in delivery-control event; texts in UTF-8, kept as the stations know them.
struct TEventoEntrega
{
    const char *Codigo; // "01".."25"
    const char *Descricao;
    const char *Grupo;
    bool PedeSenha;
};
// The built-in events "01".."25", in order: entry n - 1 for event n.
extern const std::array<TEventoEntrega, 25> TabelaEventosEntrega;
// The built-in entry of an event; nullptr for a number outside the table.
const TEventoEntrega *FEventoEntregaPadrao(int codEvento);
// True when the event asks a release: EVENTOSCE.PEDESENHA when set, else the built-in entry's answer.
// A number the table does not hold still asks, so an unknown event is never let through.
bool FEventoPedeSenha(db::Conexao &conexao, int codEvento);
// A profile's event list ("/05/07/") permits the event when its two digits so enclosed occur in it.
bool FPerfilPermiteEvento(const QString &eventos, int codEvento);

// Parameter readers.
bool FUsaControleEntrega(db::Conexao &conexao);
bool FImportaEntregaOrc(db::Conexao &conexao);
QString PParamImprimeEntregaFinalPDV(db::Conexao &conexao);
bool FUtilizaTipoProduto(db::Conexao &conexao);
bool FEntregaItensOutraFilial(db::Conexao &conexao); // false when the query fails
QString PUnidadeCaminhao(db::Conexao &conexao);      // trimmed; empty when the query fails
// A PARAMENTREGA column by name as text; empty when the column or the row is missing or anything fails.
QString PLeParamEntrega(db::Conexao &conexao, const QString &campo);
std::int64_t FProximoIdEntregaC(db::Conexao &conexao);
std::int64_t FProximoIdEntregaI(db::Conexao &conexao);

} // namespace entregas
