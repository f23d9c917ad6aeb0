#pragma once

#include "products/MensagensProdutos.h"
#include "products/ProdGrade.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the screens that give a product its grades, its grades to deduct and its sale units
// decide, without widgets.
namespace produtos {

// The product as the grade screens read it.
struct ProdutoGrade
{
    QString CodProd, Descricao, CodGrupo, CodSubGrupo;
    int Grade = 0; // 0 none, 1 common, 2 special, 3 composite
};
// A typed product code, zero-padded to 6; nullopt when there is no such product.
std::optional<ProdutoGrade> FLeProdutoGrade(db::Conexao &conexao, const QString &codigo);

// Whether PRODGRADE holds grades of the product.
bool FProdutoTemGradesGravadas(db::Conexao &conexao, const QString &codProd);
// The question before a product's stored grades are all given up (`produto`: "code - description").
QString FPerguntaExcluiTodasGrades(const QString &produto);

// "COMUM", "ESPECIAL", "COMPOSTA"; empty for any other kind.
QString FNomeTipoGrade(int tipo);

// A code and its text, as the lists show them ("0001 - AZUL").
struct ItemGrade
{
    QString codigo, descricao;
    QString texto() const { return codigo + QStringLiteral(" - ") + descricao; }
};

// The grades offered to a product of the group and subgroup: those without a group, those of the
// group without a subgroup, those of the group and subgroup; `comNulos` (from the product form)
// also those whose group or subgroup is null. By description or by code.
std::vector<ItemGrade> FGradesOferecidas(db::Conexao &conexao, const QString &codGrupo,
                                         const QString &codSubGrupo, bool comNulos, bool porDescricao);
// The sub-grades of one division, by code (the product x grade screen) or description.
std::vector<ItemGrade> FSubgrades(db::Conexao &conexao, int divisao, bool porDescricao);

// A price typed into a grade grid: an empty text passes as empty; otherwise "." is dropped and
// the text read with a decimal comma; `texto` is the price as shown again ("#######0.00").
struct PrecoConferido
{
    bool valido = true;
    QString texto;
    std::optional<Decimal> valor;
    QString mensagem; // "Valor inválido!" or the negative-price text
};
// `grade` is the grade code the negative-price text names; `rotulo` its word ("grade", "Grade").
PrecoConferido FConferePrecoGrade(const QString &texto, const QString &codGrade,
                                  const QString &rotulo = QStringLiteral("grade"));

// A bar code trimmed and cut to the 20 characters PRODGRADE holds; `cortado` tells that the
// length message is due.
QString FCodBarraGrade(const QString &texto, bool *cortado);
inline const QString MensagemCodBarraLongo = produtos::kMsgCodigoBarraMais20;

// Standalone rewrite of a product's grades (the menu's screens): the set stored in one
// transaction of its own, committed at the end and rolled back on any error.
void PGravaGradesAvulso(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codProd,
                        const ConjuntoGrades &conjunto);

// ---------------------------------------------------------------- automatic composite grades

// The product a composite-grade screen works on, or the refusal shown for the typed code.
struct ProdutoComposto
{
    std::optional<ProdutoGrade> produto;
    QString recusa;
};
ProdutoComposto FLeProdutoComposto(db::Conexao &conexao, const QString &codigo);

// One row of the generated or stored grades.
struct LinhaComposta
{
    QString codigo, descricao, codBarra, preco;
};
// Every pair of a ticked first-division and a ticked second-division sub-grade, grouped by the
// first, in list order; a pair in `existentes` is skipped with its warning in `avisos`.
std::vector<LinhaComposta> FCombinaSubgrades(const std::vector<ItemGrade> &iniciais,
                                             const std::vector<ItemGrade> &finais,
                                             const QStringList &existentes, QStringList *avisos);
// The stored grades of a composite product with "desc1 - desc2".
std::vector<LinhaComposta> FGradesCompostasGravadas(db::Conexao &conexao, const QString &codProd);
// "desc1 - desc2" of a composite code; `separador` joins them.
QString FDescricaoComposta(db::Conexao &conexao, const QString &codGrade,
                           const QString &separador = QStringLiteral(" - "));

// ---------------------------------------------------------------- sale units

// PARATLM.FATORCONVERSAOUNID "S": the operation and factor are shown and typed.
bool FUsaFatorConversaoUnid(db::Conexao &conexao);
// Every registered unit once, with the operation and factor of its first row.
std::vector<UnidadeProduto> FUnidadesCadastradas(db::Conexao &conexao);
// A product's units as the screen shows them: a row without operation reads "M" and 1, or the
// registered unit's values.
std::vector<UnidadeProduto> FUnidadesParaTela(db::Conexao &conexao,
                                              const std::vector<UnidadeProduto> &gravadas);
// A typed operation: the refusal ("" when valid) and the cell's new text.
QString FConfereOperacao(QString &texto);
// A typed factor: the refusal and the cell's new text ("1" for a bad one).
QString FConfereFator(QString &texto);

// ---------------------------------------------------------------- grades to deduct

// The grades of a product for the dialog, by kind: common ones with a stock row in the branch
// codEmpresa, special ones, composite ones whose two halves differ (ordered by their descriptions).
std::vector<ItemGrade> FListaGradesProduto(db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &codProd, int tipoGrade);

// The pairing the dialog edits: the product's grades not yet paired, the grades of the product
// to deduct and the pairs made.
class RelacaoGradesBaixar
{
public:
    struct Par
    {
        QString codProd, grade, codProdBaixar, gradeBaixar; // grade texts: "code - description"
        bool marcado = false;
    };

    // The product's grades: the working set's codes (`grades`) when any, else those stored (as
    // FListaGradesProduto lists them for the branch codEmpresa).
    void carrega(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                 const QString &codProdBaixar, const QStringList &grades, int tipoGrade);
    // The pairs already in the list, their grades leaving the list of those to pair.
    void mostraRelacoes(db::Conexao &conexao, const TColProdGrade &lista);

    QStringList gradesProduto, gradesBaixar; // item texts
    std::vector<Par> pares;
    int tipoGradeBaixar = 0;

    // Pairs every ticked product grade (indices into gradesProduto) with the ticked grade to
    // deduct ("0000 - GRADE PADRÃO" when that product's grades are special); the refusal when
    // either is missing.
    QString incluiRelacao(const std::vector<int> &marcadasProduto, int marcadaBaixar);
    // The marked pairs undone, their grades appended to gradesProduto; the refusal when none.
    QString retiraMarcados();
    // The refusal of Ok while a grade is unpaired.
    QString confere() const;
    TColProdGrade montaLista() const;

private:
    QString m_codProd, m_codProdBaixar;
};

} // namespace produtos
