#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The field rules the order printouts share: the layout interpreter of the counter order and
// the order printout by a named layout read their values through these.
namespace pdv {

// "###,###,##0." followed by Decimais "0".
QString CasasDecimais(int decimais);

// A layout row's Tamanho applied to a text: negative keeps the last characters, positive the
// first, 0 the whole text.
QString FCortaTamanho(const QString &valor, int tamanho);

// The amount in words in three lines of Largura (35 when 0 or less), each broken at a blank and
// without its trailing blank; what does not fit in three lines is not printed.
std::array<QString, 3> ValorExtenso(const Decimal &valor, int largura);
std::array<QString, 3> FLinhasExtenso(const QString &texto, int largura);
// An "Extenso" row's line, filled on the right with "*" up to Tamanho (a longer line whole).
QString FPreencheExtenso(const QString &linha, int tamanho);

// What the sale's closing record took, for the payment text.
struct PagamentosEncerramento
{
    Decimal vlrCheque, vlrChPreDatado, vlrFinanc, vlrConvenio, vlrReceber, vlrDinheiro;
    // The agreements' names (empty when the agreement is not registered).
    QStringList convenios;
};

// "FORMA DE PAGAMENTO": the kinds taken, joined by " + " (cash named only beside another kind);
// without a closing record, or cash only: the term's description ("PRAZO " + code when it has
// none), "A VISTA" without a term.
QString FFormaPagamento(const std::optional<PagamentosEncerramento> &encerramento, const QString &codPrazo,
                        const QString &descricaoPrazo);

// One receivable of the order, and its printed row: number, due date or "A VISTA", value net of
// its discount.
struct TituloImpressao
{
    QString codDocto;
    QDate emissao, vencimento;
    Decimal valor, desconto;
};
using LinhaReceber = std::array<QString, 3>;
inline constexpr int kMaxLinhasReceber = 25;
struct MatrizReceber
{
    std::vector<LinhaReceber> linhas; // at most kMaxLinhasReceber
    QString aviso;                    // set when titles were left out
};
MatrizReceber MatrizDocuRec(const std::vector<TituloImpressao> &titulos);

// The pages of an order by user layout: P item slots per page ("Qtd. De Itens"), H more on every
// page after the first ("Qtd. De Itens Cabec"), F more on every page ("Qtd. De Itens Rodape").
struct PaginacaoPedido
{
    int itensPorPagina = 10, itensCabecalho = 0, itensRodape = 0;
    int vagas(int pagina) const;  // the item slots of page 1, 2, ...
    int paginas(int itens) const; // at least 1
};

} // namespace pdv
