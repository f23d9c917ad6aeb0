#pragma once
// The processed invoice `nfeProc` of layout 1.10, read through `v110::LoadnfeProc` without changing the
// document. Its own classes live in `nfe::v110`: those whose members differ from their 2.00 namesakes
// (the document down to the parties, the item and product, the vehicle, fuel, imposto, ICMS, ICMS40,
// ICMS60, ISSQN, transport). The groups whose members are the same in both layouts are the 2.00
// classes themselves, named here under the same names.

#include "nfe/ligacao/NFe.h"

namespace nfe::v110 {

// ---- what both layouts share ----

using ::nfe::TXMLAdi;
using ::nfe::TXMLAdiList;
using ::nfe::TXMLArma;
using ::nfe::TXMLArmaList;
using ::nfe::TXMLAvulsa;
using ::nfe::TXMLCIDE;
using ::nfe::TXMLCobr;
using ::nfe::TXMLCOFINS;
using ::nfe::TXMLCOFINSAliq;
using ::nfe::TXMLCOFINSNT;
using ::nfe::TXMLCOFINSOutr;
using ::nfe::TXMLCOFINSQtde;
using ::nfe::TXMLCOFINSST;
using ::nfe::TXMLCompra;
using ::nfe::TXMLDI;
using ::nfe::TXMLDIList;
using ::nfe::TXMLDup;
using ::nfe::TXMLDupList;
using ::nfe::TXMLExporta;
using ::nfe::TXMLFat;
using ::nfe::TXMLICMS00;
using ::nfe::TXMLICMS10;
using ::nfe::TXMLICMS20;
using ::nfe::TXMLICMS30;
using ::nfe::TXMLICMS51;
using ::nfe::TXMLICMS70;
using ::nfe::TXMLICMS90;
using ::nfe::TXMLICMSTot;
using ::nfe::TXMLII;
using ::nfe::TXMLInfAdic;
using ::nfe::TXMLInfProt;
using ::nfe::TXMLIPI;
using ::nfe::TXMLIPINT;
using ::nfe::TXMLIPITrib;
using ::nfe::TXMLISSQNtot;
using ::nfe::TXMLLacres;
using ::nfe::TXMLLacresList;
using ::nfe::TXMLMed;
using ::nfe::TXMLMedList;
using ::nfe::TXMLObsCont;
using ::nfe::TXMLObsFisco;
using ::nfe::TXMLPIS;
using ::nfe::TXMLPISAliq;
using ::nfe::TXMLPISNT;
using ::nfe::TXMLPISOutr;
using ::nfe::TXMLPISQtde;
using ::nfe::TXMLPISST;
using ::nfe::TXMLProcRef;
using ::nfe::TXMLProcRefList;
using ::nfe::TXMLRefNF;
using ::nfe::TXMLRetTransp;
using ::nfe::TXMLRetTrib;
using ::nfe::TXMLSignatureType;
using ::nfe::TXMLTEndereco;
using ::nfe::TXMLTEnderEmi;
using ::nfe::TXMLTotal;
using ::nfe::TXMLTProtNFe;
using ::nfe::TXMLTransporta;
using ::nfe::TXMLTVeiculo;
using ::nfe::TXMLTVeiculoList;
using ::nfe::TXMLVol;
using ::nfe::TXMLVolList;

// The property lists are laid out by hand: clang-format does not settle on these macros.
// clang-format off

// ---- the item: product and its detail groups ----

#define NFE_V110_PROPS_TXMLVeicProd(A, T, C, CN, L, I, TI)                                                   \
    T(tpOp) T(chassi) T(cCor) T(xCor) T(pot) T(CM3) T(pesoL) T(pesoB) T(nSerie) T(tpComb) T(nMotor)          \
    T(CMKG) T(dist) T(RENAVAM) T(anoMod) T(anoFab) T(tpPint) T(tpVeic) T(espVeic) T(VIN) T(condVeic) T(cMod)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLVeicProd, TXMLVeicProd, ::nfe::TXMLNode)

#define NFE_V110_PROPS_TXMLICMSComb(A, T, C, CN, L, I, TI) T(vBCICMS) T(vICMS) T(vBCICMSST) T(vICMSST)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLICMSComb, TXMLICMSComb, ::nfe::TXMLNode)
#define NFE_V110_PROPS_TXMLICMSInter(A, T, C, CN, L, I, TI) T(vBCICMSSTDest) T(vICMSSTDest)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLICMSInter, TXMLICMSInter, ::nfe::TXMLNode)
#define NFE_V110_PROPS_TXMLICMSCons(A, T, C, CN, L, I, TI) T(vBCICMSSTCons) T(vICMSSTCons) T(UFCons)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLICMSCons, TXMLICMSCons, ::nfe::TXMLNode)

#define NFE_V110_PROPS_TXMLComb(A, T, C, CN, L, I, TI)                                                       \
    T(cProdANP) T(CODIF) T(qTemp) C(CIDE, TXMLCIDE) C(ICMSComb, TXMLICMSComb) C(ICMSInter, TXMLICMSInter)    \
    C(ICMSCons, TXMLICMSCons)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLComb, TXMLComb, ::nfe::TXMLNode)

#define NFE_V110_PROPS_TXMLProd(A, T, C, CN, L, I, TI)                                                       \
    T(cProd) T(cEAN) T(xProd) T(NCM) T(EXTIPI) T(genero) T(CFOP) T(uCom) T(qCom) T(vUnCom) T(vProd)          \
    T(cEANTrib) T(uTrib) T(qTrib) T(vUnTrib) T(vFrete) T(vSeg) T(vDesc) L(DI, TXMLDIList, TXMLDI)            \
    C(veicProd, TXMLVeicProd) L(med, TXMLMedList, TXMLMed) L(arma, TXMLArmaList, TXMLArma) C(comb, TXMLComb)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLProd, TXMLProd, ::nfe::TXMLNode)

// ---- the item's ICMS: the nine groups of the layout, two of them shaped otherwise than in 2.00 ----

#define NFE_V110_PROPS_TXMLICMS40(A, T, C, CN, L, I, TI) T(orig) T(CST)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLICMS40, TXMLICMS40, ::nfe::TXMLNode)
#define NFE_V110_PROPS_TXMLICMS60(A, T, C, CN, L, I, TI) T(orig) T(CST) T(vBCST) T(vICMSST)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLICMS60, TXMLICMS60, ::nfe::TXMLNode)

#define NFE_V110_PROPS_TXMLICMS(A, T, C, CN, L, I, TI)                                                       \
    C(ICMS00, TXMLICMS00) C(ICMS10, TXMLICMS10) C(ICMS20, TXMLICMS20) C(ICMS30, TXMLICMS30)                  \
    C(ICMS40, TXMLICMS40) C(ICMS51, TXMLICMS51) C(ICMS60, TXMLICMS60) C(ICMS70, TXMLICMS70)                  \
    C(ICMS90, TXMLICMS90)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLICMS, TXMLICMS, ::nfe::TXMLNode)

// ---- ISSQN and the item's taxes (ISSQN last, as the layout places it) ----

#define NFE_V110_PROPS_TXMLISSQN(A, T, C, CN, L, I, TI) T(vBC) T(vAliq) T(vISSQN) T(cMunFG) T(cListServ)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLISSQN, TXMLISSQN, ::nfe::TXMLNode)

#define NFE_V110_PROPS_TXMLImposto(A, T, C, CN, L, I, TI)                                                    \
    C(ICMS, TXMLICMS) C(IPI, TXMLIPI) C(II, TXMLII) C(PIS, TXMLPIS) C(PISST, TXMLPISST)                      \
    C(COFINS, TXMLCOFINS) C(COFINSST, TXMLCOFINSST) C(ISSQN, TXMLISSQN)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLImposto, TXMLImposto, ::nfe::TXMLNode)

#define NFE_V110_PROPS_TXMLDet(A, T, C, CN, L, I, TI)                                                        \
    A(nItem) C(prod, TXMLProd) C(imposto, TXMLImposto) T(infAdProd)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLDet, TXMLDet, ::nfe::TXMLNode)
NFE_LISTA(TXMLDetList, TXMLDet)

// ---- transport: no wagon or ferry in this layout ----

#define NFE_V110_PROPS_TXMLTransp(A, T, C, CN, L, I, TI)                                                     \
    T(modFrete) C(transporta, TXMLTransporta) C(retTransp, TXMLRetTransp) C(veicTransp, TXMLTVeiculo)        \
    L(reboque, TXMLTVeiculoList, TXMLTVeiculo) L(vol, TXMLVolList, TXMLVol)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLTransp, TXMLTransp, ::nfe::TXMLNode)

// ---- identification, references and parties ----

#define NFE_V110_PROPS_TXMLNFref(A, T, C, CN, L, I, TI) T(refNFe) C(refNF, TXMLRefNF)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLNFref, TXMLNFref, ::nfe::TXMLNode)
NFE_LISTA(TXMLNFrefList, TXMLNFref)

#define NFE_V110_PROPS_TXMLIde(A, T, C, CN, L, I, TI)                                                        \
    T(cUF) T(cNF) T(natOp) T(indPag) T(mod) T(serie) T(nNF) T(dEmi) T(dSaiEnt) T(tpNF) T(cMunFG)             \
    L(NFref, TXMLNFrefList, TXMLNFref) T(tpImp) T(tpEmis) T(cDV) T(tpAmb) T(finNFe) T(procEmi) T(verProc)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLIde, TXMLIde, ::nfe::TXMLNode)

#define NFE_V110_PROPS_TXMLEmit(A, T, C, CN, L, I, TI)                                                       \
    T(CNPJ) T(CPF) T(xNome) T(xFant) C(enderEmit, TXMLTEnderEmi) T(IE) T(IEST) T(IM) T(CNAE)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLEmit, TXMLEmit, ::nfe::TXMLNode)
#define NFE_V110_PROPS_TXMLDest(A, T, C, CN, L, I, TI)                                                       \
    T(CNPJ) T(CPF) T(xNome) C(enderDest, TXMLTEndereco) T(IE) T(ISUF)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLDest, TXMLDest, ::nfe::TXMLNode)
// Pick-up and delivery place: one class, registered under both names; a CNPJ only in this layout.
#define NFE_V110_PROPS_TXMLTLocal(A, T, C, CN, L, I, TI)                                                     \
    T(CNPJ) T(xLgr) T(nro) T(xCpl) T(xBairro) T(cMun) T(xMun) T(UF)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLTLocal, TXMLTLocal, ::nfe::TXMLNode)

#define NFE_V110_PROPS_TXMLInfNFe(A, T, C, CN, L, I, TI)                                                     \
    A(versao) A(Id) C(ide, TXMLIde) C(emit, TXMLEmit) C(avulsa, TXMLAvulsa) C(dest, TXMLDest)                \
    C(retirada, TXMLTLocal) C(entrega, TXMLTLocal) L(det, TXMLDetList, TXMLDet) C(total, TXMLTotal)          \
    C(transp, TXMLTransp) C(cobr, TXMLCobr) C(infAdic, TXMLInfAdic) C(exporta, TXMLExporta)                  \
    C(compra, TXMLCompra)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLInfNFe, TXMLInfNFe, ::nfe::TXMLNode)

// The signature is the XML-Signature group of the 2.00 classes, looked up in its own namespace.
#define NFE_V110_PROPS_TXMLTNFe(A, T, C, CN, L, I, TI) C(infNFe, TXMLInfNFe) NFE_ASSINATURA(CN)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLTNFe, TXMLTNFe, ::nfe::TXMLNode)

#define NFE_V110_PROPS_TXMLTNfeProc(A, T, C, CN, L, I, TI) A(versao) C(NFe, TXMLTNFe) C(protNFe, TXMLTProtNFe)
NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLTNfeProc, TXMLTNfeProc, ::nfe::TXMLNode)

// clang-format on

// The root `nfeProc` in the NF-e namespace as this layout's class, as `nfe::LoadnfeProc` does for 2.00
// (a 2.00 file loads too: only the elements both layouts share are reachable).
std::shared_ptr<TXMLTNfeProc> LoadnfeProc(const QString &arquivo);
std::shared_ptr<TXMLTNfeProc> LoadnfeProcDeBytes(const QByteArray &bytes, const QString &nome = {});

} // namespace nfe::v110
