#pragma once

#include "registers/LayoutImpressao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The field rules every printout by a layout table shares (invoice, service area, order,
// duplicata): number masks, the numeric rendering, sizes, the amount in words and the instalments.
namespace faturamento {

// "###,###,##0." followed by Decimais "0" (no decimal part for 0 or less).
QString CasasDecimais(int decimais);

// The mask up to its end or its first ";": a letter or digit is the place of the next character of
// Valor (a blank once Valor is used up), any other character is copied.
QString FAplicaMascara(const QString &mascara, const QString &valor);

// A field's size marker: the field filled with "*", so that a number too wide for its field is never
// printed with its leading digits cut.
QString FMarcaEstouro(int tamanho);

// The numeric rendering of a layout field: Valor through the mask; with Tamanho 1 or more, blanks in
// front up to Tamanho, and the overflow marker when the text is wider.
QString FRenderizaNumero(const QString &mascara, const Decimal &valor, int tamanho);

// Tamanho applied to a text: negative keeps the last characters, positive the first, 0 the whole.
QString FCortaTamanho(const QString &texto, int tamanho);

// FAjustaTamanho: 0 unchanged; positive blanks behind up to Tamanho, cut to its first Tamanho;
// negative blanks in front up to -Tamanho, cut to its last -Tamanho.
QString FAjustaTamanho(const QString &texto, int tamanho);

// FFormataValorServico: "#,##0." and Decimais zeros, right-aligned in Tamanho (a positive size right
// aligns numbers), the overflow marker when wider.
QString FFormataValorServico(int tamanho, int decimais, const Decimal &valor);

// A text matrix of 651 rows by 11 columns: instalment tables and amounts in words.
class TMatrizTexto
{
public:
    static constexpr int kLinhas = 651, kColunas = 11;
    TMatrizTexto();
    QString celula(int linha, int coluna) const;
    void define(int linha, int coluna, const QString &texto);
    void limpa();

private:
    std::vector<QString> m_celulas;
};

// The words of an amount in three lines of Largura (35 when 0 or less), broken at blanks; a word
// wider than a line is cut hard; what does not fit in three lines is not printed. With
// `fimComoPalavra` the end of the text right after a full window counts as no blank, so a text that
// ends exactly at the width still moves its last word to the next line (the several orders' form).
std::array<QString, 3> FLinhasExtenso(const QString &texto, int largura, bool fimComoPalavra = false);
// The amount rounded to cents in words (upper case, "Real"/"Reais") in three lines; throws
// ErroNegocio for a negative amount.
std::array<QString, 3> ValorExtenso(const Decimal &valor, int largura, bool fimComoPalavra = false);
// The same into rows 1 to 3, column 0, of the matrix.
void ValorExtenso(TMatrizTexto &destino, const Decimal &valor, int largura, bool fimComoPalavra = false);
// An "Extenso" line filled with "*" up to Tamanho.
QString FPreencheExtenso(const QString &linha, int tamanho);

// One receivable of the order as the instalment table reads it (DOCUREC).
struct TituloMatriz
{
    QString codDocto;
    QDate vencimento;
    Decimal valorDocto, valorDesc;
};

// What the instalment table takes besides the titles.
struct OpcoesMatrizDocuRec
{
    QDate dataMovimento;        // a due date on it prints "A VISTA"
    Decimal descontoFinanceiro; // DescRec, shared among the titles under DescFinancNF "S"
    bool descFinancNF = false;
    // One set of receivables per invoice: only the titles whose document begins with this number.
    QString numNfFiltro;
    // The quote's loose instalments (due text, value) when PrazoPrioridadeParcAvulsa is set and the
    // first title has no document; up to 6, an empty due text leaves its row empty.
    std::optional<std::vector<std::pair<QString, Decimal>>> parcelasAvulsas;
    // The due dates the invoicing computed where it stored no receivable (PARATLM.ImpVenctoNfSemCR):
    // printed, without the discount's share, when the order has no titles.
    std::vector<TituloMatriz> semReceber;
};

// MatrizDocuRec: row r is instalment r (column 1 document, 2 due date or "A VISTA", 3 value). The
// matrix is always cleared first, so an order without receivables never prints another's.
void MatrizDocuRec(TMatrizTexto &matriz, const std::vector<TituloMatriz> &titulos,
                   const OpcoesMatrizDocuRec &opcoes);

// The observation block and the additional lines of an invoice, prepared from the two memos' texts.
struct MemosImpressao
{
    // Every observation line; the lines after the first preceded by "\r\n" and as many blanks as the
    // column, so that the text written once at the column prints as an aligned block.
    QString textoObservacao;
    int linhasObservacao = 0; // 0..255
    int colunaObservacao = 10;
    std::array<QString, 8> linhasAdicionais;
};

// PCarregaMemos: the observation by the layout row "Tamanho Obs" (width, 60 when 0 or missing; column,
// 10 when below 1), each memo line cut to the width unless it holds the orders' list
// (`pedidosNaObservacao`, taken whole); the additional lines by "Qtd. Colunas Adic." (width, 60 when
// missing) and "Qtd. Linhas Adic." (how many, 8 when missing). The memos are read, never changed, so a
// print that fails keeps what the clerk typed.
MemosImpressao PCarregaMemos(const std::vector<cadastros::LinhaLayout> &layout, const QString &observacao,
                             const QString &dadosAdic, bool pedidosNaObservacao);

// Names compared as the layouts store them: upper case, with "í"/"Í" as "i" and "ç"/"Ç" as "c".
QString FNomeComparado(const QString &nome);

// A text of a layout field that is read as a number: blank is 0, thousands dots dropped; none when it
// is no number.
std::optional<Decimal> FNumeroDoTexto(const QString &texto);

} // namespace faturamento
