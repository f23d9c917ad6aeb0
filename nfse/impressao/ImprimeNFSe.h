#pragma once
// The system's own printout of the NFS-e a city issued and the branch recorded (RPS status 5): the six
// views the layout reads, the layout shipped with the program (an installation may keep its own under the
// same name in the report folder), the print through the installed screens and the PDF for the e-mail.

#include "printing/ModeloRelatorio.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

namespace db {
class Conexao;
}

namespace nfse {

inline const QString kMsgFilialNaoInformadaNFSe = QStringLiteral("Código da Filial não informado!");
inline const QString kMsgNumeroNFSeNaoInformado = QStringLiteral("Número da NFS-e não informado!");
inline const QString kMsgNumeroNFNaoInformadoNFSe = QStringLiteral("Número da NF não informado!");
inline const QString kTituloImpressaoNFSe = QStringLiteral("Nota Fiscal de Serviço Eletrônica");
// The layout's file in the report folder.
inline const QString kModeloImpressaoNFSe = QStringLiteral("NFSE_IMPRESSA.json");

// What an RPS of the document road prints as its activity and service-list item.
inline const QString kCodigoAtividadeDocumento = QStringLiteral("620310000");
inline const QString kDescricaoAtividadeDocumento =
    QStringLiteral("Desenvolvimento e licenciamento de programas de computador não-customizáveis");
inline const QString kCodigoListaServicoDocumento = QStringLiteral("1.05");
inline const QString kDescricaoListaServicoDocumento =
    QStringLiteral("Licenciamento ou cessão de direito de uso de programas de computação");

// The printout's screen: the print job with its choice of printer or file from the preview.
class ISaidaImpressaoNFSe
{
public:
    virtual ~ISaidaImpressaoNFSe() = default;
    virtual void imprime(const impressao::ModeloRelatorio &modelo,
                         const impressao::DadosRelatorio &dados) = 0;
    // An information box.
    virtual void informa(const QString &texto) = 0;
};

class TDmImprimeNFSe
{
public:
    explicit TDmImprimeNFSe(db::Conexao &conexao);

    // Filters; empty is none (CodEmpresa is required). Every value reaches the statements bound.
    QString CodEmpresa, Lote, NumeroNFSe, NumNFInicial, NumNFFinal, SerieNF;
    // Where an installation's own layout is looked for; the executable's report folder by default.
    QString PastaRelatorios;

    // The views as the layout names them: DvNota, DvFilial, DvCliente, DvParaNFSe, DvParaNFe,
    // DvProdutoDetalhe. Amounts formatted "##,###,##0.00", dates "dd/MM/yyyy".
    impressao::VisaoRelatorio sdsNFSE, sdsFILIAL, sdsCLIENTE, sdsPARANFSE, sdsPARANFE, sdsPRODUTODETALHE;

    // Stores the filters (NumNF both ends of the range) and prints through Saida.
    void PImprimeNFSe(const QString &codEmpresa, const QString &lote, const QString &numeroNfse,
                      const QString &numNf, const QString &serie, ISaidaImpressaoNFSe &saida);
    // No branch: the information box and nothing else. No row: nothing is shown.
    void PImprime(ISaidaImpressaoNFSe &saida);
    // Renders the NFS-e to ArquivoPDF with no dialog (also with no row: an empty page). A missing branch,
    // NFS-e number or invoice number throws its message (shell::ErroNegocio) and renders nothing.
    void PGeraPDFNFSe(const QString &codEmpresa, const QString &numeroNfse, const QString &numNf,
                      const QString &serie, const QString &arquivoPdf);

    // The datasets in the printout's order.
    void PAbreDatasets();
    void PAbreNFSe();
    void PAbreFilial();
    void PAbreCliente();
    void PAbreParametros();
    void PAbreProdutoDetalhe();
    void PMontaDescricaoServico();
    void PPreencheValorExtenso();
    void PMontaVencimentosReceber();
    // "N" for São Paulo and Campinas (their NFS-e show no service-list item), "S" for any other city.
    QString FExibeListaServico();

    // The report of the open views: one section of the layout per NFS-e, each reading its own rows.
    impressao::DadosRelatorio FDadosRelatorio();
    impressao::ModeloRelatorio FModeloRelatorio();

private:
    db::Conexao &m_conexao;
    std::vector<Decimal> m_totaisNf; // TOTALNF of sdsNFSE's rows
};

// The layout the program ships (one NFS-e; FModeloRelatorio repeats it per NFS-e).
const QByteArray &modeloImpressaoNFSePadrao();
// Template of one NFS-e made into one section per NFS-e: the per-NFS-e views named with "_" + index.
QByteArray FModeloPorNFSe(const QByteArray &modelo, int quantidade);

// The printout's file name for the e-mail: "nfse_" + the NFS-e number's digits + ".pdf" in Pasta
// (a number with no digit throws kMsgNumeroNFSeNaoInformado).
QString FArquivoPdfNFSe(const QString &pasta, const QString &numeroNfse);

} // namespace nfse
