#pragma once
// The database side of importing a supplier's NF-e into a purchase entry: the record of the imported
// file, the entry CFOPs its items give and the check of its totals against its items. Every write joins
// the caller's transaction (the import's one unit of work) and never commits; failures reach the caller.
#include "purchases/importanfe/ImportaNFe.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace db {
class Conexao;
}

namespace compras {

// One mapped item of the import in progress: our product code, the supplier's code (cProd) and the
// fiscal type chosen for it.
struct ItemMapeado
{
    QString produto, referencia, tpFisc;
};

// What PGravaNfeImportada does with the record of an imported file.
enum class OperacaoNfeImportada
{
    Inclusao, // the file stored (a re-import of the same invoice replaces it)
    Exclusao, // the record removed with the entry
};

class TDmImpNfe
{
public:
    explicit TDmImpNfe(db::Conexao &conexao) : m_conexao(conexao) {}

    // The NF-e's totals against its items: the items' IPI and ICMS-ST within 0.01 of vIPI and vST, and
    // vNF within 0.01 of products + ST + IPI + freight + insurance + others - discount. Absent values
    // count as zero; a total absent from the file is not checked. False only warns the clerk.
    static bool FConfereTotais(TClassNFeImportaXML &leitor);
    // The entry CFOPs of the items in file order (5102 -> 1102, 6403 -> 2403, 7101 -> 3101), each once,
    // joined by "/".
    static QString FCFOPsEntrada(TClassNFeImportaXML &leitor);
    // The record of the imported file, keyed by branch, supplier and invoice number (cut to 2, 6 and 7):
    // Inclusao stores the bytes given, replacing those of an earlier import of the same invoice;
    // Exclusao removes it. Joins the caller's transaction. A record another workstation is writing at the
    // same time (its import not committed when this one began) refuses with FMensagemNfeJaImportada.
    void PGravaNfeImportada(const QString &codEmpresa, const QString &codFornec,
                            OperacaoNfeImportada operacao, const QByteArray &xml, const QString &numeroNf);
    // The same, the file read byte for byte from its path; an unreadable file throws ErroNegocio.
    void PGravaNfeImportadaArquivo(const QString &codEmpresa, const QString &codFornec,
                                   const QString &arquivoXml, const QString &numeroNf);

    // The emitter as our supplier, by its CNPJ, then its CPF (a blank document never matches): a registered
    // one has only its blank columns completed from the file; a new one is saved by the supplier's one save
    // under the next code of the numbering, inside the caller's transaction (a code another workstation took
    // first is passed over). Answers the supplier's code; empty when the emitter has no document. With the
    // codes typed by hand (PARACAD.CODFORNECEMP "M") a new emitter is refused (ErroNegocio).
    QString PCadastraEmitente(const shell::Sessao &sessao, TClassNFeImportaXML &leitor);
    // The same for a supplier already chosen: `codFornec` empty registers the emitter under `cgcCpf` and
    // `pessoaFJ` ("J" or "F").
    QString PGravaFornecedor(const shell::Sessao &sessao, const QString &codFornec, const QString &cgcCpf,
                             const QString &pessoaFJ, TClassNFeImportaXML &leitor);

    // The carrier of the file, by its CNPJ, else its CPF ("F"): a registered one has its blanks completed,
    // its city kept; a new one gets the next code. Its city (name and state) is found or registered first.
    // Answers the carrier's code; empty when the file names no carrier document.
    QString PGravaTransportadora(TClassNFeImportaXML &leitor);

    // The links of the mapped items to the supplier `codFornec`, in file order: each item whose product (the
    // reader's cProd, our code once the mapping is written back) is in `mapa` is linked by the supplier's
    // code the map keeps (produtos::PVinculaFornecedorCompra). Nothing without a supplier.
    void PGravaRelPrFo(TClassNFeImportaXML &leitor, const std::vector<ItemMapeado> &mapa,
                       const QString &codFornec);
    // What the import registers of the file's parties, in the caller's transaction: the emitter as a supplier
    // (PCadastraEmitente), the links of the mapped items and the carrier.
    struct Cadastrados
    {
        QString codFornec, codTranspt;
    };
    Cadastrados PAtualizaCadastros(const shell::Sessao &sessao, TClassNFeImportaXML &leitor,
                                   const std::vector<ItemMapeado> &mapa);
    // The product linked to the supplier's code of it: "P" our code, "R" the supplier's code; empty when
    // not linked or for another letter.
    QString PBuscaRelPrFo(const QString &codProdFornec, const QString &codFornec, QChar tipo);
    // Our product by its code, zero-padded to 6.
    bool FExisteProduto(const QString &codProd);
    // The product's entry unit (code zero-padded to 6); empty when not registered.
    QString PBuscaUnidadeEntrada(const QString &codProd);

    // The mapped item of our product `produto` (exact): "P" its product, "R" the supplier's code, "T" its
    // fiscal type; empty when not mapped or for another letter.
    static QString PBuscaDadosProduto(const std::vector<ItemMapeado> &dados, const QString &produto,
                                      QChar tipo);

private:
    db::Conexao &m_conexao;
};

// "NF-e já importada.": the supplier's invoice is entered already, or being entered by another workstation.
QString FMensagemNfeJaImportada();

// A document of the file (CNPJ, CPF, CEP, telephone, state registration) without ".", "-" and "/".
QString FDocumentoLimpo(const QString &texto);
// The message of a new emitter while supplier codes are typed by hand.
QString FMensagemEmitenteSemCodigo(const QString &documento);

// An amount of the file (decimal point or comma); blank is zero; anything else not a number throws
// ErroNegocio naming it.
Decimal FValorNFe(const QString &texto);

} // namespace compras
