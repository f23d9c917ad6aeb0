#pragma once

#include "billing/boletos/BoletaPersonal.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// The boletos of an invoiced order: whether they are offered, the bank boletos with their nosso
// número drawn from G_NOSSONUMERO, the pre-printed forms by the bank's CADBOLC layout, and the
// stamp of bank, portfolio and nosso número on each title. Nothing here shows a box: what the run
// has to say goes to its `SaidaBoletas` as it happens.
namespace boletos {

inline const QString kMsgPrazoSemBoleto =
    QStringLiteral("O(s) boleto(s) para esta nota fiscal não serão emitidos.\rMotivo: prazo de pagamento "
                   "configurado para não emissão de boleto.");
inline const QString kMsgTipoCarteiraCef = QStringLiteral(
    "O tipo de carteira a ser utilizada na boleta ainda não foi configurado, verifique as configurações nos "
    "parâmetros de cobrança eletrônica: Pimreth > Menu > Cobrança Eletrônica > Parâmetros de Cobrança");
QString FMsgSemTabulacao(const QString &banco);
QString FMsgDocumentoPago(const QString &numDocOrig);
// A title whose stamp failed; `nossoNumero` says whether the bank path's wording (with the nosso número).
QString FMsgFalhaGravacao(const QString &codDocto, const QString &motivo, bool nossoNumero);

// The settings the boletos of an invoice read.
struct ParametrosBoletas
{
    QString impBoletaAposFaturar, tipoImpBoleta, bancoCartBoletaNF; // PARAFAT
    int tipoMensagemBoleta = 0;
    std::optional<int> impBoletaPP;          // none when the column does not exist
    std::optional<QString> impressoraBoleta; // idem
    bool emiteBoletaNFVista = false;         // PARANF.EMITEBOLETANFVISTA "S"
    bool boletosDoOrcamento = false;         // PARACAD.HabilitaCamposIntegCondpag "S"
    Decimal taxaJuros, jurosVmDolar;         // PARAREC
    QString tipoJuros, mensagemFixaBoleta;   // PARAREC

    bool preImpresso() const { return tipoImpBoleta.trimmed() == QLatin1String("M"); }
    // The order entry's permission: bank boletos without a default portfolio are not offered.
    bool permiteAposFaturar() const;
};
ParametrosBoletas FCarregaParametrosBoletas(db::Conexao &conexao);

// The invoiced order as the boletos see it.
struct PedidoBoletas
{
    QString codEmpresa;
    QString numOrdem; // the order's code: the titles' NumDocOrig is "51" + it
    QString codPrazo;
    QString codCliente;
    // The operation generates receivables and the invoicing wrote some.
    bool geraBoleto = false;
};

// What PEmiteBoletas does after its checks.
struct OfertaBoletas
{
    enum class Acao
    {
        Nenhuma,
        Aviso,       // the warning and nothing more
        EscolheBanco // the bank choice in `modo`
    };
    Acao acao = Acao::Nenhuma;
    QString aviso;
    int modo = 0; // 0 bank boletos, 1 pre-printed
};
OfertaBoletas FOfertaBoletas(db::Conexao &conexao, const ParametrosBoletas &p, const PedidoBoletas &pedido);

// The bank choice's answer.
struct BancoEscolhido
{
    QString codBanco; // 4 characters, as PARAMREM and CADBOLC keep it
    QString agencia, conta, carteira, variacaoCarteira, noConvenio;
    int modelo = 0;
};

// The instruction placeholders $TJM, $TJD, $VJD and $VMU over the open amount.
QString FSubstituiInstrucao(const QString &instrucao, const Decimal &valorAberto, const ParametrosBoletas &p);

// One receivable title of the order.
struct TituloBoleta
{
    QString codEmpresa, codCliente, tipoDocto, codDocto, numDocOrig, situacao, observacao;
    QDate emissao, vencimento;
    Decimal valorAberto; // ValorDocto - ValorDesc - ValorPago - ValorDevol
};
// The order's titles by due date; for pre-printed forms, with PARACAD.HabilitaCamposIntegCondpag,
// the titles of the order's quote when it has one.
std::vector<TituloBoleta> FTitulosBoleta(db::Conexao &conexao, const PedidoBoletas &pedido);
std::vector<TituloBoleta> FTitulosPreImpresso(db::Conexao &conexao, const ParametrosBoletas &p,
                                              const PedidoBoletas &pedido);

// The stamp of a title, in a unit of its own (joined to the caller's when one is open, never
// committing it): bank padded to 4, portfolio to 3, the nosso número only when not empty. Throws the
// database's error after rolling back.
void PAtualizaDocuRecBoleta(db::Conexao &conexao, const QString &codBanco, const QString &codCart,
                            const QString &nossoNumero, const QString &codDocto, const QString &tipoDocto,
                            const QString &codCliente, const QString &codEmpresa);

// The client row a boleto's payer is read from (every CLIENTE column); empty when not registered.
using LeCliente = std::function<db::Resultado(db::Conexao &, const QString &codCliente)>;

// Where a run says what it has to say and sends its boletos.
class SaidaBoletas
{
public:
    virtual ~SaidaBoletas() = default;
    virtual void avisa(const shell::Aviso &aviso) = 0;
    // A bank boleto, its page filled.
    virtual void boleto(const TFBoletaPersonal &) {}
};

// Bank 0104 needs its portfolio kind in PARAMREM: the warning when it is missing.
shell::Recusa FConfereParamRem(db::Conexao &conexao, const QString &codEmpresa, const BancoEscolhido &b);

// The bank boletos, once the print prompt was answered: every open title of the order stamped and
// its page handed on. `gerando` is on while the titles are gone through and off however it ends.
// Throws the component's refusal of a bank without a nosso-número rule (the run ends there).
void PImprimeBoletaBancaria(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosBoletas &p,
                            const PedidoBoletas &pedido, const BancoEscolhido &b, const LeCliente &leCliente,
                            SaidaBoletas &saida, bool &gerando);

// One move of the pre-printed form: `linhas` lines down, then the text at `coluna` (same line).
struct PassoPreImpresso
{
    int linhas = 0;
    int coluna = 0;
    QString texto;
    bool operator==(const PassoPreImpresso &) const = default;
};

// The pre-printed forms of the titles (already read) after the prompt: each open title stamped with
// bank and portfolio, then its elements by the bank's CADBOLC layout; a title whose stamp fails is
// said and left out. Paid titles are skipped.
std::vector<PassoPreImpresso> FMontaBoletasPreImpressas(db::Conexao &conexao, const ParametrosBoletas &p,
                                                        const PedidoBoletas &pedido,
                                                        const std::vector<TituloBoleta> &titulos,
                                                        const QString &carteira, const QString &codBanco,
                                                        const LeCliente &leCliente, SaidaBoletas &saida);

// Whether CADBOLC has the bank's layout (the first 4 characters of the code).
bool FExisteCadBolC(db::Conexao &conexao, const QString &codBanco);

} // namespace boletos
