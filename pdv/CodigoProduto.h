#pragma once

#include "pdv/EntradaItem.h"
#include "pdv/TransacaoPdv.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the code column of the counter order's grid stands for (FProcCodProd): product codes,
// references, bar codes, grade bar codes, code plus grade and scale labels, through a
// product-lookup port; the refusals of the line and the price and quantity it starts with.
namespace pdv {

// The product columns the resolution reads.
struct ProdutoPdv
{
    QString codProd, descricao, unidade, referencia, tipoProd, codGrupo, codProdBaixa;
    bool ativo = true, bloqueado = false, controleSerie = false, controleLote = false;
    int grade = 0;
    Decimal multiplo;
    PrecosProduto precos;
};

// The look-ups. Every one binds the text it is given.
class IConsultaProdutos
{
public:
    virtual ~IConsultaProdutos() = default;
    // The product of that code (as given: the caller pads it).
    virtual std::optional<ProdutoPdv> porCodigo(const QString &codProd) = 0;
    // The products whose REFERENCIA equals the text.
    virtual std::vector<ProdutoPdv> porReferencia(const QString &referencia) = 0;
    // The products whose REFERENCIA begins with the text.
    virtual std::vector<ProdutoPdv> porInicioReferencia(const QString &prefixo) = 0;
    // The configured key order of the sale screens (active products only); `codigo` may be
    // rewritten and `chave` names the key that matched.
    virtual std::optional<ProdutoPdv> porChaves(QString &codigo, int tecla, QString &chave) = 0;
    // RELACIONAREFANT: the current reference of an old one.
    virtual std::optional<QString> referenciaAtual(const QString &antiga) = 0;
    // PRODGRADE.CODBARRA: the product and grade of a grade's bar code.
    virtual std::optional<std::pair<QString, QString>> gradePorCodBarra(const QString &codBarra) = 0;
    // The stock available of the product and grade in the branch.
    virtual Decimal estoqueDisponivel(const QString &codProd, const QString &codGrade) = 0;
};

struct AchadoProduto
{
    ProdutoPdv produto;
    QString chave; // "Código Produto", "Referência", ...
    QString codigo;
    std::vector<ProdutoPdv> mesmaReferencia; // every product of a reference match
};

// A scale label's product: the first whose reference begins with the label's reference part.
std::optional<AchadoProduto> FBuscaProdutoBalanca(IConsultaProdutos &consulta, const QString &codigo,
                                                  const LayoutEtiqueta &layout);
// The reference look-up: up to 6 characters a product code (with Enter, padded to 6); longer
// texts a reference (first 20), a 12-digit code with "0" in front, 14 or more characters 2..14;
// finally an old reference's current one.
std::optional<AchadoProduto> FBuscaProdutoGbrs(IConsultaProdutos &consulta, const QString &codigo,
                                               bool enter);

// What the resolution takes from the order and its settings.
struct ContextoCodigo
{
    bool buscaInteligRef = false; // PARATLM.BuscaInteligRef
    bool controleGrade = false;   // PARAFAT.ControleGrade
    QString validarEstoque;       // PARAFAT.VALIDARESTOQUEPDV "S", "A"
    QString alteraPrecoPdv;       // PARAFAT.AlteraPrecoPdv
    QString grupoCombustivel;     // the fuel group, refused here
    bool importandoOrcamento = false;
    bool avisaSemEstoque = true;
    bool forcaPreco = false;
    bool enter = true;
    QString tpOperacao; // CDOPERC.TPOPERACAO of the order's operation
    // FProdutoRepetido for the resolved code (the same product and grade already on the order).
    std::function<bool(const QString &codProd)> produtoRepetido;
    LayoutEtiqueta etiqueta;
    QDate data;
    Decimal taxaAumento;
};

// The resolved line, or the refusal.
struct ResolucaoCodigo
{
    shell::Recusa recusa;
    bool linhaRecusada = false; // a quote import skips the line
    bool semEstoque = false;
    std::optional<ProdutoPdv> produto;
    QString chave;
    QString codigo;             // what the code cell holds after the resolution
    QString codGrade;           // a grade found by bar code or code plus grade
    bool completaLinha = false; // the grade and quantity steps run by themselves
    bool etiqueta = false;
    std::optional<Decimal> quantidade; // from a label
    std::vector<shell::Aviso> avisos;
    std::vector<ProdutoPdv> escolhaReferencia; // several products of one reference to pick from
};

// FProcCodProd over the typed or scanned text.
ResolucaoCodigo FProcCodProd(IConsultaProdutos &consulta, const QString &texto,
                             const ContextoCodigo &contexto);

// The look-ups on the database, through the products area's face.
std::unique_ptr<IConsultaProdutos> FConsultaProdutosBanco(db::Conexao &conexao, const QString &filial,
                                                          const QString &precoPorFilial);

// The branch's COMPPROD row of the product and grade, created with zeros when missing: inside
// the caller's transaction when one is open (a save), else in a short one of its own. Whether
// it was created.
bool PGaranteCompProd(db::Conexao &conexao, const QString &filial, const QString &codProd,
                      const QString &codGrade);

} // namespace pdv
