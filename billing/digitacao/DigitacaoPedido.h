#pragma once

#include "billing/digitacao/ParametrosEntrada.h"
#include "billing/digitacao/SqlPedido.h"
#include "shell/cadastro/Modos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "stock/ContextoPedido.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The order/NF entry without its widgets: the header's option, which half is being edited, the
// operation's state, the instalments keyed for the end of the order and the header fields as the
// checks see them. The form binds it; invoicing and the stock dialogs read it through the
// interfaces below, never through the form.
namespace faturamento {

// The user's level on the form (FNivelAcesso): "0" nothing, "1" consultation, "2" all but deletion,
// "3" all.
enum class NivelEntrada
{
    SemAcesso = 0,
    Consulta = 1,
    SemExclusao = 2,
    Total = 3
};
NivelEntrada FNivelEntradaDoTexto(const QString &nivel);

// The returned-order type combo's item: "51 - Digitação/Emissão Notas", "55 - PDV Não Fiscal",
// "56 - PDV Fiscal"; another type as it is.
QString FTextoTipoPedidoDevol(const QString &tipo);

// One header field as the form holds it.
struct CampoNf
{
    QString texto;
    bool habilitado = false;
    bool visivel = true;
    bool vazio() const { return texto.trimmed().isEmpty(); }
};

// The header fields (the control names in the comments).
struct CabecalhoNf
{
    CampoNf operacao;        // CodOper
    CampoNf pedido;          // CodPedido
    CampoNf pedidoCliente;   // PedidoCliente
    CampoNf data;            // DataPedido
    CampoNf cliente;         // CodCliente
    CampoNf prazo;           // CodPrazo
    CampoNf vendedor;        // CodVendedor
    CampoNf comissao;        // Comissao
    CampoNf vendedor2;       // CodVendedor2
    CampoNf comissao2;       // Comissao2
    CampoNf transportadora;  // CodTranspt
    CampoNf observacao;      // Observacao
    CampoNf descontoPerc;    // DescontoPerc
    CampoNf descontoVlr;     // DescontoVlr
    CampoNf tipoPedidoDevol; // TipoPedidoDevol
    CampoNf codPedidoDevol;  // CodPedidoDevol
    CampoNf tipoVenda;       // TipoVenda
    CampoNf projeto;         // CodProj
    QString nomeCliente;     // MostraCliente
    QString cfopCabec, cfopCabec2, cfopItem;
    QString rotuloPrazo = QStringLiteral("Prazo");
    QString dicaProjeto;
    Decimal valorTotal;
    std::optional<bool> faturado; // lblFaturado: hidden when none
    bool devolucaoVisivel = false;
    // A purchase return names the entry invoice instead (7 characters).
    QString rotuloPedidoDevol = QStringLiteral("Nº Pedido Devol.");
    int tamanhoPedidoDevol = 8;
};

// One instalment keyed for the end of the order.
struct ParcelaAoFinal
{
    QString vencimento = QStringLiteral("  /  /    ");
    Decimal valor;
};
using PlanoParcelas = std::array<ParcelaAoFinal, 24>;

// The header buttons the form enables, and where the focus goes.
struct BotoesCabecalho
{
    bool inclusao = false, alteracao = false, exclusao = false, consulta = false, faturar = false;
    bool pesquisa = false, imprimir = false, pedidosVendedor = false, ok = false, cancelar = false;
    bool importaPdv = false, importaOrc = false, importaEcf = false;
    QString foco; // a button's name: "BtInc", "BtCons"; empty: none
};

// What invoicing reads of the entry.
class ProdutosAutorizados;

class IEntradaNota
{
public:
    virtual ~IEntradaNota() = default;
    // "I", "A", "E", "C", "L" (print only) or empty.
    virtual QString OpcaoCab() const = 0;
    virtual QString TpOperacaoAtual() const = 0;
    virtual const CabecalhoNf &cabecalho() const = 0;
    virtual estoque::PedidoEntrada PedidoC() const = 0;
    virtual QString LiquidaDocAVista() const = 0;
    virtual const PlanoParcelas &planoParcelas() const = 0;
    virtual bool ConectarBDAtivo() const = 0;
    // The quantities released past stock by password while the entry stays open (ProdutosAutoriz),
    // and those the items let past stock under ACAONFSEMESTOQUE "S" (ProdutosSemEst), whose release
    // invoicing asks when it opens.
    virtual ProdutosAutorizados &ProdutosAutoriz() = 0;
    virtual ProdutosAutorizados &ProdutosSemEst() = 0;
    // The remote NF database when "caminho.ini" names one; none otherwise.
    virtual db::Conexao *ConexaoNfRemota() const { return nullptr; }
};

// What FMudaDeOpcao tells the form to do beside the switch.
enum class AcaoMudanca
{
    Nenhuma,
    ItensSomenteLeitura, // level "1": the current item shown read-only
    FocaGradeCabecalho,  // back to the header with the search grid shown
    MostraPrimeiroItem,  // items half: the items' Próximo
    IncluiItem,          // items half of an order without items: the items' Inclusão
};
struct MudancaOpcao
{
    bool mudou = false;
    AcaoMudanca acao = AcaoMudanca::Nenhuma;
    shell::Recusa recusa{};
};

// What a header option asks of the form once it is set.
enum class AcaoOpcao
{
    Nenhuma,
    Exclui,       // option "E" with an order loaded: the deletion (its question first)
    ImprimeNota,  // option "L" with an order loaded: invoicing prints it
    CancelaOpcao, // the option is refused after its message: "&Cancelar"
};
struct ResultadoOpcao
{
    shell::Recusa recusa{}; // refused before the option was set
    AcaoOpcao acao = AcaoOpcao::Nenhuma;
    QString foco;
};

// One line of the items grid as the entry shows it (read-only).
struct LinhaItemNf
{
    QString codProd, codGrade, descricao, unidade, cfop;
    Decimal quantidade, precoUnit, descontoVlr, total;
};

class DigitacaoPedido : public IEntradaNota, public estoque::ContextoPedido
{
public:
    DigitacaoPedido(db::Conexao &conexao, shell::Sessao sessao, ParametrosEntrada parametros,
                    NivelEntrada nivel);
    ~DigitacaoPedido() override;

    // Where the entry reads and writes its orders, items, products and stock: the remote NF database
    // under the complete variant, the main database otherwise.
    db::Conexao &conexao() const { return m_nfRemota && m_nfCompleta ? *m_nfRemota : *m_conexao; }
    db::Conexao &conexaoPrincipal() const { return *m_conexao; }
    // Where the invoices and the highest order number live: the remote NF database when "caminho.ini"
    // names one, the main database otherwise.
    db::Conexao &conexaoNf() const { return m_nfRemota ? *m_nfRemota : *m_conexao; }
    bool nfRemotaConectada() const { return bool(m_nfRemota); }
    bool nfRemotaCompleta() const { return m_nfRemota && m_nfCompleta; }
    void defineNfRemota(std::shared_ptr<db::Conexao> c, bool completa = false)
    {
        m_nfRemota = std::move(c);
        m_nfCompleta = completa;
    }
    const shell::Sessao &sessao() const { return m_sessao; }
    const ParametrosEntrada &parametros() const { return m_parametros; }
    NivelEntrada nivel() const { return m_nivel; }

    // Unit and form variables.
    shell::ModoTela opcaoCab = shell::ModoTela::Nenhum;
    shell::ModoTela ultimaOpcaoCab = shell::ModoTela::Nenhum;
    shell::ModoTela opcaoItem = shell::ModoTela::Nenhum;
    bool ModoItens = false;
    bool PedidoSelecionado = false;
    bool ItemSelecionado = false;
    int UltimaTecla = 0;
    QString TipoOperacaoAtual, IcmsOperacaoAtual;
    QString TipoMovDocumento = QStringLiteral("51");
    bool CFOPItemObrigatorio = false;
    bool PedeInssRetido = false;
    QString ObsPedido1, ObsPedido2, ObsPedido3;
    QString CodFornecCliente, PessoaCliente, UFDestino;
    bool DevolucaoConferida = false;
    bool OrcamentoImportado = false;
    QString AvisoImportacao;
    int NivelPreco = 0;
    bool MedidasAbertas = false;
    PlanoParcelas plano;
    CabecalhoNf cab;
    // The operation of the header (CdOperc positioned), when it is one of the list.
    std::optional<OperacaoNf> operacao;
    // The NF-e register check of the issuer the program installs (PVerificaCadastrosNFe for the branch
    // and a client): its " - <reason>." lines, empty when ready. Unset, an NF-e branch is refused.
    std::function<QString(db::Conexao &, const QString &codEmpresa, const QString &codCliente)>
        verificaCadastrosNFe;
    // The header's client (Cliente): its whole row; empty when none.
    db::Resultado cliente;
    QString colunaCliente(const char *nome) const;
    // The stored header row of the loaded order (PedidoC); empty when none.
    db::Resultado pedidoC;
    // The buttons as the last state change left them, and the status bar's two panels.
    BotoesCabecalho botoes;
    QString status0 = QStringLiteral("Cabeçalho"), status1;

    // The operations of the list (the user's, active, of the eight types) and one by code.
    const std::vector<OperacaoNf> &operacoes() const { return m_parametros.operacoes; }
    const OperacaoNf *FOperacaoDaLista(const QString &codOper) const;
    // Moves the operation state (`TipoOperacaoAtual`, `TipoMovDocumento` ...) to the code's
    // operation; none clears it.
    void PPosicionaOperacao(const QString &codOper);

    // Idle state by level (HabilitaOpcaoCab): no option, the buttons the level gets.
    BotoesCabecalho HabilitaOpcaoCab();
    // The buttons while an option runs (PExecutaOpcaoCab's first step).
    BotoesCabecalho botoesEmOpcao() const;
    // A header button: refuses an invoiced order for "A" and "E", sets the option and says what
    // the form does next; the fields are enabled and cleared by `PExecutaOpcaoCab`.
    ResultadoOpcao PEscolheOpcaoCab(shell::ModoTela opcao);
    ResultadoOpcao PExecutaOpcaoCab();
    // "&Cancelar" and Esc: back to idle, nothing loaded.
    void PCancelaCab();
    // After a search choice, a consult, a save, a deletion: the order shown read-only, idle.
    void VoltaConsCab();
    // Shows the order of `pedidoC` in the header fields (with its client, total and operation).
    void PMostraDadosCab();
    // PProximoPedido / PPedidoAnterior: the next (previous) order of the branch and type "51" by
    // number from the one in the header, among the user's operations when they are listed; shown
    // read-only when found, false (nothing changed) when there is none.
    bool FPedidoVizinho(bool proximo);
    // Opens `pedidoC` on one order of the branch ("51"); true when found.
    bool FAbrePedidoC(const QString &codPedido);

    // The header fields' enabling (PCamposEnabledCab / PCamposNaoEnabledCab) and clearing.
    void PCamposEnabledCab();
    void PCamposNaoEnabledCab();
    void PCamposLimpaCab();
    // The 24 instalments keyed for the end emptied (blank dates, zero values).
    void PLimpaPrazoAoFinal();
    bool descontosHabilitados() const;

    // Switches to the other half (items <-> header); see AcaoMudanca.
    // `gradeCabecalhoVisivel`: the header's search grid is shown (it takes the focus instead).
    MudancaOpcao FMudaDeOpcao(bool gradeCabecalhoVisivel = false);

    // The items of the order in the header (branch, "51", order, client), by product and grade.
    std::vector<LinhaItemNf> FItensDoPedido() const;

    // The loaded order is invoiced (FATURADO "S").
    bool pedidoFaturado() const;
    // A column of the loaded order; empty when none is loaded.
    QString colunaPedido(const char *nome) const;

    // IEntradaNota
    QString OpcaoCab() const override { return shell::FLetraModo(opcaoCab); }
    QString TpOperacaoAtual() const override { return TipoOperacaoAtual; }
    const CabecalhoNf &cabecalho() const override { return cab; }
    estoque::PedidoEntrada PedidoC() const override;
    QString LiquidaDocAVista() const override { return m_parametros.liquidaDocAVista; }
    const PlanoParcelas &planoParcelas() const override { return plano; }
    bool ConectarBDAtivo() const override { return m_parametros.conectarBDAtivo; }

    // estoque::ContextoPedido
    QString TpOperacao() const override { return TipoOperacaoAtual; }
    QString DevVenda() const override { return operacao ? operacao->coluna("DEVVENDA") : QString(); }
    int AvisaNaoExisteLote() const override { return m_parametros.avisaNaoExisteLote; }
    int ConfLoteSaida() const override { return m_parametros.confLoteSaida; }
    QString MascQuant() const override { return m_parametros.mascQuant; }
    QString TipoPedidoDevol() const override { return cab.tipoPedidoDevol.texto.left(2); }
    QString CodPedidoDevol() const override { return cab.codPedidoDevol.texto; }
    QString CodFornecClienteNF() const override { return CodFornecCliente; }
    bool EncerraTemCodEmpresa() const override { return m_parametros.encerraPorEmpresa; }
    std::vector<estoque::LinhaLoteTmp> MvLotesTmpPesquisa() const override { return m_lotesPesquisa; }
    std::vector<estoque::LinhaLoteTmp> MvLotesTmp() const override { return m_lotes; }
    void defineMvLotesTmp(std::vector<estoque::LinhaLoteTmp> linhas) override;
    void defineImportacaoPDV(const QString &codEmpresa, const QString &codPedido,
                             const QString &tipoPedido) override;
    QString CodEmpresaImpPDV() const override { return m_codEmpresaImpPDV; }
    QString CodPedidoImpPDV() const override { return m_codPedidoImpPDV; }
    QString TipoPedidoImpPDV() const override { return m_tipoPedidoImpPDV; }
    void defineCaixaCupomImportado(const QString &caixaCupom) override { m_cupomImpECF = caixaCupom; }
    QString CaixaCupomImportado() const override { return m_cupomImpECF; }
    ProdutosAutorizados &ProdutosAutoriz() override { return *m_produtosAutoriz; }
    ProdutosAutorizados &ProdutosSemEst() override { return *m_produtosSemEst; }
    db::Conexao *ConexaoNfRemota() const override { return m_nfRemota.get(); }
    // The pending imports, forgotten by "&Cancelar" and consumed once by the activation.
    void PLimpaImportacoesPendentes();
    void defineLotesPesquisa(std::vector<estoque::LinhaLoteTmp> linhas)
    {
        m_lotesPesquisa = std::move(linhas);
    }

private:
    std::unique_ptr<ProdutosAutorizados> m_produtosAutoriz, m_produtosSemEst;
    db::Conexao *m_conexao;
    std::shared_ptr<db::Conexao> m_nfRemota;
    bool m_nfCompleta = false;
    shell::Sessao m_sessao;
    ParametrosEntrada m_parametros;
    NivelEntrada m_nivel;
    std::vector<estoque::LinhaLoteTmp> m_lotes, m_lotesPesquisa;
    QString m_codEmpresaImpPDV, m_codPedidoImpPDV, m_tipoPedidoImpPDV, m_cupomImpECF;
};

} // namespace faturamento
