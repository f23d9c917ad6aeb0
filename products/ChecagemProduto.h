#pragma once

#include "products/GravaProduto.h"
#include "products/ProdutoModelo.h"
#include "products/VerificacoesProduto.h"
#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The product form's checks over the product being edited: the stock controls (grade, lot,
// serial and product to deduct exclude each other), the grades to deduct, the related goods
// product of a service, each field's check when it is left with Enter and the chain of Ok.
// Nothing here shows a refusal: the form shows it and focuses its field. Fields a check changes
// (padded codes, emptied fields) are changed in the model.
namespace produtos {

// What the form knows beyond the model.
struct EstadoProduto
{
    bool okComFoco = false;             // the checks run from Ok
    int gradeAnterior = 0;              // kind confirmed by the grade button (0 none)
    bool gradeConfirmada = false;       // the grade button ran during this edit
    bool gradeBaixarHabilitado = false; // "Grade Baixar" (set by the product-to-deduct check)
    QString codProdBaixaRelacao;        // the product to deduct the grade relation was made for
    bool focoNaListaAtividade = false;  // the focus went to the activity or list look-up
    bool focoNaListaFamilia = false;
};

// The stored row of a product, as the checks compare it.
struct ProdutoGravado
{
    bool existe = false;
    QString descricao, tipoProd, codProdBaixa, controleSerie, controleLote;
    int grade = 0;
    bool fracionado = false;
};
ProdutoGravado FProdutoGravado(db::Conexao &conexao, const QString &codProd);

// ---- lookups
bool FTemMovimentoSerie(db::Conexao &conexao, const QString &codProd);
// Ledger rows of the product in the branch under any of the grades.
bool FExisteMovimentoGrade(db::Conexao &conexao, const QString &codProd, const QStringList &grades,
                           const QString &codEmpresa);
bool FComponenteDeKit(db::Conexao &conexao, const QString &codProd);
bool FProdutoKit(db::Conexao &conexao, const QString &codProd);
// The stored grade codes of a product, in order.
QStringList FGradesGravadas(db::Conexao &conexao, const QString &codProd);
// More than one sale unit (PRODUNID, or the pending ones): the product to deduct is disabled.
bool VerificaUnidades(db::Conexao &conexao, const ProdutoModelo &m);

// ---- stock controls ("GRADE", "LOTE", "SERIE", "CODPRODBAIXA" / "PRODUTOBAIXAR")
shell::Recusa FControlesCompativeis(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m,
                                    const QString &controle);
shell::Recusa FBaixadoPorOutro(db::Conexao &conexao, ProdutoModelo &m, const QString &controle);
shell::Recusa FValidaProdutoBaixa(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m);
shell::Recusa ControleLoteExit2(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m);
shell::Recusa ControleSerieExit2(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m);
shell::Recusa FatorConvBaixaExit2(db::Conexao &conexao, ProdutoModelo &m);
shell::Recusa MultDivBaixaExit2(ProdutoModelo &m);
// "Fracionado" ticked with serial or lot control "S": refused, and it is unticked.
shell::Recusa FPodeMarcarFracionado(const ParametrosProduto &p, ProdutoModelo &m);
// The delivery-batch limits, when in use: the first may not exceed the last.
shell::Recusa FValidaLoteEntrega(const ParametrosProduto &p, const ProdutoModelo &m);
// The product to deduct: registered, not a service nor the product itself, acceptable, of the
// same grade kind; sets whether "Grade Baixar" is enabled and carries the movement warnings.
// Left with Enter (not from Ok), a code other than the one the grade relation was made for
// brings its relation: the stored code the stored links, another code the equal-code pairs.
shell::Recusa CodProdBaixaExit2(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m,
                                EstadoProduto &e);
// Warnings when the product to deduct changes on a product that moved stock in the branch.
std::vector<shell::Aviso> PAvisaMovimentoBaixa(db::Conexao &conexao, const ParametrosProduto &p,
                                               const ProdutoModelo &m, const EstadoProduto &e);
// A grade kind (1..3) may be ticked; a refusal unticks it (or puts the stored kind back).
shell::Recusa FPodeMarcarGrade(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m, int tipo);

enum class ConfirmacaoGrade
{
    Segue,           // save
    AbreGradeESegue, // the kind changed without the grade button: it runs, then the save goes on
    AbreGrade,       // open the grade dialog instead of saving
};
// Before saving, the question the form asks for a kind ticked without grades (whether to register
// them); empty when there is nothing to ask.
QString FPerguntaGrade(const ProdutoModelo &m, const EstadoProduto &e);
// Before saving; `querGrade` is the answer to FPerguntaGrade: No saves without grade.
ConfirmacaoGrade FConfirmaGrade(ProdutoModelo &m, const EstadoProduto &e, bool querGrade);

// ---- tax tab
// IPI is a rate or a fixed value: the one typed above zero zeroes the other.
void PAplicaIpi(ProdutoModelo &m, bool aliquotaDigitada);

// ---- grades to deduct
// The relation rebuilt with equal codes: each grade of the product that the product to deduct has.
void PCarregaGradesBaixar(db::Conexao &conexao, ProdutoModelo &m);
// "Especial": every grade deducts grade "0000" of the product to deduct.
void PGradesBaixarPadrao(ProdutoModelo &m);
shell::Recusa FValidaRelacaoGradesBaixar(const ProdutoModelo &m);

// ---- what the fields' checks share (DescricaoCadProd.cpp holds each field's check)
// A column of the model's record and of its detail, trimmed; absent: empty or zero.
QString tx(const ProdutoModelo &m, const char *coluna);
// The promotion's start date as the form's edit holds it (an impossible date too), else the model's.
QString FTextoInicioPromocao(const ProdutoModelo &m);
Decimal num(const ProdutoModelo &m, const char *coluna);
QString det(const ProdutoModelo &m, const char *coluna);
Decimal detNum(const ProdutoModelo &m, const char *coluna);
// A text column of the model (of its detail) through a check that may change it.
template <typename F> shell::Recusa campoTexto(ProdutoModelo &m, const char *coluna, F verifica)
{
    QString v = tx(m, coluna);
    shell::Recusa r = verifica(v);
    m.valores[QLatin1String(coluna)] = v;
    return r;
}
template <typename F> shell::Recusa campoDetalhe(ProdutoModelo &m, const char *coluna, F verifica)
{
    QString v = det(m, coluna);
    shell::Recusa r = verifica(v);
    m.detalhe[QLatin1String(coluna)] = v;
    return r;
}
shell::Recusa clasFis(db::Conexao &c, const ParametrosProduto &p, ProdutoModelo &m, const EstadoProduto &e);
shell::Recusa local(db::Conexao &c, ProdutoModelo &m);
shell::Recusa fabricante(db::Conexao &c, ProdutoModelo &m);
shell::Recusa referencia(db::Conexao &c, const ParametrosProduto &p, ProdutoModelo &m);
bool unidadesDiferentes(const ProdutoModelo &m);
std::array<Decimal, 4> precos(const ProdutoModelo &m);
shell::Recusa preco(const ParametrosProduto &p, ProdutoModelo &m, int n);
shell::Recusa cstAliquota(ProdutoModelo &m, const char *cst, const char *aliq, const char *st,
                          const QString &nome);
std::vector<ConjuntoIcms> conjuntosIcms(const ProdutoModelo &m);
bool listaVisivel(const ParametrosProduto &p, const ProdutoModelo &m);
bool atividadeVisivel(const ParametrosProduto &p, const ProdutoModelo &m);

// ---- one field's check of descricaoCadProd() (its `verificaNoContexto`), as the form runs it when
// the field is left with Enter (and Ok again, with `okComFoco`); a field without one passes
shell::Recusa FVerificaCampo(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m,
                             EstadoProduto &e, const QString &campo);
// Every check of Ok in order up to the first refusal (with the warnings of those before it).
shell::Recusa FValidaProduto(db::Conexao &conexao, const ParametrosProduto &p, ProdutoModelo &m,
                             EstadoProduto &e);

// ---- related goods product of a service
// The offer after a service's inclusion (the setting on, a service).
bool FOfereceProdutoRelacionado(const ParametrosProduto &p, const ProdutoModelo &servico);
// The related product: the service's data as type "T", group "001", without activity, list item,
// ISS rate, grades or pending units, and no code yet.
ProdutoModelo PPreparaProdutoRelacionado(const ProdutoModelo &servico);
// Includes the related product (`codigoDigitado` is its code under typed codes, where it is
// required and must be free; the other schemes number it) and points the service to it, in one
// transaction, as the session's save (PGravaProduto); then the copy to the secondary database.
// The new code and the warnings of both.
GravacaoProduto PIncluiProdutoRelacionado(db::Conexao &conexao, const shell::Sessao &sessao,
                                          const ParametrosProduto &p, const ProdutoModelo &servico,
                                          const QString &codigoDigitado = {},
                                          db::Conexao *secundaria = nullptr);
// The service points to the related product; inside the caller's transaction.
void PVinculaProdutoRelacionado(db::Conexao &conexao, const QString &codServico,
                                const QString &codRelacionado);
inline void PGravaProdutoRelacionado(db::Conexao &conexao, const QString &codServico,
                                     const QString &codRelacionado)
{
    PVinculaProdutoRelacionado(conexao, codServico, codRelacionado);
}

} // namespace produtos
