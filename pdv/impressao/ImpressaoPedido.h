#pragma once

#include "pdv/impressao/CamposImpressao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace impressao {
class TPrintFast;
}
namespace db {
class Linha;
}

// The order printout by a user layout (TABPDV / TABPDV2 rows): one interpreter for the order
// document and the second document, over the printout's data read beforehand.
namespace pdv {

// One layout row.
struct LinhaLayout
{
    QString nome, rotulo, tabela, campo, tabelaChave, campoChave, tipo;
    int linha = 0, coluna = 0, tamanho = 0, decimais = 0;
    bool selecionado = true, fixo = false, dadoProduto = false, dadoUltimaPagina = false;
    bool soImprimeNaPrimeira = false, manterEspacos = true;
};

// A data source's rows, each its columns (upper-case names) as text; the first row is current.
using LinhaFonte = std::map<QString, QString>;
using FonteImpressao = std::vector<LinhaFonte>;

// A layout row as the layout tables (TABPDV, TABPDV2, TABPROMI, TABCARNE) all store it: names,
// places and the print selection; the flags only the order's tables have are left to their reader.
LinhaLayout FLinhaLayout(const db::Linha &r);

// The names a layout row may give as Tabela or TabelaChave; any other is an error of the layout.
const QStringList &fontesImpressaoPedido();

// Throws the layout's error when the row names a source (or key source) not in `nomes`.
void PConfereFontesLayout(const LinhaLayout &l, const QStringList &nomes);

// A lot of an item (MVLOTES), a serial of the exchange order sold back (PERMUTA) and a component
// printed under a kit item.
struct LoteImpressao
{
    QString codLote;
    Decimal quantidade;
};
struct PermutaImpressao
{
    QString descricao, numeroSerie;
    Decimal valor; // quantity x unit price of the exchange order's first item row
};
struct ComponenteKitImpressao
{
    QString descricao, unidade;
    Decimal quantidade;
    std::optional<Decimal> preco; // only for the components stored with the order
};

struct ItemImpressaoPedido
{
    std::map<QString, FonteImpressao> fontes; // PEDIDOI, PRODUTO, COMPPROD ... of this item
    Decimal quantidade, precoUnit, descontoVlr;
    bool serieSemPreco = false; // serial product at price 0: never printed
    bool troca = false;         // an item of the exchange order
    QString codProd, codGrade;
    std::vector<LoteImpressao> lotes;
    QStringList series; // CONTSER of the item (type "09" for an exchange item)
    std::vector<PermutaImpressao> permutas;
    QString descricaoGrade; // FDescricaoGrade: "*" without a grade
    std::vector<ComponenteKitImpressao> componentesKit;
    Decimal peso, multiplo; // PRODUTO.PESO, PRODUTO.MULTIPLO
    QString unidadeMultiplo, unidadeSaida;
    QStringList descricaoAvulsa; // PRDNCAD Linha1..3; empty when the item has none
    QString descricaoGrupo, descricaoSubgrupo, tipoProduto;
};

// The exchange order's quantity of a product and grade (QQuantTroca).
struct QuantidadeTroca
{
    QString codProd, codGrade;
    Decimal quantidade, precoUnit;
};

// One of the order's cheques, for the "Dados Cheque n" and "Numero Cheque n" rows (n from 1 to 100).
struct ChequeImpressao
{
    QString dtEntrada, numCheque;
    Decimal valor;
};
inline constexpr int kMaxChequesImpressao = 100;

struct DadosImpressaoPedido
{
    std::map<QString, FonteImpressao> fontes; // PEDIDOC, CLIENTE, ENCEFAT ... (upper-case names)
    std::vector<ItemImpressaoPedido> itens;   // the order's, then the exchange order's
    bool enceFatEncontrado = false;
    int numeroVias = 1, viaAtual = 1;
    Decimal totalPedido, totalLiq, desconto;
    QString dataEmissao, formaPagamento;
    MatrizReceber receber;
    bool receberEmTodasPaginas = false; // the term's instalments worked out, no titles written
    std::vector<ChequeImpressao> cheques;
    QString mascPreco = QStringLiteral("###,###,##0.00");

    // The second document's tickets (label groups): the block once per unit of each item.
    bool porUnidade = false;
    bool validarMultiplos = false;       // PARAPDV.ValidarMultiplos "S"
    bool imprimeConveniosPedido = false; // sessao.variante(kVarianteImprimeConveniosPedido)
    QStringList convenios;               // FLinhaConvenio of each agreement row, in order
    QString codPedidoTroca;              // the exchange order, when the order has one
    std::vector<QuantidadeTroca> quantidadesTroca;
    QString nomeMotorista, tpOperacao;
    std::optional<QString> nomeVendedor2, cidadeEntrega, cidadeCobranca; // nullopt: not found
    Decimal totalQuantidade, totalPeso, creditosGerados;
    Decimal totDebitoAntesVenda, totAbertoAntesVenda, totAbertoAposVenda;
};

// On: "CONVENIO n" rows print agreement line n and "texto reimpressão" prints nothing; off: the reverse.
inline const QString kVarianteImprimeConveniosPedido = QStringLiteral("ImprimeConveniosPedido");

inline constexpr int kMaxConveniosImpressao = 100;
inline constexpr int kMaxColunasProduto = 101;

// An agreement line: the name, " - " and the value "#,##0.00".
QString FLinhaConvenio(const QString &nome, const Decimal &valor);

struct ResultadoImpressaoPedido
{
    int paginas = 0;
    std::vector<shell::Aviso> avisos; // for the form to show
};

// Writes every page of one copy into Impressora (already started; the caller ends the job).
// Throws shell::ErroNegocio "Erro na tabulação de ..." for a row naming an unknown source.
ResultadoImpressaoPedido PImprimeTabulacaoPDV(impressao::TPrintFast &impressora,
                                              const std::vector<LinhaLayout> &layout,
                                              const DadosImpressaoPedido &dados);

inline const QString kMsgSemQtdItens = QStringLiteral(
    "Aviso: não achou a configuração para quantidade de itens no Pdv. \rO sistema vai assumir 10 itens "
    "por Pdv!\rContacte o suporte da Kvz para acerto, ou vá na configuração do Pdv e o faça.");

// The amount in words was longer than the layout's "Extenso" rows.
inline const QString kMsgExtensoIncompleto =
    QStringLiteral("O valor por extenso não coube nas linhas de extenso do layout e foi impresso "
                   "incompleto.\rAumente o tamanho dessas linhas na configuração do Pdv.");

} // namespace pdv
