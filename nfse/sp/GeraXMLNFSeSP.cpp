#include "GeraXMLNFSeSP.h"

#include "clients/AcessoCliente.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/MensagensNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/sp/TransmiteNFSeSP.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/EsperaTransmissao.h"

namespace nfse {

void TClassGeraXMLNFSeSP::PValidaRPS(faturamento::TObjRPS &rps)
{
    // The city has no cultural-incentive flag nor a service list item of its own.
    rps.PAtribuiIncentivadorCultural({});
    PValidaRPSPadrao(rps, false);
}

PrestadorNFSe TClassGeraXMLNFSeSP::prestador() const
{
    return {CNPJFilial, InscricaoMunicipalFilial, RazaoSocialFilial, CodigoMunicipioFilial};
}

TotaisLoteNFSe TClassGeraXMLNFSeSP::FTotaisDaConsulta(const db::Resultado &r)
{
    TotaisLoteNFSe t;
    if (r.vazio())
        return t;
    const db::Linha &l = r.primeira();
    if (!l.nulo(u"INICIO"))
        t.dtInicio = l.data(u"INICIO").toString(QStringLiteral("yyyy-MM-dd"));
    if (!l.nulo(u"FIM"))
        t.dtFim = l.data(u"FIM").toString(QStringLiteral("yyyy-MM-dd"));
    return t;
}

TotaisLoteNFSe TClassGeraXMLNFSeSP::PTotaisLote(const QString &numNF, const QString &serieNF)
{
    // The order of the invoice: from NfePedi, else the invoice's own.
    QString codPedido;
    for (const char *tabela : {"NFEPEDI", "NFSAIDC"}) {
        const db::Resultado r = Conexao.consultar(
            QStringLiteral(
                "SELECT FIRST 1 CODPEDIDO FROM %1 WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                "AND SERIE = :PSERIE")
                .arg(QLatin1String(tabela)),
            {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
             {QStringLiteral("PNUMNF"), numNF},
             {QStringLiteral("PSERIE"), serieNF}});
        if (!r.vazio() && !r.primeira().nulo(u"CODPEDIDO")) {
            codPedido = r.primeira().texto(u"CODPEDIDO");
            break;
        }
    }
    // The invoices of that order, linked by NfePedi or by their own order, and the invoice itself: an
    // invoice no NfePedi row names would leave the period empty, which the cities refuse.
    return FTotaisDaConsulta(Conexao.consultar(
        QStringLiteral(
            "SELECT MIN(C.DT_EMISSAO) AS INICIO, MAX(C.DT_EMISSAO) AS FIM FROM "
            "NFSAIDC C WHERE C.CODEMPRESA = :PCODEMPRESA AND C.SERIE = :PSERIE AND (C.NUMNF = :PNUMNF OR "
            "C.CODPEDIDO = :PCODPEDIDO OR C.NUMNF IN (SELECT P.NUMNF FROM NFEPEDI P WHERE P.CODEMPRESA = "
            ":PCODEMPRESA AND P.SERIE = :PSERIE AND (P.NUMNF = :PNUMNF OR P.CODPEDIDO = :PCODPEDIDO)))"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PSERIE"), serieNF},
         {QStringLiteral("PNUMNF"), numNF},
         {QStringLiteral("PCODPEDIDO"), codPedido}}));
}

void TClassGeraXMLNFSeSP::PPreparaCabecalho(const TObjLoteRPS &lote)
{
    m_totais = {};
    if (lote.FQuantidadeRPS() > 1)
        m_totais = PTotaisLote(lote.FRetornaRPS(0).NumNF(), lote.FRetornaRPS(0).SerieNF());
}

QByteArray TClassGeraXMLNFSeSP::FDocumentoLote(const TObjLoteRPS &lote)
{
    return FXmlEnvioSP(prestador(), lote, m_totais);
}

bool TClassGeraXMLNFSeSP::FGeraXMLLoteRPS(bool opcao)
{
    m_documentos.clear();
    FechaProgressoNFSe fim{!opcao};
    PCarregaDadosFilial();
    PValidaLote();
    if (!opcao) {
        PMostraProgresso();
        PIniciaProgressoNFSe(Lotes().FTotalRPS());
        PMensagemProgresso(QStringLiteral("Gerando IDs para os Lotes de RPS"));
    }
    PNumeraLotes(opcao);
    if (!opcao)
        PMensagemProgresso(QStringLiteral("Gerando Cabeçalho"));
    // One document per batch, each with the header of its own RPS.
    for (int i = 0; i < Lotes().FQuantidadeLotes(); ++i) {
        const TObjLoteRPS &lote = Lotes().FRetornaLote(i);
        const QString arquivo = FArquivoTrabalho(QStringLiteral("temp_envio_loterps_"),
                                                 lote.FRetornaNumeroLote(), QStringLiteral(".xml"));
        ApagaArquivosNFSe apaga{{arquivo}};
        try {
            PPreparaCabecalho(lote);
        } catch (const std::exception &e) {
            throw shell::ErroNegocio(QStringLiteral("Falha ao criar cabeçalho do XML. ") + FTextoDoErro(e));
        }
        try {
            if (!opcao)
                for (int j = 0; j < lote.FQuantidadeRPS(); ++j) {
                    const faturamento::TObjRPS &r = lote.FRetornaRPS(j);
                    PMensagemProgresso(QStringLiteral("Gravando o XML para o RPS ") + r.NumeroRPS() +
                                       r.SerieRPS() + r.TipoRPS());
                    PAvancaProgressoNFSe();
                }
            const QByteArray documento = FDocumentoLote(lote);
            PSalvaArquivo(arquivo, QString::fromUtf8(documento));
            m_documentos << documento;
            if (!opcao) {
                PMensagemProgresso(QStringLiteral("Gravando os dados do Lote ") + lote.FRetornaNumeroLote());
                db::Transacao t(Conexao);
                PGravaLoteNFSe(lote);
                PGravaComplNFSe(lote, arquivo);
                t.confirmar();
            }
        } catch (const std::exception &e) {
            throw shell::ErroNegocio(QStringLiteral("Erro ao gerar o XML da NFS-e: ") + FTextoDoErro(e));
        }
    }
    return true;
}

std::unique_ptr<ITransmissorNFSeSP> TClassGeraXMLNFSeSP::FCriaTransmissor()
{
    return std::make_unique<TClassTransmiteNFSeSP>(Conexao, CodEmpresa, pastaTrabalho(), PGravaIniAssinador(),
                                                   CidadeNFSeSP::SaoPaulo(), [this](int ms) { espera(ms); });
}

std::unique_ptr<ITransmissorNFSeSP> TClassGeraXMLNFSeSP::transmissor()
{
    auto t = FCriaTransmissor();
    if (!t)
        throw shell::ErroNegocio(
            QStringLiteral("O envio de NFS-e para %1 não está disponível nesta versão.").arg(nomeCidade()));
    return t;
}

void TClassGeraXMLNFSeSP::PGeraNFSe()
{
    const LiberaReservasEnvio libera{*this};
    FechaProgressoNFSe fim;
    // Refused before anything is numbered or recorded when the city cannot be reached from here.
    auto envio = transmissor();
    try {
        FGeraXMLLoteRPS(false);
        for (int i = 0; i < Lotes().FQuantidadeLotes(); ++i) {
            TObjLoteRPS &lote = Lotes().FRetornaLote(i);
            try {
                if (i > 0)
                    envio = transmissor();
                envio->FEnviaLote(lote.FRetornaNumeroLote().toInt());
            } catch (const std::exception &e) {
                // Stopped by the clerk: the city may have the batch, which stays pending for the
                // status screen and the invoice with it.
                if (shell::FEsperaInterrompida()) {
                    aviso(FMsgEnvioInterrompido(lote.FRetornaNumeroLote()));
                    return;
                }
                PDescartaLote(lote);
                throw shell::ErroNegocio(FTextoDoErro(e));
            }
        }
    } catch (const std::exception &e) {
        Conexao.desfazerTransacao();
        throw shell::ErroNegocio(FComPrefixo(kPrefixoErroGeracao, FTextoDoErro(e)));
    }
}

void TClassGeraXMLNFSeSP::PReenviaLote(int lote)
{
    FechaProgressoNFSe fim;
    try {
        transmissor()->FEnviaLote(lote);
    } catch (const std::exception &e) {
        if (!shell::FEsperaInterrompida())
            throw;
        aviso(FMsgEnvioInterrompido(QString::number(lote)));
    }
}

void TClassGeraXMLNFSeSP::consulta(int lote, bool situacao)
{
    PCarregaDadosFilial();
    FechaProgressoNFSe fim;
    PMostraProgresso();
    const db::Resultado r = Conexao.consultar(
        QStringLiteral("SELECT PROTOCOLO FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    if (r.vazio())
        throw shell::ErroNegocio(QStringLiteral("Lote não encontrado!"));
    PMensagemProgresso(QStringLiteral("Gerando XML de Consulta"));
    const QString arquivo = FArquivoTrabalho(situacao ? QStringLiteral("temp_consulta_sit_")
                                                      : QStringLiteral("temp_consulta_lote_"),
                                             QString::number(lote), QStringLiteral(".xml"));
    ApagaArquivosNFSe apaga{{arquivo}};
    PSalvaArquivo(arquivo, QString::fromUtf8(
                               FXmlConsultaNFSe(situacao ? QStringLiteral("ConsultarSituacaoLoteRpsEnvio")
                                                         : QStringLiteral("ConsultarLoteRpsEnvio"),
                                                prestador(), r.primeira().texto(u"PROTOCOLO").trimmed())));
    auto t = transmissor();
    if (situacao)
        t->FConsultaSituacaoLote(lote, arquivo);
    else
        t->FConsultaLoteRPS(lote, arquivo);
}

void TClassGeraXMLNFSeSP::PConsultaSituacaoLoteRPS(int lote)
{
    consulta(lote, true);
}

void TClassGeraXMLNFSeSP::PConsultaLoteRPS(int lote)
{
    consulta(lote, false);
}

void TClassGeraXMLNFSeSP::PCancelaNFSe(const QString &numeroNFSe, const QString &numNF,
                                       const QString &serieNF)
{
    PCarregaDadosFilial();
    PConfereCancelavel(numeroNFSe, numNF, serieNF);
    FechaProgressoNFSe fim;
    PMostraProgresso();
    const QString arquivo =
        FArquivoTrabalho(QStringLiteral("temp_solicita_cancelamento_"), numeroNFSe, QStringLiteral(".xml"));
    ApagaArquivosNFSe apaga{{arquivo, arquivo.left(arquivo.size() - 4) + QStringLiteral(".assinado.xml")}};
    PSalvaArquivo(arquivo, QString::fromUtf8(FXmlCancelamentoSP(prestador(), numeroNFSe)));
    transmissor()->FCancelaNFSe(numeroNFSe, numNF, arquivo, serieNF);
}

void registraGeradorNFSeSP()
{
    registraGeradorNFSe(RegraNFSe::SaoPaulo, [](db::Conexao &conexao, const QString &codEmpresa) {
        return std::unique_ptr<TClassGeraXMLNFSe>(std::make_unique<TClassGeraXMLNFSeSP>(conexao, codEmpresa));
    });
}

} // namespace nfse
