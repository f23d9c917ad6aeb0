#include "ProcessaNFSeSP.h"

#include "nfe/servicos/AtualizarNFe.h"
#include "nfe/servicos/LogNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/IDLoteNFSe.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QDir>

namespace nfse {

namespace {

const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString semDeclaracao(QString texto)
{
    const qsizetype i = texto.indexOf(kDeclaracao);
    if (i >= 0)
        texto.remove(i, kDeclaracao.size());
    return texto;
}

void info(const QString &texto)
{
    try {
        nfe::FRetornaLog().PInfo(texto);
    } catch (const std::exception &) {
        // No log open.
    }
}

void erro(const QString &texto)
{
    try {
        nfe::FRetornaLog().PErro(texto);
    } catch (const std::exception &) {
    }
}

QString linhaChave(const QString &numeroRPS, const QString &serieRPS, const QString &numeroNFSe,
                   const QString &codigoVerificacao)
{
    return QStringLiteral("NumRPS: %1, SerieRPS: %2, NumNFe: %3, CodVerificacao: %4")
        .arg(numeroRPS, serieRPS, numeroNFSe, codigoVerificacao);
}

} // namespace

QString FJuntaLinhasNFSe(const QStringList &linhas)
{
    QString t;
    for (const QString &l : linhas)
        t += l + u'\r';
    return t;
}

TClassProcessaNFSeSP::TClassProcessaNFSeSP(db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &pastaTrabalho, const QString &tagChave)
    : TClassProcessaNFSe(conexao, codEmpresa), m_cx(conexao), m_codEmpresa(codEmpresa),
      m_pasta(pastaTrabalho), m_tagChave(tagChave)
{
}

QString TClassProcessaNFSeSP::arquivo(const QString &nome) const
{
    return QDir(m_pasta).filePath(nome);
}

QStringList TClassProcessaNFSeSP::FListaMensagens(const QString &tag, const QString &texto)
{
    QStringList linhas;
    const QString abre = u'<' + tag;
    qsizetype i = texto.indexOf(abre);
    while (i >= 0) {
        const QString resto = texto.mid(i);
        QString linha = FExtraiValor(QStringLiteral("<Descricao>"), QStringLiteral("</Descricao>"), resto);
        linhas << (linhas.isEmpty() ? tag + QStringLiteral(": ") + linha : linha);
        // The element's own name, up to a blank, "/" or ">", gives its closing tag.
        qsizetype fimNome = abre.size();
        while (fimNome < resto.size() && resto[fimNome] != u'>' && resto[fimNome] != u' ' &&
               resto[fimNome] != u'/')
            ++fimNome;
        const QString fecha = QStringLiteral("</") + resto.mid(1, fimNome - 1) + u'>';
        const qsizetype f = texto.indexOf(fecha, i);
        i = texto.indexOf(abre, f >= 0 ? f + fecha.size() : i + abre.size());
    }
    return linhas;
}

TChaveRPSNFSeLista TClassProcessaNFSeSP::FInterpretaRetorno(const QString &texto) const
{
    TChaveRPSNFSeLista r;
    const QString sucesso = FExtraiValor(QStringLiteral("<Sucesso>"), QStringLiteral("</Sucesso>"), texto);
    info(QStringLiteral("Retorno do arquivo. Resultado: %1").arg(sucesso));
    r.PAtribuiSucesso(sucesso == u"true");
    r.PAtribuiErros(FListaMensagens(QStringLiteral("Erro"), texto));
    r.PAtribuiAlertas(FListaMensagens(QStringLiteral("Alerta"), texto));
    const QString abre = u'<' + m_tagChave, fecha = QStringLiteral("</") + m_tagChave + u'>';
    qsizetype i = texto.indexOf(abre);
    while (i >= 0) {
        const QString resto = texto.mid(i);
        TDadosRPSNFSe d;
        d.setNumeroNFSe(FExtraiValor(QStringLiteral("<NumeroNFe>"), QStringLiteral("</NumeroNFe>"), resto));
        d.setCodigoVerificacao(FExtraiValor(QStringLiteral("<CodigoVerificacao>"),
                                            QStringLiteral("</CodigoVerificacao>"), resto));
        d.setNumeroRPS(FExtraiValor(QStringLiteral("<NumeroRPS>"), QStringLiteral("</NumeroRPS>"), resto));
        d.setSerieRPS(FExtraiValor(QStringLiteral("<SerieRPS>"), QStringLiteral("</SerieRPS>"), resto));
        r.adiciona(d);
        const qsizetype f = texto.indexOf(fecha, i);
        if (f < 0)
            break;
        i = texto.indexOf(abre, f + fecha.size());
    }
    return r;
}

TChaveRPSNFSeLista TClassProcessaNFSeSP::FLeArquivoRetorno(const QString &arquivoRetorno)
{
    QString texto;
    try {
        texto = FCarregaArquivo(arquivoRetorno);
    } catch (const std::exception &) {
        const QString m = QStringLiteral("Falha ao ler o arquivo de retorno %1").arg(arquivoRetorno);
        erro(m);
        throw shell::ErroNegocio(m);
    }
    info(QStringLiteral("Retorno do arquivo da prefeitura: %1").arg(texto));
    return FInterpretaRetorno(texto);
}

QString TClassProcessaNFSeSP::FMontaXMLProcessado(const QString &raiz, const QString &assinado,
                                                  const QString &arquivoRetorno)
{
    return kDeclaracao + u'<' + raiz + u'>' + semDeclaracao(assinado) +
           semDeclaracao(FCarregaArquivo(arquivoRetorno)) + QStringLiteral("</") + raiz + u'>';
}

void TClassProcessaNFSeSP::PProcessaRetornoEnvioLote(int lote, const QString &arquivoRetorno)
{
    const db::Resultado c = m_cx.consultar(
        QStringLiteral("SELECT LOTE FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
        {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    if (c.vazio())
        throw shell::ErroNegocio(QStringLiteral("Não foi encontrado o número do lote na tabela COMPLNFSE"));
    PAtualizaStatus(lote, 0, {}, {}, status::kEmProcesso, true);
    const TChaveRPSNFSeLista resposta = FLeArquivoRetorno(arquivoRetorno);
    QStringList mensagens = resposta.FRetornaErros();
    if (mensagens.isEmpty() && (!resposta.FRetornaSucesso() || resposta.quantidade() == 0)) {
        // Not an issue: no NFS-e is ever taken as issued without its number.
        mensagens = resposta.FRetornaAlertas();
        if (mensagens.isEmpty())
            mensagens << QStringLiteral("A prefeitura não emitiu NFS-e para o lote %1.").arg(lote);
    }
    if (!mensagens.isEmpty()) {
        const QString texto = FJuntaLinhasNFSe(mensagens);
        PGravaListaErros(lote, texto, true);
        throw shell::ErroNegocio(texto);
    }
    db::Transacao t(m_cx);
    try {
        PGravaNFSeGeradas(lote, resposta, arquivoRetorno);
        PAtualizaStatus(lote, 0, {}, {}, status::kNFSeGravada, false);
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + FTextoDoErro(e));
    }
}

void TClassProcessaNFSeSP::PGravaNFSeGeradas(int lote, const TChaveRPSNFSeLista &resposta,
                                             const QString &arquivoRetorno)
{
    for (int i = 0; i < resposta.quantidade(); ++i) {
        const TDadosRPSNFSe &d = resposta.item(i);
        info(linhaChave(d.NumeroRPS(), d.SerieRPS(), d.NumeroNFSe(), d.CodigoVerificacao()));
        PGravaNFSeGerada(lote, d.NumeroRPS(), arquivoRetorno, d.CodigoVerificacao(), d.NumeroNFSe(),
                         d.SerieRPS());
    }
}

void TClassProcessaNFSeSP::PGravaNFSeGerada(int lote, const QString &numeroRPS, const QString &arquivoRetorno,
                                            const QString &codigoVerificacao, const QString &numeroNFSe,
                                            const QString &serieRPS)
{
    try {
        info(linhaChave(numeroRPS, serieRPS, numeroNFSe, codigoVerificacao));
        // The branch's RPS type as the numbering gave it ("1" while PARANFSE has none).
        const QString tipoRPS = TIDLoteNFSe(m_cx, m_codEmpresa).FTipoRPS().trimmed();
        const QString nomeAssinado =
            arquivo(QStringLiteral("temp_envio_loterps_%1.assinado-rps.assinado-lote.xml").arg(lote));
        const QString assinado = FCarregaArquivo(nomeAssinado);
        info(QStringLiteral("Nome Arquivo Assinado: %1").arg(nomeAssinado));
        info(QStringLiteral("XML assinado: %1").arg(assinado));
        const QString processado = FMontaXMLProcessado(QStringLiteral("procNFSe"), assinado, arquivoRetorno);
        info(QStringLiteral("XML assinado com retorno: %1").arg(processado));
        PAtualizaRPS(numeroRPS, serieRPS, tipoRPS, {}, {}, {}, {}, {}, {}, {}, numeroNFSe, codigoVerificacao,
                     processado, {});
        info(QStringLiteral("Selecao LoteNFse: CodEmpresa: %1, NumRPS: %2, SerieRPS: %3, TipoRPS: %4")
                 .arg(m_codEmpresa, numeroRPS, serieRPS, tipoRPS));
        const db::Resultado r = m_cx.consultar(
            QStringLiteral(
                "SELECT NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = "
                ":PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS"),
            {{QStringLiteral("PCODEMPRESA"), m_codEmpresa},
             {QStringLiteral("PNUMERORPS"), numeroRPS},
             {QStringLiteral("PSERIERPS"), serieRPS},
             {QStringLiteral("PTIPORPS"), tipoRPS}});
        const QString numNF = r.vazio() ? QString() : r.primeira().texto(u"NUMNF").trimmed();
        const QString serieNF = r.vazio() ? QString() : r.primeira().texto(u"SERIENF").trimmed();
        info(QStringLiteral("Atualizacao NfSaidC: CodEmpresa: %1, NumNFSe: %2, NumNF: %3, SerieNF: %4")
                 .arg(m_codEmpresa, numeroNFSe, numNF, serieNF));
        m_cx.executar(
            QStringLiteral("UPDATE NFSAIDC SET NUMERONFSE = :PNUMERONFSE WHERE CODEMPRESA = :PCODEMPRESA "
                           "AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
            {{QStringLiteral("PNUMERONFSE"), numeroNFSe},
             {QStringLiteral("PCODEMPRESA"), m_codEmpresa},
             {QStringLiteral("PNUMNF"), numNF},
             {QStringLiteral("PSERIE"), serieNF}});
        m_cx.executar(
            QStringLiteral("UPDATE COMPLNFSE SET NFSEGERADA = :PNFSEGERADA WHERE CODEMPRESA = :PCODEMPRESA "
                           "AND LOTE = :PLOTE"),
            {{QStringLiteral("PNFSEGERADA"), processado},
             {QStringLiteral("PCODEMPRESA"), m_codEmpresa},
             {QStringLiteral("PLOTE"), std::int64_t(lote)}});
        // An answer key of no RPS of ours has no invoice: the hand-off refuses it, and the whole
        // answer is rolled back.
        info(QStringLiteral("Sincronizacao: NumNF: %1, SerieNF: %2").arg(numNF, serieNF));
        PAdicionaFilaSincronizacao(TipoSinc::tsEMISSAO, m_codEmpresa, serieNF, numNF);
        info(QStringLiteral("Sincronizacao concluida: NumNF: %1, SerieNF: %2").arg(numNF, serieNF));
    } catch (const std::exception &e) {
        const QString m = QStringLiteral("Falha ao atualizar base de dados. Motivo: %1").arg(FTextoDoErro(e));
        erro(m);
        throw shell::ErroNegocio(m);
    }
}

void TClassProcessaNFSeSP::PProcessaRetornoCancelamento(const QString &numeroNFSe, const QString &numNF,
                                                        const QString &arquivoRetorno, const QString &serieNF)
{
    const db::Resultado r = m_cx.consultar(
        QStringLiteral(
            "SELECT LOTE, NUMERORPS, SERIERPS, TIPORPS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
            "NUMERONFSE = :PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF"),
        {{QStringLiteral("PCODEMPRESA"), m_codEmpresa},
         {QStringLiteral("PNUMERONFSE"), numeroNFSe},
         {QStringLiteral("PNUMNF"), numNF},
         {QStringLiteral("PSERIENF"), serieNF}});
    if (r.vazio()) {
        const QString m =
            QStringLiteral("Número da NFS-e não encontrado ao processar retorno de cancelamento!");
        erro(m);
        throw shell::ErroNegocio(m);
    }
    const db::Linha &l = r.primeira();
    const TChaveRPSNFSeLista resposta = FLeArquivoRetorno(arquivoRetorno);
    if (!resposta.FRetornaErros().isEmpty())
        throw shell::ErroNegocio(FJuntaLinhasNFSe(resposta.FRetornaErros()));
    if (!resposta.FRetornaSucesso()) {
        const QString m = QStringLiteral("A prefeitura não autorizou o cancelamento da nota fiscal.");
        erro(m);
        throw shell::ErroNegocio(m);
    }
    const QString numeroRPS = l.texto(u"NUMERORPS").trimmed(), serieRPS = l.texto(u"SERIERPS").trimmed(),
                  tipoRPS = l.texto(u"TIPORPS").trimmed();
    db::Transacao t(m_cx);
    info(QStringLiteral("Executar AtualizaStatus: %1").arg(l.texto(u"LOTE").trimmed()));
    PAtualizaStatus(int(l.inteiro(u"LOTE")), numeroRPS.toLongLong(), serieRPS, tipoRPS, status::kCancelada,
                    false);
    const QString nomeAssinado = nfe::FArquivoDoNumeroNFe(
        m_pasta, QStringLiteral("temp_solicita_cancelamento_"), numeroNFSe, QStringLiteral(".assinado.xml"));
    const QString assinado = FCarregaArquivo(nomeAssinado);
    info(QStringLiteral("Arquivo XML Cancelado Assinado: %1").arg(nomeAssinado));
    const QString processado = FMontaXMLProcessado(QStringLiteral("procCancNFSe"), assinado, arquivoRetorno);
    info(QStringLiteral("XML assinado com retorno: %1").arg(processado));
    PAtualizaRPS(numeroRPS, serieRPS, tipoRPS, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, processado);
    info(QStringLiteral("Atualizou tabela LoteNFSe com NroRPS: %1, SerieRPS: %2, TipoRPS: %3.")
             .arg(numeroRPS, serieRPS, tipoRPS));
    PAdicionaFilaSincronizacao(TipoSinc::tsCANCELAMENTO, m_codEmpresa, serieNF, numNF);
    t.confirmar();
}

} // namespace nfse
