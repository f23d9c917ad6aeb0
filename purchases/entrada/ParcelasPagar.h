#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/financeiro/LinhasParcelas.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

// "Contas a Pagar da NF": the up to twelve payable instalments typed for an entry without a payment term
// (or for an imported NF-e), their checks as each field is left and at "&Ok", and the compaction of the
// empty rows. Pure: what the database says (the supplier's documents already payables, the parameters)
// comes in as values.
namespace compras {

inline constexpr int kParcelasPagar = 12;

inline const QString kTituloParcelasPagar = QStringLiteral("Contas a Pagar da NF");
inline const QString kCabecalhoParcelasPagar =
    QStringLiteral("Entre com o valor e os vencimentos das parcelas");
inline const QString kMsgDataInvalidaParcela = QStringLiteral("Data inválida!");
inline const QString kMsgDocumentoJaDigitado = QStringLiteral("Documento já digitado!");
inline const QString kMsgTotalParcelasNota =
    QStringLiteral("Valor total das parcelas não bate com o valor total da nota.");
inline const QString kMsgTotalParcelasNFe = QStringLiteral(
    "Total do(s) valor(es) informado(s) para a(s) parcela(s) não podem ser diferente do total na nota!");

// The entry's dialog or the NF-e import's: the differences between the two.
enum class VarianteParcelasPagar
{
    Entrada,
    ImportacaoNFe,
};

// The field names of row i (0-based).
QString FCampoVencParc(int i);
QString FCampoVlrParc(int i);
QString FCampoDoctoFornec(int i);

class ModeloParcelasPagar : public shell::LinhasParcelas<kParcelasPagar>
{
public:
    explicit ModeloParcelasPagar(VarianteParcelasPagar variante = VarianteParcelasPagar::Entrada);

    VarianteParcelasPagar variante;
    // PARAPAG.PERMITEPARCELASPAGARDATASIGUAIS "S": an instalment may fall due on the day of the one before.
    bool datasIguais = false;
    // The entry's variant: PARANF.GERARPAGARDTENTRADA "S" measures the due dates from the entry date.
    bool pelaEntrada = false;
    // The earliest due date allowed (the issue or entry date, the import's reference); none: not checked.
    QDate referencia;
    // What the instalments must add up to (the entry: TotalNf less DescBoleta).
    Decimal alvo;
    // Which rows take typing; row 1 always does.
    std::array<bool, kParcelasPagar> habilitada{};
    // The last "&Ok" stopped on a Yes to typing a missing due date (the entry then clears its
    // items-changed mark).
    bool vencimentoPedido = false;

    // The document's width: 15 in the entry's dialog, 20 in the import's.
    int larguraDocumento() const;
    // The caller's instalments into the rows, then the rows after filled ones opened (PCamposEnabled 99).
    void carrega(const std::array<ParcelaEntrada, kParcelasPagar> &parcelas);
    // N 1..11 opens row N+1; 99 every row with a value; other values nothing.
    void PCamposEnabled(int n);
    // Rows max(N, 2)..12 closed.
    void PCamposNaoEnabled(int n);
    // Every row blank, value 0, no document.
    void PCamposLimpa();

    // Leaving the due date of row i (0-based): the text completed; an invalid date refused and cleared;
    // one before the reference refused with its message and cleared, though the rows go on opening
    // (`passou`). Then, for rows after the first, the order against the rows before (FValidaDatas), and
    // the next row opened when it passes.
    struct SaidaData
    {
        shell::Recusa recusa;
        bool passou = true;
    };
    SaidaData FSaidaVencimento(int i, const QDate &hoje, int anoBase);
    // Row n (1-based) against rows 1..n with a due date, in order; a refusal clears row n's date.
    shell::Recusa FValidaDatas(int n);
    // Leaving the document of row i: another row's same document is refused and emptied.
    shell::Recusa FValidaDocumento(int i);

    // "&Ok": every check in order; the questions about a value without a due date through `respostas`.
    // Accepted, the rows compacted are written into `parcelas`; refused, `parcelas` is left as it was.
    // `jaCadastrados`: the documents typed that are already payables of the supplier (the entry's
    // variant refuses them).
    shell::Recusa BtOkClick(const QStringList &jaCadastrados, const shell::Respostas &respostas,
                            std::array<ParcelaEntrada, kParcelasPagar> &parcelas);
    // Esc: true when the dialog closes (a first value of 0 clears the rows first); false keeps it open.
    bool FEscFecha();

private:
    QDate dataDaLinha(int i) const;
};

// The header's "Parcelas" (BtParcelasClick) before the dialog opens: refused while a term is keyed, without
// the invoice total or its dates, or while PARAPAG lacks its column (`colunaDatasIguais`).
shell::Recusa FPodeAbrirParcelas(const EntradaProdutos &e, bool colunaDatasIguais);
// Where the focus goes once the dialog closes: the series, the model, or, with the cash account on
// screen, the species or the issue date (the first enabled); empty for none.
QString FFocoAposParcelas(const EntradaProdutos &e);

// The question of a value typed without its due date (row n, 1-based).
QString FPerguntaParcelaSemVencimento(VarianteParcelasPagar variante, int n);

} // namespace compras
