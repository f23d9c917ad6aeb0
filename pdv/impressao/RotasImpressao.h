#pragma once

#include "pdv/GravaPedido.h"
#include "pdv/PortasPedido.h"
#include "pdv/impressao/CargaImpressaoPedido.h"
#include "pdv/impressao/CarneLayout.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace db {
class Conexao;
}
namespace impressao {
class TPrintFast;
struct EstadoImpressao;
} // namespace impressao

// When and how a saved counter order is printed: the refusals, the print choice and copies, the
// matrix document and the second document, the print counters, the booklet and the drawer. The
// questions and boxes go through IDialogosImpressao, which the screen fills.
namespace pdv {

// The settings the routes read (PARATLM, PARAMECF of the branch, PARAFAT, PARAPDV).
struct ParametrosImpressao
{
    QString caminhoImpLaser, caminhoImpLaser2; // as stored: the two routes trim them differently
    bool imprimeAposF10 = false, pedeSenhaReimpressao = false;
    bool usaPreVenda = false, mostraBotoesImportacao = false;
    bool altNumCop = false, impPromissorias = false, carnePadrao = false, carneRave = false;
    bool gaveta = false;                // PARAFAT has GavetaBematech
    bool naoVisualizaImpressao = false; // a preview needs a supervisor's release
    QStringList gruposEtiqueta;         // PARATLM.GrupoEtqProdPDV
};
ParametrosImpressao FCarregaParametrosImpressao(db::Conexao &conexao, const QString &filial);

// FDavSomenteImpFiscal: PARAMECF.IMPORTAPEDIDO and PARATLM.imprimedavimpfiscal both "S". An older
// database without the columns answers false with the warning in `aviso`.
struct DavSomenteFiscal
{
    bool somenteFiscal = false;
    QString aviso;
};
DavSomenteFiscal FDavSomenteImpFiscal(db::Conexao &conexao, const QString &filial);

inline const QString kMsgDavSomenteFiscal =
    QStringLiteral("O sistema está configurado para imprimir o DAV somente em impressora fiscal");
inline const QString kMsgPreVendaSemImpressao =
    QStringLiteral("Não será possível imprimir o pedido, pois a filial utiliza pré-venda.");
inline const QString kMsgSemTabulacaoPdv =
    QStringLiteral("O pedido não foi impresso: não há tabulação do pedido cadastrada.\rCadastre-a em "
                   "Utilitários -> Tabulação -> Tabulação de PDV.");

// The copies answer of ALTNUMCOP: digits only, an empty text being one copy.
std::optional<int> FCopiasDigitadas(const QString &texto);

// The cash drawer's port: that of the order printer's settings (the report "TabPDV"), empty for
// "LPT1".
QString FPortaGaveta(db::Conexao &conexao, const shell::Sessao &sessao);

// Where the focus goes for the next order (PARATLM.FocoPDV): the control's name.
QString FControleFocoPdv(const QString &focoPdv);

// The screen's side of the routes.
class IDialogosImpressao
{
public:
    virtual ~IDialogosImpressao() = default;
    // The destination prompt for the report: "V", "I" or "C" (the pages answered into estado()).
    virtual QString destino(const QString &relatorio, const QString &titulo) = 0;
    virtual impressao::EstadoImpressao &estado() = 0;
    // An input box; empty when cancelled.
    virtual std::optional<QString> pergunta(const QString &titulo, const QString &texto,
                                            const QString &padrao) = 0;
    // The copies of PARAFAT.ALTNUMCOP, "1" offered; empty when cancelled.
    virtual std::optional<QString> copias()
    {
        return pergunta(QStringLiteral("Impressão"), QStringLiteral("Número de cópias"), QStringLiteral("1"));
    }
    // The password box (typed in capitals); empty when cancelled.
    virtual std::optional<QString> senha(const QString &titulo, const QString &texto) = 0;
    // "Impressão do PDV"; empty when left.
    virtual std::optional<EscolhaImpressao> escolhe(const QDate &validade, const QDate &dataPedido) = 0;
    // The supervisor's release of a preview.
    virtual bool liberaSupervisor() = 0;
    virtual void mensagem(shell::TipoMensagem tipo, const QString &texto) = 0;
};

// The order's printouts that other modules give: each unset until it exists (nothing printed).
struct ImpressoesPedido
{
    // A laser report file for the order; true when it ran.
    std::function<bool(const QString &caminho, int copias, const PedidoImpressao &pedido)> laser;
    std::function<void(const PedidoImpressao &pedido, const QString &codCliente)> promissorias;
    // The booklet by its layout (TABCARNE) or the graphic one.
    std::function<void(const PedidoImpressao &pedido, const QString &codCliente, int copias)> carneLayout;
    std::function<void(const PedidoImpressao &pedido)> carneGrafico;
    // The delivery and pick-up tickets of the order's plan, only those of the deliveries with
    // `soEntrega`; true when something was printed.
    std::function<bool(db::Conexao &conexao, const PedidoImpressao &pedido, bool soEntrega)> ticketsEntrega;
};

// The order the screen shows.
struct PedidoNaTela
{
    QString codPedido; // as typed; the key uses its rightmost 8 digits
    QString codCliente;
    QString modoPedido; // "I" while a new order is entered
    QDate dataPedido;
    QString codVendedor, nomeVendedor;
};

// What the booklet routing chose (ImpCarne).
using CarneEscolhido = CarneDoPedido;

class RotasImpressao
{
public:
    RotasImpressao(db::Conexao &conexao, shell::Sessao sessao, IDialogosImpressao &dialogos,
                   ImpressoesPedido impressoes = {});

    void PPreparaImpressao(const PedidoNaTela &pedido);
    // The sale closing's printout after its commit: the DAV-only-fiscal warning, else the order, or,
    // when the plans ask for the tickets at the end of the sale (ImprimeEntregaFinalPDV "1", "2"), the
    // print choice and the plan's tickets ("2": the deliveries' only).
    void PImprimeEncerramento(const PedidoNaTela &pedido);
    // After the save's commit; `botao` started it.
    void PEncerraGravacao(const PedidoNaTela &pedido, BotaoGravacao botao);
    void PEscolheImpressao(const PedidoNaTela &pedido);
    bool FPodeImprimir(const PedidoNaTela &pedido);
    void PImprime(const PedidoNaTela &pedido);
    // The copies of one layout for the destination already answered.
    void PGeraImpressao(const QString &tabela, const PedidoNaTela &pedido, const QString &opcao,
                        const QStringList &grupos);
    // The second document: the answer of its prompt, empty when it has no rows.
    QString PImprimeTabPDV2(const PedidoNaTela &pedido);
    // The laser printouts and what follows them. Waits for the laser reports (`impressoes.laser`).
    void PImprimeLaser(const PedidoNaTela &pedido);
    CarneEscolhido ImpCarne(const PedidoNaTela &pedido);
    // The counters, after the sale's commit, each in its own transaction; an open transaction is
    // another routine's and is left as it is (the counter is not changed, and a warning says so).
    void PIncrementaQtdeImpressao(const PedidoNaTela &pedido);
    void PIncrementaContagemImpressao(const PedidoNaTela &pedido);
    // The auxiliary file of the fiscal-printer front end; the folder defaults to the export folder.
    void PGeraArquivoAuxiliar(const PedidoNaTela &pedido);

    const ParametrosImpressao &parametros() const { return m_param; }
    void defineParametros(const ParametrosImpressao &p) { m_param = p; }
    // Where the auxiliary file goes when the branch names no folder (tests give their own).
    QString pastaAuxiliar;

    bool ImprimeLaser1 = true, ImprimeLaser2 = true;
    QString NumCopias;
    bool PedidoEmTela = false; // an order loaded for consultation: the printout leaves it on the screen
    // The clerk asked for this printout (the screen's listing): a missing layout is said. The prints
    // that follow a save or a closing stay silent where a station keeps no layout.
    bool avisaSemTabulacao = false;

private:
    PedidoImpressao chave(const PedidoNaTela &pedido) const;
    void avisa(const QString &texto) { m_dialogos.mensagem(shell::TipoMensagem::Aviso, texto); }
    // The quote's validity date into the order's COMPPEDIDOC row, updated or inserted in a transaction
    // of its own; a failure is warned of and the printing goes on.
    void PGravaDataValidade(const PedidoImpressao &k, const QString &codCliente, const QDate &data);
    void incrementa(const PedidoNaTela &pedido, const QString &coluna, bool comCliente);
    void PImprimeCarneTexto(const PedidoNaTela &pedido);

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    IDialogosImpressao &m_dialogos;
    ImpressoesPedido m_impressoes;
    ParametrosImpressao m_param;
};

inline const QString kMsgErroControleImpressao =
    QStringLiteral("Ocorreu um erro durante a atualização do controle de impressão do pedido:\r");
inline const QString kMsgDataValidadeNaoGravada =
    QStringLiteral("Não foi possível atualizar a data de validade pelo seguinte motivo: \r");

} // namespace pdv
