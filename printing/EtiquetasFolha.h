#pragma once

#include "printing/EmissaoEtiquetasProduto.h"
#include "printing/EtiquetasMatriciais.h"
#include "printing/ImpressaoEtiquetas.h"

#include <vector>

namespace db {
class Conexao;
}

namespace impressao {

// The sheet kinds of the product label emission (inkjet and laser sheets, the matrix bar-code
// labels and the custom design kind), drawn by our own fixed layouts on A4 pages.
enum TipoEtiquetaFolha
{
    EtqModelo1 = 1,
    EtqModelo2 = 2,
    EtqCodPreco = 3,
    EtqDeskJet = 4,
    EtqModelo3 = 5,
    EtqMatricialBarras = 6,
    EtqModelo4 = 7,
    EtqPersonalizadaArquivo = 9
};

// The label records of products: `saltar` empty records, then each item's product as many times
// as its count, with the derived values of the labels: PRECO15DESC (price less 15 %), CODGRADE,
// DESCGRADE, CODFORNEC, FABRICANTE, NOMEEMPRESA (15 characters of the branch name) and, for a
// grade with its own bar code or price, that code as REFERENCIA and that price as PRECO; the
// branch named is `codEmpresa`.
std::vector<RegistroEtiqueta> registrosEtiquetasFolha(db::Conexao &conexao,
                                                      const std::vector<ItemImportado> &itens, int saltar,
                                                      const QString &codEmpresa);

// The labels of one sheet kind, position by position (an empty record leaves its position blank).
// Kind 5 draws the bar code of REFERENCIA when `imprimeReferencia`, else of CODPROD. An unknown
// kind gives nothing.
std::vector<OperacaoEtiqueta> planejaEtiquetasFolha(int tipo, const std::vector<RegistroEtiqueta> &registros,
                                                    bool imprimeReferencia = false);

// The bar code of a value: EAN-13 for 12 digits or 13 with a right check digit, else Code 128.
int modeloCodigoBarras(const QString &valor);

} // namespace impressao
