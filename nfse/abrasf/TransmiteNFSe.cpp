#include "TransmiteNFSe.h"

#include "nfe/servicos/AtualizarNFe.h"
#include "nfe/servicos/LogNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/MensagensNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "shell/nucleo/EsperaTransmissao.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace nfse {

namespace {

struct Limpeza
{
    QStringList arquivos;
    ~Limpeza()
    {
        for (const QString &a : arquivos)
            PApagaArquivo(a);
        PFechaProgresso();
    }
};

void registraLog(const QString &texto)
{
    try {
        nfe::FRetornaLog().PInfo(texto);
    } catch (const std::exception &) {
        // No log open: nothing to write to.
    }
}

} // namespace

TClassTransmiteNFSeBH::TClassTransmiteNFSeBH(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &pastaTrabalho,
                                             const ConfiguracaoAssinadorNFSe &configuracao,
                                             IProcessaRetornoNFSeBH &processador, EsperaNFSe espera)
    : TClassTransmiteNFSe(conexao, codEmpresa, pastaTrabalho, configuracao), m_processador(processador),
      m_espera(std::move(espera))
{
}

void TClassTransmiteNFSeBH::lePrefeitura()
{
    Prefeitura = FParametroNFSe(Conexao, CodEmpresa, "PREFEITURA").toInt();
}

bool TClassTransmiteNFSeBH::certificadoA3()
{
    return FParametroNFSe(Conexao, CodEmpresa, "CERTIFICADOA3") == u"S";
}

void TClassTransmiteNFSeBH::PGravaIniXSD()
{
    lePrefeitura();
    const QString lista =
        Prefeitura == kRioDeJaneiro
            ? QStringLiteral("xmldsig-core-schema_v01.xsd;tipos_nfse_v01.xsd;nfse_pcrj_v01.xsd")
            : QStringLiteral("xmldsig-core-schema.xsd");
    gravaIni(lista, lista);
}

bool TClassTransmiteNFSeBH::FEnviaLote(int lote)
{
    const QString numero = QString::number(lote);
    const QString pedido = arquivo(QStringLiteral("temp_envio_loterps_") + numero + QStringLiteral(".xml"));
    const QString retorno =
        arquivo(QStringLiteral("temp_retorno_loterps_") + numero + QStringLiteral(".xml"));
    QStringList apagar{pedido, retorno};
    // The signed copies the signer leaves, named after the answer and after the request.
    for (const QString &base : {retorno, pedido}) {
        const QString assinado =
            QString(base).replace(QStringLiteral(".xml"), QStringLiteral(".assinado-rps.assinado-lote.xml"));
        apagar << assinado << QString(assinado).remove(QStringLiteral("assinado-lote."));
    }
    PMostraProgresso();
    Limpeza limpeza{apagar};
    bool executou = false;
    try {
        const QString url = FRetornaURLWebService(FRetornaAmbienteLote(lote));
        const bool a3 = certificadoA3();
        lePrefeitura();
        PMensagemProgresso(QStringLiteral("Efetuando pesquisa no banco"));
        const db::Resultado r = Conexao.consultar(
            QStringLiteral(
                "SELECT C.LOTE, C.LOTERPSASSINADO, C.QUANTIDADERPS FROM COMPLNFSE C WHERE C.CODEMPRESA = "
                ":PCODEMPRESA AND C.LOTE = :PLOTE AND EXISTS (SELECT 1 FROM LOTENFSE L WHERE L.CODEMPRESA = "
                "C.CODEMPRESA AND L.LOTE = C.LOTE AND L.STATUS IN ('0', '1', '3'))"),
            {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
        if (r.vazio())
            throw shell::ErroNegocio(QStringLiteral("Nenhum lote de RPS a ser transmitido!"));
        const int quantidade = r.primeira().texto(u"QUANTIDADERPS").trimmed().toInt();
        const bool envioLote = quantidade > 3 || Prefeitura != kBeloHorizonte;
        PSalvaArquivo(pedido, r.primeira().texto(u"LOTERPSASSINADO"));
        PGravaIniXSD();
        QString verbo;
        if (!a3 && Prefeitura != kRioDeJaneiro) {
            PMensagemProgresso(QStringLiteral("Transmitindo arquivo do Lote ") + numero);
            verbo = envioLote ? QStringLiteral("envialoterps") : QStringLiteral("enviarps");
        } else {
            PMensagemProgresso(QStringLiteral("Assinando e transmitindo arquivo do Lote ") + numero);
            verbo = QStringLiteral("enviocompleto");
        }
        int execucoes = 0;
        QString falha;
        bool comunicacao = true;
        nfe::RespostaAssinador resposta;
        // An answer already there is taken as it is. Run again only while the city could not be
        // reached: any other failure of the signer would fail the same way every time.
        while (!QFileInfo::exists(retorno) && execucoes < kExecucoes && comunicacao) {
            if (execucoes > 0)
                m_espera(kIntervaloMs);
            // A Cancel ends the tries: the city may hold what an earlier run sent.
            if (shell::FEsperaInterrompida()) {
                falha = nfe::kMsgAssinadorInterrompido;
                comunicacao = false;
                break;
            }
            ++execucoes;
            falha.clear();
            try {
                resposta = executa(verbo, url, pedido, retorno, a3);
                executou = true;
            } catch (const nfe::ErroComunicacaoAssinador &e) {
                falha = e.texto();
                executou = true;
            } catch (const std::exception &e) {
                falha = FTextoDoErro(e);
                comunicacao = false;
            }
        }
        if (Log == u"S")
            registraLog(QStringLiteral("ClassTransmiteNFSeBH FEnviaLote: %1 Execucoes:%2 Verbo:%3")
                            .arg(lote)
                            .arg(execucoes)
                            .arg(verbo));
        if (!QFileInfo::exists(retorno) && comunicacao)
            throw shell::ErroNegocio(FMsgSemComunicacao(falha));
        if (!falha.isEmpty())
            throw shell::ErroNegocio(falha);
        nfe::PVerificaErroAssinador(resposta.saida);
        PGravaRetorno(lote, retorno);
        PMensagemProgresso(QStringLiteral("Processando arquivo de Retorno do Lote ") + numero);
        if (envioLote)
            m_processador.PProcessaRetornoEnvioLote(lote);
        else
            m_processador.PProcessaRetornoGerarNFSe(lote);
    } catch (const std::exception &e) {
        const QString texto =
            QStringLiteral("Ao transmitir o lote, o seguinte erro foi encontrado: ") + FTextoDoErro(e);
        if (executou)
            throw ErroEnvioIncerto(texto);
        throw shell::ErroNegocio(texto);
    }
    return true;
}

bool TClassTransmiteNFSeBH::consulta(int lote, const QString &arquivoConsulta, bool situacao)
{
    if (!situacao)
        nfe::PIniciaLog(QStringLiteral("NFe"), Log);
    PMostraProgresso();
    const QString retorno =
        arquivo((situacao ? QStringLiteral("temp_resposta_sit_") : QStringLiteral("temp_resposta_lote_")) +
                QString::number(lote) + QStringLiteral(".xml"));
    Limpeza limpeza{{retorno}};
    try {
        const QString url = FRetornaURLWebService(FRetornaAmbienteLote(lote));
        PMensagemProgresso(QStringLiteral("Transmitindo arquivo de Consulta"));
        const QString verbo = situacao ? QStringLiteral("consultasituacao") : QStringLiteral("consultalote");
        if (!situacao)
            registraLog(QStringLiteral("ClassTransmiteNFSeBH FConsultaLoteRPS: %1 Comando:%2")
                            .arg(lote)
                            .arg(nfe::FArgumentosServicoNFSe(verbo, url,
                                                             arquivo(QStringLiteral("cabecalho_envio.xml")),
                                                             arquivoConsulta, retorno)
                                     .join(u' ')));
        const nfe::RespostaAssinador r = executa(verbo, url, arquivoConsulta, retorno, certificadoA3());
        if (!situacao)
            registraLog(QStringLiteral("ClassTransmiteNFSeBH FConsultaLoteRPS: %1 Retorno:%2")
                            .arg(lote)
                            .arg(r.saida));
        nfe::PVerificaErroAssinador(r.saida);
        PGravaRetorno(lote, retorno);
    } catch (const std::exception &e) {
        if (!situacao)
            registraLog(QStringLiteral("ClassTransmiteNFSeBH FConsultaLoteRPS: %1 Erro:%2")
                            .arg(lote)
                            .arg(FTextoDoErro(e)));
        throw shell::ErroNegocio((situacao ? QStringLiteral("Erro ao Consultar situação do Lote: ")
                                           : QStringLiteral("Erro ao Consultar Lote: ")) +
                                 FTextoDoErro(e));
    }
    PMensagemProgresso(QStringLiteral("Processando arquivo de Retorno do Lote"));
    if (situacao)
        m_processador.PProcessaRetornoConsultaSituacao(lote);
    else
        m_processador.PProcessaRetornoConsultaLote(lote);
    return true;
}

bool TClassTransmiteNFSeBH::FConsultaLoteRPS(int lote, const QString &arquivoConsulta)
{
    return consulta(lote, arquivoConsulta, false);
}

bool TClassTransmiteNFSeBH::FConsultaSituacaoLote(int lote, const QString &arquivoConsulta)
{
    return consulta(lote, arquivoConsulta, true);
}

bool TClassTransmiteNFSeBH::FCancelaNFSe(const QString &numeroNFSe, const QString &numNF,
                                         const QString &serieNF, const QString &arquivoPedido)
{
    PMostraProgresso();
    const QString retorno = nfe::FArquivoDoNumeroNFe(m_pasta, QStringLiteral("temp_resposta_sit_"),
                                                     numeroNFSe, QStringLiteral(".xml"));
    Limpeza limpeza{{retorno}};
    try {
        const QString url = FRetornaURLWebService(FRetornaAmbienteNota(numeroNFSe, numNF, serieNF));
        const bool a3 = certificadoA3();
        PGravaIniXSD();
        QString verbo = QStringLiteral("cancela");
        if (a3) {
            PMensagemProgresso(QStringLiteral("Assinando e transmitindo arquivo de Cancelamento"));
            verbo = QStringLiteral("cancelamentocompleto");
        } else {
            PMensagemProgresso(QStringLiteral("Transmitindo arquivo de Cancelamento"));
        }
        nfe::PVerificaErroAssinador(executa(verbo, url, arquivoPedido, retorno, a3).saida);
        // Read from the file, like every stored answer in the namespace the bindings read (Rio's).
        if (QFileInfo::exists(retorno))
            PSalvaArquivo(retorno, FRemoveCaminhoABRASF(FCarregaArquivo(retorno)));
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(QStringLiteral("Erro ao solicitar cancelamento de NFS-e: ") +
                                 FTextoDoErro(e));
    }
    PMensagemProgresso(QStringLiteral("Processando arquivo de Retorno do cancelamento de NFS-e"));
    struct ApagaIni
    {
        QString arquivo;
        ~ApagaIni() { PApagaArquivo(arquivo); }
    } apagaIni{arquivoIni()};
    m_processador.PProcessaRetornoCancelamento(numeroNFSe, numNF, retorno, serieNF);
    return true;
}

} // namespace nfse
