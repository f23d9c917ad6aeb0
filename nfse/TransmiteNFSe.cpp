#include "TransmiteNFSe.h"

#include "nfe/servicos/LogNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace nfse {

nfe::RespostaAssinador TClassTransmiteNFSe::executa(const QString &verbo, const QString &url,
                                                    const QString &pedido, const QString &resposta,
                                                    bool foraDaTela)
{
    nfe::ChamadaAssinador c;
    c.programa = FExecutavelAssinadorNFSe();
    // One argument each, never read by a shell.
    c.argumentos = nfe::FArgumentosServicoNFSe(verbo, url, arquivo(QStringLiteral("cabecalho_envio.xml")),
                                               pedido, resposta);
    c.segredos = m_configuracao.segredos;
    c.janela = FParametroNFSe(Conexao, CodEmpresa, "EXIBIRJANELACERTIFICADO") == u"N" ? QStringLiteral("N")
                                                                                      : QStringLiteral("S");
    c.foraDaTela = foraDaTela;
    c.tempoLimiteMs = kTempoLimiteMs;
    return nfe::FExecutaAssinador(c);
}

TClassTransmiteNFSe::TClassTransmiteNFSe(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &pastaTrabalho,
                                         const ConfiguracaoAssinadorNFSe &configuracao)
    : Conexao(conexao), CodEmpresa(codEmpresa), m_pasta(pastaTrabalho), m_configuracao(configuracao)
{
    Log = nfe::PParamLogNFe(conexao, codEmpresa);
    PGravaIni();
}

QString TClassTransmiteNFSe::arquivo(const QString &nome) const
{
    return QDir(m_pasta).filePath(nome);
}

void TClassTransmiteNFSe::gravaIni(const QString &xsdRps, const QString &xsdLote)
{
    nfe::IniAssinadorNFSe ini = m_configuracao.ini;
    ini.arquivosXsdRps = xsdRps;
    ini.arquivosXsdLote = xsdLote;
    nfe::PGravaIniAssinador(arquivoIni(), ini);
}

void TClassTransmiteNFSe::PGravaIni()
{
    gravaIni({}, {});
}

QString TClassTransmiteNFSe::FRetornaAmbienteLote(int lote)
{
    const db::Resultado r = Conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 TIPOAMBIENTE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    if (r.vazio())
        throw shell::ErroNegocio(
            QStringLiteral("Ao pesquisar o ambiente em que o lote foi/será emitido, não foi "
                           "possível encontrar o registro especificado!"));
    return r.primeira().texto(u"TIPOAMBIENTE").trimmed();
}

QString TClassTransmiteNFSe::FRetornaAmbienteNota(const QString &numeroNFSe, const QString &numNF,
                                                  const QString &serieNF)
{
    const db::Resultado r = Conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 TIPOAMBIENTE FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERONFSE = "
            ":PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PNUMERONFSE"), numeroNFSe},
         {QStringLiteral("PNUMNF"), numNF},
         {QStringLiteral("PSERIENF"), serieNF}});
    if (r.vazio())
        throw shell::ErroNegocio(
            QStringLiteral("Ao pesquisar o ambiente em que a nota foi/será emitida, não foi "
                           "possível encontrar o registro especificado!"));
    return r.primeira().texto(u"TIPOAMBIENTE").trimmed();
}

QString TClassTransmiteNFSe::FRetornaURLWebService(const QString &tipoAmbiente)
{
    const QString url = FRetornaValorCampo(Conexao, QStringLiteral("PARANFSE"),
                                           tipoAmbiente == u"1" ? QStringLiteral("URLWSPRODUCAO")
                                                                : QStringLiteral("URLWSHOMOLOGACAO"),
                                           CodEmpresa, QStringLiteral("CODEMPRESA"))
                            .trimmed();
    if (url.isEmpty())
        throw shell::ErroNegocio(
            QStringLiteral("A URL do WebService correspondente ao Tipo de Ambiente está vazia!"));
    return url;
}

QString TClassTransmiteNFSe::FRemoveCaminhoABRASF(const QString &texto)
{
    static const QRegularExpression declaracao(
        QStringLiteral(R"((xmlns(?::[\w.-]+)?\s*=\s*)("[^"]*"|'[^']*'))"));
    QString saida;
    qsizetype inicio = 0;
    for (auto it = declaracao.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        saida += QStringView(texto).mid(inicio, m.capturedStart(2) - inicio);
        saida += m.captured(2).remove(QStringLiteral("/ABRASF/arquivos"));
        inicio = m.capturedEnd(2);
    }
    saida += QStringView(texto).mid(inicio);
    return saida;
}

void TClassTransmiteNFSe::PGravaRetorno(int lote, const QString &arquivoRetorno,
                                        const QString &arquivoAssinado)
{
    if (!QFileInfo::exists(arquivoRetorno))
        throw shell::ErroNegocio(QStringLiteral(
            "O arquivo de RETORNO não foi localizado.\rEste erro acontece quando\r   - ao assinar, o "
            "CERTIFICADO não esteja devidamente configurado\r   - ao transmitir, algum FIREWALL ou "
            "PROXY bloqueou a conexão\r   - ao transmitir, não houve resposta por parte do "
            "WebService"));
    db::Transacao t(Conexao);
    try {
        const QString texto = FRemoveCaminhoABRASF(FCarregaArquivo(arquivoRetorno));
        const QString comum = QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
        if (arquivoAssinado.isEmpty())
            Conexao.executar(QStringLiteral(" UPDATE COMPLNFSE SET RETORNOXML = :PRETORNOXML ") + comum,
                             {{QStringLiteral("PRETORNOXML"), texto},
                              {QStringLiteral("PCODEMPRESA"), CodEmpresa},
                              {QStringLiteral("PLOTE"), std::int64_t(lote)}});
        else
            Conexao.executar(QStringLiteral(" UPDATE COMPLNFSE SET RETORNOXML = :PRETORNOXML ") +
                                 QStringLiteral(" ,LOTERPSASSINADO = :PLOTERPSASSINADO ") + comum,
                             {{QStringLiteral("PRETORNOXML"), texto},
                              {QStringLiteral("PLOTERPSASSINADO"), FCarregaArquivo(arquivoAssinado)},
                              {QStringLiteral("PCODEMPRESA"), CodEmpresa},
                              {QStringLiteral("PLOTE"), std::int64_t(lote)}});
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Erro gravar arquivo XML de retorno no banco: ") +
                                 FTextoDoErro(e));
    }
}

} // namespace nfse
