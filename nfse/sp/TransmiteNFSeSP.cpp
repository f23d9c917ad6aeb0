#include "TransmiteNFSeSP.h"

#include "nfe/comum/ExecutaAssinador.h"
#include "nfe/servicos/AtualizarNFe.h"
#include "nfe/servicos/LogNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/MensagensNFSe.h"
#include "nfse/sp/ProcessaNFSeSP.h"
#include "platform/ProcessoRedirecionado.h"
#include "shell/nucleo/EsperaTransmissao.h"

#include <QDir>
#include <QFileInfo>

namespace nfse {

namespace {

void registraLog(const QString &texto)
{
    try {
        nfe::FRetornaLog().PInfo(texto);
    } catch (const std::exception &) {
        // No log open: nothing to write to.
    }
}

} // namespace

CidadeNFSeSP CidadeNFSeSP::SaoPaulo()
{
    return {QStringLiteral("xmldsig-core-schema_v01.xsd;TiposNFe_v01.xsd;PedidoEnvioRPS_v01.xsd"),
            QStringLiteral("xmldsig-core-schema_v01.xsd;TiposNFe_v01.xsd;PedidoEnvioLoteRPS_v01.xsd"),
            QStringLiteral("ChaveNFeRPS")};
}

CidadeNFSeSP CidadeNFSeSP::Campinas()
{
    const QString lista = QStringLiteral("xmldsig-core-schema_v1.01.xsd;Tipos.xsd;ReqEnvioLoteRPS.xsd");
    // The city's answer list names its keys so.
    return {lista, lista, QStringLiteral("ChaveNFSeRPS")};
}

TClassTransmiteNFSeSP::TClassTransmiteNFSeSP(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &pastaTrabalho,
                                             const ConfiguracaoAssinadorNFSe &configuracao,
                                             const CidadeNFSeSP &cidade, EsperaNFSe espera)
    : TClassTransmiteNFSe(conexao, codEmpresa, pastaTrabalho, configuracao), m_cidade(cidade),
      m_espera(std::move(espera))
{
    PGravaIniXSD();
}

void TClassTransmiteNFSeSP::PGravaIniXSD()
{
    gravaIni(m_cidade.arquivosXsdRps, m_cidade.arquivosXsdLote);
}

bool TClassTransmiteNFSeSP::FEnviaLote(int lote)
{
    const QString numero = QString::number(lote);
    const QString pedido = arquivo(QStringLiteral("temp_envio_loterps_") + numero + QStringLiteral(".xml"));
    const QString assinado = arquivo(QStringLiteral("temp_envio_loterps_") + numero +
                                     QStringLiteral(".assinado-rps.assinado-lote.xml"));
    const QString assinadoRps =
        arquivo(QStringLiteral("temp_envio_loterps_") + numero + QStringLiteral(".assinado-rps.xml"));
    const QString retorno =
        arquivo(QStringLiteral("temp_retorno_loterps_") + numero + QStringLiteral(".xml"));
    nfe::PIniciaLog(QStringLiteral("NFe"), TClassProcessaNFSe(Conexao, CodEmpresa).FParametroLog());
    PMostraProgresso();
    FechaProgressoNFSe fim;
    ApagaArquivosNFSe apaga{{pedido, retorno, assinado, assinadoRps}};
    try {
        const QString url = FRetornaURLWebService(FRetornaAmbienteLote(lote));
        PMensagemProgresso(QStringLiteral("Efetuando pesquisa no banco"));
        const db::Resultado r = Conexao.consultar(
            QStringLiteral(
                "SELECT C.LOTE, C.LOTERPSASSINADO FROM COMPLNFSE C WHERE C.CODEMPRESA = :PCODEMPRESA AND "
                "C.LOTE = :PLOTE AND EXISTS (SELECT 1 FROM LOTENFSE L WHERE L.CODEMPRESA = C.CODEMPRESA "
                "AND L.LOTE = C.LOTE AND L.STATUS IN ('0', '1', '3'))"),
            {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
        if (r.vazio())
            throw shell::ErroNegocio(QStringLiteral("Nenhum lote de RPS a ser transmitido!"));
        PSalvaArquivo(pedido, r.primeira().texto(u"LOTERPSASSINADO"));
        PSalvaArquivo(arquivo(QStringLiteral("cabecalho_envio.xml")), QString());
        PGravaIniXSD();
        PMensagemProgresso(QStringLiteral("Assinando e transmitindo arquivo do Lote ") + numero);
        registraLog(
            QStringLiteral("Lote: ") + numero + QStringLiteral(" Comando: ") +
            platform::FLinhaComandoExibicao(
                FExecutavelAssinadorNFSe(),
                nfe::FArgumentosServicoNFSe(QStringLiteral("enviocompleto"), url,
                                            arquivo(QStringLiteral("cabecalho_envio.xml")), pedido, retorno),
                {m_configuracao.segredos.senhaCertificado, m_configuracao.segredos.senhaProxy}));
        int execucoes = 0;
        QString falha;
        bool comunicacao = true;
        // Run again only while the city could not be reached: any other failure of the signer (the
        // certificate, the document) would fail the same way every time.
        while (execucoes < kExecucoes) {
            ++execucoes;
            falha.clear();
            try {
                executa(QStringLiteral("enviocompleto"), url, pedido, retorno);
            } catch (const nfe::ErroComunicacaoAssinador &e) {
                falha = e.texto();
            } catch (const std::exception &e) {
                falha = FTextoDoErro(e);
                comunicacao = false;
            }
            if (QFileInfo::exists(retorno) || !comunicacao)
                break;
            m_espera(kIntervaloMs);
            // A Cancel ends the tries: the city may hold what an earlier run sent.
            if (shell::FEsperaInterrompida()) {
                falha = nfe::kMsgAssinadorInterrompido;
                comunicacao = false;
                break;
            }
        }
        registraLog(QStringLiteral("Tentativas:%1, Arquivo Retorno:%2").arg(execucoes).arg(retorno));
        // The request and what the signer made of it.
        auto texto = [](const QString &a) { return QFileInfo::exists(a) ? FCarregaArquivo(a) : QString(); };
        registraLog(QStringLiteral("Solicitacao RPS/LOTE: %1, XML: %2").arg(pedido, texto(pedido)));
        registraLog(QStringLiteral("RPS/LOTE Assinado: %1, XML %2").arg(assinado, texto(assinado)));
        // The batch is removed from the system then; what was sent may still be at the city.
        if (!QFileInfo::exists(retorno) && comunicacao)
            throw shell::ErroNegocio(FMsgSemComunicacao(falha) + QLatin1Char('\r') +
                                     FMsgLoteTalvezRecebido(numero));
        if (!falha.isEmpty())
            throw shell::ErroNegocio(falha);
        PGravaRetorno(lote, retorno, assinado);
        PMensagemProgresso(QStringLiteral("Processando arquivo de Retorno do Lote ") + numero);
        TClassProcessaNFSeSP(Conexao, CodEmpresa, m_pasta, m_cidade.tagChave)
            .PProcessaRetornoEnvioLote(lote, retorno);
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(QStringLiteral("Ao transmitir o lote, o seguinte erro foi encontrado: \r") +
                                 FTextoDoErro(e));
    }
    return true;
}

bool TClassTransmiteNFSeSP::consulta(int lote, bool situacao)
{
    PMostraProgresso();
    const QString retorno =
        arquivo((situacao ? QStringLiteral("temp_resposta_sit_") : QStringLiteral("temp_resposta_lote_")) +
                QString::number(lote) + QStringLiteral(".xml"));
    FechaProgressoNFSe fim;
    ApagaArquivosNFSe apaga{{retorno}};
    try {
        const QString url = FRetornaURLWebService(FRetornaAmbienteLote(lote));
        PMensagemProgresso(QStringLiteral("Transmitindo arquivo de Consulta"));
        const QString pedido = arquivo(
            (situacao ? QStringLiteral("temp_consulta_sit_") : QStringLiteral("temp_consulta_lote_")) +
            QString::number(lote) + QStringLiteral(".xml"));
        executa(situacao ? QStringLiteral("consultasituacao") : QStringLiteral("consultalote"), url, pedido,
                retorno);
        PGravaRetorno(lote, retorno);
    } catch (const std::exception &e) {
        throw shell::ErroNegocio((situacao ? QStringLiteral("Erro ao Consultar situação do Lote: ")
                                           : QStringLiteral("Erro ao Consultar Lote: ")) +
                                 FTextoDoErro(e));
    }
    PMensagemProgresso(QStringLiteral("Processando arquivo de Retorno do Lote"));
    return true;
}

bool TClassTransmiteNFSeSP::FConsultaSituacaoLote(int lote, const QString &)
{
    return consulta(lote, true);
}

bool TClassTransmiteNFSeSP::FConsultaLoteRPS(int lote, const QString &)
{
    return consulta(lote, false);
}

bool TClassTransmiteNFSeSP::FCancelaNFSe(const QString &numeroNFSe, const QString &numNF,
                                         const QString &pedido, const QString &serieNF)
{
    PMostraProgresso();
    const QString retorno = nfe::FArquivoDoNumeroNFe(m_pasta, QStringLiteral("temp_resposta_sit_"),
                                                     numeroNFSe, QStringLiteral(".xml"));
    const QString ini = arquivo(QStringLiteral("KVZ_NFSe.ini"));
    FechaProgressoNFSe fim;
    ApagaArquivosNFSe apaga{{retorno, ini}};
    try {
        const QString url = FRetornaURLWebService(FRetornaAmbienteNota(numeroNFSe, numNF, serieNF));
        PGravaIniXSD();
        PMensagemProgresso(QStringLiteral("Assinando e transmitindo arquivo de Cancelamento"));
        executa(QStringLiteral("cancelamentocompleto"), url, pedido, retorno);
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(QStringLiteral("Erro ao solicitar cancelamento de NFS-e: ") +
                                 FTextoDoErro(e));
    }
    PMensagemProgresso(QStringLiteral("Processando arquivo de Retorno do cancelamento de NFS-e"));
    TClassProcessaNFSeSP(Conexao, CodEmpresa, m_pasta, m_cidade.tagChave)
        .PProcessaRetornoCancelamento(numeroNFSe, numNF, retorno, serieNF);
    return true;
}

} // namespace nfse
