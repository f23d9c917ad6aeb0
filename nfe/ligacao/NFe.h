#pragma once
// The NF-e 2.00 document, read through `LoadNFe` (the DANFE reads a signed file this way), and the
// processed invoice `nfeProc` of a supplier, read through `LoadnfeProc`. Every value is the text
// exactly as the file holds it; reading an absent element adds an empty one in memory under
// `LoadNFe` and leaves the document unchanged under `LoadnfeProc`. Kept in namespace `nfe` so that
// every reader of an NF-e 2.00 file uses these same classes.

#include "nfe/ligacao/Assinatura.h"
#include "nfe/ligacao/Respostas.h"

namespace nfe {

// The property lists are laid out by hand: clang-format does not settle on these macros.
// clang-format off

// ---- the item: product and its detail groups ----

#define NFE_PROPS_TXMLAdi(A, T, C, CN, L, I, TI) T(nAdicao) T(nSeqAdic) T(cFabricante) T(vDescDI)
NFE_ELEMENTO(TXMLAdi, TXMLNode)
NFE_LISTA(TXMLAdiList, TXMLAdi)

#define NFE_PROPS_TXMLDI(A, T, C, CN, L, I, TI)                                                              \
    T(nDI) T(dDI) T(xLocDesemb) T(UFDesemb) T(dDesemb) T(cExportador) L(adi, TXMLAdiList, TXMLAdi)
NFE_ELEMENTO(TXMLDI, TXMLNode)
NFE_LISTA(TXMLDIList, TXMLDI)

#define NFE_PROPS_TXMLVeicProd(A, T, C, CN, L, I, TI)                                                        \
    T(tpOp)                                                                                                  \
    T(chassi)                                                                                                \
    T(cCor)                                                                                                  \
    T(xCor)                                                                                                  \
    T(pot)                                                                                                   \
    T(cilin)                                                                                                 \
    T(pesoL)                                                                                                 \
    T(pesoB)                                                                                                 \
    T(nSerie)                                                                                                \
    T(tpComb)                                                                                                \
    T(nMotor) T(CMT) T(dist) T(anoMod) T(anoFab) T(tpPint) T(tpVeic) T(espVeic) T(VIN) T(condVeic) T(cMod)   \
        T(cCorDENATRAN) T(lota) T(tpRest)
NFE_ELEMENTO(TXMLVeicProd, TXMLNode)

#define NFE_PROPS_TXMLMed(A, T, C, CN, L, I, TI) T(nLote) T(qLote) T(dFab) T(dVal) T(vPMC)
NFE_ELEMENTO(TXMLMed, TXMLNode)
NFE_LISTA(TXMLMedList, TXMLMed)

#define NFE_PROPS_TXMLArma(A, T, C, CN, L, I, TI) T(tpArma) T(nSerie) T(nCano) T(descr)
NFE_ELEMENTO(TXMLArma, TXMLNode)
NFE_LISTA(TXMLArmaList, TXMLArma)

#define NFE_PROPS_TXMLCIDE(A, T, C, CN, L, I, TI) T(qBCProd) T(vAliqProd) T(vCIDE)
NFE_ELEMENTO(TXMLCIDE, TXMLNode)

#define NFE_PROPS_TXMLComb(A, T, C, CN, L, I, TI) T(cProdANP) T(CODIF) T(qTemp) T(UFCons) C(CIDE, TXMLCIDE)
NFE_ELEMENTO(TXMLComb, TXMLNode)

#define NFE_PROPS_TXMLProd(A, T, C, CN, L, I, TI)                                                            \
    T(cProd)                                                                                                 \
    T(cEAN)                                                                                                  \
    T(xProd)                                                                                                 \
    T(NCM)                                                                                                   \
    T(EXTIPI)                                                                                                \
    T(CFOP)                                                                                                  \
    T(uCom)                                                                                                  \
    T(qCom)                                                                                                  \
    T(vUnCom)                                                                                                \
    T(vProd)                                                                                                 \
    T(cEANTrib) T(uTrib) T(qTrib) T(vUnTrib) T(vFrete) T(vSeg) T(vDesc) T(vOutro) T(indTot)                  \
        L(DI, TXMLDIList, TXMLDI) T(xPed) T(nItemPed) C(veicProd, TXMLVeicProd) L(med, TXMLMedList, TXMLMed) \
            L(arma, TXMLArmaList, TXMLArma) C(comb, TXMLComb)
NFE_ELEMENTO(TXMLProd, TXMLNode)

// ---- the item's ICMS: one child per group, none derived from another ----

#define NFE_ICMS_RUN_ST(T) T(modBCST) T(pMVAST) T(pRedBCST) T(vBCST) T(pICMSST) T(vICMSST)

#define NFE_PROPS_TXMLICMS00(A, T, C, CN, L, I, TI) T(orig) T(CST) T(modBC) T(vBC) T(pICMS) T(vICMS)
NFE_ELEMENTO(TXMLICMS00, TXMLNode)
#define NFE_PROPS_TXMLICMS10(A, T, C, CN, L, I, TI)                                                          \
    T(orig) T(CST) T(modBC) T(vBC) T(pICMS) T(vICMS) NFE_ICMS_RUN_ST(T)
NFE_ELEMENTO(TXMLICMS10, TXMLNode)
#define NFE_PROPS_TXMLICMS20(A, T, C, CN, L, I, TI) T(orig) T(CST) T(modBC) T(pRedBC) T(vBC) T(pICMS) T(vICMS)
NFE_ELEMENTO(TXMLICMS20, TXMLNode)
#define NFE_PROPS_TXMLICMS30(A, T, C, CN, L, I, TI) T(orig) T(CST) NFE_ICMS_RUN_ST(T)
NFE_ELEMENTO(TXMLICMS30, TXMLNode)
#define NFE_PROPS_TXMLICMS40(A, T, C, CN, L, I, TI) T(orig) T(CST) T(vICMS) T(motDesICMS)
NFE_ELEMENTO(TXMLICMS40, TXMLNode)
#define NFE_PROPS_TXMLICMS51(A, T, C, CN, L, I, TI) T(orig) T(CST) T(modBC) T(pRedBC) T(vBC) T(pICMS) T(vICMS)
NFE_ELEMENTO(TXMLICMS51, TXMLNode)
#define NFE_PROPS_TXMLICMS60(A, T, C, CN, L, I, TI) T(orig) T(CST) T(vBCSTRet) T(vICMSSTRet)
NFE_ELEMENTO(TXMLICMS60, TXMLNode)
#define NFE_PROPS_TXMLICMS70(A, T, C, CN, L, I, TI)                                                          \
    T(orig) T(CST) T(modBC) T(pRedBC) T(vBC) T(pICMS) T(vICMS) NFE_ICMS_RUN_ST(T)
NFE_ELEMENTO(TXMLICMS70, TXMLNode)
#define NFE_PROPS_TXMLICMS90(A, T, C, CN, L, I, TI)                                                          \
    T(orig) T(CST) T(modBC) T(vBC) T(pRedBC) T(pICMS) T(vICMS) NFE_ICMS_RUN_ST(T)
NFE_ELEMENTO(TXMLICMS90, TXMLNode)
#define NFE_PROPS_TXMLICMSPart(A, T, C, CN, L, I, TI)                                                        \
    T(orig) T(CST) T(modBC) T(vBC) T(pRedBC) T(pICMS) T(vICMS) NFE_ICMS_RUN_ST(T) T(pBCOp) T(UFST)
NFE_ELEMENTO(TXMLICMSPart, TXMLNode)
#define NFE_PROPS_TXMLICMSST(A, T, C, CN, L, I, TI)                                                          \
    T(orig) T(CST) T(vBCSTRet) T(vICMSSTRet) T(vBCSTDest) T(vICMSSTDest)
NFE_ELEMENTO(TXMLICMSST, TXMLNode)
#define NFE_PROPS_TXMLICMSSN101(A, T, C, CN, L, I, TI) T(orig) T(CSOSN) T(pCredSN) T(vCredICMSSN)
NFE_ELEMENTO(TXMLICMSSN101, TXMLNode)
#define NFE_PROPS_TXMLICMSSN102(A, T, C, CN, L, I, TI) T(orig) T(CSOSN)
NFE_ELEMENTO(TXMLICMSSN102, TXMLNode)
#define NFE_PROPS_TXMLICMSSN201(A, T, C, CN, L, I, TI)                                                       \
    T(orig) T(CSOSN) NFE_ICMS_RUN_ST(T) T(pCredSN) T(vCredICMSSN)
NFE_ELEMENTO(TXMLICMSSN201, TXMLNode)
#define NFE_PROPS_TXMLICMSSN202(A, T, C, CN, L, I, TI) T(orig) T(CSOSN) NFE_ICMS_RUN_ST(T)
NFE_ELEMENTO(TXMLICMSSN202, TXMLNode)
#define NFE_PROPS_TXMLICMSSN500(A, T, C, CN, L, I, TI) T(orig) T(CSOSN) T(vBCSTRet) T(vICMSSTRet)
NFE_ELEMENTO(TXMLICMSSN500, TXMLNode)
#define NFE_PROPS_TXMLICMSSN900(A, T, C, CN, L, I, TI)                                                       \
    T(orig) T(CSOSN) T(modBC) T(vBC) T(pRedBC) T(pICMS) T(vICMS) NFE_ICMS_RUN_ST(T) T(pCredSN) T(vCredICMSSN)
NFE_ELEMENTO(TXMLICMSSN900, TXMLNode)

#define NFE_PROPS_TXMLICMS(A, T, C, CN, L, I, TI)                                                            \
    C(ICMS00, TXMLICMS00)                                                                                    \
    C(ICMS10, TXMLICMS10)                                                                                    \
    C(ICMS20, TXMLICMS20)                                                                                    \
    C(ICMS30, TXMLICMS30)                                                                                    \
    C(ICMS40, TXMLICMS40)                                                                                    \
    C(ICMS51, TXMLICMS51)                                                                                    \
    C(ICMS60, TXMLICMS60)                                                                                    \
    C(ICMS70, TXMLICMS70)                                                                                    \
    C(ICMS90, TXMLICMS90)                                                                                    \
    C(ICMSPart, TXMLICMSPart)                                                                                \
    C(ICMSST, TXMLICMSST) C(ICMSSN101, TXMLICMSSN101) C(ICMSSN102, TXMLICMSSN102)                            \
        C(ICMSSN201, TXMLICMSSN201) C(ICMSSN202, TXMLICMSSN202) C(ICMSSN500, TXMLICMSSN500)                  \
            C(ICMSSN900, TXMLICMSSN900)
NFE_ELEMENTO(TXMLICMS, TXMLNode)

// ---- IPI, II, ISSQN, PIS and COFINS ----

#define NFE_PROPS_TXMLIPITrib(A, T, C, CN, L, I, TI) T(CST) T(vBC) T(pIPI) T(qUnid) T(vUnid) T(vIPI)
NFE_ELEMENTO(TXMLIPITrib, TXMLNode)
#define NFE_PROPS_TXMLIPINT(A, T, C, CN, L, I, TI) T(CST)
NFE_ELEMENTO(TXMLIPINT, TXMLNode)
#define NFE_PROPS_TXMLIPI(A, T, C, CN, L, I, TI)                                                             \
    T(clEnq) T(CNPJProd) T(cSelo) T(qSelo) T(cEnq) C(IPITrib, TXMLIPITrib) C(IPINT, TXMLIPINT)
NFE_ELEMENTO(TXMLIPI, TXMLNode)

#define NFE_PROPS_TXMLII(A, T, C, CN, L, I, TI) T(vBC) T(vDespAdu) T(vII) T(vIOF)
NFE_ELEMENTO(TXMLII, TXMLNode)

#define NFE_PROPS_TXMLISSQN(A, T, C, CN, L, I, TI)                                                           \
    T(vBC) T(vAliq) T(vISSQN) T(cMunFG) T(cListServ) T(cSitTrib)
NFE_ELEMENTO(TXMLISSQN, TXMLNode)

#define NFE_PROPS_TXMLPISAliq(A, T, C, CN, L, I, TI) T(CST) T(vBC) T(pPIS) T(vPIS)
NFE_ELEMENTO(TXMLPISAliq, TXMLNode)
#define NFE_PROPS_TXMLPISQtde(A, T, C, CN, L, I, TI) T(CST) T(qBCProd) T(vAliqProd) T(vPIS)
NFE_ELEMENTO(TXMLPISQtde, TXMLNode)
#define NFE_PROPS_TXMLPISNT(A, T, C, CN, L, I, TI) T(CST)
NFE_ELEMENTO(TXMLPISNT, TXMLNode)
#define NFE_PROPS_TXMLPISOutr(A, T, C, CN, L, I, TI) T(CST) T(vBC) T(pPIS) T(qBCProd) T(vAliqProd) T(vPIS)
NFE_ELEMENTO(TXMLPISOutr, TXMLNode)
#define NFE_PROPS_TXMLPIS(A, T, C, CN, L, I, TI)                                                             \
    C(PISAliq, TXMLPISAliq) C(PISQtde, TXMLPISQtde) C(PISNT, TXMLPISNT) C(PISOutr, TXMLPISOutr)
NFE_ELEMENTO(TXMLPIS, TXMLNode)
#define NFE_PROPS_TXMLPISST(A, T, C, CN, L, I, TI) T(vBC) T(pPIS) T(qBCProd) T(vAliqProd) T(vPIS)
NFE_ELEMENTO(TXMLPISST, TXMLNode)

#define NFE_PROPS_TXMLCOFINSAliq(A, T, C, CN, L, I, TI) T(CST) T(vBC) T(pCOFINS) T(vCOFINS)
NFE_ELEMENTO(TXMLCOFINSAliq, TXMLNode)
#define NFE_PROPS_TXMLCOFINSQtde(A, T, C, CN, L, I, TI) T(CST) T(qBCProd) T(vAliqProd) T(vCOFINS)
NFE_ELEMENTO(TXMLCOFINSQtde, TXMLNode)
#define NFE_PROPS_TXMLCOFINSNT(A, T, C, CN, L, I, TI) T(CST)
NFE_ELEMENTO(TXMLCOFINSNT, TXMLNode)
#define NFE_PROPS_TXMLCOFINSOutr(A, T, C, CN, L, I, TI)                                                      \
    T(CST) T(vBC) T(pCOFINS) T(qBCProd) T(vAliqProd) T(vCOFINS)
NFE_ELEMENTO(TXMLCOFINSOutr, TXMLNode)
#define NFE_PROPS_TXMLCOFINS(A, T, C, CN, L, I, TI)                                                          \
    C(COFINSAliq, TXMLCOFINSAliq)                                                                            \
    C(COFINSQtde, TXMLCOFINSQtde) C(COFINSNT, TXMLCOFINSNT) C(COFINSOutr, TXMLCOFINSOutr)
NFE_ELEMENTO(TXMLCOFINS, TXMLNode)
#define NFE_PROPS_TXMLCOFINSST(A, T, C, CN, L, I, TI) T(vBC) T(pCOFINS) T(qBCProd) T(vAliqProd) T(vCOFINS)
NFE_ELEMENTO(TXMLCOFINSST, TXMLNode)

#define NFE_PROPS_TXMLImposto(A, T, C, CN, L, I, TI)                                                         \
    C(ICMS, TXMLICMS)                                                                                        \
    C(IPI, TXMLIPI)                                                                                          \
    C(II, TXMLII)                                                                                            \
    C(ISSQN, TXMLISSQN) C(PIS, TXMLPIS) C(PISST, TXMLPISST) C(COFINS, TXMLCOFINS) C(COFINSST, TXMLCOFINSST)
NFE_ELEMENTO(TXMLImposto, TXMLNode)

#define NFE_PROPS_TXMLDet(A, T, C, CN, L, I, TI)                                                             \
    A(nItem) C(prod, TXMLProd) C(imposto, TXMLImposto) T(infAdProd)
NFE_ELEMENTO(TXMLDet, TXMLNode)
NFE_LISTA(TXMLDetList, TXMLDet)

// ---- totals, transport and billing ----

#define NFE_PROPS_TXMLICMSTot(A, T, C, CN, L, I, TI)                                                         \
    T(vBC)                                                                                                   \
    T(vICMS)                                                                                                 \
    T(vBCST) T(vST) T(vProd) T(vFrete) T(vSeg) T(vDesc) T(vII) T(vIPI) T(vPIS) T(vCOFINS) T(vOutro) T(vNF)
NFE_ELEMENTO(TXMLICMSTot, TXMLNode)
#define NFE_PROPS_TXMLISSQNtot(A, T, C, CN, L, I, TI) T(vServ) T(vBC) T(vISS) T(vPIS) T(vCOFINS)
NFE_ELEMENTO(TXMLISSQNtot, TXMLNode)
#define NFE_PROPS_TXMLRetTrib(A, T, C, CN, L, I, TI)                                                         \
    T(vRetPIS) T(vRetCOFINS) T(vRetCSLL) T(vBCIRRF) T(vIRRF) T(vBCRetPrev) T(vRetPrev)
NFE_ELEMENTO(TXMLRetTrib, TXMLNode)
#define NFE_PROPS_TXMLTotal(A, T, C, CN, L, I, TI)                                                           \
    C(ICMSTot, TXMLICMSTot) C(ISSQNtot, TXMLISSQNtot) C(retTrib, TXMLRetTrib)
NFE_ELEMENTO(TXMLTotal, TXMLNode)

#define NFE_PROPS_TXMLTransporta(A, T, C, CN, L, I, TI) T(CNPJ) T(CPF) T(xNome) T(IE) T(xEnder) T(xMun) T(UF)
NFE_ELEMENTO(TXMLTransporta, TXMLNode)
#define NFE_PROPS_TXMLRetTransp(A, T, C, CN, L, I, TI)                                                       \
    T(vServ) T(vBCRet) T(pICMSRet) T(vICMSRet) T(CFOP) T(cMunFG)
NFE_ELEMENTO(TXMLRetTransp, TXMLNode)
#define NFE_PROPS_TXMLTVeiculo(A, T, C, CN, L, I, TI) T(placa) T(UF) T(RNTC)
NFE_ELEMENTO(TXMLTVeiculo, TXMLNode)
NFE_LISTA(TXMLTVeiculoList, TXMLTVeiculo)
#define NFE_PROPS_TXMLLacres(A, T, C, CN, L, I, TI) T(nLacre)
NFE_ELEMENTO(TXMLLacres, TXMLNode)
NFE_LISTA(TXMLLacresList, TXMLLacres)
#define NFE_PROPS_TXMLVol(A, T, C, CN, L, I, TI)                                                             \
    T(qVol) T(esp) T(marca) T(nVol) T(pesoL) T(pesoB) L(lacres, TXMLLacresList, TXMLLacres)
NFE_ELEMENTO(TXMLVol, TXMLNode)
NFE_LISTA(TXMLVolList, TXMLVol)
// `veicTransp` is registered before the `reboque` list: both are vehicles of one class.
#define NFE_PROPS_TXMLTransp(A, T, C, CN, L, I, TI)                                                          \
    T(modFrete)                                                                                              \
    C(transporta, TXMLTransporta)                                                                            \
    C(retTransp, TXMLRetTransp)                                                                              \
    C(veicTransp, TXMLTVeiculo)                                                                              \
    L(reboque, TXMLTVeiculoList, TXMLTVeiculo) T(vagao) T(balsa) L(vol, TXMLVolList, TXMLVol)
NFE_ELEMENTO(TXMLTransp, TXMLNode)

#define NFE_PROPS_TXMLFat(A, T, C, CN, L, I, TI) T(nFat) T(vOrig) T(vDesc) T(vLiq)
NFE_ELEMENTO(TXMLFat, TXMLNode)
#define NFE_PROPS_TXMLDup(A, T, C, CN, L, I, TI) T(nDup) T(dVenc) T(vDup)
NFE_ELEMENTO(TXMLDup, TXMLNode)
NFE_LISTA(TXMLDupList, TXMLDup)
#define NFE_PROPS_TXMLCobr(A, T, C, CN, L, I, TI) C(fat, TXMLFat) L(dup, TXMLDupList, TXMLDup)
NFE_ELEMENTO(TXMLCobr, TXMLNode)

// ---- additional information, export, purchase and cane ----

#define NFE_PROPS_TXMLObsCont(A, T, C, CN, L, I, TI) A(xCampo) T(xTexto)
NFE_ELEMENTO(TXMLObsCont, TXMLNode)
#define NFE_PROPS_TXMLObsFisco(A, T, C, CN, L, I, TI) A(xCampo) T(xTexto)
NFE_ELEMENTO(TXMLObsFisco, TXMLNode)
#define NFE_PROPS_TXMLProcRef(A, T, C, CN, L, I, TI) T(nProc) T(indProc)
NFE_ELEMENTO(TXMLProcRef, TXMLNode)
NFE_LISTA(TXMLProcRefList, TXMLProcRef)
#define NFE_PROPS_TXMLInfAdic(A, T, C, CN, L, I, TI)                                                         \
    T(infAdFisco)                                                                                            \
    T(infCpl) C(obsCont, TXMLObsCont) C(obsFisco, TXMLObsFisco) L(procRef, TXMLProcRefList, TXMLProcRef)
NFE_ELEMENTO(TXMLInfAdic, TXMLNode)

#define NFE_PROPS_TXMLExporta(A, T, C, CN, L, I, TI) T(UFEmbarq) T(xLocEmbarq)
NFE_ELEMENTO(TXMLExporta, TXMLNode)
#define NFE_PROPS_TXMLCompra(A, T, C, CN, L, I, TI) T(xNEmp) T(xPed) T(xCont)
NFE_ELEMENTO(TXMLCompra, TXMLNode)

#define NFE_PROPS_TXMLForDia(A, T, C, CN, L, I, TI) A(dia) T(qtde)
NFE_ELEMENTO(TXMLForDia, TXMLNode)
NFE_LISTA(TXMLForDiaList, TXMLForDia)
#define NFE_PROPS_TXMLDeduc(A, T, C, CN, L, I, TI) T(xDed) T(vDed)
NFE_ELEMENTO(TXMLDeduc, TXMLNode)
// The layout spells the deductions' total vTotDed (older drafts had vTodDed, which no valid file holds).
#define NFE_PROPS_TXMLCana(A, T, C, CN, L, I, TI)                                                            \
    T(safra)                                                                                                 \
    T(ref)                                                                                                   \
    L(forDia, TXMLForDiaList, TXMLForDia)                                                                    \
    T(qTotMes) T(qTotAnt) T(qTotGer) C(deduc, TXMLDeduc) T(vFor) T(vTotDed) T(vLiqFor)
NFE_ELEMENTO(TXMLCana, TXMLNode)

// ---- identification, references and parties ----

#define NFE_PROPS_TXMLRefNF(A, T, C, CN, L, I, TI) T(cUF) T(AAMM) T(CNPJ) T(mod) T(serie) T(nNF)
NFE_ELEMENTO(TXMLRefNF, TXMLNode)
#define NFE_PROPS_TXMLRefNFP(A, T, C, CN, L, I, TI) T(cUF) T(AAMM) T(CNPJ) T(CPF) T(IE) T(mod) T(serie) T(nNF)
NFE_ELEMENTO(TXMLRefNFP, TXMLNode)
#define NFE_PROPS_TXMLRefECF(A, T, C, CN, L, I, TI) T(mod) T(nECF) T(nCOO)
NFE_ELEMENTO(TXMLRefECF, TXMLNode)
#define NFE_PROPS_TXMLNFref(A, T, C, CN, L, I, TI)                                                           \
    T(refNFe) C(refNF, TXMLRefNF) C(refNFP, TXMLRefNFP) T(refCTe) C(refECF, TXMLRefECF)
NFE_ELEMENTO(TXMLNFref, TXMLNode)
NFE_LISTA(TXMLNFrefList, TXMLNFref)

#define NFE_PROPS_TXMLIde(A, T, C, CN, L, I, TI)                                                             \
    T(cUF)                                                                                                   \
    T(cNF)                                                                                                   \
    T(natOp)                                                                                                 \
    T(indPag)                                                                                                \
    T(mod)                                                                                                   \
    T(serie)                                                                                                 \
    T(nNF)                                                                                                   \
    T(dEmi)                                                                                                  \
    T(dSaiEnt)                                                                                               \
    T(hSaiEnt)                                                                                               \
    T(tpNF) T(cMunFG) L(NFref, TXMLNFrefList, TXMLNFref) T(tpImp) T(tpEmis) T(cDV) T(tpAmb) T(finNFe)        \
        T(procEmi) T(verProc) T(dhCont) T(xJust)
NFE_ELEMENTO(TXMLIde, TXMLNode)

// Issuer's and recipient's addresses: the same fields, two distinct classes.
#define NFE_PROPS_TXMLTEnderEmi(A, T, C, CN, L, I, TI)                                                       \
    T(xLgr) T(nro) T(xCpl) T(xBairro) T(cMun) T(xMun) T(UF) T(CEP) T(cPais) T(xPais) T(fone)
NFE_ELEMENTO(TXMLTEnderEmi, TXMLNode)
#define NFE_PROPS_TXMLTEndereco(A, T, C, CN, L, I, TI)                                                       \
    T(xLgr) T(nro) T(xCpl) T(xBairro) T(cMun) T(xMun) T(UF) T(CEP) T(cPais) T(xPais) T(fone)
NFE_ELEMENTO(TXMLTEndereco, TXMLNode)

#define NFE_PROPS_TXMLEmit(A, T, C, CN, L, I, TI)                                                            \
    T(CNPJ) T(CPF) T(xNome) T(xFant) C(enderEmit, TXMLTEnderEmi) T(IE) T(IEST) T(IM) T(CNAE) T(CRT)
NFE_ELEMENTO(TXMLEmit, TXMLNode)
#define NFE_PROPS_TXMLAvulsa(A, T, C, CN, L, I, TI)                                                          \
    T(CNPJ) T(xOrgao) T(matr) T(xAgente) T(fone) T(UF) T(nDAR) T(dEmi) T(vDAR) T(repEmi) T(dPag)
NFE_ELEMENTO(TXMLAvulsa, TXMLNode)
#define NFE_PROPS_TXMLDest(A, T, C, CN, L, I, TI)                                                            \
    T(CNPJ) T(CPF) T(xNome) C(enderDest, TXMLTEndereco) T(IE) T(ISUF) T(email)
NFE_ELEMENTO(TXMLDest, TXMLNode)
// Pick-up and delivery place: one class, registered under both names.
#define NFE_PROPS_TXMLTLocal(A, T, C, CN, L, I, TI)                                                          \
    T(CNPJ) T(CPF) T(xLgr) T(nro) T(xCpl) T(xBairro) T(cMun) T(xMun) T(UF)
NFE_ELEMENTO(TXMLTLocal, TXMLNode)

#define NFE_PROPS_TXMLInfNFe(A, T, C, CN, L, I, TI)                                                          \
    A(versao)                                                                                                \
    A(Id)                                                                                                    \
    C(ide, TXMLIde)                                                                                          \
    C(emit, TXMLEmit)                                                                                        \
    C(avulsa, TXMLAvulsa)                                                                                    \
    C(dest, TXMLDest)                                                                                        \
    C(retirada, TXMLTLocal)                                                                                  \
    C(entrega, TXMLTLocal)                                                                                   \
    L(det, TXMLDetList, TXMLDet)                                                                             \
    C(total, TXMLTotal)                                                                                      \
    C(transp, TXMLTransp) C(cobr, TXMLCobr) C(infAdic, TXMLInfAdic) C(exporta, TXMLExporta)                  \
        C(compra, TXMLCompra) C(cana, TXMLCana)
NFE_ELEMENTO(TXMLInfNFe, TXMLNode)

#define NFE_PROPS_TXMLTNFe(A, T, C, CN, L, I, TI) C(infNFe, TXMLInfNFe) NFE_ASSINATURA(CN)
NFE_ELEMENTO(TXMLTNFe, TXMLNode)

// The processed invoice: the signed NF-e with the authority's protocol.
#define NFE_PROPS_TXMLTNfeProc(A, T, C, CN, L, I, TI) A(versao) C(NFe, TXMLTNFe) C(protNFe, TXMLTProtNFe)
NFE_ELEMENTO(TXMLTNfeProc, TXMLNode)

// clang-format on

// The root `NFe` in the NF-e namespace; the root keeps its document alive.
std::shared_ptr<TXMLTNFe> LoadNFe(const QString &arquivo);

// The root `nfeProc` in the NF-e namespace (any other root: "Interface not supported"), read without
// changing the document: absent members read empty and only writes add nodes, in memory. The file's
// `versao` is not looked at, so a layout 1.10 file loads too.
std::shared_ptr<TXMLTNfeProc> LoadnfeProc(const QString &arquivo);
std::shared_ptr<TXMLTNfeProc> LoadnfeProcDeBytes(const QByteArray &bytes, const QString &nome = {});

} // namespace nfe
