#pragma once

#include "nfe/comum/ExecutaAssinador.h"
#include "nfse/ObjetosRPS.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace nfse {

// A failure after the request may have reached the city (sent, answer lost or unreadable): the batch is
// not discarded then, since the city may have issued its NFS-e.
class ErroEnvioIncerto : public shell::ErroNegocio
{
public:
    using shell::ErroNegocio::ErroNegocio;
};

// The pause between two runs or consultations of a batch; the program's keeps its windows painting and
// ends early at a Cancel (shell::FEsperaInterrompida then), tests record it instead.
using EsperaNFSe = std::function<void(int milissegundos)>;
EsperaNFSe FEsperaPadraoNFSe();

// What the NFS-e signer is given for a branch: its ini file's values and the secrets it reads on its
// standard input. FConfiguracaoAssinadorNFSe reads them as the transmitters write them (NFECERT's
// certificate and proxy, the city, the environment; the proxy password among the secrets, never in the
// file); the transmitters' area may install its own.
struct ConfiguracaoAssinadorNFSe
{
    nfe::IniAssinadorNFSe ini;
    nfe::SegredosAssinador segredos;
};
ConfiguracaoAssinadorNFSe FConfiguracaoAssinadorNFSe(db::Conexao &conexao, const QString &codEmpresa);
using ConfiguraAssinadorNFSe =
    std::function<ConfiguracaoAssinadorNFSe(db::Conexao &conexao, const QString &codEmpresa)>;
void instalaConfiguracaoAssinadorNFSe(ConfiguraAssinadorNFSe configura); // empty: the default above

// The base of the RPS batch generators, one per city rule set. A caller gets one for the branch's city
// from FRetornaClasseGeraXMLNFSe, adds RPS and asks one operation; the generator owns its RPS.
// Construction brings the signer program and the city's schema files up to date (TAtualizarNFe) and
// makes the private work folder of the run; destruction removes it and the signer's ini file.
class TClassGeraXMLNFSe
{
public:
    TClassGeraXMLNFSe(db::Conexao &conexao, const QString &codEmpresa);
    virtual ~TClassGeraXMLNFSe();
    TClassGeraXMLNFSe(const TClassGeraXMLNFSe &) = delete;
    TClassGeraXMLNFSe &operator=(const TClassGeraXMLNFSe &) = delete;

    int FAdicionaRPS(std::unique_ptr<faturamento::TObjRPS> rps);

    // The six operations every city answers. The base does nothing (FGeraXMLLoteRPS answers false).
    virtual void PValidaRPS(faturamento::TObjRPS &rps);
    virtual bool FGeraXMLLoteRPS(bool opcao);
    virtual void PGeraNFSe();
    virtual void PConsultaSituacaoLoteRPS(int lote);
    virtual void PConsultaLoteRPS(int lote);
    virtual void PCancelaNFSe(const QString &numeroNFSe, const QString &numNF, const QString &serieNF);
    // Sends again, under its number and with its recorded document, a batch of the branch the city never
    // confirmed receiving (no protocol: the send failed on the way or was stopped), and processes the
    // answer as the issuing does. A batch that fails again stays recorded for another try; the
    // warnings say what is left to do. The base refuses.
    virtual void PReenviaLote(int lote);

    // What the last operation has to tell the user without failing (a batch still unprocessed).
    const QStringList &avisos() const { return m_avisos; }
    TColecaoObjLoteRPS &Lotes() { return m_lotes; }
    void defineEspera(EsperaNFSe espera) { m_espera = std::move(espera); }
    // The movement date the batches are recorded under (today unless set).
    void defineDataMovimento(const QDate &data) { m_dataMovimento = data; }
    // Who issues: the user and movement date of what the answers create (the document road's orders
    // and invoices); its valid movement date is the batches' too.
    void defineSessao(const shell::Sessao &sessao)
    {
        m_sessao = sessao;
        if (sessao.dataMovimento().isValid())
            m_dataMovimento = sessao.dataMovimento();
    }
    const shell::Sessao &sessao() const { return m_sessao; }
    // The private folder of this run, where the request and answer files go.
    const QString &pastaTrabalho() const { return m_pastaTrabalho; }

protected:
    // The RPS check the cities share: the branch's defaults for the nature and the Simples option, the
    // special regime (required of an optant), the fields every city needs (the service list item where
    // the city asks it) and the taker's document and address.
    void PValidaRPSPadrao(faturamento::TObjRPS &rps, bool exigeItemListaServico);
    // Atual, else PARANFSE.Coluna of the branch, else SeVazio.
    QString FParametroOuPadrao(const QString &atual, const char *coluna, const QString &seVazio);
    void PCarregaDadosFilial();
    // The branch's NFS-e of that invoice is one the city issued (batch status 4 or 5); else throws
    // shell::ErroNegocio, so that a cancellation never goes on as if the note were cancelled.
    void PConfereCancelavel(const QString &numeroNFSe, const QString &numNF, const QString &serieNF);
    void PValidaLote();
    void PNumeraLotes(bool opcao);
    void PGravaLoteNFSe(const TObjLoteRPS &lote);
    void PGravaComplNFSe(const TObjLoteRPS &lote, const QString &arquivo);
    // Signs the element Tag of a work file of this run in place through the signer program (its ini file
    // written beside it); the file's new text.
    QString FAssinaXML(const QString &arquivo, const QString &tag);
    void PDescartaLote(const TObjLoteRPS &lote);
    // Held by the issue for its whole run: when it ends (issued, failed, cancelled), the claim each of
    // its batches was recorded with is cleared, so the status screen may take a batch left pending.
    class LiberaReservasEnvio
    {
    public:
        explicit LiberaReservasEnvio(TClassGeraXMLNFSe &gerador) : m_gerador(gerador) {}
        ~LiberaReservasEnvio();
        LiberaReservasEnvio(const LiberaReservasEnvio &) = delete;
        LiberaReservasEnvio &operator=(const LiberaReservasEnvio &) = delete;

    private:
        TClassGeraXMLNFSe &m_gerador;
    };
    // Rewrites the signer's ini file in the work folder; answers what it was written from.
    ConfiguracaoAssinadorNFSe PGravaIniAssinador();
    // A work file of this run named from digits only: Prefixo + Numero + Sufixo.
    QString FArquivoTrabalho(const QString &prefixo, const QString &numero, const QString &sufixo) const;
    void espera(int milissegundos) { m_espera(milissegundos); }
    void aviso(const QString &texto) { m_avisos << texto; }

    db::Conexao &Conexao;
    QString CodEmpresa;
    QString CNPJFilial, InscricaoMunicipalFilial, CodigoMunicipioFilial, RazaoSocialFilial;
    QDate m_dataMovimento = QDate::currentDate();
    shell::Sessao m_sessao;

private:
    TColecaoObjLoteRPS m_lotes;
    QString m_pastaTrabalho;
    EsperaNFSe m_espera = FEsperaPadraoNFSe();
    QStringList m_avisos;
};

} // namespace nfse
