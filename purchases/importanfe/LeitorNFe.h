#pragma once
// The layout readers of a supplier's processed NF-e: 1.10 reads every accessor through the 1.10
// classes; 2.00 reads the same file through them too and through the 2.00 classes for the time of exit
// and the total indicator only.

#include "purchases/importanfe/ImportaNFe.h"

#include "nfe/ligacao/NFe.h"

namespace compras {

class TClassNFeImportaXMLv110 : public TClassNFeImportaXML
{
public:
    // Throws nfe::ErroXml when the file does not load as a processed NF-e.
    explicit TClassNFeImportaXMLv110(const QString &arquivo);

    // The document as loaded, for the checks of the file (the writers change it in memory only).
    const nfe::v110::TXMLTNfeProc &documento() const { return *FDocumentoV110; }

    void PSetDetCProd(int item, const QString &valor) override;
    void PSetDetVUnCom(int item, const QString &valor) override;
    void PSetDetQCom(int item, const QString &valor) override;

    QString FEmitCNPJ() override;
    QString FEmitCPF() override;
    QString FEmitCMun() override;
    QString FEmitXMun() override;
    QString FEmitUF() override;
    QString FEmitXNome() override;
    QString FEmitXFant() override;
    QString FEmitXLgr() override;
    QString FEmitNro() override;
    QString FEmitXBairro() override;
    QString FEmitCEP() override;
    QString FEmitFone() override;
    QString FEmitIE() override;

    QString FTranspCNPJ() override;
    QString FTranspCPF() override;
    QString FTranspModFrete() override;
    QString FTranspXMun() override;
    QString FTranspUF() override;
    QString FTranspXNome() override;
    QString FTranspXEnder() override;
    QString FTranspIE() override;

    QString FIdeNNF() override;
    QString FIdeDEmi() override;
    QString FIdeSerie() override;
    QString FIdeMod() override;

    QString FTotalVNF() override;
    QString FTotalVBC() override;
    QString FTotalVICMS() override;
    QString FTotalVST() override;
    QString FTotalVFrete() override;
    QString FTotalVDesc() override;
    QString FTotalVIPI() override;
    QString FTotalVOutro() override;
    QString FTotalVSeg() override;

    int FDetCount() override;
    QString FDetVUnCom(int item) override;
    QString FDetVProd(int item) override;
    QString FDetQCom(int item) override;
    QString FDetCProd(int item) override;
    QString FDetUCom(int item) override;
    QString FDetXProd(int item) override;
    QString FDetCFOP(int item) override;
    QString FDetIPIVIPI(int item) override;
    QString FDetIPIPIPI(int item) override;
    QString FDetIcms(int item, GrupoIcms grupo, CampoIcms campo) override;
    QString FDetICMSOrigCST(int item) override;

    int FDupCount() override;
    QString FDupDVenc(int dup) override;
    QString FDupVDup(int dup) override;
    QString FDupNDup(int dup) override;

protected:
    nfe::v110::TXMLInfNFe *infNFe() const;
    nfe::v110::TXMLDet *det(int item) const;
    void PCarregaDocumento(const QString &arquivo);

private:
    std::shared_ptr<nfe::v110::TXMLTNfeProc> FDocumentoV110;
};

// Layout 2.00: the time of exit or entry and each item's indTot from the 2.00 classes; every other answer,
// the ICMS ones included, is the 1.10 reader's over the same file. So only the ICMS00..ICMS90 groups under
// their 1.10 names answer: ICMS60's retained ST (vBCSTRet/vICMSSTRet, not part of the invoice's vST) and the
// groups only 2.00 has (Simples Nacional, ICMSPart, ICMSST) read as empty.
class TClassNFeImportaXMLv200 : public TClassNFeImportaXMLv110
{
public:
    explicit TClassNFeImportaXMLv200(const QString &arquivo);

    QString FIdeHSaiEnt() override;
    QString FDetIndTot(int item) override;

private:
    nfe::TXMLDet *det200(int item) const;
    std::shared_ptr<nfe::TXMLTNfeProc> FDocumentoV200;
};

} // namespace compras
