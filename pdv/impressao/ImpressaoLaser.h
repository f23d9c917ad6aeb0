#pragma once

#include "printing/ModeloRelatorio.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// The laser printout of a counter order: the views and parameters its page template binds to.
namespace pdv {

// Installation settings of the laser printout ([Variantes] of "Corvane.ini"), all off by default.
inline const QString kVarianteLaserMeiaPagina = QStringLiteral("VarLaserMeiaPagina");
inline const QString kVarianteLaserItensSimples = QStringLiteral("VarLaserItensSimples");
inline const QString kVarianteLaserResumoCliente = QStringLiteral("VarLaserResumoCliente");
inline const QString kVarianteLaserFormasPagamento = QStringLiteral("VarLaserFormasPagamento");
inline const QString kVarianteLaserDuasParcelas = QStringLiteral("VarLaserDuasParcelas");

struct OpcoesLaser
{
    bool meiaPagina = false, itensSimples = false, resumoCliente = false, formasPagamento = false,
         duasParcelas = false;
    static OpcoesLaser daSessao(const shell::Sessao &sessao);
    bool listaSimples() const { return meiaPagina || itensSimples || resumoCliente; }
};

// One line of the item query (identical lines of a product already summed).
struct ItemLaser
{
    QString codProd, descricao, descricao2, unidadeSaida, referencia, descricaoGrade, subgrupo, fornecedor,
        codFornecedor, tipoProduto; // "S" service, "P" otherwise
    Decimal quantidade, precoUnit, total, peso;
};

struct ReceberLaser
{
    QString codDocto;
    QDate vencimento, emissao;
    Decimal valor;
    QString nomeEmpresa, endereco, cgc; // the client's
};

struct ParcelaAbertaLaser
{
    QDate vencimento;
    Decimal saldo;
};

// What the printout reads of one order, gathered before it is laid out.
struct EntradaLaser
{
    impressao::LinhaRelatorio cabecalho; // the header query's row as printed (DSPedidoC); empty: not found
    QStringList colunasCabecalho;
    QString codPedido, codCliente, codClasCli, nomeCliente, endereco, bairro, nomeCidadeCli, estado, cep,
        cgccpf, pessoaFj, fone, inscEst, cidade, prazo, vendedor, faturado, observacao1;
    QDate dataPedido, dataEntrega;
    Decimal totalPedido, descontoPerc, descontoVlr, descontoTroca, vlrAcrescimo, frete, vlrDinheiro, vlrTroco;
    int vezesImpresso = 0;
    // The branch (CodEmpresaAtual).
    QString codFilial, nomeFilialAtual, filialNome, filialTelefone, filialCgc, filialEndereco, filialBairro,
        filialCidade;
    std::vector<ItemLaser> itens, itensTroca;
    std::vector<ReceberLaser> receber;
    int tamanhoQtdItens = 0; // TABPDV "Qtd. De Itens"
    QString mascaraTelefone; // PARACAD
    std::optional<QDate> dataValidade;
    Decimal creditoGerado;                       // credit the order's change became
    std::optional<Decimal> vlrTrocoEncerramento; // ENCEFAT.VLRTROCO
    // ENCEFAT for the payment forms.
    Decimal pgChPre, pgCheque, pgConvenio, pgDinheiro, pgTroco, pgReceber;
    std::vector<ParcelaAbertaLaser> abertas;
    QString formaPgtoImportado; // DescForma of the imported order's payment form
    int qtdItens = 0;           // item rows of the order
    Decimal somaQuantidades;
    bool telaFaturamento = false; // the main window's caption names "FATURAMENTO"
    int numItensMeiaPag = 0;      // PARATLM
    // Views filled straight from the database (branch, carrier, cities, coupon, credit, kit).
    std::map<QString, impressao::VisaoRelatorio> visoesLidas;
};

struct ResultadoLaser
{
    impressao::DadosRelatorio dados;
    QString modelo;     // the template to run (the half-page one for a long order)
    QStringList avisos; // for the form to show
};

inline constexpr int kMaxParcelasLaser = 25;

// The data of one printout laid out, with the stored template name the caller chose.
ResultadoLaser FMontaLaser(const EntradaLaser &entrada, const OpcoesLaser &opcoes,
                           const shell::Sessao &sessao, const QString &modelo);

class TFPDVLaser
{
public:
    // Reads the order and lays its printout out; prints nothing. CodCliente may be empty.
    static ResultadoLaser PImprime(db::Conexao &conexao, const shell::Sessao &sessao,
                                   const QString &CodEmpresa, const QString &CodPedido,
                                   const QString &TipoPedido, const QString &CodCliente,
                                   const QString &modelo, bool telaFaturamento = false);
    static EntradaLaser FLeEntrada(db::Conexao &conexao, const shell::Sessao &sessao,
                                   const QString &CodEmpresa, const QString &CodPedido,
                                   const QString &TipoPedido, const QString &CodCliente,
                                   bool telaFaturamento = false);
    // "Janeiro" .. "Dezembro" for "1".."12" (also "01".."09"); Atual otherwise.
    static QString FNomeMes(const QString &mes, const QString &atual = {});
};

// The laser templates the program ships ("PdvLaser.rav", "PdvLaser2.rav").
const std::map<QString, QByteArray> &modelosLaserPadrao();

// A text through an edit mask of the "mask;0;blank" kind (literals not stored in the value).
QString FTextoComMascara(const QString &texto, const QString &mascara);
// Day " de " month name " de " year.
QString FDataPorExtensoLaser(const QDate &data);

inline const QString kMsgParcelasLaserExcedidas =
    QStringLiteral("O pedido tem %1 parcelas; o impresso traz as %2 primeiras.");

} // namespace pdv
