#pragma once

#include "fiscal/sintegra/Tabela.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The record tables of one monthly fiscal file, one row struct per record type, and the adders the
// gatherers write through. Money and quantities are Decimal; dates of the records are texts
// "yyyymmdd" unless a field says otherwise.
namespace sintegra {

struct Registro50
{
    QString CGC, Inscricao, DataEmissao, uf, modelonf, SerieNf, numnf, cfop, emitente;
    Decimal vlrtotal, basecalc, vlricms, isenta, outras;
    QString aliqicms, situacao, NomeEmiDest, ObsLivroFiscal, Dt_Entrada, Dt_EmissaoOriginal, CodEmiDest,
        Especie, TpOperacao;
    Decimal IcmsDispensado, VlrSubstTribut;
};

struct Registro51
{
    QString cgc, Inscricao, dataemissao, uf, serienf, numnf, cfop;
    Decimal vlrtotal, valoripi, isenta, outras;
    QString brancos, situacao, Dt_Entrada, CodEmiDest;
    Decimal BaseIPI, AliquotaIPI;
    int GeraLivroIpi = 0;
    QString Especie;
};

struct Registro53
{
    QString CGC, Inscricao, DataEmissao, uf, modelonf, SerieNf, numnf, cfop, emitente;
    Decimal basecalc, vlricms, Despesas;
    QString situacao, CodAntecipacao, Brancos;
};

struct Registro54
{
    QString cgc, ModeloNf, serienf, numnf, cfop, cst, Item, codprod;
    Decimal quantidade, valortotal, desconto, basecalc, basesubst, valoripi;
    QString aliqicms;
};

struct Registro55
{
    QString NUMEROGNRE, CGCCPF, INSCEST;
    QDate DT_PAGAMENTO;
    QString UF_SUBS, UF_FAVOR, CODBANCO, CODAGENCIA;
    Decimal VLRGNRE;
    QDate DT_VENCIMENTO;
    QString MESANOREF, CONVENIO;
};

struct Registro60M
{
    QString DataEmissao, NumSerie, maquina, Modelo, CupomInicial, CupomFinal, ReducaoZ, ReinicioOperacao;
    Decimal VendaBruta, TotalizadorGeral;
    QString Brancos;
    bool ECFGeral = false;
    int MapaResumo = 0;
};

struct Registro60A
{
    QString DataEmissao, NumSerie, AliqICMS;
    Decimal ValorTotal;
    QString Brancos;
};

struct Registro60D
{
    QString DataEmissao, NumSerie, CodProd;
    Decimal ValorTotal, BaseCalc;
    QString AliqICMS;
    Decimal ValorICMS;
    QString Brancos;
    Decimal Quantidade;
};

struct Registro60I
{
    QString DataEmissao, NumSerie, CodProd, Modelo;
    Decimal Quantidade, ValorTotal, BaseCalc, ValorICMS;
    QString AliqICMS, Cupom, Item, Brancos;
};

struct Registro60R
{
    QString CodProd;
    Decimal Quantidade, ValorProd, BaseICMS;
    QString AliqICMS, Brancos, DtEmissao;
};

struct Registro61
{
    QString DataEmissao, modelonf, SerieNf, SubSerie, NfInic, NfFim;
    Decimal vlrtotal, basecalc, vlricms, isenta, outras;
    QString aliqicms, CFOP;
};

struct Registro61R
{
    QString MesAno, CodProd;
    Decimal Quantidade, ValorBruto, BaseICMS;
    QString AliquotaICMS;
};

struct Registro70
{
    QString CGC, Inscricao, DataEmissao, uf, Modelo, Serie, SubSerie, Numero, CFOP;
    Decimal VlrTotal, BaseCalc, VlrIcms, Isenta, outras;
    QString ciffob, Situacao, CodEmiDest, NomeEmiDest, Dt_Entrada, Dt_EmissaoOriginal, ObsLivroFiscal,
        Especie;
};

struct Registro74
{
    QString DataInventario, CodProd;
    Decimal Quantidade, VlrProduto;
    QString CodPosse, cgc, inscricao, uf, brancos;
};

struct Registro75
{
    QString DtInic, DtFim, CodProd, CodNCM, Descricao, Unidade, CST, AliqIPI, AliqICMS, ReducaoBase,
        BaseSubst;
};

struct Registro88SP02
{
    QString DataEstoque, CodProd, Descricao, Unidade;
    Decimal Quantidade, Valor, VlrTotal;
    QString CodPosse, CNPJ, IE, Estado;
};

struct Registro88SP03
{
    QString CNPJ, IE, DataEntrada, UF, Modelo, SerieNF, NumeroNF, CFOP, Emitente;
    Decimal ValorTotal, BaseICMS, ValorICMS, Isenta, Outras;
    QString Aliquota, Situacao, Beneficio;
    Decimal AliqInterna;
    QString DataEmissao, MicroEmp;
};

struct Registro88SP04
{
    QString CNPJ, IE, DataEmissao, uf, Modelo, Serie, SubSerie, Numero, CFOP;
    Decimal VlrTotal, BaseCalc, VlrIcms, Isenta, outras;
    QString ciffob, Situacao, Aliquota, AliqInterna, DataEntrada, MicroEmp;
};

struct Registro88SP05
{
    QString CNPJ, IE, DataEntrada, UF, Modelo, SerieNF, NumeroNF, CFOP, Ressarcimento, DataVisto, Brancos;
};

struct Registro88CGam
{
    QString CNPJ, Modelo, Serie, SubSerie, Numero, CFOP, Item, CodProd;
    Decimal Quantidade, BaseSubst, IcmsStRepassar, IcmsStComplementar;
    QString Brancos;
};

struct Registro88DGam
{
    QString CNPJ, Modelo, Serie, SubSerie, Numero, CFOP, IE, UF, DataEmissao, DataEntrada, Brancos;
};

struct Registro88EGam
{
    QString CNPJ, IE, CodProd, CodSef, Brancos;
};

struct Registro88QGam
{
    QString DataEstoque, CodProd;
    Decimal Quantidade, VlrTotal;
    QString CodPosse, Brancos;
};

struct Registro88stes
{
    QString Cnpj, Datainventario, codprod; // Datainventario "dd/mm/yyyy"
    Decimal Quantidade, ValorIcmsSt, ValoricmsOp;
};

struct Registro88stitnf
{
    QString Cnpj, Modelo, Serie, Numnf, Cfop, CST;
    Decimal Numeroitem;
    QString DataEntrada, CodProd; // DataEntrada "dd/mm/yyyy"
    Decimal Quantidade, ValorProduto, Valordesc, BaseIcmsOP, BaseicmsSt;
    QString AliqIcmsSt, AliqIcmsOp;
    Decimal Valoripi;
};

struct Registro88EAN
{
    QString CNPJ, Versao, CodigoProd, Descricao, Unidade, CodigoBarras, Brancos;
};

// 88SME and 88SMS.
struct Registro88SemMovimento
{
    QString CNPJ, Mensagem, Brancos;
};

// Every column a text; dates "dd/mm/yyyy".
struct Registro88DV
{
    QString Dt_Emissao, Serie, NumNf, Cupom, Dt_Movimento, Item, CodProd, Quantidade, COO, Dt_GerencialDV,
        NumSerie, CGCCPF, PrecoUnit, VlrBaseICMS, VlrICMS;
};

// What record 75 reads of a product or a material.
struct ProdutoTipo75
{
    QString Descricao, UnidadeSaida, CodTribut00, CodigoNCM;
    Decimal AliqIPI, AliqICMSReg00, BaseICMSReg00, PercBaseSubsTribSaida, Preco;
};
struct MaterialTipo75
{
    QString Descricao, UnidadeSaida;
};

// The registers record 75 looks codes up in (the first 6 characters of the code are passed).
class IConsultaTipo75
{
public:
    virtual ~IConsultaTipo75() = default;
    virtual std::optional<ProdutoTipo75> produto(const QString &codigo) = 0;
    virtual std::optional<MaterialTipo75> material(const QString &codigo) = 0;
};

inline const QString kOrigemProduto = QStringLiteral("Produto");
inline const QString kOrigemMateriais = QStringLiteral("Materiais");

// The work area of one run: the record tables, the branch data, the working fields of the document
// being gathered and the warnings.
class TDMSintegra
{
public:
    TDMSintegra();

    // --- record tables, read by the writer in their index order ---
    Tabela<Registro50> Tipo50;
    Tabela<Registro51> Tipo51;
    Tabela<Registro53> Tipo53;
    Tabela<Registro54> Tipo54;
    Tabela<Registro55> Tipo55;
    Tabela<Registro60M> Tipo60M;
    Tabela<Registro60A> Tipo60A;
    Tabela<Registro60D> Tipo60D;
    Tabela<Registro60I> Tipo60I;
    Tabela<Registro60R> Tipo60R;
    Tabela<Registro61> Tipo61;
    Tabela<Registro61R> Tipo61R;
    Tabela<Registro70> Tipo70;
    Tabela<Registro74> Tipo74;
    Tabela<Registro75> Tipo75;
    Tabela<Registro88SP02> Tipo88SP02;
    Tabela<Registro88SP03> Tipo88SP03;
    Tabela<Registro88SP04> Tipo88SP04;
    Tabela<Registro88SP05> Tipo88SP05;
    Tabela<Registro88CGam> Tipo88CGam;
    Tabela<Registro88DGam> Tipo88DGam;
    Tabela<Registro88EGam> Tipo88EGam;
    Tabela<Registro88QGam> Tipo88QGam;
    Tabela<Registro88stes> Tipo88stes;
    Tabela<Registro88stitnf> Tipo88stitnf;
    Tabela<Registro88EAN> Tipo88EAN;
    Tabela<Registro88SemMovimento> Tipo88SME;
    Tabela<Registro88SemMovimento> Tipo88SMS;
    Tabela<Registro88DV> Tipo88DV;

    // --- run and branch data ---
    bool MostrarMensagens = false;
    bool IgnorarSerieA = true;
    QString DataInicial, DataFinal; // "dd/mm/yyyy"
    QString CNPJEmpresa, InscEmpresa, NomeEmpresa, RazaoSocial, CidadeEmpresa, UFEmpresa;
    QString EnderecoEmpresa, BairroEmpresa, CepEmpresa;
    int VersaoLayout = 3;

    // --- the document being gathered ---
    QString UFAtual;
    int GeraLivroIpiAtual = 0;

    // Where record 75 reads products and materials; the run sets it.
    IConsultaTipo75 *Consulta75 = nullptr;
    // The gatherers' step and progress (the form's status bar); total < 0 shows the text alone.
    std::function<void(const QString &passo, int feito, int total)> Progresso;
    void PMostraPasso(const QString &passo, int feito = 0, int total = -1) const
    {
        if (Progresso) {
            Progresso(passo, feito, total);
        }
    }

    // Empties every table and the warnings, and selects the record-51 index by IgnorarSerieA.
    void PPreparaTabelas();

    // Collected when MostrarMensagens holds, each text once.
    void PAdicionaErro(const QString &texto);
    const QStringList &Mensagens() const { return m_mensagens; }

    // Accumulating adders: the contribution's values, each rounded to 2 decimals, are added to the row
    // of the same key.
    void PAdicionaTipo50(const Registro50 &contribuicao);
    void PAdicionaTipo51(const Registro51 &contribuicao);
    void PAdicionaTipo53(const Registro53 &contribuicao);
    // NumNf is read as an integer for the range (ErroConversao when it is no number).
    void PAdicionaTipo61(const QString &dataEmissao, const QString &modeloNf, const QString &serieNf,
                         const QString &subSerie, const QString &numNf, const Decimal &vlrTotal,
                         const Decimal &baseCalc, const Decimal &vlrIcms, const Decimal &isenta,
                         const Decimal &outras);
    void PAdicionaTipo61R(const QString &mesAno, const QString &codProd, const QString &aliquotaIcms,
                          const Decimal &quantidade, const Decimal &valorBruto, const Decimal &baseIcms);
    void PAdicionaTipo88SP03(const Registro88SP03 &contribuicao);

    // Appending adders (always append, or the first row of a key wins).
    void PAdicionaTipo54(const Registro54 &item, const QString &origem);
    void PAdicionaTipo70(const Registro70 &documento);
    // data "dd/mm/yyyy" (ErroConversao when it is no date).
    void PAdicionaTipo74(const QString &data, const QString &codProd, const QString &origem,
                         const Decimal &quantidade, const Decimal &valorUnitario);
    void PAdicionaTipo75(const QString &codProd, const QString &origem);
    void PAdicionaTipo88CGam(const Registro88CGam &item);
    void PAdicionaTipo88DGam(const Registro88DGam &nota);
    void PAdicionaTipo88EGam(const QString &cnpj, const QString &ie, const QString &codProd,
                             const QString &codSef);
    void PAdicionaTipo88SP04(const Registro88SP04 &documento);
    void PAdicionaTipo88SP05(const Registro88SP05 &entrada);

private:
    QStringList m_mensagens;
    QSet<QString> m_mensagensVistas;
};

// 1 when the period ends on or before 31/12/2002, 2 in 2003, 3 after.
int FVersaoLayout(const QDate &dataFinal);
// The last day of the date's month.
QDate FUltimoDiaMesData(const QDate &data);

} // namespace sintegra
