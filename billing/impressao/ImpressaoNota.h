#pragma once

#include "billing/faturamento/LinhasNota.h"
#include "billing/impressao/CamposLayout.h"
#include "billing/impressao/FontesLayout.h"
#include "billing/impressao/SaidaTexto.h"
#include "registers/LayoutImpressao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The pre-printed invoice by its layout table: the header fields, the item area, the service area
// and the instalments of every invoice of an order, one form page after another.
namespace faturamento {

// One invoice item as the item area and the service area print it.
struct ItemImpressao
{
    db::Linha item = FLinhaDe({});           // NFSAIDI (PEDIDOI for the order printout)
    std::optional<db::Linha> produto;        // PRODUTO, none when not registered
    std::optional<DescricaoPrdNCad> prdNCad; // the order's free description of the item
    QString referenciaNova;                  // PRDNCAD.ReferenciaNova
    QString series;                          // the item's serial numbers as one text
    QString grade;                           // the grade's text
    QString permuta;                         // goods taken in exchange for it, and their value
    Decimal valorPermuta;
    QString lotesSimples, lotesQuantidade;       // the lots in one line, codes only and with quantities
    QStringList linhasLotes;                     // one line per lot write-off
    QString descricaoUnidade;                    // UNIDADES.Descricao of the item's unit
    QString referenciaCliente, descricaoCliente; // the client's own code and description of the product
    QStringList componentesKit;                  // the kit's component lines (order printout)
    QString textoGrupo;                          // the product's group text (ControleEntregaFutura)

    QString tipoProduto() const;
    bool servico() const { return tipoProduto() == QLatin1String("S"); }
};

struct NotaImpressao
{
    db::Linha nfsaidc = FLinhaDe({});
    std::vector<ItemImpressao> itens;
};

// The invoice of several orders: the sums over the items of the orders linked to an invoice (NFEPEDI),
// as its own item rows carry no order.
struct SomasPedidos
{
    Decimal descServico, vlrServico, descVenda, vlrVenda;
};

// All a print run reads: the rows of the order's invoices, the datasets file fields may name and
// the values of the invoicing.
struct DadosImpressaoNota
{
    std::vector<cadastros::LinhaLayout> layout;         // the invoice layout in Posicao order
    std::vector<cadastros::LinhaLayout> layoutServicos; // TABULASERVICO
    std::vector<NotaImpressao> notas;                   // the order's invoices by number
    std::vector<TituloMatriz> titulos;                  // the order's receivables by due date
    // Further sources of file fields by name: PEDIDOC, CLIENTE, CDOPERC, CONDPAG, CIDADES, PARAFAT,
    // TRANSPNF, TRANSPT, ORCCABE, PEDIDOI, PRETERC and the like.
    std::map<QString, std::vector<db::Linha>> tabelas;

    QDate dataMovimento;
    Decimal descontoVlr, descontoPerc; // the invoicing's header discount
    Decimal descRec;                   // the financial discount
    bool descFinancNF = false;         // PARAFAT.DescFinancNF "S"
    bool geraReceberPorNota = false;
    std::optional<std::vector<std::pair<QString, Decimal>>> parcelasAvulsas;
    std::vector<TituloMatriz> vencimentosSemReceber; // computed where no receivable is stored
    QString textoObservacao;
    int linhasObservacao = 0, colunaObservacao = 0;
    QStringList linhasAdicionais;
    bool varianteFormularioTotalNota = false;
    bool notaComplemento = false;
    bool calculaBaseIcmsImportacao = false; // an import with PARANF.CalcBaseICMSImportacao 1
    bool usaIcmLucro = false;               // PARAFAT.USARICMLUCROPRODUTO "S"
    bool subsTribSaida = false;             // PARACAD.SubsTribSaida "S"
    bool usaAnvisa = false;                 // PARAFAT.UsaAnvisa "S"
    bool usaSusNF = false;                  // CDOPERC.UsaSusNF "S"
    bool controleEntregaFutura = false;     // PARATLM.ControleEntregaFutura "S"
    // The invoice of several orders (one run of consecutive numbers): its own named fields and item
    // columns, the layout's messages, the receivables on the first invoice only, the observation once
    // per run and the services priced by FValorItemIPI with the header's percentage (descontoPerc).
    bool variosPedidos = false;
    int tipoArredondamento = 0;                   // the station's rounding: 2 cuts an item's total to cents
    std::map<QString, SomasPedidos> somasPedidos; // by the invoice's NUMNF
};

// The refusal of a several orders' layout row naming no dataset of its printout.
QString FMsgTabelaNaoEncontrada(const QString &nome, const QString &tabela);

// PImprimeNota: every invoice of the order, each with its own number, into the output. A file field
// naming no source stops the print with "Campo %s:\rTabela %s não encontrada!" (ErroNegocio); what
// was written stays, and nothing of the invoicing is undone.
void PImprimeNota(SaidaTexto &saida, const DadosImpressaoNota &dados);

// The page count of an invoice: 1 without "Gera Nota Unica", else its items' highest page.
int FNumeroPaginasNF(const NotaImpressao &nota, bool notaUnica);

// FAsteriscosSeNaoUltimaPagina of a layout row.
QString FAsteriscosSeNaoUltimaPagina(const cadastros::LinhaLayout &linha, const QString &texto, int pagina,
                                     int paginas, int tamanho = 0);

// PImprimeServicos: the service rectangle of page Pagina of the invoice, Tamanho lines at Coluna
// after Linha line ends; `totalServicos` runs over the pages of one invoice.
void PImprimeServicos(SaidaTexto &saida, const DadosImpressaoNota &dados, const NotaImpressao &nota,
                      int linha, int coluna, int tamanho, int pagina, int paginas, bool paginado,
                      int ordemImpressao, Decimal &totalServicos);

// FCalculaLinhasItemServico: the lines one service item takes in the rectangle (at least 1).
int FCalculaLinhasItemServico(const std::vector<cadastros::LinhaLayout> &layoutServicos,
                              const ItemImpressao &item);

} // namespace faturamento
