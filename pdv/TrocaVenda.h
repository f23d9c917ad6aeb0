#pragma once

#include "pdv/MatrizTroca.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The exchange form's logic (TFTrocaPdvVenda without its widgets): the goods a client brings back,
// entered against one billed counter sale of the same client, or without a sale after the exchange
// password or under serial control; on Ok they become the order's exchange data.
namespace pdv {

struct ParametrosTroca
{
    bool controleSerie = false; // PARAFAT.CONTROLESERIE
    bool mexerPreco = false;    // PARAFAT.MEXERPRECOTROCA: the price may be typed
    bool precoAtual = false;    // PARAPDV.PRECOTROCAATUAL: the current price, not the sale's
    QString hashSenha;          // PARACAD.SENHATROCAHASH; empty: no password opens the order-less mode
    QString precoPorFilial;     // PARAFAT.PRECOPORFILIAL, for the current price
};
ParametrosTroca FCarregaParametrosTroca(db::Conexao &conexao);

// What the form reads of the order screen and of the closing form.
struct ContextoTroca
{
    QString codCliente{}; // the order screen's client; empty when none
    Decimal totalGeral{};
    bool alteracao = false;   // the screen is changing a stored order (option "A")
    QString codPedidoVenda{}; // that stored order
    bool doEncerramento = false;
    Decimal totalVenda{}, valorPago{}, desconto{}, creditoUtilizado{}; // the closing's, when it is open
    Decimal acrescimo{};
};

struct LinhaTroca
{
    QString codProd, descricao;
    QString codGrade, descGrade; // the cell shows "code - description"
    Decimal quantidade, preco;
    bool temQuantidade = false, temPreco = false;
    QString numSerie;
    bool serie = false; // a serial product: quantity 1 and a serial number
    bool vazia() const { return codProd.trimmed().isEmpty(); }
    QString textoGrade() const;
};

// The grid's columns, and where the cursor goes after a step.
enum class ColunaTroca
{
    Codigo = 0,
    Descricao,
    Grade,
    Quantidade,
    Preco,
    Serie,
    ProximaLinha,
};

struct PassoTroca : shell::Recusa
{
    ColunaTroca proxima = ColunaTroca::Codigo;
    bool abreGrades = false; // the grade list opens under the row
};

inline const QString kGradePadraoTroca = QStringLiteral("0000 - GRADE PADRÃO");
inline const QString PerguntaSemPedidoTroca =
    QStringLiteral("Atenção: nenhum pedido selecionado.\rtrocar mesmo assim?");
inline const QString PerguntaExcluirItemTroca =
    QStringLiteral("Você deseja excluir este produto da lista de troca?");
inline const QString PerguntaExcluirPedidoTroca = QStringLiteral("Deseja excluir o pedido de troca?");

// What Ok gives the order screen and the closing.
struct ConfirmacaoTroca
{
    EstadoTroca troca;
    Decimal desconto;          // the closing's discount with the exchange's value
    bool zeraDinheiro = false; // the closing's cash amount is cleared
    // The sale's client, for an order screen that had none.
    QString codClienteTela, nomeClienteTela;
};

class ModeloTroca
{
public:
    ModeloTroca(db::Conexao &conexao, const shell::Sessao &sessao, ParametrosTroca parametros,
                ContextoTroca contexto);

    // PMostraTroca: an exchange the order already carries, shown for change; from the closing its value
    // leaves the closing's discount until Ok or Sair gives it back.
    shell::Recusa PMostraTroca(const EstadoTroca &atual);

    // CodPedidoExit: the sale the goods came from.
    shell::Recusa FEscolhePedido(const QString &numero);
    // A blank number: true when the grid may be used (serial control or the password already given);
    // false when PerguntaSemPedidoTroca is to be asked, Yes showing the password.
    bool FSemPedido();
    // SenhaExit: the password against the stored hash, upper-cased as it was saved.
    shell::Recusa FConfereSenha(const QString &senha);

    PassoTroca FProduto(int linha, const QString &codigo);
    // The grade list: the product's grades in the sale, else in its register.
    QStringList FListaGrades(int linha) const;
    PassoTroca FGrade(int linha, const QString &grade, bool daLista);
    PassoTroca FQuantidade(int linha, const QString &texto);
    PassoTroca FPreco(int linha, const QString &texto);
    PassoTroca FSerie(int linha, const QString &serie);
    // The Delete key, once the user said OK.
    void PExcluiLinha(int linha);
    // Limpar.
    void PLimpa();

    // FValidaTroca and the exchange data of Ok; the first failure stops, focused on its row.
    struct Validacao : shell::Recusa
    {
        int linha = -1;
        ColunaTroca coluna = ColunaTroca::Codigo;
        bool abreGrades = false;
    };
    Validacao FConfirma(ConfirmacaoTroca &resultado);

    // Leaving unconfirmed while the stored order being changed carries an exchange: asked first.
    bool FPerguntaExclusao() const;
    // PExcluiPedidoTroca, in one transaction: the sale's DESCONTOTROCA back to 0, the exchange
    // order's items and header removed. Throws on failure, leaving everything as it was.
    void PExcluiPedidoTroca();
    // What Sair gives back to the closing's discount (the value taken off by PMostraTroca).
    Decimal valorDevolvido() const { return m_valorLembrado; }

    const std::vector<LinhaTroca> &linhas() const { return m_linhas; }
    Decimal vlrTroca() const;
    Decimal vlrPedido() const { return m_vlrPedido; }
    // CodPedido is locked while a row holds a product.
    bool pedidoTravado() const;
    bool comTroca() const { return m_comTroca; }

    QString codPedido, codCliente, nomeCliente, codVendedor, nomeVendedor;
    QDate dataPedido;
    Decimal percDesconto, comissao;
    bool semPedido = false, senhaInformada = false;

private:
    struct ItemVendido
    {
        QString codGrade;
        Decimal quantidade, precoUnit;
    };
    std::vector<ItemVendido> vendidos(const QString &codProd) const;
    std::optional<ItemVendido> vendido(const QString &codProd, const QString &codGrade) const;
    Decimal precoAtual(const QString &codProd, const QString &codGrade) const;
    Decimal comDesconto(const Decimal &preco) const;
    PassoTroca completaGrade(int linha);
    PassoTroca linhaCompleta(int linha);
    void garanteLinhaFinal();
    bool comVenda() const { return !codPedido.isEmpty() && !semPedido; }

    db::Conexao &m_c;
    const shell::Sessao &m_sessao;
    ParametrosTroca m_p;
    ContextoTroca m_ctx;
    std::vector<LinhaTroca> m_linhas{1};
    Decimal m_vlrPedido, m_valorLembrado;
    bool m_comTroca = false;       // the order carried an exchange when the form opened
    bool m_clienteDaVenda = false; // the screen had no client and took the sale's
};

} // namespace pdv
