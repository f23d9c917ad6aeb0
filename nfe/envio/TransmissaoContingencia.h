#pragma once
// "Transmissão NF-e em Contingência": the branch's invoices issued in contingency (STATUS "T") or
// left pending without the authority's answer ("P") sent to the authority, one at a time.

#include "nfe/envio/EnvioNFe.h"
#include "shell/cadastro/ListaConsulta.h"

#include <functional>
#include <vector>

namespace db {
class Conexao;
}

namespace nfe {

struct ResultadoTransmissaoNFe
{
    NotaNFe nota;
    bool autorizada = false;
    QString texto; // what happened, for the clerk
};

// Each invoice in its turn: the normal attempt's key asked first (a document the authority already
// authorised is never sent again under another key), a DPEC's registration checked, a pending
// invoice's document consulted, then the stored signed document transmitted and its protocol kept.
// Authorised clears the STATUS; anything else keeps it with its reason. `passo` tells each invoice.
std::vector<ResultadoTransmissaoNFe>
PTransmiteContingenciaNFe(db::Conexao &conexao, const QString &codEmpresa, ITransmissaoNFe &transmissao,
                          const std::function<void(const QString &)> &passo = {}, int tentativasRecibo = 4);

inline const QString kTituloTransmContNFe = QStringLiteral("Transmissão NF-e em Contingência");
inline const QString kMsgSemNotasContingencia =
    QStringLiteral("Não há NF-e em contingência ou pendente de transmissão nesta filial.");
// The screen's list: the invoices PTransmiteContingenciaNFe sends, by series and number, keyed by
// number and series ("00000010|2"); its Transmitir action (F10) is the form's.
enum ColunaTransmContNFe
{
    ColNotaNFe,
    ColSerieNFe,
    ColSituacaoNFe,
    ColEmissaoNFe,
    ColChaveNFe,
    ColMotivoNFe
};
const shell::DescricaoListaConsulta &descricaoTransmContNFe();

} // namespace nfe
