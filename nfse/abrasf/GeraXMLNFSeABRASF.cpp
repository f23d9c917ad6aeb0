#include "nfse/abrasf/GeraXMLNFSeABRASF.h"

#include "nfse/FuncoesNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/abrasf/ProcessaNFSeBH.h"

#include <QDir>

namespace nfse {

namespace {

QString identificador(const faturamento::TObjRPS &r)
{
    return r.NumeroRPS() + r.SerieRPS() + r.TipoRPS();
}

} // namespace

void TClassGeraXMLNFSeABRASF::lePrefeitura()
{
    Prefeitura = prefeitura();
}

bool TClassGeraXMLNFSeABRASF::certificadoA3()
{
    return FParametroNFSe(Conexao, CodEmpresa, "CERTIFICADOA3") == u"S";
}

PrestadorABRASF TClassGeraXMLNFSeABRASF::prestador() const
{
    return {CNPJFilial, InscricaoMunicipalFilial, CodigoMunicipioFilial};
}

QString TClassGeraXMLNFSeABRASF::FPastaEsquemas() const
{
    return FPastasNFSe().esquemas;
}

void TClassGeraXMLNFSeABRASF::PGeraCabecalho()
{
    // Beside the requests, where the transmitter hands it to the signer.
    PSalvaArquivo(QDir(pastaTrabalho()).filePath(QStringLiteral("cabecalho_envio.xml")),
                  FXmlCabecalhoNFSe(Prefeitura));
}

void TClassGeraXMLNFSeABRASF::PValidaXML(const QString &arquivo)
{
    PValidaXMLNFSe(Prefeitura, FCarregaArquivo(arquivo), FPastaEsquemas());
}

QString TClassGeraXMLNFSeABRASF::FGeraXMLRPS(const TObjLoteRPS &lote, bool opcao, bool a3)
{
    QStringList textos;
    for (int j = 0; j < lote.FQuantidadeRPS(); ++j) {
        const faturamento::TObjRPS &r = lote.FRetornaRPS(j);
        if (!opcao) {
            PMensagemProgresso(QStringLiteral("Gravando o XML para o RPS ") + identificador(r));
            PAvancaProgressoNFSe();
        }
        const QString arquivo =
            FArquivoTrabalho(QStringLiteral("temp_rps_"), r.NumeroRPS(), QStringLiteral(".xml"));
        ApagaArquivosNFSe apaga{{arquivo}};
        const QString texto = FXmlRpsABRASF(Prefeitura, r, prestador());
        PSalvaArquivo(arquivo, texto);
        // Belo Horizonte's RPS are signed here one by one; an A3 certificate or Rio's signer signs
        // them when it sends.
        if (a3 || Prefeitura != kPrefeituraBH) {
            textos << texto;
            continue;
        }
        if (!opcao)
            PMensagemProgresso(QStringLiteral("Assinando o XML do RPS ") + identificador(r));
        textos << FAssinaXML(arquivo, QStringLiteral("InfRps"));
    }
    return FXmlListaRps(Prefeitura, textos);
}

bool TClassGeraXMLNFSeABRASF::FGeraXMLLoteRPS(bool opcao)
{
    m_documentos.clear();
    FechaProgressoNFSe fim{!opcao};
    const bool a3 = certificadoA3();
    lePrefeitura();
    PCarregaDadosFilial();
    PValidaLote();
    if (!opcao) {
        PMostraProgresso();
        PIniciaProgressoNFSe(Lotes().FTotalRPS());
        PMensagemProgresso(QStringLiteral("Gerando IDs para os Lotes de RPS"));
    }
    PNumeraLotes(opcao);
    if (!opcao) {
        PMensagemProgresso(QStringLiteral("Gerando Cabeçalho"));
        PGeraCabecalho();
    }
    for (int i = 0; i < Lotes().FQuantidadeLotes(); ++i) {
        const TObjLoteRPS &lote = Lotes().FRetornaLote(i);
        const QString numero = lote.FRetornaNumeroLote();
        // The transmitter writes the request again from COMPLNFSE.
        const QString arquivo =
            FArquivoTrabalho(QStringLiteral("temp_envio_loterps_"), numero, QStringLiteral(".xml"));
        ApagaArquivosNFSe apaga{{arquivo}};
        try {
            const QString lista = FGeraXMLRPS(lote, opcao, a3);
            PSalvaArquivo(arquivo,
                          FXmlLoteRpsABRASF(Prefeitura, numero, lote.FQuantidadeRPS(), prestador(), lista));
            if (Prefeitura != kPrefeituraRio && !a3) {
                if (!opcao)
                    PMensagemProgresso(QStringLiteral("Assinando o XML do Lote ") + numero);
                FAssinaXML(arquivo, QStringLiteral("LoteRps"));
            }
            PValidaXML(arquivo);
            m_documentos << FCarregaArquivo(arquivo);
            if (!opcao) {
                PMensagemProgresso(QStringLiteral("Gravando os dados do Lote ") + numero);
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

template <class Operacao> void TClassGeraXMLNFSeABRASF::transmite(Operacao operacao)
{
    TClassProcessaNFSeBH processador(Conexao, CodEmpresa, sessao());
    TClassTransmiteNFSeBH transmissor(Conexao, CodEmpresa, pastaTrabalho(), PGravaIniAssinador(), processador,
                                      [this](int ms) { espera(ms); });
    operacao(transmissor);
}

void TClassGeraXMLNFSeABRASF::FEnviaLote(int lote)
{
    transmite([lote](TClassTransmiteNFSeBH &t) { t.FEnviaLote(lote); });
}

void TClassGeraXMLNFSeABRASF::consulta(int lote, bool situacao)
{
    PCarregaDadosFilial();
    FechaProgressoNFSe fim;
    PMostraProgresso();
    lePrefeitura();
    const db::Resultado r = Conexao.consultar(
        QStringLiteral(" SELECT PROTOCOLO FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE "),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    if (r.vazio())
        throw shell::ErroNegocio(QStringLiteral("Lote não encontrado!"));
    PMensagemProgresso(QStringLiteral("Gerando Cabeçalho"));
    PGeraCabecalho();
    PMensagemProgresso(QStringLiteral("Gerando XML de Consulta"));
    const QString arquivo = FArquivoTrabalho(situacao ? QStringLiteral("temp_consulta_sit_")
                                                      : QStringLiteral("temp_consulta_lote_"),
                                             QString::number(lote), QStringLiteral(".xml"));
    ApagaArquivosNFSe apaga{{arquivo}};
    PSalvaArquivo(arquivo, FXmlConsultaLoteABRASF(Prefeitura, situacao, prestador(),
                                                  r.primeira().texto(u"PROTOCOLO").trimmed()));
    if (Prefeitura == kPrefeituraBH)
        PValidaXML(arquivo);
    transmite([&](TClassTransmiteNFSeBH &t) {
        if (situacao)
            t.FConsultaSituacaoLote(lote, arquivo);
        else
            t.FConsultaLoteRPS(lote, arquivo);
    });
}

void TClassGeraXMLNFSeABRASF::PConsultaSituacaoLoteRPS(int lote)
{
    consulta(lote, true);
}

void TClassGeraXMLNFSeABRASF::PConsultaLoteRPS(int lote)
{
    consulta(lote, false);
}

void TClassGeraXMLNFSeABRASF::PCancelaNFSe(const QString &numeroNFSe, const QString &numNF,
                                           const QString &serieNF)
{
    PCarregaDadosFilial();
    const bool a3 = certificadoA3();
    lePrefeitura();
    PConfereCancelavel(numeroNFSe, numNF, serieNF);
    FechaProgressoNFSe fim;
    PMostraProgresso();
    PMensagemProgresso(QStringLiteral("Gerando Cabeçalho"));
    PGeraCabecalho();
    const QString arquivo =
        FArquivoTrabalho(QStringLiteral("temp_solicita_cancelamento_"), numeroNFSe, QStringLiteral(".xml"));
    ApagaArquivosNFSe apaga{{arquivo, arquivo.left(arquivo.size() - 4) + QStringLiteral(".assinado.xml")}};
    PSalvaArquivo(arquivo, FXmlCancelamentoABRASF(Prefeitura, numeroNFSe, prestador()));
    if (!a3) {
        PMensagemProgresso(QStringLiteral("Assinando o XML"));
        FAssinaXML(arquivo, QStringLiteral("InfPedidoCancelamento"));
    }
    PValidaXML(arquivo);
    transmite([&](TClassTransmiteNFSeBH &t) { t.FCancelaNFSe(numeroNFSe, numNF, serieNF, arquivo); });
}

void registraGeradorNFSeABRASF()
{
    registraGeradorNFSe(RegraNFSe::ABRASF, [](db::Conexao &conexao, const QString &codEmpresa) {
        return std::unique_ptr<TClassGeraXMLNFSe>(
            std::make_unique<TClassGeraXMLNFSeABRASF>(conexao, codEmpresa));
    });
}

} // namespace nfse
