#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Remote release requests (LIBERAPEDIDO): the clerk's workstation writes a request with a code
// and a description of the sale; a manager approves or refuses it from elsewhere; the clerk's
// dialog then reads the row.
namespace seguranca {

enum class StatusLiberacao
{
    Inexistente,
    Solicitada, // "R"
    Aprovada,   // "A"
    Recusada    // "N"
};

// One request: the order kind ("55" counter sale, "51" invoicing), the branch and the code.
struct ChaveLiberacao
{
    int codigo = -1;
    QString tipoPedido;
    QString codEmpresa;
};

// The code as written in CODLIBERACAO: eight digits.
QString FCodigoLiberacaoTexto(int codigo);

// Writes a request "R" for today with the next code of G_LIBERAPEDIDO and the text montaDados
// gives for that code, and commits it at once so that the approver sees it: in a transaction of
// its own, on an attachment of its own while the caller's transaction is open (which is left
// alone). Returns the code. A failure raises ErroNegocio "Ocorreu um erro durante a gravação da
// requisição de autorização de venda:\r" + the database's text, with nothing written.
int FGravaRequisicaoLiberacao(db::Conexao &conexao, const QString &tipoPedido, const QString &codEmpresa,
                              const QString &codSenha, const std::function<QString(int codigo)> &montaDados);

// The status of the request of that key and kind of release (CODSENHA); a row of another order
// kind, branch or reason does not count.
StatusLiberacao FStatusLiberacao(db::Conexao &conexao, const ChaveLiberacao &chave, const QString &codSenha);

// The approving side: a manager (user and password checked) approves or refuses a request that
// is still "R"; who and when are recorded. Refusals raise ErroNegocio with the reason.
void PDecideLiberacao(db::Conexao &conexao, const ChaveLiberacao &chave, const QString &usuario,
                      const QString &senha, bool aprova);

// One line of the order's item grid, as the order screen shows it.
struct ItemRequisicao
{
    QString codigo;
    QString descricao;
    QString unidade;
    QString grade;
    QString quantidade; // "1.500,000"
    QString preco;      // "2.345,67"
    QString total;
    QString referencia;
    Decimal precoCusto; // the item's own cost price
};

// One line of the profitability block of a request, as the profitability calculation gives it.
struct LinhaRentabilidadeRequisicao
{
    QString produto;                            // "code - description", or "FRETE"
    Decimal valorBruto, aquisicao, operacional; // the costs: unit cost x the line's quantity
    Decimal comissao, impostos, descontoTxPv, txFin, outros;
    Decimal margemBruta, margemOper;
    Decimal custoParcial, custoTotal, percBruto, percOper;
};

// The profitability block: its lines and the totals they add up to.
struct RentabilidadeRequisicao
{
    std::vector<LinhaRentabilidadeRequisicao> linhas;
    Decimal venda, aquisicao, custoTotal, margemBruta, margemOper;
};

// What the request text of a counter sale describes.
struct DadosRequisicaoVenda
{
    int codigo = -1;
    QString usuario;
    QString codTVenda;
    QString descTVenda;
    QString codVendedor;
    QString nomeVendedor;
    QString dataPedido;
    QString codCliente;
    QString nomeCliente;
    std::vector<ItemRequisicao> itens;
    QString totalGeral;    // the order total as shown
    Decimal valorDesconto; // discount amount
    Decimal percDesconto;  // discount percentage already on the order
    Decimal percMaxDesc;   // PARAFAT.PercMaxDesc (discount requests)
    // Set while the order is being closed with the profitability on: the items are described by
    // it instead of the plain item list.
    std::optional<RentabilidadeRequisicao> rentabilidade;
};

// Sum of quantity × price of the lines, read in the Brazilian format; unreadable lines count 0.
Decimal FTotalBrutoItens(const std::vector<ItemRequisicao> &itens);
// The discount percentage of the request: the discount over the gross total, rounded to two
// places, plus the order's own percentage; 0 when the gross total is 0.
Decimal FPercDescontoRequisicao(const DadosRequisicaoVenda &dados);

// Lines the request texts share: seller, order date and client with an empty line after them; then
// "Itens do Pedido:", the column header, its rule and one line per item with a code (comCusto: the
// item's cost as a last column).
void PLinhasPedidoRequisicao(QStringList &linhas, const DadosRequisicaoVenda &dados);
void PLinhasItensRequisicao(QStringList &linhas, const DadosRequisicaoVenda &dados, bool comCusto);

// The profitability block: headings, two lines a line, the totals; a share of a sale worth 0 is 0.
void PLinhasRentabilidadeRequisicao(QStringList &linhas, const RentabilidadeRequisicao &rentabilidade);

// The request text of a release of a counter sale (lines joined with CR LF).
QString FMontaDadosRequis(const DadosRequisicaoVenda &dados);
// The request text of a discount release.
QString FMontaDadosRequisDesconto(const DadosRequisicaoVenda &dados);

} // namespace seguranca
