#pragma once

#include "billing/faturamento/ConclusaoFatura.h"
#include "billing/faturamento/ExecucaoFaturamento.h"

// The invoicing's electronic steps after the commit on the issuers the program installed
// (EmissoresNota::programa()), with what they tell the clerk. Without an issuer installed a step
// does nothing and the invoicing goes on.
namespace faturamento {

// Each invoice's NF-e in order; false when the invoicing stops (undone, or left for the clerk to
// check). An invoice left pending throws, so that the form stays open to send it again.
bool FEnviaNFeTela(const ModeloFatura &f, const EstadoFaturamento &e);
// The service invoice's NFS-e; false when it failed (the invoicing undone, the reason shown).
bool FGeraNFSeTela(const ModeloFatura &f, const EstadoFaturamento &e);
// "Enviar por e-mail?", then the NFS-e printed.
void PEnviaImprimeNFSeTela(const ModeloFatura &f, const EstadoFaturamento &e);
// The transfer's unsigned XML through the NF-e issuer (PMontaXMLNFe); none without one.
MontaXmlNota FMontaXmlTela(const ModeloFatura &f);

} // namespace faturamento
