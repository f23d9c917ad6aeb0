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

// The amount in words of an order (empty for 0 or less).
QString FTextoExtenso(const Decimal &valor);

// The amount in words handed out to the layout's "Extenso" rows in their order, each row taking
// the next piece at its own width: cut at the width, not at words; a piece that starts with a
// blank starts one character later; a piece shorter than the width (an empty one after the text
// ran out included) gets asterisks on the right, one more than its free places, so that nothing
// can be written after it. A row without a width takes the rest of the text. At most
// kMaxLinhasExtenso pieces per copy; completo() says whether the text went out whole.
inline constexpr int kMaxLinhasExtenso = 3;
class LinhasExtenso
{
public:
    explicit LinhasExtenso(QString texto) : m_texto(std::move(texto)) {}
    // The next piece; nullopt beyond the kMaxLinhasExtenso-th row.
    std::optional<QString> proxima(int largura);
    bool completo() const { return m_inicio >= m_texto.size(); }
    int linhas() const { return m_linhas; }

private:
    QString m_texto;
    qsizetype m_inicio = 0;
    int m_linhas = 0;
};

// A promissory note's amount in words, filled on the right with "*" up to Tamanho (a longer text
// whole).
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
