#pragma once

#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How the items of an order take the printed lines of a pre-printed invoice, and how many invoices
// they make: the texts cut to a width, the serial-number and description lines of an item, the item
// lines of a form, and the items of each invoice. Pure functions: the invoicing run reads the layout
// and the items and asks these.
namespace faturamento {

// The serial numbers of an item as printed under it and written into its description.
inline const QString kPrefixoSeries = QStringLiteral("No.Serie(s) -> ");
// A serial text takes one printed line per so many characters.
constexpr int kCaracteresLinhaSeries = 110;

// FQuebraTexto: each line of the text no longer than the width is kept; a longer one is cut into
// pieces of the width (the rest trimmed before each piece). A width below 1 cuts nothing.
QStringList FQuebraTexto(const QString &texto, int largura);

// FJuntaLinhas: the lines joined by single blanks, trimmed at both ends (blanks inside kept).
QString FJuntaLinhas(const QStringList &lista);

// An item's free description (PRDNCAD) as stored; DescLivre null is none.
struct DescricaoPrdNCad
{
    QString linha1, linha2, linha3;
    std::optional<QString> descLivre;
};

// The text of an item's description: DescLivre when given, else its three lines without the blank
// lines at the end, joined into one; without a row the product's description, trimmed at the right.
QString FTextoDescricaoItem(const std::optional<DescricaoPrdNCad> &prdNCad, const QString &descricaoProduto);

// FLinhasDescricaoItem: the extra lines the text takes cut to the width (0 when it fits, or for a
// width below 1: no free description).
int FLinhasDescricaoItem(const QString &texto, int largura);

// FRetSeries's text: the serials trimmed and joined by " / "; empty when there are none.
QString FJuntaSeries(const QStringList &series);
// The printed text of an item's serials: the prefix and the serials; empty without serials.
QString FTextoSeriesItem(const QStringList &series);
// The lines a printed serial text takes: 0 for none, one per 110 characters begun.
int FLinhasSeries(const QString &textoSeries);

// PGravaSeriesDescricao's rows: the first three pieces of 50 characters (each trimmed) of the text,
// and the whole text cut to DescLivre's 250.
struct LinhasDescricao
{
    QString linha1, linha2, linha3, descLivre;
};
LinhasDescricao FLinhasDescricaoSeries(const QString &textoNovo);

// Invoices for so many printed lines: one per LinhasItens begun, at least one (an electronic invoice
// may have no item lines: then one).
int FPaginasPorLinhas(int linhas, int linhasItens);

// The lines of one order item as the invoice writer meets them.
struct LinhasItemNota
{
    int series = 0;        // the serial text's lines, counted before the fit
    int extras = 0;        // lot, ANVISA and description lines below the item
    bool proposta = false; // printed with the quote's proposal: no line of its own
};

// What puts extra lines below an item (FGravaItemNota): its lot line when the layout prints lots and
// the item has lot rows (LOTEMOVBAIXA, or LOTES "01" for an entry "A"), its ANVISA line under
// PARAFAT.UsaAnvisa, and the free description cut to the layout's "DESCRICAO AVULSA" width.
struct ExtrasItemNota
{
    bool imprimeLote = false; // the layout's lot row on a line above 0
    bool temLote = false;
    bool usaAnvisa = false, temAnvisa = false;
    int larguraDescricao = 0;
    QString textoDescricao{}; // FTextoDescricaoItem
};
// With the lot line among the extras, FLinhasDoPedido and FDistribuiItensNotas already count what
// PCalNumPaginasLote adds: a caller uses one or the other, never both.
int FLinhasExtrasItem(const ExtrasItemNota &e);

// PCalculaLinhasItens's count: each item's line, its serial and description lines.
int FLinhasDoPedido(const std::vector<LinhasItemNota> &itens);

// The items of each invoice (indexes, in order): an item goes on the current invoice while its
// lines fit (NotaUnica: all on one); one that does not fit starts the next invoice. An item taller
// than a whole form goes alone on a fresh one, so that no item is ever left out or loops forever.
std::vector<std::vector<int>> FDistribuiItensNotas(const std::vector<LinhasItemNota> &itens, int linhasItens,
                                                   bool notaUnica);

// The services layout: the service items go on service invoices of LinhasServico lines each, in
// order; an item whose lines would take the running sum past them starts the next one (the sum
// restarts with it). LinhasServico below 1: all on one. No services: none.
std::vector<std::vector<int>> FDistribuiServicosNotas(const std::vector<int> &linhasPorServico,
                                                      int linhasServico);

// The lines one service item takes on the services layout: the lowest of its printed rows (at least
// 1), the free description counting the lines its text takes at the row's width (40 when 0).
struct LinhaServicoItem;
int FLinhasItemServico(const std::vector<LinhaServicoItem> &linhas, const QString &descricao);

// PCalNumPaginasAnvisa: Linhas grows by one per item with ANVISA data; the pages are the lines per
// form begun, recounted by laying the items out (an item with ANVISA data takes two lines) when more
// than one. LinhasItens below 1 gives one page.
int PCalNumPaginasAnvisa(const std::vector<bool> &itensComAnvisa, int linhasItens, int &linhas);

// The invoice count of an order: a complement, an NF-e adjustment of an entry (type "A" with
// NfeAjuste "3") and NotaUnica make one; otherwise the larger of the pages the lines give and the
// invoices the items' fit needs (with the services layout, the service invoices when more).
struct ContagemNotas
{
    int linhas = 0;
    int linhasItens = 0;
    int notasPelaDistribuicao = 1;
    int notasServico = 0; // the services layout's invoices (FDistribuiServicosNotas), when larger
    bool complemento = false;
    bool ajusteEntrada = false;
    bool notaUnica = false;
};
int FQuantidadeNotas(const ContagemNotas &c);

// PlacaKeyPress: a plate is three letters and four digits. With the whole plate selected only a
// letter passes; while the text has up to two characters only letters; from the third on only digits
// (backspace and Enter always pass).
bool FPlacaAceitaTecla(const QString &texto, int tamanhoSelecao, QChar tecla);

// One line of the item-cost array: the item written on that line of the invoice.
struct CustoItemNota
{
    QString codProd, codGrade;
    Decimal quantidade, precoUnit, total;
};

// vfCalcCusto: one entry per line of the invoice, cleared at each invoice start.
class CustosNota
{
public:
    void dimensiona(int linhas);
    void limpa(); // PLimpaCalcCustoNF: every entry empty, the size kept
    // The item of line `linha` (from 1); outside the array ErroNegocio with the internal error.
    void registra(int linha, const QString &codProd, const QString &codGrade, const Decimal &quantidade,
                  const Decimal &precoUnit);
    const std::vector<CustoItemNota> &entradas() const { return m_entradas; }

private:
    std::vector<CustoItemNota> m_entradas;
};

// PGravaCusto's price: E × (Total / ValorImportacao) / Quantidade + PrecoUnit, E the freight, other
// expenses, insurance and IPI of the invoice; none for an entry without quantity or an invoice
// without import value (it would divide by zero: the cost is left as it was).
std::optional<Decimal> FCustoItemNota(const CustoItemNota &item, const Decimal &despesas,
                                      const Decimal &valorImportacao);

} // namespace faturamento
