#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// School lists ("Lista de Vendas"): the products, grades and quantities prepared for one school, class
// and list type, reviewed in the import dialog and keyed into the counter order. The dialog's grid rules
// without its widgets: every cell is a text, as the grid holds it.
namespace pdv {

// One chosen item of a list.
class TItemLista
{
public:
    QString CodProd;
    QString CodGrade; // 4 characters, "0000" for no grade
    Decimal Quantidade;
    Decimal Preco; // the row's unit price when the list was accepted

    const QString &FRetornaCodProd() const { return CodProd; }
    const QString &FRetornaCodGrade() const { return CodGrade; }
    const Decimal &FRetornaQuantidade() const { return Quantidade; }
};

// The items chosen, in the order of the dialog's rows.
class TListaEscolar
{
public:
    void PAdiciona(TItemLista item) { m_itens.push_back(std::move(item)); }
    const TItemLista &FRetornaItem(int indice) const { return m_itens.at(std::size_t(indice)); }
    int quantidade() const { return int(m_itens.size()); }

private:
    std::vector<TItemLista> m_itens;
};

inline const QString kGradePadraoLista = QStringLiteral("0000 - GRADE PADRÃO");

// The counter screen's price level (1 to 4 "* Preço 1 *" .. "* Preço 4 *", 5 "* Preço Promocional *",
// 10 the cost) in the dialog's coding, the sale types' USARPRECO: its 4 is PRECO4, whose code there is 5; the
// promotional price shows by itself whenever a promotion is in date.
int FOpcaoPrecoListaEscolar(int nivelPrecoTela);

struct ParametrosListaEscolar
{
    bool controleGrade = false; // PARAFAT.CONTROLEGRADE "S"
    QString mascQuant, mascPreco;
    QStringList chaves; // PARAPESQ.CHAVE1..3
    QDate movimento;
    QString codEmpresa;
};
ParametrosListaEscolar FCarregaParametrosListaEscolar(db::Conexao &conexao, const shell::Sessao &sessao);

// A grid row's cells.
struct LinhaListaEscolar
{
    QString codigo, descricao, grade, quantidade, unidade, precoUnit, total;
    bool vazia() const { return codigo.trimmed().isEmpty() && descricao.trimmed().isEmpty(); }
};

// The list's header exists ("Lista não encontrada." otherwise).
bool FExisteListaEscolar(db::Conexao &conexao, int idLista);
inline const QString kMsgListaNaoEncontrada = QStringLiteral("Lista não encontrada.");

// Loads the items of a list, in the order of the product description. An item whose product is not
// found (inactive) keeps no code and adds "Atenção! Produto não encontrado." to `avisos`.
std::vector<LinhaListaEscolar> FCarregaListaEscolar(db::Conexao &conexao, const ParametrosListaEscolar &p,
                                                    int idLista, int opcaoPreco,
                                                    QStringList *avisos = nullptr);

struct ProdutoDaLista
{
    QString codProd, descricao, unidade;
    Decimal preco;
};
// The product of a typed code by the PARAPESQ keys ("Código Produto" zero-padded to 6, "Referência",
// "Referência Fabricante"), active only; empty when none finds it.
std::optional<ProdutoDaLista> FLocalizaProdutoLista(db::Conexao &conexao, const ParametrosListaEscolar &p,
                                                    const QString &texto);
inline const QString kMsgProdutoNaoEncontradoLista = QStringLiteral("Atenção! Produto não encontrado.");

// The row's product lookup: the code, description, unit and price cells filled; refused with the
// code emptied when no key finds it. An empty code passes.
shell::Recusa FValidaProdutoLinha(db::Conexao &conexao, const ParametrosListaEscolar &p,
                                  LinhaListaEscolar &l);
// The row's grade check (CONTROLEGRADE "S" only): the cell completed with the grade's text.
shell::Recusa FValidaGradeLinha(db::Conexao &conexao, const ParametrosListaEscolar &p, LinhaListaEscolar &l);
// The row's quantity: above zero, then the product again and the fraction rule; the cell emptied when
// refused.
shell::Recusa FValidaQuantidadeLinha(db::Conexao &conexao, const ParametrosListaEscolar &p,
                                     LinhaListaEscolar &l);
// The product (and grade, under CONTROLEGRADE) of row `r` in an earlier row.
shell::Recusa FProdutoRepetido(const ParametrosListaEscolar &p, const std::vector<LinhaListaEscolar> &linhas,
                               int r);

// "Número de Itens": the sum of the quantities; "Total do Orçamento": of quantity × unit price, each
// row's total rewritten. A cell that is no number makes its total 0.
Decimal FNumeroItens(const std::vector<LinhaListaEscolar> &linhas);
Decimal FTotalOrcamento(const ParametrosListaEscolar &p, std::vector<LinhaListaEscolar> &linhas);

// "&Importar": every row's checks, then the repetitions; the first refusal with its row.
struct ResultadoImportacao : shell::Recusa
{
    int linha = -1;
    TListaEscolar lista;
};
ResultadoImportacao FImportaLinhas(db::Conexao &conexao, const ParametrosListaEscolar &p,
                                   std::vector<LinhaListaEscolar> &linhas);

// TFRetornaGrade without its dialog: the text when no dialog is needed (empty with the refusal when the
// product does not exist, "0000 - GRADE PADRÃO" without grades), else the items to choose from.
struct GradesDoProduto
{
    shell::Recusa recusa;
    std::optional<QString> semDialogo;
    QStringList itens;
    bool composta = false; // GRADE 3: "F7" enabled
};
GradesDoProduto FGradesDoProduto(db::Conexao &conexao, const QString &codProd);
// A composed grade's text: code, " - ", the two sub-grades' descriptions; the code alone without them.
QString FTextoGradeComposta(db::Conexao &conexao, const QString &codGrade);

// The "Grade Sub-Dividida" panel of a composed grade: "DESCSUBGRADE - CODSUBGRADE" of the division-1
// sub-grades that begin one of the product's grades ("Inicial") and of the division-2 ones that end one
// ("Final"), each sorted.
struct SubGradesDoProduto
{
    QStringList inicial, final;
};
SubGradesDoProduto FSubGradesDoProduto(db::Conexao &conexao, const QString &codProd);
// The grade text of the two choices: both codes, " - ", the two descriptions.
QString FTextoSubGrades(const QString &inicial, const QString &final);
// The composed code (the text's first 4 characters, zero-padded) is one of the product's grades.
bool FExisteComposicaoGrade(db::Conexao &conexao, const QString &codProd, const QString &texto);
inline const QString kMsgComposicaoInexistente = QStringLiteral("Esta composição de grade não existe!");

// The searches. The typed text is a contains-filter on the upper-cased column, bound and escaped.
struct LinhaPesquisaLista
{
    int id = 0;
    QStringList colunas;
};
enum class BuscaEscola
{
    NomeFantasia,
    RazaoSocial,
    Bairro
};
std::vector<LinhaPesquisaLista> FPesquisaEscolas(db::Conexao &conexao, BuscaEscola busca,
                                                 const QString &texto);
std::vector<LinhaPesquisaLista> FPesquisaTurmas(db::Conexao &conexao, const QString &texto);
std::vector<LinhaPesquisaLista> FPesquisaTiposLista(db::Conexao &conexao, const QString &texto);
// The lists of the school, class and type given (0: no filter).
std::vector<LinhaPesquisaLista> FPesquisaListas(db::Conexao &conexao, int idEscola, int idTurma, int idTipo);
// The name of a school (razão social), class or list type; empty when not found.
QString FNomeEscola(db::Conexao &conexao, int id);
QString FNomeTurma(db::Conexao &conexao, int id);
QString FNomeTipoLista(db::Conexao &conexao, int id);

// The "&Lista de Vendas" button: some list has an item.
bool FExisteItemListaEscolar(db::Conexao &conexao);

} // namespace pdv
