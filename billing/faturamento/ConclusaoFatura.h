#pragma once

#include "billing/faturamento/ItensPedidoNota.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The steps around the invoicing's commit: the NF-e environment, the end of an invoice's items, the
// bonus points a PDV sale's return takes back, the delivery log of an invoiced PDV order, the unsigned
// XML of a transfer between own branches, and the pump fills marked as invoiced. Writers run in the
// caller's transaction and never commit.
namespace faturamento {

// FAmbienteProducaoNFe: PARANFE.TipoAmbiente of the branch is "1".
bool FAmbienteProducaoNFe(db::Conexao &conexao, const QString &codEmpresa);

// FImprimeDocumento: what the print prompt's answer prints. With printing off the prompt's report is
// "PEDIDO51" and the order is printed; on, the invoice (with the quote's proposal when the order comes
// from one). "C" prints nothing (the entry leaves its item mode when in it); "V" previews.
enum class DocumentoImpresso
{
    Nenhum,
    Nota,
    NotaComProposta,
    Pedido,
};
struct EscolhaImpressao
{
    DocumentoImpresso documento = DocumentoImpresso::Nenhum;
    bool visualiza = false;
    bool saiDoItem = false; // TFDigEmNf.FMudaDeOpcao
    bool imprimiu() const { return documento != DocumentoImpresso::Nenhum; }
};
EscolhaImpressao FImprimeDocumento(const QString &resposta, bool imprimir, bool proposta, bool entradaNoItem);

// FPontosBonusPedido: minus the sum of each item's whole quantity times its product's PontoBonus (a
// product without PRODUTODETALHE counts 0).
int FPontosBonusPedido(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                       const QString &codCliente);
// PGravaPontosBonusDevolucao: a sales return ("A" with DevVenda) of a PDV sale ("55") writes the points
// into the returned order's COMPPEDIDOC (TIPOPEDIDO "51", as the points are kept). True when written.
struct PontosBonusDevolucao
{
    int pontos = 0;
    bool devVenda = false;
    QString tpOperacao, tipoPedidoDevol, codPedidoDevol, codEmpresa, codCliente;
};
bool PGravaPontosBonusDevolucao(db::Conexao &conexao, const PontosBonusDevolucao &p);

// PGravaLogEntregaNFEmitida's row: the PDV order the invoice came from is "02" "Em Trânsito".
struct LogEntregaNota
{
    QString codEmpresa, codPedido, tipoPedido = QStringLiteral("55"), codCliente;
    QString codStatus = QStringLiteral("02"), descStatus = QStringLiteral("Em Trânsito");
    QString historico = QStringLiteral("Nota fiscal emitida");
    QDateTime quando;
    QString usuario;
};
// PARAPDV.UsaConfCegaPdv "S" and an order imported from a PDV order ("55").
bool FGravaLogEntregaNF(bool usaConfCegaPdv, const QString &codPedidoImportado,
                        const QString &tipoPedidoImportado);
LogEntregaNota FLogEntregaNFEmitida(const QString &codEmpresa, const QString &codPedidoImportado,
                                    const QString &codCliente, const shell::Sessao &sessao,
                                    const QDateTime &agora);

// PGravaXmlTransferencia runs for a transfer between own branches (CDOPERC.TransfEntreFiliais 1)
// without receivables, payables or accounting.
bool FGeraXmlTransferencia(const QString &transfEntreFiliais, bool geraRec, bool geraPagar, bool geraCtb);
// Builds one invoice's unsigned NF-e XML into `pasta` as "XML_NFE" + number + ".XML".
using MontaXmlNota = std::function<void(const QString &numNf, const QString &serie, const QString &pasta)>;
QString FArquivoXmlNota(const QString &numNf);
// Each invoice of the order built with its own number in a fresh temporary folder and that very file
// stored in COMPLNF.XmlNaoAssinado; an invoice whose file was not made keeps none. The invoices done.
int PGravaXmlTransferencia(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                           const MontaXmlNota &monta);
void PGravaXmlNaoAssinado(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                          const QString &serie, const QString &xml);

// FUsaPosto: PARAMECF has USAPOSTO and it is "S".
bool FUsaPosto(db::Conexao &conexao);
// FNotaTemCombustivel: an item of the branch's invoice is of the fuel group (PARAMECF.GrupoCombustivel).
bool FNotaTemCombustivel(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                         const QString &serie);

// A pump fill the clerk ticked in the picker, by its key.
struct AbastecimentoFaturado
{
    QDate data;
    QString hora, codBico;
};
// What the completion steps write in the areas invoicing does not include: the pumps' fills and the
// deliveries' log. Given at start (app); a step whose face is missing throws.
struct FacesConclusao
{
    std::function<void(db::Conexao &, const std::vector<AbastecimentoFaturado> &, const QString &numNf,
                       const QString &serie)>
        marcaAbastecimentos;
    std::function<void(db::Conexao &, const LogEntregaNota &)> gravaLogEntrega;
};
FacesConclusao &facesConclusao();

// PMarcaAbastecimentosFaturados: the ticked fills EMITIDO "F" with the invoice's number and series.
void PMarcaAbastecimentosFaturados(db::Conexao &conexao, const std::vector<AbastecimentoFaturado> &fills,
                                   const QString &numNf, const QString &serie);
// PGravaLogEntregaNFEmitida through the deliveries' face.
void PGravaLogEntregaNFEmitida(db::Conexao &conexao, const LogEntregaNota &log);

} // namespace faturamento
