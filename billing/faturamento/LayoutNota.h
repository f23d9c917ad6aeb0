#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the invoices of an order take from the invoice layout (TABULANF, TABULANFD or the branch's
// TABULANFEMP, and the services' TABULASERVICO): the item lines of a form and the rows that switch
// the single invoice, the ICMS subtotals, the free description, the grouped grades, the serials and
// the ANVISA line; and the quote's descriptions of a proposal printout.
namespace faturamento {

// A row of the services layout that prints a value of the service item: its line within the item,
// and for the free description ("DESCRICAO AVULSA" of type "M") its width (0: 40).
struct LinhaServicoItem
{
    int linha = 0, tamanho = 0;
    bool descricaoAvulsa = false;
};

struct LayoutItensNota
{
    std::optional<int> qtdItens;                     // "Qtd. De Itens" Tamanho; none: the row is missing
    bool servicos = false;                           // the services layout "Serviços" selected
    std::optional<int> qtdItensServico;              // TABULASERVICO "QuantidadeItens" Tamanho
    std::vector<LinhaServicoItem> linhasItemServico; // its printed item rows
    bool notaUnica = false;                          // "Gera Nota Unica" selected
    bool subtotalIcms = false;                       // with NotaUnica, "SubTotalizar ICMS" selected
    int colunaSubtotal = 20;                         // its Coluna, 20 when empty
    int larguraDescricaoAvulsa = 0;                  // "DESCRICAO AVULSA" Tamanho when selected
    bool agrupaGrades = false;                       // "Agrupa Grades" selected
    bool imprimeSeries = false;                      // "Número de Séries" selected
    bool anvisa = false;                             // "ANVISA" selected on a line above 0
};

// The layout rows of the table in use ("TABULANF", "TABULANFD", "TABULANFEMP" of the branch; any
// other name reads nothing).
LayoutItensNota FCarregaLayoutItensNota(db::Conexao &conexao, const QString &tabela,
                                        const QString &codEmpresa);

// The item and service lines of each invoice, or the refusal that stops the invoicing before any
// number is drawn: no "Qtd. De Itens" row, no "QuantidadeItens" of the services layout (not for an
// NF-e), or no line left for the items once the observation takes its lines (not for an NF-e).
struct LinhasDaNota
{
    shell::Recusa recusa;
    int linhasItens = 0;
    int linhasServico = 0;
};
LinhasDaNota FLinhasDaNota(const LayoutItensNota &layout, int linhasObservacao, bool emiteNFe);

// A quote printed with its proposal: each item's description up to "UNITARIO" (none when the text
// does not occur), and the invoices they fill at 33 lines each.
QString FDescricaoProposta(const QString &descricao);
// The items of each of those invoices (indexes, in order); never an empty list of invoices.
std::vector<std::vector<int>> FDistribuiProposta(const QStringList &descricoes);
// The refusal when the quote has no descriptions for its items.
shell::Recusa FRecusaPropostaSemDescricao(const QString &codOrc);

} // namespace faturamento
