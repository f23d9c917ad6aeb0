#pragma once

#include "platform/ConfigTrelmo.h"
#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"

#include <QString>

#include <cstdint>
#include <vector>

// The fiscal-printer front end's settings as this program sees them: its configuration file and
// the branch's PARAMECF row, read anew on every activation of the main window.
namespace shell {

struct TParamsTrelmo
{
    std::uint8_t Impressora = 1;
    std::uint8_t TipoImpressora = 0;
    std::uint8_t SerialImpressora = 0;
    bool AbrirGaveta = false;
    bool TEF = false;
    bool ImpDadosCliente = false;
    QString MascQuant, MascPreco;
    QString AliqSubs, AliqIsento, AliqNaoIsento;
    QString TpDocRecPad;
    QString CodEmpresa;
    QString Cartao, Cheque, Convenio, Receber, ChequePre;
    bool AtualizaEst = false;
    qint32 NumPDV = 0;
    QString CdOperEcf;
    qint32 NumCupom = 0;
    bool ValidaRest = false;
    QString GrupoCombustivel;
    QString CdOperImp;
    QString Dinheiro, Ticket;
    std::uint8_t LogoKVZ = 0;
    QString CodSangria = QStringLiteral("03");
    QString CodSuprimento = QStringLiteral("04");
    QString DescDinheiro, DescCartao, DescCheque, DescConvenio, DescReceber, DescChequePre, DescTicket;
    QString ContaCxSan, ContaCxSup;
    float QuantMaxImp = 0;
    QString TpDocDinheiro, TpDocCartao, TpDocConvenio, TpDocReceber, TpDocCheque, TpDocPredatado, TpDocTicket;
    std::uint8_t ModoVendaECF = 0;
    bool GavetaAcoplada = false;
    float NumItensSalaEspera = 0;
    QString TpDocCartaFrete;
    QString CartaFrete, DescCartaFrete, CTF, DescCTF, DescDespesa, Despesa, DescVale, Vale, DescLiquidacao,
        Liquidacao;
    QString TpDocCTF;
    bool AtualizaCombust = false;
    QString NumMaquina, NumeroSerie;
};

// One configured tax rate.
struct TAliquota
{
    QString Aliquota; // the rate's code as the front end writes it, at most 255 characters
    bool Servico = false;
    float PercAliquota = 0;
};
using TColAliquota = std::vector<TAliquota>;

// The branch's PARAMECF row (none: empty texts, false flags, 0) into `p`; CodEmpresa := codEmpresa.
void PLeParamEcf(db::Conexao &conexao, const QString &codEmpresa, TParamsTrelmo &p);
// The configuration's sub-keys in the order ALIQUOTAS (with the rate list), DIVERSOS,
// EQUIPAMENTO, FORMASPG. A missing file or sub-key reads nothing; a value of another kind throws
// platform::ErroConfigTrelmo, and what was read before it stays.
void PLeConfigTrelmo(const platform::ConfigTrelmo &config, TParamsTrelmo &p, TColAliquota &aliquotas);

} // namespace shell
