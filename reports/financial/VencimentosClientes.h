#pragma once

#include "reports/common/Relatorio.h"

#include <QDate>

// Client by client, the receivable titles still to be received (open, partly paid, in protest) due in a
// period, each with its open balance in one currency, its interest and fine when late, its collection
// expenses and a running amount; on request the clients' cheques not yet deposited, or returned.
namespace relatorios {

struct FiltrosVcCli
{
    QString cliente;                                     // one client; blank: every one
    QString empresaIni, empresaFim;                      // the branch range, filled
    QDate dataIni, dataFim;                              // the due-date range
    QStringList tiposExcluidos;                          // the document types left out (unticked)
    QString clasCli, vendedor, cidade, bairro, segmento; // blank: no condition
    QString moeda = QStringLiteral("01");
    bool clientesPorNome = true; // else by code
    bool porEmissao = false;     // the titles of a client by issue date and document, else by due date
    bool umPorPagina = false, endereco = false, contato = false, cheques = false, produtos = false,
         cpfCnpj = false;
};

// One row of the gathered set: a title (`cheque` false) or a cheque.
struct LinhaVcCli
{
    bool cheque = false;
    QString codCliente, codEmpresa, codDocto, tipoDocto, situacao, codMoeda, codCart, numDocOrig;
    QDate vencimento, emissao;
    Decimal valorDocto, valorDesc, valorPago, valorDevol, totDespesas;
    QString observacao, nome, fone, descTipo;
    QString endereco, bairro, cidade, enderecoCob, bairroCob, codCidadeCob, codSegmento, cgccpf;
};

// The titles of the filters (situations 1, 3 and 5, every type but the excluded ones, a title whose type
// is not registered included), then with `cheques` the cheques of the client and branch range due in the
// period that are still held or were returned (the other filters do not apply to them). The rows are
// ordered by client afterwards, so a client's titles and then its cheques form one group.
std::vector<LinhaVcCli> PReuneVcCli(db::Conexao &conexao, const FiltrosVcCli &f);

// A number mask of `largura` characters with `decimais` decimals for the product lines ("###,##0.00"
// for 10 and 2).
QString FMascaraDecimais(int largura, int decimais);
// The client's CPF (11 characters: "999.999.999-99") or CNPJ ("99.999.999/9999-99") without the dots,
// slash and hyphen it was stored with; empty stays empty.
QString FMascaraCpfCnpj(const QString &cgccpf);

// The report (159 columns): one group per client with its sub-total, the general total with the
// interest rate. Sums round each row half to the even cent. A raised stop flag writes the interruption
// line and ends the job without totals.
Desfecho PImprimeVcCli(db::Conexao &conexao, const shell::Sessao &sessao, const FiltrosVcCli &f,
                       Pagina &pagina, const Andamento &andamento);

// The look-up lists of the form (code, description): cities by name, segments by description,
// currencies by description.
std::vector<std::pair<QString, QString>> FCidadesVcCli(db::Conexao &conexao);
std::vector<std::pair<QString, QString>> FSegmentosVcCli(db::Conexao &conexao);
std::vector<std::pair<QString, QString>> FMoedasVcCli(db::Conexao &conexao);
// The client's name; nothing when the code is not registered.
std::optional<QString> FNomeClienteVcCli(db::Conexao &conexao, const QString &codCliente);

} // namespace relatorios
