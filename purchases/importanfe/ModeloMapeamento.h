#pragma once
// The window that maps an imported NF-e's items to our products, without widgets: its header fields, the
// grid's rows and modes, the checks of its fields and of "&OK", the write-back of the mapping into the
// reader and the hand-over into the purchase entry. The form binds it; the database look-ups come through
// ICadastrosMapeamento, so the model holds no connection.
#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/importanfe/DmImportaNfe.h"
#include "purchases/importanfe/MapeamentoItens.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace compras {

// The fiscal types of the drop-down box; the second is every item's default.
const QStringList &tiposFiscaisNFe();
QString FTipoFiscalPadrao();

// One row of the grid, item i of the file in row i. `referenciaOriginal` and `unidadeOriginal` (the hidden
// columns) keep the supplier's code and unit as first read.
struct LinhaGradeNFe
{
    QString codigo, referencia, produto, tipoFiscal, cfop, unidade, valorUnitario, quantidade, totalItem;
    QString referenciaOriginal, unidadeOriginal;
};

// The freight bill and additional data of "Dados Gerais", by the entry's control names, and the cash account
// and cost centre chosen there.
struct DadosGeraisNFe
{
    QString codTranspt, nomeTranspt, placa;
    QString freteConhec, especie, cifFob, sitFreteConhec, vencFreteConh, baseIcmConhec, aliqIcmConhec,
        icmConhec, numeroConhec, nopConh, obsFisc, serieFreteConhec, totalNfConhec, dtConhecFrete;
    QString stConhec, encargos, desconto; // ST outside the invoice, charges, discount
    QString contaCxa, centroCusto;
};

// What the caller sets before the start: a supplier's invoice (`transferencia` false: the emitter is looked
// up among our suppliers, items through their links) or a sister branch's transfer (the caller fills the
// supplier; the sender's item codes are our own).
struct ParametrosMapeamento
{
    bool transferencia = false;
    QString codOper, descOper;
    bool geraPagar = false;              // CDOPERC.GERAPAGAR "S"
    bool centroCustoObrigatorio = false; // PARAPAG.INFCENTROCUSTO "S"
    bool contasDebCred = false;          // PARANF.CONTASDEBCREDENTPROD "S": every cash account listed
    int decimaisValor = 2;               // PARAFAT.DECIMAISVLRENT
    QString ufFilial;                    // FILIAIS.ESTADO of the current branch
    QDate hoje;
};

// The grid's state: browsing, alteration ("A") and the rebuild of a confirmation ("C").
enum class ModoMapeamento
{
    Consulta,
    Alteracao,
    Confirmando
};

class MapeamentoNFe
{
public:
    MapeamentoNFe(TClassNFeImportaXML &leitor, ParametrosMapeamento parametros);

    TClassNFeImportaXML &leitor() { return m_leitor; }
    const ParametrosMapeamento &parametros() const { return m_parametros; }

    // Header fields as the form shows them.
    QString numeroNf, codFornec, mostraFornec, ufFornecedor;
    QString ccfop = QStringLiteral("    /    "), ccfop2 = QStringLiteral("    /    ");
    QString codPrazo, dtEntrada, totalNf;
    bool prazoHabilitado = true;
    std::array<ParcelaEntrada, 12> parcelas{};
    DadosGeraisNFe dados;

    // What the clerk is told when the window opens (duplicatas beyond the twelve instalments).
    std::vector<shell::Aviso> avisosIniciais;

    std::vector<LinhaGradeNFe> linhas;
    ModoMapeamento modo = ModoMapeamento::Consulta;
    bool confirmado = false;
    std::vector<ItemMapeado> mapa;

    // The start-up's CFOPs: the fields from the items' entry CFOPs, refused (the import cancelled) when one
    // shown is not registered; then the grid is filled.
    shell::Recusa FIniciaCfops(ICadastrosMapeamento &cadastros);
    // PPreencheGrid: the rows from the reader, the links and the map of the last confirmation.
    void PPreencheGrid(ICadastrosMapeamento &cadastros);

    // The grid's modes: "Alterar consulta", "Gravar consulta" (FValidaGrid, the entry date, the write-back
    // and the rows rebuilt) and "Cancelar" (the rows as at the last confirmation or the start).
    void PAlteraConsulta();
    RecusaGrade PConfirmaConsulta(ICadastrosMapeamento &cadastros);
    void PCancelaAlteracao(ICadastrosMapeamento &cadastros);
    // In alteration, "Código" may be typed unless it is filled and the supplier's code is linked.
    bool FCodigoEditavel(int linha, ICadastrosMapeamento &cadastros) const;
    // Enter on a filled "Código": padded, registered and on no other row (else refused and cleared), then its
    // entry unit; value and quantity from the item when the units agree, cleared when they differ.
    shell::Recusa FCodigoDigitado(int linha, ICadastrosMapeamento &cadastros);
    // A cell of value or quantity left: every filled cell of that column in its mask.
    void PFormataColuna(bool valor);

    // F12, loose instalments: refused while a term is typed.
    shell::Recusa FRecusaParcelasAvulsas() const;
    // The entry date left: blank is today; not before the invoice's emission.
    shell::Recusa FValidaDataEntrada();
    // The CFOP fields (left with Enter and at OK) and their state rule (at OK).
    shell::Recusa FValidaCFOP(ICadastrosMapeamento &cadastros);
    shell::Recusa FValidaCFOP2(ICadastrosMapeamento &cadastros);
    shell::Recusa FValidaCFOPEstado(ICadastrosMapeamento &cadastros);
    // The items' tax situations: all registered in CST, then each admitted by the first CFOP where CST_CFOP
    // lists CFOPs for it.
    shell::Recusa FValidaCSTs(ICadastrosMapeamento &cadastros);
    // The checks of "&OK" after the CSTs: the freight bill's date, the CFOPs by state, the term, the cost
    // centre and the grid.
    RecusaGrade FValidaDados(ICadastrosMapeamento &cadastros);
    // FValidaGrid over the rows (codes written back padded), then the entry date against the emission.
    RecusaGrade PValidaGrade(ICadastrosMapeamento &cadastros);
    // Whether the file's totals disagree with its items (only a warning at "&OK").
    bool FAvisaTotais() { return !TDmImpNfe::FConfereTotais(m_leitor); }

    // The grid written into the reader (our codes, values and quantities) and the map rebuilt.
    void PAtualizaLeitor();
    // The header, totals, payment, freight bill and map handed to the entry.
    void PTransfereEntrada(EntradaProdutos &e) const;

    // A value in the value mask ("###,##0." and the entry's decimals).
    QString FFormataValor(const Decimal &valor) const;

private:
    QString dataEmissao() const; // "dd/mm/yyyy"; empty when the file has none
    void preencheValores(LinhaGradeNFe &l, int item) const;

    TClassNFeImportaXML &m_leitor;
    ParametrosMapeamento m_parametros;
};

// The warning of totals that disagree.
QString FAvisoDivergenciaTotais();
// The entry CFOP of an invoice CFOP (5102 -> 1102); empty for none.
QString FCfopEntrada(const QString &cfop);

} // namespace compras
