#pragma once

#include "billing/impressao/ImpressaoNota.h"
#include "billing/impressao/LeituraDocumentos.h"
#include "shell/db/Conexao.h"
#include "shell/financeiro/Parcelas.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What the invoice printout reads of the database for an invoiced order.
namespace faturamento {

// The invoicing's values the printout takes besides the stored rows.
struct PedidoParaImprimir
{
    QString codEmpresa, codPedido;
    QString tabelaLayout = QStringLiteral("TABULANF"); // TABULANF, TABULANFD or TABULANFEMP
    QString serieLayout;                               // TABULANFEMP: the series' layout
    QDate dataMovimento;
    Decimal descontoVlr, descontoPerc, descRec;
    bool geraReceberPorNota = false;
    QString textoObservacao;
    int linhasObservacao = 0, colunaObservacao = 0;
    QStringList linhasAdicionais;
    bool notaComplemento = false;
    bool calculaBaseIcmsImportacao = false;
    bool varianteFormularioTotalNota = false;
    bool devVenda = false;
    // The due dates the invoicing computed where it stored no receivable.
    std::vector<shell::Parcela> vencimentosSemReceber;
};

// The invoices of the order (not cancelled, by number), their items with products, free
// descriptions and serials, the layouts, the receivables and the datasets file fields may name.
DadosImpressaoNota FCarregaImpressaoNota(db::Conexao &conexao, const PedidoParaImprimir &pedido);

// The run of invoices of several orders to print, as the several orders' form wrote it.
struct NotasVariosPedidos
{
    QString codEmpresa, serie = QStringLiteral("U");
    QString numeroInicial, numeroFinal; // the run's first and last numbers
    QDate dataMovimento;
    Decimal descontoPerc;          // the window's header percentage
    int tipoArredondamento = 0;    // the station's rounding
    QString observacao, dadosAdic; // the memos' texts, read and never changed
    bool pedidosNaObservacao = false;
    // The serial numbers and exchanges of each product and grade, wrapped as the run laid them out.
    struct Textos
    {
        QString codProd, codGrade, series, permutas;
    };
    std::vector<Textos> textos;
};

// The invoices of the run (by number) with their items and products, the datasets a layout may name
// (the invoice, its client, operation, term, cities, carrier, branch, parameters, the linked orders),
// the receivables of "VP" and the first number (at most 10), the linked orders' sums and the memos'
// texts prepared by the layout.
DadosImpressaoNota FCarregaImpressaoVariosPedidos(db::Conexao &conexao, const NotasVariosPedidos &run);

// The printed order's client and operation, by the order's parameters (PCODEMPRESA, PCODPEDIDO).
std::vector<db::Linha> FClienteDoPedido(db::Conexao &conexao, const ParametrosLeitura &pedido);
std::vector<db::Linha> FOperacaoDoPedido(db::Conexao &conexao, const ParametrosLeitura &pedido);

// The texts an item's columns print from other rows: the goods taken in exchange for it, its lots (one
// line of codes, one with quantities, one line per write-off) and its grade.
void PCompletaItemImpressao(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                            const QString &tpOperacao, ItemImpressao &item);

// The product's group text of "Descricao Especifica" under PARATLM.ControleEntregaFutura "S": the
// group's invoice description, " - " and the subgroup's when the product has one, and for a
// two-division grade " - " with the two divisions' descriptions joined by "/".
QString FTextoGrupoEntregaFutura(const QString &grupoNF, const std::optional<QString> &subgrupo,
                                 const std::optional<std::pair<QString, QString>> &divisoes);
QString FCarregaTextoGrupoEntregaFutura(db::Conexao &conexao, const QString &codProd,
                                        const QString &codGrade);

} // namespace faturamento
