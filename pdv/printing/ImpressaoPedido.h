#pragma once

#include "pdv/printing/CamposImpressao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace impressao {
class TPrintFast;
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

// The names a layout row may give as Tabela or TabelaChave; any other is an error of the layout.
const QStringList &fontesImpressaoPedido();

struct ItemImpressaoPedido
{
    std::map<QString, FonteImpressao> fontes; // PEDIDOI, PRODUTO, COMPPROD ... of this item
    Decimal quantidade, precoUnit, descontoVlr;
    bool serieSemPreco = false; // serial product at price 0: never printed
    bool troca = false;         // an item of the exchange order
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
    std::vector<ChequeImpressao> cheques;
    QString mascPreco = QStringLiteral("###,###,##0.00");
};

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

} // namespace pdv
