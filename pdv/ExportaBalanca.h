#pragma once

#include "products/Produto.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// The product files of the labelling scales: the product and sector files of one family
// ("CADTXT.TXT", "SETORTXT.TXT") and the item file of the other ("TXITENS.TXT"). Fixed-width lines
// in the code page of the scales' programs, each ended by CR LF, one per product whose reference
// begins with the branch's scale identifier.
namespace pdv {

// The branch's bar-code settings (PARAMPDV); a branch without its row gives empty and zeros.
struct ParamBalanca
{
    QString idenBalanca; // IDENBALANCACODBARRA
    int digsRef = 0;     // DIGSREFCODBARRA
    int tamCodEnvio = 0; // TAMCODENVIO
    int digsPrBalanca = 0;
    int decimais = 0; // DECIMAISCODBARRA
};
ParamBalanca FLeParamBalanca(db::Conexao &conexao, const QString &codEmpresa);

// The labels of the four free product fields (PARACAD.CampoLivreProd1..4).
using RotulosLivres = std::array<QString, 4>;
RotulosLivres FRotulosLivres(db::Conexao &conexao);

// What one export writes from: read once, both files of the family walk the same products.
struct DadosBalanca
{
    ParamBalanca param;
    RotulosLivres rotulos;
    std::vector<produtos::ProdutoBalanca> produtos;
};
DadosBalanca FLeDadosBalanca(db::Conexao &conexao, const QString &codEmpresa);

// Without an identifier every product would go to the scale, each under a code of zeros.
shell::Recusa FRecusaBalanca(const ParamBalanca &param);

// Shelf life in days: the free field whose label is "VALIDADE" (the last such one), up to its first
// blank; 0 when no label matches or a matching field holds no number there.
int FValidadeProduto(const RotulosLivres &rotulos, const produtos::ProdutoBalanca &produto);
// The product file's code: 6 digits from the reference's 2nd character.
QString FCodigoCadTxt(const ParamBalanca &param, const QString &referencia);
// The sector and item files' code: TamCodEnvio digits from the character after the identifier.
QString FCodigoEnvio(const ParamBalanca &param, const QString &referencia);

// The lines, without their CR LF.
QString FLinhaCadTxt(const ParamBalanca &param, const RotulosLivres &rotulos,
                     const produtos::ProdutoBalanca &p);
QString FLinhaSetorTxt(const ParamBalanca &param, const produtos::ProdutoBalanca &p);
QString FLinhaTxItens(const ParamBalanca &param, const RotulosLivres &rotulos,
                      const produtos::ProdutoBalanca &p);

enum class ArquivoBalanca
{
    CadTxt,
    SetorTxt,
    TxItens
};
// "CADTXT.TXT", "SETORTXT.TXT", "TXITENS.TXT".
QString FNomePadrao(ArquivoBalanca arquivo);
// The whole file; Passo runs after each product with how many are done.
QByteArray FConteudoArquivo(ArquivoBalanca arquivo, const DadosBalanca &dados,
                            const std::function<void(int)> &passo = {});
// Writes the file at Caminho, replacing one that exists only once the new one is whole. Empty
// when written, else the text to show; a failure never passes for a file written.
QString FGravaArquivoBalanca(const QString &caminho, ArquivoBalanca arquivo, const DadosBalanca &dados,
                             const std::function<void(int)> &passo = {});

// The folder the save dialog starts in: the configured one, else Padrao; where that folder does
// not exist here (a drive letter on this system), Casa.
QString FPastaExportacao(const QString &configurada, const QString &padrao, const QString &casa);

} // namespace pdv
