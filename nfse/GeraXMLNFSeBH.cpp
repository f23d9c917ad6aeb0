#include "GeraXMLNFSeBH.h"

#include "nfse/FuncoesNFSe.h"
#include "nfse/MensagensNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/EsperaTransmissao.h"

namespace nfse {

void TClassGeraXMLNFSeBH::indisponivel() const
{
    throw shell::ErroNegocio(QStringLiteral(
        "O envio de NFS-e para Belo Horizonte e Rio de Janeiro não está disponível nesta versão."));
}

int TClassGeraXMLNFSeBH::prefeitura()
{
    const QString p = FParametroNFSe(Conexao, CodEmpresa, "PREFEITURA");
    return p.toInt();
}

void TClassGeraXMLNFSeBH::PValidaRPS(faturamento::TObjRPS &rps)
{
    rps.PAtribuiIncentivadorCultural(
        FParametroOuPadrao(rps.IncentivadorCultural(), "INCENTIVADORCULTURAL", QStringLiteral("2")));
    PValidaRPSPadrao(rps, true);
}

bool TClassGeraXMLNFSeBH::FGeraXMLLoteRPS(bool)
{
    indisponivel();
}

void TClassGeraXMLNFSeBH::FEnviaLote(int)
{
    indisponivel();
}

void TClassGeraXMLNFSeBH::PConsultaSituacaoLoteRPS(int)
{
    indisponivel();
}

void TClassGeraXMLNFSeBH::PConsultaLoteRPS(int)
{
    indisponivel();
}

void TClassGeraXMLNFSeBH::PCancelaNFSe(const QString &, const QString &, const QString &)
{
    indisponivel();
}

bool TClassGeraXMLNFSeBH::FLoteAssincrono(int quantidadeRPS)
{
    return prefeitura() == 2 || quantidadeRPS > 3;
}

bool TClassGeraXMLNFSeBH::FLoteComStatus(int lote, int situacao)
{
    return !Conexao
                .consultar(
                    QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA "
                                   "AND LOTE = :PLOTE AND STATUS = :PSTATUS"),
                    {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                     {QStringLiteral("PLOTE"), std::int64_t(lote)},
                     {QStringLiteral("PSTATUS"), QString::number(situacao)}})
                .vazio();
}

bool TClassGeraXMLNFSeBH::FLoteProcessado(int lote)
{
    const db::Resultado r = Conexao.consultar(
        QStringLiteral(
            "SELECT COUNT(*) AS TOTAL, SUM(CASE WHEN STATUS = '5' THEN 1 ELSE 0 END) AS PRONTOS FROM "
            "LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    const db::Linha &l = r.primeira();
    return l.inteiro(u"TOTAL") > 0 && !l.nulo(u"PRONTOS") && l.inteiro(u"PRONTOS") == l.inteiro(u"TOTAL");
}

bool TClassGeraXMLNFSeBH::enviaEConsulta(int numero, int quantidadeRPS, const std::function<void()> &descarta)
{
    const QString texto = QString::number(numero);
    try {
        FEnviaLote(numero);
    } catch (const ErroEnvioIncerto &e) {
        // Stopped by the clerk: nothing more is asked of the city, the batch waits for the status screen.
        if (shell::FEsperaInterrompida()) {
            aviso(FMsgEnvioInterrompido(texto));
            return false;
        }
        // The city answered with errors (status 3): refused, nothing to ask it.
        if (FLoteComStatus(numero, status::kComErros)) {
            if (descarta)
                descarta();
            throw shell::ErroNegocio(e.texto());
        }
        // The city may hold the batch: never discarded then. Asked first; the invoice stays unless the
        // city says it never received it.
        bool processado = false;
        try {
            PConsultaLoteRPS(numero);
            processado = FLoteProcessado(numero);
        } catch (const std::exception &) {
        }
        if (processado)
            return true;
        if (shell::FEsperaInterrompida()) {
            aviso(FMsgEnvioInterrompido(texto));
            return false;
        }
        if (FLoteComStatus(numero, status::kNaoRecebido) && descarta) {
            descarta();
            throw shell::ErroNegocio(e.texto());
        }
        aviso(FMsgLoteNaoProcessado(texto, e.texto()));
        return false;
    } catch (const std::exception &e) {
        // Refused before it reached the city: a new batch goes, the invoicing is undone.
        if (descarta)
            descarta();
        throw shell::ErroNegocio(FTextoDoErro(e));
    }
    if (!FLoteAssincrono(quantidadeRPS))
        return true;
    bool processado = false;
    try {
        for (int rodada = 0; rodada < kConsultas && !processado; ++rodada) {
            espera(kIntervaloConsultaMs);
            if (shell::FEsperaInterrompida())
                break;
            PConsultaLoteRPS(numero);
            processado = FLoteProcessado(numero);
        }
    } catch (const std::exception &e) {
        // The city has the batch: a failed consultation undoes nothing, the user consults later.
        aviso(shell::FEsperaInterrompida() ? FMsgEnvioInterrompido(texto)
                                           : FMsgLoteNaoProcessado(texto, FTextoDoErro(e)));
        return false;
    }
    if (shell::FEsperaInterrompida() && !processado) {
        aviso(FMsgEnvioInterrompido(texto));
        return false;
    }
    if (!processado)
        aviso(FMsgLoteNaoProcessado(texto));
    return true;
}

void TClassGeraXMLNFSeBH::PGeraNFSe()
{
    const LiberaReservasEnvio libera{*this};
    struct FechaProgresso
    {
        ~FechaProgresso() { PFechaProgresso(); }
    } fecha;
    try {
        FGeraXMLLoteRPS(false);
        for (int i = 0; i < Lotes().FQuantidadeLotes(); ++i) {
            TObjLoteRPS &lote = Lotes().FRetornaLote(i);
            if (!enviaEConsulta(lote.FRetornaNumeroLote().toInt(), lote.FQuantidadeRPS(),
                                [&] { PDescartaLote(lote); }))
                return;
        }
    } catch (const std::exception &e) {
        Conexao.desfazerTransacao();
        throw shell::ErroNegocio(FComPrefixo(kPrefixoErroGeracao, FTextoDoErro(e)));
    }
}

void TClassGeraXMLNFSeBH::PReenviaLote(int lote)
{
    FechaProgressoNFSe fecha;
    const db::Resultado r = Conexao.consultar(
        QStringLiteral(
            "SELECT QUANTIDADERPS FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PLOTE"), std::int64_t(lote)}});
    if (r.vazio())
        throw shell::ErroNegocio(QStringLiteral("Lote não encontrado!"));
    enviaEConsulta(lote, r.primeira().texto(u"QUANTIDADERPS").trimmed().toInt(), {});
}

} // namespace nfse
