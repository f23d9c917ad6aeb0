#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// The entry's fiscal books ("Livros Fiscais"): the amounts proposed for the ICMS and IPI entry books, their
// balances, the confirmation's checks and the header columns written.
namespace compras {

inline const QString kMsgLivroIcmsIncoerente =
    QStringLiteral("O valor final não pode ser diferente de zero, pois, o livro fiscal de entrada\rficará "
                   "incoerente ! Verifique os valores.");
inline const QString kMsgLivroIpiIncoerente = QStringLiteral(
    "O valor final de IPI não pode ser diferente de zero, pois, o livro fiscal de entrada\rficará "
    "incoerente ! Verifique os valores.");
inline const QString kMsgLivroSemCabecalho =
    QStringLiteral("Não localizou o registro do NfEntrC ao gravar Livros Fiscais.");
inline const QString kMsgErroLivros = QStringLiteral("Erro ao gravar os dados do livro fiscal\rMotivo: ");

// The nine amounts of the two books (2 decimals each).
struct LivrosEntrada
{
    Decimal valorContabil, baseIcm, isentoIcm, outrasIcm;
    Decimal valorContabilIpi, baseIpi, ipi, isentoIpi, outrasIpi;
    bool livroIpi = true; // GeraLivroIPI other than "2"
    // "Este valor deve ser zero !" of each book.
    Decimal valorFinal() const;
    Decimal valorFinalIpi() const;
};

// One item as the IPI book reads it.
struct ItemLivro
{
    Decimal quantidade, precoNf, descVlr, aliqIpi;
};

// What the proposal reads of the header and the operation.
struct CabecalhoLivros
{
    Decimal totalNf, baseIcmNota, totalIpi, freteNf, encargos, ipiEncargos, descPerc;
    QString geraLivros, geraLivroIpi; // CDOPERC
    bool ipiIncideFrete = false;
    QString consideraDescontoIPI;
};

// PCarregaLivrosFiscais: the books as proposed.
LivrosEntrada PCarregaLivrosFiscais(const CabecalhoLivros &c, const std::vector<ItemLivro> &itens);

// FConfereLivrosFiscais: each book's final value, rounded to 2, must be 0 (the field to focus named). The
// ICMS book is checked whatever DescontoAbateIcms says; the IPI book is checked unless it is not kept.
shell::Recusa FConfereLivrosFiscais(const LivrosEntrada &l);

// PGravaLivrosFiscais: the header's book columns and FINALIZADO "S", inside the caller's transaction; a
// header that vanished throws kMsgLivroSemCabecalho.
void PGravaLivrosFiscais(db::Conexao &conexao, const QString &codEmpresa, const QString &codFornec,
                         const QString &numeroNf, const LivrosEntrada &l);

} // namespace compras
