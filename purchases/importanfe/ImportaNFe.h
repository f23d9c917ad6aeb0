#pragma once
// The reader of a supplier's processed NF-e (nfeProc): the check of the chosen file before its import
// and the accessors through which the purchase entry reads every datum as the file's text. The base
// answers the defaults; the layout readers (LeitorNFe.h) override them.

#include "nfe/ligacao/NFe110.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace db {
class Conexao;
}

namespace compras {

// The layout a branch imports: PARANFEIMP's folder and code.
struct LeiauteImportacao
{
    QString diretorioXsd;
    int codigo = 0;
};

// The import settings of a branch (PARANFE, PARANFEIMP, PARANFEIMPXSD).
class IParametrosImportacaoNFe
{
public:
    virtual ~IParametrosImportacaoNFe() = default;
    virtual QString FPortalFiscal(const QString &codEmpresa) = 0;
    virtual std::optional<LeiauteImportacao> FLeiaute(const QString &codEmpresa, const QString &versao) = 0;
    // The schema files of one layout row, in ORDEM.
    virtual QStringList FArquivosXsd(int codParaNfeImp) = 0;
};

// The same read from the database; every value bound.
class ParametrosImportacaoNFeBanco : public IParametrosImportacaoNFe
{
public:
    explicit ParametrosImportacaoNFeBanco(db::Conexao &conexao) : m_conexao(conexao) {}
    QString FPortalFiscal(const QString &codEmpresa) override;
    std::optional<LeiauteImportacao> FLeiaute(const QString &codEmpresa, const QString &versao) override;
    QStringList FArquivosXsd(int codParaNfeImp) override;

private:
    db::Conexao &m_conexao;
};

// The folder of a PARANFEIMP row: a relative one is taken under the program's schema folder.
QString FPastaXsdImportacao(const QString &diretorioXsd);

class TClassNFeImportaXML
{
public:
    // Shows a warning the clerk must read (OK only); the form passes its box, tests a recorder.
    using Aviso = std::function<void(const QString &)>;

    explicit TClassNFeImportaXML(Aviso aviso = {}) : m_aviso(std::move(aviso)) {}
    virtual ~TClassNFeImportaXML() = default;
    TClassNFeImportaXML(const TClassNFeImportaXML &) = delete;
    TClassNFeImportaXML &operator=(const TClassNFeImportaXML &) = delete;

    // Checks Diretorio + Arquivo for import by the branch: its extension, that it is a processed NF-e,
    // that the branch imports its version and that it meets the version's schemas. MsgErro empty when
    // it may be imported; the document stays loaded for FVersaoLayout.
    void FValidaArquivo(db::Conexao &conexao, const QString &arquivo, const QString &codEmpresa,
                        const QString &diretorio, QString &msgErro);
    void FValidaArquivo(IParametrosImportacaoNFe &parametros, const QString &arquivo,
                        const QString &codEmpresa, const QString &diretorio, QString &msgErro);
    // Loads a file the system wrapped itself; MsgErro empty when it loads as a processed NF-e.
    void PCarregaXML(const QString &arquivo, QString &msgErro);
    // 0 for "1.10", 1 for "2.00", -1 for any other version or no document loaded.
    virtual int FVersaoLayout() const;

    // Writers of an item's datum into the loaded document (in memory only).
    virtual void PSetDetCProd(int item, const QString &valor);
    virtual void PSetDetVUnCom(int item, const QString &valor);
    virtual void PSetDetQCom(int item, const QString &valor);

    virtual QString FEmitCNPJ() { return {}; }
    virtual QString FEmitCPF() { return {}; }
    virtual QString FEmitCMun() { return {}; }
    virtual QString FEmitXMun() { return {}; }
    virtual QString FEmitUF() { return {}; }
    virtual QString FEmitXNome() { return {}; }
    virtual QString FEmitXFant() { return {}; }
    virtual QString FEmitXLgr() { return {}; }
    virtual QString FEmitNro() { return {}; }
    virtual QString FEmitXBairro() { return {}; }
    virtual QString FEmitCEP() { return {}; }
    virtual QString FEmitFone() { return {}; }
    virtual QString FEmitIE() { return {}; }

    virtual QString FTranspCNPJ() { return {}; }
    virtual QString FTranspCPF() { return {}; }
    virtual QString FTranspModFrete() { return {}; }
    virtual QString FTranspXMun() { return {}; }
    virtual QString FTranspUF() { return {}; }
    virtual QString FTranspXNome() { return {}; }
    virtual QString FTranspXEnder() { return {}; }
    virtual QString FTranspIE() { return {}; }

    virtual QString FIdeNNF() { return {}; }
    virtual QString FIdeDEmi() { return {}; }
    virtual QString FIdeSerie() { return {}; }
    virtual QString FIdeMod() { return {}; }
    virtual QString FIdeHSaiEnt() { return {}; }

    virtual QString FTotalVNF() { return {}; }
    virtual QString FTotalVBC() { return {}; }
    virtual QString FTotalVICMS() { return {}; }
    virtual QString FTotalVST() { return {}; }
    virtual QString FTotalVFrete() { return {}; }
    virtual QString FTotalVDesc() { return {}; }
    virtual QString FTotalVIPI() { return {}; }
    virtual QString FTotalVOutro() { return {}; }
    virtual QString FTotalVSeg() { return {}; }

    virtual int FDetCount() { return 0; }
    virtual QString FDetVUnCom(int) { return {}; }
    virtual QString FDetVProd(int) { return {}; }
    virtual QString FDetQCom(int) { return {}; }
    virtual QString FDetCProd(int) { return {}; }
    virtual QString FDetUCom(int) { return {}; }
    virtual QString FDetXProd(int) { return {}; }
    virtual QString FDetCFOP(int) { return {}; }
    virtual QString FDetIPIVIPI(int) { return {}; }
    virtual QString FDetIPIPIPI(int) { return {}; }

    // The ICMS groups and fields the accessors below read.
    enum class GrupoIcms
    {
        g00,
        g10,
        g20,
        g30,
        g40,
        g51,
        g60,
        g70,
        g90
    };
    enum class CampoIcms
    {
        orig,
        CST,
        vBC,
        pRedBC,
        pICMS,
        vICMS,
        vBCST,
        vICMSST
    };
    // One field of one ICMS group of the item; the base has none.
    virtual QString FDetIcms(int, GrupoIcms, CampoIcms) { return {}; }

    QString FDetICMS00VICMS(int i) { return FDetIcms(i, GrupoIcms::g00, CampoIcms::vICMS); }
    QString FDetICMS10VICMS(int i) { return FDetIcms(i, GrupoIcms::g10, CampoIcms::vICMS); }
    QString FDetICMS20VICMS(int i) { return FDetIcms(i, GrupoIcms::g20, CampoIcms::vICMS); }
    QString FDetICMS51VICMS(int i) { return FDetIcms(i, GrupoIcms::g51, CampoIcms::vICMS); }
    QString FDetICMS70VICMS(int i) { return FDetIcms(i, GrupoIcms::g70, CampoIcms::vICMS); }
    QString FDetICMS90VICMS(int i) { return FDetIcms(i, GrupoIcms::g90, CampoIcms::vICMS); }
    QString FDetICMS10VICMSST(int i) { return FDetIcms(i, GrupoIcms::g10, CampoIcms::vICMSST); }
    QString FDetICMS30VICMSST(int i) { return FDetIcms(i, GrupoIcms::g30, CampoIcms::vICMSST); }
    QString FDetICMS60VICMSST(int i) { return FDetIcms(i, GrupoIcms::g60, CampoIcms::vICMSST); }
    QString FDetICMS70VICMSST(int i) { return FDetIcms(i, GrupoIcms::g70, CampoIcms::vICMSST); }
    QString FDetICMS90VICMSST(int i) { return FDetIcms(i, GrupoIcms::g90, CampoIcms::vICMSST); }
    QString FDetICMS00PICMS(int i) { return FDetIcms(i, GrupoIcms::g00, CampoIcms::pICMS); }
    QString FDetICMS10PICMS(int i) { return FDetIcms(i, GrupoIcms::g10, CampoIcms::pICMS); }
    QString FDetICMS20PICMS(int i) { return FDetIcms(i, GrupoIcms::g20, CampoIcms::pICMS); }
    QString FDetICMS51PICMS(int i) { return FDetIcms(i, GrupoIcms::g51, CampoIcms::pICMS); }
    QString FDetICMS70PICMS(int i) { return FDetIcms(i, GrupoIcms::g70, CampoIcms::pICMS); }
    QString FDetICMS90PICMS(int i) { return FDetIcms(i, GrupoIcms::g90, CampoIcms::pICMS); }
    QString FDetICMS30VBCST(int i) { return FDetIcms(i, GrupoIcms::g30, CampoIcms::vBCST); }
    QString FDetICMS60VBCST(int i) { return FDetIcms(i, GrupoIcms::g60, CampoIcms::vBCST); }
    QString FDetICMS00VBC(int i) { return FDetIcms(i, GrupoIcms::g00, CampoIcms::vBC); }
    QString FDetICMS10VBC(int i) { return FDetIcms(i, GrupoIcms::g10, CampoIcms::vBC); }
    QString FDetICMS20VBC(int i) { return FDetIcms(i, GrupoIcms::g20, CampoIcms::vBC); }
    QString FDetICMS20PRedBC(int i) { return FDetIcms(i, GrupoIcms::g20, CampoIcms::pRedBC); }
    QString FDetICMS51PRedBC(int i) { return FDetIcms(i, GrupoIcms::g51, CampoIcms::pRedBC); }
    QString FDetICMS51VBC(int i) { return FDetIcms(i, GrupoIcms::g51, CampoIcms::vBC); }
    QString FDetICMS70VBC(int i) { return FDetIcms(i, GrupoIcms::g70, CampoIcms::vBC); }
    QString FDetICMS70PRedBC(int i) { return FDetIcms(i, GrupoIcms::g70, CampoIcms::pRedBC); }
    QString FDetICMS90VBC(int i) { return FDetIcms(i, GrupoIcms::g90, CampoIcms::vBC); }
    QString FDetICMS90PRedBC(int i) { return FDetIcms(i, GrupoIcms::g90, CampoIcms::pRedBC); }
    QString FDetICMS00Orig(int i) { return FDetIcms(i, GrupoIcms::g00, CampoIcms::orig); }
    QString FDetICMS10Orig(int i) { return FDetIcms(i, GrupoIcms::g10, CampoIcms::orig); }
    QString FDetICMS20Orig(int i) { return FDetIcms(i, GrupoIcms::g20, CampoIcms::orig); }
    QString FDetICMS30Orig(int i) { return FDetIcms(i, GrupoIcms::g30, CampoIcms::orig); }
    QString FDetICMS40Orig(int i) { return FDetIcms(i, GrupoIcms::g40, CampoIcms::orig); }
    QString FDetICMS51Orig(int i) { return FDetIcms(i, GrupoIcms::g51, CampoIcms::orig); }
    QString FDetICMS60Orig(int i) { return FDetIcms(i, GrupoIcms::g60, CampoIcms::orig); }
    QString FDetICMS70Orig(int i) { return FDetIcms(i, GrupoIcms::g70, CampoIcms::orig); }
    QString FDetICMS90Orig(int i) { return FDetIcms(i, GrupoIcms::g90, CampoIcms::orig); }
    virtual QString FDetICMSOrigCST(int) { return {}; }
    virtual QString FDetIndTot(int) { return QStringLiteral("1"); }

    virtual int FDupCount() { return 0; }
    virtual QString FDupDVenc(int) { return {}; }
    virtual QString FDupVDup(int) { return {}; }
    virtual QString FDupNDup(int) { return {}; }

protected:
    void avisa(const QString &texto) const
    {
        if (m_aviso)
            m_aviso(texto);
    }

    std::shared_ptr<nfe::v110::TXMLTNfeProc> FDocumento;

private:
    Aviso m_aviso;
};

} // namespace compras
