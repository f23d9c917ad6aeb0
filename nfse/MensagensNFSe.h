#pragma once

#include "billing/faturamento/EmissoresEletronicos.h"

#include <QString>

// The NFS-e area's texts shown from more than one file.
namespace nfse {

// A batch the city had not processed after the last consultation: the text the invoicing tells.
inline QString FMsgLoteNaoProcessado(const QString &lote)
{
    return faturamento::FMsgLoteNFSePendente(lote);
}

// A batch the city may hold, with why its answer is not known: the reason first, then what to do.
inline QString FMsgLoteNaoProcessado(const QString &lote, const QString &motivo)
{
    return motivo.isEmpty() ? FMsgLoteNaoProcessado(lote)
                            : motivo + QLatin1Char('\r') + FMsgLoteNaoProcessado(lote);
}

// No answer from the city after every run, with the last run's own reason (connection, time-out).
inline QString FMsgSemComunicacao(const QString &motivo)
{
    const QString texto = QStringLiteral("Não houve comunicação com a prefeitura.");
    return motivo.isEmpty() ? texto : texto + QLatin1Char('\r') + motivo;
}

// A São Paulo/Campinas batch sent without an answer: it leaves the system, but the city may have it.
inline QString FMsgLoteTalvezRecebido(const QString &lote)
{
    return QStringLiteral("A prefeitura pode ter recebido o lote %1: confira no portal da prefeitura se a "
                          "NFS-e foi emitida antes de emitir a nota novamente.")
        .arg(lote);
}

// The clerk stopped the send: the batch stays recorded and pending, the city may have received it.
inline QString FMsgEnvioInterrompido(const QString &lote)
{
    return QStringLiteral("O envio do lote %1 foi interrompido pelo usuário e a prefeitura pode tê-lo "
                          "recebido.\rO lote ficou pendente: consulte-o ou envie-o novamente através da "
                          "opção Status NFS-e do menu NFS-e.")
        .arg(lote);
}

// The prefix of a layer once: a text that already carries it (an inner layer put it) keeps one.
inline QString FComPrefixo(const QString &prefixo, const QString &texto)
{
    return texto.startsWith(prefixo) ? texto : prefixo + texto;
}

inline const QString kPrefixoErroGeracao = QStringLiteral("Erro ao gerar o XML da NFS-e: ");

} // namespace nfse
