#include "purchases/importanfe/LeitorNFe.h"

namespace compras {

namespace {

using Grupo = TClassNFeImportaXML::GrupoIcms;
using Campo = TClassNFeImportaXML::CampoIcms;

const char *nomeGrupo(Grupo g)
{
    switch (g) {
    case Grupo::g00:
        return "ICMS00";
    case Grupo::g10:
        return "ICMS10";
    case Grupo::g20:
        return "ICMS20";
    case Grupo::g30:
        return "ICMS30";
    case Grupo::g40:
        return "ICMS40";
    case Grupo::g51:
        return "ICMS51";
    case Grupo::g60:
        return "ICMS60";
    case Grupo::g70:
        return "ICMS70";
    case Grupo::g90:
        return "ICMS90";
    }
    return "";
}

const char *nomeCampo(Campo c)
{
    switch (c) {
    case Campo::orig:
        return "orig";
    case Campo::CST:
        return "CST";
    case Campo::vBC:
        return "vBC";
    case Campo::pRedBC:
        return "pRedBC";
    case Campo::pICMS:
        return "pICMS";
    case Campo::vICMS:
        return "vICMS";
    case Campo::vBCST:
        return "vBCST";
    case Campo::vICMSST:
        return "vICMSST";
    }
    return "";
}

constexpr Grupo kGrupos[] = {Grupo::g00, Grupo::g10, Grupo::g20, Grupo::g30, Grupo::g40,
                             Grupo::g51, Grupo::g60, Grupo::g70, Grupo::g90};

} // namespace

// ---- layout 1.10 ----

TClassNFeImportaXMLv110::TClassNFeImportaXMLv110(const QString &arquivo)
{
    PCarregaDocumento(arquivo);
}

void TClassNFeImportaXMLv110::PCarregaDocumento(const QString &arquivo)
{
    FDocumentoV110 = nfe::v110::LoadnfeProc(arquivo);
}

nfe::v110::TXMLInfNFe *TClassNFeImportaXMLv110::infNFe() const
{
    return FDocumentoV110->NFe()->infNFe();
}

nfe::v110::TXMLDet *TClassNFeImportaXMLv110::det(int item) const
{
    return infNFe()->det()->Item(item);
}

void TClassNFeImportaXMLv110::PSetDetCProd(int item, const QString &valor)
{
    det(item)->prod()->Set_cProd(valor);
}
void TClassNFeImportaXMLv110::PSetDetVUnCom(int item, const QString &valor)
{
    det(item)->prod()->Set_vUnCom(valor);
}
void TClassNFeImportaXMLv110::PSetDetQCom(int item, const QString &valor)
{
    det(item)->prod()->Set_qCom(valor);
}

QString TClassNFeImportaXMLv110::FEmitCNPJ()
{
    return infNFe()->emit()->CNPJ();
}
QString TClassNFeImportaXMLv110::FEmitCPF()
{
    return infNFe()->emit()->CPF();
}
QString TClassNFeImportaXMLv110::FEmitCMun()
{
    return infNFe()->emit()->enderEmit()->cMun();
}
QString TClassNFeImportaXMLv110::FEmitXMun()
{
    return infNFe()->emit()->enderEmit()->xMun();
}
QString TClassNFeImportaXMLv110::FEmitUF()
{
    return infNFe()->emit()->enderEmit()->UF();
}
QString TClassNFeImportaXMLv110::FEmitXNome()
{
    return infNFe()->emit()->xNome();
}
QString TClassNFeImportaXMLv110::FEmitXFant()
{
    return infNFe()->emit()->xFant();
}
QString TClassNFeImportaXMLv110::FEmitXLgr()
{
    return infNFe()->emit()->enderEmit()->xLgr();
}
QString TClassNFeImportaXMLv110::FEmitNro()
{
    return infNFe()->emit()->enderEmit()->nro();
}
QString TClassNFeImportaXMLv110::FEmitXBairro()
{
    return infNFe()->emit()->enderEmit()->xBairro();
}
QString TClassNFeImportaXMLv110::FEmitCEP()
{
    return infNFe()->emit()->enderEmit()->CEP();
}
QString TClassNFeImportaXMLv110::FEmitFone()
{
    return infNFe()->emit()->enderEmit()->fone();
}
QString TClassNFeImportaXMLv110::FEmitIE()
{
    return infNFe()->emit()->IE();
}

QString TClassNFeImportaXMLv110::FTranspCNPJ()
{
    return infNFe()->transp()->transporta()->CNPJ();
}
QString TClassNFeImportaXMLv110::FTranspCPF()
{
    return infNFe()->transp()->transporta()->CPF();
}
QString TClassNFeImportaXMLv110::FTranspModFrete()
{
    return infNFe()->transp()->modFrete();
}
QString TClassNFeImportaXMLv110::FTranspXMun()
{
    return infNFe()->transp()->transporta()->xMun();
}
QString TClassNFeImportaXMLv110::FTranspUF()
{
    return infNFe()->transp()->transporta()->UF();
}
QString TClassNFeImportaXMLv110::FTranspXNome()
{
    return infNFe()->transp()->transporta()->xNome();
}
QString TClassNFeImportaXMLv110::FTranspXEnder()
{
    return infNFe()->transp()->transporta()->xEnder();
}
QString TClassNFeImportaXMLv110::FTranspIE()
{
    return infNFe()->transp()->transporta()->IE();
}

QString TClassNFeImportaXMLv110::FIdeNNF()
{
    return infNFe()->ide()->nNF();
}
QString TClassNFeImportaXMLv110::FIdeDEmi()
{
    return infNFe()->ide()->dEmi();
}
QString TClassNFeImportaXMLv110::FIdeSerie()
{
    return infNFe()->ide()->serie();
}
QString TClassNFeImportaXMLv110::FIdeMod()
{
    return infNFe()->ide()->mod();
}

QString TClassNFeImportaXMLv110::FTotalVNF()
{
    return infNFe()->total()->ICMSTot()->vNF();
}
QString TClassNFeImportaXMLv110::FTotalVBC()
{
    return infNFe()->total()->ICMSTot()->vBC();
}
QString TClassNFeImportaXMLv110::FTotalVICMS()
{
    return infNFe()->total()->ICMSTot()->vICMS();
}
QString TClassNFeImportaXMLv110::FTotalVST()
{
    return infNFe()->total()->ICMSTot()->vST();
}
QString TClassNFeImportaXMLv110::FTotalVFrete()
{
    return infNFe()->total()->ICMSTot()->vFrete();
}
QString TClassNFeImportaXMLv110::FTotalVDesc()
{
    return infNFe()->total()->ICMSTot()->vDesc();
}
QString TClassNFeImportaXMLv110::FTotalVIPI()
{
    return infNFe()->total()->ICMSTot()->vIPI();
}
QString TClassNFeImportaXMLv110::FTotalVOutro()
{
    return infNFe()->total()->ICMSTot()->vOutro();
}
QString TClassNFeImportaXMLv110::FTotalVSeg()
{
    return infNFe()->total()->ICMSTot()->vSeg();
}

int TClassNFeImportaXMLv110::FDetCount()
{
    return infNFe()->det()->Count();
}
QString TClassNFeImportaXMLv110::FDetVUnCom(int item)
{
    return det(item)->prod()->vUnCom();
}
QString TClassNFeImportaXMLv110::FDetVProd(int item)
{
    return det(item)->prod()->vProd();
}
QString TClassNFeImportaXMLv110::FDetQCom(int item)
{
    return det(item)->prod()->qCom();
}
QString TClassNFeImportaXMLv110::FDetCProd(int item)
{
    return det(item)->prod()->cProd();
}
QString TClassNFeImportaXMLv110::FDetUCom(int item)
{
    return det(item)->prod()->uCom();
}
QString TClassNFeImportaXMLv110::FDetXProd(int item)
{
    return det(item)->prod()->xProd();
}
QString TClassNFeImportaXMLv110::FDetCFOP(int item)
{
    return det(item)->prod()->CFOP();
}
QString TClassNFeImportaXMLv110::FDetIPIVIPI(int item)
{
    return det(item)->imposto()->IPI()->IPITrib()->vIPI();
}
QString TClassNFeImportaXMLv110::FDetIPIPIPI(int item)
{
    return det(item)->imposto()->IPI()->IPITrib()->pIPI();
}

QString TClassNFeImportaXMLv110::FDetIcms(int item, GrupoIcms grupo, CampoIcms campo)
{
    return det(item)->imposto()->ICMS()->filho(nomeGrupo(grupo))->lerTexto(nomeCampo(campo));
}

QString TClassNFeImportaXMLv110::FDetICMSOrigCST(int item)
{
    // Only the ICMSxx groups, in both layouts: a Simples Nacional, ICMSPart or ICMSST item is saved without
    // a tax code (a CSOSN would not fit its 3 characters anyway).
    for (Grupo g : kGrupos) {
        const QString cst = TClassNFeImportaXMLv110::FDetIcms(item, g, Campo::CST);
        if (!cst.isEmpty())
            return TClassNFeImportaXMLv110::FDetIcms(item, g, Campo::orig) + cst;
    }
    return {};
}

int TClassNFeImportaXMLv110::FDupCount()
{
    return infNFe()->cobr()->dup()->Count();
}
QString TClassNFeImportaXMLv110::FDupDVenc(int dup)
{
    return infNFe()->cobr()->dup()->Item(dup)->dVenc();
}
QString TClassNFeImportaXMLv110::FDupVDup(int dup)
{
    return infNFe()->cobr()->dup()->Item(dup)->vDup();
}
QString TClassNFeImportaXMLv110::FDupNDup(int dup)
{
    return infNFe()->cobr()->dup()->Item(dup)->nDup();
}

// ---- layout 2.00 ----

TClassNFeImportaXMLv200::TClassNFeImportaXMLv200(const QString &arquivo) : TClassNFeImportaXMLv110(arquivo)
{
    FDocumentoV200 = nfe::LoadnfeProc(arquivo);
}

nfe::TXMLDet *TClassNFeImportaXMLv200::det200(int item) const
{
    return FDocumentoV200->NFe()->infNFe()->det()->Item(item);
}

QString TClassNFeImportaXMLv200::FIdeHSaiEnt()
{
    return FDocumentoV200->NFe()->infNFe()->ide()->hSaiEnt();
}

QString TClassNFeImportaXMLv200::FDetIndTot(int item)
{
    return det200(item)->prod()->indTot();
}

} // namespace compras
